/*
 * Keeps buttons in one line and moves them through a horizontal scroll bar that is hidden but
 * still holds the position and its limits. The arrow slots, ScrollToStart and the wheel handler
 * all work on that bar, which clamps what they ask for. ContentWidth and IsOverflowing tell the
 * owner whether the row needs its arrows.
 */
#include "widgets/ScrollButtonListWidget.h"

#include "image/DpiScale.h"
#include "widgets/ScrollButtonListItemDelegate.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int kStep = 20;

} // namespace

ScrollButtonListWidget::ScrollButtonListWidget(QWidget* parent) : QListWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setItemDelegate(new ScrollButtonListItemDelegate(this));
    setViewMode(QListView::IconMode);
    setSpacing(10);
    setFrameStyle(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFlow(QListView::LeftToRight);
    // Icon mode wraps and allows dragging by default. Dragging has to be turned off after
    // setViewMode, which would switch it on again.
    setWrapping(false);
    viewport()->setAutoFillBackground(false);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setAutoScroll(false);
    ScaleWidgetTreeForDpi(this);
}

void ScrollButtonListWidget::OnLeftButtonClicked()
{
    if (QScrollBar* bar = horizontalScrollBar())
        bar->setValue(bar->value() - kStep);
}

void ScrollButtonListWidget::OnRightButtonClicked()
{
    if (QScrollBar* bar = horizontalScrollBar())
        bar->setValue(bar->value() + kStep);
}

void ScrollButtonListWidget::ScrollToStart()
{
    if (QScrollBar* bar = horizontalScrollBar())
        bar->setValue(0);
}

int ScrollButtonListWidget::ContentWidth() const
{
    if (count() == 0)
        return 0;
    // In content coordinates: the visual rectangle moves with the scroll
    // position and would make a scrolled row look shorter than it is.
    return rectForIndex(model()->index(count() - 1, 0)).right() + spacing();
}

bool ScrollButtonListWidget::IsOverflowing() const
{
    return width() < ContentWidth();
}

void ScrollButtonListWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    // The vertical turn wins; a sideways one counts only when the vertical is 0. A notch of 120 is
    // passed on as 12, and a turn under 10 divides to 0 and moves nothing.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    QWheelEvent sideways(event->position(), event->globalPosition(), QPoint(), QPoint(delta / 10, 0),
                         event->buttons(), event->modifiers(), event->phase(), event->inverted());
    QAbstractScrollArea::wheelEvent(&sideways);
    // The base class judged the copy, so its answer is carried back to the event that Qt goes on
    // to deliver or drop.
    event->setAccepted(sideways.isAccepted());
}
