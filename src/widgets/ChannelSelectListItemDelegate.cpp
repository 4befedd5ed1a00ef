#include "widgets/ChannelSelectListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ChannelSelectListItem.h"
#include "widgets/ChannelSelectListWidget.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

// Loaded on the first paint and kept for the process.
const QPixmap& createChatPixmap()
{
    static const QPixmap pixmap = ResourcePixmap(QStringLiteral("btn_chat.png"), QRect(0, 0, 24, 24));
    return pixmap;
}

} // namespace

ChannelSelectListItemDelegate::ChannelSelectListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      groupFeedPixmap_(ResourcePixmap(QStringLiteral("cover_01.png"))),
      personPixmap_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      groupRoomPixmap_(ResourcePixmap(QStringLiteral("img_profile_gruop.png")))
{
}

QSize ChannelSelectListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QSize(-1, -1);
    return QSize(option.rect.width(), DpiScaled(60));
}

void ChannelSelectListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    auto* list = qobject_cast<ChannelSelectListWidget*>(const_cast<QWidget*>(option.widget));
    if (!list)
        return;
    auto* item = dynamic_cast<ChannelSelectListItem*>(list->item(index.row()));
    if (!item)
        return;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, (option.state & QStyle::State_Selected) ? AccentLightColor : QColor(Qt::white));
    const int side = DpiScaled(60);
    const int inset = DpiScaled(10);
    const QRect picture = QRect(r.left(), r.top(), side, side).adjusted(inset, inset, -inset, -inset);
    switch (item->Kind()) {
    case ChannelSelectListItem::CreateChat: {
        const QPixmap& pixmap = createChatPixmap();
        DrawRoundPixmap(painter, QRect(picture.topLeft() + QPoint(inset, inset), pixmap.size()), pixmap);
        break;
    }
    case ChannelSelectListItem::PersonRoom:
    case ChannelSelectListItem::GroupRoom: {
        if (item->IsInactive())
            painter->fillRect(r, QColor(242, 242, 242));
        QPixmap pixmap = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(item->ImageUrl(), 80), true);
        if (pixmap.isNull())
            pixmap = item->Kind() == ChannelSelectListItem::GroupRoom ? groupRoomPixmap_ : personPixmap_;
        DrawRoundPixmap(painter, picture, pixmap);
        break;
    }
    case ChannelSelectListItem::GroupFeed: {
        QPixmap pixmap = PixPool::Instance()->GetPixmap(item->ImageUrl(), true);
        if (pixmap.isNull())
            pixmap = groupFeedPixmap_;
        DrawRoundPixmap(painter, picture, pixmap);
        break;
    }
    default:
        break;
    }
    const QRect text(QPoint(picture.right() + 1 + inset, r.top()), QPoint(r.right(), r.bottom()));
    DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, item->Name(), 9, false, Qt::black, true,
                   false);
    painter->setPen(QColor(Qt::lightGray));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}
