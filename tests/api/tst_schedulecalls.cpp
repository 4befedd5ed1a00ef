/*
 * Checks the client's schedule calls from both ends: the request each one sends, and how replies
 * turn into entry, notification and holiday records. The time zone is set during static
 * initialisation, so the dates built by local() and those read from replies mean the same moments.
 * Builders fill argument records, Issue binds them to Zentroapi methods, and the slots set a
 * route, run the bound call and wait on received_ before reading the record. The body tests go
 * through sentBody(), which creates an entry and returns the JSON object the service was sent.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/schedule_records.h"

#include <QJsonDocument>

#include <ctime>

// A schedule_info is used as a table column in body_data(), and QtTest can store only types known
// to the meta-type system. The macro has to stand outside any namespace and before the first use
// of the type as a column.
Q_DECLARE_METATYPE(schedule_info)

namespace {

// Local times depend on the zone: every test runs in one with daylight
// saving, fixed before anything reads the clock.
const bool kZoneFixed = [] {
    // The rule is written out in the POSIX form, so no zone database is needed: five hours behind
    // UTC, with daylight saving from the second Sunday in March to the first Sunday in November.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // The C library keeps the zone it has read, so a changed TZ must be loaded explicitly.
    tzset();
    return true;
}();

// The time defaults to midnight, so local(2024, 2, 29) is 00:00 on that day. Local time is named
// outright because dates() also checks the time spec.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// Without a day the query holds scheduleSeq alone. With one it asks for a single occurrence, as in
// scheduleSeq=42&startDate=20240105.
get_schedule_Arg single(qint64 id, const QString& day = QString())
{
    get_schedule_Arg a;
    a.scheduleSeq = id;
    a.startDate = day;
    return a;
}

// The month is filled in but does not reach the service: holidays(2024, 5) is sent as
// year=2024&month=0.
get_schedule_holiday_Arg holidays(int year, int month)
{
    get_schedule_holiday_Arg a;
    a.year = year;
    a.month = month;
    return a;
}

// Zero means different things in two fields. way 0 is a value and is sent, with -1 for "not set",
// while start 0 is left out. informs(1, 20, 0, 0) gives team=1&count=20&way=0.
get_schedule_inform_Arg informs(qint64 team, int count, int way, qint64 start)
{
    get_schedule_inform_Arg a;
    a.team = team;
    a.count = count;
    a.way = way;
    a.start = start;
    return a;
}

// Sort key and order are fixed here. Unlike the optional fields of other calls, null dates and a
// null text are still sent, as empty parameters.
get_schedule_search_Arg search(qint64 team, const QString& text, const QString& from = QString(),
                               const QString& to = QString())
{
    get_schedule_search_Arg a;
    a.team = team;
    a.search = text;
    a.sort = "STARTED";
    a.orderBy = "ASC";
    a.startDate = from;
    a.endDate = to;
    return a;
}

// The scope becomes a word in the query: 0 is CURRENT, 1 is AFTER and 2 is ALL. Null dates are
// left out, and id 0 is refused.
delete_schedule_Arg removal(qint64 id, const QString& from, const QString& to, int scope)
{
    delete_schedule_Arg a;
    a.scheduleSeq = id;
    a.startDate = from;
    a.endDate = to;
    a.changeType = scope;
    return a;
}

// The id decides the form of the request. 9001 becomes the last path segment, while 0 leaves the
// path at /v3/schedule/inform, so that team and type alone say what is deleted.
delete_schedule_inform_Arg informRemoval(qint64 team, qint64 noti, const QString& type)
{
    delete_schedule_inform_Arg a;
    a.team = team;
    a.notifySeq = noti;
    a.type = type;
    return a;
}

// The starting entry for the sending tests. Its values are repeated in the expected bodies, and
// its title and description are searched for in the log, so a change here must be made there too.
schedule_info entry()
{
    schedule_info s;
    s.teamSeq = 1;
    s.title = "Review";
    s.description = "Private agenda";
    s.place = "Room 4";
    s.start = local(2024, 1, 10, 9, 30);
    s.end = local(2024, 1, 10, 17, 5);
    s.attendees = { 1001, 9007199254740993LL };
    return s;
}

post_schedule_Arg creation(const schedule_info& s)
{
    post_schedule_Arg a;
    a.schedule = s;
    return a;
}

// The scope uses the same numbers as removal(): change(42, 1, s) sends
// scheduleSeq=42&changeType=AFTER. The entry itself travels in the body.
put_schedule_Arg change(qint64 id, int scope, const schedule_info& s)
{
    put_schedule_Arg a;
    a.scheduleSeq = id;
    a.changeType = scope;
    a.schedule = s;
    return a;
}

// These three values go out in the body, not in the query. A team or a notification id of 0 is
// refused.
put_schedule_inform_Arg informRead(qint64 team, qint64 noti, int status)
{
    put_schedule_inform_Arg a;
    a.team = team;
    a.notifySeq = noti;
    a.status = status;
    return a;
}

// Brings a JSON text to one form by parsing it and writing it again: spacing goes and the keys
// come out sorted. Two bodies can then be compared whatever order they were written in.
QByteArray compact(const QByteArray& body)
{
    if (body.isEmpty())
        return body;
    return QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact);
}

QByteArray compactOf(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// The calls for one entry, for search hits and for notifications read different sets of keys. The
// slots therefore check the fields a reply must fill and also the ones it must leave at their
// defaults.
class TestScheduleCalls : public CallTest
{
    Q_OBJECT
private:
    // The body one creation sent.
    QJsonObject sentBody(const schedule_info& s)
    {
        // 204 is enough, since just the request matters here and creation accepts a reply without
        // content.
        service_->route("POST", "/v3/schedule", TestReply::empty(204));
        // QVERIFY returns without a value and cannot be used in a function that returns an object.
        // A failure is reported through a "failed" key instead, which no expected body contains,
        // so the caller's comparison fails.
        if (!Issue(&Zentroapi::post_schedule, creation(s))(*client_, received_) || !received_.Wait(1))
            return QJsonObject { { "failed", true } };
        return QJsonDocument::fromJson(service_->lastRequest().body).object();
    }

private slots:
    // Declares its own columns because there is none for the body; the exact bodies are compared
    // in body(), repeatRules() and informBody(). Values must follow the column order and have the
    // column's exact type.
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("status");

        // The content type is part of what is tested. The reads of holidays, notifications and
        // search hits name the charset, the writes and deletions do not, and the read of one entry
        // sends no content type.
        const QByteArray utf8("application/json; charset=utf-8");
        const QByteArray json("application/json");
        // The signed id holds the bits of 2^63 + 1 and has to appear unsigned in the query. The
        // empty content type is really compared in this table, so the header must not be sent.
        QTest::newRow("one entry, no content type")
            << Issue(&Zentroapi::get_schedule, single(qint64(0x8000000000000001ULL))) << false
            << QByteArray("GET") << QByteArray("/v3/schedule")
            << QByteArray("scheduleSeq=9223372036854775809") << QByteArray() << 200;
        QTest::newRow("one occurrence")
            << Issue(&Zentroapi::get_schedule, single(42, "20240105")) << false << QByteArray("GET")
            << QByteArray("/v3/schedule") << QByteArray("scheduleSeq=42&startDate=20240105") << QByteArray()
            << 200;
        QTest::newRow("holidays: the whole year whatever the month")
            << Issue(&Zentroapi::get_schedule_holiday, holidays(2024, 5)) << false << QByteArray("GET")
            << QByteArray("/v3/schedule/holiday") << QByteArray("year=2024&month=0") << utf8 << 200;
        QTest::newRow("notifications, first page")
            << Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/schedule/inform") << QByteArray("team=1&count=20&way=0") << utf8 << 200;
        QTest::newRow("notifications, no paging")
            << Issue(&Zentroapi::get_schedule_inform, informs(1, 20, -1, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/schedule/inform") << QByteArray("team=1&count=20") << utf8 << 200;
        // The row to continue from is 2^53 + 1. Passed through a double it would end in 2 instead
        // of 3 and name another row.
        QTest::newRow("notifications, after a row")
            << Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 1, 9007199254740993LL)) << false
            << QByteArray("GET") << QByteArray("/v3/schedule/inform")
            << QByteArray("team=1&count=20&way=1&start=9007199254740993") << utf8 << 200;
        // Empty values keep their names in the query, so the service is sent the same six
        // parameters whether or not they are filled.
        QTest::newRow("search, every item also when empty")
            << Issue(&Zentroapi::get_schedule_search, search(1, QString())) << false << QByteArray("GET")
            << QByteArray("/v3/schedule/search")
            << QByteArray("team=1&search=&sort=STARTED&orderBy=ASC&startDate=&endDate=") << utf8 << 200;
        // The text is encoded byte by byte as UTF-8: é becomes %C3%A9, the slash %2F and the plus
        // sign %2B, so that none of them is read as part of the URL's structure.
        QTest::newRow("search text encoded")
            << Issue(&Zentroapi::get_schedule_search, search(1, "a+b 100% & é/x", "20240101", "20241231"))
            << false << QByteArray("GET") << QByteArray("/v3/schedule/search")
            << QByteArray("team=1&search=a%2Bb%20100%25%20%26%20%C3%A9%2Fx&sort=STARTED&orderBy=ASC"
                          "&startDate=20240101&endDate=20241231")
            << utf8 << 200;
        QTest::newRow("delete one entry")
            << Issue(&Zentroapi::delete_schedule, removal(42, QString(), QString(), 0)) << false
            << QByteArray("DELETE") << QByteArray("/v3/schedule")
            << QByteArray("scheduleSeq=42&changeType=CURRENT") << json << 204;
        // The reply is 200 here and 204 in the other deletion rows; both count as success for a
        // deletion.
        QTest::newRow("delete this and later occurrences")
            << Issue(&Zentroapi::delete_schedule, removal(42, "20240105", "20240106", 1)) << false
            << QByteArray("DELETE") << QByteArray("/v3/schedule")
            << QByteArray("scheduleSeq=42&startDate=20240105&endDate=20240106&changeType=AFTER") << json
            << 200;
        // A tunnelled deletion becomes a POST with /delete in front of the path. The query is the
        // same as it would be for a DELETE.
        QTest::newRow("delete, scope 2 is all, tunnelled")
            << Issue(&Zentroapi::delete_schedule, removal(42, QString(), QString(), 2)) << true
            << QByteArray("POST") << QByteArray("/delete/v3/schedule")
            << QByteArray("scheduleSeq=42&changeType=ALL") << json << 204;
        // The type stays in the query even when the path already names one notification.
        QTest::newRow("delete one notification")
            << Issue(&Zentroapi::delete_schedule_inform, informRemoval(1, 9001, "ALL")) << false
            << QByteArray("DELETE") << QByteArray("/v3/schedule/inform/9001") << QByteArray("team=1&type=ALL")
            << json << 204;
        QTest::newRow("delete read notifications, tunnelled")
            << Issue(&Zentroapi::delete_schedule_inform, informRemoval(1, 0, "READ")) << true
            << QByteArray("POST") << QByteArray("/delete/v3/schedule/inform")
            << QByteArray("team=1&type=READ") << json << 204;
        // The type is passed on as free text and not checked against known words, so it has to be
        // encoded like any other value.
        QTest::newRow("delete notifications, type encoded")
            << Issue(&Zentroapi::delete_schedule_inform, informRemoval(1, 0, "A+B%")) << false
            << QByteArray("DELETE") << QByteArray("/v3/schedule/inform") << QByteArray("team=1&type=A%2BB%25")
            << json << 204;
        QTest::newRow("create") << Issue(&Zentroapi::post_schedule, creation(entry())) << false
                                << QByteArray("POST") << QByteArray("/v3/schedule") << QByteArray() << json
                                << 204;
        QTest::newRow("change this and later occurrences")
            << Issue(&Zentroapi::put_schedule, change(42, 1, entry())) << false << QByteArray("PUT")
            << QByteArray("/v3/schedule") << QByteArray("scheduleSeq=42&changeType=AFTER") << json << 200;
        // Tunnelling changes the method and the path of a change, while scheduleSeq and changeType
        // stay in the query and the entry stays in the body.
        QTest::newRow("change one occurrence, tunnelled")
            << Issue(&Zentroapi::put_schedule, change(42, 0, entry())) << true << QByteArray("POST")
            << QByteArray("/put/v3/schedule") << QByteArray("scheduleSeq=42&changeType=CURRENT") << json
            << 200;
        // The notification id is in the body here. Deletion puts it into the path instead.
        QTest::newRow("notification read")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 9001, 2)) << false << QByteArray("PUT")
            << QByteArray("/v3/schedule/inform") << QByteArray() << json << 200;
        QTest::newRow("notification read, tunnelled")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 9001, 2)) << true << QByteArray("POST")
            << QByteArray("/put/v3/schedule/inform") << QByteArray() << json << 200;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);
        // Tunnelling decides the method and the path, so it has to be set before the call is
        // issued.
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        service_->route(method, "/{*any}", status == 204 ? TestReply::empty(204) : TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // A row's 204 or 200 must both end as result 0, which also checks that the call accepts
        // the status given in its row.
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        // Path and query are compared in their raw, still encoded form. Decoded texts would hide a
        // wrong or missing escape.
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.header("Content-Type"), contentType);
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        // Reads and deletions carry no body.
        if (method == "GET" || method == "DELETE" || path.startsWith("/delete"))
            QVERIFY(req.body.isEmpty());
        else
            QVERIFY(QJsonDocument::fromJson(req.body).isObject());
        // The count tells how many requests one call took: 1 here, and 2 after a resend, as
        // changeIsSentOnceMore() shows.
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // The reported URL must be the complete one. The question mark is added only when there is
        // a query, as a bare one at the end would make the texts differ.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void informBody()
    {
        service_->route("PUT", "/v3/schedule/inform", TestReply::raw("{}"));
        QVERIFY(Issue(&Zentroapi::put_schedule_inform, informRead(9007199254740993LL, 9001, 2))(*client_,
                                                                                                received_));
        QVERIFY(received_.Wait(1));
        // The bytes are kept as sent, because the check on the id's digits has to look at the text
        // itself and not at a parsed number.
        const QByteArray sent = service_->lastRequest().body;
        // Both texts pass through the same parser, which may hold numbers as doubles.
        // 9007199254740993 and 9007199254740992 could then look equal, so this comparison alone
        // does not prove the last digit.
        QCOMPARE(compact(sent), compact(R"({"notifySeq":9001,"status":2,"team":9007199254740993})"));
        // The team id is written exactly, beyond a double's 53 bits.
        QVERIFY(sent.contains("9007199254740993"));
    }

    // The read of a single entry has no signed-out row, because that call is sent even without a
    // session; singleEntryGoesOutWithoutToken() covers it.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("delete entry 0")
            << Issue(&Zentroapi::delete_schedule, removal(0, "x", "y", 0)) << true;
        QTest::newRow("notification of team 0")
            << Issue(&Zentroapi::put_schedule_inform, informRead(0, 5, 2)) << true;
        QTest::newRow("notification 0")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 0, 2)) << true;
        // Two reasons to refuse meet in this row, no session and id 0, and the call must still be
        // refused.
        QTest::newRow("notification 0, signed out")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 0, 2)) << false;
        QTest::newRow("holidays, signed out")
            << Issue(&Zentroapi::get_schedule_holiday, holidays(2024, 0)) << false;
        QTest::newRow("notifications, signed out")
            << Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0)) << false;
        QTest::newRow("search, signed out")
            << Issue(&Zentroapi::get_schedule_search, search(1, "x")) << false;
        QTest::newRow("delete, signed out")
            << Issue(&Zentroapi::delete_schedule, removal(4, QString(), QString(), 0)) << false;
        QTest::newRow("delete notification, signed out")
            << Issue(&Zentroapi::delete_schedule_inform, informRemoval(1, 0, "ALL")) << false;
        QTest::newRow("create, signed out") << Issue(&Zentroapi::post_schedule, creation(entry())) << false;
        QTest::newRow("change, signed out")
            << Issue(&Zentroapi::put_schedule, change(4, 0, entry())) << false;
        QTest::newRow("notification read, signed out")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 5, 2)) << false;
    }

    void refusals() { CheckRefused(); }

    // Reading one entry is the call here that needs no session: the request leaves without a
    // token, and the service's answer decides the result.
    void singleEntryGoesOutWithoutToken()
    {
        Zentroapi::ClearSession();
        service_->route("GET", "/v3/schedule", TestReply::raw(R"({"error":"invalid_token"})", 401));
        QVERIFY(Issue(&Zentroapi::get_schedule, single(5))(*client_, received_));
        QVERIFY(received_.Wait(1));
        // One request shows that the 401 does not lead to a second attempt; it is handed to the
        // caller as the result.
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(received_.results, QList<int> { 401 });
    }

    void singleEntry()
    {
        service_->route("GET", "/v3/schedule", TestReply::raw(Fixture("schedule.json")));
        QVERIFY(Issue(&Zentroapi::get_schedule, single(5))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        const schedule_info& s = r->schedule;
        QCOMPARE(s.teamSeq, qint64(1));
        QCOMPARE(s.creatorSeq, qint64(1002)); // a decimal text is an id
        QCOMPARE(s.scheduleSeq, qint64(9007199254740993LL)); // exact beyond 2^53
        QCOMPARE(s.scheduleGroupSeq, qint64(77));
        // 4294967297 is 2^32 + 1 and would read 1 if the field were cut to 32 bits.
        QCOMPARE(s.repeatSeq, qint64(4294967297LL));
        // These are the numbers that go out as words when an entry is sent; there 3 is MONTH, and
        // type 6 is the yearly MONTH_WEEK. Reading takes the status and the type each on its own
        // and does not check that they fit together.
        QCOMPARE(s.repeatStatus, 3);
        QCOMPARE(s.repeatType, 6);
        QCOMPARE(s.repeatInfo, QString("2")); // a number as its text
        QCOMPARE(s.repeatPeriod, 3);
        QCOMPARE(s.repeatEndDate, local(2040, 12, 31));
        QCOMPARE(s.title, QString("Planning & review"));
        QCOMPARE(s.description, QString("Quarter plans, private"));
        QCOMPARE(s.place, QString("Room 4"));
        // From the leap day to the next calendar day: 29 February 2024 is followed by 1 March, so
        // the entry spans several days.
        QCOMPARE(s.start, local(2024, 2, 29, 9, 30));
        QCOMPARE(s.end, local(2024, 3, 1, 17, 5));
        QVERIFY(s.IsSeveralDays());
        QVERIFY(!s.allTime);
        QVERIFY(s.deleted);
        QCOMPARE(s.created, qint64(2240000000LL)); // after 2038
        // Order and duplicates are kept, so 5 appears twice. The last id is above 2^63 and is held
        // as a negative qint64 with the same bits.
        QCOMPARE(s.attendees, (QVector<qint64> { 5, 3, 5, qint64(0x8000000000000001ULL) }));
        // Keys a single entry does not carry stay as they were.
        QCOMPARE(s.userSeq, qint64(0));
        // The record starts with this flag set, so true means that reading a single entry did not
        // touch it.
        QVERIFY(s.remindSend);
        QVERIFY(s.url.isEmpty());
        QVERIFY(!s.holiday);
        // The entry's text is the users' own.
        const QByteArray log = ReadTraceLog();
        // Without this line an empty log would let the checks that follow pass and prove nothing.
        QVERIFY(!log.isEmpty());
        QVERIFY(!log.contains("Quarter plans"));
        QVERIFY(!log.contains("Planning"));
    }

    // The keys column holds the members placed inside the result object. An expected QDateTime()
    // stands for "not valid", whichever way the client arrives there.
    void dates_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("leap day at 09:30")
            << QByteArray(R"("startDate":"20240229","startTime":"0930")") << local(2024, 2, 29, 9, 30);
        QTest::newRow("no time: midnight") << QByteArray(R"("startDate":"20240229")") << local(2024, 2, 29);
        QTest::newRow("no date") << QByteArray(R"("startTime":"0930")") << QDateTime();
        QTest::newRow("date with dashes")
            << QByteArray(R"("startDate":"2024-02-29","startTime":"0930")") << QDateTime();
        // 2023 is not a leap year, so the text has the right form but names no day.
        QTest::newRow("no such day") << QByteArray(R"("startDate":"20230229")") << QDateTime();
        // Hours run from 0 to 23. A time that is given but wrong voids the whole value, while a
        // missing time means midnight.
        QTest::newRow("hour 24") << QByteArray(R"("startDate":"20240229","startTime":"2400")") << QDateTime();
        QTest::newRow("time with a colon")
            << QByteArray(R"("startDate":"20240229","startTime":"09:30")") << QDateTime();
        // The number is read through its digits, so 20240229 gives the same day as the text would.
        QTest::newRow("date as a number")
            << QByteArray(R"("startDate":20240229,"startTime":"2359")") << local(2024, 2, 29, 23, 59);
        QTest::newRow("a year after 2038")
            << QByteArray(R"("startDate":"20400301","startTime":"0800")") << local(2040, 3, 1, 8, 0);
    }

    void dates()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QDateTime, start);
        service_->route("GET", "/v3/schedule", TestReply::raw(R"({"result":{)" + keys + "}}"));
        QVERIFY(Issue(&Zentroapi::get_schedule, single(5))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_Ret>();
        QCOMPARE(r->result, 0);
        // Validity is compared first. For a value that is not valid nothing more is asked, since
        // its other parts carry no meaning.
        QCOMPARE(r->schedule.start.isValid(), start.isValid());
        if (start.isValid()) {
            QCOMPARE(r->schedule.start, start);
            // Comparing two QDateTime values compares the moment, which could be equal in another
            // time spec, so the spec needs its own check.
            QCOMPARE(r->schedule.start.timeSpec(), Qt::LocalTime);
        }
    }

    // Calendar days decide, not the length: 23:00 to 01:00 lasts two hours and still counts as
    // several days, while 09:00 to 18:00 does not. An end before the start, or no end, gives
    // false.
    void severalDays_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("several");
        QTest::newRow("09:00 to 18:00") << local(2024, 1, 5, 9) << local(2024, 1, 5, 18) << false;
        QTest::newRow("23:00 to 01:00 next day") << local(2024, 1, 5, 23) << local(2024, 1, 6, 1) << true;
        QTest::newRow("end before start") << local(2024, 1, 6, 9) << local(2024, 1, 5, 9) << false;
        QTest::newRow("no end") << local(2024, 1, 6, 9) << QDateTime() << false;
    }

    // No request is involved here; the record's own method is tested with just the two fields it
    // needs.
    void severalDays()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, several);
        schedule_info s;
        s.start = start;
        s.end = end;
        QCOMPARE(s.IsSeveralDays(), several);
    }

    void searchHits()
    {
        service_->route("GET", "/v3/schedule/search", TestReply::raw(Fixture("schedule_search.json")));
        // The search text holds a word that is looked for in the log afterwards, so the query of
        // the request must not be logged as it is.
        QVERIFY(Issue(&Zentroapi::get_schedule_search, search(1, "secret words"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_search_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->schedules.size(), 4);
        const schedule_info& a = r->schedules.at(0);
        QCOMPARE(a.userSeq, qint64(1001));
        QCOMPARE(a.teamSeq, qint64(1));
        QCOMPARE(a.creatorSeq, qint64(1002));
        QCOMPARE(a.scheduleSeq, qint64(501));
        QCOMPARE(a.scheduleGroupSeq, qint64(50));
        QCOMPARE(a.title, QString("Stand-up"));
        QCOMPARE(a.place, QString("Hall"));
        QVERIFY(a.remindSend);
        QCOMPARE(a.start, local(2024, 1, 5, 9, 0));
        QCOMPARE(a.end, local(2024, 1, 5, 9, 15));
        QCOMPARE(a.repeatStatus, 1);
        QCOMPARE(a.repeatEndDate, local(2024, 1, 31));
        QCOMPARE(a.url, QString("https://cal.example/501"));
        QCOMPARE(a.created, qint64(1704067200));
        // Keys only a single entry reads stay at their defaults.
        QVERIFY(a.description.isEmpty());
        // Search hits take the repeat status and the end date but not the repeat type, so 0 here
        // is the default and not a value from the reply.
        QCOMPARE(a.repeatType, 0);
        QVERIFY(a.attendees.isEmpty());

        const schedule_info& b = r->schedules.at(1);
        QCOMPARE(b.title, QString("42"));
        QVERIFY(!b.remindSend); // only "YES" in capitals
        QVERIFY(b.allTime);
        QCOMPARE(b.start, local(2040, 12, 31));
        QCOMPARE(b.end, local(2041, 1, 1));
        QCOMPARE(b.repeatStatus, 0); // not a frequency

        const schedule_info& c = r->schedules.at(2);
        QCOMPARE(c.scheduleSeq, qint64(503));
        QVERIFY(!c.remindSend); // a boolean is not the word
        QVERIFY(!c.start.isValid());
        QVERIFY(!c.end.isValid()); // 24:60 is no time

        // The last hit has no usable id but keeps its place. Its remindSend is still true, the
        // default, whereas the boolean in the hit before it turned the flag off.
        QCOMPARE(r->schedules.at(3).scheduleSeq, qint64(0));
        QVERIFY(r->schedules.at(3).remindSend);
        // Neither the search text nor the hits reach the log.
        const QByteArray log = ReadTraceLog();
        QVERIFY(!log.contains("secret"));
        QVERIFY(!log.contains("Stand-up"));
    }

    // Checks which notifications are kept and how their fields are read. An entry of unknown kind
    // is dropped from the list, unlike an unusable room or search hit, which keeps its place.
    void notifications()
    {
        service_->route("GET", "/v3/schedule/inform", TestReply::raw(Fixture("schedule_inform.json")));
        QVERIFY(Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_inform_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), 3); // "READ" and a number as the kind are dropped
        const schedule_inform_info& a = r->notis.at(0);
        QCOMPARE(a.notiSeq, qint64(9001));
        QCOMPARE(a.teamSeq, qint64(1));
        QCOMPARE(a.scheduleSeq, qint64(501));
        QCOMPARE(a.title, QString("Stand-up"));
        // The field is a QDate: a notification names the day of the entry and no time.
        QCOMPARE(a.startDate, QDate(2024, 1, 5));
        QCOMPARE(a.userSeq, qint64(1001));
        QCOMPARE(a.createdUser, qint64(1002));
        QCOMPARE(a.type, 3);
        // Repeated values stay in the list in their order, so 1 appears twice.
        QCOMPARE(a.detailType, (QVector<int> { 1, 1, 7 }));
        QCOMPARE(a.status, 1);
        QCOMPARE(a.created, qint64(1704067200));
        const schedule_inform_info& b = r->notis.at(1);
        QCOMPARE(b.notiSeq, qint64(9003));
        QCOMPARE(b.type, 1);
        QCOMPARE(b.status, 0); // a text is not a number
        QVERIFY(!b.startDate.isValid());
        QCOMPARE(r->notis.at(2).type, 4);
        QCOMPARE(r->notis.at(2).created, qint64(2240000000LL));
    }

    void holidayList()
    {
        service_->route("GET", "/v3/schedule/holiday", TestReply::raw(Fixture("holidays.json")));
        QVERIFY(Issue(&Zentroapi::get_schedule_holiday, holidays(2024, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_holiday_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->holidays.size(), 3);
        QCOMPARE(r->holidays.at(0).seq, qint64(1));
        // The day stays the eight-digit text from the reply and is not turned into a date.
        QCOMPARE(r->holidays.at(0).holiday, QString("20240101"));
        QCOMPARE(r->holidays.at(0).description, QString("New Year's Day"));
        QCOMPARE(r->holidays.at(1).seq, qint64(2));
        QCOMPARE(r->holidays.at(1).holiday, QString("20241225"));
        // An element without usable values still takes its place, with seq 0 and an empty day.
        QCOMPARE(r->holidays.at(2).seq, qint64(0));
        QVERIFY(r->holidays.at(2).holiday.isEmpty());
    }

    // Three ways to say "nothing there": an empty list, an object without a result, and a 204
    // without a body. Each must end as success with an empty list, not as a failure.
    void emptyLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("empty notis") << QByteArray(R"({"result":{"notis":[]}})") << 200;
        QTest::newRow("no result") << QByteArray("{}") << 200;
        QTest::newRow("no content") << QByteArray() << 204;
    }

    void emptyLists()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        service_->route("GET", "/{*any}", status == 204 ? TestReply::empty(204) : TestReply::raw(body));
        // The three calls are issued before the wait, so they run side by side and their replies
        // may come in any order.
        QVERIFY(Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_schedule_search, search(1, "x"))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_schedule_holiday, holidays(2024, 0))(*client_, received_));
        QVERIFY(received_.Wait(3));
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0 }));
        // As the order of arrival is open, a record is recognised by its type and not by its
        // position.
        for (const auto& record : received_.records) {
            if (auto* n = dynamic_cast<const get_schedule_inform_Ret*>(record.data()))
                QVERIFY(n->notis.isEmpty());
            if (auto* s = dynamic_cast<const get_schedule_search_Ret*>(record.data()))
                QVERIFY(s->schedules.isEmpty());
            if (auto* h = dynamic_cast<const get_schedule_holiday_Ret*>(record.data()))
                QVERIFY(h->holidays.isEmpty());
        }
    }

    void body_data()
    {
        QTest::addColumn<schedule_info>("schedule");
        QTest::addColumn<QByteArray>("expected");
        // The opening both expected bodies share. The rows append further keys without regard to
        // sorting, which works because compact() parses the text and writes the keys in order.
        const QByteArray head
            = R"({"attendees":[1001,9007199254740993],"description":"Private agenda","place":"Room 4",)";
        schedule_info s = entry();
        // An entry without a repeat still sends repeatStatus as NONE, and no other repeat key goes
        // with it.
        QTest::newRow("no repeat, 09:30 to 17:05") << s
                                                   << head
                + R"("allTime":false,"endDate":"20240110","endTime":"1705","repeatStatus":"NONE",)"
                  R"("startDate":"20240110","startTime":"0930","teamSeq":1,"title":"Review"})";
        // Starts again from a fresh entry, so nothing set for the row above can leak into this
        // one.
        s = entry();
        // An all-day entry drops its times: 13:45 and 08:10 both go out as 0000. The end date
        // stays 7 January, the last day itself, and is not moved to the day after.
        s.allTime = true;
        s.start = local(2024, 1, 5, 13, 45);
        s.end = local(2024, 1, 7, 8, 10);
        QTest::newRow("all day, 5 to 7 January") << s
                                                 << head
                + R"("allTime":true,"endDate":"20240107","endTime":"0000","repeatStatus":"NONE",)"
                  R"("startDate":"20240105","startTime":"0000","teamSeq":1,"title":"Review"})";
    }

    void body()
    {
        QFETCH(schedule_info, schedule);
        QFETCH(QByteArray, expected);
        // Keys come sorted from a JSON object: the expected text is in that order.
        QCOMPARE(compactOf(sentBody(schedule)), compact(expected));
    }

    // The kind chooses the word and also which keys go along: 1 DAY sends the status alone, 2 WEEK
    // adds type and info, 3 MONTH and 4 YEAR add the period as well. Another kind, such as 9, goes
    // out as NONE.
    void repeatRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<QByteArray>("sent"); // the repeat keys only
        const QDateTime none;
        // Type, info and period are filled on purpose. A daily repeat must drop all three.
        QTest::newRow("daily") << 1 << 3 << "x" << 4 << none << QByteArray(R"({"repeatStatus":"DAY"})");
        // The type field is 0, yet WEEK is sent: for a weekly repeat the type follows from the
        // kind. The period of 4 is dropped.
        QTest::newRow("weekly on a Wednesday")
            << 2 << 0 << "3" << 4 << none
            << QByteArray(R"({"repeatInfo":"3","repeatStatus":"WEEK","repeatType":"WEEK"})");
        // In the weekly row an info of 3 is a Wednesday, so 2 is a Tuesday here, and a period of 2
        // makes it the second one in the month.
        QTest::newRow("monthly, second Tuesday")
            << 3 << 2 << "2" << 2 << none
            << QByteArray(
                   R"({"repeatInfo":"2","repeatPeriod":2,"repeatStatus":"MONTH","repeatType":"WEEK"})");
        // A period of 0 is still sent for monthly and yearly repeats, so the key does not depend
        // on its value.
        QTest::newRow("monthly on a day")
            << 3 << 1 << "10" << 0 << none
            << QByteArray(
                   R"({"repeatInfo":"10","repeatPeriod":0,"repeatStatus":"MONTH","repeatType":"DAY"})");
        // For a date the info holds month and day together, so "1,10" is 10 January.
        QTest::newRow("yearly on a date")
            << 4 << 5 << "1,10" << 0 << none
            << QByteArray(
                   R"({"repeatInfo":"1,10","repeatPeriod":0,"repeatStatus":"YEAR","repeatType":"MONTH_DAY"})");
        QTest::newRow("yearly on a weekday")
            << 4 << 6 << "1,3" << 2 << none
            << QByteArray(
                   R"({"repeatInfo":"1,3","repeatPeriod":2,"repeatStatus":"YEAR","repeatType":"MONTH_WEEK"})");
        // Type 2 has a word for a monthly repeat but none for a yearly one. The repeatType key is
        // then left out, while info and period are sent as usual.
        QTest::newRow("yearly, other type: no repeatType")
            << 4 << 2 << "1,3" << 2 << none
            << QByteArray(R"({"repeatInfo":"1,3","repeatPeriod":2,"repeatStatus":"YEAR"})");
        // The end date depends on its own validity and not on the kind, so it is sent even with
        // NONE. Its time of 15:00 is dropped, as the key holds a day only.
        QTest::newRow("kind 9 is none, its end still sent")
            << 9 << 1 << "x" << 1 << local(2040, 6, 30, 15, 0)
            << QByteArray(R"({"repeatEndDate":"20400630","repeatStatus":"NONE"})");
        QTest::newRow("weekly until a day")
            << 2 << 0 << "3" << 0 << local(2024, 3, 27)
            << QByteArray(
                   R"({"repeatEndDate":"20240327","repeatInfo":"3","repeatStatus":"WEEK","repeatType":"WEEK"})");
    }

    void repeatRules()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, info);
        QFETCH(int, period);
        QFETCH(QDateTime, until);
        QFETCH(QByteArray, sent);
        schedule_info s = entry();
        s.repeatStatus = kind;
        s.repeatType = type;
        s.repeatInfo = info;
        s.repeatPeriod = period;
        s.repeatEndDate = until;
        QJsonObject repeat;
        const QJsonObject body = sentBody(s);
        // Keeps the repeat keys alone, so a row need not spell out the rest of the entry.
        for (auto it = body.begin(); it != body.end(); ++it) {
            if (it.key().startsWith("repeat"))
                repeat.insert(it.key(), it.value());
        }
        // The expected text is not passed through compact() here. A row must therefore be written
        // without spaces and with its keys in sorted order, or it fails although its content is
        // right.
        QCOMPARE(compactOf(repeat), sent);
        // A body that failed to be sent has no attendees, and the repeat rules must not push the
        // list out of a good one.
        QCOMPARE(body.value("attendees").toArray().size(), 2);
    }

    // An empty attendee list is sent as an empty array. Leaving the key out would be a different
    // message to the service, so the type is checked before the size.
    void noAttendees()
    {
        schedule_info s = entry();
        s.attendees.clear();
        const QJsonObject body = sentBody(s);
        QVERIFY(body.value("attendees").isArray());
        QVERIFY(body.value("attendees").toArray().isEmpty());
        // The entry's text is private: the log shows sizes only.
        QVERIFY(!ReadTraceLog().contains("Private agenda"));
        QVERIFY(!ReadTraceLog().contains("Review"));
    }

    // The calls differ in what they accept. Creation takes 200 and 204, and the holiday list and
    // the deletion take 204, while changes, notification updates and the read of one entry do not.
    // A status that is not accepted becomes the result.
    void statuses_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("create 204") << Issue(&Zentroapi::post_schedule, creation(entry()))
                                    << QByteArray("POST") << TestReply::empty(204) << 0;
        QTest::newRow("create 200") << Issue(&Zentroapi::post_schedule, creation(entry()))
                                    << QByteArray("POST") << TestReply::raw("{}") << 0;
        // The new id of a changed entry comes from the reply's body, and a 204 has none. The
        // status itself is reported, so 204 appears here as a failure code.
        QTest::newRow("change 204 is a failure") << Issue(&Zentroapi::put_schedule, change(4, 0, entry()))
                                                 << QByteArray("PUT") << TestReply::empty(204) << 204;
        QTest::newRow("notification 204 is a failure")
            << Issue(&Zentroapi::put_schedule_inform, informRead(1, 5, 2)) << QByteArray("PUT")
            << TestReply::empty(204) << 204;
        QTest::newRow("one entry 204 is a failure") << Issue(&Zentroapi::get_schedule, single(5))
                                                    << QByteArray("GET") << TestReply::empty(204) << 204;
        // No content is a valid answer for a list and means that it is empty; for a single entry
        // the same status is a failure.
        QTest::newRow("holidays 204") << Issue(&Zentroapi::get_schedule_holiday, holidays(2024, 0))
                                      << QByteArray("GET") << TestReply::empty(204) << 0;
        QTest::newRow("delete 204") << Issue(&Zentroapi::delete_schedule, removal(4, QString(), QString(), 0))
                                    << QByteArray("DELETE") << TestReply::empty(204) << 0;
        QTest::newRow("delete 403") << Issue(&Zentroapi::delete_schedule, removal(4, QString(), QString(), 0))
                                    << QByteArray("DELETE")
                                    << TestReply::raw(R"({"error":"permission_denied"})", 403) << 403;
        QTest::newRow("delete notification 404")
            << Issue(&Zentroapi::delete_schedule_inform, informRemoval(1, 5, "ALL")) << QByteArray("DELETE")
            << TestReply::raw(R"({"error":"not_found"})", 404) << 404;
        QTest::newRow("one entry 404") << Issue(&Zentroapi::get_schedule, single(5)) << QByteArray("GET")
                                       << TestReply::raw(R"({"error":"not_found"})", 404) << 404;
        QTest::newRow("search 500") << Issue(&Zentroapi::get_schedule_search, search(1, "x"))
                                    << QByteArray("GET") << TestReply::raw("{}", 500) << 500;
    }

    void statuses()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
    }

    // The id may come as a number or as a decimal text. If it is missing or an object the call
    // still succeeds, and the caller sees an id of 0.
    void changedEntryId_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("id");
        QTest::newRow("number") << QByteArray(R"({"result":9007199254740993})") << qint64(9007199254740993LL);
        // The text is 2^63 + 1, which does not fit a signed number; it is kept as the qint64 with
        // the same bits.
        QTest::newRow("text") << QByteArray(R"({"result":"9223372036854775809"})")
                              << qint64(0x8000000000000001ULL);
        QTest::newRow("missing") << QByteArray("{}") << qint64(0);
        QTest::newRow("an object") << QByteArray(R"({"result":{"id":5}})") << qint64(0);
    }

    void changedEntryId()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, id);
        service_->route("PUT", "/v3/schedule", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::put_schedule, change(42, 1, entry()))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<put_schedule_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->resultSeq, id);
        // The copy keeps the whole entry, for a resend.
        QCOMPARE(r->arg.schedule.attendees, entry().attendees);
        // Together with the attendees this shows that the result carries the argument with its
        // list and its dates, not just the id and the scope.
        QCOMPARE(r->arg.schedule.start, entry().start);
    }

    void creatingIsNotSentTwice()
    {
        // The service may hold the entry already: a lost answer is the caller's failure.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The 204 must never be collected. A second request would take it and turn the result into
        // a success.
        service_->routeSequence("POST", "/v3/schedule",
                                QList<TestReply> { TestReply::never(), TestReply::empty(204) });
        QVERIFY(Issue(&Zentroapi::post_schedule, creation(entry()))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // Counting waits until traffic has settled, because a late resend would otherwise be
        // missed and the test would pass by chance.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        // The caller sees 11, the result for a lost answer, and can decide whether to try again.
        QCOMPARE(received_.results, QList<int> { 11 });
    }

    void changeIsSentOnceMore()
    {
        // A change names its entry: sending it again does no harm.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The first request gets no answer and the second is answered with 7, so the id in the
        // record tells which reply was used.
        service_->routeSequence("PUT", "/v3/schedule",
                                QList<TestReply> { TestReply::never(), TestReply::raw(R"({"result":7})") });
        QVERIFY(Issue(&Zentroapi::put_schedule, change(42, 1, entry()))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(service_->requestCount(), 2);
        // Two requests still give the caller a single result, so the lost first attempt is not
        // reported on its own.
        QCOMPARE(received_.results, QList<int> { 0 });
        // The count belongs to the call and takes in both attempts, unlike the service's own
        // counter above.
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        QCOMPARE(received_.Last<put_schedule_Ret>()->resultSeq, qint64(7));
    }

    void resendThatCannotStartReportsTheFailure()
    {
        // The token goes while the first attempt is lost: the caller hears of the loss.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The handler runs when the first request arrives, so the session is still there when the
        // call starts and gone when a resend would need it.
        service_->route("GET", "/v3/schedule/inform", [](const TestRequest&) {
            Zentroapi::ClearSession();
            return TestReply::never();
        });
        QVERIFY(Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // The result is 11 for the lost answer. The missing session, which merely stops the second
        // attempt, must not replace it.
        QCOMPARE(received_.results, QList<int> { 11 });
        // One request proves that the second attempt was stopped before it was sent.
        QCOMPARE(service_->requestCount(), 1);
    }

    // The bodies are written for the search reply, and the count is the number of hits expected
    // from it. The same bodies are also served to two other calls, which must get through them
    // without failing.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("schedule_search.json").left(300)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"result":[{}]}])") << 0;
        QTest::newRow("result is an object") << QByteArray(R"({"result":{"scheduleSeq":5}})") << 0;
        // Neither text is an id: "x" has no digits and "-1" is no plain decimal, so both fields
        // must read 0.
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"result":[{"scheduleSeq":"x","teamSeq":"-1","created":"1e3"}]})") << 1;
        // The date 1 is taken as the text "1", which is no eight-digit day, so there is no start.
        // The status must come as a word, so the number 3 reads 0 and not "monthly".
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"result":[{"startDate":1,"startTime":2,"repeatStatus":3,"remindSend":1}]})")
            << 1;
        // Both ids lie above 2^64. They must read 0 and not some shortened or rounded number.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"result":[{"scheduleSeq":1e30,"teamSeq":"99999999999999999999999"}]})") << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"result":[{},{}]})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        // The hits are well formed and the list is closed, but the outer object is not. More than
        // 10 MB of good hits must therefore be dropped, giving a count of 0.
        QByteArray big = R"({"result":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"scheduleSeq":1,"title":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        // The three paths are routed separately but get the same body, so one row tests three
        // readers.
        service_->route("GET", "/v3/schedule/search", TestReply::raw(body));
        service_->route("GET", "/v3/schedule", TestReply::raw(body));
        service_->route("GET", "/v3/schedule/inform", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_schedule_search, search(1, "x"))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_schedule, single(5))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_schedule_inform, informs(1, 20, 0, 0))(*client_, received_));
        // The limit has to cover three replies, each of them 10 MB in the last row.
        QVERIFY(received_.Wait(3, 30000));
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0 }));
        for (const auto& record : received_.records) {
            if (auto* s = dynamic_cast<const get_schedule_search_Ret*>(record.data())) {
                QCOMPARE(s->schedules.size(), count);
                // The same checks suit each row because no surviving hit has a usable id, date or
                // status.
                for (const schedule_info& e : s->schedules) {
                    QCOMPARE(e.scheduleSeq, qint64(0));
                    QCOMPARE(e.teamSeq, qint64(0));
                    QVERIFY(!e.start.isValid());
                    QCOMPARE(e.repeatStatus, 0);
                }
            } else if (auto* g = dynamic_cast<const get_schedule_Ret*>(record.data())) {
                // Only title and start are checked here. In the row where result is an object,
                // scheduleSeq 5 is a proper value for a single entry, so a check for id 0 would be
                // wrong.
                QVERIFY(g->schedule.title.isEmpty());
                QVERIFY(!g->schedule.start.isValid());
            } else if (auto* n = dynamic_cast<const get_schedule_inform_Ret*>(record.data())) {
                // The list of notifications sits under another key, notis, which none of these
                // bodies has, so it stays empty in each row.
                QVERIFY(n->notis.isEmpty());
            }
        }
    }

    // A reader of the bytes: a repeated list (the last counts), escapes in
    // keys and texts, exact ids past 2^53, times made from members in any order.
    void searchReplyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("hits"); // "scheduleSeq|title|start"
        // The second list replaces the first, so entry 1 is gone. The 7 in it is not an object but
        // still takes a place, which shows as "0||".
        QTest::newRow("result repeated")
            << QByteArray(R"({"result":[{"scheduleSeq":1}],"result":[{"scheduleSeq":2},7]})")
            << QStringList { "2||", "0||" };
        QTest::newRow("escapes")
            // Written without a raw string: moc misreads an escaped quote inside one.
            << QByteArray("{\"r\\u0065sult\":[{\"schedule\\u0053eq\":\"9\",\"t\\u0069tle\":"
                          "\"caf\\u00e9 \\\"x\\\"\",\"startDate\":\"2024\\u0030105\",\"startTime\":\"0930\"}]}")
            << QStringList { QString::fromUtf8("9|caf\xc3\xa9 \"x\"|2024-01-05T09:30:00") };
        // The date stands between two times, and the later time wins. The start can therefore be
        // put together only when the whole object has been read: 5 January at 11:00 and not 10:00.
        QTest::newRow("time before date, repeated")
            << QByteArray(R"({"result":[{"startTime":"1000","startDate":"20240105","startTime":"1100"}]})")
            << QStringList { "0||2024-01-05T11:00:00" };
        // 9223372036854775807 is 2^63 - 1, the largest qint64. A double would round it up to 2^63
        // and lose the exact id.
        QTest::newRow("ids past 2^53")
            << QByteArray(R"({"result":[{"scheduleSeq":9007199254740993},{"scheduleSeq":9223372036854775807}]})")
            << QStringList { "9007199254740993||", "9223372036854775807||" };
    }

    void searchReplyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, hits);
        service_->route("GET", "/v3/schedule/search", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_schedule_search, search(1, "x"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_schedule_search_Ret>();
        QCOMPARE(r->result, 0);
        QStringList got;
        // A start that is not valid prints as an empty text, so a hit with id 2 alone becomes
        // "2||". Title and start go in through one arg() call, so a percent sign and a digit in a
        // title would not be taken for a place to fill.
        for (const schedule_info& e : r->schedules)
            got << QStringLiteral("%1|%2|%3").arg(e.scheduleSeq).arg(e.title, e.start.toString(Qt::ISODate));
        QCOMPARE(got, hits);
    }
};

// The class is complete at this point, which the moc code included after the macro needs.
ZENTRO_TEST_MAIN(TestScheduleCalls)
#include "tst_schedulecalls.moc"
