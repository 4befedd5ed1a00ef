#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class ProfileTeamListWidget;

// Paints a row of the team list: background, photo, name, unread badge, arrow.
class ProfileTeamListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProfileTeamListItemDelegate(ProfileTeamListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap defaultPhoto_;
    QPixmap badgeBackground_;
    QPixmap arrow_;
};
