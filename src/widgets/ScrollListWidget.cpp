/*
 * Gathers scrolling and resizing into one delayed report of what the viewport shows. Both handlers
 * let the view do its own work first and then arm a timer unless one is running. When it fires,
 * EvaluateVisibleRows probes the viewport for its first and last items and emits the signals.
 */
#include "widgets/ScrollListWidget.h"

#include "common/StyleSheets.h"

#include <QScrollBar>
#include <QTimerEvent>

ScrollListWidget::ScrollListWidget(QWidget* parent) : QListWidget(parent)
{
    // The rows paint the skin's colours; the list's own ground is the skin's too.
    SetSkinPalette(this);
}

void ScrollListWidget::StartVisibleRowsTimer()
{
    if (pendingTimer_ != 0)
        return;
    pendingTimer_ = startTimer(kVisibleRowsDelayMs, Qt::CoarseTimer);
}

void ScrollListWidget::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    StartVisibleRowsTimer();
}

void ScrollListWidget::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    StartVisibleRowsTimer();
}

void ScrollListWidget::timerEvent(QTimerEvent* event)
{
    if (pendingTimer_ != 0 && event->timerId() == pendingTimer_) {
        killTimer(pendingTimer_);
        // Cleared before the report, so a receiver that scrolls or fills the list can arm the next
        // timer.
        pendingTimer_ = 0;
        EvaluateVisibleRows();
    }
    // Timers that the base view runs for itself arrive here too and have to be passed on.
    QListView::timerEvent(event);
}

void ScrollListWidget::EvaluateVisibleRows()
{
    QModelIndex first;
    QModelIndex last;
    // With spacing a probed point may lie in a gap between items; both indices then stay invalid.
    if (spacing() <= 0) {
        const QRect area = viewport()->rect();
        first = indexAt(QPoint(1, 1));
        const int y = area.bottom() - 1;
        if (viewMode() == QListView::IconMode) {
            // The bottom line of icons may be only part full, so the search runs leftwards from
            // the right edge to the first item it meets.
            for (int x = area.right(); x >= 1 && !last.isValid(); --x)
                last = indexAt(QPoint(x, y));
        } else {
            last = indexAt(QPoint(1, y));
        }
    }
    emit sig_scrollStop(first, last);
    // Read after the signal: a receiver that appends rows is seen here.
    QScrollBar* bar = verticalScrollBar();
    // Offset and maximum are read before sig_scrollTop, so its receivers cannot sway the end test.
    // A list that fits has a maximum of 0 and reports its top but not its end.
    const int offset = verticalOffset();
    const int maximum = bar->maximum();
    if (bar->value() == bar->minimum())
        emit sig_scrollTop();
    if (offset != 0 && maximum != 0 && offset == maximum)
        emit sig_scrollEnd();
}
