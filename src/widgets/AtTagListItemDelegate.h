#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a mention candidate: photo, name, job text, department and (for a
// group-feed composer) whether the user is a member. Its parent is the list.
class AtTagListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AtTagListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QPixmap defaultPhoto;
    // 0: a team-wide composer (the note composer); 1: a group-feed composer.
    int tagMode = 1;
};
