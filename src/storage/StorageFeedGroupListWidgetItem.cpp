/*
 * Copies the group into a user-type list row, which joins the given list at construction.
 */
#include "storage/StorageFeedGroupListWidgetItem.h"

StorageFeedGroupListWidgetItem::StorageFeedGroupListWidgetItem(const feedgroups_info& group,
                                                               QListWidget* list)
    : QListWidgetItem(list, QListWidgetItem::UserType), group_(group)
{
}
