/*
 * Brings two peers together for one file transfer and hands the resulting socket to a send or
 * receive window. StartConnect tries an internal and an external address side by side; each path
 * sends the session key and waits for it to be echoed. When both paths have failed, TryRelay goes
 * through a TLS relay, while a connection the peer opened to us enters at OnAcceptedEstablished.
 * The routes share the flags connected, established, relayMode and mustRemove, and they meet in
 * CreateTransDialog, where dialogCreated_ keeps the session to one window.
 */
#include "storage/P2P_SessionRequest.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/DelayedCall.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Falls back to Qt's application name while there is no configuration.
QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

QString fn(const char* name)
{
    return QStringLiteral("P2P_SessionRequest::") + QLatin1String(name);
}

// Ends a socket the session held: what was written still goes out, then the
// object goes with the event loop.
void dropSocket(QTcpSocket*& socket, QObject* receiver)
{
    if (!socket)
        return;
    // Cut first, so that closing the socket does not call back into the session through its
    // signals.
    QObject::disconnect(socket, nullptr, receiver, nullptr);
    // Not with its parent: what it still has to write goes out first.
    socket->setParent(nullptr);
    socket->disconnectFromHost();
    socket->deleteLater();
    // The caller's own pointer is cleared through the reference, so dropping it again does
    // nothing.
    socket = nullptr;
}

// Shown, brought to the front and activated; while the program is locked,
// once the lock ends.
void showWindow(FileTransDlg* dialog)
{
    // The dialog may be closed and deleted before the lock ends, so the stored call must not rely
    // on the bare pointer.
    QPointer<FileTransDlg> guard(dialog);
    const auto show = [guard] {
        if (guard)
            BringWindowToFront(guard, true);
    };
    if (SessionState::AppLocked())
        Header()->OnAppUnLock(dialog, show);
    else
        show();
}

} // namespace

// The first eight hex digits of the key's SHA-256. Log lines of one session can be matched by it
// without writing the key itself.
QString P2P_KeyDigest(const QString& key)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

P2P_SessionRequest::P2P_SessionRequest(QObject* parent) : QObject(parent)
{
    // The names appear in trace lines; the code tells the paths apart by address.
    internal_.name = "internal";
    external_.name = "external";
}

P2P_SessionRequest::~P2P_SessionRequest()
{
    // The windows close without calling back: the registry is deleting us.
    if (recvDialog)
        recvDialog->Abort();
    if (sendDialog)
        sendDialog->Abort();
    recvDialog = nullptr;
    sendDialog = nullptr;
    if (acceptedSocket)
        WriteTraceLog(2, fn("~P2P_SessionRequest"), "~ listen accepted socket close");
    dropSocket(acceptedSocket, this);
    if (internal_.socket)
        WriteTraceLog(2, fn("~P2P_SessionRequest"), "~ internal socket close");
    dropSocket(internal_.socket, this);
    if (external_.socket)
        WriteTraceLog(2, fn("~P2P_SessionRequest"), "~ external socket close");
    dropSocket(external_.socket, this);
    if (relaySocket) {
        WriteTraceLog(2, fn("~P2P_SessionRequest"), "~ ssl socket close");
        // dropSocket takes a reference to a QTcpSocket pointer, which a QSslSocket pointer cannot
        // bind to, hence the copy.
        QTcpSocket* relay = relaySocket;
        relaySocket = nullptr;
        dropSocket(relay, this);
    }
}

// Starts both direct paths at once. A path that makes no sense is marked done up front, so the
// other one's failure alone is enough to move on to the relay.
void P2P_SessionRequest::StartConnect()
{
    const QString own = owner ? owner->OwnAddress() : Zentroapi::LocalAddress();
    // An address we would only reach ourselves at, or none at all, is no
    // path; nor is any address without a port to reach it at.
    const bool noPort = peerPort <= 0 || peerPort > 65535;
    if (noPort || inip.isEmpty() || inip == own)
        internal_.checkDone = true;
    else
        ConnectInternal(inip, peerPort);
    // An external address equal to the internal one would only repeat the same attempt.
    if (noPort || exip.isEmpty() || exip == inip || exip == own)
        external_.checkDone = true;
    else
        ConnectExternal(exip, peerPort);
    // No direct path to wait for: the relay at once rather than never.
    if (internal_.checkDone && external_.checkDone)
        TryRelay();
}

void P2P_SessionRequest::ConnectInternal(const QString& address, int port)
{
    ConnectPath(internal_, address, port);
}

void P2P_SessionRequest::ConnectExternal(const QString& address, int port)
{
    ConnectPath(external_, address, port);
}

// Creates the socket at the first attempt, wires it to the slots of its path and starts
// connecting. The call does not wait: the outcome arrives through those slots, or the path's check
// ends the attempt.
void P2P_SessionRequest::ConnectPath(Path& path, const QString& address, int port)
{
    const bool isInternal = &path == &internal_;
    if (!path.socket) {
        path.socket = new QTcpSocket;
        if (isInternal) {
            connect(path.socket, &QTcpSocket::connected, this, &P2P_SessionRequest::OnInternalConnected);
            connect(path.socket, &QTcpSocket::readyRead, this, &P2P_SessionRequest::OnInternalRecv);
            connect(path.socket, &QTcpSocket::errorOccurred, this, &P2P_SessionRequest::OnInternalError);
        } else {
            connect(path.socket, &QTcpSocket::connected, this, &P2P_SessionRequest::OnExternalConnected);
            connect(path.socket, &QTcpSocket::readyRead, this, &P2P_SessionRequest::OnExternalRecv);
            connect(path.socket, &QTcpSocket::errorOccurred, this, &P2P_SessionRequest::OnExternalError);
        }
    }
    // Set before connecting, as PathConnected frames the request with this codec. It is the mode
    // OnAcceptedEstablished answers in.
    path.codec.SetMode(P2P_FrameCodec::mode_cipher);
    path.socket->connectToHost(address, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    WriteTraceLog(2, fn(isInternal ? "ConnectInternal" : "ConnectExternal"), "[%ls:%d]",
                  qUtf16Printable(address), port);
    StartPathCheck(path);
}

// Gives the path kPathCheckMs from now. A wait already running is replaced, which is how
// PathConnected grants the handshake its own full time.
void P2P_SessionRequest::StartPathCheck(Path& path)
{
    StopPathCheck(path);
    // The delayed call is tied to this object, and deleting the object is how StopPathCheck calls
    // it off.
    path.checkTimer = new QObject(this);
    const bool isInternal = &path == &internal_;
    DelayedCall::Start(kPathCheckMs, path.checkTimer, [this, isInternal] {
        if (isInternal)
            OnTimerInternalCheck();
        else
            OnTimerExternalCheck();
    });
}

void P2P_SessionRequest::StopPathCheck(Path& path)
{
    // Deleting null is allowed, so this may be called with no check running.
    delete path.checkTimer;
    path.checkTimer = nullptr;
}

// Ends the path's socket and forgets its partial frame. It does not touch checkDone or the timer;
// callers handle those themselves.
void P2P_SessionRequest::ClosePath(Path& path)
{
    // connected is shared by all routes. If this path had raised it and no session came of it, it
    // falls back to whether an accepted socket is held. In relay mode the relay socket's state
    // decides instead.
    if (path.opened && !established && !relayMode)
        connected = acceptedSocket != nullptr;
    path.opened = false;
    path.codec.Clear();
    dropSocket(path.socket, this);
}

void P2P_SessionRequest::OnInternalConnected()
{
    PathConnected(internal_);
}

void P2P_SessionRequest::OnExternalConnected()
{
    PathConnected(external_);
}

void P2P_SessionRequest::PathConnected(Path& path)
{
    // The first path to connect goes on, the later one is dropped. Marking the loser done matters:
    // if the winner's handshake then fails, PathCheck finds the other path finished and turns to
    // the relay.
    if (connected || established) {
        // Another path or the listener won: this one is not needed.
        StopPathCheck(path);
        ClosePath(path);
        path.checkDone = true;
        return;
    }
    if (owner && owner->IsOwnListener(path.socket)) {
        // Both sides on one machine name the same address: this is our own
        // listener, never the peer.
        WriteTraceLog(1, fn("PathConnected"), "[ERROR] [%ls] own listener [%s]",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), path.name);
        // Counts as a failed path at once, without waiting for the timer.
        PathCheck(path);
        return;
    }
    // Remembers that this path raised connected, so that ClosePath knows when to take it back.
    path.opened = true;
    connected = true;
    WriteTraceLog(2, fn("PathConnected"), "send cmd_session_request [%ls]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
    QByteArray frame;
    path.codec.MakeFrame(P2P_CommandBytes(cmd_session_request), p2p_sessionString.toUtf8(), frame);
    P2P_WriteFrame(path.socket, frame);
    // The handshake gets its own wait: a peer that takes the connection but
    // never answers must not hold the session.
    StartPathCheck(path);
}

void P2P_SessionRequest::OnInternalRecv()
{
    PathRecv(internal_);
}

void P2P_SessionRequest::OnExternalRecv()
{
    PathRecv(external_);
}

// Reads the peer's answer to our request. Only a cmd_session_establish that echoes our key makes
// the session; a malformed stream, another command or another key sends the path to PathCheck as
// failed.
void P2P_SessionRequest::PathRecv(Path& path)
{
    QByteArray bytes;
    if (!P2P_ReadSocket(path.socket, bytes))
        return;
    // A frame not yet whole stays in the codec, and the next readyRead continues it.
    if (!path.codec.ReadFrame(bytes, false)) {
        if (path.codec.Malformed()) {
            WriteTraceLog(1, fn("PathRecv"), "[ERROR] malformed [%s]", path.name);
            PathCheck(path);
        }
        return;
    }
    QByteArray command;
    QByteArray data;
    // ReadFrame has replaced the bytes read with the frame's encoded payload.
    const bool parsed = path.codec.ParseFrame(bytes, command, data);
    // Whatever followed the answer is the transfer's.
    const QByteArray early = path.codec.Buffered();
    // Must come after Buffered(), or the transfer's first bytes would be lost.
    path.codec.Clear();
    QTcpSocket* socket = path.socket;
    // From here the socket belongs to the transfer or is given up. In both cases its later signals
    // must not reach this handler again.
    disconnect(socket, nullptr, this, nullptr);
    if (!parsed || P2P_FrameCodec::CommandNumber(command) != cmd_session_establish) {
        WriteTraceLog(1, fn("PathRecv"), "[ERROR] [recvBuffer size:%d] [%s]", int(bytes.size()), path.name);
        PathCheck(path);
        return;
    }
    if (established) {
        WriteTraceLog(1, fn("PathRecv"), "[ERROR] [%ls] <- arleady established",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
        // Another route was quicker, so this path is closed without touching the running session.
        StopPathCheck(path);
        ClosePath(path);
        path.checkDone = true;
        return;
    }
    // The answer names the session it accepted: any other key is not our peer.
    if (QString::fromUtf8(data) != p2p_sessionString) {
        WriteTraceLog(1, fn("PathRecv"), "[ERROR] echoed key differs [%s]", path.name);
        PathCheck(path);
        return;
    }
    StopPathCheck(path);
    // Set before the other path is closed: ClosePath leaves connected alone once the session is
    // established.
    established = true;
    connected = true;
    path.checkDone = true;
    WriteTraceLog(2, fn("PathRecv"), "cmd_session_establish [%ls]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
    // The other path is not needed any more.
    Path& rest = other(path);
    StopPathCheck(rest);
    ClosePath(rest);
    rest.checkDone = true;
    CreateTransDialog(peerName, owner, p2p_sessionString, socket, early);
}

void P2P_SessionRequest::OnInternalError(QAbstractSocket::SocketError)
{
    PathError(internal_);
}

void P2P_SessionRequest::OnExternalError(QAbstractSocket::SocketError)
{
    PathError(external_);
}

void P2P_SessionRequest::PathError(Path& path)
{
    WriteTraceLog(1, fn("PathError"), "[ERROR] [%ls] <- %ls",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)),
                  qUtf16Printable(path.socket ? path.socket->errorString() : QString()));
    // Nothing more: the path's check decides. A peer that refused our
    // request may still reach us through its own connection meanwhile.
}

void P2P_SessionRequest::OnTimerInternalCheck()
{
    PathCheck(internal_);
}

void P2P_SessionRequest::OnTimerExternalCheck()
{
    PathCheck(external_);
}

// Decides a path that timed out or failed early. checkDone lets it act once per path, so a late
// timer or a second error changes nothing.
void P2P_SessionRequest::PathCheck(Path& path)
{
    StopPathCheck(path);
    if (path.checkDone)
        return;
    path.checkDone = true;
    // A session already runs, so there is nothing left to fall back from.
    if (connected && established)
        return;
    WriteTraceLog(2, fn("PathCheck"), "[session:%ls, connected:%d, established:%d]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), int(connected), int(established));
    ClosePath(path);
    // The path that finishes last starts the relay. If the internal one fails while the external
    // one still waits, nothing happens yet; the external one's own check then gets here with both
    // done.
    if (other(path).checkDone)
        TryRelay();
}

// The last route. It is taken once, and not when a session exists or has been given up.
void P2P_SessionRequest::TryRelay()
{
    if (relayMode || established || mustRemove)
        return;
    if (!QSslSocket::supportsSsl()) {
        ShowInformation(tr("This system does not support SSL."));
        return;
    }
    // Closed before relayMode is set, so ClosePath can still take back a connected flag raised by
    // a direct path.
    ClosePath(internal_);
    ClosePath(external_);
    WriteTraceLog(2, fn("TryRelay"), "try relay [%ls:%d]", qUtf16Printable(relayHost), relayPort);
    relayMode = true;
    ssl_secureConnect();
}

// Takes over a connection the peer opened to us, once its request has been matched to this
// session. Here we are the answering side: the key is echoed and the window opens without waiting
// for a further reply. Bytes that came behind the request are passed on as early.
void P2P_SessionRequest::OnAcceptedEstablished(QTcpSocket* socket, const QByteArray& early)
{
    if (!socket || !socket->isValid()) {
        WriteTraceLog(1, fn("OnAcceptedEstablished"), "[ERROR] [session:%ls, socket valid:%d]",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), int(socket && socket->isValid()));
        return;
    }
    // Checked before anything is changed, so a repeated connection does not disturb the socket in
    // use.
    if (dialogCreated_) {
        WriteTraceLog(1, fn("OnAcceptedEstablished"), "[ERROR] [session:%ls] already has its window",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
        return;
    }
    WriteTraceLog(2, fn("OnAcceptedEstablished"), "connected -> send cmd_session_establish [%ls]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
    // A socket held from before is replaced; when the same one is passed again it must not be
    // dropped.
    if (acceptedSocket != socket) {
        dropSocket(acceptedSocket, this);
        acceptedSocket = socket;
    }
    socket->setParent(this);
    // Both flags go up before the paths are closed, otherwise ClosePath would work out connected
    // anew.
    connected = true;
    established = true;
    // Our own attempts are not needed any more.
    StopPathCheck(internal_);
    StopPathCheck(external_);
    ClosePath(internal_);
    ClosePath(external_);
    internal_.checkDone = true;
    external_.checkDone = true;
    QByteArray frame;
    // A fresh codec starts in mode_cipher, the mode in which the direct paths read this answer.
    P2P_FrameCodec codec;
    codec.MakeFrame(P2P_CommandBytes(cmd_session_establish), p2p_sessionString.toUtf8(), frame);
    // Written before the window gets the socket, so the answer goes ahead of any transfer data.
    P2P_WriteFrame(socket, frame);
    CreateTransDialog(peerName, owner, p2p_sessionString, socket, early);
}

// Tells whether an accepted connection is the far end of one of our own attempts. The two ends see
// the ports crosswise: an attempt from port 50000 to port 6000 is accepted with peer port 50000
// and local port 6000. The accepted socket must not be null.
bool P2P_SessionRequest::IsOwnOutgoing(const QTcpSocket* accepted) const
{
    for (const QTcpSocket* s : { internal_.socket, external_.socket }) {
        if (s && s->localPort() == accepted->peerPort() && s->peerPort() == accepted->localPort())
            return true;
    }
    return false;
}

// The common end of all routes: builds the window for our role, gives it the socket and shows it.
// The steps depend on their order, since the window needs its peer, socket and session before it
// is shown, and the early bytes come last.
void P2P_SessionRequest::CreateTransDialog(const QString& name, P2P_SessionWidget* registry,
                                           const QString& sessionKey, QTcpSocket* socket,
                                           const QByteArray& early)
{
    if (!socket) {
        ShowInformation(QStringLiteral("CreateTransDialog socket 0"));
        return;
    }
    if (dialogCreated_) {
        WriteTraceLog(1, fn("CreateTransDialog"), "[ERROR] second window refused [%ls]",
                      qUtf16Printable(P2P_KeyDigest(sessionKey)));
        return;
    }
    FileTransDlg* dialog = nullptr;
    if (type == P2P_SessionWidget::type_file_receiver) {
        WriteTraceLog(2, fn("CreateTransDialog"), "type_file_receiver [%ls]",
                      qUtf16Printable(P2P_KeyDigest(sessionKey)));
        auto* recv = new FileRecvDlg;
        recv->SetPeerName(name);
        // relayMode tells the window whether its socket runs through the relay or straight to the
        // peer.
        recv->SetSocket(socket, relayMode);
        recv->SetSessionWidget(registry, sessionKey);
        recvDialog = recv;
        dialog = recv;
    } else if (type == P2P_SessionWidget::type_file_sender) {
        WriteTraceLog(2, fn("CreateTransDialog"), "type_file_sender [%ls]",
                      qUtf16Printable(P2P_KeyDigest(sessionKey)));
        auto* send = new FileSendDlg;
        send->SetPeerName(name);
        send->SetSocket(socket, relayMode);
        send->SetSessionWidget(registry, sessionKey);
        sendDialog = send;
        dialog = send;
    } else {
        // Any other type gets no window, and dialogCreated_ stays false.
        return;
    }
    // Raised before the window is shown, so a call arriving meanwhile is refused.
    dialogCreated_ = true;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The window deletes itself on closing, which may happen as early as during showWindow. Each
    // later use asks the guard first.
    QPointer<FileTransDlg> guard(dialog);
    showWindow(dialog);
    if (sendDialog && guard)
        sendDialog->ThreadTreeConstruct(files);
    // These bytes were read off the socket before the window had it, and no readyRead will
    // announce them again. The window must be given them explicitly.
    if (guard)
        dialog->TakeEarlyBytes(early);
}

// Opens the TLS connection to the relay and starts the wait for the pairing. The steps that follow
// run from signals: encrypted sends the hello line, and readyRead takes the answer.
void P2P_SessionRequest::ssl_secureConnect()
{
    WriteTraceLog(2, fn("ssl_secureConnect"), "@ ssl_secureConnect  [session:%ls]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
    if (!relaySocket) {
        relaySocket = new QSslSocket(this);
        QSslConfiguration config = relaySocket->sslConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (owner && !owner->RelayCaCertificates().isEmpty()) {
            // The relay's certificates are added to the ones already configured and do not replace
            // them.
            QList<QSslCertificate> cas = config.caCertificates();
            cas += owner->RelayCaCertificates();
            config.setCaCertificates(cas);
        }
        relaySocket->setSslConfiguration(config);
        connect(relaySocket, &QSslSocket::stateChanged, this, &P2P_SessionRequest::ssl_socketStateChanged);
        connect(relaySocket, &QSslSocket::encrypted, this, &P2P_SessionRequest::ssl_socketEncrypted);
        connect(relaySocket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                &P2P_SessionRequest::ssl_sslErrors);
        connect(relaySocket, &QSslSocket::readyRead, this, &P2P_SessionRequest::ssl_socketReadyRead);
    }
    relaySocket->connectToHostEncrypted(relayHost, quint16(relayPort), QIODevice::ReadWrite,
                                        QAbstractSocket::AnyIPProtocol);
    ssl_updateEnabledState(QStringLiteral("ssl_secureConnect"));
    // One timer covers the whole relay attempt, from connecting and the TLS handshake to the
    // pairing.
    delete relayCheckTimer;
    relayCheckTimer = new QObject(this);
    DelayedCall::Start(kRelayCheckMs, relayCheckTimer, [this] { OnTimerSSLCheck(); });
}

void P2P_SessionRequest::ssl_sslErrors(const QList<QSslError>& errors)
{
    for (const QSslError& e : errors)
        WriteTraceLog(1, fn("ssl_sslErrors"), "[ERROR] ssl_sslErrors [ecode:%d, estring:%ls]", int(e.error()),
                      qUtf16Printable(e.errorString()));
    // Has to precede the abort, after which relaySocket may be null and the chain out of reach.
    ssl_displayCertificateInfo();
    // Never ignored: the socket refuses the connection. No other path is
    // left, so the session ends now and both sides hear why.
    if (relaySocket)
        relaySocket->abort();
    // The abort can run ssl_socketStateChanged at once, but that does not set mustRemove. This
    // test therefore stops a second report for a session already ended.
    if (mustRemove || established)
        return;
    mustRemove = true;
    // The wait is called off, as the failure is reported here.
    delete relayCheckTimer;
    relayCheckTimer = nullptr;
    ShowStartFailure(tr("The relay server's certificate could not be verified."));
}

// Writes each certificate of the relay's chain to the trace, subject beside issuer. It decides
// nothing.
void P2P_SessionRequest::ssl_displayCertificateInfo()
{
    WriteTraceLog(2, fn("ssl_displayCertificateInfo"), "@ ssl_displayCertificateInfo");
    if (!relaySocket)
        return;
    const QList<QSslCertificate> chain = relaySocket->peerCertificateChain();
    for (int i = 0; i < chain.size(); ++i) {
        const QSslCertificate& c = chain.at(i);
        WriteTraceLog(2, fn("ssl_displayCertificateInfo"), "* Certificate %d", i);
        for (const auto& info : { QSslCertificate::Organization, QSslCertificate::OrganizationalUnitName,
                                  QSslCertificate::CountryName, QSslCertificate::LocalityName,
                                  QSslCertificate::StateOrProvinceName, QSslCertificate::CommonName }) {
            WriteTraceLog(2, fn("ssl_displayCertificateInfo"), "%ls / %ls",
                          qUtf16Printable(c.subjectInfo(info).join(QLatin1Char(' '))),
                          qUtf16Printable(c.issuerInfo(info).join(QLatin1Char(' '))));
        }
    }
}

// Follows the relay socket and lets go of it when the connection ends. The session itself is not
// ended here; that is left to the relay timer.
void P2P_SessionRequest::ssl_socketStateChanged(QAbstractSocket::SocketState state)
{
    WriteTraceLog(2, fn("ssl_socketStateChanged"), "@ ssl_socketStateChanged [state:%d]", int(state));
    ssl_updateEnabledState(QStringLiteral("ssl_socketStateChanged"));
    if (state == QAbstractSocket::UnconnectedState && relaySocket) {
        // We are inside one of the socket's own signals, so it is cut off now and deleted later
        // from the event loop.
        disconnect(relaySocket, nullptr, this, nullptr);
        relaySocket->deleteLater();
        relaySocket = nullptr;
    }
}

// In relay mode connected means that the socket is up. It says nothing about the TLS handshake or
// the pairing, which established stands for.
void P2P_SessionRequest::ssl_updateEnabledState(const QString& caller)
{
    connected = relaySocket && relaySocket->state() == QAbstractSocket::ConnectedState;
    if (connected)
        WriteTraceLog(2, fn("ssl_updateEnabledState"), "@ %ls -> ssl_updateEnabledState Connected!!!",
                      qUtf16Printable(caller));
}

// The hello goes out from here, and not on connecting, so that the key and the access token travel
// encrypted.
void P2P_SessionRequest::ssl_socketEncrypted()
{
    if (!relaySocket) {
        WriteTraceLog(1, fn("ssl_socketEncrypted"),
                      "[ERROR] ssl_socketEncrypted -> might have disconnected already  [session:%ls]",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
        return;
    }
    const QSslCipher cipher = relaySocket->sessionCipher();
    WriteTraceLog(2, fn("ssl_socketEncrypted"), "@ ssl_socketEncrypted [cipher:%ls, %ls (%d/%d)]",
                  qUtf16Printable(cipher.authenticationMethod()), qUtf16Printable(cipher.name()),
                  cipher.usedBits(), cipher.supportedBits());
    const QString token = owner ? owner->AccessToken() : Zentroapi::AccessToken();
    // Both values go into one arg() call, which fills the places in a single pass. A percent sign
    // inside the key is therefore not taken for a place. The line sent is key, slash, token and CR
    // LF.
    ssl_sendData(QStringLiteral("%0/%1").arg(p2p_sessionString, token));
}

void P2P_SessionRequest::ssl_sendData(const QString& text)
{
    if (!relaySocket)
        return;
    const qint64 written = relaySocket->write(text.toUtf8() + "\r\n");
    relaySocket->flush();
    // The line holds the key and the access token: neither is logged.
    WriteTraceLog(2, fn("ssl_sendData"), "@ ssl_sendData [data:%ls, written:%lld, error:%ls]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), written,
                  qUtf16Printable(relaySocket->errorString()));
}

// Feeds whatever has arrived to the answer parser, which may need several reads for one short
// line.
void P2P_SessionRequest::ssl_socketReadyRead()
{
    WriteTraceLog(2, fn("ssl_socketReadyRead"), "@ ssl_socketReadyRead");
    if (!relaySocket)
        return;
    switch (relayAnswer_.Feed(relaySocket->readAll())) {
    case P2P_RelayAnswer::Waiting:
        return;
    case P2P_RelayAnswer::Refused:
        // The session is marked as finished, and the relay timer returns early when it finds the
        // mark.
        mustRemove = true;
        return;
    case P2P_RelayAnswer::Bad:
        WriteTraceLog(1, fn("ssl_socketReadyRead"), "[ERROR] not a relay answer [session:%ls]",
                      qUtf16Printable(P2P_KeyDigest(p2p_sessionString)));
        // The abort takes connected down, so the relay timer later ends the session and tells a
        // sender.
        relaySocket->abort();
        return;
    case P2P_RelayAnswer::Paired:
        break;
    }
    QSslSocket* socket = relaySocket;
    // The socket goes to the window. Without this cut its next bytes would be read here, and its
    // closing would delete it under the window.
    disconnect(socket, nullptr, this, nullptr);
    established = true;
    WriteTraceLog(2, fn("ssl_socketReadyRead"), "ssl establised [session:%ls, recv:%c]",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), relayAnswer_.Side());
    // The peer may have started sending right behind the answer, so the rest of that read goes
    // along.
    CreateTransDialog(peerName, owner, p2p_sessionString, socket, relayAnswer_.TakeRest());
}

// Ends a relay attempt that has not paired in time. connected alone is not enough here: a relay
// that took the connection but has found no peer counts as failed too.
void P2P_SessionRequest::OnTimerSSLCheck()
{
    delete relayCheckTimer;
    relayCheckTimer = nullptr;
    if (mustRemove || (connected && established))
        return;
    // Set before the abort, whose signals run back into the session.
    mustRemove = true;
    if (relaySocket)
        relaySocket->abort();
    // The receiving side gets no window for a pairing that timed out.
    if (type == P2P_SessionWidget::type_file_sender)
        ShowStartFailure(tr("relay server pairing error."));
}

void P2P_SessionRequest::ShowInformation(const QString& text)
{
    // Never a nested loop here: this runs inside socket and timer handlers.
    auto* box = new MsgBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->ShowModeless(applicationName(), text);
}

// Opens a window of our role that shows why nothing started. It shares dialogCreated_ with
// CreateTransDialog, so a session shows either its transfer or its failure, and a connection
// accepted afterwards is turned away.
void P2P_SessionRequest::ShowStartFailure(const QString& why)
{
    if (dialogCreated_)
        return;
    FileTransDlg* dialog = nullptr;
    QString whose;
    if (type == P2P_SessionWidget::type_file_receiver) {
        auto* recv = new FileRecvDlg;
        recv->SetPeerName(peerName);
        dialog = recv;
        whose = tr("The transfer from %0 did not start.").arg(peerName);
    } else if (type == P2P_SessionWidget::type_file_sender) {
        auto* send = new FileSendDlg;
        send->SetPeerName(peerName);
        dialog = send;
        whose = tr("The transfer to %0 did not start.").arg(peerName);
    } else {
        return;
    }
    WriteTraceLog(1, fn("ShowStartFailure"), "[ERROR] [%ls] %ls",
                  qUtf16Printable(P2P_KeyDigest(p2p_sessionString)), qUtf16Printable(why));
    // Not the session's window: it stays for the user to read after the
    // session is gone, and holds nothing of it.
    dialogCreated_ = true;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text is set before the window is shown, or before it is queued while the program is
    // locked.
    dialog->ShowStartFailure(whose + QLatin1Char('\n') + why);
    showWindow(dialog);
}
