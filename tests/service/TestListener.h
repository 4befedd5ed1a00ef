#pragma once

#include <QHash>
#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>

class TestConnection;
class TestService;
struct TestReply;

// The listening socket of the test service, plain or TLS. Owns the open
// connections; lives on the server's thread.
class TestListener : public QTcpServer
{
    Q_OBJECT
public:
    enum Mode { Plain, Tls, TlsUntrusted };

    explicit TestListener(TestService* service);
    ~TestListener() override;

    bool start(quint16 port, Mode mode);
    QHostAddress m_address = QHostAddress::LocalHost; // set before start()
    void stop(); // stops listening and drops every connection
    void answerHeld(quint64 connectionId, const TestReply& reply);
    // answer() runs only when the connection still holds its request.
    void wakeHeld(quint64 connectionId, const std::function<TestReply()>& answer);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    TestService* m_service;
    Mode m_mode = Plain;
    QSslConfiguration m_tls;
    QHash<quint64, TestConnection*> m_connections;
    quint64 m_nextId = 1; // never reused, so a late push cannot reach a newer connection
};
