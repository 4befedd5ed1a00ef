#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "image/ImageViewer.h"

#include <QPointer>

class FileForwardDlg;
class get_file_Ret;
class get_thumb_file_Ret;
class post_storage_files_Ret;

// The viewer of the service's files: the picture from the image cache, the
// 1024 thumbnail or the original downloaded by its own client; open, save to
// the PC (both through the download window), save to the drive, forward, and
// the file's place in the shared-files window. The concrete viewers keep the
// list and page through it.
class ServerImageViewer : public ImageViewer
{
    Q_OBJECT
public:
    // Above this an image is shown only as its 1024 thumbnail.
    static constexpr qint64 kOriginalLimit = 104857600;

    explicit ServerImageViewer(QWidget* parent = nullptr);
    ~ServerImageViewer() override;

    void SetTeamId(qint64 team) { teamId_ = team; }
    qint64 Team() const { return teamId_; }
    void ShowFile(file_info file);

    bool IsBusy() const { return busy_; }
    FileForwardDlg* ForwardDialog() const;
    QAction* OpenAction() const { return openAction_; }
    QAction* ForwardAction() const { return forwardAction_; }
    QAction* SaveToPcAction() const { return saveToPcAction_; }
    QAction* SaveToDriveAction() const { return saveToDriveAction_; }
    Zentroapi* Client() { return &api_; }

public slots:
    void OnButtonPrev();
    void OnButtonNext();
    void OnButtonOpen();
    void OnButtonForwardFile();
    void OnButtonSaveToPc();
    void OnButtonSaveToCloud();
    void OnButtonFileView();

protected:
    void BuildContextMenu() override;
    void UpdateView() override;
    void OpenCurrentFile() override;
    void OnNextClicked() override;
    void OnPrevClicked() override;
    virtual void ShowPrevImage() = 0;
    virtual void ShowNextImage() = 0;
    virtual void UpdateNavButtons() = 0;

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    // Paging waits for the shown file's download.
    bool CanPage() const;
    qint64 teamId_ = 0;

private:
    void DownloadOriginal(const file_info& file, const QString& path);
    void DownloadThumbnail(const file_info& file, const QString& address);
    // The cached 1024 thumbnail, else its download; the picture or null.
    QPixmap ThumbnailOrDownload(const file_info& file);
    void ShowAsFileCard(file_info file);
    QPixmap WithPlayIcon(const QPixmap& picture) const;
    void RunDownload(bool open);
    void CancelDownload();

    static void OnOriginalDownloaded(void* viewer, get_file_Ret* record);
    static void OnThumbnailDownloaded(void* viewer, get_thumb_file_Ret* record);
    static void OnSavedToDrive(void* viewer, post_storage_files_Ret* record);

    bool busy_ = false;
    QString downloadPath_; // the original being downloaded
    WaitCursor waitCursor_ { true };
    QPointer<QDialog> forwardDlg_; // a FileForwardDlg
    QAction* openAction_ = nullptr;
    QAction* forwardAction_ = nullptr;
    QAction* saveToPcAction_ = nullptr;
    QAction* saveToDriveAction_ = nullptr;
    QPixmap fileNonePixmap_;
    QPixmap imgNonePixmap_;
    QPixmap imgNoneDetailPixmap_;
    // Per viewer: one viewer's open, save or file-list action never blocks another's.
    bool inDownload_ = false;
    bool inFileView_ = false;
    Zentroapi api_;
};
