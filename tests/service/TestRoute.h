#pragma once

#include "TestReply.h"
#include "TestRequest.h"

#include <QByteArrayList>
#include <QString>

#include <functional>

// One entry of the route table: what it matches and how it answers.
// Owned by TestService, always used under its mutex.
struct TestRoute
{
    enum Kind { Handler, Sequence, LongPoll };
    using HandlerFunction = std::function<TestReply(const TestRequest&)>;

    TestRoute(const QByteArray& method, const QString& pattern);

    // Matches the raw (still percent-encoded) path; fills params with decoded values.
    bool match(const QByteArray& rawPath, QHash<QString, QString>* params) const;

    QByteArray method;
    QString pattern;
    Kind kind = Sequence;
    HandlerFunction handler;
    QList<TestReply> replies; // Sequence: n-th request gets the n-th, the last repeats
    int served = 0;
    int holdMs = 0; // LongPoll
    TestReply onTimeout; // LongPoll
    QList<TestReply> pushed; // LongPoll: answers pushed while nothing was held
    bool sink = false; // the body is counted, not kept (TestService::routeUploadSink)
    qint64 earlyAfterBytes = -1; // answered with part of the body in (TestService::routeEarlyAnswer)

private:
    QByteArrayList m_segments;
};
