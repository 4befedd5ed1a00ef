// The key-hook library on a virtual display of its own. Three figures:
//  - the watcher thread's processor time per key, beside a bare RECORD
//    client whose callback only counts the keys (the same 2,000 keys sent
//    at full speed through the X server's test input to each, in turns);
//  - whether a listed key among those 2,000 was lost;
//  - the time from a key sent to its message in a Qt window's native event
//    handler, the way the main window gets its quick keys, against one
//    16 ms frame.

#include "../tests/support/XvfbDisplay.h"

#include "BenchFigures.h"
#include "PairedRuns.h"
#include "platform/KeyHookLibrary.h"
#include "platform/QuickKeyMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

constexpr int KeyCount = 2000;
constexpr int ListedEvery = 10; // one key in ten is a listed one, the last among them
constexpr int ListedCount = KeyCount / ListedEvery;
constexpr int Rounds = 5;
constexpr int LatencySamples = 200;
const int listedKeys[] = { 0x13, 0x78 }; // Pause, F9
const KeySym listedKeysyms[] = { XK_Pause, XK_F9 };

// The processor time of one thread so far (the scheduler's count), in ns.
double threadCpuNs(long tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    return stat.readAll().split(' ').value(0).toDouble();
}

// The threads of this process other than the main one.
QList<long> otherThreads()
{
    QList<long> tids;
    for (const QString& name :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.toLong() != long(getpid()))
            tids << name.toLong();
    }
    return tids;
}

// ---- child: the bare RECORD client, counting key presses on its thread.
struct BareState
{
    std::atomic<int> presses { 0 };
    std::atomic<bool> started { false };
    std::atomic<long> tid { 0 };
};

void bareCallback(XPointer closure, XRecordInterceptData* data)
{
    auto* state = reinterpret_cast<BareState*>(closure);
    if (data->category == XRecordStartOfData)
        state->started = true;
    else if (data->category == XRecordFromServer && data->data_len >= 8 && (data->data[0] & 0x7f) == KeyPress)
        ++state->presses;
    XRecordFreeData(data);
}

int bareChild()
{
    Display* control = XOpenDisplay(nullptr);
    Display* data = XOpenDisplay(nullptr);
    if (!control || !data)
        return 2;
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    const XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(control, False);
    BareState state;
    std::thread watcher([&] {
        state.tid = long(gettid());
        XRecordEnableContext(data, context, bareCallback, reinterpret_cast<XPointer>(&state));
    });
    while (!state.started)
        usleep(1000);
    const double before = threadCpuNs(state.tid);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0; i < 30000 && state.presses < KeyCount; ++i)
        usleep(1000);
    const double after = threadCpuNs(state.tid);
    std::printf("cpu %.0f received %d\n", after - before, state.presses.load());
    std::fflush(stdout);
    XRecordDisableContext(control, context);
    XSync(control, False);
    watcher.join();
    return 0;
}

// ---- child: the library, its target a plain X window of this process.
int hookChild(const QString& folder)
{
    platform::KeyHookLibrary& hook = platform::KeyHookLibrary::instance();
    Display* display = XOpenDisplay(nullptr);
    if (!display || !hook.Load(folder))
        return 2;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    const Atom atom = XInternAtom(display, platform::QuickKeyMessage::AtomName(), False);
    XSync(display, False);
    const platform::KeyList keys { listedKeys, listedKeys + 2, listedKeys + 2 };
    hook.setKey(&keys);
    if (hook.initialize(window) != 1)
        return 3;
    const QList<long> watcher = otherThreads();
    if (watcher.size() != 1)
        return 4;
    const double before = threadCpuNs(watcher.first());
    std::printf("ready\n");
    std::fflush(stdout);
    int received = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (received < ListedCount && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == atom)
                ++received;
        }
        if (received < ListedCount)
            usleep(500);
    }
    const double after = threadCpuNs(watcher.first());
    std::printf("cpu %.0f received %d\n", after - before, received);
    std::fflush(stdout);
    hook.finalize();
    return 0;
}

// ---- child: a Qt window's native event handler, as the main window's.
class LatencyTarget : public QWidget
{
public:
    // Every key sent posts one message, in order.
    QVector<std::chrono::steady_clock::time_point> sent;
    QVector<double> latencies;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        int key = 0;
        quint32 flags = 0;
        if (platform::QuickKeyMessage::Read(eventType, message, &key, &flags)) {
            const auto now = std::chrono::steady_clock::now();
            if (latencies.size() < sent.size())
                latencies
                    << std::chrono::duration<double, std::milli>(now - sent.at(latencies.size())).count();
            return true;
        }
        return QWidget::nativeEvent(eventType, message, result);
    }
};

int latencyChild(int argc, char** argv, const QString& folder)
{
    QApplication app(argc, argv);
    platform::KeyHookLibrary& hook = platform::KeyHookLibrary::instance();
    if (!hook.Load(folder))
        return 2;
    LatencyTarget target;
    target.resize(100, 100);
    target.show();
    if (!QTest::qWaitForWindowExposed(&target) || hook.initialize(quintptr(target.winId())) != 1)
        return 3;
    const platform::KeyList keys { listedKeys, listedKeys + 1, listedKeys + 1 };
    hook.setKey(&keys);
    Display* sender = XOpenDisplay(nullptr);
    const KeyCode pause = XKeysymToKeycode(sender, XK_Pause);
    QTimer timer;
    timer.setInterval(25);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (target.latencies.size() >= LatencySamples) {
            app.quit();
            return;
        }
        target.sent << std::chrono::steady_clock::now();
        XTestFakeKeyEvent(sender, pause, True, 0);
        XTestFakeKeyEvent(sender, pause, False, 0);
        // The server takes test input in once it has answered (a flush alone
        // can leave it queued until another request comes).
        XSync(sender, False);
    });
    timer.start();
    QTimer::singleShot(60000, &app, &QApplication::quit);
    app.exec();
    hook.finalize();
    std::printf("latency %d %.3f %.3f %.3f %.3f\n", int(target.latencies.size()),
                benchfig::median(target.latencies), benchfig::percentile(target.latencies, 95),
                benchfig::percentile(target.latencies, 99), benchfig::maximum(target.latencies));
    return 0;
}

} // namespace

class BenchKeyHook : public QObject
{
    Q_OBJECT
    XvfbDisplay display_;

    struct Run
    {
        double cpuNs = -1;
        int received = -1;
    };

    // One child that watches the keys while this process sends them.
    Run watch(const QString& mode)
    {
        QProcess child;
        child.setProcessEnvironment(display_.Environment());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { mode });
        Run run;
        if (!child.waitForStarted(5000) || !child.waitForReadyRead(15000)
            || !child.readLine().startsWith("ready")) {
            child.kill();
            child.waitForFinished();
            return run;
        }
        sendKeys();
        if (child.waitForReadyRead(40000)) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.size() == 4 && words.at(0) == "cpu") {
                run.cpuNs = words.at(1).toDouble();
                run.received = words.at(3).toInt();
            }
        }
        if (!child.waitForFinished(10000))
            child.kill();
        return run;
    }

    // 2,000 key presses and releases at full speed, one in ten of a listed
    // key (the last one too), the others letters and digits.
    void sendKeys()
    {
        Display* sender = XOpenDisplay(display_.Name().toLatin1().constData());
        QVector<KeyCode> plain;
        for (KeySym sym = XK_a; sym <= XK_z; ++sym)
            plain << XKeysymToKeycode(sender, sym);
        for (KeySym sym = XK_0; sym <= XK_9; ++sym)
            plain << XKeysymToKeycode(sender, sym);
        for (int i = 0; i < KeyCount; ++i) {
            const KeyCode code = (i % ListedEvery == ListedEvery - 1)
                ? XKeysymToKeycode(sender, listedKeysyms[(i / ListedEvery) % 2])
                : plain.at(i % plain.size());
            XTestFakeKeyEvent(sender, code, True, 0);
            XTestFakeKeyEvent(sender, code, False, 0);
            XSync(sender, False);
        }
        XCloseDisplay(sender);
    }


private slots:
    void initTestCase()
    {
        const QStringList missing = XvfbDisplay::Missing({ QStringLiteral("Xvfb") });
        if (!missing.isEmpty())
            QSKIP("Xvfb is needed (scripts/deps installs it)");
        QVERIFY2(display_.Start(), qPrintable(display_.Error()));
    }

    void watcherAndLatency()
    {
        // Each round runs the bare client and the library's watcher on the
        // same 2,000 keys; their order alternates from round to round.
        PairedRuns perKey(QStringLiteral("key hook: watcher processor time per key (2,000 keys)"),
                          QStringLiteral("2x"), QStringLiteral("ns"));
        int lost = 0;
        for (int round = 0; round < Rounds; ++round) {
            Run plain;
            Run watched;
            if (round % 2 == 0) {
                plain = watch(QStringLiteral("--bare"));
                watched = watch(QStringLiteral("--hook"));
            } else {
                watched = watch(QStringLiteral("--hook"));
                plain = watch(QStringLiteral("--bare"));
            }
            QVERIFY2(plain.cpuNs > 0 && plain.received == KeyCount, "the bare client saw too few keys");
            QVERIFY2(watched.cpuNs > 0, "the library's watcher did not run");
            lost += ListedCount - watched.received;
            perKey.Add(watched.cpuNs / KeyCount, plain.cpuNs / KeyCount);
        }

        QProcess child;
        child.setProcessEnvironment(display_.Environment());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--latency") });
        QVERIFY(child.waitForFinished(90000));
        const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
        QVERIFY2(words.size() == 6 && words.at(0) == "latency", "the latency run gave no figures");
        const int samples = words.at(1).toInt();
        const double median = words.at(2).toDouble();
        const double p95 = words.at(3).toDouble();
        const double p99 = words.at(4).toDouble();
        const double worst = words.at(5).toDouble();

        perKey.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("key hook: listed keys lost at full speed"), lost,
                                        ListedCount * Rounds, QStringLiteral("keys"), QStringLiteral("none lost"),
                                        Rounds);
        PairedRuns::ReportAgainstBudget(QStringLiteral("key hook: key to the window's handler, median"), median,
                                        16.0, QStringLiteral("ms"), QStringLiteral("one 16 ms frame"), samples);
        PairedRuns::ReportAgainstBudget(QStringLiteral("key hook: key to the window's handler, 95th percentile"),
                                        p95, 16.0, QStringLiteral("ms"), QStringLiteral("one 16 ms frame"), samples);
        PairedRuns::ReportAgainstBudget(QStringLiteral("key hook: key to the window's handler, 99th percentile"),
                                        p99, 16.0, QStringLiteral("ms"), QStringLiteral("one 16 ms frame"), samples);
        PairedRuns::ReportAgainstBudget(QStringLiteral("key hook: key to the window's handler, worst"), worst, 16.0,
                                        QStringLiteral("ms"), QStringLiteral("one 16 ms frame"), samples);
        std::printf("load average: %s\n", qPrintable(benchfig::loadAverage()));
        std::fflush(stdout);
        QCOMPARE(lost, 0);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return bareChild();
    if (argc > 1 && std::strcmp(argv[1], "--hook") == 0)
        return hookChild(QStringLiteral(DRUMLEY_DIR));
    if (argc > 1 && std::strcmp(argv[1], "--latency") == 0)
        return latencyChild(argc, argv, QStringLiteral(DRUMLEY_DIR));
    QCoreApplication app(argc, argv);
    BenchKeyHook bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_keyhook.moc"
