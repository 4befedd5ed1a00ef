/*
 * Fills a list widget with picture rows and leaves their size and painting to the delegate.
 */
#include "feed/FeedImageList.h"

#include "common/StyleSheets.h"
#include "feed/FeedImageListItem.h"
#include "feed/FeedImageListItemDelegate.h"

FeedImageList::FeedImageList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FeedImageListItemDelegate(this));
    SetScrollBarStyle(this);
}

void FeedImageList::AddImage(const QPixmap& pixmap)
{
    // The list owns the new item and deletes it.
    addItem(new FeedImageListItem(pixmap));
}

int FeedImageList::TotalHeight() const
{
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += visualItemRect(item(i)).height();
    return total;
}

void FeedImageList::SetDelegate(QAbstractItemDelegate* delegate)
{
    // Qt takes no ownership of the delegate, so the caller must keep it alive.
    setItemDelegate(delegate);
}
