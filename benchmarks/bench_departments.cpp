/*
 * Times the parsing of two generated department replies at each size ParseBench::Sizes() gives.
 * initTestCase registers a body and a parse function for each case with the shared ParseBench,
 * which the later slots use for the data rows, the runs and the final table.
 */
#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/search_records.h"

#include <QtTest>
#include <memory>

// The department tree replies, read as the shared parser reads an accepted answer.
class BenchDepartments : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            const QByteArray level = ReplyMaker::TeamChild(n);
            bench_.Add("get_team_child", n, level, [](const QByteArray& body) {
                const auto record = std::make_unique<get_team_child_Ret>();
                ParseAcceptedBody<&Zentroapi::get_team_child_finished>(body, record.get());
                return ParseBench::Complete(record->users);
            });
            // Both cases get the same bytes, so at one size their figures differ by the record and
            // signal they are parsed for, not by input.
            bench_.Add("post_team_child_department", n, level, [](const QByteArray& body) {
                const auto record = std::make_unique<post_team_child_department_Ret>();
                ParseAcceptedBody<&Zentroapi::post_team_child_department_finished>(body, record.get());
                return ParseBench::Complete(record->users);
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchDepartments)
#include "bench_departments.moc"
