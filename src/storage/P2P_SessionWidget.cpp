#include "storage/P2P_SessionWidget.h"

#include "DeploymentConfig.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "common/DelayedCall.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "storage/P2P_SessionRequest.h"

#include <QFileInfo>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
QPointer<P2P_SessionWidget>& theWidget()
{
    static QPointer<P2P_SessionWidget> widget;
    return widget;
}

QString fn(const char* name)
{
    return QStringLiteral("P2P_SessionWidget::") + QLatin1String(name);
}
} // namespace

P2P_SessionWidget* P2P_SessionWidget::instance()
{
    QPointer<P2P_SessionWidget>& widget = theWidget();
    if (!widget)
        widget = new P2P_SessionWidget;
    return widget;
}

P2P_SessionWidget* P2P_SessionWidget::existingInstance()
{
    return theWidget();
}

void P2P_SessionWidget::DestroyInstance()
{
    QPointer<P2P_SessionWidget>& widget = theWidget();
    if (!widget)
        return;
    P2P_SessionWidget* gone = widget;
    widget = nullptr;
    gone->RemoveAllSessions();
    gone->close();
    delete gone;
}

P2P_SessionWidget::P2P_SessionWidget(QWidget* parent) : QWidget(parent), lock_(QReadWriteLock::NonRecursive)
{
    setObjectName(QStringLiteral("P2P_SessionWidget"));
    resize(464, 292);
    api = new Zentroapi(this);
    ownsApi_ = true;
    // A build for a local service trusts that service's relay authority.
    const QString caFile = QString::fromUtf8(ZENTRO_RELAY_CA_FILE);
    if (!caFile.isEmpty())
        relayCas_ = QSslCertificate::fromPath(caFile, QSsl::Pem);
    // The reaper: one marked session a tick.
    removeTimer_ = new QTimer(this);
    removeTimer_->setInterval(kRemoveTickMs);
    connect(removeTimer_, &QTimer::timeout, this, &P2P_SessionWidget::OnTimerRequestRemove);
    removeTimer_->start();
}

P2P_SessionWidget::~P2P_SessionWidget()
{
    QList<P2P_SessionRequest*> sessions;
    {
        QWriteLocker locker(&lock_);
        sessions.swap(sessions_);
    }
    qDeleteAll(sessions);
    while (!pending_.isEmpty())
        DropPending(0);
}

void P2P_SessionWidget::SetApi(Zentroapi* client)
{
    if (ownsApi_)
        delete api;
    api = client;
    ownsApi_ = false;
}

bool P2P_SessionWidget::SocketListen(int port)
{
    if (!server) {
        server = new QTcpServer(this);
        // Accepted connections are taken one by one, each waiting in pending_.
        server->setMaxPendingConnections(kMaxPendingConnections);
        connect(server, &QTcpServer::newConnection, this, &P2P_SessionWidget::OnNewConnection);
    }
    if (server->listen(listenAddress_, quint16(port)))
        return true;
    WriteTraceLog(1, fn("SocketListen"), "[ERROR] %ls",
                  qUtf16Printable(tr("Unable to listen : %0.").arg(server->errorString())));
    return false;
}

int P2P_SessionWidget::ListenPort() const
{
    return server && server->isListening() ? server->serverPort() : 0;
}

bool P2P_SessionWidget::IsOwnListener(const QTcpSocket* socket) const
{
    if (!socket || !server || !server->isListening() || socket->peerPort() != server->serverPort())
        return false;
    const QHostAddress peer = socket->peerAddress();
    if (peer.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : own) {
        if (a.isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

QString P2P_SessionWidget::OwnAddress() const
{
    return ownAddress_.isEmpty() ? Zentroapi::LocalAddress() : ownAddress_;
}

int P2P_SessionWidget::PeerPort() const
{
    if (peerPort_ >= 0)
        return peerPort_;
    const AppConfig* config = AppConfig::instance();
    return config ? config->p2pPort : 0;
}

QString P2P_SessionWidget::AccessToken() const
{
    if (tokenSource_)
        return tokenSource_();
    return api ? api->CallAccessToken() : Zentroapi::AccessToken();
}

void P2P_SessionWidget::SplitRelayHostPort(const QString& relayHostPort, QString* host, int* port)
{
    const QStringList parts = relayHostPort.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        *host = parts.at(0);
        bool ok = false;
        const int value = parts.at(1).toInt(&ok, 10);
        *port = ok && value > 0 && value <= 65535 ? value : 0;
        return;
    }
    *host = relayHostPort;
    *port = 443;
}

void P2P_SessionWidget::OnEventInfoP2P(const get_events_Ret::Event_Etc* se)
{
    if (!se || se->relaykey.isEmpty()) {
        WriteTraceLog(1, fn("OnEventInfoP2P"), "[ERROR]");
        return;
    }
    get_relay_user_Arg arg;
    arg.relaykey = se->relaykey;
    api->get_relay_user(arg, this, &P2P_SessionWidget::_get_relay_user_finished_callback);
}

void P2P_SessionWidget::_get_relay_user_finished_callback(void* userData, get_relay_user_Ret* record)
{
    auto* self = static_cast<P2P_SessionWidget*>(userData);
    if (record->result != 0) {
        WriteTraceLog(1, fn("_get_relay_user_finished_callback"),
                      "[ERROR] get_relay_user server result. [%d]", int(record->result));
        return;
    }
    TeamPool* pool = TeamPool::instance();
    if (pool->FindUser(quint64(record->team), quint64(record->user), 0)) {
        self->JoinRelayedTransfer(*record);
        return;
    }
    // A peer we have not met yet is fetched, then the transfer is joined.
    const get_relay_user_Ret copy = *record;
    TeamPool::LoadContext context;
    context.receiver = self;
    QPointer<P2P_SessionWidget> guard(self);
    pool->LoadUsers(quint64(record->team), { quint64(record->user) }, context,
                    [guard, copy](TeamPool::LoadContext&) {
                        if (guard)
                            guard->JoinRelayedTransfer(copy);
                    });
}

void P2P_SessionWidget::JoinRelayedTransfer(const get_relay_user_Ret& record)
{
    const user_info* peer = TeamPool::instance()->FindUser(quint64(record.team), quint64(record.user), 0);
    if (!peer) {
        WriteTraceLog(1, fn("JoinRelayedTransfer"), "[ERROR] user info.");
        return;
    }
    WriteTraceLog(2, fn("JoinRelayedTransfer"), "[receiver] [user:%ls, session:%ls, inip:%ls, exip:%ls]",
                  qUtf16Printable(peer->name), qUtf16Printable(P2P_KeyDigest(record.arg.relaykey)),
                  qUtf16Printable(record.clientip), qUtf16Printable(record.remoteip));
    AddSession(0, peer->name, record.arg.relaykey, type_file_receiver, record.clientip, record.remoteip,
               PeerPort(), QStringList(), record.relayhost);
    RequestSession(record.arg.relaykey);
}

int P2P_SessionWidget::indexOf(const QString& key) const
{
    for (int i = 0; i < sessions_.size(); ++i) {
        if (sessions_.at(i)->p2p_sessionString == key)
            return i;
    }
    return -1;
}

P2P_SessionRequest* P2P_SessionWidget::FindSession(const QString& key)
{
    QWriteLocker locker(&lock_);
    const int i = indexOf(key);
    return i < 0 ? nullptr : sessions_.at(i);
}

int P2P_SessionWidget::SessionCount()
{
    QWriteLocker locker(&lock_);
    return sessions_.size();
}

void P2P_SessionWidget::AddSession(qint64 roomId, const QString& peerName, const QString& key, int type,
                                   const QString& inip, const QString& exip, int peerPort,
                                   const QStringList& files, const QString& relayHostPort)
{
    if (key.isEmpty())
        return;
    QString relayHost;
    int relayPort = 0;
    SplitRelayHostPort(relayHostPort, &relayHost, &relayPort);
    P2P_SessionRequest* found = nullptr;
    {
        QWriteLocker locker(&lock_);
        const int i = indexOf(key);
        if (i >= 0)
            found = sessions_.at(i);
    }
    if (found) {
        WriteTraceLog(2, fn("AddSession"), "connected [p2p_sessionString:%ls]",
                      qUtf16Printable(P2P_KeyDigest(key)));
        found->type = type;
        if (roomId != 0)
            found->roomId = roomId;
        found->peerName = peerName;
        found->inip = inip;
        found->exip = exip;
        found->files = files;
        found->relayHost = relayHost;
        found->relayPort = relayPort;
        found->OnAcceptedEstablished(found->acceptedSocket, found->earlyBytes);
        found->earlyBytes.clear();
        return;
    }
    auto* s = new P2P_SessionRequest;
    s->roomId = roomId;
    s->peerName = peerName;
    s->p2p_sessionString = key;
    s->type = type;
    s->inip = inip;
    s->exip = exip;
    s->peerPort = peerPort;
    s->files = files;
    s->owner = this;
    s->relayHost = relayHost;
    s->relayPort = relayPort;
    {
        QWriteLocker locker(&lock_);
        sessions_.append(s);
    }
    WriteTraceLog(2, fn("AddSession"), "added [%ls, %ls]", qUtf16Printable(peerName),
                  qUtf16Printable(P2P_KeyDigest(key)));
}

void P2P_SessionWidget::RequestSession(const QString& key)
{
    P2P_SessionRequest* s = FindSession(key);
    if (!s || s->requested)
        return;
    s->requested = true;
    WriteTraceLog(2, fn("RequestSession"), "[%ls]", qUtf16Printable(P2P_KeyDigest(key)));
    // A peer that already reached us needs no attempts of our own.
    if (!s->established)
        s->StartConnect();
}

void P2P_SessionWidget::SetRequestMustRemove(const QString& key)
{
    QWriteLocker locker(&lock_);
    const int i = indexOf(key);
    if (i < 0)
        return;
    P2P_SessionRequest* s = sessions_.at(i);
    WriteTraceLog(2, fn("SetRequestMustRemove"), "* reserved remove session requset [%ls]",
                  qUtf16Printable(P2P_KeyDigest(key)));
    s->recvDialog = nullptr;
    s->sendDialog = nullptr;
    s->mustRemove = true;
}

void P2P_SessionWidget::ReportTransfer(int result, qint64 room, const QString& peer, const QString& listing)
{
    emit sig_TransferReport(result, room, peer, listing);
}

void P2P_SessionWidget::EndSession(const QString& key, int result)
{
    P2P_SessionRequest* s = nullptr;
    {
        QWriteLocker locker(&lock_);
        const int i = indexOf(key);
        if (i < 0)
            return;
        s = sessions_.takeAt(i);
    }
    const int type = s->type;
    const qint64 room = s->roomId;
    const QString peer = s->peerName;
    const QStringList files = s->files;
    RemoveSession(s);
    if (type != type_file_sender)
        return;
    QStringList names;
    for (const QString& path : files)
        names << QFileInfo(path).fileName();
    ReportTransfer(result, room, peer, names.join(QLatin1Char('\n')));
}

void P2P_SessionWidget::RemoveSession(P2P_SessionRequest* session)
{
    if (!session)
        return;
    if (session->type == type_file_sender && api) {
        delete_relay_Arg arg;
        arg.relaykey = session->p2p_sessionString;
        api->delete_relay(arg, nullptr, [](void*, delete_relay_Ret*) {});
    }
    delete session;
}

void P2P_SessionWidget::RemoveAllSessions()
{
    removeTimer_->stop();
    QList<P2P_SessionRequest*> sessions;
    {
        QWriteLocker locker(&lock_);
        sessions.swap(sessions_);
    }
    for (P2P_SessionRequest* s : qAsConst(sessions))
        RemoveSession(s);
}

void P2P_SessionWidget::OnTimerRequestRemove()
{
    P2P_SessionRequest* gone = nullptr;
    {
        QWriteLocker locker(&lock_);
        for (int i = 0; i < sessions_.size(); ++i) {
            if (sessions_.at(i)->mustRemove) {
                gone = sessions_.takeAt(i);
                break;
            }
        }
    }
    // Deleted outside the lock: a window it aborts may look the key up.
    RemoveSession(gone);
}

int P2P_SessionWidget::pendingIndex(const QTcpSocket* socket) const
{
    for (int i = 0; i < pending_.size(); ++i) {
        if (pending_.at(i)->socket == socket)
            return i;
    }
    return -1;
}

void P2P_SessionWidget::DropPending(int index)
{
    Pending* p = pending_.takeAt(index);
    // Perhaps from inside its own wait: it goes with the event loop.
    if (p->deadline)
        p->deadline->deleteLater();
    if (p->socket) {
        disconnect(p->socket, nullptr, this, nullptr);
        p->socket->abort();
        p->socket->deleteLater();
    }
    delete p;
}

bool P2P_SessionWidget::IsOwnConnection(const QTcpSocket* accepted)
{
    QWriteLocker locker(&lock_);
    for (const P2P_SessionRequest* s : qAsConst(sessions_)) {
        if (s->IsOwnOutgoing(accepted))
            return true;
    }
    return false;
}

void P2P_SessionWidget::OnNewConnection()
{
    while (server && server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        if (!socket)
            return;
        if (IsOwnConnection(socket)) {
            WriteTraceLog(1, fn("OnNewConnection"), "[ERROR] a connection of our own refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (pending_.size() >= kMaxPendingConnections)
            DropPending(0);
        auto* p = new Pending;
        p->socket = socket;
        p->codec.SetMode(P2P_FrameCodec::mode_cipher);
        p->deadline = new QObject(this);
        pending_.append(p);
        connect(socket, &QTcpSocket::readyRead, this, &P2P_SessionWidget::OnConnectedRecv);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            const int i = pendingIndex(socket);
            if (i >= 0)
                DropPending(i);
        });
        QObject* token = p->deadline;
        DelayedCall::Start(kFirstFrameMs, token, [this, token] {
            for (int i = 0; i < pending_.size(); ++i) {
                if (pending_.at(i)->deadline == token) {
                    WriteTraceLog(1, fn("OnNewConnection"), "[ERROR] no first frame in time");
                    DropPending(i);
                    return;
                }
            }
        });
    }
}

void P2P_SessionWidget::OnConnectedRecv()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    const int index = pendingIndex(socket);
    if (index < 0)
        return;
    Pending* p = pending_.at(index);
    QByteArray bytes;
    if (!P2P_ReadSocket(socket, bytes))
        return;
    switch (p->codec.ReadFirstFrame(bytes)) {
    case P2P_FrameCodec::FirstWaiting:
        return;
    case P2P_FrameCodec::FirstRefused:
        WriteTraceLog(1, fn("OnConnectedRecv"), "[ERROR] first frame refused");
        DropPending(index);
        return;
    case P2P_FrameCodec::FirstWhole:
        break;
    }
    QByteArray command;
    QByteArray data;
    const bool parsed = p->codec.ParseFrame(bytes, command, data);
    const QByteArray early = p->codec.Buffered();
    // Each accepted connection gets exactly one first frame read here.
    disconnect(socket, nullptr, this, nullptr);
    p->socket = nullptr;
    DropPending(index);
    if (!parsed || P2P_FrameCodec::CommandNumber(command) != cmd_session_request) {
        WriteTraceLog(1, fn("OnConnectedRecv"), "[ERROR]");
        socket->abort();
        socket->deleteLater();
        return;
    }
    const QString key = QString::fromUtf8(data);
    P2P_SessionRequest* s = FindSession(key);
    if (s && (s->established || (s->type == type_file_receiver && s->connected) || s->acceptedSocket)) {
        // Our own attempt reached the peer, or the key has its connection.
        WriteTraceLog(2, fn("OnConnectedRecv"), "cmd_session_request [session:%ls] already connected",
                      qUtf16Printable(P2P_KeyDigest(key)));
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (s && s->type != type_unknown) {
        WriteTraceLog(2, fn("OnConnectedRecv"), "cmd_session_request [session:%ls] exist session",
                      qUtf16Printable(P2P_KeyDigest(key)));
        s->OnAcceptedEstablished(socket, early);
        return;
    }
    WriteTraceLog(2, fn("OnConnectedRecv"), "cmd_session_request [session:%ls] no session",
                  qUtf16Printable(P2P_KeyDigest(key)));
    if (!s) {
        DropOldestUnknown();
        AddSession(0, QString(), key, type_unknown, QString(), QString(), PeerPort(), QStringList(),
                   QString());
        s = FindSession(key);
    }
    if (!s) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setParent(s);
    s->acceptedSocket = socket;
    s->earlyBytes = early;
    s->connected = true;
    // A key nobody registers is a stranger's: it goes after a while.
    QPointer<P2P_SessionRequest> guard(s);
    DelayedCall::Start(kUnknownKeyMs, s, [this, guard] {
        if (guard && guard->type == type_unknown)
            ExpireUnknown(guard->p2p_sessionString);
    });
}

void P2P_SessionWidget::DropOldestUnknown()
{
    P2P_SessionRequest* gone = nullptr;
    {
        QWriteLocker locker(&lock_);
        int count = 0;
        int oldest = -1;
        for (int i = 0; i < sessions_.size(); ++i) {
            if (sessions_.at(i)->type != type_unknown)
                continue;
            if (oldest < 0)
                oldest = i;
            ++count;
        }
        if (count < kMaxPendingConnections)
            return;
        gone = sessions_.takeAt(oldest);
    }
    delete gone;
}

void P2P_SessionWidget::ExpireUnknown(const QString& key)
{
    P2P_SessionRequest* gone = nullptr;
    {
        QWriteLocker locker(&lock_);
        const int i = indexOf(key);
        if (i < 0 || sessions_.at(i)->type != type_unknown)
            return;
        gone = sessions_.takeAt(i);
    }
    WriteTraceLog(1, fn("ExpireUnknown"), "[ERROR] no session came for [%ls]",
                  qUtf16Printable(P2P_KeyDigest(key)));
    delete gone;
}
