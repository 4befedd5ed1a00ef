#pragma once

#include "api/records/feed_records.h"

#include <QVector>

// One post with its lists, as the feed lists and the detail view keep it:
// the record the service sent, its likers, readers and replies, and the ids
// its "tagfeeds" and "tagusers" texts name.
struct Feed
{
    feed_info feed;
    int kind = 1; // 1 a post; the feed lists add their own kinds of rows
    QVector<people_info> likes;
    QVector<people_info> reads;
    QVector<reply_info> replies;
    QVector<quint64> tagFeeds;
    QVector<quint64> tagUsers;

    // The record copied in and its two id texts split at "|" (a part that
    // is no number counts as 0; empty parts are skipped).
    void SetRecord(const feed_info& record);
    static QVector<quint64> SplitIdText(const QString& text);
};
