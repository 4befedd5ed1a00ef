#include "image/ServerImageViewer.h"

#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/PaintHelpers.h"
#include "common/ScopedFlag.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "files/DownloadFolder.h"
#include "files/DownloadRequest.h"
#include "files/FileDownloadDlg.h"
#include "files/FileForwardDlg.h"
#include "image/DpiScale.h"
#include "image/OriginalImage.h"
#include "org/TeamPool.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QPainter>
#include <QTimer>

namespace {

QString AppName()
{
    return AppConfig::instance()->ApplicationName();
}

bool DriveOffered()
{
    AppConfig* config = AppConfig::instance();
    return config->useCloudDrive && config->useDriveSave;
}

} // namespace

ServerImageViewer::ServerImageViewer(QWidget* parent) : ImageViewer(parent)
{
    openAction_ = new QAction(tr("Open"), this);
    forwardAction_ = new QAction(tr("Forward"), this);
    saveToPcAction_ = new QAction(tr("Save to pc"), this);
    saveToDriveAction_ = new QAction(tr("Save to Drive"), this);
    connect(openAction_, &QAction::triggered, this, &ServerImageViewer::OnButtonOpen);
    connect(forwardAction_, &QAction::triggered, this, &ServerImageViewer::OnButtonForwardFile);
    connect(saveToPcAction_, &QAction::triggered, this, &ServerImageViewer::OnButtonSaveToPc);
    connect(saveToDriveAction_, &QAction::triggered, this, &ServerImageViewer::OnButtonSaveToCloud);

    fileNonePixmap_ = ScalePixmapToFill(ResourcePixmap(QStringLiteral("file_none.png")), 80, 80);
    imgNonePixmap_ = ResourcePixmap(QStringLiteral("img_none.png"));
    imgNoneDetailPixmap_ = ResourcePixmap(QStringLiteral("img_none_detail.png"));

    const auto paging = [this](const QKeySequence& key, void (ServerImageViewer::*slot)()) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    paging(QKeySequence(Qt::Key_Left), &ServerImageViewer::OnButtonPrev);
    paging(QKeySequence(Qt::Key_Backspace), &ServerImageViewer::OnButtonPrev);
    paging(QKeySequence(Qt::Key_Right), &ServerImageViewer::OnButtonNext);
    paging(QKeySequence(Qt::Key_Space), &ServerImageViewer::OnButtonNext);

    connect(prevButton_, &QAbstractButton::clicked, this, &ServerImageViewer::OnButtonPrev);
    connect(nextButton_, &QAbstractButton::clicked, this, &ServerImageViewer::OnButtonNext);
    connect(downButton_, &QAbstractButton::clicked, this, &ServerImageViewer::OnButtonSaveToPc);
    connect(cloudButton_, &QAbstractButton::clicked, this, &ServerImageViewer::OnButtonSaveToCloud);
    connect(fileViewButton_, &QAbstractButton::clicked, this, &ServerImageViewer::OnButtonFileView);
}

ServerImageViewer::~ServerImageViewer()
{
    waitCursor_.Restore();
    CancelDownload();
}

// ---- choosing the picture ----

QPixmap ServerImageViewer::WithPlayIcon(const QPixmap& picture) const
{
    QPixmap copy = picture;
    QPainter painter(&copy);
    DrawVideoPlayIcon(&painter, copy.rect(), 0, 0);
    return copy;
}

QPixmap ServerImageViewer::ThumbnailOrDownload(const file_info& file)
{
    const QString address = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 1024);
    if (!address.isEmpty() && PixPool::Instance()->Contains(address)) {
        const QPixmap cached = PixPool::Instance()->GetPixmap(address, false);
        if (!cached.isNull())
            return cached;
    }
    DownloadThumbnail(file, address);
    return QPixmap();
}

void ServerImageViewer::ShowAsFileCard(file_info file)
{
    const int side = DpiScaled(80);
    const QPixmap icon = FileTypeIcon(file.name, 0)
                             .pixmap(side, side)
                             .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    SetOwnerName(TeamPool::instance()->GetUserName(quint64(teamId_), quint64(file.owner)));
    // A picture that cannot be shown is offered as the file it is.
    if (file.type != 1)
        file.type = 1;
    SetImage(file, icon.isNull() ? fileNonePixmap_ : icon);
}

void ServerImageViewer::ShowFile(file_info f)
{
    if (!f.id.isEmpty() && f == file_)
        return;
    SetPercent(0);
    SetImage(file_info(), QPixmap());
    // Offered again for every file the service still holds.
    forwardAction_->setEnabled(true);
    if (f.owner == -1) {
        QPixmap picture;
        if (f.id == QLatin1String("AA"))
            picture = f.type == 1 ? fileNonePixmap_ : imgNonePixmap_;
        else if (f.id.isEmpty())
            picture = imgNoneDetailPixmap_;
        else
            picture = imgNonePixmap_;
        SetImage(f, picture);
        if (AppConfig::instance()->useForward)
            forwardAction_->setEnabled(false);
        return;
    }
    if (f.type == 2) {
        QPixmap picture;
        if (f.size > kOriginalLimit) {
            picture = ThumbnailOrDownload(f);
        } else {
            const QString path = CachedOriginalPath(teamId_, f);
            if (PixPool::FileExists(path)) {
                const CheckedImage cached = LoadCachedOriginal(path);
                if (cached.error == CheckedImage::TooLarge) {
                    ShowAsFileCard(f);
                    return;
                }
                picture = QPixmap::fromImage(cached.image);
            }
            if (picture.isNull()) {
                const QString address = PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, 1024);
                if (!address.isEmpty() && PixPool::Instance()->Contains(address))
                    picture = PixPool::Instance()->GetPixmap(address, false);
            }
            if (picture.isNull())
                DownloadOriginal(f, path);
        }
        SetImage(f, picture);
        return;
    }
    if (f.type == 3) {
        const QString address = PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, 500);
        QPixmap thumb;
        if (!address.isEmpty() && PixPool::Instance()->Contains(address))
            thumb = PixPool::Instance()->GetPixmap(address, false);
        if (thumb.isNull()) {
            DownloadThumbnail(f, address);
            SetImage(f, QPixmap());
        } else {
            SetImage(f, WithPlayIcon(thumb));
        }
        return;
    }
    if (f.type == 1)
        ShowAsFileCard(f);
}

// ---- downloads ----

void ServerImageViewer::DownloadOriginal(const file_info& file, const QString& path)
{
    if (path.isEmpty())
        return;
    busy_ = true;
    downloadPath_ = path;
    QFile::remove(path);
    get_file_Arg arg;
    arg.team = teamId_;
    arg.fileId = file.id;
    arg.msg = file.msg;
    arg.feed = file.feed;
    arg.reply = file.reply;
    arg.note = file.note;
    arg.vote = file.vote;
    arg.savePath = path;
    arg.file = file;
    if (!api_.get_file(arg, this, &ImageViewer::OnDownloadProgress, this,
                       &ServerImageViewer::OnOriginalDownloaded)) {
        busy_ = false;
        downloadPath_.clear();
    }
}

void ServerImageViewer::DownloadThumbnail(const file_info& file, const QString& address)
{
    if (address.isEmpty())
        return;
    busy_ = true;
    get_thumb_file_Arg arg;
    arg.requestUrl = address;
    arg.file = file;
    if (!api_.get_thumb_file(arg, this, &ServerImageViewer::OnThumbnailDownloaded))
        busy_ = false;
}

void ServerImageViewer::CancelDownload()
{
    if (!busy_)
        return;
    api_.CancelAllRequests();
    busy_ = false;
    // Half an original is no cached picture.
    if (!downloadPath_.isEmpty())
        QFile::remove(downloadPath_);
    downloadPath_.clear();
}

void ServerImageViewer::OnOriginalDownloaded(void* viewer, get_file_Ret* record)
{
    auto* self = static_cast<ServerImageViewer*>(viewer);
    self->busy_ = false;
    self->downloadPath_.clear();
    const file_info& file = record->arg.file;
    switch (record->result) {
    case 0: {
        // Another user's bytes: a header the reader cannot read, or one too
        // large to decode, shows the file instead of the picture.
        const CheckedImage checked = StoreDownloadedOriginal(record->arg.savePath);
        if (checked.error != CheckedImage::None) {
            self->ShowAsFileCard(file);
            return;
        }
        self->SetImage(file, QPixmap::fromImage(checked.image));
        return;
    }
    case 6:
        return;
    case 404:
        self->SetImage(file, self->imgNonePixmap_);
        return;
    case 406:
        MsgBox::Information(self, AppName(),
                            QStringLiteral("%0\n[%1]")
                                .arg(tr("The original file has expired and cannot be loaded."), file.name));
        return;
    default:
        MsgBox::Information(self, AppName(), tr("File download is fail. Please try again."));
        return;
    }
}

void ServerImageViewer::OnThumbnailDownloaded(void* viewer, get_thumb_file_Ret* record)
{
    auto* self = static_cast<ServerImageViewer*>(viewer);
    self->busy_ = false;
    const file_info& file = record->arg.file;
    if (record->result == 404) {
        self->SetImage(file, self->imgNonePixmap_);
        return;
    }
    if (record->result != 0)
        return;
    const CheckedImage checked = DecodeCheckedImage(record->imageData);
    if (checked.image.isNull())
        return;
    QPixmap picture = QPixmap::fromImage(checked.image);
    PixPool::Instance()->AddPixmap(record->arg.requestUrl, picture, true, false);
    if (file.type == 3)
        picture = self->WithPlayIcon(picture);
    self->SetImage(file, picture);
}

// ---- open, save, drive, forward, file list ----

void ServerImageViewer::OnButtonOpen()
{
    RunDownload(true);
}

void ServerImageViewer::OpenCurrentFile()
{
    RunDownload(true);
}

void ServerImageViewer::OnButtonSaveToPc()
{
    RunDownload(false);
}

void ServerImageViewer::RunDownload(bool open)
{
    if (inDownload_ || file_.owner == -1 || file_.id.isEmpty())
        return;
    ScopedFlag guard(inDownload_);
    DownloadRequest request;
    request.team = teamId_;
    request.room = 0;
    request.openAfterDownload = open;
    request.pending.append(file_);
    QString folder;
    // The download window's rules hold here too: the private folder for an
    // open, a writable folder for a save, its checks before anything runs.
    if (!SelectDownloadDirectory(this, request, &folder))
        return;
    auto* dialog = new FileDownloadDlg(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over this window: after the folder dialog none may be active.
    SetAskedFrom(dialog, this);
    Header()->OnClose(dialog, [dialog] { dialog->close(); });
    dialog->SetRequest(request);
    if (!dialog->SetTargetFolder(folder)) {
        dialog->close();
        return;
    }
    dialog->show();
    Header()->GAnalyticsSendEvent(QStringLiteral("07_FileViewer"), QStringLiteral("0701_FileViewer"),
                                  QString());
}

void ServerImageViewer::OnButtonSaveToCloud()
{
    if (waitCursor_.IsActive() || file_.owner == -1)
        return;
    post_storage_files_Arg arg;
    arg.team = teamId_;
    if (file_.msg != 0) {
        storage_room_ref_info room;
        room.room = file_.room;
        room.msgs.append(file_.msg);
        arg.rooms.append(room);
    } else {
        storage_group_ref_info group;
        group.group = file_.feedgroup;
        storage_feed_ref_info feed;
        feed.feed = file_.feed;
        feed.reply = file_.reply;
        feed.ids.append(file_.id);
        group.feeds.append(feed);
        arg.groups.append(group);
    }
    waitCursor_.Set();
    if (!api_.post_storage_files(arg, this, &ServerImageViewer::OnSavedToDrive)) {
        waitCursor_.Restore();
        MsgBox::Information(this, AppName(), tr("unknown error."));
    }
}

void ServerImageViewer::OnSavedToDrive(void* viewer, post_storage_files_Ret* record)
{
    auto* self = static_cast<ServerImageViewer*>(viewer);
    self->waitCursor_.Restore();
    const QString drive = tr("My Drive");
    switch (record->result) {
    case 0:
        MsgBox::InformationWithIcon(self, AppName(), tr("It was saved to %0.").arg(drive), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    case 6:
        return;
    case 9:
        MsgBox::Information(self, AppName(), tr("You can not save due to insufficient %0 space.").arg(drive));
        return;
    case 406:
        MsgBox::Information(self, AppName(), tr("The original file has expired and cannot be loaded."));
        return;
    default:
        MsgBox::Information(self, AppName(), tr("It failed to save it to %0.").arg(drive));
        return;
    }
}

void ServerImageViewer::OnButtonForwardFile()
{
    if (waitCursor_.IsActive())
        return;
    if (file_.id == QLatin1String("AA")) {
        MsgBox::Information(this, AppName(), tr("Files that have expired periods."));
        return;
    }
    if (!forwardDlg_) {
        auto* dialog = new FileForwardDlg(teamId_, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        SetAskedFrom(dialog, this);
        forwardDlg_ = dialog;
    }
    ForwardDialog()->SetFiles({ file_ });
    forwardDlg_->show();
    forwardDlg_->raise();
    forwardDlg_->activateWindow();
}

FileForwardDlg* ServerImageViewer::ForwardDialog() const
{
    return static_cast<FileForwardDlg*>(forwardDlg_.data());
}

void ServerImageViewer::OnButtonFileView()
{
    if (inFileView_)
        return;
    ScopedFlag guard(inFileView_);
    Header()->ShowStorageFileView(teamId_, file_.feedgroup, file_.room, file_.id);
    close();
}

// ---- view, menu, paging ----

void ServerImageViewer::UpdateView()
{
    const bool image = file_.type == 2 && file_.owner != -1;
    SetImageControlsEnabled(image);
    const bool held = file_.owner != -1;
    openAction_->setEnabled(held);
    saveToPcAction_->setEnabled(held);
    saveToDriveAction_->setEnabled(held);
    downButton_->setEnabled(held);
    cloudButton_->setEnabled(held);
}

void ServerImageViewer::BuildContextMenu()
{
    ImageViewer::BuildContextMenu();
    contextMenu_.addSeparator();
    contextMenu_.addAction(openAction_);
    if (AppConfig::instance()->useForward)
        contextMenu_.addAction(forwardAction_);
    contextMenu_.addAction(saveToPcAction_);
    if (DriveOffered())
        contextMenu_.addAction(saveToDriveAction_);
}

bool ServerImageViewer::CanPage() const
{
    return !busy_ && api_.PendingRequestCount() == 0;
}

void ServerImageViewer::OnButtonPrev()
{
    if (CanPage())
        ShowPrevImage();
}

void ServerImageViewer::OnPrevClicked()
{
    if (CanPage())
        ShowPrevImage();
}

void ServerImageViewer::OnButtonNext()
{
    if (CanPage())
        ShowNextImage();
}

void ServerImageViewer::OnNextClicked()
{
    if (CanPage())
        ShowNextImage();
}

// ---- closing ----

void ServerImageViewer::closeEvent(QCloseEvent* event)
{
    // A close no longer waits for a download that may never end: it ends it.
    CancelDownload();
    ImageViewer::closeEvent(event);
}

void ServerImageViewer::reject()
{
    CancelDownload();
    ImageViewer::reject();
}
