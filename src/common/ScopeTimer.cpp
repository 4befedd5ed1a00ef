/*
 * Runs from constructor to destructor, so the measured time includes everything destroyed before
 * this object.
 */
#include "common/ScopeTimer.h"

#include "common/TraceLog.h"

ScopeTimer::ScopeTimer(const QString& function, int thresholdMs)
    : function_(function), thresholdMs_(thresholdMs)
{
    timer_.start();
}

ScopeTimer::~ScopeTimer()
{
    // Strictly greater: at threshold 100, exactly 100 ms logs nothing.
    if (timer_.elapsed() > qint64(thresholdMs_))
        WriteTraceLog(1, function_, "Execution time is too long!! [%d]", int(timer_.elapsed()));
}
