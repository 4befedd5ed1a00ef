/*
 * Declares the arrow mark, which adds a head and a hit outline to the common steps of a drag.
 */
#pragma once

#include "image/DrawingItem.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QVector2D>

// A line from the press to the release with a filled head at the release.
class DrawingArrowItem : public DrawingItem
{
    Q_OBJECT
public:
    using DrawingItem::DrawingItem;

    QRectF StartAt(const QPointF& point) override;
    QRectF SetPoints(const QPointF& previous, const QPointF& current) override;
    QRectF MoveTo(const QPointF& previous, const QPointF& current) override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // A closed polygon of four points, the tip first and last; empty until the first step after
    // the press.
    QPolygonF Head() const { return head; }
    QVector2D Direction() const { return direction; }
    QVector2D Normal() const { return normal; }

private:
    void ComputeHead();
    void BuildShape();

    // Fixed at the press; only end moves with the drag.
    QPointF start;
    QPointF end;
    QPolygonF head;
    QVector2D normal;
    QVector2D direction;
    // Tip and line band merged, filled by BuildShape.
    QPainterPath shapePath;
};
