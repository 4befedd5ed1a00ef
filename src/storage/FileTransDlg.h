#pragma once

#include "storage/FileTreeList.h"
#include "storage/P2P_FrameCodec.h"

#include <QAbstractSocket>
#include <QDialog>
#include <QPointer>

#include <functional>

class DialogPositioner;
class FileTreeThread;
class FileTreeWidget;
class FileTreeWidgetItem;
class P2P_SessionWidget;
class QElapsedTimer;
class QFile;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSkinButton;
class QSkinCheckButton;
class QTcpSocket;
class QVBoxLayout;

// The window of one side of a peer-to-peer transfer: the file tree, an
// information line, the progress bar and the buttons; the connection's
// codec and the file in transfer; the counters with the speed and the time
// left; the cancel command and the one-second close. The send and receive
// windows add their side's commands. Before completion or a cancel it
// refuses to close. Messages are boxes that do not block: nothing of the
// frame handling waits in a nested event loop.
class FileTransDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FileTransDlg(QWidget* parent = nullptr);
    ~FileTransDlg() override;

    // The session's registry and key; the window stops using the registry
    // once it is destroyed.
    void SetSessionWidget(P2P_SessionWidget* sessionWidget, const QString& sessionKey);
    // The session itself goes: the peer is told (unless complete), the
    // window closes without releasing the session.
    void Abort();
    // Bytes of the transfer that came with the connection's handshake, read
    // before this window had the socket: handled as the socket's first.
    void TakeEarlyBytes(const QByteArray& bytes);

    bool Completed() const { return completed_; }
    bool Cancelled() const { return cancelled_; }
    QString PeerName() const { return peerName_; }
    const FileTreeList& FileList() const { return fileList_; }
    qint64 DoneBytes() const { return doneBytes_; }
    int PayloadMode() const { return codec_.Mode(); }
    FileTreeWidget* Tree() const { return fileTreeWidget_; }
    QLabel* InfoLabel() const { return infoLabel_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QSkinButton* AcceptButton() const { return acceptButton_; }
    QSkinButton* OpenButton() const { return openButton_; }
    QSkinCheckButton* AutoAcceptCheck() const { return autoAcceptCheck_; }

    // "%0 hours %1 minutes %2 seconds", "%0 minutes %1 seconds" or "%0 seconds".
    static QString RemainTimeText(qint64 seconds);
    // The session could not connect to the peer: the window says so in its
    // information line and can only be closed.
    virtual void ShowStartFailure(const QString& text) = 0;
    bool StartFailed() const { return startFailed_; }
    bool PeerStopped() const { return peerStopped_; }
    // The milliseconds the speed and the time left are reckoned on; tests
    // run them on a clock of their own (empty: the steady clock).
    static void SetClockForTest(const std::function<qint64()>& now);

public slots:
    void OnButtonCancel();
    void OnSocketDisconnected();
    void OnTimerClose();
    void OnDestroyedSessionWidget(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    // The title "caption (Connected to peer.)" with the side's texts.
    void SetTitle(const QString& caption, const QString& state);
    // The payload mode (plain inside the relay's TLS, else the cipher) and
    // the socket; the side connects its own slots.
    void AttachSocket(QTcpSocket* socket, bool relay);
    // One command with its data, written and flushed; false when the frame
    // could not be made or the socket took nothing.
    bool SendCommand(int command, const QByteArray& data = QByteArray());
    void SendCancel();
    // Every whole frame of what the socket has, each to HandleFrame until it
    // answers false; a stream that cannot be read goes to OnProtocolError.
    void ReadFrames(const QByteArray& early = QByteArray());
    virtual bool HandleFrame(int command, const QByteArray& data) = 0;
    virtual void OnProtocolError(const QString& why) = 0;
    // This side stopped the transfer before its end (cancel, close, abort).
    virtual void OnTransferStopped() { }

    // The title "caption (Could not connect to peer.)", the text in the
    // information line, nothing to do but close.
    void MarkStartFailed(const QString& caption, const QString& text);
    void CloseDialogTimer(const QString& caller);
    void CloseFileObject();
    void UpdateProgress();
    void UpdateTransferInfo(qint64 done, qint64 total);
    void SetItemComplete();
    void SetComplete();
    // The received file (file_, the temporary one) takes the item's final
    // name in the target folder, made unique with "(n)" and never replacing
    // anything that stands there; file_ is closed either way.
    bool RenameReceivedFile(const QString& finalPath);
    // The peer stopped the transfer: this window says so in its information
    // line and comes to the front, where the user looks for the answer; its
    // button then only closes it.
    void ShowPeerStopped(const QString& text);
    // An information box titled with the application's name, shown as plain
    // text without blocking; after runs once it is closed (while the window
    // lives).
    void ShowNotice(const QString& text, const std::function<void()>& after = {});
    void StopTreeThread();
    // The transfer's time starts: on the sending side at the first file
    // asked for, on the receiving side at the acceptance, so that both reckon
    // their speed over the same span.
    void StartClock();
    void ReleaseSession();

    FileTreeWidget* fileTreeWidget_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QSkinCheckButton* autoAcceptCheck_ = nullptr;
    QSkinButton* acceptButton_ = nullptr;
    QSkinButton* openButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;

    QPointer<QTcpSocket> socket_; // the session's: not owned
    QString sessionKey_;
    QPointer<P2P_SessionWidget> sessionWidget_;
    const QObject* sessionObject_ = nullptr;
    FileTreeList fileList_;
    bool completed_ = false;
    bool cancelled_ = false;
    QString peerName_;
    QFile* file_ = nullptr; // the file in transfer, owned
    FileTreeWidgetItem* currentItem_ = nullptr; // the tree's
    qint64 doneBytes_ = 0;
    QElapsedTimer* clock_ = nullptr;
    bool clockStarted_ = false;
    qint64 startTime_ = 0;
    P2P_FrameCodec codec_;
    QString targetFolder_;
    FileTreeThread* treeThread_ = nullptr;
    bool closeTimerStarted_ = false;
    bool firstShow_ = true;
    bool aborted_ = false;
    bool startFailed_ = false;
    bool peerStopped_ = false;
    // The last speed (KB/s) and time left shown; the time stays when the
    // speed reads 0.
    qint64 speed_ = 0;
    qint64 remainSeconds_ = 0;
    // When the information line was last shown (the clock's reading), and
    // the whole transfer's percentage then.
    qint64 infoShownAt_ = -1;
    int infoShownPercent_ = -1;
    static constexpr qint64 kInfoRefreshMs = 250;

private:
    void BuildForm();
    bool CloseAllowed(const char* caller);
    qint64 NowMs() const;

    // Several transfers may be open at once: each new window cascades from
    // the last one shown or moved.
    static QRect& SharedRect();
    DialogPositioner* positioner_ = nullptr;
};
