// The room list's own actions, signed in to the demo service with the rooms
// and the service's answers scripted: the room menu by state and type,
// notifications, pinning, renaming (also while the row goes), leaving one
// room or several one second apart with progress and cancel, files dropped
// on a row, a new chat from the picker, and the direct-transfer report.

#include "RoomListKit.h"
#include "RoomListSession.h"
#include "Settle.h"
#include "TestMain.h"

#include "app/UserConfig.h"
#include "backup/BackupRoomDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "pickers/JoinOtherDlg.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/QSkinButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QAction>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace login_test;
using roomkit::roomJson;

namespace {

// The demo service's own colleagues are used because some tests look them up by id: rename()
// compares a title with the name TeamPool has for kA, and newChatWithTwoColleagues() ticks kB and
// kC in the picker's tree.
constexpr qint64 kA = 1002; // Mina Park
constexpr qint64 kB = 1011; // Kenji Tanaka
constexpr qint64 kC = 1027; // Ahmed Karim

// A room of the demo's colleagues, active unless state says otherwise.
room_item_info room(qint64 team, qint64 id, int type, const QVector<qint64>& users, qint64 created,
                    int state = 1)
{
    room_item_info r = roomkit::room(team, id, type, users, created, 0, kA);
    // State 1 is an active room and 0 one the user has left. The leave tests load a room with 1,
    // script its refetch with 0 and wait for the row to show the change.
    r.state = state;
    return r;
}

// Searches the boxes recorded since init() cleared them, comparing the whole text. It cannot tell
// one box from two with the same text; boxesShown() does that.
bool boxShown(const QString& text)
{
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes()) {
        if (box.text == text)
            return true;
    }
    return false;
}

int boxesShown(const QString& text)
{
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of boxes with exactly this text.
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        n += box.text == text;
    return n;
}

// Runs answer on the first visible modal dialog of type T; one answer per call.
template<class T> void answerModal(const std::function<void(T*)>& answer)
{
    // Call this before the code that opens the dialog. A modal dialog holds its caller until it
    // closes, so the answer has to come from a timer that fires inside the dialog's own event
    // loop.
    auto* timer = new QTimer(qApp);
    // On the heap because the polling goes on after this function has returned. The tick that
    // stops the timer frees it, whether a dialog was found or the time ran out.
    auto* elapsed = new QElapsedTimer;
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, elapsed] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool give = dialog && dialog->isVisible();
        // After 20 seconds the polling ends without an answer, so a dialog that does not appear
        // leaves no timer behind to catch one in a later test.
        if (give || elapsed->elapsed() > 20000) {
            // Stopped before the answer runs: an answer may itself turn the event loop, as the
            // picker's does while it waits for the tree, and a further tick would answer the same
            // dialog twice. The timer is deleted later because this code runs inside its own
            // signal.
            timer->stop();
            timer->deleteLater();
            delete elapsed;
        }
        if (give)
            answer(dialog);
    });
    timer->start(10);
}

// Compared with the whole text of the box in leaveOneRoom(), so the line break in the middle is
// part of what is expected.
const QString kLeaveQuestion
    = QStringLiteral("The room moves to the chat rooms you left, and its conversation "
                     "is kept.\nDo you want to leave the chat room?");

} // namespace

// Lets a whole room be a column of menuByStateAndType_data() and be read back with QFETCH. The
// macro has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(room_item_info)

class TestRoomActions : public QObject
{
    Q_OBJECT

    Fixture f_;
    // Both ids are known only after signing in, so initTestCase() fills them. Data functions may
    // still use them in their rows, since Qt Test runs each one just before its test and after
    // initTestCase().
    qint64 team_ = 0;
    qint64 me_ = 0;

    RoomListDlg* list() const { return HeadWidget::instance()->GetRoomListDlg(); }
    TestService& service() const { return *f_.service; }

    // Scripts the service with these rows, reloads the list and waits. The result is false if
    // loading has not ended within 10 seconds or the number of rows differs, so callers wrap it in
    // QVERIFY. An empty vector is valid and expects an empty list.
    bool load(const QVector<room_item_info>& rows)
    {
        QJsonArray rooms;
        for (const room_item_info& r : rows) {
            rooms.append(roomJson(r));
            // The notification flag is also kept in GroupInfoCache, which outlives a single test.
            // Setting it for each row keeps a flag from an earlier test with the same room id from
            // showing through.
            GroupInfoCache::instance()->SetFlag(r.room, r.alert);
        }
        service().route("GET", "/v3/rooms", TestReply::json(QJsonObject { { "rooms", rooms } }));
        // Refetches answer with the row as scripted.
        for (const room_item_info& r : rows)
            service().route("GET", QStringLiteral("/v3/room/%1").arg(r.room), TestReply::json(roomJson(r)));
        // The routes have to be in place first, since the list request is answered from them. A
        // test that wants a different refetch for a room must script it after load(), or load()
        // would overwrite it.
        list()->LoadRooms();
        QElapsedTimer timer;
        timer.start();
        // Waiting with qWait keeps the event loop turning, without which the reply could not
        // arrive.
        while (list()->View()->loading && timer.elapsed() < 10000)
            QTest::qWait(10);
        return !list()->View()->loading && list()->Model()->rowCount() == rows.size();
    }

    // The room ids in the model's row order, so a test can compare the sorted list with one
    // expression.
    QVector<qint64> order() const
    {
        QVector<qint64> out;
        for (const room_item_info& r : list()->Model()->Rows())
            out << r.room;
        return out;
    }

    QModelIndex indexOf(qint64 room) const { return list()->Model()->IndexOfRoom(room); }

    // Replaces the selection and makes the first room the current one. With an empty vector it
    // only clears the selection.
    void select(const QVector<qint64>& rooms)
    {
        RoomListView* view = list()->View();
        view->clearSelection();
        for (qint64 r : rooms)
            view->selectionModel()->select(indexOf(r), QItemSelectionModel::Select);
        // NoUpdate moves the current index alone. A selecting flag here could drop the other rooms
        // that were just selected.
        if (!rooms.isEmpty())
            view->selectionModel()->setCurrentIndex(indexOf(rooms.first()), QItemSelectionModel::NoUpdate);
    }

    // The menu opened on the row as a right click does.
    void openMenu(qint64 r)
    {
        // The row is scrolled into view first so that its rectangle lies inside the viewport. The
        // centre is then mapped to screen coordinates, the kind a popup menu is placed with, and
        // the handler is called directly instead of sending a mouse event.
        RoomListView* view = list()->View();
        view->scrollTo(indexOf(r));
        const QPoint global = view->viewport()->mapToGlobal(view->visualRect(indexOf(r)).center());
        list()->OnRButtonClicked(global, indexOf(r));
    }

    // Matches the concrete path, such as /v3/room/pin/833/1, so a test can tell which room a
    // request was for. The service's own requests(method, pattern) is used where the route pattern
    // is enough, as for a new room.
    QList<TestRequest> requests(const QByteArray& method, const QString& path) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : service().requests()) {
            if (r.method == method && r.path == path)
                out << r;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        roomkit::startRoomListSession(f_, this);
        // A failed QVERIFY inside the helper returns only from the helper. Without this check the
        // lines below would go on with a session that did not start.
        if (QTest::currentTestFailed())
            return;
        team_ = MainWindow::CurrentTeamId();
        me_ = HeadWidget::instance()->MyUserId();
        QVERIFY(list());
        // Rooms the user has left have to stay listed: leaveOneRoom() and
        // liveEventWhileTheMenuIsOpen() look up the row after the leave and expect it with state
        // 0.
        UserConfig::instance()->SetShowExitRoom(true);
    }

    void cleanupTestCase() { f_.stop(); }

    // Runs before every data row. The message boxes, the configuration and the room list are
    // shared by the whole run, so whatever a test changes in them and relies on being standard is
    // put back here.
    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        QVERIFY(testkit::startCounting(service()));
        AppConfig::instance()->exitOneToOneRoom = false;
        list()->View()->setSelectionMode(QAbstractItemView::SingleSelection);
        // Time between two leaves, in milliseconds. cancelStopsTheRest() raises it to 600000 and
        // failureMidSequenceKeepsTheProgress() lowers it to 100, and neither sets it back.
        list()->exitStepMs = 1000;
    }

    // Runs after a failed test as well, so it clears away what an early return left open: the
    // menu, chat windows and the progress box.
    void cleanup()
    {
        list()->ContextMenu()->hide();
        for (ChattingDlg* window : list()->OpenChatWindows())
            window->close();
        // Windows may need some turns of the event loop to go, so the list is polled until it is
        // empty. Otherwise one could still be there when the next test starts.
        QTRY_VERIFY_WITH_TIMEOUT(list()->OpenChatWindows().isEmpty(), 10000);
        // Closing the box also drops the rooms still waiting to be left, so that no later step
        // sends a request during the next test.
        if (QProgressDialog* box = list()->ExitProgress())
            box->close();
        QTRY_VERIFY(!list()->ExitProgress());
        // An answer still queued means that a question the test expected was not asked. init()
        // clears the queue too, so a failure here does not hand the answer to the next test.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        MsgBox::ClearPendingAnswers();
    }

    // ---- the menu

    void menuByStateAndType_data()
    {
        QTest::addColumn<room_item_info>("row");
        QTest::addColumn<bool>("exitOneToOne");
        QTest::addColumn<bool>("alertChecked");
        QTest::addColumn<bool>("alertEnabled");
        QTest::addColumn<bool>("exitVisible");
        QTest::addColumn<bool>("exitEnabled");
        QTest::addColumn<QString>("pinText");
        QTest::addColumn<QString>("exitText");
        // The second number is the type: 2 for a group, 1 for a one-to-one room and 0 for the
        // user's own room. Every row uses the same id because each one loads a list of its own.
        room_item_info group = room(team_, 801, 2, { kA, kB }, 1000);
        QTest::newRow("group") << group << false << false << true << true << true << "Pin to top"
                               << "Leave";
        // Copied from the group so that only the two flags differ. The entry reads "Notifications
        // off", so its tick is the reverse of the alert flag: alert false gives a ticked entry.
        room_item_info silent = group;
        silent.alert = false;
        silent.pinstate = true;
        QTest::newRow("silenced, pinned") << silent << false << true << true << true << true << "Unpin"
                                          << "Leave";
        // In a room already left, notifications and leaving are greyed out but stay visible, while
        // pinning and renaming remain available.
        room_item_info left = room(team_, 801, 2, { kA, kB }, 1000, 0);
        QTest::newRow("left room") << left << false << false << false << true << false << "Pin to top"
                                   << "Leave";
        const room_item_info own = room(team_, 801, 0, { me_ }, 1000);
        // A hidden action is a disabled one.
        QTest::newRow("own room") << own << false << false << true << false << false << "Pin to top"
                                  << "Leave";
        // The wording follows what leaving does to a one-to-one room: "Hide" as standard, and
        // "Leave" once exitOneToOneRoom is set, as in the next row.
        const room_item_info direct = room(team_, 801, 1, { kA }, 1000);
        QTest::newRow("one-to-one") << direct << false << false << true << true << true << "Pin to top"
                                    << "Hide";
        QTest::newRow("one-to-one, removed on leave")
            << direct << true << false << true << true << true << "Pin to top"
            << "Leave";
    }

    void menuByStateAndType()
    {
        QFETCH(room_item_info, row);
        QFETCH(bool, exitOneToOne);
        QFETCH(bool, alertChecked);
        QFETCH(bool, alertEnabled);
        QFETCH(bool, exitVisible);
        QFETCH(bool, exitEnabled);
        QFETCH(QString, pinText);
        QFETCH(QString, exitText);
        // Set before the menu is opened, because the text of the leave entry depends on it. init()
        // turns it off again for the next row.
        AppConfig::instance()->exitOneToOneRoom = exitOneToOne;
        QVERIFY(load({ row }));
        select({ row.room });
        openMenu(row.room);
        QMenu* menu = list()->ContextMenu();
        QVERIFY(menu->isVisible());
        // The list of actions includes hidden ones, which is why the count of five also holds for
        // the own room, where the leave entry is not visible.
        const QList<QAction*> actions = menu->actions();
        // Notifications, a separator, then pin, rename and leave: no backup entry.
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.at(0), list()->AlertAction());
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.mid(2),
                 (QList<QAction*> { list()->PinAction(), list()->RenameAction(), list()->ExitAction() }));
        QCOMPARE(list()->AlertAction()->text(), QStringLiteral("Notifications off"));
        QCOMPARE(list()->AlertAction()->isChecked(), alertChecked);
        QCOMPARE(list()->AlertAction()->isEnabled(), alertEnabled);
        QVERIFY(list()->PinAction()->isVisible() && list()->PinAction()->isEnabled());
        QVERIFY(list()->RenameAction()->isVisible() && list()->RenameAction()->isEnabled());
        QCOMPARE(list()->RenameAction()->text(), QStringLiteral("Rename chat room"));
        QCOMPARE(list()->ExitAction()->isVisible(), exitVisible);
        QCOMPARE(list()->ExitAction()->isEnabled(), exitEnabled);
        QCOMPARE(list()->PinAction()->text(), pinText);
        QCOMPARE(list()->ExitAction()->text(), exitText);
    }

    void severalSelectedShowOnlyLeave()
    {
        QVERIFY(load({ room(team_, 811, 2, { kA, kB }, 1000), room(team_, 812, 2, { kA, kC }, 900) }));
        // init() sets single selection for every test, so those working on several rooms as a user
        // would switch the mode themselves.
        list()->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        select({ 811, 812 });
        // Opened on a row that belongs to the selection, so the menu stands for both rooms.
        // Entries that make sense for one room only are then hidden, not just disabled.
        openMenu(811);
        QVERIFY(!list()->AlertAction()->isVisible());
        QVERIFY(!list()->PinAction()->isVisible());
        QVERIFY(!list()->RenameAction()->isVisible());
        QVERIFY(list()->ExitAction()->isVisible() && list()->ExitAction()->isEnabled());
    }

    // ---- notifications

    void notifications_data()
    {
        QTest::addColumn<bool>("alertBefore");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("alertAfter");
        // The sent column is the number in the request body, 0 for silent and 1 for notifying.
        // Triggering the entry reverses the flag, so a room that had alerts on sends 0.
        QTest::newRow("switched off") << true << 204 << 0 << false;
        QTest::newRow("switched on") << false << 204 << 1 << true;
        QTest::newRow("failure changes nothing") << true << 500 << 0 << true;
    }

    void notifications()
    {
        QFETCH(bool, alertBefore);
        QFETCH(int, status);
        QFETCH(int, sent);
        QFETCH(bool, alertAfter);
        room_item_info r = room(team_, 821, 2, { kA, kB }, 1000);
        r.alert = alertBefore;
        QVERIFY(load({ r }));
        service().route("PUT", "/v3/room/{id}", TestReply::empty(status));
        select({ 821 });
        openMenu(821);
        list()->AlertAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/room/821").size(), 1, 10000);
        const QJsonObject body = requests("PUT", "/v3/room/821").first().json();
        // The default of -1 keeps a missing value apart from a real 0, which is what switching
        // notifications off sends.
        QCOMPARE(body.value("alert").toInt(-1), sent);
        // The same address also renames a room, so the body must carry only the field that
        // changes. rename() checks the reverse, that no alert value goes along with a name.
        QVERIFY(!body.contains("name"));
        // An expected change can be waited for, but the absence of one cannot. In the failure row
        // the traffic is left to settle first, so that a wrong late change would be caught by the
        // comparison below.
        if (alertAfter != alertBefore)
            QTRY_COMPARE_WITH_TIMEOUT(GroupInfoCache::instance()->GetFlag(821), alertAfter, 10000);
        else
            QVERIFY(testkit::settle(service()));
        QCOMPARE(GroupInfoCache::instance()->GetFlag(821), alertAfter);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // The pattern is shared with the rename tests, which script answers of their own.
        service().removeRoute("PUT", "/v3/room/{id}");
    }

    // ---- pinning

    void pinMovesTheRoomToTheTop()
    {
        // The creation times fall from 3000 to 1000, and with nothing pinned the newest room comes
        // first. That fixes the starting order, so each move below has one possible cause.
        QVERIFY(load({ room(team_, 831, 2, { kA, kB }, 3000), room(team_, 832, 2, { kA, kC }, 2000),
                       room(team_, 833, 2, { kB, kC }, 1000) }));
        QCOMPARE(order(), (QVector<qint64> { 831, 832, 833 }));
        service().route("PUT", "/v3/room/pin/{id}/{pin}", TestReply::empty(204));
        select({ 833 });
        openMenu(833);
        list()->PinAction()->trigger();
        // The new order is polled because the row moves only after the service has answered. Once
        // it has moved, the request is known to have been sent and can be counted without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(order(), (QVector<qint64> { 833, 831, 832 }), 10000);
        QCOMPARE(requests("PUT", "/v3/room/pin/833/1").size(), 1);
        // The selection belongs to the room and not to the row number: 833 went from row 2 to row
        // 0 and is still the selected and current one.
        QCOMPARE(list()->SelectedRoomIds(), QVector<qint64> { 833 });
        QCOMPARE(list()->View()->currentIndex(), indexOf(833));
        QVERIFY(list()->Model()->FindRoom(833)->pinstate);

        // Unpinned, the sort puts it back.
        openMenu(833);
        QCOMPARE(list()->PinAction()->text(), QStringLiteral("Unpin"));
        list()->PinAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(order(), (QVector<qint64> { 831, 832, 833 }), 10000);
        QCOMPARE(requests("PUT", "/v3/room/pin/833/0").size(), 1);
        QCOMPARE(list()->SelectedRoomIds(), QVector<qint64> { 833 });

        // A failure leaves the order.
        service().route("PUT", "/v3/room/pin/{id}/{pin}", TestReply::empty(500));
        select({ 832 });
        // Called without the menu, so the handler works on the current selection, here 832.
        list()->OnPinChattingRoom();
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/room/pin/832/1").size(), 1, 10000);
        // The request being seen does not mean its failure has been handled, so the traffic
        // settles before the order is checked.
        QVERIFY(testkit::settle(service()));
        QCOMPARE(order(), (QVector<qint64> { 831, 832, 833 }));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        service().removeRoute("PUT", "/v3/room/pin/{id}/{pin}");
    }

    // ---- renaming

    void rename_data()
    {
        // An empty box column means that no message is expected. The test then looks for the new
        // name in the row instead of for an error.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("box");
        QTest::newRow("renamed") << "Release crew" << 204 << "";
        QTest::newRow("emptied") << "" << 204 << "";
        QTest::newRow("refused") << "Release crew" << 400 << "Invalid input.";
        QTest::newRow("failed") << "Release crew" << 500 << "An unknown error occurred.";
    }

    void rename()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, box);
        room_item_info r = room(team_, 841, 2, { kA, kB }, 1000);
        r.name = QStringLiteral("Old name");
        QVERIFY(load({ r }));
        service().route("PUT", "/v3/room/{id}", TestReply::empty(status));
        // Queued only for the rows that expect an error, since cleanup() fails on an answer nobody
        // used.
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QString shownTitle;
        QString shownPrompt;
        QString shownText;
        // Set up before OnRenameRoom(), which returns only when the editor has closed. That also
        // makes the captures by reference valid, and the three strings are filled by the time they
        // are compared.
        answerModal<SimpleTextEditDlg>([&](SimpleTextEditDlg* dialog) {
            shownTitle = dialog->windowTitle();
            shownPrompt = dialog->prompt;
            shownText = dialog->GetText();
            dialog->SetText(text);
            QTest::mouseClick(dialog->ApplyButton(), Qt::LeftButton);
        });
        select({ 841 });
        list()->OnRenameRoom();
        QCOMPARE(shownTitle, QStringLiteral("Rename chat room"));
        QCOMPARE(shownPrompt, QStringLiteral("Please enter a chat room name."));
        QCOMPARE(shownText, QStringLiteral("Old name"));
        QTRY_COMPARE_WITH_TIMEOUT(requests("PUT", "/v3/room/841").size(), 1, 10000);
        const QJsonObject body = requests("PUT", "/v3/room/841").first().json();
        // An absent value would also read as an empty string, so the type is checked first. In the
        // "emptied" row this proves that the empty name was really sent.
        QVERIFY(body.value("name").isString());
        QCOMPARE(body.value("name").toString(), text);
        QVERIFY(!body.contains("alert"));
        if (box.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(841)->name, text, 10000);
            // An empty name falls back to the members' names.
            const QString title = list()->RoomMembersText(*list()->FindRoomItem(841));
            QCOMPARE(title.isEmpty(), false);
            if (text.isEmpty())
                QVERIFY(title.contains(TeamPool::instance()->GetUserName(quint64(team_), quint64(kA))));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(boxShown(box), 10000);
            // The row keeps its old name when the service refuses, so the new text must not be
            // shown before the reply.
            QCOMPARE(list()->FindRoomItem(841)->name, QStringLiteral("Old name"));
        }
        service().removeRoute("PUT", "/v3/room/{id}");
    }

    // The row goes while the editor is open: nothing is sent, nothing breaks.
    void renameWhileTheRowGoes()
    {
        QVERIFY(load({ room(team_, 842, 2, { kA, kB }, 1000) }));
        service().route("PUT", "/v3/room/{id}", TestReply::empty(204));
        answerModal<SimpleTextEditDlg>([this](SimpleTextEditDlg* dialog) {
            // This runs in the event loop of the editor, in the middle of OnRenameRoom(). A
            // pointer to the row taken before the editor opened would be dangling once it closes.
            list()->RemoveRoom(842);
            dialog->SetText(QStringLiteral("Gone"));
            QTest::mouseClick(dialog->ApplyButton(), Qt::LeftButton);
        });
        select({ 842 });
        list()->OnRenameRoom();
        QVERIFY(!list()->HasRoom(842));
        QVERIFY(testkit::settle(service()));
        // The route would have accepted the request, so only the handler itself can have held it
        // back.
        QVERIFY(requests("PUT", "/v3/room/842").isEmpty());
        service().removeRoute("PUT", "/v3/room/{id}");
    }

    // ---- leaving

    void leaveOneRoom_data()
    {
        QTest::addColumn<bool>("exitOneToOne");
        QTest::addColumn<int>("answer");
        // The room is a group in every row; only the setting and the answer vary. With
        // exitOneToOneRoom set, the question, the request and the fate of the row all change.
        QTest::newRow("left") << false << int(QMessageBox::Yes);
        QTest::newRow("removed from the list") << true << int(QMessageBox::Yes);
        QTest::newRow("no") << false << int(QMessageBox::No);
    }

    void leaveOneRoom()
    {
        QFETCH(bool, exitOneToOne);
        QFETCH(int, answer);
        AppConfig::instance()->exitOneToOneRoom = exitOneToOne;
        room_item_info r = room(team_, 851, 2, { kA, kB }, 1000);
        r.name = QStringLiteral("Release crew");
        QVERIFY(load({ r }));
        room_item_info left = r;
        left.state = 0;
        // Scripted after load(), which gave this address the active room. The list therefore
        // starts with state 1 and learns of state 0 only when it fetches the room again.
        service().route("GET", "/v3/room/851", TestReply::json(roomJson(left)));
        service().route("DELETE", "/v3/room/{id}", TestReply::empty(204));
        MsgBox::AnswerNext(answer);
        select({ 851 });
        list()->OnExitChattingRoom();
        // No waiting is needed: the question is asked and answered within OnExitChattingRoom(), so
        // the box is already recorded.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 exitOneToOne
                     ? QStringLiteral("Are you sure you want to remove the selected chat room from the list?")
                     : kLeaveQuestion);
        QCOMPARE(MsgBox::ShownBoxes().first().buttonTexts, (QStringList { "Yes", "No" }));
        // A single room is left without a progress box; leaveThreeRoomsOneSecondApart() covers the
        // case that has one.
        QVERIFY(!list()->ExitProgress());
        if (answer == QMessageBox::No) {
            QVERIFY(testkit::settle(service()));
            QVERIFY(requests("DELETE", "/v3/room/851").isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(requests("DELETE", "/v3/room/851").size(), 1, 10000);
        const QUrlQuery query = requests("DELETE", "/v3/room/851").first().query;
        QCOMPARE(query.queryItemValue("name"), QStringLiteral("Release crew"));
        // The delete parameter has to be absent, not merely 0, when the room is only left. With it
        // the row disappears, and without it the row stays with state 0.
        QCOMPARE(query.hasQueryItem("delete"), exitOneToOne);
        if (exitOneToOne) {
            QCOMPARE(query.queryItemValue("delete"), QStringLiteral("1"));
            QTRY_VERIFY_WITH_TIMEOUT(!list()->HasRoom(851), 10000);
        } else {
            // Listed as a left room after the state reply.
            QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(851)->state, 0, 10000);
        }
        service().removeRoute("DELETE", "/v3/room/{id}");
    }

    // A live event re-sorts the list while the menu is open: the selection
    // stays on its room and "leave" leaves the room the menu was opened for.
    void liveEventWhileTheMenuIsOpen()
    {
        QVERIFY(load({ room(team_, 866, 2, { kA, kB }, 3000), room(team_, 867, 2, { kA, kC }, 2000),
                       room(team_, 868, 2, { kB, kC }, 1000) }));
        QCOMPARE(order(), (QVector<qint64> { 866, 867, 868 }));
        select({ 867 });
        openMenu(867);
        QVERIFY(list()->ContextMenu()->isVisible());
        // Only the unread count differs from the row as loaded. That alone lifts 868 over the two
        // newer rooms, giving 868, 866, 867.
        room_item_info unread = room(team_, 868, 2, { kB, kC }, 1000);
        unread.newcount = 2;
        // The event built below carries ids but no count, so the list gets the 2 unread messages
        // from this refetch.
        service().route("GET", "/v3/room/868", TestReply::json(roomJson(unread)));
        get_events_Ret::Event_Chat e;
        e.EventType = EventType::ChatMessage;
        e.team = team_;
        e.room = 868;
        e.user = kB;
        list()->OnEventUpdateRoomMsg(&e);
        QTRY_COMPARE_WITH_TIMEOUT(order(), (QVector<qint64> { 868, 866, 867 }), 10000);
        // Before the event 867 was in row 1, and now 866 is there. A selection or a menu that
        // remembered the row number would have switched to 866.
        QCOMPARE(list()->SelectedRoomIds(), QVector<qint64> { 867 });
        QCOMPARE(list()->View()->currentIndex(), indexOf(867));
        service().route("DELETE", "/v3/room/{id}", TestReply::empty(204));
        room_item_info left = room(team_, 867, 2, { kA, kC }, 2000, 0);
        service().route("GET", "/v3/room/867", TestReply::json(roomJson(left)));
        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->ExitAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(requests("DELETE", "/v3/room/867").size(), 1, 10000);
        // The leave ends with the room's state reply.
        QTRY_COMPARE_WITH_TIMEOUT(list()->FindRoomItem(867)->state, 0, 10000);
        // The two counts are added so that one comparison shows that neither of the other rooms
        // was left.
        QCOMPARE(requests("DELETE", "/v3/room/866").size() + requests("DELETE", "/v3/room/868").size(), 0);
        service().removeRoute("DELETE", "/v3/room/{id}");
    }

    // The menu's rooms are fixed when it opens, even when the selection
    // changes before an entry is chosen.
    void menuActsOnTheRoomsItWasOpenedFor()
    {
        QVERIFY(load({ room(team_, 871, 2, { kA, kB }, 3000), room(team_, 872, 2, { kA, kC }, 2000) }));
        service().route("PUT", "/v3/room/pin/{id}/{pin}", TestReply::empty(204));
        select({ 872 });
        openMenu(872);
        // Changes the selection behind the open menu. If the entry read the selection when
        // triggered, 871 would be pinned and not 872.
        select({ 871 });
        list()->PinAction()->trigger();
        // By creation time 871 stands first, so this order can only come from 872 having been
        // pinned.
        QTRY_COMPARE_WITH_TIMEOUT(order(), (QVector<qint64> { 872, 871 }), 10000);
        QCOMPARE(requests("PUT", "/v3/room/pin/872/1").size(), 1);
        QVERIFY(requests("PUT", "/v3/room/pin/871/1").isEmpty());
        service().removeRoute("PUT", "/v3/room/pin/{id}/{pin}");
    }

    void leaveThreeRoomsOneSecondApart()
    {
        QVERIFY(load({ room(team_, 861, 2, { kA, kB }, 3000), room(team_, 862, 2, { kA, kC }, 2000),
                       room(team_, 863, 2, { kB, kC }, 1000) }));
        QVector<qint64> stamps;
        QElapsedTimer clock;
        clock.start();
        // The handler notes when each request arrives. It holds references to local variables, so
        // the route is removed at the end of the test, before they go out of scope.
        service().route("DELETE", "/v3/room/{id}", [&](const TestRequest&) {
            stamps.append(clock.elapsed());
            return TestReply::empty(204);
        });
        list()->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        select({ 861, 862, 863 });
        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->OnExitChattingRoom();
        QProgressDialog* box = list()->ExitProgress();
        QVERIFY(box);
        // The maximum is the number of rooms chosen and the value counts those already left, so it
        // starts at 0 although the first request is on its way.
        QCOMPARE(box->maximum(), 3);
        QCOMPARE(box->value(), 0);
        QCOMPARE(box->windowTitle(), QStringLiteral("Leave"));
        // Without a close button in the title bar, the cancel button is the visible way to stop.
        QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
        // The first room is taken off the queue at once, and only the others wait for their turn.
        QCOMPARE(list()->PendingExitRooms(), (QVector<qint64> { 862, 863 }));
        // A QPointer turns null when the box is deleted, which is how the test sees the end after
        // the third room.
        const QPointer<QProgressDialog> guard(box);
        QTRY_COMPARE_WITH_TIMEOUT(box->value(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(box->value(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000); // closed after the third
        QCOMPARE(stamps.size(), 3);
        // Measured between arrivals at the service. The next step has to start after the reply to
        // the one before, so the gap is at least exitStepMs, 1000 here, and may be longer.
        QVERIFY2(stamps.at(1) - stamps.at(0) >= 1000,
                 qPrintable(QString::number(stamps.at(1) - stamps.at(0))));
        QVERIFY2(stamps.at(2) - stamps.at(1) >= 1000,
                 qPrintable(QString::number(stamps.at(2) - stamps.at(1))));
        // The requests are listed in the order received, which shows both that each room was left
        // once and that the order of the selection was kept.
        QStringList paths;
        for (const TestRequest& r : service().requests()) {
            if (r.method == "DELETE")
                paths << r.path;
        }
        QCOMPARE(paths, (QStringList { "/v3/room/861", "/v3/room/862", "/v3/room/863" }));
        service().removeRoute("DELETE", "/v3/room/{id}");
    }

    void cancelStopsTheRest()
    {
        QVERIFY(load({ room(team_, 871, 2, { kA, kB }, 3000), room(team_, 872, 2, { kA, kC }, 2000),
                       room(team_, 873, 2, { kB, kC }, 1000) }));
        service().route("DELETE", "/v3/room/{id}", TestReply::empty(204));
        // The second step far off: the cancel comes before it on any machine.
        list()->exitStepMs = 600000;
        list()->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        select({ 871, 872, 873 });
        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->OnExitChattingRoom();
        QPointer<QProgressDialog> box = list()->ExitProgress();
        QVERIFY(box);
        // A value of 1 means that the first room has been left, so the cancel falls into the pause
        // before the second.
        QTRY_COMPARE_WITH_TIMEOUT(box->value(), 1, 10000);
        // Found by type, since the box does not hand out its button; the text check below confirms
        // that it is the right one.
        auto* cancel = box->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!box, 10000);
        // Nothing left for a step of the exit timer to send.
        QVERIFY(list()->PendingExitRooms().isEmpty());
        QVERIFY(testkit::settle(service()));
        QCOMPARE(requests("DELETE", "/v3/room/871").size(), 1);
        QVERIFY(requests("DELETE", "/v3/room/872").isEmpty());
        QVERIFY(requests("DELETE", "/v3/room/873").isEmpty());
        service().removeRoute("DELETE", "/v3/room/{id}");
    }

    void failureMidSequenceKeepsTheProgress()
    {
        QVERIFY(load({ room(team_, 881, 2, { kA, kB }, 3000), room(team_, 882, 2, { kA, kC }, 2000),
                       room(team_, 883, 2, { kB, kC }, 1000) }));
        // The first DELETE succeeds and the second fails, whatever room each is for. That makes
        // 882 the room that fails.
        service().routeSequence("DELETE", "/v3/room/{id}", { TestReply::empty(204), TestReply::empty(500) });
        list()->exitStepMs = 100;
        list()->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        select({ 881, 882, 883 });
        // Two answers in the order the boxes appear: Yes to the question about leaving, then Ok to
        // the error message.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        list()->OnExitChattingRoom();
        QPointer<QProgressDialog> box = list()->ExitProgress();
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(QStringLiteral("An unknown error occurred.")), 10000);
        // Past a step of the exit timer, had the failure started one.
        QVERIFY(testkit::passTimersDueWithin(list()->exitStepMs));
        QVERIFY(testkit::settle(service()));
        // Exactly one error: the sequence halts at the failure and does not try the next room,
        // which could have shown a second box.
        QCOMPARE(boxesShown(QStringLiteral("An unknown error occurred.")), 1);
        QVERIFY(box && box->isVisible());
        // The failed room does not count as progress, so the value stays at 1 of 3. It has also
        // left the queue, where only 883 remains.
        QCOMPARE(box->value(), 1);
        QCOMPARE(list()->PendingExitRooms(), QVector<qint64> { 883 });
        QVERIFY(requests("DELETE", "/v3/room/883").isEmpty());
        // Closing the box gives up the remaining room, just as pressing cancel does.
        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(!box, 10000);
        QVERIFY(list()->PendingExitRooms().isEmpty());
        service().removeRoute("DELETE", "/v3/room/{id}");
    }

    // ---- backups

    // The entry is built with the menu: only where backups are offered, and
    // not in edition 1, which has a backup of its own.
    void backupEntryByConfiguration_data()
    {
        QTest::addColumn<bool>("useBackup");
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("listed");
        QTest::newRow("standard") << false << 0 << false;
        QTest::newRow("backups offered") << true << 0 << true;
        QTest::newRow("edition 1") << true << 1 << false;
    }

    void backupEntryByConfiguration()
    {
        QFETCH(bool, useBackup);
        QFETCH(int, edition);
        QFETCH(bool, listed);
        AppConfig* config = AppConfig::instance();
        // init() does not reset these two settings, so the test keeps the old values and puts them
        // back itself.
        const bool oldBackup = config->useBackup;
        const int oldEdition = config->customType;
        config->useBackup = useBackup;
        config->customType = edition;
        // A second list is needed because the menu is built in the constructor. The settings are
        // restored right after that and before the comparison, so a failing row cannot leave them
        // changed.
        RoomListDlg other;
        config->useBackup = oldBackup;
        config->customType = oldEdition;
        QCOMPARE(other.ContextMenu()->actions().contains(other.BackupAction()), listed);
    }

    // A question first; then one window for the rooms and the chosen folder,
    // brought forward rather than opened twice.
    void backupAsksThenOpensOneWindow()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UserConfig* settings = UserConfig::instance();
        // With routing off, the stored target is the folder the backup goes to, as the check of
        // TargetFolder() below shows.
        settings->SetDownPathRouting(false);
        settings->SetDownPathTarget(folder.path());
        QVERIFY(load({ ::room(team_, 861, 2, { kA, kB }, 1000), ::room(team_, 862, 1, { kA }, 900) }));
        // The view is in single selection here, but that limits what a user can do with mouse and
        // keys. Selecting through the selection model still takes both rooms.
        select({ 861, 862 });
        MsgBox::AnswerNext(QMessageBox::No);
        list()->OnBackupChattingRoom();
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Do you want to back up the selected chat room?"));
        QVERIFY(!list()->BackupDialog());

        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->OnBackupChattingRoom();
        // A QPointer, because the test later waits for the window to be deleted after it is
        // closed.
        QPointer<BackupRoomDlg> dialog = qobject_cast<BackupRoomDlg*>(list()->BackupDialog());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->TargetFolder(), folder.path());
        QVector<qint64> rooms;
        for (const room_item_info& r : dialog->Rooms())
            rooms << r.room;
        // Sorted since only the set of rooms matters here, not the order in which the window holds
        // them.
        std::sort(rooms.begin(), rooms.end());
        QCOMPARE(rooms, (QVector<qint64> { 861, 862 }));

        MsgBox::AnswerNext(QMessageBox::Yes);
        list()->OnBackupChattingRoom();
        // The question is asked again the third time, but the same window is handed back. The
        // count below makes sure that no other visible one exists beside it.
        QCOMPARE(list()->BackupDialog(), static_cast<QWidget*>(dialog.data()));
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<BackupRoomDlg*>(w) && w->isVisible();
        QCOMPARE(windows, 1);
        dialog->close();
        QTRY_VERIFY(!dialog);
        QVERIFY(!list()->BackupDialog());
        // These settings are shared by the whole run and not reset by init(), so they are put back
        // here.
        settings->SetDownPathTarget(QString());
        settings->SetDownPathRouting(true);
    }

    // A stored folder that is gone opens nothing.
    void backupIntoAMissingFolder()
    {
        UserConfig* settings = UserConfig::instance();
        settings->SetDownPathRouting(false);
        settings->SetDownPathTarget(QStringLiteral("/nonexistent/zentro-backups"));
        QVERIFY(load({ ::room(team_, 871, 2, { kA, kB }, 1000) }));
        select({ 871 });
        MsgBox::AnswerNext(QMessageBox::Yes);
        // Two boxes are expected: the question, answered with Yes, and then the message about the
        // folder. The folder is therefore checked only after the user has agreed, and the message
        // is the last box recorded.
        MsgBox::AnswerNext(QMessageBox::Ok);
        list()->OnBackupChattingRoom();
        QCOMPARE(MsgBox::ShownBoxes().last().text, QStringLiteral("The folder is not valid."));
        QVERIFY(!list()->BackupDialog());
        settings->SetDownPathTarget(QString());
        settings->SetDownPathRouting(true);
    }

    // ---- drops

    void dropFiles_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("rowGoes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("yes") << int(QMessageBox::Yes) << false << true;
        QTest::newRow("no") << int(QMessageBox::No) << false << false;
        QTest::newRow("row goes meanwhile") << int(QMessageBox::Yes) << true << false;
    }

    void dropFiles()
    {
        QFETCH(int, answer);
        QFETCH(bool, rowGoes);
        QFETCH(bool, opens);
        room_item_info r = room(team_, 5002, 2, { kA, kB, 1012, kC }, 1000);
        r.name = QStringLiteral("Desktop team");
        QVERIFY(load({ r }));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<QUrl> urls;
        // Real files with one byte each, so that the drop has something to send; the temporary
        // folder removes them at the end.
        for (const char* name : { "a.txt", "b.txt" }) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            urls << QUrl::fromLocalFile(file.fileName());
        }
        // The storage check holds the files in the window until it answers.
        service().route("GET", "/v3/storage/{team}", TestReply::never());
        QString asked;
        // The live box is answered here, not through AnswerNext(), because one row needs to remove
        // the room while the question is still open.
        answerModal<MsgBox>([&](MsgBox* box) {
            asked = box->Text();
            // The handler gets its Yes for a room that has meanwhile gone, and must then open no
            // window for it.
            if (rowGoes)
                list()->RemoveRoom(5002);
            box->Button(answer)->click();
        });
        list()->OnDropFile(5002, urls);
        QCOMPARE(asked, QStringLiteral("Are you sure you want to send the file to Desktop team?"));
        // Guarded: kept across turns of the event loop.
        QPointer<ChattingDlg> window = list()->FindChattingDlg(5002);
        // Checked without waiting: by the time OnDropFile() returns, the window has either been
        // opened or will not be.
        QCOMPARE(window != nullptr, opens);
        if (opens) {
            // The wait also ends if the window disappears, so that the next line reports this at
            // once and not after 20 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(!window || window->FirstPageLoaded(), 20000);
            QVERIFY(window);
            // The expression is evaluated again on each try, and the window could go in between.
            // The -1 stands for a lost window and cannot be mistaken for a count.
            QTRY_COMPARE_WITH_TIMEOUT(window ? window->PendingUploads().size() : -1, 2, 20000);
            // Closed before the held check is let go, so that its failure has no
            // window to report in; the close asks about the transfer under way.
            MsgBox::AnswerNext(QMessageBox::Yes);
            window->close();
            QTRY_VERIFY_WITH_TIMEOUT(!list()->FindChattingDlg(5002), 10000);
        }
        service().removeRoute("GET", "/v3/storage/{team}");
    }

    // ---- a new chat

    void newChatWithTwoColleagues()
    {
        QVERIFY(load({}));
        // The answer is there only to complete the request; the test looks at what was sent and
        // not at what happens to the new room.
        service().route("POST", "/v3/room/{team}", TestReply::raw(R"({"room":0})", 200));
        QString title;
        answerModal<JoinOtherDlg>([&](JoinOtherDlg* picker) {
            title = picker->windowTitle();
            DepartmentTree* tree = picker->Tree();
            // The picker's tree fills from the organisation as it arrives.
            QElapsedTimer waited;
            waited.start();
            while (!tree->FindDepartmentItem(111) && waited.elapsed() < 20000)
                QTest::qWait(50);
            QTreeWidgetItem* department = tree->FindDepartmentItem(111);
            // If the department did not arrive, the picker is closed so that the test does not
            // hang in it. The check for the POST request then fails.
            if (!department) {
                QTest::mouseClick(picker->CloseButton(), Qt::LeftButton);
                return;
            }
            // The members have to be loaded before the loop, which would otherwise find no
            // children to tick.
            tree->LoadDepartment(department, true);
            for (int i = 0; i < department->childCount(); ++i) {
                QTreeWidgetItem* item = department->child(i);
                const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
                // The kind is checked along with the id, since the tree holds entries other than
                // users and their ids are a different matter.
                if (row && row->info.kind == DepartmentTreeItem::User
                    && (row->info.id == kB || row->info.id == kC))
                    item->setCheckState(0, Qt::Checked);
            }
            QTest::mouseClick(picker->ApplyButton(), Qt::LeftButton);
        });
        QTest::mouseClick(list()->CreateButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(service().requests("POST", "/v3/room/{team}").size(), 1, 20000);
        QCOMPARE(title, QStringLiteral("Select members"));
        QVector<qint64> users;
        // The ids travel as strings. One sent as a number would read as an empty string here and
        // turn into 0, failing the comparison.
        for (const QJsonValue& v :
             service().requests("POST", "/v3/room/{team}").first().json().value("users").toArray())
            users.append(v.toString().toLongLong());
        QCOMPARE(users, (QVector<qint64> { kB, kC }));
        service().removeRoute("POST", "/v3/room/{team}");
    }

    void newChatClosedSendsNothing()
    {
        QVERIFY(load({}));
        answerModal<JoinOtherDlg>(
            [](JoinOtherDlg* picker) { QTest::mouseClick(picker->CloseButton(), Qt::LeftButton); });
        list()->PickUsersAndStartChatting();
        QVERIFY(testkit::settle(service()));
        // The path holds the team's id, so the search goes by the route pattern.
        QVERIFY(service().requests("POST", "/v3/room/{team}").isEmpty());
    }

    // ---- the transfer report

    void transferReportText()
    {
        const QString text = RoomListDlg::FileTransferReportText(QStringLiteral("Kim"), QStringLiteral("Lee"),
                                                                 QStringLiteral("a.txt\n"));
        const QString rule(24, QLatin1Char('='));
        // The file list ends with a line break of its own, which puts the closing rule on a line
        // by itself. The report has none after that rule, so splitting gives four parts and no
        // empty fifth.
        QCOMPARE(text.split(QLatin1Char('\n')),
                 (QStringList { "[Send file] Complete (Kim -> Lee)", rule, "a.txt", rule }));
    }

    void transferReportPosts_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("posted");
        // A result of 1 is a completed transfer, and 2 stands for one that was not. Only room 891
        // is loaded, so 899 is unknown to the list, and 0 means that no room was given.
        QTest::newRow("completed") << 1 << qint64(891) << true;
        QTest::newRow("not completed") << 2 << qint64(891) << false;
        QTest::newRow("unknown room") << 1 << qint64(899) << false;
        QTest::newRow("no room") << 1 << qint64(0) << false;
    }

    void transferReportPosts()
    {
        QFETCH(int, result);
        QFETCH(qint64, room);
        QFETCH(bool, posted);
        // The local variable room, fetched above, hides the helper of the same name, so the helper
        // has to be called with the leading colons.
        QVERIFY(load({ ::room(team_, 891, 1, { kA }, 1000) }));
        service().route("POST", "/v3/message/{id}/{type}", TestReply::raw(R"({"msg":8910})", 200));
        list()->PostFileTransferReport(result, room, QStringLiteral("Mina Park"), QStringLiteral("a.txt\n"));
        if (!posted) {
            QVERIFY(testkit::settle(service()));
            QVERIFY(service().requests("POST", "/v3/message/{id}/{type}").isEmpty());
            service().removeRoute("POST", "/v3/message/{id}/{type}");
            return;
        }
        // The type in the path is 1. Matching the full path shows that the report went to the room
        // it was given for.
        QTRY_COMPARE_WITH_TIMEOUT(requests("POST", "/v3/message/891/1").size(), 1, 10000);
        const QString me = TeamPool::instance()->GetUserName(quint64(team_), quint64(me_));
        QVERIFY(!me.isEmpty());
        const QString content
            = requests("POST", "/v3/message/891/1").first().json().value("content").toString();
        // The signed-in user is named first, as the sender, and the other person second. The text
        // is built with the function that transferReportText() checks by itself.
        QCOMPARE(
            content,
            RoomListDlg::FileTransferReportText(me, QStringLiteral("Mina Park"), QStringLiteral("a.txt\n")));
        // No window is open: the row is fetched again.
        QTRY_VERIFY_WITH_TIMEOUT(!requests("GET", "/v3/room/891").isEmpty(), 10000);
        service().removeRoute("POST", "/v3/message/{id}/{type}");
    }

    // The sessions of direct transfers report their end to the room list.
    void finishedSendSessionPostsItsReport()
    {
        QVERIFY(load({ ::room(team_, 892, 1, { kA }, 1000) }));
        service().route("POST", "/v3/message/{id}/{type}", TestReply::raw(R"({"msg":8920})", 200));
        P2P_SessionWidget* sessions = P2P_SessionWidget::instance();
        // A sending session with full paths. The key is what ties it to EndSession() below, where
        // 1 again means completed.
        sessions->AddSession(892, QStringLiteral("Mina Park"), QStringLiteral("key-892"),
                             P2P_SessionWidget::type_file_sender, QString(), QString(), 0,
                             { QStringLiteral("/home/x/a.txt"), QStringLiteral("/home/x/b.txt") });
        sessions->EndSession(QStringLiteral("key-892"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(requests("POST", "/v3/message/892/1").size(), 1, 10000);
        const QString content
            = requests("POST", "/v3/message/892/1").first().json().value("content").toString();
        // Only the file names appear, one per line: with the folder kept, the text after the line
        // break would be /home/x/b.txt and the search for b.txt directly after it would fail.
        QVERIFY2(content.contains(QStringLiteral("a.txt\nb.txt")), qPrintable(content));
        QVERIFY(content.contains(QStringLiteral("Mina Park")));
        service().removeRoute("POST", "/v3/message/{id}/{type}");
    }
};

// The generated moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
ZENTRO_TEST_MAIN(TestRoomActions)
#include "tst_roomactions.moc"
