#pragma once

#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

class DemoEvents;
class DemoStore;

// One relayed transfer: who opened it, for whom, in which team.
struct DemoRelay
{
    QString key;
    qint64 team = 0;
    qint64 opener = 0;
    qint64 peer = 0;
};

// The relay sessions of peer-to-peer transfers, and the conference rooms of
// the customer edition's conference service. Every demo client runs on this
// computer, so each side's outside address is 127.0.0.1; the inside address
// is made up per user (10.x.y.z), so the two sides can be told apart. The
// relay address names the test relay of the demo's relay routes. Safe from any thread.
class DemoRelayStore
{
public:
    static constexpr int MaxRelays = 1000; // the oldest closes beyond this

    DemoRelayStore(DemoStore& store, DemoEvents& events);

    enum Result { Ok = 0, BadRequest = 400, Forbidden = 403, NotFound = 404 };

    // Opens a session from the user to a team member whose program is signed
    // in (away or not), or to the demo colleague, and tells the peer of it
    // with the transfer event that carries the key. A member without a
    // program is refused at once (Forbidden).
    Result open(qint64 team, qint64 user, qint64 peer, DemoRelay* out);
    // The session, for one of its two sides only.
    Result find(const QString& key, qint64 user, DemoRelay* out) const;
    Result close(const QString& key, qint64 user);
    int count() const;

    static QString outsideAddress(qint64 user);
    static QString insideAddress(qint64 user);

    // A conference room for the users (accounts or decimal ids): one entry
    // {"user", "name", "url"} per user. False with the unknown entries when
    // a user is not in the store.
    // base: the conference server's own address, which the join addresses name.
    bool enterConference(const QStringList& users, const QString& base, QJsonArray* results, QStringList* unknown);

private:
    bool isMember(qint64 user, qint64 team) const;

    DemoStore& m_store;
    DemoEvents& m_events;
    mutable QMutex m_mutex;
    QMap<qint64, DemoRelay> m_relays; // by opening order
    qint64 m_next = 1;
    qint64 m_conferences = 0;
};
