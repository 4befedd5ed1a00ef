/*
 * Requests the current team's feeds ten at a time and passes the answers to paging code inherited
 * from CustomFeedWidget. A page request goes out through RequestPage, its answer comes back in
 * OnFeeds, and an answer for a team no longer current is dropped there. The title, label and
 * filter widgets are painted from the event filter installed in the constructor.
 */
#include "feed/RecentFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/SessionState.h"
#include "common/TraceLog.h"
#include "feed/list/FeedListGuideItemWidget.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"

#include <QEvent>

RecentFeedWidget::RecentFeedWidget(QWidget* parent) : CustomFeedWidget(parent)
{
    feedList_->recentFeeds = true;
    titleWidget_->installEventFilter(this);
    labelWidget_->installEventFilter(this);
    filterWidget_->installEventFilter(this);
}

bool RecentFeedWidget::RequestPage(int direction, qint64 start)
{
    get_feeds_Arg arg;
    arg.pageSize = 10;
    arg.direction = direction;
    arg.startFeed = start;
    // The team comes back in record->arg, which lets OnFeeds recognise a page requested before a
    // team switch.
    arg.team = SessionState::CurrentTeamId();
    arg.filecount = 20;
    arg.filetype = QStringLiteral("media");
    const bool sent = api_->get_feeds(arg, this, &RecentFeedWidget::OnFeeds);
    RequestSent(sent);
    return sent;
}

void RecentFeedWidget::RequestFeeds()
{
    StartFirstPage(false);
}

bool RecentFeedWidget::InitialLoad()
{
    RequestFeeds();
    return true;
}

void RecentFeedWidget::OnFeeds(void* self, get_feeds_Ret* record)
{
    auto* pane = static_cast<RecentFeedWidget*>(self);
    // A page of the team the user left lists nothing.
    if (record->result == 0 && record->arg.team == SessionState::CurrentTeamId())
        pane->TakePage(record->arg.direction, record->feeds, record->arg.team);
    else if (record->result == 0)
        WriteTraceLog(2, QStringLiteral("RecentFeedWidget::OnFeeds"),
                      "page of another team dropped [team:%lld]", record->arg.team);
    // Reached for failed and dropped answers too, so the base class hears of each one.
    pane->RequestAnswered();
    pane->PageAnswered(record->arg.direction, record->feeds.size(), record->arg.pageSize);
}

void RecentFeedWidget::ShowEmptyList()
{
    AddGuideRow(FeedListGuideItemWidget::GroupFeedGuide, SessionState::CurrentTeamId());
}

void RecentFeedWidget::OnFeedRemoved(const feed_info* record)
{
    if (!record)
        return;
    RemoveFeed(record->feed);
    if (Model()->HasNoFeeds()) {
        ResetFeedModel();
        ShowEmptyList();
    }
}

bool RecentFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleWidget_)
        return PaintTitleRow(watched, event);
    if (watched == labelWidget_) {
        // Only painting is taken over; returning true keeps the label from drawing its own text on
        // top.
        if (event->type() != QEvent::Paint)
            return false;
        PaintTitleLabel(tr("NewsFeed"), false);
        return true;
    }
    if (filterWidget_)
        return PaintFilterRow(watched, event);
    return CustomFeedWidget::eventFilter(watched, event);
}
