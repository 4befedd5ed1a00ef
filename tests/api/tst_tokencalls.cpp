#include "CallTestKit.h"
#include "DemoData.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/TlsSupport.h"
#include "api/records/event_records.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"

#include <memory>

namespace {

enum Kind { Password, Otp, Sso, Refresh };

// Values with every character a form body must encode.
const QString kUser = QStringLiteral("kim+1@vorlane.example");
const QString kPassword = QStringLiteral("p&w+d%20 \u00fc");
const QString kSecret = QStringLiteral("s3cr3t/=+");
const QString kCode = QStringLiteral("012345");
const QString kHeldToken = QStringLiteral("held+token/1=");
const QString kHeldRefresh = QStringLiteral("held-refresh-1");

IssueCall issueKind(int kind, const QString& refreshToken = QStringLiteral("ref+1/"))
{
    return [=](Zentroapi& client, Received& received) {
        switch (kind) {
        case Password: {
            post_token_password_Arg arg;
            arg.username = kUser;
            arg.password = kPassword;
            arg.client_id = QStringLiteral("zentro-windows");
            arg.client_secret = kSecret;
            return client.post_token_password(arg, &received, &Received::Keep<post_token_password_Ret>);
        }
        case Otp: {
            post_token_otp_Arg arg;
            arg.client_id = QStringLiteral("zentro-windows");
            arg.client_secret = kSecret;
            arg.username = kUser;
            arg.password = kPassword;
            arg.otp = kCode;
            return client.post_token_otp(arg, &received, &Received::Keep<post_token_otp_Ret>);
        }
        case Sso: {
            post_token_sso_Arg arg;
            arg.username = kUser;
            arg.client_id = QStringLiteral("zentro-windows");
            arg.client_secret = kSecret;
            return client.post_token_sso(arg, &received, &Received::Keep<post_token_sso_Ret>);
        }
        default: {
            post_token_refresh_Arg arg;
            arg.account = kUser;
            arg.refresh_token = refreshToken;
            return client.post_token_refresh(arg, &received, &Received::Keep<post_token_refresh_Ret>);
        }
        }
    };
}

IssueCall issueValidation(const QString& password)
{
    return [=](Zentroapi& client, Received& received) {
        post_token_validation_Arg arg;
        arg.username = kUser;
        arg.password = password;
        return client.post_token_validation(arg, &received, &Received::Keep<post_token_validation_Ret>);
    };
}

IssueCall issueGetToken()
{
    return [](Zentroapi& client, Received& received) {
        get_token_Arg arg;
        return client.get_token(arg, &received, &Received::Keep<get_token_Ret>);
    };
}

IssueCall issueSsoToken()
{
    return [](Zentroapi& client, Received& received) {
        get_sso_token_Arg arg;
        arg.team = 7;
        arg.baseUrl = QStringLiteral("https://web.example");
        return client.get_sso_token(arg, &received, &Received::Keep<get_sso_token_Ret>);
    };
}

const char* pathOf(int kind)
{
    switch (kind) {
    case Otp:
        return "/oauth2/token/otp";
    case Sso:
        return "/oauth2/sso";
    default:
        return "/oauth2/token";
    }
}

// The token fields of the last record, whichever of the four calls it was.
struct Tokens
{
    int result = -1;
    QString access;
    QString type;
    QString refresh;
    qint64 expiresIn = -1;
};

template<class Ret> bool take(const Received& received, Tokens& t)
{
    const Ret* r = received.Last<Ret>();
    if (r)
        t = Tokens { r->result, r->access_token, r->token_type, r->refresh_token, r->expires_in };
    return r;
}

Tokens tokensOf(const Received& received)
{
    Tokens t;
    take<post_token_password_Ret>(received, t) || take<post_token_otp_Ret>(received, t)
        || take<post_token_sso_Ret>(received, t) || take<post_token_refresh_Ret>(received, t);
    return t;
}

bool noTls()
{
    return false;
}

QByteArray form(std::initializer_list<QPair<const char*, QString>> fields)
{
    QByteArray out;
    for (const auto& f : fields)
        out += (out.isEmpty() ? "" : "&") + QByteArray(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    return out;
}

} // namespace

class TestTokenCalls : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Received received_;

    void expectHeldSession()
    {
        QCOMPARE(Zentroapi::AccessToken(), kHeldToken);
        QCOMPARE(Zentroapi::RefreshToken(), kHeldRefresh);
        QCOMPARE(Zentroapi::TokenType(), QString("Bearer"));
        QCOMPARE(Zentroapi::TokenLifetime(), 60);
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetTraceLevel(3);
    }

    void init()
    {
        QFile::remove(TraceLogFilePath());
        ApiReply::SetIdleTimeouts(30000, 900000);
        AppConfig::instance()->customType = 4; // the single sign-on is the QB edition's
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", kHeldToken, kHeldRefresh, 60);
        client_ = std::make_unique<Zentroapi>();
        received_ = Received();
    }

    void cleanup()
    {
        client_.reset();
        service_.reset();
        SetTlsSupportProbe(nullptr);
        AppConfig::instance()->customType = 0;
    }

    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("body");
        const QByteArray formType("application/x-www-form-urlencoded");
        QTest::newRow("password") << issueKind(Password) << QByteArray("POST") << QByteArray("/oauth2/token")
                                  << QByteArray() << formType << QByteArray()
                                  << form({ { "client_id", "zentro-windows" },
                                            { "client_secret", kSecret },
                                            { "password", kPassword },
                                            { "username", kUser },
                                            { "grant_type", "password" } });
        QTest::newRow("one-time code")
            << issueKind(Otp) << QByteArray("POST") << QByteArray("/oauth2/token/otp") << QByteArray()
            << QByteArray("application/x-www-form-urlencoded; charset=utf-8") << QByteArray()
            << form({ { "client_id", "zentro-windows" },
                      { "client_secret", kSecret },
                      { "username", kUser },
                      { "password", kPassword },
                      { "otp", kCode },
                      { "grant_type", "otp" } });
        QTest::newRow("single sign-on") << issueKind(Sso) << QByteArray("POST") << QByteArray("/oauth2/sso")
                                        << QByteArray() << formType << QByteArray()
                                        << form({ { "client_id", "zentro-windows" },
                                                  { "client_secret", kSecret },
                                                  { "username", kUser },
                                                  { "grant_type", "password" } });
        QTest::newRow("refresh") << issueKind(Refresh) << QByteArray("POST") << QByteArray("/oauth2/token")
                                 << QByteArray() << formType << QByteArray()
                                 << QByteArray("grant_type=refresh_token&refresh_token=ref%2B1%2F");
        QTest::newRow("validation")
            << issueValidation(kPassword) << QByteArray("POST") << QByteArray("/oauth2/token") << QByteArray()
            << formType << QByteArray("Bearer held+token/1=")
            << form({ { "grant_type", "validation" }, { "username", kUser }, { "password", kPassword } });
        QTest::newRow("token check, token in the query")
            << issueGetToken() << QByteArray("GET") << QByteArray("/v1")
            << QByteArray("token=held%2Btoken%2F1%3D") << QByteArray("application/json")
            << QByteArray("Bearer held+token/1=") << QByteArray();
        QTest::newRow("web sign-in token")
            << issueSsoToken() << QByteArray("GET") << QByteArray("/v3/auth/sso_token") << QByteArray()
            << QByteArray("application/json") << QByteArray("Bearer held+token/1=") << QByteArray();
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, body);
        // Tunnelling on: none of these is tunnelled.
        UseOnlyServer(ApiServer::Auth, *service_, true);
        service_->route(method, "/{*any}", TestReply::raw("true"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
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
        QVERIFY(
            received_.requestUrls.first().startsWith(service_->url(QString::fromLatin1(path)).toString()));
    }

    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("edition");
        QTest::newRow("refresh without a refresh token")
            << issueKind(Refresh, QString()) << true << true << 4;
        QTest::newRow("validation without a password") << issueValidation(QString()) << true << true << 4;
        QTest::newRow("token check, signed out") << issueGetToken() << false << true << 4;
        QTest::newRow("web sign-in token, signed out") << issueSsoToken() << false << true << 4;
        QTest::newRow("password without TLS") << issueKind(Password) << false << false << 4;
        QTest::newRow("single sign-on without TLS") << issueKind(Sso) << false << false << 4;
        QTest::newRow("single sign-on, standard edition") << issueKind(Sso) << false << true << 0;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        QFETCH(bool, tls);
        QFETCH(int, edition);
        if (!signedIn)
            Zentroapi::ClearSession();
        if (!tls)
            SetTlsSupportProbe(&noTls);
        AppConfig::instance()->customType = edition;
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
        // Refused for the missing TLS exactly when TLS is missing.
        QCOMPARE(ReadTraceLog().contains("CheckTlsSupport : no TLS support"), !tls);
    }

    void ssoHost_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("every auth becomes qb") << "/auth/authx" << QByteArray("/qb/qbx/oauth2/sso");
        QTest::newRow("no auth in the host") << "" << QByteArray("/oauth2/sso");
        QTest::newRow("case-sensitive") << "/Auth" << QByteArray("/Auth/oauth2/sso");
    }

    void ssoHost()
    {
        QFETCH(QString, prefix);
        QFETCH(QByteArray, path);
        const ServerInfo auth { false, service_->hostAndPort() + prefix };
        const ServerInfo dead { false, QStringLiteral("127.0.0.1:1") };
        Zentroapi::SetServers(false, auth, dead, dead, dead, dead);
        service_->route("POST", "/{*any}", TestReply::raw(Fixture("token_granted.json")));
        QVERIFY(issueKind(Sso)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->lastRequest().rawPath, path);
    }

    void tokenReplies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<qint64>("expiresIn");
        QTest::addColumn<int>("lifetime");
        const QByteArray granted = Fixture("token_granted.json");
        const QByteArray bare = R"({"access_token":"acc-2","token_type":"Bearer"})";
        const QByteArray wide = R"({"access_token":"acc-3","token_type":"Bearer","expires_in":4294971296})";
        const char* names[] = { "password", "code", "single sign-on", "refresh" };
        for (int kind : { Password, Otp, Sso, Refresh }) {
            QTest::addRow("%s: granted", names[kind]) << kind << granted << "acc-9Zq+x/Yw="
                                                      << "ref-7Yp+q/Lm=" << qint64(3600) << 3600;
            // The shared refresh token follows the answer, also when it has none.
            QTest::addRow("%s: no refresh token, no lifetime", names[kind]) << kind << bare << "acc-2"
                                                                            << "" << qint64(0) << 0;
            QTest::addRow("%s: lifetime beyond 32 bits", names[kind]) << kind << wide << "acc-3"
                                                                      << "" << qint64(4294971296LL) << 4000;
        }
    }

    void tokenReplies()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, access);
        QFETCH(QString, refresh);
        QFETCH(qint64, expiresIn);
        QFETCH(int, lifetime);
        service_->route("POST", QLatin1String(pathOf(kind)), TestReply::raw(body));
        service_->route("PUT", "/v3/events/{state}", TestReply::raw(R"({"state":0})"));
        QVERIFY(issueKind(kind)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const Tokens t = tokensOf(received_);
        QCOMPARE(t.result, 0);
        QCOMPARE(t.access, access);
        QCOMPARE(t.type, QString("Bearer"));
        QCOMPARE(t.refresh, refresh);
        QCOMPARE(t.expiresIn, expiresIn);
        QCOMPARE(Zentroapi::AccessToken(), access);
        QCOMPARE(Zentroapi::TokenType(), QString("Bearer"));
        QCOMPARE(Zentroapi::RefreshToken(), refresh);
        QCOMPARE(Zentroapi::TokenLifetime(), lifetime);
    }

    void acceptedWithoutToken_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TestReply>("reply");
        const char* names[] = { "password", "code", "single sign-on", "refresh" };
        for (int kind : { Password, Otp, Sso, Refresh }) {
            QTest::addRow("%s: not JSON", names[kind]) << kind << TestReply::raw("<html>", 200, "text/html");
            QTest::addRow("%s: no access token", names[kind])
                << kind << TestReply::raw(R"({"refresh_token":"r","expires_in":60})");
            QTest::addRow("%s: 200 without body", names[kind]) << kind << TestReply::empty(200);
        }
    }

    void acceptedWithoutToken()
    {
        // Not a sign-in: the caller hears of a failure and the session held stays.
        QFETCH(int, kind);
        QFETCH(TestReply, reply);
        service_->route("POST", QLatin1String(pathOf(kind)), reply);
        QVERIFY(issueKind(kind)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const Tokens t = tokensOf(received_);
        QCOMPARE(t.result, 1);
        QVERIFY(t.access.isEmpty() && t.refresh.isEmpty());
        expectHeldSession();
        QCOMPARE(service_->requestCount(), 1); // no presence update either
    }

    void presenceBeforeNewSession_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("presence");
        QTest::newRow("password, session held") << int(Password) << true << 1;
        QTest::newRow("single sign-on, session held") << int(Sso) << true << 1;
        QTest::newRow("password, first sign-in") << int(Password) << false << 0;
        QTest::newRow("one-time code") << int(Otp) << true << 0;
        QTest::newRow("refresh") << int(Refresh) << true << 0;
    }

    void presenceBeforeNewSession()
    {
        QFETCH(int, kind);
        QFETCH(bool, held);
        QFETCH(int, presence);
        if (!held)
            Zentroapi::ClearSession();
        service_->route("POST", QLatin1String(pathOf(kind)), TestReply::raw(Fixture("token_granted.json")));
        service_->route("PUT", "/v3/events/{state}", TestReply::raw(R"({"state":0})"));
        QVERIFY(issueKind(kind)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QVERIFY(testkit::settle(*service_));
        const QList<TestRequest> away = service_->requests("PUT", "/v3/events/{state}");
        QCOMPARE(away.size(), presence);
        if (presence) {
            // Sent on the session it leaves, with that session's token.
            QCOMPARE(away.first().rawPath, QByteArray("/v3/events/0"));
            QCOMPARE(away.first().header("Authorization"), QByteArray("Bearer held+token/1="));
        }
        QCOMPARE(Zentroapi::AccessToken(), QString("acc-9Zq+x/Yw="));
        QCOMPARE(client_->PendingRequestCount(), 0); // the update is not tracked
    }

    void refusedSignIns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("otpTo");
        QTest::addColumn<int>("expires");
        QTest::addColumn<QString>("account");
        auto refusal = [](const char* error, const QJsonValue& description = QJsonValue(), int status = 400) {
            QJsonObject body { { "error", error } };
            if (!description.isUndefined() && !description.isNull())
                body.insert("error_description", description);
            return TestReply::json(body, status);
        };
        const QJsonObject sent { { "otp_to", "010-****-1234" }, { "expires", 180 } };
        const QJsonObject policy { { "account", "kim" } };
        for (int kind : { Password, Sso }) {
            QTest::addRow("%s: code required", pathOf(kind))
                << kind << refusal("otp_required", sent) << 17 << "010-****-1234" << 180 << "";
            QTest::addRow("%s: code required, no description", pathOf(kind))
                << kind << refusal("otp_required", QJsonObject()) << 17 << "" << 0 << "";
            QTest::addRow("%s: code required on 200", pathOf(kind))
                << kind << refusal("otp_required", sent, 200) << 17 << "010-****-1234" << 180 << "";
            QTest::addRow("%s: privacy policy", pathOf(kind))
                << kind << refusal("privacy_policy_required", policy) << 22 << "" << 0 << "kim";
        }
        QTest::newRow("refresh: privacy policy")
            << int(Refresh) << refusal("privacy_policy_required", policy) << 22 << "" << 0 << "kim";
        QTest::newRow("refresh: invalid token")
            << int(Refresh) << refusal("invalid_token", QJsonValue(), 401) << 401 << "" << 0 << "";
        const QList<QPair<const char*, int>> codes {
            { "id_pw_not_match", 10 }, { "invalid_client", 12 },   { "inactive_account", 13 },
            { "invalid_account", 14 }, { "expired_password", 15 }, { "overflow_password_match_count", 16 },
            { "temp_password", 21 },   { "expired_account", 23 }
        };
        for (const auto& code : codes)
            QTest::addRow("password: %s", code.first)
                << int(Password) << refusal(code.first) << code.second << "" << 0 << "";
        QTest::newRow("code: mismatch") << int(Otp) << refusal("otp_mismatch") << 19 << "" << 0 << "";
        QTest::newRow("code: expired") << int(Otp) << refusal("otp_expired") << 18 << "" << 0 << "";
        QTest::newRow("error outside a JSON answer")
            << int(Password) << TestReply::raw(R"({"error":"otp_required"})", 400, "text/plain") << 400 << ""
            << 0 << "";
        QTest::newRow("server error")
            << int(Password) << TestReply::raw("<html>", 503, "text/html") << 503 << "" << 0 << "";
    }

    void refusedSignIns()
    {
        QFETCH(int, kind);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QString, otpTo);
        QFETCH(int, expires);
        QFETCH(QString, account);
        service_->route("POST", QLatin1String(pathOf(kind)), reply);
        QVERIFY(issueKind(kind)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        const Tokens t = tokensOf(received_);
        QVERIFY(t.access.isEmpty());
        expectHeldSession();
        if (const auto* r = received_.Last<post_token_password_Ret>()) {
            QCOMPARE(r->otp_to, otpTo);
            QCOMPARE(r->expires, expires);
            QCOMPARE(r->account, account);
        } else if (const auto* r = received_.Last<post_token_sso_Ret>()) {
            QCOMPARE(r->otp_to, otpTo);
            QCOMPARE(r->expires, expires);
            QCOMPARE(r->account, account);
        } else if (const auto* r = received_.Last<post_token_refresh_Ret>()) {
            QCOMPARE(r->account, account);
        }
    }

    void lostAnswers_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<TestReply>("first");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("result");
        // A request by password or code may already have counted or spent
        // the code: it is never sent again on its own.
        for (int kind : { Password, Otp, Sso }) {
            QTest::addRow("%s: time-out", pathOf(kind))
                << issueKind(kind) << QByteArray(pathOf(kind)) << TestReply::never() << 1 << 11;
            QTest::addRow("%s: dropped", pathOf(kind))
                << issueKind(kind) << QByteArray(pathOf(kind)) << TestReply::dropped() << 1 << 7;
        }
        QTest::newRow("validation: time-out")
            << issueValidation(kPassword) << QByteArray("/oauth2/token") << TestReply::never() << 1 << 11;
        // Renewing twice with one refresh token is harmless.
        QTest::newRow("refresh: time-out")
            << issueKind(Refresh) << QByteArray("/oauth2/token") << TestReply::never() << 2 << 0;
    }

    void lostAnswers()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, path);
        QFETCH(TestReply, first);
        QFETCH(int, sends);
        QFETCH(int, result);
        ApiReply::SetIdleTimeouts(200, 900000);
        service_->routeSequence("POST", QLatin1String(path),
                                QList<TestReply> { first, TestReply::raw(Fixture("token_granted.json")) });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), sends);
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(received_.requestCounts, QList<int> { sends });
        if (sends == 2)
            QCOMPARE(service_->requests().first().body, service_->lastRequest().body);
    }

    void validation_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("true") << TestReply::raw("true", 200, "text/plain") << 0;
        QTest::newRow("true and a line break") << TestReply::raw("true\n", 200, "text/plain") << 10;
        QTest::newRow("false") << TestReply::raw("false", 200, "text/plain") << 10;
        QTest::newRow("JSON object") << TestReply::raw(R"({"valid":true})") << 10;
        QTest::newRow("204 is not accepted") << TestReply::empty(204) << 204;
        QTest::newRow("wrong password") << TestReply::raw(R"({"error":"id_pw_not_match"})", 400) << 10;
    }

    void validation()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("POST", "/oauth2/token", reply);
        QVERIFY(issueValidation(kPassword)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        expectHeldSession(); // a check, never a new session
    }

    void tokenCheck_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("user");
        QTest::addColumn<qint64>("expiresIn");
        QTest::newRow("answer") << TestReply::raw(R"({"userIdx":"9007199254740993","expires_in":1200})") << 0
                                << qint64(9007199254740993LL) << qint64(1200);
        QTest::newRow("empty answer") << TestReply::raw("{}") << 0 << qint64(0) << qint64(0);
        QTest::newRow("not JSON") << TestReply::raw("<html>", 200, "text/html") << 0 << qint64(0)
                                  << qint64(0);
        QTest::newRow("invalid token") << TestReply::raw(R"({"error":"invalid_token","userIdx":5})", 401)
                                       << 401 << qint64(0) << qint64(0);
    }

    void tokenCheck()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, user);
        QFETCH(qint64, expiresIn);
        service_->route("GET", "/v1", reply);
        QVERIFY(issueGetToken()(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_token_Ret>();
        QCOMPARE(r->result, result);
        QCOMPARE(r->userIdx, user);
        QCOMPARE(r->expires_in, expiresIn);
        expectHeldSession();
    }

    void webSignInToken()
    {
        service_->route("GET", "/v3/auth/sso_token", TestReply::raw(R"({"sso_token":"web-token-77"})"));
        QVERIFY(issueSsoToken()(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_sso_token_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->sso_token, QString("web-token-77"));
        QCOMPARE(r->arg.team, qint64(7)); // handed back for the caller's address
        QCOMPARE(r->arg.baseUrl, QString("https://web.example"));
    }

    void freshConnectionOnlyWhenIdle()
    {
        service_->route("GET", "/v3/auth/sso_token", TestReply::raw(R"({"sso_token":"w"})"));
        service_->route("POST", "/oauth2/token", TestReply::raw(Fixture("token_granted.json")));
        // Idle: a token request opens a connection of its own.
        QVERIFY(issueSsoToken()(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->connectionCount(), 1);
        QVERIFY(issueKind(Refresh)(*client_, received_));
        QVERIFY(received_.Wait(2));
        QCOMPARE(service_->connectionCount(), 2);

        // Busy: dropping the connections would leave the slow request unanswered.
        service_->route("GET", "/v3/auth/sso_token",
                        TestReply::raw(R"({"sso_token":"slow"})").withDelay(500));
        QVERIFY(issueSsoToken()(*client_, received_));
        QVERIFY(service_->waitForRequests(3)); // the slow one is in, its answer on the way
        QVERIFY(issueKind(Refresh, Zentroapi::RefreshToken())(*client_, received_));
        QVERIFY(received_.Wait(4, 3000));
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0, 0 }));
    }

    void signInLeavesNoSecretInTheLog()
    {
        // The whole road against the demo data of the stand-alone service,
        // which also shows that the running program can sign in there.
        DemoData::install(*service_);
        Zentroapi::ClearSession();
        AppConfig* config = AppConfig::instance();
        QStringList secrets { DemoData::initialPassword(), config->ClientSecret(), "123456" };

        get_server_Arg discovery;
        discovery.email = DemoData::account();
        QVERIFY(client_->get_server(discovery, &received_, &Received::Keep<get_server_Ret>));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.Last<get_server_Ret>()->servers.size(), 1);
        QCOMPARE(received_.Last<get_server_Ret>()->servers.first().check_message, QString());

        post_token_password_Arg password;
        password.username = DemoData::account();
        password.password = DemoData::initialPassword();
        password.client_id = config->ClientId();
        password.client_secret = config->ClientSecret();
        QVERIFY(client_->post_token_password(password, &received_, &Received::Keep<post_token_password_Ret>));
        QVERIFY(received_.Wait(2));
        const Tokens first = tokensOf(received_);
        QCOMPARE(first.result, 0);
        QVERIFY(!first.access.isEmpty());
        secrets << first.access << first.refresh;

        // A second sign-in with the code form, while the first session is held.
        post_token_otp_Arg code;
        code.client_id = config->ClientId();
        code.client_secret = config->ClientSecret();
        code.username = DemoData::account();
        code.password = DemoData::initialPassword();
        code.otp = "123456";
        QVERIFY(client_->post_token_otp(code, &received_, &Received::Keep<post_token_otp_Ret>));
        QVERIFY(received_.Wait(3));
        const Tokens second = tokensOf(received_);
        QCOMPARE(second.result, 0);
        secrets << second.access << second.refresh;

        get_edge_base_Arg base;
        QVERIFY(client_->get_edge_base(base, &received_, &Received::Keep<get_edge_base_Ret>));
        QVERIFY(received_.Wait(4));
        QCOMPARE(received_.Last<get_edge_base_Ret>()->room_max_usercount, 200);
        get_edge_config_Arg edge;
        edge.type = "login,banner,file,search";
        QVERIFY(client_->get_edge_config(edge, &received_, &Received::Keep<get_edge_config_Ret>));
        QVERIFY(received_.Wait(5));
        const auto* edgeConfig = received_.Last<get_edge_config_Ret>();
        QCOMPARE(edgeConfig->result, 0);
        QCOMPARE(edgeConfig->data.file_max_size, qint64(100) * 1048576);

        QVERIFY(issueGetToken()(*client_, received_));
        QVERIFY(received_.Wait(6));
        QCOMPARE(received_.Last<get_token_Ret>()->userIdx, qint64(1001));

        post_token_refresh_Arg refresh;
        refresh.account = DemoData::account();
        refresh.refresh_token = Zentroapi::RefreshToken();
        QVERIFY(client_->post_token_refresh(refresh, &received_, &Received::Keep<post_token_refresh_Ret>));
        QVERIFY(received_.Wait(7));
        const Tokens renewed = tokensOf(received_);
        QCOMPARE(renewed.result, 0);
        QVERIFY(renewed.access != second.access);
        QCOMPARE(Zentroapi::AccessToken(), renewed.access);
        secrets << renewed.access << renewed.refresh;

        // The lock screen's check, with the new session.
        QVERIFY(issueValidation(DemoData::initialPassword())(*client_, received_));
        QVERIFY(received_.Wait(8));
        QCOMPARE(received_.results.last(), 10); // another account: the demo knows only its own
        post_token_validation_Arg check;
        check.username = DemoData::account();
        check.password = DemoData::initialPassword();
        QVERIFY(
            client_->post_token_validation(check, &received_, &Received::Keep<post_token_validation_Ret>));
        QVERIFY(received_.Wait(9));
        QCOMPARE(received_.results.last(), 0);

        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::get_token : send "));
        QVERIFY(log.contains("/v1?token=***"));
        QVERIFY(log.contains("Zentroapi::post_token_refresh : request (reply:"));
        for (const QString& secret : secrets) {
            QVERIFY2(!secret.isEmpty(), "every secret of the road is known");
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(secret));
            QVERIFY2(!log.contains(QUrl::toPercentEncoding(secret)), qPrintable(secret));
        }
    }
};

ZENTRO_TEST_MAIN(TestTokenCalls)
#include "tst_tokencalls.moc"
