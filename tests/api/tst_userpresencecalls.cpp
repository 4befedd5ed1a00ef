/*
 * Runs the calendar, presence, picture and profile photo calls of Zentroapi against a local
 * TestService, and checks both the requests that arrive and the records that come back. Small
 * builders make the argument records, and Issue() binds one to an API method as a call to run on
 * client_ with received_ as the receiver. A test sets its route first, issues the call, and waits
 * on received_ before it reads a result. Several then let the service settle, so that a late extra
 * request or callback would still be counted. The profile photo call differs: its outcome is there
 * when it returns.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/user_presence_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QWidget>

#include <ctime>

namespace {

// Local times depend on the zone: every test runs in one with daylight
// saving, fixed before anything reads the clock.
const bool kZoneFixed = [] {
    // A POSIX zone rule: five hours behind UTC in winter, with daylight saving from the second
    // Sunday in March to the first Sunday in November. The January times expected below depend on
    // it: 1704948600 is 04:50 UTC on 11 January, so 23:50 on the 10th here.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // The C library takes up a changed TZ when tzset() is called.
    tzset();
    return true;
}();

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

get_user_schedule_Arg calendar(qint64 team, bool todoChecked)
{
    get_user_schedule_Arg a;
    a.teamSeq = team;
    // The time of day is there on purpose: the expected query says startDate=20240101, so 15:30
    // must leave no trace in the request.
    a.startDate = local(2024, 1, 1, 15, 30);
    a.endDate = local(2024, 1, 31);
    a.todoChecked = todoChecked;
    return a;
}

get_user_pcstatus_team_Arg presence(qint64 team, const QVector<qint64>& users)
{
    get_user_pcstatus_team_Arg a;
    a.teamIndex = team;
    a.users = users;
    return a;
}

// Gives count consecutive ids, so positions are easy to work out: from 5000, the id at index 200
// is 5200.
QVector<qint64> userRange(qint64 first, int count)
{
    QVector<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

// The reason is in none of the expected queries. ownPresenceReply() finds it again in the arg of
// the returned record.
put_user_pcstatus_Arg myPresence(const QString& pc, int reason = 0)
{
    put_user_pcstatus_Arg a;
    a.pc = pc;
    a.reason = reason;
    return a;
}

get_thumb_profile_Arg picture(const QString& url)
{
    get_thumb_profile_Arg a;
    a.requestUrl = url;
    return a;
}

// Answers a presence request with "on_line" for every id it asked for.
TestReply echoPresence(const TestRequest& request)
{
    // The reply is built from the ids of this one request. A merged record can therefore hold
    // every member only if the answers of all batches went into it.
    QJsonObject users;
    QJsonObject mobile;
    // Full decoding turns %2C back into commas; without it the split would find a single long id.
    const QString asked = request.query.queryItemValue("users", QUrl::FullyDecoded);
    for (const QString& id : asked.split(',', Qt::SkipEmptyParts)) {
        users.insert(id, "on_line");
        mobile.insert(id, "installed");
    }
    return TestReply::json(QJsonObject { { "team_index", 1 }, { "time", 77 }, { "users", users },
                                         { "users_mobile", mobile } });
}

// The ids of the query item "users", in order.
QStringList askedIds(const TestRequest& request)
{
    // Empty parts are skipped, so a missing or empty item counts as no ids and not as one empty
    // id.
    return request.query.queryItemValue("users", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
}

} // namespace

// Table rows carry the bound call itself as an IssueCall, which lets one test body drive different
// API methods. Expected values sit in the rows, so a new case mostly needs a new row.
class TestUserPresenceCalls : public CallTest
{
    Q_OBJECT
private:
    // Gives null if the call is refused or no answer arrives, so callers check the pointer before
    // they use it. The record stays with received_; callers must not delete it.
    const get_user_schedule_Ret* readCalendar(const QByteArray& body)
    {
        service_->route("GET", "/v3/user/schedule", TestReply::raw(body));
        if (!Issue(&Zentroapi::get_user_schedule, calendar(1, true))(*client_, received_) || !received_.Wait(1))
            return nullptr;
        return received_.Last<get_user_schedule_Ret>();
    }

private slots:
    // Each row streams its values in column order: call, tunnelling, method, path, query, body,
    // content type, and last the server column added here. QtTest checks the types in that order,
    // so a value added in the middle breaks the row.
    void requests_data()
    {
        AddRequestColumns();
        QTest::addColumn<ApiServer>("server");
        const QByteArray json("application/json");

        const ApiServer api = ApiServer::Api;
        const ApiServer auth = ApiServer::Auth;
        // Tunnelling leaves a GET as it is, so both passes expect the same method, path and query.
        // The id 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a
        // detour through double would send it ending in 992.
        for (bool tunnel : { false, true }) {
            const char* how = tunnel ? ", tunnelling on" : "";
            // The calendar views pass true: three items, in this order.
            QTest::addRow("calendar%s", how)
                << Issue(&Zentroapi::get_user_schedule, calendar(9007199254740993LL, true)) << tunnel
                << QByteArray("GET") << QByteArray("/v3/user/schedule")
                << QByteArray("teamSeq=9007199254740993&startDate=20240101&endDate=20240131") << QByteArray()
                << json << api;
            QTest::addRow("calendar without to-dos%s", how)
                << Issue(&Zentroapi::get_user_schedule, calendar(1, false)) << tunnel << QByteArray("GET")
                << QByteArray("/v3/user/schedule")
                << QByteArray("teamSeq=1&startDate=20240101&endDate=20240131&todoChecked=false")
                << QByteArray() << json << api;
            // The commas travel encoded.
            QTest::addRow("presence%s", how)
                << Issue(&Zentroapi::get_user_pcstatus_team, presence(5, { 1001, 1002, 9007199254740993LL }))
                << tunnel << QByteArray("GET") << QByteArray("/v1/user/pcstatus/team/5")
                << QByteArray("users=1001%2C1002%2C9007199254740993") << QByteArray() << json << auth;
        }
        QTest::newRow("presence of one")
            << Issue(&Zentroapi::get_user_pcstatus_team, presence(5, { 1001 })) << false << QByteArray("GET")
            << QByteArray("/v1/user/pcstatus/team/5") << QByteArray("users=1001") << QByteArray() << json
            << auth;
        QTest::newRow("own presence")
            << Issue(&Zentroapi::put_user_pcstatus, myPresence("on_line")) << false << QByteArray("PUT")
            << QByteArray("/v1/user/pcstatus") << QByteArray("pc=on_line") << QByteArray() << json << auth;
        // Here tunnelling does change the request: the PUT goes out as a POST, with "/put" in
        // front of the path and the query unchanged.
        QTest::newRow("own presence, tunnelled")
            << Issue(&Zentroapi::put_user_pcstatus, myPresence("left_seat")) << true << QByteArray("POST")
            << QByteArray("/put/v1/user/pcstatus") << QByteArray("pc=left_seat") << QByteArray() << json
            << auth;
        // Each reserved character must be encoded. A bare & would start a second query item, and a
        // bare + could be read as a space; the space itself travels as %20.
        QTest::newRow("own presence, outside text encoded")
            << Issue(&Zentroapi::put_user_pcstatus, myPresence("a+b%c d&e=f")) << false << QByteArray("PUT")
            << QByteArray("/v1/user/pcstatus") << QByteArray("pc=a%2Bb%25c%20d%26e%3Df") << QByteArray()
            << json << auth;
    }

    void requests()
    {
        QFETCH(ApiServer, server);
        const TestRequest req = CheckRequest(server, TestReply::raw("{}"));
        // A failed check inside CheckRequest() returns from that helper alone, so this function
        // would carry on with a request that may not be the expected one.
        if (!QTest::currentTestFailed())
            CheckContentType(req);
    }

    // The last column is true in the rows refused for their argument and false in the rows that
    // are signed out.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("presence of nobody") << Issue(&Zentroapi::get_user_pcstatus_team, presence(5, {}))
                                            << true;
        QTest::newRow("presence, signed out")
            << Issue(&Zentroapi::get_user_pcstatus_team, presence(5, { 1 })) << false;
        // These 450 ids would need three requests. The refusal has to cover the whole call, before
        // the first batch leaves.
        QTest::newRow("presence of many, signed out")
            << Issue(&Zentroapi::get_user_pcstatus_team, presence(5, userRange(1, 450))) << false;
        QTest::newRow("own presence, signed out")
            << Issue(&Zentroapi::put_user_pcstatus, myPresence("off_line")) << false;
        QTest::newRow("picture without address") << Issue(&Zentroapi::get_thumb_profile, picture("")) << true;
        QTest::newRow("picture, signed out")
            << Issue(&Zentroapi::get_thumb_profile, picture("http://127.0.0.1:1/profile/1.png")) << false;
    }

    void refusals() { CheckRefused(); }

    // Unlike the presence and picture calls, the calendar call is not refused without a session:
    // the request reaches the service and is answered. That is why refusals_data() has no calendar
    // row.
    void calendarGoesOutSignedOut()
    {
        Zentroapi::ClearSession();
        service_->route("GET", "/v3/user/schedule", TestReply::raw(R"({"result":[]})"));
        QVERIFY(Issue(&Zentroapi::get_user_schedule, calendar(1, true))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->requestCount(), 1);
    }

    void calendarDays()
    {
        const auto* r = readCalendar(Fixture("user_schedule.json"));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // QMap gives its keys in ascending order, and a null QDate sorts before every valid one,
        // so the unreadable days come first.
        QCOMPARE(r->schedulesByDate.keys(),
                 (QList<QDate> { QDate(), QDate(2024, 1, 10), QDate(2024, 1, 11), QDate(2024, 1, 13) }));
        // A later entry for the same day replaces the earlier one; unreadable
        // days share the null date, the last one winning.
        QCOMPARE(r->schedulesByDate.value(QDate(2024, 1, 11)).size(), 1);
        QCOMPARE(r->schedulesByDate.value(QDate(2024, 1, 11)).first().title, QString("New"));
        QCOMPARE(r->schedulesByDate.value(QDate()).size(), 1);
        QCOMPARE(r->schedulesByDate.value(QDate()).first().title, QString("Bad2"));
        // A day without lists is still a day.
        QVERIFY(r->schedulesByDate.contains(QDate(2024, 1, 13)));
        // value() also returns an empty list for a missing key. Only together with the contains()
        // check above does this show a day that is present but empty.
        QVERIFY(r->schedulesByDate.value(QDate(2024, 1, 13)).isEmpty());
    }

    void calendarOrder()
    {
        const auto* r = readCalendar(Fixture("user_schedule.json"));
        QVERIFY(r);
        const QVector<schedule_info> day = r->schedulesByDate.value(QDate(2024, 1, 10));
        QStringList titles;
        for (const schedule_info& s : day)
            titles << s.title;
        // All-day single, all-day over days, timed over days (the to-do due at
        // 23:50 ends the next day), then the rest by start and title; the
        // to-do of an unknown state has no title.
        QCOMPARE(titles,
                 (QStringList { "Holiday prep", "Conference", "Trip", "[Done] Report", "Standup", "", "Alpha",
                                "Beta" }));
        const schedule_info& standup = day[4];
        QCOMPARE(standup.userSeq, qint64(1001));
        QCOMPARE(standup.teamSeq, qint64(1));
        QCOMPARE(standup.creatorSeq, qint64(1002));
        QCOMPARE(standup.scheduleSeq, qint64(501));
        QCOMPARE(standup.scheduleGroupSeq, qint64(500));
        QCOMPARE(standup.place, QString("Room 4"));
        QCOMPARE(standup.start, local(2024, 1, 10, 9, 0));
        QCOMPARE(standup.end, local(2024, 1, 10, 9, 30));
        QCOMPARE(day[1].allTime, true);
        // An all-day entry over several days ends at 23:59 of its last day, the 12th, although it
        // is listed here under the 10th.
        QCOMPARE(day[1].end, local(2024, 1, 12, 23, 59));

        const schedule_info& report = day[3];
        QCOMPARE(report.todo.todoSeq, qint64(801));
        QCOMPARE(report.todo.teamSeq, qint64(1));
        QCOMPARE(report.todo.userSeq, qint64(1001));
        QCOMPARE(report.todo.title, QString("Report"));
        QCOMPARE(report.todo.todoType, 3);
        QCOMPARE(report.todo.deadline, qint64(1704948600));
        QCOMPARE(report.start, local(2024, 1, 10, 23, 50));
        // A to-do runs for fifteen minutes from its deadline: 23:50 on the 10th gives 00:05 on the
        // 11th. Crossing midnight moves it into the group over several days, ahead of Standup at
        // 9:00.
        QCOMPARE(report.end, local(2024, 1, 11, 0, 5));
        QCOMPARE(report.scheduleSeq, qint64(0));
        QCOMPARE(report.allTime, false);
        QCOMPARE(day[5].todo.todoType, 0);
        // The unknown state empties the title of the entry, but the to-do inside keeps the title
        // the service sent.
        QCOMPARE(day[5].todo.title, QString("Misc"));
    }

    void todoTitles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("title");
        QTest::newRow("plan") << "PLAN" << 1 << "[Planned] Call back";
        QTest::newRow("progress") << "PROGRESS" << 2 << "[Ongoing] Call back";
        QTest::newRow("done") << "DONE" << 3 << "[Done] Call back";
        QTest::newRow("hold") << "HOLD" << 4 << "[On hold] Call back";
        // State names are compared with case, so "done" is treated like any unknown name: state 0
        // and no title.
        QTest::newRow("case counts") << "done" << 0 << "";
        QTest::newRow("unknown") << "LATER" << 0 << "";
    }

    void todoTitles()
    {
        QFETCH(QString, type);
        QFETCH(int, state);
        QFETCH(QString, title);
        // The deadline is 10:00 on 10 January in the fixed zone, the same day as the date of the
        // surrounding entry.
        const QJsonObject todo { { "todoSeq", 1 }, { "title", "Call back" }, { "deadline", 1704898800 },
                                 { "todoType", type } };
        const QJsonObject day { { "date", "20240110" }, { "scheduleTodoList", QJsonArray { todo } } };
        const auto* r = readCalendar(QJsonDocument(QJsonObject { { "result", QJsonArray { day } } }).toJson());
        QVERIFY(r);
        const QVector<schedule_info> list = r->schedulesByDate.value(QDate(2024, 1, 10));
        // A to-do with an unknown state is not dropped: the list still has one entry, with state 0
        // and an empty title.
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().todo.todoType, state);
        QCOMPARE(list.first().title, title);
    }

    void presenceReply()
    {
        service_->route("GET", "/v1/user/pcstatus/team/1", TestReply::raw(Fixture("user_pcstatus.json")));
        QVERIFY(Issue(&Zentroapi::get_user_pcstatus_team, presence(1, { 1001, 1002 }))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_user_pcstatus_team_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->team_index, qint64(1));
        // This value does not fit into 32 bits, so it would be damaged by an int on the way from
        // the JSON to the record.
        QCOMPARE(r->time, qint64(1765432100123LL));
        // Stored as given, unchecked; a key that is no number is id 0, a value that is no text empty.
        const QMap<qint64, QString> users { { 0, "off_line" },
                                            { 1001, "on_line" },
                                            { 1002, "left_seat" },
                                            { 1004, "" },
                                            { 9007199254740993LL, "on_notice" } };
        // The whole map is compared, so an additional or dropped id fails too. The last key is
        // 2^53 + 1 again and must not pass through a double.
        QCOMPARE(r->users, users);
        // The two maps are filled independently: ids 1004 and 0 have a presence but no entry here.
        const QMap<qint64, QString> mobile { { 1001, "installed" }, { 1002, "not_installed" } };
        QCOMPARE(r->users_mobile, mobile);
    }

    // A request carries at most 200 ids. The rows sit on both sides of that limit: 200 fit in one
    // request, 201 leave a second one with a single id, and 450 give 200, 200 and 50.
    void presenceBatches_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("batches");
        QTest::newRow("200 in one") << 200 << QList<int> { 200 };
        QTest::newRow("201 in two") << 201 << QList<int> { 200, 1 };
        QTest::newRow("250 in two") << 250 << QList<int> { 200, 50 };
        QTest::newRow("450 in three") << 450 << QList<int> { 200, 200, 50 };
    }

    void presenceBatches()
    {
        // No member is left out: the rest goes in further requests, and the
        // caller hears once with everything merged.
        QFETCH(int, count);
        QFETCH(QList<int>, batches);
        service_->route("GET", "/v1/user/pcstatus/team/{team}", &echoPresence);
        const QVector<qint64> ids = userRange(5000, count);
        QVERIFY(Issue(&Zentroapi::get_user_pcstatus_team, presence(1, ids))(*client_, received_));
        QVERIFY(received_.Wait(1));
        // One callback has arrived by now. Settling gives a second callback or a surplus request
        // time to show up before both are counted.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), batches.size());
        QStringList asked;
        QList<int> sizes;
        for (const TestRequest& req : service_->requests()) {
            sizes << askedIds(req).size();
            asked += askedIds(req);
        }
        // The batches may reach the service in any order, so their sizes are sorted from largest
        // to smallest, the way the rows list them.
        std::sort(sizes.begin(), sizes.end(), std::greater<int>());
        QCOMPARE(sizes, batches);
        // Both lists are sorted as text. That is not numeric order, but it is the same order on
        // both sides, so a missing or doubled id shows up.
        asked.sort();
        QStringList expected;
        for (qint64 id : ids)
            expected << QString::number(id);
        expected.sort();
        QCOMPARE(asked, expected);
        const auto* r = received_.Last<get_user_pcstatus_team_Ret>();
        // Every id was asked for once and echoed once, so the merged maps must have count entries;
        // keeping just the last reply would leave 50 of 450.
        QCOMPARE(r->users.size(), count);
        QCOMPARE(r->users_mobile.size(), count);
        QCOMPARE(r->users.value(ids.last()), QString("on_line"));
        QCOMPARE(r->team_index, qint64(1));
        // The record returns the argument as the caller passed it, with all ids, not the share of
        // one batch.
        QCOMPARE(r->arg.users, ids);
    }

    void presenceBatchFailureFailsTheCall()
    {
        // The second batch is refused: the caller hears of it, not of half the members.
        service_->route("GET", "/v1/user/pcstatus/team/{team}", [](const TestRequest& request) {
            // The ids start at 5000 and a batch holds 200, so 5200 opens the second batch, and
            // that one alone gets the 403. The list's contains() compares whole ids, not parts of
            // them.
            return askedIds(request).contains("5200") ? TestReply::raw(R"({"error":"invalid_users"})", 403)
                                                      : echoPresence(request);
        });
        QVERIFY(Issue(&Zentroapi::get_user_pcstatus_team, presence(1, userRange(5000, 450)))(*client_,
                                                                                           received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 403 });
        const auto* r = received_.Last<get_user_pcstatus_team_Ret>();
        // Batches that succeeded must not leak into the record: with 250 of 450 members answered,
        // both maps are still empty, and the caller hears 403 once.
        QVERIFY(r->users.isEmpty());
        QVERIFY(r->users_mobile.isEmpty());
    }

    void presenceBatchesWithoutCallback()
    {
        service_->route("GET", "/v1/user/pcstatus/team/{team}", &echoPresence);
        // 401 ids make three requests: 200, 200 and 1. All of them must go out although nobody
        // receives the merged answer.
        get_user_pcstatus_team_Arg arg = presence(1, userRange(1, 401));
        QVERIFY(client_->get_user_pcstatus_team(arg, nullptr, nullptr));
        // With no callback there is nothing to wait for in received_, so the requests at the
        // service are counted instead.
        QVERIFY(WaitFor([&] { return service_->requestCount() == 3; }));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(received_.results.isEmpty());
    }

    void ownPresenceReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("true") << QByteArray("true") << true;
        // The explicit length keeps all nine bytes: four of "true", the zero byte and four of
        // "junk". Without it the constructor would stop at the zero, and the row would repeat the
        // one before.
        QTest::newRow("up to a zero byte") << QByteArray("true\0junk", 9) << true;
        QTest::newRow("upper case") << QByteArray("TRUE") << false;
        QTest::newRow("trailing space") << QByteArray("true ") << false;
        QTest::newRow("quoted") << QByteArray("\"true\"") << false;
        QTest::newRow("JSON object") << QByteArray(R"({"result":true})") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void ownPresenceReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        service_->route("PUT", "/v1/user/pcstatus", TestReply::raw(body, 200, "text/plain"));
        QVERIFY(Issue(&Zentroapi::put_user_pcstatus, myPresence("on_line", 42))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<put_user_pcstatus_Ret>();
        // The result is 0 in every row, even when accepted is false: the first tells that the
        // request succeeded, the second what the body said. Callers have to look at both.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->accepted, accepted);
        // The caller's reason comes back with the record.
        QCOMPARE(r->arg.reason, 42);
        QCOMPARE(r->arg.pc, QString("on_line"));
    }

    void ownPresenceFailures_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        // A 204 counts as a failure for this call and is reported as 204, whereas the profile
        // photo call below takes 204 as its success.
        QTest::newRow("204 is not accepted") << TestReply::empty(204) << 204;
        QTest::newRow("invalid_token") << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
        // The body alone would mean acceptance. The status has to win, so accepted stays false.
        QTest::newRow("500") << TestReply::raw("true", 500, "text/plain") << 500;
    }

    void ownPresenceFailures()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("PUT", "/v1/user/pcstatus", reply);
        QVERIFY(Issue(&Zentroapi::put_user_pcstatus, myPresence("on_line"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(received_.Last<put_user_pcstatus_Ret>()->accepted, false);
    }

    // The sends column counts every request at the service: 2 is the first one and one resend. The
    // PUT is repeated as well as the GETs.
    void resendAfterLoss_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("sends");
        QTest::newRow("calendar") << Issue(&Zentroapi::get_user_schedule, calendar(1, true)) << QByteArray("GET")
                                  << "/v3/user/schedule" << 2;
        QTest::newRow("presence") << Issue(&Zentroapi::get_user_pcstatus_team, presence(1, { 1 }))
                                  << QByteArray("GET") << "/v1/user/pcstatus/team/1" << 2;
        QTest::newRow("own presence") << Issue(&Zentroapi::put_user_pcstatus, myPresence("on_line"))
                                      << QByteArray("PUT") << "/v1/user/pcstatus" << 2;
    }

    void resendAfterLoss()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, sends);
        // The service does not answer, so the short first timeout of 150 ms keeps both attempts
        // well within the ten seconds waited below.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route(method, path, TestReply::never());
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // A call that gets no answer ends with result 11. The caller hears it once, after the
        // resend has failed too, and not once for each attempt.
        QCOMPARE(received_.results, QList<int> { 11 });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), sends);
        QCOMPARE(received_.results.size(), 1);
    }

    void pictureReplies_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        // The length is explicit: 8 bytes of PNG signature and 11 of text make 19. This is no
        // picture that could be decoded, so the test relies on imageData being the plain bytes
        // received.
        const QByteArray png("\x89PNG\r\n\x1a\n-not-really", 19);
        QTest::newRow("picture") << TestReply::raw(png, 200, "image/png") << 0 << png;
        // Not changed since: empty, and still answered.
        QTest::newRow("304") << TestReply::empty(304) << 0 << QByteArray();
        QTest::newRow("404") << TestReply::raw("{}", 404) << 404 << QByteArray();
        // The error comes with picture bytes, which must not reach imageData, or a caller could
        // show the body of a failed request.
        QTest::newRow("500 with a body") << TestReply::raw(png, 500, "image/png") << 500 << QByteArray();
    }

    void pictureReplies()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        service_->route("GET", "/profile/1002.png", reply);
        // The widget outlives the call, so the record must still point to it; pictureWidgetMayGo()
        // covers the other case.
        QWidget widget;
        get_thumb_profile_Arg arg = picture(service_->url("/profile/1002.png").toString());
        arg.widget = &widget;
        QVERIFY(Issue(&Zentroapi::get_thumb_profile, arg)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        // Exactly one answer, never a second request.
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(service_->requestCount(), 1);
        const auto* r = received_.Last<get_thumb_profile_Ret>();
        QCOMPARE(r->imageData, data);
        QCOMPARE(r->arg.widget.data(), &widget);
    }

    // The same silence as in resendAfterLoss(), but here one request and no resend: the result is
    // again 11.
    void pictureIsNotFetchedTwice()
    {
        // A lost picture is fetched again the next time it is shown, not now.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("GET", "/profile/1.png", TestReply::never());
        QVERIFY(Issue(&Zentroapi::get_thumb_profile, picture(service_->url("/profile/1.png").toString()))(
            *client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 11 });
        QCOMPARE(service_->requestCount(), 1);
    }

    void pictureWidgetMayGo()
    {
        // The caller's widget closes before the picture arrives: the record says so.
        service_->route("GET", "/profile/1.png", TestReply::raw("img", 200, "image/png").withDelay(200));
        auto* widget = new QWidget;
        get_thumb_profile_Arg arg = picture(service_->url("/profile/1.png").toString());
        arg.widget = widget;
        QVERIFY(Issue(&Zentroapi::get_thumb_profile, arg)(*client_, received_));
        // The reply is held back for 200 ms, so the widget is gone before the answer arrives. The
        // record's widget pointer then reads as null, and a callback must check it before use.
        delete widget;
        QVERIFY(received_.Wait(1));
        QVERIFY(received_.Last<get_thumb_profile_Ret>()->arg.widget.isNull());
    }

    // The token is expected in one of four rows: both HTTPS and a configured host are needed, and
    // either one alone is not enough.
    void pictureToken_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("sent");
        QTest::newRow("service host over HTTPS") << true << true << true;
        QTest::newRow("service host in the clear") << false << true << false;
        QTest::newRow("other host over HTTPS") << true << false << false;
        QTest::newRow("other host in the clear") << false << false << false;
    }

    void pictureToken()
    {
        // A picture address may name any host: the token goes only to the
        // service's own, and never in the clear.
        QFETCH(bool, tls);
        QFETCH(bool, configured);
        QFETCH(bool, sent);
        // The TLS rows need the test CA to be trusted, or the handshake would fail before any
        // header could be checked.
        TestService::trustTestCa();
        TestService host;
        QVERIFY(tls ? host.listenTls() : host.listen());
        host.route("GET", "/profile/1.png", TestReply::raw("img", 200, "image/png"));
        const ServerInfo self { tls, host.hostAndPort() };
        const ServerInfo other { true, QStringLiteral("127.0.0.1:1") };
        // The host that serves the picture is among the configured servers only in the configured
        // rows; otherwise all servers point elsewhere. The picture is fetched in all four rows, so
        // the token is the difference.
        const ServerInfo first = configured ? self : other;
        Zentroapi::SetServers(false, first, other, other, other, other);
        const QString url = QStringLiteral("%1://%2/profile/1.png").arg(tls ? "https" : "http", host.hostAndPort());
        QVERIFY(Issue(&Zentroapi::get_thumb_profile, picture(url))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(host.requestCount(), 1);
        QCOMPARE(host.lastRequest().header("Authorization"), sent ? QByteArray("Bearer tok") : QByteArray());
        // Withholding the token does not strip the other headers: a foreign host still sees the
        // program's User-Agent.
        QVERIFY(host.lastRequest().header("User-Agent").startsWith("Zentro/"));
    }

    void qbPhoto_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::newRow("204") << TestReply::empty(204) << true << 0;
        // Only 204 means success here. A 200 makes the call return false, with 200 as the result.
        QTest::newRow("200 is a failure") << TestReply::raw("{}") << false << 200;
        QTest::newRow("invalid_token") << TestReply::raw(R"({"error":"invalid_token"})", 401) << false << 401;
    }

    void qbPhoto()
    {
        QFETCH(TestReply, reply);
        QFETCH(bool, ok);
        QFETCH(int, result);
        // The QB host is the authentication host with every "auth" made "qb".
        const ServerInfo auth { false, service_->hostAndPort() + "/auth" };
        const ServerInfo dead { false, QStringLiteral("127.0.0.1:1") };
        Zentroapi::SetServers(false, auth, dead, dead, dead, dead);
        service_->route("POST", "/qb/user/profile/photo", reply);
        post_qb_user_profile_photo_Arg arg;
        arg.img = "https://images.example/p/1.png";
        post_qb_user_profile_photo_Ret record;
        // The call returns its outcome and has filled the record by then, so there is no callback
        // and no Wait().
        QCOMPARE(client_->post_qb_user_profile_photo(arg, &record), ok);
        QCOMPARE(record.result, result);
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, QByteArray("POST"));
        const QJsonObject sent { { "img", "https://images.example/p/1.png" } };
        // toJson() without an argument writes the indented form, so the body must match in line
        // breaks and spaces too, not just in content.
        QCOMPARE(req.body, QJsonDocument(sent).toJson());
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(record.arg.requestCount, 0);
    }

    void qbPhotoRefusals()
    {
        // The route accepts any POST, so a request that slipped out would succeed and be counted,
        // and not merely end in an error that looks like a refusal.
        service_->route("POST", "/{*any}", TestReply::empty(204));
        post_qb_user_profile_photo_Arg empty;
        post_qb_user_profile_photo_Ret record;
        QVERIFY(!client_->post_qb_user_profile_photo(empty, &record));
        Zentroapi::ClearSession();
        QVERIFY(!client_->post_qb_user_profile_photo(empty, &record));
        // The address is filled in now, which leaves the cleared session as the sole reason for
        // this refusal.
        post_qb_user_profile_photo_Arg arg;
        arg.img = "x";
        QVERIFY(!client_->post_qb_user_profile_photo(arg, &record));
        QCOMPARE(service_->requestCount(), 0);
    }

    void qbPhotoTimesOut()
    {
        // The server address is the fixture's own, without the "/auth" that qbPhoto() adds, so the
        // path has no "/qb" here.
        service_->route("POST", "/user/profile/photo", TestReply::never());
        post_qb_user_profile_photo_Arg arg;
        arg.img = "x";
        post_qb_user_profile_photo_Ret record;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!client_->post_qb_user_profile_photo(arg, &record));
        QCOMPARE(record.result, 11);
        // The caller is blocked while the call waits, for at least 2.9 seconds in this test. There
        // is a single request, so a timeout is not followed by a resend.
        QVERIFY(timer.elapsed() >= 2900);
        QCOMPARE(service_->requestCount(), 1);
    }

    void privateTextsStayOutOfTheLog()
    {
        // The tokens are unusual enough that finding one in the log cannot be a coincidence.
        Zentroapi::SetTokens("Bearer", "secret-token-4711", "refresh-0815", 3600);
        const QJsonObject entry { { "scheduleSeq", 1 }, { "title", "Private doctor visit" },
                                  { "place", "Clinic Elm street" }, { "startDate", "20240110" } };
        const QJsonObject day { { "date", "20240110" }, { "scheduleList", QJsonArray { entry } } };
        service_->route("GET", "/v3/user/schedule",
                        TestReply::json(QJsonObject { { "result", QJsonArray { day } } }));
        QVERIFY(Issue(&Zentroapi::get_user_schedule, calendar(1, true))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const QByteArray log = ReadTraceLog();
        // This line shows that the log was written and includes this call. With an empty log the
        // checks below would pass without proving anything.
        QVERIFY(log.contains("Zentroapi::get_user_schedule_finished"));
        for (const char* secret : { "secret-token-4711", "refresh-0815", "Private doctor", "Clinic" })
            QVERIFY2(!log.contains(secret), secret);
    }

    // Every body is served to all three calls, so some mix calendar fields such as "result" with
    // presence fields such as "users". Each call has to cope with fields meant for another.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("truncated") << Fixture("user_schedule.json").left(300);
        QTest::newRow("array for object") << QByteArray(R"([{"result":[{"date":"20240110"}]}])");
        QTest::newRow("object for array")
            << QByteArray(R"({"result":{"date":"20240110"},"users":[1,2],"users_mobile":"x"})");
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"team_index":"x","time":"y","result":[{"date":"20240110",)"
                          R"("scheduleList":[{"scheduleSeq":"x","startDate":"2024","startTime":"9am"}],)"
                          R"("scheduleTodoList":[{"todoSeq":"x","deadline":"soon"}]}]})");
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"users":{"1":1},"result":[{"date":20240110,"scheduleList":[)"
                          R"({"startDate":20240110,"startTime":900,"place":5}]}]})");
        // 1e30 and the twenty-digit text lie beyond the largest qint64, 9223372036854775807. They
        // must end up as 0, not as whatever a conversion out of range yields.
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray(R"({"team_index":1e30,"time":-1e300,"users":{"99999999999999999999":"on_line"},)"
                          R"("result":[{"date":"20240110","scheduleList":[{"scheduleSeq":1e30,)"
                          R"("teamSeq":"99999999999999999999"}],"scheduleTodoList":[{"deadline":1e300}]}]})");
        QTest::newRow("empty objects") << QByteArray(R"({"result":[{},{}],"users":{},"users_mobile":{}})");
        QTest::newRow("empty body") << QByteArray();
        QByteArray big = R"({"result":[{"date":"20240110","scheduleList":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"scheduleSeq":1,"title":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        // Each entry added above ends in a comma, so an empty object closes the array properly.
        // The day and the outer object stay open, and the parser meets the error only after more
        // than 10 MB.
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/{*any}", TestReply::raw(body));
        service_->route("PUT", "/{*any}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_user_schedule, calendar(1, true))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_user_pcstatus_team, presence(1, { 1 }))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::put_user_pcstatus, myPresence("on_line"))(*client_, received_));
        // The three calls run at the same time and share this wait, which is long because the
        // largest body is sent to each of them.
        QVERIFY(received_.Wait(3, 30000));
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(received_.results, (QList<int> { 0, 0, 0 }));
        // The answers may arrive in any order, so each record is recognised by its type and not by
        // its position.
        for (const auto& record : received_.records) {
            if (auto* s = dynamic_cast<const get_user_schedule_Ret*>(record.data())) {
                for (const QVector<schedule_info>& list : s->schedulesByDate) {
                    for (const schedule_info& e : list) {
                        // The value 1 is allowed for the entries of the 10 MB body, which carry
                        // that id; unreadable or oversized ids must give 0.
                        QVERIFY(e.scheduleSeq == 0 || e.scheduleSeq == 1);
                        QCOMPARE(e.teamSeq, qint64(0));
                        QCOMPARE(e.todo.todoSeq, qint64(0));
                        QCOMPARE(e.todo.deadline, qint64(0));
                    }
                }
            } else if (auto* p = dynamic_cast<const get_user_pcstatus_team_Ret*>(record.data())) {
                QCOMPARE(p->team_index, qint64(0));
                QCOMPARE(p->time, qint64(0));
                QVERIFY(p->users_mobile.isEmpty());
                // Unreadable ids do not discard their text: "on_line" may remain from the row with
                // the oversized key, while the number given as a presence becomes empty.
                for (const QString& v : p->users)
                    QVERIFY(v.isEmpty() || v == "on_line");
            } else if (auto* o = dynamic_cast<const put_user_pcstatus_Ret*>(record.data())) {
                // None of the bodies is exactly "true", so the presence must not count as
                // accepted, even though the result is 0.
                QVERIFY(!o->accepted);
            }
        }
    }
};

ZENTRO_TEST_MAIN(TestUserPresenceCalls)
#include "tst_userpresencecalls.moc"
