/*
 * Drives the shared request code through a probe call against a local HTTP service and checks both
 * ends: what arrived on the wire and what the callback received. A test sets routes on service_,
 * issues a call with send(), lets the event loop run in waitAnswers(), then reads answers_, the
 * trace log and the logout codes in sink_. Tokens, servers and idle limits are static state shared
 * by the whole process, so init() sets them anew before each test function.
 */
#include "ProbeClient.h"
#include "RefusedPort.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/CustomEventNotify.h"
#include "api/ThreadNetworkManager.h"
#include "app/AppConfig.h"
#include "common/TraceLog.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

// Lets an ApiMethod travel in a QVariant, which the data table of tunnelling() needs for its
// method column.
Q_DECLARE_METATYPE(ApiMethod)

namespace {

// Collects the logout requests that the retry rule posts.
class EventSink : public QObject
{
public:
    QList<int> codes;

protected:
    // The type is compared before the cast because other events reach this object too; those go on
    // to QObject. Returning true marks the logout request as handled.
    bool event(QEvent* e) override
    {
        if (e->type() == CustomEventNotify::EventType) {
            codes << static_cast<CustomEventNotify*>(e)->code;
            return true;
        }
        return QObject::event(e);
    }
};

// A log that cannot be opened reads as empty, as it does before a test has written its first line.
QByteArray readLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False selects plain HTTP; invalidServerRefused() shows both values turned into addresses.
ServerInfo plain(const QString& host)
{
    return ServerInfo { false, host };
}

} // namespace

// The private members are the state of one test function. init() rebuilds or clears them, so no
// test depends on the order in which the functions run.
class TestApiCore : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<ProbeClient> client_;
    // Callbacks append here through the pointer that send() passes as user data, so the list has
    // to outlive the requests of client_.
    QList<ProbeAnswer> answers_;
    EventSink sink_;

    // All five server roles get the same host, so a call reaches the service whichever role it
    // names.
    void useServers(const QString& host, bool tunnelling = false)
    {
        Zentroapi::SetServers(tunnelling, plain(host), plain(host), plain(host), plain(host), plain(host));
    }
    // Runs the event loop in steps of 10 ms, since callbacks arrive through it. It returns true
    // for n answers or more, so a test that expects exactly one also compares the size of the
    // list.
    bool waitAnswers(int n, int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (answers_.size() < n && timer.elapsed() < ms)
            QTest::qWait(10);
        return answers_.size() >= n;
    }
    // False means the call was refused before anything was sent.
    bool send(probe_Arg& arg) { return client_->probe(arg, &answers_, &ProbeClient::Record); }

private slots:
    void initTestCase()
    {
        // The User-Agent checks expect this version after the program's name.
        QCoreApplication::setApplicationVersion("4.1.6.4");
        // The test object owns the configuration; secretsNeverLogged() reads it back through
        // AppConfig::instance().
        new AppConfig(this);
        SetTraceLevel(3);
    }

    void init()
    {
        // Some tests count log lines, so lines left by an earlier test must be gone.
        QFile::remove(TraceLogFilePath());
        // The limits outlast a test: the 150 ms that the retry tests set would otherwise cut off
        // slow answers in the next one.
        ApiReply::SetIdleTimeouts(30000, 900000);
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        useServers(service_->hostAndPort());
        // Signs in again after tests that cleared the session; without a token the default probe
        // call is refused.
        Zentroapi::SetTokens("Bearer", "tok-abc-123", "refresh-xyz-789", 3600);
        Zentroapi::SetEventReceiver(&sink_);
        sink_.codes.clear();
        client_ = std::make_unique<ProbeClient>();
        answers_.clear();
    }

    void cleanup()
    {
        // The client goes first, which drops whatever it still has pending while the service is
        // there.
        client_.reset();
        service_.reset();
    }

    void headersOfACall()
    {
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "n" }, { "id", 42 } }));
        probe_Arg arg;
        arg.contentType = "application/json";
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok-abc-123"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("User-Agent"), ("Zentro/4.1.6.4 (" + GetSystemDescription() + ")").toUtf8());
        const ProbeAnswer a = answers_.first();
        QCOMPARE(a.result, 0);
        QCOMPARE(a.name, QString("n"));
        QCOMPARE(a.id, qint64(42));
        QCOMPARE(a.requestCount, 1);
        // The record carries the full address that was requested, built from server and path.
        QCOMPARE(a.requestUrl, service_->url("/v3/probe").toString());

        // No Content-Type and no Authorization where a call sets none.
        arg.contentType.clear();
        arg.authorization = false;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(2));
        QVERIFY(!service_->lastRequest().hasHeader("Authorization"));
        QVERIFY(!service_->lastRequest().hasHeader("Content-Type"));
        // The count is kept in the record's copy of the arguments. The caller's own arg stays at 0
        // after two sends, while the first answer reported 1.
        QCOMPARE(arg.requestCount, 0);
    }

    // With a cache on the client a cacheable answer is kept and answers the
    // same GET again; a call marked AlwaysNetwork still reaches the service
    // and tells every cache on the way not to answer it.
    // No answer of the service comes from a cache: the client keeps none,
    // and a call that must reach the service tells every cache on the way
    // (a proxy's) so.
    void noAnswerFromACache()
    {
        // The reply invites caching for an hour. If anything on the client kept it, the second GET
        // would be answered locally and the service would count one request instead of two.
        service_->route("GET", "/v3/probe",
                        TestReply::json(QJsonObject { { "name", "fresh" } })
                            .withHeader("Cache-Control", "public, max-age=3600")
                            .withHeader("Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT"));
        QVERIFY(testkit::startCounting(*service_));
        probe_Arg arg;
        arg.authorization = false;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(2));
        QCOMPARE(service_->requestCount(), 2);
        QVERIFY(!service_->lastRequest().hasHeader("Cache-Control"));

        arg.alwaysNetwork = true;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(3));
        QCOMPARE(service_->requestCount(), 3);
        QCOMPARE(service_->lastRequest().header("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(service_->lastRequest().header("Pragma"), QByteArray("no-cache"));
        QCOMPARE(answers_.at(2).result, 0);
        QCOMPARE(answers_.at(2).name, QString("fresh"));
    }

    void systemDescription()
    {
        // Compared with the same QSysInfo calls instead of fixed text, so the test holds on any
        // platform.
        const QString text = GetSystemDescription();
        QCOMPARE(text,
                 QSysInfo::productType() + " " + QSysInfo::kernelVersion() + " ; "
                     + QSysInfo::currentCpuArchitecture());
    }

    void userAgentRebuiltAfterLogout()
    {
        Zentroapi::SetApplicationNameForUserAgent("Zentro_notice");
        QVERIFY(Zentroapi::GetUserAgent().startsWith("Zentro_notice/4.1.6.4 ("));
        // Clearing the session empties both tokens, sets the lifetime to 0 and also brings back
        // the default name in the User-Agent. The name set above therefore does not reach later
        // tests.
        Zentroapi::ClearSession();
        QVERIFY(Zentroapi::AccessToken().isEmpty());
        QVERIFY(Zentroapi::RefreshToken().isEmpty());
        QCOMPARE(Zentroapi::TokenLifetime(), 0);
        QVERIFY(Zentroapi::GetUserAgent().startsWith("Zentro/4.1.6.4 ("));
    }

    // Under tunnelling, PUT and DELETE travel as POST with the real method in lower case before
    // the path: DELETE "/v3/feed/7" becomes POST "/delete/v3/feed/7". GET keeps its method and
    // path.
    void tunnelling_data()
    {
        QTest::addColumn<bool>("tunnel");
        QTest::addColumn<ApiMethod>("method");
        QTest::addColumn<QByteArray>("wireMethod");
        QTest::addColumn<QString>("wirePath");
        QTest::addColumn<QByteArray>("wireBody");
        QTest::newRow("delete") << false << ApiMethod::Delete << QByteArray("DELETE") << "/v3/feed/7"
                                << QByteArray();
        QTest::newRow("put") << false << ApiMethod::Put << QByteArray("PUT") << "/v3/feed/7"
                             << QByteArray("{\"a\":1}");
        QTest::newRow("tunnelled delete")
            << true << ApiMethod::Delete << QByteArray("POST") << "/delete/v3/feed/7" << QByteArray();
        QTest::newRow("tunnelled put")
            << true << ApiMethod::Put << QByteArray("POST") << "/put/v3/feed/7" << QByteArray("{\"a\":1}");
        QTest::newRow("get untouched")
            << true << ApiMethod::Get << QByteArray("GET") << "/v3/feed/7" << QByteArray();
    }

    void tunnelling()
    {
        QFETCH(bool, tunnel);
        QFETCH(ApiMethod, method);
        QFETCH(QByteArray, wireMethod);
        QFETCH(QString, wirePath);
        QFETCH(QByteArray, wireBody);
        useServers(service_->hostAndPort(), tunnel);
        // The route exists just for the expected wire method and path, so a request converted
        // wrongly does not get the 204 that the call accepts.
        service_->route(wireMethod, wirePath, TestReply::empty(204));
        probe_Arg arg;
        arg.method = method;
        arg.path = "/v3/feed/7";
        arg.query = "x=1";
        arg.accepted = { 204 };
        if (method == ApiMethod::Put) {
            arg.body = "{\"a\":1}";
            arg.contentType = "application/json";
        }
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 0);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, wireMethod);
        QCOMPARE(req.path, wirePath);
        // The method's prefix changes the path alone; the query must arrive as it was given.
        QCOMPARE(req.rawQuery, QByteArray("x=1"));
        QCOMPARE(req.body, wireBody);
        if (method == ApiMethod::Put)
            QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
    }

    // needsToken and authorization are separate: the first decides whether a call without a
    // session may go out, the second whether the header is written. With needsToken off, the call
    // is sent and still has an Authorization header.
    void refusedWithoutToken()
    {
        Zentroapi::ClearSession();
        probe_Arg arg;
        QVERIFY(!send(arg));
        arg.needsToken = false;
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject()));
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        // The header holds the empty type and token around a blank (trimmed on the wire).
        QVERIFY(service_->lastRequest().hasHeader("Authorization"));
        QCOMPARE(service_->lastRequest().header("Authorization").trimmed(), QByteArray());
        // One request in all proves that the refused call at the start sent nothing.
        QCOMPARE(service_->requestCount(), 1);
    }

    void invalidServerRefused()
    {
        // An empty host gives no usable address, so the call is refused at once instead of failing
        // later through its callback.
        useServers(QString());
        probe_Arg arg;
        QVERIFY(!send(arg));
        // The host text may hold a port and a path, and both survive; the flag chooses the scheme
        // alone.
        QCOMPARE(Zentroapi::MakeServerUrl(ServerInfo { true, "h.example:8443/auth" }).toString(),
                 QString("https://h.example:8443/auth"));
        QCOMPARE(Zentroapi::MakeServerUrl(ServerInfo { false, "h.example" }).toString(),
                 QString("http://h.example"));
    }

    // A call with no callback, or with no user data, is still sent, but it is not counted as
    // pending and nobody is told of its answer. Each half is left out once, so both are needed for
    // a tracked call.
    void untrackedRequest()
    {
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject()));
        probe_Arg arg;
        QVERIFY(client_->probe(arg, &answers_, nullptr));
        QVERIFY(client_->probe(arg, nullptr, &ProbeClient::Record));
        QVERIFY(service_->waitForRequests(2));
        QCOMPARE(client_->PendingRequestCount(), 0);
        // The lines are written after the service has seen the requests, hence the repeated look
        // at the log. Two calls give two lines.
        QTRY_COMPARE(readLog().count(" no reply (reply:"), 2);
        QVERIFY(testkit::settle(*service_));
        QVERIFY(answers_.isEmpty());
    }

    void pendingCountDuringCallback()
    {
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject()));
        // The callback is a plain function pointer and cannot capture, so it reaches the client
        // and the result through statics. The starting value of -1 is no possible count, which
        // shows whether the callback ran.
        static int seen = -1;
        static ProbeClient* client = nullptr;
        client = client_.get();
        probe_Arg arg;
        // The list is passed although the callback ignores it: null user data would make the call
        // untracked, as untrackedRequest() shows.
        QVERIFY(
            client_->probe(arg, &answers_, [](void*, probe_Ret*) { seen = client->PendingRequestCount(); }));
        // During its callback a request still counts as pending, hence 1. It is taken off once the
        // callback has returned, hence 0 below.
        QTRY_COMPARE(seen, 1);
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    void cancelAll()
    {
        // The delay of 300 ms holds the answers back so that all three requests are still pending
        // when they are cancelled.
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject()).withDelay(300));
        probe_Arg arg;
        for (int i = 0; i < 3; ++i)
            QVERIFY(send(arg));
        QCOMPARE(client_->PendingRequestCount(), 3);
        // Waiting until the service has all three makes the cancel hit requests already on the
        // wire, not ones still to be sent.
        QVERIFY(service_->waitForRequests(3));
        client_->CancelAllRequests();
        QCOMPARE(client_->PendingRequestCount(), 0);
        QVERIFY(testkit::settle(*service_));
        // Cancelling calls nobody back, in contrast to OnNetworkReset(), which answers each
        // pending call with result 20.
        QVERIFY(answers_.isEmpty());
        // The same client must go on working after a cancel.
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "again" } }));
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().name, QString("again"));
    }

    void destructionWithPending()
    {
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject()).withDelay(200));
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(send(arg));
        QVERIFY(service_->waitForRequests(2));
        // The client is destroyed with two answers still due. They must be dropped silently, since
        // a late callback would work with a client that no longer exists.
        client_.reset();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(answers_.isEmpty());
    }

    // A known error word in a JSON body decides the result, whatever the status. Without one the
    // result is 0 for an accepted status and the status itself otherwise. So status 400 with
    // "id_pw_not_match" gives 10, status 400 with "nope" gives 400, and status 200 with "whatever"
    // gives 0.
    void classification_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("accepted");
        QTest::addColumn<int>("result");
        const QList<int> ok { 200 };
        const QByteArray json("application/json; charset=utf-8");
        QTest::newRow("200 accepted") << 200 << json << QByteArray("{}") << ok << 0;
        QTest::newRow("known error wins over 200")
            << 200 << json << QByteArray(R"({"error":"invalid_token"})") << ok << 401;
        QTest::newRow("unknown error on 200 is success")
            << 200 << json << QByteArray(R"({"error":"whatever"})") << ok << 0;
        QTest::newRow("400 id_pw_not_match")
            << 400 << json << QByteArray(R"({"error":"id_pw_not_match"})") << ok << 10;
        QTest::newRow("400 unknown string") << 400 << json << QByteArray(R"({"error":"nope"})") << ok << 400;
        QTest::newRow("500 unknown string") << 500 << json << QByteArray(R"({"error":"nope"})") << ok << 500;
        // A success status is not enough by itself: 204 has to be in the call's own list, or it
        // comes back as result 204.
        QTest::newRow("204 where only 200 accepted") << 204 << json << QByteArray() << ok << 204;
        QTest::newRow("204 accepted") << 204 << json << QByteArray() << QList<int> { 200, 204 } << 0;
        // The body is searched for an error word just when the reply calls itself JSON; here the
        // status decides although the word is a known one.
        QTest::newRow("error ignored for text/html")
            << 400 << QByteArray("text/html") << QByteArray(R"({"error":"id_pw_not_match"})") << ok << 400;
        QTest::newRow("body not json") << 200 << json << QByteArray("<html>") << ok << 0;
        QTest::newRow("otp_required") << 401 << json << QByteArray(R"({"error":"otp_required"})") << ok << 17;
        QTest::newRow("expired_account")
            << 403 << json << QByteArray(R"({"error":"expired_account"})") << ok << 23;
        QTest::newRow("invalid_users")
            << 403 << json << QByteArray(R"({"error":"invalid_users"})") << ok << 403;
        QTest::newRow("404") << 404 << json << QByteArray("{}") << ok << 404;
        QTest::newRow("all success codes")
            << 207 << json << QByteArray("{}") << Zentroapi::AllSuccessCodes() << 0;
        // A body that does not parse holds no error word, so the accepted status still makes this
        // a success.
        QTest::newRow("truncated json") << 200 << json << QByteArray(R"({"name":"x","id":)") << ok << 0;
        // Every error word the service sends, each failing even with a 200.
        const QList<QPair<const char*, int>> words {
            { "expired_account", 23 },
            { "expired_password", 15 },
            { "id_pw_not_match", 10 },
            { "inactive_account", 13 },
            { "invalid_account", 14 },
            { "invalid_client", 12 },
            { "invalid_token", 401 },
            { "invalid_users", 403 },
            { "otp_expired", 18 },
            { "otp_mismatch", 19 },
            { "otp_required", 17 },
            { "overflow_password_match_count", 16 },
            { "privacy_policy_required", 22 },
            { "size_limit_exceeded", 9 },
            { "temp_password", 21 },
        };
        // Status 200 is in the accepted list, so a word missing from the client's table would give
        // 0 and fail its row.
        for (const auto& word : words) {
            QTest::addRow("word %s", word.first)
                << 200 << json << QStringLiteral(R"({"error":"%1"})").arg(word.first).toUtf8() << ok
                << word.second;
        }
        // Exact words only; the two names that are no error words match nothing.
        const char* const noWords[] = { "INVALID_TOKEN",  "Invalid_token", " invalid_token",
                                        "invalid_token ", "max_usercount", "canceled_by_network_reset" };
        for (const char* word : noWords) {
            QTest::addRow("not a word: '%s'", word)
                << 200 << json << QStringLiteral(R"({"error":"%1"})").arg(word).toUtf8() << ok << 0;
        }
        QTest::newRow("error a number") << 200 << json << QByteArray(R"({"error":401})") << ok << 0;
        QTest::newRow("error null") << 200 << json << QByteArray(R"({"error":null})") << ok << 0;
    }

    void classification()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, accepted);
        QFETCH(int, result);
        service_->route("GET", "/v3/probe", TestReply::raw(body, status, contentType));
        probe_Arg arg;
        arg.accepted = accepted;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, result);
        // One call gives one answer, whatever the reply looks like.
        QCOMPARE(answers_.size(), 1);
        // An unaccepted 204 has no body to explain the failure, so the trace log must at least
        // name the call.
        if (result != 0 && status == 204)
            QVERIFY(readLog().contains("Zentroapi::probe_finished : api error (reply:"));
    }

    // The extra fields of a failed reply are read even though its error word "x" is unknown and
    // the status 413 becomes the result.
    void errorExtras()
    {
        service_->route("GET", "/v3/probe",
                        TestReply::raw(R"({"error":"x","invalid_users":[5, "7", 9007199254740993],)"
                                       R"("max_usercount":30,"errorCode":1316,"val":"12","message":"limit"})",
                                       413));
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        const ProbeAnswer a = answers_.first();
        QCOMPARE(a.result, 413);
        // Ids may come as numbers or as text. The last one is 2 to the power 53 plus 1, which a
        // double cannot hold: read through one, it would end in 992 instead of 993.
        QCOMPARE(a.invalidUsers, (QVector<qint64> { 5, 7, 9007199254740993LL }));
        QCOMPARE(a.errorCode, 1316);
        // "val" of error 1316 is the limit; it replaces the count read before it.
        QCOMPARE(a.maxUserCount, 12);
        QVERIFY(readLog().contains("Zentroapi::ParseApiErrorCode : errorCode : 1316"));
        QVERIFY(readLog().contains("Zentroapi::ParseApiErrorCode : " + QByteArray(54, '+')));
    }

    // The value is taken for code 1316 alone, and just from text that is a number: "5" gives 5,
    // while the number 5, "five" or a missing val gives 0. In the other rows the count stays at
    // the record's initial -1, and a missing or unreadable code leaves 1000.
    void errorCodeValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("value");
        QTest::newRow("1316 with text") << QByteArray(R"({"errorCode":1316,"val":"5"})") << 1316 << 5;
        QTest::newRow("1316 with number") << QByteArray(R"({"errorCode":1316,"val":5})") << 1316 << 0;
        QTest::newRow("1316 without val") << QByteArray(R"({"errorCode":1316})") << 1316 << 0;
        QTest::newRow("1316 with letters") << QByteArray(R"({"errorCode":1316,"val":"five"})") << 1316 << 0;
        QTest::newRow("code not a number") << QByteArray(R"({"errorCode":"x"})") << 1000 << -1;
        QTest::newRow("no code") << QByteArray(R"({"val":"5"})") << 1000 << -1;
        QTest::newRow("other code") << QByteArray(R"({"errorCode":1201,"val":"5"})") << 1201 << -1;
    }

    void errorCodeValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, errorCode);
        QFETCH(int, value);
        common_Ret record;
        Zentroapi::ParseApiErrorCode(QJsonDocument::fromJson(body).object(), &record);
        QCOMPARE(record.errorCode, errorCode);
        QCOMPARE(record.max_usercount, value);
        // Starting at 9 tells a value that was set from one left alone: text in place of a number
        // gives -1, while a missing key does not touch the count.
        int count = 9;
        Zentroapi::ParseMaxUserCount(QJsonDocument::fromJson(R"({"max_usercount":"many"})").object(), count);
        QCOMPARE(count, -1);
        count = 9;
        Zentroapi::ParseMaxUserCount(QJsonObject(), count);
        QCOMPARE(count, 9);
    }

    void unreachable_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("result");
        // The port is found at run time so that nothing listens on it; 0 means none was found, and
        // the rows would be meaningless.
        const quint16 port = testkit::refusedPort();
        QVERIFY(port != 0);
        QTest::newRow("connection refused") << QStringLiteral("127.0.0.1:%1").arg(port) << 1;
        // The .invalid domain is reserved and never resolves, so this row needs no particular
        // network.
        QTest::newRow("host not found") << QStringLiteral("no-such-host.invalid") << 8;
    }

    void unreachable()
    {
        QFETCH(QString, host);
        QFETCH(int, result);
        useServers(host);
        probe_Arg arg;
        QVERIFY(send(arg));
        // A failing name lookup can take longer than the usual 5 seconds.
        QVERIFY(waitAnswers(1, 15000));
        // Neither is sent again, and neither asks for a logout.
        QCOMPARE(answers_.first().result, result);
        // Failing to connect is not retried, unlike the idle timeout and the dropped connection
        // tested below, which end with a count of 2.
        QCOMPARE(answers_.first().requestCount, 1);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(answers_.size(), 1);
        QVERIFY(sink_.codes.isEmpty());
    }

    void sharedStateNeverTears()
    {
        // The event thread builds its poll while the GUI thread refreshes the
        // token and the servers: it sees one whole pair or the other, never a mix.
        const QString tokenA = QString(300, 'a'), tokenB = QString(500, 'b');
        // The two headers differ in type, letters and length, so a mix of type and token, or a
        // half-written token, equals neither.
        const QByteArray headerA = "Bearer " + tokenA.toUtf8(), headerB = "MAC " + tokenB.toUtf8();
        const ServerInfo hostA { true, "a.example:1/x" }, hostB { false, "b.example:2/y" };
        // Even numbers write pair A and odd ones pair B. Tokens and servers are set by two
        // separate calls, so the reader may meet header A beside address B; what must hold is that
        // each is whole in itself.
        const auto writePair = [&](int i) {
            const bool a = i % 2 == 0;
            Zentroapi::SetTokens(a ? "Bearer" : "MAC", a ? tokenA : tokenB, a ? "refresh-a" : "refresh-b", i);
            const ServerInfo& h = a ? hostA : hostB;
            Zentroapi::SetServers(false, h, h, h, h, h);
        };
        // The first pair stands before the reader starts: what init() left is
        // neither pair and would count as torn.
        writePair(0);
        // Atomics, because the poller thread and this one both use these values without a lock.
        std::atomic<bool> stop { false };
        std::atomic<int> torn { 0 }, reads { 0 };
        std::thread poller([&] {
            while (!stop.load()) {
                QNetworkRequest request;
                Zentroapi::SetAuthorization(request);
                const QByteArray header = request.rawHeader("Authorization");
                if (header != headerA && header != headerB)
                    ++torn;
                // The scheme, host, port and path all differ between the two servers, so a mix of
                // any of them shows in the address.
                const QString url = Zentroapi::MakeServerUrl(Zentroapi::Server(ApiServer::Event)).toString();
                if (url != QLatin1String("https://a.example:1/x")
                    && url != QLatin1String("http://b.example:2/y"))
                    ++torn;
                ++reads;
            }
        });
        QElapsedTimer timer;
        timer.start();
        // Goes on for at least 500 ms and at least 1000 reads, so a slow machine still gets a real
        // number of overlaps. With 400 reads after 600 ms it continues; the break ends it after 10
        // seconds.
        for (int i = 1; timer.elapsed() < 500 || reads.load() < 1000; ++i) {
            writePair(i);
            if (timer.elapsed() > 10000)
                break;
        }
        // The thread is stopped and joined before the checks. A failed check returns from the
        // function, and destroying a thread that is still joinable ends the whole program.
        stop = true;
        poller.join();
        QVERIFY(reads.load() > 0);
        QCOMPARE(torn.load(), 0);
    }

    // With no answer at all, the first request runs into the 150 ms limit and is sent once more;
    // the second does the same and ends the call with result 11. The caller hears once, with a
    // count of 2, and a logout is asked for.
    void retryOnIdleTimeout()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("GET", "/v3/probe", TestReply::never());
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(service_->requestCount(), 2);
        const ProbeAnswer a = answers_.first();
        QCOMPARE(a.result, 11);
        QVERIFY(a.timedOut);
        QCOMPARE(a.requestCount, 2);
        QCOMPARE(a.requestUrl, service_->url("/v3/probe").toString());
        // The logout request is a posted event, so it may be delivered after the callback; the
        // check waits for it.
        QTRY_COMPARE(sink_.codes, QList<int> { 2 });
        const QByteArray log = readLog();
        QVERIFY(log.contains("Zentroapi::NeedRetryCall : api retry (function:Zentroapi::probe_finished, "
                             "http_result:11, request_count:1)"));
        QVERIFY(log.contains("postEvent nt_api_logout (function:Zentroapi::probe_finished, http_result:11, "
                             "request_count:2)"));
        // The resend was counted in the record's copy; the caller's arguments are untouched.
        QCOMPARE(arg.requestCount, 0);
    }

    void retryThenSuccess()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        // The first request gets silence and the second the JSON reply, so the name "second"
        // proves that the answer came from the resend.
        service_->routeSequence(
            "GET", "/v3/probe",
            QList<TestReply> { TestReply::never(), TestReply::json(QJsonObject { { "name", "second" } }) });
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 0);
        QCOMPARE(answers_.first().name, QString("second"));
        QCOMPARE(answers_.first().requestCount, 2);
        // A logout is asked for after the second failure, not after the first, so a retry that
        // succeeds leaves no event.
        QVERIFY(sink_.codes.isEmpty());
    }

    void droppedTwice()
    {
        service_->route("GET", "/v3/probe", TestReply::dropped());
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        // A connection closed before any answer gives 7, where silence gives 11; both are retried
        // once and then ask for a logout.
        QCOMPARE(answers_.first().result, 7);
        // Qt's HTTP layer itself resends once when a reused connection closes
        // before any answer; the retry rule adds the second issue on top.
        QVERIFY(service_->requestCount() >= 2);
        // This counts the client's own sends. The service may have seen more, because resends
        // inside Qt are not included.
        QCOMPARE(answers_.first().requestCount, 2);
        QTRY_COMPARE(sink_.codes, QList<int> { 2 });
    }

    void notRetriedWhenCallSaysSo()
    {
        // A POST that changes something: the service may hold it already.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("POST", "/v3/probe", TestReply::never());
        probe_Arg arg;
        arg.method = ApiMethod::Post;
        arg.retry = false;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 11);
        // Gives a resend time to reach the service before the requests are counted.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        // With retry off, a timeout does not ask for a logout either.
        QVERIFY(sink_.codes.isEmpty());
    }

    void postNotReplayedByTheNetworkLayer()
    {
        // A dropped connection before the answer: not even Qt's HTTP layer
        // sends a POST again that the call says must not be replayed.
        service_->route("POST", "/v3/probe", TestReply::dropped());
        probe_Arg arg;
        arg.method = ApiMethod::Post;
        arg.body = R"({"x":1})";
        arg.retry = false;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 7);
        QVERIFY(testkit::settle(*service_));
        // Exactly one, where droppedTwice() accepts two or more for a GET on the same kind of
        // reply.
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(service_->lastRequest().body, QByteArray(R"({"x":1})"));
    }

    // When the retry itself is refused, the caller must still get the result of the first request,
    // or it would wait for ever.
    void resendThatCannotStartStillCallsBack()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("GET", "/v3/probe", TestReply::never());
        probe_Arg arg;
        QVERIFY(send(arg));
        // The first request must be out with its token before the session is cleared; otherwise
        // the test would not reach the retry.
        QVERIFY(service_->waitForRequests(1));
        Zentroapi::ClearSession(); // the retry can no longer be sent
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 11);
        // The refused resend is not counted, so the number matches the one request that the
        // service saw.
        QCOMPARE(answers_.first().requestCount, 1);
        QCOMPARE(service_->requestCount(), 1);
    }

    void idleTimerStopsOnAnswer()
    {
        ApiReply::SetIdleTimeouts(300, 900000);
        service_->route("GET", "/v3/probe",
                        TestReply::json(QJsonObject { { "name", "quick" } }).withDelay(100));
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        // The answer comes after about 100 ms and this adds 400, which passes the limit of 300
        // counted from the send.
        QTest::qWait(400); // past the idle time: a timer left running would answer again
        QCOMPARE(answers_.size(), 1);
        QCOMPARE(answers_.first().result, 0);
        QCOMPARE(service_->requestCount(), 1);
    }

    // A network reset answers the pending calls itself, without waiting for the service, and
    // leaves the client ready for new ones.
    void networkReset()
    {
        service_->route("GET", "/v3/probe", TestReply::never());
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(send(arg));
        QVERIFY(service_->waitForRequests(2));
        client_->OnNetworkReset();
        // Compared with no wait before it: the callbacks run inside OnNetworkReset(), not later
        // from the event loop.
        QCOMPARE(answers_.size(), 2);
        for (const ProbeAnswer& a : answers_)
            QCOMPARE(a.result, 20);
        QCOMPARE(client_->PendingRequestCount(), 0);
        const QByteArray log = readLog();
        QVERIFY(log.contains(
            "Zentroapi::OnNetworkReset : start [replyMap_:2, postMessageQueue_:0, currentSyncReply_:0]"));
        QCOMPARE(log.count("Zentroapi::OnNetworkReset : reply [url:"), 2);
        QVERIFY(log.contains(
            "Zentroapi::OnNetworkReset : finish [replyMap_:0, postMessageQueue_:0, currentSyncReply_:0]"));
        // Usable at once on a fresh manager.
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "after" } }));
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(3));
        QCOMPARE(answers_.last().name, QString("after"));
        // Result 20 is neither retried nor taken as a reason to log out.
        QVERIFY(sink_.codes.isEmpty());
    }

    void badAnswersNeverCrash_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("cut mid body") << TestReply::droppedMidBody(QByteArray(5000, 'x'), 100) << 7;
        QTest::newRow("10 MB body") << TestReply::raw("{\"name\":\"" + QByteArray(10 * 1024 * 1024, 'a')
                                                      + "\"}")
                                    << 0;
        // The length is given because the first byte is zero, where a plain C string would end and
        // leave an empty body.
        QTest::newRow("binary junk") << TestReply::raw(QByteArray("\x00\xff\xfe{\"", 5), 200) << 0;
        // Valid JSON that is not an object has no fields to read, and the accepted status still
        // gives success.
        QTest::newRow("json array") << TestReply::raw("[1,2,3]") << 0;
    }

    void badAnswersNeverCrash()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("GET", "/v3/probe", reply);
        probe_Arg arg;
        // Each reply is tried once, so the result belongs to the first answer and not to a resend.
        arg.retry = false;
        QVERIFY(send(arg));
        // The body of 10 MB may need more than the usual 5 seconds to arrive.
        QVERIFY(waitAnswers(1, 20000));
        // A cut body ends as a closed connection or a network error, never as success.
        if (result == 7)
            QVERIFY(answers_.first().result != 0);
        else
            QCOMPARE(answers_.first().result, result);
    }

    void bearerOnlyToServiceHosts()
    {
        service_->route("GET", "/img/a.png", TestReply::raw("png", 200, "image/png"));
        probe_Arg arg;
        // This server kind takes the complete address from arg.url in place of a server and a
        // path, so the host can be one that the service did not name.
        arg.server = ApiServer::Url;
        arg.url = service_->url("/img/a.png").toString();
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(service_->lastRequest().header("Authorization"), QByteArray("Bearer tok-abc-123"));
        // The same server under another name is not a service host.
        arg.url = QStringLiteral("http://localhost:%1/img/a.png").arg(service_->port());
        // Port and path stay the same, so the host name alone decides that the token is withheld.
        // The request is still sent, just without the header.
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(2));
        QVERIFY(!service_->lastRequest().hasHeader("Authorization"));
        arg.url.clear();
        // An empty address is refused before sending, like an empty server host.
        QVERIFY(!send(arg));
    }

    // Secrets are placed in each spot that a trace could copy from: the session token, the query,
    // the request body, the reply, and a line written directly.
    void secretsNeverLogged()
    {
        service_->route("POST", "/v3/probe",
                        TestReply::json(QJsonObject { { "access_token", "tok-abc-123" } }));
        probe_Arg arg;
        arg.method = ApiMethod::Post;
        arg.body = R"({"password":"p@ss w0rd","refresh_token":"refresh-xyz-789","client_secret":"cs"})";
        arg.query = "token=tok-abc-123&code=123456";
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        // This line bypasses the request code, so the masking has to happen in WriteTraceLog()
        // itself for the checks below to pass.
        WriteTraceLog(1, "Test", "Authorization: Bearer some.jwt.value and %ls",
                      qUtf16Printable(AppConfig::instance()->ClientSecret()));
        const QByteArray log = readLog();
        // Shows that the call was traced at all; with an empty log the search for secrets would
        // succeed without proving anything.
        QVERIFY(log.contains("Zentroapi::probe : send "));
        for (const QByteArray& secret :
             { QByteArray("tok-abc-123"), QByteArray("refresh-xyz-789"), QByteArray("p@ss w0rd"),
               QByteArray("123456"), QByteArray("some.jwt.value"),
               AppConfig::instance()->ClientSecret().toUtf8() })
            QVERIFY2(!log.contains(secret), secret.constData());
    }

    void https_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("result");
        QTest::newRow("test CA trusted") << true << 0;
        QTest::newRow("untrusted certificate") << false << 1;
    }

    void https()
    {
        QFETCH(bool, trusted);
        QFETCH(int, result);
        // The test authority is trusted in both rows, so the second fails because of its own
        // certificate and not because the authority is unknown.
        TestService::trustTestCa();
        TestService tls;
        QVERIFY(trusted ? tls.listenTls() : tls.listenTlsUntrusted());
        tls.route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "secure" } }));
        const ServerInfo server { true, tls.hostAndPort() };
        // Set directly, because useServers() builds plain HTTP servers.
        Zentroapi::SetServers(false, server, server, server, server, server);
        probe_Arg arg;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        // A rejected certificate gives 1, the same result as a refused connection in
        // unreachable().
        QCOMPARE(answers_.first().result, result);
        // With the untrusted certificate the TLS handshake fails before any HTTP is sent, so
        // neither the address nor the token reaches that server.
        QCOMPARE(tls.requestCount(), trusted ? 1 : 0);
    }
};

ZENTRO_TEST_MAIN(TestApiCore)
#include "tst_apicore.moc"
