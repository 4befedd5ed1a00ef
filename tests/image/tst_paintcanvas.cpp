/*
 * Exercises the paint canvas and its drawing items with synthetic mouse input and judges them by
 * counts, geometry and pixels. The item tests build one mark through makeItem, feed it points
 * directly and paint it onto an image without a view. The canvas tests show a PaintView, pick a
 * tool, then drag or click at picture coordinates, which are mapped to the viewport before the
 * events are sent. What came of it is read back through the shape, undo and redo counts and the
 * exported picture. The canvas has to be sized, given its picture and shown before points are
 * mapped, because the mapping depends on all of that.
 */
#include "TestMain.h"
#include "image/DrawingArrowItem.h"
#include "image/DrawingCircleItem.h"
#include "image/DrawingLineItem.h"
#include "image/DrawingPenItem.h"
#include "image/DrawingRectItem.h"
#include "image/PaintView.h"

#include <QDir>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <QtTest>

#include <memory>

// The marks drawn over a picture and the canvas that holds them: drawing,
// clicks, the eraser, undo and redo, fitting and export.
class TestPaintCanvas : public QObject
{
    Q_OBJECT

    static std::unique_ptr<DrawingItem> makeItem(int tool, const QRectF& bounds = QRectF(0, 0, 200, 200))
    {
        // PaintView::Pen has no case of its own: it and any unlisted number end in the default
        // branch as a pen item.
        std::unique_ptr<DrawingItem> item;
        const qreal x = bounds.x(), y = bounds.y(), w = bounds.width(), h = bounds.height();
        switch (tool) {
        case PaintView::Line:
            item.reset(new DrawingLineItem(nullptr, x, y, w, h));
            break;
        case PaintView::Arrow:
            item.reset(new DrawingArrowItem(nullptr, x, y, w, h));
            break;
        case PaintView::Rectangle:
            item.reset(new DrawingRectItem(nullptr, x, y, w, h));
            break;
        case PaintView::Ellipse:
            item.reset(new DrawingCircleItem(nullptr, x, y, w, h));
            break;
        default:
            item.reset(new DrawingPenItem(nullptr, x, y, w, h));
            break;
        }
        // Red is the colour that reddish() looks for, and the width of 4 decides which pixels
        // penClickIsADot expects to be painted.
        item->SetPen(Qt::red, 4);
        return item;
    }

    // The item dragged from one point through the middle to another, painted alone.
    static QImage paintDrag(int tool, const QPointF& from, const QPointF& to)
    {
        std::unique_ptr<DrawingItem> item = makeItem(tool);
        const QPointF middle((from + to) / 2);
        // The calls copy the course of a real drag: the press, a first stretch to the middle, then
        // a step from there to the end. From (20, 30) to (150, 120) the middle is (85, 75).
        item->StartAt(from);
        item->SetPoints(from, middle);
        item->MoveTo(middle, to);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without the fill, two images of the same mark could
        // differ in their background.
        image.fill(Qt::white);
        QPainter painter(&image);
        item->paint(&painter, nullptr, nullptr);
        return image;
    }

    // A new QPixmap is not cleared either, and the tests rely on every unmarked pixel being
    // exactly white.
    static QPixmap picture(int width, int height)
    {
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::white);
        return pixmap;
    }

    // The limits leave room for edges blended with the background. Pure red passes and white fails
    // on green and blue; an even mix of the two, about (255, 128, 128), fails as well, so a faint
    // trace does not count as a mark.
    static bool reddish(const QColor& c) { return c.red() > 150 && c.green() < 120 && c.blue() < 120; }

    // A left drag over the canvas between two picture points.
    static void drag(PaintView& canvas, const QPointF& from, const QPointF& to)
    {
        // A graphics view takes its mouse input through the viewport, and mapFromScene() gives
        // viewport coordinates. It rounds to whole pixels, so at scale 0.25 a point can land a few
        // picture pixels from where it was asked for.
        QWidget* port = canvas.viewport();
        const QPoint a = canvas.mapFromScene(from);
        const QPoint b = canvas.mapFromScene(to);
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, a);
        // A move has no button of its own, but lists the left one as held; that is how Qt reports
        // a drag. With no button listed it would look like plain hovering.
        QMouseEvent move(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &move);
        QMouseEvent end(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &end);
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, b);
    }

    static void click(PaintView& canvas, const QPointF& at)
    {
        // Press and release at the same point with no move between them, which is what separates a
        // click from drag().
        QTest::mouseClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, canvas.mapFromScene(at));
    }

    static void show(PaintView& canvas, const QSize& size, const QPixmap& pixmap)
    {
        // The size comes before the picture, so the view already has its test size when the
        // picture arrives. A failed wait is recorded and leaves this helper, but the calling test
        // still runs on.
        canvas.resize(size);
        canvas.SetImage(pixmap);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    }

private slots:
    void penClickIsADot()
    {
        std::unique_ptr<DrawingItem> item = makeItem(PaintView::Pen);
        // The cast holds because makeItem builds a DrawingPenItem for this tool.
        auto* pen = static_cast<DrawingPenItem*>(item.get());
        pen->StartAt(QPointF(50, 60));
        // A move that goes nowhere stands for a click. It must still add a segment, here one of
        // length zero, and that segment must paint.
        pen->MoveTo(QPointF(50, 60), QPointF(50, 60));
        QCOMPARE(pen->Segments().size(), 2);
        QCOMPARE(pen->Segments().at(1).length(), 0.0);
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        pen->paint(&painter, nullptr, nullptr);
        // Painting is finished before any pixel is read.
        painter.end();
        // A pen 4 wide reaches about 2 pixels from (50, 60). The diagonal neighbours lie inside
        // that, while (56, 60) is 6 away and has to stay white.
        QVERIFY(reddish(image.pixelColor(50, 60)));
        QVERIFY(reddish(image.pixelColor(49, 61)));
        QVERIFY(reddish(image.pixelColor(51, 59)));
        QCOMPARE(image.pixelColor(56, 60), QColor(Qt::white)); // a dot of the pen's width, no more
        // An empty shape would give the eraser nothing to hit.
        QVERIFY(!pen->shape().isEmpty());
    }

    void reversedDragsPaintTheSame_data()
    {
        // An arrow could not be a row here: reversing its drag moves the head to the other end.
        QTest::addColumn<int>("tool");
        QTest::newRow("rectangle") << int(PaintView::Rectangle);
        QTest::newRow("ellipse") << int(PaintView::Ellipse);
    }

    void reversedDragsPaintTheSame()
    {
        QFETCH(int, tool);
        const QImage down = paintDrag(tool, QPointF(20, 30), QPointF(150, 120));
        // Taken as end minus start, this drag has a size of -130 by -90, so the item has to cope
        // with a negative width and height.
        const QImage up = paintDrag(tool, QPointF(150, 120), QPointF(20, 30));
        // Guards the comparison below. If the items painted nothing, all the images would be plain
        // white and the two drags would match for the wrong reason.
        QVERIFY(down != paintDrag(tool, QPointF(20, 30), QPointF(20, 30)));
        QCOMPARE(up, down);
    }

    void arrowHead_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("direction");
        QTest::addColumn<QPointF>("b1");
        QTest::addColumn<QPointF>("b2");
        // The head's corners lie 7 back from the tip and 7 to either side: b1 = tip - 7 * (dx, dy)
        // + 7 * (-dy, dx), and b2 has the last term subtracted. For the tip (60, 50) and direction
        // (1, 0) that gives (53, 57) and (53, 43).
        QTest::newRow("to the right")
            << QPointF(10, 50) << QPointF(60, 50) << QPointF(1, 0) << QPointF(53, 57) << QPointF(53, 43);
        QTest::newRow("downwards") << QPointF(50, 10) << QPointF(50, 60) << QPointF(0, 1) << QPointF(43, 53)
                                   << QPointF(57, 53);
        // Without a length there is no direction to normalise. It has to come out as (0, 0), not
        // as a division by zero, and every point of the head falls on the tip.
        QTest::newRow("zero length") << QPointF(40, 40) << QPointF(40, 40) << QPointF(0, 0) << QPointF(40, 40)
                                     << QPointF(40, 40);
    }

    void arrowHead()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QPointF, direction);
        QFETCH(QPointF, b1);
        QFETCH(QPointF, b2);
        DrawingArrowItem arrow(nullptr, 0, 0, 200, 200);
        arrow.SetPen(Qt::red, 2);
        arrow.StartAt(from);
        QVERIFY(arrow.shape().isEmpty()); // not erasable while drawn
        arrow.MoveTo(from, to);
        QCOMPARE(arrow.Direction().toPointF(), direction);
        // The triangle is closed: the tip is both the first and the last point, which makes four
        // points for three corners.
        const QPolygonF head = arrow.Head();
        QCOMPARE(head.size(), 4);
        QCOMPARE(head.at(0), to);
        QCOMPARE(head.at(1), b1);
        QCOMPARE(head.at(2), b2);
        QCOMPARE(head.at(3), to);
        // The normal has to be zero along with the direction. For a real arrow the middle of the
        // shaft, such as (35, 50) in the first row, must now lie inside the shape that was empty
        // before MoveTo().
        if (from == to)
            QCOMPARE(arrow.Normal().toPointF(), QPointF(0, 0));
        else
            QVERIFY(arrow.shape().contains((from + to) / 2));
    }

    // A mark dragged past the canvas edge stays inside the canvas; the
    // arrow asks for its rectangle and 7 more on each side to be repainted.
    void marksStayInsideTheCanvas_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("repaintMargin");
        QTest::newRow("pen") << int(PaintView::Pen) << 0;
        QTest::newRow("line") << int(PaintView::Line) << 0;
        QTest::newRow("rectangle") << int(PaintView::Rectangle) << 0;
        QTest::newRow("ellipse") << int(PaintView::Ellipse) << 0;
        QTest::newRow("arrow") << int(PaintView::Arrow) << 7;
    }

    void marksStayInsideTheCanvas()
    {
        QFETCH(int, tool);
        QFETCH(int, repaintMargin);
        const QRectF canvas(0, 0, 100, 80);
        std::unique_ptr<DrawingItem> item = makeItem(tool, canvas);
        item->StartAt(QPointF(50, 40));
        // Both points of the next step are beyond the right and the bottom edge of the 100 by 80
        // canvas, so the last stretch lies wholly outside and has to be brought back in.
        item->SetPoints(QPointF(50, 40), QPointF(130, 120));
        const QRectF repaint = item->MoveTo(QPointF(130, 120), QPointF(160, 150));
        QVERIFY(canvas.contains(item->boundingRect()));
        const qreal m = repaintMargin;
        // MoveTo() returns the area to repaint. With a margin of 0 it is exactly the bounding
        // rectangle.
        QCOMPARE(repaint, item->boundingRect().adjusted(-m, -m, m, m));
        // Being cut back to the canvas must not leave the mark without a shape.
        QVERIFY(!item->shape().isEmpty());
    }

    void clicksDrawNothingButAPenDot_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("marks");
        QTest::newRow("pen") << int(PaintView::Pen) << 1;
        QTest::newRow("line") << int(PaintView::Line) << 0;
        QTest::newRow("arrow") << int(PaintView::Arrow) << 0;
        QTest::newRow("rectangle") << int(PaintView::Rectangle) << 0;
        QTest::newRow("ellipse") << int(PaintView::Ellipse) << 0;
    }

    void clicksDrawNothingButAPenDot()
    {
        QFETCH(int, tool);
        QFETCH(int, marks);
        PaintView canvas;
        show(canvas, QSize(300, 200), picture(200, 150));
        canvas.SetTool(tool);
        click(canvas, QPointF(100, 75));
        // A click that leaves no mark must leave no undo step either, or the next undo would
        // appear to do nothing.
        QCOMPARE(canvas.ShapeCount(), marks);
        QCOMPARE(canvas.UndoCount(), marks);
        // No colour is chosen in this test, so the pen's default has to pass as red for the dot to
        // be seen.
        QCOMPARE(reddish(canvas.ExportImage().toImage().pixelColor(100, 75)), marks == 1);
    }

    void toolsAndCursors_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("cursor");
        // The tools are given as plain numbers, which pins each number to its cursor. An unknown
        // number, 9 here, shows the same open hand as the eraser.
        QTest::newRow("eraser") << 0 << int(Qt::OpenHandCursor);
        QTest::newRow("pen") << 1 << int(Qt::ArrowCursor);
        QTest::newRow("arrow") << 3 << int(Qt::ArrowCursor);
        QTest::newRow("rectangle") << 4 << int(Qt::CrossCursor);
        QTest::newRow("ellipse") << 5 << int(Qt::CrossCursor);
        QTest::newRow("unknown") << 9 << int(Qt::OpenHandCursor);
    }

    void toolsAndCursors()
    {
        QFETCH(int, tool);
        QFETCH(int, cursor);
        PaintView canvas;
        canvas.SetTool(tool);
        QCOMPARE(int(canvas.viewport()->cursor().shape()), cursor);
    }

    void undoRedoAndErase()
    {
        PaintView canvas;
        show(canvas, QSize(300, 200), picture(200, 150));
        // Nothing to undo or redo yet.
        canvas.Undo();
        canvas.Redo();
        QCOMPARE(canvas.ShapeCount(), 0);

        canvas.SetTool(PaintView::Line);
        // The line runs through (100, 75), the point clicked later. The rectangle ends at y = 50,
        // well clear of it, so that click can take the line alone.
        drag(canvas, QPointF(10, 75), QPointF(190, 75));
        canvas.SetTool(PaintView::Rectangle);
        drag(canvas, QPointF(20, 20), QPointF(60, 50));
        QCOMPARE(canvas.ShapeCount(), 2);
        canvas.Undo();
        QCOMPARE(canvas.ShapeCount(), 1);
        canvas.Redo();
        QCOMPARE(canvas.ShapeCount(), 2);

        // The eraser takes the line; undo brings it back, redo takes it again.
        canvas.SetTool(PaintView::Eraser);
        click(canvas, QPointF(100, 75));
        QCOMPARE(canvas.ShapeCount(), 1);
        // The hand is open again once the button is up; eraserDrag checks that it is closed while
        // held.
        QCOMPARE(canvas.viewport()->cursor().shape(), Qt::OpenHandCursor);
        QVERIFY(!reddish(canvas.ExportImage().toImage().pixelColor(100, 75)));
        canvas.Undo();
        QCOMPARE(canvas.ShapeCount(), 2);
        QVERIFY(reddish(canvas.ExportImage().toImage().pixelColor(100, 75)));
        canvas.Redo();
        QCOMPARE(canvas.ShapeCount(), 1);
        // An export does not burn the marks in: the undone line is gone again.
        QVERIFY(!reddish(canvas.ExportImage().toImage().pixelColor(100, 75)));

        // Erasing keeps what can be redone; a new mark drops it.
        canvas.Undo();
        // The first undo brings the erased line back and the second takes the rectangle away. That
        // leaves one shape and two steps to redo.
        canvas.Undo();
        QCOMPARE(canvas.RedoCount(), 2);
        canvas.SetTool(PaintView::Pen);
        drag(canvas, QPointF(150, 20), QPointF(170, 30));
        QCOMPARE(canvas.RedoCount(), 0);
        // With nothing left to redo this must change nothing: the line and the new pen stroke
        // remain.
        canvas.Redo();
        QCOMPARE(canvas.ShapeCount(), 2);
    }

    // Dragging with the eraser takes every mark it crosses.
    void eraserDrag()
    {
        PaintView canvas;
        show(canvas, QSize(300, 200), picture(200, 150));
        canvas.SetTool(PaintView::Line);
        drag(canvas, QPointF(50, 10), QPointF(50, 140));
        drag(canvas, QPointF(100, 10), QPointF(100, 140));
        canvas.SetTool(PaintView::Eraser);
        QWidget* port = canvas.viewport();
        // The press at x = 20 is clear of both lines, at 50 and 100, so it is the moves that have
        // to erase them.
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, canvas.mapFromScene(QPointF(20, 75)));
        QCOMPARE(canvas.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        // One picture pixel at a time, so that no step jumps over a thin line.
        for (int x = 20; x <= 130; x += 1) {
            QMouseEvent move(QEvent::MouseMove, canvas.mapFromScene(QPointF(x, 75)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, canvas.mapFromScene(QPointF(130, 75)));
        QCOMPARE(canvas.ShapeCount(), 0);
        // Two steps for drawing the lines and one for each line erased, even though a single drag
        // took both.
        QCOMPARE(canvas.UndoCount(), 4);
    }

    void fitting_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("scale");
        // A small picture is not enlarged. Otherwise the tighter side decides: 800 by 300 in 400
        // by 300 gives 400/800 = 0.5 and 300/300 = 1, and the smaller wins.
        QTest::newRow("smaller image") << QSize(400, 300) << QSize(200, 100) << 1.0;
        QTest::newRow("wider image") << QSize(400, 300) << QSize(800, 300) << 0.5;
        QTest::newRow("taller image") << QSize(400, 300) << QSize(400, 1200) << 0.25;
    }

    void fitting()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, image);
        QFETCH(double, scale);
        PaintView canvas;
        show(canvas, widget, picture(image.width(), image.height()));
        QCOMPARE(canvas.Scale(), scale);
        // The mask's bounds are taken as the visible picture, for example 400 by 150 for the wider
        // image.
        const QRect shown = canvas.mask().boundingRect();
        QCOMPARE(shown.size(), QSize(int(image.width() * scale), int(image.height() * scale)));
        // One pixel of slack, because QRect::center() rounds down and an odd margin cannot be
        // split evenly.
        QVERIFY(qAbs(shown.center().x() - canvas.rect().center().x()) <= 1);
        QVERIFY(qAbs(shown.center().y() - canvas.rect().center().y()) <= 1);
    }

    // The export is at the picture's own size, the marks where they were
    // drawn on it, whatever the view's scale.
    void exportAtTheImagesOwnResolution()
    {
        PaintView canvas;
        show(canvas, QSize(400, 300), picture(1600, 1200));
        QCOMPARE(canvas.Scale(), 0.25);
        canvas.SetTool(PaintView::Rectangle);
        drag(canvas, QPointF(400, 400), QPointF(1200, 800));
        const QImage out = canvas.ExportImage().toImage();
        QCOMPARE(out.size(), QSize(1600, 1200));
        // The samples are the middle of the top edge, the middle of the left edge, a point inside
        // the frame, which stays white because the rectangle is not filled, and a point well
        // outside it.
        QVERIFY(reddish(out.pixelColor(800, 400)));
        QVERIFY(reddish(out.pixelColor(400, 600)));
        QCOMPARE(out.pixelColor(800, 600), QColor(Qt::white));
        QCOMPARE(out.pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(canvas.ShapeCount(), 1); // the marks stay
    }

    void screenshot()
    {
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZENTRO_SCREENSHOT_DIR is not set");
        // The two fills below cover the whole pixmap, rows 0 to 299 and 300 to 499, so none of its
        // undefined pixels show.
        QPixmap photo(800, 500);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(120, 180, 235));
        sky.setColorAt(1, QColor(210, 230, 250));
        painter.fillRect(0, 0, 800, 300, sky);
        painter.fillRect(0, 300, 800, 200, QColor(90, 150, 80));
        painter.setBrush(QColor(240, 240, 235));
        painter.setPen(Qt::NoPen);
        painter.drawRect(300, 200, 200, 150);
        painter.setBrush(QColor(170, 60, 50));
        painter.drawPolygon(QPolygon({ QPoint(280, 200), QPoint(400, 120), QPoint(520, 200) }));
        painter.end();
        PaintView canvas;
        show(canvas, QSize(560, 350), photo);
        canvas.SetTool(PaintView::Ellipse);
        drag(canvas, QPointF(330, 230), QPointF(470, 340));
        canvas.SetTool(PaintView::Arrow);
        drag(canvas, QPointF(120, 80), QPointF(300, 190));
        canvas.SetPenColor(QColor(30, 90, 220));
        canvas.SetTool(PaintView::Rectangle);
        drag(canvas, QPointF(560, 330), QPointF(740, 460));
        canvas.SetTool(PaintView::Pen);
        QWidget* port = canvas.viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, canvas.mapFromScene(QPointF(600, 80)));
        for (int i = 0; i <= 40; ++i) {
            // The wave goes from x = 600 to 760 in steps of 4, swinging 25 to either side of y =
            // 80.
            const QPointF at(600 + i * 4, 80 + 25 * qSin(i / 4.0));
            QMouseEvent move(QEvent::MouseMove, canvas.mapFromScene(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, canvas.mapFromScene(QPointF(760, 80)));
        // All the moves between one press and one release make a single mark, so the wave adds one
        // to the ellipse, the arrow and the rectangle.
        QCOMPARE(canvas.ShapeCount(), 4);
        // Lets pending repaints run before the canvas is grabbed.
        QTest::qWait(100);
        QDir().mkpath(shots);
        QVERIFY(canvas.grab().save(shots + QStringLiteral("/paint-canvas.png")));
    }
};

// The class is declared in a source file, so the moc output has to be included below for its
// meta-object to exist.
ZENTRO_TEST_MAIN(TestPaintCanvas)
#include "tst_paintcanvas.moc"
