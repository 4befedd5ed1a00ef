#pragma once

#include "api/records/org_records.h"

class QTreeWidgetItem;

// One hit of the organisation tree's favourites search: a copy of the
// colleague's record and the favourites row it was found at. The row belongs
// to the tree and lives only until the tree's favourites change.
struct QuickChatUserEntry
{
    user_info user;
    QTreeWidgetItem* item = nullptr;
};
