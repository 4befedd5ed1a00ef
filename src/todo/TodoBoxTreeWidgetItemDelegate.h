#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints every cell of the to-do list itself: grey date rows, the marked
// title, the writer's avatar and name, the state in its colour.
class TodoBoxTreeWidgetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TodoBoxTreeWidgetItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap defaultAvatar_;
};
