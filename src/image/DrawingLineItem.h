/*
 * Declares the straight-line mark, whose two end points are all that painting needs.
 */
#pragma once

#include "image/DrawingItem.h"

#include <QPainterPath>

// A straight line from the press to the release.
class DrawingLineItem : public DrawingItem
{
    Q_OBJECT
public:
    using DrawingItem::DrawingItem;

    QRectF StartAt(const QPointF& point) override;
    QRectF SetPoints(const QPointF& previous, const QPointF& current) override;
    QRectF MoveTo(const QPointF& previous, const QPointF& current) override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Set at the press and kept; end takes the newest point of each step.
    QPointF start;
    QPointF end;
    // Filled in MoveTo, so shape() is empty during the drag.
    QPainterPath path;
};
