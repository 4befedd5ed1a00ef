#include "EnglishAtScale.h"
#include "TestMain.h"
#include "common/DateTexts.h"
#include "common/LocalDateTimes.h"

#include <QtTest>

#include <time.h>

namespace {

// Moments around the year's two changes of offset, both midday and
// midnight hours, 1969 and after 2038.
QVector<qint64> moments()
{
    QVector<qint64> out;
    const qint64 anchors[] = {
        1616893200, // 2021-03-28 01:00 UTC: Europe springs forward
        1635642000, // 2021-10-31 01:00 UTC: and falls back
        1617458400, // 2021-04-03 14:00 UTC: Lord Howe falls back half an hour
        1633188600, // 2021-10-02 15:30 UTC: and springs forward
        // 1969, the start, the last plain moment and beyond, summer and winter
        1700000000,
        -86400 * 3 + 1234,
        0,
        2145916799LL - 3600,
        2200000000LL,
        2200000000LL + 86400 * 150,
    };
    for (qint64 anchor : anchors) {
        for (qint64 step = -4 * 3600; step <= 4 * 3600; step += 7 * 60 + 13)
            out << anchor + step;
    }
    return out;
}

} // namespace

// The date and time texts of a run of moments are those of DateTimeText, in
// zones with and without daylight saving, with changes on the hour and on
// the half hour.
class TestLocalDateTimes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    void sameAsOneByOne_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC0");
        QTest::newRow("east, no saving") << QByteArray("KST-9");
        QTest::newRow("central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("half-hour saving") << QByteArray("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
        QTest::newRow("west") << QByteArray("PST8PDT,M3.2.0,M11.1.0");
    }

    void sameAsOneByOne()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", zone);
        tzset();
        LocalDateTimes times;
        for (qint64 s : moments()) {
            const QString expected = DateTimeText(QDateTime::fromSecsSinceEpoch(s));
            QCOMPARE(times.Text(s), expected);
        }
    }

    // A zone changed between two runs shows in the second.
    void zoneReadForEachRun()
    {
        qputenv("TZ", "UTC0");
        tzset();
        const qint64 s = 1700000000; // 2023-11-14 22:13:20 UTC
        QCOMPARE(LocalDateTimes().Text(s), QStringLiteral("14 Nov 2023, 10:13 PM"));
        qputenv("TZ", "KST-9");
        QCOMPARE(LocalDateTimes().Text(s), QStringLiteral("15 Nov 2023, 7:13 AM"));
    }

    // The English catalogue writes the half of the day after the time, the
    // minutes at %1 of its key: filled whole, as every other time text.
    void underTheEnglishCatalogue_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("evening") << qint64(1798226340) << "25 Dec 2026, 7:19 PM";
        QTest::newRow("after midnight") << qint64(1798157100) << "25 Dec 2026, 12:05 AM";
        QTest::newRow("noon") << qint64(1798200000) << "25 Dec 2026, 12:00 PM";
        QTest::newRow("morning, one digit") << qint64(1798189740) << "25 Dec 2026, 9:09 AM";
    }

    void underTheEnglishCatalogue()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        qputenv("TZ", "UTC0");
        tzset();
        const EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        LocalDateTimes times;
        // A run within one hour and one minute, as a room's page has them.
        QCOMPARE(times.Text(seconds), text);
        QCOMPARE(times.Text(seconds + 30), text);
        QCOMPARE(times.Text(seconds + 60), DateTimeText(QDateTime::fromSecsSinceEpoch(seconds + 60)));
        for (qint64 s : moments())
            QCOMPARE(times.Text(s), DateTimeText(QDateTime::fromSecsSinceEpoch(s)));
    }

    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }
};

ZENTRO_TEST_MAIN(TestLocalDateTimes)
#include "tst_localdatetimes.moc"
