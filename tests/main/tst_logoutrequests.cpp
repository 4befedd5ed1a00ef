#include "Settle.h"
#include "TestMain.h"
#include "api/CustomEventNotify.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "main/MainWindow.h"

#include <QSignalSpy>
#include <QtTest>

// The main window's answer to the service client's logout requests.
class TestLogoutRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        qputenv("ZENTRO_SYSFS_NET", QByteArray());
    }

    void receiverIsTheMainWindow()
    {
        QVERIFY(!Zentroapi::EventReceiver());
        MainWindow* window = MainWindow::instance();
        QCOMPARE(Zentroapi::EventReceiver(), static_cast<QObject*>(window));
    }

    void codes_data()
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

    // Signed out (the session is tested in tst_mainsession): the reason is
    // kept and a service-ended session forgets the saved sign-in, but there
    // is no session to clear.
    void codes()
    {
        QFETCH(int, code);
        QFETCH(int, reason);
        QFETCH(bool, clearsSavedSignIn);
        GlobalConfig* config = GlobalConfig::instance();
        config->SetAutoLogin(true);
        config->Save_ConfigVal("Option", "Token", QByteArray("abcd"));
        MainWindow* window = MainWindow::instance();
        QSignalSpy logout(window, &MainWindow::sig_Logout);
        QCoreApplication::postEvent(window, new CustomEventNotify(code));
        QTRY_COMPARE(window->LastLogoutReason(), reason);
        QCOMPARE(logout.size(), 0);
        QCOMPARE(config->GetAutoLogin(), !clearsSavedSignIn);
        QByteArray token;
        config->Load_ConfigVal("Option", "Token", token);
        QCOMPARE(token.isEmpty(), clearsSavedSignIn);
        window->StartLogOut(0); // back to no reason for the next row
    }

    void unknownCodeIgnored()
    {
        QSignalSpy logout(MainWindow::instance(), &MainWindow::sig_Logout);
        QCoreApplication::postEvent(MainWindow::instance(), new CustomEventNotify(9));
        testkit::deliverPostedEvents();
        QCOMPARE(logout.size(), 0);
    }

    // The event thread posts to the receiver at any time: it never outlives
    // the window, and the next window takes its place.
    void receiverGoesWithTheWindow()
    {
        delete MainWindow::instance();
        QVERIFY(!MainWindow::existingInstance());
        QVERIFY(!Zentroapi::EventReceiver());
        MainWindow* next = MainWindow::instance();
        QCOMPARE(Zentroapi::EventReceiver(), static_cast<QObject*>(next));
    }
};

ZENTRO_TEST_MAIN(TestLogoutRequests)
#include "tst_logoutrequests.moc"
