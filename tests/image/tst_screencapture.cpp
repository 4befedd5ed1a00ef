/*
 * Tests the capture overlay and the platform's screen grab in two settings: over an injected
 * desktop picture on the offscreen platform, and over a real X display with two screens. main()
 * runs the offscreen class first and goes on to the X display when it passes. An overlay takes its
 * photograph while it is constructed, so a test has to install its grabber or draw its windows
 * before creating one. dragCapture() then turns a mouse drag into the picture the overlay emits,
 * and expectTheMessage() covers the cases where there is nothing to photograph.
 */
#include "../support/XvfbDisplay.h"
#include "TestMain.h"
#include "image/ScreenCaptureWidget.h"
#include "platform/ScreenGrab.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Compared word for word with the box that is shown, which is why both runs install English first.
const QString kNoCapture = QStringLiteral("This desktop does not let programs capture the screen.");

// Four quadrants of plain colours.
QPixmap quadrants(const QSize& size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    // The right and bottom quadrants take what the division leaves over, so an odd size is covered
    // too: a width of 401 splits into 200 and 201. With four different colours, a shifted or
    // mirrored crop cannot go unnoticed.
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::blue);
    painter.fillRect(0, h, w, size.height() - h, Qt::green);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return pixmap;
}

void sendMove(QWidget* widget, const QPoint& at)
{
    // Unlike the shorter constructor, this one is given the global position as well, so code that
    // reads either position sees the same point.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// A left drag over the overlay; the picture it hands on (null for none).
QImage dragCapture(ScreenCaptureWidget& overlay, const QPoint& from, const QPoint& to)
{
    // The spy has to be in place before the press, as the picture may be emitted during the
    // release.
    QSignalSpy captured(&overlay, &ScreenCaptureWidget::sig_CaptureImage);
    QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, from);
    // Equal points send no move at all, which makes this a plain click.
    if (from != to) {
        sendMove(&overlay, (from + to) / 2);
        sendMove(&overlay, to);
    }
    QTest::mouseRelease(&overlay, Qt::LeftButton, Qt::NoModifier, to);
    // Two signals count as a failure just as none does; the caller gets a null image in both
    // cases.
    if (captured.size() != 1)
        return QImage();
    // Image comparison also looks at the pixel format, so the expected images are converted to
    // RGB32 in the same way.
    return captured.first().first().value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

// Shows an overlay where none can be: the message, no overlay, no picture.
void expectTheMessage()
{
    MsgBox::ClearShownBoxes();
    // The answer has to be queued before show(), because the box comes up and is answered within
    // that call.
    MsgBox::AnswerNext(QMessageBox::Ok);
    // The widget deletes itself when it closes, and the QPointer turns null at that moment, so the
    // checks below can tell whether it is gone.
    QPointer<ScreenCaptureWidget> overlay = new ScreenCaptureWidget;
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy captured(overlay.data(), &ScreenCaptureWidget::sig_CaptureImage);
    QVERIFY(!overlay->HasDesktop());
    overlay->show();
    QCOMPARE(shownTexts(), QStringList { kNoCapture });
    // Directly after show() the overlay may be deleted already or merely hidden; either will do.
    QVERIFY(!overlay || !overlay->isVisible());
    // Deletion on close is deferred to the event loop, which QTRY_VERIFY keeps running while it
    // waits.
    QTRY_VERIFY(!overlay);
    QCOMPARE(captured.count(), 0);
    // An answer that was not used must not reach a box in a later test.
    MsgBox::ClearPendingAnswers();
}

} // namespace

// The overlay over a desktop picture the test gives, and the platforms that
// have no desktop to photograph (offscreen here).
class TestScreenCapture : public QObject
{
    Q_OBJECT

    QPixmap desktop_;

private slots:
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    void init()
    {
        // Built anew for each test, since one of them paints over it.
        desktop_ = quadrants(QSize(400, 300));
        // The grabber reads desktop_ when it is called, not when it is installed, and reports the
        // covered area through the pointer.
        platform::SetDesktopGrabber([this](QRect* area) {
            *area = QRect(QPoint(0, 0), desktop_.size());
            return desktop_;
        });
    }

    // Null brings back the platform's own grab, as offscreenHasNoDesktop relies on. It also drops
    // the lambda, which holds a pointer to this object.
    void cleanup() { platform::SetDesktopGrabber(nullptr); }

    void grabPossible_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("waylandSession");
        QTest::addColumn<bool>("possible");
        // Possible takes both the xcb platform and a session that is not Wayland. The second row
        // fails on the session, and "wayland-egl" fails on its name even without one.
        QTest::newRow("X11") << QStringLiteral("xcb") << false << true;
        QTest::newRow("X client on a Wayland desktop") << QStringLiteral("xcb") << true << false;
        QTest::newRow("Wayland") << QStringLiteral("wayland") << true << false;
        QTest::newRow("Wayland EGL") << QStringLiteral("wayland-egl") << false << false;
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << false << false;
        QTest::newRow("minimal") << QStringLiteral("minimal") << false << false;
    }

    void grabPossible()
    {
        QFETCH(QString, platform);
        QFETCH(bool, waylandSession);
        QFETCH(bool, possible);
        QCOMPARE(platform::ScreenGrabPossible(platform, waylandSession), possible);
    }

    void composeScreens()
    {
        QPixmap left(100, 50), right(80, 60);
        left.fill(Qt::red);
        right.fill(Qt::blue);
        QRect desktop;
        // The left screen left of the primary one, at negative coordinates.
        const QImage both = platform::ComposeScreens({ QRect(-100, 0, 100, 50), QRect(0, 0, 80, 60) },
                                                     { left, right }, &desktop)
                                .toImage();
        // The area runs from x = -100 to the right screen's end at 80, so it is 180 wide, and it
        // is as high as the taller screen, 60. In the picture every x is moved by 100: the primary
        // screen's left edge is at column 100.
        QCOMPARE(desktop, QRect(-100, 0, 180, 60));
        QCOMPARE(both.size(), QSize(180, 60));
        QCOMPARE(both.pixelColor(99, 49), QColor(Qt::red));
        QCOMPARE(both.pixelColor(100, 0), QColor(Qt::blue));
        QCOMPARE(both.pixelColor(179, 59), QColor(Qt::blue));
        // The left screen is 50 high, so row 55 below it belongs to no screen.
        QCOMPARE(both.pixelColor(50, 55), QColor(Qt::black)); // no screen there
        // One screen without a picture makes the whole result null rather than leaving a gap, and
        // so does an empty list.
        QVERIFY(platform::ComposeScreens({ QRect(0, 0, 100, 50) }, { QPixmap() }, &desktop).isNull());
        QVERIFY(platform::ComposeScreens({}, {}, &desktop).isNull());
    }

    void offscreenHasNoDesktop()
    {
        // init() has just installed the test's grabber; it has to go for the offscreen platform to
        // answer for itself.
        cleanup();
        QVERIFY(!platform::CanGrabScreen());
        QRect area;
        QVERIFY(platform::GrabDesktop(&area).isNull());
        expectTheMessage();
    }

    void nullGrabShowsTheMessage()
    {
        // The area is valid but the picture is null, which shows that the picture decides.
        platform::SetDesktopGrabber([](QRect* area) {
            *area = QRect(0, 0, 100, 100);
            return QPixmap();
        });
        expectTheMessage();
    }

    void overlayCoversTheDesktopWithItsPhotograph()
    {
        ScreenCaptureWidget overlay;
        QVERIFY(overlay.HasDesktop());
        QCOMPARE(overlay.objectName(), QStringLiteral("ScreenCaptureWidget"));
        QCOMPARE(overlay.geometry(), QRect(0, 0, 400, 300));
        QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(overlay.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(overlay.cursor().shape(), Qt::CrossCursor);
        // What changes on the desktop afterwards is not in it.
        desktop_.fill(Qt::white);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        // A click without a drag hands on the whole desktop.
        const QImage whole = dragCapture(overlay, QPoint(5, 5), QPoint(5, 5));
        // Compared with fresh quadrants, because desktop_ itself is white by now.
        QCOMPARE(whole, quadrants(QSize(400, 300)).toImage().convertToFormat(QImage::Format_RGB32));
        QTRY_VERIFY(!overlay.isVisible());
    }

    void dragsEitherWay_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Both corners belong to the selection: columns 150 to 249 are 100 pixels. Each row names
        // the same square by a different pair of corners.
        QTest::newRow("down right") << QPoint(150, 100) << QPoint(249, 199);
        QTest::newRow("up left") << QPoint(249, 199) << QPoint(150, 100);
        QTest::newRow("down left") << QPoint(249, 100) << QPoint(150, 199);
    }

    void dragsEitherWay()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // The square is centred on (200, 150), where the quadrants meet, so it holds 50 by 50
        // pixels of each colour and any offset would show.
        const QImage expected = quadrants(QSize(400, 300))
                                    .copy(150, 100, 100, 100)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        ScreenCaptureWidget overlay;
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        // No dimming and no frame in the picture.
        QCOMPARE(dragCapture(overlay, from, to), expected);
        QCOMPARE(overlay.Selection(), QRect(150, 100, 100, 100));
    }

    void escapeHandsNothingOn()
    {
        ScreenCaptureWidget overlay;
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        QSignalSpy captured(&overlay, &ScreenCaptureWidget::sig_CaptureImage);
        // The button is still down when Escape arrives, so the key has to drop a drag in progress.
        QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        sendMove(&overlay, QPoint(80, 80));
        QTest::keyClick(&overlay, Qt::Key_Escape);
        QTRY_VERIFY(!overlay.isVisible());
        QCOMPARE(captured.count(), 0);
    }

    // Dimmed and framed while the user drags.
    void overlayPaintsDimmingAndFrame()
    {
        ScreenCaptureWidget overlay;
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        sendMove(&overlay, QPoint(120, 90));
        const QImage shown = overlay.grab().toImage();
        // The selection spans (20, 20) to (120, 90), so this point is inside it and over the red
        // quadrant. It is dimmed even there: less red than 255, with no other colour mixed in.
        const QColor dimmedRed = shown.pixelColor(60, 50);
        QVERIFY(dimmedRed.red() < 255 && dimmedRed.red() > 150 && dimmedRed.green() == 0);
        // The picture under the frame is red too. What tells the frame apart is its full 255,
        // which the dimmed red does not reach.
        QCOMPARE(shown.pixelColor(20, 50), QColor(Qt::red)); // the frame's left edge
        QCOMPARE(shown.pixelColor(121, 30), QColor(Qt::red)); // its right edge, outside the last pixel
        QTest::keyClick(&overlay, Qt::Key_Escape);
    }
};

// The real grab on an X display with two screens.
class TestScreenCaptureOnX : public QObject
{
    Q_OBJECT

    // A window of known colours on the desktop, fully drawn.
    std::unique_ptr<QWidget> window_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(platform::CanGrabScreen());
        // The X server is started with two screens, and Qt has to report both.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // Bypassing the window manager keeps the window at exactly the given position, without
        // decoration.
        window_.reset(new QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
        auto* right = new QWidget(window_.get());
        QPalette blue;
        blue.setColor(QPalette::Window, Qt::blue);
        right->setPalette(blue);
        right->setAutoFillBackground(true);
        right->setGeometry(100, 0, 100, 150);
        // On the desktop the window covers x 100 to 299 and y 100 to 249, red up to x = 199 and
        // blue from 200 on. The drags below count on these numbers.
        window_->setGeometry(100, 100, 200, 150);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QRect area;
        // Being exposed does not mean the pixels have reached the screen, so the grab is repeated
        // until the blue half shows at (250, 200).
        QTRY_VERIFY_WITH_TIMEOUT(
            platform::GrabDesktop(&area).toImage().pixelColor(250, 200) == QColor(Qt::blue), 10000);
    }

    void theDesktopIsEveryScreenOfThisDisplay()
    {
        QRect expected;
        // virtualSiblings() lists the screens that share the primary screen's desktop. A screen
        // that belongs to another X screen must not widen the expected area.
        for (QScreen* screen : QGuiApplication::primaryScreen()->virtualSiblings())
            expected = expected.united(screen->geometry());
        QRect area;
        const QPixmap desktop = platform::GrabDesktop(&area);
        QCOMPARE(area, expected);
        QCOMPARE(desktop.size(), expected.size());
        ScreenCaptureWidget overlay;
        QVERIFY(overlay.HasDesktop());
        QCOMPARE(overlay.geometry(), expected);
    }

    void captureAWindowByDrag_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Columns 120 to 279 and rows 110 to 239, both ends included, give the 160 by 130 checked
        // below.
        QTest::newRow("down right") << QPoint(120, 110) << QPoint(279, 239);
        QTest::newRow("up left") << QPoint(279, 239) << QPoint(120, 110);
    }

    void captureAWindowByDrag()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // An overlay closed before leaves the window to redraw what it covered.
        QRect area;
        QTRY_VERIFY_WITH_TIMEOUT(
            platform::GrabDesktop(&area).toImage().pixelColor(150, 150) == QColor(Qt::red), 10000);
        ScreenCaptureWidget overlay;
        overlay.show();
        overlay.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        const QImage picture = dragCapture(overlay, from, to);
        QCOMPARE(picture.size(), QSize(160, 130));
        // Exactly the window's colours: no dimming, no red frame.
        for (const QPoint& p : { QPoint(0, 0), QPoint(79, 129), QPoint(40, 60) })
            QCOMPARE(picture.pixelColor(p), QColor(Qt::red));
        // Blue starts at desktop column 200, which is 200 - 120 = 80 in the picture. Column 79
        // above is the last red one, so an error of a single pixel shows.
        for (const QPoint& p : { QPoint(80, 0), QPoint(159, 129), QPoint(120, 60) })
            QCOMPARE(picture.pixelColor(p), QColor(Qt::blue));
        QTRY_VERIFY(!overlay.isVisible());
    }

    void anXClientOnAWaylandDesktopIsTold()
    {
        // The platform is still xcb here; the variable alone has to turn the answer to no.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QVERIFY(!platform::CanGrabScreen());
        expectTheMessage();
        // The environment belongs to the whole process, so it is restored for the tests that
        // follow. The check after it shows that the answer is worked out anew on each call.
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(platform::CanGrabScreen());
    }

    void screenshots()
    {
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZENTRO_SCREENSHOT_DIR is not set");
        QDir().mkpath(shots);
        // Something to capture: a page of text beside the coloured window.
        QWidget page(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        QPalette white;
        white.setColor(QPalette::Window, QColor(250, 250, 247));
        white.setColor(QPalette::WindowText, QColor(40, 40, 40));
        page.setPalette(white);
        page.setAutoFillBackground(true);
        auto* text
            = new QLabel(QStringLiteral("<h2>Site visit, 14 March</h2><p>Crane arrives 07:30 at gate B.</p>"
                                        "<p>Bring the revised floor plan<br>and the safety checklist.</p>"
                                        "<p style='color:#1a6fb5'>Meeting room 3, level 2</p>"),
                         &page);
        text->setGeometry(16, 10, 300, 200);
        page.setGeometry(320, 60, 330, 230);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QRect area;
        // The page ends at (649, 289) and its label at (635, 269), so this point shows plain
        // background whatever the text looks like.
        QTRY_VERIFY_WITH_TIMEOUT(
            platform::GrabDesktop(&area).toImage().pixelColor(640, 280) == QColor(250, 250, 247), 10000);
        QTest::qWait(200);
        ScreenCaptureWidget overlay;
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        // The button stays down while the overlay is grabbed, so that the dimming and the frame
        // are in the picture. Escape then ends the drag.
        QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, QPoint(330, 66));
        sendMove(&overlay, QPoint(450, 150));
        sendMove(&overlay, QPoint(600, 200));
        QVERIFY(overlay.grab(QRect(60, 40, 640, 300)).save(shots + QStringLiteral("/capture-overlay.png")));
        QTest::keyClick(&overlay, Qt::Key_Escape);

        MsgBox box;
        // Translated in the overlay's context, so the box shows the wording the overlay would use.
        // It is modeless so that the test can go on and grab it.
        box.ShowModeless(QStringLiteral("Zentro"), ScreenCaptureWidget::tr(qPrintable(kNoCapture)));
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(200);
        QVERIFY(box.grab().save(shots + QStringLiteral("/capture-wayland-message.png")));
    }
};

int main(int argc, char** argv)
{
    // The program runs again as a child on the private display. That child skips this block, as
    // its parent has been through it already.
    if (!XvfbDisplay::IsPrivateDisplayChild()) {
        int offscreen = 0;
        {
            // Qt chooses its platform when the application object is constructed, so this has to
            // come first.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            app.setAttribute(Qt::AA_Use96Dpi, true);
            testkit::installEnglish();
            TestScreenCapture test;
            // The result is kept outside the block, so the application is destroyed before main()
            // goes on; a process can have one QApplication at a time.
            offscreen = testkit::exec(&test, argc, argv);
        }
        if (offscreen != 0)
            return offscreen;
    }
    // Two X screens: Qt sees two screens, each the desktop of its own X screen.
    return XvfbDisplay::RunOnPrivateDisplay(argc, argv, {},
                                            [](int childArgc, char** childArgv) {
                                                // A run from a Wayland desktop's terminal: this display is
                                                // plain X.
                                                qunsetenv("XDG_SESSION_TYPE");
                                                // Left set, this would make CanGrabScreen() false
                                                // and initTestCase() would fail.
                                                qunsetenv("WAYLAND_DISPLAY");
                                                QApplication app(childArgc, childArgv);
                                                app.setAttribute(Qt::AA_Use96Dpi, true);
                                                testkit::installEnglish();
                                                // Declared after the application, so the window that
                                                // the test owns is destroyed while the application
                                                // still exists.
                                                TestScreenCaptureOnX test;
                                                return testkit::exec(&test, childArgc, childArgv);
                                            },
                                            280000,
                                            { QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("800x600x24"), QStringLiteral("-screen"),
                                              QStringLiteral("1"), QStringLiteral("800x600x24") });
}

#include "tst_screencapture.moc"
