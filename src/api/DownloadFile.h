#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class QFile;
class QObject;
class QSaveFile;

// The file a download writes. The body goes to a temporary file beside the
// target, which takes the target's place only once the whole answer was
// written: a failed, cut or cancelled download leaves an existing file as
// it was. A target that exists and is no plain file (a device the caller
// named) is written directly and never removed.
class DownloadFile
{
public:
    DownloadFile();
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // False when the folder cannot take the file.
    bool Open(const QString& target);
    bool IsOpen() const;
    // False when the bytes could not all be written.
    bool Write(const QByteArray& data);
    // Puts the written file in the target's place; false when that failed
    // or the file was abandoned first (nothing changed then).
    bool Commit();
    // Commit() on a thread of the pool: the sync to disk it waits for holds
    // no event loop. done(ok, error) comes on the context's thread once the
    // file is in place (or not), and never when the context went first.
    static void CommitOffThread(std::shared_ptr<DownloadFile> file, QObject* context,
                                std::function<void(bool ok, const QString& error)> done);
    // Its download was cancelled while Commit() runs on another thread: the
    // written file is dropped and the target stays as it was, unless the
    // file has taken the target's place already (whole, as it was asked
    // for). Returns once that is settled: no later commit changes the
    // target. Any thread.
    void Abandon();
    // Tests see each commit begin, on the thread it runs on; none: nothing.
    static void SetCommitObserver(std::function<void(const QString& target)> observer);
    // Drops what was written; the target stays as it was.
    void Discard();
    QString ErrorString() const;
    QString Target() const { return target_; }

private:
    // How much may be written before it is handed on to the disk.
    static constexpr qint64 kWritebackBytes = 4 * 1024 * 1024;
    void StartWriteback();

    QString target_;
    std::unique_ptr<QSaveFile> save_;
    std::unique_ptr<QFile> direct_;
    QString error_;
    qint64 written_ = 0;
    qint64 flushedTo_ = 0;
    QMutex placeMutex_; // held while the file takes the target's place
    bool abandoned_ = false;
};
