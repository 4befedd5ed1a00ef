#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/LocalFiles.h"
#include "common/ShellHelpers.h"
#include "customer/QBMessengerUtil.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(platform::ShellRequest::Action)

// Opening addresses, files and folders. A recorder stands in for the
// desktop, so no browser or file manager is ever started.
class TestShellHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        config_ = new AppConfig(this);
        // As the application registers it.
        SetEditionUrlLauncher(&QBMessengerUtil::OpenUrlInIeMode);
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            requests_.append(request);
            return accept_;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder({}); }

    void init()
    {
        requests_.clear();
        accept_ = true;
        config_->customType = 0;
    }

    void openUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("https") << "https://example.com/a?b=1&c=2"
                               << "https://example.com/a?b=1&c=2";
        QTest::newRow("http") << "http://example.com"
                              << "http://example.com";
        QTest::newRow("www gets http") << "www.example.com/x"
                                       << "http://www.example.com/x";
        QTest::newRow("mail") << "mailto:kim@example.com"
                              << "mailto:kim@example.com";
        QTest::newRow("blanks around") << "  https://example.com  "
                                       << "https://example.com";
        QTest::newRow("upper-case scheme") << "HTTPS://example.com"
                                           << "https://example.com";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("ftp") << "ftp://example.com/x"
                             << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("network share") << "smb://host/share"
                                       << "";
        QTest::newRow("data") << "data:text/html,<b>x</b>"
                              << "";
        QTest::newRow("drive path") << "C:\\Windows\\notepad.exe"
                                    << "";
        QTest::newRow("absolute path") << "/usr/bin/xterm"
                                       << "";
        QTest::newRow("no scheme") << "example.com/page"
                                   << "";
        QTest::newRow("web scheme without host") << "http://"
                                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void openUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        OpenUrl(address);
        if (opened.isEmpty()) {
            QVERIFY(requests_.isEmpty());
            return;
        }
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenUrl);
        QCOMPARE(requests_.first().target, opened);
    }

    void qbEditionOpensAForwardingPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("forwardsTo");
        QTest::newRow("www gets https") << "www.example.com"
                                        << "https://www.example.com";
        QTest::newRow("query kept, escaped") << "https://example.com/?a=1&b=2"
                                             << "https://example.com/?a=1&amp;b=2";
        QTest::newRow("a quote cannot leave the attribute")
            << "https://example.com/\"><script>x</script>"
            << "https://example.com/&quot;&gt;&lt;script&gt;x&lt;/script&gt;";
    }

    void qbEditionOpensAForwardingPage()
    {
        QFETCH(QString, address);
        QFETCH(QString, forwardsTo);
        config_->customType = 4;
        OpenUrl(address);
        const QString page = AppTempDir() + QStringLiteral("/open_ie.html");
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::StartProgram);
        QCOMPARE(requests_.first().target, QStringLiteral("msedge.exe"));
        QCOMPARE(requests_.first().arguments, (QStringList { QStringLiteral("--ie-mode-file-url"), page }));
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(
            QString::fromUtf8(file.readAll()),
            QStringLiteral("<html><body><meta http-equiv=\"refresh\" content=\"0; url=%1\"></body></html>\n")
                .arg(forwardsTo));
        QCOMPARE(file.permissions() & 0x0077, QFile::Permissions()); // the user's alone
    }

    void qbEditionWithoutItsLauncherUsesTheBrowser()
    {
        config_->customType = 4;
        SetEditionUrlLauncher(nullptr);
        OpenUrl(QStringLiteral("www.example.com"));
        SetEditionUrlLauncher(&QBMessengerUtil::OpenUrlInIeMode);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenUrl);
        QCOMPARE(requests_.first().target, QStringLiteral("http://www.example.com"));
    }

    void qbEditionWithoutItsBrowserOpensThePage()
    {
        config_->customType = 4;
        accept_ = false;
        OpenUrl(QStringLiteral("https://example.com"));
        QCOMPARE(requests_.size(), 2);
        QCOMPARE(requests_.at(1).action, platform::ShellRequest::OpenPath);
        QCOMPARE(requests_.at(1).target, AppTempDir() + QStringLiteral("/open_ie.html"));
    }

    void qbEditionMailGoesToTheDesktop()
    {
        config_->customType = 4;
        OpenUrl(QStringLiteral("mailto:kim@example.com"));
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenUrl);
        OpenUrl(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(requests_.size(), 1);
    }

    void showFileSelected()
    {
        ShowFileInExplorer(QStringLiteral("/home/kim/my files"), QStringLiteral("a b.txt"));
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::RevealFile);
        QCOMPARE(requests_.first().target, QStringLiteral("/home/kim/my files/a b.txt"));
    }

    void openFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(OpenFolderInExplorer(QStringLiteral(" ") + dir.path() + QStringLiteral(" ")));
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenPath);
        QCOMPARE(requests_.first().target, dir.path());
        QVERIFY(!QGuiApplication::overrideCursor());

        accept_ = false;
        QVERIFY(!OpenFolderInExplorer(dir.path()));
        QVERIFY(!OpenFolderInExplorer(dir.path() + QStringLiteral("/missing")));
        QVERIFY(!OpenFolderInExplorer(QString()));
        QCOMPARE(requests_.size(), 2);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

private:
    AppConfig* config_ = nullptr;
    QList<platform::ShellRequest> requests_;
    bool accept_ = true;
};

ZENTRO_TEST_MAIN(TestShellHelpers)
#include "tst_shellhelpers.moc"
