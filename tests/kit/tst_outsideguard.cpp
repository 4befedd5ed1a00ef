// The guard against requests to hosts outside this computer: a host by name
// is refused at once by the guard's proxy and named in what it was asked,
// through the program's transport and through Qt's sockets alike; this
// computer, an address written as numbers and a name reserved never to be
// found go on as they would.

#include "OutsideRequestGuard.h"
#include "ProbeClient.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class TestOutsideGuard : public QObject
{
    Q_OBJECT

    TestService service_;
    std::unique_ptr<ProbeClient> client_;
    QList<ProbeAnswer> answers_;

    void useServer(const QString& host)
    {
        const ServerInfo s { false, host };
        Zentroapi::SetServers(false, s, s, s, s, s);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service_.listen());
        service_.route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "probe" } }));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    }

    void init()
    {
        client_ = std::make_unique<ProbeClient>();
        answers_.clear();
        service_.clearRequests();
    }

    void cleanup() { client_.reset(); }

    // Through the program's transport (libcurl, which reads the proxy variables).
    void programCalls_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("refused"); // the guard's record of it, or empty
        QTest::addColumn<int>("atTheService");
        QTest::newRow("a host by name") << "outside.example"
                                        << "GET http://outside.example/v3/probe HTTP/1.1" << 0;
        QTest::newRow("a host by name, a port") << "outside.example:8080"
                                                << "GET http://outside.example:8080/v3/probe HTTP/1.1" << 0;
        QTest::newRow("this computer") << service_.hostAndPort() << QString() << 1;
        QTest::newRow("this computer by name")
            << QStringLiteral("localhost:%1").arg(service_.port()) << QString() << 1;
        QTest::newRow("a name never found") << "no-such-host.invalid" << QString() << 0;
    }

    void programCalls()
    {
        QFETCH(QString, host);
        QFETCH(QString, refused);
        QFETCH(int, atTheService);
        useServer(host);
        const QStringList before = testkit::OutsideRequestGuard::asked();
        probe_Arg arg;
        QVERIFY(client_->probe(arg, &answers_, &ProbeClient::Record));
        QTRY_COMPARE_WITH_TIMEOUT(answers_.size(), 1, 15000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(service_.requestCount(), atTheService);
        const QStringList asked = testkit::OutsideRequestGuard::asked();
        if (refused.isEmpty()) {
            QCOMPARE(asked, before);
            return;
        }
        QVERIFY(answers_.first().result != 0);
        QVERIFY2(asked.contains(refused), qPrintable(asked.join('\n')));
    }

    // Through Qt (the web views, the transfer peers' sockets).
    void qtSockets_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("local");
        QTest::newRow("a host by name") << "outside.example" << false;
        QTest::newRow("this computer") << "127.0.0.1" << true;
        QTest::newRow("this computer by name") << "localhost" << true;
    }

    void qtSockets()
    {
        QFETCH(QString, host);
        QFETCH(bool, local);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = local ? server.serverPort() : 80;
        QTcpSocket socket;
        QSignalSpy failed(&socket, &QAbstractSocket::errorOccurred);
        QSignalSpy connected(&socket, &QAbstractSocket::connected);
        socket.connectToHost(host, port);
        if (local) {
            QTRY_COMPARE(connected.size(), 1);
            QTRY_VERIFY(server.hasPendingConnections());
            return;
        }
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(connected.size(), 0);
        QVERIFY(testkit::OutsideRequestGuard::asked().contains(
            QStringLiteral("CONNECT outside.example:80 HTTP/1.1")));
    }
};

ZENTRO_TEST_MAIN(TestOutsideGuard)
#include "tst_outsideguard.moc"
