#pragma once

#include "api/records/schedule_records.h"

#include <QDate>
#include <QDialog>
#include <QVector>

class QLabel;
class ScheduleAlldayListWidget;

// The all-day schedules of one day that the timeline's strip has no room
// for. A plain list: it asks the service nothing and follows no change.
class ScheduleAlldayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ScheduleAlldayDlg(QWidget* parent = nullptr);

    void SetDate(const QDate& day);
    void SetSchedules(const QVector<schedule_info>& schedules);

    QDate Date() const { return day_; }
    ScheduleAlldayListWidget* List() const { return list_; }

private:
    QDate day_;
    QVector<schedule_info> schedules_;
    QLabel* dateLabel_ = nullptr;
    ScheduleAlldayListWidget* list_ = nullptr;
};
