#pragma once

#include <QElapsedTimer>
#include <QString>

// Warns in the trace log when the scope it guards took longer than the
// threshold. Held as the first local of the function it times.
class ScopeTimer
{
public:
    ScopeTimer(const QString& function, int thresholdMs);
    ~ScopeTimer();

    ScopeTimer(const ScopeTimer&) = delete;
    ScopeTimer& operator=(const ScopeTimer&) = delete;

private:
    QElapsedTimer timer_;
    QString function_;
    int thresholdMs_;
};
