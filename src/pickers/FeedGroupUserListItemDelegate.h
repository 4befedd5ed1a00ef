#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class QFont;

// Paints a member row: the round photo, the name with the job title and
// position after it, the "myself" and "admin" badges, and the department
// below, the search keyword marked. The member's record comes from the
// team pool, which fetches an unknown one and repaints the row; photos are
// fetched by the dialog for the visible rows only.
class FeedGroupUserListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedGroupUserListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row's photo square; null for a row without a role or out of view.
    QRect PhotoRect(const QModelIndex& index, const QRect& row) const;
    // One badge: the label stretched behind the text, its top-left at rect's.
    QRect DrawLabelBadge(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                         const QColor& colour, const QPixmap& label) const;

    QPixmap defaultPhoto;
    QPixmap myselfLabel;
    QPixmap adminLabel;
    // Marked in the names, job texts and departments; the dialog's search sets it.
    QString keyword;
};
