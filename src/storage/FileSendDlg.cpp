/*
 * Offers a list of local files to a peer and sends those the peer asks for, at the peer's pace. A
 * worker fills fileList_; once it reports back the tree is built, and only then does
 * cmd_file_ready go out. From there HandleFrame drives the work: a list request takes the next
 * part from the tree's cursor, a file request opens a file and sends its first chunk, and each
 * acknowledgement counts that chunk and sends the next. Once cancelled_ or completed_ is set,
 * further frames are ignored. What cannot go is kept in leftOut_ or failedFiles_, and either one
 * keeps the transfer from being reported as whole.
 */
#include "storage/FileSendDlg.h"

#include "common/ServiceText.h"
#include "common/TraceLog.h"
#include "storage/FileListPart.h"
#include "storage/FileTreeThread.h"
#include "storage/FileTreeWidget.h"
#include "storage/FileTreeWidgetItem.h"
#include "storage/P2P_SessionRequest.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTcpSocket>

#include <limits>

namespace {

const QString kRecvError = QStringLiteral("[ERROR] FileSendDlg socket recv error.");

} // namespace

FileSendDlg::FileSendDlg(QWidget* parent) : FileTransDlg(parent)
{
    openButton_->hide();
    acceptButton_->hide();
    autoAcceptCheck_->hide();
    // The base class gets the same pointer in treeThread_: its StopTreeThread stops, awaits and
    // deletes the worker, so the worker is gone before fileList_, which it was given, is
    // destroyed.
    auto* thread = new FileTreeThread(this);
    treeThread_ = thread;
    connect(thread, &FileTreeThread::sig_FileTreeThreadFinish, this, &FileSendDlg::OnTreeThreadFinish);
    setWindowTitle(tr("FileSendDlgCaption"));
}

FileSendDlg::~FileSendDlg() = default;

void FileSendDlg::SetPeerName(const QString& peerName)
{
    peerName_ = peerName;
    SetTitle(tr("FileSendDlgCaption"), tr("Connected to %0.").arg(peerName));
}

void FileSendDlg::SetSocket(QTcpSocket* socket, bool relay)
{
    // Attached first, because this sets the codec's mode, without which no arriving frame could be
    // read. A null socket is taken too: SendCommand then returns false.
    AttachSocket(socket, relay);
    if (!socket)
        return;
    connect(socket, &QIODevice::readyRead, this, &FileSendDlg::OnSocketRecv);
    connect(socket, &QAbstractSocket::errorOccurred, this, &FileSendDlg::OnSocketError);
}

void FileSendDlg::ThreadTreeConstruct(const QStringList& paths)
{
    SetPlainLabelText(infoLabel_, tr("prepare to send."));
    fileTreeWidget_->SetupColumns();
    if (!treeThread_)
        return;
    // The worker gets a pointer to fileList_ itself, not a copy, so the list must be left alone
    // until OnTreeThreadFinish.
    treeThread_->SetFiles(&fileList_, paths);
    treeThread_->start(QThread::InheritPriority);
    WriteTraceLog(2, QStringLiteral("FileSendDlg::ThreadTreeConstruct"),
                  "file node construct start [file list size:%d]", int(paths.size()));
}

void FileSendDlg::OnTreeThreadFinish(int)
{
    // A worker stopped early by a closing window leaves a list cut short.
    if (cancelled_)
        return;
    WriteTraceLog(2, QStringLiteral("FileSendDlg::OnTreeThreadFinish"),
                  "file node construct finish [node size:%d]", int(fileList_.entries.size()));
    // The tree must stand before cmd_file_ready goes out: the peer's list requests walk its cursor
    // and its file requests look items up in it.
    fileTreeWidget_->BuildTree(fileList_);
    // Only the entry with the bad name is marked here; what lies below it is caught by LeftOut,
    // which looks at the parents.
    for (FileTreeWidgetItem* item : fileTreeWidget_->Items()) {
        if (!FileListPart::HasListableName(item->Name()))
            LeaveOut(item, QStringLiteral("a name the list cannot hold"));
    }
    WriteTraceLog(2, QStringLiteral("FileSendDlg::OnTreeThreadFinish"), "file tree construct finish");
    SendCommand(cmd_file_ready);
    SetPlainLabelText(infoLabel_, tr("Waiting for %0's response.").arg(peerName_));
}

bool FileSendDlg::LeftOut(const FileTreeWidgetItem* item) const
{
    // The entry itself is checked first, then each folder above it. If folder 3 was left out, file
    // 5 inside it is not in the set, but the step up to its parent finds 3 and the answer is true.
    for (const QTreeWidgetItem* at = item; at; at = at->parent()) {
        if (leftOut_.contains(static_cast<const FileTreeWidgetItem*>(at)->index))
            return true;
    }
    return false;
}

void FileSendDlg::LeaveOut(FileTreeWidgetItem* item, const QString& reason)
{
    // A second call for the same entry changes nothing, so leftOut_ and leftOutNames_ stay in step
    // and the final count is not raised twice.
    if (leftOut_.contains(item->index))
        return;
    leftOut_.insert(item->index);
    leftOutNames_ << item->Name();
    item->setText(FileTreeWidget::ProgressColumn, tr("Not sent"));
    WriteTraceLog(1, QStringLiteral("FileSendDlg::LeaveOut"), "[ERROR] left out [%ls: %ls]",
                  qUtf16Printable(item->Name()), qUtf16Printable(reason));
}

void FileSendDlg::OnSocketRecv()
{
    ReadFrames();
}

bool FileSendDlg::HandleFrame(int command, const QByteArray& data)
{
    // Returning false ends the loop in ReadFrames, so frames that came in the same read as a
    // cancel or the completion are not acted on.
    if (cancelled_ || completed_)
        return false;
    switch (command) {
    case cmd_file_list_request: {
        // An empty part can only mean that the cursor has run out: an entry too long for an empty
        // part is skipped rather than ending it. That is why empty may be answered with
        // cmd_file_list_end.
        const QString part = BuildListPart();
        if (!part.isEmpty()) {
            SendCommand(cmd_file_list, P2P_TextBytes(part));
            return true;
        }
        SendCommand(cmd_file_list_end);
        return true;
    }
    case cmd_file_request:
        OnFileRequest(data);
        // A bad index, or a file that cannot be read, cancels the transfer inside the call, hence
        // the flag is looked at again.
        return !cancelled_;
    case cmd_file_data:
        // In this direction cmd_file_data is the acknowledgement. It has to be counted before the
        // next chunk goes out, since SendNextChunk overwrites unacknowledged_.
        ChunkAcknowledged();
        SendNextChunk();
        return !cancelled_;
    case cmd_file_complete:
        OnFileComplete();
        return false;
    case cmd_file_request_cancel:
        // Declined or stopped by the receiver.
        cancelled_ = true;
        CloseFileObject();
        // This also sets peerStopped_, so the button then closes the window at once and sends no
        // cancel back.
        ShowPeerStopped(tr("cancel by receiver."));
        SetTitle(tr("FileSendDlgCaption"), tr("%0 canceled the transfer").arg(peerName_));
        return false;
    default:
        codec_.Clear();
        WriteTraceLog(1, QStringLiteral("FileSendDlg::OnSocketRecv"), "%ls [command:%d]",
                      qUtf16Printable(kRecvError), command);
        return false;
    }
}

QString FileSendDlg::BuildListPart()
{
    QString text;
    // The command shares the frame with the text, so its bytes count against the limit from the
    // start.
    int bytes = P2P_FrameCodec::kCommandBytes;
    // An entry held back by the previous part goes first, as the cursor has already passed it. If
    // A and B fit and C does not, "AB" is sent now and the next request starts with C.
    FileTreeWidgetItem* item = pendingItem_ ? pendingItem_ : fileTreeWidget_->NextListItem();
    pendingItem_ = nullptr;
    for (; item; item = fileTreeWidget_->NextListItem()) {
        if (LeftOut(item))
            continue;
        const QString entry
            = FileListPart::EntryText(item->Name(), item->size, item->isFile, item->index, item->parentIndex);
        const int entryBytes = entry.toUtf8().size();
        // Names beyond ASCII take up to three bytes a character: the part
        // also ends where its encoded form would pass the length field.
        if (!codec_.FitsFrame(bytes + entryBytes)) {
            if (text.isEmpty()) {
                LeaveOut(item, QStringLiteral("an entry longer than a frame"));
                continue;
            }
            pendingItem_ = item;
            break;
        }
        text += entry;
        bytes += entryBytes;
        // Tested after appending, so a part may pass the limit by one entry: 65,530 characters
        // plus an entry of 100 make 65,630, and the part ends there. This counts UTF-16 units,
        // while bytes counts the encoded form.
        if (text.size() > kMaxListPartChars)
            break;
    }
    return text;
}

void FileSendDlg::OnFileRequest(const QByteArray& data)
{
    qint64 index = 0;
    // The upper bound is that of int, so the cast for FindItem below loses nothing.
    if (!P2P_DigitsValue(data, std::numeric_limits<int>::max(), &index)) {
        OnProtocolError(QStringLiteral("a file request that is not a number"));
        return;
    }
    // The transfer begins when the receiver, having accepted, asks for its
    // first file: the offer's wait for an answer is no transfer time.
    if (!clockStarted_)
        StartClock();
    // A new request ends the file before it. A chunk still unacknowledged is forgotten, so that a
    // late acknowledgement does not add it to doneBytes_.
    CloseFileObject();
    unacknowledged_ = 0;
    currentItem_ = fileTreeWidget_->FindItem(int(index));
    // Only what was offered is sent: never a folder, never a left-out entry.
    if (!currentItem_ || !currentItem_->isFile || LeftOut(currentItem_)) {
        currentItem_ = nullptr;
        return;
    }
    if (OpenItemFile(currentItem_->path))
        SendNextChunk();
}

bool FileSendDlg::OpenItemFile(const QString& path)
{
    // Every refusal ends with cmd_file_end, so the receiver is told that nothing more comes for
    // this file, and raises failedFiles_, so the transfer does not pass as whole. file_ is still
    // null when the first check refuses, and the error text is then empty.
    const auto refuse = [this, &path](const QString& message) {
        ++failedFiles_;
        currentItem_->setText(FileTreeWidget::ProgressColumn, tr("Not sent"));
        ShowNotice(QStringLiteral("%1\nfile:%2\nerror:%3")
                       .arg(message, path, file_ ? file_->errorString() : QString()));
        SendCommand(cmd_file_end);
        return false;
    };
    // Only a plain file is opened: a pipe put in its place would block.
    if (!QFileInfo(path).isFile())
        return refuse(tr("file open error."));
    file_ = new QFile(path);
    if (!file_->open(QIODevice::ReadOnly))
        return refuse(tr("file open error."));
    // The receiver was told the listed size, and the chunks are measured by it. A file listed with
    // 1000 bytes that now has 1200 is refused, not sent in part.
    if (file_->size() != currentItem_->size)
        return refuse(tr("file size error."));
    return true;
}

void FileSendDlg::SendNextChunk()
{
    if (cancelled_)
        return;
    if (!file_ || !currentItem_) {
        ShowNotice(tr("socekt write error."));
        return;
    }
    // With done at 0, a file of 150,000 bytes goes as 65,536, 65,536 and 18,928; the call after
    // the third acknowledgement finds 0 left and sends cmd_file_end. An empty file gets there on
    // its first call, without any data frame.
    const qint64 remaining = currentItem_->size - currentItem_->done;
    if (remaining <= 0) {
        SetItemComplete();
        SendCommand(cmd_file_end);
        return;
    }
    const QByteArray chunk = file_->read(qMin<qint64>(kMaxChunkBytes, remaining));
    if (chunk.isEmpty()) {
        // Shorter than it was at the start, or unreadable.
        ++failedFiles_;
        // The name is read from file_ before OnButtonCancel, which closes and deletes that object.
        ShowNotice(QStringLiteral("%1\n%2").arg(
            tr("You can not read the file you want to transfer. Please check it and try again."),
            file_->fileName()));
        OnButtonCancel();
        return;
    }
    if (!SendCommand(cmd_file_data, chunk)) {
        ShowNotice(tr("socekt write error."));
        return;
    }
    // The item advances when its chunk is sent, the total in doneBytes_ only when the chunk is
    // acknowledged.
    currentItem_->done += chunk.size();
    unacknowledged_ = chunk.size();
}

void FileSendDlg::ChunkAcknowledged()
{
    if (unacknowledged_ <= 0)
        return;
    doneBytes_ += unacknowledged_;
    unacknowledged_ = 0;
    UpdateProgress();
}

void FileSendDlg::OnFileComplete()
{
    // The room hears of it only when everything listed went whole.
    const bool everything = doneBytes_ == fileList_.totalSize && leftOut_.isEmpty() && failedFiles_ == 0;
    if (everything && sessionWidget_) {
        if (P2P_SessionRequest* session = sessionWidget_->FindSession(sessionKey_))
            sessionWidget_->ReportTransfer(1, session->roomId, peerName_, fileList_.ListingText());
    }
    CloseFileObject();
    SetComplete();
    // Comes last, so that its count replaces the progress line in the label.
    ShowLeftOut();
}

void FileSendDlg::ShowLeftOut()
{
    const int notSent = leftOut_.size() + failedFiles_;
    if (notSent == 0)
        return;
    SetPlainLabelText(infoLabel_,
                      tr("%1 of %2 items were not sent.")
                          .arg(QString::number(notSent), QString::number(fileList_.entries.size())));
    SetPlainToolTip(infoLabel_, leftOutNames_.join(QLatin1Char('\n')));
}

void FileSendDlg::ShowStartFailure(const QString& text)
{
    MarkStartFailed(tr("FileSendDlgCaption"), text);
}

void FileSendDlg::OnProtocolError(const QString& why)
{
    WriteTraceLog(1, QStringLiteral("FileSendDlg::OnProtocolError"), "[ERROR] %ls", qUtf16Printable(why));
    if (cancelled_ || completed_)
        return;
    // Set before anything is sent or closed: a second error returns above, and SendNextChunk does
    // nothing from here on.
    cancelled_ = true;
    SendCancel();
    CloseFileObject();
    cancelButton_->setText(tr("Close"));
    SetPlainLabelText(infoLabel_,
                      tr("The transfer stopped: %0 sent what this program cannot read.").arg(peerName_));
}

void FileSendDlg::OnTransferStopped()
{
    CloseFileObject();
}

void FileSendDlg::OnSocketError(QAbstractSocket::SocketError error)
{
    // After completion the peer's closing is the normal end and the title stays. Errors of other
    // kinds are only logged here and leave the file open.
    if (error == QAbstractSocket::RemoteHostClosedError && !completed_) {
        cancelButton_->setText(tr("Close"));
        // The receiver's cancel, or a connection lost on the way.
        SetTitle(tr("FileSendDlgCaption"), PeerStopped() ? tr("%0 canceled the transfer").arg(peerName_)
                                                         : tr("Closed the connection with %0.").arg(peerName_));
        CloseFileObject();
    }
    WriteTraceLog(1, QStringLiteral("FileSendDlg::OnSocketError"),
                  "[ERROR] FileSendDlg OnSocketError [ecode:%d, socket_estring:%ls]", int(error),
                  qUtf16Printable(socket_ ? socket_->errorString() : QString()));
}
