/*
 * Answers the demo service's sign-in, server, licence, privacy and password calls by registering
 * handlers on the DemoService. Nothing is kept here between requests: accounts live in the
 * DemoStore, tokens in the service's sessions, and time comes from its clock. A sign-in passes
 * through signingIn(), which settles whether the account may enter, and ends in issue(), which
 * makes the tokens. The privacy and password routes change the account fields that signingIn() and
 * matching() read, so a change made there shows at the next sign-in. The handlers hold a pointer
 * to this object, so it has to live as long as they can be called.
 */
#include "DemoAuthRoutes.h"

#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QUuid>

namespace {

// In seconds, as the client is told it; codeGrant() multiplies by 1000 to compare it with clock
// milliseconds.
constexpr int kCodeLifetimeSecs = 180;

// 32 hex digits without braces or dashes, different on each call, so it can be put into a token or
// cut short.
QString randomText()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The service's clock, for the calls that read the "Date" header.
TestReply dated(TestReply reply, const DemoClock& clock)
{
    // UTC because the text ends in a literal GMT, and the C locale so that day and month names
    // stay English whatever the machine's language. A clock at 0 gives "Thu, 01 Jan 1970 00:00:00
    // GMT".
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock.nowMs(), Qt::UTC);
    return reply.withHeader(
        "Date", QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1());
}

// For calls whose answer is a bare word such as "true" or "1" rather than JSON.
TestReply plain(const QByteArray& text)
{
    return TestReply::raw(text, 200, "text/plain");
}

// "010-1234-5678" -> "010-****-5678": where the code went, without the number.
QString maskedMobile(const QString& mobile)
{
    QString masked = mobile;
    // "010-1234-5678" has 13 characters, so keepFrom is 9 and the loop covers places 3 to 8: the
    // middle digits and both dashes. With seven characters or fewer the loop does not run and the
    // text comes back as it was.
    const int keepFrom = masked.size() - 4;
    for (int i = 3; i < keepFrom; ++i) {
        // Only digits are starred, so the dashes keep the number's shape.
        if (masked.at(i).isDigit())
            masked[i] = QLatin1Char('*');
    }
    return masked;
}

} // namespace

// Registers nothing yet: the routes exist once install() has run.
DemoAuthRoutes::DemoAuthRoutes(DemoService& demo) : m_demo(demo), m_store(demo.store()) { }

void DemoAuthRoutes::install()
{
    installTokens();
    installServers();
    installPasswordResets();
    installPasswords();
    installPrivacyPage();
}

// The last step of each successful grant. It checks nothing itself, so callers must already know
// that the user exists and may sign in. Besides making the tokens it opens the user's events,
// which a new caller would otherwise have to do.
TestReply DemoAuthRoutes::issue(qint64 user)
{
    const DemoSessions::Tokens tokens = m_demo.sessions().issue(user);
    m_demo.events().open(user);
    return TestReply::json(QJsonObject { { "access_token", tokens.access },
                                         { "token_type", "Bearer" },
                                         { "refresh_token", tokens.refresh },
                                         { "expires_in", tokens.expiresIn } });
}

// The account of a sign-in, when the password matches.
qint64 DemoAuthRoutes::matching(const QString& account, const QString& password, DemoUser* user) const
{
    const qint64 id = m_store.userIdByAccount(account);
    // An unknown account and a wrong password both give 0, so the caller cannot tell them apart.
    // The user may be filled in even when the password is wrong: only a result other than 0 means
    // the details may be used.
    return id && m_store.user(id, user) && user->password == password ? id : 0;
}

// The account of a sign-in by account and password, or 0 and the refusal.
// The password is checked first, so a refusal tells nothing to a stranger.
qint64 DemoAuthRoutes::signingIn(const QHash<QString, QString>& form, DemoUser* user,
                                 TestReply* refused) const
{
    const qint64 id = matching(form.value("username"), form.value("password"), user);
    // The first reason that applies wins, so an inactive account with an expired password hears
    // "inactive_account". The test of id has to stay first, because without a match the user's
    // other fields mean nothing.
    const char* reason = !id      ? "id_pw_not_match"
        : !user->active           ? "inactive_account"
        : user->accountExpired    ? "expired_account"
        : user->passwordExpired   ? "expired_password"
        : user->passwordTemporary ? "temp_password"
                                  : nullptr;
    if (reason) {
        *refused = DemoService::error(reason, 400);
        return 0;
    }
    // Kept out of the chain above because its description is an object naming the account, not
    // just a reason. It comes last, so an account that also has an expired password hears of the
    // password first. The agreement page's answer route is what records the consent.
    if (user->privacyPending) {
        *refused = TestReply::json(
            QJsonObject { { "error", "privacy_policy_required" },
                          { "error_description", QJsonObject { { "account", user->account } } } },
            400);
        return 0;
    }
    return id;
}

// The first step of a sign-in, and the whole of it for an account without two-step.
TestReply DemoAuthRoutes::passwordGrant(const QHash<QString, QString>& form)
{
    DemoUser user;
    TestReply refused;
    const qint64 id = signingIn(form, &user, &refused);
    if (!id)
        return refused;
    // The password was right, yet the answer is a 400 without tokens: the client has to come back
    // through codeGrant() with the code. No code is made here; the one expected is already in the
    // account, and only the time of sending is noted, from which the lifetime is counted.
    if (user.twoStep) {
        m_store.setCodeSent(id, m_demo.clock().nowMs());
        const QJsonObject sent { { "otp_to", maskedMobile(user.mobile) }, { "expires", kCodeLifetimeSecs } };
        return TestReply::json(QJsonObject { { "error", "otp_required" }, { "error_description", sent } },
                               400);
    }
    return issue(id);
}

// The second step of a two-step sign-in. The form brings the account and password again, since no
// half-finished sign-in is remembered, and all of signingIn()'s refusals apply once more.
TestReply DemoAuthRoutes::codeGrant(const QHash<QString, QString>& form)
{
    DemoUser user;
    TestReply refused;
    const qint64 id = signingIn(form, &user, &refused);
    if (!id)
        return refused;
    // The empty test matters: a form without "otp" yields an empty text, which would equal the
    // code of an account that has none.
    if (user.code.isEmpty() || form.value("otp") != user.code)
        return DemoService::error("otp_mismatch", 400);
    // The limit is 180 * 1000 = 180000 ms: a code exactly that old still passes, one at 180001 ms
    // is refused. A wrong code is reported as a mismatch even when it is also late, since that
    // test comes first.
    if (user.codeSentMs && m_demo.clock().nowMs() - user.codeSentMs > kCodeLifetimeSecs * 1000)
        return DemoService::error("otp_expired", 400);
    m_store.setCodeSent(id, 0);
    return issue(id);
}

// Trades a refresh token for new tokens without a password. The account is read again, so one made
// inactive since its sign-in gets no more tokens; the expiry, temporary-password and privacy flags
// are not looked at here.
TestReply DemoAuthRoutes::refreshGrant(const QHash<QString, QString>& form)
{
    const qint64 id = m_demo.sessions().userOfRefresh(form.value("refresh_token"));
    DemoUser user;
    if (!id || !m_store.user(id, &user))
        return DemoService::error("invalid_token", 401);
    if (!user.active)
        return DemoService::error("inactive_account", 400);
    return issue(id);
}

// Confirms the password of somebody already signed in; it issues no tokens and leaves the session
// alone.
TestReply DemoAuthRoutes::validationGrant(const QHash<QString, QString>& form, const TestRequest& request)
{
    const qint64 signedIn = m_demo.sessions().userOfRequest(request);
    if (!signedIn)
        return DemoService::error("invalid_token", 401);
    DemoUser user;
    // Compared with the signed-in user, not just with 0, so the correct account and password of
    // another user are refused too.
    if (matching(form.value("username"), form.value("password"), &user) != signedIn)
        return DemoService::error("id_pw_not_match", 400);
    return plain("true");
}

void DemoAuthRoutes::installTokens()
{
    m_demo.route("POST", "/oauth2/token", [this](const TestRequest& request) {
        QHash<QString, QString> form;
        // A missing grant_type is a malformed request, while an unknown one gets
        // "unsupported_grant_type" at the end.
        if (!DemoService::readForm(request, &form) || !form.contains("grant_type"))
            return DemoService::badRequest();
        const QString grant = form.value("grant_type");
        if (grant == QLatin1String("password"))
            return passwordGrant(form);
        if (grant == QLatin1String("refresh_token"))
            return refreshGrant(form);
        if (grant == QLatin1String("validation"))
            return validationGrant(form, request);
        return DemoService::error("unsupported_grant_type", 400);
    });
    // Has its own path, so "grant_type" is not needed here.
    m_demo.route("POST", "/oauth2/token/otp", [this](const TestRequest& request) {
        QHash<QString, QString> form;
        return DemoService::readForm(request, &form) ? codeGrant(form) : DemoService::badRequest();
    });
    m_demo.route("POST", "/oauth2/sso", [this](const TestRequest& request) {
        QHash<QString, QString> form;
        if (!DemoService::readForm(request, &form))
            return DemoService::badRequest();
        const qint64 id = m_store.userIdByAccount(form.value("username"));
        DemoUser user;
        if (!id || !m_store.user(id, &user))
            return DemoService::error("invalid_account", 400);
        return user.active ? issue(id) : DemoService::error("inactive_account", 400);
    });
    // Tells whose access token this is and how many seconds it has left. The token comes in the
    // query, not from the request's sign-in, so it is looked up by hand.
    m_demo.route("GET", "/v1", [this](const TestRequest& request) {
        const QString token = request.query.queryItemValue("token", QUrl::FullyDecoded);
        const qint64 id = m_demo.sessions().userOfAccess(token);
        if (!id)
            return DemoService::error("invalid_token", 401);
        return TestReply::json(
            QJsonObject { { "userIdx", id }, { "expires_in", m_demo.sessions().secondsLeft(token) } });
    });
    // A fresh text on each call, which this handler does not record anywhere.
    m_demo.routeSignedIn("GET", "/v3/auth/sso_token", [](qint64, const TestRequest&) {
        return TestReply::json(QJsonObject { { "sso_token", QStringLiteral("demo-sso-") + randomText() } });
    });
}

void DemoAuthRoutes::installServers()
{
    m_demo.route("GET", "/v3/server", [this](const TestRequest& request) {
        // A maintenance window: for everybody (--maintenance) or for one
        // seeded account.
        QString notice = m_demo.maintenance();
        DemoUser user;
        // The call needs no sign-in, so the account is known only from the "email" in the query.
        // The service-wide notice wins; an account's own is read only when there is none.
        const qint64 id = m_store.userIdByAccount(request.query.queryItemValue("email", QUrl::FullyDecoded));
        if (notice.isEmpty() && id && m_store.user(id, &user))
            notice = user.maintenanceMessage;
        // One entry is answered in either case. Without a notice its message and both dates are
        // empty texts, so the fields are there whether or not a window is due.
        const bool due = !notice.isEmpty();
        return TestReply::json(
            QJsonArray { QJsonObject { { "group_idx", 1 },
                                       { "check_start_date", due ? "2026-12-17 00:00" : "" },
                                       { "check_end_date", due ? "2026-12-17 06:00" : "" },
                                       { "check_message", notice } } });
    });
    m_demo.routeSignedIn("GET", "/v3/config", [this](qint64, const TestRequest&) {
        // The same for every user. The pop-up's dates are counted from the demo clock on each
        // call, so it is always within its period, however long the demo has been running.
        const QJsonObject data { { "login_session_timeout", 0 },
                                 { "banner_footer", QJsonArray() },
                                 { "file_max_count", 10 },
                                 { "reply_file_max_count", 5 },
                                 { "file_max_size", 100 },
                                 { "file_max_total_size", 500 },
                                 { "file_extension_whitelist",
                                   QJsonArray { ".txt", ".png", ".jpg", ".pdf" } },
                                 { "search_company", QJsonArray() },
                                 // One notice pop-up, shown from a day ago for a week.
                                 { "popup_notice",
                                   QJsonObject { { "is_show", true },
                                                 { "start_date", m_demo.clock().nowSecs() - 86400 },
                                                 { "end_date", m_demo.clock().nowSecs() + 6 * 86400 },
                                                 { "title", "Office move on Monday" },
                                                 { "contents",
                                                   "The office moves to the new building on Monday.\n\nThe "
                                                   "service stays up all day; chat and feeds work as usual. "
                                                   "Bring your badge \U0001F4BC" },
                                                 { "update_date", 1766016000 },
                                                 { "view_type", 1 } } } };
        // The header is taken from the same clock as the pop-up's dates, so the two agree even if
        // that clock differs from the machine's.
        return dated(TestReply::json(QJsonObject { { "data", data } }), m_demo.clock());
    });
    m_demo.routeSignedIn("GET", "/v3/status/usercount", [this](qint64 user, const TestRequest& request) {
        bool ok = false;
        const qint64 team = request.query.queryItemValue("team").toLongLong(&ok);
        DemoUser me;
        // A missing or non-numeric team, and one the user has no membership of, all answer "not
        // found", so the reply does not tell whether the team exists.
        if (!ok || !m_store.user(user, &me) || !me.membership(team))
            return DemoService::notFound();
        QHash<QString, int> counts;
        // The membership is used without a test, which relies on members() returning only users
        // who have one in this team. Three members in "approval" and one in "wait" answer 3, 0, 1
        // and 0: a status nobody has reads as 0 from the hash.
        for (const DemoUser& member : m_store.members(team))
            ++counts[member.membership(team)->status];
        return TestReply::json(QJsonObject { { "team_index", team },
                                             { "approval", counts.value("approval") },
                                             { "block", counts.value("block") },
                                             { "wait", counts.value("wait") },
                                             { "exit", counts.value("exit") } });
    });
    m_demo.routeSignedIn("GET", "/v3/licenses", [this](qint64 user, const TestRequest&) {
        DemoUser me;
        m_store.user(user, &me);
        QJsonArray plans;
        // One entry for each of the user's teams that has a plan. With no such team the answer is
        // an empty list, not an error.
        for (const DemoMembership& m : qAsConst(me.memberships)) {
            DemoTeam team;
            m_store.team(m.team, &team);
            if (!team.hasPlan)
                continue;
            plans.append(QJsonObject { { "team_index", team.index },
                                       { "user_count", team.licenseUsers },
                                       { "user_idx", user },
                                       { "user_disk_size", team.diskSizeMb },
                                       { "upload_limit", team.uploadLimitMb },
                                       { "license_type", team.licenseType } });
        }
        return TestReply::json(plans);
    });
    m_demo.routeSignedIn("GET", "/internal/permission/check",
                         [](qint64, const TestRequest&) { return TestReply::raw("{}"); });
}

void DemoAuthRoutes::installPrivacyPage()
{
    // The agreement page of the enterprise web; its two links answer through
    // the page address, which the client watches.
    for (const char* base :
         { "/enterprise/privacy", "/web/enterprise/privacy", "/home/enterprise/privacy" }) {
        // Copied by value into the handler, which runs long after this loop has ended. The links
        // are built from it, so an answer stays under the same base as its page.
        const QString page = QLatin1String(base);
        m_demo.route("GET", page, [page](const TestRequest& request) {
            const QString user = request.query.queryItemValue("user", QUrl::FullyDecoded);
            // Encoding keeps characters such as "&" or a quote in the account from ending the
            // link's parameter or the HTML attribute around it.
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(user));
            // Both texts go in with a single arg() call, which replaces the markers in one pass.
            // An "@" encoded as "%40" is therefore not mistaken for another marker.
            const QString html
                = QStringLiteral(
                      "<html><body><h3>Personal information collection</h3>"
                      "<p>The service keeps your name, e-mail address and phone number to run your "
                      "account.</p>"
                      "<p><a href=\"%1/answer?user=%2&amp;agree=true\">I agree</a> &nbsp; "
                      "<a href=\"%1/answer?user=%2&amp;agree=false\">I do not agree</a></p></body></html>")
                      .arg(page, encoded);
            return TestReply::raw(html.toUtf8(), 200, "text/html; charset=utf-8");
        });
        m_demo.route("GET", page + QStringLiteral("/answer"), [this](const TestRequest& request) {
            const qint64 id
                = m_store.userIdByAccount(request.query.queryItemValue("user", QUrl::FullyDecoded));
            // Only the exact text "true" is consent. Anything else, a missing parameter included,
            // shows the other page and leaves the account as it was.
            const bool agreed = request.query.queryItemValue("agree") == QLatin1String("true");
            if (id && agreed)
                m_store.setPrivacyAgreed(id);
            return TestReply::raw(agreed ? "<html><body>Thank you.</body></html>"
                                         : "<html><body>Not agreed.</body></html>",
                                  200, "text/html; charset=utf-8");
        });
    }
}

void DemoAuthRoutes::installPasswordResets()
{
    // Two paths share one handler and differ only in the extra field of the full one.
    for (const char* path : { "/user/password/reset/req", "/user/password/simple/reset/req" }) {
        // Wrapped in a QByteArray to compare the characters; two plain char pointers would compare
        // addresses.
        const bool full = QByteArray(path) == "/user/password/reset/req";
        m_demo.route("POST", QLatin1String(path), [this, full](const TestRequest& request) {
            QJsonObject body;
            if (!DemoService::readJson(request, &body))
                return DemoService::badRequest();
            const QString account = body.value("account").toString();
            if (account.isEmpty() || !m_store.userIdByAccount(account))
                return TestReply::json(QJsonObject { { "message", "no such account" } }, 404);
            // The reply names the manager along with the account. The store is only read here: no
            // password changes.
            const DemoManager manager = m_store.manager();
            QJsonObject answer { { "result", 1 },
                                 { "account", account },
                                 { "oa",
                                   QJsonObject { { "name", manager.name },
                                                 { "department", manager.department },
                                                 { "position", manager.position } } } };
            // A fixed text, not a password that would work.
            if (full)
                answer.insert("password", "reset-requested");
            return TestReply::json(answer);
        });
    }
    m_demo.route("GET", "/v1/password_proxy/otp", [this](const TestRequest& request) {
        // Success and failure come back in the same field, "otp_expire": "180" as text, or the
        // mismatch message. An unknown account and a wrong number give the same message. An
        // account with no registered number is refused before comparing, since an empty
        // "phoneNumber" would otherwise match it.
        DemoUser user;
        const qint64 id
            = m_store.userIdByAccount(request.query.queryItemValue("account", QUrl::FullyDecoded));
        // The client's field takes digits only: the registered number is
        // compared without its dashes.
        if (!id || !m_store.user(id, &user) || user.mobile.isEmpty()
            || request.query.queryItemValue("phoneNumber", QUrl::FullyDecoded).remove(QLatin1Char('-'))
                != QString(user.mobile).remove(QLatin1Char('-')))
            return TestReply::json(QJsonObject { { "otp_expire", "phone number not match" } });
        return TestReply::json(QJsonObject { { "otp_expire", QString::number(kCodeLifetimeSecs) } });
    });
    m_demo.route("GET", "/v1/password_proxy/otp/{account}/{code}", [this](const TestRequest& request) {
        DemoUser user;
        // The refusals run from account to code: no such account, no code set for it, then a wrong
        // code. Each is told by the "status" text.
        const qint64 id = m_store.userIdByAccount(request.params.value("account"));
        if (!id || !m_store.user(id, &user))
            return TestReply::json(QJsonObject { { "status", "user note found" } });
        if (user.code.isEmpty())
            return TestReply::json(QJsonObject { { "status", "otp info not found" } });
        if (request.params.value("code") != user.code)
            return TestReply::json(QJsonObject { { "status", "otp auth fail" } });
        // "temp-" and 8 hex digits, 13 characters in all. It replaces the account's password at
        // once, so the old one no longer matches, and this reply is where the user learns the new
        // one.
        const QString temporary = QStringLiteral("temp-") + randomText().left(8);
        m_store.setPassword(id, temporary, true);
        return TestReply::json(
            QJsonObject { { "status", "success" }, { "result", "issued" }, { "temp_password", temporary } });
    });
}

void DemoAuthRoutes::installPasswords()
{
    m_demo.routeSignedIn("GET", "/v1/enterprise/password/simple", [this](qint64 user, const TestRequest&) {
        DemoUser me;
        m_store.user(user, &me);
        // Says only whether a lock password is set; the password itself is not sent.
        return plain(me.lockPassword.isEmpty() ? "false" : "true");
    });
    m_demo.routeTunnelled("PUT", "/v1/enterprise/password/simple", [this](qint64 user, const TestRequest& r) {
        QJsonObject body;
        if (!DemoService::readJson(r, &body))
            return DemoService::badRequest();
        // A missing "password", or one that is not a text, becomes an empty text, which the GET
        // above reports as no lock password.
        m_store.setLockPassword(user, body.value("password").toString());
        return TestReply::empty(204);
    });
    m_demo.routeTunnelled("DELETE", "/v1/enterprise/password/simple",
                          [this](qint64 user, const TestRequest&) {
                              // Removing the lock password means storing an empty one; there is no
                              // separate flag to keep in step.
                              m_store.setLockPassword(user, QString());
                              return plain("1");
                          });
    m_demo.routeTunnelled("PUT", "/v1/enterprise/user/password", [this](qint64 user, const TestRequest& r) {
        QJsonObject body;
        if (!DemoService::readJson(r, &body))
            return DemoService::badRequest();
        // The user is known from the sign-in, so the current password is not asked for. The store
        // decides whether the new one is acceptable, and a refusal is reported as an empty
        // password.
        if (!m_store.setPassword(user, body.value("password").toString()))
            return TestReply::json(QJsonObject { { "error_description", "empty password" } }, 400);
        return plain("1");
    });
    // Works without a sign-in: the account and its current password in the body stand in for one.
    // It goes through matching() and not signingIn(), so a user turned away for an expired or
    // temporary password can still change it here.
    m_demo.route("POST", "/v1/enterprise/password", [this](const TestRequest& request) {
        QJsonObject body;
        if (!DemoService::readJson(request, &body))
            return DemoService::badRequest();
        DemoUser user;
        const qint64 id
            = matching(body.value("account").toString(), body.value("password").toString(), &user);
        if (!id)
            return TestReply::json(QJsonObject { { "error_description", "current password does not match" } },
                                   400);
        if (!m_store.setPassword(id, body.value("new_password").toString()))
            return TestReply::json(QJsonObject { { "error_description", "empty password" } }, 400);
        return plain("1");
    });
    m_demo.routeSignedIn("GET", "/v1/enterprise/user/expires", [this](qint64 user, const TestRequest&) {
        DemoUser me;
        m_store.user(user, &me);
        // A number of days, when given, wins over the fixed time and is counted anew from the
        // clock on each call, so the expiry stays equally far ahead. The qint64 is needed: 30 days
        // are 2592000000 ms, more than a 32-bit int holds.
        const qint64 expires = me.expiresInDays > 0
            ? m_demo.clock().nowMs() + qint64(me.expiresInDays) * 86400000
            : me.passwordExpiresMs;
        // Sent as a double, which holds millisecond times of this size exactly. The "Date" header
        // gives the client the same clock to count the remaining time from.
        return dated(TestReply::json(QJsonObject { { "expires_time", double(expires) } }), m_demo.clock());
    });
    m_demo.routeSignedIn("GET", "/enterprise/organogram/{type}", [this](qint64, const TestRequest& request) {
        // The seed's chart of the type (0 regular staff, 1 the others); none is empty.
        const QJsonObject chart = m_store.organogram(request.params.value(QStringLiteral("type")));
        // A type the seed has no chart for gets the object below, whose lists are present but
        // empty, instead of a bare empty object.
        if (!chart.isEmpty())
            return TestReply::json(chart);
        return TestReply::json(QJsonObject {
            { "is_filter_regular", false }, { "contractor", QJsonArray() }, { "regular", QJsonArray() } });
    });
    // Accepted without a sign-in and without reading the body; nothing is stored.
    m_demo.route("POST", "/enterprise/log/notice", [](const TestRequest&) { return TestReply::empty(204); });
}
