#pragma once

#include "api/records/feed_records.h"

#include <QListWidgetItem>

// One hit of the feed search: a copy of the hit, owned by the list.
class SearchRetFeedListItem : public QListWidgetItem, public feed_search_info
{
public:
    explicit SearchRetFeedListItem(const feed_search_info& hit);
};
