/*
 * Keeps Ctrl presses and drags on the current row away from the base list, so they cannot change
 * the selection; the ignored event passes on to the parent. Other mouse input is handled by the
 * base class as usual.
 */
#include "chat/SearchRetList.h"

#include "common/StyleSheets.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QMouseEvent>

SearchRetList::SearchRetList(QWidget* parent) : ScrollListWidget(parent)
{
    setMouseTracking(true);
    SetScrollBarStyle(this);
}

bool SearchRetList::IsControlOnCurrent(QMouseEvent* event) const
{
    // The comparison is exact, so Ctrl+Shift does not count.
    return event->modifiers() == Qt::ControlModifier && currentItem()
        && itemAt(event->pos()) == currentItem();
}

void SearchRetList::mousePressEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event)) {
        event->ignore();
        return;
    }
    ScrollListWidget::mousePressEvent(event);
}

void SearchRetList::mouseMoveEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event)) {
        event->ignore();
        return;
    }
    ScrollListWidget::mouseMoveEvent(event);
}

void SearchRetList::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    // The row height follows the viewport's width.
    resizeLayout_.LayOut(this);
}
