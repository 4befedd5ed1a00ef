#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a found schedule's row: a dot and the date, the title with the
// search word marked, the owner's round picture and name.
class ScheduleSearchTreeWidgetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ScheduleSearchTreeWidgetItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap defaultPicture_;
};
