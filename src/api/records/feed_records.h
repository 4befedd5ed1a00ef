#pragma once

#include "api/records/file_records.h"

#include <QVector>

// One feed post. Only what the storage copy call reads of a post is here so
// far: its id and its attachments; the feed calls add the rest of the post.
class feed_info
{
public:
    qint64 feed = 0;
    QVector<file_info> files;
};
