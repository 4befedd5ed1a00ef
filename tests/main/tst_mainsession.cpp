// The main window runs a whole session against the demo service: sign-in,
// timers and presence, every logout reason with its message, forced logouts
// from the service, idle logout and away, suspend and resume, the app lock
// and the quick keys.

#include "../login/LoginFixture.h"
#include "RefusedPort.h"
#include "Settle.h"
#include "TestMain.h"

#include "api/CustomEventNotify.h"
#include "api/EdgeConfig.h"
#include "api/ResponseEventThread.h"
#include "app/GAnalytics.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/NameTexts.h"
#include "common/TraceLog.h"
#include "common/UserActivity.h"
#include "customer/ArimiSelectModeDlg.h"
#include "customer/EditionObjects.h"
#include "demo/DemoEvents.h"
#include "demo/DemoRecords.h"
#include "demo/DemoStore.h"
#include "main/HeadWidget.h"
#include "main/HeadWidgetForm.h"
#include "main/TrayManager.h"
#include "notify/ArimiWidget.h"
#include "platform/KeyHookLibrary.h"
#include "platform/SessionNotifier.h"
#include "platform/Shell.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace login_test;

namespace {

QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 idleNow = 0;

// What the key-hook library posts for a key going down.
void pressKey(int virtualKey)
{
    platform::QuickKeyEvent event(virtualKey);
    QCoreApplication::sendEvent(MainWindow::instance(), &event);
}

qint64 keyClockNow = 0;

} // namespace

// A text field's claim on Ctrl+U, as a line edit makes it under X11's key
// bindings (the offscreen platform has none).
class ClaimsCtrlU : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_U || key->modifiers() != Qt::ControlModifier)
            return false;
        event->accept();
        return true;
    }
};

class TestMainSession : public QObject
{
    Q_OBJECT
    Fixture f_;

    qint64 demoUser() const { return f_.demo->store().userIdByAccount(kDemo); }

    // The put_events states the service received since the last clear.
    QList<int> presenceSent() const
    {
        QList<int> states;
        for (const TestRequest& r : f_.service->requests()) {
            if (r.path.startsWith("/v3/events/") || r.path.startsWith("/put/v3/events/"))
                states << r.path.section('/', -1).toInt();
        }
        return states;
    }

    // Whether the unread counts of every team were asked.
    bool newsAsked() const
    {
        for (const TestRequest& r : f_.service->requests()) {
            if (r.path == QLatin1String("/v3/news/team/245"))
                return true;
        }
        return false;
    }

    // Signed in, the main window up with the demo's teams, the event
    // channel holding a poll and the first presence report answered.
    void signInToSession()
    {
        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(IsUserActive(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("HeadWidget::OnEdgeConfig : [result:0"), 15000);
    }

    static void setIdleTimeout(int minutes)
    {
        edge_config_info config = GetEdgeConfig();
        config.login_session_timeout = minutes;
        SetEdgeConfig(config);
    }

    // The server address as a deployment writes it, with a port and with a
    // path after it: the connection test reaches that host and port.
    static void serviceAddresses()
    {
        QTest::addColumn<QString>("address"); // %1: the service's port
        QTest::newRow("host:port") << "127.0.0.1:%1";
        QTest::newRow("host:port/prefix") << "127.0.0.1:%1/zentro";
    }

    // The main window's own test of the service's address, as the program
    // makes it: the authentication server's, written as the deployment did.
    void useTheServiceAddress(const QString& address)
    {
        MainWindow::instance()->SetConnectionTarget(QString(), 0);
        const ServerInfo service { false, f_.service->hostAndPort() };
        const ServerInfo auth { false, address.arg(f_.service->port()) };
        Zentroapi::SetServers(false, auth, service, service, service, service);
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(50, 50);
        MainWindow::SetIdleSecondsSource([] { return idleNow; });
        MainWindow::SetQuickKeyClock([] { return keyClockNow; });
    }

    void init()
    {
        idleNow = 0;
        f_.startSignedOut();
    }

    void cleanup()
    {
        // A test that took the service away leaves the sign-in window
        // asking for it: that wait (and a sign-in it began, whose box is
        // answered) ends here, not in the next test.
        LoginDlg::instance()->StopWaitingForService();
        GlobalConfig::instance()->SetAutoLogin(false);
        GlobalConfig::instance()->SetAutoLoginToken(QString());
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(LoginDlg::instance(), "loginButton_")->isEnabled()
                                     || MainWindow::SignedIn(),
                                 15000);
        MsgBox::ClearPendingAnswers();
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        AppConfig::instance()->customType = 0;
    }

    void sessionRuns()
    {
        signInToSession();
        MainWindow* window = MainWindow::instance();
        QVERIFY(window->ActivityTimerRunning());
        QVERIFY(window->PresenceTimerRunning());
        QVERIFY(window->NoticeTimerRunning());
        QVERIFY(!window->UpdateCheckTimerRunning()); // the standard edition checks no updates by itself
        QCOMPARE(window->SignedInAccount(), kDemo);
        QVERIFY(MainWindow::CurrentTeamId() != 0);
        QCOMPARE(qint64(UserConfig::instance()->GetCurrentTeam()), MainWindow::CurrentTeamId());
        QCOMPARE(presenceSent(), QList<int>({ 1 }));
        QTRY_COMPARE(window->LastPcStatus(), QString("on_line"));
        // The word reached the service, and the unread counts were asked for every team.
        DemoUser me;
        QTRY_VERIFY_WITH_TIMEOUT(
            f_.demo->store().user(demoUser(), &me) && me.pcStatus == QLatin1String("on_line"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(newsAsked(), 15000);
        QCOMPARE(MainWindow::AwayThreshold(), UserConfig::instance()->GetSystemIdleCheckMin() * 60 - 1);
        // Closing hides: the session goes on.
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(MainWindow::SignedIn());
        QVERIFY(MainWindow::existingInstance());
    }

    // The first time the window goes to the tray (Escape, the close box)
    // the tray says so, once for the user, who is told so in the settings;
    // a single click on the icon brings the window back.
    void firstHideToTheTraySaysSoOnce_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }

    void firstHideToTheTraySaysSoOnce()
    {
        QFETCH(bool, escape);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        TrayManager* tray = TrayManager::instance();
        // A user who was never told.
        UserConfig::instance()->SetTrayNoticeShown(false);
        const int before = tray->ShownMessages().size();
        for (int round = 0; round < 2; ++round) {
            QVERIFY(window->isVisible());
            if (escape) {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                window->close();
            }
            QVERIFY(!window->isVisible());
            QVERIFY(MainWindow::SignedIn());
            QCOMPARE(tray->ShownMessages().size(), before + 1);
            QVERIFY(UserConfig::instance()->GetTrayNoticeShown());
            tray->OnActivate(QSystemTrayIcon::Trigger);
            QTRY_VERIFY(window->isVisible());
        }
        QVERIFY(tray->ShownMessages().constLast().contains(
            QStringLiteral("keeps running in the notification area")));
    }

    // Sign-in starts the transfer listener as the settings and the test
    // runner's "ZENTRO_P2P_PORT" say; logout ends it.
    void transferListener_data()
    {
        QTest::addColumn<QByteArray>("environment"); // "-": not set
        QTest::addColumn<bool>("setPort"); // the "P2PListenPort" setting: a free port
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("listens");
        QTest::addColumn<int>("peerPort"); // -1: the listen port
        QTest::newRow("runner: no port at all") << QByteArray("0") << false << QString() << false << 0;
        QTest::newRow("setting over the runner") << QByteArray("0") << true << QString() << true << 0;
        QTest::newRow("setting, loopback only")
            << QByteArray("-") << true << QString("127.0.0.1") << true << AppConfig::instance()->p2pPort;
        QTest::newRow("environment's port")
            << QByteArray("free") << false << QString("127.0.0.1") << true << -1;
    }

    void transferListener()
    {
        QFETCH(QByteArray, environment);
        QFETCH(bool, setPort);
        QFETCH(QString, address);
        QFETCH(bool, listens);
        QFETCH(int, peerPort);
        const QByteArray before = qgetenv("ZENTRO_P2P_PORT");
        const bool wasSet = qEnvironmentVariableIsSet("ZENTRO_P2P_PORT");
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv("ZENTRO_P2P_PORT", before);
            else
                qunsetenv("ZENTRO_P2P_PORT");
            GlobalConfig::instance()->remove(QStringLiteral("Option/P2PListenPort"));
            GlobalConfig::instance()->remove(QStringLiteral("Option/P2PListenAddress"));
        });
        // A free port below the range the system hands out for port 0 and
        // outgoing connections: between this probe and the program's own
        // listen, another test's listener or connection could take one from
        // that range.
        int freePort = 0;
        for (int tries = 0; tries < 200 && freePort == 0; ++tries) {
            const int port = 20000 + int((QCoreApplication::applicationPid() * 7919 + tries * 613) % 12000);
            QTcpServer probe;
            if (probe.listen(QHostAddress::Any, quint16(port)))
                freePort = port;
        }
        QVERIFY(freePort != 0);
        if (environment == "-")
            qunsetenv("ZENTRO_P2P_PORT");
        else
            qputenv("ZENTRO_P2P_PORT", environment == "free" ? QByteArray::number(freePort) : environment);
        if (setPort)
            GlobalConfig::instance()->setValue(QStringLiteral("Option/P2PListenPort"), freePort);
        if (!address.isEmpty())
            GlobalConfig::instance()->setValue(QStringLiteral("Option/P2PListenAddress"), address);
        signInToSession();
        P2P_SessionWidget* sessions = P2P_SessionWidget::existingInstance();
        QVERIFY(sessions);
        QCOMPARE(sessions->ListenPort(), listens ? freePort : 0);
        QCOMPARE(sessions->PeerPort(), peerPort < 0 ? freePort : peerPort);
        if (listens) {
            // Bound where the setting says: loopback only, or every address.
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(freePort));
            QVERIFY(probe.waitForConnected(5000));
        }
        MainWindow::instance()->StartLogOut(MainWindow::LogoutUser);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        QVERIFY(!P2P_SessionWidget::existingInstance());
        // The port is free again.
        QTcpServer again;
        QVERIFY(again.listen(QHostAddress::Any, quint16(freePort)));
    }

    void logoutMessages_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("text");
        QTest::newRow("quit") << 1 << 0 << 0 << QString();
        QTest::newRow("user") << 2 << 0 << 0 << QString();
        QTest::newRow("network") << 3 << 0 << 0 << "You are offline.\nPlease check your internet connection.";
        QTest::newRow("password") << 4 << 0 << 0 << "Your password has been changed. Please sign in again.";
        QTest::newRow("other PC") << 5 << 0 << 0
                                  << "You have been signed out because you signed in on another computer.";
        QTest::newRow("token") << 6 << 0 << 0 << "Your session has expired. Please sign in again.";
        QTest::newRow("dropped") << 7 << 0 << 0 << "The session has ended. You have been signed out.";
        QTest::newRow("dropped, edition 4") << 7 << 0 << 4
                                            << "This personal number does not exist or has been "
                                               "deleted.\nPlease check it and enter it again.";
        QTest::newRow("idle 90 min") << 8 << 90 << 0
                                     << "Zentro_qel signed you out because it was not used for 1 h 30 min.";
        QTest::newRow("idle 120 min")
            << 8 << 120 << 0 << "Zentro_qel signed you out because it was not used for 2 h.";
        QTest::newRow("idle 0") << 8 << 0 << 0
                                << "Zentro_qel signed you out because it was not used for 0 h.";
        QTest::newRow("idle 30 min") << 8 << 30 << 0
                                     << "Zentro_qel signed you out because it was not used for 0 h 30 min.";
        QTest::newRow("mode switch") << 9 << 0 << 4 << QString();
    }

    void logoutMessages()
    {
        QFETCH(int, reason);
        QFETCH(int, timeout);
        QFETCH(int, edition);
        QFETCH(QString, text);
        AppConfig::instance()->customType = edition;
        QCOMPARE(MainWindow::LogoutMessage(reason, timeout), text);
    }

    // The service client's and the event channel's logout requests, each
    // during a signed-in session: the reason, the message at the login
    // window, and whether the saved sign-in is forgotten.
    void forcedLogoutCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("clearsSavedSignIn");
        QTest::newRow("polls failing") << 1 << 3 << false;
        QTest::newRow("retry failed") << 2 << 3 << false;
        QTest::newRow("password changed") << 3 << 4 << true;
        QTest::newRow("signed in elsewhere") << 4 << 5 << true;
        QTest::newRow("account dropped") << 5 << 7 << true;
    }

    void forcedLogoutCodes()
    {
        QFETCH(int, code);
        QFETCH(int, reason);
        QFETCH(bool, clearsSavedSignIn);
        signInToSession();
        GlobalConfig* config = GlobalConfig::instance();
        config->SetAutoLogin(true);
        config->Save_ConfigVal("Option", "Token", QByteArray("abcd"));
        MainWindow* window = MainWindow::instance();
        QSignalSpy logout(window, &MainWindow::sig_Logout);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCoreApplication::postEvent(window, new CustomEventNotify(code));
        QTRY_COMPARE(logout.size(), 1);
        QVERIFY(!MainWindow::SignedIn());
        QCOMPARE(window->LastLogoutReason(), reason);
        QVERIFY(!window->isVisible());
        QVERIFY(HeadWidget::instance()->EventThread() == nullptr);
        QVERIFY(!window->ActivityTimerRunning() && !window->PresenceTimerRunning());
        QVERIFY(window->NoticeTimerRunning()); // keeps running, idle while signed out
        // The off-line report, then the login window with the message.
        QTRY_VERIFY(presenceSent().endsWith(0));
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(MainWindow::LogoutMessage(reason, 0)), 10000);
        QVERIFY(LoginDlg::instance()->isVisible());
        QCOMPARE(window->PendingLogoutReason(), 0);
        QVERIFY(Zentroapi::AccessToken().isEmpty());
        QVERIFY(Zentroapi::RefreshToken().isEmpty());
        QCOMPARE(config->GetAutoLogin(), !clearsSavedSignIn);
        QByteArray token;
        config->Load_ConfigVal("Option", "Token", token);
        QCOMPARE(token.isEmpty(), clearsSavedSignIn);
    }

    // A failed call's own handler signs out and the "failed after retry"
    // notice follows while the first sign-out waits for its end: that end
    // comes once, with the first's message, and the sign-in window shows.
    void secondSignOutKeepsTheFirstsEnd_data()
    {
        QTest::addColumn<bool>("posted");
        QTest::addColumn<int>("secondReason");
        QTest::newRow("the notice again") << false << int(MainWindow::LogoutNetwork);
        QTest::newRow("a posted sign-out, another reason") << true << int(MainWindow::LogoutTokenExpired);
    }

    void secondSignOutKeepsTheFirstsEnd()
    {
        QFETCH(bool, posted);
        QFETCH(int, secondReason);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCoreApplication::postEvent(window, new CustomEventNotify(2));
        QTRY_VERIFY(!MainWindow::SignedIn());
        QVERIFY(window->PendingLogoutReason() != 0);
        if (posted)
            window->PostLogOut(secondReason);
        else
            QCoreApplication::postEvent(window, new CustomEventNotify(2));
        const QString message = MainWindow::LogoutMessage(MainWindow::LogoutNetwork, 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(message), 10000);
        QVERIFY(LoginDlg::instance()->isVisible());
        QCOMPARE(window->PendingLogoutReason(), 0);
        QCOMPARE(window->LastLogoutReason(), int(MainWindow::LogoutNetwork));
        QVERIFY(f_.settle());
        QCOMPARE(shownTexts().count(message), 1);
        QVERIFY(!shownTexts().contains(MainWindow::LogoutMessage(MainWindow::LogoutTokenExpired, 0)));
        // The sign-in window's watch for the service, begun by the sign-out,
        // is not carried into the next test.
        LoginDlg::instance()->StopWaitingForService();
    }

    // A second forced logout arrives while signed out: only the reason is kept.
    void forcedLogoutWhileSignedOut()
    {
        MainWindow* window = MainWindow::instance();
        QSignalSpy logout(window, &MainWindow::sig_Logout);
        QCoreApplication::postEvent(window, new CustomEventNotify(9));
        QCoreApplication::postEvent(window, new CustomEventNotify(4));
        QTRY_COMPARE(window->LastLogoutReason(), 5);
        QVERIFY(f_.settle());
        QCOMPARE(logout.size(), 0);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    // The service ends the session while the event channel holds a poll:
    // the held poll answers with the user event, the thread stops and the
    // login window says why.
    void forcedLogoutDuringHeldPoll_data()
    {
        QTest::addColumn<QString>("kick");
        QTest::addColumn<int>("reason");
        QTest::newRow("signed in on another PC") << "multilogin" << 5;
        QTest::newRow("password changed on another device") << "password" << 4;
        QTest::newRow("account dropped") << "drop" << 7;
    }

    void forcedLogoutDuringHeldPoll()
    {
        QFETCH(QString, kick);
        QFETCH(int, reason);
        signInToSession();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(f_.demo->kick(demoUser(), kick));
        // Bounds on a hang, well below the 30 s the service holds a poll.
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 20000);
        QVERIFY2(clock.elapsed() < 20000, "the held poll was not cut short");
        QCOMPARE(MainWindow::instance()->LastLogoutReason(), reason);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(MainWindow::LogoutMessage(reason, 0)), 10000);
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(!LoginDlg::instance()->LockMode());
        // And back in.
        QTRY_VERIFY(MainWindow::instance()->PendingLogoutReason() == 0);
        signInToSession();
    }

    void idleLogoutAtThreshold_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<bool>("logsOut");
        QTest::newRow("30 min, 1800 s") << 30 << qint64(1800) << false;
        QTest::newRow("30 min, 1801 s") << 30 << qint64(1801) << true;
        QTest::newRow("never (0), a day") << 0 << qint64(86400) << false;
    }

    void idleLogoutAtThreshold()
    {
        QFETCH(int, timeout);
        QFETCH(qint64, idle);
        QFETCH(bool, logsOut);
        signInToSession();
        setIdleTimeout(timeout);
        idleNow = idle;
        MsgBox::AnswerNext(QMessageBox::Ok);
        MainWindow::instance()->CheckUserActivity();
        if (!logsOut) {
            QVERIFY(f_.settle());
            QVERIFY(MainWindow::SignedIn());
            MsgBox::ClearPendingAnswers();
            return;
        }
        QTRY_VERIFY(!MainWindow::SignedIn());
        QCOMPARE(MainWindow::instance()->LastLogoutReason(), int(MainWindow::LogoutIdle));
        QTRY_VERIFY_WITH_TIMEOUT(
            shownTexts().contains("Zentro_qel signed you out because it was not used for 0 h 30 min."),
            10000);
    }

    // "SystemIdleCheckMin" 0 becomes 3: away from 180 idle seconds on, and
    // each change of presence is reported once.
    void awayAfterThreshold()
    {
        MainWindow::instance()->CreateUserConfig(kDemo);
        UserConfig::instance()->SetSystemIdleCheckMin(0);
        signInToSession();
        QCOMPARE(UserConfig::instance()->GetSystemIdleCheckMin(), 3);
        QCOMPARE(MainWindow::AwayThreshold(), qint64(179));
        MainWindow* window = MainWindow::instance();
        QVERIFY(testkit::startCounting(*f_.service));

        idleNow = 179;
        window->CheckUserActivity();
        QVERIFY(!MainWindow::Away());
        idleNow = 180;
        window->CheckUserActivity();
        QVERIFY(MainWindow::Away());
        QTRY_VERIFY(!IsUserActive());
        window->CheckUserActivity();
        window->CheckUserActivity();
        QTRY_VERIFY(window->AwaySince().isValid());
        QCOMPARE(window->LastPcStatus(), QString("off_line"));
        idleNow = 2;
        window->CheckUserActivity();
        QTRY_VERIFY(IsUserActive());
        window->CheckUserActivity();
        QTRY_COMPARE(window->LastPcStatus(), QString("on_line"));
        QVERIFY(!window->AwaySince().isValid());
        QVERIFY(f_.settle());
        QCOMPARE(presenceSent(), QList<int>({ 0, 1 }));
    }

    // A report the service holds unanswered is the only one on its way,
    // however often the activity check runs; the newest state goes once it
    // ends, and the same state is not sent again.
    void presenceReportWaitsForTheOneOnItsWay()
    {
        signInToSession();
        MainWindow* window = MainWindow::instance();
        QVERIFY(testkit::startCounting(*f_.service));
        const QString key = QStringLiteral("held presence");
        auto hold = std::make_shared<std::atomic<bool>>(true);
        f_.service->route("PUT", "/v3/events/{state}", [key, hold](const TestRequest& request) {
            if (!hold->load() || request.path.endsWith("/1"))
                return TestReply::raw(request.path.endsWith("/1") ? R"({"state":1})" : R"({"state":0})");
            return TestReply::held(key, 60000, TestReply::empty(504),
                                   [] { return TestReply::raw(R"({"state":0})"); }, [] { return false; });
        });
        idleNow = 180;
        for (int i = 0; i < 10; ++i)
            window->CheckUserActivity();
        QTRY_COMPARE(f_.service->heldCount(key), 1);
        QVERIFY(f_.service->catchUp());
        QCOMPARE(presenceSent(), QList<int>({ 0 }));
        // Back while it waits: the change goes after it, once.
        idleNow = 2;
        for (int i = 0; i < 10; ++i)
            window->CheckUserActivity();
        hold->store(false);
        QVERIFY(f_.service->wake(key));
        QTRY_VERIFY(IsUserActive());
        for (int i = 0; i < 10; ++i)
            window->CheckUserActivity();
        QVERIFY(f_.settle());
        QCOMPARE(presenceSent(), QList<int>({ 0, 1 }));
    }

    void desktopSessionLock_data()
    {
        QTest::addColumn<int>("autoLock");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("appLocks");
        QTest::newRow("lock, no auto lock") << 0 << int(platform::SessionNotifier::SessionLock) << false;
        QTest::newRow("unlock, no auto lock") << 0 << int(platform::SessionNotifier::SessionUnlock) << false;
        QTest::newRow("unlock with auto lock") << 5 << int(platform::SessionNotifier::SessionUnlock) << true;
    }

    void desktopSessionLock()
    {
        QFETCH(int, autoLock);
        QFETCH(int, change);
        QFETCH(bool, appLocks);
        signInToSession();
        UserConfig::instance()->SetAutoLockTime(autoLock);
        QVERIFY(testkit::startCounting(*f_.service));
        platform::SessionNotifier::instance()->Emit(platform::SessionNotifier::Change(change));
        QCOMPARE(MainWindow::SessionLocked(), change == platform::SessionNotifier::SessionLock);
        if (appLocks) {
            QTRY_VERIFY(MainWindow::AppLocked());
            QVERIFY(LoginDlg::instance()->LockMode());
        } else {
            QVERIFY(f_.settle());
            QVERIFY(!MainWindow::AppLocked());
        }
        if (change == platform::SessionNotifier::SessionLock) {
            // Reported away, though the app stays open.
            QTRY_COMPARE(presenceSent(), QList<int>({ 0 }));
            QTRY_VERIFY(!IsUserActive());
            platform::SessionNotifier::instance()->Emit(platform::SessionNotifier::SessionUnlock);
            QTRY_COMPARE(presenceSent(), QList<int>({ 0, 1 }));
        }
        UserConfig::instance()->SetAutoLockTime(0);
    }

    void suspendThenResume()
    {
        signInToSession();
        QVERIFY(testkit::startCounting(*f_.service));
        platform::SessionNotifier* notifier = platform::SessionNotifier::instance();
        // Handled without a loop of its own (and without sleeping): a
        // marker queued before the notice has not run when it returns.
        bool markerRan = false;
        QTimer::singleShot(0, this, [&markerRan] { markerRan = true; });
        notifier->Emit(platform::SessionNotifier::Suspend);
        QVERIFY(!markerRan);
        QVERIFY(MainWindow::Suspended());
        QVERIFY(Zentroapi::Suspended()); // the event channel pauses
        QTRY_COMPARE(presenceSent(), QList<int>({ 0 }));
        QVERIFY(markerRan);
        notifier->Emit(platform::SessionNotifier::Resume);
        QVERIFY(!MainWindow::Suspended());
        QVERIFY(!Zentroapi::Suspended());
        QTRY_VERIFY(readLog().contains("MainWindow::OnResumeRefresh : login:1"));
        QCOMPARE(MainWindow::instance()->ResumeRetryCount(), 0);
        QVERIFY(MainWindow::SignedIn());
        QTRY_COMPARE(presenceSent(), QList<int>({ 0, 1 }));
    }

    // A sign-out tells the service that the user went offline.
    void signOutReportsOfflineAtTheServiceAddress_data() { serviceAddresses(); }

    void signOutReportsOfflineAtTheServiceAddress()
    {
        QFETCH(QString, address);
        signInToSession();
        useTheServiceAddress(address);
        f_.service->clearRequests();
        Fixture::signOut();
        QCOMPARE(presenceSent(), QList<int>({ 0 }));
        QVERIFY(!readLog().contains("[ERROR]connectToHost"));
    }

    // A resume with the network up keeps the session.
    void resumeKeepsTheSessionAtTheServiceAddress_data() { serviceAddresses(); }

    void resumeKeepsTheSessionAtTheServiceAddress()
    {
        QFETCH(QString, address);
        signInToSession();
        useTheServiceAddress(address);
        f_.clock.setMode(testkit::TestClock::Manual);
        platform::SessionNotifier* notifier = platform::SessionNotifier::instance();
        notifier->Emit(platform::SessionNotifier::Suspend);
        notifier->Emit(platform::SessionNotifier::Resume);
        // The test a second after the resume reaches the service at once.
        f_.clock.advance(1000);
        QTRY_VERIFY(readLog().contains("MainWindow::OnResumeRefresh : login:1"));
        QCOMPARE(MainWindow::instance()->ResumeRetryCount(), 0);
        QVERIFY(!readLog().contains("CheckConnection false"));
        QVERIFY(MainWindow::SignedIn());
        f_.clock.setMode(testkit::TestClock::Automatic);
    }

    // No network after the resume: eleven connection tests about a second
    // apart, then the disconnection message.
    void resumeWithoutNetwork()
    {
        signInToSession();
        const quint16 deadPort = testkit::refusedPort();
        QVERIFY(deadPort != 0);
        MainWindow* window = MainWindow::instance();
        window->SetConnectionTarget("127.0.0.1", deadPort);
        f_.clock.setMode(testkit::TestClock::Manual);
        platform::SessionNotifier* notifier = platform::SessionNotifier::instance();
        notifier->Emit(platform::SessionNotifier::Suspend);
        notifier->Emit(platform::SessionNotifier::Resume);
        // Each test a second after the one before: nothing sooner.
        for (int tries = 1; tries <= 11; ++tries) {
            // One test waits (a count the session's events asked for may
            // wait its gathering delay beside it on a loaded machine).
            QCOMPARE(f_.clock.pendingDelays(window).count(1000), 1);
            f_.clock.advance(999);
            QCOMPARE(window->ResumeRetryCount(), tries - 1);
            f_.clock.advance(1);
            QCOMPARE(window->ResumeRetryCount(), tries);
            QVERIFY(MainWindow::SignedIn());
        }
        // A second after the eleventh, the logout.
        MsgBox::AnswerNext(QMessageBox::Ok);
        f_.clock.setMode(testkit::TestClock::Automatic);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 20000);
        QCOMPARE(window->LastLogoutReason(), int(MainWindow::LogoutNetwork));
        QCOMPARE(readLog().count("CheckConnection false [tryCount:"), 11);
        QCOMPARE(window->ResumeRetryCount(), 0);
        // Without the server the login window comes at once.
        QTRY_VERIFY(shownTexts().contains("You are offline.\nPlease check your internet connection."));
        window->SetConnectionTarget("127.0.0.1", f_.service->port());
    }

    // Locked from the session menu: every window goes, the login window
    // stands in lock mode; the lock password brings them back.
    void lockHidesWindowsAndUnlockRestores()
    {
        signInToSession();
        MainWindow* window = MainWindow::instance();
        QWidget other;
        other.setWindowTitle("a window of the session");
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QSignalSpy locked(window, &MainWindow::sig_AppLock);
        QSignalSpy unlocked(window, &MainWindow::sig_AppUnLock);
        HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
        QTRY_VERIFY(MainWindow::AppLocked());
        QCOMPARE(locked.size(), 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!other.isVisible());
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(login->isVisible());
        QVERIFY(login->LockMode());
        // Showing the window while locked brings the lock screen instead.
        window->OnTrayShowMainAction();
        QVERIFY(!window->isVisible());

        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked(), 15000);
        QCOMPARE(unlocked.size(), 1);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(other.isVisible());
        QVERIFY(!login->isVisible());
        QVERIFY(MainWindow::SignedIn());
    }

    // However the lock comes (as a conversation opens, twice in a row, again
    // while locked) the lock screen stays up while locked, and the
    // conversation and the main window come back at unlock.
    void lockScreenStaysUpAndWindowsReturn_data()
    {
        QTest::addColumn<int>("locks");
        QTest::addColumn<bool>("whileOpening");
        QTest::addColumn<bool>("againWhileLocked");
        QTest::newRow("as a conversation opens") << 1 << true << false;
        QTest::newRow("two locks in a row") << 2 << false << false;
        QTest::newRow("again while locked") << 1 << false << true;
    }

    void lockScreenStaysUpAndWindowsReturn()
    {
        QFETCH(int, locks);
        QFETCH(bool, whileOpening);
        QFETCH(bool, againWhileLocked);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg();
        list->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(!list->View()->loading && list->Model()->rowCount() > 0, 15000);
        const QPointer<ChattingDlg> chat(list->OpenChatWindow(list->Model()->Rows().first(), false, {}));
        QVERIFY(chat);
        if (!whileOpening)
            QTRY_VERIFY_WITH_TIMEOUT(chat->PagingEnabled(), 15000);
        for (int i = 0; i < locks; ++i)
            window->RequestAppLock();
        QTRY_VERIFY(MainWindow::AppLocked());
        if (againWhileLocked) {
            QTRY_VERIFY(LoginDlg::instance()->isVisible());
            // At once, not through the request's short delay: under load a
            // delayed lock can fire in the middle of the sign-in below and
            // lock again what the sign-in just unlocked.
            window->OnStartAppLock();
        }
        // The conversation's first page comes in while locked.
        QTRY_VERIFY_WITH_TIMEOUT(chat && chat->PagingEnabled(), 15000);
        QVERIFY(testkit::settle(*f_.service, 10000, 1));
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(login->isVisible());
        QVERIFY(login->LockMode());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != login && w->isVisible() && !w->inherits("QSystemTrayIconSys"))
                QFAIL(qPrintable(
                    QStringLiteral("%1 is on screen while locked").arg(w->metaObject()->className())));
        }

        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked(), 15000);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(chat);
        QTRY_VERIFY(chat->isVisible());
        QVERIFY(chat->isMinimized());
        QVERIFY(!login->isVisible());
    }

    // A lock screen that was minimised (by the desktop, or the sign-in form
    // minimised before it was hidden) comes up whole when the lock screen is
    // asked for: the tray, a second start and the lock itself all show it.
    void minimisedLockScreenComesBack_data()
    {
        QTest::addColumn<bool>("beforeTheLock");
        QTest::newRow("minimised while locked") << false;
        QTest::newRow("minimised before the lock") << true;
    }

    void minimisedLockScreenComesBack()
    {
        QFETCH(bool, beforeTheLock);
        signInToSession();
        MainWindow* window = MainWindow::instance();
        LoginDlg* login = LoginDlg::instance();
        if (beforeTheLock)
            login->setWindowState(login->windowState() | Qt::WindowMinimized);
        HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
        QTRY_VERIFY(MainWindow::AppLocked());
        if (!beforeTheLock) {
            QTRY_VERIFY(login->isVisible());
            login->showMinimized();
            window->OnTrayShowMainAction();
        }
        QTRY_VERIFY(login->isVisible());
        QVERIFY(!login->isMinimized());
        QVERIFY(login->LockMode());
        QVERIFY(!window->isVisible());
    }

    void quickKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("gaps"); // ms before each key after the first
        QTest::addColumn<bool>("shows");
        const int pause = 19;
        const int caps = 20;
        QTest::newRow("pause 50 ms") << QList<int> { pause, pause } << QList<int> { 50 } << false;
        QTest::newRow("pause 51 ms") << QList<int> { pause, pause } << QList<int> { 51 } << true;
        QTest::newRow("pause 249 ms") << QList<int> { pause, pause } << QList<int> { 249 } << true;
        QTest::newRow("pause 250 ms") << QList<int> { pause, pause } << QList<int> { 250 } << false;
        QTest::newRow("caps then pause") << QList<int> { caps, pause } << QList<int> { 100 } << false;
        QTest::newRow("pause, caps, pause")
            << QList<int> { pause, caps, pause } << QList<int> { 100, 100 } << false;
        QTest::newRow("third press counts again")
            << QList<int> { pause, pause, pause } << QList<int> { 400, 100 } << true;
    }

    void quickKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, gaps);
        QFETCH(bool, shows);
        signInToSession();
        UserConfig::instance()->SetEnableQuickMain(true);
        MainWindow* window = MainWindow::instance();
        window->hide();
        keyClockNow = 100000;
        MainWindow::SetQuickKeyClock([] { return keyClockNow; });
        for (int i = 0; i < keys.size(); ++i) {
            if (i > 0)
                keyClockNow += gaps.at(i - 1);
            pressKey(keys.at(i));
        }
        QCOMPARE(window->isVisible(), shows);
    }

    void quickKeysNeedSessionAndSetting()
    {
        MainWindow* window = MainWindow::instance();
        keyClockNow = 5000;
        // Signed out: nothing, not even the login window.
        LoginDlg::instance()->hide();
        pressKey(19);
        keyClockNow += 100;
        pressKey(19);
        QVERIFY(!LoginDlg::instance()->isVisible());

        signInToSession();
        window->hide();
        UserConfig::instance()->SetEnableQuickMain(false);
        keyClockNow += 1000;
        pressKey(19);
        keyClockNow += 100;
        pressKey(19);
        QVERIFY(!window->isVisible());
        // Locked: the main-window key shows the lock screen again.
        UserConfig::instance()->SetEnableQuickMain(true);
        window->OnStartAppLock();
        QVERIFY(MainWindow::AppLocked());
        LoginDlg::instance()->hide();
        keyClockNow += 1000;
        pressKey(19);
        keyClockNow += 100;
        pressKey(19);
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(LoginDlg::instance()->LockMode());
        QVERIFY(!window->isVisible());
    }

    void keyHookAbsentIsLogged()
    {
        QVERIFY(platform::KeyHookLibrary::instance().Tried());
        QVERIFY(!platform::KeyHookLibrary::instance().initialize);
        QCOMPARE(MainWindow::QuickKeys(0), QVector<int>({ 20, 19 }));
        QCOMPARE(MainWindow::QuickKeys(3), QVector<int>({ 20, 18 }));
        MainWindow::instance()->InitKeyHook(); // again for a new window handle: harmless without the library
    }

    void escapeHidesOnlyWhileSignedIn()
    {
        MainWindow* window = MainWindow::instance();
        signInToSession();
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(MainWindow::SignedIn());
    }

    // The editions whose first side button is the notification centre show
    // its count as soon as the buttons are there, the centre never opened.
    void notificationCountRightAfterSignIn_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("QB") << 4;
        QTest::newRow("Morv") << 6;
    }

    void notificationCountRightAfterSignIn()
    {
        QFETCH(int, edition);
        AppConfig* config = AppConfig::instance();
        config->customType = edition;
        CreateEditionObjects(*config);
        auto standard = qScopeGuard([config] {
            config->SetButtonController(nullptr);
            config->customType = 0;
        });
        ArimiWidget::DestroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QB edition asks its mode first and warns of the demo account's expiry.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* mode = qobject_cast<ArimiSelectModeDlg*>(w); mode && mode->isVisible())
                    mode->accept();
            }
        });
        if (edition == 4) {
            answer.start(10);
            MsgBox::AnswerNext(QMessageBox::Ok);
        }
        signInToSession();
        const QSkinButton* button = HeadWidget::instance()->Form().customerBtn1_;
        QTRY_VERIFY_WITH_TIMEOUT(ArimiWidget::existing() && ArimiWidget::existing()->UnreadTotal() > 0,
                                 10000);
        QTRY_COMPARE(button->count, ArimiWidget::existing()->UnreadTotal());
        QVERIFY(!ArimiWidget::existing()->isVisible());
        MsgBox::ClearPendingAnswers();
        UserConfig::instance()->remove(QStringLiteral("MainConfig/UseOnlyArimi"));
    }

    // The Morv edition's Ctrl+U in the main window, with the focus in one of
    // its text fields, which claim the key as X11's key bindings have a line
    // edit do (there it deletes the line).
    void morvShortcutsKeyInTheMainWindow()
    {
        AppConfig* config = AppConfig::instance();
        config->customType = 6;
        CreateEditionObjects(*config);
        auto standard = qScopeGuard([config] {
            config->SetButtonController(nullptr);
            config->customType = 0;
        });
        signInToSession();
        QSkinButton* button = HeadWidget::instance()->Form().customerBtn3_;
        QTRY_VERIFY(button->isVisible());
        QStringList fields;
        int tried = 0;
        for (QLineEdit* edit : MainWindow::instance()->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled())
                continue;
            ++tried;
            ClaimsCtrlU claims;
            edit->installEventFilter(&claims);
            MainWindow::instance()->activateWindow();
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
            if (!clicked.wait(3000) && clicked.isEmpty())
                fields << edit->objectName();
            edit->removeEventFilter(&claims);
        }
        QVERIFY(tried > 0);
        QCOMPARE(fields, QStringList());
    }

    // The tray's "Open": the main window, or in the QB edition's
    // notifications-only use the notification panel, which is that use's
    // window.
    void trayOpenByMode_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("notificationsOnly");
        QTest::addColumn<bool>("panel");
        QTest::newRow("QB, notifications only") << 4 << true << true;
        QTest::newRow("QB, full service") << 4 << false << false;
        QTest::newRow("standard edition") << 0 << true << false;
    }

    void trayOpenByMode()
    {
        QFETCH(int, edition);
        QFETCH(bool, notificationsOnly);
        QFETCH(bool, panel);
        MainWindow* window = MainWindow::instance();
        signInToSession();
        AppConfig::instance()->customType = edition;
        UserConfig::instance()->SetUseOnlyArimi(notificationsOnly);
        window->hide();
        if (ArimiWidget* shown = ArimiWidget::existing())
            shown->hide();
        window->OnTrayShowMainAction();
        const ArimiWidget* centre = ArimiWidget::existing();
        QCOMPARE(centre && centre->isVisible(), panel);
        QCOMPARE(window->isVisible(), !panel);
        AppConfig::instance()->customType = 0;
        UserConfig::instance()->remove(QStringLiteral("MainConfig/UseOnlyArimi"));
    }

    // The user's web page through single sign-on; a second request while
    // the token is on its way is ignored.
    void userPageWithSingleSignOn()
    {
        QStringList opened;
        platform::SetShellRecorder([&opened](const platform::ShellRequest& request) {
            if (request.action == platform::ShellRequest::OpenUrl)
                opened << request.target;
            return true;
        });
        signInToSession();
        MainWindow* window = MainWindow::instance();
        window->OpenMyPageWithSso(0);
        window->OpenMyPageWithSso(0);
        QTRY_COMPARE(opened.size(), 1);
        const QString web = AppConfig::instance()->WebServer();
        const QString drive = AppConfig::instance()->CloudWebServer();
        QVERIFY2(opened.at(0).startsWith(web + "/sso/demo-sso-"), qPrintable(opened.at(0)));
        QVERIFY(opened.at(0).endsWith("?redirect_to=" + drive + "/my"));
        window->OpenMyPageWithSso(2);
        QTRY_COMPARE(opened.size(), 2);
        QVERIFY(opened.at(1).endsWith("?redirect_to=" + drive + "/my/2"));
        platform::SetShellRecorder({});
    }

    // A refused token refresh ends the session as expired and forgets the
    // saved sign-in.
    // A refresh the service refused forgets the saved sign-in; one that
    // never reached the service (cut off before an answer, twice) says
    // nothing of the token and keeps it.
    void failedTokenRefresh_data()
    {
        QTest::addColumn<bool>("reached");
        QTest::newRow("refused by the service") << true;
        QTest::newRow("never reached it") << false;
    }

    void failedTokenRefresh()
    {
        QFETCH(bool, reached);
        signInToSession();
        GlobalConfig* config = GlobalConfig::instance();
        config->SetAutoLogin(true);
        config->SetAutoLoginToken(QStringLiteral("saved-refresh-token"));
        if (reached)
            Zentroapi::SetTokens(Zentroapi::TokenType(), Zentroapi::AccessToken(), "no-such-refresh-token",
                                 600);
        else
            f_.service->route("POST", "/oauth2/{grant}", TestReply::dropped());
        const auto restore = qScopeGuard([this] { f_.service->removeRoute("POST", "/oauth2/{grant}"); });
        MsgBox::AnswerNext(QMessageBox::Ok);
        MainWindow::instance()->OnToken();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 10000);
        QCOMPARE(MainWindow::instance()->LastLogoutReason(),
                 int(reached ? MainWindow::LogoutTokenExpired : MainWindow::LogoutNetwork));
        QCOMPARE(config->GetAutoLogin(), !reached);
        QCOMPARE(config->GetAutoLoginToken().isEmpty(), reached);
        const QString told = reached
            ? QStringLiteral("Your session has expired. Please sign in again.")
            : QStringLiteral("You are offline.\nPlease check your internet connection.");
        QTRY_VERIFY2_WITH_TIMEOUT(shownTexts().contains(told), qPrintable(shownTexts().join(" | ")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 10000);
        LoginDlg::instance()->StopWaitingForService();
        config->SetAutoLogin(false);
        config->SetAutoLoginToken(QString());
    }

    // A logout while a modal box is open closes the box first and goes on
    // 100 ms later.
    void logoutClosesAModalBox()
    {
        signInToSession();
        MainWindow* window = MainWindow::instance();
        QTimer::singleShot(200, window, [window] { window->StartLogOut(MainWindow::LogoutUser); });
        const int answer = MsgBox::Information(window, "Zentro_qel", "a box left open");
        QCOMPARE(answer, int(QMessageBox::Cancel));
        QVERIFY(MainWindow::SignedIn()); // not yet: the logout comes again after the box
        QTRY_VERIFY(!MainWindow::SignedIn());
        QCOMPARE(window->LastLogoutReason(), int(MainWindow::LogoutUser));
    }

    // With analytics on, the stored user id follows the session and is
    // empty after the logout, not the last user's.
    void analyticsUserIdFollowsTheSession()
    {
        AppConfig::instance()->useAnalytics = true;
        GAnalytics::SetCollectUrl(f_.service->url("/collect"));
        f_.service->route("POST", "/collect", TestReply::raw("", 200));
        MainWindow::instance()->GAnalyticsInitialize();
        signInToSession();
        QCOMPARE(QSettings().value("GAnalytics-uid").toString(),
                 HashHexText(kDemo, QCryptographicHash::Sha256));
        Fixture::signOut();
        QCOMPARE(QSettings().value("GAnalytics-uid").toString(), QString());
        AppConfig::instance()->useAnalytics = false;
    }

    // A conversation of the ended session does not stay on screen.
    void logoutClosesTheChatWindows()
    {
        signInToSession();
        RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg();
        list->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(!list->View()->loading && list->Model()->rowCount() > 0, 15000);
        const QPointer<ChattingDlg> window(list->OpenChatWindow(list->Model()->Rows().first(), false, {}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
        Fixture::signOut();
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 15000);
        QVERIFY(list->OpenChatWindows().isEmpty() || !list->OpenChatWindows().first()->isVisible());
    }

    // Text typed in a chat window outlives a forced sign-out (the polls
    // failing): the account's next session shows it in the room's window.
    void typedTextOutlivesAForcedSignOut()
    {
        signInToSession();
        RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg();
        list->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(!list->View()->loading && list->Model()->rowCount() > 0, 15000);
        const room_item_info room = list->Model()->Rows().first();
        QPointer<ChattingDlg> window(list->OpenChatWindow(room, false, {}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
        window->InputEdit()->setPlainText(QStringLiteral("half a thought"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCoreApplication::postEvent(MainWindow::instance(), new CustomEventNotify(1));
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(MainWindow::LogoutMessage(3, 0)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 10000);

        signInToSession();
        list = HeadWidget::instance()->GetRoomListDlg();
        list->LoadRooms();
        QTRY_VERIFY_WITH_TIMEOUT(!list->View()->loading && list->Model()->rowCount() > 0, 15000);
        window = list->OpenChatWindow(room, false, {});
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
        QCOMPARE(window->InputEdit()->toPlainText(), QStringLiteral("half a thought"));
        window->InputEdit()->clear();
    }

    // The service goes away past the sign-out (the polls meet nobody) and
    // comes back: with the saved sign-in the sign-in window asks again after
    // growing pauses and signs in by itself, no password typed; without it,
    // it keeps the account and says that the service is back.
    void signInAgainWhenTheServiceReturns_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("sign in automatically") << true;
        QTest::newRow("without it") << false;
    }

    void signInAgainWhenTheServiceReturns()
    {
        QFETCH(bool, automatic);
        LoginDlg* login = LoginDlg::instance();
        Fixture::showForm();
        if (automatic) {
            MsgBox::AnswerNext(QMessageBox::Ok); // the privacy note of the box
            QTest::mouseClick(child<QSkinCheckButton>(login, "autoCheckBox_"), Qt::LeftButton, Qt::NoModifier,
                              QPoint(5, 5));
        }
        signInToSession();
        QCOMPARE(GlobalConfig::instance()->GetAutoLogin(), automatic);
        MsgBox::ClearShownBoxes();

        const quint16 port = f_.service->port();
        MsgBox::AnswerNext(QMessageBox::Ok);
        f_.service->close();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 30000);
        QCOMPARE(MainWindow::instance()->LastLogoutReason(), int(MainWindow::LogoutNetwork));
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 15000);
        QVERIFY(login->isVisible());
        QVERIFY(login->WaitingForService());
        // The token that was never refreshed stays saved.
        QCOMPARE(GlobalConfig::instance()->GetAutoLogin(), automatic);
        QCOMPARE(GlobalConfig::instance()->GetAutoLoginToken().isEmpty(), !automatic);
        // Nobody answers for a while: the window keeps asking, saying nothing.
        QTRY_VERIFY_WITH_TIMEOUT(readLog().count("LoginDlg::OnServiceProbe") >= 3, 30000);
        QVERIFY(!MainWindow::SignedIn());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);

        if (!automatic)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(f_.service->listen(port));
        QElapsedTimer back;
        back.start();
        if (automatic) {
            QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 20000);
            QVERIFY2(back.elapsed() < 15000, qPrintable(QString::number(back.elapsed())));
            QVERIFY(passwordEdit()->text().isEmpty());
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        } else {
            const QString told = LoginDlg::tr("The connection to the service is back. Please sign in again.");
            QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(told), 20000);
            QVERIFY(!MainWindow::SignedIn());
            QCOMPARE(emailEdit()->text(), kDemo);
        }
        QVERIFY(!login->WaitingForService());
    }

    void signOutAndBackIn()
    {
        signInToSession();
        MsgBox::AnswerNext(QMessageBox::Yes);
        HeadWidget::instance()->findChild<QAction*>("logoutAction_")->trigger();
        QTRY_VERIFY(!MainWindow::SignedIn());
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 10000);
        QVERIFY(LoginDlg::instance()->isVisible());
        QCOMPARE(shownTexts(), QStringList { "Are you sure you want to sign out?" }); // no message after it
        QVERIFY(MainWindow::CurrentTeamId() == 0);
        signInToSession();
    }
};

ZENTRO_TEST_MAIN(TestMainSession)
#include "tst_mainsession.moc"
