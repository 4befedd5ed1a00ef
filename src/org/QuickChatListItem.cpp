/*
 * Builds a list row without a parent list, tagged by kind.
 */
#include "org/QuickChatListItem.h"

QuickChatListItem::QuickChatListItem(int rowKind) : QListWidgetItem(nullptr, QListWidgetItem::UserType), kind(rowKind)
{
}

QuickChatListItem::~QuickChatListItem() = default;
