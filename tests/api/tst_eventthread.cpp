#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/CustomEventNotify.h"
#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "common/UserActivity.h"

#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {

// Stands for the main window: collects logout requests.
class Receiver : public QObject
{
public:
    QList<int> codes;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == CustomEventNotify::EventType) {
            codes << static_cast<CustomEventNotify*>(e)->code;
            return true;
        }
        return QObject::event(e);
    }
};

// Stands for an open chat window.
class ChatWindow : public QObject
{
    Q_OBJECT
public:
    QList<quint64> recent;
    int readCounts = 0;
    QList<quint64> retrieved;

public slots:
    void OnEventUpdateRecentMsgs(quint64 user) { recent << user; }
    void OnEventUpdateReadCount(quint64, quint64) { ++readCounts; }
    void OnEventRetrieveMsg(quint64, quint64, quint64 msg) { retrieved << msg; }
};

TestReply events(const QByteArray& list)
{
    return TestReply::raw("{\"events\":[" + list + "]}");
}

} // namespace

class TestEventThread : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<ResponseEventThread> thread_;
    Receiver receiver_;
    QStringList seen_; // "signal:code" in delivery order
    QMutex pausesMutex_;
    QVector<int> pauses_; // written by the worker through the pause hook
    QList<bool> offline_; // the offline marks, in order
    QList<int> pausesAtOffline_; // the pauses taken when each came
    QList<int> seenAtOffline_; // the signals seen when each came

    void start()
    {
        thread_ = std::make_unique<ResponseEventThread>();
        auto note = [this](const char* name) {
            return [this, name](const get_events_Ret::Event* e) {
                QVERIFY(QThread::currentThread() == QCoreApplication::instance()->thread());
                seen_ << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(e->EventType);
            };
        };
        connect(thread_.get(), &ResponseEventThread::sig_UpdateRoomMsgEvent, this, note("room"));
        connect(thread_.get(), &ResponseEventThread::sig_NewFeedEvent, this, note("feed"));
        connect(thread_.get(), &ResponseEventThread::sig_NotifyEvent, this, note("notify"));
        connect(thread_.get(), &ResponseEventThread::sig_NewsEvent, this, note("news"));
        connect(thread_.get(), &ResponseEventThread::sig_UserEvent, this, note("user"));
        connect(thread_.get(), &ResponseEventThread::sig_TodoEvent, this, note("todo"));
        connect(thread_.get(), &ResponseEventThread::sig_ScheduleEvent, this, note("schedule"));
        connect(thread_.get(), &ResponseEventThread::sig_NewVoteItemAddEvent, this, note("voteitem"));
        connect(thread_.get(), &ResponseEventThread::sig_Refresh, this, [this] { seen_ << "refresh"; });
        connect(thread_.get(), &ResponseEventThread::sig_Token, this, [this] { seen_ << "token"; });
        connect(thread_.get(), &ResponseEventThread::sig_Offline, this, [this](bool offline) {
            offline_ << offline;
            pausesAtOffline_ << pausesTaken().size();
            seenAtOffline_ << seen_.size();
        });
        thread_->start();
    }

    // Records every pause the loop takes and makes it a millisecond long.
    void watchPauses()
    {
        ResponseEventThread::SetPauseHook([this](int ms) {
            QMutexLocker lock(&pausesMutex_);
            pauses_ << ms;
            return 1;
        });
    }

    QVector<int> pausesTaken()
    {
        QMutexLocker lock(&pausesMutex_);
        return pauses_;
    }

    bool stop(int withinMs = 5000)
    {
        if (!thread_)
            return true;
        QElapsedTimer t;
        t.start();
        thread_->exit(0);
        const bool done = thread_->wait(withinMs);
        if (done)
            thread_.reset();
        return done && t.elapsed() < withinMs;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        ResponseEventThread::SetPauses(20, 20);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-thread", "ref", 0);
        Zentroapi::SetPollTimings(0, 2);
        Zentroapi::SetEventReceiver(&receiver_);
        Zentroapi::SetSuspended(false);
        ResponseEventThread::SetPauses(20, 20);
        receiver_.codes.clear();
        seen_.clear();
        pauses_.clear();
        offline_.clear();
        pausesAtOffline_.clear();
        seenAtOffline_.clear();
    }

    void cleanup()
    {
        QVERIFY(stop());
        ResponseEventThread::SetPauseHook({});
        service_.reset();
    }

    void pushedEventsArriveInOrderOnTheGuiThread()
    {
        service_->routeLongPoll("GET", "/v3/events", 1500, TestReply::empty(204));
        SetUserActive(true);
        Zentroapi::SetLocalAddress("10.1.2.3");
        start();
        QTRY_COMPARE(service_->heldCount("/v3/events"), 1);
        QCOMPARE(service_->lastRequest().rawQuery, QByteArray("ip=10.1.2.3&state=1"));
        // One answer holding a feed, a chat and a user event: dispatched by category.
        service_->push("/v3/events", events(R"({"type":"feed.feed","feed":{"feed":1}},
                                              {"type":"chat.message","chat":{"room":2}},
                                              {"type":"user.approval","user":{"user":3}})"));
        QTRY_COMPARE(seen_.size(), 5);
        QCOMPARE(seen_, QStringList({ "room:1", "feed:8", "notify:8", "news:8", "user:32" }));
        // The next poll goes out only after the answer was applied.
        QTRY_COMPARE(service_->heldCount("/v3/events"), 1);
        service_->push("/v3/events", events(R"({"type":"todo.remind","todo":{"todo":4}},
                                              {"type":"vote.itemadd","vote":{"vote":5}},
                                              {"type":"schedule.remind","schedule":{"schedule":6}})"));
        QTRY_COMPARE(seen_.size(), 8);
        // Reminders and item additions raise no news.
        QCOMPARE(seen_.mid(5), QStringList({ "voteitem:49", "todo:57", "schedule:63" }));
        Zentroapi::SetLocalAddress(QString());
    }

    void emptyAndNoContentPollsGoOn()
    {
        service_->routeSequence(
            "GET", "/v3/events",
            { TestReply::empty(204), TestReply::raw("{}"), TestReply::raw(R"({"events":[]})"),
              events(R"({"type":"chat.message","chat":{"room":1}})"), TestReply::never() });
        start();
        QTRY_COMPARE(seen_, QStringList({ "room:1" }));
        QVERIFY(service_->requestCount() >= 4);
        QVERIFY(receiver_.codes.isEmpty());
    }

    void elevenFailuresEndTheSession()
    {
        service_->route("GET", "/v3/events", TestReply::raw("{}", 500));
        start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver_.codes, QList<int> { 1 }, 10000);
        QVERIFY(thread_->wait(2000));
        QCOMPARE(service_->requestCount(), 11);
    }

    void tenFailuresThenSuccessRefreshes()
    {
        QList<TestReply> replies;
        for (int i = 0; i < 10; ++i)
            replies << TestReply::raw("{}", 500);
        replies << TestReply::raw(R"({"events":[{"type":"chat.message","chat":{"room":9}}]})");
        replies << TestReply::never();
        service_->routeSequence("GET", "/v3/events", replies);
        start();
        QTRY_COMPARE_WITH_TIMEOUT(seen_, QStringList({ "refresh", "room:1" }), 10000);
        QVERIFY(receiver_.codes.isEmpty());
    }

    // A connection closed or reset before the answer is whole is a failed
    // poll as a refused one is: eleven in a row end the session.
    void closedConnectionsCountAsFailures_data()
    {
        QTest::addColumn<TestReply>("failure");
        QTest::newRow("closed") << TestReply::dropped();
        QTest::newRow("reset") << TestReply::reset();
    }

    void closedConnectionsCountAsFailures()
    {
        QFETCH(TestReply, failure);
        service_->route("GET", "/v3/events", failure);
        start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver_.codes, QList<int> { 1 }, 15000);
        QVERIFY(thread_->wait(2000));
        // The network layer sends a request once more by itself when a kept
        // connection closes before its answer: at least one request a poll.
        QVERIFY(service_->requestCount() >= 11);
    }

    // The pause the loop takes after each kind of answer: the poll pause
    // after an empty answer and after a closed connection, the error pause
    // after a counted failure, and none after an answer with events.
    void pauses_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("pauseMs"); // 0: none
        QTest::newRow("empty answer: poll pause") << TestReply::empty(204) << 1000;
        QTest::newRow("closed connection: error pause") << TestReply::dropped() << 600;
        QTest::newRow("failure: error pause") << TestReply::raw("{}", 500) << 600;
        QTest::newRow("events: no pause") << events(R"({"type":"chat.message","chat":{"room":1}})") << 0;
    }

    void pauses()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, pauseMs);
        Zentroapi::SetPollTimings(1, 5);
        ResponseEventThread::SetPauses(600, 20);
        watchPauses();
        service_->route("GET", "/v3/events", reply);
        start();
        // A closed connection is sent again once by the network layer itself,
        // so four requests make at least two polls.
        QTRY_VERIFY(service_->requestCount() >= 4);
        QVERIFY(stop());
        const QVector<int> taken = pausesTaken();
        if (pauseMs == 0) {
            QCOMPARE(taken, QVector<int>());
        } else {
            QVERIFY(!taken.isEmpty());
            QCOMPARE(taken, QVector<int>(taken.size(), pauseMs));
        }
    }

    // A poll that meets no service shows the program offline as soon as a
    // request would have been told as much: at the second refusal in a row
    // (a request is sent once more before it is told), or once a poll has
    // waited its whole wait unanswered. The polls go on meanwhile, and the
    // first answer takes the mark back. A service that answers, if only
    // with errors, is there.
    void offlineWhileThePollMeetsNoService_data()
    {
        QTest::addColumn<QString>("failure"); // "refused", "unanswered", "errors"
        QTest::addColumn<int>("pausesBefore"); // the error pauses before the mark
        QTest::newRow("refused") << "refused" << 1;
        QTest::newRow("no answer") << "unanswered" << 0;
        QTest::newRow("errors of the service") << "errors" << -1;
    }

    void offlineWhileThePollMeetsNoService()
    {
        QFETCH(QString, failure);
        QFETCH(int, pausesBefore);
        Zentroapi::SetPollTimings(0, 1);
        // The refused polls wait after the mark until the service is there
        // again, rather than running into the eleventh failure at once.
        QSemaphore reachable;
        ResponseEventThread::SetPauseHook([&](int ms) {
            int taken = 0;
            {
                QMutexLocker lock(&pausesMutex_);
                pauses_ << ms;
                taken = pauses_.size();
            }
            if (failure == "refused" && taken == 2)
                reachable.tryAcquire(1, 10000);
            return 1;
        });
        const auto release = qScopeGuard([&reachable] { reachable.release(); });
        const QByteArray answer = R"({"type":"chat.message","chat":{"room":7}})";
        if (failure == "refused") {
            UseOnlyServer(ApiServer::Api, *service_);
            service_->routeSequence("GET", "/v3/events", { events(answer), TestReply::never() });
        } else if (failure == "unanswered") {
            service_->routeSequence("GET", "/v3/events",
                                    { TestReply::never(), events(answer), TestReply::never() });
        } else {
            service_->route("GET", "/v3/events", TestReply::raw("{}", 500));
        }
        start();
        if (pausesBefore < 0) {
            // The marker: the eleventh failure ends the session.
            QTRY_COMPARE_WITH_TIMEOUT(receiver_.codes, QList<int> { 1 }, 10000);
            QVERIFY(thread_->wait(2000));
            QCOMPARE(offline_, QList<bool>());
            return;
        }
        // What came at the mark, read when it came: on a loaded machine the
        // polls after it (the next unanswered too) may be over by the check.
        QTRY_VERIFY_WITH_TIMEOUT(!offline_.isEmpty(), 10000);
        QCOMPARE(offline_.first(), true);
        QCOMPARE(pausesAtOffline_.first(), pausesBefore);
        QCOMPARE(seenAtOffline_.first(), 0);
        if (failure == "refused") {
            const ServerInfo s { false, service_->hostAndPort() };
            Zentroapi::SetServers(false, s, s, s, s, s);
            reachable.release();
        }
        QTRY_VERIFY_WITH_TIMEOUT(offline_.size() >= 2, 10000);
        QCOMPARE(offline_.mid(0, 2), QList<bool>({ true, false }));
        QTRY_COMPARE(seen_, QStringList({ "refresh", "room:1" }));
        QVERIFY(receiver_.codes.isEmpty());
    }

    // Every way a poll ends unheard by the service: marked offline at the
    // second such poll in a row (a poll that waited its whole wait at the
    // first), the mark gone with the first answer, and no sign-out on the
    // way. A gateway's 502, 503 or 504 is no answer of the service.
    void offlineAtTheSecondFailedPoll_data()
    {
        QTest::addColumn<TestReply>("failure"); // Normal with status 0: refused
        QTest::addColumn<int>("pausesBefore");
        const QByteArray body = R"({"events":[{"type":"chat.message","chat":{"room":3}}]})";
        QTest::newRow("refused") << TestReply::empty(0) << 1;
        QTest::newRow("closed before the head") << TestReply::dropped() << 1;
        QTest::newRow("reset before the head") << TestReply::reset() << 1;
        QTest::newRow("reset mid-head") << TestReply::reset("HTTP/1.1 200 OK\r\nContent-Le") << 1;
        QTest::newRow("closed mid-body") << TestReply::droppedMidBody(body, 9) << 1;
        QTest::newRow("stalled") << TestReply::never() << 0;
        QTest::newRow("502") << TestReply::raw("<html>Bad Gateway</html>", 502, "text/html") << 1;
        QTest::newRow("503") << TestReply::raw("<html>Service Unavailable</html>", 503, "text/html") << 1;
        QTest::newRow("504") << TestReply::empty(504) << 1;
    }

    void offlineAtTheSecondFailedPoll()
    {
        QFETCH(TestReply, failure);
        QFETCH(int, pausesBefore);
        const bool refused = failure.kind == TestReply::Normal && failure.status == 0;
        Zentroapi::SetPollTimings(0, 1);
        // The failed polls wait after the mark until the service answers again.
        QSemaphore back;
        ResponseEventThread::SetPauseHook([&](int ms) {
            int taken = 0;
            {
                QMutexLocker lock(&pausesMutex_);
                pauses_ << ms;
                taken = pauses_.size();
            }
            if (taken == pausesBefore + 1)
                back.tryAcquire(1, 15000);
            return 1;
        });
        const auto release = qScopeGuard([&back] { back.release(); });
        if (refused)
            UseOnlyServer(ApiServer::Api, *service_);
        else
            service_->route("GET", "/v3/events", failure);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!offline_.isEmpty(), 15000);
        QCOMPARE(offline_.first(), true);
        QCOMPARE(pausesAtOffline_.first(), pausesBefore);
        QCOMPARE(seenAtOffline_.first(), 0);
        if (refused) {
            const ServerInfo s { false, service_->hostAndPort() };
            Zentroapi::SetServers(false, s, s, s, s, s);
        }
        service_->routeSequence("GET", "/v3/events",
                                { events(R"({"type":"chat.message","chat":{"room":7}})"), TestReply::never() });
        back.release();
        QTRY_VERIFY_WITH_TIMEOUT(offline_.size() >= 2, 10000);
        QCOMPARE(offline_, QList<bool>({ true, false }));
        QTRY_COMPARE(seen_, QStringList({ "refresh", "room:1" }));
        QVERIFY(receiver_.codes.isEmpty());
    }

    // Shown offline, the mark goes with the answer of any other request to
    // the service, and the poll goes out again at once: one that hangs on a
    // connection the network took with it does not hold the mark.
    void anotherAnswerEndsTheMarkAndSendsThePollAgain()
    {
        Zentroapi::SetPollTimings(0, 30);
        ResponseEventThread::SetPauses(60000, 20);
        service_->routeSequence("GET", "/v3/events",
                                { TestReply::reset(), TestReply::reset(), TestReply::never(),
                                  events(R"({"type":"chat.message","chat":{"room":7}})"), TestReply::never() });
        ResponseEventThread::SetPauseHook([](int ms) { return ms == 60000 ? 1 : ms; });
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!offline_.isEmpty(), 10000);
        QCOMPARE(offline_, QList<bool>({ true }));
        // The third poll hangs, as one on a dead link would, for its whole wait.
        QTRY_COMPARE(service_->requestCount(), 3);
        service_->route("GET", "/", TestReply::raw(R"({"version":"1"})"));
        Zentroapi other;
        get_event_base_Arg arg;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(other.get_event_base(arg, this, [](void*, get_event_base_Ret*) {}));
        QTRY_COMPARE(offline_, QList<bool>({ true, false }));
        QTRY_COMPARE(seen_, QStringList({ "refresh", "room:1" }));
        QVERIFY2(clock.elapsed() < 10000, QByteArray::number(clock.elapsed()));
        QVERIFY(receiver_.codes.isEmpty());
    }

    void unauthorisedAsksForAToken()
    {
        service_->routeSequence("GET", "/v3/events",
                                { TestReply::raw(R"({"error":"invalid_token"})", 401), TestReply::never() });
        start();
        QTRY_COMPARE(seen_, QStringList({ "token" }));
    }

    void tokenTimer_data()
    {
        QTest::addColumn<int>("lifetime");
        QTest::addColumn<bool>("fires");
        QTest::newRow("20 s gives the one-second floor") << 20 << true;
        QTest::newRow("no lifetime, no timer") << 0 << false;
    }

    void tokenTimer()
    {
        QFETCH(int, lifetime);
        QFETCH(bool, fires);
        Zentroapi::SetTokens("Bearer", "tok-thread", "ref", lifetime);
        service_->routeLongPoll("GET", "/v3/events", 3000, TestReply::empty(204));
        start();
        if (fires) {
            QTRY_COMPARE_WITH_TIMEOUT(seen_, QStringList({ "token" }), 3000);
        } else {
            QTest::qWait(1500);
            QVERIFY(seen_.isEmpty());
        }
    }

    void sessionEndingEvents_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("password changed") << QByteArray("password") << 3;
        QTest::newRow("signed in elsewhere") << QByteArray("multilogin") << 4;
        QTest::newRow("account dropped") << QByteArray("drop") << 5;
    }

    void sessionEndingEvents()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, code);
        service_->route(
            "GET", "/v3/events",
            events("{\"type\":\"user." + name + "\",\"user\":{}},{\"type\":\"user.approval\",\"user\":{}}"));
        start();
        QTRY_COMPARE(receiver_.codes, QList<int> { code });
        QVERIFY(thread_->wait(2000));
        // The event after the ending one is not handled.
        QVERIFY(!seen_.contains("user:32"));
        QCOMPARE(service_->requestCount(), 1);
    }

    void chatFollowUpReachesOnlyTheOpenWindow()
    {
        service_->routeSequence("GET", "/v3/events",
                                { events(R"({"type":"chat.message","chat":{"room":5,"user":44}},
                                            {"type":"chat.message","chat":{"room":6,"user":45}},
                                            {"type":"chat.read","chat":{"room":5}},
                                            {"type":"chat.retrieve","chat":{"team":1,"room":5,"msg":99}})"),
                                  TestReply::never() });
        ChatWindow open;
        thread_ = std::make_unique<ResponseEventThread>();
        thread_->SetChatWindowFinder(
            [&open](qint64 room) -> QObject* { return room == 5 ? &open : nullptr; });
        int roomEvents = 0;
        connect(thread_.get(), &ResponseEventThread::sig_UpdateRoomMsgEvent, this, [&] { ++roomEvents; });
        thread_->start();
        QTRY_COMPARE(open.retrieved, QList<quint64> { 99 });
        QCOMPARE(open.recent, QList<quint64> { 44 });
        QCOMPARE(open.readCounts, 1);
        QCOMPARE(roomEvents, 2);
    }

    // The GUI opens and closes chat windows while events are dispatched: the
    // window is looked up on the GUI thread after the room list has applied
    // the event, so a window closed by then is not reached and one opened by
    // then is.
    void chatWindowLookupFollowsTheGui()
    {
        service_->routeSequence("GET", "/v3/events",
                                { events(R"({"type":"chat.message","chat":{"room":5,"user":44}},
                                            {"type":"chat.message","chat":{"room":5,"user":45}})"),
                                  TestReply::never() });
        QPointer<ChatWindow> window = new ChatWindow;
        QPointer<ChatWindow> closed = window;
        bool lookupsOnGui = true;
        int lookups = 0;
        thread_ = std::make_unique<ResponseEventThread>();
        thread_->SetChatWindowFinder([&](qint64 room) -> QObject* {
            ++lookups;
            lookupsOnGui = lookupsOnGui && QThread::currentThread() == QCoreApplication::instance()->thread();
            return room == 5 ? window.data() : nullptr;
        });
        int roomEvents = 0;
        connect(thread_.get(), &ResponseEventThread::sig_UpdateRoomMsgEvent, this, [&] {
            // The first event closes the room's window, the second opens a new one.
            if (++roomEvents == 1)
                delete window.data();
            else
                window = new ChatWindow;
        });
        thread_->start();
        QTRY_COMPARE(lookups, 2);
        QVERIFY(lookupsOnGui);
        QVERIFY(closed.isNull());
        QVERIFY(window);
        QCOMPARE(window->recent, QList<quint64> { 45 });
        delete window.data();
    }

    void noRoomListSkipsRoomEvents()
    {
        service_->routeSequence("GET", "/v3/events",
                                { events(R"({"type":"chat.message","chat":{"room":5}},
                                            {"type":"feed.feed","feed":{}})"),
                                  TestReply::never() });
        thread_ = std::make_unique<ResponseEventThread>();
        thread_->SetRoomListPresent(false);
        connect(thread_.get(), &ResponseEventThread::sig_UpdateRoomMsgEvent, this,
                [this] { seen_ << "room"; });
        connect(thread_.get(), &ResponseEventThread::sig_NewFeedEvent, this, [this] { seen_ << "feed"; });
        thread_->start();
        QTRY_COMPARE(seen_, QStringList({ "feed" }));
    }

    void suspendedSendsNothing()
    {
        service_->route("GET", "/v3/events", TestReply::empty(204));
        Zentroapi::SetSuspended(true);
        ResponseEventThread::SetPauses(20, 700);
        watchPauses();
        start();
        QTRY_VERIFY(pausesTaken().size() >= 3);
        QCOMPARE(service_->requestCount(), 0);
        const QVector<int> taken = pausesTaken();
        QCOMPARE(taken, QVector<int>(taken.size(), 700));
        Zentroapi::SetSuspended(false);
        QTRY_VERIFY(service_->requestCount() > 0);
    }

    void stopWhilePollIsHeld()
    {
        service_->routeLongPoll("GET", "/v3/events", 30000, TestReply::empty(204));
        start();
        QTRY_COMPARE(service_->heldCount("/v3/events"), 1);
        QVERIFY(stop(1000));
    }

    void stopWhileAnEventIsBeingDispatched()
    {
        service_->routeSequence("GET", "/v3/events",
                                { events(R"({"type":"feed.feed","feed":{}},{"type":"feed.reply","feed":{}})"),
                                  TestReply::never() });
        thread_ = std::make_unique<ResponseEventThread>();
        bool stoppedInTime = false;
        int feeds = 0;
        // The owner stops the thread from inside a slot, while the worker
        // waits for this very delivery: neither may wait for the other.
        connect(thread_.get(), &ResponseEventThread::sig_NewFeedEvent, this, [&] {
            ++feeds;
            QElapsedTimer t;
            t.start();
            thread_->exit(0);
            stoppedInTime = thread_->wait(5000) && t.elapsed() < 2000;
        });
        connect(thread_.get(), &ResponseEventThread::sig_NewReplyEvent, this, [&] { ++feeds; });
        thread_->start();
        QTRY_VERIFY(stoppedInTime);
        testkit::deliverPostedEvents(); // the stopped thread's last signals
        // The rest of the answer is not delivered once stopping began.
        QCOMPARE(feeds, 1);
        thread_.reset();
    }
};

ZENTRO_TEST_MAIN(TestEventThread)
#include "tst_eventthread.moc"
