#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace platform {

// The message the key-hook library sends the quick keys' target window for
// a listed key going down: an X client message of type "_ZENTRO_QUICK_KEY"
// with the virtual-key code and the keystroke flags (bit 30: the key was
// down already, an auto-repeat).
class QuickKeyMessage
{
public:
    static const char* AtomName(); // "_ZENTRO_QUICK_KEY"

    // Whether the program's windows are X windows, which the library can
    // send the message to (not on Wayland or the offscreen platform, where
    // the library would watch a display the program does not show on).
    static bool Available();

    // Whether a native event as a window's nativeEvent gets it is that
    // message; then fills the key and the flags. Other events, and every
    // event of a display other than X, answer false.
    static bool Read(const QByteArray& eventType, const void* message, int* virtualKey, quint32* flags);
};

} // namespace platform
