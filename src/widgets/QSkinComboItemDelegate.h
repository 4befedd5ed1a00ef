#pragma once

#include <QStyledItemDelegate>

// The rows of a plain combo box's drop-down list in the program's flat
// look: light blue when selected, black text in the painter's font. Created
// with its combo box as parent, which it reads.
class QSkinComboItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
