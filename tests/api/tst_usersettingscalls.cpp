/*
 * Runs the client's calls for the alert switch, reminders, favourites and direct links against a
 * local test service, checking both what goes out and what the caller gets back. Small helpers
 * bind a call to its arguments as an IssueCall, so the data tables can hold calls that a test
 * later fires with client_ and received_. A typical test sets a route on service_, issues the
 * call, waits on received_, then compares result codes, parsed records or the service's request
 * count. The route has to be in place before the call is issued. Refusals, resends after a lost
 * answer, damaged replies and the trace log are covered by tests of their own.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/user_settings_records.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Binds the method and its argument only. Nothing is sent until a test invokes the returned call
// with a client and a Received, which is why the tables can build it before any request is wanted.
IssueCall issueAlert(bool note)
{
    put_user_alert_Arg arg;
    arg.note = note;
    return Issue(&Zentroapi::put_user_alert, arg);
}

IssueCall issueAlertRead()
{
    return Issue(&Zentroapi::get_user_alert, get_user_alert_Arg());
}

// The status argument exists to show that it has no effect on the request: the expected bodies in
// requests_data carry type, contentView and minute, but no status.
remind_info remind(const QString& type, const QString& contentView, int minute, const QString& status = "YES")
{
    remind_info r;
    r.remindType = type;
    r.contentView = contentView;
    r.minute = minute;
    r.status = status;
    return r;
}

// Entries with an empty remindType drop out of the body. If that leaves none, or the list was
// empty to begin with, the call is refused; see the rows in refusals_data.
IssueCall issueReminds(const QVector<remind_info>& reminds)
{
    post_user_remind_Arg arg;
    arg.remindInfoList = reminds;
    return Issue(&Zentroapi::post_user_remind, arg);
}

IssueCall issueRemindRead()
{
    return Issue(&Zentroapi::get_user_remind, get_user_remind_Arg());
}

// A pathIndex of 0 adds no segment to the path, giving /v3/user/bookmark, while 7 gives
// /v3/user/bookmark/7. issueBookmarks follows the same rule.
IssueCall issueBookmarkRead(qint64 pathIndex = 0)
{
    get_user_bookmark_Arg arg;
    arg.pathIndex = pathIndex;
    return Issue(&Zentroapi::get_user_bookmark, arg);
}

bookmark_user_info favourite(qint64 team, qint64 user)
{
    bookmark_user_info f;
    f.team_idx = team;
    f.user_idx = user;
    // A marker for the byte comparison in requests_data: the expected body holds just team_idx and
    // user_idx, so if any field of the nested user were written too, the favourites rows would
    // fail.
    f.user.name = "Not sent";
    f.user.teamIndex = team;
    f.user.index = user;
    return f;
}

bookmark_department_info group(const QString& path, const QVector<bookmark_user_info>& users)
{
    bookmark_department_info g;
    g.path = path;
    g.users = users;
    return g;
}

IssueCall issueBookmarks(const QVector<bookmark_department_info>& groups, qint64 pathIndex = 0)
{
    put_user_bookmark_Arg arg;
    arg.pathIndex = pathIndex;
    arg.bookmarks = groups;
    return Issue(&Zentroapi::put_user_bookmark, arg);
}

// Team 0 is refused, signed in or not, for this read and for issueLinks alike. Other ids become
// the last path segment, as in /v3/user/direct-urls/5.
IssueCall issueLinksRead(qint64 team)
{
    get_user_direct_urls_Arg arg;
    arg.teamIndex = team;
    return Issue(&Zentroapi::get_user_direct_urls, arg);
}

IssueCall issueLinks(qint64 team, const QVector<direct_url_info>& links)
{
    put_user_direct_urls_Arg arg;
    arg.teamIndex = team;
    arg.direct_urls = links;
    return Issue(&Zentroapi::put_user_direct_urls, arg);
}

// Chosen to tell apart what is sent from what is filtered. The SCHEDULE entry has contentView and
// status "NO" and the VOTE entry has minute 0, yet all three must go out, because only an empty
// type removes an entry.
const QVector<remind_info> kPageReminds { remind("TO_DO", "YES", 10), remind("SCHEDULE", "NO", 30, "NO"),
                                          remind("VOTE", "YES", 0) };

QByteArray indented(const QJsonObject& o)
{
    // toJson() without an argument gives the indented layout with a final newline. Expected bodies
    // need that same layout, since the requests are compared as sent and not as parsed JSON.
    return QJsonDocument(o).toJson();
}

// The reply record of the one call a test made.
template<class Ret> const Ret* answered(Received& received, IssueCall issue, Zentroapi& client)
{
    // A refused call stops here without waiting for a reply. Failure is returned as null, because
    // QVERIFY leaves with a bare return and so does not fit a function that has a result; callers
    // must check the pointer before they read from it.
    if (!issue(client, received) || !received.Wait(1))
        return nullptr;
    // The record stays with received, so the pointer is for use within the same test and must not
    // be deleted by the caller.
    return received.Last<Ret>();
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the rows for
// the slot of the same name; that slot then runs once per row. Renaming one of a pair without the
// other cuts the test off from its rows. service_, client_ and received_ come from CallTest.
class TestUserSettingsCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        // The shared columns come first and "server" is added after them, so the server has to be
        // the last value of each row. Qt Test matches values to columns by position, and two
        // QByteArray values swapped by mistake would still be accepted.
        AddRequestColumns();
        QTest::addColumn<ApiServer>("server");
        const QByteArray json("application/json");

        const ApiServer api = ApiServer::Api;
        const ApiServer auth = ApiServer::Auth;
        // Tunnelling leaves a GET untouched, so both passes expect the same method and path.
        // Compare the PUT rows below, where PUT /v3/user/alert turns into POST /put/v3/user/alert.
        for (bool tunnel : { false, true }) {
            const char* how = tunnel ? ", tunnelled" : "";
            // addRow formats its name like printf, giving "read alert" and "read alert,
            // tunnelled". Distinct names keep a failing row recognisable in the test output.
            QTest::addRow("read alert%s", how)
                << issueAlertRead() << tunnel << QByteArray("GET") << QByteArray("/v3/user/alert")
                << QByteArray() << QByteArray() << json << api;
            QTest::addRow("read reminders%s", how)
                << issueRemindRead() << tunnel << QByteArray("GET") << QByteArray("/v3/user/remind")
                << QByteArray() << QByteArray() << json << api;
            // Favourites and links are expected at the Auth server, alert and reminders at the Api
            // server. The last column would catch a call sent to the wrong one even though its
            // path is right.
            QTest::addRow("read favourites%s", how)
                << issueBookmarkRead() << tunnel << QByteArray("GET") << QByteArray("/v3/user/bookmark")
                << QByteArray() << QByteArray() << json << auth;
            QTest::addRow("read links%s", how)
                << issueLinksRead(5) << tunnel << QByteArray("GET") << QByteArray("/v3/user/direct-urls/5")
                << QByteArray() << QByteArray() << json << auth;
        }
        QTest::newRow("read favourites under a path index")
            << issueBookmarkRead(7) << false << QByteArray("GET") << QByteArray("/v3/user/bookmark/7")
            << QByteArray() << QByteArray() << json << auth;

        // The bool of the argument is expected as the number 1 or 0. Reading is just as strict:
        // alertReply_data treats a JSON true as off.
        const QJsonObject on { { "alert", QJsonObject { { "note", 1 } } } };
        const QJsonObject off { { "alert", QJsonObject { { "note", 0 } } } };
        QTest::newRow("alert on") << issueAlert(true) << false << QByteArray("PUT")
                                  << QByteArray("/v3/user/alert") << QByteArray() << indented(on) << json
                                  << api;
        QTest::newRow("alert off") << issueAlert(false) << false << QByteArray("PUT")
                                   << QByteArray("/v3/user/alert") << QByteArray() << indented(off) << json
                                   << api;
        QTest::newRow("alert on, tunnelled")
            << issueAlert(true) << true << QByteArray("POST") << QByteArray("/put/v3/user/alert")
            << QByteArray() << indented(on) << json << api;
        QTest::newRow("alert off, tunnelled")
            << issueAlert(false) << true << QByteArray("POST") << QByteArray("/put/v3/user/alert")
            << QByteArray() << indented(off) << json << api;

        // In the page's order; the status is the service's own and never sent back.
        const QJsonObject reminds {
            { "remindInfoList",
              QJsonArray {
                  QJsonObject { { "remindType", "TO_DO" }, { "contentView", "YES" }, { "minute", 10 } },
                  QJsonObject { { "remindType", "SCHEDULE" }, { "contentView", "NO" }, { "minute", 30 } },
                  QJsonObject { { "remindType", "VOTE" }, { "contentView", "YES" }, { "minute", 0 } } } }
        };
        QTest::newRow("reminders") << issueReminds(kPageReminds) << false << QByteArray("POST")
                                   << QByteArray("/v3/user/remind") << QByteArray() << indented(reminds)
                                   << json << api;
        // Tunnelling rewrites PUT alone. The reminders are a POST already, so even with the tunnel
        // on they keep their method and get no "/put" prefix.
        QTest::newRow("reminders, never tunnelled")
            << issueReminds(kPageReminds) << true << QByteArray("POST") << QByteArray("/v3/user/remind")
            << QByteArray() << indented(reminds) << json << api;
        const QJsonObject onlyVote { { "remindInfoList",
                                       QJsonArray { QJsonObject { { "remindType", "VOTE" },
                                                                  { "contentView", "NO" },
                                                                  { "minute", 5 } } } } };
        // Three entries go in and one comes out: the first and the third have an empty type, which
        // leaves VOTE with "NO" and 5. Placing the dropped entries on both sides of the kept one
        // also checks that the filter does not stop at the first gap.
        QTest::newRow("reminders without a type are left out")
            << issueReminds({ remind("", "YES", 10), remind("VOTE", "NO", 5), remind("", "NO", 1) }) << false
            << QByteArray("POST") << QByteArray("/v3/user/remind") << QByteArray() << indented(onlyVote)
            << json << api;

        // Ids beyond 2^53 stay exact; only the two ids of a favourite go out,
        // and a group without members has null for its list.
        const QByteArray groups = "[\n"
                                  "    {\n"
                                  "        \"path\": \"Team + friends %41\",\n"
                                  "        \"users\": [\n"
                                  "            {\n"
                                  "                \"team_idx\": 1,\n"
                                  "                \"user_idx\": 9007199254740993\n"
                                  "            },\n"
                                  "            {\n"
                                  "                \"team_idx\": 2,\n"
                                  "                \"user_idx\": 1003\n"
                                  "            }\n"
                                  "        ]\n"
                                  "    },\n"
                                  "    {\n"
                                  "        \"path\": \"Nobody yet\",\n"
                                  "        \"users\": null\n"
                                  "    }\n"
                                  "]\n";
        // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold; a detour through
        // double would send ...992. The group name must arrive unaltered as well: URL decoding
        // would turn its "+" into a space and "%41" into "A".
        const QVector<bookmark_department_info> twoGroups {
            group("Team + friends %41", { favourite(1, 9007199254740993LL), favourite(2, 1003) }),
            group("Nobody yet", {})
        };
        QTest::newRow("favourites") << issueBookmarks(twoGroups) << false << QByteArray("PUT")
                                    << QByteArray("/v3/user/bookmark") << QByteArray() << groups << json
                                    << auth;
        QTest::newRow("favourites, tunnelled")
            << issueBookmarks(twoGroups) << true << QByteArray("POST") << QByteArray("/put/v3/user/bookmark")
            << QByteArray() << groups << json << auth;
        QTest::newRow("favourites under a path index")
            << issueBookmarks(twoGroups, 3) << false << QByteArray("PUT") << QByteArray("/v3/user/bookmark/3")
            << QByteArray() << groups << json << auth;
        // The favourites body is a bare array, whereas reminders and links are wrapped in an
        // object. With no groups it is still sent, as an empty array, and is not refused as an
        // empty reminder list is.
        QTest::newRow("no favourites")
            << issueBookmarks({}) << false << QByteArray("PUT") << QByteArray("/v3/user/bookmark")
            << QByteArray() << QByteArray("[\n]\n") << json << auth;

        const QJsonObject links {
            { "direct_urls",
              QJsonArray { QJsonObject { { "name", "Wiki" }, { "url", "https://wiki.example/?a=1&b=2" } },
                           QJsonObject { { "name", "" }, { "url", "" } } } }
        };
        // The second link has neither name nor address and is still sent. Links are not filtered
        // the way reminders without a type are.
        const QVector<direct_url_info> twoLinks { { "Wiki", "https://wiki.example/?a=1&b=2" }, { "", "" } };
        QTest::newRow("links") << issueLinks(5, twoLinks) << false << QByteArray("PUT")
                               << QByteArray("/v3/user/direct-urls/5") << QByteArray() << indented(links)
                               << json << auth;
        QTest::newRow("links, tunnelled")
            << issueLinks(5, twoLinks) << true << QByteArray("POST")
            << QByteArray("/put/v3/user/direct-urls/5") << QByteArray() << indented(links) << json << auth;
        // An empty link list is written as [], unlike the users of an empty group, which become
        // null. The large team id also checks that the number in the path does not pass through a
        // double, which would end it in 992.
        QTest::newRow("no links is an empty list")
            << issueLinks(9007199254740993LL, {}) << false << QByteArray("PUT")
            << QByteArray("/v3/user/direct-urls/9007199254740993") << QByteArray()
            << indented(QJsonObject { { "direct_urls", QJsonArray() } }) << json << auth;
    }

    void requests()
    {
        QFETCH(ApiServer, server);
        // The document's default layout, and integers where the service wants
        // numbers: a JSON true would compare unequal here.
        const TestRequest req = CheckRequest(server, TestReply::raw("{}"), BodyAsSent);
        // A failed check inside CheckRequest returns from that helper only, not from this slot.
        // Without the test here, the content type of a request that already failed would be
        // examined too.
        if (!QTest::currentTestFailed())
            CheckContentType(req);
    }

    // The expected result is 0 for success and otherwise the HTTP status, with one exception in
    // the last row. Which statuses count as success differs by call: 204 is fine for the reads,
    // the alert and the favourites, but not for writing reminders or links.
    void replies_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("alert 200") << issueAlert(true) << TestReply::raw("{}") << 0;
        QTest::newRow("alert 204") << issueAlert(true) << TestReply::empty(204) << 0;
        // The body of a successful alert write does not matter: plain text at 200 gives 0, just as
        // "{}" does.
        QTest::newRow("alert not JSON") << issueAlert(true) << TestReply::raw("ok", 200, "text/plain") << 0;
        QTest::newRow("alert 500") << issueAlert(true) << TestReply::raw("{}", 500) << 500;
        QTest::newRow("alert invalid_token")
            << issueAlert(true) << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
        QTest::newRow("reminders 200") << issueReminds(kPageReminds) << TestReply::raw("[1,2]") << 0;
        // The code is reported as it came, so the caller sees 204 here as a failure, although it
        // belongs to HTTP's success range.
        QTest::newRow("reminders 204 is not accepted")
            << issueReminds(kPageReminds) << TestReply::empty(204) << 204;
        QTest::newRow("reminders 400")
            << issueReminds(kPageReminds) << TestReply::raw(R"({"error":"bad"})", 400) << 400;
        // An empty successful answer still calls back.
        QTest::newRow("read alert 204") << issueAlertRead() << TestReply::empty(204) << 0;
        QTest::newRow("read reminders 204") << issueRemindRead() << TestReply::empty(204) << 0;
        QTest::newRow("read favourites 204") << issueBookmarkRead() << TestReply::empty(204) << 0;
        QTest::newRow("read links 204") << issueLinksRead(5) << TestReply::empty(204) << 0;
        QTest::newRow("favourites 204") << issueBookmarks({}) << TestReply::empty(204) << 0;
        QTest::newRow("links 200") << issueLinks(5, {}) << TestReply::raw("{}") << 0;
        QTest::newRow("links 204 is not accepted") << issueLinks(5, {}) << TestReply::empty(204) << 204;
        QTest::newRow("read favourites 403")
            << issueBookmarkRead() << TestReply::raw(R"({"error":"invalid_users"})", 403) << 403;
        QTest::newRow("read links 404") << issueLinksRead(5) << TestReply::raw("{}", 404) << 404;
        // An error named in the body outweighs the status line: "invalid_token" sent with 200 is
        // reported as 401, the same result as the alert row that really has status 401.
        QTest::newRow("read reminders, error string at 200")
            << issueRemindRead() << TestReply::raw(R"({"error":"invalid_token"})", 200) << 401;
    }

    void replies()
    {
        QFETCH(IssueCall, issue);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // The same answer is set for every path under all three methods, so a row needs to give
        // just the call and the reply. Paths and methods are the concern of requests().
        for (const char* method : { "GET", "PUT", "POST" })
            service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        // A second look after the service has settled. Wait(1) returns once a result is there, so
        // a callback that fired twice could otherwise go unnoticed.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
    }

    // The bool says whether the call is made signed in. There is no signed-out row for reminders
    // that have a type, because those are sent even without a session; see
    // remindersGoOutSignedOut.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("alert, signed out") << issueAlert(true) << false;
        QTest::newRow("read alert, signed out") << issueAlertRead() << false;
        QTest::newRow("read reminders, signed out") << issueRemindRead() << false;
        QTest::newRow("read favourites, signed out") << issueBookmarkRead() << false;
        QTest::newRow("favourites, signed out") << issueBookmarks({ group("a", {}) }) << false;
        QTest::newRow("read links, signed out") << issueLinksRead(5) << false;
        QTest::newRow("links, signed out") << issueLinks(5, {}) << false;
        // Signed in, so the team id of 0 is the reason for the refusal here; the next row combines
        // both reasons.
        QTest::newRow("read links of team 0") << issueLinksRead(0) << true;
        QTest::newRow("read links of team 0, signed out") << issueLinksRead(0) << false;
        QTest::newRow("links of team 0") << issueLinks(0, { { "a", "b" } }) << true;
        QTest::newRow("links of team 0, signed out") << issueLinks(0, { { "a", "b" } }) << false;
        QTest::newRow("no reminders") << issueReminds({}) << true;
        // The list is not empty, but it is once the entries without a type are gone. The check for
        // an empty list therefore has to look at what is left after filtering.
        QTest::newRow("no reminder with a type")
            << issueReminds({ remind("", "YES", 10), remind("", "NO", 5) }) << true;
        QTest::newRow("no reminder with a type, signed out")
            << issueReminds({ remind("", "YES", 10) }) << false;
    }

    void refusals() { CheckRefused(); }

    // Writing reminders needs no session, unlike the alert, favourites and links calls in
    // refusals_data. Adding a general sign-in check to all calls would break this test.
    void remindersGoOutSignedOut()
    {
        Zentroapi::ClearSession();
        service_->route("POST", "/v3/user/remind", TestReply::raw("{}"));
        QVERIFY(issueReminds(kPageReminds)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
    }

    void sentWithoutCallback()
    {
        // The request still goes out; nothing is called when it is answered.
        service_->route("GET", "/v3/user/alert", TestReply::raw(R"({"alert":{"note":1}})"));
        get_user_alert_Arg arg;
        // Both ways to leave out the callback: no receiver at all, then a receiver without a
        // method to call. Each must return true and be sent, which makes the two requests awaited
        // below.
        QVERIFY(client_->get_user_alert(arg, nullptr, nullptr));
        QVERIFY(client_->get_user_alert(arg, &received_, nullptr));
        // received_ cannot signal anything without a callback, so the wait is on the service's own
        // count. After settling, the pending count must be back at 0: a call nobody listens to
        // still has to be cleared away when its answer arrives.
        QVERIFY(WaitFor([&] { return service_->requestCount() == 2; }));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(received_.results.isEmpty());
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    void resendAfterLoss_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        // Counts every send including the first, so 2 means one resend and 1 means none.
        QTest::addColumn<int>("sends");
        // The reminders may already be stored: the POST is not sent again. The
        // reads and the PUTs set or fetch a value, so a second send does no harm.
        QTest::newRow("reminders") << issueReminds(kPageReminds) << QByteArray("POST") << "/v3/user/remind"
                                   << 1;
        QTest::newRow("alert") << issueAlert(true) << QByteArray("PUT") << "/v3/user/alert" << 2;
        QTest::newRow("read alert") << issueAlertRead() << QByteArray("GET") << "/v3/user/alert" << 2;
        QTest::newRow("read favourites") << issueBookmarkRead() << QByteArray("GET") << "/v3/user/bookmark"
                                         << 2;
        QTest::newRow("favourites") << issueBookmarks({ group("a", {}) }) << QByteArray("PUT")
                                    << "/v3/user/bookmark" << 2;
        QTest::newRow("links") << issueLinks(5, {}) << QByteArray("PUT") << "/v3/user/direct-urls/5" << 2;
    }

    // The route never answers, so the first send is lost, and so is the resend where there is one.
    // The caller must still get exactly one result, 11, and not one for each send.
    void resendAfterLoss()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, sends);
        // The low first value lets an unanswered request be given up well within the Wait limit
        // below. It is set before the call is issued so that the call runs under it.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route(method, path, TestReply::never());
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results, QList<int> { 11 });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), sends);
        // The count handed to the caller's side must agree with what the service saw.
        QCOMPARE(received_.requestCounts, QList<int> { sends });
    }

    void resendThatCannotStartReportsTheLoss()
    {
        // Signed out while the first send is lost: the caller hears of the loss.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The handler runs when the first send arrives, so that send has already passed the
        // sign-in check. The session is gone by the time a resend is due, and the read is refused
        // without one. Hence one request here, against two for the same call in resendAfterLoss.
        service_->route("GET", "/v3/user/bookmark", [](const TestRequest&) {
            Zentroapi::ClearSession();
            return TestReply::never();
        });
        QVERIFY(issueBookmarkRead()(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results, QList<int> { 11 });
        QCOMPARE(service_->requestCount(), 1);
    }

    // These defaults apply to a freshly made element only. One parsed from a reply gets empty
    // texts and 0 for missing keys, so a missing minute reads as 0 and not 10; reminders() checks
    // that side.
    void remindDefaults()
    {
        // What the preferences page shows before the service has answered.
        const remind_info r;
        QCOMPARE(r.remindType, QString());
        QCOMPARE(r.contentView, QString("YES"));
        QCOMPARE(r.minute, 10);
        QCOMPARE(r.status, QString("YES"));
    }

    // Only the number 1 inside "alert" switches the note on. Every other type, value or place,
    // such as true, "1", 2 or a "note" at the top level, reads as off and still gives result 0.
    void alertReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("note");
        QTest::newRow("integer 1") << QByteArray(R"({"alert":{"note":1}})") << true;
        QTest::newRow("integer 0") << QByteArray(R"({"alert":{"note":0}})") << false;
        QTest::newRow("JSON true is not on") << QByteArray(R"({"alert":{"note":true}})") << false;
        QTest::newRow("text 1 is not on") << QByteArray(R"({"alert":{"note":"1"}})") << false;
        QTest::newRow("2 is not on") << QByteArray(R"({"alert":{"note":2}})") << false;
        QTest::newRow("no alert") << QByteArray(R"({"note":1})") << false;
        QTest::newRow("empty alert") << QByteArray(R"({"alert":{}})") << false;
        QTest::newRow("alert not an object") << QByteArray(R"({"alert":1})") << false;
    }

    void alertReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, note);
        service_->route("GET", "/v3/user/alert", TestReply::raw(body));
        const auto* r = answered<get_user_alert_Ret>(received_, issueAlertRead(), *client_);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->note, note);
    }

    void favourites()
    {
        service_->route("GET", "/v3/user/bookmark", TestReply::raw(Fixture("user_bookmark.json")));
        const auto* r = answered<get_user_bookmark_Ret>(received_, issueBookmarkRead(), *client_);
        // Has to come before the first use of r, which is null if the call was refused or no
        // answer came.
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // Reply order, nothing left out: a non-object still holds its place.
        QCOMPARE(r->bookmarks.size(), 4);
        QCOMPARE(r->bookmarks[0].path, QString("Project team"));
        QCOMPARE(r->bookmarks[1].path, QString("Empty group"));
        QVERIFY(r->bookmarks[1].users.isEmpty());
        QCOMPARE(r->bookmarks[2].path, QString());
        QVERIFY(r->bookmarks[2].users.isEmpty());
        QVERIFY(r->bookmarks[3].users.isEmpty());

        const QVector<bookmark_user_info>& users = r->bookmarks[0].users;
        QCOMPARE(users.size(), 2);
        const bookmark_user_info& mina = users[0];
        // The ids are expected twice, on the favourite itself and in its nested user, so code that
        // is handed just the user can still identify the person. The user id is 2^53 + 1 again, to
        // show that reading keeps it exact as well.
        QCOMPARE(mina.team_idx, qint64(1));
        QCOMPARE(mina.user_idx, qint64(9007199254740993LL));
        QCOMPARE(mina.user.teamIndex, qint64(1));
        QCOMPARE(mina.user.index, qint64(9007199254740993LL));
        QCOMPARE(mina.user.organization_index, qint64(31));
        QCOMPARE(mina.user.department_index, qint64(12));
        QCOMPARE(mina.user.name, QString("Mina Park"));
        QCOMPARE(mina.user.message, QString("In the lab today"));
        QCOMPARE(mina.user.duty, QString("Lead"));
        QCOMPARE(mina.user.account, QString("mina"));
        // Kept as given: no e-mail rule here.
        QCOMPARE(mina.user.email, QString("mina"));
        QCOMPARE(mina.user.mobile, QString("010-1234-5678"));
        QCOMPARE(mina.user.phone, QString("02-555-0101"));
        QCOMPARE(mina.user.position, QString("Manager"));
        QCOMPARE(mina.user.job_title, QString("Engineer"));
        QCOMPARE(mina.user.profile_image, QString("/profile/1002.png"));
        QCOMPARE(mina.user.user_status, QString("busy"));
        QCOMPARE(mina.user.status, QString("approval"));
        QCOMPARE(mina.user.pc_status, QString("on_line"));
        QCOMPARE(mina.user.mobile_status, QString("installed"));
        // Keys outside the favourite's list keep the record's defaults.
        QCOMPARE(mina.user.is_bot, false);
        QCOMPARE(mina.user.is_primary, true);
        const bookmark_user_info& other = users[1];
        QCOMPARE(other.team_idx, qint64(2));
        QCOMPARE(other.user_idx, qint64(1003));
        QCOMPARE(other.user.name, QString());
    }

    // A copied group shares its user list until one side is changed. Here b changes the id 2 to 99
    // and appends a second user, while a must keep its one user with id 2. A member held by plain
    // pointer would break this.
    void favouritesCopyOnWrite()
    {
        bookmark_department_info a = group("A", { favourite(1, 2) });
        bookmark_department_info b = a;
        b.users[0].user_idx = 99;
        b.users.append(favourite(1, 3));
        QCOMPARE(a.users.size(), 1);
        QCOMPARE(a.users[0].user_idx, qint64(2));
    }

    void links()
    {
        service_->route("GET", "/v3/user/direct-urls/5", TestReply::raw(Fixture("user_direct_urls.json")));
        const auto* r = answered<get_user_direct_urls_Ret>(received_, issueLinksRead(5), *client_);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // Empty objects (also what a non-object reads as) are skipped; a number is its text.
        QCOMPARE(r->direct_urls.size(), 3);
        QCOMPARE(r->direct_urls[0].name, QString("Wiki"));
        QCOMPARE(r->direct_urls[0].url, QString("https://wiki.example/home?a=1&b=2"));
        QCOMPARE(r->direct_urls[1].name, QString("5"));
        QCOMPARE(r->direct_urls[1].url, QString("https://five.example"));
        // A link without a name is kept as long as it has an address; the name is simply empty.
        QCOMPARE(r->direct_urls[2].name, QString());
        QCOMPARE(r->direct_urls[2].url, QString("https://nameless.example"));
    }

    void reminders()
    {
        service_->route("GET", "/v3/user/remind", TestReply::raw(Fixture("user_remind.json")));
        const auto* r = answered<get_user_remind_Ret>(received_, issueRemindRead(), *client_);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->reminds.size(), 4);
        QCOMPARE(r->reminds[0].remindType, QString("TO_DO"));
        QCOMPARE(r->reminds[0].contentView, QString("NO"));
        QCOMPARE(r->reminds[0].minute, 30);
        QCOMPARE(r->reminds[0].status, QString("YES"));
        // Missing keys are empty or 0, not the element's own defaults.
        QCOMPARE(r->reminds[1].remindType, QString("SCHEDULE"));
        QCOMPARE(r->reminds[1].contentView, QString());
        QCOMPARE(r->reminds[1].minute, 0);
        QCOMPARE(r->reminds[1].status, QString());
        QCOMPARE(r->reminds[2].minute, 15);
        QCOMPARE(r->reminds[2].status, QString("NO"));
        // Other kinds are kept; the page ignores them.
        QCOMPARE(r->reminds[3].remindType, QString("OTHER"));
    }

    void failedReadLeavesDefaults()
    {
        // The same body that reminders() reads successfully, this time with status 500. The list
        // must stay empty, so a failed reply is not parsed into the record even when its content
        // is valid.
        service_->route("GET", "/v3/user/remind", TestReply::raw(Fixture("user_remind.json"), 500));
        const auto* r = answered<get_user_remind_Ret>(received_, issueRemindRead(), *client_);
        QVERIFY(r);
        QCOMPARE(r->result, 500);
        QVERIFY(r->reminds.isEmpty());
    }

    void privateTextsStayOutOfTheLog()
    {
        // Sets known token texts before any call is made, so that the log can be searched for them
        // afterwards.
        Zentroapi::SetTokens("Bearer", "secret-token-4711", "refresh-0815", 3600);
        for (const char* method : { "GET", "PUT", "POST" })
            service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issueBookmarks({ group("Private circle", { favourite(1, 2) }) })(*client_, received_));
        QVERIFY(issueLinks(5, { { "Private wiki", "https://private.example/" } })(*client_, received_));
        QVERIFY(issueReminds(kPageReminds)(*client_, received_));
        // All three answers are awaited before the log is read, so whatever is written while
        // handling a reply is searched too.
        QVERIFY(received_.Wait(3));
        const QByteArray log = ReadTraceLog();
        // Proves that the log was written and read back. Without this, an empty log would pass the
        // search below.
        QVERIFY(log.contains("Zentroapi::put_user_bookmark"));
        for (const char* secret : { "secret-token-4711", "refresh-0815", "Private circle", "Private wiki" })
            QVERIFY2(!log.contains(secret), secret);
    }

    // Each body is served to all four reads, so most rows are the wrong shape for some of them.
    // malformed() therefore checks limits that hold for every row instead of exact contents.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("truncated") << Fixture("user_bookmark.json").left(200);
        QTest::newRow("array for object") << QByteArray(R"([{"direct_urls":[{"name":"a"}],"result":[{}]}])");
        QTest::newRow("object for array") << QByteArray(R"({"path":"x","users":[{"user_idx":1}]})");
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"result":[{"minute":"x"}],"alert":{"note":"x"}})");
        // The true given as team_idx must not turn into 1: malformed() accepts just 0 or 2^53 + 1
        // for a team id.
        QTest::newRow("numbers for strings")
            << QByteArray(R"([{"path":5,"users":[{"name":1,"team_idx":true}]}])");
        // The first team id fits a qint64 and must stay exact. The number 1e30, the string of
        // twenty nines and -1e300 all lie outside its range, which ends near 9.2e18, and must read
        // as 0. The two raw strings join into one JSON text.
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray(R"([{"users":[{"team_idx":9007199254740993,"user_idx":1e30},)"
                          R"({"team_idx":"99999999999999999999","user_idx":-1e300}]}])");
        QTest::newRow("empty objects") << QByteArray(R"([{},{}])");
        QTest::newRow("empty body") << QByteArray();
        QByteArray big = "[";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"path":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx","users":[{"user_idx":1}]},)";
        // Ends the array with a last element but no closing bracket, so the flaw shows only after
        // some 10 MB have been read.
        big += "{}";
        QTest::newRow("10 MB, unterminated") << big;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/{*any}", TestReply::raw(body));
        QVERIFY(issueAlertRead()(*client_, received_));
        QVERIFY(issueBookmarkRead()(*client_, received_));
        QVERIFY(issueLinksRead(5)(*client_, received_));
        QVERIFY(issueRemindRead()(*client_, received_));
        // Four results, one for each read. The longer limit leaves room for the 10 MB row, which
        // is sent and parsed four times.
        QVERIFY(received_.Wait(4, 30000));
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0, 0 }));
        // Records are told apart by their type and not by position, so the four answers may arrive
        // in any order.
        for (const auto& record : received_.records) {
            if (auto* a = dynamic_cast<const get_user_alert_Ret*>(record.data())) {
                QVERIFY(!a->note);
            } else if (auto* b = dynamic_cast<const get_user_bookmark_Ret*>(record.data())) {
                for (const bookmark_department_info& g : b->bookmarks) {
                    for (const bookmark_user_info& u : g.users) {
                        // Never what an overflowing conversion makes of a number.
                        QVERIFY(u.user_idx == 0 || u.user_idx == 1);
                        QVERIFY(u.team_idx == 0 || u.team_idx == 9007199254740993LL);
                    }
                }
            } else if (auto* l = dynamic_cast<const get_user_direct_urls_Ret*>(record.data())) {
                QVERIFY(l->direct_urls.isEmpty());
            } else if (auto* m = dynamic_cast<const get_user_remind_Ret*>(record.data())) {
                for (const remind_info& e : m->reminds)
                    QCOMPARE(e.minute, 0);
            }
        }
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp and the generated
// code needs the full class definition above it.
ZENTRO_TEST_MAIN(TestUserSettingsCalls)
#include "tst_usersettingscalls.moc"
