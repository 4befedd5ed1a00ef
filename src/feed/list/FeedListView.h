#pragma once

#include "common/TagRange.h"

#include <QListView>
#include <QPixmap>
#include <QPoint>
#include <QString>

class FeedListItemDelegate;
class FeedListModel;
class Zentroapi;
class get_feed_summary_Ret;

// The list inside every feed pane. It owns its model and painter, turns
// clicks and hovers over the painted parts of a row into signals, cursors and
// tool tips (a feed-number tag shows the post's summary, fetched once and
// kept), paints the empty-list picture when its pane asks, and reports the
// visible rows and the end of the list once scrolling or resizing settled.
class FeedListView : public QListView
{
    Q_OBJECT
public:
    explicit FeedListView(QWidget* parent = nullptr);

    FeedListModel* Model() const { return model_; }
    FeedListItemDelegate* Delegate() const { return delegate_; }
    // The visible-range report in a second, unless one is due already.
    void StartVisibleRangeTimer();
    bool VisibleRangeTimerRunning() const { return timerId_ != 0; }
    // For tests: the feed whose summary is kept, and whether one is asked for.
    qint64 SummaryFeed() const { return summaryFeed_; }
    bool SummaryPending() const { return summaryPending_; }

    bool showEmpty = false; // the pane has nothing to list: the picture and its text
    bool recentFeeds = false; // the news feed's list (its posts may be hidden by group)

signals:
    void sig_ScrollVisibleIndex(QModelIndex firstIndex, QModelIndex lastIndex);
    void sig_VerticalScrollEnd();
    void sig_feed_clicked(QModelIndex index, bool scrollBottom);
    void sig_UserProfileClicked(QModelIndex index);
    void sig_FeedGroupClicked(QModelIndex index);
    void sig_LikeIconClicked(QModelIndex index);
    void sig_BookmarkIconClicked(QModelIndex index);
    void sig_GroupPinClicked(qulonglong feed);
    void sig_FeedNumberClicked(QModelIndex index);
    void sig_NewWindowClicked(QModelIndex index);
    void sig_TagClicked(qulonglong team, TagRange tag);
    void sig_WebLinkURLClicked(QString url);
    void sig_GroupMemberClicked();
    void sig_GroupFilesClicked();
    void sig_GroupConfigClicked();
    void sig_GroupFavoriteClicked();
    void sig_GroupSubscribeClicked();

public slots:
    void OnItemClicked(const QModelIndex& index);
    void OnItemDoubleClicked(const QModelIndex& index);
    void doItemsLayout() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void StartRangeTimer(int ms);
    // The link under the point of a post's contents; empty for none.
    QString LinkAt(const QModelIndex& index, const QPoint& point) const;
    void ShowSummaryTip(qint64 feed, const QPoint& globalPos);
    static void OnFeedSummary(void* self, get_feed_summary_Ret* record);

    FeedListModel* model_;
    FeedListItemDelegate* delegate_;
    Zentroapi* api_;
    QPixmap emptyImage_;
    QPoint clickPos_; // the last press or release, in viewport coordinates
    int timerId_ = 0;
    qint64 summaryFeed_ = 0;
    QString summaryText_;
    bool summaryPending_ = false;
};
