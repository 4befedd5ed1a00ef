#pragma once

#include <QString>
#include <QVector>

namespace platform {

// One running process as the system lists it.
struct ProcessEntry
{
    qint64 pid = 0;
    // The file name of the program it runs, or the system's short name for
    // it when that cannot be read; at most 259 characters.
    QString name;
};

// Every process of the system, in the order the system lists them.
QVector<ProcessEntry> ListProcesses();

// The resolved path of the program a process runs, or an empty text when it
// cannot be read (another user's process, one that has ended, a kernel
// thread). A program file deleted or replaced while it runs keeps its path.
QString ProcessImagePath(qint64 pid);

} // namespace platform
