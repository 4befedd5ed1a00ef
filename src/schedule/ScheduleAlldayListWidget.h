#pragma once

#include "api/records/schedule_records.h"
#include "widgets/ScrollListWidget.h"

#include <QDate>
#include <QVector>

// The rows of the all-day list; a click opens the schedule at the list's day.
class ScheduleAlldayListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit ScheduleAlldayListWidget(QWidget* parent = nullptr);

    void SetDate(const QDate& day) { day_ = day; }
    QDate Date() const { return day_; }
    // Appends one row per schedule; the rows already there stay.
    void AddSchedules(const QVector<schedule_info>& schedules);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnItemClicked(QListWidgetItem* item);

    QDate day_;
};
