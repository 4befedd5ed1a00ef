#include "common/DateTexts.h"

#include <QCoreApplication>

namespace {

const char* const kWeekdayKeys[] = {
    QT_TRANSLATE_NOOP("HeadWidget", "monday"),    QT_TRANSLATE_NOOP("HeadWidget", "tuesday"),
    QT_TRANSLATE_NOOP("HeadWidget", "wednesday"), QT_TRANSLATE_NOOP("HeadWidget", "thursday"),
    QT_TRANSLATE_NOOP("HeadWidget", "friday"),    QT_TRANSLATE_NOOP("HeadWidget", "saturday"),
    QT_TRANSLATE_NOOP("HeadWidget", "sunday"),
};

// Tuesday's key is "tus" in every catalogue.
const char* const kShortWeekdayKeys[] = {
    QT_TRANSLATE_NOOP("HeadWidget", "mon"), QT_TRANSLATE_NOOP("HeadWidget", "tus"),
    QT_TRANSLATE_NOOP("HeadWidget", "wed"), QT_TRANSLATE_NOOP("HeadWidget", "thu"),
    QT_TRANSLATE_NOOP("HeadWidget", "fri"), QT_TRANSLATE_NOOP("HeadWidget", "sat"),
    QT_TRANSLATE_NOOP("HeadWidget", "sun"),
};

const char* const kMonthKeys[] = {
    QT_TRANSLATE_NOOP("HeadWidget", "Jan"), QT_TRANSLATE_NOOP("HeadWidget", "Feb"),
    QT_TRANSLATE_NOOP("HeadWidget", "Mar"), QT_TRANSLATE_NOOP("HeadWidget", "Apr"),
    QT_TRANSLATE_NOOP("HeadWidget", "May"), QT_TRANSLATE_NOOP("HeadWidget", "Jun"),
    QT_TRANSLATE_NOOP("HeadWidget", "Jul"), QT_TRANSLATE_NOOP("HeadWidget", "Aug"),
    QT_TRANSLATE_NOOP("HeadWidget", "Sep"), QT_TRANSLATE_NOOP("HeadWidget", "Oct"),
    QT_TRANSLATE_NOOP("HeadWidget", "Nov"), QT_TRANSLATE_NOOP("HeadWidget", "Dec"),
};

const char* const kTodoKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "[plan] %0"),
    QT_TRANSLATE_NOOP("QObject", "[progress] %0"),
    QT_TRANSLATE_NOOP("QObject", "[done] %0"),
    QT_TRANSLATE_NOOP("QObject", "[hold] %0"),
};

QString headText(const char* key)
{
    return QCoreApplication::translate("HeadWidget", key);
}

QString listedText(const char* const* keys, int count, int number)
{
    if (number < 1 || number > count)
        return QStringLiteral("invalid");
    return headText(keys[number - 1]);
}

int hour12(int hour)
{
    if (hour == 0)
        return 12;
    return hour > 12 ? hour - 12 : hour;
}

// "AM %0:" or "PM %0:", translated; 12 o'clock and later is PM.
QString amPmKey(int hour)
{
    return hour < 12 ? QCoreApplication::translate("HeadWidget", "AM %0:")
                     : QCoreApplication::translate("HeadWidget", "PM %0:");
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

QString monthDayText(const QDate& date)
{
    return QCoreApplication::translate("HeadWidget", "%0M %1D").arg(date.month()).arg(date.day());
}

QString yearMonthDayText(const QDate& date)
{
    return QCoreApplication::translate("HeadWidget", "%0Y %1M %2D")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day());
}

qint64 secondsSinceMidnight(const QDateTime& now)
{
    return QDateTime(now.date(), QTime(0, 0)).secsTo(now);
}

qint64 secondsSinceNewYear(const QDateTime& now)
{
    return QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0)).secsTo(now);
}

QString dashDay(const QDate& date)
{
    return QStringLiteral("%0 (%1)").arg(DateDashText(date), ShortWeekdayName(date.dayOfWeek()));
}

} // namespace

QString AmPmTimeText(qint64 seconds)
{
    return AmPmTimeText(localTime(seconds).time());
}

QString AmPmTimeText(const QTime& time)
{
    return amPmKey(time.hour()).arg(hour12(time.hour())) + twoDigits(time.minute());
}

QString AmPmHourText(qint64 seconds)
{
    const QTime time = localTime(seconds).time();
    const QString hour = time.hour() < 12 ? QCoreApplication::translate("HeadWidget", "AM %0hour")
                                          : QCoreApplication::translate("HeadWidget", "PM %0hour");
    const QString minutes = QCoreApplication::translate("HeadWidget", "%0min").arg(twoDigits(time.minute()));
    return QStringLiteral("%0 %1").arg(hour.arg(hour12(time.hour())), minutes);
}

QString TimeRangeText(const QTime& start, const QTime& end)
{
    const bool halvesDiffer = (start.hour() >= 12) != (end.hour() >= 12);
    const QString endKey = halvesDiffer ? amPmKey(end.hour()) : QStringLiteral("%0:");
    return amPmKey(start.hour()).arg(hour12(start.hour())) + twoDigits(start.minute()) + QStringLiteral(" ~ ")
        + endKey.arg(hour12(end.hour())) + twoDigits(end.minute());
}

QString MonthDayText(qint64 seconds)
{
    return monthDayText(localTime(seconds).date());
}

QString DateTextWithWeekday(const QDate& date, const QDateTime& time)
{
    if (time.isNull())
        return QCoreApplication::translate("HeadWidget", "%0Y %1M %2D (%3)")
            .arg(date.year())
            .arg(date.month())
            .arg(date.day())
            .arg(ShortWeekdayName(date.dayOfWeek()));
    return QCoreApplication::translate("HeadWidget", "%0Y %1M %2D %3")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(AmPmTimeText(time.time()));
}

QString DateTextWithWeekdayFromTime(qint64 seconds)
{
    const QDateTime time = localTime(seconds);
    return DateTextWithWeekday(time.date(), time);
}

QString RelativeTimeText(const QDateTime& time)
{
    return RelativeTimeText(time, QDateTime::currentDateTime());
}

QString RelativeTimeText(qint64 seconds)
{
    return RelativeTimeText(localTime(seconds));
}

QString RelativeTimeText(const QDateTime& time, const QDateTime& now)
{
    const qint64 s = time.secsTo(now);
    const qint64 today = secondsSinceMidnight(now);
    if (s >= 1 && s < 60)
        return QCoreApplication::translate("HeadWidget", "%0 before Sec").arg(s);
    if (s >= 60 && s < 3600)
        return QCoreApplication::translate("HeadWidget", "%0 before Min").arg(s / 60);
    if (s >= 3600 && s < today)
        return QCoreApplication::translate("HeadWidget", "%0 before Hour").arg(s / 3600);
    if (s <= 0 && today > s)
        return DateTextWithWeekday(time.date(), time);
    if (s < secondsSinceNewYear(now))
        return QCoreApplication::translate("HeadWidget", "%0M %1D %2")
            .arg(time.date().month())
            .arg(time.date().day())
            .arg(AmPmTimeText(time.time()));
    return DateTextWithWeekday(time.date(), time);
}

QString ShortDateTimeText(qint64 seconds)
{
    return ShortDateTimeText(localTime(seconds), QDateTime::currentDateTime());
}

QString ShortDateTimeText(const QDateTime& time, const QDateTime& now)
{
    qint64 s = time.secsTo(now);
    if (s <= 0)
        s = 1;
    if (s < secondsSinceMidnight(now))
        return AmPmTimeText(time.time());
    if (s < secondsSinceNewYear(now))
        return monthDayText(time.date());
    return yearMonthDayText(time.date());
}

QString ScheduleRangeText(const QDateTime& start, const QDateTime& end, bool allDay)
{
    const bool oneDay = start.date() >= end.date();
    if (allDay) {
        const QString first = DateTextWithWeekday(start.date(), QDateTime());
        if (oneDay)
            return first;
        return QStringLiteral("%0 ~ %1").arg(first, DateTextWithWeekday(end.date(), QDateTime()));
    }
    if (oneDay)
        return QStringLiteral("%0 %1").arg(DateTextWithWeekday(start.date(), QDateTime()),
                                           TimeRangeText(start.time(), end.time()));
    const QString from = QStringLiteral("%0 %1").arg(DateTextWithWeekday(start.date(), QDateTime()),
                                                     AmPmTimeText(start.time()));
    const QString to
        = QStringLiteral("%0 %1").arg(DateTextWithWeekday(end.date(), QDateTime()), AmPmTimeText(end.time()));
    return QStringLiteral("%0 ~ %1").arg(from, to);
}

QString ScheduleRangeDashText(const QDateTime& start, const QDateTime& end, bool allDay)
{
    const bool oneDay = start.date() >= end.date();
    if (allDay)
        return oneDay ? dashDay(start.date())
                      : QStringLiteral("%0 ~ %1").arg(dashDay(start.date()), dashDay(end.date()));
    if (oneDay)
        return QStringLiteral("%0 %1").arg(dashDay(start.date()), TimeRangeText(start.time(), end.time()));
    const QString from = QStringLiteral("%0 (%1) %2")
                             .arg(DateDashText(start.date()), ShortWeekdayName(start.date().dayOfWeek()),
                                  AmPmTimeText(start.time()));
    const QString to = QStringLiteral("%0 (%1) %2")
                           .arg(DateDashText(end.date()), ShortWeekdayName(end.date().dayOfWeek()),
                                AmPmTimeText(end.time()));
    return QStringLiteral("%0 ~ %1").arg(from, to);
}

QString TodoCaptionText(const QString& title, int todoType)
{
    if (title.isEmpty() || todoType < 1 || todoType > 4)
        return QString();
    return QCoreApplication::translate("QObject", kTodoKeys[todoType - 1]).arg(title);
}

QString WeekdayName(int day)
{
    return listedText(kWeekdayKeys, 7, day);
}

QString ShortWeekdayName(int day)
{
    return listedText(kShortWeekdayKeys, 7, day);
}

QString MonthAbbrevName(int month)
{
    return listedText(kMonthKeys, 12, month);
}

QString DateDashText(const QDate& date)
{
    return QStringLiteral("%0-%1-%2")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString DateTimeDashText(const QDateTime& time)
{
    return QStringLiteral("%0 %1").arg(DateDashText(time.date()), AmPmTimeText(time.time()));
}

QString CurrentTimestampText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("%0%1%2_%3%4%5_%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()), twoDigits(time.minute()),
             twoDigits(time.second()), QString::number(time.msec()));
}

bool IsSameDate(const QDate& a, const QDate& b)
{
    return a.day() == b.day() && a.month() == b.month() && a.year() == b.year();
}

bool IsOtherDay(qint64 seconds)
{
    // The whole local date: a time a month ago on the same day of the month
    // is another day.
    return localTime(seconds).date() != QDate::currentDate();
}
