/*
 * Paints a row of the all-day list straight from the schedule its item holds, without the base
 * class's painting, so selection and hover leave no mark, and gives the row its height.
 */
#include "schedule/ScheduleAlldayListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/ScheduleAlldayListWidget.h"
#include "schedule/ScheduleAlldayListWidgetItem.h"

#include <QPainter>

void ScheduleAlldayListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    auto* list = qobject_cast<const ScheduleAlldayListWidget*>(option.widget);
    // Works only inside a ScheduleAlldayListWidget; in another view nothing is painted.
    if (!list || !index.isValid() || !index.model())
        return;
    auto* item = dynamic_cast<ScheduleAlldayListWidgetItem*>(list->item(index.row()));
    if (!item)
        return;
    const schedule_info& s = item->Schedule();
    const QRect box = option.rect.adjusted(10, 2, -10, -2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    DrawRoundedRect(painter, AccentColor, 1, 1, box, AccentColor);
    const int top = box.top();
    const int half = box.height() / 2;
    // For a 50-pixel row the box is 46 high and half is 23: the title spans top+3 to top+19 and
    // the place top+22 to top+38, 17 pixels each.
    const QRect titleRect(QPoint(box.left() + 3, top + 3), QPoint(box.right() - 3, top + half - 4));
    const QRect placeRect(QPoint(box.left() + 3, top + half - 1),
                          QPoint(box.right() - 3, top + 2 * half - 8));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    DrawTextInRect(painter, titleRect, flags, s.title, 9, true, Qt::white, true, false);
    DrawTextInRect(painter, placeRect, flags, s.place, 9, true, Qt::white, true, false);
    painter->restore();
}

QSize ScheduleAlldayListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), DpiScaled(50));
}
