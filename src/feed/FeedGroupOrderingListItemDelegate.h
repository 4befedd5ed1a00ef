#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the rows of the favourites arrangement: a folder with its icon,
// name and, under the mouse, its edit and delete buttons; a group with its
// round cover, name, another team's label and, under the mouse, its remove
// button; every row with its drag handle. The click and cursor regions come
// from here, so that they match the painting.
class FeedGroupOrderingListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedGroupOrderingListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // In a row's rectangle; empty for an invalid one.
    QRect IconRect(const QRect& row) const;
    QRect DragHandleRect(const QRect& row) const;
    QRect RemoveButtonRect(const QRect& row) const;
    QRect EditButtonRect(const QRect& row) const;
    QRect DeleteButtonRect(const QRect& row) const;

private:
    QPixmap defaultCover_;
    QPixmap dragNormal_;
    QPixmap dragHover_;
    QPixmap dragSelected_;
    QPixmap remove_;
    QPixmap folderClosed_;
    QPixmap folderOpen_;
    QPixmap editNormal_;
    QPixmap editHover_;
    QPixmap deleteNormal_;
    QPixmap deleteHover_;
    QFont font_;
};
