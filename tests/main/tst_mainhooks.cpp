/*
 * Drives one shared MainWindow and HeadWidget through update checks, analytics calls and the
 * developer dialog, and judges them by their state and by the requests a local TestService
 * records. The window, the service, the configuration and the stored settings outlive each test
 * function, so init() puts back the switches and clears the records before every function and data
 * row. Update checks that must run to their end go through checkQuits(), which turns the outcome
 * into an event loop's exit code. The order of the slots matters: a row that makes the program
 * quit has to come last, because nested loops do not run after it.
 */
#include "TestMain.h"
#include "TestService.h"

#include "app/AppConfig.h"
#include "app/GAnalytics.h"
#include "app/GlobalConfig.h"
#include "app/VorUpdater.h"
#include "common/DebugDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

QByteArray versionDocument(const QString& current, const QString& minimum)
{
    return QJsonDocument(QJsonObject { { "updateinfo",
                                         QJsonObject { { "setupname", "ZentroSetup.sh" },
                                                       { "win_cur_ver", current },
                                                       { "win_min_ver", minimum } } } })
        .toJson();
}

} // namespace

// The main window's update check, its analytics hooks and the header's
// developer dialog.
class TestMainHooks : public QObject
{
    Q_OBJECT
private:
    TestService service_;
    AppConfig* config_ = nullptr;

    // Runs the check and tells whether the program was asked to quit.
    bool checkQuits(bool show)
    {
        // A quit request ends this nested loop with code 0, while the two exits below use 5 and 9.
        // Only 0 therefore counts as quitting, and the warning tells a timeout from a check that
        // simply finished.
        MainWindow* window = MainWindow::instance();
        QEventLoop loop;
        QTimer poll;
        bool started = false;
        // The check starts from the first tick, inside the running loop, because a quit requested
        // before exec() would not end it. Later ticks wait for the window to drop its updater.
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!started) {
                started = true;
                window->OnAppUpdateCheckTimer(show);
            } else if (!window->Updater()) {
                loop.exit(5); // finished without quitting
            }
        });
        poll.start(20);
        // The loop is the context object, so a check that ends early takes this pending shot with
        // it and the lambda never touches a destroyed loop.
        QTimer::singleShot(20000, &loop, [&] { loop.exit(9); });
        const int code = loop.exec();
        if (code == 9)
            qWarning("the update check did not finish");
        return code == 0;
    }

private slots:
    void initTestCase()
    {
        // A default QSettings finds its store by these two names, so they are set before anything
        // reads or writes settings.
        QCoreApplication::setOrganizationName("Qelmoor");
        QCoreApplication::setApplicationName("Zentro_qel");
        QCoreApplication::setApplicationVersion("4.1.6.4");
        config_ = new AppConfig(this);
        new GlobalConfig(this);
        QVERIFY(service_.listen());
        config_->versionInfoAddress = service_.url("/VersionInfo.dat").toString();
        GAnalytics::SetCollectUrl(service_.url("/collect"));
        service_.route("POST", "/collect", TestReply::raw("", 200));
    }

    void init()
    {
        service_.clearRequests();
        MsgBox::ClearShownBoxes();
        // Tests switch on just what they need; a value left by the previous one would otherwise
        // change which checks and requests happen.
        config_->useAutoUpdate = false;
        config_->useAnalytics = false;
        config_->customType = 0;
    }

    void oneUpdateCheckAtATime()
    {
        MainWindow* window = MainWindow::instance();
        window->OnAppUpdateCheckTimer(true);
        // The QPointer turns null when the updater is deleted, which lets the test see the release
        // without touching a dead object.
        QPointer<VorUpdater> first = window->Updater();
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), static_cast<QWidget*>(window));
        window->OnAppUpdateCheckTimer(true);
        QCOMPARE(window->Updater(), first.data());
        QCOMPARE(window->findChildren<VorUpdater*>().size(), 1);
        // Switched off, it finishes at once and is released.
        QTRY_VERIFY(!first);
        QVERIFY(!window->Updater());
        QCOMPARE(service_.requestCount(), 0);
    }

    void logoutCancelsTheDownload()
    {
        // Edition 4 fills the setup address from its server, here a local HTTPS one.
        TestService secure;
        TestService::trustTestCa();
        QVERIFY(secure.listenTls());
        // Filling the addresses under edition 4 replaces the version address shared by all tests,
        // so it is kept here and put back after the check.
        const QString plainVersionAddress = config_->versionInfoAddress;
        config_->customType = 4;
        config_->SetOnPremiseAddresses("127.0.0.1", secure.port());
        // Back to the standard edition before the check runs; only the addresses filled in under
        // edition 4 are wanted.
        config_->customType = 0;
        config_->useAutoUpdate = true;
        secure.route("GET", "/home/app/VersionInfo.dat",
                     TestReply::raw(versionDocument("4.1.7.0", "4.0.0.0")));
        // Far slower than any machine's logout: its end is the cancel's.
        secure.route("GET", "/home/app/QBMessengerSetup.exe", TestReply::raw("slow", 200).withDelay(60000));
        MsgBox::AnswerNext(QMessageBox::Yes);

        MainWindow* window = MainWindow::instance();
        QElapsedTimer clock;
        bool loggedOut = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, window, [&] {
            VorUpdater* updater = window->Updater();
            // Two requests mean the version document and then the setup file were asked for, so
            // the logout lands while the setup reply is still held back. The flag keeps later
            // ticks from emitting the signal again.
            if (!loggedOut && updater && updater->Step() == 3 && secure.requestCount() >= 2) {
                loggedOut = true;
                clock.start();
                emit window->sig_Logout();
            }
        });
        poll.start(20);
        QVERIFY(!checkQuits(true));
        poll.stop();
        config_->versionInfoAddress = plainVersionAddress;
        QVERIFY(loggedOut);
        // The held reply needs 60 s, so an end within 15 s of the logout cannot come from the
        // download completing.
        QVERIFY(clock.elapsed() < 15000);
        // Only the question; the cancelled download shows nothing.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
    }

    void updateTimerOnlyInEdition4()
    {
        MainWindow* window = MainWindow::instance();
        window->StartAppUpdateCheckTimer();
        QCOMPARE(window->UpdateCheckInterval(), 0);
        config_->customType = 4;
        // The interval may differ from one start to the next, so the range of 30 to 120 minutes,
        // in whole minutes, is checked over twenty starts.
        for (int i = 0; i < 20; ++i) {
            window->StartAppUpdateCheckTimer();
            const int interval = window->UpdateCheckInterval();
            QVERIFY(interval >= 30 * 60000 && interval <= 120 * 60000);
            QCOMPARE(interval % 60000, 0);
        }
    }

    void analyticsOffDoesNothing()
    {
        MainWindow* window = MainWindow::instance();
        // Settings persist between runs; without this removal an id stored earlier would fail the
        // check that none is written.
        QSettings().remove("GAnalytics-uid");
        window->GAnalyticsInitialize();
        window->GAnalyticsSetUserId("5e884898da28047151d0e56f8dc62927");
        window->GAnalyticsSendEvent("02_Groupfeed", "0202_Post_Create", "020201_All");
        window->GAnalyticsSendScreen("Profile");
        window->GAnalyticsEndSession();
        QVERIFY(!window->Analytics());
        QVERIFY(!QSettings().contains("GAnalytics-uid"));
        // No client, so nothing queued or under way; whatever reached the
        // service is in its record.
        QVERIFY(service_.catchUp());
        QCOMPARE(service_.requestCount(), 0);
    }

    void analyticsOnSendsWithTheUserId()
    {
        config_->useAnalytics = true;
        MainWindow* window = MainWindow::instance();
        window->GAnalyticsInitialize();
        QPointer<GAnalytics> first = window->Analytics();
        QVERIFY(first);
        QCOMPARE(first->parent(), window);

        window->GAnalyticsSetUserId("5e884898da28047151d0e56f8dc62927");
        QVERIFY(!first); // a new client reads the new id
        QVERIFY(window->Analytics());
        QCOMPARE(QSettings().value("GAnalytics-uid").toString(), QString("5e884898da28047151d0e56f8dc62927"));

        window->GAnalyticsSendEvent("06_SharedFiles", "0601_Open", "060201_Save_Local");
        QVERIFY(service_.waitForRequests(1));
        const QUrlQuery event = service_.requests().last().form();
        QCOMPARE(event.queryItemValue("uid"), QString("5e884898da28047151d0e56f8dc62927"));
        QCOMPARE(event.queryItemValue("el"), QString("060201_Save_Local"));
        QVERIFY(!event.hasQueryItem("ev")); // the program's events carry no value

        window->GAnalyticsSendScreen("SharedFiles", QVariantMap { { "cd1", "42" } });
        QVERIFY(service_.waitForRequests(2));
        const QUrlQuery screen = service_.requests().last().form();
        QCOMPARE(screen.queryItemValue("t"), QString("screenview"));
        QCOMPARE(screen.queryItemValue("cd"), QString("SharedFiles"));
        QCOMPARE(screen.queryItemValue("cd1"), QString("42"));

        // Signing out: the session end waits for the send timer; the id is
        // emptied and the new client sends the end with the id it was made with.
        QTRY_VERIFY(!window->Analytics()->isSending());
        window->GAnalyticsEndSession();
        QCOMPARE(window->Analytics()->PendingHitCount(), 1);
        // Still the event and the screen view only: the session end is queued, not sent.
        QCOMPARE(service_.requestCount(), 2);
        window->GAnalyticsSetUserId(QString());
        // A missing key would also read as an empty string, so this proves that the old id is
        // gone, not that an empty one is stored.
        QCOMPARE(QSettings().value("GAnalytics-uid").toString(), QString());
        QCOMPARE(window->Analytics()->PendingHitCount(), 1);
        window->Analytics()->startSending(); // the send timer's tick
        QVERIFY(service_.waitForRequests(3));
        const QUrlQuery end = service_.requests().last().form();
        QCOMPARE(end.queryItemValue("sc"), QString("end"));
        QCOMPARE(end.queryItemValue("uid"), QString("5e884898da28047151d0e56f8dc62927"));
        QTRY_VERIFY(!window->Analytics()->isSending());
        QCOMPARE(window->Analytics()->PendingHitCount(), 0);
    }

    void debugDialogOnce()
    {
        HeadWidget* header = HeadWidget::instance();
        header->ShowDebugDlg();
        QPointer<DebugDlg> first = header->GetDebugDlg();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // With this attribute, closing deletes the dialog through the event loop, which is why the
        // test below retries until the pointer is null.
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        header->ShowDebugDlg();
        QCOMPARE(header->GetDebugDlg(), first.data());
        QCOMPARE(header->findChildren<DebugDlg*>().size(), 1);
        first->close();
        QTRY_VERIFY(!first);
        QVERIFY(!header->GetDebugDlg());
        // Opening again after the close shows that the header makes a new dialog instead of
        // holding on to the deleted one.
        header->ShowDebugDlg();
        QVERIFY(header->GetDebugDlg());
        header->GetDebugDlg()->close();
    }

    // Last of all, see the data.
    void quitsOnlyAfterAnInteractiveCheck_data()
    {
        QTest::addColumn<bool>("show");
        // 0 stands for no queued answer, which no real button uses: QMessageBox::No is nonzero.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("hidden mandatory that cannot download") << false << 0 << false;
        // Last: once the program was asked to quit, no nested event loop runs again.
        QTest::newRow("mandatory declined") << true << int(QMessageBox::No) << true;
    }

    void quitsOnlyAfterAnInteractiveCheck()
    {
        QFETCH(bool, show);
        QFETCH(int, answer);
        QFETCH(bool, quits);
        config_->useAutoUpdate = true;
        service_.route("GET", "/VersionInfo.dat", TestReply::raw(versionDocument("4.2.0.0", "4.2.0.0")));
        if (answer)
            MsgBox::AnswerNext(answer);
        QCOMPARE(checkQuits(show), quits);
        // An answer still pending would mean that the question never appeared, so the declined row
        // also proves that the box was shown.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        QCOMPARE(service_.requests("GET", "/VersionInfo.dat").size(), 1);
    }
};

ZENTRO_TEST_MAIN(TestMainHooks)
#include "tst_mainhooks.moc"
