#include "feed/BookFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"

#include <QEvent>

BookFeedWidget::BookFeedWidget(QWidget* parent, qint64 team) : CustomFeedWidget(parent)
{
    setObjectName(QStringLiteral("bookFeedWidget_"));
    team_ = team;
    titleWidget_->installEventFilter(this);
    labelWidget_->installEventFilter(this);
    ScaleWidgetTreeForDpi(this);
}

bool BookFeedWidget::RequestPage(int direction, qint64 start)
{
    get_feeds_bookmark_Arg arg;
    arg.pageSize = 10;
    arg.direction = direction;
    arg.startBookmark = start;
    arg.team = team_;
    arg.filecount = 20;
    arg.filetype = QStringLiteral("media");
    const bool sent = api_->get_feeds_bookmark(arg, this, &BookFeedWidget::OnFeeds);
    RequestSent(sent);
    return sent;
}

void BookFeedWidget::RequestFeeds()
{
    StartFirstPage(true);
}

qint64 BookFeedWidget::PageKey(const feed_item& item) const
{
    return item.feed.bookmark;
}

bool BookFeedWidget::InitialLoad()
{
    ResetFeedModel();
    RequestFeeds();
    return true;
}

void BookFeedWidget::SetTeam(qint64 team)
{
    Model()->SetEndOfFeeds(false);
    ScrollToTop();
    team_ = team;
}

void BookFeedWidget::Reload()
{
    ResetFeedModel();
    RequestFeeds();
}

void BookFeedWidget::OnFeeds(void* self, get_feeds_bookmark_Ret* record)
{
    auto* pane = static_cast<BookFeedWidget*>(self);
    // A page of the team shown before a switch lists nothing.
    if (record->result == 0 && record->arg.team == pane->team_)
        pane->TakePage(record->arg.direction, record->feeds, record->arg.team);
    pane->RequestAnswered();
    pane->PageAnswered(record->arg.direction, record->feeds.size(), record->arg.pageSize);
}

void BookFeedWidget::ShowEmptyList()
{
    SetShowEmpty(true);
}

void BookFeedWidget::OnFeedRemoved(const feed_info* record)
{
    if (!record || record->team != team_)
        return;
    RemoveFeed(record->feed);
    const bool none = Model()->HasNoFeeds();
    if (none)
        ResetFeedModel();
    SetShowEmpty(none);
}

bool BookFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleWidget_)
        return PaintTitleRow(watched, event);
    if (watched == labelWidget_) {
        if (event->type() != QEvent::Paint)
            return false;
        PaintTitleLabel(tr("BookMark"), true);
        return true;
    }
    return false;
}
