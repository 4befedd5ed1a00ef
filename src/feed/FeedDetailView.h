#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "common/FetchGate.h"
#include "common/TagRange.h"
#include "common/WaitCursor.h"
#include "feed/Feed.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVector>
#include <QWidget>

class AddNewFeedDlg;
class ContentsEdit;
class DetailReplyInput;
class DetailReplyList;
class DialogPositioner;
class FeedContentsBrowser;
class FeedDetailScrollArea;
class FeedFileList;
class FeedImageViewer;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSkinButton;
class QSplitter;
class PeopleDetailView;
class QVBoxLayout;
class ReplyModificationDlg;
class SearchEdit;
class get_feed_Ret;
class get_feed_markup_Ret;
class get_feed_reply_Ret;
class get_feedgroup_Ret;
class get_feed_summary_Ret;
class get_feedgroup_users_Ret;

// One image tile of the post: where it lies in the image area, its file and
// the picture's size as the file record gives it.
struct ImgRect
{
    QRect rect;
    file_info file;
    int width = 0;
    int height = 0;
};

// One post in full: the header, the contents, the vote box, the pictures and
// files, the like, reply and number buttons, the likers, the reply thread
// and, below a splitter, the reply composer. The header lays it over its feed
// panes, the search pane embeds it read-only (mode 1), and a post may have a
// window of its own (no parent). It loads nothing until RequestFeed.
class FeedDetailView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 feed READ FeedId)
public:
    explicit FeedDetailView(qint64 feed, QWidget* parent = nullptr);
    ~FeedDetailView() override;

    qint64 FeedId() const { return feed.feed.feed; }
    void SetFeedId(qint64 id) { feed.feed.feed = id; }
    // Known once the post has loaded.
    qint64 GroupId() const { return feed.feed.feedgroup; }
    qint64 TeamId() const { return feed.feed.team; }
    QString GroupName() const { return feed.feed.groupname; }
    void SetGroupName(const QString& name);
    // The reply to bring into view once loaded (0: none); with showAll the
    // older replies are shown too.
    void SetTargetReply(qint64 reply, bool scrollToEnd);

    void SetViewMode(int mode);
    int ViewMode() const { return viewMode; }

    // ---- loading
    // With clearUi the view first forgets what it showed; without, the same
    // post once more, through the gate of its reloads. False without a post.
    bool RequestFeed(bool clearUi);
    bool IsLoading() const { return loading; }
    bool IsLoaded() const { return loaded; }
    // The editor of the loaded post, without the question the menu asks;
    // null when the user may not change it (told why).
    AddNewFeedDlg* OpenModifyEditor();
    // Whether the user may change the post, its group known to the header
    // (the groups come a little after a sign-in); asks nothing.
    bool ModifyGroupKnown();
    bool IsLoadedOnce() const { return loadedOnce; }
    void RequestFeedGroup();
    // Every load gets the next number; a reply of an older load is dropped.
    int LoadNumber() const { return loadNumber; }

    // ---- events the header applies to an open view
    // What events change of the post, and of a reply (OnEventAddReply), is
    // fetched one request at a time (FetchGate): what changes meanwhile
    // comes with one more after it. An event during a load, which may bring
    // less than it tells, has the post loaded once more after that load.
    void RefreshFeed();
    void OnEventAddLike(qulonglong user);
    void OnEventRemoveLike(qulonglong user);
    void OnEventAddReplyLike(qulonglong reply, qulonglong user);
    void OnEventRemoveReplyLike(qulonglong reply, qulonglong user);
    void OnEventRemoveReply(qulonglong reply);
    void SetGroupSubscribed(qulonglong team, qulonglong group, bool subscribed);

    // ---- leaving
    bool ConfirmLeave();
    void GoBack();
    void CloseChildWindows();
    bool keepOnGroupDrop = false;

    // ---- the composer and the find bar
    ContentsEdit* ReplyEdit() const;
    DetailReplyInput* ReplyInput() const { return replyInput_; }
    DetailReplyList* ReplyList() const { return replyList_; }
    bool HideReplyTagPopups();
    void ShowSearchBar();
    bool IsSearchBarVisible() const;
    SearchEdit* GetSearchEdit() const { return searchEdit_; }
    void HideSearch();
    void ClearSearch();
    void SearchNext();
    QString ContentText() const;
    FeedContentsBrowser* ContentView() const { return contentsBrowser_; }
    Zentroapi* Client() { return &api; }

    // ---- contents and layout
    void ShowContents();
    // The vote box under the contents, for a post that carries a vote.
    void ShowVoteBox(bool show);
    QWidget* VoteBox() const { return boxInfoWidget_; }
    QSkinButton* VoteButton() const { return showVoteButton_; }
    void UpdateLikeCount();
    void UpdateReplyCount();
    void UpdateNumberText();
    void AddLiker(qulonglong user);
    void RemoveLiker(qulonglong user);
    bool CanManageFeed() const;
    void CopyWebAddress();
    void ShowMoreMenu();

    const Feed& FeedRecord() const { return feed; }
    const feedgroup_info& GroupRecord() const { return group; }
    const QVector<ImgRect>& ImageRects() const { return imageRects; }
    const QVector<QRect>& LikerRects() const { return likerRects; }
    QWidget* ImageArea() const { return imageBaseWidget_; }
    QWidget* LikersStrip() const { return likeUserWidget_; }
    FeedFileList* FileList() const { return fileList_; }
    FeedDetailScrollArea* ScrollArea() const { return scrollArea; }
    QSkinButton* LikeButton() const { return likeButton_; }
    QSkinButton* ReplyCountButton() const { return replyButton_; }
    QSkinButton* NumberButton() const { return numberButton_; }
    QSkinButton* BookmarkButton() const { return bookmarkButton_; }
    QSkinButton* MenuButton() const { return menuButton_; }
    QSkinButton* MoreReplyButton() const { return moreReplyButton_; }
    QMenu* MoreMenu() const { return moreMenu; }
    QAction* PinAction() const { return pinAction; }
    QAction* BackupAction() const { return backupAction; }
    QWidget* BackupDialog() const;
    QSplitter* Splitter() const { return splitter_; }
    QWidget* BaseWidget() const { return baseWidget_; }
    // The painted title bar and post header. The header's areas are
    // rewritten by each of its paints (header coordinates, invalid before).
    enum HeaderArea { AvatarArea, NameArea, GroupNameArea, ReadCountArea, MembersArea, HeaderAreaCount };
    QWidget* TitleBar() const { return titleWidget_; }
    QWidget* Header() const { return baseInfoWidget_; }
    QRect HeaderAreaRect(HeaderArea area) const { return headerRects[area]; }
    // The texts the last paints drew, as drawn (elided where they had to be):
    // the title bar's group and team names; the header's name, department,
    // group name, time and read count.
    QStringList PaintedTitleTexts() const { return paintedTitle; }
    QStringList PaintedHeaderTexts() const { return paintedHeader; }
    PeopleDetailView* ReadList() const;
    PeopleDetailView* LikeList() const;
    // The two people windows, from the answers they wait for.
    void ShowReadUsersWindow(const get_feedgroup_users_Ret& answer);
    void ShowLikeUsersWindow(const QList<people_info>& likes);

    // Goes with the post request as "query" so the service marks the words.
    QString searchText;

signals:
    void sig_AdjustControl();
    void sig_loadComplete();
    // The shown post changed; the header updates the panes' rows.
    void sig_FeedDataChanged(const feed_info& record, bool refreshFiles, bool keepReplies);
    void sig_FeedDeleted(const feed_info* record);
    void sig_NotifyFeedRead(qint64 team, qint64 feed);
    void sig_ScrollTo(QPoint pt);
    void sig_ScrollToReply(qulonglong reply);
    void sig_ScrollToWidget(QWidget* widget);
    void sig_UserIconClicked(qulonglong user);
    void sig_FeedGroupNameClicked(qulonglong group);
    void sig_ShowFeedReadUsers();
    void sig_ShowUserList();

public slots:
    void OnEventAddReply(qulonglong reply, bool scroll = false);
    void OnPrevButtonClicked();
    void OnLikeButtonClicked();
    void OnReplyLikeChangeSelf(qulonglong reply, bool isLike);
    void OnReplyChangedSelf(reply_info replyInfo, bool isScroll);
    void OnScrollTo(QPoint pt);
    void OnScrollToReply(qulonglong reply);
    void OnScrollToWidget(QWidget* widget);
    void OnScrollToTargetReply();
    void OnCompleteRepaint();
    void OnShowLikeUsers(QList<people_info> likes);
    void OnLikeNextButtonClicked();
    void OnShowFeedReadUsers();

protected slots:
    void OnContentsAnchorClicked(const QUrl& link);
    void OnTagClicked(const TagRange& tag);
    void OnTagOver(const QPoint& pt, const TagRange& tag);
    void OnSaveCloudFiles(QVector<file_info>& files);
    void OnShowImageViewer(QVector<file_info>& files, QString fileId);
    void OnBackupMenuClicked();
    void OnDeleteMenuClicked();
    void OnModifyMenuClicked();
    void OnCopyMenuClicked();
    void OnPinMenuClicked();
    void OnBookmarkButtonClicked();
    void OnReplyDeleteButtonClicked(qulonglong replyIndex);
    void OnReplyModificationButtonClicked(reply_info& replyInfo);
    void OnFeedNumberClicked();
    void OnNewWindowClicked();
    void OnScrollVisibleRect(QRect viewRC);
    void OnFeedThumbClicked(const ImgRect& img);
    void OnUserIconClicked();
    void OnFeedGroupNameClicked();
    void OnShowUserList();
    void OnMoreReplyButtonClicked();
    void OnShowVote();
    void AdjustControl();
    void RegisterTodoFromSelection(const QString& text);
    void RegisterScheduleFromSelection(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool MayModify();
    QVector<feedgroups_info> ModifyGroup(bool tell = true);
    void SetupForm();
    void SetupWidgets();
    void SetupConnections();
    void InstallWindowShortcuts();
    void FitCounterButton(QSkinButton* button);
    void ShowLoadError(int result);
    void ContinueFeedLoad(const get_feed_Ret& record);
    void RequestFeedMarkup();
    void FinishLoad();
    void PaintTitleBar();
    void PaintHeader();
    bool HeaderEvent(QEvent* event);
    void PaintImageArea(QWidget* area);
    void PaintLikersStrip(QWidget* strip);
    void PaintVoteBox();
    void PaintVoteButton();
    void ShowLikeButtonState();
    void RequestVisibleThumbnails(const QRect& view);
    QString SourceLine() const;
    // Confirm (or the act it names, as "Delete") / cancel.
    int Answer(const QString& text, const QString& yesText = QString());
    // A question whose Yes throws away what was typed: cancel is the default.
    int AnswerDiscard(const QString& text);
    bool IsPinned() const;
    static void OnFeedReply(void* self, get_feed_Ret* record);
    static void OnMarkupReply(void* self, get_feed_markup_Ret* record);
    static void OnGroupReply(void* self, get_feedgroup_Ret* record);
    static void OnReplyRefreshed(void* self, get_feed_reply_Ret* record);
    static void OnSummaryReply(void* self, get_feed_summary_Ret* record);

    static QRect lastGeometry_;
    static QByteArray savedGeometry_;

    QTextCursor searchCursor;
    int replySearchIndex = -1;
    bool loadedOnce = false;
    Feed feed;

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* titleWidget_ = nullptr;
    QSkinButton* backButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSplitter* splitter_ = nullptr;
    FeedDetailScrollArea* scrollArea = nullptr;
    QWidget* baseWidget_ = nullptr;
    QWidget* contentsBaseWidget_ = nullptr;
    QWidget* baseInfoWidget_ = nullptr;
    QRect headerRects[HeaderAreaCount];
    QStringList paintedTitle;
    QStringList paintedHeader;
    // Which header area a press landed on (avatar or name, group, read
    // count, members), until the release.
    bool headerPressed[4] = { false, false, false, false };
    QSkinButton* pushButton_ = nullptr;
    QSkinButton* bookmarkButton_ = nullptr;
    QSkinButton* menuButton_ = nullptr;
    FeedContentsBrowser* contentsBrowser_ = nullptr;
    QWidget* boxInfoWidget_ = nullptr;
    QWidget* showBoxInfoWidget_ = nullptr;
    QSkinButton* showVoteButton_ = nullptr;
    QWidget* imageBaseWidget_ = nullptr;
    FeedFileList* fileList_ = nullptr;
    QWidget* likeButtonWidget_ = nullptr;
    QSkinButton* likeButton_ = nullptr;
    QSkinButton* replyButton_ = nullptr;
    QSkinButton* numberButton_ = nullptr;
    QSkinButton* newWindowButton_ = nullptr;
    QWidget* likeUserWidget_ = nullptr;
    QSkinButton* likeDetailButton_ = nullptr;
    QSkinButton* moreReplyButton_ = nullptr;
    DetailReplyList* replyList_ = nullptr;
    DetailReplyInput* replyInput_ = nullptr;

    QPointer<FeedImageViewer> imageViewer;
    QPointer<QWidget> likeDetailView;
    QPointer<QWidget> readDetailView;
    QVector<QRect> likerRects;
    int viewMode = 0;
    bool scrollToTargetPending = false;
    QPixmap defaultAvatar;
    QPixmap likeImage;
    QPixmap likedImage;
    QPixmap alarmImage;
    QMap<QString, QPixmap> thumbnails;
    QVector<ImgRect> imageRects;
    QPointer<AddNewFeedDlg> modifyDialog;
    QPointer<QWidget> backupDialog;
    QPointer<QWidget> replyModificationDialog;

public:
    ReplyModificationDlg* ReplyEditor() const;
    // The reply editor for one of this post's replies.
    void OpenReplyModificationDlg(const reply_info& reply);

private:
    void StartBackup();
    bool SendReload(qint64 feed);
    bool LoadFeed(bool clearUi);
    // The load is over (its group answered, or it failed): the next reload
    // may go, and the one an event owed.
    void LoadEnded(bool ok);
    // Whether an event may be applied: the post has loaded. One that comes
    // while it loads owes a reload.
    bool TakesEvent();
    bool SendReplyRefresh(qint64 reply);
    QPixmap bookmarkImage;
    QPixmap bookmarkedImage;
    Zentroapi api; // what the user asks: a reload leaves it running
    Zentroapi loadApi; // the post's load and its refreshes
    Zentroapi thumbApi;
    quint64 tipFeedId = 0;
    QString tipText;
    bool loading = false;
    bool loaded = false;
    bool loadRunning_ = false; // from the post's request to its group's answer
    FetchGate reloadGate_ { this, [this](const FetchGate::Key& key) { return SendReload(key.first); } };
    FetchGate replyGate_ { this, [this](const FetchGate::Key& key) { return SendReplyRefresh(key.first); } };
    QSet<qint64> replyScrolls_; // replies to scroll to once their refresh is in
    WaitCursor saveWait { true };
    WaitCursor likeWait { true };
    WaitCursor readWait { true };
    QPixmap blankImage;
    QPixmap noImage;
    QPixmap arrowImage;
    QPixmap voteImage;
    QPixmap deletedVoteImage;
    bool tipRequestPending = false;
    bool adjustPending = false;
    QVector<QString> pendingThumbnailIds;
    qulonglong targetReplyId = 0;
    feedgroup_info group;
    QAction* backupAction = nullptr;
    QAction* modifyAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* pinAction = nullptr;
    QAction* copyAction = nullptr;
    QMenu* moreMenu = nullptr;
    DialogPositioner* positioner = nullptr; // a window of its own only
    bool placed = false;
    bool shortcutsInstalled = false;
    int loadNumber = 0;
    // The last accepted click of the buttons that ignore a second one within 700 ms.
    qint64 likeClickMs = 0;
    qint64 bookmarkClickMs = 0;
    qint64 numberClickMs = 0;
    qint64 profileClickMs = 0;
    qint64 groupClickMs = 0;
};
