/*
 * Drives four client calls, two searches (one GET, one POST) and two candidate look-ups, against a
 * local test service, and checks both what is sent and what is made of the reply. Helper functions
 * pack a call and its arguments into an IssueCall, so that one test body can run any of them from
 * a data row. Running that object with the client and the receiver sends the request, and the
 * receiver then collects result codes, request counts and typed records. The tests set the
 * service's route first, issue the call, wait for the expected number of replies and only then
 * read the record.
 */
#include "CallTest.h"
#include "TestMain.h"
#include "api/records/search_records.h"
#include "app/AppConfig.h"

#include <memory>

namespace {

// Fills just the four fields given here and leaves the optional filters at the record's defaults.
// The rows below rely on this, since a filter that was not set must not show up in the query
// string.
get_search_Arg search(qint64 team, int limit, int offset, const QString& query)
{
    get_search_Arg arg;
    arg.teamIndex = team;
    arg.limit = limit;
    arg.offset = offset;
    arg.query = query;
    return arg;
}

post_search_Arg detailed(qint64 team, int limit, int offset, const QString& query)
{
    post_search_Arg arg;
    arg.teamIndex = team;
    arg.limit = limit;
    arg.offset = offset;
    arg.query = query;
    return arg;
}

// The argument is captured by value because the data row runs long after the caller's variable has
// changed or gone. Inside the lambda the captured copy is const, so a modifiable copy is made for
// each run, which also means that every run starts from the same values.
IssueCall issue(const get_search_Arg& arg)
{
    return [arg](Zentroapi& client, Received& received) {
        get_search_Arg fresh = arg;
        return client.get_search(fresh, &received, &Received::Keep<get_search_Ret>);
    };
}

IssueCall issue(const post_search_Arg& arg)
{
    return [arg](Zentroapi& client, Received& received) {
        post_search_Arg fresh = arg;
        return client.post_search(fresh, &received, &Received::Keep<post_search_Ret>);
    };
}

// The page size is fixed at 50 and no offset is set, which gives paths such as
// /v3/tag/users/42/50/0/ki for group 42 and text "ki". The anchor is not part of the request; it
// only travels in the argument record, to be found again in the returned record.
IssueCall issueGroupCandidates(qint64 group, const QString& text, const QRect& anchor = QRect())
{
    return [=](Zentroapi& client, Received& received) {
        get_tag_users_Arg arg;
        arg.groupIndex = group;
        arg.limit = 50;
        arg.searchText = text;
        arg.anchorRect = anchor;
        return client.get_tag_users(arg, &received, &Received::Keep<get_tag_users_Ret>);
    };
}

IssueCall issueTeamCandidates(qint64 team, const QString& text, const QRect& anchor = QRect())
{
    return [=](Zentroapi& client, Received& received) {
        get_tag_team_users_Arg arg;
        arg.teamIndex = team;
        arg.limit = 50;
        arg.searchText = text;
        arg.anchorRect = anchor;
        return client.get_tag_team_users(arg, &received, &Received::Keep<get_tag_team_users_Ret>);
    };
}

// Every list entry of the last record, whatever the call.
int entriesOf(const Received& received)
{
    // A search record also counts its own index or name as one entry, so a reply that filled only
    // those is not taken for empty. Three users, one department and a named record give 3 + 1 + 1
    // = 5.
    if (const auto* r = received.Last<get_search_Ret>())
        return r->users.size() + r->department.size() + (r->index != 0 || !r->name.isEmpty() ? 1 : 0);
    if (const auto* r = received.Last<post_search_Ret>())
        return r->users.size() + r->department.size() + (r->index != 0 || !r->name.isEmpty() ? 1 : 0);
    if (const auto* r = received.Last<get_tag_users_Ret>())
        return r->users.size();
    if (const auto* r = received.Last<get_tag_team_users_Ret>())
        return r->users.size();
    // No record of a known type was received. This must differ from 0, or a test expecting an
    // empty record would also pass when none came at all.
    return -1;
}

// The hits fixture, read alike by both searches.
template<class Ret> void checkHits(const Ret& r)
{
    // QCOMPARE leaves the enclosing function with a plain return when it fails, so this helper has
    // to return void, and a failure ends the helper but not its caller. The size checks further
    // down stand before first() and at() for the same reason: a short list stops here instead of
    // being read past its end.
    QCOMPARE(r.result, 0);
    QCOMPARE(r.index, qint64(3));
    QCOMPARE(r.name, QString("Vorlane"));
    QCOMPARE(r.department.size(), 1);
    const department_info& korea = r.department.first();
    QCOMPARE(korea.index, qint64(40));
    QCOMPARE(korea.teamIndex, qint64(3));
    QCOMPARE(korea.name, QString("Sales Korea"));
    QCOMPARE(korea.parent, qint64(12));
    QCOMPARE(korea.phone, QString("02-1"));
    QCOMPARE(korea.email, QString("korea"));
    QCOMPARE(korea.extra.value("note").toString(), QString("kept whole"));

    QCOMPARE(r.users.size(), 3);
    const user_info& han = r.users.at(0);
    QCOMPARE(han.index, qint64(700));
    QCOMPARE(han.teamIndex, qint64(3));
    QCOMPARE(han.name, QString("Han Yuri"));
    QCOMPARE(han.email, QString("han@vorlane.example"));
    QCOMPARE(han.account, QString("han"));
    QCOMPARE(han.status, QString("approval"));
    QCOMPARE(han.organization_index, qint64(8));
    QVERIFY(han.is_primary);
    QCOMPARE(han.job_title, QString("J"));
    QCOMPARE(han.position, QString("P"));
    QCOMPARE(han.user_status, QString("U"));
    QCOMPARE(han.phone, QString("ph"));
    QCOMPARE(han.mobile, QString("mo"));
    QCOMPARE(han.profile_image, QString("pi"));
    QCOMPARE(han.message, QString("me"));
    QCOMPARE(han.duty, QString("du"));
    QCOMPARE(han.pc_status, QString("on_line"));
    QCOMPARE(han.mobile_status, QString("installed"));
    QCOMPARE(han.department_index, qint64(40)); // from the "department" object

    const user_info& yoon = r.users.at(1);
    QCOMPARE(yoon.email, QString());
    QVERIFY(!yoon.is_primary);
    QCOMPARE(yoon.department_index, qint64(0)); // an empty "department" object places nobody

    // An entry whose index reads as 0 still stays in the list and still carries the team.
    QCOMPARE(r.users.at(2).index, qint64(0));
    QCOMPARE(r.users.at(2).teamIndex, qint64(3));
}

// Collects the users into three parallel lists, so that each comparison covers count, order and
// values at once. The fifth entry, with user 0 and an empty name, must be kept as well, so the
// joined list passed in needs exactly five flags.
template<class Ret> void checkCandidates(const Ret& r, const QList<bool>& joined, const QRect& anchor)
{
    QCOMPARE(r.result, 0);
    QList<qint64> ids;
    QStringList names;
    QList<bool> flags;
    for (const tag_user_info& u : r.users) {
        ids << u.user;
        names << u.name;
        flags << u.joined;
    }
    QCOMPARE(ids, (QList<qint64> { 11, 12, 13, 14, 0 }));
    QCOMPARE(names, (QStringList { "Kim", "Lee", "Park", "Choi", "" }));
    QCOMPARE(flags, joined);
    // The pop-up finds its place again from the record.
    QCOMPARE(r.arg.anchorRect, anchor);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. The client, the service and the receiver come
// from the base class.
class TestSearchCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<ApiServer>("server");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("contentType");

        get_search_Arg box = search(3, 200, 0, "kim");
        box.type = "anywhere";
        box.user_search_type = 231;
        box.concurrent_position = 1;
        QTest::newRow("search box")
            << issue(box) << ApiServer::Auth << QByteArray("GET") << QByteArray("/v3/search/3/200")
            << QByteArray("query=kim&type=anywhere&user_search_type=231&concurrent_position=1")
            << QByteArray() << true;
        // The record can be changed and used again because issue() has already copied it; the
        // first row keeps offset 0. With offset 200 the path gains a third number, /3/200/200,
        // while at offset 0 it ends after the page size.
        box.offset = 200;
        QTest::newRow("search, next page")
            << issue(box) << ApiServer::Auth << QByteArray("GET") << QByteArray("/v3/search/3/200/200")
            << QByteArray("query=kim&type=anywhere&user_search_type=231&concurrent_position=1")
            << QByteArray() << true;
        // A negative offset is treated like 0 and left out of the path. The switches set to 0 must
        // still be sent, which shows that "set to zero" and "not set" are different states. The
        // query text is encoded as UTF-8 bytes, with a space as %20 and a plus as %2B, so neither
        // can be mistaken for the other.
        get_search_Arg odd = search(3, 10, -5, QString::fromUtf8("홍 a&b+c%=d"));
        odd.concurrent_position = 0;
        odd.department = 0;
        odd.user = 1;
        QTest::newRow("search, text to encode and zero switches")
            << issue(odd) << ApiServer::Auth << QByteArray("GET") << QByteArray("/v3/search/3/10")
            << QByteArray("query=%ED%99%8D%20a%26b%2Bc%25%3Dd&concurrent_position=0&department=0&user=1")
            << QByteArray() << true;

        // Unlike the GET search, the POST search writes the offset into the path even when it is
        // 0. The filters go into the query string here too, and the body is an empty object as
        // long as no departments are given.
        post_search_Arg all = detailed(3, 200, 0, "kim");
        all.type = "anywhere";
        all.user_search_type = 247;
        all.department_search_type = 1;
        all.concurrent_position = 1;
        all.department = 1;
        all.user = 1;
        all.company = "Acme & Co+";
        QTest::newRow("detailed search, every key")
            << issue(all) << ApiServer::Auth << QByteArray("POST") << QByteArray("/v3/search/3/200/0")
            << QByteArray("query=kim&type=anywhere&user_search_type=247&department_search_type=1"
                          "&concurrent_position=1&department=1&user=1&company=Acme%20%26%20Co%2B")
            << QByteArray("{}") << true;
        post_search_Arg within = detailed(3, 200, 400, "kim");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; sent by way of one it would
        // arrive as 9007199254740992. The row therefore fails if the ids lose their integer form
        // on the way to the body. Department 0 is also sent and not dropped.
        within.departments = { 0, 7, 9007199254740993LL };
        QTest::newRow("detailed search within departments")
            << issue(within) << ApiServer::Auth << QByteArray("POST") << QByteArray("/v3/search/3/200/400")
            << QByteArray("query=kim") << QByteArray("{\"departments\":[0,7,9007199254740993]}") << true;

        // In the candidate calls the search text is the last path segment, not a query value. A
        // slash, question mark or hash in it must be encoded, or it would split the path or cut it
        // short.
        QTest::newRow("group candidates")
            << issueGroupCandidates(42, "ki") << ApiServer::Api << QByteArray("GET")
            << QByteArray("/v3/tag/users/42/50/0/ki") << QByteArray() << QByteArray() << false;
        QTest::newRow("team candidates, reserved characters")
            << issueTeamCandidates(3, "a/b?c#d %+") << ApiServer::Api << QByteArray("GET")
            << QByteArray("/v3/tag/team/users/3/50/0/a%2Fb%3Fc%23d%20%25%2B") << QByteArray() << QByteArray()
            << false;
        QTest::newRow("group candidates, non-ASCII text")
            << issueGroupCandidates(42, QString::fromUtf8("홍길")) << ApiServer::Api << QByteArray("GET")
            << QByteArray("/v3/tag/users/42/50/0/%ED%99%8D%EA%B8%B8") << QByteArray() << QByteArray()
            << false;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(ApiServer, server);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(bool, contentType);
        UseOnlyServer(server, *service_, true);
        // The catch-all route answers whatever path arrives, so a wrong path shows up in the
        // comparisons below and not as a missing route. An empty object is enough for result 0.
        service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.body, body);
        // Both searches send a content type, even the GET with its empty body, while the candidate
        // calls send none.
        QCOMPARE(req.hasHeader("Content-Type"), contentType);
        if (contentType)
            QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // The question mark is added only when there is a query, as the candidate URLs have none.
        // Expected paths and queries are already percent-encoded ASCII, so reading them as Latin-1
        // changes nothing.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    // Each search row with arguments spoils one of them (team, page size or text) and leaves the
    // others valid, so a refusal can be put down to that one. The last column is false just in the
    // signed-out rows, whose arguments are all valid.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("search of team 0") << issue(search(0, 200, 0, "kim")) << true;
        QTest::newRow("search without a page size") << issue(search(3, 0, 0, "kim")) << true;
        QTest::newRow("search without text") << issue(search(3, 200, 0, "")) << true;
        QTest::newRow("search of a default record") << issue(get_search_Arg()) << true;
        QTest::newRow("detailed search of team 0") << issue(detailed(0, 200, 0, "kim")) << true;
        QTest::newRow("detailed search without a page size") << issue(detailed(3, 0, 0, "kim")) << true;
        QTest::newRow("detailed search without text") << issue(detailed(3, 200, 0, "")) << true;
        QTest::newRow("search, signed out") << issue(search(3, 200, 0, "kim")) << false;
        QTest::newRow("detailed search, signed out") << issue(detailed(3, 200, 0, "kim")) << false;
        QTest::newRow("group candidates, signed out") << issueGroupCandidates(42, "ki") << false;
        QTest::newRow("team candidates, signed out") << issueTeamCandidates(3, "ki") << false;
    }

    void refusals() { CheckRefused(); }

    void hits_data()
    {
        QTest::addColumn<bool>("detailedSearch");
        QTest::newRow("search") << false;
        QTest::newRow("detailed search") << true;
    }

    void hits()
    {
        QFETCH(bool, detailedSearch);
        service_->route(detailedSearch ? "POST" : "GET", "/{*any}",
                        TestReply::raw(Fixture("search_hits.json")));
        // Both branches yield the same IssueCall type although they wrap different client methods,
        // so the chosen one can be run on the spot.
        QVERIFY((detailedSearch ? issue(detailed(3, 200, 0, "han"))
                                : issue(search(3, 200, 0, "han")))(*client_, received_));
        QVERIFY(received_.Wait(1));
        if (detailedSearch) {
            QVERIFY(received_.Last<post_search_Ret>());
            checkHits(*received_.Last<post_search_Ret>());
        } else {
            QVERIFY(received_.Last<get_search_Ret>());
            checkHits(*received_.Last<get_search_Ret>());
        }
    }

    void candidates()
    {
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("tag_candidates.json")));
        const QRect anchor(10, 20, 300, 40);
        QVERIFY(issueGroupCandidates(42, "k", anchor)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(received_.Last<get_tag_users_Ret>());
        // Only the number 1 means joined.
        checkCandidates(*received_.Last<get_tag_users_Ret>(), { true, false, false, false, false }, anchor);

        QVERIFY(issueTeamCandidates(3, "k")(*client_, received_));
        // The wait counts replies from the start of the test, so the second call needs 2; waiting
        // for 1 would return on the reply already received.
        QVERIFY(received_.Wait(2));
        QVERIFY(received_.Last<get_tag_team_users_Ret>());
        // Team candidates are never marked as joined, whatever the reply says.
        checkCandidates(*received_.Last<get_tag_team_users_Ret>(), { false, false, false, false, false },
                        QRect());
    }

    // The result column holds the HTTP status for a refused reply, and 0 for a 200 reply even when
    // its body cannot be used. In every row the record must come out empty.
    void errors_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        const QList<QPair<const char*, IssueCall>> calls {
            { "search", issue(search(3, 200, 0, "han")) },
            { "detailed search", issue(detailed(3, 200, 0, "han")) },
            { "group candidates", issueGroupCandidates(42, "k") },
            { "team candidates", issueTeamCandidates(3, "k") },
        };
        // Builds a body of at least 10 MiB that begins with a valid index, name and users but ends
        // after a comma, with the list and object still open. Nothing from the readable start may
        // reach the record, not even the name. It is built once, ahead of the loop, and used for
        // all four calls.
        QByteArray huge = R"({"index":3,"name":"big","users":[)";
        while (huge.size() < 10 * 1024 * 1024)
            huge += R"({"index":1,"user":1,"name":"n","email":"a@b","message":"xxxxxxxxxxxxxxxxxxxxxxxx"},)";
        for (const auto& call : calls) {
            // The fixture is picked by the first letter of the row label: "search" and "detailed
            // search" get the search reply, the two candidate labels the other one. A renamed or
            // added label has to keep to this, or the call is tested with a reply of the wrong
            // shape.
            const QByteArray full = call.first[0] == 's' || call.first[0] == 'd'
                ? Fixture("search_hits.json")
                : Fixture("tag_candidates.json");
            QTest::addRow("%s: 204 is not accepted", call.first)
                << call.second << TestReply::empty(204) << 204;
            QTest::addRow("%s: 500 with a full body", call.first)
                << call.second << TestReply::raw(full, 500) << 500;
            QTest::addRow("%s: invalid_token", call.first)
                << call.second << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
            QTest::addRow("%s: not JSON", call.first)
                << call.second << TestReply::raw("<html>", 200, "text/html") << 0;
            QTest::addRow("%s: truncated", call.first)
                << call.second << TestReply::raw(full.left(full.size() / 2)) << 0;
            QTest::addRow("%s: array in place of the object", call.first)
                << call.second << TestReply::raw(R"([{"users":[{"index":1,"user":1}]}])") << 0;
            QTest::addRow("%s: empty object", call.first) << call.second << TestReply::raw("{}") << 0;
            QTest::addRow("%s: 10 MB cut short", call.first) << call.second << TestReply::raw(huge) << 0;
            // The JSON itself is valid here, but each key holds another type than the record
            // expects. Such values must be read as absent, so that index, name and both lists stay
            // at their defaults.
            QTest::addRow("%s: keys of the wrong type", call.first)
                << call.second
                << TestReply::raw(R"({"index":[1],"name":{},"users":{"user":1},"department":"x"})") << 0;
        }
    }

    void errors()
    {
        QFETCH(IssueCall, issue);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // The row's call does not reveal its HTTP method, so the same reply is set for both.
        service_->route("GET", "/{*any}", reply);
        service_->route("POST", "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        // Zero means that a record was delivered and is empty. With no record the count would be
        // -1, so failed calls must still hand one to the receiver.
        QCOMPARE(entriesOf(received_), 0);
    }

    void detailedSearchIsRetried()
    {
        // A search changes nothing, so a lost request goes out once more.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The first request gets no answer and the second gets the fixture. The service must then
        // have seen two requests, while the receiver is told just once, with result 0 and a
        // request count of 2.
        service_->routeSequence(
            "POST", "/v3/search/{team}/{limit}/{offset}",
            QList<TestReply> { TestReply::never(), TestReply::raw(Fixture("search_hits.json")) });
        QVERIFY(issue(detailed(3, 200, 0, "han"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        QCOMPARE(received_.Last<post_search_Ret>()->users.size(), 3);
    }

    void traceLines()
    {
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("tag_candidates.json")));
        post_search_Arg arg = detailed(3, 200, 0, "han");
        arg.user_search_type = 247;
        arg.department_search_type = 1;
        arg.company = "Acme";
        arg.departments = { 0, 7 };
        QVERIFY(issue(arg)(*client_, received_));
        QVERIFY(issueGroupCandidates(42, "k")(*client_, received_));
        // Both calls are under way together, so the log is read only after both replies are in;
        // the line for the finished call would otherwise not be certain to exist.
        QVERIFY(received_.Wait(2));
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::post_search : request (reply:"));
        // The departments are logged as a count, so { 0, 7 } appears as departments:2 and not as
        // the ids.
        QVERIFY(log.contains(") (ust:247, dst:1, company:Acme, departments:2)"));
        const QByteArray url = service_->url("/v3/tag/users/42/50/0/k").toString().toUtf8();
        QVERIFY(log.contains(") " + url));
        QVERIFY(log.contains("Zentroapi::get_tag_users_finished : "));
        // The line for the finished call must not go on with the reply's JSON object, which here
        // would put the candidates from the fixture into the log.
        QVERIFY(!log.contains("Zentroapi::get_tag_users_finished : {"));
        QCOMPARE(log.count("Zentroapi::post_search : request (reply:"), 1);
    }
};

// The class has Q_OBJECT but is defined in a source file, so the generated moc code has to be
// included below, after the class definition; without it the program would not link.
ZENTRO_TEST_MAIN(TestSearchCalls)
#include "tst_searchcalls.moc"
