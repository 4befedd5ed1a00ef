#pragma once

#include "api/records/feed_records.h"

#include <QListWidgetItem>

// One row of the feed notification list: the notification it shows.
class FeedInformListItem : public QListWidgetItem, public noti_info
{
public:
    FeedInformListItem() = default;
    explicit FeedInformListItem(const noti_info& info);
    ~FeedInformListItem() override;

    void SetInfo(const noti_info& info);
};
