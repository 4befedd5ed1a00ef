/*
 * Draws and measures text, badges, rounded shapes and emoji text through a caller's QPainter.
 * Plain text goes through DrawTextInRectWithFont and TextBoundingRect, which share the wrapping in
 * shownForFlags so that measured lines match drawn ones; text that may hold emoji goes through a
 * temporary QTextDocument filled by buildDocument. Settings changed on the caller's painter stand
 * between save and restore, so its state survives. The two resource pixmaps and the cache in
 * RoundPixmap are the only state kept between calls, and like other QPixmap work they belong to
 * the GUI thread.
 */
#include "common/PaintHelpers.h"

#include "common/AppFont.h"
#include "common/Highlighter.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "platform/SystemFacts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Returned when nothing was drawn or no bounds were asked for. It is an invalid rectangle, a case
// LineBottom handles.
const QRect kNullRect;
constexpr int kCentred = Qt::AlignCenter; // 0x84
constexpr int kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter; // 0x81

// Kept for the life of the process; loaded while still null.
const QPixmap& badgeBackground()
{
    // Made at the first call, when the application exists; a QPixmap at namespace scope would be
    // constructed before it.
    static QPixmap pixmap;
    if (pixmap.isNull())
        pixmap = ResourcePixmap(QStringLiteral("bg_noti.png"));
    return pixmap;
}

const QPixmap& videoPlayIcon()
{
    static QPixmap pixmap;
    if (pixmap.isNull())
        pixmap = ResourcePixmap(QStringLiteral("btn_video.png"));
    return pixmap;
}

QFont sizedFont(const AppFont& base, int pointSize, bool bold)
{
    AppFont font(base);
    font.SetPointSize(pointSize, true).SetBold(bold);
    return font.ToFont();
}

void colourAllText(QTextDocument* document, const QColor& colour)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    // Only the foreground is set in this format, so merging it leaves the font and the other
    // properties of the text as they were.
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

// Margin 0, the font and colour, emoji as images; true when any image went in.
bool buildDocument(QTextDocument* document, const QFont& font, const QColor& colour, const QString& text,
                   int emojiWidth, int emojiHeight)
{
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    document->setPlainText(text);
    // The colour is merged into characters that are already there, so this has to follow
    // setPlainText; the emoji are replaced last, once the text has its format.
    colourAllText(document, colour);
    return InsertEmojiImages(document, emojiWidth, emojiHeight);
}

void setNoWrap(QTextDocument* document)
{
    // defaultTextOption returns a copy, so the change takes effect only when it is set back.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(option);
}

// A text that a document lays out as one left-to-right line of glyphs and
// nothing else: no emoji image, no line or paragraph break, no tab stop.
bool isPlainLine(const QString& text)
{
    // The tests cover what the short way in DrawEmojiText could not lay out as a document does.
    // The width of the line is not looked at, since that way is taken only without wrapping.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return !text.isRightToLeft() && !ContainsEmoji(text);
}

void drawDocumentAt(QPainter* painter, QTextDocument* document, const QPointF& topLeft, const QRectF& clip)
{
    painter->save();
    // The clip is set before the translation and so is in the caller's coordinates; an invalid
    // one, such as QRectF(), adds no clip.
    if (clip.isValid())
        painter->setClipRect(clip);
    painter->translate(topLeft);
    document->drawContents(painter);
    painter->restore();
}

// Badge pixmap: the background's first slice, its next column repeated,
// its last slice, behind a text of textWidth.
QPixmap badgePixmap(int textWidth)
{
    const QPixmap& background = badgeBackground();
    const int width = DpiScaled(6) + DpiScaled(6) + textWidth;
    const int height = background.height();
    if (background.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    QPixmap badge(width, height);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    // With unscaled sizes and a text 10 wide the badge is 22 wide: the left slice fills columns 0
    // to 8, column 9 of the background is repeated at 9 to 12, and the right slice starts at 13. A
    // badge narrower than two slices repeats no column, and its right slice covers part of the
    // left one.
    const int slice = qMin(DpiScaled(9), background.width());
    p.drawPixmap(0, 0, background, 0, 0, slice, height);
    for (int x = slice; x <= width - slice - 1; ++x)
        p.drawPixmap(x, 0, background, slice, 0, 1, height);
    p.drawPixmap(width - slice, 0, background, background.width() - slice, 0, slice, height);
    return badge;
}

// The count's text and the text that sets the badge's width: one-digit
// badges all have the width of "N".
QString countWidthText(int count)
{
    // A count of 7 is drawn as "7" on a badge made for "N", while 42 gets the width of "42".
    return count < 10 ? QStringLiteral("N") : CountBadgeText(count);
}

// The badge's area at the position: its background's size, or the text's
// with the background's margins when the background is missing.
QRect badgeArea(const QFont& font, const QPoint& position, const QString& widthText, QPixmap* background)
{
    const int textWidth = QFontMetrics(font).horizontalAdvance(widthText);
    const QPixmap badge = badgePixmap(textWidth);
    // A caller that needs just the area, such as CountBadgeSize, passes null here.
    if (background)
        *background = badge;
    if (badge.isNull())
        return QRect(position, QSize(textWidth + DpiScaled(12), QFontMetrics(font).height()));
    return QRect(position, badge.size());
}

// Qt's own TextWrapAnywhere breaks a line at its last glyph that fits,
// inside a word though a space or a hyphen is just before it: the text is
// broken into lines here at the word boundary that fits, and inside a word
// only when the word alone is wider than the rectangle; Qt then only places
// the lines.
QString wrappedAtWords(const QFont& font, const QString& text, int width)
{
    if (width <= 0)
        return text;
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        // Each paragraph has a layout of its own, so the line feeds already in the text stay
        // breaks of their own.
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much of the paragraph this line takes, so it has to be set
            // before textStart and textLength are read and before the next line is made.
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            // The spaces a line ends on would move a centred line left.
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            lines << shown;
            any = true;
        }
        layout.endLayout();
        // Keeps an entry for a paragraph whose layout gave no line, so that the blank line in
        // "a\n\nb" survives the join.
        if (!any)
            lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

// The text and flags Qt is given for a rectangle of that width.
QString shownForFlags(const QFont& font, const QString& text, int* flags, int width)
{
    // Without TextWrapAnywhere both text and flags pass through unchanged. With it, the flag is
    // taken out of the caller's variable, because the lines are already broken and Qt must not
    // break them again; the caller has to use the changed flags together with the returned text.
    if (!(*flags & Qt::TextWrapAnywhere))
        return text;
    *flags &= ~int(Qt::TextWrapAnywhere);
    return wrappedAtWords(font, text, width);
}

// Draws the text in white, centred on a badge whose width comes from widthText, so the two may
// differ. Without a background pixmap the text is still drawn, in the area that badgeArea works
// out from the font.
void drawBadge(QPainter* painter, int pointSize, const QPoint& position, const QString& text,
               const QString& widthText)
{
    const QFont font = sizedFont(AppFont(painter), pointSize, true);
    QPixmap badge;
    const QRect area = badgeArea(font, position, widthText, &badge);
    painter->save();
    if (!badge.isNull())
        painter->drawPixmap(position, badge);
    DrawTextInRectWithFont(painter, area.translated(0, -1), kCentred, text, font, Qt::white, false, false);
    painter->restore();
}

} // namespace

QRect DrawTextInRect(QPainter* painter, const QRect& rect, int flags, const QString& text, int pointSize,
                     bool bold, const QColor& colour, bool elide, bool wantBounds)
{
    if (!painter || text.isEmpty())
        return kNullRect;
    return DrawTextInRectWithFont(painter, rect, flags, text, sizedFont(AppFont(painter), pointSize, bold),
                                  colour, elide, wantBounds);
}

// A null rectangle also comes back when wantBounds is false, so it does not tell that nothing was
// drawn.
QRect DrawTextInRectWithFont(QPainter* painter, const QRect& rect, int flags, const QString& text,
                             const QFont& font, const QColor& colour, bool elide, bool wantBounds)
{
    if (!painter || text.isEmpty())
        return kNullRect;
    // shownForFlags may change this copy, so the text is prepared before drawText; the bounds are
    // then taken with the same text, flags and font as the drawing. An elided text is cut to the
    // rectangle's width and skips the word wrapping.
    int qtFlags = flags;
    const QString shown = elide ? ElidedText(font, text, Qt::ElideRight, rect.width())
                                : shownForFlags(font, text, &qtFlags, rect.width());
    painter->save();
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(rect, qtFlags, shown);
    const QRect bounds = wantBounds ? painter->boundingRect(rect, qtFlags, shown) : kNullRect;
    painter->restore();
    return bounds;
}

QRect TextBoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    // Repeats the wrapping that DrawTextInRectWithFont does without elision. To measure a text
    // that will be drawn elided, pass it already elided, as DrawRoundBoxText does.
    int qtFlags = flags;
    const QString shown = shownForFlags(font, text, &qtFlags, rect.width());
    return QFontMetrics(font).boundingRect(rect, qtFlags, shown);
}

QRect TextBoundingRectBySize(int pointSize, bool bold, const QRect& rect, int flags, const QString& text)
{
    return TextBoundingRect(sizedFont(AppFont(), pointSize, bold), rect, flags, text);
}

int DrawnLineHeight(const QFont& font, const QString& text)
{
    // A side of 16,777,216 pixels keeps the rectangle from limiting the line and still leaves sums
    // of coordinates well inside an int.
    constexpr int kUnbounded = 1 << 24;
    return TextBoundingRect(font, QRect(0, 0, kUnbounded, kUnbounded), Qt::TextSingleLine, text).height();
}

int LineBottom(const QRect& drawn, int top, const QFont& font)
{
    // QRect's bottom is its last row, hence the -1: top 10 and a font height of 16 give 25. A
    // drawn rectangle reaching down to 27 wins with 27; an invalid one, as returned when nothing
    // was drawn, leaves 25.
    const int own = top + QFontMetrics(font).height() - 1;
    return drawn.isValid() ? qMax(drawn.bottom(), own) : own;
}

int LineBottomBySize(const QRect& drawn, int top, int pointSize, bool bold)
{
    return LineBottom(drawn, top, sizedFont(AppFont(), pointSize, bold));
}

QString ElidedText(const QFont& font, const QString& text, Qt::TextElideMode mode, int width)
{
    return QFontMetrics(font).elidedText(text, mode, width);
}

QString ElidedTextBySize(int pointSize, bool bold, const QString& text, Qt::TextElideMode mode, int width)
{
    return ElidedText(sizedFont(AppFont(), pointSize, bold), text, mode, width);
}

int SharedFirstWidth(int firstNeeds, int secondNeeds, int width)
{
    // A negative width counts as no room at all.
    width = qMax(0, width);
    if (firstNeeds + secondNeeds <= width)
        return firstNeeds;
    // For a width of 100, needs of 30 and 90 give 30, as the first fits its half; 80 and 30 give
    // 70, the room the second leaves; 80 and 70 give 50. An odd width gives the spare pixel to the
    // second: 101 splits into 50 and 51.
    const int half = width / 2;
    if (firstNeeds <= half)
        return firstNeeds;
    if (secondNeeds <= width - half)
        return width - secondNeeds;
    return half;
}

void DrawRoundPixmap(QPainter* painter, const QRect& rect, const QPixmap& pixmap)
{
    if (!painter)
        return;
    // Scaled to cover the whole rectangle first, so that the ellipse shows no bare edge; a null
    // result draws nothing.
    const QPixmap filled = ScalePixmapToFill(pixmap, rect.width(), rect.height());
    if (filled.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The clip cuts the corners away. The shape is a circle only where the rectangle is square.
    QPainterPath ellipse;
    ellipse.addEllipse(rect);
    painter->setClipPath(ellipse);
    painter->drawPixmap(rect, filled);
    painter->restore();
}

QPixmap RoundPixmap(const QPixmap& pixmap, const QSize& size)
{
    static QHash<QPair<qint64, quint64>, QPixmap> cache;
    // cacheKey stands for the pixmap's content, and the size is packed beside it with the width in
    // the upper 32 bits, so 40x20 and 20x40 are separate entries. A pixmap that is painted on gets
    // a new cacheKey and with it a new entry.
    const QPair<qint64, quint64> key(pixmap.cacheKey(),
                                     (quint64(size.width()) << 32) | quint64(size.height()));
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return *found;
    // The age of entries is not tracked: once 513 are held, the next new one empties the whole
    // cache first, which keeps it bounded.
    if (cache.size() > 512)
        cache.clear();
    QPixmap round(size);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    DrawRoundPixmap(&painter, QRect(QPoint(0, 0), size), pixmap);
    // Painting ends before the pixmap is stored and returned, so the cache and the caller share
    // finished data.
    painter.end();
    cache.insert(key, round);
    return round;
}

QPainter* DrawRoundedRect(QPainter* painter, const QColor& penColour, int penWidth, int radius,
                          const QRect& rect, const QColor& fill)
{
    if (!painter)
        return painter;
    // Inset by half the pen so the stroke stays inside; an odd pen sits on
    // half pixels to stay sharp.
    qreal x = rect.left() + penWidth / 2;
    qreal y = rect.top() + penWidth / 2;
    // For a rectangle of 10 by 10 at 0, a pen of 1 gives a path from 0.5 to 9.5 and a pen of 2 one
    // from 1 to 9; both strokes then cover exactly 0 to 10.
    if (penWidth % 2) {
        x += 0.5;
        y += 0.5;
    }
    const QRectF pathRect(x, y, rect.width() - penWidth, rect.height() - penWidth);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(pathRect, radius, radius, Qt::AbsoluteSize);
    const QPen pen(penColour, penWidth);
    painter->setPen(pen);
    // The fill comes before the stroke, whose inner half it would otherwise paint over. An invalid
    // colour, as DrawRoundBoxText passes, leaves just the outline.
    if (fill.isValid())
        painter->fillPath(path, QBrush(fill));
    painter->strokePath(path, pen);
    painter->restore();
    return painter;
}

QRect TextBoxRect(int left, int top, int right, int bottom)
{
    // Windows XP and Server 2003 draw the box one pixel lower; 0 is a desktop
    // that is not Windows at all.
    const int version = platform::WindowsVersion();
    const int bottomMargin = (version != 0 && version <= 0x40) ? DpiScaled(4) : DpiScaled(2);
    // right and bottom are the last column and row, as QRect::right and bottom give them. With
    // unscaled margins and a bottom margin of 2, the edges 20, 10, 59, 24 become the corners 12, 7
    // and 68, 26, a box of 57 by 20.
    return QRect(QPoint(left - DpiScaled(8), top - DpiScaled(3)),
                 QPoint(right + DpiScaled(9), bottom + bottomMargin));
}

QRect DrawRoundBoxText(QPainter* painter, const QRect& rect, const QString& text, int pointSize, int flags,
                       const QColor& colour)
{
    if (!painter || text.isEmpty())
        return kNullRect;
    const QFont font = sizedFont(AppFont(), pointSize, false);
    // The text alone is cut to the rectangle's width. TextBoxRect adds its margins outside the
    // text, so the box can reach past the rectangle; the returned box tells the area covered.
    const QString elided = ElidedText(font, text, Qt::ElideRight, rect.width());
    // The flags place the text within the rectangle, and the box follows from there; inside the
    // box the text is simply centred.
    const QRect textRect = TextBoundingRect(font, rect, flags, elided);
    const QRect box = TextBoxRect(textRect.left(), textRect.top(), textRect.right(), textRect.bottom());
    DrawRoundedRect(painter, colour, 1, 9, box, QColor());
    DrawTextInRectWithFont(painter, box, kCentred, elided, font, colour, false, false);
    return box;
}

void DrawPixmapBottomRight(QPainter* painter, const QPixmap& pixmap, const QRect& rect)
{
    if (!painter || pixmap.isNull())
        return;
    // QRect's right and bottom are inclusive, so a pixmap 20 wide in a rectangle of columns 0 to
    // 99 starts at 79 and leaves column 99 free; the last row stays free in the same way.
    painter->drawPixmap(rect.right() - pixmap.width(), rect.bottom() - pixmap.height(), pixmap);
}

void DrawVideoPlayIcon(QPainter* painter, const QRect& rect, int width, int height)
{
    if (!painter || rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    const QPixmap& icon = videoPlayIcon();
    if (icon.isNull())
        return;
    // Unless both sizes are given the icon keeps its own. In either branch an icon larger than the
    // rectangle gets a negative offset and sticks out on both sides.
    if (width <= 0 || height <= 0) {
        painter->drawPixmap(rect.left() + (rect.width() - icon.width()) / 2,
                            rect.top() + (rect.height() - icon.height()) / 2, icon);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect target(rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - height) / 2,
                       width, height);
    painter->drawPixmap(target, icon);
    painter->restore();
}

void DrawThreeSlicePixmap(QPainter* painter, const QRect& rect, const QPixmap& pixmap, int leftWidth,
                          int middleWidth, int rightWidth)
{
    // A middle width of 0 would keep the tiling loop below from advancing, so it is turned away
    // here with the other empty input.
    if (!painter || rect.isNull() || pixmap.isNull() || leftWidth == 0 || middleWidth == 0 || rightWidth == 0)
        return;
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPixmap canvas(rect.size());
    canvas.fill(Qt::transparent);
    {
        // The inner block ends this painter before the canvas itself is drawn.
        QPainter p(&canvas);
        const int rows = qMin(rect.height(), pixmap.height());
        const int rightAt = rect.width() - rightWidth;
        p.drawPixmap(0, 0, pixmap, 0, 0, leftWidth, rows);
        // In a rectangle 100 wide with sides of 10 and a middle of 30, tiles start at 10, 40 and
        // 70, the last cut to 20 so that it ends at 90, where the right slice begins. Rows below
        // the pixmap's height stay transparent.
        for (int x = leftWidth; x < rightAt; x += middleWidth)
            p.drawPixmap(x, 0, pixmap, leftWidth, 0, qMin(middleWidth, rightAt - x), rows);
        p.drawPixmap(rightAt, 0, pixmap, pixmap.width() - rightWidth, 0, rightWidth, rows);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawPixmap(rect, canvas);
    painter->restore();
}

QString CountBadgeText(int count)
{
    // 99 is still written out; from 100 on the text, and with it the badge's width, stays the
    // same.
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

void DrawCountBadge(QPainter* painter, int pointSize, const QPoint& position, int count)
{
    // Zero and negative counts draw nothing, in step with CountBadgeSize, which gives them a size
    // of 0 by 0.
    if (!painter || count < 1)
        return;
    drawBadge(painter, pointSize, position, CountBadgeText(count), countWidthText(count));
}

QSize CountBadgeSize(QPainter* painter, int pointSize, int count)
{
    if (!painter || count < 1)
        return QSize(0, 0);
    // Uses the same font and width text as DrawCountBadge, so room reserved by this size fits the
    // badge drawn with the same painter, point size and count.
    return badgeArea(sizedFont(AppFont(painter), pointSize, true), QPoint(), countWidthText(count), nullptr)
        .size();
}

void DrawTextBadge(QPainter* painter, int pointSize, const QPoint& position, const QString& text)
{
    if (!painter || text.isEmpty())
        return;
    // The text sets its own width here, so a one-letter badge is not widened to that of "N" as a
    // one-digit count is.
    drawBadge(painter, pointSize, position, text, text);
}

QPixmap BadgeBackgroundPixmap(QPainter* painter, const QPixmap& background, int count, int leftWidth,
                              int middleWidth, int rightWidth)
{
    if (background.isNull())
        return QPixmap();
    const QFont font = sizedFont(AppFont(painter), 7, false);
    // The number is only measured here, not painted, and it is measured in full: 150 takes the
    // width of "150" and not of "99+".
    const int textWidth
        = QFontMetrics(font)
              .boundingRect(QRect(0, 0, 200, 200), Qt::AlignLeft | Qt::AlignTop, QString::number(count))
              .width();
    // A number 12 wide between side slices of 5 gives a pixmap 22 wide; its height is the
    // background's own.
    const int width = textWidth + leftWidth + rightWidth;
    const int height = background.height();
    if (width <= 0)
        return QPixmap();
    QPixmap out(width, height);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, background, 0, 0, leftWidth, height);
    for (int x = leftWidth; x < leftWidth + textWidth; ++x)
        p.drawPixmap(x, 0, background, leftWidth, 0, middleWidth, height);
    p.drawPixmap(width - rightWidth, 0, background, background.width() - rightWidth, 0, rightWidth, height);
    return out;
}

void DrawTextDocument(QPainter* painter, const QTextDocument* document, const QColor& colour,
                      const QRectF& clip)
{
    if (!painter || !document)
        return;
    // What QTextDocument::drawContents does, with the text colour given.
    QAbstractTextDocumentLayout::PaintContext context;
    // The palette's colour reaches the text that has no foreground of its own; characters whose
    // format sets one keep it.
    context.palette.setColor(QPalette::Text, colour);
    painter->save();
    if (clip.isValid()) {
        painter->setClipRect(clip);
        // The painter's clip cuts pixels, while the context's lets the layout skip what lies
        // outside. Both are in the document's coordinates: nothing is translated here, so the
        // caller places the painter first.
        context.clip = clip;
    }
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

void DrawPlainTextDocument(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                           const QColor& colour, int emojiSize)
{
    if (!painter)
        return;
    QTextDocument document;
    document.setIndentWidth(0);
    // Only the width and the top-left corner of the rectangle are used: the text wraps at the
    // width and may run on below the rectangle, since no clip is given.
    document.setTextWidth(rect.width());
    buildDocument(&document, font, colour, text, emojiSize, emojiSize);
    drawDocumentAt(painter, &document, rect.topLeft(), QRectF());
}

void DrawEmojiTextInRect(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                         const QString& text, int emojiWidth, int emojiHeight)
{
    if (!painter)
        return;
    QTextDocument document;
    buildDocument(&document, font, colour, text, emojiWidth, emojiHeight);
    // Line height is a property of the document's blocks, so it is set once buildDocument has put
    // the text in.
    SetDocumentLineHeight(&document, rect.height(), QTextBlockFormat::FixedHeight);
    document.setTextWidth(rect.width());
    drawDocumentAt(painter, &document, rect.topLeft(), QRectF(rect));
}

bool DrawEmojiText(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                   const QString& text, int emojiWidth, int emojiHeight, QSize* size, bool noWrap)
{
    if (!painter)
        return false;
    // The short way serves only callers that want no size, since the size comes from a document.
    // Its false is the same answer the long way gives for a text without emoji.
    if (noWrap && !size && isPlainLine(text)) {
        // The one line the document would lay out, without the document:
        // its font is the application's where the given one says nothing
        // (never the painted widget's), its baseline the line's ascent below
        // the top-left (a glyph from a fallback font may make it deeper),
        // unclipped.
        QFont resolved = font.resolve(QGuiApplication::font());
        // Marks each property of the font as set, so that no other font fills in the open ones
        // later.
        resolved.resolve(QFont::AllPropertiesResolved);
        QTextLayout layout(text, resolved);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        layout.endLayout();
        painter->save();
        painter->setPen(colour);
        layout.draw(painter, rect.topLeft());
        painter->restore();
        return false;
    }
    QTextDocument document;
    // Without a text width a document grows to its longest line, so unwrapped text is also drawn
    // without a clip below, while wrapped text is cut at the rectangle.
    if (noWrap)
        setNoWrap(&document);
    else
        document.setTextWidth(rect.width());
    const bool inserted = buildDocument(&document, font, colour, text, emojiWidth, emojiHeight);
    // Taken after the emoji images are in, so that their width and height count.
    if (size)
        *size = document.size().toSize();
    drawDocumentAt(painter, &document, rect.topLeft(), noWrap ? QRectF() : QRectF(rect));
    return inserted;
}

bool MeasureTextDocument(const QFont& font, const QString& text, int emojiWidth, int emojiHeight, QSize* size)
{
    QTextDocument document;
    setNoWrap(&document);
    // Built with the same steps as the drawn documents, so the size matches theirs without
    // wrapping; the colour has no effect on it. A caller that only asks whether emoji images went
    // in may pass a null size.
    const bool inserted = buildDocument(&document, font, Qt::black, text, emojiWidth, emojiHeight);
    if (size)
        *size = document.size().toSize();
    return inserted;
}

QRect DrawSearchHighlightedText(QPainter* painter, const QRect& rect, const QString& text,
                                const QString& keyword, const QFont& font, const QColor& textColour,
                                const QColor& highlightColour, int emojiSize, bool centred,
                                bool highlightAsForeground)
{
    if (!painter || rect.right() < rect.left() || rect.bottom() < rect.top() || text.isEmpty())
        return kNullRect;

    QString elided = ElidedText(font, text, Qt::ElideRight, rect.width());
    if (ContainsEmoji(elided)) {
        // Emoji images are wider than their characters: shorten until the
        // laid-out text fits.
        int available = rect.width();
        QSize measured;
        MeasureTextDocument(font, elided, emojiSize, emojiSize, &measured);
        // Each pass takes DpiScaled(5) off the limit and elides the shortened text again: for a
        // width of 100 the unscaled limits are 95, 90, 85 and so on. It stops when the laid-out
        // text is narrower than the rectangle, the limit falls below 1 or nothing is left.
        while (measured.width() >= rect.width()) {
            available -= DpiScaled(5);
            if (available < 1)
                break;
            elided = ElidedText(font, elided, Qt::ElideRight, available);
            if (elided.isEmpty())
                break;
            MeasureTextDocument(font, elided, emojiSize, emojiSize, &measured);
        }
    }

    QTextDocument document;
    document.setIndentWidth(0);
    document.setTextWidth(rect.width());
    buildDocument(&document, font, textColour, elided, emojiSize, emojiSize);
    // The whole text is searched, so a keyword that stands only in the part cut off passes this
    // test but finds nothing to colour in the elided text.
    if (!keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive)) {
        auto* highlighter = new Highlighter(&document);
        QTextCharFormat format;
        format.setFontWeight(75);
        if (highlightAsForeground)
            format.setForeground(highlightColour);
        else
            format.setBackground(highlightColour);
        highlighter->AppendHighlight(keyword, format);
        // The document lives only within this call, so the formats have to be applied now, before
        // its size is taken and it is drawn.
        highlighter->rehighlight();
    }
    if (centred) {
        // The cursor stands in the first block, whose format is the one changed; the centring is
        // within the text width set above.
        QTextCursor cursor(&document);
        QTextBlockFormat format = cursor.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(format);
    }

    const QSizeF docSize = document.size();
    // The middle row, halved as an integer, less half the document's height: a rectangle of rows
    // 10 to 29 gives 19, so a document 16 high starts at 11. A taller one reaches out above and
    // below, as the clip follows the document's size and not the rectangle.
    const qreal y = (rect.top() + rect.bottom()) / 2 - docSize.height() / 2;
    drawDocumentAt(painter, &document, QPointF(rect.left(), y),
                   QRectF(rect.left(), y, docSize.width(), docSize.height()));

    painter->save();
    painter->setFont(font);
    // The answer is measured as plain left-aligned text: the size of emoji images, the highlight's
    // format and the centring do not enter into it.
    const QRect bounds = painter->boundingRect(rect, kLeftCentred, elided);
    painter->restore();
    return bounds;
}
