// The demo service against the real client: its sign-in calls, its presence
// calls and its event thread, over HTTP on loopback.

#include "CallAnswer.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <memory>

namespace {

// The accounts, passwords and code have to agree with what the demo service is seeded with; the
// tests create no accounts of their own.
const QString kDemo = QStringLiteral("demo@zentro.example");
const QString kDemoPassword = QStringLiteral("zentro-demo-1");
const QString kTwoStep = QStringLiteral("twostep@zentro.example");
const QString kTwoStepPassword = QStringLiteral("zentro-demo-2");
const QString kTwoStepCode = QStringLiteral("246810");
constexpr qint64 kDemoId = 1001;
constexpr qint64 kColleagueId = 1002;
// The room the demo account shares with the colleague. A message written there is what makes the
// colleague answer.
constexpr qint64 kColleagueRoom = 5001;

// A copy of the ids from a chat event. The event itself is handed over as a pointer, and the list
// must not depend on how long that stays valid.
struct ChatSeen
{
    qint64 room;
    qint64 user;
    qint64 msg;
};

} // namespace

// Each test gets a new service on a loopback port and a new client. The servers, the session and
// the suspended flag are static in Zentroapi, so they outlive a client: init() sets them and
// cleanup() clears the session, or one test would start with the token of another. What a call
// changed is checked through further calls or directly in demo_->store() and demo_->events().
class TestDemoService : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    // Not owned here: it is created with service_ as its parent and goes away with it, so it must
    // not be used after cleanup().
    DemoService* demo_ = nullptr;
    std::unique_ptr<Zentroapi> client_;
    // Made by the one test that needs events, and empty in the others; cleanup() stops it.
    std::unique_ptr<ResponseEventThread> thread_;

    // Shares its name with the test slot signIn(), which takes no arguments; the two arguments
    // pick this one. A successful answer also leaves the access token in Zentroapi, which
    // tokenCheck() and the later calls then use.
    post_token_password_Ret signIn(const QString& account, const QString& password)
    {
        post_token_password_Arg arg;
        arg.username = account;
        arg.password = password;
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        return answer(*client_, &Zentroapi::post_token_password, arg);
    }

    // The second step sends the account and password again together with the code. It is tied to
    // kTwoStep, the one account here that has a second step.
    post_token_otp_Ret signInWithCode(const QString& code)
    {
        post_token_otp_Arg arg;
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        arg.username = kTwoStep;
        arg.password = kTwoStepPassword;
        arg.otp = code;
        return answer(*client_, &Zentroapi::post_token_otp, arg);
    }

    // Takes no token: the call goes out with the one Zentroapi holds, so it tells whose session is
    // in force.
    get_token_Ret tokenCheck() { return answer(*client_, &Zentroapi::get_token, get_token_Arg()); }

private slots:
    void initTestCase()
    {
        // Needed once for the whole run, before the first sign-in: the helpers read the client id
        // and secret through AppConfig::instance(). The test object is its parent.
        new AppConfig(this);
        // Static, so it is set before any event thread exists.
        ResponseEventThread::SetPauses(20, 20);
    }

    void init()
    {
        service_ = std::make_unique<TestService>();
        demo_ = new DemoService(*service_, service_.get());
        // With both at zero the colleague answers without delay and takes its turns when the test
        // calls act(). colleagueReachesTheEventThread() counts messages, and a turn at some other
        // moment would upset the count.
        demo_->colleague().setActInterval(0);
        demo_->colleague().setAnswerDelay(0);
        QVERIFY(service_->listen());
        // The address can be asked for only after listen(), which is where the port is settled.
        const ServerInfo s { false, service_->hostAndPort() };
        // The one service stands in for all five servers. The first argument switches tunnelling,
        // which presence() turns on for one of its rows.
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::ClearSession();
        Zentroapi::SetSuspended(false);
        client_ = std::make_unique<Zentroapi>();
    }

    void cleanup()
    {
        // QtTest calls cleanup() after a failed test too, so stopping the thread here covers tests
        // that return early. It goes first, while the service it talks to still exists.
        if (thread_) {
            thread_->exit(0);
            // The thread has to be finished before reset(): destroying a QThread that is still
            // running aborts the program.
            QVERIFY(thread_->wait(5000));
            thread_.reset();
        }
        client_.reset();
        service_.reset();
        Zentroapi::ClearSession();
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("user");

        QTest::newRow("demo account") << kDemo << kDemoPassword << 0 << kDemoId;
        // The account is matched without regard to case; the password is not varied here.
        QTest::newRow("account in capitals") << kDemo.toUpper() << kDemoPassword << 0 << kDemoId;
        QTest::newRow("a colleague") << "mina.park@bluefield.example"
                                     << "zentro-colleague" << 0 << kColleagueId;
        // This is the right password of the two-step account, so a password that is valid
        // somewhere else does not help.
        QTest::newRow("wrong password") << kDemo << "zentro-demo-2" << 10 << qint64(0);
        QTest::newRow("unknown account") << "nobody@zentro.example" << kDemoPassword << 10 << qint64(0);
        QTest::newRow("empty password") << kDemo << "" << 10 << qint64(0);
        QTest::newRow("inactive account") << "inactive@zentro.example"
                                          << "zentro-demo-3" << 13 << qint64(0);
        // With a wrong password the answer is 10, as for an unknown account, and not 13: the state
        // of an account shows only to someone who knows its password.
        QTest::newRow("inactive account, wrong password")
            << "inactive@zentro.example" << kDemoPassword << 10 << qint64(0);
        QTest::newRow("password expired") << "expired@zentro.example"
                                          << "zentro-demo-4" << 15 << qint64(0);
        QTest::newRow("two-step account") << kTwoStep << kTwoStepPassword << 17 << qint64(0);
        QTest::newRow("privacy agreement pending") << "agreement@zentro.example"
                                                   << "zentro-demo-5" << 22 << qint64(0);
        QTest::newRow("account past its end") << "ended@zentro.example"
                                              << "zentro-demo-6" << 23 << qint64(0);
    }

    void signIn()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, result);
        QFETCH(qint64, user);

        const post_token_password_Ret answer = signIn(account, password);
        QCOMPARE(answer.result, result);
        // A token may be there exactly when the result is 0. In the rows with 13, 15, 17, 22 and
        // 23 the password was right, and still no session may begin.
        QCOMPARE(Zentroapi::AccessToken().isEmpty(), result != 0);
        if (result == 0) {
            QCOMPARE(answer.token_type, QString("Bearer"));
            QCOMPARE(answer.expires_in, qint64(3600));
            const get_token_Ret check = tokenCheck();
            QCOMPARE(check.result, 0);
            QCOMPARE(check.userIdx, user);
        }
        if (result == 22)
            QCOMPARE(answer.account, account);
        if (result == 17) {
            // Where the code went, without giving the number away.
            QCOMPARE(answer.otp_to, QString("010-****-2468"));
            // Seconds: twoStepSignIn() goes one past this, to 181, to see the code expire.
            QCOMPARE(answer.expires, 180);
        }
    }

    void discoveryAnnouncesMaintenance_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("everybody");
        QTest::addColumn<bool>("announced");
        // Three ways: no announcement, one tied to the account asked about, and one text for
        // everybody. The second row has no general text, so its message can come only from the
        // seed.
        QTest::newRow("demo account") << kDemo << QString() << false;
        QTest::newRow("seeded maintenance account") << "maintenance@zentro.example" << QString() << true;
        QTest::newRow("--maintenance") << kDemo << QString("down for a while") << true;
    }

    void discoveryAnnouncesMaintenance()
    {
        QFETCH(QString, account);
        QFETCH(QString, everybody);
        QFETCH(bool, announced);
        demo_->setMaintenance(everybody);
        get_server_Arg arg;
        arg.email = account;
        // The leading :: is needed because the variable's own name is already in scope in its
        // initialiser and hides the function.
        const get_server_Ret answer = ::answer(*client_, &Zentroapi::get_server, arg);
        QCOMPARE(answer.result, 0);
        QCOMPARE(answer.servers.size(), 1);
        QCOMPARE(answer.servers.first().check_message.isEmpty(), !announced);
        // The text is known only when the test set it; for the seeded account it is enough that
        // there is one.
        if (!everybody.isEmpty())
            QCOMPARE(answer.servers.first().check_message, everybody);
    }

    void privacyAgreementPage()
    {
        QCOMPARE(signIn("agreement@zentro.example", "zentro-demo-5").result, 22);
        QNetworkAccessManager web;
        const QString base = service_->url().toString() + "/enterprise/privacy";
        // %40 is the @ of the address, escaped for the query. The reply is deleted before the
        // manager, which was declared first and so is destroyed last.
        std::unique_ptr<QNetworkReply> page(web.get(QNetworkRequest(QUrl(base + "?user=agreement%40zentro.example"))));
        QTRY_VERIFY_WITH_TIMEOUT(page->isFinished(), 10000);
        // The page merely offers the choice. The request to /answer below is what records it, and
        // after that the same sign-in succeeds.
        QVERIFY(page->readAll().contains("agree=true"));
        std::unique_ptr<QNetworkReply> agree(
            web.get(QNetworkRequest(QUrl(base + "/answer?user=agreement%40zentro.example&agree=true"))));
        QTRY_VERIFY_WITH_TIMEOUT(agree->isFinished(), 10000);
        QCOMPARE(signIn("agreement@zentro.example", "zentro-demo-5").result, 0);
    }

    // A password re-issued through the texted code is temporary: a sign-in
    // with it is refused as such until it is changed.
    void reissuedPasswordMustBeChanged()
    {
        get_password_proxy_otp_account_Arg reissue;
        reissue.account = kDemo;
        reissue.verificationCode = QStringLiteral("123456");
        const get_password_proxy_otp_account_Ret issued
            = answer(*client_, &Zentroapi::get_password_proxy_otp_account, reissue);
        QCOMPARE(issued.status, QStringLiteral("success"));
        QVERIFY(!issued.temp_password.isEmpty());
        // Re-issuing replaces the old password at once; it no longer works even before the
        // temporary one has been used.
        QCOMPARE(signIn(kDemo, kDemoPassword).result, 10);
        // 21 rather than 10: the temporary password is recognised, but gives no token.
        QCOMPARE(signIn(kDemo, issued.temp_password).result, 21);
        QVERIFY(Zentroapi::AccessToken().isEmpty());
        post_enterprise_password_Arg change;
        change.account = kDemo;
        // The change takes the temporary password as proof and needs no session, since none can be
        // had at this point.
        change.password = issued.temp_password;
        change.new_password = QStringLiteral("zentro-demo-new");
        QCOMPARE(answer(*client_, &Zentroapi::post_enterprise_password, change).result, 0);
        QCOMPARE(signIn(kDemo, QStringLiteral("zentro-demo-new")).result, 0);
    }

    // The rosbi edition's groupware buttons: the demo user's company host is
    // the demo itself, which answers the unread counts and the pages.
    void groupwareOfTheRosbiEdition()
    {
        QCOMPARE(signIn(kDemo, kDemoPassword).result, 0);
        QNetworkAccessManager web;
        // Fetches a page and returns its status and body. After ten seconds without an answer it
        // returns status 0 and an empty body, so the callers' comparison with 200 fails and the
        // test does not hang.
        const auto get = [&web](const QUrl& url, const QByteArray& token) {
            QNetworkRequest request(url);
            if (!token.isEmpty())
                request.setRawHeader("Authorization", "Bearer " + token);
            std::unique_ptr<QNetworkReply> reply(web.get(request));
            // Waits with the event loop running; without it the reply would never finish.
            if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 10000))
                return std::make_pair(0, QByteArray());
            return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                  reply->readAll());
        };
        const auto me = get(QUrl(service_->url().toString() + "/v1/user"), Zentroapi::AccessToken().toUtf8());
        QCOMPARE(me.first, 200);
        const QString host = QJsonDocument::fromJson(me.second)
                                 .object()
                                 .value("extra")
                                 .toObject()
                                 .value("vesk")
                                 .toObject()
                                 .value("company_host")
                                 .toString();
        // The service has to fill in its own address at run time, as it differs from run to run.
        QCOMPARE(host, service_->url().toString());
        const QString base = host + "/ekp/service/openapi/vesk/";
        for (const char* count : { "IF_MSG_GW_003_unReadMailCount", "IF_MSG_GW_003_unReadNoteCount",
                                   "IF_MSG_GW_003_SyncCount" }) {
            // Called without a token and with made-up employee and company values: the counts are
            // answered all the same. A non-empty data field is the whole of what is asked of them.
            const auto answer = get(QUrl(base + count + "?emp_no=x&cmp_id=y"), QByteArray());
            QCOMPARE(answer.first, 200);
            QVERIFY(!QJsonDocument::fromJson(answer.second).object().value("data").toString().isEmpty());
        }
        for (const char* page : { "PM", "PN", "PA" }) {
            const auto answer = get(QUrl(base + "IF_MSG_GW_004_LinkPageSSO?page=" + page), QByteArray());
            QCOMPARE(answer.first, 200);
            QVERIFY(answer.second.contains("<h1>"));
        }
    }

    void twoStepSignIn()
    {
        QCOMPARE(signIn(kTwoStep, kTwoStepPassword).result, 17);
        // A wrong code gives 19 and does not use up the attempt: the right one is accepted
        // straight after, with no new password step.
        QCOMPARE(signInWithCode("000000").result, 19);
        QVERIFY(Zentroapi::AccessToken().isEmpty());
        const post_token_otp_Ret signedIn = signInWithCode(kTwoStepCode);
        QCOMPARE(signedIn.result, 0);
        QCOMPARE(Zentroapi::AccessToken(), signedIn.access_token);
        QCOMPARE(tokenCheck().userIdx, qint64(1040));

        // A code that was texted more than three minutes ago has expired.
        Zentroapi::ClearSession();
        QCOMPARE(signIn(kTwoStep, kTwoStepPassword).result, 17);
        // One second past the 180 that the sign-in promises. The answer is then 18, distinct from
        // the 19 for a wrong code, although the code itself is right.
        demo_->clock().advanceMs(181 * 1000);
        QCOMPARE(signInWithCode(kTwoStepCode).result, 18);
        // A new password step starts the time afresh, so the same code works again.
        QCOMPARE(signIn(kTwoStep, kTwoStepPassword).result, 17);
        QCOMPARE(signInWithCode(kTwoStepCode).result, 0);
    }

    void refreshAndExpiry()
    {
        const post_token_password_Ret first = signIn(kDemo, kDemoPassword);
        QCOMPARE(first.result, 0);
        demo_->clock().advanceMs(30 * 60 * 1000);
        // 3600 - 30 * 60 = 1800 seconds are left: the service counts down with its own clock,
        // which the test moves.
        QCOMPARE(tokenCheck().expires_in, qint64(1800));

        // An hour on, the access token is dead; the refresh token still works.
        demo_->clock().advanceMs(31 * 60 * 1000);
        // 30 and 31 minutes make 3660 seconds, past the 3600 of the token.
        QCOMPARE(tokenCheck().result, 401);
        post_token_refresh_Arg refresh;
        refresh.account = kDemo;
        refresh.refresh_token = first.refresh_token;
        const post_token_refresh_Ret renewed = answer(*client_, &Zentroapi::post_token_refresh, refresh);
        QCOMPARE(renewed.result, 0);
        QVERIFY(renewed.access_token != first.access_token);
        // The client takes over the renewed token by itself; the check below already runs on it
        // and finds the full hour again.
        QCOMPARE(Zentroapi::AccessToken(), renewed.access_token);
        const get_token_Ret check = tokenCheck();
        QCOMPARE(check.result, 0);
        QCOMPARE(check.userIdx, kDemoId);
        QCOMPARE(check.expires_in, qint64(3600));

        refresh.refresh_token = "demo-refresh-made-up";
        QCOMPARE(answer(*client_, &Zentroapi::post_token_refresh, refresh).result, 401);
        // A refused refresh must leave the working token in place and not end the session.
        QCOMPARE(Zentroapi::AccessToken(), renewed.access_token);
    }

    void lockScreenCheck_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::newRow("own password") << kDemo << kDemoPassword << 0;
        QTest::newRow("wrong password") << kDemo << "zentro" << 10;
        // The right password of another account does not unlock this session.
        QTest::newRow("another account") << kTwoStep << kTwoStepPassword << 10;
    }

    void lockScreenCheck()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, result);
        // Every row signs in as the demo account first, because the check is made against the user
        // of the running session, not just against the account named.
        QCOMPARE(signIn(kDemo, kDemoPassword).result, 0);
        post_token_validation_Arg check;
        check.username = account;
        check.password = password;
        QCOMPARE(answer(*client_, &Zentroapi::post_token_validation, check).result, result);
    }

    void presence_data()
    {
        QTest::addColumn<bool>("tunnelling");
        QTest::newRow("PUT and DELETE") << false;
        QTest::newRow("tunnelled") << true;
    }

    void presence()
    {
        QFETCH(bool, tunnelling);
        QCOMPARE(signIn(kDemo, kDemoPassword).result, 0);
        const ServerInfo s { false, service_->hostAndPort() };
        // Set after the sign-in, to the same address: what changes between the rows is how PUT and
        // DELETE are sent. The session has to survive the call.
        Zentroapi::SetServers(tunnelling, s, s, s, s, s);
        // Reads the store itself and not an answer, so it shows that the call had its effect on
        // the service.
        auto pcStatus = [this] {
            DemoUser user;
            demo_->store().user(kDemoId, &user);
            return user.pcStatus;
        };

        // state is left at its default, which the service takes as away; the next call sets it to
        // 1 for being back.
        put_events_Arg away;
        const put_events_Ret awayAnswer = answer(*client_, &Zentroapi::put_events, away);
        QCOMPARE(awayAnswer.result, 0);
        QCOMPARE(awayAnswer.state, false);
        QCOMPARE(pcStatus(), QString("left_seat"));
        put_events_Arg here;
        here.state = 1;
        QCOMPARE(answer(*client_, &Zentroapi::put_events, here).state, true);
        QCOMPARE(pcStatus(), QString("on_line"));

        // Checked before the delete so that the same check afterwards proves something: the events
        // were open and the call closed them.
        QVERIFY(demo_->events().isOpen(kDemoId));
        QCOMPARE(answer(*client_, &Zentroapi::delete_events, delete_events_Arg()).result, 0);
        QCOMPARE(pcStatus(), QString("off_line"));
        QVERIFY(!demo_->events().isOpen(kDemoId));
    }

    void colleagueReachesTheEventThread()
    {
        QCOMPARE(signIn(kDemo, kDemoPassword).result, 0);
        QList<ChatSeen> seen;
        thread_ = std::make_unique<ResponseEventThread>();
        // With this as the context object the lambda runs in the test's thread, also for a signal
        // emitted in another one. seen therefore needs no lock, but fills only while the event
        // loop runs, as it does inside QTRY_COMPARE.
        connect(thread_.get(), &ResponseEventThread::sig_UpdateRoomMsgEvent, this,
                [&seen](const get_events_Ret::Event_Chat* e) {
                    seen.append({ e->room, e->user, e->msg });
                });
        thread_->start();
        // Waits until the service holds one request for the demo user, so the message below meets
        // a thread that is already listening.
        QTRY_COMPARE(service_->heldCount(DemoEvents::holdKey(kDemoId)), 1);

        // The demo account writes to the colleague, who answers at once.
        const qint64 question = demo_->store().postMessage(kColleagueRoom, kDemoId, "Are you there?");
        QVERIFY(question);
        // Two events: the writer's own message comes back as well, and the answer follows it.
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).user, kDemoId);
        QCOMPARE(seen.at(0).msg, question);
        QCOMPARE(seen.at(1).room, kColleagueRoom);
        QCOMPARE(seen.at(1).user, kColleagueId);
        DemoRoom room;
        QVERIFY(demo_->store().room(kColleagueRoom, &room));
        // The event and the store have to agree: the id that was pushed is that of the last
        // message in the room.
        QCOMPARE(room.messages.last().index, seen.at(1).msg);
        QCOMPARE(room.messages.last().user, kColleagueId);

        // Three turns of its own: presence, status message and a remark in the room.
        DemoUser before;
        // A copy from before the turns, to compare with the one taken after them.
        demo_->store().user(kColleagueId, &before);
        for (int turn = 0; turn < 3; ++turn)
            demo_->colleague().act();
        // Three turns add one chat event, from 2 to 3. The other two turns change the presence and
        // the status message, which are compared through the store below.
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen.at(2).user, kColleagueId);
        DemoUser after;
        demo_->store().user(kColleagueId, &after);
        QVERIFY(after.pcStatus != before.pcStatus);
        QVERIFY(after.membership(1)->message != before.membership(1)->message);
    }
};

ZENTRO_TEST_MAIN(TestDemoService)
#include "tst_demoservice.moc"
