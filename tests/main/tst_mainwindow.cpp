#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// The main window's start after main while nobody is signed in.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    QString helper_;
    QString record_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        // A stand-in tray helper beside the program records how it was started.
        helper_ = MainWindow::TrayHelperProgram();
        record_ = QDir::tempPath() + "/helper-arguments";
        QFile script(helper_);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" >> \"" + record_.toUtf8() + "\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    void cleanupTestCase() { QFile::remove(helper_); }

    void windowAndHeader()
    {
        MainWindow* window = MainWindow::instance();
        QCOMPARE(window->centralWidget(), static_cast<QWidget*>(HeadWidget::instance()));
        QCOMPARE(window->windowTitle(), QString("Zentro_qel"));
        QCOMPARE(window->size(), QSize(DpiScaled(1200), DpiScaled(650)));
        QVERIFY(window->styleSheet().startsWith("QMainWindow{border: 1px solid white;}QMenu {"));
        QVERIFY(!MainWindow::SignedIn());
        QVERIFY(!MainWindow::AppLocked());
    }

    void startShowsSignInAndHelperOnce()
    {
        GlobalConfig::instance()->SetPrevExecute(false);
        MainWindow* window = MainWindow::instance();
        window->hide();
        window->Start();
        // Signed out, the sign-in window shows in place of the main window.
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(!LoginDlg::instance()->LockMode());
        QVERIFY(!window->isVisible());
        QVERIFY(GlobalConfig::instance()->GetPrevExecute());
        QTRY_VERIFY(QFile::exists(record_));
        QTRY_COMPARE(QFile(record_).size(),
                     qint64(QFileInfo(QCoreApplication::applicationFilePath()).fileName().size() + 1));
        QFile record(record_);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll().trimmed(),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());

        // Later starts and the tray action leave the helper alone.
        LoginDlg::instance()->hide();
        window->OnTrayShowMainAction();
        QVERIFY(LoginDlg::instance()->isVisible());
        window->Start();
        QTest::qWait(300);
        QCOMPARE(QFile(record_).size(),
                 qint64(QFileInfo(QCoreApplication::applicationFilePath()).fileName().size() + 1));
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
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
