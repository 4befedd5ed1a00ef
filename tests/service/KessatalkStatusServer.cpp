#include "KessatalkStatusServer.h"

#include <QTcpSocket>

KessatalkStatusServer::KessatalkStatusServer(QObject* parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &KessatalkStatusServer::OnNewConnection);
}

bool KessatalkStatusServer::Listen(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

void KessatalkStatusServer::OnNewConnection()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connections_.append(socket);
        received_.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void KessatalkStatusServer::OnReadyRead(QTcpSocket* socket)
{
    const QByteArray bytes = socket->readAll();
    const int index = connections_.indexOf(socket);
    if (index >= 0)
        received_[index] += bytes;
    QByteArray& buffer = pending_[socket];
    buffer += bytes;
    // Frames are "10", a 32-bit big-endian length and the text; anything
    // before a frame is the extension the client registers.
    for (;;) {
        const int start = buffer.indexOf(QByteArray("10\0\0\0", 5));
        if (start < 0) {
            break;
        }
        if (start > 0) {
            registrations_.append(QString::fromUtf8(buffer.left(start)));
            emit sig_Frame("register");
            buffer.remove(0, start);
        }
        if (buffer.size() < 6)
            break;
        const quint32 n = (quint32(uchar(buffer[2])) << 24) | (quint32(uchar(buffer[3])) << 16)
            | (quint32(uchar(buffer[4])) << 8) | quint32(uchar(buffer[5]));
        if (quint32(buffer.size()) < 6 + n)
            break;
        const QByteArray text = buffer.mid(6, int(n));
        buffer.remove(0, 6 + int(n));
        if (text == "<ALL>") {
            ++allRequests_;
            socket->write(AllRecords());
        } else if (text == "<CHECK>") {
            ++checks_;
        }
        emit sig_Frame(text);
    }
}

void KessatalkStatusServer::SetLine(const QString& number, int state, bool push)
{
    lines_[number] = state;
    if (push)
        Push(QStringLiteral("%0_%1\r\n").arg(number).arg(state).toUtf8());
}

void KessatalkStatusServer::Push(const QByteArray& bytes)
{
    for (const QPointer<QTcpSocket>& socket : qAsConst(connections_)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write(bytes);
            socket->flush();
        }
    }
}

QByteArray KessatalkStatusServer::AllRecords() const
{
    QByteArray out;
    for (auto it = lines_.constBegin(); it != lines_.constEnd(); ++it)
        out += QStringLiteral("%0_%1\r\n").arg(it.key()).arg(it.value()).toUtf8();
    return out;
}

QList<QByteArray> KessatalkStatusServer::Received() const
{
    return received_;
}

QStringList KessatalkStatusServer::Registrations() const
{
    return registrations_;
}

void KessatalkStatusServer::DropConnections()
{
    for (const QPointer<QTcpSocket>& socket : qAsConst(connections_)) {
        if (socket)
            socket->abort();
    }
}
