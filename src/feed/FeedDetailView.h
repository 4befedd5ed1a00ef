#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWidget>

class ContentsEdit;
class DialogPositioner;
class FeedContentsBrowser;
class QLabel;
class QSkinButton;
class SearchEdit;
class Zentroapi;
class get_feed_Ret;
struct feed_info;
struct TagRange;

// One group-feed post with its replies. It loads nothing until RequestFeed;
// the search pane embeds it in mode 1, the header lays it over its feed
// panes, and a post may also have a window of its own (no parent).
//
// The reply list, the editors and the pop-ups of the reply input grow in
// place; what is here is the post, a reply input and the find bar.
class FeedDetailView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 feed READ FeedId)
public:
    explicit FeedDetailView(qint64 feed, QWidget* parent = nullptr);
    ~FeedDetailView() override;

    qint64 FeedId() const { return feed_; }
    void SetFeedId(qint64 feed) { feed_ = feed; }
    // Known once the post has loaded.
    qint64 GroupId() const { return group_; }
    qint64 TeamId() const { return team_; }
    QString GroupName() const { return groupName_; }
    void SetGroupName(const QString& name);

    // Mode 1 (embedded in the search pane) hides the back and close buttons
    // and leaves the keyboard focus where it is when a post has loaded.
    void SetViewMode(int mode);
    int ViewMode() const { return viewMode_; }

    // With reset the view first forgets what it showed. Nothing without a post.
    void RequestFeed(bool reset);
    bool IsLoading() const { return loading_; }
    // The post request has been answered (or could not be sent) since the
    // view was made: only then does the back button leave it.
    bool IsLoaded() const { return loaded_; }

    // ---- leaving
    // May the view leave its post? A reply being written is asked about
    // first; false when the user keeps it.
    bool ConfirmLeave();
    // The post shown before this one in the header's history, when there is
    // one; otherwise the header lets go of its in-place view. A view of its
    // own window closes.
    void GoBack();
    // The back button: a view in the header that has loaded asks, then goes back.
    void OnPrevButtonClicked();
    // Set by the feed detail's own work: the view stays while the header
    // drops the posts of its group from the panes.
    bool keepOnGroupDrop = false;

    // ---- the reply input and the find bar
    ContentsEdit* ReplyEdit() const { return replyEdit_; }
    // True when a mention or tag pop-up of the reply input was open.
    bool HideReplyTagPopups();
    // Ctrl+F: the find bar with its text selected.
    void ShowSearchBar();
    bool IsSearchBarVisible() const;
    SearchEdit* GetSearchEdit() const { return searchEdit_; }
    // The find highlight goes and the bar is hidden.
    void HideSearch();
    void ClearSearch();
    // Return in the find bar: the next match in the post's text.
    void SearchNext();
    // The shown post's text; empty until it has loaded.
    QString ContentText() const;
    FeedContentsBrowser* ContentView() const { return contentView_; }
    Zentroapi* Client() const { return api_; }

    // Goes with the post request as "query" so the service marks the words.
    QString highlightText;

signals:
    void sig_loadComplete();
    // The shown post changed; the header updates the panes' rows.
    void sig_FeedDataChanged(const feed_info& record, bool refreshFiles, bool keepReplies);
    void sig_FeedDeleted(const feed_info* record);
    void sig_NotifyFeedRead(qint64 team, qint64 feed);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Post windows of their own cascade from the last one moved; with none
    // open, the next takes the geometry of the last one closed. Run only.
    static QRect lastGeometry_;
    static QByteArray savedGeometry_;

    static void OnFeedReply(void* self, get_feed_Ret* record);
    void ShowPost(const get_feed_Ret& record);
    // A feed number opens that post; a mention the user's profile.
    void OnTagClicked(const TagRange& tag);

    Zentroapi* api_ = nullptr;
    qint64 feed_ = 0;
    qint64 group_ = 0;
    qint64 team_ = 0;
    QString groupName_;
    int viewMode_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    bool loadedOnce_ = false;
    QSkinButton* backButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QLabel* groupLabel_ = nullptr;
    QLabel* writerLabel_ = nullptr;
    FeedContentsBrowser* contentView_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    ContentsEdit* replyEdit_ = nullptr;
    DialogPositioner* positioner_ = nullptr; // a window of its own only
    bool placed_ = false;
};
