#pragma once

#include <QStyledItemDelegate>

// Paints each row of the bottom-button strip as a white rounded button with
// its label centred, one line, emoji as images.
class BottomButtonListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The list's viewport width by 35 scaled; -1 x -1 for an invalid index or
    // a view that is no QListWidget or has no viewport.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
