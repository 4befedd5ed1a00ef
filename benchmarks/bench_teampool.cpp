#include "PairedRuns.h"
#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "org/TeamPool.h"

#include <QHash>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int kMembers = 10000; // in 500 departments
constexpr int kLookups = 1000000;
constexpr int kPairs = 15;
constexpr quint64 kTeam = 77;

std::unique_ptr<get_team_all_Ret> readReply(const QByteArray& body)
{
    auto record = std::make_unique<get_team_all_Ret>();
    record->arg.teamIndex = qint64(kTeam);
    ParseAcceptedBody<&Zentroapi::get_team_all_finished>(body, record.get());
    return record;
}

void addTeam()
{
    team_info team;
    team.index = qint64(kTeam);
    team.name = "Vorlane";
    TeamPool::instance()->AddTeam(team);
}

// The organisation reply stored into an emptied pool, from lists the pool may take over.
void store(get_team_all_Ret& record)
{
    TeamPool::instance()->SetTeamOrganization(kTeam, record.name, std::move(record.users),
                                              std::move(record.department));
}

double bareParseMs(const QByteArray& body)
{
    return PairedRuns::TimeMs([&body] {
        if (!QJsonDocument::fromJson(body).isObject())
            qFatal("the organisation reply is no JSON object");
    });
}

} // namespace

// The organisation cache filled from a whole organisation reply, and its
// lookups: the reply's read and the fill beside a bare parse of the same
// bytes, the store beside a bare QHash filled with the same records, and the
// lookups beside the same lookups in that QHash. PairedRuns rows.
class BenchTeamPool : public QObject
{
    Q_OBJECT
    QByteArray body_;
    QVector<quint64> ids_;

    static QString figure(const char* what)
    {
        return QStringLiteral("organisation cache, %1 colleagues in %2 departments: %3")
            .arg(kMembers)
            .arg(kMembers / 20)
            .arg(QLatin1String(what));
    }

private slots:
    void initTestCase()
    {
        body_ = ReplyMaker::OrganisationFlat(kMembers);
        const auto record = readReply(body_);
        QCOMPARE(record->users.size(), kMembers);
        QCOMPARE(record->department.size(), kMembers / 20);
        for (const user_info& u : record->users)
            ids_.append(quint64(u.index));
        // A fixed shuffle, so lookups do not walk the table in its own order.
        std::minstd_rand random(7);
        std::shuffle(ids_.begin(), ids_.end(), random);
    }

    // What the client does with the reply before the pool sees it.
    void readByTheCall()
    {
        PairedRuns runs(figure("read by get_team_all, beside QJsonDocument::fromJson"));
        runs.Run(
            kPairs, [this] { return PairedRuns::TimeMs([this] { readReply(body_); }); },
            [this] { return bareParseMs(body_); });
        runs.Report();
    }

    // The pool's own share: the read lists stored into an emptied pool.
    void storeIntoPool()
    {
        PairedRuns runs(figure("stored into the pool, beside a bare QHash of the same records"));
        runs.Run(
            kPairs,
            [this] {
                TeamPool::instance()->ClearAll();
                addTeam();
                auto record = readReply(body_);
                return PairedRuns::TimeMs([&] { store(*record); });
            },
            [this] {
                auto record = readReply(body_);
                QHash<quint64, user_info> users;
                return PairedRuns::TimeMs([&] {
                    users.reserve(int(record->users.size()));
                    for (user_info& u : record->users)
                        users.insert(quint64(u.index), std::move(u));
                });
            });
        runs.Report();
        QVector<user_info> users;
        TeamPool::instance()->GetUsers(kTeam, users);
        QCOMPARE(users.size(), kMembers);
    }

    // Reply bytes to a filled pool: parse, read and store.
    void fillFromReply()
    {
        PairedRuns runs(figure("filled from the reply (read and store), beside QJsonDocument::fromJson"));
        runs.Run(
            kPairs,
            [this] {
                TeamPool::instance()->ClearAll();
                addTeam();
                return PairedRuns::TimeMs([this] {
                    auto record = readReply(body_);
                    store(*record);
                });
            },
            [this] { return bareParseMs(body_); });
        runs.Report();
    }

    void lookups()
    {
        TeamPool* pool = TeamPool::instance();
        pool->ClearAll();
        addTeam();
        auto record = readReply(body_);
        QHash<quint64, user_info> bare;
        for (const user_info& u : record->users)
            bare.insert(quint64(u.index), u);
        store(*record);
        qint64 sum = 0;
        const int n = ids_.size();
        PairedRuns runs(figure("1,000,000 lookups by id, beside the same lookups in a bare QHash"));
        runs.Run(
            kPairs,
            [&] {
                return PairedRuns::TimeMs([&] {
                    for (int i = 0; i < kLookups; ++i)
                        sum += pool->GetUser(kTeam, ids_.at(i % n)).index;
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    for (int i = 0; i < kLookups; ++i)
                        sum += bare.constFind(ids_.at(i % n))->index;
                });
            });
        runs.Report();
        QVERIFY(sum != 0);
    }

    void cleanupTestCase() { TeamPool::DestroyInstance(); }
};

QTEST_GUILESS_MAIN(BenchTeamPool)
#include "bench_teampool.moc"
