// The receiving side learns of a transfer by event 64: the registry asks
// the service who is behind the key and registers a receiving session with
// the peer's addresses and the relay; a peer not yet known is fetched
// first, and a refusal or an empty key registers nothing.

#include "P2PClientKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "org/TeamPool.h"
#include "storage/P2P_SessionRequest.h"

#include <QtTest>

using namespace p2ptest;

namespace {
// Runs a client's session registry against a local TestService with canned replies, then reads
// back the sessions it holds and the requests the service counted. init gives each data row a new
// service and an emptied TeamPool, so counts start at zero and no colleague carries over. A test
// adds its routes before it fires the event, since the registry's request goes out from there. The
// session removal tests fill the registry by AddSession instead, and relayTexts calls a static
// function with no client at all.
constexpr qint64 kTeam = 7;
constexpr qint64 kPeer = 21;
const QString kEventKey = QStringLiteral("event-key");
} // namespace

class TestP2PEvent : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;

    void routeRelayUser(int status)
    {
        // Team 7 and user 21 in the reply are kTeam and kPeer; the row with a known colleague
        // depends on that match. Any status but 200 comes with an empty object as its body.
        service_->route("GET", "/v3/relay/user/{key}",
                        status == 200
                            ? TestReply::raw(R"({"team":7,"user":21,"remoteip":"127.0.0.1",)"
                                             R"("clientip":"10.0.0.9","relayhost":"relay.example:9443"})")
                            : TestReply::raw("{}", status));
    }

    static get_events_Ret::Event_Etc event(const QString& key)
    {
        get_events_Ret::Event_Etc e;
        e.EventType = EventType::EtcTransfer;
        e.relaykey = key;
        return e;
    }

private slots:
    void initTestCase() { new AppConfig(this); }

    void init()
    {
        // The service listens before hostAndPort is read, so the address given to SetServers is
        // one that already answers.
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        TeamPool::instance()->ClearAll();
    }

    // Runs after the test function has returned, so its local Client is gone before the service it
    // talks to.
    void cleanup() { service_.reset(); }

    void joinsTheTransfer_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("a colleague already known") << true;
        QTest::newRow("a colleague fetched first") << false;
    }

    void joinsTheTransfer()
    {
        QFETCH(bool, known);
        routeRelayUser(200);
        // Routed in both rows, though the known colleague must not need it: the request count at
        // the end tells the two apart.
        service_->route("POST", "/v3/team/{team}/users/summary",
                        TestReply::raw(R"([{"id":21,"nm":"Mina Park","stat":"on_line"}])"));
        if (known) {
            user_info peer;
            peer.teamIndex = kTeam;
            peer.index = kPeer;
            peer.name = QStringLiteral("Mina Park");
            TeamPool::instance()->AddUser(peer);
        }
        Client client(QStringLiteral("t"));
        // The relay reply names no port for the peer, so the session takes this one from the
        // registry, as the peerPort check below shows.
        client.registry->SetPeerPort(closedPort());
        const get_events_Ret::Event_Etc e = event(kEventKey);
        client.registry->OnEventInfoP2P(&e);
        // The session appears after one or two replies have come in, so it is waited for and not
        // looked up right after the call.
        QVERIFY(waitUntil([&] { return client.registry->FindSession(kEventKey) != nullptr; }, 10000));
        P2P_SessionRequest* s = client.registry->FindSession(kEventKey);
        QCOMPARE(s->type, int(P2P_SessionWidget::type_file_receiver));
        QCOMPARE(s->peerName, QStringLiteral("Mina Park"));
        // clientip ends up as inip and remoteip as exip; swapping them would still give two valid
        // addresses, hence the different values in the reply.
        QCOMPARE(s->inip, QStringLiteral("10.0.0.9"));
        QCOMPARE(s->exip, QStringLiteral("127.0.0.1"));
        QCOMPARE(s->peerPort, client.registry->PeerPort());
        // The one relayhost text "relay.example:9443" arrives split into host and number.
        QCOMPARE(s->relayHost, QStringLiteral("relay.example"));
        QCOMPARE(s->relayPort, 9443);
        QCOMPARE(s->roomId, qint64(0));
        QVERIFY(s->requested);
        // One request asks who is behind the key; the second, for an unknown colleague, fetches
        // the summary that supplies the name.
        QCOMPARE(service_->requestCount(), known ? 1 : 2);
    }

    void nothingJoined_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        // The status is 200 here so that a request would succeed: 0 requests shows that the empty
        // key stops the event before the service is asked.
        QTest::newRow("an empty key") << QString() << 200 << 0;
        QTest::newRow("the service refuses") << kEventKey << 404 << 1;
    }

    void nothingJoined()
    {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(int, requests);
        routeRelayUser(status);
        Client client(QStringLiteral("t"));
        const get_events_Ret::Event_Etc e = event(key);
        client.registry->OnEventInfoP2P(&e);
        // Nothing is expected to appear, so there is no condition to wait for; traffic has to
        // settle first, or a late request or session would escape the two counts.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), requests);
        QCOMPARE(client.registry->SessionCount(), 0);
    }

    // Logout ends every session; a sender's relay is deleted at the service,
    // a receiver's is not.
    void removingASenderDeletesItsRelay()
    {
        service_->route("DELETE", "/v3/relay/{key}", TestReply::empty(204));
        Client client(QStringLiteral("t"));
        client.registry->AddSession(3, QStringLiteral("Mina Park"), QStringLiteral("sent"),
                                    P2P_SessionWidget::type_file_sender, QString(), QString(), 1, {});
        client.registry->AddSession(0, QStringLiteral("Mina Park"), QStringLiteral("received"),
                                    P2P_SessionWidget::type_file_receiver, QString(), QString(), 1, {});
        client.registry->RemoveAllSessions();
        QCOMPARE(client.registry->SessionCount(), 0);
        QVERIFY(testkit::settle(*service_));
        const QList<TestRequest> seen = service_->requests();
        // A DELETE for "received" as well would make this 2. QCOMPARE returns on a mismatch, so
        // first() is not reached with an empty list.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().path, QStringLiteral("/v3/relay/sent"));
    }

    // The reaper takes one marked session a tick.
    void reaperTakesOneATick()
    {
        Client client(QStringLiteral("t"));
        for (const char* key : { "a", "b", "c" })
            client.registry->AddSession(0, QStringLiteral("Peer"), QString::fromLatin1(key),
                                        P2P_SessionWidget::type_file_receiver, QString(), QString(), 1, {});
        // A tick with nothing marked leaves all three sessions in place.
        client.registry->OnTimerRequestRemove();
        QCOMPARE(client.registry->SessionCount(), 3);
        client.registry->SetRequestMustRemove(QStringLiteral("a"));
        client.registry->SetRequestMustRemove(QStringLiteral("c"));
        // With "a" and "c" marked, this tick takes "a" and the next takes "c", so the count goes
        // 3, 2, 1 and the unmarked "b" remains.
        client.registry->OnTimerRequestRemove();
        QCOMPARE(client.registry->SessionCount(), 2);
        QVERIFY(!client.registry->FindSession(QStringLiteral("a")));
        client.registry->OnTimerRequestRemove();
        QCOMPARE(client.registry->SessionCount(), 1);
        QVERIFY(client.registry->FindSession(QStringLiteral("b")));
    }

    void relayTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host and port") << "relay.example:8443"
                                       << "relay.example" << 8443;
        QTest::newRow("host alone") << "relay.example"
                                    << "relay.example" << 443;
        // With more than one colon the text is not split: it stays whole as the host and gets the
        // default port 443.
        QTest::newRow("two colons") << "a:b:c"
                                    << "a:b:c" << 443;
        QTest::newRow("a lone colon") << ":"
                                      << "" << 0;
        QTest::newRow("no number") << "relay:x"
                                   << "relay" << 0;
        // 70000 is above 65535, the highest port, and gives 0 just as text that is no number does;
        // the default 443 is for a text without a port.
        QTest::newRow("past the last port") << "relay:70000"
                                            << "relay" << 0;
    }

    void relayTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString gotHost;
        // No row expects -1, so a port left unwritten fails the comparison.
        int gotPort = -1;
        P2P_SessionWidget::SplitRelayHostPort(text, &gotHost, &gotPort);
        QCOMPARE(gotHost, host);
        QCOMPARE(gotPort, port);
    }
};

ZENTRO_TEST_MAIN(TestP2PEvent)
#include "tst_p2pevent.moc"
