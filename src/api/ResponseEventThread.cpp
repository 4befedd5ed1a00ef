#include "api/ResponseEventThread.h"

#include "api/CustomEventNotify.h"
#include "api/Zentroapi.h"
#include "common/TraceLog.h"
#include "common/UserActivity.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTimerEvent>

#include <limits>

namespace {

const QString kLoop = QStringLiteral("ResponseEventThread::Loop");
std::atomic<int> errorPauseMs { 3000 };
std::atomic<int> suspendPauseMs { 3000 };
ResponseEventThread::PauseHook pauseHook;
bool (*noticesOnly)() = nullptr;

bool inRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

// A poll that ended without an answer of the service: refused or cut,
// closed or reset before its answer was whole (1, 5, 7), no such host (8),
// a gateway's answer for a service it could not reach (502, 503, 504), or
// its wait or the transport's ran out (11, 2).
bool metNoService(int result)
{
    return result == 1 || result == 2 || result == 5 || result == 7 || result == 8 || result == 11
        || Zentroapi::GatewayFailure(result);
}

bool waitedItsWhole(int result)
{
    return result == 2 || result == 11;
}

// The event threads running, told of the answers of other requests.
QMutex runningMutex;
QList<ResponseEventThread*> running;

} // namespace

void ResponseEventThread::SetPauses(int errorPause, int suspendPause)
{
    errorPauseMs.store(errorPause);
    suspendPauseMs.store(suspendPause);
}

void ResponseEventThread::SetPauseHook(const PauseHook& hook)
{
    pauseHook = hook;
}

void ResponseEventThread::SetNoticesOnlyCheck(bool (*check)())
{
    noticesOnly = check;
}

ResponseEventThread::ResponseEventThread(QObject* parent) : QThread(parent)
{
    RegisterEventMetaTypes();
    connect(this, &ResponseEventThread::sig_StartTokenTimer, this, &ResponseEventThread::OnStartTokenTimer,
            Qt::QueuedConnection);
}

ResponseEventThread::~ResponseEventThread()
{
    // Never destroyed while running: the owner waits, or releases it on finished.
    exit(0);
    wait();
    QMutexLocker lock(&runningMutex);
    running.removeAll(this);
}

void ResponseEventThread::exit(int retcode)
{
    WriteTraceLog(2, QStringLiteral("ResponseEventThread::exit"), "[retcode:%d]", retcode);
    exit_.store(true);
    {
        QMutexLocker lock(&pauseMutex_);
        pauseWake_.wakeAll();
    }
    // Ends the event loop a waiting poll runs on the worker.
    QThread::exit(retcode);
}

void ResponseEventThread::SetChatWindowFinder(const std::function<QObject*(qint64)>& finder)
{
    chatWindowFinder_ = finder;
}

void ResponseEventThread::SetRoomListPresent(bool present)
{
    roomListPresent_.store(present);
}

void ResponseEventThread::run()
{
    {
        QMutexLocker lock(&runningMutex);
        if (!running.contains(this))
            running << this;
        Zentroapi::SetAnsweredHook(&ResponseEventThread::OnServiceAnswered);
    }
    emit sig_StartTokenTimer();
    Loop();
    QMutexLocker lock(&runningMutex);
    running.removeAll(this);
}

void ResponseEventThread::OnServiceAnswered()
{
    QMutexLocker lock(&runningMutex);
    for (ResponseEventThread* thread : qAsConst(running)) {
        // The poll's own answers are the loop's.
        if (QThread::currentThread() != thread)
            thread->ServiceAnswered();
    }
}

void ResponseEventThread::ServiceAnswered()
{
    QMutexLocker lock(&offlineMutex_);
    if (!offline_ || exit_.load())
        return;
    offline_ = false;
    WriteTraceLog(1, kLoop, "[offline:0] another request was answered");
    PostToGui([this] {
        if (!exit_.load())
            emit sig_Offline(false);
    });
    // A poll out now may hang on a connection that died with the network.
    restart_.store(true);
    if (Zentroapi* client = polling_)
        QMetaObject::invokeMethod(client, [client] { client->CancelWait(); }, Qt::QueuedConnection);
    QMutexLocker pause(&pauseMutex_);
    pauseWake_.wakeAll();
}

void ResponseEventThread::TellOffline(bool now)
{
    QSharedPointer<QSemaphore> done;
    {
        QMutexLocker lock(&offlineMutex_);
        if (now == offline_)
            return;
        offline_ = now;
        WriteTraceLog(1, kLoop, "[offline:%d]", int(now));
        // Posted under the lock: the marks reach the GUI in the order they were decided.
        done = PostToGui([this, now] {
            if (!exit_.load())
                emit sig_Offline(now);
        });
    }
    WaitForGui(done);
}

void ResponseEventThread::Pause(int ms)
{
    if (pauseHook)
        ms = pauseHook(ms);
    QMutexLocker lock(&pauseMutex_);
    // Another answer of the service while offline ends the pause too.
    if (!exit_.load() && !restart_.load())
        pauseWake_.wait(&pauseMutex_, ulong(qMax(0, ms)));
}

void ResponseEventThread::RunOnGui(const std::function<void()>& work)
{
    if (exit_.load())
        return;
    WaitForGui(PostToGui(work));
}

QSharedPointer<QSemaphore> ResponseEventThread::PostToGui(const std::function<void()>& work)
{
    // The answer stays alive with the queued work, so giving up the wait
    // for it never leaves the GUI holding a dangling record.
    auto done = QSharedPointer<QSemaphore>::create(0);
    QMetaObject::invokeMethod(
        this,
        [work, done] {
            work();
            done->release();
        },
        Qt::QueuedConnection);
    return done;
}

void ResponseEventThread::WaitForGui(const QSharedPointer<QSemaphore>& done)
{
    while (!done->tryAcquire(1, 20)) {
        if (exit_.load())
            return;
    }
}

void ResponseEventThread::Loop()
{
    WriteTraceLog(2, kLoop, "start [exit:%d, suspend:%d]", int(exit_.load()), int(Zentroapi::Suspended()));
    int errorCount = 0;
    int unanswered = 0;
    {
        QMutexLocker lock(&offlineMutex_);
        offline_ = false;
    }
    while (!exit_.load()) {
        if (Zentroapi::Suspended()) {
            Pause(suspendPauseMs.load());
            continue;
        }
        Zentroapi client;
        get_events_Arg arg;
        arg.ip = Zentroapi::LocalAddress();
        arg.state = IsUserActive() ? 1 : 0;
        auto answer = QSharedPointer<get_events_Ret>::create();
        {
            QMutexLocker lock(&offlineMutex_);
            restart_.store(false);
            polling_ = &client;
        }
        const bool answered = client.get_events(arg, *answer);
        {
            QMutexLocker lock(&offlineMutex_);
            polling_ = nullptr;
        }
        // Whatever became of this poll, the service answered another request.
        const bool restart = restart_.exchange(false);
        if (answered) {
            unanswered = 0;
            TellOffline(false);
            if (errorCount > 0) {
                RunOnGui([this] {
                    if (!exit_.load())
                        emit sig_Refresh();
                });
                Pause(errorPauseMs.load());
            }
            if (!answer->events.isEmpty())
                RunOnGui([this, answer] { DispatchEvents(*answer); });
            else
                Pause(Zentroapi::PollPause() * 1000);
            errorCount = 0;
            continue;
        }
        if (exit_.load())
            break;
        if (Zentroapi::Suspended())
            continue;
        if (restart) {
            unanswered = 0;
            continue;
        }
        const int result = answer->result;
        if (metNoService(result)) {
            ++unanswered;
            if (unanswered >= 2 || waitedItsWhole(result))
                TellOffline(true);
        } else if (result != 4 && result != 6 && result != 20) {
            // Whatever it said, the service answered.
            unanswered = 0;
            TellOffline(false);
        }
        if (result == 4) {
            // No token yet: not a failure, but no reason to spin either.
            Pause(qMax(1, Zentroapi::PollPause()) * 1000);
            continue;
        }
        ++errorCount;
        WriteTraceLog(1, kLoop, "get_events ERROR!!! [error result:%d, error count:%d, exit:%d, suspend:%d]",
                      result, errorCount, int(exit_.load()), int(Zentroapi::Suspended()));
        if (errorCount > 10) {
            WriteTraceLog(1, kLoop, "postEvent nt_event_logout [errorCount:%d]", errorCount);
            if (QObject* receiver = Zentroapi::EventReceiver())
                QCoreApplication::postEvent(receiver, new CustomEventNotify(1));
            break;
        }
        if (result == 401) {
            WriteTraceLog(1, kLoop, "[ERROR] Respons_Unauthorized");
            RunOnGui([this] {
                if (!exit_.load())
                    emit sig_Token();
            });
        }
        Pause(errorPauseMs.load());
    }
    WriteTraceLog(2, kLoop, "out [exit:%d, suspend:%d]", int(exit_.load()), int(Zentroapi::Suspended()));
}

void ResponseEventThread::OnStartTokenTimer()
{
    WriteTraceLog(2, QStringLiteral("ResponseEventThread::OnStartTokenTimer"), "%s", "");
    const int lifetime = Zentroapi::TokenLifetime();
    if (lifetime <= 0)
        return;
    // A lifetime beyond what a timer holds refreshes at the timer's limit.
    const int interval = qBound(1, lifetime - 30, std::numeric_limits<int>::max() / 1000);
    if (tokenTimerId_)
        killTimer(tokenTimerId_);
    tokenTimerId_ = startTimer(interval * 1000, Qt::CoarseTimer);
}

void ResponseEventThread::timerEvent(QTimerEvent* event)
{
    if (tokenTimerId_ && event->timerId() == tokenTimerId_) {
        killTimer(tokenTimerId_);
        tokenTimerId_ = 0;
        emit sig_Token();
    }
    QThread::timerEvent(event);
}

// ---------------------------------------------------------------- dispatch (GUI thread)

void ResponseEventThread::DispatchEvents(const get_events_Ret& answer)
{
    if (exit_.load())
        return;
    const bool onlyNotices = noticesOnly && noticesOnly();
    if (!onlyNotices) {
        DispatchRoom(answer);
        DispatchFeed(answer);
        DispatchFeedGroup(answer);
        DispatchInform(answer);
        DispatchTransfer(answer);
        DispatchNote(answer);
        DispatchVote(answer);
        DispatchTodo(answer);
        DispatchSchedule(answer);
    }
    DispatchNotice(answer);
    DispatchUser(answer);
}

void ResponseEventThread::FollowUpInChatWindow(qint64 room, const char* signal, const char* slot,
                                               const std::function<void()>& emitIt)
{
    if (exit_.load() || !chatWindowFinder_)
        return;
    QObject* window = chatWindowFinder_(room);
    if (!window)
        return;
    if (!connect(this, signal, window, slot, Qt::DirectConnection))
        return;
    emitIt();
    disconnect(this, signal, window, slot);
}

void ResponseEventThread::DispatchRoom(const get_events_Ret& answer)
{
    if (!roomListPresent_.load())
        return;
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Chat*>(event);
        if (!e)
            continue;
        switch (e->EventType) {
        case EventType::ChatMessage:
            emit sig_UpdateRoomMsgEvent(e);
            FollowUpInChatWindow(e->room, SIGNAL(sig_UpdateRecentMsgs(quint64)),
                                 SLOT(OnEventUpdateRecentMsgs(quint64)),
                                 [this, e] { emit sig_UpdateRecentMsgs(quint64(e->user)); });
            break;
        case EventType::ChatRead:
            emit sig_UpdateRoomReadCount(e);
            FollowUpInChatWindow(e->room, SIGNAL(sig_UpdateReadCount(quint64, quint64)),
                                 SLOT(OnEventUpdateReadCount(quint64, quint64)),
                                 [this, e] { emit sig_UpdateReadCount(quint64(e->user), quint64(e->msg)); });
            break;
        case EventType::ChatDetach:
        case EventType::ChatJoin:
            emit sig_UpdateRoomStateEvent(e);
            FollowUpInChatWindow(e->room, SIGNAL(sig_UpdateRecentMsgs(quint64)),
                                 SLOT(OnEventUpdateRecentMsgs(quint64)),
                                 [this] { emit sig_UpdateRecentMsgs(0); });
            break;
        case EventType::ChatForceDetach:
            emit sig_UpdateRoomBanishEvent(e);
            FollowUpInChatWindow(e->room, SIGNAL(sig_UpdateRecentMsgs(quint64)),
                                 SLOT(OnEventUpdateRecentMsgs(quint64)),
                                 [this] { emit sig_UpdateRecentMsgs(0); });
            break;
        case EventType::ChatRoom:
            emit sig_UpdateRoomStateEvent(e);
            break;
        case EventType::ChatRetrieve:
            emit sig_UpdateRoomStateEvent(e);
            FollowUpInChatWindow(e->room, SIGNAL(sig_UpdateRetrieveMsg(quint64, quint64, quint64)),
                                 SLOT(OnEventRetrieveMsg(quint64, quint64, quint64)), [this, e] {
                                     emit sig_UpdateRetrieveMsg(quint64(e->team), quint64(e->room),
                                                                quint64(e->msg));
                                 });
            break;
        default:
            break;
        }
    }
}

void ResponseEventThread::DispatchFeed(const get_events_Ret& answer)
{
    using Signal = void (ResponseEventThread::*)(const get_events_Ret::Event_Feed*);
    static const Signal feedSignals[] = {
        &ResponseEventThread::sig_NewFeedEvent,    &ResponseEventThread::sig_NewReplyEvent,
        &ResponseEventThread::sig_NewLikeEvent,    &ResponseEventThread::sig_NewLikeReplyEvent,
        &ResponseEventThread::sig_FeedAtTagEvent,  &ResponseEventThread::sig_FeedReplyTagEvent,
        &ResponseEventThread::sig_DeleteFeedEvent, &ResponseEventThread::sig_DeleteReplyEvent,
        &ResponseEventThread::sig_CancelLikeEvent, &ResponseEventThread::sig_CancelLikeReplyEvent,
    };
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Feed*>(event);
        if (!e)
            continue;
        const int code = e->EventType;
        if (inRange(code, EventType::FeedCreated, EventType::FeedRemoveLikeReply)) {
            emit(this->*feedSignals[code - EventType::FeedCreated])(e);
            if (!exit_.load())
                emit sig_NotifyEvent(e);
            if (!exit_.load())
                emit sig_NewsEvent(e);
        } else if (code == EventType::FeedChangeFeed || code == EventType::FeedChangeReply) {
            if (code == EventType::FeedChangeFeed)
                emit sig_ModifyFeedEvent(e);
            else
                emit sig_ModifyReplyEvent(e);
            if (!exit_.load())
                emit sig_NotifyEvent(e);
        } else if (code == EventType::FeedBookmark) {
            emit sig_ModifyFeedEvent(e);
        }
    }
}

void ResponseEventThread::DispatchFeedGroup(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_FeedGroup*>(event);
        if (!e)
            continue;
        const int code = e->EventType;
        if (inRange(code, EventType::FeedGroupJoin, EventType::FeedGroupConfig)) {
            emit sig_FeedGroupConfigChangeEvent(e);
            if (code != EventType::FeedGroupPublicJoin) {
                if (!exit_.load())
                    emit sig_NotifyEvent(e);
                if (!exit_.load())
                    emit sig_NewsEvent(e);
            }
        } else if (code == EventType::FeedGroupNewFeed) {
            emit sig_FeedGroupNewFeedEvent(e);
        }
    }
}

void ResponseEventThread::DispatchInform(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Inform*>(event);
        if (!e || !inRange(e->EventType, EventType::InformReadFeed, EventType::InformRemoveFeed))
            continue;
        emit sig_NotifyEvent(e);
        if (!exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::DispatchTransfer(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Etc*>(event);
        if (e && e->EventType == EventType::EtcTransfer)
            emit sig_InfoP2PEvent(e);
    }
}

void ResponseEventThread::DispatchNote(const get_events_Ret& answer)
{
    using Signal = void (ResponseEventThread::*)(const get_events_Ret::Event_Note*);
    static const Signal noteSignals[]
        = { &ResponseEventThread::sig_NewNoteEvent, &ResponseEventThread::sig_ReadNoteEvent,
            &ResponseEventThread::sig_RemoveNoteEvent, &ResponseEventThread::sig_RemoveNoteAllEvent };
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Note*>(event);
        if (!e || !inRange(e->EventType, EventType::NoteCreated, EventType::NoteRemoveNoteAll))
            continue;
        emit(this->*noteSignals[e->EventType - EventType::NoteCreated])(e);
        if (!exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::DispatchVote(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Vote*>(event);
        if (!e)
            continue;
        bool news = true;
        switch (e->EventType) {
        case EventType::VoteCreated:
        case EventType::VoteJoin:
            emit sig_NewVoteEvent(e);
            break;
        case EventType::VoteDetach:
            emit sig_RemoveVoteEvent(e);
            break;
        case EventType::VoteDetachAll:
            emit sig_RemoveVotesEvent(e);
            break;
        case EventType::VoteEnd:
            emit sig_VoteEndEvent(e);
            break;
        case EventType::VotePick:
            emit sig_PickVoteEvent(e);
            break;
        case EventType::VoteItemAdd:
            emit sig_NewVoteItemAddEvent(e);
            news = false;
            break;
        case EventType::VoteRemind:
            emit sig_VoteRemindEvent(e);
            news = false;
            break;
        default:
            news = false;
            break;
        }
        if (news && !exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::DispatchTodo(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Todo*>(event);
        if (!e || !inRange(e->EventType, EventType::TodoInformRead, EventType::TodoRemind))
            continue;
        emit sig_TodoEvent(e);
        if (e->EventType != EventType::TodoRemind && !exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::DispatchSchedule(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Schedule*>(event);
        if (!e || !inRange(e->EventType, EventType::ScheduleInformRead, EventType::ScheduleRemind))
            continue;
        emit sig_ScheduleEvent(e);
        if (e->EventType != EventType::ScheduleRemind && !exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::DispatchNotice(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_Notice*>(event);
        if (!e)
            continue;
        switch (e->EventType) {
        case EventType::NoticeCreated:
            emit sig_NewNoticeEvent(e);
            break;
        case EventType::NoticeRemoveNotice:
            emit sig_RemoveNoticeEvent(e);
            break;
        case EventType::NoticeReadNotice:
            emit sig_ReadNoticeEvent(e);
            break;
        default:
            continue;
        }
        if (!exit_.load())
            emit sig_NewsEvent(e);
    }
}

void ResponseEventThread::EndSession(int code)
{
    exit_.store(true);
    {
        QMutexLocker lock(&pauseMutex_);
        pauseWake_.wakeAll();
    }
    if (QObject* receiver = Zentroapi::EventReceiver())
        QCoreApplication::postEvent(receiver, new CustomEventNotify(code));
}

void ResponseEventThread::DispatchUser(const get_events_Ret& answer)
{
    for (const get_events_Ret::Event* event : answer.events) {
        if (exit_.load())
            return;
        const auto* e = dynamic_cast<const get_events_Ret::Event_User*>(event);
        if (!e)
            continue;
        switch (e->EventType) {
        case EventType::UserPassword:
            EndSession(3);
            break;
        case EventType::UserMultiLogin:
            EndSession(4);
            break;
        case EventType::UserDrop:
            EndSession(5);
            break;
        case EventType::UserApproval:
        case EventType::UserExit:
        case EventType::UserBlock:
            emit sig_UserEvent(e);
            break;
        case EventType::UserChangePush:
            emit sig_UserPushEvent(e);
            break;
        default:
            break;
        }
    }
}
