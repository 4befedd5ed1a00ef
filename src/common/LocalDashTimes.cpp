#include "common/LocalDashTimes.h"

#include "common/DateTexts.h"
#include "platform/LocalTime.h"

#include <QDateTime>

namespace {

constexpr qint64 kLastPlainMoment = 2145916799; // 2037-12-31 23:59:59 UTC

} // namespace

LocalDashTimes::LocalDashTimes() : am_(AmPmKey(0)), pm_(AmPmKey(12))
{
    platform::ReadTimeZone();
}

QString LocalDashTimes::Text(qint64 seconds)
{
    // QDateTime reads moments before 1970 with the standard offset and
    // those after 2037 by a like year: there it decides, as before.
    platform::LocalMoment moment;
    if (seconds >= 0 && seconds <= kLastPlainMoment)
        moment = platform::LocalMomentAt(seconds);
    if (!moment.ok) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
        moment.date = time.date();
        moment.time = time.time();
    }
    // Out of QDateTime's range: nothing to keep.
    if (!moment.date.isValid())
        return DateTimeDashText(QDateTime(moment.date, moment.time));
    const qint64 day = moment.date.toJulianDay();
    const int minute = moment.time.hour() * 60 + moment.time.minute();
    const qint64 key = day * 24 * 60 + minute;
    if (key != minuteKey_) {
        minuteKey_ = key;
        if (day != dayKey_) {
            dayKey_ = day;
            date_ = DateDashText(moment.date) + QLatin1Char(' ');
        }
        // The key may put the minutes anywhere ("%0:%1 PM"): the shared
        // helper fills it whole.
        const QTime time(moment.time.hour(), moment.time.minute());
        text_ = date_ + AmPmTimeText(time, time.hour() < 12 ? am_ : pm_);
    }
    return text_;
}
