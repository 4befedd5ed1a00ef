/*
 * Sorts tag ids into two lists by kind, appending, so whatever the caller's lists already hold
 * stays in front.
 */
#include "feed/PostTags.h"

#include "common/TagRange.h"

void SplitTagIds(const QVector<TagRange>& tags, QVector<qint64>* users, QVector<qint64>* feeds)
{
    for (const TagRange& tag : tags) {
        if (tag.kind == TagRange::MemberMention || tag.kind == TagRange::OtherMention)
            users->append(qint64(tag.id));
        else if (tag.kind == TagRange::FeedTag)
            feeds->append(qint64(tag.id));
    }
}
