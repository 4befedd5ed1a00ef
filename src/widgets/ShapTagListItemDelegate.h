#pragma once

#include <QStyledItemDelegate>

// Paints a post of the feed-number picker: its number, author, group feed
// and the start of its text on one line. Its parent is the list.
class ShapTagListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ShapTagListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // 0: team-wide composer (the empty row shows a hint); 1: group feed.
    int tagMode = 1;
};
