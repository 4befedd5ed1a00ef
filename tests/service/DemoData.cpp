#include "DemoData.h"

#include "TestService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

#include <memory>

namespace {

// The one account of the demo set. Its password is test data, given in the
// README's run section; the service keeps it in memory only.
const char* const kAccount = "demo@zentro.example";
const char* const kInitialPassword = "zentro-demo-1";
const char* const kOneTimeCode = "123456"; // the demo's texted code, for the two proxy calls
const char* const kPhoneNumber = "010-0000-0000";
constexpr qint64 kUserId = 1001;
constexpr qint64 kTeamId = 1;
constexpr int kTokenLifetime = 3600;

// What the service remembers while it runs. Handlers may run on the
// service's own thread, so every access holds the lock.
struct DemoState
{
    QMutex mutex;
    QString password = QLatin1String(kInitialPassword);
    QString lockPassword;
    QSet<QString> accessTokens;
    QSet<QString> refreshTokens;
};

using State = std::shared_ptr<DemoState>;

QString randomText()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString formValue(const TestRequest& request, const char* key)
{
    return request.form().queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

TestReply error(const char* text, int status)
{
    return TestReply::json(QJsonObject { { "error", text } }, status);
}

TestReply issueTokens(DemoState& state)
{
    const QString access = QStringLiteral("demo-access-") + randomText();
    const QString refresh = QStringLiteral("demo-refresh-") + randomText();
    state.accessTokens.insert(access);
    state.refreshTokens.insert(refresh);
    return TestReply::json(QJsonObject { { "access_token", access },
                                         { "token_type", "Bearer" },
                                         { "refresh_token", refresh },
                                         { "expires_in", kTokenLifetime } });
}

bool signedIn(DemoState& state, const TestRequest& request)
{
    const QByteArray header = request.header("Authorization");
    return header.startsWith("Bearer ") && state.accessTokens.contains(QString::fromUtf8(header.mid(7)));
}

// The service's clock, for the calls that read the "Date" header.
TestReply dated(TestReply reply)
{
    const QString now = QLocale::c().toString(QDateTime::currentDateTimeUtc(),
                                              QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    return reply.withHeader("Date", now.toLatin1());
}

// Routes that need a signed-in caller answer 401 "invalid_token" otherwise.
void routeSignedIn(TestService& service, const State& state, const QByteArray& method, const QString& pattern,
                   std::function<TestReply(DemoState&, const TestRequest&)> answer)
{
    service.route(method, pattern, [state, answer](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        if (!signedIn(*state, request))
            return error("invalid_token", 401);
        return answer(*state, request);
    });
}

// PUT and DELETE also under their tunnelled form, POST "/put..." and "/delete...".
void routeTunnelled(TestService& service, const State& state, const QByteArray& method,
                    const QString& pattern,
                    const std::function<TestReply(DemoState&, const TestRequest&)>& answer)
{
    routeSignedIn(service, state, method, pattern, answer);
    routeSignedIn(service, state, "POST",
                  (method == "PUT" ? QStringLiteral("/put") : QStringLiteral("/delete")) + pattern, answer);
}

void installTokens(TestService& service, const State& state)
{
    service.route("POST", "/oauth2/token", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        const QString grant = formValue(request, "grant_type");
        const QString username = formValue(request, "username");
        const QString password = formValue(request, "password");
        if (grant == QLatin1String("password")) {
            if (username != QLatin1String(kAccount) || password != state->password)
                return error("id_pw_not_match", 400);
            return issueTokens(*state);
        }
        if (grant == QLatin1String("refresh_token")) {
            if (!state->refreshTokens.contains(formValue(request, "refresh_token")))
                return error("invalid_token", 401);
            return issueTokens(*state);
        }
        if (grant == QLatin1String("validation")) {
            if (!signedIn(*state, request))
                return error("invalid_token", 401);
            if (username != QLatin1String(kAccount) || password != state->password)
                return error("id_pw_not_match", 400);
            return TestReply::raw("true", 200, "text/plain");
        }
        return error("unsupported_grant_type", 400);
    });
    service.route("POST", "/oauth2/token/otp", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        if (formValue(request, "username") != QLatin1String(kAccount)
            || formValue(request, "password") != state->password)
            return error("id_pw_not_match", 400);
        if (formValue(request, "otp") != QLatin1String(kOneTimeCode))
            return error("otp_mismatch", 400);
        return issueTokens(*state);
    });
    service.route("POST", "/oauth2/sso", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        if (formValue(request, "username") != QLatin1String(kAccount))
            return error("invalid_account", 400);
        return issueTokens(*state);
    });
    service.route("GET", "/v1", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        if (!state->accessTokens.contains(request.query.queryItemValue("token", QUrl::FullyDecoded)))
            return error("invalid_token", 401);
        return TestReply::json(QJsonObject { { "userIdx", kUserId }, { "expires_in", kTokenLifetime } });
    });
    routeSignedIn(service, state, "GET", "/v3/auth/sso_token", [](DemoState&, const TestRequest&) {
        return TestReply::json(QJsonObject { { "sso_token", QStringLiteral("demo-sso-") + randomText() } });
    });
}

void installServers(TestService& service, const State& state)
{
    // The base document of the event server. The API server is this service
    // too, so its base call reads the same answer: the member limits it leaves
    // out take the client's defaults.
    service.route("GET", "/",
                  TestReply::json(QJsonObject {
                      { "version", "3" },
                      { "lp_idle_time", 1 },
                      { "lp_wait_timeout", 40 },
                  }));
    service.route("GET", "/v3/server",
                  TestReply::json(QJsonArray { QJsonObject { { "group_idx", 1 },
                                                             { "check_start_date", "" },
                                                             { "check_end_date", "" },
                                                             { "check_message", "" } } }));
    routeSignedIn(service, state, "GET", "/v3/config", [](DemoState&, const TestRequest&) {
        const QJsonObject data { { "login_session_timeout", 0 },
                                 { "banner_footer", QJsonArray() },
                                 { "file_max_count", 10 },
                                 { "reply_file_max_count", 5 },
                                 { "file_max_size", 100 },
                                 { "file_max_total_size", 500 },
                                 { "file_extension_whitelist", QJsonArray { "txt", "png", "jpg", "pdf" } },
                                 { "search_company", QJsonArray() } };
        return dated(TestReply::json(QJsonObject { { "data", data } }));
    });
    routeSignedIn(service, state, "GET", "/v3/status/usercount", [](DemoState&, const TestRequest&) {
        return TestReply::json(QJsonObject {
            { "team_index", kTeamId }, { "approval", 1 }, { "block", 0 }, { "wait", 0 }, { "exit", 0 } });
    });
    routeSignedIn(service, state, "GET", "/v3/licenses", [](DemoState&, const TestRequest&) {
        return TestReply::json(QJsonArray { QJsonObject { { "team_index", kTeamId },
                                                          { "user_count", 10 },
                                                          { "user_idx", kUserId },
                                                          { "user_disk_size", 1024 },
                                                          { "upload_limit", 100 },
                                                          { "license_type", "demo" } } });
    });
    routeSignedIn(service, state, "GET", "/internal/permission/check",
                  [](DemoState&, const TestRequest&) { return TestReply::raw("{}"); });

    // The event channel: presence, its removal, and a long poll that answers
    // "no events" now and then.
    service.routeLongPoll("GET", "/v3/events", 30000, TestReply::empty(204));
    routeTunnelled(service, state, "PUT", "/v3/events/{state}", [](DemoState&, const TestRequest& request) {
        return TestReply::json(QJsonObject { { "state", request.params.value("state").toInt() } });
    });
    routeTunnelled(service, state, "DELETE", "/v3/events",
                   [](DemoState&, const TestRequest&) { return TestReply::empty(204); });
}

void installPasswords(TestService& service, const State& state)
{
    for (const char* path : { "/user/password/reset/req", "/user/password/simple/reset/req" }) {
        const bool full = QByteArray(path) == "/user/password/reset/req";
        service.route("POST", QLatin1String(path), [full](const TestRequest& request) {
            const QString account = request.json().value("account").toString();
            if (account != QLatin1String(kAccount))
                return TestReply::json(QJsonObject { { "message", "no such account" } }, 404);
            QJsonObject answer { { "result", 1 },
                                 { "account", account },
                                 { "oa",
                                   QJsonObject { { "name", "Demo Manager" },
                                                 { "department", "Support" },
                                                 { "position", "Manager" } } } };
            if (full)
                answer.insert("password", "reset-requested");
            return TestReply::json(answer);
        });
    }
    service.route("GET", "/v1/password_proxy/otp", [](const TestRequest& request) {
        if (request.query.queryItemValue("account", QUrl::FullyDecoded) != QLatin1String(kAccount)
            || request.query.queryItemValue("phoneNumber", QUrl::FullyDecoded) != QLatin1String(kPhoneNumber))
            return TestReply::json(QJsonObject { { "otp_expire", "phone number not match" } });
        return TestReply::json(QJsonObject { { "otp_expire", "180" } });
    });
    service.route("GET", "/v1/password_proxy/otp/{account}/{code}", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        if (request.params.value("account") != QLatin1String(kAccount))
            return TestReply::json(QJsonObject { { "status", "user note found" } });
        if (request.params.value("code") != QLatin1String(kOneTimeCode))
            return TestReply::json(QJsonObject { { "status", "otp auth fail" } });
        state->password = QStringLiteral("temp-") + randomText().left(8);
        return TestReply::json(QJsonObject {
            { "status", "success" }, { "result", "issued" }, { "temp_password", state->password } });
    });

    routeSignedIn(service, state, "GET", "/v1/enterprise/password/simple",
                  [](DemoState& s, const TestRequest&) {
                      return TestReply::raw(s.lockPassword.isEmpty() ? "false" : "true", 200, "text/plain");
                  });
    routeTunnelled(service, state, "PUT", "/v1/enterprise/password/simple",
                   [](DemoState& s, const TestRequest& r) {
                       s.lockPassword = r.json().value("password").toString();
                       return TestReply::empty(204);
                   });
    routeTunnelled(service, state, "DELETE", "/v1/enterprise/password/simple",
                   [](DemoState& s, const TestRequest&) {
                       s.lockPassword.clear();
                       return TestReply::raw("1", 200, "text/plain");
                   });
    routeTunnelled(
        service, state, "PUT", "/v1/enterprise/user/password", [](DemoState& s, const TestRequest& r) {
            const QString password = r.json().value("password").toString();
            if (password.isEmpty())
                return TestReply::json(QJsonObject { { "error_description", "empty password" } }, 400);
            s.password = password;
            return TestReply::raw("1", 200, "text/plain");
        });
    service.route("POST", "/v1/enterprise/password", [state](const TestRequest& request) {
        QMutexLocker lock(&state->mutex);
        const QJsonObject body = request.json();
        if (body.value("account").toString() != QLatin1String(kAccount)
            || body.value("password").toString() != state->password)
            return TestReply::json(QJsonObject { { "error_description", "current password does not match" } },
                                   400);
        state->password = body.value("new_password").toString();
        return TestReply::raw("1", 200, "text/plain");
    });
    routeSignedIn(service, state, "GET", "/v1/enterprise/user/expires", [](DemoState&, const TestRequest&) {
        // 2100-01-01, in milliseconds.
        return dated(TestReply::json(QJsonObject { { "expires_time", 4102444800000.0 } }));
    });
    routeSignedIn(service, state, "GET", "/enterprise/organogram/{type}", [](DemoState&, const TestRequest&) {
        return TestReply::json(QJsonObject {
            { "is_filter_regular", false }, { "contractor", QJsonArray() }, { "regular", QJsonArray() } });
    });
    service.route("POST", "/enterprise/log/notice", TestReply::empty(204));
}

} // namespace

void DemoData::install(TestService& service)
{
    const State state = std::make_shared<DemoState>();
    installTokens(service, state);
    installServers(service, state);
    installPasswords(service, state);
}

QString DemoData::account()
{
    return QLatin1String(kAccount);
}

QString DemoData::initialPassword()
{
    return QLatin1String(kInitialPassword);
}

QString DemoData::phoneNumber()
{
    return QLatin1String(kPhoneNumber);
}

QString DemoData::oneTimeCode()
{
    return QLatin1String(kOneTimeCode);
}
