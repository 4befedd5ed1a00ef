#pragma once

class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

// Where a drag inside the organisation tree would put its rows, relative to
// the row under the point.
enum DepartmentTreeDrop {
    DropNone = 0,
    DropAbove = 1,
    DropOn = 2,
    DropBelow = 3,
};

// The drop position for dragged colleagues (usersDragged) and groups
// (groupsDragged) over the row at a point in the tree's viewport. Only
// favourites rows take drops; the point (0, 0) stands for "no point" (the
// panel's add action): into a root or group, below a member. The tree's drag
// handling and the row painter's drop marks both ask it.
int DepartmentTreeDropPosition(QTreeWidget* tree, bool usersDragged, bool groupsDragged, QTreeWidgetItem* row,
                               const QPoint& point);
