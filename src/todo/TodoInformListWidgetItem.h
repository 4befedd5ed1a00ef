#pragma once

#include "api/records/todo_records.h"

#include <QListWidgetItem>

// One row of the to-do notification panel: a copy of its notification.
class TodoInformListWidgetItem : public QListWidgetItem
{
public:
    explicit TodoInformListWidgetItem(const todo_inform_info& info) : info_(info) { }

    todo_inform_info& Info() { return info_; }
    const todo_inform_info& Info() const { return info_; }
    // Whose name and picture the row shows: the one who caused the change,
    // as in the to-do toasts.
    qint64 RowUser() const { return info_.createdUserSeq; }

private:
    todo_inform_info info_;
};
