/*
 * Marks its rows with their own type number, which From checks before the static cast.
 */
#include "chat/UserListWidgetItem.h"

UserListWidgetItem::UserListWidgetItem(qint64 team, qint64 user)
    : QListWidgetItem(nullptr, Type), team_(team), user_(user)
{
}

UserListWidgetItem* UserListWidgetItem::From(QListWidgetItem* item)
{
    return item && item->type() == Type ? static_cast<UserListWidgetItem*>(item) : nullptr;
}
