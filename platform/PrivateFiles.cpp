#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOthersMask = S_IRWXG | S_IRWXO;

bool fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reason a path that could not be opened as what it should be is refused.
QString refusal(const QByteArray& path, int error, bool folder)
{
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("is a link");
        if (folder && !S_ISDIR(st.st_mode))
            return QStringLiteral("is not a folder");
        if (!folder && !S_ISREG(st.st_mode))
            return QStringLiteral("is not a plain file");
    }
    return systemError(error);
}

// Checks the opened object and closes it to others; false with the reason.
bool ownAndClose(int fd, mode_t mode, QString* why)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(why, systemError(errno));
    if (st.st_uid != ::geteuid())
        return fail(why, QStringLiteral("belongs to another user (uid %1)").arg(st.st_uid));
    if ((st.st_mode & kOthersMask) && ::fchmod(fd, mode) != 0)
        return fail(why, QStringLiteral("cannot be closed to others: %1").arg(systemError(errno)));
    return true;
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}

} // namespace

QString PrivateFolderPath(const QString& program)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return isPlainName(program) ? QDir::cleanPath(runtime) + QLatin1Char('/') + program : QString();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

bool MakePrivateFolder(const QString& path, QString* why)
{
    if (path.isEmpty())
        return fail(why, QStringLiteral("no folder"));
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0) {
        if (errno == ENOENT) {
            const QString parent = QFileInfo(path).absolutePath();
            if (!QDir().mkpath(parent))
                return fail(why, QStringLiteral("its parent cannot be created"));
            if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
                return fail(why, QStringLiteral("cannot be created: %1").arg(systemError(errno)));
        } else if (errno != EEXIST) {
            return fail(why, QStringLiteral("cannot be created: %1").arg(systemError(errno)));
        }
    }
    // Opened without following a link, so the checks and the closing apply
    // to the folder itself and not to whatever a link points at.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(why, refusal(native, errno, true));
    const bool ok = ownAndClose(fd, 0700, why);
    ::close(fd);
    return ok;
}

bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode, QString* why)
{
    const QByteArray native = QFile::encodeName(file.fileName());
    if (native.isEmpty())
        return fail(why, QStringLiteral("no file name"));
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const int fd = ::open(native.constData(), flags, 0600);
    if (fd < 0)
        return fail(why, refusal(native, errno, false));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(why, QStringLiteral("is not a plain file"));
    }
    if (!ownAndClose(fd, 0600, why)) {
        ::close(fd);
        return false;
    }
    // Emptied only once it is known to be this user's own file.
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        fail(why, systemError(errno));
        ::close(fd);
        return false;
    }
    if (!file.open(fd, mode | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(why, file.errorString());
    }
    return true;
}

bool CreateLockedFile(QFile& file, QString* why)
{
    const QByteArray native = QFile::encodeName(file.fileName());
    if (native.isEmpty())
        return fail(why, QStringLiteral("no file name"));
    const int made = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0)
        return fail(why, systemError(errno));
    // Locked at once: a sweep of stale files that runs meanwhile leaves it.
    ::flock(made, LOCK_SH);
    struct stat own;
    const bool known = ::fstat(made, &own) == 0;
    // The file object opens the name again (an open of an existing name
    // that never creates nor empties), and must find the same file there.
    bool ok = known && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    QString reason = known ? file.errorString() : systemError(errno);
    if (ok) {
        struct stat opened;
        if (::fstat(file.handle(), &opened) != 0 || opened.st_dev != own.st_dev
            || opened.st_ino != own.st_ino) {
            file.close();
            ok = false;
            reason = QStringLiteral("replaced while it was opened");
        } else {
            ::flock(file.handle(), LOCK_SH);
        }
    }
    if (!ok) {
        // Ours goes, whatever may have been put in its place stays.
        struct stat there;
        if (known && ::lstat(native.constData(), &there) == 0 && there.st_dev == own.st_dev
            && there.st_ino == own.st_ino)
            ::unlink(native.constData());
    }
    ::close(made);
    return ok ? true : fail(why, reason);
}

bool SetOrdinaryFileMode(QFile& file)
{
    // Read, not set and put back: umask() would change it for every thread
    // for that moment.
    QFile status(QStringLiteral("/proc/self/status"));
    if (file.handle() < 0 || !status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        return ok && ::fchmod(file.handle(), mode_t(0666 & ~mask)) == 0;
    }
    return false;
}

bool RemoveIfUnused(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool removed = false;
    // A writer's shared lock refuses the exclusive one.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat there;
        removed = ::lstat(native.constData(), &there) == 0 && there.st_dev == st.st_dev
            && there.st_ino == st.st_ino && ::unlink(native.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

bool IsStillLinked(const QFile& file, qint64* size)
{
    const int fd = file.handle();
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0)
        return false;
    if (size)
        *size = qint64(st.st_size);
    return true;
}

} // namespace platform
