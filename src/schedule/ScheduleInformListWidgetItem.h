#pragma once

#include "api/records/schedule_records.h"
#include "widgets/InformPanelRecordItem.h"

// One row of the schedule notification panel: a copy of its notification.
class ScheduleInformListWidgetItem : public InformPanelRecordItem<schedule_inform_info>
{
public:
    explicit ScheduleInformListWidgetItem(const schedule_inform_info& info) : InformPanelRecordItem(info) { }

    qint64 SubjectSeq() const override { return info_.scheduleSeq; }
    // Whose name and picture the row shows: the one who caused the change,
    // as in the schedule toasts.
    qint64 RowUser() const override { return info_.createdUser; }
};
