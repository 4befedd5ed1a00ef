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
