#include "pickers/PeopleListWidget.h"

#include "common/StyleSheets.h"
#include "pickers/PeopleListItemDelegate.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QMouseEvent>

PeopleListWidget::PeopleListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    painter_ = new PeopleListItemDelegate(this);
    setItemDelegate(painter_);
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &PeopleListWidget::OnItemClicked);
    SetScrollBarStyle(this);
}

void PeopleListWidget::OnItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QModelIndex index = indexFromItem(item);
    if (painter_->AvatarRect(index).contains(releasePos_))
        emit sig_UserIconClicked(index);
}

void PeopleListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Only the cursor follows the pointer: rows show no hover.
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    viewport()->setCursor(painter_->AvatarRect(index).contains(event->pos()) ? Qt::PointingHandCursor
                                                                             : Qt::ArrowCursor);
}

void PeopleListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The click's own position, not the cursor's later one.
    releasePos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}

void PeopleListWidget::resizeEvent(QResizeEvent* event)
{
    // The rows take the new width; no visible-rows report for a resize.
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}
