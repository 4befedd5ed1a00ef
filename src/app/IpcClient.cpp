/*
 * Opens a fresh local-socket connection per call, then either drops it at once, to learn whether a
 * server answers, or writes one length-prefixed message and leaves it open.
 */
#include "app/IpcClient.h"

#include "app/IpcSocket.h"

#include <QDataStream>
#include <QIODevice>

namespace {
const int kWaitMs = 1000;
}

IpcClient::IpcClient(QObject* parent) : QObject(parent), socket_(new IpcSocket(this)) { }

bool IpcClient::Connect(const QString& serverName)
{
    socket_->abort();
    socket_->connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket_->waitForConnected(kWaitMs)) {
        socket_->close();
        return false;
    }
    return true;
}

bool IpcClient::Probe(const QString& serverName)
{
    if (!Connect(serverName))
        return false;
    socket_->close();
    return true;
}

QByteArray IpcClient::Message(int number)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << qint16(0) << QString::number(number);
    out.device()->seek(0);
    // For number 5 the text is a 4-byte length and one 2-byte character, so the block has 8 bytes
    // and the size, which leaves out its own 2 bytes, is 6.
    out << qint16(block.size() - 2);
    return block;
}

bool IpcClient::Send(const QString& serverName, int number)
{
    if (!Connect(serverName))
        return false;
    if (socket_->write(Message(number)) <= 0) {
        socket_->close();
        return false;
    }
    socket_->flush();
    // This copy ends right after sending: let the bytes leave first.
    socket_->waitForBytesWritten(kWaitMs);
    return true;
}
