#include "platform/LocalTime.h"

#include <ctime>

namespace platform {

void ReadTimeZone()
{
    ::tzset();
}

LocalMoment LocalMomentAt(qint64 secondsSinceEpoch)
{
    LocalMoment moment;
    const std::time_t t = std::time_t(secondsSinceEpoch);
    if (qint64(t) != secondsSinceEpoch)
        return moment;
    std::tm parts {};
    // The reentrant form reads the zone only when none was read yet.
    if (!::localtime_r(&t, &parts))
        return moment;
    moment.date = QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    // A leap second, where the rules have them, reads as the second before.
    moment.time = QTime(parts.tm_hour, parts.tm_min, qMin(parts.tm_sec, 59));
    moment.ok = moment.date.isValid() && moment.time.isValid();
    return moment;
}

} // namespace platform
