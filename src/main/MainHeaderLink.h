#pragma once

#include "app/HeaderLink.h"

#include <QPointer>

class HeadWidget;

// The header link of main/: each operation goes to the header and the main
// window as the callers below main/ went before there was a link. The
// program's link reaches HeadWidget::instance() (made on first use); a link
// bound to a header that a test built reaches that one.
class MainHeaderLink : public HeaderLink
{
public:
    explicit MainHeaderLink(HeadWidget* bound = nullptr);

    // The program's link and the finder of the header holding a widget.
    static void InstallForProgram();

    qint64 MyUserId() const override;
    user_info FindMyTeamUser(qint64 team) const override;
    const QVector<user_info>* MyUserRecords() const override;
    const user_extra* MyProfileInfo() const override;
    void RequestMyUser() override;

    void ShowProfile(QWidget* parent, qint64 team, qint64 user, qint64 department) override;
    void ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                     const QVector<qint64>& bcc, int mode, const note_info* source) override;
    qint64 ShowNote(qint64 note) override;
    void ShowFeedDetail(qint64 feed, qint64 reply, bool revealReplies) override;
    void ShowFeedPage(qint64 feed, qint64 reply, bool revealReplies) override;
    void ShowPersonalFeed(qint64 team, qint64 user) override;
    void ShowProfileEdit(qint64 team) override;
    bool SelectImageFiles(QWidget* parent, QString* path) override;
    void ShowGroupFeed(qint64 team, qint64 group) override;
    void ShowNewGroupFeedDlg(qint64 team) override;
    void ToggleFeedGroupStar(const feedgroups_info* record) override;
    void ShowFeedGroupOrdering(const feedgroups_info* record) override;
    void ShowFeedGroupUserDlg(const feedgroup_info& record) override;
    void RefreshGroupFeedWidget() override;
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override;
    int ShowTodo(qint64 team, qint64 todo) override;
    int ShowVote(const vote_info& vote) override;
    QDialog* NewVoteEditor(qint64 team, QObject* context,
                           const std::function<void(const vote_info&)>& created) override;
    void SetVoteEditorData(QDialog* editor, const vote_info& vote) override;
    void CloseVoteEditor(QDialog* editor) override;
    void OpenVoteBox(qint64 team) override;
    void OnVoteChanged(qint64 team, qint64 vote) override;
    void RefreshVoteBox(qint64 team, qint64 vote) override;
    void ShowVoteBox(qint64 team) override;
    void CloseVoteRemindNotify(qint64 team) override;
    void RefreshFeedDetail(qint64 feed) override;
    void SetMessageVoteEnded(qint64 room, qint64 msg) override;
    void SetMessageVoteDeleted(qint64 room, qint64 msg) override;
    void ReloadNote(qint64 note) override;
    void ShowTodoBox(qint64 team) override;
    void CloseTodoRemindNotify(qint64 team) override;
    void RemoveTodoRemind(qint64 team, qint64 todo) override;
    void ShowScheduleDlg(qint64 team) override;
    void OnScheduleCreated(const schedule_info& record) override;
    void OnScheduleSaved(const schedule_info& record) override;
    void OnScheduleDeleted(const schedule_info& record) override;
    void CloseScheduleDetail(qint64 schedule) override;
    void OnEventSchedule(const get_events_Ret::Event_Schedule& event) override;
    void RequestScheduleNews(qint64 team) override;
    void OnTodoEvent(const get_events_Ret::Event_Todo& event) override;
    void UpdateTodoBoxItem(const todo_info& record) override;
    void RequestTodoNews(qint64 team) override;
    void RequestNoteNews(qint64 team) override;
    void OpenChatRoom(qint64 team, qint64 room, qint64 value) override;
    void ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString& unused) override;
    void ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                     const QString& groupName) override;
    void UpdateFeedGroup(const feedgroups_info& record) override;
    void SetFeedGroupNewCount(qint64 group, int count) override;
    void RemoveFeedGroup(qint64 team, qint64 group, bool showNews) override;
    bool GetFeedGroupRecord(qint64 group, feedgroups_info& record) const override;
    void UpdateGroupName(qint64 group, const QString& name) override;
    void OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value) override;
    void RequestFrozenFeedGroups() override;
    void RequestFeedGroupInfo(qint64 group) override;
    void ShowNewsFeed(bool bringForward) override;
    void ShowSearch(bool filter, const QString& text, qint64 team) override;
    void CloseSearchWindow() override;
    void ShowDebugDlg() override;
    void StartChattingWithUsers(qint64 team, const QVector<qint64>& users,
                                const chat_start_param& param) override;
    QDialog* ShowLongMsgView(QWidget* asker, const QString& title, const QString& subtitle,
                             const QString& text, qint64 msg, qint64 time, qint64 team, qint64 author,
                             const QColor& background) override;

    QDialog* ShowNewScheduleDlg(QWidget* asker, qint64 team, const schedule_info& entry, bool show) override;
    QDialog* ShowNewTodoDlg(QWidget* asker, qint64 team, const todo_info& entry, bool show) override;
    QDialog* ShowChattingBackupDlg(QWidget* parent, const room_info& room) override;
    QWidget* ShowBackupRoomDlg(QWidget* asker, const QVector<room_item_info>& rooms,
                               const QString& folder) override;
    QWidget* ShowBackupFeedDlg(QWidget* asker, qint64 feed, const QString& folder) override;
    QWidget* ShowBackupNoteDlg(QWidget* asker, qint64 note, const QString& folder,
                               const QString& title) override;

    void EnsureHeader() override;
    RoomListDlg* GetRoomListDlg() const override;
    void CollectFeedGroups(QVector<feedgroups_info>& records) const override;
    QVector<room_info> CollectRooms(qint64 team) const override;
    QPixmap FeedGroupCover(qint64 group, int size, QWidget* repaint) override;
    QString FeedGroupName(qint64 group) const override;
    QPixmap RoomIcon(qint64 room, int size, QWidget* repaint) override;
    QString RoomName(qint64 room) const override;
    qint64 FindPrivateRoom(qint64 team, qint64 user) const override;
    void OpenRoomById(qint64 team, qint64 room, const chat_start_param& param) override;
    NoteBoxDlg* GetNoteBoxDlg() const override;
    QWidget* GetChangeViewWidget() const override;
    void RepaintViews() override;
    void RefreshUserViews() override;
    void RefreshOpenProfiles() override;
    void UpdateRoomBadge() override;
    QString UserDisplayText(const get_feed_summary_Ret& summary) const override;
    QString UserDetailText(const user_info& user) const override;
    qint64 PopFeedHistory(qint64 feed) override;
    FeedDetailView* GetFeedDetailView() const override;
    void HideFeedDetailView() override;
    void RequestFeedGroups(qint64 group) override;
    void RequestMediaFeeds(qint64 team, qint64 group, qint64 feed) override;
    void RefreshFeedPanes(qint64 group) override;

    void OnNoticeAction() override;
    void ShowUserShortcut(qint64 team, const QString& first, const QString& second, const QPoint& anchor) override;
    void ShowUrlShortcuts(const QPoint& anchor) override;
    int NoticeNewCount() const override;
    void RequestNoticeCount() override;
    void ShowArimiWidgetAt(const QPoint& at) override;

    QWidget* FindChattingDlg(qint64 room) const override;
    void SendWithExtras(qint64 room, const QString& text, const extras_info& extras) override;
    void OnSupportAction() override;
    void OnHomePageAction() override;
    void OnVersionAction() override;
    void OnLogOutAction() override;

    QMetaObject::Connection OnLogin(QObject* context, const std::function<void()>& slot) override;
    QMetaObject::Connection OnLogout(QObject* context, const std::function<void()>& slot) override;
    QMetaObject::Connection OnClose(QObject* context, const std::function<void()>& slot) override;
    QMetaObject::Connection
    OnProfileChanged(QObject* context, const std::function<void(const QVector<user_info>&)>& slot) override;
    QMetaObject::Connection OnThemeChanged(QObject* context, const std::function<void()>& slot) override;
    void EmitProfileChanged(const QVector<user_info>& users) override;

    bool MainWindowExists() const override;
    void PostLogOut(int reason) override;
    bool CheckConnection(const QString& host, quint16 port) override;
    void CheckLockPassword(const QString& account, bool startLocked) override;
    void EndAppLock() override;
    void ShowLockScreen() override;
    void ShowTrayMessage(const QString& title, const QString& text) override;
    void OnTrayShowMainAction() override;
    bool HandleCommandUrl() override;
    void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariantMap& customValues) override;
    void GAnalyticsSendScreen(const QString& screenName, const QVariantMap& customValues) override;
    void OnUpdateNewsCount() override;
    void OpenNewFeedDialog() override;
    void RefreshPresenceViews() override;
    void RequestFeedNews(qint64 team) override;
    void OpenMyPageWithSso(qint64 team) override;
    NotifyWidget* GetNotifyWidget() const override;
    QMetaObject::Connection OnAppUnLock(QObject* context, const std::function<void()>& slot) override;

    void RelayoutFeedLists() override;
    void UpdateMenuActions() override;
    void EmitThemeChanged() override;
    void RetranslateTrayMenu() override;
    void SetAwayThreshold(qint64 seconds) override;
    void RequestUserAlert() override;
    void RefreshRoomRows() override;
    void RepaintDepartmentTree() override;
    void ReloadDepartmentTree(qint64 team) override;
    void SaveDepartmentFavorites(bool wait) override;
    int ExecSimplePasswordEditDlg(QWidget* parent, QString* password) override;

    // the organisation panel and the room list
    bool CollectDepartmentFavorites(QVector<tree_item_info>* entries) const override;
    bool CreateRoom(qint64 team, const QVector<qint64>& users, const QString& name,
                    const chat_start_param& param) override;
    bool ForwardFilesToRoom(qint64 room, const QVector<file_info>& files) override;

private:
    HeadWidget* Head() const;

    bool bound_ = false;
    QPointer<HeadWidget> head_;
};
