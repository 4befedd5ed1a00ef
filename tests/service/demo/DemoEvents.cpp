/*
 * Keeps a list of undelivered events for each registered user and hands the whole list to that
 * user's next poll. push() appends and then wakes the hold named by holdKey(), whose callbacks
 * read the list again and empty it through take(). One mutex guards the lists and the hold time,
 * and it is released before the service is called.
 */
#include "DemoEvents.h"

#include "TestService.h"

#include <QJsonArray>

DemoEvents::DemoEvents(TestService& service) : m_service(service) { }

QJsonObject DemoEvents::record(const QString& category, const QString& name, const QJsonObject& data)
{
    return QJsonObject { { "type", category + QLatin1Char('.') + name }, { category, data } };
}

QString DemoEvents::holdKey(qint64 user)
{
    return QStringLiteral("demo-events/%1").arg(user);
}

void DemoEvents::open(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    if (!m_queues.contains(user))
        m_queues.insert(user, {});
}

void DemoEvents::close(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    m_queues.remove(user);
}

bool DemoEvents::isOpen(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return m_queues.contains(user);
}

void DemoEvents::push(const QVector<qint64>& users, const QJsonObject& event)
{
    QVector<qint64> waiting;
    {
        QMutexLocker lock(&m_mutex);
        for (qint64 user : users) {
            auto it = m_queues.find(user);
            // "waiting" doubles as the filter for duplicates: a user listed twice gets the event
            // once.
            if (it == m_queues.end() || waiting.contains(user))
                continue;
            it->append(event);
            // With 1000 events queued, the next one pushes out the oldest.
            if (it->size() > MaxQueued)
                it->removeFirst();
            waiting.append(user);
        }
    }
    // Outside the lock: the service asks ready() under its own lock.
    for (qint64 user : qAsConst(waiting))
        m_service.wake(holdKey(user));
}

QList<QJsonObject> DemoEvents::queued(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return m_queues.value(user);
}

TestReply DemoEvents::take(qint64 user)
{
    QMutexLocker lock(&m_mutex);
    QJsonArray events;
    const auto it = m_queues.find(user);
    if (it != m_queues.end()) {
        for (const QJsonObject& event : qAsConst(*it))
            events.append(event);
        it->clear();
    }
    return TestReply::json(QJsonObject { { "events", events } });
}

TestReply DemoEvents::poll(qint64 user)
{
    int holdMs = 0;
    {
        QMutexLocker lock(&m_mutex);
        // A poll is a registration too: a client that removed it and polls again is back.
        if (!m_queues.contains(user))
            m_queues.insert(user, {});
        // Copied under the lock, so a later setHoldMs() changes only the polls that come after it.
        holdMs = m_holdMs;
    }
    // With events queued, ready() is true and the hold ends as it begins.
    return TestReply::held(
        holdKey(user), holdMs, TestReply::empty(204), [this, user] { return take(user); },
        [this, user] {
            // Runs after poll() has returned, so it takes the lock anew.
            QMutexLocker lock(&m_mutex);
            return !m_queues.value(user).isEmpty();
        });
}

void DemoEvents::setHoldMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    // A negative time counts as 0.
    m_holdMs = qMax(0, ms);
}
