/*
 * Feeds generated calendar-search and to-do replies through the shared reply parser for
 * benchmarking, with no service involved. The set-up slot builds one body of each kind for every
 * size ParseBench gives, and registers it with a callback that parses it into a new record and
 * returns how many entries came out usable. The cases collect in bench_, which the later slots
 * share, so registration has to come first.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/schedule_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// A schedule search answer of `entries` hits over a year of a team's
// calendar, in the service's key form, with dates and times as texts.
QByteArray searchReply(int entries)
{
    // NONE has to stay first: the same i % 5 == 0 that picks it leaves repeatEndDate empty below,
    // so only repeating entries carry an end date.
    static const char* const kRepeats[] = { "NONE", "DAY", "WEEK", "MONTH", "YEAR" };
    QJsonArray list;
    const QDate first(2026, 1, 1);
    for (int i = 0; i < entries; ++i) {
        const QDate day = first.addDays(i % 365);
        const int hour = 8 + i % 10;
        // Entry 13, for example, falls on 14 January from "1115" to "1200", repeats by MONTH and
        // shares group 700012 with entries 12 and 14. Hours start at 8 to 17, so the end, on the
        // next full hour, stays on the same day; padding keeps 8 o'clock four digits long, "0800".
        list.append(QJsonObject {
            { "userSeq", 1001 },
            { "teamSeq", 1 },
            { "creatorSeq", 1002 + i % 50 },
            { "scheduleSeq", 700000 + i },
            { "scheduleGroupSeq", 700000 + i - i % 3 },
            { "title", QStringLiteral("Project meeting %1").arg(i) },
            { "place", QStringLiteral("Room %1").arg(i % 12) },
            { "allTime", i % 9 == 0 },
            { "remindSend", i % 2 ? "YES" : "NO" },
            { "startDate", day.toString("yyyyMMdd") },
            { "startTime",
              QStringLiteral("%1%2")
                  .arg(hour, 2, 10, QLatin1Char('0'))
                  .arg(i % 4 * 15, 2, 10, QLatin1Char('0')) },
            { "endDate", day.toString("yyyyMMdd") },
            { "endTime", QStringLiteral("%1%2").arg(hour + 1, 2, 10, QLatin1Char('0')).arg("00") },
            { "repeatStatus", kRepeats[i % 5] },
            { "repeatEndDate", i % 5 ? QStringLiteral("20271231") : QString() },
            { "url", QStringLiteral("https://calendar.example/schedule/%1").arg(700000 + i) },
            { "created", 1765000000 + i },
        });
    }
    return QJsonDocument(QJsonObject { { "result", list } }).toJson(QJsonDocument::Compact);
}

// The to-do box answer of `entries` rows.
QByteArray todoBoxReply(int entries)
{
    static const char* const kStates[] = { "PLAN", "PROGRESS", "DONE", "HOLD" };
    QJsonArray list;
    for (int i = 0; i < entries; ++i) {
        // The deadlines lie above 2147483647, the largest signed 32-bit value, so they need a
        // 64-bit integer all the way through.
        list.append(QJsonObject { { "todoSeq", 800000 + i },
                                  { "title", QStringLiteral("Follow up on item %1").arg(i) },
                                  { "deadline", 2240000000LL + i * 60 },
                                  { "lastUpdate", 1765000000 + i },
                                  { "userSeq", 1001 + i % 50 },
                                  { "todoType", kStates[i % 4] } });
    }
    return QJsonDocument(QJsonObject { { "result", QJsonObject { { "todoList", list } } } })
        .toJson(QJsonDocument::Compact);
}

} // namespace

// The heaviest replies of the family, read as the shared parser reads an accepted answer.
class BenchSchedules : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        // Local times depend on the zone: one with daylight saving.
        qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
        // Makes the C library take up the new TZ before any body is parsed. The year then spans
        // both offsets: entries 66 to 303 (8 March to 31 October 2026) fall in daylight time, the
        // first 66 in standard time.
        tzset();
        for (int n : ParseBench::Sizes()) {
            bench_.Add("get_schedule_search", n, searchReply(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_schedule_search_Ret>();
                ParseAcceptedBody<&Zentroapi::get_schedule_search_finished>(body, record.get());
                return int(std::count_if(
                    record->schedules.cbegin(), record->schedules.cend(), [](const schedule_info& s) {
                        // A start that could not be made into a valid time keeps its entry out of
                        // the count, even when number and title were read.
                        return s.scheduleSeq != 0 && !s.title.isEmpty() && s.start.isValid();
                    }));
            });
            bench_.Add("get_todo_box", n, todoBoxReply(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_todo_box_Ret>();
                ParseAcceptedBody<&Zentroapi::get_todo_box_finished>(body, record.get());
                return int(
                    std::count_if(record->todoList.cbegin(), record->todoList.cend(),
                                  [](const todo_info& t) { return t.todoSeq != 0 && !t.title.isEmpty(); }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchSchedules)
#include "bench_schedules.moc"
