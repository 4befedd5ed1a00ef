#include "MapWatch.h"
#include "app/AppConfig.h"
#include "app/IpcMemory.h"
#include "platform/InstanceLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>

namespace {

double medianMs(QVector<double> ms)
{
    const auto middle = ms.begin() + ms.size() / 2;
    std::nth_element(ms.begin(), middle, ms.end());
    return *middle;
}

// The processor time a process has used so far, over all its threads, in
// milliseconds (the scheduler's own count, in nanoseconds): on a loaded
// machine it grows far less than the time on the wall.
double cpuMs(qint64 pid)
{
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

} // namespace

// Exec to the first top-level window mapped, for the program and for a
// minimal Qt Widgets window, under a virtual display of their own with a
// tray host (the program refuses to start without a notification area).
// The runs alternate, so that a change in the machine's load falls on both.
class BenchStartup : public QObject
{
    Q_OBJECT
    QProcess xvfb_;
    QProcess tray_;
    QByteArray display_;
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    MapWatch watch_;
    struct Row
    {
        QString what;
        int runs;
        double minimalMs;
        double zentroMs;
        double minimalCpuMs;
        double zentroCpuMs;
    };
    QVector<Row> rows_;
    bool privateHome_ = false;

    void printTable() const
    {
        QFile table(qEnvironmentVariable("ZENTRO_BENCH_TABLE"));
        const bool toFile = !table.fileName().isEmpty() && table.open(QIODevice::Append | QIODevice::Text);
        std::printf("\n%-40s %5s %12s %12s %7s %12s %12s %7s\n", "start-up (medians)", "runs", "minimal ms",
                    "zentro ms", "ratio", "minimal cpu", "zentro cpu", "ratio");
        for (const Row& row : rows_) {
            const double ratio = row.zentroMs / row.minimalMs;
            std::printf("%-40s %5d %12.1f %12.1f %7.2f %12.1f %12.1f %7.2f\n", qPrintable(row.what), row.runs,
                        row.minimalMs, row.zentroMs, ratio, row.minimalCpuMs, row.zentroCpuMs,
                        row.zentroCpuMs / row.minimalCpuMs);
            if (!toFile)
                continue;
            table.write(QStringLiteral("startup\t%1\t%2\t%3\t%4\t%5\n")
                            .arg(row.what)
                            .arg(row.runs)
                            .arg(row.minimalMs, 0, 'f', 1)
                            .arg(row.zentroMs, 0, 'f', 1)
                            .arg(ratio, 0, 'f', 2)
                            .toUtf8());
            table.write(QStringLiteral("startup\t%1 (processor time)\t%2\t%3\t%4\t%5\n")
                            .arg(row.what)
                            .arg(row.runs)
                            .arg(row.minimalCpuMs, 0, 'f', 1)
                            .arg(row.zentroCpuMs, 0, 'f', 1)
                            .arg(row.zentroCpuMs / row.minimalCpuMs, 0, 'f', 2)
                            .toUtf8());
        }
        std::fflush(stdout);
    }

    // Milliseconds from the start of the process to its window mapped; -1
    // when no window came. Its processor time until then goes to *cpu.
    double timeStart(const QString& program, double* cpu = nullptr)
    {
        watch_.Discard();
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(program, QStringList());
        const bool mapped = process.waitForStarted(10000) && watch_.WaitForWindow(process.processId(), 30000);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (cpu)
            *cpu = cpuMs(process.processId());
        process.kill();
        process.waitForFinished(10000);
        return mapped ? ms : -1;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : { "Xvfb", "trayer" }) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("Xvfb and trayer are needed (scripts/deps installs them)");
        }
        // A private home: the program's settings, lock and log stay out of the
        // user's. This process takes it too, to find the program's shared
        // memory at the end.
        QVERIFY(home_.isValid());
        for (const char* name :
             { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR", "XDG_RUNTIME_DIR" }) {
            const QString path = home_.filePath(QString::fromLatin1(name).toLower());
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            qputenv(name, QFile::encodeName(path));
        }
        privateHome_ = true;
        environment_ = QProcessEnvironment::systemEnvironment();

        xvfb_.start("Xvfb",
                    { "-displayfd", "1", "-screen", "0", "1280x800x24", "-dpi", "96", "-nolisten", "tcp" });
        QVERIFY(xvfb_.waitForStarted(5000));
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        while (!number.contains('\n') && timer.elapsed() < 10000) {
            xvfb_.waitForReadyRead(200);
            number += xvfb_.readAllStandardOutput();
        }
        QVERIFY2(number.contains('\n'), "Xvfb gave no display number");
        display_ = ":" + number.trimmed();
        environment_.insert("DISPLAY", QString::fromLatin1(display_));
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        environment_.remove("XAUTHORITY");
        environment_.remove("WAYLAND_DISPLAY");
        QVERIFY2(watch_.Open(display_), "the virtual display refused the connection");

        tray_.setProcessEnvironment(environment_);
        tray_.setStandardErrorFile(QProcess::nullDevice());
        tray_.start("trayer", { "--edge", "bottom", "--align", "right" });
        QVERIFY(tray_.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(watch_.TrayAvailable(), 10000);
    }

    // Qt's GLX integration loads the OpenGL driver at the first window of a
    // default Widgets program, the minimal window's largest cost here; the
    // program's raster-only windows do not load it. The second row leaves it
    // out of both, so that the program's own share shows.
    void startup_data()
    {
        QTest::addColumn<QString>("glIntegration");
        QTest::newRow("exec to the login window mapped") << QString();
        QTest::newRow("the same, QT_XCB_GL_INTEGRATION=none") << QStringLiteral("none");
    }

    void startup()
    {
        QFETCH(QString, glIntegration);
        environment_.remove("QT_XCB_GL_INTEGRATION");
        if (!glIntegration.isEmpty())
            environment_.insert("QT_XCB_GL_INTEGRATION", glIntegration);
        const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_RUNS");
        const int runs = asked > 0 ? asked : 11;
        const QString programs[] = { MINIMAL_WINDOW_BINARY, ZENTRO_BINARY };
        // The first start of each writes its settings and fills the file cache.
        for (const QString& program : programs)
            QVERIFY2(timeStart(program) >= 0, qPrintable(program + ": no window within 30 s"));
        QVector<double> times[2];
        QVector<double> cpu[2];
        for (int run = 0; run < runs; ++run) {
            for (int p = 0; p < 2; ++p) {
                double used = 0;
                const double ms = timeStart(programs[p], &used);
                QVERIFY2(ms >= 0, qPrintable(programs[p] + ": no window within 30 s"));
                times[p].append(ms);
                cpu[p].append(used);
            }
        }
        rows_.append({ QString::fromUtf8(QTest::currentDataTag()), runs, medianMs(times[0]),
                       medianMs(times[1]), medianMs(cpu[0]), medianMs(cpu[1]) });
    }

    void cleanupTestCase()
    {
        if (!rows_.isEmpty())
            printTable();
        // The killed copies left their command block; with nobody attached
        // any more, the last detach removes it.
        if (privateHome_) {
            IpcMemory block;
            block.SetKey(platform::InstanceLock::SessionBlockName(AppConfig().IpcKey() + "_Command"));
            QByteArray unused;
            block.Read(unused);
        }
        watch_.Close();
        tray_.kill();
        tray_.waitForFinished(5000);
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"
