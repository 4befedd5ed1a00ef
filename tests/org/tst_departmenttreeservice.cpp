// The organisation tree against the demo service with a generated
// organisation of 300 colleagues in nested departments: the build from the
// cache, departments loaded when they open (requests counted), the ticks of
// the member picker, the search, the team reload, the refresh of the rows in
// view, and the rows and trees that must survive a load that waits.

#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace treekit;

namespace {

// Patterns in braces match one path segment each. The tests count requests per pattern, so this
// one counts loads of a single department, while a load of the team's own top level is counted
// under the next.
const QString kChildRoute = QStringLiteral("/v3/team/child/{team}/{department}");
const QString kRootChildRoute = QStringLiteral("/v3/team/child/{team}");
// Sent as a POST whose body lists department ids, so a whole subtree comes with one request. The
// GET counts of kChildRoute leave it out.
const QString kSubtreeRoute = QStringLiteral("/v3/team/child/{team}/department");
const QString kUsersRoute = QStringLiteral("/v3/team/{team}/users");
const QString kAllRoute = QStringLiteral("/v3/team/{team}/all");
const QString kSearchRoute = QStringLiteral("/v3/search/{team}/{limit}");

// Collects direct children only, in display order. A null item gives an empty list, so a
// department that was not found shows up as a wrong size in the calling check instead of a crash.
QVector<DepartmentTreeItem*> userChildren(QTreeWidgetItem* item)
{
    QVector<DepartmentTreeItem*> rows;
    for (int i = 0; item && i < item->childCount(); ++i) {
        // From() may give null for a row that is not a DepartmentTreeItem, hence the check before
        // info is read.
        DepartmentTreeItem* row = DepartmentTreeItem::From(item->child(i));
        if (row && row->info.kind == DepartmentTreeItem::User)
            rows.append(row);
    }
    return rows;
}

// Walks the subtree with its own stack, the starting item included. Because the last pushed child
// is taken first, the rows come out in no display order; callers use them for counts and for
// checks on each row. The item must not be null.
QVector<DepartmentTreeItem*> usersBelow(QTreeWidgetItem* item)
{
    QVector<DepartmentTreeItem*> rows;
    QVector<QTreeWidgetItem*> stack { item };
    while (!stack.isEmpty()) {
        QTreeWidgetItem* current = stack.takeLast();
        for (int i = 0; i < current->childCount(); ++i)
            stack.append(current->child(i));
        DepartmentTreeItem* row = DepartmentTreeItem::From(current);
        if (row && row->info.kind == DepartmentTreeItem::User)
            rows.append(row);
    }
    return rows;
}

// A department reply of one made-up colleague, sent after `delayMs`.
TestReply slowDepartment(qint64 team, qint64 department, qint64 user, int delayMs)
{
    // The colleague's "id" and "oid" are the same number, which is why a test can look the row up
    // with, say, 990001 given twice.
    const QJsonObject colleague { { "id", user },        { "nm", QStringLiteral("Slow Colleague") },
                                  { "oid", user },       { "stat", QStringLiteral("approval") },
                                  { "did", department }, { "pstat", QStringLiteral("on_line") } };
    TestReply reply = TestReply::json(QJsonObject { { "index", team },
                                                    { "name", QStringLiteral("Generated") },
                                                    { "department", QJsonArray() },
                                                    { "users", QJsonArray { colleague } } });
    // The delay keeps the load waiting long enough for a timer in the test to act in the middle of
    // it.
    reply.withDelay(delayMs);
    return reply;
}

} // namespace

// The demo service and its organisation start once for the whole class; init() then gives each
// test an empty cache and a fresh request count. A test fills the cache itself, either with the
// whole organisation or with departments alone, builds its trees from that, and compares rows and
// requests with the demo store. Qt Test runs the slots in the order they are declared, and the
// last test depends on that.
class TestDepartmentTreeService : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // These ids are made up by the generated organisation, so initTestCase() looks them up by
    // name; they stay fixed afterwards.
    qint64 team_ = 0;
    qint64 hq_ = 0;
    qint64 division1_ = 0;
    qint64 division2_ = 0;
    qint64 unit21_ = 0;

    // The concrete path of one department: team 7 and department 12 give "/v3/team/child/7/12".
    // Routed with this path, a failing or slow reply touches that department alone.
    QString childPath(qint64 department) const
    {
        return QStringLiteral("/v3/team/child/%1/%2").arg(team_).arg(department);
    }

    // Lists the paths in the order they were requested, so a test can check the sequence of loads
    // as well as their number. The prefix leaves out the presence, search and whole-team requests.
    QStringList treeRequestPaths() const
    {
        QStringList paths;
        for (const TestRequest& r : org_.service->requests()) {
            if (r.path.startsWith(QLatin1String("/v3/team/child/")))
                paths << r.path;
        }
        return paths;
    }

    // The whole organisation in the cache, the tree shown with its team open.
    bool showFilled(DepartmentTree& tree)
    {
        // The helper reports failure through its result because QVERIFY expands to a plain return,
        // which does not compile in a function returning bool. Callers wrap the call in QVERIFY.
        if (!org_.FillPool())
            return false;
        // The window has a fixed size so that just part of the 301 colleagues can be in view; the
        // presence test counts on that.
        tree.resize(400, 700);
        tree.InitAllDepartment(team_);
        tree.show();
        // The refresh works on the rows in view, so the window must really be on screen before a
        // test goes on.
        if (!QTest::qWaitForWindowExposed(&tree))
            return false;
        tree.RootItem()->setExpanded(true);
        return true;
    }

private slots:
    void initTestCase()
    {
        startTreeTests(this);
        QVERIFY(org_.Start(300));
        team_ = org_.generatedTeam;
        QVERIFY(team_ != 0);
        hq_ = org_.DepartmentId(QStringLiteral("Headquarters"));
        division1_ = org_.DepartmentId(QStringLiteral("Division 1"));
        division2_ = org_.DepartmentId(QStringLiteral("Division 2"));
        unit21_ = org_.DepartmentId(QStringLiteral("Division 2 Unit 1"));
        // Zero must not pass as an id: it stands for the team's own top level in calls such as
        // IsDepartmentLoaded(team_, 0), so a department that was not found would quietly test
        // something else.
        QVERIFY(hq_ && division1_ && division2_ && unit21_);
    }

    void init()
    {
        // The cache and the set of loaded departments outlive the trees. Without both resets, a
        // department opened in an earlier test would count as loaded and the request counts here
        // would come out too low.
        pool()->ClearAll();
        DepartmentTree::ClearLoadedDepartments();
        QVERIFY(testkit::startCounting(*org_.service));
        // Shown boxes and queued answers are kept outside the test object too; leftovers would
        // upset the box count of the next test or answer its box.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    // ---- building

    void buildsEveryColleagueOfTheFilledCache()
    {
        QVERIFY(org_.FillPool());
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        QVERIFY(tree.RootItem());
        DemoTeam t;
        QVERIFY(org_.demo->store().team(team_, &t));
        QCOMPARE(infoOf(tree.RootItem()).name, t.name);
        QCOMPARE(childNames(tree.RootItem()), QStringList({ "Headquarters" }));
        // Every department is there, under its own parent.
        for (const DemoDepartment& d : org_.demo->store().departments(team_)) {
            DepartmentTreeItem* item = tree.FindDepartmentItem(d.index);
            QVERIFY2(item, qPrintable(d.name));
            // A parent of 0 means the department hangs directly under the team. Both branches are
            // cast to the base pointer to match the type that parent() returns.
            QCOMPARE(item->parent(),
                     d.parent ? static_cast<QTreeWidgetItem*>(tree.FindDepartmentItem(d.parent))
                              : static_cast<QTreeWidgetItem*>(tree.RootItem()));
        }
        // Every colleague, in the department of its entry; 300 plus the demo user.
        QCOMPARE(rowsOf(tree, DepartmentTreeItem::User, false).size(), 301);
        QCOMPARE(userChildren(tree.FindDepartmentItem(hq_)).size(), org_.MembersOf(hq_).size());
        QCOMPARE(userChildren(tree.FindDepartmentItem(unit21_)).size(), org_.MembersOf(unit21_).size());
        // Departments are numbered in the order they show, the team first.
        QCOMPARE(tree.DepartmentOrder(0), 1);
        QCOMPARE(tree.DepartmentOrder(hq_), 2);
        // The iterator visits rows from top to bottom, parents before children, so each department
        // must carry a higher number than the one before. The team itself holds 1.
        int last = 1;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            const DepartmentTreeItem* row = DepartmentTreeItem::From(*it);
            // Favourite rows are skipped, as the numbering checked here belongs to the
            // organisation's own departments.
            if (!row || row->info.kind != DepartmentTreeItem::Department || row->info.favorite)
                continue;
            QVERIFY(tree.DepartmentOrder(row->info.id) > last);
            last = tree.DepartmentOrder(row->info.id);
        }
        // Together with the strict rise this rules out gaps: with 7 departments the numbers start
        // at 2 or above and must end at 8, which leaves exactly 2 to 8.
        QCOMPARE(last, 1 + org_.demo->store().departments(team_).size());
        // Building sent nothing: it is made from the cache alone.
        QCOMPARE(org_.Requests("GET", kChildRoute), 0);
    }

    // ---- loading on demand

    void openingADepartmentLoadsItOnceForEveryTreeOfTheTeam()
    {
        // The cache now holds the departments without their colleagues, so a colleague row that
        // appears later must come from a load.
        org_.DepartmentsOnly(team_);
        DepartmentTree first;
        DepartmentTree second;
        first.InitAllDepartment(team_);
        second.InitAllDepartment(team_);
        QVERIFY(rowsOf(first, DepartmentTreeItem::User, false).isEmpty());
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, hq_));

        DepartmentTreeItem* hq = first.FindDepartmentItem(hq_);
        // The load runs inside this call: setExpanded() returns after the reply has been put into
        // the tree, so the checks below need no wait.
        hq->setExpanded(true);
        QCOMPARE(org_.Requests("GET", kChildRoute), 1);
        QCOMPARE(org_.service->requests("GET", kChildRoute).first().path, childPath(hq_));
        QVERIFY(DepartmentTree::IsDepartmentLoaded(team_, hq_));
        const int members = org_.MembersOf(hq_).size();
        QCOMPARE(userChildren(hq).size(), members);
        // The other tree of the team shows them too, without asking again.
        QCOMPARE(userChildren(second.FindDepartmentItem(hq_)).size(), members);
        // And the cache holds them now.
        const DemoUser someone = org_.MembersOf(hq_).last();
        QVERIFY(pool()->FindUser(quint64(team_), quint64(someone.index), 0));
        // Sub-departments are not loaded with it.
        QVERIFY(userChildren(first.FindDepartmentItem(division1_)).isEmpty());

        // Closing and opening again, in either tree, asks nothing more.
        hq->setExpanded(false);
        // Qt reports an expansion only when a closed item opens, so each reopening is preceded by
        // a close.
        hq->setExpanded(true);
        // This row was never opened in the second tree. It still sends nothing, because the loaded
        // set is kept per team and department and not per tree.
        second.FindDepartmentItem(hq_)->setExpanded(true);
        QCOMPARE(org_.Requests("GET", kChildRoute), 1);
        QCOMPARE(userChildren(hq).size(), members);

        // Once the loaded set is emptied (logout, a refresh of the team) it asks again,
        // and the rows are replaced, not doubled.
        DepartmentTree::ClearLoadedDepartments();
        hq->setExpanded(false);
        hq->setExpanded(true);
        // The count was not restarted: one request from the first opening and one from this.
        QCOMPARE(org_.Requests("GET", kChildRoute), 2);
        QCOMPARE(userChildren(hq).size(), members);
    }

    void openingTheTeamLoadsItsTopLevel()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        tree.ExpandRoots();
        QCOMPARE(org_.Requests("GET", kRootChildRoute), 1);
        // Department 0 is the key under which the team's own level is remembered. Headquarters
        // stays closed, so no department request follows.
        QVERIFY(DepartmentTree::IsDepartmentLoaded(team_, 0));
        QCOMPARE(org_.Requests("GET", kChildRoute), 0);
    }

    void ancestorsLoadFromTheTeamDownAndStopAtAFailure()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        // Division 2 fails once: the walk stops there and remembers nothing of it.
        org_.service->route("GET", childPath(division2_), TestReply::empty(500));
        // With true the ancestors are loaded first. The full walk would be team, Headquarters,
        // Division 2, unit; the 500 for Division 2 ends it after three requests, and the unit is
        // never asked for.
        tree.LoadDepartment(tree.FindDepartmentItem(unit21_), true);
        QCOMPARE(treeRequestPaths(),
                 QStringList({ QStringLiteral("/v3/team/child/%1").arg(team_), childPath(hq_),
                               childPath(division2_) }));
        QVERIFY(DepartmentTree::IsDepartmentLoaded(team_, hq_));
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, division2_));
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, unit21_));
        QVERIFY(userChildren(tree.FindDepartmentItem(division2_)).isEmpty());

        // Next time only what is missing is asked, 150 ms apart.
        org_.service->removeRoute("GET", childPath(division2_));
        // Counting starts afresh so that the next list shows the second walk alone.
        QVERIFY(testkit::startCounting(*org_.service));
        QElapsedTimer timer;
        timer.start();
        tree.LoadDepartment(tree.FindDepartmentItem(unit21_), true);
        QCOMPARE(treeRequestPaths(), QStringList({ childPath(division2_), childPath(unit21_) }));
        // Two requests have one pause between them, so 150 ms is the least the walk can take.
        // There is no upper bound, so a slow machine does not fail the test.
        QVERIFY(timer.elapsed() >= 150);
        QCOMPARE(userChildren(tree.FindDepartmentItem(unit21_)).size(), org_.MembersOf(unit21_).size());
        QCOMPARE(userChildren(tree.FindDepartmentItem(division2_)).size(), org_.MembersOf(division2_).size());

        // Every level is loaded by now, so the third walk adds nothing to the two paths above.
        tree.LoadDepartment(tree.FindDepartmentItem(unit21_), true);
        QCOMPARE(treeRequestPaths().size(), 2);
    }

    void aFailedOpeningIsAskedAgainNextTime()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        org_.service->route("GET", childPath(division1_), TestReply::empty(503));
        DepartmentTreeItem* division = tree.FindDepartmentItem(division1_);
        division->setExpanded(true);
        QCOMPARE(org_.Requests("GET", childPath(division1_)), 1);
        // A failed load must not be remembered as done, or the department would stay empty until
        // the loaded set is cleared.
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, division1_));
        org_.service->removeRoute("GET", childPath(division1_));
        division->setExpanded(false);
        division->setExpanded(true);
        // The failed request is counted under the concrete path that was routed for it, so the
        // pattern shows just the retry.
        QCOMPARE(org_.Requests("GET", kChildRoute), 1);
        QCOMPARE(userChildren(division).size(), org_.MembersOf(division1_).size());
    }

    // ---- check boxes

    void tickingADepartmentLoadsAndTicksItsWholeSubtree()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        // The mode is set before the build, so the rows are created for a tree whose departments
        // and colleagues can be ticked.
        tree.treeMode = DepartmentTree::MemberPicker;
        tree.InitAllDepartment(team_);
        QSignalSpy checked(&tree, &DepartmentTree::sig_ItemChecked);
        QSignalSpy unchecked(&tree, &DepartmentTree::sig_ItemUnchecked);
        DepartmentTreeItem* division = tree.FindDepartmentItem(division1_);

        // Unlike an opening, a tick on a department that is not loaded finishes later.
        // sig_ItemChecked marks the moment when the rows are there and ticked, so the checks wait
        // for it.
        division->setCheckState(0, Qt::Checked);
        // The check spreads once the department and all below it came in one request.
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
        QCOMPARE(org_.Requests("POST", kSubtreeRoute), 1);
        QVector<qint64> asked;
        // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53, so the
        // ids survive the conversion.
        for (const QJsonValue& v :
             org_.service->requests("POST", kSubtreeRoute).first().json().value("departments").toArray())
            asked.append(qint64(v.toDouble()));
        // Both lists are sorted because the order of the ids in the request does not matter, only
        // that none is missing, extra or doubled.
        std::sort(asked.begin(), asked.end());
        QVector<qint64> subtree = org_.Subtree(division1_);
        std::sort(subtree.begin(), subtree.end());
        QCOMPARE(asked, subtree);
        for (qint64 id : qAsConst(subtree))
            QVERIFY(DepartmentTree::IsDepartmentLoaded(team_, id));

        // Every colleague below is built and ticked; the ancestors show the mix.
        int expected = 0;
        for (qint64 id : qAsConst(subtree))
            expected += org_.MembersOf(id).size();
        const QVector<DepartmentTreeItem*> below = usersBelow(division);
        QCOMPARE(below.size(), expected);
        for (DepartmentTreeItem* row : below)
            QCOMPARE(row->checkState(0), Qt::Checked);
        // Headquarters is mixed because Division 1 below it is ticked and Division 2 is not.
        QCOMPARE(tree.FindDepartmentItem(hq_)->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(tree.FindDepartmentItem(division2_)->checkState(0), Qt::Unchecked);
        // The signal stands for one tick by the user, however many rows changed with it, and it
        // carries the row that was ticked.
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first().first().value<QTreeWidgetItem*>(), static_cast<QTreeWidgetItem*>(division));

        // One colleague of a unit off: the unit and everything above it partial.
        const qint64 unit = org_.DepartmentId(QStringLiteral("Division 1 Unit 1"));
        DepartmentTreeItem* unitItem = tree.FindDepartmentItem(unit);
        DepartmentTreeItem* one = userChildren(unitItem).first();
        one->setCheckState(0, Qt::Unchecked);
        QCOMPARE(unchecked.count(), 1);
        QCOMPARE(unitItem->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(division->checkState(0), Qt::PartiallyChecked);
        // And on again: Checked all the way up to the division.
        one->setCheckState(0, Qt::Checked);
        // The other colleagues of the unit stayed ticked, so this one completes the unit, and the
        // unit completes the division. The signal count is 2: the division earlier and this
        // colleague now.
        QCOMPARE(unitItem->checkState(0), Qt::Checked);
        QCOMPARE(division->checkState(0), Qt::Checked);
        QCOMPARE(checked.count(), 2);

        // A second tick of a loaded department asks nothing.
        division->setCheckState(0, Qt::Unchecked);
        // The subtree is loaded, so the change spreads within the call and can be checked at once.
        for (DepartmentTreeItem* row : usersBelow(division))
            QCOMPARE(row->checkState(0), Qt::Unchecked);
        division->setCheckState(0, Qt::Checked);
        QCOMPARE(org_.Requests("POST", kSubtreeRoute), 1);
    }

    // ---- search

    void searchKeepsWhatTheTreeCanPlaceInTreeOrder()
    {
        QVERIFY(org_.FillPool());
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        QVector<user_info> users;
        QVector<department_info> departments;
        QVERIFY(tree.SearchOrganization(&tree, QStringLiteral("17"), users, departments));
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        const TestRequest asked = org_.service->requests("GET", kSearchRoute).first();
        // The 200 in the path is the limit the tree sends along with the team.
        QCOMPARE(asked.path, QStringLiteral("/v3/search/%1/200").arg(team_));
        QCOMPARE(asked.query.queryItemValue("query"), QStringLiteral("17"));
        QCOMPARE(asked.query.queryItemValue("type"), QStringLiteral("anywhere"));
        QCOMPARE(asked.query.queryItemValue("user_search_type"), QStringLiteral("231"));
        QVERIFY(!asked.query.hasQueryItem("department"));
        QVERIFY(!asked.query.hasQueryItem("user"));
        // Guards the loop below, which would pass without checking anything if the result were
        // empty.
        QVERIFY(users.size() > 5);
        int last = 0;
        QSet<qint64> departmentsHit;
        for (const user_info& u : qAsConst(users)) {
            QCOMPARE(u.teamIndex, team_);
            QVERIFY(tree.FindParentItem(u.department_index));
            // Equal numbers are allowed, since several hits can share a department: orders 3, 3, 5
            // pass, while 5, 3 fails.
            QVERIFY(tree.DepartmentOrder(u.department_index) >= last);
            last = tree.DepartmentOrder(u.department_index);
            departmentsHit.insert(u.department_index);
        }
        // Hits from one or two departments would say little about the order, so at least three are
        // required.
        QVERIFY(departmentsHit.size() > 2);
        // The search changes no row.
        QCOMPARE(rowsOf(tree, DepartmentTreeItem::User, false).size(), 301);
    }

    void oneCharacterIsNotSearched()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        // The box opens inside SearchOrganization, so its answer has to be queued before the call.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVector<user_info> users;
        QVector<department_info> departments;
        QVERIFY(!tree.SearchOrganization(&tree, QStringLiteral("a"), users, departments));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Please search for at least two characters."));
        // Empty text and a missing parent widget are turned down silently: no request goes out and
        // the box count stays at 1.
        QVERIFY(!tree.SearchOrganization(&tree, QString(), users, departments));
        QVERIFY(!tree.SearchOrganization(nullptr, QStringLiteral("ab"), users, departments));
        QCOMPARE(org_.Requests("GET", kSearchRoute), 0);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
    }

    // The reload started here uses up one unit of the process-wide budget that
    // teamReloadsAreLimited() checks at the end. A further test that reloads a team before it
    // would change the number expected there.
    void aHitTheTreeCannotPlaceReloadsTheTeam()
    {
        // The cache lacks one unit: its colleagues cannot be placed.
        DemoTeam t;
        QVERIFY(org_.demo->store().team(team_, &t));
        addTeam(team_, t.name);
        QVector<department_info> list;
        for (const DemoDepartment& d : org_.demo->store().departments(team_)) {
            // Leaving out this unit makes the cache older than the service: the search can return
            // its colleagues, but the tree has no row to put them under.
            if (d.index != unit21_)
                list.append(department(team_, d.index, d.parent, d.name));
        }
        pool()->SetTeamOrganization(quint64(team_), t.name, {}, list);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        QVERIFY(!tree.FindDepartmentItem(unit21_));

        const DemoUser lost = org_.MembersOf(unit21_).first();
        QVector<user_info> users;
        QVector<department_info> departments;
        // The name may also match colleagues elsewhere, so the result can be true or false. The
        // checks below hold in both cases: hits of the unit are dropped, and the result is true
        // exactly when something is left.
        const bool searched = tree.SearchOrganization(&tree, lost.name, users, departments);
        for (const user_info& u : qAsConst(users))
            QVERIFY(u.department_index != unit21_);
        // Nothing placed and a reload started: the caller shows nothing.
        QCOMPARE(searched, !users.isEmpty());
        // The reload runs after the search has returned, so its request and the rebuilt tree are
        // each waited for.
        QVERIFY(waitUntil([&] { return org_.Requests("GET", kAllRoute) == 1; }));
        // The reload fills the cache again and the tree is built anew from it.
        QVERIFY(waitUntil([&] { return tree.FindDepartmentItem(unit21_) != nullptr; }));
        // A colleague's row is found by team, colleague and the entry of the membership, so the
        // first entry's index is needed as well.
        QVERIFY(tree.FindUserItem(team_, lost.index, lost.membership(team_)->entries.first().index));
        QCOMPARE(org_.Requests("GET", kAllRoute), 1);
    }

    // ---- live refresh

    void theRowsInViewFollowPresenceAndStatus()
    {
        DepartmentTree tree;
        QVERIFY(showFilled(tree));
        DepartmentTreeItem* hq = tree.FindDepartmentItem(hq_);
        hq->setExpanded(true);
        // value(1) gives null if there are fewer than two rows, which the next check reports,
        // where an index would run past the end.
        DepartmentTreeItem* row = userChildren(hq).value(1);
        QVERIFY(row);
        const qint64 who = row->info.id;
        const int before = pool()->GetUserStatus(quint64(team_), quint64(who));
        DemoUser u;
        QVERIFY(org_.demo->store().user(who, &u));
        // The presence is turned to the opposite of what the store holds. Setting the same value
        // again would leave nothing to observe.
        QVERIFY(org_.demo->store().setPresence(
            who, u.pcStatus == QLatin1String("on_line") ? "off_line" : "on_line"));
        QVERIFY(org_.demo->store().setStatusMessage(who, team_, QStringLiteral("At the dentist")));
        QVERIFY(testkit::startCounting(*org_.service));

        tree.RefreshVisibleUsers();
        QVERIFY(waitUntil([&] { return pool()->GetUserStatus(quint64(team_), quint64(who)) != before; }));
        QVERIFY(waitUntil([&] { return row->info.statusMessage == QLatin1String("At the dentist"); }));
        // One presence request for the team, naming the rows in view only.
        QCOMPARE(org_.Requests("GET", kUsersRoute), 1);
        // The ids come as one comma-separated value. Full decoding turns an encoded comma back
        // into a plain one before the split.
        const QStringList named = org_.service->requests("GET", kUsersRoute)
                                      .first()
                                      .query.queryItemValue("users", QUrl::FullyDecoded)
                                      .split(',');
        QVERIFY(named.contains(QString::number(who)));
        QVERIFY(named.size() < 301);
        // This colleague sits in a department that is still closed, so the row is not in view and
        // must not be named.
        QVERIFY(!named.contains(
            QString::number(userChildren(tree.FindDepartmentItem(unit21_)).value(0)->info.id)));
    }

    void theRefreshWaitsUntilTheViewSettles()
    {
        DepartmentTree tree;
        QVERIFY(showFilled(tree));
        QVERIFY(testkit::startCounting(*org_.service));
        const auto sent = [&] { return org_.Requests("GET", kUsersRoute); };
        QElapsedTimer sinceLast;
        tree.FindDepartmentItem(hq_)->setExpanded(true);
        // Started after setExpanded() returns, so the measured time can fall slightly short of the
        // real pause. The checks use 1400 ms for a pause of 1500 for that reason.
        sinceLast.start();
        QTest::qWait(600);
        // Unless the machine stalled past the pause, nothing went out yet.
        if (sinceLast.elapsed() < 1400)
            QCOMPARE(sent(), 0);
        // Each opening starts the pause again: the request comes 1.5 s after the last.
        const int before = sent();
        tree.FindDepartmentItem(division1_)->setExpanded(true);
        sinceLast.restart();
        QVERIFY(waitUntil([&] { return sent() > before; }, 20000));
        QVERIFY(sinceLast.elapsed() >= 1400);
        QCOMPARE(sent(), before + 1);
        // One request, not one per opening: a later opening's request, 1.5 s
        // after it, comes after any the two openings would have caused besides.
        tree.FindDepartmentItem(division2_)->setExpanded(true);
        QVERIFY(waitUntil([&] { return sent() > before + 1; }, 20000));
        // Lets the remaining traffic finish, so that a surplus request would be seen by the last
        // count.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(sent(), before + 2);
    }

    // ---- what a waiting load holds back

    void aRebuildAskedDuringALoadWaitsForIt()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        // The team level and Headquarters are loaded beforehand, so that Division 1 is the one
        // load still waiting when the timer fires.
        tree.RootItem()->setExpanded(true);
        tree.FindDepartmentItem(hq_)->setExpanded(true);
        const int hqMembers = userChildren(tree.FindDepartmentItem(hq_)).size();
        QVERIFY(hqMembers > 0);
        org_.service->route("GET", childPath(division1_), slowDepartment(team_, division1_, 990001, 600));
        DepartmentTreeItem* division = tree.FindDepartmentItem(division1_);
        // A persistent index turns invalid when its row is removed. That reveals a rebuild even if
        // a new item happened to get the old address.
        QPersistentModelIndex kept(indexOf(tree, division));
        bool heldDuringTheWait = false;
        // Both flags start at the failing value, so the test also fails if the callback never runs
        // during the wait.
        bool favouritesApplied = true;
        QSignalSpy applied(&tree, &DepartmentTree::sig_FavoritesApplied);
        // Fires 150 ms into a reply that takes 600, while setExpanded() below is still on the
        // stack. A failed QVERIFY in here would merely leave the lambda, so the outcome goes into
        // flags that are checked outside.
        QTimer::singleShot(150, &tree, [&] {
            // This department exists in the cache alone and can reach the tree only through a
            // rebuild. Its row therefore tells whether the rebuild has run.
            store(department(team_, 990000, 0, "Added meanwhile"));
            // Each of these calls would remove, replace or move rows, among them the one the
            // waiting load is to fill.
            tree.ClearTree();
            tree.InitAllDepartment(team_);
            tree.RemoveUserItems({ hq_ });
            tree.RelocateVisibleUsers();
            tree_item_info entry;
            entry.kind = DepartmentTreeItem::Department;
            entry.path = QStringLiteral("/Team leads/");
            // False means the favourites were put off; sig_FavoritesApplied reports later that
            // they are in place.
            favouritesApplied = tree.SetFavorites({ entry });
            heldDuringTheWait = kept.isValid() && tree.FindDepartmentItem(division1_) == division
                && !tree.FindDepartmentItem(990000)
                && userChildren(tree.FindDepartmentItem(hq_)).size() == hqMembers;
        });
        division->setExpanded(true);
        QVERIFY(heldDuringTheWait);
        QVERIFY(!favouritesApplied);
        // The load landed on the row it was started for.
        QVERIFY(kept.isValid());
        // One row, from the slow reply, and not the number of members in the demo store.
        QCOMPARE(userChildren(division).size(), 1);
        QVERIFY(tree.FindUserItem(team_, 990001, 990001));
        QVERIFY(!tree.FindDepartmentItem(990000));
        // A second later the held-back work runs: the rebuild keeps what was open.
        QVERIFY(waitUntil([&] { return tree.FindDepartmentItem(990000) != nullptr; }, 20000));
        QVERIFY(waitUntil([&] { return applied.count() == 1; }, 3000));
        QVERIFY(tree.FindFavoritesGroup(QStringLiteral("Team leads"), tree.FavoritesRoot()));
        // The rebuild replaces the items, so from here on rows are looked up again and the old
        // division pointer is not used.
        QVERIFY(tree.FindDepartmentItem(division1_)->isExpanded());
        QVERIFY(tree.FindUserItem(team_, 990001, 990001));
        QCOMPARE(userChildren(tree.FindDepartmentItem(hq_)).size(), hqMembers);
        org_.service->removeRoute("GET", childPath(division1_));
    }

    void theTreeMayGoWhileItsLoadWaits()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree other;
        other.InitAllDepartment(team_);
        // The tree is on the heap so that it can be deleted in mid-load, and the QPointer turns
        // null when that happens.
        QPointer<DepartmentTree> tree = new DepartmentTree;
        tree->InitAllDepartment(team_);
        org_.service->route("GET", childPath(division2_), slowDepartment(team_, division2_, 990002, 25000));
        // The delete happens while LoadDepartment() of the same tree is still running, so after
        // its wait that method may not touch the tree before checking that it still exists.
        QTimer::singleShot(150, [&] { delete tree.data(); });
        QElapsedTimer timer;
        timer.start();
        // The reply would take 25 s. Returning within the 15 s checked below shows that the wait
        // was broken off and did not run to its end.
        tree->LoadDepartment(tree->FindDepartmentItem(division2_), false);
        QVERIFY(!tree);
        // The wait ended with the tree, long before the reply (a bound on a
        // hang, not on speed).
        QVERIFY(timer.elapsed() < 15000);
        // The abandoned load must not be remembered, or the other tree would never ask for the
        // department.
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, division2_));
        // The other tree loads it as usual afterwards.
        org_.service->removeRoute("GET", childPath(division2_));
        other.LoadDepartment(other.FindDepartmentItem(division2_), false);
        QVERIFY(DepartmentTree::IsDepartmentLoaded(team_, division2_));
        QCOMPARE(userChildren(other.FindDepartmentItem(division2_)).size(),
                 org_.MembersOf(division2_).size());
    }

    // Making a row current scrolls to it, and Qt opens its closed parents
    // while it holds the row's index: the parents' loads, which replace their
    // rows, wait until Qt is done.
    void aRowMadeCurrentInsideAClosedDepartmentLoadsItAfterTheScroll()
    {
        DepartmentTree tree;
        QVERIFY(showFilled(tree));
        // Rows built from the cache do not count as loaded; only a load of the department itself
        // does. That is why opening it still sends a request.
        QVERIFY(!DepartmentTree::IsDepartmentLoaded(team_, unit21_));
        const QVector<DepartmentTreeItem*> members = userChildren(tree.FindDepartmentItem(unit21_));
        QVERIFY(!members.isEmpty());
        QVERIFY(!tree.FindDepartmentItem(unit21_)->isExpanded());
        // Qt scrolls to a new current row only with auto scroll on. Without it the parents would
        // stay closed and the case would not arise.
        QVERIFY(tree.hasAutoScroll());
        // The load replaces the rows of the unit, so the pointers in members are not used after
        // this call.
        tree.setCurrentItem(members.last());
        QVERIFY(tree.FindDepartmentItem(unit21_)->isExpanded());
        // The department is open as soon as the call returns, but its load comes later, so it is
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(DepartmentTree::IsDepartmentLoaded(team_, unit21_), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(userChildren(tree.FindDepartmentItem(unit21_)).size(),
                                  org_.MembersOf(unit21_).size(), 20000);
    }

    void aTickFindsItsRowAfterTheWait()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree tree;
        tree.treeMode = DepartmentTree::MemberPicker;
        tree.InitAllDepartment(team_);
        DepartmentTreeItem* division = tree.FindDepartmentItem(division2_);
        // A rebuild asked for while the tick waits comes after it.
        const auto builds = [] { return readTraceLog().count("construct end"); };
        const int built = builds();
        bool sameRow = false;
        // The value -1 means the signal has not come yet; a count can never be negative.
        int builtAtTick = -1;
        connect(&tree, &DepartmentTree::sig_ItemChecked, this, [&](QTreeWidgetItem* item) {
            // The row is looked up anew inside the handler, to show that the signal carries the
            // item that is in the tree at that moment.
            sameRow = item == tree.FindDepartmentItem(division2_) && item->checkState(0) == Qt::Checked;
            builtAtTick = builds();
        });
        // Asks for a rebuild 30 ms after the tick, while the subtree may still be on its way.
        QTimer::singleShot(30, &tree, [&] { tree.InitAllDepartment(team_); });
        division->setCheckState(0, Qt::Checked);
        QTRY_VERIFY_WITH_TIMEOUT(builtAtTick >= 0, 20000);
        // An unchanged count shows that the rebuild had not run when the tick was reported; it
        // follows as exactly one build further down.
        QCOMPARE(builtAtTick, built);
        QVERIFY(sameRow);
        QVERIFY(!usersBelow(division).isEmpty());
        for (DepartmentTreeItem* row : usersBelow(division))
            QCOMPARE(row->checkState(0), Qt::Checked);
        QVERIFY(waitUntil([&] { return builds() == built + 1; }, 20000));
        QVERIFY(tree.FindDepartmentItem(division2_));
    }

    // ---- the reload budget (process-wide: last)

    void teamReloadsAreLimited()
    {
        org_.DepartmentsOnly(team_);
        DepartmentTree picker;
        picker.treeMode = DepartmentTree::MemberPicker;
        picker.InitAllDepartment(team_);
        // A member picker is refused a reload, and the refusal takes nothing from the budget.
        QVERIFY(!picker.RequestTeamReload());
        DepartmentTree tree;
        tree.InitAllDepartment(team_);
        QVERIFY(testkit::startCounting(*org_.service));
        int granted = 0;
        // The bound of 12 lies above the limit, so the loop ends even if no request is refused.
        for (int i = 0; i < 12 && tree.RequestTeamReload(); ++i)
            ++granted;
        // One went to the search test above; ten in the whole process.
        QCOMPARE(granted, 9);
        QVERIFY(!tree.RequestTeamReload());
        QVERIFY(waitUntil([&] { return org_.Requests("GET", kAllRoute) == granted; }));
        // The tree was built from departments alone, so colleague rows can only come from the
        // reloads.
        QVERIFY(waitUntil([&] { return !rowsOf(tree, DepartmentTreeItem::User, false).isEmpty(); }));
    }
};

ZENTRO_TEST_MAIN(TestDepartmentTreeService)
#include "tst_departmenttreeservice.moc"
