/*
 * Keeps the picture in the row itself, where the delegate reads it.
 */
#include "feed/FeedImageListItem.h"

FeedImageListItem::FeedImageListItem(const QPixmap& picture) : pixmap(picture) { }
