#pragma once

// The marker a "nothing happened" check waits for, in place of a fixed wait
// that a slow machine outlasts: the client gone quiet (every request it
// sent answered and the callbacks run, and what those started in turn),
// then the service caught up with everything sent to it. A check after
// settle() that finds no request, no row or no box has seen everything the
// action caused but delayed work: a timer of the program is driven through
// its test clock, not waited for.
//
// Where a test counts requests, startCounting() begins its count: what the
// previous test (or set-up) sent is in the record before it is emptied.

#include "TestClock.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "common/FetchGate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace testkit {

// Posted events delivered, deferred deletions done, due timers run.
inline void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Every timer due within ms from now has run, however slow the machine: a
// timer of the caller's own, due after them, has fired (due timers run in
// the order they fall due). For a "nothing happened" check after a wait of
// the program's that runs on QTimer rather than on the test clock.
inline bool passTimersDueWithin(int ms, int timeoutMs = 30000)
{
    bool passed = false;
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&marker, &QTimer::timeout, [&passed] { passed = true; });
    marker.start(ms + 50);
    return QTest::qWaitFor([&passed] { return passed; }, ms + timeoutMs);
}

// No request of the client in flight over a few passes of the event loop in
// a row (a callback's zero-timer work may send the next one), and no fetch
// an event asked for still waiting for its gathering delay, unless a test
// clock in manual mode holds that delay for the test to run. `held` are
// requests the test knows the service holds on purpose.
inline bool waitClientQuiet(int timeoutMs = 10000, int held = 0)
{
    constexpr int kQuietPasses = 3;
    QElapsedTimer elapsed;
    elapsed.start();
    int quiet = 0;
    while (quiet < kQuietPasses) {
        deliverPostedEvents();
        const bool gathering = FetchGate::Waiting() > 0 && !TestClock::DrivenByHand();
        if (Zentroapi::RequestsInFlight() <= held && !gathering) {
            ++quiet;
        } else {
            quiet = 0;
            if (elapsed.elapsed() > timeoutMs) {
                qWarning("the client did not go quiet: %d requests in flight, %d fetches gathering",
                         Zentroapi::RequestsInFlight(), FetchGate::Waiting());
                return false;
            }
            QTest::qWait(1);
        }
    }
    return true;
}

// Everything the client was doing is over and every request it sent is in
// the service's record.
inline bool settle(TestService& service, int timeoutMs = 10000, int held = 0)
{
    if (!waitClientQuiet(timeoutMs, held))
        return false;
    if (!service.catchUp(timeoutMs)) {
        qWarning("the test service did not catch up");
        return false;
    }
    return waitClientQuiet(timeoutMs, held);
}

// settle(), then the service's record emptied: a count read after this
// belongs to the caller alone.
inline bool startCounting(TestService& service, int timeoutMs = 10000, int held = 0)
{
    if (!settle(service, timeoutMs, held))
        return false;
    service.clearRequests();
    return true;
}

} // namespace testkit
