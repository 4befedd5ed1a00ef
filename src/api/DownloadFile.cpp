#include "api/DownloadFile.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QSaveFile>
#include <QtConcurrent>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
QMutex observerMutex;
std::function<void(const QString&)> commitObserver;
} // namespace

DownloadFile::DownloadFile() = default;

DownloadFile::~DownloadFile()
{
    Discard();
}

bool DownloadFile::Open(const QString& target)
{
    Discard();
    target_ = target;
    written_ = 0;
    flushedTo_ = 0;
    error_.clear();
    if (target.isEmpty()) {
        error_ = QStringLiteral("no target");
        return false;
    }
    const QFileInfo info(target);
    // isFile() follows links: a link to a device is a device here.
    if (info.exists() && !info.isFile()) {
        if (info.isDir()) {
            error_ = QStringLiteral("target is a folder");
            return false;
        }
        direct_ = std::make_unique<QFile>(target);
        if (!direct_->open(QIODevice::WriteOnly)) {
            error_ = direct_->errorString();
            direct_.reset();
            return false;
        }
        return true;
    }
    save_ = std::make_unique<QSaveFile>(target);
    // Never fall back to writing the target itself: that is what must not
    // happen before the download is complete.
    save_->setDirectWriteFallback(false);
    if (!save_->open(QIODevice::WriteOnly)) {
        error_ = save_->errorString();
        save_.reset();
        return false;
    }
    return true;
}

bool DownloadFile::IsOpen() const
{
    return save_ || direct_;
}

bool DownloadFile::Write(const QByteArray& data)
{
    QIODevice* device = save_ ? static_cast<QIODevice*>(save_.get()) : direct_.get();
    if (!device) {
        error_ = QStringLiteral("not open");
        return false;
    }
    if (data.isEmpty())
        return true;
    if (device->write(data) != data.size()) {
        error_ = device->errorString();
        return false;
    }
    written_ += data.size();
    if (save_ && written_ - flushedTo_ >= kWritebackBytes)
        StartWriteback();
    return true;
}

void DownloadFile::StartWriteback()
{
#ifdef Q_OS_LINUX
    // The commit syncs the file to disk before it takes the target's place.
    // Handing the written part to the disk now lets that happen while the
    // rest arrives, so the commit waits only for the last piece.
    if (save_->flush())
        sync_file_range(save_->handle(), flushedTo_, written_ - flushedTo_, SYNC_FILE_RANGE_WRITE);
#endif
    flushedTo_ = written_;
}

bool DownloadFile::Commit()
{
    std::function<void(const QString&)> observer;
    {
        QMutexLocker lock(&observerMutex);
        observer = commitObserver;
    }
    if (observer)
        observer(target_);
#ifdef Q_OS_LINUX
    // The slow part, the sync to disk, before the lock: a cancel meanwhile
    // waits only for the rename below.
    if (save_ && save_->flush())
        fdatasync(save_->handle());
#endif
    QMutexLocker place(&placeMutex_);
    if (abandoned_) {
        Discard();
        error_ = QStringLiteral("abandoned");
        return false;
    }
    if (direct_) {
        const bool ok = direct_->flush();
        if (!ok)
            error_ = direct_->errorString();
        direct_->close();
        direct_.reset();
        return ok;
    }
    if (!save_) {
        error_ = QStringLiteral("not open");
        return false;
    }
    const bool ok = save_->commit();
    if (!ok)
        error_ = save_->errorString();
    save_.reset();
    return ok;
}

void DownloadFile::CommitOffThread(std::shared_ptr<DownloadFile> shared, QObject* context,
                                   std::function<void(bool, const QString&)> done)
{
    // Shared with the pool's thread, which may outlast the context.
    auto* watcher = new QFutureWatcher<bool>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, shared, done] {
        watcher->deleteLater();
        done(watcher->result(), shared->ErrorString());
    });
    watcher->setFuture(QtConcurrent::run([shared] { return shared->Commit(); }));
}

void DownloadFile::Abandon()
{
    QMutexLocker place(&placeMutex_);
    abandoned_ = true;
}

void DownloadFile::SetCommitObserver(std::function<void(const QString&)> observer)
{
    QMutexLocker lock(&observerMutex);
    commitObserver = std::move(observer);
}

void DownloadFile::Discard()
{
    if (save_) {
        save_->cancelWriting();
        save_.reset(); // removes the temporary file
    }
    if (direct_) {
        direct_->close();
        direct_.reset();
    }
}

QString DownloadFile::ErrorString() const
{
    return error_;
}
