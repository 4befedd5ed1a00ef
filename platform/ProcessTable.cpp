#include "platform/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

constexpr int NameLimit = 259;

// The short name in /proc/PID/stat: between the first "(" and the last ")".
QString kernelName(const QString& folder)
{
    QFile stat(folder + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray line = stat.readLine(4096);
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close <= open)
        return QString();
    return QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
}

} // namespace

QVector<ProcessEntry> ListProcesses()
{
    QVector<ProcessEntry> entries;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        ProcessEntry entry;
        entry.pid = pid;
        const QString path = ProcessImagePath(pid);
        entry.name = path.isEmpty() ? kernelName(proc.filePath(name)) : QFileInfo(path).fileName();
        if (entry.name.isEmpty())
            continue; // ended while listed
        entry.name.truncate(NameLimit);
        entries.append(entry);
    }
    return entries;
}

QString ProcessImagePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    QString path = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

} // namespace platform
