#pragma once

// The memory of this process as the system counts it, for checks that a
// large transfer streams instead of sitting whole in memory.

#include <QByteArray>
#include <QFile>
#include <QList>

// A "kB" field of /proc/self/status ("VmRSS:", "VmHWM:"); -1 where there is none.
inline qint64 ProcessStatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts a fresh peak (VmHWM); false where the system cannot reset it.
inline bool ResetProcessPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
