// What a burst of events costs the service, place by place, against scripted
// routes whose state moves on with every event: the fetches a view or record
// asks for go one at a time, with one more after it for all that came
// meanwhile, so a burst split over many answers of the event poll costs a
// handful, and what shows at the end is the newest state, also what came
// while a fetch was on its way.

#include "../chat/ChatWindowKit.h"
#include "HeaderTestKit.h"
#include "Settle.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/EventType.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/TranslucentMsgNoticeDlg.h"
#include "common/FetchGate.h"
#include "common/TraceLog.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FeedDetailView.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteListWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "notify/NotifyWidget.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"
#include "schedule/ScheduleInformWidget.h"
#include "todo/TodoBox.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoInformWidget.h"
#include "todo/TodoWidget.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"
#include "vote/VoteEvents.h"
#include "vote/VoteWidget.h"
#include "widgets/InformPanelListWidget.h"
#include "widgets/InformPanelListWidgetItem.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The ids that the routes, the events and the records put in by hand share. An event and the
// answer to the fetch it causes have to name the same team, group, post or reply for the views to
// match them up.
constexpr qint64 kTeam = 7;
constexpr qint64 kGroup = 44;
constexpr qint64 kWriter = 9;
constexpr qint64 kPost = 5;
constexpr qint64 kReply = 77;
// The name under which a reply is held back; the test waits for it, counts it and releases it by
// this name.
const QString kHold = QStringLiteral("burst");

// The events of the burst, in answers of the event poll; the first fetch a
// place asks for is held while the first answers come.
constexpr int kEvents = 40;
// Forty events at four to an answer make ten answers. A fetch held for three of them is thus
// answered after twelve events.
constexpr int kPerAnswer = 4;
constexpr int kAnswers = kEvents / kPerAnswer;
constexpr int kHeldAnswers = 3;

// A list of ids oldest..newest as the service pages it: the newest `size`
// (first page), the `size` just above start (newer) or below it (older),
// newest first unless asked oldest first.
QVector<qint64> pageOf(qint64 oldest, qint64 newest, int size, int way, qint64 start, bool ascending = false)
{
    // With ids 1000 to 1040, a size of 20 and no direction, the page is 1040 down to 1021. Asked
    // for newer than 1000, it is 1020 down to 1001: the twenty next to the start, not the twenty
    // newest.
    QVector<qint64> ids;
    for (qint64 id = newest; id >= oldest; --id) {
        // The start itself belongs to neither side, so a row the client already has does not come
        // again. Direction 2 means newer here, 1 older, and another value the first page.
        if ((way == 2 && id <= start) || (way == 1 && id >= start))
            continue;
        ids << id;
    }
    // The ids stand newest first, so a page of newer ones is cut at the front. Cutting at the end
    // would leave a gap between the client's newest row and the page. A size of 0 cuts nothing.
    if (way == 2 && size > 0 && ids.size() > size)
        ids = ids.mid(ids.size() - size);
    else if (size > 0 && ids.size() > size)
        ids.resize(size);
    // Turned round after the cut, so the order asked for does not change which ids are in the
    // page.
    if (ascending)
        std::reverse(ids.begin(), ids.end());
    return ids;
}

// A parameter that is missing or empty gives the fallback; a text that is not a number gives 0, as
// toInt() does.
int queryInt(const TestRequest& r, const char* name, int fallback = 0)
{
    const QString value = r.query.queryItemValue(QLatin1String(name));
    return value.isEmpty() ? fallback : value.toInt();
}

QJsonObject informJson(qint64 noti, const char* subject, qint64 id)
{
    return QJsonObject { { "notiSeq", noti },
                         { "teamSeq", kTeam },
                         { QLatin1String(subject), id },
                         { "title", QStringLiteral("Item %1").arg(id) },
                         { "type", "UPDATE" },
                         { "status", 1 },
                         { "createdUser", kWriter },
                         { "createdUserSeq", kWriter },
                         { "created", 1700000000 + noti } };
}

} // namespace

// Every row runs the same way. An opener brings up one place and fills in a Place: how to fire an
// event, what the place shows, what it should show, and how many fetches it may cost. runBurst()
// then raises version_ by one per event, while the routes answer from version_. One fetch is held
// back on the way, so its answer is old when it comes. At the end the place must show the last
// version within its allowance of fetches.
class TestEventBursts : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    TestService service_;
    // The time that the header's panes are given through SetPaneClock(). It moves only in
    // shownHeader(), so the panes see a standing clock during a burst.
    qint64 now_ = 1000000;
    // The service's state: one step on per event of the burst.
    int version_ = 0;
    // The place's fetches: counted, and the first of the burst held.
    std::function<bool(const TestRequest&)> counted_;
    // The first flag arms the holding, the second records that a request has been held, so one
    // burst holds back one request at the most. init() clears both for the next row.
    bool holding_ = false;
    bool heldOut_ = false;

    using Answer = std::function<TestReply(const TestRequest&, int version)>;

    // A route answering from the state as the request found it: a held
    // request is answered late with what it asked for then.
    void serve(const QByteArray& method, const QString& pattern, const Answer& answer)
    {
        // The version is copied when the request comes in, before it is decided whether to hold
        // it. A fetch that found version 4 and is released at version 12 still answers with 4, so
        // the place has to ask again to reach the newest.
        service_.route(method, pattern, [this, answer](const TestRequest& r) {
            const int version = version_;
            // An empty counted_ has to be tested before it is called: calling an empty
            // std::function throws. It is empty from init() until the opener has chosen what to
            // count.
            if (holding_ && !heldOut_ && counted_ && counted_(r)) {
                heldOut_ = true;
                // The reply is built on release, from copies of the request and its version,
                // because the handler has long returned by then.
                return TestReply::held(
                    kHold, 60000, TestReply::empty(504), [answer, r, version] { return answer(r, version); },
                    [] { return false; });
            }
            return answer(r, version);
        });
    }

    // Adds up the recorded requests that the place counts as its own, each true result as 1. Other
    // requests a view makes on the way are left out. Needs counted_ to be set, so it is called
    // after the opener.
    int countedRequests() const
    {
        int n = 0;
        for (const TestRequest& r : service_.requests())
            n += counted_(r);
        return n;
    }

    std::unique_ptr<HeadWidget> shownHeader()
    {
        // Each new header finds the pane clock 1500 further on than the one before it did.
        now_ += 1500;
        // The leading colons are needed: the kit's function has the same name as this method,
        // which would otherwise call itself.
        auto head = ::shownHeader();
        // A header whose first requests do not come to rest is given up, and the caller's check
        // fails on the null.
        if (head && !testkit::settle(service_))
            return nullptr;
        return head;
    }

    // Sets up the routes once for the whole run. They keep no state of their own but read version_
    // when asked, so init() takes the service back to its beginning by setting that to 0. The id
    // ranges lie apart, which shows in a failure message which list a number came from.
    void routeService()
    {
        // Posts 100 and up; post 5 edited, its reply 77 too.
        serve("GET", "/v3/feeds/{size}/{direction}/{start}", [](const TestRequest& r, int version) {
            // A page of one is how a listed post is fetched again after an edit, and it gets post
            // 5 with its newest text. Other sizes page through the feed, which holds just post 100
            // at version 0 and posts 100 to 140 at version 40.
            const int size = r.params.value("size").toInt();
            const int direction = r.params.value("direction").toInt();
            const qint64 start = r.params.value("start").toLongLong();
            QJsonArray feeds;
            if (size == 1) {
                feeds.append(QJsonObject { { "feed", kPost },
                                           { "feedgroup", kGroup },
                                           { "team", kTeam },
                                           { "user", kWriter },
                                           { "content", QStringLiteral("Edit %1").arg(version) },
                                           { "len", 20 } });
            } else {
                for (qint64 id : pageOf(100, 100 + version, size, direction, start))
                    feeds.append(QJsonObject { { "feed", id },
                                               { "feedgroup", kGroup },
                                               { "team", kTeam },
                                               { "user", kWriter },
                                               { "content", QStringLiteral("Post %1").arg(id) },
                                               { "len", 10 } });
            }
            return TestReply::json(QJsonObject { { "feeds", feeds } });
        });
        serve("GET", "/v3/feed/{feed}", [](const TestRequest& r, int version) {
            // The post and its reply both carry the version, so one answer serves the view that
            // watches the post and the view that watches the reply. The lengths are taken from the
            // texts, as "Edit 9" and "Edit 10" differ.
            const QString content = QStringLiteral("Edit %1").arg(version);
            const QString reply = QStringLiteral("Reply %1").arg(version);
            return TestReply::json(
                QJsonObject { { "feed", r.params.value("feed").toLongLong() },
                              { "feedgroup", kGroup },
                              { "team", kTeam },
                              { "user", kWriter },
                              { "content", content },
                              { "len", content.size() },
                              { "groupname", "Design" },
                              { "replycount", 1 },
                              { "replies",
                                QJsonArray { QJsonObject { { "reply", kReply },
                                                           { "parent", kReply },
                                                           { "user", kWriter },
                                                           { "content", reply },
                                                           { "len", reply.size() } } } } });
        });
        serve("GET", "/v3/feed/reply/{reply}", [](const TestRequest& r, int version) {
            // The same wording as the reply inside the post's own answer: whichever of the two
            // fetches came last, the text tells the version it found.
            const QString reply = QStringLiteral("Reply %1").arg(version);
            return TestReply::json(QJsonObject { { "reply", r.params.value("reply").toLongLong() },
                                                 { "parent", kReply },
                                                 { "user", kWriter },
                                                 { "content", reply },
                                                 { "len", reply.size() } });
        });
        serve("GET", "/v3/feedgroup/{group}", [](const TestRequest& r, int) {
            return TestReply::json(QJsonObject { { "feedgroup", r.params.value("group").toLongLong() },
                                                 { "team", kTeam },
                                                 { "groupname", "Design" },
                                                 { "replywrite", 1 } });
        });
        // Votes 1000 and up in the box; vote 61's window.
        serve("GET", "/v3/vote/box", [](const TestRequest& r, int version) {
            // This route numbers its directions the other way round from pageOf(): 1 asks for
            // newer votes and 2 for older ones. They are swapped for the call below, and anything
            // else is the first page.
            const int way = queryInt(r, "way", 0);
            QJsonArray rows;
            for (qint64 id : pageOf(1000, 1000 + version, queryInt(r, "count", 20),
                                    way == 1       ? 2
                                        : way == 2 ? 1
                                                   : 0,
                                    r.query.queryItemValue("start").toLongLong()))
                rows.append(
                    QJsonObject { { "vote",
                                    QJsonObject { { "voteSeq", id },
                                                  { "team", kTeam },
                                                  { "title", QStringLiteral("Vote %1").arg(id) } } } });
            return TestReply::json(QJsonObject { { "result", rows } });
        });
        serve("GET", "/v3/vote", [](const TestRequest& r, int version) {
            // The id asked for is sent back, so the same route serves votes 61 and 62. The title
            // ends in the version; one of the places cuts off the six characters "Vote v" to read
            // it as a number.
            return TestReply::json(
                QJsonObject { { "result",
                                QJsonObject { { "voteSeq", r.query.queryItemValue("voteSeq").toLongLong() },
                                              { "userSeq", kWriter },
                                              { "team", kTeam },
                                              { "title", QStringLiteral("Vote v%1").arg(version) },
                                              { "endTime", 4102444800LL },
                                              { "itemType", "TEXT_TYPE" },
                                              { "status", "YES" },
                                              { "created", 1700000000 } } } });
        });
        // A to-do's window; its panel's route below wins over this one.
        serve("GET", "/v3/todo/{todo}", [](const TestRequest& r, int version) {
            // The version goes into the title, since a to-do's event carries just the id: a new
            // title in the window proves that a fetch was made after the event.
            return TestReply::json(
                QJsonObject { { "result",
                                QJsonObject { { "todoSeq", r.params.value("todo").toLongLong() },
                                              { "teamSeq", kTeam },
                                              { "title", QStringLiteral("To-do v%1").arg(version) },
                                              { "userSeq", kWriter },
                                              { "deadline", 4102444800LL },
                                              { "todoType", "PROGRESS" },
                                              { "assignUsers", QJsonArray() } } } });
        });
        // The notification panels: 5000 and up.
        const QVector<QPair<QString, const char*>> panels {
            { QStringLiteral("/v3/schedule/inform"), "scheduleSeq" },
            { QStringLiteral("/v3/todo/inform"), "todoSeq" }
        };
        // Two panels whose answers differ in one field name. The handler keeps that name as a
        // pointer, which stays good after the list is gone because it points to a string literal.
        for (const auto& panel : panels) {
            const char* subject = panel.second;
            serve("GET", panel.first, [subject](const TestRequest& r, int version) {
                const int way = queryInt(r, "way", 0);
                // The item's id is the notification's less 4000: notification 5012 is about item
                // 1012, the schedule that the twelfth event names.
                QJsonArray notis;
                // Newer ones oldest first, as the panel puts each on top.
                for (qint64 id : pageOf(5000, 5000 + version, queryInt(r, "count", 20), way,
                                        r.query.queryItemValue("start").toLongLong(), way == 2))
                    notis.append(informJson(id, subject, id - 4000));
                return TestReply::json(QJsonObject { { "result", QJsonObject { { "notis", notis } } } });
            });
        }
        serve("GET", "/v3/inform/feeds/0/{size}/{direction}/{start}", [](const TestRequest& r, int version) {
            // Newest first in both directions, unlike the two panels above, whose newer pages come
            // oldest first.
            QJsonArray notis;
            for (qint64 id :
                 pageOf(5000, 5000 + version, r.params.value("size").toInt(),
                        r.params.value("direction").toInt(), r.params.value("start").toLongLong()))
                notis.append(QJsonObject { { "noti", id },
                                           { "type", "feed" },
                                           { "status", 1 },
                                           { "user", kWriter },
                                           { "feed", id },
                                           { "feedgroup", kGroup },
                                           { "team", kTeam },
                                           { "content", "Post" },
                                           { "len", 4 } });
            return TestReply::json(QJsonObject { { "notis", notis } });
        });
        serve("GET", "/v3/system/notice/news/", [](const TestRequest&, int version) {
            // The count is the version itself, so after forty events the badge should read 40.
            return TestReply::json(QJsonObject {
                { "notis",
                  QJsonArray { QJsonObject {
                      { "category", 1 }, { "categoryname", "News" }, { "cnt", version } } } } });
        });
        // Notes 3000 and up.
        serve("GET", "/v3/notes/{limit}/{mode}/{cursor}", [](const TestRequest& r, int version) {
            // Size, direction and start are parts of the path here, not query parameters as in the
            // boxes.
            QJsonArray notes;
            for (qint64 id : pageOf(3000, 3000 + version, r.params.value("limit").toInt(),
                                    r.params.value("mode").toInt(), r.params.value("cursor").toLongLong()))
                notes.append(QJsonObject { { "team", kTeam },
                                           { "note", id },
                                           { "user", kWriter },
                                           { "title", QStringLiteral("Note %1").arg(id) },
                                           { "created", 1700000000 + id } });
            return TestReply::json(QJsonObject { { "notes", notes } });
        });
        serve("GET", "/v3/schedule", [](const TestRequest& r, int version) {
            // The times stay fixed and just the title moves on. The day is the one the schedule
            // window is opened for, 17 May 2024.
            return TestReply::json(QJsonObject {
                { "result",
                  QJsonObject { { "scheduleSeq", r.query.queryItemValue("scheduleSeq").toLongLong() },
                                { "teamSeq", kTeam },
                                { "creatorSeq", kWriter },
                                { "title", QStringLiteral("Schedule v%1").arg(version) },
                                { "startDate", "20240517" },
                                { "startTime", "0900" },
                                { "endDate", "20240517" },
                                { "endTime", "1000" } } } });
        });
        serve("GET", "/v3/user/bookmark", [](const TestRequest&, int version) {
            // The answer is a bare array with a single favourite, whose path changes with the
            // version. The panel shows the new name only if it has fetched again.
            return TestReply::json(
                QJsonArray { QJsonObject { { "path", QStringLiteral("/Crew %1/").arg(version) } } });
        });
        // To-dos 6000 and up, the newest first; groups 700 and up.
        serve("GET", "/v3/todo/box", [](const TestRequest& r, int version) {
            // Direction and cursor are left aside: the route gives the first page whatever is
            // asked, so a new to-do turns up at its top.
            QJsonArray todos;
            for (qint64 id : pageOf(6000, 6000 + version, queryInt(r, "count", 20), 0, 0))
                todos.append(QJsonObject { { "todoSeq", id },
                                           { "teamSeq", kTeam },
                                           { "title", QStringLiteral("To-do %1").arg(id) },
                                           { "userSeq", kWriter },
                                           { "todoType", "PROGRESS" },
                                           { "lastUpdate", 1765600000 } });
            return TestReply::json(QJsonObject { { "result", QJsonObject { { "todoList", todos } } } });
        });
        serve("GET", "/v3/feedgroups/{team}", [](const TestRequest&, int version) {
            // The whole list with no paging: group 700 alone at version 0, groups 700 to 712 at
            // version 12.
            QJsonArray groups;
            for (qint64 id = 700; id <= 700 + version; ++id)
                groups.append(QJsonObject { { "feedgroup", id },
                                            { "team", kTeam },
                                            { "groupname", QStringLiteral("Group %1").arg(id) },
                                            { "issubscribed", 1 } });
            return TestReply::json(QJsonObject { { "feedgroups", groups } });
        });
        // Requests that some windows make beside the ones measured. Their answers do not depend on
        // the version, and as they do not go through serve() they are not held either.
        service_.route("GET", "/v3/user/schedule",
                       TestReply::json(QJsonObject { { "result", QJsonArray() } }));
        service_.route("GET", "/v3/schedule/holiday", TestReply::empty(204));
        service_.route("GET", "/v3/news/{category}", TestReply::json(QJsonObject {}));
    }

    // ---- the places: what is open, what each event does, what shows

    struct Place
    {
        // Called with the version already raised, so what the event names can be found in the
        // service when the fetch comes.
        std::function<void(int version)> fire;
        // Read again at each check, so the function looks up the row or window anew and does not
        // keep what it showed earlier. It is compared as text with newest() for the same version.
        std::function<QString()> shown;
        std::function<QString(int version)> newest;
        int most = 3; // fetches the burst may cost
        // What must hold after every answer of the poll (the rows never go empty).
        std::function<bool()> steady;
    };

    // Opens the place by name, waits for its first load at version 0 and fills in the Place. False
    // means that it did not come up in time or that the name is unknown. The functions stored in
    // the Place run after this method has returned, so they hold copies and guarded pointers, not
    // its locals.
    bool openPlace(const QString& name, HeadWidget* head, Place* place)
    {
        RecentFeedWidget* recent = head->Form().recentFeedWidget_;
        // A pattern for the feed events. The lambdas below take a copy and set the fields that
        // differ, which is why they are marked mutable.
        get_events_Ret::Event_Feed feed;
        feed.team = kTeam;
        feed.feedgroup = kGroup;
        feed.user = kWriter;
        // Matches the whole path, so that "/v3/vote" does not count the vote box's "/v3/vote/box"
        // as well.
        const auto fromPath = [](const QString& path) {
            return [path](const TestRequest& r) { return r.method == "GET" && r.path == path; };
        };
        if (name == "posts" || name == "group") {
            // A group of its own each time: the alert holder keeps a group once known.
            const qint64 group = name == "posts" ? kGroup : ++unknownGroup_;
            // The pane must have its first posts before the burst, or its first load would be
            // counted among the fetches the events cost.
            if (!QTest::qWaitFor([recent] { return !recent->Feeds().isEmpty(); }, 10000))
                return false;
            if (name == "posts")
                counted_ = [](const TestRequest& r) { return r.path.startsWith("/v3/feeds/10/"); };
            else
                counted_ = fromPath(QStringLiteral("/v3/feedgroup/%1").arg(group));
            // The pane has asked for newer posts before the burst too, so the count so far is
            // taken off later.
            const int asked = recent->NewerRequests();
            place->fire = [head, feed, group](int version) mutable {
                feed.EventType = EventType::FeedCreated;
                feed.feedgroup = group;
                feed.feed = 100 + version;
                head->OnEventNewFeed(&feed);
            };
            if (name == "posts") {
                place->shown = [recent] { return QString::number(recent->Feeds().first().feed); };
                place->newest = [](int version) { return QString::number(100 + version); };
                // Forty new posts fill four pages of ten, and three more fetches are allowed for
                // the held one and those around it: seven.
                place->most = 3 + kEvents / 10;
            } else {
                // Every event went on once the group's record came: the panes asked twice each.
                place->shown = [recent, asked] { return QString::number(recent->NewerRequests() - asked); };
                // Forty events must lead to eighty requests for newer posts, though the record
                // they waited for was fetched once. An event dropped during the wait would show
                // here as a smaller number.
                place->newest = [](int version) { return QString::number(2 * version); };
                place->most = 1;
            }
            return true;
        }
        if (name == "vote box") {
            head->OpenVoteBox(kTeam);
            QPointer<VoteBoxDlg> box = head->GetVoteBoxDlg();
            // The box can be closed while the test waits, so it is held by a guarded pointer.
            if (!box
                || !QTest::qWaitFor([box] { return box->ListWidget()->topLevelItemCount() == 1; }, 10000))
                return false;
            // The entries are picked by position: 0 is the first sort key and 4 the first order
            // after the separator. With the newest at the top, Row(0) is the vote to compare.
            const QList<QAction*> menu = box->FilterMenu()->actions(); // keys, separator, orders
            menu.at(0)->trigger(); // created
            menu.at(4)->trigger(); // newest first
            // Changing the order can make the box fetch again. Those requests have to be over
            // before the burst, with the one vote of version 0 still listed.
            if (!testkit::settle(service_) || box->ListWidget()->topLevelItemCount() != 1)
                return false;
            counted_ = fromPath(QStringLiteral("/v3/vote/box"));
            VoteEvents* events = head->GetVoteEvents();
            place->fire = [events](int version) {
                get_events_Ret::Event_Vote e;
                e.EventType = EventType::VoteCreated;
                e.team = kTeam;
                e.vote = 1000 + version;
                events->OnEventNewVote(&e);
            };
            place->shown = [box] { return QString::number(box->ListWidget()->Row(0)->VoteSeq()); };
            place->newest = [](int version) { return QString::number(1000 + version); };
            // Two pages of twenty for the forty votes, and three fetches besides.
            place->most = 3 + kEvents / 20;
            return true;
        }
        // Both places use the same kind of panel. The branches differ in the window that holds it,
        // the event and the route; waiting for the list and reading it is shared below.
        if (name == "calendar's notifications" || name == "to-do box's notifications") {
            InformPanelWidget* panel = nullptr;
            if (name == "calendar's notifications") {
                head->ShowScheduleDlg(kTeam);
                ScheduleDlg* calendar = head->GetScheduleDlg();
                if (!calendar)
                    return false;
                calendar->ShowInformPanel();
                panel = calendar->InformPanel();
                counted_ = fromPath(QStringLiteral("/v3/schedule/inform"));
                place->fire = [head](int version) {
                    get_events_Ret::Event_Schedule e;
                    e.EventType = EventType::ScheduleCreated;
                    e.team = kTeam;
                    // The event names the schedule that the matching notification is about: 1000
                    // and the version.
                    e.schedule = 1000 + version;
                    e.user = kWriter;
                    head->OnEventSchedule(&e);
                };
            } else {
                head->ShowTodoBox(kTeam);
                TodoBox* box = head->GetTodoBox();
                if (!box)
                    return false;
                // The panel is brought up with the button the user has for it, and taken from the
                // box after that.
                box->AlarmButton()->click();
                panel = box->InformPanel();
                counted_ = fromPath(QStringLiteral("/v3/todo/inform"));
                // A new to-do's event: the box's first page and its panel, each through its gate.
                place->fire = [head](int version) {
                    get_events_Ret::Event_Todo e;
                    e.EventType = EventType::TodoCreated;
                    e.team = kTeam;
                    e.todo = 6000 + version;
                    e.user = kWriter;
                    head->OnTodoEvent(&e);
                };
            }
            QPointer<InformPanelWidget> guard(panel);
            // The list is looked up at each call, so the wait below also covers a panel that has
            // not made its list yet.
            const auto list = [guard] { return guard->findChild<InformPanelListWidget*>(); };
            if (!guard || !QTest::qWaitFor([list] { return list() && list()->count() == 1; }, 10000))
                return false;
            place->shown = [list] { return QString::number(list()->Row(0)->NotifySeq()); };
            place->newest = [](int version) { return QString::number(5000 + version); };
            // The allowance follows the panel's own page size: the pages needed for forty
            // notifications, and three more.
            place->most = 3 + kEvents / InformPanelWidget::kPageSize;
            return true;
        }
        if (name == "feed notifications") {
            // Owned by the test object, because the burst goes on using the panel after this
            // method has returned. cleanup() destroys it.
            notify_ = std::make_unique<NotifyWidget>();
            // Shown and active: it hides when it loses activation.
            notify_->show();
            notify_->activateWindow();
            FeedInformList* list = notify_->List();
            // The activation is awaited before the list: a panel that became active and lost it
            // again would be hidden by the time of the burst.
            if (!QTest::qWaitForWindowActive(notify_.get())
                || !QTest::qWaitFor([list] { return list->count() == 1; }, 10000))
                return false;
            counted_ = [](const TestRequest& r) { return r.path.startsWith("/v3/inform/feeds/"); };
            NotifyWidget* panel = notify_.get();
            place->fire = [panel, feed](int version) mutable {
                feed.EventType = EventType::FeedCreated;
                feed.feed = 100 + version;
                panel->OnEventNotify(&feed);
            };
            // Item 0 is the newest. The cast is unchecked and relies on the list holding items of
            // this type in its first row.
            place->shown
                = [list] { return QString::number(static_cast<FeedInformListItem*>(list->item(0))->noti); };
            place->newest = [](int version) { return QString::number(5000 + version); };
            place->most = 3 + kEvents / 20;
            return true;
        }
        if (name == "notice badge") {
            ArimiWidget* centre = ArimiWidget::instance();
            // The notification centre is one object for the whole run and may still show the total
            // of an earlier row. Asking again at version 0 brings it back to 0, the value
            // runBurst() expects before it starts.
            centre->UpdateArimiBadge();
            if (!testkit::settle(service_))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/system/notice/news/"));
            // The event carries no number, so the total can become 40 only through a fetch.
            place->fire = [head](int) {
                get_events_Ret::Event_Notice e;
                e.EventType = EventType::NoticeCreated;
                head->OnEventNews(&e);
            };
            place->shown = [centre] { return QString::number(centre->UnreadTotal()); };
            place->newest = [](int version) { return QString::number(version); };
            return true;
        }
        if (name == "note box") {
            head->ShowNoteBoxDlg(true);
            QPointer<NoteBoxDlg> box = head->GetNoteBoxDlg();
            if (!box || !QTest::qWaitFor([box] { return box->List()->topLevelItemCount() == 1; }, 10000))
                return false;
            // Counted by the start of the path, since the cursor at its end changes from page to
            // page.
            counted_ = [](const TestRequest& r) { return r.path.startsWith("/v3/notes/"); };
            place->fire = [box](int version) {
                get_events_Ret::Event_Note e;
                e.EventType = EventType::NoteCreated;
                e.team = kTeam;
                e.note = 3000 + version;
                e.user = kWriter;
                // Given straight to the box here and not through the header, unlike most of the
                // other places.
                box->OnEventNewNote(&e);
            };
            place->shown = [box] { return QString::number(box->List()->FirstNoteId()); };
            place->newest = [](int version) { return QString::number(3000 + version); };
            place->most = 3 + kEvents / 20;
            return true;
        }
        if (name == "post view" || name == "reply in a post view" || name == "post's row") {
            // The group's record is put into the list by hand, as the route for the group list
            // knows just groups 700 and up.
            head->Form().groupListWidget_->SetFeedGroups(groupRecords(kTeam, { kGroup }), 0, 0);
            feed.feed = kPost;
            if (name == "post's row") {
                feed_info row = post(kPost, kGroup, kTeam, kWriter);
                row.content = QStringLiteral("Edit 0");
                // The row is made here with the text of version 0, so no first fetch is needed and
                // the starting check holds.
                recent->SetFeeds({ row });
                // Post 5 is asked for as the first one newer than 4, which gives
                // "/v3/feeds/1/2/4": one post, newer, from 4.
                counted_ = fromPath(QStringLiteral("/v3/feeds/1/2/%1").arg(kPost - 1));
                place->shown = [recent] { return recent->FindItem(kPost)->feed.content; };
                place->newest = [](int version) { return QStringLiteral("Edit %1").arg(version); };
            } else {
                head->ShowFeedInPane(kPost, 0, false);
                QPointer<FeedDetailView> view = head->GetFeedDetailView();
                // The view may go away during the wait. The wait then ends at once, and the second
                // test of the pointer turns that into a failure.
                if (!view || !QTest::qWaitFor([view] { return !view || view->IsLoaded(); }, 10000) || !view
                    || !testkit::settle(service_))
                    return false;
                if (name == "post view") {
                    counted_ = fromPath(QStringLiteral("/v3/feed/%1").arg(kPost));
                    // Trimmed, as the view's text may have white space around the post that is not
                    // part of the content.
                    place->shown = [view] { return view->ContentText().trimmed(); };
                    place->newest = [](int version) { return QStringLiteral("Edit %1").arg(version); };
                } else {
                    counted_ = fromPath(QStringLiteral("/v3/feed/reply/%1").arg(kReply));
                    place->shown = [view] {
                        // The reply's row is found by its id at each call; while there is none,
                        // the empty text simply does not match.
                        DetailReplyItemWidget* row = view->ReplyList()->ItemWidgetOf(kReply);
                        return row ? row->Reply().content : QString();
                    };
                    place->newest = [](int version) { return QStringLiteral("Reply %1").arg(version); };
                    // A reply has an event and a handler of its own, so this branch returns early.
                    // The two other places of this block share the event for an edited post below.
                    place->fire = [head, feed](int) mutable {
                        feed.EventType = EventType::FeedChangeReply;
                        feed.reply = kReply;
                        head->OnEventModifyReply(&feed);
                    };
                    return true;
                }
            }
            place->fire = [head, feed](int) mutable {
                feed.EventType = EventType::FeedChangeFeed;
                head->OnEventModifyFeed(&feed);
            };
            return true;
        }
        if (name == "vote window") {
            vote_info vote;
            vote.voteSeq = 61;
            vote.team = kTeam;
            head->ShowVote(vote);
            QPointer<VoteWidget> window = head->FindVoteWidget(61);
            // The window's first fetch must have been answered, so that its title stands at "Vote
            // v0" when the burst begins.
            if (!window || !QTest::qWaitFor([window] { return window->IsLoaded(); }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/vote"));
            VoteEvents* events = head->GetVoteEvents();
            place->fire = [events](int) {
                get_events_Ret::Event_Vote e;
                // Just the vote's id goes with the event, not the item that was added; the window
                // must fetch the vote to learn what changed.
                e.EventType = EventType::VoteItemAdd;
                e.team = kTeam;
                e.vote = 61;
                events->OnEventNewVoteItemAdd(&e);
            };
            place->shown = [window] { return window->VoteData().title; };
            place->newest = [](int version) { return QStringLiteral("Vote v%1").arg(version); };
            return true;
        }
        if (name == "to-do window") {
            head->ShowTodo(kTeam, 71);
            QPointer<TodoWidget> window = head->FindTodoWidget(71);
            // Waits for the title itself, which shows that the record of version 0 has arrived and
            // been taken over.
            if (!window || !QTest::qWaitFor([window] { return window->Todo().title == "To-do v0"; }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/todo/71"));
            place->fire = [head](int) {
                get_events_Ret::Event_Todo e;
                e.EventType = EventType::TodoEdit;
                e.team = kTeam;
                e.todo = 71;
                e.user = kWriter;
                head->OnTodoEvent(&e);
            };
            place->shown = [window] { return window->Todo().title; };
            place->newest = [](int version) { return QStringLiteral("To-do v%1").arg(version); };
            return true;
        }
        if (name == "schedule window") {
            // The day is that of the schedule in the route's answer.
            head->ShowScheduleDetail(kTeam, 812, QDate(2024, 5, 17));
            QPointer<ScheduleDetailDlg> window = head->FindScheduleDetail(812);
            if (!window
                || !QTest::qWaitFor([window] { return window->Schedule().title == "Schedule v0"; }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/schedule"));
            place->fire = [head](int) {
                get_events_Ret::Event_Schedule e;
                e.EventType = EventType::ScheduleEdit;
                e.team = kTeam;
                e.schedule = 812;
                e.user = kWriter;
                head->OnEventSchedule(&e);
            };
            place->shown = [window] { return window->Schedule().title; };
            place->newest = [](int version) { return QStringLiteral("Schedule v%1").arg(version); };
            return true;
        }
        if (name == "favourites") {
            // The favourites are switched on before the panel is made, as the tree it loads next
            // is the one the test reads.
            UserConfig::instance()->SetUserFavorites(true);
            panel_ = std::make_unique<DepartmentDlg>();
            panel_->resize(360, 700);
            panel_->show();
            DepartmentDlg* panel = panel_.get();
            panel->ReloadTree(kTeam);
            // The first favourite's path is read from the panel's own entries. An empty list gives
            // an empty text and so keeps the wait going.
            const auto first = [panel] {
                const QVector<tree_item_info> entries = panel->CollectFavorites();
                return entries.isEmpty() ? QString() : entries.first().path;
            };
            if (!QTest::qWaitFor([first] { return first() == "/Crew 0/"; }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/user/bookmark"));
            // What a member's arrival, exit or block in the team asks of the panel.
            place->fire = [panel](int) { panel->ReloadTree(kTeam); };
            place->shown = first;
            place->newest = [](int version) { return QStringLiteral("/Crew %1/").arg(version); };
            return true;
        }
        // A name in the data table that matches no branch fails the row, and runBurst() prints it.
        return false;
    }

    // The places whose fetches went around the gate: each driven by its
    // events, or by the user's own change in the middle of a burst.
    bool openGatedPlace(const QString& name, HeadWidget* head, Place* place)
    {
        const auto fromPath = [](const QString& path) {
            return [path](const TestRequest& r) { return r.method == "GET" && r.path == path; };
        };
        // Same contract as openPlace(): wait for version 0, then fill in the Place. The branches
        // here can also set steady, which is checked during the burst and not just at its end.
        if (name == "to-do box") {
            head->ShowTodoBox(kTeam);
            QPointer<TodoBox> box = head->GetTodoBox();
            // The list mixes rows that are dates with rows that are to-dos, so the first real
            // to-do is searched for. No list, or none with a to-do in it, gives an empty text.
            const auto first = [box] {
                TodoBoxTreeWidget* list = box ? box->List() : nullptr;
                for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
                    if (!list->Row(i)->isDateRow)
                        return QString::number(list->Row(i)->todo.todoSeq);
                }
                return QString();
            };
            if (!box || !QTest::qWaitFor([first] { return first() == "6000"; }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/todo/box"));
            place->fire = [head](int version) {
                get_events_Ret::Event_Todo e;
                e.EventType = EventType::TodoCreated;
                e.team = kTeam;
                e.todo = 6000 + version;
                e.user = kWriter;
                head->OnTodoEvent(&e);
            };
            place->shown = first;
            place->newest = [](int version) { return QString::number(6000 + version); };
            // Catches a box that clears its rows when it asks and fills them when the answer
            // comes: while the fetch is held, it would stand empty.
            place->steady = [first] { return !first().isEmpty(); };
            return true;
        }
        if (name == "group list") {
            GroupListWidget* groups = head->Form().groupListWidget_;
            // The highest id is taken instead of the first or last row, so the result does not
            // depend on how the list is sorted.
            const auto newest = [groups] {
                qint64 id = 0;
                for (const GroupListWidget::Row& row : groups->Rows())
                    id = qMax(id, row.record.feedgroup);
                return QString::number(id);
            };
            groups->RequestFeedGroups(0);
            if (!QTest::qWaitFor([newest] { return newest() == "700"; }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/feedgroups/%1").arg(kTeam));
            place->fire = [head](int version) {
                get_events_Ret::Event_FeedGroup e;
                e.EventType = EventType::FeedGroupJoin;
                e.team = kTeam;
                e.feedgroup = 700 + version;
                head->OnEventFeedGroupConfigChange(&e);
            };
            place->shown = newest;
            place->newest = [](int version) { return QString::number(700 + version); };
            return true;
        }
        if (name == "vote window, the user's change") {
            vote_info vote;
            // A vote other than the 61 of the other place, so the window opened here is one of its
            // own.
            vote.voteSeq = 62;
            vote.team = kTeam;
            head->ShowVote(vote);
            QPointer<VoteWidget> window = head->FindVoteWidget(62);
            if (!window || !QTest::qWaitFor([window] { return window->IsLoaded(); }, 10000))
                return false;
            counted_ = fromPath(QStringLiteral("/v3/vote"));
            VoteEvents* events = head->GetVoteEvents();
            place->fire = [events, window](int version) {
                // The user's own pick is answered while the first fetch,
                // which went before it, is out.
                if (version == kPerAnswer + 2 && window) {
                    // This is event 6, the second of the second answer. The first fetch was held
                    // during the first answer and is released after the third at the earliest, so
                    // the user's reload meets it while it is still out.
                    window->ReloadVote();
                    return;
                }
                get_events_Ret::Event_Vote e;
                e.EventType = EventType::VoteItemAdd;
                e.team = kTeam;
                e.vote = 62;
                events->OnEventNewVoteItemAdd(&e);
            };
            place->shown = [window] { return window ? window->VoteData().title : QString(); };
            place->newest = [](int version) { return QStringLiteral("Vote v%1").arg(version); };
            // No older answer lands after a newer one: one fetch at a time.
            auto seen = std::make_shared<int>(0);
            // The highest version shown so far is shared through a pointer, because copies of the
            // stored function must agree on it. The exchange gives back the earlier maximum and
            // stores the new one: after 12, a title with 4 compares 4 with 12 and fails. A window
            // that is gone counts as -1 and fails too.
            place->steady = [window, seen] {
                const int shown = window ? window->VoteData().title.mid(6).toInt() : -1;
                return shown >= std::exchange(*seen, qMax(*seen, shown));
            };
            // One above the usual three, as this burst has a reload of the user's own in it.
            place->most = 4;
            return true;
        }
        return false;
    }

    // Raised before use, so the two rows for the group record ask for groups 901 and 902.
    qint64 unknownGroup_ = 900;
    // These two belong to the rows that open them and are null otherwise. cleanup() resets both,
    // whether they are set or not.
    std::unique_ptr<NotifyWidget> notify_;
    std::unique_ptr<DepartmentDlg> panel_;

    using Opener = bool (TestEventBursts::*)(const QString&, HeadWidget*, Place*);

    // Opens the place, lets its first loads run out, then fires the burst with one fetch held for
    // the given number of answers. After that it moves the clock until nothing is pending and
    // checks two things: the newest state shows, and the fetches stayed within the allowance.
    // Either alone would be easy to meet, by fetching for each event or by not fetching at all.
    void runBurst(const QString& place, int heldAnswers, Opener open)
    {
        // The news counts and the views ask only in a session.
        SessionState::MainWindowValues().signedIn = true;
        // A failed check returns from the middle of this method, so the flag is put back by the
        // guard and not by a last line.
        const auto signedOut = qScopeGuard([] { SessionState::MainWindowValues().signedIn = false; });
        // Made before the header, and so destroyed after it: the header and its views find the
        // test's clock for as long as they live.
        testkit::TestClock clock;
        auto head = shownHeader();
        QVERIFY(head);
        Place at;
        QVERIFY2((this->*open)(place, head.get(), &at), qPrintable(place));
        // The gathering delays of the first loads are over.
        for (int i = 0; i < 100 && clock.pending() > 0; ++i) {
            // A timer that runs can send a fetch, whose answer may start another timer. So they
            // are run one by one with the service settled after each, up to a hundred times.
            clock.runNext();
            QVERIFY(testkit::settle(service_));
        }
        // The place must stand at version 0 here. A leftover from the row before would make the
        // final comparison say little.
        QCOMPARE(at.shown(), at.newest(0));
        // From now on a gathering delay ends only when the test moves the clock, so the number of
        // fetches does not depend on how fast the machine is.
        clock.setMode(testkit::TestClock::Manual);
        QVERIFY(testkit::startCounting(service_));
        // Armed after the counting has begun, so the request that gets held is one the burst
        // caused and not a late one of the opening.
        holding_ = true;
        for (int answer = 0; answer < kAnswers; ++answer) {
            for (int i = 0; i < kPerAnswer; ++i)
                at.fire(++version_);
            if (answer == 0)
                QTRY_COMPARE_WITH_TIMEOUT(service_.heldCount(kHold), 1, 10000);
            // The held request stays unanswered on purpose; its number is passed along so that it
            // does not keep the service from counting as settled.
            QVERIFY(testkit::settle(service_, 10000, service_.heldCount(kHold)));
            if (at.steady)
                QVERIFY2(at.steady(), qPrintable(QStringLiteral("after answer %1").arg(answer)));
            // The held fetch is answered with what it found: the events
            // since are not in it. (A fetch the client gave up is gone.)
            if (answer + 1 == heldAnswers) {
                // With three held answers this comes after event 12, with ten after the last one.
                // In the second case the old answer is the last thing to arrive before the drain
                // below, and the place must still go on to version 40.
                service_.wake(kHold);
                QVERIFY(testkit::settle(service_));
                if (at.steady)
                    QVERIFY2(at.steady(), "after the held fetch's answer");
            }
        }
        // What gathered during the burst goes out now. A fetch can start a new delay, so the clock
        // is moved a step at a time until none is left.
        for (int i = 0; i < 100 && clock.pending() > 0; ++i) {
            clock.advance(FetchGate::kGatherMs);
            QVERIFY(testkit::settle(service_));
        }
        const int fetches = countedRequests();
        // Written to the log for passing rows too, which shows how close a place is to its
        // allowance.
        qInfo("%s: %d events in %d answers, %d fetches, showing %s of %s", qPrintable(place), kEvents, kAnswers,
              fetches, qPrintable(at.shown()), qPrintable(at.newest(version_)));
        QCOMPARE(at.shown(), at.newest(version_));
        QVERIFY2(fetches <= at.most, qPrintable(QStringLiteral("%1 fetches").arg(fetches)));
    }

private slots:
    // The service and the objects that live for the whole run are set up here, in order:
    // configuration, service and routes, and then the main window, whose requests need an answer.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        new GlobalConfig(this);
        if (!UserConfig::instance())
            UserConfig::Create(QStringLiteral("bursts@zentro.example"), this);
        SetTraceLevel(2);
        QVERIFY(serveClient(service_));
        routeService();
        QVERIFY(MainWindow::instance());
        // The clock is a static setting that holds a pointer to this object, so cleanupTestCase()
        // has to clear it before the object goes.
        HeadWidget::SetPaneClock([this] { return now_; });
        // The records and most events name user 9 as their writer, so that user is put into the
        // pool beforehand.
        user_info writer;
        writer.index = kWriter;
        writer.teamIndex = kTeam;
        writer.name = QStringLiteral("Writer");
        TeamPool::instance()->AddUser(writer);
        // The group's posts raise no toast.
        feedgroup_alert_info alert;
        alert.feedgroup = kGroup;
        GroupInfoCache::instance()->SetValue(kGroup, alert);
        // Notes are quietened the same way, so that the events of the note box bring up no window
        // over the one under test.
        GroupInfoCache::instance()->noteAlert = 0;
    }

    void cleanupTestCase() { HeadWidget::SetPaneClock({}); }

    // Takes the service back to version 0 and clears what the last row left: what to count, the
    // holding and the queued boxes. The routes stay as they are, since they read the version when
    // asked.
    void init()
    {
        config_->useTodo = config_->useSchedule = true;
        MainWindow::SetCurrentTeamId(kTeam, false);
        version_ = 0;
        counted_ = nullptr;
        holding_ = heldOut_ = false;
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // The holding ends before the release, so a request that comes in while the windows close
        // is not held in its turn. The wake matters when a row failed halfway: the request still
        // held would keep the service from settling at the end.
        holding_ = false;
        service_.wake(kHold);
        // The two panels go before the remaining windows are closed, so the loop below does not
        // meet them.
        notify_.reset();
        panel_.reset();
        // The windows a place opened go: none takes the next one's activation.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->close();
        }
        // Closing can send requests too; they are finished here, so that none runs into the next
        // row's count.
        QVERIFY(testkit::settle(service_));
    }

    // A burst of events over many answers of the poll, a fetch of the place
    // held while the first answers come, or while all of them come: the
    // place costs the service a few fetches, not one per event or per
    // answer, and shows the newest state at the end, what came while its
    // fetch was out included.
    void burstCostsAFewFetchesAndShowsTheNewest_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("heldAnswers"); // answers that come while the first fetch is out
        // The first text names the row, the second is the name that openPlace() looks for. The two
        // have to be kept in step with its branches.
        const QPair<const char*, const char*> places[] = {
            { "news feed: new posts, page by page", "posts" },
            { "a new post's group record", "group" },
            { "vote box: new votes", "vote box" },
            { "calendar's notification panel", "calendar's notifications" },
            { "to-do box's notification panel", "to-do box's notifications" },
            { "feed notification panel", "feed notifications" },
            { "notification centre's badge", "notice badge" },
            { "note box: new notes", "note box" },
            { "post view: its post edited", "post view" },
            { "post view: a reply edited", "reply in a post view" },
            { "feed pane: a listed post edited", "post's row" },
            { "vote window: items added", "vote window" },
            { "to-do window: edited", "to-do window" },
            { "schedule window: edited", "schedule window" },
            { "organisation panel: members changed", "favourites" },
        };
        for (const auto& place : places) {
            // Fifteen places twice over make thirty rows. With three held answers the old reply
            // comes in the middle of the burst, with ten at its very end.
            QTest::addRow("%s, a fetch out at its start", place.first) << place.second << kHeldAnswers;
            QTest::addRow("%s, a fetch out to its end", place.first) << place.second << kAnswers;
        }
    }

    void burstCostsAFewFetchesAndShowsTheNewest()
    {
        QFETCH(QString, place);
        QFETCH(int, heldAnswers);
        runBurst(place, heldAnswers, &TestEventBursts::openPlace);
    }

    // The places that went around the gate, through their event handlers:
    // the same burst costs them a few fetches and ends at the newest.
    void gatedPlacesThroughTheirEvents_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("heldAnswers");
        const QPair<const char*, const char*> places[] = {
            { "to-do box: new to-dos", "to-do box" },
            { "group list: groups joined", "group list" },
            { "vote window: items added and the user's own pick", "vote window, the user's change" },
        };
        // Two rows for each of the three places, with the same two lengths of holding as above.
        for (const auto& place : places) {
            QTest::addRow("%s, a fetch out at its start", place.first) << place.second << kHeldAnswers;
            QTest::addRow("%s, a fetch out to its end", place.first) << place.second << kAnswers;
        }
    }

    void gatedPlacesThroughTheirEvents()
    {
        QFETCH(QString, place);
        QFETCH(int, heldAnswers);
        // The opener is all that differs from the other burst test; the course and the checks are
        // those of runBurst().
        runBurst(place, heldAnswers, &TestEventBursts::openGatedPlace);
    }

    // A colleague writes 1,000 messages into the open room, its events
    // coming as they are written. A list at its bottom follows them to the
    // newest, however it got there: a wheel turned down at the bottom
    // before or during the burst, the End key, the new-message bar clicked,
    // the bar dragged to (nearly) its end and the list made lower then.
    // A window that is not active, with more than three unread, stops where
    // the user was and names the newest in the new-message bar. A burst: the
    // event poll brings more than a page of messages within each gathering
    // delay of the window's pages.
    void chatFollowsABurstToTheNewest_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("wheel turned at the bottom before the burst") << "wheel before";
        QTest::newRow("wheel during the burst") << "wheel during";
        QTest::newRow("End key") << "end key";
        QTest::newRow("new-message bar clicked") << "notice";
        QTest::newRow("bar dragged to the end, the list made lower") << "dragged";
        QTest::newRow("window not active") << "inactive";
    }

    // Opens a room with its old messages read, brings the list to its bottom in the way the row
    // names, and writes a thousand messages with an event for each. A window that follows must end
    // with the last one in sight; an inactive one must stop and keep the user's place.
    void chatFollowsABurstToTheNewest()
    {
        QFETCH(QString, way);
        constexpr int kBurst = 1000;
        constexpr int kPerPoll = 10;
        // A poll brings ten messages and the clock moves after three polls, so thirty come within
        // each gathering delay.
        constexpr int kPollsPerDelay = 3;
        chatwin::DemoChat chat;
        // The chat has a service of its own. This puts the client back on the one the other rows
        // use and adds the writer to the pool again, also when a check below fails.
        const auto restore = qScopeGuard([this, &chat] {
            chat.stop();
            QVERIFY(serveClient(service_));
            user_info writer;
            writer.index = kWriter;
            writer.teamIndex = kTeam;
            writer.name = QStringLiteral("Writer");
            TeamPool::instance()->AddUser(writer);
        });
        QVERIFY(chat.start());
        const qint64 room = chat.makeRoom({ chat.colleague });
        const QVector<qint64> earlier = chat.write(room, 30, 0, QStringLiteral("earlier"));
        // The thirty earlier messages are marked read, so the window opens with nothing unread,
        // and the last of them is the user's place that the end of the test looks for.
        chat.store().markRead(room, chat.me, earlier.last());
        QPointer<ChattingDlg> dlg = chatwin::openWindow(chat.row(room));
        // Made after the guard above, so it runs before it: the window is closed while its service
        // is still there.
        const auto closeWindow = qScopeGuard([&dlg] {
            if (dlg)
                dlg->close();
        });
        QVERIFY(dlg);
        // Offscreen, a window closed elsewhere can leave none active.
        QApplication::setActiveWindow(dlg);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->PagingEnabled(), 15000);
        QVERIFY(chat.settle());
        // Delivers the calls still queued from the opening, so that none of them moves the list in
        // the middle of the steps below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        MsgListView* view = dlg->ListView();
        QScrollBar* bar = view->verticalScrollBar();
        // A list without a scroll range is at its top and its bottom at once, and the wheel could
        // not leave the end. So the room must have more rows than fit.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0 && dlg->IsListAtBottom(), 15000);

        // One notch is 120 units of wheel angle. A positive number turns up towards older
        // messages, a negative one down: -5 gives -600.
        const auto wheel = [view](int notches) {
            // Turned with the pointer over the rows.
            const QPoint at = view->viewport()->rect().center();
            QTest::mouseMove(view->viewport(), at);
            QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &event);
        };
        // Declared outside the branches because it has to stay the active window through the whole
        // burst.
        QWidget other;
        if (way == "wheel before") {
            // The list is at its end already, so this turn moves nothing. It must not be taken for
            // the user leaving the bottom.
            wheel(-5);
        } else if (way == "end key") {
            wheel(3);
            // Makes sure that the list has really left the bottom, or the key after it would prove
            // nothing.
            QVERIFY(!dlg->IsListAtBottom());
            view->setFocus();
            QTest::keyClick(view, Qt::Key_End);
            QVERIFY(dlg->IsListAtBottom());
        } else if (way == "notice") {
            wheel(3);
            QVERIFY(!dlg->IsListAtBottom());
            chat.write(room, 5, 0, QStringLiteral("while up"));
            // One event for the five messages is enough here: it tells the window that there is
            // something newer, and the list, being up, answers with the bar.
            dlg->OnEventUpdateRecentMsgs(quint64(chat.colleague));
            QTRY_VERIFY_WITH_TIMEOUT(dlg->MsgNotice() && dlg->MsgNotice()->isVisible(), 15000);
            TranslucentMsgNoticeDlg* notice = dlg->MsgNotice();
            // The bar may still be on its way to its place; a click is sent once it has reached
            // its final geometry.
            QTRY_COMPARE_WITH_TIMEOUT(notice->geometry(), notice->NoticeGeometry(), 5000);
            QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, notice->rect().center());
            QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible() && dlg->IsListAtBottom(), 15000);
        } else if (way == "dragged") {
            // A drag ends a pixel or two short of the end: at the bottom still.
            wheel(3);
            bar->setValue(bar->maximum() - 2);
            QVERIFY(dlg->IsListAtBottom());
            // The input pane dragged taller: the list is made lower.
            auto* splitter = qobject_cast<QSplitter*>(view->parentWidget());
            QVERIFY(splitter);
            QList<int> sizes = splitter->sizes();
            const int at = splitter->indexOf(view);
            // The index is needed to know which of the two panes is the list; 1 - at is the other
            // one. With sizes of 400 and 150 the list goes to 340 and the input to 210.
            QVERIFY(at >= 0 && sizes.size() == 2);
            const int before = view->height();
            sizes[at] -= 60;
            sizes[1 - at] += 60;
            splitter->setSizes(sizes);
            // Waits until the list is really lower, since the layout may follow the new sizes a
            // little later.
            QTRY_VERIFY_WITH_TIMEOUT(view->height() < before, 5000);
        } else if (way == "inactive") {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            QApplication::setActiveWindow(&other);
            QTRY_VERIFY_WITH_TIMEOUT(!dlg->isActiveWindow(), 5000);
        }
        QVERIFY(chat.settle());
        const bool followed = way != "inactive";
        // The inactive row starts at the bottom as well. What makes it stop is the lost activation
        // and not where it stood.
        QCOMPARE(dlg->IsListAtBottom(), true);

        // The gathering delays end when the test moves the clock: what the
        // window asks meanwhile waits for them, as it does for a fast writer.
        testkit::TestClock clock(testkit::TestClock::Manual);
        QVector<qint64> burst;
        // A hundred polls. The clock moves after polls 3, 6 and so on to 99; what the hundredth
        // leaves waiting is handled by the loop after this one.
        for (int written = 0, polls = 1; written < kBurst; written += kPerPoll, ++polls) {
            const QVector<qint64> poll = chat.write(room, kPerPoll, 0, QStringLiteral("burst"));
            burst += poll;
            if (!followed) {
                // The room list counts them unread.
                room_item_info unread;
                // The number is the total so far and the message is the first unread one of the
                // burst, not of this poll. The mask marks the unread fields as the ones to take
                // over.
                unread.room = room;
                unread.newcount = burst.size();
                unread.newmsg = burst.first();
                unread.update_mask = ROOM_FIELD_UNREAD;
                dlg->ApplyRoomUpdate(unread);
            }
            for (int i = 0; i < poll.size(); ++i)
                dlg->OnEventUpdateRecentMsgs(quint64(chat.colleague));
            // Half of the burst is 500, which the loop meets exactly once, as it counts in tens:
            // in the 51st poll.
            if (way == "wheel during" && written == kBurst / 2)
                wheel(-5);
            // The next poll's answer comes after the pages asked for this one.
            QVERIFY(chat.settle());
            if (polls % kPollsPerDelay == 0) {
                clock.advance(FetchGate::kGatherMs);
                QVERIFY(chat.settle());
            }
        }
        QCOMPARE(burst.size(), kBurst);
        // Lets the pages that are still waiting go out one delay after the other, for at most a
        // hundred steps.
        for (int i = 0; i < 100 && clock.pending() > 0; ++i) {
            clock.advance(FetchGate::kGatherMs);
            QVERIFY(chat.settle());
        }
        const MsgListModel& model = *view->Model();
        if (followed) {
            // The model's last message shows that everything was fetched; the checks after it show
            // that the list also scrolled there.
            QTRY_COMPARE_WITH_TIMEOUT(model.LastMessage(false)->msg, burst.last(), 60000);
            QVERIFY(chat.settle());
            QTRY_VERIFY_WITH_TIMEOUT(dlg->IsListAtBottom(), 15000);
            const QModelIndex newest = model.IndexOfMessage(burst.last());
            // A message missing from the model gives an invalid index with an empty rectangle,
            // which does not intersect the viewport and fails too.
            QVERIFY(view->viewport()->rect().intersects(view->visualRect(newest)));
            QVERIFY(!dlg->MsgNotice() || !dlg->MsgNotice()->isVisible());
            return;
        }
        // Stopped short of the newest, which the bar names, where the user
        // was; the first unread is in the list below.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MsgNotice() && dlg->MsgNotice()->isVisible(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->MsgNotice()->Message().msg, burst.last(), 15000);
        QVERIFY(chat.settle());
        // The list took in the beginning of the unread messages and stopped before the end. Both
        // checks are needed: a list that fetched nothing would pass the second alone.
        QVERIFY(model.IndexOfMessage(burst.first()).isValid());
        QVERIFY(!model.IndexOfMessage(burst.last()).isValid());
        // The user's place kept: the last message read still in sight.
        const QModelIndex seen = model.IndexOfMessage(earlier.last());
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(seen)));
        // Follows from the two before it: the old place is in sight and the unread rows that were
        // loaded lie below it.
        QVERIFY(!dlg->IsListAtBottom());
    }
};

ZENTRO_TEST_MAIN(TestEventBursts)
#include "tst_eventbursts.moc"
