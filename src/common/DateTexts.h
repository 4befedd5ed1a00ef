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
// spell a month out where the source keys have its number; %N{nth} writes
// a week of the month, 1 to 5, as a word ("second"; another number as it
// is). A placeholder without a value stays as it is.
QString FillDatePattern(const QString& pattern, const QStringList& values);

// One text per kind of moment, each filled from one pattern (the English
// forms are in resources/translations/glossary-en.md):

// A date: "%0Y %1M %2D", in English "29 Dec 2026".
QString DateText(const QDate& date);
// A date with its weekday: "%0Y %1M %2D (%3)" with the short weekday name at
// %3 and the full one at %4, in English "Tuesday, 29 December 2026".
QString WeekdayDateText(const QDate& date);
// A time of day: "AM 9:05", the AM or PM key with the hour, then two-digit
// minutes (or the key's whole pattern, minutes at %1, where the catalogue
// gives one: "9:05 AM"). The key writes the hour at %0 from 12 to 11
// ("12:40 AM") or at %2 from 0 to 11 ("午前0:40").
QString AmPmTimeText(qint64 seconds);
QString AmPmTimeText(const QTime& time);
// A date and time: "%0Y %1M %2D %3" with the time of day at %3 (and the
// full weekday at %4), in English "29 Dec 2026, 9:05 AM".
QString DateTimeText(const QDateTime& time);
QString DateTimeText(const QDate& date, const QTime& time);
QString DateTimeText(qint64 seconds);
// A month and day of this year: "%0M %1D", in English "29 Dec".
QString MonthDayText(const QDate& date);
QString MonthDayText(qint64 seconds);
// A relative time: "n secs", "n mins", "n hrs" ago within today, else the
// month and day with the time (this year, "%0M %1D %2", "27 Dec, 6:16 PM"),
// else the date and time. A null QDateTime reads as its date with the
// weekday.
QString RelativeTimeText(const QDateTime& time);
QString RelativeTimeText(qint64 seconds);
// The same as seen at the moment now.
QString RelativeTimeText(const QDateTime& time, const QDateTime& now);
QString RelativeTimeText(qint64 seconds, qint64 now);
// The time today, month and day this year, else the date.
QString ShortDateTimeText(qint64 seconds);
QString ShortDateTimeText(const QDateTime& time, const QDateTime& now);
QString ShortDateTimeText(qint64 seconds, qint64 now);

// "AM 9:00 ~ 11:30", "AM 11:00 ~ PM 1:00": the second AM/PM key only when
// the halves of the day differ (and always where it follows the time).
QString TimeRangeText(const QTime& start, const QTime& end);
// The period of a schedule or to-do: dates with their weekday, and times.
QString ScheduleRangeText(const QDateTime& start, const QDateTime& end, bool allDay);
// The to-do's caption by its state (1 plan, 2 progress, 3 done, 4 hold);
// empty for an empty title or another state.
QString TodoCaptionText(const QString& title, int todoType);

// 1 to 7, Monday first; "invalid" for any other number.
QString WeekdayName(int day);
QString ShortWeekdayName(int day);
// 1 to 12; "invalid" otherwise.
QString MonthAbbrevName(int month);
// A month of a year, as a calendar's header names it: "%0Y %1M", in English
// "December 2026".
QString YearMonthText(int year, int month);

// For a form whose fields make up a date or a time, laid out as the
// patterns above read:
// The date's fields in the order the date pattern writes them: 'y' year,
// 'M' month, 'd' day ("yMd" for the source keys, "dMy" in English).
QString DateFieldOrder();
// Whether the month is written by name in the date pattern.
bool DateNamesMonth();
// The AM or PM word of the time pattern alone ("AM", "PM"), and whether it
// comes before the time (the source keys' "AM 9:05") or after it.
QString HalfDayWord(int hour);
bool HalfDayFirst();
// The hour of the day (0 to 23) within its half as the time texts write
// it: 12, 1 ... 11 ("12:40 AM"), or 0 ... 11 where the language counts
// from 0 ("午前0:40").
int HalfDayHour(int hour);

// "yyyyMMdd_hhmmss_z" of now, for names of captured images and saved files.
QString CurrentTimestampText();
bool IsSameDate(const QDate& a, const QDate& b);
// True when the time falls on another local date than today.
bool IsOtherDay(qint64 seconds);

// Where the texts that depend on the present moment (relative times, today's
// checks, the timestamp) read it from; tests hand in a moment of their own.
// Empty restores the system's clock.
void SetDateTextsClock(std::function<QDateTime()> now);
