#pragma once

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>

// Paints one attachment cell: the picture, the close button (unless the
// list is locked), the file name and its size.
class ImageAttachListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImageAttachListItemDelegate(QObject* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the close button of the cell sits, over the picture's top right
    // corner; empty for an invalid index or without a view.
    QRect CloseButtonRect(const QModelIndex& index) const;

    // A file name on at most maxLines lines of the width: each line but the
    // last as full as it goes (a name's hyphens and dots are no better
    // places to break than its letters), the last elided in the middle,
    // which keeps the name's end and its suffix.
    static QStringList NameLines(const QFont& font, const QString& name, int width, int maxLines);

private:
    QPixmap errorPixmap_;
    QPixmap closePixmap_;
};
