#pragma once

#include "api/records/feed_group_records.h"

#include <QListWidgetItem>

// A row of the public group-feed directory: one group as the service listed it.
class PublicGroupListItem : public QListWidgetItem
{
public:
    explicit PublicGroupListItem(const feedgroups_public_info& record);

    feedgroups_public_info info;
};
