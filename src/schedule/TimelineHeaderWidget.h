/*
 * Declares the strip that draws one day's all-day entries and reports clicks on them.
 */
#pragma once

#include "api/records/schedule_records.h"
#include "schedule/TimelineDayHitItem.h"

#include <QDate>
#include <QFont>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ScheduleAlldayDlg;

// One day's all-day strip of the timeline: up to two bars and, when there
// are more, a third row that opens the day's all-day list.
class TimelineHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineHeaderWidget(QWidget* parent = nullptr);

    // No repaint is needed: the date is not drawn, only handed to the all-day window.
    void SetDate(const QDate& day) { date_ = day; }
    QDate Date() const { return date_; }
    void SetSchedules(const QVector<schedule_info>& schedules);

    // The rows as last painted; empty before the first paint.
    const QVector<TimelineDayHitItem>& HitItems() const { return hitItems_; }
    ScheduleAlldayDlg* AlldayDlg() const;

signals:
    // Sent when press and release meet on the same bar; the "See more" row opens the list instead.
    void sig_click(qulonglong team, qulonglong schedule, const QDate& startDate, bool isTodo = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const TimelineDayHitItem* HitAt(const QPoint& pos) const;
    void OpenAlldayDlg();

    int margin_ = 0;
    int textInset_ = 0;
    QFont font_;
    // Becomes null by itself when the window is closed and deleted.
    QPointer<ScheduleAlldayDlg> alldayDlg_;
    // The record under the last press, kept as a copy because a repaint rebuilds hitItems_.
    schedule_info pressed_;
    QVector<schedule_info> allday_;
    QDate date_;
    QVector<TimelineDayHitItem> hitItems_;
};
