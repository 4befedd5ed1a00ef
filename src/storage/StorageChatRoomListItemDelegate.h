#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

struct room_info;

// Paints a row of the storage window's room picker: the room's round
// picture and its title, grey for a room the user left.
class StorageChatRoomListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StorageChatRoomListItemDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture a row shows: the cached picture of the user (own room) or
    // of the one member, else the built-in one of its kind.
    QPixmap RoomPicture(const room_info& room) const;

private:
    QPixmap person_;
    QPixmap group_;
};
