#pragma once

#include "api/records/feed_records.h"
#include "common/FetchGate.h"
#include "common/TagRange.h"
#include "common/WaitCursor.h"
#include "feed/list/feed_item.h"

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <functional>

class FeedListModel;
class FeedListView;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QSkinButton;
class QSkinToggleButton;
class QVBoxLayout;
class Zentroapi;
class delete_feed_like_Ret;
class get_thumb_file_Ret;
class post_feed_like_Ret;
class put_feed_bookmark_Ret;

// Base of the feed list panes (news feed, bookmarks, a group feed, a
// person's posts): the title bar and the painted feed list, the answers to
// every click on a post (open it, its author, its group, a link, a new
// window; copy its number; like it; bookmark it), the lazy pictures of the
// rows that came into view, and the operations through which the header
// applies likes, replies, changes and removals. Which posts a pane lists
// and how it pages is its variant's.
class CustomFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomFeedWidget(QWidget* parent = nullptr);
    ~CustomFeedWidget() override;

    qint64 TeamId() const { return team_; }
    qint64 GroupId() const { return group_; }
    FeedListView* List() const { return feedList_; }
    FeedListModel* Model() const;

    // ---- paging, the variant's
    virtual void RequestFeeds() = 0;
    // From the first or the last row on, through RequestPage. Newer posts
    // go one page at a time (FetchGate): what is asked while one is on its
    // way, or a first page is, comes with one more page after it.
    virtual void RequestNewerFeeds();
    virtual void RequestOlderFeeds();
    // False: the pane closes instead of showing.
    virtual bool InitialLoad() = 0;

    // ---- what the header applies
    void ResetFeedModel();
    bool RemoveFeed(qint64 feed);
    void AddGuideRow(int guideKind, qint64 id);
    void ResetForLogout();
    void OnFeedLiked(qint64 feed, qint64 user);
    void OnFeedUnliked(qint64 feed, qint64 user);
    void OnReplyAdded(qint64 feed);
    void SetReplyCount(qint64 feed, int count);
    void UpdateFeed(const feed_item* item, bool refresh, bool contentsChanged);
    void RemoveFeedsOfGroup(qint64 group);
    // Every listed post of the group feed takes the name.
    void OnGroupRenamed(qint64 group, const QString& name);
    feed_item* FindItem(qint64 feed) const;
    void ScrollToTop();
    void FocusList();
    void ApplyScrollBarStyle();
    void RelayoutList();
    void StartVisibleRangeTimer();
    bool VisibleRowsTimerActive() const;
    void LoadAuthors(qint64 team, const QVector<feed_info>& page);
    bool IsRequestRunning() const { return requestCursor_.IsActive(); }
    WaitCursor& RequestCursor() { return requestCursor_; }

    // The list emptied and these posts listed as one page.
    void SetFeeds(const QVector<feed_info>& feeds);
    // The listed posts, in row order.
    QVector<feed_info> Feeds() const;

    // How many times a first page and newer posts were asked for.
    int FirstPageRequests() const { return firstPageRequests_; }
    int NewerRequests() const { return newerRequests_; }
    int ScrolledToTop() const { return scrolledToTop_; }

    // The milliseconds the click debounce reads; empty restores the clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    // True while less than ms passed since the click accepted at lastMs;
    // else lastMs takes the time and the click is accepted.
    static bool Debounced(qint64& lastMs, int ms);

protected:
    // The hooks of the category and filter buttons, which every pane hides.
    virtual void ShowPostList() { }
    virtual void ShowScheduleList() { }
    virtual void ShowTaskList() { }
    virtual void ShowVoteList() { }
    virtual void ApplyGroupFilter(const QVector<qint64>&) { }

    void showEvent(QShowEvent* event) override;

    bool PaintTitleRow(QObject* widget, QEvent* event);
    bool PaintFilterRow(QObject* widget, QEvent* event);
    // A paint event of the title label: the text in black bold on white;
    // the rectangle the text took.
    QRect PaintTitleLabel(const QString& text, bool elide, int rightMargin = 0);
    // Another team's name in a grey rounded box right of the title drawn at
    // drawn, up to rightInset from the label's right edge; nothing for a
    // blank name.
    void PaintTitleTeamBox(const QRect& drawn, const QString& teamName, int rightInset);

    // A page request went out (true) or its answer arrived: the request
    // cursor stays set while any is on its way.
    void RequestSent(bool sent);
    void RequestAnswered();
    // A page's answer (or failure) is in and applied: the next newer page
    // when one was asked meanwhile, or when a full one came (the newest may
    // be further up).
    void PageAnswered(int direction, int rows, unsigned pageSize);
    // One page of the variant's list (direction 0 first, 1 older, 2 newer
    // than the row key start); false when it could not go out.
    virtual bool RequestPage(int, qint64) { return false; }
    // What a row's list is ordered by: its post number unless the variant's
    // list pages by something else.
    virtual qint64 PageKey(const feed_item& item) const;
    // The list emptied and its first page asked for; over the whole parent
    // when cover is set.
    void StartFirstPage(bool cover);
    // A page of the pane's own request: listed by direction (0 first, 1
    // older, 2 newer); an empty first page shows the pane's empty state.
    void TakePage(int direction, const QVector<feed_info>& feeds, qint64 team);
    virtual void ShowEmptyList() = 0;
    void SetShowEmpty(bool show);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* titleWidget_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSkinButton* backButton_ = nullptr;
    QWidget* labelWidget_ = nullptr;
    QSkinToggleButton* postListButton_ = nullptr;
    QSkinToggleButton* scheduleListButton_ = nullptr;
    QSkinToggleButton* taskListButton_ = nullptr;
    QSkinToggleButton* voteListButton_ = nullptr;
    QFrame* line_1 = nullptr;
    QFrame* line_2 = nullptr;
    QFrame* line_3 = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QWidget* filterWidget_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    FeedListView* feedList_ = nullptr;

    Zentroapi* api_ = nullptr;
    WaitCursor requestCursor_ { true };
    bool reloadOnShow_ = true;
    qint64 team_ = 0;
    qint64 group_ = 0;
    int firstPageRequests_ = 0;
    int newerRequests_ = 0;

protected slots:
    void OnFeedClicked(const QModelIndex& index, bool scrollBottom);
    void OnUserProfileImgClickedOnFeedList(const QModelIndex& index);
    void OnFeedTagClicked(qulonglong team, const TagRange& tag);
    void OnWebLinkClicked(const QString& url);
    void OnFeedLikeIconClicked(const QModelIndex& index);
    void OnFeedBookmarkIconClicked(const QModelIndex& index);
    void OnFeedNumberClicked(const QModelIndex& index);
    void OnNewWindowClicekd(const QModelIndex& index);
    void OnFeedGroupNameClicked(const QModelIndex& index);
    void OnScrollingVisibleIndex(const QModelIndex& firstIndex, const QModelIndex& lastIndex);
    void OnFeedListScrollEnd();

private:
    void SetupForm();
    // The item of a click that passed the slot's 700 ms debounce; null else.
    feed_item* ClickedItem(qint64& lastMs, const QModelIndex& index, bool needsPost) const;
    void ChangeItem(qint64 feed, const std::function<bool(Feed&)>& change);
    // The bookmark set or taken away, after its notice when that is on.
    void SetBookmark(qint64 feed, qint64 team, qint64 group, bool removing);
    void LoadRowPictures(const QModelIndex& index, QVector<quint64>& authors);
    static void OnLikeReply(void* self, post_feed_like_Ret* record);
    static void OnUnlikeReply(void* self, delete_feed_like_Ret* record);
    static void OnBookmarkReply(void* self, put_feed_bookmark_Ret* record);
    static void OnThumbReply(void* self, get_thumb_file_Ret* record);
    void AfterMarkChanged(int result, qint64 team, qint64 group, qint64 feed);
    bool SendNewerPage();

    QPixmap placeholderThumb_;
    QSet<QString> thumbsPending_;
    // The visible-row reports still to work through, this pane's own.
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> visibleQueue_;
    bool workingQueue_ = false;
    int requestsInFlight_ = 0;
    int scrolledToTop_ = 0;
    bool firstPageRunning_ = false;
    bool sendingNewer_ = false; // within the gate's send
    FetchGate newerGate_ { this, [this](const FetchGate::Key&) { return SendNewerPage(); } };
};
