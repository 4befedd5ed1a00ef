// The calendar's views under load, each figure beside a bare Qt twin doing
// the same kind of work in the same run, and against the budgets the views
// are held to: a month of 2,000 schedules handed over and laid out (20 ms)
// and painted (8 ms) beside a plain QCalendarWidget's paint; a day of 200
// overlapping schedules laid out (5 ms) beside a sort of the same records,
// and painted (8 ms) beside a plain widget filling as many rectangles.

#include "api/records/schedule_records.h"
#include "common/DelayedCall.h"
#include "schedule/MonthlyScheduleWidget.h"
#include "schedule/TimelineContentsWidget.h"

#include "BenchFigures.h"
#include "PairedRuns.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QTableView>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kPairs = 30;
// May 2026 has 31 days, which the spreading in monthOf depends on; overlappingDay puts its blocks
// on the first of them.
const QDate kMonth(2026, 5, 1);

// Deals the schedules out over the days in turn: 2,000 over 31 days gives 65 on each of the first
// 16 days and 64 on the others. Number 40, for example, falls on May 10 (40 % 31 = 9 days after
// the first), from 08:40 to 09:40. Within a day the list is not in order of start, since the hour
// returns to 8 after every tenth entry.
QMap<QDate, QVector<schedule_info>> monthOf(int count)
{
    QMap<QDate, QVector<schedule_info>> map;
    const int days = kMonth.daysInMonth();
    for (int i = 0; i < count; ++i) {
        schedule_info s;
        s.teamSeq = 1;
        s.scheduleSeq = 1000 + i;
        s.title = QStringLiteral("Schedule %1 of the month").arg(i);
        const QDate day = kMonth.addDays(i % days);
        s.start = QDateTime(day, QTime(8 + i % 10, (i * 7) % 60));
        s.end = s.start.addSecs(3600);
        // Every ninth schedule lasts all day, yet keeps its start and end times.
        s.allTime = i % 9 == 0;
        map[day].append(s);
    }
    return map;
}

// Starts are one minute apart and each block lasts 30 to 119 minutes, so neighbours overlap
// heavily. Block 100 starts at 09:40 and lasts 1800 + 60 * 10 seconds, until 10:20. With 200
// blocks the i % 240 never wraps, so no two start together.
QVector<schedule_info> overlappingDay(int count)
{
    QVector<schedule_info> list;
    for (int i = 0; i < count; ++i) {
        schedule_info s;
        s.scheduleSeq = 5000 + i;
        s.title = QStringLiteral("Block %1").arg(i);
        s.start = QDateTime(kMonth, QTime(8, 0)).addSecs(60 * (i % 240));
        s.end = s.start.addSecs(1800 + 60 * (i % 90));
        list.append(s);
    }
    return list;
}

// QCalendarWidget offers no access to its inner table, so it is found by the object name Qt gives
// it. The name has to match exactly, as findChild returns null otherwise.
QWidget* viewportOf(QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->viewport();
}

// Both calendars go through here, so they differ only in their class. With headers and navigation
// bar off, the day cells get the whole area.
void setUp(QCalendarWidget* calendar)
{
    calendar->setGridVisible(true);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setNavigationBarVisible(false);
    calendar->setSelectedDate(kMonth);
    calendar->resize(900, 600);
}

// Renders into an image the caller made beforehand, so neither showing a window nor allocating the
// pixels is part of the time.
double paintMs(QWidget* widget, QImage& image)
{
    return PairedRuns::TimeMs([&] {
        QPainter painter(&image);
        widget->render(&painter);
    });
}

// A widget that paints as many filled rectangles as the day has blocks.
class BareBlocks : public QWidget
{
public:
    // Set by day() to the length of the schedule list, so both sides draw the same number of
    // blocks.
    int count = 0;

protected:
    // The blocks form ten columns 20 pixels apart and wrap at the bottom: number 25 goes to x =
    // 100, y = 175. The height must not be zero, because it is the divisor.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(rect(), Qt::white);
        for (int i = 0; i < count; ++i)
            painter.fillRect(QRect((i % 10) * 20, (i * 7) % height(), 18, 30), QColor(0, 168, 255));
    }
};

} // namespace

class BenchCalendar : public QObject
{
    Q_OBJECT

    // The layout's 300 ms wait, run at once when the benchmark says so.
    DelayedCall::Work pending_;

private slots:
    void initTestCase()
    {
        // Instead of starting a timer, the work is kept in pending_, where month() can run it
        // inside its timing. Only the latest work is held.
        DelayedCall::SetStarter([this](int, QObject*, const DelayedCall::Work& work) { pending_ = work; });
    }

    // The starter captures this object, so it is taken out again before the object goes away.
    void cleanupTestCase() { DelayedCall::SetStarter({}); }

    void month()
    {
        MonthlyScheduleWidget calendar;
        setUp(&calendar);
        QCalendarWidget bare;
        setUp(&bare);
        QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
        paintMs(viewportOf(&calendar), image); // the cells say where they are
        const QMap<QDate, QVector<schedule_info>> schedules = monthOf(2000);

        // Our side's times are also kept apart from the pairs, because the budget is checked
        // against their median alone.
        QVector<double> layouts;
        PairedRuns layout(QStringLiteral("month of 2,000: SetSchedules with layout"),
                          QStringLiteral("< 20 ms"));
        layout.Run(
            kPairs,
            [&] {
                const double ms = PairedRuns::TimeMs([&] {
                    // SetSchedules leaves the layout to a delayed call; running that work right
                    // after it puts handing over and layout into one figure.
                    calendar.SetSchedules(schedules);
                    if (pending_)
                        pending_();
                });
                layouts << ms;
                return ms;
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    QMap<QDate, QVector<schedule_info>> copy;
                    // Building each vector from iterators copies its records. Copying the map or a
                    // vector as a whole would only share the data and cost next to nothing.
                    for (auto it = schedules.cbegin(); it != schedules.cend(); ++it)
                        copy.insert(it.key(), QVector<schedule_info>(it.value().cbegin(), it.value().cend()));
                });
            });
        layout.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("month of 2,000: SetSchedules with layout, median"),
                                        benchfig::median(layouts), 20, QStringLiteral("ms"),
                                        QStringLiteral("< 20 ms"), layouts.size());

        QVector<double> paints;
        PairedRuns paint(QStringLiteral("month of 2,000: paint"), QStringLiteral("< 8 ms"));
        paint.Run(
            kPairs,
            [&] {
                // The viewport is looked up before paintMs starts its clock, so the search is not
                // counted.
                const double ms = paintMs(viewportOf(&calendar), image);
                paints << ms;
                return ms;
            },
            [&] { return paintMs(viewportOf(&bare), image); });
        paint.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("month of 2,000: paint, median"),
                                        benchfig::median(paints), 8, QStringLiteral("ms"),
                                        QStringLiteral("< 8 ms"), paints.size());
    }

    void day()
    {
        const QVector<schedule_info> list = overlappingDay(200);
        QVector<double> layouts;
        PairedRuns layout(QStringLiteral("day of 200 overlapping: layout"), QStringLiteral("< 5 ms"));
        layout.Run(
            kPairs,
            [&] {
                const double ms = PairedRuns::TimeMs([&] {
                    // Layout is called without a widget, so this times the arranging of the blocks
                    // alone, with no painting.
                    const QVector<schedule_info> laid = TimelineContentsWidget::Layout(kMonth, list);
                    Q_UNUSED(laid);
                });
                layouts << ms;
                return ms;
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // This assignment only shares the data; the real copy happens when sort asks
                    // for begin(), still inside the timing, and leaves list as it was.
                    QVector<schedule_info> sorted = list;
                    std::sort(sorted.begin(), sorted.end(),
                              [](const schedule_info& a, const schedule_info& b) {
                                  // Earlier start first, and for equal starts the earlier end.
                                  // With this day's distinct starts the second part never decides.
                                  return a.start < b.start || (a.start == b.start && a.end < b.end);
                              });
                });
            });
        layout.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("day of 200 overlapping: layout, median"),
                                        benchfig::median(layouts), 5, QStringLiteral("ms"),
                                        QStringLiteral("< 5 ms"), layouts.size());

        TimelineContentsWidget column;
        column.SetDate(kMonth);
        // The column, its bare twin and the image share one size, so both paints cover the same
        // number of pixels.
        column.resize(213, 1440);
        column.SetSchedules(list);
        BareBlocks bare;
        bare.count = list.size();
        bare.resize(213, 1440);
        QImage image(213, 1440, QImage::Format_ARGB32_Premultiplied);
        QVector<double> paints;
        PairedRuns paint(QStringLiteral("day of 200 overlapping: paint"), QStringLiteral("< 8 ms"));
        paint.Run(
            kPairs,
            [&] {
                const double ms = paintMs(&column, image);
                paints << ms;
                return ms;
            },
            [&] { return paintMs(&bare, image); });
        paint.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("day of 200 overlapping: paint, median"),
                                        benchfig::median(paints), 8, QStringLiteral("ms"),
                                        QStringLiteral("< 8 ms"), paints.size());
    }
};

QTEST_MAIN(BenchCalendar)
#include "bench_calendar.moc"
