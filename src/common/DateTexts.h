#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The date and time texts every list, toast and header shows, built from
// translation keys of the context "HeadWidget" (build them after the
// catalogue is installed). Times in seconds since 1970 are read as local
// time as QDateTime reads it, the zone looked at again at most once a
// minute. AM/PM texts use the 12-hour clock: hour 0 is 12 AM, 12 is 12 PM.

// A translated date or time pattern filled with its values: %0 to %9 take
// the value of their number, in one pass (a value is never read as a
// pattern); %N{MMM} and %N{MMMM} write the value, a month number, as the
// month's short or full name ("Dec", "December"), so that a catalogue can
// spell a month out where the source keys have its number. A placeholder
// without a value stays as it is.
QString FillDatePattern(const QString& pattern, const QStringList& values);

// "AM 9:05": the AM or PM key with the hour, then two-digit minutes (or the
// key's whole pattern, minutes at %1, where the catalogue gives one).
QString AmPmTimeText(qint64 seconds);
QString AmPmTimeText(const QTime& time);
// The same through the AM or PM key as translated already (AmPmKey of the
// time's hour): a run of many times translates the two keys once.
QString AmPmKey(int hour);
QString AmPmTimeText(const QTime& time, const QString& key);
// The AM or PM hour key and the minutes key.
QString AmPmHourText(qint64 seconds);
// "AM 9:00 ~ 11:30", "AM 11:00 ~ PM 1:00": the second AM/PM key only when
// the halves of the day differ.
QString TimeRangeText(const QTime& start, const QTime& end);
QString MonthDayText(qint64 seconds);
// With a null time, the date and its short weekday name; else the date and
// the time of day. Both patterns also get %4, the weekday's full name.
QString DateTextWithWeekday(const QDate& date, const QDateTime& time);
QString DateTextWithWeekdayFromTime(qint64 seconds);
// "n secs", "n mins", "n hrs" within today, else month and day (this year)
// or the full date.
QString RelativeTimeText(const QDateTime& time);
QString RelativeTimeText(qint64 seconds);
// The same as seen at the moment now.
QString RelativeTimeText(const QDateTime& time, const QDateTime& now);
QString RelativeTimeText(qint64 seconds, qint64 now);
// The time today, month and day this year, else the date.
QString ShortDateTimeText(qint64 seconds);
QString ShortDateTimeText(const QDateTime& time, const QDateTime& now);
QString ShortDateTimeText(qint64 seconds, qint64 now);
// The period of a schedule or to-do.
QString ScheduleRangeText(const QDateTime& start, const QDateTime& end, bool allDay);
QString ScheduleRangeDashText(const QDateTime& start, const QDateTime& end, bool allDay);
// The to-do's caption by its state (1 plan, 2 progress, 3 done, 4 hold);
// empty for an empty title or another state.
QString TodoCaptionText(const QString& title, int todoType);

// 1 to 7, Monday first; "invalid" for any other number.
QString WeekdayName(int day);
QString ShortWeekdayName(int day);
// 1 to 12; "invalid" otherwise.
QString MonthAbbrevName(int month);

// "2024-03-07".
QString DateDashText(const QDate& date);
// The dashed date and the AM/PM time.
QString DateTimeDashText(const QDateTime& time);
// "yyyyMMdd_hhmmss_z" of now, for names of captured images and saved files.
QString CurrentTimestampText();
bool IsSameDate(const QDate& a, const QDate& b);
// True when the time falls on another local date than today.
bool IsOtherDay(qint64 seconds);

// Where the texts that depend on the present moment (relative times, today's
// checks, the timestamp) read it from; tests hand in a moment of their own.
// Empty restores the system's clock.
void SetDateTextsClock(std::function<QDateTime()> now);
