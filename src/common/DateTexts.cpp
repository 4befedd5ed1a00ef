#include "common/DateTexts.h"

#include "platform/LocalTime.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <limits>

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

// The months spelled out, for a catalogue whose date patterns name the
// month ("%1{MMMM}"); May is the same word as its short key.
const char* const kMonthNameKeys[] = {
    QT_TRANSLATE_NOOP("HeadWidget", "January"),   QT_TRANSLATE_NOOP("HeadWidget", "February"),
    QT_TRANSLATE_NOOP("HeadWidget", "March"),     QT_TRANSLATE_NOOP("HeadWidget", "April"),
    QT_TRANSLATE_NOOP("HeadWidget", "May"),       QT_TRANSLATE_NOOP("HeadWidget", "June"),
    QT_TRANSLATE_NOOP("HeadWidget", "July"),      QT_TRANSLATE_NOOP("HeadWidget", "August"),
    QT_TRANSLATE_NOOP("HeadWidget", "September"), QT_TRANSLATE_NOOP("HeadWidget", "October"),
    QT_TRANSLATE_NOOP("HeadWidget", "November"),  QT_TRANSLATE_NOOP("HeadWidget", "December"),
};

// The weeks of a month in words, for a catalogue whose repeat patterns say
// "the second Tuesday" ("%1{nth}"); a month has at most five.
const char* const kOrdinalKeys[] = {
    QT_TRANSLATE_NOOP("HeadWidget", "first"), QT_TRANSLATE_NOOP("HeadWidget", "second"),
    QT_TRANSLATE_NOOP("HeadWidget", "third"), QT_TRANSLATE_NOOP("HeadWidget", "fourth"),
    QT_TRANSLATE_NOOP("HeadWidget", "fifth"),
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

// Where the placeholder %<number> starts in the pattern; -1 without one.
int placeholderAt(const QString& pattern, int number)
{
    const QString mark = QStringLiteral("%%1").arg(number);
    for (int at = pattern.indexOf(mark); at >= 0; at = pattern.indexOf(mark, at + 1)) {
        const int next = at + mark.size();
        if (next >= pattern.size() || !pattern.at(next).isDigit())
            return at;
    }
    return -1;
}

// The AM or PM key without its placeholders and the colon: "AM".
QString halfDayWord(const QString& key)
{
    static const QRegularExpression pieces(QStringLiteral("%\\d(\\{MMMM?\\})?|:"));
    return QString(key).remove(pieces).simplified();
}

// Whether the pattern has the placeholder %<number> (not the start of %10).
bool hasPlaceholder(const QString& pattern, int number)
{
    return placeholderAt(pattern, number) >= 0;
}

// The source keys put the minutes after the key ("AM 9:05"); a catalogue
// that writes the half of the day after the time gives the whole pattern,
// with %1 where the minutes go ("%0:%1 AM").
QString amPmText(const QTime& time)
{
    const QString key = amPmKey(time.hour());
    const QString hour = QString::number(HalfDayHour(time.hour()));
    const QString minutes = twoDigits(time.minute());
    if (hasPlaceholder(key, 1))
        return FillDatePattern(key, { hour, minutes, hour });
    return FillDatePattern(key, { hour, QString(), hour }) + minutes;
}

QString monthKeyName(const char* const* keys, int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("HeadWidget", keys[month - 1]);
}

QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

// A moment read as local time. QDateTime's local time reads the zone again
// (tzset, mktime: a look at /etc/localtime) at every conversion, which lists
// that show a time on every row pay at every paint; these read it at most
// once a minute, so that a change of zone still shows within a minute.
struct Moment
{
    QDate date;
    QTime time;

    bool operator==(const Moment& other) const { return date == other.date && time == other.time; }
};

// QDateTime hands only these to the C library; before and after it reads
// local time rules of its own.
constexpr qint64 kLastPlainMoment = 2145916799; // 2037-12-31 23:59:59 UTC

std::function<QDateTime()>& dateTextsClock()
{
    static std::function<QDateTime()> source;
    return source;
}

QDateTime currentMoment()
{
    return dateTextsClock() ? dateTextsClock()() : QDateTime::currentDateTime();
}

qint64 currentSeconds()
{
    // The zone is looked at again by the system's clock, whatever moment a
    // test hands in.
    thread_local bool read = false;
    thread_local qint64 readAt = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (!read || now < readAt || now - readAt >= 60) {
        platform::ReadTimeZone();
        read = true;
        readAt = now;
    }
    return dateTextsClock() ? dateTextsClock()().toSecsSinceEpoch() : now;
}

Moment localMoment(qint64 seconds)
{
    currentSeconds();
    if (seconds >= 0 && seconds <= kLastPlainMoment) {
        const platform::LocalMoment moment = platform::LocalMomentAt(seconds);
        if (moment.ok)
            return { moment.date, moment.time };
    }
    const QDateTime time = localTime(seconds);
    return { time.date(), time.time() };
}

// The seconds from the start of the local day to now as QDateTime counts
// them: from its reading of the date's 00:00, or none when daylight saving
// leaves 00:00 out of that day (QDateTime finds it invalid). The start is
// kept for the day and for the first of the year while the zone reads that
// second as it did.
qint64 secondsSinceStartOfDay(const QDate& date, qint64 now)
{
    struct Kept
    {
        QDate date;
        qint64 seconds = 0;
        Moment moment;
    };
    thread_local Kept kept[2];
    Kept& slot = kept[date.dayOfYear() == 1 ? 1 : 0];
    if (slot.date != date || !(localMoment(slot.seconds) == slot.moment)) {
        const QDateTime start(date, QTime(0, 0));
        if (!start.isValid()) {
            slot.date = QDate();
            return 0;
        }
        slot.date = date;
        slot.seconds = start.toSecsSinceEpoch();
        slot.moment = localMoment(slot.seconds);
    }
    return now - slot.seconds;
}

QString number(int value)
{
    return QString::number(value);
}

QString monthDayText(const QDate& date)
{
    return FillDatePattern(QCoreApplication::translate("HeadWidget", "%0M %1D"),
                           { number(date.month()), number(date.day()) });
}

QString yearMonthDayText(const QDate& date)
{
    return FillDatePattern(QCoreApplication::translate("HeadWidget", "%0Y %1M %2D"),
                           { number(date.year()), number(date.month()), number(date.day()) });
}

// With no time, the date and its short weekday name; else the date and the
// time of day.
QString dateTextWithWeekday(const QDate& date, const QTime* time)
{
    const QString third = time ? amPmText(*time) : ShortWeekdayName(date.dayOfWeek());
    const QString pattern = time ? QCoreApplication::translate("HeadWidget", "%0Y %1M %2D %3")
                                 : QCoreApplication::translate("HeadWidget", "%0Y %1M %2D (%3)");
    // %4, the weekday spelled out, for a catalogue that writes it in full
    // where the key has the short one.
    return FillDatePattern(pattern,
                           { number(date.year()), number(date.month()), number(date.day()), third,
                             WeekdayName(date.dayOfWeek()) });
}

// "%0 before Sec" and its kin: the count picks the catalogue's plural form.
QString agoText(const char* key, qint64 count)
{
    const int n = int(qBound<qint64>(0, count, std::numeric_limits<int>::max()));
    return FillDatePattern(QCoreApplication::translate("HeadWidget", key, nullptr, n), { number(n) });
}

qint64 secondsSinceMidnight(const QDateTime& now)
{
    return QDateTime(now.date(), QTime(0, 0)).secsTo(now);
}

qint64 secondsSinceNewYear(const QDateTime& now)
{
    return QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0)).secsTo(now);
}

// The texts of a moment seen s seconds later, sinceMidnight and sinceNewYear
// seconds into that day and year. A null moment (of a null QDateTime) has
// its dates with the weekday, not the time.
QString relativeTimeText(const Moment& time, bool null, qint64 s, qint64 sinceMidnight, qint64 sinceNewYear)
{
    const QTime* clock = null ? nullptr : &time.time;
    if (s >= 1 && s < 60)
        return agoText(QT_TRANSLATE_N_NOOP("HeadWidget", "%0 before Sec"), s);
    if (s >= 60 && s < 3600)
        return agoText(QT_TRANSLATE_N_NOOP("HeadWidget", "%0 before Min"), s / 60);
    if (s >= 3600 && s < sinceMidnight)
        return agoText(QT_TRANSLATE_N_NOOP("HeadWidget", "%0 before Hour"), s / 3600);
    if (s <= 0 && sinceMidnight > s)
        return dateTextWithWeekday(time.date, clock);
    if (s < sinceNewYear)
        return FillDatePattern(QCoreApplication::translate("HeadWidget", "%0M %1D %2"),
                               { number(time.date.month()), number(time.date.day()), amPmText(time.time) });
    return dateTextWithWeekday(time.date, clock);
}

QString shortDateTimeText(const Moment& time, qint64 s, qint64 sinceMidnight, qint64 sinceNewYear)
{
    if (s <= 0)
        s = 1;
    if (s < sinceMidnight)
        return amPmText(time.time);
    if (s < sinceNewYear)
        return monthDayText(time.date);
    return yearMonthDayText(time.date);
}

} // namespace

QString FillDatePattern(const QString& pattern, const QStringList& values)
{
    QString text;
    text.reserve(pattern.size() + 16);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%') || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit()) {
            text += c;
            continue;
        }
        const int number = pattern.at(i + 1).digitValue();
        if (number >= values.size()) {
            text += c;
            continue;
        }
        int end = i + 2;
        const QString& value = values.at(number);
        if (pattern.midRef(end).startsWith(QLatin1String("{MMMM}"))) {
            text += monthKeyName(kMonthNameKeys, value.toInt());
            end += 6;
        } else if (pattern.midRef(end).startsWith(QLatin1String("{MMM}"))) {
            text += monthKeyName(kMonthKeys, value.toInt());
            end += 5;
        } else if (pattern.midRef(end).startsWith(QLatin1String("{nth}"))) {
            const int n = value.toInt();
            text += n >= 1 && n <= 5 ? headText(kOrdinalKeys[n - 1]) : value;
            end += 5;
        } else {
            text += value;
        }
        i = end - 1;
    }
    return text;
}

QString DateText(const QDate& date)
{
    return yearMonthDayText(date);
}

QString WeekdayDateText(const QDate& date)
{
    return dateTextWithWeekday(date, nullptr);
}

QString AmPmTimeText(qint64 seconds)
{
    return AmPmTimeText(localMoment(seconds).time);
}

QString AmPmTimeText(const QTime& time)
{
    return amPmText(time);
}

QString DateTimeText(const QDateTime& time)
{
    return DateTimeText(time.date(), time.time());
}

QString DateTimeText(const QDate& date, const QTime& time)
{
    return dateTextWithWeekday(date, &time);
}

QString DateTimeText(qint64 seconds)
{
    const Moment time = localMoment(seconds);
    return dateTextWithWeekday(time.date, &time.time);
}

QString MonthDayText(const QDate& date)
{
    return monthDayText(date);
}

QString MonthDayText(qint64 seconds)
{
    return monthDayText(localMoment(seconds).date);
}

QString TimeRangeText(const QTime& start, const QTime& end)
{
    const bool halvesDiffer = (start.hour() >= 12) != (end.hour() >= 12);
    // Where the half of the day follows the time, the end cannot leave it
    // out: "9:00 AM ~ 11:30 AM".
    const bool halfAfterTime = hasPlaceholder(amPmKey(end.hour()), 1);
    const QString to = halvesDiffer || halfAfterTime
        ? amPmText(end)
        : QStringLiteral("%0:").arg(HalfDayHour(end.hour())) + twoDigits(end.minute());
    return amPmText(start) + QStringLiteral(" ~ ") + to;
}

QString RelativeTimeText(const QDateTime& time)
{
    return RelativeTimeText(time, currentMoment());
}

QString RelativeTimeText(qint64 seconds)
{
    return RelativeTimeText(seconds, currentSeconds());
}

QString RelativeTimeText(qint64 seconds, qint64 now)
{
    const QDate today = localMoment(now).date;
    return relativeTimeText(localMoment(seconds), false, now - seconds, secondsSinceStartOfDay(today, now),
                            secondsSinceStartOfDay(QDate(today.year(), 1, 1), now));
}

QString RelativeTimeText(const QDateTime& time, const QDateTime& now)
{
    return relativeTimeText({ time.date(), time.time() }, time.isNull(), time.secsTo(now),
                            secondsSinceMidnight(now), secondsSinceNewYear(now));
}

QString ShortDateTimeText(qint64 seconds)
{
    return ShortDateTimeText(seconds, currentSeconds());
}

QString ShortDateTimeText(qint64 seconds, qint64 now)
{
    const QDate today = localMoment(now).date;
    return shortDateTimeText(localMoment(seconds), now - seconds, secondsSinceStartOfDay(today, now),
                             secondsSinceStartOfDay(QDate(today.year(), 1, 1), now));
}

QString ShortDateTimeText(const QDateTime& time, const QDateTime& now)
{
    return shortDateTimeText({ time.date(), time.time() }, time.secsTo(now), secondsSinceMidnight(now),
                             secondsSinceNewYear(now));
}

QString ScheduleRangeText(const QDateTime& start, const QDateTime& end, bool allDay)
{
    const bool oneDay = start.date() >= end.date();
    const QString first = WeekdayDateText(start.date());
    if (allDay)
        return oneDay ? first : QStringLiteral("%0 ~ %1").arg(first, WeekdayDateText(end.date()));
    if (oneDay)
        return QStringLiteral("%0 %1").arg(first, TimeRangeText(start.time(), end.time()));
    const QString from = QStringLiteral("%0 %1").arg(first, AmPmTimeText(start.time()));
    const QString to = QStringLiteral("%0 %1").arg(WeekdayDateText(end.date()), AmPmTimeText(end.time()));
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

QString YearMonthText(int year, int month)
{
    return FillDatePattern(QCoreApplication::translate("HeadWidget", "%0Y %1M"),
                           { QString::number(year), QString::number(month) });
}

QString DateFieldOrder()
{
    // Each field where the pattern puts it; a pattern that leaves one out
    // gets the source keys' order.
    const QString pattern = QCoreApplication::translate("HeadWidget", "%0Y %1M %2D");
    const QString fields = QStringLiteral("yMd");
    QVector<QPair<int, QChar>> placed;
    for (int n = 0; n < 3; ++n) {
        const int at = placeholderAt(pattern, n);
        if (at < 0)
            return fields;
        placed.append({ at, fields.at(n) });
    }
    std::sort(placed.begin(), placed.end());
    QString order;
    for (const auto& field : placed)
        order += field.second;
    return order;
}

bool DateNamesMonth()
{
    const QString pattern = QCoreApplication::translate("HeadWidget", "%0Y %1M %2D");
    return pattern.contains(QLatin1String("%1{MMM"));
}

QString HalfDayWord(int hour)
{
    return halfDayWord(amPmKey(hour));
}

// The key writes the hour at %0 on the 12-hour clock that starts at 12
// ("12:40 AM"), at %2 on the one that starts at 0 (Japanese "午前0:40").
int HalfDayHour(int hour)
{
    return hasPlaceholder(amPmKey(hour), 2) ? hour % 12 : hour12(hour);
}

bool HalfDayFirst()
{
    const QString key = amPmKey(0);
    const QString word = halfDayWord(key);
    const int at = placeholderAt(key, hasPlaceholder(key, 2) ? 2 : 0);
    return word.isEmpty() || at < 0 || key.indexOf(word) < at;
}

QString CurrentTimestampText()
{
    const QDateTime now = currentMoment();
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
    return localMoment(seconds).date != localMoment(currentSeconds()).date;
}

void SetDateTextsClock(std::function<QDateTime()> now)
{
    dateTextsClock() = std::move(now);
}
