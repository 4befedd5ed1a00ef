// The organisation cache's tables: user lookups, merge and serial rules,
// teams, plans, unread counts, departments (also with cyclic parents) and
// presence. No service is involved: nothing here sends a request.

#include "TestMain.h"
#include "api/records/org_records.h"
#include "api/records/server_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "org/TeamPool.h"

#include <QtTest>

namespace {

// Fills the TeamPool singleton with small hand-made records and reads them back through its
// lookups, so the expected values follow from the records a case adds and from their order. Users
// and departments are listed by an insert serial, which the pool hands out on adding and on
// touching and which starts again at 1 after ClearAll(). The tables outlive the singleton object,
// so init() has to empty them before each case. AppConfig's customType is a second piece of shared
// state: the cases that change it set it back to 0.
constexpr quint64 kTeam = 7;

// The defaults describe a main membership with organisation index 0. The status matters for the
// presence cases: a user whose status is "invited" keeps reading as code 0 there. The casts are
// needed because the records hold signed ids while the pool's functions take unsigned ones.
user_info makeUser(quint64 team, quint64 id, const QString& name, quint64 orgIndex = 0, bool primary = true)
{
    user_info u;
    u.teamIndex = qint64(team);
    u.index = qint64(id);
    u.name = name;
    u.organization_index = qint64(orgIndex);
    u.is_primary = primary;
    u.status = QStringLiteral("approval");
    return u;
}

// A parent of 0 puts the department directly under the team.
department_info makeDepartment(quint64 team, quint64 id, const QString& name, quint64 parent)
{
    department_info d;
    d.teamIndex = qint64(team);
    d.index = qint64(id);
    d.name = name;
    d.parent = qint64(parent);
    return d;
}

team_info makeTeam(quint64 id, const QString& name)
{
    team_info t;
    t.index = qint64(id);
    t.name = name;
    return t;
}

// Asks for the instance on every call instead of keeping a pointer, since tablesOutliveTheObject()
// destroys the object in the middle of a case.
TeamPool* pool()
{
    return TeamPool::instance();
}

// Takes a copy because AddUser() writes the serial and the cleaned e-mail back into its argument.
// Cases that check those values call AddUser() with a named record instead.
void add(user_info u)
{
    pool()->AddUser(u);
}

} // namespace

// Slots with a _data partner run once per row, and init() runs before each of those rows too, so a
// row never sees records or serials left by the one before.
class TestTeamPool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { new AppConfig(this); }
    void init() { pool()->ClearAll(); }
    // Only the object goes here; emptying the tables is ClearAll()'s work.
    void cleanupTestCase() { TeamPool::DestroyInstance(); }

    void keysAndEmptyRecord()
    {
        QCOMPARE(TeamPool::MakeKey(7, 12345), QString("7|12345"));
        QCOMPARE(TeamPool::MakeKey(0, 5), QString("0|5"));
        // The largest id shows that the key is written from an unsigned number; by way of a signed
        // one it would read "1|-1".
        QCOMPARE(TeamPool::MakeKey(1, std::numeric_limits<quint64>::max()),
                 QString("1|18446744073709551615"));

        // User 5 is cached, so the empty records in the loop come from the zero team or zero user
        // id and not from a missing user.
        add(makeUser(kTeam, 5, "Five"));
        QWidget requester;
        for (auto ids : { std::make_pair(0ull, 5ull), std::make_pair(kTeam, 0ull) }) {
            // A requester is passed along, yet an id of 0 must not queue a fetch; the pending
            // count after the loop checks that.
            const user_info& empty = pool()->GetUser(ids.first, ids.second, 0, &requester);
            QCOMPARE(empty.name, QString("   "));
            QCOMPARE(empty.index, qint64(0));
        }
        QCOMPARE(pool()->PendingFetchCount(), 0);
        // Comparing addresses shows that two different misses return the same shared empty record.
        QCOMPARE(&pool()->GetUser(kTeam, 99), &pool()->GetUser(kTeam, 98));
        QCOMPARE(pool()->GetUserName(kTeam, 99), QString("   "));
        QCOMPARE(pool()->GetUserName(kTeam, 5), QString("Five"));
        QCOMPARE(pool()->GetUserName(kTeam + 1, 5), QString("   "));
    }

    // Which record a lookup by organisation index picks.
    void findByOrganisationIndex_data()
    {
        QTest::addColumn<QVector<quint64>>("indexes");
        // A position in indexes, not an organisation index.
        QTest::addColumn<int>("primaryAt"); // -1: no record flagged
        QTest::addColumn<quint64>("asked");
        QTest::addColumn<int>("found"); // position in indexes, -1 none
        // Asking for index 0 means "whichever fits": a lone record matches even though its own
        // index is 9.
        QTest::newRow("single record, any index") << QVector<quint64> { 9 } << -1 << 0ull << 0;
        QTest::newRow("single record, its index") << QVector<quint64> { 9 } << -1 << 9ull << 0;
        // Any other index has to match exactly, even when there is just one record.
        QTest::newRow("single record, other index") << QVector<quint64> { 9 } << -1 << 5ull << -1;
        // With several records, index 0 needs either one flagged as main or one whose own index is
        // 0; otherwise nothing is found.
        QTest::newRow("two, none main, none of index 0") << QVector<quint64> { 5, 9 } << -1 << 0ull << -1;
        QTest::newRow("two, second main") << QVector<quint64> { 5, 9 } << 1 << 0ull << 1;
        QTest::newRow("two, none main, one of index 0") << QVector<quint64> { 5, 0 } << -1 << 0ull << 1;
        // An exact index wins over the main flag: 5 is asked for and found although 9 is the main
        // record.
        QTest::newRow("two, by index") << QVector<quint64> { 5, 9 } << 1 << 5ull << 0;
    }

    void findByOrganisationIndex()
    {
        QFETCH(QVector<quint64>, indexes);
        QFETCH(int, primaryAt);
        QFETCH(quint64, asked);
        QFETCH(int, found);
        // All records belong to user 42 and differ in organisation index, name and flag. A
        // primaryAt of -1 equals no i, so then none is flagged.
        for (int i = 0; i < indexes.size(); ++i)
            add(makeUser(kTeam, 42, QStringLiteral("Dept%1").arg(indexes[i]), indexes[i], i == primaryAt));
        const user_info* u = pool()->FindUser(kTeam, 42, asked);
        if (found < 0) {
            QVERIFY(!u);
            QCOMPARE(pool()->GetUser(kTeam, 42, asked).name, QString("   "));
        } else {
            QVERIFY(u);
            QCOMPARE(quint64(u->organization_index), indexes[found]);
            // GetUser() hands out the stored record itself, at the same address as FindUser()
            // returns.
            QCOMPARE(&pool()->GetUser(kTeam, 42, asked), u);
        }
        QVERIFY(!pool()->FindUser(kTeam + 1, 42, asked));
    }

    void mergeAndSerials()
    {
        user_info first = makeUser(kTeam, 1, "Ann");
        first.account = "ann";
        // Text that is no e-mail address is emptied, and the caller's record shows it after the
        // call.
        first.email = "ann-no-address";
        pool()->AddUser(first);
        QCOMPARE(first.insertSerial, qint64(1));
        QCOMPARE(first.email, QString());

        add(makeUser(kTeam, 2, "Bob"));
        // This record has no account set, so the merge has to fill it from the stored one, while
        // the name and e-mail are replaced.
        user_info again = makeUser(kTeam, 1, "Ann Lee");
        again.email = "ann@example.com";
        pool()->AddUser(again);
        const user_info* ann = pool()->FindUser(kTeam, 1, 0);
        QVERIFY(ann);
        QCOMPARE(ann->name, QString("Ann Lee"));
        QCOMPARE(ann->insertSerial, qint64(1)); // the first serial stays
        QCOMPARE(ann->account, QString("ann")); // an empty account takes the stored one
        QCOMPARE(ann->email, QString("ann@example.com"));

        // A second membership is a second record with a later serial.
        add(makeUser(kTeam, 1, "Ann (second)", 77, false));
        const user_info* second = pool()->FindUser(kTeam, 1, 77);
        QVERIFY(second);
        // Ann has 1 and Bob 2; replacing Ann used up no number, so the next new record gets 3.
        QCOMPARE(second->insertSerial, qint64(3));
        QCOMPARE(pool()->FindUser(kTeam, 1, 0)->name, QString("Ann Lee"));

        // Ignored: no id, no name.
        add(makeUser(kTeam, 0, "Nobody"));
        // An empty name is refused although the id is valid.
        add(makeUser(kTeam, 3, QString()));
        QVERIFY(!pool()->FindUser(kTeam, 3, 0));

        QVector<user_info> list;
        pool()->GetUsers(kTeam, list);
        // The two memberships of user 1 count as two records.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].name, QString("Ann Lee"));
        QCOMPARE(list[1].name, QString("Bob"));
        QCOMPARE(list[2].name, QString("Ann (second)"));

        // Touching re-stamps in the listed order.
        pool()->TouchUsers(kTeam,
                           { makeUser(kTeam, 2, "x"), makeUser(kTeam, 1, "x"), makeUser(kTeam, 9, "x") });
        // Team 0 makes this call do nothing. Had it re-stamped the record with index 77, "Ann
        // (second)" would be last in the list below instead of first.
        pool()->TouchUsers(0, { makeUser(kTeam, 1, "x", 77) });
        list.clear();
        pool()->GetUsers(kTeam, list);
        // "Ann (second)" keeps serial 3, while Bob and then Ann Lee got later ones. So touching
        // matches the organisation index as well as the user id, and the name "x" is not taken
        // over.
        QCOMPARE(list[0].name, QString("Ann (second)"));
        QCOMPARE(list[1].name, QString("Bob"));
        QCOMPARE(list[2].name, QString("Ann Lee"));

        pool()->ClearAll();
        QVERIFY(!pool()->FindUser(kTeam, 1, 0));
        user_info after = makeUser(kTeam, 5, "After");
        pool()->AddUser(after);
        // ClearAll() also resets the serial counter, not just the tables.
        QCOMPARE(after.insertSerial, qint64(1));
    }

    void accountsAndOrdering()
    {
        user_info a = makeUser(kTeam, 100, "Zoe");
        a.account = "shared";
        user_info b = makeUser(kTeam, 99, "adam");
        b.account = "shared";
        user_info c = makeUser(kTeam + 1, 5, "Other team");
        c.account = "shared";
        pool()->AddUser(a);
        pool()->AddUser(b);
        pool()->AddUser(c);
        // Key text order: 7|100 before 7|99, so the last match is user 99.
        QCOMPARE(pool()->FindUserIdByAccount(kTeam, "shared"), quint64(99));
        // Accounts are compared with case, and 0 means that no user was found.
        QCOMPARE(pool()->FindUserIdByAccount(kTeam, "Shared"), quint64(0));
        QCOMPARE(pool()->FindUserIdByAccount(kTeam + 1, "shared"), quint64(5));

        // "Z" is 90 and "a" is 97, so capitals come before small letters.
        QVERIFY(pool()->UserNameLessThan(kTeam, 100, 99)); // "Zoe" < "adam" by code units
        QVERIFY(!pool()->UserNameLessThan(kTeam, 99, 100));
        QVERIFY(pool()->UserNameLessThan(kTeam, 99, 5000)); // cached before uncached
        QVERIFY(!pool()->UserNameLessThan(kTeam, 5000, 99));
        // When neither user is cached, the lower id comes first.
        QVERIFY(pool()->UserNameLessThan(kTeam, 4000, 5000));
        // A comparison used for sorting must say false for equal items, whether the user is cached
        // or not.
        QVERIFY(!pool()->UserNameLessThan(kTeam, 99, 99));
        QVERIFY(!pool()->UserNameLessThan(kTeam, 5000, 5000));
    }

    void userNames_data()
    {
        QTest::addColumn<QVector<quint64>>("ids");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        // The dots stand for a named user beyond the limit: D is found after three names, so the
        // text ends there.
        QTest::newRow("five named, max 3") << QVector<quint64> { 1, 2, 3, 4, 5 } << 3 << "A, B, C...";
        QTest::newRow("three named, max 3") << QVector<quint64> { 1, 2, 3 } << 3 << "A, B, C";
        // Uncached ids are passed over without counting towards max, and they do not cause dots by
        // themselves.
        QTest::newRow("uncached skipped") << QVector<quint64> { 1, 8, 9, 2, 3 } << 3 << "A, B, C";
        // User 9 is skipped and user 1 is already over a limit of 0, so only the dots are left.
        QTest::newRow("max 0") << QVector<quint64> { 9, 1 } << 0 << "...";
        QTest::newRow("nothing named") << QVector<quint64> { 8, 9 } << 0 << "";
    }

    void userNames()
    {
        QFETCH(QVector<quint64>, ids);
        QFETCH(int, max);
        QFETCH(QString, text);
        const char* names[] = { "A", "B", "C", "D", "E" };
        for (quint64 i = 1; i <= 5; ++i)
            add(makeUser(kTeam, i, names[i - 1]));
        QCOMPARE(pool()->GetUserNames(kTeam, ids, max), text);
    }

    void teams()
    {
        QVERIFY(!pool()->HasTeams());
        pool()->AddTeam(makeTeam(3, "b"));
        pool()->AddTeam(makeTeam(1, "B"));
        pool()->AddTeam(makeTeam(2, "a"));
        QCOMPARE(pool()->GetTeamCount(), 3);
        QVERIFY(pool()->HasTeam(2));
        QVERIFY(pool()->GetTeam(2));
        QCOMPARE(pool()->GetTeam(2)->name, QString("a"));
        QVERIFY(!pool()->GetTeam(9));

        // Reads the list afresh on each call, so the same lambda shows the effect of a changed
        // customType or a new team.
        auto order = [] {
            QVector<team_info> list;
            pool()->GetTeams(list);
            QStringList names;
            for (const team_info& t : list)
                names << t.name;
            return names;
        };
        // By name in code unit order: "B" is 66, "a" 97 and "b" 98, although the ids were added as
        // 3, 1, 2.
        QCOMPARE(order(), QStringList({ "B", "a", "b" }));
        AppConfig::instance()->customType = 3;
        QCOMPARE(order(), QStringList({ "B", "a", "b" })); // ids 1, 2, 3
        // The order by id happens to equal the order by name for the first three teams. This one
        // separates them: by id 0 it comes first, by name it would come last.
        pool()->AddTeam(makeTeam(0, "first by id"));
        QCOMPARE(order(), QStringList({ "first by id", "B", "a", "b" }));
        AppConfig::instance()->customType = 0;
        // Has to go again, or the removed lists below would contain team 0 too.
        pool()->RemoveTeam(0);

        QVector<quint64> added;
        QVector<quint64> removed;
        pool()->GetAddedTeams({ makeTeam(5, "new"), makeTeam(2, "a"), makeTeam(4, "new too") }, added);
        // In the order of the list passed in, 5 before 4, whereas the removed ids come in rising
        // order.
        QCOMPARE(added, QVector<quint64>({ 5, 4 }));
        pool()->GetRemovedTeams({ makeTeam(2, "a") }, removed);
        QCOMPARE(removed, QVector<quint64>({ 1, 3 }));
        removed.clear();
        added.clear();
        pool()->GetRemovedTeams({}, removed);
        pool()->GetAddedTeams({}, added);
        // An empty list reads as "no teams left" and reports every cached team as removed, so a
        // caller must not pass one when it merely has no answer.
        QCOMPARE(removed, QVector<quint64>({ 1, 2, 3 }));
        QVERIFY(added.isEmpty());

        // Set before the removal, to show that the counter stays behind when the team goes.
        pool()->SetNoteUnreadCount(3, 2);
        pool()->RemoveTeam(3);
        QCOMPARE(pool()->GetTeamName(3), QString("   "));
        QCOMPARE(pool()->GetNoteUnreadCount(3), 2); // only the team table changes
    }

    void plans_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("nonPremium");
        QTest::newRow("no plan") << false << "" << true;
        QTest::newRow("empty type") << true << "" << true;
        // The type is compared with case, so only the exact text "premium" counts.
        QTest::newRow("Premium") << true << "Premium" << true;
        QTest::newRow("free") << true << "free" << true;
        QTest::newRow("premium") << true << "premium" << false;
    }

    void plans()
    {
        QFETCH(bool, stored);
        QFETCH(QString, type);
        QFETCH(bool, nonPremium);
        if (stored) {
            license_info plan;
            plan.team_index = qint64(kTeam);
            plan.license_type = type;
            plan.user_count = 30;
            pool()->SetTeamPlan(plan);
            QCOMPARE(pool()->GetTeamPlan(kTeam).user_count, 30);
        } else {
            // A team index of 0 is how a caller can tell that no plan is stored.
            QCOMPARE(pool()->GetTeamPlan(kTeam).team_index, qint64(0));
        }
        QCOMPARE(pool()->IsNonPremiumTeam(kTeam), nonPremium);
    }

    // Each counter alone: a new record keeps the others at 0.
    void unreadCounters_data()
    {
        // An index into both function tables of unreadCounters(). Rows, getters and setters must
        // stay in the same order, and the 6 in the loop and the wrap-around must follow their
        // number.
        QTest::addColumn<int>("which");
        QTest::newRow("rooms") << 0;
        QTest::newRow("feed notifications") << 1;
        QTest::newRow("notes") << 2;
        QTest::newRow("votes") << 3;
        QTest::newRow("to-dos") << 4;
        QTest::newRow("schedules") << 5;
    }

    void unreadCounters()
    {
        using Get = int (TeamPool::*)(quint64) const;
        using Set = void (TeamPool::*)(quint64, int);
        const Get getters[] = { &TeamPool::GetRoomUnreadCount, &TeamPool::GetInformFeedUnreadCount,
                                &TeamPool::GetNoteUnreadCount, &TeamPool::GetVoteUnreadCount,
                                &TeamPool::GetTodoUnreadCount, &TeamPool::GetScheduleUnreadCount };
        const Set setters[] = { &TeamPool::SetRoomUnreadCount, &TeamPool::SetInformFeedUnreadCount,
                                &TeamPool::SetNoteUnreadCount, &TeamPool::SetVoteUnreadCount,
                                &TeamPool::SetTodoUnreadCount, &TeamPool::SetScheduleUnreadCount };
        QFETCH(int, which);
        TeamPool* p = pool();
        QCOMPARE((p->*getters[which])(kTeam), 0);
        QCOMPARE(p->GetTeamUnreadTotal(kTeam), 0);
        (p->*setters[which])(kTeam, 4);
        // Catches a setter that writes to the wrong counter, which the total alone would not show.
        for (int i = 0; i < 6; ++i)
            QCOMPARE((p->*getters[i])(kTeam), i == which ? 4 : 0);
        QCOMPARE(p->GetTeamUnreadTotal(kTeam), 4);
        // Another counter changes alone; 0 keeps the record.
        (p->*setters[(which + 1) % 6])(kTeam, 10);
        // The neighbour is taken modulo 6, so schedules (5) is paired with rooms (0). The total is
        // then 4 + 10 = 14, and 10 once the first counter is set to 0.
        QCOMPARE((p->*getters[which])(kTeam), 4);
        QCOMPARE(p->GetTeamUnreadTotal(kTeam), 14);
        (p->*setters[which])(kTeam, 0);
        QCOMPARE(p->GetTeamUnreadTotal(kTeam), 10);
        QCOMPARE(p->GetTeamUnreadTotal(kTeam + 1), 0);
    }

    void departments()
    {
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        // The tree is A with B and D below it, and C below B. D is added before C, so C gets
        // serial 4.
        department_info a = makeDepartment(kTeam, 1, "A", 0);
        department_info b = makeDepartment(kTeam, 2, "B", 1);
        department_info d = makeDepartment(kTeam, 4, "D", 1);
        department_info c = makeDepartment(kTeam, 3, "C", 2);
        // Pointers, so that AddDepartment() writes the serials into the named records and
        // c.insertSerial can be read afterwards.
        for (department_info* x : { &a, &b, &d, &c })
            pool()->AddDepartment(*x);
        QCOMPARE(c.insertSerial, qint64(4));
        // Id 0 is refused because 0 stands for the team itself, as a parent and in
        // GetTeamOrDepartmentName().
        department_info zero = makeDepartment(kTeam, 0, "zero", 0);
        pool()->AddDepartment(zero);
        QVERIFY(!pool()->GetDepartment(kTeam, 0));

        QCOMPARE(pool()->GetDepartmentPath(kTeam, 3), QStringList({ "A", "B", "C" }));
        QCOMPARE(pool()->GetDepartmentPathText(kTeam, 3), QString("A > B > C"));
        // An unknown department gives an empty path text, not the three blanks that the name
        // lookups return.
        QCOMPARE(pool()->GetDepartmentPathText(kTeam, 9), QString());
        QVector<quint64> out;
        // With true the search goes on below the children, so C (3) is found through B; with false
        // only B and D are returned.
        pool()->GetSubDepartmentIds(kTeam, 1, true, out);
        QCOMPARE(out, QVector<quint64>({ 2, 3, 4 }));
        out.clear();
        pool()->GetSubDepartmentIds(kTeam, 1, false, out);
        QCOMPARE(out, QVector<quint64>({ 2, 4 }));
        out.clear();
        pool()->GetSubDepartmentIds(kTeam, 0, false, out);
        QCOMPARE(out, QVector<quint64>({ 1 }));

        QCOMPARE(pool()->GetTeamOrDepartmentName(kTeam, 0), QString("Seven"));
        QCOMPARE(pool()->GetTeamOrDepartmentName(kTeam, 2), QString("B"));
        QCOMPARE(pool()->GetTeamOrDepartmentName(kTeam, 99), QString("   "));

        // Replacing keeps the serial; touching re-stamps.
        department_info renamed = makeDepartment(kTeam, 2, "B2", 1);
        pool()->AddDepartment(renamed);
        QCOMPARE(renamed.insertSerial, qint64(2));
        // The touching record has an empty name and parent 0, yet the stored name stays "B2": only
        // the serial is renewed, which moves B2 to the end.
        pool()->TouchDepartments(kTeam, { makeDepartment(kTeam, 2, "", 0) });
        QVector<department_info> list;
        pool()->GetDepartments(kTeam, list);
        QCOMPARE(list.last().name, QString("B2"));

        // A missing parent starts the path even when the grandparent is there.
        pool()->SetTeamOrganization(kTeam, "Seven", {},
                                    { makeDepartment(kTeam, 1, "A", 0), makeDepartment(kTeam, 3, "C", 2) });
        QCOMPARE(pool()->GetDepartmentPath(kTeam, 3), QStringList({ "C" }));
        // The new organisation replaces the team's departments, so one that is not in it is gone.
        QVERIFY(!pool()->GetDepartment(kTeam, 4));
    }

    // Parent ids from the service that run in a circle: 1 -> 2 -> 3 -> 1, and
    // 4 under 3; a department that is its own parent (5).
    void cyclicDepartments()
    {
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        pool()->SetTeamOrganization(kTeam, "Seven", {},
                                    { makeDepartment(kTeam, 1, "One", 3), makeDepartment(kTeam, 2, "Two", 1),
                                      makeDepartment(kTeam, 3, "Three", 2),
                                      makeDepartment(kTeam, 4, "Four", 3),
                                      makeDepartment(kTeam, 5, "Self", 5) });
        // Going up from 4 passes 3, 2 and 1 and stops where 3 would come a second time; the path
        // is then given from the top down.
        QCOMPARE(pool()->GetDepartmentPath(kTeam, 4), QStringList({ "One", "Two", "Three", "Four" }));
        // The same walk from inside the circle: 1, 3, 2, then 1 again ends it.
        QCOMPARE(pool()->GetDepartmentPath(kTeam, 1), QStringList({ "Two", "Three", "One" }));
        QCOMPARE(pool()->GetDepartmentPath(kTeam, 5), QStringList({ "Self" }));

        QVector<quint64> out;
        pool()->GetSubDepartmentIds(kTeam, 1, true, out);
        QCOMPARE(out, QVector<quint64>({ 2, 3, 4 })); // 1 never comes back under 3
        out.clear();
        // A department that is its own parent is not its own child, so the result is empty instead
        // of {5} or an endless search.
        pool()->GetSubDepartmentIds(kTeam, 5, true, out);
        QVERIFY(out.isEmpty());
        out.clear();
        pool()->GetSubDepartmentIds(kTeam, 3, true, out);
        QCOMPARE(out, QVector<quint64>({ 1, 2, 4 }));
    }

    void organisationReplacesDepartments()
    {
        // A single department can be stored for a team that is not cached, unlike a whole
        // organisation.
        department_info loose = makeDepartment(kTeam, 1, "A", 0);
        pool()->AddDepartment(loose);
        // An unknown team stores nothing at all.
        pool()->SetTeamOrganization(kTeam, "Seven", { makeUser(kTeam, 1, "Ann") },
                                    { makeDepartment(kTeam, 2, "B", 0) });
        QVERIFY(!pool()->FindUser(kTeam, 1, 0));
        QVERIFY(!pool()->GetDepartment(kTeam, 2));
        QVERIFY(pool()->GetDepartment(kTeam, 1));

        pool()->AddTeam(makeTeam(kTeam, "Old"));
        pool()->AddTeam(makeTeam(kTeam + 1, "Other"));
        // Same id 1 in another team, to show that the replacement below stays within its own team.
        department_info other = makeDepartment(kTeam + 1, 1, "Other A", 0);
        pool()->AddDepartment(other);
        pool()->SetTeamOrganization(kTeam, "Seven", { makeUser(kTeam, 1, "Ann") },
                                    { makeDepartment(kTeam, 3, "C", 0), makeDepartment(kTeam, 1, "A", 0) });
        // The call renames the cached team too, from "Old" to "Seven".
        QCOMPARE(pool()->GetTeamName(kTeam), QString("Seven"));
        QCOMPARE(pool()->GetUserName(kTeam, 1), QString("Ann"));
        QVector<department_info> list;
        pool()->GetDepartments(kTeam, list);
        QCOMPARE(list.size(), 2);
        // A had serial 1 before, yet it now comes after C. A replaced organisation gives out new
        // serials, where AddDepartment() on its own would have kept the old one.
        QCOMPARE(list[0].name, QString("C")); // new serials in list order
        QCOMPARE(list[1].name, QString("A"));
        // One counter serves all teams, so these serials go on from the other team's department.
        QVERIFY(list[0].insertSerial > other.insertSerial);
        QVERIFY(pool()->GetDepartment(kTeam + 1, 1));
    }

    void departmentEditionFlags()
    {
        // The record always carries both objects; customType decides which of them sets a flag.
        const QJsonObject extra { { "qb", QJsonObject { { "contractor", 1 } } },
                                  { "morv", QJsonObject { { "executives", 1 } } } };
        for (int edition : { 0, 4, 6 }) {
            AppConfig::instance()->customType = edition;
            // The ids are 10, 14 and 16, so each round stores a new department and never reads
            // flags left by an earlier one.
            department_info d = makeDepartment(kTeam, 10 + quint64(edition), "X", 0);
            d.extra = extra;
            pool()->AddDepartment(d);
            const department_info* stored = pool()->GetDepartment(kTeam, 10 + quint64(edition));
            QVERIFY(stored);
            QCOMPARE(stored->extraFlags.contractor, edition == 4);
            QCOMPARE(stored->extraFlags.executives, edition == 6);
        }
        AppConfig::instance()->customType = 0;
    }

    void presence_data()
    {
        QTest::addColumn<QString>("pc");
        QTest::addColumn<QString>("mobile");
        // 9 is only a marker in this table, which presence() turns into the code set beforehand.
        QTest::addColumn<int>("code"); // 9: the earlier code stays
        QTest::newRow("on line") << "on_line"
                                 << "installed" << 1;
        QTest::newRow("left seat") << "left_seat"
                                   << "" << 2;
        // For "off_line" the mobile text decides between 3 and 4; any text but these two leaves
        // the earlier code alone.
        QTest::newRow("off line, not installed") << "off_line"
                                                 << "not_installed" << 3;
        QTest::newRow("off line, installed") << "off_line"
                                             << "installed" << 4;
        QTest::newRow("on notice") << "on_notice"
                                   << "x" << 5;
        QTest::newRow("off line, no mobile text") << "off_line"
                                                  << "" << 9;
        QTest::newRow("off line, other mobile text") << "off_line"
                                                     << "maybe" << 9;
        // The texts are compared with case, so the capital letter makes this one unknown.
        QTest::newRow("unknown pc text") << "On_line"
                                         << "installed" << 9;
        QTest::newRow("both empty") << ""
                                    << "" << 9;
    }

    void presence()
    {
        QFETCH(QString, pc);
        QFETCH(QString, mobile);
        QFETCH(int, code);
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        add(makeUser(kTeam, 5, "Five"));
        // Gives the user code 2 first, so that "unchanged" can be told from "never set", which is
        // 0.
        pool()->SetUserStatus(kTeam, 5, "left_seat", "");
        pool()->SetUserStatus(kTeam, 5, pc, mobile);
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), code == 9 ? 2 : code);
    }

    void presenceRules()
    {
        add(makeUser(kTeam, 5, "Five"));
        pool()->SetUserStatus(kTeam, 5, "on_line", "");
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), 0); // team not cached
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        pool()->SetUserStatus(0, 5, "on_line", "");
        pool()->SetUserStatus(kTeam, 0, "on_line", "");
        // Still 0 now that the team is cached: the first call was dropped, not stored and hidden
        // until the team arrived.
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), 0);
        pool()->SetUserStatus(kTeam, 5, "on_line", "");
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), 1);
        QCOMPARE(pool()->GetUserStatus(kTeam, 6), 0); // uncached user

        user_info pending = makeUser(kTeam, 6, "Six");
        // A user who is only invited shows no presence, even with team and user both cached.
        pending.status = "invited";
        pool()->AddUser(pending);
        pool()->SetUserStatus(kTeam, 6, "on_line", "");
        QCOMPARE(pool()->GetUserStatus(kTeam, 6), 0);

        // One code per user across teams; it outlives the team's removal.
        pool()->AddTeam(makeTeam(kTeam + 1, "Eight"));
        add(makeUser(kTeam + 1, 5, "Five too"));
        QCOMPARE(pool()->GetUserStatus(kTeam + 1, 5), 1);
        pool()->RemoveTeam(kTeam);
        // Setting a code needs the cached team, but reading it does not.
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), 1);

        // Three computer texts against two mobile texts: the call takes both maps or nothing, so
        // user 5 stays at 1.
        QMap<quint64, QString> pcTexts { { 5, "left_seat" }, { 6, "on_line" }, { 7, "on_line" } };
        QMap<quint64, QString> mobileTexts { { 5, "" }, { 6, "" } };
        pool()->SetUserStatuses(kTeam + 1, pcTexts, mobileTexts);
        QCOMPARE(pool()->GetUserStatus(kTeam + 1, 5), 1); // sizes differ: nothing
        // Only the sizes have to agree, not the keys: 7 has no mobile text and 9 no computer text,
        // and user 5 is still updated.
        mobileTexts.insert(9, "");
        pool()->SetUserStatuses(kTeam + 1, pcTexts, mobileTexts);
        QCOMPARE(pool()->GetUserStatus(kTeam + 1, 5), 2);
    }

    // The presence reply that the room list and the chat windows share.
    void presenceReply_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("withUsers");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("five"); // user 5's code afterwards (was left seat, 2)
        QTest::newRow("success") << 0 << true << true << 1;
        // A result of 0 is not enough: without users the reply counts as not applied and the codes
        // stay.
        QTest::newRow("success without users") << 0 << false << false << 2;
        QTest::newRow("failure") << 500 << true << false << 2;
    }

    void presenceReply()
    {
        QFETCH(int, result);
        QFETCH(bool, withUsers);
        QFETCH(bool, applied);
        QFETCH(int, five);
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        pool()->AddTeam(makeTeam(kTeam + 1, "Eight"));
        add(makeUser(kTeam, 5, "Five"));
        add(makeUser(kTeam, 6, "Six"));
        add(makeUser(kTeam + 1, 6, "Six elsewhere"));
        // Puts user 5 at 2, so an ignored reply can be seen by the code that remains.
        pool()->SetUserStatus(kTeam, 5, "left_seat", "");
        get_user_pcstatus_team_Ret record;
        record.result = result;
        record.arg.teamIndex = qint64(kTeam);
        if (withUsers) {
            // Together with the mobile texts, user 5 becomes 1 and user 6, off line but installed,
            // becomes 4.
            record.users = { { 5, "on_line" }, { 6, "off_line" } };
            record.users_mobile = { { 5, "" }, { 6, "installed" } };
        }
        QCOMPARE(pool()->ApplyPresenceReply(record), applied);
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), five);
        QCOMPARE(pool()->GetUserStatus(kTeam, 6), applied ? 4 : 0);
    }

    void clearAllEmptiesEverything()
    {
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        add(makeUser(kTeam, 5, "Five"));
        department_info d = makeDepartment(kTeam, 1, "A", 0);
        pool()->AddDepartment(d);
        pool()->SetUserStatus(kTeam, 5, "on_line", "");
        pool()->SetVoteUnreadCount(kTeam, 3);
        license_info plan;
        plan.team_index = qint64(kTeam);
        plan.license_type = "premium";
        pool()->SetTeamPlan(plan);
        pool()->ClearAll();
        QVERIFY(!pool()->HasTeams());
        QVERIFY(!pool()->FindUser(kTeam, 5, 0));
        QVERIFY(!pool()->GetDepartment(kTeam, 1));
        QCOMPARE(pool()->GetTeamUnreadTotal(kTeam), 0);
        // The stored plan was "premium", so this shows that the plan is gone as well.
        QVERIFY(pool()->IsNonPremiumTeam(kTeam));
        // An uncached team or user would read as 0 anyway. Adding both again shows that the
        // presence code itself was cleared.
        pool()->AddTeam(makeTeam(kTeam, "Seven"));
        add(makeUser(kTeam, 5, "Five"));
        QCOMPARE(pool()->GetUserStatus(kTeam, 5), 0);
        department_info again = makeDepartment(kTeam, 2, "B", 0);
        pool()->AddDepartment(again);
        // The department serials start from 1 again too.
        QCOMPARE(again.insertSerial, qint64(1));
    }

    // The tables belong to the process, not to the object.
    void tablesOutliveTheObject()
    {
        add(makeUser(kTeam, 5, "Five"));
        // The next pool() call makes a new object, which finds the user still in the tables.
        TeamPool::DestroyInstance();
        QCOMPARE(pool()->GetUserName(kTeam, 5), QString("Five"));
    }
};

ZENTRO_TEST_MAIN(TestTeamPool)
#include "tst_teampool.moc"
