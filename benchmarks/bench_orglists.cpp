#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

constexpr int kNested = 1;
constexpr int kFlat = 2;

// The body parsed, then the team's departments and its own members: with
// the nested form the departments bring their members along.
int parseOrganisation(const QByteArray& body, int form)
{
    const auto record = std::make_unique<get_team_all_Ret>();
    record->arg.version = form;
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    record->index = ReadId(reply, "index");
    Zentroapi::ParseDepartmentList(ReadArray(reply, "department"), record.get());
    Zentroapi::ParseUserList(ReadArray(reply, "users"), 0, record.get());
    // Every member sits in a department; one read without it lost its place.
    return int(std::count_if(record->users.cbegin(), record->users.cend(), [](const user_info& u) {
        return u.index != 0 && !u.name.isEmpty() && u.department_index != 0;
    }));
}

} // namespace

// The two forms of a team's whole organisation.
class BenchOrgLists : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            bench_.Add("organisation flat", n, ReplyMaker::OrganisationFlat(n),
                       [](const QByteArray& body) { return parseOrganisation(body, kFlat); });
            bench_.Add("organisation nested", n, ReplyMaker::OrganisationNested(n),
                       [](const QByteArray& body) { return parseOrganisation(body, kNested); });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchOrgLists)
#include "bench_orglists.moc"
