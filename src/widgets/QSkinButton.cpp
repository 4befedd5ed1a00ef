/*
 * Paints a push button from one strip and four cell rectangles, indexed by State. Both skin
 * setters replace the strip and the rectangles together and drop the cut cells. paintEvent takes
 * exactly four rectangles as the sign that a skin is set and otherwise leaves the drawing to
 * QPushButton. With a skin, CurrentState picks the cell from the enabled, hover and down states,
 * and PaintCell draws the picture, then the text, then the badges.
 */
#include "widgets/QSkinButton.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "widgets/SkinStates.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kBadgePointSize = 7;

} // namespace

QSkinButton::QSkinButton(QWidget* parent) : QPushButton(parent) { }

QSkinButton::QSkinButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { }

bool QSkinButton::SetSkinPixmap(const QPixmap& strip, bool wholeImage)
{
    stateRects_.clear();
    strip_ = strip;
    // PaintCell cuts a cell only when its entry is null, so entries left here would go on showing
    // the old strip.
    for (QPixmap& cut : cells_)
        cut = QPixmap();
    if (wholeImage) {
        for (int i = 0; i < 4; ++i)
            stateRects_.append(strip.rect());
    } else {
        // Four pictures with a 1-px gap between them in the skin's own
        // pixels, cut where the DPI scaling put them; a strip narrower than
        // 4 px gives empty cells, which paint nothing.
        for (int i = 0; i < 4; ++i)
            stateRects_.append(ScaledStripCell(strip.size(), i, 4));
    }
    update();
    return true;
}

bool QSkinButton::SetSkinPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                 const QPixmap& disabled)
{
    // The order must be that of State, whose value indexes the rectangles.
    const QPixmap pictures[4] = { normal, hover, pressed, disabled };
    int width = 0;
    for (const QPixmap& picture : pictures)
        width += picture.width();
    // Pictures 20, 20, 24 and 20 px wide give a strip of 84 px with cells at 0, 20, 40 and 64. The
    // normal picture sets the height; if it is null, the strip stays null and no cell is painted.
    QPixmap strip;
    if (width > 0 && normal.height() > 0) {
        strip = QPixmap(width, normal.height());
        strip.fill(Qt::transparent);
    }
    stateRects_.clear();
    QPainter painter;
    // A painter cannot begin on a null pixmap, so the later steps ask isActive().
    if (!strip.isNull())
        painter.begin(&strip);
    int x = 0;
    for (const QPixmap& picture : pictures) {
        if (painter.isActive() && !picture.isNull())
            painter.drawPixmap(x, 0, picture);
        stateRects_.append(QRect(x, 0, picture.width(), picture.height()));
        x += picture.width();
    }
    // The painter lets go of the strip before strip_ shares it.
    if (painter.isActive())
        painter.end();
    strip_ = strip;
    for (QPixmap& cut : cells_)
        cut = QPixmap();
    update();
    return true;
}

void QSkinButton::SetFontBold(bool bold)
{
    setFont(AppFont(this).SetBold(bold).ToFont());
}

void QSkinButton::SetFontPointSize(int pointSize)
{
    setFont(AppFont(this).SetPointSize(pointSize, true).ToFont());
}

void QSkinButton::SetFontUnderline(bool underline)
{
    setFont(AppFont(this).SetUnderline(underline).ToFont());
}

QSkinButton::State QSkinButton::CurrentState() const
{
    if (!isEnabled())
        return Disabled;
    // Pressed needs the pointer over the button as well: one held down with the space bar alone
    // stays Normal.
    if (hovered_)
        return isDown() ? Pressed : Hover;
    return Normal;
}

QPoint QSkinButton::BadgePosition() const
{
    // The shifts add up to make room for more digits: with badgePos 16 and a scale of 1, a count
    // of 9 is drawn at 16, 10 at 13 and 100 at 7.
    int x = DpiScaled(badgePos);
    if (count >= 10)
        x -= DpiScaled(3);
    if (count >= 100)
        x -= DpiScaled(6);
    return QPoint(x, 0);
}

bool QSkinButton::event(QEvent* event)
{
    ShowSkinEnterHints(this, event, hoverCursor, hoverText);
    TrackSkinHover(this, event, &hovered_);
    return QPushButton::event(event);
}

void QSkinButton::paintEvent(QPaintEvent* event)
{
    // No setter has run yet. In this case only a count of 1 or more gets a badge, and badgeText is
    // not drawn.
    if (stateRects_.size() != 4) {
        QPushButton::paintEvent(event);
        if (count >= 1) {
            QPainter painter(this);
            DrawCountBadge(&painter, kBadgePointSize, BadgePosition(), count);
        }
        return;
    }

    QPainter painter(this);
    PaintStyleBackground(this, &painter);

    const State state = CurrentState();
    // A disabled button gets neither a fill colour nor a focus frame.
    if (state == Disabled) {
        PaintCell(&painter, Disabled);
        return;
    }
    const bool over = state == Hover || state == Pressed;
    // bgColor does not stand in for an unset hoverBgColor: under the pointer there is then no
    // fill.
    const QColor& fill = over ? hoverBgColor : bgColor;
    if (fill.isValid())
        painter.fillRect(rect(), fill);
    PaintCell(&painter, state);
    // The focus frame comes last, so that neither the fill nor the picture covers it.
    if (state == Pressed || !hasFocus())
        return;
    PaintFocusFrame(this, &painter);
}

void QSkinButton::PaintCell(QPainter* painter, State state)
{
    QRect target = rect();
    // Each half is rounded down by itself: an image 21 px wide in a button of 100 starts at 50 -
    // 10 = 40.
    if (imageSize.isValid()) {
        target = QRect(width() / 2 - imageSize.width() / 2, height() / 2 - imageSize.height() / 2,
                       imageSize.width(), imageSize.height());
    }
    // Only the corner moves. Without a valid imageSize the target keeps the button's full size, so
    // its far edges fall outside the button.
    if (!imagePos.isNull())
        target.moveTopLeft(imagePos);

    // QPixmap::copy of an empty rectangle would copy the whole strip.
    const QRect cell = stateRects_.at(state);
    if (!strip_.isNull() && !cell.isEmpty()) {
        QPixmap& picture = cells_[state];
        if (picture.isNull())
            picture = strip_.copy(cell);
        // One slice width of 0 is enough to turn slicing off; the picture is then stretched as a
        // whole.
        if (sliceWidths[0] != 0 && sliceWidths[1] != 0 && sliceWidths[2] != 0) {
            // The slice widths count the skin's own pixels, so the right slice is found from the
            // cell's unscaled width: in a cell of 60 with slices 10, 40 and 10 it starts at 50.
            // The middle keeps at least 1 px after scaling.
            const int own = UnscaledPixmapSize(picture.size()).width();
            const auto scaled = [&](int left, int width) {
                return ScaledCropRect(picture.size(), QRect(left, 0, width, 1)).width();
            };
            DrawThreeSlicePixmap(painter, target, picture, scaled(0, sliceWidths[0]),
                                 qMax(1, scaled(sliceWidths[0], sliceWidths[1])),
                                 scaled(own - sliceWidths[2], sliceWidths[2]));
        }
        else
            painter->drawPixmap(target, picture);
    }
    // Outside the test above, so a button with an empty cell still shows its text and badges.
    PaintText(painter, state == Hover || state == Pressed);
    PaintBadges(painter);
}

void QSkinButton::PaintText(QPainter* painter, bool hoverMode)
{
    if (!textVisible || text().trimmed().isEmpty())
        return;
    // The area is moved, not shrunk: centred text shifts by textPos, while left-aligned text
    // starts there.
    QRect area = rect();
    if (!textPos.isNull())
        area.moveTopLeft(textPos);
    const int flags = textAlign != 0 ? textAlign : int(Qt::AlignCenter);

    // Under the pointer, without highlightText, textColor is passed over: an unset hoverTextColor
    // leaves the SkinTextColor one. With highlightText set, hovering changes nothing. A valid
    // disabledTextColor overrides them all while the button is disabled.
    QColor colour = SkinTextColor(this);
    if (highlightText.isEmpty() && hoverMode) {
        if (hoverTextColor.isValid())
            colour = hoverTextColor;
    } else if (textColor.isValid()) {
        colour = textColor;
    }
    if (!isEnabled() && disabledTextColor.isValid())
        colour = disabledTextColor;

    painter->save();
    painter->setFont(font());
    if (highlightText.isEmpty()) {
        painter->setPen(colour);
        painter->drawText(area, flags, text());
    } else {
        PaintHighlightedText(painter, area, flags, colour);
    }
    painter->restore();
}

void QSkinButton::PaintHighlightedText(QPainter* painter, const QRect& rect, int flags, const QColor& colour)
{
    // The flags only decide where the line starts; each piece is then drawn left-aligned and
    // vertically centred from x, which drawPiece moves on.
    const QString whole = text();
    const QFont plainFont = font();
    QFont boldFont = plainFont;
    boldFont.setWeight(75);
    const QColor marked = highlightColor.isValid() ? highlightColor : SkinTextColor(this);

    // The pieces follow one another from the left edge of the whole text's box.
    int x = QFontMetrics(plainFont).boundingRect(rect, flags, whole).left();
    auto drawPiece = [&](const QString& piece, const QFont& pieceFont, const QColor& pen) {
        if (piece.isEmpty())
            return;
        painter->setFont(pieceFont);
        painter->setPen(pen);
        // Bold pieces can push x past the right edge. With the edge at 99 and x at 110 the width
        // would be -10; it is kept at 1, and TextDontClip still shows the piece.
        const QRect pieceRect(x, rect.top(), qMax(1, rect.right() - x + 1), rect.height());
        painter->drawText(pieceRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, piece);
        // The advance, unlike a bounding width, includes the spacing to the next character, so the
        // pieces join up as one line.
        x += QFontMetrics(pieceFont).horizontalAdvance(piece);
    };

    // Splits "abcab" with "ab" marked into "ab", "c" and "ab"; the empty pieces between are
    // skipped. The loop ends only because highlightText is not empty, which PaintText checks
    // before the call: an empty one would be found at the same place again and again.
    int from = 0;
    for (;;) {
        const int at = whole.indexOf(highlightText, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        drawPiece(whole.mid(from, at - from), plainFont, colour);
        drawPiece(whole.mid(at, highlightText.size()), boldFont, marked);
        from = at + highlightText.size();
    }
    drawPiece(whole.mid(from), plainFont, colour);
}

void QSkinButton::PaintBadges(QPainter* painter)
{
    // Both badges share one position, so with both set the text lies over the count. The count
    // shifts the text badge too.
    if (count != 0)
        DrawCountBadge(painter, kBadgePointSize, BadgePosition(), count);
    if (!badgeText.isEmpty())
        DrawTextBadge(painter, kBadgePointSize, BadgePosition(), badgeText);
}
