/*
 * Times the reading of storage folder pages from JSON. For each size one page is built and given
 * to two cases, which parse the same bytes into records of two different types and return how many
 * files came out complete. The cases are registered in initTestCase, which Qt Test runs before it
 * asks parse_data for the rows, and the table is printed once the runs are over.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/storage_records.h"

#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// A storage folder page of n entries, every key the readers know, in the
// shape the service sends.
QByteArray storagePage(int n)
{
    QByteArray out = "{\"cnt\":" + QByteArray::number(n) + ",\"files\":[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        const QByteArray id = QByteArray::number(100000 + i);
        // The image test comes before the folder test: entry 21, divisible by both 3 and 7, is an
        // image, entry 7 a folder and entry 1 normal.
        const bool image = i % 3 == 0;
        out += "{\"id\":\"s-" + id + "\",\"type\":\""
            + (image            ? "image"
                   : i % 7 == 0 ? "folder"
                                : "normal")
            + "\",\"name\":\"Quarterly report " + id + ".pdf\",\"created\":"
            + QByteArray::number(1700000000 + i) + ",\"modified\":" + QByteArray::number(1700005000 + i)
            + ",\"size\":" + QByteArray::number(4096 + i * 13) + ",\"feedcount\":" + QByteArray::number(i % 4)
            + ",\"chatcount\":" + QByteArray::number(i % 5)
            + ",\"owner\":" + QByteArray::number(1001 + i % 50);
        if (image)
            out += ",\"thumbnail\":{\"host\":\"thumbs.example\",\"path\":\"/t/s-" + id
                + "\",\"width\":320,\"height\":240}";
        out += '}';
    }
    return out + "]}";
}

// A template, so that it takes the file list of either record. Every entry of storagePage has an
// id and a name, so a page of n read whole gives n.
template<class List> int complete(const List& list)
{
    return int(std::count_if(list.cbegin(), list.cend(),
                             [](const file_info& f) { return !f.id.isEmpty() && !f.name.isEmpty(); }));
}

} // namespace

// The storage pages, read as the shared parser reads an accepted answer.
class BenchStorage : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            const QByteArray page = storagePage(n);
            bench_.Add("get_storage_files", n, page, [](const QByteArray& body) {
                // A fresh record for each parse, so no files of an earlier run can be counted.
                const auto record = std::make_unique<get_storage_files_Ret>();
                ParseAcceptedBody<&Zentroapi::get_storage_files_finished>(body, record.get());
                return complete(record->files);
            });
            bench_.Add("get_storage_stash", n, page, [](const QByteArray& body) {
                const auto record = std::make_unique<get_storage_stash_Ret>();
                ParseAcceptedBody<&Zentroapi::get_storage_stash_finished>(body, record.get());
                return complete(record->files);
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchStorage)
#include "bench_storage.moc"
