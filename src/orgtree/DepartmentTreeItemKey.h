#pragma once

#include <QHashFunctions>
#include <QStringList>
#include <QtGlobal>

class QTreeWidgetItem;

// What identifies a row of the organisation tree apart from the row object.
// The tree deletes and rebuilds rows (a team rebuild, a department loaded
// again, new favourites), so whoever keeps a row across the event loop keeps
// its key and finds the row again with DepartmentTree::FindByKey.
struct DepartmentTreeItemKey
{
    int kind = 0; // 0: no row
    QStringList groupPath; // favourites rows: the names below the favourites root
    qint64 teamId = 0;
    qint64 id = 0;
    qint64 organizationIndex = 0;
    QString label; // label groups: their name and their department
    qint64 labelParent = 0;

    // The key of a DepartmentTreeItem; the empty key for anything else.
    static DepartmentTreeItemKey Of(QTreeWidgetItem* item, bool withOrganizationIndex);

    bool IsNull() const { return kind == 0; }
    bool operator==(const DepartmentTreeItemKey& other) const;
    bool operator!=(const DepartmentTreeItemKey& other) const { return !(*this == other); }
};

uint qHash(const DepartmentTreeItemKey& key, uint seed = 0);
