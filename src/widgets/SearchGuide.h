#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

// How a search field's hint fits its place, one way for every field: the
// field's type where it fits; else a smaller type, down to 7 points; else
// two lines, broken where the language allows, in a type from the field's
// down to 6 points. Each wording is tried so in turn (the full one first,
// shorter ones after it); where none fits, the last is cut at its end.
class SearchGuide
{
public:
    static SearchGuide Fit(const QFont& type, const QRect& room, const QStringList& wordings);
    // The lines centred on the room's height, each from its left edge.
    void Draw(QPainter* painter, const QRect& room, const QColor& colour) const;

    QFont font;
    QStringList lines;
    // False when the lines are cut.
    bool whole = false;
};
