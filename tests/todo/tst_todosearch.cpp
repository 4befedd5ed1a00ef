/*
 * Drives the to-do search dialog through its own widgets and checks both ends: the GET requests
 * the test service records, and the rows, notice and end state the dialog then shows. A test types
 * a word and presses Return, or emits a signal of the list, then waits for the service to settle,
 * as replies come in later. init() builds a new dialog for each test function and data row, and
 * cleanup() destroys it before the base class's cleanup runs. The header object outlives the
 * dialogs and records what activating a row asks for.
 */
#include "DemoClientTest.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoSearchWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinHeaderView.h"
#include "widgets/SearchEdit.h"

#include "Settle.h"
#include "TodoTestKit.h"
#include "TestMain.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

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

class TestTodoSearch : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<TodoSearchWidget> dlg_;

    // First and later pages go to the same path, so a count that stays the same proves that a step
    // sent nothing.
    QList<TestRequest> searches() const { return service_->requests("GET", "/v3/todo/box"); }

    // Returns without waiting for the reply, so a caller settles the service before it reads the
    // list, or starts a second search while the first is still under way.
    void search(const QString& word)
    {
        dlg_->SearchField()->setText(word);
        QTest::keyClick(dlg_->SearchField(), Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // This slot takes the place of the base class's of the same name, so the base's setup runs
        // only through this call.
        DemoClientTest::initTestCase();
                todokit::SetUp(this, &header_, QStringLiteral("todo-search@zentro.example"), kTeam);
    }

    void init()
    {
        DemoClientTest::init();
        // header_ lives as long as the test object; without this, calls of an earlier test would
        // count in a later comparison.
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        dlg_ = std::make_unique<TodoSearchWidget>(kTeam);
        dlg_->show();
    }

    void cleanup()
    {
        dlg_.reset();
        // An answer queued but not used up must not reach a box of a later test.
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void start()
    {
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("To-do search [Bluefield Ltd]"));
        QCOMPARE(dlg_->Notice()->text(), QStringLiteral("Search to-dos"));
        QVERIFY(dlg_->Notice()->isVisible());
        auto* header = static_cast<QSkinHeaderView*>(dlg_->List()->header());
        QVERIFY(header->sortStates.isEmpty());
    }

    // sent is how many requests the word must cause; an empty notice stands for a hidden one.
    void words_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << "  " << 0 << "Search to-dos";
        QTest::newRow("one letter in blanks") << " e " << 0 << "Enter a search term.";
        QTest::newRow("no match") << "zzqq" << 1 << "Nothing found.";
        QTest::newRow("two letters") << " th " << 1 << "";
    }

    void words()
    {
        QFETCH(QString, word);
        QFETCH(int, sent);
        QFETCH(QString, notice);
        // Blanks around the word do not count: " e " trims to one letter and gets the box, which
        // needs its answer queued before the search.
        const bool oneLetter = word.trimmed().size() == 1;
        if (oneLetter)
            MsgBox::AnswerNext(QMessageBox::Ok);
        search(word);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), sent);
        if (oneLetter)
            QCOMPARE(MsgBox::ShownBoxes().value(0).text,
                     QStringLiteral("Please search for at least two characters."));
        if (sent) {
            const QUrlQuery q = searches().first().query;
            QCOMPARE(q.queryItemValue("search"), word.trimmed());
            QCOMPARE(q.queryItemValue("todoType"), QStringLiteral("ALL"));
            QCOMPARE(q.queryItemValue("orderBy"), QStringLiteral("DESC"));
            QCOMPARE(q.queryItemValue("sort"), QStringLiteral("UPDATED"));
            QCOMPARE(q.queryItemValue("count"), QStringLiteral("20"));
            QCOMPARE(q.queryItemValue("way"), QStringLiteral("0"));
            // start is for later pages, which send the last to-do's id in it together with way 2.
            QVERIFY(!q.hasQueryItem("start"));
        }
        if (notice.isEmpty()) {
            QVERIFY(dlg_->Notice()->isHidden());
            QVERIFY(dlg_->List()->topLevelItemCount() > 0);
            QCOMPARE(dlg_->List()->SearchWord(), word.trimmed());
        } else {
            QVERIFY(dlg_->Notice()->isVisible());
            QCOMPARE(dlg_->Notice()->text(), notice);
        }
    }

    void pagesAndEnd()
    {
        // "e" is in most titles: more than one page, flat.
        search(QStringLiteral("he"));
        QVERIFY(testkit::settle(*service_));
        TodoBoxTreeWidget* list = dlg_->List();
        QCOMPARE(list->topLevelItemCount(), 20);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            QCOMPARE(list->Row(i)->isDateRow, 0);
        int pages = 1;
        // The bound of 10 stops a list that never ends; the check of AtEnd() below then fails.
        while (!dlg_->AtEnd() && pages < 10) {
            // Read before the signal, since the new page's rows move the last id on.
            const qint64 last = list->LastTodoId();
            emit list->sig_scrollEnd();
            QVERIFY(testkit::settle(*service_));
            ++pages;
            QCOMPARE(searches().last().query.queryItemValue("way"), QStringLiteral("2"));
            QCOMPARE(searches().last().query.queryItemValue("start"), QString::number(last));
            QCOMPARE(searches().last().query.queryItemValue("search"), QStringLiteral("he"));
        }
        QVERIFY(dlg_->AtEnd());
        const int sent = searches().size();
        emit list->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), sent);
        // The clear button empties the field and the list.
        dlg_->SearchField()->clear();
        emit dlg_->SearchField()->sig_deleteClicked();
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(dlg_->Notice()->text(), QStringLiteral("Search to-dos"));
        QVERIFY(!dlg_->AtEnd());
    }

    void newSearchDropsTheOldOne()
    {
        // The reply to "old" comes 1.5 s late; taken in, it would leave 9901 in the list beside or
        // instead of 9902.
        TestReply slow = TestReply::json(QJsonObject {
            { "result", QJsonObject { { "todoList", QJsonArray { QJsonObject { { "todoSeq", 9901 }, { "title", "Stale" } } } } } } });
        slow.delayMs = 1500;
        service_->route("GET", "/v3/todo/box", [slow](const TestRequest& request) {
            if (request.query.queryItemValue("search") == QLatin1String("old"))
                return slow;
            return TestReply::json(QJsonObject { { "result", QJsonObject { { "todoList", QJsonArray { QJsonObject {
                { "todoSeq", 9902 }, { "title", "Fresh" } } } } } } });
        });
        search(QStringLiteral("old"));
        search(QStringLiteral("new"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg_->List()->topLevelItemCount(), 1);
        QCOMPARE(dlg_->List()->LastTodoId(), 9902);
    }

    void failedPageSaysSo()
    {
        search(QStringLiteral("he"));
        QVERIFY(testkit::settle(*service_));
        const int rows = dlg_->List()->topLevelItemCount();
        // Replaced only once the first page is in, so the error meets the next page and the rows
        // already shown must stay.
        service_->route("GET", "/v3/todo/box", TestReply::json(QJsonObject { { "error", "boom" } }, 500));
        emit dlg_->List()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg_->List()->topLevelItemCount(), rows);
        QVERIFY(dlg_->Notice()->isVisible());
        QCOMPARE(dlg_->Notice()->text(), QStringLiteral("The to-dos could not be loaded. Please try again."));
    }

    void activationOpensTheTodo()
    {
        search(QStringLiteral("invoices"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg_->List()->topLevelItemCount(), 1);
        emit dlg_->List()->itemActivated(dlg_->List()->topLevelItem(0), 0);
        QCOMPARE(header_.calls, QStringList { "todo 1 8003" });
    }
};

ZENTRO_TEST_MAIN(TestTodoSearch)
#include "tst_todosearch.moc"
