#include "common/LocalDashTimes.h"

#include "common/DateTexts.h"
#include "platform/LocalTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVector>

namespace {

constexpr qint64 kLastPlainMoment = 2145916799; // 2037-12-31 23:59:59 UTC

int hour12(int hour)
{
    if (hour == 0)
        return 12;
    return hour > 12 ? hour - 12 : hour;
}

const QString& twoDigits(int value)
{
    static const QVector<QString> table = [] {
        QVector<QString> t;
        for (int i = 0; i < 60; ++i)
            t.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        return t;
    }();
    return table.at(value);
}

} // namespace

LocalDashTimes::LocalDashTimes()
    : am_(QCoreApplication::translate("HeadWidget", "AM %0:")),
      pm_(QCoreApplication::translate("HeadWidget", "PM %0:"))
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
    const int hour = moment.time.hour();
    const qint64 key = moment.date.toJulianDay() * 24 + hour;
    if (key != prefixKey_) {
        prefixKey_ = key;
        prefix_ = DateDashText(moment.date) + QLatin1Char(' ') + (hour < 12 ? am_ : pm_).arg(hour12(hour));
    }
    return prefix_ + twoDigits(moment.time.minute());
}
