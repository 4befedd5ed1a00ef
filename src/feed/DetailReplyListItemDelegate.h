#pragma once

#include <QStyledItemDelegate>

// Every reply row is as high as its widget, which paints itself.
class DetailReplyListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DetailReplyListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
