#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the vote list: the title with the search keyword
// marked, the two times in grey, status and participation in the accent
// colour while the vote is open or unanswered.
class VoteBoxListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VoteBoxListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
