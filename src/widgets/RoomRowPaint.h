#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;
struct file_info;
struct room_info;

// One room's row as the room list paints it; the room list, the quick chat
// and the search pop-ups share it, and a toast words a room's last message
// with the same preview.

// What a row shows besides its record: the picture and the presence of the
// caches the painter reads, the room's alert flag, the user's own name for
// the own room and the time as seen now.
struct RoomRowLook
{
    QString address; // the picture's
    QString pictureKey; // the resized picture's address, which PixPool keeps it under
    QPixmap picture;
    QPixmap state;
    bool alertOn = true;
    QString ownName;
    QString time;
};

// The look of the row now. The resized address is taken from the last
// paint of the same address (making it parses the address).
RoomRowLook RoomRowLookOf(const room_info& row, const QString& lastAddress, const QString& lastKey);

// Paints the row in rect with its picture in avatar. True when everything it
// drew fell inside the row where it was placed from the row (it may draw
// beyond it, or elsewhere, when the row is too narrow for its texts and
// marks).
bool PaintRoomRowLook(QPainter* painter, bool selected, const QRect& rect, const QRect& avatar,
                      const room_info& room, const RoomRowLook& look);

// Where a room row's parts lie in rect: the title's and the time's texts,
// the member count and unread badges (null when not shown) and the room of
// the last message.
struct RoomRowRects
{
    QRect avatar;
    QRect title;
    QRect time;
    QRect members;
    QRect unread;
    QRect message;
};
RoomRowRects LayoutRoomRow(QPainter* painter, const QRect& rect, const QRect& avatar, const room_info& room);

// One room row in rect with its picture in avatar, as it looks now.
void PaintRoomRow(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                  const QRect& avatar, const room_info& room);

// The one-line preview of a room's last message.
QString RoomLastMessageText(int msgtype, const QString& content, const file_info& file);
