#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a member row of the side panel: round picture with the presence
// icon, name, work status, department and the status-message bubble.
class UserListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UserListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the picture goes in a row.
    static QRect AvatarRect(const QRect& row);

private:
    QPixmap placeholder_;
    QPixmap bubble_;
};
