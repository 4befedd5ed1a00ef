#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// What the skinned check box and radio button share: a four-cell indicator
// strip (unchecked, checked, checked and disabled, unchecked and disabled)
// and the text 6 px right of the indicator.

// Four cells of (width - 1) / 4 with a 1-px gap, as high as the strip.
QList<QRect> CutIndicatorStrip(const QPixmap& strip);
int IndicatorCell(bool enabled, bool checked);
// The indicator cell scaled into its rectangle at the opacity, then the text
// centred vertically on the button, a line wider than the button elided;
// an invalid pen keeps the painter's. The
// text's rectangle as drawn, the indicator's without a text.
QRect PaintIndicatorButton(QPainter* painter, const QRect& buttonRect, const QRect& indicator,
                           const QPixmap& strip, const QRect& cell, double opacity, const QString& text,
                           const QColor& pen);
