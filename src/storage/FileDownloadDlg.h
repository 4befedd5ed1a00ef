#pragma once

#include "storage/DownloadRequest.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QProgressBar;
class Zentroapi;
class get_file_Ret;

// The download window: once shown it fetches the request's files one after
// the other into the target folder, with a progress bar. In open mode the
// downloaded file is made read-only and opened with its program 100 ms
// later, through the checked open for other users' files.
class FileDownloadDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FileDownloadDlg(QWidget* parent = nullptr);
    ~FileDownloadDlg() override;

    // Keeps the request; characters that cannot stand in a file name become
    // "_". In open mode the window is titled "Open File".
    void SetRequest(const DownloadRequest& request);
    // False when the request has no file or the folder does not exist.
    bool SetTargetFolder(const QString& folder);

    const DownloadRequest& Request() const { return request_; }
    QString TargetFolder() const { return folder_; }
    // The local paths written so far.
    QStringList SavedPaths() const { return saved_; }

signals:
    // Every file was tried; result 0 when all came.
    void sig_DownloadFinished(int result);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StartNext();
    static void ProgressCallback(void* self, QString key, qint64 received, qint64 total, bool* cancel);
    static void _get_file_finished_callback(void* self, get_file_Ret* record);

    DownloadRequest request_;
    QString folder_;
    QStringList saved_;
    int next_ = 0;
    int result_ = 0;
    bool started_ = false;
    Zentroapi* client_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
};
