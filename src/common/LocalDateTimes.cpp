#include "common/LocalDateTimes.h"

#include "common/DateTexts.h"
#include "platform/LocalTime.h"

#include <QDateTime>

namespace {

constexpr qint64 kLastPlainSecond = 2145916799; // 2037-12-31 23:59:59 UTC

} // namespace

LocalDateTimes::LocalDateTimes()
{
    platform::ReadTimeZone();
}

QString LocalDateTimes::Text(qint64 seconds)
{
    // QDateTime reads moments before 1970 with the standard offset and
    // those after 2037 by a like year: there it decides, as before.
    platform::LocalMoment moment;
    if (seconds >= 0 && seconds <= kLastPlainSecond)
        moment = platform::LocalMomentAt(seconds);
    if (!moment.ok) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
        moment.date = time.date();
        moment.time = time.time();
    }
    // Out of QDateTime's range: nothing to keep.
    if (!moment.date.isValid())
        return DateTimeText(moment.date, moment.time);
    const qint64 day = moment.date.toJulianDay();
    const int minute = moment.time.hour() * 60 + moment.time.minute();
    const qint64 key = day * 24 * 60 + minute;
    if (key != minuteKey_) {
        minuteKey_ = key;
        text_ = DateTimeText(moment.date, QTime(moment.time.hour(), moment.time.minute()));
    }
    return text_;
}
