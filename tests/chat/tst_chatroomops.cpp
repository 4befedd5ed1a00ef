// What the user does to a room from its chat window, signed in to the demo
// service with the room list loaded: notifications on and off, renaming
// (also to nothing, and the service's refusal), inviting (nothing to send,
// the member limit, the service's 403 and 413 answers, a one-to-one room that
// becomes a new group or opens the group of the same members), banishing,
// leaving with and without a row in the room list, the room files opened
// once per 1.5 s from any window, and the Morv edition's conference asked of
// the room list.

#include "../login/LoginFixture.h"
#include "DemoRoomRow.h"
#include "Settle.h"
#include "TestMain.h"

#include "api/EdgeBaseLimits.h"
#include "app/UserConfig.h"
#include "backup/BackupRoomDlg.h"
#include "backup/ChattingBackupDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomMenuWidget.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/UserPickerDlg.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "platform/ClickToCall.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/QSkinButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

using namespace login_test;

namespace {

// Ids of rooms and users the demo service starts with. initTestCase waits until these three rooms
// are in the room list, since tests below use their rows without looking for null first.
constexpr qint64 kDirect = 5001; // one-to-one with Mina Park (1002)
constexpr qint64 kDesktop = 5002; // "Desktop team": 1001, 1002, 1011, 1012, 1027
constexpr qint64 kQuarter = 5007; // "Quarter plan": 1001, 1003, 1005
constexpr qint64 kMina = 1002;
// True at the start of the run only: inviteIntoAGroup puts kNora into kQuarter, and the store
// keeps that for the tests after it.
constexpr qint64 kNora = 1024; // in the team, in no room above
constexpr qint64 kVictor = 1025;
constexpr qint64 kIngrid = 1031; // only in the other team

// Compares the whole text, so a box with other wording or punctuation does not count. The list is
// emptied in init(), which limits the answer to boxes of the running test row.
bool boxShown(const QString& text)
{
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes()) {
        if (box.text == text)
            return true;
    }
    return false;
}

// A body that is not a JSON object gives an empty object, so a comparison with expected fields
// fails as a normal check instead of breaking the helper.
QJsonObject bodyOf(const TestRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The ids of the "users" array in the order sent, whether written as strings or as numbers. A
// request without that array gives an empty list.
QVector<qint64> postedUsers(const TestRequest& request)
{
    QVector<qint64> users;
    // Going through double keeps whole numbers exact up to 2 to the power of 53, far above the ids
    // used here.
    for (const QJsonValue& v : bodyOf(request).value("users").toArray())
        users.append(v.isString() ? v.toString().toLongLong() : qint64(v.toDouble()));
    return users;
}

} // namespace

// One signed-in session serves the whole run, and the demo store is not reset between tests. Qt
// Test runs the slots in the order they are declared, so a member added by one test is still there
// in the next. For that reason tests on the same room invite different people: kVictor joins
// kDesktop in inviteRefusals, whose next row uses 1026, and inviteServiceLimits uses 1028. Moving
// a test or reusing an id can break a later one.
class TestChatRoomOps : public QObject
{
    Q_OBJECT

    Fixture f_;
    // Both ids are zero until initTestCase has seen the sign-in finish.
    qint64 me_ = 0;
    qint64 team_ = 0;
    // Ends any dialog a failed check left running its loop, so that a
    // failure fails the test rather than hanging it.
    QTimer rescue_;

    // Call it before the step that opens a dialog. A further call restarts the 30 seconds, and
    // since the timer is not single-shot, it sweeps again every 30 seconds until cleanup() stops
    // it.
    void armRescue() { rescue_.start(30000); }

    RoomListDlg* list() const { return HeadWidget::instance()->GetRoomListDlg(); }
    // Reads through the fixture's pointers, which are there only once initTestCase has started the
    // fixture.
    TestService& service() const { return *f_.service; }
    DemoStore& store() const { return f_.demo->store(); }

    // Counts requests by their real path with the ids filled in, not by a route pattern with
    // placeholders. The match is exact, so "/v3/room/5002" does not count "/v3/room/join/5002".
    int count(const QByteArray& method, const QString& path) const
    {
        int n = 0;
        for (const TestRequest& r : service().requests())
            n += r.method == method && r.path == path;
        return n;
    }

    // Same match as count(), but returns the requests in the order of the service's log, so
    // first() and last() are the earliest and latest of them.
    QList<TestRequest> sent(const QByteArray& method, const QString& path) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : service().requests()) {
            if (r.method == method && r.path == path)
                out << r;
        }
        return out;
    }

    // The room's window, opened from its row in the room list.
    ChattingDlg* openListed(qint64 room)
    {
        // Without a row there is nothing to open. The caller gets null and fails at its own
        // QVERIFY, instead of the null row being dereferenced below.
        if (!list()->FindRoomItem(room))
            return nullptr;
        // Waiting for the window runs the event loop, in which it could be closed and deleted. The
        // guarded pointer then returns null rather than a dangling address.
        QPointer<ChattingDlg> window
            = list()->OpenChatWindow(*list()->FindRoomItem(room), false, chat_start_param());
        // A window that is not exposed in time only logs a warning; the test goes on and its own
        // checks decide.
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the chat window was not shown");
        return window.data();
    }

    // A window on a room the room list does not hold.
    ChattingDlg* openUnlisted(const room_item_info& row)
    {
        // The window has no parent and is deleted by closing it. cleanup() finds it among the
        // top-level widgets, because the room list may not know it.
        auto* window = new ChattingDlg(row.team);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetRoomItem(row);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the chat window was not shown");
        return window;
    }

    // The window's invite picker once it is up (it is window-modal).
    static JoinOtherDlg* shownPicker(QWidget* window)
    {
        // A null window, as when the guarded pointer of whenPickerRuns has been cleared, gives an
        // empty list and so no picker. A picker that exists but is not visible yet is passed over.
        for (JoinOtherDlg* picker : window ? window->findChildren<JoinOtherDlg*>() : QList<JoinOtherDlg*>()) {
            if (picker->isVisible())
                return picker;
        }
        return nullptr;
    }

    // Runs body once the window's invite picker runs its own loop. The
    // picker's first show loads the organisation tree under a wait cursor
    // with short nested loops; a body run inside them would close the picker
    // before exec() has a loop to end.
    void whenPickerRuns(QWidget* window, std::function<void(JoinOtherDlg*)> body)
    {
        // Looks every 10 ms instead of once, because the picker comes up only after the caller has
        // gone on to OnJoinRoomAction. Call this before that action: it does not return until the
        // picker is closed, and the body has to run from inside its loop.
        auto* timer = new QTimer(this);
        QPointer<QWidget> guard(window);
        connect(timer, &QTimer::timeout, this, [timer, guard, body]() {
            JoinOtherDlg* picker = shownPicker(guard);
            // An override cursor means the organisation tree is still loading, so this round is
            // skipped and the next one looks again.
            if (!picker || QApplication::overrideCursor())
                return;
            // Stopped before the body runs. The body may wait with an event loop of its own, and a
            // timer still running there would start the body a second time.
            timer->stop();
            timer->deleteLater();
            body(picker);
        });
        timer->start(10);
    }

    // The room as the demo store holds it now, turned into a room list row seen from the signed-in
    // user. It is a copy and does not follow later changes.
    room_item_info storeRow(qint64 room) { return demoRoomRow(store(), room, me_); }

    // The members on the service's side, including the signed-in user, whereas the rows built in
    // these tests list only the others. A one-to-one room therefore has two entries here.
    QVector<qint64> storeMembers(qint64 room)
    {
        DemoRoom r;
        store().room(room, &r);
        return r.users;
    }

    // Answers the rename dialog with the text once it is up.
    void answerRename(const QString& text)
    {
        // Call it before the slot that opens the dialog. That slot blocks while the dialog is up,
        // so the answer is queued with a zero timer and runs inside the dialog's own loop.
        armRescue();
        QTimer::singleShot(0, this, [text]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<SimpleTextEditDlg*>(QApplication::activeModalWidget()),
                                     30000);
            // A failed wait above returns from this lambda only, not from the test. The dialog
            // then stays open until the rescue timer rejects it, which is why the timer is armed
            // first.
            auto* dialog = qobject_cast<SimpleTextEditDlg*>(QApplication::activeModalWidget());
            // Cleared first, so the result is exactly the given text whatever the editor was
            // filled with. For an empty text the cleared editor is the answer.
            dialog->Editor()->clear();
            if (!text.isEmpty())
                dialog->Editor()->insertPlainText(text);
            dialog->ApplyButton()->click();
        });
    }

private slots:
    void initTestCase()
    {
        // The configuration objects exist before the fixture starts, and as children of the test
        // object they last through the whole run.
        new AppConfig(this);
        new GlobalConfig(this);
        f_.startSignedOut();
        f_.signInToDemoSession();
        // Signing in ends in the event loop, not in the call above. The user and team ids are read
        // only after the user id has become non-zero.
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->MyUserId() != 0, 15000);
        me_ = HeadWidget::instance()->MyUserId();
        team_ = MainWindow::CurrentTeamId();
        QVERIFY(list());
        // The sweep behind armRescue(): it names and closes the dialogs still visible, so the
        // blocked call in the test returns and the test's later checks can fail.
        connect(&rescue_, &QTimer::timeout, this, []() {
            for (QWidget* w : QApplication::allWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                qWarning("a dialog was left open: %s", dialog->metaObject()->className());
                // The invite picker is ended through its own done signal, the other dialogs
                // through reject().
                if (auto* picker = qobject_cast<JoinOtherDlg*>(dialog))
                    emit picker->sig_Done(0);
                else
                    dialog->reject();
            }
        });
        // Loading is asynchronous, so the wait covers the three rooms the tests rely on. Without
        // it the first openListed() could find no row.
        list()->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindRoomItem(kDesktop) && list()->FindRoomItem(kQuarter)
                                     && list()->FindRoomItem(kDirect),
                                 15000);
    }

    void cleanupTestCase() { f_.stop(); }

    // Runs before each test and also before each data row, so two rows of one test do not see each
    // other's boxes, answers or requests.
    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        // Requests are counted anew from here. rename() shows why it matters: both of its rows
        // send to the same path, and each expects a count of exactly 1.
        QVERIFY(testkit::startCounting(service()));
        ChattingDlg::SetFileViewClock(nullptr);
    }

    // Runs after a failed test too, where a failed check has returned early and skipped the rest
    // of the body. What must not reach the next test is therefore undone here.
    void cleanup()
    {
        // Stopped first, so a timer armed late in this test does not close a dialog of the next
        // one.
        rescue_.stop();
        // Closes the windows the room list knows. The loop after it covers those made by
        // openUnlisted(), which the list may not hold.
        for (ChattingDlg* window : list()->OpenChatWindows())
            window->close();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ChattingDlg*>(w))
                window->close();
        }
        // A window with requests under way closes once they are over, or after its retries.
        QTRY_VERIFY_WITH_TIMEOUT(list()->OpenChatWindows().isEmpty(), 30000);
        // An answer queued for a box that was not shown would otherwise be given to the first box
        // of the next test.
        MsgBox::ClearPendingAnswers();
        ChattingDlg::SetFileViewClock(nullptr);
        // The edition and the call setting are global and change what later windows show. Tests
        // that set them also reset them at their end, but a failed check would skip that.
        AppConfig::instance()->customType = 0;
        AppConfig::instance()->useClickToCall = false;
    }

    // The panel's backup button backs this room up through the room list.
    void panelBackupGoesThroughTheRoomList()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UserConfig* settings = UserConfig::instance();
        // With routing off and a fixed target, the dialog's target folder can be compared with the
        // temporary one.
        settings->SetDownPathRouting(false);
        settings->SetDownPathTarget(folder.path());
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        window->OnMenuButtonClicked();
        QPointer<RoomMenuWidget> panel = window->RoomMenu();
        QVERIFY(panel);
        // Queued before the click, because the box is answered while the click is still being
        // handled. The same order holds wherever AnswerNext is used here.
        MsgBox::AnswerNext(QMessageBox::Yes);
        panel->BackupButton()->click();
        // The dialog is taken from the room list, not from the window. That shows the button went
        // through the list, and with only the one room.
        QPointer<BackupRoomDlg> dialog = qobject_cast<BackupRoomDlg*>(list()->BackupDialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->Rooms().size(), 1);
        QCOMPARE(dialog->Rooms().first().room, kDesktop);
        QCOMPARE(dialog->TargetFolder(), folder.path());
        // Closing also deletes the dialog, a little later. The wait makes sure it is gone before
        // the settings change back and the temporary folder is removed.
        dialog->close();
        QTRY_VERIFY(!dialog);
        settings->SetDownPathTarget(QString());
        settings->SetDownPathRouting(true);
    }

    // In edition 1 the panel opens the backup by period, one at a time: a
    // second parent asks first whether to stop the running one.
    void editionOneBacksUpByPeriod()
    {
        // Set before the window and its panel are made; cleanup() sets it back to 0.
        AppConfig::instance()->customType = 1;
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        window->OnMenuButtonClicked();
        QPointer<RoomMenuWidget> panel = window->RoomMenu();
        QVERIFY(panel);
        MsgBox::AnswerNext(QMessageBox::Yes);
        panel->BackupButton()->click();
        // The dialog checked in the test above must stay absent: this edition keeps its dialog
        // apart, under PeriodBackupDialog().
        QVERIFY(!list()->BackupDialog());
        QPointer<ChattingBackupDlg> first = qobject_cast<ChattingBackupDlg*>(list()->PeriodBackupDialog());
        QVERIFY(first);
        QCOMPARE(first->Room().room, kDesktop);
        QCOMPARE(first->parentWidget(), window.data());
        QVERIFY(first->isVisible());

        QWidget other;
        // first->Room() supplies only the base part of a row. The cast assigns that part and
        // leaves the remaining fields of the new row at their defaults.
        room_item_info row;
        static_cast<room_info&>(row) = first->Room();
        const QVector<room_item_info> rooms { row };
        // With No the running backup goes on, so the list still holds the very same dialog and
        // makes none for the second parent.
        MsgBox::AnswerNext(QMessageBox::No);
        list()->BackupRooms(&other, rooms);
        QCOMPARE(list()->PeriodBackupDialog(), static_cast<QDialog*>(first.data()));
        // With Yes a new dialog takes its place under the new parent. The old one is deleted
        // later, hence the wait for it further down.
        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->BackupRooms(&other, rooms);
        QPointer<ChattingBackupDlg> second = qobject_cast<ChattingBackupDlg*>(list()->PeriodBackupDialog());
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->parentWidget(), &other);
        QTRY_VERIFY(!first);
        delete second.data();
    }

    void alertSwitchesOffAndOn()
    {
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        LockedStateMaps* flags = GroupInfoCache::instance();
        // Starts from a known "on", whatever earlier tests left, so the first click has to turn
        // notifications off.
        flags->SetFlag(kDesktop, true);
        window->OnMenuButtonClicked();
        QVERIFY(window->RoomMenu());
        window->OnAlertOnOffButtonClicked();
        // The cached flag follows the service's answer, so it is waited for. Once it has changed,
        // the request is in the log and can be read without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!flags->GetFlag(kDesktop), 10000);
        const QList<TestRequest> puts = sent("PUT", QStringLiteral("/v3/room/%1").arg(kDesktop));
        QCOMPARE(puts.size(), 1);
        // The whole object is compared, so a stray "name" in the body, which would rename the
        // room, fails here as well.
        QCOMPARE(bodyOf(puts.first()), (QJsonObject { { "alert", 0 } }));
        DemoRoom room;
        store().room(kDesktop, &room);
        QVERIFY(!room.seats.value(me_).alert);
        // The panel stays open through it.
        QVERIFY(window->RoomMenu());
        window->OnAlertOnOffButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(flags->GetFlag(kDesktop), 10000);
        // This is the second request to the same path in this test, so last() picks the one that
        // switches notifications on again.
        QCOMPARE(bodyOf(sent("PUT", QStringLiteral("/v3/room/%1").arg(kDesktop)).last()),
                 (QJsonObject { { "alert", 1 } }));
    }

    void alertFailureChangesNothing()
    {
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        GroupInfoCache::instance()->SetFlag(kDesktop, true);
        // A fixed answer for this room only, in place of what the demo service would reply.
        service().route("PUT", QStringLiteral("/v3/room/%1").arg(kDesktop),
                        TestReply::json(QJsonObject {}, 500));
        window->OnAlertOnOffButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(count("PUT", QStringLiteral("/v3/room/%1").arg(kDesktop)) == 1, 10000);
        // Lets the failed reply be handled completely. Checked right after the request went out,
        // the flag would still be on even if the failure changed it afterwards.
        QVERIFY(testkit::settle(service()));
        // Removed before the checks below, since a failing check returns at once and would leave
        // later tests with the 500 answer.
        service().removeRoute("PUT", QStringLiteral("/v3/room/%1").arg(kDesktop));
        QVERIFY(GroupInfoCache::instance()->GetFlag(kDesktop));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a new name") << QStringLiteral("Desk crew");
        QTest::newRow("empty: back to the member names") << QString();
    }

    void rename()
    {
        QFETCH(QString, name);
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        // Set up before the button is pressed, as the press does not return until the dialog has
        // been answered.
        answerRename(name);
        window->OnChangeNameButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(count("PUT", QStringLiteral("/v3/room/%1").arg(kQuarter)) == 1, 10000);
        const QJsonObject body = bodyOf(sent("PUT", QStringLiteral("/v3/room/%1").arg(kQuarter)).first());
        // "name" always goes, also empty; "alert" does not.
        QCOMPARE(body, (QJsonObject { { "name", name } }));
        // The row in the list changes only after the service has answered. The window's own copy
        // is compared afterwards and must hold the same name.
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(kQuarter)->name, name, 10000);
        QCOMPARE(window->RoomItem().name, name);
        // With an empty name the title has no fixed text to compare, so only the given name is
        // looked for.
        if (!name.isEmpty())
            QVERIFY(window->WindowTitleText().startsWith(name));
    }

    void renameRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("400") << 400 << QStringLiteral("Invalid input.");
        QTest::newRow("500") << 500 << QStringLiteral("An unknown error occurred.");
    }

    void renameRefusals()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        // Recorded rather than written out, because rename() has already changed the room's name
        // in the store.
        const QString before = window->RoomItem().name;
        const QString path = QStringLiteral("/v3/room/%1").arg(kQuarter);
        service().route("PUT", path, TestReply::json(QJsonObject { { "error", "bad" } }, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        answerRename(QStringLiteral("Refused"));
        window->OnChangeNameButtonClicked();
        // The box appears once the refusal has been handled, so from here on the name can be
        // compared without a further wait.
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(text), 10000);
        service().removeRoute("PUT", path);
        QCOMPARE(window->RoomItem().name, before);
    }

    void renameCancelledSendsNothing()
    {
        armRescue();
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        QTimer::singleShot(0, this, []() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<SimpleTextEditDlg*>(QApplication::activeModalWidget()),
                                     30000);
            qobject_cast<SimpleTextEditDlg*>(QApplication::activeModalWidget())->CancelButton()->click();
        });
        window->OnChangeNameButtonClicked();
        // A count of zero means something only after the service has gone quiet. Right after the
        // cancel, a request could still be on its way.
        QVERIFY(testkit::settle(service()));
        QCOMPARE(count("PUT", QStringLiteral("/v3/room/%1").arg(kQuarter)), 0);
    }

    // Each row leaves nobody to invite once members and the user are taken out. For "members and
    // oneself" the list is 1012, already in the room, plus the user's own id.
    void inviteNothingNew_data()
    {
        QTest::addColumn<QVector<qint64>>("users");
        QTest::addColumn<bool>("withSelf");
        QTest::newRow("members only") << QVector<qint64> { kMina, 1011 } << false;
        QTest::newRow("oneself only") << QVector<qint64> {} << true;
        QTest::newRow("members and oneself") << QVector<qint64> { 1012 } << true;
        QTest::newRow("nobody") << QVector<qint64> {} << false;
    }

    void inviteNothingNew()
    {
        QFETCH(QVector<qint64>, users);
        QFETCH(bool, withSelf);
        if (withSelf)
            users << me_;
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        window->OnDropUser(users);
        // Both checks below are for things that must not happen, so they wait until a request or a
        // box would have come.
        QVERIFY(testkit::settle(service()));
        QCOMPARE(count("POST", QStringLiteral("/v3/room/join/%1").arg(kDesktop)), 0);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void inviteOverTheLimitIsRefusedBeforeSending()
    {
        // The limit is read from the service's settings, so the test holds for whatever value is
        // set. With a limit of 50, the row below gets 49 members: two more make 51 and are
        // refused, one more makes 50 and is sent.
        const int limit = GetEdgeBaseLimits().room_max_usercount;
        room_item_info row = storeRow(kQuarter);
        // A room id of its own that the store does not have. That is why the join request further
        // down needs a route to answer it.
        row.room = 999001;
        row.users.clear();
        for (int i = 0; i < limit - 1; ++i)
            row.users << 800000 + i;
        QPointer<ChattingDlg> window = openUnlisted(row);
        MsgBox::AnswerNext(QMessageBox::Ok);
        window->OnDropUser({ kNora, kVictor });
        QVERIFY(boxShown(QStringLiteral("You cannot invite more than %0 people.").arg(limit)));
        // Refused in the window itself: the box is up and no join request was made.
        QCOMPARE(count("POST", QStringLiteral("/v3/room/join/%1").arg(row.room)), 0);
        // One more still fits.
        service().route("POST", QStringLiteral("/v3/room/join/%1").arg(row.room),
                        TestReply::json(QJsonObject { { "room", row.room } }));
        window->OnDropUser({ kNora });
        QTRY_COMPARE_WITH_TIMEOUT(count("POST", QStringLiteral("/v3/room/join/%1").arg(row.room)), 1, 10000);
        // The request carries the full new member list, not just the newcomer: limit - 1 members
        // and the one invited make exactly the limit.
        QCOMPARE(postedUsers(sent("POST", QStringLiteral("/v3/room/join/%1").arg(row.room)).first()).size(),
                 limit);
        // Not listed: the window takes the members from the request.
        QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().users.contains(kNora), 10000);
        QCOMPARE(window->RoomItem().users.size(), limit);
        service().removeRoute("POST", QStringLiteral("/v3/room/join/%1").arg(row.room));
    }

    void inviteIntoAGroup()
    {
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        window->OnMenuButtonClicked();
        QPointer<RoomMenuWidget> panel = window->RoomMenu();
        QVERIFY(panel);
        // The user's own id is passed along on purpose; the request must leave it out, as checked
        // below.
        window->OnDropUser({ kNora, me_ });
        // Watches the store, so the service has accepted the invitation before the request itself
        // is looked at.
        QTRY_VERIFY_WITH_TIMEOUT(storeMembers(kQuarter).contains(kNora), 10000);
        const QVector<qint64> posted
            = postedUsers(sent("POST", QStringLiteral("/v3/room/join/%1").arg(kQuarter)).first());
        QVERIFY(posted.contains(kNora));
        QVERIFY(!posted.contains(me_));
        // Listed: the room is fetched again and the window, the row and the panel follow.
        QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().users.contains(kNora), 10000);
        QVERIFY(count("GET", QStringLiteral("/v3/room/%1").arg(kQuarter)) >= 1);
        QVERIFY(list()->FindRoomItem(kQuarter)->users.contains(kNora));
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->ListedUsers().contains(kNora), 10000);
    }

    // The column "posts" is the number of join requests: 2 when the question is answered with Yes
    // and the invitation is sent again without the refused person, 1 when it ends after the
    // refusal.
    void inviteRefusals_data()
    {
        QTest::addColumn<qint64>("invitee");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("posts");
        QTest::addColumn<bool>("joined");
        const QString question
            = QStringLiteral("Some users cannot be invited. Do you want to continue without them?");
        // The stranger is of the other team only; 0: nobody else.
        QTest::newRow("403, proceed without the stranger")
            << kVictor << int(QMessageBox::Yes) << question << 2 << true;
        // 1026 instead of kVictor, whom the row above has already brought into the room.
        QTest::newRow("403, do not proceed")
            << qint64(1026) << int(QMessageBox::No) << question << 1 << false;
        QTest::newRow("403, nobody left") << qint64(0) << int(QMessageBox::Ok)
                                          << QStringLiteral("This user cannot be invited.") << 1 << false;
    }

    void inviteRefusals()
    {
        QFETCH(qint64, invitee);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(int, posts);
        QFETCH(bool, joined);
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        // The person must still be outside the room, or the later check that they joined would
        // prove nothing. The row with 0 passes this trivially.
        QVERIFY(!window->RoomItem().users.contains(invitee));
        MsgBox::AnswerNext(answer);
        // kIngrid is in each of the invitations and is the one refused. With an invitee of 0 she
        // is the only one, so there is nobody left to continue with.
        window->OnDropUser(invitee ? QVector<qint64> { kIngrid, invitee } : QVector<qint64> { kIngrid });
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(text), 10000);
        const QString path = QStringLiteral("/v3/room/join/%1").arg(kDesktop);
        QTRY_COMPARE_WITH_TIMEOUT(count("POST", path), posts, 10000);
        if (joined) {
            // The last request is the repeated one; it must hold the invitee without the refused
            // user.
            QCOMPARE(postedUsers(sent("POST", path).last()).contains(kIngrid), false);
            QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().users.contains(invitee), 10000);
            QVERIFY(storeMembers(kDesktop).contains(invitee));
        } else {
            // The wait above ends as soon as the count reaches 1. Waiting for quiet and counting
            // again catches a second request that comes later.
            QVERIFY(testkit::settle(service()));
            QCOMPARE(count("POST", path), posts);
            if (invitee)
                QVERIFY(!storeMembers(kDesktop).contains(invitee));
        }
    }

    // Answers where no question is asked, only a message shown. If a 413 reply gives the limit,
    // the message uses that number, here 50; without it the text is general. A 403 that names
    // nobody cannot offer to continue without them.
    void inviteServiceLimits_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("413 with the limit")
            << 413 << QJsonObject { { "error", "max_usercount" }, { "max_usercount", 50 } }
            << QStringLiteral("You cannot invite more than 50 people.");
        QTest::newRow("413 without it") << 413 << QJsonObject { { "error", "max_usercount" } }
                                        << QStringLiteral("The room has too many members.");
        QTest::newRow("403 without names") << 403 << QJsonObject { { "error", "forbidden" } }
                                           << QStringLiteral("You do not have permission.");
        QTest::newRow("500") << 500 << QJsonObject {} << QStringLiteral("An unknown error occurred.");
    }

    void inviteServiceLimits()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, text);
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        const QString path = QStringLiteral("/v3/room/join/%1").arg(kDesktop);
        service().route("POST", path, TestReply::json(reply, status));
        // Nobody above invited this id into kDesktop, so its absence at the end shows that the
        // refused request changed nothing in the window.
        constexpr qint64 kJulia = 1028;
        MsgBox::AnswerNext(QMessageBox::Ok);
        window->OnDropUser({ kJulia });
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(text), 10000);
        service().removeRoute("POST", path);
        QVERIFY(!window->RoomItem().users.contains(kJulia));
    }

    // Adding a third person must not turn the one-to-one room into a group. The request goes to
    // that room's path, and the service answers with a new room, whose window opens beside the old
    // one.
    void inviteIntoOneToOneMakesANewGroup()
    {
        QPointer<ChattingDlg> window = openListed(kDirect);
        QVERIFY(window);
        window->OnDropUser({ kVictor });
        const QString path = QStringLiteral("/v3/room/join/%1").arg(kDirect);
        QTRY_COMPARE_WITH_TIMEOUT(count("POST", path), 1, 10000);
        ChattingDlg* group = nullptr;
        // The expression is evaluated again on each try and leaves the window it finds in group,
        // which the checks below use.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                for (ChattingDlg* w : list()->OpenChatWindows()) {
                    if (w->Room() != kDirect)
                        group = w;
                }
                return group != nullptr;
            }(),
            10000);
        QCOMPARE(group->RoomItem().roomtype, 2);
        // The room list's own refresh of the new room may bring the service's list.
        QVector<qint64> members = group->RoomItem().users;
        // The user's own id may or may not be in the list at this moment, so it is removed before
        // the exact comparison.
        members.removeAll(me_);
        QCOMPARE(members, (QVector<qint64> { kMina, kVictor }));
        DemoRoom made;
        QVERIFY(store().room(group->Room(), &made));
        QCOMPARE(made.roomType, 2);
        // The one-to-one room keeps its two members.
        QCOMPARE(storeMembers(kDirect).size(), 2);
        QVERIFY(window);
    }

    void inviteIntoOneToOneOpensTheSameGroup()
    {
        // A listed group of exactly the partner and the invited person.
        QVector<qint64> refused;
        // kNora rather than kVictor: the test above has already made a group of kMina and kVictor.
        const qint64 groupId
            = store().createRoom(team_, me_, { kMina, kNora }, QStringLiteral("Trio"), &refused);
        QVERIFY(groupId);
        room_item_info group = storeRow(groupId);
        // News of the created room may have reached the list on its own, so the row is added only
        // if it is still missing.
        if (!list()->FindRoomItem(groupId))
            list()->AddRoom(group);
        // Sets the row to exactly the other two members, without the user. With the partner kMina,
        // inviting kNora then gives the same set, and the listed group is opened.
        list()->FindRoomItem(groupId)->users = { kMina, kNora };
        QPointer<ChattingDlg> window = openListed(kDirect);
        QVERIFY(window);
        window->OnDropUser({ kNora });
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindChattingDlg(groupId), 10000);
        QVERIFY(testkit::settle(service()));
        // Opening the existing group needs no join request, so none may have been sent once the
        // service is quiet.
        QCOMPARE(count("POST", QStringLiteral("/v3/room/join/%1").arg(kDirect)), 0);
    }

    void invitePickerReportsAndWaitsForTheReply()
    {
        armRescue();
        QVector<qint64> refused;
        const qint64 room
            = store().createRoom(team_, me_, { kNora, kVictor }, QStringLiteral("Picker"), &refused);
        QVERIFY(room);
        // Nothing adds the row by hand here; the list learns of the new room from the service.
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindRoomItem(room), 10000);
        QPointer<ChattingDlg> window = openListed(room);
        QVERIFY(window);
        constexpr qint64 kMei = 1026;
        QVERIFY(!window->RoomItem().users.contains(kMei));
        // Counts taken inside the picker's loop and checked after it. Starting from 0, they also
        // fail the test if the body did not run.
        int pickers = 0;
        int pickersAfterSecondRequest = 0;
        QPointer<JoinOtherDlg> seen;
        // The body uses local variables by reference. That works because OnJoinRoomAction below
        // does not return before the picker is closed, so they still exist.
        whenPickerRuns(window, [&](JoinOtherDlg* picker) {
            seen = picker;
            pickers = window->findChildren<JoinOtherDlg*>().size();
            // A second request while the picker is up opens no second one.
            window->OnJoinRoomAction();
            pickersAfterSecondRequest = window->findChildren<JoinOtherDlg*>().size();
            QCOMPARE(seen->windowTitle(), QStringLiteral("Select members"));
            QVector<quint64> ids { quint64(kMei) };
            // Sends the choice as the picker itself would. The picker is disabled within this
            // call, which is why the state is checked right after it without waiting.
            emit seen->sig_JoinUsers(ids, seen);
            // The picker waits, disabled, until the service has answered.
            QVERIFY(!seen->isEnabled());
            QVERIFY(seen->isVisible());
        });
        // Returns only when the picker has closed, and it closes after the service's answer. The
        // store can therefore be checked directly below, while the window's row may follow a
        // little later and is waited for.
        window->OnJoinRoomAction();
        QCOMPARE(pickers, 1);
        QCOMPARE(pickersAfterSecondRequest, 1);
        QVERIFY(!seen);
        QVERIFY(storeMembers(room).contains(kMei));
        QTRY_VERIFY_WITH_TIMEOUT(window->RoomItem().users.contains(kMei), 10000);
    }

    void invitePickerStaysOpenAfterARefusal()
    {
        armRescue();
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        const QString path = QStringLiteral("/v3/room/join/%1").arg(kQuarter);
        // A 403 that names nobody gives the plain permission message, so one queued OK is enough.
        service().route("POST", path, TestReply::json(QJsonObject { { "error", "forbidden" } }, 403));
        MsgBox::AnswerNext(QMessageBox::Ok);
        bool enabledAgain = false;
        whenPickerRuns(window, [&](JoinOtherDlg* shown) {
            // The waits below run the event loop, in which the picker could be deleted; the
            // guarded pointer makes that a failed check.
            QPointer<JoinOtherDlg> picker = shown;
            QVector<quint64> ids { quint64(kVictor) };
            emit picker->sig_JoinUsers(ids, picker);
            QTRY_VERIFY_WITH_TIMEOUT(boxShown(QStringLiteral("You do not have permission.")), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(picker && picker->isEnabled(), 10000);
            enabledAgain = picker && picker->isVisible();
            // The refusal leaves the picker open, so it has to be closed here. Otherwise
            // OnJoinRoomAction would not return until the rescue timer ends the picker.
            picker->CloseButton()->click();
        });
        window->OnJoinRoomAction();
        service().removeRoute("POST", path);
        // Judged outside the picker's loop and after the route is gone, so a failure neither
        // leaves the picker open nor affects later tests.
        QVERIFY(enabledAgain);
    }

    void banish_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed: the room is fetched again") << true;
        QTest::newRow("not listed: members from the request") << false;
    }

    void banish()
    {
        armRescue();
        QFETCH(bool, listed);
        QVector<qint64> refused;
        const qint64 room
            = store().createRoom(team_, me_, { kMina, kNora, kVictor }, QStringLiteral("Banish"), &refused);
        QVERIFY(room);
        // Also awaited for the unlisted case. The row has to arrive before it is removed, or it
        // could come in afterwards and make the room a listed one.
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindRoomItem(room), 10000);
        // The unlisted window gets its row from the store. Its row in the list is removed next, so
        // the window has to take the new members from its own request.
        QPointer<ChattingDlg> window = listed ? openListed(room) : openUnlisted(storeRow(room));
        QVERIFY(window);
        if (!listed)
            list()->RemoveRoom(room);
        window->OnMenuButtonClicked();
        QPointer<RoomMenuWidget> panel = window->RoomMenu();
        QVector<qint64> offered;
        // Queued before the action, which blocks while the picker is up. The ids are read from top
        // to bottom, so the comparison below checks the order as well as the people.
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget()), 30000);
            auto* picker = qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget());
            for (int i = 0; i < picker->Candidates()->count(); ++i)
                offered << UserSelectListItem::From(picker->Candidates()->item(i))->userId;
            picker->Candidates()->FindUser(kNora)->setCheckState(Qt::Checked);
            picker->SelectButton()->click();
        });
        MsgBox::AnswerNext(QMessageBox::Yes);
        window->OnBanishRoomAction();
        // By name: Mina Park, Nora Jensen, Victor Petrov.
        QCOMPARE(offered, (QVector<qint64> { kMina, kNora, kVictor }));
        QVERIFY(boxShown(QStringLiteral("Do you want to remove the selected members?")));
        QTRY_VERIFY_WITH_TIMEOUT(!storeMembers(room).contains(kNora), 10000);
        // The removed member is part of the path, so this checks that exactly one request went out
        // for kNora.
        QCOMPARE(count("DELETE", QStringLiteral("/v3/force/room/%1/%2").arg(room).arg(kNora)), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!window->RoomItem().users.contains(kNora), 10000);
        QVERIFY(window->RoomItem().users.contains(kVictor));
        // Only a listed room is fetched again. The member list in the window was right in both
        // cases by this point.
        if (listed)
            QVERIFY(count("GET", QStringLiteral("/v3/room/%1").arg(room)) >= 1);
    }

    void banishWithoutChoice_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("nobody selected")
            << false << int(QMessageBox::Ok) << QStringLiteral("No members are selected.");
        QTest::newRow("no to the question")
            << true << int(QMessageBox::No) << QStringLiteral("Do you want to remove the selected members?");
    }

    void banishWithoutChoice()
    {
        armRescue();
        QFETCH(bool, select);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QPointer<ChattingDlg> window = openListed(kDesktop);
        QVERIFY(window);
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget()), 30000);
            auto* picker = qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget());
            if (select) {
                picker->Candidates()->FindUser(kMina)->setCheckState(Qt::Checked);
                picker->SelectButton()->click();
            } else {
                // The picker's button waits for a choice; its slot is what a confirmation runs.
                picker->OnSelectButtonClicked();
            }
        });
        // One queued answer serves both rows: OK for the notice that nobody is selected, No for
        // the question.
        MsgBox::AnswerNext(answer);
        window->OnBanishRoomAction();
        QVERIFY(boxShown(text));
        QVERIFY(testkit::settle(service()));
        // Looks at the start of the path, so a removal from another room or of another member
        // would be found too.
        for (const TestRequest& r : service().requests())
            QVERIFY(!(r.method == "DELETE" && r.path.startsWith(QStringLiteral("/v3/force/room/"))));
        QVERIFY(storeMembers(kDesktop).contains(kMina));
    }

    void pickerClosedWithTheWindowLeavesNothingBehind()
    {
        armRescue();
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget()), 30000);
            // The window goes while its picker runs its loop.
            delete window.data();
        });
        // The window is deleted while this call is still running on it. The call has to come back
        // without touching the window's members again, and the check after it confirms that the
        // window is really gone.
        window->OnBanishRoomAction();
        QVERIFY(!window);
        QVERIFY(!qobject_cast<UserPickerDlg*>(QApplication::activeModalWidget()));
    }

    void leaveListedRoom()
    {
        QVector<qint64> refused;
        const qint64 room
            = store().createRoom(team_, me_, { kNora, kVictor }, QStringLiteral("To leave"), &refused);
        QVERIFY(room);
        // As in the group test above, the list may already have the room, so a second row is not
        // added.
        if (!list()->FindRoomItem(room))
            list()->AddRoom(storeRow(room));
        QPointer<ChattingDlg> window = openListed(room);
        QVERIFY(window);
        window->OnExitRoomAction();
        // Leaving closes the window, and closing deletes it, so the guarded pointer becoming null
        // is the sign that the service has agreed.
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
        QCOMPARE(count("DELETE", QStringLiteral("/v3/room/%1").arg(room)), 1);
        QVERIFY(count("GET", QStringLiteral("/v3/room/%1").arg(room)) >= 1);
        // The row stays, with its new state.
        QVERIFY(list()->FindRoomItem(room));
        // The state goes from 1 for a member to 0 after leaving; it arrives with the room fetched
        // again, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(room)->state, 0, 10000);
        QVERIFY(!storeMembers(room).contains(me_));
    }

    void leaveUnlistedRoom()
    {
        QVector<qint64> refused;
        const qint64 room
            = store().createRoom(team_, me_, { kNora, kVictor }, QStringLiteral("Unlisted"), &refused);
        QVERIFY(room);
        QPointer<ChattingDlg> window = openUnlisted(storeRow(room));
        QVERIFY(window);
        // The list may have picked up the new room by itself. The row is removed before leaving,
        // so that the window has no row to rely on.
        list()->RemoveRoom(room);
        window->OnExitRoomAction();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
        QCOMPARE(count("DELETE", QStringLiteral("/v3/room/%1").arg(room)), 1);
        QVERIFY(!storeMembers(room).contains(me_));
    }

    void leaveFailureKeepsTheWindow()
    {
        QPointer<ChattingDlg> window = openListed(kQuarter);
        QVERIFY(window);
        const QString path = QStringLiteral("/v3/room/%1").arg(kQuarter);
        service().route("DELETE", path, TestReply::json(QJsonObject {}, 500));
        window->OnExitRoomAction();
        QTRY_COMPARE_WITH_TIMEOUT(count("DELETE", path), 1, 10000);
        // Waits until the failed answer has been handled; a window that closes because of it would
        // otherwise still be visible at the checks.
        QVERIFY(testkit::settle(service()));
        service().removeRoute("DELETE", path);
        QVERIFY(window && window->isVisible());
        // State 1 and an enabled input mean the window still treats the user as a member and lets
        // them write.
        QCOMPARE(window->RoomItem().state, 1);
        QVERIFY(window->InputEdit()->isEnabled());
    }

    void callButtonOfTheCallEdition_data()
    {
        // The button needs both the edition and the setting: edition 0 with the setting on hides
        // it, edition 4 with it off hides it, and only 4 with it on shows it.
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("clickToCall");
        QTest::addColumn<bool>("shown");
        QTest::newRow("standard edition") << 0 << true << false;
        QTest::newRow("call edition without click-to-call") << 4 << false << false;
        QTest::newRow("call edition with click-to-call") << 4 << true << true;
    }

    void callButtonOfTheCallEdition()
    {
        QFETCH(int, edition);
        QFETCH(bool, clickToCall);
        QFETCH(bool, shown);
        // Kept to be put back at the end. The replacement is a program that does nothing and ends
        // at once.
        const QString program = platform::ClickToCallProgram();
        platform::SetClickToCallProgram(QStringLiteral("/bin/true"));
        AppConfig::instance()->customType = edition;
        AppConfig::instance()->useClickToCall = clickToCall;
        user_info mina;
        mina.teamIndex = team_;
        mina.index = kMina;
        mina.name = QStringLiteral("Mina Park");
        mina.phone = QStringLiteral("02-555-1002");
        mina.account = QStringLiteral("mina.park@bluefield.example");
        // Added before the window opens, so the partner's name for the question below and a phone
        // number are on record.
        TeamPool::instance()->AddUser(mina);
        QPointer<ChattingDlg> window = openListed(kDirect);
        QVERIFY(window);
        window->UpdateCallButton();
        auto* call = window->findChild<QSkinButton*>(QStringLiteral("callBtn_"));
        QVERIFY(call);
        // isVisibleTo asks whether the button is hidden within the window, so the result does not
        // depend on the window itself being on screen.
        QCOMPARE(call->isVisibleTo(window), shown);
        if (shown) {
            // No ends it at the question, so the call program is not started from here.
            MsgBox::AnswerNext(QMessageBox::No);
            call->click();
            QVERIFY(boxShown(QStringLiteral("Are you sure you want to call Mina Park?")));
        }
        AppConfig::instance()->customType = 0;
        AppConfig::instance()->useClickToCall = false;
        platform::SetClickToCallProgram(program);
    }

    // A conference asked of the room list (as the profile card and the
    // organisation tree do) starts in the room's window, whether the list
    // opens it or brings it forward: one question, one request to the
    // edition's server with the user first, the invitation posted into the
    // room. Declined, nothing goes out.
    void conferenceFromTheRoomList_data()
    {
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("accept");
        QTest::newRow("the list opens the window") << false << true;
        QTest::newRow("the window is open") << true << true;
        QTest::newRow("declined") << false << false;
    }

    void conferenceFromTheRoomList()
    {
        QFETCH(bool, windowOpen);
        QFETCH(bool, accept);
        AppConfig* config = AppConfig::instance();
        const QString server = config->MorvServer();
        // Points the conference server at the test service, so its requests land in the same log
        // as those of the chat.
        config->SetMorvServer(service().url().toString());
        config->customType = 6;
        armRescue();
        QPointer<ChattingDlg> window;
        if (windowOpen) {
            window = openListed(kDesktop);
            QVERIFY(window);
            // The window has finished its first load, so this row covers bringing a ready window
            // forward. The other rows let the list open a new one, which starts the conference
            // while loading.
            QTRY_VERIFY_WITH_TIMEOUT(window->PagingEnabled(), 15000);
        }
        // A copy, since the list may change its rows while the events below are handled.
        const room_item_info row = *list()->FindRoomItem(kDesktop);
        chat_start_param param;
        param.video_meeting = true;
        MsgBox::AnswerNext(accept ? QMessageBox::Yes : QMessageBox::No);
        list()->StartChatting(row.team, row.room, row.users, param);
        window = list()->FindChattingDlg(kDesktop);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(QStringLiteral("Do you want to start a video conference?")), 15000);
        const auto conferenceRequests
            = [this] { return sent("POST", QStringLiteral("/_api/conf_dir_enter.php")); };
        // Other messages posted to the room share the path, so the body is searched too; only the
        // invitation has that word in it.
        const auto invitations = [this] {
            QList<TestRequest> out;
            for (const TestRequest& r : service().requests()) {
                if (r.method == "POST" && r.path.startsWith(QStringLiteral("/v3/message/%1").arg(kDesktop))
                    && r.body.contains("videooffice"))
                    out << r;
            }
            return out;
        };
        if (!accept) {
            QVERIFY(testkit::settle(service()));
            QCOMPARE(conferenceRequests().size(), 0);
            QCOMPARE(invitations().size(), 0);
        } else {
            // Once the one invitation has been seen, the number of conference requests is compared
            // without a further wait.
            QTRY_COMPARE_WITH_TIMEOUT(invitations().size(), 1, 15000);
            QCOMPARE(conferenceRequests().size(), 1);
            const QStringList accounts = bodyOf(conferenceRequests().first())
                                             .value("userIdList")
                                             .toString()
                                             .split(QStringLiteral("||"));
            const QString mine = HeadWidget::instance()->FindMyTeamUser(row.team).account;
            // Checked first because value(0) gives an empty string for an empty list, and two
            // empty strings would compare as equal.
            QVERIFY(!mine.isEmpty());
            QCOMPARE(accounts.value(0), mine);
            // The row's users do not include the signed-in user, so with four others the list has
            // five accounts, the user's own in front.
            QCOMPARE(accounts.size(), 1 + row.users.size());
            const QJsonObject posted = bodyOf(invitations().first());
            QVERIFY(posted.value("content").toString().startsWith(
                QStringLiteral("A video conference has started.")));
            QVERIFY(!boxShown(QStringLiteral("An unknown error occurred.")));
        }
        // Counts the boxes of the whole run of this row: the one question, with no repeat and no
        // error box after it.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        config->customType = 0;
        config->SetMorvServer(server);
    }

    void roomFilesOpenOncePerSecondAndAHalf()
    {
        qint64 now = 100000;
        // The time of the last opening is shared by all chat windows, and a clock of the test's
        // own makes the limit exact without waiting. It refers to a local variable, so cleanup()
        // has to remove it before later tests run.
        ChattingDlg::SetFileViewClock([&now]() { return now; });
        QPointer<ChattingDlg> first = openListed(kDesktop);
        QPointer<ChattingDlg> second = openListed(kQuarter);
        QVERIFY(first && second);
        first->OnFileViewAction(QString());
        QCOMPARE(ChattingDlg::LastFileViewMs(), qint64(100000));
        // The clock is at 101499, which is 1499 ms after the first opening. The second window is
        // turned down and the recorded time stays at 100000.
        now += 1499;
        second->OnFileViewAction(QString());
        QCOMPARE(ChattingDlg::LastFileViewMs(), qint64(100000));
        // Now exactly 1500 ms have passed, which is enough: the opening goes through and 101500 is
        // recorded. It also shows that the refused try did not restart the waiting time.
        now += 1;
        second->OnFileViewAction(QString());
        QCOMPARE(ChattingDlg::LastFileViewMs(), qint64(101500));
    }
};

ZENTRO_TEST_MAIN(TestChatRoomOps)
#include "tst_chatroomops.moc"
