#pragma once

#include "api/records/event_records.h"

#include <QPointer>
#include <QWidget>

class DebugDlg;
class QAction;
class QLabel;
class QToolButton;
class get_edge_config_Ret;
class ResponseEventThread;
class RoomListDlg;
class VersionDlg;

// The main window's central widget, a process-wide singleton created on
// first use. Until a user signs in it shows the program's name and version.
class HeadWidget : public QWidget
{
    Q_OBJECT
public:
    static HeadWidget* instance();
    ~HeadWidget() override;

    // Opens the one-to-one chat with the account in the team; nothing for
    // team 0 or an empty account.
    void StartChatWithAccount(qint64 team, const QString& account);

    // The event channel of the session: StartSession reads its timings and
    // starts the thread; FinalEventThread stops it at logout.
    void StartSession();
    void InitEventThread();
    void FinalEventThread();
    ResponseEventThread* EventThread() const { return eventThread_; }
    RoomListDlg* GetRoomListDlg() const;

    // The signed-in account under the program's name; empty for nobody.
    void ShowSignedInAccount(const QString& account);

    // The developer dialog, at most one; nothing while one is open.
    void ShowDebugDlg();
    DebugDlg* GetDebugDlg() const;
    VersionDlg* GetVersionDlg() const;

public slots:
    // The "about" entry: the version dialog, raised when already open.
    void OnVersionAction();
    // The service's notices page, the support address and the home page.
    void OnNoticeAction();
    void OnSupportAction();
    void OnHomePageAction();
    // Asks first; on Yes the saved sign-in is dropped and the session ends.
    void OnLogOutAction();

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
    void OnEventNewNote(const get_events_Ret::Event_Note* e);
    void OnEventReadNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNoteAll(const get_events_Ret::Event_Note* e);
    void OnEventNewVote(const get_events_Ret::Event_Vote* e);
    void OnEventRemoveVote(const get_events_Ret::Event_Vote* e);
    void OnEventRemoveVotes(const get_events_Ret::Event_Vote* e);
    void OnEventPickVote(const get_events_Ret::Event_Vote* e);
    void OnEventVoteEnd(const get_events_Ret::Event_Vote* e);
    void OnEventNewVoteItemAdd(const get_events_Ret::Event_Vote* e);
    void OnEventVoteRemind(const get_events_Ret::Event_Vote* e);
    void OnEventTodo(const get_events_Ret::Event_Todo* e);
    void OnEventSchedule(const get_events_Ret::Event_Schedule* e);

private:
    static void OnEventBase(void* self, get_event_base_Ret* record);
    static void OnEdgeConfig(void* self, get_edge_config_Ret* record);

    explicit HeadWidget(QWidget* parent = nullptr);

    QLabel* iconLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    QToolButton* menuButton_ = nullptr;
    QAction* lockAction_ = nullptr;
    ResponseEventThread* eventThread_ = nullptr;
    QPointer<RoomListDlg> roomList_;
    QPointer<DebugDlg> debugDlg_;
    QPointer<VersionDlg> versionDlg_;
    class Zentroapi* client_ = nullptr;
};
