// The main window on a real X display under a window manager that frames
// its windows (openbox): it comes back where it was left, start after start.

#include "../login/LoginFixture.h"
#include "../support/XvfbDisplay.h"
#include "TestMain.h"

#include "app/UserConfig.h"
#include "main/MainWindow.h"

#include <QProcess>
#include <QWindow>

using namespace login_test;

class TestMainWindowOnX : public QObject
{
    Q_OBJECT
    Fixture f_;
    QProcess windowManager_;

    // Whether a window manager has taken the display (its check window on the root).
    static bool managed()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
        return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
    }

    // A start of the program: a main window of its own whose native window
    // exists before the sign-in shows it, as the program's does, and the
    // session up in it, its frame drawn by the window manager.
    static MainWindow* started(Fixture& f)
    {
        MainWindow* window = MainWindow::instance();
        window->winId();
        f.signInToDemoSession();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().top() < window->geometry().top(), 10000); }();
        return window;
    }

    // The end of that start: closed to the tray (the place saved), signed
    // out and gone.
    static void ended(MainWindow* window)
    {
        window->close();
        QVERIFY(!window->isVisible());
        Fixture::signOut();
        delete window;
        QVERIFY(!MainWindow::existingInstance());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        windowManager_.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        QVERIFY(windowManager_.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(managed(), 15000);
        f_.startSignedOut();
    }

    void cleanupTestCase()
    {
        f_.stop();
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(5000))
            windowManager_.kill();
    }

    // Ten saves and restores: the frame's corner where the first start left it.
    void comesBackWhereItWasLeft()
    {
        MainWindow* window = started(f_);
        // Somewhere away from where a window manager places a new window.
        const QPoint left(175, 181);
        window->move(left);
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), left, 30000);
        ended(window);
        QCOMPARE(UserConfig::instance()->GetMainWndPos(), left);
        for (int start = 1; start <= 10; ++start) {
            window = started(f_);
            QTRY_COMPARE_WITH_TIMEOUT(window->pos(), left, 30000);
            QVERIFY2(
                window->frameGeometry().topLeft() == left,
                qPrintable(
                    QStringLiteral("start %1: frame at %2,%3").arg(start).arg(window->x()).arg(window->y())));
            ended(window);
            QCOMPARE(UserConfig::instance()->GetMainWndPos(), left);
        }
    }
};

int main(int argc, char** argv)
{
    return XvfbDisplay::RunOnPrivateDisplay(
        argc, argv, { QStringLiteral("openbox"), QStringLiteral("xprop"), QStringLiteral("xdotool") },
        [](int childArgc, char** childArgv) {
            QApplication app(childArgc, childArgv);
            app.setAttribute(Qt::AA_Use96Dpi, true);
            testkit::installEnglish();
            TestMainWindowOnX test;
            return testkit::exec(&test, childArgc, childArgv);
        },
        400000, { QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1600x1000x24") });
}

#include "tst_mainwindowonx.moc"
