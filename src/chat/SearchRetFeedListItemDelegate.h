#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class SearchRetFeedListItem;

// Paints a feed search hit: writer's picture, name, department, group, the
// excerpt with the search words marked, and the time. Never downloads.
class SearchRetFeedListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SearchRetFeedListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QString keyword;
    QPixmap defaultProfile;

private:
    const SearchRetFeedListItem* ItemOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawRow(QPainter* painter, const QStyleOptionViewItem& option, const SearchRetFeedListItem& row,
                 QWidget* viewport) const;

    QPixmap arrow_;
};
