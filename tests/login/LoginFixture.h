#pragma once

// What the sign-in tests share: the demo service in-process, the client's
// servers pointed at it, and the real login window driven by QTest input.

#include "Settle.h"
#include "TestClock.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/TraceLog.h"
#include "demo/DemoColleague.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "demo/DemoService.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"
#include "notify/NotifyDlg.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace login_test {

const QString kDemo = QStringLiteral("demo@zentro.example");
const QString kDemoPassword = QStringLiteral("zentro-demo-1");
const QString kTwoStep = QStringLiteral("twostep@zentro.example");
const QString kTwoStepPassword = QStringLiteral("zentro-demo-2");
const QString kTwoStepCode = QStringLiteral("246810");

template<class T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

inline QLineEdit* emailEdit()
{
    return child<QLineEdit>(LoginDlg::instance(), "emailEdit_");
}

inline QLineEdit* passwordEdit()
{
    return child<QLineEdit>(LoginDlg::instance(), "passwordEdit_");
}

// The texts of the boxes shown since the last clear.
inline QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

class Fixture
{
public:
    std::unique_ptr<TestService> service;
    DemoService* demo = nullptr;
    // The session's waits (a logout's grace, the retries after a resume)
    // elapse once the client is quiet, not in real time.
    testkit::TestClock clock;

    // The windows go before the application does, as the program's own exit
    // has them go: their network managers' threads are joined here rather
    // than left running while the process tears its statics down.
    ~Fixture()
    {
        delete MainWindow::existingInstance();
        delete LoginDlg::existingInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start()
    {
        clock.setMode(testkit::TestClock::Automatic);
        service = std::make_unique<TestService>();
        service->setRecording(true);
        demo = new DemoService(*service, service.get());
        demo->colleague().setActInterval(0);
        demo->setLog([](const QString&) {}, false);
        QVERIFY(service->listen());
        const ServerInfo s { false, service->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::ClearSession();
        Zentroapi::SetSuspended(false);
        LoginDlg::instance()->SetConnectionTarget(QStringLiteral("127.0.0.1"), service->port());
        MainWindow::instance()->SetConnectionTarget(QStringLiteral("127.0.0.1"), service->port());
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    // The marker of a "nothing happened" check in a session: the client
    // quiet, the service caught up and, on the automatic clock, every wait
    // the program had started run out, until nothing more comes.
    bool settle()
    {
        for (int round = 0; round < 100; ++round) {
            if (!testkit::settle(*service))
                return false;
            if (clock.mode() == testkit::TestClock::Manual || clock.pending() == 0)
                return true;
            clock.runNext();
        }
        qWarning("the session's waits did not run out");
        return false;
    }

    // A session test's start: no saved sign-in, the standard edition, the
    // login window's plain state and an empty trace log.
    void startSignedOut()
    {
        GlobalConfig::instance()->SetAutoLogin(false);
        GlobalConfig::instance()->SetAutoLoginToken(QString());
        AppConfig::instance()->customType = 0;
        start();
        LoginDlg::instance()->ApplyState(false);
        QFile::remove(TraceLogFilePath());
    }

    void stop()
    {
        MsgBox::ClearPendingAnswers();
        signOut();
        LoginDlg* login = LoginDlg::instance();
        login->LeaveLockMode();
        login->Client().CancelAllRequests();
        service.reset();
        Zentroapi::ClearSession();
        // The session's notification toasts are top-level windows that close
        // on their own timer; they must not outlive the test.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<NotifyDlg*>(window))
                delete window;
        }
    }

    // The demo user's sign-in waited for to the session: the main window
    // shown with its team and the first event poll held by the service.
    void signInToDemoSession()
    {
        signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::CurrentTeamId() != 0, 15000);
        const qint64 user = demo->store().userIdByAccount(kDemo);
        QTRY_VERIFY_WITH_TIMEOUT(service->heldCount(DemoEvents::holdKey(user)) == 1, 15000);
    }

    // A user's logout, waited for to its end (the login window is back).
    static void signOut()
    {
        MainWindow* window = MainWindow::instance();
        if (MainWindow::SignedIn())
            window->StartLogOut(MainWindow::LogoutUser);
        QTRY_VERIFY_WITH_TIMEOUT(window->PendingLogoutReason() == 0, 15000);
    }

    // The login window as a user finds it after the start.
    static void showForm()
    {
        LoginDlg* login = LoginDlg::instance();
        if (!login->isVisible())
            MainWindow::instance()->Start();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QTRY_VERIFY(child<QWidget>(login, "loginButton_")->isEnabled());
    }

    // Types the account and password and presses Enter in the password field.
    static void signIn(const QString& account, const QString& password)
    {
        showForm();
        QLineEdit* email = emailEdit();
        if (email->isEnabled()) {
            email->clear();
            QTest::keyClicks(email, account);
        }
        QLineEdit* pw = passwordEdit();
        pw->clear();
        QTest::keyClicks(pw, password);
        QTest::keyClick(pw, Qt::Key_Return);
    }
};

} // namespace login_test
