/*
 * Checks what AppConfig hands out in three states: freshly built, rewritten for an on-premise
 * server, and replaced by a second instance. Apart from the parser test, the slots build an
 * AppConfig of their own, so a rewrite made in one slot does not reach the next. Expected hosts,
 * port and web bases come from build macros, so the checks follow the deployment the tests are
 * built for. A slot ending in _data fills the rows that Qt Test feeds to the slot of the same
 * name.
 */
#include "DeploymentConfig.h"
#include "TestMain.h"
#include "app/AppConfig.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

// The built-in configuration: fixed values, the deployment's hosts and
// secret, the derived web addresses and the on-premise edition's rewrite.
class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void builtInValues()
    {
        AppConfig config;
        // Construction alone registers the object: instance() gives the address of this stack
        // object, with no separate creation step.
        QCOMPARE(AppConfig::instance(), &config);
        QCOMPARE(config.customType, 0);
        QCOMPARE(config.OrganizationName(), QString("Qelmoor"));
        QCOMPARE(config.ApplicationName(), QString("Zentro_qel"));
        QCOMPARE(config.IpcKey(), QString("{7A2F1C91-BC3A-4A1F-A6C7-1CF2F6E3A4B9}"));
        QCOMPARE(config.ClientId(), QString("zentro-windows"));
        QCOMPARE(config.UrlScheme(), QString("zentro:"));
        QCOMPARE(config.p2pPort, 1413);
        QCOMPARE(config.presenceInterval, 600000);
        QCOMPARE(config.noticeInterval, 60000);
        QCOMPARE(config.serverIndex, -1);
        QCOMPARE(config.useAnalytics, false);
        QCOMPARE(config.useAutoUpdate, false);
        QVERIFY(config.versionInfoAddress.isEmpty());
        QVERIFY(config.SetupUrl().isEmpty());
        QVERIFY(config.OnPremiseAddresses().isEmpty());
        // Edition 0 has no version file address, so the result is empty even though a host and
        // port are passed; onPremiseRewrite gets a full address with edition 4.
        QCOMPARE(config.VersionInfoUrl("h", 1), QString());
    }

    void featureSwitches()
    {
        AppConfig c;
        // The two lists are matched by position, so a new switch needs its value at the same index
        // in the second list. The 11th entry, useCloudDrive, pairs with the 11th value, true.
        const QList<bool> switches { c.useClickToCall,
                                     c.enableQuickChat,
                                     c.showJobPositionInTree,
                                     c.showStatusMsgInTree,
                                     c.showDutyInTree,
                                     c.useAbsenceInfo,
                                     c.feedDetailExtraRow,
                                     c.useFixedGroups,
                                     c.profileStyleVariant,
                                     c.useWatermark,
                                     c.useCloudDrive,
                                     c.useDriveSave,
                                     c.useFavoritesControls,
                                     c.allowFileDrop,
                                     c.showBanishMembers,
                                     c.useNote,
                                     c.useBackup,
                                     c.hideDuplicatePosition,
                                     c.exitOneToOneRoom,
                                     c.useDeleteForAll,
                                     c.useTodo,
                                     c.useSchedule,
                                     c.useFeedPinEdit,
                                     c.useDrmNotice,
                                     c.useForward };
        const QList<bool> built { false, true,  true, true,  false, false, false, false, false,
                                  false, true,  true, false, true,  true,  true,  false, false,
                                  false, false, true, true,  false, false, false };
        QCOMPARE(switches, built);
    }

    void deploymentHostsAndAddresses()
    {
        AppConfig config;
        // One host answers for three accessors here; the on-premise rewrite gives the auth and
        // proxy servers different paths.
        QCOMPARE(config.Host(), QString(ZENTRO_AUTH_HOST));
        QCOMPARE(config.AuthServer(), QString(ZENTRO_AUTH_HOST));
        QCOMPARE(config.ProxyServer(), QString(ZENTRO_AUTH_HOST));
        QCOMPARE(config.EdgeServer(), QString(ZENTRO_API_HOST));
        QCOMPARE(config.EventServer(), QString(ZENTRO_EVENT_HOST));
        QCOMPARE(config.FileServer(), QString(ZENTRO_FILE_HOST));
        QCOMPARE(config.ImagesServer(), QString(ZENTRO_IMAGES_HOST));
        QCOMPARE(config.servicePort, quint16(ZENTRO_PORT));

        // The team, invite, admin and enterprise pages append a path to this base, while the
        // download page hangs off the home page and the notice page off a base of its own.
        const QString web = ZENTRO_WEB_BASE;
        QCOMPARE(config.HomePageUrl(), QString(ZENTRO_WEB_HOME));
        QCOMPARE(config.DownloadPageUrl(), QString(ZENTRO_WEB_HOME) + "/main/download");
        QCOMPARE(config.WebServer(), web);
        QCOMPARE(config.MakeTeamPageUrl(), web + "/team/new");
        QCOMPARE(config.InvitePageUrl(), web + "/team/invite");
        QCOMPARE(config.AdminPageUrl(), web + "/admin");
        QCOMPARE(config.EnterpriseUrl(), web + "/enterprise");
        QCOMPARE(config.CloudWebServer(), QString(ZENTRO_CLOUD_URL));
        QCOMPARE(config.NoticePageUrl(), QString(ZENTRO_NOTICE_BASE) + "/notice");
        QCOMPARE(config.SupportPageUrl(), QString(ZENTRO_SUPPORT_URL));
    }

    void clientSecretIsTheDeploymentValue()
    {
        AppConfig config;
        const QString secret = config.ClientSecret();
        QCOMPARE(secret, QString(EXPECTED_CLIENT_SECRET));
        // The shape is checked apart from the value: an empty, shortened or upper-case text fails
        // here even when the expected macro holds the same text.
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(secret).hasMatch());
    }

    // The build's list of on-premise servers, "host:port" each.
    void onPremiseServerTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("addresses"); // "host|port"
        QTest::newRow("two servers") << QStringList { "qb1.example:9443", "10.0.0.2:443" }
                                     << QStringList { "qb1.example|9443", "10.0.0.2|443" };
        // Blanks go both before the host and between host and colon.
        QTest::newRow("blanks around")
            << QStringList { " qb.example :8443" } << QStringList { "qb.example|8443" };
        // An entry without a port is dropped; no default port is filled in.
        QTest::newRow("no port") << QStringList { "qb.example" } << QStringList();
        QTest::newRow("no host") << QStringList { ":8443" } << QStringList();
        QTest::newRow("port 0") << QStringList { "qb.example:0" } << QStringList();
        // 65536 is one more than 16 bits can hold and would wrap to 0. The second entry shows that
        // a refused text costs just itself and reading goes on.
        QTest::newRow("port too large")
            << QStringList { "qb.example:65536", "ok.example:1" } << QStringList { "ok.example|1" };
        QTest::newRow("port not a number") << QStringList { "qb.example:https" } << QStringList();
    }

    void onPremiseServerTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, addresses);
        // Flattening the result to text lets one comparison cover count, order, hosts and ports; a
        // refused entry simply leaves no text.
        QStringList read;
        for (const ServerAddress& a : AppConfig::ParseServerAddresses(texts))
            read << QStringLiteral("%1|%2").arg(a.host).arg(a.port);
        QCOMPARE(read, addresses);
    }

    void onPremiseRewrite()
    {
        AppConfig config;
        // Other editions keep the built-in addresses.
        config.SetOnPremiseAddresses("qb.example", 8443);
        QCOMPARE(config.AuthServer(), QString(ZENTRO_AUTH_HOST));
        QCOMPARE(config.VersionInfoUrl("qb.example", 8443), QString());

        // The edition has to be set before SetOnPremiseAddresses, which changed nothing under
        // edition 0; that is why the same call is made again below.
        config.customType = 4;
        // The address is built from the arguments: the auth host was still the built-in one just
        // before.
        QCOMPARE(config.VersionInfoUrl("qb.example", 8443),
                 QString("https://qb.example:8443/home/app/VersionInfo.dat"));
        config.SetOnPremiseAddresses("qb.example", 8443);
        QCOMPARE(config.Host(), QString("qb.example"));
        QCOMPARE(config.servicePort, quint16(8443));
        // Server addresses are host, port and a path without a scheme; the web addresses further
        // down start with https and live under /home.
        QCOMPARE(config.AuthServer(), QString("qb.example:8443/auth"));
        QCOMPARE(config.EdgeServer(), QString("qb.example:8443/edge"));
        QCOMPARE(config.EventServer(), QString("qb.example:8443/ev"));
        QCOMPARE(config.FileServer(), QString("qb.example:8443/file"));
        QCOMPARE(config.ProxyServer(), QString("qb.example:8443/proxy"));
        QCOMPARE(config.ImagesServer(), QString("qb.example:8443/images"));
        QCOMPARE(config.EnterpriseUrl(), QString("https://qb.example:8443/home/enterprise"));
        // The rewrite stores the same text that VersionInfoUrl gave for this host and port.
        QCOMPARE(config.versionInfoAddress, QString("https://qb.example:8443/home/app/VersionInfo.dat"));
        QCOMPARE(config.SetupUrl(), QString("https://qb.example:8443/home/app/QBMessengerSetup.exe"));
        QCOMPARE(config.NoticePageUrl(), QString("https://qb.example:8443/home/notice"));
    }

    void newInstanceReplacesTheOld()
    {
        // QPointer turns null when its object is destroyed, which shows that building the second
        // AppConfig deletes the first. An AppConfig on the stack must therefore be gone before
        // another one is built.
        QPointer<AppConfig> first = new AppConfig;
        AppConfig* second = new AppConfig;
        QVERIFY(first.isNull());
        QCOMPARE(AppConfig::instance(), second);
        delete second;
        // Destroying the current instance clears the pointer, so instance() can give null and does
        // not dangle.
        QCOMPARE(AppConfig::instance(), nullptr);
    }
};

ZENTRO_TEST_APPLESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
