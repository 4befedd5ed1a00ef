#include "image/ImageAttachListItem.h"

ImageAttachListItem::ImageAttachListItem() : QListWidgetItem(nullptr, ItemType) { }

ImageAttachListItem* ImageAttachListItem::From(QListWidgetItem* item)
{
    return item && item->type() == ItemType ? static_cast<ImageAttachListItem*>(item) : nullptr;
}
