// Takes the pictures of the header for docs/screenshots: the demo account
// signed in against the demo service in-process, grabbed offscreen at one
// text scale (100 or 150).
//   header_screenshots OUTPUT_FOLDER [TEXT_SCALE]

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "feed/AppFont.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>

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

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    if (argc < 2) {
        std::fprintf(stderr, "usage: header_screenshots OUTPUT_FOLDER [TEXT_SCALE]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    QDir().mkpath(out.path());
    // The scale is fixed before the first window, as the start-up does.
    SetDpiScaleFactor(float(scale) / 100.0f);
    AppFont::SetTextScale(scale);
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
    auto* email = login->findChild<QLineEdit*>("emailEdit_");
    auto* pw = login->findChild<QLineEdit*>("passwordEdit_");
    email->setText(QStringLiteral("demo@zentro.example"));
    QTest::keyClicks(pw, QStringLiteral("zentro-demo-1"));
    QTest::keyClick(pw, Qt::Key_Return);
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    failures += !waitFor([&] {
        return window->isVisible() && head->MyUserId() != 0 && MainWindow::CurrentTeamId() != 0
            && head->Form().makeGroupWidget_->isVisible();
    });
    // The window's own size at this scale, whatever the offscreen screen holds.
    window->resize(DpiScaled(1200), DpiScaled(650));
    QTest::qWait(300);
    const QString suffix = QStringLiteral("-%1.png").arg(scale);
    failures += !saveTogether({ window }, out.filePath(QStringLiteral("header-session") + suffix));

    QTest::mouseClick(head->Form().menuButton_, Qt::LeftButton);
    QMenu* menu = head->MainMenu();
    failures += !QTest::qWaitForWindowExposed(menu);
    QTest::qWait(200);
    failures += !saveTogether({ window, menu }, out.filePath(QStringLiteral("header-menu") + suffix));
    menu->hide();

    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
