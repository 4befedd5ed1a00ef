/*
 * Receives a peer's files and folders over a socket and writes them under a chosen folder.
 * HandleFrame leads through the phases: list parts fill fileList_ while Listing, MakeOffer
 * presents them, and OnButtonAccept picks the folder and starts Transferring. From then on
 * StartNextFile requests one file at a time, WriteChunk fills a temporary file and FinishFile
 * gives it its name. Transfers that stop early go through EndTransfer, which clears up partial
 * work. Dialogs run event loops of their own, so phase_ and cancelled_ are checked again after
 * them.
 */
#include "storage/FileRecvDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/LocalFileName.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/ServiceText.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "platform/Shell.h"
#include "storage/FileListPart.h"
#include "storage/FileTreeWidget.h"
#include "storage/FileTreeWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTcpSocket>

namespace {

const QString kRecvError = QStringLiteral("[ERROR] FileRecvDlg socket recv error.");

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Inside the folder, or the folder itself, once both are made canonical.
bool isInside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so both must exist already.
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    // The added slash keeps "/a/bc" from counting as inside "/a/b".
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

FileRecvDlg::FileRecvDlg(QWidget* parent) : FileTransDlg(parent)
{
    openButton_->hide();
    openButton_->setText(tr("Open"));
    acceptButton_->setText(tr("Accept"));
    connect(openButton_, &QPushButton::clicked, this, &FileRecvDlg::OnButtonOpen);
    connect(acceptButton_, &QPushButton::clicked, this, &FileRecvDlg::OnButtonAccept);
    // Enabled by MakeOffer, once there is a tree to receive.
    acceptButton_->setEnabled(false);
    autoAcceptCheck_->setText(tr("Auto Accept"));
    UserConfig* config = UserConfig::instance();
    autoAcceptCheck_->setChecked(config && config->GetP2PAutoAccept());
    fileTreeWidget_->SetupColumns();
    setWindowTitle(tr("FileRecvDlgCaption"));
}

// EndTransfer returns at once if the transfer has already ended, so closing after a stop does no
// work twice.
FileRecvDlg::~FileRecvDlg()
{
    // Deleted before the end: nothing partial stays behind.
    if (!completed_)
        EndTransfer();
}

void FileRecvDlg::SetPeerName(const QString& peerName)
{
    peerName_ = peerName;
    SetTitle(tr("FileRecvDlgCaption"), tr("Connected to %0.").arg(peerName));
}

void FileRecvDlg::SetSocket(QTcpSocket* socket, bool relay)
{
    AttachSocket(socket, relay);
    if (!socket)
        return;
    connect(socket, &QIODevice::readyRead, this, &FileRecvDlg::OnSocketRecv);
    connect(socket, &QAbstractSocket::errorOccurred, this, &FileRecvDlg::OnSocketError);
}

void FileRecvDlg::OnSocketRecv()
{
    ReadFrames();
}

// Each known transfer command is tied to its phase, so the peer cannot extend the list after the
// offer or send data before a file was requested. True means the frame was taken and the transfer
// goes on.
bool FileRecvDlg::HandleFrame(int command, const QByteArray& data)
{
    if (cancelled_ || completed_)
        return false;
    switch (command) {
    case cmd_file_ready:
        // Listing covers both the wait for the offer and the list itself; listStarted_ tells the
        // two apart.
        if (phase_ != Phase::Listing || listStarted_) {
            OnProtocolError(QStringLiteral("a second offer"));
            return false;
        }
        listStarted_ = true;
        SendCommand(cmd_file_list_request);
        return true;
    case cmd_file_list: {
        if (phase_ != Phase::Listing || !listStarted_) {
            OnProtocolError(QStringLiteral("a list out of turn"));
            return false;
        }
        QString why;
        if (!FileListPart::Read(QString::fromUtf8(data), &fileList_, &leftOut_, &why)) {
            OnProtocolError(why);
            return false;
        }
        // The list is pulled: one request answers the offer and one follows each part, until the
        // list end arrives.
        SendCommand(cmd_file_list_request);
        return true;
    }
    case cmd_file_list_end:
        if (phase_ != Phase::Listing || !listStarted_) {
            OnProtocolError(QStringLiteral("a list end out of turn"));
            return false;
        }
        MakeOffer();
        return true;
    case cmd_file_data:
        if (phase_ != Phase::Transferring || !currentItem_ || !file_) {
            OnProtocolError(QStringLiteral("data that was not asked for"));
            return false;
        }
        return WriteChunk(data);
    case cmd_file_end:
        // file_ is not required here: FinishFile counts a file without an open object as not
        // whole.
        if (phase_ != Phase::Transferring || !currentItem_) {
            OnProtocolError(QStringLiteral("a file end out of turn"));
            return false;
        }
        // FinishFile must come first: it still needs currentItem_, which StartNextFile resets.
        FinishFile();
        return StartNextFile();
    case cmd_file_request_cancel:
        // The sender has stopped by itself, so no cancel is sent back, unlike in OnProtocolError.
        cancelled_ = true;
        EndTransfer();
        cancelButton_->setText(tr("Close"));
        SetTitle(tr("FileRecvDlgCaption"), tr("%0 canceled the transfer").arg(peerName_));
        // A hidden window has nobody to tell and is closed by the timer instead.
        if (isVisible())
            ShowPeerStopped(tr("cancel by sender."));
        else
            CloseDialogTimer(QStringLiteral("FileRecvDlg cmd_file_request_cancel 2"));
        return false;
    default:
        codec_.Clear();
        WriteTraceLog(1, QStringLiteral("FileRecvDlg::OnSocketRecv"), "%ls [command:%d]",
                      qUtf16Printable(kRecvError), command);
        return false;
    }
}

void FileRecvDlg::MakeOffer()
{
    // OnButtonAccept works only in this phase, and further list frames now count as errors.
    phase_ = Phase::Offered;
    SetPlainLabelText(infoLabel_,
                      tr("%0 is trying to transfer files. Would you like to receive?").arg(peerName_));
    if (SessionState::AppLocked()) {
        // The lock screen shows no transfer: a balloon tells of it, and the
        // window comes once the lock ends.
        Header()->ShowTrayMessage(tr("Notice"), tr("There is a large file transfer request."));
        showOnUnlock_ = true;
        Header()->OnAppUnLock(this, [this] {
            // The flag lets the callback show the offer once.
            if (!showOnUnlock_)
                return;
            showOnUnlock_ = false;
            ShowOffer();
        });
    } else {
        ShowOffer();
    }
    WriteTraceLog(2, QStringLiteral("FileRecvDlg::MakeOffer"), "OnSocketRecv ConstructTree in [%d]",
                  int(fileList_.entries.size()));
    fileTreeWidget_->BuildTree(fileList_);
    WriteTraceLog(2, QStringLiteral("FileRecvDlg::MakeOffer"), "OnSocketRecv ConstructTree out");
    // Only after BuildTree, because accepting walks the tree's items.
    acceptButton_->setEnabled(true);
    // Accepted once the frame is handled: the folder question must not run
    // inside the reading of frames.
    if (autoAcceptCheck_->isChecked())
        QMetaObject::invokeMethod(this, &FileRecvDlg::OnButtonAccept, Qt::QueuedConnection);
}

void FileRecvDlg::ShowOffer()
{
    // The sender may have cancelled while the screen was locked.
    if (cancelled_)
        return;
    BringWindowToFront(this, true);
}

void FileRecvDlg::showEvent(QShowEvent* event)
{
    FileTransDlg::showEvent(event);
    if (acceptOnShow_) {
        // Cleared first, so a put-off acceptance runs once. It is queued so that the window has
        // finished showing before the folder picker opens.
        acceptOnShow_ = false;
        QMetaObject::invokeMethod(this, &FileRecvDlg::OnButtonAccept, Qt::QueuedConnection);
    }
}

void FileRecvDlg::StoreAutoAccept()
{
    if (UserConfig* config = UserConfig::instance())
        config->SetP2PAutoAccept(autoAcceptCheck_->isChecked());
}

// Returns the folder to receive into. stop stays true on every way out without a decision, also
// when the window was deleted meanwhile, and the caller must then touch nothing more.
QString FileRecvDlg::ChooseFolder(bool* stop)
{
    *stop = true;
    UserConfig* config = UserConfig::instance();
    QString folder = config ? config->GetDownPathTarget() : QString();
    // With routing off and a stored folder, that folder is returned without a question; with
    // routing on, no stored folder or no configuration, the user is asked.
    const bool ask = !config || config->GetDownPathRouting() || folder.isEmpty();
    if (!ask) {
        *stop = false;
        return folder;
    }
    // A question needs the window: while it is hidden (the lock screen), the
    // acceptance waits for it to show.
    if (!isVisible()) {
        // showEvent picks this up and queues OnButtonAccept again.
        acceptOnShow_ = true;
        return QString();
    }
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = DefaultDownloadPath();
    // exec runs an event loop in which this window, and the picker as its child, can be deleted;
    // both pointers are tested afterwards.
    QPointer<FileRecvDlg> guard(this);
    QPointer<QFileDialog> picker = new QFileDialog(this, tr("Select Directory"), folder);
    picker->setFileMode(QFileDialog::Directory);
    picker->setOption(QFileDialog::ShowDirsOnly, true);
    picker->setOption(QFileDialog::DontResolveSymlinks, true);
    folderDialog_ = picker;
    // While set, a second acceptance is ignored and Escape does not decline the offer.
    accepting_ = true;
    const int answer = picker->exec();
    // The object is gone: no member may be used from here on.
    if (!guard)
        return QString();
    accepting_ = false;
    folderDialog_ = nullptr;
    QString chosen;
    if (picker) {
        const QStringList selected = picker->selectedFiles();
        // With nothing selected, the folder the picker shows is taken.
        chosen = selected.isEmpty() ? picker->directory().absolutePath() : selected.first();
        picker->deleteLater();
    }
    // The sender may have gone while the picker was open.
    if (answer != QDialog::Accepted || cancelled_ || phase_ != Phase::Offered)
        return QString();
    chosen = QFileInfo(chosen).absoluteFilePath();
    if (chosen.isEmpty())
        return QString();
    if (config && config->GetFirstFileDownload()) {
        // Cleared before the question, so it is asked once whatever the answer. Yes stores the
        // folder and turns routing off, so later transfers skip the picker.
        config->SetFirstFileDownload(false);
        const int use = MsgBox::Question(
            this, applicationName(),
            tr("Would you like to use the path to your current storage when you download?\n"
               "(It can be changed in the preferences)"),
            QMessageBox::Yes | QMessageBox::No);
        if (!guard)
            return QString();
        if (use == QMessageBox::Yes) {
            config->SetDownPathRouting(false);
            config->SetDownPathTarget(chosen);
        }
        // The message box also let frames through, so the offer may have ended meanwhile.
        if (cancelled_ || phase_ != Phase::Offered)
            return QString();
    }
    *stop = false;
    return chosen;
}

void FileRecvDlg::OnButtonAccept()
{
    // Also reached through queued calls, by which time the offer may have been taken or ended.
    if (phase_ != Phase::Offered || accepting_ || cancelled_)
        return;
    // Stored before the folder is chosen, so the setting is kept even if the picker is cancelled.
    StoreAutoAccept();
    bool stop = false;
    const QString folder = ChooseFolder(&stop);
    if (stop || folder.isEmpty())
        return;
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(folder)) {
        ShowNotice(QStringLiteral("%1\nfile:%2\nerror:%3").arg(tr("file open error."), folder, QString()));
        return;
    }
    // ItemPath compares paths as text against this value, so it must be absolute and cleaned.
    targetFolder_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    acceptButton_->hide();
    openButton_->show();
    // Set before the first request: HandleFrame takes file data only in this phase, and
    // EndTransfer uses it to tell a started transfer from an unanswered offer.
    phase_ = Phase::Transferring;
    StartClock();
    StartNextFile();
}

void FileRecvDlg::OnButtonOpen()
{
    if (!targetFolder_.isEmpty())
        platform::OpenPath(targetFolder_);
}

// Gives the item's place below the target folder, or an empty string when it must not be written.
// For the target "/d" and the names a, b, c.txt the loop checks "/d/a" and "/d/a/b", and the
// result is "/d/a/b/c.txt". A level that does not exist yet passes.
QString FileRecvDlg::ItemPath(const FileTreeWidgetItem* item) const
{
    const QStringList names = item->RelativeNames();
    // Each folder on the way must be a folder of its own, not a link to one.
    QString at = targetFolder_;
    for (int i = 0; i + 1 < names.size(); ++i) {
        at = LocalPathInFolder(at, { names.at(i) });
        const QFileInfo level(at);
        if (level.isSymLink() || (level.exists() && !level.isDir()))
            return QString();
    }
    const QString path = LocalPathInFolder(targetFolder_, names);
    // Cleaning changes a path that holds ".." or a doubled slash, so such a path is refused, as is
    // one that does not lie below the target.
    if (QDir::cleanPath(path) != path || !path.startsWith(targetFolder_ + QLatin1Char('/')))
        return QString();
    return path;
}

// Once a folder is marked missing, everything below it is refused as well, at any depth.
bool FileRecvDlg::AncestorMissing(const FileTreeWidgetItem* item) const
{
    for (const QTreeWidgetItem* at = item->parent(); at; at = at->parent()) {
        if (missing_.contains(static_cast<const FileTreeWidgetItem*>(at)->index))
            return true;
    }
    return false;
}

// Null is allowed, since EndTransfer passes currentItem_ as it is. Folders are recorded too, for
// AncestorMissing and RemoveEmptyFolders, but only files get the text.
void FileRecvDlg::MarkMissing(FileTreeWidgetItem* item)
{
    if (!item || missing_.contains(item->index))
        return;
    missing_.insert(item->index);
    if (item->isFile)
        item->setText(FileTreeWidget::ProgressColumn, tr("Not received"));
}

bool FileRecvDlg::MakeItemFolder(FileTreeWidgetItem* item)
{
    if (AncestorMissing(item))
        return false;
    const QString path = ItemPath(item);
    if (path.isEmpty())
        return false;
    const QFileInfo there(path);
    if (there.isSymLink())
        return false;
    // A folder that was there before is used but not noted in madeFolders_, so RemoveEmptyFolders
    // does not touch it.
    if (there.isDir())
        return true;
    // mkdir makes one level only; the parent must already exist.
    if (there.exists() || !QDir().mkdir(path))
        return false;
    madeFolders_.append({ item->index, path });
    return true;
}

// Refused concerns this item alone and the transfer goes on; Failed means that the file could not
// be opened, and StartNextFile stops everything.
FileRecvDlg::Opened FileRecvDlg::OpenItemFile(FileTreeWidgetItem* item)
{
    if (AncestorMissing(item))
        return Opened::Refused;
    const QString path = ItemPath(item);
    if (path.isEmpty())
        return Opened::Refused;
    // Made new beside its place and named only when whole, like every file
    // this program writes from outside data.
    file_ = new QFile;
    QString why;
    if (!OpenNewFile(*file_, QFileInfo(path).path(), &why)) {
        delete file_;
        file_ = nullptr;
        ShowNotice(QStringLiteral("%1\nfile:%2\nerror:%3").arg(tr("file open error."), path, why));
        return Opened::Failed;
    }
    // ItemPath judged names; this judges where the opened file really lies. It has to follow the
    // opening, because canonical paths need an existing file.
    if (!isInside(file_->fileName(), targetFolder_)) {
        RemoveTemporaryFile();
        return Opened::Refused;
    }
    finalPath_ = path;
    return Opened::Yes;
}

// Moves on to the next file and requests it. Folders on the way are made locally without asking
// the peer. False means that nothing was requested: the list is used up or the transfer was
// stopped.
bool FileRecvDlg::StartNextFile()
{
    currentItem_ = nullptr;
    while (FileTreeWidgetItem* item = fileTreeWidget_->NextTransferItem()) {
        if (!item->isFile) {
            if (!MakeItemFolder(item))
                MarkMissing(item);
            continue;
        }
        const Opened opened = OpenItemFile(item);
        if (opened == Opened::Refused) {
            MarkMissing(item);
            continue;
        }
        if (opened == Opened::Failed) {
            // Marked here because EndTransfer would miss it: currentItem_ is still null and
            // NextTransferItem has already passed this item.
            MarkMissing(item);
            cancelled_ = true;
            SendCancel();
            EndTransfer();
            return false;
        }
        currentItem_ = item;
        SendCommand(cmd_file_request, P2P_IntBytes(item->index));
        return true;
    }
    SendCommand(cmd_file_complete);
    CloseFileObject();
    SetComplete();
    // From here EndTransfer does nothing, so a connection closing later cannot undo a finished
    // transfer.
    phase_ = Phase::Ended;
    RemoveEmptyFolders();
    ShowOutcome();
    return false;
}

bool FileRecvDlg::WriteChunk(const QByteArray& data)
{
    // Nothing past the listed size is ever written.
    if (data.size() > currentItem_->size - currentItem_->done) {
        // With 900 of 1000 bytes done, a chunk of 100 is taken and one of 101 ends the transfer.
        OnProtocolError(QStringLiteral("bytes past the listed size"));
        return false;
    }
    // An empty chunk writes nothing but is still answered like any other.
    const qint64 written = data.isEmpty() ? 0 : file_->write(data);
    if (written != data.size()) {
        // Comes before EndTransfer, which removes file_, whose name and error are read here.
        ShowNotice(QStringLiteral("%1\nfile:%2\nerror:%3")
                       .arg(tr("file write error."), file_->fileName(), file_->errorString()));
        cancelled_ = true;
        SendCancel();
        EndTransfer();
        return false;
    }
    doneBytes_ += written;
    currentItem_->done += written;
    UpdateProgress();
    // Every chunk written is answered with a data command of its own.
    SendCommand(cmd_file_data);
    return true;
}

// Ends the current file either way. One that is short or cannot be renamed is discarded and marked
// missing, and the transfer goes on with the next.
void FileRecvDlg::FinishFile()
{
    // Named only when it holds exactly what was listed.
    const bool whole = currentItem_->done == currentItem_->size && file_ && file_->flush()
        && file_->size() == currentItem_->size;
    if (whole && RenameReceivedFile(finalPath_)) {
        SetItemComplete();
        CloseFileObject();
    } else {
        RemoveTemporaryFile();
        MarkMissing(currentItem_);
    }
    currentItem_ = nullptr;
}

// Does nothing without an open file, so EndTransfer can call it in any phase.
void FileRecvDlg::RemoveTemporaryFile()
{
    if (!file_)
        return;
    DiscardNewFile(*file_);
    CloseFileObject();
}

// Ends a transfer that did not complete. The phase makes it run once, whichever of cancel, error
// or destruction comes first.
void FileRecvDlg::EndTransfer()
{
    if (phase_ == Phase::Ended)
        return;
    // Read before phase_ is overwritten, as the steps below depend on it.
    const bool started = phase_ == Phase::Transferring;
    phase_ = Phase::Ended;
    // An offer that ended unanswered can no longer be taken: only Close stays.
    if (!started) {
        acceptButton_->hide();
        autoAcceptCheck_->hide();
    }
    // Must precede RemoveEmptyFolders: a folder still holding the partial file is not empty, and
    // rmdir would fail.
    RemoveTemporaryFile();
    if (started) {
        // The current file has left the queue already, so it is marked apart from those still
        // waiting below.
        MarkMissing(currentItem_);
        while (FileTreeWidgetItem* item = fileTreeWidget_->NextTransferItem())
            MarkMissing(item);
        RemoveEmptyFolders();
    }
    currentItem_ = nullptr;
    ShowOutcome();
}

// If a and a/b were made and a/b/c.txt did not come, a/b goes first and is marked missing; a then
// lacks a child and goes too. A folder holding anything stays, because rmdir removes empty ones
// only.
void FileRecvDlg::RemoveEmptyFolders()
{
    // Deepest first: the folders were made parents before children. A folder
    // goes when it stayed empty because what belonged in it did not come.
    for (int i = madeFolders_.size() - 1; i >= 0; --i) {
        FileTreeWidgetItem* item = fileTreeWidget_->FindItem(madeFolders_.at(i).first);
        // A folder the sender listed as empty is complete as it is and stays.
        if (!item || item->childCount() == 0)
            continue;
        bool lacking = false;
        for (int c = 0; c < item->childCount() && !lacking; ++c)
            lacking = missing_.contains(static_cast<FileTreeWidgetItem*>(item->child(c))->index);
        if (lacking && QDir().rmdir(madeFolders_.at(i).second))
            MarkMissing(item);
    }
}

// Files in the tree are named with their relative path; entries left out of the list have only
// their own name.
QStringList FileRecvDlg::MissingNames() const
{
    QStringList names;
    for (const FileTreeWidgetItem* item : fileTreeWidget_->Items()) {
        if (item->isFile && missing_.contains(item->index))
            names << item->RelativeNames().join(QLatin1Char('/'));
    }
    return names + leftOut_;
}

void FileRecvDlg::ShowOutcome()
{
    if (outcomeShown_)
        return;
    const QStringList missing = MissingNames();
    // Everything came, so the window keeps the texts it has.
    if (completed_ && missing.isEmpty())
        return;
    outcomeShown_ = true;
    cancelButton_->setText(tr("Close"));
    if (missing.isEmpty())
        return;
    // With ten files in the tree, one of them missing, and two names in leftOut_, the label says 3
    // of 12.
    int files = leftOut_.size();
    for (const FileTreeWidgetItem* item : fileTreeWidget_->Items())
        files += item->isFile ? 1 : 0;
    SetPlainLabelText(
        infoLabel_,
        tr("%1 of %2 files did not arrive.").arg(QString::number(missing.size()), QString::number(files)));
    SetPlainToolTip(infoLabel_, missing.join(QLatin1Char('\n')));
}

void FileRecvDlg::ShowStartFailure(const QString& text)
{
    // Set so that the destructor's EndTransfer finds nothing left to do.
    phase_ = Phase::Ended;
    MarkStartFailed(tr("FileRecvDlgCaption"), text);
}

void FileRecvDlg::OnProtocolError(const QString& why)
{
    WriteTraceLog(1, QStringLiteral("FileRecvDlg::OnProtocolError"), "[ERROR] %ls", qUtf16Printable(why));
    // The reason is logged in any case, but a transfer already over is not ended again.
    if (cancelled_ || completed_)
        return;
    cancelled_ = true;
    SendCancel();
    EndTransfer();
    // Set after EndTransfer, whose ShowOutcome may have put the count of missing files into the
    // same label.
    SetPlainLabelText(infoLabel_,
                      tr("The transfer stopped: %0 sent what this program cannot read.").arg(peerName_));
    if (!isVisible())
        CloseDialogTimer(QStringLiteral("FileRecvDlg OnProtocolError"));
}

void FileRecvDlg::OnTransferStopped()
{
    EndTransfer();
}

void FileRecvDlg::OnSocketError(QAbstractSocket::SocketError error)
{
    // An error that leaves the socket connected is only logged; a closed or lost connection ends
    // the transfer.
    if (!completed_
        && (error == QAbstractSocket::RemoteHostClosedError || !socket_
            || socket_->state() != QAbstractSocket::ConnectedState)) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            cancelButton_->setText(tr("Close"));
            // The sender's cancel, or a connection lost on the way.
            SetTitle(tr("FileRecvDlgCaption"), PeerStopped() ? tr("%0 canceled the transfer").arg(peerName_)
                                                             : tr("Closed the connection with %0.").arg(peerName_));
        }
        // Nothing more can come: what is partial goes.
        if (!cancelled_) {
            cancelled_ = true;
            EndTransfer();
            cancelButton_->setText(tr("Close"));
        }
    }
    WriteTraceLog(1, QStringLiteral("FileRecvDlg::OnSocketError"),
                  "[ERROR] FileRecvDlg OnSocketError [ecode:%d, socket_estring:%ls]", int(error),
                  qUtf16Printable(socket_ ? socket_->errorString() : QString()));
    if (!isVisible())
        CloseDialogTimer(QStringLiteral("FileRecvDlg OnSocketError"));
}

// Rejecting the picker makes its exec return inside ChooseFolder, which then gives up the
// acceptance. True when a picker was open.
bool FileRecvDlg::CloseFolderDialog()
{
    if (!folderDialog_)
        return false;
    folderDialog_->reject();
    return true;
}

void FileRecvDlg::closeEvent(QCloseEvent* event)
{
    // Only the cancel button leaves a transfer that runs.
    if (!completed_ && !cancelled_ && !aborted_) {
        event->ignore();
        return;
    }
    // ChooseFolder is still waiting in the picker's event loop, so this close is refused and the
    // timer closes the window after that call has returned.
    if (CloseFolderDialog()) {
        CloseDialogTimer(QStringLiteral("FileRecvDlg::closeEvent"));
        event->ignore();
        return;
    }
    StoreAutoAccept();
    FileTransDlg::closeEvent(event);
}

void FileRecvDlg::reject()
{
    // Escape declines an offer still waiting for its answer, as the button
    // does; a transfer that runs is left only through the button.
    if (phase_ == Phase::Offered && !accepting_ && !completed_ && !cancelled_ && !aborted_) {
        OnButtonCancel();
        return;
    }
    if (!completed_ && !cancelled_ && !aborted_)
        return;
    if (CloseFolderDialog())
        CloseDialogTimer(QStringLiteral("FileRecvDlg::reject"));
    StoreAutoAccept();
    FileTransDlg::reject();
}
