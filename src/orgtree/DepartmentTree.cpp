#include "orgtree/DepartmentTree.h"

#include "api/SyncTask.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/NameTexts.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/TextPatterns.h"
#include "customer/user_extra.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTreeDropPosition.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/DepartmentTreeItemDelegate.h"
#include "orgtree/OrgVisibility.h"
#include "orgtree/OrgWindowCalls.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/ToolTipHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

const QString kApproval = QStringLiteral("approval");
constexpr int kPhotoSize = 80; // the size the row painter reads the photos at
constexpr int kPhotosPerPass = 100;
constexpr int kLoadSpacingMs = 150;
constexpr int kReloadBudget = 10;
constexpr int kSearchCount = 200;
constexpr int kMaxFavoriteHits = 200;
constexpr int kGroupNameLimit = 50;
constexpr int kGroupNameCut = 45;
constexpr int kAppendIndex = 1001; // larger than any index the clamps let through

// Process-wide: one set of loaded departments, the loaders' and searches'
// re-entry guards, and the number of tree calls waiting in a nested loop.
QSet<QString>& requestedDepartments()
{
    static QSet<QString> keys;
    return keys;
}
bool loadDepartmentRunning = false;
bool loadSubtreeRunning = false;
bool searchRunning = false;
bool favoritesSearchRunning = false;
int blockingWaits = 0;
int teamReloads = 0;
QElapsedTimer& lastLoadEnd()
{
    static QElapsedTimer timer;
    return timer;
}
DepartmentTree::DragLoop& dragLoop()
{
    static DepartmentTree::DragLoop loop;
    return loop;
}

struct FlagGuard
{
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    bool& flag;
};

// The service tasks of trees deleted while one of their calls waited: they
// go once no tree call waits any more (nested waits end inside out, so by
// then every one of them has returned).
QVector<SyncTask*>& orphanedTasks()
{
    static QVector<SyncTask*> tasks;
    return tasks;
}

// Counts one nested wait of a tree call for its whole scope.
struct BlockingWait
{
    BlockingWait() { ++blockingWaits; }
    ~BlockingWait()
    {
        if (--blockingWaits == 0 && !orphanedTasks().isEmpty()) {
            const QVector<SyncTask*> tasks = std::move(orphanedTasks());
            orphanedTasks().clear();
            qDeleteAll(tasks);
        }
    }
};

int kindOf(const QTreeWidgetItem* item)
{
    return DepartmentTreeItem::KindOf(item);
}

const tree_item_info* infoOf(const QTreeWidgetItem* item)
{
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    return row ? &row->info : nullptr;
}

bool isFavorite(const QTreeWidgetItem* item)
{
    const tree_item_info* info = infoOf(item);
    return info && info->favorite;
}

HeaderLink* programHeader()
{
    return Header();
}

qint64 myUserId()
{
    return programHeader()->MyUserId();
}

int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString appName()
{
    return OrgMessageTitle();
}

// Spaces the department requests of the loaders by 150 ms; the first one
// after a quiet spell goes out at once.
void pauseBetweenLoads()
{
    QElapsedTimer& last = lastLoadEnd();
    if (!last.isValid())
        return;
    const qint64 waited = last.elapsed();
    if (waited < kLoadSpacingMs)
        QThread::msleep(static_cast<unsigned long>(kLoadSpacingMs - waited));
}

void noteLoadEnd()
{
    lastLoadEnd().start();
}

bool isBelowAny(const QTreeWidgetItem* item, const QSet<const QTreeWidgetItem*>& set)
{
    for (const QTreeWidgetItem* up = item ? item->parent() : nullptr; up; up = up->parent()) {
        if (set.contains(up))
            return true;
    }
    return false;
}

// The partition of a drag or a bulk add: the roots and departments with no
// listed ancestor, then the colleagues below none of those departments.
void partition(const QVector<QTreeWidgetItem*>& items, QVector<QTreeWidgetItem*>& departments,
               QVector<QTreeWidgetItem*>& users)
{
    QSet<const QTreeWidgetItem*> all;
    for (QTreeWidgetItem* item : items) {
        if (item)
            all.insert(item);
    }
    QSet<const QTreeWidgetItem*> listed;
    for (QTreeWidgetItem* item : items) {
        const int kind = kindOf(item);
        if ((kind == DepartmentTreeItem::Root || kind == DepartmentTreeItem::Department)
            && !isBelowAny(item, all) && !listed.contains(item)) {
            departments.append(item);
            listed.insert(item);
        }
    }
    QSet<const QTreeWidgetItem*> seenUsers;
    for (QTreeWidgetItem* item : items) {
        if (kindOf(item) == DepartmentTreeItem::User && !isBelowAny(item, listed)
            && !seenUsers.contains(item)) {
            users.append(item);
            seenUsers.insert(item);
        }
    }
}

tree_item_info userRecord(qint64 team, const user_info& user)
{
    tree_item_info info;
    info.kind = DepartmentTreeItem::User;
    info.teamId = team;
    info.id = user.index;
    info.name = user.name;
    info.organizationIndex = user.organization_index;
    info.statusMessage = user.message;
    info.phone = user.phone;
    info.mobile = user.mobile;
    info.email = user.email;
    info.position = user.position;
    info.jobTitle = user.job_title;
    return info;
}

// Files dragged with anything but a copy: the tree takes no part in it.
bool isFileMove(const QDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasUrls() && event->dropAction() != Qt::CopyAction;
}

int firstNonUserChild(QTreeWidgetItem* parent)
{
    int i = 0;
    while (i < parent->childCount()
           && DepartmentTreeItem::KindOf(parent->child(i)) == DepartmentTreeItem::User)
        ++i;
    return i;
}

int clampIndex(int index, int count)
{
    return std::max(0, std::min(index, count));
}

QString phoneDigits(const QString& text)
{
    static const QRegularExpression separators(PhoneNumberPunctuationPattern);
    QString digits = text;
    digits.remove(separators);
    return digits;
}

} // namespace

// ---------------------------------------------------------------- the cursor guard

// ---------------------------------------------------------------- construction

DepartmentTree::DepartmentTree(QWidget* parent)
    : QTreeWidget(parent), api_(new Zentroapi), syncTask_(new SyncTask(this))
{
    setItemDelegate(new DepartmentTreeItemDelegate(this));
    connect(this, &QTreeWidget::itemExpanded, this, &DepartmentTree::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &DepartmentTree::OnItemCollapsed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &DepartmentTree::OnItemSelectionChanged);
    connect(this, &QTreeWidget::itemChanged, this, &DepartmentTree::OnItemChanged);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The rows are painted in the skin's dark text: the ground is white
    // whatever the desktop's palette.
    setStyleSheet(QStringLiteral("QTreeView { color: black; background-color: white; }\n"));
    SetScrollBarStyle(this);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &DepartmentTree::OnLanguageChanged);
}

DepartmentTree::~DepartmentTree()
{
    waitCursor_.Restore();
    if (blockingWaits > 0) {
        // A call of this tree may be waiting up the stack: end its wait and
        // keep the task until it has returned.
        syncTask_->setParent(nullptr);
        emit syncTask_->sig_cancel();
        orphanedTasks().append(syncTask_);
    }
    // The favourites root may be out of the tree between a take and an insert.
    if (favoritesRoot_ && !favoritesRoot_->treeWidget())
        delete favoritesRoot_;
    // Departments waiting for their parent are in no tree either.
    for (DepartmentTreeItem* item : qAsConst(departmentItems_)) {
        if (item && !item->treeWidget() && !item->parent())
            delete item;
    }
    delete api_;
}

bool DepartmentTree::ShowsPresence() const
{
    return treeMode == Organization || (treeMode == MemberPicker && edition() == 4);
}

// ---------------------------------------------------------------- keys and lookups

QString DepartmentTree::DepartmentKey(qint64 team, qint64 department)
{
    return QString::number(quint64(team)) + QLatin1Char('|') + QString::number(quint64(department));
}

QString DepartmentTree::UserItemKey(qint64 team, qint64 user, qint64 organizationIndex)
{
    return QString::number(quint64(team)) + QLatin1Char('|') + QString::number(quint64(user))
        + QLatin1Char('|') + QString::number(quint64(organizationIndex));
}

bool DepartmentTree::IsDepartmentLoaded(qint64 team, qint64 department)
{
    return requestedDepartments().contains(DepartmentKey(team, department));
}

void DepartmentTree::ClearLoadedDepartments()
{
    requestedDepartments().clear();
}

qint64 DepartmentTree::TeamId() const
{
    return rootItem_ ? rootItem_->info.teamId : 0;
}

DepartmentTreeItem* DepartmentTree::FindDepartmentItem(qint64 department) const
{
    return departmentItems_.value(department, nullptr);
}

DepartmentTreeItem* DepartmentTree::FindParentItem(qint64 department) const
{
    return department == 0 ? rootItem_ : FindDepartmentItem(department);
}

DepartmentTreeItem* DepartmentTree::FindUserItem(qint64 team, qint64 user, qint64 organizationIndex) const
{
    return userItems_.value(UserItemKey(team, user, organizationIndex), nullptr);
}

DepartmentTreeItem* DepartmentTree::FindTeamRoot(qint64 team) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(topLevelItem(i));
        if (row && row->info.teamId == team)
            return row;
    }
    return nullptr;
}

DepartmentTreeItem* DepartmentTree::FindLabelGroup(QTreeWidgetItem* parent, const QString& label)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(parent->child(i));
        if (row && row->info.kind == DepartmentTreeItem::Department && row->info.id == 0
            && row->info.name == label)
            return row;
    }
    return nullptr;
}

DepartmentTreeItem* DepartmentTree::RootOf(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* up = item; up; up = up->parent()) {
        if (kindOf(up) == DepartmentTreeItem::Root)
            return DepartmentTreeItem::From(up);
    }
    return nullptr;
}

QString DepartmentTree::ItemPathText(QTreeWidgetItem* item, const QString& separator, bool includeRoot,
                                     bool trailingSeparator)
{
    QString text;
    for (QTreeWidgetItem* up = item; up; up = up->parent()) {
        const tree_item_info* info = infoOf(up);
        if (!info)
            continue;
        if (info->kind == DepartmentTreeItem::Root && !includeRoot)
            break;
        if (info->kind == DepartmentTreeItem::User)
            continue;
        if (text.isEmpty() && !trailingSeparator)
            text = info->name;
        else
            text = info->name + separator + text;
    }
    return text;
}

DepartmentTreeItem* DepartmentTree::ItemOf(const QModelIndex& index) const
{
    return DepartmentTreeItem::From(itemFromIndex(index));
}

QList<QPersistentModelIndex> DepartmentTree::PersistentIndexes(const QList<QTreeWidgetItem*>& items) const
{
    QList<QPersistentModelIndex> indexes;
    for (QTreeWidgetItem* item : items)
        indexes.append(QPersistentModelIndex(indexFromItem(item)));
    return indexes;
}

void DepartmentTree::ClearTree()
{
    if (MustDefer()) {
        // Somebody up the stack may hold a row: clear once they are done.
        pendingClear_ = true;
        pendingTeamId_ = 0;
        ScheduleDeferred();
        return;
    }
    ClearItems();
}

void DepartmentTree::ClearItems()
{
    const bool rootInTree = favoritesRoot_ && favoritesRoot_->treeWidget() == this;
    // Departments still waiting for their parent are in no tree: they go here.
    QVector<DepartmentTreeItem*> detached;
    for (DepartmentTreeItem* item : qAsConst(departmentItems_)) {
        if (item && !item->treeWidget() && !item->parent())
            detached.append(item);
    }
    clear();
    qDeleteAll(detached);
    rootItem_ = nullptr;
    departmentItems_.clear();
    waitingForParent_.clear();
    userItems_.clear();
    if (rootInTree)
        favoritesRoot_ = nullptr;
    hoverItem_ = QPersistentModelIndex();
}

void DepartmentTree::ExpandRoots()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (kindOf(topLevelItem(i)) == DepartmentTreeItem::Root)
            topLevelItem(i)->setExpanded(true);
    }
}

void DepartmentTree::UncheckAll()
{
    if (treeMode != MemberPicker)
        return;
    SignalPause pause(itemChangedPaused_);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QVector<QTreeWidgetItem*> stack { topLevelItem(i) };
        while (!stack.isEmpty()) {
            QTreeWidgetItem* item = stack.takeLast();
            if (item->data(0, Qt::CheckStateRole).isValid())
                item->setCheckState(0, Qt::Unchecked);
            for (int c = 0; c < item->childCount(); ++c)
                stack.append(item->child(c));
        }
    }
}

bool DepartmentTree::FavoritesShown() const
{
    if (treeMode == DepartmentPicker)
        return false;
    UserConfig* config = UserConfig::instance();
    return !config || config->GetUserFavorites();
}

bool DepartmentTree::MustDefer() const
{
    return dragging_ || blockingWaits > 0;
}

void DepartmentTree::ScheduleDeferred()
{
    if (deferredRebuildTimer_ == 0)
        deferredRebuildTimer_ = startTimer(1000, Qt::CoarseTimer);
}

void DepartmentTree::RestartTimer(int& id, int ms)
{
    if (id != 0)
        killTimer(id);
    id = startTimer(ms, Qt::CoarseTimer);
}

void DepartmentTree::StopTimer(int& id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

// ---------------------------------------------------------------- building

void DepartmentTree::InitAllDepartment(qint64 team)
{
    if (suspended_ || MustDefer()) {
        pendingTeamId_ = team;
        pendingClear_ = false;
        ScheduleDeferred();
        return;
    }
    if (waitCursor_.IsActive())
        return;
    waitCursor_.Set();
    setUpdatesEnabled(false);
    SaveScrollPosition();
    SaveExpandedItems();
    SaveSelection();
    TakeFavoritesRoot();
    ClearItems();
    if (FavoritesShown()) {
        CreateFavoritesRoot();
    } else {
        delete favoritesRoot_;
        favoritesRoot_ = nullptr;
    }
    const QString name = QStringLiteral("DepartmentTree::InitAllDepartment");
    WriteTraceLog(1, name, "%s", "construct start");
    TeamPool* pool = TeamPool::instance();
    if (const team_info* known = pool->GetTeam(quint64(team))) {
        tree_item_info info;
        info.kind = DepartmentTreeItem::Root;
        info.teamId = team;
        info.name = known->name;
        auto* root = new DepartmentTreeItem(info);
        root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // The team root never takes a tick of its own.
        root->setFlags(root->flags() & ~Qt::ItemIsUserCheckable);
        if (treeMode == DepartmentPicker)
            root->setFlags(root->flags() & ~Qt::ItemIsSelectable);
        addTopLevelItem(root);
        rootItem_ = root;
        QVector<department_info> departments;
        pool->GetDepartments(quint64(team), departments);
        ConstructNode(team, departments);
        QVector<user_info> users;
        pool->GetUsers(quint64(team), users);
        ConstructUser(team, users);
        BuildDepartmentOrder();
    }
    WriteTraceLog(1, name, "%s", "construct end");
    RestoreExpandedItems();
    RestoreSelection();
    RestoreScrollPosition();
    setUpdatesEnabled(true);
    waitCursor_.Restore();
}

void DepartmentTree::ConstructNode(qint64 team, const QVector<department_info>& departments)
{
    const user_info me = programHeader()->FindMyTeamUser(team);
    WriteTraceLog(3, QStringLiteral("DepartmentTree::ConstructNode"), "my role [%ls]",
                  qUtf16Printable(me.role.join(QLatin1Char(','))));
    SignalPause pause(itemChangedPaused_);
    for (const department_info& d : departments) {
        if (d.index == 0 || departmentItems_.value(d.index) || d.hidden || !IsDepartmentVisible(team, d.index)
            || IsDepartmentHidden(team, d.index))
            continue;
        tree_item_info info;
        info.kind = DepartmentTreeItem::Department;
        info.teamId = team;
        info.id = d.index;
        info.name = d.name;
        info.phone = d.phone;
        info.email = d.email;
        auto* item = new DepartmentTreeItem(info);
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (treeMode == MemberPicker)
            item->setCheckState(0, Qt::Unchecked);
        departmentItems_.insert(d.index, item);
    }
    // Attaching is a second pass, so a department listed before its parent
    // still finds it; one whose parent is unknown waits for a later call.
    const auto attach = [this](DepartmentTreeItem* item, qint64 parentId) {
        QTreeWidgetItem* parent = parentId == 0 ? rootItem_ : departmentItems_.value(parentId);
        // Parent ids come from the service: never put a department under its own descendant.
        bool cycle = false;
        for (QTreeWidgetItem* up = parent; up && !cycle; up = up->parent())
            cycle = up == item;
        if (!parent || cycle)
            return false;
        parent->addChild(item);
        return true;
    };
    for (const department_info& d : departments) {
        DepartmentTreeItem* item = departmentItems_.value(d.index);
        if (!item || item->parent())
            continue;
        if (attach(item, d.parent))
            waitingForParent_.remove(d.index);
        else
            waitingForParent_.insert(d.index, d.parent);
    }
    // Departments of earlier calls whose parent came with this one.
    for (bool attached = true; attached && !waitingForParent_.isEmpty();) {
        attached = false;
        for (auto it = waitingForParent_.begin(); it != waitingForParent_.end();) {
            DepartmentTreeItem* item = departmentItems_.value(it.key());
            if (!item || item->parent()) {
                it = waitingForParent_.erase(it);
            } else if (attach(item, it.value())) {
                it = waitingForParent_.erase(it);
                attached = true;
            } else {
                ++it;
            }
        }
    }
}

DepartmentTreeItem* DepartmentTree::NewUserRow(qint64 team, const user_info& user) const
{
    auto* row = new DepartmentTreeItem(userRecord(team, user));
    if (treeMode == MemberPicker)
        row->setCheckState(0, Qt::Unchecked);
    return row;
}

void DepartmentTree::ConstructUser(qint64 team, const QVector<user_info>& users)
{
    if (treeMode == DepartmentPicker)
        return;
    ConstructLabelGroups(team, users);
    SignalPause pause(itemChangedPaused_);
    const user_info mine = programHeader()->FindMyTeamUser(team);
    WriteTraceLog(3, QStringLiteral("DepartmentTree::ConstructUser"), "my role [%ls]",
                  qUtf16Printable(mine.role.join(QLatin1Char(','))));
    const qint64 me = myUserId();
    // Walking backwards and putting each row in front keeps the list's order;
    // the rows of one parent go in together.
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> batches;
    QVector<QTreeWidgetItem*> parents;
    for (int i = users.size() - 1; i >= 0; --i) {
        const user_info& u = users.at(i);
        if (treeMode == MemberPicker && !showMyself_ && u.index == me)
            continue;
        if (u.status != kApproval || u.is_delete)
            continue;
        const QString key = UserItemKey(team, u.index, u.organization_index);
        if (userItems_.contains(key))
            continue;
        if (!IsUserVisible(team, u.department_index, u.index)
            || IsDepartmentHidden(u.teamIndex, u.department_index))
            continue;
        QTreeWidgetItem* parent = FindParentItem(u.department_index);
        if (!parent)
            continue;
        if (!u.label.isEmpty()) {
            if (DepartmentTreeItem* group = FindLabelGroup(parent, u.label))
                parent = group;
        }
        DepartmentTreeItem* row = NewUserRow(team, u);
        userItems_.insert(key, row);
        if (!batches.contains(parent))
            parents.append(parent);
        batches[parent].append(row);
    }
    for (QTreeWidgetItem* parent : qAsConst(parents)) {
        QList<QTreeWidgetItem*> rows = batches.value(parent);
        std::reverse(rows.begin(), rows.end());
        parent->insertChildren(0, rows);
    }
    if (!parents.isEmpty())
        resizeColumnToContents(0);
}

void DepartmentTree::ConstructLabelGroups(qint64 team, const QVector<user_info>& users)
{
    SignalPause expandPause(itemExpandedPaused_);
    SignalPause changePause(itemChangedPaused_);
    const qint64 me = myUserId();
    QMap<qint64, QVector<const user_info*>> byDepartment;
    for (const user_info& u : users) {
        if (u.label.isEmpty())
            continue;
        if (treeMode == MemberPicker && !showMyself_ && u.index == me)
            continue;
        if (u.status != kApproval || u.is_delete)
            continue;
        if (!IsUserVisible(team, u.department_index, u.index) || IsDepartmentHidden(team, u.department_index))
            continue;
        byDepartment[u.department_index].append(&u);
    }
    for (auto it = byDepartment.cbegin(); it != byDepartment.cend(); ++it) {
        QVector<const user_info*> kept;
        QSet<QString> seen;
        for (const user_info* u : it.value()) {
            if (seen.contains(u->label))
                continue;
            seen.insert(u->label);
            kept.append(u);
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const user_info* a, const user_info* b) { return a->label_idx > b->label_idx; });
        QTreeWidgetItem* parent = FindParentItem(it.key());
        if (!parent)
            continue;
        for (const user_info* u : qAsConst(kept)) {
            if (FindLabelGroup(parent, u->label))
                continue;
            tree_item_info info;
            info.kind = DepartmentTreeItem::Department;
            info.teamId = team;
            info.name = u->label;
            auto* group = new DepartmentTreeItem(info);
            group->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            if (treeMode == MemberPicker)
                group->setCheckState(0, Qt::Unchecked);
            // After the colleague rows already there (none in a full build),
            // so a later load keeps colleagues, groups, departments in order.
            parent->insertChild(firstNonUserChild(parent), group);
            group->setExpanded(true);
        }
    }
}

void DepartmentTree::BuildDepartmentOrder()
{
    if (!rootItem_)
        return;
    departmentOrder_.clear();
    int counter = 0;
    QVector<QTreeWidgetItem*> stack { rootItem_ };
    while (!stack.isEmpty()) {
        QTreeWidgetItem* item = stack.takeLast();
        const tree_item_info* info = infoOf(item);
        if (info && info->kind == DepartmentTreeItem::Root)
            departmentOrder_.insert(0, ++counter);
        else if (info && info->kind == DepartmentTreeItem::Department && info->id != 0)
            departmentOrder_.insert(info->id, ++counter);
        for (int c = item->childCount() - 1; c >= 0; --c)
            stack.append(item->child(c));
    }
}

void DepartmentTree::InsertUser(const user_info& user)
{
    if (treeMode != Organization)
        return;
    if (!IsDepartmentLoaded(user.teamIndex, user.department_index))
        return;
    QTreeWidgetItem* parent = FindParentItem(user.department_index);
    if (parent && HasUserChild(parent, user.teamIndex, user.index, user.organization_index))
        return;
    ConstructUser(user.teamIndex, { user });
}

bool DepartmentTree::RequestTeamReload()
{
    if (treeMode != Organization)
        return false;
    if (teamReloads++ >= kReloadBudget)
        return false;
    const qint64 team = TeamId();
    WriteTraceLog(1, QStringLiteral("DepartmentTree::RequestTeamReload"), "team [%lld] (%d of %d)", team,
                  teamReloads, kReloadBudget);
    // The team's whole organisation comes again; this tree is built anew from it.
    QPointer<DepartmentTree> self(this);
    TeamPool::instance()->LoadTeam(quint64(team), [self, team](bool ok) {
        if (ok && self && self->TeamId() == team)
            self->InitAllDepartment(team);
    });
    return true;
}

// ---------------------------------------------------------------- loading on demand

bool DepartmentTree::IsLoadableDepartment(const tree_item_info& info)
{
    if (info.teamId == 0 || info.favorite || info.kind == DepartmentTreeItem::User)
        return false;
    return !(info.kind == DepartmentTreeItem::Department && info.id == 0);
}

void DepartmentTree::LoadDepartment(QTreeWidgetItem* item, bool withAncestors)
{
    if (loadDepartmentRunning || !CanLoad(item))
        return;
    FlagGuard guard(loadDepartmentRunning);
    WaitCursor cursor(false);
    // Keys, not items: the waits below run the event loop, and the rows may
    // be rebuilt meanwhile.
    struct Key
    {
        qint64 team;
        qint64 id;
    };
    QVector<QTreeWidgetItem*> chain { item };
    if (withAncestors) {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            chain.prepend(up);
    }
    QVector<Key> keys;
    for (QTreeWidgetItem* step : qAsConst(chain)) {
        const tree_item_info* info = infoOf(step);
        if (!info || info->teamId == 0 || info->favorite || info->kind == DepartmentTreeItem::User
            || (info->kind == DepartmentTreeItem::Department && info->id == 0))
            break;
        keys.append({ info->teamId, info->kind == DepartmentTreeItem::Root ? 0 : info->id });
    }
    const QList<QPointer<DepartmentTree>> others = GuardedSameTeamTrees();
    QPointer<DepartmentTree> self(this);
    for (const Key& key : qAsConst(keys)) {
        const QString loadedKey = DepartmentKey(key.team, key.id);
        if (requestedDepartments().contains(loadedKey))
            continue;
        requestedDepartments().insert(loadedKey);
        pauseBetweenLoads();
        get_team_child_Arg arg;
        arg.teamIndex = key.team;
        arg.departmentIndex = key.id;
        arg.user = 1;
        arg.department = 1;
        arg.concurrent_position = 1;
        arg.version = 2;
        {
            BlockingWait wait;
            syncTask_->get_team_child(arg);
        }
        noteLoadEnd();
        if (!self) {
            // Nobody took the rows in: the next tree asks again.
            requestedDepartments().remove(loadedKey);
            return;
        }
        if (!syncTask_->success) {
            requestedDepartments().remove(loadedKey);
            WriteTraceLog(1, QStringLiteral("DepartmentTree::LoadDepartment"),
                          "failed (team:%lld, department:%lld)", key.team, key.id);
            break;
        }
        const get_team_child_Ret& reply = syncTask_->getTeamChild;
        const qint64 team = reply.index ? reply.index : key.team;
        const QVector<department_info> departments = reply.department;
        const QVector<user_info> users = reply.users;
        ApplyMembers(team, departments, users, { key.id }, Remaining(others), true);
    }
    RepaintPresence();
}

void DepartmentTree::LoadSubtree(QTreeWidgetItem* item)
{
    if (loadSubtreeRunning || !CanLoad(item))
        return;
    const tree_item_info* info = infoOf(item);
    FlagGuard guard(loadSubtreeRunning);
    WaitCursor cursor(false);
    const qint64 team = info->teamId;
    const qint64 top = info->kind == DepartmentTreeItem::Root ? 0 : info->id;
    QVector<quint64> below;
    TeamPool::instance()->GetSubDepartmentIds(quint64(team), quint64(top), true, below);
    QVector<qint64> wanted;
    QVector<qint64> all { top };
    for (quint64 id : qAsConst(below))
        all.append(qint64(id));
    for (qint64 id : qAsConst(all)) {
        const QString key = DepartmentKey(team, id);
        if (id == 0 || requestedDepartments().contains(key))
            continue;
        requestedDepartments().insert(key);
        wanted.append(id);
    }
    if (wanted.isEmpty())
        return;
    post_team_child_department_Arg arg;
    arg.teamIndex = team;
    arg.departments = wanted;
    arg.user = 1;
    arg.department = 1;
    arg.concurrent_position = 1;
    const QList<QPointer<DepartmentTree>> others = GuardedSameTeamTrees();
    QPointer<DepartmentTree> self(this);
    {
        BlockingWait wait;
        syncTask_->post_team_child_department(arg);
    }
    noteLoadEnd();
    if (!self || !syncTask_->success) {
        for (qint64 id : qAsConst(wanted))
            requestedDepartments().remove(DepartmentKey(team, id));
        WriteTraceLog(1, QStringLiteral("DepartmentTree::LoadSubtree"), "failed (team:%lld, departments:%d)",
                      team, int(wanted.size()));
        return;
    }
    const post_team_child_department_Ret& reply = syncTask_->postTeamChildDepartment;
    const qint64 replyTeam = reply.index ? reply.index : team;
    const QVector<department_info> departments = reply.department;
    const QVector<user_info> users = reply.users;
    ApplyMembers(replyTeam, departments, users, wanted, Remaining(others), false);
    if (!users.isEmpty())
        RepaintPresence();
}

void DepartmentTree::ApplyMembers(qint64 team, const QVector<department_info>& departments,
                                  const QVector<user_info>& users, const QVector<qint64>& replaced,
                                  const QList<DepartmentTree*>& others, bool onlyShowing)
{
    TeamPool* pool = TeamPool::instance();
    for (department_info d : departments) {
        d.teamIndex = team;
        pool->AddDepartment(d);
    }
    ConstructNode(team, departments);
    QVector<user_info> stamped = users;
    for (user_info& u : stamped) {
        u.teamIndex = team;
        user_info copy = u;
        pool->AddUser(copy);
        pool->SetUserStatus(quint64(team), quint64(u.index), u.pc_status, u.mobile_status);
    }
    RemoveUserItems(replaced);
    ConstructUser(team, stamped);
    pool->TouchUsers(quint64(team), stamped);
    pool->TouchDepartments(quint64(team), departments);
    for (DepartmentTree* other : others) {
        if (onlyShowing && !other->FindParentItem(replaced.value(0)))
            continue;
        other->ConstructNode(team, departments);
        other->RemoveUserItems(replaced);
        other->ConstructUser(team, stamped);
    }
}

bool DepartmentTree::CanLoad(QTreeWidgetItem* item) const
{
    if (treeMode == FavoriteGroups || !item)
        return false;
    const tree_item_info* info = infoOf(item);
    return info && IsLoadableDepartment(*info);
}

QList<QPointer<DepartmentTree>> DepartmentTree::GuardedSameTeamTrees() const
{
    QList<DepartmentTree*> found;
    SameTeamTrees(found);
    QList<QPointer<DepartmentTree>> guarded;
    for (DepartmentTree* t : qAsConst(found))
        guarded.append(t);
    return guarded;
}

QList<DepartmentTree*> DepartmentTree::Remaining(const QList<QPointer<DepartmentTree>>& trees)
{
    QList<DepartmentTree*> alive;
    for (const QPointer<DepartmentTree>& t : trees) {
        if (t)
            alive.append(t);
    }
    return alive;
}

void DepartmentTree::SameTeamTrees(QList<DepartmentTree*>& trees) const
{
    const qint64 team = TeamId();
    for (QWidget* w : QApplication::allWidgets()) {
        auto* tree = qobject_cast<DepartmentTree*>(w);
        if (tree && tree != this && tree->TeamId() == team)
            trees.append(tree);
    }
}

void DepartmentTree::RemoveUserItems(const QVector<qint64>& departments)
{
    if (MustDefer()) {
        // Rows held up the stack stay; they are rebuilt from the cache later.
        for (qint64 id : departments)
            deferredRowDepartments_.insert(id);
        ScheduleDeferred();
        return;
    }
    for (qint64 id : departments) {
        QTreeWidgetItem* parent = FindParentItem(id);
        if (!parent)
            continue;
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            DepartmentTreeItem* row = DepartmentTreeItem::From(parent->child(i));
            if (!row || row->info.kind != DepartmentTreeItem::User)
                continue;
            userItems_.remove(UserItemKey(row->info.teamId, row->info.id, row->info.organizationIndex));
            delete parent->takeChild(i);
        }
    }
}

void DepartmentTree::RefreshDeferredRows()
{
    if (deferredRowDepartments_.isEmpty() || !rootItem_)
        return;
    const QSet<qint64> departments = deferredRowDepartments_;
    deferredRowDepartments_.clear();
    const qint64 team = TeamId();
    QVector<user_info> all;
    TeamPool::instance()->GetUsers(quint64(team), all);
    QVector<user_info> users;
    for (const user_info& u : qAsConst(all)) {
        if (departments.contains(u.department_index))
            users.append(u);
    }
    RemoveUserItems(departments.values().toVector());
    ConstructUser(team, users);
}

bool DepartmentTree::HasUserChild(QTreeWidgetItem* item, qint64 team, qint64 user, qint64 organizationIndex)
{
    const int kind = kindOf(item);
    if (kind != DepartmentTreeItem::Root && kind != DepartmentTreeItem::Department)
        return false;
    for (int i = 0; i < item->childCount(); ++i) {
        const tree_item_info* info = infoOf(item->child(i));
        if (info && info->kind == DepartmentTreeItem::User && info->teamId == team && info->id == user
            && info->organizationIndex == organizationIndex)
            return true;
    }
    return false;
}

void DepartmentTree::OnVisibleUsersReply(void* data, get_team_users_Ret* reply)
{
    auto* tree = static_cast<DepartmentTree*>(data);
    if (reply->result != 0)
        return;
    TeamPool* pool = TeamPool::instance();
    for (user_info& u : reply->users) {
        if (!u.teamIndex)
            u.teamIndex = reply->arg.teamIndex;
        user_info copy = u;
        pool->AddUser(copy);
        pool->SetUserStatus(quint64(u.teamIndex), quint64(u.index), u.pc_status, u.mobile_status);
    }
    // The views that follow the signal may take the tree with them.
    QPointer<DepartmentTree> alive(tree);
    if (!reply->users.isEmpty())
        programHeader()->EmitProfileChanged(reply->users);
    if (alive)
        tree->RelocateVisibleUsers();
}

void DepartmentTree::RelocateVisibleUsers()
{
    if (treeMode != Organization)
        return;
    if (MustDefer()) {
        relocatePending_ = true;
        ScheduleDeferred();
        return;
    }
    TeamPool* pool = TeamPool::instance();
    const int height = viewport()->height();
    QTreeWidgetItem* item = itemAt(0, 0);
    while (item && visualItemRect(item).top() < height) {
        QTreeWidgetItem* next = itemBelow(item);
        DepartmentTreeItem* row = DepartmentTreeItem::From(item);
        if (!row) {
            item = next;
            continue;
        }
        if (row->info.kind != DepartmentTreeItem::User || row->info.favorite) {
            item = next;
            continue;
        }
        const user_info* record = pool->FindUser(quint64(row->info.teamId), quint64(row->info.id),
                                                 quint64(row->info.organizationIndex));
        QTreeWidgetItem* parent = row->parent();
        if (!record || !parent) {
            item = next;
            continue;
        }
        QTreeWidgetItem* department = parent;
        const DepartmentTreeItem* up = DepartmentTreeItem::From(parent);
        if (up && up->IsLabelGroup() && parent->parent())
            department = parent->parent();
        const tree_item_info* shown = infoOf(department);
        const qint64 shownId = !shown || shown->kind == DepartmentTreeItem::Root ? 0 : shown->id;
        const qint64 now = record->department_index;
        DepartmentTreeItem* target = shownId == now ? nullptr : FindParentItem(now);
        if (target) {
            if (!IsDepartmentLoaded(row->info.teamId, now)) {
                // It comes back when its new department is loaded.
                userItems_.remove(UserItemKey(row->info.teamId, row->info.id, row->info.organizationIndex));
                delete parent->takeChild(parent->indexOfChild(row));
            } else {
                parent->takeChild(parent->indexOfChild(row));
                target->insertChild(0, row);
            }
        }
        item = next;
    }
}

// ---------------------------------------------------------------- expansion, checks, refresh

void DepartmentTree::OnItemExpanded(QTreeWidgetItem* item)
{
    if (!item || itemExpandedPaused_ > 0)
        return;
    const int kind = kindOf(item);
    if (kind == DepartmentTreeItem::Root || kind == DepartmentTreeItem::Department) {
        // The load waits in a nested event loop. Qt goes on with the
        // expansion after this signal, and while it scrolls it holds the
        // index a load would replace; a picker's window may close during the
        // wait and take the tree with it. So a picker (and any tree while it
        // scrolls) loads from the event loop, finding the row again.
        if (scrollingTo_ > 0 || treeMode != Organization) {
            const tree_item_info* info = infoOf(item);
            if (!info)
                return;
            QueueExpandedLoad(info->teamId, kind == DepartmentTreeItem::Root ? 0 : info->id, 0);
            return;
        }
        LoadExpanded(item);
        return;
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void DepartmentTree::QueueExpandedLoad(qint64 team, qint64 id, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, team, id] {
        QTreeWidgetItem* row = id == 0 ? FindTeamRoot(team) : FindDepartmentItem(id);
        if (!row || !row->isExpanded() || itemExpandedPaused_ > 0)
            return;
        if (scrollingTo_ > 0)
            OnItemExpanded(row);
        else if (loadDepartmentRunning) // another load waits, and this came in its loop: it follows
            QueueExpandedLoad(team, id, kLoadSpacingMs);
        else
            LoadExpanded(row);
    });
}

void DepartmentTree::LoadExpanded(QTreeWidgetItem* item)
{
    QPointer<DepartmentTree> self(this);
    if (!waitCursor_.IsActive())
        LoadDepartment(item, false);
    if (self)
        RestartTimer(refreshTimer_, 1500);
}

void DepartmentTree::OnItemCollapsed(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->childCount() == 0 && kindOf(child) == DepartmentTreeItem::Department) {
            child->setExpanded(false);
            child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    }
}

void DepartmentTree::OnItemChanged(QTreeWidgetItem* item, int column)
{
    if (itemChangedPaused_ > 0 || treeMode != MemberPicker)
        return;
    DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (!row || row->info.kind == DepartmentTreeItem::Root)
        return;
    if (row->info.kind == DepartmentTreeItem::Department && column == 0
        && row->checkState(0) == Qt::Checked) {
        // Its whole subtree is loaded first, in a nested event loop: not under
        // Qt's handling of the click or key that checked it, which goes on
        // after this signal (the picker may close during the wait). The load
        // runs from the event loop and finds the row again.
        const ItemKey key = KeyOf(row, true);
        const QPersistentModelIndex kept(indexFromItem(row));
        QTimer::singleShot(0, this, [this, key, kept] { CheckLoadedDepartment(key, kept); });
        return;
    }
    SpreadCheckState(item, column);
}

void DepartmentTree::CheckLoadedDepartment(const ItemKey& key, const QPersistentModelIndex& kept)
{
    const auto findAgain
        = [&]() -> QTreeWidgetItem* { return kept.isValid() ? itemFromIndex(kept) : FindByKey(key); };
    QTreeWidgetItem* item = findAgain();
    // Unchecked meanwhile: that change has spread already.
    if (!item || item->checkState(0) != Qt::Checked)
        return;
    if (loadSubtreeRunning) {
        // Another subtree's wait, whose loop this came in: this one follows it.
        QTimer::singleShot(kLoadSpacingMs, this, [this, key, kept] { CheckLoadedDepartment(key, kept); });
        return;
    }
    QPointer<DepartmentTree> self(this);
    {
        // On the heap: the tree may go during the waits, and its children with it.
        QPointer<QProgressDialog> box = new QProgressDialog(this);
        box->setWindowTitle(tr("Loading..."));
        box->setCancelButton(nullptr);
        box->setRange(0, 0);
        box->setMinimumDuration(3000);
        box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint
                            & ~Qt::WindowCloseButtonHint);
        {
            BlockingWait wait;
            QEventLoop paint;
            QTimer::singleShot(100, &paint, &QEventLoop::quit);
            paint.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (!self)
            return;
        if (QTreeWidgetItem* again = findAgain())
            LoadSubtree(again);
        if (!self)
            return;
        delete box;
    }
    item = findAgain();
    if (item)
        SpreadCheckState(item, 0);
}

void DepartmentTree::SpreadCheckState(QTreeWidgetItem* item, int column)
{
    PropagateCheckState(item);
    const Qt::CheckState state = item->checkState(column);
    if (state == Qt::Checked)
        emit sig_ItemChecked(item);
    else if (state == Qt::Unchecked)
        emit sig_ItemUnchecked(item);
}

void DepartmentTree::PropagateCheckState(QTreeWidgetItem* item)
{
    if (!item)
        return;
    SignalPause pause(itemChangedPaused_);
    if (item->childCount() > 0)
        CheckDescendants(item);
    if (item->parent())
        UpdateAncestorChecks(item);
}

void DepartmentTree::CheckDescendants(QTreeWidgetItem* item)
{
    const Qt::CheckState state = item->checkState(0);
    QVector<QTreeWidgetItem*> stack { item };
    while (!stack.isEmpty()) {
        QTreeWidgetItem* current = stack.takeLast();
        for (int i = 0; i < current->childCount(); ++i) {
            QTreeWidgetItem* child = current->child(i);
            child->setCheckState(0, state);
            if (child->childCount() > 0)
                stack.append(child);
        }
    }
}

void DepartmentTree::UpdateAncestorChecks(QTreeWidgetItem* item)
{
    QTreeWidgetItem* current = item;
    while (QTreeWidgetItem* parent = current->parent()) {
        const Qt::CheckState state = current->checkState(0);
        bool differs = false;
        for (int i = 0; i < parent->childCount() && !differs; ++i) {
            QTreeWidgetItem* child = parent->child(i);
            differs = child != current && child->checkState(0) != state;
        }
        parent->setCheckState(0, differs ? Qt::PartiallyChecked : state);
        current = parent;
    }
}

void DepartmentTree::OnItemSelectionChanged()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    DepartmentTreeItem* root = RootOf(current);
    const QList<QTreeWidgetItem*> selected = selectedItems();
    for (QTreeWidgetItem* item : selected) {
        if (item && RootOf(item) != root)
            item->setSelected(false);
    }
}

void DepartmentTree::CollectVisibleUsers(QMap<qint64, QSet<qint64>>& users) const
{
    const int height = viewport()->height();
    for (QTreeWidgetItem* item = itemAt(0, 0); item && visualItemRect(item).top() < height;
         item = itemBelow(item)) {
        const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
        if (!row)
            break;
        if (row->info.kind == DepartmentTreeItem::User)
            users[row->info.teamId].insert(row->info.id);
    }
}

void DepartmentTree::RefreshPhoto(qint64 team, qint64 user)
{
    const user_info& record = TeamPool::instance()->GetUser(quint64(team), quint64(user), 0);
    if (!record.profile_image.isEmpty())
        PixPool::Instance()->RequestProfileThumb(api_, record.profile_image, kPhotoSize, viewport());
}

void DepartmentTree::RefreshVisibleUsers()
{
    StopTimer(refreshTimer_);
    if (topLevelItemCount() == 0 || waitCursor_.IsActive())
        return;
    QMap<qint64, QSet<qint64>> visible;
    CollectVisibleUsers(visible);
    for (auto it = visible.cbegin(); it != visible.cend(); ++it) {
        QVector<qint64> ids = it.value().values().toVector();
        std::sort(ids.begin(), ids.end());
        for (int i = 0; i < ids.size() && i < kPhotosPerPass; ++i)
            RefreshPhoto(it.key(), ids.at(i));
        if (!ShowsPresence())
            continue;
        get_team_users_Arg arg;
        arg.teamIndex = it.key();
        arg.userIndexes = ids;
        api_->get_team_users(arg, this, &DepartmentTree::OnVisibleUsersReply);
    }
}

void DepartmentTree::OnProfileChanged(QVector<user_info> users)
{
    if (users.isEmpty())
        return;
    for (const user_info& u : qAsConst(users)) {
        DepartmentTreeItem* row = FindUserItem(u.teamIndex, u.index, u.organization_index);
        if (!row || row->info.kind != DepartmentTreeItem::User || row->info.id != u.index)
            continue;
        row->info.statusMessage = u.message;
        row->info.phone = u.phone;
        row->info.mobile = u.mobile;
        row->info.email = u.email;
        if (row->parent() && row->parent()->isExpanded())
            RefreshPhoto(u.teamIndex, u.index);
    }
    viewport()->update();
}

void DepartmentTree::RepaintPresence()
{
    // What the main window's presence repaint does: its views show members too.
    viewport()->update();
    if (SessionState::SignedIn()) {
        if (QWidget* views = programHeader()->GetChangeViewWidget())
            views->update();
    }
}

void DepartmentTree::SetSuspended(bool suspended)
{
    suspended_ = suspended;
    if (!suspended)
        RestartTimer(deferredRebuildTimer_, 1000);
}

void DepartmentTree::RunDeferredRebuild()
{
    if (suspended_ || MustDefer())
        return;
    StopTimer(deferredRebuildTimer_);
    if (pendingClear_) {
        pendingClear_ = false;
        ClearItems();
    }
    if (pendingTeamId_ != 0) {
        const qint64 team = pendingTeamId_;
        pendingTeamId_ = 0;
        InitAllDepartment(team);
    }
    if (hasPendingFavorites_) {
        hasPendingFavorites_ = false;
        const QVector<tree_item_info> entries = std::move(pendingFavorites_);
        pendingFavorites_.clear();
        SetFavorites(entries);
    }
    RefreshDeferredRows();
    if (relocatePending_) {
        relocatePending_ = false;
        RelocateVisibleUsers();
    }
}

// ---------------------------------------------------------------- search

bool DepartmentTree::SearchOrganization(QWidget* parent, const QString& text, QVector<user_info>& users,
                                        QVector<department_info>& departments)
{
    if (searchRunning || !parent || text.isEmpty())
        return false;
    if (text.size() == 1) {
        MsgBox::Information(parent, appName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return false;
    }
    FlagGuard guard(searchRunning);
    WaitCursor cursor(false);
    get_search_Arg arg;
    arg.teamIndex = TeamId();
    arg.limit = kSearchCount;
    arg.query = text;
    arg.concurrent_position = 1;
    const int code = edition();
    if (code == 0 || code == 1 || code == 6 || code == 8) {
        arg.type = QStringLiteral("anywhere");
        arg.user_search_type = 231;
    } else if (code == 4) {
        // The QB profile's "cu" flag lets its user find colleagues by the
        // start of a name; without it only the whole name finds them.
        const user_extra* mine = Header()->MyProfileInfo();
        arg.type = mine && mine->cu ? QStringLiteral("start") : QStringLiteral("exact");
        arg.user_search_type = 4;
    } else {
        arg.type = QStringLiteral("start");
        arg.user_search_type = 4;
    }
    QPointer<DepartmentTree> self(this);
    {
        BlockingWait wait;
        syncTask_->get_search(arg);
    }
    if (!self)
        return false;
    bool reloadAsked = false;
    if (syncTask_->success) {
        get_search_Ret reply = syncTask_->getSearch;
        const qint64 team = reply.index ? reply.index : arg.teamIndex;
        SortSearchResults(reply.users, reply.department);
        TeamPool* pool = TeamPool::instance();
        for (department_info d : qAsConst(reply.department)) {
            d.teamIndex = d.teamIndex ? d.teamIndex : team;
            QTreeWidgetItem* placed = d.parent == 0 ? rootItem_ : FindDepartmentItem(d.parent);
            if (!placed || !IsDepartmentVisible(d.teamIndex, d.index)
                || IsDepartmentHidden(d.teamIndex, d.index))
                continue;
            department_info stored = d;
            pool->AddDepartment(stored);
            departments.append(stored);
        }
        const qint64 me = myUserId();
        for (user_info u : qAsConst(reply.users)) {
            if (!u.teamIndex)
                u.teamIndex = team;
            if (!FindParentItem(u.department_index)) {
                reloadAsked = RequestTeamReload();
                continue;
            }
            if (!IsUserVisible(u.teamIndex, u.department_index, u.index)
                || IsDepartmentHidden(u.teamIndex, u.department_index))
                continue;
            if (treeMode == MemberPicker && !showMyself_ && u.index == me)
                continue;
            user_info stored = u;
            pool->AddUser(stored);
            pool->SetUserStatus(quint64(team), quint64(u.index), u.pc_status, u.mobile_status);
            if (u.status == kApproval && !u.is_delete)
                users.append(stored);
        }
        if (!reply.users.isEmpty())
            RepaintPresence();
    }
    return !(users.isEmpty() && departments.isEmpty() && reloadAsked);
}

void DepartmentTree::SortSearchResults(QVector<user_info>& users, QVector<department_info>& departments) const
{
    std::stable_sort(users.begin(), users.end(), [this](const user_info& a, const user_info& b) {
        return DepartmentOrder(a.department_index) < DepartmentOrder(b.department_index);
    });
    std::stable_sort(departments.begin(), departments.end(),
                     [this](const department_info& a, const department_info& b) {
                         return DepartmentOrder(a.index) < DepartmentOrder(b.index);
                     });
}

void DepartmentTree::SearchFavorites(const QString& text, QList<QuickChatUserEntry>& hits)
{
    if (favoritesSearchRunning || text.isEmpty() || !favoritesRoot_)
        return;
    UserConfig* config = UserConfig::instance();
    if (config && !config->GetUserFavorites())
        return;
    FlagGuard guard(favoritesSearchRunning);
    const QString digits = phoneDigits(text);
    QVector<DepartmentTreeItem*> found;
    QVector<QTreeWidgetItem*> stack { favoritesRoot_ };
    while (!stack.isEmpty() && found.size() <= kMaxFavoriteHits) {
        QTreeWidgetItem* item = stack.takeLast();
        for (int c = item->childCount() - 1; c >= 0; --c)
            stack.append(item->child(c));
        DepartmentTreeItem* row = DepartmentTreeItem::From(item);
        if (!row || row->info.kind != DepartmentTreeItem::User || !row->info.favorite)
            continue;
        const tree_item_info& info = row->info;
        const int at = row->text(0).indexOf(text, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            row->info.matchPosition = at;
        } else if (info.email.contains(text, Qt::CaseInsensitive)
                   || info.statusMessage.contains(text, Qt::CaseInsensitive)
                   || info.jobTitle.contains(text, Qt::CaseInsensitive)
                   || info.position.contains(text, Qt::CaseInsensitive)
                   || (!digits.isEmpty()
                       && (phoneDigits(info.phone).contains(digits, Qt::CaseInsensitive)
                           || phoneDigits(info.mobile).contains(digits, Qt::CaseInsensitive)))) {
            row->info.matchPosition = -1;
        } else {
            continue;
        }
        found.append(row);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const DepartmentTreeItem* a, const DepartmentTreeItem* b) {
                         const uint pa = uint(a->info.matchPosition);
                         const uint pb = uint(b->info.matchPosition);
                         if (pa != pb)
                             return pa < pb;
                         return a->info.name < b->info.name;
                     });
    TeamPool* pool = TeamPool::instance();
    for (DepartmentTreeItem* row : qAsConst(found)) {
        const user_info* record = pool->FindUser(quint64(row->info.teamId), quint64(row->info.id),
                                                 quint64(row->info.organizationIndex));
        if (record)
            hits.append({ *record, row });
    }
}

// ---------------------------------------------------------------- selection queries

void DepartmentTree::CollectUsers(QTreeWidgetItem* item, QVector<QTreeWidgetItem*>& out)
{
    const int kind = kindOf(item);
    if ((kind != DepartmentTreeItem::Root && kind != DepartmentTreeItem::Department)
        || item->childCount() == 0)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (kindOf(child) == DepartmentTreeItem::User)
            out.append(child);
        else
            CollectUsers(child, out);
    }
}

qint64 DepartmentTree::SelectedUsers(const QList<QTreeWidgetItem*>& items, QVector<qint64>& userIds)
{
    WaitCursor cursor(false);
    qint64 common = 0;
    QSet<qint64> seen;
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        QVector<QTreeWidgetItem*> rows;
        if (kindOf(item) == DepartmentTreeItem::User)
            rows.append(item);
        else
            CollectUsers(item, rows);
        for (QTreeWidgetItem* r : qAsConst(rows)) {
            const tree_item_info* info = infoOf(r);
            if (info->teamId != 0 && !seen.contains(info->id)) {
                seen.insert(info->id);
                userIds.append(info->id);
            }
            if (common == 0 && info->teamId != 0)
                common = info->teamId;
            else if (common != 0 && info->teamId != common)
                return 0;
        }
    }
    return common;
}

bool DepartmentTree::DragTeamId(qint64& teamId) const
{
    const QList<QTreeWidgetItem*> items = dragItems_.isEmpty() ? selectedItems() : dragItems_;
    if (items.isEmpty())
        return false;
    const tree_item_info* info = infoOf(items.first());
    teamId = info ? info->teamId : 0;
    return true;
}

void DepartmentTree::DragUserIds(QSet<qint64>& userIds) const
{
    const QList<QTreeWidgetItem*> items = dragItems_.isEmpty() ? selectedItems() : dragItems_;
    for (QTreeWidgetItem* item : items) {
        if (kindOf(item) == DepartmentTreeItem::User) {
            userIds.insert(infoOf(item)->id);
            continue;
        }
        QVector<QTreeWidgetItem*> rows;
        CollectUsers(item, rows);
        for (QTreeWidgetItem* r : qAsConst(rows))
            userIds.insert(infoOf(r)->id);
    }
}

// ---------------------------------------------------------------- colleague tool tip

QString DepartmentTree::UserToolTip(const user_info& user, const QString& memo)
{
    const int code = edition();
    const QString phone = FormatPhoneNumber(user.phone);
    const QString mobile = FormatPhoneNumber(user.mobile);
    const auto phones = [&](const QString& both) {
        if (!user.phone.isEmpty() && !user.mobile.isEmpty())
            return both.arg(phone, mobile);
        if (!user.phone.isEmpty())
            return QStringLiteral("\n%1").arg(phone);
        if (!user.mobile.isEmpty())
            return QStringLiteral("\n%1").arg(mobile);
        return QString();
    };
    const auto line = [](const QString& value) {
        return value.isEmpty() ? QString() : QStringLiteral("\n%1").arg(value);
    };
    if (code == 3) {
        QString title = user.job_title;
        if (!user.job_title.isEmpty() && !user.position.isEmpty() && user.job_title != user.position)
            title = QStringLiteral("%1/%2").arg(user.job_title, user.position);
        else if (title.isEmpty())
            title = user.position;
        return QStringLiteral("%1 (%2)").arg(user.name, title) + line(user.email)
            + phones(QStringLiteral("\n%1/%2"));
    }
    if (code == 4) {
        QString text = user.name;
        if (!user.job_title.isEmpty())
            text += QStringLiteral(" (%1)").arg(user.job_title);
        const int presence
            = TeamPool::instance()->GetUserStatus(quint64(user.teamIndex), quint64(user.index));
        const QString word = presence == 1 ? tr("Login")
            : presence == 5                ? tr("WensoTalk arimi")
            : presence == 4                ? tr("Mobile login")
                                           : tr("logout");
        return text + line(word) + phones(QStringLiteral("\n%1 / %2")) + line(user.duty) + line(user.message);
    }
    QString text = user.name;
    const auto labelled = [&text](const QString& label, const QString& value) {
        if (!value.isEmpty())
            text += QStringLiteral("\n%1: %2").arg(label, value);
    };
    labelled(tr("Memo"), memo);
    labelled(tr("JobTitle"), user.job_title);
    labelled(tr("Position"), user.position);
    labelled(tr("Work phone"), phone);
    labelled(tr("Mobile phone"), mobile);
    labelled(tr("Email"), user.email);
    return text;
}

// ---------------------------------------------------------------- favourites

bool DepartmentTree::SetFavoritesState(int state, const QString& caller)
{
    const QString name = QStringLiteral("DepartmentTree::SetFavoritesState");
    const char* refused = nullptr;
    if (state == FavoritesState::Editing && favoritesState_ == FavoritesState::None)
        refused = "action skip!! favorites status is none. func[%ls]";
    else if (state == FavoritesState::Editing && favoritesState_ == FavoritesState::Loading)
        refused = "action skip!! favorites status is loading. func[%ls]";
    else if (state == FavoritesState::Loading && favoritesState_ == FavoritesState::Editing)
        refused = "load skip!! favorites status is editing. func[%ls]";
    if (refused) {
        WriteTraceLog(2, name, refused, qUtf16Printable(caller));
        return false;
    }
    favoritesState_ = state;
    static const char* const changed[] = {
        "favorites status changed to none. func[%ls]",
        "favorites status changed to idle. func[%ls]",
        "favorites status changed to loading. func[%ls]",
        "favorites status changed to editing. func[%ls]",
    };
    if (state >= 0 && state <= 3)
        WriteTraceLog(2, name, changed[state], qUtf16Printable(caller));
    return true;
}

void DepartmentTree::EmitEditEnded(bool success)
{
    if (favoritesState_ == FavoritesState::Editing)
        emit sig_FavoritesEditEnded(success);
}

void DepartmentTree::CreateFavoritesRoot()
{
    if (!FavoritesShown())
        return;
    if (!favoritesRoot_) {
        tree_item_info info;
        info.kind = DepartmentTreeItem::Root;
        info.name = tr("Favorites");
        info.favorite = true;
        favoritesRoot_ = new DepartmentTreeItem(info);
        favoritesRoot_->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        favoritesRoot_->setFlags(favoritesRoot_->flags() & ~Qt::ItemIsUserCheckable);
    }
    const int at = indexOfTopLevelItem(favoritesRoot_);
    if (at == 0)
        return;
    if (at > 0)
        takeTopLevelItem(at);
    insertTopLevelItem(0, favoritesRoot_);
}

void DepartmentTree::TakeFavoritesRoot()
{
    if (!favoritesRoot_ || topLevelItemCount() == 0)
        return;
    const DepartmentTreeItem* first = DepartmentTreeItem::From(topLevelItem(0));
    if (first == favoritesRoot_ && first->info.kind == DepartmentTreeItem::Root && first->info.teamId == 0)
        takeTopLevelItem(0);
}

void DepartmentTree::OnLanguageChanged()
{
    if (!favoritesRoot_)
        return;
    favoritesRoot_->info.name = tr("Favorites");
    favoritesRoot_->setText(0, favoritesRoot_->info.name);
}

DepartmentTreeItem* DepartmentTree::FindFavoritesGroup(const QString& name, QTreeWidgetItem* parent) const
{
    QTreeWidgetItem* p = parent ? parent : favoritesRoot_;
    if (!isFavorite(p))
        return nullptr;
    for (int i = 0; i < p->childCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(p->child(i));
        if (row && row->info.kind == DepartmentTreeItem::Department && row->info.name == name)
            return row;
    }
    return nullptr;
}

DepartmentTreeItem* DepartmentTree::FindFavoritesMember(qint64 team, qint64 user,
                                                        QTreeWidgetItem* parent) const
{
    QTreeWidgetItem* p = parent ? parent : favoritesRoot_;
    if (!isFavorite(p))
        return nullptr;
    const user_info* record = TeamPool::instance()->FindUser(quint64(team), quint64(user), 0);
    if (!record || record->index == 0)
        return nullptr;
    for (int i = 0; i < p->childCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(p->child(i));
        if (row && row->info.kind == DepartmentTreeItem::User && row->info.teamId == team
            && row->info.id == user)
            return row;
    }
    return nullptr;
}

DepartmentTreeItem* DepartmentTree::AddFavoritesGroup(const QString& name, QTreeWidgetItem* parent, int index)
{
    QTreeWidgetItem* p = parent ? parent : favoritesRoot_;
    if (!isFavorite(p)) {
        EmitEditEnded(false);
        return nullptr;
    }
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    QString groupName = name.trimmed();
    groupName.replace(lineBreaks, QStringLiteral(" "));
    if (groupName.size() > kGroupNameLimit) {
        const QString cut = groupName.left(kGroupNameCut);
        if (!FindFavoritesGroup(cut, p)) {
            groupName = cut + QStringLiteral("...");
        } else {
            for (int n = 1;; ++n) {
                groupName = QStringLiteral("%1 (%2)").arg(cut).arg(n);
                if (!FindFavoritesGroup(groupName, p))
                    break;
            }
        }
    }
    if (DepartmentTreeItem* existing = FindFavoritesGroup(groupName, p))
        return existing;
    tree_item_info info;
    info.kind = DepartmentTreeItem::Department;
    info.name = groupName;
    info.favorite = true;
    auto* group = new DepartmentTreeItem(info);
    group->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (treeMode == MemberPicker)
        group->setCheckState(0, Qt::Unchecked);
    if (index == -1)
        p->addChild(group);
    else
        p->insertChild(clampIndex(index, p->childCount()), group);
    EmitEditEnded(true);
    return group;
}

DepartmentTreeItem* DepartmentTree::AddFavoritesMember(qint64 team, qint64 user, QTreeWidgetItem* parent,
                                                       int index)
{
    QTreeWidgetItem* p = parent ? parent : favoritesRoot_;
    const user_info* record = TeamPool::instance()->FindUser(quint64(team), quint64(user), 0);
    if (!isFavorite(p) || kindOf(p) == DepartmentTreeItem::User || user == myUserId() || !record
        || record->index == 0 || record->status != kApproval) {
        EmitEditEnded(false);
        return nullptr;
    }
    if (DepartmentTreeItem* existing = FindFavoritesMember(team, user, p))
        return existing;
    tree_item_info info = userRecord(team, *record);
    info.favorite = true;
    auto* member = new DepartmentTreeItem(info);
    member->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    if (treeMode == MemberPicker)
        member->setCheckState(0, Qt::Unchecked);
    p->insertChild(index == -1 ? DefaultMemberIndex(p) : clampIndex(index, p->childCount()), member);
    // A colleague carried unseen in this group is now a member in its own right.
    if (DepartmentTreeItem* holder = DepartmentTreeItem::From(p)) {
        auto& carried = holder->carriedEntries;
        carried.erase(std::remove_if(
                          carried.begin(), carried.end(),
                          [team, user](const tree_item_info& e) { return e.teamId == team && e.id == user; }),
                      carried.end());
    }
    EmitEditEnded(true);
    if (treeMode == FavoriteGroups)
        member->setHidden(true);
    return member;
}

int DepartmentTree::DefaultMemberIndex(QTreeWidgetItem* parent) const
{
    if (!parent || kindOf(parent) == DepartmentTreeItem::User)
        return 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (kindOf(parent->child(i)) != DepartmentTreeItem::User)
            return i;
    }
    return parent->childCount();
}

bool DepartmentTree::MoveFavoritesItem(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index)
{
    QTreeWidgetItem* target = parent ? parent : favoritesRoot_;
    DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    bool refused = !target || !row || !row->parent() || row == target || !isFavorite(target)
        || kindOf(target) == DepartmentTreeItem::User;
    // Never into its own subtree: the item would leave the tree with it.
    for (QTreeWidgetItem* up = target; up && !refused; up = up->parent())
        refused = up == item;
    if (refused) {
        EmitEditEnded(false);
        return false;
    }
    QTreeWidgetItem* from = row->parent();
    QString newName = row->info.name;
    if (target != from) {
        if (row->info.kind == DepartmentTreeItem::Department) {
            for (int n = 1; FindFavoritesGroup(newName, target); ++n)
                newName = QStringLiteral("%1 (%2)").arg(row->info.name).arg(n);
        } else if (row->info.kind == DepartmentTreeItem::User
                   && FindFavoritesMember(row->info.teamId, row->info.id, target)) {
            // The two entries merge.
            RemoveFavoritesItem(row);
            return false;
        }
    }
    from->takeChild(from->indexOfChild(row));
    int at;
    if (index == -1)
        at = row->info.kind == DepartmentTreeItem::User ? DefaultMemberIndex(target) : target->childCount();
    else
        at = clampIndex(index, target->childCount());
    target->insertChild(at, row);
    row->info.name = newName;
    if (treeMode == FavoriteGroups)
        HideUserRows(row);
    EmitEditEnded(true);
    return true;
}

bool DepartmentTree::RemoveFavoritesItem(QTreeWidgetItem* item)
{
    if (!item || !item->parent()) {
        EmitEditEnded(false);
        return false;
    }
    QTreeWidgetItem* parent = item->parent();
    delete parent->takeChild(parent->indexOfChild(item));
    EmitEditEnded(true);
    return true;
}

bool DepartmentTree::RenameFavoritesGroup(QTreeWidgetItem* item, const QString& name)
{
    DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (!row || name.isEmpty()) {
        EmitEditEnded(false);
        return false;
    }
    row->info.name = name;
    EmitEditEnded(true);
    const QModelIndex at = indexFromItem(row);
    dataChanged(at, at, {});
    return true;
}

QStringList DepartmentTree::GetFavoriteGroups(QTreeWidgetItem* item, bool includeRoot, bool includeUsers)
{
    QStringList names;
    for (QTreeWidgetItem* up = item; up; up = up->parent()) {
        const tree_item_info* info = infoOf(up);
        if (!info)
            continue;
        if (info->kind == DepartmentTreeItem::User && !includeUsers)
            continue;
        if (info->kind == DepartmentTreeItem::Root) {
            if (!includeRoot)
                break;
        }
        names.prepend(info->name);
    }
    return names;
}

void DepartmentTree::CollectFavorites(QTreeWidgetItem* parent, QVector<tree_item_info>& out) const
{
    QTreeWidgetItem* item = parent ? parent : favoritesRoot_;
    if (item)
        CollectFavoritesOf(item, out);
}

void DepartmentTree::EmitCarried(QTreeWidgetItem* item, QVector<tree_item_info>& out) const
{
    const DepartmentTreeItem* holder = DepartmentTreeItem::From(item);
    if (!holder || holder->carriedEntries.isEmpty())
        return;
    const QString path = QStringLiteral("/") + ItemPathText(item, QStringLiteral("/"), false, true);
    for (tree_item_info entry : holder->carriedEntries) {
        entry.path = path;
        out.append(entry);
    }
}

void DepartmentTree::CollectFavoritesOf(QTreeWidgetItem* item, QVector<tree_item_info>& out) const
{
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (!row)
        return;
    if (item->childCount() == 0 && row->info.kind != DepartmentTreeItem::Root
        && row->carriedEntries.isEmpty()) {
        tree_item_info entry = row->info;
        entry.path = QStringLiteral("/") + ItemPathText(item, QStringLiteral("/"), false, true);
        if (entry.kind == DepartmentTreeItem::Department) {
            entry.teamId = 0;
            entry.id = 0;
        }
        out.append(entry);
    }
    // Carried colleagues stand with the group's members, ahead of its subgroups.
    bool carriedDone = false;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (!carriedDone && kindOf(child) != DepartmentTreeItem::User) {
            EmitCarried(item, out);
            carriedDone = true;
        }
        CollectFavoritesOf(child, out);
    }
    if (!carriedDone)
        EmitCarried(item, out);
}

bool DepartmentTree::SetFavorites(const QVector<tree_item_info>& entries)
{
    if (!FavoritesShown())
        return false;
    if (waitCursor_.IsActive() || MustDefer()) {
        // Rows may be held up the stack: apply the list once they are not.
        pendingFavorites_ = entries;
        hasPendingFavorites_ = true;
        ScheduleDeferred();
        return false;
    }
    waitCursor_.Set();
    setUpdatesEnabled(false);
    SaveScrollPosition();
    SaveExpandedItems();
    SaveSelection();
    if (favoritesRoot_) {
        const int at = indexOfTopLevelItem(favoritesRoot_);
        if (at >= 0)
            takeTopLevelItem(at);
        delete favoritesRoot_;
        favoritesRoot_ = nullptr;
    }
    CreateFavoritesRoot();
    TeamPool* pool = TeamPool::instance();
    for (const tree_item_info& entry : entries) {
        QTreeWidgetItem* current = nullptr;
        const QStringList parts = entry.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            const QString groupName = part.trimmed();
            if (!groupName.isEmpty())
                current = AddFavoritesGroup(groupName, current, -1);
        }
        if (entry.teamId == 0 || entry.id == 0)
            continue;
        if (AddFavoritesMember(entry.teamId, entry.id, current, -1))
            continue;
        // A colleague this process does not know (for one, of a team the user
        // is not in here) is kept unseen and written back as it came.
        if (!pool->FindUser(quint64(entry.teamId), quint64(entry.id), 0)) {
            DepartmentTreeItem* holder = DepartmentTreeItem::From(current ? current : favoritesRoot_);
            if (holder)
                holder->carriedEntries.append(entry);
        }
    }
    RestoreExpandedItems();
    RestoreSelection();
    RestoreScrollPosition();
    setUpdatesEnabled(true);
    waitCursor_.Restore();
    emit sig_FavoritesApplied();
    return true;
}

bool DepartmentTree::AddToFavorites(const QVector<QTreeWidgetItem*>& items, QTreeWidgetItem* target,
                                    bool move, const QPoint& point)
{
    QVector<QTreeWidgetItem*> departments;
    QVector<QTreeWidgetItem*> users;
    partition(items, departments, users);
    if (!move) {
        int count = users.size();
        for (QTreeWidgetItem* d : qAsConst(departments)) {
            QVector<QTreeWidgetItem*> rows;
            CollectUsers(d, rows);
            count += rows.size();
        }
        QVector<tree_item_info> existing;
        CollectFavorites(nullptr, existing);
        count += existing.size();
        if (count > MaxFavoriteEntries) {
            MsgBox::Information(this, appName(),
                                tr("User Bookmarks can add up to %0 items.").arg(MaxFavoriteEntries),
                                QMessageBox::Ok);
            emit sig_FavoritesEditEnded(false);
            return false;
        }
    }
    int depth = 0;
    for (QTreeWidgetItem* d : qAsConst(departments))
        depth = std::max(depth, FavoritesGroupDepth(d));
    QTreeWidgetItem* into = target ? target : favoritesRoot_;
    const int pathLength = GetFavoriteGroups(into, false, true).size();
    if (pathLength + depth > MaxFavoriteDepth) {
        MsgBox::Information(this, appName(),
                            tr("Group can not be created because the maximum length is exceeded."),
                            QMessageBox::Ok);
        emit sig_FavoritesEditEnded(false);
        return false;
    }
    QTreeWidgetItem* parent = nullptr;
    int n = 0;
    switch (DepartmentTreeDropPosition(this, !users.isEmpty(), !departments.isEmpty(), into, point)) {
    case DropAbove:
        parent = into->parent();
        n = parent ? parent->indexOfChild(into) : 0;
        break;
    case DropOn:
        parent = into;
        n = kAppendIndex;
        break;
    case DropBelow:
        parent = into->parent();
        n = parent ? parent->indexOfChild(into) + 1 : 0;
        break;
    default:
        return false;
    }
    if (!parent)
        return false;
    const int dropIndex = n;
    // A moved item's removal shifts the place only when it stood above the
    // place; one standing at it leaves the place where it is.
    for (QTreeWidgetItem* d : qAsConst(departments)) {
        if (move) {
            if (d->parent() == parent && parent->indexOfChild(d) < n && n < 1000)
                --n;
            if (MoveFavoritesItem(d, parent, n))
                ++n;
        } else if (CopyToFavorites(d, parent, n)) {
            ++n;
        }
    }
    int k = std::min(dropIndex, parent->childCount());
    while (k > 0 && kindOf(parent->child(k - 1)) != DepartmentTreeItem::User)
        --k;
    for (QTreeWidgetItem* u : qAsConst(users)) {
        if (move) {
            if (u->parent() == parent && parent->indexOfChild(u) < k && k < 1000)
                --k;
            if (MoveFavoritesItem(u, parent, k))
                ++k;
        } else {
            const tree_item_info* info = infoOf(u);
            if (!FindFavoritesMember(info->teamId, info->id, parent)
                && AddFavoritesMember(info->teamId, info->id, parent, k))
                ++k;
        }
    }
    parent->setExpanded(true);
    return true;
}

bool DepartmentTree::CopyToFavorites(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index)
{
    QTreeWidgetItem* p = parent ? parent : favoritesRoot_;
    const tree_item_info* info = infoOf(item);
    if (!p || !info)
        return false;
    if (info->kind == DepartmentTreeItem::User) {
        AddFavoritesMember(info->teamId, info->id, p, -1);
        return true;
    }
    if (info->kind != DepartmentTreeItem::Root && info->kind != DepartmentTreeItem::Department)
        return false;
    DepartmentTreeItem* group = AddFavoritesGroup(info->name, p, index);
    if (group) {
        for (int i = 0; i < item->childCount(); ++i)
            CopyToFavorites(item->child(i), group, 1000);
    }
    return true;
}

int DepartmentTree::FavoritesGroupDepth(QTreeWidgetItem* item)
{
    if (kindOf(item) != DepartmentTreeItem::Department)
        return 0;
    int deepest = 0;
    for (int i = 0; i < item->childCount(); ++i)
        deepest = std::max(deepest, FavoritesGroupDepth(item->child(i)));
    return 1 + deepest;
}

// ---------------------------------------------------------------- drag and drop

void DepartmentTree::SetDragLoop(const DragLoop& loop)
{
    dragLoop() = loop;
}

void DepartmentTree::EnableDragDrop()
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

bool DepartmentTree::IsDragged(const QTreeWidgetItem* item) const
{
    return item && dragItems_.contains(const_cast<QTreeWidgetItem*>(item));
}

void DepartmentTree::ClassifyDrag(const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;
    movingFavorites_ = isFavorite(items.first());
    QVector<QTreeWidgetItem*> departments;
    QVector<QTreeWidgetItem*> users;
    partition(items.toVector(), departments, users);
    dragHasUsers_ = !users.isEmpty();
    dragHasDepartments_ = !departments.isEmpty();
}

void DepartmentTree::StartStandardDrag(Qt::DropActions actions)
{
    if (const DragLoop& loop = dragLoop())
        loop(this, actions);
    else
        QTreeWidget::startDrag(actions);
}

void DepartmentTree::startDrag(Qt::DropActions supportedActions)
{
    const QList<QTreeWidgetItem*> selection = selectedItems();
    if (treeMode != FavoriteGroups && !selection.isEmpty() && !isFavorite(selection.first())) {
        for (QTreeWidgetItem* item : selection) {
            const int kind = kindOf(item);
            if (kind == DepartmentTreeItem::Root || kind == DepartmentTreeItem::Department) {
                // Organisation departments are not dragged anywhere.
                StartStandardDrag(Qt::IgnoreAction);
                return;
            }
        }
    }
    const QString name = QStringLiteral("DepartmentTree::startDrag");
    if (favoritesState_ == FavoritesState::Loading) {
        WriteTraceLog(2, name, "%s", "action skip!! favorites status is loading");
        return;
    }
    SetFavoritesState(FavoritesState::Editing, name);
    QPointer<DepartmentTree> self(this);
    dragging_ = true;
    dragItems_ = selection;
    ClassifyDrag(dragItems_);
    StartStandardDrag(supportedActions);
    if (!self)
        return;
    movingFavorites_ = false;
    dragHasUsers_ = false;
    dragHasDepartments_ = false;
    dragItems_.clear();
    dragging_ = false;
    StopTimer(hoverExpandTimer_);
    hoverItem_ = QPersistentModelIndex();
    if (favoritesState_ == FavoritesState::Editing)
        emit sig_FavoritesEditEnded(false);
    RestartTimer(deferredRebuildTimer_, 1000);
}

bool DepartmentTree::IsOnOrBelowDragged(QTreeWidgetItem* item) const
{
    for (QTreeWidgetItem* up = item; up; up = up->parent()) {
        if (dragItems_.contains(up))
            return true;
    }
    return false;
}

void DepartmentTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (isFileMove(event)) {
        event->ignore();
        return;
    }
    const bool urls = event->mimeData() && event->mimeData()->hasUrls();
    const AppConfig* config = AppConfig::instance();
    if (dragging_ || (urls && (!config || config->allowFileDrop)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DepartmentTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (isFileMove(event)) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* item = itemAt(event->pos());
    if (!item)
        return;
    dragPosition_ = event->pos();
    if (autoScrollTimer_ == 0 && hasAutoScroll())
        autoScrollTimer_ = startTimer(100, Qt::CoarseTimer);
    const QModelIndex at = indexFromItem(item);
    if (QModelIndex(hoverItem_) != at) {
        StopTimer(hoverExpandTimer_);
        hoverItem_ = QPersistentModelIndex(at);
        hoverExpandTimer_ = startTimer(1000, Qt::CoarseTimer);
    }
    bool allowed;
    if (dragging_) {
        allowed = favoritesState_ != FavoritesState::None && isFavorite(item)
            && DepartmentTreeDropPosition(this, dragHasUsers_, dragHasDepartments_, item, event->pos())
                != DropNone
            && !(movingFavorites_ && IsOnOrBelowDragged(item));
        viewport()->update();
    } else {
        const int kind = kindOf(item);
        allowed = (kind == DepartmentTreeItem::User && infoOf(item)->id != myUserId())
            || kind == DepartmentTreeItem::Department;
    }
    if (!allowed) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    if (!dragging_)
        setCurrentItem(item);
    event->acceptProposedAction();
}

void DepartmentTree::dropEvent(QDropEvent* event)
{
    if (isFileMove(event)) {
        event->ignore();
        return;
    }
    const bool urls = event->mimeData() && event->mimeData()->hasUrls();
    QTreeWidgetItem* item = itemAt(event->pos());
    if (!item) {
        event->ignore();
        return;
    }
    if (dragging_) {
        RememberExpandedItems();
        UserConfig* config = UserConfig::instance();
        if ((config && !config->GetUserFavorites()) || favoritesState_ == FavoritesState::None
            || dragItems_.isEmpty())
            return;
        AddToFavorites(dragItems_.toVector(), item, movingFavorites_, event->pos());
        emit sig_FavoritesEditEnded(false);
        ReexpandRememberedItems();
        return;
    }
    const tree_item_info* info = infoOf(item);
    if (!info || info->kind != DepartmentTreeItem::User || info->id == myUserId()) {
        event->ignore();
        return;
    }
    if (urls) {
        QList<QUrl> list = event->mimeData()->urls();
        std::sort(list.begin(), list.end());
        emit sig_DropFile(list);
    }
    event->acceptProposedAction();
}

void DepartmentTree::RememberExpandedItems()
{
    expandedBeforeDrag_.clear();
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->treeWidget() == this && (*it)->isExpanded())
            expandedBeforeDrag_.append(QPersistentModelIndex(indexFromItem(*it)));
    }
}

void DepartmentTree::ReexpandRememberedItems()
{
    for (const QPersistentModelIndex& index : qAsConst(expandedBeforeDrag_)) {
        // An item merged away by the drop has left the model.
        if (index.isValid())
            expand(index);
    }
    expandedBeforeDrag_.clear();
}

void DepartmentTree::ExpandHoveredItem()
{
    StopTimer(hoverExpandTimer_);
    const QModelIndex under = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    const QModelIndex hovered(hoverItem_);
    const QModelIndex last = indexAt(dragPosition_);
    if (hovered.isValid() && (under == hovered || last == hovered))
        expand(hovered);
    hoverItem_ = QPersistentModelIndex();
}

void DepartmentTree::AutoScrollStep()
{
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    const QPoint point = dragging_ || !dragPosition_.isNull() ? dragPosition_ : at;
    const QModelIndex index = indexAt(point);
    const int height = viewport()->height();
    const QModelIndex below = indexBelow(index);
    if (below.isValid() && visualRect(below).bottom() + 1 > height) {
        scrollTo(below);
        return;
    }
    const QModelIndex above = indexAbove(index);
    if (above.isValid() && visualRect(above).top() < 0) {
        scrollTo(above);
        return;
    }
    StopTimer(autoScrollTimer_);
}

// ---------------------------------------------------------------- view state

DepartmentTreeItem* DepartmentTree::FindByKey(const ItemKey& key) const
{
    if (!key.groupPath.isEmpty())
        return FindFavoritesItem(key.groupPath, key.teamId, key.id);
    if (!key.label.isEmpty())
        return FindLabelGroup(FindParentItem(key.labelParent), key.label);
    switch (key.kind) {
    case DepartmentTreeItem::Root:
        return FindTeamRoot(key.teamId);
    case DepartmentTreeItem::Department:
        return key.id ? FindDepartmentItem(key.id) : nullptr;
    case DepartmentTreeItem::User:
        return FindUserItem(key.teamId, key.id, key.organizationIndex);
    default:
        return nullptr;
    }
}

void DepartmentTree::SaveExpandedItems()
{
    savedExpanded_.clear();
    QAbstractItemModel* m = model();
    for (int row = 0; row < m->rowCount(); ++row)
        SaveExpandedItem(m->index(row, 0));
}

void DepartmentTree::SaveExpandedItem(const QModelIndex& index)
{
    if (!index.isValid() || !isExpanded(index))
        return;
    QTreeWidgetItem* item = itemFromIndex(index);
    if (DepartmentTreeItem::From(item))
        savedExpanded_.append(KeyOf(item, false));
    const int rows = model()->rowCount(index);
    for (int row = 0; row < rows; ++row)
        SaveExpandedItem(model()->index(row, 0, index));
}

void DepartmentTree::SaveSelection()
{
    savedSelection_.clear();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    for (QTreeWidgetItem* item : selected) {
        if (DepartmentTreeItem::From(item))
            savedSelection_.append(KeyOf(item, true));
    }
}

void DepartmentTree::SaveScrollPosition()
{
    savedScrollValue_ = 0;
    if (QScrollBar* bar = verticalScrollBar())
        savedScrollValue_ = bar->value();
}

void DepartmentTree::RestoreScrollPosition()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && savedScrollValue_ > 0)
        bar->setValue(savedScrollValue_);
}

void DepartmentTree::RestoreExpandedItems()
{
    for (const ItemKey& key : qAsConst(savedExpanded_)) {
        if (key.kind == DepartmentTreeItem::User)
            continue;
        if (DepartmentTreeItem* item = FindByKey(key))
            item->setExpanded(true);
    }
}

void DepartmentTree::RestoreSelection()
{
    bool first = true;
    for (const ItemKey& key : qAsConst(savedSelection_)) {
        DepartmentTreeItem* item = FindByKey(key);
        if (!item || item->treeWidget() != this)
            continue;
        // The current item may have gone with the old rows; the selection
        // is kept under the root of the current item, so it comes first.
        if (first)
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        first = false;
        item->setSelected(true);
    }
}

void DepartmentTree::HideUserRows(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        HideUserRows(item->child(i));
    if (kindOf(item) == DepartmentTreeItem::User)
        item->setHidden(true);
}

DepartmentTreeItem* DepartmentTree::FindFavoritesItem(const QStringList& groupPath, qint64 team,
                                                      qint64 user) const
{
    QTreeWidgetItem* current = favoritesRoot_;
    if (!current)
        return nullptr;
    const bool member = team != 0 && user != 0;
    const int groups = member ? groupPath.size() - 1 : groupPath.size();
    for (int i = 0; i < groups && current; ++i) {
        QTreeWidgetItem* next = nullptr;
        for (int c = 0; c < current->childCount() && !next; ++c) {
            const tree_item_info* info = infoOf(current->child(c));
            if (info && info->kind == DepartmentTreeItem::Department && info->name == groupPath.at(i))
                next = current->child(c);
        }
        current = next;
    }
    if (!current)
        return nullptr;
    if (!member)
        return DepartmentTreeItem::From(current);
    for (int c = 0; c < current->childCount(); ++c) {
        const tree_item_info* info = infoOf(current->child(c));
        if (info && info->kind == DepartmentTreeItem::User && info->teamId == team && info->id == user)
            return DepartmentTreeItem::From(current->child(c));
    }
    return nullptr;
}

// ---------------------------------------------------------------- keys, mouse, tool tips, timers

void DepartmentTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Asterisk) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit sig_KeyEnter();
        QTreeWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
        QString names;
        const QList<QTreeWidgetItem*> selected = selectedItems();
        for (QTreeWidgetItem* item : selected) {
            const tree_item_info* info = infoOf(item);
            if (!info)
                continue;
            names += names.isEmpty() ? info->name : QStringLiteral(",%1").arg(info->name);
        }
        if (!names.isEmpty())
            QApplication::clipboard()->setText(names);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void DepartmentTree::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    RestartTimer(toolTipTimer_, 500);
}

void DepartmentTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    QTreeWidgetItem* item = itemAt(event->pos());
    if (!item)
        return;
    StopTimer(toolTipTimer_);
    if (event->button() == Qt::RightButton)
        emit sig_RButtonClicked(event->globalPos(), item);
    setFocus(Qt::OtherFocusReason);
}

void DepartmentTree::ShowItemToolTip()
{
    StopTimer(toolTipTimer_);
    if (dragging_)
        return;
    const QPoint global = QCursor::pos();
    const QPoint inTree = mapFromGlobal(global);
    const QPoint inViewport = viewport()->mapFromGlobal(global);
    QTreeWidgetItem* item = underMouse() && rect().contains(inTree) ? itemAt(inViewport) : nullptr;
    const tree_item_info* info = infoOf(item);
    if (!info) {
        QToolTip::hideText();
        return;
    }
    if (info->kind == DepartmentTreeItem::User) {
        const user_info* record = TeamPool::instance()->FindUser(quint64(info->teamId), quint64(info->id),
                                                                 quint64(info->organizationIndex));
        if (record)
            ShowToolTipThrottled(viewport()->mapToGlobal(inViewport), UserToolTip(*record, QString()));
        return;
    }
    ShowToolTipThrottled(viewport()->mapToGlobal(inViewport),
                         ItemPathText(item, QStringLiteral(" > "), true, false));
}

void DepartmentTree::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    RestartTimer(refreshTimer_, 1500);
}

void DepartmentTree::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    ++scrollingTo_;
    QTreeWidget::scrollTo(index, hint);
    --scrollingTo_;
}

void DepartmentTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    RestartTimer(refreshTimer_, 1500);
}

void DepartmentTree::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        programHeader()->OnProfileChanged(
            this, [this](const QVector<user_info>& users) { OnProfileChanged(users); });
        syncTask_->Initialize(this);
    }
    QTreeWidget::showEvent(event);
}

void DepartmentTree::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == toolTipTimer_)
        ShowItemToolTip();
    else if (id == autoScrollTimer_)
        AutoScrollStep();
    else if (id == hoverExpandTimer_)
        ExpandHoveredItem();
    else if (id == deferredRebuildTimer_)
        RunDeferredRebuild();
    else if (id == refreshTimer_)
        RefreshVisibleUsers();
    QTreeWidget::timerEvent(event);
}
