// The organisation panel's favourite groups against the demo service: the
// load (colleagues of unknown teams carried along), "favourites initialised"
// only once a list has been applied, the save 10 seconds after the last edit
// (the test fires the panel's timer instead of waiting), the folders sent,
// and the panel's group actions with their dialogs. The panel's clock is the
// test's: the save timer's ticks are fired by hand with the clock moved on.

#include "PanelTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "api/records/user_settings_records.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "main/MainWindow.h"
#include "org/DepartmentDlg.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "pickers/UserBookmarkFolderDlg.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace treekit;
using namespace panelkit;

namespace {

// The team the panel is opened for; kMina and kJonas are colleagues looked up in it, and both are
// in the group that init() stores.
constexpr qint64 kLtd = 1;
constexpr qint64 kMina = 1002;
constexpr qint64 kJonas = 1003;
constexpr qint64 kStrangerTeam = 77; // a team this process does not know
// kStranger + 1 serves as a second colleague of the unknown team, so that two carried entries can
// be told apart.
constexpr qint64 kStranger = 7701;

// One favourite as the service stores it. The team goes with the user because a list may hold
// colleagues of several teams.
struct Member
{
    qint64 team;
    qint64 user;
};

// One stored group. The path may be written bare or with slashes ("Release crew", "/Abroad/"); the
// panel sends it back with a slash at both ends. An empty users list is a valid group.
struct Folder
{
    QString path;
    QVector<Member> users;
};

// "path: team/user team/user" per folder, as the tests compare them.
QStringList describe(const QJsonArray& folders)
{
    QStringList out;
    for (const QJsonValue& f : folders) {
        QStringList members;
        for (const QJsonValue& u : f.toObject().value(QLatin1String("users")).toArray()) {
            // JSON numbers are read as doubles, so the ids are converted back to whole numbers
            // before printing: team 1 and user 1002 give "1/1002".
            members << QStringLiteral("%1/%2")
                           .arg(qint64(u.toObject().value(QLatin1String("team_idx")).toDouble()))
                           .arg(qint64(u.toObject().value(QLatin1String("user_idx")).toDouble()));
        }
        // A folder without users still ends in ": ", so the expected text for one is "/Empty/: "
        // with the trailing space.
        out << (f.toObject().value(QLatin1String("path")).toString() + QLatin1String(": ") + members.join(' '));
    }
    return out;
}

// Tests take this count before and after a step and compare the two, so trace lines left by
// earlier tests do not matter.
int countOf(const QByteArray& text, const QByteArray& part)
{
    return text.count(part);
}

// The panel's time in milliseconds. It is not set back between tests, so they reckon relative to
// its current value and only move it forward.
qint64 clockNow = 1000000;

// One tick of the save timer, as its interval running out would give.
void tick(DepartmentDlg* panel)
{
    // Emits the signal directly, so the panel's handler runs without any waiting. The timer itself
    // is neither stopped nor restarted by this; whatever isActive() says afterwards is the panel's
    // doing.
    QVERIFY(QMetaObject::invokeMethod(panel->SaveTimer(), "timeout"));
}

} // namespace

// One service and one pool serve the whole run, while each test gets its own panel and the same
// stored list of one group. A typical test shows the panel, opens an edit with edit(), changes the
// tree, fires the save timer and then reads what reached the service.
class TestDepartmentDlgFavorites : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    CallLog calls_;
    // Owns the panel that showPanel() hands out as a plain pointer. cleanup() destroys it, so such
    // a pointer is valid only within its test.
    std::unique_ptr<DepartmentDlg> panel_;

    // The service's favourites, replaced as another device would.
    bool storeFolders(const QVector<Folder>& folders)
    {
        put_user_bookmark_Arg arg;
        for (const Folder& f : folders) {
            bookmark_department_info folder;
            folder.path = f.path;
            for (const Member& m : f.users) {
                bookmark_user_info member;
                member.team_idx = m.team;
                member.user_idx = m.user;
                folder.users.append(member);
            }
            arg.bookmarks.append(folder);
        }
        Zentroapi client;
        // -1 means that no reply has come yet. The callback writes the service's result here
        // through the void pointer, so this variable has to stay alive while the request runs;
        // that is why the function waits before returning.
        int result = -1;
        if (!client.put_user_bookmark(arg, &result, [](void* r, put_user_bookmark_Ret* reply) {
                *static_cast<int*>(r) = reply->result;
            }))
            return false;
        // Any value other than -1 ends the wait, but only 0 counts as stored. A wait that runs out
        // gives false too.
        return waitUntil([&] { return result != -1; }) && result == 0;
    }

    // What the panel sent, oldest first (direct or tunnelled form).
    QList<QJsonArray> savedFolders() const
    {
        // A body of [] still adds an entry. A save of no groups is therefore one empty array,
        // while an empty outer list means that nothing was sent.
        QList<QJsonArray> out;
        for (const TestRequest& r : org_.service->requests("PUT", QStringLiteral("/v3/user/bookmark"))
                                        + org_.service->requests("POST", QStringLiteral("/put/v3/user/bookmark")))
            out.append(QJsonDocument::fromJson(r.body).array());
        return out;
    }

    // Counts since the last startCounting(). A successful showPanel() accounts for one load, so
    // tests expect 1 before their own steps.
    int loads() const { return org_.Requests("GET", QStringLiteral("/v3/user/bookmark")); }

    // Shows a new panel and returns once its first load is done, or null if the window or the load
    // does not get there. Tests check the pointer before using it.
    DepartmentDlg* showPanel()
    {
        panel_ = std::make_unique<DepartmentDlg>();
        panel_->resize(360, 700);
        panel_->show();
        if (!QTest::qWaitForWindowExposed(panel_.get()))
            return nullptr;
        MainWindow::SetCurrentTeamId(kLtd, false);
        panel_->ReloadTree(kLtd);
        // Idle is reached only after the list has been applied. A load whose reply is dropped ends
        // in None, so this wait would run out and give null.
        if (!waitUntil([this] { return panel_->Tree()->GetFavoritesState() == FavoritesState::Idle; }))
            return nullptr;
        return panel_.get();
    }

    // The clock at the pending save's time, and the timer's tick.
    static void fireSaveTimer(DepartmentDlg* panel)
    {
        // The panel compares the due time with its clock, so a tick alone would be too early. With
        // the clock at 1000000 and a save due at 1010000 the clock moves to 1010000; qMax keeps it
        // from going back when the due time has already passed.
        clockNow = qMax(clockNow, panel->SaveDue());
        tick(panel);
    }

    // Reads the trace log and not the service, so a test can tell right after a tick that no save
    // began, without waiting for a request that should not come.
    static int savesStarted() { return countOf(readTraceLog(), "DepartmentDlg::SaveFavorites : folders:"); }

    // Has to succeed before a test changes the tree. It gives false when the current state does
    // not allow editing, as None does not.
    bool edit(const char* caller)
    {
        return panel_->Tree()->SetFavoritesState(FavoritesState::Editing, QString::fromLatin1(caller));
    }

    // Looked up anew at each call because loads and removals change the rows; null once the group
    // is gone.
    DepartmentTreeItem* crew() const
    {
        return panel_->Tree()->FindFavoritesGroup(QStringLiteral("Release crew"), panel_->Tree()->FavoritesRoot());
    }

    // A colleague's organisation row, its department loaded first (opening
    // a department that is not loaded yet rebuilds its rows).
    QTreeWidgetItem* orgRow(qint64 user) const
    {
        const user_info* u = pool()->FindUser(quint64(kLtd), quint64(user), 0);
        if (!u)
            return nullptr;
        const qint64 org = u->organization_index;
        DepartmentTree* tree = panel_->Tree();
        tree->LoadDepartment(tree->FindParentItem(u->department_index), true);
        // Searched for only after the department is loaded, since a row found earlier may have
        // been replaced by the rebuild.
        return tree->FindUserItem(kLtd, user, org);
    }

    // The panel's actions take no arguments and work on the tree's selection, so this is how a
    // test tells them what to act on.
    void select(const QList<QTreeWidgetItem*>& items) { selectRows(panel_->Tree(), items); }

private slots:
    void initTestCase()
    {
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        // The replacement sends nothing and returns false, so no picture requests mix with those
        // the tests look at.
        PixPool::SetProfileFetch([](Zentroapi*, const QString&) { return false; });
        // The function reads clockNow at every call, so a test moves the panel's time by assigning
        // to the variable.
        DepartmentDlg::SetClock([] { return clockNow; });
    }

    void cleanupTestCase()
    {
        // The panel goes first, while the clock and the fetch function it may use are still in
        // place. Both are static and would otherwise outlast this test object.
        panel_.reset();
        PixPool::SetProfileFetch(nullptr);
        DepartmentDlg::SetClock({});
        OrgWindowCalls::Reset();
    }

    void init()
    {
        calls_.Clear();
        calls_.Install();
        // Some tests switch the setting off for a moment; setting it here keeps one that stopped
        // halfway from affecting the next.
        UserConfig::instance()->SetUserFavorites(true);
        // Saves made by the previous test have replaced the service's list, so the starting list
        // is written again each time.
        QVERIFY(storeFolders({ { QStringLiteral("Release crew"), { { kLtd, kMina }, { kLtd, kJonas } } } }));
        // Comes after storeFolders(), whose own PUT would otherwise be counted as a save by the
        // panel.
        QVERIFY(testkit::startCounting(*org_.service));
        // Several tests compare the number of boxes shown, so boxes from earlier tests must not be
        // in the list.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        panel_.reset();
        // An answer left over means that a box the test prepared for never appeared.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- loading

    void loadShowsTheGroupsAndCarriesUnknownTeams()
    {
        QVERIFY(storeFolders({ { QStringLiteral("Release crew"), { { kLtd, kMina }, { kStrangerTeam, kStranger } } },
                               { QStringLiteral("/Abroad/"), { { kStrangerTeam, kStranger + 1 } } },
                               { QStringLiteral("/Empty/"), {} } }));
        // Counting starts again because the storeFolders() call just above sent a PUT of its own,
        // after init() had started the count.
        QVERIFY(testkit::startCounting(*org_.service));
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        QCOMPARE(loads(), 1);
        QVERIFY(panel->FavoritesInitialized());
        DepartmentTree* tree = panel->Tree();
        QVERIFY(crew());
        // Only the known colleague shows; the other is kept.
        QCOMPARE(childNames(crew()).size(), 1);
        QVERIFY(tree->FindFavoritesMember(kLtd, kMina, crew()));
        // A group without members is a row like any other and must not be dropped on loading.
        QVERIFY(tree->FindFavoritesGroup(QStringLiteral("Empty"), tree->FavoritesRoot()));

        // An edit writes everything back, the unknown team's colleagues included.
        QVERIFY(edit("test"));
        QVERIFY(tree->AddFavoritesGroup(QStringLiteral("Night shift"), tree->FavoritesRoot(), -1));
        tree->EmitEditEnded(true);
        fireSaveTimer(panel);
        // The request reaches the service some time after the tick, hence the retrying compare.
        QTRY_COMPARE(savedFolders().size(), 1);
        const QStringList sent = describe(savedFolders().first());
        // Stored as "Release crew", the group comes back as "/Release crew/: 1/1002 77/7701": the
        // colleague who was not shown is still in the same folder, behind the known one.
        QVERIFY2(sent.contains(QStringLiteral("/Release crew/: 1/%1 %2/%3").arg(kMina).arg(kStrangerTeam).arg(kStranger)),
                 qPrintable(sent.join(" | ")));
        QVERIFY2(sent.contains(QStringLiteral("/Abroad/: %1/%2").arg(kStrangerTeam).arg(kStranger + 1)),
                 qPrintable(sent.join(" | ")));
        QVERIFY(sent.contains(QStringLiteral("/Empty/: ")));
        QVERIFY(sent.contains(QStringLiteral("/Night shift/: ")));
    }

    void loadWhileAModalDialogIsOpenIsSkipped()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        const int before = countOf(readTraceLog(), "load skip!! active modal exist");
        QDialog modal;
        // The zero timer fires inside exec()'s event loop, when the dialog is already the active
        // modal one. Called before exec(), LoadFavorites() would find no dialog and load; called
        // after it, the dialog would be closed again.
        QTimer::singleShot(0, &modal, [&] {
            panel->LoadFavorites();
            modal.reject();
        });
        modal.exec();
        QCOMPARE(countOf(readTraceLog(), "load skip!! active modal exist"), before + 1);
        // A skipped load must not leave the state at Loading, and the count of 1 is still
        // showPanel()'s request.
        QCOMPARE(panel->Tree()->GetFavoritesState(), int(FavoritesState::Idle));
        QCOMPARE(loads(), 1);
        // The next reload loads.
        panel->ReloadTree(kLtd);
        QTRY_COMPARE(loads(), 2);
    }

    void aFailedFirstLoadLeavesNothingToSave()
    {
        calls_.signedIn = false; // the reply comes after a sign-out: not applied
        panel_ = std::make_unique<DepartmentDlg>();
        panel_->show();
        MainWindow::SetCurrentTeamId(kLtd, false);
        panel_->ReloadTree(kLtd);
        QTRY_COMPARE(loads(), 1);
        // The request arriving is not enough: the state falls back to None only when the reply has
        // been handled.
        QTRY_COMPARE(panel_->Tree()->GetFavoritesState(), int(FavoritesState::None));
        QVERIFY(!panel_->FavoritesInitialized());
        // Editing is refused from None; forced through Idle, saving still is.
        QVERIFY(!edit("test"));
        // Shows that the state alone does not permit a save. The tree is led from None through
        // Idle to Editing, and favoritesInit_ is then the only thing that stops the panel from
        // replacing the stored list with an empty one.
        QVERIFY(panel_->Tree()->SetFavoritesState(FavoritesState::Idle, QStringLiteral("test")));
        QVERIFY(edit("test"));
        const int before = countOf(readTraceLog(), "save skip!! favoritesInit_ false");
        panel_->SaveFavorites(false);
        QCOMPARE(countOf(readTraceLog(), "save skip!! favoritesInit_ false"), before + 1);
        // Lets requests still under way arrive first. Without it an empty list could just mean
        // that the save had not got there yet.
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(savedFolders().isEmpty());
    }

    void aListHeldBackByADragCountsOnlyOnceApplied()
    {
        // The first load lands while a drag is under way: the tree applies the
        // list after the drag, and only then may anything be saved.
        panel_ = std::make_unique<DepartmentDlg>();
        DepartmentDlg* panel = panel_.get();
        DepartmentTree* tree = panel->Tree();
        panel->resize(360, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        MainWindow::SetCurrentTeamId(kLtd, false);
        // With the setting off, ReloadTree() builds the organisation without loading favourites,
        // so the LoadFavorites() call inside the drag is the first load.
        UserConfig::instance()->SetUserFavorites(false);
        panel->ReloadTree(kLtd);
        UserConfig::instance()->SetUserFavorites(true);
        // A colleague's row: departments of the organisation are not dragged.
        QTreeWidgetItem* row = orgRow(kMina);
        QVERIFY(row);
        // The row has to lie in the visible part of the tree, because the mouse is pressed at the
        // centre of its rectangle.
        tree->scrollToItem(row);
        QTRY_VERIFY(tree->visualItemRect(row).isValid());
        bool insideDrag = false;
        bool heldBack = false;
        // Runs in place of the blocking drag loop, so the code inside it executes while the tree
        // counts as dragging.
        DepartmentTree::SetDragLoop([&](DepartmentTree* dragged, Qt::DropActions) {
            insideDrag = dragged == tree && dragged->IsDragging();
            // The reply is handled while the drag still runs.
            const int before = countOf(readTraceLog(), "carried:");
            panel->LoadFavorites();
            // The wait processes events, which lets the reply in during the drag; the trace line
            // marks it as handled. If it never comes, heldBack stays false and the test fails
            // below.
            if (!waitUntil([&] { return countOf(readTraceLog(), "carried:") > before; }))
                return;
            heldBack = !panel->FavoritesInitialized()
                && tree->GetFavoritesState() == FavoritesState::Loading;
        });
        const QPoint start = tree->visualItemRect(row).center();
        QWidget* viewport = tree->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        // The first move of 4 pixels stays under Qt's usual start distance of 10, and the second
        // goes well beyond it, so the drag begins there.
        for (const QPoint& step : { start + QPoint(4, 0), start + QPoint(40, 6) }) {
            // Built by hand so that the left button is marked as held, without which an item view
            // does not start a drag. sendEvent() delivers it at once, so the drag loop has
            // finished when the call returns.
            QMouseEvent move(QEvent::MouseMove, step, viewport->mapToGlobal(step), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 6));
        // Removed before the checks: the function refers to local variables, and a failing check
        // returns from the test at once.
        DepartmentTree::SetDragLoop(nullptr);
        QVERIFY(insideDrag);
        QVERIFY(heldBack);
        QTRY_VERIFY_WITH_TIMEOUT(panel->FavoritesInitialized(), 10000);
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
        QVERIFY(crew());
    }

    // ---- saving

    void theSaveFollowsTenSecondsAfterTheLastStep()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        QTimer* timer = panel->SaveTimer();
        QVERIFY(!timer->isActive());

        QVERIFY(edit("test"));
        // Adding the group already starts the timer, with no EmitEditEnded() from the test.
        QVERIFY(tree->AddFavoritesGroup(QStringLiteral("Night shift"), tree->FavoritesRoot(), -1));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(timer->timerType(), Qt::CoarseTimer);
        QCOMPARE(panel->SaveDue(), clockNow + 10000);
        // Four seconds on, a failed step while the save is pending puts it off again.
        clockNow += 4000;
        tree->EmitEditEnded(false);
        QCOMPARE(panel->SaveDue(), clockNow + 10000);
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Editing));

        // Ten seconds after the first step, six after the second: not yet.
        const int started = savesStarted();
        // With the first step at T the save was due at T + 10000; the second step at T + 4000
        // moved that to T + 14000. This tick comes at T + 10000 and must only leave the timer
        // running, while the one 4000 later is on time.
        clockNow += 6000;
        tick(panel);
        QCOMPARE(savesStarted(), started);
        QVERIFY(timer->isActive());
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Editing));

        // The spy is set up before the tick so that the signal cannot be missed.
        QSignalSpy saved(panel, &DepartmentDlg::sig_put_user_bookmark);
        clockNow += 4000;
        tick(panel);
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(savedFolders().size(), 1);
        QVERIFY(!timer->isActive());
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
        QVERIFY(describe(savedFolders().first()).contains(QStringLiteral("/Night shift/: ")));
        // The next edit waits the full delay again.
        clockNow += 60000;
        QVERIFY(edit("test"));
        // A rename counts as a step of its own and starts the timer like adding a group does.
        QVERIFY(tree->RenameFavoritesGroup(tree->FindFavoritesGroup(QStringLiteral("Night shift"), tree->FavoritesRoot()),
                                           QStringLiteral("Day shift")));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(panel->SaveDue(), clockNow + 10000);
    }

    void aSkippedSaveIsTriedAgainByTheTimer()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        QVERIFY(edit("test"));
        QVERIFY(tree->AddFavoritesGroup(QStringLiteral("Night shift"), tree->FavoritesRoot(), -1));
        const int before = countOf(readTraceLog(), "save skip!! active modal exist");
        // The tick comes while a modal dialog is open: the save waits.
        QDialog modal;
        QTimer::singleShot(0, &modal, [&] {
            // fireSaveTimer() also brings the clock to the due time, so the open dialog is the
            // only reason left for skipping the save.
            fireSaveTimer(panel);
            modal.reject();
        });
        modal.exec();
        QCOMPARE(countOf(readTraceLog(), "save skip!! active modal exist"), before + 1);
        QVERIFY(panel->SaveTimer()->isActive());
        QCOMPARE(panel->SaveTimer()->interval(), 10000);
        QVERIFY(savedFolders().isEmpty());
        // The timer's next tick sends it.
        clockNow += 10000;
        tick(panel);
        QTRY_COMPARE(savedFolders().size(), 1);
        QVERIFY(!panel->SaveTimer()->isActive());
    }

    void aFailedStepWithNothingPendingReturnsToIdle()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        QVERIFY(edit("test"));
        // Nothing was changed since edit(), so there is no save to wait for and the state goes
        // straight back. With a save pending the same call keeps Editing and puts the save off.
        panel->Tree()->EmitEditEnded(false);
        QCOMPARE(panel->Tree()->GetFavoritesState(), int(FavoritesState::Idle));
        QVERIFY(!panel->SaveTimer()->isActive());
        // Outside editing the report changes nothing.
        panel->OnFavoritesChanged(true);
        QVERIFY(!panel->SaveTimer()->isActive());
        panel->SaveFavorites(false);
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(savedFolders().isEmpty());
    }

    void equalPathsApartAreSentAsTwoFolders()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        QVERIFY(edit("test"));
        DepartmentTreeItem* group = crew();
        QVERIFY(group);
        QVERIFY(tree->AddFavoritesGroup(QStringLiteral("Nights"), group, -1));
        // Jonas goes after the subgroup: /Release crew/ appears before and after it.
        QTreeWidgetItem* jonas = tree->FindFavoritesMember(kLtd, kJonas, group);
        QVERIFY(jonas);
        // The target index is the child count, 3 here, which still includes Jonas at his old
        // place; he ends up as the last row, behind the subgroup.
        QVERIFY(tree->MoveFavoritesItem(jonas, group, group->childCount()));
        QVERIFY(edit("test"));
        tree->EmitEditEnded(true);
        // With true the call returns only after the reply, so the request can be compared straight
        // away without retrying.
        panel->SaveFavorites(true);
        QCOMPARE(savedFolders().size(), 1);
        // The rows are now Mina, Nights, Jonas. Each unbroken run of members becomes a folder,
        // giving three entries in row order; joining the two equal paths would lose Jonas's place
        // after the subgroup.
        QCOMPARE(describe(savedFolders().first()),
                 QStringList({ QStringLiteral("/Release crew/: 1/%1").arg(kMina), QStringLiteral("/Release crew/Nights/: "),
                               QStringLiteral("/Release crew/: 1/%1").arg(kJonas) }));
        // The wait ran until the reply: nothing is left under way.
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
    }

    void savingWithFavouritesOffSendsNothing()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        QVERIFY(edit("test"));
        // Switched off only now, because the panel needs the setting on for its first load. It
        // goes back on before the checks, which may leave the test early.
        UserConfig::instance()->SetUserFavorites(false);
        panel->SaveFavorites(false);
        UserConfig::instance()->SetUserFavorites(true);
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(savedFolders().isEmpty());
    }

    // ---- the panel's group actions

    void addGroupRefusesATakenNameAndAsksAgain()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        // The selected row is the parent of the new group, here the top level, where "Release
        // crew" is already taken.
        select({ tree->FavoritesRoot() });
        bool secondEmpty = false;
        auto first = answerModal<DepartmentFavoritesNameDlg>([&secondEmpty](DepartmentFavoritesNameDlg* dialog) {
            // The next dialog may take this one's place in memory; this one
            // is hidden by the time the next answer looks.
            answerModal<DepartmentFavoritesNameDlg>([&secondEmpty](DepartmentFavoritesNameDlg* again) {
                secondEmpty = again->Name().isEmpty();
                again->SetName(QStringLiteral("Night shift"));
                again->OnApplyButtonClicked();
            });
            // The answer is queued before Apply, since the box appears during that call and would
            // otherwise wait for a user.
            MsgBox::AnswerNext(QMessageBox::Ok);
            dialog->SetName(QStringLiteral("Release crew"));
            dialog->OnApplyButtonClicked();
        });
        panel->OnAddFavoritesGroupAction();
        QVERIFY(first->answered);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("A group with this name already exists."));
        // The refused name must not be carried over into the second dialog.
        QVERIFY(secondEmpty);
        QVERIFY(tree->FindFavoritesGroup(QStringLiteral("Night shift"), tree->FavoritesRoot()));
        QVERIFY(panel->SaveTimer()->isActive());
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Editing));
    }

    void addGroupCancelledChangesNothing()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        select({ crew() });
        auto answered
            = answerModal<DepartmentFavoritesNameDlg>([](DepartmentFavoritesNameDlg* d) { d->OnCancelButtonClicked(); });
        panel->OnAddFavoritesGroupAction();
        QVERIFY(answered->answered);
        // Cancelling has to undo the step into Editing, otherwise the tree would stay in that
        // state with no save to end it.
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
        QVERIFY(!panel->SaveTimer()->isActive());
    }

    void addGroupBelowTheDeepestLevelIsRefused()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        QVERIFY(edit("test"));
        QTreeWidgetItem* group = tree->FavoritesRoot();
        // Each turn nests one level deeper: L0 under the root, L1 under L0 and so on, until the
        // last group sits at the deepest level allowed.
        for (int i = 0; i < DepartmentTree::MaxFavoriteDepth; ++i)
            group = tree->AddFavoritesGroup(QStringLiteral("L%1").arg(i), group, -1);
        QVERIFY(group);
        tree->EmitEditEnded(false);
        // Saves the nested groups first, so that the tree is Idle again and the last check can
        // show that the refusal left the state alone.
        fireSaveTimer(panel);
        QTRY_COMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
        select({ group });
        MsgBox::AnswerNext(QMessageBox::Ok);
        panel->OnAddFavoritesGroupAction();
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("The group name is too long."));
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
    }

    void renameToItsOwnNameIsAccepted()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        select({ crew() });
        auto answered = answerModal<DepartmentFavoritesNameDlg>([](DepartmentFavoritesNameDlg* d) {
            // The dialog opens with the current name filled in, so applying it unchanged asks for
            // a name that exists already, as the group's own.
            QCOMPARE(d->Name(), QStringLiteral("Release crew"));
            d->OnApplyButtonClicked();
        });
        panel->OnRenameFavoritesAction();
        QVERIFY(answered->answered);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(crew());
    }

    void declinedRemovalReturnsToIdleAndAConfirmedOneSaves()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        select({ tree->FindFavoritesMember(kLtd, kMina, crew()) });
        // The answers are queued before the action because the question is asked inside it.
        MsgBox::AnswerNext(QMessageBox::No);
        panel->OnDelFavoritesAction();
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 QStringLiteral("Do you want to remove the selected colleague from your favorites?"));
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Idle));
        QVERIFY(!panel->SaveTimer()->isActive());

        // A group and one of its members selected: the member goes with the group.
        select({ crew(), tree->FindFavoritesMember(kLtd, kJonas, crew()) });
        MsgBox::AnswerNext(QMessageBox::Yes);
        panel->OnDelFavoritesAction();
        QVERIFY(MsgBox::ShownBoxes().last().text.startsWith(
            QStringLiteral("Are you sure you want to delete the selected group?")));
        QVERIFY(!crew());
        QVERIFY(panel->SaveTimer()->isActive());
        fireSaveTimer(panel);
        QTRY_COMPARE(savedFolders().size(), 1);
        // The only group is gone, so the save consists of one empty list; it has to be sent, or
        // the service would keep the deleted group.
        QVERIFY(savedFolders().first().isEmpty());
    }

    void cancelledGroupChooserStillSchedulesASave()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        const user_info* me = pool()->FindUser(quint64(kLtd), quint64(DemoOrganisation::kMe), 0);
        QVERIFY(me);
        QTreeWidgetItem* mina = orgRow(kMina);
        QVERIFY(mina);
        select({ mina });
        auto answered = answerModal<UserBookmarkFolderDlg>([](UserBookmarkFolderDlg* d) { d->OnCancelButtonClicked(); });
        panel->OnAddFavoritesAction();
        QVERIFY(answered->answered);
        // Unlike a cancelled name dialog, a cancelled chooser leaves the state at Editing with the
        // timer running, and the save that follows ends the edit.
        QCOMPARE(tree->GetFavoritesState(), int(FavoritesState::Editing));
        QVERIFY(panel->SaveTimer()->isActive());
    }

    void groupChooserAddsTheSelectionToTheChosenGroup()
    {
        DepartmentDlg* panel = showPanel();
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        // A colleague who is not in the group stored by init(), so finding the member afterwards
        // proves that the action added it.
        const qint64 other = 1006;
        const user_info* colleague = pool()->FindUser(quint64(kLtd), quint64(other), 0);
        QVERIFY(colleague);
        QTreeWidgetItem* row = orgRow(other);
        QVERIFY(row);
        select({ row });
        auto answered = answerModal<UserBookmarkFolderDlg>([](UserBookmarkFolderDlg* d) {
            // The chooser has a tree of its own. The target has to be looked up there, because
            // rows of the panel's tree are different items.
            DepartmentTree* groups = d->Tree();
            QTreeWidgetItem* target = groups->FindFavoritesGroup(QStringLiteral("Release crew"), groups->FavoritesRoot());
            QVERIFY(target);
            // Clears whatever the chooser had selected, so that the target is the only group
            // chosen.
            groups->clearSelection();
            target->setSelected(true);
            d->OnOkButtonClicked();
        });
        panel->OnAddFavoritesAction();
        QVERIFY(answered->answered);
        QVERIFY(tree->FindFavoritesMember(kLtd, other, crew()));
        QVERIFY(panel->SaveTimer()->isActive());
        fireSaveTimer(panel);
        QTRY_COMPARE(savedFolders().size(), 1);
        QVERIFY(describe(savedFolders().first()).first().contains(QStringLiteral("1/%1").arg(other)));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// here for the slots to be found and run.
ZENTRO_TEST_MAIN(TestDepartmentDlgFavorites)
#include "tst_departmentdlgfavorites.moc"
