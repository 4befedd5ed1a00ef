/*
 * Routes the socket's error signal to a slot that ignores the code.
 */
#include "app/IpcSocket.h"

IpcSocket::IpcSocket(QObject* parent) : QLocalSocket(parent)
{
    connect(this, &QLocalSocket::errorOccurred, this, &IpcSocket::OnSocketError);
}

void IpcSocket::OnSocketError(QLocalSocket::LocalSocketError error)
{
    Q_UNUSED(error)
}
