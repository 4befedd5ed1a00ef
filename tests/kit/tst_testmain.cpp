// The tests' main function: a run that only skipped exits 77, so that CTest
// shows it as skipped rather than passed; a run that tested something keeps
// QtTest's own exit code.

#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// What the child runs: skips where ZENTRO_TESTMAIN_CHILD says.
class SkippingCase : public QObject
{
    Q_OBJECT
    static bool mode(const char* name) { return qgetenv("ZENTRO_TESTMAIN_CHILD") == name; }

private slots:
    // A skip here makes QtTest leave out the test functions and go straight to cleanupTestCase(),
    // so in "setup" mode nothing below runs.
    void initTestCase()
    {
        if (mode("setup"))
            QSKIP("the tool this needs is missing");
    }
    void first()
    {
        // In "some" mode this function skips while rows() still runs, which is what keeps that run
        // at 0. With only "first" chosen on the command line nothing else runs, and the same mode
        // gives 77.
        if (mode("every") || mode("some"))
            QSKIP("not here");
    }
    void rows_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void rows()
    {
        QFETCH(int, n);
        if (mode("every"))
            QSKIP("not here");
        // Only the second row fails, so the run holds a pass and a failure of the same function.
        if (mode("fail") && n == 2)
            QFAIL("the second row fails");
    }
    void modal()
    {
        // Every mode but "modal" skips here, so even the "pass" run has one skip and must still
        // exit 0. The skip also keeps QDialog away from the children that main() gives only a
        // QCoreApplication.
        if (!mode("modal"))
            QSKIP("not here");
        QDialog box;
        box.setWindowTitle(QStringLiteral("Nobody answers"));
        // Nothing in this class closes the box, so exec() returns only when something outside the
        // test ends it.
        box.exec();
    }
};

// Checks the exit code twice: from logs written by hand, then from this same program started again
// as a child running SkippingCase.
class TestTestMain : public QObject
{
    Q_OBJECT

private slots:
    void codeOfALog_data()
    {
        QTest::addColumn<QByteArray>("tap");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        const QByteArray head = "TAP version 13\n# Case\n";
        QTest::newRow("all passed") << head
                + "ok 1 - initTestCase()\nok 2 - a()\nok 3 - cleanupTestCase()\n1..3\n"
                                    << 0 << 0;
        QTest::newRow("set-up skipped")
            << head + "ok 1 - initTestCase() # SKIP no Xvfb\nok 2 - cleanupTestCase()\n1..2\n"
            << 0 << 77;
        // initTestCase() and cleanupTestCase() are "ok" here and the result is still 77: their
        // passing does not count as something tested.
        QTest::newRow("every function skipped") << head
                + "ok 1 - initTestCase()\nok 2 - a() # SKIP x\nok 3 - b(row) # SKIP x\n"
                  "ok 4 - cleanupTestCase()\n1..4\n"
                                                << 0 << 77;
        // One row without a SKIP mark is enough: b(row) ran, so the code stays 0 although a()
        // skipped.
        QTest::newRow("one row ran") << head
                + "ok 1 - initTestCase()\nok 2 - a() # SKIP x\nok 3 - b(row)\n"
                  "ok 4 - cleanupTestCase()\n"
                                     << 0 << 0;
        QTest::newRow("an expected failure ran")
            << head + "ok 1 - initTestCase()\nnot ok 2 - a() # TODO known\nok 3 - b() # SKIP x\n"
            << 0 << 0;
        // Only a code of 0 may become 77; the skipped set-up must not hide the 1.
        QTest::newRow("failures keep their code")
            << head + "ok 1 - initTestCase() # SKIP x\nnot ok 2 - cleanupTestCase()\n"
            << 1 << 1;
        // An empty log shows no skip, so it is not taken for a skipped run.
        QTest::newRow("nothing at all") << QByteArray() << 0 << 0;
    }

    void codeOfALog()
    {
        QFETCH(QByteArray, tap);
        QFETCH(int, code);
        QFETCH(int, expected);
        QCOMPARE(testkit::skipAwareCode(tap, code), expected);
    }

    // This program does not link the program's resources: the main function
    // gave it the catalogue lrelease wrote in the build tree. The source
    // texts come back while it is taken out.
    void englishWithoutTheResources()
    {
        // The precondition: with the catalogue in the resources, the translations below would not
        // prove that it came from the build tree.
        QVERIFY(!QFile::exists(QStringLiteral(":/Zentro/Zentro_en.qm")));
        QCOMPARE(QCoreApplication::translate("QObject", "file"), QStringLiteral("File"));
        testkit::useSourceTexts();
        QCOMPARE(QCoreApplication::translate("QObject", "file"), QStringLiteral("file"));
        // Puts the catalogue back, since the translator is shared by the whole process and later
        // tests would otherwise see source texts.
        testkit::useEnglish();
        QCOMPARE(QCoreApplication::translate("QObject", "file"), QStringLiteral("File"));
    }

    // The real thing: a test program run as CTest runs it.
    void exitCodeOfARun_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("expected");
        QTest::newRow("passes") << "pass" << QStringList() << 0;
        QTest::newRow("set-up skips") << "setup" << QStringList() << 77;
        QTest::newRow("every function skips") << "every" << QStringList() << 77;
        QTest::newRow("some skip") << "some" << QStringList() << 0;
        QTest::newRow("a row fails") << "fail" << QStringList() << 1;
        QTest::newRow("one function chosen, skipped") << "some" << QStringList { "first" } << 77;
        // With an output of the caller's own, the code is QtTest's.
        QTest::newRow("own output option") << "setup" << QStringList { "-o", "-,txt" } << 0;
        // A box left unanswered fails its test, and the run goes on.
        QTest::newRow("a box left open") << "modal" << QStringList() << 1;
    }

    void exitCodeOfARun()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, arguments);
        QFETCH(int, expected);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZENTRO_TESTMAIN_CHILD"), mode);
        env.insert(QStringLiteral("ZENTRO_TEST_MODAL_LIMIT_MS"), QStringLiteral("1500"));
        // The "modal" child makes a QApplication, which needs a platform; offscreen lets it run
        // without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForFinished(60000));
        // Checked before the code, because exitCode() means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QByteArray output = child.readAllStandardOutput();
        QVERIFY2(child.exitCode() == expected, output.constData());
        // The usual text output still comes.
        QVERIFY(output.contains("Totals:"));
        if (mode == QLatin1String("modal")) {
            QVERIFY2(output.contains("FAIL!  : SkippingCase::modal() a modal QDialog \"Nobody answers\" was left unanswered"),
                     output.constData());
            // cleanupTestCase() comes after the failed function, so its PASS line shows that the
            // run went on.
            QVERIFY2(output.contains("PASS   : SkippingCase::cleanupTestCase()"), output.constData());
        }
    }
};

int main(int argc, char* argv[])
{
    // Tested before the general case below, which would match "modal" too: this mode alone opens a
    // widget and needs a QApplication.
    if (qgetenv("ZENTRO_TESTMAIN_CHILD") == "modal") {
        QApplication app(argc, argv);
        SkippingCase test;
        return testkit::exec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    // The variable is what tells a child from the test proper; without this branch a child would
    // run TestTestMain and start children of its own.
    if (qEnvironmentVariableIsSet("ZENTRO_TESTMAIN_CHILD")) {
        SkippingCase test;
        return testkit::exec(&test, argc, argv);
    }
    // Must come before the tests run: englishWithoutTheResources() expects "File" for "file" from
    // its first translation.
    testkit::installEnglish();
    TestTestMain test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_testmain.moc"
