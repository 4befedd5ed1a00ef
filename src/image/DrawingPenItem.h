/*
 * Declares the freehand mark, the one that keeps its whole course instead of just two end points.
 */
#pragma once

#include "image/DrawingItem.h"

#include <QLineF>
#include <QVector>

// A freehand stroke: one segment per drag step; a click is a dot.
class DrawingPenItem : public DrawingItem
{
    Q_OBJECT
public:
    using DrawingItem::DrawingItem;

    QRectF StartAt(const QPointF& point) override;
    QRectF SetPoints(const QPointF& previous, const QPointF& current) override;
    QRectF MoveTo(const QPointF& previous, const QPointF& current) override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QVector<QLineF> Segments() const { return segments; }

private:
    // Expects from to be the point where the last segment ended; otherwise the stroke has a gap.
    void Append(const QPointF& from, const QPointF& to);

    // In drawing order, beginning with the zero-length segment of the press.
    QVector<QLineF> segments;
};
