#include "image/DrawingItem.h"

#include <QPainter>

DrawingItem::DrawingItem(QObject* parent, qreal x, qreal y, qreal width, qreal height)
    : QObject(parent), bounds(x, y, width, height)
{
}

QRectF DrawingItem::boundingRect() const
{
    const qreal grow = width + 1;
    return rect.normalized().adjusted(-grow, -grow, grow, grow).intersected(bounds);
}

void DrawingItem::SetPen(const QColor& colour, int penWidth)
{
    color = colour;
    width = penWidth;
}

void DrawingItem::PreparePainter(QPainter* painter) const
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Round caps: freehand segments meet end to end without gaps, and a
    // click leaves a round dot of the pen's width.
    painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
}
