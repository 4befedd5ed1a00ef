#include "common/TraceScope.h"

#include "common/TraceLog.h"

TraceScope::TraceScope(const QString& function) : function_(function)
{
    WriteTraceLog(function_, 1, "%s", QByteArray(43, '<').constData());
}

TraceScope::~TraceScope()
{
    WriteTraceLog(function_, 1, "%s", QByteArray(43, '>').constData());
}
