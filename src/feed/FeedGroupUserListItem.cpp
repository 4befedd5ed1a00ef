/*
 * Defines the defaulted constructor and destructor out of line, with no further work.
 */
#include "feed/FeedGroupUserListItem.h"

FeedGroupUserListItem::FeedGroupUserListItem() = default;

FeedGroupUserListItem::~FeedGroupUserListItem() = default;
