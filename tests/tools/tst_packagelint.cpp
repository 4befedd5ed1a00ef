// lintian, Debian's checker of packages, on the package of this build: not
// one error or warning. (Its informational hints are listed in the output.)

#include "../support/DebianPackage.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestMain.h"
#include <QtTest>

// Builds the package once in initTestCase and hands its path to the one test through package_. A
// skip or a failed check in initTestCase keeps the test from running, so noErrorOrWarning can rely
// on a package being there.
class TestPackageLint : public QObject
{
    Q_OBJECT
    QTemporaryDir work_;
    QString package_;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("lintian").isEmpty())
            QSKIP("lintian needed (scripts/deps --package installs it)");
        if (!ZENTRO_HARDENED)
            QSKIP("a build without ZENTRO_HARDENING (the sanitizer and fuzzing builds)");
        QVERIFY(work_.isValid());
        QString error;
        package_ = DebianPackage::Build(QStringLiteral(CPACK_COMMAND), QStringLiteral(CPACK_CONFIG),
                                        work_.path(), { "-D", "CPACK_ZENTRO_ALLOW_TEST_BUILD=ON" }, &error);
        QVERIFY2(!package_.isEmpty(), qPrintable(error));
    }

    void noErrorOrWarning()
    {
        // With --fail-on the exit code turns non-zero for errors and warnings, while the hints
        // from --display-info leave it at 0.
        const DebianPackage::Result lint = DebianPackage::Run(
            "lintian", { "--display-info", "--fail-on", "error,warning", package_ }, 240000);
        // Printed before the check, since a failed check ends the test.
        qInfo("%s", lint.output.constData());
        QVERIFY2(lint.code == 0, "lintian found an error or a warning (above)");
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestPackageLint)
#include "tst_packagelint.moc"
