#pragma once

#include <QLocalSocket>

// The local socket of the single-instance channel. Errors end a connection
// attempt through the caller's wait; nothing else is done with them.
class IpcSocket : public QLocalSocket
{
    Q_OBJECT
public:
    explicit IpcSocket(QObject* parent = nullptr);

private slots:
    void OnSocketError(QLocalSocket::LocalSocketError error);
};
