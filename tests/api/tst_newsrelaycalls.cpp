#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/chat_records.h"

#include <QJsonDocument>

namespace {

get_news_Arg news(int categories, qint64 team)
{
    get_news_Arg a;
    a.categories = categories;
    a.team = team;
    return a;
}

get_news_team_Arg teamNews(int categories, const QVector<qint64>& teams)
{
    get_news_team_Arg a;
    a.categories = categories;
    a.teams = teams;
    return a;
}

post_relay_Arg relay(qint64 team, qint64 user)
{
    post_relay_Arg a;
    a.team = team;
    a.user = user;
    a.files = { QStringLiteral("/tmp/a.txt") };
    return a;
}

template<class Arg> Arg key(const QString& text)
{
    Arg a;
    a.relaykey = text;
    return a;
}

post_morvtalk_conf_dir_enter_Arg conferenceCall(const QString& server, const QStringList& ids)
{
    post_morvtalk_conf_dir_enter_Arg a;
    a.serverUrl = server;
    a.userIds = ids;
    a.room = 5001;
    return a;
}

} // namespace

class TestNewsRelayCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        AddRequestColumns();
        QTest::addColumn<int>("status");
        const QByteArray get("GET"), post("POST"), del("DELETE"), none("-"),
            form("application/x-www-form-urlencoded");
        QTest::newRow("news, no team")
            << Issue(&Zentroapi::get_news, news(16, 0)) << false << get << QByteArray("/v3/news/16")
            << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("news of a team")
            << Issue(&Zentroapi::get_news, news(4, qint64(0x8000000000000001ULL))) << false << get
            << QByteArray("/v3/news/4") << QByteArray("team=9223372036854775809") << QByteArray() << none
            << 200;
        QTest::newRow("team news, no teams")
            << Issue(&Zentroapi::get_news_team, teamNews(245, {})) << false << get
            << QByteArray("/v3/news/team/245") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("team news, one team")
            << Issue(&Zentroapi::get_news_team, teamNews(245, { 7 })) << false << get
            << QByteArray("/v3/news/team/245") << QByteArray("teams=7") << QByteArray() << none << 200;
        QTest::newRow("team news, three teams")
            << Issue(&Zentroapi::get_news_team, teamNews(245, { 7, 8, 9007199254740993LL })) << false << get
            << QByteArray("/v3/news/team/245") << QByteArray("teams=7%2C8%2C9007199254740993") << QByteArray()
            << none << 200;
        QTest::newRow("open a relay")
            << Issue(&Zentroapi::post_relay, relay(7, 1002)) << false << post
            << QByteArray("/v3/relay/7/1002") << QByteArray() << QByteArray() << form << 200;
        QTest::newRow("open a relay, tunnelling changes nothing")
            << Issue(&Zentroapi::post_relay, relay(7, 1002)) << true << post << QByteArray("/v3/relay/7/1002")
            << QByteArray() << QByteArray() << form << 200;
        QTest::newRow("who is behind a key")
            << Issue(&Zentroapi::get_relay_user, key<get_relay_user_Arg>(QStringLiteral("k-1"))) << false
            << get << QByteArray("/v3/relay/user/k-1") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("a key that needs escaping stays one segment")
            << Issue(&Zentroapi::get_relay_user, key<get_relay_user_Arg>(QStringLiteral("a b/c?d#e+%")))
            << false << get << QByteArray("/v3/relay/user/a%20b%2Fc%3Fd%23e%2B%25") << QByteArray()
            << QByteArray() << none << 200;
        QTest::newRow("close a relay")
            << Issue(&Zentroapi::delete_relay, key<delete_relay_Arg>("k-1")) << false << del
            << QByteArray("/v3/relay/k-1") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("close a relay, tunnelled")
            << Issue(&Zentroapi::delete_relay, key<delete_relay_Arg>("k-1")) << true << post
            << QByteArray("/delete/v3/relay/k-1") << QByteArray() << QByteArray() << none << 204;
    }

    void requests()
    {
        QFETCH(int, status);
        const TestRequest req
            = CheckRequest(ApiServer::Api, status == 204 ? TestReply::empty(204) : TestReply::raw("{}"));
        if (QTest::currentTestFailed())
            return;
        CheckContentType(req);
        if (req.method == "POST" && req.path.startsWith("/v3/relay/"))
            QCOMPARE(req.header("Content-Length"), QByteArray("0"));
    }

    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("relay to team 0") << Issue(&Zentroapi::post_relay, relay(0, 5)) << true;
        QTest::newRow("relay to user 0") << Issue(&Zentroapi::post_relay, relay(7, 0)) << true;
        QTest::newRow("relay, signed out") << Issue(&Zentroapi::post_relay, relay(7, 5)) << false;
        QTest::newRow("news, signed out") << Issue(&Zentroapi::get_news, news(4, 7)) << false;
        QTest::newRow("conference, no address")
            << Issue(&Zentroapi::post_morvtalk_conf_dir_enter, conferenceCall(QString(), { "a" })) << true;
        QTest::newRow("conference, not an address")
            << Issue(&Zentroapi::post_morvtalk_conf_dir_enter, conferenceCall("http://", { "a" })) << true;
        QTest::newRow("conference, signed out")
            << Issue(&Zentroapi::post_morvtalk_conf_dir_enter, conferenceCall("http://127.0.0.1:1", { "a" }))
            << false;
    }

    void refusals() { CheckRefused(); }

    void counters()
    {
        service_->route("GET", "/v3/news/{mask}",
                        TestReply::raw(R"({"chat":3,"newsgroup":"5","informfeed":3.6,"note":4294967297,)"
                                       R"("vote":true,"todo":-1})"));
        QVERIFY(Issue(&Zentroapi::get_news, news(4, 7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_news_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->chat, 3u);
        QCOMPARE(r->newsgroup, 5u); // a decimal text
        QCOMPARE(r->informfeed, 4u); // rounded
        QCOMPARE(r->note, 1u); // cut to 32 bits
        QCOMPARE(r->vote, 1u); // true reads as 1
        QCOMPARE(r->todo, 0xFFFFFFFFu);
        QCOMPARE(r->schedule, 0u); // missing
        QCOMPARE(r->arg.team, qint64(7));
    }

    void teamCounters()
    {
        service_->route("GET", "/v3/news/team/{mask}",
                        TestReply::raw(R"({"badges":[{"team":7,"chat":1,"schedule":"2"},{},"x",)"
                                       R"({"note":9},{"team":"9007199254740993","vote":4}]})"));
        QVERIFY(Issue(&Zentroapi::get_news_team, teamNews(245, { 7, 8 }))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_news_team_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->badges.size(), 3);
        QCOMPARE(r->badges.at(0).team, qint64(7));
        QCOMPARE(r->badges.at(0).chat, 1u);
        QCOMPARE(r->badges.at(0).schedule, 2u);
        QCOMPARE(r->badges.at(1).team, qint64(0)); // without "team"
        QCOMPARE(r->badges.at(1).note, 9u);
        QCOMPARE(r->badges.at(2).team, qint64(9007199254740993LL));
        QCOMPARE(r->badges.at(2).vote, 4u);
    }

    void countersOnFailure()
    {
        service_->route("GET", "/{*any}", TestReply::raw(R"({"chat":3,"badges":[{"team":7}]})", 500));
        QVERIFY(Issue(&Zentroapi::get_news, news(4, 7))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_news_team, teamNews(245, { 7 }))(*client_, received_));
        QVERIFY(received_.Wait(2, 10000));
        QCOMPARE(received_.results, QList<int>({ 500, 500 }));
        for (const auto& record : received_.records) {
            if (const auto* one = dynamic_cast<const get_news_Ret*>(record.data()))
                QCOMPARE(one->chat, 0u);
            if (const auto* all = dynamic_cast<const get_news_team_Ret*>(record.data()))
                QVERIFY(all->badges.isEmpty());
        }
    }

    void relayOpened()
    {
        service_->route(
            "POST", "/v3/relay/{team}/{user}",
            TestReply::raw(R"({"relaykey":"k-9","relayhost":"relay.example:443","remoteip":"1.2.3.4",)"
                           R"("clientip":"10.0.0.2","others":[{"remoteip":"5.6.7.8","clientip":)"
                           R"("10.0.0.9"},{},7]})"));
        QVERIFY(Issue(&Zentroapi::post_relay, relay(7, 1002))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_relay_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->relaykey, QString("k-9"));
        QCOMPARE(r->relayhost, QString("relay.example:443"));
        QCOMPARE(r->remoteip, QString("1.2.3.4"));
        QCOMPARE(r->clientip, QString("10.0.0.2"));
        QCOMPARE(r->others.size(), 3); // every element gives an entry
        QCOMPARE(r->others.at(0).remoteip, QString("5.6.7.8"));
        QCOMPARE(r->others.at(0).clientip, QString("10.0.0.9"));
        QVERIFY(r->others.at(2).remoteip.isEmpty());
        QCOMPARE(r->arg.files, QList<QString> { "/tmp/a.txt" });
    }

    void relayWithoutPeers()
    {
        service_->route("POST", "/v3/relay/{team}/{user}", TestReply::raw(R"({"relaykey":"k-9"})"));
        QVERIFY(Issue(&Zentroapi::post_relay, relay(7, 1002))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QVERIFY(received_.Last<post_relay_Ret>()->others.isEmpty());
    }

    void relayIsNotOpenedTwice()
    {
        // A lost answer may still have opened a session: the caller hears of the failure.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence("POST", "/{*any}",
                                QList<TestReply> { TestReply::dropped(), TestReply::raw("{}") });
        QVERIFY(Issue(&Zentroapi::post_relay, relay(7, 1002))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(received_.results.first() != 0);
    }

    void relayUser()
    {
        service_->route("GET", "/v3/relay/user/{key}",
                        TestReply::raw(R"({"team":"7","user":"18446744073709551615","remoteip":"1.2.3.4",)"
                                       R"("clientip":5,"relayhost":"relay.example"})"));
        QVERIFY(Issue(&Zentroapi::get_relay_user, key<get_relay_user_Arg>("k"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_relay_user_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->team, qint64(7));
        QCOMPARE(r->user, qint64(-1));
        QCOMPARE(r->remoteip, QString("1.2.3.4"));
        QVERIFY(r->clientip.isEmpty()); // a number is no text
        QCOMPARE(r->relayhost, QString("relay.example"));
    }

    void relayClosedOnlyBy204()
    {
        service_->route("DELETE", "/{*any}", TestReply::raw("{}"));
        QVERIFY(Issue(&Zentroapi::delete_relay, key<delete_relay_Arg>("k"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 200 });
    }

    void conference_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("list");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList { "kim" } << QString("kim");
        QTest::newRow("two") << QStringList { "kim", "lee" } << QString("kim||lee");
    }

    void conference()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, list);
        // No service server points at it: the address comes from the edition.
        UseOnlyServer(ApiServer::Auth, *service_);
        service_->route(
            "POST", "/_api/conf_dir_enter.php",
            // (The slashes are escaped: moc takes "//" in a raw string for a comment.)
            TestReply::raw(R"({"code":"200","message":"ok","results":[{"url":"https:\/\/c.example/1"}]})"));
        const QString server = QStringLiteral("http://%1/").arg(service_->hostAndPort());
        QVERIFY(Issue(&Zentroapi::post_morvtalk_conf_dir_enter, conferenceCall(server, ids))(*client_,
                                                                                             received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.rawPath, QByteArray("/_api/conf_dir_enter.php"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QVERIFY(!req.hasHeader("Authorization")); // the token stays with the service
        QCOMPARE(req.json(), (QJsonObject { { "userIdList", list } }));
        const auto* r = received_.Last<post_morvtalk_conf_dir_enter_Ret>();
        QCOMPARE(r->code, QString("200"));
        QCOMPARE(r->message, QString("ok"));
        QCOMPARE(
            QJsonDocument::fromJson(r->results.toUtf8()).array().at(0).toObject().value("url").toString(),
            QString("https://c.example/1"));
        QVERIFY(r->results.contains('\n')); // indented
        QCOMPARE(r->arg.room, qint64(5001));
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("request url http://"));
        QVERIFY(log.contains("c.example/1"));
    }

    void conferenceWithoutResults()
    {
        service_->route("POST", "/_api/conf_dir_enter.php",
                        TestReply::raw(R"({"code":"500","message":"busy"})"));
        const QString server = QStringLiteral("http://%1").arg(service_->hostAndPort());
        QVERIFY(Issue(&Zentroapi::post_morvtalk_conf_dir_enter, conferenceCall(server, { "a" }))(*client_,
                                                                                                 received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_morvtalk_conf_dir_enter_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->code, QString("500"));
        QCOMPARE(r->results, QString::fromUtf8(QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented)));
    }

    void conferenceUntracked()
    {
        // Without a callback the request still goes, but leaves no request line.
        service_->route("POST", "/_api/conf_dir_enter.php", TestReply::raw("{}"));
        post_morvtalk_conf_dir_enter_Arg arg
            = conferenceCall(QStringLiteral("http://%1").arg(service_->hostAndPort()), { "someone" });
        QVERIFY(client_->post_morvtalk_conf_dir_enter(arg, nullptr, nullptr));
        QVERIFY(WaitFor([this] { return service_->requestCount() == 1; }));
        QVERIFY(!ReadTraceLog().contains("request url"));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("truncated") << QByteArray(R"({"relaykey":"k","others":[{"remoteip":)");
        QTest::newRow("array for object") << QByteArray(R"([{"relaykey":"k"}])");
        QTest::newRow("numbers for strings") << QByteArray(R"({"relaykey":5,"others":{"remoteip":"x"}})");
        QTest::newRow("empty") << QByteArray();
        QByteArray big = R"({"others":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"remoteip":5,"clientip":7},)";
        big += "{}";
        QTest::newRow("10 MB, unterminated") << big;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        service_->route("POST", "/{*any}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::post_relay, relay(7, 5))(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<post_relay_Ret>();
        QCOMPARE(r->result, 0);
        QVERIFY(r->relaykey.isEmpty());
        QVERIFY(r->others.isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestNewsRelayCalls)
#include "tst_newsrelaycalls.moc"
