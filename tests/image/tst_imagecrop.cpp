// The crop dialog: the square frame and its 50-pixel minimum, corner and
// inner drags, presses near an edge, the frame kept inside after a resize,
// and the crop taken from the original pixels.

#include "TestMain.h"
#include "image/DpiScale.h"
#include "image/ImageCropDlg.h"
#include "image/ImageCropper.h"
#include "widgets/QSkinButton.h"

#include <QDir>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

namespace {

// 1200 x 1200 with a 4-pixel grid of colours, so a crop shows where it came from.
QPixmap testPicture(int w, int h)
{
    // Red follows x and green follows y, so a pixel's colour tells roughly where it was. As x
    // stays below w, the values end at 254.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, 128));
    }
    return QPixmap::fromImage(image);
}

// Plays a whole drag in the widget's own coordinates. The move is built by hand so that it carries
// the held left button, and sendEvent delivers it at once, so the frame has been updated before
// the release.
void drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// The frame's geometry is tested first through static functions on plain rectangles, then the
// dialog is driven with mouse events and button clicks. Tests that read the canvas size wait until
// the window is exposed, because the layout has settled the size only then.
class TestImageCrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the resources by hand, as Qt requires when they are linked in from a static
        // library.
        Q_INIT_RESOURCE(zentro);
        // The pixel numbers expected below are written for a factor of 1.
        SetDpiScaleFactor(1.0f);
    }

    void hitCodes_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("code");
        // Frame 100,100 .. 269,269 (170 x 170).
        QTest::newRow("inside") << QPoint(180, 180) << int(ImageCropper::Inside);
        // A point inside the frame but close to its edge counts as Outside, so a press that just
        // misses a corner doesn't move the frame.
        QTest::newRow("near the top edge, away from the corners")
            << QPoint(180, 105) << int(ImageCropper::Outside);
        QTest::newRow("outside") << QPoint(50, 50) << int(ImageCropper::Outside);
        // A corner's area reaches beyond the frame: this point lies 5 pixels above it and still
        // counts as the corner. The bottom-left row is 6 pixels off, and the last row shows that
        // 10 is too far.
        QTest::newRow("top-left") << QPoint(102, 95) << int(ImageCropper::TopLeft);
        QTest::newRow("top-right") << QPoint(265, 104) << int(ImageCropper::TopRight);
        QTest::newRow("bottom-left") << QPoint(100, 275) << int(ImageCropper::BottomLeft);
        QTest::newRow("bottom-right") << QPoint(269, 269) << int(ImageCropper::BottomRight);
        QTest::newRow("ten pixels off is no corner") << QPoint(90, 100) << int(ImageCropper::Outside);
    }
    void hitCodes()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        QCOMPARE(ImageCropper::HitTest(QRect(100, 100, 170, 170), pos), code);
    }

    void resizeKeepsSquare_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QRect>("result");
        const QRect f(100, 100, 170, 170);
        // The corner opposite the dragged one stays fixed. Here the smaller of -30 and -10 moves
        // both coordinates: 100 - 30 = 70, the side becomes 170 + 30 = 200, and the bottom-right
        // corner remains at 269,269.
        QTest::newRow("top-left outwards by the smaller")
            << int(ImageCropper::TopLeft) << -30 << -10 << QRect(70, 70, 200, 200);
        QTest::newRow("bottom-right by the larger")
            << int(ImageCropper::BottomRight) << 5 << 40 << QRect(100, 100, 210, 210);
        // The side grows by 20 and the top rises by the same amount to 80, so the bottom edge
        // stays at 80 + 190 - 1 = 269.
        QTest::newRow("top-right along its diagonal")
            << int(ImageCropper::TopRight) << 20 << 0 << QRect(100, 80, 190, 190);
        QTest::newRow("bottom-left along its diagonal")
            << int(ImageCropper::BottomLeft) << -20 << 5 << QRect(80, 100, 190, 190);
        // 170 - 120 = 50 is still accepted; one pixel more gives 49 and is refused. A refusal is a
        // null rectangle, not a frame clamped to 50.
        QTest::newRow("down to 50") << int(ImageCropper::BottomRight) << -120 << -120
                                    << QRect(100, 100, 50, 50);
        QTest::newRow("under 50: refused") << int(ImageCropper::BottomRight) << -121 << -121 << QRect();
        QTest::newRow("turned over: refused") << int(ImageCropper::TopLeft) << 400 << 400 << QRect();
        QTest::newRow("not a corner") << int(ImageCropper::Inside) << 10 << 10 << QRect();
        Q_UNUSED(f)
    }
    void resizeKeepsSquare()
    {
        QFETCH(int, handle);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QRect, result);
        const QRect r = ImageCropper::ResizeFrame(QRect(100, 100, 170, 170), handle, dx, dy);
        QCOMPARE(r, result);
        // A refused resize gives a null rectangle, which has no sides worth comparing.
        if (!r.isNull())
            QCOMPARE(r.width(), r.height());
    }

    void dragsOnTheCanvas()
    {
        ImageCropDlg dialog;
        dialog.SetImage(testPicture(1200, 1200));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ImageCropper* c = dialog.Cropper();
        // Shown: the frame is centred.
        const QRect start = c->CropFrame();
        QCOMPARE(start.size(), QSize(170, 170));
        // 85 is half of the 170-pixel frame. QRect's right and bottom are one less than the width
        // and height, so the expected corner has to be worked out from the same values.
        QCOMPARE(start.topLeft(), QPoint(c->rect().right() / 2 - 85, c->rect().bottom() / 2 - 85));
        // The inside moves it.
        drag(c, start.center(), start.center() + QPoint(-40, 25));
        QCOMPARE(c->CropFrame(), start.translated(-40, 25));
        // A corner resizes it, square.
        const QRect moved = c->CropFrame();
        drag(c, moved.bottomRight(), moved.bottomRight() + QPoint(30, 10));
        // The larger of 30 and 10 counts for this corner, so the side grows from 170 to 200 and
        // the top-left corner stays.
        QCOMPARE(c->CropFrame(), QRect(moved.topLeft(), QSize(200, 200)));
        // Never under 50 x 50: a drag that would go there leaves the frame.
        const QRect big = c->CropFrame();
        // 200 - 190 would leave a side of 10, so the move is refused and the frame keeps its full
        // 200 pixels.
        drag(c, big.bottomRight(), big.bottomRight() - QPoint(190, 190));
        QCOMPARE(c->CropFrame(), big);
        // A press near an edge, away from the corners, does nothing.
        const QPoint edge(big.center().x(), big.top() + 3);
        drag(c, edge, edge + QPoint(50, 50));
        QCOMPARE(c->CropFrame(), big);
        // Leaving the widget ends the drag.
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, big.center());
        QMouseEvent out(QEvent::MouseMove, QPoint(-20, -20), c->mapToGlobal(QPoint(-20, -20)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &out);
        // The button is still held as the pointer returns. Were the drag still on, this move would
        // shift the frame by 30 pixels.
        QMouseEvent back(QEvent::MouseMove, big.center() + QPoint(30, 0), c->mapToGlobal(big.center()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &back);
        QCOMPARE(c->CropFrame(), big);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, big.center());

        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        // The picture is written only when the variable names a directory; an ordinary run skips
        // this part.
        if (!shots.isEmpty()) {
            // The texts as the English catalogue words them.
            QTranslator english;
            QVERIFY(english.load(QStringLiteral(":/Zentro/Zentro_en.qm")));
            QCoreApplication::installTranslator(&english);
            // Created after the translator is installed, so that texts translated during
            // construction come out in English.
            ImageCropDlg shot;
            shot.SetImage(testPicture(1200, 900));
            shot.resize(640, 480);
            shot.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shot));
            QTest::qWait(200);
            QDir().mkpath(shots);
            QVERIFY(shot.grab().save(shots + QStringLiteral("/image-crop.png")));
            QCoreApplication::removeTranslator(&english);
        }
    }

    void cropAtFullResolution()
    {
        ImageCropDlg dialog;
        const QPixmap picture = testPicture(1200, 1200);
        dialog.SetImage(picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ImageCropper* c = dialog.Cropper();
        // The picture is fitted to the canvas height and centred across.
        const int side = c->height();
        const int left = (c->width() - side) / 2;
        c->SetCropFrame(QRect(left + 10, 20, 100, 100));
        dialog.CropButton()->click();
        QCOMPARE(dialog.result(), ImageCropDlg::CropResult);
        const QPixmap cut = dialog.CroppedPixmap();
        // Picture pixels per canvas pixel. With a canvas 400 high this is 3: the 100-pixel frame
        // cuts 300 x 300 pixels, starting at 30,60 in the picture.
        const float f = 1200.0f / float(side);
        QCOMPARE(cut.size(), QSize(int(100 * f), int(100 * f)));
        // The very pixels of the original, not a resampled copy.
        const QPoint origin(int(10 * f), int(20 * f));
        QCOMPARE(cut.toImage().pixel(0, 0), picture.toImage().pixel(origin));
        // Comparing the last pixel as well catches a wrong scale, which the first pixel alone
        // could miss.
        QCOMPARE(cut.toImage().pixel(cut.width() - 1, cut.height() - 1),
                 picture.toImage().pixel(origin + QPoint(cut.width() - 1, cut.height() - 1)));
        // A small picture is shown enlarged; its crop still takes its own pixels.
        ImageCropDlg small;
        small.SetImage(testPicture(100, 100));
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        const int s = small.Cropper()->height();
        // Half the shown side is half the picture, whatever the enlargement: at a height of 400,
        // 200 canvas pixels * 100 / 400 = 50.
        small.Cropper()->SetCropFrame(QRect((small.Cropper()->width() - s) / 2, 0, s / 2, s / 2));
        small.CropButton()->click();
        QCOMPARE(small.CroppedPixmap().size(), QSize(50, 50));
    }

    void frameClippedToThePicture()
    {
        ImageCropDlg dialog;
        dialog.SetImage(testPicture(1200, 600));
        dialog.resize(640, 480);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ImageCropper* c = dialog.Cropper();
        // Half over the checker above the picture: only the picture's part comes.
        const int top = (c->height() - c->width() / 2) / 2;
        c->SetCropFrame(QRect(0, top - 50, 100, 100));
        dialog.CropButton()->click();
        const QPixmap cut = dialog.CroppedPixmap();
        QVERIFY(!cut.isNull());
        // Only the lower 50 of the frame's 100 rows lie on the picture, so the cut is about half
        // as high as it is wide: clipped, neither padded nor made square.
        QVERIFY(cut.height() < cut.width());
        // Wholly outside: nothing.
        ImageCropDlg again;
        again.SetImage(testPicture(1200, 600));
        again.resize(640, 480);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        // The frame ends at row 29, within the band above the picture. The dialog still closes on
        // the click, but the pixmap stays null, so a caller has to check for that.
        again.Cropper()->SetCropFrame(QRect(0, 0, 40, 30));
        again.CropButton()->click();
        QVERIFY(again.CroppedPixmap().isNull());
    }

    void cancelAndEscape()
    {
        ImageCropDlg dialog;
        dialog.SetImage(testPicture(200, 200));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.CancelButton()->click();
        QCOMPARE(dialog.result(), ImageCropDlg::CancelResult);
        // A cancelled dialog leaves no crop behind.
        QVERIFY(dialog.CroppedPixmap().isNull());
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), ImageCropDlg::CancelResult);
    }

    // After the window shrinks, the frame's centre comes back onto the edge,
    // once 100 ms passed without another resize.
    void frameKeptInsideAfterResize()
    {
        ImageCropDlg dialog;
        dialog.SetImage(testPicture(400, 400));
        dialog.resize(900, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ImageCropper* c = dialog.Cropper();
        // The centre of this frame is at 784,584, which lies beyond both edges once the dialog is
        // 500 x 450.
        c->SetCropFrame(QRect(700, 500, 170, 170));
        dialog.resize(500, 450);
        // The correction is delayed: the resize only starts the timer, so the frame must not be
        // checked until the timer has stopped.
        QVERIFY(dialog.ResizeTimer()->isActive());
        QTRY_VERIFY(!dialog.ResizeTimer()->isActive());
        // The centre is what is kept inside, not the whole frame. Here it lands on the
        // bottom-right pixel of the canvas, so about a quarter of the frame stays visible and its
        // size doesn't change.
        QCOMPARE(c->CropFrame().center(), QPoint(c->rect().right(), c->rect().bottom()));
        QCOMPARE(c->CropFrame().size(), QSize(170, 170));
    }
};

ZENTRO_TEST_MAIN(TestImageCrop)
#include "tst_imagecrop.moc"
