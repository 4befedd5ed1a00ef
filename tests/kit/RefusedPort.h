#pragma once

// A local port on which nothing listens, for the rest of the test program:
// a connection to it is refused. A port read off a listener that is closed
// again is free for anyone, and on a busy machine another test's listener
// is handed it before the connection that should fail; this port stays
// bound (not listening, not shared), so nothing else can take it.

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>

namespace testkit {

// A new such port each call; 0 when none could be bound.
inline quint16 refusedPort()
{
    auto* holder = new QTcpSocket(QCoreApplication::instance());
    if (!holder->bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress)) {
        delete holder;
        return 0;
    }
    return holder->localPort();
}

} // namespace testkit
