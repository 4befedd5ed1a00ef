#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include "ModalAnswer.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// The main window's start after main while nobody is signed in.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    QString helper_;
    QString record_;

    QByteArray recorded() const
    {
        QFile file(record_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray traceLog()
    {
        QFile file(TraceLogFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(1);
        // A stand-in tray helper beside the program records how it was started.
        // The other test programs of this folder run beside the same file at
        // the same time, so it records only the starts this program makes.
        helper_ = MainWindow::TrayHelperProgram();
        record_ = QDir::tempPath() + "/helper-arguments";
        QFile script(helper_);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$1\" = tst_mainwindow ] || exit 0\necho \"$@\" >> \"" + record_.toUtf8() +
                     "\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    void cleanupTestCase() { QFile::remove(helper_); }

    void windowAndHeader()
    {
        MainWindow* window = MainWindow::instance();
        QCOMPARE(window->windowTitle(), QString("Zentro_qel"));
        QCOMPARE(window->size(), QSize(DpiScaled(1200), DpiScaled(650)));
        QVERIFY(window->styleSheet().startsWith("QMainWindow{border: 1px solid white;}QMenu {"));
        QVERIFY(!MainWindow::SignedIn());
        QVERIFY(!MainWindow::AppLocked());
        // The header waits for the sign-in window's first paint, so that the
        // program's first window does not wait for the header.
        QVERIFY(!window->centralWidget());
        window->Start();
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(login->isVisible());
        QVERIFY(!window->centralWidget());
        QTRY_COMPARE(window->centralWidget(), static_cast<QWidget*>(HeadWidget::instance()));
        QCOMPARE(HeadWidget::instance()->window(), static_cast<QWidget*>(window));
        login->hide();
    }

    void startShowsSignInAndHelperOnce()
    {
        GlobalConfig::instance()->SetPrevExecute(false);
        QFile::remove(record_);
        const int before = traceLog().count("MainWindow::StartTrayHelper");
        MainWindow* window = MainWindow::instance();
        window->hide();
        window->Start();
        // Signed out, the sign-in window shows in place of the main window.
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(!LoginDlg::instance()->LockMode());
        QVERIFY(!window->isVisible());
        // The tray helper starts once per installation, with the program's
        // file name, and nobody waits for it.
        QVERIFY(GlobalConfig::instance()->GetPrevExecute());
        QTRY_COMPARE(recorded(), QByteArray("tst_mainwindow\n"));
        const int starts = traceLog().count("MainWindow::StartTrayHelper");
        QCOMPARE(starts, before + 1);

        // Later starts and the tray action show the sign-in window again,
        // without the helper.
        LoginDlg::instance()->hide();
        window->OnTrayShowMainAction();
        QVERIFY(LoginDlg::instance()->isVisible());
        window->Start();
        QCOMPARE(traceLog().count("MainWindow::StartTrayHelper"), starts);
        QCOMPARE(recorded(), QByteArray("tst_mainwindow\n"));
    }

    // A second Start from inside the first (through a nested event loop of
    // the sign-in window's showing) returns at once.
    void startReentry()
    {
        struct Reenter : QObject
        {
            int starts = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show) {
                    ++starts;
                    MainWindow::instance()->Start();
                }
                return false;
            }
        } reenter;
        LoginDlg* login = LoginDlg::instance();
        login->hide();
        SetTraceLevel(2);
        QFile::remove(TraceLogFilePath());
        login->installEventFilter(&reenter);
        MainWindow::instance()->Start();
        login->removeEventFilter(&reenter);
        QVERIFY(login->isVisible());
        QCOMPARE(reenter.starts, 1);
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count("MainWindow::Start :"), 1);
    }

    // Closing hides the window; the program goes on.
    void closeHides()
    {
        MainWindow* window = MainWindow::instance();
        window->show();
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(MainWindow::existingInstance());
    }

    void commandNeedsASignedInUser() { QVERIFY(!MainWindow::instance()->HandleCommandUrl()); }

    void signInCreatesTheUserStore()
    {
        MainWindow::instance()->CreateUserConfig("kim@example.com");
        QVERIFY(UserConfig::instance());
        QCOMPARE(UserConfig::CurrentAccount(), QString("kim@example.com"));
        QCOMPARE(UserConfig::instance()->parent(), QCoreApplication::instance());
        QVERIFY(UserConfig::instance()->fileName().endsWith(
            "/Qelmoor/Zentro_qel/Zentro_qel_kim@example.com.ini"));
        QVERIFY(!UserConfig::instance()->fallbacksEnabled());
    }

    // No browser for a link clicked in another window (a chat): the box
    // stands over that window (its parent), not over the main window.
    void noBrowserToldOverTheLinksWindow()
    {
        MainWindow::instance();
        platform::SetShellRecorder([](const platform::ShellRequest&) { return false; });
        QWidget chat;
        chat.resize(300, 200);
        chat.show();
        chat.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&chat));
        QPointer<QWidget> over;
        bool answered = false;
        testkit::answerModal<MsgBox>([&](MsgBox* box) {
            over = box->parentWidget();
            answered = true;
            box->done(QMessageBox::Ok);
        });
        OpenUrl(QStringLiteral("https://docs.example/page"));
        QTRY_VERIFY(answered);
        platform::SetShellRecorder({});
        QCOMPARE(over.data(), &chat);
    }

    // A size saved on a larger screen is cut to this screen's free area, so
    // that the window, moved back on screen, keeps its title bar on it.
    void savedSizeBoundedByTheScreen()
    {
        MainWindow* window = MainWindow::instance();
        window->CreateUserConfig("big@example.com");
        UserConfig* settings = UserConfig::instance();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        settings->SetMinimode(false);
        settings->SetMainWndState(QByteArray());
        settings->SetMainWndPos(area.topLeft() + QPoint(40, 40));
        settings->SetMainWndDefaultModeSize(area.size() + QSize(800, 600));
        window->RestoreGeometry();
        // As far as the window's minimum allows: this screen is smaller than
        // the window's panes need.
        const QSize least = window->minimumSize();
        QVERIFY(window->width() <= qMax(area.width(), least.width()));
        QVERIFY(window->height() <= qMax(area.height(), least.height()));
        // Fitted, the screen wins over the minimum: the panes give way.
        FitWindowToScreen(window);
        const QRect frame = window->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // A size that fits is kept.
        const QSize fits = area.size() - QSize(200, 200);
        settings->SetMainWndDefaultModeSize(fits);
        window->RestoreGeometry();
        QCOMPARE(window->size(), fits.expandedTo(window->minimumSize()));
    }
};

ZENTRO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
