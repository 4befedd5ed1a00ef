/*
 * Tracks a rectangle between a fixed corner and a moving one. Painting uses the two corners
 * directly, while rect, which gives the repaint area, reaches only the previous point during the
 * drag.
 */
#include "image/DrawingRectItem.h"

#include <QPainter>

QRectF DrawingRectItem::StartAt(const QPointF& point)
{
    start = end = point;
    rect = QRectF(start, end).normalized();
    // The box has no size yet; boundingRect() adds the pen width plus 1 on each side, so a pen of
    // 1 gives 4 by 4.
    return boundingRect();
}

QRectF DrawingRectItem::SetPoints(const QPointF& previous, const QPointF& current)
{
    end = current;
    rect = QRectF(start, previous).normalized();
    return boundingRect();
}

QRectF DrawingRectItem::MoveTo(const QPointF&, const QPointF& current)
{
    end = current;
    prepareGeometryChange();
    rect = QRectF(start, end).normalized();
    path = QPainterPath();
    path.addRect(rect);
    return boundingRect();
}

QPainterPath DrawingRectItem::shape() const
{
    return path;
}

void DrawingRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    PreparePainter(painter);
    painter->setBrush(Qt::NoBrush);
    // Width and height may be negative: the painter mirrors them.
    painter->drawRect(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y()));
    painter->restore();
}
