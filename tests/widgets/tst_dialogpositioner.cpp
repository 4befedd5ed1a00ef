/*
 * Checks where a window lands when first shown, and how one rectangle shared by windows of a kind
 * passes the place of one on to the next. A test prepares that rectangle, a saved geometry or a
 * made-up screen layout, shows a KindWindow and compares the result; the positioner inside does
 * the placing during the show event. A null shared rectangle means that no cascade is running. The
 * rectangle, the layout and the scale outlive a single test, so init() resets the first two, while
 * a test that changes the scale has to restore it.
 */
#include "TestMain.h"
#include "image/DpiScale.h"
#include "widgets/DialogPositioner.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// A window of a kind that can be open several times: it places itself on
// its first show, as the chat or note windows do.
class KindWindow : public QWidget
{
public:
    // The positioner works on this through its address: it follows the moves of a shown window and
    // turns null when one closes. Tests also write it directly, to stand for a window that is
    // already open.
    static QRect shared;

    explicit KindWindow(const QByteArray& saved = QByteArray(), QWidget* parent = nullptr)
        : QWidget(parent), positioner_(this, &shared), saved_(saved)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Placing happens once, so a window hidden and shown again stays where the user left it.
        // An empty saved_ means there is nothing to restore.
        if (firstShow_) {
            firstShow_ = false;
            positioner_.Position(saved_);
        }
        QWidget::showEvent(event);
    }

private:
    DialogPositioner positioner_;
    QByteArray saved_;
    bool firstShow_ = true;
};

QRect KindWindow::shared;

// The widget is never shown; saveGeometry() just turns the rectangle into the bytes that
// QWidget::restoreGeometry() understands.
QByteArray savedGeometry(const QRect& geometry)
{
    QWidget widget;
    widget.setGeometry(geometry);
    return widget.saveGeometry();
}

// Two screens side by side, the right one smaller, each with a task bar at
// the bottom.
DialogPositioner::Screens twoScreens(const QPoint& primaryAt = QPoint(0, 0))
{
    DialogPositioner::Screens screens;
    // Centring uses the full 1080 rows of the primary, while the pull back uses the available
    // area, which ends at 1040.
    screens.primary = QRect(primaryAt, QSize(1920, 1080));
    screens.available = { QRect(primaryAt, QSize(1920, 1040)), QRect(1920, 0, 1280, 1000) };
    return screens;
}

} // namespace

// Lets the nested type be a column of test data for addColumn() and QFETCH.
Q_DECLARE_METATYPE(DialogPositioner::Screens)

// Cascading, saved geometry, centring and the pull back onto a screen, on
// the real screen and on a two-screen layout.
class TestDialogPositioner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetDpiScaleFactor(1.0f); }

    void init()
    {
        KindWindow::shared = QRect();
        DialogPositioner::SetScreensForTest({});
    }

    void firstWindowIsCentredOnThePrimaryScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        KindWindow window;
        window.resize(400, 300);
        window.show();
        // QRect::center() rounds down, so a 400 by 300 window has its centre 199 and 149 pixels
        // from its corner. On a 1920 by 1080 screen at the origin that gives 959 - 199 = 760 and
        // 539 - 149 = 390.
        QCOMPARE(
            window.pos(),
            QPoint((screen.left() + screen.right()) / 2 - 199, (screen.top() + screen.bottom()) / 2 - 149));
        QCOMPARE(KindWindow::shared, window.geometry());
    }

    void windowsOfAKindCascade()
    {
        KindWindow first;
        first.resize(400, 300);
        first.show();
        first.setGeometry(100, 100, 400, 300);
        QCOMPARE(KindWindow::shared, QRect(100, 100, 400, 300));
        KindWindow second;
        second.show();
        // The second window was given no size: it takes 400 by 300 from the shared rectangle and
        // moves 25 pixels right and down.
        QCOMPARE(second.geometry(), QRect(125, 125, 400, 300));
        KindWindow third;
        third.show();
        QCOMPARE(third.geometry(), QRect(150, 150, 400, 300));

        first.setGeometry(300, 200, 400, 300);
        QCOMPARE(KindWindow::shared, QRect(300, 200, 400, 300));
        KindWindow fourth;
        fourth.show();
        QCOMPARE(fourth.geometry(), QRect(325, 225, 400, 300));
    }

    void cascadeStepIsScaled()
    {
        SetDpiScaleFactor(1.5f);
        KindWindow::shared = QRect(100, 100, 300, 200);
        KindWindow window;
        window.show();
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and init() does not reset the scale. The step is 25 * 1.5 = 37.5, cut to 37, hence 137.
        SetDpiScaleFactor(1.0f);
        QCOMPARE(window.geometry(), QRect(137, 137, 300, 200));
    }

    void closingAnyWindowEndsTheCascade()
    {
        KindWindow first;
        first.show();
        first.setGeometry(100, 100, 400, 300);
        KindWindow second;
        second.show();
        first.close();
        // The second window is still open, yet the cascade has ended, so the third goes to its
        // saved place instead of 25 pixels from the second.
        QVERIFY(KindWindow::shared.isNull());
        KindWindow third(savedGeometry(QRect(40, 50, 320, 240)));
        third.show();
        QCOMPARE(third.geometry(), QRect(40, 50, 320, 240));
    }

    void implausibleSavedGeometryIsIgnored()
    {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        KindWindow window(savedGeometry(QRect(0, 0, desktop.width() + 500, 200)));
        window.setGeometry(30, 40, 200, 150);
        window.show();
        // Neither restored nor centred.
        QCOMPARE(window.geometry(), QRect(30, 40, 200, 150));
    }

    void cascadePastTheEdgeIsPulledBack()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The right edge starts 11 pixels inside the area (-410 + 399). The step of 25 takes it 14
        // pixels outside, and the bottom edge likewise.
        KindWindow::shared = QRect(area.right() - 410, area.bottom() - 310, 400, 300);
        KindWindow window;
        window.show();
        QCOMPARE(window.geometry().right(), area.right());
        QCOMPARE(window.geometry().bottom(), area.bottom());
        QCOMPARE(window.size(), QSize(400, 300));
    }

    void childOwnerIsNeitherPlacedNorRecorded()
    {
        QWidget parent;
        parent.resize(600, 400);
        KindWindow child(QByteArray(), &parent);
        child.setGeometry(10, 20, 100, 50);
        parent.show();
        child.move(30, 40);
        QCOMPARE(child.geometry(), QRect(30, 40, 100, 50));
        QVERIFY(KindWindow::shared.isNull());
    }

    // The pull back onto a screen, for layouts of two screens.
    void fitToScreens_data()
    {
        QTest::addColumn<DialogPositioner::Screens>("screens");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("fitted");
        const DialogPositioner::Screens two = twoScreens();
        QTest::newRow("inside the primary") << two << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("across both screens stays")
            << two << QRect(1700, 100, 400, 300) << QRect(1700, 100, 400, 300);
        QTest::newRow("past the right screen's edge")
            << two << QRect(3000, 100, 400, 300) << QRect(2800, 100, 400, 300);
        QTest::newRow("over the primary's task bar")
            << two << QRect(100, 900, 400, 300) << QRect(100, 740, 400, 300);
        // The overlap decides the screen: 20 by 140 pixels on the primary against 380 by 100 on
        // the right one. There the window moves to x 1920 and y 1000 - 300 = 700.
        QTest::newRow("below the smaller screen, mostly on it")
            << two << QRect(1900, 900, 400, 300) << QRect(1920, 700, 400, 300);
        QTest::newRow("left of everything") << two << QRect(-500, 100, 400, 300) << QRect(0, 100, 400, 300);
        QTest::newRow("wider than the screen ends flush right")
            << two << QRect(3000, 100, 1500, 300) << QRect(1700, 100, 1500, 300);
        QTest::newRow("no screens at all")
            << DialogPositioner::Screens() << QRect(-500, 0, 10, 10) << QRect(-500, 0, 10, 10);
    }

    void fitToScreens()
    {
        QFETCH(DialogPositioner::Screens, screens);
        QFETCH(QRect, geometry);
        QFETCH(QRect, fitted);
        QCOMPARE(DialogPositioner::FitToScreens(geometry, screens), fitted);
    }

    void placedOnTwoScreens_data()
    {
        QTest::addColumn<QPoint>("primaryAt");
        QTest::addColumn<QRect>("shared");
        QTest::addColumn<QRect>("expected"); // the frame's place when centred
        QTest::newRow("centred on the primary") << QPoint(0, 0) << QRect() << QRect(760, 390, 400, 300);
        QTest::newRow("primary right of the other screen")
            << QPoint(1280, 0) << QRect() << QRect(1280 + 760, 390, 400, 300);
        QTest::newRow("cascade onto the second screen stays")
            << QPoint(0, 0) << QRect(2000, 300, 400, 300) << QRect(2025, 325, 400, 300);
        // The step leads to y 715, whose bottom would be at 1015, so the window is moved up to
        // 1000 - 300 = 700.
        QTest::newRow("cascade off the second screen's bottom")
            << QPoint(0, 0) << QRect(2000, 690, 400, 300) << QRect(2025, 700, 400, 300);
    }

    void placedOnTwoScreens()
    {
        QFETCH(QPoint, primaryAt);
        QFETCH(QRect, shared);
        QFETCH(QRect, expected);
        DialogPositioner::Screens screens = twoScreens(primaryAt);
        // With the primary starting at 1280, the other screen has to move to the origin, or the
        // two areas would overlap from 1920 on.
        if (primaryAt.x() != 0)
            screens.available = { QRect(primaryAt, QSize(1920, 1040)), QRect(0, 0, 1280, 1000) };
        DialogPositioner::SetScreensForTest(screens);
        KindWindow::shared = shared;
        KindWindow window;
        window.resize(400, 300);
        window.show();
        // Centring places the frame, so pos() is compared; the cascade places the area inside the
        // frame, which is geometry().
        if (shared.isNull())
            QCOMPARE(QRect(window.pos(), window.size()), expected);
        else
            QCOMPARE(window.geometry(), expected);
    }
};

ZENTRO_TEST_MAIN(TestDialogPositioner)
#include "tst_dialogpositioner.moc"
