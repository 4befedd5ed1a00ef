#pragma once

#include "api/records/todo_records.h"

#include <QListWidgetItem>
#include <QRect>

// One entry of a to-do's change log; the View Contents link's rectangle is
// kept as its row was last painted.
class ChangeLogListItem : public QListWidgetItem
{
public:
    explicit ChangeLogListItem(const todo_changelog_info& entry) : entry(entry) { }
    ~ChangeLogListItem() override = default;

    todo_changelog_info entry;
    QRect linkRect;
};
