#pragma once

#include "image/DrawingRectItem.h"

// An ellipse outline inscribed in the rectangle between the press and the
// release; it follows the drag as the rectangle does.
class DrawingCircleItem : public DrawingRectItem
{
    Q_OBJECT
public:
    using DrawingRectItem::DrawingRectItem;

    QRectF MoveTo(const QPointF& previous, const QPointF& current) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
