/*
 * Copies a record into a tree row and orders rows by that record.
 */
#include "orgtree/DepartmentTreeItem.h"

DepartmentTreeItem::DepartmentTreeItem(const tree_item_info& record) : QTreeWidgetItem(0), info(record)
{
    // The text is copied once, while sorting and painting read info.name, so a rename has to
    // update both.
    setText(0, info.name);
}

DepartmentTreeItem::~DepartmentTreeItem() = default;

bool DepartmentTreeItem::operator<(const QTreeWidgetItem& other) const
{
    const auto* o = From(&other);
    if (!o)
        return QTreeWidgetItem::operator<(other);
    if (info.kind != o->info.kind)
        return info.kind > o->info.kind;
    return info.name < o->info.name;
}

int DepartmentTreeItem::KindOf(const QTreeWidgetItem* item)
{
    const DepartmentTreeItem* row = From(item);
    return row ? row->info.kind : 0;
}
