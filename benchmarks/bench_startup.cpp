// The program's start beside a minimal Qt Widgets window (minimal_window),
// under a virtual display of their own with a tray host (the program refuses
// to start without a notification area), OpenGL off in both
// (QT_XCB_GL_INTEGRATION=none): Qt's GLX integration would load the OpenGL
// driver at the minimal window's first window, its largest cost, while the
// program's raster-only windows load none, so only the pair without it
// compares the same work.
// - exec to the login window mapped;
// - exec to the main window mapped after an automatic sign-in, against the
//   demo service this benchmark serves on the port the program was built
//   for (scripts/bench builds it so);
// - signed in and idle (ZENTRO_BENCH_IDLE_S, 30 s, after 10 s to settle):
//   processor time and wake-ups (context switches of all its threads, from
//   /proc), beside the minimal window idle over the same seconds.
// The starts alternate (the side that goes first changes from pair to pair),
// so that a change in the machine's load falls on both. PairedRuns rows.
// The image plug-ins installed are named in the log: a picture read without
// its format loads every one of them (scripts/bench installs those of a
// desktop with KDE's formats).

#include "BenchDemo.h"
#include "BenchFigures.h"
#include "MapWatch.h"
#include "PairedRuns.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/IpcMemory.h"
#include "demo/DemoEvents.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "platform/InstanceLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// What the scheduler counted for one thread so far: processor time (ns,
// from schedstat) and context switches, voluntary and not (each sleep that
// ends is a wake-up).
struct TaskCounters
{
    double cpuMs = 0;
    qint64 switches = 0;
};

// Every thread of a process, by thread id.
QHash<QString, TaskCounters> countersByTask(qint64 pid)
{
    QHash<QString, TaskCounters> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        TaskCounters c;
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            c.cpuMs = stat.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                c.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        out.insert(task, c);
    }
    return out;
}

TaskCounters countersOf(qint64 pid)
{
    TaskCounters total;
    for (const TaskCounters& c : countersByTask(pid)) {
        total.cpuMs += c.cpuMs;
        total.switches += c.switches;
    }
    return total;
}

// What the threads of a process did over a stretch of time, read every
// second: a thread that ends takes its counters with it (Qt's pool threads
// end after 30 idle seconds), so a sum over the threads at the start and at
// the end could even come out below zero. A thread seen first during the
// stretch counts from zero; one that ends loses at most its last second.
class TaskWatch
{
public:
    void Sample(qint64 pid)
    {
        const QHash<QString, TaskCounters> now = countersByTask(pid);
        if (started_) {
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const TaskCounters before = last_.value(it.key());
                sum_.cpuMs += qMax(0.0, it->cpuMs - before.cpuMs);
                const qint64 woke = qMax<qint64>(0, it->switches - before.switches);
                sum_.switches += woke;
                if (woke > 0)
                    byName_[threadName(pid, it.key())] += woke;
            }
        }
        started_ = true;
        last_ = now;
    }
    TaskCounters Sum() const { return sum_; }
    // The wake-ups by thread name, for the log: which thread woke, and how often.
    QString ByThread() const
    {
        QStringList parts;
        for (auto it = byName_.cbegin(); it != byName_.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }

private:
    static QString threadName(qint64 pid, const QString& task)
    {
        QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(task));
        return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task;
    }

    QMap<QString, qint64> byName_;
    bool started_ = false;
    QHash<QString, TaskCounters> last_;
    TaskCounters sum_;
};

// The port of the service host the program was built for, when it is this machine.
quint16 builtForPort()
{
    const QString host = QStringLiteral(ZENTRO_BENCH_AUTH_HOST);
    if (!host.startsWith(QLatin1String("127.0.0.1:")))
        return 0;
    return quint16(host.section(QLatin1Char(':'), 1).section(QLatin1Char('/'), 0, 0).toUInt());
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT
    QProcess xvfb_;
    QProcess tray_;
    QByteArray display_;
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    MapWatch watch_;
    bool privateHome_ = false;
    std::unique_ptr<TestService> service_;
    QString noService_; // why the signed-in rows are left out
    QByteArray mainTitle_;
    qint64 demoUser_ = 0;

    struct Started
    {
        double ms = -1; // exec to the window mapped; -1 when none came
        double cpuMs = 0; // the processor time until then
    };

    std::unique_ptr<QProcess> start(const QString& program)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, QStringList());
        return process;
    }

    static void stop(QProcess& process)
    {
        process.kill();
        process.waitForFinished(10000);
    }

    // Starts the program and waits for its window (with that title, when
    // given) mapped; the process is handed back running through *keep, else
    // ended.
    Started timeStart(const QString& program, const QByteArray& title = QByteArray(),
                      std::unique_ptr<QProcess>* keep = nullptr)
    {
        watch_.Discard();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QProcess> process = start(program);
        const bool mapped
            = process->waitForStarted(10000) && watch_.WaitForWindow(process->processId(), 30000, title);
        Started s;
        s.ms = mapped ? double(timer.nsecsElapsed()) / 1e6 : -1;
        s.cpuMs = countersOf(process->processId()).cpuMs;
        if (keep)
            *keep = std::move(process);
        else
            stop(*process);
        return s;
    }

    // A fresh refresh token from the demo service, stored for "Automatically
    // Login" as the login window stores it, so the next start signs in.
    bool storeAutomaticSignIn()
    {
        Zentroapi::ClearSession();
        const QString refresh = BenchDemo::SignIn().refresh;
        if (refresh.isEmpty())
            return false;
        GlobalConfig* config = GlobalConfig::instance();
        config->sync();
        config->SetId(BenchDemo::kAccount);
        config->SetAutoLogin(true);
        config->SetAutoLoginToken(refresh);
        config->sync();
        return true;
    }

    void clearAutomaticSignIn()
    {
        GlobalConfig* config = GlobalConfig::instance();
        config->sync();
        config->SetAutoLogin(false);
        config->SetAutoLoginToken(QString());
        config->sync();
    }

    // The pairs of one start figure; the program's window has that title
    // when one is given.
    void startPairs(const QString& what, const QString& goal, const QByteArray& title, bool signIn)
    {
        const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_RUNS");
        const int pairs = asked > 0 ? asked : 11;
        PairedRuns wall(what + QStringLiteral(", beside a minimal window (OpenGL off in both)"), goal);
        PairedRuns cpu(what
                       + QStringLiteral(", processor time, beside a minimal window (OpenGL off in both)"));
        auto ours = [&] {
            if (signIn && !storeAutomaticSignIn())
                qFatal("no token from the demo service");
            const Started s = timeStart(ZENTRO_BINARY, title);
            if (s.ms < 0)
                qFatal("%s: no window within 30 s", ZENTRO_BINARY);
            return s;
        };
        auto minimal = [&] {
            const Started s = timeStart(MINIMAL_WINDOW_BINARY);
            if (s.ms < 0)
                qFatal("%s: no window within 30 s", MINIMAL_WINDOW_BINARY);
            return s;
        };
        // The first start of each writes its settings and fills the file cache.
        ours();
        minimal();
        Started o, m;
        PairedRuns::Alternate(
            pairs, [&] { o = ours(); }, [&] { m = minimal(); },
            [&] {
                wall.Add(o.ms, m.ms);
                cpu.Add(o.cpuMs, m.cpuMs);
            });
        wall.Report();
        cpu.Report();
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : { "Xvfb", "trayer" }) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("Xvfb and trayer are needed (scripts/deps installs them)");
        }
        // A private home: the program's settings, lock and log stay out of the
        // user's. This process takes it too, to write the program's settings
        // and find its shared memory at the end.
        QVERIFY(home_.isValid());
        for (const char* name :
             { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR", "XDG_RUNTIME_DIR" }) {
            const QString path = home_.filePath(QString::fromLatin1(name).toLower());
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            qputenv(name, QFile::encodeName(path));
        }
        privateHome_ = true;
        new AppConfig(this);
        new GlobalConfig(this);
        mainTitle_ = AppConfig::instance()->ApplicationName().toUtf8();
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("QT_XCB_GL_INTEGRATION", "none");
        QStringList plugins;
        for (const QString& path : QCoreApplication::libraryPaths())
            plugins += QDir(path + QStringLiteral("/imageformats")).entryList(QDir::Files);
        qInfo("image plug-ins installed: %d (%s)", int(plugins.size()),
              qPrintable(plugins.join(QLatin1Char(' '))));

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

        // The demo service the program signs in to, its colleague quiet so
        // that no event reaches an idle program.
        const quint16 port = builtForPort();
        if (port == 0) {
            noService_ = QStringLiteral("the program was built for the service host %1, not for this machine "
                                        "(scripts/bench builds it for 127.0.0.1)")
                             .arg(QStringLiteral(ZENTRO_BENCH_AUTH_HOST));
            return;
        }
        DemoService* demo = nullptr;
        service_ = BenchDemo::MakeService(&demo);
        demoUser_ = demo->store().userIdByAccount(BenchDemo::kAccount);
        if (!service_->listen(port)) {
            noService_ = QStringLiteral("port %1 is taken (ZENTRO_BENCH_PORT picks another)").arg(port);
            service_.reset();
            return;
        }
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
    }

    void loginWindow()
    {
        clearAutomaticSignIn();
        startPairs(QStringLiteral("start-up: exec to the login window mapped"), QStringLiteral("within 2x"),
                   QByteArray(), false);
    }

    void mainWindowAfterAutomaticSignIn()
    {
        if (!service_)
            QSKIP(qPrintable(noService_));
        startPairs(QStringLiteral("start-up: exec to the main window mapped after an automatic sign-in"),
                   QStringLiteral("within 3x"), mainTitle_, true);
        clearAutomaticSignIn();
    }

    // The same seconds for both: the minimal window and the signed-in
    // program run side by side.
    void idleSignedIn()
    {
        if (!service_)
            QSKIP(qPrintable(noService_));
        const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_IDLE_S");
        const int seconds = asked > 0 ? asked : 30;
        std::unique_ptr<QProcess> minimal;
        std::unique_ptr<QProcess> program;
        QVERIFY(timeStart(MINIMAL_WINDOW_BINARY, QByteArray(), &minimal).ms >= 0);
        QVERIFY(storeAutomaticSignIn());
        QVERIFY2(timeStart(ZENTRO_BINARY, mainTitle_, &program).ms >= 0, "no main window within 30 s");
        // Signed in: its event poll waits at the service.
        QVERIFY(benchfig::waitFor([this] { return service_->heldCount(DemoEvents::holdKey(demoUser_)) == 1; },
                                  30000));
        // What the sign-in started (organisation, rooms, pictures) has ended.
        QThread::sleep(10);
        TaskWatch ours;
        TaskWatch bare;
        for (int second = 0; second <= seconds; ++second) {
            if (second > 0)
                QThread::sleep(1);
            ours.Sample(program->processId());
            bare.Sample(minimal->processId());
        }
        const bool running = program->state() == QProcess::Running && minimal->state() == QProcess::Running
            && service_->heldCount(DemoEvents::holdKey(demoUser_)) == 1;
        qInfo("wake-ups by thread: %s", qPrintable(ours.ByThread()));
        stop(*program);
        stop(*minimal);
        clearAutomaticSignIn();
        QVERIFY2(running, "a program ended, or the program's event poll, while idle");
        PairedRuns cpu(
            QStringLiteral("idle: processor time of %1 s signed in, beside a minimal window").arg(seconds),
            QString());
        cpu.Add(ours.Sum().cpuMs, bare.Sum().cpuMs);
        cpu.Report();
        PairedRuns wakeUps(
            QStringLiteral("idle: wake-ups in %1 s signed in, beside a minimal window").arg(seconds),
            QStringLiteral("no untimed wake-ups"), QStringLiteral("wake-ups"));
        wakeUps.Add(double(ours.Sum().switches), double(bare.Sum().switches));
        wakeUps.Report();
    }

    void cleanupTestCase()
    {
        // The killed copies left their command block; with nobody attached
        // any more, the last detach removes it.
        if (privateHome_) {
            IpcMemory block;
            block.SetKey(
                platform::InstanceLock::SessionBlockName(AppConfig::instance()->IpcKey() + "_Command"));
            QByteArray unused;
            block.Read(unused);
        }
        service_.reset();
        watch_.Close();
        tray_.kill();
        tray_.waitForFinished(5000);
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"
