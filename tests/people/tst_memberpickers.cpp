// The two member pickers on the demo's first team: the organisation picker
// (checking people and departments, the chosen list, Apply, Close, the
// report-and-wait mode, its search bar with the result list, "Go to my
// department" and the favourites, and chosen rows across tree rebuilds) and
// the user picker (search, select all, the count, what Select and Close give
// back).

#include "PanelTestKit.h"
#include "PeopleTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "main/MainWindow.h"
#include "org/DepartmentDlg.h"
#include "orgtree/DepartmentSearch.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/UserPickerDlg.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "pickers/UserSelectListItemDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace treekit;
using panelkit::CallLog;

namespace {

// Teams, departments and people are all plain qint64 ids, so the compiler does not notice a
// swapped argument: 1 is a team, 111 a department and 1002 a person. The tests' expected lists are
// written in these ids and hold only as long as the demo data places the people as noted here.
constexpr qint64 kLtd = 1;
constexpr qint64 kMe = DemoOrganisation::kMe; // in Desktop
constexpr qint64 kManagement = 101;
constexpr qint64 kDesktop = 111; // Mina, Kenji, Ahmed and me; Desktop QA below
constexpr qint64 kDesktopQa = 112; // Sofia, Mateo
constexpr qint64 kSupport = 130;
constexpr qint64 kMina = 1002, kPriya = 1004, kKenji = 1011, kSofia = 1012, kMateo = 1013, kAhmed = 1027;
constexpr qint64 kJonas = 1003; // Management, with Mina in the favourite group "Release crew"
constexpr qint64 kResearch = 2, kCoatings = 203, kZara = 1033; // the second team
// Patterns for counting with org_.Requests, placeholders left in. A test that puts a reply of its
// own in place registers a route with the team filled in instead, such as /v3/search/1/{limit},
// and takes it away again.
const QString kSearchRoute = QStringLiteral("/v3/search/{team}/{limit}");
const QString kUserTeamRoute = QStringLiteral("/v1/user/{user}/team/{team}");
const QString kChildRoute = QStringLiteral("/v3/team/child/{team}/{department}");

// Gives the ids in row order and keeps duplicates, so a person ticked under two departments
// appears twice. Comparisons without sorted() therefore also check the order in which people were
// added.
QVector<qint64> chosenIds(JoinList* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (const JoinListItem* row = JoinListItem::From(list->item(i)))
            ids.append(row->info.id);
    }
    return ids;
}

// Works on its own copy, so the caller's list keeps its order. Meant for comparisons where the
// order of arrival is not part of what is tested.
QVector<qint64> sorted(QVector<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A search hides rows and leaves them in the list, so count() would not tell what it left. The ids
// come in row order.
QVector<qint64> visibleIds(UserSelectList* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            ids.append(UserSelectListItem::From(list->item(i))->userId);
    }
    return ids;
}

} // namespace

// QtTest runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each row of its _data function. The demo service, the pool, panel_ and the clock
// live through the whole run, so a test that changes one of them has to put it back or allow for
// it. picker_ belongs to a single test: openPicker() comes first, because the helpers for rows,
// checks and searches use picker_ without testing it.
class TestMemberPickers : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // Emptied in init(), so a test sees the calls of its own data row and none from the rows
    // before.
    CallLog calls_;
    // The organisation panel whose favourites the picker shows.
    std::unique_ptr<DepartmentDlg> panel_;
    // Owned here, not by the dialog itself: after Apply or Close the picker is merely hidden, and
    // result() and GetJoinUsers() can still be read. cleanup() destroys it.
    std::unique_ptr<JoinOtherDlg> picker_;
    // The time in milliseconds that DepartmentSearch reads through the hook set in initTestCase().
    // It moves when a test adds to it, so a waiting period can be tested to the millisecond
    // without sleeping. It is not set back between tests.
    qint64 now_ = 1'800'000'000'000;
    QStringList photos_; // asked for, never downloaded

    // The options are set before the window is shown. The pointer returned is borrowed from
    // picker_. It is null when the window never appeared, and the caller must test that itself,
    // since a QVERIFY in a helper would end the helper and not the test.
    JoinOtherDlg* openPicker(bool includeMyself = false, bool bySignal = false)
    {
        picker_ = std::make_unique<JoinOtherDlg>(kLtd);
        picker_->SetIncludeMyself(includeMyself);
        picker_->SetApplyBySignal(bySignal);
        picker_->show();
        if (!QTest::qWaitForWindowExposed(picker_.get()))
            return nullptr;
        return picker_.get();
    }

    // The tree row of a person under a department (a person may have two).
    QTreeWidgetItem* personItem(qint64 department, qint64 user)
    {
        // Loads the department before looking for the person, because a row exists only once its
        // department's members are in. The department's row is then looked up afresh, so the loop
        // does not lean on a pointer taken before the load.
        DepartmentTree* tree = picker_->Tree();
        tree->LoadDepartment(tree->FindDepartmentItem(department), true);
        QTreeWidgetItem* parent = tree->FindDepartmentItem(department);
        // An unknown department skips the loop and ends in the null below, which check() reports
        // as a failure. Rows of another kind are passed over, since a department's row could carry
        // the same number as a person.
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            const DepartmentTreeItem* row = DepartmentTreeItem::From(parent->child(i));
            if (row && row->info.kind == DepartmentTreeItem::User && row->info.id == user)
                return parent->child(i);
        }
        return nullptr;
    }

    // A null item fails the test here, but QVERIFY leaves just this helper and the calling test
    // runs on to its next statement. Setting the state an item already has emits no change in Qt,
    // so the call has an effect only when the state differs.
    void check(QTreeWidgetItem* item, bool on)
    {
        QVERIFY(item);
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }

    // Replaces the whole text and presses Return as a user would. The key press has to stay the
    // last step: one test destroys the picker while the search is still waiting, and field would
    // be dangling after that.
    void search(const QString& text)
    {
        SearchEdit* field = picker_->SearchField();
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // A person's row in the picker's tree (the main one), once its department is loaded.
    DepartmentTreeItem* treeRow(qint64 team, qint64 user)
    {
        // The pool tells which department the person belongs to, and the row is looked for there.
        // Unlike personItem() this loads nothing, so it gives null for a person the pool does not
        // know and is suited to watching rows come and go.
        const user_info* u = pool()->FindUser(quint64(team), quint64(user), 0);
        return u ? picker_->Tree()->FindUserItem(team, user, u->organization_index) : nullptr;
    }

    JoinListItem* chosenRow(qint64 user) { return picker_->ChosenList()->FindById(user); }

private slots:
    void initTestCase()
    {
        // The remove marks are pictures of the program's resources.
        Q_INIT_RESOURCE(zentro);
        startDemoUserTreeTests(this);
        // The service has to run before the pool is filled, and the pool has to be filled before
        // the panel below builds its tree from it.
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        // Stays in place for the whole run, so other tests add addresses to photos_ as well.
        // Whoever compares that list must empty it first.
        PixPool::SetProfileFetch([this](Zentroapi*, const QString& address) {
            photos_ << address;
            return false;
        });
        calls_.Install();
        // The organisation panel with the demo user's favourites: "Release
        // crew" holds Mina and Jonas.
        UserConfig::instance()->SetUserFavorites(true);
        panel_ = std::make_unique<DepartmentDlg>();
        MainWindow::SetCurrentTeamId(kLtd, false);
        panel_->ReloadTree(kLtd);
        // The favourites come in through the event loop. Counting them before the state is Idle
        // could find none or only a part.
        QVERIFY(waitUntil([this] { return panel_->Tree()->GetFavoritesState() == FavoritesState::Idle; }));
        QCOMPARE(panel_->CollectFavorites().size(), 2);
        // The hook captures this, so cleanupTestCase() has to take it away before the test object
        // goes; the same holds for the photo hook.
        DepartmentSearch::SetClock([this] { return now_; });
    }

    // The picker goes before the panel whose favourites it shows. The hooks go last, so that
    // windows still closing down find them in place.
    void cleanupTestCase()
    {
        picker_.reset();
        panel_.reset();
        DepartmentSearch::SetClock({});
        PixPool::SetProfileFetch(nullptr);
        OrgWindowCalls::Reset();
    }

    // The recorded boxes and the queued answers are static, so what a failed test left behind
    // would otherwise reach the next one. Request counts start over too, which is why tests can
    // compare them with exact numbers.
    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        calls_.Clear();
        QVERIFY(testkit::startCounting(*org_.service));
    }

    // Runs after a failed test as well. An answer still queued means that a message box the test
    // expected never opened, and that fails the test here even if it checked nothing itself.
    void cleanup()
    {
        picker_.reset();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- the organisation picker

    void checkingADepartmentAddsEveryoneBelowIt_data()
    {
        // Desktop itself gives Mina, Kenji and Ahmed, and Desktop QA below it adds Sofia and
        // Mateo: five people. The demo user sits in Desktop too and makes it six when included.
        QTest::addColumn<bool>("includeMyself");
        QTest::addColumn<QVector<qint64>>("expected");
        QTest::newRow("without me") << false << QVector<qint64> { kMina, kKenji, kSofia, kMateo, kAhmed };
        QTest::newRow("with me") << true << QVector<qint64> { kMe, kMina, kKenji, kSofia, kMateo, kAhmed };
    }

    void checkingADepartmentAddsEveryoneBelowIt()
    {
        QFETCH(bool, includeMyself);
        QFETCH(QVector<qint64>, expected);
        JoinOtherDlg* dlg = openPicker(includeMyself);
        QVERIFY(dlg);
        QVERIFY(!dlg->ClearButton()->isEnabled());
        check(dlg->Tree()->FindDepartmentItem(kDesktop), true);
        // Ticking a department needs the members of everything below it, which may have to come
        // from the service, hence the long wait. Both sides are sorted because the order in which
        // departments arrive is not being tested.
        QTRY_COMPARE_WITH_TIMEOUT(sorted(chosenIds(dlg->ChosenList())), sorted(expected), 20000);
        QVERIFY(dlg->ClearButton()->isEnabled());

        // One person unchecked goes alone; the department unchecked takes the rest.
        check(personItem(kDesktopQa, kSofia), false);
        QVERIFY(!chosenIds(dlg->ChosenList()).contains(kSofia));
        // With Sofia gone, four of five remain, or five of six with the demo user. The size is
        // compared as well, since the check above would also pass if the whole department had been
        // dropped.
        QCOMPARE(chosenIds(dlg->ChosenList()).size(), expected.size() - 1);
        check(dlg->Tree()->FindDepartmentItem(kDesktop), false);
        QTRY_COMPARE(dlg->ChosenList()->count(), 0);
        QVERIFY(!dlg->ClearButton()->isEnabled());
    }

    void aPersonUnderTwoDepartmentsIsAppliedOnce()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kManagement, kPriya), true);
        check(personItem(kSupport, kPriya), true);
        // The chosen list keeps one row for each tree row, here two for Priya. The two are merged
        // only when the picker applies them.
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kPriya, kPriya }));

        // The answer has to be queued before the click, because the box opens and is answered
        // while the click is being handled.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().constFirst().text,
                 JoinOtherDlg::tr("Duplicate users are excluded from the selected member list, so a total of "
                                  "%0 users is applied.")
                     .replace(QLatin1String("%0"), QLatin1String("1")));
        QVector<quint64> ids;
        // The return value counts the chosen rows and the vector receives the distinct people: two
        // rows for Priya give 2 and a single id.
        QCOMPARE(dlg->GetJoinUsers(ids), 2);
        QCOMPARE(ids, (QVector<quint64> { quint64(kPriya) }));
    }

    void removeMarkAndBatchDeletionUncheckTheTree()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        // Both row pointers are used to the end of the test, across the second personItem() call.
        // That relies on Desktop keeping its rows when it is asked for again.
        QTreeWidgetItem* mina = personItem(kDesktop, kMina);
        QTreeWidgetItem* kenji = personItem(kDesktop, kKenji);
        check(mina, true);
        check(kenji, true);
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kMina, kKenji }));

        // The remove mark, clicked for real.
        QVERIFY(
            peoplekit::clickRemoveMark(dlg->ChosenList(), JoinListItem::From(dlg->ChosenList()->item(0))));
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kKenji }));
        QCOMPARE(mina->checkState(0), Qt::Unchecked);

        QTest::mouseClick(dlg->ClearButton(), Qt::LeftButton);
        // Clearing works on both sides at once: the list is empty and the tree row of the person
        // who was still chosen has lost its tick. A tick left behind would show somebody as chosen
        // who is not.
        QCOMPARE(dlg->ChosenList()->count(), 0);
        QCOMPARE(kenji->checkState(0), Qt::Unchecked);
        QVERIFY(!dlg->ClearButton()->isEnabled());
    }

    // Nobody is ticked and no person is selected in the tree either. The second part matters,
    // because Apply falls back on a selected person, as applyTakesTheSelectedPerson() shows.
    void applyWithNobodyKeepsThePickerOpen()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().constFirst().text,
                 JoinOtherDlg::tr("There is no selected user. Please try again."));
        QVERIFY(dlg->isVisible());
    }

    void closeAndEscapeResults_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("result");
        // The button reports the dialog's own CloseResult, while Escape gives 0, the value of
        // QDialog::Rejected. Mina is ticked in both rows, so leaving with people chosen must not
        // count as applying them.
        QTest::newRow("close") << false << JoinOtherDlg::CloseResult;
        QTest::newRow("escape") << true << 0;
    }

    void closeAndEscapeResults()
    {
        QFETCH(bool, escape);
        QFETCH(int, result);
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kDesktop, kMina), true);
        if (escape)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg->CloseButton(), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), result);
    }

    void applyBySignalWaitsForTheCaller()
    {
        JoinOtherDlg* dlg = openPicker(false, true);
        QVERIFY(dlg);
        QVector<QVector<quint64>> reported;
        // The signal passes the ids by reference, so they are copied into reported. The handler
        // runs inside the click, which is why the counts below are compared without waiting.
        connect(dlg, &JoinOtherDlg::sig_JoinUsers, this, [&](QVector<quint64>& ids, QWidget* widget) {
            QCOMPARE(widget, static_cast<QWidget*>(dlg));
            reported.append(ids);
        });
        check(personItem(kDesktop, kKenji), true);
        check(personItem(kDesktop, kAhmed), true);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.constFirst(), (QVector<quint64> { quint64(kKenji), quint64(kAhmed) }));
        QVERIFY(dlg->isVisible());
        // A failed request lets the user apply again.
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(reported.size(), 2);
        // In this mode Apply only reports, and the picker stays open until its caller sends
        // sig_Done. The value sent becomes the dialog's result.
        emit dlg->sig_Done(JoinOtherDlg::ApplyResult);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
    }

    void execReturnsTheApplyResult()
    {
        JoinOtherDlg dlg(kLtd);
        // exec() does not return until the dialog ends, so the steps are queued beforehand and run
        // once its event loop has started.
        QTimer::singleShot(0, &dlg, [&dlg, this] {
            QTreeWidgetItem* department = dlg.Tree()->FindDepartmentItem(kDesktopQa);
            dlg.Tree()->LoadDepartment(department, true);
            // The check spreads once the department's subtree is in.
            connect(dlg.Tree(), &DepartmentTree::sig_ItemChecked, &dlg, [&dlg] {
                // Apply is clicked from a fresh event, not from within the signal, so the tree can
                // finish handling the check before the dialog ends. The connection is made before
                // the box is ticked, otherwise a signal sent during the tick would be missed.
                QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(dlg.ApplyButton(), Qt::LeftButton); });
            });
            dlg.Tree()->FindDepartmentItem(kDesktopQa)->setCheckState(0, Qt::Checked);
        });
        QCOMPARE(dlg.exec(), JoinOtherDlg::ApplyResult);
        QVector<quint64> ids;
        dlg.GetJoinUsers(ids);
        QCOMPARE(ids, (QVector<quint64> { quint64(kSofia), quint64(kMateo) }));
    }

    // ---- the picker's search

    // Mina is among the favourites (a row of the tree) and found by the
    // service: she is listed twice, the tree's row first.
    void searchListsTheTreesHitsThenTheServices()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        search(QStringLiteral("Mina"));
        QuickChatListWidget* list = dlg->SearchResultList();
        QTRY_VERIFY(list->isVisible());
        // One request for two rows: the favourite comes from the tree itself. treeKey tells the
        // two apart, being set for a hit from the tree and null for one from the service.
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        QCOMPARE(list->count(), 2);
        const QuickChatListItem* favorite = QuickChatListItem::From(list->item(0));
        QVERIFY(!favorite->treeKey.IsNull());
        QCOMPARE(favorite->user.index, kMina);
        QCOMPARE(favorite->path.last(), QStringLiteral("Release crew"));
        const QuickChatListItem* found = QuickChatListItem::From(list->item(1));
        QVERIFY(found->treeKey.IsNull());
        QCOMPARE(found->user.index, kMina);
        // Under the field, as wide as it, the first row selected.
        const QRect field(dlg->SearchField()->mapTo(dlg, QPoint(0, 0)), dlg->SearchField()->size());
        // QRect::bottom() is top + height - 1, so the list starts on the field's last pixel row. A
        // field at y 40 with height 30 puts the list at y 69, not 70.
        QCOMPARE(list->geometry().topLeft(), QPoint(field.left(), field.bottom()));
        QCOMPARE(list->width(), field.width());
        QCOMPARE(list->currentRow(), 0);

        // Typing hides the list at once; Escape then closes the dialog.
        dlg->SearchField()->setText(QStringLiteral("Min"));
        QVERIFY(!list->isVisible());
    }

    void searchWithoutHitsOrWithOneCharacterShowsOnlyAMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");
        // A single character is refused before anything is sent, hence 0 requests. A name nobody
        // has costs one request before its message. Empty text does neither and stays silent.
        QTest::newRow("one character")
            << "M" << DepartmentTree::tr("One character searches are not supported.") << 0;
        QTest::newRow("no hits") << "Nobody by this name"
                                 << JoinOtherDlg::tr("No results were found for your search.") << 1;
        QTest::newRow("empty") << ""
                               << "" << 0;
    }

    void searchWithoutHitsOrWithOneCharacterShowsOnlyAMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, requests);
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        // Queued only when a box is due, since an unused answer would make cleanup() fail.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        dlg->SearchField()->setText(text);
        dlg->OnSearchEditReturnPressed();
        // Lets the service come to rest before counting, so that a request still under way cannot
        // slip past the expected 0.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(org_.Requests("GET", kSearchRoute), requests);
        QCOMPARE(MsgBox::ShownBoxes().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(MsgBox::ShownBoxes().constFirst().text, message);
        QVERIFY(!dlg->SearchResultList()->isVisible());
        QVERIFY(dlg->isVisible());
    }

    // Return on the selected hit, or a double click on it, locates the
    // person in the tree and adds them, ticked: a colleague the service
    // found, and a favourite (a row of the tree itself).
    void pickingAHitAddsThePerson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("person");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("colleague, Return") << "Kenji" << kKenji << false << false;
        QTest::newRow("colleague, double click") << "Kenji" << kKenji << false << true;
        QTest::newRow("favourite, Return") << "Mina" << kMina << true << false;
        QTest::newRow("favourite, double click") << "Mina" << kMina << true << true;
    }

    void pickingAHitAddsThePerson()
    {
        QFETCH(QString, text);
        QFETCH(qint64, person);
        QFETCH(bool, favourite);
        QFETCH(bool, doubleClick);
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        search(text);
        QuickChatListWidget* list = dlg->SearchResultList();
        QTRY_VERIFY(list->isVisible());
        // No row selected: Enter does nothing, and searches nothing again.
        list->clearSelection();
        // Return has two meanings: with the list open it takes the selected hit, with the list
        // closed it starts a search. An open list without a selection must do neither, so the
        // count stays at 1 and nobody is chosen.
        dlg->OnSearchEditReturnPressed();
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(list->isVisible());
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        QCOMPARE(dlg->ChosenList()->count(), 0);

        list->setCurrentRow(0);
        // Makes sure the data row tests what its name says: the first hit for Mina is the tree's
        // favourite row, while the one for Kenji comes from the service.
        QCOMPARE(!QuickChatListItem::From(list->item(0))->treeKey.IsNull(), favourite);
        if (doubleClick) {
            // A real double click: a click, then the second press as a double click.
            const QPoint hit = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, hit);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, hit);
        } else {
            QTest::keyClick(dlg->SearchField(), Qt::Key_Return);
        }
        // Locating the person may first load a department, so the list does not have to be gone by
        // the time the key press or click returns.
        QTRY_VERIFY(!list->isVisible());
        // The favourite's own row, or the colleague's row in the team.
        QTreeWidgetItem* current = dlg->Tree()->currentItem();
        const DepartmentTreeItem* row = DepartmentTreeItem::From(current);
        QVERIFY(row && row->info.kind == DepartmentTreeItem::User && row->info.id == person);
        // Compared for colleagues only. A favourite is located at her row among the favourites,
        // which is another row than the one in her department.
        if (!favourite)
            QCOMPARE(current, treeRow(kLtd, person));
        QVERIFY(dlg->Tree()->hasFocus());
        QTRY_COMPARE(chosenIds(dlg->ChosenList()), QVector<qint64> { person });
        QCOMPARE(current->checkState(0), Qt::Checked);
        QCOMPARE(org_.Requests("GET", kSearchRoute), 1);
        QCOMPARE(calls_.analytics, QStringList({ "05_Search/0501_Search/050101_Colleagues" }));
        // Starts from an empty record so that the check after Apply is about Apply alone. Had the
        // pick added the person twice, once for the favourite and once for the team row, the
        // message about duplicates would show up here.
        MsgBox::ClearShownBoxes();
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
    }

    // Apply with a person selected in the tree and nobody ticked applies
    // that person instead of refusing.
    void applyTakesTheSelectedPerson()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        QTreeWidgetItem* mina = personItem(kDesktop, kMina);
        QVERIFY(mina);
        // Makes the row current and selected but leaves it unticked, so the chosen list stays
        // empty until Apply itself takes the person over.
        dlg->Tree()->setCurrentItem(mina);
        QVERIFY(mina->isSelected());
        QCOMPARE(dlg->ChosenList()->count(), 0);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
        QVector<quint64> applied;
        dlg->GetJoinUsers(applied);
        QCOMPARE(applied, QVector<quint64> { quint64(kMina) });
    }

    void upAndDownGoToTheOpenListElseToTheTree()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        QTest::keyClick(dlg->SearchField(), Qt::Key_Down);
        QTRY_VERIFY(dlg->Tree()->hasFocus());

        search(QStringLiteral("Mina"));
        QuickChatListWidget* list = dlg->SearchResultList();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(dlg->SearchField(), Qt::Key_Down);
        QTRY_VERIFY(list->hasFocus());
        // The list opens with row 0 selected, so one press of Down goes on to row 1. This needs a
        // search with at least two hits, which Mina gives.
        QTRY_COMPARE(list->currentRow(), 1);
    }

    void escapeHidesTheListBeforeItEndsThePicker()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        search(QStringLiteral("Mina"));
        QTRY_VERIFY(dlg->SearchResultList()->isVisible());
        // In the field, Escape clears the text first, which hides the list.
        QTest::keyClick(dlg->SearchField(), Qt::Key_Escape);
        QVERIFY(dlg->SearchField()->text().isEmpty());
        QVERIFY(!dlg->SearchResultList()->isVisible());
        QVERIFY(dlg->isVisible());

        search(QStringLiteral("Mina"));
        QTRY_VERIFY(dlg->SearchResultList()->isVisible());
        // With the focus in the tree, Escape no longer clears the search text. The first press
        // goes to the open list and hides it, and only the second ends the picker with 0.
        dlg->Tree()->setFocus();
        QTest::keyClick(dlg->Tree(), Qt::Key_Escape);
        QVERIFY(!dlg->SearchResultList()->isVisible());
        QVERIFY(dlg->isVisible());
        QTest::keyClick(dlg->Tree(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), 0);
    }

    void goToMyDepartmentRunsOnceWithin1500Ms()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        // Moves well clear of an earlier press on the shared clock. With a gap of 1500 ms the
        // first click at T runs, the one at T + 1499 is ignored and the one at T + 1500 runs
        // again, which makes two requests in all.
        now_ += 60'000;
        QTest::mouseClick(dlg->MyDepartmentButton(), Qt::LeftButton);
        now_ += DepartmentSearch::MyDepartmentGapMs - 1;
        QTest::mouseClick(dlg->MyDepartmentButton(), Qt::LeftButton);
        QTRY_COMPARE(dlg->Tree()->currentItem(), dlg->Tree()->FindDepartmentItem(kDesktop));
        QVERIFY(dlg->Tree()->currentItem()->isExpanded());
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(org_.Requests("GET", kUserTeamRoute), 1);
        now_ += 1;
        QTest::mouseClick(dlg->MyDepartmentButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(org_.Requests("GET", kUserTeamRoute), 2);
    }

    // The panel's favourites of this team and its groups; another team's
    // colleague filed there stays out.
    void theFavouritesOfThePanelForThisTeam()
    {
        // panel_ is shared with the later tests, so its favourites are kept here and set again at
        // the end.
        const QVector<tree_item_info> before = panel_->CollectFavorites();
        QVector<tree_item_info> entries = before;
        tree_item_info other;
        other.kind = DepartmentTreeItem::User;
        other.teamId = kResearch;
        other.id = kZara;
        other.path = QStringLiteral("/Release crew/");
        other.favorite = true;
        entries.append(other);
        // SetFavorites() takes the complete set, so the new entry is handed over together with the
        // two existing ones. The panel then holds three, and the picker for team 1 must leave out
        // Zara, whose entry carries team 2.
        QVERIFY(panel_->Tree()->SetFavorites(entries));
        QCOMPARE(panel_->CollectFavorites().size(), 3);

        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        QSet<qint64> favourites;
        for (DepartmentTreeItem* row : rowsOf(*dlg->Tree(), DepartmentTreeItem::User, true))
            favourites.insert(row->info.id);
        QCOMPARE(favourites, (QSet<qint64> { kMina, kJonas }));
        QVERIFY(panel_->Tree()->SetFavorites(before));
    }

    // A colleague the service found but the tree has no row of yet: her
    // department is loaded, with its ancestors, and her new row selected.
    void aPickedColleagueWithoutRowLoadsHerDepartment()
    {
        // Brings the program back to knowing departments but no members. The record of loaded
        // departments has to be cleared as well, or the tree could take Coatings for loaded and
        // never ask for its people.
        pool()->ClearAll();
        org_.DepartmentsOnly(kResearch);
        DepartmentTree::ClearLoadedDepartments();
        picker_ = std::make_unique<JoinOtherDlg>(kResearch);
        picker_->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker_.get()));
        QVERIFY(rowsOf(*picker_->Tree(), DepartmentTreeItem::User, false).isEmpty());
        search(QStringLiteral("Zara"));
        QuickChatListWidget* list = picker_->SearchResultList();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        QVERIFY(QuickChatListItem::From(list->item(0))->treeKey.IsNull());
        // Counting starts over after the search, so the requests compared below are those caused
        // by picking the hit.
        QVERIFY(testkit::startCounting(*org_.service));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(treeRow(kResearch, kZara));
        QCOMPARE(picker_->Tree()->currentItem(), treeRow(kResearch, kZara));
        // Research, Materials Lab and Coatings: the department and its ancestors.
        QVERIFY(org_.Requests("GET", kChildRoute) >= 2);
        // The picker goes before the pool it reads is filled again. The refill is for the tests
        // that follow, which expect the demo people to be there.
        picker_.reset();
        QVERIFY(org_.FillPool());
    }

    // The picker ends while its search waits for the service (Escape, a
    // logout): the search stops there.
    void thePickerGoesWhileItsSearchWaits()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        // The reply holds no hits and takes 400 ms, while the picker is destroyed after 100 ms, in
        // the middle of the wait.
        TestReply slow
            = TestReply::json(QJsonObject { { "users", QJsonArray() }, { "department", QJsonArray() } });
        slow.delayMs = 400;
        org_.service->route("GET", QStringLiteral("/v3/search/%1/{limit}").arg(kLtd), slow);
        // Set before search() is called, because the key press may not return until the search has
        // ended. The timer then fires while the search waits.
        QTimer::singleShot(100, this, [this] { picker_.reset(); });
        search(QStringLiteral("Mina"));
        QTRY_VERIFY(!picker_);
        // The late reply has to be in before the boxes are counted. A search that ran on after its
        // picker was gone would report that nothing was found, and that box would be seen here.
        QVERIFY(testkit::settle(*org_.service));
        org_.service->removeRoute("GET", QStringLiteral("/v3/search/%1/{limit}").arg(kLtd));
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    // A department's members are still on their way when the picker goes, or
    // the window it was opened over: nothing of the picker runs on after
    // them, and a picker opened next loads the department.
    void thePickerGoesWhileADepartmentLoads_data()
    {
        QTest::addColumn<bool>("byCheck");
        QTest::addColumn<bool>("ownerGoes");
        QTest::newRow("opened, the picker goes") << false << false;
        QTest::newRow("opened, its window goes") << false << true;
        QTest::newRow("checked, the picker goes") << true << false;
        QTest::newRow("checked, its window goes") << true << true;
    }

    void thePickerGoesWhileADepartmentLoads()
    {
        QFETCH(bool, byCheck);
        QFETCH(bool, ownerGoes);
        const QString key = QStringLiteral("members");
        // Holds the reply back under one key for both routes, the one for opening and the one for
        // checking. heldCount(key) then shows that the request has arrived, whichever way it was
        // made, and wake(key) lets it go.
        const auto hold = [key](const TestRequest&) {
            const TestReply answer = TestReply::empty(503);
            return TestReply::held(
                key, 30000, answer, [answer] { return answer; }, [] { return false; });
        };
        const QString openRoute = QStringLiteral("/v3/team/child/%1/%2").arg(kLtd).arg(kDesktop);
        const QString checkRoute = QStringLiteral("/v3/team/child/%1/department").arg(kLtd);
        org_.service->route("GET", openRoute, hold);
        org_.service->route("POST", checkRoute, hold);
        // Without this, Desktop could still count as loaded from an earlier test. No request would
        // be made, and the timer below would wait for nothing.
        DepartmentTree::ClearLoadedDepartments();

        auto owner = std::make_unique<QWidget>();
        owner->resize(300, 200);
        owner->show();
        // Kept out of picker_ because the dialog belongs to its owner window, and in two of the
        // rows dies with it. The QPointer turns null whether the window or the picker itself is
        // deleted, so a single condition covers both.
        QPointer<JoinOtherDlg> dlg = new JoinOtherDlg(kLtd, owner.get());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        DepartmentTreeItem* desktop = dlg->Tree()->FindDepartmentItem(kDesktop);
        QVERIFY(desktop);
        dlg->Tree()->scrollToItem(desktop);
        // The window goes while the reply is held, wherever the picker waits for it.
        QTimer watch;
        // The test may be stuck inside the key press or the expansion while the picker waits, so
        // the deletion has to come from a timer. The timer stops itself first, because deleting
        // runs code of its own and must not be started twice.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (org_.service->heldCount(key) < 1)
                return;
            watch.stop();
            if (ownerGoes)
                owner.reset();
            else
                delete dlg;
        });
        watch.start(5);
        if (byCheck) {
            dlg->Tree()->setCurrentItem(desktop);
            QTest::keyClick(dlg->Tree(), Qt::Key_Space);
            QCOMPARE(desktop->checkState(0), Qt::Checked);
        } else
            desktop->setExpanded(true);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg, 15000);
        // Releases the reply only after the picker is gone, then waits for the service to settle,
        // so anything that still reacted to the reply would do so before the boxes are counted.
        org_.service->wake(key);
        QVERIFY(testkit::settle(*org_.service));
        org_.service->removeRoute("GET", openRoute);
        org_.service->removeRoute("POST", checkRoute);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);

        JoinOtherDlg* next = openPicker();
        QVERIFY(next);
        // The broken-off load must not leave Desktop marked as loaded. If it did, the next picker
        // would skip the request and Mina would have no row.
        QVERIFY(personItem(kDesktop, kMina));
    }

    // ---- chosen rows across rebuilds of the tree

    // Another window of the team loads Desktop again: the picker's rows of
    // its colleagues are replaced. The chosen rows let go of the old rows,
    // find the new ones, tick them again, and their remove marks work.
    void chosenRowsFollowTheirColleaguesAcrossARefresh()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kDesktop, kMina), true);
        check(personItem(kDesktop, kKenji), true);
        QTreeWidgetItem* oldMina = treeRow(kLtd, kMina);
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kMina, kKenji }));

        // Makes the panel's load below really fetch Desktop again. The picker is not told
        // directly: its rows change because another tree of the same team was refreshed.
        DepartmentTree::ClearLoadedDepartments();
        panel_->Tree()->LoadDepartment(panel_->Tree()->FindDepartmentItem(kDesktop), false);
        // The old row may already be deleted, so oldMina is only compared as an address and never
        // read. The check that the row exists covers the moment between removing the old rows and
        // adding the new.
        QTRY_VERIFY(treeRow(kLtd, kMina) && treeRow(kLtd, kMina) != oldMina);
        QTRY_COMPARE(chosenRow(kMina)->info.treeItem, static_cast<QTreeWidgetItem*>(treeRow(kLtd, kMina)));
        QCOMPARE(treeRow(kLtd, kMina)->checkState(0), Qt::Checked);
        QCOMPARE(treeRow(kLtd, kKenji)->checkState(0), Qt::Checked);
        QCOMPARE(dlg->ChosenList()->count(), 2);

        QVERIFY(peoplekit::clickRemoveMark(picker_->ChosenList(), chosenRow(kMina)));
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kKenji }));
        QCOMPARE(treeRow(kLtd, kMina)->checkState(0), Qt::Unchecked);
        // Ticking her again makes one row, not a second.
        check(treeRow(kLtd, kMina), true);
        // Mina now comes after Kenji: her first row was really removed and the new tick appended
        // another one at the end. A leftover row would show up as a third entry.
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kKenji, kMina }));
    }

    // The tree is emptied with rows chosen: the rows stay, plain, and their
    // remove marks take them away.
    void chosenRowsWhoseTreeRowsAreGoneStayPlain()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kDesktop, kMina), true);
        check(personItem(kDesktopQa, kSofia), true);
        dlg->Tree()->ClearTree();
        QCOMPARE(dlg->ChosenList()->count(), 2);
        QVERIFY(!chosenRow(kMina)->info.treeItem);
        // A plain row has a null treeItem, so a search for null could match it by accident. It
        // must find nothing, or a lookup without a tree row would hit some unrelated person.
        QVERIFY(!dlg->ChosenList()->FindByTreeItem(nullptr));
        QVERIFY(peoplekit::clickRemoveMark(picker_->ChosenList(), chosenRow(kMina)));
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kSofia }));

        // Built again: Sofia's row is bound to her new tree row once it is loaded.
        dlg->Tree()->InitAllDepartment(kLtd);
        // The rebuilt tree gets its members later, so the binding is waited for. The chosen row is
        // the one that survived, and it ticks the new tree row, not the other way round.
        QTRY_VERIFY(chosenRow(kSofia)->info.treeItem);
        QCOMPARE(chosenRow(kSofia)->info.treeItem, static_cast<QTreeWidgetItem*>(treeRow(kLtd, kSofia)));
        QCOMPARE(treeRow(kLtd, kSofia)->checkState(0), Qt::Checked);
        QVector<quint64> ids;
        QCOMPARE(dlg->GetJoinUsers(ids), 1);
    }

    // ---- the user picker

    void searchNarrowsTheRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<qint64>>("visible");
        const QVector<qint64> all { kMina, kKenji, kSofia, kMateo, kAhmed };
        // The text is matched against names, departments, job titles and positions, without regard
        // to case or outer blanks. Ids are left out: 112 is the id of Desktop QA and still finds
        // nobody. Empty text brings all five rows back.
        QTest::newRow("department name") << "Desktop QA" << QVector<qint64> { kSofia, kMateo };
        QTest::newRow("job title, any case") << "qa engineer" << QVector<qint64> { kSofia, kMateo };
        QTest::newRow("position") << "team lead" << QVector<qint64> { kMina };
        QTest::newRow("name, trimmed") << "  kenji " << QVector<qint64> { kKenji };
        QTest::newRow("department id") << "112" << QVector<qint64> {};
        QTest::newRow("empty") << "" << all;
    }

    void searchNarrowsTheRows()
    {
        QFETCH(QString, text);
        QFETCH(QVector<qint64>, visible);
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia, kMateo, kAhmed });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.SearchField()->setText(text);
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        // Hidden rows are skipped and the order counts, so this also checks that a search leaves
        // the rows in the order given to SetUsers().
        QCOMPARE(visibleIds(dlg.Candidates()), visible);
    }

    // The round buttons are strips of four states: each paints one state
    // across its whole width, not the strip squeezed into it.
    void roundButtonsPaintOneStateAcrossTheirWidth()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (QSkinButton* button : { dlg.SelectButton(), dlg.CancelButton() }) {
            const QImage image = button->grab().toImage();
            const int y = image.height() / 2;
            // Compares two points at half height, 12 pixels from either end. One state gives the
            // same colour at both, while a squeezed strip would have its first state at the left
            // and its fourth at the right.
            QCOMPARE(image.pixelColor(image.width() - 12, y), image.pixelColor(12, y));
        }
    }

    void selectAllChecksTheVisibleRowsOnly()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia, kMateo, kAhmed });
        dlg.SetSelectButtonText(QStringLiteral("Banish"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.SelectButton()->isEnabled());
        QCOMPARE(dlg.CountText(), QStringLiteral("0 people"));
        QCOMPARE(dlg.SelectButton()->text(), QStringLiteral("Banish"));

        // Mina's check box, clicked for real.
        UserSelectList* list = dlg.Candidates();
        const QRect box = list->Painter()->CheckBoxRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QVERIFY(dlg.SelectButton()->isEnabled());
        QCOMPARE(dlg.CountText(), QStringLiteral("1 person"));

        dlg.SearchField()->setText(QStringLiteral("Desktop QA"));
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        // Mina is checked but hidden by the search, and the two rows in view are not, so the box
        // must be off. It speaks for the visible rows.
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QTest::mouseClick(dlg.SelectAllBox(), Qt::LeftButton, Qt::NoModifier,
                          dlg.SelectAllBox()->IndicatorRect().center());
        QVERIFY(dlg.SelectAllBox()->isChecked());
        // Sofia and Mateo are added to Mina, whose check survives being hidden: 1 + 2 = 3. Kenji
        // and Ahmed are hidden and stay unchecked.
        QCOMPARE(dlg.CountText(), QStringLiteral("3 people"));
        QCOMPARE(list->FindUser(kKenji)->checkState(), Qt::Unchecked);

        // Clearing the search changes no check; not all rows are checked then.
        dlg.SearchField()->clear();
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        QCOMPARE(visibleIds(list).size(), 5);
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QCOMPARE(dlg.CheckedCount(), 3);

        QTest::mouseClick(dlg.SelectButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The ids follow the order of the rows, and they would include a checked person even if a
        // search were hiding the row.
        QCOMPARE(dlg.SelectedUserIds(), (QVector<qint64> { kMina, kSofia, kMateo }));
    }

    void uncheckingOneRowAfterSelectAll()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.SelectAllBox()->setChecked(true);
        // setChecked() does not emit clicked() in Qt, so the handler is called by hand here, as a
        // click on the box would do it.
        dlg.OnCheckSelectAll();
        QCOMPARE(dlg.CheckedCount(), 3);
        dlg.Candidates()->FindUser(kKenji)->setCheckState(Qt::Unchecked);
        // Changing a single row is enough to take the mark off the box, with no call from the
        // test. The other two rows must keep their checks, which the count of 2 confirms.
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QCOMPARE(dlg.CountText(), QStringLiteral("2 people"));
        // Unchecking everything disables Select again.
        dlg.SelectAllBox()->setChecked(false);
        dlg.OnCheckSelectAll();
        QCOMPARE(dlg.CheckedCount(), 0);
        QVERIFY(!dlg.SelectButton()->isEnabled());
    }

    // The rows paint their photos from the cache: the picker asks for those
    // of the rows in view.
    void thePhotosOfTheRowsInViewAreAskedFor()
    {
        constexpr qint64 kLucas = 1005, kJulia = 1028;
        // Earlier tests have added their own addresses. The list is emptied before the dialog
        // exists, so that none of its requests are lost.
        photos_.clear();
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kLucas, kJulia });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTRY_COMPARE(photos_.size(), 2);
        for (qint64 user : { kLucas, kJulia }) {
            const QString image = pool()->GetUser(quint64(kLtd), quint64(user)).profile_image;
            QVERIFY(!image.isEmpty());
            // Looks for the last part of the address, the file name, so the rest of the address
            // may differ. Two requests in all and one for each person means nobody was asked for
            // twice.
            QCOMPARE(photos_.filter(image.section(QLatin1Char('/'), -1)).size(), 1);
        }
    }

    void closeGivesNothingBack()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Mina stays checked when the dialog is cancelled, so the empty result comes from the way
        // it was closed and not from an empty selection.
        dlg.Candidates()->FindUser(kMina)->setCheckState(Qt::Checked);
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(dlg.SelectedUserIds().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestMemberPickers)
#include "tst_memberpickers.moc"
