#include "platform/FileRename.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

RenameResult failed(int error, QString* why)
{
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return error == EEXIST ? RenameResult::TargetExists : RenameResult::Failed;
}

} // namespace

RenameResult RenameWithoutReplacing(const QString& from, const QString& to, QString* why)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (source.isEmpty() || target.isEmpty())
        return failed(ENOENT, why);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return RenameResult::Renamed;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return failed(error, why);
    // A file system without the flag: a second name refuses an existing one
    // just as well, and the first name goes once the second stands.
    if (::link(source.constData(), target.constData()) != 0)
        return failed(errno, why);
    if (::unlink(source.constData()) != 0) {
        const int unlinkError = errno;
        ::unlink(target.constData());
        return failed(unlinkError, why);
    }
    return RenameResult::Renamed;
}

} // namespace platform
