#include "TestMain.h"
#include "feed/FeedDetailView.h"
#include "image/DpiScale.h"
#include "widgets/DialogPositioner.h"

#include <QtTest>

#include <memory>

// Post windows of their own share one remembered placement: a new one
// cascades from the last one moved while any is open; once all are closed
// the next takes the geometry of the last one closed, without the shift.
class TestFeedDetailWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        DialogPositioner::Screens screens;
        screens.primary = QRect(0, 0, 1920, 1080);
        screens.available = { QRect(0, 0, 1920, 1040) };
        DialogPositioner::SetScreensForTest(screens);
    }
    void cleanupTestCase() { DialogPositioner::SetScreensForTest({}); }

    void windowsCascadeThenTakeTheLastClosedGeometry()
    {
        auto first = std::make_unique<FeedDetailView>(1);
        first->resize(500, 400);
        first->show();
        first->setGeometry(100, 100, 500, 400);
        auto second = std::make_unique<FeedDetailView>(2);
        second->show();
        QCOMPARE(second->geometry(), QRect(125, 125, 500, 400));

        second->setGeometry(300, 200, 520, 410);
        first->close();
        second->close();
        auto third = std::make_unique<FeedDetailView>(3);
        third->show();
        QCOMPARE(third->geometry(), QRect(300, 200, 520, 410));
        third->close();
    }

    void aViewLaidInAPaneIsNeverPlaced()
    {
        QWidget pane;
        pane.setGeometry(10, 10, 800, 600);
        auto* view = new FeedDetailView(4, &pane);
        view->setGeometry(0, 0, 300, 200);
        pane.show();
        QCOMPARE(view->geometry(), QRect(0, 0, 300, 200));
        // Closing an embedded view stores nothing for the windows.
        view->close();
        auto window = std::make_unique<FeedDetailView>(5);
        window->resize(450, 350);
        window->show();
        QCOMPARE(window->geometry().size(), QSize(520, 410));
        window->close();
    }
};

ZENTRO_TEST_MAIN(TestFeedDetailWindow)
#include "tst_feeddetailwindow.moc"
