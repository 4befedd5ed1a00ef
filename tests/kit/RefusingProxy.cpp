/*
 * Runs a TCP server on a thread of its own that answers a request with a 502 and hands its method
 * and target to the callback. start() returns once run() has tried to listen; stop() ends the
 * event loop and joins the thread.
 */
#include "RefusingProxy.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariant>

#include <utility>

namespace testkit {

RefusingProxy::RefusingProxy(Asked asked) : asked_(std::move(asked)) { }

RefusingProxy::~RefusingProxy()
{
    stop();
}

quint16 RefusingProxy::start()
{
    QThread::start();
    ready_.acquire();
    return port_;
}

void RefusingProxy::stop()
{
    if (!isRunning())
        return;
    quit();
    wait();
}

void RefusingProxy::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        port_ = server.serverPort();
    // Released whether or not listen() worked, so start() cannot hang; on failure port_ keeps its
    // 0.
    ready_.release();
    if (!port_)
        return;
    // The server, made in this thread, is the context: handlers, asked_ included, run here, not in
    // the owner's thread.
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request line is all it reads; a line longer than this is not a client's.
                if (socket->property("answered").toBool()
                    || (!socket->canReadLine() && socket->bytesAvailable() < 8192))
                    return;
                // Later readyRead signals, for headers or a body, then return early: one answer
                // per connection.
                socket->setProperty("answered", true);
                const QList<QByteArray> words = socket->readLine(8192).trimmed().split(' ');
                asked_(QString::fromLatin1(words.value(0) + ' ' + words.value(1)));
                const QByteArray body = "a request to a host outside this computer, refused by the test\n";
                socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                              "Content-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
    exec();
}

} // namespace testkit
