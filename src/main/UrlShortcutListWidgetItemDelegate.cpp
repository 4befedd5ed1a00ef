/*
 * Paints a web shortcut row and tells where its icons lie. The three icon rectangles are reckoned
 * from the row's right edge by one helper, and paint() takes them from the same public methods a
 * caller can use to test a click, so picture and target stay together. No state changes after
 * construction: the hover and the icon under the mouse are worked out anew at each paint.
 */
#include "main/UrlShortcutListWidgetItemDelegate.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "main/UrlShortcutListWidgetItem.h"

#include <QCursor>
#include <QListWidget>
#include <QPainter>

namespace {

// The offset is the gap in 96-dpi pixels between the icon and the row's right edge. At scale 1, a
// row ending at 299 with offset 10 and a 20 pixel icon gives a left side of 299 - 10 - 20 = 269.
QRect iconRect(const QRect& row, int offset, const QPixmap& icon)
{
    if (!row.isValid())
        return QRect();
    const QSize size = icon.size();
    const int left = row.right() - DpiScaled(offset) - size.width();
    const int top = (row.top() + row.bottom()) / 2 - size.width() / 2;
    return QRect(QPoint(left, top), size);
}

} // namespace

UrlShortcutListWidgetItemDelegate::UrlShortcutListWidgetItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    // Each sprite is a grid of 20 pixel cells with one pixel between them, so the second column
    // and row start at 21; the hover picture is the right-hand cell.
    const QString drag = QStringLiteral("btn_fav_drag.png");
    const QString edit = QStringLiteral("btn_folder_edit.png");
    dragPixmap_ = ResourcePixmap(drag, QRect(0, 0, 20, 20));
    dragHoverPixmap_ = ResourcePixmap(drag, QRect(21, 0, 20, 20));
    editPixmap_ = ResourcePixmap(edit, QRect(0, 0, 20, 20));
    editHoverPixmap_ = ResourcePixmap(edit, QRect(21, 0, 20, 20));
    deletePixmap_ = ResourcePixmap(edit, QRect(0, 21, 20, 20));
    deleteHoverPixmap_ = ResourcePixmap(edit, QRect(21, 21, 20, 20));
}

QRect UrlShortcutListWidgetItemDelegate::DragIconRect(const QRect& row) const
{
    return iconRect(row, 10, dragPixmap_);
}

QRect UrlShortcutListWidgetItemDelegate::DeleteIconRect(const QRect& row) const
{
    return iconRect(row, 40, deletePixmap_);
}

QRect UrlShortcutListWidgetItemDelegate::EditIconRect(const QRect& row) const
{
    return iconRect(row, 70, editPixmap_);
}

QSize UrlShortcutListWidgetItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (!option.widget || !index.isValid() || !option.rect.isValid())
        return QSize(-1, -1);
    return QSize(0, DpiScaled(40));
}

void UrlShortcutListWidgetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !index.isValid() || !option.rect.isValid())
        return;
    // The rows carry the plain QListWidgetItem type number, so type() cannot tell them apart and
    // the cast has to ask the object itself.
    const auto* item = dynamic_cast<const UrlShortcutListWidgetItem*>(list->item(index.row()));
    if (!item)
        return;
    const QRect r = option.rect;
    const bool hover = option.state & QStyle::State_MouseOver;
    painter->fillRect(r, (option.state & QStyle::State_Selected) ? QColor(218, 240, 255) : QColor(Qt::white));
    painter->save();
    painter->setPen(LineColor);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
    const QRect drag = DragIconRect(r);
    painter->drawPixmap(drag, hover ? dragHoverPixmap_ : dragPixmap_);
    // The name stops at the leftmost icon drawn: the drag handle, or the edit icon while the mouse
    // is over the row.
    int textEnd = drag.left();
    if (hover) {
        const QPoint mouse = list->viewport()->mapFromGlobal(QCursor::pos());
        const QRect del = DeleteIconRect(r);
        const QRect edit = EditIconRect(r);
        painter->drawPixmap(del, del.contains(mouse) ? deleteHoverPixmap_ : deletePixmap_);
        painter->drawPixmap(edit, edit.contains(mouse) ? editHoverPixmap_ : editPixmap_);
        textEnd = edit.left();
    }
    const QRect text(QPoint(r.left() + DpiScaled(20), r.top()), QPoint(textEnd - DpiScaled(3), r.bottom()));
    DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, item->name_, 9, false, Qt::black, true,
                   false);
}
