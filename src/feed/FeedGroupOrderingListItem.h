#pragma once

#include "api/records/feed_group_records.h"

#include <QListWidgetItem>

// One row of the favourites arrangement: a folder (its name in the record's
// folder name, group id 0) or a favourite group. A group belongs to the
// folder row of exactly its folder name; an empty one files it in none.
class FeedGroupOrderingListItem : public QListWidgetItem
{
public:
    enum { FolderRowType = 1000, GroupRowType = 1001 };

    FeedGroupOrderingListItem(bool folder, const feedgroups_info& record);
    ~FeedGroupOrderingListItem() override;

    bool IsFolder() const { return type() == FolderRowType; }
    // The folder's name for a folder row, the group's folder for a group row.
    const QString& FolderName() const { return group.tag; }

    // Folder rows: whether their groups show. Every row starts collapsed.
    bool expanded = false;
    feedgroups_info group;
};
