#include "CallTestKit.h"
#include "api/records/user_settings_records.h"
#include "app/AppConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

IssueCall issueAlert(bool note)
{
    return [=](Zentroapi& client, Received& received) {
        put_user_alert_Arg arg;
        arg.note = note;
        return client.put_user_alert(arg, &received, &Received::Keep<put_user_alert_Ret>);
    };
}

remind_info remind(const QString& type, const QString& contentView, int minute, const QString& status = "YES")
{
    remind_info r;
    r.remindType = type;
    r.contentView = contentView;
    r.minute = minute;
    r.status = status;
    return r;
}

IssueCall issueReminds(const QVector<remind_info>& reminds)
{
    return [=](Zentroapi& client, Received& received) {
        post_user_remind_Arg arg;
        arg.remindInfoList = reminds;
        return client.post_user_remind(arg, &received, &Received::Keep<post_user_remind_Ret>);
    };
}

const QVector<remind_info> kPageReminds { remind("TO_DO", "YES", 10), remind("SCHEDULE", "NO", 30, "NO"),
                                          remind("VOTE", "YES", 0) };

} // namespace

class TestUserSettingsCalls : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Received received_;

private slots:
    void initTestCase() { new AppConfig(this); }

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
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QJsonObject>("body");

        const QJsonObject on { { "alert", QJsonObject { { "note", 1 } } } };
        const QJsonObject off { { "alert", QJsonObject { { "note", 0 } } } };
        QTest::newRow("alert on") << issueAlert(true) << false << QByteArray("PUT")
                                  << QByteArray("/v3/user/alert") << on;
        QTest::newRow("alert off") << issueAlert(false) << false << QByteArray("PUT")
                                   << QByteArray("/v3/user/alert") << off;
        QTest::newRow("alert on, tunnelled")
            << issueAlert(true) << true << QByteArray("POST") << QByteArray("/put/v3/user/alert") << on;
        QTest::newRow("alert off, tunnelled")
            << issueAlert(false) << true << QByteArray("POST") << QByteArray("/put/v3/user/alert") << off;

        // In the page's order; the status is the service's own and never sent back.
        const QJsonObject reminds {
            { "remindInfoList",
              QJsonArray {
                  QJsonObject { { "remindType", "TO_DO" }, { "contentView", "YES" }, { "minute", 10 } },
                  QJsonObject { { "remindType", "SCHEDULE" }, { "contentView", "NO" }, { "minute", 30 } },
                  QJsonObject { { "remindType", "VOTE" }, { "contentView", "YES" }, { "minute", 0 } } } }
        };
        QTest::newRow("reminders") << issueReminds(kPageReminds) << false << QByteArray("POST")
                                   << QByteArray("/v3/user/remind") << reminds;
        QTest::newRow("reminders, never tunnelled")
            << issueReminds(kPageReminds) << true << QByteArray("POST") << QByteArray("/v3/user/remind")
            << reminds;
        const QJsonObject onlyVote { { "remindInfoList",
                                       QJsonArray { QJsonObject { { "remindType", "VOTE" },
                                                                  { "contentView", "NO" },
                                                                  { "minute", 5 } } } } };
        QTest::newRow("reminders without a type are left out")
            << issueReminds({ remind("", "YES", 10), remind("VOTE", "NO", 5), remind("", "NO", 1) }) << false
            << QByteArray("POST") << QByteArray("/v3/user/remind") << onlyVote;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QJsonObject, body);
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, QByteArray());
        // The document's default layout, and integers where the service wants
        // numbers: a JSON true would compare unequal here.
        QCOMPARE(req.body, QJsonDocument(body).toJson());
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        QCOMPARE(received_.requestUrls.first(), service_->url(QString::fromLatin1(path)).toString());
    }

    void replies_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("alert 200") << issueAlert(true) << TestReply::raw("{}") << 0;
        QTest::newRow("alert 204") << issueAlert(true) << TestReply::empty(204) << 0;
        QTest::newRow("alert not JSON") << issueAlert(true) << TestReply::raw("ok", 200, "text/plain") << 0;
        QTest::newRow("alert 500") << issueAlert(true) << TestReply::raw("{}", 500) << 500;
        QTest::newRow("alert invalid_token")
            << issueAlert(true) << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
        QTest::newRow("reminders 200") << issueReminds(kPageReminds) << TestReply::raw("[1,2]") << 0;
        QTest::newRow("reminders 204 is not accepted")
            << issueReminds(kPageReminds) << TestReply::empty(204) << 204;
        QTest::newRow("reminders 400")
            << issueReminds(kPageReminds) << TestReply::raw(R"({"error":"bad"})", 400) << 400;
    }

    void replies()
    {
        QFETCH(IssueCall, issue);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("PUT", "/v3/user/alert", reply);
        service_->route("POST", "/v3/user/remind", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        QTest::qWait(50);
        QCOMPARE(received_.results.size(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("alert, signed out") << issueAlert(true) << false;
        QTest::newRow("no reminders") << issueReminds({}) << true;
        QTest::newRow("no reminder with a type")
            << issueReminds({ remind("", "YES", 10), remind("", "NO", 5) }) << true;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        if (!signedIn)
            Zentroapi::ClearSession();
        service_->route("PUT", "/{*any}", TestReply::raw("{}"));
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QTest::qWait(50);
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void remindersGoOutSignedOut()
    {
        Zentroapi::ClearSession();
        service_->route("POST", "/v3/user/remind", TestReply::raw("{}"));
        QVERIFY(issueReminds(kPageReminds)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
    }

    void resendAfterLoss_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("sends");
        // The reminders may already be stored: the POST is not sent again. The
        // PUT sets a value, so sending it twice does no harm.
        QTest::newRow("reminders") << issueReminds(kPageReminds) << QByteArray("POST") << "/v3/user/remind"
                                   << 1;
        QTest::newRow("alert") << issueAlert(true) << QByteArray("PUT") << "/v3/user/alert" << 2;
    }

    void resendAfterLoss()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, sends);
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route(method, path, TestReply::never());
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 11 });
        QTest::qWait(300);
        QCOMPARE(service_->requestCount(), sends);
        QCOMPARE(received_.requestCounts, QList<int> { sends });
    }

    void remindDefaults()
    {
        // What the preferences page shows before the service has answered.
        const remind_info r;
        QCOMPARE(r.remindType, QString());
        QCOMPARE(r.contentView, QString("YES"));
        QCOMPARE(r.minute, 10);
        QCOMPARE(r.status, QString("YES"));
    }
};

QTEST_MAIN(TestUserSettingsCalls)
#include "tst_usersettingscalls.moc"
