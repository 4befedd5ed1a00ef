/*
 * Builds a list item, not yet in any list, around its own copy of a post's record.
 */
#include "widgets/ShapTagListItem.h"

ShapTagListItem::ShapTagListItem(const tag_feed_info& info)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType), tag_feed_info(info)
{
}
