#include "feed/FeedGroupOrderingListItem.h"

FeedGroupOrderingListItem::FeedGroupOrderingListItem(bool folder, const feedgroups_info& record)
    : QListWidgetItem(nullptr, folder ? FolderRowType : GroupRowType), group(record)
{
    // The text is for accessibility and lookups; the delegate paints the row.
    setText(folder ? record.tag : record.groupname);
    // A drop onto a row files the group there, so the view marks the row itself.
    setFlags(flags() | Qt::ItemIsDropEnabled);
}

FeedGroupOrderingListItem::~FeedGroupOrderingListItem() = default;
