/*
 * Shows posted text and finds the tag under a point by measuring each tag's range with cursor
 * rectangles. Mouse moves, clicks and painting go through that one search, so nothing about
 * positions is stored and scrolling or a new layout needs no update. The owner fills the document
 * first and then hands over ranges that belong to that text.
 */
#include "widgets/ContentsBrowser.h"

#include "common/Highlighter.h"
#include "common/RichText.h"
#include "widgets/ClosedTextDocument.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>

namespace {
// Press and release nearer than this, in pixels across plus down, are one click; a longer drag, as
// when selecting text, is none.
constexpr int kClickDistance = 20;
// Mostly transparent, because it is painted over the finished text.
const QColor kHoverColour(128, 128, 128, 50);
} // namespace

ContentsBrowser::ContentsBrowser(QWidget* parent) : ContextBrowser(parent)
{
    // The document comes first: the highlighter and the settings below belong to the document
    // current at that time.
    setDocument(new ClosedTextDocument(this));
    highlighter_ = new Highlighter(document());
    document()->setDocumentMargin(0);
    document()->setIndentWidth(0);
    QTextOption option = document()->defaultTextOption();
    // Inside a word only when the word is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // Mouse moves arrive at the viewport, so eventFilter catches them there.
    viewport()->installEventFilter(this);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void ContentsBrowser::SetTagRanges(const QVector<TagRange>& tags)
{
    tags_ = tags;
    // No leave signal is then sent for a tag of the previous text.
    hovering_ = false;
}

void ContentsBrowser::ClearHighlight()
{
    ClearHighlights(highlighter_);
}

int ContentsBrowser::DocumentHeight()
{
    // The width must be set before the height is read, since the height follows from where the
    // lines wrap.
    document()->setTextWidth(width());
    return int(document()->size().height());
}

QVariant ContentsBrowser::loadResource(int type, const QUrl& name)
{
    return ClosedTextDocument::LoadOwnResource(type, name);
}

void ContentsBrowser::FindTagAt(const QPoint& pos, TagRange* out) const
{
    if (!out)
        return;
    for (const TagRange& tag : tags_) {
        QTextCursor cursor(document());
        // characterCount() includes the final paragraph end, so the last cursor position is one
        // less; a range beyond the text is drawn back to it.
        cursor.setPosition(qBound(0, tag.start, document()->characterCount() - 1));
        const QRect first = cursorRect(cursor);
        cursor.setPosition(qBound(0, tag.end, document()->characterCount() - 1));
        const QRect last = cursorRect(cursor);
        if (first.top() == last.top()) {
            const QRect area = first.united(last);
            if (area.contains(pos)) {
                *out = tag;
                // Added to the caller's copy, not to tags_: the rectangles hold only for the
                // present scroll position.
                out->rects.append(area);
                return;
            }
            continue;
        }
        // Over two lines or more: the rest of the first line and the start
        // of the last; the lines between are not covered.
        const int right = int(document()->textWidth() - 5.0) - 1;
        const QRect head(QPoint(first.left(), first.top()), QPoint(right, first.bottom()));
        const QRect tail(QPoint(0, last.top()), QPoint(last.left() - 1, last.bottom()));
        if (head.contains(pos) || tail.contains(pos)) {
            *out = tag;
            out->rects << head << tail;
            return;
        }
    }
}

bool ContentsBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        TagRange tag;
        FindTagAt(pos, &tag);
        if (tag.kind != 0) {
            viewport()->setCursor(Qt::PointingHandCursor);
            emit sig_TagOver(viewport()->mapToGlobal(pos), tag);
            for (const QRect& rect : qAsConst(tag.rects)) {
                if (rect.contains(pos)) {
                    hovering_ = true;
                    viewport()->update();
                }
            }
        } else if (!tags_.isEmpty() && hovering_) {
            // The flag makes the leave signal go out once, not on every move outside the tags.
            hovering_ = false;
            viewport()->setCursor(Qt::ArrowCursor);
            viewport()->update();
            emit sig_TagOver(viewport()->mapToGlobal(pos), TagRange());
        }
        if (viewport()->cursor().shape() == Qt::ArrowCursor)
            viewport()->setCursor(Qt::IBeamCursor);
    }
    return ContextBrowser::eventFilter(watched, event);
}

void ContentsBrowser::mousePressEvent(QMouseEvent* event)
{
    ContextBrowser::mousePressEvent(event);
    pressPoint_ = event->pos();
}

void ContentsBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    ContextBrowser::mouseReleaseEvent(event);
    // (0, 0) is no press.
    if (pressPoint_.isNull() || (event->pos() - pressPoint_).manhattanLength() >= kClickDistance) {
        pressPoint_ = QPoint();
        return;
    }
    // Taken and cleared before the signals, so that a slot finds no press pending.
    const QPoint press = pressPoint_;
    pressPoint_ = QPoint();
    TagRange tag;
    FindTagAt(press, &tag);
    // A click on a tag sends both signals, the tag's first.
    if (tag.kind != 0)
        emit sig_TagClicked(tag);
    emit sig_TextClicked(toPlainText());
}

bool ContentsBrowser::LeaveZoomWheel(QWheelEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    event->ignore();
    return true;
}

void ContentsBrowser::PaintHoveredTag(QWidget* viewport, const QVector<QRect>& rects)
{
    if (rects.isEmpty())
        return;
    QPainter painter(viewport);
    for (const QRect& rect : rects)
        painter.fillRect(rect, kHoverColour);
}

void ContentsBrowser::wheelEvent(QWheelEvent* event)
{
    if (!LeaveZoomWheel(event))
        ContextBrowser::wheelEvent(event);
}

void ContentsBrowser::paintEvent(QPaintEvent* event)
{
    ContextBrowser::paintEvent(event);
    TagRange tag;
    // A paint event carries no mouse position, so the pointer's global one is mapped back.
    FindTagAt(viewport()->mapFromGlobal(QCursor::pos()), &tag);
    PaintHoveredTag(viewport(), tag.rects);
}
