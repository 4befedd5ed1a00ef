// Takes the pictures of the sign-in windows for docs/screenshots: the real
// windows against the demo service in-process, grabbed offscreen.
//   login_screenshots OUTPUT_FOLDER

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "login/LoginDlg.h"
#include "login/PasswordChangeWidget.h"
#include "login/TwoFactorAuthWidget.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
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

bool save(QWidget* widget, const QString& path)
{
    QTest::qWait(300); // the slide-in and the first paints
    const bool ok = widget->grab().save(path);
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
        std::fprintf(stderr, "usage: login_screenshots OUTPUT_FOLDER\n");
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
    MainWindow::instance()->Start();
    if (!QTest::qWaitForWindowExposed(login))
        return 1;
    login->findChild<QLineEdit*>("emailEdit_")->setText(QStringLiteral("demo@zentro.example"));
    int failures = 0;
    failures += !save(login, out.filePath("login-window.png"));

    signIn(QStringLiteral("twostep@zentro.example"), QStringLiteral("zentro-demo-2"));
    if (waitFor([login] { return login->TwoFactor() != nullptr; }))
        failures += !save(login, out.filePath("two-step-overlay.png"));
    else
        ++failures;
    if (login->TwoFactor())
        login->TwoFactor()->close();
    waitFor([login] { return login->TwoFactor() == nullptr; });

    signIn(QStringLiteral("expired@zentro.example"), QStringLiteral("zentro-demo-4"));
    if (waitFor([login] { return login->PasswordChange() != nullptr; })) {
        PasswordChangeWidget* form = login->PasswordChange();
        QTest::keyClicks(form->findChild<QLineEdit*>("pwLineEdit_"), QStringLiteral("new-password-1"));
        failures += !save(form, out.filePath("password-change.png"));
        form->close();
    } else {
        ++failures;
    }
    waitFor([login] { return login->PasswordChange() == nullptr; });

    // The lock screen is taken with the session (mainwindow_screenshots).
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
