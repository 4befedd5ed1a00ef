/*
 * Copies the given record into a directory row without a parent list.
 */
#include "feed/PublicGroupListItem.h"

PublicGroupListItem::PublicGroupListItem(const feedgroups_public_info& record)
    : QListWidgetItem(nullptr, QListWidgetItem::Type), info(record)
{
}
