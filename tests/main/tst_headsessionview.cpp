// The header in a session against the demo service: what it shows once the
// demo account is signed in, the menu's entries by state and edition, the
// lock shortcut, and which Escape press the header takes before the main
// window closes.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "api/ResponseEventThread.h"
#include "app/UserConfig.h"
#include "chat/SearchWidget.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "feed/FeedDetailView.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListWidget.h"
#include "people/MyProfileWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

using namespace login_test;

namespace {

// Runs the header inside the program's main window through whole sessions with the demo service
// and checks what a user would see and press. A case signs in through signInToSession(), changes
// the configuration, the profile records or the focus, and then compares widgets reached through
// HeadWidget::Form() or, for menu entries, by object name. The header, the main window and the
// configuration are single objects shared by the cases, so what one case sets is put back in the
// case itself or in cleanup(). Session data can arrive after the sign-in call, so checks that
// depend on it wait with the QTRY macros.
QAction* action(const char* name)
{
    return HeadWidget::instance()->findChild<QAction*>(QLatin1String(name));
}

// The menu's entries a user sees: visible, with "+" when enabled.
QStringList shownEntries(QMenu* menu)
{
    // One list lets a single comparison check which entries show, their order and their state. An
    // enabled "Quit" becomes "+Quit", a disabled one stays "Quit", and a hidden one leaves no
    // trace. Separators are skipped, so moving one does not change the result.
    QStringList entries;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        entries << (a->isEnabled() ? "+" : "") + a->text();
    }
    return entries;
}

} // namespace

class TestHeadSessionView : public QObject
{
    Q_OBJECT
    Fixture f_;

    // The expected id comes from the demo's own store, not from the header it is compared with.
    qint64 demoUser() const { return f_.demo->store().userIdByAccount(kDemo); }

    // The header's user id may still be 0 when the fixture's sign-in returns, so this waits for it
    // and then for the window to be on screen. init() leaves the program signed out, so a case
    // calls this first, before it touches the edition, the records or the focus.
    void signInToSession()
    {
        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->MyUserId() != 0, 15000);
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(50, 50);
    }

    void init()
    {
        f_.startSignedOut();
    }

    void cleanup()
    {
        // The edition goes back to standard here and not in the case, because cleanup() also runs
        // after a failed check has left the case early. The wait below keeps the next case from
        // starting while the old session is still ending.
        AppConfig::instance()->customType = 0;
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
    }

    void headerShowsTheSession()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        const HeadWidgetForm& ui = head->Form();
        QCOMPARE(head->MyUserId(), demoUser());
        QVERIFY(!head->MyUserName().isEmpty());
        QVERIFY(head->MyTeamIds().contains(MainWindow::CurrentTeamId()));
        QVERIFY(ui.buttonWidget_->isVisible());
        QVERIFY(ui.groupWidget_->isVisible());
        QVERIFY(ui.recentFeedWidget_->isVisible());
        QVERIFY(ui.profileWidget_->isVisible());
        QVERIFY(ui.menuButton_->isVisible());
        QVERIFY(!ui.miniButtonWidget_->isVisible());
        QVERIFY(head->WriteButton()->isVisible());
        // Allowed by the profile's defaults once it has arrived.
        QTRY_VERIFY(ui.makeGroupWidget_->isVisible());
        QVERIFY(ui.makeGroupButton_->isVisible());
        QCOMPARE(ui.profileWidget_->toolTip(), QString("Team info and switching (F12)"));
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(ui.newsFeedButton_));
        // Only a lower bound: the first show asks for the groups once, and events of the running
        // session may ask again.
        QVERIFY(ui.groupListWidget_->RequestCount() >= 1);
        // The splitter gives each of its three panes a share of the width.
        for (int size : ui.splitter->sizes())
            QVERIFY(size > 0);
        // The title strip carries the team's name in white on the theme colour.
        const QString team = TeamPool::instance()->GetTeamName(MainWindow::CurrentTeamId());
        // Without a name no white text would be painted, and the wait below could only time out.
        // Checking the name first tells missing data from a painting problem.
        QVERIFY(!team.trimmed().isEmpty());
        QTRY_VERIFY([&] {
            const QImage image = ui.titleWidget_->grab().toImage();
            int white = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    white += QColor(image.pixel(x, y)) == Qt::white;
            return white > 20;
        }());
        // The header bar spans the window; the write button sits in the feed corner.
        const QRect feed = ui.recentFeedWidget_->rect();
        // QRect::right() is the last column inside, hence the extra 1. In a feed area 400 wide,
        // right() is 399; a button 52 wide stands at x = 399 - 52 - 25 = 322 and ends at column
        // 373, which is 399 - 25 - 1. The margins are unscaled, so this holds at scale factor 1.
        QCOMPARE(head->WriteButton()->geometry().bottomRight(),
                 QPoint(feed.right() - 25 - 1, feed.bottom() - 20 - 1));
    }

    // Takes one session through four states: signed in, locked, unlocked and signed out. The two
    // lists differ by two entries, "Create a team" and "Lock now", so locked shows ten entries
    // where signed in shows twelve. The admin page is in neither, because the edition is the
    // standard one.
    void menuFollowsTheSession()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        QTest::mouseClick(head->Form().menuButton_, Qt::LeftButton);
        QMenu* menu = head->MainMenu();
        QTRY_VERIFY(menu->isVisible());
        // The demo's first team has a page of its own: the link sub-menu.
        const QStringList signedIn
            = { "+Links",         "+Notices",         "+Home page", "+Customer support",
                "+Create a team", "+About Zentro",    "+Settings",  "+Check for updates",
                "+Lock now",      "+Change password", "+Sign out",  "+Quit" };
        QCOMPARE(shownEntries(menu), signedIn);
        menu->hide();

        // On the lock screen: logout stays, lock and make-team go.
        QTest::keyClick(MainWindow::instance(), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(MainWindow::AppLocked());
        const QStringList locked
            = { "+Links",    "+Notices",           "+Home page",       "+Customer support", "+About Zentro",
                "+Settings", "+Check for updates", "+Change password", "+Sign out",         "+Quit" };
        // Compared twice while locked: as locking left the menu, and after OnMenuAction(), which
        // must not bring the two hidden entries back.
        QCOMPARE(shownEntries(menu), locked);
        head->OnMenuAction();
        QCOMPARE(shownEntries(menu), locked);
        menu->hide();

        // Unlocked: the rules apply again.
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked() && MainWindow::instance()->isVisible(), 15000);
        QCOMPARE(shownEntries(menu), signedIn);

        // Signed out: nothing of the session is offered.
        Fixture::signOut();
        // The three entries leave in different ways: logout is only disabled, while lock and
        // make-team are hidden.
        QVERIFY(!action("logoutAction_")->isEnabled());
        QVERIFY(!action("lockAction_")->isVisible());
        QVERIFY(!action("makeTeamAction_")->isVisible());
    }

    // The entry needs edition 4 and at least one of system_admin, organization_admin or
    // organization_user. One fitting role among others is enough, the comparison is
    // case-sensitive, and the team roles admin and super_admin do not count.
    void adminEntryByEditionAndRole_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("shown");
        QTest::newRow("standard, system admin") << 0 << QStringList { "system_admin" } << false;
        QTest::newRow("4, system admin") << 4 << QStringList { "system_admin" } << true;
        QTest::newRow("4, organisation admin") << 4 << QStringList { "organization_admin" } << true;
        QTest::newRow("4, organisation user") << 4 << QStringList { "member", "organization_user" } << true;
        QTest::newRow("4, team admin only") << 4 << QStringList { "admin", "super_admin" } << false;
        QTest::newRow("4, other case") << 4 << QStringList { "System_Admin" } << false;
        QTest::newRow("4, no roles") << 4 << QStringList {} << false;
    }

    // Works on a copy of the user's records, replaces the roles in the primary record of the
    // current team and hands the copy back to the profile. UpdateMenuPermissions() then applies
    // both the new roles and the new edition to the menu.
    void adminEntryByEditionAndRole()
    {
        QFETCH(int, edition);
        QFETCH(QStringList, roles);
        QFETCH(bool, shown);
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        MyProfileWidget* profile = head->Form().profileWidget_;
        QVector<user_info> records = *head->MyUserRecords();
        bool found = false;
        for (user_info& user : records) {
            if (user.teamIndex == MainWindow::CurrentTeamId() && user.is_primary) {
                user.role = roles;
                found = true;
            }
        }
        // Rows that expect a hidden entry would also pass if no record had been changed, so the
        // case first proves that one was.
        QVERIFY(found);
        profile->SetRecords(records);
        AppConfig::instance()->customType = edition;
        head->UpdateMenuPermissions();
        QCOMPARE(action("adminAction_")->isVisible(), shown);
        // The role counts only in the current team.
        for (user_info& user : records)
            user.teamIndex = user.teamIndex == MainWindow::CurrentTeamId() ? 999999 : user.teamIndex;
        // The records keep their roles but now name team 999999 where they named the current team.
        // Even the rows that showed the entry before must therefore hide it.
        profile->SetRecords(records);
        head->UpdateMenuPermissions();
        QVERIFY(!action("adminAction_")->isVisible());
    }

    // The lock entry in an edition that ties locking to an automatic-lock time.
    void lockEntryFollowsTheAutoLockTime_data()
    {
        QTest::addColumn<bool>("tied");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("standard, no lock time") << false << 0 << true;
        QTest::newRow("tied, no lock time") << true << 0 << false;
        QTest::newRow("tied, ten minutes") << true << 10 << true;
    }

    // The entry shows when locking is not tied to a lock time, or when that time is above 0: tied
    // with 0 minutes hides it, tied with 10 shows it. Logout does not depend on this rule. The
    // flag is put back at the end, since cleanup() resets only the edition.
    void lockEntryFollowsTheAutoLockTime()
    {
        QFETCH(bool, tied);
        QFETCH(int, minutes);
        QFETCH(bool, shown);
        signInToSession();
        AppConfig::instance()->useLockPassword = tied;
        UserConfig::instance()->SetAutoLockTime(minutes);
        HeadWidget::instance()->UpdateMenuPermissions();
        QCOMPARE(action("lockAction_")->isVisible(), shown);
        QVERIFY(action("logoutAction_")->isEnabled());
        AppConfig::instance()->useLockPassword = false;
    }

    // What the header has open takes the Escape press first: the
    // organisation view's result list, then the feed view's find bar.
    void escapeClosesWhatIsOpen_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("colleague search results") << "results";
        QTest::newRow("find bar of the feed view") << "find bar";
    }

    void escapeClosesWhatIsOpen()
    {
        QFETCH(QString, open);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        HeadWidget* head = HeadWidget::instance();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* target = nullptr;
        // The feed view is asked for anew at each call and may be null until a feed page has been
        // shown.
        const auto isOpen = [&] {
            if (open == "results")
                return head->GetDepartmentDlg()->SearchList()->isVisible();
            return head->GetFeedDetailView() && head->GetFeedDetailView()->IsSearchBarVisible();
        };
        if (open == "results") {
            head->GetChangeViewWidget()->OnSelectView(0);
            DepartmentDlg* departments = head->GetDepartmentDlg();
            QVERIFY(departments);
            QTRY_VERIFY_WITH_TIMEOUT(departments->GetSearchEdit()->isEnabled(), 15000);
            departments->GetSearchEdit()->setFocus();
            departments->GetSearchEdit()->setText("Mina");
            QTest::keyClick(departments->GetSearchEdit(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(isOpen(), 15000);
            // Pressed elsewhere in the window: the header still closes the list.
            target = head->Form().recentFeedWidget_;
        } else {
            head->ShowFeedPage(9002, 0, false);
            FeedDetailView* view = head->GetFeedDetailView();
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(view->IsLoaded() && !view->ContentText().isEmpty(), 15000);
            view->ReplyEdit()->setFocus();
            // Ctrl+F goes by the focus, so the key may only be sent once the focus is inside the
            // feed view; elsewhere it would open the search window, as
            // ctrlFFromTheFeedOpensTheSearch() shows.
            QTRY_VERIFY(head->IsInFeedDetailView(QApplication::focusWidget()));
            // The window's Ctrl+F opens the find bar of the view that has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
            QVERIFY(isOpen());
            target = view->GetSearchEdit();
            QTest::keyClicks(target, "build");
            QTest::keyClick(target, Qt::Key_Return);
        }
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!isOpen());
        QVERIFY(window->isVisible());
        if (open == "results") {
            QVERIFY(head->GetDepartmentDlg()->GetSearchEdit()->text().isEmpty());
        } else {
            head->HideFeedDetailView();
        }
    }

    // Ctrl+F from the feed opens the search F3 opens, whose field takes
    // what is typed next (the standard header has no field of its own).
    void ctrlFFromTheFeedOpensTheSearch()
    {
        signInToSession();
        MainWindow* window = MainWindow::instance();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* feed = nullptr;
        // Takes the first visible child that accepts focus by Tab, so the case does not depend on
        // one particular child of the feed.
        for (QWidget* w : HeadWidget::instance()->Form().recentFeedWidget_->findChildren<QWidget*>()) {
            if (!feed && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                feed = w;
        }
        QVERIFY(feed);
        feed->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), feed);
        QTest::keyClick(feed, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(field->isVisible());
        QVERIFY(qobject_cast<SearchWidget*>(field->window()));
        QTest::keyClicks(field, "budget");
        QCOMPARE(field->text(), QString("budget"));
        field->window()->close();
    }

    // Escape clears only the field that has the focus, and only if it holds more than blanks. With
    // "budget" in the search and "ops" in the filter, a press in the filter empties the filter and
    // keeps "budget". A press that clears nothing is not taken and leaves both texts as they were.
    void escapePrecedence_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("focus"); // "search", "filter" or "feed"
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("searchAfter");
        QTest::addColumn<QString>("filterAfter");
        QTest::newRow("search text") << "budget" << "" << "search" << true << "" << "";
        QTest::newRow("search blanks") << "   " << "" << "search" << false << "   " << "";
        QTest::newRow("search text, focus elsewhere") << "budget" << "" << "feed" << false << "budget" << "";
        QTest::newRow("group filter") << "budget" << "ops" << "filter" << true << "budget" << "";
        QTest::newRow("group filter blanks") << "" << "  " << "filter" << false << "" << "  ";
        QTest::newRow("nothing to clear") << "" << "" << "search" << false << "" << "";
    }

    // The header takes the press; only then does the window stay open.
    void escapePrecedence()
    {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, focus);
        QFETCH(bool, taken);
        QFETCH(QString, searchAfter);
        QFETCH(QString, filterAfter);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        HeadWidget* head = HeadWidget::instance();
        const HeadWidgetForm& ui = head->Form();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ui.searchEdit_->setText(search);
        ui.groupListWidget_->GetSearchEdit()->setText(filter);
        QWidget* target = focus == "search" ? static_cast<QWidget*>(ui.searchEdit_)
            : focus == "filter"             ? static_cast<QWidget*>(ui.groupListWidget_->GetSearchEdit())
                                            : static_cast<QWidget*>(ui.recentFeedWidget_);
        // The header's search field shows in edition 4 only; shown here so
        // that it can take the focus.
        if (focus == "search")
            ui.searchEdit_->show();
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
        QTRY_COMPARE(head->focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(ui.searchEdit_->text(), searchAfter);
        QCOMPARE(ui.groupListWidget_->GetSearchEdit()->text(), filterAfter);
        QCOMPARE(window->isVisible(), taken);
        // The window closing on Escape does not end the session: the user is still signed in
        // whether or not the header took the press.
        QVERIFY(MainWindow::SignedIn());
        if (taken) {
            // Nothing left to clear: the next press closes the window.
            QTest::keyClick(target, Qt::Key_Escape);
            QTRY_VERIFY(!window->isVisible());
        }
        // The header outlives the row, so texts left in its fields would be there in the next one.
        ui.searchEdit_->clear();
        ui.groupListWidget_->GetSearchEdit()->clear();
    }
};

// The test class with its Q_OBJECT macro is defined in this source file, so the moc output has to
// be included after it.
ZENTRO_TEST_MAIN(TestHeadSessionView)
#include "tst_headsessionview.moc"
