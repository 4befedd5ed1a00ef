/*
 * Builds group and file answers as compact JSON and registers each with a callable that parses the
 * body into a new record through ParseAcceptedBody. The callable returns how many parsed entries
 * hold an id and a name, which ties the measured work to a result that can be checked. Control
 * follows Qt Test's order: initTestCase registers the cases, parse_data turns them into rows,
 * parse runs once for each row, and cleanupTestCase prints the table. The one shared state is
 * bench_, which must be filled before the rows are added.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The user's groups as the service sends them, every other one with a cover.
QByteArray groupList(int count)
{
    QJsonArray groups;
    for (int i = 0; i < count; ++i) {
        // The moduli vary the flags from group to group. Group 15 has alerttype 2, alertreply 1,
        // star 1 and newfeed 2, and being odd it gets no thumbnail.
        QJsonObject g { { "team", 1 },
                        { "feedgroup", 700000 + i },
                        { "groupname", QStringLiteral("Group %1 of the desktop client").arg(i) },
                        { "writable", 1 },
                        { "alerttype", 1 + i % 2 },
                        { "alertfeed", 1 },
                        { "alertreply", i % 3 == 0 ? 1 : 0 },
                        { "star", i % 5 == 0 ? 1 : 0 },
                        { "freeze", 0 },
                        { "newfeed", i % 13 } };
        if (i % 2 == 0)
            g.insert("thumbnail",
                     QJsonObject { { "host", "img.example" },
                                   { "path", QStringLiteral("/cover/%1.jpg").arg(i) },
                                   { "width", 640 },
                                   { "height", 360 } });
        groups.append(g);
    }
    // Compact form leaves out indentation, so the parser's time goes to data and not to white
    // space.
    return QJsonDocument(QJsonObject { { "feedgroups", groups } }).toJson(QJsonDocument::Compact);
}

// A page of a group's files, each with its post, reply and thumbnail.
QByteArray groupFiles(int count)
{
    QJsonArray files;
    // Integer division puts three files in a post: files 0 to 2 share feed 900000, file 3 starts
    // 900001. Every fourth file names a reply, the others carry 0. The owner and the user are the
    // same one of 40 ids.
    for (int i = 0; i < count; ++i)
        files.append(QJsonObject { { "id", QStringLiteral("file-%1").arg(i) },
                                   { "owner", 1000 + i % 40 },
                                   { "type", i % 2 ? "image" : "normal" },
                                   { "name", QStringLiteral("screenshot-%1.png").arg(i) },
                                   { "size", 123456 + i },
                                   { "created", 1700000000 + i },
                                   { "msg", 0 },
                                   { "feed", 900000 + i / 3 },
                                   { "reply", i % 4 == 0 ? 500000 + i : 0 },
                                   { "user", 1000 + i % 40 },
                                   { "thumbnail",
                                     QJsonObject { { "host", "thumbs.example" },
                                                   { "path", "/t/1" },
                                                   { "width", 320 },
                                                   { "height", 200 } } } });
    return QJsonDocument(QJsonObject { { "cnt", count }, { "files", files } }).toJson(QJsonDocument::Compact);
}

} // namespace

// The group list and a group's file list, read as the shared parser reads an accepted answer.
class BenchFeedGroups : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        // The bodies are built here, once for each size, so making the JSON is no part of the
        // parsing callable.
        for (int n : { 1000, 10000 }) {
            bench_.Add("get_feedgroups", n, groupList(n), [](const QByteArray& body) {
                // A new record for each call means the parse starts from empty vectors and nothing
                // is left over from the call before.
                const auto record = std::make_unique<get_feedgroups_Ret>();
                ParseAcceptedBody<&Zentroapi::get_feedgroups_finished>(body, record.get());
                // Ids start at 700000 and the names are never empty, so a full parse counts
                // exactly n.
                return int(std::count_if(
                    record->feedgroups.cbegin(), record->feedgroups.cend(),
                    [](const feedgroups_info& g) { return g.feedgroup != 0 && !g.groupname.isEmpty(); }));
            });
            bench_.Add("get_feedgroup_files", n, groupFiles(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_feedgroup_files_Ret>();
                // The body has no group of its own; the record takes it as the request's argument,
                // before the parse runs.
                record->arg.feedgroup = 700;
                ParseAcceptedBody<&Zentroapi::get_feedgroup_files_finished>(body, record.get());
                return int(
                    std::count_if(record->files.cbegin(), record->files.cend(),
                                  [](const file_info& f) { return f.feed != 0 && !f.name.isEmpty(); }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchFeedGroups)
#include "bench_feedgroups.moc"
