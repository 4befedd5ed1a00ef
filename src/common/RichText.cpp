#include "common/RichText.h"

#include "common/AppFont.h"
#include "common/Highlighter.h"
#include "constants/Palette.h"
#include "constants/TextPatterns.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QRegExp>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <numeric>

namespace {

const QColor kInactiveMentionColor(150, 150, 150);
EmojiPictures emojiPictures;

// A mention token without "@{" and "}", split at its first comma.
bool parseMention(const QString& token, quint64* id, QString* name)
{
    // Only the token's own "@{" and "}": a name may hold either, and must
    // not come out shortened or empty.
    if (!token.startsWith(QLatin1String("@{")) || !token.endsWith(QLatin1Char('}')) || token.size() < 3)
        return false;
    const QString body = token.mid(2, token.size() - 3);
    const int comma = body.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    *id = body.left(comma).toULongLong();
    *name = body.mid(comma + 1);
    return true;
}

// The digits of a tag token as written; leading zeros stay in the shown text.
QString tagDigits(const QString& token)
{
    QString digits = token;
    digits.remove(QStringLiteral("#{")).remove(QLatin1Char('}'));
    return digits;
}

int mentionKind(const QVector<quint64>& members, quint64 id)
{
    return members.isEmpty() || members.contains(id) ? TagRange::MemberMention : TagRange::OtherMention;
}

// Only web and mail addresses become clickable: a file or FTP address in a
// message must not open something on the reader's machine.
bool isLinkableAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://"))
        || address.startsWith(QLatin1String("www."));
}

// One pattern's next hit in a text at or after a position, searched for
// again only once the position has passed it; none is kept once the
// pattern has no more hits.
struct NextHit
{
    NextHit(QRegExp* exp, const QString& text) : exp_(exp), text_(text) { }

    void From(int from)
    {
        if (done_ || (at >= 0 && at >= from))
            return;
        at = exp_ ? exp_->indexIn(text_, from) : -1;
        length = at >= 0 ? exp_->matchedLength() : 0;
        done_ = at < 0;
    }

    int at = -1;
    int length = 0;

private:
    QRegExp* exp_;
    const QString& text_;
    bool done_ = false;
};

void convertDocument(QTextDocument* document, const QVector<quint64>* members, QVector<TagRange>* ranges)
{
    // Every block is read once and its tokens found in one pass, as
    // QTextDocument::find would find them one after the other (within a
    // block, without regard to case, a no-break space read as a space); the
    // replacements go in afterwards, last first, so that the earlier
    // positions stay. Searching the edited document again after each token
    // took quadratic time on a message of many tokens, and so did searching
    // again for a kind that lies further on (or has no more hits) after each
    // token of the other: each kind's next hit is kept until `from` passes it.
    QRegExp mentionExp(MentionMarkupPattern, Qt::CaseInsensitive);
    QRegExp tagExp(FeedTagMarkupPattern, Qt::CaseInsensitive);
    struct Hit {
        int at;
        int length;
        TagRange range;
    };
    QVector<Hit> hits;
    bool stopped = false;
    for (QTextBlock block = document->begin(); block.isValid() && !stopped; block = block.next()) {
        const QString raw = block.text();
        QString text = raw;
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        int from = 0;
        NextHit mention(members ? &mentionExp : nullptr, text);
        NextHit tag(&tagExp, text);
        while (from <= text.size()) {
            mention.From(from);
            tag.From(from);
            if (mention.at < 0 && tag.at < 0)
                break;
            const bool takeTag = mention.at < 0 || (tag.at >= 0 && tag.at < mention.at);
            const int at = takeTag ? tag.at : mention.at;
            const int length = takeTag ? tag.length : mention.length;
            const QString token = raw.mid(at, length);
            TagRange range;
            if (takeTag) {
                const QString digits = tagDigits(token);
                range.kind = TagRange::FeedTag;
                range.text = QLatin1Char('#') + digits;
                range.id = digits.toULongLong();
            } else {
                if (!parseMention(token, &range.id, &range.text)) {
                    stopped = true;
                    break;
                }
                range.kind = mentionKind(*members, range.id);
            }
            hits.append({ block.position() + at, length, range });
            from = at + qMax(length, 1);
        }
    }
    int shift = 0;
    for (Hit& hit : hits) {
        hit.range.start = hit.at + shift;
        hit.range.end = hit.range.start + hit.range.text.length();
        shift += hit.range.text.length() - hit.length;
    }
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (int i = hits.size() - 1; i >= 0; --i) {
        const Hit& hit = hits.at(i);
        QTextCursor cursor(document);
        cursor.setPosition(hit.at);
        cursor.setPosition(hit.at + hit.length, QTextCursor::KeepAnchor);
        cursor.insertText(hit.range.text);
    }
    edit.endEditBlock();
    ranges->reserve(hits.size());
    for (const Hit& hit : qAsConst(hits))
        ranges->append(hit.range);
}

} // namespace

void ConvertTagMarkup(QTextDocument* document, const QVector<quint64>& members, QVector<TagRange>* ranges)
{
    if (!ranges)
        return;
    ranges->clear();
    if (document)
        convertDocument(document, &members, ranges);
}

void ConvertTagTokensInDocument(QTextDocument* document, QVector<TagRange>* ranges)
{
    if (document && ranges)
        convertDocument(document, nullptr, ranges);
}

bool MentionTokensToText(const QString& text, const QVector<quint64>& members, QString* out,
                         QVector<TagRange>* ranges)
{
    if (!out || !ranges)
        return false;
    QRegExp exp(MentionMarkupPattern);
    bool found = false;
    int from = 0;
    int pos = 0;
    while ((pos = exp.indexIn(text, from)) >= 0) {
        out->append(text.mid(from, pos - from));
        TagRange range;
        if (!parseMention(exp.cap(0), &range.id, &range.text))
            return false;
        range.kind = mentionKind(members, range.id);
        range.start = out->length();
        range.end = range.start + range.text.length() - 1;
        out->append(range.text);
        ranges->append(range);
        found = true;
        from = pos + exp.matchedLength();
    }
    out->append(text.mid(from));
    return found;
}

bool TagTokensToText(const QString& text, QString* out, QVector<TagRange>* ranges)
{
    if (!out || !ranges)
        return false;
    QRegExp exp(FeedTagMarkupPattern);
    // The ranges given (a mention's, measured on the text that still holds
    // the tags) move two to the left for every tag rendered before them.
    // Taken in order of their start, those a tag does not move are never
    // moved again: they are set once, and only the common move of the rest
    // is counted, so a message of many tags takes linear time.
    const int given = ranges->size();
    QVector<int> order(given);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [ranges](int a, int b) { return ranges->at(a).start < ranges->at(b).start; });
    int settled = 0;
    int moved = 0;
    int settledEnd = std::numeric_limits<int>::min();
    const auto settleBefore = [&](int position) {
        for (; settled < given; ++settled) {
            TagRange& r = (*ranges)[order.at(settled)];
            if (r.start - moved >= position)
                break;
            r.start -= moved;
            r.end -= moved;
            settledEnd = qMax(settledEnd, r.end);
        }
    };
    bool found = false;
    int from = 0;
    int pos = 0;
    while ((pos = exp.indexIn(text, from)) >= 0) {
        out->append(text.mid(from, pos - from));
        // A token that reaches into a range already rendered (a mention's
        // name followed by "}") is no token its writer wrote: it stays text,
        // and the range stays inside what is shown.
        const int tokenStart = out->length();
        const int tokenEnd = tokenStart + exp.matchedLength() - 1;
        settleBefore(tokenStart);
        bool overlaps = settledEnd >= tokenStart;
        for (int i = settled; !overlaps && i < given; ++i) {
            const TagRange& r = ranges->at(order.at(i));
            if (r.start - moved > tokenEnd)
                break;
            overlaps = r.end - moved >= tokenStart;
        }
        if (overlaps) {
            out->append(text.at(pos));
            from = pos + 1;
            continue;
        }
        const QString digits = tagDigits(exp.cap(0));
        TagRange range;
        range.kind = TagRange::FeedTag;
        range.text = QLatin1Char('#') + digits;
        range.id = digits.toULongLong();
        range.start = out->length();
        range.end = range.start + range.text.length() - 1;
        // The token is two characters longer than what is shown: every
        // range given that starts here or later moves left.
        moved += 2;
        out->append(range.text);
        ranges->append(range);
        found = true;
        from = pos + exp.matchedLength();
    }
    out->append(text.mid(from));
    settleBefore(std::numeric_limits<int>::max());
    return found;
}

bool MarkupTokensToText(const QString& text, const QVector<quint64>& members, QString* out,
                        QVector<TagRange>* ranges, bool withMentions)
{
    if (!out || !ranges)
        return false;
    bool found = false;
    QString intermediate;
    if (withMentions && MentionTokensToText(text, members, &intermediate, ranges))
        found = true;
    else
        intermediate = text;
    QString rendered;
    if (TagTokensToText(intermediate, &rendered, ranges))
        found = true;
    else
        rendered = intermediate;
    *out = rendered;
    return found;
}

void StripTagBraces(QString* text)
{
    if (!text)
        return;
    int pos = text->indexOf(QStringLiteral("#{"));
    while (pos >= 0) {
        text->remove(pos + 1, 1);
        const int close = text->indexOf(QLatin1Char('}'), pos + 1);
        if (close >= 0)
            text->remove(close, 1);
        pos = text->indexOf(QStringLiteral("#{"), pos);
    }
}

QTextCharFormat MentionCharFormat(bool active)
{
    QTextCharFormat format;
    format.setFontWeight(75);
    format.setForeground(active ? AccentColor : kInactiveMentionColor);
    return format;
}

void MarkTagRanges(QTextDocument* document, const QVector<TagRange>& ranges, bool allActive)
{
    if (!document || ranges.isEmpty())
        return;
    // One edit for them all: each edit on its own lays its paragraph out
    // again, which a long text of many tags turns into minutes.
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (const TagRange& range : ranges) {
        QTextCursor cursor(document);
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(MentionCharFormat(allActive || range.kind != TagRange::OtherMention));
    }
    edit.endEditBlock();
}

void SetEmojiPictures(const EmojiPictures& pictures)
{
    emojiPictures = pictures;
}

bool InsertEmojiImages(QTextDocument* document, int width, int height)
{
    if (!document || !emojiPictures.scaled)
        return false;
    bool inserted = false;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // The last position is the final paragraph separator.
    for (int pos = 0; pos < document->characterCount() - 1;) {
        const QChar ch = document->characterAt(pos);
        uint codePoint = ch.unicode();
        int length = 1;
        if (ch.isHighSurrogate() && document->characterAt(pos + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(ch, document->characterAt(pos + 1));
            length = 2;
        }
        cursor.setPosition(pos);
        cursor.setPosition(pos + length, QTextCursor::KeepAnchor);
        if (cursor.hasComplexSelection()) {
            pos += length;
            continue;
        }
        const QPixmap pixmap = emojiPictures.scaled(codePoint, QSize(width, height));
        if (pixmap.isNull()) {
            pos += length;
            continue;
        }
        const QString name = cursor.selectedText();
        cursor.removeSelectedText();
        document->addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
        QTextImageFormat image;
        image.setName(name);
        image.setWidth(pixmap.width());
        image.setHeight(pixmap.height());
        cursor.insertImage(image);
        inserted = true;
        pos += 1;
    }
    cursor.endEditBlock();
    return inserted;
}

bool ContainsEmoji(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.isSurrogate() || (emojiPictures.raw && !emojiPictures.raw(ch.unicode()).isNull()))
            return true;
    }
    return false;
}

QString CodePointText(uint codePoint)
{
    if (codePoint <= 0xFFFF)
        return QString(QChar(ushort(codePoint)));
    if (codePoint > 0x10FFFF)
        return QString();
    const QChar pair[2]
        = { QChar(ushort((codePoint >> 10) + 0xD7C0)), QChar(ushort((codePoint & 0x3FF) | 0xDC00)) };
    return QString(pair, 2);
}

void LinkifyDocumentUrls(QTextDocument* document)
{
    if (!document)
        return;
    const QRegExp exp(UrlPattern);
    QTextCursor edit(document);
    edit.beginEditBlock();
    QTextCursor cursor(document);
    for (;;) {
        cursor = document->find(exp, cursor);
        if (cursor.isNull())
            break;
        const QString address = cursor.selectedText();
        if (!isLinkableAddress(address))
            continue;
        const int start = cursor.selectionStart();
        const QString escaped = address.toHtmlEscaped();
        cursor.insertHtml(QStringLiteral("<a href=\"%0\">%0</a>").arg(escaped));
        const int end = cursor.position();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    edit.endEditBlock();
}

void BoldTextOccurrences(QTextDocument* document, const QString& text, int fromPosition)
{
    if (!document || text.isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.setPosition(qBound(0, fromPosition, document->characterCount() - 1));
    QTextCharFormat bold;
    bold.setFontWeight(75);
    for (;;) {
        cursor = document->find(text, cursor);
        if (cursor.isNull())
            break;
        cursor.mergeCharFormat(bold);
    }
}

void FormatWordsInDocument(QTextDocument* document, const QTextCharFormat& format, const QStringList& words)
{
    if (!document)
        return;
    for (const QString& word : words) {
        if (word.isEmpty())
            continue;
        QTextCursor cursor(document);
        for (;;) {
            cursor = document->find(word, cursor);
            if (cursor.isNull())
                break;
            cursor.mergeCharFormat(format);
        }
    }
}

void ClearHighlights(Highlighter* highlighter)
{
    if (!highlighter || !highlighter->document())
        return;
    highlighter->ClearHighlights();
    highlighter->rehighlight();
}

void SetDocumentLineHeight(QTextDocument* document, qreal height, int heightType)
{
    if (!document)
        return;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(height, heightType);
        QTextCursor(block).setBlockFormat(format);
    }
}

void SetupPlainTextDocument(QTextDocument* document, const QString& text, const QFont& font)
{
    if (!document)
        return;
    document->setDocumentMargin(0);
    document->setIndentWidth(0);
    document->setDefaultFont(font);
    document->setPlainText(text);
    // Lines break between words; only a word longer than the line breaks
    // inside it.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    cursor.mergeCharFormat(black);
}

QFont TextScaledFont(QFont font)
{
    const qreal own = font.pointSizeF();
    if (own <= 0)
        return font;
    // The font's points stand for the size the code gave, corrected for the screen.
    const qreal points = AppFont::PointSize(qRound(own / AppFont::PointScale()), true);
    if (points > 0)
        font.setPointSizeF(points);
    return font;
}

void ApplyTextScale(QTextDocument* document)
{
    if (document)
        document->setDefaultFont(TextScaledFont(document->defaultFont()));
}

QString WrapRichTextHtml(const QString& body)
{
    return QStringLiteral(
               "<html><head><style type=\"text/css\">p, li { white-space:  pre-wrap; }</style></head>"
               "<body>%0</body></html>")
        .arg(body);
}

QRect DocumentUsedRect(QTextDocument* document)
{
    if (!document)
        return QRect();
    const qreal height = document->size().height();
    qreal widest = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = qMax(widest, layout->lineAt(i).naturalTextRect().width());
    }
    return QRectF(0, 0, widest, height).toRect();
}

bool IsPlainLayoutText(const QString& text)
{
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        if (c < 0x20) {
            if (c != '\n')
                return false;
            continue;
        }
        // Scripts broken into lines by the same rules in both (Latin, Greek,
        // Cyrillic, Hebrew, Arabic, punctuation and symbols, Hangul, the CJK
        // ideographs, kana, full-width forms); scripts broken at dictionary
        // words (Thai and its neighbours) and every other take the document.
        const bool known = (c < 0x0700 && !(c >= 0x7f && c < 0xa0)) || (c >= 0x1100 && c < 0x1200)
            || (c >= 0x1e00 && c < 0x2028) || (c > 0x2029 && c < 0x2c00) || (c >= 0x2e80 && c < 0xa000)
            || (c >= 0xac00 && c < 0xd7b0) || (c >= 0xf900 && c < 0xfdd0) || (c >= 0xfe30 && c < 0xfff0);
        if (!known)
            return false;
    }
    return true;
}

QSizeF PlainTextLayoutSize(const QString& text, const QFont& font, qreal width)
{
    // As QTextDocumentLayout lays out each block (a line of the text): the
    // document's default wrapping, every line under the one before by its
    // ascent, descent and leading, but for the last line of a block, whose
    // leading counts only when it is positive.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal widest = 0;
    qreal height = 0;
    int from = 0;
    for (;;) {
        const int end = text.indexOf(QLatin1Char('\n'), from);
        QTextLayout layout(text.mid(from, end < 0 ? -1 : end - from), font);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal leading = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widest = qMax(widest, line.naturalTextRect().width());
            height += line.ascent() + line.descent() + line.leading();
            leading = line.leading();
        }
        layout.endLayout();
        height -= qMin<qreal>(leading, 0);
        if (end < 0)
            break;
        from = end + 1;
    }
    return QSizeF(widest, height);
}

QRect DocumentCursorRect(QTextDocument* document, const QTextCursor& cursor)
{
    if (!document || !document->documentLayout())
        return QRect();
    const QTextBlock block = cursor.block();
    if (!block.isValid() || !block.layout())
        return QRect();
    // Asking for the size lays the document out.
    document->size();
    const QTextLayout* layout = block.layout();
    const int inBlock = cursor.position() - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return QRect();
    // The block's layout position already holds the document margin.
    const int left = int(layout->position().x() + line.cursorToX(inBlock));
    const int top = int(layout->position().y() + line.y());
    const int width = document->documentLayout()->property("cursorWidth").toInt();
    return QRect(left, top, width, int(line.height()));
}

void RangeLineRects(QTextDocument* document, int start, int end, QVector<QRect>* rects)
{
    if (!document || !rects || start > end)
        return;
    const int last = document->characterCount() - 1;
    const int cursorWidth = document->documentLayout()->property("cursorWidth").toInt();
    QTextCursor cursor(document);
    cursor.setPosition(qBound(0, start, last));
    QRect line = DocumentCursorRect(document, cursor);
    for (int i = start;; ++i) {
        if (i > start) {
            cursor.setPosition(i);
            // The character before i, in its own font.
            const QRect glyph
                = QFontMetrics(cursor.charFormat().font()).boundingRect(document->characterAt(i - 1));
            const QRect next = DocumentCursorRect(document, cursor);
            if (next.top() == line.top()) {
                line.setRight(next.left() - 1);
            } else {
                line.setRight(line.right() + glyph.width() + cursorWidth);
                rects->append(line);
                line = next;
            }
        }
        if (i >= end || i >= last) {
            rects->append(line);
            break;
        }
    }
}

bool LinkAtDocumentPoint(QTextDocument* document, const QPointF& point, QString* link)
{
    if (!document || !document->documentLayout())
        return false;
    const int pos = document->documentLayout()->hitTest(point, Qt::ExactHit);
    if (pos < 0)
        return false;
    QTextCursor cursor(document);
    cursor.setPosition(pos);
    cursor.select(QTextCursor::WordUnderCursor);
    const QString html = cursor.selection().toHtml();
    const QString startMark = QStringLiteral("<!--StartFragment-->");
    const int begin = html.indexOf(startMark);
    const int finish = html.lastIndexOf(QStringLiteral("<!--EndFragment-->"));
    if (begin < 0 || finish < begin)
        return false;
    const QString fragment = html.mid(begin + startMark.length(), finish - begin - startMark.length());
    const QString hrefMark = QStringLiteral("<a href=\"");
    const int href = fragment.indexOf(hrefMark);
    if (href < 0)
        return false;
    const int targetStart = href + hrefMark.length();
    const int targetEnd = fragment.indexOf(QStringLiteral("\">"), targetStart);
    if (targetEnd < 0)
        return false;
    if (link)
        *link = fragment.mid(targetStart, targetEnd - targetStart)
                    .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return true;
}

bool RectsContainPoint(const QVector<QRect>& rects, const QPoint& point)
{
    for (const QRect& rect : rects) {
        if (rect.contains(point))
            return true;
    }
    return false;
}
