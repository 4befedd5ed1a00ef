/*
 * Opens the schedule detail window on the demo service and checks what it shows, what it sends and
 * what it tells the program's header. The window tests go through open(), wait for the replies
 * with testkit::settle(), and then read the window, the request log, the shown message boxes and
 * the calls recorded in header_. Answers to message boxes are queued before the click or load that
 * raises the box. The header is installed once for the run, so init() empties its call list, and
 * cleanup() deletes whatever window a test left open. repeatTexts() needs no window and checks the
 * wording of repeat rules alone.
 */
#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include "Settle.h"
#include "TestMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
// MyUserId() answers with this id, and the people window is expected to list it first among the
// attendees of kWeekly.
constexpr qint64 kDemoUser = 1001;
constexpr qint64 kWeekly = 7001; // a series of Mondays, written by the colleague
constexpr qint64 kRelease = 7002; // a single all-day schedule of the demo user

// The header as the detail window reaches it; it opens and closes the
// window it was given as the program's header would.
class RecordingHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kDemoUser; }
    // Logs first, then shows the window only if it holds the id asked for. With window on 7002, a
    // call for 7002 shows it again, while a call for 7999 is merely logged.
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override
    {
        calls << QStringLiteral("detail %1 %2 %3").arg(team).arg(schedule).arg(day.toString(Qt::ISODate));
        if (window && window->ScheduleId() == schedule)
            window->show();
        return 1;
    }
    // The id is compared here as well, so closing one schedule leaves a window on another one
    // alone.
    void CloseScheduleDetail(qint64 schedule) override
    {
        calls << QStringLiteral("close %1").arg(schedule);
        if (window && window->ScheduleId() == schedule)
            window->close();
    }
    void OnScheduleSaved(const schedule_info& s) override
    {
        calls << QStringLiteral("saved %1").arg(s.scheduleSeq);
    }
    void OnScheduleDeleted(const schedule_info& s) override
    {
        calls << QStringLiteral("deleted %1 %2").arg(s.teamSeq).arg(s.scheduleSeq);
    }
    void OnEventSchedule(const get_events_Ret::Event_Schedule& e) override
    {
        calls << QStringLiteral("event %1 %2 %3").arg(e.EventType).arg(e.team).arg(e.schedule);
    }
    void RequestScheduleNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    // The window deletes itself when closed; a QPointer then reads null, which the handlers above
    // and cleanup() depend on.
    QPointer<ScheduleDetailDlg> window;
    // Holds the calls in order of arrival. Tests compare these strings whole, so the wording and
    // argument order in each handler are part of what they expect.
    QStringList calls;
};

// Fills the repeat fields and leaves the others at their defaults. The end date has to stay the
// day that repeatTexts() puts in place of %E.
schedule_info rule(int status, int type, const QString& info, int period)
{
    schedule_info s;
    s.repeatStatus = status;
    s.repeatType = type;
    s.repeatInfo = info;
    s.repeatPeriod = period;
    s.repeatEndDate = QDateTime(QDate(2027, 3, 31), QTime(0, 0));
    return s;
}

} // namespace

// header_ is a member because HeaderLink::Install() gets its address, and a lambda returning it,
// for the whole run.
class TestScheduleDetail : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;

    // Returns a window that deletes itself on close, so a test that expects it to close must hold
    // it in a QPointer. An invalid day skips SetDate() and leaves the window to go by the
    // occurrence it loads.
    ScheduleDetailDlg* open(qint64 schedule, const QDate& day)
    {
        auto* dlg = new ScheduleDetailDlg(kTeam, schedule);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        if (day.isValid())
            dlg->SetDate(day);
        // Set before show(), so a header call made from then on already finds the window.
        header_.window = dlg;
        dlg->show();
        return dlg;
    }

    // Callers take last() of this list, which must not be done on an empty one.
    QList<TestRequest> deletes() const { return service_->requests("DELETE", "/v3/schedule"); }

private slots:
    void initTestCase()
    {
        // QtTest runs the most derived slot of a given name, so the base class's part has to be
        // called by hand here, in init() and in cleanup().
        DemoClientTest::initTestCase();
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("detail-demo@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        // The title test looks for this team's name in brackets at the end of the window title.
        TeamPool::instance()->AddTeam(team);
    }

    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // data() is null once the window has deleted itself, and deleting null does nothing. The
        // window goes before the base class's cleanup runs.
        delete header_.window.data();
        // An empty runner replaces the lambda a test may have set, so it doesn't act on the next
        // test's editor.
        ScheduleDetailDlg::SetEditorRunner({});
        // An answer left in the queue would be given to the first box of a later test.
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void repeatTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("pattern"); // %E the end text; %1.. weekday names by number
        QTest::newRow("daily") << 1 << 0 << "" << 0 << "Daily, ends: %E";
        // Each digit of the info is one weekday: "14" reads as 1 and 4, Monday and Thursday.
        QTest::newRow("weekly, Monday and Thursday") << 2 << 2 << "14" << 0 << "Weekly %1,%4, ends: %E";
        // Both numbers for Sunday must come out as the same name, so the pattern has %7 twice.
        QTest::newRow("weekly, 7 and 0 are Sunday") << 2 << 2 << "70" << 0 << "Weekly %7,%7, ends: %E";
        QTest::newRow("monthly by day") << 3 << 1 << "15" << 0 << "Monthly on day 15, ends: %E";
        // For a rule by week the info holds the weekday and the period the week: 3 and 2 give the
        // second Wednesday. The row above has the same status, but its type makes the info a day
        // of the month.
        QTest::newRow("monthly by week") << 3 << 2 << "3" << 2 << "Monthly on the second %3, ends: %E";
        // The info is month, then day: "3,15" is 15 March.
        QTest::newRow("yearly by date") << 4 << 5 << "3,15" << 0 << "Yearly on 15 March, ends: %E";
        QTest::newRow("yearly by week")
            << 4 << 6 << "3,1" << 2 << "Yearly on the second %1 of March, ends: %E";
        // With no comma there is a month but no weekday. The name stays empty, which leaves the
        // two spaces in the expected text.
        QTest::newRow("yearly of one part")
            << 4 << 6 << "3" << 2 << "Yearly on the second  of March, ends: %E";
        QTest::newRow("no repeat") << 0 << 0 << "" << 0 << "";
    }

    void repeatTexts()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(QString, info);
        QFETCH(int, period);
        QFETCH(QString, pattern);
        QString expected = pattern;
        expected.replace("%E", WeekdayDateText(QDate(2027, 3, 31)));
        // arg() fills the %1 and leaves the first percent sign, so d = 4 searches for "%4".
        for (int d = 1; d <= 7; ++d)
            expected.replace(QStringLiteral("%%1").arg(d), WeekdayName(d));
        QCOMPARE(ScheduleDetailDlg::RepeatText(rule(status, type, info, period)), expected);
    }

    void loadShowsTheScheduleAndItsButtons_data()
    {
        QTest::addColumn<qint64>("schedule");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("the user's own") << kRelease << true << false;
        QTest::newRow("a colleague's series") << kWeekly << false << true;
    }

    void loadShowsTheScheduleAndItsButtons()
    {
        QFETCH(qint64, schedule);
        QFETCH(bool, mine);
        QFETCH(bool, repeats);
        ScheduleDetailDlg* dlg = open(schedule, QDate(2026, 12, 21));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg->Schedule().scheduleSeq, schedule);
        QVERIFY(dlg->windowTitle().startsWith("Schedule: "));
        QVERIFY(dlg->windowTitle().endsWith(" [Bluefield Ltd]"));
        // Edit and Delete follow who wrote the schedule, the repeat line whether it is a series;
        // the two rows have these the opposite way round.
        QCOMPARE(dlg->EditButton()->isVisible(), mine);
        QCOMPARE(dlg->DeleteButton()->isVisible(), mine);
        QCOMPARE(dlg->findChild<QLabel*>("repeatDateLabel_")->isVisible(), repeats);
        QVERIFY(header_.calls.contains(QStringLiteral("news 1")));
        QVERIFY(header_.calls.contains(QStringLiteral("event 58 1 %1").arg(schedule)));
        // A second load keeps one suffix.
        const QString title = dlg->windowTitle();
        // If the suffix were added to the title already shown, this load would leave it there
        // twice.
        dlg->Reload();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg->windowTitle(), title);
    }

    // The arrow beside the attendees lists them in the people window, in
    // their order and without tabs; a second click replaces the window, and
    // it goes with the detail window.
    void theArrowListsTheAttendees()
    {
        QPointer<ScheduleDetailDlg> dlg = open(kWeekly, QDate(2026, 12, 21));
        QVERIFY(testkit::settle(*service_));
        QTRY_VERIFY(dlg->MorePeopleButton()->isVisible());
        QTest::mouseClick(dlg->MorePeopleButton(), Qt::LeftButton);
        QPointer<PeopleDetailView> first = dlg->PeopleView();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QString("Attendees (3 people)"));
        QStringList users;
        for (const people_row_info& row : first->FirstEntries())
            users << QString::number(row.user_id);
        // The order counts as well as the members, and their number must agree with the title's 3.
        QCOMPARE(users, (QStringList { "1001", "1002", "1011" }));
        QVERIFY(first->SecondEntries().isEmpty());
        QVERIFY(!first->TabHeader()->isVisible());

        QTest::mouseClick(dlg->MorePeopleButton(), Qt::LeftButton);
        QPointer<PeopleDetailView> second = dlg->PeopleView();
        // The first view may still exist at this point, so it is compared by address here and its
        // deletion is awaited afterwards.
        QVERIFY(second && second != first);
        QTRY_VERIFY(first.isNull());
        dlg->close();
        QTRY_VERIFY(second.isNull());
    }

    void refusedLoadsClose_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << "Only its attendees can see this schedule.";
        QTest::newRow("404") << 404 << "This schedule has been deleted.";
        QTest::newRow("500") << 500 << "An unknown error occurred.";
    }

    void refusedLoadsClose()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // The route is replaced before the window opens, because the first load is the one to be
        // refused.
        service_->route("GET", "/v3/schedule", TestReply::json(QJsonObject { { "code", "x" } }, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<ScheduleDetailDlg> dlg = open(kRelease, QDate());
        QVERIFY(testkit::settle(*service_));
        // The window closes by itself after the message; nothing in the test closes it.
        QTRY_VERIFY(!dlg);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
    }

    void deleteASingleSchedule()
    {
        QPointer<ScheduleDetailDlg> dlg = open(kRelease, QDate(2026, 12, 18));
        QVERIFY(testkit::settle(*service_));
        // Two boxes come up, the question and then the notice of success, so two answers are
        // queued in that order.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->DeleteButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QTRY_VERIFY(!dlg);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Are you sure you want to delete the schedule?"));
        QCOMPARE(MsgBox::ShownBoxes().last().text, QStringLiteral("The schedule has been deleted."));
        const TestRequest sent = deletes().last();
        QCOMPARE(sent.query.queryItemValue("changeType"), QStringLiteral("CURRENT"));
        // A single schedule is deleted as CURRENT and carries no start date, unlike the AFTER
        // request of a series.
        QVERIFY(!sent.query.hasQueryItem("startDate"));
        QVERIFY(header_.calls.contains("deleted 1 7002"));
    }

    void deleteTheRestOfASeries_data()
    {
        QTest::addColumn<QDate>("opened");
        QTest::addColumn<QString>("start");
        // The start sent is the day the window was opened at: 21 December gives "20261221".
        QTest::newRow("at its occurrence") << QDate(2026, 12, 21) << "20261221";
        // Without a date the loaded occurrence is the one: AFTER never goes without a start.
        QTest::newRow("without a date") << QDate() << "20261214";
    }

    void deleteTheRestOfASeries()
    {
        QFETCH(QDate, opened);
        QFETCH(QString, start);
        // The series is the colleague's; its menu's action is run directly.
        QPointer<ScheduleDetailDlg> dlg = open(kWeekly, opened);
        QVERIFY(testkit::settle(*service_));
        // Makes sure the demo data really is a series; AFTER would mean nothing on a single
        // schedule.
        QVERIFY(dlg->Schedule().repeatStatus != 0);
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg->DeleteAfterAction()->trigger();
        QVERIFY(testkit::settle(*service_));
        // Without this check, last() on an empty list would crash the run instead of failing the
        // test.
        QVERIFY(!deletes().isEmpty());
        const TestRequest sent = deletes().last();
        QCOMPARE(sent.query.queryItemValue("changeType"), QStringLiteral("AFTER"));
        QCOMPARE(sent.query.queryItemValue("startDate"), start);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Are you sure you want to delete this and all later events?"));
    }

    void aFailedDeleteSaysSoAndStays()
    {
        service_->route("DELETE", "/v3/schedule", TestReply::empty(500));
        QPointer<ScheduleDetailDlg> dlg = open(kRelease, QDate(2026, 12, 18));
        QVERIFY(testkit::settle(*service_));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->DeleteButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        // The question and the error make two boxes, and the second is the error.
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 2);
        QCOMPARE(MsgBox::ShownBoxes().last().text, QStringLiteral("An unknown error occurred."));
        QVERIFY(dlg);
        QCOMPARE(dlg->Schedule().scheduleSeq, kRelease);
        // The header hears of a deletion only after the service has accepted it.
        QVERIFY(!header_.calls.contains("deleted 1 7002"));
    }

    void aChangeFromTheDetailReopensIt_data()
    {
        QTest::addColumn<int>("returned"); // the id the service answers the change with
        QTest::addColumn<bool>("stays");
        // QtTest checks the type of each value against its column, so the qint64 id is cast to
        // int.
        QTest::newRow("the same schedule") << int(kRelease) << true;
        // 7999 isn't the id the window holds, so RecordingHeader logs the call and doesn't show
        // the window again.
        QTest::newRow("a schedule split off") << 7999 << false;
    }

    void aChangeFromTheDetailReopensIt()
    {
        QFETCH(int, returned);
        QFETCH(bool, stays);
        service_->route("PUT", "/v3/schedule", TestReply::json(QJsonObject { { "result", returned } }));
        QPointer<ScheduleDetailDlg> dlg = open(kRelease, QDate(2026, 12, 18));
        QVERIFY(testkit::settle(*service_));
        // The editor's modal run: its Modify is clicked and its reply comes in
        // while it runs, as it would inside exec().
        ScheduleDetailDlg::SetEditorRunner([this](QDialog* editor) {
            QTest::mouseClick(editor->findChild<QPushButton*>("createButton_"), Qt::LeftButton);
            // A failing QVERIFY returns from this lambda only; the test function carries on after
            // the click that started it.
            QVERIFY(testkit::settle(*service_));
        });
        // Counted before the edit, so that the reload after it can be checked as exactly one more
        // request.
        const int loads = service_->requests("GET", "/v3/schedule").size();
        QTest::mouseClick(dlg->EditButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        // mid() cuts off the calls of the first load. What follows must be close, saved, detail in
        // that order, and the news and event calls come again only if the window reloads.
        QCOMPARE(header_.calls.mid(header_.calls.indexOf("close 7002")),
                 (QStringList { "close 7002", QStringLiteral("saved %1").arg(returned),
                                QStringLiteral("detail 1 %1 2026-12-18").arg(returned) })
                     + (stays ? QStringList { "news 1", "event 58 1 7002" } : QStringList()));
        if (stays) {
            QVERIFY(dlg);
            QVERIFY(dlg->isVisible());
            QCOMPARE(service_->requests("GET", "/v3/schedule").size(), loads + 1);
        } else {
            QTRY_VERIFY(!dlg);
        }
    }
};

// The .moc file has to be included below because the Q_OBJECT class is declared in this source
// file and not in a header.
ZENTRO_TEST_MAIN(TestScheduleDetail)
#include "tst_scheduledetail.moc"
