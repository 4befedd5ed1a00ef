/*
 * Checks what OpenUrl and the folder and file openers ask of the desktop. Apart from
 * desktopOpener, which takes the recorder out and lets a script on the path be started, the tests
 * read the caught requests from requests_ and choose the desktop's answer with accept_. The
 * edition is picked through config_->customType, and init resets all three before each test and
 * each data row. The recorder, the edition launcher and the failure notice are process-wide, so a
 * test that changes one puts it back before it checks results.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/LocalFiles.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "customer/QBMessengerUtil.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(platform::ShellRequest::Action)

namespace {

int browserNotices = 0;
void countBrowserNotice()
{
    ++browserNotices;
}

// qInstallMessageHandler takes a plain function with no object to write to, so the list sits at
// file level; desktopOpener clears it before installing keepMessage.
QStringList toolkitMessages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    toolkitMessages << message;
}

// A single-sign-on address, with characters a shell would act on.
const QString kSsoAddress
    = QStringLiteral("https://web.example/sso/tok-SECRET-42?redirect_to=https://cloud.example/my 'a';$(id)");

} // namespace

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
        // accept_ is read when a request arrives, so a test may switch it between two calls. False
        // plays a desktop that could not do what was asked.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            requests_.append(request);
            return accept_;
        });
    }

    // The recorder holds a pointer to this object, so it is taken out before the object goes away.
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
        // Left as it is, the quote would end the content attribute and the rest would be read as a
        // script element. Escaped, all of it stays part of the address.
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
        // The page has one fixed name, so each row writes over the page of the row before. It must
        // be complete on disk when OpenUrl returns, since it is read back at once.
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
        // In QFile::Permissions the lowest hex digit holds the rights of others and the next one
        // those of the group, so 0x0077 picks both. A page the group could read would leave 0x0040
        // here.
        QCOMPARE(file.permissions() & 0x0077, QFile::Permissions()); // the user's alone
    }

    void qbEditionWithoutItsLauncherUsesTheBrowser()
    {
        config_->customType = 4;
        SetEditionUrlLauncher(nullptr);
        OpenUrl(QStringLiteral("www.example.com"));
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // later tests would run without a launcher.
        SetEditionUrlLauncher(&QBMessengerUtil::OpenUrlInIeMode);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenUrl);
        QCOMPARE(requests_.first().target, QStringLiteral("http://www.example.com"));
    }

    // Both steps are refused: the request at 0 tries to start the browser, the one at 1 falls back
    // to handing the page to the desktop. No third request follows.
    void qbEditionWithoutItsBrowserOpensThePage()
    {
        config_->customType = 4;
        accept_ = false;
        OpenUrl(QStringLiteral("https://example.com"));
        QCOMPARE(requests_.size(), 2);
        QCOMPARE(requests_.at(1).action, platform::ShellRequest::OpenPath);
        QCOMPARE(requests_.at(1).target, AppTempDir() + QStringLiteral("/open_ie.html"));
    }

    // Mail skips the forwarding page even with customType 4. The list is not cleared between the
    // two calls, so a count still at 1 shows that the file address was refused in this edition
    // too.
    void qbEditionMailGoesToTheDesktop()
    {
        config_->customType = 4;
        OpenUrl(QStringLiteral("mailto:kim@example.com"));
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_.first().action, platform::ShellRequest::OpenUrl);
        OpenUrl(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(requests_.size(), 1);
    }

    // A refused address is told to the user; the log names only the host.
    void refusedAddressIsTold()
    {
        accept_ = false;
        browserNotices = 0;
        SetBrowserFailureNotice(&countBrowserNotice);
        SetTraceLevel(3);
        OpenUrl(kSsoAddress);
        SetBrowserFailureNotice(nullptr);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(browserNotices, 1);
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray written = log.readAll();
        // Checked first, as an empty log would pass the next check too. The token is in the path
        // of kSsoAddress, so scheme and host can be logged without it.
        QVERIFY(written.contains("OpenUrl : https://web.example ("));
        QVERIFY(!written.contains("SECRET"));
    }

    // The desktop's own opener, a stand-in xdg-open on the path: the address
    // is its one argument, its complaints (which name the address) reach no
    // terminal, and a failure reaches the user.
    void desktopOpener_data()
    {
        QTest::addColumn<int>("exitCode"); // -1: no xdg-open at all
        QTest::addColumn<bool>("told");
        QTest::newRow("opened") << 0 << false;
        QTest::newRow("nothing to open it with") << 3 << true;
        QTest::newRow("no opener installed") << -1 << true;
    }

    void desktopOpener()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, told);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString seen = bin.filePath(QStringLiteral("seen"));
        if (exitCode >= 0) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // PATH will hold just this folder, so the script names readlink and mv by full path.
            // It records its argument count, its first argument and where its standard error
            // leads, then complains there. Renaming the finished .part file means that the file at
            // seen is never half written. The first arg() fills each %1 with that path, the second
            // puts the exit code in %2.
            script.write(QStringLiteral(
                             "#!/bin/sh\n"
                             "{ echo \"args:$#\"; printf '%s\\n' \"$1\"; /usr/bin/readlink /proc/$$/fd/2; } "
                             "> '%1.part'\n"
                             "/bin/mv '%1.part' '%1'\n"
                             "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                             "exit %2\n")
                             .arg(seen)
                             .arg(exitCode)
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        platform::SetShellRecorder({});
        browserNotices = 0;
        SetBrowserFailureNotice(&countBrowserNotice);
        toolkitMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        // The opener may still be running when this returns, as a QProcess somewhere below qApp.
        // The wait keeps the event loop turning for up to 10 seconds, so that its end is noticed
        // and a failure can be told.
        OpenUrl(kSsoAddress);
        // The opener has ended and been let go of.
        const bool ended = QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 10000);
        // All global settings are restored before ended is checked: a failed QVERIFY returns from
        // here and would leave later tests with the altered PATH and no recorder.
        qInstallMessageHandler(previous);
        SetBrowserFailureNotice(nullptr);
        qputenv("PATH", path);
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            requests_.append(request);
            return accept_;
        });
        QVERIFY(ended);
        QCOMPARE(browserNotices, told ? 1 : 0);
        for (const QString& message : toolkitMessages)
            QVERIFY2(!message.contains(QLatin1String("SECRET")), qPrintable(message));
        if (exitCode < 0)
            return;
        QFile file(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("args:1"));
        // The whole address arrives as one argument in encoded form, its blank as %20. A shell in
        // between could have split it at the semicolon or run the id command.
        QCOMPARE(lines.value(1), QUrl(kSsoAddress, QUrl::TolerantMode).toString(QUrl::FullyEncoded));
        QCOMPARE(lines.value(2), QStringLiteral("/dev/null"));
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
        // No override cursor may be left behind, whether opening worked or, as checked at the end,
        // failed.
        QVERIFY(!QGuiApplication::overrideCursor());

        accept_ = false;
        QVERIFY(!OpenFolderInExplorer(dir.path()));
        QVERIFY(!OpenFolderInExplorer(dir.path() + QStringLiteral("/missing")));
        QVERIFY(!OpenFolderInExplorer(QString()));
        // One request from the first call plus one from the refused folder: the missing folder and
        // the empty path return false without asking the desktop.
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
