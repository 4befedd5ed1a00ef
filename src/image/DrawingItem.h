#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QRectF>

class QPainter;

// One mark drawn over a picture on the drawing canvas. The canvas starts it
// at the press, feeds it every drag step and finishes it on release; each
// step answers the area to repaint. The mark never reaches beyond the
// canvas rectangle it was made for.
class DrawingItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    DrawingItem(QObject* parent, qreal x, qreal y, qreal width, qreal height);

    virtual QRectF StartAt(const QPointF& point) = 0;
    virtual QRectF SetPoints(const QPointF& previous, const QPointF& current) = 0;
    // The last step; the only one that tells the scene the geometry changes.
    virtual QRectF MoveTo(const QPointF& previous, const QPointF& current) = 0;

    QRectF boundingRect() const override;
    void SetPen(const QColor& colour, int penWidth);

protected:
    // The pen and render hints every mark paints with; the caller saves and
    // restores the painter around it.
    void PreparePainter(QPainter* painter) const;

    QRectF rect;
    QColor color;
    int width = 1;
    QRectF bounds;
};
