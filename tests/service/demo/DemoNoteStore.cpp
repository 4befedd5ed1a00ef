/*
 * Keeps notes, votes and notices in memory, one ordered map each under its id, and answers from
 * the point of view of the user who asks. A single mutex guards the maps and the id counters;
 * lookups copy the record out under it, so a caller never holds a pointer into the store. Changes
 * are made and announced to the users concerned under that same lock, so events are pushed in the
 * order of the changes. Deleted votes move to a map of their own, where the note or chat message
 * that carried them still finds them. Reserved notes wait undelivered until deliverDue() finds
 * their time has come.
 */
#include "DemoNoteStore.h"

#include "DemoClock.h"
#include "DemoEvents.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// Going through QVariant accepts ids written as JSON numbers or as numeric strings. A missing
// value or one that is not an array gives an empty list, and an entry that does not convert
// becomes 0.
QVector<qint64> ids(const QJsonValue& value)
{
    QVector<qint64> list;
    for (const QJsonValue& v : value.toArray())
        list.append(v.toVariant().toLongLong());
    return list;
}

// The values the test keeps, newest (highest id) first.
template<class Map, class Keep> QVector<typename Map::mapped_type> newestFirst(const Map& map, Keep keep)
{
    QVector<typename Map::mapped_type> list;
    for (const auto& value : map) {
        if (keep(value))
            list.append(value);
    }
    // A QMap iterates by ascending key, so reversing the copies puts the highest id first without
    // a sort: ids 2, 5, 9 come out as 9, 5, 2.
    std::reverse(list.begin(), list.end());
    return list;
}

// The first free id above those in the map, so keys 2 and 9 give 10, not 3. lastKey() needs a
// non-empty map, hence the separate start at 1.
template<class Map> qint64 nextKey(const Map& map)
{
    return map.isEmpty() ? 1 : map.lastKey() + 1;
}

// A vote as a client sends it with a note or a chat message; the creator
// adds every item.
DemoVote sentVote(const QJsonObject& vote, qint64 team, qint64 creator, qint64 created)
{
    // The index, the users and the send fields are left for the caller to fill in, because they
    // depend on whether a note or a room carries the vote.
    DemoVote v;
    v.team = team;
    v.creator = creator;
    v.title = vote.value("title").toString();
    v.description = vote.value("description").toString();
    v.itemType = vote.value("itemType").toString(QStringLiteral("TEXT_TYPE"));
    v.endTime = vote.value("endTime").toVariant().toLongLong();
    v.created = created;
    for (const QJsonValue& item : vote.value("voteItemInfoList").toArray()) {
        const QJsonObject o = item.toObject();
        const QJsonObject file = o.value("voteFileInfo").toObject();
        // Item ids are positions from 1, read from the size before the append: the first item gets
        // 1, the second 2. Ids sent by the client are not looked at.
        v.items.append({ v.items.size() + 1, creator, o.value("itemTitle").toString(),
                         file.value("fileId").toString(), file.value("voteFileType").toString("ITEM"),
                         QJsonObject() });
    }
    for (const QJsonValue& option : vote.value("voteOptionInfoList").toArray())
        v.options.append({ option.toObject().value("optionType").toString(),
                           option.toObject().value("status").toString() });
    return v;
}

} // namespace

// Both are kept as references, so the clock and the event channel must outlive the store.
DemoNoteStore::DemoNoteStore(const DemoClock& clock, DemoEvents& events)
    : m_clock(clock), m_events(events) { }

// Builds everything in local maps first and swaps them in at the end, so a seed that is refused
// leaves the store as it was. A refusal writes through the error pointer, which must not be null.
// Votes are read before notes because a note may only name a vote already known.
bool DemoNoteStore::load(const QJsonObject& seed, QString* error)
{
    // Taken once, so all times of a seed are relative to the same moment.
    const qint64 now = m_clock.nowSecs();
    QMap<qint64, DemoNote> notes;
    QMap<qint64, DemoVote> votes;
    QMap<qint64, DemoNotice> notices;
    for (const QJsonValue& v : seed.value("votes").toArray()) {
        const QJsonObject o = v.toObject();
        DemoVote vote;
        vote.index = o.value("vote").toVariant().toLongLong();
        vote.team = o.value("team").toVariant().toLongLong();
        vote.creator = o.value("creator").toVariant().toLongLong();
        vote.title = o.value("title").toString();
        vote.description = o.value("description").toString();
        vote.created = now - 60 * o.value("minutes_ago").toInt();
        vote.endTime = now + 60 * o.value("end_in_minutes").toInt(60 * 24);
        vote.users = ids(o.value("users"));
        vote.itemType = o.value("item_type").toString(QStringLiteral("TEXT_TYPE"));
        vote.ended = o.value("ended").toBool();
        vote.deleted = o.value("deleted").toBool();
        // Item ids count up from "first_item" (1 unless given), so a vote can carry ids past 32 bits.
        const qint64 firstItem = o.value("first_item").toVariant().toLongLong();
        // An item is its title, or {"title", "file"} for one with a picture.
        for (const QJsonValue& item : o.value("items").toArray()) {
            const QJsonObject file = item.toObject().value("file").toObject();
            // The id is the first id plus the number of items already there: a "first_item" of
            // 5000000000 gives the second item 5000000001.
            vote.items.append({ (firstItem > 0 ? firstItem : 1) + vote.items.size(), vote.creator,
                                item.isString() ? item.toString() : item.toObject().value("title").toString(),
                                file.value("id").toString(), "ITEM", file });
        }
        // "picks": { "user": [item positions from 1] }
        const QJsonObject picks = o.value("picks").toObject();
        for (auto p = picks.begin(); p != picks.end(); ++p) {
            QVector<qint64> items;
            for (const QJsonValue& at : p.value().toArray()) {
                const int i = at.toInt() - 1;
                // Picks name positions, not item ids, and are turned into ids here. With items
                // 101, 102, 103, position 2 becomes 102; position 0 or 4 is dropped silently.
                if (i >= 0 && i < vote.items.size())
                    items.append(vote.items.at(i).seq);
            }
            vote.picks.insert(p.key().toLongLong(), items);
        }
        // The three parts are read together; a list of any other length is ignored and the send
        // fields keep their defaults.
        const QJsonArray send = o.value("send").toArray();
        if (send.size() == 3) {
            vote.sendType = send.at(0).toString();
            vote.send1 = send.at(1).toVariant().toLongLong();
            vote.send2 = send.at(2).toVariant().toLongLong();
        }
        for (const QJsonValue& option : o.value("options").toArray())
            vote.options.append({ option.toArray().at(0).toString(), option.toArray().at(1).toString() });
        // Ids must be positive and new. Checking for a duplicate before the insert matters because
        // QMap::insert would replace the earlier vote without a word.
        if (vote.index <= 0 || vote.team <= 0 || vote.title.isEmpty() || votes.contains(vote.index)) {
            *error = QStringLiteral(
                "notes_votes_notices.votes: a vote needs a new \"vote\", a \"team\" and a \"title\"");
            return false;
        }
        votes.insert(vote.index, vote);
    }
    for (const QJsonValue& v : seed.value("notes").toArray()) {
        const QJsonObject o = v.toObject();
        DemoNote note;
        note.index = o.value("note").toVariant().toLongLong();
        note.team = o.value("team").toVariant().toLongLong();
        note.sender = o.value("sender").toVariant().toLongLong();
        note.title = o.value("title").toString();
        note.content = o.value("content").toString();
        note.to = ids(o.value("to"));
        note.cc = ids(o.value("cc"));
        note.created = now - 60 * o.value("minutes_ago").toInt();
        // Seeded readers read the note one minute after it was created, and copies are taken back
        // after two. A note from 10 minutes ago was thus read 9 minutes ago.
        for (qint64 reader : ids(o.value("read_by")))
            note.readTimes.insert(reader, note.created + 60);
        note.vote = o.value("vote").toVariant().toLongLong();
        note.type = o.value("type").toInt(1);
        note.tagUsers = ids(o.value("tagusers"));
        note.bcc = ids(o.value("bcc"));
        note.tagFeeds = ids(o.value("tagfeeds"));
        note.seededFiles = o.value("files").toArray();
        for (qint64 reader : ids(o.value("retrieved_from")))
            note.retrieveTimes.insert(reader, note.created + 120);
        if (o.contains("send_in_minutes"))
            note.sendTime = now + 60 * qint64(o.value("send_in_minutes").toInt());
        note.status = o.value("status").toInt(1);
        // A seeded reservation waits for its time like a sent one.
        note.delivered = !(note.status == 1 && note.sendTime > now);
        // A "vote" of 0 or none means the note has no vote; any other must be in the votes read
        // above, which also keeps the operator[] below from creating an empty one.
        if (note.index <= 0 || note.team <= 0 || note.sender <= 0 || note.recipients().isEmpty()
            || notes.contains(note.index) || (note.vote && !votes.contains(note.vote))) {
            *error = QStringLiteral("notes_votes_notices.notes: a note needs a new \"note\", a \"team\", a "
                                    "\"sender\", recipients and a known \"vote\"");
            return false;
        }
        if (note.vote) {
            // The link is kept on both sides: the note names its vote and the vote names its note.
            // This overrides a "send" given with the vote itself.
            votes[note.vote].sendType = QStringLiteral("NOTE");
            votes[note.vote].send1 = note.index;
        }
        notes.insert(note.index, note);
    }
    for (const QJsonValue& v : seed.value("notices").toArray()) {
        const QJsonObject o = v.toObject();
        DemoNotice notice;
        notice.index = o.value("notice").toVariant().toLongLong();
        notice.user = o.value("user").toVariant().toLongLong();
        notice.category = o.value("category").toVariant().toLongLong();
        notice.categoryName = o.value("categoryname").toString();
        notice.title = o.value("title").toString();
        notice.content = o.value("content").toString();
        notice.sender = o.value("sender").toVariant().toLongLong();
        notice.senderName = o.value("sendername").toString();
        notice.displayType = o.value("displaytype").toInt();
        notice.readType = o.value("read").toBool() ? 2 : 1;
        notice.created = now - 60 * o.value("minutes_ago").toInt();
        for (const QJsonValue& link : o.value("links").toArray())
            notice.links.append(
                { link.toObject().value("key").toString(), link.toObject().value("link").toString() });
        if (notice.index <= 0 || notice.user <= 0 || notices.contains(notice.index)) {
            *error = QStringLiteral(
                "notes_votes_notices.notices: a notice needs a new \"notice\" and a \"user\"");
            return false;
        }
        notices.insert(notice.index, notice);
    }
    // A vote seeded as deleted is known to its note only.
    QMap<qint64, DemoVote> deletedVotes;
    // This has to wait until the notes are read: they look votes up in the one map, and the send
    // fields they set must be in the copy that moves. erase() returns the next iterator, so the
    // loop advances by hand only when nothing is removed.
    for (auto it = votes.begin(); it != votes.end();) {
        if (it->deleted) {
            deletedVotes.insert(it.key(), *it);
            it = votes.erase(it);
        } else {
            ++it;
        }
    }
    // Locked only for the swap; the parsing above touches nothing shared apart from the clock.
    QMutexLocker lock(&m_mutex);
    m_notes = notes;
    m_votes = votes;
    m_deletedVotes = deletedVotes;
    m_notices = notices;
    m_nextNote = nextKey(m_notes);
    // Deleted votes count too, so their ids are not given out again: with live votes up to 4 and a
    // deleted vote 7, the next is 8.
    m_nextVote = std::max(nextKey(m_votes), nextKey(m_deletedVotes));
    m_nextNotice = nextKey(m_notices);
    return true;
}

// The methods below call this with m_mutex held, so it must not take the lock itself.
void DemoNoteStore::push(const QVector<qint64>& users, const QString& category, const QString& name,
                         const QJsonObject& data)
{
    m_events.push(users, DemoEvents::record(category, name, data));
}

// ---------------------------------------------------------------- notes

namespace {

bool seesNote(const DemoNote& note, qint64 user)
{
    // Deleting hides the note from that user alone, and comes first so that it holds for the
    // sender as well.
    if (note.gone.contains(user))
        return false;
    // Asked before the delivery check, so the sender sees a reservation that recipients do not see
    // yet, and keeps a note whose copies were taken back.
    if (note.sender == user)
        return true;
    if (!note.delivered)
        return false;
    // A copy taken back is gone from that recipient's box.
    return note.recipients().contains(user) && !note.retrieveTimes.contains(user);
}

} // namespace

QVector<DemoNote> DemoNoteStore::notesOf(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return newestFirst(m_notes, [user](const DemoNote& n) { return seesNote(n, user); });
}

// Looks without marking the note read; readNote() does that. An unknown note and one hidden from
// the user both give false, and out is then left untouched.
bool DemoNoteStore::note(qint64 id, qint64 user, DemoNote* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notes.constFind(id);
    if (it == m_notes.constEnd() || !seesNote(*it, user))
        return false;
    *out = *it;
    return true;
}

bool DemoNoteStore::readNote(qint64 id, qint64 reader, DemoNote* out)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notes.find(id);
    if (it == m_notes.end() || !seesNote(*it, reader))
        return false;
    // Only a recipient's first reading is recorded and told to the sender. Later readings keep the
    // first time and push nothing, and a sender opening their own note does not count as a reader.
    if (it->sender != reader && !it->readTimes.contains(reader)) {
        it->readTimes.insert(reader, m_clock.nowSecs());
        push({ it->sender }, "note", "read",
             QJsonObject { { "note", it->index }, { "team", it->team }, { "user", reader } });
    }
    *out = *it;
    return true;
}

// Works on its own copy of the note and sets its index, creation time and delivered flag itself,
// whatever the caller had put there. The vote is stored first so that the note goes in with its
// id.
qint64 DemoNoteStore::sendNote(DemoNote note, const QJsonObject& vote)
{
    QMutexLocker lock(&m_mutex);
    note.index = m_nextNote++;
    note.created = m_clock.nowSecs();
    if (!vote.isEmpty()) {
        DemoVote v = sentVote(vote, note.team, note.sender, note.created);
        v.index = m_nextVote++;
        // The people who may vote are fixed here as the sender and the recipients at sending time.
        v.users = QVector<qint64> { note.sender } + note.recipients();
        v.sendType = QStringLiteral("NOTE");
        v.send1 = note.index;
        m_votes.insert(v.index, v);
        note.vote = v.index;
    }
    // A send time of 0 or in the past counts as due, so the note goes out at once. One 300 seconds
    // ahead stays undelivered and silent until deliverDue(), which takes it only while its status
    // is 1.
    note.delivered = note.sendTime <= note.created;
    m_notes.insert(note.index, note);
    if (note.delivered)
        push(note.recipients(), "note", "note",
             QJsonObject { { "note", note.index },
                           { "team", note.team },
                           { "user", note.sender },
                           { "type", note.type } });
    return note.index;
}

// Returns copies of the notes that went out in this call, lowest id first, so the caller can act
// on them after the lock is released.
QVector<DemoNote> DemoNoteStore::deliverDue()
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.nowSecs();
    QVector<DemoNote> due;
    for (DemoNote& n : m_notes) {
        // A cancelled reservation never goes.
        if (n.delivered || n.status != 1 || n.sendTime > now)
            continue;
        // Setting the flag in the stored note is what keeps the next call from sending it again.
        n.delivered = true;
        n.status = 2;
        push(n.recipients(), "note", "note",
             QJsonObject {
                 { "note", n.index }, { "team", n.team }, { "user", n.sender }, { "type", n.type } });
        due.append(n);
    }
    return due;
}

// Returns -1 for an unknown note or a caller who is not its sender, and otherwise the number of
// copies taken back, which may be 0.
int DemoNoteStore::retrieveNote(qint64 id, qint64 sender)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notes.find(id);
    if (it == m_notes.end() || it->sender != sender)
        return -1;
    QVector<qint64> taken;
    for (qint64 user : it->recipients()) {
        // Those who have read the note keep it. With recipients 11, 12 and 13, of whom 12 has read
        // it, 11 and 13 lose their copies and the result is 2; a second call gives 0.
        if (!it->readTimes.contains(user) && !it->retrieveTimes.contains(user)) {
            it->retrieveTimes.insert(user, m_clock.nowSecs());
            taken.append(user);
        }
    }
    if (!taken.isEmpty())
        push(taken, "note", "removenote",
             QJsonObject { { "note", id }, { "team", it->team }, { "user", sender } });
    return taken.size();
}

bool DemoNoteStore::deleteNote(qint64 id, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notes.find(id);
    if (it == m_notes.end() || !seesNote(*it, user))
        return false;
    // The note itself stays in the map, since the other people concerned may still see it.
    it->gone.append(user);
    // The sender deleting a reservation cancels it: it must not go out later.
    if (it->sender == user && !it->delivered)
        it->status = 3;
    push({ user }, "note", "removenote",
         QJsonObject { { "note", id }, { "team", it->team }, { "user", user } });
    return true;
}

// The kind picks the box: 1 received, 2 sent, 4 sent with a send time still ahead, 5 received and
// already read. Any other value picks nothing. Returns how many notes went.
int DemoNoteStore::deleteNotes(qint64 user, int kind)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.nowSecs();
    int count = 0;
    QVector<qint64> teams; // where something went, in the order first met
    for (DemoNote& n : m_notes) {
        if (!seesNote(n, user))
            continue;
        const bool received = n.sender != user;
        const bool picked = (kind == 1 && received) || (kind == 2 && !received)
            || (kind == 4 && !received && n.sendTime > now)
            || (kind == 5 && received && n.readTimes.contains(user));
        if (picked) {
            n.gone.append(user);
            // As in deleteNote(), a reservation its sender throws away is cancelled, whether it
            // was picked by kind 2 or kind 4.
            if (!received && !n.delivered)
                n.status = 3;
            if (!teams.contains(n.team))
                teams.append(n.team);
            ++count;
        }
    }
    // The user's other sessions reload the emptied box of each team.
    for (qint64 team : qAsConst(teams))
        push({ user }, "note", "removenoteall",
             QJsonObject { { "team", team }, { "user", user }, { "type", kind } });
    return count;
}

// ---------------------------------------------------------------- votes

bool DemoNoteStore::mayVote(const DemoVote& vote, qint64 user) const
{
    // The creator is asked for separately because addRoomVote() takes the members as given and
    // does not add the creator.
    return vote.creator == user || vote.users.contains(user);
}

// Looks among the live votes only; a deleted one gives false here and is found through
// deletedVote() or messageVote().
bool DemoNoteStore::vote(qint64 id, qint64 user, DemoVote* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.constFind(id);
    if (it == m_votes.constEnd() || !mayVote(*it, user))
        return false;
    *out = *it;
    return true;
}

// Stores the vote before its message is known: send1 stays unset until setVoteMessage() fills it
// in, and until then messageVote() cannot match the vote to its message. No event is pushed here.
qint64 DemoNoteStore::addRoomVote(qint64 team, qint64 room, qint64 creator, const QJsonObject& vote,
                                  const QVector<qint64>& members)
{
    QMutexLocker lock(&m_mutex);
    DemoVote v = sentVote(vote, team, creator, m_clock.nowSecs());
    v.index = m_nextVote++;
    v.users = members;
    // A chat vote names its message first and its room second, as the
    // seed's and the client's do.
    v.sendType = QStringLiteral("CHAT");
    v.send2 = room;
    m_votes.insert(v.index, v);
    return v.index;
}

bool DemoNoteStore::setVoteMessage(qint64 id, qint64 msg)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.find(id);
    // Restricted to chat votes because send1 of a note's vote holds the note's id, which must not
    // be overwritten.
    if (it == m_votes.end() || it->sendType != QLatin1String("CHAT"))
        return false;
    it->send1 = msg;
    return true;
}

// Finds the vote live or deleted, and does not check who is asking, so the caller must know that
// the user may see the message.
bool DemoNoteStore::messageVote(qint64 id, qint64 msg, DemoVote* out) const
{
    QMutexLocker lock(&m_mutex);
    const DemoVote* found = nullptr;
    if (const auto it = m_votes.constFind(id); it != m_votes.constEnd())
        found = &*it;
    else if (const auto gone = m_deletedVotes.constFind(id); gone != m_deletedVotes.constEnd())
        found = &*gone;
    // The vote must have been sent with this very message; otherwise a message naming some other
    // vote's id would show that vote.
    if (!found || found->sendType != QLatin1String("CHAT") || found->send1 != msg)
        return false;
    *out = *found;
    return true;
}

// Unlike vote(), this takes no user and so checks no right to see the vote; that is up to the
// caller.
bool DemoNoteStore::deletedVote(qint64 id, DemoVote* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_deletedVotes.constFind(id);
    if (it == m_deletedVotes.constEnd())
        return false;
    *out = *it;
    return true;
}

// Live votes of one team, ended ones included, newest first.
QVector<DemoVote> DemoNoteStore::votesOf(qint64 user, qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    return newestFirst(m_votes,
                       [this, user, team](const DemoVote& v) { return v.team == team && mayVote(v, user); });
}

bool DemoNoteStore::deleteVote(qint64 id, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.find(id);
    if (it == m_votes.end() || it->creator != user)
        return false;
    // Copied before the erase, which invalidates the iterator; the fields are still needed for the
    // deleted map and the event.
    DemoVote gone = *it;
    gone.deleted = true;
    m_votes.erase(it);
    // Its note or chat message still shows it, as deleted.
    if (gone.sendType == QLatin1String("NOTE") || gone.sendType == QLatin1String("CHAT"))
        m_deletedVotes.insert(id, gone);
    push(gone.users, "vote", "detach", QJsonObject { { "vote", id }, { "team", gone.team } });
    return true;
}

// Returns the new item's id, or 0 when the vote is unknown, closed to this user or ended. Real ids
// start at 1 or higher, so 0 is free to mean refusal.
qint64 DemoNoteStore::addVoteItem(qint64 id, qint64 user, const DemoVoteItem& item)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.find(id);
    if (it == m_votes.end() || !mayVote(*it, user) || it->ended)
        return 0;
    DemoVoteItem added = item;
    // Counts on from the last item rather than from the size, because seeded ids need not start at
    // 1: after items 7 and 8 comes 9. The caller's seq and user are overwritten.
    added.seq = it->items.isEmpty() ? 1 : it->items.last().seq + 1;
    added.user = user;
    it->items.append(added);
    push(it->users, "vote", "itemadd", QJsonObject { { "vote", id }, { "team", it->team } });
    return added.seq;
}

bool DemoNoteStore::pick(qint64 id, qint64 user, const QVector<qint64>& items)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.find(id);
    // An empty choice is refused, so a user can change their picks through this call but not
    // withdraw them.
    if (it == m_votes.end() || !mayVote(*it, user) || it->ended || items.isEmpty())
        return false;
    // Every id is checked before anything is stored, so one unknown item rejects the whole choice
    // and the earlier picks stand.
    for (qint64 seq : items) {
        if (std::none_of(it->items.cbegin(), it->items.cend(),
                         [seq](const DemoVoteItem& i) { return i.seq == seq; }))
            return false;
    }
    // Replaces the user's earlier choice instead of adding to it: picking 1 and 3 after 2 leaves 1
    // and 3.
    it->picks.insert(user, items);
    push(it->users, "vote", "pick", QJsonObject { { "vote", id }, { "team", it->team } });
    return true;
}

bool DemoNoteStore::endVote(qint64 id, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_votes.find(id);
    if (it == m_votes.end() || it->creator != user)
        return false;
    // The planned end time is left alone and goes out with the event. Ending a vote twice succeeds
    // both times and pushes the event again.
    it->ended = true;
    push(it->users, "vote", "end",
         QJsonObject {
             { "vote", id }, { "team", it->team }, { "title", it->title }, { "endTime", it->endTime } });
    return true;
}

// ---------------------------------------------------------------- notices

QVector<DemoNotice> DemoNoteStore::noticesOf(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return newestFirst(m_notices, [user](const DemoNotice& n) { return n.user == user; });
}

bool DemoNoteStore::notice(qint64 id, qint64 user, DemoNotice* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notices.constFind(id);
    if (it == m_notices.constEnd() || it->user != user)
        return false;
    *out = *it;
    return true;
}

// A read type of 2 means read; load() uses 1 for unread.
bool DemoNoteStore::setNoticeRead(qint64 id, qint64 user, int readType)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_notices.find(id);
    if (it == m_notices.end() || it->user != user)
        return false;
    it->readType = readType;
    // The event channel tells of a notice read; marking one unread has no event.
    if (readType == 2)
        push({ user }, "notice", "readnotice",
             QJsonObject { { "notice", id }, { "category", it->category } });
    return true;
}

// Category 0 stands for all of the user's notices. The count covers only those that were not yet
// read.
int DemoNoteStore::readNotices(qint64 user, qint64 category)
{
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (DemoNotice& n : m_notices) {
        if (n.user == user && (category == 0 || n.category == category) && n.readType != 2) {
            n.readType = 2;
            ++count;
        }
    }
    // Sent even when nothing changed. Notice 0 marks the event as being about a whole category,
    // since ids given out here and accepted from a seed are above 0.
    push({ user }, "notice", "readnotice", QJsonObject { { "notice", 0 }, { "category", category } });
    return count;
}

// A notice id other than 0 picks that one notice and ignores category and type. Otherwise the
// category (0 for any) and the type decide together: 0 or -1 takes any, 1 the unread, 2 the read.
// A notice of another user is not picked in either case.
int DemoNoteStore::deleteNotices(qint64 user, qint64 notice, qint64 category, int type)
{
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (auto it = m_notices.begin(); it != m_notices.end();) {
        const DemoNotice& n = *it;
        bool picked = n.user == user;
        if (notice != 0)
            picked = picked && n.index == notice;
        else
            picked = picked && (category == 0 || n.category == category)
                && (type == 0 || type == -1 || (type == 1 && n.readType != 2)
                    || (type == 2 && n.readType == 2));
        if (picked) {
            // n refers into the erased entry, so it must not be used after this.
            it = m_notices.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    if (count)
        push({ user }, "notice", "removenotice",
             QJsonObject { { "notice", notice }, { "category", category } });
    return count;
}

qint64 DemoNoteStore::addNotice(DemoNotice notice)
{
    QMutexLocker lock(&m_mutex);
    notice.index = m_nextNotice++;
    // A creation time set by the caller is kept; 0 means now.
    if (!notice.created)
        notice.created = m_clock.nowSecs();
    m_notices.insert(notice.index, notice);
    push(
        { notice.user }, "notice", "notice",
        QJsonObject { { "notice", notice.index }, { "category", notice.category }, { "type", notice.type } });
    return notice.index;
}
