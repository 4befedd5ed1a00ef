/*
 * Copies a tree row's identity into plain values that can be compared and hashed once the row
 * object is gone. Equality and hash cover the same fields: one that the hash mixed in but equality
 * ignored would let equal keys hash differently.
 */
#include "orgtree/DepartmentTreeItemKey.h"

#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"

DepartmentTreeItemKey DepartmentTreeItemKey::Of(QTreeWidgetItem* item, bool withOrganizationIndex)
{
    DepartmentTreeItemKey key;
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (!row)
        return key;
    key.kind = row->info.kind;
    key.teamId = row->info.teamId;
    key.id = row->info.id;
    // Otherwise the index stays 0, so keys to be compared must be made with the same flag.
    if (withOrganizationIndex)
        key.organizationIndex = row->info.organizationIndex;
    if (row->info.favorite) {
        key.groupPath = DepartmentTree::GetFavoriteGroups(item, false, true);
    } else if (row->IsLabelGroup()) {
        key.label = row->info.name;
        const DepartmentTreeItem* up = DepartmentTreeItem::From(item->parent());
        // A label group directly below the department with id 12 gets 12; below any other kind of
        // row it gets 0.
        key.labelParent = up && up->info.kind == DepartmentTreeItem::Department ? up->info.id : 0;
    }
    return key;
}

bool DepartmentTreeItemKey::operator==(const DepartmentTreeItemKey& other) const
{
    return kind == other.kind && teamId == other.teamId && id == other.id
        && organizationIndex == other.organizationIndex && groupPath == other.groupPath
        && label == other.label && labelParent == other.labelParent;
}

uint qHash(const DepartmentTreeItemKey& key, uint seed)
{
    return qHash(key.kind, seed) ^ qHash(key.teamId, seed) ^ qHash(key.id, seed)
        ^ qHash(key.organizationIndex, seed) ^ qHash(key.groupPath, seed) ^ qHash(key.label, seed)
        ^ qHash(key.labelParent, seed);
}
