#include "storage/StorageFeedGroupListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "storage/StorageFeedGroupListWidget.h"
#include "storage/StorageFeedGroupListWidgetItem.h"
#include "widgets/PixPool.h"

#include <QPainter>

StorageFeedGroupListItemDelegate::StorageFeedGroupListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize StorageFeedGroupListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!index.isValid() || !list)
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(40));
}

void StorageFeedGroupListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const auto* list = qobject_cast<const StorageFeedGroupListWidget*>(option.widget);
    const auto* item
        = list ? dynamic_cast<const StorageFeedGroupListWidgetItem*>(list->item(index.row())) : nullptr;
    if (!item)
        return;
    const feedgroups_info group = item->Group();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    painter->fillRect(r, selected ? QColor(242, 242, 242) : QColor(Qt::white));
    const int side = DpiScaled(25);
    const QRect cover(r.left() + 20, r.center().y() - side / 2, side, side);
    const QString key = StorageFeedGroupListWidget::CoverKey(group);
    QPixmap picture = key.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(key);
    if (picture.isNull())
        picture = list->DefaultCover();
    DrawRoundPixmap(painter, cover, picture);
    QRect text(QPoint(cover.right() + 10, r.top()), QPoint(r.right() - 10, r.bottom()));
    if (group.star) {
        const QPixmap& mark = list->FavouriteIcon();
        text.setRight(text.right() - mark.width() - 5);
        painter->drawPixmap(r.right() - mark.width() - 10, r.center().y() - mark.height() / 2, mark);
    }
    DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, group.groupname, 9, selected,
                   QColor(38, 38, 38), true, false);
}
