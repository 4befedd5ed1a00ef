/*
 * Checks the calls that read a team's tree of departments and members, its job titles and its
 * positions, from the request put on the wire to the record handed back. Small builders wrap each
 * call and its arguments in an IssueCall, so that a data row can carry a call ready to run. A test
 * sets the route on service_ first, runs the call with client_ and received_, and waits for the
 * reply to be kept. It then reads the request from service_ or the typed record from received_.
 * The last tests need no service: they look at the records themselves.
 */
#include "CallTest.h"
#include "TestMain.h"
#include "api/records/search_records.h"
#include "app/AppConfig.h"

#include <memory>

namespace {

// Takes the switches as the request will carry them: -1 leaves one out of the query. treeLevel(7,
// 12, 1, 0, -1, 0) ends up as /v1/team/7/12?user=0&concurrent_position=0, while version 2 goes to
// /v3/team/child.
get_team_child_Arg treeLevel(qint64 team, qint64 department, int version, int user, int dept, int concurrent)
{
    get_team_child_Arg arg;
    arg.teamIndex = team;
    arg.departmentIndex = department;
    arg.version = version;
    arg.user = user;
    arg.department = dept;
    arg.concurrent_position = concurrent;
    return arg;
}

// The argument is captured by value because a data row is built in one function and run in
// another, after the caller's temporary is gone.
IssueCall issueTree(const get_team_child_Arg& arg)
{
    // The captured copy is const inside this lambda, so each run hands the client a copy of its
    // own and starts from the same values.
    return [arg](Zentroapi& client, Received& received) {
        get_team_child_Arg fresh = arg;
        return client.get_team_child(fresh, &received, &Received::Keep<get_team_child_Ret>);
    };
}

// Ids of 0 are passed on untouched, since dropping them is the call's work and under test here.
// With the default user of -1 the request has no query.
IssueCall issueDepartments(qint64 team, const QVector<qint64>& departments, int user = -1)
{
    // Copies team, departments and user into the lambda; references would dangle by the time the
    // row runs.
    return [=](Zentroapi& client, Received& received) {
        post_team_child_department_Arg arg;
        arg.teamIndex = team;
        arg.departments = departments;
        arg.user = user;
        return client.post_team_child_department(arg, &received,
                                                 &Received::Keep<post_team_child_department_Ret>);
    };
}

// The team is the one argument, so a team of 0 is the one bad input to try; the call refuses it,
// unlike the tree call.
IssueCall issueJobTitles(qint64 team)
{
    return [=](Zentroapi& client, Received& received) {
        get_team_jobtitle_Arg arg;
        arg.teamIndex = team;
        return client.get_team_jobtitle(arg, &received, &Received::Keep<get_team_jobtitle_Ret>);
    };
}

IssueCall issuePositions(qint64 team)
{
    return [=](Zentroapi& client, Received& received) {
        get_team_position_Arg arg;
        arg.teamIndex = team;
        return client.get_team_position(arg, &received, &Received::Keep<get_team_position_Ret>);
    };
}

// The short-key fixture, read by the current tree call and the several-departments call alike.
template<class Ret> void checkShortLevel(const Ret& r)
{
    // A failed QCOMPARE returns from this helper alone, not from the test that called it. The
    // callers therefore have nothing after it that would rely on its checks.
    QCOMPARE(r.result, 0);
    QCOMPARE(r.index, qint64(77));
    QCOMPARE(r.name, QString("Vorlane"));
    QCOMPARE(r.time, qint64(1700000000123LL));

    // The size comes first: a shorter list ends the check here instead of running at() past its
    // end.
    QCOMPARE(r.department.size(), 3);
    const department_info& sales = r.department.at(0);
    QCOMPARE(sales.index, qint64(12));
    QCOMPARE(sales.teamIndex, qint64(77));
    QCOMPARE(sales.name, QString("Sales"));
    QCOMPARE(sales.parent, qint64(3));
    QCOMPARE(sales.phone, QString("02-123-4567"));
    QCOMPARE(sales.email, QString("sales")); // a department's address is not checked for "@"
    // A missing key would give an empty object and then 0, so the 1 can only have come through
    // from the reply.
    QCOMPARE(sales.extra.value("qb").toObject().value("contractor").toInt(), 1);
    QVERIFY(!sales.extraFlags.contractor); // the organisation cache sets the flags, not the call
    // An entry whose id reads as 0 is kept and still gets its team.
    QCOMPARE(r.department.at(1).index, qint64(0));
    QCOMPARE(r.department.at(1).teamIndex, qint64(77));
    // This is 2^53 + 1, which a double cannot hold: an id read through one would come out as
    // 9007199254740992.
    QCOMPARE(r.department.at(2).index, qint64(9007199254740993LL));

    QCOMPARE(r.users.size(), 3);
    const user_info& kim = r.users.at(0);
    QCOMPARE(kim.index, qint64(501));
    QCOMPARE(kim.teamIndex, qint64(77));
    QCOMPARE(kim.name, QString("Kim Minji"));
    QCOMPARE(kim.department_index, qint64(12));
    QCOMPARE(kim.email, QString("kim@vorlane.example"));
    QCOMPARE(kim.account, QString("kim"));
    QCOMPARE(kim.profile_image, QString("/p/501"));
    QCOMPARE(kim.message, QString("in a meeting"));
    QCOMPARE(kim.duty, QString("sales lead"));
    QCOMPARE(kim.label, QString("L"));
    QCOMPARE(kim.label_idx, 2);
    QCOMPARE(kim.status, QString("approval"));
    QCOMPARE(kim.phone, QString("100"));
    QCOMPARE(kim.mobile, QString("010-1234"));
    QCOMPARE(kim.position, QString("Manager"));
    QCOMPARE(kim.job_title, QString("Lead"));
    QCOMPARE(kim.user_status, QString("busy"));
    QCOMPARE(kim.organization_index, qint64(9001));
    QVERIFY(kim.is_primary);
    QCOMPARE(kim.pc_status, QString("on_line"));
    QCOMPARE(kim.mobile_status, QString("installed"));

    const user_info& lee = r.users.at(1);
    QCOMPARE(lee.index, qint64(502)); // a decimal text works as an id
    QCOMPARE(lee.email, QString()); // an account name, not an address
    QVERIFY(!lee.is_primary); // "is_p" is a number; true is not one
    QCOMPARE(lee.label_idx, 0);
    QCOMPARE(lee.department_index, qint64(0));

    // An element that is not an object still takes its place.
    QCOMPARE(r.users.at(2).index, qint64(0));
    QCOMPARE(r.users.at(2).teamIndex, qint64(77));
}

// Flattens a list to "index|name|seq" texts, so that one comparison covers the values, the order
// and the number of entries. An entry with id 2, name "Manager" and seq 0 becomes "2|Manager|0";
// one left at its defaults becomes "0||0". A template, because job titles and positions are
// records of different types with the same three fields.
template<class Ret> QStringList ranksOf(const QVector<Ret>& list)
{
    QStringList out;
    for (const Ret& info : list)
        out << QStringLiteral("%1|%2|%3").arg(info.index).arg(info.name).arg(info.seq);
    return out;
}

} // namespace

// client_, service_ and received_ are inherited. The tests count on both recorders being empty
// when a row starts: requests() expects exactly one result and one request each time.
class TestDepartmentCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        // The type given here must be the one QFETCH names in requests(); Qt stops the test when
        // the two differ.
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");

        // Department 0 stands for the top level and adds no segment to the path: /7 here, /7/12 in
        // the next row.
        QTest::newRow("tree top level, all switches")
            << issueTree(treeLevel(7, 0, 2, 1, 1, 1)) << QByteArray("GET") << QByteArray("/v3/team/child/7")
            << QByteArray("user=1&department=1&concurrent_position=1") << QByteArray();
        QTest::newRow("tree department")
            << issueTree(treeLevel(7, 12, 2, 1, 1, 1)) << QByteArray("GET")
            << QByteArray("/v3/team/child/7/12") << QByteArray("user=1&department=1&concurrent_position=1")
            << QByteArray();
        QTest::newRow("tree without switches")
            << issueTree(treeLevel(7, 0, 2, -1, -1, -1)) << QByteArray("GET")
            << QByteArray("/v3/team/child/7") << QByteArray() << QByteArray();
        // Only -1 means "not sent": 0 is a value.
        QTest::newRow("tree version 1")
            << issueTree(treeLevel(7, 12, 1, 0, -1, 0)) << QByteArray("GET") << QByteArray("/v1/team/7/12")
            << QByteArray("user=0&concurrent_position=0") << QByteArray();
        // The tree call has no check on the team, while the other three refuse team 0 before
        // sending, as refusals_data() lists.
        QTest::newRow("tree of team 0 is sent")
            << issueTree(treeLevel(0, 0, 2, -1, 1, -1)) << QByteArray("GET") << QByteArray("/v3/team/child/0")
            << QByteArray("department=1") << QByteArray();
        // The 0 is dropped from the body and the user switch goes into the query. The last id is
        // 2^53 + 1 and has to be written digit for digit; by way of a double it would end in 992.
        QTest::newRow("several departments")
            << issueDepartments(5, { 0, 5, 9007199254740993LL }, 1) << QByteArray("POST")
            << QByteArray("/v3/team/child/5/department") << QByteArray("user=1")
            << QByteArray("{\"departments\":[5,9007199254740993]}");
        // The list counts as given even if nothing is left of it: { 0 } is sent with an empty
        // array, whereas a list empty from the start is refused.
        QTest::newRow("only departments of id 0")
            << issueDepartments(5, { 0 }) << QByteArray("POST") << QByteArray("/v3/team/child/5/department")
            << QByteArray() << QByteArray("{\"departments\":[]}");
        QTest::newRow("job titles") << issueJobTitles(8) << QByteArray("GET")
                                    << QByteArray("/v1/team/8/jobtitle") << QByteArray() << QByteArray();
        QTest::newRow("positions") << issuePositions(8) << QByteArray("GET")
                                   << QByteArray("/v1/team/8/position") << QByteArray() << QByteArray();
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        // Tunnelling on: none of these is a PUT or DELETE, so none is tunnelled.
        UseOnlyServer(ApiServer::Auth, *service_, true);
        // The pattern takes any path, so a wrong one is answered too and shows up below as a
        // difference in rawPath, not as a missing route. The empty object is enough for a result
        // of 0, also for the calls that expect a list.
        service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        // Checked before lastRequest() is read, which would otherwise hide an extra request sent
        // earlier.
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        // Path and query are compared as raw text, so the order of the switches and the absence of
        // an empty query count as well.
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.body, body);
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        // The tries made for this one call; a repeated request would make it 2, as in
        // severalDepartmentsReadOnlyIsRetried().
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // No "?" at all when there is no query.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void refusals_data()
    {
        // QTest needs the columns before the first row is added.
        AddRefusalColumns();
        QTest::newRow("several departments of team 0") << issueDepartments(0, { 5 }) << true;
        QTest::newRow("several departments, none given") << issueDepartments(5, {}) << true;
        QTest::newRow("job titles of team 0") << issueJobTitles(0) << true;
        QTest::newRow("positions of team 0") << issuePositions(0) << true;
        // The signed-out rows use arguments that are good in themselves, so that the missing
        // sign-in is the only ground left for the refusal.
        QTest::newRow("tree, signed out") << issueTree(treeLevel(7, 0, 2, 1, 1, 1)) << false;
        QTest::newRow("several departments, signed out") << issueDepartments(5, { 5 }) << false;
        QTest::newRow("job titles, signed out") << issueJobTitles(8) << false;
        QTest::newRow("positions, signed out") << issuePositions(8) << false;
    }

    void refusals() { CheckRefused(); }

    void treeReplyShortKeys_data()
    {
        QTest::addColumn<bool>("several");
        QTest::newRow("tree level") << false;
        QTest::newRow("several departments") << true;
    }

    // Both calls get the same fixture and must read it alike, so a change to how one of them reads
    // members or departments fails here unless the other follows.
    void treeReplyShortKeys()
    {
        QFETCH(bool, several);
        service_->route(several ? "POST" : "GET", "/{*any}",
                        TestReply::raw(Fixture("team_child_short.json")));
        QVERIFY(several ? issueDepartments(77, { 12 })(*client_, received_)
                        : issueTree(treeLevel(77, 12, 2, 1, 1, 1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        if (several) {
            const auto* r = received_.Last<post_team_child_department_Ret>();
            QVERIFY(r);
            checkShortLevel(*r);
        } else {
            const auto* r = received_.Last<get_team_child_Ret>();
            QVERIFY(r);
            checkShortLevel(*r);
        }
    }

    void treeReplyLongKeys()
    {
        // Version 1 of the tree call comes to this path, whose reply spells its keys in the long
        // form.
        service_->route("GET", "/v1/team/{team}/{department}",
                        TestReply::raw(Fixture("team_child_long.json")));
        QVERIFY(issueTree(treeLevel(77, 12, 1, 1, 1, 1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_team_child_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->department.size(), 1);
        QCOMPARE(r->department.first().parent, qint64(12));
        QCOMPARE(r->users.size(), 3);
        const user_info& park = r->users.at(0);
        QCOMPARE(park.index, qint64(601));
        QCOMPARE(park.teamIndex, qint64(77));
        QCOMPARE(park.name, QString("Park Sora"));
        QCOMPARE(park.email, QString("park@vorlane.example"));
        QCOMPARE(park.label_idx, 1);
        QCOMPARE(park.organization_index, qint64(9002));
        QCOMPARE(park.pc_status, QString("left_seat"));
        QCOMPARE(park.mobile_status, QString("not_installed"));
        QVERIFY(park.is_primary); // missing: the long form's default is true
        // The old reply does not place members: they belong to the asked department.
        for (const user_info& u : r->users)
            QCOMPARE(u.department_index, qint64(12));
        QCOMPARE(r->users.at(1).email, QString());
        // A value that is not a JSON boolean leaves the default standing, and the defaults differ:
        // true in this form, false in the short one, where checkShortLevel() finds the second
        // member not primary for the same reason.
        QVERIFY(!r->users.at(1).is_primary);
        QVERIFY(r->users.at(2).is_primary); // a number is not a JSON boolean
    }

    void ranks_data()
    {
        QTest::addColumn<bool>("positions");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("entries");
        // The third entry has nothing but defaults. It must stay in the list, or the entries would
        // no longer match the reply in number.
        const QStringList fixture { "1|Director|2", "2|Manager|0", "0||0" };
        // Each case is added once per call, which makes 14 rows out of 7; the call's name in the
        // row's title keeps the titles distinct.
        for (bool positions : { false, true }) {
            const char* list = positions ? "positions" : "job titles";
            QTest::addRow("%s: list", list)
                << positions << TestReply::raw(Fixture("team_ranks.json")) << 0 << fixture;
            // No content is an empty list and a success here; the tree call reports the same
            // status as a result of 204.
            QTest::addRow("%s: 204 without body", list)
                << positions << TestReply::empty(204) << 0 << QStringList();
            // A body that cannot be read as a list is no failure to the caller: the result stays 0
            // and the list is empty.
            QTest::addRow("%s: object in place of the list", list)
                << positions << TestReply::raw(R"({"index":1,"name":"x"})") << 0 << QStringList();
            QTest::addRow("%s: not JSON", list)
                << positions << TestReply::raw("<html>", 200, "text/html") << 0 << QStringList();
            // The first id is 2^63, one more than a qint64 holds, and the second is 2^64 as text;
            // both must read as 0, with the entries kept. For seq, a text is refused even though
            // ids accept one, and 2.5 is refused because it is not whole.
            QTest::addRow("%s: ids beyond 2^63, numbers of the wrong kind", list)
                << positions
                << TestReply::raw(R"([{"index":9223372036854775808,"name":"x","seq":"3"},)"
                                  R"({"index":"18446744073709551616","name":"y","seq":2.5}])")
                << 0 << QStringList { "0|x|0", "0|y|0" };
            QTest::addRow("%s: truncated", list)
                << positions << TestReply::raw(Fixture("team_ranks.json").left(20)) << 0 << QStringList();
            // The body is a good list on purpose: with an error status nothing of it may reach the
            // caller.
            QTest::addRow("%s: 404", list)
                << positions << TestReply::raw(Fixture("team_ranks.json"), 404) << 404 << QStringList();
        }
    }

    void ranks()
    {
        QFETCH(bool, positions);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QStringList, entries);
        // Just the path of the call under test is routed, so a mix-up of the two would not get the
        // reply.
        service_->route("GET", positions ? "/v1/team/{team}/position" : "/v1/team/{team}/jobtitle", reply);
        QVERIFY((positions ? issuePositions(8) : issueJobTitles(8))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        // The two records keep their list under different names, hence the branch.
        if (positions)
            QCOMPARE(ranksOf(received_.Last<get_team_position_Ret>()->positions), entries);
        else
            QCOMPARE(ranksOf(received_.Last<get_team_jobtitle_Ret>()->jobTitles), entries);
    }

    void treeErrors_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        const QByteArray fixture = Fixture("team_child_short.json");
        QTest::newRow("204 is not accepted") << TestReply::empty(204) << 204;
        // The body would parse, so this shows that the status alone keeps the data out.
        QTest::newRow("server error with a full body") << TestReply::raw(fixture, 500) << 500;
        // An error named in the body outweighs the status of 200 and becomes 401; the index of 5
        // beside it is dropped.
        QTest::newRow("invalid_token on 200")
            << TestReply::raw(R"({"error":"invalid_token","index":5})") << 401;
        QTest::newRow("not JSON") << TestReply::raw("<html>", 200, "text/html") << 0;
        // Each key falls back to its default by itself: an object is no id, a number no name, a
        // text no time, and neither a text nor an object is a list.
        QTest::newRow("keys of the wrong type")
            << TestReply::raw(R"({"index":{},"name":7,"time":"soon","users":"x","department":{"index":1}})")
            << 0;
        // Half a document gives no half tree: whatever members came before the cut are not handed
        // over.
        QTest::newRow("truncated") << TestReply::raw(fixture.left(fixture.size() / 2)) << 0;
        QTest::newRow("array in place of the object") << TestReply::raw(R"([{"index":7,"users":[]}])") << 0;
        QTest::newRow("empty object") << TestReply::raw("{}") << 0;
        // Each member is whole, but the text ends after a comma with the list and the object still
        // open, so the document is invalid only at its very end. Any of its many members in the
        // result would mean that a partial read got through.
        QByteArray huge = R"({"index":7,"name":"big","users":[)";
        while (huge.size() < 10 * 1024 * 1024)
            huge += R"({"id":1,"nm":"n","eml":"a@b","msg":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        QTest::newRow("10 MB cut short") << TestReply::raw(huge) << 0;
    }

    // However the reply goes wrong, the record must be left at its defaults; the result is the one
    // thing that differs between rows.
    void treeErrors()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // The pattern has no department segment, which fits the department of 0 asked for below.
        service_->route("GET", "/v3/team/child/{team}", reply);
        QVERIFY(issueTree(treeLevel(7, 0, 2, 1, 1, 1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_team_child_Ret>();
        QCOMPARE(r->result, result);
        QCOMPARE(r->index, qint64(0));
        QCOMPARE(r->name, QString());
        QCOMPARE(r->time, qint64(0));
        QVERIFY(r->users.isEmpty());
        QVERIFY(r->department.isEmpty());
    }

    void severalDepartmentsReadOnlyIsRetried()
    {
        // It changes nothing, so a lost request goes out once more.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The first request is never answered and has to run into the short idle timeout set
        // above; the second gets the fixture.
        service_->routeSequence(
            "POST", "/v3/team/child/{team}/department",
            QList<TestReply> { TestReply::never(), TestReply::raw(Fixture("team_child_short.json")) });
        QVERIFY(issueDepartments(77, { 12 })(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->requestCount(), 2);
        // Two requests, yet one result: the caller hears nothing of the lost try except through
        // the count of 2.
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        // The repeat has to carry the departments again; a second request with an empty body would
        // still satisfy the counts.
        QCOMPARE(service_->requests().first().body, service_->lastRequest().body);
        QCOMPARE(received_.Last<post_team_child_department_Ret>()->users.size(), 3);
    }

    void traceLines()
    {
        // The two replies hold different names, "Kim Minji" and "Other team", so a name found in
        // the log tells which call wrote it.
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("team_child_short.json")));
        service_->route("POST", "/{*any}", TestReply::raw(R"({"index":5,"name":"Other team"})"));
        QVERIFY(issueTree(treeLevel(77, 0, 2, 1, 1, 1))(*client_, received_));
        QVERIFY(issueDepartments(5, { 0, 5, 9 })(*client_, received_));
        // Both replies must be in before the log is read, since the tree call's size line is
        // written when it finishes.
        QVERIFY(received_.Wait(2));
        const QByteArray log = ReadTraceLog();
        // Directory data is personal: the tree reply's size is logged, never its text.
        QVERIFY(log.contains("Zentroapi::get_team_child_finished : "));
        QVERIFY(log.contains(" bytes"));
        QVERIFY(!log.contains("Kim Minji"));
        QVERIFY(!log.contains("Other team"));
        // The count includes the ids of 0 that were left out of the body.
        QVERIFY(log.contains("Zentroapi::post_team_child_department : request (reply:"));
        QVERIFY(log.contains(") (departments:3)"));
        // The call writes its own request line, not the plain one as well.
        QCOMPARE(log.count("Zentroapi::post_team_child_department : request (reply:"), 1);
    }

    // The test for an address is no more than the presence of "@", which is why a lone "@" is
    // kept.
    void clearNonEmailAccount_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("kept");
        QTest::newRow("address") << "kim@vorlane.example"
                                 << "kim@vorlane.example";
        QTest::newRow("account name") << "kim.minji"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only the at sign") << "@"
                                          << "@";
    }

    void clearNonEmailAccount()
    {
        QFETCH(QString, email);
        QFETCH(QString, kept);
        user_info user;
        user.email = email;
        // Has no "@" either, to show that the account field is left alone whatever happens to the
        // address.
        user.account = "kim.minji";
        user.ClearNonEmailAccount();
        QCOMPARE(user.email, kept);
        QCOMPARE(user.account, QString("kim.minji"));
    }

    void recordDefaults()
    {
        // Later code relies on these starting values: an entry is primary and
        // visible until a reply says otherwise, and a status has no id yet.
        const user_info user;
        QVERIFY(user.is_primary && user.is_active && user.visible_mobile && user.visible_email);
        QVERIFY(!user.is_delete && !user.is_bot && !user.is_profile);
        const team_userstatus_info status;
        QCOMPARE(status.index, qint64(-1));
        QCOMPARE(status.seq, -1);
        const department_info department;
        QVERIFY(!department.extraFlags.contractor && !department.extraFlags.executives && !department.hidden);
        QVERIFY(department.extra.isEmpty());
        // An argument left as it is asks for version 2 with no switch sent, the form of the "tree
        // without switches" row.
        const get_team_child_Arg level;
        QCOMPARE(level.version, 2);
        QCOMPARE(level.user, -1);
        QCOMPARE(level.department, -1);
        QCOMPARE(level.concurrent_position, -1);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so moc's output for it is included below,
// after the full definition it needs.
ZENTRO_TEST_MAIN(TestDepartmentCalls)
#include "tst_departmentcalls.moc"
