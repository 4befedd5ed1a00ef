/*
 * Shows files as list rows and turns clicks and menu choices into downloads, drive saves, removals
 * and forwards. A left release either toggles a check box or emits sig_Clicked, and OnClicked asks
 * the delegate's rectangles which action the point means; the context menu works on the row kept
 * in contextItem. Downloads are started here, from folder question to dialog, while drive saves
 * and upload cancels go out as signals. Boxes and signal receivers can run nested event loops in
 * which rows or the list itself vanish, so flags shared by all lists bar re-entry and guarded
 * pointers are tested afterwards.
 */
#include "files/FeedFileList.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ServiceText.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "files/DownloadFolder.h"
#include "files/DownloadRequest.h"
#include "files/FeedFileListItem.h"
#include "files/FeedFileListItemDelegate.h"
#include "files/FileDownloadDlg.h"
#include "files/FileForwardDlg.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The message boxes and the folder question run nested loops: one of each
// operation at a time in the whole program.
bool downloadRunning = false;
bool saveCheckedRunning = false;
bool saveItemRunning = false;
bool removeRunning = false;

// The flags live outside the list, so the destructor can still clear one when the list was
// destroyed during a nested loop. Early returns clear it too.
struct RunningFlag
{
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    bool& flag_;
};

// One click a second over all file lists: a double click must not fetch
// the file twice.
qint64 lastAcceptedClick = 0;
std::function<qint64()>& clickClock()
{
    static std::function<qint64()> now;
    return now;
}
qint64 nowMs()
{
    return clickClock() ? clickClock()() : QDateTime::currentMSecsSinceEpoch();
}

constexpr int kClickDistance = 20;

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

} // namespace

FeedFileList::FeedFileList(QWidget* parent) : QListWidget(parent)
{
    delegate_ = new FeedFileListItemDelegate(this);
    setItemDelegate(delegate_);
    // Without tracking, moves arrive only while a button is held and the hand cursor would not
    // follow the pointer.
    setMouseTracking(true);
    connect(this, &FeedFileList::sig_Clicked, this, &FeedFileList::OnClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FeedFileList::OnShowContextMenu);
    saveToPcAction_ = new QAction(tr("Save to pc"), this);
    saveToDriveAction_ = new QAction(tr("Save to Drive"), this);
    openAction_ = new QAction(tr("Open"), this);
    forwardAction_ = new QAction(tr("Forward"), this);
    connect(openAction_, &QAction::triggered, this, &FeedFileList::OnOpenFile);
    connect(saveToPcAction_, &QAction::triggered, this, &FeedFileList::OnButtonSaveToPc);
    connect(saveToDriveAction_, &QAction::triggered, this, &FeedFileList::OnButtonSaveToCloud);
    connect(forwardAction_, &QAction::triggered, this, &FeedFileList::OnForwardFile);
    viewport()->setAutoFillBackground(false);
}

// The last click is forgotten because it was timed by the former clock: after a click at 5000, a
// new clock starting at 10 would otherwise have its clicks refused until 6000. An empty function
// brings back the system time.
void FeedFileList::SetClock(std::function<qint64()> now)
{
    clickClock() = std::move(now);
    lastAcceptedClick = 0;
}

// Numbered in menu order: 0 open, 1 save to PC, 2 save to drive, 3 forward; any other number gives
// null.
QAction* FeedFileList::ContextAction(int which) const
{
    const QAction* const actions[] = { openAction_, saveToPcAction_, saveToDriveAction_, forwardAction_ };
    return which >= 0 && which < 4 ? const_cast<QAction*>(actions[which]) : nullptr;
}

// Null for an index outside the list, so callers can pass the row of an invalid index, which is
// -1.
FeedFileListItem* FeedFileList::Row(int index) const
{
    return dynamic_cast<FeedFileListItem*>(item(index));
}

// The header goes in with the first file, so showHeader must be set before that. It stays when the
// last file is removed, and the count of 1 then keeps a second header from being added.
void FeedFileList::AddFile(const file_info& file)
{
    if (count() == 0 && showHeader)
        addItem(new FeedFileListItem(file_info(), true));
    auto* row = new FeedFileListItem(file, false);
    // The service names the file: shown as the characters it holds.
    row->setToolTip(PlainToolTip(file.owner == -1 ? file.name + tr(" (Deleted file)") : file.name));
    addItem(row);
}

QSize FeedFileList::sizeHint() const
{
    QSize hint = QListWidget::sizeHint();
    if (showHeader)
        hint.setWidth(qMax(hint.width(), delegate_->HeaderWidth() + 2 * frameWidth()));
    return hint;
}

// At a scale of 1, a header and three files need 35 + 50 * 3 = 185. Without a header, three files
// need 150 and a single one 45. The header is assumed to be there whenever showHeader is set and
// the list has rows.
int FeedFileList::ContentHeight() const
{
    const int rows = count();
    if (rows == 0)
        return 0;
    if (showHeader)
        return DpiScaled(35) + DpiScaled(50) * (rows - 1);
    return DpiScaled(50) * rows - (rows == 1 ? DpiScaled(5) : 0);
}

// Works only once the header exists, so call it after the first AddFile.
void FeedFileList::DisableHeaderCheck()
{
    FeedFileListItem* header = Row(0);
    if (header && header->isHeader)
        header->setFlags(header->flags() & ~Qt::ItemIsUserCheckable);
}

void FeedFileList::SetHighlightKeyword(const QString& keyword)
{
    delegate_->highlightKeyword = keyword;
    viewport()->update();
}

bool FeedFileList::HasCheckedItems() const
{
    return !CheckedFiles().isEmpty();
}

QVector<file_info> FeedFileList::CheckedFiles() const
{
    QVector<file_info> files;
    for (int i = 0; i < count(); ++i) {
        const FeedFileListItem* row = Row(i);
        if (row && !row->isHeader && row->checkState() == Qt::Checked)
            files.append(row->fileInfo);
    }
    return files;
}

// In row order, with an empty id for a file that has none yet.
QVector<QString> FeedFileList::FileIds() const
{
    QVector<QString> ids;
    for (const file_info& file : Files())
        ids.append(file.id);
    return ids;
}

QVector<file_info> FeedFileList::Files() const
{
    QVector<file_info> files;
    for (int i = 0; i < count(); ++i) {
        const FeedFileListItem* row = Row(i);
        if (row && !row->isHeader)
            files.append(row->fileInfo);
    }
    return files;
}

namespace {
// A link is tested for by itself because isFile follows it and is true for a link to a regular
// file. The disk is read at each call, so a row whose local file vanishes stops being pending.
bool pendingFile(const FeedFileListItem* row)
{
    if (!row || row->isHeader || !row->fileInfo.id.isEmpty() || row->fileInfo.localPath.isEmpty())
        return false;
    const QFileInfo info(row->fileInfo.localPath);
    return info.exists() && info.isFile() && !info.isSymLink() && info.size() >= 0;
}
} // namespace

FeedFileListItem* FeedFileList::NextPendingUpload() const
{
    for (int i = 0; i < count(); ++i) {
        if (pendingFile(Row(i)))
            return Row(i);
    }
    return nullptr;
}

// Replaces what sizes held. Pending files of 300 and 200 bytes give sizes { 300, 200 } and a
// return of 500, in the order NextPendingUpload meets them.
qint64 FeedFileList::PendingUploadSizes(QVector<qint64>& sizes) const
{
    sizes.clear();
    qint64 total = 0;
    for (int i = 0; i < count(); ++i) {
        if (!pendingFile(Row(i)))
            continue;
        const qint64 size = QFileInfo(Row(i)->fileInfo.localPath).size();
        sizes.append(size);
        total += size;
    }
    return total;
}

void FeedFileList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    Qt::CursorShape shape = Qt::ArrowCursor;
    // The check box reaches 5 pixels further right, as in mouseReleaseEvent, so the cursor is an
    // arrow wherever a release would toggle.
    if (index.isValid() && !delegate_->CheckBoxRect(index).adjusted(0, 0, 5, 0).contains(pos)) {
        if (delegate_->NameRect(index).contains(pos) || delegate_->RemoveButtonRect(index).contains(pos)
            || delegate_->HeaderSaveRect(index).contains(pos)
            || delegate_->HeaderDriveRect(index).contains(pos))
            shape = Qt::PointingHandCursor;
    }
    viewport()->setCursor(shape);
    if (index.isValid()) {
        for (const QRect& r :
             { delegate_->NameRect(index), delegate_->HeaderSaveRect(index).adjusted(-9, -6, 9, 8),
               delegate_->HeaderDriveRect(index).adjusted(-9, -6, 9, 8), delegate_->RemoveButtonRect(index),
               visualRect(index) })
            viewport()->update(r);
    }
    QListWidget::mouseMoveEvent(event);
}

void FeedFileList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressPos_ = event->pos();
    QListWidget::mousePressEvent(event);
}

void FeedFileList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid() && delegate_->CheckBoxRect(index).adjusted(0, 0, 5, 0).contains(event->pos())) {
            ToggleCheck(index);
            viewport()->update();
            // Returning here keeps a check box click from being taken as a click on the file as
            // well.
            return;
        }
        // The press position is what gets sent, so a slight slip off a button still hits it. A
        // move of 12 across and 7 down (19) is a click, 12 and 8 (20) is not.
        if ((event->pos() - pressPos_).manhattanLength() < kClickDistance)
            emit sig_Clicked(pressPos_);
    }
    QListWidget::mouseReleaseEvent(event);
}

// Keeps header and files in step both ways: the header passes its state to the files, and a file
// checks the header only when all files are checked. With three checkable files, checking the last
// open one checks the header, and clearing one clears it. A file that cannot be checked keeps the
// header clear.
void FeedFileList::ToggleCheck(const QModelIndex& index)
{
    FeedFileListItem* row = Row(index.row());
    if (!row)
        return;
    const Qt::CheckState state = row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    row->SetChecked(state);
    if (row->isHeader) {
        for (int i = 1; i < count(); ++i)
            Row(i)->SetChecked(row->checkState());
        return;
    }
    FeedFileListItem* header = Row(0);
    if (!header || !header->isHeader)
        return;
    bool all = count() > 1;
    for (int i = 1; i < count(); ++i) {
        const FeedFileListItem* file = Row(i);
        if (!file->IsCheckable() || file->checkState() == Qt::Unchecked)
            all = false;
    }
    header->SetChecked(all ? Qt::Checked : Qt::Unchecked);
}

void FeedFileList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}

void FeedFileList::OnClicked(QPoint point)
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return;
    const qint64 now = nowMs();
    // A refused click does not move the time: after one at 5000, 5400 is dropped and 6000 passes.
    // Zero stands for no click yet.
    if (lastAcceptedClick != 0 && now - lastAcceptedClick < 1000)
        return;
    // Set before the point is matched, so a click on a bare part of a row uses up the second too.
    lastAcceptedClick = now;
    if (delegate_->HeaderSaveRect(index).contains(point))
        SaveCheckedToPc();
    else if (delegate_->HeaderDriveRect(index).contains(point))
        SaveCheckedToDrive();
    else if (delegate_->DownloadButtonRect(index).contains(point))
        DownloadItem(index, false);
    else if (delegate_->DriveButtonRect(index).contains(point))
        SaveItemToDrive(index);
    else if (delegate_->RemoveButtonRect(index).contains(point))
        RemoveItem(index);
    else if (delegate_->NameRect(index).contains(point))
        DownloadItem(index, true);
}

void FeedFileList::OnShowContextMenu(const QPoint& point)
{
    const QModelIndex index = indexAt(point);
    const FeedFileListItem* row = Row(index.row());
    if (!index.isValid() || !row || row->isHeader) {
        contextItem = QPersistentModelIndex();
        return;
    }
    // Persistent, because rows can move or go while the menu runs its own loop; it then follows
    // its row or turns invalid, which the slots test.
    contextItem = QPersistentModelIndex(index);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FeedFileListContextMenu"));
    menu.addAction(openAction_);
    menu.addAction(saveToPcAction_);
    if (FeedFileListItemDelegate::DriveSaveShown())
        menu.addAction(saveToDriveAction_);
    const AppConfig* config = AppConfig::instance();
    if (config && config->useForward) {
        forwardAction_->setEnabled(row->fileInfo.owner != -1 && row->fileInfo.id != QLatin1String("AA"));
        menu.addAction(forwardAction_);
    }
    menu.exec(viewport()->mapToGlobal(point));
}

void FeedFileList::OnOpenFile()
{
    if (contextItem.isValid())
        DownloadItem(contextItem, true);
}

void FeedFileList::OnButtonSaveToPc()
{
    if (contextItem.isValid())
        DownloadItem(contextItem, false);
}

void FeedFileList::OnButtonSaveToCloud()
{
    if (contextItem.isValid())
        SaveItemToDrive(contextItem);
}

void FeedFileList::DownloadItem(const QModelIndex& index, bool open)
{
    // openEnabled off stops saving to the PC as well as opening, since both come through here.
    if (downloadRunning || !index.isValid() || !openEnabled)
        return;
    const FeedFileListItem* row = Row(index.row());
    if (!row || row->isHeader)
        return;
    RunningFlag running(downloadRunning);
    if (row->fileInfo.owner == -1) {
        MsgBox::InformationWithIcon(window(), appTitle(), tr("The original file is deleted or unavailable."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        return;
    }
    DownloadRequest request;
    request.team = teamIndex;
    request.room = 0;
    request.openAfterDownload = open;
    request.pending.append(row->fileInfo);
    DownloadFiles(request);
}

void FeedFileList::SaveCheckedToPc()
{
    if (saveCheckedRunning)
        return;
    RunningFlag running(saveCheckedRunning);
    const QVector<file_info> files = CheckedFiles();
    if (files.isEmpty()) {
        MsgBox::Information(window(), appTitle(), tr("There is no selected item."));
        return;
    }
    DownloadRequest request;
    request.team = teamIndex;
    request.room = 0;
    request.openAfterDownload = false;
    request.pending = files;
    DownloadFiles(request);
}

void FeedFileList::DownloadFiles(const DownloadRequest& request)
{
    QWidget* parent = TopLevelParent(this);
    if (!parent)
        parent = parentWidget();
    const QPointer<FeedFileList> alive(this);
    QString folder;
    // The folder question can outlast the list, so alive is tested right after it and before the
    // list is used again.
    if (!SelectDownloadDirectory(parent, request, &folder) || !alive)
        return;
    WriteTraceLog(2, QStringLiteral("FeedFileList::DownloadFiles"), "[%d files]", request.pending.size());
    auto* dialog = new FileDownloadDlg(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Header()->OnClose(dialog, [dialog] { dialog->close(); });
    dialog->SetRequest(request);
    if (dialog->SetTargetFolder(folder)) {
        dialog->show();
        Header()->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0201_File_Click"),
                                      QStringLiteral("020101_Others"));
    } else {
        // Closing the dialog, though it was never shown, also deletes it through WA_DeleteOnClose.
        dialog->close();
    }
}

void FeedFileList::SaveCheckedToDrive()
{
    QVector<file_info> files = CheckedFiles();
    if (files.isEmpty()) {
        MsgBox::Information(window(), appTitle(), tr("There is no selected item."));
        return;
    }
    // The receiver gets a reference to a local vector and must copy what it wants to keep.
    emit sig_saveCloudFils(files);
}

void FeedFileList::SaveItemToDrive(const QModelIndex& index)
{
    if (saveItemRunning || !index.isValid())
        return;
    const FeedFileListItem* row = Row(index.row());
    if (!row || row->isHeader)
        return;
    RunningFlag running(saveItemRunning);
    QVector<file_info> files { row->fileInfo };
    emit sig_saveCloudFils(files);
}

void FeedFileList::RemoveItem(const QModelIndex& index)
{
    if (removeRunning || !index.isValid())
        return;
    FeedFileListItem* row = Row(index.row());
    if (!row || row->isHeader)
        return;
    RunningFlag running(removeRunning);
    const QPersistentModelIndex kept(index);
    const QPointer<FeedFileList> alive(this);
    emit sig_ItemUploadCancel(index);
    // The owner may have changed the list while it handled the signal.
    if (!alive || !kept.isValid())
        return;
    row = Row(kept.row());
    // A row still uploading after the signal stays in the list with its progress back at 0, and
    // sig_ItemRemoved is not sent for it.
    if (row->IsUploading()) {
        row->SetProgress(0);
        return;
    }
    // takeItem gives up ownership of the row, so it has to be deleted here.
    delete takeItem(kept.row());
    emit sig_ItemRemoved();
}

void FeedFileList::OnForwardFile()
{
    if (!contextItem.isValid())
        return;
    const FeedFileListItem* row = Row(contextItem.row());
    if (!row || row->isHeader)
        return;
    if (row->fileInfo.id == QLatin1String("AA")) {
        MsgBox::Information(this, appTitle(), tr("Files that have expired periods."));
        return;
    }
    // One dialog serves repeated forwards. It has no parent, so the list does not own it; closing
    // deletes it, the QPointer turns null and the next call makes a new one. An open dialog keeps
    // the teamIndex it was made with.
    if (!forwardDlg) {
        auto* dialog = new FileForwardDlg(teamIndex, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        SetAskedFrom(dialog, this);
        forwardDlg = dialog;
    }
    forwardDlg->SetFiles({ row->fileInfo });
    forwardDlg->show();
    forwardDlg->raise();
    forwardDlg->activateWindow();
}
