// The detail scroll area: the visible part reported once after a pause, the
// keys that scroll only while there is something to scroll, and the report
// of the scroll bar coming and going.
#include "feed/FeedDetailScrollArea.h"
#include "image/DpiScale.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestFeedDetailScroll : public QObject
{
    Q_OBJECT

    // An area with contents of the height, its viewport 600 high.
    std::unique_ptr<FeedDetailScrollArea> area(int contentsHeight)
    {
        auto a = std::make_unique<FeedDetailScrollArea>();
        a->setFrameShape(QFrame::NoFrame);
        a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* contents = new QWidget;
        contents->setFixedSize(300, contentsHeight);
        a->setWidget(contents);
        a->resize(320, 600);
        a->show();
        return a;
    }

private slots:
    void initTestCase() { SetDpiScaleFactor(1.0f); }

    // Two scrolls close together make one report, of the rectangle in view.
    void oneReportAfterThePause()
    {
        auto a = area(2000);
        QVERIFY(QTest::qWaitForWindowExposed(a.get()));
        QTRY_VERIFY(!a->IsTimerPending());
        QSignalSpy reports(a.get(), &FeedDetailScrollArea::sig_ScrollVisibleRect);
        a->verticalScrollBar()->setValue(100);
        a->verticalScrollBar()->setValue(250);
        QVERIFY(a->IsTimerPending());
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 5000);
        const QRect view = reports.at(0).at(0).toRect();
        QCOMPARE(view.top(), 250);
        QCOMPARE(view.bottom(), 250 + a->viewport()->height() - 1);
        QVERIFY(!a->IsTimerPending());
        a->StartScrollTimer();
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 5000);
    }

    // The keys scroll by 100 and to the ends; at the bottom Down stays.
    void keys()
    {
        auto a = area(2000);
        QScrollBar* bar = a->verticalScrollBar();
        a->OnPageDown();
        QCOMPARE(bar->value(), 100);
        a->OnPageUp();
        a->OnPageUp();
        QCOMPARE(bar->value(), 0);
        a->OnEnd();
        QCOMPARE(bar->value(), bar->maximum());
        a->OnPageDown();
        QCOMPARE(bar->value(), bar->maximum());
        a->OnHome();
        QCOMPARE(bar->value(), 0);
        // The shortcuts reach the slots while the focus is inside.
        a->widget()->setFocusPolicy(Qt::StrongFocus);
        a->activateWindow();
        a->widget()->setFocus();
        QTRY_VERIFY(a->widget()->hasFocus());
        QTest::keyClick(a->widget(), Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // With nothing to scroll the keys do nothing.
    void keysWithoutBar()
    {
        auto a = area(100);
        QVERIFY(!a->verticalScrollBar()->isVisible());
        a->OnEnd();
        a->OnPageDown();
        QCOMPARE(a->verticalScrollBar()->value(), 0);
    }

    // The bar appearing is told once; a resize that keeps it tells nothing.
    void barComesAndGoes()
    {
        auto a = area(100);
        QSignalSpy shown(a.get(), &FeedDetailScrollArea::sig_ScrollShowHide);
        a->widget()->setFixedSize(300, 2000);
        QTRY_COMPARE(shown.size(), 1);
        a->resize(330, 600);
        QTRY_VERIFY(!a->IsTimerPending());
        QCOMPARE(shown.size(), 1);
        a->widget()->setFixedSize(300, 100);
        QTRY_COMPARE(shown.size(), 2);
    }
};

QTEST_MAIN(TestFeedDetailScroll)
#include "tst_feeddetailscroll.moc"
