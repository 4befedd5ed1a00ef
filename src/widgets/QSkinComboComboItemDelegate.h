#pragma once

#include <QStyledItemDelegate>

// The rows of a QSkinComboBox's drop-down list: light blue when selected,
// the item's text in the combo box's font and foreground colour. Created
// with its combo box as parent, which it reads.
class QSkinComboComboItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
