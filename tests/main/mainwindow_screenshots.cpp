// Takes the pictures of the signed-in session for docs/screenshots: the real
// windows against the demo service in-process, grabbed offscreen.
//   mainwindow_screenshots OUTPUT_FOLDER

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoEvents.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QPushButton>

#include <cstdio>

namespace {

bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

// The windows as they lie on the screen, the first one underneath.
bool saveTogether(const QList<QWidget*>& windows, const QString& path)
{
    QRect area;
    for (QWidget* w : windows)
        area |= w->frameGeometry();
    QPixmap canvas(area.size());
    canvas.fill(QColor(96, 96, 96));
    QPainter painter(&canvas);
    for (QWidget* w : windows)
        painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    painter.end();
    const bool ok = canvas.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

void signIn(const QString& account, const QString& password)
{
    LoginDlg* login = LoginDlg::instance();
    auto* email = login->findChild<QLineEdit*>("emailEdit_");
    auto* pw = login->findChild<QLineEdit*>("passwordEdit_");
    if (email->isEnabled()) {
        email->clear();
        QTest::keyClicks(email, account);
    }
    pw->clear();
    QTest::keyClicks(pw, password);
    QTest::keyClick(pw, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mainwindow_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    new AppConfig(&app);
    new GlobalConfig(&app);
    GlobalConfig::instance()->SetAutoLogin(false);
    GlobalConfig::instance()->SetId(QString());

    TestService service;
    auto* demo = new DemoService(service, &service);
    demo->colleague().setActInterval(0);
    demo->setLog([](const QString&) {}, false);
    if (!service.listen())
        return 1;
    const ServerInfo s { false, service.hostAndPort() };
    Zentroapi::SetServers(false, s, s, s, s, s);
    LoginDlg* login = LoginDlg::instance();
    login->SetConnectionTarget(QStringLiteral("127.0.0.1"), service.port());
    MainWindow* window = MainWindow::instance();
    window->SetConnectionTarget(QStringLiteral("127.0.0.1"), service.port());
    window->Start();
    if (!QTest::qWaitForWindowExposed(login))
        return 1;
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
        auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
        if (!box || grabbed)
            return;
        grabbed = true;
        QTest::qWait(300);
        failures += !saveTogether({ login, box }, out.filePath("forced-sign-out.png"));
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
