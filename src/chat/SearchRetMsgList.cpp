#include "chat/SearchRetMsgList.h"

#include "chat/SearchRetMsgListItemDelegate.h"
#include "common/StyleSheets.h"

#include <QMouseEvent>

SearchRetMsgList::SearchRetMsgList(QWidget* parent)
    : ScrollListWidget(parent), delegate_(new SearchRetMsgListItemDelegate(this))
{
    setItemDelegate(delegate_);
    setMouseTracking(true);
    SetScrollBarStyle(this);
}

void SearchRetMsgList::SetKeyword(const QString& text)
{
    keyword_ = text;
    delegate_->SetKeyword(text);
}

bool SearchRetMsgList::IsControlOnCurrent(QMouseEvent* event) const
{
    return event->modifiers() == Qt::ControlModifier && currentItem()
        && itemAt(event->pos()) == currentItem();
}

void SearchRetMsgList::mousePressEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event)) {
        event->ignore();
        return;
    }
    ScrollListWidget::mousePressEvent(event);
}

void SearchRetMsgList::mouseMoveEvent(QMouseEvent* event)
{
    if (IsControlOnCurrent(event)) {
        event->ignore();
        return;
    }
    ScrollListWidget::mouseMoveEvent(event);
}

void SearchRetMsgList::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    // The row height follows the viewport's width.
    doItemsLayout();
}
