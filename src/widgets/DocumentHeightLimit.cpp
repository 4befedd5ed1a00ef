#include "widgets/DocumentHeightLimit.h"

#include "widgets/ClosedTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVector>

#include <algorithm>

namespace {

// The document is laid out at this width, narrower than any view of a post
// or a note gives it: a wider view lays it out lower.
constexpr qreal kNarrowWidth = 240;
// What is kept: half the height a view's layout can take, which leaves room
// for a narrower view and for the emoji, tags and note a view puts in.
constexpr qreal kShownHeight = 4000000;
// The measuring layout pages the document: past a page of this height (below
// the view's 8,388,607) it goes on to the next page where a view's loops.
constexpr qreal kPageHeight = 8000000;
// Its positions end at 33,554,431 pixels (fixed point): it is given no more
// than a bound of each part's height lets reach this.
constexpr qreal kMeasuredHeight = 24000000;

// The tallest a line of the block can be: its largest font with the block's
// line height, its leading and the emoji pictures a view puts in.
qreal tallestLine(const QTextBlock& block, const QFont& base)
{
    qreal tallest = QFontMetricsF(block.charFormat().font().resolve(base)).height();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        tallest = std::max(tallest, QFontMetricsF(format.font().resolve(base)).height());
        if (format.isImageFormat())
            tallest = std::max(tallest, format.toImageFormat().height());
    }
    const QTextBlockFormat format = block.blockFormat();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        tallest *= std::max<qreal>(1, format.lineHeight() / 100);
        break;
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight:
        tallest = std::max(tallest, format.lineHeight());
        break;
    case QTextBlockFormat::LineDistanceHeight:
        tallest += std::max<qreal>(0, format.lineHeight());
        break;
    default:
        break;
    }
    return std::max<qreal>(tallest * 1.25 + 4, 24);
}

// A bound of a block's height: every character on a line of its own.
qreal blockBound(const QTextBlock& block, const QFont& base)
{
    const QTextBlockFormat format = block.blockFormat();
    return std::max<qreal>(format.topMargin(), 0) + std::max<qreal>(format.bottomMargin(), 0)
        + block.length() * tallestLine(block, base);
}

// A frame's own height: margins, borders and padding, a table's spacing
// and the padding and borders of every cell, as if each were a row.
qreal frameOverhead(QTextFrame* frame)
{
    const QTextFrameFormat format = frame->frameFormat();
    qreal height = std::max<qreal>(format.topMargin(), 0) + std::max<qreal>(format.bottomMargin(), 0)
        + 2 * (std::max<qreal>(format.border(), 0) + std::max<qreal>(format.padding(), 0));
    if (format.height().type() == QTextLength::FixedLength)
        height += std::max<qreal>(format.height().rawValue(), 0);
    const auto* table = qobject_cast<QTextTable*>(frame);
    if (!table)
        return height;
    const QTextTableFormat tableFormat = table->format();
    const qreal spacing = std::max<qreal>(tableFormat.cellSpacing(), 0);
    const qreal border = std::max<qreal>(tableFormat.border(), 0);
    const qreal padding = std::max<qreal>(tableFormat.cellPadding(), 0);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            height += spacing + 2 * (border + padding) + std::max<qreal>(cellFormat.topPadding(), 0)
                + std::max<qreal>(cellFormat.bottomPadding(), 0) + std::max<qreal>(cellFormat.topBorder(), 0)
                + std::max<qreal>(cellFormat.bottomBorder(), 0);
        }
    }
    return height + spacing;
}

// The frames in frame, at every depth.
QList<QTextFrame*> framesIn(QTextFrame* frame)
{
    QList<QTextFrame*> frames = frame->childFrames();
    for (int i = 0; i < frames.size(); ++i)
        frames += frames.at(i)->childFrames();
    return frames;
}

// A bound of a frame's height with everything in it.
qreal frameBound(QTextFrame* frame, const QFont& base)
{
    qreal height = frameOverhead(frame);
    for (QTextFrame* inner : framesIn(frame))
        height += frameOverhead(inner);
    const QTextDocument* doc = frame->document();
    for (QTextBlock block = doc->findBlock(frame->firstPosition());
         block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
        height += blockBound(block, base);
    return height;
}

// One part of the document's top level: a block or a frame (a table).
struct Part
{
    QTextBlock block;
    QTextFrame* frame;
    qreal bound;
};

// Where the document ends when its parts before start are all it keeps.
int startOf(const Part& part)
{
    return part.frame ? part.frame->firstPosition() - 1 : part.block.position();
}

// A view's layout never pages, so a break asked for only moves the
// measuring one to its next page.
void clearPageBreaks(QTextDocument* doc)
{
    QTextCursor cursor(doc);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.pageBreakPolicy() == QTextFormat::PageBreak_Auto)
            continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : framesIn(doc->rootFrame())) {
        QTextFrameFormat format = frame->frameFormat();
        if (format.pageBreakPolicy() == QTextFormat::PageBreak_Auto)
            continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        frame->setFrameFormat(format);
    }
}

// In a table laid out past the height kept: its rows from the first that
// ends below it removed, and the position after the table; the table's own
// when that is its first row.
int cutInTable(QTextTable* table, QAbstractTextDocumentLayout* layout)
{
    for (int row = 0; row < table->rows(); ++row) {
        qreal bottom = 0;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextBlock last = table->cellAt(row, column).lastCursorPosition().block();
            bottom = std::max(bottom, layout->blockBoundingRect(last).bottom());
        }
        if (bottom <= kShownHeight)
            continue;
        if (row == 0)
            return table->firstPosition() - 1;
        table->removeRows(row, table->rows() - row);
        return table->lastPosition() + 1;
    }
    return table->lastPosition() + 1;
}

// In a block laid out past the height kept: the start of its first line
// that ends below it.
int cutInBlock(const QTextBlock& block)
{
    const QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        if (lines->position().y() + line.y() + line.height() > kShownHeight)
            return block.position() + line.textStart();
    }
    return block.position();
}

// Everything from position on removed; the note in a paragraph of its own.
void cutAt(QTextDocument* doc, int position, const QString& note)
{
    QTextCursor cursor(doc);
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (cursor.block().length() > 1)
        cursor.insertBlock();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(note, QTextCharFormat());
}

// Where the document is to end so that a view can lay it out; -1 when it
// can take it whole. The document is the measure's own.
int cutPosition(QTextDocument* doc)
{
    const QFont base = doc->defaultFont();
    QVector<Part> parts;
    qreal bound = 2 * doc->documentMargin();
    QTextFrame* root = doc->rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        Part part { it.currentBlock(), it.currentFrame(), 0 };
        part.bound = part.frame ? frameBound(part.frame, base) : blockBound(part.block, base);
        bound += part.bound;
        parts.append(part);
    }
    if (bound <= kShownHeight)
        return -1;
    // The measuring layout is given only what it can take by the bound.
    int cut = -1;
    qreal y = 2 * doc->documentMargin();
    for (int i = 0; i < parts.size(); ++i) {
        if (y + parts.at(i).bound <= kMeasuredHeight) {
            y += parts.at(i).bound;
            continue;
        }
        // A block keeps the lines that fit.
        const int start = startOf(parts.at(i));
        cut = start;
        if (!parts.at(i).frame) {
            const qreal line = tallestLine(parts.at(i).block, base);
            cut += std::max(0,
                            std::min(parts.at(i).block.length() - 1, int((kMeasuredHeight - y) / line) - 1));
        }
        QTextCursor rest(doc);
        rest.setPosition(cut);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
        parts.resize(cut > start ? i + 1 : i);
        break;
    }
    clearPageBreaks(doc);
    doc->setPageSize(QSizeF(kNarrowWidth, kPageHeight));
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (const Part& part : qAsConst(parts)) {
        if (part.frame) {
            if (layout->frameBoundingRect(part.frame).bottom() <= kShownHeight)
                continue;
            auto* table = qobject_cast<QTextTable*>(part.frame);
            return table ? cutInTable(table, layout) : startOf(part);
        }
        if (layout->blockBoundingRect(part.block).bottom() > kShownHeight)
            return cutInBlock(part.block);
    }
    return cut;
}

// The text in the measure's own document, set up as like, and where it is
// to end.
int cutPosition(QTextDocument* doc, const QTextDocument* like, const QString& text, bool html)
{
    if (like) {
        doc->setDefaultFont(like->defaultFont());
        doc->setDocumentMargin(like->documentMargin());
        doc->setDefaultStyleSheet(like->defaultStyleSheet());
        doc->setIndentWidth(like->indentWidth());
        doc->setDefaultTextOption(like->defaultTextOption());
        doc->setUseDesignMetrics(like->useDesignMetrics());
    }
    if (html)
        doc->setHtml(text);
    else
        doc->setPlainText(text);
    return cutPosition(doc);
}

} // namespace

QString HtmlWithinLayoutHeight(const QString& html, const QString& note, const QTextDocument* like)
{
    ClosedTextDocument doc;
    const int cut = cutPosition(&doc, like, html, true);
    if (cut < 0)
        return html;
    cutAt(&doc, cut, note);
    return doc.toHtml();
}

QString PlainTextWithinLayoutHeight(const QString& text, const QString& note, const QTextDocument* like)
{
    // A plain document holds the text one character to a position, but for
    // a line break of two ("\r\n").
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ClosedTextDocument doc;
    const int cut = cutPosition(&doc, like, lines, false);
    return cut < 0 ? text : lines.left(cut) + QLatin1Char('\n') + note;
}
