// The room list signed in to the demo service, its rooms scripted on the
// service's own routes: loading every team's rooms in order with per-team
// totals, room titles, starting chats and the service's answers to a new
// room, the open-window registry, and the live room events (new messages,
// reads, banishment, state replies, stale replies); team switches, profile
// changes, the message sound, and what an open window does with what it is
// handed on a second opening.

#include "RoomListKit.h"
#include "RoomListSession.h"
#include "Settle.h"
#include "TestMain.h"

#include "api/records/event_records.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/FetchGate.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "main/SwitchTeamDlg.h"
#include "notify/NotificationCenter.h"
#include "notify/PlayNotifySound.h"
#include "org/TeamPool.h"
#include "people/ProfileTeamListWidget.h"
#include "widgets/LockedStateMaps.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSound>

#include <atomic>
#include <memory>

using namespace login_test;
using namespace roomkit;

namespace {

// Two colleagues' ids used by most of the scripted rooms. initTestCase names user 5000 + i as 13 -
// i, so kA shows as N12 and kB as N11. Renumbering them changes the titles that roomTitles and
// profileChangeRepaintsRowsAndTitles expect.
constexpr qint64 kA = 5001;
constexpr qint64 kB = 5002;

// Reads the invited ids out of a posted body, in the order sent. They travel as JSON strings:
// {"users":["5001","5002"]} gives 5001, 5002. An id sent as a JSON number would come out as 0,
// because toString() yields an empty string for it, and a body without the array gives an empty
// vector.
QVector<qint64> postedUsers(const TestRequest& request)
{
    QVector<qint64> users;
    for (const QJsonValue& v : QJsonDocument::fromJson(request.body).object().value("users").toArray())
        users.append(v.toString().toLongLong());
    return users;
}

// Builds an event as the list's handlers receive it. The tests pass type 1 for a new message, 2
// for a read, 4 for a banishment and 3, 5 or 6 for a state change. tousers names those the event
// is aimed at and matters here for banishments. The handlers take a pointer, so each caller keeps
// its event in a local variable.
get_events_Ret::Event_Chat chatEvent(int type, qint64 team, qint64 room, qint64 user,
                                     const QVector<qint64>& tousers = {})
{
    get_events_Ret::Event_Chat e;
    e.EventType = type;
    e.team = team;
    e.room = room;
    e.user = user;
    e.tousers = tousers;
    return e;
}

// Compares the whole text, so a changed wording or a different number in a box makes it false. It
// looks at the boxes recorded since init cleared them, not only at one still open.
bool boxShown(const QString& text)
{
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes()) {
        if (box.text == text)
            return true;
    }
    return false;
}

// Counts only toasts of kind "chat", so another kind shown during the same test does not disturb
// the numbers.
int chatToasts()
{
    int n = 0;
    for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts())
        n += t.kind == QLatin1String("chat");
    return n;
}

// Sound files are numbered from 1, while PlayNotifySound takes an index from 0: index 0 is
// expected to play sound/1.wav beside the test's executable.
QString soundFile(int number)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/%1.wav").arg(number);
}

} // namespace

// QTest::addColumn and QFETCH carry these two types through QVariant, which needs them declared as
// metatypes. The macro specialises a Qt template, so it has to stand at global scope and ahead of
// the data functions that use the types.
Q_DECLARE_METATYPE(QVector<room_item_info>)
Q_DECLARE_METATYPE(chat_start_param)

class TestRoomList : public QObject
{
    Q_OBJECT

    Fixture f_;
    // The signed-in user's current team, read once in initTestCase and 0 before that. cleanup
    // switches back to it, so each test may assume that it starts there.
    qint64 team_ = 0;
    // Stays 0 when no second membership is found, which initTestCase treats as a failure, since
    // the tests across teams cannot run without it.
    qint64 otherTeam_ = 0;
    qint64 me_ = 0;

    // Asked of the head widget on each call instead of being kept, so no test holds on to a list
    // pointer from an earlier moment.
    RoomListDlg* list() const { return HeadWidget::instance()->GetRoomListDlg(); }
    TestService& service() const { return *f_.service; }
    // Reads the total that TeamPool holds for the team, not the sum of the rows. Comparing it
    // after each event shows that rows and totals move together.
    int unread(qint64 team) const { return TeamPool::instance()->GetRoomUnreadCount(quint64(team)); }

    // Scripts the answer to the single-room fetch that events lead to. A status other than 200
    // answers with an empty object, so the list has only the status to go by. Calling it again for
    // the same room sets the next answer, as newMessage does for its second message.
    void serveRoom(const room_info& r, int status = 200, int delayMs = 0)
    {
        TestReply reply
            = status == 200 ? TestReply::json(roomJson(r)) : TestReply::json(QJsonObject {}, status);
        reply.delayMs = delayMs;
        service().route("GET", QStringLiteral("/v3/room/%1").arg(r.room), reply);
    }

    // Matches the path exactly, so longer paths below the room are not counted. Each comparison
    // adds 0 or 1. It counts requests that have reached the service, so a test that expects none
    // has to settle the service first.
    int roomRequests(qint64 room) const
    {
        int n = 0;
        for (const TestRequest& r : service().requests())
            n += r.method == "GET" && r.path == QStringLiteral("/v3/room/%1").arg(room);
        return n;
    }

    // Scripts the full room list, loads it and waits up to ten seconds. LoadRooms sets the loading
    // flag before it returns, so the loop cannot end ahead of the reply, and qWait keeps the event
    // loop running so that the reply can be handled. The row count guards against a load that
    // ended in failure: that leaves 0 rows, which matches only when no rows were asked for.
    bool load(const QVector<room_item_info>& rows)
    {
        QJsonArray rooms;
        for (const room_item_info& r : rows)
            rooms.append(roomJson(r));
        service().route("GET", "/v3/rooms", TestReply::json(QJsonObject { { "rooms", rooms } }));
        list()->LoadRooms();
        QElapsedTimer timer;
        timer.start();
        while (list()->View()->loading && timer.elapsed() < 10000)
            QTest::qWait(10);
        return !list()->View()->loading && list()->Model()->rowCount() == rows.size();
    }

    // The rooms the list shows, top-down.
    QVector<qint64> shownRooms() const
    {
        QVector<qint64> out;
        for (int i = 0; i < list()->Model()->rowCount(); ++i) {
            // The model keeps the rooms of every team, and a row that belongs to a team not shown
            // has no height. Reading the heights therefore tests what the user sees, where
            // rowCount() would count both teams.
            const QModelIndex index = list()->Model()->index(i);
            if (list()->View()->visualRect(index).height() > 0)
                out << list()->Model()->RoomAt(index)->room;
        }
        return out;
    }

    // Looks in the demo store instead of the window, so it proves that a text arrived, and how
    // often: a message sent twice gives 2.
    int storedTexts(qint64 room, const QString& text) const
    {
        DemoRoom r;
        f_.demo->store().room(room, &r);
        int n = 0;
        for (const DemoMessage& m : r.messages)
            n += m.content == text;
        return n;
    }

    // Takes the literal path, unlike the lookups with a route pattern such as /v3/room/{team}, so
    // a test can count the posts to one particular room.
    int countPosts(const QString& path) const
    {
        int n = 0;
        for (const TestRequest& r : service().requests())
            n += r.method == "POST" && r.path == path;
        return n;
    }

    // Puts a colleague into the pool under team_, so team_ must be set first. Calling it with a
    // known id changes that user's name, which profileChangeRepaintsRowsAndTitles uses to rename
    // kA and to name it back.
    void addUser(qint64 id, const QString& name)
    {
        user_info u;
        u.teamIndex = team_;
        u.index = id;
        u.name = name;
        u.status = QStringLiteral("approval");
        TeamPool::instance()->AddUser(u);
    }

private slots:
    void initTestCase()
    {
        roomkit::startRoomListSession(f_, this);
        // A failed QVERIFY inside a helper returns only from that helper. Without this check the
        // set-up would go on with a session that never started.
        if (QTest::currentTestFailed())
            return;
        team_ = MainWindow::CurrentTeamId();
        me_ = HeadWidget::instance()->MyUserId();
        // The demo account is in a second team, which the session loads
        // after the first: waited for, so that the tests across teams run.
        DemoUser demoUser;
        QVERIFY(f_.demo->store().user(me_, &demoUser));
        // Any membership apart from the current team will do as the second one. With more than
        // two, the last in the list wins.
        for (const DemoMembership& m : demoUser.memberships) {
            if (m.team != team_)
                otherTeam_ = m.team;
        }
        QVERIFY2(otherTeam_, "the demo seed gives the demo account a second team");
        QTRY_VERIFY_WITH_TIMEOUT(TeamPool::instance()->GetTeam(quint64(otherTeam_)), 15000);
        // Names sort the other way round from the ids.
        for (int i = 1; i <= 12; ++i)
            addUser(5000 + i, QStringLiteral("N%1").arg(13 - i, 2, 10, QLatin1Char('0')));
        QVERIFY(list());
        // Start-up makes no sound player: the first sound does.
        QVERIFY(qApp->findChildren<QSound*>().isEmpty());
    }

    void cleanupTestCase() { f_.stop(); }

    // Boxes, toasts and sounds are recorded for the whole process, and tests compare their exact
    // numbers, so the records are emptied before each test and each data row. Request counting
    // starts anew for the same reason: a test may expect exactly one request.
    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        NotificationCenter::ClearShownToasts();
        ClearPlayedNotifySounds();
        QVERIFY(testkit::startCounting(service()));
        QFile::remove(TraceLogFilePath());
    }

    // Runs after a failed test too, so it restores what a test may have left half done: open
    // windows, unused box answers, the message sound switched off, or the other team still
    // selected.
    void cleanup()
    {
        for (ChattingDlg* window : list()->OpenChatWindows())
            window->close();
        // A closed window leaves the registry only once the event loop has run. Without the wait,
        // the next test could find a window of this one.
        QTRY_VERIFY_WITH_TIMEOUT(list()->OpenChatWindows().isEmpty(), 10000);
        MsgBox::ClearPendingAnswers();
        if (UserConfig* config = UserConfig::instance())
            config->SetMessageSoundOn(true);
        if (MainWindow::CurrentTeamId() != team_)
            MainWindow::instance()->SwitchTeam(team_);
    }

    // ---- loading

    void loadsEveryTeamInOrderWithTotals()
    {
        const qint64 other = otherTeam_;
        // Pinned but old and read: at time 50 it would come near the end by age, so its first
        // place can only come from the pin.
        room_item_info pinned = room(team_, 902, 1, { kB }, 50);
        pinned.pinstate = true;
        QVERIFY(load({ room(team_, 901, 1, { kA }, 100, 2), pinned, room(team_, 903, 2, { kA, kB }, 300),
                       room(team_, 904, 1, { 5003 }, 10, 150), room(other, 905, 1, { 5004 }, 200, 4) }));
        QVector<qint64> order;
        for (const room_item_info& r : list()->Model()->Rows())
            order.append(r.room);
        // Pinned rooms come first, then unread ones from newest to oldest, then the read ones. So
        // 902 leads, 905 (200), 901 (100) and 904 (10) follow by time, and 903 comes last although
        // its time of 300 is the newest of all.
        QCOMPARE(order, (QVector<qint64> { 902, 905, 901, 904, 903 }));
        // The unread messages of 901 and 904, 2 + 150. The 4 of room 905 go to the other team's
        // total, so totals are kept per team although one request loads both.
        QCOMPARE(unread(team_), 152);
        QCOMPARE(unread(otherTeam_), 4);
        const QList<TestRequest> asked = service().requests("GET", "/v3/rooms");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue("type"), QStringLiteral("all"));
        QCOMPARE(list()->TeamRooms(team_).size(), 4);
        QVERIFY(list()->HasRoom(904));
        // kA also sits in group 903. Only the one-to-one room may be found, so the room's type
        // counts as well as its members.
        QCOMPARE(list()->FindDirectRoom(team_, kA)->room, qint64(901));
        QVERIFY(list()->IsUserInAnyRoom({ 5003 }));
        // User 5011 is known to the team but is in none of the loaded rooms, so being in the team
        // is not enough.
        QVERIFY(!list()->IsUserInAnyRoom({ 5011 }));
    }

    void failedLoadLeavesAnEmptyList()
    {
        // Loads a row first, so that the empty list further down shows the old rows being dropped
        // and not a list that was never filled.
        QVERIFY(load({ room(team_, 901, 1, { kA }) }));
        service().route("GET", "/v3/rooms", TestReply::json(QJsonObject {}, 500));
        list()->LoadRooms();
        QCOMPARE(list()->Model()->rowCount(), 0); // emptied at once
        QVERIFY(list()->View()->loading);
        QTRY_VERIFY_WITH_TIMEOUT(!list()->View()->loading, 10000);
        QCOMPARE(list()->Model()->rowCount(), 0);
        QCOMPARE(unread(team_), 0);
    }

    // ---- titles

    void roomTitles_data()
    {
        // Names are sorted and cut after ten. User 5001 is N12 and 5012 is N01, so nine members
        // (5001 to 5009) read N04 to N12. The dots appear from ten names on, and a room's own name
        // wins over its members.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("members"); // ids 5001 up
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << 2 << "Planning" << 3 << "Planning";
        QTest::newRow("twelve") << 2 << "" << 12 << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10...";
        QTest::newRow("ten") << 2 << "" << 10 << "N03, N04, N05, N06, N07, N08, N09, N10, N11, N12...";
        QTest::newRow("nine") << 2 << "" << 9 << "N04, N05, N06, N07, N08, N09, N10, N11, N12";
        QTest::newRow("one-to-one") << 1 << "" << 1 << "N12";
        QTest::newRow("nobody") << 2 << "" << 0 << "No other members";
        QTest::newRow("own room") << 0 << "" << 0 << "(me)";
    }

    void roomTitles()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, members);
        QFETCH(QString, expected);
        // The signed-in user among the members is skipped.
        QVector<qint64> users;
        if (members > 0)
            users.append(me_);
        for (int i = 1; i <= members; ++i)
            users.append(5000 + i);
        room_item_info r = room(team_, 910, type, users);
        r.name = name;
        // "(me)" only marks the row. The name to expect is that of the signed-in user in the team,
        // which is looked up here, and an empty one would let the comparison pass for the wrong
        // reason.
        if (expected == QLatin1String("(me)")) {
            expected = HeadWidget::instance()->FindMyTeamUser(team_).name;
            QVERIFY(!expected.isEmpty());
        }
        QCOMPARE(list()->RoomMembersText(r), expected);
    }

    // ---- starting chats

    void startChatting_data()
    {
        // The first row lists the users in another order than the room does, so members are
        // compared as a set. The one-to-one row asks the service although the list already holds
        // room 921. The last two stand on either side of the limit: 201 users are refused without
        // a request, 200 are posted.
        QTest::addColumn<QVector<room_item_info>>("rows");
        QTest::addColumn<QVector<qint64>>("users");
        QTest::addColumn<qint64>("opened"); // the room whose window opens, 0 none
        QTest::addColumn<bool>("posted");
        QTest::addColumn<QString>("box");
        QVector<qint64> many;
        for (int i = 0; i < 201; ++i)
            many.append(6000 + i);
        QTest::newRow("same users as a group") << QVector<room_item_info> { room(team_, 920, 2, { kA, kB }) }
                                               << QVector<qint64> { kB, kA } << qint64(920) << false << "";
        QTest::newRow("one-to-one asks the service")
            << QVector<room_item_info> { room(team_, 921, 1, { kA }) } << QVector<qint64> { kA } << qint64(0)
            << true << "";
        QTest::newRow("201 users") << QVector<room_item_info> {} << many << qint64(0) << false
                                   << "You cannot invite more than 200 people.";
        many.removeLast();
        QTest::newRow("200 users") << QVector<room_item_info> {} << many << qint64(0) << true << "";
    }

    void startChatting()
    {
        QFETCH(QVector<room_item_info>, rows);
        QFETCH(QVector<qint64>, users);
        QFETCH(qint64, opened);
        QFETCH(bool, posted);
        QFETCH(QString, box);
        QVERIFY(load(rows));
        // A room id of 0 opens nothing and shows nothing. A request left
        // unanswered would time out later, in another test, with a box.
        service().route("POST", "/v3/room/{team}", TestReply::raw(R"({"room":0})", 200));
        // The answer is queued before the call, so that it is ready whenever the box comes up and
        // the test does not hang on a box nobody closes.
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        list()->StartChatting(team_, 0, users, chat_start_param());
        // Checked without waiting: a room the list already knows opens within the call, with no
        // round trip to the service.
        if (opened) {
            QVERIFY(list()->FindChattingDlg(opened));
            QCOMPARE(list()->FindChattingDlg(opened)->Room(), opened);
        }
        // The posted ids must equal the given ones in the same order, so the signed-in user is not
        // added to them.
        if (posted) {
            QTRY_COMPARE_WITH_TIMEOUT(service().requests("POST", "/v3/room/{team}").size(), 1, 10000);
            QCOMPARE(postedUsers(service().requests("POST", "/v3/room/{team}").first()), users);
        } else {
            // That no request was made can be said only after the service has settled. Checked
            // straight after the call, a request still on its way would be missed.
            QVERIFY(testkit::settle(service()));
            QVERIFY(service().requests("POST", "/v3/room/{team}").isEmpty());
        }
        if (!box.isEmpty())
            QVERIFY(boxShown(box));
        // Takes the scripted answer away again, since later tests let the demo service answer on
        // its own routes.
        service().removeRoute("POST", "/v3/room/{team}");
    }

    void newRoomReplies_data()
    {
        // The box depends on status and body together. A 413 names the limit if the body gives one
        // and stays general otherwise. A 403 that lists all of the invited users says that none
        // can be invited, while a 403 without a list is a plain refusal.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("box");
        QTest::newRow("limit") << 413 << QByteArray(R"({"max_usercount":5})")
                               << "You cannot invite more than 5 people.";
        QTest::newRow("too many") << 413 << QByteArray("{}") << "The room has too many members.";
        QTest::newRow("nobody invitable")
            << 403 << QByteArray(R"({"invalid_users":["5001","5002"]})") << "This user cannot be invited.";
        QTest::newRow("refused") << 403 << QByteArray("{}") << "You do not have permission.";
        QTest::newRow("failed") << 500 << QByteArray("{}") << "An unknown error occurred.";
        QTest::newRow("made") << 200 << QByteArray(R"({"room":930})") << "";
    }

    void newRoomReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, box);
        QVERIFY(load({}));
        service().route("POST", "/v3/room/{team}", TestReply::raw(body, status));
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        list()->StartChatting(team_, 0, { kA, kB }, chat_start_param());
        if (box.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(list()->FindChattingDlg(930), 10000);
            // The reply carries nothing but the room's number, so the rest of the row comes from
            // the request: two users make it type 2, in the team the chat was started for.
            const room_item_info& row = list()->FindChattingDlg(930)->RoomItem();
            QCOMPARE(row.roomtype, 2);
            QCOMPARE(row.team, team_);
            QCOMPARE(row.users, (QVector<qint64> { kA, kB }));
            QVERIFY(!list()->HasRoom(930)); // its first event lists it
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(boxShown(box), 10000);
            QVERIFY(list()->OpenChatWindows().isEmpty());
        }
        service().removeRoute("POST", "/v3/room/{team}");
    }

    // Refused members are left out once the user agrees, and asked again.
    void partlyRefusedInvitation()
    {
        QVERIFY(load({}));
        service().routeSequence(
            "POST", "/v3/room/{team}",
            { TestReply::raw(R"({"invalid_users":["5002"]})", 403), TestReply::raw(R"({"room":931})", 200) });
        // This Yes is what sends the second request. With kB refused, only kA is left to ask for.
        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->StartChatting(team_, 0, { kA, kB }, chat_start_param());
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindChattingDlg(931), 10000);
        QVERIFY(
            boxShown(QStringLiteral("Some users cannot be invited. Do you want to continue without them?")));
        const QList<TestRequest> posts = service().requests("POST", "/v3/room/{team}");
        QCOMPARE(posts.size(), 2);
        QCOMPARE(postedUsers(posts.last()), QVector<qint64> { kA });
        // One invited user remains, so the room is one-to-one. The type follows the users finally
        // accepted, not the two first asked for.
        QCOMPARE(list()->FindChattingDlg(931)->RoomItem().roomtype, 1);
        service().removeRoute("POST", "/v3/room/{team}");
    }

    // ---- windows

    void windowRegistry()
    {
        QVERIFY(load({ room(team_, 940, 2, { kA, kB }) }));
        // Team 0 and room 0 are each refused with a null pointer, even though room 940 itself is
        // listed. Callers of OpenChatWindow have to expect null.
        room_item_info none = room(0, 940, 2, {});
        QCOMPARE(list()->OpenChatWindow(none, false, chat_start_param()), nullptr);
        none = room(team_, 0, 2, {});
        QCOMPARE(list()->OpenChatWindow(none, false, chat_start_param()), nullptr);
        ChattingDlg* window = list()->OpenChatWindow(*list()->FindRoomItem(940), true, chat_start_param());
        QVERIFY(window);
        QVERIFY(window->isMinimized());
        QCOMPARE(window->RoomItem().room, qint64(940));
        // One window per room: the second opening returns the same pointer, though it asks for a
        // window that is not minimized.
        QCOMPARE(list()->OpenChatWindow(*list()->FindRoomItem(940), false, chat_start_param()), window);
        QCOMPARE(list()->FindChattingDlg(940), window);
        // Opening by id works from the listed rows, so an unknown room leaves the registry at the
        // one window already open.
        list()->OpenRoomById(team_, 949, false, chat_start_param()); // not listed: nothing
        QCOMPARE(list()->OpenChatWindows().size(), 1);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!list()->FindChattingDlg(940), 10000);
        // A double click on the row opens it (the list's own start).
        list()->OnRoomListDoubleClick(list()->Model()->IndexOfRoom(940));
        QVERIFY(list()->FindChattingDlg(940));
        QVERIFY(!list()->FindChattingDlg(940)->isMinimized());
    }

    // ---- live events

    void newMessage_data()
    {
        // alert is the room's own notification setting, soundOn the user's. alerted is the
        // expected outcome for the toast and the minimized window. Switching the sound off
        // silences only the sound, while a room without alerts or a message of the user's own
        // causes none of the three.
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("alerted");
        QTest::newRow("from a colleague") << true << false << true << true;
        QTest::newRow("sound off") << true << false << false << true;
        QTest::newRow("notifications off") << false << false << true << false;
        QTest::newRow("own, from another device") << true << true << true << false;
    }

    void newMessage()
    {
        QFETCH(bool, alert);
        QFETCH(bool, own);
        QFETCH(bool, soundOn);
        QFETCH(bool, alerted);
        UserConfig::instance()->SetMessageSoundOn(soundOn);
        // Room 950 is there before the event with 2 unread, so the total has to grow to 3. A total
        // rebuilt from the new room alone would give 1.
        QVERIFY(load({ room(team_, 950, 1, { kA }, 100, 2) }));
        QCOMPARE(unread(team_), 2);
        room_item_info arrived = room(team_, 951, 2, { kA, kB }, 5000, 1);
        arrived.alert = alert;
        arrived.user = own ? me_ : kA;
        serveRoom(arrived);
        // The event says little more than which room and who. The message count, the time and the
        // alert flag come from the fetched room, which is why serveRoom has to run before the
        // handler.
        const auto e = chatEvent(1, team_, 951, arrived.user);
        list()->OnEventUpdateRoomMsg(&e);
        QTRY_VERIFY_WITH_TIMEOUT(list()->HasRoom(951), 10000);
        QCOMPARE(unread(team_), 3);
        QCOMPARE(list()->Model()->Rows().first().room, qint64(951)); // newest unread on top
        QCOMPARE(GroupInfoCache::instance()->GetFlag(951), alert);
        QCOMPARE(chatToasts(), alerted ? 1 : 0);
        // The sound needs both conditions, and it plays once, from the first sound file.
        QCOMPARE(PlayedNotifySounds(), alerted && soundOn ? QStringList { soundFile(1) } : QStringList());
        ChattingDlg* window = list()->FindChattingDlg(951);
        QCOMPARE(window != nullptr, alerted);
        if (window)
            QVERIFY(window->isMinimized());
        // The next message refreshes the open window's row instead.
        if (window) {
            // The same event is sent again and only the service's answer has changed, so the 2 in
            // the window's row can only come from a second fetch. The window count of 1 shows that
            // no second window opened for it.
            arrived.newcount = 2;
            arrived.created = 6000;
            serveRoom(arrived);
            list()->OnEventUpdateRoomMsg(&e);
            QTRY_COMPARE_WITH_TIMEOUT(window->RoomItem().newcount, 2, 10000);
            QCOMPARE(list()->OpenChatWindows().size(), 1);
        }
    }

    // Someone else's read says nothing about the user's own unread messages, so it costs no
    // request and leaves the 4 alone. The user's own read, from whatever device, fetches the room
    // once and brings row and total to 0.
    void readEvents()
    {
        QVERIFY(load({ room(team_, 952, 1, { kA }, 100, 4) }));
        room_item_info read = room(team_, 952, 1, { kA }, 100, 0);
        serveRoom(read);
        const auto byOther = chatEvent(2, team_, 952, kA);
        list()->OnEventUpdateReadCount(&byOther);
        // Waiting here gives a wrongly sent request time to arrive before the zero below is
        // checked.
        QVERIFY(testkit::settle(service()));
        QCOMPARE(roomRequests(952), 0);
        QCOMPARE(unread(team_), 4);
        const auto byMe = chatEvent(2, team_, 952, me_);
        list()->OnEventUpdateReadCount(&byMe);
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(952)->newcount, 0, 10000);
        QCOMPARE(unread(team_), 0);
        QCOMPARE(roomRequests(952), 1);
    }

    // The box comes after the dispatch has returned, then the window closes.
    void banishedWhileShown()
    {
        QVERIFY(load({ room(team_, 953, 2, { kA, kB }) }));
        // A banishment also fetches the room again, with or without a box, so the room needs an
        // answer here. The last check counts that fetch.
        serveRoom(room(team_, 953, 2, { kA, kB }));
        QPointer<ChattingDlg> window
            = list()->OpenChatWindow(*list()->FindRoomItem(953), false, chat_start_param());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The user is the second of the two banished, so the whole list has to be searched.
        const auto e = chatEvent(4, team_, 953, kA, { kB, me_ });
        list()->OnEventUpdateBanishRoom(&e);
        // Directly after the handler there must be no box and the window must still exist. A box
        // run inside the handler would hold up the event dispatch until it is answered.
        QVERIFY(!boxShown(QStringLiteral("You have been removed from the chat room.")));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(QStringLiteral("You have been removed from the chat room.")),
                                 10000);
        // QPointer turns null when the window is destroyed, so this waits for the deletion and not
        // only for the window to be hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(roomRequests(953), 1, 10000);
    }

    void banishedWhileMinimisedOrOthers_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("meAmongThem");
        QTest::newRow("minimised") << true << true;
        QTest::newRow("others banished") << false << false;
    }

    // In neither case may a box appear or the window go: a minimized window is left alone even
    // when the user is among the banished, and a visible one when only others are. The room is
    // fetched in both cases, and that fetch marks the point after which the absence of a box means
    // something.
    void banishedWhileMinimisedOrOthers()
    {
        QFETCH(bool, minimized);
        QFETCH(bool, meAmongThem);
        QVERIFY(load({ room(team_, 954, 2, { kA, kB }) }));
        serveRoom(room(team_, 954, 2, { kA, kB }));
        QPointer<ChattingDlg> window
            = list()->OpenChatWindow(*list()->FindRoomItem(954), minimized, chat_start_param());
        QVERIFY(window);
        const auto e
            = chatEvent(4, team_, 954, kA, meAmongThem ? QVector<qint64> { me_ } : QVector<qint64> { kB });
        list()->OnEventUpdateBanishRoom(&e);
        QTRY_COMPARE_WITH_TIMEOUT(roomRequests(954), 1, 10000);
        QVERIFY(testkit::settle(service()));
        QVERIFY(window);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void stateReplies_data()
    {
        // With 404 the room is gone, so the row goes and takes its 3 unread messages out of the
        // total. With state 0 the row stays and keeps that state. The open window closes in both
        // cases.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("listed");
        QTest::newRow("gone") << 404 << 1 << false;
        QTest::newRow("left") << 200 << 0 << true;
    }

    void stateReplies()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        QFETCH(bool, listed);
        QVERIFY(load({ room(team_, 955, 2, { kA, kB }, 100, 3) }));
        room_item_info now = room(team_, 955, 2, { kA, kB }, 100, 0);
        now.state = state;
        serveRoom(now, status);
        QPointer<ChattingDlg> window
            = list()->OpenChatWindow(*list()->FindRoomItem(955), true, chat_start_param());
        QVERIFY(window);
        const auto e = chatEvent(3, team_, 955, kA);
        list()->OnEventUpdateRoomState(&e);
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
        QCOMPARE(list()->HasRoom(955), listed);
        if (listed)
            QCOMPARE(list()->FindRoomItem(955)->state, 0);
        QCOMPARE(unread(team_), 0);
    }

    // A refetch asked for while one runs goes out after its reply, and its
    // answer is the one the row keeps.
    void refetchWaitsForTheRunningOne()
    {
        QVERIFY(load({ room(team_, 956, 1, { kA }, 100, 1) }));
        // The two answers differ in time and unread count, 100 with 7 and 200 with 0, so the row
        // tells which of them was applied last. The 300 ms delay keeps the first fetch running
        // while the others are asked for.
        service().routeSequence("GET", "/v3/room/956",
                                { [] {
                                     TestReply slow
                                         = TestReply::json(roomJson(room(0, 956, 1, { kA }, 100, 7)));
                                     slow.delayMs = 300;
                                     return slow;
                                 }(),
                                  TestReply::json(roomJson(room(0, 956, 1, { kA }, 200, 0))) });
        list()->RefetchRoom(956);
        // The first request has to have reached the service before the next two calls, or they
        // would not meet a running fetch.
        QTRY_COMPARE_WITH_TIMEOUT(roomRequests(956), 1, 10000);
        list()->RefetchRoom(956);
        list()->RefetchRoom(956);
        QCOMPARE(roomRequests(956), 1);
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(956)->created, qint64(200), 10000);
        QVERIFY(testkit::settle(service()));
        // Three calls make two requests: one at once, and a single one for both calls that came
        // while it ran.
        QCOMPARE(roomRequests(956), 2);
        QCOMPARE(list()->FindRoomItem(956)->newcount, 0);
        QCOMPARE(unread(team_), 0);
    }

    // A burst of a colleague's messages, with or without the room's window
    // open: one fetch of the room runs, and one more after it with what came
    // meanwhile; the row ends with the last message and every unread one.
    void burstOfMessagesFetchesTheRoomTwice_data()
    {
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("readMeanwhile");
        QTest::newRow("no window") << false << false;
        QTest::newRow("window open") << true << false;
        QTest::newRow("a read among them") << false << true;
    }

    void burstOfMessagesFetchesTheRoomTwice()
    {
        QFETCH(bool, windowOpen);
        QFETCH(bool, readMeanwhile);
        constexpr int kBurst = 100;
        room_item_info quiet = room(team_, 960, 2, { kA, kB }, 100, 0);
        // With alerts on, the first message would open a window, and the row without a window
        // would no longer test what it says.
        quiet.alert = false;
        QVERIFY(load({ quiet }));
        QPointer<ChattingDlg> window;
        if (windowOpen) {
            // Opening the window may fetch the room as well. That is answered and settled here,
            // before counting starts again, so that it is not taken for part of the burst.
            serveRoom(quiet);
            window = list()->OpenChatWindow(*list()->FindRoomItem(960), false, chat_start_param());
            QVERIFY(window);
            QVERIFY(testkit::settle(service()));
        }
        QVERIFY(testkit::startCounting(service()));
        // The first fetch is answered slowly, with the first message only.
        room_item_info first = quiet;
        first.created = 101;
        first.newcount = 1;
        first.content = QStringLiteral("message 0");
        room_item_info last = quiet;
        // Values only the second answer has: time 200, 100 unread and "message 99". The first one
        // stands at time 101 with 1 unread, so waiting for 200 means waiting for the follow-up
        // fetch.
        last.created = 100 + kBurst;
        last.newcount = kBurst;
        last.msg = 9600 + kBurst;
        last.content = QStringLiteral("message %1").arg(kBurst - 1);
        const QJsonObject firstJson = roomJson(first);
        const QJsonObject lastJson = roomJson(last);
        // The lambda captures by value and may be copied, so the counter is shared by pointer:
        // every copy must see that the first request has been answered. It is atomic in case the
        // route runs on another thread than the test.
        auto answered = std::make_shared<std::atomic<int>>(0);
        service().route("GET", "/v3/room/960", [=](const TestRequest&) {
            if ((*answered)++ > 0)
                return TestReply::json(lastJson);
            TestReply slow = TestReply::json(firstJson);
            slow.delayMs = 300;
            return slow;
        });
        for (int i = 0; i < kBurst; ++i) {
            const auto e = chatEvent(1, team_, 960, kA);
            list()->OnEventUpdateRoomMsg(&e);
            // The user's own read halfway through, after event 50, asks for the same room as well.
            // It has to join the waiting fetch, or there would be three requests instead of two.
            if (readMeanwhile && i == kBurst / 2) {
                const auto read = chatEvent(2, team_, 960, me_);
                list()->OnEventUpdateReadCount(&read);
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(960)->created, qint64(100 + kBurst), 10000);
        QVERIFY(testkit::settle(service()));
        // A hundred events cost two requests, the running one and one more for everything that
        // came meanwhile. Fewer would leave the row at the first message, more would mean that
        // events are not gathered.
        QCOMPARE(roomRequests(960), 2);
        const room_item_info* row = list()->FindRoomItem(960);
        QCOMPARE(row->content, QStringLiteral("message %1").arg(kBurst - 1));
        QCOMPARE(row->newcount, kBurst);
        QCOMPARE(unread(team_), kBurst);
        if (windowOpen) {
            QVERIFY(window);
            QCOMPARE(window->RoomItem().newcount, kBurst);
        }
    }

    // A burst of a colleague's messages, split over many answers of the
    // event poll, costs the service what its length in time does: one fetch
    // of the room and one page of its open window at a time, and one more
    // after each for all that came meanwhile, a gathering delay later. The
    // burst takes `spreadMs` on the test's clock: the fetches are bounded by
    // that, not by the number of answers; nothing that came is lost.
    void burstOverManyPollAnswers_data()
    {
        // The spread is divided evenly over the 100 batches: 1000 ms moves the clock by 10 ms
        // after each batch, and 0 keeps it still for the whole burst.
        QTest::addColumn<bool>("windowOpen"); // and scrolled up from the newest
        QTest::addColumn<int>("spreadMs");
        QTest::newRow("no window") << false << 0;
        QTest::newRow("window scrolled up") << true << 0;
        QTest::newRow("window scrolled up, over a second") << true << 1000;
    }

    void burstOverManyPollAnswers()
    {
        QFETCH(bool, windowOpen);
        QFETCH(int, spreadMs);
        constexpr int kBatches = 100;
        constexpr int kBatch = 10;
        DemoStore& store = f_.demo->store();
        const qint64 colleague = store.colleague();
        QVector<qint64> refused;
        // Unlike the tests above, this one uses a real room of the demo store, so that the
        // messages arrive through the event poll and not by calling a handler directly.
        const qint64 room = store.createRoom(team_, me_, { colleague }, QStringLiteral("Burst"), &refused);
        QVERIFY(room);
        // Without a window the room's alerts are off, or a message would open one.
        if (!windowOpen)
            QVERIFY(store.changeRoom(room, me_, QString(), 0));
        for (int i = 0; i < 60; ++i)
            QVERIFY(store.postMessage(room, colleague, QStringLiteral("before %1").arg(i)));
        // All 60 earlier messages must be in the row before the burst starts, since the unread
        // count at the end is worked out from them.
        QTRY_VERIFY_WITH_TIMEOUT(list()->HasRoom(room)
                                     && list()->FindRoomItem(room)->content == QStringLiteral("before 59"),
                                 15000);
        QPointer<ChattingDlg> window;
        if (windowOpen) {
            window = list()->OpenChatWindow(*list()->FindRoomItem(room), false, chat_start_param());
            QVERIFY(window);
            // Paging is enabled once the first page is in. Scrolling before that would move about
            // in a list that is still being filled.
            QTRY_VERIFY_WITH_TIMEOUT(window->PagingEnabled(), 15000);
            QVERIFY(f_.settle());
            // The end of the list brings the rows below it, page by page.
            QScrollBar* bar = window->ListView()->verticalScrollBar();
            for (int tries = 0; tries < 10 && !window->IsListAtBottom(); ++tries) {
                bar->setValue(bar->maximum());
                QVERIFY(f_.settle());
            }
            // The list must be long enough for its middle to lie clearly away from the end. Near
            // the end the window would follow new messages, which is a different case.
            QVERIFY(bar->maximum() > 100);
            bar->setValue(bar->maximum() / 2);
            QVERIFY(f_.settle());
            QVERIFY(!window->IsListAtBottom());
        }
        QVERIFY(f_.settle());
        // From here the gathering delays run out only when the test advances the clock, so the
        // number of fetches does not depend on how fast the machine is.
        f_.clock.setMode(testkit::TestClock::Manual);
        QVERIFY(testkit::startCounting(service()));
        const QString held = DemoEvents::holdKey(me_);
        // Each batch is seen through to its end before the next begins, so the 100 batches arrive
        // in at least 100 poll answers and cannot melt into a few large ones.
        for (int b = 0; b < kBatches; ++b) {
            for (int i = 0; i < kBatch; ++i)
                store.postMessage(room, colleague, QStringLiteral("burst %1").arg(b * kBatch + i));
            // The poll has taken them, its answer is applied and the next
            // poll waits; what the answer asked for is answered.
            QTRY_VERIFY_WITH_TIMEOUT(
                f_.demo->events().queued(me_).isEmpty() && service().heldCount(held) == 1, 15000);
            QVERIFY(testkit::settle(service()));
            f_.clock.advance(spreadMs / kBatches);
        }
        // The last of the burst comes after the gathering delays.
        f_.clock.setMode(testkit::TestClock::Automatic);
        const QString last = QStringLiteral("burst %1").arg(kBatches * kBatch - 1);
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(room)->content, last, 15000);
        QVERIFY(f_.settle());
        int polls = 0;
        int fetches = 0;
        int pages = 0;
        for (const TestRequest& r : service().requests()) {
            polls += r.path == QLatin1String("/v3/events");
            fetches += r.path == QStringLiteral("/v3/room/%1").arg(room);
            pages += r.path.startsWith(QStringLiteral("/v3/messages/%1/").arg(room));
        }
        qInfo("1,000 messages in %d poll answers: %d room fetches, %d page requests", polls, fetches, pages);
        QVERIFY2(polls >= kBatches, qPrintable(QStringLiteral("%1 poll answers").arg(polls)));
        // One fetch at once and one after the burst, plus one for each whole gathering delay
        // within the spread. With a spread of 0 that makes 2, however many poll answers there
        // were.
        const int bound = 2 + spreadMs / FetchGate::kGatherMs;
        QVERIFY2(fetches <= bound, qPrintable(QStringLiteral("%1 room fetches").arg(fetches)));
        // The page requests of a window may come to twice the bound. Without a window nothing may
        // ask for messages at all.
        QVERIFY2(pages <= (windowOpen ? 2 * bound : 0),
                 qPrintable(QStringLiteral("%1 page requests").arg(pages)));
        // Every message of the burst is unread; the window, shown, read those before it.
        QCOMPARE(list()->FindRoomItem(room)->newcount, (windowOpen ? 0 : 60) + kBatches * kBatch);
        if (windowOpen) {
            QVERIFY(window);
            QCOMPARE(window->RoomItem().content, last);
            // Scrolled up, the window knows the newest and stays where it is.
            QVERIFY(!window->IsListAtBottom());
            window->close();
        }
    }

    // A colleague's messages one at a time, each read in its open window
    // once it is in: the room costs one fetch of the room per message, and
    // its window the read status of the page and the confirmation, whose
    // answer shows the read. The read event that confirmation causes asks
    // nothing more, of the room list nor of the window. (The window is not
    // the active one, so that the test confirms each read itself.)
    void steadyTrafficCostsOneFetchEachMessage()
    {
        constexpr int kMessages = 6;
        DemoStore& store = f_.demo->store();
        const qint64 colleague = store.colleague();
        QVector<qint64> refused;
        const qint64 room = store.createRoom(team_, me_, { colleague }, QStringLiteral("Steady"), &refused);
        QVERIFY(room);
        // No toast takes the window's activation (or opens a window first).
        QVERIFY(store.changeRoom(room, me_, QString(), 0));
        QVERIFY(store.postMessage(room, colleague, QStringLiteral("hello")));
        QTRY_VERIFY_WITH_TIMEOUT(list()->HasRoom(room), 15000);
        QPointer<ChattingDlg> window = list()->OpenChatWindow(*list()->FindRoomItem(room), false, chat_start_param());
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->PagingEnabled(), 15000);
        // Takes the activation away from the chat window. An active window would confirm reads by
        // itself, and the status requests could no longer be counted exactly.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(f_.settle());
        f_.clock.setMode(testkit::TestClock::Manual);
        const QString held = DemoEvents::holdKey(me_);
        // Both conditions are needed: an empty queue alone could mean that the answer is still on
        // its way, and a held poll alone that new events have not been taken yet.
        const auto quiet = [&] {
            // The poll has taken what came, its answer is applied and the
            // next poll waits; what the answer asked for is answered.
            return f_.demo->events().queued(me_).isEmpty() && service().heldCount(held) == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
        QVERIFY(testkit::settle(service()));
        // Lets go whatever opening the room left waiting on the gathering delay, so that it does
        // not count as a fetch for the first message.
        f_.clock.advance(2 * FetchGate::kGatherMs);
        QVERIFY(testkit::settle(service()));
        QVERIFY(testkit::startCounting(service()));
        const QString roomPath = QStringLiteral("/v3/room/%1").arg(room);
        const QString statusPath = QStringLiteral("/v3/messages/status/%1/").arg(room);
        for (int i = 0; i < kMessages; ++i) {
            const qint64 msg = store.postMessage(room, colleague, QStringLiteral("steady %1").arg(i));
            QVERIFY(msg);
            // The window shows it; read, as an activation confirms it; the read event is in.
            QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().msg == msg, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
            QVERIFY(testkit::settle(service()));
            QVERIFY(!window->isActiveWindow());
            window->SendReadConfirmation();
            QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().newcount == 0, 15000);
            DemoRoom state;
            // The unread count in the window may reach 0 before this is looked at in the store, so
            // the user's last read message is checked there too. Only then can the read event it
            // causes be waited for.
            QTRY_VERIFY_WITH_TIMEOUT(store.room(room, &state) && state.seats.value(me_).lastRead == msg, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
            QVERIFY(testkit::settle(service()));
            // Steady, not a burst: each message after the gathering delays,
            // and whatever they let go.
            for (int tries = 0; tries < 20 && f_.clock.pending() > 0; ++tries) {
                // Advancing may start a fetch whose answer sets up another delay, so it goes on
                // until nothing is pending. The limit of 20 rounds keeps a delay that renews
                // itself forever from hanging the test.
                f_.clock.advance(FetchGate::kGatherMs);
                QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
                QVERIFY(testkit::settle(service()));
            }
        }
        f_.clock.setMode(testkit::TestClock::Automatic);
        QVERIFY(f_.settle());
        int fetches = 0;
        int statuses = 0;
        for (const TestRequest& r : service().requests()) {
            fetches += r.path == roomPath;
            statuses += r.path.startsWith(statusPath);
        }
        qInfo("%d messages: %d room fetches, %d read status requests", kMessages, fetches, statuses);
        // Exact numbers, not upper bounds: for six messages, 6 room fetches and 12 status
        // requests, one for the page and one for the confirmation of each message. A fetch caused
        // by the read event would show up here.
        QCOMPARE(fetches, kMessages);
        QCOMPARE(statuses, 2 * kMessages);
        QVERIFY(window);
        QCOMPARE(list()->FindRoomItem(room)->newcount, 0);
        QCOMPARE(list()->FindRoomItem(room)->content, QStringLiteral("steady %1").arg(kMessages - 1));
        window->close();
    }

    // A room that a state event brings in counts towards the total at once.
    void stateEventAddsRoomWithTotals()
    {
        QVERIFY(load({ room(team_, 957, 1, { kA }, 100, 2) }));
        serveRoom(room(team_, 958, 2, { kA, kB }, 300, 3));
        const auto e = chatEvent(5, team_, 958, kA);
        list()->OnEventUpdateRoomState(&e);
        QTRY_VERIFY_WITH_TIMEOUT(list()->HasRoom(958), 10000);
        // Room 957 brought 2 and the new room adds its 3. The total is compared as soon as the row
        // is listed, so the two have to change in the same step.
        QCOMPARE(unread(team_), 5);
        // Both rooms are unread and neither is pinned, so the newer time decides, 300 against 100.
        QCOMPARE(list()->Model()->Rows().first().room, qint64(958));
        // Room 0 never enters the list.
        const auto zero = chatEvent(6, team_, 0, kA);
        list()->OnEventUpdateRoomState(&zero);
        QCOMPARE(list()->Model()->rowCount(), 2);
    }

    // The row's last message here is 9590. Deleting message 1 leaves what the row shows as it was
    // and asks nothing, and only the second call leads to a request.
    void deletedLastMessageRefetches()
    {
        QVERIFY(load({ room(team_, 959, 1, { kA }) }));
        serveRoom(room(team_, 959, 1, { kA }));
        list()->RefetchRoomIfLastMessage(959, 1);
        list()->RefetchRoomIfLastMessage(959, 9590);
        QTRY_COMPARE_WITH_TIMEOUT(roomRequests(959), 1, 10000);
        QVERIFY(testkit::settle(service()));
        QCOMPARE(roomRequests(959), 1);
    }

    // ---- the message sound

    void notifySoundFiles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("played");
        // Four sounds exist, with indexes 0 to 3. An index just outside on either side plays
        // nothing and is not recorded.
        QTest::newRow("first") << 0 << QStringList { soundFile(1) };
        QTest::newRow("last") << 3 << QStringList { soundFile(4) };
        QTest::newRow("below") << -1 << QStringList();
        QTest::newRow("above") << 4 << QStringList();
    }

    // No file is there and no audio device may be: nothing fails.
    void notifySoundFiles()
    {
        QFETCH(int, index);
        QFETCH(QStringList, played);
        PlayNotifySound(index);
        PlayNotifySound(index); // replaces the one still playing
        // Each call is recorded, also the one that replaces a sound still playing, so the expected
        // list is doubled. For an index out of range both halves are empty.
        QCOMPARE(PlayedNotifySounds(), played + played);
    }

    // ---- profile changes

    void profileChangeRepaintsRowsAndTitles()
    {
        ChangeViewWidget* views = HeadWidget::instance()->GetChangeViewWidget();
        QVERIFY(views);
        // The room list has to be the view on display, since the wait below is for its viewport to
        // become visible.
        views->OnSelectView(1);
        if (!MainWindow::instance()->isVisible())
            MainWindow::instance()->show();
        QTRY_VERIFY_WITH_TIMEOUT(list()->View()->viewport()->isVisible(), 10000);
        // Its first show loads the rooms: that reply comes before ours.
        QTRY_VERIFY_WITH_TIMEOUT(!list()->View()->loading, 10000);
        QVERIFY(load({ room(team_, 960, 1, { kA }) }));
        serveRoom(room(team_, 960, 1, { kA }));
        ChattingDlg* window = list()->OpenChatWindow(*list()->FindRoomItem(960), true, chat_start_param());
        QVERIFY(window);
        // Fixes the old name in the title first, so that the change further down is known to come
        // from the signal.
        QVERIFY(window->WindowTitleText().startsWith(QStringLiteral("N12")));
        QCOMPARE(list()->RoomMembersText(*list()->FindRoomItem(960)), QStringLiteral("N12"));
        // The pool is changed before the signal goes out, because row and title look the name up
        // there. In the other order they would be drawn again with the old name.
        addUser(kA, QStringLiteral("Renamed"));
        user_info changed = TeamPool::instance()->GetUser(quint64(team_), quint64(kA));
        emit HeadWidget::instance()->sig_ProfileChanged({ changed });
        QTRY_VERIFY_WITH_TIMEOUT(window->WindowTitleText().startsWith(QStringLiteral("Renamed")), 10000);
        QCOMPARE(list()->RoomMembersText(*list()->FindRoomItem(960)), QStringLiteral("Renamed"));
        // Later tests share the pool, so the name goes back to the one initTestCase gave.
        addUser(kA, QStringLiteral("N12"));
    }

    // ---- team switches

    // The list holds both teams' rooms; a switch shows the other team's,
    // sorted, with every team's total as it was, and back again.
    void switchTeamAndBack()
    {
        room_item_info pinned = room(otherTeam_, 972, 1, { 5004 }, 50);
        pinned.pinstate = true;
        QVERIFY(load({ room(team_, 970, 1, { kA }, 100, 2), room(team_, 971, 2, { kA, kB }, 300),
                       room(otherTeam_, 973, 2, { 5003, 5004 }, 400, 5), pinned,
                       room(otherTeam_, 974, 1, { 5005 }, 200) }));
        QCOMPARE(unread(team_), 2);
        QCOMPARE(unread(otherTeam_), 5);
        // A change the list has not sorted in yet: the switch sorts.
        QCOMPARE(list()->Model()->Rows().last().room, qint64(974));
        room_item_info raised = *list()->FindRoomItem(974);
        raised.newcount = 1;
        raised.created = 500;
        // The mask names the fields that the update carries, here the unread count and the time
        // that were just set.
        raised.update_mask = ROOM_FIELD_UNREAD | ROOM_FIELD_TIME;
        list()->UpdateRoomRow(raised);

        HeadWidget::instance()->ShowTeamSwitch();
        QPointer<SwitchTeamDlg> dialog = HeadWidget::instance()->GetSwitchTeamDlg();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QListWidget* teams = dialog->teamList();
        // Stays -1 if the dialog does not offer the other team, which fails below instead of
        // pressing Enter on some other row.
        int row = -1;
        for (int i = 0; i < teams->count(); ++i) {
            if (teams->item(i)->data(Qt::UserRole).toLongLong() == otherTeam_)
                row = i;
        }
        QVERIFY(row >= 0);
        // In a QDialog, an Enter that the list does not use up goes on to the default button.
        // Counting the clicks on every button shows that the key was handled once only.
        int clicks = 0;
        QObject counting; // the connections end with this test
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, &counting, [&clicks] { ++clicks; });
        teams->setCurrentRow(row);
        teams->setFocus();
        QTest::keyClick(teams, Qt::Key_Return);
        QCOMPARE(clicks, 0); // Enter switches and nothing else
        QCOMPARE(MainWindow::CurrentTeamId(), otherTeam_);
        QCOMPARE(qint64(UserConfig::instance()->GetCurrentTeam()), otherTeam_);
        // The pinned 972 leads although it is the oldest. Room 974, now unread at 500, comes
        // before 973 at 400. Without sorting on the switch it would still stand last.
        QCOMPARE(shownRooms(), (QVector<qint64> { 972, 974, 973 }));
        // The 5 of room 973 and the 1 just given to 974. The update counted at once, although the
        // row had not been sorted in yet.
        QCOMPARE(unread(otherTeam_), 6);
        QCOMPARE(unread(team_), 2);
        // The dialog may already have been deleted by the switch, in which case the QPointer is
        // null.
        if (dialog)
            dialog->close();

        // Nothing for the current team or a team the user is not in.
        MainWindow::instance()->SwitchTeam(otherTeam_);
        MainWindow::instance()->SwitchTeam(987654);
        QCOMPARE(MainWindow::CurrentTeamId(), otherTeam_);

        MainWindow::instance()->SwitchTeam(team_);
        QCOMPARE(MainWindow::CurrentTeamId(), team_);
        // The unread room 970 comes before 971, although 971 is newer. The other team's rooms are
        // hidden again but stay in the model, so its total of 6 remains.
        QCOMPARE(shownRooms(), (QVector<qint64> { 970, 971 }));
        QCOMPARE(unread(team_), 2);
        QCOMPARE(unread(otherTeam_), 6);
    }

    // ---- a second opening of an open window

    void openWindowTakesParam_data()
    {
        // posts is the number of messages sent to the room. showsOldest tells whether the window
        // has to load the room's first message, as it must when the param names one.
        QTest::addColumn<chat_start_param>("param");
        QTest::addColumn<int>("posts");
        QTest::addColumn<bool>("showsOldest");
        chat_start_param text;
        text.text = QStringLiteral("again please");
        chat_start_param textAndMessage = text;
        textAndMessage.msg = -1; // the room's oldest message, filled in below
        chat_start_param filesAndText = text;
        // The file does not exist, so it uploads nothing and only the text makes a post. The row
        // shows that a file that cannot be sent does not hold back the text.
        filesAndText.files = QStringList { QStringLiteral("/nowhere/notes.txt") };
        chat_start_param message;
        message.msg = -1;
        QTest::newRow("text") << text << 1 << false;
        QTest::newRow("text and a message") << textAndMessage << 1 << true;
        QTest::newRow("files and text") << filesAndText << 1 << false;
        QTest::newRow("a message") << message << 0 << true;
    }

    // Each part is applied once, in order: the text is sent once, the
    // message is moved to (loaded when it is not in the list).
    void openWindowTakesParam()
    {
        QFETCH(chat_start_param, param);
        QFETCH(int, posts);
        QFETCH(bool, showsOldest);
        DemoStore& store = f_.demo->store();
        // The own room: no colleague answers there.
        QVector<qint64> refused;
        const qint64 room = store.createRoom(team_, me_, {}, QString(), &refused);
        QVERIFY(room);
        // The ids are known only once the store has made the messages, so the -1 of the data rows
        // is replaced here by the first of them.
        QVector<qint64> ids;
        for (int i = 0; i < 60; ++i)
            ids << store.postMessage(room, me_, QStringLiteral("line %1").arg(i));
        if (param.msg == -1)
            param.msg = ids.first();
        // Earlier tests scripted this route with rooms of their own. Removing it lets the demo
        // service answer, which knows the room just created.
        service().removeRoute("GET", "/v3/rooms");
        list()->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(list()->HasRoom(room), 15000);
        QPointer<ChattingDlg> window
            = list()->OpenChatWindow(*list()->FindRoomItem(room), false, chat_start_param());
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->PagingEnabled(), 15000);
        // With 60 messages the first page does not reach back to the oldest. Otherwise the row
        // that moves to it would pass without loading anything.
        QVERIFY(!window->ListView()->Model()->IndexOfMessage(ids.first()).isValid());
        QVERIFY(testkit::startCounting(service()));
        // The same pointer comes back, so param has to be taken by the window already open and not
        // by a new one.
        QCOMPARE(list()->OpenChatWindow(*list()->FindRoomItem(room), false, param), window.data());
        if (showsOldest)
            QTRY_VERIFY_WITH_TIMEOUT(window->ListView()->Model()->IndexOfMessage(ids.first()).isValid(),
                                     15000);
        const QString path = QStringLiteral("/v3/message/%1/1").arg(room);
        QTRY_COMPARE_WITH_TIMEOUT(countPosts(path), posts, 15000);
        // One post could still carry the wrong text. The store shows that this text arrived, and
        // only once.
        if (posts)
            QTRY_COMPARE_WITH_TIMEOUT(storedTexts(room, param.text), 1, 15000);
        // The files' storage check ends (a missing file uploads nothing):
        // closed while it runs, the window would ask about the transfer.
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsUploading(), 15000);
        // Counted a second time now that the file check has ended, so that a text sent again after
        // the files would be noticed.
        QCOMPARE(countPosts(path), posts);
    }
};

// The class carries Q_OBJECT but is declared in a source file, so its generated code has to be
// included at the end, where the class is complete. Without that include the program does not
// link.
ZENTRO_TEST_MAIN(TestRoomList)
#include "tst_roomlist.moc"
