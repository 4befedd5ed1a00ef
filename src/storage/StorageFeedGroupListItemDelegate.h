#pragma once

#include <QStyledItemDelegate>

// Paints a row of the storage window's group-feed picker: the group's round
// cover, its name and, for a favourite, the star at the right.
class StorageFeedGroupListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StorageFeedGroupListItemDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
