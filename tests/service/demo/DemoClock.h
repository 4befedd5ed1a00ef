#pragma once

#include <QtGlobal>

#include <atomic>

// The demo service's time: the real clock, or one that a test sets and moves
// on by hand, so that token lifetimes and code expiry are tested without
// waiting. Safe from any thread.
class DemoClock
{
public:
    qint64 nowMs() const; // milliseconds since 1970
    qint64 nowSecs() const { return nowMs() / 1000; }

    void setMs(qint64 ms); // from now on the clock stands at ms until moved
    void advanceMs(qint64 ms); // a set clock moves on; the real one starts standing
    void useRealTime();

private:
    std::atomic<qint64> m_fixedMs { -1 }; // -1: real time
};
