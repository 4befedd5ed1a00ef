/*
 * Runs the client's event calls against a TestService started for each test and checks both sides:
 * the record the caller gets and the request the service received. Servers, tokens and poll
 * timings are set through static Zentroapi functions, so they outlive a client, and init() sets
 * them again before each row. The poll is called in its blocking form, which fills a record before
 * it returns. The other calls answer through a callback, collected by a Seen object that the test
 * waits on before it reads results. A test routes its reply first, then makes the call, then
 * compares.
 */
#include "CallTestKit.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "app/AppConfig.h"

#include <QtTest>
#include <memory>

namespace {

// Collects the answers of one callback call. Its address goes in as the data pointer and Record as
// the callback, so the object must stay alive until the answer has come; the tests keep it on the
// stack and wait on it.
template<class Ret> struct Seen
{
    QList<int> results;
    QList<bool> states;
    // Static, because the callback is a plain function pointer; the object comes back through
    // data. The needed values are copied out of r here, so nothing keeps the pointer after the
    // callback.
    static void Record(void* data, Ret* r)
    {
        static_cast<Seen*>(data)->results << r->result;
        // The branch is dropped at compile time for the other record types, so they need no state
        // member.
        if constexpr (std::is_same_v<Ret, put_events_Ret>)
            static_cast<Seen*>(data)->states << r->state;
    }
    // Runs the event loop in steps of 10 ms, which lets the answer arrive, until n results are
    // there or 5 seconds are over. A timeout gives false, so a lost answer fails the test instead
    // of hanging it.
    bool wait(int n)
    {
        QElapsedTimer t;
        t.start();
        while (results.size() < n && t.elapsed() < 5000)
            QTest::qWait(10);
        return results.size() >= n;
    }
};

} // namespace

class TestEventCalls : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;

    // Points each of the five server entries at the one local service. It reads the service's
    // port, so the service must already be listening.
    void useServers(bool tunnelling = false)
    {
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(tunnelling, s, s, s, s, s);
    }

private slots:
    // Parented to the test object, which deletes it at the end.
    void initTestCase() { new AppConfig(this); }

    void init()
    {
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        useServers();
        // Some tests clear the session; setting the tokens here gives the next row a logged-in
        // state again.
        Zentroapi::SetTokens("Bearer", "tok-ev", "ref", 3600);
        // The starting pause of 1 and wait of 40 are what the "keeps both" rows of
        // eventBaseTimings expect to find unchanged.
        Zentroapi::SetPollTimings(1, 40);
        client_ = std::make_unique<Zentroapi>();
    }

    void cleanup()
    {
        // The client goes first, so it never outlives the service it talks to.
        client_.reset();
        service_.reset();
    }

    void eventBaseTimings_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("wait");
        QTest::newRow("both given") << QByteArray(R"({"version":"3","lp_idle_time":2,"lp_wait_timeout":30})")
                                    << 2 << 40 + 0;
        // The wait is the service's value plus ten: 50 becomes 60 here, and 30 becomes 40 in the
        // row above.
        QTest::newRow("wait plus ten") << QByteArray(R"({"lp_idle_time":1,"lp_wait_timeout":50})") << 1 << 60;
        QTest::newRow("zero keeps both")
            << QByteArray(R"({"lp_idle_time":0,"lp_wait_timeout":0})") << 1 << 40;
        QTest::newRow("missing keeps both") << QByteArray("{}") << 1 << 40;
        // A number written as text and a fraction both count as not given; neither is converted or
        // rounded.
        QTest::newRow("not whole numbers")
            << QByteArray(R"({"lp_idle_time":"5","lp_wait_timeout":2.5})") << 1 << 40;
        // The largest int: the poll still gets a wait that a timer can hold,
        // never one that overflowed into the negative.
        QTest::newRow("largest int") << QByteArray(
            R"({"lp_idle_time":2147483647,"lp_wait_timeout":2147483647})")
                                     << 3600 << 3610;
        // A negative value is not treated like zero: the pause becomes 0 and the wait 10, where
        // zero would have kept 1 and 40.
        QTest::newRow("negative") << QByteArray(R"({"lp_idle_time":-5,"lp_wait_timeout":-20})") << 0 << 10;
        // Neither number fits an int, so both settings stay, unlike the largest int above, which
        // is taken and capped at 3600 and 3610.
        QTest::newRow("beyond an int")
            << QByteArray(R"({"lp_idle_time":1e300,"lp_wait_timeout":9223372036854775808})") << 1 << 40;
    }

    void eventBaseTimings()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, pause);
        QFETCH(int, wait);
        service_->route("GET", "/", TestReply::raw(body));
        Seen<get_event_base_Ret> seen;
        get_event_base_Arg arg;
        QVERIFY(client_->get_event_base(arg, &seen, &Seen<get_event_base_Ret>::Record));
        QVERIFY(seen.wait(1));
        QCOMPARE(seen.results.first(), 0);
        QCOMPARE(Zentroapi::PollPause(), pause);
        QCOMPARE(Zentroapi::PollWait(), wait);
        // init() has set a token, so its absence here shows that this call leaves it out.
        QVERIFY(!service_->lastRequest().hasHeader("Authorization"));
        // Without a session the same call is refused at once by its return value; no second answer
        // is waited for.
        Zentroapi::ClearSession();
        QVERIFY(!client_->get_event_base(arg, &seen, &Seen<get_event_base_Ret>::Record));
    }

    void pollQuery_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("address and at the pc") << "10.0.0.5" << 1 << QByteArray("ip=10.0.0.5&state=1");
        // An empty address leaves out the whole ip parameter rather than sending "ip=".
        QTest::newRow("no address, away") << "" << 0 << QByteArray("state=0");
        QTest::newRow("ipv6 encoded") << "fe80::1" << 1 << QByteArray("ip=fe80%3A%3A1&state=1");
    }

    void pollQuery()
    {
        QFETCH(QString, ip);
        QFETCH(int, state);
        QFETCH(QByteArray, query);
        service_->route(
            "GET", "/v3/events",
            TestReply::raw(R"({"events":[{"type":"chat.message","chat":{"room":5,"msg":"9"}}]})"));
        get_events_Arg arg;
        arg.ip = ip;
        arg.state = quint8(state);
        get_events_Ret record;
        QVERIFY(client_->get_events(arg, record));
        QCOMPARE(record.result, 0);
        QCOMPARE(service_->lastRequest().rawQuery, query);
        QCOMPARE(service_->lastRequest().header("Authorization"), QByteArray("Bearer tok-ev"));
        QCOMPARE(record.events.size(), 1);
        // The record holds base pointers, so the cast also checks which kind was built.
        const auto* chat = dynamic_cast<get_events_Ret::Event_Chat*>(record.events.first());
        QVERIFY(chat);
        QCOMPARE(chat->EventType, 1);
        // The service sent msg as the text "9"; ids are read from texts as well as numbers.
        QCOMPARE(chat->msg, qint64(9));
    }

    void pollOutcomes_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("result");
        QTest::newRow("204 no events") << TestReply::empty(204) << true << 0;
        QTest::newRow("200 without events") << TestReply::raw("{}") << true << 0;
        QTest::newRow("401") << TestReply::raw(R"({"error":"invalid_token"})", 401) << false << 401;
        QTest::newRow("500") << TestReply::raw("{}", 500) << false << 500;
        // The reply never comes, so the poll's own wait of 1 second ends the call with result 11;
        // a dropped connection gives 7 instead.
        QTest::newRow("held past the wait") << TestReply::never() << false << 11;
        QTest::newRow("dropped") << TestReply::dropped() << false << 7;
    }

    void pollOutcomes()
    {
        QFETCH(TestReply, reply);
        QFETCH(bool, accepted);
        QFETCH(int, result);
        Zentroapi::SetPollTimings(1, 1); // the poll waits 1 s
        service_->route("GET", "/v3/events", reply);
        get_events_Arg arg;
        get_events_Ret record;
        QCOMPARE(client_->get_events(arg, record), accepted);
        QCOMPARE(record.result, result);
        // Holds for the failed rows too: a failure leaves no events behind.
        QVERIFY(record.events.isEmpty());
    }

    // Every type code, served as one poll answer: each element becomes the
    // record of its category, in the order sent, with its data read from the
    // category's own object (the fixture puts the code into it).
    void everyTypeCodeFromAFixture()
    {
        service_->route("GET", "/v3/events", TestReply::raw(Fixture("events_all.json")));
        get_events_Arg arg;
        get_events_Ret record;
        QVERIFY(client_->get_events(arg, record));
        QCOMPARE(record.events.size(), 64);
        using Ev = get_events_Ret;
        for (int i = 0; i < record.events.size(); ++i) {
            const Ev::Event* e = record.events.at(i);
            // The fixture lists the codes in ascending order from 1, so element 0 must carry code
            // 1 and element 63 code 64.
            const int code = i + 1;
            QCOMPARE(e->EventType, code);
            // Stays -1 when the cast below fails, so a record of the wrong kind shows up in the
            // message as "read -1".
            qint64 data = -1;
            if (code <= 7) {
                if (auto* r = dynamic_cast<const Ev::Event_Chat*>(e))
                    data = r->team;
            } else if (code <= 20) {
                if (auto* r = dynamic_cast<const Ev::Event_Feed*>(e))
                    data = r->team;
            } else if (code <= 27) {
                if (auto* r = dynamic_cast<const Ev::Event_FeedGroup*>(e))
                    data = r->team;
            } else if (code <= 29) {
                if (auto* r = dynamic_cast<const Ev::Event_Inform*>(e))
                    data = r->team;
            } else if (code <= 36) {
                if (auto* r = dynamic_cast<const Ev::Event_User*>(e))
                    data = r->team;
            } else if (code <= 40) {
                if (auto* r = dynamic_cast<const Ev::Event_Note*>(e))
                    data = r->team;
            } else if (code <= 43) {
                // For a notice the code is looked up in the notice id instead of the team.
                if (auto* r = dynamic_cast<const Ev::Event_Notice*>(e))
                    data = r->notice;
            } else if (code <= 51) {
                if (auto* r = dynamic_cast<const Ev::Event_Vote*>(e))
                    data = r->team;
            } else if (code <= 57) {
                if (auto* r = dynamic_cast<const Ev::Event_Todo*>(e))
                    data = r->team;
            } else if (code <= 63) {
                if (auto* r = dynamic_cast<const Ev::Event_Schedule*>(e))
                    data = r->team;
            } else if (auto* r = dynamic_cast<const Ev::Event_Etc*>(e)) {
                // This kind is checked through a text, so "rk-64" is turned back into 64 for the
                // common comparison.
                data = r->relaykey == QStringLiteral("rk-64") ? 64 : 0;
            }
            QVERIFY2(data == code, qPrintable(QStringLiteral("code %1 read %2").arg(code).arg(data)));
        }
    }

    void pollWithoutToken()
    {
        Zentroapi::ClearSession();
        get_events_Arg arg;
        get_events_Ret record;
        QVERIFY(!client_->get_events(arg, record));
        // The poll fails with result 4 before any request leaves the client, as the count below
        // shows.
        QCOMPARE(record.result, 4);
        QCOMPARE(service_->requestCount(), 0);
    }

    void presence_data()
    {
        QTest::addColumn<bool>("tunnel");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("answered");
        QTest::newRow("at the pc") << false << 1 << QByteArray("PUT") << "/v3/events/1"
                                   << TestReply::raw(R"({"state":1})") << true;
        // Tunnelling turns the PUT into a POST and puts "/put" before the path. State 0 is read as
        // false.
        QTest::newRow("away, tunnelled") << true << 0 << QByteArray("POST") << "/put/v3/events/0"
                                         << TestReply::raw(R"({"state":0})") << false;
        QTest::newRow("207 accepted") << false << 1 << QByteArray("PUT") << "/v3/events/1"
                                      << TestReply::raw(R"({"state":1})", 207) << true;
        // The call still succeeds with result 0, but the text "1" does not count as the number 1,
        // so the state is false.
        QTest::newRow("state as text") << false << 1 << QByteArray("PUT") << "/v3/events/1"
                                       << TestReply::raw(R"({"state":"1"})") << false;
    }

    void presence()
    {
        QFETCH(bool, tunnel);
        QFETCH(int, state);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(TestReply, reply);
        QFETCH(bool, answered);
        useServers(tunnel);
        service_->route(method, path, reply);
        Seen<put_events_Ret> seen;
        put_events_Arg arg;
        arg.state = state;
        QVERIFY(client_->put_events(arg, &seen, &Seen<put_events_Ret>::Record));
        QVERIFY(seen.wait(1));
        QCOMPARE(seen.results.first(), 0);
        QCOMPARE(seen.states.first(), answered);
        // The state travels in the path alone; the request has no body.
        QCOMPARE(service_->lastRequest().body, QByteArray());
    }

    void removeRegistration_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("204") << 204 << 0;
        // Only 204 counts as success for this call; a 200 is handed on as the result.
        QTest::newRow("200 is an error here") << 200 << 200;
    }

    void removeRegistration()
    {
        QFETCH(int, status);
        QFETCH(int, result);
        service_->route("DELETE", "/v3/events", TestReply::empty(status));
        Seen<delete_events_Ret> seen;
        delete_events_Arg arg;
        QVERIFY(client_->delete_events(arg, &seen, &Seen<delete_events_Ret>::Record));
        QVERIFY(seen.wait(1));
        QCOMPARE(seen.results.first(), result);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
ZENTRO_TEST_MAIN(TestEventCalls)
#include "tst_eventcalls.moc"
