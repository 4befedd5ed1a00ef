#include "app/IpcServer.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

bool waitForBytes(QIODevice* socket, qint64 count, const QDeadlineTimer& deadline)
{
    while (socket->bytesAvailable() < count) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !socket->waitForReadyRead(int(left)))
            return socket->bytesAvailable() >= count;
    }
    return true;
}

} // namespace

IpcServer::IpcServer(QObject* parent) : QObject(parent) { }

bool IpcServer::Listen(const QString& serverName)
{
    if (serverName.isEmpty())
        return false;
    if (!server_)
        server_ = new QLocalServer(this);
    // Only the user may reach the running copy.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &IpcServer::OnConnect, Qt::UniqueConnection);
    return true;
}

bool IpcServer::IsListening() const
{
    return server_ && server_->isListening();
}

void IpcServer::RemoveStaleName(const QString& serverName)
{
    QLocalServer::removeServer(serverName);
}

bool IpcServer::ReadMessage(QIODevice* socket, int waitMs, int* type)
{
    // The sender is another process: read exactly the announced bytes, within
    // the time limit, and parse them apart from the socket.
    const QDeadlineTimer deadline(waitMs);
    if (!waitForBytes(socket, 2, deadline))
        return false;
    qint16 size = 0;
    {
        QDataStream in(socket->read(2));
        in.setVersion(QDataStream::Qt_5_4);
        in >> size;
    }
    if (size <= 0 || !waitForBytes(socket, size, deadline))
        return false;
    QDataStream in(socket->read(size));
    in.setVersion(QDataStream::Qt_5_4);
    QString text;
    in >> text;
    if (in.status() != QDataStream::Ok || text.isEmpty())
        return false;
    *type = text.toInt(); // 0 for a text that is no number
    return true;
}

void IpcServer::OnConnect()
{
    QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    int type = 0;
    const bool read = ReadMessage(socket, messageWaitMs_, &type);
    if (!read)
        socket->disconnectFromServer();
    // A sender that was already gone sends no disconnected signal any more.
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
    if (read)
        emit sig_ipcMessage(type);
}
