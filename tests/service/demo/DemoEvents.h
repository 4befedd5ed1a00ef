#pragma once

#include "TestReply.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QVector>

class TestService;

// The event channel behind the long poll: one queue per signed-in user. A
// queue opens when the user signs in (or polls) and closes when the client
// removes its registration; events for users without a queue are dropped, as
// nobody would fetch them. A poll takes everything queued at once; an empty
// queue holds the poll until an event comes or the hold time ends (204).
// Safe from any thread.
class DemoEvents
{
public:
    static constexpr int MaxQueued = 1000; // the oldest go first beyond this
    static constexpr int DefaultHoldMs = 30000; // below the client's wait of "lp_wait_timeout" + 10 s

    explicit DemoEvents(TestService& service);

    // One event as the channel carries it: {"type": "<category>.<name>", "<category>": data}.
    static QJsonObject record(const QString& category, const QString& name, const QJsonObject& data);

    void open(qint64 user);
    void close(qint64 user);
    bool isOpen(qint64 user) const;
    void push(const QVector<qint64>& users, const QJsonObject& event);
    QList<QJsonObject> queued(qint64 user) const;

    // The answer to one poll of the user: the queued events now, or a hold
    // under holdKey(user) (TestService::heldCount tells whether one waits).
    TestReply poll(qint64 user);
    static QString holdKey(qint64 user);
    void setHoldMs(int ms);

private:
    TestReply take(qint64 user);

    TestService& m_service;
    mutable QMutex m_mutex;
    QHash<qint64, QList<QJsonObject>> m_queues;
    int m_holdMs = DefaultHoldMs;
};
