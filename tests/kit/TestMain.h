#pragma once

// The main functions of the tests. They are QtTest's QTEST_MAIN,
// QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN but for the end: a run in which
// nothing was tested because it was skipped (a QSKIP in initTestCase, or in
// every test function) exits with 77, which CTest shows as a skip. Without
// this, such a run exits 0 and reads as a pass.

#include <QtTest/QtTest>

namespace testkit {

// QTest::qExec, whose exit code is 77 when the run was skipped as a whole.
// With an output option of the caller's own (-o, -xml, ...), it is qExec.
int exec(QObject* test, int argc, char** argv);

// What a TAP log of one run says: 77 when nothing ran but skips, else the
// given code. Read by exec; public for its own test.
int skipAwareCode(const QByteArray& tap, int code);

// The tests run as users do: the main functions install the English
// catalogue (from the program's resources, or else the one compiled in the
// build tree) before the test object is made, as the program does at its
// start. A test that checks the source texts themselves, or a catalogue of
// its own alone, takes it out with useSourceTexts(); useEnglish() puts it
// back, over any other.
void installEnglish();
void useSourceTexts();
void useEnglish();

} // namespace testkit

// The application QTEST_MAIN makes for what the test links.
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define ZENTRO_TEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define ZENTRO_TEST_APPLICATION QGuiApplication
#else
#include <QCoreApplication>
#define ZENTRO_TEST_APPLICATION QCoreApplication
#endif

#define ZENTRO_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        ZENTRO_TEST_APPLICATION app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        testkit::installEnglish();                                                                           \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return testkit::exec(&tc, argc, argv);                                                               \
    }

#define ZENTRO_TEST_GUILESS_MAIN(TestObject)                                                                 \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        QCoreApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        testkit::installEnglish();                                                                           \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return testkit::exec(&tc, argc, argv);                                                               \
    }

#define ZENTRO_TEST_APPLESS_MAIN(TestObject)                                                                 \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return testkit::exec(&tc, argc, argv);                                                               \
    }
