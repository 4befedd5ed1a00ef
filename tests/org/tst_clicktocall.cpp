// The click-to-call launcher of the platform layer and the QB edition's
// controller over it: off until a program is configured, numbers of digits,
// "+", "*" and "#" only, always an argument list, the colleague's directory
// numbers from the service, and messages only on a window.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "org/QBClickPhoneMgr.h"
#include "platform/ClickToCall.h"
#include "platform/Shell.h"
#include "platform/TopLevelWindows.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "widgets/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>

// Swaps the desktop for a shell recorder and a window finder of its own, so that a case can read
// which program would have been started, with which arguments and in which order. initTestCase
// writes an executable script and installs the recorder; init then returns the settings and
// message records to a known state, and a case configures what it needs on top. The recorder
// appends to started_ and answers with startsSucceed_, which the controller passes on as the
// result of a command. The lookup cases also run a local service and wait on the event loop,
// because there the start follows the service's reply.
class TestClickToCall : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Full path of the script in dir_. init() clears the configured program, so a case that
    // expects a start has to set this path first.
    QString program_;
    // Requests in the order they were made; the lookup case relies on that order to see which
    // reply came first.
    QList<platform::ShellRequest> started_;
    // Shared by all cases and not touched by init(), so the case that sets it to false puts it
    // back to true itself.
    bool startsSucceed_ = true;

private slots:
    void initTestCase()
    {
        // Parented to the test object, so it lives through all cases; the directory lookup
        // switches the edition on it through AppConfig::instance().
        new AppConfig(this);
        QVERIFY(dir_.isValid());
        program_ = dir_.filePath(QStringLiteral("dialer"));
        QFile file(program_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // The owner's execute bit is what makes the script count as a program. The "not
        // executable" row shows the opposite with a file that lacks it.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Nothing reaches the desktop; every start is recorded.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            started_.append(request);
            // The launcher takes this as the outcome of the start, so false plays a program that
            // could not be started.
            return startsSucceed_;
        });
    }

    void cleanupTestCase()
    {
        // The recorder holds a pointer to this object and must be gone before the object is.
        platform::SetShellRecorder(nullptr);
        platform::SetTopLevelWindowFinder(nullptr);
    }

    // Qt Test runs this before every test function and every data row, so a count such as
    // started_.size() covers one row alone.
    void init()
    {
        started_.clear();
        // No program means the feature is off. The folder is cleared too, so it follows from the
        // program's path again.
        platform::SetClickToCallProgram(QString());
        platform::SetClickToCallFolder(QString());
        // The program counts as running unless a test says otherwise.
        platform::SetTopLevelWindowFinder([](const QString&, const QString&) { return true; });
        MsgBox::ClearShownBoxes();
        // An answer left over from one row would otherwise be given to a box in a later one.
        MsgBox::ClearPendingAnswers();
    }

    void offUntilAProgramIsConfigured()
    {
        QVERIFY(platform::ClickToCallProgram().isEmpty());
        QVERIFY(!platform::ClickToCallAvailable());
        QVERIFY(!QBClickPhoneMgr::IsInstalled());
        // The account is a valid one, so the refusal can come only from the missing program. The
        // call below uses a dialable number for the same reason.
        QVERIFY(!platform::StartClickToCall(platform::ClickToCallHistoryArguments("me@zentro.example")));
        QVERIFY(!QBClickPhoneMgr::MakeCall("0212345678", "0212345678", nullptr));
        QVERIFY(started_.isEmpty());
    }

    void availableOnlyForAnExecutableFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("available");
        QTest::newRow("the program") << QStringLiteral("<program>") << true;
        // Blanks around the configured path are dropped before the file is looked at.
        QTest::newRow("blanks around it") << QStringLiteral("  <program>  ") << true;
        QTest::newRow("missing file") << QStringLiteral("<dir>/nothing-here") << false;
        QTest::newRow("a folder") << QStringLiteral("<dir>") << false;
        QTest::newRow("not executable") << QStringLiteral("<dir>/plain") << false;
        // The script's own file name, but without its folder: a bare name does not count as
        // available.
        QTest::newRow("relative name") << QStringLiteral("dialer") << false;
    }

    void availableOnlyForAnExecutableFile()
    {
        QFETCH(QString, setting);
        QFETCH(bool, available);
        // Written in every row, though only "not executable" points at it. It exists but has no
        // execute bit.
        QFile plain(dir_.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Puts the real paths in place of the markers, so "<dir>/plain" becomes the path of the
        // file just written.
        setting.replace(QLatin1String("<program>"), program_).replace(QLatin1String("<dir>"), dir_.path());
        platform::SetClickToCallProgram(setting);
        QCOMPARE(platform::ClickToCallAvailable(), available);
        // The controller has to give the same answer as the platform layer beneath it.
        QCOMPARE(QBClickPhoneMgr::IsInstalled(), available);
    }

    void dialableNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dialable");
        QTest::newRow("digits") << QStringLiteral("0212345678") << true;
        QTest::newRow("international") << QStringLiteral("+82212345678") << true;
        QTest::newRow("star and hash") << QStringLiteral("*23#") << true;
        QTest::newRow("empty") << QString() << false;
        // Not dialable as it stands. The controller removes the dashes first, so this row still
        // ends in a call.
        QTest::newRow("dashes") << QStringLiteral("02-1234-5678") << false;
        QTest::newRow("blank") << QStringLiteral("0212 345") << false;
        QTest::newRow("shell operator") << QStringLiteral("0212;rm -rf ~") << false;
        QTest::newRow("substitution") << QStringLiteral("$(id)") << false;
        // Without its dash this is "h", which is no number either, so the controller refuses it as
        // well.
        QTest::newRow("option") << QStringLiteral("-h") << false;
        QTest::newRow("line break") << QStringLiteral("0212\n345") << false;
        // Arabic-Indic digits. They are digits to Unicode, so a check by QChar::isDigit() would
        // let them through; only 0 to 9 may pass.
        QTest::newRow("other digits") << QStringLiteral("\u0661\u0662\u0663") << false;
        // 32 characters is the longest number accepted; the next row is one over.
        QTest::newRow("32 digits") << QString(32, QLatin1Char('1')) << true;
        QTest::newRow("33 digits") << QString(33, QLatin1Char('1')) << false;
    }

    void dialableNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, dialable);
        QCOMPARE(platform::IsDialableNumber(number), dialable);
        platform::SetClickToCallProgram(program_);
        // Dashes are the one thing the controller takes out.
        const bool dashesOnly = number.contains('-') && platform::IsDialableNumber(QString(number).remove('-'));
        // For "02-1234-5678" dialable is false but dashesOnly is true, as "0212345678" passes, so
        // one start is expected. For "0212 345" both are false and nothing may start.
        QCOMPARE(QBClickPhoneMgr::MakeCall(number, number, nullptr), dialable || dashesOnly);
        QCOMPARE(started_.size(), dialable || dashesOnly ? 1 : 0);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void theFourCommands()
    {
        platform::SetClickToCallProgram(program_);
        // Read after the program is set, because without a folder setting the folder is worked out
        // from the program's path.
        const QString folder = platform::ClickToCallFolder();
        // The commands below get no parent, yet the id of this window has to appear in the call's
        // arguments, so the controller must find the main window itself. It has to stay alive
        // until the call is made.
        QMainWindow window;
        const QString windowId = QString::number(quint64(window.winId()));
        // Two different numbers, so that a mix-up of the two arguments would show.
        QVERIFY(QBClickPhoneMgr::MakeCall("02-1234-5678", "+82-10-1234-5678", nullptr));
        QVERIFY(QBClickPhoneMgr::ShowAddressBook("me@zentro.example", nullptr));
        QVERIFY(QBClickPhoneMgr::ShowCallHistory("me@zentro.example", nullptr));
        QVERIFY(QBClickPhoneMgr::ChangePhoneNumber("me@zentro.example", "031-555-0101", nullptr));
        QCOMPARE(started_.size(), 4);
        for (const platform::ShellRequest& r : qAsConst(started_)) {
            QCOMPARE(r.action, platform::ShellRequest::StartProgram);
            QCOMPARE(r.target, program_);
        }
        // The folder comes first and the command letter second, as in all four commands. The call
        // adds both numbers without dashes, the window id and a closing "CC".
        QCOMPARE(started_.at(0).arguments, QStringList({ folder, "M", "0212345678", "+821012345678", windowId, "CC" }));
        QCOMPARE(started_.at(1).arguments, QStringList({ folder, "P", "me@zentro.example" }));
        QCOMPARE(started_.at(2).arguments, QStringList({ folder, "G", "me@zentro.example" }));
        // The new number loses its dashes just like a number to call.
        QCOMPARE(started_.at(3).arguments, QStringList({ folder, "C", "me@zentro.example", "0315550101" }));
    }

    void theFolderIsASettingOrAboveTheProgram()
    {
        // This program need not exist: the folder is taken from the path alone, two steps up, so
        // "<dir>/Dll/ClickPhone" gives "<dir>".
        platform::SetClickToCallProgram(dir_.filePath("Dll/ClickPhone"));
        QCOMPARE(platform::ClickToCallFolder(), QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()));
        // A folder that has been set wins over the derived one and comes back unchanged.
        platform::SetClickToCallFolder(dir_.filePath("elsewhere"));
        QCOMPARE(platform::ClickToCallFolder(), dir_.filePath("elsewhere"));
        platform::SetClickToCallFolder(QString());
    }

    void refusedNumbersAndAccountsStartNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::newRow("letters in a call") << "call" << "02-CALL-ME";
        QTest::newRow("shell text in a call") << "call" << "0212;rm -rf ~";
        QTest::newRow("blank in a call") << "call" << "0212 345";
        // Taking out the dashes leaves "03155501x1", and the letter still makes it undialable.
        QTest::newRow("letters in a new number") << "change" << "031-555-01x1";
        QTest::newRow("empty new number") << "change" << "";
        // The account is an argument of its own, so one that begins with a dash could be read as
        // an option by the program started.
        QTest::newRow("option as account") << "history" << "--config=/etc/passwd";
        QTest::newRow("line break in account") << "addressbook" << "me\n--x";
        QTest::newRow("empty account") << "addressbook" << "";
    }

    void refusedNumbersAndAccountsStartNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, value);
        platform::SetClickToCallProgram(program_);
        // With a parent a message could be shown, so the empty list of boxes below proves that a
        // refusal is silent.
        QWidget parent;
        // Starts as true so that the check below can pass only through the command's own answer.
        bool result = true;
        if (command == "call")
            result = QBClickPhoneMgr::MakeCall(value, value, &parent);
        else if (command == "change")
            result = QBClickPhoneMgr::ChangePhoneNumber("me@zentro.example", value, &parent);
        else if (command == "history")
            result = QBClickPhoneMgr::ShowCallHistory(value, &parent);
        else
            result = QBClickPhoneMgr::ShowAddressBook(value, &parent);
        QVERIFY(!result);
        QVERIFY(started_.isEmpty());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void messagesOnlyOnAParent_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("texts");
        const QString notRunning = "Starting Clickphone...";
        const QString failed = "Clickphone could not be started.";
        QTest::newRow("running, started") << true << true << true << QStringList();
        QTest::newRow("not running, started") << true << false << true << QStringList { notRunning };
        // Both texts appear, in this order: the notice comes before the attempt, the failure after
        // it.
        QTest::newRow("not running, failed") << true << false << false << QStringList { notRunning, failed };
        // The same failure as in the row above, but with no window to show it on.
        QTest::newRow("no parent, not running, failed") << false << false << false << QStringList();
    }

    void messagesOnlyOnAParent()
    {
        QFETCH(bool, withParent);
        QFETCH(bool, running);
        QFETCH(bool, starts);
        QFETCH(QStringList, texts);
        platform::SetClickToCallProgram(program_);
        // Answers only to this exact window class and title. A controller that asked for anything
        // else would be told "not running", and the first row would fail.
        platform::SetTopLevelWindowFinder([running](const QString& windowClass, const QString& title) {
            return running && windowClass == "TfrmMain" && title == QStringLiteral("QB클릭폰");
        });
        startsSucceed_ = starts;
        // One answer for each expected box, from none in the first row to two when the start
        // fails.
        for (int i = 0; i < texts.size(); ++i)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QWidget parent;
        // The result follows the start alone: a program that was not running but could be started
        // still gives true.
        QCOMPARE(QBClickPhoneMgr::ShowCallHistory("me@zentro.example", withParent ? &parent : nullptr), starts);
        QStringList shown;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            shown << box.text;
        QCOMPARE(shown, texts);
        // The recorder's answer outlives this case, so it goes back to success for the ones that
        // follow.
        startsSucceed_ = true;
    }

    void notInstalledIsSilent()
    {
        // The parent and the valid values below leave the unset program as the only reason for the
        // refusals.
        QWidget parent;
        QVERIFY(!QBClickPhoneMgr::MakeCall("0212345678", "0212345678", &parent));
        QVERIFY(!QBClickPhoneMgr::ShowAddressBook("me@zentro.example", &parent));
        QVERIFY(!QBClickPhoneMgr::ChangePhoneNumber("me@zentro.example", "0315550101", &parent));
        QVERIFY(started_.isEmpty());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void directoryNumbers_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("cn");
        QTest::addColumn<QString>("dn");
        QTest::addColumn<QStringList>("numbers");
        // Without dashes the phone equals dn, so the directory pair is used: cn first, then dn.
        QTest::newRow("phone is dn") << "02-555-0101" << "7001" << "025550101" << QStringList { "7001", "025550101" };
        // "025550199" is not dn, so the pair does not belong to this phone and the phone itself
        // fills both places.
        QTest::newRow("other phone") << "02-555-0199" << "7001" << "025550101"
                                     << QStringList { "025550199", "025550199" };
        // An empty phone equals an empty dn, so this counts as a match and gives the pair, with
        // nothing in second place.
        QTest::newRow("both empty") << "" << "7001" << "" << QStringList { "7001", "" };
    }

    void directoryNumbers()
    {
        QFETCH(QString, phone);
        QFETCH(QString, cn);
        QFETCH(QString, dn);
        QFETCH(QStringList, numbers);
        QCOMPARE(QBClickPhoneMgr::NumbersFor(phone, cn, dn), numbers);
    }

    // The colleague lookup over the service: the record's directory pair,
    // the asked number when the lookup fails, and two lookups at once.
    void callUserLooksTheColleagueUp()
    {
        TestService service;
        QVERIFY(service.listen());
        const ServerInfo s { false, service.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        platform::SetClickToCallProgram(program_);
        const QString folder = platform::ClickToCallFolder();
        // Builds a reply with the directory pair under extra.qb, held back by delay milliseconds.
        auto colleague = [](const char* phone, const char* cn, const char* dn, int delay) {
            TestReply reply = TestReply::json(QJsonObject {
                { "user_idx", 7 },
                { "phone", phone },
                { "extra", QJsonObject { { "qb", QJsonObject { { "cn", cn }, { "dn", dn } } } } } });
            reply.delayMs = delay;
            return reply;
        };
        // The slow answer is asked first: each call keeps its own number
        // and window, whatever order the answers come in.
        service.route("GET", "/v1/user/7/team/1/3", colleague("02-555-0101", "7001", "02-555-0101", 400));
        // CallUser gets department 0 for this colleague, and the path then has no department part,
        // unlike the "/3" of the other. The 500 makes the lookup fail.
        service.route("GET", "/v1/user/8/team/1", TestReply::empty(500));
        // The directory pair is the QB edition's extra data.
        AppConfig::instance()->customType = 4;
        QWidget first;
        QWidget second;
        QBClickPhoneMgr* manager = QBClickPhoneMgr::instance();
        manager->CallUser(1, 7, 3, "02-555-0101", &first);
        manager->CallUser(1, 8, 0, "031-555-0808", &second);
        // No event loop has run since the calls, so neither reply can have been handled yet.
        QCOMPARE(manager->PendingLookups(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(started_.size(), 2, 10000);
        // A failed lookup has to leave the count as well, or it would stay at 1.
        QTRY_COMPARE(manager->PendingLookups(), 0);
        // The undelayed failure comes first although it was asked second. With no record to go by,
        // the asked number is used for both places, without dashes. mid(0, 4) leaves out the
        // window id and what follows it.
        QCOMPARE(started_.at(0).arguments.mid(0, 4), QStringList({ folder, "M", "0315550808", "0315550808" }));
        // The phone matches dn once the dashes are gone, so the pair "7001" and "025550101" is
        // called.
        QCOMPARE(started_.at(1).arguments.mid(0, 4), QStringList({ folder, "M", "7001", "025550101" }));
        AppConfig::instance()->customType = 0;
    }

    void aLookupOfAClosedWindowCallsWithoutMessages()
    {
        TestService service;
        QVERIFY(service.listen());
        const ServerInfo s { false, service.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        platform::SetClickToCallProgram(program_);
        // With the program not running, a call on a live window would show the starting notice, so
        // the absence of boxes says something here.
        platform::SetTopLevelWindowFinder([](const QString&, const QString&) { return false; });
        TestReply reply = TestReply::json(QJsonObject { { "user_idx", 7 }, { "phone", "0212345678" } });
        // Long enough for the window to be deleted before the reply arrives.
        reply.delayMs = 200;
        service.route("GET", "/v1/user/7/team/1", reply);
        auto* window = new QWidget;
        QBClickPhoneMgr::instance()->CallUser(1, 7, 0, "0212345678", window);
        // The lookup is still pending here. The controller must notice that the window is gone and
        // go on as if it had been given no parent.
        delete window;
        QTRY_COMPARE_WITH_TIMEOUT(started_.size(), 1, 10000);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestClickToCall)
#include "tst_clicktocall.moc"
