// The organisation panel against the demo service: both demo teams with
// presence, the search and its result list, going to a result and to the
// user's own department, the team refresh, the context menu by edition and
// favourites setting, the actions on colleagues and the mail link.

#include "PanelTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/Application.h"
#include "app/CustomData.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "customer/QBMessengerUtil.h"
#include "main/MainWindow.h"
#include "org/ColleagueSearchDlg.h"
#include "org/ColleagueSearchTree.h"
#include "org/ColleagueSearchTreeItem.h"
#include "org/DepartmentDlg.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "platform/ClickToCall.h"
#include "platform/Shell.h"
#include "platform/TopLevelWindows.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace treekit;
using namespace panelkit;

namespace {

// The Kessatalk edition's directory as the panel reads it: the extensions
// and mobiles it knows, and the calls asked of it.
class KnownExtensions : public CustomData
{
public:
    // Filled by the tests. A user without an entry comes back as a default-constructed
    // custom_user_info, since QMap::value neither inserts nor fails. The "own extension unknown"
    // menu row relies on this by leaving the map empty.
    QMap<qint64, custom_user_info> users;
    // Borrowed, not owned. Null means the requests are dropped, which is enough for a test that
    // reads the menu texts alone. A test that sets it must keep the list alive for as long as this
    // object can be asked for a call.
    QList<QVariantList>* calls = nullptr;
    custom_user_info FindUser(qint64, qint64 user) const override { return users.value(user); }
    // The tag in front tells the two kinds of call apart, so one list can check their order as
    // well as their ids. A call from 1001 to 1002 in team 1 would be kept as "hotline", 1, 1001,
    // 1002.
    void RequestCallHotline(qint64 team, qint64 from, qint64 to) override
    {
        if (calls)
            calls->append({ "hotline", team, from, to });
    }
    void RequestCallMobile(qint64 team, qint64 from, qint64 to) override
    {
        if (calls)
            calls->append({ "mobile", team, from, to });
    }
};

} // namespace

namespace {

// The ids belong to the demo service's data: loading team 1 gives the root "Bluefield Ltd" and
// team 2 the root "Bluefield Research". Changing one here means changing the expected texts as
// well.
constexpr qint64 kLtd = 1;
constexpr qint64 kResearch = 2;
constexpr qint64 kMina = 1002; // Desktop (111) of team 1, in the favourite group "Release crew"
constexpr qint64 kJonas = 1003;
// Not one of the four departments directly under the team root, so finding its row also shows that
// the tree is built below the first level.
constexpr qint64 kDesktop = 111;
// Requests are counted by this pattern, placeholders included, not by the finished path. The path
// actually asked for is read from the recorded request, where the placeholders hold the user's and
// the team's ids.
const QString kUserTeamRoute = QStringLiteral("/v1/user/{user}/team/{team}");
const QString kSearchRoute = QStringLiteral("/v3/search/{team}/{limit}");

// Separators count as "|", so a comparison with the expected entries also checks how they are
// grouped. A menu of Chat, a separator and Add group gives three texts.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Looks at the direct children alone and skips rows of other kinds, such as colleagues. A null
// item gives an empty list, so a missing root shows up as a failed comparison and not as a crash.
QStringList departmentNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; item && i < item->childCount(); ++i) {
        if (DepartmentTreeItem::KindOf(item->child(i)) == DepartmentTreeItem::Department)
            names << item->child(i)->text(0);
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test function and each of its data rows. The demo service, the user pool and the
// temporary folder live for the whole run; the panel and the recorded calls belong to a single
// row.
class TestDepartmentDlg : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // Collects what the panel asks of the rest of the program: chats, notes, profiles, feeds,
    // reloads and analytics. It also carries the signedIn switch that the refresh test turns off.
    CallLog calls_;
    // Filled by the recorder that initTestCase() installs and emptied by init(), so a count of 1
    // means one request within the current row.
    QList<platform::ShellRequest> shell_;
    QTemporaryDir dir_;
    // Held by the fixture and not by the test function, because a failed check returns from the
    // test at once. cleanup() then still destroys the panel.
    std::unique_ptr<DepartmentDlg> panel_;

    // A panel in a window, showing the team with its favourites loaded.
    DepartmentDlg* showPanel(qint64 team)
    {
        // The new panel is built before the assignment destroys the old one. A test that wants
        // them strictly one after the other resets panel_ first.
        panel_ = std::make_unique<DepartmentDlg>();
        panel_->resize(360, 700);
        panel_->show();
        // Failure is reported as a null pointer because QVERIFY contains a plain return and cannot
        // be used in a function that returns a value. Callers therefore check the result with
        // QVERIFY before they use it.
        if (!QTest::qWaitForWindowExposed(panel_.get()))
            return nullptr;
        // The current team is set before the tree is loaded, so the panel and the main window
        // agree on the team from the first row on.
        MainWindow::SetCurrentTeamId(team, false);
        panel_->ReloadTree(team);
        // The favourites may still be on their way when ReloadTree returns. Tests that look up the
        // favourites root or edit a group need the Idle state, so the wait belongs here and not in
        // each of them.
        if (!waitUntil([this] { return panel_->Tree()->GetFavoritesState() == FavoritesState::Idle; }))
            return nullptr;
        return panel_.get();
    }

    // Finds the colleague's row in the organisation, not the second row a favourite has in its
    // group. The pool supplies the department index the tree needs for the search. The result is
    // null when the pool does not know the user or the tree has no such row.
    DepartmentTreeItem* colleagueRow(qint64 team, qint64 user)
    {
        const user_info* u = pool()->FindUser(quint64(team), quint64(user), 0);
        return u ? panel_->Tree()->FindUserItem(team, user, u->organization_index) : nullptr;
    }

    // The data rows use 0 for the standard edition, 1 for rosbi, 2 for Kessatalk, 3 for Tarvo, 4
    // for QB and 6 for Morv. Tests call this before they build the panel, so that its construction
    // already sees the edition.
    void setEdition(int edition, bool calls)
    {
        AppConfig::instance()->customType = edition;
        AppConfig::instance()->useClickToCall = calls;
        // Takes away the directory an earlier row may have installed. A test that needs one must
        // therefore call SetCustomData after setEdition, not before.
        AppConfig::instance()->SetCustomData(nullptr);
        // The QB edition shows nothing before its organogram: an open one.
        QBMessengerUtil::ClearRelatedInfos();
        if (edition == 4)
            QBMessengerUtil::SetOrganogramInfos(false, {}, {});
    }

    // Setting a new text closes a list that is still open, so the Return that follows starts a
    // search. With the text unchanged and the list open, Return would go to the selected row
    // instead.
    void typeAndSearch(const QString& text)
    {
        SearchEdit* field = panel_->GetSearchEdit();
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // The order matters from here on: the demo service has to run before the pool can be
        // filled from it. If a check fails in this slot, Qt Test runs none of the test functions.
        startDemoUserTreeTests(this);
        QVERIFY(dir_.isValid());
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        // Requests to open a link or start a program end up in shell_, where the tests read them.
        // The lambda captures this, so the recorder has to be removed before the fixture goes
        // away.
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            shell_.append(r);
            return true;
        });
        // No photo is downloaded in these tests.
        PixPool::SetProfileFetch([](Zentroapi*, const QString&) { return false; });
    }

    // The panel goes first, while the hooks it may still use are in place. After that the hooks
    // are taken out, among them the window finder that the QB call test installs.
    void cleanupTestCase()
    {
        panel_.reset();
        platform::SetShellRecorder(nullptr);
        platform::SetTopLevelWindowFinder(nullptr);
        PixPool::SetProfileFetch(nullptr);
        OrgWindowCalls::Reset();
    }

    // AppConfig, UserConfig and the click-to-call program are shared by the whole process. Without
    // this reset, an edition or a setting chosen by one data row would decide the result of the
    // next.
    void init()
    {
        setEdition(0, false);
        calls_.Clear();
        calls_.Install();
        shell_.clear();
        platform::SetClickToCallProgram(QString());
        UserConfig::instance()->SetUserFavorites(true);
        UserConfig::instance()->SetOrgSuggestChatting(false);
        UserConfig::instance()->SetDepTreeItemBehavior(0);
        // Starts the request count afresh, so the numbers the tests compare hold for the current
        // row alone. Without it, a second search test would see the requests of the first one too.
        QVERIFY(testkit::startCounting(*org_.service));
        // Both lists are cleared: boxes already shown, which the tests count and read by position,
        // and answers left over from a row that failed before its box came up.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        // Puts the panel's own clock back, for the test that drives the time by hand. A panel
        // built later would otherwise go on reading that test's frozen value.
        DepartmentDlg::SetClock({});
        panel_.reset();
        // Each queued answer must have met a message box. If a test queues one OK and the panel
        // shows nothing, one answer is left and the row fails here, even when its own checks
        // passed.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- the panel's content

    void showsBothTeamsWithTheirDepartmentsColleaguesAndPresence()
    {
        // Before a team is loaded there is nothing to search, so the field is disabled. This needs
        // a panel that showPanel() has not touched, as that one already loads a team.
        panel_ = std::make_unique<DepartmentDlg>();
        QVERIFY(!panel_->GetSearchEdit()->isEnabled());
        panel_.reset();

        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        QVERIFY(panel->GetSearchEdit()->isEnabled());
        // Several rows must be selectable together; the chat, note and menu tests for two
        // colleagues depend on it.
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(tree->RootItem()->text(0), QStringLiteral("Bluefield Ltd"));
        QCOMPARE(departmentNames(tree->RootItem()),
                 QStringList({ "Management", "Engineering", "Sales", "Support" }));
        DepartmentTreeItem* mina = colleagueRow(kLtd, kMina);
        QVERIFY(mina);
        QCOMPARE(mina->parent(), tree->FindDepartmentItem(kDesktop));
        // Mina is on line in the demo; the cache holds her presence for the painter.
        QVERIFY(pool()->GetUserStatus(quint64(kLtd), quint64(kMina))
                != pool()->GetUserStatus(quint64(kLtd), 1006));
        // The favourite group of the demo account.
        QVERIFY(tree->FavoritesRoot());
        DepartmentTreeItem* crew
            = tree->FindFavoritesGroup(QStringLiteral("Release crew"), tree->FavoritesRoot());
        QVERIFY(crew);
        // The same two members stand behind the "(2)" that the menu test expects in the entries of
        // this group.
        QCOMPARE(childNames(crew).size(), 2);
        QVERIFY(panel->FavoritesInitialized());

        // The same panel changes teams, so the rows of the first team have to be gone: the
        // comparison lists the departments in full and would fail on any left over.
        panel->ReloadTree(kResearch);
        QCOMPARE(tree->RootItem()->text(0), QStringLiteral("Bluefield Research"));
        QCOMPARE(departmentNames(tree->RootItem()), QStringList({ "Research", "Research Office" }));
        QVERIFY(tree->FindDepartmentItem(204));
    }

    // ---- search

    void searchListsFavouritesThenColleaguesThenDepartments()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        typeAndSearch(QStringLiteral("Mina"));
        QuickChatListWidget* list = panel->SearchList();
        // The answer comes from the service through the event loop, so the list is not there yet
        // when Return has been handled. QTRY_VERIFY keeps events running until it shows or the
        // time is up.
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        QVERIFY(list->count() >= 2);
        const QuickChatListItem* favorite = QuickChatListItem::From(list->item(0));
        // A set treeKey marks a hit from the favourites. Mina is listed twice, first as a
        // favourite with a key and then as a colleague of the organisation with a null key, and
        // the two checks keep these rows apart.
        QVERIFY(favorite && !favorite->treeKey.IsNull());
        QCOMPARE(favorite->user.index, kMina);
        QCOMPARE(favorite->path.size(), 2);
        QCOMPARE(favorite->path.last(), QStringLiteral("Release crew"));
        const QuickChatListItem* colleague = QuickChatListItem::From(list->item(1));
        QCOMPARE(colleague->kind, int(QuickChatListItem::User));
        QVERIFY(colleague->treeKey.IsNull());
        QCOMPARE(colleague->user.index, kMina);
        // The first row is selected; the list hangs under the field, as wide as the bar.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->geometry().top(), panel->GetSearchEdit()->geometry().bottom());
        QCOMPARE(list->width(), panel->SearchBar()->width());
        QCOMPARE(list->height(), list->ContentHeight(panel));
        // While the list shows, the tree holds back its rebuilds.
        QVERIFY(panel->Tree()->IsSuspended());

        typeAndSearch(QStringLiteral("Desk"));
        QTRY_VERIFY(list->isVisible());
        // Remembers where the departments begin; from there on no other kind of row may follow.
        // For User, User, Department, Department it becomes 2, while a User after that would fail
        // the comparison inside the loop.
        int firstDepartment = -1;
        for (int i = 0; i < list->count(); ++i) {
            const QuickChatListItem* row = QuickChatListItem::From(list->item(i));
            if (row->kind == QuickChatListItem::Department && firstDepartment < 0)
                firstDepartment = i;
            if (firstDepartment >= 0)
                QCOMPARE(row->kind, int(QuickChatListItem::Department));
        }
        // More than zero covers two cases at once: -1 would mean that no department was found, and
        // 0 that no colleague stands before the first one.
        QVERIFY(firstDepartment > 0);
        // A text change closes the list and lets the tree rebuild again.
        panel->GetSearchEdit()->setText(QStringLiteral("Desktop"));
        QVERIFY(!list->isVisible());
        QVERIFY(!panel->Tree()->IsSuspended());
    }

    void returnOpensTheOneSelectedRowAndAnEmptyFieldDoesNothing()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        QTest::keyClick(panel->GetSearchEdit(), Qt::Key_Return);
        // Checking that nothing was sent makes sense only once the service has come to rest. A
        // request still under way would otherwise be missed by the count below.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(org_.Requests("GET", kSearchRoute), 0);

        typeAndSearch(QStringLiteral("Jonas"));
        QTRY_VERIFY(panel->SearchList()->isVisible());
        // The favourites hit is the selected first row: Return goes to it.
        QTest::keyClick(panel->GetSearchEdit(), Qt::Key_Return);
        QTRY_VERIFY(!panel->SearchList()->isVisible());
        // Still one: the second Return opened the selected row and did not search again.
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        DepartmentTreeItem* current = DepartmentTreeItem::From(panel->Tree()->currentItem());
        QVERIFY(current);
        QCOMPARE(current->info.id, kJonas);
        // Jonas has a row in his department as well, with the same id. The favorite flag proves
        // that the tree went to the row in the favourites, which is the hit that was selected.
        QVERIFY(current->info.favorite);
        QCOMPARE(calls_.analytics, QStringList({ "05_Search/0501_Search/050101_Colleagues" }));
        QVERIFY(panel->Tree()->hasFocus());
    }

    void choosingAColleagueSelectsItsRowOrStartsAChat_data()
    {
        QTest::addColumn<bool>("suggestChatting");
        QTest::newRow("select the row") << false;
        QTest::newRow("open a chat") << true;
    }

    void choosingAColleagueSelectsItsRowOrStartsAChat()
    {
        QFETCH(bool, suggestChatting);
        // Set before the panel is built, so the test does not depend on whether the panel reads
        // the setting early or late.
        UserConfig::instance()->SetOrgSuggestChatting(suggestChatting);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        typeAndSearch(QStringLiteral("Mina"));
        QuickChatListWidget* list = panel->SearchList();
        QTRY_VERIFY(list->isVisible());
        // The organisation hit, not the favourite.
        // A real double click: a click, then the second press as a double click.
        const QPoint beside = list->visualItemRect(list->item(1)).center() + QPoint(100, 0);
        // The point lies 100 pixels right of the row's centre, away from the photo. A click on the
        // photo would open the profile and not choose the colleague.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, beside);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, beside);
        QTRY_VERIFY(!list->isVisible());
        if (suggestChatting) {
            // Exactly one chat, although the mouse was pressed twice: the single click selects and
            // the double click chooses.
            QCOMPARE(calls_.chats.size(), 1);
            QCOMPARE(calls_.chats.first().team, kLtd);
            QCOMPARE(calls_.chats.first().users, QVector<qint64>({ kMina }));
        } else {
            QVERIFY(calls_.chats.isEmpty());
            QCOMPARE(panel->Tree()->currentItem(), colleagueRow(kLtd, kMina));
        }
    }

    void aClickOnAResultPhotoOpensTheProfile()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        typeAndSearch(QStringLiteral("Mina"));
        QuickChatListWidget* list = panel->SearchList();
        QTRY_VERIFY(list->isVisible());
        // Row 1 is the hit from the organisation. The rectangle is used in the coordinates of the
        // viewport, which is why the clicks go to the viewport and not to the list itself.
        const QRect photo = list->AvatarRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, photo.center());
        QCOMPARE(calls_.profiles.size(), 1);
        // Compares the first two values, team and user, and leaves anything after them in the
        // recorded entry unchecked.
        QCOMPARE(calls_.profiles.first().mid(0, 2), QVector<qint64>({ kLtd, kMina }));
        // Beside the photo a click only selects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, photo.center() + QPoint(150, 0));
        QCOMPARE(calls_.profiles.size(), 1);
    }

    void searchWithoutHitsOrWithOneCharacterShowsOnlyAMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");
        QTest::newRow("no hits") << QStringLiteral("zzqq") << QStringLiteral("Nothing matches your search.")
                                 << 1;
        // No request at all: the length is checked before the service is asked. The other row
        // needs its one request, because only the answer can tell that there are no hits.
        QTest::newRow("one character")
            << QStringLiteral("a") << QStringLiteral("Please search for at least two characters.") << 0;
    }

    void searchWithoutHitsOrWithOneCharacterShowsOnlyAMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, requests);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        // The answer is queued before the search starts, so it is ready when the box comes up and
        // nobody has to press a button. cleanup() checks that it was used.
        MsgBox::AnswerNext(QMessageBox::Ok);
        typeAndSearch(text);
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        QCOMPARE(org_.Requests("GET", kSearchRoute), requests);
        QVERIFY(!panel->SearchList()->isVisible());
        // A search that ends in a message must leave the tree free to rebuild. If it stayed
        // suspended with no list open, there would be no list whose closing could release it.
        QVERIFY(!panel->Tree()->IsSuspended());
    }

    void upAndDownGoToTheOpenListElseToTheTree()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        SearchEdit* field = panel->GetSearchEdit();
        field->setFocus();
        // No list is open at this point, so the key moves the focus to the tree.
        QTest::keyClick(field, Qt::Key_Down);
        QTRY_VERIFY(panel->Tree()->hasFocus());

        typeAndSearch(QStringLiteral("Desk"));
        QTRY_VERIFY(panel->SearchList()->isVisible());
        // The key has to be pressed in the field, so the focus is put there again now that the
        // list is open.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);
        QTRY_VERIFY(panel->SearchList()->hasFocus());
        // The key went on to the list: the selection moved down a row.
        QTRY_COMPARE(panel->SearchList()->currentRow(), 1);
    }

    void closeSearchListEmptiesTheField()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        // The return value tells whether there was a list to close: false here with none open,
        // true further down after a search.
        QVERIFY(!panel->CloseSearchList());
        typeAndSearch(QStringLiteral("Mina"));
        QTRY_VERIFY(panel->SearchList()->isVisible());
        QVERIFY(panel->CloseSearchList());
        QVERIFY(!panel->SearchList()->isVisible());
        QCOMPARE(panel->SearchList()->count(), 0);
        QVERIFY(panel->GetSearchEdit()->text().isEmpty());
    }

    // ---- my department, refresh

    void goToMyDepartmentSelectsItOnceWithin1500Ms()
    {
        // The panel's clock is the test's, well after any real click.
        static qint64 now = 0;
        // 100,000,000 ms are about 27.8 hours. The variable is static so that the lambda can read
        // it without a capture and so that it outlives this function, until cleanup() removes the
        // clock.
        now = QDateTime::currentMSecsSinceEpoch() + 100000000;
        DepartmentDlg::SetClock([] { return now; });
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        panel->Tree()->clearSelection();
        QTest::mouseClick(panel->MyDepartmentButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->Tree()->currentItem(),
                     static_cast<QTreeWidgetItem*>(panel->Tree()->FindDepartmentItem(kDesktop)));
        QVERIFY(panel->Tree()->FindDepartmentItem(kDesktop)->isExpanded());
        QCOMPARE(org_.Requests("GET", kUserTeamRoute), 1);
        QCOMPARE(org_.service->requests("GET", kUserTeamRoute).first().path,
                 QStringLiteral("/v1/user/%1/team/%2").arg(DemoOrganisation::kMe).arg(kLtd));
        // 1499 ms later: ignored; 1500 ms after the first: asked again. Only
        // the second request reaches the service.
        panel->Tree()->setCurrentItem(panel->Tree()->RootItem());
        // With the first press at time T, this one comes at T + 1499 and is ignored.
        now += 1499;
        QTest::mouseClick(panel->MyDepartmentButton(), Qt::LeftButton);
        // Now T + 1500, which is 1500 ms after the first press but only 1 ms after the ignored
        // one. That this press is accepted shows that an ignored press does not start the interval
        // again.
        now += 1;
        QTest::mouseClick(panel->MyDepartmentButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->Tree()->currentItem(),
                     static_cast<QTreeWidgetItem*>(panel->Tree()->FindDepartmentItem(kDesktop)));
        // Three presses, two requests. The tree's selection alone could not show this, since an
        // accepted press in the middle would lead to the same row.
        QCOMPARE(org_.Requests("GET", kUserTeamRoute), 2);
    }

    void detailSearchOpensOnceAndHandsItsChoiceToTheTree()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        // isHidden() asks about the button's own state, while isVisible() would also be false if
        // the window around it were not shown.
        QVERIFY(panel->DetailSearchButton()->isHidden());
        panel->SetDetailSearchButtonVisible(true);
        QVERIFY(!panel->DetailSearchButton()->isHidden());
        panel->GetSearchEdit()->setText(QStringLiteral("Mina"));
        QTest::mouseClick(panel->DetailSearchButton(), Qt::LeftButton);
        // A QPointer turns null when the dialog is deleted. The checks below use that to see the
        // dialog go, without touching freed memory.
        QPointer<ColleagueSearchDlg> dialog = panel->DetailSearch();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->SearchField()->text(), QStringLiteral("Mina"));
        // The divisions are the team's top departments, after "All".
        QCOMPARE(dialog->DivisionGroup()->buttons().size(), 5);
        // A second press raises the same dialog.
        panel->ShowColleagueSearch();
        QCOMPARE(panel->DetailSearch(), dialog.data());

        QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
        ColleagueSearchTree* list = dialog->ResultList();
        QTreeWidgetItem* mina = nullptr;
        // The wait also ends when the dialog disappears, because list belongs to it and must not
        // be read afterwards. The check that follows then reports the loss as a plain failure.
        QTRY_VERIFY(!dialog || (list->topLevelItemCount() > 0 && !dialog->IsBusy()));
        QVERIFY(dialog);
        for (int i = 0; i < list->topLevelItemCount() && !mina; ++i) {
            const auto* row = ColleagueSearchTreeItem::From(list->topLevelItem(i));
            if (row && row->user.index == kMina)
                mina = list->topLevelItem(i);
        }
        QVERIFY(mina);
        // Choosing a row does two things that are checked next: the dialog closes and is deleted,
        // and the tree selects the colleague's row in the organisation.
        dialog->SelectItem(mina);
        QTRY_VERIFY(!dialog);
        QVERIFY(!panel->DetailSearch());
        QCOMPARE(panel->Tree()->currentItem(), colleagueRow(kLtd, kMina));
        // Closed: the button makes a new one.
        panel->ShowColleagueSearch();
        QVERIFY(panel->DetailSearch());
        panel->DetailSearch()->reject();
        QTRY_VERIFY(!panel->DetailSearch());
    }

    void refreshClearsTheTreeAndReloadsTheTeamOnce()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        // Two calls in a row, as from an impatient user. The tree is empty at once, but the reload
        // follows later, and the second call must not add another.
        panel->OnRefreshTeamAction();
        panel->OnRefreshTeamAction();
        QVERIFY(!panel->Tree()->RootItem());
        QVERIFY(QApplication::overrideCursor());
        // Waits up to 20 seconds where the macro without a timeout gives up after 5. The reload
        // does not follow at once.
        QTRY_COMPARE_WITH_TIMEOUT(calls_.reloads, QVector<qint64>({ kLtd }), 20000);
        QCOMPARE(calls_.myUserRequests, 1);
        QTRY_VERIFY_WITH_TIMEOUT(panel->Tree()->RootItem(), 20000);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(panel->Tree()->RootItem()->text(0), QStringLiteral("Bluefield Ltd"));
        // Lets the service come to rest before counting again, so that a second reload arriving
        // late would still be noticed.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(calls_.reloads.size(), 1);

        // Signed out meanwhile: the tree stays empty, the wait cursor goes.
        calls_.signedIn = false;
        panel->OnRefreshTeamAction();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 20000);
        // The count stays at the one reload from the first half, so the refresh without a
        // signed-in user asked for none.
        QCOMPARE(calls_.reloads.size(), 1);
        QVERIFY(!panel->Tree()->RootItem());
    }

    // ---- context menu

    void contextMenuByEditionAndSelection_data()
    {
        // The columns are the edition, the click-to-call setting, the favourites setting, the rows
        // to select and the expected entries. In target, names are joined by "+" and the last one
        // is the row that is clicked. "<n>" in an entry is replaced by the number of colleagues
        // found under the department.
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("callActions");
        QTest::addColumn<bool>("favorites");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("entries");
        // Shared by four rows. Three of them change the edition or the call setting and expect
        // this same menu, which shows that neither an edition nor the call setting alone is enough
        // for the call entries.
        const QStringList colleague { "Chat",         "Send a note", "View posts",
                                      "View profile", "|",           "Add to favorites" };
        QTest::newRow("colleague") << 0 << false << true << "mina" << colleague;
        // The separator goes together with the favourites entry, so the menu does not end in a
        // line.
        QTest::newRow("colleague, favourites off")
            << 0 << false << false << "mina"
            << QStringList({ "Chat", "Send a note", "View posts", "View profile" });
        QTest::newRow("myself") << 0 << false << true << "me"
                                << QStringList({ "Chat with me", "View posts", "View profile" });
        // The profile and posts entries concern one person and drop out for two, while a chat or a
        // note can go to several.
        QTest::newRow("two colleagues") << 0 << false << true << "mina+jonas"
                                        << QStringList({ "Chat", "Send a note", "|", "Add to favorites" });
        QTest::newRow("department") << 0 << false << true << "desktop"
                                    << QStringList(
                                           { "Chat (<n>)", "Send a note (<n>)", "|", "Add to favorites" });
        QTest::newRow("department, Tarvo") << 3 << false << true << "desktop"
                                           << QStringList({ "Chat (<n>)", "Send a note (<n>)",
                                                            "Send an email (<n>)", "|", "Add to favorites" });
        QTest::newRow("colleague, Morv")
            << 6 << false << true << "mina"
            << QStringList({ "Chat", "Send a note", "Video conference", "View posts", "View profile", "|",
                             "Add to favorites" });
        QTest::newRow("myself, Morv")
            << 6 << false << true << "me" << QStringList({ "Chat with me", "View posts", "View profile" });
        QTest::newRow("team root") << 0 << false << true << "root" << QStringList({ "Refresh" });
        // No entry fits a team root together with a colleague. The list is empty, and the test
        // then expects that no menu opens at all.
        QTest::newRow("root and colleague") << 0 << false << true << "root+mina" << QStringList();
        QTest::newRow("favourites root")
            << 0 << false << true << "favorites" << QStringList({ "Chat", "Send a note", "|", "Add group" });
        QTest::newRow("favourite group") << 0 << false << true << "crew"
                                         << QStringList({ "Chat (2)", "Send a note (2)", "|", "Add group",
                                                          "Rename group", "Remove from favorites" });
        QTest::newRow("favourite colleague") << 0 << false << true << "crew-mina"
                                             << QStringList({ "Chat", "Send a note", "View posts",
                                                              "View profile", "|", "Remove from favorites" });
        QTest::newRow("QB with calls")
            << 4 << true << true << "mina"
            << QStringList({ "Chat", "Send a note", "View posts", "View profile", "|", "Add to favorites",
                             "Call extension", "Call mobile" });
        QTest::newRow("QB with calls, myself")
            << 4 << true << true << "me" << QStringList({ "Chat with me", "View posts", "View profile" });
        QTest::newRow("QB without calls") << 4 << false << true << "mina" << colleague;
        QTest::newRow("calls in the standard edition") << 0 << true << true << "mina" << colleague;
        QTest::newRow("Kessatalk with calls")
            << 2 << true << true << "mina"
            << QStringList({ "Chat", "Send a note", "View posts", "View profile", "|", "Add to favorites",
                             "Call extension", "Call mobile" });
        QTest::newRow("Kessatalk, own extension unknown") << 2 << true << true << "mina" << colleague;
    }

    void contextMenuByEditionAndSelection()
    {
        QFETCH(int, edition);
        QFETCH(bool, callActions);
        QFETCH(bool, favorites);
        QFETCH(QString, target);
        QFETCH(QStringList, entries);
        setEdition(edition, callActions);
        if (edition == 2) {
            auto* directory = new KnownExtensions;
            // The name of the data row decides whether the signed-in user has an extension.
            // Renaming a row so that it gains or loses the word "unknown" changes what it tests.
            if (!QByteArray(QTest::currentDataTag()).contains("unknown"))
                directory->users[DemoOrganisation::kMe].hotline = QStringLiteral("4101");
            AppConfig::instance()->SetCustomData(directory);
        }
        UserConfig::instance()->SetUserFavorites(favorites);
        // The QB edition's call entries need the click-to-call program.
        QFile program(dir_.filePath(QStringLiteral("dialer")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        // An empty file with the execute permission is enough for the menu test, which looks at
        // the entries and triggers none of them.
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        platform::SetClickToCallProgram(program.fileName());
        // Built by hand and not with showPanel(), which waits for the favourites to become Idle.
        // With the favourites turned off that state is not required here; the check below merely
        // rules out that they are still loading.
        panel_ = std::make_unique<DepartmentDlg>();
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        panel_->ReloadTree(kLtd);
        DepartmentTree* tree = panel_->Tree();
        QTRY_VERIFY(tree->GetFavoritesState() == FavoritesState::Idle || !favorites);
        QVERIFY(tree->GetFavoritesState() != FavoritesState::Loading);

        // Maps the names used in the target column to rows. The favourites rows are added only
        // when the setting is on, as there is no favourites part to look in otherwise.
        QMap<QString, QTreeWidgetItem*> items;
        items["mina"] = colleagueRow(kLtd, kMina);
        items["jonas"] = colleagueRow(kLtd, kJonas);
        items["me"] = colleagueRow(kLtd, DemoOrganisation::kMe);
        items["desktop"] = tree->FindDepartmentItem(kDesktop);
        items["root"] = tree->RootItem();
        if (favorites) {
            items["favorites"] = tree->FavoritesRoot();
            items["crew"] = tree->FindFavoritesGroup(QStringLiteral("Release crew"), tree->FavoritesRoot());
            items["crew-mina"] = tree->FindFavoritesMember(kLtd, kMina, items["crew"]);
        }
        QList<QTreeWidgetItem*> chosen;
        for (const QString& key : target.split('+')) {
            // Stops with the name as message when a row was not found, before a null pointer gets
            // into the selection.
            QVERIFY2(items.value(key), qPrintable(key));
            chosen << items.value(key);
        }
        selectRows(tree, chosen);
        // The clicked row is the last one chosen. For "root+mina" both rows are selected and the
        // click is on Mina, so the empty menu comes from the selection and not from the clicked
        // row alone.
        panel_->OnDepartmentRButtonClick(QPoint(100, 100), chosen.constLast());
        QVector<QTreeWidgetItem*> rows;
        DepartmentTree::CollectUsers(items["desktop"], rows);
        QStringList expected;
        // Each entry is copied, because replace() changes the string it is called on. If the
        // department had 5 colleagues, "Chat (<n>)" would become "Chat (5)"; entries without the
        // mark stay as they are.
        for (QString entry : entries)
            expected << entry.replace(QLatin1String("<n>"), QString::number(rows.size()));
        QCOMPARE(menuTexts(panel_->ContextMenu()), expected);
        // An empty menu must not be shown, so its visibility has to match whether entries are
        // expected.
        QCOMPARE(panel_->ContextMenu()->isVisible(), !expected.isEmpty());
        panel_->ContextMenu()->hide();
        if (target == QLatin1String("desktop"))
            QVERIFY(rows.size() > 3); // Desktop QA's colleagues count too
    }

    // The Kessatalk edition's entries ask its directory, from the signed-in user.
    void kessatalkCallsGoToTheDirectory()
    {
        setEdition(2, true);
        QList<QVariantList> calls;
        auto* directory = new KnownExtensions;
        directory->users[DemoOrganisation::kMe].hotline = QStringLiteral("4101");
        directory->calls = &calls;
        AppConfig::instance()->SetCustomData(directory);
        panel_ = std::make_unique<DepartmentDlg>();
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        panel_->ReloadTree(kLtd);
        DepartmentTree* tree = panel_->Tree();
        QTreeWidgetItem* mina = colleagueRow(kLtd, kMina);
        QVERIFY(mina);
        selectRows(tree, { mina });
        // The menu is opened anew for each entry, and the action is looked up by its text among
        // the current ones. A pointer kept from the first round might no longer belong to the
        // menu.
        for (const QString& text : { QStringLiteral("Call extension"), QStringLiteral("Call mobile") }) {
            panel_->OnDepartmentRButtonClick(QPoint(100, 100), mina);
            QAction* entry = nullptr;
            for (QAction* action : panel_->ContextMenu()->actions()) {
                if (action->text() == text)
                    entry = action;
            }
            QVERIFY2(entry, qPrintable(text));
            panel_->ContextMenu()->hide();
            entry->trigger();
        }
        // The caller is the signed-in user and the one called is the selected colleague, in that
        // order. The parentheses around the expected list keep the preprocessor from taking its
        // commas as separators between macro arguments.
        QCOMPARE(calls,
                 (QList<QVariantList> { { "hotline", kLtd, DemoOrganisation::kMe, kMina },
                                        { "mobile", kLtd, DemoOrganisation::kMe, kMina } }));
        // The directory holds a pointer to the local list of calls, so it is taken out of the
        // configuration before that list goes out of scope.
        AppConfig::instance()->SetCustomData(nullptr);
    }

    // ---- actions

    void chatAndNoteFollowTheSelection()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        // Oneself is part of the selection on purpose: the chat must go to Mina alone, because
        // one's own row is left out as soon as somebody else is selected.
        selectRows(tree, { colleagueRow(kLtd, kMina), colleagueRow(kLtd, DemoOrganisation::kMe) });
        panel->OnChattingAction();
        QCOMPARE(calls_.chats.size(), 1);
        QCOMPARE(calls_.chats.first().team, kLtd);
        QCOMPARE(calls_.chats.first().users, QVector<qint64>({ kMina }));
        QVERIFY(!calls_.chats.first().content.video_meeting);

        // Oneself alone: a chat with oneself, but no note.
        selectRows(tree, { colleagueRow(kLtd, DemoOrganisation::kMe) });
        panel->OnChattingAction();
        QCOMPARE(calls_.chats.last().users, QVector<qint64>({ DemoOrganisation::kMe }));
        // One's own row alone gives neither a note nor a message, whereas the chat just before did
        // open.
        panel->OnNoteAction();
        QVERIFY(calls_.notes.isEmpty());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());

        selectRows(tree, { colleagueRow(kLtd, kJonas) });
        panel->OnNoteAction();
        QCOMPARE(calls_.notes.size(), 1);
        QCOMPARE(calls_.notes.first().first, kLtd);
        QCOMPARE(calls_.notes.first().second, QVector<qint64>({ kJonas }));

        // A video meeting goes out as a chat request with a flag set, so it appears in the list of
        // chats. Jonas is still selected from the note above, and the profile and feed calls below
        // use him too.
        panel->OnVideoMeetingAction();
        QVERIFY(calls_.chats.last().content.video_meeting);

        panel->OnProfileAction();
        panel->OnPersonalFeedPageAction();
        QCOMPARE(calls_.profiles.size(), 1);
        QCOMPARE(calls_.feeds, (QVector<QPair<qint64, qint64>>({ { kLtd, kJonas } })));
    }

    void chatRefusesAnEmptySelectionAndTwoTeams()
    {
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        DepartmentTree* tree = panel->Tree();
        // A favourite group with colleagues of both teams.
        QVERIFY(tree->SetFavoritesState(FavoritesState::Editing, QStringLiteral("test")));
        DepartmentTreeItem* mixed
            = tree->AddFavoritesGroup(QStringLiteral("Mixed"), tree->FavoritesRoot(), -1);
        QVERIFY(mixed);
        QVERIFY(tree->AddFavoritesMember(kLtd, kMina, mixed, -1));
        const user_info* researcher = nullptr;
        QVector<user_info> team2;
        pool()->GetUsers(quint64(kResearch), team2);
        // Looks for someone who is in team 2, is not oneself and is not in team 1. A colleague who
        // belongs to both teams would not make the selection one of two different teams.
        for (const user_info& u : qAsConst(team2)) {
            if (u.index != DemoOrganisation::kMe && !pool()->FindUser(quint64(kLtd), quint64(u.index), 0)) {
                // Taken from the pool and not from the loop, whose element belongs to the local
                // copy in team2.
                researcher = pool()->FindUser(quint64(kResearch), quint64(u.index), 0);
                break;
            }
        }
        QVERIFY(researcher);
        QVERIFY(tree->AddFavoritesMember(kResearch, researcher->index, mixed, -1));
        selectRows(tree, { mixed });
        // One answer per action, each queued just before its call. Both actions must refuse with a
        // wording of their own, which is why the boxes are compared by position.
        MsgBox::AnswerNext(QMessageBox::Ok);
        panel->OnChattingAction();
        MsgBox::AnswerNext(QMessageBox::Ok);
        panel->OnNoteAction();
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
        QCOMPARE(MsgBox::ShownBoxes().at(0).text,
                 QStringLiteral("You cannot create group chat rooms with users from different teams."));
        QCOMPARE(MsgBox::ShownBoxes().at(1).text,
                 QStringLiteral("You cannot send group notes to users on different teams."));

        // A department without colleagues: nobody to chat with.
        QVERIFY(tree->RemoveFavoritesItem(tree->FindFavoritesMember(kLtd, kMina, mixed)));
        QVERIFY(tree->RemoveFavoritesItem(tree->FindFavoritesMember(kResearch, researcher->index, mixed)));
        // The group itself still exists and is selected, but without members. The selection is
        // therefore not empty in the tree, and yet it contains nobody.
        selectRows(tree, { mixed });
        MsgBox::AnswerNext(QMessageBox::Ok);
        panel->OnChattingAction();
        QCOMPARE(MsgBox::ShownBoxes().last().text, QStringLiteral("No colleague is selected."));
        QVERIFY(calls_.chats.isEmpty());
        QVERIFY(calls_.notes.isEmpty());
    }

    void enterRunsTheChosenDefaultAction_data()
    {
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QString>("action");
        QTest::newRow("0 chat") << 0 << "chat";
        QTest::newRow("1 note") << 1 << "note";
        QTest::newRow("2 profile") << 2 << "profile";
        // The setting exists in this edition too, but there are no calls, so the key does nothing
        // and does not fall back to a chat.
        QTest::newRow("3 hotline, no call edition") << 3 << "none";
        // A value outside the known ones, as a damaged or foreign setting could hold, has to act
        // like 0.
        QTest::newRow("7 reads as chat") << 7 << "chat";
    }

    void enterRunsTheChosenDefaultAction()
    {
        QFETCH(int, behavior);
        QFETCH(QString, action);
        UserConfig::instance()->SetDepTreeItemBehavior(behavior);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        selectRows(panel->Tree(), { colleagueRow(kLtd, kMina) });
        // The signal is sent directly, so this checks the panel's reaction to it and not how the
        // tree turns a key into the signal.
        emit panel->Tree()->sig_KeyEnter();
        QCOMPARE(calls_.chats.size(), action == QLatin1String("chat") ? 1 : 0);
        QCOMPARE(calls_.notes.size(), action == QLatin1String("note") ? 1 : 0);
        QCOMPARE(calls_.profiles.size(), action == QLatin1String("profile") ? 1 : 0);
        // Nothing for a department row, nor for a double click while another row is the one selected.
        selectRows(panel->Tree(), { panel->Tree()->FindDepartmentItem(kDesktop) });
        emit panel->Tree()->sig_KeyEnter();
        selectRows(panel->Tree(), { colleagueRow(kLtd, kMina) });
        // Mina is selected, but the double click names Jonas. The sum below must still be what the
        // first signal made of it: 1 for "0 chat", 0 for the hotline row.
        panel->OnItemDoubleClicked(colleagueRow(kLtd, kJonas));
        QCOMPARE(calls_.chats.size() + calls_.notes.size() + calls_.profiles.size(),
                 action == QLatin1String("none") ? 0 : 1);
    }

    void droppedFilesGoToAChatAfterTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        // Closing the box without a choice counts as no: files leave only after a clear yes.
        QTest::newRow("closed") << int(QMessageBox::Cancel) << false;
    }

    void droppedFilesGoToAChatAfterTheQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, sent);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        selectRows(panel->Tree(), { colleagueRow(kLtd, kMina) });
        // Just a path; the test does not create the file. It compares what is handed to the chat,
        // not the file's content.
        QList<QUrl> urls { QUrl::fromLocalFile(dir_.filePath(QStringLiteral("plan.txt"))) };
        MsgBox::AnswerNext(answer);
        // By the time this returns, the question has been asked and answered from the queue, so
        // the checks can follow without waiting.
        emit panel->Tree()->sig_DropFile(urls);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Are you sure you want to send the file to %1?")
                     .arg(colleagueRow(kLtd, kMina)->text(0)));
        QCOMPARE(calls_.chats.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(calls_.chats.first().content.files,
                     QStringList({ dir_.filePath(QStringLiteral("plan.txt")) }));
    }

    // ---- mail (Tarvo edition)

    void mailLinkCarriesTheAddressesEncoded_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("plain") << QStringList({ "mina@bluefield.example", "jonas@bluefield.example" });
        // Unencoded, "&" would end the value, "#" would start the fragment, and "+" can be read as
        // a blank. Each address must come back unchanged after decoding.
        QTest::newRow("delimiters") << QStringList({ "a&b=c@x.example", "d#e@x.example", "f+g@x.example" });
        // "%41" is the encoded form of "A". If the percent sign were not encoded itself, j%41
        // would come back as jA.
        QTest::newRow("blank and percent") << QStringList({ "\"h i\"@x.example", "j%41@x.example" });
        // The "&toMail=" inside the address has to stay part of the value. That is why the test
        // counts the query items and expects one, not two.
        QTest::newRow("injection") << QStringList({ "k@x.example&toMail=evil@y.example" });
    }

    void mailLinkCarriesTheAddressesEncoded()
    {
        QFETCH(QStringList, addresses);
        const QString compose
            = QStringLiteral("https://gw.tarvo.example/common/integration/mail/goMailWrite.hm");
        // Starts as true, so the check below proves that the function clears the flag and does not
        // merely leave it alone.
        bool tooLong = true;
        const QUrl url = DepartmentDlg::MailComposeUrl(compose, addresses, &tooLong);
        QVERIFY(!tooLong);
        QVERIFY(url.isValid());
        QCOMPARE(url.toString(QUrl::RemoveQuery), compose);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItems().first().first, QStringLiteral("toMail"));
        QCOMPARE(query.queryItemValue(QStringLiteral("toMail"), QUrl::FullyDecoded), addresses.join(','));
        // What goes to the browser holds no raw delimiter of the value.
        const QString sent = url.toString(QUrl::FullyEncoded);
        // Seven is the length of "toMail=", so value holds what follows the equals sign in its
        // encoded form.
        const QString value = sent.mid(sent.indexOf(QLatin1String("toMail=")) + 7);
        QVERIFY(!value.contains('&') && !value.contains('#') && !value.contains('+') && !value.contains(' '));
    }

    void mailLinkOverTheLimitOpensTheBarePage()
    {
        const QString compose
            = QStringLiteral("https://gw.tarvo.example/common/integration/mail/goMailWrite.hm");
        QStringList addresses;
        // Adds addresses until page and list together pass 2000 characters, not counting the query
        // name or any encoding. The page has 63 characters; with 65 addresses the list has 1939,
        // which makes 2002 and ends the loop.
        while (compose.size() + addresses.join(',').size() <= 2000)
            addresses << QStringLiteral("colleague%1@bluefield.example").arg(addresses.size());
        bool tooLong = false;
        QCOMPARE(DepartmentDlg::MailComposeUrl(compose, addresses, &tooLong), QUrl(compose));
        QVERIFY(tooLong);
        // One address fewer gives 1972 characters by the same count, and the addresses are carried
        // again. The two cases hold the limit between them.
        addresses.removeLast();
        QVERIFY(DepartmentDlg::MailComposeUrl(compose, addresses, &tooLong).hasQuery());
        QVERIFY(!tooLong);
        // Without addresses the page is opened without a query, and this does not count as too
        // long.
        QCOMPARE(DepartmentDlg::MailComposeUrl(compose, {}, &tooLong), QUrl(compose));
    }

    // "Send an email" composes on the server of the groupware the header's
    // button opens, or says why it cannot.
    // The colleague search's guide stands whole, though rosbi's lists the
    // fields searched: at the width of the main window's pane, in a smaller
    // type or on two lines.
    void searchGuideWhole_data()
    {
        // The rows pair an edition with a panel width: the long guide in a narrow and in a wide
        // panel, and the standard guide in the narrow one.
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("width");
        QTest::newRow("rosbi, the main window's pane") << 1 << 336;
        QTest::newRow("rosbi, wide") << 1 << 700;
        QTest::newRow("standard") << 0 << 336;
    }

    void searchGuideWhole()
    {
        QFETCH(int, edition);
        QFETCH(int, width);
        // In the font the program sets, whose CJK family's lines are taller.
        const QFont font = QApplication::font();
        // Puts the application's font back on every way out, including a failed check that returns
        // early. The other tests measure rows and click by position in the usual font.
        const auto restore = qScopeGuard([font] { QApplication::setFont(font); });
        QApplication::setFont(Application::ProgramFont(font));
        setEdition(edition, false);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        panel->resize(width, panel->height());
        auto* field = panel->findChild<SearchEdit*>(QStringLiteral("searchEdit_"));
        // The new width reaches the field only when the layout has been applied, hence the waiting
        // form. At 336 the field must end up between 168 and 336: narrower than the panel, but
        // with more than half of it.
        QTRY_VERIFY(field->width() < width && field->width() > width / 2);
        const QRect room = field->GuideRect();
        const QFontMetrics metrics(field->GuideFont());
        const QStringList lines = field->GuideLines();
        // The guide, or where even two lines would cut it its shorter wording.
        const QString shown = lines.join(QLatin1Char(' '));
        // The lines are joined with blanks, so a break between two words does not matter. A text
        // that has been cut matches neither wording and fails, with the shown text as message.
        QVERIFY2(shown == field->guideText || (!field->shortGuideText.isEmpty() && shown == field->shortGuideText),
                 qPrintable(shown));
        // Two limits are checked: all lines together must fit the height, and each single line the
        // width. Both are measured in the guide's own font, which may be smaller than the field's.
        QVERIFY(lines.size() * metrics.height() <= room.height());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= room.width(), qPrintable(line));
        // Nothing smaller than it must be.
        if (edition == 0)
            QCOMPARE(field->GuideFont(), field->font());
        if (edition == 1)
            QVERIFY(field->guideText.endsWith(QStringLiteral(", Responsibilities)")));
        // Pictured for docs/screenshots when ZENTRO_SCREENSHOT_DIR names a folder.
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        // The picture is a by-product of one data row and is taken after the checks, so an
        // ordinary run without the variable writes nothing.
        if (!shots.isEmpty() && edition == 1 && width == 336) {
            // Resources that are linked in from a static library have to be registered by hand
            // before they can be used.
            Q_INIT_RESOURCE(zentro); // the magnifier
            field->clearFocus();
            QVERIFY(panel->grab(QRect(0, 0, width, 120))
                        .save(QDir(shots).filePath(QStringLiteral("edition-rosbi-search.png"))));
        }
    }

    void mailActionComposesOnTheGroupware_data()
    {
        QTest::addColumn<QString>("groupware");
        QTest::addColumn<QString>("compose"); // empty: refused with a message
        QTest::newRow("start page with a path")
            << "https://gw.tarvo.example/portal/index.hm"
            << "https://gw.tarvo.example/common/integration/mail/goMailWrite.hm";
        // The port is kept while the start page's whole path is replaced by that of the compose
        // page; nothing of /web/groupware may remain.
        QTest::newRow("plain http with a port")
            << "http://127.0.0.1:18080/web/groupware"
            << "http://127.0.0.1:18080/common/integration/mail/goMailWrite.hm";
        QTest::newRow("not set") << ""
                                 << "";
        QTest::newRow("no web address") << "gw.tarvo.example"
                                        << "";
        // A valid address, but not one of the web: the scheme has to be http or https.
        QTest::newRow("another scheme") << "file:///srv/groupware"
                                        << "";
    }

    void mailActionComposesOnTheGroupware()
    {
        QFETCH(QString, groupware);
        QFETCH(QString, compose);
        setEdition(3, false);
        // The address is a setting of the whole process, so the present one is kept and put back
        // after the action.
        const QString built = AppConfig::instance()->TarvoGroupwareUrl();
        AppConfig::instance()->SetTarvoGroupwareUrl(groupware);
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        // Oneself is selected too, but the link checked below carries Mina's address alone.
        selectRows(panel->Tree(), { colleagueRow(kLtd, DemoOrganisation::kMe), colleagueRow(kLtd, kMina) });
        if (compose.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        panel->OnMailAction();
        // Restored before the checks, because a failed check returns from the function and would
        // leave the changed address to the tests that follow.
        AppConfig::instance()->SetTarvoGroupwareUrl(built);
        if (compose.isEmpty()) {
            QVERIFY(shell_.isEmpty());
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(
                MsgBox::ShownBoxes().first().text,
                QStringLiteral("No groupware is set up for this program, so an email cannot be written."));
            return;
        }
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().action, platform::ShellRequest::OpenUrl);
        const QUrl opened(shell_.first().target);
        QCOMPARE(opened.toString(QUrl::RemoveQuery), compose);
        const user_info* mina = pool()->FindUser(quint64(kLtd), quint64(kMina), 0);
        // Compared after full decoding, as the address stands in encoded form in the link that was
        // opened.
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("toMail"), QUrl::FullyDecoded), mina->email);
        // Not in the standard edition.
        setEdition(0, false);
        // The same panel is used with the edition changed under it, so the action has to look at
        // the edition when it is called. The count stays at the one link from before.
        panel->OnMailAction();
        QCOMPARE(shell_.size(), 1);
    }

    // ---- calls (QB edition)

    void qbCallButtonDialsTheTypedNumberOrTheSelectedColleague()
    {
        setEdition(4, true);
        // The program must be set before the panel is built and pressed. The file is empty and is
        // not run, since starting it goes through the recorder.
        QFile program(dir_.filePath(QStringLiteral("dialer")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        platform::SetClickToCallProgram(program.fileName());
        // The program counts as running: no "not running" notice.
        platform::SetTopLevelWindowFinder([](const QString&, const QString&) { return true; });
        DepartmentDlg* panel = showPanel(kLtd);
        QVERIFY(panel);
        QVERIFY(!panel->CallButton()->isHidden());
        // The hyphens have to go: 02-555-1234 is dialled as 025551234.
        panel->GetSearchEdit()->setText(QStringLiteral("02-555-1234"));
        QTest::mouseClick(panel->CallButton(), Qt::LeftButton);
        QCOMPARE(shell_.size(), 1);
        // The first argument is left out of the comparison; the three after it are checked, with
        // the number expected twice.
        QCOMPARE(shell_.last().arguments.mid(1, 3), QStringList({ "M", "025551234", "025551234" }));

        // Letters: the selected colleague's phone.
        panel->GetSearchEdit()->setText(QStringLiteral("Mina"));
        selectRows(panel->Tree(), { colleagueRow(kLtd, kMina) });
        QTest::mouseClick(panel->CallButton(), Qt::LeftButton);
        QCOMPARE(shell_.size(), 2);
        // The typed text has no digits to dial, so the number comes from the selected row: Mina's
        // phone, again without separators.
        QCOMPARE(shell_.last().arguments.mid(1, 3), QStringList({ "M", "025551002", "025551002" }));

        // Neither: the user is asked for a number.
        panel->Tree()->clearSelection();
        // The field still says "Mina", and with the selection cleared there is no phone to fall
        // back on. The panel asks for a number, and no further request is recorded.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(panel->CallButton(), Qt::LeftButton);
        QCOMPARE(shell_.size(), 2);
        QCOMPARE(MsgBox::ShownBoxes().last().text, QStringLiteral("Please enter a number."));
    }
};

// Supplies the program's entry point for this fixture. The moc output is included after it because
// the Q_OBJECT class is declared in a source file and not in a header.
ZENTRO_TEST_MAIN(TestDepartmentDlg)
#include "tst_departmentdlg.moc"
