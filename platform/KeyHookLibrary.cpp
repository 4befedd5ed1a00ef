#include "platform/KeyHookLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>

namespace platform {

QEvent::Type QuickKeyEvent::EventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType(QEvent::User + Message));
    return type;
}

QuickKeyEvent::QuickKeyEvent(int key, quint32 keyFlags)
    : QEvent(EventType()), virtualKey(key), flags(keyFlags)
{
}

KeyHookLibrary& KeyHookLibrary::instance()
{
    static KeyHookLibrary library;
    return library;
}

KeyHookLibrary::~KeyHookLibrary() = default;

QString KeyHookLibrary::FileName()
{
    return QStringLiteral("libdrumley.so");
}

bool KeyHookLibrary::Load(const QString& folder)
{
    if (tried_)
        return initialize && finalize && setKey;
    tried_ = true;
    path_ = QDir(folder).filePath(FileName());
    auto library = std::make_unique<QLibrary>(path_);
    if (!library->load()) {
        error_ = library->errorString();
        return false;
    }
    initialize = reinterpret_cast<InitializeFn>(library->resolve("KeyHook_Initialize"));
    finalize = reinterpret_cast<FinalizeFn>(library->resolve("KeyHook_Finalize"));
    setKey = reinterpret_cast<SetKeyFn>(library->resolve("KeyHook_SetKey"));
    if (!initialize || !finalize || !setKey)
        error_ = QStringLiteral("an entry point is missing");
    library_ = std::move(library);
    return initialize && finalize && setKey;
}

int NudgeKeyHookProcesses(const QString&)
{
    return 0;
}

bool StartTrayHelper(const QString& program, const QStringList& arguments)
{
    if (!QFileInfo(program).isExecutable())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
