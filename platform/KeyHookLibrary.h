#pragma once

#include <QEvent>
#include <QString>
#include <QStringList>

class QObject;

namespace platform {

// The key list the hook library copies (at most 100 keys).
struct KeyList
{
    const int* first;
    const int* last;
    const int* storageEnd;
};

// What the hook library posts to its target when a watched key goes down:
// the desktop's message 2027 with the virtual-key code, here a Qt event.
class QuickKeyEvent : public QEvent
{
public:
    static constexpr int Message = 2027;
    static QEvent::Type EventType();
    explicit QuickKeyEvent(int virtualKey);
    const int virtualKey;
};

// The key-hook library, loaded once per process from the program folder.
// Its three entry points stay null when it (or one of them) is missing, and
// quick keys then do nothing.
class KeyHookLibrary
{
public:
    using InitializeFn = void (*)(QObject* target);
    using FinalizeFn = void (*)();
    using SetKeyFn = void (*)(const KeyList* keys);

    static KeyHookLibrary& instance();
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
    bool tried_ = false;
    QString path_;
    QString error_;
};

// Other processes that loaded the hook library are nudged at exit on the
// desktop the program was written for. Nothing here can hold it but this
// process: a no-op that answers the number of processes nudged, 0.
int NudgeKeyHookProcesses(const QString& libraryFileName);

// The tray helper program of that desktop keeps the icon visible; the
// notification areas here need no help. A no-op that answers false (not started).
bool StartTrayHelper(const QString& program, const QStringList& arguments);

} // namespace platform
