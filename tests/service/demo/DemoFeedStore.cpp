/*
 * Keeps groups, posts, replies, bookmarks and notices in memory behind one mutex, and tells
 * clients of changes through the event queue. A seed fills the maps in one go; after that, reads
 * hand out copies and writes change the maps in place. Most writes check the post's author or
 * group membership, change the record, add notices for the people concerned and push an event,
 * under one hold of the lock. The small helpers for membership, notices and feed events take no
 * lock and count on the caller holding it.
 */
#include "DemoFeedStore.h"

#include "DemoClock.h"
#include "DemoEvents.h"

#include <QJsonArray>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Ids of a seed list: whole positive numbers only.
bool readIds(const QJsonValue& value, QVector<qint64>* out)
{
    // A missing key is fine and leaves the list empty, but an explicit null is not undefined and
    // fails the array test below.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        const double d = v.toDouble(-1);
        // The bound is 2^53, up to which a double holds whole numbers exactly. It is tested before
        // the cast, since casting a double outside the range of qint64 is undefined. So 7 passes,
        // while 0, 2.5 and "7" are refused.
        if (!v.isDouble() || d < 1 || d > 9007199254740992.0 || d != qint64(d))
            return false;
        out->append(qint64(d));
    }
    return true;
}

// Reads an id by the same range rule as readIds, but answers 0 for a missing, fractional or
// non-numeric value. No valid id is 0, so callers test the result with a plain "!".
qint64 positive(const QJsonObject& o, const char* key)
{
    const double d = o.value(QLatin1String(key)).toDouble(0);
    return d >= 1 && d <= 9007199254740992.0 && d == qint64(d) ? qint64(d) : 0;
}

} // namespace

DemoFeedStore::DemoFeedStore(const DemoClock& clock, DemoEvents& events)
    : m_clock(clock), m_events(events) { }

// Builds everything in local maps first and swaps them in at the end, so a seed that fails halfway
// leaves the present data untouched. The order matters: posts look up their group, and notices
// look up posts, replies and groups. File details and the post callback are not part of the seed
// and stay as they are.
bool DemoFeedStore::load(const QJsonObject& feeds, QString* error)
{
    QMap<qint64, DemoFeedGroup> groups;
    QMap<qint64, DemoFeedPost> posts;
    QMap<qint64, DemoFeedReply> replies;
    qint64 nextReply = 1;
    // One counter runs across all posts, so seeded bookmarks are numbered in the order the seed
    // lists them, not per post.
    qint64 nextBookmark = 1;
    const qint64 now = m_clock.nowSecs();
    // Writes the place of the fault, such as "feeds.posts[2]: ...", when the caller passed a
    // string for it, and returns false so that a check can end with "return fail(...)".
    auto fail = [error](const QString& where, const char* what) {
        if (error)
            *error = QStringLiteral("feeds.%1: %2").arg(where, QLatin1String(what));
        return false;
    };
    const QJsonArray groupList = feeds.value("groups").toArray();
    for (int i = 0; i < groupList.size(); ++i) {
        const QJsonObject o = groupList.at(i).toObject();
        DemoFeedGroup g;
        g.index = positive(o, "feedgroup");
        g.team = positive(o, "team");
        g.name = o.value("name").toString();
        if (!g.index || !g.team || groups.contains(g.index) || !readIds(o.value("users"), &g.users))
            return fail(QStringLiteral("groups[%1]").arg(i),
                        "needs a new \"feedgroup\", a \"team\" and user ids");
        groups.insert(g.index, g);
    }
    const QJsonArray postList = feeds.value("posts").toArray();
    for (int i = 0; i < postList.size(); ++i) {
        const QJsonObject o = postList.at(i).toObject();
        DemoFeedPost p;
        p.index = positive(o, "feed");
        p.group = positive(o, "feedgroup");
        p.user = positive(o, "user");
        p.type = o.value("type").toInt(1);
        p.content = o.value("content").toString();
        // Times in the seed are relative to the demo clock: minutes_ago 90 gives now - 5400
        // seconds, and a missing value gives now.
        p.created = now - 60 * o.value("minutes_ago").toInt(0);
        // Accepts both true and 1, because toBool() gives its default for a number and toInt()
        // gives its default for a bool.
        p.push = o.value("push").toBool(false) || o.value("push").toInt(0) == 1;
        p.vote = o.value("vote").toObject();
        QVector<qint64> likers, markers;
        if (!p.index || posts.contains(p.index) || !groups.contains(p.group) || !p.user || p.content.isEmpty()
            || !readIds(o.value("likes"), &likers) || !readIds(o.value("bookmarks"), &markers)
            || !readIds(o.value("tagusers"), &p.tagusers) || !readIds(o.value("tagfeeds"), &p.tagfeeds))
            return fail(QStringLiteral("posts[%1]").arg(i),
                        "needs a new \"feed\", a known \"feedgroup\", a \"user\" and a \"content\"");
        // The team comes from the group, never from the seed's post, so the two cannot disagree.
        p.team = groups.value(p.group).team;
        // A vote's relative end becomes an absolute time, so minutes_left 30 is stored as endTime
        // = now + 1800. The relative key is dropped because it would be stale a minute later.
        if (p.vote.contains("minutes_left")) {
            p.vote.insert("endTime", now + 60 * p.vote.value("minutes_left").toInt());
            p.vote.remove("minutes_left");
        }
        // The seed gives no time for a like, so it takes the post's own.
        for (qint64 liker : likers)
            p.likes.insert(liker, p.created);
        for (qint64 marker : markers)
            p.bookmarks.insert(marker, nextBookmark++);
        const QJsonArray replyList = o.value("replies").toArray();
        for (int k = 0; k < replyList.size(); ++k) {
            const QJsonObject ro = replyList.at(k).toObject();
            DemoFeedReply r;
            r.index = nextReply++;
            r.feed = p.index;
            // A reply that is its own parent starts a thread; the rest of this class tells
            // comments from answers by comparing parent with index.
            r.parent = r.index;
            // A removed reply stays in its thread without author or text.
            const bool removed = ro.value("removed").toBool(false);
            r.user = removed ? 0 : positive(ro, "user");
            r.content = removed ? QString() : ro.value("content").toString();
            r.wholeFetchFails = ro.value("whole_fetch_fails").toBool(false);
            if (!readIds(ro.value("tagusers"), &r.tagusers))
                return fail(QStringLiteral("posts[%1].replies[%2]").arg(i).arg(k),
                            "needs user ids in \"tagusers\"");
            // Replies follow the post a minute apart in list order: the third one (k = 2) is 180
            // seconds younger than the post.
            r.created = p.created + 60 * (k + 1);
            // An answer to an earlier reply (its place, from 1) goes under that reply's thread.
            const int answers = ro.value("answers").toInt(0);
            // Taking the parent of the answered reply, not its index, keeps threads one level
            // deep. If reply 2 answers 1 and reply 3 answers 2, reply 3 gets the index of reply 1
            // as its parent. A place that is not earlier in the list is ignored, and the reply
            // starts its own thread.
            if (answers > 0 && answers <= k)
                r.parent = replies.value(p.replies.at(answers - 1)).parent;
            if (!removed && (!r.user || r.content.isEmpty()))
                return fail(QStringLiteral("posts[%1].replies[%2]").arg(i).arg(k),
                            "needs a \"user\" and a \"content\"");
            // Each reply that passes is appended, removed ones included, so the position in this
            // list stays equal to the seed's place minus one. Both "answers" and the notices'
            // "reply" count on that.
            p.replies.append(r.index);
            replies.insert(r.index, r);
        }
        posts.insert(p.index, p);
    }
    QMap<qint64, QVector<DemoFeedNotice>> notices;
    qint64 nextNotice = 1;
    const QJsonArray noticeList = feeds.value("notices").toArray();
    for (int i = 0; i < noticeList.size(); ++i) {
        const QJsonObject o = noticeList.at(i).toObject();
        DemoFeedNotice n;
        const qint64 to = positive(o, "to");
        n.type = o.value("type").toString();
        n.user = positive(o, "user");
        n.feed = positive(o, "feed");
        n.group = positive(o, "group");
        n.status = o.value("read").toBool(false) ? 2 : 1;
        n.joincount = o.value("joincount").toInt(1);
        n.push = o.value("push").toBool(false);
        n.created = now - 60 * o.value("minutes_ago").toInt(0);
        // An unknown feed yields an empty post here rather than an error; the check at the end of
        // the loop turns it down.
        const DemoFeedPost post = posts.value(n.feed);
        // With a feed given, group, author and text are taken from the post, overriding a "group"
        // in the seed. Without one, the notice is about a group alone.
        if (n.feed) {
            n.group = post.group;
            n.feeduser = post.user;
            n.content = post.content;
        }
        const int place = o.value("reply").toInt(0);
        if (place > 0 && place <= post.replies.size()) {
            const DemoFeedReply r = replies.value(post.replies.at(place - 1));
            n.reply = r.index;
            n.parent = r.parent;
            // The writer of the comment that heads the thread, or 0 when this reply is itself the
            // head.
            n.replyuser = r.parent != r.index ? replies.value(r.parent).user : 0;
            n.content = r.content;
        }
        // An explicit text wins over the one copied from the post or reply, even when it is empty.
        if (o.contains("content"))
            n.content = o.value("content").toString();
        n.team = groups.value(n.group).team;
        // An unknown group shows up as team 0, because the team was looked up through it. A
        // "reply" whose place does not exist in the post left n.reply at 0 and is refused as well.
        if (!to || !n.user || !n.team || n.type.isEmpty() || (n.feed && !posts.contains(n.feed))
            || (o.contains("reply") && !n.reply))
            return fail(QStringLiteral("notices[%1]").arg(i),
                        "needs \"to\", a \"type\", a \"user\" and a known \"feed\" (and reply) or \"group\"");
        notices[to].append(n);
    }
    // Each user's list is put oldest first, the order in which notify() goes on appending and
    // which notices() turns round. Notices of the same second keep their seed order. Numbering
    // runs user by user, so ids follow the time within one user's list but not between users.
    for (auto it = notices.begin(); it != notices.end(); ++it) {
        std::stable_sort(it->begin(), it->end(), [](const DemoFeedNotice& a, const DemoFeedNotice& b) {
            return a.created < b.created;
        });
        // Ids rise with the time, as the service gives them.
        for (DemoFeedNotice& n : *it)
            n.index = nextNotice++;
    }
    // The lock is taken only now, as the parsing above touched nothing but locals. Maps and
    // counters change under one hold, so a reader sees either the old data or the new, not a
    // mixture.
    QMutexLocker lock(&m_mutex);
    m_groups = groups;
    m_posts = posts;
    m_replies = replies;
    m_notices = notices;
    // QMap keeps its keys sorted, so lastKey() is the greatest seeded id: posts 3 and 10 make the
    // next one 11.
    m_nextPost = posts.isEmpty() ? 1 : posts.lastKey() + 1;
    m_nextReply = nextReply;
    m_nextNotice = nextNotice;
    m_nextBookmark = nextBookmark;
    return true;
}

void DemoFeedStore::setFileDetails(const QHash<QString, DemoFeedFile>& files)
{
    QMutexLocker lock(&m_mutex);
    m_files = files;
}

// Copies the details out under the lock; when the id is unknown, *out is left untouched.
bool DemoFeedStore::fileDetails(const QString& id, DemoFeedFile* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_files.constFind(id);
    if (it == m_files.cend())
        return false;
    *out = *it;
    return true;
}

// Replaces the earlier callback. addPost() runs it with the new post's id and its author.
void DemoFeedStore::setPostAdded(const PostAdded& callback)
{
    QMutexLocker lock(&m_mutex);
    m_postAdded = callback;
}

// Call with m_mutex held. An unknown group has no members, which makes the checks built on this
// refuse rather than fail.
QVector<qint64> DemoFeedStore::membersOf(qint64 group) const
{
    return m_groups.value(group).users;
}

// Call with m_mutex held. Membership is looked up at the time of the call, so a change by
// setGroupUsers() at once decides who sees older posts too.
bool DemoFeedStore::canRead(const DemoFeedPost& post, qint64 user) const
{
    return membersOf(post.group).contains(user);
}

QVector<DemoFeedGroup> DemoFeedStore::groupsOf(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoFeedGroup> list;
    for (const DemoFeedGroup& g : m_groups) {
        if (g.users.contains(user))
            list.append(g);
    }
    return list;
}

bool DemoFeedStore::group(qint64 id, DemoFeedGroup* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_groups.find(id);
    if (it == m_groups.end())
        return false;
    *out = *it;
    return true;
}

QVector<DemoFeedPost> DemoFeedStore::postsSeenBy(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoFeedPost> list;
    for (const DemoFeedPost& post : m_posts) {
        if (canRead(post, user))
            list.append(post);
    }
    // The map runs by rising id, so this puts the highest id first. The order is by id and not by
    // time: a seeded post with a high id comes first even if it is old.
    std::reverse(list.begin(), list.end());
    return list;
}

// Returns false alike for a post that does not exist and one the user may not read; postExists()
// tells the two apart.
bool DemoFeedStore::post(qint64 id, qint64 user, DemoFeedPost* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(id);
    if (it == m_posts.end() || !canRead(*it, user))
        return false;
    *out = *it;
    return true;
}

bool DemoFeedStore::postExists(qint64 id) const
{
    QMutexLocker lock(&m_mutex);
    return m_posts.contains(id);
}

// Does not check who is asking. A caller that answers for a user has to check the reply's post
// with post() as well.
bool DemoFeedStore::reply(qint64 id, DemoFeedReply* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_replies.find(id);
    if (it == m_replies.end())
        return false;
    *out = *it;
    return true;
}

// Gives the replies in the order they were added, threads not grouped together. Like reply(), it
// makes no check of the reader; an unknown post gives an empty list.
QVector<DemoFeedReply> DemoFeedStore::repliesOf(qint64 feed) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoFeedReply> list;
    for (qint64 id : m_posts.value(feed).replies)
        list.append(m_replies.value(id));
    return list;
}

QVector<DemoFeedNotice> DemoFeedStore::notices(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoFeedNotice> list = m_notices.value(user);
    std::reverse(list.begin(), list.end());
    return list;
}

void DemoFeedStore::pushFeedEvent(const DemoFeedPost& post, const QString& name, const QJsonObject& extra)
{
    pushFeedEventTo(membersOf(post.group), post, name, extra);
}

// Sends one event to the given users. Call with m_mutex held, as the callers here do; the push to
// the event queue therefore happens under the lock too.
void DemoFeedStore::pushFeedEventTo(const QVector<qint64>& users, const DemoFeedPost& post,
                                    const QString& name, const QJsonObject& extra)
{
    QJsonObject data { { "team", post.team },
                       { "feedgroup", post.group },
                       { "feed", post.index },
                       { "push", post.push ? 1 : 0 } };
    // Inserted after the common fields, so a key in extra replaces a common one of the same name.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        data.insert(it.key(), it.value());
    m_events.push(users, DemoEvents::record(QStringLiteral("feed"), name, data));
}

// Call with m_mutex held. The notice is taken by value, so a caller can fill one and send it to
// several users, each copy getting its own id and time here. The 0 test covers replies without a
// writer, such as removed ones or a comment that has no thread head above it.
void DemoFeedStore::notify(qint64 to, DemoFeedNotice notice)
{
    // Nobody hears of what they did themselves.
    if (to == 0 || to == notice.user)
        return;
    notice.index = m_nextNotice++;
    notice.created = m_clock.nowSecs();
    m_notices[to].append(notice);
}

// Stores the post, then runs the callback. The work is split in two so that the lock in
// storePost() is released before foreign code runs; a callback under the lock could deadlock by
// calling back into the store. A result of 0 means the user is not in the group, and then the
// callback is not run.
qint64 DemoFeedStore::addPost(qint64 group, qint64 user, int type, const QString& content, bool push,
                              const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                              const QStringList& files)
{
    PostAdded added;
    const qint64 feed = storePost(group, user, type, content, push, tagusers, tagfeeds, files, &added);
    if (feed && added)
        added(feed, user);
    return feed;
}

qint64 DemoFeedStore::storePost(qint64 group, qint64 user, int type, const QString& content, bool push,
                                const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                                const QStringList& files, PostAdded* added)
{
    // The callback is copied out under the same lock, so addPost() can use it afterwards without
    // touching m_postAdded unguarded.
    QMutexLocker lock(&m_mutex);
    *added = m_postAdded;
    if (!membersOf(group).contains(user))
        return 0;
    DemoFeedPost p;
    p.index = m_nextPost++;
    p.group = group;
    p.team = m_groups.value(group).team;
    p.user = user;
    p.type = type;
    p.push = push;
    p.content = content;
    p.tagusers = tagusers;
    p.tagfeeds = tagfeeds;
    p.files = files;
    p.created = m_clock.nowSecs();
    m_posts.insert(p.index, p);
    DemoFeedNotice n;
    n.type = QStringLiteral("feed");
    n.user = user;
    n.feed = p.index;
    n.feeduser = user;
    n.group = group;
    n.team = p.team;
    n.content = content;
    // The author is among the members, but notify() leaves them out.
    for (qint64 member : membersOf(group))
        notify(member, n);
    // The same notice is sent again with another type, so a tagged member gets both a "feed" and a
    // "tagfeed" entry. Tagged users outside the group get nothing, as they cannot read the post.
    n.type = QStringLiteral("tagfeed");
    for (qint64 tagged : tagusers) {
        if (membersOf(group).contains(tagged))
            notify(tagged, n);
    }
    // Goes to all members, the author included, so the author's own clients learn of the post as
    // well.
    pushFeedEvent(p, QStringLiteral("feed"), { { "user", user } });
    // The tagged members hear of it as a tag as well.
    QVector<qint64> tagged;
    for (qint64 member : tagusers) {
        if (member != user && membersOf(group).contains(member))
            tagged.append(member);
    }
    if (!tagged.isEmpty())
        pushFeedEventTo(tagged, p, QStringLiteral("tagfeed"), { { "user", user } });
    return p.index;
}

// Only the author may change a post. Time, push flag, likes and replies stay as they were, and the
// change sends an event but writes no notices.
bool DemoFeedStore::changePost(qint64 feed, qint64 user, int type, const QString& content,
                               const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                               const QStringList& files)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || it->user != user)
        return false;
    it->type = type;
    it->content = content;
    it->tagusers = tagusers;
    it->tagfeeds = tagfeeds;
    it->files = files;
    pushFeedEvent(*it, QStringLiteral("changefeed"), { { "user", user } });
    return true;
}

bool DemoFeedStore::removePost(qint64 feed, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || it->user != user)
        return false;
    // The copy outlives the erase below, which invalidates the iterator; the event still needs the
    // post's team, group and id.
    const DemoFeedPost gone = *it;
    for (qint64 id : gone.replies)
        m_replies.remove(id);
    m_posts.erase(it);
    pushFeedEvent(gone, QStringLiteral("removefeed"), { { "user", user } });
    return true;
}

bool DemoFeedStore::markRead(qint64 feed, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || !canRead(*it, user))
        return false;
    // The first reading time is kept; opening the post again does not move it.
    if (!it->reads.contains(user))
        it->reads.insert(user, m_clock.nowSecs());
    // What the user now saw counts as read in the notification list, and
    // the user's other clients hear of it.
    bool marked = false;
    for (DemoFeedNotice& n : m_notices[user]) {
        // Status 2 is read and 1 unread, as set in load(). Counting just the rows that change
        // means a second call finds nothing to mark and sends no event.
        if (n.feed == feed && n.status != 2) {
            n.status = 2;
            marked = true;
        }
    }
    if (marked)
        m_events.push(
            { user },
            DemoEvents::record(QStringLiteral("inform"), QStringLiteral("readfeed"),
                               { { "team", it->team }, { "feedgroup", it->group }, { "feed", feed } }));
    return true;
}

// Returns the bookmark's number, 0 when it is now off, or -1 when the user cannot read the post.
// Setting it twice keeps the first number, while removing and setting it again draws a new, higher
// one. The event goes to this user alone, since bookmarks are personal.
qint64 DemoFeedStore::setBookmark(qint64 feed, qint64 user, bool on)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || !canRead(*it, user))
        return -1;
    if (!on)
        it->bookmarks.remove(user);
    else if (!it->bookmarks.contains(user))
        it->bookmarks.insert(user, m_nextBookmark++);
    // value() gives 0 for a user without an entry, which is the answer for a removed bookmark.
    const qint64 id = it->bookmarks.value(user);
    m_events.push({ user },
                  DemoEvents::record(QStringLiteral("feed"), QStringLiteral("bookmark"),
                                     { { "team", it->team },
                                       { "feedgroup", it->group },
                                       { "feed", feed },
                                       { "bookmark", on ? 1 : 0 } }));
    return id;
}

// The pin belongs to the post, not to the user, so whoever can read the post changes it for the
// whole group, and all members get the event. pinChanged is set for unpinning too.
bool DemoFeedStore::setPinned(qint64 feed, qint64 user, bool on)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || !canRead(*it, user))
        return false;
    it->pinned = on;
    it->pinChanged = true;
    pushFeedEvent(*it, QStringLiteral("changefeed"), { { "user", user } });
    return true;
}

bool DemoFeedStore::setLike(qint64 feed, qint64 user, bool on)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || !canRead(*it, user))
        return false;
    // Nothing to change counts as success, but returns before a second notice or event could go
    // out.
    if (on == it->likes.contains(user))
        return true;
    if (on) {
        it->likes.insert(user, m_clock.nowSecs());
        DemoFeedNotice n;
        n.type = QStringLiteral("like");
        n.user = user;
        n.feed = feed;
        n.feeduser = it->user;
        n.group = it->group;
        n.team = it->team;
        n.content = it->content;
        notify(it->user, n);
    } else {
        it->likes.remove(user);
    }
    pushFeedEvent(*it, on ? QStringLiteral("like") : QStringLiteral("removelike"), { { "user", user } });
    return true;
}

// Adds a comment to the post when answered is 0, otherwise an answer to that reply. Returns the
// new reply's id, or 0 if the post cannot be read or the answered reply is unknown or belongs to
// another post. *parent is written on success only and must point to a valid variable.
qint64 DemoFeedStore::addReply(qint64 feed, qint64 user, qint64 answered, const QString& content,
                               const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                               const QStringList& files, qint64* parent)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_posts.find(feed);
    if (it == m_posts.end() || !canRead(*it, user))
        return 0;
    const auto above = m_replies.constFind(answered);
    if (answered != 0 && (above == m_replies.cend() || above->feed != feed))
        return 0;
    DemoFeedReply r;
    r.index = m_nextReply++;
    r.feed = feed;
    // Answers stay one level deep: an answer to an answer goes under the same reply.
    r.parent = answered != 0 ? above->parent : r.index;
    r.user = user;
    r.content = content;
    r.tagusers = tagusers;
    r.tagfeeds = tagfeeds;
    r.files = files;
    r.created = m_clock.nowSecs();
    m_replies.insert(r.index, r);
    it->replies.append(r.index);
    DemoFeedNotice n;
    n.type = QStringLiteral("reply");
    n.user = user;
    n.feed = feed;
    n.reply = r.index;
    n.parent = r.parent;
    n.feeduser = it->user;
    // This is the writer of the thread's head, who need not be the one answered. If A writes reply
    // 5, B answers it with 6 and C answers 6, the parent is 5 and replyuser is A.
    n.replyuser = r.parent != r.index ? m_replies.value(r.parent).user : 0;
    n.group = it->group;
    n.team = it->team;
    n.content = content;
    notify(it->user, n);
    // Spares the post's author a second notice when they also wrote the thread's head.
    if (n.replyuser != it->user)
        notify(n.replyuser, n);
    n.type = QStringLiteral("tagreply");
    for (qint64 tagged : tagusers) {
        if (canRead(*it, tagged))
            notify(tagged, n);
    }
    // The post's writer and the answered comment's writer are told of it
    // ("inform"); the other members only see their counts change.
    const QJsonObject reply { { "reply", r.index }, { "parent", r.parent }, { "user", user } };
    QVector<qint64> informed;
    QVector<qint64> others;
    // Each member lands in exactly one of the two lists, so nobody gets the "reply" event twice.
    // The writer goes with the others, even when replying to their own post.
    for (qint64 member : membersOf(it->group)) {
        const bool told = member != user && (member == it->user || member == n.replyuser);
        (told ? informed : others).append(member);
    }
    QJsonObject inform = reply;
    inform.insert("inform", 1);
    pushFeedEventTo(informed, *it, QStringLiteral("reply"), inform);
    pushFeedEventTo(others, *it, QStringLiteral("reply"), reply);
    QVector<qint64> tagged;
    for (qint64 member : tagusers) {
        if (member != user && canRead(*it, member))
            tagged.append(member);
    }
    if (!tagged.isEmpty())
        pushFeedEventTo(tagged, *it, QStringLiteral("tagreply"), reply);
    *parent = r.parent;
    return r.index;
}

// Only the reply's writer may change it. Its place in the thread, its time and its likes stay.
bool DemoFeedStore::changeReply(qint64 reply, qint64 user, const QString& content,
                                const QVector<qint64>& tagusers, const QVector<qint64>& tagfeeds,
                                const QStringList& files)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_replies.find(reply);
    if (it == m_replies.end() || it->user != user)
        return false;
    it->content = content;
    it->tagusers = tagusers;
    it->tagfeeds = tagfeeds;
    it->files = files;
    pushFeedEvent(m_posts.value(it->feed), QStringLiteral("changereply"),
                  { { "reply", reply }, { "parent", it->parent }, { "user", user } });
    return true;
}

bool DemoFeedStore::removeReply(qint64 reply, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_replies.find(reply);
    if (it == m_replies.end())
        return false;
    const auto post = m_posts.find(it->feed);
    // The reply's author, or the post's, may take it away.
    if (it->user != user && (post == m_posts.end() || post->user != user))
        return false;
    // Copied before the erase, because the event needs the parent after the iterator has become
    // invalid.
    const DemoFeedReply gone = *it;
    m_replies.erase(it);
    if (post != m_posts.end()) {
        // The post keeps its own list of reply ids. Left in there, the id would make repliesOf()
        // return an empty reply for it.
        post->replies.removeAll(reply);
        pushFeedEvent(*post, QStringLiteral("removereply"),
                      { { "reply", reply }, { "parent", gone.parent }, { "user", user } });
    }
    return true;
}

bool DemoFeedStore::setReplyLike(qint64 reply, qint64 user, bool on)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_replies.find(reply);
    if (it == m_replies.end())
        return false;
    // Should the post not be found, value() gives an empty one, whose group has no members, and
    // the check below refuses the like.
    const DemoFeedPost post = m_posts.value(it->feed);
    if (!canRead(post, user))
        return false;
    if (on == it->likes.contains(user))
        return true;
    if (on) {
        it->likes.insert(user, m_clock.nowSecs());
        DemoFeedNotice n;
        n.type = QStringLiteral("likereply");
        n.user = user;
        n.feed = post.index;
        n.reply = reply;
        n.parent = it->parent;
        n.replyuser = it->user;
        n.feeduser = post.user;
        n.group = post.group;
        n.team = post.team;
        n.content = it->content;
        notify(it->user, n);
    } else {
        it->likes.remove(user);
    }
    pushFeedEvent(post, on ? QStringLiteral("likereply") : QStringLiteral("removelikereply"),
                  { { "reply", reply }, { "parent", it->parent }, { "user", user } });
    return true;
}

// With a noti, takes out that one row, whatever onlyRead and team say. With noti 0, takes out the
// user's rows for the team, or for all teams when team is 0, limited to read ones if onlyRead is
// set.
bool DemoFeedStore::removeNotices(qint64 user, qint64 noti, bool onlyRead, qint64 team)
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoFeedNotice>& list = m_notices[user];
    const int before = list.size();
    qint64 eventTeam = team;
    // The row's own team goes into the event, so it has to be read before the row is erased.
    for (const DemoFeedNotice& n : list) {
        if (noti != 0 && n.index == noti)
            eventTeam = n.team;
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const DemoFeedNotice& n) {
                                  if (noti != 0)
                                      return n.index == noti;
                                  return (team == 0 || n.team == team) && (!onlyRead || n.status == 2);
                              }),
               list.end());
    const bool removed = list.size() < before;
    // The user's other clients take the same rows out.
    if (removed)
        m_events.push(
            { user },
            DemoEvents::record(QStringLiteral("inform"), QStringLiteral("removefeed"),
                               { { "team", eventTeam }, { "noti", noti }, { "read", onlyRead ? 1 : 0 } }));
    // A single row that was not found is a failure; clearing a list that had nothing to clear is
    // not.
    return noti == 0 || removed;
}

// ---------------------------------------------------------------- the groups themselves

QVector<DemoFeedGroup> DemoFeedStore::allGroups() const
{
    QMutexLocker lock(&m_mutex);
    return m_groups.values().toVector();
}

qint64 DemoFeedStore::addGroup(qint64 team, const QString& name, const QVector<qint64>& users)
{
    QMutexLocker lock(&m_mutex);
    DemoFeedGroup g;
    // m_nextGroup holds the last id given out, unlike the other counters, which hold the next one.
    // load() does not set it, so the greatest id present is compared too. With groups 3 and 8 and
    // no higher id given before, the new one is 9; if 9 is then removed, the next is 10, so an id
    // is not handed out again.
    g.index = qMax(m_nextGroup, m_groups.isEmpty() ? 0 : m_groups.lastKey()) + 1;
    m_nextGroup = g.index;
    g.team = team;
    g.name = name;
    g.users = users;
    m_groups.insert(g.index, g);
    return g.index;
}

// Replaces the whole member list rather than adding to it. No event or notice is sent from here.
bool DemoFeedStore::setGroupUsers(qint64 group, const QVector<qint64>& users)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_groups.find(group);
    if (it == m_groups.end())
        return false;
    it->users = users;
    return true;
}

bool DemoFeedStore::setGroupName(qint64 group, const QString& name)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_groups.find(group);
    if (it == m_groups.end())
        return false;
    it->name = name;
    return true;
}

bool DemoFeedStore::removeGroup(qint64 group)
{
    QMutexLocker lock(&m_mutex);
    if (!m_groups.remove(group))
        return false;
    // erase() returns the following entry, so the iterator is advanced by hand only when the post
    // stays.
    for (auto it = m_posts.begin(); it != m_posts.end();) {
        if (it->group == group)
            it = m_posts.erase(it);
        else
            ++it;
    }
    return true;
}
