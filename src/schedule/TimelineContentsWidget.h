#pragma once

#include "api/records/schedule_records.h"
#include "schedule/TimelineDayHitItem.h"

#include <QDate>
#include <QFont>
#include <QTime>
#include <QVector>
#include <QWidget>

// One day's timed schedules and to-dos as blocks on a 24-hour column,
// side by side where they overlap, over hour lines, with a red line at the
// current time on today's column.
class TimelineContentsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineContentsWidget(QWidget* parent = nullptr);

    void SetDate(const QDate& day) { date_ = day; }
    QDate Date() const { return date_; }
    // Invalid: no now line.
    void SetNowTime(const QTime& now);
    void SetSchedules(const QVector<schedule_info>& schedules);

    // The day's schedules as they are laid out: each at least 30 minutes
    // long and within reach of the column, sorted, placed in columns and
    // given its share of the width, column by column.
    static QVector<schedule_info> Layout(const QDate& day, const QVector<schedule_info>& schedules);

    const QVector<schedule_info>& Schedules() const { return schedules_; }
    const QVector<TimelineDayHitItem>& HitItems() const { return hitItems_; }

signals:
    // For a to-do, team and schedule are the to-do's team and id.
    void sig_click(qulonglong team, qulonglong schedule, const QDate& startDate, bool isTodo = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const TimelineDayHitItem* HitAt(const QPoint& pos) const;
    int YOf(const QDateTime& time, bool end) const;
    void PaintBlockText(QPainter* painter, const QRect& rect, const schedule_info& schedule) const;

    QDate date_;
    QTime now_;
    int margin_ = 0;
    int textInset_ = 0;
    int minTextWidth_ = 0;
    QFont font_;
    schedule_info pressed_;
    QVector<schedule_info> schedules_;
    QVector<TimelineDayHitItem> hitItems_;
};
