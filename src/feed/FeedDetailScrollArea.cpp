/*
 * Signals scroll bar changes and the visible part of the contents; on scrolls and resizes the base
 * class runs first, so the rectangle describes the new position.
 */
#include "feed/FeedDetailScrollArea.h"

#include <QEvent>
#include <QScrollBar>

FeedDetailScrollArea::FeedDetailScrollArea(QWidget* parent) : QScrollArea(parent)
{
    verticalScrollBar()->installEventFilter(this);
}

QRect FeedDetailScrollArea::VisibleContentsRect() const
{
    if (!widget())
        return QRect();
    // Contents scrolled down by 200 sit at y -200, so the viewport's top edge maps to 200 in them.
    const QRect view = viewport()->rect().translated(-widget()->pos());
    return view.intersected(widget()->rect());
}

bool FeedDetailScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        emit sig_ScrollShowHide();
    return QScrollArea::eventFilter(watched, event);
}

void FeedDetailScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    emit sig_ScrollVisibleRect(VisibleContentsRect());
}

void FeedDetailScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    emit sig_ScrollVisibleRect(VisibleContentsRect());
}
