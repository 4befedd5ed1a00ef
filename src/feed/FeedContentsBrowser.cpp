/*
 * Shows a post's text or HTML and turns mouse positions into tags. SetContentsHtml or
 * SetContentsText replaces the document, and the owner then hands over the tag ranges found in it
 * through SetTagRanges; a range is a pair of positions in that document, so it holds only for the
 * contents it was taken from. FindTagAt is the one hit test behind hovering, clicking and
 * painting, and it works out the rectangles afresh from the current layout each time.
 */
#include "feed/FeedContentsBrowser.h"

#include "common/Highlighter.h"
#include "common/RichText.h"
#include "widgets/ClosedTextDocument.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/DocumentHeightLimit.h"
#include "widgets/HtmlCleanup.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// One release handled at a time in the process: a slot of sig_TagClicked
// may run a modal box, inside which another release arrives.
bool releaseRunning = false;

} // namespace

FeedContentsBrowser::FeedContentsBrowser(QWidget* parent) : ContextBrowser(parent)
{
    setDocument(new ClosedTextDocument(this));
    highlighter_ = new Highlighter(document());
    // Links are the owner's: it opens them through the program's link opener.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void FeedContentsBrowser::SetContentsHtml(const QString& html)
{
    setHtml(HtmlWithinLayoutHeight(WrapRichTextHtml(CleanOutsideHtml(html)),
                                   tr("The rest of this post is too large to show."), document()));
}

void FeedContentsBrowser::SetContentsText(const QString& text)
{
    setPlainText(
        PlainTextWithinLayoutHeight(text, tr("The rest of this post is too large to show."), document()));
}

void FeedContentsBrowser::SetTagRanges(const QVector<TagRange>& tags)
{
    tags_ = tags;
    hovering_ = false;
}

void FeedContentsBrowser::ClearHighlight()
{
    ClearHighlights(highlighter_);
}

QVariant FeedContentsBrowser::loadResource(int type, const QUrl& name)
{
    return ClosedTextDocument::LoadOwnResource(type, name);
}

bool FeedContentsBrowser::FindTagAt(const QPoint& pos, TagRange* out) const
{
    if (tags_.isEmpty())
        return false;
    // The line rectangles are in document coordinates while pos is in the viewport's: a line at y
    // 120 with the scroll bar at 100 is compared at y 20.
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const TagRange& tag : tags_) {
        QVector<QRect> rects;
        RangeLineRects(document(), tag.start, tag.end, &rects);
        for (QRect& rect : rects)
            rect.translate(-offset);
        if (RectsContainPoint(rects, pos)) {
            if (out) {
                *out = tag;
                out->rects = rects;
            }
            return true;
        }
    }
    return false;
}

void FeedContentsBrowser::mouseMoveEvent(QMouseEvent* event)
{
    ContextBrowser::mouseMoveEvent(event);
    if (viewport()->cursor().shape() == Qt::ArrowCursor)
        viewport()->setCursor(Qt::IBeamCursor);
    TagRange tag;
    if (FindTagAt(event->pos(), &tag)) {
        viewport()->setCursor(Qt::PointingHandCursor);
        emit sig_TagOver(event->pos(), tag);
        for (const QRect& rect : qAsConst(tag.rects)) {
            if (rect.contains(event->pos())) {
                hovering_ = true;
                viewport()->update();
            }
        }
    } else if (!tags_.isEmpty() && hovering_) {
        // Leaving a tag is reported once, with an empty range: hovering_ is false from here until
        // the mouse enters a tag again.
        viewport()->setCursor(Qt::ArrowCursor);
        hovering_ = false;
        viewport()->update();
        emit sig_TagOver(event->pos(), TagRange());
    }
}

void FeedContentsBrowser::mousePressEvent(QMouseEvent* event)
{
    ContextBrowser::mousePressEvent(event);
    pressPoint_ = event->pos();
}

void FeedContentsBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    ContextBrowser::mouseReleaseEvent(event);
    // Only a release on the very pixel of the press counts as a click, so a selection dragged
    // across a tag opens nothing.
    if (releaseRunning || event->pos() != pressPoint_)
        return;
    TagRange tag;
    if (!FindTagAt(event->pos(), &tag))
        return;
    releaseRunning = true;
    // The slot may close this view (a modal box, a new post shown).
    const QPointer<FeedContentsBrowser> self(this);
    emit sig_TagClicked(tag);
    releaseRunning = false;
    if (self)
        self->viewport()->update();
}

void FeedContentsBrowser::wheelEvent(QWheelEvent* event)
{
    if (!ContentsBrowser::LeaveZoomWheel(event))
        ContextBrowser::wheelEvent(event);
}

void FeedContentsBrowser::paintEvent(QPaintEvent* event)
{
    ContextBrowser::paintEvent(event);
    TagRange tag;
    // The cursor's present place is asked for instead of hovering_, so a repaint after scrolling
    // lights the tag that is under the mouse now.
    if (FindTagAt(viewport()->mapFromGlobal(QCursor::pos()), &tag))
        ContentsBrowser::PaintHoveredTag(viewport(), tag.rects);
}
