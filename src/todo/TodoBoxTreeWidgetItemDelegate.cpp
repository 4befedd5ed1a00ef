/*
 * Paints the cells of the to-do table and sets its row heights. Both paint and sizeHint look up
 * the list's row by the index's row number, which works because the rows are all top-level. Date
 * rows get a grey band; to-do rows are drawn by column, partly from the cell texts and partly from
 * the to-do behind them.
 */
#include "todo/TodoBoxTreeWidgetItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoState.h"
#include "widgets/PixPool.h"

#include <QPainter>

TodoBoxTreeWidgetItemDelegate::TodoBoxTreeWidgetItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), defaultAvatar_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
}

void TodoBoxTreeWidgetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    auto* list = qobject_cast<const TodoBoxTreeWidget*>(option.widget);
    // These checks return before painter->save(), so save and restore stay paired.
    if (!list || !index.isValid() || !index.model())
        return;
    TodoBoxTreeWidgetItem* row = list->Row(index.row());
    if (!row)
        return;
    const QRect cell = option.rect;
    QRect text = cell.adjusted(10, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const int column = index.column();
    painter->save();
    painter->fillRect(cell, row->isSelected() ? QColor(218, 240, 255) : QColor(Qt::white));
    if (row->isDateRow) {
        // Covers the selection colour filled just before, so a selected date row looks like any
        // other.
        painter->fillRect(cell, QColor(242, 242, 242));
        DrawTextInRect(painter, text, flags, row->text(column), 10, false, Qt::black, true, false);
        painter->setPen(QColor(217, 217, 217));
        painter->drawLine(cell.topLeft(), cell.topRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    } else if (column == 0) {
        // The title comes from the to-do, with the list's current search word highlighted in it.
        const QFont font = AppFont(painter).SetPointSize(10, true).ToFont();
        DrawSearchHighlightedText(painter, text, row->todo.title, list->SearchWord(), font, Qt::black,
                                  QColor(255, 222, 127), 16, false, false);
    } else if (column == 3) {
        const user_info& writer
            = TeamPool::instance()->GetUser(quint64(list->TeamId()), quint64(row->todo.userSeq), 0, nullptr);
        QPixmap avatar;
        if (!writer.profile_image.isEmpty())
            avatar = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(writer.profile_image, 80), true);
        const QRect square(cell.left() + DpiScaled(10), cell.top() + DpiScaled(20), DpiScaled(20), DpiScaled(20));
        // The default picture stands in both when the writer has no image address and when the
        // pool returns a null pixmap.
        painter->drawPixmap(square.topLeft(), RoundPixmap(avatar.isNull() ? defaultAvatar_ : avatar, square.size()));
        // QRect::right() is left + width - 1. At scale 1, in a cell 120 wide starting at 0, the
        // picture covers 10 to 29, and the name starts at 34 and is 85 wide.
        const QRect name(square.right() + DpiScaled(5), cell.top(), cell.right() - square.right() - DpiScaled(5),
                         cell.height());
        DrawTextInRect(painter, name, flags, row->text(3), 10, false, Qt::black, true, false);
    } else if (column == 4) {
        const QColor colour = TodoStateColor(row->todo.todoType);
        // A state without a valid colour leaves the cell blank, even if the row holds a text for
        // it.
        if (colour.isValid())
            DrawTextInRect(painter, text, flags, row->text(4), 10, true, colour, true, false);
    } else {
        DrawTextInRect(painter, text, flags, row->text(column), 10, false, Qt::black, true, false);
    }
    painter->restore();
}

QSize TodoBoxTreeWidgetItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* list = qobject_cast<const TodoBoxTreeWidget*>(parent());
    if (!option.widget || !index.isValid() || !index.model() || !list)
        return QSize(-1, -1);
    TodoBoxTreeWidgetItem* row = list->Row(index.row());
    // An invalid size is returned when there is no row to measure.
    if (!row)
        return QSize(-1, -1);
    // Only the width comes from the base class. The 60 of a to-do row centres the picture, which
    // has 20 above it, 20 of its own and 20 below.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DpiScaled(row->isDateRow ? 30 : 60));
}
