#include "platform/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString runtimeFolder()
{
    // Per user, like the session-local names of the desktop the program was
    // written for; Qt falls back to a private folder under /tmp.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

InstanceLock::InstanceLock(const QString& key)
    : path_(runtimeFolder() + QLatin1Char('/') + key + QStringLiteral(".lock"))
{
    lock_ = std::make_unique<QLockFile>(path_);
    // Judged by its owner only: a copy that runs for days keeps its lock.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryLock()
{
    if (lock_->isLocked())
        return true;
    return lock_->tryLock(0);
}

void InstanceLock::Unlock()
{
    if (lock_->isLocked())
        lock_->unlock();
}

bool InstanceLock::IsLocked() const
{
    return lock_->isLocked();
}

bool InstanceLock::HeldByOther() const
{
    return lock_->error() == QLockFile::LockFailedError;
}

QString InstanceLock::FilePath() const
{
    return path_;
}

QString InstanceLock::LocalServerName(const QString& key)
{
    const QString folder = runtimeFolder();
    const QString name = folder + QLatin1Char('/') + key;
    // A socket path holds at most 107 bytes; a deep runtime folder gets a
    // shorter name derived from the key.
    if (QFile::encodeName(name).size() <= 100)
        return name;
    const QByteArray digest
        = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return folder + QStringLiteral("/z") + QString::fromLatin1(digest);
}

QString InstanceLock::SessionBlockName(const QString& name)
{
    const QByteArray scope
        = QCryptographicHash::hash(QFile::encodeName(runtimeFolder()), QCryptographicHash::Sha1)
              .toHex()
              .left(12);
    return name + QLatin1Char('_') + QString::fromLatin1(scope);
}

} // namespace platform
