#pragma once

#include "api/records/org_records.h"
#include "common/WaitCursor.h"
#include "org/tree_item_info.h"
#include "orgtree/DepartmentTreeItemKey.h"
#include "orgtree/QuickChatUserEntry.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTreeWidget>
#include <QUrl>
#include <QVector>

#include <functional>

class DepartmentTreeItem;
class SyncTask;
class Zentroapi;
class get_team_users_Ret;

// The favourites state of a tree, driven by its owner (SetFavoritesState) and
// by the tree's own drag start.
namespace FavoritesState {
enum Value {
    None = 0,
    Idle = 1,
    Loading = 2,
    Editing = 3,
};
}

// The organisation tree of one team: the team root, its departments, label
// groups and colleagues, and above them the "Favorites" root with the user's
// favourite colleague groups. The organisation panel, the member picker, the
// favourite group chooser and the department picker embed it, each in its
// own mode. Its content comes from TeamPool and is completed department by
// department from the service when the user opens one. GUI thread only.
//
// Some calls wait for the service in a nested event loop (the department
// loads and the search). While one waits, and while a drag started here
// runs, the tree holds back everything that deletes rows (rebuilds, clears,
// replaced favourites, rows moved by a refresh) and does it a second later.
class DepartmentTree : public QTreeWidget
{
    Q_OBJECT
public:
    enum TreeMode {
        Organization = 0,
        MemberPicker = 1,
        FavoriteGroups = 2,
        DepartmentPicker = 3,
    };

    // The favourites limits of AddToFavorites.
    static constexpr int MaxFavoriteEntries = 1000;
    static constexpr int MaxFavoriteDepth = 100;

    explicit DepartmentTree(QWidget* parent = nullptr);
    ~DepartmentTree() override;

    // Written by the owner right after construction.
    int treeMode = Organization;

    int Mode() const { return treeMode; }
    void SetShowMyself(bool show) { showMyself_ = show; }
    bool ShowsPresence() const;
    bool IsCheckMode() const { return treeMode == MemberPicker; }
    bool ShowsUsers() const { return treeMode != FavoriteGroups; }

    // ---- keys, lookups and small accessors
    static QString DepartmentKey(qint64 team, qint64 department);
    static QString UserItemKey(qint64 team, qint64 user, qint64 organizationIndex);
    // The process-wide set of departments whose members were fetched (or are
    // being fetched). The organisation panel empties it at logout and when
    // the user refreshes the team.
    static bool IsDepartmentLoaded(qint64 team, qint64 department);
    static void ClearLoadedDepartments();

    qint64 TeamId() const;
    DepartmentTreeItem* RootItem() const { return rootItem_; }
    DepartmentTreeItem* FavoritesRoot() const { return favoritesRoot_; }
    DepartmentTreeItem* FindDepartmentItem(qint64 department) const;
    DepartmentTreeItem* FindParentItem(qint64 department) const;
    DepartmentTreeItem* FindUserItem(qint64 team, qint64 user, qint64 organizationIndex) const;
    DepartmentTreeItem* FindTeamRoot(qint64 team) const;
    static DepartmentTreeItem* FindLabelGroup(QTreeWidgetItem* parent, const QString& label);
    static DepartmentTreeItem* RootOf(QTreeWidgetItem* item);
    static QString ItemPathText(QTreeWidgetItem* item, const QString& separator, bool includeRoot,
                                bool trailingSeparator);
    // The position of the department in the last build (the team root is 1);
    // 0 for a department that has no number.
    int DepartmentOrder(qint64 department) const { return departmentOrder_.value(department, 0); }
    // A row's key, and the row of a key in this tree (null when it is not
    // there); for owners that keep rows across the event loop.
    using ItemKey = DepartmentTreeItemKey;
    static ItemKey KeyOf(QTreeWidgetItem* item, bool withOrganizationIndex)
    {
        return ItemKey::Of(item, withOrganizationIndex);
    }
    DepartmentTreeItem* FindByKey(const ItemKey& key) const;
    // The row of a model index of this tree (the painter's way to its rows).
    DepartmentTreeItem* ItemOf(const QModelIndex& index) const;
    // Indexes that follow the rows, for owners that hold rows across a
    // modal dialog or a removal: ItemOf gives null once a row is gone.
    QList<QPersistentModelIndex> PersistentIndexes(const QList<QTreeWidgetItem*>& items) const;

    void ClearTree();
    void ExpandRoots();
    void UncheckAll();

    // ---- building
    void InitAllDepartment(qint64 team);
    void ConstructNode(qint64 team, const QVector<department_info>& departments);
    void ConstructUser(qint64 team, const QVector<user_info>& users);
    void BuildDepartmentOrder();
    void InsertUser(const user_info& user);
    bool RequestTeamReload();

    // ---- loading on demand
    static bool IsLoadableDepartment(const tree_item_info& info);
    void LoadDepartment(QTreeWidgetItem* item, bool withAncestors);
    void LoadSubtree(QTreeWidgetItem* item);
    void SameTeamTrees(QList<DepartmentTree*>& trees) const;
    void RemoveUserItems(const QVector<qint64>& departments);
    static bool HasUserChild(QTreeWidgetItem* item, qint64 team, qint64 user, qint64 organizationIndex);
    static void OnVisibleUsersReply(void* tree, get_team_users_Ret* reply);
    void RelocateVisibleUsers();

    // ---- expansion, check boxes and live refresh
    void RefreshVisibleUsers();
    void CollectVisibleUsers(QMap<qint64, QSet<qint64>>& users) const;
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return suspended_; }
    void RunDeferredRebuild();
    void PropagateCheckState(QTreeWidgetItem* item);
    void CheckDescendants(QTreeWidgetItem* item);
    void UpdateAncestorChecks(QTreeWidgetItem* item);

    // ---- search
    bool SearchOrganization(QWidget* parent, const QString& text, QVector<user_info>& users,
                            QVector<department_info>& departments);
    void SearchFavorites(const QString& text, QList<QuickChatUserEntry>& hits);
    void SortSearchResults(QVector<user_info>& users, QVector<department_info>& departments) const;

    // ---- selection queries
    static void CollectUsers(QTreeWidgetItem* item, QVector<QTreeWidgetItem*>& out);
    qint64 SelectedUsers(const QList<QTreeWidgetItem*>& items, QVector<qint64>& userIds);
    bool DragTeamId(qint64& teamId) const;
    void DragUserIds(QSet<qint64>& userIds) const;

    static QString UserToolTip(const user_info& user, const QString& memo);

    // ---- favourites
    int GetFavoritesState() const { return favoritesState_; }
    bool SetFavoritesState(int state, const QString& caller);
    // Reports the end of an edit step (sig_FavoritesEditEnded) while editing.
    void EmitEditEnded(bool success);
    void CreateFavoritesRoot();
    void TakeFavoritesRoot();
    DepartmentTreeItem* AddFavoritesGroup(const QString& name, QTreeWidgetItem* parent, int index);
    DepartmentTreeItem* AddFavoritesMember(qint64 team, qint64 user, QTreeWidgetItem* parent, int index);
    bool MoveFavoritesItem(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index);
    bool RemoveFavoritesItem(QTreeWidgetItem* item);
    bool RenameFavoritesGroup(QTreeWidgetItem* item, const QString& name);
    DepartmentTreeItem* FindFavoritesGroup(const QString& name, QTreeWidgetItem* parent) const;
    DepartmentTreeItem* FindFavoritesMember(qint64 team, qint64 user, QTreeWidgetItem* parent) const;
    static QStringList GetFavoriteGroups(QTreeWidgetItem* item, bool includeRoot, bool includeUsers);
    void CollectFavorites(QTreeWidgetItem* parent, QVector<tree_item_info>& out) const;
    // Replaces the whole favourites subtree. False when the list was not
    // applied now: favourites are switched off, or a build, a load or a drag
    // is under way, in which case the list is applied a moment later and
    // sig_FavoritesApplied tells when.
    bool SetFavorites(const QVector<tree_item_info>& entries);
    int DefaultMemberIndex(QTreeWidgetItem* parent) const;
    bool AddToFavorites(const QVector<QTreeWidgetItem*>& items, QTreeWidgetItem* target, bool move,
                        const QPoint& point);
    bool CopyToFavorites(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index);
    static int FavoritesGroupDepth(QTreeWidgetItem* item);

    // ---- drag and drop
    void EnableDragDrop();
    bool IsDragging() const { return dragging_; }
    bool IsDragged(const QTreeWidgetItem* item) const;
    bool MovingFavorites() const { return movingFavorites_; }
    bool DragHasUsers() const { return dragHasUsers_; }
    bool DragHasDepartments() const { return dragHasDepartments_; }
    // Where the drag under way last moved, in viewport coordinates.
    QPoint DragPosition() const { return dragPosition_; }
    void ClassifyDrag(const QList<QTreeWidgetItem*>& items);
    void RememberExpandedItems();
    void ReexpandRememberedItems();
    void ExpandHoveredItem();
    void AutoScrollStep();

    // ---- view state
    void SaveExpandedItems();
    void SaveExpandedItem(const QModelIndex& index);
    void SaveSelection();
    void SaveScrollPosition();
    void RestoreScrollPosition();
    void RestoreExpandedItems();
    void RestoreSelection();
    static void HideUserRows(QTreeWidgetItem* item);
    DepartmentTreeItem* FindFavoritesItem(const QStringList& groupPath, qint64 team, qint64 user) const;

    void ShowItemToolTip();

    // Test seam: runs in place of the item view's drag (QDrag::exec, which
    // returns at once on the offscreen platform), with the tree and the
    // permitted actions; it delivers the drag events itself. Null restores it.
    using DragLoop = std::function<void(DepartmentTree* tree, Qt::DropActions actions)>;
    static void SetDragLoop(const DragLoop& loop);

signals:
    void sig_RButtonClicked(QPoint globalPt, QTreeWidgetItem* item);
    void sig_KeyEnter();
    void sig_DropFile(QList<QUrl>& urls);
    void sig_ItemChecked(QTreeWidgetItem* item);
    void sig_ItemUnchecked(QTreeWidgetItem* item);
    void sig_FavoritesEditEnded(bool success);
    // A favourites list given to SetFavorites has been applied (at once or later).
    void sig_FavoritesApplied();

protected slots:
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnItemCollapsed(QTreeWidgetItem* item);
    void OnItemSelectionChanged();
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnProfileChanged(QVector<user_info> users);
    void OnLanguageChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Keeps the itemChanged (and itemExpanded) handling off for a scope.
    struct SignalPause
    {
        explicit SignalPause(int& counter) : count(counter) { ++count; }
        ~SignalPause() { --count; }
        int& count;
    };

    bool FavoritesShown() const;
    // The loaders' shared pieces: whether the item is one to load, and the
    // other trees of the team, watched across the wait.
    bool CanLoad(QTreeWidgetItem* item) const;
    QList<QPointer<DepartmentTree>> GuardedSameTeamTrees() const;
    static QList<DepartmentTree*> Remaining(const QList<QPointer<DepartmentTree>>& trees);
    // An expanded department's load, and a checked department's: its subtree
    // loaded, then the check spread and reported (see OnItemChanged).
    void LoadExpanded(QTreeWidgetItem* item);
    void QueueExpandedLoad(qint64 team, qint64 id, int delayMs);
    void CheckLoadedDepartment(const ItemKey& key, const QPersistentModelIndex& kept);
    void SpreadCheckState(QTreeWidgetItem* item, int column);
    // A nested wait of a tree's service call or a drag of this tree is under way.
    bool MustDefer() const;
    void ScheduleDeferred();
    void ClearItems();
    void ConstructLabelGroups(qint64 team, const QVector<user_info>& users);
    DepartmentTreeItem* NewUserRow(qint64 team, const user_info& user) const;
    void ApplyMembers(qint64 team, const QVector<department_info>& departments,
                      const QVector<user_info>& users, const QVector<qint64>& replaced,
                      const QList<DepartmentTree*>& others, bool onlyShowing);
    void RefreshDeferredRows();
    void RefreshPhoto(qint64 team, qint64 user);
    void RepaintPresence();
    void CollectFavoritesOf(QTreeWidgetItem* item, QVector<tree_item_info>& out) const;
    void EmitCarried(QTreeWidgetItem* item, QVector<tree_item_info>& out) const;
    void StartStandardDrag(Qt::DropActions actions);
    bool IsOnOrBelowDragged(QTreeWidgetItem* item) const;
    void RestartTimer(int& id, int ms);
    void StopTimer(int& id);

    DepartmentTreeItem* rootItem_ = nullptr;
    QMap<qint64, DepartmentTreeItem*> departmentItems_;
    // Departments built before their parent: department index to parent index.
    QHash<qint64, qint64> waitingForParent_;
    QHash<QString, DepartmentTreeItem*> userItems_;
    DepartmentTreeItem* favoritesRoot_ = nullptr;
    QMap<qint64, int> departmentOrder_;
    Zentroapi* api_ = nullptr;
    WaitCursor waitCursor_ { true };
    QVector<ItemKey> savedExpanded_;
    QVector<ItemKey> savedSelection_;
    QVector<QPersistentModelIndex> expandedBeforeDrag_;
    int savedScrollValue_ = 0;
    qint64 pendingTeamId_ = 0;
    bool suspended_ = false;
    bool dragging_ = false;
    bool movingFavorites_ = false;
    bool dragHasUsers_ = false;
    bool dragHasDepartments_ = false;
    bool firstShow_ = true;
    QList<QTreeWidgetItem*> dragItems_;
    QPoint dragPosition_;
    int favoritesState_ = FavoritesState::None;
    int toolTipTimer_ = 0;
    int autoScrollTimer_ = 0;
    int hoverExpandTimer_ = 0;
    int deferredRebuildTimer_ = 0;
    int refreshTimer_ = 0;
    QPersistentModelIndex hoverItem_;
    SyncTask* syncTask_ = nullptr;
    bool showMyself_ = true;

    // Work held back while MustDefer() (see the class comment).
    bool pendingClear_ = false;
    bool hasPendingFavorites_ = false;
    QVector<tree_item_info> pendingFavorites_;
    QSet<qint64> deferredRowDepartments_;
    bool relocatePending_ = false;

    int itemChangedPaused_ = 0;
    int itemExpandedPaused_ = 0;
    // Above zero while Qt scrolls to a row and opens its parents on the way.
    int scrollingTo_ = 0;
};
