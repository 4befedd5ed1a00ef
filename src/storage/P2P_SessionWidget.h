#pragma once

#include "api/records/event_records.h"
#include "storage/P2P_FrameCodec.h"

#include <QHostAddress>
#include <QList>
#include <QReadWriteLock>
#include <QSslCertificate>
#include <QStringList>
#include <QWidget>

#include <functional>

class P2P_SessionRequest;
class QTcpServer;
class QTcpSocket;
class QTimer;
class Zentroapi;
class get_relay_user_Ret;

// The peer-to-peer transfer sessions, a process-wide singleton created on
// first use and never shown; the event channel tells it of relayed
// transfers, the chat windows register the transfers they offer, the
// transfer windows find and release their session. It listens for peers
// that reach this client directly and matches each one's first frame to a
// session. Its QObject signal destroyed tells the windows that it went.
class P2P_SessionWidget : public QWidget
{
    Q_OBJECT
public:
    enum SessionType { type_unknown = 0, type_file_sender = 1, type_file_receiver = 2 };

    // An accepted connection must send its first frame within this time.
    static constexpr int kFirstFrameMs = 10000;
    // A connection naming a key this side does not know yet waits this long
    // for the key to be registered.
    static constexpr int kUnknownKeyMs = 30000;
    // At most this many accepted connections wait for their first frame,
    // and as many for their key; the oldest one goes for a new one.
    static constexpr int kMaxPendingConnections = 16;
    static constexpr int kRemoveTickMs = 10000;

    static P2P_SessionWidget* instance();
    // The singleton when it was made, else null; creates nothing.
    static P2P_SessionWidget* existingInstance();
    // Logout: every session goes (senders' relays deleted at the service),
    // then the listener and the singleton.
    static void DestroyInstance();
    // A registry of its own beside the singleton: tests run two clients in
    // one process.
    explicit P2P_SessionWidget(QWidget* parent = nullptr);
    ~P2P_SessionWidget() override;

    // Listens at the listen address (any by default) on port; false, logged
    // only, when that fails.
    bool SocketListen(int port);
    void SetListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    // The port listened on; 0 when not listening.
    int ListenPort() const;
    // Whether an outgoing socket reached this registry's own listener.
    bool IsOwnListener(const QTcpSocket* socket) const;
    // The local address of the connection to the service: a peer address
    // equal to it would only reach ourselves.
    QString OwnAddress() const;
    void SetOwnAddress(const QString& address) { ownAddress_ = address; }
    // The port assumed for peers reached directly (the built-in P2P port
    // unless set).
    int PeerPort() const;
    void SetPeerPort(int port) { peerPort_ = port; }
    // The access token the relay's hello line carries (that of the
    // registry's service client unless set).
    QString AccessToken() const;
    void SetAccessTokenSource(const std::function<QString()>& source) { tokenSource_ = source; }
    // Authorities trusted for the relay beside the system's.
    QList<QSslCertificate> RelayCaCertificates() const { return relayCas_; }
    void SetRelayCaCertificates(const QList<QSslCertificate>& cas) { relayCas_ = cas; }
    // The service client for the relay calls (the registry's own unless set).
    void SetApi(Zentroapi* api);

    // Registers the session of the key, or refreshes it (the peer port and a
    // room id of 0 leave the earlier values) and completes a connection that
    // the peer opened first. relayHostPort is "host:port" (443 without a
    // port).
    void AddSession(qint64 roomId, const QString& peerName, const QString& key, int type, const QString& inip,
                    const QString& exip, int peerPort, const QStringList& files,
                    const QString& relayHostPort = QString());
    // Starts the registered session; an unknown key does nothing.
    void RequestSession(const QString& key);
    // The end of a session: a sending session reports its result (1 done)
    // for its room, then the session is forgotten.
    void EndSession(const QString& key, int result);
    // The first session registered under the key, or null. It stays found
    // after SetRequestMustRemove until it is deleted.
    P2P_SessionRequest* FindSession(const QString& key);
    // Releases the key's session: its windows are forgotten and it is marked
    // for removal. An unknown key does nothing.
    void SetRequestMustRemove(const QString& key);
    // A send's end for the room list: result 1 complete, the room, the
    // peer's name and the listing of what went.
    void ReportTransfer(int result, qint64 room, const QString& peer, const QString& listing);
    int SessionCount();
    // Accepted connections still waiting for their first frame.
    int PendingCount() const { return pending_.size(); }
    void RemoveSession(P2P_SessionRequest* session);
    void RemoveAllSessions();
    static void SplitRelayHostPort(const QString& relayHostPort, QString* host, int* port);

signals:
    // A sending transfer ended: result, room, peer name, the files' names.
    void sig_TransferReport(int result, qint64 room, QString peer, QString files);

public slots:
    void OnNewConnection();
    void OnConnectedRecv();
    void OnEventInfoP2P(const get_events_Ret::Event_Etc* se);
    void OnTimerRequestRemove();

private:
    // An accepted connection until its first frame is read.
    struct Pending
    {
        QTcpSocket* socket = nullptr;
        P2P_FrameCodec codec;
        QObject* deadline = nullptr; // deleting it cancels the wait
    };

    static void _get_relay_user_finished_callback(void* userData, get_relay_user_Ret* record);
    void JoinRelayedTransfer(const get_relay_user_Ret& record);
    // Under the lock.
    int indexOf(const QString& key) const;
    int pendingIndex(const QTcpSocket* socket) const;
    void DropPending(int index);
    // The outgoing sockets of our own sessions reaching our own listener.
    bool IsOwnConnection(const QTcpSocket* accepted);
    void ExpireUnknown(const QString& key);
    // Keeps the sessions of keys nobody registered under the limit.
    void DropOldestUnknown();

    // Guards sessions_; taken for writing around every scan and change, and
    // never held while anything calls back into the registry.
    QReadWriteLock lock_;
    QTcpServer* server = nullptr;
    QList<Pending*> pending_;
    QList<P2P_SessionRequest*> sessions_;
    QTimer* removeTimer_ = nullptr; // repeating, kRemoveTickMs
    Zentroapi* api = nullptr;
    bool ownsApi_ = false;
    QHostAddress listenAddress_ = QHostAddress::Any;
    QString ownAddress_;
    int peerPort_ = -1;
    std::function<QString()> tokenSource_;
    QList<QSslCertificate> relayCas_;
};
