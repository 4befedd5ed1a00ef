// The QB edition's start-up probing against real listeners on 127.0.0.1:
// one, none and two answering, the stored last good address, the retry
// series and the login-progress display. The probes run on the thread pool;
// the GUI thread never waits for them.

#include "RefusedPort.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/TraceLog.h"
#include "login/LoadingSplash.h"

#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

using Address = LoadingSplash::Address;

quint16 closedPort()
{
    return testkit::refusedPort();
}

// Probes that found nothing, as the log tells once each has ended.
int failedProbes()
{
    // The whole log is counted, including lines left by earlier tests, so a caller notes the count
    // before its round and waits for the difference. A log that cannot be opened counts as 0.
    QFile log(TraceLogFilePath());
    return log.open(QIODevice::ReadOnly) ? log.readAll().count("CheckConnectAddress Fail") : 0;
}

} // namespace

// Each test makes its own splash, hands it addresses and starts a round with CheckConnectAddress.
// The outcome is read from the splash and from the AppConfig and GlobalConfig instances, which are
// shared by the tests, so init and cleanup have to undo what a round leaves behind.
class TestLoadingSplash : public QObject
{
    Q_OBJECT
    std::vector<std::unique_ptr<QTcpServer>> listeners_;

    // Without a port argument listen lets the system pick a free one, which is read back
    // afterwards. The address answers until cleanup destroys its server.
    Address listening()
    {
        listeners_.push_back(std::make_unique<QTcpServer>());
        listeners_.back()->listen(QHostAddress::LocalHost);
        return Address("127.0.0.1", listeners_.back()->serverPort());
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        AppConfig::instance()->customType = 4;
        // Kept well under the waits of 10000 and 15000 in the tests, so that a probe can run out
        // before the wait for it does.
        LoadingSplash::SetProbeTimeout(2000);
        // Raises a lower level to 1 and leaves a higher one alone; failedProbes depends on what
        // the log records.
        SetTraceLevel(qMax(TraceLevel(), 1));
    }

    void init()
    {
        // A successful round stores its host, port and list index in these shared objects. Left in
        // place, they would count as the last good address of the next test. The index goes back
        // to -1 because 0 already means the first address.
        GlobalConfig::instance()->SetCHost(QString());
        GlobalConfig::instance()->SetCPort(0);
        AppConfig::instance()->serverIndex = -1;
    }

    void cleanup() { listeners_.clear(); }

    void emptyListNeedsNothing()
    {
        LoadingSplash splash;
        // True means that there is nothing to wait for: no timer is started and no window comes
        // up.
        QVERIFY(splash.CheckConnectAddress());
        QVERIFY(!splash.RetryTimerRunning());
        QVERIFY(!splash.isVisible());
    }

    void oneAnswers()
    {
        const Address good = listening();
        LoadingSplash splash;
        // The answering address stands second, so the index 1 expected below shows that the
        // position in the list is stored, not the order of the answers.
        splash.SetAddressList({ Address("127.0.0.1", closedPort()), good });
        // Starting a round does not hold the GUI thread for the probes: it
        // returns before the listener's answer.
        QVERIFY(!splash.CheckConnectAddress());
        QVERIFY(splash.RetryTimerRunning());
        QTRY_VERIFY_WITH_TIMEOUT(splash.isConnected_, 15000);
        QCOMPARE(AppConfig::instance()->serverIndex, 1);
        QCOMPARE(GlobalConfig::instance()->GetCHost(), good.first);
        QCOMPARE(GlobalConfig::instance()->GetCPort(), good.second);
        QCOMPARE(AppConfig::instance()->Host(), good.first);
        QCOMPARE(AppConfig::instance()->AuthServer(), QString("127.0.0.1:%1/auth").arg(good.second));
        // Later rounds have nothing to do.
        QVERIFY(splash.CheckConnectAddress());
    }

    void noneAnswers()
    {
        LoadingSplash splash;
        splash.SetAddressList({ Address("127.0.0.1", closedPort()), Address("127.0.0.1", closedPort()) });
        splash.show();
        // Taken before the round starts, since oneAnswers probes a closed port too and its line
        // may already be in the log. Two addresses make two more lines.
        const int failed = failedProbes();
        QVERIFY(!splash.CheckConnectAddress());
        // Both probes of the round have ended.
        QTRY_VERIFY_WITH_TIMEOUT(failedProbes() >= failed + 2, 10000);
        // A probe's log line can be there before its result has reached the GUI thread. Delivering
        // the posted events first makes the checks below see the state after both failures.
        testkit::deliverPostedEvents();
        QVERIFY(!splash.isConnected_);
        QCOMPARE(splash.LoadingText(), QString("Connecting to the server..."));
        QVERIFY(!splash.ButtonShown());
        // 101 automatic retries, then the question with the Retry button.
        for (int i = 0; i < 101; ++i)
            splash.RetryConnect();
        // The calls stand in for the timer. The count climbs to 101 with the timer still running;
        // the next call sets it back to 0, stops the timer and puts up the question.
        QCOMPARE(splash.RetryCount(), 101);
        QVERIFY(splash.RetryTimerRunning());
        splash.RetryConnect();
        QCOMPARE(splash.RetryCount(), 0);
        QVERIFY(!splash.RetryTimerRunning());
        QVERIFY(splash.LoadingText().startsWith("Could not connect to the server."));
        QCOMPARE(splash.ButtonText(), QString("Retry"));
        QVERIFY(splash.ButtonShown());
        // A late listener is found after Retry.
        const Address late = listening();
        // The list is replaced before the click, so the new round probes the late listener instead
        // of the two closed ports.
        splash.SetAddressList({ late });
        QTest::mouseClick(splash.findChild<QPushButton*>("btn_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isConnected_, 15000);
        QTRY_VERIFY(!splash.isVisible()); // the acceptance hid it
    }

    void hiddenSplashStopsRetrying()
    {
        LoadingSplash splash;
        splash.SetAddressList({ Address("127.0.0.1", closedPort()) });
        // The splash has to be visible for the first retry to count. After hide the same call
        // resets the count and stops the timer.
        splash.show();
        splash.CheckConnectAddress();
        splash.RetryConnect();
        QCOMPARE(splash.RetryCount(), 1);
        splash.hide();
        splash.RetryConnect();
        QCOMPARE(splash.RetryCount(), 0);
        QVERIFY(!splash.RetryTimerRunning());
    }

    void twoAnswer()
    {
        const Address first = listening();
        const Address second = listening();
        LoadingSplash splash;
        splash.SetAddressList({ first, second });
        splash.CheckConnectAddress();
        QTRY_VERIFY_WITH_TIMEOUT(splash.isConnected_, 15000);
        const Address taken(GlobalConfig::instance()->GetCHost(), GlobalConfig::instance()->GetCPort());
        // Either probe may win. What must hold is that host, port and index all belong to the same
        // address.
        QVERIFY(taken == first || taken == second);
        QCOMPARE(AppConfig::instance()->serverIndex, taken == first ? 0 : 1);
    }

    void lastGoodAddressFirst()
    {
        const Address first = listening();
        const Address second = listening();
        GlobalConfig::instance()->SetCHost(second.first);
        GlobalConfig::instance()->SetCPort(second.second);
        // The stored address is second in the list but is probed first. The wider stagger gives it
        // a clear head start over the other listener, which would answer just as well. The setting
        // is static and outlasts the splash, so it is set to 300 again after the wait.
        LoadingSplash::SetProbeStagger(1000);
        LoadingSplash splash;
        splash.SetAddressList({ first, second });
        splash.CheckConnectAddress();
        QTRY_VERIFY_WITH_TIMEOUT(splash.isConnected_, 15000);
        LoadingSplash::SetProbeStagger(300);
        QCOMPARE(AppConfig::instance()->serverIndex, 1);
        QCOMPARE(GlobalConfig::instance()->GetCPort(), second.second);
    }

    void closeEndsTheWait()
    {
        LoadingSplash splash;
        splash.SetAddressList({ Address("127.0.0.1", closedPort()) });
        splash.CheckConnectAddress();
        // Queued beforehand because ShowAndWait returns only when the wait is over; the click has
        // to come from inside its event loop.
        QTimer::singleShot(100, &splash, [&splash] {
            QTest::mouseClick(splash.findChild<QPushButton*>("closeButton_"), Qt::LeftButton);
        });
        splash.ShowAndWait();
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.isConnected_);
    }

    void loginProgress()
    {
        LoadingSplash splash;
        // No address list is set and no round is started: the progress display works without the
        // probing, hence no retry timer.
        splash.ShowLoginProgress();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.LoadingText(), QString("Signing in..."));
        QVERIFY(!splash.ButtonShown());
        QVERIFY(!splash.RetryTimerRunning());
    }
};

ZENTRO_TEST_MAIN(TestLoadingSplash)
#include "tst_loadingsplash.moc"
