#include "widgets/ContentsBrowser.h"

#include "common/RichText.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>

namespace {

constexpr int kClickDistance = 20;

// A document that loads nothing by name: the text document's own fallback
// would read local files when the browser declines.
class ClosedDocument : public QTextDocument
{
public:
    explicit ClosedDocument(QObject* parent) : QTextDocument(parent) { }

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

ContentsBrowser::ContentsBrowser(QWidget* parent) : ContextBrowser(parent)
{
    setDocument(new ClosedDocument(this));
    document()->setDocumentMargin(0);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
}

void ContentsBrowser::SetTagRanges(const QVector<TagRange>& tags)
{
    tags_ = tags;
    hoveredTag_ = -1;
}

QVariant ContentsBrowser::loadResource(int, const QUrl&)
{
    return QVariant();
}

TagRange ContentsBrowser::TagAt(const QPoint& point) const
{
    const QPoint documentPoint = point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const TagRange& tag : tags_) {
        QVector<QRect> rects;
        RangeLineRects(document(), tag.start, tag.end, &rects);
        if (RectsContainPoint(rects, documentPoint))
            return tag;
    }
    return TagRange();
}

void ContentsBrowser::mousePressEvent(QMouseEvent* event)
{
    pressPoint_ = event->pos();
    ContextBrowser::mousePressEvent(event);
}

void ContentsBrowser::mouseMoveEvent(QMouseEvent* event)
{
    ContextBrowser::mouseMoveEvent(event);
    const TagRange tag = TagAt(event->pos());
    int hovered = -1;
    for (int i = 0; i < tags_.size() && tag.kind != 0; ++i) {
        if (tags_.at(i) == tag)
            hovered = i;
    }
    if (hovered >= 0) {
        viewport()->setCursor(Qt::PointingHandCursor);
        hoveredTag_ = hovered;
        emit sig_TagOver(event->globalPos(), tag);
    } else if (hoveredTag_ >= 0) {
        hoveredTag_ = -1;
        viewport()->setCursor(Qt::IBeamCursor);
        emit sig_TagOver(event->globalPos(), TagRange());
    }
}

void ContentsBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    ContextBrowser::mouseReleaseEvent(event);
    if (pressPoint_.x() < 0 || (event->pos() - pressPoint_).manhattanLength() >= kClickDistance)
        return;
    pressPoint_ = QPoint(-1, -1);
    const TagRange tag = TagAt(event->pos());
    if (tag.kind != 0)
        emit sig_TagClicked(tag);
    emit sig_TextClicked(toPlainText());
}
