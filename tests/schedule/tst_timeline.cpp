/*
 * Checks the schedule timeline, from the placing of one day's blocks to the frame of seven days,
 * and the strip and list for all-day schedules. Timed schedules are mostly written as short text
 * that parse() turns into records around kDay; the tests then compare the layout, the hit
 * rectangles or the pixels of a grabbed image. Hit rectangles are read after a grab, so new
 * schedules need a new grab before a click. The present moment comes from a replaceable source
 * that init() sets back. Clicks are followed through sig_click or, where something is opened,
 * through the recording header.
 */
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/ScheduleAlldayDlg.h"
#include "schedule/ScheduleAlldayListWidget.h"
#include "schedule/ScheduleAlldayListWidgetItem.h"
#include "schedule/TimelineContentsWidget.h"
#include "schedule/TimelineFrameWidget.h"
#include "schedule/TimelineHeaderWidget.h"

#include "TestMain.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 3;
// A Wednesday, column 3 when Sunday is column 0; the frame tests count on that.
const QDate kDay(2026, 6, 10);

// The present moment for the frames that are not about it: far from every
// week shown, so that no now line or today's label shows.
QDateTime farFromTheShownWeeks()
{
    return QDateTime(QDate(2031, 9, 9), QTime(10, 30));
}

// Notes the calls in order with their kind in front, so one comparison shows whether a schedule or
// a to-do was opened and with which ids.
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

// A text that does not fit HH:mm raises no error: QDateTime puts a valid date with an invalid time
// at midnight.
QDateTime at(const QString& hhmm, int dayOffset = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime::fromString(hhmm, QStringLiteral("HH:mm")));
}

// "title HH:mm-HH:mm", with "-1"/"+1" after a time for the day before or after.
schedule_info parse(const QString& text, qint64 id)
{
    // Parts are taken by position, so a title has to be a single word.
    const QStringList parts = text.split(QLatin1Char(' '));
    const QStringList range = parts.at(1).split(QLatin1Char('-'));
    const auto time = [](const QString& t) {
        // The day before is marked "/1", because the range is split at "-" first: "22:00/1-02:00"
        // becomes "22:00/1" and "02:00". The mark is then cut off by left(5).
        const int offset = t.endsWith(QLatin1String("+1")) ? 1 : t.endsWith(QLatin1String("/1")) ? -1 : 0;
        return at(t.left(5), offset);
    };
    schedule_info s;
    s.teamSeq = kTeam;
    s.scheduleSeq = id;
    s.title = parts.at(0);
    s.start = time(range.at(0));
    s.end = time(range.at(1));
    return s;
}

QVector<schedule_info> parseAll(const QStringList& list)
{
    QVector<schedule_info> out;
    // Ids count up from 10 in list order, so the second schedule is 11; the click tests compare
    // against these.
    for (int i = 0; i < list.size(); ++i)
        out << parse(list.at(i), 10 + i);
    return out;
}

// A holiday gets team 0, schedule 0 and no place, whatever id is passed. Other entries carry kTeam
// and their id.
schedule_info allDay(qint64 id, const QString& title, bool holiday = false)
{
    schedule_info s;
    s.teamSeq = holiday ? 0 : kTeam;
    s.scheduleSeq = holiday ? 0 : id;
    s.title = title;
    s.place = holiday ? QString() : QStringLiteral("Room %1").arg(id);
    s.start = at("00:00");
    s.end = at("23:59");
    s.allTime = true;
    s.holiday = holiday;
    return s;
}

// Counts the pixels whose red, green and blue each lie within the tolerance. For Qt::red and 30, a
// red of 225 still counts and 224 does not. The rectangle is clipped to the image, so one that
// lies wholly outside gives 0.
int pixelsNear(const QImage& image, const QRect& rect, const QColor& colour, int tolerance)
{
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

class TestTimeline : public QObject
{
    Q_OBJECT

    RecordingHeader header_;

    // Gives null when the window is not exposed in time, so callers check the result before using
    // it. With a height of 1440 a minute is one pixel, which the tests use to turn times into
    // positions.
    std::unique_ptr<TimelineContentsWidget> column(const QSize& size, const QVector<schedule_info>& list)
    {
        auto w = std::make_unique<TimelineContentsWidget>();
        w->SetDate(kDay);
        w->resize(size);
        w->SetSchedules(list);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        // Paints at once, so that the caller finds the hit rectangles of this list.
        w->grab();
        return w;
    }

    // The same steps as column() for the all-day strip, at a fixed size: null without an exposed
    // window, and painted once before it is handed back.
    std::unique_ptr<TimelineHeaderWidget> strip(const QVector<schedule_info>& list)
    {
        auto w = std::make_unique<TimelineHeaderWidget>();
        w->SetDate(kDay);
        w->resize(150, 90);
        w->SetSchedules(list);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        w->grab();
        return w;
    }

private slots:
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("timeline@zentro.example"), this);
        // Whichever widget asks, the recording header answers, so a click leaves a line in calls
        // instead of opening a window.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    void init()
    {
        // The source belongs to the class, not to one frame, and some tests replace it. Setting it
        // before each test also covers a test that stopped halfway.
        TimelineFrameWidget::SetNowSource(farFromTheShownWeeks);
        // hiddenToDosKeepTheirPlace() switches this off and does not switch it on again.
        UserConfig::instance()->SetShowTodoInSchedule(true);
        header_.calls.clear();
    }

    // ---- the timed layout

    void layout_data()
    {
        QTest::addColumn<QStringList>("schedules");
        // Left and right are shares of the width. The stored order goes column by column, and by
        // start within a column.
        QTest::addColumn<QStringList>("expected"); // "title HH:mm-HH:mm left-right", in stored order
        QTest::newRow("one alone takes the width")
            << QStringList { "A 09:00-10:00" } << QStringList { "A 09:00-10:00 0-1" };
        // Given in reverse to show the sorting. A takes the first column, B overlaps it and takes
        // the second, and C starts just as A ends and returns to the first. B overlaps both, so
        // both keep to their half.
        QTest::newRow("overlap and touch")
            << QStringList { "C 10:00-12:00", "B 09:30-11:00", "A 09:00-10:00" }
            << QStringList { "A 09:00-10:00 0-0.5", "C 10:00-12:00 0-0.5", "B 09:30-11:00 0.5-1" };
        QTest::newRow("the same times overlap")
            << QStringList { "B 09:00-10:00", "A 09:00-10:00" }
            << QStringList { "A 09:00-10:00 0-0.5", "B 09:00-10:00 0.5-1" };
        QTest::newRow("touching only shares a column")
            << QStringList { "A 09:00-10:00", "B 10:00-11:00" }
            << QStringList { "A 09:00-10:00 0-1", "B 10:00-11:00 0-1" };
        // C is lengthened to 10:00, so D only touches it and can follow A in the first column. B
        // runs until 11:00 and keeps D to one third; E meets nothing in the other columns and
        // takes the full width.
        QTest::newRow("spans the free columns to its right")
            << QStringList { "A 09:00-10:00", "B 09:00-11:00", "C 09:30-09:45", "D 10:00-10:30",
                             "E 11:00-12:00" }
            << QStringList { "A 09:00-10:00 0-0.333333", "D 10:00-10:30 0-0.333333", "E 11:00-12:00 0-1",
                             "B 09:00-11:00 0.333333-0.666667", "C 09:30-10:00 0.666667-1" };
        QTest::newRow("ten minutes last half an hour")
            << QStringList { "A 14:00-14:10" } << QStringList { "A 14:00-14:30 0-1" };
        // Half an hour from 23:50 would pass midnight, so the start moves back to 23:30 and the
        // end stays, which leaves 25 minutes.
        QTest::newRow("the day's last minutes start at 23:30")
            << QStringList { "A 23:50-23:55" } << QStringList { "A 23:30-23:55 0-1" };
        // Here the end has room to grow, so the start stays: 00:10 plus 30 minutes is 00:40.
        QTest::newRow("the day's first half hour")
            << QStringList { "A 00:10-00:20" } << QStringList { "A 00:10-00:40 0-1" };
        QTest::newRow("no length") << QStringList { "A 11:00-11:00" } << QStringList { "A 11:00-11:30 0-1" };
        // A negative length is treated like none: the end becomes the start plus half an hour.
        QTest::newRow("an end before its start")
            << QStringList { "A 11:00-10:00" } << QStringList { "A 11:00-11:30 0-1" };
        // Capitals come before small letters, so "B" precedes "a"; an order that ignored case
        // would put "a" first.
        QTest::newRow("sorted by title at equal times")
            << QStringList { "b 08:00-09:00", "B 08:00-09:00", "a 08:00-09:00" }
            << QStringList { "B 08:00-09:00 0-0.333333", "a 08:00-09:00 0.333333-0.666667",
                             "b 08:00-09:00 0.666667-1" };
    }

    void layout()
    {
        QFETCH(QStringList, schedules);
        QFETCH(QStringList, expected);
        QStringList got;
        // Layout() needs no widget. The shares print with six significant digits, which is why a
        // third is expected as 0.333333 and two thirds as 0.666667.
        for (const schedule_info& s : TimelineContentsWidget::Layout(kDay, parseAll(schedules))) {
            got << QStringLiteral("%1 %2-%3 %4-%5")
                       .arg(s.title, s.start.toString("HH:mm"), s.end.toString("HH:mm"))
                       .arg(double(s.layoutLeft))
                       .arg(double(s.layoutRight));
        }
        QCOMPARE(got, expected);
    }

    void blocksReachAcrossMidnight()
    {
        auto w = column(QSize(200, 1440), parseAll({ "Before 22:00/1-02:00", "After 22:00-02:00+1" }));
        QVERIFY(w);
        QCOMPARE(w->HitItems().size(), 2);
        // Looked up by title, so the test does not rely on the order of the hit items.
        const QRect before = w->HitItems().at(0).schedule.title == "Before" ? w->HitItems().at(0).rect
                                                                            : w->HitItems().at(1).rect;
        const QRect after = w->HitItems().at(0).schedule.title == "After" ? w->HitItems().at(0).rect
                                                                          : w->HitItems().at(1).rect;
        // The block that began the day before is cut at midnight: 02:00 is pixel 120, and two
        // pixels stay free at top and bottom, giving 2 to 118. The other runs from 22:00, pixel
        // 1320, to the column's end.
        QCOMPARE(before.top(), DpiScaled(2));
        QCOMPARE(before.bottom(), 120 - DpiScaled(2));
        QCOMPARE(after.top(), 1320 + DpiScaled(2));
        QCOMPARE(after.bottom(), 1440 - DpiScaled(2));
    }

    void blockTextNeedsRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("text");
        // The text rectangle is the block less 5 + 2 pixels; it needs more than 15.
        QTest::newRow("no wider than 15") << 4 + 14 + 7 - 1 << false;
        QTest::newRow("wide") << 120 << true;
    }

    void blockTextNeedsRoom()
    {
        QFETCH(int, width);
        QFETCH(bool, text);
        auto w = column(QSize(width, 1440), parseAll({ "Wwwwwwwwww 09:00-12:00" }));
        QVERIFY(w);
        const QRect block = w->HitItems().first().rect;
        const QImage image = w->grab().toImage();
        // The title is drawn in white. The outer four pixels are left out so that white around the
        // block is not taken for text, and the wide tolerance lets in smoothed letter edges.
        QCOMPARE(pixelsNear(image, block.adjusted(4, 4, -4, -4), Qt::white, 60) > 0, text);
    }

    void nowLineOnlyWhenSet()
    {
        auto w = column(QSize(100, 1440), {});
        QVERIFY(w);
        // 10:00 is pixel 600; rows 599 to 601 allow the line to lie one pixel off. The area holds
        // 180 pixels, of which more than 50 must turn red.
        const QRect line(20, 600 - 1, 60, 3);
        QCOMPARE(pixelsNear(w->grab().toImage(), line, Qt::red, 30), 0);
        w->SetNowTime(QTime(10, 0));
        QVERIFY(pixelsNear(w->grab().toImage(), line, Qt::red, 30) > 50);
    }

    void clicksOnBlocks()
    {
        QVector<schedule_info> list = parseAll({ "A 09:00-10:00", "B 12:00-13:00", "T 15:00-15:15" });
        // With schedule id 0 and to-do ids set, the click has to report the to-do's id, 88, and
        // true as its last value.
        list[2].scheduleSeq = 0;
        list[2].todo.teamSeq = kTeam;
        list[2].todo.todoSeq = 88;
        auto w = column(QSize(100, 1440), list);
        QVERIFY(w);
        QSignalSpy clicks(w.get(), SIGNAL(sig_click(qulonglong, qulonglong, QDate, bool)));
        const auto centre = [&](const QString& title) {
            for (const TimelineDayHitItem& h : w->HitItems())
                if (h.schedule.title == title)
                    return h.rect.center();
            // Lies outside the widget, so a title that is missing cannot hit another block by
            // chance.
            return QPoint(-1, -1);
        };
        QTest::mouseMove(w.get(), centre("A"));
        QTRY_COMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        // Pixel 1400 is 23:20, where no block stands.
        QTest::mouseMove(w.get(), QPoint(50, 1400));
        QTRY_COMPARE(w->cursor().shape(), Qt::ArrowCursor);

        // A press on one block and a release on another is no click, nor are both on empty ground.
        QTest::mousePress(w.get(), Qt::LeftButton, Qt::NoModifier, centre("A"));
        QTest::mouseRelease(w.get(), Qt::LeftButton, Qt::NoModifier, centre("B"));
        QTest::mousePress(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 1400));
        QTest::mouseRelease(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 1400));
        QCOMPARE(clicks.count(), 0);
        // The right button counts as well: this click on B is the first one recorded, with id 11.
        QTest::mouseClick(w.get(), Qt::RightButton, Qt::NoModifier, centre("B"));
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, centre("T"));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.at(0), (QVariantList { qulonglong(kTeam), qulonglong(11), kDay, false }));
        QCOMPARE(clicks.at(1), (QVariantList { qulonglong(kTeam), qulonglong(88), kDay, true }));
    }

    void hiddenToDosKeepTheirPlace()
    {
        UserConfig::instance()->SetShowTodoInSchedule(false);
        QVector<schedule_info> list = parseAll({ "A 09:00-10:00", "T 09:00-10:00" });
        // The to-do ids are enough to hide it; its schedule id stays 11 here.
        list[1].todo.teamSeq = kTeam;
        list[1].todo.todoSeq = 88;
        auto w = column(QSize(100, 1440), list);
        QVERIFY(w);
        QCOMPARE(w->HitItems().size(), 1);
        QCOMPARE(w->HitItems().first().schedule.title, QStringLiteral("A"));
        // The layout still reckons with the hidden to-do: A keeps the left half, though it is the
        // one block left to click.
        QCOMPARE(w->HitItems().first().schedule.layoutRight, 0.5f);
        QSignalSpy clicks(w.get(), SIGNAL(sig_click(qulonglong, qulonglong, QDate, bool)));
        // 09:30 in the right half, where the hidden to-do would stand; the gap must not react.
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(75, 570));
        QCOMPARE(clicks.count(), 0);
    }

    // ---- the frame of seven days

    void dayViewShowsItsColumnAlone()
    {
        TimelineFrameWidget frame;
        frame.resize(748, 475);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QDate wednesday = kDay; // 2026-06-10
        QCOMPARE(TimelineFrameWidget::ColumnOf(wednesday), 3);
        QMap<QDate, QVector<schedule_info>> map;
        // One list mixes both kinds; the frame has to part them, the all-day entry to the header
        // and the timed one to the column below.
        map.insert(wednesday, { allDay(1, "Offsite"), parse("A 09:00-10:00", 2) });
        // The same day as first and last makes it a day view, which hides the other six columns.
        frame.SetSchedules(QDateTime(wednesday, QTime(0, 0)), QDateTime(wednesday, QTime(0, 0)), map);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(frame.Headers().at(i)->isVisible(), i == 3);
            QCOMPARE(frame.Contents().at(i)->isVisible(), i == 3);
        }
        QCOMPARE(frame.Contents().at(3)->Schedules().size(), 1);
        QCOMPARE(frame.Contents().at(3)->Date(), wednesday);
        frame.Headers().at(3)->grab();
        QCOMPARE(frame.Headers().at(3)->HitItems().size(), 1);
    }

    void weekFillsTheColumnsInOrder()
    {
        TimelineFrameWidget frame;
        frame.resize(748, 475);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Today a Wednesday.
        const QDate today = kDay;
        TimelineFrameWidget::SetNowSource([today] { return QDateTime(today, QTime(10, 30)); });
        // Three days back from Wednesday the 10th, which is Sunday the 7th.
        const QDate sunday = today.addDays(-TimelineFrameWidget::ColumnOf(today));
        QMap<QDate, QVector<schedule_info>> map;
        for (int i = 0; i < 7; ++i) {
            // A day without an entry must leave its own column empty and not shift the later days
            // to the left.
            if (i == 4)
                continue; // Thursday's list is missing
            schedule_info s = parse(QStringLiteral("D%1 09:00-10:00").arg(i), 100 + i);
            // parse() puts its times on kDay; setDate() moves the day and keeps the time.
            s.start.setDate(sunday.addDays(i));
            s.end.setDate(sunday.addDays(i));
            map.insert(sunday.addDays(i), { s });
        }
        frame.SetSchedules(QDateTime(sunday, QTime(0, 0)), QDateTime(sunday.addDays(6), QTime(0, 0)), map);
        for (int i = 0; i < 7; ++i) {
            TimelineContentsWidget* column = frame.Contents().at(i);
            QVERIFY(column->isVisible());
            QCOMPARE(column->Date(), sunday.addDays(i));
            QCOMPARE(column->Schedules().size(), i == 4 ? 0 : 1);
            if (i != 4)
                QCOMPARE(column->Schedules().first().title, QStringLiteral("D%1").arg(i));
        }
        // The now line stands in today's column alone; a week without today has none.
        const int todayColumn = TimelineFrameWidget::ColumnOf(today);
        QVERIFY(pixelsNear(frame.Contents().at(todayColumn)->grab().toImage(),
                           QRect(QPoint(0, 0), frame.Contents().at(todayColumn)->size()), Qt::red, 20)
                > 0);
        QCOMPARE(pixelsNear(frame.Contents().at((todayColumn + 1) % 7)->grab().toImage(),
                            QRect(QPoint(0, 0), frame.Contents().at(0)->size()), Qt::red, 20),
                 0);
        // The following week, with no lists at all: the column that showed the now line must lose
        // it, although its weekday is the same.
        frame.SetSchedules(QDateTime(sunday.addDays(7), QTime(0, 0)),
                           QDateTime(sunday.addDays(13), QTime(0, 0)), {});
        QCOMPARE(pixelsNear(frame.Contents().at(todayColumn)->grab().toImage(),
                            QRect(QPoint(0, 0), frame.Contents().at(todayColumn)->size()), Qt::red, 20),
                 0);

        // A click in any column opens through the header.
        map.clear();
        schedule_info todo = parse("T 09:00-10:00", 0);
        todo.start.setDate(sunday.addDays(2));
        todo.end.setDate(sunday.addDays(2));
        todo.todo.teamSeq = kTeam;
        todo.todo.todoSeq = 77;
        map.insert(sunday.addDays(2), { todo });
        frame.SetSchedules(QDateTime(sunday, QTime(0, 0)), QDateTime(sunday.addDays(6), QTime(0, 0)), map);
        TimelineContentsWidget* tuesday = frame.Contents().at(2);
        // The new list has to be painted before its hit rectangles are read.
        tuesday->grab();
        QTest::mouseClick(tuesday, Qt::LeftButton, Qt::NoModifier, tuesday->HitItems().first().rect.center());
        QCOMPARE(header_.calls, QStringList { "todo 3 77" });
    }

    void scrollToNowPutsNowBelowTheTop_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::newRow("just after midnight: the top") << QTime(0, 20);
        QTest::newRow("afternoon") << QTime(14, 35);
        QTest::newRow("just before midnight: the bottom") << QTime(23, 55);
    }

    void scrollToNowPutsNowBelowTheTop()
    {
        QFETCH(QTime, now);
        TimelineFrameWidget::SetNowSource([now] { return QDateTime(kDay, now); });
        TimelineFrameWidget frame;
        frame.resize(748, 475);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QScrollBar* bar = frame.ScrollArea()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // Starts halfway down, so the cases that end at the top or the bottom have to move the bar
        // too.
        bar->setValue(bar->maximum() / 2);
        frame.ScrollToNow();
        const int y = now.hour() * 60 + now.minute(); // one pixel a minute
        // Now should stand 60 pixels below the top: 14:35 is pixel 875, so the bar goes to 815.
        // 00:20 gives -40 and is held at the minimum; 23:55 gives 1375 and is held at the maximum.
        const int expected = qBound(bar->minimum(), y - DpiScaled(60), bar->maximum());
        QVERIFY2(qAbs(bar->value() - expected) <= 1, qPrintable(QString::number(bar->value())));
    }

    // ---- the all-day strip and its list

    void stripRows_data()
    {
        // The strip has three rows at most. From three entries on, two are shown and the last row
        // counts the rest: three give "1 more", five give "3 more".
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("third");
        QTest::newRow("two") << 2 << QString();
        QTest::newRow("three") << 3 << "1 more – see all";
        QTest::newRow("five") << 5 << "3 more – see all";
    }

    void stripRows()
    {
        QFETCH(int, count);
        QFETCH(QString, third);
        QVector<schedule_info> list;
        for (int i = 0; i < count; ++i)
            list << allDay(i + 1, QStringLiteral("Day %1").arg(i));
        auto w = strip(list);
        QVERIFY(w);
        QCOMPARE(w->HitItems().size(), qMin(count, 3));
        if (!third.isEmpty()) {
            QVERIFY(w->HitItems().last().schedule.seeMore);
            QCOMPARE(w->HitItems().last().schedule.title, third);
        }
    }

    void stripClicks()
    {
        // Four entries give the holiday, "Offsite" and a third row that stands for the last two.
        auto w = strip(
            { allDay(0, "Founders Day", true), allDay(5, "Offsite"), allDay(6, "Fair"), allDay(7, "Expo") });
        QVERIFY(w);
        QSignalSpy clicks(w.get(), SIGNAL(sig_click(qulonglong, qulonglong, QDate, bool)));
        const QPoint holiday = w->HitItems().at(0).rect.center();
        const QPoint bar = w->HitItems().at(1).rect.center();
        const QPoint more = w->HitItems().at(2).rect.center();
        QTest::mouseMove(w.get(), holiday);
        QTRY_COMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(w.get(), bar);
        QTRY_COMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        // A holiday in the strip cannot be opened, so its click must send nothing.
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, holiday);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, bar);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), (QVariantList { qulonglong(kTeam), qulonglong(5), kDay, false }));

        QVERIFY(!w->AlldayDlg());
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, more);
        QPointer<ScheduleAlldayDlg> first = w->AlldayDlg();
        QVERIFY(first);
        QCOMPARE(first->Date(), kDay);
        // The dialog lists all four entries, not just the two the strip leaves out.
        QCOMPARE(first->List()->count(), 4);
        // While the dialog is open, another click must come back to it and not make a second one.
        // Neither click sends sig_click, so the count stays at 1.
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, more);
        QCOMPARE(w->AlldayDlg(), first.data());
        QCOMPARE(clicks.count(), 1);

        // Closed, the next click makes a new one with the strip's contents now.
        first->close();
        // Closing must delete the dialog, which may take a turn of the event loop; the QPointer
        // turns null once it is gone.
        QTRY_VERIFY(!first);
        QVERIFY(!w->AlldayDlg());
        w->SetSchedules({ allDay(5, "Offsite"), allDay(6, "Fair"), allDay(7, "Expo") });
        // Three entries again end in a "see all" row, but its rectangle has to be painted anew
        // before it is clicked.
        w->grab();
        QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, w->HitItems().at(2).rect.center());
        QVERIFY(w->AlldayDlg());
        QCOMPARE(w->AlldayDlg()->List()->count(), 3);
        // This second dialog is still open, so the test removes it itself.
        delete w->AlldayDlg();
    }

    void alldayListOpensItsRows()
    {
        ScheduleAlldayDlg dlg;
        dlg.SetDate(kDay);
        dlg.SetSchedules({ allDay(1, "One"), allDay(2, "Two"), allDay(0, "Holiday", true) });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        ScheduleAlldayListWidget* list = dlg.List();
        QCOMPARE(list->count(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* item = dynamic_cast<ScheduleAlldayListWidgetItem*>(list->item(i));
            QVERIFY(item);
            // The rows keep the order they were given in, with the holiday last and not moved to
            // the front.
            QCOMPARE(item->Schedule().title, QStringList({ "One", "Two", "Holiday" }).at(i));
            QCOMPARE(list->visualItemRect(item).height(), DpiScaled(50));
        }
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseMove(list->viewport(), second.center());
        QTRY_COMPARE(list->cursor().shape(), Qt::PointingHandCursor);
        // Three pixels above the lower edge, beneath the last row, where the pointing hand has to
        // go back to an arrow.
        QTest::mouseMove(list->viewport(), QPoint(20, list->viewport()->height() - 3));
        QTRY_COMPARE(list->cursor().shape(), Qt::ArrowCursor);
        // An item view takes its mouse events on the viewport, and visualItemRect() is in the
        // viewport's coordinates, so the clicks are sent there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(2)).center());
        // The holiday asks with schedule id 0, which the header ignores.
        QCOMPARE(header_.calls, QStringList({ "schedule 3 2 2026-06-10", "schedule 0 0 2026-06-10" }));
        // The box is accent-filled, the title white over it.
        const QImage image = list->viewport()->grab().toImage();
        // More than 1000 pixels are asked for, so a few stray ones in the accent colour do not
        // pass as a filled box. For the title one near-white pixel will do.
        QVERIFY(pixelsNear(image, second.adjusted(12, 4, -12, -4), AccentColor, 4) > 1000);
        QVERIFY(pixelsNear(image, second.adjusted(12, 4, -12, -4), Qt::white, 40) > 0);
    }
};

ZENTRO_TEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
