#pragma once

#include "common/TagRange.h"

#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QVector>

class Highlighter;
class QPoint;
class QTextCursor;
class QTextDocument;

// The stored form of user texts carries mention tokens "@{id,name}" and
// feed-number tokens "#{number}". These render them, in a document or in a
// plain text, and record where each rendered token lies. GUI thread only;
// absent documents and empty texts are left alone.

// Renders every token of the document in place (one undo step) and fills
// ranges, cleared first. A mention is of kind 1 when members is empty or
// holds its user id, else kind 2.
void ConvertTagMarkup(QTextDocument* document, const QVector<quint64>& members, QVector<TagRange>* ranges);
// Feed-number tokens only; appends to ranges.
void ConvertTagTokensInDocument(QTextDocument* document, QVector<TagRange>* ranges);
// Append the rendered text to out and the ranges (inclusive ends) to ranges;
// true when at least one token was rendered.
bool MentionTokensToText(const QString& text, const QVector<quint64>& members, QString* out,
                         QVector<TagRange>* ranges);
bool TagTokensToText(const QString& text, QString* out, QVector<TagRange>* ranges);
// Mentions first (when withMentions), then tags; out is the rendered text.
bool MarkupTokensToText(const QString& text, const QVector<quint64>& members, QString* out,
                        QVector<TagRange>* ranges, bool withMentions);
// Turns every "#{n}" into "#n", recording nothing.
void StripTagBraces(QString* text);
// Bold in the accent colour, or in grey when not active.
QTextCharFormat MentionCharFormat(bool active);
// Every range in MentionCharFormat, active but for other mentions (all of
// them active with allActive), in one edit of the document.
void MarkTagRanges(QTextDocument* document, const QVector<TagRange>& ranges, bool allActive = false);

// The emoji pictures of the image cache (PixPool, a shared control a layer
// above): main/ sets them as the program loads; until then no character has
// an emoji picture. The scaled one at a size, the raw one as it is stored.
struct EmojiPictures
{
    QPixmap (*scaled)(quint32 codePoint, const QSize& size) = nullptr;
    QPixmap (*raw)(quint32 codePoint) = nullptr;
};
void SetEmojiPictures(const EmojiPictures& pictures);

// Replaces every character the image cache has an emoji for by its image of
// width x height (named after the character, so copies keep the text).
bool InsertEmojiImages(QTextDocument* document, int width, int height);
// Any surrogate, or any character with an emoji image.
bool ContainsEmoji(const QString& text);
// One code point as text (a surrogate pair above U+FFFF); empty past U+10FFFF.
QString CodePointText(uint codePoint);

// Turns http, https and "www." addresses into links; others stay text.
void LinkifyDocumentUrls(QTextDocument* document);
// Bold for every occurrence (case ignored) at or after the position.
void BoldTextOccurrences(QTextDocument* document, const QString& text, int fromPosition);
// The format merged into every occurrence (case ignored) of every word.
void FormatWordsInDocument(QTextDocument* document, const QTextCharFormat& format, const QStringList& words);
// Drops the highlighter's words and highlights its document again.
void ClearHighlights(Highlighter* highlighter);
// Qt's line height and type (QTextBlockFormat::LineHeightTypes) on every block.
void SetDocumentLineHeight(QTextDocument* document, qreal height, int heightType);
// Margin and indent 0, the font, the plain text wrapped between words (a
// word longer than the line inside it), all black.
void SetupPlainTextDocument(QTextDocument* document, const QString& text, const QFont& font);
// The default font's point size x the user's text-scale percent, truncated:
// for a font given at its design size (the application's font, and so a
// document's own default, carries the text size already).
void ApplyTextScale(QTextDocument* document);
// The font as ApplyTextScale makes a document's default font of it.
QFont TextScaledFont(QFont font);
QString WrapRichTextHtml(const QString& body);

// (0, 0, widest laid-out line, document height), rounded.
QRect DocumentUsedRect(QTextDocument* document);
// Whether a plain text lays out in a document (setPlainText) line for line
// as each of its lines does in a QTextLayout of its own: only the scripts
// broken into lines alike in both, no tab, no control character but the
// line end, no paragraph or line separator, no object or frame mark, no
// surrogate. Tokens, addresses and emoji are the caller's to rule out (they
// change the document).
bool IsPlainLayoutText(const QString& text);
// The widest line and the height of a plain text of that kind as a document
// of margin 0 in the font lays it out at the width (its size().height() and
// the width DocumentUsedRect takes), without building the document: a
// fraction of its cost, for lists that measure many rows.
QSizeF PlainTextLayoutSize(const QString& text, const QFont& font, qreal width);
// The text cursor's rectangle in document coordinates; null when the
// position has no laid-out line.
QRect DocumentCursorRect(QTextDocument* document, const QTextCursor& cursor);
// One rectangle per visual line the characters from start to end cover.
void RangeLineRects(QTextDocument* document, int start, int end, QVector<QRect>* rects);
// The target of the link under the point; false when there is none.
bool LinkAtDocumentPoint(QTextDocument* document, const QPointF& point, QString* link);
// Edges included.
bool RectsContainPoint(const QVector<QRect>& rects, const QPoint& point);
