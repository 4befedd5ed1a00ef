#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

// Talks raw bytes to the service: for what a well-behaved client never sends.
class RawClient
{
public:
    explicit RawClient(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.waitForConnected(3000);
    }

    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // Spins the loop (the service may share this thread) until the server has
    // closed the connection, or `until` arrived, or the time is up. Returns
    // everything received so far.
    QByteArray receive(int timeoutMs = 3000, const QByteArray& until = QByteArray())
    {
        QElapsedTimer timer;
        timer.start();
        while (m_socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs
               && (until.isEmpty() || !m_received.contains(until))) {
            QTest::qWait(5);
            m_received += m_socket.readAll();
        }
        m_received += m_socket.readAll();
        return m_received;
    }

    bool closedByServer() const { return m_socket.state() != QAbstractSocket::ConnectedState; }
    QTcpSocket& socket() { return m_socket; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
