// What other windows ask of the header, offscreen against scripted service
// routes: the feed panes after a post, a group or a team changed, the media
// and reply-count refreshes, the in-place feed view's history and its leave
// question, the closing of windows, and the schedule, vote and to-do relays.

#include "HeaderTestKit.h"
#include "Settle.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/EventType.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/SessionState.h"
#include "common/FetchGate.h"
#include "common/TraceLog.h"
#include "feed/BookFeedWidget.h"
#include "feed/DetailReplyInput.h"
#include "feed/FeedDetailView.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/PersonalFeedWidget.h"
#include "feed/RecentFeedWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/ProfileDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"
#include "storage/StorageChatRoomListWidget.h"
#include "storage/StorageFeedGroupListWidget.h"
#include "storage/StorageFileView.h"
#include "todo/TodoBox.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoWidget.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"
#include "vote/VoteEvents.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/WebView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Posts, events and panes are matched by these ids. The other group belongs to the same team in
// the served posts, so a test can change the group alone or the team alone and see which of the
// two a pane looks at.
constexpr qint64 kTeam = 7;
constexpr qint64 kOtherTeam = 8;
constexpr qint64 kGroup = 44;
constexpr qint64 kOtherGroup = 45;
constexpr qint64 kWriter = 9;

// The posts the service knows: feed id to its group and team.
struct ServedPost
{
    // The defaults also answer for ids that were never registered: looking up an unknown post in
    // the table gives group 44 of team 7. A test needs an entry only where the post has to lie
    // elsewhere, as 21 does in group 45 and 31 in group 60 of team 8.
    qint64 group = kGroup;
    qint64 team = kTeam;
};

// The content carries the id, so a test can tell from the text alone which post a view has loaded:
// feed 5 reads "Post 5".
QJsonObject postJson(qint64 feed, const ServedPost& p)
{
    return QJsonObject { { "feed", feed },
                         { "feedgroup", p.group },
                         { "team", p.team },
                         { "user", kWriter },
                         { "content", QStringLiteral("Post %1").arg(feed) },
                         { "groupname", "Design" } };
}

// An event of the type in the test's team.
template<class Event> Event teamEvent(int type)
{
    // Filled with just the type and the team, which is enough for the events that make the header
    // ask for a team's counts. An event about a single group or post gets its id from the caller.
    Event e;
    e.EventType = type;
    e.team = kTeam;
    return e;
}

QStringList rowTexts(const CustomFeedWidget* pane)
{
    // One text per row, id and content joined by a colon. A post without content gives "1:", and
    // an empty pane gives an empty list, so rows and their order are compared in one step.
    QStringList texts;
    for (const feed_info& f : pane->Feeds())
        texts << QStringLiteral("%1:%2").arg(f.feed).arg(f.content);
    return texts;
}

} // namespace

// Each test builds a header of its own, while the service, the served posts, the pane clock and
// the config live as long as the class. What a test changes in them stays changed until init() or
// the test itself puts it back; a new test that replaces a route others use has to restore it.
class TestHeadHelpers : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // Holds both the routes and the record of requests. The counting helpers below read that
    // record, so most checks compare a count taken before an action with one taken after it.
    TestService service_;
    // Read by the feed route at the moment of a request, not when the route is set up, so a test
    // can still add posts after the header is open.
    QHash<qint64, ServedPost> posts_;
    // The time in milliseconds that the header's openers see. It only moves forward through
    // later() and is not reset between tests, so a new test never starts earlier than the last one
    // ended.
    qint64 now_ = 1000000;

    // The news feed's own first page is answered before a test fills the panes.
    std::unique_ptr<HeadWidget> shownHeader()
    {
        // The clock steps before the header exists, so whatever this test opens lies at least 1500
        // ms after anything the previous test opened.
        later();
        // The leading colons pick the free helper of the test kit. Without them the name would
        // find this member and the call would recurse.
        auto head = ::shownHeader();
        if (head && !testkit::settle(service_))
            return nullptr;
        // Null means that the header did not come up or that the service did not come to rest. In
        // the second case the header is destroyed on return, which is why each caller checks the
        // pointer before using it.
        return head;
    }
    // Past every opener's one-second debounce.
    void later() { now_ += 1500; }

    // The three covering panes of the team, each with post 1 of the group
    // by the writer; the bookmark pane is the visible one.
    void openPanes(HeadWidget* head)
    {
        // The order matters: the pane opened last is the one on screen, and the visible-only case
        // relies on that being the bookmark pane. The clock steps after each opener, otherwise the
        // next one would fall within the one-second debounce of the one before.
        head->ShowGroupFeed(kTeam, kGroup);
        later();
        head->ShowPersonalFeed(kTeam, kWriter);
        later();
        head->ShowBookmarkFeed();
        later();
        // The panes' own first loads are over before the rows are set.
        QVERIFY(testkit::settle(service_));
        // A first page answered after this point could replace the rows, so they are set only once
        // the service is at rest. All four panes, the recent one included, then hold the same
        // single post.
        for (CustomFeedWidget* pane : panes(head))
            pane->SetFeeds({ post(1, kGroup, kTeam, kWriter) });
    }

    static QVector<CustomFeedWidget*> panes(HeadWidget* head)
    {
        // The order recent, group, personal, bookmark is a contract: the expected lists in the
        // data tables are compared by position. The last three entries exist only after
        // openPanes() or the matching openers, so a caller must not walk the list before that.
        return { head->Form().recentFeedWidget_, head->GetGroupFeedWidget(), head->GetPersonalFeedWidget(),
                 head->GetBookFeedWidget() };
    }

    int feedRequests(qint64 feed) const
    {
        // The route pattern matches each post's request, so the id is compared on the actual path.
        // Adding the comparison counts 1 for a match and 0 otherwise.
        int n = 0;
        for (const TestRequest& r : service_.requests("GET", "/v3/feed/{feed}"))
            n += r.path == QStringLiteral("/v3/feed/%1").arg(feed);
        return n;
    }

    // The in-place view of the post, once it has loaded.
    FeedDetailView* showInPlace(HeadWidget* head, qint64 feed)
    {
        // The in-place view is reused from one post to the next and may still report the previous
        // post as loaded. Counting before the call lets the wait insist on a new request for this
        // post as well as on the loaded state.
        const int before = feedRequests(feed);
        head->ShowFeedInPane(feed, 0, false);
        QPointer<FeedDetailView> view = head->GetFeedDetailView();
        if (!view
            || !QTest::qWaitFor([&] { return !view || (feedRequests(feed) > before && view->IsLoaded()); },
                                10000))
            return nullptr;
        // The wait also ends when the view is destroyed, so it does not run its full ten seconds
        // for nothing. The guarded pointer is null then, and the caller's check fails instead of
        // touching a dead object.
        return view.data();
    }

    FeedDetailView* showWindow(HeadWidget* head, qint64 feed)
    {
        // Waits for the post and also for its group id to be known. The tests that remove a group
        // or a team expect the windows to be picked by where their post belongs, which an
        // unfinished window could not tell yet.
        head->ShowFeedDetail(feed, 0, false);
        // Guarded: the window may go while the event loop turns.
        QPointer<FeedDetailView> window = head->FindFeedDetailWindow(feed);
        if (!window
            || !QTest::qWaitFor([&] { return !window || (window->IsLoaded() && window->GroupId() != 0); },
                                10000))
            return nullptr;
        return window.data();
    }

    int newsRequests(int category, qint64 team) const
    {
        // The category is part of the path and the team part of the query, and both have to match.
        // News asked for another team or of another kind is left out of the count.
        int n = 0;
        for (const TestRequest& r : service_.requests("GET", "/v3/news/{category}"))
            n += r.path == QStringLiteral("/v3/news/%1").arg(category)
                && r.query.queryItemValue("team") == QString::number(team);
        return n;
    }

private slots:
    void initTestCase()
    {
        // Qt needs this explicit call when a resource collection is linked in from a static
        // library; it does no harm when the collection is already registered.
        Q_INIT_RESOURCE(zentro);
        // Parented to the test object, so both configs live through all tests. The pointer is kept
        // because tests switch the to-do and schedule features off and on through it.
        config_ = new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        QVERIFY(serveClient(service_));
        // The lambda takes the object and not a copy of the table, so it answers with the posts as
        // they are when the request arrives. One test replaces this route and has to put the same
        // handler back.
        service_.route("GET", "/v3/feed/{feed}", [this](const TestRequest& r) {
            const qint64 feed = r.params.value("feed").toLongLong();
            return TestReply::json(postJson(feed, posts_.value(feed)));
        });
        // An empty object is enough here: the tests check that the news was asked for, for which
        // team and how often, not what came back.
        service_.route("GET", "/v3/news/{category}", TestReply::json(QJsonObject {}));
        // A post's view shows it once its group record is in.
        service_.route("GET", "/v3/feedgroup/{group}", [](const TestRequest& r) {
            return TestReply::json(
                QJsonObject { { "feedgroup", r.params.value("group").toLongLong() }, { "replywrite", 1 } });
        });
        // The relays' news requests go through the main window.
        QVERIFY(MainWindow::instance());
        // From here on the openers' debounce runs on now_ instead of real time, and the tests step
        // past it without sleeping.
        HeadWidget::SetPaneClock([this] { return now_; });
    }

    // The installed function holds a pointer to this object, so it is taken out before the object
    // is destroyed.
    void cleanupTestCase() { HeadWidget::SetPaneClock({}); }

    void init()
    {
        // Tests switch these features off to see that a relay then does nothing. Both are set
        // again here, so an early return from a failed check does not carry the switched-off state
        // into the next test.
        config_->useTodo = config_->useSchedule = true;
        MainWindow::SetCurrentTeamId(kTeam, false);
        posts_.clear();
        // Posts 5 and 9 share the group and team of the panes, 21 differs in the group only, and
        // 31 in both group and team. Tests open a window on one of the last two as the neighbour
        // that must survive or go separately.
        posts_.insert(5, ServedPost());
        posts_.insert(9, ServedPost());
        posts_.insert(21, ServedPost { kOtherGroup, kTeam });
        posts_.insert(31, ServedPost { 60, kOtherTeam });
        QVERIFY(testkit::startCounting(service_));
        // An answer left over from an earlier test would reply to the wrong question, and an old
        // box in the list would break the check that nothing was asked.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    // ---- the panes after a post changed

    void newPostAsksTheConcernedPanes_data()
    {
        // A zero for group, user or team names nothing and so rules out no pane. That is why the
        // first row expects a request from each of the four.
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("user");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<bool>("visibleOnly");
        // Newer-posts requests of the recent, group, personal and bookmark panes.
        QTest::addColumn<QVector<int>>("asked");
        QTest::newRow("nothing named")
            << qint64(0) << qint64(0) << qint64(0) << false << QVector<int> { 1, 1, 1, 1 };
        QTest::newRow("the current team")
            << qint64(0) << qint64(0) << kTeam << false << QVector<int> { 1, 1, 1, 1 };
        // The recent and bookmark panes follow the current team and stay quiet. The group and
        // personal panes are still asked, because the group and user here are 0 and do not exclude
        // them.
        QTest::newRow("another team")
            << qint64(0) << qint64(0) << kOtherTeam << false << QVector<int> { 0, 1, 1, 0 };
        QTest::newRow("the pane's group")
            << kGroup << qint64(0) << kTeam << false << QVector<int> { 1, 1, 1, 1 };
        // Group 45 is not the one in the group pane, so only that pane is skipped. The writer does
        // match, so the personal pane is asked.
        QTest::newRow("another group")
            << kOtherGroup << kWriter << kTeam << false << QVector<int> { 1, 0, 1, 1 };
        // The personal pane shows writer 9. With user 10 it alone has no reason to ask.
        QTest::newRow("another writer")
            << qint64(0) << qint64(10) << kTeam << false << QVector<int> { 1, 1, 0, 1 };
        // Only the bookmark pane is on screen; the recent pane is always asked.
        QTest::newRow("visible only")
            << qint64(0) << qint64(0) << qint64(0) << true << QVector<int> { 1, 0, 0, 1 };
    }

    void newPostAsksTheConcernedPanes()
    {
        QFETCH(qint64, group);
        QFETCH(qint64, user);
        QFETCH(qint64, team);
        QFETCH(bool, visibleOnly);
        QFETCH(QVector<int>, asked);
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        // The visible-only row is meaningful only in this state: the bookmark pane on screen and
        // the group pane covered.
        QVERIFY(head->GetBookFeedWidget()->isVisible() && !head->GetGroupFeedWidget()->isVisible());
        QVector<int> before;
        // The panes may have asked for newer posts while they were opening. Taking the counts
        // first and comparing differences leaves those requests out.
        for (CustomFeedWidget* pane : panes(head.get()))
            before << pane->NewerRequests();
        head->RefreshPanesForNewFeed(group, user, team, visibleOnly);
        QVector<int> delta;
        for (int i = 0; i < 4; ++i)
            delta << panes(head.get())[i]->NewerRequests() - before[i];
        QCOMPARE(delta, asked);
    }

    void changedPostReachesItsPanes_data()
    {
        // One record is pushed into panes that all hold post 1. Each row differs from the first in
        // the id, the bookmark, the group, the team or the writer, so the expected lists show
        // which pane depends on which field.
        QTest::addColumn<qint64>("feed");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<qint64>("writer");
        QTest::addColumn<bool>("bookmarked");
        // The rows of the recent, group, personal and bookmark panes afterwards.
        QTest::addColumn<QStringList>("rows");
        // The rows set by openPanes() have no content and read "1:". The text after the colon
        // therefore tells an updated row from an untouched one.
        const QString changed = "1:changed", old = "1:";
        QTest::newRow("every pane's post") << qint64(1) << kGroup << kTeam << kWriter << true
                                           << QStringList { changed, changed, changed, changed };
        // The last entry is empty and not the old text: a post of the current team that lost its
        // bookmark is removed from the bookmark pane, while the other panes take the new content.
        QTest::newRow("bookmark taken away") << qint64(1) << kGroup << kTeam << kWriter << false
                                             << QStringList { changed, changed, changed, "" };
        QTest::newRow("another group") << qint64(1) << kOtherGroup << kTeam << kWriter << true
                                       << QStringList { changed, old, changed, changed };
        // The bookmark pane of another team keeps the post, bookmarked or not.
        QTest::newRow("another team") << qint64(1) << kGroup << kOtherTeam << kWriter << false
                                      << QStringList { changed, changed, changed, old };
        QTest::newRow("another writer") << qint64(1) << kGroup << kTeam << qint64(10) << true
                                        << QStringList { changed, changed, old, changed };
        // A record with id 0 stands for no post, so nothing changes although its group, team and
        // writer fit all the panes.
        QTest::newRow("no post") << qint64(0) << kGroup << kTeam << kWriter << true
                                 << QStringList { old, old, old, old };
    }

    void changedPostReachesItsPanes()
    {
        QFETCH(qint64, feed);
        QFETCH(qint64, group);
        QFETCH(qint64, team);
        QFETCH(qint64, writer);
        QFETCH(bool, bookmarked);
        QFETCH(QStringList, rows);
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        feed_info record = post(feed, group, team, writer);
        record.content = "changed";
        // Non-zero means bookmarked and 0 means not, and the 0 is what makes the bookmark pane of
        // the current team drop the row.
        record.bookmark = bookmarked ? 77 : 0;
        head->UpdateFeedInPanes(record, true, false);
        QStringList after;
        // Joining the rows gives one text per pane, so a pane that lost its only row contributes
        // an empty text and the list still has four entries.
        for (CustomFeedWidget* pane : panes(head.get()))
            after << rowTexts(pane).join(",");
        QCOMPARE(after, rows);
    }

    void deletedPostLeavesPanesAndWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        // The second post shows that the deletion takes out one row and does not clear the pane.
        head->Form().recentFeedWidget_->SetFeeds({ post(1, kGroup, kTeam, kWriter), post(2, kGroup, kTeam) });
        posts_.insert(1, ServedPost());
        QVERIFY(showWindow(head.get(), 9));
        // The window on post 9 is the control: it has the same group and team as the deleted post
        // and must still be open at the end.
        QPointer<FeedDetailView> other = head->FindFeedDetailWindow(9);
        QPointer<FeedDetailView> window = showWindow(head.get(), 1);
        QVERIFY(window);
        // Post 1 is now open twice, in a window and in place, and the deletion has to reach both.
        QVERIFY(showInPlace(head.get(), 1));
        // No window stands for post 0.
        head->ShowFeedDetail(0, 0, false);
        QVERIFY(!head->FindFeedDetailWindow(0));
        // A null record is accepted and changes nothing, so the recent pane still has its two
        // rows.
        head->RemoveDeletedFeed(nullptr);
        QCOMPARE(head->Form().recentFeedWidget_->Feeds().size(), 2);
        const feed_info gone = post(1, kGroup, kTeam);
        head->RemoveDeletedFeed(&gone);
        QCOMPARE(rowTexts(head->Form().recentFeedWidget_), QStringList { "2:" });
        QVERIFY(head->GetGroupFeedWidget()->Feeds().isEmpty());
        QVERIFY(head->GetBookFeedWidget()->Feeds().isEmpty());
        // The record carries no writer: the personal pane keeps its post.
        QCOMPARE(head->GetPersonalFeedWidget()->Feeds().size(), 1);
        // The window is destroyed through the event loop, so this check waits. The in-place view
        // is already gone from the header when the call returns, and its history with it.
        QTRY_VERIFY(!window);
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
        QVERIFY(other && other->isVisible());
        other->close();
    }

    // ---- refetches that events ask for

    // A burst of events, a thousand in a hundred answers of the poll with
    // what each asked for answered in between, asks a team's count of the
    // events' kind, a post's reply count or a group's record once at first
    // and once more after the gathering delay: not once per event.
    void burstOfEventsRefetchesOncePerDelay_data()
    {
        // The kind selects the handler that gets the events, and the path is the one request that
        // has to be counted afterwards.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path"); // what the refetch asks for
        QTest::newRow("posts: the team's feed count") << "feed"
                                                      << "/v3/news/4";
        QTest::newRow("notes: the team's note count") << "note"
                                                      << "/v3/news/16";
        QTest::newRow("votes: the team's vote count") << "vote"
                                                      << "/v3/news/32";
        QTest::newRow("to-dos: the team's to-do count") << "todo"
                                                        << "/v3/news/64";
        QTest::newRow("schedules: the team's schedule count") << "schedule"
                                                              << "/v3/news/128";
        QTest::newRow("comments gone: the post's reply count") << "reply"
                                                               << "/v3/feed/replies/count/5";
        QTest::newRow("a group's settings: its record") << "group"
                                                        << "/v3/feedgroup/44";
    }

    void burstOfEventsRefetchesOncePerDelay()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        service_.route("GET", "/v3/feed/replies/count/{feed}", TestReply::json(QJsonObject { { "cnt", 3 } }));
        auto head = shownHeader();
        QVERIFY(head);
        // A reply count is requested only for a post that some pane lists. Without this row the
        // case of the removed comments would ask nothing at all.
        head->Form().recentFeedWidget_->SetFeeds({ post(5, kGroup) });
        // With a manual clock the gathering delay does not pass by itself, however long the
        // hundred rounds take. It ends at the single advance below, which makes the expected
        // number exact.
        testkit::TestClock clock(testkit::TestClock::Manual);
        // The news events count only in a session.
        SessionState::MainWindowValues().signedIn = true;
        // Runs on every way out, including the early return of a failed check, so the shared
        // session state does not stay signed in for later tests.
        const auto signedOut = qScopeGuard([] { SessionState::MainWindowValues().signedIn = false; });
        // Counting starts after the header's own loading, so the total at the end comes from the
        // events alone.
        QVERIFY(testkit::startCounting(service_));
        get_events_Ret::Event_Feed feed;
        feed.team = kTeam;
        feed.feed = 5;
        feed.feedgroup = kGroup;
        auto group = teamEvent<get_events_Ret::Event_FeedGroup>(EventType::FeedGroupConfig);
        group.feedgroup = kGroup;
        const auto note = teamEvent<get_events_Ret::Event_Note>(EventType::NoteCreated);
        const auto vote = teamEvent<get_events_Ret::Event_Vote>(EventType::VoteCreated);
        const auto todo = teamEvent<get_events_Ret::Event_Todo>(EventType::TodoCreated);
        const auto schedule = teamEvent<get_events_Ret::Event_Schedule>(EventType::ScheduleCreated);
        // A hundred rounds of ten make a thousand events. Each round ends with all requests
        // answered, so the events are held back by the delay and not just because a request is
        // still under way.
        for (int answer = 0; answer < 100; ++answer) {
            for (int i = 0; i < 10; ++i) {
                if (kind == "feed") {
                    feed.EventType = EventType::FeedCreated;
                    head->OnEventNews(&feed);
                } else if (kind == "note") {
                    head->OnEventNews(&note);
                } else if (kind == "vote") {
                    head->OnEventNews(&vote);
                } else if (kind == "todo") {
                    head->OnEventNews(&todo);
                } else if (kind == "schedule") {
                    head->OnEventNews(&schedule);
                } else if (kind == "reply") {
                    feed.EventType = EventType::FeedRemoveReply;
                    // Gives ids from 100 to 1099 without a repeat: round 3, event 4 is reply 134.
                    // No event can be passed over as a duplicate of another one.
                    feed.reply = 100 + answer * 10 + i;
                    head->OnEventDeleteReply(&feed);
                } else {
                    head->OnEventFeedGroupConfigChange(&group);
                }
            }
            QVERIFY(testkit::settle(service_));
        }
        // Events that came after the first request are gathered until this delay is over. The step
        // releases one more request on behalf of all of them.
        clock.advance(FetchGate::kGatherMs);
        QVERIFY(testkit::settle(service_));
        int asked = 0;
        for (const TestRequest& r : service_.requests())
            asked += r.path == path;
        // One request for the first event and one for the gathered rest. A count of 1 would mean
        // that the later events were lost, and a larger one that the delay did not hold.
        QCOMPARE(asked, 2);
    }

    // ---- groups and teams

    // The list never held the group: its posts still go and the team's
    // feed news is asked for.
    void groupUnknownToTheListStillLeavesThePanes()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->Form().recentFeedWidget_->SetFeeds({ post(1, kGroup), post(2, kOtherGroup) });
        // States the premise of the test. If the list knew the group, the removal would take the
        // ordinary path.
        QVERIFY(!head->Form().groupListWidget_->HasFeedGroup(kGroup));
        head->RemoveFeedGroup(kTeam, kGroup, false);
        QCOMPARE(rowTexts(head->Form().recentFeedWidget_), QStringList { "2:" });
        QTRY_COMPARE_WITH_TIMEOUT(newsRequests(4, kTeam), 1, 10000);
        // Without a team or a group nothing happens.
        head->Form().recentFeedWidget_->SetFeeds({ post(3, kGroup) });
        // Either id being 0 makes the call do nothing, which the single row of the very same group
        // shows by still being there.
        head->RemoveFeedGroup(0, kGroup, false);
        head->RemoveFeedGroup(kTeam, 0, false);
        QCOMPARE(head->Form().recentFeedWidget_->Feeds().size(), 1);
    }

    void groupGoneClosesItsPaneAndItsWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        GroupListWidget* list = head->Form().groupListWidget_;
        // The group must be in the list here, unlike in the test before, so that its row, its pane
        // and its windows can all be seen to go together.
        list->SetFeedGroups(groupRecords(kTeam, { kGroup, kOtherGroup }), 0, 0);
        head->ShowGroupFeed(kTeam, kGroup);
        later();
        QCOMPARE(list->OpenFeedGroupId(), kGroup);
        // Post 5 belongs to the removed group and post 21 to its neighbour in the same team, so
        // the windows have to be chosen by group and not by team.
        QPointer<FeedDetailView> ofGroup = showWindow(head.get(), 5);
        QPointer<FeedDetailView> ofOther = showWindow(head.get(), 21);
        QVERIFY(ofGroup && ofOther);
        head->RemoveFeedGroup(kTeam, kGroup, false);
        QVERIFY(!list->HasFeedGroup(kGroup));
        QVERIFY(list->HasFeedGroup(kOtherGroup));
        // Pane and window are destroyed later, through the event loop, whereas the list has lost
        // its row by the time the call returns.
        QTRY_VERIFY(!head->GetGroupFeedWidget());
        // The news feed takes the closed group's place.
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().newsFeedButton_));
        QTRY_VERIFY(!ofGroup);
        QVERIFY(ofOther);
        ofOther->close();
    }

    void droppedGroupHidesTheInPlaceViewUnlessKept_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("hidden") << false;
        QTest::newRow("kept by the view") << true;
    }

    void droppedGroupHidesTheInPlaceViewUnlessKept()
    {
        QFETCH(bool, keep);
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        FeedDetailView* view = showInPlace(head.get(), 5);
        QVERIFY(view);
        // The flag lets a view survive the loss of its group. Its history then has to survive too,
        // since going back walks that history.
        view->keepOnGroupDrop = keep;
        head->DropGroupFromPanes(kGroup);
        // View and history are checked together because they belong together: without a view the
        // history must be empty, and with one it still names the post shown.
        QCOMPARE(head->GetFeedDetailView() != nullptr, keep);
        QCOMPARE(head->FeedDetailHistory().isEmpty(), !keep);
        // Every pane but the group's own drops the posts.
        QVERIFY(head->Form().recentFeedWidget_->Feeds().isEmpty());
        QVERIFY(head->GetPersonalFeedWidget()->Feeds().isEmpty());
        QVERIFY(head->GetBookFeedWidget()->Feeds().isEmpty());
        // This call leaves the group's own pane alone, rows included. Closing that pane is part of
        // RemoveFeedGroup().
        QCOMPARE(head->GetGroupFeedWidget()->Feeds().size(), 1);
    }

    void lostTeamLeavesThePanesAndWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->Form().groupListWidget_->SetFeedGroups(groupRecords(kTeam, { kGroup }), 0, 0);
        head->ShowGroupFeed(kTeam, kGroup);
        later();
        // Post 9 is of the current team and post 31 of the other one. The two windows let each
        // removal below show what it takes and what it leaves.
        QPointer<FeedDetailView> ofTeam = showWindow(head.get(), 9);
        QPointer<FeedDetailView> ofOther = showWindow(head.get(), 31);
        QVERIFY(ofTeam && ofOther);
        QVERIFY(showInPlace(head.get(), 5));
        // Team 108 has nothing open, so nothing may close, neither the group pane nor the post in
        // place.
        head->RemoveTeamFromPanes(kOtherTeam + 100);
        QVERIFY(head->GetGroupFeedWidget() && head->GetFeedDetailView());
        // The other team's window goes; the post in place, of this team, stays with its history.
        head->RemoveTeamFromPanes(kOtherTeam);
        QTRY_VERIFY(!ofOther);
        QVERIFY(ofTeam && head->GetGroupFeedWidget());
        QCOMPARE(head->FeedDetailHistory(), QVector<qint64> { 5 });
        // Now the team of everything that is left: the group pane, the post in place with its
        // history, and the remaining window go, and the news feed is selected again.
        head->RemoveTeamFromPanes(kTeam);
        QTRY_VERIFY(!head->GetGroupFeedWidget());
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().newsFeedButton_));
        QTRY_VERIFY(!ofTeam);
    }

    void renamedGroupEverywhereButTheGroupPane()
    {
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        FeedDetailView* view = showInPlace(head.get(), 5);
        QVERIFY(view);
        // The new name is written into the rows of the panes that mix posts of several groups, and
        // into the open in-place view of a post of that group.
        head->UpdateGroupName(kGroup, "Renamed");
        for (CustomFeedWidget* pane : { static_cast<CustomFeedWidget*>(head->Form().recentFeedWidget_),
                                        static_cast<CustomFeedWidget*>(head->GetPersonalFeedWidget()),
                                        static_cast<CustomFeedWidget*>(head->GetBookFeedWidget()) })
            QCOMPARE(pane->Feeds().first().groupname, QString("Renamed"));
        // The rows were set without a group name, so an empty name proves that the group pane was
        // passed over.
        QVERIFY(head->GetGroupFeedWidget()->Feeds().first().groupname.isEmpty());
        QCOMPARE(view->GroupName(), QString("Renamed"));
        // Renaming a group that the post in view does not belong to must not touch the view's
        // name.
        head->UpdateGroupName(kOtherGroup, "Other");
        QCOMPARE(view->GroupName(), QString("Renamed"));
    }

    void groupPaneRecord()
    {
        auto head = shownHeader();
        QVERIFY(head);
        feedgroup_info record;
        // There is no group pane yet, so there is no selected group and the result has to be
        // checked before the record is used.
        QVERIFY(!head->GetSelectedGroup(record));
        head->ShowGroupFeed(kTeam, kGroup);
        later();
        feedgroup_info shown;
        shown.team = kTeam;
        shown.feedgroup = kGroup;
        shown.groupname = "Design";
        shown.writable = true;
        feedgroup_info other = shown;
        other.feedgroup = kOtherGroup;
        other.groupname = "Other";
        // A record of another group comes first and then the pane's own. What the pane reports
        // afterwards has to be the record of the group it was opened for.
        head->SetGroupRecordInPane(other);
        head->SetGroupRecordInPane(shown);
        QVERIFY(head->GetGroupFeedWidget()->VisibleRowsTimerActive());
        QVERIFY(head->GetSelectedGroup(record));
        QCOMPARE(record.groupname, QString("Design"));
        QVERIFY(record.writable);
    }

    void listingReloadingAndResetting()
    {
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        // Posts 2 and 3 now sit in one pane each and post 1 in the remaining two. A lookup that
        // skipped the personal or the group pane would miss one of them.
        head->GetPersonalFeedWidget()->SetFeeds({ post(2, kGroup) });
        head->GetGroupFeedWidget()->SetFeeds({ post(3, kGroup) });
        for (qint64 feed : { 1, 2, 3 })
            QVERIFY2(head->IsFeedListed(feed), qPrintable(QString::number(feed)));
        QVERIFY(!head->IsFeedListed(4));
        QVERIFY(showInPlace(head.get(), 5));
        QVector<int> before;
        for (CustomFeedWidget* pane : panes(head.get()))
            before << pane->FirstPageRequests();
        // Taken after the view has loaded, so only the reload that follows can raise it.
        const int viewLoads = feedRequests(5);
        head->ReloadFeedPanes();
        QVector<int> delta;
        for (int i = 0; i < 4; ++i)
            delta << panes(head.get())[i]->FirstPageRequests() - before[i];
        // The recent, personal and bookmark panes each ask for their first page once, while the
        // group pane is not asked.
        QCOMPARE(delta, (QVector<int> { 1, 0, 1, 1 }));
        // The in-place view takes part in the reload as well and fetches its post exactly once
        // more.
        QTRY_COMPARE_WITH_TIMEOUT(feedRequests(5), viewLoads + 1, 10000);

        // Reloading may have changed the rows, so each pane gets one again before the timers are
        // restarted.
        for (CustomFeedWidget* pane : panes(head.get()))
            pane->SetFeeds({ post(1, kGroup) });
        head->RestartPaneTimers();
        for (CustomFeedWidget* pane : panes(head.get()))
            QVERIFY(pane->VisibleRowsTimerActive());
        // Resetting goes further than reloading: all four panes end up empty, and the in-place
        // view is closed together with its history.
        head->ResetFeedPanes();
        for (CustomFeedWidget* pane : panes(head.get()))
            QVERIFY(pane->Feeds().isEmpty());
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
    }

    // ---- refreshes over the service

    void mediaRefresh_data()
    {
        // The expected media count is 3 only when post 40 is listed and the answer is usable. An
        // empty page, a refusal and a broken body must all leave the row at 0.
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("media"); // the row's media count afterwards
        const QByteArray one
            = R"({"feeds":[{"feed":40,"feedgroup":44,"team":7,"mediacount":3,"content":"x"}]})";
        QTest::newRow("listed") << true << one << 200 << 3;
        QTest::newRow("not listed: nothing asked") << false << one << 200 << 0;
        QTest::newRow("no post in the reply") << true << QByteArray(R"({"feeds":[]})") << 200 << 0;
        QTest::newRow("refused") << true << QByteArray(R"({"error":"forbidden"})") << 403 << 0;
        QTest::newRow("malformed") << true << QByteArray(R"({"feeds":[{)") << 200 << 0;
    }

    void mediaRefresh()
    {
        QFETCH(bool, listed);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(int, media);
        service_.route("GET", "/v3/feeds/{size}/{direction}/{start}", TestReply::raw(reply, status));
        auto head = shownHeader();
        QVERIFY(head);
        RecentFeedWidget* recent = head->Form().recentFeedWidget_;
        // Requests made while the header was coming up are kept out, since the test expects
        // exactly one on this route.
        QVERIFY(testkit::startCounting(service_));
        // In the unlisted case the pane holds post 41, so it is not empty but lacks the post asked
        // about.
        recent->SetFeeds({ post(listed ? 40 : 41, kGroup, kTeam) });
        head->RequestMediaFeeds(kTeam, kGroup, 40);
        // Post 0 asks for nothing. The count of one request below covers both calls.
        head->RequestMediaFeeds(kTeam, kGroup, 0);
        if (!listed) {
            // The service has to come to rest before an absence means anything; checked at once, a
            // request still on its way would be missed.
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").size(), 1,
                                  10000);
        const TestRequest r = service_.requests("GET", "/v3/feeds/{size}/{direction}/{start}").first();
        // A page of one post, starting from 39, the id just below the requested 40.
        QCOMPARE(r.path, QString("/v3/feeds/1/2/39"));
        QCOMPARE(r.query.queryItemValue("team"), QString("7"));
        QCOMPARE(r.query.queryItemValue("group"), QString("44"));
        QCOMPARE(r.query.queryItemValue("filecount"), QString("20"));
        QCOMPARE(r.query.queryItemValue("filetype"), QString("media"));
        // Only a changed count can be waited for. Where the row must stay at 0, the settling below
        // makes sure the answer was handled before the value is read.
        if (media)
            QTRY_COMPARE_WITH_TIMEOUT(recent->Feeds().first().mediacount, media, 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(recent->Feeds().first().mediacount, media);
    }

    void replyCount_data()
    {
        // Post 1 is listed in all four panes except in the middle case, where the count must stay
        // unasked. A refusal leaves the old count of 0.
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("listed") << true << QByteArray(R"({"cnt":7})") << 200 << 7;
        QTest::newRow("not listed: nothing asked") << false << QByteArray(R"({"cnt":7})") << 200 << 0;
        QTest::newRow("refused") << true << QByteArray(R"({"error":"not_found"})") << 404 << 0;
    }

    void replyCount()
    {
        QFETCH(bool, listed);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(int, count);
        service_.route("GET", "/v3/feed/replies/count/{feed}", TestReply::raw(reply, status));
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        if (!listed) {
            // All panes lose post 1. A single one that still listed it would be reason enough to
            // ask.
            for (CustomFeedWidget* pane : panes(head.get()))
                pane->SetFeeds({ post(2, kGroup) });
        }
        head->RequestReplyCount(1);
        if (!listed) {
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests("GET", "/v3/feed/replies/count/{feed}").isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", "/v3/feed/replies/count/{feed}").size(), 1, 10000);
        QCOMPARE(service_.requests("GET", "/v3/feed/replies/count/{feed}").first().path,
                 QString("/v3/feed/replies/count/1"));
        // Waits on the bookmark pane only; the loop after the settling then checks that the same
        // answer reached each of the four panes.
        if (count)
            QTRY_COMPARE_WITH_TIMEOUT(head->GetBookFeedWidget()->Feeds().first().replycount, count, 10000);
        QVERIFY(testkit::settle(service_));
        for (CustomFeedWidget* pane : panes(head.get()))
            QCOMPARE(pane->Feeds().first().replycount, count);
    }

    void refreshReloadsTheViewsOfThePost()
    {
        auto head = shownHeader();
        QVERIFY(head);
        QVERIFY(showWindow(head.get(), 9));
        QVERIFY(showInPlace(head.get(), 9));
        QVERIFY(showWindow(head.get(), 5));
        // Post 9 is open in a window and in place, post 5 in a window only. Both counts are taken
        // after all three have loaded.
        const int nine = feedRequests(9), five = feedRequests(5);
        head->RefreshFeedDetail(9);
        // Two more requests, because the window and the in-place view each load the post for
        // themselves.
        QTRY_COMPARE_WITH_TIMEOUT(feedRequests(9), nine + 2, 10000);
        // Settling first means that a wrong reload of post 5 would have arrived by the time its
        // count is compared.
        QVERIFY(testkit::settle(service_));
        QCOMPARE(feedRequests(5), five);
        head->FindFeedDetailWindow(9)->close();
        head->FindFeedDetailWindow(5)->close();
    }

    // ---- the in-place view

    // A reply in progress: "cancel" keeps the view and stops the switch;
    // "Confirm" lets it go.
    void refusedCloseKeepsTheView()
    {
        auto head = shownHeader();
        QVERIFY(head);
        FeedDetailView* view = showInPlace(head.get(), 5);
        QVERIFY(view);
        // Text in the reply field is what makes closing ask a question; with an empty field the
        // view goes without one.
        view->ReplyEdit()->setPlainText("half a reply");
        MsgBox::AnswerNext(QMessageBox::No);
        // False tells the caller that the user wants to stay. View and history must then be as
        // they were.
        QVERIFY(!head->CloseFeedDetailView());
        QCOMPARE(head->GetFeedDetailView(), view);
        QCOMPARE(head->FeedDetailHistory(), QVector<qint64> { 5 });
        // The words of the sign-out's question about the same reply.
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 FeedDetailView::tr("There is comments in progress. Do you want to continue?"));
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 DetailReplyInput::tr("Do you want to cancel your comment?"));
        // Each scripted answer serves one question, so a new one is queued before each step that
        // asks.
        MsgBox::AnswerNext(QMessageBox::No);
        // An opener asks the in-place view before it builds its pane. After the refusal there is
        // no bookmark pane at all, not even a covered one.
        head->ShowBookmarkFeed();
        QVERIFY(!head->GetBookFeedWidget());
        QCOMPARE(head->GetFeedDetailView(), view);
        MsgBox::AnswerNext(QMessageBox::Yes);
        QVERIFY(head->CloseFeedDetailView());
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
    }

    void hidingAsksNothing()
    {
        auto head = shownHeader();
        QVERIFY(head);
        FeedDetailView* view = showInPlace(head.get(), 5);
        QVERIFY(view);
        view->ReplyEdit()->setPlainText("half a reply");
        // Unlike CloseFeedDetailView(), this drops the view and the text typed into it without a
        // question, so it suits cases where the user has no choice left.
        head->HideFeedDetailView();
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // Without a view nothing is asked and closing succeeds.
        QVERIFY(head->CloseFeedDetailView());
        // Hiding and leaving are both harmless without a view, so a caller need not check for one
        // first.
        head->HideFeedDetailView();
        head->LeaveFeedDetailView();
    }

    void leavingWalksTheHistory()
    {
        auto head = shownHeader();
        QVERIFY(head);
        FeedDetailView* view = showInPlace(head.get(), 5);
        QVERIFY(view);
        // The second post comes up in the same view object; only the history grows. A pointer to
        // the view thus says nothing about which post it shows.
        QCOMPARE(showInPlace(head.get(), 9), view);
        // The same post again is neither new nor added.
        head->ShowFeedInPane(9, 0, false);
        QCOMPARE(head->FeedDetailHistory(), (QVector<qint64> { 5, 9 }));
        QCOMPARE(view->FeedId(), qint64(9));
        // The back button waits for the reload.
        QTRY_VERIFY_WITH_TIMEOUT(view->IsLoaded(), 10000);
        const int fives = feedRequests(5);
        // Going back removes the last entry and loads the one before it: from 5, 9 the history
        // becomes 5, and the view fetches post 5 again instead of showing a kept copy.
        head->LeaveFeedDetailView();
        QCOMPARE(head->FeedDetailHistory(), QVector<qint64> { 5 });
        QCOMPARE(view->FeedId(), qint64(5));
        QTRY_COMPARE_WITH_TIMEOUT(feedRequests(5), fives + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(view->ContentText(), QString("Post 5"), 10000);
        // The reply in progress is kept when the user says so.
        view->ReplyEdit()->setPlainText("wait");
        MsgBox::AnswerNext(QMessageBox::No);
        head->LeaveFeedDetailView();
        QCOMPARE(head->GetFeedDetailView(), view);
        // With the text gone, the next step back asks nothing and needs no scripted answer.
        view->ReplyEdit()->clear();
        // The first post: the view goes.
        QPointer<FeedDetailView> guard(view);
        head->LeaveFeedDetailView();
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
        QTRY_VERIFY(!guard);
    }

    void leavingBeforeTheLoadDoesNothing()
    {
        // The request is never answered, so the view stays in its unloaded state for as long as
        // the test needs it.
        service_.route("GET", "/v3/feed/{feed}", TestReply::never());
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowFeedInPane(5, 0, false);
        FeedDetailView* view = head->GetFeedDetailView();
        QVERIFY(view && !view->IsLoaded());
        // Going back has no effect while a post is still loading, even though this is the first
        // post and the view would otherwise close.
        head->LeaveFeedDetailView();
        QCOMPARE(head->GetFeedDetailView(), view);
        head->HideFeedDetailView();
        // The routes are shared by all tests, and without the usual handler no later one could
        // load a post.
        service_.route("GET", "/v3/feed/{feed}", [this](const TestRequest& r) {
            const qint64 feed = r.params.value("feed").toLongLong();
            return TestReply::json(postJson(feed, posts_.value(feed)));
        });
    }

    // ---- closing

    void closingSingleWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowGroupFeed(kTeam, kGroup);
        QPointer<GroupFeedWidget> pane = head->GetGroupFeedWidget();
        head->CloseGroupFeedWidget();
        QVERIFY(!head->GetGroupFeedWidget());
        QTRY_VERIFY(!pane);
        // A second close finds no pane and does nothing.
        head->CloseGroupFeedWidget();

        head->ShowScheduleDetail(kTeam, 300, QDate());
        head->ShowScheduleDetail(kTeam, 301, QDate());
        // With schedules switched off the call is ignored, so the window of schedule 300 stays
        // until the feature is back on.
        config_->useSchedule = false;
        head->CloseScheduleDetail(300);
        QVERIFY(head->FindScheduleDetail(300));
        config_->useSchedule = true;
        head->CloseScheduleDetail(300);
        // An id without a window is ignored, and the window of 301 shows that only the named one
        // closes.
        head->CloseScheduleDetail(999);
        QTRY_VERIFY(!head->FindScheduleDetail(300));
        QVERIFY(head->FindScheduleDetail(301));
        head->FindScheduleDetail(301)->close();
    }

    void profileWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowProfile(nullptr, kTeam, 70, 0);
        head->ShowProfile(nullptr, kTeam, 71, 5);
        // Department 0 finds any window of the user; another department opens one.
        head->ShowProfile(nullptr, kTeam, 71, 0);
        head->ShowProfile(nullptr, kTeam, 71, 6);
        head->ShowProfile(nullptr, kOtherTeam, 70, 0);
        QVector<qint64> users;
        // User and department are packed into one number: user 71 in department 5 gives 715. The
        // five calls after the first make only three more windows, because the one for user 71
        // with department 0 finds 715; the same user in another team counts as a different window.
        for (ProfileDlg* dlg : head->ProfileDlgs())
            users << dlg->UserId() * 10 + dlg->DepartmentId();
        QCOMPARE(users, (QVector<qint64> { 700, 715, 716, 700 }));
        QVERIFY(head->ProfileDlgs().first()->isWindow());
        // A window closed by its user leaves the list.
        head->ProfileDlgs()[1]->close();
        QTRY_COMPARE(head->ProfileDlgs().size(), 3);
        // The list itself is emptied by the close, so guarded pointers are kept aside. They must
        // be null without any waiting: the dialogs are destroyed within the call.
        QVector<QPointer<ProfileDlg>> open;
        for (ProfileDlg* dlg : head->ProfileDlgs())
            open << dlg;
        head->CloseProfileDlgs();
        QVERIFY(head->ProfileDlgs().isEmpty());
        for (const QPointer<ProfileDlg>& dlg : open)
            QVERIFY(!dlg);
    }

    void closeAllWindows()
    {
        auto head = shownHeader();
        QVERIFY(head);
        openPanes(head.get());
        QVERIFY(showInPlace(head.get(), 5));
        QPointer<FeedDetailView> window = showWindow(head.get(), 9);
        head->ShowProfile(nullptr, kTeam, 70, 0);
        QPointer<ProfileDlg> profile = head->ProfileDlgs().first();
        // Panes, the in-place view, its history and the profile are gone when this returns. The
        // separate post window needs the event loop to finish.
        head->CloseAllWindows();
        QVERIFY(!head->GetGroupFeedWidget() && !head->GetBookFeedWidget() && !head->GetPersonalFeedWidget());
        QVERIFY(!head->GetFeedDetailView());
        QVERIFY(head->FeedDetailHistory().isEmpty());
        QVERIFY(!profile);
        QTRY_VERIFY(!window);
    }

    // ---- schedules, votes and to-dos

    void scheduleRelays_data()
    {
        // The last four columns are the feature switch, whether the calendar loads again, how many
        // news requests follow and whether a detail window opens. With the feature off, none of
        // these may happen.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<int>("news");
        QTest::addColumn<bool>("detail");
        QTest::newRow("deleted") << "deleted" << true << true << 1 << false;
        QTest::newRow("saved") << "saved" << true << true << 1 << false;
        // The created schedule's detail window opens, and an opened schedule asks for the counts.
        QTest::newRow("created") << "created" << true << true << 1 << true;
        QTest::newRow("deleted, no schedules") << "deleted" << false << false << 0 << false;
        QTest::newRow("created, no schedules") << "created" << false << false << 0 << false;
    }

    void scheduleRelays()
    {
        QFETCH(QString, operation);
        QFETCH(bool, offered);
        QFETCH(bool, refreshed);
        QFETCH(int, news);
        QFETCH(bool, detail);
        service_.route("GET", "/v3/user/schedule",
                       TestReply::json(QJsonObject { { "result", QJsonArray() } }));
        service_.route("GET", "/v3/schedule/holiday", TestReply::empty(204));
        service_.route("GET", "/v3/schedule",
                       TestReply::json(QJsonObject { { "result",
                                                       QJsonObject { { "scheduleSeq", 812 },
                                                                     { "title", "Review" },
                                                                     { "startDate", "20240517" },
                                                                     { "startTime", "0900" },
                                                                     { "endDate", "20240517" },
                                                                     { "endTime", "1000" } } } }));
        auto head = shownHeader();
        QVERIFY(head);
        // The calendar is opened while schedules are still on, so in the rows without the feature
        // an open calendar is there that could be refreshed wrongly.
        head->ShowScheduleDlg(kTeam);
        ScheduleDlg* calendar = head->GetScheduleDlg();
        QVERIFY(testkit::settle(service_));
        // The calendar's own opening load is subtracted later, so only the relay's refresh is
        // counted.
        const int loads = service_.requests("GET", "/v3/user/schedule").size();
        config_->useSchedule = offered;
        schedule_info record;
        record.teamSeq = kTeam;
        record.scheduleSeq = 812;
        record.start = QDateTime(QDate(2024, 5, 17), QTime(9, 0));
        if (operation == "deleted")
            head->OnScheduleDeleted(record);
        else if (operation == "saved")
            head->OnScheduleSaved(record);
        else
            head->OnScheduleCreated(record);
        QVERIFY(testkit::settle(service_));
        // A refresh asks for the calendar's range again.
        QCOMPARE(service_.requests("GET", "/v3/user/schedule").size() - loads, refreshed ? 1 : 0);
        ScheduleDetailDlg* opened = head->FindScheduleDetail(812);
        QCOMPARE(opened != nullptr, detail);
        if (opened) {
            // Team and day of the window come from the record handed to the relay: its start on 17
            // May 2024 gives the date.
            QCOMPARE(opened->TeamId(), kTeam);
            QCOMPARE(opened->Date(), QDate(2024, 5, 17));
            opened->close();
        }
        // The wait proves that the request arrives; the settling and exact comparison after it
        // prove that no second one follows.
        if (news)
            QTRY_COMPARE_WITH_TIMEOUT(newsRequests(128, kTeam), news, 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(newsRequests(128, kTeam), news);
        calendar->close();
    }

    // The box's page: votes 61 and 62, or 70 when asked for newer rows.
    void routeVoteBox()
    {
        // The box can be asked for a plain page or for newer rows. Vote 70 is served only for
        // newer rows, so its presence in the list proves that this way was taken.
        service_.route("GET", "/v3/vote/box", [](const TestRequest& r) {
            const bool newer = r.query.queryItemValue("way") == QLatin1String("1");
            QJsonArray rows;
            for (qint64 vote : newer ? QList<qint64> { 70 } : QList<qint64> { 61, 62 })
                rows.append(
                    QJsonObject { { "vote",
                                    QJsonObject { { "voteSeq", vote },
                                                  { "team", kTeam },
                                                  { "title", QStringLiteral("Vote %1").arg(vote) } } } });
            return TestReply::json(QJsonObject { { "result", rows } });
        });
    }

    int newerVoteRequests() const
    {
        // Picks out the requests for newer rows. Plain pages, which a change of tab or order may
        // ask for, share the path and are not counted.
        int n = 0;
        for (const TestRequest& r : service_.requests("GET", "/v3/vote/box"))
            n += r.query.queryItemValue("way") == QLatin1String("1");
        return n;
    }

    void voteRelays_data()
    {
        QTest::addColumn<QString>("operation");
        // Tab 0 is the votes not yet answered and 1 the answered ones. Key 0 sorts by creation and
        // 1 by end time; order 0 is ascending and 1 descending.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("sortKey");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("effect"); // "fetch" newer rows, "remove" vote 61, or nothing
        // Both new-vote paths take the vote in only on "Not vote", newest created first.
        for (const QString& op : { QStringLiteral("posted"), QStringLiteral("new event") }) {
            // The one combination in which a new vote belongs at the top of the list. The next
            // three rows each change one setting and expect the list to stay as it is.
            QTest::addRow("%s, not voted, created, descending", qPrintable(op))
                << op << 0 << 0 << 1 << "fetch";
            QTest::addRow("%s, voted", qPrintable(op)) << op << 1 << 0 << 1 << "";
            QTest::addRow("%s, sorted by end time", qPrintable(op)) << op << 0 << 1 << 1 << "";
            QTest::addRow("%s, ascending", qPrintable(op)) << op << 0 << 0 << 0 << "";
        }
        // An answered vote leaves the tab of unanswered ones whatever the sorting, but stays where
        // it is on the tab of answered ones.
        QTest::newRow("answered, not voted") << "changed" << 0 << 1 << 0 << "remove";
        QTest::newRow("answered, voted") << "changed" << 1 << 0 << 1 << "";
        QTest::newRow("deleted, any tab") << "refresh" << 2 << 1 << 0 << "remove";
    }

    void voteRelays()
    {
        QFETCH(QString, operation);
        QFETCH(int, tab);
        QFETCH(int, sortKey);
        QFETCH(int, sortOrder);
        QFETCH(QString, effect);
        auto head = shownHeader();
        QVERIFY(head);
        routeVoteBox();
        get_events_Ret::Event_Vote record;
        record.team = kTeam;
        record.vote = 61;
        // Without a box only the news is asked for.
        head->RefreshVoteBox(record);
        // This first news request is part of the count of 2 expected after the relay.
        QTRY_COMPARE_WITH_TIMEOUT(newsRequests(32, kTeam), 1, 10000);
        head->OpenVoteBox(kTeam);
        QPointer<VoteBoxDlg> box = head->GetVoteBoxDlg();
        QVERIFY(box);
        VoteBoxListWidget* list = box->ListWidget();
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 2, 10000);
        box->StatusTabButton(tab)->click();
        // The two keys sit at 0 and 1 and the separator at 2, so the orders begin at 3:
        // descending, order 1, is the action at index 4.
        const QList<QAction*> menu = box->FilterMenu()->actions(); // keys, separator, orders
        menu.at(sortKey)->trigger();
        menu.at(3 + sortOrder)->trigger();
        QVERIFY(testkit::settle(service_));
        QCOMPARE(box->CurrentStatusTab(), tab);
        QCOMPARE(box->SortKey(), sortKey);
        QCOMPARE(box->SortOrder(), sortOrder);
        // Changing the tab or the sorting may load the list again. The relay must start from the
        // two known votes, or the final order could not be told.
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 2, 10000);
        if (operation == "posted")
            head->ReloadVoteBoxAfterPost(record);
        else if (operation == "new event")
            head->GetVoteEvents()->OnEventNewVote(&record);
        else if (operation == "changed")
            head->OnVoteChanged(record);
        else
            head->RefreshVoteBox(record);
        // One request from before the box was opened and one from the relay. The event path is not
        // held to this count.
        if (operation != "new event")
            QTRY_COMPARE_WITH_TIMEOUT(newsRequests(32, kTeam), 2, 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(newerVoteRequests(), effect == "fetch" ? 1 : 0);
        QStringList ids;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            ids << QString::number(list->Row(i)->VoteSeq());
        // A fetched vote goes in front of the rows already there, and a removal takes out vote 61
        // alone.
        const QString expected = effect == "fetch" ? "70 61 62" : effect == "remove" ? "62" : "61 62";
        QCOMPARE(ids.join(' '), expected);
        box->close();
        QTRY_VERIFY(!box);
    }

    // A new unread count redraws the badge of the open box's "Not vote" tab.
    void voteBadgeRepaints()
    {
        auto head = shownHeader();
        QVERIFY(head);
        routeVoteBox();
        // The picture without a badge is taken later as the reference, so the count has to be 0
        // before the box opens.
        TeamPool::instance()->SetVoteUnreadCount(quint64(kTeam), 0);
        head->OpenVoteBox(kTeam);
        QPointer<VoteBoxDlg> box = head->GetVoteBoxDlg();
        QVERIFY(box);
        // An unexposed window gets no paint events, and the counter below would wait in vain.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_COMPARE_WITH_TIMEOUT(box->ListWidget()->topLevelItemCount(), 2, 10000);
        QAbstractButton* tab = box->StatusTabButton(0);
        const QImage none = tab->grab().toImage();
        struct PaintCounter : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Only paint events are counted, and the filter returns false so that the tab
                // still handles each event itself.
                count += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } paints;
        tab->installEventFilter(&paints);
        // The pool holds the number and the header passes the news on to the box: both steps are
        // needed, first the count and then the update.
        TeamPool::instance()->SetVoteUnreadCount(quint64(kTeam), 3);
        head->UpdateVoteBadge();
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, 5000);
        // Grabbing the tab paints it as well, so the filter goes first. It must also be off before
        // the local counter is destroyed.
        tab->removeEventFilter(&paints);
        QVERIFY(tab->grab().toImage() != none);
        TeamPool::instance()->SetVoteUnreadCount(quint64(kTeam), 0);
        head->UpdateVoteBadge();
        // Back at 0 the tab must look exactly as in the first picture, so no trace of the badge
        // may remain.
        QCOMPARE(tab->grab().toImage(), none);
        box->close();
        QTRY_VERIFY(!box);
    }

    void todoEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<int>("rows"); // the box's rows after the event
        QTest::addColumn<bool>("windowOpen");
        // A new to-do asks the box's first page afresh, its rows kept until
        // the page is in; a change was written into its row by the editor
        // and reloads only the window.
        QTest::newRow("new") << 54 << true << kTeam << 1 << true;
        // The only row in which both go: the box loses its row and the to-do's own window closes.
        QTest::newRow("removed") << 55 << true << kTeam << 0 << false;
        QTest::newRow("changed") << 56 << true << kTeam << 1 << true;
        QTest::newRow("another kind") << 57 << true << kTeam << 1 << true;
        // The same event as in the removal row, but with the feature off it is ignored. The row
        // after it does the same with a team of 0.
        QTest::newRow("no to-dos") << 55 << false << kTeam << 1 << true;
        QTest::newRow("team 0") << 55 << true << qint64(0) << 1 << true;
    }

    void todoEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, offered);
        QFETCH(qint64, team);
        QFETCH(int, rows);
        QFETCH(bool, windowOpen);
        auto head = shownHeader();
        QVERIFY(head);
        head->ShowTodoBox(kTeam);
        head->ShowTodo(kTeam, 90);
        // Guarded: kept across turns of the event loop.
        QPointer<TodoBox> todoBox = head->GetTodoBox();
        QVERIFY(todoBox);
        QPointer<TodoWidget> todo = head->FindTodoWidget(90);
        todo_info item;
        item.teamSeq = kTeam;
        item.todoSeq = 90;
        item.title = QStringLiteral("Listed");
        // The list is cut down to one known row, so the count after the event is 1 or 0 whatever
        // the box had loaded.
        todoBox->List()->SetFlat(1);
        todoBox->List()->Clear();
        todoBox->List()->AddTodos({ item });
        // Switched only after the box and the window are open, since the case without to-dos needs
        // both in place to show that they are left alone.
        config_->useTodo = offered;
        get_events_Ret::Event_Todo record;
        record.EventType = type;
        record.team = team;
        record.todo = 90;
        head->OnTodoEvent(&record);
        // A null event is accepted and must not change what the first call did.
        head->OnTodoEvent(nullptr);
        // Checked without waiting: a removed to-do leaves the box within the call, and a new one
        // keeps the present row until its page arrives.
        QCOMPARE(todoBox->List()->topLevelItemCount(), rows);
        QTRY_COMPARE(head->FindTodoWidget(90) != nullptr, windowOpen);
        QVERIFY(todoBox);
        // The removal case has just lost the row, so it is put back before the update is tried.
        todoBox->List()->Clear();
        todoBox->List()->AddTodos({ item });
        item.title = QStringLiteral("Renamed");
        head->UpdateTodoBoxItem(item);
        // The row is found by its to-do and rewritten in place, without a request.
        QCOMPARE(todoBox->List()->Row(0)->text(0), QStringLiteral("Renamed"));
        todoBox->close();
        // In the removal case the window has already been destroyed and the guarded pointer is
        // null.
        if (todo)
            todo->close();
    }

    // The shared-files command opens one storage window; asked again for
    // another place, the open one only comes forward where it is; the
    // header's logout closes it.
    void storageWindowOnce()
    {
        auto head = shownHeader();
        QVERIFY(head);
        // Looks through the application's top-level windows instead of asking the header, so a
        // second storage window would be seen even if the header did not know of it.
        auto windows = [] {
            QList<StorageFileView*> found;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* v = qobject_cast<StorageFileView*>(w))
                    found << v;
            }
            return found;
        };
        head->ShowStorageFileView(kTeam, 0, 5002, QString());
        QCOMPARE(windows().size(), 1);
        QPointer<StorageFileView> view = windows().first();
        QVERIFY(view->isVisible());
        QCOMPARE(view->ChatRoomList()->roomId, quint64(5002));
        // Asks for group 700 while the window stands at room 5002. The group id still being 0
        // afterwards shows that the open window was not moved.
        head->ShowStorageFileView(kTeam, 700, 0, QString());
        QCOMPARE(windows().size(), 1);
        QCOMPARE(view->FeedGroupList()->groupId, quint64(0));
        emit head->sig_close();
        // The window goes through the event loop after the signal, so the guarded pointer is
        // waited for.
        QTRY_VERIFY(!view);
    }
};

// The class is declared with Q_OBJECT inside a source file, so its moc file has to be included
// after it; without that the test slots could not be found.
ZENTRO_TEST_MAIN(TestHeadHelpers)
#include "tst_headhelpers.moc"
