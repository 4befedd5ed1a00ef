#include "feed/FeedGroupOrderingListItem.h"

FeedGroupOrderingListItem::FeedGroupOrderingListItem(bool folder, const feedgroups_info& record)
    : QListWidgetItem(nullptr, folder ? FolderRowType : GroupRowType), group(record)
{
    // The text is for accessibility and lookups; the delegate paints the row.
    setText(folder ? record.tag : record.groupname);
}

FeedGroupOrderingListItem::~FeedGroupOrderingListItem() = default;
