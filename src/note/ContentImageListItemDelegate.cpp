/*
 * Paints the squares of the picture strip from what the image cache already holds. Each paint
 * looks the row's address up afresh, so a thumbnail that arrives later appears with the next
 * repaint.
 */
#include "note/ContentImageListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "note/ContentImageListItem.h"
#include "note/ContentImageListWidget.h"
#include "widgets/PixPool.h"

#include <QPainter>

ContentImageListItemDelegate::ContentImageListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), nonePixmap_(ResourcePixmap(QStringLiteral("img_none.png")))
{
}

void ContentImageListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const auto* view = qobject_cast<const ContentImageListWidget*>(option.widget);
    if (!index.isValid() || !view)
        return;
    const ContentImageListItem* item = ContentImageListItem::From(view->item(index.row()));
    if (!item)
        return;
    const QRect rect = option.rect;
    painter->fillRect(rect, Qt::lightGray);
    QPixmap picture;
    if (item->file.owner == -1) {
        picture = nonePixmap_;
    } else {
        const thumb_info& thumb = item->file.thumbnail;
        // The address doubles as the cache key, so whoever fetches the thumbnail must build it
        // with the same arguments.
        const QString address = PixPool::ImageUrl(thumb.host, thumb.path, 500);
        if (address.isEmpty())
            return;
        PixPool* pool = PixPool::Instance();
        if (!pool->Contains(address))
            return;
        picture = pool->GetPixmap(address);
    }
    if (picture.isNull())
        return;
    // Pictures are only shrunk, never enlarged. In a 350 pixel square, 700 x 350 becomes 350 x 175
    // and is drawn 175 - 87 = 88 pixels down.
    if (picture.width() > rect.width() || picture.height() > rect.height())
        picture = picture.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint at(rect.x() + rect.width() / 2 - picture.width() / 2,
                    rect.y() + rect.height() / 2 - picture.height() / 2);
    painter->drawPixmap(at, picture);
    // The play mark comes last, or the thumbnail would cover it.
    if (item->file.type == 3)
        DrawVideoPlayIcon(painter, rect, 0, 0);
}

QSize ContentImageListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    if (!index.isValid() || !qobject_cast<const ContentImageListWidget*>(option.widget))
        return QSize(-1, -1);
    const int side = DpiScaled(ContentImageListWidget::ImageSize);
    return QSize(side, side);
}
