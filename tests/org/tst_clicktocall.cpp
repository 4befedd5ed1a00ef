// The click-to-call launcher of the platform layer and the QB edition's
// controller over it: off until a program is configured, numbers of digits,
// "+", "*" and "#" only, and always an argument list.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "org/QBClickPhoneMgr.h"
#include "platform/ClickToCall.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestClickToCall : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString program_;
    QList<platform::ShellRequest> started_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        QVERIFY(dir_.isValid());
        program_ = dir_.filePath(QStringLiteral("dialer"));
        QFile file(program_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Nothing reaches the desktop; every start is recorded.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            started_.append(request);
            return true;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder(nullptr); }

    void init()
    {
        started_.clear();
        platform::SetClickToCallProgram(QString());
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void offUntilAProgramIsConfigured()
    {
        QVERIFY(platform::ClickToCallProgram().isEmpty());
        QVERIFY(!platform::ClickToCallAvailable());
        QVERIFY(!QBClickPhoneMgr::IsInstalled());
        QVERIFY(!platform::ClickToCallDial(QStringLiteral("0212345678"), QStringLiteral("0212345678")));
        QVERIFY(!platform::ClickToCallShowHistory(QStringLiteral("me@zentro.example")));
        QVERIFY(started_.isEmpty());
    }

    void availableOnlyForAnExecutableFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("available");
        QTest::newRow("the program") << QStringLiteral("<program>") << true;
        QTest::newRow("blanks around it") << QStringLiteral("  <program>  ") << true;
        QTest::newRow("missing file") << QStringLiteral("<dir>/nothing-here") << false;
        QTest::newRow("a folder") << QStringLiteral("<dir>") << false;
        QTest::newRow("not executable") << QStringLiteral("<dir>/plain") << false;
        QTest::newRow("relative name") << QStringLiteral("dialer") << false;
    }

    void availableOnlyForAnExecutableFile()
    {
        QFETCH(QString, setting);
        QFETCH(bool, available);
        QFile plain(dir_.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        setting.replace(QLatin1String("<program>"), program_).replace(QLatin1String("<dir>"), dir_.path());
        platform::SetClickToCallProgram(setting);
        QCOMPARE(platform::ClickToCallAvailable(), available);
        QCOMPARE(QBClickPhoneMgr::IsInstalled(), available);
    }

    void theExtensionIsStoredOnlyForAnAvailableProgram_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("stored");
        QTest::newRow("digits") << true << QStringLiteral("0315550101") << true;
        QTest::newRow("no program") << false << QStringLiteral("0315550101") << false;
        QTest::newRow("empty") << true << QString() << false;
        QTest::newRow("plus") << true << QStringLiteral("+8231") << false;
        QTest::newRow("blank") << true << QStringLiteral("031 555") << false;
        QTest::newRow("too long") << true << QString(33, QLatin1Char('1')) << false;
    }

    void theExtensionIsStoredOnlyForAnAvailableProgram()
    {
        QFETCH(bool, available);
        QFETCH(QString, number);
        QFETCH(bool, stored);
        platform::SetClickToCallProgram(program_);
        QVERIFY(QBClickPhoneMgr::SetExtensionNumber(QStringLiteral("7")));
        platform::SetClickToCallProgram(available ? program_ : QString());
        QCOMPARE(QBClickPhoneMgr::SetExtensionNumber(number), stored);
        QCOMPARE(platform::ClickToCallExtension(), stored ? number : QStringLiteral("7"));
    }

    void dialableNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dialable");
        QTest::newRow("digits") << QStringLiteral("0212345678") << true;
        QTest::newRow("international") << QStringLiteral("+82212345678") << true;
        QTest::newRow("star and hash") << QStringLiteral("*23#") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dashes") << QStringLiteral("02-1234-5678") << false;
        QTest::newRow("blank") << QStringLiteral("0212 345") << false;
        QTest::newRow("shell operator") << QStringLiteral("0212;rm -rf ~") << false;
        QTest::newRow("substitution") << QStringLiteral("$(id)") << false;
        QTest::newRow("option") << QStringLiteral("-h") << false;
        QTest::newRow("line break") << QStringLiteral("0212\n345") << false;
        QTest::newRow("other digits") << QStringLiteral("\u0661\u0662\u0663") << false;
        QTest::newRow("32 digits") << QString(32, QLatin1Char('1')) << true;
        QTest::newRow("33 digits") << QString(33, QLatin1Char('1')) << false;
    }

    void dialableNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, dialable);
        QCOMPARE(platform::IsDialableNumber(number), dialable);
        platform::SetClickToCallProgram(program_);
        QCOMPARE(platform::ClickToCallDial(number, number), dialable);
        QCOMPARE(started_.size(), dialable ? 1 : 0);
    }

    void theProgramGetsAnArgumentList()
    {
        platform::SetClickToCallProgram(program_);
        QVERIFY(platform::ClickToCallDial(QStringLiteral("0212345678"), QStringLiteral("+821012345678")));
        QVERIFY(platform::ClickToCallShowHistory(QStringLiteral("me@zentro.example")));
        QVERIFY(platform::ClickToCallShowAddressBook(QStringLiteral("me@zentro.example")));
        QCOMPARE(started_.size(), 3);
        for (const platform::ShellRequest& r : qAsConst(started_)) {
            QCOMPARE(r.action, platform::ShellRequest::StartProgram);
            QCOMPARE(r.target, program_);
        }
        QCOMPARE(started_.at(0).arguments,
                 QStringList({ "call", "0212345678", "+821012345678" }));
        QCOMPARE(started_.at(1).arguments, QStringList({ "history", "me@zentro.example" }));
        QCOMPARE(started_.at(2).arguments, QStringList({ "addressbook", "me@zentro.example" }));
    }

    void anAccountThatLooksLikeAnOptionIsNotPassed()
    {
        platform::SetClickToCallProgram(program_);
        QVERIFY(!platform::ClickToCallShowHistory(QStringLiteral("--config=/etc/passwd")));
        QVERIFY(!platform::ClickToCallShowAddressBook(QStringLiteral("me\n--x")));
        QVERIFY(!platform::ClickToCallShowAddressBook(QString()));
        QVERIFY(started_.isEmpty());
    }

    void theControllerDialsWithoutDashesAndSaysWhenItCannot()
    {
        platform::SetClickToCallProgram(program_);
        QVERIFY(QBClickPhoneMgr::MakeCall(QStringLiteral("02-1234-5678"), QStringLiteral("010-1234-5678"), nullptr));
        QCOMPARE(started_.size(), 1);
        QCOMPARE(started_.first().arguments, QStringList({ "call", "0212345678", "01012345678" }));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());

        // Letters never reach the program; the user is told.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(!QBClickPhoneMgr::MakeCall(QStringLiteral("02-CALL-ME"), QStringLiteral("02-CALL-ME"), nullptr));
        QCOMPARE(started_.size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("The call program could not be started."));
    }
};

ZENTRO_TEST_MAIN(TestClickToCall)
#include "tst_clicktocall.moc"
