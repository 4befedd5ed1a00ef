/*
 * Runs the calendar window through its month, week and day views on the demo service. open() shows
 * the window at a date; the tests then click its buttons, wait with settle(), and compare the
 * ranges and holiday years read back from the request log. The clock and today's date come from
 * functions set in initTestCase(), so the refresh limit and the Today button don't depend on real
 * time. nowMs_ is shared by the whole run and is only ever raised. dlg_ owns the window, and
 * cleanup() destroys it before the base class's cleanup.
 */
#include "../common/EnglishAtScale.h"
#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/MonthlyScheduleWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDlg.h"
#include "schedule/ScheduleSearchDlg.h"
#include "schedule/TimelineContentsWidget.h"
#include "schedule/TimelineFrameWidget.h"
#include "schedule/TimelineHeaderWidget.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include "Settle.h"
#include "SourceTexts.h"
#include "TestMain.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
// A Saturday, the last day of the week from 13 to 19 December.
const QDate kDecember(2026, 12, 19); // the demo's calendar lies around it
// A Wednesday in the week after kDecember, so a jump to today can be told from staying where the
// window was.
const QDate kToday(2026, 12, 23); // what the windows take for today

// Keeps the order of the list and marks holidays, so "holiday:Christmas Day" can't be mistaken for
// a schedule with that title.
QStringList titles(const QVector<schedule_info>& list)
{
    QStringList out;
    for (const schedule_info& s : list)
        out << (s.holiday ? QStringLiteral("holiday:") : QString()) + s.title;
    return out;
}

} // namespace

class TestScheduleDlg : public DemoClientTest
{
    Q_OBJECT

    std::unique_ptr<ScheduleDlg> dlg_;
    // The clock lambda reads this member at each call, so raising it moves the window's time at
    // once.
    qint64 nowMs_ = 1000000000;

    // One entry for each request, in the order of the log; a month reads "20261201-20261231". The
    // log keeps growing until clearRequests(), which is why tests look at the whole list, its last
    // entry or the change in its size.
    QStringList ranges() const
    {
        QStringList out;
        for (const TestRequest& r : service_->requests("GET", "/v3/user/schedule"))
            out << r.query.queryItemValue("startDate") + "-" + r.query.queryItemValue("endDate");
        return out;
    }

    // A year that appears once although several ranges touched it shows that the window kept its
    // holidays.
    QStringList holidayYears() const
    {
        QStringList out;
        for (const TestRequest& r : service_->requests("GET", "/v3/schedule/holiday"))
            out << r.query.queryItemValue("year");
        return out;
    }

    // The date is set before show(), so the first load is already for its month. The result is
    // false if the window wasn't exposed or the service didn't settle in time, so call it inside
    // QVERIFY.
    bool open(const QDate& date)
    {
        dlg_ = std::make_unique<ScheduleDlg>(kTeam);
        dlg_->SetCurrentDate(date);
        dlg_->show();
        return QTest::qWaitForWindowExposed(dlg_.get()) && testkit::settle(*service_);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Finds a button by its object name, so renaming one in the window breaks these tests: the
    // result is then null.
    QPushButton* button(const char* name) const { return dlg_->findChild<QPushButton*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        // Registers the resources by hand, which Qt requires when they are linked in from a static
        // library.
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("calendar-demo@zentro.example"), this);
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        ScheduleDlg::SetClock([this] { return nowMs_; });
        ScheduleDlg::SetTodaySource([] { return kToday; });
    }

    void cleanup()
    {
        // The window goes while the service is still there, and a test that already reset dlg_
        // does no harm.
        dlg_.reset();
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        DemoClientTest::cleanup();
    }

    void firstShowLoadsTheMonthWithItsHolidays()
    {
        QVERIFY(open(kDecember));
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Calendar [Bluefield Ltd]"));
        QCOMPARE(ranges(), QStringList { "20261201-20261231" });
        QCOMPARE(holidayYears(), QStringList { "2026" });
        QCOMPARE(dlg_->ViewMode(), int(ScheduleDlg::Monthly));
        QVERIFY(dlg_->Calendar()->isVisible());
        const auto& days = dlg_->DaySchedules();
        // The holiday has to be first in its day's list, ahead of schedules on the same day.
        QCOMPARE(titles(days.value(QDate(2026, 12, 25))).first(), QStringLiteral("holiday:Christmas Day"));
        QVERIFY(titles(days.value(QDate(2026, 12, 14))).contains("Weekly planning"));
        QVERIFY(titles(days.value(QDate(2026, 12, 18))).contains("Release day"));
        // The month view holds the same rows.
        QCOMPARE(dlg_->Calendar()->DayItems().value(QDate(2026, 12, 25)).first().schedule.title,
                 QStringLiteral("Christmas Day"));
        // Weeks run from Sunday, under the labels "Sun" to "Sat".
        QCOMPARE(dlg_->Calendar()->firstDayOfWeek(), Qt::Sunday);
        // The mode already shown asks nothing.
        service_->clearRequests();
        // The log was emptied just before, so any range found afterwards would come from this
        // click.
        click(button("monthlyButton_"));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(ranges().isEmpty());
    }

    void weekRanges_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // QDate numbers Sunday as 7, so taking dayOfWeek() off the date would lead back to 6
        // December instead of staying on the 13th.
        QTest::newRow("a Sunday starts its week")
            << QDate(2026, 12, 13) << QDate(2026, 12, 13) << QDate(2026, 12, 19);
        QTest::newRow("a Saturday ends it")
            << QDate(2026, 12, 19) << QDate(2026, 12, 13) << QDate(2026, 12, 19);
        // 1 January 2027 is a Friday: five days back is Sunday 27 December, one day on is Saturday
        // 2 January.
        QTest::newRow("across the year") << QDate(2027, 1, 1) << QDate(2026, 12, 27) << QDate(2027, 1, 2);
    }

    void weekRanges()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(ScheduleDlg::WeekStart(date), first);
        QCOMPARE(ScheduleDlg::WeekEnd(date), last);
    }

    void dateHeaders_data()
    {
        // 0 is the month, 1 the week and 2 the day view. Only the week can touch two months, so
        // only its text can hold a range.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::newRow("month") << 0 << QDate(2017, 4, 30) << "2017y 4m"
                               << "April 2017";
        QTest::newRow("day") << 2 << QDate(2017, 4, 30) << "2017y 4m 30d"
                             << "30 April 2017";
        // This Sunday's week ends on Saturday 31 December and so just stays within the month.
        QTest::newRow("week in one month") << 1 << QDate(2016, 12, 25) << "2016y 12m"
                                           << "December 2016";
        // 30 April 2017 is a Sunday whose week runs to 6 May, hence both months. The year is given
        // once, as it is the same for both.
        QTest::newRow("week of two months from its Sunday") << 1 << QDate(2017, 4, 30) << "2017y 4m ~ 5m"
                                                            << "Apr – May 2017";
        // One day earlier the week is 23 to 29 April, which lies in a single month.
        QTest::newRow("the Saturday before") << 1 << QDate(2017, 4, 29) << "2017y 4m"
                                             << "April 2017";
        // The week runs from 31 December to 6 January, so each month needs its own year.
        QTest::newRow("week of two years") << 1 << QDate(2017, 12, 31) << "2017y 12m ~ 2018y 1m"
                                           << "Dec 2017 – Jan 2018";
    }

    // In the source keys, and as the English catalogue words them (the
    // months named, in English order).
    void dateHeaders()
    {
        QFETCH(int, mode);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QFETCH(QString, english);
        {
            // The inner block ends this object's life before the English catalogue is loaded, so
            // the two comparisons don't mix.
            const testkit::SourceTexts sourceTexts;
            QCOMPARE(ScheduleDlg::DateHeaderText(mode, date), text);
        }
        EnglishAtScale inEnglish(100);
        // Tells a catalogue that failed to load from a wrong wording.
        QVERIFY(inEnglish.Loaded());
        QCOMPARE(ScheduleDlg::DateHeaderText(mode, date), english);
    }

    void weekAcrossTheYearAsksForBothYears()
    {
        QVERIFY(open(kDecember));
        click(button("weeklyButton_"));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(dlg_->WeekView()->isVisible());
        QVERIFY(!dlg_->Calendar()->isVisible());
        click(button("rightButton_"));
        QVERIFY(testkit::settle(*service_));
        // The first entry is the month from open(). The weekly button then asks for the week
        // around the 19th, and the arrow for the week after.
        QCOMPARE(ranges(), (QStringList { "20261201-20261231", "20261213-20261219", "20261220-20261226" }));
        QCOMPARE(holidayYears(), QStringList { "2026" }); // cached for the window's life
        click(button("rightButton_"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().last(), QStringLiteral("20261227-20270102"));
        // The week from 27 December to 2 January touches two years, but 2026 is already held and
        // only 2027 is asked for.
        QCOMPARE(holidayYears(), (QStringList { "2026", "2027" }));
        // New Year's Day heads Friday's strip.
        TimelineHeaderWidget* friday = dlg_->WeekView()->Headers().at(5);
        // Columns count from Sunday as 0, so index 5 is Friday and index 1, used below, is Monday.
        QCOMPARE(friday->Date(), QDate(2027, 1, 1));
        // grab() paints the strip off screen, and its hit items are read only after that paint.
        friday->grab();
        QCOMPARE(friday->HitItems().first().schedule.title, QStringLiteral("New Year's Day"));
        // Monday's weekly planning is a timed block.
        TimelineContentsWidget* monday = dlg_->WeekView()->Contents().at(1);
        QCOMPARE(monday->Date(), QDate(2026, 12, 28));
        QVERIFY(titles(monday->Schedules()).contains("Weekly planning"));

        // Month navigation keeps the day within the shorter month.
        click(button("monthlyButton_"));
        QVERIFY(testkit::settle(*service_));
        // Two steps of a week led from 19 December to 2 January, so the month view opened on
        // January and one step left asks for December.
        QCOMPARE(dlg_->CurrentDate(), QDate(2027, 1, 2));
        click(button("leftButton_"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().last(), QStringLiteral("20261201-20261231"));
    }

    void aFailedHolidayRequestHoldsNothingBack()
    {
        // Only the holiday request fails; the request for schedules keeps its normal reply.
        service_->route("GET", "/v3/schedule/holiday", TestReply::empty(500));
        QVERIFY(open(kDecember));
        // The month's schedules show although the holidays never came.
        QVERIFY(dlg_->Calendar()->DayItems().contains(QDate(2026, 12, 14)));
        QVERIFY(!titles(dlg_->DaySchedules().value(QDate(2026, 12, 25))).contains("holiday:Christmas Day"));
        // A failed holiday request is silent, whereas a failed schedule request raises a box, as
        // aFailedReplyKeepsWhatWasShown() checks.
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // Not cached: the next range of the year asks again.
        click(button("dailyButton_"));
        QVERIFY(testkit::settle(*service_));
        // Asking for 2026 twice shows that the failure wasn't stored; after a good reply the year
        // is asked for once.
        QCOMPARE(holidayYears(), (QStringList { "2026", "2026" }));
    }

    void aStaleReplyIsDropped()
    {
        QVERIFY(open(kDecember));
        // November's reply is held; January is asked for after it and answered first.
        const QJsonObject november {
            { "result",
              QJsonArray { QJsonObject { { "date", "20261105" },
                                         { "scheduleList",
                                           QJsonArray { QJsonObject { { "scheduleSeq", 99 },
                                                                      { "teamSeq", 1 },
                                                                      { "title", "Stale" },
                                                                      { "startDate", "20261105" },
                                                                      { "startTime", "0900" },
                                                                      { "endDate", "20261105" },
                                                                      { "endTime", "1000" } } } } } } }
        };
        // Holds the reply for the range starting on 1 November and answers the other ranges at
        // once with an empty list. Only the held reply can therefore bring in the "Stale"
        // schedule.
        service_->route("GET", "/v3/user/schedule", [november](const TestRequest& r) {
            if (r.query.queryItemValue("startDate") == QLatin1String("20261101"))
                return TestReply::held(
                    "november", 20000, TestReply::empty(504),
                    [november] { return TestReply::json(november); }, [] { return false; });
            return TestReply::json(QJsonObject { { "result", QJsonArray() } });
        });
        click(button("leftButton_")); // November, held
        // Waits until November's request has reached the service; only then are the next clicks
        // sure to come after it.
        QTRY_COMPARE(service_->heldCount("november"), 1);
        click(button("rightButton_"));
        click(button("rightButton_")); // January
        // November's reply is still held while this waits; the plain settle() comes after wake().
        QVERIFY(testkit::settle(*service_, 10000, 1));
        // The clicks led from 19 December to 19 November, back to 19 December and on to 19
        // January.
        QCOMPARE(dlg_->CurrentDate(), QDate(2027, 1, 19));
        QVERIFY(service_->wake("november"));
        QVERIFY(testkit::settle(*service_));
        // The late reply has arrived by now, and neither its day nor its month may replace
        // January.
        QVERIFY(!dlg_->DaySchedules().contains(QDate(2026, 11, 5)));
        QCOMPARE(dlg_->Calendar()->monthShown(), 1);
        // overrideCursor() is null only when no override is left in place, so even a dropped reply
        // must not leave one behind.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void aFailedReplyKeepsWhatWasShown()
    {
        QVERIFY(open(kDecember));
        click(button("weeklyButton_"));
        QVERIFY(testkit::settle(*service_));
        const QVector<schedule_info> shown = dlg_->WeekView()->Contents().at(1)->Schedules();
        // If Monday were empty to begin with, the comparison at the end would hold without proving
        // anything.
        QVERIFY(!shown.isEmpty());
        // Replaced only after the week has loaded, so there is something on screen for the failure
        // to keep.
        service_->route("GET", "/v3/user/schedule", TestReply::empty(500));
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(button("rightButton_"));
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, ScheduleDlg::tr("unknown error."));
        QCOMPARE(titles(dlg_->WeekView()->Contents().at(1)->Schedules()), titles(shown));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void seeMoreOpensTheDay()
    {
        QVERIFY(open(kDecember));
        // Emits the calendar's own signal in place of a click on the day cell.
        emit dlg_->Calendar()->sig_showTimeline(QDate(2026, 12, 14));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg_->ViewMode(), int(ScheduleDlg::Daily));
        QVERIFY(dlg_->DayView()->isVisible());
        QCOMPARE(ranges().last(), QStringLiteral("20261214-20261214"));
        // 14 December is a Monday, and index 1 is also Monday's place in the week view.
        QVERIFY(titles(dlg_->DayView()->Contents().at(1)->Schedules()).contains("Weekly planning"));
        // Today always reloads.
        const int before = ranges().size();
        click(button("todayButton_"));
        QVERIFY(testkit::settle(*service_));
        // A move to another day would load in any case; the single extra request shows that the
        // button doesn't ask twice.
        QCOMPARE(ranges().size(), before + 1);
        QCOMPARE(dlg_->CurrentDate(), kToday);
        QCOMPARE(ranges().last(), QStringLiteral("20261223-20261223"));
    }

    void refreshAtMostOnceInTwoSeconds()
    {
        QVERIFY(open(kDecember));
        // Moves the clock far past anything the opening may have noted, so the first click is sure
        // to count.
        nowMs_ += 100000;
        const int before = ranges().size();
        click(button("refreshButton_"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().size(), before + 1);
        // 1999 ms after the accepted refresh is still too early and sends nothing.
        nowMs_ += 1999;
        click(button("refreshButton_"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().size(), before + 1);
        // This makes exactly 2000 ms since the last accepted refresh. It also shows that the
        // refused click didn't restart the wait, since that click was only 1 ms ago.
        nowMs_ += 1;
        click(button("refreshButton_"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().size(), before + 2);
    }

    void pickedDateShowsItsMonth()
    {
        QVERIFY(open(kDecember));
        click(button("dateButton_"));
        QPointer<DatePickWidget> picker = dlg_->DatePicker();
        QVERIFY(picker);
        click(button("dateButton_"));
        // A second click while the picker is open must keep the same picker, not make another.
        QCOMPARE(dlg_->DatePicker(), picker.data());
        emit picker->sig_singleSelected(QDate(2027, 3, 9));
        // The picker disappears once a date is chosen, and its deletion may come after the signal
        // returns.
        QTRY_VERIFY(!picker);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(ranges().last(), QStringLiteral("20270301-20270331"));
        QCOMPARE(dlg_->Calendar()->monthShown(), 3);
    }

    void addButtonOpensOneEditorAtTheShownDate()
    {
        QVERIFY(open(kDecember));
        QSkinButton* add = dlg_->AddButton();
        const QRect r = dlg_->rect();
        // right() and bottom() name the last pixel inside a QRect. In a window 500 wide at scale
        // 1, right() is 499 and the button's last column is 478, which leaves 21 columns free.
        QCOMPARE(add->geometry().bottomRight(),
                 QPoint(r.right() - DpiScaled(20) - 1, r.bottom() - DpiScaled(20) - 1));
        click(add);
        QPointer<NewScheduleDlg> editor = dlg_->ScheduleEditor();
        QVERIFY(editor);
        QCOMPARE(editor->Team(), kTeam);
        // The editor starts at the date the calendar shows, not at today, which is kToday here.
        QCOMPARE(editor->StartTime().date(), kDecember);
        click(add);
        QCOMPARE(dlg_->ScheduleEditor(), editor.data());
        // The editor must not outlive the calendar that opened it.
        dlg_.reset();
        QTRY_VERIFY(!editor);
    }

    void searchOpensOnceAndClosesWithTheCalendar()
    {
        QVERIFY(open(kDecember));
        click(button("searchButton_"));
        QPointer<ScheduleSearchDlg> search = dlg_->SearchDlg();
        QVERIFY(search);
        QVERIFY(search->isVisible());
        click(button("searchButton_"));
        QCOMPARE(dlg_->SearchDlg(), search.data());
        // Closing is enough to end the search window; dlg_ still owns the calendar until
        // cleanup().
        dlg_->close();
        QTRY_VERIFY(!search);
    }
};

ZENTRO_TEST_MAIN(TestScheduleDlg)
#include "tst_scheduledlg.moc"
