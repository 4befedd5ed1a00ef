#pragma once

#include <QString>

// Writes an entry marker when built and an exit marker when destroyed.
class TraceScope
{
public:
    explicit TraceScope(const QString& function);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    QString function_;
};
