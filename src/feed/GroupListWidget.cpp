#include "feed/GroupListWidget.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/SearchEdit.h"

#include <QListWidget>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The group's notification settings, as the settings pages and the toasts read them.
void storeAlert(const feedgroups_info& record)
{
    feedgroup_alert_info block = record.alert;
    block.feedgroup = record.feedgroup;
    GroupInfoCache::instance()->SetValue(record.feedgroup, block);
}

bool isGroupKind(int kind)
{
    return kind == GroupListWidget::FeedGroupRow || kind == GroupListWidget::FavoriteRow
        || kind == GroupListWidget::FixedRow;
}

} // namespace

GroupListWidget::GroupListWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(nullptr))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    searchEdit_ = new SearchEdit(this);
    searchEdit_->setObjectName(QStringLiteral("groupFilterEdit_"));
    searchEdit_->guideText = tr("GroupFeed Name Search");
    SetWidgetFont(searchEdit_, 9, false, true);
    layout->addWidget(searchEdit_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("groupList_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    SetWidgetFont(list_, 9, false, true);
    SetScrollBarStyle(list_);
    layout->addWidget(list_, 1);
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { SetSearchText(searchEdit_->text().trimmed()); });
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, [this] { SetSearchText(QString()); });
    connect(list_, &QListWidget::itemClicked, this, &GroupListWidget::OnItemClicked);
}

GroupListWidget::~GroupListWidget()
{
    delete api_;
}

// ---------------------------------------------------------------- requests

void GroupListWidget::RequestFeedGroups(qint64 openGroup)
{
    ++requestCount_;
    searchText_.clear();
    newMark_ = false;
    get_feedgroups_Arg arg;
    arg.team = SessionState::CurrentTeamId();
    arg.openGroup = openGroup;
    WriteTraceLog(1, QStringLiteral("GroupListWidget::RequestFeedGroups"), "[team:%lld, open:%lld, count:%d]",
                  arg.team, openGroup, requestCount_);
    if (arg.team != 0)
        api_->get_feedgroups(arg, this, &GroupListWidget::OnFeedGroupsLoaded);
}

void GroupListWidget::OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record)
{
    auto* list = static_cast<GroupListWidget*>(self);
    // The team may have changed while the answer was on its way.
    if (record->result != 0 || record->arg.team != SessionState::CurrentTeamId()) {
        WriteTraceLog(1, QStringLiteral("GroupListWidget::OnFeedGroupsLoaded"), "[result:%d, team:%lld]",
                      record->result, record->arg.team);
        return;
    }
    list->SetFeedGroups(record->feedgroups, record->arg.team, record->arg.openGroup);
    list->RequestStarTags();
    list->RequestFixedFeedGroups();
}

void GroupListWidget::RequestStarTags()
{
    get_feedgroups_star_tag_Arg arg;
    api_->get_feedgroups_star_tag(arg, this, &GroupListWidget::OnStarTagsLoaded);
}

void GroupListWidget::OnStarTagsLoaded(void* self, get_feedgroups_star_tag_Ret* record)
{
    if (record->result == 0)
        static_cast<GroupListWidget*>(self)->SetStarTags(record->feedgroups);
}

void GroupListWidget::RequestFixedFeedGroups()
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useFixedGroups)
        return;
    get_feedgroups_freeze_Arg arg;
    arg.team = SessionState::CurrentTeamId();
    api_->get_feedgroups_freeze(arg, this, &GroupListWidget::OnFixedFeedGroupsLoaded);
}

void GroupListWidget::OnFixedFeedGroupsLoaded(void* self, get_feedgroups_freeze_Ret* record)
{
    if (record->result == 0)
        static_cast<GroupListWidget*>(self)->SetFixedFeedGroups(record->feedgroups);
}

// ---------------------------------------------------------------- the rows

void GroupListWidget::SetFeedGroups(const QVector<feedgroups_info>& groups, qint64 team, qint64 openGroup)
{
    const qint64 current = SessionState::CurrentTeamId();
    rows_.clear();
    Row heading;
    heading.kind = TeamHeading;
    heading.record.team = current;
    heading.record.groupname = TeamPool::instance()->GetTeamName(quint64(current));
    rows_.append(heading);
    QVector<feedgroups_info> sorted;
    for (const feedgroups_info& g : groups) {
        if (g.team == current)
            sorted.append(g);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const feedgroups_info& a, const feedgroups_info& b) { return a.groupname < b.groupname; });
    for (const feedgroups_info& g : qAsConst(sorted)) {
        Row row;
        row.record = g;
        rows_.append(row);
        storeAlert(g);
    }
    Row favourites;
    favourites.kind = FavoritesHeading;
    favourites.record.groupname = QStringLiteral("Favorites");
    rows_.append(favourites);
    AppConfig* config = AppConfig::instance();
    if (config && config->useFixedGroups) {
        Row fixed;
        fixed.kind = FixedHeading;
        fixed.record.groupname = QStringLiteral("Freezes");
        rows_.append(fixed);
    }
    AfterRowsChanged();
    if (team != 0 && openGroup != 0 && HasFeedGroup(openGroup))
        emit sig_OpenFeedGroup(team, openGroup);
}

void GroupListWidget::SetStarTags(const QVector<feedgroups_info>& records)
{
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                               [](const Row& r) { return r.kind == FolderRow || r.kind == FavoriteRow; }),
                rows_.end());
    int at = IndexOfKind(FavoritesHeading);
    QString previousFolder;
    QVector<qint64> starred;
    TeamPool* pool = TeamPool::instance();
    for (const feedgroups_info& record : records) {
        if (record.feedgroup != 0 && record.team != 0 && !pool->HasTeam(quint64(record.team)))
            continue;
        if (!record.tag.isEmpty() && record.tag != previousFolder) {
            Row folder;
            folder.kind = FolderRow;
            folder.record.tag = record.tag;
            rows_.insert(++at, folder);
        }
        previousFolder = record.tag;
        if (record.feedgroup == 0)
            continue;
        Row favourite;
        favourite.kind = FavoriteRow;
        favourite.record = record;
        rows_.insert(++at, favourite);
        starred.append(record.feedgroup);
    }
    for (Row& row : rows_) {
        if (row.record.feedgroup != 0 && starred.contains(row.record.feedgroup))
            row.record.star = true;
    }
    AfterRowsChanged();
}

void GroupListWidget::SetFixedFeedGroups(const QVector<qint64>& groups)
{
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.kind == FixedRow; }),
                rows_.end());
    int at = IndexOfKind(FixedHeading);
    QVector<feedgroups_info> fixed;
    for (qint64 group : groups) {
        feedgroups_info record;
        if (!CopyFeedGroup(group, record))
            continue;
        record.freeze = true;
        UpdateFeedGroup(record);
        fixed.append(record);
    }
    std::sort(fixed.begin(), fixed.end(),
              [](const feedgroups_info& a, const feedgroups_info& b) { return a.groupname < b.groupname; });
    for (const feedgroups_info& record : qAsConst(fixed)) {
        Row row;
        row.kind = FixedRow;
        row.record = record;
        rows_.insert(++at, row);
    }
    AfterRowsChanged();
}

int GroupListWidget::IndexOfKind(int kind) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].kind == kind)
            return i;
    }
    return -1;
}

bool GroupListWidget::HasFeedGroup(qint64 group) const
{
    return std::any_of(rows_.begin(), rows_.end(), [group](const Row& r) {
        return r.kind == FeedGroupRow && r.record.feedgroup == group;
    });
}

feedgroups_info* GroupListWidget::FindFeedGroup(qint64 group)
{
    if (group == 0)
        return nullptr;
    for (Row& row : rows_) {
        if (row.record.feedgroup == group)
            return &row.record;
    }
    return nullptr;
}

bool GroupListWidget::CopyFeedGroup(qint64 group, feedgroups_info& out) const
{
    for (const Row& row : rows_) {
        if (row.kind == FeedGroupRow && row.record.feedgroup == group) {
            out = row.record;
            return true;
        }
    }
    return false;
}

void GroupListWidget::CollectFeedGroups(QVector<feedgroups_info>& out) const
{
    for (const Row& row : rows_) {
        if (row.kind == TeamHeading || row.kind == FeedGroupRow)
            out.append(row.record);
    }
}

QVector<GroupListWidget::Row> GroupListWidget::FavoriteRows() const
{
    QVector<Row> rows;
    for (const Row& row : rows_) {
        if (row.kind == FolderRow || row.kind == FavoriteRow)
            rows.append(row);
    }
    return rows;
}

void GroupListWidget::InsertFeedGroup(const feedgroups_info& record)
{
    int at = -1;
    for (int i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (row.record.team != record.team)
            continue;
        if (row.kind == TeamHeading) {
            at = i;
        } else if (row.kind == FeedGroupRow) {
            if (row.record.groupname >= record.groupname)
                break;
            at = i;
        }
    }
    if (at < 0)
        return;
    Row row;
    row.record = record;
    rows_.insert(at + 1, row);
    storeAlert(record);
    if (record.newfeed != 0)
        newMark_ = true;
    ShowRows();
    StartVisibleRowsTimer();
}

void GroupListWidget::UpdateFeedGroup(const feedgroups_info& record)
{
    if (record.feedgroup == 0)
        return;
    for (Row& row : rows_) {
        if (row.record.feedgroup != record.feedgroup)
            continue;
        const QString folder = row.record.tag;
        row.record = record;
        if (row.kind == FavoriteRow)
            row.record.tag = folder;
    }
    storeAlert(record);
    AfterRowsChanged();
}

void GroupListWidget::SetNewFeedCount(qint64 group, int count)
{
    for (Row& row : rows_) {
        if (isGroupKind(row.kind) && row.record.feedgroup == group)
            row.record.newfeed = count;
    }
    // A count of 0 leaves the mark until the rows are looked at again.
    if (count > 0)
        newMark_ = true;
    RefreshRows();
}

void GroupListWidget::RemoveFeedGroup(qint64 group)
{
    if (group == 0)
        return;
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                               [group](const Row& r) { return r.record.feedgroup == group; }),
                rows_.end());
    AfterRowsChanged();
}

void GroupListWidget::RemoveTeam(qint64 team)
{
    if (team == 0)
        return;
    rows_.erase(
        std::remove_if(rows_.begin(), rows_.end(), [team](const Row& r) { return r.record.team == team; }),
        rows_.end());
    AfterRowsChanged();
}

void GroupListWidget::Reset()
{
    api_->CancelAllRequests();
    rows_.clear();
    openGroup_ = 0;
    newMark_ = false;
    ClearSearch();
}

// After a rebuild, change or removal: the mark follows the rows, the
// visible rows look at their pictures again.
void GroupListWidget::AfterRowsChanged()
{
    newMark_ = std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.record.newfeed != 0; });
    ShowRows();
    StartVisibleRowsTimer();
}

void GroupListWidget::SetOpenFeedGroup(qint64 group)
{
    openGroup_ = group;
    RefreshRows();
}

void GroupListWidget::RefreshRows()
{
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const qint64 group = item->data(Qt::UserRole).toLongLong();
        item->setSelected(group != 0 && group == openGroup_);
    }
    list_->viewport()->update();
    update();
}

void GroupListWidget::StartVisibleRowsTimer()
{
    if (!visibleRowsTimer_.isActive())
        visibleRowsTimer_.start(1000, Qt::CoarseTimer, this);
}

void GroupListWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == visibleRowsTimer_.timerId()) {
        visibleRowsTimer_.stop();
        list_->viewport()->update();
        return;
    }
    QWidget::timerEvent(event);
}

// ---------------------------------------------------------------- search and clicks

void GroupListWidget::SetSearchText(const QString& text)
{
    searchText_ = text;
    ShowRows();
}

void GroupListWidget::ClearSearch()
{
    searchEdit_->clear();
    SetSearchText(QString());
}

void GroupListWidget::OnItemClicked(QListWidgetItem* item)
{
    const qint64 group = item ? item->data(Qt::UserRole).toLongLong() : 0;
    feedgroups_info record;
    if (group != 0 && CopyFeedGroup(group, record))
        emit sig_OpenFeedGroup(record.team, group);
}

// The team's heading and its groups; the favourites' tab comes with the tabs.
void GroupListWidget::ShowRows()
{
    list_->clear();
    for (const Row& row : qAsConst(rows_)) {
        if (row.kind != TeamHeading && row.kind != FeedGroupRow)
            continue;
        if (row.kind == FeedGroupRow && !searchText_.isEmpty()
            && !row.record.groupname.contains(searchText_, Qt::CaseInsensitive))
            continue;
        QString text = row.record.groupname;
        if (row.kind == FeedGroupRow && row.record.newfeed > 0)
            text += QStringLiteral("  (%1)").arg(row.record.newfeed);
        auto* item = new QListWidgetItem(text, list_);
        item->setData(Qt::UserRole, row.kind == FeedGroupRow ? row.record.feedgroup : qint64(0));
        if (row.kind == TeamHeading) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    RefreshRows();
}
