// Drag and drop in the organisation tree, driven by mouse events on the
// viewport: colleagues into favourite groups, favourites moved about, the
// refusals, the hover opening, files dropped on colleagues, and the rebuilds
// a drag holds back. The platform's drag loop returns at once offscreen, so
// the tree's drag-loop seam delivers the drag events instead.

#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace treekit;

namespace {

// The tree is built for this one team, and the lookups in the tests pass the same id to find its
// rows.
constexpr qint64 kTeam = 5;
// The signed-in user is also stored as a colleague, so he has a row of his own in the tree, which
// the file tests use as a target that refuses.
constexpr qint64 kMe = 900;

// What the tree left in a drag event once it was handled. The two values are independent: a move
// can be accepted and still carry IgnoreAction, which keeps the drag alive over a row that takes
// no drop.
struct DragAnswer
{
    bool accepted = false;
    // The default equals a refusal, so an answer that was never filled in looks refused. Tests
    // that expect a refusal therefore also check that the drag loop ran.
    Qt::DropAction action = Qt::IgnoreAction;
};

// One drag event to the viewport, as the platform's drag loop sends it.
DragAnswer sendDrag(DepartmentTree* tree, QEvent::Type type, const QPoint& pos, Qt::DropActions actions,
                    const QMimeData* mime)
{
    // Any type other than enter and move ends in the last branch and is sent as a drop, so a
    // DragLeave cannot be sent through here.
    DragAnswer answer;
    QWidget* viewport = tree->viewport();
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the event on the stack already holds the tree's
        // answer when the next line reads it.
        QApplication::sendEvent(viewport, &e);
        answer = { e.isAccepted(), e.dropAction() };
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent e(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
        answer = { e.isAccepted(), e.dropAction() };
    } else {
        QDropEvent e(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
        answer = { e.isAccepted(), e.dropAction() };
    }
    return answer;
}

// Flattens the favourites into strings of path and id, so that two states can be compared in one
// QCOMPARE. The groups init() builds give "/Team/Inner/102", "/Other/0" and "/Closed/103"; an
// empty group stands with id 0. The team id is not part of the string.
QStringList favoritesOf(DepartmentTree& tree)
{
    QVector<tree_item_info> list;
    tree.CollectFavorites(nullptr, list);
    QStringList out;
    for (const tree_item_info& e : qAsConst(list))
        out << QStringLiteral("%1%2").arg(e.path).arg(e.id);
    return out;
}

} // namespace

// Each test puts its drag events into script_ and then calls dragFrom(). The mouse moves make the
// tree start its drag, the tree calls the drag-loop seam, and the seam runs the script before
// dragFrom() returns. Tests with files from outside skip the seam and send the events straight to
// the viewport.
class TestDepartmentTreeDrag : public QObject
{
    Q_OBJECT
    std::unique_ptr<DepartmentTree> tree_;
    // These four point at rows owned by the tree. They hold from init() until the tree is reset or
    // its favourites are rebuilt; after that the group has to be looked up again.
    DepartmentTreeItem* team_ = nullptr;
    DepartmentTreeItem* inner_ = nullptr;
    DepartmentTreeItem* other_ = nullptr;
    DepartmentTreeItem* closed_ = nullptr;
    QMimeData rows_; // what the view carries does not matter: the tree reads its own list
    // The events of the current test's drag. When it is empty the seam only records that it was
    // called, and the drag ends without an event.
    std::function<void(DepartmentTree*, Qt::DropActions)> script_;
    // Counts the calls of the seam: 1 means the tree started a drag, 0 means it refused before the
    // loop.
    int loops_ = 0;
    Qt::DropActions loopActions_ = Qt::IgnoreAction;
    // Whether the tree called itself dragging at the moment the loop began, before the script
    // could change that.
    bool draggingInLoop_ = false;

    // The point is in viewport coordinates, as the events need it. A row inside a closed parent
    // has no rectangle to aim at, so its parents must be open first.
    QPoint centerOf(QTreeWidgetItem* item) const { return tree_->visualItemRect(item).center(); }
    // Finds the colleague's row in the organisation part, not his copies among the favourites. It
    // is looked up on each call, so it stays usable after a rebuild.
    DepartmentTreeItem* orgRow(qint64 user) const { return tree_->FindUserItem(kTeam, user, user); }

    // Press on the item and move beyond the drag distance: the view starts its drag.
    void dragFrom(QTreeWidgetItem* item)
    {
        QWidget* viewport = tree_->viewport();
        const QPoint start = centerOf(item);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        // An item view takes the first move after a press as the beginning of a possible drag and
        // starts it on a later one, so two moves are needed. The second lies 40 + 6 = 46 pixels
        // from the press, well past Qt's default start distance of 10.
        for (const QPoint& step : { start + QPoint(4, 0), start + QPoint(40, 6) }) {
            // A move has no button of its own, but the left one must be reported as held, or the
            // view would take it for plain hovering.
            QMouseEvent move(QEvent::MouseMove, step, viewport->mapToGlobal(step), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            // The second of these calls runs the whole drag loop, script included, before it
            // returns.
            QApplication::sendEvent(viewport, &move);
        }
        // Releasing the button leaves the view without a pressed mouse for whatever the test does
        // next.
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 6));
    }

    // The drag of the tree: enter where it started, move onto the target, drop there.
    void dropOn(DepartmentTree* tree, QTreeWidgetItem* target, Qt::DropActions actions,
                DragAnswer* moved = nullptr)
    {
        // Taken once and used for the enter, the move and the drop. The target must therefore be
        // visible and must not shift while the three are sent.
        const QPoint at = tree->visualItemRect(target).center();
        sendDrag(tree, QEvent::DragEnter, at, actions, &rows_);
        // The answer to the move tells whether the target would take the drop. The drop is sent
        // whatever that answer is, so a refusal has to hold at the drop as well.
        const DragAnswer m = sendDrag(tree, QEvent::DragMove, at, actions, &rows_);
        if (moved)
            *moved = m;
        sendDrag(tree, QEvent::Drop, at, actions, &rows_);
    }

private slots:
    void initTestCase()
    {
        startTreeTests(this);
        signInAs(kMe, { kTeam });
        // The seam is static and serves the trees of all tests here, so it is set once; what
        // changes from test to test is script_.
        DepartmentTree::SetDragLoop([this](DepartmentTree* tree, Qt::DropActions actions) {
            ++loops_;
            loopActions_ = actions;
            // Read before the script runs, because a drop in the script may already end the drag.
            draggingInLoop_ = tree->IsDragging();
            if (script_)
                script_(tree, actions);
        });
    }

    // The function set in initTestCase() captures this object, so it must not stay behind in the
    // static seam once the object is gone.
    void cleanupTestCase() { DepartmentTree::SetDragLoop(nullptr); }

    // Builds a fresh tree for each test. The team, departments and colleagues are stored before
    // InitAllDepartment() so that they are there when it builds the rows.
    void init()
    {
        // The pool is shared between the tests. Without this, department 12, stored during one
        // drag, would already be there in the next test.
        pool()->ClearAll();
        addTeam(kTeam, QStringLiteral("Vorlane"));
        store(department(kTeam, 10, 0, "A"));
        store(department(kTeam, 11, 10, "B"));
        store(colleague(kTeam, 101, 10, "Ann"));
        store(colleague(kTeam, 102, 10, "Bob"));
        store(colleague(kTeam, 103, 11, "Cid"));
        store(colleague(kTeam, kMe, 10, "Me"));
        tree_ = std::make_unique<DepartmentTree>();
        tree_->resize(400, 700);
        tree_->setHeaderHidden(true);
        // Needed for the test that drags a department and a colleague together; single selection
        // would drop the first of them.
        tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree_->EnableDragDrop();
        tree_->InitAllDepartment(kTeam);
        // Favourites: Team (Inner (Bob)), Other, Closed (Cid), collapsed.
        team_ = tree_->AddFavoritesGroup(QStringLiteral("Team"), tree_->FavoritesRoot(), -1);
        inner_ = tree_->AddFavoritesGroup(QStringLiteral("Inner"), team_, -1);
        tree_->AddFavoritesMember(kTeam, 102, inner_, -1);
        other_ = tree_->AddFavoritesGroup(QStringLiteral("Other"), tree_->FavoritesRoot(), -1);
        closed_ = tree_->AddFavoritesGroup(QStringLiteral("Closed"), tree_->FavoritesRoot(), -1);
        tree_->AddFavoritesMember(kTeam, 103, closed_, -1);
        QVERIFY(team_ && inner_ && other_ && closed_);
        // Set to idle only once the groups stand. In state none a drag is refused everywhere, and
        // while loading it does not start at all.
        tree_->SetFavoritesState(FavoritesState::Idle, QStringLiteral("test"));
        tree_->expandAll();
        // Must come after expandAll(), which would open this group again. The hover test needs it
        // closed, and the copy test checks that it stays closed.
        closed_->setExpanded(false);
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        script_ = nullptr;
        loops_ = 0;
        loopActions_ = Qt::IgnoreAction;
        draggingInLoop_ = false;
    }

    void cleanup()
    {
        // The script refers to local variables of the test function that has just returned, so it
        // goes before the tree is torn down and could call it again.
        script_ = nullptr;
        tree_.reset();
    }

    // ---- into and within the favourites

    void aColleagueDraggedOntoAGroupIsCopiedThere()
    {
        QSignalSpy ended(tree_.get(), &DepartmentTree::sig_FavoritesEditEnded);
        DragAnswer overOrganisation;
        DragAnswer overGroup;
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) {
            // The drag enters over Ann's own row, inside the organisation, and only then goes on
            // to the favourites, as a real one would.
            sendDrag(tree, QEvent::DragEnter, centerOf(orgRow(101)), actions, &rows_);
            overOrganisation
                = sendDrag(tree, QEvent::DragMove, centerOf(tree->FindDepartmentItem(10)), actions, &rows_);
            dropOn(tree, other_, actions, &overGroup);
        };
        dragFrom(orgRow(101));
        QCOMPARE(loops_, 1);
        QVERIFY(draggingInLoop_);
        // Over a department the move is accepted with IgnoreAction: the tree goes on receiving
        // moves but offers no drop there.
        QVERIFY(overOrganisation.accepted);
        QCOMPARE(overOrganisation.action, Qt::IgnoreAction);
        QVERIFY(overGroup.accepted);
        QVERIFY(overGroup.action != Qt::IgnoreAction);
        // Both rows must exist: a drag out of the organisation copies, so Ann gains a favourite
        // and keeps her place in department A.
        QVERIFY(tree_->FindFavoritesMember(kTeam, 101, other_));
        QVERIFY(orgRow(101));
        // The member added (true), then the drop and the end of the drag (false each).
        QCOMPARE(ended.count(), 3);
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        QCOMPARE(ended.at(2).at(0).toBool(), false);
        QVERIFY(!tree_->IsDragging());
        // What was open is open again.
        QVERIFY(team_->isExpanded());
        QVERIFY(inner_->isExpanded());
        QVERIFY(!closed_->isExpanded());
    }

    void aFavouriteMemberIsMovedToAnotherGroup()
    {
        DepartmentTreeItem* bob = tree_->FindFavoritesMember(kTeam, 102, inner_);
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) { dropOn(tree, other_, actions); };
        dragFrom(bob);
        QCOMPARE(loops_, 1);
        QVERIFY(tree_->FindFavoritesMember(kTeam, 102, other_));
        // This tells a move from a copy. Bob has to be gone from Inner, while his organisation row
        // stays untouched.
        QVERIFY(!tree_->FindFavoritesMember(kTeam, 102, inner_));
        QVERIFY(orgRow(102));
    }

    void aGroupCannotGoIntoItsOwnSubgroup()
    {
        const QStringList before = favoritesOf(*tree_);
        DragAnswer overInner;
        DragAnswer overItself;
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) {
            // Tries both forbidden targets in one drag: Team onto itself, then onto Inner, which
            // lies within Team.
            sendDrag(tree, QEvent::DragEnter, centerOf(team_), actions, &rows_);
            overItself = sendDrag(tree, QEvent::DragMove, centerOf(team_), actions, &rows_);
            dropOn(tree, inner_, actions, &overInner);
        };
        dragFrom(team_);
        QCOMPARE(loops_, 1);
        QCOMPARE(overItself.action, Qt::IgnoreAction);
        QCOMPARE(overInner.action, Qt::IgnoreAction);
        QCOMPARE(favoritesOf(*tree_), before);
        // The list alone would not show whether Team was replaced by an equal group, so the item
        // itself is checked. The cast gives QCOMPARE two operands of the same type.
        QCOMPARE(team_->parent(), static_cast<QTreeWidgetItem*>(tree_->FavoritesRoot()));
    }

    void aColleagueWithADepartmentGoesNowhere()
    {
        // The selection stays under the root of the current item: B first.
        tree_->setCurrentItem(tree_->FindDepartmentItem(11));
        orgRow(101)->setSelected(true);
        QCOMPARE(tree_->selectedItems().size(), 2);
        // Pressing on a row that is already selected keeps an extended selection until the
        // release, so B and Ann are both dragged.
        dragFrom(orgRow(101));
        QCOMPARE(loops_, 1);
        // The loop is still entered, but with no action on offer and without the tree counting as
        // dragging, so no target could take the mixed selection.
        QCOMPARE(loopActions_, Qt::DropActions(Qt::IgnoreAction));
        QVERIFY(!draggingInLoop_);
        QCOMPARE(tree_->GetFavoritesState(), int(FavoritesState::Idle));
    }

    void noDragWhileTheFavouritesLoad()
    {
        QVERIFY(tree_->SetFavoritesState(FavoritesState::Loading, QStringLiteral("test")));
        dragFrom(orgRow(101));
        // Unlike in state none, the refusal comes before the loop, so no script is needed here.
        QCOMPARE(loops_, 0);
        QVERIFY(readTraceLog().contains("action skip!! favorites status is loading"));
        // The refused attempt must leave the loading state alone and not set it back to idle.
        QCOMPARE(tree_->GetFavoritesState(), int(FavoritesState::Loading));
    }

    void aDragInStateNoneIsRefusedEverywhere()
    {
        QVERIFY(tree_->SetFavoritesState(FavoritesState::None, QStringLiteral("test")));
        QSignalSpy ended(tree_.get(), &DepartmentTree::sig_FavoritesEditEnded);
        DragAnswer overGroup;
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) {
            dropOn(tree, other_, actions, &overGroup);
        };
        dragFrom(orgRow(101));
        QCOMPARE(loops_, 1);
        QCOMPARE(overGroup.action, Qt::IgnoreAction);
        QVERIFY(!tree_->FindFavoritesMember(kTeam, 101, other_));
        // An accepted drag sends this signal three times in the copy test; here neither the drop
        // nor the end of the drag may send it.
        QCOMPARE(ended.count(), 0);
    }

    void restingOnACollapsedGroupOpensIt()
    {
        bool openedTooSoon = false;
        bool opened = false;
        qint64 restedMs = 0;
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) {
            sendDrag(tree, QEvent::DragEnter, centerOf(orgRow(101)), actions, &rows_);
            // Passing over it for half a second does not open it.
            QElapsedTimer over;
            // Moving onto the closed group starts the wait for its opening; the move to Other 500
            // ms later has to cancel it.
            sendDrag(tree, QEvent::DragMove, centerOf(closed_), actions, &rows_);
            over.start();
            QTest::qWait(500);
            sendDrag(tree, QEvent::DragMove, centerOf(other_), actions, &rows_);
            // Guards against a slow machine. If the pass took 600 ms, an open group is an error;
            // if it took 1200 ms, the group may rightly have opened, and the test does not count
            // it.
            const bool passedQuickly = over.elapsed() < 950;
            // Past the second its rest would have taken, had leaving it not ended the wait.
            QVERIFY(testkit::passTimersDueWithin(1000));
            // Kept in a variable and checked after the drag, since a QVERIFY in the script leaves
            // only the script and not the test function.
            openedTooSoon = passedQuickly && closed_->isExpanded();
            // Resting on it for a second does.
            sendDrag(tree, QEvent::DragMove, centerOf(closed_), actions, &rows_);
            over.restart();
            opened = waitUntil([&] { return closed_->isExpanded(); }, 5000);
            // The check below asks for 900 ms and not a full second, which leaves room for a timer
            // that fires slightly early.
            restedMs = over.elapsed();
            sendDrag(tree, QEvent::Drop, centerOf(closed_), actions, &rows_);
        };
        closed_->setExpanded(false);
        dragFrom(orgRow(101));
        QVERIFY(!openedTooSoon);
        QVERIFY(opened);
        QVERIFY(restedMs >= 900);
        QVERIFY(tree_->FindFavoritesMember(kTeam, 101, closed_));
    }

    // ---- what a drag holds back

    void aRebuildDuringADragWaitsForItsEnd()
    {
        QSignalSpy applied(tree_.get(), &DepartmentTree::sig_FavoritesApplied);
        DepartmentTreeItem* ann = orgRow(101);
        bool heldDuringTheDrag = false;
        bool appliedAtOnce = true;
        script_ = [&](DepartmentTree* tree, Qt::DropActions actions) {
            // Department 12 marks the rebuild: as long as it has no row, the tree still shows what
            // it held when the drag began.
            store(department(kTeam, 12, 10, "Added during the drag"));
            tree->InitAllDepartment(kTeam);
            tree->ClearTree();
            tree->InitAllDepartment(kTeam);
            tree->RemoveUserItems({ 10 });
            tree_item_info entry;
            entry.kind = DepartmentTreeItem::User;
            entry.teamId = kTeam;
            entry.id = 103;
            entry.path = QStringLiteral("/Saved elsewhere/");
            // False means the list was not applied now. It is kept, and sig_FavoritesApplied
            // reports it after the drag.
            appliedAtOnce = tree->SetFavorites({ entry });
            // Pointers are compared, not names: a rebuild could create equal rows, while the drag
            // still refers to the old ones.
            heldDuringTheDrag = orgRow(101) == ann && tree->IsDragged(ann) && !tree->FindDepartmentItem(12)
                && tree->FindFavoritesGroup(QStringLiteral("Other"), nullptr) == other_;
            dropOn(tree, other_, actions);
        };
        dragFrom(ann);
        QVERIFY(heldDuringTheDrag);
        QVERIFY(!appliedAtOnce);
        // The drop went into the group the drag saw.
        QVERIFY(tree_->FindFavoritesMember(kTeam, 101, other_));
        QVERIFY(!tree_->FindDepartmentItem(12));
        // A second after the drag the held-back rebuild and favourites come.
        QVERIFY(waitUntil([&] { return tree_->FindDepartmentItem(12) != nullptr; }, 4000));
        QVERIFY(waitUntil([&] { return applied.count() == 1; }, 3000));
        // The held-back list replaces the favourites as a whole, so the groups from init() and the
        // Ann just dropped into Other are gone.
        QCOMPARE(favoritesOf(*tree_), QStringList({ QStringLiteral("/Saved elsewhere/103") }));
        // Looked up anew, because the rebuild may have replaced the rows; ann and other_ must not
        // be used from here on.
        QVERIFY(orgRow(101));
        QVERIFY(orgRow(102));
    }

    // ---- files from outside

    void filesDroppedOnAColleagueAreOfferedSorted()
    {
        QMimeData files;
        // Given in the order b, a, so that an unsorted list would fail the last comparison.
        files.setUrls({ QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/a.txt") });
        QList<QList<QUrl>> dropped;
        connect(tree_.get(), &DepartmentTree::sig_DropFile, this,
                [&](QList<QUrl>& urls) { dropped.append(urls); });
        DepartmentTreeItem* ann = orgRow(101);
        const DragAnswer entered
            = sendDrag(tree_.get(), QEvent::DragEnter, centerOf(ann), Qt::CopyAction, &files);
        QVERIFY(entered.accepted);
        const DragAnswer moved
            = sendDrag(tree_.get(), QEvent::DragMove, centerOf(ann), Qt::CopyAction, &files);
        QVERIFY(moved.accepted);
        QCOMPARE(moved.action, Qt::CopyAction);
        // Hovering with files makes the colleague under the mouse the current item.
        QCOMPARE(tree_->currentItem(), static_cast<QTreeWidgetItem*>(ann));
        const DragAnswer done = sendDrag(tree_.get(), QEvent::Drop, centerOf(ann), Qt::CopyAction, &files);
        QVERIFY(done.accepted);
        // The count is checked first: QCOMPARE leaves the test on a failure, so first() is never
        // called on an empty list.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.first(),
                 QList<QUrl>({ QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.txt") }));
    }

    void filesAreRefusedOnTheUserAndOnTheTeam()
    {
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/tmp/a.txt") });
        int dropped = 0;
        connect(tree_.get(), &DepartmentTree::sig_DropFile, this, [&](QList<QUrl>&) { ++dropped; });
        // Ann's row accepts files, so each round can enter there and then move on to the row that
        // refuses.
        const QPoint start = centerOf(orgRow(101));
        for (QTreeWidgetItem* target : { static_cast<QTreeWidgetItem*>(orgRow(kMe)),
                                         static_cast<QTreeWidgetItem*>(tree_->RootItem()) }) {
            // The platform sends the moves and the drop to the widget that took the enter.
            QVERIFY(sendDrag(tree_.get(), QEvent::DragEnter, start, Qt::CopyAction, &files).accepted);
            const DragAnswer moved
                = sendDrag(tree_.get(), QEvent::DragMove, centerOf(target), Qt::CopyAction, &files);
            // The move stays accepted with IgnoreAction, and the refusal becomes final at the
            // drop, which is not accepted.
            QVERIFY(moved.accepted);
            QCOMPARE(moved.action, Qt::IgnoreAction);
            const DragAnswer done
                = sendDrag(tree_.get(), QEvent::Drop, centerOf(target), Qt::CopyAction, &files);
            QVERIFY(!done.accepted);
        }
        // A department looks droppable, but a drop there sends nothing.
        DepartmentTreeItem* a = tree_->FindDepartmentItem(10);
        QVERIFY(sendDrag(tree_.get(), QEvent::DragEnter, start, Qt::CopyAction, &files).accepted);
        const DragAnswer over = sendDrag(tree_.get(), QEvent::DragMove, centerOf(a), Qt::CopyAction, &files);
        // The offered action alone does not prove that a drop works: here the move answers with a
        // copy and the drop is still turned down.
        QCOMPARE(over.action, Qt::CopyAction);
        QVERIFY(!sendDrag(tree_.get(), QEvent::Drop, centerOf(a), Qt::CopyAction, &files).accepted);
        QCOMPARE(dropped, 0);
    }

    void filesMovedRatherThanCopiedAreIgnored()
    {
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/tmp/a.txt") });
        int dropped = 0;
        connect(tree_.get(), &DepartmentTree::sig_DropFile, this, [&](QList<QUrl>&) { ++dropped; });
        const QPoint at = centerOf(orgRow(101));
        // The same row accepts the same file as a copy, so only the offered action can be the
        // reason for this refusal.
        QVERIFY(!sendDrag(tree_.get(), QEvent::DragEnter, at, Qt::MoveAction, &files).accepted);
        // Should the moves still come (the drag entered as a copy and turned
        // into a move), they and the drop are ignored as well.
        QVERIFY(sendDrag(tree_.get(), QEvent::DragEnter, at, Qt::CopyAction, &files).accepted);
        QVERIFY(!sendDrag(tree_.get(), QEvent::DragMove, at, Qt::MoveAction, &files).accepted);
        QVERIFY(!sendDrag(tree_.get(), QEvent::Drop, at, Qt::MoveAction, &files).accepted);
        QCOMPARE(dropped, 0);
    }

    void filesAreRefusedWhenTheEditionForbidsThem()
    {
        // The setting belongs to a global object. It is put back before the QVERIFY, because a
        // failing check returns at once and would leave file drops off for later tests.
        AppConfig::instance()->allowFileDrop = false;
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/tmp/a.txt") });
        const bool accepted
            = sendDrag(tree_.get(), QEvent::DragEnter, centerOf(orgRow(101)), Qt::CopyAction, &files)
                  .accepted;
        AppConfig::instance()->allowFileDrop = true;
        QVERIFY(!accepted);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
ZENTRO_TEST_MAIN(TestDepartmentTreeDrag)
#include "tst_departmenttreedrag.moc"
