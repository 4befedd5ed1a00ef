/*
 * Holds what the sending and receiving windows share: the form, the framed connection, the open
 * file, the progress figures and the way a window ends. Bytes from the socket pass through
 * ReadFrames, which hands each whole frame to the subclass's HandleFrame; answers leave through
 * SendCommand. The subclass advances doneBytes_ and calls UpdateProgress. Closing a running
 * transfer takes two steps: the first attempt sends a cancel, lets the subclass tidy up in
 * OnTransferStopped and starts a timer, and the timer's close then goes through. The flags
 * completed_, cancelled_, aborted_, startFailed_ and peerStopped_ decide which of these steps are
 * taken.
 */
#include "storage/FileTransDlg.h"

#include "app/AppConfig.h"
#include "common/DelayedCall.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "storage/FileTreeThread.h"
#include "storage/FileTreeWidget.h"
#include "storage/FileTreeWidgetItem.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/DialogPositioner.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTcpSocket>
#include <QVBoxLayout>

namespace {

// The time between sending our cancel and closing the window.
constexpr int kCloseDelayMs = 1000;
// A rename looks this far for a free "(n)".
// An elapsed time of 0 ms reads as this.
constexpr qint64 kMinElapsedMs = 10;
const QColor kBarBackground(242, 242, 242);

QString applicationName()
{
    // Without a configuration object the name set on the Qt application is used.
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

void styleButton(QSkinButton* button, const QColor& text, bool bold, const QString& skin)
{
    button->SetFontPointSize(11);
    button->SetFontBold(bold);
    button->textColor = text;
    button->hoverTextColor = text;
    button->sliceWidths[0] = 20;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 20;
    button->SetSkinPixmap(ResourcePixmap(skin), false);
}

QSkinButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QSkinButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(120, 40);
    button->setAutoDefault(false);
    return button;
}

std::function<qint64()>& testClock()
{
    // Empty unless SetClockForTest fills it. Being static, it holds for all transfer windows of
    // the process at once.
    static std::function<qint64()> now;
    return now;
}

int percentOf(qint64 part, qint64 whole)
{
    // Nothing to move is all of it.
    if (whole <= 0)
        return 100;
    // Worked in doubles, so large sizes cannot overflow when multiplied by 100. The result is cut,
    // not rounded: 999 of 1000 bytes reads 99. A part beyond the whole is held at 100.
    return int(qBound(0.0, double(part) / double(whole) * 100.0, 100.0));
}

} // namespace

FileTransDlg::FileTransDlg(QWidget* parent) : QDialog(parent), clock_(new QElapsedTimer)
{
    // Must come first: the connection, the event filter and the scaling below all need the widgets
    // it makes.
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint)
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(cancelButton_, &QPushButton::clicked, this, &FileTransDlg::OnButtonCancel);
    // The bar is painted in eventFilter, not by its style.
    progressBar_->installEventFilter(this);
    // BuildForm uses unscaled sizes; they are scaled here in one pass, so a widget added to the
    // form later than this would keep its raw size.
    ScaleWidgetTreeForDpi(this);
    resize(DpiScaled(568), DpiScaled(377));
    positioner_ = new DialogPositioner(this, &SharedRect());
}

QRect& FileTransDlg::SharedRect()
{
    // One rectangle for both kinds of transfer window, since it belongs to the base class. The
    // positioner of each window works on it.
    static QRect rect;
    return rect;
}

void FileTransDlg::SetClockForTest(const std::function<qint64()>& now)
{
    testClock() = now;
}

qint64 FileTransDlg::NowMs() const
{
    if (testClock())
        return testClock()();
    // Until StartClock has run the timer is not valid, and the time reads 0.
    return clock_->isValid() ? clock_->elapsed() : 0;
}

FileTransDlg::~FileTransDlg()
{
    // The worker has to end before the members go, because it may have been given a pointer to
    // fileList_. Both calls do nothing if the window was already closed properly.
    StopTreeThread();
    CloseFileObject();
    delete clock_;
}

void FileTransDlg::BuildForm()
{
    setObjectName(QStringLiteral("FileTransDlg"));
    setMinimumSize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 20);
    fileTreeWidget_ = new FileTreeWidget(this);
    fileTreeWidget_->setObjectName(QStringLiteral("fileTreeWidget_"));
    layout->addWidget(fileTreeWidget_, 1);
    infoLabel_ = new QLabel(this);
    infoLabel_->setObjectName(QStringLiteral("infoLabel_"));
    infoLabel_->setFixedHeight(15);
    infoLabel_->setAlignment(Qt::AlignCenter);
    // The label shows names and texts that come from the peer; as plain text, any markup in them
    // is displayed and not interpreted.
    infoLabel_->setTextFormat(Qt::PlainText);
    layout->addWidget(infoLabel_);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar_"));
    progressBar_->setMinimumHeight(20);
    // The range matches percentOf, whose result is set as the value directly.
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    layout->addWidget(progressBar_);
    layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    auto* row = new QHBoxLayout(buttonWidget_);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    autoAcceptCheck_ = new QSkinCheckButton(tr("Auto Accept"), buttonWidget_);
    autoAcceptCheck_->setObjectName(QStringLiteral("autoAcceptCheck_"));
    autoAcceptCheck_->setMinimumSize(90, 40);
    autoAcceptCheck_->setMaximumSize(200, 40);
    autoAcceptCheck_->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(autoAcceptCheck_);
    acceptButton_ = makeButton(buttonWidget_, "acceptButton_", tr("Accept"));
    row->addWidget(acceptButton_);
    openButton_ = makeButton(buttonWidget_, "openButton_", tr("Open"));
    row->addWidget(openButton_);
    cancelButton_ = makeButton(buttonWidget_, "cancelButton_", tr("Cancel"));
    styleButton(cancelButton_, Qt::black, false, QStringLiteral("btn_round_white.png"));
    row->addWidget(cancelButton_);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(buttonWidget_);
    // The receiving side styles its two blue buttons; the sending side hides them.
    styleButton(acceptButton_, Qt::white, true, QStringLiteral("btn_round_blue.png"));
    styleButton(openButton_, Qt::white, true, QStringLiteral("btn_round_blue.png"));
}

void FileTransDlg::SetTitle(const QString& caption, const QString& state)
{
    // Each language brackets the state its own way: "发送文件（已连接到 Mina Park）".
    setWindowTitle(tr("%1 (%2)").arg(caption, state));
}

void FileTransDlg::AttachSocket(QTcpSocket* socket, bool relay)
{
    // Set even when the socket is null, and before a subclass connects readyRead, so the first
    // frame is read in the right mode.
    codec_.SetMode(relay ? P2P_FrameCodec::mode_relay : P2P_FrameCodec::mode_cipher);
    socket_ = socket;
    if (!socket)
        return;
    // One chunk waits for the small acknowledgement of the one before: held
    // back to be joined with more (Nagle's rule, meeting the peer's delayed
    // acknowledgement), each would cost tens of milliseconds.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QAbstractSocket::disconnected, this, &FileTransDlg::OnSocketDisconnected);
}

void FileTransDlg::SetSessionWidget(P2P_SessionWidget* sessionWidget, const QString& sessionKey)
{
    sessionWidget_ = sessionWidget;
    // The same object kept as a plain QObject pointer, for the comparison in
    // OnDestroyedSessionWidget.
    sessionObject_ = sessionWidget;
    sessionKey_ = sessionKey;
    if (sessionWidget)
        connect(sessionWidget, &QObject::destroyed, this, &FileTransDlg::OnDestroyedSessionWidget);
}

void FileTransDlg::Abort()
{
    // Makes CloseAllowed agree at once, so the close() below needs no timer. On this path
    // ReleaseSession is not called; the peer still gets a cancel unless the transfer was complete.
    aborted_ = true;
    cancelled_ = true;
    if (!completed_)
        SendCancel();
    OnTransferStopped();
    close();
}

bool FileTransDlg::SendCommand(int command, const QByteArray& data)
{
    QByteArray frame;
    // False stands for three cases alike: no socket, data the codec will not frame, and, below, a
    // write that took no bytes.
    if (!socket_ || !codec_.MakeFrame(P2P_CommandBytes(command), data, frame))
        return false;
    return P2P_WriteFrame(socket_, frame) > 0;
}

void FileTransDlg::SendCancel()
{
    SendCommand(cmd_file_request_cancel);
}

void FileTransDlg::TakeEarlyBytes(const QByteArray& bytes)
{
    // For bytes that were already taken from the socket before this window listened to it; the
    // socket will not signal them again.
    if (!bytes.isEmpty())
        ReadFrames(bytes);
}

void FileTransDlg::ReadFrames(const QByteArray& early)
{
    QByteArray bytes;
    if (!P2P_ReadSocket(socket_, bytes) && early.isEmpty())
        return;
    // Early bytes were received first, so they go in front of what the socket still holds; the
    // other order would break the framing.
    bytes.prepend(early);
    // A read may hold several frames, the last one perhaps cut: each whole
    // one is handled, the rest waits for the next read.
    QPointer<FileTransDlg> guard(this);
    // The guard is tested before every use of a member, because handling a frame can end in the
    // window being deleted.
    while (guard && codec_.ReadFrame(bytes, false)) {
        QByteArray command;
        QByteArray data;
        if (!codec_.ParseFrame(bytes, command, data)) {
            codec_.Clear();
            OnProtocolError(QStringLiteral("a frame that does not decode"));
            return;
        }
        // Emptied so that the next ReadFrame gets no input twice and goes on with what the codec
        // still holds.
        bytes.clear();
        if (!HandleFrame(P2P_FrameCodec::CommandNumber(command), data))
            return;
    }
    // The loop also ends when ReadFrame finds no whole frame. Malformed tells a length that can
    // never be read from a frame that is merely incomplete, which is left for the next read.
    if (guard && codec_.Malformed()) {
        codec_.Clear();
        OnProtocolError(QStringLiteral("a length that is not a number"));
    }
}

void FileTransDlg::CloseDialogTimer(const QString& caller)
{
    WriteTraceLog(2, QStringLiteral("FileTransDlg::CloseDialogTimer"), "- %ls -> CloseDialogTimer",
                  qUtf16Printable(caller));
    // Cancel button and close event can both come here; only the first starts a timer.
    if (closeTimerStarted_)
        return;
    closeTimerStarted_ = true;
    DelayedCall::Start(kCloseDelayMs, this, [this] { OnTimerClose(); });
}

void FileTransDlg::OnTimerClose()
{
    close();
}

void FileTransDlg::CloseFileObject()
{
    // Cancelling, closing and the destructor each call this in turn. The pointer is nulled below,
    // so the later calls end here.
    if (!file_) {
        WriteTraceLog(3, QStringLiteral("FileTransDlg::CloseFileObject"), "CloseFileObject 0 return");
        return;
    }
    WriteTraceLog(2, QStringLiteral("FileTransDlg::CloseFileObject"), "CloseFileObject [%ls]",
                  qUtf16Printable(QFileInfo(file_->fileName()).fileName()));
    file_->close();
    delete file_;
    file_ = nullptr;
}

void FileTransDlg::StartClock()
{
    // The timer must run before NowMs is asked. With a test clock the start may be any number,
    // which is why times are taken as differences from startTime_.
    clock_->start();
    clockStarted_ = true;
    startTime_ = NowMs();
}

void FileTransDlg::UpdateProgress()
{
    progressBar_->setValue(percentOf(doneBytes_, fileList_.totalSize));
    if (currentItem_)
        currentItem_->setText(FileTreeWidget::ProgressColumn,
                              QStringLiteral("%1 %").arg(percentOf(currentItem_->done, currentItem_->size)));
    UpdateTransferInfo(doneBytes_, fileList_.totalSize);
}

void FileTransDlg::UpdateTransferInfo(qint64 done, qint64 total)
{
    // Worked example: 5,000,000 of 20,000,000 bytes after 2000 ms give a speed_ of 2500 bytes per
    // millisecond, and the 15,000,000 left, divided by 2500 * 1000, give 6 seconds.
    qint64 elapsed = clockStarted_ ? NowMs() - startTime_ : 0;
    if (elapsed <= 0)
        elapsed = kMinElapsedMs;
    // Bytes per millisecond: kilobytes per second.
    speed_ = done / elapsed;
    // Below one byte per millisecond the whole-number speed is 0. Dividing by it is avoided, and
    // the last estimate of the remaining time stays.
    if (speed_ != 0)
        remainSeconds_ = qMax<qint64>(0, total - done) / (speed_ * 1000);
    // The line changes with every chunk; laid out and painted that often it
    // would cost more than the transfer itself. It shows a few times a
    // second, at each step of the progress bar, and always at the end.
    const qint64 now = clockStarted_ ? NowMs() : -1;
    const int percent = percentOf(done, total);
    // The line is skipped only if all of this holds: the transfer is unfinished, the clock runs, a
    // line was shown before, time has not gone backwards, the interval is not over and the
    // percentage is the same. A change from 41 to 42 percent therefore shows at once.
    if (done < total && now >= 0 && infoShownAt_ >= 0 && now >= infoShownAt_
        && now - infoShownAt_ < kInfoRefreshMs && percent == infoShownPercent_)
        return;
    infoShownAt_ = now;
    infoShownPercent_ = percent;
    // The rate is worked out anew and not taken from speed_, which has lost its fraction: 500
    // bytes in 1000 ms make speed_ 0, but 500 bytes per second here.
    const QString text = tr("user : %0, size : %1 / %2, speed : %3, remain time : %4")
                             .arg(peerName_, FileSizeText(quint64(qMax<qint64>(0, done))),
                                  FileSizeText(quint64(qMax<qint64>(0, total))),
                                  FileRateText(quint64(qMax<qint64>(0, done) * 1000 / elapsed)),
                                  RemainTimeText(remainSeconds_));
    SetPlainLabelText(infoLabel_, text);
}

QString FileTransDlg::RemainTimeText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    // For 3725 seconds: 62 minutes, 1 hour, 62 - 60 = 2 minutes and 3725 % 60 = 5, so "1 hours 2
    // minutes 5 seconds".
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    if (hours >= 1)
        return tr("%0 hours %1 minutes %2 seconds")
            .arg(QString::number(hours), QString::number(minutes - hours * 60),
                 QString::number(seconds % 60));
    if (minutes < 1)
        return tr("%0 seconds").arg(seconds % 60);
    return tr("%0 minutes %1 seconds").arg(QString::number(minutes), QString::number(seconds % 60));
}

void FileTransDlg::MarkStartFailed(const QString& caption, const QString& text)
{
    // With startFailed_ the button closes directly, and with cancelled_ CloseAllowed lets the
    // window go without sending a cancel.
    startFailed_ = true;
    cancelled_ = true;
    SetTitle(caption, tr("Could not connect to %0.").arg(peerName_));
    // The reason may take more than the one line of a running transfer.
    infoLabel_->setWordWrap(true);
    // Both limits are lifted because BuildForm fixed the height at 15, which would cut off a
    // wrapped text.
    infoLabel_->setMinimumHeight(0);
    infoLabel_->setMaximumHeight(QWIDGETSIZE_MAX);
    SetPlainLabelText(infoLabel_, text);
    fileTreeWidget_->SetupColumns();
    progressBar_->hide();
    acceptButton_->hide();
    openButton_->hide();
    autoAcceptCheck_->hide();
    cancelButton_->setText(tr("Close"));
}

void FileTransDlg::SetItemComplete()
{
    if (currentItem_)
        currentItem_->setText(FileTreeWidget::ProgressColumn, QStringLiteral("100 %"));
}

void FileTransDlg::SetComplete()
{
    // From here on closing needs no cancel and no delay.
    completed_ = true;
    cancelButton_->setText(tr("Complete"));
    // With nothing to transfer no chunk ever moves the bar, so it is filled here. Otherwise it
    // stays where doneBytes_ brought it, and a transfer that lacks files does not show 100.
    if (fileList_.totalSize == 0)
        progressBar_->setValue(100);
    QApplication::alert(this, 0);
}

bool FileTransDlg::RenameReceivedFile(const QString& finalPath)
{
    if (!file_)
        return false;
    // The temporary file takes the first free name of the place; a file that
    // stands there, or appears meanwhile, is kept as it is.
    const QFileInfo place(finalPath);
    QString why;
    // An empty result means that no name was taken, and why then holds the reason. The name
    // actually used may differ from the one asked for.
    if (!PublishNewFile(*file_, place.path(), place.fileName(), &why).isEmpty())
        return true;
    WriteTraceLog(1, QStringLiteral("FileTransDlg::RenameReceivedFile"), "[ERROR] rename [%ls]",
                  qUtf16Printable(why));
    ShowNotice(tr("file rename error."));
    return false;
}

void FileTransDlg::ShowPeerStopped(const QString& text)
{
    // Tells OnButtonCancel that the peer already knows, so the window closes without a cancel or a
    // wait.
    peerStopped_ = true;
    cancelButton_->setText(tr("Close"));
    SetPlainLabelText(infoLabel_, text);
    // A box of its own would open wherever the desktop puts it, often behind
    // this window, which would still show what it waited for.
    BringWindowToFront(this, true);
}

void FileTransDlg::ShowNotice(const QString& text, const std::function<void()>& after)
{
    // The box has no parent and deletes itself when closed. The connection has this window as its
    // context, so after is not called once the window is gone.
    auto* box = new MsgBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (after)
        connect(box, &QDialog::finished, this, [after] { after(); });
    // Returns at once: the caller goes on while the box is still open, and anything that must wait
    // for the answer belongs in after.
    box->ShowModeless(applicationName(), text);
}

void FileTransDlg::StopTreeThread()
{
    if (!treeThread_)
        return;
    if (treeThread_->isRunning()) {
        // A QThread must not be deleted while it runs, so the worker is asked to stop and then
        // awaited. This blocks the calling thread until the worker reacts.
        treeThread_->RequestStop();
        treeThread_->wait();
    }
    delete treeThread_;
    treeThread_ = nullptr;
}

void FileTransDlg::ReleaseSession()
{
    // The pointer is null once the session widget has been destroyed; there is then nothing left
    // to mark.
    if (sessionWidget_)
        sessionWidget_->SetRequestMustRemove(sessionKey_);
}

void FileTransDlg::OnButtonCancel()
{
    cancelled_ = true;
    hide();
    // The peer that stopped needs no cancel of ours.
    if (completed_ || startFailed_ || peerStopped_) {
        close();
        return;
    }
    // The window is already hidden but stays alive for the delay. When the timer calls close(),
    // CloseAllowed finds cancelled_ set and does the final release.
    SendCancel();
    OnTransferStopped();
    CloseDialogTimer(QStringLiteral("FileTransDlg::OnButtonCancel"));
}

void FileTransDlg::OnSocketDisconnected()
{
    // The key is a credential: the peer names the session.
    WriteTraceLog(2, QStringLiteral("FileTransDlg::OnSocketDisconnected"),
                  "FileTransDlg SocketDisconnected [%ls]", qUtf16Printable(peerName_));
}

void FileTransDlg::OnDestroyedSessionWidget(QObject* object)
{
    // Compared as objects: while it goes, the registry is no longer one.
    if (object == sessionObject_) {
        // ReleaseSession and the report of a finished transfer both test this pointer and do
        // nothing from now on.
        sessionWidget_ = nullptr;
        sessionObject_ = nullptr;
    }
}

bool FileTransDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != progressBar_ || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    QPainter painter(progressBar_);
    const QRect area = progressBar_->rect();
    painter.fillRect(area, kBarBackground);
    const int maximum = qMax(1, progressBar_->maximum());
    // At value 50 of 100 in an area 300 pixels wide, 150 are filled. The maximum is taken as at
    // least 1 to keep the division defined.
    const int filled = int(progressBar_->value() * (float(area.width()) / float(maximum)));
    if (filled > 0)
        painter.fillRect(QRect(area.left(), area.top(), filled, area.height()), AccentColor);
    DrawTextInRect(&painter, area, Qt::AlignCenter, QStringLiteral("%1%").arg(progressBar_->value()), 9,
                   false, Qt::black, false, false);
    // Returning true keeps the progress bar from painting itself over this.
    return true;
}

void FileTransDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QDialog::paintEvent(event);
}

void FileTransDlg::showEvent(QShowEvent* event)
{
    // Placed before the dialog's own centring, which would otherwise stand
    // as the last window's place.
    const bool first = firstShow_;
    firstShow_ = false;
    // Only the first showing places the window; one that is hidden and shown again stays where the
    // user left it.
    if (first)
        positioner_->Position(QByteArray());
    QDialog::showEvent(event);
    if (first)
        BringWindowToFront(this, true);
}

bool FileTransDlg::CloseAllowed(const char* caller)
{
    // Tested first, because Abort also sets cancelled_ and would otherwise fall through to the
    // end, where the session is released.
    if (aborted_) {
        StopTreeThread();
        CloseFileObject();
        return true;
    }
    if (!completed_ && !cancelled_) {
        // A running transfer refuses its first close. Setting the flag makes the second one, from
        // the timer, pass this block, so the cancel is sent once and the window cannot be held
        // open for good.
        cancelled_ = true;
        SendCancel();
        OnTransferStopped();
        CloseDialogTimer(QLatin1String(caller));
        return false;
    }
    // The worker is stopped before the rest is released, since it may still be filling the list
    // when a window closes early.
    StopTreeThread();
    CloseFileObject();
    ReleaseSession();
    return true;
}

void FileTransDlg::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler is not called: it would go through reject(), which here calls close()
    // again.
    if (CloseAllowed("FileTransDlg::closeEvent"))
        event->accept();
    else
        event->ignore();
}

void FileTransDlg::reject()
{
    // Escape asks as the close button does.
    close();
}
