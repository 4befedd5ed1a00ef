/*
 * Cuts a picture strip into four state cells, picks the cell for a state and paints that cell with
 * a text beside it. The index from IndicatorCell addresses the list from CutIndicatorStrip, and
 * the chosen cell goes to PaintIndicatorButton. No state is kept between calls.
 */
#include "widgets/SkinIndicator.h"

#include <QPainter>

QList<QRect> CutIndicatorStrip(const QPixmap& strip)
{
    // A strip 71 px wide gives 70 / 4 = 17, so cells start at x = 0, 18, 36 and 54. A null strip
    // gives empty cells, for which no picture is painted.
    const int cell = qMax(0, (strip.width() - 1) / 4);
    QList<QRect> cells;
    for (int i = 0; i < 4; ++i)
        cells.append(QRect(i * (cell + 1), 0, cell, strip.height()));
    return cells;
}

int IndicatorCell(bool enabled, bool checked)
{
    if (enabled)
        return checked ? 1 : 0;
    // Disabled cells run the other way round: checked is 2, unchecked 3.
    return checked ? 2 : 3;
}

QRect PaintIndicatorButton(QPainter* painter, const QRect& buttonRect, const QRect& indicator,
                           const QPixmap& strip, const QRect& cell, double opacity, const QString& text,
                           const QColor& pen)
{
    if (!strip.isNull() && !cell.isEmpty()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->setOpacity(opacity);
        painter->drawPixmap(indicator, strip, cell);
        painter->restore();
    }
    if (text.isEmpty())
        return indicator;
    const QRect area(QPoint(indicator.right() + 6, buttonRect.top()), buttonRect.bottomRight());
    // A text wider than the button shows where it is cut.
    const QString shown = text.contains(QLatin1Char('\n'))
        ? text
        : painter->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, area.width()));
    QRect box = painter->fontMetrics().boundingRect(area, Qt::AlignLeft | Qt::AlignTop, shown);
    // bottom() is top() + height - 1: on a button from 0 to 19, a box 13 px high gets 9 - 6 = 3 as
    // its top.
    box.moveTop((buttonRect.top() + buttonRect.bottom()) / 2 - (box.bottom() - box.top()) / 2);
    painter->save();
    if (pen.isValid())
        painter->setPen(pen);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
    return box;
}
