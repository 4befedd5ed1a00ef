// The header's feed panes and mini mode, offscreen without a session: the
// pane selection table and what it remembers, the panes made on first use
// and reused, the openers' one-second debounce, busy panes, the mini-mode
// pages and window sizes, group membership, and the coach mark.

#include "HeaderTestKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "feed/BookFeedWidget.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/PersonalFeedWidget.h"
#include "feed/RecentFeedWidget.h"
#include "image/DpiScale.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "people/MyProfileWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QtTest>

#include <memory>

// Drives the header window through its methods and simulated clicks, then reads back the visible
// columns, the selected tab, the stored settings and the request counts of the panes. The tests
// that need a window build their own with shownHeader(), while the settings objects and the static
// state of HeadWidget and MainWindow outlive it, so init() restores the settings, team and display
// scale before a test starts. Time is simulated: HeadWidget reads now_ through the clock installed
// in initTestCase(), and a test passes the debounce by adding to that number instead of waiting. A
// test that reopens a pane therefore calls later() first, unless the debounce itself is being
// tested.
class TestFeedPanes : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // Simulated time in milliseconds. It only grows and is not reset between tests, so a time
    // recorded earlier cannot lie ahead of the current one.
    qint64 now_ = 1000000;

    // Past every opener's one-second debounce.
    void later() { now_ += 1500; }

private slots:
    // Qt Test runs this once, before the first init(), which already dereferences config_ and
    // UserConfig::instance().
    void initTestCase()
    {
        // Registers the compiled-in resources explicitly; when they are linked from a static
        // library, the linker may otherwise drop their initializer.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        UserConfig::Create(QStringLiteral("panes@zentro.example"), this);
        // The lambda captures this and reads now_ on each call, so a change to now_ counts at
        // once. The test object must outlive the use of this clock.
        HeadWidget::SetPaneClock([this] { return now_; });
    }

    // Qt Test calls this before each test function and also before each data row, so rows do not
    // inherit settings from one another.
    void init()
    {
        SetDpiScaleFactor(1.0f);
        config_->customType = 0;
        UserConfig* settings = UserConfig::instance();
        settings->SetMinimode(false);
        settings->SetMinimodePage(3);
        // False means the mark has not been closed yet. Closing it stores true, and from then on
        // ShowCoachMark() makes no mark.
        settings->SetShowCoachMark(false);
        // A default QSize is invalid, so no size from an earlier test is left for the mini-mode
        // switch to pick up.
        settings->SetMainWndMiniModeSize(QSize());
        settings->SetMainWndDefaultModeSize(QSize());
        MainWindow::SetCurrentTeamId(7, false);
        later();
    }

    // The first two columns are the arguments of SelectFeedPane(); the other four are the expected
    // tab and group, first as selected now and then as remembered. Expectations assume that
    // bookmarks was selected just before.
    void selectionTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<qint64>("selectedGroup");
        QTest::addColumn<QString>("rememberedTab");
        QTest::addColumn<qint64>("rememberedGroup");
        QTest::newRow("group list") << 1 << qint64(0) << "groupListBtn_" << qint64(0) << "groupListBtn_"
                                    << qint64(0);
        QTest::newRow("news feed") << 2 << qint64(0) << "newsFeedButton_" << qint64(0) << "newsFeedButton_"
                                   << qint64(0);
        QTest::newRow("own page") << 3 << qint64(0) << "myPageButton_" << qint64(0) << "myPageButton_"
                                  << qint64(0);
        // Kind 4 has no tab and also overwrites the memory with nothing, so the earlier bookmarks
        // tab is forgotten.
        QTest::newRow("other page") << 4 << qint64(0) << "" << qint64(0) << "" << qint64(0);
        QTest::newRow("bookmarks") << 5 << qint64(0) << "bookMarkButton_" << qint64(0) << "bookMarkButton_"
                                   << qint64(0);
        QTest::newRow("group feed") << 6 << qint64(44) << "" << qint64(44) << "" << qint64(44);
        // The feed view's group leaves the remembered selection alone.
        QTest::newRow("feed view group")
            << 8 << qint64(45) << "" << qint64(45) << "bookMarkButton_" << qint64(0);
        // Kind 9 names no tab of its own; the bookmarks button expected here comes from the
        // selection made before it.
        QTest::newRow("restore") << 9 << qint64(0) << "bookMarkButton_" << qint64(0) << "bookMarkButton_"
                                 << qint64(0);
    }

    void selectionTable()
    {
        QFETCH(int, kind);
        QFETCH(qint64, group);
        QFETCH(QString, tab);
        QFETCH(qint64, selectedGroup);
        QFETCH(QString, rememberedTab);
        QFETCH(qint64, rememberedGroup);
        // The smart pointer destroys the window when the test function returns, including an early
        // return from a failed check.
        auto head = shownHeader();
        QVERIFY(head);
        // Start from the bookmarks tab.
        head->SelectFeedPane(5, 0);
        head->SelectFeedPane(kind, group);
        // Without a selected tab this is a null string, which QString compares as equal to the
        // empty string in the table.
        const QString selected
            = head->SelectedTabButton() ? head->SelectedTabButton()->objectName() : QString();
        QCOMPARE(selected, tab);
        QCOMPARE(head->Form().groupListWidget_->OpenFeedGroupId(), selectedGroup);
        const QString remembered
            = HeadWidget::RememberedTabButton() ? HeadWidget::RememberedTabButton()->objectName() : QString();
        QCOMPARE(remembered, rememberedTab);
        // Checked apart from the open group because the two can differ: kind 8 opens group 45
        // while the remembered group stays 0.
        QCOMPARE(HeadWidget::RememberedGroupId(), rememberedGroup);
        // Every selection starts the panes' lazy picture pass.
        QVERIFY(head->Form().recentFeedWidget_->VisibleRowsTimerActive());
    }

    void newsFeedTwiceWithinASecondReloadsOnce()
    {
        auto head = shownHeader();
        QVERIFY(head);
        RecentFeedWidget* recent = head->Form().recentFeedWidget_;
        // Counts are taken relative to this value, so requests made while the window was being
        // built do not matter.
        const int before = recent->NewerRequests();
        QTest::mouseClick(head->Form().newsFeedButton_, Qt::LeftButton);
        now_ += 999;
        QTest::mouseClick(head->Form().newsFeedButton_, Qt::LeftButton);
        QCOMPARE(recent->NewerRequests(), before + 1);
        // Now 1001 ms after the first click but only 2 ms after the ignored one. The click below
        // is accepted, so an ignored click must not restart the debounce.
        now_ += 2;
        QTest::mouseClick(head->Form().newsFeedButton_, Qt::LeftButton);
        QCOMPARE(recent->NewerRequests(), before + 2);
        // Two accepted clicks scrolled to the top; the ignored one did not scroll either.
        QCOMPARE(recent->ScrolledToTop(), 2);
    }

    void bookmarkPaneIsMadeOnceAndFollowsTheTeam()
    {
        auto head = shownHeader();
        QVERIFY(head);
        QVERIFY(!head->GetBookFeedWidget());
        head->ShowBookmarkFeed();
        BookFeedWidget* pane = head->GetBookFeedWidget();
        QVERIFY(pane);
        QCOMPARE(pane->parentWidget(), static_cast<QWidget*>(head->Form().recentFeedWidget_));
        // A child's geometry is given in its parent's coordinates, so equality with the parent's
        // rect() means the pane covers the recent feed completely.
        QCOMPARE(pane->geometry(), head->Form().recentFeedWidget_->rect());
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->TeamId(), qint64(7));
        QCOMPARE(pane->FirstPageRequests(), 1);
        // The cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().bookMarkButton_));
        // Again for the same team: newer posts than the listed one.
        pane->SetFeeds({ post(1, 44, 7) });
        later();
        head->ShowBookmarkFeed();
        QCOMPARE(head->GetBookFeedWidget(), pane);
        QCOMPARE(pane->NewerRequests(), 1);
        QCOMPARE(pane->FirstPageRequests(), 1);
        // Another team: the first page of that team.
        MainWindow::SetCurrentTeamId(8, false);
        later();
        head->ShowBookmarkFeed();
        // ShowBookmarkFeed() takes no team argument; the 8 comes from the current team set in
        // MainWindow.
        QCOMPARE(pane->TeamId(), qint64(8));
        QCOMPARE(pane->FirstPageRequests(), 2);
        // The news feed hides it; the pane stays for later.
        later();
        head->ShowNewsFeed(false);
        QVERIFY(!pane->isVisible());
        QCOMPARE(head->GetBookFeedWidget(), pane);
    }

    void busyPaneRefusesTheSwitch()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowPersonalFeed(7, 12);
        PersonalFeedWidget* pane = head->GetPersonalFeedWidget();
        QVERIFY(pane);
        // A request on its way keeps the pane on its person.
        pane->RequestCursor().Set();
        // With the debounce over, only the busy cursor can be the reason why the pane stays on
        // user 12.
        later();
        head->ShowPersonalFeed(7, 13);
        QCOMPARE(pane->UserId(), qint64(12));
        pane->RequestCursor().Restore();
        later();
        head->ShowPersonalFeed(7, 13);
        QCOMPARE(pane->UserId(), qint64(13));
        // Another user's page selects no tab (the signed-in user is nobody here).
        QVERIFY(!head->SelectedTabButton());
    }

    void groupFeedBackReturnsToTheRememberedTab()
    {
        // Set before the window and the pane exist, so that the pane is created in mini mode and
        // shows its back button.
        UserConfig::instance()->SetMinimode(true);
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowGroupFeed(7, 0);
        QVERIFY(!head->GetGroupFeedWidget());
        // There is no later() before this call: the refused call for group 0 must not use up the
        // debounce, or this one would be dropped.
        head->ShowGroupFeed(7, 44);
        GroupFeedWidget* pane = head->GetGroupFeedWidget();
        QVERIFY(pane);
        QVERIFY(pane->Minimode());
        QVERIFY(pane->BackButton()->isVisible());
        QCOMPARE(head->Form().groupListWidget_->OpenFeedGroupId(), qint64(44));
        QCOMPARE(HeadWidget::RememberedGroupId(), qint64(44));
        // The same group again: newer posts; another group: its first page.
        later();
        head->ShowGroupFeed(7, 44);
        QCOMPARE(pane->NewerRequests(), 1);
        later();
        const int firstPages = pane->FirstPageRequests();
        head->ShowGroupFeed(7, 45);
        QCOMPARE(pane->GroupId(), qint64(45));
        QCOMPARE(pane->FirstPageRequests(), firstPages + 1);
        // Back: no tab was remembered, so the group list page of mini mode.
        later();
        // Opening a group feed remembers the group with an empty tab, as the "group feed" row of
        // the selection table shows, so Back has no tab to return to.
        QTest::mouseClick(pane->BackButton(), Qt::LeftButton);
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().groupListBtn_));
        // init() stored page 3, so the 1 was written by going back.
        QCOMPARE(UserConfig::instance()->GetMinimodePage(), 1);
        QVERIFY(head->Form().groupWidget_->isVisible());
        QVERIFY(!head->Form().recentFeedBaseWidget_->isVisible());
    }

    void groupFeedHasNoBackInNormalMode()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowGroupFeed(7, 44);
        QVERIFY(head->GetGroupFeedWidget());
        // The pane is the same kind as in the mini-mode test; only the setting restored by init()
        // differs.
        QVERIFY(!head->GetGroupFeedWidget()->BackButton()->isVisible());
        // The group list tab keeps the normal columns.
        later();
        head->ShowGroupListPane();
        QVERIFY(head->Form().recentFeedBaseWidget_->isVisible());
        QVERIFY(head->Form().changeViewWidget_->isVisible());
    }

    void miniModePages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("feeds");
        QTest::addColumn<bool>("views");
        QTest::addColumn<bool>("groupListButton");
        QTest::addColumn<QString>("toolBase");
        QTest::addColumn<int>("stored");
        // Page 0 stands for the normal layout and is not stored, so the 3 written beforehand must
        // survive.
        QTest::newRow("normal") << 0 << true << true << true << false << "toolWidgetBase_0_" << 3;
        QTest::newRow("group list") << 1 << true << false << false << true << "toolWidgetBase_0_" << 1;
        QTest::newRow("feeds") << 2 << false << true << false << true << "toolWidgetBase_1_" << 2;
        QTest::newRow("views") << 3 << false << false << true << true << "toolWidgetBase_1_" << 3;
    }

    void miniModePages()
    {
        QFETCH(int, page);
        QFETCH(bool, groups);
        QFETCH(bool, feeds);
        QFETCH(bool, views);
        QFETCH(bool, groupListButton);
        QFETCH(QString, toolBase);
        QFETCH(int, stored);
        auto head = shownHeader();
        QVERIFY(head);
        const HeadWidgetForm& ui = head->Form();
        // From the feeds page, so the unchanged columns of page 3 are known.
        head->SetMinimodePage(2);
        // Writes only the setting and leaves the columns alone. SetMinimodePage(2) on the header
        // has just stored 2, and the "normal" row needs a different value to show that page 0
        // stores nothing.
        UserConfig::instance()->SetMinimodePage(3);
        head->SetMinimodePage(page);
        QCOMPARE(ui.groupWidget_->isVisible(), groups);
        QCOMPARE(ui.recentFeedBaseWidget_->isVisible(), feeds);
        QCOMPARE(ui.changeViewWidget_->isVisible(), views);
        // isHidden() looks at the button's own state, whereas isVisible() would also be false when
        // a parent is hidden.
        QCOMPARE(!ui.groupListBtn_->isHidden(), groupListButton);
        // The tool widget is one object that moves between two bases, so its parent tells which
        // layout is active.
        QCOMPARE(ui.toolWidget_->parentWidget()->objectName(), toolBase);
        QCOMPARE(UserConfig::instance()->GetMinimodePage(), stored);
    }

    void storedPageOutOfRangeIsTheViewsPage()
    {
        UserConfig* settings = UserConfig::instance();
        // Writes the raw key instead of calling SetMinimodePage(), so the out-of-range value has
        // to be handled when it is read.
        settings->Save_ConfigVal(QStringLiteral("MainConfig"), QStringLiteral("MinimodePage"), 7);
        settings->SetMinimode(true);
        auto head = shownHeader();
        QVERIFY(head);
        head->ApplyMinimode(false);
        QVERIFY(head->Form().changeViewWidget_->isVisible());
        QVERIFY(!head->Form().groupWidget_->isVisible());
        QVERIFY(!head->Form().recentFeedBaseWidget_->isVisible());
        QVERIFY(head->Form().miniButtonWidget_->isVisible());
        QVERIFY(!head->Form().buttonWidget_->isVisible());
        // The tooltip names the mode a click would lead to, not the current one.
        QCOMPARE(head->Form().minimodeBtn_->toolTip(), HeadWidget::tr("Switch normalmode"));
    }

    void firstMiniModeIsTwoAndAHalfTimesNarrower()
    {
        auto head = shownHeader();
        QVERIFY(head);
        // Each size as far as the screen has room (the window never
        // leaves it) and the window's minimum allows.
        const auto fitted = [&head](const QSize& size) {
            // The difference is the thickness of the window decorations, which must fit on the
            // screen along with the content.
            const QSize frame = head->frameGeometry().size() - head->geometry().size();
            // The order matters: the minimum size is applied last and wins. If 400 x 640 is wanted
            // and the screen leaves 800 x 600, the result is 400 x 600 before the minimum is
            // applied.
            return size.boundedTo(head->screen()->availableGeometry().size() - frame)
                .expandedTo(head->minimumSize());
        };
        head->resize(1000, 640);
        UserConfig* settings = UserConfig::instance();
        settings->SetMinimode(true);
        head->ApplyMinimode(true);
        // 1000 / 2.5 = 400, with the height kept. The check runs the event loop until the size
        // matches or ten seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(head->size(), fitted(QSize(400, 640)), 10000);
        QCOMPARE(settings->GetMainWndDefaultModeSize(), QSize(1000, 640));
        QCOMPARE(settings->GetMainWndMiniModeSize(), fitted(QSize(400, 640)));
        // Back to normal: the stored normal width and the current height.
        head->resize(400, 700);
        // Read back rather than assumed to be 700, since the window may not get the height it
        // asked for.
        const int height = head->height();
        settings->SetMinimode(false);
        head->ApplyMinimode(true);
        QCOMPARE(head->size(), fitted(QSize(1000, height)));
        // Leaving mini mode replaces the stored mini size with the last one used, so the height is
        // no longer that of the first switch.
        QCOMPARE(settings->GetMainWndMiniModeSize(), QSize(400, height));
        QCOMPARE(head->Form().minimodeBtn_->toolTip(), HeadWidget::tr("Switch minimode"));
    }

    void leavingMiniModeFromTheGroupListOpensTheNews()
    {
        UserConfig* settings = UserConfig::instance();
        settings->SetMinimode(true);
        settings->SetMinimodePage(1);
        auto head = shownHeader();
        QVERIFY(head);
        settings->SetMinimode(false);
        head->ApplyMinimode(false);
        // Page 1 would show only the group list, so leaving mini mode moves the stored page on to
        // 2, the feeds page, and selects its tab.
        QCOMPARE(settings->GetMinimodePage(), 2);
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().newsFeedButton_));
        QVERIFY(head->Form().groupWidget_->isVisible());
        QVERIFY(head->Form().recentFeedBaseWidget_->isVisible());
        QVERIFY(head->Form().changeViewWidget_->isVisible());
    }

    void normalModeSearch_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("searchField");
        QTest::newRow("standard") << 0 << false;
        QTest::newRow("edition 4") << 4 << true;
    }

    void normalModeSearch()
    {
        QFETCH(int, edition);
        QFETCH(bool, searchField);
        // Set before the window is built; init() puts it back to 0 for the next row.
        config_->customType = edition;
        auto head = shownHeader();
        QVERIFY(head);
        head->ApplyMinimode(false);
        QCOMPARE(head->Form().searchEdit_->isVisible(), searchField);
        // The small search button sits in the normal button row exactly when the search field is
        // not shown, so each edition offers one of the two.
        QCOMPARE(head->Form().miniSearchBtn_->parentWidget() == head->Form().buttonWidget_, !searchField);
    }

    void leftGroupIsDroppedEverywhere()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowBookmarkFeed();
        BookFeedWidget* book = head->GetBookFeedWidget();
        QVERIFY(book);
        book->SetFeeds({ post(1, 44), post(2, 45) });
        head->Form().recentFeedWidget_->SetFeeds({ post(3, 44), post(4, 46) });
        head->Form().groupListWidget_->SetFeedGroups(groupRecords(0, { 44, 45 }), 0, 0);
        // Leaving group 44 removes posts 1 and 3 from the two feeds, which leaves post 2 of group
        // 45 and post 4 of group 46.
        head->ApplyFeedGroupMembership(7, 44, false, QStringLiteral("Design"));
        QVERIFY(!head->Form().groupListWidget_->HasFeedGroup(44));
        QCOMPARE(book->Feeds().size(), 1);
        QCOMPARE(book->Feeds().first().feed, qint64(2));
        QCOMPARE(head->Form().recentFeedWidget_->Feeds().size(), 1);
        // Joining asks the visible panes for newer posts.
        const int newer = book->NewerRequests();
        head->ApplyFeedGroupMembership(7, 45, true, QStringLiteral("Plans"));
        QCOMPARE(book->NewerRequests(), newer + 1);
    }

    void coachMarkShowsUntilClosed()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowCoachMark();
        // A QPointer turns null when its object is deleted; a raw pointer would dangle after the
        // click on the close button.
        QPointer<CoachMarkWidget> mark = head->GetCoachMarkWidget();
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
        QVERIFY(!mark->MiniMode());
        // 280 x 110, taller where its words need it.
        QCOMPARE(mark->width(), 280);
        QVERIFY(mark->height() >= 110);
        QCOMPARE(mark->TitleLabel()->text(), CoachMarkWidget::tr("Team information and switch"));
        // Below the profile card, its right end 32 pixels right of the card's middle.
        const QWidget* profile = head->Form().profileWidget_;
        const QPoint bottom
            = profile->mapTo(head.get(), QPoint(profile->rect().center().x(), profile->rect().bottom()));
        // With a width of 280 the horizontal offset is 32 - 280 = -248, so the mark starts 248
        // pixels left of the card's middle and 5 below its bottom edge.
        QCOMPARE(mark->pos(), bottom + QPoint(32 - mark->width(), 5));
        head->ShowCoachMark();
        QCOMPARE(head->GetCoachMarkWidget(), mark.data());
        QTest::mouseClick(mark->CloseButton(), Qt::LeftButton);
        // The deletion may wait for the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!mark);
        QVERIFY(UserConfig::instance()->GetShowCoachMark());
        head->ShowCoachMark();
        QVERIFY(!head->GetCoachMarkWidget());
    }

    void coachMarkFollowsMiniMode()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowCoachMark();
        CoachMarkWidget* mark = head->GetCoachMarkWidget();
        QVERIFY(mark);
        // Reference picture of the normal look; after two toggles the mark must be drawn exactly
        // like this again.
        const QImage normal = mark->grab().toImage();
        head->OnMinimodeAction();
        QVERIFY(mark->MiniMode());
        const QWidget* profile = head->Form().profileWidget_;
        const QPoint right
            = profile->mapTo(head.get(), QPoint(profile->rect().right(), profile->rect().center().y()));
        // The top left corner lies on the card's right edge, 30 pixels above its middle.
        QCOMPARE(mark->pos(), right - QPoint(0, 30));
        QVERIFY(mark->grab().toImage() != normal);
        head->OnMinimodeAction();
        QVERIFY(!mark->MiniMode());
        QCOMPARE(mark->grab().toImage(), normal);
    }

    void coachMarkScalesWithTheDisplay()
    {
        // Set before the mark is constructed, because its size is checked without showing it. The
        // factor 2 turns 280 x 110 into 560 x 220.
        SetDpiScaleFactor(2.0f);
        CoachMarkWidget mark;
        QCOMPARE(mark.size(), QSize(560, 220));
        QCOMPARE(mark.CloseButton()->size(), QSize(20, 20));
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a source file
// needs its generated code in the same translation unit.
ZENTRO_TEST_MAIN(TestFeedPanes)
#include "tst_feedpanes.moc"
