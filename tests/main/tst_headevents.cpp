// The header as the owner of the session's event channel, against the demo
// service: every event kind the service pushes reaches its handler, the
// colleague's post, notice and note show their toasts and badges, the toast
// texts, one thread per session, a logout from inside a dispatch, a late
// answer of an ended session, a thread that does not stop in time, and the
// session parameters read at the start; an event about an item whose window
// is open reloads, closes or refreshes that window.

#include "../login/LoginFixture.h"
#include "Settle.h"
#include "TestMain.h"

#include "api/EdgeBaseLimits.h"
#include "api/EdgeConfig.h"
#include "api/ResponseEventThread.h"
#include "api/records/feed_response_records.h"
#include "api/records/note_records.h"
#include "api/records/vote_records.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "main/HeadWidget.h"
#include "main/TeamLinkMenu.h"
#include "main/TeamLinkWebView.h"
#include "note/NoteWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "platform/Registry.h"
#include "schedule/ScheduleDlg.h"
#include "schedule/ScheduleInformWidget.h"
#include "todo/TodoWidget.h"
#include "vote/VoteWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QWebFrame>
#include <QWebView>

using namespace login_test;

namespace {

// Reads the whole trace file afresh at each call, so a QTRY loop sees lines written since its last
// turn. A file that is not there or can't be opened gives an empty array: a waiting check then
// goes on waiting, while a check that a line is absent passes.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One entry for each toast shown since the last ClearShownToasts, in their order and with repeats.
// Callers use contains(), so neither the order nor the number of toasts of a kind matters to them.
QStringList toastKinds()
{
    QStringList kinds;
    for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts())
        kinds << t.kind;
    return kinds;
}

// An empty headline matches any toast of the kind. A caller that builds the headline from a
// looked-up name has to make sure first that the name is not empty.
bool hasToast(const QString& kind, const QString& headline)
{
    for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts()) {
        if (t.kind == kind && (headline.isEmpty() || t.headline == headline))
            return true;
    }
    return false;
}

// Many JSON bodies and expected trace lines below spell this team out as "team":1 or team:1
// instead of using the constant. Changing it here alone puts those rows out of step with the ones
// built with arg(kTeam).
const qint64 kTeam = 1;
const qint64 kGroup = 700;

} // namespace

// Most tests sign in to a session, push an event or call a handler of the header directly, and
// then read the effect from three places: the trace log, the list of shown toasts, and the
// requests the service recorded. Since the answers come asynchronously, the effects are awaited
// with QTRY macros or after settle(), not read right after the push.
class TestHeadEvents : public QObject
{
    Q_OBJECT
    Fixture f_;

    // The id that events are pushed to and that the key of the held poll is made from. Both must
    // name the same user, or an event goes to nobody and the count of held polls stays at zero.
    qint64 demoUser() const { return f_.demo->store().userIdByAccount(kDemo); }

    void signInToSession() { f_.signInToDemoSession(); }

private slots:
    // Runs once, before the first test. What is set here holds for each later test, so a test that
    // changes a value, as edgeBaseLimits does with customType, has to put it back itself.
    void initTestCase()
    {
        // Parented to the test object, which deletes them at its end. The pointers are not kept:
        // later code reaches the configuration through AppConfig::instance().
        new AppConfig(this);
        new GlobalConfig(this);
        // Handlers are recognised by their trace lines, so the level is set before any session
        // starts.
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(50, 50);
    }

    // Runs before each test and again before each row of a data-driven one, so every row begins
    // signed out with an empty toast list.
    void init()
    {
        f_.startSignedOut();
        // The list belongs to the class and not to a session. Toasts left from an earlier row
        // would upset the checks that count exactly one. It is cleared after the fixture has
        // started, which also drops a toast raised during that start.
        NotificationCenter::ClearShownToasts();
    }

    // Runs after failed tests too. The header and the main window are single instances that
    // outlive a test, so the next one may start only when the session is over and the poll thread
    // is gone.
    void cleanup()
    {
        // Cleared here as well as in threadReleasedOnlyOnceFinished, because a failing check
        // returns from that test before its own reset. The hook refers to semaphores that are
        // locals of that test.
        ResponseEventThread::SetPauseHook({});
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        // Stopping the fixture does not have to end the thread at once. Without this wait a thread
        // of the old session could still be there when the next test signs in and looks at
        // EventThread().
        QTRY_VERIFY_WITH_TIMEOUT(!HeadWidget::instance()->EventThread(), 5000);
    }

    // ---- routing: each kind the service pushes reaches its handler

    void routing_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("data");
        // The text looked for in the trace log. Rows of the feed, built from the table below, end
        // after the feed id without a closing bracket, so whatever the handler traces after it is
        // left open.
        QTest::addColumn<QString>("handled");
        QTest::addColumn<int>("newsType"); // 0: no news request

        // Shared by the tables for feeds, feed groups and votes. The code is the type number the
        // handler traces. With news set, the row also expects HeadWidget::OnEventNews with that
        // same number; otherwise it expects no news line.
        struct Row
        {
            const char* category;
            const char* name;
            int code;
            const char* handler;
            bool news;
        };
        // Two kinds may share a handler: changefeed (18) and bookmark (20) both reach
        // OnEventModifyFeed, and only the traced type and feed id tell them apart.
        const Row feeds[] = {
            { "feed", "feed", 8, "OnEventNewFeed", true },
            { "feed", "reply", 9, "OnEventNewReply", true },
            { "feed", "like", 10, "OnEventNewLike", true },
            { "feed", "likereply", 11, "OnEventNewLikeReply", true },
            { "feed", "tagfeed", 12, "OnEventFeedAtTag", true },
            { "feed", "tagreply", 13, "OnEventFeedReplyTag", true },
            { "feed", "removefeed", 14, "OnEventDeleteFeed", true },
            { "feed", "removereply", 15, "OnEventDeleteReply", true },
            { "feed", "removelike", 16, "OnEventCancelLike", true },
            { "feed", "removelikereply", 17, "OnEventCancelLikeReply", true },
            { "feed", "changefeed", 18, "OnEventModifyFeed", false },
            { "feed", "changereply", 19, "OnEventModifyReply", false },
            { "feed", "bookmark", 20, "OnEventModifyFeed", false },
        };
        for (const Row& r : feeds) {
            // The id is made from the code, so each row looks for a line no other row produces.
            // For feed.like, code 10 gives feed 9010 and the text "HeadWidget::OnEventNewLike :
            // [type:10, team:1, feedgroup:700, feed:9010".
            const qint64 feed = 9000 + r.code;
            QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(r.category, r.name)))
                << r.category << r.name
                << QStringLiteral(R"({"team":%1,"feedgroup":%2,"feed":%3,"reply":7,"user":1002,"inform":1})")
                       .arg(kTeam)
                       .arg(kGroup)
                       .arg(feed)
                << QStringLiteral("HeadWidget::%1 : [type:%2, team:%3, feedgroup:%4, feed:%5")
                       .arg(QLatin1String(r.handler))
                       .arg(r.code)
                       .arg(kTeam)
                       .arg(kGroup)
                       .arg(feed)
                << (r.news ? r.code : 0);
        }
        // Six kinds end in one handler, and publicjoin is the one among them that asks for no
        // news.
        const Row groups[] = {
            { "feedgroup", "join", 21, "OnEventFeedGroupConfigChange", true },
            { "feedgroup", "autojoin", 22, "OnEventFeedGroupConfigChange", true },
            { "feedgroup", "publicjoin", 23, "OnEventFeedGroupConfigChange", false },
            { "feedgroup", "detach", 24, "OnEventFeedGroupConfigChange", true },
            { "feedgroup", "admin", 25, "OnEventFeedGroupConfigChange", true },
            { "feedgroup", "config", 26, "OnEventFeedGroupConfigChange", true },
        };
        for (const Row& r : groups) {
            // This handler's line has no type in it, so the group id alone shows which event
            // arrived: join looks for feedgroup:9021, config for feedgroup:9026.
            const qint64 group = 9000 + r.code;
            QTest::newRow(qPrintable(QStringLiteral("feedgroup.%1").arg(r.name)))
                << r.category << r.name
                << QStringLiteral(R"({"team":%1,"feedgroup":%2,"issubscribed":1,"isgroupdeleted":0})")
                       .arg(kTeam)
                       .arg(group)
                << QStringLiteral("HeadWidget::%1 : [team:%2, feedgroup:%3]")
                       .arg(QLatin1String(r.handler))
                       .arg(kTeam)
                       .arg(group)
                << (r.news ? r.code : 0);
        }
        // The body's newfeed number has to come through to the handler unchanged, hence the 3 in
        // both the data and the expected line.
        QTest::newRow("feedgroup.newfeed")
            << "feedgroup"
            << "newfeed"
            << R"({"team":1,"feedgroup":9027,"newfeed":3})"
            << "HeadWidget::OnEventFeedGroupNewFeed : [feedgroup:9027, newfeed:3]" << 0;
        // The inform kinds are expected at OnEventNews directly. The handled text and the news
        // check therefore match the same trace line here, that of type 28.
        QTest::newRow("inform.readfeed") << "inform"
                                         << "readfeed"
                                         << R"({"team":1,"feedgroup":700,"feed":9028,"noti":5,"read":1})"
                                         << "HeadWidget::OnEventNews : [type:28, team:1]" << 28;
        QTest::newRow("inform.removefeed") << "inform"
                                           << "removefeed"
                                           << R"({"team":1,"feedgroup":700,"feed":9029,"noti":6})"
                                           << "HeadWidget::OnEventNews : [type:29, team:1]" << 29;
        QTest::newRow("note.note") << "note"
                                   << "note"
                                   << R"({"team":1,"note":9037,"user":1002,"type":1})"
                                   << "NoteEvents::OnEventNewNote : [note:9037, team:1, user:1002]" << 37;
        QTest::newRow("note.read") << "note"
                                   << "read"
                                   << R"({"team":1,"note":9038,"user":1002})"
                                   << "NoteEvents::OnEventReadNote : [note:9038]" << 38;
        QTest::newRow("note.removenote") << "note"
                                         << "removenote"
                                         << R"({"team":1,"note":9039})"
                                         << "NoteEvents::OnEventRemoveNote : [note:9039]" << 39;
        // Names a box by its type instead of a single note, so the expected line holds box:2, the
        // type in the body, where the other note rows hold a note id.
        QTest::newRow("note.removenoteall") << "note"
                                            << "removenoteall"
                                            << R"({"team":1,"type":2})"
                                            << "NoteEvents::OnEventRemoveNoteAll : [box:2]" << 40;
        // The notice rows have no team in their body or in their expected line, unlike the other
        // categories. The category here is a field of the notice, not the event's category in the
        // first column.
        QTest::newRow("notice.notice") << "notice"
                                       << "notice"
                                       << R"({"notice":9041,"category":1,"type":0})"
                                       << "ArimiWidget::OnEventNewNotice : [notice:9041]" << 41;
        QTest::newRow("notice.removenotice") << "notice"
                                             << "removenotice"
                                             << R"({"notice":9042,"type":0})"
                                             << "ArimiWidget::OnEventRemoveNotice : [notice:9042]" << 42;
        QTest::newRow("notice.readnotice") << "notice"
                                           << "readnotice"
                                           << R"({"notice":9043,"type":0})"
                                           << "ArimiWidget::OnEventReadNotice : [notice:9043]" << 43;
        // The kinds vote and join share OnEventNewVote and differ by the traced type, 44 and 47.
        // The kinds itemadd and remind bring no news request.
        const Row votes[] = {
            { "vote", "vote", 44, "OnEventNewVote", true },
            { "vote", "detach", 45, "OnEventRemoveVote", true },
            { "vote", "detachall", 46, "OnEventRemoveVotes", true },
            { "vote", "join", 47, "OnEventNewVote", true },
            { "vote", "end", 48, "OnEventVoteEnd", true },
            { "vote", "itemadd", 49, "OnEventNewVoteItemAdd", false },
            { "vote", "pick", 50, "OnEventPickVote", true },
            { "vote", "remind", 51, "OnEventVoteRemind", false },
        };
        for (const Row& r : votes) {
            // A single arg(vote) fills both %1 markers of the body, since QString::arg replaces
            // every occurrence of the lowest marker. For detachall the body becomes "vote":9046
            // with "voteList":[9046], and the handler is expected to trace vote:9046.
            const qint64 vote = 9000 + r.code;
            QTest::newRow(qPrintable(QStringLiteral("vote.%1").arg(r.name)))
                << r.category << r.name << QStringLiteral(R"({"team":1,"vote":%1,"voteList":[%1]})").arg(vote)
                << QStringLiteral("VoteEvents::%1 : [type:%2, team:1, vote:%3]")
                       .arg(QLatin1String(r.handler))
                       .arg(r.code)
                       .arg(vote)
                << (r.news ? r.code : 0);
        }
        // The order carries meaning: the code of a name is 52 plus its index, from informread at
        // 52 to remind at 57. A name inserted in the middle shifts the expected type of those
        // after it.
        const char* const todoNames[] = { "informread", "informremove", "todo", "remove", "edit", "remind" };
        for (int i = 0; i < 6; ++i) {
            const int code = 52 + i;
            // For informremove (53) the body and the expected line both hold to-do 0. The other
            // kinds get an id from their code, such as 9056 for edit. The reminder (57) is the one
            // row here without a news request.
            const qint64 todo = code == 53 ? 0 : 9000 + code;
            QTest::newRow(qPrintable(QStringLiteral("todo.%1").arg(QLatin1String(todoNames[i]))))
                << "todo" << todoNames[i]
                << QStringLiteral(R"({"team":1,"todo":%1,"noti":4,"user":1002,"title":"T"})").arg(todo)
                << QStringLiteral("TodoEvents::OnEventTodo : [type:%1, team:1, todo:%2]").arg(code).arg(todo)
                << (code == 57 ? 0 : code);
        }
        // The same scheme as for the to-dos, starting at 58: informremove is 59 and has schedule
        // 0, edit is 62, and remind is 63 and brings no news.
        const char* const scheduleNames[]
            = { "informread", "informremove", "schedule", "remove", "edit", "remind" };
        for (int i = 0; i < 6; ++i) {
            const int code = 58 + i;
            const qint64 schedule = code == 59 ? 0 : 9000 + code;
            QTest::newRow(qPrintable(QStringLiteral("schedule.%1").arg(QLatin1String(scheduleNames[i]))))
                << "schedule" << scheduleNames[i]
                << QStringLiteral(
                       R"({"team":1,"schedule":%1,"noti":4,"user":1002,"title":"S","startDate":"20240105"})")
                       .arg(schedule)
                << QStringLiteral("ScheduleEvents::OnEventSchedule : [type:%1, team:1, schedule:%2]")
                       .arg(code)
                       .arg(schedule)
                << (code == 63 ? 0 : code);
        }
    }

    // Pushes the row's event as the service would and waits for two traces: the line of the
    // handler and, where the row expects it, that of the news request. For a row without news the
    // absence of such a line has to be shown, which needs a point in time when the answer is known
    // to be worked off.
    void routing()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, data);
        QFETCH(QString, handled);
        QFETCH(int, newsType);
        signInToSession();
        // fromJson gives an empty object for text it can't parse, so a typing error in a row's
        // data fails at the next line instead of after ten seconds of waiting for a handler.
        const QJsonObject body = QJsonDocument::fromJson(data.toUtf8()).object();
        QVERIFY(!body.isEmpty());
        f_.demo->events().push({ demoUser() }, DemoEvents::record(category, name, body));
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains(handled.toUtf8()), 10000);
        // The comma after the number keeps one type from matching the beginning of a longer one.
        const QByteArray news = QStringLiteral("HeadWidget::OnEventNews : [type:%1,").arg(newsType).toUtf8();
        if (newsType != 0) {
            QTRY_VERIFY_WITH_TIMEOUT(readLog().contains(news), 10000);
        } else {
            // The next poll is out once the answer was applied.
            QTRY_VERIFY_WITH_TIMEOUT(f_.service->heldCount(DemoEvents::holdKey(demoUser())) == 1, 10000);
            // Looks for a news line of any type, not only the row's own, so an event that is
            // routed as some other kind is noticed as well.
            QVERIFY(!readLog().contains("HeadWidget::OnEventNews : [type:"));
        }
    }

    // The notification centre is made by the first notice that reaches it,
    // not by the sign-in; that notice is its own (its summary is asked for).
    void noticeCentreMadeByTheFirstNotice()
    {
        signInToSession();
        // A session alone must not have made the centre. This has to be checked before the push,
        // as the event itself creates it.
        QVERIFY(!ArimiWidget::existing());
        const QJsonObject body { { "notice", 9051 }, { "category", 1 }, { "type", 0 } };
        f_.demo->events().push({ demoUser() }, DemoEvents::record("notice", "notice", body));
        QTRY_VERIFY_WITH_TIMEOUT(ArimiWidget::existing() != nullptr, 10000);
        // Asked again on each turn of the wait below. The route stands for the summary of any
        // notice, so the path's ending picks out the one for notice 9051.
        const auto asked = [this] {
            for (const TestRequest& r : f_.service->requests("GET", "/v3/system/notice/summary/{notice}")) {
                if (r.path.endsWith(QLatin1String("/9051")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(asked(), 10000);
    }

    // Another member's schedule change shows a toast and leaves the open
    // calendar as it is: it reloads after this client's own changes only.
    void othersScheduleChangeDoesNotReloadTheCalendar()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        head->ShowScheduleDlg(kTeam);
        QVERIFY(head->GetScheduleDlg());
        QTRY_VERIFY_WITH_TIMEOUT(!f_.service->requests("GET", "/v3/user/schedule").isEmpty(), 10000);
        // The number of loads is taken only after the service has gone quiet. A request still
        // under way from the opening would otherwise be counted later as a reload.
        QVERIFY(testkit::settle(*f_.service, 10000, 1));
        const int loads = f_.service->requests("GET", "/v3/user/schedule").size();
        const QJsonObject body { { "team", 1 },
                                 { "schedule", 7001 },
                                 { "user", 1002 },
                                 { "title", "Weekly planning" },
                                 { "startDate", "20261214" } };
        f_.demo->events().push({ demoUser() }, DemoEvents::record("schedule", "schedule", body));
        // The toast shows that the event has been handled. Only after that, and after another
        // quiet spell, does an unchanged number of requests mean that the calendar was left alone.
        QTRY_VERIFY_WITH_TIMEOUT(toastKinds().contains("schedule"), 10000);
        QVERIFY(testkit::settle(*f_.service, 10000, 1));
        QCOMPARE(f_.service->requests("GET", "/v3/user/schedule").size(), loads);
        head->GetScheduleDlg()->close();
    }

    // ---- an event about an item whose window is open

    // A window the header opens while no window is active (a click on a
    // notification or on the tray) opens over the main window, not at the
    // screen's corner or middle.
    void windowOpensOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : { "todo", "vote", "note", "calendar" })
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void windowOpensOverTheMainWindow()
    {
        QFETCH(QString, window);
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        QWidget* main = head->window();
        // The frame geometry that the expected place is worked out from can be relied on only once
        // the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Away from the screen's middle.
        main->showNormal();
        main->move(area.left() + area.width() / 4, area.top() + area.height() / 5);
        // With an active window the opened one could be placed by that instead. Clearing it gives
        // the state of a click that comes from outside the program's windows.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        // A window may delete itself when it is closed, and the pointer then turns null by itself.
        // The scope guard below depends on that.
        QPointer<QWidget> opened;
        if (window == "todo") {
            head->ShowTodo(kTeam, 8001);
            opened = head->FindTodoWidget(8001);
        } else if (window == "vote") {
            vote_info vote;
            vote.voteSeq = 1;
            vote.team = kTeam;
            head->ShowVote(vote);
            opened = head->FindVoteWidget(1);
        } else if (window == "note") {
            head->ShowNote(1);
            opened = head->FindNoteWidget(1);
        } else {
            head->ShowScheduleDlg(kTeam);
            opened = head->GetScheduleDlg();
        }
        QVERIFY(opened);
        // Closes the window on each way out, also when a check fails and returns early, so it does
        // not stay open into the next row.
        const auto closeIt = qScopeGuard([&opened] {
            if (opened)
                opened->close();
        });
        QTRY_VERIFY(opened->isVisible());
        const QRect mainFrame = main->frameGeometry();
        // The expected place starts as a rectangle of the opened window's frame size, cut down to
        // the usable screen area, and is then centred on the main window's frame.
        QRect expected(QPoint(0, 0), opened->frameGeometry().size().boundedTo(area.size()));
        expected.moveCenter(mainFrame.center());
        // Pushes the rectangle back into the area, right before left and bottom before top, so the
        // left and top edges win if it can't fit both ways. With an area from 0 to 1919, a width
        // of 800 and a centre at 300, the left edge would be at -99: the right edge at 700 stays,
        // then the left edge moves to 0.
        expected.moveRight(qMin(expected.right(), area.right()));
        expected.moveLeft(qMax(expected.left(), area.left()));
        expected.moveBottom(qMin(expected.bottom(), area.bottom()));
        expected.moveTop(qMax(expected.top(), area.top()));
        // Within a few pixels: the offscreen frame and the rounding of centres.
        QVERIFY2((opened->frameGeometry().center() - expected.center()).manhattanLength() <= 6,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                                .arg(opened->frameGeometry().x())
                                .arg(opened->frameGeometry().y())
                                .arg(opened->frameGeometry().width())
                                .arg(opened->frameGeometry().height())
                                .arg(mainFrame.x())
                                .arg(mainFrame.y())
                                .arg(mainFrame.width())
                                .arg(mainFrame.height())));
    }

    // Each row opens one window, sends one event about what it shows and names the route the
    // window has to ask again. An empty route means the event has to close the window.
    void eventOnAnOpenWindow_data()
    {
        QTest::addColumn<QString>("window"); // opened through the header
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("handled");
        QTest::addColumn<QString>("askedAgain"); // the route of its reload; none: the window closes
        QTest::newRow("todo.edit reloads the to-do")
            << "todo"
            << "todo"
            << "edit"
            << R"({"team":1,"todo":8001,"user":1002,"title":"Review the release notes"})"
            << "TodoEvents::OnEventTodo : [type:56, team:1, todo:8001]"
            << "/v3/todo/{todo}";
        QTest::newRow("vote.itemadd reloads the vote")
            << "vote"
            << "vote"
            << "itemadd"
            << R"({"team":1,"vote":1,"voteList":[1]})"
            << "VoteEvents::OnEventNewVoteItemAdd : [type:49, team:1, vote:1]"
            << "/v3/vote";
        QTest::newRow("note.removenote closes the note")
            << "note"
            << "note"
            << "removenote"
            << R"({"team":1,"note":1})"
            << "NoteEvents::OnEventRemoveNote : [note:1]" << QString();
        // What reloads here is the notification panel of the calendar, so the route is the
        // panel's. The calendar's own route, /v3/user/schedule, is the one
        // othersScheduleChangeDoesNotReloadTheCalendar counts.
        QTest::newRow("schedule.edit asks the calendar's notifications again")
            << "calendar"
            << "schedule"
            << "edit"
            << R"({"team":1,"schedule":7001,"user":1002,"title":"Weekly planning","startDate":"20261214"})"
            << "ScheduleEvents::OnEventSchedule : [type:62, team:1, schedule:7001]"
            << "/v3/schedule/inform";
    }

    // Opens the window, lets its first load finish, starts a new count and only then pushes the
    // event. Any request for the route after that is the event's doing.
    void eventOnAnOpenWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, data);
        QFETCH(QString, handled);
        QFETCH(QString, askedAgain);
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        QPointer<QWidget> opened;
        // The widget whose reload or closing is checked. For the calendar it is the notification
        // panel, while opened stays the calendar, because that is what has to be closed at the
        // end.
        QPointer<QWidget> watched;
        if (window == "todo") {
            head->ShowTodo(kTeam, 8001);
            opened = head->FindTodoWidget(8001);
        } else if (window == "vote") {
            vote_info vote;
            vote.voteSeq = 1;
            vote.team = kTeam;
            head->ShowVote(vote);
            opened = head->FindVoteWidget(1);
        } else if (window == "note") {
            head->ShowNote(1);
            opened = head->FindNoteWidget(1);
        } else {
            head->ShowScheduleDlg(kTeam);
            ScheduleDlg* calendar = head->GetScheduleDlg();
            QVERIFY(calendar);
            opened = calendar;
            QVERIFY(QTest::qWaitForWindowExposed(calendar));
            // Found by its object name, as the button is not reached through a method of the
            // dialog. The calendar must be exposed first for the simulated click to reach it.
            auto* alarm = calendar->findChild<QAbstractButton*>("alarmButton_");
            QVERIFY(alarm);
            QTest::mouseClick(alarm, Qt::LeftButton);
            // Fetched after the click, which is what brings the panel up. If the click did not,
            // the checks on watched below fail.
            watched = calendar->InformPanel();
        }
        const auto closeAll = qScopeGuard([&opened] {
            if (opened)
                opened->close();
        });
        // The to-do, the vote and the note are watched themselves; only the calendar branch has
        // set something else.
        if (!watched)
            watched = opened;
        QVERIFY(watched);
        QVERIFY(QTest::qWaitForWindowExposed(watched));
        QVERIFY(testkit::settle(*f_.service, 10000, 1));
        if (!askedAgain.isEmpty())
            QVERIFY(!f_.service->requests("GET", askedAgain).isEmpty()); // its first load
        // The window's first load has already asked this route once. The count has to begin here
        // for the last check to expect exactly one request, the one the event causes.
        QVERIFY(testkit::startCounting(*f_.service, 10000, 1));
        const QJsonObject body = QJsonDocument::fromJson(data.toUtf8()).object();
        QVERIFY(!body.isEmpty());
        f_.demo->events().push({ demoUser() }, DemoEvents::record(category, name, body));
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains(handled.toUtf8()), 10000);
        QVERIFY(testkit::settle(*f_.service, 10000, 1));
        // A closed window may be deleted, which leaves the pointer null, or only hidden. Either
        // counts as closed.
        if (askedAgain.isEmpty())
            QVERIFY(!watched || !watched->isVisible());
        else
            QCOMPARE(f_.service->requests("GET", askedAgain).size(), 1);
    }

    // ---- the demo colleague's post, notice and note

    void colleagueShowsToastsAndBadges()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        QTRY_COMPARE_WITH_TIMEOUT(GroupInfoCache::instance()->noteAlert, 1, 10000);
        // Six turns have to bring at least one post, one notice and one note, because a toast of
        // each kind is awaited below.
        for (int turn = 0; turn < 6; ++turn)
            f_.demo->colleague().act();
        // The order in which the three arrive does not matter: shown toasts stay in the list, so
        // one that came early is still found.
        QTRY_VERIFY_WITH_TIMEOUT(toastKinds().contains("feed"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(toastKinds().contains("notice"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(toastKinds().contains("note"), 15000);
        const QString name
            = TeamPool::instance()->GetUserName(quint64(kTeam), quint64(f_.demo->colleague().userId()));
        // An empty name would make the note check below match any headline, since hasToast takes
        // an empty headline as a wildcard.
        QVERIFY(!name.isEmpty());
        QVERIFY(hasToast("feed", QString("%1 posted in Desktop client.").arg(name)));
        QVERIFY(hasToast("note", name));
        // The badges follow the unread counts the events made the header ask for.
        QTRY_VERIFY_WITH_TIMEOUT(head->Form().notifyButton_->count >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(head->Form().noteButton_->count >= 1, 10000);
    }

    // ---- the team's own page from the menu's link entry

    void teamLinkOpensTheTeamsPage()
    {
        signInToSession();
        TeamLinkMenu* links = HeadWidget::instance()->GetTeamLinkMenu();
        // The links arrive after the sign-in, and until then the menu's entry is hidden. Its
        // actions are read only once it shows.
        QTRY_VERIFY_WITH_TIMEOUT(links->menuAction()->isVisible(), 10000);
        QCOMPARE(links->Links().size(), 1);
        QCOMPARE(links->actions().size(), 1);
        QCOMPARE(links->actions().first()->text(), TeamPool::instance()->GetTeamName(quint64(kTeam)));
        links->actions().first()->trigger();
        QCOMPARE(links->WebViews().size(), 1);
        TeamLinkWebView* view = links->WebViews().first();
        // The spy is made after the trigger has created the view. The page comes over the network,
        // so its end is reported from the event loop, which first runs again in the wait below.
        QSignalSpy loaded(view, &WebView::loadFinished);
        QVERIFY(loaded.wait(10000));
        auto* web = qobject_cast<QWebView*>(view->Content());
        QVERIFY(web);
        QVERIFY(web->page()->mainFrame()->toPlainText().contains("opened for demo"));
        const QList<TestRequest> pages = f_.service->requests("GET", "/demo/team-page/");
        // One request only, and its query names the signed-in account: opening the entry must not
        // load the page twice.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().query.queryItemValue("id"), QString("demo"));
        // Closed with the session.
        QPointer<TeamLinkWebView> guard(view);
        // Signing out has to destroy the view, not just hide it: the guarded pointer becomes null
        // only when the object is deleted.
        Fixture::signOut();
        QTRY_VERIFY(guard.isNull());
    }

    // ---- toast texts

    void feedToastTexts_data()
    {
        // The numbers are the event types of the routing rows: 8 is a new post, 12 a tag in a
        // post. The type alone chooses the sentence, as the rest of the record is the same for
        // both.
        QTest::addColumn<int>("eventType");
        QTest::addColumn<QString>("headline");
        QTest::newRow("new post") << 8 << "Ada %1 posted in Plans.";
        QTest::newRow("tagged in a post") << 12 << "Ada %1 tagged you in a post.";
    }

    // Hands a filled record straight to the header, with no event or request in between, so the
    // test covers only how a summary becomes a toast.
    void feedToastTexts()
    {
        QFETCH(int, eventType);
        QFETCH(QString, headline);
        signInToSession();
        // Comes after the sign-in, because it also clears the toast list. Toasts of the sign-in
        // itself would spoil the count of one below.
        addPeople();
        get_feed_summary_Ret summary;
        summary.arg.feed = 55;
        summary.arg.eventType = eventType;
        summary.team = kTeam;
        summary.feedgroup = kGroup;
        summary.groupname = "Plans";
        summary.user = 91001;
        // Two lines on purpose: the toast's body is expected to hold the first one only.
        summary.content = "First line\nsecond line";
        HeadWidget::instance()->ShowFeedNotify(&summary);
        QCOMPARE(NotificationCenter::ShownToasts().size(), 1);
        const NotificationCenter::ShownToast toast = NotificationCenter::ShownToasts().first();
        QCOMPARE(toast.headline, headline);
        QCOMPARE(toast.body, QString("First line"));
        QCOMPARE(toast.caption, TeamPool::instance()->GetTeamName(quint64(kTeam)));
    }

    // The sentence depends on three things: whether the reply answers the post or a comment, who
    // wrote the post, and who wrote that comment. The rows vary these under type 9, a reply, and
    // type 13, a tag in a reply.
    void replyToastTexts_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<qint64>("parent"); // 56: the reply answers the post
        QTest::addColumn<qint64>("feedUser");
        QTest::addColumn<qint64>("replyUser");
        QTest::addColumn<QString>("headline");
        // Qt Test calls this function before the init() of the first row, when no session is there
        // to ask for the user's id. The -1 marks the place, and replyToastTexts puts in the real
        // id after its sign-in.
        const qint64 me = -1; // the demo user
        QTest::newRow("reply in my post")
            << 9 << qint64(56) << me << qint64(0) << "Ada %1 commented on your post.";
        QTest::newRow("reply in Ben's post")
            << 9 << qint64(56) << qint64(91002) << qint64(0) << "Ada %1 commented on Ben's post.";
        QTest::newRow("answer to my comment")
            << 9 << qint64(3) << qint64(91002) << me << "Ada %1 replied to your comment.";
        QTest::newRow("answer to Ben's comment")
            << 9 << qint64(3) << qint64(91002) << qint64(91002) << "Ada %1 replied to Ben's comment.";
        // A reply to a comment whose author is 0 has no name to show, so the sentence falls back
        // to "a comment". In the rows that answer the post the 0 has no effect on the text.
        QTest::newRow("answer to an unknown comment")
            << 9 << qint64(3) << qint64(91002) << qint64(0) << "Ada %1 replied to a comment.";
        QTest::newRow("tagged in a reply")
            << 13 << qint64(56) << qint64(91002) << qint64(0) << "Ada %1 tagged you in a comment.";
        // Parent 3 is not the reply's own id 56, so this tag sits in an answer to a comment and
        // the sentence names that comment's author. With parent 56, in the row before, it says
        // just "a comment".
        QTest::newRow("tagged in an answer") << 13 << qint64(3) << qint64(91002) << qint64(91002)
                                             << "Ada %1 tagged you in a reply to Ben's comment.";
    }

    void replyToastTexts()
    {
        QFETCH(int, eventType);
        QFETCH(qint64, parent);
        QFETCH(qint64, feedUser);
        QFETCH(qint64, replyUser);
        QFETCH(QString, headline);
        signInToSession();
        addPeople();
        const qint64 me = HeadWidget::instance()->MyUserId();
        get_feed_reply_summary_Ret summary;
        summary.arg.feed = 55;
        // Fixed at 56 for all rows, so the row's parent decides: a parent equal to the reply's own
        // id means it answers the post, any other value is the comment it answers.
        summary.arg.reply = 56;
        summary.arg.eventType = eventType;
        summary.team = kTeam;
        summary.feedgroup = kGroup;
        summary.groupname = "Plans";
        summary.user = 91001;
        summary.parent = parent;
        // A negative id is the mark for the signed-in user. Zero is not replaced: it stays as the
        // id that stands for nobody known.
        summary.feeduser = feedUser < 0 ? me : feedUser;
        summary.replyuser = replyUser < 0 ? me : replyUser;
        summary.content = "Nice";
        // Tags go through a method of their own, which has its own sentences. Sent to the other
        // one, a record of type 13 would not test them.
        if (eventType == 13)
            HeadWidget::instance()->ShowReplyTagNotify(&summary);
        else
            HeadWidget::instance()->ShowReplyNotify(&summary);
        QCOMPARE(NotificationCenter::ShownToasts().size(), 1);
        QCOMPARE(NotificationCenter::ShownToasts().first().headline, headline);
        QCOMPARE(NotificationCenter::ShownToasts().first().body, QString("Nice"));
    }

    void noteAndActionTexts()
    {
        signInToSession();
        addPeople();
        get_note_summary_Ret summary;
        summary.note.team = kTeam;
        summary.note.note = 77;
        summary.note.user = 91001;
        summary.note.title = "Lunch?";
        HeadWidget* head = HeadWidget::instance();
        head->ShowNoteNotify(&summary);
        QCOMPARE(NotificationCenter::ShownToasts().size(), 1);
        QCOMPARE(NotificationCenter::ShownToasts().first().headline, QString("Ada %1"));
        // The toast of a note has just the sender's name as its headline; the title stands in the
        // body behind a fixed "[Note]".
        QCOMPARE(NotificationCenter::ShownToasts().first().body, QString("[Note] Lunch?"));
        // Minimised until it is opened, one window per note.
        QVERIFY(head->FindNoteWidget(77));
        // A second call for the same note shows another toast, so the count goes to 2. It stays at
        // 2 after the user's own note below.
        head->ShowNoteNotify(&summary);
        QCOMPARE(NotificationCenter::ShownToasts().size(), 2);
        // Nobody is told of their own note.
        summary.note.user = head->MyUserId();
        head->ShowNoteNotify(&summary);
        QCOMPARE(NotificationCenter::ShownToasts().size(), 2);
        QCOMPARE(NotificationCenter::ActionText(1, "Ada", "Report"), QString("Ada assigned Report."));
        // The name must not be filled a second time. Were "%1 assigned %2." filled by one arg()
        // after the other, the name would give "Ada %1 assigned %2." and the title would then land
        // in the name: "Ada Report assigned %2."
        QCOMPARE(NotificationCenter::ActionText(1, "Ada %1", "Report"), QString("Ada %1 assigned Report."));
        QCOMPARE(NotificationCenter::ActionText(2, "Ada", "Report"), QString("Ada deleted Report."));
        QCOMPARE(NotificationCenter::ActionText(3, "Ada", "Report"), QString("Ada updated Report."));
        // The kinds 1, 2 and 3 have a sentence; another number gives an empty string and not a
        // half-filled one.
        QCOMPARE(NotificationCenter::ActionText(9, "Ada", "Report"), QString());
    }

    // ---- one thread per session

    void oneThreadOnly()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        ResponseEventThread* thread = head->EventThread();
        QVERIFY(thread);
        // A second start and a late answer of the timings keep the thread.
        head->StartSession();
        head->InitEventThread();
        // Three starts are expected: one from the sign-in, one from the answer that StartSession
        // asks for, and one from the direct call. Waiting for the third makes sure the late answer
        // is in before the thread is compared.
        QTRY_VERIFY_WITH_TIMEOUT(readLog().count("HeadWidget::InitEventThread : start") >= 3, 10000);
        QCOMPARE(head->EventThread(), thread);
        // Of the three starts only the first reaches the finish line. The other two find a thread
        // already there and leave it as it is.
        QCOMPARE(readLog().count("HeadWidget::InitEventThread : finish"), 1);
        // Only one poll is held for the user.
        QTest::qWait(300);
        // A second poller would have sent its own request within the 300 ms, and two would be held
        // under the user's key.
        QCOMPARE(f_.service->heldCount(DemoEvents::holdKey(demoUser())), 1);
    }

    // ---- logout while an event is dispatched

    void logoutWhileDispatching()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        // Ends the thread of the sign-in, so the one started below gets the scripted answers from
        // its first poll on.
        head->FinalEventThread();
        f_.service->routeSequence(
            "GET", "/v3/events",
            { TestReply::raw(R"({"events":[{"type":"feed.feed","feed":{"team":1,"feed":1}},
                                                              {"type":"feed.reply","feed":{"team":1,"feed":2}},
                                                              {"type":"note.note","note":{"team":1,"note":3}}]})"),
              TestReply::never() });
        // Removed after the first stop, which writes a finish line too. The line looked for below
        // can then come only from the logout.
        QFile::remove(TraceLogFilePath());
        head->InitEventThread();
        QPointer<ResponseEventThread> thread = head->EventThread();
        QVERIFY(thread);
        // Counts deliveries of all three signals. The log-out happens in the first of them, so the
        // events for the reply and the note from the same answer must never raise it above 1.
        int delivered = 0;
        qint64 logoutMs = -1;
        // With the test object as context the lambda runs in the test's own thread, where the main
        // window may be used.
        connect(thread, &ResponseEventThread::sig_NewFeedEvent, this, [&] {
            ++delivered;
            QElapsedTimer t;
            t.start();
            // The user logs out from inside the delivery: the worker waits in it.
            MainWindow::instance()->StartLogOut(MainWindow::LogoutUser);
            // Set only after StartLogOut has returned. The start value of -1 is how the wait below
            // tells "not yet back" from a log-out that took 0 ms.
            logoutMs = t.elapsed();
        });
        connect(thread, &ResponseEventThread::sig_NewReplyEvent, this, [&] { ++delivered; });
        connect(thread, &ResponseEventThread::sig_NewNoteEvent, this, [&] { ++delivered; });
        QTRY_VERIFY_WITH_TIMEOUT(logoutMs >= 0, 10000);
        QVERIFY(!MainWindow::SignedIn());
        // The header lets go of its thread during the log-out itself; this is not waited for,
        // unlike the deletion of the thread object further down.
        QVERIFY(!head->EventThread());
        // The stop released the pending delivery at once, not after the 5 s wait.
        QVERIFY2(logoutMs < 4000, qPrintable(QString::number(logoutMs)));
        QVERIFY(readLog().contains("HeadWidget::FinalEventThread : finish [eventThread_:0, waited:success]"));
        // Released afterwards, and nothing more was dispatched.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 5000);
        // Checked only after the thread object is gone, when nothing can be delivered any more.
        QCOMPARE(delivered, 1);
        QTRY_VERIFY_WITH_TIMEOUT(LoginDlg::instance()->isVisible(), 10000);
    }

    // ---- a late answer of an ended session

    void lateEventBaseIgnored()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        head->FinalEventThread();
        // The timings come late: after the logout below.
        f_.service->route("GET", "/",
                          TestReply::raw(R"({"lp_idle_time":0,"lp_wait_timeout":20})").withDelay(1500));
        // Removes the lines the sign-in wrote, its InitEventThread finish among them. The check
        // for the absence of that line would fail otherwise.
        QFile::remove(TraceLogFilePath());
        head->StartSession();
        // StartSession only asks for the timings; the thread is made when they arrive. With the
        // answer held back for 1500 ms there must be none yet, and the sign-out falls into that
        // gap.
        QVERIFY(!head->EventThread());
        Fixture::signOut();
        QVERIFY(!MainWindow::SignedIn());
        // The late answer, had the logout left its request, is in.
        QVERIFY(testkit::settle(*f_.service));
        QVERIFY(!head->EventThread());
        QVERIFY(!readLog().contains("HeadWidget::InitEventThread : finish"));
        // And had it come, a signed-out header starts nothing.
        head->InitEventThread();
        QVERIFY(!head->EventThread());
        // The refusal leaves a trace of its own, which shows that the call stopped because nobody
        // is signed in and not for some other reason.
        QVERIFY(readLog().contains("HeadWidget::InitEventThread : refused: signed out"));
    }

    // ---- a thread that does not stop within the wait

    void threadReleasedOnlyOnceFinished()
    {
        signInToSession();
        HeadWidget* head = HeadWidget::instance();
        head->FinalEventThread();
        // An empty answer makes the worker pause; the hook keeps it there,
        // deaf to the stop, until the test lets it go.
        f_.service->route("GET", "/v3/events", TestReply::raw(R"({"events":[]})"));
        // Two semaphores, one for each direction: entered tells the test that the worker has
        // reached the pause, and gate holds the worker there until the test releases it.
        QSemaphore entered;
        QSemaphore gate;
        ResponseEventThread::SetPauseHook([&](int) {
            entered.release();
            gate.acquire();
            return 1;
        });
        head->InitEventThread();
        QPointer<ResponseEventThread> thread = head->EventThread();
        QVERIFY(thread);
        // The stop may be tried only once the worker is known to be inside the hook. Earlier, it
        // could still end in time and the wait would succeed.
        QTRY_VERIFY_WITH_TIMEOUT(entered.available() >= 1, 10000);
        QFile::remove(TraceLogFilePath());
        // The stop waits its whole wait (5 s in the program, shortened here).
        HeadWidget::SetEventThreadStopWait(300);
        QElapsedTimer t;
        t.start();
        head->FinalEventThread();
        // Put back before the checks, because a failing one returns at once and would leave the
        // 300 ms in force for later tests.
        HeadWidget::SetEventThreadStopWait(0);
        // Ten milliseconds short of the set wait, to leave room for the rounding of the timers.
        // The check is that the header really waited and did not give up at once.
        QVERIFY(t.elapsed() >= 290);
        // The header gives up its pointer although the worker still runs, so a new session is not
        // blocked by the old thread. The thread object itself has to live on until the worker
        // ends.
        QVERIFY(!head->EventThread());
        QVERIFY(readLog().contains("HeadWidget::FinalEventThread : finish [eventThread_:0, waited:fail]"));
        // Still running, so still there.
        testkit::deliverPostedEvents();
        // Posted events have just been delivered, so a deletion already queued would show here as
        // a null pointer. Deleting a QThread that is still running ends the program.
        QVERIFY(!thread.isNull());
        QVERIFY(thread->isRunning());
        // Many permits and not one: the worker may come back to the pause before it notices the
        // stop, and each pass through the hook takes a permit. With a single one it could be held
        // there again.
        gate.release(1000);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 10000);
        // Taken out only after the thread is gone and before the semaphores go out of scope, as
        // the hook holds references to them.
        ResponseEventThread::SetPauseHook({});
    }

    // ---- the session parameters

    // The placeholder of the chat input is edition 4's only.
    void edgeBaseLimits_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("standard") << 0 << QString();
        QTest::newRow("edition 4") << 4 << QStringLiteral("Name");
    }

    // The service's answer carries the placeholder "Name" in both rows, so only the edition
    // decides whether it is taken over.
    void edgeBaseLimits()
    {
        QFETCH(int, edition);
        QFETCH(QString, placeholder);
        const int before = AppConfig::instance()->customType;
        AppConfig::instance()->customType = edition;
        // The edition and the placeholder are shared by the whole program. The guard puts them
        // back on each way out, so a failed check does not carry edition 4 into the next test.
        const auto restore = qScopeGuard([before] {
            AppConfig::instance()->customType = before;
            SetChatInputPlaceholder(QString());
        });
        // Starts from the default values, 10 and 200, and checks them. The 12 and 300 further down
        // can then come only from the service's answer.
        SetEdgeBaseLimits(edge_base_limits());
        QCOMPARE(GetEdgeBaseLimits().room_name_usercount, 10);
        QCOMPARE(GetEdgeBaseLimits().room_max_usercount, 200);
        f_.service->route("GET", "/",
                          TestReply::raw(R"({"lp_idle_time":0,"lp_wait_timeout":20,"room_name_usercount":12,
                                             "room_max_usercount":300,"note_max_usercount":50,
                                             "feed_group_max_usercount":60,"todo_max_usercount":70,
                                             "schedule_max_usercount":80,"room_placeholder":"Name"})"));
        // The QB edition's first sign-in of an account asks its mode (answered
        // already: the full service), and the demo account's expiry in three
        // days is told once.
        if (edition == 4) {
            UserConfig::Create(login_test::kDemo, this);
            UserConfig::instance()->SetUseOnlyArimi(false);
            // Registers the answer before the sign-in that raises the message box. With nobody
            // there to click, the box would hold the test up.
            MsgBox::AnswerNext(QMessageBox::Ok);
        }
        signInToSession();
        // Waits for one field to change from 10 to 12. The others came in the same answer and are
        // read once, from one copy.
        QTRY_COMPARE_WITH_TIMEOUT(GetEdgeBaseLimits().room_name_usercount, 12, 10000);
        const edge_base_limits limits = GetEdgeBaseLimits();
        QCOMPARE(limits.room_max_usercount, 300);
        QCOMPARE(limits.note_max_usercount, 50);
        QCOMPARE(limits.feed_group_max_usercount, 60);
        QCOMPARE(limits.todo_max_usercount, 70);
        QCOMPARE(limits.schedule_max_usercount, 80);
        QCOMPARE(GetChatInputPlaceholder(), placeholder);
        // The limits are not covered by the scope guard above, so they are set back to the
        // defaults here.
        SetEdgeBaseLimits(edge_base_limits());
    }

    // The service sends tight limits, and a value in the registry has to override some of them:
    // the number of files, both sizes and the list of extensions. The session timeout and the file
    // count for replies keep what the service sent.
    void uploadLimitsLiftedForTesters()
    {
        const QString keyPath = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%0")
                                    .arg(QCoreApplication::applicationName());
        {
            // The block ends the life of the key object before the sign-in. The value has to be
            // there by then, since the limits are worked out when the configuration arrives.
            platform::RegistryKey key(keyPath);
            key.setValue("test_disable_file_upload_check", 1);
        }
        f_.service->route("GET", "/v3/config",
                          TestReply::raw(R"({"data":{"login_session_timeout":30,"file_max_count":5,
                                             "reply_file_max_count":2,"file_max_size":1000,
                                             "file_max_total_size":2000,"file_extension_whitelist":["png"]}})"));
        // Made before the sign-in, so the signal can't come before the spy is listening. It tells
        // that the configuration has been taken in.
        QSignalSpy complete(HeadWidget::instance(), &HeadWidget::sig_get_edge_config_complete);
        signInToSession();
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        const edge_config_info config = GetEdgeConfig();
        {
            platform::RegistryKey key(keyPath);
            // Removed once the configuration is copied and before it is compared: a failing
            // comparison returns at once and would leave the value for later tests and runs.
            key.remove("test_disable_file_upload_check");
        }
        QCOMPARE(config.login_session_timeout, 30);
        // The 5 from the service gives way to 1000, while the reply's limit in the next line stays
        // at the service's 2.
        QCOMPARE(config.file_max_count, 1000);
        QCOMPARE(config.reply_file_max_count, 2);
        // 4294967296 is 2 to the power of 32, or 4 GiB. It is one more than an unsigned 32-bit
        // number can hold, so the field and the comparison need 64 bits.
        QCOMPARE(config.file_max_size, qint64(4294967296LL));
        QCOMPARE(config.file_max_total_size, qint64(4294967296LL));
        // The service allowed only "png". An empty list here means that no extension is singled
        // out any more.
        QVERIFY(config.file_extension_whitelist.isEmpty());
    }

private:
    // Two colleagues with known names in the demo team.
    // The name that goes first into the sentences holds "%1": it stays as it
    // is, not filled again with the name after it.
    static void addPeople()
    {
        // Ids 91001 and 91002 are the ones the toast tests put into their records as author of a
        // post, reply or note. The names in the expected headlines come from here.
        for (const auto& person :
             { qMakePair(qint64(91001), QString("Ada %1")), qMakePair(qint64(91002), QString("Ben")) }) {
            user_info user;
            user.index = person.first;
            // The pool looks names up by team and user, so the person must be in the same team as
            // the summaries that mention them.
            user.teamIndex = kTeam;
            user.name = person.second;
            TeamPool::instance()->AddUser(user);
        }
        // Drops what the sign-in before it may have shown. The callers then count from zero, so
        // this stays the last step here.
        NotificationCenter::ClearShownToasts();
    }
};

ZENTRO_TEST_MAIN(TestHeadEvents)
#include "tst_headevents.moc"
