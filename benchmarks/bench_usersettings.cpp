/*
 * Times the parsing of two kinds of reply, a user's bookmarks and a user's schedule, at each size
 * that ParseBench gives. Two builders make the JSON bodies, and initTestCase registers each body
 * with a function that parses it and counts the entries that came out complete. Registration has
 * to come first, because parse_data turns the registered cases into rows, parse runs them, and
 * cleanupTestCase prints the table. The calendar bodies depend on the local time zone, so the zone
 * is set before any of them is built.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/user_presence_records.h"
#include "api/records/user_settings_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The favourite groups of a user who keeps `favourites` colleagues in
// groups of 25, each with the details the service sends.
QByteArray bookmarkReply(int favourites)
{
    QJsonArray groups;
    QJsonArray users;
    for (int i = 0; i < favourites; ++i) {
        // Most values carry i, so that the entries differ from each other. user_idx is never 0 and
        // the name never empty, which is what the count of complete entries asks for.
        users.append(QJsonObject { { "team_idx", 1 },
                                   { "user_idx", 100000 + i },
                                   { "organization_index", 500000 + i },
                                   { "department_index", 2000 + i % 40 },
                                   { "name", QStringLiteral("Colleague %1").arg(i) },
                                   { "message", QStringLiteral("Status message %1").arg(i) },
                                   { "duty", "Lead" },
                                   { "account", QStringLiteral("user%1").arg(i) },
                                   { "email", QStringLiteral("user%1@bluefield.example").arg(i) },
                                   { "mobile", "010-1234-5678" },
                                   { "phone", "02-555-0101" },
                                   { "position", "Manager" },
                                   { "job_title", "Engineer" },
                                   { "profile_image", QStringLiteral("/profile/%1.png").arg(100000 + i) },
                                   { "user_status", "" },
                                   { "status", "approval" },
                                   { "pc_status", i % 3 ? "on_line" : "off_line" },
                                   { "mobile_status", "installed" } });
        // Closes a group at 25 users and again at the last user, so 60 favourites make groups of
        // 25, 25 and 10. No favourites give an empty array.
        if (users.size() == 25 || i == favourites - 1) {
            // The size is read before the append, so the numbering starts at "Group 0".
            groups.append(QJsonObject { { "path", QStringLiteral("Group %1").arg(groups.size()) },
                                        { "users", users } });
            users = QJsonArray();
        }
    }
    return QJsonDocument(groups).toJson(QJsonDocument::Compact);
}

// A calendar answer of `entries` schedules and to-dos over a year, eight a day.
QByteArray calendarReply(int entries)
{
    QJsonArray days;
    const QDate first(2026, 1, 1);
    // One turn is one day: start = 16 is day 2, 3 January. A year of 365 days holds 2920 entries;
    // more than that run on into the next one.
    for (int start = 0; start < entries; start += 8) {
        const QDate day = first.addDays(start / 8);
        QJsonArray schedules;
        QJsonArray todos;
        // The last day takes what is left: 20 entries make days of 8, 8 and 4.
        for (int i = start; i < qMin(entries, start + 8); ++i) {
            // The fourth and the eighth entry of a day are to-dos, so a full day has six schedules
            // and two to-dos.
            if (i % 4 == 3) {
                todos.append(
                    QJsonObject { { "teamSeq", 1 },
                                  { "todoSeq", 800000 + i },
                                  { "title", QStringLiteral("Follow up %1").arg(i) },
                                  { "deadline", QDateTime(day, QTime(9 + i % 8, 0)).toSecsSinceEpoch() },
                                  { "userSeq", 1001 },
                                  { "todoType", "PROGRESS" } });
                continue;
            }
            // A day starts at a multiple of eight, so i % 8 is the entry's place in it. Each
            // schedule lasts half an hour: place 1 runs from "0930" to "1000". The padding to two
            // digits keeps the times four characters long, "0830" and not "830".
            schedules.append(QJsonObject {
                { "userSeq", 1001 },
                { "teamSeq", 1 },
                { "creatorSeq", 1002 + i % 50 },
                { "scheduleSeq", 700000 + i },
                { "scheduleGroupSeq", 700000 + i },
                { "title", QStringLiteral("Project meeting %1").arg(i) },
                { "place", QStringLiteral("Room %1").arg(i % 12) },
                { "allTime", i % 9 == 0 },
                { "startDate", day.toString("yyyyMMdd") },
                { "startTime", QStringLiteral("%1%2").arg(8 + i % 8, 2, 10, QLatin1Char('0')).arg("30") },
                { "endDate", day.toString("yyyyMMdd") },
                { "endTime", QStringLiteral("%1%2").arg(9 + i % 8, 2, 10, QLatin1Char('0')).arg("00") },
            });
        }
        days.append(QJsonObject { { "date", day.toString("yyyyMMdd") },
                                  { "scheduleList", schedules },
                                  { "scheduleTodoList", todos } });
    }
    return QJsonDocument(QJsonObject { { "result", days } }).toJson(QJsonDocument::Compact);
}

} // namespace

// The heaviest replies of the user's own calls, read as the shared parser reads an accepted answer.
class BenchUserSettings : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        // Local times depend on the zone: one with daylight saving.
        qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
        // Makes the C library read the new TZ. It must come before calendarReply, which turns
        // local deadlines into seconds. The rule starts daylight saving on the second Sunday in
        // March and ends it on the first in November, so a year of entries crosses both changes.
        tzset();
        for (int n : ParseBench::Sizes()) {
            bench_.Add("get_user_bookmark", n, bookmarkReply(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_user_bookmark_Ret>();
                ParseAcceptedBody<&Zentroapi::get_user_bookmark_finished>(body, record.get());
                int complete = 0;
                // Adds 1 for each user who has both a number and a name. If everything was read,
                // the count equals n, as the groups together hold n users.
                for (const bookmark_department_info& g : record->bookmarks) {
                    for (const bookmark_user_info& u : g.users)
                        complete += u.user_idx != 0 && !u.user.name.isEmpty();
                }
                return complete;
            });
            bench_.Add("get_user_schedule", n, calendarReply(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_user_schedule_Ret>();
                ParseAcceptedBody<&Zentroapi::get_user_schedule_finished>(body, record.get());
                int complete = 0;
                for (const QVector<schedule_info>& day : record->schedulesByDate) {
                    for (const schedule_info& s : day)
                        complete += (s.scheduleSeq != 0 || s.todo.todoSeq != 0) && !s.title.isEmpty()
                            && s.start.isValid();
                }
                return complete;
            });
        }
    }

    // QtTest calls this before parse to get the rows that parse then runs through.
    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

// Parsing needs no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(BenchUserSettings)
#include "bench_usersettings.moc"
