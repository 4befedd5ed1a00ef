/*
 * Keeps the chosen people and departments as list rows and, beside the rows, two maps that find a
 * row by tree item or by id. Both Add methods go through Append, which files the row in the maps;
 * RemoveItem and ClearAll take it out of them again, so rows must not be added or deleted past
 * these methods. A click counts as one on the remove mark by the position that mouseReleaseEvent
 * keeps for OnItemClicked.
 */
#include "people/JoinList.h"

#include "common/StyleSheets.h"
#include "people/JoinListItem.h"
#include "people/JoinListItemDelegate.h"

#include <QMouseEvent>

JoinList::JoinList(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new JoinListItemDelegate(this));
    setMouseTracking(true);
    SetScrollBarStyle(this);
    connect(this, &QListWidget::itemClicked, this, &JoinList::OnItemClicked);
}

JoinList::~JoinList() = default;

// A null tree item or an id of 0 is left out of its map, and the Find methods answer null for
// them.
JoinListItem* JoinList::Append(const join_user_info& info)
{
    auto* row = new JoinListItem;
    row->info = info;
    addItem(row);
    if (info.treeItem)
        byTreeItem_.insert(info.treeItem, row);
    if (info.id)
        byId_.insert(info.id, row);
    return row;
}

JoinListItem* JoinList::AddUser(qint64 team, qint64 user, qint64 organization, int source, QTreeWidgetItem* item,
                                bool fixed)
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
    // The entry goes only if it still points at this row: a later row added for the same tree item
    // has replaced it and must stay findable.
    if (row->info.treeItem && byTreeItem_.value(row->info.treeItem) == row)
        byTreeItem_.remove(row->info.treeItem);
    // The id goes even when a later row holds it: the list forgets the id.
    byId_.remove(row->info.id);
    // takeItem hands the row over without deleting it, so it is deleted here.
    delete takeItem(this->row(row));
}

void JoinList::ClearAll()
{
    byTreeItem_.clear();
    byId_.clear();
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

// Ids already in out when the call starts are skipped too. Rows with ids 5, 7, 5 add 5 and 7 to an
// empty vector and return 3.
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
    // Stored before the base class runs, because that emits itemClicked from within its release
    // handling and OnItemClicked reads releasePos_; the signal itself carries no position.
    releasePos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}
