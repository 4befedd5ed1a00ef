#pragma once

#include "api/records/schedule_records.h"

#include <QListWidgetItem>

// One row of the all-day list: its own copy of the schedule.
class ScheduleAlldayListWidgetItem : public QListWidgetItem
{
public:
    explicit ScheduleAlldayListWidgetItem(const schedule_info& schedule) : schedule_(schedule) { }

    const schedule_info& Schedule() const { return schedule_; }

private:
    schedule_info schedule_;
};
