// The organisation cache's own fetches over real HTTP: the batch of missing
// users, the painters' single fetch, pending keys after a failure or a send
// that cannot start, callers waiting on one key, the session stamp at logout,
// and the sign-in fill against the demo service.

#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "demo/DemoService.h"
#include "org/TeamPool.h"

#include <QJsonArray>
#include <QPaintEvent>

namespace {

constexpr quint64 kTeam = 7;
const QString kSummary = QStringLiteral("/v3/team/{team}/users/summary");
const QString kOneUser = QStringLiteral("/v1/user/{user}/team/{team}");

TeamPool* pool()
{
    return TeamPool::instance();
}

// Answers each summary request with one record per asked id, named "User <id>".
TestReply summaryOf(const TestRequest& request)
{
    QJsonArray users;
    for (const QJsonValue& v : request.json().value("users").toArray()) {
        const qint64 id = v.toVariant().toLongLong();
        users.append(QJsonObject {
            { "id", id }, { "nm", QStringLiteral("User %1").arg(id) }, { "stat", "approval" } });
    }
    return TestReply::json(users);
}

QVector<qint64> askedIds(const TestRequest& request)
{
    QVector<qint64> ids;
    for (const QJsonValue& v : request.json().value("users").toArray())
        ids.append(v.toVariant().toLongLong());
    return ids;
}

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// One LoadUsers caller: counts its callbacks and keeps what it read then.
struct Caller
{
    QObject receiver;
    int calls = 0;
    QStringList namesSeen;
    QVector<quint64> ids;

    void Load(const QVector<quint64>& wanted)
    {
        ids = wanted;
        TeamPool::LoadContext context;
        context.receiver = &receiver;
        context.data = QStringLiteral("mine");
        pool()->LoadUsers(kTeam, wanted, context, [this](TeamPool::LoadContext& back) {
            QCOMPARE(back.data.toString(), QString("mine"));
            ++calls;
            namesSeen.clear();
            for (quint64 id : ids)
                namesSeen << pool()->GetUserName(kTeam, id);
        });
    }
};

} // namespace

class TestTeamPoolFetch : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetTraceLevel(3);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        pool()->ClearAll();
    }

    void cleanup()
    {
        // Replies still under way die with the object, not with the next test.
        TeamPool::DestroyInstance();
        service_.reset();
        Zentroapi::ClearSession();
    }

    void batchOfMissingUsersIsOneRequest()
    {
        service_->route("POST", kSummary, &summaryOf);
        user_info cached;
        cached.teamIndex = qint64(kTeam);
        cached.index = 3;
        cached.name = "Cached";
        pool()->AddUser(cached);

        QVector<quint64> ids;
        QVector<qint64> expected;
        for (quint64 id = 1000; id < 1500; ++id) {
            ids << id << 0 << 3;
            expected << qint64(id);
        }
        for (quint64 id = 1499; id >= 1000; --id)
            ids << id; // each once more
        Caller caller;
        caller.Load(ids);
        QCOMPARE(caller.calls, 0);
        QVERIFY(WaitFor([&] { return caller.calls == 1; }, 20000));
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest request = service_->lastRequest();
        QCOMPARE(request.path, QString("/v3/team/7/users/summary"));
        QCOMPARE(askedIds(request), expected); // in walk order, each once
        QCOMPARE(pool()->GetUserName(kTeam, 1234), QString("User 1234"));
        QCOMPARE(caller.namesSeen.first(), QString("User 1000"));

        // Everything is present now: no request, the callback at once.
        Caller again;
        again.Load({ 1000, 1499, 3 });
        QCOMPARE(again.calls, 1);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
    }

    // A failed batch drops its keys and still calls back; the next call asks again.
    void failedBatchLeavesNothingPending_data()
    {
        QTest::addColumn<TestReply>("failure");
        QTest::newRow("500") << TestReply::empty(500);
        QTest::newRow("error string") << TestReply::json(QJsonObject { { "error", "invalid_token" } }, 401);
        QTest::newRow("dropped connection") << TestReply::dropped();
    }

    void failedBatchLeavesNothingPending()
    {
        QFETCH(TestReply, failure);
        service_->route("POST", kSummary, failure);
        Caller first;
        first.Load({ 5, 6 });
        QVERIFY(WaitFor([&] { return first.calls == 1; }));
        QCOMPARE(first.namesSeen, QStringList({ "   ", "   " }));

        // A dropped connection is sent once more by the client itself.
        const int before = service_->requestCount();
        service_->route("POST", kSummary, &summaryOf);
        Caller second;
        second.Load({ 5, 6 });
        QVERIFY(WaitFor([&] { return second.calls == 1; }));
        QCOMPARE(service_->requestCount(), before + 1);
        QCOMPARE(second.namesSeen, QStringList({ "User 5", "User 6" }));
    }

    // No token: the request cannot start, and the caller still hears, at once.
    void batchThatCannotStartCallsBack()
    {
        service_->route("POST", kSummary, &summaryOf);
        Zentroapi::ClearSession();
        Caller caller;
        caller.Load({ 5 });
        QCOMPARE(caller.calls, 1);
        QCOMPARE(service_->requestCount(), 0);

        // The key was not left pending.
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        Caller later;
        later.Load({ 5 });
        QVERIFY(WaitFor([&] { return later.calls == 1; }));
        QCOMPARE(later.namesSeen, QStringList({ "User 5" }));
    }

    // A caller whose users are being fetched by another call waits for that
    // answer instead of hearing before the users are there.
    void callersWaitingOnOneKeyAllHear()
    {
        service_->route("POST", kSummary, [](const TestRequest& r) { return summaryOf(r).withDelay(200); });
        Caller a;
        Caller b;
        Caller c;
        a.Load({ 5, 6 });
        b.Load({ 6 });
        c.Load({ 6, 7 }); // 7 is asked by its own request
        QCOMPARE(a.calls + b.calls + c.calls, 0);
        QVERIFY(WaitFor([&] { return a.calls == 1 && b.calls == 1 && c.calls == 1; }));
        QCOMPARE(service_->requestCount(), 2);
        QSet<QVector<qint64>> asked;
        for (const TestRequest& r : service_->requests())
            asked.insert(askedIds(r));
        QCOMPARE(asked, QSet<QVector<qint64>>({ { 5, 6 }, { 7 } }));
        QCOMPARE(b.namesSeen, QStringList({ "User 6" }));
        QCOMPARE(c.namesSeen, QStringList({ "User 6", "User 7" }));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(a.calls + b.calls + c.calls, 3);
    }

    void goneReceiverIsNotCalled()
    {
        service_->route("POST", kSummary, &summaryOf);
        auto caller = std::make_unique<Caller>();
        caller->Load({ 5 });
        caller.reset(); // a call now would touch the freed caller

        QVERIFY(WaitFor([] { return pool()->PendingFetchCount() == 0; }));
        QCOMPARE(pool()->GetUserName(kTeam, 5), QString("User 5"));
    }

    void replyAfterLogoutDoesNotRefill()
    {
        service_->route("POST", kSummary, [](const TestRequest& r) { return summaryOf(r).withDelay(150); });
        service_->route("GET", kOneUser, [](const TestRequest&) {
            return TestReply::json(
                       QJsonObject { { "index", 8 }, { "name", "Eight" }, { "status", "approval" } })
                .withDelay(150);
        });
        PaintCounter painter;
        painter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&painter));
        Caller caller;
        caller.Load({ 5 });
        pool()->GetUser(kTeam, 8, 0, &painter);
        QVERIFY(service_->waitForRequests(2));
        pool()->ClearAll(); // logout
        QVERIFY(WaitFor([] { return pool()->PendingFetchCount() == 0; }));
        QCOMPARE(caller.calls, 1); // it still hears
        QVERIFY(!pool()->FindUser(kTeam, 5, 0));
        QVERIFY(!pool()->FindUser(kTeam, 8, 0));

        // The next session asks again.
        service_->route("POST", kSummary, &summaryOf);
        Caller next;
        next.Load({ 5 });
        QVERIFY(WaitFor([&] { return next.calls == 1; }));
        QCOMPARE(service_->requestCount(), 3);
        QCOMPARE(pool()->GetUserName(kTeam, 5), QString("User 5"));
    }

    void paintersShareOneFetch()
    {
        int asked = 0;
        service_->route("GET", kOneUser, [&asked](const TestRequest& r) {
            ++asked;
            return TestReply::json(QJsonObject { { "index", r.params.value("user").toLongLong() },
                                                 { "name", "Eight" },
                                                 { "status", "approval" },
                                                 { "pc_status", "left_seat" },
                                                 { "mobile_status", "installed" } })
                .withDelay(100);
        });
        team_info team;
        team.index = qint64(kTeam);
        team.name = "Seven";
        pool()->AddTeam(team);
        PaintCounter first;
        PaintCounter second;
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        testkit::deliverPostedEvents(); // the paints of the first show are over
        first.paints = second.paints = 0;
        QCOMPARE(pool()->GetUser(kTeam, 8, 0, &first).name, QString("   "));
        QCOMPARE(pool()->GetUser(kTeam, 8, 0, &second).name, QString("   "));
        QVERIFY(WaitFor([&] { return first.paints > 0 && second.paints > 0; }));
        QCOMPARE(asked, 1);
        QCOMPARE(service_->lastRequest().path, QString("/v1/user/8/team/7"));
        QCOMPARE(pool()->GetUser(kTeam, 8, 0, &first).name, QString("Eight"));
        QCOMPARE(pool()->GetUserStatus(kTeam, 8), 2);

        // Fetched once per session.
        pool()->GetUser(kTeam, 8, 5, &first);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(asked, 1);
    }

    void failedSingleFetchMayBeAskedAgain()
    {
        service_->route("GET", kOneUser, TestReply::empty(503));
        PaintCounter painter;
        pool()->GetUser(kTeam, 8, 0, &painter);
        pool()->GetUser(kTeam, 8, 0, &painter);
        QVERIFY(WaitFor([] { return pool()->PendingFetchCount() == 0; }));
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(!pool()->FindUser(kTeam, 8, 0));

        service_->route(
            "GET", kOneUser,
            TestReply::json(QJsonObject { { "index", 8 }, { "name", "Eight" }, { "status", "approval" } }));
        pool()->GetUser(kTeam, 8, 0, &painter);
        QVERIFY(WaitFor([] { return pool()->FindUser(kTeam, 8, 0) != nullptr; }));
        QCOMPARE(service_->requestCount(), 2);

        // Without a token nothing goes out and nothing stays pending.
        Zentroapi::ClearSession();
        pool()->GetUser(kTeam, 9, 0, &painter);
        QCOMPARE(pool()->PendingFetchCount(), 0);
        QCOMPARE(service_->requestCount(), 2);
    }

    // The sign-in hand-over against the demo service: both teams of the demo
    // account with their colleagues, departments, plans and presence.
    void fillsFromTheDemoService()
    {
        service_.reset();
        service_ = std::make_unique<TestService>();
        auto* demo = new DemoService(*service_, service_.get());
        demo->setLog([](const QString&) {}, false);
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::ClearSession();

        Zentroapi client;
        post_token_password_Arg arg;
        arg.username = "demo@zentro.example";
        arg.password = "zentro-demo-1";
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        Received signedIn;
        QVERIFY(client.post_token_password(arg, &signedIn, &Received::Keep<post_token_password_Ret>));
        QVERIFY(signedIn.Wait(1, 20000));
        QCOMPARE(signedIn.results.first(), 0);

        int done = -1;
        QVERIFY(pool()->LoadMyTeams([&done](bool ok) { done = ok ? 1 : 0; }));
        QVERIFY(WaitFor([&] { return done != -1; }, 30000));
        QCOMPARE(done, 1);
        QCOMPARE(pool()->GetTeamCount(), 3);
        QVector<team_info> teams;
        pool()->GetTeams(teams);
        QCOMPARE(teams.first().name, QString("Bluefield Ltd"));
        for (const team_info& team : teams) {
            QVector<user_info> users;
            QVector<department_info> departments;
            pool()->GetUsers(quint64(team.index), users);
            pool()->GetDepartments(quint64(team.index), departments);
            QVERIFY2(users.size() > 1, qPrintable(team.name));
            QVERIFY2(!departments.isEmpty(), qPrintable(team.name));
            QVERIFY(
                !pool()->GetDepartmentPath(quint64(team.index), quint64(departments.last().index)).isEmpty());
        }
        QCOMPARE(pool()->GetUserName(1, 1001), QString("Alex Morgan"));
        QVERIFY(pool()->GetUserStatus(1, 1002) != 0);
        QVERIFY(!pool()->GetTeamPlan(1).license_type.isEmpty());
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("TeamPool::LoadMyTeams"));
        QVERIFY(log.contains("filled (teams:3, departments:"));

        // A logout while the fill runs: its replies fill nothing.
        pool()->ClearAll();
        done = -1;
        QVERIFY(pool()->LoadMyTeams([&done](bool ok) { done = ok ? 1 : 0; }));
        pool()->ClearAll();
        QVERIFY(WaitFor([&] { return done != -1; }, 30000));
        QCOMPARE(done, 0);
        QVERIFY(!pool()->HasTeams());
        QVERIFY(!pool()->FindUser(1, 1001, 0));
    }
};

ZENTRO_TEST_MAIN(TestTeamPoolFetch)
#include "tst_teampoolfetch.moc"
