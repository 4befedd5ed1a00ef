/*
 * Pairs TLS sockets by the key in their first line and copies bytes between the two. A socket
 * starts in readHello(), which gathers its line in lines_ and then refuses it, parks it in
 * waiting_ or enters the pair both ways in peers_. From then on its incoming bytes go to pipe(). A
 * disconnection ends in dropped(), which clears the socket's entries and closes its peer.
 */
#include "TestRelay.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace {
QByteArray readCert(const QString& name)
{
    QFile file(QStringLiteral(":/zentro-testservice/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
constexpr int kMaxHelloBytes = 4096;
} // namespace

TestRelay::TestRelay(QObject* parent) : QTcpServer(parent) { }

TestRelay::~TestRelay()
{
    close();
    for (const QPointer<QSslSocket>& s : qAsConst(sockets_)) {
        // Entries are not taken out of sockets_ when a socket goes; the QPointer of a deleted one
        // reads as null. Disconnecting first keeps dropped() from running during the deletion.
        if (s) {
            s->disconnect(this);
            delete s.data();
        }
    }
}

bool TestRelay::start(bool trusted)
{
    trusted_ = trusted;
    // Port 0 lets the system choose a free one, which hostPort() reads back.
    return listen(QHostAddress::LocalHost, 0);
}

QString TestRelay::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

int TestRelay::openCount() const
{
    int open = 0;
    for (const QPointer<QSslSocket>& s : sockets_) {
        if (s && s->state() != QAbstractSocket::UnconnectedState)
            ++open;
    }
    return open;
}

void TestRelay::incomingConnection(qintptr handle)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    const QString name = trusted_ ? QStringLiteral("server") : QStringLiteral("untrusted");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readCert(name + ".pem"), QSsl::Pem));
    tls.setPrivateKey(QSslKey(readCert(name + ".key"), QSsl::Ec, QSsl::Pem));
    // The relay is the server side: clients show no certificate (they prove
    // themselves by their token in the hello line); they verify the relay's.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(tls);
    sockets_.append(socket);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] {
        if (peers_.contains(socket))
            pipe(socket);
        else
            readHello(socket);
    });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] { dropped(socket); });
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->startServerEncryption();
}

void TestRelay::readHello(QSslSocket* socket)
{
    // The entry collects a hello that arrives in several reads. dropped() removes it, so line must
    // not be used once the socket is aborted.
    QByteArray& line = lines_[socket];
    line.append(socket->readAll());
    const int end = line.indexOf("\r\n");
    if (end < 0) {
        if (line.size() > kMaxHelloBytes)
            socket->abort();
        return;
    }
    const QString hello = QString::fromUtf8(line.left(end));
    line.clear();
    // The first slash splits the line: "k1/a/b" gives key "k1" and token "a/b". With no slash, or
    // with one at the very start, both stay empty and the side is refused without asking check_.
    const int slash = hello.indexOf(QLatin1Char('/'));
    const QString key = slash > 0 ? hello.left(slash) : QString();
    const QString token = slash > 0 ? hello.mid(slash + 1) : QString();
    const bool allowed = !key.isEmpty() && !token.isEmpty() && (!check_ || check_(key, token));
    if (!allowed) {
        ++refused_;
        socket->write("0\r\n");
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    // take() empties the key's place at once. If the side that waited is gone or no longer
    // connected, this socket takes over the wait instead of being paired with it.
    QPointer<QSslSocket> first = waiting_.take(key);
    if (!first || first->state() != QAbstractSocket::ConnectedState) {
        waiting_.insert(key, socket);
        return;
    }
    peers_.insert(first, socket);
    peers_.insert(socket, first);
    ++paired_;
    first->write("1\r\n");
    socket->write("2\r\n");
    first->flush();
    socket->flush();
}

void TestRelay::pipe(QSslSocket* from)
{
    QSslSocket* to = peers_.value(from);
    QByteArray bytes = from->readAll();
    // With holdAfter_ 100, piped_ 90 and 30 bytes arriving, 10 pass and held_ grows by 20. The
    // qMax covers a limit set below what has already been piped, where nothing more passes.
    if (holdAfter_ >= 0 && piped_ + bytes.size() > holdAfter_) {
        const qint64 pass = qMax<qint64>(0, holdAfter_ - piped_);
        held_ += bytes.size() - pass;
        bytes.truncate(int(pass));
    }
    piped_ += bytes.size();
    if (to && !bytes.isEmpty())
        to->write(bytes);
}

void TestRelay::cutAll()
{
    for (const QPointer<QSslSocket>& s : qAsConst(sockets_)) {
        if (s)
            s->abort();
    }
}

void TestRelay::dropped(QSslSocket* socket)
{
    lines_.remove(socket);
    // waiting_ is keyed by the hello's key, so the socket has to be looked for among the values.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it.value() == socket)
            it = waiting_.erase(it);
        else
            ++it;
    }
    // Both directions are removed before the peer is closed, so the peer's own dropped() finds no
    // partner and does not come back to this socket.
    QPointer<QSslSocket> peer = peers_.take(socket);
    if (peer) {
        peers_.remove(peer);
        peer->disconnectFromHost();
    }
    // This runs inside a signal of the socket itself, so the deletion has to wait for the event
    // loop.
    socket->deleteLater();
}
