#include "backup/BackupDocument.h"

#include "common/NameTexts.h"
#include "common/RichText.h"
#include "widgets/HtmlCleanup.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

// A document that never fetches what its text refers to: a picture of the
// service's markup (remote or local) stays unloaded while it is built.
class InertDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

const QString kSectionTemplate = QStringLiteral("\n--------------------%0--------------------\n");

bool allowedLink(const QString& href)
{
    const QString scheme = QUrl(href.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

template<class Format> bool dropBackgroundImage(Format& format)
{
    if (!format.hasProperty(QTextFormat::BackgroundImageUrl))
        return false;
    format.clearProperty(QTextFormat::BackgroundImageUrl);
    return true;
}

// Spacing, padding, margin and border widths of frames, tables and cells,
// in pixels: the service's markup may ask for any number
// (cellspacing="1e+08"), which would spread a table over a page a browser
// cannot lay out. Beyond this a value is taken as this much.
constexpr qreal kMaxSpacing = 100;

const QTextFormat::Property kSpacingProperties[] = {
    QTextFormat::FrameBorder,
    QTextFormat::FrameMargin,
    QTextFormat::FramePadding,
    QTextFormat::FrameTopMargin,
    QTextFormat::FrameBottomMargin,
    QTextFormat::FrameLeftMargin,
    QTextFormat::FrameRightMargin,
    QTextFormat::TableCellSpacing,
    QTextFormat::TableCellPadding,
    QTextFormat::TableCellTopPadding,
    QTextFormat::TableCellBottomPadding,
    QTextFormat::TableCellLeftPadding,
    QTextFormat::TableCellRightPadding,
    QTextFormat::TableCellTopBorder,
    QTextFormat::TableCellBottomBorder,
    QTextFormat::TableCellLeftBorder,
    QTextFormat::TableCellRightBorder,
};

bool boundSpacing(QTextFormat& format)
{
    bool changed = false;
    for (const QTextFormat::Property property : kSpacingProperties) {
        if (!format.hasProperty(property))
            continue;
        const qreal value = format.doubleProperty(property);
        const qreal bounded = qIsFinite(value) ? qBound<qreal>(0, value, kMaxSpacing) : 0;
        if (bounded != value) {
            format.setProperty(property, bounded);
            changed = true;
        }
    }
    return changed;
}

// The widths of frames, tables and their columns, in pixels; a percentage
// is at most 100. As with the spacing, the markup may ask for any number
// (width="1e+08"); this is wider than any screen a backup is read on.
constexpr qreal kMaxWidth = 2000;

QTextLength boundLength(const QTextLength& length)
{
    const qreal value = length.rawValue();
    if (length.type() == QTextLength::VariableLength)
        return length;
    if (!qIsFinite(value))
        return QTextLength();
    const qreal limit = length.type() == QTextLength::PercentageLength ? 100 : kMaxWidth;
    return QTextLength(length.type(), qBound<qreal>(0, value, limit));
}

bool boundWidths(QTextFrameFormat& format)
{
    bool changed = false;
    if (format.hasProperty(QTextFormat::FrameWidth)) {
        const QTextLength bounded = boundLength(format.width());
        if (bounded != format.width()) {
            format.setWidth(bounded);
            changed = true;
        }
    }
    if (format.isTableFormat()) {
        QTextTableFormat table = format.toTableFormat();
        QVector<QTextLength> columns = table.columnWidthConstraints();
        bool columnsChanged = false;
        for (QTextLength& column : columns) {
            const QTextLength bounded = boundLength(column);
            if (bounded != column) {
                column = bounded;
                columnsChanged = true;
            }
        }
        if (columnsChanged) {
            table.setColumnWidthConstraints(columns);
            format = table;
            changed = true;
        }
    }
    return changed;
}

// A table's and each of its cells' background pictures (the HTML import
// gives a table's own to its cells too) and their absurd spacing and widths.
void cleanTable(QTextTable* table)
{
    QTextTableFormat format = table->format();
    const bool picture = dropBackgroundImage(format);
    const bool widths = boundWidths(format);
    if (boundSpacing(format) || picture || widths)
        table->setFormat(format);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            // A spanning cell once, at its first row and column.
            if (!cell.isValid() || cell.row() != row || cell.column() != column)
                continue;
            QTextCharFormat cellFormat = cell.format();
            const bool cellPicture = dropBackgroundImage(cellFormat);
            if (boundSpacing(cellFormat) || cellPicture)
                cell.setFormat(cellFormat);
        }
    }
}

void cleanFrames(QTextFrame* frame)
{
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        cleanTable(table);
    } else {
        QTextFrameFormat format = frame->frameFormat();
        const bool picture = dropBackgroundImage(format);
        const bool widths = boundWidths(format);
        if (boundSpacing(format) || picture || widths)
            frame->setFrameFormat(format);
    }
    for (QTextFrame* child : frame->childFrames())
        cleanFrames(child);
}

} // namespace

BackupDocument::BackupDocument() : document_(std::make_unique<InertDocument>()), cursor_(document_.get())
{
    plain_ = cursor_.charFormat();
    bold_ = plain_;
    bold_.setFontWeight(QFont::Bold);
}

BackupDocument::~BackupDocument() = default;

QTextDocument* BackupDocument::Document() const
{
    return document_.get();
}

QString BackupDocument::HeaderLineText(const QString& label, const QString& value)
{
    // Each language sets its colon its own way ("Post number : #1", "投稿番号: #1").
    return QCoreApplication::translate("BackupDocument", "%0 : %1").arg(label, value);
}

void BackupDocument::AddHeaderLine(const QString& label, const QString& value)
{
    cursor_.insertText(HeaderLineText(label, value) + QLatin1Char('\n'), bold_);
}

void BackupDocument::AddSection(const QString& label)
{
    cursor_.insertText(kSectionTemplate.arg(label), bold_);
}

void BackupDocument::AddPlainContents(const QString& text)
{
    cursor_.insertText(text, plain_);
    LinkifyDocumentUrls(document_.get());
    cursor_.movePosition(QTextCursor::End);
}

void BackupDocument::AddHtmlContents(const QString& html)
{
    // Through the gate, as the windows show it: the document's own import
    // drops all that follows an unclosed <link>, and would keep what the
    // gate does not.
    cursor_.insertHtml(CleanOutsideHtml(html));
    cursor_.movePosition(QTextCursor::End);
}

void BackupDocument::AddPlainLine(const QString& text)
{
    cursor_.insertText(text + QLatin1Char('\n'), plain_);
}

void BackupDocument::AddText(const QString& text)
{
    cursor_.insertText(text);
}

void BackupDocument::AddLiteralBlock(const QString& text, const QString& tagUsers)
{
    InertDocument part;
    part.setPlainText(text);
    LinkifyDocumentUrls(&part);
    ApplyTagFormats(&part, tagUsers);
    cursor_.insertHtml(part.toHtml(QByteArray()));
    cursor_.movePosition(QTextCursor::End);
}

void BackupDocument::ApplyTagFormats(const QString& tagUsers)
{
    ApplyTagFormats(document_.get(), tagUsers);
    cursor_.movePosition(QTextCursor::End);
}

void BackupDocument::ApplyTagFormats(QTextDocument* document, const QString& tagUsers)
{
    QVector<quint64> members;
    SplitIds(tagUsers, QStringLiteral("|"), &members);
    QVector<TagRange> ranges;
    ConvertTagMarkup(document, members, &ranges);
    MarkTagRanges(document, ranges);
}

QByteArray BackupDocument::ToHtml()
{
    MakeSafe(document_.get());
    return document_->toHtml(QByteArrayLiteral("utf-8")).toUtf8();
}

QString BackupDocument::AttachmentText(const file_info& file, const QString& deletedText)
{
    if (file.owner == -1)
        return QStringLiteral("%0%1").arg(file.name, deletedText);
    return QStringLiteral("%0 (%1)").arg(file.name, FileSizeText(quint64(qMax<qint64>(0, file.size))));
}

void BackupDocument::MakeSafe(QTextDocument* document)
{
    if (!document)
        return;
    struct Piece
    {
        int start;
        int length;
        QTextCharFormat format;
    };
    QVector<Piece> pieces;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        if (dropBackgroundImage(blockFormat))
            QTextCursor(block).setBlockFormat(blockFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const bool image = format.isImageFormat();
            const bool badLink = (format.isAnchor() || format.hasProperty(QTextFormat::AnchorHref))
                && !allowedLink(format.anchorHref());
            if (image || badLink || format.hasProperty(QTextFormat::BackgroundImageUrl))
                pieces.append({ fragment.position(), fragment.length(), format });
        }
    }
    // Frames, tables and their cells keep their formats outside the blocks'
    // fragments.
    cleanFrames(document->rootFrame());
    // From the end, so that removing a picture moves nothing still to do.
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        QTextCursor select(document);
        select.setPosition(it->start);
        select.setPosition(it->start + it->length, QTextCursor::KeepAnchor);
        if (it->format.isImageFormat()) {
            select.removeSelectedText();
            continue;
        }
        QTextCharFormat format = it->format;
        if (format.hasProperty(QTextFormat::AnchorHref) && !allowedLink(format.anchorHref())) {
            format.setAnchor(false);
            format.clearProperty(QTextFormat::AnchorHref);
            format.clearProperty(QTextFormat::AnchorName);
            format.clearProperty(QTextFormat::IsAnchor);
        }
        dropBackgroundImage(format);
        select.setCharFormat(format);
    }
}
