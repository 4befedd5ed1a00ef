#pragma once

#include "people/join_user_info.h"
#include "widgets/ScrollListWidget.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QVector>

class JoinListItem;
class QTreeWidgetItem;

// The list of chosen people and departments of the pickers, each row with a
// remove mark (unless fixed). It reports clicks on the mark; what they do is
// the owner's business. Two maps find rows by their tree item and by id;
// for a repeated tree item or id the row added last is the one found.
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

    QHash<QTreeWidgetItem*, JoinListItem*> byTreeItem_;
    QHash<qint64, JoinListItem*> byId_;
    QPoint releasePos_;
};
