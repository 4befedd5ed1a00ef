/*
 * Tests the month calendar of schedules by sending mouse and wheel events to its grid and counting
 * colours in grabbed pictures. Every test starts with a new calendar showing April 2026, a clock
 * that moves only on request and an empty list of recorded header calls. A test usually hands over
 * schedules, has the calendar painted and laid out, and then takes the recorded cell and row
 * rectangles to aim its clicks and pixel counts. That order matters, because cells get their
 * rectangles by being painted and rows get theirs from the delayed layout.
 */
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/MonthlyScheduleWidget.h"

#include "TestClock.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 7;
// The day number's colour on a holiday. Its blue part of 109 keeps it apart from the pure red of
// an ordinary Sunday.
const QColor kHoliday(241, 58, 109);

// Takes the place of the header that opens the detail windows. Each request is written down as one
// line of text in the order it comes, so a test can compare both the kind of call and its
// arguments, and no window opens.
class RecordingHeader : public HeaderLink
{
public:
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override
    {
        calls << QStringLiteral("schedule %1 %2 %3").arg(team).arg(schedule).arg(day.toString(Qt::ISODate));
        return 0;
    }
    int ShowTodo(qint64 team, qint64 todo) override
    {
        calls << QStringLiteral("todo %1 %2").arg(team).arg(todo);
        return 0;
    }
    QStringList calls;
};

schedule_info timed(qint64 id, const QDateTime& start, const QDateTime& end, const QString& title)
{
    schedule_info s;
    s.teamSeq = kTeam;
    s.scheduleSeq = id;
    s.title = title;
    s.start = start;
    s.end = end;
    return s;
}

// An hour from 9:00, for tests in which the time of day does not matter.
schedule_info timed(qint64 id, const QDate& day, const QString& title)
{
    return timed(id, QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 0)), title);
}

// Team and schedule numbers are left unset, which is why a click on a holiday is recorded as
// "schedule 0 0".
schedule_info holiday(const QDate& day, const QString& name)
{
    schedule_info s;
    s.title = name;
    s.start = QDateTime(day, QTime(0, 0));
    s.end = QDateTime(day, QTime(23, 59));
    s.allTime = true;
    s.holiday = true;
    return s;
}

schedule_info todo(qint64 id, const QDate& day)
{
    schedule_info s = timed(0, QDateTime(day, QTime(17, 0)), QDateTime(day, QTime(17, 15)), "Report");
    s.todo.teamSeq = kTeam;
    s.todo.todoSeq = id;
    return s;
}

// Today for the calendars that are not about it: far from every month shown.
QDate farFromTheShownMonths()
{
    // A today inside the shown month would draw its accent-coloured circle and upset the tests
    // that count accent pixels.
    return QDate(2031, 9, 9);
}

// How many colours of the image lie near the colour (text is antialiased).
int pixelsNear(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 12)
{
    // Each channel is compared on its own: with a tolerance of 12, a red of 241 matches 229 to
    // 253. The rectangle is clipped to the image, so one that is null or lies wholly outside
    // counts 0.
    int n = 0;
    for (int y = qMax(0, rect.top()); y <= qMin(image.height() - 1, rect.bottom()); ++y) {
        for (int x = qMax(0, rect.left()); x <= qMin(image.width() - 1, rect.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    }
    return n;
}

} // namespace

// The fixture keeps one calendar, clock and recording header for the running test. init() rebuilds
// the first two and empties the header's list, while the header itself lives as long as the
// fixture because it is installed only once.
class TestMonthCalendar : public QObject
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<MonthlyScheduleWidget> calendar_;
    std::unique_ptr<testkit::TestClock> clock_;

    // A month whose first is not a Sunday, so neighbouring days fill the grid.
    const QDate month_ = QDate(2026, 4, 15);

    // Looks up the table by the object name QCalendarWidget gives its inner view. Mouse events go
    // to this viewport, and the cell and row rectangles are in its coordinates.
    QWidget* viewport() const
    {
        return calendar_->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->viewport();
    }

    // Replaces the current calendar, so a test may call it again for another size or month.
    // Selecting the date also turns the calendar to its month. A failing QVERIFY leaves only this
    // helper, not the test that called it.
    void makeCalendar(const QSize& size, const QDate& selected)
    {
        calendar_ = std::make_unique<MonthlyScheduleWidget>();
        calendar_->setObjectName(QStringLiteral("calendarWidget_"));
        // As the schedule window sets it up.
        calendar_->setGridVisible(true);
        calendar_->setSelectionMode(QCalendarWidget::SingleSelection);
        calendar_->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setNavigationBarVisible(false);
        calendar_->setDateEditEnabled(true);
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        calendar_->setSelectedDate(selected);
        calendar_->resize(size);
        calendar_->show();
        QVERIFY(QTest::qWaitForWindowExposed(calendar_.get()));
        layOut();
    }

    // Paints (the cells record where they are) and lets the pending layout run.
    QImage layOut()
    {
        // The first grab makes the cells record their rectangles, which the layout run by the
        // clock then divides into rows. Only the second grab shows those rows, so it is the
        // picture returned.
        viewport()->grab();
        while (clock_->runNext()) { }
        return viewport()->grab().toImage();
    }

    // Gives a null rectangle for a date that was not painted, such as one of a neighbouring month.
    QRect cell(const QDate& date) const { return calendar_->CellRects().value(date); }
    QVector<MonthlyScheduleWidget::CellItem> rows(const QDate& date) const
    {
        return calendar_->DayItems().value(date);
    }

    // Rows that fit below the number band of a cell of the calendar's size.
    int fitting(const QDate& date) const
    {
        const QRect c = cell(date);
        // Each row starts two pixels below the last one's bottom edge.
        const int step = DpiScaled(20) - 1 + DpiScaled(2);
        // Starts at 1 because the first row is laid out even in a cell too low for it. At scale 1
        // a step is 20 - 1 + 2 = 21 pixels. In a cell 140 high, whose bottom is top + 139, row
        // index 4 ends its test at 28 + 84 + 20 = 132 and fits, index 5 reaches 153 and does not,
        // so 5 rows fit.
        int n = 1;
        while (c.top() + DpiScaled(28) + n * step + DpiScaled(20) <= c.bottom())
            ++n;
        return n;
    }

    // Only starts a layout; call layOut() before asking for the day's rows.
    void setDay(const QDate& date, const QVector<schedule_info>& list)
    {
        QMap<QDate, QVector<schedule_info>> map;
        map.insert(date, list);
        calendar_->SetSchedules(map);
    }

    // Numbers run from 100 in row order, so a recorded call tells which row was clicked: the first
    // is 100.
    QVector<schedule_info> many(const QDate& date, int n)
    {
        QVector<schedule_info> list;
        for (int i = 0; i < n; ++i)
            list << timed(100 + i, date, QStringLiteral("Row %1").arg(i));
        return list;
    }

    void click(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(viewport(), button, Qt::NoModifier, pos);
    }

private slots:
    // Scale 1 keeps the pixel sizes predictable. The user settings are created here once, since
    // init() already reaches them through instance(), and every widget that asks for a header gets
    // the recording one.
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("calendar@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    // The today source and the to-do setting outlive a calendar, so both are set again before each
    // test. The clock has to exist before makeCalendar(), whose layOut() runs it.
    void init()
    {
        MonthlyScheduleWidget::SetTodaySource(farFromTheShownMonths);
        UserConfig::instance()->SetShowTodoInSchedule(true);
        header_.calls.clear();
        clock_ = std::make_unique<testkit::TestClock>(testkit::TestClock::Manual);
        makeCalendar(QSize(700, 700), month_);
    }

    // The calendar goes first, while its clock still exists. Left to the members' destructors, the
    // clock would be destroyed before it, being declared later.
    void cleanup()
    {
        calendar_.reset();
        clock_.reset();
    }

    // 1 April 2026 is a Wednesday and the 30th a Thursday, so 31 March and 1 May fall into the
    // same weeks as days of April. Their schedules must be dropped and their cells left out,
    // leaving exactly the 30 days.
    void neighbouringMonthsStayEmpty()
    {
        QMap<QDate, QVector<schedule_info>> map;
        map.insert(QDate(2026, 3, 31), { timed(1, QDate(2026, 3, 31), "March") });
        map.insert(QDate(2026, 4, 1), { timed(2, QDate(2026, 4, 1), "April") });
        map.insert(QDate(2026, 5, 1), { timed(3, QDate(2026, 5, 1), "May") });
        calendar_->SetSchedules(map);
        layOut();
        QCOMPARE(calendar_->DayItems().keys(), QList<QDate>() << QDate(2026, 4, 1));
        const QList<QDate> painted = calendar_->CellRects().keys();
        QCOMPARE(painted.size(), 30);
        QCOMPARE(painted.first(), QDate(2026, 4, 1));
        QCOMPARE(painted.last(), QDate(2026, 4, 30));
    }

    // A first or last week without a day of the month gives its height to
    // the others: the weeks shown are the month's, each the grid's height
    // shared by them.
    void weeksOfTheMonthOnly_data()
    {
        // The weeks follow from the weekday of the 1st. December starts on a Tuesday: 2 days
        // before it plus 31 make 33, which takes 5 rows. May starts on a Friday: 5 + 31 = 36 takes
        // 6. February starts on a Sunday: 0 + 28 fills exactly 4.
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("weeks");
        QTest::newRow("December 2026, five weeks") << QDate(2026, 12, 16) << 5;
        QTest::newRow("May 2026, six weeks") << QDate(2026, 5, 15) << 6;
        // The 1st on the first day of the week: the grid's first row is the
        // month before's, its last the month after's.
        QTest::newRow("February 2026, four weeks") << QDate(2026, 2, 10) << 4;
    }

    void weeksOfTheMonthOnly()
    {
        QFETCH(QDate, month);
        QFETCH(int, weeks);
        makeCalendar(QSize(700, 600), month);
        QTableView* view = calendar_->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        int shown = 0;
        // Weeks outside the month stay in the model and are only hidden in the view, so the
        // visible rows are counted.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            shown += view->isRowHidden(row) ? 0 : 1;
        QCOMPARE(shown, weeks);
        // The days of the month are all there, in cells as tall as the grid allows.
        QCOMPARE(calendar_->CellRects().size(), month.daysInMonth());
        // The 10th exists in every month. The 2 pixels allow for rounding: with a viewport 600
        // high and 5 weeks, a cell must be at least 118 high.
        QVERIFY(cell(QDate(month.year(), month.month(), 10)).height() >= viewport()->height() / weeks - 2);
    }

    void rowsAndSeeMore_data()
    {
        QTest::addColumn<int>("extra"); // rows beyond those that fit
        // Far below zero on purpose: the test raises the resulting count to 1, whatever number of
        // rows fits.
        QTest::newRow("one") << -99;
        QTest::newRow("as many as fit") << 0;
        QTest::newRow("one more than fit") << 1;
        QTest::newRow("three more than fit") << 3;
    }

    void rowsAndSeeMore()
    {
        QFETCH(int, extra);
        const QDate day(2026, 4, 9);
        const int fit = fitting(day);
        // With two rows fitting, an ordinary row still stands above the one that reads "See more".
        QVERIFY(fit >= 2);
        const int n = qMax(1, fit + extra);
        setDay(day, many(day, n));
        QVERIFY(calendar_->LayoutPending());
        layOut();
        QVERIFY(!calendar_->LayoutPending());
        const QVector<MonthlyScheduleWidget::CellItem> r = rows(day);
        QCOMPARE(r.size(), n);
        const QRect c = cell(day);
        QCOMPARE(r.first().rect.top(), c.top() + DpiScaled(28));
        // With 5 fitting and 8 given, rows 0 to 3 are ordinary and row 4 has a rectangle and the
        // overflow mark. Rows 5 to 7 are marked too but have null rectangles. With exactly 5
        // given, no row is marked.
        for (int j = 0; j < n; ++j) {
            const bool shown = j < fit;
            QCOMPARE(r.at(j).rect.isNull(), !shown);
            if (shown) {
                QVERIFY(c.contains(r.at(j).rect));
                QCOMPARE(r.at(j).rect.height(), DpiScaled(20));
            }
            // The last fitting row reads "See more" when more remain.
            QCOMPARE(r.at(j).overflow, n > fit && j >= fit - 1);
        }
    }

    void seeMoreShowsTheTimeline()
    {
        const QDate day(2026, 4, 22);
        const int fit = fitting(day);
        // One row too many turns the last fitting row, index fit - 1, into "See more". Clicking it
        // emits the signal with the day and opens no schedule, while the rows above still open
        // theirs.
        setDay(day, many(day, fit + 1));
        layOut();
        QSignalSpy timeline(calendar_.get(), &MonthlyScheduleWidget::sig_showTimeline);
        click(rows(day).at(fit - 1).rect.center());
        QCOMPARE(timeline.count(), 1);
        QCOMPARE(timeline.first().first().toDate(), day);
        QVERIFY(header_.calls.isEmpty());
        click(rows(day).at(0).rect.center());
        QCOMPARE(header_.calls, QStringList() << "schedule 7 100 2026-04-22");
    }

    void smallCellShowsNoRow()
    {
        // Five weeks share about 160 pixels, so a cell is some 32 high, while the first row would
        // span 28 to 47 below its top.
        makeCalendar(QSize(300, 160), month_);
        const QDate day(2026, 4, 9);
        setDay(day, { timed(5, day, "Too tall") });
        const QImage image = layOut();
        const QVector<MonthlyScheduleWidget::CellItem> r = rows(day);
        // Laid out (the first row always is) but not inside the cell: not painted.
        QVERIFY(!r.first().rect.isNull());
        QVERIFY(!cell(day).contains(r.first().rect));
        QCOMPARE(pixelsNear(image, cell(day).adjusted(1, DpiScaled(28), -1, -1), AccentColor, 30), 0);
        // Clicks are matched against the row's rectangle and not the cell's, so the unpainted row
        // still opens its own day's schedule.
        click(r.first().rect.center());
        QCOMPARE(header_.calls, QStringList() << "schedule 7 5 2026-04-09");
    }

    void clicksOpenByKind_data()
    {
        QTest::addColumn<bool>("todos");
        QTest::addColumn<int>("row"); // 0 holiday, 1 schedule, 2 to-do
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("call");
        // Holidays and hidden to-dos keep the arrow cursor, yet a click on them is still passed on
        // as a schedule call.
        QTest::newRow("holiday") << true << 0 << int(Qt::ArrowCursor) << "schedule 0 0 2026-04-05";
        QTest::newRow("schedule") << true << 1 << int(Qt::PointingHandCursor) << "schedule 7 11 2026-04-05";
        QTest::newRow("to-do") << true << 2 << int(Qt::PointingHandCursor) << "todo 7 44";
        QTest::newRow("hidden to-do") << false << 2 << int(Qt::ArrowCursor) << "schedule 7 0 2026-04-05";
    }

    void clicksOpenByKind()
    {
        QFETCH(bool, todos);
        QFETCH(int, row);
        QFETCH(int, cursor);
        QFETCH(QString, call);
        UserConfig::instance()->SetShowTodoInSchedule(todos);
        const QDate sunday(2026, 4, 5);
        setDay(sunday, { holiday(sunday, "Spring Day"), timed(11, sunday, "Standup"), todo(44, sunday) });
        layOut();
        // The three entries keep the order in which they were handed over, so the table's row
        // number is also the index here.
        const QPoint at = rows(sunday).at(row).rect.center();
        QTest::mouseMove(viewport(), at);
        // Retries for a while, as the cursor may change only after the move has been processed.
        QTRY_COMPARE(int(calendar_->cursor().shape()), cursor);
        click(at);
        QCOMPARE(header_.calls, QStringList() << call);
        // Off every row: the arrow.
        QTest::mouseMove(viewport(), cell(sunday).topLeft() + QPoint(2, 2));
        QTRY_COMPARE(int(calendar_->cursor().shape()), int(Qt::ArrowCursor));
    }

    void onlyAClickInPlaceOpens()
    {
        const QDate day(2026, 4, 14);
        setDay(day, { timed(1, day, "First"), timed(2, day, "Second") });
        layOut();
        const QPoint first = rows(day).at(0).rect.center();
        const QPoint second = rows(day).at(1).rect.center();
        // None of these may open anything: released on another row, released one pixel beside the
        // press on the same row, and clicked with the right button. Press and release have to be
        // at the same point.
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, first);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, second);
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, first);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, first + QPoint(1, 0));
        click(first, Qt::RightButton);
        QVERIFY(header_.calls.isEmpty());
        // A click on a cell does not select its date either.
        QCOMPARE(calendar_->selectedDate(), month_);
        // An ordinary click at the end shows that the rows were clickable all along.
        click(second);
        QCOMPARE(header_.calls, QStringList() << "schedule 7 2 2026-04-14");
    }

    void wheelKeepsTheMonth()
    {
        const QPoint centre = viewport()->rect().center();
        // One notch of the wheel is 120 units. A plain QCalendarWidget would go to another month
        // on it.
        QWheelEvent wheel(centre, viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport(), &wheel);
        QCOMPARE(calendar_->selectedDate(), month_);
        QCOMPARE(calendar_->monthShown(), 4);
    }

    // The first day shows the start time before the title, the last day the end time after it, and
    // a day between them no time at all.
    void multiDayTexts_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << QDate(2026, 4, 3) << "10:00 AM Trip  north";
        QTest::newRow("between") << QDate(2026, 4, 4) << "Trip  north";
        QTest::newRow("end") << QDate(2026, 4, 5) << "Trip  north 3:00 PM";
    }

    void multiDayTexts()
    {
        QFETCH(QDate, day);
        QFETCH(QString, text);
        const schedule_info s = timed(9, QDateTime(QDate(2026, 4, 3), QTime(10, 0)),
                                      QDateTime(QDate(2026, 4, 5), QTime(15, 0)), " Trip \n north ");
        // Only the expected text is simplified here, so RowText() itself has to turn the title's
        // spaces and line break into single spaces.
        QCOMPARE(MonthlyScheduleWidget::RowText(day, s), text.simplified());
        QMap<QDate, QVector<schedule_info>> map;
        map.insert(day, { s });
        calendar_->SetSchedules(map);
        const QImage image = layOut();
        // An accent bar with white text: the row is mostly the accent colour.
        const QRect row = rows(day).first().rect;
        // The narrow tolerance of 4 counts the bar's plain fill, which must cover over half of the
        // row. The text gets 40, because its antialiased edges blend into the accent colour.
        QVERIFY(pixelsNear(image, row, AccentColor, 4) > row.width() * row.height() / 2);
        QVERIFY(pixelsNear(image, row, Qt::white, 40) > 0);
    }

    void singleDayTexts()
    {
        const QDate day(2026, 4, 8);
        QCOMPARE(MonthlyScheduleWidget::RowText(
                     day, timed(1, QDateTime(day, QTime(0, 5)), QDateTime(day, QTime(1, 0)), "Night")),
                 QStringLiteral("12:05 AM Night"));
        schedule_info allDay = timed(2, day, "  All  day ");
        // The entry still has its times from 9:00 to 10:00, but an all-day one must not show them.
        allDay.allTime = true;
        QCOMPARE(MonthlyScheduleWidget::RowText(day, allDay), QStringLiteral("All day"));
    }

    void sundayHolidayNumberColour()
    {
        const QDate sunday(2026, 4, 12);
        const QDate plainSunday(2026, 4, 19);
        setDay(sunday, { holiday(sunday, "Spring Day") });
        const QImage image = layOut();
        // Keeps the top 28 pixels of the cell, where the number is: for a height of 140 the bottom
        // edge moves up by 112.
        const QRect band = cell(sunday).adjusted(0, 0, 0, DpiScaled(28) - cell(sunday).height());
        QVERIFY(pixelsNear(image, band, kHoliday, 30) > 0);
        // Blending the holiday colour into white only raises its blue above 109, so antialiased
        // edges cannot pass for red.
        QCOMPARE(pixelsNear(image, band, Qt::red, 30), 0);
        const QRect plain = cell(plainSunday).adjusted(0, 0, 0, DpiScaled(30) - cell(plainSunday).height());
        QVERIFY(pixelsNear(image, plain, Qt::red, 30) > 0);
    }

    void todayCircleOverTheSelectedOne_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("selectedOffset"); // days from today, in its month
        QTest::addColumn<bool>("accent");
        QTest::addColumn<bool>("grey");
        // The offsets select the 15th, the 16th, the 29th and 1 February. They stay within today's
        // month, because both days must have a cell in the same picture.
        QTest::newRow("today selected") << QDate(2026, 4, 15) << 0 << true << false;
        QTest::newRow("another day selected") << QDate(2026, 4, 15) << 1 << true << true;
        QTest::newRow("today the month's last day") << QDate(2026, 4, 30) << -1 << true << true;
        QTest::newRow("today the 29th of February") << QDate(2028, 2, 29) << -28 << true << true;
    }

    void todayCircleOverTheSelectedOne()
    {
        QFETCH(QDate, today);
        QFETCH(int, selectedOffset);
        QFETCH(bool, accent);
        QFETCH(bool, grey);
        // Set before the calendar is built, replacing the distant date from init().
        MonthlyScheduleWidget::SetTodaySource([today] { return today; });
        const QDate selected = today.addDays(selectedOffset);
        makeCalendar(QSize(700, 700), selected);
        const QImage image = layOut();
        const auto band
            = [this](const QDate& d) { return cell(d).adjusted(0, 0, 0, DpiScaled(30) - cell(d).height()); };
        // More than 20 pixels within 2 of the colour means a filled circle rather than a few
        // blended edge pixels. Today must have the accent one and no grey, even when it is also
        // the selected day.
        QCOMPARE(pixelsNear(image, band(today), AccentColor, 2) > 20, accent);
        QCOMPARE(pixelsNear(image, band(today), QColor(Qt::lightGray), 2) > 20, false);
        if (selected != today)
            QCOMPARE(pixelsNear(image, band(selected), QColor(Qt::lightGray), 2) > 20, grey);
    }

    void hiddenToDoKeepsItsRow()
    {
        UserConfig::instance()->SetShowTodoInSchedule(false);
        const QDate day(2026, 4, 16);
        setDay(day, { todo(44, day), timed(3, day, "After") });
        const QImage image = layOut();
        const QVector<MonthlyScheduleWidget::CellItem> r = rows(day);
        // The second row starts where it would below a visible to-do, so hiding one leaves a gap
        // and moves nothing.
        QCOMPARE(r.at(1).rect.top(), r.at(0).rect.bottom() + DpiScaled(2));
        QCOMPARE(pixelsNear(image, r.at(0).rect, QColor(56, 104, 229), 30), 0);
        QVERIFY(pixelsNear(image, r.at(1).rect, AccentColor, 30) > 0);
        UserConfig::instance()->SetShowTodoInSchedule(true);
        // No new layout is needed: the rectangles are the same, and painting reads the setting
        // afresh.
        const QImage shown = viewport()->grab().toImage();
        QVERIFY(pixelsNear(shown, r.at(0).rect, QColor(56, 104, 229), 30) > 0);
    }

    void resizeLaysOutAgainAfterTheLastOne()
    {
        const QDate day(2026, 4, 9);
        setDay(day, many(day, 2));
        layOut();
        const QRect before = rows(day).first().rect;
        // The layout waits 300 ms after the last resize. The second one comes 200 ms after the
        // first, so the clock stands at 499 ms after the first when the layout must still be
        // pending. Had the wait not started again, it would have run by then.
        calendar_->resize(900, 800);
        QCoreApplication::processEvents();
        clock_->advance(200);
        calendar_->resize(1000, 900);
        QCoreApplication::processEvents();
        QVERIFY(calendar_->LayoutPending());
        // Lets the cells record their new rectangles first, since the layout places the rows by
        // them.
        viewport()->grab();
        clock_->advance(299);
        QVERIFY(calendar_->LayoutPending());
        clock_->advance(1);
        QVERIFY(!calendar_->LayoutPending());
        const QRect after = rows(day).first().rect;
        QVERIFY(after != before);
        QCOMPARE(after.left(), cell(day).left());
        QCOMPARE(after.right(), cell(day).right());
    }

    void monthChangeEmptiesTheGrid()
    {
        const QDate day(2026, 4, 9);
        setDay(day, many(day, 2));
        layOut();
        calendar_->setSelectedDate(QDate(2026, 5, 9));
        // The rows go as soon as the month changes, before any painting or layout, so no click can
        // reach an entry of the old month.
        QVERIFY(calendar_->DayItems().isEmpty());
        const QImage image = layOut();
        QCOMPARE(calendar_->CellRects().firstKey(), QDate(2026, 5, 1));
        // The whole picture can be searched, because today is far away and the selected day's
        // circle is grey, which leaves schedule rows as the source of accent pixels.
        QCOMPARE(pixelsNear(image, image.rect(), AccentColor, 4), 0);
        // The same day of the new month takes its rows again.
        setDay(QDate(2026, 5, 9), many(QDate(2026, 5, 9), 1));
        QVERIFY(pixelsNear(layOut(), image.rect(), AccentColor, 4) > 0);
    }
};

ZENTRO_TEST_MAIN(TestMonthCalendar)
#include "tst_monthcalendar.moc"
