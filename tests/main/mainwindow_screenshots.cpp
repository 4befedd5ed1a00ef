// Takes the pictures of the signed-in session for docs/screenshots: the real
// windows against the demo service in-process, grabbed offscreen.
//   mainwindow_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace screenshots;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "mainwindow_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    TestService& service = setup.service;
    DemoService* demo = setup.demo;
    LoginDlg* login = LoginDlg::instance();
    MainWindow* window = MainWindow::instance();
    const QString account = QStringLiteral("demo@zentro.example");
    const QString password = QStringLiteral("zentro-demo-1");
    const qint64 user = demo->store().userIdByAccount(account);
    login->findChild<QLineEdit*>("emailEdit_")->setText(account);
    int failures = 0;

    // The session: signed in, the event channel holding a poll, the menu open.
    signIn(account, password);
    failures += !waitFor([&] {
        return window->isVisible() && service.heldCount(DemoEvents::holdKey(user)) == 1
            && window->LastPcStatus() == QLatin1String("on_line");
    });
    QTest::qWait(300);
    auto* button = HeadWidget::instance()->findChild<QPushButton*>("menuButton_");
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = HeadWidget::instance()->MainMenu();
    failures += !QTest::qWaitForWindowExposed(menu);
    failures += !saveTogether({ window, menu }, out.filePath("main-window-session.png"));

    // Locked from the menu: only the lock screen is left.
    HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
    menu->hide();
    failures
        += !waitFor([&] { return MainWindow::AppLocked() && login->isVisible() && !window->isVisible(); });
    QTest::qWait(300);
    failures += !saveTogether({ login }, out.filePath("lock-screen.png"));
    signIn(account, password);
    failures += !waitFor([&] { return !MainWindow::AppLocked() && window->isVisible(); });

    // The service signs the account out "from another PC" during the held
    // poll: the login window comes back with the reason.
    failures += !waitFor([&] { return service.heldCount(DemoEvents::holdKey(user)) == 1; });
    bool grabbed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Guarded: the box may go while the event loop turns.
        QPointer<MsgBox> box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
        if (!box || grabbed)
            return;
        grabbed = true;
        QTest::qWait(300);
        failures += !box || !saveTogether({ login, box }, out.filePath("forced-sign-out.png"));
        if (box)
            box->accept();
    });
    watch.start(50);
    demo->kick(user, QStringLiteral("multilogin"));
    failures += !waitFor([&] { return grabbed; });
    watch.stop();

    // And back in.
    signIn(account, password);
    failures += !waitFor([&] { return MainWindow::SignedIn() && window->isVisible(); });
    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
