/*
 * Tracks a straight line from a fixed start to a moving end and paints it from those two points,
 * while rect serves only for the repaint area.
 */
#include "image/DrawingLineItem.h"

#include <QPainter>

QRectF DrawingLineItem::StartAt(const QPointF& point)
{
    start = end = point;
    rect = QRectF(start, end).normalized();
    return rect;
}

QRectF DrawingLineItem::SetPoints(const QPointF& previous, const QPointF& current)
{
    end = current;
    // The box reaches the previous point, so the answer covers the line as the step before left
    // it.
    rect = QRectF(start, previous).normalized();
    return boundingRect();
}

QRectF DrawingLineItem::MoveTo(const QPointF&, const QPointF& current)
{
    end = current;
    prepareGeometryChange();
    rect = QRectF(start, end).normalized();
    path.moveTo(start);
    path.lineTo(end);
    return boundingRect();
}

QPainterPath DrawingLineItem::shape() const
{
    return path;
}

void DrawingLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    PreparePainter(painter);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(start, end);
    painter->restore();
}
