#include "DemoClientTest.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoChangeLogWidget.h"
#include "todo/TodoWidget.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"

#include "Settle.h"
#include "TestMain.h"
#include "TodoTestKit.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;

// The header as far as the window reaches it: a removed to-do closes the
// window, a changed one reloads it.
class RecordingHeader : public HeaderLink
{
public:
    // The tests count on this user having written 8002 but not 8001, which decides whether Delete
    // is shown.
    qint64 MyUserId() const override { return kMe; }
    void OnTodoEvent(const get_events_Ret::Event_Todo& e) override
    {
        calls << QStringLiteral("event %1 %2 %3").arg(e.EventType).arg(e.team).arg(e.todo);
        // An event is recorded in any case, but acts only while the window lives and shows that
        // very to-do. The team is not compared, and other event types have no effect on the
        // window.
        if (window && e.todo == window->TodoId()) {
            if (e.EventType == EventType::TodoRemove)
                window->OnTodoRemoved();
            else if (e.EventType == EventType::TodoEdit)
                window->Reload();
        }
    }
    void RequestTodoNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    void RemoveTodoRemind(qint64 team, qint64 todo) override
    {
        // Recorded once per to-do, however often the window reports it.
        if (!calls.contains(QStringLiteral("remind %1 %2").arg(team).arg(todo)))
            calls << QStringLiteral("remind %1 %2").arg(team).arg(todo);
    }
    QStringList calls;
    // Becomes null by itself when the window is deleted, which OnTodoEvent and cleanup() rely on.
    QPointer<TodoWidget> window;
};

// In the order shown since init() cleared them, so last() is the latest box.
QStringList texts()
{
    QStringList list;
    for (const MsgBox::ShownBox& b : MsgBox::ShownBoxes())
        list << b.text;
    return list;
}

} // namespace

class TestTodoDetail : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;

    // The caller does not own the window: it deletes itself on close, or cleanup() deletes it.
    // header_.window is set before show(), so events reported from then on find their window. A
    // second call would make the header forget the first window.
    TodoWidget* open(qint64 todo)
    {
        auto* w = new TodoWidget(kTeam, todo);
        w->setAttribute(Qt::WA_DeleteOnClose);
        header_.window = w;
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        todokit::SetUp(this, &header_, QStringLiteral("todo-detail@zentro.example"), kTeam);
    }

    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // Some tests leave their window open, such as loads() and the 500 row of refusals(). It is
        // deleted outright, before the base class cleans up, without waiting for the event loop.
        if (header_.window)
            delete header_.window.data();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void loads()
    {
        QPointer<TodoWidget> w = open(8001);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(w->windowTitle(), QStringLiteral("To-do [Bluefield Ltd]"));
        QCOMPARE(w->Todo().title, QStringLiteral("Review the release notes"));
        QCOMPARE(w->StatusLabel()->text(), QStringLiteral("Ongoing"));
        // Compared through DateTimeText, so the check does not depend on the time zone.
        QCOMPARE(w->DateLabel()->text(), DateTimeText(1797616800));
        // Written by the colleague: no Delete for the user.
        QVERIFY(w->DeleteButton()->isHidden());
        QCOMPARE(w->Browser()->toPlainText(), QStringLiteral("Check every item against the change log."));
        // Waited for, since the report may come after the replies have been handled.
        QTRY_VERIFY(header_.calls.contains(QStringLiteral("event 52 1 8001")));
        QVERIFY(header_.calls.contains(QStringLiteral("news 1")));
        QVERIFY(header_.calls.contains(QStringLiteral("remind 1 8001")));
        // The shortcut does nothing without the button.
        w->OnDeleteAction();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("401") << 401 << "Only its assignees can see this to-do.";
        QTest::newRow("403") << 403 << "Only its assignees can see this to-do.";
        QTest::newRow("404") << 404 << "This to-do has been deleted.";
        // An empty message marks the case where the window stays open and no box comes up.
        QTest::newRow("500") << 500 << "";
    }

    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // Set before open(), as the window loads its to-do on its own.
        service_->route("GET", "/v3/todo/{todo}", TestReply::json(QJsonObject { { "error", "no" } }, status));
        // Queued only where a box is expected; the 500 row must show none.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<TodoWidget> w = open(8001);
        QVERIFY(testkit::settle(*service_));
        if (message.isEmpty()) {
            QVERIFY(w);
            QVERIFY(w->isVisible());
            QVERIFY(MsgBox::ShownBoxes().isEmpty());
        } else {
            QCOMPARE(texts(), QStringList { message });
            // The box is followed by the window closing, and the deletion on close takes effect
            // only in the event loop.
            QTRY_VERIFY(!w);
        }
    }

    void deletes()
    {
        QPointer<TodoWidget> w = open(8002); // the user's own
        QVERIFY(testkit::settle(*service_));
        QVERIFY(!w->DeleteButton()->isHidden());
        MsgBox::AnswerNext(QMessageBox::No);
        w->OnDeleteAction();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("DELETE", "/v3/todo/{todo}").size(), 0);
        // Taken in order: Yes goes to the question, Ok to the notice that the to-do has been
        // deleted.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        w->OnDeleteAction();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(texts().last(), QStringLiteral("The to-do has been deleted."));
        QVERIFY(header_.calls.contains(QStringLiteral("event 55 1 8002")));
        QTRY_VERIFY(!w);
    }

    void removedWhileEditing()
    {
        QPointer<TodoWidget> w = open(8002);
        QVERIFY(testkit::settle(*service_));
        // For the box about the lost to-do, which comes up while the editor is still open.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<AddNewTodoDlg> seen;
        int mode = -1;
        // While the editor's loop runs, the to-do goes away elsewhere.
        QTimer::singleShot(0, this, [&] {
            seen = w->Editor();
            // Stays -1 if no editor is open when the timer fires, so the check for mode 1,
            // editing, also proves that it was.
            mode = seen ? seen->Mode() : -1;
            // Sent through the header, which passes it to the window as OnTodoRemoved().
            get_events_Ret::Event_Todo e;
            e.EventType = EventType::TodoRemove;
            e.team = kTeam;
            e.todo = 8002;
            header_.OnTodoEvent(e);
        });
        // Holds the test in the editor's loop until the removal ends it; the timer above fires in
        // there.
        w->OnEditAction();
        QCOMPARE(mode, 1);
        QCOMPARE(texts(), QStringList { "Only its assignees can see this to-do." });
        QTRY_VERIFY(!seen);
        QTRY_VERIFY(!w);
    }

    void peopleAndHistory()
    {
        QPointer<TodoWidget> w = open(8002);
        QVERIFY(testkit::settle(*service_));
        w->ShowPeople();
        QVERIFY(w->PeopleWindow());
        QCOMPARE(w->PeopleWindow()->windowTitle(), QStringLiteral("Assignees (2 people)"));
        w->ShowHistory();
        QPointer<TodoChangeLogWidget> history = w->HistoryWindow();
        QVERIFY(history);
        w->ShowHistory();
        // The second call must find the open window again instead of making another.
        QCOMPARE(w->HistoryWindow(), history.data());
        QCOMPARE(history->windowTitle(), QStringLiteral("History & comments [Bluefield Ltd]"));
        QVERIFY(testkit::settle(*service_));
        w->close();
        QTRY_VERIFY(!w);
        // The history window must not outlive the window it was opened from.
        QTRY_VERIFY(!history);
    }

    // The history window opens on the screen of the to-do's window, whole,
    // however near its right or bottom edge the to-do's window stands.
    void historyOpensOnTheParentsScreen_data()
    {
        QTest::addColumn<QPoint>("corner"); // of the to-do window, from the area's bottom right
        QTest::newRow("by the right edge") << QPoint(-200, -500);
        QTest::newRow("by the bottom edge") << QPoint(-600, -120);
        QTest::newRow("in the bottom right corner") << QPoint(-60, -40);
    }

    void historyOpensOnTheParentsScreen()
    {
        QFETCH(QPoint, corner);
        QPointer<TodoWidget> w = open(8002);
        QVERIFY(testkit::settle(*service_));
        const QRect area = w->screen()->availableGeometry();
        // bottomRight() is the last point inside the area. In an area of 1000 by 800 from 0,0 it
        // is 999,799, so the offset -200,-500 puts the window's top left corner at 799,299.
        w->move(area.bottomRight() + corner);
        w->ShowHistory();
        QPointer<TodoChangeLogWidget> history = w->HistoryWindow();
        QVERIFY(history);
        // The frame counts too, not only the contents. The place is checked right after opening,
        // before the entries have loaded.
        QVERIFY2(area.contains(history->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                .arg(history->x())
                                .arg(history->y())
                                .arg(history->width())
                                .arg(history->height())
                                .arg(area.width())
                                .arg(area.height())));
        QVERIFY(testkit::settle(*service_));
        w->close();
        QTRY_VERIFY(!w);
        QTRY_VERIFY(!history);
    }

    void cascades()
    {
        // Static and thus shared by all to-do windows; set before open(), which takes the place
        // from it. The new window stands 25 to the right: 100 + 25 = 125.
        TodoWidget::SetSharedRect(QRect(100, 100, 480, 490));
        QPointer<TodoWidget> w = open(8001);
        QVERIFY(testkit::settle(*service_));
        // Cascaded from the last window (the offscreen frame shifts the height).
        QCOMPARE(w->geometry().x(), 125);
        QVERIFY(w->geometry().y() > 100);
        w->close();
        QTRY_VERIFY(!w);
        // Closing stores the window's own place, so the next one would cascade from 125.
        QCOMPARE(TodoWidget::SharedRect().x(), 125);
    }
};

ZENTRO_TEST_MAIN(TestTodoDetail)
#include "tst_tododetail.moc"
