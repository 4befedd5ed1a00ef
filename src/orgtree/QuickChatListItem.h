#pragma once

#include "api/records/chat_records.h"
#include "api/records/org_records.h"
#include "orgtree/DepartmentTreeItemKey.h"

#include <QListWidgetItem>
#include <QStringList>

// One row of a QuickChatListWidget: a colleague, a department or a chat
// room, each with a copy of its record taken when the row was made.
class QuickChatListItem : public QListWidgetItem
{
public:
    enum Kind {
        User = 1,
        Department = 2,
        Room = 3,
    };

    explicit QuickChatListItem(int kind);
    ~QuickChatListItem() override;

    static QuickChatListItem* From(QListWidgetItem* item) { return dynamic_cast<QuickChatListItem*>(item); }

    // A colleague row, or a one-to-one room with exactly one other member,
    // shows a person's photo that can be clicked.
    bool HasProfilePicture() const;

    int kind = 0;
    user_info user;
    department_info department;
    room_info room;
    // The key of the organisation-tree row a colleague was found at (null
    // when none): the tree may rebuild its rows while the list shows, so the
    // row is found again by its key (DepartmentTree::FindByKey).
    DepartmentTreeItemKey treeKey;
    // Group or department names shown under a colleague; empty means the
    // department path from TeamPool.
    QStringList path;
};
