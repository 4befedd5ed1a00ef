#include "CallTest.h"
#include "DemoData.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"

#include <algorithm>
#include <memory>

namespace {

QByteArray indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

IssueCall issueReset(const QString& account, bool simple = false)
{
    return [=](Zentroapi& client, Received& received) {
        if (simple) {
            post_user_password_simple_reset_req_Arg arg;
            arg.account = account;
            return client.post_user_password_simple_reset_req(
                arg, &received, &Received::Keep<post_user_password_simple_reset_req_Ret>);
        }
        post_user_password_reset_req_Arg arg;
        arg.account = account;
        return client.post_user_password_reset_req(arg, &received,
                                                   &Received::Keep<post_user_password_reset_req_Ret>);
    };
}

IssueCall issueCodeRequest(const QString& account, const QString& phone)
{
    return [=](Zentroapi& client, Received& received) {
        get_password_proxy_otp_Arg arg;
        arg.account = account;
        arg.phoneNumber = phone;
        return client.get_password_proxy_otp(arg, &received, &Received::Keep<get_password_proxy_otp_Ret>);
    };
}

IssueCall issueRedeem(const QString& account, const QString& code)
{
    return [=](Zentroapi& client, Received& received) {
        get_password_proxy_otp_account_Arg arg;
        arg.account = account;
        arg.verificationCode = code;
        return client.get_password_proxy_otp_account(arg, &received,
                                                     &Received::Keep<get_password_proxy_otp_account_Ret>);
    };
}

IssueCall issueOrganogram(int type)
{
    return [=](Zentroapi& client, Received& received) {
        get_enterprise_organogram_Arg arg;
        arg.organogramType = type;
        return client.get_enterprise_organogram(arg, &received,
                                                &Received::Keep<get_enterprise_organogram_Ret>);
    };
}

IssueCall issueHasLockPassword()
{
    return [](Zentroapi& client, Received& received) {
        get_enterprise_password_simple_Arg arg;
        arg.account = "kim@vorlane.example";
        arg.loginFlag = true;
        return client.get_enterprise_password_simple(arg, &received,
                                                     &Received::Keep<get_enterprise_password_simple_Ret>);
    };
}

IssueCall issueSetLockPassword(const QString& password)
{
    return [=](Zentroapi& client, Received& received) {
        put_enterprise_password_simple_Arg arg;
        arg.password = password;
        return client.put_enterprise_password_simple(arg, &received,
                                                     &Received::Keep<put_enterprise_password_simple_Ret>);
    };
}

IssueCall issueRemoveLockPassword()
{
    return [](Zentroapi& client, Received& received) {
        delete_enterprise_password_simple_Arg arg;
        return client.delete_enterprise_password_simple(
            arg, &received, &Received::Keep<delete_enterprise_password_simple_Ret>);
    };
}

IssueCall issueChangePassword(const QString& password)
{
    return [=](Zentroapi& client, Received& received) {
        put_enterprise_user_password_Arg arg;
        arg.account = "kim@vorlane.example";
        arg.password = password;
        return client.put_enterprise_user_password(arg, &received,
                                                   &Received::Keep<put_enterprise_user_password_Ret>);
    };
}

IssueCall issueRenewPassword(const QString& account, const QString& password, const QString& newPassword)
{
    return [=](Zentroapi& client, Received& received) {
        post_enterprise_password_Arg arg;
        arg.account = account;
        arg.password = password;
        arg.new_password = newPassword;
        return client.post_enterprise_password(arg, &received, &Received::Keep<post_enterprise_password_Ret>);
    };
}

IssueCall issueExpires()
{
    return [](Zentroapi& client, Received& received) {
        get_enterprise_user_expires_Arg arg;
        return client.get_enterprise_user_expires(arg, &received,
                                                  &Received::Keep<get_enterprise_user_expires_Ret>);
    };
}

IssueCall issueNoticeLog()
{
    return [](Zentroapi& client, Received& received) {
        post_enterprise_log_notice_Arg arg;
        return client.post_enterprise_log_notice(arg, &received,
                                                 &Received::Keep<post_enterprise_log_notice_Ret>);
    };
}

} // namespace

class TestPasswordCalls : public CallTest
{
    Q_OBJECT
    template<class Ret>
    const Ret* answer(const IssueCall& issue, const QByteArray& method, const QString& path,
                      const TestReply& reply)
    {
        service_->route(method, path, reply);
        if (!issue(*client_, received_) || !received_.Wait(1))
            return nullptr;
        return received_.Last<Ret>();
    }

private slots:
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<ApiServer>("server");
        QTest::addColumn<bool>("tunnel");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("body");
        const QByteArray json("application/json");
        const QByteArray bearer("Bearer tok");
        // Before sign-in: none of these needs a token, none sends one.
        QTest::newRow("reset request")
            << issueReset("kim+1") << ApiServer::Proxy << false << false << QByteArray("POST")
            << QByteArray("/user/password/reset/req") << QByteArray() << json << QByteArray()
            << indented(QJsonObject { { "account", "kim+1" } });
        QTest::newRow("simple reset request")
            << issueReset("kim+1", true) << ApiServer::Proxy << false << false << QByteArray("POST")
            << QByteArray("/user/password/simple/reset/req") << QByteArray() << json << QByteArray()
            << indented(QJsonObject { { "account", "kim+1" } });
        QTest::newRow("code by text message")
            << issueCodeRequest("kim+1@vorlane.example", "+82 10-1234") << ApiServer::Auth << false << false
            << QByteArray("GET") << QByteArray("/v1/password_proxy/otp")
            << QByteArray("account=kim%2B1%40vorlane.example&phoneNumber=%2B82%2010-1234") << QByteArray()
            << QByteArray() << QByteArray();
        QTest::newRow("code redeemed, path places encoded")
            << issueRedeem("kim/1@vorlane.example", "12%34") << ApiServer::Auth << false << false
            << QByteArray("GET") << QByteArray("/v1/password_proxy/otp/kim%2F1%40vorlane.example/12%2534")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("new password with the current one")
            << issueRenewPassword("kim", "old+1", "new&2") << ApiServer::Auth << false << false
            << QByteArray("POST") << QByteArray("/v1/enterprise/password") << QByteArray() << json
            << QByteArray()
            << indented(QJsonObject {
                   { "account", "kim" }, { "password", "old+1" }, { "new_password", "new&2" } });
        QTest::newRow("new password, empty account is sent")
            << issueRenewPassword("", "old", "new") << ApiServer::Auth << false << false << QByteArray("POST")
            << QByteArray("/v1/enterprise/password") << QByteArray() << json << QByteArray()
            << indented(QJsonObject { { "account", "" }, { "password", "old" }, { "new_password", "new" } });

        // Signed in.
        QTest::newRow("organisation chart")
            << issueOrganogram(1) << ApiServer::Proxy << false << true << QByteArray("GET")
            << QByteArray("/enterprise/organogram/1") << QByteArray() << json << bearer << QByteArray();
        QTest::newRow("organisation chart 0")
            << issueOrganogram(0) << ApiServer::Proxy << false << true << QByteArray("GET")
            << QByteArray("/enterprise/organogram/0") << QByteArray() << json << bearer << QByteArray();
        QTest::newRow("has a lock password")
            << issueHasLockPassword() << ApiServer::Auth << true << true << QByteArray("GET")
            << QByteArray("/v1/enterprise/password/simple") << QByteArray() << json << bearer << QByteArray();
        QTest::newRow("expiry") << issueExpires() << ApiServer::Auth << true << true << QByteArray("GET")
                                << QByteArray("/v1/enterprise/user/expires") << QByteArray() << json << bearer
                                << QByteArray();
        QTest::newRow("notice log") << issueNoticeLog() << ApiServer::Proxy << true << true
                                    << QByteArray("POST") << QByteArray("/enterprise/log/notice")
                                    << QByteArray() << json << bearer << QByteArray();
        for (bool tunnel : { false, true }) {
            const char* mode = tunnel ? "tunnelled" : "plain";
            QTest::addRow("set lock password, %s", mode)
                << issueSetLockPassword("12+34") << ApiServer::Auth << tunnel << true
                << QByteArray(tunnel ? "POST" : "PUT")
                << QByteArray(tunnel ? "/put/v1/enterprise/password/simple"
                                     : "/v1/enterprise/password/simple")
                << QByteArray() << json << bearer << indented(QJsonObject { { "password", "12+34" } });
            QTest::addRow("remove lock password, %s", mode)
                << issueRemoveLockPassword() << ApiServer::Auth << tunnel << true
                << QByteArray(tunnel ? "POST" : "DELETE")
                << QByteArray(tunnel ? "/delete/v1/enterprise/password/simple"
                                     : "/v1/enterprise/password/simple")
                << QByteArray() << json << bearer << QByteArray();
            QTest::addRow("change password, %s", mode)
                << issueChangePassword("n3w pass") << ApiServer::Auth << tunnel << true
                << QByteArray(tunnel ? "POST" : "PUT")
                << QByteArray(tunnel ? "/put/v1/enterprise/user/password" : "/v1/enterprise/user/password")
                << QByteArray() << json << bearer << indented(QJsonObject { { "password", "n3w pass" } });
        }
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(ApiServer, server);
        QFETCH(bool, tunnel);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, body);
        if (!signedIn)
            Zentroapi::ClearSession();
        UseOnlyServer(server, *service_, tunnel);
        service_->route(method, "/{*any}", TestReply::empty(200));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.header("Content-Type"), contentType);
        QCOMPARE(req.hasHeader("Authorization"), !authorization.isEmpty());
        QCOMPARE(req.header("Authorization"), authorization);
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(req.body, body);
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
    }

    void sentWithoutToken_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("change password") << issueChangePassword("x") << QByteArray("PUT");
        QTest::newRow("notice log") << issueNoticeLog() << QByteArray("POST");
    }

    void sentWithoutToken()
    {
        // No signed-in test; the Authorization header carries whatever is held.
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        Zentroapi::ClearSession();
        service_->route(method, "/{*any}", TestReply::empty(200));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(!service_->lastRequest().header("Authorization").contains("tok"));
    }

    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("reset without account") << issueReset("") << true;
        QTest::newRow("simple reset without account") << issueReset("", true) << true;
        QTest::newRow("change to an empty password") << issueChangePassword("") << true;
        QTest::newRow("renew without the current password") << issueRenewPassword("kim", "", "new") << true;
        QTest::newRow("renew without a new password") << issueRenewPassword("kim", "old", "") << true;
        QTest::newRow("lock password, signed out") << issueHasLockPassword() << false;
        QTest::newRow("set lock password, signed out") << issueSetLockPassword("1234") << false;
        QTest::newRow("remove lock password, signed out") << issueRemoveLockPassword() << false;
        QTest::newRow("expiry, signed out") << issueExpires() << false;
        QTest::newRow("organisation chart, signed out") << issueOrganogram(1) << false;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        if (!signedIn)
            Zentroapi::ClearSession();
        for (const char* method : { "GET", "POST", "PUT", "DELETE" })
            service_->route(method, "/{*any}", TestReply::empty(200));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void resetReplies_data()
    {
        QTest::addColumn<bool>("simple");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("fields");
        const QJsonObject filed {
            { "result", 1 },
            { "account", "4711" },
            { "password", "Tmp-9k2" },
            { "oa", QJsonObject { { "name", "Lee Jun" }, { "department", "HR" }, { "position", "Lead" } } }
        };
        for (bool simple : { false, true }) {
            const char* form = simple ? "simple" : "full";
            QTest::addRow("%s: filed", form)
                << simple << TestReply::json(filed) << 0
                << QStringList { "1", "4711", simple ? "" : "Tmp-9k2", "Lee Jun", "HR", "Lead" };
            QTest::addRow("%s: no manager", form)
                << simple << TestReply::raw(R"({"result":-101,"account":"4711"})") << 0
                << QStringList { "-101", "4711", "", "", "", "" };
            QTest::addRow("%s: no such account", form)
                << simple << TestReply::json(filed, 404) << 404 << QStringList { "0", "", "", "", "", "" };
            QTest::addRow("%s: not JSON", form) << simple << TestReply::raw("<html>", 200, "text/html") << 0
                                                << QStringList { "0", "", "", "", "", "" };
        }
    }

    void resetReplies()
    {
        QFETCH(bool, simple);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QStringList, fields);
        service_->route("POST", "/user/password/{*rest}", reply);
        QVERIFY(issueReset("4711", simple)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        auto fieldsOf = [](const auto* r) {
            return QStringList {
                QString::number(r->resetResult), r->account, r->password, r->name, r->department, r->position
            };
        };
        if (simple)
            QCOMPARE(fieldsOf(received_.Last<post_user_password_simple_reset_req_Ret>()), fields);
        else
            QCOMPARE(fieldsOf(received_.Last<post_user_password_reset_req_Ret>()), fields);
    }

    void codeRequestReplies_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("expire");
        QTest::newRow("sent") << TestReply::raw(R"({"otp_expire":"180"})") << 0 << "180";
        QTest::newRow("numbers do not match")
            << TestReply::raw(R"({"otp_expire":"phone number not match"})") << 0 << "phone number not match";
        // Filled from a failed answer too.
        QTest::newRow("refused with a reason")
            << TestReply::raw(R"({"otp_expire":"user note found"})", 400) << 400 << "user note found";
        QTest::newRow("not JSON") << TestReply::raw("busy", 503, "text/plain") << 503 << "";
    }

    void codeRequestReplies()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QString, expire);
        const auto* r = answer<get_password_proxy_otp_Ret>(issueCodeRequest("kim", "010"), "GET",
                                                           "/v1/password_proxy/otp", reply);
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QCOMPARE(r->otp_expire, expire);
    }

    void redeemReplies_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("issued") << TestReply::raw(
            R"({"status":"success","result":"ok","temp_password":"Tq7!pw-1"})")
                                << 0 << QStringList { "success", "ok", "Tq7!pw-1" };
        QTest::newRow("expired, on an error status")
            << TestReply::raw(R"({"status":"otp expired","result":"fail"})", 400) << 400
            << QStringList { "otp expired", "fail", "" };
        QTest::newRow("not JSON") << TestReply::raw("<html>", 502, "text/html") << 502
                                  << QStringList { "", "", "" };
    }

    void redeemReplies()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QStringList, fields);
        const auto* r = answer<get_password_proxy_otp_account_Ret>(issueRedeem("kim", "847261"), "GET",
                                                                   "/v1/password_proxy/otp/{a}/{c}", reply);
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QCOMPARE((QStringList { r->status, r->resultText, r->temp_password }), fields);
        // Neither the code in the path nor the password in the body reaches the log.
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::get_password_proxy_otp_account : "));
        QVERIFY(!log.contains("847261"));
        QVERIFY(!log.contains("Tq7!pw-1"));
    }

    void shortCodeStaysOutOfTheLog()
    {
        // Too short to be masked as a word of its own: the address is masked whole.
        const auto* r = answer<get_password_proxy_otp_account_Ret>(
            issueRedeem("kim", "847"), "GET", "/v1/password_proxy/otp/{a}/{c}",
            TestReply::raw(R"({"status":"otp auth fail"})"));
        QVERIFY(r);
        QCOMPARE(r->status, QString("otp auth fail"));
        QCOMPARE(service_->lastRequest().rawPath, QByteArray("/v1/password_proxy/otp/kim/847"));
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::get_password_proxy_otp_account : send "));
        QVERIFY(!log.contains("/847"));
    }

    void passwordsNeverLogged()
    {
        // Every call of this family that carries a password, at the most detailed level.
        service_->route("PUT", "/v1/enterprise/password/simple", TestReply::empty(204));
        service_->route("PUT", "/v1/enterprise/user/password", TestReply::raw("1", 200, "text/plain"));
        service_->route("POST", "/v1/enterprise/password",
                        TestReply::raw(R"({"error_description":"Reused password."})", 400));
        service_->route("POST", "/user/password/reset/req",
                        TestReply::json(QJsonObject { { "result", 1 }, { "password", "Tmp-Reset-31" } }));
        QVERIFY(issueSetLockPassword("Lock-Pw-77")(*client_, received_));
        QVERIFY(issueChangePassword("Acct-Pw-88")(*client_, received_));
        QVERIFY(issueRenewPassword("kim", "Old-Pw-66", "New-Pw-55")(*client_, received_));
        QVERIFY(issueReset("4711")(*client_, received_));
        QVERIFY(received_.Wait(4));
        QList<int> results = received_.results; // in the order the answers came
        std::sort(results.begin(), results.end());
        QCOMPARE(results, (QList<int> { 0, 0, 0, 400 }));
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::post_enterprise_password : send "));
        for (const char* secret : { "Lock-Pw-77", "Acct-Pw-88", "Old-Pw-66", "New-Pw-55", "Tmp-Reset-31" })
            QVERIFY2(!log.contains(secret), secret);
    }

    void demoRoad()
    {
        // The stand-alone service's table answers every call of this family
        // as the running program sends it, tunnelled PUT and DELETE included.
        DemoData::install(*service_);
        Zentroapi::ClearSession();
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(true, s, s, s, s, s);
        const QString account = DemoData::account();
        auto last = [this]() { return received_.results.last(); };
        auto step = [this](const IssueCall& issue) {
            const int before = received_.results.size();
            return issue(*client_, received_) && received_.Wait(before + 1);
        };

        QVERIFY(step(issueReset(account)));
        QCOMPARE(last(), 0);
        QCOMPARE(received_.Last<post_user_password_reset_req_Ret>()->name, QString("Demo Manager"));
        QVERIFY(step(issueReset("nobody", true)));
        QCOMPARE(last(), 404);

        QVERIFY(step(issueCodeRequest(account, DemoData::phoneNumber())));
        QCOMPARE(received_.Last<get_password_proxy_otp_Ret>()->otp_expire, QString("180"));
        QVERIFY(step(issueRedeem(account, DemoData::oneTimeCode())));
        const auto* issued = received_.Last<get_password_proxy_otp_account_Ret>();
        QCOMPARE(issued->status, QString("success"));
        const QString temporary = issued->temp_password;
        QVERIFY(!temporary.isEmpty());

        QVERIFY(step(issueRenewPassword(account, temporary, "Demo-New-2")));
        QCOMPARE(last(), 0);
        QCOMPARE(received_.Last<post_enterprise_password_Ret>()->replyValue, qint64(1));

        post_token_password_Arg signIn;
        signIn.username = account;
        signIn.password = "Demo-New-2";
        signIn.client_id = AppConfig::instance()->ClientId();
        signIn.client_secret = AppConfig::instance()->ClientSecret();
        QVERIFY(client_->post_token_password(signIn, &received_, &Received::Keep<post_token_password_Ret>));
        QVERIFY(received_.Wait(6));
        QCOMPARE(last(), 0);

        QVERIFY(step(issueHasLockPassword()));
        QVERIFY(!received_.Last<get_enterprise_password_simple_Ret>()->hasSimplePassword);
        QVERIFY(step(issueSetLockPassword("4321")));
        QCOMPARE(last(), 0);
        QVERIFY(step(issueHasLockPassword()));
        QVERIFY(received_.Last<get_enterprise_password_simple_Ret>()->hasSimplePassword);
        QVERIFY(step(issueRemoveLockPassword()));
        QCOMPARE(received_.Last<delete_enterprise_password_simple_Ret>()->replyValue, 1);
        QVERIFY(step(issueHasLockPassword()));
        QVERIFY(!received_.Last<get_enterprise_password_simple_Ret>()->hasSimplePassword);

        QVERIFY(step(issueChangePassword("Demo-New-3")));
        QCOMPARE(last(), 0);
        QVERIFY(step(issueExpires()));
        // The demo account expires three days after the service's clock.
        const get_enterprise_user_expires_Ret* expiry = received_.Last<get_enterprise_user_expires_Ret>();
        QVERIFY(expiry->serverTimeMs > 0);
        QVERIFY(qAbs(expiry->expires_time - expiry->serverTimeMs - 3 * 86400000LL) < 2000);
        QVERIFY(step(issueOrganogram(1)));
        QCOMPARE(last(), 0);
        QVERIFY(step(issueNoticeLog()));
        QCOMPARE(last(), 0);
        QVERIFY(!ReadTraceLog().contains(temporary.toUtf8()));
    }

    // The address is logged, but not whose it is: the log can be sent out.
    void codeRequestLogsItsAddress_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("phone");
        QTest::newRow("plain") << "kim"
                               << "01012345678";
        QTest::newRow("mail and spaced number") << "kim.minji@vorlane.example"
                                                << "+82 10-1234-5678";
    }

    void codeRequestLogsItsAddress()
    {
        QFETCH(QString, account);
        QFETCH(QString, phone);
        const auto* r = answer<get_password_proxy_otp_Ret>(
            issueCodeRequest(account, phone), "GET", "/v1/password_proxy/otp",
            TestReply::raw(R"({"otp_expire":"180","account":"kim","phoneNumber":"01012345678"})"));
        QVERIFY(r);
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::get_password_proxy_otp : request (reply:"));
        QVERIFY2(log.contains("/v1/password_proxy/otp?account=***&phoneNumber=***"), log.constData());
        QVERIFY(log.contains("Zentroapi::get_password_proxy_otp_finished : {\"account\":\"***\""));
        QVERIFY(log.contains("\"otp_expire\":\"180\""));
        for (const QString& secret :
             { account, phone, QStringLiteral("1234-5678"), QStringLiteral("01012345678") })
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(secret));
    }

    void lostAnswers_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("result");
        // Requests that file, send or change something are not sent twice on their own.
        QTest::newRow("reset request")
            << issueReset("kim") << QByteArray("POST") << "/user/password/reset/req" << 1 << 11;
        QTest::newRow("simple reset request")
            << issueReset("kim", true) << QByteArray("POST") << "/user/password/simple/reset/req" << 1 << 11;
        QTest::newRow("code by text message")
            << issueCodeRequest("kim", "010") << QByteArray("GET") << "/v1/password_proxy/otp" << 1 << 11;
        QTest::newRow("code redeemed") << issueRedeem("kim", "1234") << QByteArray("GET")
                                       << "/v1/password_proxy/otp/kim/1234" << 1 << 11;
        QTest::newRow("change password")
            << issueChangePassword("x") << QByteArray("PUT") << "/v1/enterprise/user/password" << 1 << 11;
        QTest::newRow("renew password") << issueRenewPassword("kim", "a", "b") << QByteArray("POST")
                                        << "/v1/enterprise/password" << 1 << 11;
        QTest::newRow("notice log") << issueNoticeLog() << QByteArray("POST") << "/enterprise/log/notice" << 1
                                    << 11;
        // Reading, or setting the same value again, is harmless.
        QTest::newRow("set lock password") << issueSetLockPassword("1234") << QByteArray("PUT")
                                           << "/v1/enterprise/password/simple" << 2 << 0;
        QTest::newRow("expiry") << issueExpires() << QByteArray("GET") << "/v1/enterprise/user/expires" << 2
                                << 0;
    }

    void lostAnswers()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, sends);
        QFETCH(int, result);
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(method, path, QList<TestReply> { TestReply::never(), TestReply::empty(200) });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), sends);
        QCOMPARE(received_.results, QList<int> { result });
    }

    void lockPasswordReplies_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("has");
        QTest::newRow("true") << TestReply::raw("true", 200, "text/plain") << 0 << true;
        QTest::newRow("true and a line break") << TestReply::raw("true\n", 200, "text/plain") << 0 << false;
        QTest::newRow("false") << TestReply::raw("false", 200, "text/plain") << 0 << false;
        QTest::newRow("in capitals") << TestReply::raw("TRUE", 200, "text/plain") << 0 << false;
        QTest::newRow("the digit one") << TestReply::raw("1", 200, "text/plain") << 0 << false;
        QTest::newRow("204") << TestReply::empty(204) << 0 << false;
        QTest::newRow("invalid token") << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401 << false;
    }

    void lockPasswordReplies()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(bool, has);
        const auto* r = answer<get_enterprise_password_simple_Ret>(issueHasLockPassword(), "GET",
                                                                   "/v1/enterprise/password/simple", reply);
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QCOMPARE(r->hasSimplePassword, has);
        // Handed back for the main window's next step.
        QCOMPARE(r->arg.account, QString("kim@vorlane.example"));
        QVERIFY(r->arg.loginFlag);
    }

    void lockPasswordChanges_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("value");
        QTest::newRow("set: 204") << false << TestReply::empty(204) << 0 << 0;
        QTest::newRow("set: refused") << false << TestReply::raw("{}", 400) << 400 << 0;
        QTest::newRow("remove: 1") << true << TestReply::raw("1", 200, "text/plain") << 0 << 1;
        QTest::newRow("remove: not a number") << true << TestReply::raw("done", 200, "text/plain") << 0 << 0;
        QTest::newRow("remove: 204") << true << TestReply::empty(204) << 0 << 0;
        QTest::newRow("remove: 201 is not accepted") << true << TestReply::raw("1", 201) << 201 << 0;
    }

    void lockPasswordChanges()
    {
        QFETCH(bool, remove);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(int, value);
        service_->route(remove ? "DELETE" : "PUT", "/v1/enterprise/password/simple", reply);
        QVERIFY((remove ? issueRemoveLockPassword() : issueSetLockPassword("1234"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        if (remove)
            QCOMPARE(received_.Last<delete_enterprise_password_simple_Ret>()->replyValue, value);
    }

    void passwordChanges_data()
    {
        QTest::addColumn<bool>("renew");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("description");
        for (bool renew : { false, true }) {
            const char* call = renew ? "renew" : "change";
            QTest::addRow("%s: changed", call)
                << renew << TestReply::raw("9007199254740993", 200, "text/plain") << 0
                << qint64(9007199254740993LL) << "";
            QTest::addRow("%s: body not a number", call)
                << renew << TestReply::raw(R"({"ok":1})") << 0 << qint64(0) << "";
            QTest::addRow("%s: policy refusal", call)
                << renew << TestReply::raw(R"({"error_description":"Reused password."})", 400) << 400
                << qint64(0) << "Reused password.";
            QTest::addRow("%s: refusal without reason", call)
                << renew << TestReply::raw(R"({"message":"x"})", 400) << 400 << qint64(0) << "";
            QTest::addRow("%s: other status keeps no reason", call)
                << renew << TestReply::raw(R"({"error_description":"down"})", 500) << 500 << qint64(0) << "";
        }
    }

    void passwordChanges()
    {
        QFETCH(bool, renew);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, value);
        QFETCH(QString, description);
        if (renew) {
            const auto* r = answer<post_enterprise_password_Ret>(issueRenewPassword("kim", "old", "new"),
                                                                 "POST", "/v1/enterprise/password", reply);
            QVERIFY(r);
            QCOMPARE(r->result, result);
            QCOMPARE(r->replyValue, value);
            QCOMPARE(r->error_description, description);
        } else {
            const auto* r = answer<put_enterprise_user_password_Ret>(issueChangePassword("new"), "PUT",
                                                                     "/v1/enterprise/user/password", reply);
            QVERIFY(r);
            QCOMPARE(r->result, result);
            QCOMPARE(r->replyValue, value);
            QCOMPARE(r->error_description, description);
        }
    }

    void expiryReply_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("serverTimeMs");
        QTest::addColumn<qint64>("expires");
        QTest::newRow("with the service's clock") << TestReply::raw(R"({"expires_time":"1900000000000"})")
                                                         .withHeader("Date", "Wed, 15 Nov 2023 22:13:20 GMT")
                                                  << 0 << qint64(1700086400000LL) << qint64(1900000000000LL);
        QTest::newRow("offset date")
            << TestReply::raw(R"({"expires_time":5})").withHeader("Date", "Thu, 16 Nov 2023 00:13:20 +0200")
            << 0 << qint64(1700086400000LL) << qint64(5);
        QTest::newRow("no date") << TestReply::raw(R"({"expires_time":5})") << 0 << qint64(0) << qint64(5);
        QTest::newRow("204") << TestReply::empty(204) << 0 << qint64(0) << qint64(0);
        // A refusal fills nothing, not even the service's clock.
        QTest::newRow("refused") << TestReply::raw(R"({"expires_time":5})", 500)
                                        .withHeader("Date", "Wed, 15 Nov 2023 22:13:20 GMT")
                                 << 500 << qint64(0) << qint64(0);
    }

    void expiryReply()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, serverTimeMs);
        QFETCH(qint64, expires);
        const auto* r = answer<get_enterprise_user_expires_Ret>(issueExpires(), "GET",
                                                                "/v1/enterprise/user/expires", reply);
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QCOMPARE(r->serverTimeMs, serverTimeMs);
        QCOMPARE(r->expires_time, expires);
    }

    void organogramReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QStringList>("contractor");
        QTest::addColumn<QStringList>("regular");
        QTest::newRow("an element that is not an object")
            << QByteArray(R"({"contractor":[{"user_index":5,"department_index":9},3]})") << false
            << QStringList { "5:9", "0:0" } << QStringList();
        QTest::newRow("both charts") << QByteArray(
            R"({"is_filter_regular":true,"contractor":[],)"
            R"("regular":[{"user_index":"9007199254740993","department_index":"4"}]})")
                                     << true << QStringList() << QStringList { "9007199254740993:4" };
        QTest::newRow("flag as a number")
            << QByteArray(R"({"is_filter_regular":1})") << false << QStringList() << QStringList();
        QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList() << QStringList();
    }

    void organogramReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, filter);
        QFETCH(QStringList, contractor);
        QFETCH(QStringList, regular);
        const auto* r = answer<get_enterprise_organogram_Ret>(
            issueOrganogram(1), "GET", "/enterprise/organogram/1", TestReply::raw(body));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->is_filter_regular, filter);
        auto entries = [](const QVector<organogram_info>& list) {
            QStringList out;
            for (const organogram_info& o : list)
                out << QStringLiteral("%1:%2").arg(o.user_index).arg(o.department_index);
            return out;
        };
        QCOMPARE(entries(r->contractor), contractor);
        QCOMPARE(entries(r->regular), regular);
    }

    void noticeLog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("200") << 200 << 0;
        QTest::newRow("201") << 201 << 0;
        QTest::newRow("204") << 204 << 0;
        QTest::newRow("202 is not accepted") << 202 << 202;
    }

    void noticeLog()
    {
        QFETCH(int, status);
        QFETCH(int, result);
        const auto* r = answer<post_enterprise_log_notice_Ret>(
            issueNoticeLog(), "POST", "/enterprise/log/notice", TestReply::empty(status));
        QVERIFY(r);
        QCOMPARE(r->result, result);
    }
};

ZENTRO_TEST_MAIN(TestPasswordCalls)
#include "tst_passwordcalls.moc"
