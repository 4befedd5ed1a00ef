/*
 * Paints and sizes the rows of the combo box's open list. Both methods reach the box through the
 * delegate's parent, since the records, the item texts and the team name switch live there. A row
 * is painted by the same three-way choice as the closed box, but without room kept for an icon.
 */
#include "widgets/TeamComboBoxItemDelegate.h"

#include "api/records/feed_group_records.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/TeamComboBox.h"

#include <QAbstractItemView>
#include <QPainter>

// The box is the parent, so it owns the delegate, and the casts in paint and sizeHint depend on
// that: with another parent no row would be painted.
TeamComboBoxItemDelegate::TeamComboBoxItemDelegate(TeamComboBox* box) : QStyledItemDelegate(box) { }

void TeamComboBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    auto* box = qobject_cast<TeamComboBox*>(parent());
    if (!index.isValid() || !option.widget || !box)
        return;
    // The record is looked up in the box by row number, so the view's rows have to match the box's
    // items one to one.
    const QVariant data = box->itemData(index.row(), Qt::UserRole);
    if (!data.isValid())
        return;
    painter->fillRect(option.rect,
                      (option.state & QStyle::State_Selected) ? QColor(218, 240, 255) : Qt::white);
    const QRect text = option.rect.adjusted(7, 0, -10, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const feedgroups_info group = data.value<feedgroups_info>();
    if (group.team != 0 && group.feedgroup != 0 && box->ShowTeamName()) {
        const QString team = TeamPool::instance()->GetTeamName(group.team);
        const QRect name = DrawTextInRect(painter, text, flags, team, 9, true, Qt::black, true, true);
        if (text.right() - name.right() + 1 > 10) {
            const QRect rest(QPoint(name.right(), name.top()), QPoint(text.right(), name.bottom()));
            DrawTextInRect(painter, rest, flags, QStringLiteral(" - %1").arg(group.groupname), 9, false,
                           Qt::black, true, false);
        }
    } else if (group.team != 0 && group.feedgroup != 0) {
        DrawTextInRect(painter, text, flags, group.groupname, 9, false, Qt::black, true, false);
    } else {
        DrawTextInRect(painter, text, flags, box->itemText(index.row()), 9, false, Qt::black, true, false);
    }
}

QSize TeamComboBoxItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* box = qobject_cast<TeamComboBox*>(parent());
    if (!index.isValid() || !option.widget || !box || !box->view())
        return QSize(-1, -1);
    // The viewport leaves out the scroll bar, so a row never reaches under it; only the height
    // needs scaling.
    return QSize(box->view()->viewport()->width(), DpiScaled(25));
}
