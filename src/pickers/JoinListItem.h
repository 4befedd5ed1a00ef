#pragma once

#include "orgtree/DepartmentTreeItemKey.h"
#include "people/join_user_info.h"

#include <QListWidgetItem>

// A row of a JoinList, owning its record. A row that stands for a tree row
// also keeps that row's key: the tree may delete its rows (the list then
// drops the pointer, see JoinList::WatchTree) and the row is found again by
// the key.
class JoinListItem : public QListWidgetItem
{
public:
    JoinListItem();
    ~JoinListItem() override;

    static JoinListItem* From(QListWidgetItem* item) { return dynamic_cast<JoinListItem*>(item); }

    join_user_info info;
    DepartmentTreeItemKey treeKey;
};
