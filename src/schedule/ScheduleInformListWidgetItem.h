#pragma once

#include "api/records/schedule_records.h"

#include <QListWidgetItem>

// One row of the schedule notification panel: a copy of its notification.
class ScheduleInformListWidgetItem : public QListWidgetItem
{
public:
    explicit ScheduleInformListWidgetItem(const schedule_inform_info& info) : info_(info) { }

    schedule_inform_info& Info() { return info_; }
    const schedule_inform_info& Info() const { return info_; }
    // Whose name and picture the row shows: the one who caused the change,
    // as in the schedule toasts.
    qint64 RowUser() const { return info_.createdUser; }

private:
    schedule_inform_info info_;
};
