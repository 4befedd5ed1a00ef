#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoInformListWidget.h"
#include "todo/TodoInformListWidgetItem.h"
#include "todo/TodoInformWidget.h"
#include "widgets/MsgBox.h"

#include "Settle.h"
#include "TodoTestKit.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMina = 1002;

class RecordingHeader : public HeaderLink
{
public:
    int ShowTodo(qint64 team, qint64 todo) override
    {
        calls << QStringLiteral("todo %1 %2").arg(team).arg(todo);
        return 1;
    }
    void RequestTodoNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    QStringList calls;
};

QJsonObject inform(qint64 noti, const QString& type, int status, qint64 todo = 8001,
                   const QJsonArray& detail = QJsonArray())
{
    return QJsonObject { { "notiSeq", noti }, { "teamSeq", kTeam }, { "todoSeq", todo },
                         { "title", "Plan" }, { "createdUserSeq", kMina }, { "type", type },
                         { "detailType", detail }, { "status", status }, { "created", 1765000000 } };
}

TestReply page(const QJsonArray& notis)
{
    return TestReply::json(QJsonObject { { "result", QJsonObject { { "notis", notis } } } });
}

} // namespace

// What the to-do panel does apart from its schedule twin, which its own
// test covers: the texts, every unread row of an opened to-do read, the
// to-do window and news kind.
class TestTodoInform : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<TodoInformWidget> panel_;

    TodoInformListWidget* list() const { return panel_->List(); }

    bool showAndWait()
    {
        QSignalSpy replies(panel_.get(), &TodoInformWidget::sig_ReplyHandled);
        panel_->show();
        return replies.wait(5000);
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
                todokit::SetUp(this, &header_, QStringLiteral("todo-inform@zentro.example"), kTeam);
    }

    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        panel_ = std::make_unique<TodoInformWidget>(quint64(kTeam));
    }

    void cleanup()
    {
        panel_.reset();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void recordTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("detail");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");
        QTest::newRow("assigned") << 1 << QVector<int>() << "Mina %1 assigned Plan %1."
                                  << "";
        QTest::newRow("deleted") << 2 << QVector<int>() << "Mina %1 deleted Plan %1."
                                 << "";
        QTest::newRow("state and deadline") << 3 << QVector<int> { 2, 3 } << "Mina %1 updated Plan %1."
                                            << "Status changed, Due date changed";
        QTest::newRow("taken out") << 4 << QVector<int> { 6 } << "Mina %1 updated Plan %1."
                                   << "Assignees changed";
        QTest::newRow("every kind") << 3 << QVector<int> { 1, 4, 5, 9 } << "Mina %1 updated Plan %1."
                                    << "To-do changed, Assignees changed, Description changed";
        QTest::newRow("unknown type") << 7 << QVector<int>() << "" << "";
    }

    // A name or a title holding "%1" stays as it is: neither is filled again.
    void recordTexts()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, detail);
        QFETCH(QString, message);
        QFETCH(QString, details);
        todo_inform_info info;
        info.type = type;
        info.title = QStringLiteral("Plan %1");
        info.detailType = detail;
        QCOMPARE(info.MessageText(QStringLiteral("Mina %1")), message);
        QCOMPARE(info.DetailText(), details);
    }

    void demoPage()
    {
        QVERIFY(showAndWait());
        QCOMPARE(panel_->windowTitle(), QStringLiteral("To-do notifications"));
        QCOMPARE(list()->count(), 20);
        QVERIFY(header_.calls.contains(QStringLiteral("news 1")));
        QCOMPARE(service_->requests("GET", "/v3/todo/inform").first().query.queryItemValue("count"), QStringLiteral("20"));
    }

    void openedTodoReadsEveryRow()
    {
        service_->route("GET", "/v3/todo/inform",
                        page({ inform(1, "ASSIGN", 1, 72), inform(2, "UPDATE", 0, 70), inform(3, "UPDATE", 1, 70),
                               inform(4, "UPDATE", 0, 71), inform(5, "ASSIGN", 1, 70) }));
        QVERIFY(showAndWait());
        QCOMPARE(list()->count(), 5);
        panel_->MarkTodoRead(70);
        QCOMPARE(list()->FindItem(5)->Info().status, 2);
        QCOMPARE(list()->FindItem(3)->Info().status, 2);
        QCOMPARE(list()->FindItem(2)->Info().status, 2);
        QCOMPARE(list()->FindItem(4)->Info().status, 0);
        QCOMPARE(list()->FindItem(1)->Info().status, 1);
        panel_->MarkTodoRead(0);
        QCOMPARE(list()->FindItem(4)->Info().status, 0);
    }

    void deleteReadAsks()
    {
        service_->route("GET", "/v3/todo/inform", page({ inform(1, "ASSIGN", 2), inform(2, "ASSIGN", 1) }));
        service_->route("DELETE", "/v3/todo/inform", TestReply::json(QJsonObject {}));
        QVERIFY(showAndWait());
        MsgBox::AnswerNext(QMessageBox::Yes);
        QSignalSpy replies(panel_.get(), &TodoInformWidget::sig_ReplyHandled);
        emit list()->sig_MenuDeleteRead();
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 QStringLiteral("Delete the to-do notifications you have read?"));
        QVERIFY(replies.wait(5000));
        QCOMPARE(service_->requests("DELETE", "/v3/todo/inform").last().query.queryItemValue("type"),
                 QStringLiteral("READ"));
    }

    void updatedRowOpensTheTodo()
    {
        service_->route("GET", "/v3/todo/inform", page({ inform(1, "UPDATE", 1, 8003, { "STATUS" }) }));
        QVERIFY(showAndWait());
        const QPoint middle(150, 30);
        QCursor::setPos(list()->viewport()->mapToGlobal(middle));
        if (QCursor::pos() != list()->viewport()->mapToGlobal(middle))
            QSKIP("the platform does not move the cursor");
        emit list()->itemClicked(list()->Row(0));
        QCOMPARE(header_.calls.last(), QStringLiteral("todo 1 8003"));
    }
};

ZENTRO_TEST_MAIN(TestTodoInform)
#include "tst_todoinform.moc"
