#pragma once

#include "api/records/feed_group_records.h"

#include <QListWidgetItem>

// One row of the group-feed list: a group record and the row's kind. The
// kinds follow one another in the list in this order; the ordering window
// reads them too.
class FeedGroupListItem : public QListWidgetItem
{
public:
    enum Kind {
        TeamHeading = 0,
        FeedGroupRow = 1,
        FavoritesHeading = 2,
        FolderRow = 3,
        FavoriteRow = 4,
        FixedHeading = 5,
        FixedRow = 6,
    };

    FeedGroupListItem() = default;
    ~FeedGroupListItem() override;

    // A group, favourite or fixed row: the kinds that open a group feed.
    static bool IsGroupKind(int kind)
    {
        return kind == FeedGroupRow || kind == FavoriteRow || kind == FixedRow;
    }

    feedgroups_info record;
    int kind = FeedGroupRow;
    // A folder's favourites are shown; the fixed heading's rows are shown.
    bool open = true;
};
