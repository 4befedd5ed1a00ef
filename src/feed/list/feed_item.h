#pragma once

#include "common/TagRange.h"
#include "feed/Feed.h"

#include <QVector>

class QTextDocument;

// One row of a feed list: a post (kind 1), the tail row under the last page
// (2), the guide row of an empty list (3) or a group's summary card (4).
// Rows without a post have feed number 0.
//
// The model owns the laid-out document and deletes it with the row; a copy
// of an item only borrows it, and writing a copy back into a row
// (FeedListModel::AssignItem) keeps the row's own document and tags.
struct feed_item : Feed
{
    enum Kind { PostRow = 1, TailRow = 2, GuideRow = 3, GroupCardRow = 4 };

    QTextDocument* document = nullptr;
    QVector<TagRange> tagRanges;
    int hasMedia = 0; // 1: an image or a video is attached

    qint64 FeedId() const { return feed.feed; }
};
