#pragma once

#include "orgtree/DepartmentTreeItemKey.h"
#include "people/join_user_info.h"
#include "widgets/ScrollListWidget.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QVector>

class DepartmentTree;
class JoinListItem;
class QTreeWidgetItem;

// The list of chosen people and departments of the pickers, each row with a
// remove mark (unless fixed). It reports clicks on the mark; what they do is
// the owner's business. Two maps find rows by their tree item and by id;
// for a repeated tree item or id the row added last is the one found.
//
// Rows that stand for tree rows hold them by pointer, and the tree deletes
// rows when it rebuilds, loads a department again or gets new favourites.
// A list that watches its tree (WatchTree) lets go of a tree row as the
// tree removes it: the row then has no tree item until it is bound again
// to the tree row of the same key (Rebind, RebindRows).
class JoinList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit JoinList(QWidget* parent = nullptr);
    ~JoinList() override;

    JoinListItem* AddUser(qint64 team, qint64 user, qint64 organization, int source, QTreeWidgetItem* item,
                          bool fixed);
    JoinListItem* AddDepartment(qint64 team, qint64 department, int source, QTreeWidgetItem* item);
    void RemoveItem(JoinListItem* row);
    void ClearAll();
    JoinListItem* FindByTreeItem(QTreeWidgetItem* item) const;
    JoinListItem* FindById(qint64 id) const;
    // Each id once, in row order; returns the number of rows.
    int GetJoinUsers(QVector<quint64>& out) const;
    void GetTreeItems(QList<QTreeWidgetItem*>& out) const;
    // Heap copies; the caller deletes them.
    void GetJoinEntries(QList<join_user_info*>& out) const;

    // Drops the tree items of rows as the tree removes them.
    void WatchTree(DepartmentTree* tree);
    // The row that stood for a tree row of the item's key and lost it: bound
    // to the item now. Null when there is none.
    JoinListItem* Rebind(QTreeWidgetItem* item);
    // Binds every such row whose tree row is in the tree again; the rows bound.
    QList<JoinListItem*> RebindRows();

    // Where a row's remove mark is (viewport coordinates); null when fixed.
    QRect RemoveMarkRect(const JoinListItem* row) const;

signals:
    void sig_XRectClicked(JoinListItem* item);

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    JoinListItem* Append(const join_user_info& info);
    void Bind(JoinListItem* row, QTreeWidgetItem* item);
    void Unbind(JoinListItem* row);
    void OnTreeRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void UnbindAll();

    QPointer<DepartmentTree> tree_;
    // Every row with a tree item, by that item (rows may share one).
    QMultiHash<QTreeWidgetItem*, JoinListItem*> bound_;
    // Rows that lost their tree row and wait to be bound again.
    QMultiHash<DepartmentTreeItemKey, JoinListItem*> unbound_;

    QHash<QTreeWidgetItem*, JoinListItem*> byTreeItem_;
    QHash<qint64, JoinListItem*> byId_;
    QPoint releasePos_;
};
