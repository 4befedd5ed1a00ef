// The favourites subtree of the organisation tree: its state machine, the
// groups and members and their names, the list it exchanges with the panel
// (with the entries it cannot show carried through), the bulk add and move
// with its limits and places, and the favourites search.

#include "TestMain.h"
#include "TreeTestKit.h"
#include "common/TraceLog.h"
#include "widgets/MsgBox.h"

#include <QSignalSpy>
#include <QtTest>

using namespace treekit;

namespace {

// The only team the pool knows in these tests. Entries of team 77 are therefore unknown
// colleagues.
constexpr qint64 kTeam = 5;
constexpr qint64 kMe = 900;

// Builds one line of the stored list. With a user it is a member of kind 3, without one an empty
// group of kind 2 and id 0. So entry("/A/C/") is the group C within A, and entry("/", kTeam, 7) is
// colleague 7 directly under the root.
tree_item_info entry(const QString& path, qint64 team = 0, qint64 user = 0)
{
    tree_item_info e;
    e.kind = user ? 3 : 2;
    e.teamId = team;
    e.id = user;
    e.path = path;
    return e;
}

// Gives "path:id" for each entry, for example "/A/B/:6" for a member and "/A/C/:0" for an empty
// group. The team is left out, so tests that care about it check teamId separately.
QStringList pathsOf(const QVector<tree_item_info>& list)
{
    QStringList out;
    for (const tree_item_info& e : list)
        out << QStringLiteral("%1:%2").arg(e.path).arg(e.id);
    return out;
}

} // namespace

// The tests call the tree's functions directly, with no mouse events. Where a drop point matters,
// the test shows the tree and opens the groups itself, because rows need a rectangle first.
class TestDepartmentTreeFavorites : public QObject
{
    Q_OBJECT
    std::unique_ptr<DepartmentTree> tree_;

    // Asked from the tree on each call, as each test has a new tree and with it a new root.
    DepartmentTreeItem* root() const { return tree_->FavoritesRoot(); }

private slots:
    void initTestCase()
    {
        startTreeTests(this);
        signInAs(kMe, { kTeam });
    }

    // Gives each test one department A with colleagues 1 to 20 and the signed-in user. Their names
    // run from "User 01" to "User 20", padded with a zero so that sorting by name and by id agree.
    void init()
    {
        pool()->ClearAll();
        addTeam(kTeam, QStringLiteral("Vorlane"));
        store(department(kTeam, 10, 0, "A"));
        for (int i = 1; i <= 20; ++i)
            store(colleague(kTeam, i, 10, QStringLiteral("User %1").arg(i, 2, 10, QChar('0'))));
        // A 21st person in A, who may not become a favourite: adding the whole department has to
        // give 20 members.
        store(colleague(kTeam, kMe, 10, "Me"));
        tree_ = std::make_unique<DepartmentTree>();
        tree_->InitAllDepartment(kTeam);
        // The favourites root exists as soon as the tree is built, before any list has been set.
        QVERIFY(root());
        // An answer left over from an earlier test would otherwise be given to the first message
        // box of this one.
        MsgBox::ClearPendingAnswers();
    }

    void cleanup() { tree_.reset(); }

    // ---- the state machine

    void stateRequests_data()
    {
        // The states appear as plain numbers, which match the log lines: 0 is none, 1 idle, 2
        // loading and 3 editing.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("requested");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("line");
        QTest::newRow("none to editing") << 0 << 3 << false << "action skip!! favorites status is none. func[t]";
        QTest::newRow("loading to editing") << 2 << 3 << false
                                            << "action skip!! favorites status is loading. func[t]";
        // A refused loading request is logged as "load skip!!", while the refused editing requests
        // above say "action skip!!".
        QTest::newRow("editing to loading") << 3 << 2 << false << "load skip!! favorites status is editing. func[t]";
        QTest::newRow("none to idle") << 0 << 1 << true << "favorites status changed to idle. func[t]";
        QTest::newRow("editing to idle") << 3 << 1 << true << "favorites status changed to idle. func[t]";
        QTest::newRow("idle to editing") << 1 << 3 << true << "favorites status changed to editing. func[t]";
        QTest::newRow("idle to loading") << 1 << 2 << true << "favorites status changed to loading. func[t]";
    }

    void stateRequests()
    {
        QFETCH(int, current);
        QFETCH(int, requested);
        QFETCH(bool, accepted);
        QFETCH(QString, line);
        // Reach the current state through accepted steps.
        QVERIFY(tree_->SetFavoritesState(FavoritesState::Idle, "setup"));
        // From idle each state in the table can be reached directly, idle itself included. That is
        // why the setup goes there first.
        QVERIFY(tree_->SetFavoritesState(current, "setup"));
        // The "t" given here comes back as func[t] in the log. The setup steps pass "setup", so
        // their lines cannot satisfy the check below.
        QCOMPARE(tree_->SetFavoritesState(requested, "t"), accepted);
        // A refused request must leave the state as it was.
        QCOMPARE(tree_->GetFavoritesState(), accepted ? requested : current);
        QVERIFY(readTraceLog().contains(line.toUtf8()));
    }

    // ---- groups and members

    void groupNames_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");
        // Fifty characters is the longest name that is kept unchanged.
        const QString fifty(50, 'x');
        // Forty-five characters are what remains of a name that is too long: 45 + 6 = 51 is over
        // the limit, and the result is these 45 plus three dots, 48 in all.
        const QString base = QString(45, 'y');
        QTest::newRow("fifty stays whole") << "" << fifty << fifty;
        QTest::newRow("fifty-one is cut") << "" << base + "zzzzzz" << base + "...";
        // The existing name is 48 characters long and stays whole. The asked one is cut to the
        // same text, so it finds that group and creates no second one.
        QTest::newRow("same cut finds it") << base + "..." << base + "wwwwww" << base + "...";
        // When the 45 characters alone are already the name of a group, the cut name gets a number
        // in place of the dots.
        QTest::newRow("cut name taken") << base << base + "zzzzzz" << base + " (1)";
        // The blanks at both ends go, and the carriage return and the line feed become one blank
        // each, which leaves two between the words.
        QTest::newRow("line breaks") << "" << "  Team\r\nNorth  " << "Team  North";
    }

    void groupNames()
    {
        QFETCH(QString, existing);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        // An empty existing name means that no other group stands beside the new one.
        DepartmentTreeItem* old = existing.isEmpty() ? nullptr : tree_->AddFavoritesGroup(existing, nullptr, -1);
        // A null parent stands for the favourites root, and -1 leaves the place to the tree.
        DepartmentTreeItem* group = tree_->AddFavoritesGroup(asked, nullptr, -1);
        QVERIFY(group);
        QCOMPARE(group->info.name, expected);
        // Applies only to the row where both names are cut to the same text: the call must return
        // the very group that was there.
        if (old && old->info.name == expected)
            QCOMPARE(group, old);
    }

    void addingTwiceReturnsTheFirstWithoutASignal()
    {
        QVERIFY(tree_->SetFavoritesState(FavoritesState::Idle, "t"));
        // Editing cannot be entered from none, hence the step through idle. The signals counted
        // below are sent in this state.
        QVERIFY(tree_->SetFavoritesState(FavoritesState::Editing, "t"));
        QSignalSpy ended(tree_.get(), &DepartmentTree::sig_FavoritesEditEnded);
        DepartmentTreeItem* team = tree_->AddFavoritesGroup("Team", nullptr, -1);
        QCOMPARE(tree_->AddFavoritesGroup("Team", nullptr, -1), team);
        DepartmentTreeItem* member = tree_->AddFavoritesMember(kTeam, 1, team, -1);
        QCOMPARE(tree_->AddFavoritesMember(kTeam, 1, team, -1), member);
        QCOMPARE(team->childCount(), 1);
        // Four calls but two signals: finding a group or member that already exists is not an
        // edit.
        QCOMPARE(ended.count(), 2);
        QVERIFY(ended.at(0).at(0).toBool() && ended.at(1).at(0).toBool());
        // Nobody is his own favourite, and unknown colleagues are refused.
        QVERIFY(!tree_->AddFavoritesMember(kTeam, kMe, team, -1));
        QVERIFY(!tree_->AddFavoritesMember(kTeam, 4242, team, -1));
        // The two refusals do signal, with false, so the count goes from 2 to 4.
        QCOMPARE(ended.count(), 4);
        QVERIFY(!ended.at(3).at(0).toBool());
    }

    void membersStandBeforeGroups()
    {
        tree_->AddFavoritesGroup("G1", nullptr, -1);
        tree_->AddFavoritesMember(kTeam, 1, nullptr, -1);
        tree_->AddFavoritesGroup("G2", nullptr, -1);
        tree_->AddFavoritesMember(kTeam, 2, nullptr, -1);
        // Groups and members were added in turn, yet the members stand together in front, each
        // kind in the order it was added.
        QCOMPARE(childNames(root()), QStringList({ "User 01", "User 02", "G1", "G2" }));
        // The place for the next member is behind the last member, which here is the index of G1.
        QCOMPARE(tree_->DefaultMemberIndex(root()), 2);
    }

    void movingAGroupBesideOneOfTheSameName()
    {
        DepartmentTreeItem* target = tree_->AddFavoritesGroup("T", nullptr, -1);
        tree_->AddFavoritesGroup("X", target, -1);
        DepartmentTreeItem* x = tree_->AddFavoritesGroup("X", nullptr, -1);
        // Adding a group under a taken name returns the existing one, but moving keeps both: the
        // moved group gets the next free number and the two are not merged.
        QVERIFY(tree_->MoveFavoritesItem(x, target, -1));
        QCOMPARE(x->info.name, QString("X (1)"));
        QCOMPARE(x->parent(), static_cast<QTreeWidgetItem*>(target));
        // The first X has left the root and is called "X (1)" now, so this call creates a new
        // group.
        DepartmentTreeItem* another = tree_->AddFavoritesGroup("X", nullptr, -1);
        QVERIFY(tree_->MoveFavoritesItem(another, target, -1));
        QCOMPARE(another->info.name, QString("X (2)"));
        // Never into its own subtree.
        QVERIFY(!tree_->MoveFavoritesItem(target, x, -1));
        QCOMPARE(target->parent(), static_cast<QTreeWidgetItem*>(root()));
    }

    void movingAMemberOntoTheSameColleagueMerges()
    {
        DepartmentTreeItem* g = tree_->AddFavoritesGroup("G", nullptr, -1);
        tree_->AddFavoritesMember(kTeam, 3, g, -1);
        // The same colleague may stand in several groups; only within one parent must he be
        // unique.
        DepartmentTreeItem* loose = tree_->AddFavoritesMember(kTeam, 3, nullptr, -1);
        QVERIFY(loose);
        // The result is false because nothing arrived in G, where colleague 3 already stood. The
        // loose row still disappears from the root.
        QVERIFY(!tree_->MoveFavoritesItem(loose, g, -1));
        QCOMPARE(g->childCount(), 1);
        QCOMPARE(DefaultCount(root(), 3), 0);
    }

    void favoriteGroupPaths()
    {
        DepartmentTreeItem* a = tree_->AddFavoritesGroup("A", nullptr, -1);
        DepartmentTreeItem* b = tree_->AddFavoritesGroup("B", a, -1);
        DepartmentTreeItem* kim = tree_->AddFavoritesMember(kTeam, 4, b, -1);
        // The first flag puts the root's name "Favorites" in front, and the second adds the item's
        // own name at the end.
        QCOMPARE(DepartmentTree::GetFavoriteGroups(kim, false, true), QStringList({ "A", "B", "User 04" }));
        QCOMPARE(DepartmentTree::GetFavoriteGroups(kim, false, false), QStringList({ "A", "B" }));
        QCOMPARE(DepartmentTree::GetFavoriteGroups(kim, true, false), QStringList({ "Favorites", "A", "B" }));
        QVERIFY(DepartmentTree::GetFavoriteGroups(nullptr, true, true).isEmpty());
        QVERIFY(tree_->RenameFavoritesGroup(b, "Bee"));
        // The path follows the present names, so a rename shows without the member being touched.
        QCOMPARE(DepartmentTree::GetFavoriteGroups(kim, false, false), QStringList({ "A", "Bee" }));
        QVERIFY(!tree_->RenameFavoritesGroup(b, QString()));
    }

    // ---- the list the panel exchanges

    void collectListsLeavesInTreeOrder()
    {
        tree_->AddFavoritesMember(kTeam, 5, nullptr, -1);
        tree_->AddFavoritesGroup("A", nullptr, -1);
        QVector<tree_item_info> list;
        tree_->CollectFavorites(nullptr, list);
        // A group without members needs an entry of its own, or it would be lost when the list is
        // stored. It has id 0 and team 0.
        QCOMPARE(pathsOf(list), QStringList({ "/:5", "/A/:0" }));
        QCOMPARE(list.at(1).teamId, qint64(0));
        QCOMPARE(list.at(0).teamId, kTeam);
    }

    void setFavoritesRebuildsFromPaths()
    {
        QSignalSpy applied(tree_.get(), &DepartmentTree::sig_FavoritesApplied);
        // Empty parts of a path are skipped, so "//A//B/" means B within A. The second entry
        // reuses that A, and the third puts a member right under the root.
        QVERIFY(tree_->SetFavorites({ entry("//A//B/", kTeam, 6), entry("/A/C/"), entry("/", kTeam, 7) }));
        QCOMPARE(applied.count(), 1);
        // Colleague 7 comes last in the list but first in the tree, since members stand before
        // groups.
        QCOMPARE(childNames(root()), QStringList({ "User 07", "A" }));
        DepartmentTreeItem* a = tree_->FindFavoritesGroup("A", nullptr);
        QCOMPARE(childNames(a), QStringList({ "B", "C" }));
        QVector<tree_item_info> list;
        tree_->CollectFavorites(nullptr, list);
        // What is collected follows the tree and not the given list, and the paths come back
        // without the doubled slashes.
        QCOMPARE(pathsOf(list), QStringList({ "/:7", "/A/B/:6", "/A/C/:0" }));
    }

    void setFavoritesKeepsTheViewState()
    {
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        const QVector<tree_item_info> list { entry("/Open/", kTeam, 8), entry("/Shut/", kTeam, 9) };
        QVERIFY(tree_->SetFavorites(list));
        root()->setExpanded(true);
        tree_->FindFavoritesGroup("Open", nullptr)->setExpanded(true);
        // Valid only until the next SetFavorites(), which rebuilds the rows. The checks after it
        // look up the group and the member again.
        DepartmentTreeItem* picked = tree_->FindFavoritesMember(kTeam, 8, tree_->FindFavoritesGroup("Open", nullptr));
        tree_->setCurrentItem(picked);
        QVERIFY(picked->isSelected());
        // The same list once more: what was open and what was selected has to be carried over to
        // the new rows by path and colleague.
        QVERIFY(tree_->SetFavorites(list));
        DepartmentTreeItem* open = tree_->FindFavoritesGroup("Open", nullptr);
        QVERIFY(open->isExpanded());
        QVERIFY(!tree_->FindFavoritesGroup("Shut", nullptr)->isExpanded());
        QVERIFY(tree_->FindFavoritesMember(kTeam, 8, open)->isSelected());
        // A renamed group is a new group for the view state.
        QVERIFY(tree_->SetFavorites({ entry("/Renamed/", kTeam, 8) }));
        QVERIFY(!tree_->FindFavoritesGroup("Renamed", nullptr)->isExpanded());
    }

    // Mend: entries of a colleague this process does not know (here of a
    // team the cache does not hold) used to be dropped, and the next save
    // wrote the whole list back without them. They are carried unseen.
    void unknownColleaguesAreCarriedThrough()
    {
        // Three of the five entries belong to team 77, which was never added: one at the root, one
        // beside a known member and one alone in its group.
        const QVector<tree_item_info> stored { entry("/", 77, 1), entry("/Crew/", kTeam, 2), entry("/Crew/", 77, 3),
                                               entry("/Crew/Inner/", kTeam, 4), entry("/Far/", 77, 5) };
        QVERIFY(tree_->SetFavorites(stored));
        // Nothing unknown shows.
        QCOMPARE(childNames(root()), QStringList({ "Crew", "Far" }));
        QCOMPARE(childNames(tree_->FindFavoritesGroup("Crew", nullptr)), QStringList({ "User 02", "Inner" }));
        QVector<tree_item_info> back;
        tree_->CollectFavorites(nullptr, back);
        // The hidden entries come back within their groups: "/Crew/:3" stands after the visible
        // member and before the subgroup.
        QCOMPARE(pathsOf(back), QStringList({ "/:1", "/Crew/:2", "/Crew/:3", "/Crew/Inner/:4", "/Far/:5" }));
        // The foreign team id must survive too, or the saved entry would point to a different
        // colleague.
        QCOMPARE(back.at(2).teamId, qint64(77));

        // They follow their group through a rename and a move, and go with it.
        DepartmentTreeItem* crew = tree_->FindFavoritesGroup("Crew", nullptr);
        DepartmentTreeItem* far = tree_->FindFavoritesGroup("Far", nullptr);
        QVERIFY(tree_->RenameFavoritesGroup(crew, "Crew2"));
        QVERIFY(tree_->MoveFavoritesItem(far, crew, -1));
        back.clear();
        tree_->CollectFavorites(nullptr, back);
        // The hidden entries have no row, yet their paths change with the group: "/Crew/:3" became
        // "/Crew2/:3", and "/Far/:5" became "/Crew2/Far/:5".
        QCOMPARE(pathsOf(back), QStringList({ "/:1", "/Crew2/:2", "/Crew2/:3", "/Crew2/Inner/:4", "/Crew2/Far/:5" }));
        QVERIFY(tree_->RemoveFavoritesItem(crew));
        back.clear();
        tree_->CollectFavorites(nullptr, back);
        // Removing Crew2 also takes the hidden entries in it and in Far. The one at the root
        // belongs to no group and stays.
        QCOMPARE(pathsOf(back), QStringList({ "/:1" }));
        // They count towards the limit like any entry.
        QCOMPARE(back.size(), 1);
    }

    void aCarriedColleagueBecomesAMemberOnce()
    {
        // Colleague 4343 is not stored yet, so at this point the entry is only carried.
        QVERIFY(tree_->SetFavorites({ entry("/", kTeam, 4343) }));
        store(colleague(kTeam, 4343, 10, "Late"));
        QVERIFY(tree_->AddFavoritesMember(kTeam, 4343, nullptr, -1));
        QVector<tree_item_info> back;
        tree_->CollectFavorites(nullptr, back);
        // The new member takes the place of the carried entry. If both were kept, the colleague
        // would be saved twice.
        QCOMPARE(pathsOf(back), QStringList({ "/:4343" }));
    }

    // ---- bulk add and move

    void entryLimit_data()
    {
        QTest::addColumn<int>("inDepartment");
        QTest::addColumn<bool>("accepted");
        // The limit is 1000 entries and may be reached: 990 + 10 = 1000 is allowed, 990 + 11 =
        // 1001 is not.
        QTest::newRow("990 + 10") << 10 << true;
        QTest::newRow("990 + 11") << 11 << false;
    }

    void entryLimit()
    {
        QFETCH(int, inDepartment);
        QFETCH(bool, accepted);
        // 990 entries: empty groups count like members.
        QVector<tree_item_info> full;
        for (int i = 0; i < 990; ++i)
            full.append(entry(QStringLiteral("/G%1/").arg(i)));
        QVERIFY(tree_->SetFavorites(full));
        store(department(kTeam, 30, 0, "Big"));
        for (int i = 0; i < inDepartment; ++i)
            store(colleague(kTeam, 700 + i, 30, QStringLiteral("B%1").arg(i)));
        // Gives the new department a row to add from. The 990 groups set before have to survive
        // this rebuild, as the limit is counted from them.
        tree_->InitAllDepartment(kTeam);
        QSignalSpy ended(tree_.get(), &DepartmentTree::sig_FavoritesEditEnded);
        MsgBox::ClearShownBoxes();
        // Queued before the call, so the box about the limit finds an answer and does not wait for
        // a user.
        MsgBox::AnswerNext(QMessageBox::Ok);
        const bool ok = tree_->AddToFavorites({ tree_->FindDepartmentItem(30) }, nullptr, false, QPoint());
        QCOMPARE(ok, accepted);
        if (!accepted) {
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().last().text, QString("You can add up to 1000 favorites."));
            QCOMPARE(ended.count(), 1);
            // The refusal covers the whole department; it is not filled up to the limit.
            QVERIFY(!tree_->FindFavoritesGroup("Big", nullptr));
        } else {
            // No box appeared in this case, so the prepared answer is still waiting and has to be
            // removed.
            MsgBox::ClearPendingAnswers();
            QCOMPARE(tree_->FindFavoritesGroup("Big", nullptr)->childCount(), inDepartment);
        }
    }

    void aDepartmentAndItsOwnColleagueAddOnce()
    {
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        // Colleague 1 is named directly and is also part of department A, so he could arrive by
        // two ways.
        QVERIFY(tree_->AddToFavorites({ a, tree_->FindUserItem(kTeam, 1, 1) }, nullptr, false, QPoint()));
        DepartmentTreeItem* copy = tree_->FindFavoritesGroup("A", nullptr);
        QVERIFY(copy);
        QCOMPARE(copy->childCount(), 20); // the signed-in user is left out
        // He stands only in the copied group and has no second row under the root.
        QCOMPARE(DefaultCount(root(), 1), 0);
    }

    void depthLimit_data()
    {
        QTest::addColumn<int>("dragDepth");
        QTest::addColumn<bool>("accepted");
        // The 99 nested groups plus one make 100 levels, which is allowed; a dragged group with a
        // subgroup would make 101.
        QTest::newRow("one level") << 1 << true;
        QTest::newRow("two levels") << 2 << false;
    }

    void depthLimit()
    {
        QFETCH(int, dragDepth);
        QFETCH(bool, accepted);
        // Null in the first round, so L0 goes under the root and each further group into the one
        // before, down to L98.
        QTreeWidgetItem* deep = nullptr;
        for (int i = 0; i < 99; ++i)
            deep = tree_->AddFavoritesGroup(QStringLiteral("L%1").arg(i), deep, -1);
        QTreeWidgetItem* dragged = tree_->AddFavoritesGroup("Dragged", nullptr, -1);
        if (dragDepth == 2)
            tree_->AddFavoritesGroup("Inner", dragged, -1);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // With true as the third argument the items are moved. The last line relies on that: the
        // same item must hang under the deepest group.
        QCOMPARE(tree_->AddToFavorites({ dragged }, deep, true, QPoint()), accepted);
        if (!accepted)
            QCOMPARE(MsgBox::ShownBoxes().last().text, QString("The group name is too long."));
        MsgBox::ClearPendingAnswers();
        // After a refusal the dragged group is still where it was.
        QCOMPARE(dragged->parent() == deep, accepted);
    }

    // Members moved inside their own group: the removal of each moved member
    // shifts the place only when it stood above the place.
    void movingMembersInsideTheirGroup_data()
    {
        QTest::addColumn<QVector<int>>("moved"); // users 1 to 4 of the group, in drag order
        // Targets are counted from 1 like the users, and "below" chooses the lower or the upper
        // edge of that row.
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("below");
        QTest::addColumn<QStringList>("expected");
        // The place below the third is index 3. Taking user 1 out from above it makes that 2, so
        // he lands behind User 03.
        QTest::newRow("first below the third")
            << QVector<int> { 1 } << 3 << true << QStringList { "User 02", "User 03", "User 01", "User 04" };
        QTest::newRow("first below the last")
            << QVector<int> { 1 } << 4 << true << QStringList { "User 02", "User 03", "User 04", "User 01" };
        QTest::newRow("first down by one")
            << QVector<int> { 1 } << 2 << true << QStringList { "User 02", "User 01", "User 03", "User 04" };
        // The place is index 1. User 2 stands at that index and not above it, so nothing shifts
        // and the order remains.
        QTest::newRow("second below the first, where it is")
            << QVector<int> { 2 } << 1 << true << QStringList { "User 01", "User 02", "User 03", "User 04" };
        QTest::newRow("second above the third, where it is")
            << QVector<int> { 2 } << 3 << false << QStringList { "User 01", "User 02", "User 03", "User 04" };
        // The place is index 2. User 1 stood above it and lowers it to 1, user 3 did not, so the
        // two land behind User 02.
        QTest::newRow("first and third below the second")
            << QVector<int> { 1, 3 } << 2 << true
            << QStringList { "User 02", "User 01", "User 03", "User 04" };
        // The place is index 4, and both moved users stood above it, which leaves 2. They keep the
        // order in which they were dragged.
        QTest::newRow("first and second below the last")
            << QVector<int> { 1, 2 } << 4 << true
            << QStringList { "User 03", "User 04", "User 01", "User 02" };
    }

    void movingMembersInsideTheirGroup()
    {
        QFETCH(QVector<int>, moved);
        QFETCH(int, target);
        QFETCH(bool, below);
        QFETCH(QStringList, expected);
        DepartmentTreeItem* g = tree_->AddFavoritesGroup("G", nullptr, -1);
        QVector<DepartmentTreeItem*> members;
        for (int user = 1; user <= 4; ++user)
            members << tree_->AddFavoritesMember(kTeam, user, g, -1);
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        // The root and the group must both be open before the rectangle is taken, or the member
        // rows would have none.
        root()->setExpanded(true);
        g->setExpanded(true);
        QVector<QTreeWidgetItem*> items;
        for (int user : moved)
            items << members.at(user - 1);
        QTreeWidgetItem* onto = members.at(target - 1);
        const QRect r = tree_->visualItemRect(onto);
        // bottom() is the last pixel inside the rectangle, so both edges still hit the target's
        // own row and only choose the side.
        QVERIFY(
            tree_->AddToFavorites(items, onto, true, QPoint(r.center().x(), below ? r.bottom() : r.top())));
        QCOMPARE(childNames(g), expected);
    }

    // The same for groups inside their parent.
    void movingAGroupToWhereItIs()
    {
        DepartmentTreeItem* g1 = tree_->AddFavoritesGroup("G1", nullptr, -1);
        DepartmentTreeItem* g2 = tree_->AddFavoritesGroup("G2", nullptr, -1);
        tree_->AddFavoritesGroup("G3", nullptr, -1);
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        root()->setExpanded(true);
        const QRect r = tree_->visualItemRect(g1);
        // The lower edge of G1 means beside it and not into it. G2 already stands there, so the
        // order must not change.
        QVERIFY(tree_->AddToFavorites({ g2 }, g1, true, QPoint(r.center().x(), r.bottom())));
        QCOMPARE(childNames(root()), QStringList({ "G1", "G2", "G3" }));
    }

    void membersLandAfterTheLastMemberNeverBetweenGroups()
    {
        tree_->AddFavoritesMember(kTeam, 1, nullptr, -1);
        DepartmentTreeItem* g1 = tree_->AddFavoritesGroup("G1", nullptr, -1);
        tree_->AddFavoritesGroup("G2", nullptr, -1);
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        root()->setExpanded(true);
        // Onto the root: users go after the members, never between the groups.
        QVERIFY(g1);
        QTreeWidgetItem* user = tree_->FindUserItem(kTeam, 2, 2);
        // The organisation row is copied, hence false. The point in the middle of the root names
        // no place between its children.
        QVERIFY(tree_->AddToFavorites({ user }, root(), false, tree_->visualItemRect(root()).center()));
        QCOMPARE(childNames(root()), QStringList({ "User 01", "User 02", "G1", "G2" }));
    }

    void thePanelsActionAppendsIntoAGroup()
    {
        DepartmentTreeItem* g = tree_->AddFavoritesGroup("G", nullptr, -1);
        tree_->AddFavoritesGroup("Sub", g, -1);
        tree_->AddFavoritesMember(kTeam, 1, g, -1);
        store(department(kTeam, 40, 0, "Dept"));
        tree_->InitAllDepartment(kTeam);
        // The rebuild may have replaced the favourites rows, so the group is looked up again
        // before it is used.
        g = tree_->FindFavoritesGroup("G", nullptr);
        QVERIFY(tree_->AddToFavorites({ tree_->FindDepartmentItem(40), tree_->FindUserItem(kTeam, 2, 2) }, g, false,
                                      QPoint()));
        // The department was given first but ends behind the existing subgroup, while the
        // colleague joins the members in front.
        QCOMPARE(childNames(g), QStringList({ "User 01", "User 02", "Sub", "Dept" }));
    }

    void aRefusedPlaceChangesNothing()
    {
        DepartmentTreeItem* g = tree_->AddFavoritesGroup("G", nullptr, -1);
        DepartmentTreeItem* member = tree_->AddFavoritesMember(kTeam, 1, g, -1);
        QSignalSpy ended(tree_.get(), &DepartmentTree::sig_FavoritesEditEnded);
        // Groups over a member: no place.
        DepartmentTreeItem* other = tree_->AddFavoritesGroup("Other", nullptr, -1);
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        root()->setExpanded(true);
        g->setExpanded(true);
        // A group cannot stand inside a member, and the middle of the row names no side of it.
        QVERIFY(!tree_->AddToFavorites({ other }, member, true, tree_->visualItemRect(member).center()));
        // A refused place sends no signal at all, unlike the refusal for the entry limit. Adding
        // Other above sends none either, since the tree was not set to editing.
        QCOMPARE(ended.count(), 0);
        QCOMPARE(other->parent(), static_cast<QTreeWidgetItem*>(root()));
    }

    // ---- the favourites search

    void searchOrdersNameHitsFirst()
    {
        user_info byName = colleague(kTeam, 50, 10, "Jo Park");
        user_info byTitle = colleague(kTeam, 51, 10, "Ann Lee");
        byTitle.job_title = QStringLiteral("Park ranger");
        user_info byPhone = colleague(kTeam, 52, 10, "Zed");
        byPhone.mobile = QStringLiteral("(010)555-1234");
        user_info plainPhone = colleague(kTeam, 53, 10, "Yan");
        plainPhone.phone = QStringLiteral("0105551234");
        for (const user_info& u : { byName, byTitle, byPhone, plainPhone })
            store(u);
        // Ann is added before Jo and Zed before Yan, so the expected orders below cannot come from
        // the order of adding.
        for (qint64 id : { 51, 50, 52, 53 })
            QVERIFY(tree_->AddFavoritesMember(kTeam, id, nullptr, -1));
        QList<QuickChatUserEntry> hits;
        tree_->SearchFavorites("park", hits);
        QCOMPARE(hits.size(), 2);
        QCOMPARE(hits.at(0).user.name, QString("Jo Park"));
        // The position counts from 0 within the name: in "Jo Park" the hit begins at 3. Upper and
        // lower case make no difference.
        QCOMPARE(infoOf(hits.at(0).item).matchPosition, 3);
        QCOMPARE(hits.at(1).user.name, QString("Ann Lee"));
        // A hit outside the name, here in the job title, has position -1 and comes after the name
        // hits.
        QCOMPARE(infoOf(hits.at(1).item).matchPosition, -1);
        hits.clear();
        // Only the digits count: 01055512 is the beginning of both stored numbers, whether written
        // with brackets and dashes or without, as phone or as mobile.
        tree_->SearchFavorites("010-555-12", hits);
        QCOMPARE(hits.size(), 2);
        QCOMPARE(hits.at(0).user.name, QString("Yan"));
        QCOMPARE(hits.at(1).user.name, QString("Zed"));
        hits.clear();
        // An empty search text finds nothing; it does not match everybody.
        tree_->SearchFavorites(QString(), hits);
        QVERIFY(hits.isEmpty());
    }

    void searchStopsAfterTwoHundredAndOne()
    {
        QVector<tree_item_info> list;
        for (int i = 0; i < 300; ++i) {
            // Each of the 300 names matches, so the number of hits depends on the search's own
            // stop alone.
            store(colleague(kTeam, 2000 + i, 10, QStringLiteral("Match %1").arg(i, 3, 10, QChar('0'))));
            list.append(entry("/Many/", kTeam, 2000 + i));
        }
        QVERIFY(tree_->SetFavorites(list));
        QList<QuickChatUserEntry> hits;
        tree_->SearchFavorites("match", hits);
        // The search ends one hit past 200, so a caller can tell exactly 200 hits from more than
        // that.
        QCOMPARE(hits.size(), 201);
    }

private:
    // Counts how often a colleague stands directly under the given parent. Members in subgroups
    // are not counted, so 0 for the root does not mean that he is no favourite.
    static int DefaultCount(QTreeWidgetItem* parent, qint64 user)
    {
        int n = 0;
        for (int i = 0; i < parent->childCount(); ++i) {
            const DepartmentTreeItem* row = DepartmentTreeItem::From(parent->child(i));
            // The null check covers children that are not rows of this tree's own type. The
            // condition adds 1 or 0 to the count.
            n += row && row->info.kind == 3 && row->info.id == user;
        }
        return n;
    }
};

// As the class is declared in this .cpp, its moc output has to be included behind it.
ZENTRO_TEST_MAIN(TestDepartmentTreeFavorites)
#include "tst_departmenttreefavorites.moc"
