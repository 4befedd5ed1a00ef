// The notification-area icon and its menu: the picture of each state, the
// state the main window's flags and unread counts give, the menu as built
// and as prepared per sign-in and lock state, and the clicks on the icon.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"
#include "main/TrayManager.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Separators come out as "-", so one list comparison checks the texts and the places of the
// dividers together. Hidden actions are listed too, which is why the lock entry is expected even
// while it is invisible.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

class TestTrayManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, as Qt requires when they are linked from a
        // static library. It has to run before the first icon is loaded.
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        // The pointer is not kept: the test object owns the configuration as its parent, and later
        // code reaches it through AppConfig::instance().
        new AppConfig(this);
        new GlobalConfig(this);
    }

    void states_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("state");
        // Being signed out outranks the rest: three unread messages and an active window still
        // give 0.
        QTest::newRow("signed out") << false << false << 3 << true << 0;
        QTest::newRow("signed out, locked") << false << true << 0 << true << 0;
        QTest::newRow("nothing unread, active") << true << false << 0 << true << 1;
        QTest::newRow("nothing unread, away") << true << false << 0 << false << 2;
        QTest::newRow("unread, active") << true << false << 1 << true << 3;
        QTest::newRow("unread, away") << true << false << 9 << false << 4;
        QTest::newRow("below zero is nothing") << true << false << -2 << false << 2;
        // Once signed in, the lock outranks the count: the same 9 unread while away give 4 in the
        // unlocked row and 5 here.
        QTest::newRow("locked whatever is unread") << true << true << 9 << false << 5;
    }

    void states()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, locked);
        QFETCH(int, unread);
        QFETCH(bool, active);
        QFETCH(int, state);
        QCOMPARE(TrayManager::IconStateFor(signedIn, locked, unread, active), state);
    }

    void pictures()
    {
        TrayManager* tray = TrayManager::instance();
        // Made at a scale factor of 1.0: 16 by 16.
        QCOMPARE(tray->IconEdge(), 16);
        for (int state = 0; state <= 5; ++state) {
            const QIcon icon = tray->IconForState(state);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(state)));
            // value(0) yields an invalid size for an icon without sizes, so an empty list fails
            // the comparison instead of reading out of range.
            QCOMPARE(icon.availableSizes().value(0), QSize(16, 16));
        }
        // Six different pictures.
        QImage first = tray->IconForState(0).pixmap(16, 16).toImage();
        int differing = 0;
        // Each comparison adds 0 or 1, so a sum of 5 means that no state from 1 to 5 looks like
        // state 0.
        for (int state = 1; state <= 5; ++state)
            differing += tray->IconForState(state).pixmap(16, 16).toImage() != first;
        QCOMPARE(differing, 5);
        // A state outside 0 to 5 gives a null icon on either side of the range, not a fallback
        // picture.
        QVERIFY(tray->IconForState(6).isNull());
        QVERIFY(tray->IconForState(-1).isNull());
    }

    void builtWithTheMainWindow()
    {
        // A null window is a valid argument and counts as signed out.
        QCOMPARE(TrayManager::IconState(nullptr), 0);
        MainWindow* window = MainWindow::instance();
        TrayManager* tray = TrayManager::instance();
        QVERIFY(tray->Menu());
        // With the window as its parent, the menu is destroyed along with it. The cast gives both
        // sides the one type QCOMPARE needs.
        QCOMPARE(tray->Menu()->parent(), static_cast<QObject*>(window));
        QCOMPARE(menuTexts(tray->Menu()),
                 QStringList({ TrayManager::tr("Open"), "-", TrayManager::tr("Version"),
                               TrayManager::tr("Switch to lock mode"), TrayManager::tr("Log out"),
                               TrayManager::tr("Quit") }));
        // The two entries are withheld differently: the lock entry disappears, while the logout
        // entry stays in place and is only disabled.
        QVERIFY(!tray->LockAction()->isVisible());
        QVERIFY(!tray->LogoutAction()->isEnabled());
        QVERIFY(tray->TrayIcon());
        QCOMPARE(tray->TrayIcon()->toolTip(), AppConfig::instance()->ApplicationName());
        QCOMPARE(tray->TrayIcon()->contextMenu(), tray->Menu());
        // Nobody signed in: the logout picture.
        QCOMPARE(TrayManager::IconState(window), 0);
        QCOMPARE(tray->ShownState(), 0);
        tray->RefreshIcon();
        QCOMPARE(tray->ShownState(), 0);
        // A second call builds nothing more.
        tray->Initialize(window);
        // The search goes by object name through all the window's descendants, so a menu built
        // again would make the count 2.
        QCOMPARE(window->findChildren<QMenu*>(QStringLiteral("trayMenu_")).size(), 1);
    }

    void menuPerState_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("logout");
        QTest::addColumn<bool>("lock");
        QTest::newRow("signed out") << false << false << false << false;
        QTest::newRow("signed in") << true << false << true << true;
        // A locked session can still be logged out, but it offers no second lock.
        QTest::newRow("locked") << true << true << true << false;
    }

    void menuPerState()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, locked);
        QFETCH(bool, logout);
        QFETCH(bool, lock);
        MainWindow::instance();
        // The body runs once per row, so the user configuration is created on the first pass only
        // and then shared by the later rows.
        if (!UserConfig::instance())
            UserConfig::Create(QStringLiteral("tray@zentro.example"), this);
        TrayManager* tray = TrayManager::instance();
        // The flags are passed in, so each row gets its menu without a real sign-in. PrepareMenu
        // below then has to undo what the "signed in" row switched on.
        tray->PrepareMenuFor(signedIn, locked);
        QCOMPARE(tray->LogoutAction()->isEnabled(), logout);
        QCOMPARE(tray->LockAction()->isVisible(), lock);
        // The real flags: nobody is signed in here.
        tray->PrepareMenu();
        QVERIFY(!tray->LogoutAction()->isEnabled());
        QVERIFY(!tray->LockAction()->isVisible());
    }

    // A single click (the desktop's activation) and a double click bring up
    // the sign-in window; a middle click and a balloon click while signed
    // out do nothing.
    void clicksOnTheIcon_data()
    {
        // The reason travels as an int because a test column needs a type known to Qt's meta-type
        // system; it is cast back at the call.
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shows");
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    }

    void clicksOnTheIcon()
    {
        QFETCH(int, reason);
        QFETCH(bool, shows);
        MainWindow* window = MainWindow::instance();
        TrayManager* tray = TrayManager::instance();
        LoginDlg* login = LoginDlg::instance();
        // All rows share the one sign-in window, so it is hidden first; otherwise a window left
        // open by an earlier row would pass for the result of this click.
        login->hide();
        tray->OnMessageClicked();
        QVERIFY(!login->isVisible());
        tray->OnActivate(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(login->isVisible(), shows);
        // While nobody is signed in, no click may bring up the main window, whatever the reason.
        QVERIFY(!window->isVisible());
        login->hide();
    }
};

ZENTRO_TEST_MAIN(TestTrayManager)
#include "tst_traymanager.moc"
