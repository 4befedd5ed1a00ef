// The drawing canvas and the screen capture: undo and redo of one stroke
// among 2,000 pen strokes, each with its repaint, against a 16 ms frame; the
// export of a 4000 x 3000 picture with 2,000 strokes beside a bare QPainter
// drawing the same strokes on a copy of the picture; the capture overlay
// made and shown over a 3840 x 2160 desktop photograph against 300 ms (the
// photograph given, as offscreen there is no desktop to grab).

#include "BenchFigures.h"
#include "PairedRuns.h"
#include "image/PaintView.h"
#include "image/ScreenCaptureWidget.h"
#include "platform/ScreenGrab.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kStrokes = 2000;
constexpr int kSteps = 8; // drag steps of a stroke

// The scene points of stroke i: a short zigzag somewhere on the picture.
QVector<QPoint> strokePoints(int i, const QSize& picture)
{
    QVector<QPoint> points;
    // The multipliers scatter the strokes, and the margins keep them inside the picture: a stroke
    // reaches at most 96 pixels right and 33 down from its start. Both sides of the picture must
    // be longer than 200. On 1600 x 1200, stroke 3 starts at 2991 % 1400 + 50 = 241 and 1839 %
    // 1000 + 50 = 889; its first point is 9 lower, at (241, 898).
    const QPoint start((i * 997) % (picture.width() - 200) + 50, (i * 613) % (picture.height() - 200) + 50);
    for (int s = 0; s <= kSteps; ++s)
        points << start + QPoint(s * 12, (s % 2) * 15 + (i % 7) * 3);
    return points;
}

// Follows Qt's rule for mouse events: a move names no button of its own and carries the held ones
// in buttons. sendEvent delivers at once, so the canvas has handled the event on return.
void sendMouse(QWidget* port, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(port, &event);
}

// Strokes are made through the canvas's own mouse handling: press, eight moves, release. sendEvent
// does no hit testing, so points beyond the visible 800 x 600 reach the viewport too.
void drawStrokes(PaintView& canvas, const QSize& picture)
{
    QWidget* port = canvas.viewport();
    for (int i = 0; i < kStrokes; ++i) {
        const QVector<QPoint> points = strokePoints(i, picture);
        sendMouse(port, QEvent::MouseButtonPress, canvas.mapFromScene(points.first()), Qt::LeftButton);
        for (int s = 1; s < points.size(); ++s)
            sendMouse(port, QEvent::MouseMove, canvas.mapFromScene(points.at(s)), Qt::LeftButton);
        // The left button is no longer held after a release, so buttons is empty here.
        sendMouse(port, QEvent::MouseButtonRelease, canvas.mapFromScene(points.last()), Qt::NoButton);
    }
}

QPixmap photo(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(220, 180, 120));
    p.fillRect(image.rect(), sky);
    // Painting has to be finished before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

// Tells when its widget was first painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    // Filters see an event before its widget does. Returning false lets the paint go on to the
    // overlay; true would swallow it and nothing would be drawn.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

// The tests share no members: each makes its own picture and widgets, so they can run alone or in
// any order.
class BenchCanvas : public QObject
{
    Q_OBJECT

private slots:
    void undoRedo()
    {
        const QSize picture(1600, 1200);
        PaintView canvas;
        canvas.resize(800, 600);
        canvas.SetImage(photo(picture));
        canvas.show();
        // A widget that is not visible ignores repaint(), so the window must be up before anything
        // is timed.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        drawStrokes(canvas, picture);
        // Each stroke must have become exactly one shape; otherwise the figures would belong to a
        // different load than the one reported.
        QCOMPARE(canvas.ShapeCount(), kStrokes);
        // Paints what drawing the strokes left outstanding, so the first undo is not charged for
        // it.
        canvas.viewport()->repaint();
        QVector<double> undo, redo;
        for (int i = 0; i < 200; ++i) {
            // Undo 1, redo 1, 2 strokes from the top: a stroke among 2,000.
            undo << PairedRuns::TimeMs([&] {
                canvas.Undo();
                // repaint() paints before it returns, whereas update() would leave the painting to
                // the event loop, outside the timing.
                canvas.viewport()->repaint();
            });
            // The redo puts back what the undo just took, so every round begins with the same
            // 2,000 strokes; the count is checked again after the loop.
            redo << PairedRuns::TimeMs([&] {
                canvas.Redo();
                canvas.viewport()->repaint();
            });
        }
        QCOMPARE(canvas.ShapeCount(), kStrokes);
        // Once sorted, the median is read at index 100 of 200, the upper of the two middle values,
        // and the slowest is the last one.
        std::sort(undo.begin(), undo.end());
        std::sort(redo.begin(), redo.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("canvas of 2,000 strokes: undo with its repaint, median"),
            undo.at(undo.size() / 2), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), undo.size());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("canvas of 2,000 strokes: redo with its repaint, median"),
            redo.at(redo.size() / 2), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), redo.size());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("canvas of 2,000 strokes: undo with its repaint, slowest"), undo.last(), 16,
            QStringLiteral("ms"), QStringLiteral("under 16 ms"), undo.size());
    }

    void exportLargePicture()
    {
        const QSize picture(4000, 3000);
        const QPixmap image = photo(picture);
        PaintView canvas;
        canvas.resize(800, 600);
        canvas.SetImage(image);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        drawStrokes(canvas, picture);
        QCOMPARE(canvas.ShapeCount(), kStrokes);
        const QPen pen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        PairedRuns runs(QStringLiteral("canvas: export of 4000 x 3000 with 2,000 strokes"),
                        QStringLiteral("within 2x of a bare QPainter"), QStringLiteral("ms"));
        runs.Run(
            15,
            [&] {
                return PairedRuns::TimeMs([&] {
                    const QPixmap out = canvas.ExportImage();
                    QVERIFY(!out.isNull());
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // Each run draws on a fresh copy, so strokes do not pile up from run to run
                    // and image stays clean for the next; making the copy is part of the time.
                    QPixmap out = image.copy();
                    QPainter painter(&out);
                    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                    painter.setPen(pen);
                    for (int i = 0; i < kStrokes; ++i) {
                        const QVector<QPoint> points = strokePoints(i, picture);
                        // A stroke is drawn as its first point and then eight separate lines,
                        // 16,000 lines in all, rather than as one path.
                        painter.drawPoint(points.first());
                        for (int s = 1; s < points.size(); ++s)
                            painter.drawLine(points.at(s - 1), points.at(s));
                    }
                });
            });
        runs.Report();
    }

    void captureOverlayShown()
    {
        const QPixmap desktop = photo(QSize(3840, 2160));
        // The grabber refers to the local desktop pixmap, so it has to be removed before this
        // function returns. It reports an area that starts at (0, 0) and has the photograph's
        // size.
        platform::SetDesktopGrabber([&desktop](QRect* area) {
            *area = QRect(QPoint(0, 0), desktop.size());
            return desktop;
        });
        QVector<double> times;
        for (int i = 0; i < 15; ++i) {
            // Made (the photograph becomes its background), shown, and painted
            // once by the event loop.
            times << PairedRuns::TimeMs([&] {
                // A new overlay is made for each run and destroyed at the end of the lambda, so
                // taking it down is included in the time.
                ScreenCaptureWidget overlay;
                PaintWatch watch;
                overlay.installEventFilter(&watch);
                overlay.show();
                // show() alone does not paint; the event loop has to run until the filter has seen
                // the first paint event, for which 5,000 is the limit.
                QVERIFY(benchfig::waitFor([&] { return watch.painted; }, 5000));
            });
        }
        platform::SetDesktopGrabber(nullptr);
        // With 15 runs the value at index 7 is the true middle one.
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("capture overlay made and shown over 3840 x 2160, median"),
            times.at(times.size() / 2), 300, QStringLiteral("ms"), QStringLiteral("within 300 ms"),
            times.size());
    }
};

QTEST_MAIN(BenchCanvas)
#include "bench_canvas.moc"
