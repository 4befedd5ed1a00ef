#include "feed/CustomFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/ImageFormats.h"
#include "common/PaintHelpers.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "feed/list/FeedListGuideItemWidget.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinToggleButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

CustomFeedWidget::Clock& debounceClock()
{
    static CustomFeedWidget::Clock theClock;
    return theClock;
}

qint64 nowMs()
{
    return debounceClock() ? debounceClock()() : QDateTime::currentMSecsSinceEpoch();
}

// The last accepted call of each click slot, shared by every pane.
qint64 feedClickMs = 0;
qint64 profileClickMs = 0;
qint64 tagClickMs = 0;
qint64 linkClickMs = 0;
qint64 likeClickMs = 0;
qint64 bookmarkClickMs = 0;
qint64 numberClickMs = 0;
qint64 windowClickMs = 0;
qint64 groupClickMs = 0;

bool debounced(qint64& lastMs)
{
    return CustomFeedWidget::Debounced(lastMs, 700);
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

int codePoints(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace

void CustomFeedWidget::SetClock(const Clock& clock)
{
    debounceClock() = clock;
}

bool CustomFeedWidget::Debounced(qint64& lastMs, int ms)
{
    const qint64 now = nowMs();
    if (lastMs != 0 && now - lastMs >= 0 && now - lastMs < ms)
        return true;
    lastMs = now;
    return false;
}

CustomFeedWidget::CustomFeedWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(this))
{
    SetupForm();
    backButton_->hide();
    feedList_->setSelectionMode(QAbstractItemView::SingleSelection);
    feedList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(feedList_, &FeedListView::sig_feed_clicked, this, &CustomFeedWidget::OnFeedClicked);
    connect(feedList_, &FeedListView::sig_UserProfileClicked, this,
            &CustomFeedWidget::OnUserProfileImgClickedOnFeedList);
    connect(feedList_, &FeedListView::sig_TagClicked, this, &CustomFeedWidget::OnFeedTagClicked);
    connect(feedList_, &FeedListView::sig_WebLinkURLClicked, this, &CustomFeedWidget::OnWebLinkClicked);
    connect(feedList_, &FeedListView::sig_LikeIconClicked, this, &CustomFeedWidget::OnFeedLikeIconClicked);
    connect(feedList_, &FeedListView::sig_BookmarkIconClicked, this,
            &CustomFeedWidget::OnFeedBookmarkIconClicked);
    connect(feedList_, &FeedListView::sig_FeedNumberClicked, this, &CustomFeedWidget::OnFeedNumberClicked);
    connect(feedList_, &FeedListView::sig_NewWindowClicked, this, &CustomFeedWidget::OnNewWindowClicekd);
    connect(feedList_, &FeedListView::sig_FeedGroupClicked, this, &CustomFeedWidget::OnFeedGroupNameClicked);
    connect(feedList_, &FeedListView::sig_ScrollVisibleIndex, this,
            &CustomFeedWidget::OnScrollingVisibleIndex);
    connect(feedList_, &FeedListView::sig_VerticalScrollEnd, this, &CustomFeedWidget::OnFeedListScrollEnd);
    const struct
    {
        QSkinToggleButton* button;
        const char* text;
        void (CustomFeedWidget::*hook)();
    } categories[] = { { postListButton_, QT_TR_NOOP("PostList"), &CustomFeedWidget::ShowPostList },
                       { scheduleListButton_, QT_TR_NOOP("Schedule"), &CustomFeedWidget::ShowScheduleList },
                       { taskListButton_, QT_TR_NOOP("Task"), &CustomFeedWidget::ShowTaskList },
                       { voteListButton_, QT_TR_NOOP("Vote"), &CustomFeedWidget::ShowVoteList } };
    for (const auto& c : categories) {
        c.button->setText(tr(c.text));
        c.button->setFixedWidth(c.button->fontMetrics().horizontalAdvance(c.button->text()) + DpiScaled(2));
        const auto hook = c.hook;
        connect(c.button, &QPushButton::clicked, this, [this, hook] { (this->*hook)(); });
        c.button->hide();
    }
    postListButton_->setChecked(true);
    for (QFrame* line : { line_1, line_2, line_3 })
        line->hide();
    filterWidget_->hide();
    // The first of the picture's three rows of four states.
    filterButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_filter_view.png"), QRect(0, 0, 99, 24)),
                                 false);
    filterButton_->setToolTip(tr("Filter"));
    connect(filterButton_, &QPushButton::clicked, this, [this] { ApplyGroupFilter({ 0 }); });
    SetWidgetFont(labelWidget_, 11, true, true);
    placeholderThumb_ = QPixmap(300, 300);
    placeholderThumb_.fill(Qt::black);
}

CustomFeedWidget::~CustomFeedWidget()
{
    requestCursor_.Restore();
}

void CustomFeedWidget::SetupForm()
{
    resize(467, 483);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(50);
    titleWidget_->setStyleSheet(
        QStringLiteral("QWidget#infoWidget_{ background-color: rgb(255, 255, 255); }"));
    horizontalLayout = new QHBoxLayout(titleWidget_);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(10, 5, 10, 5);
    backButton_ = new QSkinButton(titleWidget_);
    backButton_->setObjectName(QStringLiteral("backButton_"));
    backButton_->setFixedSize(25, 25);
    horizontalLayout->addWidget(backButton_);
    labelWidget_ = new QWidget(titleWidget_);
    labelWidget_->setObjectName(QStringLiteral("labelWidget_"));
    horizontalLayout->addWidget(labelWidget_, 1);
    buttonGroup = new QButtonGroup(this);
    QSkinToggleButton** buttons[]
        = { &postListButton_, &scheduleListButton_, &taskListButton_, &voteListButton_ };
    const char* names[] = { "postListButton_", "scheduleListButton_", "taskListButton_", "voteListButton_" };
    QFrame** lines[] = { &line_1, &line_2, &line_3 };
    const char* lineNames[] = { "line_1", "line_2", "line_3" };
    for (int i = 0; i < 4; ++i) {
        auto* button = new QSkinToggleButton(titleWidget_);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setFixedSize(50, 20);
        buttonGroup->addButton(button);
        horizontalLayout->addWidget(button);
        *buttons[i] = button;
        if (i < 3) {
            auto* line = new QFrame(titleWidget_);
            line->setObjectName(QLatin1String(lineNames[i]));
            line->setFrameShape(QFrame::VLine);
            line->setFixedSize(5, 8);
            line->setStyleSheet(QStringLiteral("color: #777777"));
            horizontalLayout->addWidget(line);
            *lines[i] = line;
        }
    }
    verticalLayout->addWidget(titleWidget_);
    filterWidget_ = new QWidget(this);
    filterWidget_->setObjectName(QStringLiteral("filterWidget_"));
    filterWidget_->setFixedHeight(40);
    auto* filterLayout = new QHBoxLayout(filterWidget_);
    filterLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    filterLayout->setSpacing(6);
    filterLayout->setContentsMargins(-1, 0, -1, 0);
    filterLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    filterButton_ = new QSkinButton(filterWidget_);
    filterButton_->setObjectName(QStringLiteral("filterButton_"));
    filterButton_->setFixedSize(24, 24);
    filterButton_->setFocusPolicy(Qt::NoFocus);
    filterLayout->addWidget(filterButton_);
    verticalLayout->addWidget(filterWidget_);
    feedList_ = new FeedListView(this);
    feedList_->setObjectName(QStringLiteral("feedList_"));
    feedList_->setMouseTracking(true);
    feedList_->setFrameShape(QFrame::NoFrame);
    feedList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feedList_->setAutoScroll(true);
    verticalLayout->addWidget(feedList_);
}

FeedListModel* CustomFeedWidget::Model() const
{
    return feedList_->Model();
}

void CustomFeedWidget::showEvent(QShowEvent* event)
{
    if (reloadOnShow_) {
        if (!InitialLoad()) {
            close();
            return;
        }
        reloadOnShow_ = false;
    }
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------- requests in flight

void CustomFeedWidget::RequestNewerFeeds()
{
    ++newerRequests_;
    newerGate_.Ask({ 0, 0 });
}

bool CustomFeedWidget::SendNewerPage()
{
    if (const feed_item* first = Model()->FirstFeedItem())
        return RequestPage(2, PageKey(*first));
    // This first page is the gate's own.
    sendingNewer_ = true;
    RequestFeeds();
    sendingNewer_ = false;
    return firstPageRunning_;
}

void CustomFeedWidget::RequestOlderFeeds()
{
    if (requestCursor_.IsActive() || Model()->EndOfFeeds() || Model()->rowCount() == 0)
        return;
    if (const feed_item* last = Model()->LastFeedItem())
        RequestPage(1, PageKey(*last));
}

qint64 CustomFeedWidget::PageKey(const feed_item& item) const
{
    return item.FeedId();
}

void CustomFeedWidget::StartFirstPage(bool cover)
{
    ++firstPageRequests_;
    requestCursor_.Set();
    if (cover) {
        SetShowEmpty(false);
        ResetFeedModel();
        if (QWidget* parent = parentWidget()) {
            move(0, 0);
            resize(parent->size());
        }
    } else {
        ResetFeedModel();
    }
    firstPageRunning_ = RequestPage(0, 0);
    // A first page on its way may be older than what newer pages would
    // ask for: they wait for it, and follow from its first row.
    if (firstPageRunning_ && !sendingNewer_)
        newerGate_.Began({ 0, 0 });
}

void CustomFeedWidget::RequestSent(bool sent)
{
    if (sent)
        ++requestsInFlight_;
    else if (requestsInFlight_ == 0)
        requestCursor_.Restore();
}

void CustomFeedWidget::RequestAnswered()
{
    requestsInFlight_ = qMax(0, requestsInFlight_ - 1);
    if (requestsInFlight_ == 0)
        requestCursor_.Restore();
}

void CustomFeedWidget::PageAnswered(int direction, int rows, unsigned pageSize)
{
    if (direction == 0)
        firstPageRunning_ = false;
    if (direction != 0 && direction != 2)
        return;
    newerGate_.Done({ 0, 0 });
    if (direction == 2 && pageSize > 0 && rows >= int(pageSize))
        newerGate_.Ask({ 0, 0 });
}

void CustomFeedWidget::TakePage(int direction, const QVector<feed_info>& feeds, qint64 team)
{
    FeedListModel* model = Model();
    if (feeds.isEmpty()) {
        if (direction == 1) {
            model->SetEndOfFeeds(true);
            feedList_->viewport()->update();
        } else if (direction == 0) {
            ResetFeedModel();
            ShowEmptyList();
        }
        return;
    }
    SetShowEmpty(false);
    LoadAuthors(team, feeds);
    if (direction == 0) {
        ResetFeedModel();
        model->AppendFeeds(feeds);
    } else if (direction == 1) {
        model->AppendFeeds(feeds);
        return;
    } else if (direction == 2) {
        model->InsertFeedsAt(0, feeds);
    } else {
        return;
    }
    feedList_->doItemsLayout();
    feedList_->StartVisibleRangeTimer();
}

void CustomFeedWidget::SetShowEmpty(bool show)
{
    if (feedList_->showEmpty == show)
        return;
    feedList_->showEmpty = show;
    feedList_->viewport()->update();
}

// ---------------------------------------------------------------- what the header applies

void CustomFeedWidget::ResetFeedModel()
{
    Model()->Clear();
}

bool CustomFeedWidget::RemoveFeed(qint64 feed)
{
    const QModelIndex index = Model()->IndexOfFeed(feed);
    return index.isValid() && Model()->RemoveRow(index.row());
}

void CustomFeedWidget::AddGuideRow(int guideKind, qint64 id)
{
    FeedListModel* model = Model();
    if (!model->HasNoFeeds())
        return;
    const int row = model->rowCount();
    if (!model->insertRows(row, 1))
        return;
    model->ItemAt(model->index(row))->kind = feed_item::GuideRow;
    auto* guide = new FeedListGuideItemWidget(feedList_);
    guide->mode = guideKind;
    guide->teamId = id;
    feedList_->setIndexWidget(model->index(row), guide);
    feedList_->doItemsLayout();
}

void CustomFeedWidget::ResetForLogout()
{
    reloadOnShow_ = true;
    newerGate_.Clear();
    firstPageRunning_ = false;
    CloseModalAbove(this);
    ResetFeedModel();
}

void CustomFeedWidget::ChangeItem(qint64 feed, const std::function<bool(Feed&)>& change)
{
    const QModelIndex index = Model()->IndexOfFeed(feed);
    const feed_item* item = Model()->ItemAt(index);
    if (!item)
        return;
    Feed copy = *item;
    if (!change(copy))
        return;
    Model()->AssignItem(index, copy);
    RelayoutList();
}

void CustomFeedWidget::OnFeedLiked(qint64 feed, qint64 user)
{
    const bool mine = user != 0 && user == HeaderLink::OfOrProgram(this)->MyUserId();
    ChangeItem(feed, [mine](Feed& f) {
        if (mine && f.feed.liked)
            return false;
        ++f.feed.likecount;
        if (mine)
            f.feed.liked = true;
        return true;
    });
}

void CustomFeedWidget::OnFeedUnliked(qint64 feed, qint64 user)
{
    const bool mine = user != 0 && user == HeaderLink::OfOrProgram(this)->MyUserId();
    ChangeItem(feed, [mine](Feed& f) {
        if (mine && !f.feed.liked)
            return false;
        f.feed.likecount = qMax(0, f.feed.likecount - 1);
        if (mine)
            f.feed.liked = false;
        return true;
    });
}

void CustomFeedWidget::OnReplyAdded(qint64 feed)
{
    ChangeItem(feed, [](Feed& f) {
        ++f.feed.replycount;
        return true;
    });
}

void CustomFeedWidget::SetReplyCount(qint64 feed, int count)
{
    ChangeItem(feed, [count](Feed& f) {
        f.feed.replycount = count;
        return true;
    });
}

void CustomFeedWidget::UpdateFeed(const feed_item* item, bool refresh, bool contentsChanged)
{
    if (!item)
        return;
    const QModelIndex index = Model()->IndexOfFeed(item->FeedId());
    if (!index.isValid())
        return;
    Model()->AssignItem(index, *item);
    feed_item* row = Model()->ItemAt(index);
    if (contentsChanged) {
        row->feed.len = codePoints(row->feed.content);
        QString shortened;
        row->feed.isTruncated
            = FeedListItemDelegate::ShortenContent(row->feed.type, row->feed.content, &shortened);
        row->feed.content = shortened;
    }
    if (refresh)
        Model()->RefreshItem(row);
    feedList_->doItemsLayout();
    feedList_->viewport()->update();
}

void CustomFeedWidget::RemoveFeedsOfGroup(qint64 group)
{
    bool removed = false;
    for (QModelIndex index = Model()->IndexOfFeedGroup(group); index.isValid();
         index = Model()->IndexOfFeedGroup(group)) {
        Model()->RemoveRow(index.row());
        removed = true;
    }
    if (removed && Model()->HasNoFeeds())
        RequestFeeds();
}

void CustomFeedWidget::OnGroupRenamed(qint64 group, const QString& name)
{
    FeedListModel* model = Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        feed_item* item = model->ItemAt(model->index(row));
        if (item->FeedId() != 0 && item->feed.feedgroup == group)
            item->feed.groupname = name;
    }
    feedList_->viewport()->update();
}

feed_item* CustomFeedWidget::FindItem(qint64 feed) const
{
    return Model()->ItemByFeed(feed);
}

void CustomFeedWidget::ScrollToTop()
{
    ++scrolledToTop_;
    feedList_->scrollToTop();
}

void CustomFeedWidget::FocusList()
{
    feedList_->setFocus(Qt::OtherFocusReason);
}

void CustomFeedWidget::ApplyScrollBarStyle()
{
    SetScrollBarStyle(feedList_);
}

void CustomFeedWidget::RelayoutList()
{
    feedList_->doItemsLayout();
    feedList_->StartVisibleRangeTimer();
}

void CustomFeedWidget::StartVisibleRangeTimer()
{
    feedList_->StartVisibleRangeTimer();
}

bool CustomFeedWidget::VisibleRowsTimerActive() const
{
    return feedList_->VisibleRangeTimerRunning();
}

void CustomFeedWidget::LoadAuthors(qint64 team, const QVector<feed_info>& page)
{
    QVector<quint64> authors;
    authors.reserve(page.size());
    for (const feed_info& f : page)
        authors.append(quint64(f.user));
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<CustomFeedWidget> guard(this);
    TeamPool::instance()->LoadUsers(quint64(team), authors, context, [guard](TeamPool::LoadContext&) {
        if (guard)
            guard->feedList_->viewport()->update();
    });
}

void CustomFeedWidget::SetFeeds(const QVector<feed_info>& feeds)
{
    ResetFeedModel();
    Model()->AppendFeeds(feeds);
    feedList_->doItemsLayout();
}

QVector<feed_info> CustomFeedWidget::Feeds() const
{
    QVector<feed_info> feeds;
    const FeedListModel* model = Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const feed_item* item = model->ItemAt(model->index(row));
        if (item->FeedId() != 0)
            feeds.append(item->feed);
    }
    return feeds;
}

// ---------------------------------------------------------------- clicks

feed_item* CustomFeedWidget::ClickedItem(qint64& lastMs, const QModelIndex& index, bool needsPost) const
{
    if (debounced(lastMs))
        return nullptr;
    feed_item* item = Model()->ItemAt(index);
    if (!item || (needsPost && item->FeedId() == 0))
        return nullptr;
    return item;
}

void CustomFeedWidget::OnFeedClicked(const QModelIndex& index, bool scrollBottom)
{
    if (const feed_item* item = ClickedItem(feedClickMs, index, false))
        HeaderLink::OfOrProgram(this)->ShowFeedPage(item->FeedId(), 0, scrollBottom);
}

void CustomFeedWidget::OnUserProfileImgClickedOnFeedList(const QModelIndex& index)
{
    if (const feed_item* item = ClickedItem(profileClickMs, index, true))
        HeaderLink::OfOrProgram(this)->ShowProfile(this, item->feed.team, item->feed.user, 0);
}

void CustomFeedWidget::OnFeedTagClicked(qulonglong team, const TagRange& tag)
{
    if (debounced(tagClickMs))
        return;
    if (tag.kind == TagRange::MemberMention || tag.kind == TagRange::OtherMention)
        HeaderLink::OfOrProgram(this)->ShowProfile(this, qint64(team), qint64(tag.id), 0);
    else if (tag.kind == TagRange::FeedTag)
        HeaderLink::OfOrProgram(this)->ShowFeedPage(qint64(tag.id), 0, false);
}

void CustomFeedWidget::OnWebLinkClicked(const QString& url)
{
    if (debounced(linkClickMs) || url.isEmpty())
        return;
    OpenUrl(url);
}

void CustomFeedWidget::OnFeedNumberClicked(const QModelIndex& index)
{
    const feed_item* item = ClickedItem(numberClickMs, index, false);
    if (!item)
        return;
    QApplication::clipboard()->setText(QStringLiteral("#%1").arg(item->FeedId()));
    HeaderLink::OfOrProgram(this)->ShowTrayMessage(tr("Notice"), tr("Feed post number was copied."));
}

void CustomFeedWidget::OnNewWindowClicekd(const QModelIndex& index)
{
    if (const feed_item* item = ClickedItem(windowClickMs, index, false))
        HeaderLink::OfOrProgram(this)->ShowFeedDetail(item->FeedId(), 0, false);
}

void CustomFeedWidget::OnFeedGroupNameClicked(const QModelIndex& index)
{
    if (const feed_item* item = ClickedItem(groupClickMs, index, true))
        HeaderLink::OfOrProgram(this)->ShowGroupFeed(item->feed.team, item->feed.feedgroup);
}

void CustomFeedWidget::OnFeedLikeIconClicked(const QModelIndex& index)
{
    const feed_item* item = ClickedItem(likeClickMs, index, true);
    if (!item || requestCursor_.IsActive())
        return;
    requestCursor_.Set();
    bool sent = false;
    if (item->feed.liked) {
        delete_feed_like_Arg arg;
        arg.feed = item->FeedId();
        arg.team = item->feed.team;
        arg.feedgroup = item->feed.feedgroup;
        sent = api_->delete_feed_like(arg, this, &CustomFeedWidget::OnUnlikeReply);
    } else {
        post_feed_like_Arg arg;
        arg.feed = item->FeedId();
        arg.team = item->feed.team;
        arg.feedgroup = item->feed.feedgroup;
        sent = api_->post_feed_like(arg, this, &CustomFeedWidget::OnLikeReply);
    }
    if (!sent)
        requestCursor_.Restore();
}

void CustomFeedWidget::OnLikeReply(void* self, post_feed_like_Ret* record)
{
    auto* pane = static_cast<CustomFeedWidget*>(self);
    pane->requestCursor_.Restore();
    pane->AfterMarkChanged(record->result, record->arg.team, record->arg.feedgroup, record->arg.feed);
}

void CustomFeedWidget::OnUnlikeReply(void* self, delete_feed_like_Ret* record)
{
    auto* pane = static_cast<CustomFeedWidget*>(self);
    pane->requestCursor_.Restore();
    pane->AfterMarkChanged(record->result, record->arg.team, record->arg.feedgroup, record->arg.feed);
}

void CustomFeedWidget::AfterMarkChanged(int result, qint64 team, qint64 group, qint64 feed)
{
    if (result != 0)
        return;
    HeaderLink::OfOrProgram(this)->RequestMediaFeeds(team, group, feed);
}

void CustomFeedWidget::OnFeedBookmarkIconClicked(const QModelIndex& index)
{
    const feed_item* item = ClickedItem(bookmarkClickMs, index, false);
    if (!item)
        return;
    // The notice is modal: the row may go and the pane with it meanwhile, so
    // only the post's ids are kept across it, and it runs from the event
    // loop, not inside the list's own click.
    const qint64 feed = item->FeedId();
    const qint64 team = item->feed.team;
    const qint64 group = item->feed.feedgroup;
    const bool removing = item->feed.bookmark != 0;
    QTimer::singleShot(0, this,
                       [this, feed, team, group, removing] { SetBookmark(feed, team, group, removing); });
}

void CustomFeedWidget::SetBookmark(qint64 feed, qint64 team, qint64 group, bool removing)
{
    UserConfig* settings = UserConfig::instance();
    const bool notice = settings
        && (removing ? settings->GetShowFeedUnBookmarkNotice() : settings->GetShowFeedBookmarkNotice());
    if (notice) {
        const QPointer<CustomFeedWidget> guard(this);
        const QString text = removing
            ? tr("When you unmark a bookmark, you will be notified according to our general post "
                 "notification policy.")
            : tr("When you set a bookmark, you will be notified of all comments on that post.");
        const QPair<Qt::CheckState, int> answer
            = MsgBox::ShowWithCheckBox(this, applicationName(), text, tr("Do not show again"),
                                       QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        if (answer.first == Qt::Checked && UserConfig::instance()) {
            if (removing)
                UserConfig::instance()->SetShowFeedUnBookmarkNotice(false);
            else
                UserConfig::instance()->SetShowFeedBookmarkNotice(false);
        }
        if (!guard || !Model()->ItemByFeed(feed))
            return;
    }
    put_feed_bookmark_Arg arg;
    arg.team = team;
    arg.feed = feed;
    arg.state = removing ? 0 : 1;
    arg.feedgroup = group;
    api_->put_feed_bookmark(arg, this, &CustomFeedWidget::OnBookmarkReply);
}

void CustomFeedWidget::OnBookmarkReply(void* self, put_feed_bookmark_Ret* record)
{
    static_cast<CustomFeedWidget*>(self)->AfterMarkChanged(record->result, record->arg.team,
                                                           record->arg.feedgroup, record->arg.feed);
}

void CustomFeedWidget::OnFeedListScrollEnd()
{
    RequestOlderFeeds();
}

// ---------------------------------------------------------------- pictures of the visible rows

void CustomFeedWidget::OnScrollingVisibleIndex(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    if (!SessionState::SignedIn())
        return;
    visibleQueue_.append({ QPersistentModelIndex(firstIndex), QPersistentModelIndex(lastIndex) });
    if (workingQueue_)
        return;
    workingQueue_ = true;
    const QPointer<CustomFeedWidget> guard(this);
    while (guard && !visibleQueue_.isEmpty()) {
        const auto pair = visibleQueue_.takeFirst();
        // Rows may have gone while earlier work ran: the pair is read again now.
        if (!pair.first.isValid())
            continue;
        const FeedListModel* model = Model();
        const int first = pair.first.row();
        const int last = pair.second.isValid() ? pair.second.row() : model->rowCount() - 1;
        QVector<quint64> authors;
        for (int row = first; guard && row <= last && row < model->rowCount(); ++row)
            LoadRowPictures(model->index(row), authors);
    }
    if (!guard)
        return;
    workingQueue_ = false;
    feedList_->viewport()->update();
}

void CustomFeedWidget::LoadRowPictures(const QModelIndex& index, QVector<quint64>& authors)
{
    const feed_item* item = Model()->ItemAt(index);
    if (!item || item->FeedId() == 0)
        return;
    const feed_info& f = item->feed;
    PixPool* pool = PixPool::Instance();
    if (!authors.contains(quint64(f.user))) {
        authors.append(quint64(f.user));
        const user_info& user = TeamPool::instance()->GetUser(quint64(f.team), quint64(f.user), 0, nullptr);
        pool->RequestProfileThumb(api_, user.profile_image, 80, feedList_->viewport());
    }
    for (const file_info& file : f.files) {
        if (file.owner == -1 || (file.type != 2 && file.type != 3))
            continue;
        const QString url = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 300);
        if (url.isEmpty() || thumbsPending_.contains(url) || pool->Contains(url))
            continue;
        if (file.size == 0) {
            pool->AddPixmap(url, placeholderThumb_, false, true);
            feedList_->viewport()->update();
            continue;
        }
        get_thumb_file_Arg arg;
        arg.requestUrl = url;
        arg.file = file;
        if (api_->get_thumb_file(arg, this, &CustomFeedWidget::OnThumbReply))
            thumbsPending_.insert(url);
    }
}

void CustomFeedWidget::OnThumbReply(void* self, get_thumb_file_Ret* record)
{
    auto* pane = static_cast<CustomFeedWidget*>(self);
    const QString url = record->arg.requestUrl;
    pane->thumbsPending_.remove(url);
    const QPixmap pixmap = record->result == 0 ? ReadPixmapBytes(record->imageData) : QPixmap();
    if (!pixmap.isNull())
        PixPool::Instance()->AddPixmap(url, pixmap, true, true);
    else
        PixPool::Instance()->AddPixmap(url, pane->placeholderThumb_, false, true);
    pane->feedList_->viewport()->update();
}

// ---------------------------------------------------------------- painting helpers of the variants

bool CustomFeedWidget::PaintTitleRow(QObject* widget, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(widget);
    if (!w || event->type() != QEvent::Paint)
        return false;
    QPainter painter(w);
    const QRect r = w->rect();
    painter.fillRect(r, Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

bool CustomFeedWidget::PaintFilterRow(QObject* widget, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(widget);
    if (!w || event->type() != QEvent::Paint)
        return false;
    QPainter painter(w);
    const QRect r = w->rect();
    painter.fillRect(r, LightFillColor);
    DrawTextInRect(&painter, r.adjusted(DpiScaled(15), 0, -DpiScaled(35), 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   tr("If you select a groupfeed, you can only check the posts of a specific groupfeed."), 8,
                   false, Qt::black, true, false);
    painter.setPen(LineColor);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

QRect CustomFeedWidget::PaintTitleLabel(const QString& text, bool elide, int rightMargin)
{
    QPainter painter(labelWidget_);
    const QRect r = labelWidget_->rect();
    painter.fillRect(r, Qt::white);
    return DrawTextInRect(&painter, r.adjusted(0, 0, -rightMargin, 0), Qt::AlignLeft | Qt::AlignVCenter, text,
                          10, true, Qt::black, elide, true);
}

void CustomFeedWidget::PaintTitleTeamBox(const QRect& drawn, const QString& teamName, int rightInset)
{
    if (teamName.trimmed().isEmpty())
        return;
    const QRect label = labelWidget_->rect();
    const int left = (drawn.isNull() ? label.left() : drawn.right()) + DpiScaled(15);
    const QRect box(QPoint(left, drawn.isNull() ? label.top() : drawn.top()),
                    QPoint(label.right() - rightInset, drawn.isNull() ? label.bottom() : drawn.bottom()));
    QPainter painter(labelWidget_);
    DrawRoundBoxText(&painter, box,
                     ElidedTextBySize(8, false, teamName, Qt::ElideRight, box.width() - 2 * DpiScaled(5)), 8,
                     Qt::AlignLeft | Qt::AlignVCenter, Qt::gray);
}
