#pragma once

#include "api/records/event_records.h"
#include "api/records/org_records.h"
#include "app/SessionState.h"

#include <QDate>
#include <QMetaObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class FeedDetailView;
class QDialog;
class NoteBoxDlg;
class NotifyWidget;
class QColor;
class QDialog;
class QObject;
class QWidget;
class file_info;
class RoomListDlg;
class get_feed_summary_Ret;
struct feedgroup_info;
struct feedgroups_info;
struct room_info;
struct room_item_info;
class note_info;
struct chat_start_param;
struct extras_info;
struct user_extra;
struct schedule_info;
struct tree_item_info;
struct todo_info;
struct vote_info;

// The header (HeadWidget) and its main window as the windows below main/
// reach them. main/ implements it and installs it as the program loads, so a
// feature window writes Header()->ShowProfile(...) where it would call the
// header itself; the operations keep the header's and the main window's own
// names. Before main/ installs its link, every operation does nothing and
// answers 0, false, an empty text or null.
class HeaderLink : public LogoutReasons
{
public:
    virtual ~HeaderLink();

    // ---- the signed-in user
    virtual qint64 MyUserId() const;
    // The user is the signed-in one; never 0, which MyUserId answers until
    // the user's records arrive.
    bool IsMyUserId(qint64 user) const;
    virtual user_info FindMyTeamUser(qint64 team) const;
    // The user's records, one per team and department; null before main/
    // links the header.
    virtual const QVector<user_info>* MyUserRecords() const;
    // The user's edition data held by the profile card; null likewise.
    virtual const user_extra* MyProfileInfo() const;
    virtual void RequestMyUser();

    // ---- windows the header opens
    virtual void ShowProfile(QWidget* parent, qint64 team, qint64 user, qint64 department);
    // The signed-in user's profile editor for the team.
    virtual void ShowProfileEdit(qint64 team);
    // The image file dialog: true with the chosen file's path.
    virtual bool SelectImageFiles(QWidget* parent, QString* path);
    virtual void ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                             const QVector<qint64>& bcc, int mode, const note_info* source);
    virtual qint64 ShowNote(qint64 note);
    virtual void ShowFeedDetail(qint64 feed, qint64 reply, bool revealReplies);
    virtual void ShowFeedPage(qint64 feed, qint64 reply, bool revealReplies);
    virtual void ShowPersonalFeed(qint64 team, qint64 user);
    virtual void ShowGroupFeed(qint64 team, qint64 group);
    virtual void ShowNewGroupFeedDlg(qint64 team);
    // Out of the favourites, or into them through the ordering window.
    virtual void ToggleFeedGroupStar(const feedgroups_info* record);
    // The favourites' ordering window, with a group to add (may be null).
    virtual void ShowFeedGroupOrdering(const feedgroups_info* record);
    // The group's members dialog, closing one that is open.
    virtual void ShowFeedGroupUserDlg(const feedgroup_info& record);
    // Asks the user, then joins or leaves the group feed.
    virtual void ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                             const QString& groupName);
    virtual int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day);
    virtual int ShowTodo(qint64 team, qint64 todo);
    virtual int ShowVote(const vote_info& vote);
    virtual void OpenVoteBox(qint64 team);
    // The vote editor a composer opens for its team, deleted on close;
    // created hears each vote it makes, while context lives. Null before
    // main/ installs its link.
    virtual QDialog* NewVoteEditor(qint64 team, QObject* context,
                                   const std::function<void(const vote_info&)>& created);
    // The editor loaded with a vote to change.
    virtual void SetVoteEditorData(QDialog* editor, const vote_info& vote);
    // The editor closed without its own questions.
    virtual void CloseVoteEditor(QDialog* editor);
    // After the user answered a vote (the vote box's first tab drops it) or
    // deleted one (every tab drops it); both refresh the team's unread counts.
    virtual void OnVoteChanged(qint64 team, qint64 vote);
    virtual void RefreshVoteBox(qint64 team, qint64 vote);
    // A vote was made elsewhere (a note carried it): the open box's first tab
    // asks for newer votes, and the team's vote counts are fetched.
    virtual void ShowVoteBox(qint64 team);
    // Closes the open vote reminder toast of the team, if any.
    virtual void CloseVoteRemindNotify(qint64 team);
    // Closes the open to-do reminder toast of the team, if any.
    virtual void CloseTodoRemindNotify(qint64 team);
    // Takes the to-do out of its team's reminder toast.
    virtual void RemoveTodoRemind(qint64 team, qint64 todo);
    // Where a vote was posted hears that it ended or went: an open post
    // reloads, an open room's message shows the vote ended or deleted, an
    // open note reloads.
    virtual void RefreshFeedDetail(qint64 feed);
    virtual void SetMessageVoteEnded(qint64 room, qint64 msg);
    virtual void SetMessageVoteDeleted(qint64 room, qint64 msg);
    virtual void ReloadNote(qint64 note);
    virtual void ShowTodoBox(qint64 team);
    virtual void ShowScheduleDlg(qint64 team);
    // A schedule this client created, changed or deleted: the calendar
    // reloads and the team's schedule counts are asked again.
    virtual void OnScheduleCreated(const schedule_info& record);
    virtual void OnScheduleSaved(const schedule_info& record);
    virtual void OnScheduleDeleted(const schedule_info& record);
    virtual void CloseScheduleDetail(qint64 schedule);
    // A schedule event as the event channel would hand it to the header (an
    // opened schedule marks its notifications read with type 58).
    virtual void OnEventSchedule(const get_events_Ret::Event_Schedule& event);
    virtual void RequestScheduleNews(qint64 team);
    // A to-do event as the event channel would hand it to the header: the
    // editor's new (54), removed (55) and changed (56) to-dos, the detail
    // window's notifications read (52).
    virtual void OnTodoEvent(const get_events_Ret::Event_Todo& event);
    // The open to-do box rewrites the to-do's row in place.
    virtual void UpdateTodoBoxItem(const todo_info& record);
    virtual void RequestTodoNews(qint64 team);
    virtual void RequestNoteNews(qint64 team);
    // The room's chat window, for a room the room list holds.
    virtual void OpenChatRoom(qint64 team, qint64 room, qint64 value);
    virtual void ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString& unused);
    virtual void ShowSearch(bool filter, const QString& text, qint64 team);
    virtual void CloseSearchWindow();
    virtual void ShowDebugDlg();
    virtual void StartChattingWithUsers(qint64 team, const QVector<qint64>& users,
                                        const chat_start_param& param);
    // A text in the long-message viewer, shown over the asker's window,
    // deleted on close; a post's tag in it opens the post. The caller raises
    // it again when asked twice.
    virtual QDialog* ShowLongMsgView(QWidget* asker, const QString& title, const QString& subtitle,
                                     const QString& text, qint64 msg, qint64 time, qint64 team, qint64 author,
                                     const QColor& background);

    // ---- windows a feature opens of a folder above it, each deleted on close
    // and null before main/ installs its link
    // The editor of a new schedule or to-do, filled with the entry (a text
    // the user selected, its source line); shown unless show is false. The
    // windows of their own open over the window of the asker (the widget
    // the user asked in).
    virtual QDialog* ShowNewScheduleDlg(QWidget* asker, qint64 team, const schedule_info& entry,
                                        bool show = true);
    virtual QDialog* ShowNewTodoDlg(QWidget* asker, qint64 team, const todo_info& entry, bool show = true);
    // The backup of one room over a period, a dialog over the parent; the
    // backup of rooms, a post or a note into the folder, a window of its own.
    // All shown.
    virtual QDialog* ShowChattingBackupDlg(QWidget* parent, const room_info& room);
    virtual QWidget* ShowBackupRoomDlg(QWidget* asker, const QVector<room_item_info>& rooms,
                                       const QString& folder);
    virtual QWidget* ShowBackupFeedDlg(QWidget* asker, qint64 feed, const QString& folder);
    virtual QWidget* ShowBackupNoteDlg(QWidget* asker, qint64 note, const QString& folder,
                                       const QString& title);

    // ---- the header's parts
    // The header is made when there is none yet.
    virtual void EnsureHeader();
    virtual RoomListDlg* GetRoomListDlg() const;
    // The room list's one-to-one room with the user; 0 when it lists none.
    virtual qint64 FindPrivateRoom(qint64 team, qint64 user) const;
    virtual void OpenRoomById(qint64 team, qint64 room, const chat_start_param& param);
    // The open note box; null when none is open.
    virtual NoteBoxDlg* GetNoteBoxDlg() const;
    // The view switcher, and its views repainted (while signed in).
    virtual QWidget* GetChangeViewWidget() const;
    virtual void RepaintViews();
    // The views that draw colleagues' edition data (the organisation tree,
    // the room list, the open chat windows) and the open profile windows,
    // which read their person's record again; nothing while signed out.
    virtual void RefreshUserViews();
    virtual void RefreshOpenProfiles();
    virtual void UpdateRoomBadge();
    virtual QString UserDisplayText(const get_feed_summary_Ret& summary) const;
    // The user's name, with the own department in brackets when known.
    virtual QString UserDetailText(const user_info& user) const;
    virtual qint64 PopFeedHistory(qint64 feed);
    virtual FeedDetailView* GetFeedDetailView() const;
    virtual void HideFeedDetailView();
    virtual void RequestFeedGroups(qint64 group);
    // The group-feed list's groups and the room list's rooms of the team, in
    // their lists' order.
    virtual void CollectFeedGroups(QVector<feedgroups_info>& records) const;
    virtual QVector<room_info> CollectRooms(qint64 team) const;
    // A listed group's cover and name, a listed room's picture and name (the
    // widget is repainted when a picture comes); null or empty when not listed.
    virtual QPixmap FeedGroupCover(qint64 group, int size, QWidget* repaint);
    virtual QString FeedGroupName(qint64 group) const;
    virtual QPixmap RoomIcon(qint64 room, int size, QWidget* repaint);
    virtual QString RoomName(qint64 room) const;
    // The group-feed list's row of the group takes the record, and its new-post count.
    virtual void UpdateFeedGroup(const feedgroups_info& record);
    virtual void SetFeedGroupNewCount(qint64 group, int count);
    // The open group feed page loads again.
    virtual void RefreshGroupFeedWidget();
    // The group leaves the group-feed list and every pane; its open pane closes.
    virtual void RemoveFeedGroup(qint64 team, qint64 group, bool showNews);
    // A copy of the group-feed list's record of the group; false when not listed.
    virtual bool GetFeedGroupRecord(qint64 group, feedgroups_info& record) const;
    // The group's new name in every feed pane.
    virtual void UpdateGroupName(qint64 group, const QString& name);
    // The user left a public group from its settings: the directory drops
    // it (deleted) or shows its new member count.
    virtual void OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value);
    // The group list's fixed groups, and one group's record, asked again.
    virtual void RequestFrozenFeedGroups();
    virtual void RequestFeedGroupInfo(qint64 group);
    // The recent-feed pane, brought forward when asked.
    virtual void ShowNewsFeed(bool bringForward);
    // The post fetched again and handed to every pane that lists it.
    virtual void RequestMediaFeeds(qint64 team, qint64 group, qint64 feed);
    // After a new post: the feed panes that may list it fetch their newer posts
    // (the group pane only when it shows that group).
    virtual void RefreshFeedPanes(qint64 group);

    // ---- the main menu's entries that the login window offers too
    virtual void OnNoticeAction();
    virtual void OnSupportAction();
    virtual void OnHomePageAction();
    virtual void OnVersionAction();
    virtual void OnLogOutAction();

    // ---- the customer editions' side buttons
    // The short-cut card of the two accounts, looked up in the team.
    virtual void ShowUserShortcut(qint64 team, const QString& first, const QString& second, const QPoint& anchor);
    // The URL short-cut window at the point.
    virtual void ShowUrlShortcuts(const QPoint& anchor);
    // The header's count of new service notices, and a fresh ask for it.
    virtual int NoticeNewCount() const;
    virtual void RequestNoticeCount();
    // The notification centre with its top right corner at the point.
    virtual void ShowArimiWidgetAt(const QPoint& at);

    // ---- the customer editions' messages into a room
    // The room's open chat window; null when none is open.
    virtual QWidget* FindChattingDlg(qint64 room) const;
    // The text with its extras sent in the room's open chat window; nothing
    // when none is open.
    virtual void SendWithExtras(qint64 room, const QString& text, const extras_info& extras);

    // ---- the header's signals: the slot runs while the context lives
    // The main window's sign-in and sign-out (sig_Login, sig_Logout); the
    // main window is made when there is none yet.
    virtual QMetaObject::Connection OnLogin(QObject* context, const std::function<void()>& slot);
    virtual QMetaObject::Connection OnLogout(QObject* context, const std::function<void()>& slot);
    // The header closes the session's windows (sig_close).
    virtual QMetaObject::Connection OnClose(QObject* context, const std::function<void()>& slot);
    virtual QMetaObject::Connection
    OnProfileChanged(QObject* context, const std::function<void(const QVector<user_info>&)>& slot);
    virtual QMetaObject::Connection OnThemeChanged(QObject* context, const std::function<void()>& slot);
    // Tells every window that shows these colleagues (sig_ProfileChanged).
    virtual void EmitProfileChanged(const QVector<user_info>& users);

    // ---- the main window; each makes it when there is none yet, but for
    // MainWindowExists and those that say "when there is one"
    virtual bool MainWindowExists() const;
    virtual void PostLogOut(int reason);
    virtual bool CheckConnection(const QString& host, quint16 port);
    virtual void CheckLockPassword(const QString& account, bool startLocked);
    virtual void EndAppLock();
    virtual void ShowLockScreen();
    // The notification-area balloon for any window (the notification
    // factory's ShowTrayMessage): the information icon for 10 seconds;
    // nothing while the program is locked or has no tray icon.
    virtual void ShowTrayMessage(const QString& title, const QString& text);
    virtual void OnTrayShowMainAction();
    virtual bool HandleCommandUrl();
    virtual void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                                     const QVariantMap& customValues = QVariantMap());
    // When there is one.
    virtual void GAnalyticsSendScreen(const QString& screenName,
                                      const QVariantMap& customValues = QVariantMap());
    virtual void OnUpdateNewsCount();
    virtual void OpenNewFeedDialog();
    virtual void RefreshPresenceViews();
    virtual void RequestFeedNews(qint64 team);
    // The team's page of the web drive ("/my"), signed on with a token.
    virtual void OpenMyPageWithSso(qint64 team);
    virtual NotifyWidget* GetNotifyWidget() const;
    // The app lock ends (sig_AppUnLock).
    virtual QMetaObject::Connection OnAppUnLock(QObject* context, const std::function<void()>& slot);

    // ---- what the preferences apply to the running program
    virtual void RelayoutFeedLists();
    virtual void UpdateMenuActions();
    // The themed windows repaint (sig_ThemeChanged).
    virtual void EmitThemeChanged();
    virtual void RetranslateTrayMenu();
    virtual void SetAwayThreshold(qint64 seconds);
    // The note-notification switch read again from the service.
    virtual void RequestUserAlert();
    // The room list's rows and the organisation tree redrawn; the tree
    // rebuilt for a team; the favourite groups sent to the service (with
    // wait, the answer waited for) while they are shown.
    virtual void RefreshRoomRows();
    virtual void RepaintDepartmentTree();
    virtual void ReloadDepartmentTree(qint64 team);
    virtual void SaveDepartmentFavorites(bool wait);
    // The unlock-password dialog run modally over parent: its result code
    // (Ok 0x400 when both fields agree) and the password typed.
    virtual int ExecSimplePasswordEditDlg(QWidget* parent, QString* password);

    // ---- the organisation panel and the room list, for the pickers and the
    // forward dialog
    // The open organisation panel's favourites (its groups and colleagues of
    // every team); false when no panel is open.
    virtual bool CollectDepartmentFavorites(QVector<tree_item_info>* entries) const;
    // A new room with the users, made as the room list makes one (param
    // carries files to forward into it); false without a room list.
    virtual bool CreateRoom(qint64 team, const QVector<qint64>& users, const QString& name,
                            const chat_start_param& param);
    // The files posted into the listed room through its chat window, which
    // opens; false without the room list, the room or its window.
    virtual bool ForwardFilesToRoom(qint64 room, const QVector<file_info>& files);

    // What main/ installs: the program's header, and the header that holds a
    // widget (a test may build headers of its own).
    using Finder = std::function<HeaderLink*(const QWidget* widget)>;
    static void Install(HeaderLink* program, const Finder& finder);
    // The header that is the widget or holds it; null when none does.
    static HeaderLink* Of(const QWidget* widget);
    // The same, or the program's for a window laid in none (a post in a
    // window of its own); never null.
    static HeaderLink* OfOrProgram(const QWidget* widget);
};

// The program's header.
HeaderLink* Header();
