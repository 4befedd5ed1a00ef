/*
 * Creates rows that belong to no list until added, and tells which stand for one person.
 */
#include "orgtree/QuickChatListItem.h"

QuickChatListItem::QuickChatListItem(int rowKind)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType), kind(rowKind)
{
}

QuickChatListItem::~QuickChatListItem() = default;

bool QuickChatListItem::HasProfilePicture() const
{
    return kind == User || (kind == Room && room.roomtype == 1 && room.users.size() == 1);
}
