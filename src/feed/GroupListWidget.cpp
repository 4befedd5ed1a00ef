/*
 * Builds the two-tab panel over a single list and feeds that list from three requests. A reload
 * goes out through SendFeedGroups, and its answer fills the rows before the star tags and the
 * fixed groups are asked for, neither of which waits for the other. The list keeps the rows, while
 * this class keeps what surrounds them: the dot on the All tab, the stored tab choice and the
 * queue of covers to load. Both reload entry points report to one gate, so its start and end calls
 * have to stay paired.
 */
#include "feed/GroupListWidget.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "feed/list/FeedGroupListWidget.h"
#include "image/DpiScale.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCoverSize = 720;

QWidget* lineWidget(QWidget* parent, const char* name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: lightgray;"));
    return line;
}

QPushButton* tabButton(QWidget* parent, const char* name, QButtonGroup* group)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    group->addButton(button);
    return button;
}

} // namespace

// Both tabs start unchecked and the list starts empty: the first showEvent picks the tab, and rows
// come once somebody requests them. The API client gets no Qt parent, so the destructor has to
// delete it.
GroupListWidget::GroupListWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(nullptr))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GroupListWidget"));
    resize(350, 500);
    setStyleSheet(QStringLiteral("QWidget#GroupListWidget { background: white };"));
    SetSkinTextColors(this);
    const QPixmap mark = ResourcePixmap(QStringLiteral("bg_noti.png"));
    // KeepAspectRatioByExpanding fills the square and may overshoot it on one side: with a target
    // of 5 by 5, a 20 by 10 image becomes 10 by 5. PaintTabButton therefore centres the dot by its
    // real size. A missing image leaves markImage_ null, and then no dot is drawn.
    if (!mark.isNull())
        markImage_ = mark.scaled(DpiScaled(5), DpiScaled(5), Qt::KeepAspectRatioByExpanding,
                                 Qt::SmoothTransformation);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineWidget(this, "line_1_"));

    auto* tabs = new QWidget(this);
    tabs->setObjectName(QStringLiteral("tabBtnWidget_"));
    tabs->setFixedHeight(39);
    auto* tabLayout = new QHBoxLayout(tabs);
    tabLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setObjectName(QStringLiteral("buttonGroup"));
    // Exclusive, so checking one tab unchecks the other, and a click on the checked tab leaves it
    // checked.
    buttonGroup_->setExclusive(true);
    favoritesBtn_ = tabButton(tabs, "favoritesBtn_", buttonGroup_);
    allFeedgroupBtn_ = tabButton(tabs, "allFeedgroupBtn_", buttonGroup_);
    tabLayout->addWidget(favoritesBtn_);
    tabLayout->addWidget(allFeedgroupBtn_);
    layout->addWidget(tabs);
    layout->addWidget(lineWidget(this, "line_2_"));

    auto* search = new QWidget(this);
    search->setObjectName(QStringLiteral("searchWidget_"));
    search->setFixedHeight(40);
    search->setStyleSheet(QStringLiteral("QWidget#searchWidget_ { background: white; }"));
    auto* searchLayout = new QHBoxLayout(search);
    searchLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    searchLayout->setSpacing(6);
    searchLayout->setContentsMargins(10, 0, 10, 0);
    searchEdit_ = new SearchEdit(search);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(25);
    searchEdit_->setFrame(false);
    searchEdit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchLayout->addWidget(searchEdit_);
    layout->addWidget(search);
    layout->addWidget(lineWidget(this, "line_3_"));

    list_ = new FeedGroupListWidget(this);
    list_->setObjectName(QStringLiteral("groupList_"));
    list_->setMouseTracking(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setResizeMode(QListView::Adjust);
    list_->setViewMode(QListView::ListMode);
    list_->setSortingEnabled(false);
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(list_);

    // Sets the first texts as well, so it has to run after the buttons and the search field exist.
    OnLanguageChanged();
    // clicked is emitted by the user's click and by click() in code, but not by setChecked(). Code
    // that changes the tab must go through click(), or the list's mode and the stored tab fall
    // behind the button.
    connect(favoritesBtn_, &QPushButton::clicked, this, [this] { ShowTab(true); });
    connect(allFeedgroupBtn_, &QPushButton::clicked, this, [this] { ShowTab(false); });
    // The filter follows the Return key, not each keystroke, and outer blanks are cut off, so a
    // line of blanks filters like an empty one.
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { list_->SetSearchText(searchEdit_->text().trimmed()); });
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, [this] { list_->SetSearchText(QString()); });
    connect(list_, &ScrollListWidget::sig_scrollStop, this, &GroupListWidget::OnFeedGroupListScrollStop);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &GroupListWidget::OnLanguageChanged);
    // The tabs are drawn by PaintTabButton, which eventFilter calls in place of their own
    // painting.
    favoritesBtn_->installEventFilter(this);
    allFeedgroupBtn_->installEventFilter(this);
}

GroupListWidget::~GroupListWidget()
{
    // Runs while the child widgets still exist, since QWidget deletes its children after this
    // body.
    delete api_;
}

// ---------------------------------------------------------------- tabs

void GroupListWidget::ShowTab(bool favourites)
{
    // The favourites also hold folders, so that tab's hint names them too.
    searchEdit_->guideText = favourites ? tr("GroupFeed, Folder Name Search") : tr("GroupFeed Name Search");
    searchEdit_->update();
    favoritesBtn_->update();
    allFeedgroupBtn_->update();
    list_->SetMode(favourites ? FeedGroupListWidget::FavoritesView : FeedGroupListWidget::AllView);
    // Stored as 0 for Favorites and 1 for All; showEvent reads the same numbers back, so the two
    // places must agree.
    if (UserConfig* config = UserConfig::instance())
        config->SetGroupFeedListTab(favourites ? 0 : 1);
}

// Clicks the other button instead of calling ShowTab, so that the check mark, the list's mode and
// the stored tab change together.
void GroupListWidget::SwitchTab()
{
    if (list_->Mode() == FeedGroupListWidget::FavoritesView)
        allFeedgroupBtn_->click();
    else
        favoritesBtn_->click();
}

void GroupListWidget::OnLanguageChanged()
{
    favoritesBtn_->setText(tr("Favorites"));
    allFeedgroupBtn_->setText(tr("All Feedgroups"));
    // The hint depends on the tab, so it is chosen again here, by the same rule as in ShowTab.
    searchEdit_->guideText
        = favoritesBtn_->isChecked() ? tr("GroupFeed, Folder Name Search") : tr("GroupFeed Name Search");
    searchEdit_->update();
}

void GroupListWidget::showEvent(QShowEvent* event)
{
    // Applies the stored tab once after construction and once after each Reset; later shows keep
    // the tab the user is on. Without a UserConfig, Favorites opens. The click runs ShowTab, which
    // also sets the list's mode.
    if (firstShow_) {
        firstShow_ = false;
        UserConfig* config = UserConfig::instance();
        if (config && config->GetGroupFeedListTab() != 0)
            allFeedgroupBtn_->click();
        else
            favoritesBtn_->click();
    }
    QWidget::showEvent(event);
}

// Returning true for a paint event keeps the button from drawing itself over the custom tab. The
// cast holds because watched has just been compared with the two buttons.
bool GroupListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == favoritesBtn_ || watched == allFeedgroupBtn_)) {
        PaintTabButton(static_cast<QPushButton*>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GroupListWidget::PaintTabButton(QPushButton* button)
{
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, Qt::white);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    const bool checked = button->isChecked();
    // The returned rectangle is that of the drawn text, which the dot below is placed by.
    const QRect text = DrawTextInRect(&painter, r, flags, button->text(), 9, checked,
                                      checked ? AccentColor : QColor(Qt::gray), true, true);
    // A bar two pixels high along the lower edge: in a button 39 high, bottom() is 38, so rows 37
    // and 38 are filled.
    if (checked)
        painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), AccentColor);
    // The dot's centre sits on the upper right corner of the text: a dot 6 wide starts 3 pixels
    // left of text.right().
    if (button == allFeedgroupBtn_ && newMark_ && !markImage_.isNull()) {
        const QSize size = markImage_.size();
        painter.drawPixmap(text.right() - size.width() / 2, text.top() - size.height() / 2, markImage_);
    }
}

void GroupListWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), LightFillColor);
    // The painter ends before the base handler runs, since a widget takes one active painter at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
}

void GroupListWidget::resizeEvent(QResizeEvent* event)
{
    // A new size can bring other rows into view, and their covers are still to be loaded.
    list_->StartVisibleRowsTimer();
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------- requests

void GroupListWidget::RequestFeedGroups(qint64 openGroup)
{
    // This request bypasses the gate's own sending, so the gate is told of it: a RefreshFeedGroups
    // arriving meanwhile then waits for this answer. When nothing was sent, no answer would end
    // the wait, so the gate is not told.
    if (SendFeedGroups(openGroup))
        refreshGate_.Began({ 0, 0 });
}

void GroupListWidget::RefreshFeedGroups()
{
    // One fixed key stands for the whole list, the same one as in Began and Done. The gate sends
    // through SendFeedGroups(0), so a refresh opens no group.
    refreshGate_.Ask({ 0, 0 });
}

// Prepares the list and sends the request. The count goes up for each attempt, even one that is
// not sent. openGroup travels in the argument and comes back with the answer, so it needs no field
// here.
bool GroupListWidget::SendFeedGroups(qint64 openGroup)
{
    ++requestCount_;
    list_->ClearForReload();
    newMark_ = false;
    get_feedgroups_Arg arg;
    arg.team = SessionState::CurrentTeamId();
    arg.openGroup = openGroup;
    WriteTraceLog(1, QStringLiteral("GroupListWidget::RequestFeedGroups"), "[team:%lld, open:%lld, count:%d]",
                  arg.team, openGroup, requestCount_);
    // With no current team the call is skipped and the result is false.
    return arg.team != 0 && api_->get_feedgroups(arg, this, &GroupListWidget::OnFeedGroupsLoaded);
}

void GroupListWidget::OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record)
{
    auto* panel = static_cast<GroupListWidget*>(self);
    // Comes before the checks, so that a failed or outdated answer also ends the wait in the gate;
    // otherwise later refreshes would stay held back.
    panel->refreshGate_.Done({ 0, 0 });
    // The team may have changed while the answer was on its way.
    if (record->result != 0 || record->arg.team != SessionState::CurrentTeamId()) {
        WriteTraceLog(1, QStringLiteral("GroupListWidget::OnFeedGroupsLoaded"), "[result:%d, team:%lld]",
                      record->result, record->arg.team);
        return;
    }
    // The groups go in first, as the two requests after it add to the list they make up. The ids
    // come from the request's own argument, not from fields that may have changed since.
    panel->SetFeedGroups(record->feedgroups, record->arg.team, record->arg.openGroup);
    panel->RequestStarTags();
    panel->RequestFixedFeedGroups();
}

// No team is filled in, unlike in the other two requests; the favourites can include groups of
// teams this session does not list.
void GroupListWidget::RequestStarTags()
{
    get_feedgroups_star_tag_Arg arg;
    api_->get_feedgroups_star_tag(arg, this, &GroupListWidget::OnStarTagsLoaded);
}

void GroupListWidget::OnStarTagsLoaded(void* self, get_feedgroups_star_tag_Ret* record)
{
    // A failed answer changes nothing, so the favourites do not count as loaded by it.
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

// The answer holds bare group ids, not records as the other two do.
void GroupListWidget::OnFixedFeedGroupsLoaded(void* self, get_feedgroups_freeze_Ret* record)
{
    if (record->result == 0)
        static_cast<GroupListWidget*>(self)->SetFixedFeedGroups(record->feedgroups);
}

// ---------------------------------------------------------------- the rows

void GroupListWidget::SetFeedGroups(const QVector<feedgroups_info>& groups, qint64 team, qint64 openGroup)
{
    list_->SetFeedGroups(groups, team, openGroup);
    // The whole set of rows was replaced, so the dot is worked out again from them.
    UpdateNewMark();
}

void GroupListWidget::SetStarTags(const QVector<feedgroups_info>& records)
{
    list_->SetStarTags(records);
}

void GroupListWidget::SetFixedFeedGroups(const QVector<qint64>& groups)
{
    list_->SetFixedFeedGroups(groups);
}

// The rows are copies: changing them does not touch the list, and they stay usable after a reload.
QVector<GroupListWidget::Row> GroupListWidget::Rows() const
{
    QVector<Row> rows;
    for (int i = 0; i < list_->count(); ++i) {
        const FeedGroupListItem* item = list_->Row(i);
        rows.append(Row { item->kind, item->record });
    }
    return rows;
}

bool GroupListWidget::HasFeedGroup(qint64 group) const
{
    // Shares the lookup with CopyFeedGroup, so the two cannot disagree; the copied record is
    // dropped.
    feedgroups_info unused;
    return list_->CopyFeedGroup(group, unused);
}

feedgroups_info* GroupListWidget::FindFeedGroup(qint64 group)
{
    // Id 0 is refused first, since a row whose record has no group id would match it.
    if (group == 0)
        return nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        FeedGroupListItem* item = list_->Row(i);
        // The pointer leads into the row itself and ends with it, so it must not be kept across a
        // reload or removal. Writing through it neither repaints the row nor updates the dot;
        // UpdateFeedGroup does the latter.
        if (item->record.feedgroup == group)
            return &item->record;
    }
    return nullptr;
}

bool GroupListWidget::CopyFeedGroup(qint64 group, feedgroups_info& out) const
{
    return list_->CopyFeedGroup(group, out);
}

void GroupListWidget::CollectFeedGroups(QVector<feedgroups_info>& out) const
{
    // out is not emptied first, so a caller can gather into a vector that already has entries.
    for (int i = 0; i < list_->count(); ++i) {
        const FeedGroupListItem* item = list_->Row(i);
        if (item->kind == TeamHeading || item->kind == FeedGroupRow)
            out.append(item->record);
    }
}

QVector<GroupListWidget::Row> GroupListWidget::FavoriteRows() const
{
    QVector<Row> rows;
    for (int i = 0; i < list_->count(); ++i) {
        const FeedGroupListItem* item = list_->Row(i);
        if (item->kind == FolderRow || item->kind == FavoriteRow)
            rows.append(Row { item->kind, item->record });
    }
    return rows;
}

QVector<feedgroups_info> GroupListWidget::UnlistedFavorites() const
{
    return list_->UnlistedFavorites();
}

bool GroupListWidget::FavoritesLoaded() const
{
    return list_->FavoritesLoaded();
}

void GroupListWidget::InsertFeedGroup(const feedgroups_info& record)
{
    list_->InsertFeedGroup(record);
    if (record.newfeed != 0)
        newMark_ = true;
}

void GroupListWidget::UpdateFeedGroup(const feedgroups_info& record)
{
    if (record.feedgroup == 0)
        return;
    list_->UpdateFeedGroup(record);
    // The new record can raise or clear the group's new posts, so the other rows decide too
    // whether the dot stays.
    UpdateNewMark();
}

void GroupListWidget::SetNewFeedCount(qint64 group, int count)
{
    list_->SetNewFeedCount(group, count);
    // A count of 0 leaves the mark until the rows are looked at again.
    if (count > 0)
        newMark_ = true;
    allFeedgroupBtn_->update();
}

void GroupListWidget::RemoveFeedGroup(qint64 group)
{
    if (group == 0)
        return;
    list_->RemoveFeedGroup(group);
    // Rows from below may have moved up into view without any scrolling, so the visible rows have
    // to be reported again.
    list_->StartVisibleRowsTimer();
    UpdateNewMark();
}

void GroupListWidget::RemoveTeam(qint64 team)
{
    if (team == 0)
        return;
    list_->RemoveTeam(team);
    list_->StartVisibleRowsTimer();
    // The team's rows may have been the last ones with new posts.
    UpdateNewMark();
}

void GroupListWidget::UpdateNewMark()
{
    newMark_ = list_->HasNewFeeds();
    allFeedgroupBtn_->update();
}

void GroupListWidget::Reset()
{
    // Requests are cancelled first, so that an answer meant for the old session does not refill
    // the emptied list. The gate is cleared next, as a cancelled request would not bring the Done
    // it waits for.
    api_->CancelAllRequests();
    refreshGate_.Clear();
    // clear() takes the rows away, which ClearForReload alone leaves standing until an answer
    // comes.
    list_->clear();
    list_->ClearForReload();
    list_->SetOpenFeedGroup(0);
    thumbQueue_.clear();
    newMark_ = false;
    firstShow_ = true;
    searchEdit_->clear();
}

void GroupListWidget::SetOpenFeedGroup(qint64 group)
{
    list_->SetOpenFeedGroup(group);
    RefreshRows();
}

qint64 GroupListWidget::OpenFeedGroupId() const
{
    return list_->OpenFeedGroupId();
}

void GroupListWidget::RefreshRows()
{
    // An item view draws its rows on the viewport, so updating the list widget itself would not
    // repaint them.
    list_->viewport()->update();
}

void GroupListWidget::StartVisibleRowsTimer()
{
    list_->StartVisibleRowsTimer();
}

bool GroupListWidget::VisibleRowsTimerActive() const
{
    return list_->PendingTimerId() != 0;
}

QString GroupListWidget::SearchText() const
{
    return list_->SearchText();
}

void GroupListWidget::ClearSearch()
{
    searchEdit_->clear();
    // Clearing the field emits no returnPressed, so the filter has to be lifted separately.
    list_->SetSearchText(QString());
}

// ---------------------------------------------------------------- covers

void GroupListWidget::OnFeedGroupListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    // Queues the reported rows and requests the covers not yet in the pool. An invalid first index
    // means that no row is visible.
    if (!first.isValid())
        return;
    thumbQueue_.append(qMakePair(first.row(), last.isValid() ? last.row() : -1));
    // A call that arrives during a pass only leaves its range in the queue; the outer loop goes on
    // until the queue is empty, so the range is not lost.
    if (loadingThumbs_)
        return; // the running pass takes the range
    loadingThumbs_ = true;
    PixPool* pool = PixPool::Instance();
    while (!thumbQueue_.isEmpty()) {
        const QPair<int, int> range = thumbQueue_.takeFirst();
        // Rows may have gone since the range was queued, so its end is cut to the list: with 10
        // rows, both (3, 12) and (3, -1) cover rows 3 to 9. An empty list gives -1 and the loop
        // does not run.
        const int end = range.second < 0 ? list_->count() - 1 : qMin(range.second, list_->count() - 1);
        for (int row = range.first; row <= end; ++row) {
            const FeedGroupListItem* item = list_->Row(row);
            // Hidden rows are passed over, so they cost no download until they are shown and
            // reported.
            if (!item || item->isHidden() || item->record.path.isEmpty())
                continue;
            const QString address = PixPool::ImageUrl(item->record.host, item->record.path, kCoverSize);
            // A cover already in the pool is not fetched again, so reporting the same rows twice
            // is cheap.
            if (address.isEmpty() || pool->Contains(address))
                continue;
            pool->RequestThumb(api_, address, list_->viewport());
        }
    }
    list_->viewport()->update();
    loadingThumbs_ = false;
}
