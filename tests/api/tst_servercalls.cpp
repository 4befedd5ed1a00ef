#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"

#include <memory>

namespace {

IssueCall issueServer(const QString& email)
{
    return [=](Zentroapi& client, Received& received) {
        get_server_Arg arg;
        arg.email = email;
        return client.get_server(arg, &received, &Received::Keep<get_server_Ret>);
    };
}

IssueCall issueEdgeBase()
{
    return [](Zentroapi& client, Received& received) {
        get_edge_base_Arg arg;
        return client.get_edge_base(arg, &received, &Received::Keep<get_edge_base_Ret>);
    };
}

IssueCall issueEdgeConfig(const QString& type, const QString& key = QString())
{
    return [=](Zentroapi& client, Received& received) {
        get_edge_config_Arg arg;
        arg.type = type;
        arg.key = key;
        return client.get_edge_config(arg, &received, &Received::Keep<get_edge_config_Ret>);
    };
}

IssueCall issueUserCount(qint64 team)
{
    return [=](Zentroapi& client, Received& received) {
        get_status_usercount_Arg arg;
        arg.team = team;
        return client.get_status_usercount(arg, &received, &Received::Keep<get_status_usercount_Ret>);
    };
}

IssueCall issueLicenses()
{
    return [](Zentroapi& client, Received& received) {
        get_licenses_Arg arg;
        return client.get_licenses(arg, &received, &Received::Keep<get_licenses_Ret>);
    };
}

IssueCall issuePermission(int callerData)
{
    return [=](Zentroapi& client, Received& received) {
        get_internal_permission_check_Arg arg;
        arg.callerData = callerData;
        return client.get_internal_permission_check(arg, &received,
                                                    &Received::Keep<get_internal_permission_check_Ret>);
    };
}

} // namespace

class TestServerCalls : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Received received_;

    const edge_config_info& fetchEdgeConfig(const TestReply& reply)
    {
        service_->route("GET", "/v3/config", reply);
        static edge_config_info none;
        if (!issueEdgeConfig("login")(*client_, received_) || !received_.Wait(1))
            return none;
        return received_.Last<get_edge_config_Ret>()->data;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetTraceLevel(3);
    }

    void init()
    {
        ApiReply::SetIdleTimeouts(30000, 900000);
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        received_ = Received();
    }

    void cleanup()
    {
        client_.reset();
        service_.reset();
    }

    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<ApiServer>("server");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("authorization");
        const QByteArray form("application/x-www-form-urlencoded");
        const QByteArray json("application/json");
        QTest::newRow("discovery before sign-in")
            << issueServer("kim+1@vorlane.example") << ApiServer::Auth << false << QByteArray("/v3/server")
            << QByteArray("email=kim%2B1%40vorlane.example") << form << false;
        QTest::newRow("discovery without an address")
            << issueServer("") << ApiServer::Auth << true << QByteArray("/v3/server") << QByteArray() << form
            << false;
        QTest::newRow("edge base") << issueEdgeBase() << ApiServer::Api << true << QByteArray("/")
                                   << QByteArray() << QByteArray() << false;
        QTest::newRow("edge sections")
            << issueEdgeConfig("login,banner,file,search") << ApiServer::Api << true
            << QByteArray("/v3/config") << QByteArray("type=login%2Cbanner%2Cfile%2Csearch") << QByteArray()
            << true;
        QTest::newRow("edge section and key")
            << issueEdgeConfig("notice", "a&b=c") << ApiServer::Api << true << QByteArray("/v3/config")
            << QByteArray("type=notice&key=a%26b%3Dc") << QByteArray() << true;
        QTest::newRow("edge without sections")
            << issueEdgeConfig("") << ApiServer::Api << true << QByteArray("/v3/config") << QByteArray()
            << QByteArray() << true;
        QTest::newRow("member counts") << issueUserCount(9007199254740993LL) << ApiServer::Auth << true
                                       << QByteArray("/v3/status/usercount")
                                       << QByteArray("team=9007199254740993") << QByteArray() << true;
        QTest::newRow("plans") << issueLicenses() << ApiServer::Auth << true << QByteArray("/v3/licenses")
                               << QByteArray() << json << true;
        QTest::newRow("permission") << issuePermission(3) << ApiServer::Auth << true
                                    << QByteArray("/internal/permission/check") << QByteArray() << json
                                    << false;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(ApiServer, server);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, authorization);
        if (!signedIn)
            Zentroapi::ClearSession();
        // Tunnelling on: none of these is a PUT or DELETE.
        UseOnlyServer(server, *service_, true);
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        service_->route("GET", "/", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.header("Content-Type"), contentType);
        QCOMPARE(req.hasHeader("Authorization"), authorization);
        if (authorization)
            QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QVERIFY(req.body.isEmpty());
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("edge base, signed out") << issueEdgeBase() << false;
        QTest::newRow("edge sections, signed out") << issueEdgeConfig("login") << false;
        QTest::newRow("member counts, signed out") << issueUserCount(5) << false;
        QTest::newRow("member counts of team 0") << issueUserCount(0) << true;
        QTest::newRow("plans, signed out") << issueLicenses() << false;
        QTest::newRow("permission, signed out") << issuePermission(1) << false;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        if (!signedIn)
            Zentroapi::ClearSession();
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void discoveryWithoutHost()
    {
        const ServerInfo none { false, QString() };
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, none, s, s, s, s);
        QVERIFY(!issueServer("kim@vorlane.example")(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    void discoveryReply_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("groups") << TestReply::raw(Fixture("server_list.json")) << 0
                                << QStringList { "9007199254740993|Zentro|2024-05-01 02:00|2024-05-01 "
                                                 "06:00|Maintenance until 06:00.",
                                                 "2|Zentro|||" };
        QTest::newRow("object in place of the list")
            << TestReply::raw(R"({"group_idx":1})") << 0 << QStringList();
        QTest::newRow("not JSON") << TestReply::raw("<html>", 200, "text/html") << 0 << QStringList();
        QTest::newRow("server error")
            << TestReply::raw(Fixture("server_list.json"), 500) << 500 << QStringList();
    }

    void discoveryReply()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QStringList, servers);
        service_->route("GET", "/v3/server", reply);
        QVERIFY(issueServer("kim@vorlane.example")(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_server_Ret>();
        QCOMPARE(r->result, result);
        QStringList got;
        for (const server_info& s : r->servers)
            got << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(s.group_idx)
                       .arg(s.serviceName, s.check_start_date, s.check_end_date, s.check_message);
        QCOMPARE(got, servers);
        // The sign-in goes on with the address it asked for.
        QCOMPARE(r->arg.email, QString("kim@vorlane.example"));
    }

    void edgeBaseReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<QString>("version");
        QTest::newRow("empty object: defaults")
            << QByteArray("{}") << QList<int> { 10, 200, -1, -1, -1, -1 } << "";
        QTest::newRow("all given") << QByteArray(
            R"({"version":"3.1","room_name_usercount":4,"room_max_usercount":300,)"
            R"("note_max_usercount":50,"feed_group_max_usercount":0,"todo_max_usercount":20,)"
            R"("schedule_max_usercount":30,"room_placeholder":"Room name"})")
                                   << QList<int> { 4, 300, 50, 0, 20, 30 } << "3.1";
        QTest::newRow("not whole numbers: defaults")
            << QByteArray(R"({"room_name_usercount":"4","room_max_usercount":2.5,"note_max_usercount":true})")
            << QList<int> { 10, 200, -1, -1, -1, -1 } << "";
    }

    void edgeBaseReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, limits);
        QFETCH(QString, version);
        service_->route("GET", "/", TestReply::raw(body));
        QVERIFY(issueEdgeBase()(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_edge_base_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->version, version);
        QCOMPARE(
            (QList<int> { r->room_name_usercount, r->room_max_usercount, r->note_max_usercount,
                          r->feed_group_max_usercount, r->todo_max_usercount, r->schedule_max_usercount }),
            limits);
        QCOMPARE(r->room_placeholder, version.isEmpty() ? QString() : QString("Room name"));
    }

    void edgeConfigReply()
    {
        const edge_config_info& c = fetchEdgeConfig(
            TestReply::raw(Fixture("edge_config.json")).withHeader("Date", "Wed, 15 Nov 2023 22:13:20 GMT"));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(c.login_session_timeout, 30);
        QCOMPARE(c.banner_footer.size(), 3); // the empty object is skipped
        const config_banner_info& first = c.banner_footer.at(0);
        QCOMPARE(first.company_code, QString("vor"));
        QCOMPARE(first.image_url, QString("https://img.example/b1.png"));
        QCOMPARE(first.url, QString("https://vor.example"));
        QCOMPARE(first.type, 0);
        QVERIFY(first.is_use);
        QCOMPARE(first.width, 300);
        QCOMPARE(first.height, 60);
        QCOMPARE(c.banner_footer.at(1).type, 1);
        QVERIFY(!c.banner_footer.at(1).is_use); // 1 is not a JSON boolean
        QCOMPARE(c.banner_footer.at(1).width, 0); // nor is "300" a number
        QCOMPARE(c.banner_footer.at(2).type, 2);
        QCOMPARE(c.file_max_count, 10);
        QCOMPARE(c.reply_file_max_count, 1);
        QCOMPARE(c.file_max_size, qint64(104857600));
        QCOMPARE(c.file_max_total_size, qint64(500) * 1048576); // a numeric text reads too
        QCOMPARE(c.file_extension_whitelist, (QStringList { "txt", "png", "pdf" }));
        QCOMPARE(c.search_company.size(), 2);
        QCOMPARE(c.search_company.at(0).company_id, QString("c-1"));
        QCOMPARE(c.search_company.at(0).name, QString("Vorlane"));
        QCOMPARE(c.search_company.at(1).company_id, QString()); // a number is not a text
        const popup_notice_info& n = c.popup_notice;
        QVERIFY(n.is_show);
        QCOMPARE(n.start_date, qint64(1700000000));
        QCOMPARE(n.end_date, qint64(1800000000));
        QCOMPARE(n.title, QString("Notice"));
        QCOMPARE(n.contents, QString("Service window on Sunday."));
        QCOMPARE(n.update_date, qint64(1700000500));
        QCOMPARE(n.view_type, 2);
        QCOMPARE(n.serverTime, qint64(1700086400));
    }

    // Dates past 2106 do not fit 32 bits; they stay whole.
    void edgeConfigNoticeDatesAre64Bit()
    {
        TestReply reply = TestReply::raw(
            R"({"data":{"popup_notice":{"is_show":true,"start_date":4294967296,"end_date":"5000000000",)"
            R"("update_date":4294967297}}})");
        reply.withHeader("Date", "Sun, 07 Feb 2106 06:28:16 GMT");
        const edge_config_info& c = fetchEdgeConfig(reply);
        QCOMPARE(c.popup_notice.start_date, qint64(4294967296));
        QCOMPARE(c.popup_notice.end_date, qint64(5000000000));
        QCOMPARE(c.popup_notice.update_date, qint64(4294967297));
        QCOMPARE(c.popup_notice.serverTime, qint64(4294967296));
    }

    void edgeConfigDefaults_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<int>("replyCount");
        QTest::addColumn<qint64>("serverTime");
        QTest::addColumn<int>("whitelist");
        QTest::newRow("no data") << QByteArray("{}") << QByteArray() << qint64(-1) << 1 << qint64(0) << 0;
        QTest::newRow("empty data") << QByteArray(R"({"data":{}})") << QByteArray() << qint64(-1) << 1
                                    << qint64(0) << 0;
        QTest::newRow("size null, list a text")
            << QByteArray(R"({"data":{"file_max_size":null,"file_extension_whitelist":"txt"}})")
            << QByteArray() << qint64(-1) << 1 << qint64(0) << 0;
        QTest::newRow("size not a number")
            << QByteArray(R"({"data":{"file_max_size":"big","reply_file_max_count":3}})") << QByteArray()
            << qint64(-1) << 3 << qint64(0) << 0;
        QTest::newRow("size too large for bytes")
            << QByteArray(R"({"data":{"file_max_size":"18446744073709551615"}})") << QByteArray()
            << qint64(-1) << 1 << qint64(0) << 0;
        QTest::newRow("notice without a date") << QByteArray(R"({"data":{"popup_notice":{"is_show":true}}})")
                                               << QByteArray() << qint64(-1) << 1 << qint64(-1) << 0;
        QTest::newRow("notice with a bad date")
            << QByteArray(R"({"data":{"popup_notice":{"is_show":true}}})") << QByteArray("yesterday")
            << qint64(-1) << 1 << qint64(-1) << 0;
        QTest::newRow("empty notice keeps the date out")
            << QByteArray(R"({"data":{"popup_notice":{}}})") << QByteArray("Wed, 15 Nov 2023 22:13:20 GMT")
            << qint64(-1) << 1 << qint64(0) << 0;
        QTest::newRow("list of mixed entries")
            << QByteArray(R"({"data":{"file_max_size":0,"file_extension_whitelist":["a",1]}})")
            << QByteArray() << qint64(0) << 1 << qint64(0) << 2;
    }

    void edgeConfigDefaults()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, date);
        QFETCH(qint64, maxSize);
        QFETCH(int, replyCount);
        QFETCH(qint64, serverTime);
        QFETCH(int, whitelist);
        TestReply reply = TestReply::raw(body);
        if (!date.isEmpty())
            reply.withHeader("Date", date);
        const edge_config_info& c = fetchEdgeConfig(reply);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(c.file_max_size, maxSize);
        QCOMPARE(c.file_max_total_size, qint64(-1));
        QCOMPARE(c.file_max_count, -1);
        QCOMPARE(c.reply_file_max_count, replyCount);
        QCOMPARE(c.login_session_timeout, 0);
        QCOMPARE(c.popup_notice.serverTime, serverTime);
        QCOMPARE(c.file_extension_whitelist.size(), whitelist);
        QVERIFY(c.banner_footer.isEmpty() && c.search_company.isEmpty());
    }

    void edgeConfigFailureKeepsDefaults()
    {
        const edge_config_info& c = fetchEdgeConfig(TestReply::raw(Fixture("edge_config.json"), 500));
        QCOMPARE(received_.results, QList<int> { 500 });
        const edge_config_info defaults;
        QCOMPARE(c.reply_file_max_count, -1);
        QCOMPARE(c.file_max_size, defaults.file_max_size);
        QCOMPARE(c.login_session_timeout, 0);
        QVERIFY(c.banner_footer.isEmpty());
        QVERIFY(!c.popup_notice.is_show);
    }

    void userCountReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("values");
        QTest::newRow("counts") << QByteArray(
            R"({"team_index":"77","approval":3,"block":1,"wait":2,"exit":4})")
                                << QList<qint64> { 77, 3, 1, 2, 4 };
        QTest::newRow("texts are not counts")
            << QByteArray(R"({"team_index":77,"approval":"3"})") << QList<qint64> { 77, 0, 0, 0, 0 };
        QTest::newRow("not JSON") << QByteArray("<html>") << QList<qint64> { 0, 0, 0, 0, 0 };
    }

    void userCountReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, values);
        service_->route("GET", "/v3/status/usercount", TestReply::raw(body));
        QVERIFY(issueUserCount(77)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_status_usercount_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE((QList<qint64> { r->team_index, r->approval, r->block, r->wait, r->exit }), values);
    }

    void licensesReply()
    {
        service_->route("GET", "/v3/licenses", TestReply::raw(Fixture("licenses.json")));
        QVERIFY(issueLicenses()(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_licenses_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->licenses.size(), 2);
        const license_info& premium = r->licenses.at(0);
        QCOMPARE(premium.team_index, qint64(9007199254740993LL));
        QCOMPARE(premium.user_count, 50);
        QCOMPARE(premium.user_idx, qint64(501));
        QCOMPARE(premium.user_disk_size, qint64(1073741824));
        QCOMPARE(premium.upload_limit, qint64(104857600));
        QCOMPARE(premium.license_type, QString("premium"));
        QCOMPARE(premium.start_date, QString("2024-01-01"));
        QCOMPARE(premium.end_date, QString("2024-12-31"));
        const license_info& other = r->licenses.at(1);
        QCOMPARE(other.team_index, qint64(8));
        QCOMPARE(other.user_count, 0);
        QCOMPARE(other.user_disk_size, qint64(0));
    }

    void permission_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("permitted") << TestReply::empty(200) << 0;
        QTest::newRow("forbidden") << TestReply::raw(R"({"message":"no"})", 403) << 403;
        QTest::newRow("204 is not accepted") << TestReply::empty(204) << 204;
        // An empty answer still reaches the caller.
        QTest::newRow("304 is not accepted") << TestReply::empty(304) << 304;
    }

    void permission()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("GET", "/internal/permission/check", reply);
        QVERIFY(issuePermission(42)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_internal_permission_check_Ret>();
        QCOMPARE(r->result, result);
        QCOMPARE(r->arg.callerData, 42);
    }

    void timeOutIsSentOnce()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(
            "GET", "/v3/config",
            QList<TestReply> { TestReply::never(), TestReply::raw(Fixture("edge_config.json")) });
        QVERIFY(issueEdgeConfig("login,banner,file,search")(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        QCOMPARE(service_->requests().first().rawQuery, service_->lastRequest().rawQuery);
        QCOMPARE(received_.Last<get_edge_config_Ret>()->data.login_session_timeout, 30);
    }

    void recordDefaults()
    {
        const edge_config_info config;
        QCOMPARE(config.login_session_timeout, 0);
        QCOMPARE(config.file_max_count, -1);
        QCOMPARE(config.reply_file_max_count, -1);
        QCOMPARE(config.file_max_size, qint64(-1));
        QCOMPARE(config.file_max_total_size, qint64(-1));
        QVERIFY(config.file_extension_whitelist.isEmpty() && config.banner_footer.isEmpty());
        QCOMPARE(config.popup_notice.serverTime, qint64(0));
        const get_server_Ret server;
        QCOMPARE(server.max_usercount, -1);
        QCOMPARE(server.errorCode, 1000);
    }
};

ZENTRO_TEST_MAIN(TestServerCalls)
#include "tst_servercalls.moc"
