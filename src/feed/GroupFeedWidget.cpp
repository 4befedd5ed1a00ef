/*
 * Shows one group's posts under a card for the group, which is always row 0. A first page replaces
 * all rows and also asks for the group's record; the reply refreshes the card, the title and the
 * header. The static On... reply handlers get the pane back through their self pointer and pass
 * AcceptReply before touching the rows, so a reply for a group no longer shown changes nothing.
 * The model holds the current group record, which the card's button handlers and the title read
 * from there. Clicks on the card arrive as signals of the list view and mostly go on to the
 * header.
 */
#include "feed/GroupFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "feed/FGConfigDlg.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QScopeGuard>

namespace {

constexpr int kCoverSize = 720;
// One time stamp per button, shared by every group pane.
qint64 filesClickMs = 0;
qint64 subscribeClickMs = 0;

// Holds only the two ids; the name, counts and cover stay at their defaults until a reply brings
// them.
feedgroup_info freshRecord(qint64 team, qint64 group)
{
    feedgroup_info record;
    record.team = team;
    record.feedgroup = group;
    return record;
}

} // namespace

GroupFeedWidget::GroupFeedWidget(QWidget* parent, qint64 team, qint64 group) : CustomFeedWidget(parent)
{
    setObjectName(QStringLiteral("groupFeedWidget_"));
    backButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_back.png")), false);
    connect(backButton_, &QSkinButton::clicked, this, &GroupFeedWidget::sig_BackButtonClicked);
    // These two filters feed eventFilter, which paints the title label and the title row in place
    // of the widgets themselves.
    titleWidget_->installEventFilter(this);
    labelWidget_->installEventFilter(this);
    SetFeedGroup(team, group);
    connect(feedList_, &FeedListView::sig_GroupMemberClicked, this, &GroupFeedWidget::OnMemberButtonClicked);
    connect(feedList_, &FeedListView::sig_GroupFilesClicked, this, &GroupFeedWidget::OnFilesButtonClicked);
    connect(feedList_, &FeedListView::sig_GroupConfigClicked, this, &GroupFeedWidget::OnConfigButtonClicked);
    connect(feedList_, &FeedListView::sig_GroupFavoriteClicked, this,
            &GroupFeedWidget::OnFavoriteButtonClicked);
    connect(feedList_, &FeedListView::sig_GroupPinClicked, this, &GroupFeedWidget::OnPinButtonClicked);
    connect(feedList_, &FeedListView::sig_GroupSubscribeClicked, this,
            &GroupFeedWidget::OnSubscribeButtonClicked);
    // Comes last, when the child widgets and the back button's picture are in place to be scaled.
    ScaleWidgetTreeForDpi(this);
}

GroupFeedWidget::~GroupFeedWidget() = default;

// Replaces the whole record, so nothing of the former group shows in the title. It neither clears
// the rows nor asks for new ones; that takes RequestFeeds.
void GroupFeedWidget::SetFeedGroup(qint64 team, qint64 group)
{
    team_ = team;
    group_ = group;
    Model()->SetGroupRecord(freshRecord(team, group));
    labelWidget_->update();
}

feedgroup_info GroupFeedWidget::GroupRecord() const
{
    return Model()->GroupRecord();
}

QWidget* GroupFeedWidget::BackButton() const
{
    return backButton_;
}

void GroupFeedWidget::SetMinimode(bool on)
{
    minimode_ = on;
    backButton_->setVisible(on);
}

bool GroupFeedWidget::InitialLoad()
{
    // The result does not tell whether the request went out; this returns true either way.
    RequestFeeds();
    return true;
}

void GroupFeedWidget::RequestFeeds()
{
    StartFirstPage(true);
}

// Direction 0 asks for the first page, 1 for older posts and another value for newer ones. The
// reply carries the argument back, and OnFeeds reads the direction and group from it, not from the
// pane.
bool GroupFeedWidget::RequestPage(int direction, qint64 start)
{
    get_feeds_Arg arg;
    arg.pageSize = 10;
    arg.direction = direction;
    arg.startFeed = start;
    arg.group = GroupId();
    arg.filecount = 20;
    arg.filetype = QStringLiteral("media");
    const bool sent = api_->get_feeds(arg, this, &GroupFeedWidget::OnFeeds);
    // Told of a failed send too. A request that did go out is matched by RequestAnswered in its
    // reply handler.
    RequestSent(sent);
    return sent;
}

void GroupFeedWidget::OnFeeds(void* self, get_feeds_Ret* record)
{
    auto* pane = static_cast<GroupFeedWidget*>(self);
    pane->RequestAnswered();
    const int direction = record->arg.direction;
    const int rows = record->feeds.size();
    const unsigned pageSize = record->arg.pageSize;
    // Reports the page on every way out: refused, empty or shown. It runs after the rows are in
    // place, and works from values copied out of the reply.
    const auto answered
        = qScopeGuard([pane, direction, rows, pageSize] { pane->PageAnswered(direction, rows, pageSize); });
    if (!pane->AcceptReply(record->result, record->arg.group))
        return;
    // Comes before the check for an empty page, so a group without posts gets its record refreshed
    // as well.
    if (direction == 0)
        pane->RequestFeedGroup();
    FeedListModel* model = pane->Model();
    const QVector<feed_info>& page = record->feeds;
    if (page.isEmpty()) {
        // An empty older page means the end is reached; an empty first page leaves the card and a
        // guide row. An empty page of newer posts changes nothing.
        if (direction == 1) {
            model->SetEndOfFeeds(true);
            pane->feedList_->viewport()->update();
        } else if (direction == 0) {
            pane->ShowEmptyGroup();
        }
        return;
    }
    // The team the group belongs to: a post's own, or the one the pane was opened for.
    const qint64 team = page.first().team != 0 ? page.first().team : pane->TeamId();
    pane->LoadAuthors(team, page);
    if (direction == 0) {
        // The order matters: clearing also drops the old card, so the new one goes in at row 0
        // before the posts are appended behind it.
        model->Clear();
        pane->InsertGroupCard();
        model->AppendFeeds(page);
    } else if (direction == 1) {
        model->AppendFeeds(page);
        // Older posts land at the end and stop here; the forced layout and the visible-range timer
        // below serve first and newer pages.
        return;
    } else {
        // Newer posts go under the card, never above it.
        model->InsertFeedsAt(model->rowCount() > 0 ? 1 : 0, page);
    }
    pane->feedList_->doItemsLayout();
    pane->feedList_->StartVisibleRangeTimer();
    // Only a first page with posts reports the group as read; an empty one has returned above.
    if (direction == 0)
        emit pane->sig_NotifyGroupRead(qulonglong(pane->GroupRecord().team));
}

// Puts the card at row 0 without looking for an existing one, so callers clear the model first.
// The card row carries only its kind.
void GroupFeedWidget::InsertGroupCard()
{
    FeedListModel* model = Model();
    feed_item card;
    card.kind = feed_item::GroupCardRow;
    model->InsertItemAt(0, card);
    feedList_->doItemsLayout();
}

void GroupFeedWidget::ShowEmptyGroup()
{
    Model()->Clear();
    InsertGroupCard();
    // Row 1 is directly under the card just inserted.
    AddGuideRow(1, GroupRecord().team);
}

bool GroupFeedWidget::RequestFeedGroup()
{
    // Counts every call, including one whose request is then not sent.
    ++groupRequests_;
    get_feedgroup_Arg arg;
    arg.feedgroup = GroupId();
    arg.pin = 1;
    requestCursor_.Set();
    const bool sent = api_->get_feedgroup(arg, this, &GroupFeedWidget::OnFeedGroup);
    RequestSent(sent);
    return sent;
}

void GroupFeedWidget::OnFeedGroup(void* self, get_feedgroup_Ret* record)
{
    auto* pane = static_cast<GroupFeedWidget*>(self);
    pane->RequestAnswered();
    if (!pane->AcceptReply(record->result, record->arg.feedgroup))
        return;
    pane->UpdateGroupInfo(record->groupInfo);
    // The header gets the pane's record, not the reply's: UpdateGroupInfo has filled in ids the
    // reply may lack.
    pane->TellHeader(pane->GroupRecord());
}

void GroupFeedWidget::TellHeader(const feedgroup_info& record)
{
    HeaderLink* head = HeaderLink::OfOrProgram(this);
    head->UpdateFeedGroup(record);
    head->SetFeedGroupNewCount(record.feedgroup, record.newfeed);
    // A group without a cover still updates the header; only the image request is left out.
    if (record.path.isEmpty())
        return;
    const QString address = PixPool::ImageUrl(record.host, record.path, kCoverSize);
    PixPool* pool = PixPool::Instance();
    // Every record reply comes through here, so the check keeps a cover already in the pool from
    // being requested again.
    if (!pool->Contains(address))
        pool->RequestThumb(api_, address, feedList_->viewport());
}

void GroupFeedWidget::UpdateGroupInfo(const feedgroup_info& record)
{
    FeedListModel* model = Model();
    // Clears the end mark on every update, so an empty older page has to set it again.
    model->SetEndOfFeeds(false);
    feedgroup_info kept = record;
    // A reply may leave out the ids; the pane keeps showing its group.
    if (kept.feedgroup == 0)
        kept.feedgroup = GroupId();
    if (kept.team == 0)
        kept.team = TeamId();
    model->SetGroupRecord(kept);
    // The new name is passed on only when there are posts below the card and the record has a
    // name; an empty one never overwrites the name shown.
    if (model->rowCount() > 1 && !model->HasNoFeeds() && !kept.groupname.isEmpty())
        OnGroupRenamed(GroupId(), kept.groupname);
    labelWidget_->update();
    feedList_->doItemsLayout();
    feedList_->StartVisibleRangeTimer();
}

bool GroupFeedWidget::AcceptReply(int result, qint64 group)
{
    // Tested before the result, so an error for a group the pane has since left cannot close it or
    // remove that group.
    if (!IsShown(group))
        return false;
    if (result != 0) {
        OnAccessError(result, group);
        return false;
    }
    return true;
}

// Only 403 has an effect here: the group is removed from the header, the news feed is shown and
// the pane closes. Any other failure just drops the reply.
void GroupFeedWidget::OnAccessError(int result, qint64 group)
{
    if (result != 403)
        return;
    WriteTraceLog(1, QStringLiteral("GroupFeedWidget::OnAccessError"), "[feedgroup:%lld]", group);
    HeaderLink* head = HeaderLink::OfOrProgram(this);
    // The header calls below may destroy this pane. The guard then turns null and close() is not
    // called; the team is copied beforehand for the same reason.
    const QPointer<GroupFeedWidget> guard(this);
    const qint64 team = TeamId();
    head->ShowTrayMessage(tr("Notice"), tr("You do not have permission."));
    head->RemoveFeedGroup(team, group, true);
    head->ShowNewsFeed(true);
    if (guard)
        close();
}

// A negative count means not known and keeps the old one: members -1 and posts 12 leave usercount
// as it is and set feedcount to 12.
void GroupFeedWidget::OnFeedGroupStateChanged(qint64 team, qint64 group, bool subscribed, int members,
                                              int posts)
{
    if (team != TeamId() || group != GroupId())
        return;
    feedgroup_info record = GroupRecord();
    record.issubscribed = subscribed;
    if (members >= 0)
        record.usercount = members;
    if (posts >= 0)
        record.feedcount = posts;
    UpdateGroupInfo(record);
    // The settings window does not outlive the subscription.
    if (!subscribed && configDlg_)
        configDlg_->close();
    feedList_->viewport()->update();
}

void GroupFeedWidget::OnFeedRemoved(const feed_info* record)
{
    if (!record || record->feedgroup != GroupId())
        return;
    RemoveFeed(record->feed);
    // Removing the last post rebuilds the pane as an empty group, with the card and the guide row.
    if (Model()->HasNoFeeds())
        ShowEmptyGroup();
}

// ---------------------------------------------------------------- the card's buttons

void GroupFeedWidget::OnMemberButtonClicked()
{
    HeaderLink::OfOrProgram(this)->ShowFeedGroupUserDlg(GroupRecord());
}

void GroupFeedWidget::OnFilesButtonClicked()
{
    // The stamp is shared, so a click in one group pane also counts against this button in
    // another.
    if (Debounced(filesClickMs, 1500))
        return;
    HeaderLink* head = HeaderLink::OfOrProgram(this);
    head->ShowStorageFileView(TeamId(), GroupId(), 0, QString());
    head->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0206_Groupfeed_Menu"),
                              QStringLiteral("020601_SharedFiles"));
}

// Fetches the record first, so that the window opens on current settings; an open window is only
// brought to the front. This request goes without RequestSent, and its handler accordingly without
// RequestAnswered.
void GroupFeedWidget::OnConfigButtonClicked()
{
    if (configDlg_) {
        configDlg_->raise();
        configDlg_->activateWindow();
        return;
    }
    get_feedgroup_Arg arg;
    arg.feedgroup = GroupId();
    arg.pin = 1;
    api_->get_feedgroup(arg, this, &GroupFeedWidget::OnConfigFeedGroup);
}

void GroupFeedWidget::OnConfigFeedGroup(void* self, get_feedgroup_Ret* record)
{
    auto* pane = static_cast<GroupFeedWidget*>(self);
    if (!pane->AcceptReply(record->result, record->arg.feedgroup))
        return;
    pane->UpdateGroupInfo(record->groupInfo);
    pane->TellHeader(pane->GroupRecord());
    // Two quick clicks can send two requests before a window exists. The second reply still
    // refreshes the record but opens no second window.
    if (pane->configDlg_)
        return;
    auto* dlg = new FGConfigDlg(pane->GroupRecord(), pane);
    // Closing the window must delete it, because only its destroyed signal clears configDlg_ and
    // lets a new one open.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(dlg, &QObject::destroyed, pane, &GroupFeedWidget::OnDestroyedConfigDlg);
    pane->configDlg_ = dlg;
    dlg->show();
}

void GroupFeedWidget::OnFavoriteButtonClicked()
{
    // A favourite loses its star at once; any other group goes to the
    // ordering window, where it becomes one when saved. The header refreshes
    // this pane when the star is gone.
    const feedgroup_info record = GroupRecord();
    // The pointer is to a local copy and is valid only during this call.
    HeaderLink::OfOrProgram(this)->ToggleFeedGroupStar(&record);
}

void GroupFeedWidget::OnPinButtonClicked(qulonglong feed)
{
    HeaderLink::OfOrProgram(this)->ShowFeedPage(qint64(feed), 0, false);
}

void GroupFeedWidget::OnSubscribeButtonClicked()
{
    if (Debounced(subscribeClickMs, 1000))
        return;
    const feedgroup_info record = GroupRecord();
    // Asks for the opposite of the present state and leaves the record alone;
    // OnFeedGroupStateChanged writes the new state.
    HeaderLink::OfOrProgram(this)->ToggleGroupFeedSubscription(this, record.team, record.feedgroup, !record.issubscribed,
                                                record.groupname);
}

void GroupFeedWidget::OnDestroyedConfigDlg(QObject*)
{
    // One settings window at a time: a new one waits for this end, so the
    // half-destroyed window need not be compared with the current one.
    configDlg_ = nullptr;
}

// ---------------------------------------------------------------- title and closing

void GroupFeedWidget::closeEvent(QCloseEvent* event)
{
    if (configDlg_)
        configDlg_->close();
    CustomFeedWidget::closeEvent(event);
}

void GroupFeedWidget::PaintTitle()
{
    const feedgroup_info record = GroupRecord();
    // Trimming serves only the test: a name of blanks counts as none, while any other is drawn
    // with its spaces.
    const QString name = record.groupname.trimmed();
    if (name.isEmpty()) {
        PaintTitleLabel(QString(), false);
        return;
    }
    if (record.team == SessionState::CurrentTeamId()) {
        PaintTitleLabel(record.groupname, true);
        return;
    }
    // The name is drawn first, because the team box is placed from the rectangle it took.
    const QRect drawn = PaintTitleLabel(record.groupname, true, DpiScaled(50));
    PaintTitleTeamBox(drawn, TeamPool::instance()->GetTeamName(quint64(record.team)), 0);
}

// Returning true for the label's paint event keeps the label from painting over the title. Its
// other events pass through, and calling update() on the label is enough to redraw the title.
bool GroupFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labelWidget_) {
        if (event->type() != QEvent::Paint)
            return false;
        PaintTitle();
        return true;
    }
    if (watched == titleWidget_)
        return PaintTitleRow(watched, event);
    return false;
}
