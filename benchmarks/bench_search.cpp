/*
 * Registers user-search and tag-candidate replies with ParseBench, each with a callback that
 * parses the body into its own record type and returns a count of filled-in users. Qt Test runs
 * the set-up slot before the data slot, so the cases exist when the rows are made.
 */
#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/search_records.h"

#include <QtTest>
#include <memory>

// Directory search and mention candidates, read as the shared parser reads an
// accepted answer.
class BenchSearch : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            // One body serves both searches, so their figures differ by the parsing road and not
            // by the input.
            const QByteArray hits = ReplyMaker::Search(n);
            bench_.Add("get_search", n, hits, [](const QByteArray& body) {
                // A new record for each call keeps users of an earlier parse out of the count.
                const auto record = std::make_unique<get_search_Ret>();
                ParseAcceptedBody<&Zentroapi::get_search_finished>(body, record.get());
                return ParseBench::Complete(record->users);
            });
            bench_.Add("post_search", n, hits, [](const QByteArray& body) {
                const auto record = std::make_unique<post_search_Ret>();
                ParseAcceptedBody<&Zentroapi::post_search_finished>(body, record.get());
                return ParseBench::Complete(record->users);
            });
        }
        for (int n : ParseBench::Sizes()) {
            bench_.Add("get_tag_users", n, ReplyMaker::TagUsers(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_tag_users_Ret>();
                ParseAcceptedBody<&Zentroapi::get_tag_users_finished>(body, record.get());
                // Candidates are counted by hand: one needs a nonzero user and a name.
                return int(
                    std::count_if(record->users.cbegin(), record->users.cend(),
                                  [](const tag_user_info& u) { return u.user != 0 && !u.name.isEmpty(); }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchSearch)
#include "bench_search.moc"
