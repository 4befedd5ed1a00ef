/*
 * Copies the hit into the row, independent of the reply.
 */
#include "chat/SearchRetFeedListItem.h"

SearchRetFeedListItem::SearchRetFeedListItem(const feed_search_info& hit) : feed_search_info(hit) { }
