#include "chat/SearchRetFeedList.h"

#include "chat/SearchRetFeedListItemDelegate.h"
#include "common/StyleSheets.h"

#include <QMouseEvent>

SearchRetFeedList::SearchRetFeedList(QWidget* parent)
    : ScrollListWidget(parent), delegate_(new SearchRetFeedListItemDelegate(this))
{
    setItemDelegate(delegate_);
    setMouseTracking(true);
    SetScrollBarStyle(this);
}

void SearchRetFeedList::SetKeyword(const QString& text)
{
    keyword_ = text;
    delegate_->keyword = text;
}

bool SearchRetFeedList::IsControlOnCurrent(QMouseEvent* event) const
{
    // A Control-click would deselect the current row.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const QListWidgetItem* under = itemAt(event->pos());
    return under && under == currentItem();
}

void SearchRetFeedList::mousePressEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event))
        return;
    ScrollListWidget::mousePressEvent(event);
}

void SearchRetFeedList::mouseMoveEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event))
        return;
    ScrollListWidget::mouseMoveEvent(event);
}

void SearchRetFeedList::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    // The row width follows the viewport.
    doItemsLayout();
}
