#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints every part of a check-list row itself: the card, the check box
// image and the label. Rows are cards 40 pixels high with 10 pixels above
// the first, 5 between neighbours and 10 below the last.
class SimpleCheckListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SimpleCheckListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The check box of the row, in viewport coordinates; null when none.
    QRect CheckBoxRect(const QModelIndex& index) const;
    // The card of a row whose item rectangle is rect.
    static QRect CardRect(const QRect& rect, int row, int rowCount);

private:
    QFont labelFont_;
    QPixmap unticked_;
    QPixmap ticked_;
};
