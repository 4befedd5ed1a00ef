#pragma once

#include "api/records/org_records.h"

#include <QTreeWidgetItem>

// A row of the detail search's result list: a copy of the colleague or the
// department it shows. A row whose user has no id is a department row, or,
// hidden, the placeholder of a record that was filtered out.
class ColleagueSearchTreeItem : public QTreeWidgetItem
{
public:
    ColleagueSearchTreeItem();
    ~ColleagueSearchTreeItem() override;

    static ColleagueSearchTreeItem* From(QTreeWidgetItem* item) { return dynamic_cast<ColleagueSearchTreeItem*>(item); }
    bool IsUser() const { return user.index != 0; }

    user_info user;
    department_info department;
};
