// The install helper program on processes of its own making, under a name
// of this run's own: copies of a program at the path it is given and
// namesakes elsewhere, one that ignores the request to end, one that is
// started again whenever it ends.

#include "Mostrin.h"

#include "TestMain.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

namespace {

const Mostrin::Timings quick { 2000, 100, 10 };

// The stand-ins' name, this run's own ("standin" and the test's id, then a
// letter, so that no other run's name holds it): a match by name alone can
// reach only the test's own processes. It fits the 15 characters the
// system keeps of a process's name.
QString standIn()
{
    return QStringLiteral("standin%1x").arg(QCoreApplication::applicationPid());
}

} // namespace

class TestMostrin : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QProcess>> processes_;

    // A copy of the stand-in program at the path (under the test's folder).
    QString install(const QString& relative)
    {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::exists(path))
            QFile::copy(QStringLiteral(MOSTRIN_TARGET), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QProcess* start(const QString& program, const QStringList& arguments = {})
    {
        processes_.push_back(std::make_unique<QProcess>());
        QProcess* process = processes_.back().get();
        process->start(program, arguments);
        if (!process->waitForStarted(5000) || !process->waitForReadyRead(5000))
            return nullptr;
        return process;
    }

    // The signal that ended it (0 while it runs or when it exited by itself).
    static int endedBy(QProcess* process)
    {
        if (process->state() != QProcess::NotRunning)
            return 0;
        return process->exitStatus() == QProcess::CrashExit ? process->exitCode() : 0;
    }

    static bool ended(QProcess* process, int timeoutMs = 5000)
    {
        return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
    }

    static int runProgram(const QStringList& arguments, qint64* elapsedMs = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        QProcess mostrin;
        mostrin.setProcessChannelMode(QProcess::ForwardedChannels);
        mostrin.start(QStringLiteral(MOSTRIN_BINARY), arguments);
        if (!mostrin.waitForFinished(60000))
            return -1;
        if (elapsedMs)
            *elapsedMs = timer.elapsed();
        return mostrin.exitStatus() == QProcess::NormalExit ? mostrin.exitCode() : -1;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void cleanup()
    {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished(5000);
        }
        processes_.clear();
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        const QString missing = QStringLiteral("/nonexistent/zentro");
        QTest::newRow("no argument") << QStringList() << 1;
        QTest::newRow("-Close without its path") << QStringList { "-Close" } << 1;
        QTest::newRow("-close, lower case, without its path") << QStringList { "-close" } << 1;
        QTest::newRow("-Close, a path that does not exist") << QStringList { "-Close", missing } << 0;
        QTest::newRow("-CLOSE in capitals") << QStringList { "-CLOSE", missing } << 0;
        QTest::newRow("-Close, more arguments than needed") << QStringList { "-Close", missing, "x" } << 0;
        QTest::newRow("-IconRefresh") << QStringList { "-IconRefresh" } << 0;
        QTest::newRow("-iconrefresh, lower case") << QStringList { "-iconrefresh" } << 0;
        QTest::newRow("another option") << QStringList { "-Open" } << 0;
    }
    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QProcess mostrin;
        mostrin.start(QStringLiteral(MOSTRIN_BINARY), arguments);
        QVERIFY(mostrin.waitForFinished(30000));
        QCOMPARE(mostrin.exitStatus(), QProcess::NormalExit);
        QCOMPARE(mostrin.exitCode(), code);
        // It prints nothing.
        QCOMPARE(mostrin.readAllStandardOutput(), QByteArray());
        QCOMPARE(mostrin.readAllStandardError(), QByteArray());
    }

    void fileNameOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("slashes") << "/usr/lib/zentro/zentro"
                                 << "zentro";
        QTest::newRow("backslashes") << "C:\\Program Files\\Zentro\\Zentro.exe"
                                     << "Zentro.exe";
        QTest::newRow("a backslash wins over a later slash") << "a\\b/c"
                                                             << "b/c";
        QTest::newRow("no separator") << "zentro"
                                      << "zentro";
        QTest::newRow("ends in a separator: the whole path") << "/usr/lib/"
                                                             << "/usr/lib/";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileNameOfPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(Mostrin::FileNameOfPath(path), name);
    }

    void defaultTimings()
    {
        const Mostrin::Timings timings;
        QCOMPARE(timings.closeWaitMs, 5000);
        QCOMPARE(timings.passPauseMs, 1000);
        QCOMPARE(timings.maxPasses, 10);
    }

    // Only the processes that run exactly the program at the path go, also
    // when the path is reached through a link; a namesake elsewhere, one
    // whose name merely holds the program's, and one whose program cannot be
    // read (an ended child never collected) stay and count for nothing.
    void closesOnlyTheProgramAtThePath_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the program's path") << false;
        QTest::newRow("a link to it") << true;
    }
    void closesOnlyTheProgramAtThePath()
    {
        QFETCH(bool, throughLink);
        const QString target = install("app/lib/" + standIn());
        QProcess* copy = start(target);
        QProcess* namesake = start(install("elsewhere/" + standIn()), { "--zombie" });
        QProcess* prefixed = start(install("other/my" + standIn()));
        QVERIFY(copy && namesake && prefixed);
        QString path = target;
        if (throughLink) {
            path = dir_.filePath("app/bin/" + standIn());
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::remove(path);
            QVERIFY(QFile::link("../lib/" + standIn(), path));
        }
        Mostrin mostrin(quick);
        QCOMPARE(mostrin.Run({ "-Close", path }), 0);
        QVERIFY(ended(copy));
        QCOMPARE(endedBy(copy), int(SIGTERM));
        QCOMPARE(namesake->state(), QProcess::Running);
        QCOMPARE(prefixed->state(), QProcess::Running);
        // The pass that closed the copy, then one that found nothing.
        QCOMPARE(mostrin.Passes(), 2);
    }

    void notRunningCostsOnePass()
    {
        const QString target = install("idle/" + standIn());
        // A minute's pause between passes: one taken would show on any machine.
        Mostrin mostrin({ quick.closeWaitMs, 60000, quick.maxPasses });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(mostrin.Run({ "-Close", target }), 0);
        QCOMPARE(mostrin.Passes(), 1);
        QVERIFY(timer.elapsed() < 30000);
    }

    // The wait for a process to end after the request, then the end by force.
    void ignoringTheRequestIsEndedAfterTheWait()
    {
        const QString target = install("stubborn/" + standIn());
        QProcess* stubborn = start(target, { "--ignore-term" });
        QVERIFY(stubborn);
        Mostrin mostrin({ 600, 100, 10 });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(mostrin.Run({ "-Close", target }), 0);
        QVERIFY(ended(stubborn));
        QVERIFY(timer.elapsed() >= 600);
        QCOMPARE(endedBy(stubborn), int(SIGKILL));
        QCOMPARE(mostrin.Passes(), 2);
    }

    // The program as the setup runs it: five seconds for a process to end.
    void programWaitsFiveSeconds()
    {
        const QString target = install("stubborn5/" + standIn());
        QProcess* stubborn = start(target, { "--ignore-term" });
        QVERIFY(stubborn);
        qint64 elapsed = 0;
        QCOMPARE(runProgram({ "-Close", target }, &elapsed), 0);
        QVERIFY(ended(stubborn));
        QCOMPARE(endedBy(stubborn), int(SIGKILL));
        // 5 s, the pause of 1 s, a second pass that finds nothing.
        QVERIFY2(elapsed >= 6000 && elapsed < 15000, qPrintable(QString::number(elapsed)));
    }

    // A program started again whenever it ends: ten passes, then the end.
    void restartedProgramStopsAfterTenPasses()
    {
        const QString target = install("restarted/" + standIn());
        QProcess* restarted = start(target);
        QVERIFY(restarted);
        int starts = 1;
        connect(restarted, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [&] {
            ++starts;
            restarted->start(target, QStringList());
        });
        Mostrin mostrin({ 2000, 300, 10 });
        int code = -1;
        std::atomic<bool> done { false };
        std::thread worker([&] {
            code = mostrin.Run({ "-Close", target });
            done = true;
        });
        const bool finished = QTest::qWaitFor([&] { return done.load(); }, 60000);
        worker.join();
        QVERIFY(finished);
        QCOMPARE(code, 0);
        QCOMPARE(mostrin.Passes(), 10);
        QCOMPARE(starts, 11);
        disconnect(restarted, nullptr, this, nullptr);
    }

    // "-IconRefresh" has the desktop's cache tools read the installation's
    // menu entries and icons, where the tools are installed.
    void iconRefreshRunsTheDesktopTools()
    {
        const QString share = dir_.filePath("share");
        QVERIFY(QDir().mkpath(share + "/applications") && QDir().mkpath(share + "/icons/hicolor"));
        const QString tools = dir_.filePath("tools");
        QVERIFY(QDir().mkpath(tools));
        const QString log = dir_.filePath("tools.log");
        for (const QString& tool :
             { QStringLiteral("update-desktop-database"), QStringLiteral("gtk-update-icon-cache") }) {
            QFile script(tools + '/' + tool);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + log.toUtf8() + "'\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        Mostrin mostrin;
        mostrin.SetDataFolder(share);
        qputenv("PATH", tools.toUtf8() + ':' + path);
        const int code = mostrin.Run({ "-IconRefresh" });
        qputenv("PATH", "/nonexistent");
        const int withoutTools = mostrin.Run({ "-IconRefresh" });
        qputenv("PATH", path);
        QCOMPARE(code, 0);
        QCOMPARE(withoutTools, 0);
        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts),
                 QStringList({ "update-desktop-database -q " + share + "/applications",
                               "gtk-update-icon-cache -q -t -f " + share + "/icons/hicolor" }));
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestMostrin)
#include "tst_mostrin.moc"
