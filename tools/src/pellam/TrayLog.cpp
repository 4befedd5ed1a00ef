#include "TrayLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int TraceLimit = 4095;

std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> current;
    return current;
}

bool tracing()
{
    const QByteArray value = qgetenv("ZENTRO_PELLAM_TRACE");
    return !value.isEmpty() && value != "0";
}

} // namespace

QString TrayLog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    text.truncate(TraceLimit);
    if (sink()) {
        sink()(text);
    } else if (tracing()) {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }
    return text;
}

void SetTrayLogSink(const std::function<void(const QString&)>& newSink)
{
    sink() = newSink;
}
