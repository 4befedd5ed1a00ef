#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QTextDocument;

// What every paintEvent and item delegate draws with. Sizes are design
// pixels of a 96-dpi screen; point sizes are scaled by the user's text
// scale. Each function restores the painter's state before it returns. A
// null rectangle result means nothing was drawn.

// One text in the rectangle in the painter's font at the point size and
// weight; elided at the right to the rectangle's width when asked. The
// painter's bounding rectangle of the text when wantBounds is set. With
// Qt::TextWrapAnywhere (here and in TextBoundingRect) a line breaks at a
// word's end (a space, a hyphen) and inside a word only where the word
// alone is wider than the rectangle: a file name or a sentence keeps its
// words whole.
QRect DrawTextInRect(QPainter* painter, const QRect& rect, int flags, const QString& text, int pointSize,
                     bool bold, const QColor& colour, bool elide, bool wantBounds);
QRect DrawTextInRectWithFont(QPainter* painter, const QRect& rect, int flags, const QString& text,
                             const QFont& font, const QColor& colour, bool elide, bool wantBounds);
QRect TextBoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text);
// The same in the application font at the scaled point size.
QRect TextBoundingRectBySize(int pointSize, bool bold, const QRect& rect, int flags, const QString& text);
// The height of the text drawn on one line in the font. Letters the font
// lacks (Korean, Japanese, Chinese) come from a fallback font whose line
// can be taller than the font's own.
int DrawnLineHeight(const QFont& font, const QString& text);
// The bottom of a line of text in the font whose top is at top, for the
// next line to start under: the drawn rectangle's where it is lower (a
// text that wrapped, a taller fallback font), else the font's own line,
// also where nothing was drawn (no room left, an empty text: an empty
// rectangle).
int LineBottom(const QRect& drawn, int top, const QFont& font);
// The same in the application font at the scaled point size.
int LineBottomBySize(const QRect& drawn, int top, int pointSize, bool bold);
QString ElidedText(const QFont& font, const QString& text, Qt::TextElideMode mode, int width);
QString ElidedTextBySize(int pointSize, bool bold, const QString& text, Qt::TextElideMode mode, int width);
// Two texts side by side in a width: each gets what it needs while both
// fit; else neither is cut below half of the width, and the one that needs
// less than its half leaves the rest to the other. The first's width, the
// second's is what remains.
int SharedFirstWidth(int firstNeeds, int secondNeeds, int width);

// The avatar: the pixmap filling the rectangle, clipped to its inscribed ellipse.
void DrawRoundPixmap(QPainter* painter, const QRect& rect, const QPixmap& pixmap);
// The same drawn once into a transparent picture of the size and kept per
// picture and size (the scaling and the clip cost more than the rest of a
// row): lists and headers that paint the same avatars again draw this.
QPixmap RoundPixmap(const QPixmap& pixmap, const QSize& size);
// A rounded outline of the pen inside the rectangle, filled when fill is valid.
QPainter* DrawRoundedRect(QPainter* painter, const QColor& penColour, int penWidth, int radius,
                          const QRect& rect, const QColor& fill);
// The box drawn around a text with these edges.
QRect TextBoxRect(int left, int top, int right, int bottom);
// A label in an outlined rounded box; returns the box.
QRect DrawRoundBoxText(QPainter* painter, const QRect& rect, const QString& text, int pointSize, int flags,
                       const QColor& colour);
// At natural size, ending one pixel inside the rectangle's right and bottom edges.
void DrawPixmapBottomRight(QPainter* painter, const QPixmap& pixmap, const QRect& rect);
// The play icon centred in the rectangle, at natural size when width or
// height is 0 or less.
void DrawVideoPlayIcon(QPainter* painter, const QRect& rect, int width, int height);
// A skin image stretched across the rectangle: left slice, the middle
// slice repeated, right slice.
void DrawThreeSlicePixmap(QPainter* painter, const QRect& rect, const QPixmap& pixmap, int leftWidth,
                          int middleWidth, int rightWidth);

// The unread-count badge with its top-left at position; "99+" from 100 on.
void DrawCountBadge(QPainter* painter, int pointSize, const QPoint& position, int count);
// The count as that badge writes it ("99+" above 99).
QString CountBadgeText(int count);
// The size that badge takes; empty for a count below 1.
QSize CountBadgeSize(QPainter* painter, int pointSize, int count);
void DrawTextBadge(QPainter* painter, int pointSize, const QPoint& position, const QString& text);
// Only the stretched background of a badge sized for the count.
QPixmap BadgeBackgroundPixmap(QPainter* painter, const QPixmap& background, int count, int leftWidth,
                              int middleWidth, int rightWidth);

// The document drawn at the painter's origin (clipped to clip when it is
// valid) with its text of no colour of its own in the colour: a document's
// default is the desktop palette's text colour, light on a dark desktop.
void DrawTextDocument(QPainter* painter, const QTextDocument* document, const QColor& colour,
                      const QRectF& clip = QRectF());

// Texts laid out in a document with emoji shown as images.
void DrawPlainTextDocument(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                           const QColor& colour, int emojiSize);
// One line as high as the rectangle, clipped to it.
void DrawEmojiTextInRect(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                         const QString& text, int emojiWidth, int emojiHeight);
// True when an emoji image was inserted; size gets the laid-out size.
// Without noWrap the text wraps to the rectangle and is clipped to it.
bool DrawEmojiText(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                   const QString& text, int emojiWidth, int emojiHeight, QSize* size, bool noWrap);
bool MeasureTextDocument(const QFont& font, const QString& text, int emojiWidth, int emojiHeight,
                         QSize* size);
// The text elided to the rectangle, vertically centred, with every
// occurrence of the keyword marked in the highlight colour (as text colour
// or as background). Returns the elided text's bounding rectangle.
QRect DrawSearchHighlightedText(QPainter* painter, const QRect& rect, const QString& text,
                                const QString& keyword, const QFont& font, const QColor& textColour,
                                const QColor& highlightColour, int emojiSize, bool centred,
                                bool highlightAsForeground);
