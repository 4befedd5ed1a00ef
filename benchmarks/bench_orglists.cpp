#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

constexpr int kNested = 1;
constexpr int kFlat = 2;

// Every member sits in a department; one read without it lost its place.
int placed(const QVector<user_info>& users)
{
    return int(std::count_if(users.cbegin(), users.cend(), [](const user_info& u) {
        return u.index != 0 && !u.name.isEmpty() && u.department_index != 0;
    }));
}

// What the client does with an accepted answer of get_team_all: the body
// parsed once and read by the call's own reader, which hands the two lists
// to the organisation parsers (with the nested form the departments bring
// their members along).
int parseOrganisation(const QByteArray& body, int form)
{
    const auto record = std::make_unique<get_team_all_Ret>();
    record->arg.version = form;
    ParseAcceptedBody<&Zentroapi::get_team_all_finished>(body, record.get());
    return placed(record->users);
}

// The same members as the answer of get_team_users: a bare array in the
// short key form, each member naming its department by an object.
QByteArray chosenMembers(int members)
{
    const QJsonArray flat = QJsonDocument::fromJson(ReplyMaker::OrganisationFlat(members))
                                .object()
                                .value(QLatin1String("users"))
                                .toArray();
    QJsonArray list;
    for (const QJsonValue& v : flat) {
        QJsonObject o = v.toObject();
        o.insert(QStringLiteral("department"), QJsonObject { { "index", o.value(QLatin1String("did")) } });
        o.remove(QStringLiteral("did"));
        list.append(o);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

int parseChosen(const QByteArray& body)
{
    const auto record = std::make_unique<get_team_users_Ret>();
    record->arg.teamIndex = 77;
    ParseAcceptedBody<&Zentroapi::get_team_users_finished>(body, record.get());
    return placed(record->users);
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
            bench_.Add("chosen members", n, chosenMembers(n), &parseChosen);
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchOrgLists)
#include "bench_orglists.moc"
