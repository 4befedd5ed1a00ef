#pragma once

#include "api/records/feed_records.h"

#include <QBasicTimer>
#include <QVector>
#include <QWidget>

class QListWidget;

// Base of the feed list panes: the rows of the pane's posts, the team and
// group its list shows, its loading state and the requests for its first
// page and for newer posts. A pane re-examines the rows on screen a second
// after StartVisibleRowsTimer (pictures, changed profiles).
//
// The rows are kept as plain records here; the painted feed list with its
// model and delegate grows in place of the list widget. Page requests are
// counted and logged until the pane fetches them itself.
class CustomFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomFeedWidget(QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 GroupId() const { return group_; }

    // Starts the 1000 ms visible-rows timer unless it runs.
    void StartVisibleRowsTimer();
    // Starts it again from now.
    void RefreshVisibleRows();
    bool VisibleRowsTimerActive() const { return visibleRowsTimer_.isActive(); }

    // While a page loads the pane is busy and refuses to be switched.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy);

    void ApplyScrollBarStyle();
    void FocusList();
    void ScrollToTop();
    QListWidget* List() const { return list_; }

    // ---- the rows
    void SetFeeds(const QVector<feed_info>& feeds);
    const QVector<feed_info>& Feeds() const { return feeds_; }
    void ResetFeedModel();
    // The pane's row of the feed, or null.
    const feed_info* FindFeed(qint64 feed) const;
    // Replaces the row of the record's feed when the pane lists it.
    void UpdateFeed(const feed_info& feed, bool refreshFiles, bool keepReplies);
    void RemoveFeed(const feed_info& feed);
    void DropGroupFeeds(qint64 group);
    void SetGroupName(qint64 group, const QString& name);
    void SetReplyCount(qint64 feed, int count);
    void FeedLiked(qint64 feed, qint64 user, qint64 myUser);
    void FeedUnliked(qint64 feed, qint64 user, qint64 myUser);
    void FeedReplied(qint64 feed);

    // ---- requests, for the header and for tests
    int FirstPageRequests() const { return firstPageRequests_; }
    int NewerRequests() const { return newerRequests_; }
    int ScrolledToTop() const { return scrolledToTop_; }

signals:
    void sig_VisibleRowsDue();

public slots:
    // The first page again: the rows are emptied until it arrives.
    void RequestFeeds();
    // The posts newer than the first listed one.
    virtual void RequestNewerFeeds();

protected:
    void timerEvent(QTimerEvent* event) override;
    // The kind of pane in the log lines.
    virtual const char* PaneName() const { return "CustomFeedWidget"; }
    void ShowRows();

    qint64 team_ = 0;
    qint64 group_ = 0;

private:
    feed_info* Find(qint64 feed);

    QBasicTimer visibleRowsTimer_;
    QListWidget* list_ = nullptr;
    QVector<feed_info> feeds_;
    bool busy_ = false;
    int firstPageRequests_ = 0;
    int newerRequests_ = 0;
    int scrolledToTop_ = 0;
};
