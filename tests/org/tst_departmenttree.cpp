// The organisation tree built from the cache alone: its items, keys and
// lookups, the order of departments, label groups and colleagues, the four
// modes, the view state across rebuilds, the selection queries, the colleague
// tool tip, and the keys and mouse buttons it handles itself.

#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "orgtree/DepartmentTreeDropPosition.h"
#include "orgtree/DepartmentTreeItemDelegate.h"

#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace treekit;

namespace {

// The signed-in user belongs to both teams. Only kTeam is filled before each test; the test that
// needs kOther adds it itself.
constexpr qint64 kTeam = 5;
constexpr qint64 kOther = 6;

// Team 5: A (10) holds B (11), which holds C (12); D (20) stands beside A.
// Listed with C first, so attaching must not depend on the list's order.
void fillTeam()
{
    addTeam(kTeam, QStringLiteral("Vorlane"));
    store(department(kTeam, 12, 11, "C"));
    store(department(kTeam, 10, 0, "A"));
    store(department(kTeam, 11, 10, "B"));
    store(department(kTeam, 20, 0, "D"));
    // Where no last argument is given, the lookups below use the user id as the organisation index
    // as well, as in FindUserItem(kTeam, 101, 101).
    store(colleague(kTeam, 101, 10, "Ann"));
    store(colleague(kTeam, 102, 11, "Bob"));
    store(colleague(kTeam, 103, 12, "Cid"));
    // Department 0 stands for the team itself, so Top hangs directly under the root.
    store(colleague(kTeam, 104, 0, "Top"));
    // Kim works in A and in D: two rows, told apart by the organisation index.
    store(colleague(kTeam, 105, 10, "Kim", 501));
    store(colleague(kTeam, 105, 20, "Kim", 502));
}

} // namespace

// Every test starts with a refilled cache and a new, still empty tree. The tests call
// InitAllDepartment() themselves, because the mode and other options have to be set before the
// rows are built.
class TestDepartmentTree : public QObject
{
    Q_OBJECT
    std::unique_ptr<DepartmentTree> tree_;

private slots:
    void initTestCase()
    {
        startTreeTests(this);
        // User 900 is not part of fillTeam(); the member picker test stores that colleague when it
        // needs one.
        signInAs(900, { kTeam, kOther });
    }

    void init()
    {
        pool()->ClearAll();
        // This record is static and outlives tree_, so a new tree alone would not reset it and one
        // test could affect the next.
        DepartmentTree::ClearLoadedDepartments();
        fillTeam();
        tree_ = std::make_unique<DepartmentTree>();
        tree_->setHeaderHidden(true);
        // The fixed height matters to the scroll test, whose 60 extra rows must not fit, and to
        // the right-click test, which needs empty space below the last row.
        tree_->resize(400, 600);
    }

    void cleanup() { tree_.reset(); }

    // The kind of row outweighs the name: by name alone B would stand between Ann and Kim, and Top
    // would come last under the root.
    void sortingPutsColleaguesFirstThenDepartmentsByName()
    {
        tree_->InitAllDepartment(kTeam);
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        QVERIFY(a);
        a->sortChildren(0, Qt::AscendingOrder);
        // Colleagues (by name), then the sub-department.
        QCOMPARE(childNames(a), QStringList({ "Ann", "Kim", "B" }));
        tree_->RootItem()->sortChildren(0, Qt::AscendingOrder);
        QCOMPARE(childNames(tree_->RootItem()), QStringList({ "Top", "A", "D" }));
    }

    void buildsDepartmentsBeforeTheirParentsAndFindsRows()
    {
        tree_->InitAllDepartment(kTeam);
        QCOMPARE(tree_->TeamId(), kTeam);
        QCOMPARE(tree_->topLevelItemCount(), 2); // Favorites and the team
        QCOMPARE(infoOf(tree_->topLevelItem(0)).name, QString("Favorites"));
        // Parent id 0 leads to the team's root row. An unknown id gives null and does not fall
        // back to the root.
        QCOMPARE(tree_->FindParentItem(0), tree_->RootItem());
        QVERIFY(!tree_->FindParentItem(999));
        QCOMPARE(tree_->FindDepartmentItem(12)->parent(), tree_->FindDepartmentItem(11));
        QCOMPARE(tree_->FindDepartmentItem(11)->parent(), tree_->FindDepartmentItem(10));
        // Colleagues ahead of the sub-departments, in the cache's order.
        QCOMPARE(childNames(tree_->RootItem()), QStringList({ "Top", "A", "D" }));
        QCOMPARE(childNames(tree_->FindDepartmentItem(10)), QStringList({ "Ann", "Kim", "B" }));
        // The same user has two rows, so team and user id are not enough to find one; the
        // organisation index decides between A and D.
        QVERIFY(tree_->FindUserItem(kTeam, 105, 501) != tree_->FindUserItem(kTeam, 105, 502));
        QCOMPARE(tree_->FindUserItem(kTeam, 105, 502)->parent(), tree_->FindDepartmentItem(20));
        // The keys join their numbers with bars, the team first. A colleague's key ends in the
        // organisation index, which keeps Kim's two rows apart.
        QCOMPARE(DepartmentTree::UserItemKey(kTeam, 105, 501), QString("5|105|501"));
        QCOMPARE(DepartmentTree::DepartmentKey(kTeam, 10), QString("5|10"));
        QCOMPARE(tree_->FindTeamRoot(kTeam), tree_->RootItem());
        // Pre-order numbering, the root first.
        QCOMPARE(tree_->DepartmentOrder(0), 1);
        // Colleagues take no number: the root is 1, A is 2, B is 3 and C is 4, so D comes out as
        // 5. Counting from 1 leaves 0 free for an unknown department.
        QCOMPARE(tree_->DepartmentOrder(10), 2);
        QCOMPARE(tree_->DepartmentOrder(12), 4);
        QCOMPARE(tree_->DepartmentOrder(20), 5);
        QCOMPARE(tree_->DepartmentOrder(999), 0);
        const QByteArray log = readTraceLog();
        QVERIFY(log.contains("construct start"));
        QVERIFY(log.contains("construct end"));
    }

    void aDepartmentWaitsForItsParent()
    {
        tree_->InitAllDepartment(kTeam);
        tree_->ConstructNode(kTeam, { department(kTeam, 31, 30, "Child") });
        QVERIFY(tree_->FindDepartmentItem(31));
        // A department whose parent has not arrived can be found by id but is in no tree widget.
        // Finding an item is therefore no proof that it is on screen.
        QVERIFY(!tree_->FindDepartmentItem(31)->treeWidget());
        // The arrival of 30 must also pull in the waiting 31, although this call does not mention
        // it.
        tree_->ConstructNode(kTeam, { department(kTeam, 30, 20, "Parent") });
        QCOMPARE(tree_->FindDepartmentItem(31)->parent(), tree_->FindDepartmentItem(30));
        QCOMPARE(tree_->FindDepartmentItem(30)->parent(), tree_->FindDepartmentItem(20));
        QVERIFY(tree_->FindDepartmentItem(31)->treeWidget() == tree_.get());
    }

    // Parent ids from the service that go round in a circle: no hang, nothing
    // under its own descendant, and nothing left behind by the next clear.
    void departmentCycleIsNotAttached()
    {
        tree_->InitAllDepartment(kTeam);
        // Each of the two names the other as its parent, and both come in one call, so neither has
        // a way up to the root.
        tree_->ConstructNode(kTeam, { department(kTeam, 40, 41, "X"), department(kTeam, 41, 40, "Y") });
        DepartmentTreeItem* x = tree_->FindDepartmentItem(40);
        DepartmentTreeItem* y = tree_->FindDepartmentItem(41);
        QVERIFY(x && y);
        // One of them may hang below the other, but not both ways round.
        QVERIFY(!(x->parent() == y && y->parent() == x));
        QVERIFY(!x->treeWidget() && !y->treeWidget());
        // QTreeWidget's own clearing reaches only attached items. These two are in no widget, so
        // they have to leave the lookup separately.
        tree_->ClearTree();
        QVERIFY(!tree_->FindDepartmentItem(40));
    }

    void colleaguesAreShownOnceAndOnlyApproved()
    {
        tree_->InitAllDepartment(kTeam);
        user_info pending = colleague(kTeam, 201, 20, "Pending");
        pending.status = QStringLiteral("wait");
        user_info gone = colleague(kTeam, 202, 20, "Gone");
        gone.is_delete = true;
        const user_info again = colleague(kTeam, 101, 10, "Ann");
        // Ann already has a row from the cache. She comes again here among others and once more
        // alone in the next call, and must still be listed once. Pending and Gone fail on their
        // status and on is_delete.
        tree_->ConstructUser(kTeam, { pending, gone, again });
        tree_->ConstructUser(kTeam, { again });
        QCOMPARE(childNames(tree_->FindDepartmentItem(20)), QStringList({ "Kim" }));
        QCOMPARE(childNames(tree_->FindDepartmentItem(10)), QStringList({ "Ann", "Kim", "B" }));
    }

    void labelGroupsStandBetweenColleaguesAndDepartments()
    {
        QVector<user_info> users;
        // The groups arrive as 3, 1, 2 and must be shown as 1, 2, 3. Name and label_idx agree for
        // each group, so the check rules out the order of arrival but does not tell which of the
        // two sorts them.
        const int order[] = { 3, 1, 2 };
        for (int i = 0; i < 3; ++i) {
            user_info u = colleague(kTeam, 300 + i, 10, QStringLiteral("L%1").arg(order[i]));
            u.label = QStringLiteral("Group %1").arg(order[i]);
            u.label_idx = order[i];
            users.append(u);
        }
        // Shares label and index with a group that already has a member, so it must join that
        // group and not open a second one.
        user_info second = colleague(kTeam, 310, 10, "Second in 1");
        second.label = QStringLiteral("Group 1");
        second.label_idx = 1;
        users.append(second);
        tree_->InitAllDepartment(kTeam);
        tree_->ConstructUser(kTeam, users);
        // The same list again must add neither a group nor a member.
        tree_->ConstructUser(kTeam, users);
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        QCOMPARE(childNames(a), QStringList({ "Ann", "Kim", "Group 1", "Group 2", "Group 3", "B" }));
        DepartmentTreeItem* one = DepartmentTree::FindLabelGroup(a, "Group 1");
        // A new group opens by itself; nothing in this test expands it.
        QVERIFY(one && one->isExpanded());
        QCOMPARE(childNames(one), QStringList({ "L1", "Second in 1" }));
        // The label is matched with its case.
        QVERIFY(!DepartmentTree::FindLabelGroup(a, "group 1"));
        // Label groups are no department of their own.
        QVERIFY(!DepartmentTree::IsLoadableDepartment(one->info));
        QVERIFY(DepartmentTree::IsLoadableDepartment(a->info));
    }

    void memberPickerLeavesOutTheUserOnRequest()
    {
        user_info me = colleague(kTeam, 900, 20, "Myself");
        // The label is used by this user alone. Leaving the user out must therefore also leave out
        // the group, or an empty one would remain.
        me.label = QStringLiteral("Only me");
        store(me);
        // Both settings take effect while the rows are built, so they come before
        // InitAllDepartment().
        tree_->treeMode = DepartmentTree::MemberPicker;
        tree_->SetShowMyself(false);
        tree_->InitAllDepartment(kTeam);
        QVERIFY(!tree_->FindUserItem(kTeam, 900, me.organization_index));
        QVERIFY(!DepartmentTree::FindLabelGroup(tree_->FindDepartmentItem(20), "Only me"));
        // Every built row but the root carries a check box.
        QCOMPARE(tree_->FindDepartmentItem(10)->checkState(0), Qt::Unchecked);
        QCOMPARE(tree_->FindUserItem(kTeam, 101, 101)->checkState(0), Qt::Unchecked);
        // No value at all means no check box, whereas Qt::Unchecked would draw an empty one.
        QVERIFY(!tree_->RootItem()->data(0, Qt::CheckStateRole).isValid());

        // A second picker without the SetShowMyself() call shows that the user is included by
        // default.
        DepartmentTree shown;
        shown.treeMode = DepartmentTree::MemberPicker;
        shown.InitAllDepartment(kTeam);
        QVERIFY(shown.FindUserItem(kTeam, 900, me.organization_index));
    }

    void departmentPickerShowsNoColleagues()
    {
        tree_->treeMode = DepartmentTree::DepartmentPicker;
        tree_->InitAllDepartment(kTeam);
        QCOMPARE(tree_->topLevelItemCount(), 1); // no Favorites
        // The root stands for the whole team and cannot be picked as a department.
        QVERIFY(!(tree_->RootItem()->flags() & Qt::ItemIsSelectable));
        QCOMPARE(rowsOf(*tree_, DepartmentTreeItem::User, false).size(), 0);
        QCOMPARE(childNames(tree_->FindDepartmentItem(10)), QStringList({ "B" }));
    }

    void itemPathText_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("includeRoot");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<QString>("expected");
        // The path is asked for Bob, who works in B inside A. His own name is not part of it: the
        // text ends with his department.
        QTest::newRow("without root") << " > " << false << false << "A > B";
        QTest::newRow("with root") << " > " << true << false << "Vorlane > A > B";
        // The separator also follows the last name here, giving "A/B/" and not "A/B".
        QTest::newRow("trailing") << "/" << false << true << "A/B/";
    }

    void itemPathText()
    {
        QFETCH(QString, separator);
        QFETCH(bool, includeRoot);
        QFETCH(bool, trailing);
        QFETCH(QString, expected);
        tree_->InitAllDepartment(kTeam);
        QTreeWidgetItem* bob = tree_->FindUserItem(kTeam, 102, 102);
        QVERIFY(bob);
        QCOMPARE(DepartmentTree::ItemPathText(bob, separator, includeRoot, trailing), expected);
    }

    void uncheckAllOnlyInThePickerAndSilently()
    {
        tree_->InitAllDepartment(kTeam);
        // In the default mode a check state set by hand survives UncheckAll(), which acts only in
        // the picker.
        tree_->FindDepartmentItem(10)->setCheckState(0, Qt::Checked);
        tree_->UncheckAll();
        QCOMPARE(tree_->FindDepartmentItem(10)->checkState(0), Qt::Checked);

        DepartmentTree picker;
        picker.treeMode = DepartmentTree::MemberPicker;
        picker.InitAllDepartment(kTeam);
        QSignalSpy checked(&picker, &DepartmentTree::sig_ItemChecked);
        QSignalSpy unchecked(&picker, &DepartmentTree::sig_ItemUnchecked);
        // Only the department is checked here; Kim's row inside D has to follow without being
        // touched.
        picker.FindDepartmentItem(20)->setCheckState(0, Qt::Checked);
        // A department's check spreads once its subtree is in.
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(picker.FindUserItem(kTeam, 105, 502)->checkState(0), Qt::Checked);
        picker.UncheckAll();
        // UncheckAll() resets the department and the colleague below it without a signal, so
        // listeners have to update themselves after calling it.
        QCOMPARE(unchecked.count(), 0);
        QCOMPARE(picker.FindDepartmentItem(20)->checkState(0), Qt::Unchecked);
        QCOMPARE(picker.FindUserItem(kTeam, 105, 502)->checkState(0), Qt::Unchecked);
    }

    // ---- the view state across a rebuild

    void rebuildKeepsExpansionSelectionAndScroll()
    {
        // These are stored before the first build so that the tree is taller than its window. The
        // numbers are padded to two digits, which makes the order by name the order by number.
        for (int i = 0; i < 60; ++i)
            store(colleague(kTeam, 400 + i, 20, QStringLiteral("D member %1").arg(i, 2, 10, QChar('0'))));
        // The scroll bar has a range only once a visible tree has laid out its rows.
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->InitAllDepartment(kTeam);
        tree_->RootItem()->setExpanded(true);
        tree_->FindDepartmentItem(10)->setExpanded(true);
        tree_->FindDepartmentItem(20)->setExpanded(true);
        // C is open inside B, which is closed.
        tree_->FindDepartmentItem(12)->setExpanded(true);
        tree_->FindDepartmentItem(11)->setExpanded(false);
        tree_->FindUserItem(kTeam, 105, 502)->setSelected(true);
        tree_->verticalScrollBar()->setValue(120);
        QApplication::processEvents();
        // setValue() limits the value to the bar's range, so the position really reached is read
        // back and not assumed to be 120. If it were 0, the comparison at the end would prove
        // nothing.
        const int scrolled = tree_->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        // Rows are looked up again from here on; no item pointer is kept across the rebuild.
        tree_->InitAllDepartment(kTeam);
        QVERIFY(tree_->FindDepartmentItem(10)->isExpanded());
        QVERIFY(tree_->FindDepartmentItem(20)->isExpanded());
        QVERIFY(!tree_->FindDepartmentItem(11)->isExpanded());
        // Collapsed branches are not walked: C inside collapsed B is not kept.
        QVERIFY(!tree_->FindDepartmentItem(12)->isExpanded());
        // Kim is selected again in D, not in A.
        QVERIFY(tree_->FindUserItem(kTeam, 105, 502)->isSelected());
        QVERIFY(!tree_->FindUserItem(kTeam, 105, 501)->isSelected());
        QCOMPARE(tree_->verticalScrollBar()->value(), scrolled);
    }

    void vanishedDepartmentIsSkippedAndZeroScrollStaysAtTop()
    {
        tree_->InitAllDepartment(kTeam);
        tree_->RootItem()->setExpanded(true);
        tree_->FindDepartmentItem(20)->setExpanded(true);
        // Clearing drops the team along with its departments, so the team is stored again. Only A
        // comes back, and the remembered expansion of D then refers to a department that no longer
        // exists.
        pool()->ClearAll();
        addTeam(kTeam, QStringLiteral("Vorlane"));
        store(department(kTeam, 10, 0, "A"));
        tree_->InitAllDepartment(kTeam);
        QVERIFY(!tree_->FindDepartmentItem(20));
        QVERIFY(tree_->RootItem()->isExpanded());
        QCOMPARE(tree_->verticalScrollBar()->value(), 0);
    }

    void aTeamUnknownToTheCacheLeavesOnlyFavorites()
    {
        tree_->InitAllDepartment(77);
        QCOMPARE(tree_->topLevelItemCount(), 1);
        QVERIFY(!tree_->RootItem());
        // The requested id 77 is not kept: without a root the tree reports team 0.
        QCOMPARE(tree_->TeamId(), 0);
    }

    // ---- selection queries

    void selectedUsersOfADepartmentAndItsOwnRow()
    {
        tree_->InitAllDepartment(kTeam);
        QVector<qint64> ids;
        // The list mixes a department, a colleague who is already inside it, and a null entry. The
        // null entry is skipped, and the ids come out depth first, with a department's own
        // colleagues before those of its sub-departments.
        const qint64 team = tree_->SelectedUsers(
            { tree_->FindDepartmentItem(10), tree_->FindUserItem(kTeam, 101, 101), nullptr }, ids);
        QCOMPARE(team, kTeam);
        // Ann, Kim, then Bob and Cid below B; Ann only once.
        QCOMPARE(ids, QVector<qint64>({ 101, 105, 102, 103 }));
    }

    void selectedUsersOfTwoTeamsIsNoTeam()
    {
        tree_->InitAllDepartment(kTeam);
        addTeam(kOther, QStringLiteral("Other"));
        store(colleague(kOther, 601, 0, "Elsewhere"));
        // One tree is built for one team, so mixing teams takes a row from a second tree.
        DepartmentTree other;
        other.InitAllDepartment(kOther);
        QVector<qint64> ids;
        // The result is 0 for mixed teams, yet the ids of both are still filled in. A caller has
        // to check the returned team before using the list.
        QCOMPARE(tree_->SelectedUsers({ tree_->FindUserItem(kTeam, 101, 101), other.FindUserItem(kOther, 601, 601) },
                                      ids),
                 qint64(0));
        QCOMPARE(ids, QVector<qint64>({ 101, 601 }));
    }

    void selectedUsersOfAnEmptyDepartmentAndDragQueries()
    {
        store(department(kTeam, 50, 0, "Never loaded"));
        tree_->InitAllDepartment(kTeam);
        QVector<qint64> ids;
        // The team is 0 here although the department belongs to team 5: no colleague was found in
        // it.
        QCOMPARE(tree_->SelectedUsers({ tree_->FindDepartmentItem(50) }, ids), qint64(0));
        QVERIFY(ids.isEmpty());
        // Starts at a value that is no team, so the later comparison passes only if DragTeamId()
        // has written the result.
        qint64 team = -1;
        QVERIFY(!tree_->DragTeamId(team));
        // The drag queries take no list; they work on the tree's current selection, here A with
        // everyone below it.
        tree_->FindDepartmentItem(10)->setSelected(true);
        QVERIFY(tree_->DragTeamId(team));
        QCOMPARE(team, kTeam);
        QSet<qint64> users;
        tree_->DragUserIds(users);
        QCOMPARE(users, QSet<qint64>({ 101, 105, 102, 103 }));
    }

    // ---- the colleague's card

    void userToolTip_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("jobTitle");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name only") << 0 << "" << "" << "" << "" << "Ann";
        // Empty fields leave no line behind: position and memo are blank and do not appear. The
        // eleven digits of the mobile number are grouped as 3-4-4.
        QTest::newRow("standard")
            << 0 << "Lead"
            << ""
            << "01012345678"
            << ""
            << "Ann\nJob title: Lead\nMobile phone: 010-1234-5678\nEmail: ann@x.example";
        // The memo goes directly under the name, ahead of the email.
        QTest::newRow("memo first") << 0 << "" << "" << "" << "note" << "Ann\nMemo: note\nEmail: ann@x.example";
        // This edition has its own layout: job title and position share brackets after the name,
        // the lines carry no captions, and the email comes before the phone number.
        QTest::newRow("Tarvo") << 3 << "Lead"
                               << "Senior"
                               << "01012345678"
                               << ""
                               << "Ann (Lead/Senior)\nann@x.example\n010-1234-5678";
    }

    void userToolTip()
    {
        QFETCH(int, edition);
        QFETCH(QString, jobTitle);
        QFETCH(QString, position);
        QFETCH(QString, mobile);
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        // The edition is read from a shared instance and not passed to UserToolTip(), so it has to
        // be set before the call.
        AppConfig::instance()->customType = edition;
        user_info u = colleague(kTeam, 101, 10, "Ann");
        u.job_title = jobTitle;
        u.position = position;
        u.mobile = mobile;
        // The choice hangs on the row's tag: renaming "name only" would give that row an email and
        // break its expected text.
        if (QString(QTest::currentDataTag()) != "name only")
            u.email = QStringLiteral("ann@x.example");
        const QString text = DepartmentTree::UserToolTip(u, memo);
        // Set back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the edition changed for the tests that follow.
        AppConfig::instance()->customType = 0;
        QCOMPARE(text, expected);
    }

    // ---- keys and the mouse

    void keysTheTreeHandlesItself()
    {
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->InitAllDepartment(kTeam);
        tree_->RootItem()->setExpanded(true);
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        tree_->setCurrentItem(a);
        // QTreeView would expand everything below the current row on this key. The tree suppresses
        // that, so B inside A stays closed.
        QTest::keyClick(tree_.get(), Qt::Key_Asterisk);
        QVERIFY(!tree_->FindDepartmentItem(11)->isExpanded());

        QSignalSpy enter(tree_.get(), &DepartmentTree::sig_KeyEnter);
        QTest::keyClick(tree_.get(), Qt::Key_Return);
        QCOMPARE(enter.count(), 1);

        // A marker text: copying with nothing selected must leave the clipboard alone and not
        // empty it.
        QApplication::clipboard()->setText("untouched");
        tree_->clearSelection();
        QTest::keyClick(tree_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("untouched"));
        // Three rows have to be selected at the same time for the copy below.
        tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Colleagues stand ahead of departments, so the root's first child is Top.
        tree_->RootItem()->child(0)->setSelected(true); // Top
        a->setExpanded(true);
        tree_->FindUserItem(kTeam, 101, 101)->setSelected(true);
        tree_->FindUserItem(kTeam, 105, 501)->setSelected(true);
        QTest::keyClick(tree_.get(), Qt::Key_C, Qt::ControlModifier);
        QStringList names = QApplication::clipboard()->text().split(',');
        // Sorted because the test does not fix the order in which the names are copied.
        names.sort();
        QCOMPARE(names, QStringList({ "Ann", "Kim", "Top" }));
    }

    void rightButtonOnARowOnly()
    {
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->InitAllDepartment(kTeam);
        tree_->RootItem()->setExpanded(true);
        QSignalSpy clicked(tree_.get(), &DepartmentTree::sig_RButtonClicked);
        // Five pixels above the bottom edge there is no row: only the root is open, and its few
        // rows fill a small part of the height.
        QTest::mouseClick(tree_->viewport(), Qt::RightButton, {}, QPoint(50, tree_->viewport()->height() - 5));
        QCOMPARE(clicked.count(), 0);
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        const QPoint at = tree_->visualItemRect(a).center();
        QTest::mouseClick(tree_->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(clicked.count(), 1);
        // The second argument of the signal carries the clicked item.
        QCOMPARE(clicked.first().at(1).value<QTreeWidgetItem*>(), static_cast<QTreeWidgetItem*>(a));
    }

    void selectionStaysUnderOneRoot()
    {
        tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree_->InitAllDepartment(kTeam);
        DepartmentTreeItem* group = tree_->AddFavoritesGroup("Friends", nullptr, -1);
        DepartmentTreeItem* friendRow = tree_->AddFavoritesMember(kTeam, 101, group, -1);
        QVERIFY(friendRow);
        tree_->setCurrentItem(friendRow);
        DepartmentTreeItem* bob = tree_->FindUserItem(kTeam, 102, 102);
        // Select on its own would add Bob and keep the row under Favorites. The tree drops the row
        // of the other root, so the latest choice wins.
        tree_->setCurrentItem(bob, 0, QItemSelectionModel::Select);
        QCOMPARE(tree_->selectedItems(), QList<QTreeWidgetItem*>({ bob }));
    }

    // ---- the row painter

    void rowHeightsAndDropPositions()
    {
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->InitAllDepartment(kTeam);
        DepartmentTreeItem* group = tree_->AddFavoritesGroup("Friends", nullptr, -1);
        DepartmentTreeItem* member = tree_->AddFavoritesMember(kTeam, 101, group, -1);
        tree_->FavoritesRoot()->setExpanded(true);
        group->setExpanded(false);
        QAbstractItemDelegate* painter = tree_->itemDelegate();
        QStyleOptionViewItem option;
        // Index 1 at the top level is the team's row, since Favorites comes first.
        QCOMPARE(painter->sizeHint(option, tree_->model()->index(1, 0)), QSize(10, 20));
        group->setExpanded(true);
        // Read from the inside out: Favorites, then the group Friends, then its first member. Such
        // a row is 23 high, against 20 for the team's row.
        const QModelIndex memberIndex = tree_->model()->index(0, 0, tree_->model()->index(0, 0, tree_->model()->index(0, 0)));
        QCOMPARE(painter->sizeHint(option, memberIndex), QSize(10, 23));
        // An invalid index gives an invalid size and not a default height.
        QCOMPARE(painter->sizeHint(option, QModelIndex()), QSize(-1, -1));

        // Both rectangles are taken while the group is open, since a row inside a closed group has
        // none. Closing the group later does not move its own row, so g stays usable.
        const QRect g = tree_->visualItemRect(group);
        const QRect m = tree_->visualItemRect(member);
        const int third = g.height() / 3;
        // Groups only over a collapsed group: above, into, below.
        group->setExpanded(false);
        // The second argument stands for dragged users and the third for dragged groups; the point
        // decides among the thirds of the row.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, true, group, QPoint(g.center().x(), g.top())), int(DropAbove));
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, true, group, g.center()), int(DropOn));
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, true, group, QPoint(g.center().x(), g.bottom())),
                 int(DropBelow));
        group->setExpanded(true);
        // The first pixel of the lower third. With a height of 20 a third is 6, so the point lies
        // 14 below the top. Over the closed group this zone means below; over an open one it means
        // into.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, true, group, QPoint(g.center().x(), g.bottom() - third + 1)),
                 int(DropOn));
        // Users over a group: into only; over a member: above or below.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), true, false, group, QPoint(g.center().x(), g.top())), int(DropOn));
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), true, false, member, QPoint(m.center().x(), m.top())),
                 int(DropAbove));
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), true, false, member, QPoint(m.center().x(), m.bottom())),
                 int(DropBelow));
        // A group cannot be dropped on a member, wherever the point lies.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, true, member, m.center()), int(DropNone));
        // A default QPoint is (0, 0), which is above this row, and still the answer is below. Over
        // a group, as in the next check, it is into.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), true, false, member, QPoint()), int(DropBelow));
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), false, false, group, QPoint()), int(DropOn));
        // Organisation rows never take a drop.
        QCOMPARE(DepartmentTreeDropPosition(tree_.get(), true, false, tree_->FindDepartmentItem(10), QPoint()),
                 int(DropNone));
        // Without a tree there is no drop, even for a target that would otherwise accept one.
        QCOMPARE(DepartmentTreeDropPosition(nullptr, true, false, group, QPoint()), int(DropNone));
    }

};

ZENTRO_TEST_MAIN(TestDepartmentTree)
#include "tst_departmenttree.moc"
