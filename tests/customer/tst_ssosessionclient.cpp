// The client of the customer's session library, over a stand-in library: the
// library found from its install entry, sign-in and sign-out reports from the
// library's own threads, the watchdog, and the end of a client while the
// library still holds its callbacks.

#include "TestMain.h"

#include "common/TraceLog.h"
#include "customer/RTWebsocketClient.h"
#include "platform/Registry.h"

#include <QLibrary>
#include <QSignalSpy>

namespace {

const char* const kInstallKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RTSSOClient";

} // namespace

class TestSsoSessionClient : public QObject
{
    Q_OBJECT

    QLibrary fake_ { QStringLiteral(FAKE_SSO_LIBRARY) };
    bool (*waitRunning_)(int) = nullptr;
    const char* (*appId_)() = nullptr;
    void (*login_)(const char*, const char*) = nullptr;
    void (*logout_)() = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY2(fake_.load(), qPrintable(fake_.errorString()));
        waitRunning_ = reinterpret_cast<bool (*)(int)>(fake_.resolve("Fake_WaitRunning"));
        appId_ = reinterpret_cast<const char* (*)()>(fake_.resolve("Fake_AppId"));
        login_ = reinterpret_cast<void (*)(const char*, const char*)>(fake_.resolve("Fake_Login"));
        logout_ = reinterpret_cast<void (*)()>(fake_.resolve("Fake_Logout"));
        QVERIFY(waitRunning_ && appId_ && login_ && logout_);
        SetTraceLevel(3);
    }

    void init() { QFile::remove(TraceLogFilePath()); }

    void theInstallEntryNamesTheFolder_data()
    {
        QTest::addColumn<QString>("uninstaller");
        QTest::addColumn<QString>("library");
        QTest::newRow("none") << "" << "";
        QTest::newRow("plain") << "/opt/rtsso/uninstall.exe" << "/opt/rtsso/RTSessionClientDll.dll";
        QTest::newRow("quoted with blanks") << "\"/opt/rt sso/uninstall.exe\" /S"
                                            << "/opt/rt sso/RTSessionClientDll.dll";
    }

    void theInstallEntryNamesTheFolder()
    {
        QFETCH(QString, uninstaller);
        QFETCH(QString, library);
        platform::RegistryKey key { QString::fromLatin1(kInstallKey) };
        if (uninstaller.isEmpty())
            key.remove(QStringLiteral("UninstallString"));
        else
            key.setValue(QStringLiteral("UninstallString"), uninstaller);
        key.sync();
        QCOMPARE(RTWebsocketClient::InstalledLibraryPath(), library);
    }

    void withoutTheLibraryTheWaitStillEnds()
    {
        RTWebsocketClient client(QStringLiteral("/nonexistent/RTSessionClientDll.dll"));
        QVERIFY(!client.IsAvailable());
        QSignalSpy complete(&client, &RTWebsocketClient::sig_SSOCheckComplete);
        client.start();
        QTRY_VERIFY(complete.count() >= 1);
        QVERIFY(client.wait(5000));
        QTRY_COMPARE(client.IsWaiting(), 0);
        QVERIFY(ReadLog().contains("LoadLibrary() failed"));
    }

    void loginThenWatchdogReportsTwice()
    {
        RTWebsocketClient client(QStringLiteral(FAKE_SSO_LIBRARY));
        QVERIFY(client.IsAvailable());
        QSignalSpy complete(&client, &RTWebsocketClient::sig_SSOCheckComplete);
        QSignalSpy logout(&client, &RTWebsocketClient::sig_SSOLogout);
        client.start();
        QVERIFY(client.IsWaiting() != 0);
        QVERIFY(waitRunning_(5000));
        QCOMPARE(QByteArray(appId_()), QByteArray("RTSSO"));
        login_("kim", "s3cret-pw");
        QTRY_COMPARE(complete.count(), 1);
        QString user;
        QString password;
        client.GetCredentials(&user, &password);
        QCOMPARE(user, QString("kim"));
        QCOMPARE(password, QString("s3cret-pw"));
        // Nobody stopped the watchdog: it reports once more.
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, 10000);
        QCOMPARE(client.IsWaiting(), 0);
        QCOMPARE(logout.count(), 0);
        QVERIFY(!ReadLog().contains("s3cret-pw"));
    }

    void aStoppedWatchdogReportsNothingMore()
    {
        RTWebsocketClient client(QStringLiteral(FAKE_SSO_LIBRARY));
        QSignalSpy complete(&client, &RTWebsocketClient::sig_SSOCheckComplete);
        client.start();
        QVERIFY(waitRunning_(5000));
        login_("kim", "pw");
        QTRY_COMPARE(complete.count(), 1);
        client.StopTimer();
        QCOMPARE(client.IsWaiting(), 0);
    }

    void logoutEmptiesTheCredentials()
    {
        RTWebsocketClient client(QStringLiteral(FAKE_SSO_LIBRARY));
        client.start();
        QVERIFY(waitRunning_(5000));
        QSignalSpy complete(&client, &RTWebsocketClient::sig_SSOCheckComplete);
        QSignalSpy logout(&client, &RTWebsocketClient::sig_SSOLogout);
        login_("kim", "pw");
        QTRY_COMPARE(complete.count(), 1);
        client.StopTimer();
        logout_();
        QTRY_COMPARE(logout.count(), 1);
        QString user = "x";
        QString password = "y";
        client.GetCredentials(&user, &password);
        QVERIFY(user.isEmpty() && password.isEmpty());
        QCOMPARE(complete.count(), 1);
    }

    void theEndClosesTheSessionAndLateCallbacksFindNobody()
    {
        {
            RTWebsocketClient client(QStringLiteral(FAKE_SSO_LIBRARY));
            client.start();
            QVERIFY(waitRunning_(5000));
            QTRY_VERIFY(client.IsRunning());
        }
        QVERIFY(ReadLog().contains("WebsocketClient_Close()"));
        // The library still holds the callbacks: they must not reach the
        // client that went.
        login_("late", "pw");
        logout_();
    }

private:
    static QByteArray ReadLog()
    {
        QFile file(TraceLogFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

ZENTRO_TEST_MAIN(TestSsoSessionClient)
#include "tst_ssosessionclient.moc"
