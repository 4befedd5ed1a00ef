/*
 * A loopback HTTP proxy on its own thread that records request lines and then, by mode, answers
 * 502 or connects to the named host and relays bytes both ways. start() builds the server inside
 * that thread and the sockets live there too. The caller's thread reads asked_ and upstream_ under
 * mutex_, which the connection handlers take to write them.
 */
#include "TestProxy.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <utility>

namespace {

// Pipes the bytes of each socket to the other; when one side goes, the other does.
void pipe(QTcpSocket* a, QTcpSocket* b)
{
    const auto forward = [](QTcpSocket* from, QTcpSocket* to) {
        // The receiving socket is the context, so the connection goes with it and never writes to
        // a deleted one.
        QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
        QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
    };
    forward(a, b);
    forward(b, a);
}

} // namespace

TestProxy::TestProxy(Mode mode, Asked asked, QObject* parent)
    : QObject(parent), mode_(mode), onAsked_(std::move(asked))
{
}

TestProxy::~TestProxy()
{
    if (thread_) {
        // Deleted in its own thread while the event loop still runs, before quit(). The server
        // goes with it as its child, and so do the client sockets and their upstream sockets.
        QObject* home = home_;
        QMetaObject::invokeMethod(
            home, [home] { delete home; }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        delete thread_;
    }
}

bool TestProxy::start()
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("test proxy"));
    home_ = new QObject;
    home_->moveToThread(thread_);
    thread_->start();
    bool ok = false;
    // Blocks until the lambda has run, so the reference to ok stays valid and port_ is set before
    // address() is asked for.
    QMetaObject::invokeMethod(
        home_,
        [this, &ok] {
            server_ = new QTcpServer(home_);
            connect(server_, &QTcpServer::newConnection, server_, [this] { onConnection(); });
            ok = server_->listen(QHostAddress::LocalHost);
            port_ = server_->serverPort();
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

QString TestProxy::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QStringList TestProxy::asked() const
{
    QMutexLocker lock(&mutex_);
    return asked_;
}

QSet<quint16> TestProxy::upstreamPorts() const
{
    QMutexLocker lock(&mutex_);
    return upstream_;
}

void TestProxy::clear()
{
    QMutexLocker lock(&mutex_);
    asked_.clear();
    upstream_.clear();
}

void TestProxy::onConnection()
{
    while (QTcpSocket* client = server_->nextPendingConnection()) {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        // Gathers a request head that arrives in pieces, and is freed with its client.
        auto* head = new QByteArray;
        connect(client, &QObject::destroyed, [head] { delete head; });
        connect(client, &QTcpSocket::readyRead, client, [this, client, head] {
            if (client->property("piped").toBool())
                return;
            *head += client->readAll();
            const int end = head->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray line = head->left(head->indexOf("\r\n"));
            const QList<QByteArray> words = line.split(' ');
            // A line without exactly three words is dropped before it is recorded.
            if (words.size() != 3) {
                client->disconnectFromHost();
                return;
            }
            const bool tunnel = words.at(0) == "CONNECT";
            QString host;
            quint16 port = 0;
            if (tunnel) {
                const QByteArray target = words.at(1);
                // "host:443" splits at the last colon into "host" and 443.
                const int colon = target.lastIndexOf(':');
                host = QString::fromLatin1(target.left(colon));
                port = quint16(target.mid(colon + 1).toUInt());
            } else {
                const QUrl target(QString::fromLatin1(words.at(1)));
                host = target.host();
                port = quint16(target.port(80));
            }
            {
                // Unlocked before the callback, which runs in the proxy's thread and may itself
                // call asked() or clear().
                QMutexLocker lock(&mutex_);
                asked_ << QString::fromLatin1(line);
            }
            if (onAsked_)
                onAsked_(QString::fromLatin1(line));
            // From here this handler leaves the bytes alone: those that come while upstream is
            // connecting stay in the client's buffer.
            client->setProperty("piped", true);
            if (mode_ == Mode::Refuse) {
                head->clear();
                const QByteArray body = "refused: the test reaches no host outside this computer\n";
                client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                              "Content-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                client->disconnectFromHost();
                return;
            }
            auto* upstream = new QTcpSocket(client);
            // A tunnel passes on just what follows the blank line, 4 bytes past end; a plain
            // request goes on whole, head included.
            const QByteArray first = tunnel ? head->mid(end + 4) : *head;
            head->clear();
            connect(upstream, &QTcpSocket::connected, client, [this, client, upstream, tunnel, first] {
                {
                    QMutexLocker lock(&mutex_);
                    // The local port is known once connected; it is the peer port the destination
                    // sees.
                    upstream_.insert(upstream->localPort());
                }
                pipe(client, upstream);
                if (tunnel)
                    client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!first.isEmpty())
                    upstream->write(first);
                // Bytes buffered during the connect have had their readyRead already, so they are
                // sent here, after first, to keep the order.
                if (client->bytesAvailable() > 0)
                    upstream->write(client->readAll());
            });
            connect(upstream, &QTcpSocket::errorOccurred, client, [client, tunnel] {
                if (tunnel)
                    client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
            });
            upstream->connectToHost(host, port);
        });
    }
}
