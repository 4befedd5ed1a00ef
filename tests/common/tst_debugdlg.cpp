/*
 * Drives the dialog with simulated mouse and key events and then checks what each control changed:
 * the trace settings and their registry values, the global and user settings, the clipboard, the
 * message boxes and the shell requests. The settings objects and the shell recorder are set up
 * once, and the recorded requests and boxes are emptied before each row. Settings outlive a single
 * test, so the tests put the state they depend on in place before they build a dialog.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/DebugDlg.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The developer dialog: its switches write the trace switches of the
// registry stand-in and the settings at once; its buttons hand out texts and
// open folders.
class TestDebugDlg : public QObject
{
    Q_OBJECT
private:
    // Filled by the recorder installed in initTestCase() and emptied by init(), so its size counts
    // the requests of the current row alone.
    QList<platform::ShellRequest> shell_;

    // Opens the key anew for each read, so the tests compare the stored value apart from what
    // TraceLevel() or TraceOutput() report.
    static QVariant registryValue(const QString& name)
    {
        return platform::RegistryKey(TraceRegistryKeyPath()).value(name);
    }

    // Finds a widget by its object name, so renaming one in the dialog breaks the tests. qFatal
    // ends the whole run and not just the current test, which is why callers use the result
    // without a null check.
    template<typename T> static T* child(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    // On the indicator: the middle of a wide row may lie past the label.
    static void clickBox(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }

private slots:
    void initTestCase()
    {
        // Later tests and data functions reach both objects through instance(). As children of the
        // test object they live until it is destroyed.
        new AppConfig(this);
        new GlobalConfig(this);
        // Returning true reports the request as carried out. The lambda holds this, so the
        // recorder must not be called once the test object is gone.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            shell_.append(request);
            return true;
        });
    }

    void init()
    {
        // QtTest calls init() before every row of a data-driven test too, so the exact counts
        // checked below start from zero each time.
        shell_.clear();
        MsgBox::ClearShownBoxes();
    }

    void levelRadios_data()
    {
        // An empty "stored" stands for a value that is absent, not for an empty string in the
        // registry. The "checked" column is the index of the radio expected to be on, and -1
        // matches none of the indexes 0 to 3.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("checked"); // -1: none
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("written");
        QTest::newRow("7 checks nothing; highest writes 3") << "7" << -1 << "level3Radio_" << 3;
        QTest::newRow("absent is 0; level 2") << "" << 0 << "level2Radio_" << 2;
        QTest::newRow("1; back to 0") << "1" << 1 << "level0Radio_" << 0;
    }

    void levelRadios()
    {
        QFETCH(QString, stored);
        QFETCH(int, checked);
        QFETCH(QString, click);
        QFETCH(int, written);
        platform::RegistryKey key(TraceRegistryKeyPath());
        // The value has to be stored and loaded before the dialog is built, because the radios are
        // checked for the level as soon as it is shown.
        if (stored.isEmpty())
            key.remove("trace");
        else
            key.setValue("trace", stored);
        key.sync();
        LoadTraceSettings();

        DebugDlg dialog;
        dialog.show();
        const QList<QRadioButton*> radios { child<QRadioButton>(&dialog, "level0Radio_"),
                                            child<QRadioButton>(&dialog, "level1Radio_"),
                                            child<QRadioButton>(&dialog, "level2Radio_"),
                                            child<QRadioButton>(&dialog, "level3Radio_") };
        // Checks all four radios, not just the expected one: with "1" stored only index 1 may be
        // on, and with "7" stored all four must be off.
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(radios.at(i)->isChecked(), i == checked);

        clickBox(child<QRadioButton>(&dialog, click.toLatin1()));
        // The level in force and the stored value are checked separately, with the dialog still
        // open and nothing confirmed.
        QCOMPARE(TraceLevel(), written);
        QCOMPARE(registryValue("trace").toInt(), written);
        // The level is shared by the whole process, so it goes back to 0 for the tests that
        // follow.
        SetTraceLevel(0);
    }

    void switchesWriteAtOnce()
    {
        // Both switches start off, so that the first click on each has to turn it on.
        SetTraceOutput(false);
        GlobalConfig::instance()->SetDebug(false);
        DebugDlg dialog;
        dialog.show();
        auto* output = child<QCheckBox>(&dialog, "outputDebugCheck_");
        auto* uiDebug = child<QCheckBox>(&dialog, "uiDebugCheck_");
        QVERIFY(!output->isChecked());
        QVERIFY(!uiDebug->isChecked());

        clickBox(output);
        QVERIFY(TraceOutput());
        QCOMPARE(registryValue("output").toInt(), 1);
        clickBox(uiDebug);
        QVERIFY(GlobalConfig::instance()->GetDebug());
        // The second click on the same box shows that switching off is written as 0 as well, and
        // not only switching on as 1.
        clickBox(output);
        QCOMPARE(registryValue("output").toInt(), 0);
        SetTraceOutput(false);
    }

    void betaSwitchNeedsASignedInUser()
    {
        {
            // This dialog must be built while no user settings exist. The inner scope destroys it
            // before they are created, so the two states are never mixed in one dialog.
            DebugDlg dialog;
            QVERIFY(!child<QCheckBox>(&dialog, "hideNoNotiGroupsCheck_")->isEnabled());
        }
        // Owned by the application object, so the user settings stay in place for the tests after
        // this one. A test that needs the signed-out state has to run earlier.
        UserConfig::Create("kim@example.com", QCoreApplication::instance());
        // Set to true before the dialog is built: the box must show the stored value, and the
        // single click then has to turn it to false.
        UserConfig::instance()->SetHideNoNotiGroupsOnNewsFeed(true);
        DebugDlg dialog;
        dialog.show();
        auto* beta = child<QCheckBox>(&dialog, "hideNoNotiGroupsCheck_");
        QVERIFY(beta->isEnabled());
        QVERIFY(beta->isChecked());
        clickBox(beta);
        QVERIFY(!UserConfig::instance()->GetHideNoNotiGroupsOnNewsFeed());
    }

    void logSendTextGoesToTheClipboard()
    {
        // Different text is put there first, so that the comparison below can only pass if the
        // click replaced it.
        QApplication::clipboard()->setText("something else");
        DebugDlg dialog;
        dialog.show();
        // The answer is given before the click, since the box opens while the click is being
        // handled and the test has no chance to press a button then.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>(&dialog, "logSendTextButton_"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("{3C5A8E21-6D07-4F93-B2E4-9A1C0D5F7B68}"));
        // The text is 32 digits, 4 hyphens and 2 braces, which makes 38 characters.
        QCOMPARE(LogSendTrigger.size(), 38);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().title, QString("Zentro_qel"));
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QString("\"{3C5A8E21-6D07-4F93-B2E4-9A1C0D5F7B68}\"\n\ncopyed to clipboard"));
        QVERIFY(dialog.isVisible());
    }

    void serverInfoShowsTheHosts()
    {
        DebugDlg dialog;
        dialog.show();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>(&dialog, "serverInfoButton_"), Qt::LeftButton);
        AppConfig* config = AppConfig::instance();
        // The five-argument arg() fills the places in one pass, so a host name holding a percent
        // sign and a digit is not substituted again.
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QString("auth\t:\t%1\nedge\t:\t%2\nev\t:\t%3\nfile\t:\t%4\nimage\t:\t%5")
                     .arg(config->AuthServer(), config->EdgeServer(), config->EventServer(),
                          config->FileServer(), config->ImagesServer()));
        QVERIFY(dialog.isVisible());
    }

    void folderButtonsOpenAndClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        // absolutePath() of a file gives the folder that holds it, without the file name.
        QTest::newRow("program") << "programFolderButton_"
                                 << QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
        QTest::newRow("settings") << "settingsFolderButton_"
                                  << QFileInfo(GlobalConfig::instance()->fileName()).absolutePath();
        QTest::newRow("temporary") << "tempFolderButton_" << AppTempDir();
    }

    void folderButtonsOpenAndClose()
    {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        // Makes sure the folder exists before the button asks for it to be opened.
        QDir().mkpath(folder);
        // On the heap because WA_DeleteOnClose deletes the dialog; one on the stack would be
        // destroyed twice. The QPointer turns null once the object is gone.
        QPointer<DebugDlg> dialog = new DebugDlg;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QTest::mouseClick(child<QPushButton>(dialog, button.toLatin1()), Qt::LeftButton);
        // Deletion may wait for the event loop, so this keeps processing events until the pointer
        // is null or the time runs out.
        QTRY_VERIFY(!dialog);
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().action, platform::ShellRequest::OpenPath);
        // Both sides are made absolute, so a relative spelling of the same folder compares equal.
        QCOMPARE(QFileInfo(shell_.first().target).absoluteFilePath(), QFileInfo(folder).absoluteFilePath());
    }

    void escapeReleasesTheDialog()
    {
        QPointer<DebugDlg> dialog = new DebugDlg;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // The dialog must be destroyed, not merely hidden: a hidden one would leave the pointer
        // set and the wait would fail.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
    }

    void textsAndLook()
    {
        // The dialog is never shown here, so these properties must already hold after
        // construction.
        DebugDlg dialog;
        QCOMPARE(dialog.windowTitle(), QString("(^_^)(^-^)"));
        QCOMPARE(dialog.minimumSize(), QSize(450, 350));
        QVERIFY(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(child<QRadioButton>(&dialog, "level3Radio_")->text(), QString("로그레벨 최고로 설정하기"));
        QCOMPARE(child<QPushButton>(&dialog, "logSendTextButton_")->text(),
                 QString("채팅 로그전송 텍스트 보기"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it.
ZENTRO_TEST_MAIN(TestDebugDlg)
#include "tst_debugdlg.moc"
