#pragma once

#include "DemoRecords.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <functional>

class DemoClock;
class DemoEvents;

// The demo service's data: teams, departments, members with their presence,
// rooms and messages, and the records of the families that later calls fill.
// Everything lives in memory until the service stops. The store issues the
// ids of what is made after the seed, and every change pushes its event to
// the users it concerns. Safe from any thread; readers get copies.
class DemoStore : public QObject
{
    Q_OBJECT
public:
    DemoStore(const DemoClock& clock, DemoEvents& events, QObject* parent = nullptr);

    // Replaces everything with the seed; on a fault keeps what it had.
    bool load(const QByteArray& seed, QString* error);
    bool addOrganisation(int colleagues, QString* error);

    // Members and teams.
    qint64 userIdByAccount(const QString& account) const; // case-insensitive; 0 when unknown
    bool user(qint64 id, DemoUser* out) const;
    bool team(qint64 id, DemoTeam* out) const;
    QVector<DemoTeam> teams() const;
    QVector<DemoDepartment> departments(qint64 team) const; // in id order
    // The QB edition's organogram of the type ("0", "1"); empty for none.
    QJsonObject organogram(const QString& type) const;
    QVector<DemoServiceNotice> serviceNotices() const; // newest first
    QVector<DemoUser> members(qint64 team) const; // in id order
    DemoManager manager() const;
    qint64 colleague() const;
    qint64 colleagueRoom() const;
    qint64 groupWriter() const;
    qint64 groupRoom() const;

    // A password the user chose; a temporary one (re-issued) must be
    // changed at the next sign-in.
    bool setPassword(qint64 user, const QString& password, bool temporary = false);
    bool setLockPassword(qint64 user, const QString& password);
    bool setCodeSent(qint64 user, qint64 whenMs);
    bool setPrivacyAgreed(qint64 user);
    // An empty mobile text keeps the mobile presence as it is.
    bool setPresence(qint64 user, const QString& pc, const QString& mobile = QString());
    bool setStatusMessage(qint64 user, qint64 team, const QString& message);
    // Changes the user's membership of the team under the lock; the change
    // answers false to leave everything as it was. False when there is no
    // such membership or the change refused.
    bool changeMembership(qint64 user, qint64 team,
                          const std::function<bool(DemoUser& user, DemoMembership& membership)>& change);
    // The user joins ("approval"), leaves ("exit") or is blocked ("block")
    // in the team; the team's members and the user hear it as the user
    // event of that name. False for an unknown membership or state.
    bool setMembershipStatus(qint64 user, qint64 team, const QString& status);
    // Profile photos the users sent, by their file name under "/profile/";
    // served as sent at every size.
    void setUploadedPhoto(const QString& file, const QByteArray& bytes);
    QByteArray uploadedPhoto(const QString& file) const;

    // Rooms and messages.
    bool room(qint64 id, DemoRoom* out) const;
    QVector<qint64> roomsOf(qint64 user) const; // rooms the user is in now
    // The new message's id, or 0 when the room is unknown or the sender not in it.
    qint64 postMessage(qint64 room, qint64 sender, const QString& text, qint64 answered = 0);
    // The same with the rest of the message as sent (type, parent, "file", "extras",
    // "vote", feed tags); its id, sender and time are the store's.
    qint64 postMessage(qint64 room, qint64 sender, DemoMessage message);
    bool markRead(qint64 room, qint64 reader, qint64 upTo);

    // Room changes; each pushes its chat event to the members it concerns.
    // A new room or an invitation takes only members of the room's team: the
    // others go to `refused` and, when there are any, nothing changes.
    QVector<DemoRoom> roomsSeenBy(qint64 user) const; // also those the user left
    qint64 createRoom(qint64 team, qint64 creator, const QVector<qint64>& users, const QString& name,
                      QVector<qint64>* refused);
    bool joinRoom(qint64 room, qint64 by, const QVector<qint64>& users, QVector<qint64>* refused);
    // A null name keeps the name; alert -1 keeps the setting.
    bool changeRoom(qint64 room, qint64 user, const QString& name, int alert);
    bool pinRoom(qint64 room, qint64 user, bool pinned);
    bool leaveRoom(qint64 room, qint64 user);
    // The room is gone from the user's view altogether (after leaving it with
    // "delete"): it is no longer listed and reads of it answer 404.
    bool forgetRoom(qint64 room, qint64 user);
    // The room is gone for everyone, without an event, as when the service drops it.
    bool removeRoom(qint64 room);
    bool removeFromRoom(qint64 room, qint64 by, const QVector<qint64>& users);
    // Scope 1 deletes the sender's message for everyone; otherwise only from the user's view.
    bool deleteMessage(qint64 room, qint64 user, qint64 message, int scope);
    bool clearMessages(qint64 room, qint64 user);

    // The families of later calls, as JSON records under store-issued ids.
    qint64 addRecord(DemoKind kind, const QJsonObject& record);
    bool record(DemoKind kind, qint64 id, QJsonObject* out) const;
    bool removeRecord(DemoKind kind, qint64 id);
    int recordCount(DemoKind kind) const;

signals:
    // Emitted after a message was stored, outside the lock, on the thread that posted it.
    void messagePosted(qint64 room, qint64 message, qint64 sender);

private:
    void resetIds();
    DemoUser* findUser(qint64 id);
    // Pushes one chat event to every current member of the room.
    void pushChatEvent(const DemoRoom& room, const QString& name, const QJsonObject& data);
    // A change of one member's own seat (notifications, pin), told to that member only.
    void pushSeatEvent(const DemoRoom& room, qint64 user);
    // Appends a message the service writes itself (invited, gone, deleted).
    qint64 addSystemMessage(DemoRoom& room, qint64 user, int type, const QVector<qint64>& users,
                            qint64 fromUser = 0);

    const DemoClock& m_clock;
    DemoEvents& m_events;
    mutable QMutex m_mutex; // held while events are pushed, so they go out in the order of the changes
    DemoContents m_data;
    qint64 m_nextMessage = 1;
    qint64 m_nextRoom = 1;
    QMap<DemoKind, qint64> m_nextRecord;
    QHash<QString, QByteArray> m_uploadedPhotos;
};
