#pragma once

#include "storage/P2P_FrameCodec.h"
#include "storage/P2P_RelayAnswer.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QStringList>

class FileRecvDlg;
class FileSendDlg;
class P2P_SessionWidget;
class QSslSocket;
class QTcpSocket;

// The key of a session as the trace log shows it: a short digest, since the
// key itself opens the transfer at the relay.
QString P2P_KeyDigest(const QString& key);

// One peer-to-peer transfer between this user and a peer, known by its
// session key (the relay key the service handed out for it; exact,
// case-sensitive text). The registry owns it. It tries the peer's internal
// and external addresses at once, answers a peer that reached this side
// first, meets the peer at the relay over TLS when no direct path works,
// and opens the send or receive window on the connection that won.
class P2P_SessionRequest : public QObject
{
    Q_OBJECT
public:
    explicit P2P_SessionRequest(QObject* parent = nullptr);
    ~P2P_SessionRequest() override;

    // A direct path's wait: for its connection and then for the handshake.
    static constexpr int kPathCheckMs = 5000;
    static constexpr int kRelayCheckMs = 15000;

    int type = 0; // P2P_SessionWidget::SessionType
    qint64 roomId = 0; // the room the completion notice goes to; 0 unknown
    QString peerName;
    QString p2p_sessionString; // the session key: a credential, never logged
    QString inip;
    QString exip;
    int peerPort = 0;
    QStringList files; // the local paths to send
    P2P_SessionWidget* owner = nullptr;
    QString relayHost;
    int relayPort = 0;
    bool mustRemove = false; // the registry deletes it later; never cleared
    bool connected = false;
    bool established = false;
    bool relayMode = false; // the transfer frames then go plain inside TLS
    FileRecvDlg* recvDialog = nullptr; // not owned; cleared on release
    FileSendDlg* sendDialog = nullptr;
    QTcpSocket* acceptedSocket = nullptr; // owned once the session holds it
    // What an accepted peer sent after its request, kept until the key is
    // registered.
    QByteArray earlyBytes;
    // The connection was asked for (RequestSession).
    bool requested = false;

    void StartConnect();
    void ConnectInternal(const QString& address, int port);
    void ConnectExternal(const QString& address, int port);
    // Answers the peer on a connection the listener accepted and opens the
    // window on it; early holds what the peer sent after its request.
    void OnAcceptedEstablished(QTcpSocket* socket, const QByteArray& early = QByteArray());
    void CreateTransDialog(const QString& peerName, P2P_SessionWidget* registry, const QString& sessionKey,
                           QTcpSocket* socket, const QByteArray& early = QByteArray());
    // Whether socket, accepted by a listener of this process, is the far
    // end of one of this session's own outgoing connections.
    bool IsOwnOutgoing(const QTcpSocket* accepted) const;
    // A window was made for this session (there is never a second).
    bool DialogCreated() const { return dialogCreated_; }
    QSslSocket* RelaySocket() const { return relaySocket; }
    bool InternalCheckDone() const { return internal_.checkDone; }
    bool ExternalCheckDone() const { return external_.checkDone; }

public slots:
    void OnInternalConnected();
    void OnInternalRecv();
    void OnInternalError(QAbstractSocket::SocketError error);
    void OnExternalConnected();
    void OnExternalRecv();
    void OnExternalError(QAbstractSocket::SocketError error);
    void OnTimerInternalCheck();
    void OnTimerExternalCheck();
    void OnTimerSSLCheck();
    void ssl_socketStateChanged(QAbstractSocket::SocketState state);
    void ssl_socketEncrypted();
    void ssl_socketReadyRead();
    void ssl_sslErrors(const QList<QSslError>& errors);

private:
    struct Path
    {
        const char* name = "";
        QTcpSocket* socket = nullptr; // no parent; owned
        bool checkDone = false;
        // The check's pending wait: deleting it cancels the wait.
        QObject* checkTimer = nullptr;
        // The socket opened (and sent the request).
        bool opened = false;
        // Each path has its own reassembly: two sockets never share a buffer.
        P2P_FrameCodec codec;
    };

    void ConnectPath(Path& path, const QString& address, int port);
    void PathConnected(Path& path);
    void PathRecv(Path& path);
    void PathError(Path& path);
    // The path's wait ran out (or it failed before): unless the session is
    // established, the path is dropped; the second path to end opens the
    // relay.
    void PathCheck(Path& path);
    void StartPathCheck(Path& path);
    void StopPathCheck(Path& path);
    void ClosePath(Path& path);
    Path& other(Path& path) { return &path == &internal_ ? external_ : internal_; }
    void TryRelay();
    void ssl_secureConnect();
    void ssl_sendData(const QString& text);
    void ssl_updateEnabledState(const QString& caller);
    void ssl_displayCertificateInfo();
    void ShowInformation(const QString& text);
    // The session ends before a connection: its own window (of its side,
    // placed like every transfer window) names the peer and says why.
    void ShowStartFailure(const QString& why);

    Path internal_;
    Path external_;
    QObject* relayCheckTimer = nullptr;
    QSslSocket* relaySocket = nullptr; // child
    P2P_RelayAnswer relayAnswer_;
    bool dialogCreated_ = false;
};
