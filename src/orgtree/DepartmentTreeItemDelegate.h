#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class DepartmentTree;

// The style's check-box indicator rectangle for the option, from the
// option's widget's style or else the application style.
QRect StyleCheckIndicatorRect(const QStyleOptionViewItem& option);

// Paints the rows of the organisation tree and gives them their height: the
// root and department names; for colleagues an optional check box, the round
// photo, the presence mark, the name and, as the user's settings choose, job
// title and position, user status, duty and status message; and the marks of
// a drag inside the tree. It reads the row through the tree (its parent), the
// colleague from TeamPool, the pictures from PixPool and the four settings
// at every paint, and keeps nothing between paints.
class DepartmentTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DepartmentTreeItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colleague's call-state icon: "off" while the edition's directory
    // flags the line (in use), else "on".
    const QPixmap& CallStateIcon(qint64 team, qint64 user) const;

    QRect CheckBoxRect(const QRect& row, const QStyleOptionViewItem& option) const;
    void DrawCheckBox(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;

private:
    DepartmentTree* Tree() const;

    QPixmap defaultPhoto_;
    QPixmap unchecked_;
    QPixmap checked_;
    QPixmap partiallyChecked_;
    QPixmap callOff_;
    QPixmap callOn_;
    QFont nameFont_;
    QFont detailFont_;
};
