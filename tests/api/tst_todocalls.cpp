/*
 * Checks the to-do calls of Zentroapi from both ends: the HTTP request each one puts on the wire,
 * and the record its callback receives for a given reply. Small builders fill the argument
 * records, Issue binds one to a Zentroapi method, and the resulting IssueCall runs against client_
 * with received_ collecting the answers. A test sets its route on the local service first, then
 * issues the call, waits on received_ and only then looks at results or at the requests the
 * service saw. Many tests are tables, in which a slot ending in _data supplies the rows for the
 * slot of the same name.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/todo_records.h"

#include <QJsonDocument>

#include <ctime>

namespace {

// Fixed before anything reads the clock, as for the schedule calls.
const bool kZoneFixed = [] {
    // The lambda runs while the program's static data is set up, so the zone is in place before
    // main; the constant exists only to trigger it. The rule string spells out a zone five hours
    // behind UTC with daylight saving from the second Sunday of March to the first Sunday of
    // November, so it needs no zone files on the machine.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // Changing the variable alone may not reach the C library's zone data: localtime_r, for one,
    // is not obliged to read TZ again. tzset makes it do so now.
    tzset();
    return true;
}();

// A deadline a year ahead of a date past 2038: beyond 32 bits.
constexpr qint64 kLateDeadline = 2240000000LL + 365LL * 24 * 3600;

// Gives the id alone. No value is turned away here, so id 0 can be used to show that get_todo
// sends it.
get_todo_Arg one(qint64 id)
{
    get_todo_Arg a;
    a.todoSeq = id;
    return a;
}

get_todo_box_Arg box(qint64 team)
{
    get_todo_box_Arg a;
    a.team = team;
    return a;
}

get_todo_box_Arg box(qint64 team, int filter, int order, int sort, const QString& text, int count, int way,
                     qint64 start)
{
    get_todo_box_Arg a;
    a.team = team;
    a.todoType = filter;
    a.orderBy = order;
    a.sort = sort;
    a.search = text;
    a.count = count;
    a.way = way;
    a.start = start;
    return a;
}

// A way of -1 and a start of 0 mean "not given" and leave the query, while count is sent even when
// it is 0.
get_todo_changelog_Arg changelog(qint64 todo, int count, int way, qint64 start)
{
    get_todo_changelog_Arg a;
    a.todoSeq = todo;
    a.count = count;
    a.way = way;
    a.start = start;
    return a;
}

// Pages like the change log, but by team: way -1 and start 0 drop out of the query, leaving team
// and count.
get_todo_inform_Arg informs(qint64 team, int count, int way, qint64 start)
{
    get_todo_inform_Arg a;
    a.team = team;
    a.count = count;
    a.way = way;
    a.start = start;
    return a;
}

delete_todo_Arg removal(qint64 id)
{
    delete_todo_Arg a;
    a.todoSeq = id;
    return a;
}

delete_todo_changelog_Arg commentRemoval(qint64 todo, qint64 entry)
{
    delete_todo_changelog_Arg a;
    a.todoSeq = todo;
    a.changeLogSeq = entry;
    return a;
}

// A noti of 0 names no single notification: the id then drops out of the path, and the type word
// in the query says which ones go.
delete_todo_inform_Arg informRemoval(qint64 team, qint64 noti, const QString& type)
{
    delete_todo_inform_Arg a;
    a.team = team;
    a.notifySeq = noti;
    a.type = type;
    return a;
}

// The state is a number here and a word in the body, 3 becoming DONE; -1 stands for no state. The
// texts are repeated in the expected bodies and in the log test, so a change here has to be made
// there too.
post_todo_Arg creation(int state, const QVector<qint64>& users = { 11, 12 })
{
    post_todo_Arg a;
    a.team = 1;
    a.title = "Ship it";
    a.deadline = kLateDeadline;
    a.users = users;
    a.description = "Private plan";
    a.todoType = state;
    return a;
}

// Each letter raises one flag: t title, d deadline, u users, s description, y state. The values
// are filled in whatever the flags say, so a field that turns up in the body without its letter
// shows that the flag was ignored. change("d") must send the deadline and nothing else.
put_todo_Arg change(const QString& flags, int state = 3)
{
    put_todo_Arg a;
    a.todoSeq = 7;
    a.title = "New title";
    a.deadline = kLateDeadline;
    a.users = { 11, 12 };
    a.description = "New private text";
    a.todoType = state;
    a.titleChanged = flags.contains('t');
    a.deadlineChanged = flags.contains('d');
    a.usersChanged = flags.contains('u');
    a.descriptionChanged = flags.contains('s');
    a.todoTypeChanged = flags.contains('y');
    return a;
}

post_todo_changelog_Arg comment(qint64 todo, const QString& text)
{
    post_todo_changelog_Arg a;
    a.todoSeq = todo;
    a.detail = text;
    return a;
}

// The text may be empty, and then the call leaves detail out of the body, unlike a new comment,
// which sends it as an empty string.
put_todo_changelog_Arg commentChange(qint64 todo, qint64 entry, const QString& text)
{
    put_todo_changelog_Arg a;
    a.todoSeq = todo;
    a.changeLogSeq = entry;
    a.detail = text;
    return a;
}

// Team and notification must both be nonzero for the call to be sent; the refusal table holds a
// row for each being 0.
put_todo_inform_Arg informRead(qint64 team, qint64 noti, int status)
{
    put_todo_inform_Arg a;
    a.team = team;
    a.notifySeq = noti;
    a.status = status;
    return a;
}

// Parses and writes the JSON again so that two bodies compare by content: spacing goes, and
// QJsonObject writes its keys in sorted order. Both the expected and the sent body have to pass
// through it.
QByteArray compact(const QByteArray& body)
{
    if (body.isEmpty())
        return body;
    return QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact);
}

// The digits 2271536000, which is 2240000000 plus the 31536000 seconds of 365 days. That is above
// 2147483647, so a deadline squeezed through a signed 32-bit integer on its way to the body would
// not match.
const QByteArray kDeadline = QByteArray::number(kLateDeadline);

} // namespace

// CallTest brings the service, the client and the collector of answers. The exact counts expected
// below, such as one request and one result, hold only if each row starts with a service and a
// collector that have seen nothing yet.
class TestTodoCalls : public CallTest
{
    Q_OBJECT
private slots:
    // One row for each form a request can take. The status column is what the service answers;
    // since the test expects result 0 throughout, it may hold only statuses that the row's call
    // counts as success.
    void requests_data()
    {
        // Values must follow in the order and exact type of these columns, or QtTest stops the
        // run. That is why the texts are wrapped in QByteArray: a bare literal would be stored as
        // a QString and not fit its column.
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("status");

        // Two content types are expected: the GET calls carry the one with a charset, and the
        // calls that create, change or delete carry the plain one, even when a delete has no body.
        const QByteArray utf8("application/json; charset=utf-8");
        const QByteArray json("application/json");
        const QByteArray none;
        // The id is 2^53 + 1, the first whole number a double cannot hold. Had it passed through
        // one, the path would end in 992 instead of 993.
        QTest::newRow("one to-do") << Issue(&Zentroapi::get_todo, one(9007199254740993LL)) << false
                                   << QByteArray("GET") << QByteArray("/v3/todo/9007199254740993") << none
                                   << none << utf8 << 200;
        // Id 0 is an ordinary value for this call and goes out in the path; it does not count as
        // missing, as it does when a notification is marked read.
        QTest::newRow("one to-do of id 0 is sent")
            << Issue(&Zentroapi::get_todo, one(0)) << false << QByteArray("GET") << QByteArray("/v3/todo/0")
            << none << none << utf8 << 200;
        QTest::newRow("box with the initial choices")
            << Issue(&Zentroapi::get_todo_box, box(5)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/box") << QByteArray("team=5&todoType=ALL&orderBy=DESC&sort=UPDATED&way=0")
            << none << utf8 << 200;
        // Filter 7, order 2, sort 3 and way -1 are outside the known values, and team 0, the null
        // search, count 0 and start 0 count as not given. Each is left out silently, and the call
        // is still made.
        QTest::newRow("box, every choice out of range: no query")
            << Issue(&Zentroapi::get_todo_box, box(0, 7, 2, 3, QString(), 0, -1, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/todo/box") << none << none << utf8 << 200;
        // The search text holds the characters that would change the query if sent as they are: &
        // would begin another parameter and + may be read as a space. They must arrive as %26 and
        // %2B, with %20 for the space and %25 for the percent sign.
        QTest::newRow("box, everything, search encoded")
            << Issue(&Zentroapi::get_todo_box, box(5, 4, 0, 1, "a+b 100%&x", 20, 2, 9007199254740993LL))
            << false << QByteArray("GET") << QByteArray("/v3/todo/box")
            << QByteArray("team=5&todoType=HOLD&orderBy=ASC&sort=DEADLINE&search=a%2Bb%20100%25%26x&count=20"
                          "&way=2&start=9007199254740993")
            << none << utf8 << 200;
        QTest::newRow("box, state words")
            << Issue(&Zentroapi::get_todo_box, box(5, 2, 1, 0, QString(), 0, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/todo/box")
            << QByteArray("team=5&todoType=PROGRESS&orderBy=DESC&sort=TODO&way=0") << none << utf8 << 204;
        QTest::newRow("change log, first page")
            << Issue(&Zentroapi::get_todo_changelog, changelog(7, 20, 0, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/7/changelog") << QByteArray("count=20&way=0") << none << utf8 << 200;
        QTest::newRow("change log, older entries")
            << Issue(&Zentroapi::get_todo_changelog, changelog(7, 20, 1, 71)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/7/changelog") << QByteArray("count=20&way=1&start=71") << none << utf8
            << 200;
        // A count of 0 is sent here, while the box leaves it out. Way -1 and start 0 disappear, so
        // count is the whole query.
        QTest::newRow("change log, no paging")
            << Issue(&Zentroapi::get_todo_changelog, changelog(7, 0, -1, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/7/changelog") << QByteArray("count=0") << none << utf8 << 200;
        QTest::newRow("notifications, no paging")
            << Issue(&Zentroapi::get_todo_inform, informs(1, 20, -1, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/inform") << QByteArray("team=1&count=20") << none << utf8 << 200;
        QTest::newRow("notifications, before a row")
            << Issue(&Zentroapi::get_todo_inform, informs(1, 20, 2, 81)) << false << QByteArray("GET")
            << QByteArray("/v3/todo/inform") << QByteArray("team=1&count=20&way=2&start=81") << none << utf8
            << 200;
        QTest::newRow("delete") << Issue(&Zentroapi::delete_todo, removal(7)) << false << QByteArray("DELETE")
                                << QByteArray("/v3/todo/7") << none << none << json << 204;
        QTest::newRow("delete, tunnelled")
            << Issue(&Zentroapi::delete_todo, removal(7)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/todo/7") << none << none << json << 204;
        QTest::newRow("delete a comment")
            << Issue(&Zentroapi::delete_todo_changelog, commentRemoval(12, 34)) << false
            << QByteArray("DELETE") << QByteArray("/v3/todo/12/changelog/34") << none << none << json << 200;
        QTest::newRow("delete a comment, tunnelled")
            << Issue(&Zentroapi::delete_todo_changelog, commentRemoval(12, 34)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/todo/12/changelog/34") << none << none << json << 204;
        QTest::newRow("delete one notification")
            << Issue(&Zentroapi::delete_todo_inform, informRemoval(1, 81, "ALL")) << false
            << QByteArray("DELETE") << QByteArray("/v3/todo/inform/81") << QByteArray("team=1&type=ALL")
            << none << json << 204;
        // Notification 0 leaves no id after /inform, so team and type alone choose what is
        // deleted. The query keeps its place when the method moves into the path.
        QTest::newRow("delete read notifications, tunnelled")
            << Issue(&Zentroapi::delete_todo_inform, informRemoval(1, 0, "READ")) << true
            << QByteArray("POST") << QByteArray("/delete/v3/todo/inform") << QByteArray("team=1&type=READ")
            << none << json << 204;
        // A new to-do sends its users as numbers and its state as a word. The deadline goes as a
        // plain number as well, with its digits intact.
        QTest::newRow("create, state done, deadline past 2038")
            << Issue(&Zentroapi::post_todo, creation(3)) << false << QByteArray("POST")
            << QByteArray("/v3/todo") << none
            << QByteArray(R"({"deadline":)" + kDeadline
                          + R"(,"description":"Private plan","team":1,"title":"Ship it","todoType":"DONE",)"
                            R"("users":[11,12]})")
            << json << 200;
        QTest::newRow("create without a state or persons")
            << Issue(&Zentroapi::post_todo, creation(-1, {})) << false << QByteArray("POST")
            << QByteArray("/v3/todo") << none
            << QByteArray(
                   R"({"deadline":)" + kDeadline
                   + R"(,"description":"Private plan","team":1,"title":"Ship it","todoType":"","users":[]})")
            << json << 204;
        // With all five flags up the users are sent as strings, "11" and "12", where a creation
        // sends numbers. The two forms are not interchangeable in these expectations.
        QTest::newRow("change everything")
            << Issue(&Zentroapi::put_todo, change("tdusy")) << false << QByteArray("PUT")
            << QByteArray("/v3/todo/7") << none
            << QByteArray(R"({"deadline":)" + kDeadline
                          + R"(,"description":"New private text","title":"New title","todoType":"DONE",)"
                            R"("users":["11","12"]})")
            << json << 200;
        // One flag, one key: the title, users, description and state are filled in the argument
        // but must not be sent. The 202 counts as success for this call.
        QTest::newRow("change the deadline only, tunnelled")
            << Issue(&Zentroapi::put_todo, change("d")) << true << QByteArray("POST")
            << QByteArray("/put/v3/todo/7") << none << QByteArray(R"({"deadline":)" + kDeadline + "}") << json
            << 202;
        // With no flag raised the request is still made, and its body is {} instead of being
        // absent.
        QTest::newRow("change nothing: the empty object")
            << Issue(&Zentroapi::put_todo, change(QString())) << false << QByteArray("PUT")
            << QByteArray("/v3/todo/7") << none << QByteArray("{}") << json << 204;
        // A raised flag is not enough for the state: -1 has no word, so the key is left out and no
        // empty word is sent.
        QTest::newRow("state flag with no state sends none")
            << Issue(&Zentroapi::put_todo, change("y", -1)) << false << QByteArray("PUT")
            << QByteArray("/v3/todo/7") << none << QByteArray("{}") << json << 200;
        // State 5 lies past the known words and is dropped in the same way, while the users
        // flagged beside it still go. One unusable value does not stop the rest of the change.
        QTest::newRow("state flag with state 5 sends none")
            << Issue(&Zentroapi::put_todo, change("uy", 5)) << false << QByteArray("PUT")
            << QByteArray("/v3/todo/7") << none << QByteArray(R"({"users":["11","12"]})") << json << 200;
        QTest::newRow("comment") << Issue(&Zentroapi::post_todo_changelog, comment(7, "Looks good")) << false
                                 << QByteArray("POST") << QByteArray("/v3/todo/7/changelog") << none
                                 << QByteArray(R"({"detail":"Looks good"})") << json << 200;
        QTest::newRow("empty comment still sends detail")
            << Issue(&Zentroapi::post_todo_changelog, comment(7, QString())) << false << QByteArray("POST")
            << QByteArray("/v3/todo/7/changelog") << none << QByteArray(R"({"detail":""})") << json << 204;
        QTest::newRow("comment changed")
            << Issue(&Zentroapi::put_todo_changelog, commentChange(7, 9, "Better")) << false
            << QByteArray("PUT") << QByteArray("/v3/todo/7/changelog/9") << none
            << QByteArray(R"({"detail":"Better"})") << json << 200;
        // Emptying a comment sends {} without detail, whereas posting an empty one sends
        // "detail":"". The pair of rows keeps the two calls from being given one shared body.
        QTest::newRow("comment emptied: the empty object, tunnelled")
            << Issue(&Zentroapi::put_todo_changelog, commentChange(7, 9, QString())) << true
            << QByteArray("POST") << QByteArray("/put/v3/todo/7/changelog/9") << none << QByteArray("{}")
            << json << 204;
        // The team and the notification travel in the body, not in the path or query, and the
        // status stays a number.
        QTest::newRow("notification read")
            << Issue(&Zentroapi::put_todo_inform, informRead(9007199254740993LL, 81, 2)) << false
            << QByteArray("PUT") << QByteArray("/v3/todo/inform") << none
            << QByteArray(R"({"notifySeq":81,"status":2,"team":9007199254740993})") << json << 200;
        QTest::newRow("notification read, tunnelled")
            << Issue(&Zentroapi::put_todo_inform, informRead(1, 81, 2)) << true << QByteArray("POST")
            << QByteArray("/put/v3/todo/inform") << none
            << QByteArray(R"({"notifySeq":81,"status":2,"team":1})") << json << 200;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);
        // Must come before the call is issued, since the tunnelling choice decides the method and
        // path that the request gets.
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        // The route takes any path, so a wrong one reaches the path comparison below and is
        // reported there with both values. The method still has to match. A 200 gets an empty
        // object and the other statuses no body, so success cannot depend on what the reply holds.
        service_->route(method, "/{*any}", status == 200 ? TestReply::raw("{}") : TestReply::empty(status));
        // A true return means only that the request was accepted; the outcome comes later through
        // received_.
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        // Checked after the answer, so a request that was quietly sent twice is noticed even
        // though the caller got a single success.
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        // Compared in its encoded form, against rows that spell out %2B and %20. A decoded
        // comparison could not tell an encoded & from a separator.
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(compact(req.body), compact(body));
        QCOMPARE(req.header("Content-Type"), contentType);
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        // The answer also reports how many times the request was sent, here once; the test of a
        // repeated change expects 2.
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // The reported address is the one really used: it includes the /put or /delete prefix when
        // tunnelled, and has no question mark when the query is empty.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void refusals_data()
    {
        // The base class defines the columns, so the rows must fill exactly those: the call, then
        // a bool that is false for the signed-out rows and true for the two refused because of
        // their arguments.
        AddRefusalColumns();
        QTest::newRow("notification of team 0")
            << Issue(&Zentroapi::put_todo_inform, informRead(0, 5, 2)) << true;
        // Both ids matter separately: the row before has team 0 with notification 5, this one team
        // 1 with notification 0. Only one of the two is wrong in each, so neither check can hide
        // behind the other.
        QTest::newRow("notification 0") << Issue(&Zentroapi::put_todo_inform, informRead(1, 0, 2)) << true;
        QTest::newRow("one to-do, signed out") << Issue(&Zentroapi::get_todo, one(7)) << false;
        QTest::newRow("box, signed out") << Issue(&Zentroapi::get_todo_box, box(5)) << false;
        QTest::newRow("change log, signed out")
            << Issue(&Zentroapi::get_todo_changelog, changelog(7, 20, 0, 0)) << false;
        QTest::newRow("notifications, signed out")
            << Issue(&Zentroapi::get_todo_inform, informs(1, 20, 0, 0)) << false;
        QTest::newRow("delete, signed out") << Issue(&Zentroapi::delete_todo, removal(7)) << false;
        QTest::newRow("delete comment, signed out")
            << Issue(&Zentroapi::delete_todo_changelog, commentRemoval(7, 9)) << false;
        QTest::newRow("delete notifications, signed out")
            << Issue(&Zentroapi::delete_todo_inform, informRemoval(1, 0, "ALL")) << false;
        QTest::newRow("create, signed out") << Issue(&Zentroapi::post_todo, creation(1)) << false;
        QTest::newRow("change, signed out") << Issue(&Zentroapi::put_todo, change("t")) << false;
        QTest::newRow("comment, signed out")
            << Issue(&Zentroapi::post_todo_changelog, comment(7, "x")) << false;
        QTest::newRow("comment change, signed out")
            << Issue(&Zentroapi::put_todo_changelog, commentChange(7, 9, "x")) << false;
        QTest::newRow("notification read, signed out")
            << Issue(&Zentroapi::put_todo_inform, informRead(1, 5, 2)) << false;
    }

    void refusals() { CheckRefused(); }

    void oneTodo()
    {
        service_->route("GET", "/v3/todo/{id}", TestReply::raw(Fixture("todo.json")));
        QVERIFY(Issue(&Zentroapi::get_todo, one(7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_Ret>();
        QCOMPARE(r->result, 0);
        const todo_info& t = r->todo;
        QCOMPARE(t.teamSeq, qint64(0)); // not read for one to-do
        QCOMPARE(t.todoSeq, qint64(9007199254740993LL));
        QCOMPARE(t.title, QString("Ship the release"));
        QCOMPARE(t.describe, QString("Private notes on the release"));
        QCOMPARE(t.deadline, qint64(2240000000LL));
        QCOMPARE(t.lastUpdate, qint64(1704067200));
        QCOMPARE(t.created, qint64(1704000000));
        QCOMPARE(t.userSeq, qint64(1002));
        // Order and repeats are kept as they come: 11 appears twice and must not be merged.
        QCOMPARE(t.assignUsers, (QVector<qint64> { 11, 12, 11 }));
        QCOMPARE(t.todoType, 2);
        // The to-do's text is the users' own: it never reaches the log.
        QVERIFY(!ReadTraceLog().contains("Private notes"));
    }

    // Replies that parse but hold something unexpected. A value that cannot be used leaves its
    // field at 0 or empty, and the fields around it are still read.
    void oneTodoOddValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("describe");
        QTest::addColumn<qint64>("todo");
        QTest::newRow("empty result") << QByteArray(R"({"result":{}})") << 0 << QString() << qint64(0);
        QTest::newRow("no result") << QByteArray(R"({"other":1})") << 0 << QString() << qint64(0);
        QTest::newRow("result not an object")
            << QByteArray(R"({"result":[1]})") << 0 << QString() << qint64(0);
        QTest::newRow("unknown state")
            << QByteArray(R"({"result":{"todoSeq":3,"todoType":"done"}})") << 0 << QString() << qint64(3);
        // A description that is a number is not turned into text and stays empty. The state after
        // it is read as usual, HOLD giving 4.
        QTest::newRow("description as a number")
            << QByteArray(R"({"result":{"todoSeq":3,"describe":5,"todoType":"HOLD"}})") << 4 << QString()
            << qint64(3);
    }

    void oneTodoOddValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(QString, describe);
        QFETCH(qint64, todo);
        service_->route("GET", "/v3/todo/{id}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_todo, one(7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_Ret>();
        // A missing or misshapen result is not a failed call: the status decides the result, and
        // the record simply holds its initial values.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->todo.todoType, state);
        QCOMPARE(r->todo.describe, describe);
        QCOMPARE(r->todo.todoSeq, todo);
        QCOMPARE(r->todo.teamSeq, qint64(0));
    }

    void todoBox()
    {
        service_->route("GET", "/v3/todo/box", TestReply::raw(Fixture("todo_box.json")));
        QVERIFY(Issue(&Zentroapi::get_todo_box, box(5))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_box_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->todoList.size(), 3);
        const todo_info& a = r->todoList.at(0);
        QCOMPARE(a.teamSeq, qint64(5)); // the request's team, not the row's
        QCOMPARE(a.todoSeq, qint64(1));
        QCOMPARE(a.title, QString("One"));
        QCOMPARE(a.deadline, qint64(2240000000LL));
        QCOMPARE(a.lastUpdate, qint64(1704067200));
        QCOMPARE(a.userSeq, qint64(1001));
        QCOMPARE(a.todoType, 3);
        // Keys the box does not read.
        QVERIFY(a.describe.isEmpty());
        // The box leaves creation time, description and persons at their initial values; a caller
        // who needs them has to ask for the single to-do.
        QCOMPARE(a.created, qint64(0));
        QVERIFY(a.assignUsers.isEmpty());
        QCOMPARE(r->todoList.at(1).todoSeq, qint64(2));
        QCOMPARE(r->todoList.at(1).title, QString("7"));
        QCOMPARE(r->todoList.at(1).todoType, 0);
        // An element that is not an object still takes its place.
        QCOMPARE(r->todoList.at(2).todoSeq, qint64(0));
        // The request's team is set on each row, even on one where nothing could be read, so a
        // row's place in the list and its team can be relied on while its id may be 0.
        QCOMPARE(r->todoList.at(2).teamSeq, qint64(5));
    }

    void changeLog()
    {
        service_->route("GET", "/v3/todo/{id}/changelog", TestReply::raw(Fixture("todo_changelog.json")));
        QVERIFY(Issue(&Zentroapi::get_todo_changelog, changelog(7, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_changelog_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->changeLogList.size(), 5); // every entry, whatever its kind
        const todo_changelog_info& a = r->changeLogList.at(0);
        QCOMPARE(a.changeLogSeq, qint64(71));
        QCOMPARE(a.todoSeq, qint64(7));
        QCOMPARE(a.userSeq, qint64(1001));
        QCOMPARE(a.created, qint64(1704067200));
        QCOMPARE(a.detailType, 1);
        // The kinds of change are a list with order and repeats kept, so 4 may stand in it twice.
        QCOMPARE(a.updateType, (QVector<int> { 0, 4, 4 }));
        QCOMPARE(a.detailStatus, 4);
        QCOMPARE(a.detailUser, (QVector<qint64> { 11, 12 }));
        QCOMPARE(a.detailExpired, qint64(2240000000LL));
        QCOMPARE(a.detailTitle, QString("New title"));
        QCOMPARE(a.detailDesc, QString("New description"));
        // Which text field is filled depends on the kind of entry: kind 2 has its text in
        // detailManual, kind 0 in detailTodo, and kind 1 above uses the title, description,
        // status, users and deadline fields.
        const todo_changelog_info& b = r->changeLogList.at(1);
        QCOMPARE(b.detailType, 2);
        QCOMPARE(b.detailManual, QString("A comment"));
        // An entry without a state has -1. This differs from a to-do, where an absent or unknown
        // state is 0.
        QCOMPARE(b.detailStatus, -1);
        const todo_changelog_info& c = r->changeLogList.at(2);
        QCOMPARE(c.detailType, 0);
        QCOMPARE(c.detailTodo, QString("Created it"));
        QCOMPARE(c.detailStatus, 1);
        // No kind or state in the reply: a defined -1, not a creation or a state.
        QCOMPARE(r->changeLogList.at(3).detailType, -1);
        QCOMPARE(r->changeLogList.at(3).detailStatus, -1);
        QCOMPARE(r->changeLogList.at(4).detailType, -1);
        QCOMPARE(r->changeLogList.at(4).detailStatus, -1); // a number is not a state word
        QVERIFY(!ReadTraceLog().contains("A comment"));
    }

    // The entry is declared without braces, so nothing zeroes it: the values seen here come from
    // the type's own initialisation. The -1 matters because 0 is a real kind, and an entry with
    // nothing read would otherwise pass for a creation.
    void newChangeLogEntryHasDefinedValues()
    {
        const todo_changelog_info e;
        QCOMPARE(e.detailType, -1);
        QCOMPARE(e.detailStatus, -1);
        QCOMPARE(e.changeLogSeq, qint64(0));
        QVERIFY(e.updateType.isEmpty());
    }

    void notifications()
    {
        service_->route("GET", "/v3/todo/inform", TestReply::raw(Fixture("todo_inform.json")));
        QVERIFY(Issue(&Zentroapi::get_todo_inform, informs(1, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_inform_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), 2); // "READ" is left out
        const todo_inform_info& a = r->notis.at(0);
        QCOMPARE(a.notiSeq, qint64(81));
        QCOMPARE(a.teamSeq, qint64(1));
        QCOMPARE(a.todoSeq, qint64(7));
        QCOMPARE(a.title, QString("Ship"));
        QCOMPARE(a.createdUserSeq, qint64(1002));
        QCOMPARE(a.type, 3);
        // Unknown words are removed from the list without leaving a gap, so positions here need
        // not match those in the reply.
        QCOMPARE(a.detailType, (QVector<int> { 1, 6 })); // "REPEAT" is no to-do change
        QCOMPARE(a.status, 2);
        QCOMPARE(a.created, qint64(2240000000LL));
        QCOMPARE(r->notis.at(1).notiSeq, qint64(83));
        QCOMPARE(r->notis.at(1).type, 2);
        QCOMPARE(r->notis.at(1).status, 0); // a text is not a number
    }

    // The error code in a body is read only for some calls and statuses. Where it is not read, or
    // the body has none, errorCode is 1000 and the limit is -1.
    void errorCodes_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("limit");
        QTest::newRow("create 413 with a code")
            << Issue(&Zentroapi::post_todo, creation(1)) << QByteArray("POST")
            << TestReply::raw(R"({"errorCode":2001,"message":"too many"})", 413) << 413 << 2001 << -1;
        QTest::newRow("change 413 with a code")
            << Issue(&Zentroapi::put_todo, change("u")) << QByteArray("PUT")
            << TestReply::raw(R"({"errorCode":2001})", 413) << 413 << 2001 << -1;
        // The limit arrives as the string "30" in val and must come out as the number 30. The 413
        // rows with code 2001 have no val and keep the limit at -1.
        QTest::newRow("create 413, member limit")
            << Issue(&Zentroapi::post_todo, creation(1)) << QByteArray("POST")
            << TestReply::raw(R"({"errorCode":1316,"val":"30"})", 413) << 413 << 1316 << 30;
        QTest::newRow("create 413 without a code")
            << Issue(&Zentroapi::post_todo, creation(1)) << QByteArray("POST") << TestReply::raw("{}", 413)
            << 413 << 1000 << -1;
        // The same body that gives 2001 with a 413 gives 1000 here: with a 500 the code is ignored
        // even for a creation.
        QTest::newRow("create 500 reads no code")
            << Issue(&Zentroapi::post_todo, creation(1)) << QByteArray("POST")
            << TestReply::raw(R"({"errorCode":2001})", 500) << 500 << 1000 << -1;
        // Posting a comment does not read the code even with a 413, so callers can tell such
        // failures apart only by the status.
        QTest::newRow("comment 413 reads no code")
            << Issue(&Zentroapi::post_todo_changelog, comment(7, "x")) << QByteArray("POST")
            << TestReply::raw(R"({"errorCode":2001})", 413) << 413 << 1000 << -1;
        QTest::newRow("invalid users on change")
            << Issue(&Zentroapi::put_todo, change("u")) << QByteArray("PUT")
            << TestReply::raw(R"({"error":"invalid_users","invalid_users":[11]})", 403) << 403 << 1000 << -1;
    }

    void errorCodes()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(int, errorCode);
        QFETCH(int, limit);
        // The reply is set for the row's method on any path, so the row needs to state only how
        // the call ends and not where it goes.
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(received_.records.last()->errorCode, errorCode);
        QCOMPARE(received_.records.last()->max_usercount, limit);
    }

    // Which statuses count as success differs from call to call. Success is reported as 0;
    // otherwise the status itself becomes the result, even when it is a 2xx.
    void statuses_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        // A change is the one call in this table that takes 202 as success; the creation, comment
        // and notification rows after it hand 202 on to the caller.
        QTest::newRow("change 202") << Issue(&Zentroapi::put_todo, change("t")) << QByteArray("PUT") << 202
                                    << 0;
        QTest::newRow("create 202") << Issue(&Zentroapi::post_todo, creation(1)) << QByteArray("POST") << 202
                                    << 202;
        QTest::newRow("comment 202") << Issue(&Zentroapi::post_todo_changelog, comment(7, "x"))
                                     << QByteArray("POST") << 202 << 202;
        QTest::newRow("comment change 202") << Issue(&Zentroapi::put_todo_changelog, commentChange(7, 9, "x"))
                                            << QByteArray("PUT") << 202 << 202;
        QTest::newRow("notification 202")
            << Issue(&Zentroapi::put_todo_inform, informRead(1, 5, 2)) << QByteArray("PUT") << 202 << 202;
        // Marking a notification read does not take 204 as success, though reading or deleting a
        // to-do does. A caller that tests for 0 will see 204 here.
        QTest::newRow("notification 204")
            << Issue(&Zentroapi::put_todo_inform, informRead(1, 5, 2)) << QByteArray("PUT") << 204 << 204;
        QTest::newRow("one to-do 204")
            << Issue(&Zentroapi::get_todo, one(7)) << QByteArray("GET") << 204 << 0;
        QTest::newRow("delete 204") << Issue(&Zentroapi::delete_todo, removal(7)) << QByteArray("DELETE")
                                    << 204 << 0;
        QTest::newRow("delete 404") << Issue(&Zentroapi::delete_todo, removal(7)) << QByteArray("DELETE")
                                    << 404 << 404;
        QTest::newRow("box 403") << Issue(&Zentroapi::get_todo_box, box(5)) << QByteArray("GET") << 403
                                 << 403;
    }

    void statuses()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(int, result);
        // A 204 carries no body by definition. The other statuses, 202 included, come with an
        // error object, so a 0 for the changed to-do shows that the status counts and not the
        // body.
        service_->route(method, "/{*any}",
                        status == 204 ? TestReply::empty(204) : TestReply::raw(R"({"error":"x"})", status));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
    }

    void writesAreNotSentTwice_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::newRow("create") << Issue(&Zentroapi::post_todo, creation(1));
        QTest::newRow("comment") << Issue(&Zentroapi::post_todo_changelog, comment(7, "x"));
    }

    void writesAreNotSentTwice()
    {
        // The service may hold it already: a lost answer is the caller's failure.
        QFETCH(IssueCall, issue);
        // The first request is never answered, so the short 150 has to run out for the call to
        // end. The service holds a good second reply, which means a repeat would show up as a
        // success with two requests.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence("POST", "/{*any}",
                                QList<TestReply> { TestReply::never(), TestReply::raw("{}") });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // The requests are counted only after this, not right after the answer, to give a late
        // repeat the chance to be seen.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        // With no reply there is no HTTP status to report, and the caller gets 11. The to-do or
        // comment may exist on the service all the same, so repeating it is left to the caller.
        QCOMPARE(received_.results, QList<int> { 11 });
    }

    // A change, unlike a creation, is sent again when its first answer is lost. Setting the same
    // values twice does no harm, but the second body has to be built with the same flags, or it
    // would overwrite fields the user never touched.
    void changeKeepsItsFlagsWhenSentAgain()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence("PUT", "/v3/todo/{id}",
                                QList<TestReply> { TestReply::never(), TestReply::raw("{}") });
        QVERIFY(Issue(&Zentroapi::put_todo, change("d"))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results, QList<int> { 0 });
        // The second request is the one that matters: it must still hold the deadline alone. The
        // caller sees a single result, 0, and learns of the repeat only from the request count of
        // 2.
        const QList<TestRequest> sent = service_->requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(compact(sent.at(1).body), QByteArray(R"({"deadline":)" + kDeadline + "}"));
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
    }

    void privateTextsStayOutOfTheLog()
    {
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        service_->route("PUT", "/{*any}", TestReply::raw("{}"));
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        QVERIFY(Issue(&Zentroapi::post_todo, creation(1))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::put_todo, change("ts"))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::post_todo_changelog, comment(7, "secret comment"))(*client_, received_));
        QVERIFY(
            Issue(&Zentroapi::put_todo_changelog, commentChange(7, 9, "hidden words"))(*client_, received_));
        // The search words are part of the address, not of a body, so this call covers a log line
        // that would print the query.
        QVERIFY(Issue(&Zentroapi::get_todo_box, box(5, 0, 1, 2, "searched words", 20, 0, 0))(*client_,
                                                                                             received_));
        // The log is read only once the five calls have been answered, so that lines written on
        // sending and on receiving are both in it.
        QVERIFY(received_.Wait(5));
        const QByteArray log = ReadTraceLog();
        // Shows that the calls really are logged. Without it, an empty log would pass the search
        // below.
        QVERIFY(log.contains("post_todo"));
        // Single words are used for the search and the comments because a space may be encoded on
        // the way: "searched" is found in searched%20words, while the full phrase would be missed.
        for (const char* text :
             { "Ship it", "Private plan", "New title", "New private text", "secret", "hidden", "searched" })
            QVERIFY2(!log.contains(text), text);
    }

    // The count is the number of box rows that must come out. Broken JSON gives no rows, while a
    // sound list keeps one row per element however poor its contents.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("todo_box.json").left(120)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"result":{"todoList":[{}]}}])") << 0;
        QTest::newRow("lists are objects")
            << QByteArray(R"({"result":{"todoList":{"todoSeq":5},"changeLogList":{},"notis":{}}})") << 0;
        // None of these strings is a usable value: "x" is no number, "1.5" is not whole and "-5"
        // is negative. Each field becomes 0, but the row stays.
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":"x","deadline":"-5","userSeq":"1.5"}]}})")
            << 1;
        // The numbers 3 and 1 would be valid once converted, yet the reply must use words: the
        // state stays 0 and the entry's kind stays -1.
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"result":{"todoList":[{"todoType":3}],"changeLogList":[{"detailType":1}]}})")
            << 1;
        // Values too large for 64 bits must become 0, neither wrapping round nor stopping at the
        // largest id.
        QTest::newRow("ids beyond 2^64") << QByteArray(
            R"({"result":{"todoList":[{"todoSeq":1e30,"deadline":"99999999999999999999999"}]}})")
                                         << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"result":{"todoList":[{},{}]}})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        // Grows past 10 MB with rows that are well formed on their own. The expected count is
        // still 0, so rows already read have to be given up when the end of the document turns out
        // to be missing.
        QByteArray big = R"({"result":{"todoList":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"todoSeq":1,"title":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        // Each added row ends in a comma, so the empty object is needed to close the list
        // properly. The two outer braces are then the only thing missing.
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    // Sends the same body to the three list calls, each of which looks for its own list name in
    // it. The box asks with team 0, and no expectation here depends on the team.
    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", "/v3/todo/box", TestReply::raw(body));
        service_->route("GET", "/v3/todo/{id}/changelog", TestReply::raw(body));
        service_->route("GET", "/v3/todo/inform", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_todo_box, box(0))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_todo_changelog, changelog(7, 20, 0, 0))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_todo_inform, informs(1, 20, 0, 0))(*client_, received_));
        // The longer limit leaves time for the 10 MB row, whose body is delivered and read three
        // times.
        QVERIFY(received_.Wait(3, 30000));
        // A body that cannot be read is not an error to the caller: the status was fine, so the
        // result is 0 and the lists are merely empty.
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0 }));
        for (const auto& record : received_.records) {
            // The answers may come in any order, so each record is recognised by its type and not
            // by its position.
            if (auto* b = dynamic_cast<const get_todo_box_Ret*>(record.data())) {
                QCOMPARE(b->todoList.size(), count);
                for (const todo_info& t : b->todoList) {
                    QCOMPARE(t.todoSeq, qint64(0));
                    QCOMPARE(t.deadline, qint64(0));
                    QCOMPARE(t.userSeq, qint64(0));
                    QCOMPARE(t.todoType, 0);
                }
            } else if (auto* c = dynamic_cast<const get_todo_changelog_Ret*>(record.data())) {
                for (const todo_changelog_info& e : c->changeLogList)
                    QCOMPARE(e.detailType, -1);
            } else if (auto* n = dynamic_cast<const get_todo_inform_Ret*>(record.data())) {
                // No body in the table has a proper notis list; the one that names it gives an
                // object, which must be read as no notifications.
                QVERIFY(n->notis.isEmpty());
            }
        }
    }

    // A reader of the bytes: repeated keys at each level (the last counts),
    // escapes in keys and texts, exact ids past 2^53.
    void boxReplyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rows"); // "todoSeq|title|todoType"
        // The second result replaces the first one whole: only the to-do with id 2 remains, and
        // the lists are not joined.
        QTest::newRow("result repeated")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":1}]},"result":{"todoList":[{"todoSeq":2}]}})")
            << QStringList { "2||0" };
        // Replacing also means clearing: the last result has no list, so the row from the first
        // one must not survive.
        QTest::newRow("last result has no list")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":1}]},"result":{}})") << QStringList();
        // The same rule one level down. The first list had two rows and the second has one, so
        // anything left over or appended would show in the count.
        QTest::newRow("list repeated inside")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":1},{}],"n":1,"todoList":[{"todoSeq":3}]}})")
            << QStringList { "3||0" };
        QTest::newRow("escapes")
            << QByteArray(R"({"r\u0065sult":{"todo\u004cist":[{"todo\u0053eq":"77","title":"\u00e9\ud83d\ude00",)"
                          R"("todoType":"DONE"}]}})")
            << QStringList { QString::fromUtf8("77|\xc3\xa9\xf0\x9f\x98\x80|3") };
        // The ids are 2^53 + 1 and 2^63 - 1, the largest a qint64 holds, and both must keep their
        // last digit. The titles 12 and true become text here, while a numeric description of a
        // single to-do stays empty.
        QTest::newRow("ids past 2^53")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":9007199254740993,"title":12},)"
                          R"({"todoSeq":9223372036854775807,"title":true}]}})")
            << QStringList { "9007199254740993|12|0", "9223372036854775807|true|0" };
        // The last value counts for single fields too, so id 5 and title b win over 1 and a.
        QTest::newRow("members repeated")
            << QByteArray(R"({"result":{"todoList":[{"todoSeq":1,"todoSeq":5,"title":"a","title":"b"}]}})")
            << QStringList { "5|b|0" };
    }

    void boxReplyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rows);
        service_->route("GET", "/v3/todo/box", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_todo_box, box(5))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_todo_box_Ret>();
        QCOMPARE(r->result, 0);
        QStringList got;
        for (const todo_info& t : r->todoList) {
            QCOMPARE(t.teamSeq, qint64(5));
            // Flattens a row to the form used in the table, so that id 2 with no title or state
            // reads 2||0. The title goes in before the last arg call, so a title in a new row must
            // not contain a place marker such as %3, which that call would replace.
            got << QStringLiteral("%1|%2|%3").arg(t.todoSeq).arg(t.title).arg(t.todoType);
        }
        // Compares the whole list at once, so a missing, extra or misplaced row fails as well as a
        // wrong value.
        QCOMPARE(got, rows);
    }
};

ZENTRO_TEST_MAIN(TestTodoCalls)
#include "tst_todocalls.moc"
