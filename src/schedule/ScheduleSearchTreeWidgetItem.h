#pragma once

#include "api/records/schedule_records.h"

#include <QTreeWidgetItem>

// One schedule found: its own copy of the record, with the texts of the
// date, title and owner columns.
class ScheduleSearchTreeWidgetItem : public QTreeWidgetItem
{
public:
    explicit ScheduleSearchTreeWidgetItem(const schedule_info& schedule) : schedule_(schedule) { }

    const schedule_info& Schedule() const { return schedule_; }

private:
    schedule_info schedule_;
};
