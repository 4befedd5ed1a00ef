/*
 * Makes picture rows and recognises them again by their type number before casting.
 */
#include "note/ContentImageListItem.h"

ContentImageListItem::ContentImageListItem(const file_info& record)
    : QListWidgetItem(nullptr, ItemType), file(record)
{
}

const ContentImageListItem* ContentImageListItem::From(const QListWidgetItem* item)
{
    return item && item->type() == ItemType ? static_cast<const ContentImageListItem*>(item) : nullptr;
}
