#pragma once

#include <QStyledItemDelegate>

// Paints the rows of a ShapTagListWidget (its parent): the #tag text, or,
// while the list holds no team, a hint to choose one first (nothing at all
// when the hint switch is non-zero).
class ShapTagListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ShapTagListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int noTeamHintHidden = 0;
};
