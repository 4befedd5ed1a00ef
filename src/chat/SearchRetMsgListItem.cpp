#include "chat/SearchRetMsgListItem.h"

SearchRetMsgListItem::SearchRetMsgListItem(const msg_search_info& hit)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType + 7), msg_search_info(hit)
{
}

SearchRetMsgListItem* SearchRetMsgListItem::From(QListWidgetItem* item)
{
    return dynamic_cast<SearchRetMsgListItem*>(item);
}
