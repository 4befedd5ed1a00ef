/*
 * Reuses the rectangle mark's drag handling and replaces only the hit outline and the painting
 * with an ellipse.
 */
#include "image/DrawingCircleItem.h"

#include <QPainter>

QRectF DrawingCircleItem::MoveTo(const QPointF& previous, const QPointF& current)
{
    const QRectF area = DrawingRectItem::MoveTo(previous, current);
    // The base has just stored a rectangle here; a fresh path drops it.
    path = QPainterPath();
    path.addEllipse(rect);
    return area;
}

void DrawingCircleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    PreparePainter(painter);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y()));
    painter->restore();
}
