#pragma once

#include <QEvent>
#include <QString>
#include <QStringList>

#include <memory>

class QLibrary;

namespace platform {

// The key list the hook library copies (at most 100 keys).
struct KeyList
{
    const int* first;
    const int* last;
    const int* storageEnd;
};

// What the hook library posts to its target when a watched key goes down:
// the desktop's message 2027 with the virtual-key code and the keystroke
// flags, here a Qt event.
class QuickKeyEvent : public QEvent
{
public:
    static constexpr int Message = 2027;
    static QEvent::Type EventType();
    explicit QuickKeyEvent(int virtualKey, quint32 flags = 0);
    const int virtualKey;
    const quint32 flags;
};

// The key-hook library, loaded once per process from the program folder.
// Its three entry points stay null when it (or one of them) is missing, and
// quick keys then do nothing.
class KeyHookLibrary
{
public:
    // 1 when the keyboard is watched after the call (the target is the
    // native handle of the window that gets the quick keys), 0 when it
    // cannot be (no X display): quick keys are then off.
    using InitializeFn = int (*)(quintptr window);
    // 1 when nothing is watched after the call.
    using FinalizeFn = int (*)();
    using SetKeyFn = void (*)(const KeyList* keys);

    static KeyHookLibrary& instance();
    ~KeyHookLibrary();
    static QString FileName(); // "libdrumley.so"

    // Once per process; later calls answer what the first found.
    bool Load(const QString& folder);
    bool Tried() const { return tried_; }
    QString Path() const { return path_; }
    QString Error() const { return error_; }

    InitializeFn initialize = nullptr;
    FinalizeFn finalize = nullptr;
    SetKeyFn setKey = nullptr;

private:
    KeyHookLibrary() = default;

    // Never unloaded (a QLibrary's end leaves the library loaded): the hook
    // may call into it until the process ends.
    std::unique_ptr<QLibrary> library_;
    bool tried_ = false;
    QString path_;
    QString error_;
};

// Other processes that loaded the hook library are nudged at exit on the
// desktop the program was written for. Nothing here can hold it but this
// process: a no-op that answers the number of processes nudged, 0.
int NudgeKeyHookProcesses(const QString& libraryFileName);

// Starts the tray helper program on its own, waiting for nothing; false
// when it is not there or does not start.
bool StartTrayHelper(const QString& program, const QStringList& arguments);

} // namespace platform
