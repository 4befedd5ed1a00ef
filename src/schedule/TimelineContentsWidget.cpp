/*
 * Lays out one day's records as blocks, paints them and turns a press and release on the same
 * block into sig_click. SetSchedules runs Layout, which stores each block's share of the width in
 * the record itself; painting scales those shares to the current size and records the resulting
 * rectangles, and the mouse handlers search these rectangles. The date must be set before the
 * schedules, since both the layout and the vertical positions depend on it. A new now time needs
 * an update() from the caller to show.
 */
#include "schedule/TimelineContentsWidget.h"

#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/TimelineDayRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kMinutesOfDay = 1440;
constexpr qint64 kLeastSeconds = 1800;
const QColor kTodoColor(56, 104, 229);

// Without a configuration object to-dos are shown.
bool ShowTodos()
{
    UserConfig* settings = UserConfig::instance();
    return !settings || settings->GetShowTodoInSchedule();
}

// The comparisons are strict, so blocks that merely touch, such as 9:00-10:00 and 10:00-11:00, do
// not overlap. Two equal ranges would fail all four strict tests, hence the separate check first.
bool Overlap(const schedule_info& a, const schedule_info& b)
{
    if (a.start == b.start && a.end == b.end)
        return true;
    const auto inside = [](const QDateTime& t, const schedule_info& s) { return t > s.start && t < s.end; };
    return inside(a.start, b) || inside(a.end, b) || inside(b.start, a) || inside(b.end, a);
}

} // namespace

TimelineContentsWidget::TimelineContentsWidget(QWidget* parent)
    : QWidget(parent),
      margin_(DpiScaled(2)),
      textInset_(DpiScaled(5)),
      minTextWidth_(DpiScaled(15)),
      font_(AppFont(this).SetBold(true).ToFont())
{
    setObjectName(QStringLiteral("TimelineContentsWidget"));
    resize(213, 600);
    setStyleSheet(QStringLiteral("QWidget#TimelineContentsWidget { background-color: white; }\n"));
    // Without tracking, move events arrive only while a button is held, and the hand cursor would
    // not appear on hovering.
    setMouseTracking(true);
}

void TimelineContentsWidget::SetNowTime(const QTime& now)
{
    now_ = now;
}

// Works on a copy in three steps: stretch short records, sort them and deal them into columns,
// then widen each block to the right as far as it finds room. The result runs column by column,
// not by time.
QVector<schedule_info> TimelineContentsWidget::Layout(const QDate& day,
                                                      const QVector<schedule_info>& schedules)
{
    const QDateTime dayStart(day, QTime(0, 0));
    const QDateTime dayEnd(day.addDays(1), QTime(0, 0));
    QVector<schedule_info> list = schedules;
    for (schedule_info& s : list) {
        // A start at 23:50 leaves 600 seconds and moves back to 23:30, so the block does not need
        // room below midnight. A record of 9:00-9:10 instead gets its end moved to 9:30. A start
        // on an earlier day is more than a day from the end and is not moved.
        const qint64 beforeEnd = s.start.secsTo(dayEnd);
        if (beforeEnd >= 1 && beforeEnd < kLeastSeconds)
            s.start = dayEnd.addSecs(-kLeastSeconds);
        else if (s.start.secsTo(s.end) < kLeastSeconds)
            // Also one that starts in the day's first half hour, and one
            // that ends before it starts: every block spans half an hour.
            s.end = s.start.addSecs(kLeastSeconds);
    }
    // Sorting follows the stretching because the columns are built from the adjusted times. End
    // and title break ties, and the stable sort keeps the given order for records equal in all
    // three.
    std::stable_sort(list.begin(), list.end(), [](const schedule_info& a, const schedule_info& b) {
        if (a.start != b.start)
            return a.start < b.start;
        if (a.end != b.end)
            return a.end < b.end;
        return a.title < b.title;
    });

    QVector<QVector<int>> columns; // indexes into list
    for (int i = 0; i < list.size(); ++i) {
        int c = 0;
        // Each record goes into the first column whose last block it does not overlap. With A
        // 9:00-11:00, B 9:30-10:00 and C 10:00-10:30, A takes column 0, B column 1, and C, blocked
        // by A but only touching B, joins column 1.
        while (c < columns.size() && Overlap(list.at(columns.at(c).last()), list.at(i)))
            ++c;
        if (c == columns.size())
            columns.append(QVector<int>());
        columns[c].append(i);
    }
    // The count holds for the whole day, so one crowded hour narrows the unit of width for every
    // block. With no records it is 0, but then the loop that divides by it does not run.
    const int n = columns.size();
    QVector<schedule_info> laidOut;
    laidOut.reserve(list.size());
    for (int c = 0; c < n; ++c) {
        for (int i : qAsConst(columns.at(c))) {
            schedule_info s = list.at(i);
            int k = 1;
            // A block grows over the columns to its right until one holds an overlapping block.
            // With two columns, a lone 13:00-14:00 block in column 0 gets k = 2 and spans 0 to 1,
            // while a blocked one keeps 0 to 0.5.
            for (int right = c + 1; right < n; ++right) {
                const QVector<int>& other = columns.at(right);
                const bool blocked = std::any_of(other.cbegin(), other.cend(),
                                                 [&](int j) { return Overlap(list.at(j), s); });
                if (blocked)
                    break;
                ++k;
            }
            s.layoutLeft = float(c) / float(n);
            s.layoutRight = float(c + k) / float(n);
            laidOut.append(s);
        }
    }
    return laidOut;
}

void TimelineContentsWidget::SetSchedules(const QVector<schedule_info>& schedules)
{
    schedules_ = Layout(date_, schedules);
    update();
}

// Times outside the day are clamped to the column's edges. An end at the next midnight has to give
// the full height, because its time of day alone would give 0. At a height of 1440, 9:30 lies at
// 570.
int TimelineContentsWidget::YOf(const QDateTime& time, bool end) const
{
    if (!end && time.date() < date_)
        return 0;
    if (end && time.date() > date_)
        return height();
    return (height() * (time.time().hour() * 60 + time.time().minute())) / kMinutesOfDay;
}

void TimelineContentsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(LineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int h = 1; h < 24; ++h) {
        const int y = (height() * h * 60) / kMinutesOfDay;
        painter.drawLine(0, y, width(), y);
    }
    painter.drawLine(0, 0, 0, height());

    // Rebuilt in full at each paint, so the mouse meets just the blocks that were drawn; to-dos
    // skipped below cannot be clicked.
    hitItems_.clear();
    const bool todos = ShowTodos();
    for (const schedule_info& s : qAsConst(schedules_)) {
        if (!todos && IsTodoRecord(s))
            continue;
        const int left = int(float(width()) * s.layoutLeft) + margin_;
        const int right = int(float(width()) * s.layoutRight) - margin_;
        const int top = YOf(s.start, false) + margin_;
        const int bottom = YOf(s.end, true) - margin_;
        // The margins can use up a narrow or low block entirely.
        if (right < left || bottom < top)
            continue;
        const QRect block(QPoint(left, top), QPoint(right, bottom));
        hitItems_.append({ block, s });
        QPainterPath path;
        path.addRoundedRect(block, 3, 3);
        painter.fillPath(path, IsTodoRecord(s) ? kTodoColor : AccentColor);
        PaintBlockText(&painter, block.adjusted(textInset_, textInset_, -margin_, -margin_), s);
    }

    if (now_.isValid()) {
        const int y = (height() * (now_.hour() * 60 + now_.minute())) / kMinutesOfDay;
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRect(1, y - DpiScaled(4), DpiScaled(8), DpiScaled(8)));
        painter.drawLine(0, y, width(), y);
    }
}

void TimelineContentsWidget::PaintBlockText(QPainter* painter, const QRect& rect,
                                            const schedule_info& s) const
{
    if (rect.width() <= minTextWidth_)
        return;
    const QFontMetrics metrics(font_);
    const int lineHeight = metrics.boundingRect(rect, Qt::AlignCenter, QStringLiteral("A")).height();
    if (lineHeight <= 0)
        return;
    // The number of whole text lines that fit decides what is shown: the title alone, title and
    // time, or also the place.
    const int lines = rect.height() / lineHeight;
    QString time = TimeRangeText(s.start.time(), s.end.time());
    painter->save();
    painter->setFont(font_);
    painter->setPen(Qt::white);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    if (lines == 1) {
        painter->drawText(rect, flags, s.title);
    } else if (lines == 2) {
        const int half = rect.height() / 2;
        painter->drawText(QRect(rect.left(), rect.top(), rect.width(), half), flags, s.title);
        painter->drawText(QRect(rect.left(), rect.top() + half, rect.width(), rect.height() - half), flags,
                          time);
    } else if (lines == 3) {
        QRect painted;
        painter->drawText(QRect(rect.left(), rect.top(), rect.width(), 2 * lineHeight),
                          flags | Qt::TextWordWrap, s.title, &painted);
        if (!s.place.isEmpty())
            time += QStringLiteral("\n%0").arg(s.place);
        const int timeLines = painted.height() * 2 >= lineHeight * 3 ? 1 : 2;
        const int timeTop = rect.top() + (3 - timeLines) * lineHeight;
        painter->drawText(QRect(rect.left(), timeTop, rect.width(), timeLines * lineHeight),
                          flags | Qt::TextWordWrap, time);
    } else {
        // Passing both texts in one arg call keeps a "%1" inside the title from being replaced by
        // the time.
        QString text = QStringLiteral("%0\n%1").arg(s.title, time);
        if (!s.place.isEmpty())
            text += QStringLiteral("\n%0").arg(s.place);
        painter->drawText(QRect(rect.left(), rect.top(), rect.width(), lines * lineHeight),
                          flags | Qt::TextWordWrap, text);
    }
    painter->restore();
}

// The pointer leads into hitItems_ and holds only until the next paint rebuilds that list.
const TimelineDayHitItem* TimelineContentsWidget::HitAt(const QPoint& pos) const
{
    for (const TimelineDayHitItem& item : hitItems_) {
        if (item.rect.contains(pos))
            return &item;
    }
    return nullptr;
}

void TimelineContentsWidget::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(HitAt(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TimelineContentsWidget::mousePressEvent(QMouseEvent* event)
{
    const TimelineDayHitItem* hit = HitAt(event->pos());
    // Keeps a copy of the record, since a repaint between press and release replaces the hit
    // items. A press beside the blocks stores an empty record, which the release ignores.
    pressed_ = hit ? hit->schedule : schedule_info();
}

void TimelineContentsWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsEmptyRecord(pressed_))
        return;
    const schedule_info pressed = pressed_;
    // Cleared before the signal goes out, so that neither a slot running its own event loop nor a
    // release elsewhere leaves an old press behind.
    pressed_ = schedule_info();
    const TimelineDayHitItem* hit = HitAt(event->pos());
    if (!hit || !IsSameRecord(hit->schedule, pressed))
        return;
    if (IsTodoRecord(pressed))
        emit sig_click(qulonglong(pressed.todo.teamSeq), qulonglong(pressed.todo.todoSeq),
                       pressed.start.date(), true);
    else
        emit sig_click(qulonglong(pressed.teamSeq), qulonglong(pressed.scheduleSeq), pressed.start.date(),
                       false);
}
