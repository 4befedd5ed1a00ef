/*
 * Fetches the request's files one at a time: the first show queues StartNext, which starts a
 * get_file call, and the finished callback notes the outcome and calls StartNext again. SetRequest
 * must come before SetTargetFolder, which refuses an empty request, and both before the show that
 * is to start the download. Once the list is used up, sig_DownloadFinished carries 0 or the code
 * of the last failure.
 */
#include "storage/FileDownloadDlg.h"

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "app/HeaderLink.h"
#include "common/LocalFileName.h"
#include "common/NameTexts.h"
#include "common/ServiceText.h"
#include "storage/CheckedOpen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

FileDownloadDlg::FileDownloadDlg(QWidget* parent) : QDialog(parent), client_(new Zentroapi(this))
{
    setWindowTitle(tr("Download"));
    auto* layout = new QVBoxLayout(this);
    nameLabel_ = new QLabel(this);
    progress_ = new QProgressBar(this);
    layout->addWidget(nameLabel_);
    layout->addWidget(progress_);
}

FileDownloadDlg::~FileDownloadDlg() = default;

void FileDownloadDlg::SetRequest(const DownloadRequest& request)
{
    request_ = request;
    // The service's names become names in the chosen folder, never paths.
    for (file_info& file : request_.pending)
        file.name = LocalFileName(file.name);
    if (request_.openAfterDownload)
        setWindowTitle(tr("Open File"));
}

bool FileDownloadDlg::SetTargetFolder(const QString& folder)
{
    if (request_.pending.isEmpty() || folder.isEmpty() || !QDir(folder).exists())
        return false;
    folder_ = folder;
    return true;
}

void FileDownloadDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a folder started_ stays false, so a later show can still begin; after a start,
    // further shows change nothing.
    if (started_ || folder_.isEmpty())
        return;
    started_ = true;
    // The zero timer lets the show event finish before the first request goes out.
    QTimer::singleShot(0, this, &FileDownloadDlg::StartNext);
}

void FileDownloadDlg::StartNext()
{
    while (next_ < request_.pending.size()) {
        // next_ moves on before the request, so a failing file is not tried twice.
        const file_info& file = request_.pending.at(next_++);
        get_file_Arg arg;
        arg.team = request_.team;
        arg.fileId = file.id;
        arg.msg = file.msg;
        arg.feed = file.feed;
        arg.reply = file.reply;
        arg.note = file.note;
        arg.vote = file.vote;
        arg.file = file;
        arg.savePath = UniqueFilePath(folder_ + QLatin1Char('/') + file.name);
        SetPlainLabelText(nameLabel_, file.name);
        progress_->setRange(0, 100);
        progress_->setValue(0);
        // True means the request is under way and the callback continues; otherwise -1 is noted
        // and the loop takes the next file.
        if (client_->get_file(arg, this, &FileDownloadDlg::ProgressCallback, this,
                              &FileDownloadDlg::_get_file_finished_callback))
            return;
        result_ = -1;
    }
    emit sig_DownloadFinished(result_);
}

void FileDownloadDlg::ProgressCallback(void* self, QString, qint64 received, qint64 total, bool* cancel)
{
    auto* dialog = static_cast<FileDownloadDlg*>(self);
    // 512 of 2048 bytes give 25. An unknown or zero total leaves the bar alone and avoids a
    // division by zero.
    if (total > 0)
        dialog->progress_->setValue(int(received * 100 / total));
    if (cancel)
        *cancel = false;
}

void FileDownloadDlg::_get_file_finished_callback(void* self, get_file_Ret* record)
{
    auto* dialog = static_cast<FileDownloadDlg*>(self);
    // A failed file adds no path to saved_, and the files after it are still fetched.
    if (record->result != 0) {
        dialog->result_ = record->result;
        dialog->StartNext();
        return;
    }
    const QString path = record->arg.savePath;
    dialog->saved_.append(path);
    dialog->progress_->setValue(100);
    if (dialog->request_.openAfterDownload) {
        // Set before the open is scheduled, so the program already finds the file read-only.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        const qint64 owner = record->arg.file.owner;
        const bool fromOther = owner != Header()->MyUserId();
        QPointer<FileDownloadDlg> guard(dialog);
        // Path and fromOther are captured by value, so the later open does not depend on record.
        QTimer::singleShot(100, dialog, [guard, path, fromOther] {
            if (guard)
                OpenDownloadedFile(guard, path, fromOther);
        });
    }
    // Called at once; the delayed open does not hold up the next file.
    dialog->StartNext();
}
