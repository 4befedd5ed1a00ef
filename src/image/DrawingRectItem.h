/*
 * Declares the rectangle mark and the drag state that the ellipse mark shares with it.
 */
#pragma once

#include "image/DrawingItem.h"

#include <QPainterPath>

// A rectangle outline between the press and the release.
class DrawingRectItem : public DrawingItem
{
    Q_OBJECT
public:
    using DrawingItem::DrawingItem;

    QRectF StartAt(const QPointF& point) override;
    QRectF SetPoints(const QPointF& previous, const QPointF& current) override;
    QRectF MoveTo(const QPointF& previous, const QPointF& current) override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // The pressed corner; end may lie on either side of it.
    QPointF start;
    QPointF end;
    // The hit outline, replaced at each MoveTo and empty before.
    QPainterPath path;
};
