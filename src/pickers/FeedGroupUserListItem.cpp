/*
 * Builds and destroys a row whose fields start at zero.
 */
#include "pickers/FeedGroupUserListItem.h"

FeedGroupUserListItem::FeedGroupUserListItem() = default;

FeedGroupUserListItem::~FeedGroupUserListItem() = default;
