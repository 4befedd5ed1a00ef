/*
 * Draws an arrow and keeps its head, repaint box and hit outline in step with the drag. Each drag
 * step resets the box and then lets ComputeHead enlarge it, so the box must be set first. The hit
 * outline is built in MoveTo alone, so shape() is empty until the release.
 */
#include "image/DrawingArrowItem.h"

#include <QPainter>

namespace {

constexpr qreal kHeadDepth = 7;
constexpr qreal kShapeDepth = 8;
constexpr qreal kRepaintMargin = 7;

QPointF toPoint(const QVector2D& v)
{
    return v.toPointF();
}

} // namespace

QRectF DrawingArrowItem::StartAt(const QPointF& point)
{
    start = end = point;
    rect = QRectF(point, QSizeF(0, 0));
    return rect;
}

QRectF DrawingArrowItem::SetPoints(const QPointF& previous, const QPointF& current)
{
    end = current;
    rect = QRectF(start, previous).normalized();
    ComputeHead();
    const qreal m = kRepaintMargin;
    return boundingRect().adjusted(-m, -m, m, m);
}

QRectF DrawingArrowItem::MoveTo(const QPointF&, const QPointF& current)
{
    end = current;
    // Called before rect changes, because boundingRect() is derived from rect.
    prepareGeometryChange();
    rect = QRectF(start, end).normalized();
    ComputeHead();
    BuildShape();
    const qreal m = kRepaintMargin;
    return boundingRect().adjusted(-m, -m, m, m);
}

// Sets the two unit vectors and the closed head, then widens rect to hold it. From (0,0) to
// (100,0) the direction is (1,0), the normal (0,-1), and the base corners are (93,7) and (93,-7).
void DrawingArrowItem::ComputeHead()
{
    head.clear();
    const QVector2D d(start - end);
    // normalized() of a zero vector is zero: a zero-length arrow's head
    // collapses onto its tip.
    normal = QVector2D(-d.y(), d.x()).normalized();
    direction = QVector2D(end - start).normalized();
    const QPointF b1 = end - kHeadDepth * toPoint(direction + normal);
    const QPointF b2 = end - kHeadDepth * toPoint(direction - normal);
    head << end << b1 << b2 << end;
    rect = rect.united(head.boundingRect().adjusted(-2, -2, 2, 2));
}

void DrawingArrowItem::BuildShape()
{
    QPolygonF tip;
    tip << end + toPoint(direction) << end - kShapeDepth * toPoint(direction + normal)
        << end - kShapeDepth * toPoint(direction - normal) << end + toPoint(direction);
    rect = rect.united(tip.boundingRect());
    const QVector2D u = QVector2D(start - end).normalized();
    const float ux = u.x();
    // o offsets the band to both sides of the line. Near the axes it is a fixed diagonal: for a
    // horizontal line the last formula would give an offset along the line, and the band would
    // have no area.
    QPointF o;
    if ((ux > -1.1f && ux < -0.9f) || (ux > -0.1f && ux < 0.01f))
        o = QPointF(1, -1);
    else if ((ux > 0 && ux < 0.1f) || (ux > 0.9f && ux < 1.1f))
        o = QPointF(1, 1);
    else
        o = QPointF(u.x(), -u.y());
    QPolygonF band;
    band << end - o << end + o << start + o << start - o << end - o;
    shapePath = QPainterPath();
    shapePath.addPolygon(tip.united(band));
}

QPainterPath DrawingArrowItem::shape() const
{
    return shapePath;
}

void DrawingArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    PreparePainter(painter);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    painter->drawLine(start, end);
    painter->drawPolygon(head, Qt::OddEvenFill);
    painter->restore();
}
