#include "Mostrin.h"

#include "platform/ProcessHandle.h"
#include "platform/ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

// The tools of the desktop that rebuild the caches of menu entries and
// icons; each runs only where it is installed, and what it says is dropped.
void runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (process.waitForStarted(5000) && !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

Mostrin::Mostrin(const Timings& timings) : timings_(timings) { }

Mostrin::Mostrin() : Mostrin(Timings()) { }

int Mostrin::Run(const QStringList& arguments)
{
    passes_ = 0;
    if (arguments.isEmpty())
        return 1;
    const QString option = arguments.first();
    if (option.compare(QLatin1String("-Close"), Qt::CaseInsensitive) == 0) {
        if (arguments.size() < 2)
            return 1;
        CloseProcesses(arguments.at(1));
        return 0;
    }
    if (option.compare(QLatin1String("-IconRefresh"), Qt::CaseInsensitive) == 0)
        RefreshIcons();
    return 0;
}

void Mostrin::CloseProcesses(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString fileName = FileNameOfPath(path);
    while (passes_ < timings_.maxPasses) {
        ++passes_;
        if (!CloseProcessesByPath(fileName, path))
            return;
        QThread::msleep(ulong(qMax(0, timings_.passPauseMs)));
    }
}

bool Mostrin::CloseProcessesByPath(const QString& fileName, const QString& fullPath)
{
    if (fileName.isEmpty())
        return false;
    // The program as the system names it once links are resolved: only a
    // process that runs exactly that file is closed. (A name match alone, as
    // when a process's program cannot be read, would close strangers.)
    const QString target = QFileInfo(fullPath).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QString wanted = fileName.toUpper();
    const qint64 self = QCoreApplication::applicationPid();
    bool closed = false;
    for (const platform::ProcessEntry& entry : platform::ListProcesses()) {
        if (entry.pid == self || !entry.name.toUpper().contains(wanted))
            continue;
        platform::ProcessHandle process(entry.pid);
        if (!process.IsOpen())
            continue;
        // Read once the hold is taken: should the id pass to another process
        // meanwhile, the requests through the hold still reach only the first.
        if (platform::ProcessImagePath(entry.pid) != target)
            continue;
        // The close and quit messages to its windows, here one request.
        if (!process.AskToClose())
            continue; // not ours to ask: it is left running and does not count
        if (!process.WaitForExit(timings_.closeWaitMs))
            process.Terminate();
        closed = true;
    }
    return closed;
}

QString Mostrin::FileNameOfPath(const QString& path)
{
    int separator = path.lastIndexOf(QLatin1Char('\\'));
    if (separator < 0)
        separator = path.lastIndexOf(QLatin1Char('/'));
    if (separator < 0 || separator == path.size() - 1)
        return path;
    return path.mid(separator + 1);
}

QString Mostrin::DataFolder() const
{
    if (!dataFolder_.isEmpty())
        return dataFolder_;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../../share"));
}

void Mostrin::RefreshIcons() const
{
    const QDir share(DataFolder());
    if (share.exists(QStringLiteral("applications")))
        runTool(QStringLiteral("update-desktop-database"),
                { QStringLiteral("-q"), share.filePath("applications") });
    if (share.exists(QStringLiteral("icons/hicolor")))
        runTool(QStringLiteral("gtk-update-icon-cache"),
                { QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("-f"),
                  share.filePath("icons/hicolor") });
}
