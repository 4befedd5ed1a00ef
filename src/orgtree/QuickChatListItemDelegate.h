#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class QuickChatListItem;

// Paints the colleague and department rows of a QuickChatListWidget: a
// round photo with the presence mark (a department picture for
// departments), the name with title, state and status message, then e-mail,
// department path and phone numbers, and a line under each row. It reads
// TeamPool and PixPool and never downloads.
class QuickChatListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit QuickChatListItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // 40 x 40, 10 right of the row's left edge, centred vertically; null
    // for an invalid index.
    QRect AvatarRect(const QModelIndex& index) const;
    static int RowHeight(int kind);

private:
    QuickChatListItem* ItemAt(const QModelIndex& index) const;
    void PaintUser(QPainter* painter, const QStyleOptionViewItem& option, const QuickChatListItem& row,
                   const QRect& avatar) const;
    void PaintDepartment(QPainter* painter, const QStyleOptionViewItem& option, const QuickChatListItem& row,
                         const QRect& avatar) const;

    QPixmap defaultPhoto_;
    QPixmap departmentPicture_;
};
