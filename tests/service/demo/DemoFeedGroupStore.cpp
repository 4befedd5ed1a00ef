/*
 * Answers the demo's feed-group calls by joining two sources: the feed store, which holds each
 * group's name, team, users and posts, and the settings, marks and favourite folders kept here.
 * m_mutex guards only what is kept here, and the feed store is called before it is taken or after
 * it is released, so the two stores' locks never nest from this side. Writing methods test
 * existence, rights and the body before they change anything. Changes to a group's name, base
 * settings, members or managers are then pushed as events to the users concerned. load() builds on
 * the feed store's groups, so these must be seeded first.
 */
#include "DemoFeedGroupStore.h"

#include "DemoEvents.h"
#include "DemoFeedStore.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QSet>

namespace {

// Accepts numbers and numeric strings alike and keeps order and duplicates. What does not parse
// becomes 0 and is dropped with the negatives: ["12", 7, "x", 0] gives 12 and 7. A missing value
// or one that is no array gives an empty list.
QVector<qint64> ids(const QJsonValue& value)
{
    QVector<qint64> out;
    for (const QJsonValue& v : value.toArray()) {
        const qint64 id = v.isString() ? v.toString().toLongLong() : qint64(v.toDouble());
        if (id > 0)
            out.append(id);
    }
    return out;
}

// Ids go out as strings here, a form ids() reads back.
QJsonArray texts(const QVector<qint64>& list)
{
    QJsonArray out;
    for (qint64 id : list)
        out.append(QString::number(id));
    return out;
}

// A permission or mode of a body: 1 or 2 when given.
bool choice(const QJsonObject& body, const char* key, int* out)
{
    const QJsonValue v = body.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    // An absent key returned true above and left *out as it was, so the caller's present value
    // stands. Any value that is not a number, the string "1" included, turns into 0 here and is
    // refused.
    const int n = v.toInt(0);
    if (n != 1 && n != 2)
        return false;
    *out = n;
    return true;
}

} // namespace

DemoFeedGroupStore::DemoFeedGroupStore(DemoFeedStore& feeds, DemoEvents& events)
    : m_feeds(feeds), m_events(events)
{
}

// Everything is built in local maps, and both error returns come before the first change to either
// store, so a refused seed leaves the old data in place.
bool DemoFeedGroupStore::load(const QJsonObject& seed, QString* error)
{
    QMap<qint64, DemoGroupSettings> settings;
    QMap<QPair<qint64, qint64>, DemoGroupMarks> marks;
    // Each group the feed store knows gets an entry with defaults, its first user as manager.
    // Other methods take an entry in m_settings as proof that the group exists, so a group without
    // one would be answered as not found.
    for (const DemoFeedGroup& g : m_feeds.allGroups()) {
        DemoGroupSettings s;
        if (!g.users.isEmpty())
            s.managers = { g.users.first() };
        settings.insert(g.index, s);
    }
    const QJsonArray list = seed.value("settings").toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const qint64 id = qint64(o.value("feedgroup").toDouble());
        // This test must come before settings[id], which would quietly create an entry for an
        // unknown group.
        if (!settings.contains(id)) {
            if (error)
                *error = QStringLiteral("feedgroups.settings[%1]: needs a known \"feedgroup\"").arg(i);
            return false;
        }
        DemoGroupSettings& s = settings[id];
        s.description = o.value("description").toString();
        s.ispublic = o.value("ispublic").toInt(0) == 1;
        s.freeze = o.value("freeze").toInt(0) == 1;
        // An absent key and an empty list differ: without "managers" the first user stays manager,
        // while an empty list leaves the group with none.
        if (o.contains("managers"))
            s.managers = ids(o.value("managers"));
        if (o.contains("pins"))
            s.pins = ids(o.value("pins"));
        // The present value is the fallback, so a seed entry without the key keeps the default of
        // the settings type.
        s.invite = o.value("invite").toInt(s.invite);
        s.write = o.value("write").toInt(s.write); // 2: only its managers post
        // -1 means the group has no limit of its own; maxUsersOf() then falls back to the
        // store-wide one.
        s.maxUsers = o.value("max_usercount").toInt(-1);
        if (o.contains("cover"))
            s.cover = QStringLiteral("/thumb/%1-240x240.png").arg(o.value("cover").toString());
    }
    // Members beyond those the group was seeded with: "joined" ones, of which
    // the "autojoined" came by the batch invitation, and more "managers".
    QMap<qint64, QVector<qint64>> joined;
    for (const QJsonValue& v : seed.value("memberships").toArray()) {
        const QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("feedgroup").toDouble());
        if (!settings.contains(id)) {
            if (error)
                *error = QStringLiteral("feedgroups.memberships: needs a known \"feedgroup\"");
            return false;
        }
        DemoGroupSettings& s = settings[id];
        joined[id] = ids(o.value("joined"));
        for (qint64 u : ids(o.value("autojoined")))
            s.autojoined.insert(u);
        for (qint64 u : ids(o.value("managers"))) {
            if (!s.managers.contains(u))
                s.managers.append(u);
        }
    }
    // Joined users are appended to those the group already has, without repeats: users 1, 2 with
    // joined 2, 3 become 1, 2, 3. It waits until the whole memberships list has passed, since
    // setGroupUsers() changes the feed store at once.
    for (auto it = joined.cbegin(); it != joined.cend(); ++it) {
        DemoFeedGroup g;
        m_feeds.group(it.key(), &g);
        QVector<qint64> users = g.users;
        for (qint64 u : it.value()) {
            if (!users.contains(u))
                users.append(u);
        }
        m_feeds.setGroupUsers(it.key(), users);
    }
    // Marks are keyed by user first and group second, the order used wherever m_marks is read.
    // Naming the pair here creates its entry, with defaults for the other marks.
    for (const QJsonValue& v : seed.value("stars").toArray()) {
        const QJsonObject o = v.toObject();
        marks[qMakePair(qint64(o.value("user").toDouble()), qint64(o.value("feedgroup").toDouble()))].star
            = true;
    }
    // The favourites' arrangement: each entry a folder ("tag", empty for
    // none) with its groups, in the user's order; a group in one is a favourite.
    QMap<qint64, QVector<QPair<QString, QVector<qint64>>>> folders;
    for (const QJsonValue& v : seed.value("folders").toArray()) {
        const QJsonObject o = v.toObject();
        const qint64 user = qint64(o.value("user").toDouble());
        const QVector<qint64> groups = ids(o.value("feedgroups"));
        folders[user].append(qMakePair(o.value("tag").toString(), groups));
        for (qint64 g : groups)
            marks[qMakePair(user, g)].star = true;
    }
    // The finished maps are put in place under one lock, so a reader sees either the old data or
    // the new, never a mix.
    QMutexLocker lock(&m_mutex);
    m_settings = settings;
    m_marks = marks;
    m_folders = folders;
    m_refused = ids(seed.value("refused_users"));
    m_maxUsers = seed.value("max_usercount").toInt(-1);
    return true;
}

QVector<qint64> DemoFeedGroupStore::refusedUsers() const
{
    QMutexLocker lock(&m_mutex);
    return m_refused;
}

int DemoFeedGroupStore::maxUsers() const
{
    QMutexLocker lock(&m_mutex);
    return m_maxUsers;
}

// The group's own limit wins over the store-wide one: own 10 and store-wide 50 give 10, own -1
// gives 50. A result of -1 means no limit at all, which the callers must test before comparing.
int DemoFeedGroupStore::maxUsersOf(qint64 group) const
{
    QMutexLocker lock(&m_mutex);
    const int own = m_settings.value(group).maxUsers;
    return own != -1 ? own : m_maxUsers;
}

// Takes no lock of this store despite its name: the members come from the feed store, and callers
// use it while not holding m_mutex. An unknown group gives an empty list, the same as a group
// without users, so exists() is what tells them apart.
QVector<qint64> DemoFeedGroupStore::membersLocked(qint64 group) const
{
    DemoFeedGroup g;
    return m_feeds.group(group, &g) ? g.users : QVector<qint64>();
}

// The team is looked up in the feed store, so the group must still be there when its event is
// pushed. Keys in extra are inserted last and would replace "team" or "feedgroup" if they had the
// same name.
void DemoFeedGroupStore::push(const QVector<qint64>& to, const QString& name, qint64 group,
                              const QJsonObject& extra)
{
    DemoFeedGroup g;
    m_feeds.group(group, &g);
    QJsonObject data { { "team", g.team }, { "feedgroup", group } };
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        data.insert(it.key(), it.value());
    m_events.push(to, DemoEvents::record(QStringLiteral("feedgroup"), name, data));
}

bool DemoFeedGroupStore::exists(qint64 group) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.contains(group);
}

bool DemoFeedGroupStore::isMember(qint64 group, qint64 user) const
{
    return membersLocked(group).contains(user);
}

// Takes m_mutex itself, so the methods here call it before their own lock or after releasing it.
// An unknown group has no managers and gives false.
bool DemoFeedGroupStore::isManager(qint64 group, qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.value(group).managers.contains(user);
}

QJsonObject DemoFeedGroupStore::counts(qint64 group) const
{
    const QVector<qint64> members = membersLocked(group);
    int posts = 0;
    // Any member reads every post of the group.
    if (!members.isEmpty()) {
        // The member's view spans the posts of other groups too, hence the test on the group. A
        // group without members counts 0 posts.
        for (const DemoFeedPost& p : m_feeds.postsSeenBy(members.first()))
            posts += p.group == group ? 1 : 0;
    }
    return QJsonObject { { "usercount", members.size() }, { "feedcount", posts } };
}

// One pass over the user's posts tallies their groups together, so a caller that lists many groups
// can count once and hand the result to groupObject(). Groups with nothing new have no entry;
// value() reads them as 0.
QHash<qint64, int> DemoFeedGroupStore::newPostCounts(qint64 user) const
{
    QHash<qint64, int> counts;
    for (const DemoFeedPost& p : m_feeds.postsSeenBy(user)) {
        if (p.user != user && !p.reads.contains(user))
            ++counts[p.group];
    }
    return counts;
}

// Without newCounts the new posts are counted afresh for this one group, which walks the user's
// posts each time. An unknown group gives an empty object.
QJsonObject DemoFeedGroupStore::groupObject(qint64 group, qint64 user, bool whole,
                                            const QHash<qint64, int>* newCounts) const
{
    DemoFeedGroup g;
    if (!m_feeds.group(group, &g))
        return {};
    // The new-post dot: the group's posts by others that the user has not opened.
    const int unread = newCounts ? newCounts->value(group) : newPostCounts(user).value(group);
    QMutexLocker lock(&m_mutex);
    // Settings and marks are copied, so they stay usable after the unlock further down. value()
    // adds no entry, so a user who never set a mark simply gets the defaults.
    const DemoGroupSettings s = m_settings.value(group);
    const DemoGroupMarks m = m_marks.value(qMakePair(user, group));
    const bool manager = s.managers.contains(user);
    // Works out the answer for this user, not the raw mode: with write 2 a manager gets 1 and a
    // plain member 0. The short form names the key "writable", the whole form "write";
    // baseObject() gives the mode itself.
    const bool writable = s.write == 1 || manager;
    QJsonObject o { { "team", g.team },
                    { "feedgroup", group },
                    { "groupname", g.name },
                    { whole ? "write" : "writable", writable ? 1 : 0 },
                    { "alerttype", s.alerttype },
                    { "alertfeed", m.alertfeed ? 1 : 0 },
                    { "alertreply", m.alertreply ? 1 : 0 },
                    { "star", m.star ? 1 : 0 },
                    { "freeze", s.freeze ? 1 : 0 },
                    { "newfeed", unread } };
    if (!s.cover.isEmpty())
        o.insert("thumbnail",
                 QJsonObject {
                     { "host", "demo.images" }, { "path", s.cover }, { "width", 240 }, { "height", 240 } });
    if (whole) {
        o.insert("description", s.description);
        o.insert("membertype", manager ? 2 : 1);
        o.insert("invite", s.invite);
        o.insert("remove", s.remove);
        o.insert("replywrite", s.replywrite);
        o.insert("replyremove", s.replyremove);
        o.insert("ispublic", s.ispublic ? 1 : 0);
        o.insert("usercount", g.users.size());
        // The members of a group are its subscribers, however they came in.
        o.insert("issubscribed", g.users.contains(user) || s.subscribers.contains(user) ? 1 : 0);
        // The posts are the feed store's, read outside this store's lock.
        lock.unlock();
        o.insert("feedcount", counts(group).value("feedcount"));
        QJsonArray pins;
        // The seeded pins not taken off since, then the posts pinned since
        // (the pin call marks the post).
        QVector<qint64> pinned;
        // A seeded pin counts while its post is pinned or its pin state was never changed. With
        // pinned false and pinChanged true it was taken off and is left out. A post the feed store
        // does not return for this user is skipped as well.
        for (qint64 feed : qAsConst(s.pins)) {
            DemoFeedPost post;
            if (m_feeds.post(feed, user, &post) && (post.pinned || !post.pinChanged))
                pinned.append(feed);
        }
        // The contains() test keeps a seeded pin that was also pinned by the call from being
        // listed twice.
        for (const DemoFeedPost& p : m_feeds.postsSeenBy(user))
            if (p.group == group && p.pinned && !pinned.contains(p.index))
                pinned.append(p.index);
        for (qint64 feed : qAsConst(pinned)) {
            DemoFeedPost post;
            if (m_feeds.post(feed, user, &post))
                pins.append(QJsonObject { { "feed", feed }, { "content", post.content.left(100) } });
        }
        o.insert("pins", pins);
    }
    return o;
}

// The team must match exactly; 0 does not stand for all teams here, as it does in frozenOf() and
// starredOf().
QVector<qint64> DemoFeedGroupStore::groupsOf(qint64 user, qint64 team) const
{
    QVector<qint64> out;
    for (const DemoFeedGroup& g : m_feeds.groupsOf(user)) {
        if (g.team == team)
            out.append(g.index);
    }
    return out;
}

// Finds groups whether or not anyone asking belongs to them. An empty search matches each public
// group of the team, otherwise any part of the name counts in either case: "eve" finds "Events".
QVector<qint64> DemoFeedGroupStore::publicGroups(qint64 team, const QString& search) const
{
    QVector<qint64> out;
    const QVector<DemoFeedGroup> all = m_feeds.allGroups();
    QMutexLocker lock(&m_mutex);
    for (const DemoFeedGroup& g : all) {
        if (g.team == team && m_settings.value(g.index).ispublic
            && (search.isEmpty() || g.name.contains(search, Qt::CaseInsensitive)))
            out.append(g.index);
    }
    return out;
}

// Team 0 takes the user's groups of all teams.
QVector<qint64> DemoFeedGroupStore::frozenOf(qint64 user, qint64 team) const
{
    QVector<qint64> out;
    const QVector<DemoFeedGroup> mine = m_feeds.groupsOf(user);
    QMutexLocker lock(&m_mutex);
    for (const DemoFeedGroup& g : mine) {
        if ((team == 0 || g.team == team) && m_settings.value(g.index).freeze)
            out.append(g.index);
    }
    return out;
}

// Starts from the user's present groups, so a star on a group the user is no longer in is not
// listed even while its mark remains.
QVector<qint64> DemoFeedGroupStore::starredOf(qint64 user, qint64 team) const
{
    QVector<qint64> out;
    const QVector<DemoFeedGroup> mine = m_feeds.groupsOf(user);
    QMutexLocker lock(&m_mutex);
    for (const DemoFeedGroup& g : mine) {
        if ((team == 0 || g.team == team) && m_marks.value(qMakePair(user, g.index)).star)
            out.append(g.index);
    }
    return out;
}

// The group's own settings, the same for whoever asks: "write" is the mode 1 or 2, and the two
// alert flags are constant 1 rather than a user's marks.
QJsonObject DemoFeedGroupStore::baseObject(qint64 group) const
{
    DemoFeedGroup g;
    m_feeds.group(group, &g);
    QMutexLocker lock(&m_mutex);
    const DemoGroupSettings s = m_settings.value(group);
    return QJsonObject { { "groupname", g.name },
                         { "write", s.write },
                         { "remove", s.remove },
                         { "replywrite", s.replywrite },
                         { "replyremove", s.replyremove },
                         { "alerttype", s.alerttype },
                         { "invite", s.invite },
                         { "alertfeed", 1 },
                         { "alertreply", 1 },
                         { "freeze", s.freeze ? 1 : 0 } };
}

// One stored mode becomes two flags: 0 gives auto_join 0 and join_all 0, 1 gives 1 and 1, 2 gives
// 1 and 0, where the three lists say who joins.
QJsonObject DemoFeedGroupStore::autojoinObject(qint64 group) const
{
    QMutexLocker lock(&m_mutex);
    const DemoGroupSettings s = m_settings.value(group);
    return QJsonObject { { "auto_join", s.autojoin != 0 ? 1 : 0 },
                         { "join_all", s.autojoin == 1 ? 1 : 0 },
                         { "department", texts(s.departments) },
                         { "job_title", texts(s.titles) },
                         { "job_position", texts(s.positions) } };
}

QJsonArray DemoFeedGroupStore::usersArray(qint64 group) const
{
    const QVector<qint64> members = membersLocked(group);
    QMutexLocker lock(&m_mutex);
    const DemoGroupSettings s = m_settings.value(group);
    QJsonArray out;
    for (qint64 member : members)
        out.append(QJsonObject {
            { "user", member },
            { "membertype", s.managers.contains(member) ? 2 : 1 },
            { "autojoin", s.autojoined.contains(member) ? 1 : 0 } });
    return out;
}

QVector<QPair<QString, QVector<qint64>>> DemoFeedGroupStore::foldersOf(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return m_folders.value(user);
}

// The checks run from the name to the refused users, and nothing is stored until they have passed.
// Each failure has its own result, so their order decides which one a doubly wrong call gets.
DemoFeedGroupStore::Result DemoFeedGroupStore::create(qint64 team, qint64 user, const QString& name,
                                                      const QString& description,
                                                      const QVector<qint64>& users, bool isPublic, qint64* id,
                                                      QVector<qint64>* refused)
{
    if (name.trimmed().isEmpty())
        return BadRequest;
    for (const DemoFeedGroup& g : m_feeds.allGroups()) {
        if (g.team == team && g.name == name)
            return Conflict;
    }
    // The creator goes first and is not repeated when also listed in users. The mid(1) calls below
    // rely on this place to mean everyone but the creator.
    QVector<qint64> members { user };
    for (qint64 u : users) {
        if (!members.contains(u))
            members.append(u);
    }
    // The store-wide limit applies, as a new group has none of its own yet. The creator counts:
    // with a limit of 3, a creator and two others fit.
    const int max = maxUsers();
    if (max != -1 && members.size() > max)
        return TooMany;
    // One refused user fails the whole call; the refused ids are handed back so that the caller
    // can name them.
    QVector<qint64> bad;
    for (qint64 u : refusedUsers()) {
        if (users.contains(u))
            bad.append(u);
    }
    if (!bad.isEmpty()) {
        if (refused)
            *refused = bad;
        return Forbidden;
    }
    *id = m_feeds.addGroup(team, name, members);
    {
        QMutexLocker lock(&m_mutex);
        DemoGroupSettings s;
        s.description = description;
        s.ispublic = isPublic;
        s.managers = { user };
        m_settings.insert(*id, s);
    }
    // Event and callback come after the settings are stored and the lock is released, so a handler
    // that asks this store about the new group finds it.
    push(members.mid(1), QStringLiteral("join"), *id);
    if (m_invited)
        m_invited(*id, members.mid(1));
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::invite(qint64 group, qint64 user, const QVector<qint64>& users,
                                                      QVector<qint64>* refused)
{
    QVector<qint64> members = membersLocked(group);
    if (!exists(group))
        return NotFound;
    // Mode 1 lets any member invite, mode 2 only managers. It is read in a scope of its own
    // because isManager() below takes the same lock.
    int who = 1;
    {
        QMutexLocker lock(&m_mutex);
        who = m_settings.value(group).invite;
    }
    if (!members.contains(user) || (who == 2 && !isManager(group, user)))
        return Forbidden;
    QVector<qint64> bad;
    for (qint64 u : refusedUsers()) {
        if (users.contains(u))
            bad.append(u);
    }
    if (!bad.isEmpty()) {
        if (refused)
            *refused = bad;
        return Forbidden;
    }
    const int max = maxUsersOf(group);
    // Only users not yet in the group add to the size: 8 members, a limit of 10 and an invitation
    // to one present and two new users give 10, which still fits.
    int after = members.size();
    for (qint64 u : users)
        after += members.contains(u) ? 0 : 1;
    if (max != -1 && after > max)
        return TooMany;
    // Just the users who are really new are collected, so present members get no join event, and
    // the callback is skipped when nobody was added.
    QVector<qint64> added;
    for (qint64 u : users) {
        if (!members.contains(u)) {
            members.append(u);
            added.append(u);
        }
    }
    m_feeds.setGroupUsers(group, members);
    push(added, QStringLiteral("join"), group);
    if (m_invited && !added.isEmpty())
        m_invited(group, added);
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::subscribe(qint64 group, qint64 user, bool on)
{
    if (!exists(group))
        return NotFound;
    QVector<qint64> members = membersLocked(group);
    {
        // A group that is not public refuses both directions here; its members leave through
        // removeUsers().
        QMutexLocker lock(&m_mutex);
        DemoGroupSettings& s = m_settings[group];
        if (!s.ispublic)
            return Forbidden;
        if (on) {
            s.subscribers.insert(user);
            if (!members.contains(user))
                members.append(user);
        } else {
            s.subscribers.remove(user);
            members.removeAll(user);
        }
    }
    // Subscribing is membership: the changed list goes to the feed store, which decides whose feed
    // shows the posts. The event goes to this user alone, not to the other members.
    m_feeds.setGroupUsers(group, members);
    push({ user }, QStringLiteral("publicjoin"), group, { { "issubscribed", on ? 1 : 0 } });
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::setMarks(qint64 group, qint64 user, const QJsonObject& body)
{
    if (!exists(group))
        return NotFound;
    if (!isMember(group, user))
        return Forbidden;
    QMutexLocker lock(&m_mutex);
    // While the managers decide the notifications, a member changes none.
    const DemoGroupSettings& settings = m_settings[group];
    // The body is refused as a whole: a plain member sending "star" with "alertfeed" gets
    // Forbidden and the star is not changed, while "star" alone goes through.
    if (settings.alerttype == 2 && !settings.managers.contains(user)
        && (body.contains("alertfeed") || body.contains("alertreply")))
        return Forbidden;
    DemoGroupMarks& m = m_marks[qMakePair(user, group)];
    if (body.contains("alertfeed"))
        m.alertfeed = body.value("alertfeed").toInt() == 1;
    if (body.contains("alertreply"))
        m.alertreply = body.value("alertreply").toInt() == 1;
    if (body.contains("star"))
        m.star = body.value("star").toInt() == 1;
    // A star taken away takes the group out of its folder as well.
    if (body.contains("star") && !m.star) {
        // Only the group is taken out; a folder left empty by this stays in the arrangement.
        for (auto& folder : m_folders[user])
            folder.second.removeAll(group);
    }
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::setBase(qint64 group, qint64 user, const QJsonObject& body)
{
    if (!exists(group))
        return NotFound;
    if (!isManager(group, user))
        return Forbidden;
    // Changes are collected in a copy, so a bad value found halfway leaves the stored settings
    // untouched.
    DemoGroupSettings next;
    {
        QMutexLocker lock(&m_mutex);
        next = m_settings.value(group);
    }
    if (!choice(body, "write", &next.write) || !choice(body, "remove", &next.remove)
        || !choice(body, "replywrite", &next.replywrite) || !choice(body, "replyremove", &next.replyremove)
        || !choice(body, "invite", &next.invite) || !choice(body, "alerttype", &next.alerttype))
        return BadRequest;
    if (body.contains("description"))
        next.description = body.value("description").toString();
    if (body.contains("freeze"))
        next.freeze = body.value("freeze").toInt() == 1;
    if (body.contains("coverimage")) {
        const QString cover = body.value("coverimage").toString();
        const QByteArray bytes = QByteArray::fromBase64(cover.toLatin1());
        // The limit applies to the decoded bytes, not to the longer base64 text. An empty string
        // clears both the path and the image.
        if (bytes.size() > MaxCoverBytes)
            return SizeLimit;
        next.cover = cover.isEmpty() ? QString() : QStringLiteral("/demo/cover/%1.jpg").arg(group);
        next.coverImage = bytes;
    }
    // The name comes last because setGroupName() takes effect in the feed store at once. No check
    // may follow it, or a refused call would already have renamed the group.
    if (body.contains("name")) {
        // Only text names: a number, a list or an object is refused.
        if (!body.value("name").isString())
            return BadRequest;
        const QString name = body.value("name").toString().trimmed();
        if (name.isEmpty())
            return BadRequest;
        m_feeds.setGroupName(group, name);
    }
    {
        QMutexLocker lock(&m_mutex);
        m_settings[group] = next;
    }
    push(membersLocked(group), QStringLiteral("config"), group);
    return Ok;
}

// Holds bytes only for a cover set through setBase(); a seeded cover is just a path, so it gives
// an empty array here, as does an unknown group.
QByteArray DemoFeedGroupStore::coverImage(qint64 group) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.value(group).coverImage;
}

// The list replaces the old managers rather than adding to them, and one id that is not a member
// refuses it whole. The event goes to the members, managers or not.
DemoFeedGroupStore::Result DemoFeedGroupStore::setManagers(qint64 group, qint64 user,
                                                           const QVector<qint64>& managers)
{
    if (!exists(group))
        return NotFound;
    const QVector<qint64> members = membersLocked(group);
    if (!isManager(group, user))
        return Forbidden;
    for (qint64 m : managers) {
        if (!members.contains(m))
            return BadRequest;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_settings[group].managers = managers;
    }
    push(members, QStringLiteral("admin"), group);
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::setAutojoin(qint64 group, qint64 user, const QJsonObject& body)
{
    if (!exists(group))
        return NotFound;
    if (!isManager(group, user))
        return Forbidden;
    QMutexLocker lock(&m_mutex);
    DemoGroupSettings& s = m_settings[group];
    // When "type" is given it alone decides: 1 turns joining on for everyone, any other value
    // turns it off, and the lists are emptied even if the body carries new ones.
    if (body.contains("type")) {
        s.autojoin = body.value("type").toInt() == 1 ? 1 : 0;
        s.departments.clear();
        s.titles.clear();
        s.positions.clear();
        return Ok;
    }
    // Without "type" the three lists set the rule. Each is replaced, so a list missing from the
    // body becomes empty instead of keeping its old ids.
    s.autojoin = 2;
    s.departments = ids(body.value("department"));
    s.titles = ids(body.value("job_title"));
    s.positions = ids(body.value("job_position"));
    return Ok;
}

// Only reports what leaving would mean and changes nothing. The sole manager among five members
// gets needadmin 1 and removegroup 0, the case removeUsers() refuses; as the last member both are
// 1, and leaving is allowed.
DemoFeedGroupStore::Result DemoFeedGroupStore::prepareLeave(qint64 group, qint64 user,
                                                            QJsonObject* answer) const
{
    if (!exists(group))
        return NotFound;
    const QVector<qint64> members = membersLocked(group);
    if (!members.contains(user))
        return Forbidden;
    QMutexLocker lock(&m_mutex);
    const QVector<qint64> managers = m_settings.value(group).managers;
    const bool manager = managers.contains(user);
    *answer = QJsonObject { { "membertype", manager ? 2 : 1 },
                            { "needadmin", manager && managers.size() == 1 ? 1 : 0 },
                            { "removegroup", members.size() == 1 ? 1 : 0 } };
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::removeUsers(qint64 group, qint64 user,
                                                           const QVector<qint64>& users)
{
    if (!exists(group))
        return NotFound;
    QVector<qint64> members = membersLocked(group);
    if (!members.contains(user))
        return Forbidden;
    // An empty list means the caller leaves, which any member may ask for; naming users takes a
    // manager.
    const bool leaving = users.isEmpty();
    if (!leaving && !isManager(group, user))
        return Forbidden;
    // One who left already is not found.
    for (qint64 u : users) {
        if (!members.contains(u))
            return NotFound;
    }
    const QVector<qint64> gone = leaving ? QVector<qint64> { user } : users;
    {
        QMutexLocker lock(&m_mutex);
        DemoGroupSettings& s = m_settings[group];
        // The last manager may leave only as the last member.
        if (leaving && s.managers == QVector<qint64> { user } && members.size() > 1)
            return Forbidden;
        // Manager and subscriber entries go with the membership, otherwise isManager() would still
        // say yes for someone no longer in the group.
        for (qint64 u : gone) {
            s.managers.removeAll(u);
            s.subscribers.remove(u);
        }
    }
    for (qint64 u : gone)
        members.removeAll(u);
    // Those removed hear of it, and so do those who stay.
    push(gone + members, QStringLiteral("detach"), group,
         { { "isgroupdeleted", members.isEmpty() ? 1 : 0 } });
    // The group goes only after the push above, which reads its team from the feed store. Its
    // settings go with it, so exists() turns false and later calls get NotFound.
    if (members.isEmpty()) {
        m_feeds.removeGroup(group);
        QMutexLocker lock(&m_mutex);
        m_settings.remove(group);
    } else {
        m_feeds.setGroupUsers(group, members);
    }
    return Ok;
}

DemoFeedGroupStore::Result DemoFeedGroupStore::setFolders(qint64 user, const QJsonArray& starinfos)
{
    // The whole list is parsed before the lock is taken, so an entry that is no object refuses the
    // call with the old arrangement intact. Empty objects are passed over.
    QVector<QPair<QString, QVector<qint64>>> folders;
    for (const QJsonValue& v : starinfos) {
        if (!v.isObject())
            return BadRequest;
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        folders.append(qMakePair(o.value("tag").toString(), ids(o.value("feedgroups"))));
    }
    QMutexLocker lock(&m_mutex);
    // The arrangement is the whole list of favourites: a group in a folder is
    // one, a group left out is one no longer.
    QSet<qint64> filed;
    for (const auto& folder : folders) {
        for (qint64 g : folder.second)
            filed.insert(g);
    }
    // Existing marks are brought in line first, then missing ones are created below. With stars on
    // groups 3 and 5 and folders holding 5 and 8, the star of 3 is cleared, 5 keeps its own and 8
    // gets a new mark. Alert marks are not touched.
    for (auto it = m_marks.begin(); it != m_marks.end(); ++it) {
        if (it.key().first == user)
            it->star = filed.contains(it.key().second);
    }
    for (qint64 g : filed)
        m_marks[qMakePair(user, g)].star = true;
    m_folders[user] = folders;
    return Ok;
}
