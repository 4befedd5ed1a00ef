// The marker of a "nothing happened" check and the start of a count: what
// the client sent behind a zero timer, from a callback or with a slow
// answer is in the service's record after settle(); what a client that is
// gone had sent is in it before startCounting() empties it; a request the
// service holds keeps the client from going quiet.

#include "ProbeClient.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"

#include <QThread>
#include <QTimer>

#include <memory>

namespace {

struct Chain
{
    ProbeClient* client = nullptr;
    QList<ProbeAnswer> answers;
    int more = 0; // requests still to send, each from the callback of the one before
};

void sendNext(void* data, probe_Ret* record)
{
    auto* chain = static_cast<Chain*>(data);
    ProbeClient::Record(&chain->answers, record);
    if (chain->more-- > 0) {
        QTimer::singleShot(0, chain->client, [chain] {
            probe_Arg arg;
            chain->client->probe(arg, chain, &sendNext);
        });
    }
}

} // namespace

class TestSettle : public QObject
{
    Q_OBJECT

    TestService service_;
    std::unique_ptr<ProbeClient> client_;
    QList<ProbeAnswer> answers_;

    bool send()
    {
        probe_Arg arg;
        return client_->probe(arg, &answers_, &ProbeClient::Record);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service_.listen());
        const ServerInfo s { false, service_.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    }

    void init()
    {
        service_.clearRoutes();
        service_.route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "probe" } }));
        client_ = std::make_unique<ProbeClient>();
        answers_.clear();
        QVERIFY(testkit::startCounting(service_));
    }

    void cleanup() { client_.reset(); }

    void requestBehindAZeroTimer()
    {
        QTimer::singleShot(0, client_.get(), [this] { send(); });
        QVERIFY(testkit::settle(service_));
        QCOMPARE(service_.requestCount(), 1);
        QCOMPARE(answers_.size(), 1);
    }

    void slowAnswerIsWaitedFor()
    {
        TestReply slow = TestReply::json(QJsonObject { { "name", "slow" } });
        slow.delayMs = 300;
        service_.route("GET", "/v3/probe", slow);
        QVERIFY(send());
        QVERIFY(testkit::settle(service_));
        QCOMPARE(answers_.size(), 1);
        QCOMPARE(answers_.first().name, QString("slow"));
    }

    void requestsSentFromCallbacks()
    {
        Chain chain;
        chain.client = client_.get();
        chain.more = 3;
        probe_Arg arg;
        QVERIFY(client_->probe(arg, &chain, &sendNext));
        QVERIFY(testkit::settle(service_));
        QCOMPARE(service_.requestCount(), 4);
        QCOMPARE(chain.answers.size(), 4);
    }

    // A client goes with its request on the wire, unread by a service on
    // this thread. Emptied at once, the record gets the request afterwards;
    // a count begun by startCounting() does not.
    void requestOfAClientThatIsGone_data()
    {
        QTest::addColumn<bool>("startCounting");
        QTest::addColumn<int>("counted");
        QTest::newRow("record emptied at once") << false << 1;
        QTest::newRow("count started") << true << 0;
    }

    void requestOfAClientThatIsGone()
    {
        QFETCH(bool, startCounting);
        QFETCH(int, counted);
        QVERIFY(send());
        // The network thread writes the request while this thread does
        // nothing: the service, on this thread, reads nothing yet.
        QThread::msleep(1000);
        client_.reset();
        QCOMPARE(service_.requestCount(), 0);
        if (startCounting)
            QVERIFY(testkit::startCounting(service_));
        else
            service_.clearRequests();
        QVERIFY(testkit::settle(service_));
        QCOMPARE(service_.requestCount(), counted);
    }

    void heldRequestKeepsTheClientBusy()
    {
        service_.route("GET", "/v3/probe", TestReply::never());
        QVERIFY(send());
        QVERIFY(service_.waitForRequests(1));
        QVERIFY(!testkit::waitClientQuiet(200));
        QVERIFY(testkit::waitClientQuiet(200, 1)); // the one known to be held
        client_.reset();
        QVERIFY(testkit::waitClientQuiet(1000));
    }
};

ZENTRO_TEST_MAIN(TestSettle)
#include "tst_settle.moc"
