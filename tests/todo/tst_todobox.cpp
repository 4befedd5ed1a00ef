#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBox.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoInformWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinHeaderView.h"

#include "Settle.h"
#include "TestMain.h"
#include "TodoTestKit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Both the team that SetUp() registers and the one the box is opened for, so the window title can
// show that team's name.
constexpr qint64 kTeam = 1;

class RecordingHeader : public HeaderLink
{
public:
    int ShowTodo(qint64 team, qint64 todo) override
    {
        calls << QStringLiteral("todo %1 %2").arg(team).arg(todo);
        return 1;
    }
    QStringList calls;
};

} // namespace

class TestTodoBox : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    // Built by open() and destroyed in cleanup(). A second open() within a test constructs the new
    // box before the assignment destroys the old one.
    std::unique_ptr<TodoBox> box_;

    // Asks the service anew at each call, so its size is a running count: tests note it before an
    // action and compare afterwards.
    QList<TestRequest> pages() const { return service_->requests("GET", "/v3/todo/box"); }
    // Without any request this is an empty query, so a comparison fails with a message where
    // last() on an empty list would end the program.
    QUrlQuery lastQuery() const { return pages().isEmpty() ? QUrlQuery() : pages().last().query; }
    TodoBoxTreeWidget* list() const { return box_->List(); }

    // Date rows sit between the to-dos at the same level and are left out: one date row followed
    // by 20 to-dos gives 20, while topLevelItemCount() gives 21.
    int todoRows() const
    {
        int n = 0;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            n += list()->Row(i)->isDateRow ? 0 : 1;
        return n;
    }

    // Waits until the service has settled, so the rows and requests of the first page can be
    // counted as soon as it returns.
    void open()
    {
        box_ = std::make_unique<TodoBox>(kTeam);
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QVERIFY(testkit::settle(*service_));
    }

    // Matches the whole text and returns null when there is no such entry, so callers check the
    // result before they use it.
    QAction* menuEntry(const QString& text) const
    {
        for (QAction* a : box_->SortMenu()->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

    // The cast is unchecked and relies on the list having a QSkinHeaderView as its header.
    QSkinHeaderView* header() const { return static_cast<QSkinHeaderView*>(list()->header()); }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        todokit::SetUp(this, &header_, QStringLiteral("todo-box@zentro.example"), kTeam);
    }

    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        // The queries and the stored sort test leave these keys set. Without the removal the next
        // box would open with their order and not with UPDATED and DESC, which other tests expect
        // at the start.
        UserConfig::instance()->remove(QStringLiteral("MainConfig/TodoBoxFilterSortType"));
        UserConfig::instance()->remove(QStringLiteral("MainConfig/TodoBoxOrderType"));
    }

    void cleanup()
    {
        // The box goes before the base class cleans up, so no widget is left to send requests or
        // take replies after that.
        box_.reset();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    // Scrolled to its end, the list's last row (its state column at the
    // right too) lies above the floating add button, not under it.
    void lastRowScrollsClearOfTheAddButton()
    {
        open();
        box_->resize(900, 520);
        QVERIFY(todoRows() > 0);
        // Guarded: kept across turns of the event loop.
        QPointer<QSkinButton> add = box_->findChild<QSkinButton*>(QStringLiteral("addButton_"));
        QVERIFY(add && add->isVisible());
        // Also once further pages of rows came in, and after another resize.
        for (int step = 0; step < 3; ++step) {
            // Step 0 looks at the first page, step 1 at the list after a further page, step 2
            // after the window has grown by 40 pixels.
            if (step == 1) {
                emit list()->sig_scrollEnd();
                QVERIFY(testkit::settle(*service_));
            } else if (step == 2) {
                box_->resize(900, 560);
            }
            // The event loop ran in between, and the QPointer is null if the button was deleted
            // meanwhile.
            QVERIFY(add);
            QScrollBar* bar = list()->verticalScrollBar();
            // The maximum is read again at each step, because new rows and a new window height
            // both change it.
            bar->setValue(bar->maximum());
            // The lowest row on screen is not always a top-level one: from the last top-level item
            // the walk goes down to the last child as long as the item is expanded.
            QTreeWidgetItem* last = list()->topLevelItem(list()->topLevelItemCount() - 1);
            while (last->childCount() > 0 && last->isExpanded())
                last = last->child(last->childCount() - 1);
            const QRect row = list()->visualItemRect(last);
            // visualItemRect() counts from the viewport, so the row is mapped to the box before it
            // is compared with the button. QRect::bottom() is the last pixel inside the row: a row
            // ending at 449 clears a button starting at 450.
            const QRect shown(list()->viewport()->mapTo(box_.get(), row.topLeft()), row.size());
            QVERIFY2(shown.bottom() < add->geometry().top(),
                     qPrintable(QStringLiteral("step %1: row ends at %2, button starts at %3")
                                    .arg(step)
                                    .arg(shown.bottom())
                                    .arg(add->geometry().top())));
        }
    }

    void firstPageAndPaging()
    {
        open();
        QCOMPARE(box_->windowTitle(), QStringLiteral("To-dos [Bluefield Ltd]"));
        QCOMPARE(pages().size(), 1);
        const QUrlQuery q = lastQuery();
        QCOMPARE(q.queryItemValue("team"), QStringLiteral("1"));
        QCOMPARE(q.queryItemValue("todoType"), QStringLiteral("ALL"));
        QCOMPARE(q.queryItemValue("orderBy"), QStringLiteral("DESC"));
        QCOMPARE(q.queryItemValue("sort"), QStringLiteral("UPDATED"));
        QCOMPARE(q.queryItemValue("count"), QStringLiteral("20"));
        QCOMPARE(q.queryItemValue("way"), QStringLiteral("0"));
        // A first page is asked with way 0 and no start; the pages after it use way 2 and start
        // from the last to-do shown.
        QVERIFY(!q.hasQueryItem("start"));
        QCOMPARE(todoRows(), 20);
        // Grouped by the day of the last change.
        QCOMPARE(list()->Row(0)->isDateRow, 1);
        // The end of the list asks for the rows after the last one, 45 in all.
        for (int expected : { 40, 45 }) {
            // Read before the signal, since the rows that come in change what LastTodoId()
            // returns.
            const qint64 last = list()->LastTodoId();
            emit list()->sig_scrollEnd();
            QVERIFY(testkit::settle(*service_));
            QCOMPARE(lastQuery().queryItemValue("way"), QStringLiteral("2"));
            QCOMPARE(lastQuery().queryItemValue("start"), QString::number(last));
            QCOMPARE(todoRows(), expected);
        }
        // The third page brought only 5 rows of a possible 20, yet that does not mark the end; it
        // takes one more scroll to the end.
        QVERIFY(!box_->AtEnd());
        emit list()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(box_->AtEnd());
        // Counted once the end is known: from here on a scroll to the end must not send another
        // request.
        const int sent = pages().size();
        emit list()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(pages().size(), sent);
        QVERIFY(box_->Notice()->isHidden());
    }

    // Each row is one action on a freshly opened box, with the query and the settings expected
    // after it. Stored sorts are 0 for title, 1 for due date and 2 for last change, the same
    // numbers as the header columns; stored orders are 0 for ascending and 1 for descending.
    void queries_data()
    {
        QTest::addColumn<QString>("action"); // tab:N, menu:TEXT or header:COLUMN
        QTest::addColumn<QString>("todoType");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<int>("storedSort");
        QTest::addColumn<int>("storedOrder");
        QTest::newRow("plan tab") << "tab:1"
                                  << "PLAN"
                                  << "UPDATED"
                                  << "DESC" << 2 << 1;
        QTest::newRow("hold tab") << "tab:4"
                                  << "HOLD"
                                  << "UPDATED"
                                  << "DESC" << 2 << 1;
        QTest::newRow("sort by title") << "menu:Sort by title"
                                       << "ALL"
                                       << "TODO"
                                       << "DESC" << 0 << 1;
        QTest::newRow("sort by deadline") << "menu:Sort by due date"
                                          << "ALL"
                                          << "DEADLINE"
                                          << "DESC" << 1 << 1;
        QTest::newRow("ascending") << "menu:Ascending"
                                   << "ALL"
                                   << "UPDATED"
                                   << "ASC" << 2 << 0;
        // Another column sorts by it, descending; the shown one flips.
        QTest::newRow("deadline header") << "header:1"
                                         << "ALL"
                                         << "DEADLINE"
                                         << "DESC" << 1 << 1;
        QTest::newRow("last update header") << "header:2"
                                            << "ALL"
                                            << "UPDATED"
                                            << "ASC" << 2 << 0;
        // This column offers no sort: nothing is sent, so the values expected here are those of
        // the request made on opening.
        QTest::newRow("writer header") << "header:3"
                                       << "ALL"
                                       << "UPDATED"
                                       << "DESC" << 2 << 1;
    }

    void queries()
    {
        QFETCH(QString, action);
        QFETCH(QString, todoType);
        QFETCH(QString, sort);
        QFETCH(QString, orderBy);
        QFETCH(int, storedSort);
        QFETCH(int, storedOrder);
        open();
        // Counted after open(), so the first page is not taken for the action's request.
        const int before = pages().size();
        // The part before the first colon picks the kind of action and the rest is its argument:
        // "menu:Sort by due date" gives "menu" and "Sort by due date".
        const QString what = action.section(QLatin1Char(':'), 0, 0);
        const QString arg = action.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("tab")) {
            // In the order of the tab numbers used in the data: "tab:4" clicks holdButton_.
            const char* names[]
                = { "allButton_", "planButton_", "progressButton_", "doneButton_", "holdButton_" };
            QTest::mouseClick(box_->findChild<QPushButton*>(names[arg.toInt()]), Qt::LeftButton);
        } else if (what == QLatin1String("menu")) {
            QAction* entry = menuEntry(arg);
            QVERIFY(entry);
            entry->trigger();
        } else {
            const int column = arg.toInt();
            // sectionViewportPosition() takes horizontal scrolling into account, and the click
            // goes to the viewport because that is the widget which receives a header's mouse
            // events.
            const QRect section(header()->sectionViewportPosition(column), 0, header()->sectionSize(column),
                                header()->height());
            QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, section.center());
        }
        QVERIFY(testkit::settle(*service_));
        const bool sends = action != QLatin1String("header:3");
        QCOMPARE(pages().size(), before + (sends ? 1 : 0));
        const QUrlQuery q = lastQuery();
        QCOMPARE(q.queryItemValue("todoType"), todoType);
        QCOMPARE(q.queryItemValue("sort"), sort);
        QCOMPARE(q.queryItemValue("orderBy"), orderBy);
        QCOMPARE(q.queryItemValue("way"), QStringLiteral("0"));
        QVERIFY(!q.hasQueryItem("start"));
        // The -1 handed in is none of the expected values, so it cannot pass for a stored one.
        QCOMPARE(UserConfig::instance()->GetTodoBoxFilterSortType(-1), storedSort);
        QCOMPARE(UserConfig::instance()->GetTodoBoxOrderType(-1), storedOrder);
        // The header marks the sort column in the direction asked.
        QCOMPARE(int(header()->sortStates.value(storedSort)), storedOrder == 0 ? 1 : 2);
        // The list groups its rows by the same number that is stored as the sort.
        QCOMPARE(list()->Grouping(), storedSort);
    }

    void storedSortOfFive()
    {
        // Stored before open(), so that the box meets it on its first load. 5 matches none of the
        // three sort columns: the request falls back to UPDATED, but no column is marked, no menu
        // entry is checked and no date row leads the list.
        UserConfig::instance()->SetTodoBoxFilterSortType(5);
        open();
        QCOMPARE(lastQuery().queryItemValue("sort"), QStringLiteral("UPDATED"));
        // 0 is a column without a mark; the sorted column in queries() shows 1 for ascending or 2
        // for descending.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(header()->sortStates.value(c)), 0);
        for (const char* t : { "Sort by title", "Sort by due date", "Sort by last change" }) {
            const QAction* entry = menuEntry(QString::fromLatin1(t));
            QVERIFY2(entry, t);
            QVERIFY(!entry->isChecked());
        }
        QCOMPARE(list()->Row(0)->isDateRow, 0);
        // Opening the box leaves the stored number as it was and does not write the fallback over
        // it.
        QCOMPARE(UserConfig::instance()->GetTodoBoxFilterSortType(-1), 5);
    }

    void tabSwitchDropsTheOldPage()
    {
        open();
        // Writers the pool does not hold yet: the page waits for their
        // names, and the tab changes meanwhile.
        TestReply slowUsers = TestReply::json(QJsonObject { { "result", QJsonArray() } });
        // Long enough for the second tab click to come while the first tab's page still waits for
        // its writer's name.
        slowUsers.delayMs = 1500;
        service_->route("POST", "/v3/team/{team}/users/summary", slowUsers);
        QJsonArray rows;
        rows.append(QJsonObject { { "todoSeq", 9901 },
                                  { "title", "Old tab" },
                                  { "userSeq", 77001 },
                                  { "todoType", "PLAN" },
                                  { "deadline", 1799085600 },
                                  { "lastUpdate", 1765600000 } });
        // Set after open(), so the first page still came from the demo data. Each tab gets its own
        // to-do, 9901 for PLAN and 9902 for DONE, which tells at the end whose page is shown;
        // other filters get an empty list.
        service_->route("GET", "/v3/todo/box", [rows](const TestRequest& request) {
            QJsonArray list;
            if (request.query.queryItemValue("todoType") == QLatin1String("PLAN"))
                list = rows;
            else if (request.query.queryItemValue("todoType") == QLatin1String("DONE"))
                list.append(QJsonObject { { "todoSeq", 9902 },
                                          { "title", "New tab" },
                                          { "userSeq", 77001 },
                                          { "todoType", "DONE" },
                                          { "lastUpdate", 1765600000 } });
            return TestReply::json(QJsonObject { { "result", QJsonObject { { "todoList", list } } } });
        });
        QTest::mouseClick(box_->findChild<QPushButton*>("planButton_"), Qt::LeftButton);
        // The PLAN request has to be out before the next click, or there would be no old page to
        // drop.
        QTRY_COMPARE(lastQuery().queryItemValue("todoType"), QStringLiteral("PLAN"));
        QTRY_COMPARE(service_->requests("GET", "/v3/todo/box").size(), pages().size());
        QTest::mouseClick(box_->findChild<QPushButton*>("doneButton_"), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QTRY_VERIFY_WITH_TIMEOUT(todoRows() >= 1, 10000);
        // Lets whatever is still on its way arrive before the count. An old page wrongly accepted
        // would show as a second row or as 9901 in last place.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(box_->Filter(), 3);
        QCOMPARE(todoRows(), 1);
        QCOMPARE(list()->LastTodoId(), 9902);
    }

    void failedPageKeepsRows()
    {
        open();
        const int rows = list()->topLevelItemCount();
        // Set after open(), so the first page loads and only the one that follows fails.
        service_->route("GET", "/v3/todo/box", TestReply::json(QJsonObject { { "error", "boom" } }, 500));
        emit list()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(list()->topLevelItemCount(), rows);
        // A failure is not taken for the end of the list, so a later scroll to the end can ask
        // again.
        QVERIFY(!box_->AtEnd());
        QVERIFY(box_->Notice()->isVisible());
        QCOMPARE(box_->Notice()->text(), QStringLiteral("The to-dos could not be loaded. Please try again."));
    }

    void emptyBox()
    {
        // Set before open(), so the first page is already the empty one.
        service_->route(
            "GET", "/v3/todo/box",
            TestReply::json(QJsonObject { { "result", QJsonObject { { "todoList", QJsonArray() } } } }));
        open();
        QVERIFY(box_->AtEnd());
        QVERIFY(box_->Notice()->isVisible());
        QCOMPARE(box_->Notice()->text(), QStringLiteral("You have no to-dos."));
        // With no rows the list shrinks to its header.
        QCOMPARE(list()->maximumHeight(), list()->header()->sizeHint().height());
        emit list()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        // Still the request from opening alone: an empty first page marks the end at once, and the
        // scroll sends nothing.
        QCOMPARE(pages().size(), 1);
    }

    void eventsAndRows()
    {
        open();
        // The first row is a date row, so the first to-do has to be searched for. 0 stands for
        // none found and is ruled out below.
        const qint64 first = [this] {
            for (int i = 0; i < list()->topLevelItemCount(); ++i) {
                if (!list()->Row(i)->isDateRow)
                    return list()->Row(i)->todo.todoSeq;
            }
            return qint64(0);
        }();
        QVERIFY(first != 0);
        const int rows = list()->topLevelItemCount();
        box_->RemoveTodo(7, first); // another team
        QCOMPARE(list()->topLevelItemCount(), rows);
        box_->RemoveTodo(kTeam, first);
        // The count includes date rows, so exactly one row may go, for example from 22 to 21.
        QCOMPARE(list()->topLevelItemCount(), rows - 1);
        // A new to-do of the team reloads from the first page.
        const int sent = pages().size();
        box_->RefreshTeam(kTeam);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(pages().size(), sent + 1);
        QCOMPARE(lastQuery().queryItemValue("way"), QStringLiteral("0"));
        QCOMPARE(todoRows(), 20);
        // Activating a to-do row opens it; a date row opens nothing.
        emit list()->itemActivated(list()->topLevelItem(0), 0);
        emit list()->itemActivated(list()->topLevelItem(1), 0);
        QCOMPARE(header_.calls,
                 QStringList { QStringLiteral("todo 1 %1").arg(list()->Row(1)->todo.todoSeq) });
    }

    void badgeAndPanel()
    {
        // Set before open(), as the badge takes its first count from the pool when the box opens.
        TeamPool::instance()->SetTodoUnreadCount(quint64(kTeam), 4);
        open();
        QCOMPARE(box_->AlarmButton()->count, 4);
        TeamPool::instance()->SetTodoUnreadCount(quint64(kTeam), 7);
        // The pool already holds 7, but a refresh for team 9 must leave this box's badge at 4;
        // only one for its own team reads the new count.
        box_->RefreshBadge(9);
        QCOMPARE(box_->AlarmButton()->count, 4);
        box_->RefreshBadge(kTeam);
        QCOMPARE(box_->AlarmButton()->count, 7);
        QTest::mouseClick(box_->AlarmButton(), Qt::LeftButton);
        // A QPointer turns null when the panel is deleted, which is how the end of the test sees
        // it go.
        QPointer<TodoInformWidget> panel = box_->InformPanel();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->windowTitle(), QStringLiteral("To-do notifications"));
        QVERIFY(testkit::settle(*service_));
        // Closing the box takes the panel with it.
        box_->close();
        // Retried while the event loop turns, because the deletion may come only after close() has
        // returned.
        QTRY_VERIFY(!panel);
        // The pool is shared by the whole run, so the count is put back for the tests that follow.
        TeamPool::instance()->SetTodoUnreadCount(quint64(kTeam), 0);
    }

    void rememberedSize()
    {
        open();
        box_->resize(1000, 700);
        box_->close();
        // Checked before the second open(), which shows that closing the box stores its size and
        // not its destruction.
        QCOMPARE(TodoBox::RememberedSize(), QSize(1000, 700));
        open();
        QCOMPARE(box_->size(), QSize(1000, 700));
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
ZENTRO_TEST_MAIN(TestTodoBox)
#include "tst_todobox.moc"
