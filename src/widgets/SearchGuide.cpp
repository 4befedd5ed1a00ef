/*
 * Chooses how a hint fits its room and draws that choice. Fit takes the wordings in order and
 * tries each on one line in ever smaller type, then on two lines, before it turns to the next. The
 * first that fits wins, so a full wording in small type beats a shorter one in the field's own
 * type. The result carries the font and the lines, which Draw stacks in the room.
 */
#include "widgets/SearchGuide.h"

#include "common/PaintHelpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

// Measured as Draw shows a line: eliding compares the text's exact width,
// which a rounded advance can put a fraction of a pixel inside the room.
bool readsWhole(const QFont& font, const QString& text, int width)
{
    return ElidedText(font, text, Qt::ElideRight, width) == text;
}

bool fitsOnOneLine(const QFont& font, const QRect& room, const QString& text)
{
    return readsWhole(font, text, room.width()) && DrawnLineHeight(font, text) <= room.height();
}

// The last break opportunity whose two parts both fit, as two lines.
QStringList twoLines(const QFont& font, const QRect& room, const QString& text)
{
    QList<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    // Breaks are stored last first, so the first line becomes as long as fits: "Find people or
    // rooms" is tried as "Find people or" and "rooms" before "Find people" and "or rooms".
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaks.prepend(at);
    for (int at : breaks) {
        // Trimming drops the blank at the break, which would otherwise count towards the width.
        const QString first = text.left(at).trimmed();
        const QString second = text.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty() || !readsWhole(font, first, room.width()))
            continue;
        // An earlier break only makes the second line longer, so the search ends here.
        if (!readsWhole(font, second, room.width()))
            break;
        if (DrawnLineHeight(font, first) + DrawnLineHeight(font, second) > room.height())
            break;
        return { first, second };
    }
    return {};
}

} // namespace

SearchGuide SearchGuide::Fit(const QFont& type, const QRect& room, const QStringList& wordings)
{
    SearchGuide guide;
    guide.font = type;
    QStringList tried;
    for (const QString& wording : wordings) {
        if (!wording.isEmpty())
            tried << wording;
    }
    if (tried.isEmpty())
        return guide;
    // Negative for a type set in pixels; each wording then gets a single try, on one line.
    const qreal full = type.pointSizeF();
    for (const QString& wording : qAsConst(tried)) {
        // Set ahead of the tests. If this wording fails, the next one or the lines after the loop
        // overwrite both.
        guide.lines = QStringList { wording };
        guide.whole = true;
        if (fitsOnOneLine(type, room, wording))
            return guide;
        // A type set in pixels keeps its size.
        if (full <= 0)
            continue;
        QFont candidate = type;
        // From 10 points this tries 9, 8 and 7; the two-line pass below starts again at 10 and
        // goes down to 6.
        for (qreal points = full - 1; points >= 7; points -= 1) {
            candidate.setPointSizeF(points);
            if (fitsOnOneLine(candidate, room, wording)) {
                guide.font = candidate;
                return guide;
            }
        }
        for (qreal points = full; points >= 6; points -= 1) {
            candidate.setPointSizeF(points);
            const QStringList lines = twoLines(candidate, room, wording);
            if (!lines.isEmpty()) {
                guide.font = candidate;
                guide.lines = lines;
                return guide;
            }
        }
    }
    guide.font = type;
    // The wording is stored uncut, and whole tells that it does not fit.
    guide.lines = QStringList { tried.last() };
    guide.whole = false;
    return guide;
}

void SearchGuide::Draw(QPainter* painter, const QRect& room, const QColor& colour) const
{
    if (!painter || lines.isEmpty())
        return;
    QList<int> heights;
    int total = 0;
    for (const QString& line : lines) {
        // The larger height is taken, so glyphs that stand taller than the font's own height get
        // their room.
        heights << qMax(QFontMetrics(font).height(), DrawnLineHeight(font, line));
        total += heights.last();
    }
    // Two lines of 12 in a room of 30 start 3 and 15 below its top. A total above the room's
    // height makes the offset negative, so the lines spill over at both ends.
    int top = room.top() + (room.height() - total) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect place(room.left(), top, room.width(), heights.at(i));
        DrawTextInRectWithFont(painter, place, Qt::AlignLeft | Qt::AlignVCenter, lines.at(i), font, colour,
                               true, false);
        top += heights.at(i);
    }
}
