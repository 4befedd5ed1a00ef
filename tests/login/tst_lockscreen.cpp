// The login window as the lock screen against the demo service: its state
// while locked, its menu (entries by edition and home page, "Log out" only
// while locked) and what each entry reaches, the password link of the
// standard edition, and quitting from it.

#include "LoginFixture.h"
#include "TestMain.h"

#include "app/VersionDlg.h"
#include "main/HeadWidget.h"
#include "platform/Shell.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>

using namespace login_test;

namespace {

QStringList opened;

QMenu* openMenu()
{
    LoginDlg* login = LoginDlg::instance();
    for (QMenu* old : login->findChildren<QMenu*>())
        delete old;
    child<QSkinButton>(login, "menuBtn_")->click();
    const QList<QMenu*> menus = login->findChildren<QMenu*>();
    return menus.isEmpty() ? nullptr : menus.last();
}

QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The menu's entries as the window names them, "-" a separator.
QStringList shownEntries(const QStringList& sources)
{
    QStringList texts;
    for (const QString& source : sources)
        texts << (source == QLatin1String("-") ? source : LoginDlg::tr(source.toUtf8().constData()));
    return texts;
}

// The entry the window names by this text.
QAction* entry(QMenu* menu, const char* source)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == LoginDlg::tr(source))
            return a;
    }
    return nullptr;
}

} // namespace

class TestLockScreen : public QObject
{
    Q_OBJECT
    Fixture f_;
    QString homePage_;

    void lock()
    {
        f_.signInToDemoSession();
        HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
        QTRY_VERIFY(MainWindow::AppLocked());
        QTRY_VERIFY(LoginDlg::instance()->isVisible());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        homePage_ = AppConfig::instance()->HomePageUrl();
        platform::SetShellRecorder([](const platform::ShellRequest& request) {
            if (request.action == platform::ShellRequest::OpenUrl)
                opened << request.target;
            return true;
        });
    }

    void init()
    {
        opened.clear();
        f_.startSignedOut();
    }

    void cleanup()
    {
        AppConfig::instance()->SetHomePageUrl(homePage_);
        for (QMenu* menu : LoginDlg::instance()->findChildren<QMenu*>())
            delete menu;
        f_.stop();
    }

    void menuEntries_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("homePage");
        QTest::addColumn<QStringList>("texts"); // the window's source texts, "-" a separator
        QTest::newRow("standard, with a home page")
            << 0 << true << QStringList { "Notices", "Customer Support", "-",   "Homepage", "Version",
                                          "-",       "Log out",          "Quit" };
        QTest::newRow("standard, without")
            << 0 << false
            << QStringList { "Notices", "Customer Support", "-", "Version", "-", "Log out", "Quit" };
        QTest::newRow("another edition, without")
            << 3 << false << QStringList { "Version", "-", "Log out", "Quit" };
        QTest::newRow("another edition, with")
            << 5 << true << QStringList { "Homepage", "Version", "-", "Log out", "Quit" };
    }

    // The entries as the menu lists them; "Log out" is greyed out before
    // the sign-in and offered on the lock screen.
    void menuEntries()
    {
        QFETCH(int, edition);
        QFETCH(bool, homePage);
        QFETCH(QStringList, texts);
        AppConfig::instance()->customType = edition;
        AppConfig::instance()->SetHomePageUrl(homePage ? homePage_ : QString());
        Fixture::showForm();
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(entries(menu), shownEntries(texts));
        QVERIFY(!entry(menu, "Log out")->isEnabled());
        delete menu;
        AppConfig::instance()->customType = 0;
        lock();
        AppConfig::instance()->customType = edition;
        menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(entries(menu), shownEntries(texts));
        QVERIFY(entry(menu, "Log out")->isEnabled());
    }

    // Locked: the account fixed, no automatic sign-in offered, "Unlock".
    // A logout from the lock screen's menu brings the normal sign-in back.
    void lockedStateAndLogoutFromTheMenu()
    {
        lock();
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(login->LockMode());
        QVERIFY(!emailEdit()->isEnabled());
        QCOMPARE(emailEdit()->text(), kDemo);
        QVERIFY(!child<QSkinCheckButton>(login, "autoCheckBox_")->isVisible());
        QCOMPARE(child<QSkinButton>(login, "loginButton_")->text(), LoginDlg::tr("Unlock"));
        QLabel* lockText = child<QLabel>(login, "appLockText_");
        QVERIFY(lockText->isVisible());
        QCOMPARE(lockText->text(), LoginDlg::tr("The application is locked"));

        QMenu* menu = openMenu();
        QVERIFY(menu);
        MsgBox::AnswerNext(QMessageBox::Yes);
        entry(menu, "Log out")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
        QVERIFY(shownTexts().contains(HeadWidget::tr("Are you sure you want to log out?")));
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 15000);
        QVERIFY(!login->LockMode());
        QVERIFY(emailEdit()->isEnabled());
        QVERIFY(child<QSkinCheckButton>(login, "autoCheckBox_")->isVisible());
        QVERIFY(child<QSkinButton>(login, "loginButton_")->text() != LoginDlg::tr("Unlock"));
    }

    // The other entries reach the header's actions: the support and home
    // pages and the notices in the browser, the version window.
    void entriesReachTheHeader()
    {
        lock();
        // Guarded: the event loop turns while the notices open.
        QPointer<QMenu> menu = openMenu();
        QVERIFY(menu);
        entry(menu, "Customer Support")->trigger();
        QCOMPARE(opened.value(0), AppConfig::instance()->SupportPageUrl());
        entry(menu, "Homepage")->trigger();
        QCOMPARE(opened.value(1), AppConfig::instance()->HomePageUrl());
        entry(menu, "Notices")->trigger();
        QTRY_COMPARE(opened.size(), 3);
        QVERIFY2(opened.at(2).startsWith(AppConfig::instance()->NoticePageUrl()), qPrintable(opened.at(2)));
        QVERIFY(menu);
        entry(menu, "Version")->trigger();
        QPointer<VersionDlg> version;
        QTRY_VERIFY((version = HeadWidget::instance()->findChild<VersionDlg*>()) && version->isVisible());
        version->close();
        QVERIFY(MainWindow::AppLocked());
    }

    // The standard edition's password link opens the web page and changes
    // nothing in the window.
    void passwordLinkOpensTheWebPage()
    {
        lock();
        LoginDlg* login = LoginDlg::instance();
        child<QSkinButton>(login, "passwordLinkButton_")->click();
        QCOMPARE(opened,
                 QStringList { AppConfig::instance()->WebServer() + QStringLiteral("/signin/password") });
        QVERIFY(login->LockMode());
        QVERIFY(login->isVisible());
        QCOMPARE(emailEdit()->text(), kDemo);
    }

    // Quit disables the window at once and ends the session.
    void quitFromTheLockScreen()
    {
        lock();
        LoginDlg* login = LoginDlg::instance();
        QMenu* menu = openMenu();
        entry(menu, "Quit")->trigger();
        QVERIFY(!login->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
        login->setEnabled(true);
    }
};

ZENTRO_TEST_MAIN(TestLockScreen)
#include "tst_lockscreen.moc"
