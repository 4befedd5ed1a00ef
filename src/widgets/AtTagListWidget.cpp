#include "widgets/AtTagListWidget.h"

#include "common/StyleSheets.h"
#include "widgets/AtTagListItemDelegate.h"
#include "widgets/ResizeLayoutGuard.h"

AtTagListWidget::AtTagListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new AtTagListItemDelegate(this));
    SetScrollBarStyle(this);
}

void AtTagListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}
