// From pressing Enter in the login window to the main window shown, against
// the demo service on its own thread, beside the service's own answer time:
// the same discovery, connection check and token request made by a bare
// client: the ratio is what the window road adds. The two alternate, the
// side that goes first changing from pair to pair.

#include "BenchDemo.h"
#include "PairedRuns.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {

const QString& kAccount = BenchDemo::kAccount;

struct Waiter
{
    bool done = false;
};

} // namespace

class BenchSignIn : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    int runs_ = 21;

    // Discovery, the connection check and the token, by a bare client.
    double serviceAnswerMs()
    {
        Zentroapi client;
        QElapsedTimer timer;
        timer.start();
        Waiter server;
        get_server_Arg serverArg;
        serverArg.email = kAccount;
        client.get_server(serverArg, &server,
                          [](void* w, get_server_Ret*) { static_cast<Waiter*>(w)->done = true; });
        while (!server.done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), service_->port());
        socket.waitForConnected(5000);
        socket.abort();
        BenchDemo::SignIn(&client);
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
        password->setText(BenchDemo::kPassword);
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
        service_ = BenchDemo::MakeService();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        LoginDlg::instance()->SetConnectionTarget(QStringLiteral("127.0.0.1"), service_->port());
    }

    void enterToMainWindow()
    {
        const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_RUNS");
        runs_ = asked > 0 ? asked : 21;
        QVERIFY(serviceAnswerMs() > 0); // warms the connection code and the service
        QVERIFY(enterToMainWindowMs() > 0);
        PairedRuns runs(QStringLiteral("sign-in: Enter to the main window shown, beside the service's own "
                                       "answers to a bare client"));
        double service = 0;
        double road = 0;
        PairedRuns::Alternate(
            runs_, [&] { road = enterToMainWindowMs(); }, [&] { service = serviceAnswerMs(); },
            [&] {
                if (road < 0)
                    qFatal("no main window within 30 s");
                runs.Add(road, service);
            });
        runs.Report();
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
