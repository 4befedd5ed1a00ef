#pragma once

// What the screenshot programs share: the demo service in-process with the
// client pointed at it, waiting without blocking the event loop, and
// grabbing one window or several as they lie on the screen.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/AppFont.h"
#include "customer/EditionObjects.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace screenshots {

inline bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

// One window, after its slide-in and first paints.
inline bool save(QWidget* widget, const QString& path)
{
    QTest::qWait(300);
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The windows as they lie on the screen, the first one underneath.
inline bool saveTogether(const QList<QWidget*>& windows, const QString& path)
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

// Types the account (when the field takes it) and the password, and presses Enter.
inline void signIn(const QString& account, const QString& password)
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

// The output folder of the first argument, made when missing; false, with
// the usage line, without one.
inline bool outputFolder(int argc, char* argv[], const char* usage, QDir* out)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    *out = QDir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out->path());
    return true;
}

const QString kDemoAccount = QStringLiteral("demo@zentro.example");
const QString kDemoPassword = QStringLiteral("zentro-demo-1");

// The demo account signed in: true once the main window shows it with a
// team current and `more`, when given, holds too.
inline bool signInDemo(const std::function<bool()>& more = {})
{
    signIn(kDemoAccount, kDemoPassword);
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    return waitFor([&] {
        return window->isVisible() && head->MyUserId() != 0 && MainWindow::CurrentTeamId() != 0 && (!more || more());
    });
}

// The texts as the program shows them in English.
inline void installEnglish(QTranslator* english)
{
    if (english->load(QStringLiteral(":/Zentro/Zentro_en.qm")))
        QCoreApplication::installTranslator(english);
}

// The demo service on a local port, the configuration stores, the client's
// servers and connection tests pointed at it, and the login window shown.
// Make it after the QApplication; start() is false when something failed.
class DemoSetup
{
public:
    TestService service;
    DemoService* demo = nullptr;

    // edition: the customer edition's code (AppConfig::customType), set
    // before the sign-in window is made, as at a start.
    bool start(int edition = 0)
    {
        // The desktop's default size of the font: the offscreen platform has
        // no theme and would give 12 points, so the pictures would not show
        // what a user sees. It is the desktop's before the program starts:
        // the text size chosen is applied again after it, as at a start.
        const int textScale = AppFont::TextScale();
        AppFont::SetTextScale(100);
        QFont font = QApplication::font();
        font.setPointSizeF(AppFont::PointSize(9, false));
        QApplication::setFont(font);
        AppFont::SetTextScale(textScale);
        auto* app = QCoreApplication::instance();
        auto* config = new AppConfig(app);
        if (edition != 0) {
            config->customType = edition;
            CreateEditionObjects(*config);
        }
        new GlobalConfig(app);
        GlobalConfig::instance()->SetAutoLogin(false);
        GlobalConfig::instance()->SetId(QString());
        demo = new DemoService(service, &service);
        demo->colleague().setActInterval(0);
        demo->setLog([](const QString&) {}, false);
        if (!service.listen())
            return false;
        const ServerInfo s { false, service.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        LoginDlg* login = LoginDlg::instance();
        login->SetConnectionTarget(QStringLiteral("127.0.0.1"), service.port());
        MainWindow* window = MainWindow::instance();
        window->SetConnectionTarget(QStringLiteral("127.0.0.1"), service.port());
        window->Start();
        return QTest::qWaitForWindowExposed(login);
    }
};

} // namespace screenshots
