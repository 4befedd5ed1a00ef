// The record tests the organisation cache and the room list share: which of
// a user's department records a look-up picks, department ids that differ
// only above bit 31, and the active group room and the left one-to-one room.

#include "TestMain.h"
#include "api/records/chat_records.h"
#include "org/TeamPool.h"

#include <QtTest>

namespace {

constexpr quint64 kTeam = 1;
constexpr quint64 kUser = 7;
// Adding this to an id leaves its low 32 bits alone: kHigh + 5 and 5 become the same number as
// soon as either is cut to 32 bits.
constexpr qint64 kHigh = qint64(1) << 32;

// Team and user are the same in every record, so a look-up can tell two of them apart only by
// department and primary flag.
user_info record(qint64 department, bool primary, const QString& name)
{
    user_info u;
    u.index = qint64(kUser);
    u.teamIndex = qint64(kTeam);
    u.organization_index = department;
    u.is_primary = primary;
    u.name = name;
    return u;
}

// The member ids run from 100 upwards, one for each requested member; 0 leaves the list empty.
room_info room(int type, int state, int members, qint64 id = 5)
{
    room_info r;
    r.team = 1;
    r.room = id;
    r.roomtype = type;
    r.state = state;
    for (int i = 0; i < members; ++i)
        r.users.append(100 + i);
    return r;
}

} // namespace

class TestRecordPredicates : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The pool is one shared instance, so
    // records left by an earlier test would change the look-ups and the count of 4 below.
    void init() { TeamPool::instance()->ClearAll(); }

    void departmentIdsCompareWhole()
    {
        QVERIFY(TeamPool::IsDepartmentRecord(record(kHigh + 5, false, "a"), quint64(kHigh + 5)));
        // Checked in both directions, with the high id first in the record and then in the
        // argument: narrowing on either side would compare 5 with 5 and match.
        QVERIFY(!TeamPool::IsDepartmentRecord(record(kHigh + 5, false, "a"), 5));
        QVERIFY(!TeamPool::IsDepartmentRecord(record(5, false, "a"), quint64(kHigh + 5)));
        QVERIFY(TeamPool::IsPrimaryRecord(record(5, true, "a")));
        QVERIFY(!TeamPool::IsPrimaryRecord(record(5, false, "a")));
    }

    void lookUpPicksTheRecord()
    {
        TeamPool* pool = TeamPool::instance();
        user_info five = record(5, false, "five");
        user_info zero = record(0, false, "zero");
        pool->AddUser(five);
        pool->AddUser(zero);
        // No record is primary yet, so 0 finds the record whose department is 0, although "five"
        // was added before it.
        QCOMPARE(pool->FindUser(kTeam, kUser, 0)->name, QString("zero"));
        QCOMPARE(pool->FindUser(kTeam, kUser, 5)->name, QString("five"));
        // Another department whose id only differs above bit 31: a record of its own.
        user_info high = record(kHigh + 5, true, "high");
        pool->AddUser(high);
        QCOMPARE(pool->FindUser(kTeam, kUser, 5)->name, QString("five"));
        QCOMPARE(pool->FindUser(kTeam, kUser, quint64(kHigh + 5))->name, QString("high"));
        // A department other than 0 without a record gives null. It does not fall back to the
        // primary record, which exists by now.
        QVERIFY(!pool->FindUser(kTeam, kUser, 6));
        // With a primary record, department 0 means that one.
        QCOMPARE(pool->FindUser(kTeam, kUser, 0)->name, QString("high"));
        user_info second = record(9, true, "second primary");
        pool->AddUser(second);
        // With two primary records the one added first still answers for department 0.
        QCOMPARE(pool->FindUser(kTeam, kUser, 0)->name, QString("high"));
        // The same department again replaces its record in place.
        user_info renamed = record(5, false, "five again");
        pool->AddUser(renamed);
        QCOMPARE(pool->FindUser(kTeam, kUser, 5)->name, QString("five again"));
        QVector<user_info> all;
        pool->GetUsers(kTeam, all);
        // Five adds leave four records, for departments 5, 0, kHigh + 5 and 9. The renamed one
        // keeps the first place, so a replacement does not move to the end.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.first().name, QString("five again"));
        // A department's list puts its records last, high and low ids apart.
        pool->TouchUsers(kTeam, { record(5, false, "") });
        all.clear();
        pool->GetUsers(kTeam, all);
        QCOMPARE(all.last().name, QString("five again"));
        // No record has department kHigh + 9, so nothing may move. Compared by 32 bits it would
        // equal 9 and put "second primary" last.
        pool->TouchUsers(kTeam, { record(kHigh + 9, false, "") });
        all.clear();
        pool->GetUsers(kTeam, all);
        QCOMPARE(all.last().name, QString("five again"));
    }

    void rooms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("members");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("activeGroup");
        QTest::addColumn<bool>("exitedOneToOne");
        // The values follow the order of the columns above. The id needs its cast, because QTest
        // insists on the exact column type and a plain 5 is an int.
        QTest::newRow("group, one member") << 2 << 1 << 1 << qint64(5) << false << false;
        QTest::newRow("group, two members") << 2 << 1 << 2 << qint64(5) << true << false;
        QTest::newRow("group left") << 2 << 0 << 2 << qint64(5) << false << false;
        // Three members and state 1 would do for an active group, so the id of 0 alone rules this
        // one out.
        QTest::newRow("group without id") << 2 << 1 << 3 << qint64(0) << false << false;
        // The one-to-one rows change one thing at a time: only state 0 with exactly one member
        // counts as left, not none and not two.
        QTest::newRow("one-to-one left") << 1 << 0 << 1 << qint64(5) << false << true;
        QTest::newRow("one-to-one left, nobody") << 1 << 0 << 0 << qint64(5) << false << false;
        QTest::newRow("one-to-one left, two") << 1 << 0 << 2 << qint64(5) << false << false;
        QTest::newRow("one-to-one in it") << 1 << 1 << 1 << qint64(5) << false << false;
        QTest::newRow("own room") << 0 << 0 << 1 << qint64(5) << false << false;
    }

    void rooms()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(int, members);
        QFETCH(qint64, id);
        QFETCH(bool, activeGroup);
        QFETCH(bool, exitedOneToOne);
        const room_info r = room(type, state, members, id);
        // Both predicates are asked about the same room, so a row also shows that the other one
        // stays false.
        QCOMPARE(r.IsActiveGroupRoom(), activeGroup);
        QCOMPARE(r.IsExitedOneToOneRoom(), exitedOneToOne);
    }
};

ZENTRO_TEST_MAIN(TestRecordPredicates)
#include "tst_recordpredicates.moc"
