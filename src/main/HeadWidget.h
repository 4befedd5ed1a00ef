#pragma once

#include "api/records/event_records.h"
#include "api/records/org_records.h"
#include "common/FetchGate.h"
#include "main/HeadWidgetForm.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class BookFeedWidget;
class ChangeViewWidget;
class HeaderRowOverflow;
class QLabel;
class DepartmentDlg;
class FeedDetailView;
class FeedGroupOrderingDlg;
class FeedGroupUserDlg;
class FeedGroupNameDlg;
class PublicGroupDlg;
class MainConfigDlg;
class ProfileDlg;
class ProfileEditWidget;
class UserShortcutWidget;
class CoachMarkWidget;
class CustomFeedWidget;
class DebugDlg;
class GroupFeedWidget;
class PersonalFeedWidget;
class NewNoteWidget;
class NoteBoxDlg;
class NoteEvents;
class NoteWidget;
class PasswordChangeWidget;
class ScheduleDetailDlg;
class ScheduleDlg;
class ScheduleEvents;
class StorageFileView;
class SwitchTeamDlg;
class TodoBox;
class TodoEvents;
class UrlShortcutDlg;
class TodoWidget;
class VoteBoxDlg;
class VoteEvents;
class VoteWidget;
class WebView;
class delete_feedgroup_public_join_Ret;
class delete_feedgroup_user_prepare_Ret;
class get_edge_base_Ret;
class get_feed_replies_count_Ret;
class get_feed_reply_summary_Ret;
class get_feeds_Ret;
class put_feedgroup_Ret;
class get_feedgroup_Ret;
class get_feedgroups_Ret;
class get_note_summary_Ret;
class post_feedgroup_public_join_Ret;
class note_info;
struct feed_info;
struct feedgroup_info;
struct feedgroups_info;
struct notes_info;
struct schedule_info;
struct todo_info;
struct vote_info;
class QAction;
class QMenu;
class QPainter;
class QPushButton;
class ResponseEventThread;
class RoomListDlg;
class TeamLinkMenu;
class VersionDlg;
class Zentroapi;
class get_edge_config_Ret;
class get_feed_summary_Ret;
class get_search_Ret;
struct chat_start_param;
struct user_extra;

// Opens or creates the chat of the team with these users; nothing for team
// 0 or no users.
void StartChattingWithUsers(qint64 team, const QVector<qint64>& users, const chat_start_param& param);

// The body of the main window, a process-wide singleton created on first
// use: the header bar with its menus, feature buttons and search box, the
// mini-mode column, and the content area with the group-feed list, the news
// feed pane and the main view switcher. It owns the session's event thread
// and is the door through which other windows reach the signed-in user,
// the room list and the feed panes.
class HeadWidget : public QWidget
{
    Q_OBJECT
public:
    static HeadWidget* instance();
    // The singleton is made by instance(); tests build their own to try
    // editions and scale factors.
    explicit HeadWidget(QWidget* parent = nullptr);
    ~HeadWidget() override;

    const HeadWidgetForm& Form() const { return ui_; }
    QMenu* MainMenu() const { return mainMenu_; }
    TeamLinkMenu* GetTeamLinkMenu() const { return teamLinkMenu_; }
    QPushButton* WriteButton() const;
    QWidget* SelectedTabButton() const { return selectedTabButton_; }
    bool NeedsInitView() const { return needInitView_; }

    // ---- actions and menus
    void UpdateMenuPermissions();
    // The menu's entries again after the preferences changed (the lock
    // entry follows the auto-lock time where the lock needs its password).
    void UpdateMenuActions();
    // The open preferences window, or null.
    MainConfigDlg* GetMainConfigDlg() const;
    // The search edit's trimmed text, searched in the current team.
    void RequestHeaderSearch();

    // ---- the signed-in user
    qint64 MyUserId() const;
    // Never true for 0: MyUserId is 0 until the user's records arrive.
    bool IsMyUserId(qint64 user) const;
    QString MyUserName() const;
    const QVector<user_info>* MyUserRecords() const;
    user_info FindMyTeamUser(qint64 team) const;
    QVector<qint64> MyTeamIds() const;
    const user_extra* MyProfileInfo() const;
    void RequestMyUser();
    // False without an administration page or for team 0; else whether the
    // user's record of the team has the role "admin" or "super_admin".
    bool IsTeamAdmin(qint64 team) const;
    bool CanInviteMembers(qint64 team) const;
    void RemoveMyTeamRecord(qint64 team);
    void RepaintProfileArea();

    // ---- session
    // The event channel of the session: StartSession reads its timings and
    // starts the thread; EndSession stops it, closes the session's windows
    // and arms the view reset of the next first show.
    void StartSession();
    void EndSession();
    // Starts the thread unless one runs; refused while nobody is signed in,
    // so a late answer cannot start a thread for an ended session.
    void InitEventThread();
    // Waits up to the stop wait (5 s) for the thread to finish.
    void FinalEventThread();
    // Test seam: the stop wait in milliseconds; 0 or less restores 5 s.
    static void SetEventThreadStopWait(int ms);
    ResponseEventThread* EventThread() const { return eventThread_; }
    void StartEventTokenTimer();
    // The mark beside the team's name while the event channel meets no
    // service (ResponseEventThread::sig_Offline); the tray's tool tip says
    // so too. Gone with the first answer and at the session's end.
    void SetOfflineShown(bool offline);
    bool OfflineShown() const { return offlineShown_; }
    QLabel* OfflineMark() const { return offlineMark_; }

    // ---- toasts of feed and note events (from the summaries' replies)
    void ShowFeedNotify(const get_feed_summary_Ret* summary);
    void ShowReplyNotify(const get_feed_reply_summary_Ret* summary);
    void ShowReplyTagNotify(const get_feed_reply_summary_Ret* summary);
    void ShowNoteNotify(const get_note_summary_Ret* summary);

    // ---- helpers for other windows
    void StartChatWithAccount(qint64 team, const QString& account);
    void OpenChatRoom(qint64 team, qint64 room, qint64 value);
    // The feed panes and the open feed windows; each pane operation reaches
    // the panes that exist and show the post.
    void RefreshPanesForNewFeed(qint64 group, qint64 user, qint64 team, bool visibleOnly);
    void UpdateFeedInPanes(const feed_info& record, bool refresh, bool contentsChanged);
    void RemoveDeletedFeed(const feed_info* record);
    void RemoveFeedGroup(qint64 team, qint64 group, bool showNews);
    void DropGroupFromPanes(qint64 group);
    void RemoveTeamFromPanes(qint64 team);
    void UpdateGroupName(qint64 group, const QString& name);
    void SetGroupRecordInPane(const feedgroup_info& record);
    // False without a group pane; else its group's record.
    bool GetSelectedGroup(feedgroup_info& record) const;
    bool IsFeedListed(qint64 feed) const;
    void ReloadFeedPanes();
    void ResetFeedPanes();
    void RestartPaneTimers();
    void RequestMediaFeeds(qint64 team, qint64 group, qint64 feed);
    void RequestReplyCount(qint64 feed);
    void RefreshFeedDetail(qint64 feed);
    // Whether the feed window shows this post now.
    bool IsFeedShownInDetail(qint64 feed) const;
    // The post's own window, null when none is open.
    FeedDetailView* FindFeedDetailWindow(qint64 feed) const;
    // The open views of the post: its own window and the in-place view.
    QVector<FeedDetailView*> FeedDetailViewsOf(qint64 feed) const;
    // A group feed was joined or left: the group list, the panes, the open
    // feed views and the group feed pane follow.
    void ApplyFeedGroupMembership(qint64 team, qint64 group, bool joined, const QString& name, int value = 0);
    // The user left a public group feed from its settings.
    void OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value);
    void ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                     const QString& name);
    // ---- work items changed by their own windows
    void OnScheduleDeleted(const schedule_info& record);
    void OnScheduleSaved(const schedule_info& record);
    void OnScheduleCreated(const schedule_info& record);
    void ReloadVoteBoxAfterPost(const get_events_Ret::Event_Vote& record);
    void OnVoteChanged(const get_events_Ret::Event_Vote& record);
    void RefreshVoteBox(const get_events_Ret::Event_Vote& record);
    // A new vote of the team: the box's first tab fetches it.
    void ShowVoteBox(qint64 team);
    void OnTodoEvent(const get_events_Ret::Event_Todo* record);
    // A schedule event as the event channel would deliver it, to the schedule
    // events' handler.
    void OnEventSchedule(const get_events_Ret::Event_Schedule* e);
    void UpdateTodoBoxItem(const todo_info& record);
    void RefreshTodoBoxItem(qint64 todo);
    void RefreshCustomerButtons();
    void UpdateNotificationButtonBadge();
    // The unread badges of the current team's header buttons.
    void UpdateRoomBadge();
    void UpdateNotifyBadge();
    void UpdateNoteBadge();
    void UpdateScheduleBadge();
    void UpdateTodoBadge();
    void UpdateVoteBadge();
    void SetNoticeNewCount(int count);
    int NoticeNewCount() const { return noticeNewCount_; }
    // How often the notices were opened: a count asked before an opening is stale.
    int NoticesOpened() const { return noticesOpened_; }

    // ---- per-item and single-instance windows
    qint64 ShowNote(qint64 note);
    void ShowNoteMinimized(const notes_info& note);
    void ShowFeedDetail(qint64 feed, qint64 reply, bool revealReplies);
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day);
    int ShowTodo(qint64 team, qint64 todo);
    int ShowVote(const vote_info& vote);
    void ShowProfile(QWidget* parent, qint64 team, qint64 user, qint64 department);
    void ShowScheduleDlg(qint64 team);
    void ShowTodoBox(qint64 team);
    void OpenVoteBox(qint64 team);
    void ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString& unused);
    void ShowProfileEdit(qint64 team);
    // The open own-profile editor, or null.
    ProfileEditWidget* GetProfileEditWidget() const;
    // The shortcuts of the team (the current one when 0).
    void ShowUrlShortcutDlg(const QPoint& anchor, qint64 team = 0);
    UrlShortcutDlg* GetUrlShortcutDlg() const;
    void ShowUserShortcutWidget(qint64 user, const QPoint& anchor, const QString& first,
                                const QString& second);
    // The open short-cut card, or null.
    UserShortcutWidget* GetUserShortcutWidget() const;
    void ShowInviteTeam(qint64 team);
    void ShowNotices(bool inWindow);
    // True and the chosen image's path, or false.
    bool SelectImageFiles(QWidget* parent, QString* path);
    // The size check of a chosen image: false, with a message, for an empty
    // file or one above MaxImageFileBytes.
    bool CheckImageFileSize(QWidget* parent, const QString& file, QString* path);
    static constexpr qint64 MaxImageFileBytes = 104857600;
    NoteBoxDlg* GetNoteBoxDlg() const;
    NoteWidget* FindNoteWidget(qint64 note) const;
    VoteBoxDlg* GetVoteBoxDlg() const;
    VoteWidget* FindVoteWidget(qint64 vote) const;
    TodoBox* GetTodoBox() const;
    TodoWidget* FindTodoWidget(qint64 todo) const;
    ScheduleDlg* GetScheduleDlg() const;
    ScheduleDetailDlg* FindScheduleDetail(qint64 schedule) const;
    // The handler of the vote events the event channel delivers.
    VoteEvents* GetVoteEvents() const;
    WebView* MakeTeamView() const;
    WebView* InviteTeamView() const;
    WebView* NoticeView() const;
    PasswordChangeWidget* GetPasswordChangeWidget() const;
    // Where the main menu and the notification list open (screen points).
    QPoint MainMenuPoint(const QSize& menuSize) const;
    QPoint NotifyListPoint(const QSize& listSize) const;
    // The external tool's program and argument after the placeholders.
    static QString ToolProgram(const QString& program);
    static QString ToolArgument(const QString& argument, const QString& account);
    // True when the header used the Escape key itself.
    bool HandleEscape();
    void CloseAllWindows();
    void CloseSearchWindow();
    // The in-place feed view goes without asking.
    void HideFeedDetailView();
    // The in-place feed view steps back when it has loaded and its user agrees.
    void LeaveFeedDetailView();
    FeedDetailView* GetFeedDetailView() const;
    void CloseGroupFeedWidget();
    void CloseScheduleDetail(qint64 schedule);
    void CloseProfileDlgs();
    QVector<ProfileDlg*> ProfileDlgs() const;
    void RefreshOpenProfiles();
    bool IsInFeedDetailView(const QWidget* widget) const;
    bool IsFeedDetailShown() const;
    ChangeViewWidget* GetChangeViewWidget() const;
    DepartmentDlg* GetDepartmentDlg() const;
    RoomListDlg* GetRoomListDlg() const;

    // ---- lookups and texts
    qint64 PopFeedHistory(qint64 feed);
    QVector<qint64>& FeedDetailHistory() { return feedDetailHistory_; }
    QString DeviceText() const;
    void RestoreSplitterSizes();
    QString UserDisplayText(const get_feed_summary_Ret& summary) const;
    QString UserDetailText(const user_info& user) const;
    // The cover of a listed group at the size; the built-in cover until the
    // picture is in (then the widget is repainted). Null for a group not listed.
    QPixmap FeedGroupCover(qint64 group, int size, QWidget* repaint);
    QString FeedGroupName(qint64 group) const;
    // The picture of a listed room: the member's photo for a one-to-one
    // room, else the built-in picture of its kind. Null for a room not listed.
    QPixmap RoomIcon(qint64 room, int size, QWidget* repaint);
    QString RoomName(qint64 room) const;

    // ---- group feed list
    qint64 SelectedFeedGroupId() const;
    bool GetFeedGroupRecord(qint64 group, feedgroups_info& record) const;
    void CollectFeedGroups(QVector<feedgroups_info>& records) const;
    feedgroups_info* FindFeedGroup(qint64 group) const;
    void RequestFeedGroups(qint64 group);
    void RequestFeedGroupStarTags();
    void RequestFrozenFeedGroups();
    void UpdateFeedGroup(const feedgroups_info& record);
    void RemoveFeedGroupFromList(qint64 group);
    // The rows of a team.
    void RemoveFeedGroupEntry(qint64 team);
    // The group list's new-post mark of the group.
    void SetFeedGroupNewCount(qint64 group, int count);
    void RepaintFeedGroups();
    // A group the list does not hold joined: the list anew, one request at a time.
    void ScheduleFeedGroupsRefresh(qint64 group);
    void RefreshGroupFeedWidget();
    void RequestFeedGroupInfo(qint64 group);
    // Out of the favourites, or into them through the ordering window.
    void ToggleFeedGroupStar(const feedgroups_info* record);
    // The favourites' ordering window, with the group to add (may be null).
    void ShowFeedGroupOrdering(const feedgroups_info* record);
    // The group's members; the one open before closes.
    void ShowFeedGroupUserDlg(const feedgroup_info& record);
    FeedGroupUserDlg* GetFeedGroupUserDlg() const;
    FeedGroupOrderingDlg* GetFeedGroupOrderingDlg() const;

    // ---- the note composer
    // Modes: 1 re-send, 2 reply, 3 forward, other a new note.
    NewNoteWidget* ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                               const QVector<qint64>& bcc, int mode, const note_info* source);

    // ---- header bar set-up after sign-in
    void InitCustomerButtons();
    void UpdateTeamLinkMenu();
    void OnMyProfileLoaded();
    void UpdateProfileTooltip();
    // The title strip shows the current team's name.
    void RepaintTitle();

    // ---- panes and modes
    // Milliseconds of the clock the pane openers' debouncing reads; an empty
    // clock restores the real one.
    using Clock = std::function<qint64()>;
    static void SetPaneClock(const Clock& clock);
    // The tab and group selection and the focused pane: 1 group list, 2 news
    // feed, 3 own page, 4 another user's page, 5 bookmarks, 6 a group feed,
    // 7 back to the remembered tab, 8 a group for the feed view, 9 the
    // remembered tab and group again.
    void SelectFeedPane(int kind, qint64 group);
    void RestoreFeedPaneSelection();
    void SelectGroupForDetail(qint64 group);
    // The remembered selection, process-wide.
    static QWidget* RememberedTabButton();
    static qint64 RememberedGroupId();
    GroupFeedWidget* GetGroupFeedWidget() const;
    PersonalFeedWidget* GetPersonalFeedWidget() const;
    BookFeedWidget* GetBookFeedWidget() const;
    // The feed panes' lists laid out again and their pictures looked at
    // again, after the group-feed view mode changed.
    void RelayoutFeedLists();
    void ApplyMinimode(bool resizeWindow);
    // Page 0 is the normal layout; 1 the group list, 2 the feeds, 3 the
    // view switcher of mini mode.
    void SetMinimodePage(int page);
    // The key handlers of the main window's Ctrl+F and Tab; both always
    // take the key.
    bool FocusSearchShortcut();
    bool SwitchViewShortcut();
    // The in-place feed view is left; false when it refused.
    bool CloseFeedDetailView();
    void ShowFeedPage(qint64 feed, qint64 reply, bool revealReplies);
    void ShowFeedInPane(qint64 feed, qint64 reply, bool revealReplies);
    void ShowSearch(bool filter, const QString& text, qint64 team);
    void ShowTeamSwitch();
    SwitchTeamDlg* GetSwitchTeamDlg() const;
    void ShowGroupListPane();
    void ShowNewsFeed(bool bringForward);
    void ShowPersonalFeed(qint64 team, qint64 user);
    void ShowBookmarkFeed();
    void ShowGroupFeed(qint64 team, qint64 group);
    void ShowNewGroupFeedDlg(qint64 team);
    void ShowPublicGroupDlg(qint64 team);

    // ---- the developer and version dialogs
    void ShowDebugDlg();
    DebugDlg* GetDebugDlg() const;
    VersionDlg* GetVersionDlg() const;

signals:
    void sig_get_edge_config_complete();
    void sig_close();
    void sig_ProfileChanged(QVector<user_info> users);
    void sig_ThemeChanged();

public slots:
    void OnLanguageChanged();
    void OnMenuAction();
    void OnVersionAction();
    void OnNoticeAction();
    void OnSupportAction();
    void OnHomePageAction();
    void OnTeamAction();
    // Asks first; on Yes the saved sign-in is dropped and the session ends.
    void OnLogOutAction();
    void OnAppLockAction();
    void OnQuitAction();
    void OnOptionAction();
    void OnEnterpriseAdminPageAction();
    void OnPasswordChangeAction();
    void OnArimiAction();
    void OnMinimizeWindowAction();
    void OnCloseWindowAction();
    void OnQuickChattAction();
    void OnTeamUrlChanged(const QUrl& url);
    void OnInviteUrlChanged(const QUrl& url);
    void OnCustomerBtn1Action();
    void OnCustomerBtn2Action();
    void OnCustomerBtn3Action();
    void OnCustomerBtn4Action();
    void OnCustomerBtn5Action();
    void OnCustomerBtn6Action();
    void OnCustomerMenu1Action();
    void OnCustomerMenu2Action();
    void OnNotifyAction();
    void OnCollectAction();
    void OnCloudAction();
    void OnScheduleAction();
    void OnVoteAction();
    void OnTodoAction();
    void OnNoteAction();
    void OnMinimodeAction();
    void ShowNoteBoxDlg(bool activate);

    void OnEventNews(const get_events_Ret::Event* e);
    void OnEventNewFeed(const get_events_Ret::Event_Feed* e);
    void OnEventNewReply(const get_events_Ret::Event_Feed* e);
    void OnEventNewLike(const get_events_Ret::Event_Feed* e);
    void OnEventNewLikeReply(const get_events_Ret::Event_Feed* e);
    void OnEventFeedAtTag(const get_events_Ret::Event_Feed* e);
    void OnEventFeedReplyTag(const get_events_Ret::Event_Feed* e);
    void OnEventDeleteFeed(const get_events_Ret::Event_Feed* e);
    void OnEventDeleteReply(const get_events_Ret::Event_Feed* e);
    void OnEventCancelLike(const get_events_Ret::Event_Feed* e);
    void OnEventCancelLikeReply(const get_events_Ret::Event_Feed* e);
    void OnEventModifyFeed(const get_events_Ret::Event_Feed* e);
    void OnEventModifyReply(const get_events_Ret::Event_Feed* e);
    void OnEventFeedGroupConfigChange(const get_events_Ret::Event_FeedGroup* e);
    void OnEventFeedGroupNewFeed(const get_events_Ret::Event_FeedGroup* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepFeedListsClearOfWriteButton();
    void CreateActions();
    void CreateTopBar();
    void CreateMenu();
    void SetActionTexts();
    void SetTopBarTexts();
    void CreateOfflineMark();
    void InitView();

public:
    void PlaceCoachMark();
    void ShowCoachMark();
    CoachMarkWidget* GetCoachMarkWidget() const;

private:
    void OnMiniFeedList();
    void FetchNewVoteIntoBox(qint64 team);

    bool FilterTitleWidget(QObject* watched, QEvent* event);
    bool FilterSearchWidget(QObject* watched, QEvent* event);
    bool FilterButtonWidget(QObject* watched, QEvent* event);
    bool FilterFeedArea(QObject* watched, QEvent* event);
    bool FilterToolWidget(QObject* watched, QEvent* event);
    bool FilterGroupListButton(QObject* watched, QEvent* event);
    bool FilterNewsFeedButton(QObject* watched, QEvent* event);
    bool FilterMyPageButton(QObject* watched, QEvent* event);
    bool FilterBookMarkButton(QObject* watched, QEvent* event);
    bool FilterMakeGroupWidget(QObject* watched, QEvent* event);
    bool FilterGroupWidget(QObject* watched, QEvent* event);
    bool FilterMakeGroupButton(QObject* watched, QEvent* event);
    bool FilterPublicGroupButton(QObject* watched, QEvent* event);
    bool PaintFeedTab(QObject* watched, QEvent* event, int tab);
    QString FeedTabText(int tab) const;
    QFont FeedTabFont() const;
    // The width the feed tab row needs to show every title whole.
    int FeedTabRowWidth() const;
    bool PaintGroupButton(QObject* watched, QEvent* event, bool makeGroup);
    bool ShowCutTitle(QObject* watched, QEvent* event, const QString& title, const QFont& font);
    void DrawFeedTab(QPushButton* button, const QPixmap& picture, const QString& text, const QFont& font,
                     const QColor& tabColour, const QColor& textColour);
    void DrawGroupButton(QPushButton* button, const QPixmap& background, const QPixmap& icon);

    static void OnEdgeBase(void* self, get_edge_base_Ret* record);
    static void OnEventBase(void* self, get_event_base_Ret* record);
    static void OnEdgeConfig(void* self, get_edge_config_Ret* record);
    static void OnAccountSearch(void* self, get_search_Ret* record);
    static void OnFeedGroupForEvent(void* self, get_feedgroup_Ret* record);
    static void OnFeedGroupInfo(void* self, get_feedgroup_Ret* record);
    static void OnMediaFeeds(void* self, get_feeds_Ret* record);
    static void OnReplyCount(void* self, get_feed_replies_count_Ret* record);
    // The refetches events ask for, through eventFetches_: a post's reply
    // count, a group's record, a changed post's pictures in the panes (its
    // team and group in mediaFeeds_).
    enum EventFetch { ReplyCountFetch = 1, FeedGroupFetch = 2, MediaFetch = 3 };
    bool SendEventFetch(const FetchGate::Key& key);
    QHash<qint64, QPair<qint64, qint64>> mediaFeeds_;
    static void OnFeedGroupStar(void* self, put_feedgroup_Ret* record);
    static void OnFeedSummary(void* self, get_feed_summary_Ret* record);
    static void OnReplySummary(void* self, get_feed_reply_summary_Ret* record);
    static void OnPublicJoin(void* self, post_feedgroup_public_join_Ret* record);
    static void OnLeavePrepare(void* self, delete_feedgroup_user_prepare_Ret* record);
    static void OnLeave(void* self, delete_feedgroup_public_join_Ret* record);

    // Global search window: its group box gets the team's groups when they
    // arrive; the group preselected when it opened on the feed view.
    static void OnSearchGroups(void* self, get_feedgroups_Ret* record);
    qint64 searchGroup_ = 0;

    // Runs next once the event's user is in the organisation cache; the
    // record goes along as a copy, the event's own is gone by then.
    void AfterUserLoaded(qint64 team, qint64 user, const QVariant& record,
                         void (HeadWidget::*next)(const QVariant& record));
    void ContinueNewFeed(const QVariant& record);
    void ContinueFeedAtTag(const QVariant& record);
    void ContinueNewReply(const QVariant& record);
    void ContinueFeedReplyTag(const QVariant& record);
    // The group-record step of new posts and replies: next runs at once when
    // the alert holder knows the group, else after its record arrived. The
    // events of a group wait for one request of its record
    // (groupAlertWaiting_: the step and the event).
    void WithGroupAlert(const QVariant& record, qint64 group, int step);
    QHash<qint64, QVector<QPair<int, QVariant>>> groupAlertWaiting_;
    void NewFeedAfterGroup(const get_events_Ret::Event_Feed& e);
    void NewReplyAfterGroup(const get_events_Ret::Event_Feed& e);
    void RequestFeedToast(qint64 feed, int eventType);
    void RequestReplyToast(qint64 feed, qint64 reply, int eventType);
    // Shown, restored, raised and activated.
    static void BringForward(QWidget* window);
    void RunTool(int index);
    bool Debounced(qint64& lastMs, int intervalMs);
    // Hides the covering panes but the one kept, and in mini mode shows the feeds page.
    void PreparePane(QWidget* keep);
    // Sized over the news pane, shown and raised.
    void PresentPane(CustomFeedWidget* pane);
    void AfterPaneSelection();
    void ReopenRememberedTab();
    bool PaneBusy(const QWidget* pane) const;
    // The panes over the news feed that exist: group feed, bookmarks, personal.
    QVector<CustomFeedWidget*> CoveringPanes() const;
    void ShowMainWindow();
    void OnCustomerButton(int index);

    QAction* logoutAction_ = nullptr;
    QAction* lockAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* supportAction_ = nullptr;
    QAction* makeTeamAction_ = nullptr;
    QAction* homepageAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* updateAction_ = nullptr;
    QAction* noticeAction_ = nullptr;
    QAction* searchAction_ = nullptr;
    QAction* configAction_ = nullptr;
    QAction* passwordAction_ = nullptr;
    QAction* adminAction_ = nullptr;
    QMenu* mainMenu_ = nullptr;
    TeamLinkMenu* teamLinkMenu_ = nullptr;
    HeadWidgetForm ui_;
    bool needInitView_ = true;
    QWidget* selectedTabButton_ = nullptr;
    QVector<qint64> feedDetailHistory_;
    ResponseEventThread* eventThread_ = nullptr;
    FetchGate eventFetches_ { this, [this](const FetchGate::Key& key) { return SendEventFetch(key); } };
    QLabel* offlineMark_ = nullptr;
    bool offlineShown_ = false;
    QPointer<QPushButton> writeButton_;
    HeaderRowOverflow* headerOverflow_ = nullptr;
    QPointer<FeedDetailView> feedDetailView_;
    QMap<qint64, QPointer<FeedDetailView>> feedDetailViews_;
    // Held as QObjects: a window's destroyed() slot finds it by address
    // while it is no longer a ProfileDlg.
    QVector<QPointer<QObject>> profileDlgs_;
    QPointer<ProfileEditWidget> profileEditWidget_;
    QPointer<UserShortcutWidget> userShortcutWidget_;
    QPointer<FeedGroupOrderingDlg> feedGroupOrderingDlg_;
    QPointer<FeedGroupUserDlg> feedGroupUserDlg_;
    QPointer<FeedGroupNameDlg> feedGroupNameDlg_;
    QPointer<PublicGroupDlg> publicGroupDlg_;
    QPointer<GroupFeedWidget> groupFeedWidget_;
    QPointer<PersonalFeedWidget> personalFeedWidget_;
    QPointer<BookFeedWidget> bookFeedWidget_;
    QPointer<CoachMarkWidget> coachMarkWidget_;
    QPointer<MainConfigDlg> mainConfigDlg_;
    QPointer<UrlShortcutDlg> urlShortcutDlg_;
    QPointer<SwitchTeamDlg> switchTeamDlg_;
    QPointer<DebugDlg> debugDlg_;
    QPointer<VersionDlg> versionDlg_;
    QPointer<QWidget> searchWindow_;
    int noticeNewCount_ = 0;
    int noticesOpened_ = 0;
    Zentroapi* api_ = nullptr;
    QPointer<NoteBoxDlg> noteBoxDlg_;
    QMap<qint64, QPointer<NoteWidget>> noteWidgets_;
    QPointer<VoteBoxDlg> voteBoxDlg_;
    QMap<qint64, QPointer<VoteWidget>> voteWidgets_;
    QPointer<TodoBox> todoBox_;
    QMap<qint64, QPointer<TodoWidget>> todoWidgets_;
    QPointer<ScheduleDlg> scheduleDlg_;
    QPointer<StorageFileView> storageFileView_;
    QMap<qint64, QPointer<ScheduleDetailDlg>> scheduleDetailDlgs_;
    // The feature events' handlers, which read the boxes and windows above:
    // declared after them, so that they go first.
    std::unique_ptr<NoteEvents> noteEvents_;
    std::unique_ptr<VoteEvents> voteEvents_;
    std::unique_ptr<TodoEvents> todoEvents_;
    std::unique_ptr<ScheduleEvents> scheduleEvents_;
    QPointer<WebView> makeTeamView_;
    QPointer<WebView> inviteTeamView_;
    QPointer<WebView> noticeView_;
    QPointer<PasswordChangeWidget> passwordChangeWidget_;
    // The window the open logout question stands over; a second request raises it.
    QPointer<QWidget> logoutQuestionOver_;
    // The window and group name of the subscription being answered.
    QPointer<QWidget> subscriptionParent_;
    QString subscriptionName_;
    qint64 collectClickMs_ = 0;
    qint64 newsFeedMs_ = 0;
    qint64 groupListMs_ = 0;
    qint64 bookmarkMs_ = 0;
    qint64 groupFeedMs_ = 0;
    qint64 personalFeedMs_ = 0;
    qint64 teamSwitchMs_ = 0;
    qint64 profileEditMs_ = 0;
    qint64 urlShortcutMs_ = 0;
    qint64 userShortcutMs_ = 0;
};
