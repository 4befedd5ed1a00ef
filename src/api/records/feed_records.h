#pragma once

// The entries of the feed replies: posts, replies, notifications, the members
// who liked or read something, and the hits of the two feed searches. Plain
// values: the list items of the feed windows derive from some of them, so
// none has a virtual operation of its own.

#include "api/records/file_records.h"
#include "api/records/vote_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

// One feed post.
struct feed_info
{
    qint64 feed = 0;
    int type = 0; // 2: the whole text is markup, fetched on its own
    qint64 user = 0;
    bool push = false; // written with a forced push notification
    int len = 0; // the whole text's length in code points
    bool isTruncated = false; // the service sent only the head of the text
    QString content;
    bool removable = false;
    bool liked = false;
    qint64 bookmark = 0; // non-zero while the signed-in user has bookmarked the post
    QString tagfeeds;
    QString tagusers;
    int replycount = 0;
    int likecount = 0;
    int filecount = 0;
    int mediacount = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 team = 0;
    qint64 created = 0; // seconds since 1970
    int readcount = 0; // only the single post carries it
    QVector<file_info> files;
    vote_info vote;
};

// One reply to a post.
struct reply_info
{
    reply_info() { Clear(); }
    // Back to the state of a fresh record; a copy made before keeps its files.
    void Clear();

    qint64 reply;
    qint64 parent; // the reply's own id when it answers the post itself
    qint64 user;
    int len;
    bool isTruncated;
    QString content;
    bool removable;
    bool contain;
    bool liked;
    int likecount;
    QString tagfeeds;
    QString tagusers;
    qint64 created;
    QVector<file_info> files;
};
Q_DECLARE_METATYPE(reply_info)

// One feed notification.
struct noti_info
{
    qint64 noti = 0;
    int type = -1; // 0 feed, 1 reply, 2 like, 3 likereply, 4 tagfeed, 5 tagreply,
                   // 6 autojoin, 7 join, 8 exit, 9 admin, 10 rename; -1 unknown
    int status = 0; // 2: read
    qint64 user = 0;
    int len = 0;
    bool isTruncated = false;
    QString content;
    int joincount = 0;
    bool push = false;
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 parent = 0;
    qint64 replyuser = 0;
    qint64 feeduser = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 team = 0;
    qint64 created = 0;
};

// A member who liked or read a post or a reply, and when.
struct people_info
{
    qint64 user = 0;
    qint64 created = 0;
};
Q_DECLARE_METATYPE(people_info)

// One hit of the feed search.
struct feed_search_info
{
    qint64 feedgroup = 0;
    QString groupname;
    qint64 feed = 0;
    qint64 user = 0;
    int len = 0;
    QString content;
    qint64 created = 0;
    bool isTruncated = false;
    qint64 team = 0; // the team searched in
};

// One hit of the feed-number search behind the "#" tag picker.
struct tag_feed_info
{
    qint64 feedgroup = -1;
    QString groupname;
    qint64 feed = 0;
    qint64 user = 0;
    int len = 0;
    bool isTruncated = false;
    QString content;
};

// The kind of a notification's "type" word; -1 for a word it does not know.
int NotiTypeFromText(const QString& text);
