/*
 * Accepts sockets for the test service and wraps each one in a TestConnection filed under a fresh
 * id. The service later reaches a connection by that id alone, so an answer for one that has gone
 * finds no entry and is dropped. start() has to run before clients connect, because
 * incomingConnection() reads the mode and the TLS configuration it leaves behind.
 */
#include "TestListener.h"

#include "TestConnection.h"
#include "TestService.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>

namespace {

QByteArray readResource(const QString& name)
{
    QFile file(QStringLiteral(":/zentro-testservice/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test service: missing resource %s", qPrintable(name));
    return file.readAll();
}

} // namespace

TestListener::TestListener(TestService* service) : m_service(service) { }

TestListener::~TestListener()
{
    // A copy is walked because each deletion emits destroyed, whose handler takes the entry out of
    // m_connections.
    const auto connections = m_connections;
    qDeleteAll(connections);
}

bool TestListener::start(quint16 port, Mode mode)
{
    // QTcpServer does not listen twice, so an open listener is closed first and start() can be
    // called again with another port or mode.
    stop();
    m_mode = mode;
    if (mode != Plain) {
        const QString name = mode == Tls ? QStringLiteral("server") : QStringLiteral("untrusted");
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls.setLocalCertificate(QSslCertificate(readResource(name + ".pem"), QSsl::Pem));
        m_tls.setPrivateKey(QSslKey(readResource(name + ".key"), QSsl::Ec, QSsl::Pem));
        if (m_tls.localCertificate().isNull() || m_tls.privateKey().isNull()) {
            qWarning("test service: cannot load the %s certificate", qPrintable(name));
            return false;
        }
    }
    return listen(m_address, port);
}

void TestListener::stop()
{
    close();
    // shutdown() only schedules the deletion: stop() may run inside a handler
    // that one of these connections is still executing.
    for (TestConnection* connection : qAsConst(m_connections))
        connection->shutdown();
}

void TestListener::answerHeld(quint64 connectionId, const TestReply& reply)
{
    if (TestConnection* connection = m_connections.value(connectionId))
        connection->answerHeld(reply);
}

void TestListener::wakeHeld(quint64 connectionId, const std::function<TestReply()>& answer)
{
    TestConnection* connection = m_connections.value(connectionId);
    if (connection && connection->isHolding())
        connection->answerHeld(answer());
}

void TestListener::incomingConnection(qintptr socketDescriptor)
{
    QTcpSocket* socket = m_mode == Plain ? new QTcpSocket : new QSslSocket;
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    const quint64 id = m_nextId++;
    auto connection = new TestConnection(socket, id, m_mode != Plain, m_service, this);
    m_connections.insert(id, connection);
    // The id is captured by value: by the time destroyed is emitted, the TestConnection part of
    // the object is already gone and cannot be asked.
    connect(connection, &QObject::destroyed, this, [this, id] { m_connections.remove(id); });
    m_service->m_connectionCount.fetchAndAddRelaxed(1);
    m_service->connectionOpened();
    if (auto ssl = qobject_cast<QSslSocket*>(socket)) {
        // The handshake uses the configuration set on the socket, so this has to come before
        // startServerEncryption().
        ssl->setSslConfiguration(m_tls);
        ssl->startServerEncryption();
    }
}
