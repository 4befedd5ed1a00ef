/*
 * The fixed time doubles as the mode switch: zero or more stands still, a negative value means
 * real time.
 */
#include "DemoClock.h"

#include <QDateTime>

qint64 DemoClock::nowMs() const
{
    const qint64 fixed = m_fixedMs;
    return fixed >= 0 ? fixed : QDateTime::currentMSecsSinceEpoch();
}

void DemoClock::setMs(qint64 ms)
{
    m_fixedMs = qMax<qint64>(0, ms);
}

void DemoClock::advanceMs(qint64 ms)
{
    setMs(nowMs() + ms);
}

void DemoClock::useRealTime()
{
    m_fixedMs = -1;
}
