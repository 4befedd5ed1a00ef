#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints one attachment cell: the picture, the close button (unless the
// list is locked), the file name and its size.
class ImageAttachListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImageAttachListItemDelegate(QObject* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the close button of the cell sits, over the picture's top right
    // corner; empty for an invalid index or without a view.
    QRect CloseButtonRect(const QModelIndex& index) const;

private:
    QPixmap errorPixmap_;
    QPixmap closePixmap_;
};
