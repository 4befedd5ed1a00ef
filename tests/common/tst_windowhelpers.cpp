#include "Settle.h"
#include "TestMain.h"
#include "common/WindowHelpers.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

// Window placement and focus on the offscreen screen.
class TestWindowHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        platform::SetShellRecorder([](const platform::ShellRequest&) { return true; });
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area_.width() > 400 && area_.height() > 300);
    }

    void fitToScreen_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRect>("fitted");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect inside(a.left() + 100, a.top() + 100, 200, 100);
        QTest::newRow("inside stays") << inside << QPoint() << inside;
        QTest::newRow("off the right edge") << QRect(a.right() - 50, a.top() + 100, 200, 100) << QPoint()
                                            << QRect(a.right() - 199, a.top() + 100, 200, 100);
        QTest::newRow("off the top left")
            << QRect(a.left() - 50, a.top() - 30, 200, 100) << QPoint() << QRect(a.left(), a.top(), 200, 100);
        QTest::newRow("below the bottom") << QRect(a.left() + 10, a.bottom() + 20, 200, 100) << QPoint()
                                          << QRect(a.left() + 10, a.bottom() - 99, 200, 100);
        QTest::newRow("wider than the screen gives way to it")
            << QRect(a.left() - 90, a.top() + 10, a.width() + 200, 100) << QPoint()
            << QRect(a.left(), a.top() + 10, a.width(), 100);
        QTest::newRow("taller than the screen gives way to it")
            << QRect(a.left() + 10, a.top() - 40, 200, a.height() + 300) << QPoint()
            << QRect(a.left() + 10, a.top(), 200, a.height());
        QTest::newRow("a minimum wider than the screen gives way to it")
            << QRect(a.right() - 100, a.top() + 10, a.width() + 200, 100) << QPoint()
            << QRect(a.left(), a.top() + 10, a.width(), 100);
        QTest::newRow("a given point still leaves an inside window alone") << inside << a.center() << inside;
        QTest::newRow("a given point moves a window off screen")
            << QRect(a.right() - 50, a.top() + 100, 200, 100) << a.center()
            << QRect(a.right() - 199, a.top() + 100, 200, 100);
    }

    // A window opened from a parent anywhere on the screen, by its edges
    // too, lies whole inside the screen's available area; over its parent
    // where there is room, shrunk to the area where it is larger.
    void placeOverParent_data()
    {
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QSize>("window");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("parent in the middle")
            << QRect(a.center() - QPoint(150, 100), QSize(300, 200)) << QSize(200, 150);
        QTest::newRow("parent by the right edge")
            << QRect(a.right() - 120, a.top() + 50, 300, 200) << QSize(400, 300);
        QTest::newRow("parent by the bottom edge")
            << QRect(a.left() + 50, a.bottom() - 60, 300, 200) << QSize(400, 300);
        QTest::newRow("parent past the bottom right corner")
            << QRect(a.right() - 40, a.bottom() - 30, 300, 200) << QSize(400, 300);
        QTest::newRow("window larger than the screen")
            << QRect(a.right() - 120, a.top() + 50, 300, 200) << (a.size() + QSize(300, 200));
    }

    void placeOverParent()
    {
        QFETCH(QRect, parent);
        QFETCH(QSize, window);
        QWidget owner;
        owner.setGeometry(parent);
        QWidget placed;
        placed.resize(window);
        PlaceOverParent(&placed, &owner);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.contains(placed.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        if (area.contains(parent) && window.width() < area.width() / 2)
            QCOMPARE(placed.frameGeometry().center(), parent.center());
        PlaceOverParent(nullptr, &owner);
    }

    void fitToScreen()
    {
        QFETCH(QRect, geometry);
        QFETCH(QPoint, point);
        QFETCH(QRect, fitted);
        QWidget window;
        // A minimum beyond the screen gives way to it too (the row of a
        // minimum).
        if (geometry.width() > area_.width() && geometry.left() > area_.left())
            window.setMinimumWidth(area_.width() + 50);
        window.setGeometry(geometry);
        FitWindowToScreen(&window, point);
        QCOMPARE(window.geometry(), fitted);
        QVERIFY(window.minimumWidth() <= area_.width());
        FitWindowToScreen(nullptr);
    }

    // A window that shows larger than the screen, or with its title bar
    // above it, gives way to the area, its frame included.
    void shownWindowFitsWithItsFrame_data()
    {
        QTest::addColumn<QRect>("geometry");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("at the area's top left") << QRect(a.topLeft(), QSize(300, 200));
        QTest::newRow("larger than the area") << QRect(a.topLeft(), a.size() + QSize(100, 80));
        QTest::newRow("past the bottom right") << QRect(a.bottomRight() - QPoint(100, 100), QSize(300, 200));
    }

    void shownWindowFitsWithItsFrame()
    {
        QFETCH(QRect, geometry);
        QWidget window;
        FitWindowToScreenWhenShown(&window);
        window.setGeometry(geometry);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.frameGeometry() != window.geometry(), "the platform gives no frame");
        QVERIFY2(area_.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(area_.width())
                                .arg(area_.height())));
        // Shown again after it was moved off the screen: back on it.
        window.hide();
        window.move(area_.right() - 20, area_.top() - 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(area_.contains(window.frameGeometry()));
    }

    // A shown window that grows past the screen (its contents came in after
    // it showed) is brought back inside; one that only moves stays.
    // Frameless: no frame the window manager reports later fits it again.
    void grownWindowFitsAgain()
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        FitWindowToScreenWhenShown(&window);
        window.setGeometry(QRect(area_.topLeft() + QPoint(area_.width() / 2, 100), QSize(200, 150)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(area_.contains(window.frameGeometry()));
        window.setMinimumWidth(area_.width() * 3 / 4);
        QTRY_VERIFY2(area_.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())));
        QCOMPARE(window.width(), area_.width() * 3 / 4);
        window.move(area_.right() - 40, window.y());
        QVERIFY(testkit::passTimersDueWithin(200));
        QCOMPARE(window.x(), area_.right() - 40);
    }

    // Once at start-up every framed window of the program fits when it
    // shows, without a call of its own; a frameless one (a toast that
    // slides in from the edge) is left where it is put.
    void everyFramedWindowFits_data()
    {
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("window") << false << false;
        QTest::newRow("dialog") << false << true;
        QTest::newRow("frameless window") << true << false;
    }

    void everyFramedWindowFits()
    {
        QFETCH(bool, frameless);
        QFETCH(bool, dialog);
        FitEveryWindowToScreen();
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        if (frameless)
            window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
        const QRect off(area_.right() - 50, area_.bottom() - 40, area_.width() + 100, 300);
        window->setGeometry(off);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (frameless) {
            // A framed window shown after it fits once its frame is known:
            // by then any fitting of the first would have run too.
            QWidget marker;
            marker.setGeometry(off);
            marker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&marker));
            QTRY_VERIFY(area_.contains(marker.frameGeometry()));
            QCOMPARE(window->geometry(), off);
        } else {
            QTRY_VERIFY2(area_.contains(window->frameGeometry()),
                         qPrintable(QStringLiteral("%1,%2 %3x%4")
                                        .arg(window->frameGeometry().x())
                                        .arg(window->frameGeometry().y())
                                        .arg(window->frameGeometry().width())
                                        .arg(window->frameGeometry().height())));
        }
    }

    void centreAndHalves()
    {
        QWidget window;
        window.setGeometry(0, 0, 200, 100);
        CenterWindowOnScreen(&window, -1);
        QCOMPARE(window.frameGeometry().center(), area_.center());
        QVERIFY(IsOnLeftHalfOfScreen(&window));
        CenterWindowOnScreen(&window, 0);
        QCOMPARE(window.frameGeometry().center(), area_.center());

        window.move(area_.right() - 210, area_.top());
        QVERIFY(!IsOnLeftHalfOfScreen(&window));
        QVERIFY(!IsOnLeftHalfOfScreen(nullptr));
    }

    void restoreOnlyPlausibleGeometry()
    {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QWidget huge;
        huge.setGeometry(10, 10, desktop.width() + 600, 300);
        const QByteArray hugeState = huge.saveGeometry();

        QWidget plain;
        plain.setGeometry(50, 60, 300, 200);
        const QByteArray plainState = plain.saveGeometry();

        QWidget window;
        window.setGeometry(20, 30, 100, 80);
        RestoreGeometryIfOnScreen(&window, hugeState);
        QCOMPARE(window.size(), QSize(100, 80));
        RestoreGeometryIfOnScreen(&window, QByteArray("not a geometry"));
        QCOMPARE(window.size(), QSize(100, 80));
        RestoreGeometryIfOnScreen(&window, plainState);
        QCOMPARE(window.size(), QSize(300, 200));
        RestoreGeometryIfOnScreen(nullptr, plainState);
    }

    void closeModalAbove()
    {
        QWidget owner;
        QWidget stranger;
        owner.show();
        stranger.show();
        QDialog* dialog = new QDialog(&owner);
        dialog->setModal(true);
        dialog->show();
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog));

        QVERIFY(!CloseModalAbove(&stranger));
        QVERIFY(dialog->isVisible());
        QVERIFY(!CloseModalAbove(nullptr));
        QVERIFY(CloseModalAbove(&owner));
        QVERIFY(!dialog->isVisible());
    }

    void familyAndVisibility()
    {
        QWidget top;
        QWidget* middle = new QWidget(&top);
        QWidget* leaf = new QWidget(middle);
        QCOMPARE(TopLevelParent(leaf), &top);
        QCOMPARE(TopLevelParent(&top), &top);
        QCOMPARE(TopLevelParent(nullptr), static_cast<QWidget*>(nullptr));

        QVERIFY(!IsWidgetShown(&top));
        BringWindowToFront(&top, true);
        QVERIFY(top.isVisible());
        QVERIFY(IsWidgetShown(&top));
        top.showMinimized();
        QTRY_VERIFY(top.isMinimized());
        QVERIFY(!IsWidgetShown(&top));
        BringWindowToFront(&top, false);
        QVERIFY(!top.isMinimized());
        BringWindowToFront(nullptr, true);
    }

    void fades()
    {
        QWidget widget;
        FadeOutWidget(&widget, 30);
        widget.show();
        QTRY_VERIFY(!widget.isVisible());
        FadeInWidget(&widget, 30);
        QTRY_VERIFY(widget.isVisible());
        FadeInWidget(nullptr, 30);
    }

    void questionBoxCarriesTheTexts()
    {
        QString yesText;
        QTimer::singleShot(0, [&yesText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
            yesText = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::Yes)->click();
        });
        const QMessageBox::StandardButton answer
            = SimpleMessageBox(2, QStringLiteral("Title"), QStringLiteral("Sure?"), QStringLiteral("Go"),
                               QStringLiteral("Stay"));
        QCOMPARE(answer, QMessageBox::Yes);
        QCOMPARE(yesText, QStringLiteral("Go"));
    }

private:
    QRect area_;
};

ZENTRO_TEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
