/*
 * Checks the date and time texts in their source keys, in English and in three more languages, and
 * the overloads that take seconds against those that take a QDateTime. Table rows carry functions
 * instead of finished strings, so one row can be read under different translators. The time zone,
 * the installed translators and the clock set by SetDateTextsClock are shared by the whole
 * process. main sets the zone and installs English before the tests run; a test that changes the
 * zone or the clock relies on cleanup to put it back.
 */
#include "SourceTexts.h"
#include "TestMain.h"
#include "common/DateTexts.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <time.h>

namespace {

// No time spec is given, so Qt takes the fields as local time in the zone that TZ names.
QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

qint64 secs(int year, int month, int day, int hour, int minute)
{
    return local(year, month, day, hour, minute).toSecsSinceEpoch();
}

// 7 March 2024 (a Thursday), 10:00.
const QDateTime kNow = local(2024, 3, 7, 10, 0);

// A fixed zone without daylight saving, east of UTC, so that a text built
// from UTC instead of local time shows.
const QByteArray kZone("KST-9");

void setZone(const QByteArray& zone)
{
    // In a POSIX zone string the sign counts westward, so KST-9 is nine hours ahead of UTC. tzset
    // makes the C library read the changed variable.
    qputenv("TZ", zone);
    tzset();
}

using Text = std::function<QString()>;

} // namespace

// QtTest stores table values through Qt's meta-type system, which needs this for a std::function.
// The macro specialises a template of the global namespace, so it has to stand outside the unnamed
// one.
Q_DECLARE_METATYPE(Text)

// Dates and times in the shared texts, in the source keys and through the
// installed English catalogue. The zone is fixed at UTC+9 before the
// application starts (see main) and after each test.
class TestDateTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The zone really is the fixed one: 00:00 local is 15:00 UTC the day before.
        QCOMPARE(local(2024, 3, 7, 0, 0).toUTC(), QDateTime(QDate(2024, 3, 6), QTime(15, 0), Qt::UTC));
    }

    // Each row gives a function, the text expected in the source keys and the one expected in
    // English. The function is called later, in texts(), once for each.
    void texts_data()
    {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");

        const auto row = [](const char* name, Text text, const char* source, const char* english) {
            QTest::newRow(name) << text << QString::fromUtf8(source) << QString::fromUtf8(english);
        };

        row(
            "am", [] { return AmPmTimeText(secs(2024, 3, 7, 9, 5)); }, "AM 9:05", "9:05 AM");
        // On this clock hour 0 is shown as 12, and 12 itself belongs to PM, as the noon row shows.
        row(
            "half past midnight", [] { return AmPmTimeText(secs(2024, 3, 7, 0, 30)); }, "AM 12:30",
            "12:30 AM");
        row(
            "noon", [] { return AmPmTimeText(QTime(12, 5)); }, "PM 12:05", "12:05 PM");
        row(
            "late evening", [] { return AmPmTimeText(QTime(23, 59)); }, "PM 11:59", "11:59 PM");

        // The source form names the half of the day again only when it changes, so 9:00 to 11:30
        // has one AM. English writes it after both times in every case.
        row(
            "range in the morning", [] { return TimeRangeText(QTime(9, 0), QTime(11, 30)); },
            "AM 9:00 ~ 11:30", "9:00 AM ~ 11:30 AM");
        row(
            "range over noon", [] { return TimeRangeText(QTime(11, 0), QTime(13, 0)); }, "AM 11:00 ~ PM 1:00",
            "11:00 AM ~ 1:00 PM");
        row(
            "range after noon", [] { return TimeRangeText(QTime(12, 0), QTime(13, 15)); }, "PM 12:00 ~ 1:15",
            "12:00 PM ~ 1:15 PM");

        row(
            "month day", [] { return MonthDayText(secs(2024, 3, 7, 9, 5)); }, "3M 7D", "7 Mar");
        row(
            "date with weekday", [] { return WeekdayDateText(QDate(2024, 3, 7)); }, "2024Y 3M 7D (thu)",
            "Thursday, 7 March 2024");
        // A calendar's header: the month named, not its number.
        row(
            "month of a year", [] { return YearMonthText(2026, 12); }, "2026Y 12M", "December 2026");
        row(
            "date with time", [] { return DateTimeText(local(2024, 3, 7, 9, 5)); }, "2024Y 3M 7D AM 9:05",
            "7 Mar 2024, 9:05 AM");
        row(
            "date from seconds", [] { return DateTimeText(secs(2024, 3, 5, 14, 0)); }, "2024Y 3M 5D PM 2:00",
            "5 Mar 2024, 2:00 PM");

        // Ages are cut down to whole units: 59 seconds stay seconds, 60 become a minute, 3599 are
        // still 59 minutes and 3600 an hour. English picks the singular or plural form by the
        // number.
        row(
            "59 seconds ago", [] { return RelativeTimeText(kNow.addSecs(-59), kNow); }, "59 before Sec",
            "59 secs ago");
        row(
            "one second ago", [] { return RelativeTimeText(kNow.addSecs(-1), kNow); }, "1 before Sec",
            "1 sec ago");
        row(
            "one minute ago", [] { return RelativeTimeText(kNow.addSecs(-60), kNow); }, "1 before Min",
            "1 min ago");
        row(
            "59 minutes ago", [] { return RelativeTimeText(kNow.addSecs(-3599), kNow); }, "59 before Min",
            "59 mins ago");
        row(
            "two hours ago", [] { return RelativeTimeText(kNow.addSecs(-7200), kNow); }, "2 before Hour",
            "2 hrs ago");
        // An age of zero or less is not worded as an age. The present moment and an hour ahead
        // both get the full date and time.
        row(
            "now", [] { return RelativeTimeText(kNow, kNow); }, "2024Y 3M 7D AM 10:00",
            "7 Mar 2024, 10:00 AM");
        row(
            "future", [] { return RelativeTimeText(kNow.addSecs(3600), kNow); }, "2024Y 3M 7D AM 11:00",
            "7 Mar 2024, 11:00 AM");
        // Only two hours lie between the times, but midnight does too, so the day is named and not
        // "2 hrs ago". The year is left out while it is the same.
        row(
            "yesterday late seen at one",
            [] { return RelativeTimeText(local(2024, 3, 6, 23, 0), local(2024, 3, 7, 1, 0)); },
            "3M 6D PM 11:00", "6 Mar, 11:00 PM");
        row(
            "last year", [] { return RelativeTimeText(local(2023, 12, 31, 10, 0), kNow); },
            "2023Y 12M 31D AM 10:00", "31 Dec 2023, 10:00 AM");
        // Again two hours apart, but over the turn of the year, so the year is named as well.
        row(
            "last year seen on new year's night",
            [] { return RelativeTimeText(local(2023, 12, 31, 23, 0), local(2024, 1, 1, 1, 0)); },
            "2023Y 12M 31D PM 11:00", "31 Dec 2023, 11:00 PM");

        // The short form narrows by calendar and not by age: the time alone for the same day, also
        // when it is still ahead, month and day for the same year, and the full date otherwise.
        row(
            "short today", [] { return ShortDateTimeText(kNow.addSecs(-7200), kNow); }, "AM 8:00", "8:00 AM");
        row(
            "short future", [] { return ShortDateTimeText(kNow.addSecs(3600), kNow); }, "AM 11:00",
            "11:00 AM");
        row(
            "short this year", [] { return ShortDateTimeText(local(2024, 3, 6, 23, 0), kNow); }, "3M 6D",
            "6 Mar");
        row(
            "short last year", [] { return ShortDateTimeText(local(2023, 12, 31, 10, 0), kNow); },
            "2023Y 12M 31D", "31 Dec 2023");

        // The schedule rows capture this by value, because their functions run after this slot has
        // returned.
        const QDateTime start = local(2024, 3, 7, 9, 0);
        // An all-day entry shows no times, so the 18:00 is dropped, and a single date stands when
        // start and end fall on the same day.
        row(
            "schedule all day", [=] { return ScheduleRangeText(start, local(2024, 3, 7, 18, 0), true); },
            "2024Y 3M 7D (thu)", "Thursday, 7 March 2024");
        row(
            "schedule two whole days",
            [=] { return ScheduleRangeText(start, local(2024, 3, 8, 18, 0), true); },
            "2024Y 3M 7D (thu) ~ 2024Y 3M 8D (fri)", "Thursday, 7 March 2024 ~ Friday, 8 March 2024");
        // The end repeats its date only when the day differs; within one day it is just a time,
        // under the same half-day rule as a plain range.
        row(
            "schedule one day", [=] { return ScheduleRangeText(start, local(2024, 3, 7, 11, 30), false); },
            "2024Y 3M 7D (thu) AM 9:00 ~ 11:30", "Thursday, 7 March 2024 9:00 AM ~ 11:30 AM");
        row(
            "schedule over days", [=] { return ScheduleRangeText(start, local(2024, 3, 8, 13, 0), false); },
            "2024Y 3M 7D (thu) AM 9:00 ~ 2024Y 3M 8D (fri) PM 1:00",
            "Thursday, 7 March 2024 9:00 AM ~ Friday, 8 March 2024 1:00 PM");
        // Days are numbered as in QDate::dayOfWeek, from 1 for Monday to 7 for Sunday. 0 and 8
        // fall outside and give "invalid".
        row(
            "weekday", [] { return WeekdayName(2); }, "tuesday", "Tuesday");
        // "tus" is the key the English catalogue turns into "Tue", so the spelling in the code and
        // in the catalogue has to stay the same.
        row(
            "short weekday uses tus", [] { return ShortWeekdayName(2); }, "tus", "Tue");
        row(
            "sunday", [] { return ShortWeekdayName(7); }, "sun", "Sun");
        row(
            "weekday out of range", [] { return WeekdayName(0) + ShortWeekdayName(8); }, "invalidinvalid",
            "invalidinvalid");
        row(
            "month", [] { return MonthAbbrevName(2); }, "Feb", "Feb");
        row(
            "month out of range", [] { return MonthAbbrevName(13); }, "invalid", "invalid");
        row(
            "date", [] { return DateText(QDate(2024, 3, 7)); }, "2024Y 3M 7D", "7 Mar 2024");
        // A year below 1000 is written without leading zeros.
        row(
            "early year", [] { return DateText(QDate(987, 1, 2)); }, "987Y 1M 2D", "2 Jan 987");
        row(
            "date and time", [] { return DateTimeText(local(2024, 3, 7, 15, 4)); }, "2024Y 3M 7D PM 3:04",
            "7 Mar 2024, 3:04 PM");
        row(
            "month and day of a date", [] { return MonthDayText(QDate(2024, 2, 29)); }, "2M 29D", "29 Feb");
        // The day separator and toasts, a time of this year and a time of day.
        row(
            "spelled-out day", [] { return WeekdayDateText(QDate(2026, 12, 28)); }, "2026Y 12M 28D (mon)",
            "Monday, 28 December 2026");
        row(
            "earlier this year",
            [] { return RelativeTimeText(local(2026, 12, 27, 18, 16), local(2026, 12, 29, 9, 0)); },
            "12M 27D PM 6:16", "27 Dec, 6:16 PM");
        row(
            "one hour ago", [] { return RelativeTimeText(kNow.addSecs(-3600), kNow); }, "1 before Hour",
            "1 hr ago");
        // The pattern filler itself: one pass, months by name, others left.
        row(
            "a value is not read as a pattern",
            [] {
                // The value put in for %0 is itself "%1" and has to stay. Chained QString::arg
                // calls would read it as a placeholder and give "x and x".
                return FillDatePattern(QStringLiteral("%0 and %1"),
                                       { QStringLiteral("%1"), QStringLiteral("x") });
            },
            "%1 and x", "%1 and x");
        row(
            "months by name",
            [] {
                // The braces choose how the value before them is written: 9 becomes Sep with three
                // letters M and September with four.
                return FillDatePattern(QStringLiteral("%0{MMM} %0{MMMM} %1"),
                                       { QStringLiteral("9"), QStringLiteral("y") });
            },
            "Sep September y", "Sep September y");
        row(
            "no such month, no such value",
            [] {
                // Month 13 has no name and leaves nothing between the brackets. %2 has no value in
                // a list of two, so it stays in the text as written.
                return FillDatePattern(QStringLiteral("[%0{MMMM}] %2 %1"),
                                       { QStringLiteral("13"), QStringLiteral("b") });
            },
            "[] %2 b", "[] %2 b");
        row(
            "week of the month in words",
            [] {
                // Placeholders count from 0, so %1 is "5" and becomes fifth. A weekday comes at
                // most five times in a month; 6 has no word and stays a number.
                return FillDatePattern(QStringLiteral("%1{nth} %2 of %0{MMMM}; %3{nth}; %4{nth}"),
                                       { QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("Tuesday"),
                                         QStringLiteral("6"), QStringLiteral("1") });
            },
            "fifth Tuesday of March; 6; first", "fifth Tuesday of March; 6; first");
        // What a form of date or time fields is laid out by.
        row(
            "date field order", [] { return DateFieldOrder(); }, "yMd", "dMy");
        // Whether the month is named comes from the installed language, as do the field order
        // above and the place of the half-day word below, so a form can follow its language.
        row(
            "month by name", [] { return QString(DateNamesMonth() ? "names" : "numbers"); }, "numbers",
            "names");
        row(
            "half-day words", [] { return HalfDayWord(0) + QLatin1Char('/') + HalfDayWord(23); }, "AM/PM",
            "AM/PM");
        row(
            "half of the day first", [] { return QString(HalfDayFirst() ? "first" : "after"); }, "first",
            "after");
        row(
            "to-do done", [] { return TodoCaptionText(QStringLiteral("Report"), 3); }, "[done] Report",
            "[Done] Report");
        // The percent sign in the title must come through the filling of the caption unharmed.
        row(
            "to-do plan", [] { return TodoCaptionText(QStringLiteral("100% sure"), 1); }, "[plan] 100% sure",
            "[Planned] 100% sure");
        // State 0 gives no caption at all, not even the title, and an empty title gives none in
        // any state tried here.
        row(
            "to-do without state", [] { return TodoCaptionText(QStringLiteral("Report"), 0); }, "", "");
        row(
            "to-do without title", [] { return TodoCaptionText(QString(), 2); }, "", "");
    }

    void texts()
    {
        QFETCH(Text, text);
        QFETCH(QString, source);
        QFETCH(QString, english);
        {
            // Source keys are in force only while this object lives, hence the inner block: the
            // second call has to come after it is gone and English is back.
            const testkit::SourceTexts sourceTexts;
            QCOMPARE(text(), source);
        }
        QCOMPARE(text(), english);
    }

    // Each language's clock: Japanese counts the hours of each half of the
    // day from 0 (午前0:40), Korean and Chinese from 12.
    void clockOfEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end"); // invalid: a time alone
        QTest::addColumn<QString>("text");
        QTest::newRow("ja, after midnight") << "ja" << QTime(0, 40) << QTime() << QStringLiteral("午前0:40");
        QTest::newRow("ja, after noon") << "ja" << QTime(12, 5) << QTime() << QStringLiteral("午後0:05");
        QTest::newRow("ja, evening") << "ja" << QTime(23, 59) << QTime() << QStringLiteral("午後11:59");
        // The half is named again because it changes at noon, and 12:30 is written 0:30. In the
        // next row both times lie before noon, so it stands once.
        QTest::newRow("ja, a range over noon")
            << "ja" << QTime(11, 0) << QTime(12, 30) << QStringLiteral("午前11:00 ~ 午後0:30");
        QTest::newRow("ja, a range after midnight")
            << "ja" << QTime(0, 10) << QTime(0, 30) << QStringLiteral("午前0:10 ~ 0:30");
        QTest::newRow("ko, after midnight")
            << "ko" << QTime(0, 40) << QTime() << QStringLiteral("오전 12:40");
        QTest::newRow("zh, after noon") << "zh" << QTime(12, 5) << QTime() << QStringLiteral("下午12:05");
    }

    void clockOfEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QString, text);
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(language)));
        // Qt asks the translator installed last first, so this one answers before the English one
        // from main.
        QCoreApplication::installTranslator(&own);
        const QString shown = end.isValid() ? TimeRangeText(start, end) : AmPmTimeText(start);
        // Removed before the comparison, since QCOMPARE leaves the function when it fails.
        QCoreApplication::removeTranslator(&own);
        QCOMPARE(shown, text);
    }

    void relativeFromSecondsUsesTheClock()
    {
        // The overloads without a "now" ask this clock, so "30 secs ago" does not depend on when
        // the test runs.
        SetDateTextsClock([] { return kNow; });
        QCOMPARE(RelativeTimeText(kNow.addSecs(-30).toSecsSinceEpoch()), QStringLiteral("30 secs ago"));
        QCOMPARE(RelativeTimeText(kNow.addSecs(-30)), QStringLiteral("30 secs ago"));
        QCOMPARE(ShortDateTimeText(kNow.addDays(-1).toSecsSinceEpoch()),
                 ShortDateTimeText(kNow.addDays(-1), kNow));
        // Without a clock of the test's, the system's: a time years back
        // reads as its full date on any day.
        SetDateTextsClock({});
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1000);
        QCOMPARE(RelativeTimeText(longAgo.toSecsSinceEpoch()),
                 RelativeTimeText(longAgo, QDateTime::currentDateTime()));
        QCOMPARE(RelativeTimeText(longAgo), RelativeTimeText(longAgo, QDateTime::currentDateTime()));
    }

    // Seconds since 1970 read as local time as QDateTime reads them, seen
    // at any moment: in zones with daylight saving (a gap and a repeat at
    // midnight, half an hour, the southern hemisphere), around their
    // changes, the starts of days and years, before 1970 and after 2037.
    void secondsReadAsQDateTimeReadsThem_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        // Clocks go forward on the last Sunday of March at 02:00 and back on the last Sunday of
        // October at 03:00, when the hour from 02:00 comes twice.
        const QByteArray europe("CET-1CEST,M3.5.0,M10.5.0/3");
        // Daylight saving from 00:00 on the first Sunday of November to
        // 00:00 on the third Sunday of February.
        const QByteArray midnight("BRT3BRST,M11.1.0/0,M2.3.0/0");
        QTest::newRow("fixed zone") << QByteArray("KST-9") << QDate(2024, 3, 7) << QTime(10, 0);
        QTest::newRow("fixed zone at midnight") << QByteArray("KST-9") << QDate(2024, 3, 7) << QTime(0, 0);
        QTest::newRow("one second after midnight")
            << QByteArray("KST-9") << QDate(2024, 3, 7) << QTime(0, 0, 1);
        QTest::newRow("two seconds after midnight")
            << QByteArray("KST-9") << QDate(2024, 3, 7) << QTime(0, 0, 2);
        QTest::newRow("new year's night") << europe << QDate(2025, 1, 1) << QTime(0, 30);
        QTest::newRow("clocks forward") << europe << QDate(2024, 3, 31) << QTime(10, 0);
        QTest::newRow("in the hour that repeats") << europe << QDate(2024, 10, 27) << QTime(2, 30);
        QTest::newRow("clocks back") << europe << QDate(2024, 10, 27) << QTime(12, 0);
        // 3 November 2024 is the Sunday of the change, so that day has no 00:00 and starts at
        // 01:00. On 16 February 2025 midnight falls back to 23:00, and the last hour of the 15th
        // repeats.
        QTest::newRow("gap at midnight") << midnight << QDate(2024, 11, 3) << QTime(10, 0);
        QTest::newRow("just after the gap") << midnight << QDate(2024, 11, 3) << QTime(1, 0, 1);
        QTest::newRow("repeat at midnight") << midnight << QDate(2025, 2, 16) << QTime(10, 0);
        QTest::newRow("in the repeated hour") << midnight << QDate(2025, 2, 15) << QTime(23, 30);
        // This zone moves by 30 minutes only, so code that counts in whole hours would be caught
        // here.
        QTest::newRow("half an hour forward")
            << QByteArray("LHST-10:30LHDT-11,M10.1.0,M4.1.0") << QDate(2024, 10, 6) << QTime(12, 0);
        QTest::newRow("west of UTC") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QDate(2024, 11, 3)
                                     << QTime(1, 30);
        QTest::newRow("after 2037") << QByteArray("KST-9") << QDate(2040, 6, 1) << QTime(10, 0);
        // 22:00 in this zone is 21:00 UTC, three hours before the epoch, so the present moment
        // itself is negative: -10800.
        QTest::newRow("before 1970") << europe << QDate(1969, 12, 31) << QTime(22, 0);
        // From the zone files, where installed: a day left out of the calendar.
        QTest::newRow("a day skipped") << QByteArray("Pacific/Apia") << QDate(2011, 12, 31) << QTime(10, 0);
    }

    void secondsReadAsQDateTimeReadsThem()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        setZone(zone);
        // The expected values all go through Qt's own conversion, against which the overloads that
        // take seconds are measured.
        const auto at = [](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); };
        const qint64 now = QDateTime(day, time).toSecsSinceEpoch();
        // The day is read back from the moment instead of taken from the row, so midnight and new
        // year belong to the same local date that the texts see.
        const qint64 midnight = QDateTime(at(now).date(), QTime(0, 0)).toSecsSinceEpoch();
        const qint64 newYear = QDateTime(QDate(at(now).date().year(), 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        // These are the seconds on either side of the epoch and of the start of 2038 in UTC.
        QVector<qint64> times { -1, 0, 2145916799, 2145916800 };
        // The ages sit at and around the steps of the relative texts, 59 to 61 seconds and 3599 to
        // 3601, then reach past a year. The negative ones lie ahead of the present moment.
        for (qint64 back : { 0,         1,          30,          59,          60,        61,        3599,
                             3600,      3601,       7200,        5 * 3600,    10 * 3600, 11 * 3600, 86400,
                             2 * 86400, 40 * 86400, 200 * 86400, 400 * 86400, -1,        -3600,     -86400 })
            times.append(now - back);
        // One second to either side of each edge shows whether the day or the year changes at the
        // right second.
        for (qint64 edge : { midnight, midnight - 86400, newYear })
            times << edge - 1 << edge << edge + 1;
        for (qint64 t : times) {
            // One row compares many times, so the failure message has to name the pair that
            // differed.
            const QString which = QStringLiteral("%1 seen at %2").arg(t).arg(now);
            QVERIFY2(ShortDateTimeText(t, now) == ShortDateTimeText(at(t), at(now)), qPrintable(which));
            QVERIFY2(RelativeTimeText(t, now) == RelativeTimeText(at(t), at(now)), qPrintable(which));
            QVERIFY2(AmPmTimeText(t) == AmPmTimeText(at(t).time()), qPrintable(which));
            QVERIFY2(DateTimeText(t) == DateTimeText(at(t)), qPrintable(which));
        }
        // Seen at the clock's own moment, the same.
        SetDateTextsClock([at, now] { return at(now); });
        QCOMPARE(ShortDateTimeText(now - 90), ShortDateTimeText(at(now - 90), at(now)));
        QCOMPARE(RelativeTimeText(now - 90), RelativeTimeText(at(now - 90), at(now)));
        // Covers the last second of the day before, the first of today and the present moment.
        for (qint64 edge : { midnight - 1, midnight, now })
            QCOMPARE(IsOtherDay(edge), at(edge).date() != at(now).date());
    }

    // QtTest calls this after each table row, also after one that failed, so a clock or zone set
    // by one test does not reach the next.
    void cleanup()
    {
        SetDateTextsClock({});
        setZone(kZone);
    }

    void otherDay_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<bool>("other");
        const QDateTime now = kNow;
        QTest::newRow("now") << now << false;
        QTest::newRow("start of today") << QDateTime(now.date(), QTime(0, 0)) << false;
        QTest::newRow("yesterday") << now.addDays(-1) << true;
        // Day 7 in both months: comparing only the day of the month would take them for the same
        // day. The row a year back does the same for month and day together.
        QTest::newRow("one month ago, same day of the month") << now.addMonths(-1) << true;
        QTest::newRow("one year ago") << now.addYears(-1) << true;
        QTest::newRow("end of today") << QDateTime(now.date(), QTime(23, 59, 59)) << false;
        QTest::newRow("tomorrow") << QDateTime(now.date().addDays(1), QTime(0, 0)) << true;
    }

    void otherDay()
    {
        QFETCH(QDateTime, time);
        QFETCH(bool, other);
        SetDateTextsClock([] { return kNow; });
        QCOMPARE(IsOtherDay(time.toSecsSinceEpoch()), other);
    }

    void sameDateAndTimestamp()
    {
        QVERIFY(IsSameDate(QDate(2024, 3, 7), QDate(2024, 3, 7)));
        QVERIFY(!IsSameDate(QDate(2024, 3, 7), QDate(2024, 4, 7)));
        QVERIFY(!IsSameDate(QDate(2024, 3, 7), QDate(2023, 3, 7)));
        const QString stamp = CurrentTimestampText();
        // The system clock gives this stamp, so only its shape can be checked. Milliseconds are
        // not padded, hence one to three digits: 42 ends the fixed stamp below as "_42".
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_\\d{1,3}$")).match(stamp).hasMatch(),
                 qPrintable(stamp));
        SetDateTextsClock([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 7, 42)); });
        QCOMPARE(CurrentTimestampText(), QStringLiteral("20240307_090507_42"));
    }
};

int main(int argc, char** argv)
{
    setZone(kZone);
    // Keeps the locale of the machine out of the expected texts; it is set before the application
    // object, which reads the environment as it starts.
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    // Makes sure the resource collection is registered even when it is linked in from a static
    // library, which has to happen before a catalogue is loaded from it.
    Q_INIT_RESOURCE(zentro);
    testkit::installEnglish();
    TestDateTexts test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_datetexts.moc"
