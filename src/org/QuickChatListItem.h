#pragma once

#include "api/records/org_records.h"

#include <QListWidgetItem>
#include <QStringList>

class QTreeWidgetItem;

// One row of a QuickChatListWidget: a colleague or a department, each with a
// copy of its record. Room rows (kind 3) belong to the quick chat and the
// room list search and are not built here yet.
class QuickChatListItem : public QListWidgetItem
{
public:
    enum Kind
    {
        User = 1,
        Department = 2,
        Room = 3,
    };

    explicit QuickChatListItem(int kind);
    ~QuickChatListItem() override;

    static QuickChatListItem* From(QListWidgetItem* item) { return dynamic_cast<QuickChatListItem*>(item); }

    // A colleague row shows a photo that can be clicked.
    bool HasProfilePicture() const { return kind == User; }

    int kind = 0;
    user_info user;
    department_info department;
    // The organisation-tree row a colleague was found at, or null. It belongs
    // to the tree: read it only while the tree has not been rebuilt.
    QTreeWidgetItem* treeItem = nullptr;
    // Group or department names shown under a colleague; empty means the
    // department path from TeamPool.
    QStringList path;
};
