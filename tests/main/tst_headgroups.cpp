// The header's group feed list and lookups, offscreen against scripted
// service routes: the rows loaded with their favourites, the list's edits,
// a group's star and the favourites' ordering window, the group record
// refresh, the pictures and names of groups and rooms, the note composer
// and the edition's side-button controller.

#include "HeaderTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HCustomBtnController_base.h"
#include "chat/RoomListDlg.h"
#include "chat/room_item_info.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "customer/user_extra.h"
#include "feed/FeedGroupOrderingDlg.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "feed/list/FeedGroupListWidget.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "note/NewNoteWidget.h"
#include "notify/ArimiWidget.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The id has to match the one in the replies and in the expected path "/v3/feedgroups/7", because
// groups of other teams are expected to drop out of the rows.
constexpr qint64 kTeam = 7;
constexpr qint64 kMe = 500;

// One entry as the group list route sends it. It carries no star: the "*" seen on the rows comes
// from the separate favourites reply.
QJsonObject listedGroup(qint64 team, qint64 group, const QString& name, int newfeed = 0)
{
    return QJsonObject {
        { "team", team }, { "feedgroup", group }, { "groupname", name }, { "newfeed", newfeed }
    };
}

// The team's groups: Design (44), Archive (45, with new posts) and one of another team.
QByteArray groupsReply()
{
    // Design is sent before Archive although the rows are expected in name order, and group 46
    // belongs to team 8, so the tests can tell that the list sorts and filters instead of copying
    // the reply.
    return QJsonDocument(QJsonObject { { "feedgroups",
                                         QJsonArray { listedGroup(kTeam, 44, "Design"),
                                                      listedGroup(kTeam, 45, "Archive", 2),
                                                      listedGroup(8, 46, "Elsewhere") } } })
        .toJson();
}

// Archive in the folder "Work", Design in no folder.
QByteArray starReply()
{
    // Favourites spell the name as "feedgroupname", while the group list uses "groupname".
    const QJsonObject archive { { "team", kTeam }, { "feedgroup", 45 }, { "feedgroupname", "Archive" } };
    const QJsonObject design { { "team", kTeam }, { "feedgroup", 44 }, { "feedgroupname", "Design" } };
    // An entry without "tag" holds the favourites that are in no folder.
    return QJsonDocument(
               QJsonObject {
                   { "starinfos",
                     QJsonArray { QJsonObject { { "tag", "Work" }, { "feedgroups", QJsonArray { archive } } },
                                  QJsonObject { { "feedgroups", QJsonArray { design } } } } } })
        .toJson();
}

// Kind and name of every row.
QStringList rowSummary(const GroupListWidget* list)
{
    // A row reads as its kind number, its name and a star, so Archive among the favourites becomes
    // "4 Archive*". The kinds seen here are 0 team heading, 1 group, 2 favourites heading, 3
    // folder, 4 favourite, 5 freezes heading and 6 frozen group.
    QStringList rows;
    for (const GroupListWidget::Row& row : list->Rows()) {
        // A folder row has its name in the tag, the other kinds in groupname.
        const QString name = row.kind == GroupListWidget::FolderRow ? row.record.tag : row.record.groupname;
        // Name and star go in with one two-argument arg() call, which replaces both in a single
        // pass, so a name that itself contains "%3" would stay intact.
        rows << QStringLiteral("%1 %2%3").arg(row.kind).arg(name, row.record.star ? "*" : "");
    }
    return rows;
}

// Records what the header asks of the edition's controller.
class RecordingController : public HCustomBtnController_base
{
public:
    void SetButtons(const QVector<QPushButton*>& buttons) override
    {
        // The list is handed on to the base so that Buttons() returns what the header passed, in
        // its order.
        SetButtonList(buttons);
        calls << "set";
    }
    // The index counts from 0: a click on the third button is recorded as "click 2".
    void OnClickButton(int index) override { calls << QStringLiteral("click %1").arg(index); }
    void ShowButtons() override { calls << "show"; }
    QStringList calls;
};

} // namespace

// The service and the config are shared by all tests, while headers are mostly made per test and
// destroyed with it. QtTest runs init() before each test and each data row, so a test may change
// routes and settings freely once it has begun.
class TestHeadGroups : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    TestService service_;

    // The header is neither shown nor loaded. Tests that need rows use loadedHeader(), and those
    // that want full control over what is sent start here.
    std::unique_ptr<HeadWidget> freshHeader() { return std::make_unique<HeadWidget>(); }

    // The pattern is that of the route, placeholders included, so "/v3/feedgroup/{id}" counts the
    // requests for whichever group was asked.
    int requests(const QByteArray& method, const QString& pattern) const
    {
        return service_.requests(method, pattern).size();
    }

    // A header on screen whose list holds the team's groups and favourites,
    // loaded by its first show.
    std::unique_ptr<HeadWidget> loadedHeader()
    {
        auto head = freshHeader();
        // Taken before show(), because showing the header is what sends the request; the wait
        // below then looks for one more than this.
        const int stars = requests("GET", "/v3/feedgroups/star/tag");
        head->resize(1100, 650);
        head->show();
        if (!QTest::qWaitForWindowExposed(head.get()))
            return nullptr;
        // Two waits are needed: a request is counted when the service gets it, which is before its
        // answer has become rows. The second wait needs a reply with at least one favourite, so a
        // test whose star route fails or is empty from the start would get nullptr here. Callers
        // check for nullptr before going on.
        if (!QTest::qWaitFor([&] { return requests("GET", "/v3/feedgroups/star/tag") > stars; }, 10000)
            || !QTest::qWaitFor([&] { return !head->Form().groupListWidget_->FavoriteRows().isEmpty(); },
                                10000))
            return nullptr;
        return head;
    }

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library are not registered by themselves; pictures
        // read through ResourcePixmap depend on this.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        QVERIFY(serveClient(service_));
    }

    void init()
    {
        // The settings are put back here and not just at the end of a test, because a failed
        // QVERIFY or QCOMPARE leaves the test at once and skips its last lines.
        config_->useFixedGroups = false;
        config_->customType = 0;
        config_->SetButtonController(nullptr);
        // Users added by an earlier test go too, so names and photos are known only where a test
        // adds them.
        TeamPool::instance()->ClearAll();
        team_info team;
        team.index = kTeam;
        team.name = "Bluefield";
        TeamPool::instance()->AddTeam(team);
        MainWindow::SetCurrentTeamId(kTeam, false);
        service_.clearRoutes();
        // What the previous test's header sent is read before the count starts.
        QVERIFY(testkit::startCounting(service_));
        // These are the default replies. A test that sets a route of the same method and pattern
        // again replaces the reply from then on, before or after its header has loaded.
        service_.route("GET", "/v3/feedgroups/{team}", TestReply::raw(groupsReply()));
        service_.route("GET", "/v3/feedgroups/star/tag", TestReply::raw(starReply()));
        // Frozen groups come as bare ids; the name and star of such a row have to be found through
        // the group list.
        service_.route("GET", "/v3/feedgroups/freeze/{team}",
                       TestReply::json(QJsonObject { { "feedgroups", QJsonArray { 44 } } }));
        // An answer left unused by one test would otherwise be given to the first box of the next.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    // ---- the rows

    void rowsComeWithTheirFavourites_data()
    {
        QTest::addColumn<bool>("fixedGroups");
        QTest::addColumn<QStringList>("rows");
        // The reply's Design, Archive turns into Archive, Design under the team heading. Among the
        // favourites the folder with its group stands before the group that is in no folder, and a
        // starred group has two rows, one of kind 1 and one of kind 4.
        const QStringList common { "0 Bluefield", "1 Archive*", "1 Design*", "2 Favorites",
                                   "3 Work",      "4 Archive*", "4 Design*" };
        QTest::newRow("standard") << false << common;
        // Id 44 of the freeze reply shows up as "6 Design*", behind the favourites.
        QTest::newRow("fixed groups") << true << (common + QStringList { "5 Freezes", "6 Design*" });
    }

    void rowsComeWithTheirFavourites()
    {
        QFETCH(bool, fixedGroups);
        QFETCH(QStringList, rows);
        // Set before the header is made, as it decides whether the load also asks for the frozen
        // groups.
        config_->useFixedGroups = fixedGroups;
        auto head = loadedHeader();
        QVERIFY(head);
        GroupListWidget* list = head->Form().groupListWidget_;
        QCOMPARE(service_.requests("GET", "/v3/feedgroups/{team}").first().path, QString("/v3/feedgroups/7"));
        // The frozen rows come with a reply of their own, which loadedHeader() does not wait for.
        // In the standard case there is nothing to wait for, so the comparison after settling has
        // to show that no further rows came.
        if (fixedGroups)
            QTRY_COMPARE_WITH_TIMEOUT(rowSummary(list), rows, 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(rowSummary(list), rows);
        QCOMPARE(requests("GET", "/v3/feedgroups/freeze/{team}"), fixedGroups ? 1 : 0);
        // Archive has new posts.
        QVERIFY(list->HasNewMark());
        // The All tab shows the team's heading and its groups.
        list->AllButton()->click();
        // The rows of the other tab stay in the list widget as hidden items, so count() alone
        // would be too high. Counted here are the heading, Archive and Design.
        int shown = 0;
        for (int i = 0; i < list->List()->count(); ++i)
            shown += !list->List()->item(i)->isHidden();
        QCOMPARE(shown, 3);
    }

    void lookups()
    {
        auto head = loadedHeader();
        QVERIFY(head);
        feedgroups_info record;
        // The call fills the record and returns whether the group was found, so the record is read
        // only after a true result.
        QVERIFY(head->GetFeedGroupRecord(45, record));
        QCOMPARE(record.groupname, QString("Archive"));
        QVERIFY(!head->GetFeedGroupRecord(46, record)); // another team's
        QVERIFY(!head->GetFeedGroupRecord(0, record));
        QVector<feedgroups_info> collected;
        head->CollectFeedGroups(collected);
        QVector<qint64> ids;
        for (const feedgroups_info& g : collected)
            ids << g.feedgroup;
        // The leading 0 is the team heading, whose record has no group id. Archive and Design
        // appear once each although both also have a favourite row.
        QCOMPARE(ids, (QVector<qint64> { 0, 45, 44 }));
        QVERIFY(head->FindFeedGroup(44));
        QVERIFY(!head->FindFeedGroup(99));
        // Id 0 finds nothing, even though the heading's record carries it.
        QVERIFY(!head->FindFeedGroup(0));
        QCOMPARE(head->FeedGroupName(44), QString("Design"));
        QVERIFY(head->FeedGroupName(99).isEmpty());
    }

    // The group asked for is opened once the rows are in.
    void requestedGroupOpensWithTheRows()
    {
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        // The argument names the group to open after loading. At this point there are no rows to
        // open it from, so the id has to be kept until the reply is in.
        head->RequestFeedGroups(45);
        QTRY_VERIFY_WITH_TIMEOUT(head->GetGroupFeedWidget(), 10000);
        QCOMPARE(head->GetGroupFeedWidget()->GroupId(), qint64(45));
        QCOMPARE(head->SelectedFeedGroupId(), qint64(45));
    }

    // A reply for a team that is no longer current is dropped, and nothing
    // more is asked.
    void replyForAnotherTeamIsDropped()
    {
        // The delay keeps the reply on its way while the current team changes from 7 to 8. The
        // reply also lists group 46 of team 8, so an empty list afterwards shows that it was
        // dropped whole and not filtered by the new team.
        service_.route("GET", "/v3/feedgroups/{team}", [](const TestRequest&) {
            TestReply reply = TestReply::raw(groupsReply());
            reply.delayMs = 200;
            return reply;
        });
        auto head = freshHeader();
        // Called on a header that was never shown, so this is the single list request and the
        // count of 1 below is exact. Id 0 asks for no group to be opened.
        head->RequestFeedGroups(0);
        MainWindow::SetCurrentTeamId(8, false);
        QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroups/{team}"), 1, 10000);
        QVERIFY(testkit::settle(service_));
        QVERIFY(head->Form().groupListWidget_->Rows().isEmpty());
        QCOMPARE(requests("GET", "/v3/feedgroups/star/tag"), 0);
    }

    void listEdits()
    {
        auto head = loadedHeader();
        QVERIFY(head);
        GroupListWidget* list = head->Form().groupListWidget_;
        // Group 0 is ignored; a new group goes in name order.
        head->UpdateFeedGroup(groupRecord(kTeam, 0, "Nobody"));
        // Budget lands between Archive and Design, under the team heading, and gets no favourite
        // row since it has no star.
        head->UpdateFeedGroup(groupRecord(kTeam, 47, "Budget"));
        QCOMPARE(rowSummary(list).mid(0, 5),
                 (QStringList { "0 Bluefield", "1 Archive*", "1 Budget", "1 Design*", "2 Favorites" }));
        // An update reaches every row of the group; the favourite keeps its folder.
        feedgroups_info renamed = groupRecord(kTeam, 45, "Archive old");
        // The update replaces the row's data, its count of new posts included, so the star has to
        // be in the record for the rows to keep their "*".
        renamed.star = true;
        head->UpdateFeedGroup(renamed);
        // One row of kind 1 and one of kind 4: both were renamed and neither was doubled.
        QCOMPARE(rowSummary(list).count("1 Archive old*"), 1);
        QCOMPARE(rowSummary(list).count("4 Archive old*"), 1);
        QCOMPARE(list->FavoriteRows().at(1).record.tag, QString("Work"));
        // The new mark follows the rows: Archive's count went with the update.
        QVERIFY(!list->HasNewMark());
        // A count above 0 sets the mark at once. A count of 0 does not take it back; it goes when
        // the rows are next changed, here with the removal of group 44.
        head->SetFeedGroupNewCount(44, 3);
        QVERIFY(list->HasNewMark());
        head->SetFeedGroupNewCount(44, 0);
        QVERIFY(list->HasNewMark()); // a count of 0 leaves the mark
        head->RemoveFeedGroupFromList(0);
        QVERIFY(list->HasFeedGroup(44));
        // The edits above may have started the timer as well. It has to run out first, or finding
        // it active after the removal would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!list->VisibleRowsTimerActive(), 10000);
        head->RemoveFeedGroupFromList(44);
        QVERIFY(!list->HasFeedGroup(44));
        QVERIFY(!head->FindFeedGroup(44)); // the favourite row too
        QVERIFY(list->VisibleRowsTimerActive());
        QVERIFY(!list->HasNewMark());
        // The team's rows, its heading included.
        head->RemoveFeedGroupEntry(0);
        QVERIFY(!list->Rows().isEmpty());
        head->RemoveFeedGroupEntry(kTeam);
        // Archive's favourite row went with its team, while the favourites heading and the folder
        // belong to no team and stay, even with the folder now empty.
        QCOMPARE(rowSummary(list), (QStringList { "2 Favorites", "3 Work" }));
        // Nothing is compared afterwards; the call just has to cope with a list that has headings
        // but no groups.
        head->RepaintFeedGroups();
    }

    // ---- star and ordering

    void starredGroupLeavesTheFavourites_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("changed");
        QTest::newRow("done") << 204 << true;
        QTest::newRow("refused") << 500 << false;
    }

    void starredGroupLeavesTheFavourites()
    {
        QFETCH(int, status);
        QFETCH(bool, changed);
        // The status decides the whole outcome: 204 must lead to a reload of the favourites and of
        // the pane, 500 must leave both as they were.
        service_.route("PUT", "/v3/feedgroup/{id}", TestReply::empty(status));
        auto head = loadedHeader();
        QVERIFY(head);
        head->ShowGroupFeed(kTeam, 44);
        GroupFeedWidget* pane = head->GetGroupFeedWidget();
        QVERIFY(pane);
        // Opening the pane may ask for the group by itself, so the count is taken after that and
        // compared by difference.
        const int paneAsked = pane->GroupRequests();
        const int starsAsked = requests("GET", "/v3/feedgroups/star/tag");
        // The star tags' route now answers without Design.
        service_.route("GET", "/v3/feedgroups/star/tag",
                       TestReply::json(QJsonObject { { "starinfos", QJsonArray {} } }));
        // A null group is ignored and must add nothing to the PUT count checked below.
        head->ToggleFeedGroupStar(nullptr);
        feedgroups_info record;
        QVERIFY(head->GetFeedGroupRecord(44, record));
        // The star in the record picks the way: a starred group is written straight to the
        // service, one without a star opens the ordering window.
        QVERIFY(record.star);
        head->ToggleFeedGroupStar(&record);
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/feedgroup/{id}"), 1, 10000);
        const TestRequest put = service_.requests("PUT", "/v3/feedgroup/{id}").first();
        QCOMPARE(put.path, QString("/v3/feedgroup/44"));
        // Only the star is sent, as the number 0 and not as false.
        QCOMPARE(put.json(), (QJsonObject { { "star", 0 } }));
        if (changed) {
            QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroups/star/tag"), starsAsked + 1, 10000);
            QCOMPARE(pane->GroupRequests(), paneAsked + 1);
            // The group keeps its own row and can still be found; just the star goes, once the new
            // favourites have been read.
            QTRY_VERIFY(!head->FindFeedGroup(44)->star);
        } else {
            // That something does not happen cannot be polled for, so the traffic is left to
            // settle before the unchanged counts are checked.
            QVERIFY(testkit::settle(service_));
            QCOMPARE(requests("GET", "/v3/feedgroups/star/tag"), starsAsked);
            QCOMPARE(pane->GroupRequests(), paneAsked);
            QVERIFY(head->FindFeedGroup(44)->star);
        }
        QVERIFY(!head->GetFeedGroupOrderingDlg());
    }

    // A group that is no favourite goes to the ordering window instead.
    void unstarredGroupOpensTheOrdering()
    {
        auto head = loadedHeader();
        QVERIFY(head);
        // Group 47 is not in the loaded list; the window takes what it needs from the record
        // passed in.
        const feedgroups_info outside = groupRecord(kTeam, 47, "Budget");
        head->ToggleFeedGroupStar(&outside);
        FeedGroupOrderingDlg* dlg = head->GetFeedGroupOrderingDlg();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(),
                 FeedGroupOrderingDlg::tr("FeedGroupOrderingCation") + QStringLiteral(" [Bluefield]"));
        // The added group is not saved yet, so the window counts as changed from the moment it
        // opens.
        QVERIFY(dlg->IsChanged());
        // The folder with its group first, the added group before the ones in no folder.
        QVector<QPair<QString, qint64>> entries;
        // A folder is an entry too, with its tag and group 0, so "Work" gives { "Work", 0 }
        // followed by { "Work", 45 }.
        for (const feedgroup_star_entry& e : dlg->Entries())
            entries << qMakePair(e.tag, e.feedgroup);
        QCOMPARE(entries,
                 (QVector<QPair<QString, qint64>> { { "Work", 0 }, { "Work", 45 }, { "", 47 }, { "", 44 } }));
        QVERIFY(service_.requests("PUT", "/v3/feedgroup/{id}").isEmpty());
        // An open window is raised; the group asked for is not added.
        const feedgroups_info another = groupRecord(kTeam, 48, "Travel");
        head->ShowFeedGroupOrdering(&another);
        QCOMPARE(head->GetFeedGroupOrderingDlg(), dlg);
        // Still the four entries from before: the folder, Archive, Budget and Design.
        QCOMPARE(dlg->Entries().size(), 4);
        // Closing with changes asks; "No" keeps the window.
        MsgBox::AnswerNext(QMessageBox::No);
        // The answer is queued before the call because the question comes up inside reject().
        dlg->reject();
        QVERIFY(dlg->isVisible());
        MsgBox::AnswerNext(QMessageBox::Yes);
        dlg->reject();
        // Polled, since the window may be deleted only after control is back in the event loop.
        QTRY_VERIFY(!head->GetFeedGroupOrderingDlg());
    }

    // The ordering writes the favourites whole: it waits for them.
    void orderingWaitsForTheFavourites()
    {
        service_.route("GET", "/v3/feedgroups/star/tag", TestReply::empty(500));
        // loadedHeader() would give up here: with the star route failing it never sees a favourite
        // row.
        auto head = shownHeader();
        QVERIFY(head);
        QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroups/star/tag"), 1, 10000);
        QVERIFY(testkit::settle(service_));
        const feedgroups_info outside = groupRecord(kTeam, 47, "Budget");
        // Opening now would show an empty order, and saving that would wipe the favourites the
        // service still holds.
        head->ToggleFeedGroupStar(&outside);
        QVERIFY(!head->GetFeedGroupOrderingDlg());
        // Asked again instead; once they are in, the window opens.
        service_.route("GET", "/v3/feedgroups/star/tag", TestReply::raw(starReply()));
        QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroups/star/tag"), 2, 10000);
        // The second request is counted before its answer has been read, so the loaded state is
        // waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(head->Form().groupListWidget_->FavoritesLoaded(), 10000);
        head->ToggleFeedGroupStar(&outside);
        QVERIFY(head->GetFeedGroupOrderingDlg());
        // Budget was added, so closing asks, and the answer has to be waiting.
        MsgBox::AnswerNext(QMessageBox::Yes);
        head->GetFeedGroupOrderingDlg()->reject();
    }

    // Favourites of teams this session lacks are not shown, but saved back.
    void orderingKeepsUnlistedFavourites()
    {
        const QJsonObject archive { { "team", kTeam }, { "feedgroup", 45 }, { "feedgroupname", "Archive" } };
        const QJsonObject design { { "team", kTeam }, { "feedgroup", 44 }, { "feedgroupname", "Design" } };
        // Far shares the folder "Work" with a listed group, while Away is alone in "Old". These
        // are the two ways an unlisted favourite can sit among the others.
        const QJsonObject far { { "team", 99 }, { "feedgroup", 90 }, { "feedgroupname", "Far" } };
        const QJsonObject away { { "team", 99 }, { "feedgroup", 91 }, { "feedgroupname", "Away" } };
        const QJsonArray infos {
            QJsonObject { { "tag", "Work" }, { "feedgroups", QJsonArray { archive, far } } },
            QJsonObject { { "tag", "Old" }, { "feedgroups", QJsonArray { away } } },
            QJsonObject { { "feedgroups", QJsonArray { design } } },
        };
        service_.route("GET", "/v3/feedgroups/star/tag",
                       TestReply::json(QJsonObject { { "starinfos", infos } }));
        service_.route("PUT", "/v3/feedgroups/star/tag", TestReply::empty(204));
        auto head = loadedHeader();
        QVERIFY(head);
        // The first three rows, the heading and the team's groups, are skipped. Neither Far nor
        // the folder "Old" has a row.
        QCOMPARE(rowSummary(head->Form().groupListWidget_).mid(3),
                 (QStringList { "2 Favorites", "3 Work", "4 Archive*", "4 Design*" }));
        // Null opens the window without adding a group.
        head->ShowFeedGroupOrdering(nullptr);
        FeedGroupOrderingDlg* dlg = head->GetFeedGroupOrderingDlg();
        QVERIFY(dlg);
        QTest::mouseClick(dlg->SaveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/feedgroups/star/tag"), 1, 10000);
        const QJsonObject body = service_.requests("PUT", "/v3/feedgroups/star/tag").first().json();
        // The listed order comes first. Far's id 90 follows 45 inside "Work", and a folder that
        // holds only unlisted groups goes to the very end, behind the favourites without a folder.
        // Groups are written as bare ids, although they were read as objects.
        const QJsonArray expected {
            QJsonObject { { "tag", "Work" }, { "feedgroups", QJsonArray { 45, 90 } } },
            QJsonObject { { "feedgroups", QJsonArray { 44 } } },
            QJsonObject { { "tag", "Old" }, { "feedgroups", QJsonArray { 91 } } },
        };
        QCOMPARE(body.value("starinfos").toArray(), expected);
    }

    void orderingSaves_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << 204 << true;
        QTest::newRow("refused") << 500 << false;
    }

    void orderingSaves()
    {
        QFETCH(int, status);
        QFETCH(bool, saved);
        service_.route("PUT", "/v3/feedgroups/star/tag", TestReply::empty(status));
        auto head = loadedHeader();
        QVERIFY(head);
        head->ShowGroupFeed(kTeam, 44);
        GroupFeedWidget* pane = head->GetGroupFeedWidget();
        const int paneAsked = pane->GroupRequests();
        head->ShowFeedGroupOrdering(nullptr);
        // The window deletes itself after a successful save; the QPointer then turns null, where a
        // plain pointer would dangle.
        QPointer<FeedGroupOrderingDlg> dlg = head->GetFeedGroupOrderingDlg();
        // Opened without a group there is nothing to save, yet the save button still sends the
        // whole order.
        QVERIFY(dlg && !dlg->IsChanged());
        const int listLoads = requests("GET", "/v3/feedgroups/{team}");
        // Only a refused save shows a box. Queuing an answer in the other case would leave it
        // behind unused.
        if (!saved)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->SaveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/feedgroups/star/tag"), 1, 10000);
        const QJsonObject body = service_.requests("PUT", "/v3/feedgroups/star/tag").first().json();
        const QJsonArray infos = body.value("starinfos").toArray();
        // One entry for "Work" and one for the favourites in no folder.
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos[0].toObject().value("tag").toString(), QString("Work"));
        if (saved) {
            // A successful save closes the window, refetches the open group and reloads the group
            // list, each once.
            QTRY_VERIFY(!dlg);
            QCOMPARE(pane->GroupRequests(), paneAsked + 1);
            QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroups/{team}"), listLoads + 1, 10000);
        } else {
            QTRY_VERIFY(!MsgBox::ShownBoxes().isEmpty());
            QCOMPARE(MsgBox::ShownBoxes().last().text, FeedGroupOrderingDlg::tr("unkown error. try again."));
            // The window stays open after a failure, so the order is not lost and can be saved
            // again.
            QVERIFY(dlg && dlg->isVisible());
            QCOMPARE(pane->GroupRequests(), paneAsked);
            // No answer is queued, as an unchanged window closes without asking.
            dlg->close();
        }
    }

    // ---- one group's record

    void groupRecordReachesPaneListAndPosts_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("answered") << 200;
        QTest::newRow("refused") << 403;
    }

    void groupRecordReachesPaneListAndPosts()
    {
        QFETCH(int, status);
        // Both the name and the count differ from the list's Design with 0 new posts, so each
        // place that took over the new record can be told from one that did not.
        const QJsonObject group {
            { "team", kTeam }, { "feedgroup", 44 }, { "groupname", "Design 2" }, { "newfeed", 3 }
        };
        service_.route("GET", "/v3/feedgroup/{id}",
                       status == 200 ? TestReply::json(group)
                                     : TestReply::json(QJsonObject { { "error", "x" } }, status));
        auto head = loadedHeader();
        QVERIFY(head);
        head->ShowGroupFeed(kTeam, 44);
        // The post names its group by id only; its group name is empty until the record comes in.
        head->Form().recentFeedWidget_->SetFeeds({ post(1, 44, kTeam) });
        head->RequestFeedGroupInfo(44);
        QTRY_COMPARE_WITH_TIMEOUT(requests("GET", "/v3/feedgroup/{id}"), 1, 10000);
        QCOMPARE(service_.requests("GET", "/v3/feedgroup/{id}").first().path, QString("/v3/feedgroup/44"));
        const QString name = status == 200 ? "Design 2" : "Design";
        // A refusal changes nothing that could be waited for, so that case relies on settling
        // alone.
        if (status == 200)
            QTRY_COMPARE_WITH_TIMEOUT(head->FeedGroupName(44), name, 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(head->FeedGroupName(44), name);
        feedgroup_info shown;
        head->GetSelectedGroup(shown);
        // The pane and the post do not borrow the name from the list: after a refusal they stay
        // empty while the list still says "Design".
        QCOMPARE(shown.groupname, status == 200 ? name : QString());
        QCOMPARE(head->Form().recentFeedWidget_->Feeds().first().groupname, status == 200 ? name : QString());
        QCOMPARE(head->FindFeedGroup(44)->newfeed, status == 200 ? 3 : 0);
    }

    void groupPaneRefetch()
    {
        auto head = freshHeader();
        // No group pane exists yet, and the call has to cope with that.
        head->RefreshGroupFeedWidget();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        head->ShowGroupFeed(kTeam, 44);
        // Showing the group may already have asked for it, so only the difference of one counts.
        const int asked = head->GetGroupFeedWidget()->GroupRequests();
        head->RefreshGroupFeedWidget();
        QCOMPARE(head->GetGroupFeedWidget()->GroupRequests(), asked + 1);
    }

    // ---- pictures and names

    void groupCover()
    {
        QJsonObject withCover = listedGroup(kTeam, 44, "Design");
        // Only Design gets a thumbnail; Archive stays without one and provides the built-in
        // picture to compare with.
        withCover.insert("thumbnail", QJsonObject { { "host", "img.example" }, { "path", "/c/44.jpg" } });
        service_.route("GET", "/v3/feedgroups/{team}",
                       TestReply::json(QJsonObject {
                           { "feedgroups", QJsonArray { withCover, listedGroup(kTeam, 45, "Archive") } } }));
        auto head = loadedHeader();
        QVERIFY(head);
        // An unknown group gives a null pixmap and not the built-in cover, so a caller can tell
        // the two apart.
        QVERIFY(head->FeedGroupCover(99, 40, nullptr).isNull());
        const QPixmap builtIn = ResourcePixmap("cover_01.png");
        QVERIFY(!builtIn.isNull());
        // Without a cover of its own, and while the cover is on its way: the built-in one.
        const QPixmap plain = head->FeedGroupCover(45, 40, nullptr);
        QCOMPARE(plain.size(), QSize(40, 40));
        QWidget repaint;
        // The pool keeps pictures under their full address, size included. It has to be built with
        // the same 40 as the request, or the picture added below would not be found.
        const QString address = PixPool::ImageUrl("img.example", "/c/44.jpg", 40);
        PixPool* pool = PixPool::Instance();
        // The widget is passed for the call that starts the loading; what it returns meanwhile is
        // pixel for pixel Archive's picture.
        QCOMPARE(head->FeedGroupCover(44, 40, &repaint).toImage(), plain.toImage());
        QVERIFY(pool->IsPending(address) || pool->Contains(address));
        QPixmap red(80, 80);
        red.fill(Qt::red);
        // Putting the picture into the pool by hand takes the place of a finished download. It is
        // 80 pixels wide and comes back as 40, the size asked for.
        pool->AddPixmap(address, red, false, true);
        const QImage cover = head->FeedGroupCover(44, 40, nullptr).toImage();
        QCOMPARE(cover.size(), QSize(40, 40));
        QCOMPARE(QColor(cover.pixel(20, 20)), QColor(Qt::red));
    }

    void roomPicturesAndNames()
    {
        auto head = freshHeader();
        RoomListDlg* rooms = head->GetRoomListDlg();
        QVERIFY(rooms);
        user_info kim;
        kim.teamIndex = kTeam;
        kim.index = 77;
        kim.name = "Kim Hana";
        kim.profile_image = "/profile/77.png";
        TeamPool::instance()->AddUser(kim);
        room_item_info direct;
        direct.team = kTeam;
        direct.room = 301;
        // Type 1 is a room with one other person, type 2 a group room. The type decides which
        // default picture is shown.
        direct.roomtype = 1;
        direct.users = { 77 };
        rooms->AddRoom(direct);
        room_item_info group = direct;
        group.room = 302;
        group.roomtype = 2;
        // User 78 is never added to the TeamPool, so there is no name or photo to be had for that
        // id.
        group.users = { 77, 78 };
        group.name = "Launch";
        rooms->AddRoom(group);
        // A one-to-one room of a member without a photo shows the default picture.
        room_item_info noPhoto = direct;
        noPhoto.room = 303;
        noPhoto.users = { 78 };
        rooms->AddRoom(noPhoto);
        QVERIFY(head->RoomIcon(999, 40, nullptr).isNull());
        QVERIFY(head->RoomName(999).isEmpty());
        QCOMPARE(head->RoomName(302), QString("Launch"));
        // Room 301 has no name of its own and takes that of its one other member.
        QCOMPARE(head->RoomName(301), QString("Kim Hana"));
        const QImage person = head->RoomIcon(303, 40, nullptr).toImage();
        const QImage groupPicture = head->RoomIcon(302, 40, nullptr).toImage();
        QCOMPARE(person.size(), QSize(40, 40));
        QCOMPARE(groupPicture.size(), QSize(40, 40));
        // Without this the checks above would also pass if both kinds of room got the same
        // default.
        QVERIFY(person != groupPicture);
        // The photo is asked for and the default shown meanwhile.
        QWidget repaint;
        QCOMPARE(head->RoomIcon(301, 40, &repaint).toImage(), person);
        // As with covers, the size is part of the key the photo is kept under.
        const QString photo = PixPool::ResizedImageUrl(kim.profile_image, 40);
        QVERIFY(PixPool::Instance()->IsPending(photo) || PixPool::Instance()->Contains(photo));
        QPixmap blue(40, 40);
        blue.fill(Qt::blue);
        PixPool::Instance()->AddPixmap(photo, blue, false, true);
        QCOMPARE(QColor(head->RoomIcon(301, 40, nullptr).toImage().pixel(5, 5)), QColor(Qt::blue));
    }

    // ---- the note composer

    void newNote_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        const QString team = QStringLiteral(" [Bluefield]");
        QTest::newRow("new") << 0 << HeadWidget::tr("Note Send") + team;
        QTest::newRow("re-send") << 1 << HeadWidget::tr("Re-send") + team;
        QTest::newRow("reply") << 2 << HeadWidget::tr("Reply") + team;
        QTest::newRow("forward") << 3 << HeadWidget::tr("Forwarding") + team;
        // An unknown mode gets the title of a new note, but it is not turned into mode 0: Mode()
        // still returns 9 and the source note is kept.
        QTest::newRow("unknown mode") << 9 << HeadWidget::tr("Note Send") + team;
    }

    void newNote()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        // This is the shared header, which outlives the test, so the profile set here is cleared
        // again at the end.
        HeadWidget* head = HeadWidget::instance();
        user_info me;
        me.teamIndex = kTeam;
        me.index = kMe;
        me.name = "Me";
        head->Form().profileWidget_->SetRecords({ me });
        QCOMPARE(head->MyUserId(), kMe);
        user_info kim;
        kim.teamIndex = kTeam;
        kim.index = 77;
        kim.name = "Kim Hana";
        TeamPool::instance()->AddUser(kim);
        note_info source;
        source.note = 4000;
        source.team = kTeam;
        // Team 0 opens nothing; the count of one visible composer below covers this call as well.
        head->ShowNewNote(0, { 77 }, {}, {}, mode, &source);
        // The user's own id is taken out of the recipients: { 77, 500 } becomes { 77 } and { 500,
        // 78 } becomes { 78 }.
        head->ShowNewNote(kTeam, { 77, kMe }, { kMe, 78 }, { 79 }, mode, &source);
        NewNoteWidget* composer = nullptr;
        int composers = 0;
        // The composer is a window of its own and ShowNewNote hands back no pointer, so it is
        // looked up among the top-level widgets. Only visible ones are counted.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* c = qobject_cast<NewNoteWidget*>(w)) {
                composer = c;
                composers += c->isVisible();
            }
        }
        QCOMPARE(composers, 1);
        QVERIFY(composer->isVisible());
        QCOMPARE(composer->windowTitle(), title);
        QCOMPARE(composer->ToUsers(), QVector<qint64> { 77 });
        QCOMPARE(composer->CcUsers(), QVector<qint64> { 78 });
        QCOMPARE(composer->BccUsers(), QVector<qint64> { 79 });
        QCOMPARE(composer->RowText(0), QString("Kim Hana"));
        // Mode 0 takes no source note.
        QCOMPARE(composer->SourceNote().note, mode == 0 ? qint64(0) : qint64(4000));
        QCOMPARE(composer->Mode(), mode);
        // The composer deletes itself on closing, which may happen later in the event loop; the
        // guard makes that visible without touching a dead object.
        QPointer<NewNoteWidget> guard(composer);
        // It holds a recipient: closing asks first.
        MsgBox::AnswerNext(QMessageBox::Yes);
        composer->close();
        QTRY_VERIFY(!guard);
        head->Form().profileWidget_->Clear();
    }

    // ---- the header bar after sign-in

    void sideButtonsGoToTheEditionsController()
    {
        auto plain = freshHeader();
        // Without a controller the side buttons stay hidden.
        plain->InitCustomerButtons();
        QVERIFY(plain->Form().customerBtn1_->isHidden());
        auto* controller = new RecordingController;
        config_->SetButtonController(controller);
        auto head = freshHeader();
        head->InitCustomerButtons();
        // The order matters: the controller must have its buttons before it is asked to show them.
        QCOMPARE(controller->calls, (QStringList { "set", "show" }));
        const HeadWidgetForm& ui = head->Form();
        // The position in this list is the index reported on a click, so changing the order would
        // send clicks to the wrong action.
        QCOMPARE(controller->Buttons(),
                 (QVector<QPushButton*> { ui.customerBtn1_, ui.customerBtn2_, ui.customerBtn3_,
                                          ui.customerBtn4_, ui.customerBtn5_, ui.customerBtn6_ }));
        head->OnMyProfileLoaded();
        head->RefreshCustomerButtons();
        // A loaded profile and a refresh each ask for showing once more, but the buttons are not
        // handed over again.
        QCOMPARE(controller->calls, (QStringList { "set", "show", "show", "show" }));
        ui.customerBtn3_->click();
        QCOMPARE(controller->calls.last(), QString("click 2"));
        config_->SetButtonController(nullptr);
    }

    // An edition's side button shows its own cut of the strip once shown,
    // though the pictures are read only then.
    void sideButtonsPictureWhenFirstShown()
    {
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        const HeadWidgetForm& ui = head->Form();
        // The buttons' parent has to be shown first, or isVisible() would stay false for them.
        ui.buttonWidget_->show();
        const QString strip = QStringLiteral("btn_head_menu_customer.png");
        // The number is the top edge of the button's cut in the strip. QRect built from two points
        // includes both corners, so the sixth button's cut from (0, 154) to (122, 183) is 123 by
        // 30 pixels.
        const QVector<QPair<QSkinButton*, int>> shown
            = { { ui.customerBtn1_, 0 }, { ui.customerBtn6_, 154 } };
        for (const auto& button : shown) {
            button.first->show();
            QVERIFY(button.first->isVisible());
            const QImage expected
                = ResourcePixmap(strip, QRect(QPoint(0, button.second), QPoint(122, button.second + 29)))
                      .toImage();
            QVERIFY(!expected.isNull());
            QCOMPARE(button.first->SkinPixmap().toImage(), expected);
            QCOMPARE(button.first->imageSize, QSize(DpiScaled(30), DpiScaled(30)));
        }
        // Hidden again and shown again: the same picture.
        ui.customerBtn1_->hide();
        ui.customerBtn1_->show();
        QCOMPARE(ui.customerBtn1_->SkinPixmap().toImage(),
                 ResourcePixmap(strip, QRect(QPoint(0, 0), QPoint(122, 29))).toImage());
    }

    void notificationBadgeNeedsMoreThanTwoButtons_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("counted");
        // The rows separate the two conditions: editions 4 and 6 count with more than two buttons,
        // edition 4 with two does not, and edition 3 does not even with six.
        QTest::newRow("edition 4, six buttons") << 4 << 6 << true;
        QTest::newRow("edition 4, two buttons") << 4 << 2 << false;
        QTest::newRow("edition 6, three buttons") << 6 << 3 << true;
        QTest::newRow("edition 3, six buttons") << 3 << 6 << false;
    }

    void notificationBadgeNeedsMoreThanTwoButtons()
    {
        QFETCH(int, edition);
        QFETCH(int, buttons);
        QFETCH(bool, counted);
        config_->customType = edition;
        auto* controller = new RecordingController;
        config_->SetButtonController(controller);
        auto head = freshHeader();
        const HeadWidgetForm& ui = head->Form();
        const QVector<QPushButton*> all = { ui.customerBtn1_, ui.customerBtn2_, ui.customerBtn3_,
                                            ui.customerBtn4_, ui.customerBtn5_, ui.customerBtn6_ };
        // The buttons are given to the controller directly, so its list can be cut to two or three
        // while the header still has all six.
        controller->SetButtons(all.mid(0, buttons));
        // A total is never negative, so -5 tells an untouched badge from one that was set to 0.
        ui.customerBtn1_->count = -5; // a mark the badge replaces
        head->UpdateNotificationButtonBadge();
        QCOMPARE(ui.customerBtn1_->count, counted ? ArimiWidget::instance()->UnreadTotal() : -5);
        config_->SetButtonController(nullptr);
        config_->customType = 0;
    }

    void profileLoadedSetsTheDepartmentSearch_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("regularUser");
        QTest::addColumn<bool>("detailSearch");
        QTest::newRow("standard") << 0 << false << true;
        // The edition gives the detail search to its regular staff only.
        QTest::newRow("edition 4, regular") << 4 << true << true;
        QTest::newRow("edition 4, not regular") << 4 << false << false;
    }

    void profileLoadedSetsTheDepartmentSearch()
    {
        QFETCH(int, edition);
        QFETCH(bool, regularUser);
        QFETCH(bool, detailSearch);
        config_->customType = edition;
        auto head = freshHeader();
        DepartmentDlg* departments = head->GetDepartmentDlg();
        QVERIFY(departments);
        // Shown beforehand, so if the button is hidden later it was OnMyProfileLoaded() that hid
        // it.
        departments->SetDetailSearchButtonVisible(true);
        // The header gives out its profile read-only. Writing through the pointer sets the flag
        // without a profile reply, and it must be done before the call that reads it.
        const_cast<user_extra*>(head->MyProfileInfo())->regularUser = regularUser;
        head->OnMyProfileLoaded();
        // isHidden() is asked because the dialog itself is not on screen, where isVisible() would
        // be false whatever the button's own state.
        QCOMPARE(!departments->DetailSearchButton()->isHidden(), detailSearch);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
ZENTRO_TEST_MAIN(TestHeadGroups)
#include "tst_headgroups.moc"
