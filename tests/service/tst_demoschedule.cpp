// The demo service's schedule and to-do routes against the real client
// calls: a write is seen by the next read, and pushes its event and its
// notification to the users it concerns.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "DemoData.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/schedule_records.h"
#include "api/records/user_settings_records.h"
#include "demo/DemoScheduleRoutes.h"
#include "demo/DemoSeed.h"
#include "demo/DemoService.h"
#include "demo/DemoUserRoutes.h"

#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// Initialising this constant runs the lambda before any test does. The tests build times in
// Qt::LocalTime, and a fixed zone makes them the same instants on every machine; tzset() makes the
// C library take up the new TZ. The rule in the string is UTC-5, with daylight time from the
// second Sunday in March to the first Sunday in November.
const bool kZoneFixed = [] {
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
    return true;
}();

// These ids have to agree with the built-in seed: seededItems() expects exactly these three users,
// in this order, as the attendees of schedule 7001.
constexpr qint64 kDemoId = 1001;
constexpr qint64 kMina = 1002;
constexpr qint64 kKenji = 1011;
constexpr qint64 kTeam = 1;

} // namespace

// Each test writes through the real client and checks the outcome twice: by reading back through
// the client, and by looking straight into the service's event queues with demo_->events(). The
// client has one session at a time, so ActAs() decides who makes the next call. A test that turns
// to Mina has to turn back to demo_tokens_ before it goes on as the creator.
class TestDemoSchedule : public DemoClientTest
{
    Q_OBJECT
public:
    // The three users whose event queues the tests look into.
    TestDemoSchedule() : DemoClientTest({ kDemoId, kMina, kKenji }) { }

private:
    // Taken anew by init() for each test, so that a test can switch to Mina with ActAs() and needs
    // no sign-in of its own.
    Tokens mina_tokens_;

    // Searches in kTeam, sorted by start. It hands back the list without the result code, so a
    // test that cares about the code has to make the call itself.
    QVector<schedule_info> found(const QString& text)
    {
        get_schedule_search_Arg arg;
        arg.team = kTeam;
        arg.search = text;
        arg.sort = "STARTED";
        arg.orderBy = "ASC";
        return answer(*client_, &Zentroapi::get_schedule_search, arg).schedules;
    }

    // Returns the whole answer, not just the schedule, because callers also use it to see the
    // refusals: 403 for a user who may not read the entry, 404 once it is deleted.
    get_schedule_Ret entry(qint64 id)
    {
        get_schedule_Arg arg;
        arg.scheduleSeq = id;
        return answer(*client_, &Zentroapi::get_schedule, arg);
    }

    // Builds an entry the service accepts; a test then spoils or replaces the fields it is about.
    // No creator is set here: scheduleWriteThenRead() checks that the service enters the signed-in
    // user.
    schedule_info newEntry(const QString& title)
    {
        schedule_info s;
        s.teamSeq = kTeam;
        s.title = title;
        s.description = "Agenda";
        s.place = "Room 2";
        // 9:30 in the fixed zone is 14:30 UTC, as daylight time has not begun on 1 March. That is
        // 2214225000 seconds since the epoch, above the 2147483647 a signed 32-bit value can hold,
        // so a time cut to 32 bits on the way would not compare equal.
        s.start = QDateTime(QDate(2040, 3, 1), QTime(9, 30), Qt::LocalTime);
        s.end = QDateTime(QDate(2040, 3, 1), QTime(11, 0), Qt::LocalTime);
        s.repeatStatus = 2;
        s.repeatInfo = "4";
        s.attendees = { kDemoId, kMina };
        return s;
    }

    QVector<todo_info> box()
    {
        get_todo_box_Arg arg;
        arg.team = kTeam;
        // More than the 45 seeded to-dos (8001 to 8045), so that one page holds them together with
        // what a test adds.
        arg.count = 100;
        return answer(*client_, &Zentroapi::get_todo_box, arg).todoList;
    }

    // The tests find a new to-do's id by its title this way. With two to-dos of the same title the
    // first in the box's order wins, which is the one changed last.
    qint64 todoIdOf(const QString& title)
    {
        for (const todo_info& t : box()) {
            if (t.title == title)
                return t.todoSeq;
        }
        return 0;
    }

    // The "schedule.remind" events of that schedule queued for the user.
    QList<QJsonObject> remindersOf(qint64 user, qint64 schedule)
    {
        // Keeps the order of the queue, so last() is the newest reminder. Looking does not empty
        // the queue: the counts add up over a test, which is what lets madeSchedulesAreReminded()
        // prove that nothing is sent twice.
        QList<QJsonObject> list;
        for (const QJsonObject& e : demo_->events().queued(user)) {
            const QJsonObject data = e.value("schedule").toObject();
            if (e.value("type") == QLatin1String("schedule.remind")
                && qint64(data.value("schedule").toDouble()) == schedule)
                list << data;
        }
        return list;
    }

    // Looks through the direct children of the service with dynamic_cast, which needs no Q_OBJECT
    // in the class sought. The pointer is borrowed: the object stays a child of demo_. The result
    // is null when there is no such child, so callers have to check.
    DemoUserRoutes* userRoutes()
    {
        for (QObject* child : demo_->children()) {
            if (auto* routes = dynamic_cast<DemoUserRoutes*>(child))
                return routes;
        }
        return nullptr;
    }

private slots:
    // QtTest runs this before each test function and each data row. The client is still the demo
    // account's after the colleague's sign-in, so tests start out as kDemoId.
    void init()
    {
        QVERIFY(StartSignedIn());
        mina_tokens_ = SignInColleague();
        QVERIFY(!mina_tokens_.access.isEmpty());
    }

    void seededItems()
    {
        get_schedule_holiday_Arg year;
        year.year = 2026;
        const get_schedule_holiday_Ret holidays = answer(*client_, &Zentroapi::get_schedule_holiday, year);
        QCOMPARE(holidays.result, 0);
        QCOMPARE(holidays.holidays.size(), 9);
        QCOMPARE(holidays.holidays.first().holiday, QString("20260101"));
        const get_schedule_Ret planning = entry(7001);
        QCOMPARE(planning.result, 0);
        QCOMPARE(planning.schedule.title, QString("Weekly planning"));
        QCOMPARE(planning.schedule.repeatStatus, 2);
        QCOMPARE(planning.schedule.start, QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::LocalTime));
        // QVector compares element by element, so the order of the attendees counts as well as who
        // they are.
        QCOMPARE(planning.schedule.attendees, (QVector<qint64> { kDemoId, kMina, kKenji }));
        QVERIFY(todoIdOf("Review the release notes") == 8001);
    }

    // The seeded notifications are dated back from the service's clock: on
    // any day the demo runs they lie in the week before it, newest first.
    void seededInformsAreRecent()
    {
        const qint64 now = QDateTime(QDate(2031, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        // The clock has to be moved before loadSeed(): the dates are worked out from it while the
        // seed is loaded. The clock takes milliseconds, while now is in seconds.
        demo_->clock().setMs(now * 1000);
        QString error;
        QVERIFY2(demo_->findChild<DemoScheduleRoutes*>()->loadSeed(
                     QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error),
                 qPrintable(error));
        ActAs(SignIn(DemoData::account(), DemoData::initialPassword())); // the old tokens ran out
        get_schedule_inform_Arg page;
        page.team = kTeam;
        page.count = 20;
        // The first page, without a start, brings the newest 20 of the 25 notifications.
        page.way = 0;
        QVector<schedule_inform_info> all = answer(*client_, &Zentroapi::get_schedule_inform, page).notis;
        QCOMPARE(all.size(), 20);
        const auto newerFirst = [](const schedule_inform_info& a, const schedule_inform_info& b) {
            return a.notiSeq > b.notiSeq;
        };
        // Sorted here so that last() is surely the smallest id of the page, whatever order the
        // answer came in. The next request starts from that id.
        std::sort(all.begin(), all.end(), newerFirst);
        // The other direction: from the oldest row seen so far to those before it, which adds the
        // remaining 5.
        page.way = 1;
        page.start = all.last().notiSeq;
        all += answer(*client_, &Zentroapi::get_schedule_inform, page).notis;
        // The second page was appended in its own order, so the whole list is sorted again before
        // neighbours are compared.
        std::sort(all.begin(), all.end(), newerFirst);
        QCOMPARE(all.size(), 25);
        for (int i = 0; i < all.size(); ++i) {
            const schedule_inform_info& n = all.at(i);
            // The window is open at the old end: with 7 * 86400 = 604800, a row exactly 604800
            // seconds old already fails.
            QVERIFY2(n.created <= now && n.created > now - 7 * 86400, qPrintable(QString::number(n.notiSeq)));
            // Strictly earlier, not just no later: a row that came on both pages would stand next
            // to itself with an equal time and fail here.
            if (i > 0)
                QVERIFY(n.created < all.at(i - 1).created);
        }
    }

    void scheduleWriteThenRead()
    {
        post_schedule_Arg made;
        made.schedule = newEntry("Design review");
        QCOMPARE(answer(*client_, &Zentroapi::post_schedule, made).result, 0);
        // Lower case on purpose: the title begins with "Design", so the search has to ignore case.
        const QVector<schedule_info> hits = found("design");
        QCOMPARE(hits.size(), 1);
        // A reference into hits, which lives to the end of the test. The id therefore stays at
        // hand after the entry has been changed and deleted.
        const schedule_info& hit = hits.first();
        QCOMPARE(hit.start, made.schedule.start);
        QCOMPARE(hit.creatorSeq, kDemoId);
        QCOMPARE(hit.repeatStatus, 2);
        // The attendee hears of it and finds it in the notifications.
        QVERIFY(TypesOf(demo_->events().queued(kMina)).contains("schedule.schedule"));
        // The creator is an attendee too, but gets no event for a schedule of their own making.
        QVERIFY(!TypesOf(demo_->events().queued(kDemoId)).contains("schedule.schedule"));
        ActAs(mina_tokens_);
        get_schedule_inform_Arg page;
        page.team = kTeam;
        page.count = 20;
        page.way = 0;
        get_schedule_inform_Ret notis = answer(*client_, &Zentroapi::get_schedule_inform, page);
        QCOMPARE(notis.result, 0);
        // Exactly one: Mina starts without notifications, so this one comes from the new schedule.
        QCOMPARE(notis.notis.size(), 1);
        QCOMPARE(notis.notis.first().type, 1);
        QCOMPARE(notis.notis.first().scheduleSeq, hit.scheduleSeq);
        QCOMPARE(notis.notis.first().startDate, QDate(2040, 3, 1));
        // Read, then gone.
        put_schedule_inform_Arg read;
        read.team = kTeam;
        read.notifySeq = notis.notis.first().notiSeq;
        read.status = 2;
        QCOMPARE(answer(*client_, &Zentroapi::put_schedule_inform, read).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_schedule_inform, page).notis.first().status, 2);
        // "READ" removes what has been marked read. Without the put before it the notification
        // would still count as unread, and the list below would not be expected to be empty.
        delete_schedule_inform_Arg readOnes;
        readOnes.team = kTeam;
        readOnes.type = "READ";
        QCOMPARE(answer(*client_, &Zentroapi::delete_schedule_inform, readOnes).result, 0);
        QVERIFY(answer(*client_, &Zentroapi::get_schedule_inform, page).notis.isEmpty());
        ActAs(demo_tokens_);

        // A change: the title and the attendees; the one taken out hears of that.
        put_schedule_Arg changed;
        changed.scheduleSeq = hit.scheduleSeq;
        changed.changeType = 1;
        changed.schedule = newEntry("Design review, second round");
        // The new list replaces the old one and is not merged with it: Mina is out because she is
        // missing here, and Kenji is in. The other fields come from newEntry() unchanged, so the
        // title and the attendees are what differ.
        changed.schedule.attendees = { kDemoId, kKenji };
        const put_schedule_Ret put = answer(*client_, &Zentroapi::put_schedule, changed);
        QCOMPARE(put.result, 0);
        // The same id as before: the entry is changed in place, and no second one is made.
        QCOMPARE(put.resultSeq, hit.scheduleSeq);
        const get_schedule_Ret after = entry(hit.scheduleSeq);
        QCOMPARE(after.schedule.title, QString("Design review, second round"));
        QCOMPARE(after.schedule.attendees, (QVector<qint64> { kDemoId, kKenji }));
        // The events arrive in order, so last() is the one this change caused. Kenji, who has just
        // been added, gets the ordinary edit event with the full list of what changed.
        const QJsonObject edit = demo_->events().queued(kKenji).last();
        QCOMPARE(edit.value("type").toString(), QString("schedule.edit"));
        QVERIFY(edit.value("schedule").toObject().value("logType").toArray().contains("TITLE"));
        QVERIFY(edit.value("schedule").toObject().value("logType").toArray().contains("USER"));
        // Compared as a whole list, unlike Kenji's: the one taken out is told just that, and not
        // that the title changed.
        QCOMPARE(demo_->events().queued(kMina).last().value("schedule").toObject().value("logType").toArray(),
                 QJsonArray { "USER_OUT" });
        // Mina is no attendee now: the entry is closed to her.
        ActAs(mina_tokens_);
        // 403, not 404: the entry still exists but is not hers to see. After the deletion below
        // the creator gets 404 for the same id.
        QCOMPARE(entry(hit.scheduleSeq).result, 403);
        ActAs(demo_tokens_);

        delete_schedule_Arg gone;
        gone.scheduleSeq = hit.scheduleSeq;
        QCOMPARE(answer(*client_, &Zentroapi::delete_schedule, gone).result, 0);
        QCOMPARE(entry(hit.scheduleSeq).result, 404);
        QVERIFY(found("design").isEmpty());
        // The removal goes to the attendees of the changed entry, so it is Kenji's queue that is
        // checked.
        QCOMPARE(demo_->events().queued(kKenji).last().value("type").toString(), QString("schedule.remove"));
    }

    // What a user makes is reminded of: each person who sees it at their own
    // lead time before each occurrence, once, with their own content setting.
    void madeSchedulesAreReminded()
    {
        DemoUserRoutes* routes = userRoutes();
        QVERIFY(routes);
        // Mina is reminded an hour ahead, without the contents; the demo
        // account keeps the ten minutes of the default.
        ActAs(mina_tokens_);
        post_user_remind_Arg lead;
        remind_info hour;
        hour.remindType = "SCHEDULE";
        hour.contentView = "NO";
        hour.minute = 60;
        // A list with one setting, made before the drill exists, so the reminders below already
        // have to follow it. The demo account sends nothing and stays on the default.
        lead.remindInfoList = { hour };
        QCOMPARE(answer(*client_, &Zentroapi::post_user_remind, lead).result, 0);
        ActAs(demo_tokens_);

        // A daily drill from two hours on.
        const qint64 start = (demo_->clock().nowSecs() / 60 + 120) * 60;
        post_schedule_Arg made;
        made.schedule = newEntry("Reminder drill");
        // start is cut to a whole minute. With the clock at 1000030 s it is (16667 + 120) * 60 =
        // 1007220, that is 7190 s ahead, which leaves room for Mina's lead of an hour.
        made.schedule.start = QDateTime::fromSecsSinceEpoch(start);
        made.schedule.end = made.schedule.start.addSecs(900);
        // Status and info belong together: newEntry() sets 2 with "4", so a daily entry has to
        // replace the one and clear the other.
        made.schedule.repeatStatus = 1;
        made.schedule.repeatInfo.clear();
        QCOMPARE(answer(*client_, &Zentroapi::post_schedule, made).result, 0);
        const QVector<schedule_info> hits = found("Reminder drill");
        QCOMPARE(hits.size(), 1);
        const qint64 id = qint64(hits.first().scheduleSeq);

        // Sets the service's clock and runs the reminder pass by hand, so the test waits for no
        // timer. The calls below go forward in time.
        const auto at = [&](qint64 secs) {
            demo_->clock().setMs(secs * 1000);
            routes->remindSchedules();
        };
        // A minute before Mina's lead time nothing may be sent yet; at exactly 60 minutes the
        // reminder is due. The two calls pin the boundary from both sides.
        at(start - 61 * 60);
        QVERIFY(remindersOf(kMina, id).isEmpty());
        at(start - 60 * 60);
        QCOMPARE(remindersOf(kMina, id).size(), 1);
        const QJsonObject mina = remindersOf(kMina, id).first();
        // The event carries the start of the occurrence, not the moment of the reminder.
        QCOMPARE(qint64(mina.value("startTime").toDouble()), start);
        QCOMPARE(mina.value("startDate").toString(), made.schedule.start.date().toString("yyyyMMdd"));
        QCOMPARE(mina.value("contentView").toString(), QString("NO"));
        QCOMPARE(mina.value("title").toString(), QString("Reminder drill"));
        QCOMPARE(qint64(mina.value("team").toDouble()), kTeam);
        // The demo account's lead is ten minutes, so Mina's reminder must not bring theirs along.
        QVERIFY(remindersOf(kDemoId, id).isEmpty());
        at(start - 10 * 60);
        QCOMPARE(remindersOf(kDemoId, id).size(), 1);
        QCOMPARE(remindersOf(kDemoId, id).first().value("contentView").toString(), QString("YES"));
        // Once each, however often the service looks.
        at(start);
        // The pass has now run again at the start itself, after both reminders went out, and the
        // counts have to stay at one.
        QCOMPARE(remindersOf(kDemoId, id).size(), 1);
        QCOMPARE(remindersOf(kMina, id).size(), 1);
        // The next day's occurrence has its own reminder.
        const qint64 next = made.schedule.start.addDays(1).toSecsSinceEpoch();
        // next was found with addDays(), which keeps the local time of day. It is 86400 s after
        // start as a rule, but 82800 or 90000 s when the clocks change in between, and the
        // reminder has to follow the local time.
        at(next - 10 * 60);
        const QList<QJsonObject> both = remindersOf(kDemoId, id);
        // The first day's reminder is still in the queue, so the second occurrence makes two, and
        // last() is the new one.
        QCOMPARE(both.size(), 2);
        QCOMPARE(qint64(both.last().value("startTime").toDouble()), next);
        QCOMPARE(both.last().value("startDate").toString(),
                 made.schedule.start.date().addDays(1).toString("yyyyMMdd"));
    }

    void badScheduleIsRefused()
    {
        post_schedule_Arg made;
        made.schedule = newEntry("Nobody");
        // A default QDateTime is invalid: a schedule without a start is a bad request and gets
        // 400, while the outsider below is a question of rights and gets 403.
        made.schedule.start = QDateTime();
        QCOMPARE(answer(*client_, &Zentroapi::post_schedule, made).result, 400);
        made.schedule = newEntry("Outsider");
        made.schedule.attendees = { 1031 };
        QCOMPARE(answer(*client_, &Zentroapi::post_schedule, made).result, 403);
        // One attendee from outside refuses the entire write; nothing may be left behind for a
        // search to find.
        QVERIFY(found("Outsider").isEmpty());
    }

    void todoWriteThenRead()
    {
        // A deadline a year after 2040: past 32 bits of seconds.
        const qint64 deadline = QDateTime(QDate(2041, 3, 1), QTime(18, 0), Qt::LocalTime).toSecsSinceEpoch();
        post_todo_Arg made;
        made.team = kTeam;
        made.title = "Write the migration guide";
        // 18:00 in the fixed zone is 23:00 UTC, 2245791600 in seconds.
        made.deadline = deadline;
        // Mina alone is assigned, not the creator, so the events and notifications checked below
        // are hers.
        made.users = { kMina };
        made.description = "For the new API";
        made.todoType = 1;
        QCOMPARE(answer(*client_, &Zentroapi::post_todo, made).result, 0);
        const qint64 id = todoIdOf(made.title);
        QVERIFY(id != 0);
        get_todo_Arg one;
        one.todoSeq = id;
        get_todo_Ret read = answer(*client_, &Zentroapi::get_todo, one);
        QCOMPARE(read.result, 0);
        QCOMPARE(read.todo.deadline, deadline);
        QCOMPARE(read.todo.assignUsers, QVector<qint64> { kMina });
        QCOMPARE(read.todo.todoType, 1);
        // The text goes out as description and comes back as describe; the two records name the
        // field differently.
        QCOMPARE(read.todo.describe, QString("For the new API"));
        QCOMPARE(demo_->events().queued(kMina).last().value("type").toString(), QString("todo.todo"));

        // Only the state changes.
        put_todo_Arg change;
        change.todoSeq = id;
        change.todoType = 3;
        // The flag decides what is written. The title below is filled in without a flag of its
        // own, so the service must leave the old one.
        change.todoTypeChanged = true;
        change.title = "ignored";
        QCOMPARE(answer(*client_, &Zentroapi::put_todo, change).result, 0);
        read = answer(*client_, &Zentroapi::get_todo, one);
        QCOMPARE(read.todo.todoType, 3);
        QCOMPARE(read.todo.title, made.title);
        const QJsonObject edit = demo_->events().queued(kMina).last();
        QCOMPARE(edit.value("type").toString(), QString("todo.edit"));
        // Exactly one entry: had the title been taken over or merely counted as changed, the list
        // would be longer.
        QCOMPARE(edit.value("todo").toObject().value("logType").toArray(), QJsonArray { "STATUS" });

        // A comment, changed, in the log after the creation and the change.
        post_todo_changelog_Arg note;
        note.todoSeq = id;
        note.detail = "Draft is in the wiki";
        QCOMPARE(answer(*client_, &Zentroapi::post_todo_changelog, note).result, 0);
        get_todo_changelog_Arg log;
        log.todoSeq = id;
        log.count = 20;
        get_todo_changelog_Ret entries = answer(*client_, &Zentroapi::get_todo_changelog, log);
        QCOMPARE(entries.result, 0);
        // Newest first: the comment at 0, the change of state at 1, the creation at 2.
        QCOMPARE(entries.changeLogList.size(), 3);
        QCOMPARE(entries.changeLogList.at(0).detailType, 2);
        QCOMPARE(entries.changeLogList.at(0).detailManual, note.detail);
        QCOMPARE(entries.changeLogList.at(1).detailType, 1);
        QCOMPARE(entries.changeLogList.at(1).updateType, QVector<int> { 1 });
        QCOMPARE(entries.changeLogList.at(1).detailStatus, 3);
        QCOMPARE(entries.changeLogList.at(2).detailType, 0);
        put_todo_changelog_Arg edited;
        edited.todoSeq = id;
        edited.changeLogSeq = entries.changeLogList.at(0).changeLogSeq;
        edited.detail = "Draft is done";
        QCOMPARE(answer(*client_, &Zentroapi::put_todo_changelog, edited).result, 0);
        entries = answer(*client_, &Zentroapi::get_todo_changelog, log);
        QCOMPARE(entries.changeLogList.at(0).detailManual, QString("Draft is done"));
        // Someone else's entry is not the user's to change.
        edited.changeLogSeq = entries.changeLogList.at(1).changeLogSeq;
        // Entry 1 is the logged change of state, not a comment, and an attempt to edit it is
        // answered as not found.
        QCOMPARE(answer(*client_, &Zentroapi::put_todo_changelog, edited).result, 404);
        delete_todo_changelog_Arg uncomment;
        uncomment.todoSeq = id;
        uncomment.changeLogSeq = entries.changeLogList.at(0).changeLogSeq;
        QCOMPARE(answer(*client_, &Zentroapi::delete_todo_changelog, uncomment).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_todo_changelog, log).changeLogList.size(), 2);

        // Mina sees the assignment and the change, and marks one read.
        ActAs(mina_tokens_);
        get_todo_inform_Arg page;
        page.team = kTeam;
        page.count = 20;
        const get_todo_inform_Ret notis = answer(*client_, &Zentroapi::get_todo_inform, page);
        QCOMPARE(notis.result, 0);
        // Two, although the log had three entries: the comment made no notification for the
        // assignee.
        QCOMPARE(notis.notis.size(), 2);
        // Oldest first, as the panel puts each newer row on top.
        QCOMPARE(notis.notis.at(1).type, 3);
        QCOMPARE(notis.notis.at(1).detailType, QVector<int> { 2 });
        QCOMPARE(notis.notis.at(0).type, 1);
        QCOMPARE(notis.notis.at(0).todoSeq, id);
        put_todo_inform_Arg seen;
        seen.team = kTeam;
        seen.notifySeq = notis.notis.at(0).notiSeq;
        seen.status = 2;
        QCOMPARE(answer(*client_, &Zentroapi::put_todo_inform, seen).result, 0);
        // Marking as read is pushed to the reader herself.
        QCOMPARE(demo_->events().queued(kMina).last().value("type").toString(), QString("todo.informread"));
        delete_todo_inform_Arg all;
        all.team = kTeam;
        // "ALL" also takes unread rows: the second notification was never marked read and still
        // has to go.
        all.type = "ALL";
        QCOMPARE(answer(*client_, &Zentroapi::delete_todo_inform, all).result, 0);
        QVERIFY(answer(*client_, &Zentroapi::get_todo_inform, page).notis.isEmpty());
        ActAs(demo_tokens_);

        delete_todo_Arg gone;
        gone.todoSeq = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_todo, gone).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_todo, one).result, 404);
        // The assignee hears of the removal even though she has cleared her notifications; events
        // and notifications are kept apart.
        QCOMPARE(demo_->events().queued(kMina).last().value("type").toString(), QString("todo.remove"));
    }

    void todoBoxFilters_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QVector<qint64>>("ids");
        // The four hand-written to-dos come last: the 41 of the box's demo
        // (8005 on, states in turn, each changed after the one before) are newer.
        QVector<qint64> byState[4];
        // Counts down, because the box lists the newest change first. 8005 falls into byState[0],
        // 8006 into byState[1], and 8045 into byState[0] again, as 40 % 4 is 0. That gives 11 ids
        // in the first list and 10 in each of the others.
        for (qint64 id = 8045; id >= 8005; --id)
            byState[(id - 8005) % 4] << id;
        QVector<qint64> all;
        for (qint64 id = 8045; id >= 8001; --id)
            all << id;
        QTest::newRow("all, newest change first") << 0 << all;
        // The state asked for is the index plus one. The hand-written ids follow the generated
        // ones because they are older, which makes 11 + 2 = 13 rows here.
        QTest::newRow("plan") << 1 << (byState[0] + QVector<qint64> { 8003, 8002 });
        QTest::newRow("progress") << 2 << (byState[1] + QVector<qint64> { 8004, 8001 });
        // byState[3] has no row of its own; its 10 ids are covered by the unfiltered row alone.
        QTest::newRow("done") << 3 << byState[2];
    }

    void todoBoxFilters()
    {
        QFETCH(int, state);
        QFETCH(QVector<qint64>, ids);
        get_todo_box_Arg arg;
        arg.team = kTeam;
        // 0 filters nothing. count is left at its default, unlike in box(), and that still has to
        // bring all 45 to-dos.
        arg.todoType = state;
        const get_todo_box_Ret r = answer(*client_, &Zentroapi::get_todo_box, arg);
        QCOMPARE(r.result, 0);
        QVector<qint64> got;
        for (const todo_info& t : r.todoList) {
            got << t.todoSeq;
            QCOMPARE(t.teamSeq, kTeam);
        }
        // Compares the order along with the ids, so a box sorted any other way fails too.
        QCOMPARE(got, ids);
    }

    void outsiderIsRefused()
    {
        get_todo_Arg one;
        one.todoSeq = 8001;
        // The counter-check: the demo account can read a seeded to-do, so the refusals below are
        // not due to a broken session.
        QCOMPARE(answer(*client_, &Zentroapi::get_todo, one).result, 0);
        post_todo_Arg made;
        made.team = kTeam;
        made.title = "x";
        made.users = { 1031 }; // of another team
        QCOMPARE(answer(*client_, &Zentroapi::post_todo, made).result, 403);
        put_todo_inform_Arg unknown;
        unknown.team = kTeam;
        unknown.notifySeq = 999999;
        unknown.status = 2;
        // An id nobody has is answered 404, while the to-do for a user of another team gets 403.
        QCOMPARE(answer(*client_, &Zentroapi::put_todo_inform, unknown).result, 404);
    }
};

ZENTRO_TEST_MAIN(TestDemoSchedule)
#include "tst_demoschedule.moc"
