/*
 * Copies a service record into a Feed and derives its two id lists from the record's texts:
 * "12||x" gives 12 and 0.
 */
#include "feed/Feed.h"

#include <QStringList>

void Feed::SetRecord(const feed_info& record)
{
    feed = record;
    tagFeeds = SplitIdText(record.tagfeeds);
    tagUsers = SplitIdText(record.tagusers);
}

QVector<quint64> Feed::SplitIdText(const QString& text)
{
    QVector<quint64> ids;
    const QStringList parts = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    ids.reserve(parts.size());
    for (const QString& part : parts)
        ids.append(part.toULongLong(nullptr, 10));
    return ids;
}
