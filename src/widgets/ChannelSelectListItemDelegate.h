#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the picker list's rows: a round picture on the left, the name
// beside it, a light-grey line under the row. Never fetches: the list asks
// for the pictures of its visible rows.
class ChannelSelectListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ChannelSelectListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap groupFeedPixmap_;
    QPixmap personPixmap_;
    QPixmap groupRoomPixmap_;
};
