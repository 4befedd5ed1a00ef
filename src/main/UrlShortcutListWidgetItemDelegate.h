#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// A web shortcut row: the name, the drag handle, and under the mouse the
// edit and delete icons.
class UrlShortcutListWidgetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UrlShortcutListWidgetItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect DragIconRect(const QRect& row) const;
    QRect DeleteIconRect(const QRect& row) const;
    QRect EditIconRect(const QRect& row) const;

private:
    QPixmap dragPixmap_;
    QPixmap dragHoverPixmap_;
    QPixmap editPixmap_;
    QPixmap editHoverPixmap_;
    QPixmap deletePixmap_;
    QPixmap deleteHoverPixmap_;
};
