/*
 * Defines the row's destructor here, out of line.
 */
#include "feed/list/FeedGroupListItem.h"

FeedGroupListItem::~FeedGroupListItem() = default;
