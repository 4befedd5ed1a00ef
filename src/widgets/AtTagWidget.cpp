#include "widgets/AtTagWidget.h"

#include "api/Zentroapi.h"
#include "api/records/search_records.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/AtTagListItem.h"
#include "widgets/AtTagListItemDelegate.h"
#include "widgets/AtTagListWidget.h"
#include "widgets/PixPool.h"

#include <algorithm>

namespace {
constexpr int kRowHeight = 49;
constexpr int kMaxRows = 5;
constexpr int kMaxWordLength = 100;
constexpr int kPhotoSize = 80;
} // namespace

AtTagWidget::AtTagWidget(QWidget* parent)
    : TagPopupWidget(parent, new AtTagListWidget, QStringLiteral("AtTagWidget"), kRowHeight, kMaxRows)
{
    setWindowTitle(QString());
    connect(TagList(), &ScrollListWidget::sig_scrollStop, this, &AtTagWidget::OnTagListScrollStop);
}

AtTagListWidget* AtTagWidget::TagList() const
{
    return static_cast<AtTagListWidget*>(List());
}

void AtTagWidget::SetTagMode(int mode)
{
    if (auto* painter = qobject_cast<AtTagListItemDelegate*>(TagList()->itemDelegate()))
        painter->tagMode = mode;
}

void AtTagWidget::ForgetSearch()
{
    lastText.clear();
    pendingText_.clear();
    searching_ = false;
}

bool AtTagWidget::IsChoosable(const QListWidgetItem* item) const
{
    const auto* row = dynamic_cast<const AtTagListItem*>(item);
    return row && row->user != 0;
}

void AtTagWidget::SearchTagUsers(qint64 teamId, qint64 groupId, const QString& text, qint64 offset, int count,
                                 const QRect& cursorRect)
{
    TagList()->teamId = teamId;
    if (text.isEmpty() || text.size() > kMaxWordLength)
        return;
    if (text.compare(lastText, Qt::CaseInsensitive) == 0) {
        // Back at the word on show: what an older search brings is stale.
        pendingText_ = text;
        searching_ = false;
        return;
    }
    if (teamId == 0) {
        searching_ = false;
        ShowEmptyRow(new AtTagListItem, cursorRect);
        return;
    }
    pendingText_ = text;
    const auto fill = [&](auto& arg) {
        arg.limit = count;
        arg.offset = offset;
        arg.searchText = text;
        arg.anchorRect = cursorRect;
    };
    if (groupId != 0) {
        get_tag_users_Arg arg;
        arg.groupIndex = groupId;
        fill(arg);
        searching_ = Client()->get_tag_users(arg, this, &AtTagWidget::OnTagUsersFinished);
    } else {
        get_tag_team_users_Arg arg;
        arg.teamIndex = teamId;
        fill(arg);
        searching_ = Client()->get_tag_team_users(arg, this, &AtTagWidget::OnTagTeamUsersFinished);
    }
}

void AtTagWidget::OnTagUsersFinished(void* self, get_tag_users_Ret* record)
{
    // Members of the group feed first.
    QVector<tag_user_info> users = record->users;
    std::stable_sort(users.begin(), users.end(),
                     [](const tag_user_info& a, const tag_user_info& b) { return a.joined && !b.joined; });
    static_cast<AtTagWidget*>(self)->ShowTagUsers(record->arg.searchText, record->arg.anchorRect, users);
}

void AtTagWidget::OnTagTeamUsersFinished(void* self, get_tag_team_users_Ret* record)
{
    static_cast<AtTagWidget*>(self)->ShowTagUsers(record->arg.searchText, record->arg.anchorRect,
                                                  record->users);
}

void AtTagWidget::ShowTagUsers(const QString& text, const QRect& cursorRect,
                               const QVector<tag_user_info>& users)
{
    // A reply to an older word, or one that comes after the picker was
    // closed, would show names the typed word no longer asks for.
    if (!searching_ || text != pendingText_) {
        WriteTraceLog(2, QStringLiteral("AtTagWidget::ShowTagUsers"), "stale reply dropped");
        return;
    }
    searching_ = false;
    if (users.isEmpty()) {
        lastText.clear();
        emit sig_FocusOut();
        return;
    }
    TagList()->clear();
    for (const tag_user_info& user : users)
        TagList()->addItem(new AtTagListItem(user));
    lastText = text;
    ShowAtCursor(cursorRect);
    TagList()->StartVisibleRowsTimer();
}

void AtTagWidget::OnTagListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    // Kept as persistent indexes: a list filled anew while a range waits
    // leaves it invalid instead of pointing at other rows.
    pendingRanges_.append(qMakePair(QPersistentModelIndex(firstIndex), QPersistentModelIndex(lastIndex)));
    if (loadingPhotos_)
        return;
    loadingPhotos_ = true;
    AtTagListWidget* list = TagList();
    while (!pendingRanges_.isEmpty()) {
        const auto range = pendingRanges_.takeFirst();
        if (!range.first.isValid())
            break;
        const int last = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int row = range.first.row(); row <= last && row < list->count(); ++row) {
            const auto* item = dynamic_cast<const AtTagListItem*>(list->item(row));
            if (!item || item->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(list->teamId), quint64(item->user));
            PixPool::Instance()->RequestProfileThumb(Client(), user.profile_image, kPhotoSize,
                                                     list->viewport());
        }
    }
    loadingPhotos_ = false;
}
