// The adapter watch: a change of the interface table reported by the kernel
// reaches its signal and Qt's network stack, and Qt's own polling stays off.
// The changes are made in a network namespace of the test's own (unshare),
// so the machine's interfaces are never touched; without unshare or ip the
// test exits 77.

#include "TestMain.h"
#include "platform/AdapterWatch.h"

#include <QNetworkConfigurationManager>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

namespace {

const char* const kInNamespace = "ZENTRO_TEST_IN_NETNS";

bool ip(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("ip"), arguments) == 0;
}

} // namespace

class TestAdapterWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::AdapterWatch::instance()->Start()); }

    // A link going up and an address added each come as a change.
    void kernelChangesReachTheSignal()
    {
        platform::AdapterWatch* watch = platform::AdapterWatch::instance();
        QVERIFY(watch->Watching());
        QSignalSpy changed(watch, &platform::AdapterWatch::sig_Changed);
        QVERIFY(ip({ "link", "set", "lo", "up" }));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
        const int before = changed.count();
        QVERIFY(ip({ "addr", "add", "10.9.9.9/32", "dev", "lo" }));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() > before, 5000);
    }

    // Qt's network stack reads the adapters again at each change.
    void changesReachQt()
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QNetworkConfigurationManager configurations;
        QSignalSpy updated(&configurations, &QNetworkConfigurationManager::updateCompleted);
        QT_WARNING_POP
        platform::AdapterWatch::instance()->Changed();
        QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1, 5000);
    }

    // Polling is off unless the environment already names an interval.
    void qtPollingOff()
    {
        qunsetenv("QT_BEARER_POLL_TIMEOUT");
        platform::AdapterWatch::StopQtPolling();
        QCOMPARE(qEnvironmentVariableIntValue("QT_BEARER_POLL_TIMEOUT"), INT_MAX);
        qputenv("QT_BEARER_POLL_TIMEOUT", "5000");
        platform::AdapterWatch::StopQtPolling();
        QCOMPARE(qEnvironmentVariableIntValue("QT_BEARER_POLL_TIMEOUT"), 5000);
    }
};

// Runs the cases in a network namespace of their own, or exits 77 when one
// cannot be made here.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kInNamespace)) {
        platform::AdapterWatch::StopQtPolling();
        QCoreApplication app(argc, argv);
        testkit::installEnglish();
        TestAdapterWatch test;
        return testkit::exec(&test, argc, argv);
    }
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) {
        std::printf("unshare and ip are needed for a network namespace of the test's own\n");
        return 77;
    }
    if (QProcess::execute(unshare, { "-rn", "true" }) != 0) {
        std::printf("no network namespace can be made here\n");
        return 77;
    }
    QCoreApplication app(argc, argv);
    QStringList arguments { QStringLiteral("-rn"), QCoreApplication::applicationFilePath() };
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kInNamespace), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(unshare, arguments);
    if (!child.waitForStarted(10000))
        return 77;
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

#include "tst_adapterwatch.moc"
