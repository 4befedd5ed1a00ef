#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "widgets/QSkinHeaderView.h"

#include "../main/PaintedTexts.h"
#include "TestMain.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kWriter = 1002;

qint64 at(int y, int m, int d, int hour = 10)
{
    return QDateTime(QDate(y, m, d), QTime(hour, 0)).toSecsSinceEpoch();
}

todo_info todo(qint64 id, qint64 deadline, qint64 lastUpdate = 0, int state = 1)
{
    todo_info t;
    t.teamSeq = kTeam;
    t.todoSeq = id;
    t.title = QStringLiteral("To-do %1").arg(id);
    t.deadline = deadline;
    t.lastUpdate = lastUpdate ? lastUpdate : deadline;
    t.userSeq = kWriter;
    t.todoType = state;
    return t;
}

// The rows as "D yyyy-MM-dd" for a date row and the to-do id otherwise.
QStringList shape(const TodoBoxTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const TodoBoxTreeWidgetItem* row = list.Row(i);
        rows << (row->isDateRow ? QStringLiteral("D ")
                         + QDateTime::fromSecsSinceEpoch(row->date).date().toString(Qt::ISODate)
                                : QString::number(row->todo.todoSeq));
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(todo_info)

class TestTodoList : public QObject
{
    Q_OBJECT

    std::unique_ptr<TodoBoxTreeWidget> list_;

    void makeList(int sort, int order = 1, int flat = 0)
    {
        list_ = std::make_unique<TodoBoxTreeWidget>();
        auto* header = new QSkinHeaderView(Qt::Horizontal, list_.get());
        for (int c = 0; c < 3; ++c)
            header->sortStates.insert(c, QSkinHeaderView::NoSort);
        list_->InstallHeader(header);
        list_->SetTeamId(kTeam);
        list_->SetSortIndicator(sort, order);
        list_->SetFlat(flat);
    }

private slots:
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        user_info mina;
        mina.index = kWriter;
        mina.teamIndex = kTeam;
        mina.name = QStringLiteral("Mina Park");
        TeamPool::instance()->AddUser(mina);
    }

    void cleanup() { list_.reset(); }

    void dateRows_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("flat");
        QTest::addColumn<QVector<todo_info>>("first");
        QTest::addColumn<QVector<todo_info>>("second");
        QTest::addColumn<QStringList>("rows");
        const QVector<todo_info> page1 { todo(1, at(2016, 3, 4)), todo(2, at(2016, 3, 4, 18)),
                                         todo(3, at(2016, 3, 5)) };
        const QVector<todo_info> page2 { todo(4, at(2016, 3, 5, 20)), todo(5, at(2016, 3, 7)) };
        QTest::newRow("by deadline, a page continuing the day")
            << 1 << 0 << page1 << page2
            << QStringList { "D 2016-03-04", "1", "2", "D 2016-03-05", "3", "4", "D 2016-03-07", "5" };
        QTest::newRow("by title") << 0 << 0 << page1 << page2 << QStringList { "1", "2", "3", "4", "5" };
        QTest::newRow("flat") << 1 << 1 << page1 << page2 << QStringList { "1", "2", "3", "4", "5" };
        // Rows group by the last change, not the deadline.
        QTest::newRow("by last update") << 2 << 0
                                        << QVector<todo_info> { todo(1, at(2016, 3, 4), at(2016, 2, 1)),
                                                                todo(2, at(2016, 3, 9), at(2016, 2, 1)) }
                                        << QVector<todo_info>() << QStringList { "D 2016-02-01", "1", "2" };
        // A deadline past 2106 is not folded back into the 32-bit range.
        QTest::newRow("a deadline after 2106") << 1 << 0 << QVector<todo_info> { todo(1, at(2110, 6, 1)) }
                                               << QVector<todo_info>() << QStringList { "D 2110-06-01", "1" };
    }

    void dateRows()
    {
        QFETCH(int, sort);
        QFETCH(int, flat);
        QFETCH(QVector<todo_info>, first);
        QFETCH(QVector<todo_info>, second);
        QFETCH(QStringList, rows);
        makeList(sort, 1, flat);
        list_->AddTodos(first);
        list_->AddTodos(second);
        QCOMPARE(shape(*list_), rows);
        QCOMPARE(list_->LastTodoId(), rows.last().toLongLong());
        // A cleared list forgets the last day: the same page heads itself again.
        list_->Clear();
        QCOMPARE(list_->LastTodoId(), 0);
        list_->AddTodos(first);
        QCOMPARE(list_->Row(0)->isDateRow, (sort != 0 && flat == 0) ? 1 : 0);
    }

    void rowTexts()
    {
        makeList(1);
        todo_info unknown = todo(2, at(2016, 3, 4), 0, 0);
        unknown.userSeq = 4242; // not cached
        list_->AddTodos({ todo(1, at(2016, 3, 4), 0, 3), unknown });
        const TodoBoxTreeWidgetItem* date = list_->Row(0);
        QCOMPARE(date->text(0), QStringLiteral("Friday, 4 March 2016"));
        QCOMPARE(date->date, QDateTime(QDate(2016, 3, 4), QTime(0, 0)).toSecsSinceEpoch());
        const TodoBoxTreeWidgetItem* done = list_->Row(1);
        QCOMPARE(done->text(0), QStringLiteral("To-do 1"));
        QVERIFY(done->text(1).startsWith(QStringLiteral("4 Mar 2016, ")));
        QCOMPARE(done->text(3), QStringLiteral("Mina Park"));
        QCOMPARE(done->text(4), QStringLiteral("Done"));
        const TodoBoxTreeWidgetItem* other = list_->Row(2);
        // The pool's blank stand-in for a name it does not hold.
        QCOMPARE(other->text(3).trimmed(), QString());
        QCOMPARE(other->text(4), QString());
        QCOMPARE(list_->header()->count(), 5);
        QCOMPARE(list_->headerItem()->text(4), QStringLiteral("Status"));
    }

    // A date row's day reads whole across the row, enlarged too, however
    // narrow the title column is: it is not cut at that column's edge.
    void dateRowSpansTheRow_data()
    {
        QTest::addColumn<float>("factor");
        QTest::newRow("96 dpi") << 1.0f;
        QTest::newRow("144 dpi") << 1.5f;
    }

    void dateRowSpansTheRow()
    {
        QFETCH(float, factor);
        SetDpiScaleFactor(factor);
        const auto restore = qScopeGuard([] { SetDpiScaleFactor(1.0f); });
        makeList(1);
        list_->resize(DpiScaled(700), DpiScaled(300));
        list_->AddTodos({ todo(1, at(2026, 12, 16)) });
        list_->setColumnWidth(0, DpiScaled(100));
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        const QString day = list_->Row(0)->text(0);
        QCOMPARE(day, QStringLiteral("Wednesday, 16 December 2026"));
        PaintedTexts painted(list_->viewport()->size(), list_->viewport()->logicalDpiY());
        list_->viewport()->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        QVERIFY2(painted.runs.contains(day), qPrintable(painted.runs.join(QStringLiteral(" | "))));
    }

    void removeAndUpdateInPlace()
    {
        makeList(1);
        list_->AddTodos({ todo(1, at(2016, 3, 4)), todo(2, at(2016, 3, 5)), todo(3, at(2016, 3, 5)) });
        list_->RemoveTodo(1);
        list_->RemoveTodo(99);
        QCOMPARE(shape(*list_), (QStringList { "D 2016-03-04", "D 2016-03-05", "2", "3" }));

        todo_info changed = todo(2, at(2016, 9, 9), 0, 4);
        changed.title = QStringLiteral("Renamed");
        todo_info otherTeam = changed;
        otherTeam.teamSeq = 7;
        otherTeam.title = QStringLiteral("Not ours");
        list_->UpdateTodo(otherTeam);
        QCOMPARE(list_->Row(2)->text(0), QStringLiteral("To-do 2"));
        todo_info notListed = changed;
        notListed.todoSeq = 77;
        list_->UpdateTodo(notListed);
        list_->UpdateTodo(changed);
        // Rewritten where it stands, though its deadline now sorts elsewhere.
        QCOMPARE(shape(*list_), (QStringList { "D 2016-03-04", "D 2016-03-05", "2", "3" }));
        QCOMPARE(list_->Row(2)->text(0), QStringLiteral("Renamed"));
        QCOMPARE(list_->Row(2)->text(4), QStringLiteral("On hold"));
        QCOMPARE(list_->Row(2)->todo.deadline, at(2016, 9, 9));
        // An unknown state leaves the shown one.
        changed.todoType = 0;
        list_->UpdateTodo(changed);
        QCOMPARE(list_->Row(2)->text(4), QStringLiteral("On hold"));
    }

    void sortIndicator_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("grouping");
        QTest::newRow("title ascending") << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("deadline descending") << 1 << 1 << 1 << 2 << 1;
        QTest::newRow("last update, another order") << 2 << 5 << 2 << 0 << 2;
        QTest::newRow("a stored sort of 5") << 5 << 1 << -1 << 0 << 0;
    }

    void sortIndicator()
    {
        QFETCH(int, sort);
        QFETCH(int, order);
        QFETCH(int, column);
        QFETCH(int, state);
        QFETCH(int, grouping);
        makeList(-1);
        list_->SetSortIndicator(sort, order);
        auto* header = static_cast<QSkinHeaderView*>(list_->header());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(header->sortStates.value(c)), c == column ? state : 0);
        QCOMPARE(list_->Grouping(), grouping);
    }

    void scrollEndOncePerRest()
    {
        makeList(0);
        QVector<todo_info> many;
        for (int i = 1; i <= 40; ++i)
            many << todo(i, at(2016, 3, 4));
        list_->AddTodos(many);
        // As the box and the search have it: offset and range in pixels.
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list_->resize(600, 400);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        QSignalSpy ends(list_.get(), &TodoBoxTreeWidget::sig_scrollEnd);
        QScrollBar* bar = list_->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // One movement of several steps to the bottom.
        bar->setValue(bar->maximum() / 3);
        bar->setValue(bar->maximum() / 2);
        bar->setValue(bar->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 10000);
        QTRY_VERIFY(!list_->ScrollCheckPending());
        // Down and back up before the check: nothing.
        bar->setValue(bar->maximum());
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum() / 2);
        QTRY_VERIFY_WITH_TIMEOUT(!list_->ScrollCheckPending(), 10000);
        QCOMPARE(ends.count(), 1);
        // Resting at the top of a scrolled list: nothing either.
        bar->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(!list_->ScrollCheckPending(), 10000);
        QCOMPARE(ends.count(), 1);
        bar->setValue(bar->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 10000);
    }

    void shortListNeverAsks()
    {
        makeList(0);
        list_->AddTodos({ todo(1, at(2016, 3, 4)) });
        list_->resize(600, 400);
        list_->show();
        QSignalSpy ends(list_.get(), &TodoBoxTreeWidget::sig_scrollEnd);
        list_->verticalScrollBar()->setValue(10);
        QCOMPARE(list_->verticalScrollBar()->maximum(), 0);
        QVERIFY(!list_->ScrollCheckPending());
        QCOMPARE(ends.count(), 0);
    }

    void rowHeights()
    {
        makeList(1);
        list_->AddTodos({ todo(1, at(2016, 3, 4)) });
        list_->resize(600, 400);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        QCOMPARE(list_->visualItemRect(list_->topLevelItem(0)).height(), 30);
        QCOMPARE(list_->visualItemRect(list_->topLevelItem(1)).height(), 60);
    }
};

ZENTRO_TEST_MAIN(TestTodoList)
#include "tst_todolist.moc"
