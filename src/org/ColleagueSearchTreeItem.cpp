/*
 * Builds parentless rows of item type 0, later added to the list.
 */
#include "org/ColleagueSearchTreeItem.h"

ColleagueSearchTreeItem::ColleagueSearchTreeItem() : QTreeWidgetItem(0) { }

ColleagueSearchTreeItem::~ColleagueSearchTreeItem() = default;
