/*
 * Sizes the rows of a QListWidget from the widgets its items carry and paints nothing itself; the
 * list must be the delegate's parent and its items must be DetailReplyItem objects.
 */
#include "feed/DetailReplyListItemDelegate.h"

#include "feed/DetailReplyItem.h"
#include "feed/DetailReplyItemWidget.h"

#include <QListWidget>

DetailReplyListItemDelegate::DetailReplyListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void DetailReplyListItemDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const { }

QSize DetailReplyListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    // A default QRect has left 0 and right -1, so it takes this fixed hint.
    if (option.rect.right() < option.rect.left() || option.rect.bottom() < option.rect.top())
        return QSize(20, 20);
    auto* list = qobject_cast<QListWidget*>(parent());
    if (!index.isValid() || !list)
        return QSize(-1, -1);
    auto* item = static_cast<DetailReplyItem*>(list->item(index.row()));
    if (!item || !item->widget)
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), item->widget->height());
}
