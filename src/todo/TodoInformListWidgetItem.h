#pragma once

#include "api/records/todo_records.h"
#include "widgets/InformPanelRecordItem.h"

// One row of the to-do notification panel: a copy of its notification.
class TodoInformListWidgetItem : public InformPanelRecordItem<todo_inform_info>
{
public:
    explicit TodoInformListWidgetItem(const todo_inform_info& info) : InformPanelRecordItem(info) { }

    qint64 SubjectSeq() const override { return info_.todoSeq; }
    // Whose name and picture the row shows: the one who caused the change,
    // as in the to-do toasts.
    qint64 RowUser() const override { return info_.createdUserSeq; }
};
