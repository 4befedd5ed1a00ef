#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "api/ResponseEventThread.h"
#include "common/TraceLog.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "main/HeadWidget.h"
#include "main/TrayManager.h"
#include "widgets/MsgBox.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSystemTrayIcon>

#include <atomic>
#include <memory>

using namespace login_test;

namespace {
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The header starts the session's event channel and stops it at logout.
// Each case signs the demo account in, stops the thread the sign-in
// started and starts the channel again on the routes it sets.
class TestHeadSession : public QObject
{
    Q_OBJECT
private:
    Fixture f_;
    std::unique_ptr<TestService>& service_ = f_.service;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(20, 20);
    }

    void init()
    {
        f_.startSignedOut();
        // The sign-in's first poll is in and held: it cannot take an answer
        // of the routes a case sets.
        f_.signInToDemoSession();
        QVERIFY(HeadWidget::instance()->EventThread() != nullptr);
        HeadWidget::instance()->FinalEventThread();
        QFile::remove(TraceLogFilePath());
    }

    void cleanup()
    {
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        HeadWidget::instance()->FinalEventThread();
    }

    void sessionStartsAfterTheTimingsAndStops()
    {
        service_->route("GET", "/", TestReply::raw(R"({"lp_idle_time":0,"lp_wait_timeout":20})"));
        service_->routeLongPoll("GET", "/v3/events", 30000, TestReply::empty(204));
        HeadWidget* head = HeadWidget::instance();
        head->StartSession();
        QTRY_VERIFY(head->EventThread() != nullptr);
        QTRY_COMPARE(service_->heldCount("/v3/events"), 1);
        QCOMPARE(Zentroapi::PollWait(), 30);
        // A second start keeps the one thread.
        ResponseEventThread* thread = head->EventThread();
        head->InitEventThread();
        QCOMPARE(head->EventThread(), thread);
        QElapsedTimer t;
        t.start();
        head->FinalEventThread();
        // Without waiting out the held poll (30 s): a bound on a hang.
        QVERIFY(t.elapsed() < 15000);
        QVERIFY(head->EventThread() == nullptr);
        const QByteArray log = readLog();
        QVERIFY(log.contains("HeadWidget::FinalEventThread : finish [eventThread_:0, waited:success]"));
    }

    void sessionStartsAtOnceWhenTimingsCannotBeAsked()
    {
        service_->routeLongPoll("GET", "/v3/events", 30000, TestReply::empty(204));
        const ServerInfo none { false, QString() };
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, none, s, s);
        HeadWidget::instance()->StartSession();
        QVERIFY(HeadWidget::instance()->EventThread() != nullptr);
        HeadWidget::instance()->FinalEventThread();
        Zentroapi::SetServers(false, s, s, s, s, s);
    }

    void noticesReachTheNotificationCentre()
    {
        service_->route("GET", "/", TestReply::raw("{}"));
        service_->routeSequence("GET", "/v3/events",
                                { TestReply::raw(R"({"events":[{"type":"notice.notice","notice":{"notice":5}},
                                                            {"type":"etc.transfer","etc":{"relaykey":"secret-key"}}]})"),
                                  TestReply::never() });
        HeadWidget::instance()->StartSession();
        QTRY_VERIFY(readLog().contains("ArimiWidget::OnEventNewNotice : [notice:5]"));
        // The transfer's registry asks who is behind the key.
        QTRY_VERIFY([this] {
            for (const TestRequest& r : service_->requests()) {
                if (r.path == QStringLiteral("/v3/relay/user/secret-key"))
                    return true;
            }
            return false;
        }());
        QVERIFY(!readLog().contains("secret-key"));
    }

    // A receiver may end the session from inside its slot, while the thread
    // object is still dispatching the rest of the answer: the header stops
    // the thread at once but releases the object only afterwards.
    void sessionEndedFromInsideADispatch()
    {
        service_->route("GET", "/", TestReply::raw("{}"));
        service_->routeSequence("GET", "/v3/events",
                                { TestReply::raw(R"({"events":[{"type":"feed.feed","feed":{}},
                                                            {"type":"feed.reply","feed":{}}]})")
                                      .withDelay(300),
                                  TestReply::never() });
        HeadWidget* head = HeadWidget::instance();
        head->StartSession();
        QTRY_VERIFY(head->EventThread() != nullptr);
        QPointer<ResponseEventThread> thread = head->EventThread();
        int feeds = 0;
        bool stopped = false;
        connect(thread, &ResponseEventThread::sig_NewFeedEvent, this, [&] {
            ++feeds;
            head->FinalEventThread();
            stopped = head->EventThread() == nullptr;
        });
        connect(thread, &ResponseEventThread::sig_NewReplyEvent, this, [&] { ++feeds; });
        QTRY_VERIFY(stopped);
        QTRY_VERIFY(thread.isNull());
        QCOMPARE(feeds, 1);
        QVERIFY(readLog().contains("HeadWidget::FinalEventThread : finish [eventThread_:0, waited:success]"));
    }

    // With the event poll meeting no service, the header marks the program
    // offline as soon as a request would be told (the second refusal, or a
    // poll's whole wait unanswered), and the tray's tool tip says so; the
    // polls go on, and the first answer takes the mark away.
    // A session that ends while the mark is up takes the mark with it.
    void offlineMarkWhileThePollMeetsNoService_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("refused") << true << false;
        QTest::newRow("no answer") << false << false;
        QTest::newRow("refused, then signed out") << true << true;
    }

    void offlineMarkWhileThePollMeetsNoService()
    {
        QFETCH(bool, refused);
        QFETCH(bool, signedOut);
        constexpr int kErrorPauseMs = 1000;
        constexpr int kPollWaitS = 2;
        // Far from the eleventh failure, which ends the session.
        ResponseEventThread::SetPauses(kErrorPauseMs, 20);
        const auto restore = qScopeGuard([] { ResponseEventThread::SetPauses(20, 20); });
        Zentroapi::SetPollTimings(0, kPollWaitS);
        service_->route("GET", "/", TestReply::raw("{}"));
        auto polls = std::make_shared<std::atomic<int>>(0);
        service_->route("GET", "/v3/events", [polls](const TestRequest&) {
            // Unanswered first; then answered within the poll's wait.
            return (*polls)++ == 0 ? TestReply::never() : TestReply::empty(204).withDelay(300);
        });
        const ServerInfo live { false, service_->hostAndPort() };
        if (refused) {
            const ServerInfo dead { false, QStringLiteral("127.0.0.1:1") };
            Zentroapi::SetServers(false, live, live, dead, live, live);
            ++*polls;
        }
        HeadWidget* head = HeadWidget::instance();
        QVERIFY(!head->OfflineShown());
        QElapsedTimer elapsed;
        elapsed.start();
        head->StartSession();
        QTRY_VERIFY_WITH_TIMEOUT(head->OfflineShown(), 15000);
        // Two refusals an error pause apart, or one poll's wait, and what a
        // loaded machine adds to the session's start.
        const qint64 bound = (refused ? kErrorPauseMs : kPollWaitS * 1000) + 5000;
        QVERIFY2(elapsed.elapsed() < bound,
                 qPrintable(QStringLiteral("marked after %1 ms").arg(elapsed.elapsed())));
        QLabel* mark = head->OfflineMark();
        QVERIFY(!mark->isHidden());
        QCOMPARE(mark->text(), QStringLiteral("Offline"));
        const QString why = QStringLiteral("You are offline.\nPlease check your internet connection.");
        QCOMPARE(mark->toolTip(), why);
        QVERIFY(TrayManager::instance()->TrayIcon()->toolTip().endsWith(why));
        QVERIFY(MainWindow::SignedIn());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        if (signedOut) {
            Fixture::signOut();
            QVERIFY(!MainWindow::SignedIn());
            QVERIFY(!head->OfflineShown());
            QVERIFY(mark->isHidden());
            QVERIFY(!TrayManager::instance()->TrayIcon()->toolTip().contains(why));
            Zentroapi::SetServers(false, live, live, live, live, live);
            return;
        }
        if (refused)
            Zentroapi::SetServers(false, live, live, live, live, live);
        QTRY_VERIFY_WITH_TIMEOUT(!head->OfflineShown(), 15000);
        QVERIFY(mark->isHidden());
        QVERIFY(!TrayManager::instance()->TrayIcon()->toolTip().contains(why));
        QVERIFY(MainWindow::SignedIn());
    }

    // A refetch events asked for, still unanswered when the session ends,
    // does not hold back the same refetch in the next session.
    void eventFetchesStartAfreshAfterASignOut()
    {
        const QString group = QStringLiteral("/v3/feedgroup/4242");
        auto asked = [this, group] {
            int count = 0;
            for (const TestRequest& r : service_->requests())
                count += r.path == group ? 1 : 0;
            return count;
        };
        service_->route("GET", group, TestReply::never());
        HeadWidget* head = HeadWidget::instance();
        head->RequestFeedGroupInfo(4242);
        QTRY_COMPARE(asked(), 1);
        Fixture::signOut();
        service_->route("GET", group, TestReply::raw(R"({"error":"not_found"})", 404));
        f_.signInToDemoSession();
        head->RequestFeedGroupInfo(4242);
        QTRY_COMPARE_WITH_TIMEOUT(asked(), 2, 10000);
    }

    void passwordChangeLogsOut()
    {
        service_->route("GET", "/", TestReply::raw("{}"));
        service_->route("GET", "/v3/events",
                        TestReply::raw(R"({"events":[{"type":"user.password","user":{}}]})"));
        // The login window says why; the box is answered at once.
        MsgBox::AnswerNext(QMessageBox::Ok);
        HeadWidget::instance()->StartSession();
        // The reason reaches the main window, which ends the session (the
        // whole logout is tst_mainsession's).
        QTRY_COMPARE(MainWindow::instance()->LastLogoutReason(), int(MainWindow::LogoutPasswordChanged));
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 10000);
        QTRY_VERIFY(HeadWidget::instance()->EventThread() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 10000);
        QCOMPARE(shownTexts().size(), 1);
    }
};

ZENTRO_TEST_MAIN(TestHeadSession)
#include "tst_headsession.moc"
