/*
 * Passes requests to the desktop: opening addresses and paths, showing a file, starting a program
 * and raising a window. Before touching the desktop, these functions look at the shared recorder
 * and, when one is set, hand it a ShellRequest instead of acting. Otherwise xdg-open runs as a
 * child process whose exit is reported through a callback, or the work goes to the file manager's
 * D-Bus service, QDesktopServices or a detached process.
 */
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace platform {

namespace {

ShellRecorder& recorder()
{
    static ShellRecorder instance;
    return instance;
}

bool record(ShellRequest::Action action, const QString& target, const QStringList& arguments = {})
{
    ShellRequest request;
    request.action = action;
    request.target = target;
    request.arguments = arguments;
    // Calling an empty std::function throws, so callers come here only after testing recorder().
    return recorder()(request);
}

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");

bool fileManagerServiceAvailable(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kFileManagerService))
        return true;
    // Most file managers are started on demand by the bus.
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kFileManagerService);
}

// The desktop's opener on one argument, not detached: its exit code tells
// whether a program took it. It ends once that program has it (or, for one
// that does not fork, when that program ends). Its output goes nowhere, as
// it names the argument in its complaints.
void runOpener(const QString& opener, const QString& argument, const std::function<void(bool opened)>& tell)
{
    // Owned by the application object, so it outlives this call; either handler below deletes it
    // when the run is over.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({ argument });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, tell](int code, QProcess::ExitStatus status) {
                         // Exit code 0 gives true; code 3, or a crash, gives false.
                         tell(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell](QProcess::ProcessError error) {
                         // Only a failed start comes without a finished signal. Other errors, such
                         // as a crash, are left to the handler above, so tell is not called twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         tell(false);
                         process->deleteLater();
                     });
    process->start();
}

} // namespace

void SetShellRecorder(const ShellRecorder& recorder_)
{
    recorder() = recorder_;
}

void OpenUrlInBrowser(const QUrl& url, const std::function<void(bool opened)>& done)
{
    // done may be empty, and calling it then would throw; this wrapper lets the paths below report
    // without a test.
    const auto tell = [done](bool opened) {
        if (done)
            done(opened);
    };
    if (recorder()) {
        tell(record(ShellRequest::OpenUrl, url.toString(QUrl::FullyEncoded)));
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isValid() || opener.isEmpty()) {
        tell(false);
        return;
    }
    runOpener(opener, url.toString(QUrl::FullyEncoded), tell);
}

bool OpenPath(const QString& localPath, const std::function<void(bool opened)>& done)
{
    if (recorder()) {
        const bool opened = record(ShellRequest::OpenPath, localPath);
        if (done)
            done(opened);
        return opened;
    }
    if (localPath.isEmpty() || !QFileInfo::exists(localPath)) {
        if (done)
            done(false);
        return false;
    }
    // The opener's exit code matters only when someone waits for it. Without done, or without
    // xdg-open, the path goes to QDesktopServices, whose immediate result is all there is to
    // report.
    const QString opener = done ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : QString();
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(localPath));
        if (done)
            done(opened);
        return opened;
    }
    // done is set here, as opener is filled only with it. An absolute path starts with a slash, so
    // a file named "-x" is not read as an option.
    runOpener(opener, QFileInfo(localPath).absoluteFilePath(), done);
    return true;
}

bool RevealFile(const QString& filePath)
{
    if (recorder())
        return record(ShellRequest::RevealFile, filePath);
    const QFileInfo info(filePath);
    if (filePath.isEmpty() || !info.exists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (fileManagerServiceAvailable(bus)) {
        QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService,
                                                           QStringLiteral("/org/freedesktop/FileManager1"),
                                                           kFileManagerService, QStringLiteral("ShowItems"));
        call << QStringList { QUrl::fromLocalFile(info.absoluteFilePath()).toString() } << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        // An error reply or no answer within 5000 ms falls through to opening the folder alone.
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    if (recorder())
        return record(ShellRequest::StartProgram, program, arguments);
    QString name = program;
    // "Viewer.EXE" becomes "Viewer" before the search; a name without the ending is left as it is.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        return false;
    // The arguments go to the program as they are: no shell reads them.
    return QProcess::startDetached(path, arguments);
}

void RaiseWindow(QWindow* window)
{
    // Tested before the recorder, so a request for the focused window is not recorded at all.
    if (!window || window == QGuiApplication::focusWindow())
        return;
    if (recorder()) {
        record(ShellRequest::RaiseWindow, window->title());
        return;
    }
    window->raise();
}

} // namespace platform
