#pragma once

#include <QString>
#include <QStringList>

// A feed toast as the header builds it from a feed event and the post's or
// reply's summary.
struct feed_notify_info
{
    int eventType = 0; // the event channel's code of a feed event, FeedCreated to FeedBookmark
    qint64 team = 0;
    qint64 feedgroup = 0;
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 user = 0; // who wrote, replied or tagged
    bool push = false; // sent with compulsory notification
    QString text; // the sentence, names filled in
    QStringList names; // the names inside the sentence, shown in bold
    QString content; // the post's or reply's text
    QString groupname;
};
