// From pressing Enter in the login window to the main window shown, against
// the demo service on its own thread, beside the service's own answer time:
// the same discovery, connection check and token request made by a bare
// client. The difference is what the window road adds.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpSocket>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString kAccount = QStringLiteral("demo@zentro.example");
const QString kPassword = QStringLiteral("zentro-demo-1");

double medianMs(QVector<double> ms)
{
    const auto middle = ms.begin() + ms.size() / 2;
    std::nth_element(ms.begin(), middle, ms.end());
    return *middle;
}

struct Waiter
{
    bool done = false;
};

} // namespace

class BenchSignIn : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;

    // Discovery, the connection check and the token, by a bare client.
    double serviceAnswerMs()
    {
        Zentroapi client;
        QElapsedTimer timer;
        timer.start();
        Waiter server;
        get_server_Arg serverArg;
        serverArg.email = kAccount;
        client.get_server(serverArg, &server, [](void* w, get_server_Ret*) { static_cast<Waiter*>(w)->done = true; });
        while (!server.done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), service_->port());
        socket.waitForConnected(5000);
        socket.abort();
        Waiter token;
        post_token_password_Arg arg;
        arg.username = kAccount;
        arg.password = kPassword;
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        client.post_token_password(arg, &token,
                                   [](void* w, post_token_password_Ret*) { static_cast<Waiter*>(w)->done = true; });
        while (!token.done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        Zentroapi::ClearSession();
        return ms;
    }

    // Enter in the password field to the main window shown.
    double enterToMainWindowMs()
    {
        LoginDlg* login = LoginDlg::instance();
        MainWindow* window = MainWindow::instance();
        if (!login->isVisible())
            window->Start();
        if (!QTest::qWaitForWindowExposed(login))
            return -1;
        auto* email = login->findChild<QLineEdit*>("emailEdit_");
        auto* password = login->findChild<QLineEdit*>("passwordEdit_");
        QElapsedTimer ready;
        ready.start();
        while (!email->isEnabled() && ready.elapsed() < 10000)
            QTest::qWait(5);
        email->setText(kAccount);
        password->setText(kPassword);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(password, Qt::Key_Return);
        while (!(window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed())
               && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        window->StartLogOut(MainWindow::LogoutUser); // no message box after it
        return timer.elapsed() < 30000 ? ms : -1;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        service_ = std::make_unique<TestService>();
        service_->setRecording(false);
        auto* demo = new DemoService(*service_, service_.get());
        demo->colleague().setActInterval(0);
        demo->setLog([](const QString&) {}, false);
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        LoginDlg::instance()->SetConnectionTarget(QStringLiteral("127.0.0.1"), service_->port());
    }

    void enterToMainWindow()
    {
        const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_RUNS");
        const int runs = asked > 0 ? asked : 21;
        QVERIFY(serviceAnswerMs() > 0); // warms the connection code and the service
        QVERIFY(enterToMainWindowMs() > 0);
        QVector<double> service;
        QVector<double> road;
        for (int run = 0; run < runs; ++run) {
            service.append(serviceAnswerMs());
            const double ms = enterToMainWindowMs();
            QVERIFY(ms >= 0);
            road.append(ms);
        }
        const double s = medianMs(service);
        const double r = medianMs(road);
        std::printf("\n%-40s %5s %12s %12s %10s\n", "sign-in (medians)", "runs", "service ms", "window ms",
                    "beyond ms");
        std::printf("%-40s %5d %12.1f %12.1f %10.1f\n", "Enter to the main window shown", runs, s, r, r - s);
        std::fflush(stdout);
        QFile table(qEnvironmentVariable("ZENTRO_BENCH_TABLE"));
        if (!table.fileName().isEmpty() && table.open(QIODevice::Append | QIODevice::Text))
            table.write(QStringLiteral("signin\tEnter to the main window shown\t%1\t%2\t%3\t%4\n")
                            .arg(runs)
                            .arg(s, 0, 'f', 1)
                            .arg(r, 0, 'f', 1)
                            .arg(r - s, 0, 'f', 1)
                            .toUtf8());
    }

    void cleanupTestCase()
    {
        MainWindow* window = MainWindow::existingInstance();
        delete window;
        service_.reset();
    }
};

QTEST_MAIN(BenchSignIn)
#include "bench_signin.moc"
