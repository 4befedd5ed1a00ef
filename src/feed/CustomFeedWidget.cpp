#include "feed/CustomFeedWidget.h"

#include "common/StyleSheets.h"
#include "common/TraceLog.h"

#include <QListWidget>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

CustomFeedWidget::CustomFeedWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("feedListView_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(list_);
}

void CustomFeedWidget::StartVisibleRowsTimer()
{
    if (!visibleRowsTimer_.isActive())
        visibleRowsTimer_.start(1000, Qt::CoarseTimer, this);
}

void CustomFeedWidget::RefreshVisibleRows()
{
    visibleRowsTimer_.start(1000, Qt::CoarseTimer, this);
}

void CustomFeedWidget::SetBusy(bool busy)
{
    busy_ = busy;
}

void CustomFeedWidget::ApplyScrollBarStyle()
{
    SetScrollBarStyle(list_);
}

void CustomFeedWidget::FocusList()
{
    list_->setFocus(Qt::OtherFocusReason);
}

void CustomFeedWidget::ScrollToTop()
{
    ++scrolledToTop_;
    list_->scrollToTop();
}

void CustomFeedWidget::RequestFeeds()
{
    ++firstPageRequests_;
    ResetFeedModel();
    WriteTraceLog(2, QStringLiteral("%1::RequestFeeds").arg(QLatin1String(PaneName())),
                  "[team:%lld, feedgroup:%lld, count:%d]", team_, group_, firstPageRequests_);
}

void CustomFeedWidget::RequestNewerFeeds()
{
    ++newerRequests_;
    WriteTraceLog(2, QStringLiteral("%1::RequestNewerFeeds").arg(QLatin1String(PaneName())),
                  "[team:%lld, feedgroup:%lld, first:%lld, count:%d]", team_, group_,
                  feeds_.isEmpty() ? 0 : feeds_.first().feed, newerRequests_);
}

void CustomFeedWidget::SetFeeds(const QVector<feed_info>& feeds)
{
    feeds_ = feeds;
    ShowRows();
}

void CustomFeedWidget::ResetFeedModel()
{
    feeds_.clear();
    ShowRows();
}

feed_info* CustomFeedWidget::Find(qint64 feed)
{
    for (feed_info& f : feeds_) {
        if (f.feed == feed)
            return &f;
    }
    return nullptr;
}

const feed_info* CustomFeedWidget::FindFeed(qint64 feed) const
{
    return const_cast<CustomFeedWidget*>(this)->Find(feed);
}

void CustomFeedWidget::UpdateFeed(const feed_info& feed, bool, bool keepReplies)
{
    feed_info* row = Find(feed.feed);
    if (!row)
        return;
    const int replies = row->replycount;
    *row = feed;
    if (keepReplies)
        row->replycount = replies;
    ShowRows();
}

void CustomFeedWidget::RemoveFeed(const feed_info& feed)
{
    for (int i = 0; i < feeds_.size(); ++i) {
        if (feeds_[i].feed == feed.feed) {
            feeds_.remove(i);
            ShowRows();
            return;
        }
    }
}

void CustomFeedWidget::DropGroupFeeds(qint64 group)
{
    if (group == 0)
        return;
    const int before = feeds_.size();
    feeds_.erase(std::remove_if(feeds_.begin(), feeds_.end(),
                                [group](const feed_info& f) { return f.feedgroup == group; }),
                 feeds_.end());
    if (feeds_.size() != before)
        ShowRows();
}

void CustomFeedWidget::SetGroupName(qint64 group, const QString& name)
{
    for (feed_info& f : feeds_) {
        if (f.feedgroup == group)
            f.groupname = name;
    }
    ShowRows();
}

void CustomFeedWidget::SetReplyCount(qint64 feed, int count)
{
    if (feed_info* row = Find(feed)) {
        row->replycount = count;
        ShowRows();
    }
}

void CustomFeedWidget::FeedLiked(qint64 feed, qint64 user, qint64 myUser)
{
    if (feed_info* row = Find(feed)) {
        ++row->likecount;
        if (user != 0 && user == myUser)
            row->liked = true;
    }
}

void CustomFeedWidget::FeedUnliked(qint64 feed, qint64 user, qint64 myUser)
{
    if (feed_info* row = Find(feed)) {
        row->likecount = qMax(0, row->likecount - 1);
        if (user != 0 && user == myUser)
            row->liked = false;
    }
}

void CustomFeedWidget::FeedReplied(qint64 feed)
{
    if (feed_info* row = Find(feed))
        ++row->replycount;
}

void CustomFeedWidget::ShowRows()
{
    list_->clear();
    for (const feed_info& f : feeds_) {
        const QString group = f.groupname.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(f.groupname);
        auto* row = new QListWidgetItem(group + f.content, list_);
        row->setData(Qt::UserRole, f.feed);
    }
}

void CustomFeedWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == visibleRowsTimer_.timerId()) {
        visibleRowsTimer_.stop();
        emit sig_VisibleRowsDue();
        return;
    }
    QWidget::timerEvent(event);
}
