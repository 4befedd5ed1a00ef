#include "orgtree/DepartmentSearch.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/OrgWindowCalls.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr int kPhotoSize = 80; // the size the tree's rows read photos at

// The text is the host's: the panel's and the picker's catalogues each have it.
const char* const kNoResults[] = {
    QT_TRANSLATE_NOOP("DepartmentDlg", "No results were found for your search."),
    QT_TRANSLATE_NOOP("JoinOtherDlg", "No results were found for your search."),
};

DepartmentSearch::Clock& searchClock()
{
    static DepartmentSearch::Clock c;
    return c;
}

// Holds one of the search's running flags for a scope. The waits below may
// delete the search (its window closed meanwhile): the flag is then left alone.
class RunningFlag
{
public:
    RunningFlag(DepartmentSearch* search, bool& flag) : search_(search), flag_(flag) { flag_ = true; }
    ~RunningFlag()
    {
        if (search_)
            flag_ = false;
    }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    QPointer<DepartmentSearch> search_;
    bool& flag_;
};

} // namespace

DepartmentSearch::DepartmentSearch(QWidget* host, SearchEdit* edit, QWidget* under, DepartmentTree* tree,
                                   Zentroapi* api, qint64* lastMyDepartmentRun)
    : QObject(host),
      host_(host),
      edit_(edit),
      under_(under),
      tree_(tree),
      api_(api),
      lastMyDepartmentRun_(lastMyDepartmentRun)
{
    list_ = new QuickChatListWidget(host);
    list_->installEventFilter(this);
    list_->hide();
    connect(list_, &ScrollListWidget::sig_scrollStop, this, &DepartmentSearch::OnScrollStop);
    connect(list_, &QuickChatListWidget::sig_ReturnPressed, this, &DepartmentSearch::OnItemSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &DepartmentSearch::OnItemSelected);
}

DepartmentSearch::~DepartmentSearch() = default;

void DepartmentSearch::SetClock(const Clock& clock)
{
    searchClock() = clock;
}

qint64 DepartmentSearch::Now()
{
    return searchClock() ? searchClock()() : QDateTime::currentMSecsSinceEpoch();
}

QString DepartmentSearch::SearchFieldText(QString& cache)
{
    if (!cache.isEmpty())
        return cache;
    cache = QCoreApplication::translate("DepartmentDlg", "Fellow search");
    const AppConfig* config = AppConfig::instance();
    if (config && config->customType == 1) {
        cache = QStringLiteral("%1 (%2, %3, %4, %5")
                    .arg(QCoreApplication::translate("DepartmentDlg", "Fellow search"),
                         QCoreApplication::translate("DepartmentDlg", "Name"),
                         QCoreApplication::translate("DepartmentDlg", "Department"),
                         QCoreApplication::translate("DepartmentDlg", "Phone"),
                         QCoreApplication::translate("DepartmentDlg", "E-mail"))
            + QStringLiteral(", %1)").arg(QCoreApplication::translate("DepartmentDlg", "Main business"));
    }
    return cache;
}

QString DepartmentSearch::ShortSearchFieldText()
{
    return QCoreApplication::translate("DepartmentDlg", "Fellow search");
}

QPixmap DepartmentSearch::ContactButtonStrip(int top)
{
    // The strip's rows are 24 high in the skin's own pixels.
    return ResourcePixmap(QStringLiteral("btn_contact.png"), QRect(0, top, 99, 24));
}

// ---------------------------------------------------------------- the field and the list

bool DepartmentSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_) {
        if (event->type() == QEvent::Hide)
            tree_->SetSuspended(false);
        else if (event->type() == QEvent::WindowDeactivate)
            list_->hide();
    }
    return false;
}

bool DepartmentSearch::FilterSearchEdit(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return false;
        event->ignore();
        QWidget* target = list_;
        edit_->clearFocus();
        if (list_->isVisible()) {
            list_->setFocus(Qt::OtherFocusReason);
        } else {
            tree_->setFocus(Qt::OtherFocusReason);
            target = tree_;
        }
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
        return false;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const bool composing = !edit_->text().isEmpty() || !input->preeditString().isEmpty();
        if (composing && !input->attributes().isEmpty())
            list_->hide();
        return false;
    }
    default:
        return false;
    }
}

void DepartmentSearch::HideList()
{
    list_->hide();
}

bool DepartmentSearch::CloseList()
{
    if (!list_->isVisible())
        return false;
    list_->clear();
    HideList();
    return true;
}

// ---------------------------------------------------------------- search

void DepartmentSearch::OnReturnPressed()
{
    if (searchRunning_)
        return;
    RunningFlag guard(this, searchRunning_);
    const QString text = edit_->text();
    if (text.isEmpty())
        return;
    if (list_->isVisible()) {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (selected.size() == 1)
            emit list_->sig_ReturnPressed(selected.constFirst());
        return;
    }
    Search(text);
}

void DepartmentSearch::Search(const QString& text)
{
    const auto closeList = [this] {
        list_->clear();
        HideList();
        tree_->SetSuspended(false);
    };
    if (text.isEmpty()) {
        closeList();
        return;
    }
    QList<QuickChatUserEntry> favorites;
    tree_->SearchFavorites(text, favorites);
    // The hits are held as keys across the service search, whose wait may
    // let the tree replace its rows.
    QVector<DepartmentTreeItemKey> favoriteKeys;
    for (const QuickChatUserEntry& hit : qAsConst(favorites))
        favoriteKeys.append(DepartmentTree::KeyOf(hit.item, true));
    QVector<user_info> users;
    QVector<department_info> departments;
    QPointer<DepartmentSearch> self(this);
    const bool searched = tree_->SearchOrganization(host_, text, users, departments);
    if (!self)
        return;
    if (!searched) {
        closeList();
        return;
    }
    QVector<DepartmentTreeItem*> favoriteRows;
    int found = 0;
    for (const DepartmentTreeItemKey& key : qAsConst(favoriteKeys)) {
        favoriteRows.append(tree_->FindByKey(key));
        found += favoriteRows.constLast() ? 1 : 0;
    }
    if (found == 0 && users.isEmpty() && departments.isEmpty()) {
        MsgBox::Information(host_, OrgMessageTitle(),
                            QCoreApplication::translate(host_->metaObject()->className(), kNoResults[0]),
                            QMessageBox::Ok, QMessageBox::NoButton);
        if (self)
            closeList();
        return;
    }
    tree_->SetSuspended(true);
    list_->clear();
    list_->scrollToTop();
    for (int i = 0; i < favorites.size(); ++i) {
        if (DepartmentTreeItem* row = favoriteRows.at(i))
            list_->AddUserItem(favorites.at(i).user, row,
                               DepartmentTree::GetFavoriteGroups(row, true, false));
    }
    for (const user_info& user : qAsConst(users))
        list_->AddUserItem(user, nullptr, QStringList());
    for (const department_info& department : qAsConst(departments))
        list_->AddDepartmentItem(department);
    list_->show();
    list_->raise();
    list_->setCurrentRow(0);
    const QPoint corner = under_->mapTo(host_, QPoint(0, 0));
    const int top = edit_->mapTo(host_, QPoint(0, edit_->height() - 1)).y();
    list_->move(QPoint(corner.x(), top));
    list_->resize(under_->width(), list_->ContentHeight(host_));
    list_->StartVisibleRowsTimer();
}

void DepartmentSearch::OnScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    photoQueue_.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (photosRunning_)
        return;
    RunningFlag busy(this, photosRunning_);
    LoadResultPhotos();
}

void DepartmentSearch::LoadResultPhotos()
{
    TeamPool* pool = TeamPool::instance();
    while (!photoQueue_.isEmpty()) {
        const auto range = photoQueue_.takeFirst();
        if (!range.first.isValid() || range.first.model() != list_->model())
            return;
        const int last = range.second.isValid() ? range.second.row() : list_->count() - 1;
        for (int i = range.first.row(); i <= last; ++i) {
            QListWidgetItem* item = list_->item(i);
            const QuickChatListItem* row = QuickChatListItem::From(item);
            if (!row || item->isHidden())
                return;
            if (row->kind != QuickChatListItem::User)
                continue;
            const user_info& user = pool->GetUser(quint64(row->user.teamIndex), quint64(row->user.index), 0);
            const QString image = user.index ? user.profile_image : row->user.profile_image;
            PixPool::Instance()->RequestProfileThumb(api_, image, kPhotoSize, list_->viewport());
        }
    }
}

// ---------------------------------------------------------------- going to a result

void DepartmentSearch::OnItemSelected(QListWidgetItem* item)
{
    if (pickRunning_)
        return;
    RunningFlag guard(this, pickRunning_);
    const QuickChatListItem* row = QuickChatListItem::From(item);
    if (!row)
        return;
    const QPointer<DepartmentSearch> self(this);
    if (!row->treeKey.IsNull()) {
        // A row found among the tree's own: nothing to select once it is gone.
        const DepartmentTreeItemKey key = row->treeKey;
        SelectTreeItem(tree_->FindByKey(key));
        if (self)
            TickPerson(tree_->FindByKey(key));
        return;
    }
    if (row->kind == QuickChatListItem::User) {
        const user_info user = row->user;
        SelectUser(user);
        if (self)
            TickPerson(tree_->FindUserItem(user.teamIndex, user.index, user.organization_index));
    } else if (row->kind == QuickChatListItem::Department) {
        const department_info department = row->department;
        SelectDepartment(department, true, checkPickedDepartments);
    }
}

void DepartmentSearch::SelectUser(const user_info& user)
{
    QPointer<DepartmentSearch> self(this);
    tree_->LoadDepartment(tree_->FindParentItem(user.department_index), true);
    if (!self)
        return;
    tree_->InsertUser(user);
    if (QTreeWidgetItem* item = tree_->FindUserItem(user.teamIndex, user.index, user.organization_index))
        SelectTreeItem(item);
}

void DepartmentSearch::SelectDepartment(const department_info& department, bool expand, bool check)
{
    QPointer<DepartmentSearch> self(this);
    tree_->LoadDepartment(tree_->FindParentItem(department.parent), true);
    if (!self)
        return;
    QTreeWidgetItem* item = tree_->FindParentItem(department.index);
    if (!item)
        return;
    SelectTreeItem(item);
    if (!self)
        return;
    // A check may load the department's whole subtree: the row is found again.
    if (check && item->data(0, Qt::CheckStateRole).isValid())
        item->setCheckState(0, Qt::Checked);
    if (!self)
        return;
    if (expand) {
        if (QTreeWidgetItem* again = tree_->FindParentItem(department.index))
            again->setExpanded(true);
    }
}

void DepartmentSearch::TickPerson(QTreeWidgetItem* item)
{
    if (!checkPickedUsers)
        return;
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (row && row->info.kind == DepartmentTreeItem::User && item->data(0, Qt::CheckStateRole).isValid()
        && item->checkState(0) != Qt::Checked)
        item->setCheckState(0, Qt::Checked);
}

void DepartmentSearch::SelectTreeItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    list_->clear();
    HideList();
    if (!takeItem || !takeItem(item)) {
        tree_->setCurrentItem(item);
        tree_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        edit_->clearFocus();
        tree_->setFocus(Qt::OtherFocusReason);
    }
    if (OrgWindowCalls::Current().analyticsEvent)
        OrgWindowCalls::Current().analyticsEvent(QStringLiteral("05_Search"), QStringLiteral("0501_Search"),
                                                 QStringLiteral("050101_Colleagues"));
}

// ---------------------------------------------------------------- my department

void DepartmentSearch::GoToMyDepartment()
{
    const qint64 at = Now();
    if (*lastMyDepartmentRun_ && at - *lastMyDepartmentRun_ < MyDepartmentGapMs)
        return;
    *lastMyDepartmentRun_ = at;
    const user_info me = Header()->FindMyTeamUser(tree_->TeamId());
    get_user_team_Arg arg;
    arg.teamIndex = me.teamIndex;
    arg.userIndex = me.index;
    api_->get_user_team(arg, this, &DepartmentSearch::_get_user_team_finished_callback);
}

void DepartmentSearch::_get_user_team_finished_callback(void* search, get_user_team_Ret* reply)
{
    auto* self = static_cast<DepartmentSearch*>(search);
    if (reply->result != 0)
        return;
    // The loads wait in a nested event loop, so not inside the client's
    // handling of this reply: the client goes with the window if it closes
    // during the wait.
    const user_info user = reply->userInfo;
    QTimer::singleShot(0, self, [self, user] { self->GoToDepartmentOf(user); });
}

void DepartmentSearch::GoToDepartmentOf(const user_info& user)
{
    QPointer<DepartmentSearch> guard(this);
    DepartmentTree* tree = tree_;
    tree->InsertUser(user);
    QTreeWidgetItem* target = nullptr;
    if (user.department_index != 0) {
        const department_info* found
            = TeamPool::instance()->GetDepartment(quint64(user.teamIndex), quint64(user.department_index));
        if (!found) {
            tree->RequestTeamReload();
            return;
        }
        const qint64 parent = found->parent;
        const qint64 department = found->index;
        tree->LoadDepartment(tree->FindParentItem(parent), true);
        if (!guard)
            return;
        target = tree->FindParentItem(department);
    } else {
        target = tree->FindTeamRoot(user.teamIndex);
        tree->LoadDepartment(target, false);
        if (!guard)
            return;
        target = tree->FindTeamRoot(user.teamIndex);
    }
    if (target) {
        SelectTreeItem(target);
        target->setExpanded(true);
    }
}
