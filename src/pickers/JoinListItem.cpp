/*
 * Rows get the user item type and start outside any list.
 */
#include "pickers/JoinListItem.h"

JoinListItem::JoinListItem() : QListWidgetItem(nullptr, QListWidgetItem::UserType) { }

JoinListItem::~JoinListItem() = default;
