/*
 * Keeps the demo service's users, teams, rooms, messages and generic records in one block of data
 * behind a mutex. Reads hand out copies, while writes look up their target, check it, change it
 * and push the matching event before unlocking, so events are queued in the order of the changes.
 * Private helpers such as findUser, addSystemMessage and the push methods take no lock and rely on
 * their caller's. In a room, `users` holds who is in it now and receives its events, while `seats`
 * also keeps the state of people who left. Ids come from counters that are set after loading and
 * only grow from then on.
 */
#include "DemoStore.h"

#include "DemoClock.h"
#include "DemoEvents.h"
#include "DemoSeed.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace {

// The map is sorted, so its last key is the largest: keys 3 and 7 give 8. An empty map starts at
// 1, which leaves 0 free to mean "none".
template<class Map> qint64 nextKey(const Map& map)
{
    return map.isEmpty() ? 1 : map.lastKey() + 1;
}

// `out` may be null when only the existence matters, and it is untouched on a miss. The caller
// holds the mutex.
template<class Map, class Record> bool copyOut(const Map& map, qint64 id, Record* out)
{
    const auto it = map.constFind(id);
    if (it == map.constEnd())
        return false;
    if (out)
        *out = *it;
    return true;
}

} // namespace

DemoStore::DemoStore(const DemoClock& clock, DemoEvents& events, QObject* parent)
    : QObject(parent), m_clock(clock), m_events(events)
{
}

// Parsed into a local value before locking, so a bad seed keeps the old data. Uploaded photos are
// not part of that data and outlive a reload.
bool DemoStore::load(const QByteArray& seed, QString* error)
{
    DemoContents contents;
    if (!DemoSeed::read(seed, m_clock.nowSecs(), &contents, error))
        return false;
    QMutexLocker lock(&m_mutex);
    m_data = contents;
    resetIds();
    return true;
}

bool DemoStore::addOrganisation(int colleagues, QString* error)
{
    QMutexLocker lock(&m_mutex);
    return DemoSeed::addOrganisation(&m_data, colleagues, error);
}

// The caller holds the mutex, and this must follow each replacement of the data, or new ids could
// overwrite loaded entries.
void DemoStore::resetIds()
{
    m_nextRoom = nextKey(m_data.rooms);
    m_nextMessage = 1;
    for (const DemoRoom& room : qAsConst(m_data.rooms)) {
        // Message ids run across all rooms, and the last message of a room is taken as its
        // highest. Rooms ending at 40 and 55 make the next id 56.
        if (!room.messages.isEmpty())
            m_nextMessage = qMax(m_nextMessage, room.messages.last().index + 1);
    }
    m_nextRecord.clear();
    for (auto it = m_data.records.constBegin(); it != m_data.records.constEnd(); ++it)
        m_nextRecord.insert(it.key(), nextKey(it.value()));
}

// Points into the stored data, so the result may be used only while the caller holds the mutex.
// Null when the id is unknown.
DemoUser* DemoStore::findUser(qint64 id)
{
    const auto it = m_data.users.find(id);
    return it == m_data.users.end() ? nullptr : &*it;
}

// Account names match in any letter case; 0 means there is no such user.
qint64 DemoStore::userIdByAccount(const QString& account) const
{
    QMutexLocker lock(&m_mutex);
    for (const DemoUser& user : m_data.users) {
        if (user.account.compare(account, Qt::CaseInsensitive) == 0)
            return user.index;
    }
    return 0;
}

bool DemoStore::user(qint64 id, DemoUser* out) const
{
    QMutexLocker lock(&m_mutex);
    return copyOut(m_data.users, id, out);
}

bool DemoStore::team(qint64 id, DemoTeam* out) const
{
    QMutexLocker lock(&m_mutex);
    return copyOut(m_data.teams, id, out);
}

QVector<DemoTeam> DemoStore::teams() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.teams.values().toVector();
}

// An unknown type gives an empty object, not an error.
QJsonObject DemoStore::organogram(const QString& type) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.organograms.value(type).toObject();
}

QVector<DemoServiceNotice> DemoStore::serviceNotices() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.serviceNotices;
}

QVector<DemoDepartment> DemoStore::departments(qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoDepartment> list;
    for (const DemoDepartment& d : m_data.departments) {
        if (d.team == team)
            list.append(d);
    }
    return list;
}

// Whoever has a membership in the team is listed; its status is not tested here.
QVector<DemoUser> DemoStore::members(qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoUser> list;
    for (const DemoUser& u : m_data.users) {
        if (u.membership(team))
            list.append(u);
    }
    return list;
}

DemoManager DemoStore::manager() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.manager;
}

qint64 DemoStore::colleague() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.colleague;
}

qint64 DemoStore::colleagueRoom() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.colleagueRoom;
}

qint64 DemoStore::groupWriter() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.groupWriter;
}

qint64 DemoStore::groupRoom() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.groupRoom;
}

// Setting a password also ends an expired state. An empty password or unknown user changes nothing
// and gives false.
bool DemoStore::setPassword(qint64 user, const QString& password, bool temporary)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (!u || password.isEmpty())
        return false;
    u->password = password;
    u->passwordExpired = false;
    u->passwordTemporary = temporary;
    return true;
}

// Unlike setPassword this accepts an empty password; the result only tells whether the user
// exists.
bool DemoStore::setLockPassword(qint64 user, const QString& password)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (u)
        u->lockPassword = password;
    return u;
}

bool DemoStore::setCodeSent(qint64 user, qint64 whenMs)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (u)
        u->codeSentMs = whenMs;
    return u;
}

bool DemoStore::setPrivacyAgreed(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (u)
        u->privacyPending = false;
    return u;
}

bool DemoStore::setPresence(qint64 user, const QString& pc, const QString& mobile)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (!u)
        return false;
    // Presence has no event of its own: clients read it again now and then.
    u->pcStatus = pc;
    // An empty mobile state means "not given" and keeps the old one, whereas the PC state is
    // replaced each time.
    if (!mobile.isEmpty())
        u->mobileStatus = mobile;
    return true;
}

// The message belongs to the membership, so a user can have a different one in each team. False
// when the user is not in this team.
bool DemoStore::setStatusMessage(qint64 user, qint64 team, const QString& message)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (!u)
        return false;
    for (DemoMembership& m : u->memberships) {
        if (m.team == team) {
            m.message = message;
            return true;
        }
    }
    return false;
}

// The callback runs with the mutex held and may edit both the user and the membership; its changes
// are stored only if it returns true.
bool DemoStore::changeMembership(qint64 user, qint64 team,
                                 const std::function<bool(DemoUser& user, DemoMembership& membership)>& change)
{
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (!u)
        return false;
    for (DemoMembership& m : u->memberships) {
        if (m.team != team)
            continue;
        // A copy takes the change, so a refused one leaves nothing half done.
        DemoUser changed = *u;
        DemoMembership* membership = nullptr;
        // The membership is looked up again in the copy, because `m` still refers to the stored
        // user and editing it would bypass the refusal.
        for (DemoMembership& cm : changed.memberships) {
            if (cm.team == team)
                membership = &cm;
        }
        if (!change(changed, *membership))
            return false;
        *u = changed;
        return true;
    }
    return false;
}

// Stores the new status and tells the team. Any status outside the three listed is refused before
// the data is touched.
bool DemoStore::setMembershipStatus(qint64 user, qint64 team, const QString& status)
{
    static const QStringList states { QStringLiteral("approval"), QStringLiteral("exit"),
                                      QStringLiteral("block") };
    if (!states.contains(status))
        return false;
    QMutexLocker lock(&m_mutex);
    DemoUser* u = findUser(user);
    if (!u)
        return false;
    DemoMembership* changed = nullptr;
    for (DemoMembership& m : u->memberships) {
        if (m.team == team)
            changed = &m;
    }
    if (!changed)
        return false;
    changed->status = status;
    // The user concerned is told whatever the new status is, so a block reaches the blocked one as
    // well. Other members hear of it only while their own status is "approval".
    QVector<qint64> told { user };
    for (const DemoUser& other : qAsConst(m_data.users)) {
        const DemoMembership* m = other.membership(team);
        if (other.index != user && m && m->status == QLatin1String("approval"))
            told.append(other.index);
    }
    const QJsonObject data { { "team", team }, { "user", user }, { "users", QJsonArray { user } } };
    m_events.push(told, DemoEvents::record(QStringLiteral("user"), status, data));
    return true;
}

bool DemoStore::room(qint64 id, DemoRoom* out) const
{
    QMutexLocker lock(&m_mutex);
    return copyOut(m_data.rooms, id, out);
}

// Goes by current users, so a room the user has left is missing here although roomsSeenBy may
// still list it.
QVector<qint64> DemoStore::roomsOf(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    QVector<qint64> ids;
    for (const DemoRoom& room : m_data.rooms) {
        if (room.users.contains(user))
            ids.append(room.index);
    }
    return ids;
}

// Goes to this user alone, as seat settings are private to each member. The caller holds the
// mutex.
void DemoStore::pushSeatEvent(const DemoRoom& room, qint64 user)
{
    const QJsonObject chat { { "team", room.team }, { "room", room.index }, { "user", user },
                             { "alert", room.seats.value(user).alert ? 1 : 0 } };
    m_events.push({ user }, DemoEvents::record(QStringLiteral("chat"), QStringLiteral("room"), chat));
}

// Reaches those in `room.users` at the time of the call, so callers must add newcomers before it
// and remove leavers after it. The caller holds the mutex.
void DemoStore::pushChatEvent(const DemoRoom& room, const QString& name, const QJsonObject& data)
{
    // Each member gets a separate event because the alert switch differs by seat.
    for (qint64 member : room.users) {
        QJsonObject chat = data;
        chat.insert("team", room.team);
        chat.insert("room", room.index);
        chat.insert("alert", room.seats.value(member).alert ? 1 : 0);
        if (!room.name.isEmpty())
            chat.insert("name", room.name);
        m_events.push({ member }, DemoEvents::record(QStringLiteral("chat"), name, chat));
    }
}

// Wraps plain text for the other overload; empty text is refused with 0 even when it answers a
// message.
qint64 DemoStore::postMessage(qint64 room, qint64 sender, const QString& text, qint64 answered)
{
    DemoMessage message;
    message.content = text;
    message.parent = answered;
    return text.isEmpty() ? 0 : postMessage(room, sender, message);
}

// Returns the new id, or 0 when the room is unknown, the sender is not in it, or the message has
// neither text nor attachment. Index, sender and time are set here, whatever the caller filled in.
qint64 DemoStore::postMessage(qint64 room, qint64 sender, DemoMessage message)
{
    qint64 id = 0;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_data.rooms.find(room);
        if (it == m_data.rooms.end() || !it->users.contains(sender)
            || (message.content.isEmpty() && message.attached.isEmpty()))
            return 0;
        message.index = id = m_nextMessage++;
        message.user = sender;
        message.createdSecs = m_clock.nowSecs();
        it->messages.append(message);
        it->seats[sender].lastRead = id; // one's own message counts as read
        pushChatEvent(*it, QStringLiteral("message"), { { "msg", id }, { "user", sender } });
    }
    // Emitted after the inner block has released the mutex, so a directly connected slot can call
    // back into the store.
    emit messagePosted(room, id, sender);
    return id;
}

// The read mark only moves forward and stops at the last message. With the last at 50 and the mark
// at 40, a request for 99 stores and announces 50.
bool DemoStore::markRead(qint64 room, qint64 reader, qint64 upTo)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(room);
    if (it == m_data.rooms.end() || !it->users.contains(reader))
        return false;
    DemoSeat& seat = it->seats[reader];
    const qint64 last = it->messages.isEmpty() ? 0 : it->messages.last().index;
    const qint64 read = qMin(upTo, last);
    // Nothing new was read, which counts as success but sends no event; a request for 30 with the
    // mark at 40 ends here.
    if (read <= seat.lastRead)
        return true;
    seat.lastRead = read;
    pushChatEvent(*it, QStringLiteral("read"), { { "msg", read }, { "user", reader } });
    return true;
}

qint64 DemoStore::addRecord(DemoKind kind, const QJsonObject& record)
{
    QMutexLocker lock(&m_mutex);
    qint64& next = m_nextRecord[kind];
    // A kind without records so far has just been created with 0 by the lookup above, so its first
    // id becomes 1.
    next = qMax<qint64>(next, 1);
    // The counter is separate from the records, so removing record 7 does not free its id: the
    // next one is still 8.
    const qint64 id = next++;
    m_data.records[kind].insert(id, record);
    return id;
}

// A kind that has no records reads as an empty map, so the lookup simply fails.
bool DemoStore::record(DemoKind kind, qint64 id, QJsonObject* out) const
{
    QMutexLocker lock(&m_mutex);
    return copyOut(m_data.records.value(kind), id, out);
}

bool DemoStore::removeRecord(DemoKind kind, qint64 id)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.records.find(kind);
    // Looked up with find rather than [], so asking for an unused kind does not create an empty
    // one.
    return it != m_data.records.end() && it->remove(id) > 0;
}

int DemoStore::recordCount(DemoKind kind) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.records.value(kind).size();
}

// ---------------------------------------------------------------- room changes

namespace {

QJsonArray idList(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

} // namespace

// Goes by seats, so rooms the user has left stay listed until forgetRoom drops the seat.
QVector<DemoRoom> DemoStore::roomsSeenBy(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    QVector<DemoRoom> list;
    for (const DemoRoom& room : m_data.rooms) {
        if (room.seats.contains(user))
            list.append(room);
    }
    return list;
}

// Adds a message made by the service itself and returns its id. It sends no event: callers put the
// id into their own, so they call this first. The caller holds the mutex.
qint64 DemoStore::addSystemMessage(DemoRoom& room, qint64 user, int type, const QVector<qint64>& users,
                                   qint64 fromUser)
{
    DemoMessage message;
    message.index = m_nextMessage++;
    message.user = user;
    message.type = type;
    message.createdSecs = m_clock.nowSecs();
    message.users = users;
    message.fromUser = fromUser;
    room.messages.append(message);
    // Checked first because [] would create a seat for someone who has none. The one who caused
    // the message has read it.
    if (room.seats.contains(user))
        room.seats[user].lastRead = message.index;
    return message.index;
}

// Returns the room's id, or 0 on refusal. `refused` must not be null and should come in empty,
// since any id in it stops the creation.
qint64 DemoStore::createRoom(qint64 team, qint64 creator, const QVector<qint64>& users, const QString& name,
                             QVector<qint64>* refused)
{
    QMutexLocker lock(&m_mutex);
    // The creator comes first and repeated ids are dropped: creator 5 with users 5, 7, 7 gives the
    // members 5 and 7.
    QVector<qint64> members { creator };
    for (qint64 id : users) {
        const auto it = m_data.users.constFind(id);
        if (it == m_data.users.constEnd() || !it->membership(team))
            refused->append(id);
        else if (!members.contains(id))
            members.append(id);
    }
    const auto me = m_data.users.constFind(creator);
    // Checked after the whole list was walked, so the caller learns of every refused id at once
    // and no partial room is made.
    if (!refused->isEmpty() || me == m_data.users.constEnd() || !me->membership(team))
        return 0;
    // Two people have one room between them: asking again gives it back.
    if (members.size() == 2 && name.isEmpty()) {
        // Reached only without a name, so a named room for two is created anew each time. A room
        // found here is returned without an event.
        for (const DemoRoom& room : qAsConst(m_data.rooms)) {
            if (room.team == team && room.roomType == 1 && room.seats.size() == 2
                && room.seats.contains(members[0]) && room.seats.contains(members[1]))
                return room.index;
        }
    }
    DemoRoom room;
    room.index = m_nextRoom++;
    room.team = team;
    // 0 is a room with oneself, 1 a pair and 2 a group; the type 1 is what the search above relies
    // on.
    room.roomType = members.size() == 1 ? 0 : members.size() == 2 ? 1 : 2;
    room.name = name;
    room.users = members;
    for (qint64 id : members)
        room.seats.insert(id, DemoSeat());
    m_data.rooms.insert(room.index, room);
    // Sent once users and seats are filled in, so that the creator and all invited members receive
    // it.
    pushChatEvent(room, QStringLiteral("join"), { { "user", creator }, { "tousers", idList(members) } });
    return room.index;
}

// All or nothing: one refused id adds nobody. The one who invites must be in the room.
bool DemoStore::joinRoom(qint64 roomId, qint64 by, const QVector<qint64>& users, QVector<qint64>* refused)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->users.contains(by))
        return false;
    QVector<qint64> added;
    for (qint64 id : users) {
        const auto user = m_data.users.constFind(id);
        if (user == m_data.users.constEnd() || !user->membership(it->team))
            refused->append(id);
        else if (!it->users.contains(id) && !added.contains(id))
            added.append(id);
    }
    if (!refused->isEmpty())
        return false;
    // Everyone named is in the room already, which is a success without message or event.
    if (added.isEmpty())
        return true;
    for (qint64 id : added) {
        it->users.append(id);
        // Someone who returns gets the old seat back, with its read mark, pin and hidden messages;
        // only the state is renewed.
        DemoSeat& seat = it->seats[id];
        seat.state = 1;
    }
    // A pair that grows becomes a group for good, so createRoom no longer offers it as the room
    // between those two.
    if (it->roomType == 1)
        it->roomType = 2;
    const qint64 msg = addSystemMessage(*it, by, 3, added);
    // The newcomers are in `users` by now, so this reaches them too.
    pushChatEvent(*it, QStringLiteral("join"),
                  { { "msg", msg }, { "user", by }, { "tousers", idList(added) } });
    return true;
}

// An alert of -1 leaves the switch alone, 1 turns it on and other values turn it off. A null name
// means no renaming, while an empty one clears the name.
bool DemoStore::changeRoom(qint64 roomId, qint64 user, const QString& name, int alert)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->users.contains(user))
        return false;
    if (alert != -1) {
        it->seats[user].alert = alert == 1;
        // The user's other sessions follow the switch.
        if (name.isNull())
            pushSeatEvent(*it, user);
    }
    if (!name.isNull()) {
        it->name = name;
        pushChatEvent(*it, QStringLiteral("room"), { { "user", user } });
    }
    return true;
}

// A seat is enough, so a room the user has left can still be pinned. The event names the room but
// does not carry the pin itself.
bool DemoStore::pinRoom(qint64 roomId, qint64 user, bool pinned)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->seats.contains(user))
        return false;
    it->seats[user].pinned = pinned;
    pushSeatEvent(*it, user);
    return true;
}

bool DemoStore::leaveRoom(qint64 roomId, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->users.contains(user))
        return false;
    const qint64 msg = addSystemMessage(*it, user, 4, {});
    // The one who leaves hears of it too, so the other windows of that user close the room.
    pushChatEvent(*it, QStringLiteral("detach"), { { "msg", msg }, { "user", user } });
    // Must follow the event, which goes to current users. The seat stays with state 0, so the room
    // and its history remain visible to this user.
    it->users.removeAll(user);
    it->seats[user].state = 0;
    return true;
}

bool DemoStore::forgetRoom(qint64 roomId, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    // Only someone who has left can drop a room; a current member has to go through leaveRoom
    // first.
    if (it == m_data.rooms.end() || it->users.contains(user))
        return false;
    return it->seats.remove(user) > 0;
}

// Takes the room away with its messages and seats and sends no event. Its id is not given out
// again, because the room counter does not step back.
bool DemoStore::removeRoom(qint64 roomId)
{
    QMutexLocker lock(&m_mutex);
    return m_data.rooms.remove(roomId) > 0;
}

bool DemoStore::removeFromRoom(qint64 roomId, qint64 by, const QVector<qint64>& users)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->users.contains(by))
        return false;
    QVector<qint64> removed;
    for (qint64 id : users) {
        // Ids outside the room, repeats and the caller's own are passed over: 8, 8 and the caller
        // leave just 8. If nobody remains, the call fails.
        if (id != by && it->users.contains(id) && !removed.contains(id))
            removed.append(id);
    }
    if (removed.isEmpty())
        return false;
    const qint64 msg = addSystemMessage(*it, by, 4, removed, by);
    // Sent before the loop below, so the people being removed still receive it.
    pushChatEvent(*it, QStringLiteral("forcedetach"),
                  { { "msg", msg }, { "user", by }, { "fromuser", by }, { "tousers", idList(removed) } });
    for (qint64 id : removed) {
        it->users.removeAll(id);
        it->seats[id].state = 0;
    }
    return true;
}

// Scope 1 takes the message back for the whole room; any other scope hides it for this user alone,
// which also works after leaving the room.
bool DemoStore::deleteMessage(qint64 roomId, qint64 user, qint64 message, int scope)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->seats.contains(user))
        return false;
    for (DemoMessage& m : it->messages) {
        if (m.index != message)
            continue;
        if (scope == 1) {
            // Only the sender takes a message back from everyone.
            if (m.user != user || !it->users.contains(user))
                return false;
            // The message keeps its place and index and only loses its contents, so read marks and
            // answers that name its index still have a target.
            m.type = 5;
            m.content.clear();
            m.whole.clear();
            m.tagfeeds.clear();
            m.attached = QJsonObject();
            pushChatEvent(*it, QStringLiteral("retrieve"), { { "msg", message }, { "user", user } });
        } else if (!it->seats[user].hidden.contains(message)) {
            // Stored once per seat; hiding the same message again still reports success.
            it->seats[user].hidden.append(message);
        }
        return true;
    }
    return false;
}

bool DemoStore::clearMessages(qint64 roomId, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_data.rooms.find(roomId);
    if (it == m_data.rooms.end() || !it->seats.contains(user))
        return false;
    // Only a mark on this user's seat moves and the messages stay for the others. It becomes the
    // last message's index, say 50, or 0 in an empty room.
    it->seats[user].clearedUpTo = it->messages.isEmpty() ? 0 : it->messages.last().index;
    return true;
}

// A second upload under the same file name replaces the first.
void DemoStore::setUploadedPhoto(const QString& file, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_uploadedPhotos.insert(file, bytes);
}

// Gives an empty array when nothing was uploaded under that name.
QByteArray DemoStore::uploadedPhoto(const QString& file) const
{
    QMutexLocker lock(&m_mutex);
    return m_uploadedPhotos.value(file);
}
