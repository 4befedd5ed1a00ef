#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>

class DemoClock;
class DemoEvents;

// One note: its recipients in three roles, and each one's read and recall times.
struct DemoNote
{
    qint64 index = 0;
    qint64 team = 0;
    qint64 sender = 0;
    QString title;
    QString content;
    int type = 1;
    QVector<qint64> to, cc, bcc;
    QHash<qint64, QString> names;
    QHash<qint64, qint64> readTimes; // by recipient
    QHash<qint64, qint64> retrieveTimes; // by recipient the sender took it back from
    QVector<qint64> gone; // who deleted it from their box
    QVector<qint64> tagUsers, tagFeeds;
    QStringList files;
    QJsonArray seededFiles; // file records of the seed, shown as they stand after the files above
    qint64 created = 0;
    qint64 sendTime = 0; // seconds since 1970; 0 sent at once
    int status = 1; // of a reserved sending: 1 waiting, 2 sent, 3 cancelled, 4 failed
    bool delivered = true; // false while a reserved note waits for its time
    qint64 vote = 0;

    QVector<qint64> recipients() const { return to + cc + bcc; }
};

struct DemoVoteItem
{
    qint64 seq = 0;
    qint64 user = 0;
    QString title;
    QString fileId;
    QString fileType = QStringLiteral("ITEM");
    QJsonObject file; // the item's picture as the file lists give it; empty for none
};

struct DemoVote
{
    qint64 index = 0;
    qint64 team = 0;
    qint64 creator = 0;
    QString title;
    QString description;
    QString itemType = QStringLiteral("TEXT_TYPE");
    qint64 endTime = 0;
    qint64 created = 0;
    bool ended = false;
    bool deleted = false; // gone from the vote calls; its note shows it as deleted
    QVector<DemoVoteItem> items;
    QVector<QPair<QString, QString>> options; // type, status
    QMap<qint64, QVector<qint64>> picks; // by voter
    QVector<qint64> users; // who may vote
    QString sendType;
    qint64 send1 = 0; // the note, or a chat vote's message
    qint64 send2 = 0; // a chat vote's room
};

struct DemoNotice
{
    qint64 index = 0;
    qint64 user = 0; // whom it was sent to
    qint64 category = 0;
    QString categoryName;
    QString title;
    QString content;
    qint64 sender = 0;
    QString senderName;
    int displayType = 0;
    int readType = 1; // 1 unread, 2 read
    int type = 0;
    QVector<QPair<QString, QString>> links; // key, link
    qint64 created = 0;
};

// The notes, votes and system notices of the demo service, from the seed's
// "notes_votes_notices" object, with the ids it issues for what is made later.
// Every change pushes its event to the users it concerns. Safe from any
// thread; readers get copies.
class DemoNoteStore
{
public:
    DemoNoteStore(const DemoClock& clock, DemoEvents& events);

    // Replaces everything with the seed's "notes_votes_notices"; false with
    // `error` (and nothing changed) when it cannot be read.
    bool load(const QJsonObject& seed, QString* error);

    // Notes.
    QVector<DemoNote> notesOf(qint64 user) const; // sent or received, not deleted, newest first
    bool note(qint64 id, qint64 user, DemoNote* out) const; // false when the user may not see it
    // Reading a note sets the reader's read time once and tells the sender.
    bool readNote(qint64 id, qint64 reader, DemoNote* out);
    // A note reserved for later is held back: its recipients neither see it
    // nor hear of it before deliverDue() finds its time has come.
    qint64 sendNote(DemoNote note, const QJsonObject& vote);
    // The reserved notes whose time has come, delivered now.
    QVector<DemoNote> deliverDue();
    // The copies taken back from recipients who had not read it; -1 when the
    // note is unknown or not the user's own.
    int retrieveNote(qint64 id, qint64 sender);
    bool deleteNote(qint64 id, qint64 user);
    int deleteNotes(qint64 user, int kind);

    // Votes.
    bool vote(qint64 id, qint64 user, DemoVote* out) const;
    // A vote sent with a chat message: the room's members may vote in it.
    // Its message, once posted, is set with setVoteMessage. A chat vote's
    // send1 is its message, send2 its room.
    qint64 addRoomVote(qint64 team, qint64 room, qint64 creator, const QJsonObject& vote,
                       const QVector<qint64>& members);
    bool setVoteMessage(qint64 id, qint64 msg);
    // The vote sent with that chat message as it stands now, also once
    // deleted; false for any other.
    bool messageVote(qint64 id, qint64 msg, DemoVote* out) const;
    // A note's or chat message's vote since deleted, as it stood; false for any other.
    bool deletedVote(qint64 id, DemoVote* out) const;
    QVector<DemoVote> votesOf(qint64 user, qint64 team) const; // newest first
    bool deleteVote(qint64 id, qint64 user);
    qint64 addVoteItem(qint64 id, qint64 user, const DemoVoteItem& item); // the new item's id, 0 when refused
    bool pick(qint64 id, qint64 user, const QVector<qint64>& items);
    bool endVote(qint64 id, qint64 user);

    // Notices.
    QVector<DemoNotice> noticesOf(qint64 user) const; // newest first
    bool notice(qint64 id, qint64 user, DemoNotice* out) const;
    bool setNoticeRead(qint64 id, qint64 user, int readType);
    int readNotices(qint64 user, qint64 category);
    int deleteNotices(qint64 user, qint64 notice, qint64 category, int type);
    qint64 addNotice(DemoNotice notice);

private:
    void push(const QVector<qint64>& users, const QString& category, const QString& name,
              const QJsonObject& data);
    bool mayVote(const DemoVote& vote, qint64 user) const;

    const DemoClock& m_clock;
    DemoEvents& m_events;
    mutable QMutex m_mutex; // held while events are pushed, so they go out in the order of the changes
    QMap<qint64, DemoNote> m_notes;
    QMap<qint64, DemoVote> m_votes;
    QMap<qint64, DemoVote> m_deletedVotes; // of notes and chat messages, by id

    QMap<qint64, DemoNotice> m_notices;
    qint64 m_nextNote = 1;
    qint64 m_nextVote = 1;
    qint64 m_nextNotice = 1;
};
