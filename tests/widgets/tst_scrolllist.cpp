// The paged list base driven by real wheel and key events. Time is the
// test's: the visible-rows timer is delivered by hand (tick), so the rules
// about when it starts and fires are checked without waiting on the clock.

#include "TestMain.h"
#include "widgets/ScrollListWidget.h"

#include <QAbstractEventDispatcher>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QtTest>

namespace {

constexpr int kRowHeight = 20;

// A list of rows 20 pixels high in a 200 x 100 viewport.
struct Fixture
{
    explicit Fixture(int rows, QListView::ViewMode mode = QListView::ListMode, int spacing = 0)
    {
        list.setViewMode(mode);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list.setFrameShape(QFrame::NoFrame);
        list.setSpacing(spacing);
        list.setUniformItemSizes(true);
        if (mode == QListView::IconMode) {
            list.setFlow(QListView::LeftToRight);
            list.setWrapping(true);
            list.setResizeMode(QListView::Adjust);
        }
        for (int i = 0; i < rows; ++i) {
            auto* item = new QListWidgetItem(QStringLiteral("row %1").arg(i));
            item->setSizeHint(mode == QListView::IconMode ? QSize(60, kRowHeight) : QSize(150, kRowHeight));
            list.addItem(item);
        }
        list.resize(200 + list.verticalScrollBar()->sizeHint().width(), 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.doItemsLayout();
        QCoreApplication::processEvents();
        tick(); // the report of showing and sizing
        stops.clear();
        tops.clear();
        ends.clear();
        order.clear();
        QObject::connect(&list, &ScrollListWidget::sig_scrollStop, [this] { order << "stop"; });
        QObject::connect(&list, &ScrollListWidget::sig_scrollTop, [this] { order << "top"; });
        QObject::connect(&list, &ScrollListWidget::sig_scrollEnd, [this] { order << "end"; });
    }

    // Delivers the pending visible-rows timer, as the clock would.
    bool tick()
    {
        const int id = list.PendingTimerId();
        if (id == 0)
            return false;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(&list, &event);
        return true;
    }

    void wheel(int steps)
    {
        const QPoint at(50, 50);
        QWheelEvent event(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list.viewport(), &event);
    }

    int row(int signal, int which) const
    {
        const QModelIndex index = stops.at(signal).at(which).value<QModelIndex>();
        return index.isValid() ? index.row() : -1;
    }

    ScrollListWidget list;
    QSignalSpy stops { &list, &ScrollListWidget::sig_scrollStop };
    QSignalSpy tops { &list, &ScrollListWidget::sig_scrollTop };
    QSignalSpy ends { &list, &ScrollListWidget::sig_scrollEnd };
    QStringList order;
};

} // namespace

class TestScrollList : public QObject
{
    Q_OBJECT
private slots:
    // What one evaluation reports for the list's state.
    void reports_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("key"); // pressed before the evaluation; 0 for none
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("empty list") << 0 << 0 << 0 << 0 << -1 << -1 << "stop top";
        QTest::newRow("rows end above the bottom") << 3 << 0 << 0 << 0 << 0 << -1 << "stop top";
        QTest::newRow("at the top") << 50 << 0 << 0 << 0 << 0 << 4 << "stop top";
        QTest::newRow("End key reaches the end") << 50 << 0 << 0 << int(Qt::Key_End) << 45 << 49 << "stop end";
        QTest::newRow("two pages up from the end: in the middle") << 50 << 0 << 0 << int(Qt::Key_PageUp) << 41 << 45 << "stop";
        QTest::newRow("spacing hides the rows") << 50 << 0 << 2 << 0 << -1 << -1 << "stop top";
        // Three 60-pixel cells a line: the bottom line's rightmost cell.
        QTest::newRow("icon mode") << 30 << 1 << 0 << 0 << 0 << 14 << "stop top";
    }

    void reports()
    {
        QFETCH(int, rows);
        QFETCH(int, mode);
        QFETCH(int, spacing);
        QFETCH(int, key);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, emitted);
        Fixture f(rows, mode ? QListView::IconMode : QListView::ListMode, spacing);
        if (key) {
            f.list.setFocus();
            if (key == Qt::Key_PageUp) {
                QTest::keyClick(&f.list, Qt::Key_End);
                QVERIFY(f.tick());
                f.stops.clear();
                f.order.clear();
            }
            QTest::keyClick(&f.list, Qt::Key(key));
            if (key == Qt::Key_PageUp)
                QTest::keyClick(&f.list, Qt::Key(key));
        } else {
            f.list.StartVisibleRowsTimer();
        }
        QVERIFY(f.tick());
        QCOMPARE(f.stops.size(), 1);
        QCOMPARE(f.row(0, 0), first);
        QCOMPARE(f.row(0, 1), last);
        QCOMPARE(f.order.join(QLatin1Char(' ')), emitted);
    }

    // A scroll step arms one timer; steps while it runs neither restart nor
    // replace it; it fires once.
    void burstKeepsTheFirstTimer()
    {
        Fixture f(50);
        QCOMPARE(f.list.PendingTimerId(), 0);
        f.wheel(1);
        const int id = f.list.PendingTimerId();
        QVERIFY(id != 0);
        const QList<QAbstractEventDispatcher::TimerInfo> timers
            = QAbstractEventDispatcher::instance()->registeredTimers(&f.list);
        const auto mine = std::find_if(timers.begin(), timers.end(),
                                       [id](const QAbstractEventDispatcher::TimerInfo& t) { return t.timerId == id; });
        QVERIFY(mine != timers.end());
        QCOMPARE(mine->interval, 500);
        QCOMPARE(mine->timerType, Qt::CoarseTimer);
        f.wheel(1);
        QTest::keyClick(&f.list, Qt::Key_Down);
        f.list.resize(f.list.width(), 90);
        f.list.StartVisibleRowsTimer();
        QCOMPARE(f.list.PendingTimerId(), id);
        QVERIFY(f.tick());
        QCOMPARE(f.list.PendingTimerId(), 0);
        QCOMPARE(f.stops.size(), 1);
        QVERIFY(f.row(0, 0) > 0); // the position after every step
        // Another timer's event is passed on and reports nothing.
        QTimerEvent other(id + 1000);
        QCoreApplication::sendEvent(&f.list, &other);
        QCOMPARE(f.stops.size(), 1);
    }

    // Two seconds of scrolling, a step every 50 ms: a report every 500 ms of
    // the burst, not one at its end; the final position is reported last.
    void continuousScrollingReportsTwiceASecond()
    {
        Fixture f(400);
        int armedAt = -1;
        for (int now = 0; now <= 2000; now += 50) {
            if (armedAt >= 0 && now - armedAt >= 500) {
                QVERIFY(f.tick());
                armedAt = -1;
            }
            if (now < 2000) {
                f.wheel(1);
                if (armedAt < 0 && f.list.PendingTimerId() != 0)
                    armedAt = now;
            }
        }
        QCOMPARE(f.stops.size(), 4);
        const int beforeLast = f.row(3, 0);
        f.wheel(1);
        QVERIFY(f.tick());
        QCOMPARE(f.stops.size(), 5);
        QVERIFY(f.row(4, 0) > beforeLast);
    }

    // A list that does not scroll reports its top, never its end, also on a resize.
    void listThatDoesNotScroll()
    {
        Fixture f(2);
        f.list.resize(f.list.width() + 10, 120);
        QVERIFY(f.tick());
        QCOMPARE(f.order, (QStringList { "stop", "top" }));
    }

    // A receiver that pages in more rows is seen by the end test of the same
    // evaluation: no end is reported for a list that just grew.
    void pagingReceiverIsSeen()
    {
        Fixture f(10);
        QObject::connect(&f.list, &ScrollListWidget::sig_scrollStop, &f.list, [&f] {
            for (int i = 0; i < 10; ++i) {
                auto* item = new QListWidgetItem(QStringLiteral("more"));
                item->setSizeHint(QSize(150, kRowHeight));
                f.list.addItem(item);
            }
            f.list.doItemsLayout();
        });
        f.list.setFocus();
        QTest::keyClick(&f.list, Qt::Key_End);
        QVERIFY(f.tick());
        QCOMPARE(f.order, QStringList { "stop" });
        QCOMPARE(f.list.count(), 20);
    }

    // Without help from the test the real timer reports too.
    void realTimerFires()
    {
        Fixture f(50);
        f.wheel(2);
        QVERIFY(f.stops.wait(10000));
        QCOMPARE(f.list.PendingTimerId(), 0);
    }
};

ZENTRO_TEST_MAIN(TestScrollList)
#include "tst_scrolllist.moc"
