#pragma once

#include "api/records/todo_records.h"

#include <QTreeWidgetItem>

// One row of the to-do list: a to-do with its five column texts, or a date
// row that heads the to-dos of one day (its local midnight in seconds).
class TodoBoxTreeWidgetItem : public QTreeWidgetItem
{
public:
    TodoBoxTreeWidgetItem() = default;

    todo_info todo;
    int isDateRow = 0;
    qint64 date = 0;
};
