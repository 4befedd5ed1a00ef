#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a JoinList row as a rounded box with a round photo, the name, the
// department name and the remove mark.
class JoinListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit JoinListItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row's box, photo and remove mark inside the row rectangle.
    QRect ContentRect(const QModelIndex& index, const QRect& row) const;
    QRect PhotoRect(const QRect& box) const;
    QRect RemoveMarkRect(const QModelIndex& index, const QRect& row) const;

private:
    QPixmap box_;
    QPixmap removeMark_;
    QPixmap defaultPhoto_;
};
