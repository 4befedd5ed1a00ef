#include "pickers/FeedGroupUserList.h"

#include "common/StyleSheets.h"
#include "pickers/FeedGroupUserListItem.h"
#include "pickers/FeedGroupUserListItemDelegate.h"

#include <QMouseEvent>

FeedGroupUserList::FeedGroupUserList(QWidget* parent)
    : ScrollListWidget(parent), delegate_(new FeedGroupUserListItemDelegate(this))
{
    setItemDelegate(delegate_);
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &FeedGroupUserList::OnItemClicked);
    SetScrollBarStyle(this);
}

FeedGroupUserList::~FeedGroupUserList() = default;

FeedGroupUserListItem* FeedGroupUserList::Row(int row) const
{
    return static_cast<FeedGroupUserListItem*>(item(row));
}

void FeedGroupUserList::clear()
{
    QListWidget::clear();
}

void FeedGroupUserList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const bool onPhoto = delegate_->PhotoRect(index, visualRect(index)).contains(event->pos());
    setCursor(onPhoto ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FeedGroupUserList::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the click ended: the photo test reads it, not the pointer's later place.
    clickPos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}

void FeedGroupUserList::OnItemClicked(QListWidgetItem* clicked)
{
    if (!clicked)
        return;
    const QModelIndex index = indexFromItem(clicked);
    // The whole square counts, its corners outside the round photo too.
    if (delegate_->PhotoRect(index, visualRect(index)).contains(clickPos_))
        emit sig_UserIconClicked(index);
}
