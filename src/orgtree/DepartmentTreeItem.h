#pragma once

#include "org/tree_item_info.h"

#include <QTreeWidgetItem>
#include <QVector>

// One row of the organisation tree: a team root, a department, a label
// group, a colleague, or an item of the favourites subtree. Column 0 holds
// the name; the row painter draws everything else from `info`.
class DepartmentTreeItem : public QTreeWidgetItem
{
public:
    enum Kind {
        Root = 1,
        Department = 2,
        User = 3,
    };

    explicit DepartmentTreeItem(const tree_item_info& record);
    ~DepartmentTreeItem() override;

    // Colleagues come first, then departments and groups, then roots; items
    // of one kind by name.
    bool operator<(const QTreeWidgetItem& other) const override;

    static DepartmentTreeItem* From(QTreeWidgetItem* item) { return dynamic_cast<DepartmentTreeItem*>(item); }
    static const DepartmentTreeItem* From(const QTreeWidgetItem* item)
    {
        return dynamic_cast<const DepartmentTreeItem*>(item);
    }
    // The kind of a row of this class, 0 for anything else (and for null).
    static int KindOf(const QTreeWidgetItem* item);

    bool IsLabelGroup() const { return info.kind == Department && info.id == 0 && !info.favorite; }

    tree_item_info info;
    // Favourites entries of a favourites group (or the root) whose colleague
    // this process does not know: not shown, but listed again with the
    // group's favourites so that writing them back loses nothing.
    QVector<tree_item_info> carriedEntries;
};
