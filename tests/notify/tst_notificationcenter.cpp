// The toast factory in a session against the demo service: what each kind
// shows by the lock and the content settings, its sound, the records it
// refuses, where a click leads (and that a locked click leads only to the
// lock screen), the reminders gathered per team, logout's clean-up, a photo
// whose toast closed before it came, and the demo colleague's turns arriving
// as toasts through the event channel.

#include "../login/LoginFixture.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "api/records/EventType.h"
#include "api/records/chat_records.h"
#include "api/records/note_records.h"
#include "api/records/notice_records.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "api/records/vote_records.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoFeedStore.h"
#include "feed/FeedDetailView.h"
#include "main/HeadWidget.h"
#include "main/MainHeaderLink.h"
#include "main/TrayManager.h"
#include "notify/FeedNotifyDlg.h"
#include "notify/MsgNotifyDlg.h"
#include "notify/NotificationCenter.h"
#include "notify/PlayNotifySound.h"
#include "notify/ScheduleRemindNotifyDlg.h"
#include "notify/TodoNotifyDlg.h"
#include "notify/TodoRemindNotifyDlg.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "notify/notify_records.h"
#include "org/TeamPool.h"
#include "vote/VoteWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/PixPool.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

using namespace login_test;

namespace {

// These ids tie the records built below to the demo service's data. A chat record carries ids
// alone, so the "Bluefield Ltd" and "Mina Park" a toast shows have to be looked up from them.
// kOtherTeam appears only in the reminder test, to show that teams are kept apart.
const qint64 kTeam = 1;
const qint64 kOtherTeam = 2;
const qint64 kMina = 1002; // the demo colleague
const qint64 kMinaRoom = 5001;
const QString kMinaName = QStringLiteral("Mina Park");

QList<NotificationCenter::ShownToast> toastsOf(const QString& kind)
{
    QList<NotificationCenter::ShownToast> list;
    for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts()) {
        if (t.kind == kind)
            list.append(t);
    }
    return list;
}

// Picks the open toasts of one class from the center's own list, in its order. The pointers are
// plain and a toast is deleted after it closes, so a test that keeps one across turns of the event
// loop wraps it in a QPointer.
template<class Toast> QList<Toast*> liveToasts()
{
    QList<Toast*> list;
    for (NotifyDlg* toast : NotificationCenter::instance()->LiveToasts()) {
        if (auto* t = qobject_cast<Toast*>(toast))
            list.append(t);
    }
    return list;
}

// Asks Qt for the windows instead of the center. Hidden toasts count too, and so would one that
// the center had dropped from its list but that still existed, which is what the logout test has
// to rule out.
QList<NotifyDlg*> notifyWindows()
{
    QList<NotifyDlg*> list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* toast = qobject_cast<NotifyDlg*>(w))
            list.append(toast);
    }
    return list;
}

// A complete chat record from the colleague, accepted as it stands; the refusal test clears one id
// at a time from it. For type 2 the text is still set, but the toast is expected to name the file
// instead: "[File: Agenda.pdf]".
room_info message(int type, const QString& text)
{
    room_info room;
    room.team = kTeam;
    room.room = kMinaRoom;
    room.user = kMina;
    room.msgtype = type;
    room.content = text;
    if (type == 2) {
        room.file.type = 1;
        room.file.name = QStringLiteral("Agenda.pdf");
    }
    return room;
}

todo_info todo(qint64 team, qint64 id, const QString& title)
{
    todo_info t;
    t.teamSeq = team;
    t.todoSeq = id;
    t.title = title;
    // Seconds since the epoch: 18:00 UTC on 18 December 2025, the day the schedule reminders below
    // are given as their QDate.
    t.deadline = 1766080800;
    return t;
}

// Reads the whole trace log on each call. If the file can't be opened the result is empty, so a
// contains() check on it fails instead of passing unnoticed.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A header link that counts the windows a click asks for, and asks for one
// more of the same from inside the first: a re-entered click.
class RecordingLink : public HeaderLink
{
public:
    int todos = 0;
    int rooms = 0;
    // Runs while onTodoNotifyClicked is still on the stack. The nested call has the same
    // arguments, so unless the center drops it the two would call each other without end. The chat
    // handler called next comes back to this link through OpenChatRoom, which shows that the guard
    // is held per handler and not for the center as a whole.
    int ShowTodo(qint64 team, qint64 todo) override
    {
        ++todos;
        NotificationCenter::instance()->onTodoNotifyClicked(team, todo);
        // Another handler is not held up by this one.
        NotificationCenter::instance()->onMsgNotifyClicked(team, kMinaRoom);
        return 1;
    }
    void OpenChatRoom(qint64, qint64, qint64) override { ++rooms; }
};

} // namespace

// Each test gets its own signed-in session from init() and ends it in cleanup(). Toasts are raised
// in two ways: by handing a record straight to the center, where the result can be checked at
// once, or by a turn of the demo colleague, which arrives through the event channel and has to be
// waited for with QTRY. Results are read from the live windows, from the record of shown toasts
// and from the list of played sounds.
class TestNotificationCenter : public QObject
{
    Q_OBJECT
    Fixture f_;
    NotificationCenter* center() { return NotificationCenter::instance(); }
    // What a toast shows in place of a sender or a sentence while the program is locked.
    QString applicationName() const { return AppConfig::instance()->ApplicationName(); }

private slots:
    // Runs once, before the first session. The configuration objects must exist by then, since the
    // tests reach them through instance(); as children of the test object they live until it is
    // destroyed.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(50, 50);
    }

    // QtTest calls this before every test function and again for every data row, so a row never
    // sees the lock or the toasts of the row before it.
    void init()
    {
        f_.startSignedOut();
        // The sign-in comes before the settings, which belong to the signed-in account.
        f_.signInToDemoSession();
        // The account's settings file outlives a test: every switch back on.
        UserConfig* settings = UserConfig::instance();
        settings->SetPushChattingContents(true);
        settings->SetPushFeedContents(true);
        settings->SetPushTodoContents(true);
        settings->SetPushScheduleContents(true);
        settings->SetMessageSoundOn(true);
        // Both records are cleared last, so that the counts in the tests start from zero whatever
        // the sign-in has shown.
        NotificationCenter::ClearShownToasts();
        ClearPlayedNotifySounds();
    }

    // Runs after a failed test as well. It waits until the sign-out is through and the event
    // thread is gone; otherwise the next init() could start a session while the old one is still
    // receiving events.
    void cleanup()
    {
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!HeadWidget::instance()->EventThread(), 5000);
    }

    // ---- what each kind shows

    void chatToastTexts_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("contents");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("sender"); // "app": the application's name
        QTest::addColumn<QString>("body");
        // The neutral text serves two cases. With contents off it replaces only the message, and
        // team and sender stay. Under the lock the team is empty as well and the sender becomes
        // the application's name.
        const QString none = QStringLiteral("You have a new message.");
        QTest::newRow("two lines on one")
            << false << true << true << 1 << "Bluefield Ltd" << kMinaName << "First line Second line";
        QTest::newRow("a file") << false << true << true << 2 << "Bluefield Ltd" << kMinaName
                                << "[File: Agenda.pdf]";
        QTest::newRow("contents off") << false << false << true << 1 << "Bluefield Ltd" << kMinaName << none;
        QTest::newRow("sound off") << false << true << false << 1 << "Bluefield Ltd" << kMinaName
                                   << "First line Second line";
        // Contents are on in this row and the text is neutral all the same: the lock outweighs the
        // setting. The sound is still expected, as it follows its own switch and not the lock.
        QTest::newRow("locked") << true << true << true << 1 << ""
                                << "app" << none;
        QTest::newRow("locked, contents off, silent") << true << false << false << 2 << ""
                                                      << "app" << none;
    }

    void chatToastTexts()
    {
        QFETCH(bool, locked);
        QFETCH(bool, contents);
        QFETCH(bool, sound);
        QFETCH(int, type);
        QFETCH(QString, team);
        QFETCH(QString, sender);
        QFETCH(QString, body);
        if (sender == "app")
            sender = applicationName();
        UserConfig::instance()->SetPushChattingContents(contents);
        UserConfig::instance()->SetMessageSoundOn(sound);
        if (locked)
            MainWindow::instance()->OnStartAppLock();
        // The line break has to come out as a space: "First line\nSecond line" is shown as "First
        // line Second line". The same text goes into the file rows, where it must not appear.
        center()->showMessageNotify(message(type, QStringLiteral("First line\nSecond line")));
        const QList<MsgNotifyDlg*> toasts = liveToasts<MsgNotifyDlg>();
        QCOMPARE(toasts.size(), 1);
        MsgNotifyDlg* toast = toasts.first();
        QCOMPARE(toast->TeamName(), team);
        QCOMPARE(toast->SenderName(), sender);
        QCOMPARE(toast->Body(), body);
        QCOMPARE(toast->RoomId(), kMinaRoom);
        QVERIFY(toast->isVisible());
        // Closing the toast also deletes it, and the flag checked next keeps it from taking the
        // keyboard focus away from the window the user is typing in.
        QVERIFY(toast->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(toast->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        // One message gives exactly one sound or none, by the switch alone.
        QCOMPARE(PlayedNotifySounds().size(), sound ? 1 : 0);
        QCOMPARE(toastsOf("chat").size(), 1);
    }

    void feedToastTexts_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("contents");
        QTest::newRow("shown") << false << true;
        QTest::newRow("contents off") << false << false;
        QTest::newRow("locked") << true << true;
    }

    void feedToastTexts()
    {
        QFETCH(bool, locked);
        QFETCH(bool, contents);
        UserConfig::instance()->SetPushFeedContents(contents);
        if (locked)
            MainWindow::instance()->OnStartAppLock();
        feed_notify_info info;
        info.eventType = EventType::FeedCreated;
        info.team = kTeam;
        info.feedgroup = 700;
        info.feed = 9002;
        info.user = kMina;
        // The push mark is what Forced() reports on the unlocked toast. Under the lock the same
        // record must give a toast that is not forced.
        info.push = true;
        info.text = QStringLiteral("Mina Park wrote a new post in Desktop client.");
        info.names = QStringList { kMinaName, QStringLiteral("Desktop client") };
        // Two lines, of which the toast shows just the first, "Release notes". Chat differs here:
        // it joins the lines with a space.
        info.content = QStringLiteral("Release notes\nare up.");
        info.groupname = QStringLiteral("Desktop client");
        center()->showFeedNotify(info);
        const QList<FeedNotifyDlg*> toasts = liveToasts<FeedNotifyDlg>();
        QCOMPARE(toasts.size(), 1);
        FeedNotifyDlg* toast = toasts.first();
        if (locked) {
            // Nothing of the post: not its group, not who wrote it, no bell.
            QCOMPARE(toast->Sentence(), applicationName());
            QVERIFY(toast->Names().isEmpty());
            QCOMPARE(toast->GroupName(), QString());
            QCOMPARE(toast->TeamName(), QString());
            // Looked up in the same translation context as the program's text, so the comparison
            // holds whichever language is loaded.
            QCOMPARE(toast->Body(), QCoreApplication::translate("QObject", "There is new feed."));
            QVERIFY(!toast->Forced());
        } else {
            QCOMPARE(toast->Sentence(), info.text);
            QCOMPARE(toast->Names(), info.names);
            QCOMPARE(toast->GroupName(), QString("Desktop client"));
            QCOMPARE(toast->TeamName(), QString("Bluefield Ltd"));
            // The setting hides only the post's text. Sentence, names, group and team stay the
            // same with contents off.
            QCOMPARE(toast->Body(),
                     contents ? QString("Release notes")
                              : QCoreApplication::translate("QObject", "There is new feed."));
            QVERIFY(toast->Forced());
        }
        // A feed toast is silent in all three rows, although init() has switched the message sound
        // on.
        QVERIFY(PlayedNotifySounds().isEmpty());
    }

    void itemToastTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("contents");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("named"); // the title and the user in bold, the team's box
        // The detail line for the codes { 2, 3, 6 } of the to-do record below, one phrase per code
        // in the order of the list.
        const QString changes = QStringLiteral("Status changed, Due date changed, Assignees changed");
        QTest::newRow("to-do") << "todo" << false << true << "Mina Park updated Report." << changes << true;
        // With contents off but no lock, the headline is neutral and the detail empty, while the
        // record still carries the names and the team. Only the lock clears those too.
        QTest::newRow("to-do, contents off")
            << "todo" << false << false << QCoreApplication::translate("QObject", "There is new todo.") << ""
            << true;
        QTest::newRow("to-do, locked")
            << "todo" << true << true << QCoreApplication::translate("QObject", "There is new todo.") << ""
            << false;
        // The change codes are read per kind: 2 gives "Status changed" for a to-do and "Place
        // changed" for a schedule.
        QTest::newRow("schedule") << "schedule" << false << true << "Mina Park updated the schedule Report."
                                  << "Place changed" << true;
        QTest::newRow("schedule, locked")
            << "schedule" << true << true << QCoreApplication::translate("QObject", "There is new schedule.")
            << "" << false;
    }

    // Both branches leave their toast in the shared record, which is checked at the end for either
    // kind. The to-do branch also looks at the window itself, so that window and record can't
    // drift apart.
    void itemToastTexts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, locked);
        QFETCH(bool, contents);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        QFETCH(bool, named);
        // Both switches get the row's value, as one body serves both kinds.
        UserConfig::instance()->SetPushTodoContents(contents);
        UserConfig::instance()->SetPushScheduleContents(contents);
        if (locked)
            MainWindow::instance()->OnStartAppLock();
        if (kind == "todo") {
            todo_inform_info info;
            info.teamSeq = kTeam;
            info.todoSeq = 8001;
            info.createdUserSeq = kMina;
            info.title = QStringLiteral("Report");
            // Type 3 gives the "updated" headline in both branches. The logout test uses type 1
            // for an assignment, and type 9 is refused for want of a headline.
            info.type = 3;
            info.detailType = { 2, 3, 6 };
            center()->showTodoNotify(info);
            QCOMPARE(liveToasts<TodoNotifyDlg>().size(), 1);
            QCOMPARE(liveToasts<TodoNotifyDlg>().first()->Headline(), headline);
            QCOMPARE(liveToasts<TodoNotifyDlg>().first()->Detail(), detail);
        } else {
            schedule_inform_info info;
            info.teamSeq = kTeam;
            info.scheduleSeq = 7001;
            info.createdUser = kMina;
            info.title = QStringLiteral("Report");
            info.type = 3;
            info.detailType = { 2 };
            center()->showScheduleNotify(info);
        }
        const QList<NotificationCenter::ShownToast> shown = toastsOf(kind);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().headline, headline);
        QCOMPARE(shown.first().body, detail);
        // The order counts: first the title, then the user.
        const QStringList names = named ? QStringList { "Report", kMinaName } : QStringList();
        QCOMPARE(shown.first().names, names);
        QCOMPARE(shown.first().caption, named ? QString("Bluefield Ltd") : QString());
    }

    void noteToastTexts()
    {
        notes_info note;
        note.team = kTeam;
        note.note = 77;
        note.user = kMina;
        note.title = QStringLiteral("Lunch?");
        center()->showNoteNotify(note);
        // The same note is shown once before the lock and once under it. The first entry must keep
        // its full text afterwards, since the record holds what was shown at the time and is not
        // rewritten when the lock comes on.
        MainWindow::instance()->OnStartAppLock();
        center()->showNoteNotify(note);
        const QList<NotificationCenter::ShownToast> shown = toastsOf("note");
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).headline, kMinaName);
        QCOMPARE(shown.at(0).body, QString("[Note] Lunch?"));
        QCOMPARE(shown.at(1).headline, applicationName());
        QCOMPARE(shown.at(1).caption, QString());
        // The "[Note]" mark stays under the lock; just the title gives way to the neutral
        // sentence.
        QCOMPARE(shown.at(1).body, QString("[Note] You have a new note."));
    }

    // A record missing an id shows nothing, and makes no sound.
    void recordsMissingAnIdShowNothing()
    {
        room_info room = message(1, QStringLiteral("hi"));
        room.room = 0;
        center()->showMessageNotify(room);
        // Built afresh, so that the room id is back and the user id is the one thing missing.
        room = message(1, QStringLiteral("hi"));
        room.user = 0;
        center()->showMessageNotify(room);
        feed_notify_info feed;
        feed.eventType = EventType::FeedCreated;
        feed.team = kTeam;
        feed.feedgroup = 700;
        feed.user = kMina; // no feed id
        center()->showFeedNotify(feed);
        // Team, user and to-do ids are all set here. The record is refused because its type yields
        // no headline, so complete ids alone do not make a toast.
        todo_inform_info unknownAction;
        unknownAction.teamSeq = kTeam;
        unknownAction.createdUserSeq = kMina;
        unknownAction.todoSeq = 8001;
        unknownAction.type = 9; // no headline
        center()->showTodoNotify(unknownAction);
        // Neither the team nor the schedule id is set, while user and action are. The note after
        // it has a user but no team and no note id.
        schedule_inform_info noTeam;
        noTeam.createdUser = kMina;
        noTeam.type = 1;
        center()->showScheduleNotify(noTeam);
        notes_info note;
        note.user = kMina; // no note id
        center()->showNoteNotify(note);
        center()->showTodoRemindNotify(todo(kTeam, 0, QStringLiteral("No id")), true);
        schedule_info schedule;
        schedule.scheduleSeq = 7001; // no team
        center()->showScheduleRemindNotify(schedule, true, QDate());
        // A refusal must leave no trace on any of the three sides: no recorded toast, no live
        // window and no sound.
        QVERIFY(NotificationCenter::ShownToasts().isEmpty());
        QVERIFY(center()->LiveToasts().isEmpty());
        QVERIFY(PlayedNotifySounds().isEmpty());
        // The log shows that the calls did arrive and were turned down with the ids they brought.
        // An unset team reads as 0.
        QVERIFY(readLog().contains(
            "NotificationCenter::showScheduleRemindNotify : ERROR [team:0, schedule:7001]"));
        QVERIFY(readLog().contains("NotificationCenter::showTodoRemindNotify : ERROR [team:1, todo:0]"));
    }

    // ---- clicks

    void clicksOpenTheirWindows()
    {
        HeadWidget* head = HeadWidget::instance();
        // The click on a chat toast needs the room to be known, and the room list is filled some
        // time after LoadRooms() returns. Without the wait the click could come too early.
        head->GetRoomListDlg()->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(head->GetRoomListDlg()->HasRoom(kMinaRoom), 10000);
        center()->showMessageNotify(message(1, QStringLiteral("hi")));
        QTest::mouseClick(liveToasts<MsgNotifyDlg>().first(), Qt::LeftButton, {}, QPoint(200, 50));
        // Checked without waiting: the chat window has to exist as soon as the click returns.
        QVERIFY(head->GetRoomListDlg()->FindChattingDlg(kMinaRoom));

        // A reminder with a single entry leads straight to that to-do's window, and the box that
        // lists several must not open.
        center()->showTodoRemindNotify(todo(kTeam, 8001, QStringLiteral("Review the release notes")), true);
        QTest::mouseClick(liveToasts<TodoRemindNotifyDlg>().first(), Qt::LeftButton, {}, QPoint(200, 50));
        QVERIFY(head->FindTodoWidget(8001));
        QVERIFY(!head->GetTodoBox());

        // Of two reminders the box opens.
        center()->showTodoRemindNotify(todo(kTeam, 8001, QStringLiteral("Review the release notes")), true);
        center()->showTodoRemindNotify(todo(kTeam, 8002, QStringLiteral("Book the meeting room")), true);
        // The second reminder joined the first toast, so one click now stands for two entries and
        // can't choose between them.
        QCOMPARE(liveToasts<TodoRemindNotifyDlg>().size(), 1);
        QTest::mouseClick(liveToasts<TodoRemindNotifyDlg>().first(), Qt::LeftButton, {}, QPoint(200, 50));
        QVERIFY(head->GetTodoBox());
        QTRY_VERIFY(liveToasts<TodoRemindNotifyDlg>().isEmpty());
    }

    void feedClickOpensThePostAtTheReply_data()
    {
        // The event type decides whether the comment id counts. Every row is given comment 56, yet
        // only types 9 and 13 open the post there; for 8 and 12 the reply must be 0.
        QTest::addColumn<int>("eventType");
        QTest::addColumn<qint64>("reply"); // where the post opens
        QTest::newRow("new post") << 8 << qint64(0);
        QTest::newRow("tag in a post") << 12 << qint64(0);
        QTest::newRow("reply") << 9 << qint64(56);
        QTest::newRow("tag in a reply") << 13 << qint64(56);
    }

    void feedClickOpensThePostAtTheReply()
    {
        QFETCH(int, eventType);
        QFETCH(qint64, reply);
        // Makes the toast directly, so the event type can be set by hand; it has to be shown here
        // before it can be clicked. The QPointer turns null when the click has closed and deleted
        // the toast, which the last check relies on.
        QPointer<FeedNotifyDlg> toast
            = center()->createFeedNotifyDlg(eventType, kTeam, 700, 9002, 56, kMina, QString(), QString(),
                                            QStringLiteral("Mina"), {}, QString(), false);
        toast->show();
        QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(200, 50));
        // Hidden at once, gone a moment later.
        QVERIFY(toast && !toast->isVisible());
        FeedDetailView* view = HeadWidget::instance()->GetFeedDetailView();
        QVERIFY(view);
        QCOMPARE(view->FeedId(), qint64(9002));
        // The place the post opened at is read from the trace line, for example "[feed:9002,
        // reply:56" for a reply and "reply:0" for a new post.
        QCOMPARE(readLog().contains(
                     QStringLiteral("HeadWidget::ShowFeedInPane : [feed:9002, reply:%1").arg(reply).toUtf8()),
                 true);
        QTRY_VERIFY(toast.isNull());
    }

    // While locked a click only brings up the lock screen, also on the
    // paths of a reminder with several entries.
    void lockedClickShowsOnlyTheLockScreen()
    {
        HeadWidget* head = HeadWidget::instance();
        head->GetRoomListDlg()->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(head->GetRoomListDlg()->HasRoom(kMinaRoom), 10000);
        // The toasts are made before the lock and hold real contents, so it is the click that must
        // look at the lock, not just the making of the toast.
        center()->showMessageNotify(message(1, QStringLiteral("hi")));
        center()->showTodoRemindNotify(todo(kTeam, 8001, QStringLiteral("Review the release notes")), true);
        center()->showTodoRemindNotify(todo(kTeam, 8002, QStringLiteral("Book the meeting room")), true);
        MainWindow::instance()->OnStartAppLock();
        // The lock has its own screen up already. Hiding it first makes its visibility after the
        // click proof that the click brought it back; the same is done again before the second
        // click.
        LoginDlg::instance()->hide();
        QTest::mouseClick(liveToasts<MsgNotifyDlg>().first(), Qt::LeftButton, {}, QPoint(200, 50));
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(LoginDlg::instance()->LockMode());
        QVERIFY(!head->GetRoomListDlg()->FindChattingDlg(kMinaRoom));
        LoginDlg::instance()->hide();
        TodoRemindNotifyDlg* reminder = liveToasts<TodoRemindNotifyDlg>().first();
        // It tells nothing of what it holds, and no team.
        QCOMPARE(reminder->Text(), QCoreApplication::translate("QObject", "There are todo notifications."));
        QTest::mouseClick(reminder, Qt::LeftButton, {}, QPoint(200, 50));
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(!head->GetTodoBox());
        QVERIFY(!head->FindTodoWidget(8001));
    }

    void reenteredClickIsDropped()
    {
        RecordingLink link;
        HeaderLink::Install(&link, {});
        center()->onTodoNotifyClicked(kTeam, 8001);
        // The program's own link goes back before the comparisons. A failed QCOMPARE returns from
        // the function at once, and HeaderLink would then still point to a link on a stack frame
        // that is gone.
        MainHeaderLink::InstallForProgram();
        QCOMPARE(link.todos, 1);
        QCOMPARE(link.rooms, 1);
        // Once it is over, the next click goes through.
        HeaderLink::Install(&link, {});
        center()->onTodoNotifyClicked(kTeam, 8001);
        MainHeaderLink::InstallForProgram();
        QCOMPARE(link.todos, 2);
    }

    void trayBalloonNotWhileLocked()
    {
        TrayManager* tray = TrayManager::instance();
        QVERIFY(tray->TrayIcon());
        Header()->ShowTrayMessage(QStringLiteral("Saved"), QStringLiteral("report.pdf"));
        // Kept as a copy, so the whole list can be compared after the locked attempt; that also
        // shows that nothing was added or pushed out.
        const QStringList shown = tray->ShownMessages();
        QCOMPARE(shown.last(), QString("Saved: report.pdf"));
        MainWindow::instance()->OnStartAppLock();
        Header()->ShowTrayMessage(QStringLiteral("Saved"), QStringLiteral("minutes.docx"));
        QCOMPARE(tray->ShownMessages(), shown);
        // Nor does a click on a balloon open anything while locked.
        MainWindow::instance()->hide();
        tray->OnMessageClicked();
        QVERIFY(!MainWindow::instance()->isVisible());
    }

    // What was shown is recorded for as long as the program runs, but only
    // the newest: a long session's toasts, sounds and balloons take no more
    // than a short one's.
    void recordsKeepOnlyTheNewest_data()
    {
        // The limits are 64 for toasts and sounds and 32 for balloons. A change to a limit in the
        // program has to be made here as well.
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("kept");
        QTest::newRow("toasts") << "toasts" << 64;
        QTest::newRow("sounds") << "sounds" << 64;
        QTest::newRow("tray balloons") << "balloons" << 32;
    }

    void recordsKeepOnlyTheNewest()
    {
        QFETCH(QString, record);
        QFETCH(int, kept);
        // Well above every limit, so each record must have dropped entries. For toasts 300 - 64 =
        // 236: "message 236" to "message 299" remain. For balloons 300 - 32 = 268: "file 268" to
        // "file 299".
        constexpr int kShown = 300;
        TrayManager* tray = TrayManager::instance();
        for (int i = 0; i < kShown; ++i) {
            if (record == "balloons")
                Header()->ShowTrayMessage(QStringLiteral("Saved"), QStringLiteral("file %1").arg(i));
            else
                center()->showMessageNotify(message(1, QStringLiteral("message %1").arg(i)));
        }
        QStringList texts;
        if (record == "toasts") {
            for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts())
                texts << t.body;
        } else if (record == "sounds") {
            texts = PlayedNotifySounds();
        } else {
            texts = tray->ShownMessages();
        }
        // For the sounds this count is the whole check. Toasts and balloons carry their number in
        // the text, so below it is also checked that the oldest ones went.
        QCOMPARE(texts.size(), kept);
        if (record == "toasts") {
            QCOMPARE(texts.first(), QStringLiteral("message %1").arg(kShown - kept));
            QCOMPARE(texts.last(), QStringLiteral("message %1").arg(kShown - 1));
        } else if (record == "balloons") {
            QCOMPARE(texts.first(), QStringLiteral("Saved: file %1").arg(kShown - kept));
            QCOMPARE(texts.last(), QStringLiteral("Saved: file %1").arg(kShown - 1));
        }
    }

    // ---- reminders

    void remindersGatherPerTeamAndKind()
    {
        // The last argument says whether contents may be shown: true for the first reminder, false
        // for the second. With two entries the toast gives a plain count either way; the flag
        // tells again once a single entry is left.
        center()->showTodoRemindNotify(todo(kTeam, 8001, QStringLiteral("Review the release notes")), true);
        center()->showTodoRemindNotify(todo(kTeam, 8002, QStringLiteral("Book the meeting room")), false);
        QCOMPARE(liveToasts<TodoRemindNotifyDlg>().size(), 1);
        TodoRemindNotifyDlg* first = liveToasts<TodoRemindNotifyDlg>().first();
        QCOMPARE(first->Text(), QString("You have 2 to-do notifications."));
        QCOMPARE(toastsOf("todo-remind").last().headline, QString("You have 2 to-do notifications."));
        QCOMPARE(toastsOf("todo-remind").last().caption, QString("Bluefield Ltd"));
        // The other team has its own, at the same spot.
        center()->showTodoRemindNotify(todo(kOtherTeam, 8101, QStringLiteral("Renew the licences")), true);
        QCOMPARE(liveToasts<TodoRemindNotifyDlg>().size(), 2);
        // Compares the places where the two toasts come to rest, not where they are at the moment.
        QCOMPARE(center()->todoRemindNotifyDlg(kOtherTeam)->GetRaising().TargetRect(),
                 first->GetRaising().TargetRect());
        // Opened elsewhere, an entry leaves; the last one takes the toast along.
        QPointer<TodoRemindNotifyDlg> guard = first;
        center()->removeTodoRemind(kTeam, 8002);
        QCOMPARE(first->Entries().size(), 1);
        // The latest reminder's flag holds for the toast: no contents.
        QCOMPARE(first->Text(), QCoreApplication::translate("QObject", "There are todo notifications."));
        center()->removeTodoRemind(kTeam, 9999); // not held: nothing
        QCOMPARE(first->Entries().size(), 1);
        center()->removeTodoRemind(kTeam, 8001);
        QTRY_VERIFY(guard.isNull());
        // Gone from the registry: the next reminder makes a new toast.
        center()->showTodoRemindNotify(todo(kTeam, 8002, QStringLiteral("Book the meeting room")), true);
        QVERIFY(center()->todoRemindNotifyDlg(kTeam) != nullptr);
        QCOMPARE(center()->todoRemindNotifyDlg(kTeam)->Entries().size(), 1);

        // An ended vote carries no deadline; the schedule reminder its start.
        vote_info vote;
        vote.team = kTeam;
        vote.voteSeq = 1;
        vote.title = QStringLiteral("Where do we have lunch?");
        // The record does have an end time, so the 0 found in the entry was put there by the
        // center for a vote that has ended, not left over from an empty field.
        vote.endTime = 1766080800;
        center()->showVoteRemindNotify(vote, true, true);
        QCOMPARE(center()->voteRemindNotifyDlg(kTeam)->Entries().value(1).endTime, qint64(0));
        QCOMPARE(center()->voteRemindNotifyDlg(kTeam)->Text(),
                 QString("The vote Where do we have lunch? has closed. See the results."));
        schedule_info schedule;
        schedule.teamSeq = kTeam;
        schedule.scheduleSeq = 7001;
        schedule.title = QStringLiteral("Weekly planning");
        schedule.start = QDateTime::fromSecsSinceEpoch(1766080800);
        center()->showScheduleRemindNotify(schedule, true, QDate(2025, 12, 18));
        // Entries are looked up by the schedule's id. The start goes in as a QDateTime and has to
        // come out as the same number of seconds.
        QCOMPARE(center()->scheduleRemindNotifyDlg(kTeam)->Entries().value(7001).startTime,
                 qint64(1766080800));

        // Closes the other team's toast only. The one that remains belongs to kTeam, and the wait
        // is there because a closed toast is deleted a little later.
        center()->closeTodoRemindNotify(kOtherTeam);
        QTRY_COMPARE(liveToasts<TodoRemindNotifyDlg>().size(), 1);
    }

    // ---- logout

    void logoutLeavesNoToast()
    {
        center()->showMessageNotify(message(1, QStringLiteral("hi")));
        todo_inform_info assigned;
        assigned.teamSeq = kTeam;
        assigned.todoSeq = 8001;
        assigned.createdUserSeq = kMina;
        assigned.title = QStringLiteral("Report");
        assigned.type = 1;
        center()->showTodoNotify(assigned);
        center()->showTodoRemindNotify(todo(kTeam, 8001, QStringLiteral("Review the release notes")), true);
        schedule_info schedule;
        schedule.teamSeq = kTeam;
        schedule.scheduleSeq = 7001;
        schedule.title = QStringLiteral("Weekly planning");
        center()->showScheduleRemindNotify(schedule, true, QDate(2025, 12, 18));
        system_notice_info notice;
        notice.title = QStringLiteral("New version available");
        center()->showArimiNotify(notice);
        QCOMPARE(notifyWindows().size(), 5);
        // Gives the cache values that differ from its defaults, for a chat room and a feed group.
        // Without them the checks after the sign-out would pass on an untouched cache.
        GroupInfoCache::instance()->SetFlag(kMinaRoom, false);
        feedgroup_alert_info quiet;
        quiet.feedgroup = 700;
        GroupInfoCache::instance()->SetValue(700, quiet);

        QCOMPARE(NotificationCenter::ShownToasts().size(), 5);
        Fixture::signOut();
        // The windows are counted through Qt, so a toast that was only hidden or only taken off
        // the center's list would still keep this waiting.
        QTRY_VERIFY(notifyWindows().isEmpty());
        QVERIFY(center()->LiveToasts().isEmpty());
        // What they said goes with the session.
        QVERIFY(NotificationCenter::ShownToasts().isEmpty());
        // Nor does the next account find this one's switches.
        QVERIFY(GroupInfoCache::instance()->GetFlag(kMinaRoom));
        QVERIFY(!GroupInfoCache::instance()->FindByInt(700));
        QCOMPARE(GroupInfoCache::instance()->noteAlert, -1);
    }

    // ---- the photo

    // The image cache is told when a toast's client goes with its request
    // still out, so the next toast of the sender asks again.
    void photoPendingAtCloseIsFetchedByTheNextToast()
    {
        const user_info& mina = TeamPool::instance()->GetUser(quint64(kTeam), quint64(kMina));
        // Without a profile image no request would go out, and the checks below would have nothing
        // to look at.
        QVERIFY(!mina.profile_image.isEmpty());
        // The key has to be the address the toast itself asks for, which includes the size of 80;
        // another size would be another entry in the cache.
        const QString key = PixPool::ResizedImageUrl(mina.profile_image, 80);
        // The photo may be in the cache from earlier in the run. It would then be used at once and
        // never be pending.
        PixPool::Instance()->Clear();
        center()->showMessageNotify(message(1, QStringLiteral("hi")));
        QPointer<MsgNotifyDlg> first = liveToasts<MsgNotifyDlg>().first();
        QVERIFY(PixPool::Instance()->IsPending(key));
        // Closed before the photo came, before the event loop ran again.
        first->close();
        // Carries out the deletion that close() has only queued. Just the deferred deletes are
        // delivered, so the photo's answer can't slip in before the toast is gone, as it could if
        // the event loop ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // The key must be neither pending nor held. If it stayed pending, the second toast would
        // wait for a request that no longer has anyone to answer.
        QVERIFY(!PixPool::Instance()->IsPending(key));
        QVERIFY(!PixPool::Instance()->Contains(key));
        center()->showMessageNotify(message(1, QStringLiteral("again")));
        QVERIFY(PixPool::Instance()->IsPending(key));
        QTRY_VERIFY_WITH_TIMEOUT(PixPool::Instance()->Contains(key), 10000);
        QVERIFY(!PixPool::Instance()->GetPixmap(key).isNull());
    }

    // ---- the demo colleague's turns through the event channel

    void colleagueTurnsArriveAsToasts()
    {
        DemoColleague& mina = f_.demo->colleague();
        QVERIFY(mina.act(QStringLiteral("two-lines")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("chat").isEmpty(), 10000);
        QVERIFY(!toastsOf("chat").last().body.contains('\n'));
        QCOMPARE(toastsOf("chat").last().headline, kMinaName);
        // The room list opened the room's window beside the toast; without it
        // the next message is a toast again.
        RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
        QTRY_VERIFY(rooms->FindChattingDlg(kMinaRoom));
        // The window must be really gone before the next turn, hence the second wait; close()
        // alone does not mean that the room list has forgotten it.
        rooms->FindChattingDlg(kMinaRoom)->close();
        QTRY_VERIFY(!rooms->FindChattingDlg(kMinaRoom));

        QVERIFY(mina.act(QStringLiteral("file")));
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("chat").size() == 2, 10000);
        QCOMPARE(toastsOf("chat").last().body, QString("[File: Agenda.pdf]"));

        QVERIFY(mina.act(QStringLiteral("forced")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("feed").isEmpty(), 10000);
        QVERIFY(toastsOf("feed").last().forced);

        QVERIFY(mina.act(QStringLiteral("tag")));
        // The forced post is already in the record, so a non-empty list would prove nothing. The
        // count and the headline together make sure that the newest toast is the tag.
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("feed").size() >= 2
                                     && toastsOf("feed").last().headline
                                         == "Mina Park tagged you in a comment.",
                                 10000);

        QVERIFY(mina.act(QStringLiteral("todo")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("todo").isEmpty(), 10000);
        QCOMPARE(toastsOf("todo").last().headline, QString("Mina Park assigned Prepare the customer demo."));
        QVERIFY(mina.act(QStringLiteral("todo-change")));
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("todo").size() == 2, 10000);
        QCOMPARE(toastsOf("todo").last().body,
                 QString("Status changed, Due date changed, Assignees changed"));

        QVERIFY(mina.act(QStringLiteral("todo-remind")));
        QVERIFY(mina.act(QStringLiteral("todo-remind")));
        // Two showings are recorded although both reminders share one toast, and the second
        // headline gives the count of entries.
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("todo-remind").size() == 2, 10000);
        QCOMPARE(toastsOf("todo-remind").last().headline, QString("You have 2 to-do notifications."));

        QVERIFY(mina.act(QStringLiteral("schedule-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("schedule-remind").isEmpty(), 10000);
        // Only the wording around the time is checked, not the time itself, which comes from the
        // demo service.
        QVERIFY(toastsOf("schedule-remind").last().headline.contains(" starts at "));

        QVERIFY(mina.act(QStringLiteral("vote-end")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("vote-remind").isEmpty(), 10000);
        QVERIFY(toastsOf("vote-remind").last().headline.endsWith(" has closed. See the results."));

        // act() reports whether it knows the turn, so a misspelt name in the calls above fails
        // right there and not after a ten-second wait.
        QVERIFY(!mina.act(QStringLiteral("no such turn")));
    }

    // The colleague's reminder of a vote closing soon comes through the
    // event stream as the vote pop-up, which opens that vote when clicked.
    void colleagueVoteReminderOpensTheVote()
    {
        QVERIFY(f_.demo->colleague().act(QStringLiteral("vote-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("vote-remind").isEmpty(), 10000);
        QVERIFY(toastsOf("vote-remind").last().headline.startsWith("The vote "));
        QVERIFY(toastsOf("vote-remind").last().headline.contains(" closes at "));
        // value(0) gives null for an empty list, where first() would not be allowed, and the next
        // line turns that into a plain test failure.
        VoteRemindNotifyDlg* toast = liveToasts<VoteRemindNotifyDlg>().value(0);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->Entries().size(), 1);
        // The demo service picks the vote, so its id is read from the toast. That has to happen
        // before the click, which may close the toast and take its entries along.
        const qint64 vote = toast->Entries().firstKey();
        QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, toast->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->FindVoteWidget(vote), 10000);
        QTRY_VERIFY(HeadWidget::instance()->FindVoteWidget(vote)->isVisible());
        HeadWidget::instance()->FindVoteWidget(vote)->close();
    }

    // A reminder of a team whose pop-up is up already comes in front of the
    // toasts shown since, which rest in the same corner: a service notice
    // stays there until closed and hid it.
    void repeatedReminderComesInFrontOfANotice()
    {
        DemoColleague& mina = f_.demo->colleague();
        QVERIFY(mina.act(QStringLiteral("vote-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("vote-remind").size() == 1, 10000);
        // Guarded: it is kept across turns of the event loop.
        QPointer<VoteRemindNotifyDlg> reminder = liveToasts<VoteRemindNotifyDlg>().value(0);
        QVERIFY(reminder);
        QVERIFY(mina.act(QStringLiteral("notice")));
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("notice").isEmpty(), 10000);
        QVERIFY(reminder);
        // The last toast in the list is the one in front. The notice must have taken that place
        // first, or the check after the second reminder would prove nothing.
        QVERIFY(center()->LiveToasts().last() != static_cast<NotifyDlg*>(reminder.data()));
        QVERIFY(mina.act(QStringLiteral("vote-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(toastsOf("vote-remind").size() == 2, 10000);
        QVERIFY(reminder);
        // Still the same window and the only one of its kind: the second reminder is recorded as a
        // new showing, but brings the existing toast forward instead of making another.
        QCOMPARE(liveToasts<VoteRemindNotifyDlg>(), QList<VoteRemindNotifyDlg*> { reminder.data() });
        QCOMPARE(center()->LiveToasts().last(), static_cast<NotifyDlg*>(reminder.data()));
        QVERIFY(reminder->isVisible());
    }

    // A reply to the user's own post tells them.
    void colleagueAnswersTheUsersPost()
    {
        DemoFeedRoutes* feeds = f_.demo->findChild<DemoFeedRoutes*>();
        QVERIFY(feeds);
        const qint64 me = f_.demo->store().userIdByAccount(kDemo);
        // The user's own post has to be in place before the colleague's turn, as the headline
        // "commented on your post" depends on who wrote the post being answered.
        QVERIFY(feeds->store().addPost(700, me, 1, QStringLiteral("Who reviews the installer?"), false, {},
                                       {}, {}));
        QVERIFY(f_.demo->colleague().act(QStringLiteral("reply")));
        // Waits for this headline and not just for any feed toast, so that the body checked next
        // belongs to the reply.
        QTRY_VERIFY_WITH_TIMEOUT(!toastsOf("feed").isEmpty()
                                     && toastsOf("feed").last().headline
                                         == "Mina Park commented on your post.",
                                 10000);
        QCOMPARE(toastsOf("feed").last().body, QString("Good idea, count me in."));
    }
};

// Supplies the program's entry point for the test class. The .moc file has to be included after it
// because the class with Q_OBJECT is declared in this .cpp and not in a header; without it the
// meta-object code, and with it the list of test slots, would not be linked in.
ZENTRO_TEST_MAIN(TestNotificationCenter)
#include "tst_notificationcenter.moc"
