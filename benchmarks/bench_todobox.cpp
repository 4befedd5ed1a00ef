// The to-do box's list on 10,000 to-dos in 500 pages of 20: a page with its
// date rows appended, one screen of rows painted, a page of rows scrolled.
// Each beside a bare QTreeWidget of the same rows and five columns in the
// same run, which appends the page's items and paints with the standard
// delegate.

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidget.h"
#include "widgets/QSkinHeaderView.h"

#include "PairedRuns.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The two sizes multiply to the 10,000 to-dos. appendPages runs kPages rounds and adds one page in
// each, so its closing count check depends on both.
constexpr int kPages = 500;
constexpr int kPageSize = 20;
constexpr qint64 kTeam = 1;

// Three to-dos a day on average, so that most pages carry several date rows.
QVector<todo_info> page(int index)
{
    QVector<todo_info> list;
    for (int i = 0; i < kPageSize; ++i) {
        const qint64 n = qint64(index) * kPageSize + i;
        todo_info t;
        t.teamSeq = kTeam;
        t.todoSeq = 100000 - n;
        t.title = QStringLiteral("Prepare the quarterly report for the board, part %1").arg(n);
        // Each step of n moves the deadline 28800 seconds, eight hours, back. A page therefore
        // continues where the one before it ended, and as 20 is not a multiple of three, a day can
        // begin on one page and end on the next.
        t.deadline = 1900000000 - n * 28800;
        t.lastUpdate = 1800000000 - n * 28800;
        // Stays within 1000 to 1039, the users that initTestCase puts in the pool.
        t.userSeq = 1000 + n % 40;
        t.todoType = int(n % 4) + 1;
        list << t;
    }
    return list;
}

// The items have no parent here; addTopLevelItems hands them over to the tree, which then deletes
// them.
QList<QTreeWidgetItem*> bareItems(const QVector<todo_info>& todos)
{
    QList<QTreeWidgetItem*> items;
    for (const todo_info& t : todos)
        items << new QTreeWidgetItem({ t.title, QString::number(t.deadline), QString::number(t.lastUpdate),
                                       QString::number(t.userSeq), QString::number(t.todoType) });
    return items;
}

} // namespace

// QtTest runs the slots in the order they are declared, and the later ones rely on it: appendPages
// fills both lists, which paintScreen and scrollPage then measure.
class BenchTodoBox : public QObject
{
    Q_OBJECT
    std::unique_ptr<TodoBoxTreeWidget> list_;
    std::unique_ptr<QTreeWidget> bare_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // A fixed scale and text size keep the row height the same on every machine; scrollPage's
        // step of 60 px a row counts on that.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        team_info team;
        team.index = kTeam;
        TeamPool::instance()->AddTeam(team);
        for (int u = 0; u < 40; ++u) {
            user_info user;
            user.index = 1000 + u;
            user.teamIndex = kTeam;
            user.name = QStringLiteral("Colleague %1").arg(u);
            TeamPool::instance()->AddUser(user);
        }
        list_ = std::make_unique<TodoBoxTreeWidget>();
        // Both lists scroll by pixel, so that a scroll bar value is a distance in pixels, as the
        // steps in scrollPage assume.
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        auto* header = new QSkinHeaderView(Qt::Horizontal, list_.get());
        for (int c = 0; c < 3; ++c)
            header->sortStates.insert(c, QSkinHeaderView::NoSort);
        list_->InstallHeader(header);
        list_->SetTeamId(kTeam);
        list_->SetSortIndicator(1, 1); // by deadline: date rows
        list_->resize(900, 600);
        list_->show();
        bare_ = std::make_unique<QTreeWidget>();
        bare_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare_->setColumnCount(5);
        bare_->resize(900, 600);
        bare_->show();
        // A window that is not yet exposed gets no painting, and the repaints timed later would
        // measure nothing.
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()) && QTest::qWaitForWindowExposed(bare_.get()));
    }

    void appendPages()
    {
        PairedRuns runs(QStringLiteral("to-do box: a page of 20 with its date rows appended, to 10,000"),
                        QStringLiteral("under 1 ms"));
        // Each side counts its own pages, so both add the same sequence from page 0 whichever of
        // them goes first in a round.
        int ours = 0;
        int bare = 0;
        runs.Run(
            kPages,
            [this, &ours] {
                // The view lays the rows out when it next paints: the
                // paint and scroll figures below carry that.
                const QVector<todo_info> next = page(ours++);
                return PairedRuns::TimeMs([&] { list_->AddTodos(next); });
            },
            [this, &bare] {
                const QList<QTreeWidgetItem*> items = bareItems(page(bare++));
                return PairedRuns::TimeMs([&] { bare_->addTopLevelItems(items); });
            });
        runs.Report();
        // Date rows are top-level items too, so the count must exceed the to-dos alone; an equal
        // count would mean that no date row was made.
        QVERIFY(list_->topLevelItemCount() > kPages * kPageSize);
    }

    void paintScreen()
    {
        list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->maximum() / 2);
        bare_->verticalScrollBar()->setValue(bare_->verticalScrollBar()->maximum() / 2);
        // Lets the paints queued by the jump to the middle run now, so that the first timed
        // repaint does not carry them.
        QCoreApplication::processEvents();
        PairedRuns runs(QStringLiteral("to-do box: one screen of rows painted"), QStringLiteral("under 4 ms"));
        // repaint() paints before it returns, so the clock sees the whole work; update() would
        // only queue it.
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { list_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }

    void scrollPage()
    {
        // A page of rows (20 to-dos, 60 px each) scrolled and painted.
        const int step = 20 * 60;
        QScrollBar* ours = list_->verticalScrollBar();
        QScrollBar* bare = bare_->verticalScrollBar();
        ours->setValue(0);
        bare->setValue(0);
        // Measured from the first row, so that this side also moves 20 rows, whatever height the
        // standard delegate gives them. It needs the rows that appendPages added.
        const int bareStep = bare_->visualItemRect(bare_->topLevelItem(0)).height() * 20;
        PairedRuns runs(QStringLiteral("to-do box: a page of rows scrolled"), QStringLiteral("under 8 ms"));
        runs.Run(
            200,
            [&] {
                return PairedRuns::TimeMs([&] {
                    // Starts again at the top once a step would reach the end. With a maximum of
                    // 5000 the values go 1200, 2400, 3600, 4800 and then 0, so there is a real
                    // move in every round.
                    ours->setValue(ours->value() + step < ours->maximum() ? ours->value() + step : 0);
                    list_->viewport()->repaint();
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    bare->setValue(bare->value() + bareStep < bare->maximum() ? bare->value() + bareStep : 0);
                    bare_->viewport()->repaint();
                });
            });
        runs.Report();
    }
};

QTEST_MAIN(BenchTodoBox)
#include "bench_todobox.moc"
