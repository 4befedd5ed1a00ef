/*
 * Redraws one primitive, the item-view drop indicator, in AccentColor and hands the others to the
 * proxied style.
 */
#include "feed/DropStyle.h"

#include "constants/Palette.h"

#include <QPainter>
#include <QStyleOption>

DropStyle::DropStyle(QStyle* base) : QProxyStyle(base) { }

void DropStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_IndicatorItemViewItemDrop) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(AccentColor);
    pen.setWidth(2);
    painter->setPen(pen);
    if (option->rect.height() == 0) {
        // Between rows: a line across the list's width.
        const int width = widget ? widget->width() : option->rect.right();
        painter->drawLine(QPoint(0, option->rect.top()), QPoint(width, option->rect.top()));
    } else {
        // A 2-px pen reaches one pixel to either side of its path, so the 1-px inset keeps the
        // frame inside the item's rectangle.
        painter->drawRect(option->rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
