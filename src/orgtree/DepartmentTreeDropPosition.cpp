/*
 * Splits a row's height into bands and turns the band under the point into a drop position,
 * depending on the row's kind and on what is dragged. A row that is null, not a DepartmentTreeItem
 * or not a favourite gives DropNone before its rectangle is asked for.
 */
#include "orgtree/DepartmentTreeDropPosition.h"

#include "orgtree/DepartmentTreeItem.h"

#include <QPoint>
#include <QRect>
#include <QTreeWidget>

int DepartmentTreeDropPosition(QTreeWidget* tree, bool usersDragged, bool groupsDragged, QTreeWidgetItem* row,
                               const QPoint& point)
{
    const DepartmentTreeItem* item = DepartmentTreeItem::From(row);
    if (!tree || !item || !item->info.favorite)
        return DropNone;
    const bool noPoint = point.isNull();
    const QRect r = tree->visualItemRect(row);
    const int h = r.bottom() - r.top() + 1;
    const auto inBand = [&](int top, int bottom) {
        return point.x() >= r.left() && point.x() <= r.right() && point.y() >= top && point.y() <= bottom;
    };
    switch (item->info.kind) {
    case DepartmentTreeItem::Root:
        return noPoint || r.contains(point) ? DropOn : DropNone;
    case DepartmentTreeItem::Department: {
        if (noPoint)
            return DropOn;
        if (usersDragged)
            return r.contains(point) ? DropOn : DropNone;
        if (!groupsDragged)
            return DropNone;
        // For a row 20 pixels high a third is 6: offsets 0 to 6 mean above, 13 to 19 below, and 7
        // to 12 on the group.
        const int third = h / 3;
        if (inBand(r.top(), r.top() + third))
            return DropAbove;
        // The rows under an open group are its own children, so its lower band means into the
        // group.
        if (inBand(r.bottom() - third, r.bottom()))
            return row->isExpanded() && row->treeWidget() ? DropOn : DropBelow;
        return r.contains(point) ? DropOn : DropNone;
    }
    case DepartmentTreeItem::User:
        if (noPoint)
            return DropBelow;
        if (!usersDragged || groupsDragged)
            return DropNone;
        if (inBand(r.top(), r.top() + h / 2))
            return DropAbove;
        return r.contains(point) ? DropBelow : DropNone;
    default:
        return DropNone;
    }
}
