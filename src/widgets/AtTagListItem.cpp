/*
 * Wraps a copy of the entry in an item outside any list.
 */
#include "widgets/AtTagListItem.h"

AtTagListItem::AtTagListItem(const tag_user_info& info)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType), tag_user_info(info)
{
}
