#pragma once

#include "api/records/chat_records.h"

#include <QListWidgetItem>

// One hit of a message search in a SearchRetMsgList: a copy of the hit.
class SearchRetMsgListItem : public QListWidgetItem, public msg_search_info
{
public:
    explicit SearchRetMsgListItem(const msg_search_info& hit);

    // The row as a hit, or null for another kind of item.
    static SearchRetMsgListItem* From(QListWidgetItem* item);
};
