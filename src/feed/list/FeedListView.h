#pragma once

#include "common/TagRange.h"

#include <QAbstractItemView>
#include <QBasicTimer>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>

class FeedListItemDelegate;
class FeedListModel;
class Zentroapi;
class get_feed_summary_Ret;

// The list inside every feed pane. It owns its model and painter, turns
// clicks and hovers over the painted parts of a row into signals, cursors and
// tool tips (a feed-number tag shows the post's summary, fetched once and
// kept), paints the empty-list picture when its pane asks, and reports the
// visible rows and the end of the list once scrolling or resizing settled.
//
// The rows stand in one column as wide as the viewport, each as tall as its
// painter measures it, scrolled by pixels. The view keeps every row's height: rows inserted or
// removed are measured (or dropped) alone and only the rows below them move,
// so a page appended to a long list costs its own rows, not the list's. All
// rows are measured again by doItemsLayout() and when the width changes.
class FeedListView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit FeedListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

    FeedListModel* Model() const { return model_; }
    FeedListItemDelegate* Delegate() const { return delegate_; }
    // The visible-range report in a second, unless one is due already.
    void StartVisibleRangeTimer();
    bool VisibleRangeTimerRunning() const { return timerId_ != 0; }
    // For tests: the feed whose summary is kept, and whether one is asked for.
    qint64 SummaryFeed() const { return summaryFeed_; }
    bool SummaryPending() const { return summaryPending_; }

    // Room past the last post, so that a button floating over the list's
    // bottom corner (the pencil of the main window) can be scrolled clear of it.
    void SetBottomClearance(int pixels);
    int BottomClearance() const { return bottomClearance_; }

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
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    bool viewportEvent(QEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // ---- the rows' geometry, in contents coordinates
    // Measures what is not measured yet and sums the tops from the first
    // row that moved; a layout that is due (a new width) runs first.
    void ResolveRows() const;
    QStyleOptionViewItem MeasureOption() const;
    int MeasureRow(const QStyleOptionViewItem& option, int row) const;
    int RowCount() const { return int(heights_.size()); }
    int RowTop(int row) const { return tops_.at(row); }
    int RowHeight(int row) const { return heights_.at(row); }
    int ContentsHeight() const { return tops_.last(); }
    // The row whose span holds y, or -1.
    int RowAtY(int y) const;
    // Rows with room on screen that take the cursor.
    bool Selectable(int row) const;
    int NextSelectable(int row, int step) const;
    void OnRowsRemoved(const QModelIndex& parent, int start, int end);
    void MarkStale(int row) const;

    void StartRangeTimer(int ms);
    // The link under the point of a post's contents; empty for none.
    QString LinkAt(const QModelIndex& index, const QPoint& point) const;
    void ShowSummaryTip(qint64 feed, const QPoint& globalPos);
    static void OnFeedSummary(void* self, get_feed_summary_Ret* record);

    // heights_[row] (-1: not measured yet), tops_[row] and tops_[rows], the
    // contents' height; the tops from staleFrom_ on are to be summed again.
    mutable QVector<int> heights_;
    mutable QVector<int> tops_ { 0 };
    mutable int staleFrom_ = 0;
    mutable int layoutWidth_ = -1; // the viewport width the heights were measured at
    mutable bool resolving_ = false;
    mutable bool rangeDue_ = false; // the scroll range is behind the contents' height
    QBasicTimer finishTimer_; // the scroll range and the new rows after an insertion
    QPersistentModelIndex hover_;

    FeedListModel* model_;
    FeedListItemDelegate* delegate_;
    Zentroapi* api_;
    QPixmap emptyImage_;
    QPoint clickPos_; // the last press or release, in viewport coordinates
    int timerId_ = 0;
    qint64 summaryFeed_ = 0;
    QString summaryText_;
    bool summaryPending_ = false;
    int bottomClearance_ = 0;
};
