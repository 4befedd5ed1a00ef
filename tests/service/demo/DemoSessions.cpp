/*
 * Issues pairs of random access and refresh tokens and later resolves a token back to its user.
 * Two hashes map token text to a user and an absolute expiry in demo-clock milliseconds, and one
 * mutex guards both along with the lifetimes. Lookups test the expiry themselves, so a dead grant
 * may stay in its hash until a sweep or endAll removes it.
 */
#include "DemoSessions.h"

#include "DemoClock.h"
#include "TestRequest.h"

#include <QUuid>

namespace {

QString randomText()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

template<class Map, class Test> void eraseIf(Map& grants, Test test)
{
    for (auto it = grants.begin(); it != grants.end();) {
        if (test(*it))
            it = grants.erase(it);
        else
            ++it;
    }
}

} // namespace

DemoSessions::DemoSessions(const DemoClock& clock) : m_clock(clock) { }

DemoSessions::Tokens DemoSessions::issue(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.nowMs();
    // Dead grants are swept now and then, so a long run does not pile them up.
    if ((m_access.size() + 1) % 256 == 0) {
        const auto dead = [now](const Grant& g) { return g.expiresMs <= now; };
        eraseIf(m_access, dead);
        eraseIf(m_refresh, dead);
    }
    Tokens tokens { QStringLiteral("demo-access-") + randomText(),
                    QStringLiteral("demo-refresh-") + randomText(), m_accessSeconds };
    m_access.insert(tokens.access, { user, now + qint64(m_accessSeconds) * 1000 });
    m_refresh.insert(tokens.refresh, { user, now + qint64(m_refreshSeconds) * 1000 });
    return tokens;
}

// Takes the mutex itself, so callers must not hold it: QMutex is not recursive by default. An
// expiry equal to now already counts as dead.
qint64 DemoSessions::liveUser(const QHash<QString, Grant>& grants, const QString& token) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = grants.constFind(token);
    return it != grants.constEnd() && it->expiresMs > m_clock.nowMs() ? it->user : 0;
}

qint64 DemoSessions::userOfAccess(const QString& token) const
{
    return liveUser(m_access, token);
}

qint64 DemoSessions::userOfRefresh(const QString& token) const
{
    return liveUser(m_refresh, token);
}

qint64 DemoSessions::userOfRequest(const TestRequest& request) const
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return 0;
    return userOfAccess(QString::fromUtf8(header.mid(7).trimmed()));
}

int DemoSessions::secondsLeft(const QString& access) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_access.constFind(access);
    const qint64 left = it == m_access.constEnd() ? 0 : it->expiresMs - m_clock.nowMs();
    // Rounds up, so a token with 1 ms left reports 1 second and 0 is kept for dead ones: 1001 ms
    // gives (1001 + 999) / 1000 = 2.
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void DemoSessions::endAll(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    const auto owned = [user](const Grant& g) { return g.user == user; };
    eraseIf(m_access, owned);
    eraseIf(m_refresh, owned);
}

void DemoSessions::setLifetimes(int accessSeconds, int refreshSeconds)
{
    QMutexLocker lock(&m_mutex);
    // Grants store their expiry, so new lifetimes reach only tokens issued afterwards.
    m_accessSeconds = qMax(1, accessSeconds);
    m_refreshSeconds = qMax(1, refreshSeconds);
}
