/*
 * Keeps the chosen rows together with the hashes that find them by tree item and by id, and
 * survives the loss of tree rows. A row is added through Append and bound to its tree item. When
 * the tree is about to remove that item, Unbind moves the row to unbound_ under its key, and
 * Rebind or RebindRows later ties it to the new item. A row's info.treeItem is set exactly while
 * the row is in bound_, so changes to it belong in Bind and Unbind. Mouse handling notes the
 * release position first and then decides whether a click hit the remove mark.
 */
#include "pickers/JoinList.h"

#include "common/StyleSheets.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "pickers/JoinListItem.h"
#include "pickers/JoinListItemDelegate.h"

#include <QMouseEvent>

JoinList::JoinList(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new JoinListItemDelegate(this));
    // Without tracking, move events would come only while a button is held, and the cursor would
    // not change over the mark.
    setMouseTracking(true);
    SetScrollBarStyle(this);
    connect(this, &QListWidget::itemClicked, this, &JoinList::OnItemClicked);
}

JoinList::~JoinList() = default;

JoinListItem* JoinList::Append(const join_user_info& info)
{
    auto* row = new JoinListItem;
    row->info = info;
    // The copied pointer is cleared so that Bind alone sets it, together with the hashes.
    row->info.treeItem = nullptr;
    addItem(row);
    if (info.treeItem) {
        // The key is set before Bind, which uses it. A row added without a tree item keeps a null
        // key and so never waits in unbound_.
        row->treeKey = DepartmentTree::KeyOf(info.treeItem, true);
        Bind(row, info.treeItem);
    }
    // An id of 0 counts as no id and is not indexed. Inserting a repeated id replaces the earlier
    // row in the hash.
    if (info.id)
        byId_.insert(info.id, row);
    return row;
}

void JoinList::Bind(JoinListItem* row, QTreeWidgetItem* item)
{
    row->info.treeItem = item;
    byTreeItem_.insert(item, row);
    bound_.insert(item, row);
    unbound_.remove(row->treeKey, row);
}

// Uses the item as a hash key and never looks inside it. A row that is not bound is left as it is,
// so a second call does no harm.
void JoinList::Unbind(JoinListItem* row)
{
    QTreeWidgetItem* item = row->info.treeItem;
    if (!item)
        return;
    // With two rows on one item the hash names the later one; unbinding the earlier one must not
    // remove that entry.
    if (byTreeItem_.value(item) == row)
        byTreeItem_.remove(item);
    bound_.remove(item, row);
    row->info.treeItem = nullptr;
    if (!row->treeKey.IsNull())
        unbound_.insert(row->treeKey, row);
}

// The old tree's signals are cut first, so watching the same tree twice does not connect twice.
// Null stops the watching.
void JoinList::WatchTree(DepartmentTree* tree)
{
    if (tree_)
        disconnect(tree_->model(), nullptr, this, nullptr);
    tree_ = tree;
    if (!tree)
        return;
    connect(tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &JoinList::OnTreeRowsAboutToBeRemoved);
    connect(tree->model(), &QAbstractItemModel::modelAboutToBeReset, this, &JoinList::UnbindAll);
}

// Runs before the removal, while the model's indexes and the items' children can still be read.
void JoinList::OnTreeRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (bound_.isEmpty() || !tree_)
        return;
    // The removed rows take their subtrees with them.
    QVector<QTreeWidgetItem*> stack;
    for (int r = first; r <= last; ++r) {
        if (QTreeWidgetItem* item = tree_->ItemOf(tree_->model()->index(r, 0, parent)))
            stack.append(item);
    }
    // Walks down without recursion and stops once no bound row is left. Removing a department with
    // three people pops the department, pushes the three and unbinds their rows.
    while (!stack.isEmpty() && !bound_.isEmpty()) {
        QTreeWidgetItem* item = stack.takeLast();
        // values() returns a copy, so Unbind may change bound_ inside the loop.
        for (JoinListItem* row : bound_.values(item))
            Unbind(row);
        for (int c = 0; c < item->childCount(); ++c)
            stack.append(item->child(c));
    }
}

void JoinList::UnbindAll()
{
    const QList<JoinListItem*> rows = bound_.values();
    for (JoinListItem* row : rows)
        Unbind(row);
}

JoinListItem* JoinList::Rebind(QTreeWidgetItem* item)
{
    if (unbound_.isEmpty() || !item)
        return nullptr;
    // The key is built with the same arguments as in Append, or equal tree rows would not match.
    const QList<JoinListItem*> waiting = unbound_.values(DepartmentTree::KeyOf(item, true));
    if (waiting.isEmpty())
        return nullptr;
    // The row added first: values() lists the latest insertion first.
    JoinListItem* row = waiting.constLast();
    Bind(row, item);
    return row;
}

QList<JoinListItem*> JoinList::RebindRows()
{
    QList<JoinListItem*> rebound;
    if (unbound_.isEmpty() || !tree_)
        return rebound;
    // A copy again, as Bind takes rows out of unbound_. Rows whose key is not found go on waiting.
    const QList<JoinListItem*> waiting = unbound_.values();
    for (JoinListItem* row : waiting) {
        if (DepartmentTreeItem* found = tree_->FindByKey(row->treeKey)) {
            Bind(row, found);
            rebound.append(row);
        }
    }
    return rebound;
}

JoinListItem* JoinList::AddUser(qint64 team, qint64 user, qint64 organization, int source,
                                QTreeWidgetItem* item, bool fixed)
{
    join_user_info info;
    info.team = team;
    info.id = user;
    info.organization = organization;
    info.kind = 1;
    info.source = source;
    info.fixed = fixed;
    info.treeItem = item;
    return Append(info);
}

JoinListItem* JoinList::AddDepartment(qint64 team, qint64 department, int source, QTreeWidgetItem* item)
{
    join_user_info info;
    info.team = team;
    info.id = department;
    info.kind = 2;
    info.source = source;
    info.treeItem = item;
    return Append(info);
}

void JoinList::RemoveItem(JoinListItem* row)
{
    if (!row)
        return;
    Unbind(row);
    // Unbind has just put a keyed row among the waiting ones. It must leave them before it is
    // deleted, or a later Rebind would return a dangling pointer.
    unbound_.remove(row->treeKey, row);
    // The id goes even when a later row holds it: the list forgets the id.
    byId_.remove(row->info.id);
    // takeItem only detaches the row from the list, which leaves the deleting to this method.
    delete takeItem(this->row(row));
}

// The hashes are emptied before clear() deletes the rows, so they never hold pointers to deleted
// ones.
void JoinList::ClearAll()
{
    byTreeItem_.clear();
    byId_.clear();
    bound_.clear();
    unbound_.clear();
    clear();
}

JoinListItem* JoinList::FindByTreeItem(QTreeWidgetItem* item) const
{
    return item ? byTreeItem_.value(item, nullptr) : nullptr;
}

JoinListItem* JoinList::FindById(qint64 id) const
{
    return id ? byId_.value(id, nullptr) : nullptr;
}

// Rows with the ids 7, 9, 7 append 7 and 9 to an empty vector and return 3; the difference tells
// the caller that there were duplicates. Ids already in the vector are skipped as well.
int JoinList::GetJoinUsers(QVector<quint64>& out) const
{
    for (int i = 0; i < count(); ++i) {
        const JoinListItem* row = JoinListItem::From(item(i));
        if (row && !out.contains(quint64(row->info.id)))
            out.append(quint64(row->info.id));
    }
    return count();
}

void JoinList::GetTreeItems(QList<QTreeWidgetItem*>& out) const
{
    for (int i = 0; i < count(); ++i) {
        const JoinListItem* row = JoinListItem::From(item(i));
        if (row && row->info.treeItem)
            out.append(row->info.treeItem);
    }
}

void JoinList::GetJoinEntries(QList<join_user_info*>& out) const
{
    for (int i = 0; i < count(); ++i) {
        if (const JoinListItem* row = JoinListItem::From(item(i)))
            out.append(new join_user_info(row->info));
    }
}

QRect JoinList::RemoveMarkRect(const JoinListItem* row) const
{
    const auto* painter = qobject_cast<const JoinListItemDelegate*>(itemDelegate());
    if (!painter || !row)
        return QRect();
    const QModelIndex index = indexFromItem(row);
    return painter->RemoveMarkRect(index, visualRect(index));
}

// The signal carries the row but not the place, so the position noted at the release is tested. A
// fixed row has a null mark, which contains no point.
void JoinList::OnItemClicked(QListWidgetItem* item)
{
    JoinListItem* row = JoinListItem::From(item);
    if (row && RemoveMarkRect(row).contains(releasePos_))
        emit sig_XRectClicked(row);
}

void JoinList::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    JoinListItem* row = JoinListItem::From(itemAt(event->pos()));
    if (row)
        viewport()->update(visualItemRect(row));
    viewport()->setCursor(row && RemoveMarkRect(row).contains(event->pos()) ? Qt::PointingHandCursor
                                                                            : Qt::ArrowCursor);
}

void JoinList::mouseReleaseEvent(QMouseEvent* event)
{
    // Stored before the base class runs, because that emits itemClicked, and OnItemClicked reads
    // the position.
    releasePos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}
