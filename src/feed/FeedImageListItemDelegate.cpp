/*
 * Finds the picture through the list that is the delegate's parent, takes the row's height from it
 * and paints it at its own size. A delegate whose parent is no list, or an index with no picture
 * row, gives an invalid size and paints nothing.
 */
#include "feed/FeedImageListItemDelegate.h"

#include "feed/FeedImageListItem.h"
#include "image/DpiScale.h"

#include <QListWidget>
#include <QPainter>

FeedImageListItemDelegate::FeedImageListItemDelegate(QListWidget* list) : QStyledItemDelegate(list) { }

QListWidget* FeedImageListItemDelegate::List() const
{
    return qobject_cast<QListWidget*>(parent());
}

QRect FeedImageListItemDelegate::PictureRect(const QRect& row, const QSize& picture)
{
    // In a row 300 wide the inner width is 280, so a picture 100 wide starts at 10 + 140 - 50 =
    // 100. One wider than 280 runs over the margins on both sides.
    const QRect inner = row.adjusted(10, 10, -10, -10);
    return QRect(inner.left() + inner.width() / 2 - picture.width() / 2, inner.top(), picture.width(),
                 picture.height());
}

QSize FeedImageListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QListWidget* list = List();
    const FeedImageListItem* row = list && index.isValid() ? FeedImageListItem::From(list->item(index.row())) : nullptr;
    if (!row)
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(row->pixmap.height()) + 10);
}

void FeedImageListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QListWidget* list = List();
    const FeedImageListItem* row = list && index.isValid() ? FeedImageListItem::From(list->item(index.row())) : nullptr;
    if (!row)
        return;
    painter->drawPixmap(PictureRect(option.rect, row->pixmap.size()), row->pixmap);
}
