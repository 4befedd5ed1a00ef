#pragma once

#include <QtGlobal>

class QTreeWidgetItem;

// One row of a JoinList: a chosen person or department.
struct join_user_info
{
    qint64 team = 0;
    qint64 id = 0; // user id, or department id
    qint64 organization = 0; // a person's organisation index; 0 for departments
    int kind = 0; // 1 person, 2 department
    int source = 0; // 1 follows a tree check box, 2 given by the owner, 0 otherwise
    bool fixed = false; // no remove mark
    QTreeWidgetItem* treeItem = nullptr; // the tree row it stands for, may be null
};
