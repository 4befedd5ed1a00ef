#pragma once

#include <QColor>
#include <QHash>
#include <QRectF>
#include <QString>

class QPainter;

// The SVG icons under resources/skin/glyphs/ ("bell" is outline/bell.svg,
// "filled/bell" filled/bell.svg), drawn in one colour with their ink fitted
// into a box.
class GlyphSet
{
public:
    explicit GlyphSet(const QString& folder);

    bool Contains(const QString& name) const;
    // Draws the glyph's ink scaled into box (aspect kept, centred). strokeWidth
    // is in the icon's own 24-unit grid; 0 keeps the icon's own width.
    bool Draw(QPainter* painter, const QString& name, const QRectF& box, const QColor& colour,
              double strokeWidth = 0) const;
    QString LastError() const { return error_; }

private:
    QByteArray Source(const QString& name, const QColor& colour, double strokeWidth) const;
    QRectF InkBox(const QString& name, double strokeWidth) const;

    QString folder_;
    mutable QHash<QString, QRectF> inkBoxes_;
    mutable QString error_;
};
