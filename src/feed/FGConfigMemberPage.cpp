#include "feed/FGConfigMemberPage.h"

#include "app/AppConfig.h"
#include "org/TeamPool.h"
#include "pickers/JoinListItem.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kPhotoSize = 80;

} // namespace

FGConfigMemberPage::FGConfigMemberPage(feedgroup_info* group, QWidget* parent) : FGConfigPage(group, parent) { }

FGConfigMemberPage::~FGConfigMemberPage()
{
    waitCursor.Restore();
}

SearchEdit* FGConfigMemberPage::MakeSearchBar(QWidget* parent, QWidget** bar, const QString& hint)
{
    *bar = new QWidget(parent);
    (*bar)->setObjectName(QStringLiteral("inputWidget_"));
    (*bar)->setFixedHeight(50);
    auto* row = new QHBoxLayout(*bar);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(10, 10, 10, 10);
    auto* edit = new SearchEdit(*bar);
    edit->setObjectName(QStringLiteral("inputEdit_"));
    edit->setMinimumHeight(30);
    edit->setFrame(false);
    edit->guideText = hint;
    row->addWidget(edit);
    return edit;
}

bool FGConfigMemberPage::RequestMembers(int list, int autojoin, void (*callback)(void*, get_feedgroup_users_Ret*))
{
    if (waitCursor.IsActive() || !groupRecord)
        return false;
    get_feedgroup_users_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    arg.userType = list;
    arg.autojoin = autojoin;
    waitCursor.Set();
    if (api.get_feedgroup_users(arg, this, callback))
        return true;
    waitCursor.Restore();
    return false;
}

void FGConfigMemberPage::LoadMembers(const get_feedgroup_users_Ret& reply,
                                     const std::function<void(const QVector<feedgroup_user_info>&)>& fill)
{
    const quint64 team = quint64(groupRecord ? groupRecord->team : 0);
    QVector<quint64> ids;
    ids.reserve(reply.users.size());
    for (const feedgroup_user_info& member : reply.users)
        ids.append(quint64(member.user));
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<FGConfigMemberPage> guard(this);
    const QVector<feedgroup_user_info> members = reply.users;
    TeamPool::instance()->LoadUsers(team, ids, context, [guard, members, team, fill](TeamPool::LoadContext&) {
        if (!guard)
            return;
        QVector<feedgroup_user_info> sorted = members;
        if (AppConfig::instance()->orderUsersById) {
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const feedgroup_user_info& a, const feedgroup_user_info& b) { return a.user < b.user; });
        } else {
            const TeamPool* pool = TeamPool::instance();
            std::stable_sort(sorted.begin(), sorted.end(),
                             [pool, team](const feedgroup_user_info& a, const feedgroup_user_info& b) {
                                 return pool->UserNameLessThan(team, quint64(a.user), quint64(b.user));
                             });
        }
        fill(sorted);
    });
}

void FGConfigMemberPage::FilterRows(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const UserSelectListItem* row = UserSelectListItem::From(item);
        item->setHidden(row && !text.isEmpty() && !UserSelectList::UserMatches(row->teamId, row->userId, text));
    }
}

bool FGConfigMemberPage::RowUser(const QListWidget* list, int row, qint64* team, qint64* user)
{
    QListWidgetItem* item = list->item(row);
    if (const UserSelectListItem* selectRow = UserSelectListItem::From(item)) {
        *team = selectRow->teamId;
        *user = selectRow->userId;
        return true;
    }
    if (const JoinListItem* joinRow = JoinListItem::From(item)) {
        *team = joinRow->info.team;
        *user = joinRow->info.id;
        return true;
    }
    return false;
}

void FGConfigMemberPage::OnScrollStop(ScrollStopQueue& queue, QListWidget* list, const QModelIndex& first,
                                      const QModelIndex& last)
{
    queue.ranges.append(qMakePair(QPersistentModelIndex(first), QPersistentModelIndex(last)));
    if (queue.busy)
        return;
    queue.busy = true;
    TeamPool* pool = TeamPool::instance();
    while (!queue.ranges.isEmpty()) {
        if (!queue.ranges.first().first.isValid())
            break;
        const auto range = queue.ranges.takeFirst();
        const int end = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int i = range.first.row(); i <= end && i < list->count(); ++i) {
            qint64 team = 0;
            qint64 user = 0;
            if (list->item(i)->isHidden() || !RowUser(list, i, &team, &user))
                continue;
            const user_info& record = pool->GetUser(quint64(team), quint64(user));
            PixPool::Instance()->RequestProfileThumb(&api, record.profile_image, kPhotoSize, list->viewport());
        }
    }
    list->viewport()->update();
    queue.busy = false;
}
