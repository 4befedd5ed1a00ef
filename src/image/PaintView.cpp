/*
 * Lets the user draw marks over a picture with the mouse, take them back, and export the result.
 * The scene rectangle equals the picture's pixel rectangle, so mouse points mapped to the scene
 * are picture pixels and the export needs no conversion. A press creates a mark, moves extend it,
 * and the release either drops it or records it in the done history. Drawing and erasing share
 * that history: an entry is just an item whose presence in the scene was flipped, so undo and redo
 * flip it again.
 */
#include "image/PaintView.h"

#include "common/TraceLog.h"
#include "image/DrawingArrowItem.h"
#include "image/DrawingCircleItem.h"
#include "image/DrawingLineItem.h"
#include "image/DrawingPenItem.h"
#include "image/DrawingRectItem.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

// Marks that no drag is under way; pressPos and lastPos start with this value and return to it
// after a drawing release.
const QPoint kNoDrag(-1, -1);

} // namespace

PaintView::PaintView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this))
{
    setScene(scene_);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    SetTool(Pen);
}

void PaintView::SetImage(const QPixmap& pixmap)
{
    image = pixmap;
    // drawBackground renews the scaled copy only when the widget's size changes, so a new picture
    // at an unchanged size would otherwise still show the old one.
    fitted_ = QPixmap();
    scene_->setSceneRect(QRectF(pixmap.rect()));
    updateGeometry();
    FitToView();
}

void PaintView::SetPenColor(const QColor& colour)
{
    penColor = colour;
}

void PaintView::SetTool(int code)
{
    tool = code;
    if (code == Pen || code == Line || code == Arrow)
        viewport()->setCursor(Qt::ArrowCursor);
    else if (code == Rectangle || code == Ellipse)
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->setCursor(Qt::OpenHandCursor);
}

// The history does not store whether an entry was a drawing or an erasure; the item's current
// scene tells. Draw then erase leaves the same item twice in doneItems: the first undo puts it
// back, the second takes it out.
void PaintView::Toggle(DrawingItem* item)
{
    if (item->scene() == scene_)
        scene_->removeItem(item);
    else
        scene_->addItem(item);
}

void PaintView::Undo()
{
    if (doneItems.isEmpty())
        return;
    DrawingItem* item = doneItems.takeLast();
    undoneItems.append(item);
    Toggle(item);
}

void PaintView::Redo()
{
    if (undoneItems.isEmpty())
        return;
    DrawingItem* item = undoneItems.takeLast();
    doneItems.append(item);
    Toggle(item);
}

QPixmap PaintView::ExportImage()
{
    if (image.isNull())
        return QPixmap();
    // Into a copy: the picture stays clean, so that a mark undone after an
    // export is gone from the next one.
    QPixmap marked = image.copy();
    {
        // The inner block ends the painter before the pixmap is returned. Source and target are
        // the same rectangle, so marks land at full resolution whatever the view's scale.
        QPainter painter(&marked);
        const QRectF area(image.rect());
        // The scene has no background of its own: only the marks are drawn.
        scene_->render(&painter, area, area, Qt::KeepAspectRatio);
    }
    WriteTraceLog(2, QStringLiteral("PaintView::ExportImage"), "[%dx%d, %d marks]", image.width(),
                  image.height(), ShapeCount());
    return marked;
}

int PaintView::ShapeCount() const
{
    int n = 0;
    // The cast counts only drawing items; a mark still being dragged is already in the scene and
    // counts too.
    for (QGraphicsItem* item : scene_->items())
        n += dynamic_cast<DrawingItem*>(item) != nullptr;
    return n;
}

DrawingItem* PaintView::CreateItem(int code, const QRectF& sceneRect)
{
    const qreal x = sceneRect.x(), y = sceneRect.y(), w = sceneRect.width(), h = sceneRect.height();
    DrawingItem* item = nullptr;
    switch (code) {
    case Rectangle:
        item = new DrawingRectItem(this, x, y, w, h);
        break;
    case Ellipse:
        item = new DrawingCircleItem(this, x, y, w, h);
        break;
    case Arrow:
        item = new DrawingArrowItem(this, x, y, w, h);
        break;
    case Line:
        item = new DrawingLineItem(this, x, y, w, h);
        break;
    default:
        item = new DrawingPenItem(this, x, y, w, h);
        break;
    }
    // Colour and width are fixed at creation, so a later SetPenColor leaves existing marks as they
    // are.
    item->SetPen(penColor, penWidth);
    return item;
}

DrawingItem* PaintView::ItemAt(int x, int y) const
{
    // Both corners are inclusive, so a hit at (10, 20) searches a 3 by 3 square from (9, 19) to
    // (11, 21), which makes thin lines easier to catch. The list comes topmost first, so
    // overlapping marks are erased one at a time from the top.
    const QList<QGraphicsItem*> hit
        = items(QRect(QPoint(x - 1, y - 1), QPoint(x + 1, y + 1)), Qt::IntersectsItemShape);
    return hit.isEmpty() ? nullptr : dynamic_cast<DrawingItem*>(hit.first());
}

void PaintView::EraseAt(const QPoint& viewPos)
{
    if (DrawingItem* item = ItemAt(viewPos.x(), viewPos.y())) {
        // The item is removed but not deleted: the history keeps the pointer so that Undo can put
        // it back.
        doneItems.append(item);
        scene_->removeItem(item);
    }
}

void PaintView::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (Drawing()) {
        const QPoint p = mapToScene(event->pos()).toPoint();
        pressPos = lastPos = p;
        currentItem = CreateItem(tool, scene_->sceneRect());
        currentItem->StartAt(p);
        scene_->addItem(currentItem);
    } else {
        viewport()->setCursor(Qt::ClosedHandCursor);
        // Erasing uses view coordinates because the item search does; drawing maps to the scene
        // instead.
        EraseAt(event->pos());
    }
}

void PaintView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (Drawing()) {
        if (pressPos == kNoDrag || !currentItem)
            return;
        const QPoint p = mapToScene(event->pos()).toPoint();
        scene_->invalidate(currentItem->SetPoints(lastPos, p));
        lastPos = p;
    } else {
        EraseAt(event->pos());
    }
}

void PaintView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (!Drawing()) {
        viewport()->setCursor(Qt::OpenHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton || pressPos == kNoDrag || !currentItem)
        return;
    const QPoint p = mapToScene(event->pos()).toPoint();
    DrawingItem* item = currentItem;
    currentItem = nullptr;
    // A drag that ends exactly where it began counts as a click too. Such a mark never reached the
    // history, so it can be deleted here.
    if (p == pressPos && tool != Pen) {
        // A click draws nothing but a pen's dot.
        scene_->removeItem(item);
        delete item;
    } else {
        scene_->invalidate(item->MoveTo(lastPos, p));
        doneItems.append(item);
        // A new mark starts a new branch, so marks undone earlier can no longer be redone.
        undoneItems.clear();
    }
    pressPos = lastPos = kNoDrag;
}

void PaintView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    FitToView();
}

// Shrinks the view to show the whole picture and masks the widget to the picture's area in its
// centre. A 1200 by 600 picture in a 600 by 400 widget gives min(0.5, 0.67) = 0.5, hence a 600 by
// 300 mask. The transform is replaced, not multiplied, so repeated resizes do not add up.
void PaintView::FitToView()
{
    if (image.isNull())
        return;
    if (width() < image.width() || height() < image.height())
        scale = qMin(double(width()) / double(image.width()), double(height()) / double(image.height()));
    else
        scale = 1.0;
    setTransform(QTransform::fromScale(scale, scale));
    const int w = int(image.width() * scale);
    const int h = int(image.height() * scale);
    const QRect r = rect();
    const int left = (r.left() + r.right()) / 2 - w / 2;
    const int top = (r.top() + r.bottom()) / 2 - h / 2;
    setMask(QRegion(left, top, w, h));
}

void PaintView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->fillRect(exposed, Qt::gray);
    if (!image.isNull()) {
        // The target is in scene units, so the view's transform shrinks it: a 600 by 300 copy
        // drawn into 1200 by 600 at scale 0.5 covers about its own number of pixels.
        const QRectF target(image.rect());
        if (width() >= image.width() && height() >= image.height())
            painter->drawPixmap(target, image, QRectF(image.rect()));
        else {
            // Scaled once per size, not at every repaint (each mark drawn or
            // undone repaints).
            if (fitted_.isNull() || fittedFor_ != size()) {
                fitted_ = image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                fittedFor_ = size();
            }
            painter->drawPixmap(target, fitted_, QRectF(fitted_.rect()));
        }
    }
    painter->restore();
}
