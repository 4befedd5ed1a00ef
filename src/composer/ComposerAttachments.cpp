/*
 * Collects the attachments of one composer and passes them to its ComposerHost, which keeps the
 * actual list. Local paths, whether picked, dropped or saved from a picture, go through
 * AddLocalFiles and its checks, while rows from the drive picker go to the host as stored files.
 * The drive picker, the capture and the preview are held by guarded pointers that clear themselves
 * when a window is destroyed. Message boxes and dialogs let events run, so the composer may be
 * deleted while one is open; code that needs a member afterwards tests a QPointer to itself first.
 * Pictures saved as clip files belong to this object and are deleted with it.
 */
#include "composer/ComposerAttachments.h"

#include "api/EdgeConfig.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/WindowHelpers.h"
#include "composer/ComposerHost.h"
#include "customer/DovraFolder.h"
#include "customer/EditionChecks.h"
#include "customer/QBMessengerUtil.h"
#include "image/PreViewDlg.h"
#include "image/AttachFiles.h"
#include "image/ScreenCaptureWidget.h"
#include "org/TeamPool.h"
#include "storage/MyCloudDlg.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTreeWidget>

namespace {

// Compared with ConfiguredEdition(): the first sends OpenDrive to a folder instead of the picker,
// the second changes what ShowCapacityExceeded names and opens.
constexpr int kTarvoEdition = 3;
constexpr int kQbEdition = 4;

// Gives an empty title, not a crash, while no AppConfig exists.
QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Without a configuration the drive counts as enabled; only a loaded one can turn it off.
bool driveEnabled()
{
    const AppConfig* config = AppConfig::instance();
    return !config || config->useCloudDrive;
}

} // namespace

// The window and the host are used without a null check throughout, so both must be given and must
// outlive this object.
ComposerAttachments::ComposerAttachments(QWidget* window, ComposerHost* host, const Options& options)
    : window_(window), host_(host), options_(options)
{
}

ComposerAttachments::~ComposerAttachments()
{
    // Written for this composer only: gone with it.
    ForgetClipFiles();
    // The windows go before the composer's members do: nothing of theirs
    // may reach a composer half gone. The capture has no parent.
    delete preview_.data();
    // A window that was closed and destroyed, or let go by DropWindow, has left a null pointer
    // here, and deleting null does nothing.
    delete drivePicker_.data();
    delete capture_.data();
}

// Chooses what a box is modal over: the whole top-level window, or just the composer's own widget
// as parent. Some messages pass window_ directly and don't follow this option.
QWidget* ComposerAttachments::BoxParent() const
{
    return options_.boxesOnTopLevel ? window_->window() : window_;
}

// A null pixmap when the options name no icon.
QPixmap ComposerAttachments::AlertIcon() const
{
    return options_.alertIcon.isEmpty() ? QPixmap() : ResourcePixmap(options_.alertIcon);
}

void ComposerAttachments::TellFolders()
{
    MsgBox::InformationWithIcon(window_, appTitle(),
                                QCoreApplication::translate("AddNewFeedDlg", "Folders can not be added."),
                                QMessageBox::Ok, QMessageBox::NoButton, AlertIcon());
}

// ---------------------------------------------------------------- adding files

bool ComposerAttachments::PickFiles(bool oneFile)
{
    // Guards the agreement as well as the file dialog: the composer may be gone after either, and
    // window_ must not be read then.
    const QPointer<ComposerAttachments> self(this);
    if (!ConfirmUsageAgreement(window_) || !self)
        return false;
    const QStringList files = PickAttachFiles(window_, oneFile);
    if (!self || files.isEmpty())
        return false;
    AddLocalFiles(files);
    // True says that files were chosen and the composer still exists, not that the files were
    // accepted: AddLocalFiles may have refused them.
    return !self.isNull();
}

// The common gate for local files. A batch passes or fails as a whole: one refused path keeps the
// others out too, and the host is called only after every check has passed.
void ComposerAttachments::AddLocalFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The QB edition takes only the configured file types; its check names
    // the first other one.
    if (!QBMessengerUtil::CheckAttachFileTypes(window_, paths, GetEdgeConfig().file_extension_whitelist))
        return;
    if (options_.replyLimits && !WithinReplyLimits(paths))
        return;
    host_->TakeLocalFiles(paths);
}

// Checks the count, then each file's size, then the sum, and stops at the first limit broken, so
// that one message is shown at most. A limit of -1 turns its check off.
bool ComposerAttachments::WithinReplyLimits(const QStringList& paths)
{
    const QString title = appTitle();
    const edge_config_info edge = GetEdgeConfig();
    // Counts the files the host already has. With a maximum of 5 and 3 held, 2 more make 5 and
    // pass, while 3 more make 6 and are refused.
    if (edge.reply_file_max_count != -1 && host_->FileCount() + paths.size() > edge.reply_file_max_count) {
        MsgBox::Information(
            BoxParent(), title,
            QCoreApplication::translate("DetailReplyInput", "You can attach up to %0 reply files at a time.")
                .arg(edge.reply_file_max_count));
        return false;
    }
    // Sums the new paths alone; the files the host already holds count in the number check above
    // but not here. A path that does not exist adds 0.
    qint64 total = 0;
    for (const QString& path : paths) {
        const qint64 size = QFileInfo(path).size();
        // An empty file passes whatever the limit.
        if (edge.file_max_size != -1 && size > 0 && size > edge.file_max_size) {
            MsgBox::Information(
                window_, title,
                QCoreApplication::translate("AddNewFeedDlg", "You can upload up to %0 per file.")
                    .arg(FileSizeText(quint64(edge.file_max_size))));
            return false;
        }
        total += size;
    }
    if (edge.file_max_total_size != -1 && total > edge.file_max_total_size) {
        MsgBox::Information(
            window_, title,
            QCoreApplication::translate("DetailReplyInput", "Files can be attached up to %0 at a time.")
                .arg(FileSizeText(quint64(edge.file_max_total_size))));
        return false;
    }
    return true;
}

void ComposerAttachments::AddDroppedUrls(const QList<QUrl>& urls)
{
    // With this option the paths go on unfiltered, folders among them, and no folder message is
    // shown.
    if (options_.dropsKeepFolders) {
        AddLocalFiles(LocalPathsOfUrls(urls));
        return;
    }
    bool folder = false;
    // A folder among the URLs does not stop the drop: after the message the files returned here
    // are still added.
    const QStringList files = LocalFilesOfUrls(urls, &folder);
    if (folder) {
        const QPointer<ComposerAttachments> self(this);
        TellFolders();
        if (!self)
            return;
    }
    AddLocalFiles(files);
}

bool ComposerAttachments::IsDrivePickerDrag(const QDropEvent* event) const
{
    // Rows of a list are taken only from this composer's own drive picker:
    // the data alone names no files.
    return drivePicker_ && event->source() == static_cast<QObject*>(drivePicker_->Tree())
        && event->mimeData()->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

namespace {

// Files are copied in, never moved.
bool offersCopy(const QDropEvent* event, bool whenPossible)
{
    // For a drag that proposes a move but also allows a copy, the first form says yes and the
    // second no.
    return whenPossible ? bool(event->possibleActions() & Qt::CopyAction)
                        : event->proposedAction() == Qt::CopyAction;
}

// Call only after offersCopy has said yes with the same whenPossible; the second branch relies on
// the proposed action being a copy.
void takeAsCopy(QDropEvent* event, bool whenPossible)
{
    if (whenPossible) {
        // The action is set before the accept because the proposed one may be a move, and a source
        // told of a move may remove its originals.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

bool ComposerAttachments::DragEnter(QDragEnterEvent* event)
{
    // On false the event is left untouched, neither accepted nor ignored, so the caller can still
    // treat it in its own way.
    if (!host_->TakesDrops() || !offersCopy(event, options_.copyWhenPossible))
        return false;
    if (!event->mimeData()->hasUrls() && !IsDrivePickerDrag(event))
        return false;
    takeAsCopy(event, options_.copyWhenPossible);
    return true;
}

bool ComposerAttachments::Drop(QDropEvent* event)
{
    // Asked again at the drop, since the host may have stopped taking files after the drag came
    // in.
    if (!host_->TakesDrops() || !offersCopy(event, options_.copyWhenPossible))
        return false;
    if (event->mimeData()->hasUrls()) {
        // A copy of the list, as sorting changes it in place. URLs are looked at first, so a drag
        // that carries both URLs and picker rows is taken as URLs.
        QList<QUrl> urls = event->mimeData()->urls();
        SortUrlsNaturally(urls);
        takeAsCopy(event, options_.copyWhenPossible);
        host_->TakeDroppedUrls(urls);
        return true;
    }
    if (IsDrivePickerDrag(event)) {
        // The event is answered first: AttachDriveSelection may open a box, and neither the event
        // nor this object should be needed after it.
        takeAsCopy(event, options_.copyWhenPossible);
        AttachDriveSelection();
        return true;
    }
    return false;
}

void ComposerAttachments::AttachDriveSelection()
{
    // While the host is busy the request is dropped, not queued; the user has to repeat it.
    if (!drivePicker_ || (options_.driveRowsWaitForIdle && host_->Busy()))
        return;
    bool folder = false;
    // Read before the folder message, because the picker may be closed while that box is open. The
    // files selected beside a folder are still attached.
    const QVector<file_info> files = drivePicker_->SelectedFiles(&folder);
    if (folder) {
        const QPointer<ComposerAttachments> self(this);
        TellFolders();
        if (!self)
            return;
    }
    host_->TakeStoredFiles(files);
}

// ---------------------------------------------------------------- the drive, the capture, the preview

void ComposerAttachments::OpenDrive()
{
    // Decided before the host is asked for a team, which the folder does not need.
    if (ConfiguredEdition() == kTarvoEdition) {
        OpenDovraFolder();
        return;
    }
    qint64 team = 0;
    if (!host_->DriveTeam(&team))
        return;
    // An open picker is brought forward with the team it was built for; the team just asked for
    // serves a new picker only.
    if (drivePicker_) {
        drivePicker_->raise();
        drivePicker_->activateWindow();
        return;
    }
    auto* picker = new MyCloudDlg(team, window_);
    // Closing deletes the dialog, which clears drivePicker_, so the next OpenDrive builds a new
    // one.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    if (options_.drivePickerOwnWindow)
        picker->setWindowFlags(picker->windowFlags() | Qt::Window);
    connect(picker, &MyCloudDlg::sig_Attach, this,
            [this](const QVector<file_info>& files) { host_->TakeStoredFiles(files); });
    Header()->OnClose(picker, [picker] { picker->close(); });
    drivePicker_ = picker;
    // Whole on the screen of the window it picks for.
    if (options_.placeDrivePicker)
        PlaceOverParent(picker, window_);
    // Shown last: setWindowFlags would hide a visible window again, and PlaceOverParent expects
    // one that has not been shown.
    picker->show();
}

// The leading :: in the call below reaches the free function; without it the name would find this
// method, which hides it.
void ComposerAttachments::OpenDovraFolder()
{
    // The Tarvo edition keeps its shared files in the customer's own folder.
    const DovraFolderResult result = ::OpenDovraFolder(
        Header()->MyProfileInfo(), QCoreApplication::translate("AddNewFeedDlg", "DovraDefaultPath"));
    // Only NotAllowed is told as a missing permission; any other result but Opened is told as a
    // problem with the path.
    if (result != DovraFolderResult::Opened)
        MsgBox::Information(
            BoxParent(), appTitle(),
            result == DovraFolderResult::NotAllowed
                ? QCoreApplication::translate("AddNewFeedDlg", "You do not have permission.")
                : QCoreApplication::translate(
                    "AddNewFeedDlg", "Failed to open dovra folder.\nIn Preferences Please check the path."));
}

MyCloudDlg* ComposerAttachments::DrivePicker() const
{
    return drivePicker_;
}

void ComposerAttachments::CloseDrivePicker()
{
    DropWindow(drivePicker_, this);
}

void ComposerAttachments::ShowCapture()
{
    // At most one capture exists at a time. One that is still there is shown and activated again
    // if reshowCapture is set, and otherwise left as it is.
    if (!capture_) {
        auto* capture = new ScreenCaptureWidget(nullptr);
        capture->setAttribute(Qt::WA_DeleteOnClose);
        connect(capture, &ScreenCaptureWidget::sig_CaptureImage, this,
                [this](const QPixmap& pixmap) { host_->TakePicture(pixmap); });
        capture_ = capture;
    } else if (!options_.reshowCapture) {
        return;
    }
    capture_->show();
    capture_->activateWindow();
}

ScreenCaptureWidget* ComposerAttachments::Capture() const
{
    return capture_;
}

void ComposerAttachments::CloseCapture()
{
    DropWindow(capture_, this);
}

void ComposerAttachments::ShowPreview(const QPixmap& pixmap, const QString& groupName, qint64 team)
{
    // Unlike the drive picker, an open preview is replaced rather than raised, since each is built
    // round its own picture.
    DropWindow(preview_, this);
    auto* preview = new PreViewDlg(window_, pixmap);
    const QString teamName = team != 0 ? TeamPool::instance()->GetTeamName(quint64(team)) : QString();
    // Both names are needed for the long title, for example "Attach Image (Design [Sales])"; a
    // team of 0 has no name and gives the short one. All three texts are filled in by a single arg
    // call, so a "%1" inside a group name stays as typed.
    if (!groupName.isEmpty() && !teamName.isEmpty())
        preview->setWindowTitle(
            QStringLiteral("%0 (%1 [%2])")
                .arg(QCoreApplication::translate("AddNewFeedDlg", "Attach Image"), groupName, teamName));
    else
        preview->setWindowTitle(QCoreApplication::translate("AddNewFeedDlg", "Attach Image"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &PreViewDlg::sig_Send, this, &ComposerAttachments::AttachPicture);
    Header()->OnClose(preview, [preview] { preview->close(); });
    preview_ = preview;
    preview->show();
}

PreViewDlg* ComposerAttachments::Preview() const
{
    return preview_;
}

// Turns a picture into a local file so that it passes the same checks as any other attachment. A
// null picture or a failed save ends it without a message.
void ComposerAttachments::AttachPicture(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    // Written only for this user into the private clip folder, under a
    // name no other file has.
    const QString path = SaveClipImage(pixmap);
    if (path.isEmpty())
        return;
    // Recorded before the checks run: if the composer is deleted while one of their boxes is open,
    // its destructor still finds and removes the file.
    clipFiles_.insert(path);
    const QPointer<ComposerAttachments> self(this);
    AddLocalFiles({ path });
    // Refused by the checks or the strip: not kept.
    if (self && !host_->HoldsLocalFile(QFileInfo(path).absoluteFilePath()))
        ForgetClipFile(path);
}

// Closed and forgotten at once: their ends come later and must not be taken
// for windows of this composer.
void ComposerAttachments::ClosePopups()
{
    DropWindow(drivePicker_, this);
    DropWindow(capture_, this);
    DropWindow(preview_, this);
}

// ---------------------------------------------------------------- clip pictures

QStringList ComposerAttachments::ClipFiles() const
{
    return QStringList(clipFiles_.begin(), clipFiles_.end());
}

void ComposerAttachments::ForgetClipFile(const QString& path)
{
    // Any spelling of the path; other files than ours are left alone.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Both sides are made absolute before they are compared, so a relative path matches its full
    // form.
    for (const QString& own : qAsConst(clipFiles_)) {
        if (QFileInfo(own).absoluteFilePath() == absolute) {
            QFile::remove(own);
            clipFiles_.remove(own);
            // Leaves at once, because removing the entry invalidates the loop over the set.
            return;
        }
    }
}

// Deletes the files without asking whether the host still holds them; ForgetClipFilesNotHeld is
// the one that spares those in use.
void ComposerAttachments::ForgetClipFiles()
{
    for (const QString& own : qAsConst(clipFiles_))
        QFile::remove(own);
    clipFiles_.clear();
}

void ComposerAttachments::ForgetClipFilesNotHeld()
{
    // Walks the copy that ClipFiles returns, since ForgetClipFile takes entries out of the set
    // itself.
    for (const QString& own : ClipFiles()) {
        if (!host_->HoldsLocalFile(QFileInfo(own).absoluteFilePath()))
            ForgetClipFile(own);
    }
}

// ---------------------------------------------------------------- the checks before the send

bool ComposerAttachments::InspectFiles(const QStringList& paths)
{
    const QPointer<ComposerAttachments> self(this);
    const bool passed = QBMessengerUtil::InspectAttachments(BoxParent(), paths);
    // False also when the composer went away during the inspection, so a caller that stops on
    // false does not go on with a deleted object.
    return self && passed;
}

bool ComposerAttachments::ContainsPersonalInfo(const QStringList& texts, int kind)
{
    // The QB edition refuses a text with a registration or passport number
    // after its own warning; the other editions pass at once.
    const QPointer<ComposerAttachments> self(this);
    for (const QString& text : texts) {
        const bool found = QBMessengerUtil::ContainsPersonalInfo(BoxParent(), text, kind);
        // Here true means "do not send": it is also returned when the composer is gone. Stopping
        // at the first text found keeps a second warning from following.
        if (!self || found)
            return true;
    }
    return false;
}

bool ComposerAttachments::QueryStorage(Zentroapi& api, qint64 team)
{
    get_storage_Arg arg;
    arg.team = team;
    // The object travels as the user data and comes back in _get_storage_finished, which turns it
    // into a call of OnStorage.
    return api.get_storage(arg, this, &ComposerAttachments::_get_storage_finished);
}

void ComposerAttachments::_get_storage_finished(void* userData, get_storage_Ret* record)
{
    if (auto* self = static_cast<ComposerAttachments*>(userData))
        self->OnStorage(record);
}

void ComposerAttachments::OnStorage(get_storage_Ret* record)
{
    // 6: the query was cancelled, which says nothing.
    if (record->result != 0 && record->result != 6) {
        const QPointer<ComposerAttachments> self(this);
        Tell(Notice::UnknownError);
        if (!self)
            return;
    }
    // The host hears of failed and cancelled queries too, with their result, so it must look at
    // that before it uses the size. It is left out only when the composer was deleted during the
    // message.
    host_->StorageAnswered(record->result, record->arg.team, record->usesize);
}

// Shows the message for a refusal itself, so a caller only has to stop on false.
bool ComposerAttachments::PlanFits(qint64 team, qint64 used, const QVector<qint64>& sizes)
{
    // Filled by the check and read only for FileTooLarge, where the message names it.
    qint64 fileLimit = 0;
    switch (CheckUploadPlan(team, used, sizes, options_.planOrder, &fileLimit)) {
    case UploadPlanVerdict::CapacityExceeded:
        ShowCapacityExceeded(team);
        return false;
    case UploadPlanVerdict::FileTooLarge:
        TellFileTooLarge(fileLimit);
        return false;
    case UploadPlanVerdict::Fits:
        break;
    }
    return true;
}

// Shows no message. The limit is handed out on success as well and may then be -1, for no limit; a
// null pointer skips it. A file of exactly the limit passes: with 100, a size of 100 is allowed
// and 101 is not.
bool ComposerAttachments::UploadSizeAllowed(const QString& path, qint64* limit) const
{
    const qint64 max = GetEdgeConfig().file_max_size;
    if (limit)
        *limit = max;
    return max == -1 || QFileInfo(path).size() <= max;
}

// ---------------------------------------------------------------- the messages

void ComposerAttachments::Tell(Notice notice)
{
    QString text;
    switch (notice) {
    case Notice::UnknownError:
        text = QCoreApplication::translate("AddNewFeedDlg", "unknown error.");
        break;
    case Notice::UploadFailed:
        text = QCoreApplication::translate("AddNewFeedDlg", "File upload is fail. Please try again.");
        break;
    case Notice::Cancelled:
        text = QCoreApplication::translate("AddNewFeedDlg", "It has been canceled.");
        break;
    case Notice::NoSpace:
        text = QCoreApplication::translate("AddNewFeedDlg", "You can not upload capacity is insufficient.");
        break;
    }
    MsgBox::Information(BoxParent(), appTitle(), text);
}

// For failed uploads only: every code not named here, 0 included, is told as a failed upload.
void ComposerAttachments::TellUploadResult(int result)
{
    if (result == 6)
        Tell(Notice::Cancelled);
    else if (result == 9 || result == 413)
        Tell(Notice::NoSpace);
    else
        Tell(Notice::UploadFailed);
}

// The limit must be a real one: -1 would turn into a huge number in the unsigned cast.
void ComposerAttachments::TellFileTooLarge(qint64 limit)
{
    MsgBox::Information(BoxParent(), appTitle(),
                        QCoreApplication::translate("AddNewFeedDlg", "You can upload up to %0 per file.")
                            .arg(FileSizeText(quint64(limit))));
}

void ComposerAttachments::ShowCapacityExceeded(qint64 team)
{
    // The drive is offered where it can be cleaned up: the web drive, or the
    // QB edition's own file box; a build without the drive only says so.
    const bool qb = ConfiguredEdition() == kQbEdition;
    const QString drive = qb ? QCoreApplication::translate("NewNoteWidget", "VoruDaz")
                             : QCoreApplication::translate("AddNewFeedDlg", "My Drive");
    // With the drive turned off, the QB edition can still offer its file box if the options allow
    // it. Without an offer the text names the application instead of the drive and asks nothing.
    const bool offer = driveEnabled() || (qb && options_.fileBoxWithoutDrive);
    const QString title = appTitle();
    QString text
        = QCoreApplication::translate("AddNewFeedDlg", "%0 capacity is exceeded could not upload the file.")
              .arg(offer ? drive : title)
        + QStringLiteral("\n%0\n").arg(QCoreApplication::translate(
            "AddNewFeedDlg", "Please try and clean up the capacity of the file and upload it again."));
    if (!offer) {
        MsgBox::Information(BoxParent(), title, text);
        return;
    }
    text += QCoreApplication::translate("AddNewFeedDlg", "would you open the %0?").arg(drive);
    // If the composer is gone by the time the question is answered, nothing is opened, even on
    // Yes.
    const QPointer<ComposerAttachments> self(this);
    const int answer = MsgBox::Question(BoxParent(), title, text);
    if (!self || answer != QMessageBox::Yes)
        return;
    if (qb)
        Header()->ShowStorageFileView(team, 0, 0, QString());
    else
        Header()->OpenMyPageWithSso(team);
}

void ComposerAttachments::TellDrmFree()
{
    MsgBox::InformationWithIcon(
        window_, appTitle(),
        QCoreApplication::translate(
            "DetailReplyInput",
            "A DRM-free file has been uploaded.\nThe file may be restricted in the future."),
        QMessageBox::Ok, QMessageBox::NoButton, AlertIcon());
}

// Without a translation loaded this gives "[FileAttached]"; the brackets are added here and are
// not part of the translated text.
QString ComposerAttachments::FilesOnlyText()
{
    return QStringLiteral("[%0]").arg(QCoreApplication::translate("AddNewFeedDlg", "FileAttached"));
}
