// The demo service's routes of the user's own calls against the real client
// calls: settings written are read back, the calendar comes from the work
// items' store, presence reported is seen by colleagues.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/schedule_records.h"
#include "api/records/user_presence_records.h"
#include "api/records/user_settings_records.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoNoteStore.h"
#include "demo/DemoScheduleRoutes.h"
#include "demo/DemoScheduleStore.h"
#include "demo/DemoService.h"
#include "demo/DemoUserRoutes.h"

#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Runs while this file's globals are initialised, before any test body, so Qt::LocalTime dates
// mean the same on every machine. The rule is spelled out in full and needs no zone database: five
// hours behind UTC in winter, with summer time from the second Sunday of March to the first Sunday
// of November. The December times in calendar() are therefore in standard time.
const bool kZoneFixed = [] {
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
    return true;
}();

// These ids have to agree with the demo service's seed: seededSettings() expects kMina to come
// back as Mina Park.
constexpr qint64 kDemoId = 1001;
constexpr qint64 kMina = 1002;
constexpr qint64 kTeam = 1;

// Both ends are local midnights, and the end is the last day of the month itself: month(2026, 12)
// gives 1 to 31 December, month(2027, 2) gives 1 to 28 February. Stepping a month on and a day
// back spares a table of month lengths.
get_user_schedule_Arg month(int year, int m)
{
    get_user_schedule_Arg a;
    a.teamSeq = kTeam;
    a.startDate = QDateTime(QDate(year, m, 1), QTime(0, 0), Qt::LocalTime);
    a.endDate = QDateTime(QDate(year, m, 1).addMonths(1).addDays(-1), QTime(0, 0), Qt::LocalTime);
    a.todoChecked = true;
    return a;
}

// Keeps the order of the answer, which calendar() compares. A day with no entries gives an empty
// list, because value() returns a default for a key that is not there.
QStringList titlesOn(const get_user_schedule_Ret& r, const QDate& day)
{
    QStringList titles;
    for (const schedule_info& s : r.schedulesByDate.value(day))
        titles << s.title;
    return titles;
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init() before it. The calls go through
// client_ and return the decoded answer, whose result is 0 on success and otherwise a status such
// as 403. Some tests also reach into demo_ to see or change the service's state directly.
class TestDemoUser : public DemoClientTest
{
    Q_OBJECT
public:
    TestDemoUser() : DemoClientTest({ kDemoId, kMina }) { }

private:
    // Filled anew by init(). Passing it to ActAs makes the following calls on client_ run as Mina.
    Tokens mina_tokens_;

    // Asks as whichever user client_ acts for at the moment, so presence() switches to Mina before
    // calling it.
    get_user_pcstatus_team_Ret presenceOf(const QVector<qint64>& users)
    {
        get_user_pcstatus_team_Arg arg;
        arg.teamIndex = kTeam;
        arg.users = users;
        return answer(*client_, &Zentroapi::get_user_pcstatus_team, arg);
    }

private slots:
    // If a check fails here, Qt Test skips the test function. Signing the colleague in only yields
    // her tokens: client_ goes on acting as the demo user until a test calls ActAs.
    void init()
    {
        QVERIFY(StartSignedIn());
        mina_tokens_ = SignInColleague();
        QVERIFY(!mina_tokens_.access.isEmpty());
    }

    void seededSettings()
    {
        const get_user_alert_Ret alert = answer(*client_, &Zentroapi::get_user_alert, get_user_alert_Arg());
        QCOMPARE(alert.result, 0);
        QCOMPARE(alert.note, true);
        const get_user_bookmark_Ret marks
            = answer(*client_, &Zentroapi::get_user_bookmark, get_user_bookmark_Arg());
        QCOMPARE(marks.result, 0);
        // A failed QCOMPARE returns from the test at once, so checking the size first keeps
        // first() from being reached on an empty list.
        QCOMPARE(marks.bookmarks.size(), 1);
        QCOMPARE(marks.bookmarks.first().path, QString("Release crew"));
        QCOMPARE(marks.bookmarks.first().users.size(), 2);
        // The favourites come with the directory's details.
        QCOMPARE(marks.bookmarks.first().users.first().user.name, QString("Mina Park"));
        QCOMPARE(marks.bookmarks.first().users.first().user.index, kMina);
        get_user_direct_urls_Arg links;
        links.teamIndex = kTeam;
        const get_user_direct_urls_Ret urls = answer(*client_, &Zentroapi::get_user_direct_urls, links);
        QCOMPARE(urls.result, 0);
        QCOMPARE(urls.direct_urls.size(), 2);
        QCOMPARE(urls.direct_urls.first().name, QString("Team wiki"));
        const get_user_remind_Ret reminds
            = answer(*client_, &Zentroapi::get_user_remind, get_user_remind_Arg());
        QCOMPARE(reminds.result, 0);
        // The order of the reminders matters, as the tests address them by position: SCHEDULE is
        // at 1 here, and the later tests rely on VOTE at 2 and TO_DO at 0.
        QCOMPARE(reminds.reminds.size(), 3);
        QCOMPARE(reminds.reminds[1].remindType, QString("SCHEDULE"));
        QCOMPARE(reminds.reminds[1].minute, 30);
    }

    void alertWriteThenRead()
    {
        put_user_alert_Arg off;
        off.note = false;
        QCOMPARE(answer(*client_, &Zentroapi::put_user_alert, off).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_user_alert, get_user_alert_Arg()).note, false);
        // The user's other devices read their push settings again; nobody else hears of it.
        QVERIFY(TypesOf(demo_->events().queued(kDemoId)).contains("user.changepush"));
        QVERIFY(!TypesOf(demo_->events().queued(kMina)).contains("user.changepush"));
        // Each user has a switch of their own.
        ActAs(mina_tokens_);
        // The client is the same but the tokens are now Mina's, so her switch is still on although
        // the demo user's was just turned off.
        QCOMPARE(answer(*client_, &Zentroapi::get_user_alert, get_user_alert_Arg()).note, true);
    }

    void favouritesWriteThenRead()
    {
        // Only the ids are filled in. The name checked after the read must therefore have been
        // added by the service.
        bookmark_user_info mina;
        mina.team_idx = kTeam;
        mina.user_idx = kMina;
        put_user_bookmark_Arg put;
        // The write replaces the whole list: the seeded group is gone afterwards and just these
        // two remain. The second has no members, to show that an empty group is kept.
        put.bookmarks
            = { bookmark_department_info { "Lunch", { mina } }, bookmark_department_info { "Later", {} } };
        QCOMPARE(answer(*client_, &Zentroapi::put_user_bookmark, put).result, 0);
        const get_user_bookmark_Ret marks
            = answer(*client_, &Zentroapi::get_user_bookmark, get_user_bookmark_Arg());
        QCOMPARE(marks.bookmarks.size(), 2);
        QCOMPARE(marks.bookmarks[0].path, QString("Lunch"));
        QCOMPARE(marks.bookmarks[0].users.size(), 1);
        QCOMPARE(marks.bookmarks[0].users[0].user_idx, kMina);
        QCOMPARE(marks.bookmarks[0].users[0].user.name, QString("Mina Park"));
        QCOMPARE(marks.bookmarks[1].path, QString("Later"));
        QVERIFY(marks.bookmarks[1].users.isEmpty());
    }

    void linksWriteThenRead()
    {
        put_user_direct_urls_Arg put;
        put.teamIndex = kTeam;
        // The plus sign and the %20 would both turn into spaces if the address were decoded on its
        // way, so the exact comparison below catches that. This one link also takes the place of
        // the two seeded ones.
        put.direct_urls = { { "Tickets", "https://tickets.example/?q=a+b%20c" } };
        QCOMPARE(answer(*client_, &Zentroapi::put_user_direct_urls, put).result, 0);
        get_user_direct_urls_Arg get;
        get.teamIndex = kTeam;
        const get_user_direct_urls_Ret urls = answer(*client_, &Zentroapi::get_user_direct_urls, get);
        QCOMPARE(urls.direct_urls.size(), 1);
        QCOMPARE(urls.direct_urls.first().url, QString("https://tickets.example/?q=a+b%20c"));
        // Not a team of the user's: refused.
        get.teamIndex = 999;
        QCOMPARE(answer(*client_, &Zentroapi::get_user_direct_urls, get).result, 403);
    }

    void remindersWriteThenRead()
    {
        remind_info vote;
        vote.remindType = "VOTE";
        vote.contentView = "NO";
        vote.minute = 60;
        post_user_remind_Arg post;
        // Unlike favourites and links, reminders are merged by type: one record is sent, three
        // come back, and only the VOTE one has changed.
        post.remindInfoList = { vote };
        QCOMPARE(answer(*client_, &Zentroapi::post_user_remind, post).result, 0);
        const get_user_remind_Ret reminds
            = answer(*client_, &Zentroapi::get_user_remind, get_user_remind_Arg());
        QCOMPARE(reminds.reminds.size(), 3);
        QCOMPARE(reminds.reminds[2].remindType, QString("VOTE"));
        QCOMPARE(reminds.reminds[2].contentView, QString("NO"));
        QCOMPARE(reminds.reminds[2].minute, 60);
        // The others stay as they were.
        QCOMPARE(reminds.reminds[1].minute, 30);
    }

    void reminderFailureSwitches()
    {
        DemoUserRoutes* routes = nullptr;
        // dynamic_cast goes by the C++ type and so works whether or not the class declares
        // Q_OBJECT. The object found is a child of demo_ and must not be deleted here.
        for (QObject* child : demo_->children()) {
            if (auto* r = dynamic_cast<DemoUserRoutes*>(child))
                routes = r;
        }
        QVERIFY(routes);
        remind_info todo;
        todo.remindType = "TO_DO";
        todo.minute = 30;
        post_user_remind_Arg post;
        post.remindInfoList = { todo };
        // The first switch fails reads, the second fails writes. With only reads failing, the
        // write of 30 minutes below still goes through, and that is the value the last check
        // expects.
        routes->setRemindFailures(true, false);
        QCOMPARE(answer(*client_, &Zentroapi::get_user_remind, get_user_remind_Arg()).result, 500);
        QCOMPARE(answer(*client_, &Zentroapi::post_user_remind, post).result, 0);
        routes->setRemindFailures(false, true);
        // A value different from the stored 30 is needed, or a write that slipped through despite
        // the 500 would go unnoticed.
        post.remindInfoList[0].minute = 1440;
        QCOMPARE(answer(*client_, &Zentroapi::post_user_remind, post).result, 500);
        // Both switches have to be off again, since the stored value is checked through an
        // ordinary read.
        routes->setRemindFailures(false, false);
        // The refused write changed nothing.
        QCOMPARE(answer(*client_, &Zentroapi::get_user_remind, get_user_remind_Arg()).reminds[0].minute, 30);
    }

    void calendar()
    {
        const get_user_schedule_Ret december
            = answer(*client_, &Zentroapi::get_user_schedule, month(2026, 12));
        QCOMPARE(december.result, 0);
        // The weekly series stands on each of its days; the all-day entry first on its day.
        QCOMPARE(titlesOn(december, QDate(2026, 12, 14)), QStringList { "Weekly planning" });
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in the list would split the macro's arguments.
        QCOMPARE(titlesOn(december, QDate(2026, 12, 21)), (QStringList { "Weekly planning", "Late check" }));
        // Monthly and yearly series stand on their dates of later months and years.
        QVERIFY(titlesOn(answer(*client_, &Zentroapi::get_user_schedule, month(2027, 2)), QDate(2027, 2, 5))
                    .contains("Monthly report"));
        // Asks only that the title is among the day's entries, so others may stand on the same
        // date.
        QVERIFY(titlesOn(answer(*client_, &Zentroapi::get_user_schedule, month(2027, 12)), QDate(2027, 12, 2))
                    .contains("Founding day"));
        QCOMPARE(titlesOn(december, QDate(2026, 12, 18)).first(), QString("Release day"));
        // The seeded to-dos fall due in the same month as the schedules.
        QVERIFY(titlesOn(december, QDate(2026, 12, 18)).contains("[Ongoing] Review the release notes"));

        // A new entry is in the next read.
        post_schedule_Arg made;
        made.schedule.teamSeq = kTeam;
        made.schedule.title = "Retro";
        made.schedule.start = QDateTime(QDate(2026, 12, 22), QTime(15, 0), Qt::LocalTime);
        made.schedule.end = QDateTime(QDate(2026, 12, 22), QTime(16, 0), Qt::LocalTime);
        made.schedule.attendees = { kDemoId };
        QCOMPARE(answer(*client_, &Zentroapi::post_schedule, made).result, 0);
        // december holds the answer from before the write, so the month has to be fetched again.
        const get_user_schedule_Ret again = answer(*client_, &Zentroapi::get_user_schedule, month(2026, 12));
        QCOMPARE(titlesOn(again, QDate(2026, 12, 22)), QStringList { "Retro" });
        // QDateTime compares instants, so this also covers the zone: 15:00 here is 20:00 UTC, and
        // an offset lost on the way there or back would show.
        QCOMPARE(again.schedulesByDate.value(QDate(2026, 12, 22)).first().start, made.schedule.start);
    }

    void presence()
    {
        put_user_pcstatus_Arg away;
        away.pc = "left_seat";
        away.reason = 3;
        const put_user_pcstatus_Ret put = answer(*client_, &Zentroapi::put_user_pcstatus, away);
        QCOMPARE(put.result, 0);
        QVERIFY(put.accepted);
        // The answer carries the request back in arg.
        QCOMPARE(put.arg.reason, 3);
        // A colleague sees it.
        ActAs(mina_tokens_);
        const get_user_pcstatus_team_Ret seen = presenceOf({ kDemoId, kMina });
        QCOMPARE(seen.result, 0);
        QCOMPARE(seen.team_index, kTeam);
        QCOMPARE(seen.users.value(kDemoId), QString("left_seat"));
        QVERIFY(seen.users_mobile.contains(kMina));
        // A value the service does not know is refused.
        away.pc = "sleeping";
        // client_ still acts as Mina here, so the refused report is hers and not the demo user's.
        QCOMPARE(answer(*client_, &Zentroapi::put_user_pcstatus, away).result, 400);
    }

    // Unread counters: a row per team of the user's, none for another's.
    void news()
    {
        get_news_team_Arg all;
        all.categories = 245;
        // The second id is a team the user is not in. In a list it is silently left out, giving
        // one row for two ids, while get_news below, asked for that team alone, fails.
        all.teams = { kTeam, 987654 };
        const get_news_team_Ret r = answer(*client_, &Zentroapi::get_news_team, all);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.badges.size(), 1);
        QCOMPARE(r.badges.first().team, kTeam);
        get_news_Arg one;
        one.categories = 16;
        one.team = kTeam;
        QCOMPARE(answer(*client_, &Zentroapi::get_news, one).result, 0);
        one.team = 987654;
        QVERIFY(answer(*client_, &Zentroapi::get_news, one).result != 0);
    }

    // Every counter is the stores' own count: a vote answered, a schedule
    // and a to-do assigned and their notices read move it by one.
    void newsCountsFollowTheStores()
    {
        // Asks the service afresh at each call. value(0) gives a default row if the answer has
        // none, so there is no read out of range.
        const auto badges = [this] {
            get_news_team_Arg all;
            all.categories = 245;
            all.teams = { kTeam };
            const get_news_team_Ret r = answer(*client_, &Zentroapi::get_news_team, all);
            return r.badges.value(0);
        };
        // A reference to the store the service itself answers from, so a change made through it
        // shows in the next badges() call without a request.
        DemoNoteStore& notes = demo_->findChild<DemoNoteRoutes*>()->store();
        DemoScheduleStore* items = nullptr;
        for (QObject* child : demo_->children()) {
            if (auto* routes = dynamic_cast<DemoScheduleRoutes*>(child))
                items = &routes->store();
        }
        QVERIFY(items);
        // Taken before anything is changed. The later checks are differences from it, so they do
        // not depend on how many entries the seed holds.
        const news_team_info start = badges();

        // An open vote the user has not answered counts until answered.
        DemoVote open;
        for (const DemoVote& v : notes.votesOf(kDemoId, kTeam)) {
            // The last vote that fits is kept. It must have an item, because the first one is
            // picked below, and an index still at 0 after the loop means that none was found.
            if (!v.ended && v.creator != kDemoId && !v.picks.contains(kDemoId) && !v.items.isEmpty())
                open = v;
        }
        QVERIFY2(open.index != 0, "the seed has an open vote for the demo user");
        QVERIFY(start.vote >= 1);
        QVERIFY(notes.pick(open.index, kDemoId, { open.items.first().seq }));
        QCOMPARE(badges().vote, start.vote - 1);

        // A schedule and a to-do assigned by a colleague: one unread notice each.
        const qint64 schedule = items->addSchedule(kMina,
                                                   QJsonObject { { "teamSeq", kTeam },
                                                                 { "title", "Review" },
                                                                 { "attendees", QJsonArray { kDemoId } } });
        // The people concerned go under assignUsers for a to-do but under attendees for a
        // schedule.
        const qint64 todo = items->addTodo(kMina,
                                           QJsonObject { { "teamSeq", kTeam },
                                                         { "title", "Write it" },
                                                         { "assignUsers", QJsonArray { kDemoId } } });
        QVERIFY(schedule && todo);
        const news_team_info assigned = badges();
        QCOMPARE(assigned.schedule, start.schedule + 1);
        QCOMPARE(assigned.todo, start.todo + 1);
        for (const char* kind : { "schedule", "todo" }) {
            // The counters must return to their starting values, so the first notice listed has to
            // be the one just added, or at least one that was counted as unread.
            const QJsonObject notice = items->informs(QLatin1String(kind), kDemoId, kTeam).first();
            QVERIFY(items->setInformStatus(QLatin1String(kind), kDemoId, kTeam,
                                           qint64(notice.value("notiSeq").toDouble()), 2));
        }
        const news_team_info read = badges();
        QCOMPARE(read.schedule, start.schedule);
        QCOMPARE(read.todo, start.todo);
    }

    void presenceOfMany()
    {
        // The service takes 200 ids at most: more go in batches, and every member answers.
        QVector<qint64> ids;
        // 450 ids, 800 to 1249, need three requests of at most 200: 200, 200 and 50. Taken in
        // order, 1001 and 1002 fall into the second batch, so an answer built from the first batch
        // alone would lack both.
        for (qint64 id = 800; id < 1250; ++id)
            ids.append(id);
        const get_user_pcstatus_team_Ret seen = presenceOf(ids);
        QCOMPARE(seen.result, 0);
        QVERIFY(seen.users.contains(kDemoId));
        QVERIFY(seen.users.contains(kMina));
        QVERIFY(service_->requests("GET", "/v1/user/pcstatus/team/{team}").size() >= 3);
    }

    void profilePicture()
    {
        get_thumb_profile_Arg arg;
        // The call takes a full address, so it is built from the running test service. 1002 is
        // Mina's id.
        arg.requestUrl = service_->url("/profile/1002.png").toString();
        const get_thumb_profile_Ret r = answer(*client_, &Zentroapi::get_thumb_profile, arg);
        QCOMPARE(r.result, 0);
        // Checks the first four bytes of the PNG signature. The hex escape ends before the P,
        // which is not a hex digit.
        QVERIFY(r.imageData.startsWith("\x89PNG"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class, under a name that follows this file's.
ZENTRO_TEST_MAIN(TestDemoUser)
#include "tst_demouser.moc"
