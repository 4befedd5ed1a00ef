#pragma once

#include "api/records/event_records.h"

class Zentroapi;

#include <QMutex>
#include <QSemaphore>
#include <QSharedPointer>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

// The worker that keeps the long-poll event channel open for the session.
// It polls on its own thread; every answer is handed to the GUI thread, which
// emits this object's signals there (so receivers run on the GUI thread and
// the record pointers stay valid while their slots run), and the worker waits
// until the answer has been applied before it polls again. The worker never
// blocks on the GUI while it is asked to stop, so stopping cannot deadlock.
class ResponseEventThread : public QThread
{
    Q_OBJECT
public:
    explicit ResponseEventThread(QObject* parent = nullptr);
    ~ResponseEventThread() override;

    // Asks the thread to stop: a waiting poll returns at once and a pause
    // ends early. Safe from any thread.
    void exit(int retcode = 0);
    bool ExitRequested() const { return exit_.load(); }

    // Finds the open chat window of a room (GUI thread); the owner sets it.
    void SetChatWindowFinder(const std::function<QObject*(qint64 room)>& finder);
    // False skips the room events (there is no room list).
    void SetRoomListPresent(bool present);

    // Pauses of the loop, in milliseconds; tests shorten them.
    static void SetPauses(int errorPauseMs, int suspendPauseMs);
    // Tests see every pause the loop takes: the hook gets its length in
    // milliseconds and returns how long to wait instead. Set it only while no
    // thread runs; an empty hook waits the pause itself.
    using PauseHook = std::function<int(int ms)>;
    static void SetPauseHook(const PauseHook& hook);
    // Whether the user receives notices only (the QB edition's "UseOnlyArimi"):
    // then only the notice and user events are dispatched. It reads the user's
    // settings, a layer above; main/ sets it as the program loads.
    static void SetNoticesOnlyCheck(bool (*check)());

signals:
    void sig_StartTokenTimer();
    // The channel met no service: refused, closed or reset before its
    // answer was whole, unreachable, or answered by a gateway for a service
    // it could not reach, twice in a row; or unanswered for a whole wait (a
    // poll's, or the transport's for a dead connection or a connection not
    // made). False with the next answer of the service, the poll's or any
    // other request's (which also sends the poll again at once). The polls
    // go on meanwhile.
    void sig_Offline(bool offline);
    void sig_Refresh();
    void sig_Token();
    void sig_UpdateRetrieveMsg(quint64 team, quint64 room, quint64 msg);
    void sig_UpdateRecentMsgs(quint64 user);
    void sig_UpdateReadCount(quint64 user, quint64 msg);
    void sig_UpdateRoomMsgEvent(const get_events_Ret::Event_Chat* e);
    void sig_UpdateRoomReadCount(const get_events_Ret::Event_Chat* e);
    void sig_UpdateRoomStateEvent(const get_events_Ret::Event_Chat* e);
    void sig_UpdateRoomBanishEvent(const get_events_Ret::Event_Chat* e);
    void sig_UserEvent(const get_events_Ret::Event* e);
    void sig_UserPushEvent(const get_events_Ret::Event* e);
    void sig_NotifyEvent(const get_events_Ret::Event* e);
    void sig_NewsEvent(const get_events_Ret::Event* e);
    void sig_NewFeedEvent(const get_events_Ret::Event_Feed* e);
    void sig_NewReplyEvent(const get_events_Ret::Event_Feed* e);
    void sig_NewLikeEvent(const get_events_Ret::Event_Feed* e);
    void sig_NewLikeReplyEvent(const get_events_Ret::Event_Feed* e);
    void sig_FeedAtTagEvent(const get_events_Ret::Event_Feed* e);
    void sig_FeedReplyTagEvent(const get_events_Ret::Event_Feed* e);
    void sig_DeleteFeedEvent(const get_events_Ret::Event_Feed* e);
    void sig_DeleteReplyEvent(const get_events_Ret::Event_Feed* e);
    void sig_CancelLikeEvent(const get_events_Ret::Event_Feed* e);
    void sig_CancelLikeReplyEvent(const get_events_Ret::Event_Feed* e);
    void sig_ModifyFeedEvent(const get_events_Ret::Event_Feed* e);
    void sig_ModifyReplyEvent(const get_events_Ret::Event_Feed* e);
    void sig_FeedGroupConfigChangeEvent(const get_events_Ret::Event_FeedGroup* e);
    void sig_FeedGroupNewFeedEvent(const get_events_Ret::Event_FeedGroup* e);
    void sig_NewNoteEvent(const get_events_Ret::Event_Note* e);
    void sig_ReadNoteEvent(const get_events_Ret::Event_Note* e);
    void sig_RemoveNoteEvent(const get_events_Ret::Event_Note* e);
    void sig_RemoveNoteAllEvent(const get_events_Ret::Event_Note* e);
    void sig_NewNoticeEvent(const get_events_Ret::Event_Notice* e);
    void sig_RemoveNoticeEvent(const get_events_Ret::Event_Notice* e);
    void sig_ReadNoticeEvent(const get_events_Ret::Event_Notice* e);
    void sig_NewVoteEvent(const get_events_Ret::Event_Vote* e);
    void sig_RemoveVoteEvent(const get_events_Ret::Event_Vote* e);
    void sig_RemoveVotesEvent(const get_events_Ret::Event_Vote* e);
    void sig_VoteEndEvent(const get_events_Ret::Event_Vote* e);
    void sig_NewVoteItemAddEvent(const get_events_Ret::Event_Vote* e);
    void sig_PickVoteEvent(const get_events_Ret::Event_Vote* e);
    void sig_VoteRemindEvent(const get_events_Ret::Event_Vote* e);
    void sig_TodoEvent(const get_events_Ret::Event_Todo* e);
    void sig_ScheduleEvent(const get_events_Ret::Event_Schedule* e);
    void sig_InfoP2PEvent(const get_events_Ret::Event_Etc* se);

public slots:
    void OnStartTokenTimer();

protected:
    void timerEvent(QTimerEvent* event) override;
    void run() override;

private:
    void Loop();
    // Another request had an answer of the service (any thread): a channel
    // shown offline is online again, and its poll goes again at once.
    static void OnServiceAnswered();
    void ServiceAnswered();
    // Shows the mark, or takes it back, unless it shows that already; the
    // worker waits until the GUI has it.
    void TellOffline(bool offline);
    // Sleeps on the worker; returns early when the thread is asked to stop.
    void Pause(int ms);
    // Runs work on the GUI thread and waits until it has run, or until the
    // thread is asked to stop (the work then finds the exit flag set).
    void RunOnGui(const std::function<void()>& work);
    // The same without the wait: the semaphore is released once it has run.
    QSharedPointer<QSemaphore> PostToGui(const std::function<void()>& work);
    void WaitForGui(const QSharedPointer<QSemaphore>& done);
    // GUI thread: the signals of one answer, grouped by category.
    void DispatchEvents(const get_events_Ret& answer);
    void DispatchRoom(const get_events_Ret& answer);
    void DispatchFeed(const get_events_Ret& answer);
    void DispatchFeedGroup(const get_events_Ret& answer);
    void DispatchInform(const get_events_Ret& answer);
    void DispatchTransfer(const get_events_Ret& answer);
    void DispatchNote(const get_events_Ret& answer);
    void DispatchVote(const get_events_Ret& answer);
    void DispatchTodo(const get_events_Ret& answer);
    void DispatchSchedule(const get_events_Ret& answer);
    void DispatchNotice(const get_events_Ret& answer);
    void DispatchUser(const get_events_Ret& answer);
    void EndSession(int code);
    // Emits a follow-up signal to the open chat window of the room only.
    void FollowUpInChatWindow(qint64 room, const char* signal, const char* slot,
                              const std::function<void()>& emitIt);

    std::atomic<bool> exit_ { false };
    int tokenTimerId_ = 0;
    QMutex pauseMutex_;
    QWaitCondition pauseWake_;
    std::function<QObject*(qint64)> chatWindowFinder_;
    std::atomic<bool> roomListPresent_ { true };
    // The mark as last told, and the poll's client while a poll is out;
    // both under offlineMutex_, which ServiceAnswered takes from any thread.
    QMutex offlineMutex_;
    bool offline_ = false;
    Zentroapi* polling_ = nullptr;
    // Set when another answer came while offline: the poll that ends next
    // is sent again at once, uncounted.
    std::atomic<bool> restart_ { false };
};
