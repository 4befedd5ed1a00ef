#pragma once

#include "widgets/PlaceholderWindow.h"

#include <QDate>

// One schedule's window.
class ScheduleDetailDlg : public PlaceholderWindow
{
    Q_OBJECT
public:
    ScheduleDetailDlg(qint64 team, qint64 schedule, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 ScheduleId() const { return schedule_; }
    void SetDate(const QDate& day);
    QDate Date() const { return day_; }
    void Reload();

private:
    qint64 team_ = 0;
    qint64 schedule_ = 0;
    QDate day_;
};
