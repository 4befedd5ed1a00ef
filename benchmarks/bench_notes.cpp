/*
 * Times how fast two kinds of JSON answers, pages of notes and pages of system notices, are turned
 * into records, at 1,000 and 10,000 entries each. initTestCase builds the bodies once and hands
 * each to the shared ParseBench with a function that parses it into a new record and counts the
 * entries that arrived whole. The slots after it only pass on to that ParseBench, which adds its
 * rows, runs them and at the end prints its table. The cases must be added in initTestCase, as Qt
 * Test calls it before it asks for the rows.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/note_records.h"
#include "api/records/notice_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// With read set, every second recipient has a read time, starting with the second: recipients(5,
// 3, true) gives 1005 unread, 1006 read at 1700000101 and 1007 unread. A list of one is therefore
// unread either way.
QJsonArray recipients(int first, int count, bool read)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(
            QJsonObject { { "user", 1000 + first + i }, { "readtime", read && i % 2 ? 1700000100 + i : 0 } });
    return list;
}

// A box page as the service sends it: every note with three direct and one
// copy recipient, every fourth with a blind copy, every fifth with a vote.
QByteArray notePage(int count)
{
    QJsonArray notes;
    for (int i = 0; i < count; ++i) {
        // The ids fall from row to row, from 800001000 to 800000001 for a page of 1,000, so none
        // comes twice. The remainders vary senders, read times and file counts.
        QJsonObject n { { "team", 1 },
                        { "note", 800000000LL + count - i },
                        { "user", 1000 + i % 40 },
                        { "to", recipients(i % 30, 3, true) },
                        { "cc", recipients(i % 30 + 3, 1, false) },
                        { "title", QStringLiteral("Weekly report %1 of the desktop team").arg(i) },
                        { "created", 1700000000 + i },
                        { "readtime", i % 3 ? 1700000500 + i : 0 },
                        { "sendtime", 0 },
                        { "status", 1 },
                        { "filecount", i % 4 } };
        if (i % 4 == 0)
            n.insert("bcc", recipients(i % 30 + 4, 1, true));
        // Votes and blind copies overlap where both remainders are 0, so rows 0, 20, 40 and so on
        // carry both, and most rows carry neither.
        if (i % 5 == 0)
            n.insert("vote",
                     QJsonObject { { "voteSeq", 77 + i },
                                   { "userSeq", 1001 },
                                   { "title", "Lunch?" },
                                   { "endTime", 1700086400 },
                                   { "status", "YES" },
                                   { "voteOptionInfoList",
                                     QJsonArray { QJsonObject { { "optionType", "MULTI_CHOICE" },
                                                                { "status", "YES" } } } } });
        notes.append(n);
    }
    return QJsonDocument(QJsonObject { { "notes", notes } }).toJson(QJsonDocument::Compact);
}

// Each notice has exactly one link and a title, which the count in initTestCase relies on.
// Categories go through 1 to 5.
QByteArray noticePage(int count)
{
    QJsonArray notis;
    for (int i = 0; i < count; ++i)
        notis.append(QJsonObject {
            { "notice", 500000000LL + count - i },
            { "category", 1 + i % 5 },
            { "categoryname", "Service" },
            { "title", QStringLiteral("Maintenance window %1").arg(i) },
            { "content",
              QStringLiteral("The service is down on Sunday from 02:00 to 04:00, notice %1.").arg(i) },
            { "sender", 1002 },
            { "sendername", "Operator" },
            { "displaytype", i % 2 },
            { "readtype", 1 },
            { "type", 3 },
            { "url",
              QJsonArray { QJsonObject { { "key", "Details" }, { "link", "https://example.com/s" } } } },
            { "created", 1700000000 + i } });
    return QJsonDocument(QJsonObject { { "notis", notis } }).toJson(QJsonDocument::Compact);
}

} // namespace

// Note box pages and notice pages, read as the shared parser reads an accepted answer.
class BenchNotes : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : { 1000, 10000 }) {
            bench_.Add("get_notes", n, notePage(n), [](const QByteArray& body) {
                // A new record for each parse, so no entries of an earlier run are left in it to
                // be counted.
                const auto record = std::make_unique<get_notes_Ret>();
                ParseAcceptedBody<&Zentroapi::get_notes_finished>(body, record.get());
                return int(
                    std::count_if(record->notes.cbegin(), record->notes.cend(), [](const notes_info& m) {
                        // Checks the id, a string and a nested list, so a note counts only if all
                        // three were read. The result is n when the whole page came through.
                        return m.note != 0 && !m.title.isEmpty() && m.to.size() == 3;
                    }));
            });
            bench_.Add("get_system_notices", n, noticePage(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_system_notices_Ret>();
                ParseAcceptedBody<&Zentroapi::get_system_notices_finished>(body, record.get());
                return int(std::count_if(record->notis.cbegin(), record->notis.cend(),
                                         [](const system_notice_info& m) {
                                             return m.notice != 0 && !m.title.isEmpty() && m.url.size() == 1;
                                         }));
            });
        }
    }

    // Qt Test calls this before parse() and then runs parse() once for each row added here.
    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

// Starts without a GUI application, as parsing needs no window system.
QTEST_GUILESS_MAIN(BenchNotes)
#include "bench_notes.moc"
