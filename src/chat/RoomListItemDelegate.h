#pragma once

#include <QCache>
#include <QFont>
#include <QStyledItemDelegate>

struct room_info;

// Paints one room of the room list: picture, title, member count, last
// message, time and unread badge. It reads only caches (pictures, users,
// alert flags), so painting never starts a request.
//
// Each row painted is kept as an image beside what it showed (the record's
// shown fields, the colleagues' records, the pictures, the alert flag, the
// time text, the selection, the size, scale and resolution): a paint that
// would show the same copies the image, and only a row that changed is laid
// out and drawn again. A change of language, font or scale drops them all.
class RoomListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RoomListItemDelegate(QObject* parent = nullptr);
    ~RoomListItemDelegate() override;

    // Reads the setting the row heights follow (whether left rooms show),
    // once, not for every row: at construction and before each layout of
    // the view.
    void ReadSettings();
    // A room of the current team, and a left one only when left rooms show:
    // the rows that have a place in the view.
    static bool RowShown(const room_info& row, bool showLeftRooms);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Rows of other teams, and left rooms when they are not shown, are 0 high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // 40 x 40 scaled, 10, 10 from the row's top-left; empty for no row.
    QRect AvatarRect(const QModelIndex& index) const;

    // One room row in rect with its picture in avatar; the room list and the
    // search pop-ups share it.
    static void PaintRoom(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                          const QRect& avatar, const room_info& room);

    // Where a room row's parts lie in rect: the title's and the time's
    // texts, the member count and unread badges (null when not shown) and
    // the room of the last message.
    struct RowRects
    {
        QRect avatar;
        QRect title;
        QRect time;
        QRect members;
        QRect unread;
        QRect message;
    };
    static RowRects LayoutRoom(QPainter* painter, const QRect& rect, const QRect& avatar,
                               const room_info& room);

    // The one-line preview of a room's last message.
    static QString LastMessageText(int msgtype, const QString& content, const struct file_info& file);

    // Forgets every row painted: the next paint lays each out anew.
    void ForgetPaintedRows();

protected:
    // A new language drops the rows painted in the old one.
    bool event(QEvent* event) override;

private:
    struct PaintedRow;

    // Forgets the rows painted with another font, text scale or scale
    // factor than now.
    void CheckPaintSettings() const;

    bool showLeft_ = true;
    mutable QCache<qint64, PaintedRow> painted_;
    mutable QFont paintedFont_;
    mutable int paintedTextScale_ = 0;
    mutable float paintedDpiFactor_ = 0;
};
