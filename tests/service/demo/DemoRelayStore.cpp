/*
 * Keeps the relay sessions between two members of a team in memory and hands out the join
 * addresses of conference rooms. open() checks both sides against the demo store, files the
 * session under a fresh key and pushes that key to the peer as an event; find() and close() then
 * take the key from either side. One mutex guards the session map and both counters, while lookups
 * in the demo store run outside it.
 */
#include "DemoRelayStore.h"

#include "DemoEvents.h"
#include "DemoStore.h"

#include <QJsonObject>
#include <QMutexLocker>
#include <QRandomGenerator>

DemoRelayStore::DemoRelayStore(DemoStore& store, DemoEvents& events) : m_store(store), m_events(events) { }

bool DemoRelayStore::isMember(qint64 user, qint64 team) const
{
    DemoUser u;
    return m_store.user(user, &u) && u.isMember(team);
}

QString DemoRelayStore::outsideAddress(qint64)
{
    return QStringLiteral("127.0.0.1");
}

QString DemoRelayStore::insideAddress(qint64 user)
{
    // The low 24 bits of the id fill the last three parts: user 70000 becomes 10.1.17.112.
    const quint64 n = quint64(user);
    return QStringLiteral("10.%1.%2.%3").arg((n >> 16) & 0xff).arg((n >> 8) & 0xff).arg(n & 0xff);
}

DemoRelayStore::Result DemoRelayStore::open(qint64 team, qint64 user, qint64 peer, DemoRelay* out)
{
    if (peer == user)
        return BadRequest;
    // The opener's membership is tested before the peer's, so an outsider gets Forbidden and does
    // not learn whether the peer is in the team.
    if (!isMember(user, team))
        return Forbidden;
    if (!isMember(peer, team))
        return NotFound;
    // A peer needs a program to take the transfer: one signed in (its event
    // queue is open), away or not, whatever its presence says; the demo
    // colleague's peer answers for her.
    if (!m_events.isOpen(peer) && peer != m_store.colleague())
        return Forbidden;
    QMutexLocker lock(&m_mutex);
    // The key is what lets the peer in: a number to keep it apart, and
    // random bits so that nobody guesses another's.
    DemoRelay relay { QStringLiteral("rk%1-%2").arg(m_next).arg(QRandomGenerator::global()->generate64(), 16,
                                                                16, QLatin1Char('0')),
                      team, user, peer };
    m_relays.insert(m_next++, relay);
    // The map is ordered by m_next, which only grows, so begin() is the oldest session. Its key
    // gives NotFound from then on.
    while (m_relays.size() > MaxRelays)
        m_relays.erase(m_relays.begin());
    *out = relay;
    // Pushed after the insert, so the session can already be found when the peer learns its key.
    m_events.push(
        { peer },
        DemoEvents::record(QStringLiteral("etc"), QStringLiteral("transfer"),
                           QJsonObject { { "relaykey", relay.key }, { "team", team }, { "user", user } }));
    return Ok;
}

DemoRelayStore::Result DemoRelayStore::find(const QString& key, qint64 user, DemoRelay* out) const
{
    QMutexLocker lock(&m_mutex);
    // The map is ordered by opening number, not by key, so a lookup walks it; MaxRelays bounds the
    // walk.
    for (const DemoRelay& relay : m_relays) {
        if (relay.key != key)
            continue;
        if (relay.opener != user && relay.peer != user)
            return Forbidden;
        *out = relay;
        return Ok;
    }
    return NotFound;
}

DemoRelayStore::Result DemoRelayStore::close(const QString& key, qint64 user)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_relays.begin(); it != m_relays.end(); ++it) {
        if (it->key != key)
            continue;
        if (it->opener != user && it->peer != user)
            return Forbidden;
        m_relays.erase(it);
        return Ok;
    }
    return NotFound;
}

int DemoRelayStore::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_relays.size();
}

bool DemoRelayStore::enterConference(const QStringList& users, const QString& base, QJsonArray* results,
                                     QStringList* unknown)
{
    QJsonArray entries;
    qint64 room = 0;
    {
        QMutexLocker lock(&m_mutex);
        room = ++m_conferences;
    }
    for (const QString& entry : users) {
        bool isId = false;
        // Text that reads as a number is taken as an id and is never tried as an account.
        qint64 id = entry.toLongLong(&isId);
        if (!isId)
            id = m_store.userIdByAccount(entry);
        DemoUser u;
        if (id <= 0 || !m_store.user(id, &u)) {
            unknown->append(entry);
            continue;
        }
        // Each member's own address of the room, on the conference server.
        entries.append(QJsonObject {
            { "userId", entry },
            { "name", u.name },
            { "conUrl", QStringLiteral("%1/_conf/room/%2?user=%3").arg(base).arg(room).arg(id) } });
    }
    *results = entries;
    // The known users are in results even when this is false. Unknown entries are appended, so the
    // caller must pass an empty list.
    return unknown->isEmpty();
}
