#pragma once

#include "api/records/feed_group_records.h"

#include <QListWidgetItem>

// One row of the storage window's group-feed picker: a copy of the group.
class StorageFeedGroupListWidgetItem : public QListWidgetItem
{
public:
    explicit StorageFeedGroupListWidgetItem(const feedgroups_info& group, QListWidget* list = nullptr);

    feedgroups_info Group() const { return group_; }

private:
    feedgroups_info group_;
};
