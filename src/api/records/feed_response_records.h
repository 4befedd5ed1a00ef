#pragma once

// The parameter and response records of the feed calls: posts and their
// pages, replies, likes, summaries, markup, the two feed searches and the
// feed notifications. "Kept" fields are not sent: the caller reads them back
// from the record's copy of its arguments.

#include "api/records/common_Ret.h"
#include "api/records/feed_records.h"

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// ---- posts: pages, one post, writing and marks ----

struct get_feeds_Arg : common_Arg
{
    unsigned int pageSize = 0;
    int direction = -1; // 0 newest, 1 older than startFeed, 2 newer than startFeed
    qint64 startFeed = 0;
    qint64 team = 0;
    qint64 group = 0;
    qint64 user = 0;
    int filecount = 0;
    QString filetype;
};

class get_feeds_Ret : public common_Ret
{
public:
    QVector<feed_info> feeds; // direction 2: ascending by id
    get_feeds_Arg arg;
};

struct get_feeds_bookmark_Arg : common_Arg
{
    unsigned int pageSize = 0;
    int direction = -1; // 0 newest, 1 older than startBookmark, 2 newer than it
    qint64 startBookmark = 0; // a post's bookmark value, not its id
    qint64 team = 0;
    int filecount = 0;
    QString filetype;
};

class get_feeds_bookmark_Ret : public common_Ret
{
public:
    QVector<feed_info> feeds; // direction 2: the reply's order reversed
    get_feeds_bookmark_Arg arg;
};

struct get_feed_Arg : common_Arg
{
    qint64 feed = 0;
    QString query; // words the detail view highlights; dropped when the service refuses them
};

class get_feed_Ret : public common_Ret
{
public:
    feed_info feedInfo;
    QVector<reply_info> replies;
    QVector<people_info> likes;
    QVector<people_info> reads;
    get_feed_Arg arg;
};

struct post_feed_Arg : common_Arg
{
    qint64 team = 0; // kept
    qint64 feedgroup = 0;
    int contentFormat = 1; // 1 plain text, 2 HTML
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    QList<QString> ids;
    vote_info vote; // sent only with a title and an end time
    bool push = false;
};

class post_feed_Ret : public common_Ret
{
public:
    qint64 feed = 0;
    post_feed_Arg arg;
};

struct put_feed_Arg : common_Arg
{
    qint64 team = 0; // kept
    qint64 feed = 0;
    int contentFormat = 1; // 1 plain text, 2 HTML
    QString content;
    QList<QString> ids;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    qint64 feedgroup = 0; // kept
};

class put_feed_Ret : public common_Ret
{
public:
    put_feed_Arg arg;
};

struct delete_feed_Arg : common_Arg
{
    qint64 feed = 0;
};

class delete_feed_Ret : public common_Ret
{
public:
    delete_feed_Arg arg;
};

struct put_feed_bookmark_Arg : common_Arg
{
    qint64 team = 0;
    qint64 feed = 0;
    int state = -1; // 1 sets the bookmark, 0 clears it
    qint64 feedgroup = 0; // kept
};

class put_feed_bookmark_Ret : public common_Ret
{
public:
    qint64 bookmark = 0;
    put_feed_bookmark_Arg arg;
};

struct put_feed_pin_Arg : common_Arg
{
    qint64 feed = 0;
    int state = -1; // 1 pins, 0 unpins
};

class put_feed_pin_Ret : public common_Ret
{
public:
    put_feed_pin_Arg arg;
};

struct post_feed_like_Arg : common_Arg
{
    qint64 feed = 0;
    qint64 team = 0; // kept
    qint64 feedgroup = 0; // kept
};

class post_feed_like_Ret : public common_Ret
{
public:
    post_feed_like_Arg arg;
};

struct delete_feed_like_Arg : common_Arg
{
    qint64 feed = 0;
    qint64 team = 0; // kept
    qint64 feedgroup = 0; // kept
};

class delete_feed_like_Ret : public common_Ret
{
public:
    delete_feed_like_Arg arg;
};

// ---- replies and their likes ----

struct get_feed_replies_Arg : common_Arg
{
    qint64 feed = 0;
    int pageSize = 0;
    int direction = -1;
    qint64 startReply = 0;
};

class get_feed_replies_Ret : public common_Ret
{
public:
    QVector<reply_info> replies;
    get_feed_replies_Arg arg;
};

struct get_feed_replies_count_Arg : common_Arg
{
    qint64 feed = 0;
    qint64 extraId = 0; // a further path element when not 0
    qint64 parent = 0; // always sent
};

class get_feed_replies_count_Ret : public common_Ret
{
public:
    int cnt = 0;
    get_feed_replies_count_Arg arg;
};

struct get_feed_reply_Arg : common_Arg
{
    qint64 reply = 0;
    bool all = false;
    bool showReply = false; // kept
    qint64 feed = 0; // kept, and given to the attachments
    qint64 feedgroup = 0; // kept, and given to the attachments
};

class get_feed_reply_Ret : public common_Ret
{
public:
    qint64 user = 0;
    qint64 parent = 0;
    unsigned int len = 0;
    bool isTruncated = false;
    QString content;
    bool removable = false; // any non-zero value
    bool liked = false; // any non-zero value
    unsigned int likecount = 0;
    unsigned int filecount = 0;
    qint64 created = 0;
    QVector<file_info> files;
    QString tagusers;
    QString tagfeeds;
    get_feed_reply_Arg arg;
};

struct get_feed_reply_summary_Arg : common_Arg
{
    qint64 feed = 0;
    qint64 reply = 0;
    int eventType = 0; // kept
};

class get_feed_reply_summary_Ret : public common_Ret
{
public:
    qint64 user = 0;
    unsigned int len = 0;
    bool isTruncated = false;
    QString content;
    bool joined = false;
    qint64 parent = 0;
    qint64 replyuser = 0;
    qint64 feeduser = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 team = 0;
    qint64 created = 0;
    get_feed_reply_summary_Arg arg;
};

struct post_feed_reply_Arg : common_Arg
{
    qint64 team = 0; // kept
    qint64 feed = 0;
    qint64 parent = 0; // 0: a reply to the post itself
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    QVector<QString> ids;
};

class post_feed_reply_Ret : public common_Ret
{
public:
    qint64 reply = 0;
    qint64 parent = 0;
    post_feed_reply_Arg arg;
};

struct put_feed_reply_Arg : common_Arg
{
    qint64 reply = 0;
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    QVector<QString> ids;
};

class put_feed_reply_Ret : public common_Ret
{
public:
    put_feed_reply_Arg arg;
};

struct delete_feed_reply_Arg : common_Arg
{
    qint64 reply = 0;
};

class delete_feed_reply_Ret : public common_Ret
{
public:
    delete_feed_reply_Arg arg;
};

struct post_feed_likereply_Arg : common_Arg
{
    qint64 reply = 0;
};

class post_feed_likereply_Ret : public common_Ret
{
public:
    post_feed_likereply_Arg arg;
};

struct delete_feed_likereply_Arg : common_Arg
{
    qint64 reply = 0;
};

class delete_feed_likereply_Ret : public common_Ret
{
public:
    delete_feed_likereply_Arg arg;
};

struct get_feed_likes_Arg : common_Arg
{
    qint64 feed = 0;
    int pageSize = 0;
    qint64 start = 0;
};

class get_feed_likes_Ret : public common_Ret
{
public:
    int cnt = 0;
    bool liked = false;
    QVector<people_info> users;
    get_feed_likes_Arg arg;
};

struct get_feed_replylikes_Arg : common_Arg
{
    qint64 reply = 0;
    int pageSize = 0; // 0: the short path with the reply alone
    qint64 start = 0;
};

class get_feed_replylikes_Ret : public common_Ret
{
public:
    int cnt = 0;
    bool liked = false;
    QVector<people_info> users;
    get_feed_replylikes_Arg arg;
};

// ---- short forms: summaries, markup, search, tag completion ----

struct get_feed_summary_Arg : common_Arg
{
    qint64 feed = 0;
    bool flag = false;
    int eventType = 0; // kept
    QPoint viewPos; // kept
    QPoint listPos; // kept
};

class get_feed_summary_Ret : public common_Ret
{
public:
    qint64 team = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 user = 0;
    int type = 0;
    bool push = false;
    unsigned int len = 0;
    QString content;
    qint64 created = 0;
    bool isTruncated = false;
    get_feed_summary_Arg arg;
};
Q_DECLARE_METATYPE(get_feed_summary_Ret)

struct get_feed_markup_Arg : common_Arg
{
    qint64 feed = 0;
};

class get_feed_markup_Ret : public common_Ret
{
public:
    QString markup; // the whole body; an empty one is result -1
    get_feed_markup_Arg arg;
};

struct get_feed_search_Arg : common_Arg
{
    qint64 team = 0;
    unsigned int pageSize = 0;
    qint64 startFeed = 0; // the last hit shown; 0 for the first page
    QString query;
    qint64 group = 0;
    qint64 user = 0;
};

class get_feed_search_Ret : public common_Ret
{
public:
    QVector<feed_search_info> feeds;
    get_feed_search_Arg arg;
};

struct get_tag_feeds_Arg : common_Arg
{
    qint64 team = 0;
    unsigned int pageSize = 0;
    qint64 start = 0;
    qint64 feed = 0; // the digits typed after "#"
    QRect cursorRect; // kept: where the picker opens
};

class get_tag_feeds_Ret : public common_Ret
{
public:
    QVector<tag_feed_info> feeds;
    get_tag_feeds_Arg arg;
};

// ---- feed notifications ----

struct get_inform_feeds_Arg : common_Arg
{
    int pageSize = 0;
    int direction = -1; // 0 newest, 1 older than startNoti, 2 newer than startNoti
    qint64 startNoti = 0;
    qint64 team = 0;
};

class get_inform_feeds_Ret : public common_Ret
{
public:
    QVector<noti_info> notis; // direction 2: ascending by id
    get_inform_feeds_Arg arg;
};

struct delete_inform_feeds_Arg : common_Arg
{
    qint64 noti = 0; // 0 for the bulk deletes
    int read = -1; // 1 only the read ones, 0 all; -1 not sent
    qint64 team = 0;
};

class delete_inform_feeds_Ret : public common_Ret
{
public:
    delete_inform_feeds_Arg arg;
};
