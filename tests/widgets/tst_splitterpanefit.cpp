// A splitter's panes whose minimums together exceed it (a small screen with
// the text enlarged) stay side by side inside it: each gives way in
// proportion to its own minimum, and takes its minimum back once the room
// returns; a minimum a pane sets itself meanwhile is kept as its own; a pane
// taller than the splitter across it is held to the splitter.

#include "TestMain.h"
#include "widgets/SplitterPaneFit.h"

#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

int along(Qt::Orientation o, const QSize& s)
{
    return o == Qt::Horizontal ? s.width() : s.height();
}

int alongMinimum(Qt::Orientation o, const QWidget* w)
{
    return o == Qt::Horizontal ? w->minimumWidth() : w->minimumHeight();
}

// A splitter in a plain holder, which lets it be smaller than it needs.
struct Fixture
{
    std::unique_ptr<QWidget> holder { new QWidget };
    QSplitter* splitter = nullptr;
    QList<QWidget*> panes;

    Fixture(Qt::Orientation o, const QList<int>& minimums, bool layoutMinimum)
    {
        splitter = new QSplitter(o, holder.get());
        SplitterPaneFit::Apply(splitter);
        splitter->setHandleWidth(5);
        splitter->setChildrenCollapsible(false);
        for (int i = 0; i < minimums.size(); ++i) {
            auto* pane = new QWidget;
            // The last pane's minimum comes from its layout (a fixed child),
            // the others' from their own setting.
            if (layoutMinimum && i == minimums.size() - 1) {
                auto* layout = new QVBoxLayout(pane);
                layout->setContentsMargins(0, 0, 0, 0);
                auto* child = new QWidget(pane);
                if (o == Qt::Horizontal)
                    child->setFixedWidth(minimums.at(i));
                else
                    child->setFixedHeight(minimums.at(i));
                layout->addWidget(child);
            } else if (o == Qt::Horizontal) {
                pane->setMinimumWidth(minimums.at(i));
            } else {
                pane->setMinimumHeight(minimums.at(i));
            }
            splitter->addWidget(pane);
            panes << pane;
        }
        holder->resize(2000, 2000);
        holder->show();
    }

    void resizeAlong(Qt::Orientation o, int extent)
    {
        splitter->setGeometry(o == Qt::Horizontal ? QRect(0, 0, extent, 300) : QRect(0, 0, 300, extent));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The first pane over its neighbour or past the splitter, in words.
    QString overlap(Qt::Orientation o) const
    {
        int end = 0;
        for (QWidget* pane : panes) {
            const QRect r = pane->geometry();
            if (!splitter->rect().contains(r))
                return QStringLiteral("%1 past the splitter %2").arg(r.x()).arg(splitter->width());
            const int start = o == Qt::Horizontal ? r.left() : r.top();
            if (start < end)
                return QStringLiteral("a pane at %1 over the one ending at %2").arg(start).arg(end);
            end = start + along(o, r.size());
        }
        return QString();
    }
};

} // namespace

class TestSplitterPaneFit : public QObject
{
    Q_OBJECT
private slots:
    void panesGiveWayAndComeBack_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QList<int>>("minimums");
        QTest::addColumn<bool>("layoutMinimum");
        QTest::addColumn<int>("extent");
        // The main window's three columns at 2.25 times on a 1280-pixel screen.
        QTest::newRow("three columns, across")
            << Qt::Horizontal << QList<int> { 675, 585, 630 } << false << 1278;
        QTest::newRow("three columns, a layout's minimum")
            << Qt::Horizontal << QList<int> { 675, 585, 630 } << true << 1278;
        QTest::newRow("two panes, down") << Qt::Vertical << QList<int> { 400, 340 } << false << 500;
        QTest::newRow("two panes, down, a layout's minimum")
            << Qt::Vertical << QList<int> { 400, 340 } << true << 500;
        QTest::newRow("much too short") << Qt::Horizontal << QList<int> { 300, 300, 300 } << false << 90;
    }

    void panesGiveWayAndComeBack()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QList<int>, minimums);
        QFETCH(bool, layoutMinimum);
        QFETCH(int, extent);
        Fixture f(orientation, minimums, layoutMinimum);
        QVERIFY(QTest::qWaitForWindowExposed(f.holder.get()));
        f.resizeAlong(orientation, extent);
        const QString overlap = f.overlap(orientation);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // In proportion to what each asks for.
        const int handles = 5 * (minimums.size() - 1);
        int total = 0;
        for (int m : qAsConst(minimums))
            total += m;
        for (int i = 0; i < minimums.size(); ++i) {
            const int share = minimums.at(i) * (extent - handles) / total;
            const int got = along(orientation, f.panes.at(i)->size());
            QVERIFY2(qAbs(got - qMax(1, share)) <= minimums.size() + 1,
                     qPrintable(QStringLiteral("pane %1: %2 px, its share %3").arg(i).arg(got).arg(share)));
        }
        // Room again: every pane has its own minimum back and at least that.
        f.resizeAlong(orientation, total + handles + 100);
        for (int i = 0; i < minimums.size(); ++i) {
            QWidget* pane = f.panes.at(i);
            const bool own = !(layoutMinimum && i == minimums.size() - 1);
            QCOMPARE(alongMinimum(orientation, pane), own ? minimums.at(i) : 0);
            QVERIFY2(along(orientation, pane->size()) >= minimums.at(i),
                     qPrintable(QStringLiteral("pane %1: %2 px of %3")
                                    .arg(i)
                                    .arg(along(orientation, pane->size()))
                                    .arg(minimums.at(i))));
        }
        QVERIFY(f.overlap(orientation).isEmpty());
    }

    // A pane that sets its minimum again while it is given way (its words in
    // another language) keeps that as its own.
    void ownMinimumSetMeanwhile()
    {
        Fixture f(Qt::Horizontal, { 600, 600 }, false);
        QVERIFY(QTest::qWaitForWindowExposed(f.holder.get()));
        f.resizeAlong(Qt::Horizontal, 605);
        auto* fit = f.splitter->findChild<SplitterPaneFit*>();
        QVERIFY(fit);
        QVERIFY(f.panes.at(0)->minimumWidth() < 600);
        QCOMPARE(fit->OwnMinimum(f.panes.at(0)), 600);
        f.panes.at(0)->setMinimumWidth(200);
        QCOMPARE(fit->OwnMinimum(f.panes.at(0)), 200);
        f.resizeAlong(Qt::Horizontal, 1000);
        QCOMPARE(f.panes.at(0)->minimumWidth(), 200);
        QCOMPARE(f.panes.at(1)->minimumWidth(), 600);
        QVERIFY(f.overlap(Qt::Horizontal).isEmpty());
    }

    // Across a row of panes, a pane taller than the splitter is held to it.
    void crossHeldToTheSplitter()
    {
        Fixture f(Qt::Horizontal, { 100, 100 }, false);
        QVERIFY(QTest::qWaitForWindowExposed(f.holder.get()));
        f.panes.at(1)->setMinimumHeight(800);
        f.splitter->setGeometry(0, 0, 400, 300);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(f.panes.at(1)->height(), 300);
        QVERIFY(f.splitter->rect().contains(f.panes.at(1)->geometry()));
        f.splitter->setGeometry(0, 0, 400, 900);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(f.panes.at(1)->minimumHeight(), 800);
    }
};

ZENTRO_TEST_MAIN(TestSplitterPaneFit)
#include "tst_splitterpanefit.moc"
