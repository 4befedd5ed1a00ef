// The group feed pane over scripted replies: its pages under the group's
// card, the card's record and buttons, access errors, replies of a group no
// longer shown, and the title.

#include "../main/HeaderTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "feed/GroupFeedWidget.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "org/TeamPool.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The current team, and the default for groups and posts here. The other one is known to the pool
// but not current, which the title test needs.
constexpr qint64 kTeam = 7;
constexpr qint64 kOtherTeam = 8;

// What the pane asks of the header, one line a call.
class RecordingHeader : public HeaderLink
{
public:
    void ShowTrayMessage(const QString& title, const QString& text) override
    {
        // The two-argument form of arg fills both places in one pass, so a percent sign inside the
        // title is not taken for a place marker.
        calls << QStringLiteral("tray %1: %2").arg(title, text);
    }
    void RemoveFeedGroup(qint64 team, qint64 group, bool showNews) override
    {
        // Flags are written as 1 or 0, so the expected lines read "remove 7/44 1".
        calls << QStringLiteral("remove %1/%2 %3").arg(team).arg(group).arg(showNews);
    }
    void ShowNewsFeed(bool bringForward) override { calls << QStringLiteral("news %1").arg(bringForward); }
    void UpdateFeedGroup(const feedgroups_info& record) override
    {
        calls << QStringLiteral("update %1 %2").arg(record.feedgroup).arg(record.groupname);
    }
    void SetFeedGroupNewCount(qint64 group, int count) override
    {
        calls << QStringLiteral("new %1 %2").arg(group).arg(count);
    }
    // The last parameter has no name and is not recorded, so a test cannot see what text was
    // passed there.
    void ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString&) override
    {
        calls << QStringLiteral("files %1/%2/%3").arg(team).arg(group).arg(room);
    }
    void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariantMap&) override
    {
        calls << QStringLiteral("event %1 %2 %3").arg(category, action, label);
    }
    void ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                     const QString& name) override
    {
        // The parent is reduced to whether there was one, since its address differs from run to
        // run and could not be compared.
        calls << QStringLiteral("subscribe %1/%2 %3 %4 %5")
                     .arg(team)
                     .arg(group)
                     .arg(subscribe)
                     .arg(name)
                     .arg(parent != nullptr);
    }
    void ToggleFeedGroupStar(const feedgroups_info* record) override
    {
        // Reads what it needs from the record during the call and does not keep the pointer.
        calls << QStringLiteral("star %1 %2").arg(record->feedgroup).arg(record->star);
    }
    void ShowFeedPage(qint64 feed, qint64 reply, bool reveal) override
    {
        calls << QStringLiteral("page %1 %2 %3").arg(feed).arg(reply).arg(reveal);
    }
    void ShowFeedGroupUserDlg(const feedgroup_info& record) override
    {
        calls << QStringLiteral("members %1").arg(record.feedgroup);
    }
    // Lines stay in the order of the calls. Tests pick them out by their first word and a space,
    // so a new override needs a first word of its own.
    QStringList calls;
};

QJsonObject postJson(qint64 feed, qint64 group)
{
    return { { "feed", feed }, { "feedgroup", group }, { "team", kTeam }, { "content", "post" } };
}

// With no feeds this gives an empty "feeds" array, the same answer that routePages falls back on.
QByteArray pageOf(const QVector<qint64>& feeds, qint64 group)
{
    QJsonArray array;
    for (qint64 feed : feeds)
        array << postJson(feed, group);
    return QJsonDocument(QJsonObject { { "feeds", array } }).toJson(QJsonDocument::Compact);
}

QJsonObject groupJson(qint64 group, const QString& name, qint64 team = kTeam)
{
    // The tests check these numbers: newfeed 2 comes back as "new 44 2", usercount 12 and
    // feedcount 30 are compared after state changes, and 77 is the pinned post that gets clicked.
    // Changing one means changing the tests.
    return { { "team", team },
             { "feedgroup", group },
             { "groupname", name },
             { "star", 1 },
             { "newfeed", 2 },
             { "usercount", 12 },
             { "feedcount", 30 },
             { "issubscribed", 1 },
             { "pins", QJsonArray { QJsonObject { { "feed", 77 }, { "content", "Rules" } } } } };
}

// The direction segment of a page request.
int directionOf(const TestRequest& request)
{
    // The path starts with a slash, so section 0 is empty. In "/v3/feeds/10/2/50" section 3 is the
    // size 10 and section 4 the direction 2.
    return request.path.section('/', 4, 4).toInt();
}

} // namespace

class TestGroupPane : public QObject
{
    Q_OBJECT

    TestService service_;
    // The installed header link points to this object, so cleanupTestCase takes the link out again
    // before the test object goes.
    RecordingHeader header_;
    AppConfig* config_ = nullptr;
    // Parent and owner of the pane: resetting it destroys the pane too, unless the pane has
    // already closed and deleted itself.
    std::unique_ptr<QWidget> host_;
    // The pane's time in milliseconds. It moves only when a test adds to it, which makes the
    // debounce limits exact.
    qint64 clock_ = 100000;

    // Every page request answered by pages[direction] (an empty page when none).
    void routePages(const QMap<int, QByteArray>& pages, int status = 200)
    {
        // The handler runs long after this function has returned, so it keeps its own copies of
        // the pages and the status. The status applies to all directions, including those answered
        // with the empty page.
        service_.route("GET", "/v3/feeds/{size}/{direction}/{start}", [pages, status](const TestRequest& r) {
            return TestReply::raw(pages.value(directionOf(r), R"({"feeds":[]})"), status);
        });
    }
    void routeGroup(qint64 group, const QString& name, int status = 200)
    {
        // The id in the path is ignored: whichever group is asked for, the reply describes the one
        // given here. A status other than 200 comes with no body.
        service_.route("GET", "/v3/feedgroup/{id}",
                       status == 200 ? TestReply::json(groupJson(group, name)) : TestReply::empty(status));
    }

    // A shown pane over its host, as the header makes it; its first page asked for.
    QPointer<GroupFeedWidget> shownPane(qint64 group = 44, qint64 team = kTeam)
    {
        // Replaces an earlier host along with its pane. Routes must be in place before the call,
        // as showing the pane sends its first requests.
        host_ = std::make_unique<QWidget>();
        host_->resize(500, 600);
        auto* pane = new GroupFeedWidget(host_.get(), team, group);
        // This lets the pane delete itself when it closes after an access error; the QPointer held
        // by the test then turns null.
        pane->setAttribute(Qt::WA_DeleteOnClose);
        host_->show();
        // The caller's QVERIFY(pane) reports the failure. The macro cannot be used here because
        // this function returns a value.
        if (!QTest::qWaitForWindowExposed(host_.get()))
            return nullptr;
        return pane;
    }

    static QStringList rowKinds(GroupFeedWidget* pane)
    {
        QStringList kinds;
        FeedListModel* model = pane->Model();
        for (int i = 0; i < model->rowCount(); ++i) {
            const feed_item* item = model->ItemAt(model->index(i));
            // Whatever is not a card, guide or tail is printed as its feed id, so a post reads
            // "50".
            kinds << (item->kind == feed_item::GroupCardRow   ? QStringLiteral("card")
                          : item->kind == feed_item::GuideRow ? QStringLiteral("guide")
                          : item->kind == feed_item::TailRow  ? QStringLiteral("tail")
                                                              : QString::number(item->FeedId()));
        }
        return kinds;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // Both the pointer and the function lead to the same recorder, whichever widget asks for
        // its header.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // The title test also opens a group of team 99, which must not be added here: that case
        // needs a team the pool has no name for.
        for (const auto& t :
             { qMakePair(kTeam, QString("Bluefield")), qMakePair(kOtherTeam, QString("Harbor")) }) {
            team_info team;
            team.index = t.first;
            team.name = t.second;
            TeamPool::instance()->AddTeam(team);
        }
        SessionState::MainWindowValues().currentTeam = kTeam;
        // The function holds a pointer to this test object, so it has to be removed again in
        // cleanupTestCase.
        CustomFeedWidget::SetClock([this] { return clock_; });
    }

    void cleanupTestCase()
    {
        CustomFeedWidget::SetClock({});
        HeaderLink::Install(nullptr, {});
    }

    void init()
    {
        // The order matters: what the previous test left running is finished first, while its
        // routes still exist. Then the routes go and the counting starts anew, and the recorded
        // calls are cleared last so that late ones do not show up in the next test.
        QVERIFY(testkit::settle(service_));
        service_.clearRoutes();
        QVERIFY(testkit::startCounting(service_));
        header_.calls.clear();
        // Ten seconds are more than either debounce limit, so a click in one test cannot swallow
        // the first click of the next.
        clock_ += 10000;
    }

    // Also runs after a failed test, so a pane does not live on into the next one.
    void cleanup() { host_.reset(); }

    void firstPageListsCardAndPosts()
    {
        routePages({ { 0, pageOf({ 50, 49 }, 44) } });
        routeGroup(44, "Design");
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QSignalSpy read(pane.data(), &GroupFeedWidget::sig_NotifyGroupRead);
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane), (QStringList { "card", "50", "49", "tail" }), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GroupRecord().groupname, QString("Design"), 10000);
        // Waits until nothing is on its way, so that a second read signal or a repeated request
        // would have been noticed by the checks below.
        QVERIFY(testkit::settle(service_));
        QCOMPARE(read.size(), 1);
        // The signal's first argument is the team, compared as an unsigned number.
        QCOMPARE(read.first().first().toULongLong(), qulonglong(kTeam));
        QCOMPARE(pane->GroupRecord().pins.size(), 1);
        QCOMPARE(pane->GroupRecord().usercount, 12);
        QVERIFY(header_.calls.contains("update 44 Design"));
        // The count of new posts comes from the group's record, where newfeed is 2, and not from
        // the two posts on the page.
        QVERIFY(header_.calls.contains("new 44 2"));
        const TestRequest page = service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").first();
        // Size 10, direction 0 and start 0: the first page has no post to start from.
        QCOMPARE(page.path, QString("/v3/feeds/10/0/0"));
        QCOMPARE(page.query.queryItemValue("group"), QString("44"));
        QCOMPARE(page.query.queryItemValue("filecount"), QString("20"));
        QCOMPARE(page.query.queryItemValue("filetype"), QString("media"));
        QVERIFY(!page.query.hasQueryItem("team"));
        QCOMPARE(service_.requests("GET", "/v3/feedgroup/{id}").first().query.queryItemValue("pin"),
                 QString("1"));
        QVERIFY(!pane->IsRequestRunning());
        // The pane covers its parent.
        QCOMPARE(pane->geometry(), host_->rect());
    }

    void emptyGroupShowsCardAndGuide()
    {
        routePages({});
        routeGroup(44, "Design");
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QSignalSpy read(pane.data(), &GroupFeedWidget::sig_NotifyGroupRead);
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane), (QStringList { "card", "guide" }), 10000);
        QVERIFY(testkit::settle(service_));
        // Read after everything has settled; a zero taken earlier would only mean that the reply
        // was still missing.
        QCOMPARE(read.size(), 0);
    }

    // Newer posts go under the card; an empty older page ends the paging.
    void newerAndOlderPages()
    {
        routePages({ { 0, pageOf({ 50, 49 }, 44) }, { 2, pageOf({ 51 }, 44) } });
        routeGroup(44, "Design");
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane).size(), 4, 10000);
        // The first load must be over, so that the request for newer posts stands alone.
        QVERIFY(testkit::settle(service_));
        pane->RequestNewerFeeds();
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane), (QStringList { "card", "51", "50", "49", "tail" }), 10000);
        // Direction 2 starts from 50, the newest post in the list; the card above it is not a post
        // and does not count.
        QCOMPARE(service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").last().path,
                 QString("/v3/feeds/10/2/50"));
        pane->RequestOlderFeeds();
        // There is no page routed for older posts, so the reply is empty and the model marks the
        // end.
        QTRY_VERIFY_WITH_TIMEOUT(pane->Model()->EndOfFeeds(), 10000);
        QVERIFY(testkit::settle(service_));
        // Counting starts afresh after the end was reached, so the empty list below proves that
        // the second call for older posts sent nothing.
        QVERIFY(testkit::startCounting(service_));
        pane->RequestOlderFeeds();
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").isEmpty());
    }

    void accessErrors_data()
    {
        // Names the request that fails: the page, the group's record, or the record fetched again
        // when the settings are clicked.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closes");
        QTest::newRow("page 403") << "page" << 403 << true;
        QTest::newRow("group 403") << "group" << 403 << true;
        QTest::newRow("settings 403") << "config" << 403 << true;
        QTest::newRow("page 500") << "page" << 500 << false;
        QTest::newRow("group 500") << "group" << 500 << false;
    }

    void accessErrors()
    {
        QFETCH(QString, failing);
        QFETCH(int, status);
        QFETCH(bool, closes);
        // In the settings case both first requests get a 200, so the pane loads normally and the
        // failure comes later.
        routePages({ { 0, pageOf({ 50 }, 44) } }, failing == "page" ? status : 200);
        routeGroup(44, "Design", failing == "group" ? status : 200);
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QVERIFY(testkit::settle(service_));
        if (failing == "config") {
            QVERIFY(pane);
            // The settings click fetches the same path as the card's record. Changing the route
            // after the load makes just that later request fail.
            routeGroup(44, "Design", status);
            emit pane->List()->sig_GroupConfigClicked();
            QVERIFY(testkit::settle(service_));
        }
        const QStringList notices = header_.calls.filter("tray ");
        if (closes) {
            // The whole list is compared, so a second notice for the same error would fail the
            // test.
            QCOMPARE(notices, (QStringList { "tray Notice: You do not have permission." }));
            QVERIFY(header_.calls.contains("remove 7/44 1"));
            QVERIFY(header_.calls.contains("news 1"));
            // The deletion is deferred to the event loop, which is why the null pointer is waited
            // for and not checked at once.
            QTRY_VERIFY(!pane);
        } else {
            QVERIFY(notices.isEmpty());
            // A server error is not an access error: the pane stays open without a notice and is
            // ready for another request.
            QVERIFY(pane && pane->isVisible());
            QVERIFY(!pane->IsRequestRunning());
        }
    }

    void staleReplies_data()
    {
        // The late reply comes once as a good page and once as a 403; taken at face value, the
        // first would add rows and the second would close the pane.
        QTest::addColumn<int>("status");
        QTest::newRow("page") << 200;
        QTest::newRow("403") << 403;
    }

    // The header re-targets the pane while the old group's page is on its way.
    void staleReplies()
    {
        QFETCH(int, status);
        // Group 45 is answered at once. The page of group 44 is held back under the name "old"
        // until the test wakes it, and its posts 90 and 89 appear nowhere else, so a leak would be
        // visible in the rows.
        service_.route("GET", "/v3/feeds/{size}/{direction}/{start}", [status](const TestRequest& r) {
            if (r.query.queryItemValue("group") == "45")
                return TestReply::raw(pageOf({ 60 }, 45));
            const TestReply late = TestReply::raw(pageOf({ 90, 89 }, 44), status);
            return TestReply::held(
                QStringLiteral("old"), 30000, late, [late] { return late; }, [] { return false; });
        });
        // The reply takes its id from the path: section 3 of "/v3/feedgroup/45" is 45. Each group
        // thus gets a record of its own.
        service_.route("GET", "/v3/feedgroup/{id}", [](const TestRequest& r) {
            return TestReply::json(groupJson(r.path.section('/', 3, 3).toLongLong(), "Group"));
        });
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        // The old request must have reached the service before the pane changes groups, or there
        // would be no late reply to test.
        QTRY_COMPARE_WITH_TIMEOUT(service_.heldCount(QStringLiteral("old")), 1, 10000);
        pane->SetFeedGroup(kTeam, 45);
        pane->RequestFeeds();
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane), (QStringList { "card", "60", "tail" }), 10000);
        // Released only after the new group's rows are complete, so the old reply is certain to
        // arrive last.
        QVERIFY(service_.wake(QStringLiteral("old")));
        QVERIFY(testkit::settle(service_));
        QVERIFY(pane && pane->isVisible());
        QCOMPARE(rowKinds(pane), (QStringList { "card", "60", "tail" }));
        QCOMPARE(pane->GroupRecord().feedgroup, qint64(45));
        QVERIFY(header_.calls.filter("tray ").isEmpty());
        // Neither a notice nor a removal: a 403 for the group left behind must not cost the user
        // the group now shown.
        QVERIFY(header_.calls.filter("remove ").isEmpty());
        QVERIFY(!pane->IsRequestRunning());
    }

    // Shared files at most once in 1.5 s, subscribing once a second.
    void cardButtonsDebounce()
    {
        routePages({ { 0, pageOf({ 50 }, 44) } });
        routeGroup(44, "Design");
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GroupRecord().groupname, QString("Design"), 10000);
        QVERIFY(testkit::settle(service_));
        // Drops the calls made while loading, so that what follows comes from the clicks alone.
        header_.calls.clear();
        FeedListView* list = pane->List();
        emit list->sig_GroupFilesClicked();
        // Clicks at 0, 1499 and 1500 ms: the first and third go through. The time runs from the
        // last accepted click, since a swallowed one restarting it would leave the third just 1 ms
        // later.
        clock_ += 1499;
        emit list->sig_GroupFilesClicked();
        clock_ += 1;
        emit list->sig_GroupFilesClicked();
        QCOMPARE(header_.calls.filter("files "), (QStringList { "files 7/44/0", "files 7/44/0" }));
        // A swallowed click does not send an analytics event either: two events for three clicks.
        QCOMPARE(header_.calls.filter("event "),
                 (QStringList { "event 02_Groupfeed 0206_Groupfeed_Menu 020601_SharedFiles",
                                "event 02_Groupfeed 0206_Groupfeed_Menu 020601_SharedFiles" }));
        // Moves well past the shared files limit so that the subscribe clicks are measured by
        // their own.
        clock_ += 5000;
        emit list->sig_GroupSubscribeClicked();
        // The same pattern at 0, 999 and 1000 ms against the limit of one second.
        clock_ += 999;
        emit list->sig_GroupSubscribeClicked();
        clock_ += 1;
        emit list->sig_GroupSubscribeClicked();
        // Subscribed already: the wanted state is leaving.
        QCOMPARE(header_.calls.filter("subscribe "),
                 (QStringList { "subscribe 7/44 0 Design 1", "subscribe 7/44 0 Design 1" }));
        // These three follow without moving the clock, so the time since the subscribe click does
        // not hold them back.
        emit list->sig_GroupFavoriteClicked();
        emit list->sig_GroupPinClicked(77);
        emit list->sig_GroupMemberClicked();
        // The star line carries the record's present state, 1, whereas the subscribe line carries
        // the wanted one. The pin opens feed 77 with reply 0 and without reveal.
        QCOMPARE(header_.calls.mid(header_.calls.size() - 3),
                 (QStringList { "star 44 1", "page 77 0 0", "members 44" }));
    }

    void stateChangesAndRemovals()
    {
        routePages({ { 0, pageOf({ 50 }, 44) } });
        routeGroup(44, "Design");
        QPointer<GroupFeedWidget> pane = shownPane();
        QVERIFY(pane);
        QTRY_COMPARE_WITH_TIMEOUT(rowKinds(pane), (QStringList { "card", "50", "tail" }), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GroupRecord().usercount, 12, 10000);
        // Meant for group 45, so the pane showing 44 keeps its 12 members.
        pane->OnFeedGroupStateChanged(kTeam, 45, false, 1, 1);
        QCOMPARE(pane->GroupRecord().usercount, 12);
        // A count of -1 means no change: members go to 13, posts stay at 30, and the subscription
        // ends.
        pane->OnFeedGroupStateChanged(kTeam, 44, false, 13, -1);
        QCOMPARE(pane->GroupRecord().usercount, 13);
        QCOMPARE(pane->GroupRecord().feedcount, 30);
        QVERIFY(!pane->GroupRecord().issubscribed);
        // The same feed id in another group: the id alone must not be enough to remove a row.
        feed_info other = post(50, 45, kTeam);
        pane->OnFeedRemoved(&other);
        QCOMPARE(rowKinds(pane), (QStringList { "card", "50", "tail" }));
        feed_info last = post(50, 44, kTeam);
        // With its last post gone the list looks like that of an empty group: the guide replaces
        // the tail.
        pane->OnFeedRemoved(&last);
        QCOMPARE(rowKinds(pane), (QStringList { "card", "guide" }));
        // There is nothing to compare afterwards; the step passes when the call returns with no
        // feed given.
        pane->OnFeedRemoved(nullptr);
    }

    void title_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<bool>("box");
        QTest::newRow("current team") << kTeam << false;
        QTest::newRow("another team") << kOtherTeam << true;
        // Team 99 is not the current one either, but the pool has no name for it, so there is
        // nothing to put in a box.
        QTest::newRow("a team without a name") << qint64(99) << false;
    }

    // Another team's group wears its team's name in a box right of the group's.
    void title()
    {
        QFETCH(qint64, team);
        QFETCH(bool, box);
        routePages({});
        service_.route("GET", "/v3/feedgroup/{id}", TestReply::json(groupJson(44, "Design", team)));
        QPointer<GroupFeedWidget> pane = shownPane(44, team);
        QVERIFY(pane);
        // The label is grabbed after the record has arrived, since the name painted in it comes
        // from there.
        QTRY_COMPARE_WITH_TIMEOUT(pane->GroupRecord().groupname, QString("Design"), 10000);
        // Found by its object name, so renaming that object in the pane breaks this test.
        auto* label = pane->findChild<QWidget*>(QStringLiteral("labelWidget_"));
        QVERIFY(label);
        const QImage image = label->grab().toImage();
        // Runs of painted columns: the name is one, the box another.
        int runs = 0;
        // Starts at the limit so that text beginning in the very first column is counted as a run.
        int blank = 5;
        for (int x = 0; x < image.width(); ++x) {
            bool painted = false;
            // Stops at the first pixel that is not white; one is enough to call the column
            // painted.
            for (int y = 0; y < image.height() && !painted; ++y)
                painted = image.pixelColor(x, y) != QColor(Qt::white);
            // A new run needs at least five blank columns before it. A gap of 3 between two
            // letters leaves them in one run, while the wider space before the box begins a
            // second.
            if (painted && blank >= 5)
                ++runs;
            blank = painted ? 0 : blank + 1;
        }
        QCOMPARE(runs, box ? 2 : 1);
    }
};

// The test class is defined in this source file, so its moc output has to be included after it.
ZENTRO_TEST_MAIN(TestGroupPane)
#include "tst_grouppane.moc"
