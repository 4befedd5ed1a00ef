#pragma once

#include "api/records/schedule_records.h"

#include <QCalendarWidget>
#include <QDate>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>

class QTableView;

// The month view of the schedule window: the calendar grid with each cell
// of the shown month painted here, the day number in a band at the top and
// below it one row per holiday, schedule or to-do of the day, as many as
// fit; when more remain, the last fitting row reads "See more". The rows of
// a day are laid out once per burst of changes (a new month, new schedules,
// a resize), 300 ms after the last of them; painting and the mouse only
// read that layout. The widget fetches nothing: its window hands it the
// month's schedules.
class MonthlyScheduleWidget : public QCalendarWidget
{
    Q_OBJECT
public:
    struct CellItem
    {
        schedule_info schedule;
        QRect rect; // viewport coordinates; null before layout and when hidden
        bool overflow = false; // the "See more" row and every row after it
    };

    explicit MonthlyScheduleWidget(QWidget* parent = nullptr);

    // Replaces every day's rows by the schedules of the shown month's dates.
    void SetSchedules(const QMap<QDate, QVector<schedule_info>>& schedules);
    void RefreshView();

    // The text of a schedule's row in the cell of the date: the title of an
    // all-day row; a timed row's start time and title, its title and end
    // time on the last of several days, the title alone on the days between.
    static QString RowText(const QDate& date, const schedule_info& schedule);
    // Where the today circle takes today from; the system's date when
    // empty. Tests hand in a date of their own.
    static void SetTodaySource(std::function<QDate()> today);

    const QMap<QDate, QVector<CellItem>>& DayItems() const { return dayItems_; }
    const QMap<QDate, QRect>& CellRects() const { return cellRects_; }
    // Rows are laid out and painted only when no layout is pending.
    bool LayoutPending() const { return layoutPending_; }

signals:
    void sig_showTimeline(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    QTableView* CalendarView() const;
    QWidget* Viewport() const;
    void OnSelectionChanged();
    void HideWeeksOutsideMonth();
    void OnLayoutTimer();
    void StartLayoutTimer();
    void LayoutDayCell(const QDate& date, const QRect& cell);
    void PaintDayHeader(QPainter* painter, const QRect& cell, const QDate& date) const;
    void PaintRow(QPainter* painter, const QDate& date, const CellItem& item) const;
    // The row under the position, null when none.
    const CellItem* RowAt(const QPoint& pos, QDate* date) const;

    int month_ = 0;
    int headerHeight_ = 0;
    int rowHeight_ = 0;
    QPoint pressPos_;
    bool layoutPending_ = false;
    int layoutGeneration_ = 0;
    QMap<QDate, QVector<CellItem>> dayItems_;
    // Where each in-month cell was last painted. Painting is const to Qt but
    // it records here what the layout reads.
    mutable QMap<QDate, QRect> cellRects_;
};
