#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "org/TeamPool.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int kMembers = 10000; // in 500 departments
constexpr int kLookups = 1000000;
constexpr int kRuns = 15;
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

qint64 median(QVector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

// The organisation cache filled from a whole organisation reply, and its
// lookups, beside a bare parse of the same bytes.
class BenchTeamPool : public QObject
{
    Q_OBJECT
    QByteArray body_;
    QVector<quint64> ids_;
    QVector<qint64> bareNs_, readNs_, storeNs_, fillNs_, lookupNs_;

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

    // Each step also runs kRuns times outside QBENCHMARK, interleaved with
    // the others, so the medians of a loaded machine compare like with like.
    void bareParse()
    {
        QBENCHMARK
        {
            QElapsedTimer t;
            t.start();
            const QJsonDocument d = QJsonDocument::fromJson(body_);
            bareNs_ << t.nsecsElapsed();
            QVERIFY(d.isObject());
        }
    }

    void interleaved()
    {
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            const QJsonDocument d = QJsonDocument::fromJson(body_);
            bareNs_ << t.nsecsElapsed();
            QVERIFY(d.isObject());

            t.start();
            auto record = readReply(body_);
            readNs_ << t.nsecsElapsed();

            TeamPool::instance()->ClearAll();
            addTeam();
            t.start();
            store(*record);
            storeNs_ << t.nsecsElapsed();

            TeamPool::instance()->ClearAll();
            addTeam();
            t.start();
            auto again = readReply(body_);
            store(*again);
            fillNs_ << t.nsecsElapsed();
        }
    }

    // What the client does with the reply before the pool sees it.
    void readByTheCall()
    {
        QBENCHMARK
        {
            QElapsedTimer t;
            t.start();
            const auto record = readReply(body_);
            readNs_ << t.nsecsElapsed();
        }
    }

    // The pool's own share: the read lists stored into an emptied pool.
    void storeIntoPool()
    {
        QBENCHMARK
        {
            TeamPool::instance()->ClearAll();
            addTeam();
            auto record = readReply(body_);
            QElapsedTimer t;
            t.start();
            store(*record);
            storeNs_ << t.nsecsElapsed();
        }
        QVector<user_info> users;
        TeamPool::instance()->GetUsers(kTeam, users);
        QCOMPARE(users.size(), kMembers);
    }

    // Reply bytes to a filled pool: parse, read and store.
    void fillFromReply()
    {
        QBENCHMARK
        {
            TeamPool::instance()->ClearAll();
            addTeam();
            QElapsedTimer t;
            t.start();
            auto record = readReply(body_);
            store(*record);
            fillNs_ << t.nsecsElapsed();
        }
    }

    void lookups()
    {
        TeamPool* pool = TeamPool::instance();
        pool->ClearAll();
        addTeam();
        auto record = readReply(body_);
        store(*record);
        QBENCHMARK
        {
            QElapsedTimer t;
            t.start();
            qint64 sum = 0;
            const int n = ids_.size();
            for (int i = 0; i < kLookups; ++i)
                sum += pool->GetUser(kTeam, ids_.at(i % n)).index;
            lookupNs_ << t.nsecsElapsed();
            QVERIFY(sum != 0);
        }
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            qint64 sum = 0;
            for (int k = 0; k < kLookups; ++k)
                sum += pool->GetUser(kTeam, ids_.at(k % ids_.size())).index;
            lookupNs_ << t.nsecsElapsed();
            QVERIFY(sum != 0);
        }
    }

    void cleanupTestCase()
    {
        if (bareNs_.isEmpty() || storeNs_.isEmpty() || fillNs_.isEmpty() || lookupNs_.isEmpty())
            return;
        const double bare = double(median(bareNs_));
        auto row = [bare](const char* what, qint64 ns) {
            std::printf("%-34s %10.2f ms %8.2fx\n", what, double(ns) / 1e6, double(ns) / bare);
        };
        std::printf("\nTeamPool, %d colleagues in %d departments (%d bytes); medians\n", kMembers,
                    kMembers / 20, int(body_.size()));
        row("bare QJsonDocument::fromJson", qint64(bare));
        row("read by get_team_all", median(readNs_));
        row("store into the pool", median(storeNs_));
        row("fill from reply (read + store)", median(fillNs_));
        std::printf("%-34s %10.1f ns per lookup (%d lookups)\n", "GetUser",
                    double(median(lookupNs_)) / kLookups, kLookups);
        TeamPool::DestroyInstance();
    }
};

QTEST_GUILESS_MAIN(BenchTeamPool)
#include "bench_teampool.moc"
