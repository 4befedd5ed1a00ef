#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the detail search's result cells: the round photo and presence of
// a colleague (never fetched here), grid lines and elided texts.
class ColleagueSearchTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ColleagueSearchTreeItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QPixmap profilePixmap;
    QPixmap departmentPixmap;
    QFont font;
};
