#pragma once

#include "api/records/event_records.h"
#include "chat/RoomSearchTexts.h"
#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"
#include "common/FetchGate.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QVector>
#include <QWidget>

class ChattingDlg;
class ContextEdit;
class QAction;
class QDialog;
class QMenu;
class QListWidgetItem;
class QProgressDialog;
class QuickChatListWidget;
class QuickChatSearchField;
class QSkinButton;
class QTimer;
class RoomListModel;
class RoomListView;
class SimpleTextEditDlg;
class Zentroapi;
class get_room_Ret;
class get_rooms_Ret;
class post_room_Ret;
class put_room_Ret;
class put_room_pin_Ret;
class delete_room_Ret;
class post_message_Ret;
class get_user_pcstatus_team_Ret;
struct room_info;
struct user_info;

// The chat pane: the rooms of every team of the user (the view shows the
// current team's), the per-team unread totals the header and tray show, and
// the chat windows that are open. It is the only creator of chat windows.
class RoomListDlg : public QWidget
{
    Q_OBJECT
public:
    explicit RoomListDlg(QWidget* parent = nullptr);

    RoomListView* View() const { return roomList_; }
    RoomListModel* Model() const;
    ContextEdit* SearchEdit() const { return searchEdit_; }
    void FocusSearchEdit(bool clear);

    // ---- rooms
    void LoadRooms();
    // Loads the rooms unless they are loaded or on their way: the session
    // asks at its start, so the totals count every room from the outset.
    void EnsureRoomsLoaded();
    // Whether the list holds every room of the session (the list's answer
    // came since the last load began).
    bool RoomsLoaded() const { return roomsLoaded_; }
    void AfterRoomsLoaded(qint64 team);
    // Sorts, recomputes every team's total, updates the badges and repaints
    // the room's row (room 0: none).
    void UpdateUnreadCounts(qint64 room);
    // Copies the fields the row's mask names into the listed row, then clears
    // the mask. Does not sort.
    void UpdateRoomRow(room_item_info& row);
    void AddRoom(const room_item_info& row);
    void RemoveRoom(qint64 room);
    void RemoveTeam(qint64 team);
    void RoomChanged(qint64 room);
    void RefreshRoomRows();
    void RefreshAll();
    void RefreshOpenChats();
    // A colleague's name or picture changed: rows and open windows repaint.
    void OnProfileChanged(const QVector<user_info>& users);

    // A pointer into the list: valid until its next change.
    room_item_info* FindRoomItem(qint64 room) const;
    bool HasRoom(qint64 room) const;
    QVector<room_item_info> TeamRooms(qint64 team) const;
    room_item_info* RoomAtIndex(const QModelIndex& index) const;
    room_item_info* FindDirectRoom(qint64 team, qint64 user) const;
    room_item_info* FindGroupRoomByMembers(qint64 team, const QVector<qint64>& users) const;
    bool IsUserInAnyRoom(const QVector<qint64>& users) const;
    QString RoomMembersText(const room_info& row);
    QVector<qint64> SelectedRoomIds() const;
    void SelectRooms(const QVector<qint64>& rooms);
    // Asks for one room's new name in a modal editor and sends it.
    void RenameRoomOf(const QVector<qint64>& rooms);
    // That editor while it runs, or null.
    QDialog* RenameEditor() const;

    // ---- chat windows
    // The open chat window of a room, or none. GUI thread only.
    ChattingDlg* FindChattingDlg(qint64 room) const;
    QList<ChattingDlg*> OpenChatWindows() const;
    // At logout: every open chat closes, and the next show loads the rooms again.
    void CloseAllChats();
    ChattingDlg* OpenChatWindow(const room_item_info& row, bool minimized, const chat_start_param& param);
    void OpenRoomById(qint64 team, qint64 room, bool minimized, const chat_start_param& param);
    // Opens the room, or the chat with these users when room is 0 (an
    // existing group of exactly them, else a room the service makes).
    void StartChatting(qint64 team, qint64 room, const QVector<qint64>& users, const chat_start_param& param);
    void CreateRoom(qint64 team, const QVector<qint64>& users, const QString& name, const chat_start_param& param);
    void RequestVisibleRows();

    // ---- live room events
    void UpdateRoom(const get_room_Ret& reply);
    void RefetchRoom(qint64 room);
    // After a message was deleted in a chat window: the row follows when it
    // showed that message.
    void RefetchRoomIfLastMessage(qint64 room, qint64 msg);

    // ---- Room actions
    QMenu* ContextMenu() const { return contextMenu_; }
    QAction* AlertAction() const { return alertAction_; }
    QAction* BackupAction() const { return backupAction_; }
    QAction* PinAction() const { return pinAction_; }
    QAction* RenameAction() const { return renameAction_; }
    QAction* ExitAction() const { return exitAction_; }
    QSkinButton* CreateButton() const { return createBtn_; }
    // The Tarvo edition's button beside it: the header's search window on
    // the messages, for the current team.
    QSkinButton* SearchContentsButton() const { return searchContentsBtn_; }
    void OnSearchContents();
    QProgressDialog* ExitProgress() const;
    QVector<qint64> PendingExitRooms() const;
    void ShowExitProgress();
    // Posts the report of a finished direct transfer into its room.
    void PostFileTransferReport(int result, qint64 room, const QString& peer, const QString& files);
    static QString FileTransferReportText(const QString& me, const QString& peer, const QString& files);
    // The pause between two rooms of a leave sequence.
    int exitStepMs = 1000;

    // Room backup
    // Backs up the rooms into a folder the user picks; one backup window at
    // a time (an open one is brought forward instead).
    void BackupRooms(QWidget* parent, const QVector<room_item_info>& rooms);
    void StartRoomBackup(QWidget* parent, const QVector<room_item_info>& rooms);
    QWidget* BackupDialog() const;
    // Edition 1's backup of one room over a period; at most one at a time.
    void StartPeriodBackup(QWidget* parent, const QVector<room_item_info>& rooms);
    QDialog* PeriodBackupDialog() const;
    void OnBackupChattingRoom();

    // Room search
    // The current team's rooms whose title or member names hold the text
    // (ignoring case), or whose owner's name does for the own room (with
    // case), in the search order: pinned, own, active, one-to-one, newest.
    void SearchRooms(const QString& text, QVector<room_info>& results) const;
    void ShowSearchResults(const QString& text);
    QuickChatListWidget* SearchList() const { return searchList_; }
    QRect SearchClearIconRect() const;

    // Messages of closed windows still going out, and whether any are.
    int HandedOverSendCount() const;

signals:
    // The last client sending messages of closed windows has gone.
    void sig_HandedOverSendsDone();

public slots:
    // Room search
    void OnSearchEditTextChanged(const QString& text);
    void OnSearchEditReturnPressed();
    void OnSearchListItemSelected(QListWidgetItem* item);
    void OnSearchListItemProfileClicked(qint64 team, qint64 user, qint64 third);
    void OnSearchListScrollStop(const QModelIndex& first, const QModelIndex& last);

public slots:
    // Called directly, these act on the selected rooms; from the room menu,
    // on the rooms it was opened for, wherever a live event has moved them.
    void OnSetAlert();
    void OnPinChattingRoom();
    void OnRenameRoom();
    void OnExitChattingRoom();
    void RequestMultiDeleteRoom();
    void PickUsersAndStartChatting();
    void OnEventUpdateRoomMsg(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateReadCount(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateRoomState(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateBanishRoom(const get_events_Ret::Event_Chat* e);

    void OnRoomListDoubleClick(const QModelIndex& index);
    void OnChattingDlgDestroyed(qint64 room);
    void OnScrollVisibleUser(const QModelIndex& first, const QModelIndex& last);
    void OnRButtonClicked(QPoint globalPt, QModelIndex index);
    void OnDropFile(qint64 room, QList<QUrl>& urls);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void _get_rooms_finished_callback(void* key, get_rooms_Ret* record);
    static void _get_room_finished_callback(void* key, get_room_Ret* record);
    static void _get_room_state_finished_callback(void* key, get_room_Ret* record);
    static void _post_room_finished_callback(void* self, post_room_Ret* record);
    static void _get_user_pcstatus_finished_callback(void* self, get_user_pcstatus_team_Ret* record);

    // get_room for the room, numbered so that an older reply overtaking a
    // newer one is dropped. While one runs, the next waits for its reply
    // and the gathering delay after it (roomGate_).
    void SendGetRoom(qint64 room, bool stateEvent);
    bool StartRoomFetch(qint64 room);
    // The room's fetch answered: the one asked for meanwhile goes out.
    void EndRoomFetch(qint64 room);
    // The reply's dialog for a success that is the newest reply for its room;
    // null otherwise. A newest 404 removes the room. stateReply: a state
    // event asked for the fetch too.
    static RoomListDlg* TakeRoomReply(void* key, const get_room_Ret& record, bool* stateReply = nullptr);
    void ApplyRoomState(const get_room_Ret& reply);
    void UpdateChatWindowRoom(room_item_info& row, bool closeWhenLeft);
    ChattingDlg* ActivateChatWindow(qint64 room, const chat_start_param& param);
    void CloseForeignChatWindows();
    void StoreTeamTotals();
    void SendPostRoom(qint64 team, const QVector<qint64>& users, const QString& name, const chat_start_param& param);
    void ShowInfo(const QString& text);
    // Room actions
    void SetupContextMenu();
    void SetAlertOf(const QVector<qint64>& rooms);
    void PinRoomOf(const QVector<qint64>& rooms);
    void ExitRoomsOf(const QVector<qint64>& rooms);
    bool AskYesNo(const QString& text);
    static void _put_room_alert_finished_callback(void* key, put_room_Ret* record);
    static void _put_room_name_finished_callback(void* key, put_room_Ret* record);
    static void _put_room_pin_finished_callback(void* key, put_room_pin_Ret* record);
    static void _delete_room_finished_callback(void* key, delete_room_Ret* record);
    static void _post_report_finished_callback(void* key, post_message_Ret* record);
    // Messages of a closed window: sent on by its client, taken over here.
    void AdoptSends(Zentroapi* client, const room_item_info& room);
    static void _handed_over_message_finished_callback(void* client, post_message_Ret* record);
    void OnHandedOverMessageAnswered(Zentroapi* client, const post_message_Ret& record);
    // Room search
    void SetupRoomSearch();
    bool FilterRoomSearchEvent(QObject* watched, QEvent* event);

    QWidget* searchWidget_ = nullptr;
    ContextEdit* searchEdit_ = nullptr;
    QSkinButton* createBtn_ = nullptr;
    QSkinButton* searchContentsBtn_ = nullptr;
    RoomListView* roomList_ = nullptr;
    Zentroapi* client_ = nullptr;
    bool firstShow_ = true;
    bool roomsLoaded_ = false;
    quint64 roomsLoadSerial_ = 0; // the last load's; earlier answers are dropped
    QMap<qint64, QPointer<ChattingDlg>> openChats_;
    // The clients still sending messages of closed windows, with their rooms.
    QHash<Zentroapi*, room_item_info> handedOverSends_;
    // What travels with a post_room request until its reply.
    QHash<quint64, chat_start_param> pendingStarts_;
    quint64 nextStart_ = 0;
    // The newest get_room reply applied per room.
    QHash<qint64, quint64> appliedRoomSerial_;
    // Per room: what the events asked for since its last fetch went out.
    struct RoomFetch
    {
        bool messageWaiting = false;
        bool stateWaiting = false;
    };
    QHash<qint64, RoomFetch> roomFetches_;
    FetchGate roomGate_ { this, [this](const FetchGate::Key& key) { return StartRoomFetch(key.first); } };
    // Visible ranges waiting for the picture and presence pass.
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> pendingRanges_;
    bool rangePassRunning_ = false;
    // Room actions
    QMenu* contextMenu_ = nullptr;
    QAction* alertAction_ = nullptr;
    QAction* backupAction_ = nullptr;
    QPointer<QWidget> backupDlg_;
    QPointer<QDialog> periodDlg_;
    QPointer<SimpleTextEditDlg> renameEditor_;
    QAction* pinAction_ = nullptr;
    QAction* renameAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    // The rooms of the open menu, taken when it opened.
    QVector<qint64> menuRooms_;
    QVector<room_item_info> pendingExits_;
    QPointer<QProgressDialog> exitProgress_;
    QTimer* exitTimer_ = nullptr;
    quint64 exitSequence_ = 0;
    // Room search
    QuickChatListWidget* searchList_ = nullptr;
    QuickChatSearchField* searchField_ = nullptr;
    bool searchReturnRunning_ = false;
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> searchRanges_;
    bool searchRangePassRunning_ = false;
    mutable RoomSearchTexts searchTexts_;
};
