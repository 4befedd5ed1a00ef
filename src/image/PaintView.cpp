#include "image/PaintView.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr qreal kPenWidth = 3;
constexpr qreal kArrowHead = 14;

QPen shapePen(const QColor& colour)
{
    QPen pen(colour, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

QPainterPath arrowPath(const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    const QLineF shaft(to, from);
    if (shaft.length() > 0) {
        const qreal angle = qDegreesToRadians(shaft.angle());
        for (qreal side : { -0.45, 0.45 }) {
            const QPointF tip = to + QPointF(qCos(angle + side) * kArrowHead, -qSin(angle + side) * kArrowHead);
            path.moveTo(to);
            path.lineTo(tip);
        }
    }
    return path;
}

Qt::CursorShape toolCursor(int tool)
{
    if (tool >= PaintView::Pen && tool <= PaintView::Arrow)
        return Qt::ArrowCursor;
    if (tool == PaintView::Rectangle || tool == PaintView::Ellipse)
        return Qt::CrossCursor;
    return Qt::OpenHandCursor;
}

} // namespace

PaintView::PaintView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this))
{
    setScene(scene_);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    setAlignment(Qt::AlignCenter);
    background_ = scene_->addPixmap(QPixmap());
    background_->setZValue(-1);
    background_->setTransformationMode(Qt::SmoothTransformation);
    SetTool(Pen);
}

PaintView::~PaintView()
{
    qDeleteAll(offScene_);
}

void PaintView::SetPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    background_->setPixmap(pixmap);
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    FitPicture();
}

void PaintView::SetTool(int tool)
{
    tool_ = tool;
    viewport()->setCursor(toolCursor(tool));
}

void PaintView::SetColor(const QColor& colour)
{
    color_ = colour;
}

void PaintView::Undo()
{
    if (undo_.isEmpty())
        return;
    QGraphicsItem* item = undo_.takeLast();
    redo_.append(item);
    Toggle(item);
}

void PaintView::Redo()
{
    if (redo_.isEmpty())
        return;
    QGraphicsItem* item = redo_.takeLast();
    undo_.append(item);
    Toggle(item);
}

QPixmap PaintView::RenderPixmap() const
{
    if (pixmap_.isNull())
        return QPixmap();
    QPixmap out(pixmap_.size());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(pixmap_.size()));
    scene_->render(&painter, area, area);
    return out;
}

int PaintView::ShapeCount() const
{
    return scene_->items().size() - 1;
}

void PaintView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || drawing_ || erasing_) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    pressAt_ = mapToScene(event->pos());
    pressViewAt_ = event->pos();
    const QPen pen = shapePen(color_);
    switch (tool_) {
    case Eraser:
        erasing_ = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
        EraseAt(event->pos());
        return;
    case Line: {
        auto* line = scene_->addLine(QLineF(pressAt_, pressAt_), pen);
        drawing_ = line;
        break;
    }
    case Arrow:
        drawing_ = scene_->addPath(arrowPath(pressAt_, pressAt_), pen);
        break;
    case Rectangle:
        drawing_ = scene_->addRect(QRectF(pressAt_, pressAt_), pen);
        break;
    case Ellipse:
        drawing_ = scene_->addEllipse(QRectF(pressAt_, pressAt_), pen);
        break;
    default: {
        QPainterPath path(pressAt_);
        path.lineTo(pressAt_);
        drawing_ = scene_->addPath(path, pen);
        break;
    }
    }
    event->accept();
}

void PaintView::mouseMoveEvent(QMouseEvent* event)
{
    if (erasing_)
        EraseAt(event->pos());
    else if (drawing_)
        UpdateDrawing(mapToScene(event->pos()));
    QGraphicsView::mouseMoveEvent(event);
}

void PaintView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (erasing_) {
        erasing_ = false;
        viewport()->setCursor(toolCursor(tool_));
        return;
    }
    if (!drawing_)
        return;
    QGraphicsItem* item = drawing_;
    drawing_ = nullptr;
    const bool pen = tool_ < Line || tool_ > Ellipse;
    if (!pen && event->pos() == pressViewAt_) {
        // A click without a drag makes no shape but a dot of a pen.
        scene_->removeItem(item);
        delete item;
        return;
    }
    UpdateDrawing(mapToScene(event->pos()));
    Record(item);
}

void PaintView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    FitPicture();
}

void PaintView::UpdateDrawing(const QPointF& to)
{
    const QRectF box = QRectF(pressAt_, to).normalized();
    if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(drawing_)) {
        line->setLine(QLineF(pressAt_, to));
    } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(drawing_)) {
        rect->setRect(box);
    } else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(drawing_)) {
        ellipse->setRect(box);
    } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(drawing_)) {
        if (tool_ == Arrow) {
            path->setPath(arrowPath(pressAt_, to));
        } else {
            QPainterPath grown = path->path();
            grown.lineTo(to);
            path->setPath(grown);
        }
    }
}

void PaintView::EraseAt(const QPoint& viewPos)
{
    const QRect probe(viewPos - QPoint(2, 2), QSize(5, 5));
    const QList<QGraphicsItem*> hit = items(probe);
    for (QGraphicsItem* item : hit) {
        if (item == background_)
            continue;
        scene_->removeItem(item);
        offScene_.append(item);
        Record(item);
        return;
    }
}

void PaintView::Record(QGraphicsItem* item)
{
    undo_.append(item);
    redo_.clear();
}

void PaintView::Toggle(QGraphicsItem* item)
{
    if (item->scene() == scene_) {
        scene_->removeItem(item);
        offScene_.append(item);
    } else {
        offScene_.removeOne(item);
        scene_->addItem(item);
    }
}

void PaintView::FitPicture()
{
    if (pixmap_.isNull())
        return;
    resetTransform();
    const QSizeF shown = QSizeF(pixmap_.size()).scaled(QSizeF(viewport()->size()), Qt::KeepAspectRatio);
    // Small pictures stay at their own size; large ones are shown whole.
    const qreal factor = qMin<qreal>(1.0, shown.width() / pixmap_.width());
    scale(factor, factor);
    centerOn(scene_->sceneRect().center());
}
