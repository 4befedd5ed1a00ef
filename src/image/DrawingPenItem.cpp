/*
 * Collects a freehand stroke as a growing list of segments, from which both the painting and the
 * hit outline are made. The box in rect only grows, because earlier segments stay visible.
 */
#include "image/DrawingPenItem.h"

#include <QPainter>
#include <QtMath>

namespace {

// Half a pixel round the segment's box, so that a straight horizontal or
// vertical stroke (a box without area) can still be hit.
QRectF segmentRect(const QLineF& segment)
{
    // The ends are rounded first: (10.2,20.4) to (14.7,20.1) becomes (10,20) to (15,20), and the
    // box spans (9.5,19.5) to (15.5,20.5).
    return QRectF(segment.p1().toPoint(), segment.p2().toPoint()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
}

} // namespace

void DrawingPenItem::Append(const QPointF& from, const QPointF& to)
{
    segments.append(QLineF(from, to));
    // United with the empty box of the press, this yields the new box alone; the press point stays
    // covered because the first segment begins there.
    rect = rect.united(QRectF(from, to).normalized());
}

QRectF DrawingPenItem::StartAt(const QPointF& point)
{
    // A segment without length stands for the press, so a click alone leaves something to paint.
    segments.append(QLineF(point, point));
    rect = QRectF(point, QSizeF(0, 0));
    return boundingRect();
}

QRectF DrawingPenItem::SetPoints(const QPointF& previous, const QPointF& current)
{
    Append(previous, current);
    return boundingRect();
}

QRectF DrawingPenItem::MoveTo(const QPointF& previous, const QPointF& current)
{
    prepareGeometryChange();
    Append(previous, current);
    return boundingRect();
}

QPainterPath DrawingPenItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // overlapping boxes stay inside
    for (const QLineF& segment : segments)
        path.addRect(segmentRect(segment));
    return path;
}

void DrawingPenItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    PreparePainter(painter);
    for (const QLineF& segment : segments) {
        if (qAbs(segment.x1() - segment.x2()) <= 1e-12 && qAbs(segment.y1() - segment.y2()) <= 1e-12)
            painter->drawPoint(segment.p1());
        else
            painter->drawLine(segment);
    }
    painter->restore();
}
