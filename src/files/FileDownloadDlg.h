#pragma once

#include "files/DownloadRequest.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <vector>

class QHBoxLayout;
class QProgressBar;
class QSkinButton;
class QVBoxLayout;
class Zentroapi;
class get_file_Ret;

// The small progress window of saving files to the computer. In download
// mode, once shown, it fetches the request's files one after the other into
// the target folder with a bar, a counter for several files and buttons to
// open the file or its folder; in open mode the one file is made read-only
// and opened with its program 100 ms later, through the checked open for
// other users' files. In text mode (1) it writes lines to one new UTF-8
// file in the folder and reports "backup has been completed.".
class FileDownloadDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FileDownloadDlg(QWidget* parent = nullptr);
    ~FileDownloadDlg() override;

    // Keeps the request; each pending name becomes a download name in the
    // folder (DownloadFileName). In open mode the open buttons are hidden
    // and the window is titled "Open File".
    void SetRequest(const DownloadRequest& request);
    // False when the request has no file or the folder does not exist.
    bool SetTargetFolder(const QString& folder);

    // Text mode: SetMode(1), the folder, the file's name and the lines, then
    // exec. The file gets the first free name of "name", "name(1)", ...: an
    // existing file is never replaced.
    void SetMode(int mode);
    void SetFolder(const QString& folder);
    void SetFileName(const QString& name);
    void SetLines(const QStringList& lines);

    const DownloadRequest& Request() const { return request_; }
    QString TargetFolder() const { return folder_; }
    // The name shown: the current target's, or the written file's in text mode.
    QString FileName() const { return fileName_; }
    // The files of the job that have not failed.
    int FileCount() const { return fileCount_; }
    // "(done/count)" under the name while several files are fetched; empty
    // in the single-file layout.
    QString CounterText() const;
    bool IsCompleted() const { return completed_; }
    bool IsClosing() const { return closing_; }
    // The local paths written so far (the text file's in text mode).
    QStringList SavedPaths() const { return saved_; }

signals:
    // Every file was tried and the window completes or closes; result 0 when
    // all came.
    void sig_DownloadFinished(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

public slots:
    void OnCancelButtonClicked();
    void OnFolderOpenButtonClicked();
    void OnFileOpenButtonClicked();

private:
    void SetupForm();
    void StartNext();
    void HandleResult(int result, const QString& savedPath);
    void Complete();
    void WriteText();
    // A message box titled with the application's name; false when the
    // window went while it was open.
    bool ShowMessage(const QString& text);
    void PaintLabel();
    void PaintBar();
    void OpenTargetFolder();
    static void ProgressCallback(void* self, QString path, qint64 received, qint64 total, bool* cancel);
    static void _get_file_finished_callback(void* self, get_file_Ret* record);

    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* labelWidget_ = nullptr;
    QWidget* progressbarWidget_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QSkinButton* openFileButton_ = nullptr;
    QSkinButton* openDirButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;

    qint64 receivedBytes_ = 0;
    qint64 totalBytes_ = 0;
    int mode_ = 0;
    int fileCount_ = 0;
    QString folder_;
    QString fileName_;
    QStringList lines_;
    DownloadRequest request_;
    QStringList saved_;
    int result_ = 0;
    bool completed_ = false;
    bool closing_ = false;
    bool firstShow_ = true;
    bool destroying_ = false;
    // A result that came while this window's message box was open waits
    // for the box; other windows' results are theirs and never wait here.
    bool inMessage_ = false;
    struct Result
    {
        int result = 0;
        QString path;
    };
    std::vector<Result> deferred_;
    Zentroapi* api_ = nullptr;
};
