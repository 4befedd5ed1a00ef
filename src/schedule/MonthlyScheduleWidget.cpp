/*
 * Draws a month's schedules into the cells of Qt's calendar grid and opens the one that is
 * clicked. Painting and layout feed each other: a paint notes where each cell of the month lies, a
 * delayed layout turns those rectangles into row rectangles, and the repaint it asks for draws the
 * rows. Until that layout has run, cells show their day number and no rows. A new selection
 * empties the rows, so SetSchedules has to be called after it, not before. The mouse is handled in
 * an event filter on the grid's viewport, which looks up the same row rectangles.
 */
#include "schedule/MonthlyScheduleWidget.h"

#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "common/DelayedCall.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {

constexpr int kLayoutDelayMs = 300;
constexpr int kPointSize = 9;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;
const QColor kHolidayColor(241, 58, 109);
const QColor kTodoColor(56, 104, 229);

// With no settings object to ask, to-dos are shown.
bool ShowTodos()
{
    UserConfig* settings = UserConfig::instance();
    return !settings || settings->GetShowTodoInSchedule();
}

bool IsTodo(const schedule_info& s)
{
    return s.todo.todoSeq != 0;
}

// Held inside a function, so the source is built on first use and shared by every calendar of the
// process.
std::function<QDate()>& calendarTodaySource()
{
    static std::function<QDate()> source;
    return source;
}

} // namespace

void MonthlyScheduleWidget::SetTodaySource(std::function<QDate()> today)
{
    calendarTodaySource() = std::move(today);
}

MonthlyScheduleWidget::MonthlyScheduleWidget(QWidget* parent)
    : QCalendarWidget(parent),
      month_(selectedDate().month()),
      headerHeight_(DpiScaled(28)),
      rowHeight_(DpiScaled(20))
{
    // Qt delivers the grid's mouse events to the table's viewport, not to the calendar, so the
    // filter sits there. Without tracking, moves would arrive only while a button is down and the
    // hand cursor would not follow the mouse.
    if (QWidget* viewport = Viewport()) {
        viewport->installEventFilter(this);
        viewport->setMouseTracking(true);
    }
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { OnSelectionChanged(); });
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { HideWeeksOutsideMonth(); });
    HideWeeksOutsideMonth();
}

// The grid always holds six weeks; a first or last week with no day of the
// month gives its height to the others, which then hold a day's two
// schedules on a screen of 720 pixels at one and a half times the size.
void MonthlyScheduleWidget::HideWeeksOutsideMonth()
{
    // The table is an inner part of QCalendarWidget, so its presence and size are checked before
    // its rows are touched; otherwise the grid stays as it is.
    QTableView* view = CalendarView();
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || model->rowCount() < 6 || model->columnCount() < 7)
        return;
    const auto day = [model](int row, int column) {
        return model->data(model->index(row, column), Qt::DisplayRole).toInt();
    };
    // The weeks are the last six rows, their days the last seven columns
    // (a row of day names, a column of week numbers may come first).
    const int last = model->rowCount() - 1;
    const int first = model->columnCount() - 7;
    // Every row is shown first, since the month displayed before may have hidden a week that this
    // one needs.
    for (int row = 0; row <= last; ++row)
        view->setRowHidden(row, false);
    // A first week ending past the 7th is the month before; a last week
    // starting before the 15th is the month after.
    view->setRowHidden(last - 5, day(last - 5, first + 6) > 7);
    // For example, a first week ending on the 31st is hidden and one ending on the 4th stays; a
    // last week starting on the 29th stays and one starting on the 5th is hidden.
    view->setRowHidden(last, day(last, first) < 15);
}

QTableView* MonthlyScheduleWidget::CalendarView() const
{
    // This is the object name Qt gives the inner table. The search gives null when no child bears
    // it, so callers test the result.
    return findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

QWidget* MonthlyScheduleWidget::Viewport() const
{
    QTableView* view = CalendarView();
    return view ? view->viewport() : nullptr;
}

void MonthlyScheduleWidget::SetSchedules(const QMap<QDate, QVector<schedule_info>>& schedules)
{
    dayItems_.clear();
    for (auto it = schedules.cbegin(); it != schedules.cend(); ++it) {
        // Cells of the neighbouring months stay blank in paintCell, so their schedules are not
        // kept.
        if (it.key().month() != month_)
            continue;
        QVector<CellItem>& rows = dayItems_[it.key()];
        rows.clear();
        rows.reserve(it.value().size());
        for (const schedule_info& s : it.value()) {
            // A new item has a null rectangle, which is neither painted nor hit by the mouse until
            // the layout fills it in.
            CellItem item;
            item.schedule = s;
            rows.append(item);
        }
    }
    StartLayoutTimer();
}

void MonthlyScheduleWidget::RefreshView()
{
    if (QWidget* viewport = Viewport())
        viewport->update();
}

// The repaint is only queued here, so it runs after both maps are emptied and records the new
// cells well before the layout reads them. Rows are dropped even when the new day lies in the same
// month.
void MonthlyScheduleWidget::OnSelectionChanged()
{
    month_ = selectedDate().month();
    RefreshView();
    dayItems_.clear();
    cellRects_.clear();
    StartLayoutTimer();
}

// A restartable single shot: each start outdates the waits before it, so a
// burst of starts lays out once, the delay after the last.
void MonthlyScheduleWidget::StartLayoutTimer()
{
    // Raised at once, so paints during the wait leave out rows whose places are out of date.
    layoutPending_ = true;
    const int generation = ++layoutGeneration_;
    DelayedCall::Start(kLayoutDelayMs, this, [this, generation] {
        if (generation == layoutGeneration_)
            OnLayoutTimer();
    });
}

void MonthlyScheduleWidget::OnLayoutTimer()
{
    // Walks the cells that were painted, so a day whose cell has not been painted keeps rows
    // without a place.
    for (auto it = cellRects_.cbegin(); it != cellRects_.cend(); ++it)
        LayoutDayCell(it.key(), it.value());
    layoutPending_ = false;
    RefreshView();
}

// Stacks the day's rows under the number band. At a scale of one, in a cell from 0 to 79, the
// first row takes 28 to 47 and the second 49 to 68; a third would need 70 to 89, so with three
// schedules the second row becomes the "See more" row.
void MonthlyScheduleWidget::LayoutDayCell(const QDate& date, const QRect& cell)
{
    auto found = dayItems_.find(date);
    if (found == dayItems_.end())
        return;
    QVector<CellItem>& rows = *found;
    const int gap = DpiScaled(2);
    int top = cell.top() + headerHeight_;
    for (int j = 0; j < rows.size(); ++j) {
        CellItem& row = rows[j];
        // The flag is handed down from row to row, so everything after the "See more" row is left
        // without a rectangle.
        if (j > 0 && rows.at(j - 1).overflow) {
            row.rect = QRect();
            row.overflow = true;
            continue;
        }
        row.rect = QRect(QPoint(cell.left(), top), QPoint(cell.right(), top + rowHeight_ - 1));
        row.overflow = false;
        top = row.rect.bottom() + gap;
        // The last schedule of the day is not flagged: with nothing after it there is nothing more
        // to see.
        if (j + 1 < rows.size() && top + rowHeight_ > cell.bottom())
            row.overflow = true;
    }
}

void MonthlyScheduleWidget::resizeEvent(QResizeEvent* event)
{
    HideWeeksOutsideMonth();
    // The layout waits, so that it reads the rectangles recorded by paints at the new size.
    StartLayoutTimer();
    QCalendarWidget::resizeEvent(event);
}

void MonthlyScheduleWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    if (date.month() != month_)
        return;
    // Must come before the test for a pending layout: the layout depends on rectangles noted while
    // it is pending.
    cellRects_.insert(date, rect);
    // The selected day is marked by its circle, not by the view's highlight.
    painter->fillRect(rect, Qt::white);
    PaintDayHeader(painter, rect, date);
    if (layoutPending_)
        return;
    const bool todos = ShowTodos();
    for (const CellItem& item : dayItems_.value(date)) {
        // A null rectangle is never contained, so drawing ends after the "See more" row, and also
        // at a first row too tall for its cell.
        if (!rect.contains(item.rect))
            break;
        // The layout gave this row its place without regard to the setting, so the place stays
        // empty and the rows below are still drawn.
        if (!todos && IsTodo(item.schedule))
            continue;
        PaintRow(painter, date, item);
    }
}

QString MonthlyScheduleWidget::RowText(const QDate& date, const schedule_info& s)
{
    // Line breaks and runs of blanks become single blanks, as a row has one line.
    const QString title = s.title.simplified();
    if (s.allTime)
        return title;
    // Both texts are filled in by one call, so a title that itself contains "%1" is not taken for
    // a placeholder.
    if (!s.IsSeveralDays() || date == s.start.date())
        return QStringLiteral("%0 %1").arg(AmPmTimeText(s.start.time()), title);
    if (date == s.end.date())
        return QStringLiteral("%0 %1").arg(title, AmPmTimeText(s.end.time()));
    return title;
}

void MonthlyScheduleWidget::PaintRow(QPainter* painter, const QDate& date, const CellItem& item) const
{
    const schedule_info& s = item.schedule;
    const QRect& row = item.rect;
    // Tested before the kind of schedule, since this row stands for the rest of the day and not
    // for its own schedule.
    if (item.overflow) {
        DrawTextInRect(painter, row.adjusted(DpiScaled(5), 0, 0, 0), kTextFlags, tr("See more"), kPointSize,
                       false, QColor(0, 0, 0, 128), true, false);
        return;
    }
    if (s.allTime) {
        const QColor box = s.holiday ? QColor(Qt::white) : AccentColor;
        DrawRoundedRect(painter, box, 1, 1, row, box);
        DrawTextInRect(painter, row, kTextFlags, s.title.simplified(), kPointSize, !s.holiday,
                       s.holiday ? kHolidayColor : QColor(Qt::white), true, false);
        return;
    }
    QColor dot = IsTodo(s) ? kTodoColor : AccentColor;
    QColor text = Qt::black;
    if (s.IsSeveralDays()) {
        DrawRoundedRect(painter, AccentColor, 1, 1, row, AccentColor);
        dot = Qt::white;
        text = Qt::white;
    }
    const QString line = RowText(date, s);
    // At a scale of one the dot has 7 pixels above it and 6 of its own, which leaves 7 below in a
    // row of 20.
    const QRect dotRect(row.left() + DpiScaled(5), row.top() + DpiScaled(7), DpiScaled(6), DpiScaled(6));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(dot);
    painter->setBrush(dot);
    painter->drawEllipse(dotRect);
    painter->restore();
    const QRect textRect(QPoint(dotRect.right() + DpiScaled(5), row.top()), row.bottomRight());
    DrawTextInRect(painter, textRect, kTextFlags, line, kPointSize, false, text, true, false);
}

// Draws the number once to learn its bounds, then, for today or the selected day, a circle around
// their centre and the number again on top, because the circle covers the first one. Today's
// colours win when both apply.
void MonthlyScheduleWidget::PaintDayHeader(QPainter* painter, const QRect& cell, const QDate& date) const
{
    painter->save();
    const QRect header(QPoint(cell.left() + DpiScaled(10), cell.top()),
                       QPoint(cell.right(), cell.top() + headerHeight_ - 1));
    QColor colour = date.dayOfWeek() == Qt::Sunday ? QColor(Qt::red) : QColor(Qt::black);
    // A holiday's colour overrides Sunday's red. The items are read even while a layout is
    // pending, so the number is coloured before the rows appear.
    for (const CellItem& item : dayItems_.value(date)) {
        if (item.schedule.holiday) {
            colour = kHolidayColor;
            break;
        }
    }
    const QString number = QString::number(date.day());
    QRect bounds
        = DrawTextInRect(painter, header, kTextFlags, number, kPointSize, false, colour, false, true);
    bounds.adjust(-1, -1, 0, 0);
    const bool today = date == (calendarTodaySource() ? calendarTodaySource()() : QDate::currentDate());
    if (today || date == selectedDate()) {
        const QColor fill = today ? AccentColor : QColor(Qt::lightGray);
        const int radius = DpiScaled(10);
        const QPoint centre(bounds.left() + bounds.width() / 2, bounds.top() + bounds.height() / 2);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(fill);
        painter->setBrush(fill);
        painter->drawEllipse(centre, radius, radius);
        DrawTextInRect(painter, bounds, Qt::AlignHCenter | Qt::AlignVCenter, number, kPointSize, today,
                       today ? QColor(Qt::white) : QColor(Qt::black), false, false);
    }
    painter->restore();
}

// Null rectangles contain no point, so hidden rows are never found. The pointer leads into
// dayItems_ and holds only until that map next changes.
const MonthlyScheduleWidget::CellItem* MonthlyScheduleWidget::RowAt(const QPoint& pos, QDate* date) const
{
    for (auto it = dayItems_.cbegin(); it != dayItems_.cend(); ++it) {
        for (const CellItem& item : it.value()) {
            if (item.rect.contains(pos)) {
                if (date)
                    *date = it.key();
                return &item;
            }
        }
    }
    return nullptr;
}

// Events answered with true do not reach the calendar, so pressing or releasing the mouse on the
// grid selects no day.
bool MonthlyScheduleWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Viewport())
        return QCalendarWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const CellItem* row = RowAt(static_cast<QMouseEvent*>(event)->pos(), nullptr);
        const bool hand = row && !row->schedule.holiday && (ShowTodos() || !IsTodo(row->schedule));
        setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            pressPos_ = mouse->pos();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click counts when the left button is released on the very pixel where it was pressed;
        // a drag opens nothing.
        if (mouse->button() != Qt::LeftButton || mouse->pos() != pressPos_)
            return true;
        QDate date;
        const CellItem* row = RowAt(mouse->pos(), &date);
        if (!row)
            return true;
        const schedule_info& s = row->schedule;
        // Comes first, because a "See more" row also carries a schedule of its own, which must not
        // open here.
        if (row->overflow) {
            emit sig_showTimeline(date);
        } else if (IsTodo(s) && ShowTodos()) {
            Header()->ShowTodo(s.todo.teamSeq, s.todo.todoSeq);
        } else {
            // A holiday, and a hidden to-do, carry schedule id 0: nothing opens.
            Header()->ShowScheduleDetail(s.teamSeq, s.scheduleSeq, s.start.date());
        }
        return true;
    }
    // Swallowed, as the calendar would otherwise turn to another month.
    case QEvent::Wheel:
        return true;
    default:
        return QCalendarWidget::eventFilter(watched, event);
    }
}
