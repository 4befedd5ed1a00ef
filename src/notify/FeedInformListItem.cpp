/*
 * The row is itself the notification record; SetInfo overwrites only that base, not the list item.
 */
#include "notify/FeedInformListItem.h"

FeedInformListItem::FeedInformListItem(const noti_info& info) : noti_info(info) { }

FeedInformListItem::~FeedInformListItem() = default;

void FeedInformListItem::SetInfo(const noti_info& info)
{
    static_cast<noti_info&>(*this) = info;
}
