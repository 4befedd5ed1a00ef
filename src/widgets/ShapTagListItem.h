#pragma once

#include "api/records/feed_records.h"

#include <QListWidgetItem>

// One post of the feed-number picker, as the service sent it. A post
// number of 0 marks the empty row that stands for a missing team.
class ShapTagListItem : public QListWidgetItem, public tag_feed_info
{
public:
    explicit ShapTagListItem(const tag_feed_info& info = tag_feed_info());
};
