#include "storage/StorageChatRoomListItemDelegate.h"

#include "app/HeaderLink.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "storage/StorageChatRoomListWidget.h"
#include "storage/StorageChatRoomListWidgetItem.h"
#include "widgets/PixPool.h"
#include "widgets/RoomMembersText.h"

#include <QPainter>

StorageChatRoomListItemDelegate::StorageChatRoomListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      person_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      group_(ResourcePixmap(QStringLiteral("img_profile_gruop.png")))
{
}

QSize StorageChatRoomListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!index.isValid() || !list)
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(40));
}

QPixmap StorageChatRoomListItemDelegate::RoomPicture(const room_info& room) const
{
    QString path;
    if (room.roomtype == 0)
        path = Header()->FindMyTeamUser(room.team).profile_image;
    else if (room.roomtype == 1 && room.users.size() == 1)
        path = TeamPool::instance()->GetUser(quint64(room.team), quint64(room.users.first())).profile_image;
    const QString key = PixPool::ResizedImageUrl(path, StorageChatRoomListWidget::kPictureSize);
    const QPixmap cached = key.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(key);
    if (!cached.isNull())
        return cached;
    return room.roomtype == 2 ? group_ : person_;
}

void StorageChatRoomListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    const auto* item
        = list ? dynamic_cast<const StorageChatRoomListWidgetItem*>(list->item(index.row())) : nullptr;
    if (!item)
        return;
    const room_info room = item->Room();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    painter->fillRect(r, selected ? QColor(236, 236, 236) : QColor(Qt::white));
    const int side = DpiScaled(25);
    const QRect picture(r.left() + 20, r.center().y() - side / 2, side, side);
    DrawRoundPixmap(painter, picture, RoomPicture(room));
    const QRect text(QPoint(picture.right() + 10, r.top()), QPoint(r.right() - 10, r.bottom()));
    const QColor colour = room.state != 0 ? QColor(38, 38, 38) : QColor(170, 170, 170);
    DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter,
                   RoomMembersText(room, const_cast<QWidget*>(option.widget)), 9, selected, colour, true,
                   false);
}
