/*
 * Keeps the details of seeded attachments and works out which of them a user may list or download,
 * and in what order. Loading checks the whole seed, then keeps file details and room links here,
 * while the files of posts and replies are written into the feed store. The list calls check
 * access and collect files through two shared gatherers, which join the stored details with the
 * owner, time and place of the message or post. Filtering and sorting are a separate step on the
 * collected list, and the download check searches the same lists. A mutex guards the details and
 * room links.
 */
#include "DemoAttachmentStore.h"

#include "DemoFeedStore.h"
#include "DemoStore.h"

#include <QJsonArray>
#include <QMutexLocker>

#include <algorithm>

namespace {

// A place counted from 1 in a seed; 0 when it is none.
int place(const QJsonObject& o, const char* key)
{
    // 3 gives 3, while 0, 2.5, the text "3" and a missing key all give 0, so callers can treat 0
    // as bad input.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() && v.toDouble() >= 1 && v.toDouble() == double(int(v.toDouble())) ? int(v.toDouble())
                                                                                          : 0;
}

// An empty array is refused as well as a wrong type. Ids read before a bad entry stay in out, so
// the list is only usable when this returns true.
bool readIds(const QJsonValue& value, QStringList* out)
{
    if (!value.isArray() || value.toArray().isEmpty())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        if (!v.isString() || v.toString().isEmpty())
            return false;
        out->append(v.toString());
    }
    return true;
}

// A made-up download is held in memory whole while it is sent.
constexpr qint64 MaxGeneratedBytes = qint64(64) << 20;

// A folder is not media, so the "normal" filter in select() keeps folders along with normal files.
bool isMedia(const DemoAttachment& f)
{
    return f.type == QLatin1String("image") || f.type == QLatin1String("video");
}

} // namespace

DemoAttachmentStore::DemoAttachmentStore(DemoStore& store, DemoFeedStore& feeds)
    : m_store(store), m_feeds(feeds)
{
}

// Works in two stages: everything is parsed and checked into locals, and only then are this store
// and the feed store changed. A false return therefore leaves both as they were. The feed store
// must already hold the posts that the seed names.
bool DemoAttachmentStore::load(const QJsonObject& seed, QString* error)
{
    // Returns false so a check can report and leave in one statement. The third bad file reads
    // "attachments.files[2]: needs a new ...". A null error is allowed.
    auto fail = [error](const QString& where, const char* what) {
        if (error)
            *error = QStringLiteral("attachments.%1: %2").arg(where, QLatin1String(what));
        return false;
    };
    QHash<QString, DemoAttachment> details;
    const QJsonArray files = seed.value("files").toArray();
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject o = files.at(i).toObject();
        DemoAttachment f;
        f.id = o.value("id").toString();
        f.name = o.value("name").toString();
        f.type = o.value("type").toString(QStringLiteral("normal"));
        // A missing or non-numeric size becomes -1 and is refused below; 0 is a valid size.
        const double size = o.value("size").toDouble(-1);
        f.size = qint64(size);
        f.deleted = o.value("deleted").toBool(false);
        f.refusal = o.value("refusal").toInt(0);
        f.generated = o.value("generated").toBool(false);
        f.claimedSide = quint32(o.value("claimed_side").toInt(0));
        f.saveRefusal = o.value("save_refusal").toInt(0);
        f.trashRefusal = o.value("trash_refusal").toInt(0);
        // Comparing size with its whole-number copy refuses fractions: 10.5 is cut to 10 and no
        // longer matches. An id already in details is a duplicate and fails the load.
        if (f.id.isEmpty() || f.name.isEmpty() || details.contains(f.id) || size < 0 || size != double(f.size)
            || !(f.type == QLatin1String("normal") || f.type == QLatin1String("folder") || isMedia(f))
            || !(f.refusal == 0 || f.refusal == 404 || f.refusal == 406)
            || !(f.saveRefusal == 0 || f.saveRefusal == 406 || f.saveRefusal == 413)
            || !(f.trashRefusal == 0 || f.trashRefusal == 403) || (f.generated && f.size > MaxGeneratedBytes))
            return fail(
                QStringLiteral("files[%1]").arg(i),
                "needs a new \"id\", a \"name\", a \"size\", a \"type\" of normal, image, video or folder, "
                "the refusals it answers (download 404 or 406, save 406 or 413, trash 403); a generated one "
                "at most 64 MB");
        details.insert(f.id, f);
    }
    // Looks in the details gathered above, so the files must be read before the rooms and feeds
    // that refer to them.
    auto known = [&details](const QStringList& ids) {
        return std::all_of(ids.begin(), ids.end(),
                           [&details](const QString& id) { return details.contains(id); });
    };

    QVector<RoomFile> roomFiles;
    const QJsonArray rooms = seed.value("rooms").toArray();
    for (int i = 0; i < rooms.size(); ++i) {
        const QJsonObject o = rooms.at(i).toObject();
        DemoRoom room;
        QStringList ids;
        const int message = place(o, "message");
        // The order of these tests matters: the room has to be filled in before its messages are
        // counted, and the ids read before they are looked up.
        if (!m_store.room(qint64(o.value("room").toDouble()), &room) || message == 0
            || message > room.messages.size() || !readIds(o.value("files"), &ids) || !known(ids))
            return fail(QStringLiteral("rooms[%1]").arg(i),
                        "needs a known \"room\", the place of one of its messages and known \"files\"");
        for (const QString& id : qAsConst(ids))
            roomFiles.append({ room.index, room.messages.at(message - 1).index, id });
    }

    // What each seeded post and reply gets, checked whole before anything changes.
    struct Attached
    {
        DemoFeedPost post;
        qint64 reply = 0;
        QStringList ids;
    };
    QVector<Attached> attached;
    const QVector<DemoFeedGroup> groups = m_feeds.allGroups();
    const QJsonArray feeds = seed.value("feeds").toArray();
    for (int i = 0; i < feeds.size(); ++i) {
        const QJsonObject o = feeds.at(i).toObject();
        Attached a;
        bool found = false;
        // A post can only be fetched on behalf of a reader, so the members of each group are tried
        // until one of them can see it. Once found is set, no further fetch can overwrite a.post.
        for (const DemoFeedGroup& g : groups) {
            for (qint64 member : g.users) {
                if (!found)
                    found = m_feeds.post(qint64(o.value("feed").toDouble()), member, &a.post);
            }
        }
        // Three cases share this number: -1 when the entry is for the post itself, 0 when "reply"
        // is present but not a valid place, and otherwise the place counted from 1.
        const int reply = o.contains("reply") ? place(o, "reply") : -1;
        const QVector<DemoFeedReply> replies
            = found ? m_feeds.repliesOf(a.post.index) : QVector<DemoFeedReply>();
        if (!found || reply == 0 || reply > replies.size() || !readIds(o.value("files"), &a.ids)
            || !known(a.ids))
            return fail(
                QStringLiteral("feeds[%1]").arg(i),
                "needs a known \"feed\", the place of one of its replies or none, and known \"files\"");
        // From here on 0 means the post itself; otherwise this is the reply's index, so place 2
        // takes replies.at(1).index.
        a.reply = reply > 0 ? replies.at(reply - 1).index : 0;
        attached.append(a);
    }
    {
        // The lock ends with this block, so the feed store is never called from here with m_mutex
        // held.
        QMutexLocker lock(&m_mutex);
        m_details = details;
        m_roomFiles = roomFiles;
    }
    QHash<QString, DemoFeedFile> feedFiles;
    // The feed store gets only the name, type, size and deleted mark; the refusals and the other
    // download settings stay in m_details.
    for (const DemoAttachment& f : qAsConst(details))
        feedFiles.insert(f.id, DemoFeedFile { f.name, f.type, f.size, f.deleted });
    m_feeds.setFileDetails(feedFiles);
    for (const Attached& a : qAsConst(attached)) {
        const DemoFeedPost& p = a.post;
        if (a.reply == 0) {
            // The post's other fields are passed back as they were read; only the file list grows.
            m_feeds.changePost(p.index, p.user, p.type, p.content, p.tagusers, p.tagfeeds, p.files + a.ids);
            continue;
        }
        DemoFeedReply r;
        if (m_feeds.reply(a.reply, &r))
            m_feeds.changeReply(r.index, r.user, r.content, r.tagusers, r.tagfeeds, r.files + a.ids);
    }
    return true;
}

// An unknown user counts as a member of no team.
bool DemoAttachmentStore::isMember(qint64 user, qint64 team) const
{
    DemoUser u;
    return m_store.user(user, &u) && u.isMember(team);
}

// Returns a copy, without owner or place, which the gatherers fill in. An id without seeded
// details still gets an entry, with the id as its name, so such a file is listed and not dropped.
DemoAttachment DemoAttachmentStore::detailsOf(const QString& id) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_details.constFind(id);
    if (it != m_details.cend())
        return *it;
    DemoAttachment f;
    f.id = id;
    f.name = id;
    return f;
}

// Adds the files of one room that this user can still see. It does not check for a seat; that is
// up to the callers. An unknown room adds nothing.
void DemoAttachmentStore::appendRoomFiles(qint64 user, qint64 roomId, QVector<DemoAttachment>* out) const
{
    DemoRoom room;
    if (!m_store.room(roomId, &room))
        return;
    QVector<RoomFile> files;
    {
        // The list is copied and the lock released before the loop, because detailsOf() takes the
        // same mutex.
        QMutexLocker lock(&m_mutex);
        files = m_roomFiles;
    }
    const DemoSeat seat = room.seats.value(user);
    for (const RoomFile& file : qAsConst(files)) {
        // Messages up to and including clearedUpTo are gone for this user: with 40, message 40 is
        // skipped and 41 is kept.
        if (file.room != roomId || file.msg <= seat.clearedUpTo || seat.hidden.contains(file.msg))
            continue;
        const auto m
            = std::find_if(room.messages.cbegin(), room.messages.cend(),
                           [&file](const DemoMessage& message) { return message.index == file.msg; });
        // The end check must come first, since a linked message may no longer be in the room.
        if (m == room.messages.cend() || m->type == 5)
            continue;
        // Owner and time come from the message, so one id linked to two messages is listed twice,
        // each with its own sender.
        DemoAttachment f = detailsOf(file.id);
        f.owner = m->user;
        f.created = m->createdSecs;
        f.team = room.team;
        f.room = room.index;
        f.msg = m->index;
        out->append(f);
    }
}

// Walks only the posts this user can see and keeps those of the group. With replies set, each
// post's files are followed by those of its replies.
void DemoAttachmentStore::appendGroupFiles(qint64 user, qint64 group, bool replies,
                                           QVector<DemoAttachment>* out) const
{
    DemoFeedGroup g;
    if (!m_feeds.group(group, &g))
        return;
    auto attach = [this, &g, out](const QStringList& ids, qint64 owner, qint64 created, qint64 feed,
                                  qint64 reply, qint64 parent) {
        for (const QString& id : ids) {
            DemoAttachment f = detailsOf(id);
            f.owner = owner;
            f.created = created;
            f.team = g.team;
            f.feedgroup = g.index;
            f.groupname = g.name;
            f.feed = feed;
            f.reply = reply;
            f.parent = parent;
            out->append(f);
        }
    };
    for (const DemoFeedPost& post : m_feeds.postsSeenBy(user)) {
        if (post.group != group)
            continue;
        // Reply and parent 0 mark a file as belonging to the post itself.
        attach(post.files, post.user, post.created, post.index, 0, 0);
        if (!replies)
            continue;
        for (const DemoFeedReply& r : m_feeds.repliesOf(post.index))
            attach(r.files, r.user, r.created, post.index, r.index, r.parent);
    }
}

DemoAttachmentStore::Result DemoAttachmentStore::roomFiles(qint64 user, qint64 room,
                                                           QVector<DemoAttachment>* out) const
{
    DemoRoom r;
    if (!m_store.room(room, &r))
        return NotFound;
    // Who left still reads the room's history, and so its files.
    if (!r.seats.contains(user))
        return Forbidden;
    appendRoomFiles(user, room, out);
    return Ok;
}

// A room of -1 means every room of the team that the user sees. Naming a room outside that set
// gives Ok with nothing added, not an error.
DemoAttachmentStore::Result DemoAttachmentStore::teamRoomFiles(qint64 user, qint64 team, qint64 room,
                                                               QVector<DemoAttachment>* out) const
{
    if (!isMember(user, team))
        return Forbidden;
    for (const DemoRoom& r : m_store.roomsSeenBy(user)) {
        if ((room == -1 || r.index == room) && r.team == team)
            appendRoomFiles(user, r.index, out);
    }
    return Ok;
}

// An unknown group and one the user is not in are told apart, and out is untouched in both cases.
DemoAttachmentStore::Result DemoAttachmentStore::groupFiles(qint64 user, qint64 group, bool replies,
                                                            QVector<DemoAttachment>* out) const
{
    DemoFeedGroup g;
    if (!m_feeds.group(group, &g))
        return NotFound;
    if (!g.users.contains(user))
        return Forbidden;
    appendGroupFiles(user, group, replies, out);
    return Ok;
}

DemoAttachmentStore::Result DemoAttachmentStore::teamGroupFiles(qint64 user, qint64 team, qint64 group,
                                                                QVector<DemoAttachment>* out) const
{
    if (!isMember(user, team))
        return Forbidden;
    for (const DemoFeedGroup& g : m_feeds.groupsOf(user)) {
        // Reply files are always included here, unlike in groupFiles(), where the caller chooses.
        if (g.team == team && (group == -1 || g.index == group))
            appendGroupFiles(user, g.index, true, out);
    }
    return Ok;
}

DemoAttachmentStore::Result DemoAttachmentStore::feedFiles(qint64 user, qint64 feed,
                                                           QVector<DemoAttachment>* out) const
{
    // A post the user may not read is not there for them.
    DemoFeedPost post;
    if (!m_feeds.post(feed, user, &post))
        return NotFound;
    QVector<DemoAttachment> all;
    // Gathers the whole group without replies and then keeps the one post, so files attached to
    // its replies are not part of the answer.
    appendGroupFiles(user, post.group, false, &all);
    for (const DemoAttachment& f : qAsConst(all)) {
        if (f.feed == feed)
            out->append(f);
    }
    return Ok;
}

// Filters first, then sorts. It does not cut pages, so the size of the result is the full count of
// matches.
QVector<DemoAttachment> DemoAttachmentStore::select(const QVector<DemoAttachment>& files,
                                                    const DemoFileQuery& query, qint64 user)
{
    QVector<DemoAttachment> kept;
    for (const DemoAttachment& f : files) {
        // Only own == 1 filters; 0 and -1 both keep everyone's files. The search matches any part
        // of the name, ignoring case.
        if ((query.kind == QLatin1String("media") && !isMedia(f))
            || (query.kind == QLatin1String("normal") && isMedia(f)) || (query.own == 1 && f.owner != user)
            || (!query.search.isEmpty() && !f.name.contains(query.search, Qt::CaseInsensitive)))
            continue;
        // The given message itself is left out: with msg 50, reverse keeps 49 and below, otherwise
        // 51 and above are kept.
        if (query.msg != 0 && (query.reverse == 1 ? f.msg >= query.msg : f.msg <= query.msg))
            continue;
        kept.append(f);
    }
    const bool reverse = query.reverse == 1;
    // The stable sort keeps files with equal keys in the order they were gathered, so ties do not
    // swap places between pages of an unchanged list.
    auto sortBy = [&kept](auto less) { std::stable_sort(kept.begin(), kept.end(), less); };
    // With a message given, query.order is ignored.
    if (query.msg != 0) {
        // Nearest to the message first, either way.
        sortBy([reverse](const DemoAttachment& a, const DemoAttachment& b) {
            return reverse ? a.msg > b.msg : a.msg < b.msg;
        });
    } else if (query.order == QLatin1String("name")) {
        sortBy([reverse](const DemoAttachment& a, const DemoAttachment& b) {
            const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
            return reverse ? byName > 0 : byName < 0;
        });
    } else if (query.order == QLatin1String("size")) {
        sortBy([reverse](const DemoAttachment& a, const DemoAttachment& b) {
            return reverse ? a.size > b.size : a.size < b.size;
        });
    } else if (query.order == QLatin1String("created")) {
        sortBy([reverse](const DemoAttachment& a, const DemoAttachment& b) {
            return reverse ? a.created > b.created : a.created < b.created;
        });
    } else {
        // With no order named, the newest come first and reverse gives the oldest first, the
        // opposite of "created": times 10, 30, 20 give 30, 20, 10 here and 10, 20, 30 there.
        sortBy([reverse](const DemoAttachment& a, const DemoAttachment& b) {
            return reverse ? a.created < b.created : a.created > b.created;
        });
    }
    return kept;
}

// A file can be downloaded only through a message or post where the user could list it. The
// message wins when both are given, and with neither the answer is false. The list results are not
// checked, because a refused list stays empty and so finds nothing.
bool DemoAttachmentStore::downloadable(qint64 user, qint64 team, const QString& id, qint64 msg, qint64 feed,
                                       DemoAttachment* out) const
{
    QVector<DemoAttachment> files;
    if (msg > 0)
        teamRoomFiles(user, team, -1, &files);
    else if (feed > 0)
        teamGroupFiles(user, team, -1, &files);
    for (const DemoAttachment& f : qAsConst(files)) {
        // Deleted files still appear in the lists but are refused here. For a post, files of its
        // replies match too, as they carry the same feed. The refusal codes are not looked at;
        // they reach the caller in out.
        if (f.id == id && !f.deleted && (msg > 0 ? f.msg == msg : f.feed == feed)) {
            *out = f;
            return true;
        }
    }
    return false;
}
