#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class DemoClock;
class DemoEvents;

// A group feed and who reads it.
struct DemoFeedGroup
{
    qint64 index = 0;
    qint64 team = 0;
    QString name;
    QVector<qint64> users;
};

// One reply under a post; `parent` is the reply's own id when it answers the post.
struct DemoFeedReply
{
    qint64 index = 0;
    qint64 feed = 0;
    qint64 parent = 0;
    qint64 user = 0;
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    QStringList files;
    qint64 created = 0;
    QMap<qint64, qint64> likes; // user -> when
    bool wholeFetchFails = false; // the seed's "whole_fetch_fails": its whole text cannot be fetched
};

struct DemoFeedPost
{
    qint64 index = 0;
    qint64 group = 0;
    qint64 team = 0;
    qint64 user = 0;
    int type = 1; // 1 text, 2 markup
    bool push = false;
    bool pinned = false;
    bool pinChanged = false; // a pin call touched it: a seeded pin no longer holds
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    QStringList files;
    qint64 created = 0;
    QMap<qint64, qint64> likes; // user -> when
    QMap<qint64, qint64> reads; // user -> when
    QMap<qint64, qint64> bookmarks; // user -> bookmark id
    QVector<qint64> replies; // in posting order
    QJsonObject vote; // the vote's summary as the service sends it; empty for none
};

// What the feed lists tell of an attached file (the attachment store's seed
// names them): its name, kind and size.
struct DemoFeedFile
{
    QString name;
    QString type = QStringLiteral("normal"); // "normal", "image" or "video"
    qint64 size = 0;
    bool deleted = false; // its owner is sent as null, as for a removed file
};

// One feed notification of one user.
struct DemoFeedNotice
{
    qint64 index = 0;
    QString type; // "feed", "reply", "like", "likereply", "tagfeed", "tagreply"; the seed's
                  // also "autojoin", "join", "exit", "admin", "rename"
    int status = 1; // 2: read
    int joincount = 1; // how many users did it
    bool push = false;
    qint64 user = 0; // who did it
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 parent = 0;
    qint64 replyuser = 0;
    qint64 feeduser = 0;
    qint64 group = 0;
    qint64 team = 0;
    QString content;
    qint64 created = 0;
};

// The demo service's feeds: group feeds, posts, replies, likes, bookmarks and
// each user's feed notifications, kept in memory. Every change pushes its
// "feed" event to the members of the post's group feed and files the
// notifications of the users it concerns. Safe from any thread; readers get
// copies.
class DemoFeedStore
{
public:
    DemoFeedStore(const DemoClock& clock, DemoEvents& events);

    // The "feeds" key of a seed: {"groups": [{"feedgroup", "team", "name",
    // "users"}], "posts": [{"feed", "feedgroup", "user", "content", "type",
    // "minutes_ago", "push", "tagusers", "tagfeeds", "likes": [users],
    // "bookmarks": [users], "vote": {...}, "replies": [{"user", "content",
    // "whole_fetch_fails"}]}],
    // "notices": [{"to", "type", "user", "feed", "reply", "group",
    // "content", "joincount", "push", "read", "minutes_ago"}]}. All or
    // nothing; false with `error` naming the place.
    bool load(const QJsonObject& feeds, QString* error);

    // The attached files' names, kinds and sizes, by id; false for an id the
    // seed does not name.
    void setFileDetails(const QHash<QString, DemoFeedFile>& files);
    bool fileDetails(const QString& id, DemoFeedFile* out) const;
    // Called after a post was added, outside the store's lock, on the
    // thread that wrote it.
    using PostAdded = std::function<void(qint64 feed, qint64 writer)>;
    void setPostAdded(const PostAdded& callback);

    QVector<DemoFeedGroup> groupsOf(qint64 user) const;
    bool group(qint64 id, DemoFeedGroup* out) const;
    // The posts the user may read, newest first.
    QVector<DemoFeedPost> postsSeenBy(qint64 user) const;
    bool post(qint64 id, qint64 user, DemoFeedPost* out) const; // false when the user may not read it
    bool postExists(qint64 id) const; // whoever may read it
    bool reply(qint64 id, DemoFeedReply* out) const;
    QVector<DemoFeedReply> repliesOf(qint64 feed) const;
    QVector<DemoFeedNotice> notices(qint64 user) const; // newest first

    // Writes; each answers 0/false for an unknown id or a user without the right.
    qint64 addPost(qint64 group, qint64 user, int type, const QString& content, bool push,
                   const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                   const QStringList& files);
    bool changePost(qint64 feed, qint64 user, int type, const QString& content,
                    const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                    const QStringList& files);
    bool removePost(qint64 feed, qint64 user);
    bool markRead(qint64 feed, qint64 user);
    // The bookmark id after the change, 0 when cleared; -1 for an unknown post.
    qint64 setBookmark(qint64 feed, qint64 user, bool on);
    bool setPinned(qint64 feed, qint64 user, bool on);
    bool setLike(qint64 feed, qint64 user, bool on);
    // The new reply's id (its parent in `parent`), or 0.
    qint64 addReply(qint64 feed, qint64 user, qint64 answered, const QString& content,
                    const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                    const QStringList& files, qint64* parent);
    bool changeReply(qint64 reply, qint64 user, const QString& content, const QVector<qint64>& tagusers,
                     const QVector<qint64>& tagfeeds, const QStringList& files);
    bool removeReply(qint64 reply, qint64 user);
    bool setReplyLike(qint64 reply, qint64 user, bool on);
    // Deletes one notice, or with noti 0 all of them (onlyRead: those read).
    bool removeNotices(qint64 user, qint64 noti, bool onlyRead, qint64 team);

    // ---- the groups themselves, for the group routes (DemoFeedGroupStore)
    QVector<DemoFeedGroup> allGroups() const;
    // The new group's id; its posts are read by `users`.
    qint64 addGroup(qint64 team, const QString& name, const QVector<qint64>& users);
    bool setGroupUsers(qint64 group, const QVector<qint64>& users);
    bool setGroupName(qint64 group, const QString& name);
    // The group and its posts go.
    bool removeGroup(qint64 group);

private:
    bool canRead(const DemoFeedPost& post, qint64 user) const;
    qint64 storePost(qint64 group, qint64 user, int type, const QString& content, bool push,
                     const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                     const QStringList& files, PostAdded* added);
    QVector<qint64> membersOf(qint64 group) const;
    // Pushes "feed.<name>" to every member of the post's group feed.
    void pushFeedEvent(const DemoFeedPost& post, const QString& name, const QJsonObject& extra = {});
    // The same to some of the members only.
    void pushFeedEventTo(const QVector<qint64>& users, const DemoFeedPost& post, const QString& name,
                         const QJsonObject& extra);
    void notify(qint64 to, DemoFeedNotice notice);

    const DemoClock& m_clock;
    DemoEvents& m_events;
    mutable QMutex m_mutex; // held while events are pushed, so they go out in the order of the changes
    QMap<qint64, DemoFeedGroup> m_groups;
    QMap<qint64, DemoFeedPost> m_posts;
    QMap<qint64, DemoFeedReply> m_replies;
    QMap<qint64, QVector<DemoFeedNotice>> m_notices; // per user, oldest first
    QHash<QString, DemoFeedFile> m_files;
    PostAdded m_postAdded;
    qint64 m_nextPost = 1;
    qint64 m_nextReply = 1;
    qint64 m_nextNotice = 1;
    qint64 m_nextBookmark = 1;
    qint64 m_nextGroup = 0; // above every seeded group
};
