// The event channel over a link that goes dead and comes back, as a user
// meets a lost network: the service on a test host of the test's own (a
// network namespace joined to the test's by a veth pair), the link taken
// down on the service's side (the packets are dropped without a word) and
// brought up again. Told are the time from the loss to the offline mark
// and from the return to the mark gone, with the poll alone (its first
// answer after the return is the one the service holds for its 40 s) and
// with another request every few seconds beside it. Needs root and
// iproute2; skipped elsewhere.

#include "CallTestKit.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "app/AppConfig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

const QString kClient = QStringLiteral("10.231.7.1");
const QString kService = QStringLiteral("10.231.7.2");

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(args.join(' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Two network namespaces are one when their files are one inode. (Their
// links read "net:[inode]", a relative target that QFile::symLinkTarget
// prefixes with each link's own folder, so two paths always differ.)
bool sameNamespace(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    if (stat(a.toLocal8Bit().constData(), &first) != 0 || stat(b.toLocal8Bit().constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

class TestDeadLink : public QObject
{
    Q_OBJECT
    QProcess peer_; // holds the service's namespace
    int serviceNs_ = -1;
    std::unique_ptr<TestService> service_;
    QString ip_;
    QString nsenter_;

    bool onPeer(const QStringList& args)
    {
        return run(nsenter_, QStringList { "-t", QString::number(peer_.processId()), "-n", ip_ } + args);
    }

private slots:
    void initTestCase()
    {
        // Qt's generic bearer engine watches the interfaces this test takes
        // down and up, and leaves its thread's objects behind at exit.
        qputenv("QT_EXCLUDE_GENERIC_BEARER", "1");
        new AppConfig(this);
        ip_ = QStandardPaths::findExecutable("ip", { "/usr/sbin", "/sbin", "/usr/bin" });
        nsenter_ = QStandardPaths::findExecutable("nsenter", { "/usr/bin", "/bin" });
        const QString unshareTool = QStandardPaths::findExecutable("unshare", { "/usr/bin", "/bin" });
        if (geteuid() != 0 || ip_.isEmpty() || nsenter_.isEmpty() || unshareTool.isEmpty())
            QSKIP("needs root, iproute2, nsenter and unshare for network namespaces of its own");
        // This thread and every one it starts from here on (the transport's)
        // talk in a namespace of the test's own.
        if (unshare(CLONE_NEWNET) != 0)
            QSKIP("no network namespace can be made here");
        peer_.start(unshareTool, { "-n", "sleep", "400" });
        QVERIFY(peer_.waitForStarted());
        const QString peerNs = QStringLiteral("/proc/%1/ns/net").arg(peer_.processId());
        // Until the peer has made its namespace it shares this thread's, and
        // a link's far end put there would be lost when it moves.
        QTRY_VERIFY(QFile::exists(peerNs) && !sameNamespace(peerNs, QStringLiteral("/proc/thread-self/ns/net")));
        QVERIFY(run(ip_, { "link", "add", "zpc", "type", "veth", "peer", "name", "zps", "netns",
                           QString::number(peer_.processId()) }));
        QVERIFY(run(ip_, { "addr", "add", kClient + "/24", "dev", "zpc" }));
        QVERIFY(run(ip_, { "link", "set", "zpc", "up" }));
        QVERIFY(run(ip_, { "link", "set", "lo", "up" }));
        QVERIFY(onPeer({ "addr", "add", kService + "/24", "dev", "zps" }));
        QVERIFY(onPeer({ "link", "set", "zps", "up" }));
        QVERIFY(onPeer({ "link", "set", "lo", "up" }));
        // The service's socket is made in its namespace; its connections stay there.
        const int own = open("/proc/thread-self/ns/net", O_RDONLY);
        serviceNs_ = open(peerNs.toLocal8Bit().constData(), O_RDONLY);
        QVERIFY(own >= 0 && serviceNs_ >= 0);
        QVERIFY(setns(serviceNs_, CLONE_NEWNET) == 0);
        service_ = std::make_unique<TestService>();
        service_->setListenAddress(QHostAddress(kService));
        const bool listening = service_->listen();
        QVERIFY(setns(own, CLONE_NEWNET) == 0);
        close(own);
        QVERIFY(listening);
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok-deadlink", "ref", 0);
    }

    void cleanupTestCase()
    {
        service_.reset();
        if (serviceNs_ >= 0)
            close(serviceNs_);
        if (peer_.state() != QProcess::NotRunning) {
            peer_.kill();
            peer_.waitForFinished(5000);
        }
    }

    void lossAndReturn_data()
    {
        QTest::addColumn<bool>("otherRequests");
        QTest::newRow("the poll alone") << false;
        QTest::newRow("another request every 5 s") << true;
    }

    void lossAndReturn()
    {
        QFETCH(bool, otherRequests);
        QVERIFY(onPeer({ "link", "set", "zps", "up" }));
        service_->clearRoutes();
        // As the service keeps a poll: 40 s, the client's wait 10 s more.
        service_->routeLongPoll("GET", "/v3/events", 40000, TestReply::empty(204));
        service_->route("GET", "/", TestReply::raw(R"({"version":"1"})"));
        Zentroapi::SetPollTimings(0, 50);
        ResponseEventThread::SetPauses(3000, 3000);
        ResponseEventThread thread;
        QList<bool> marks;
        QElapsedTimer clock;
        qint64 markAt = -1;
        qint64 goneAt = -1;
        connect(&thread, &ResponseEventThread::sig_Offline, this, [&](bool offline) {
            marks << offline;
            (offline ? markAt : goneAt) = clock.elapsed();
        });
        Zentroapi other;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&other] {
            get_event_base_Arg arg;
            other.get_event_base(arg, &other, [](void*, get_event_base_Ret*) {});
        });
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(service_->heldCount("/v3/events"), 1, 10000);
        // Some seconds into the held poll, as a loss comes at any time.
        QTest::qWait(7000);
        if (otherRequests)
            ticks.start(5000);
        clock.start();
        QVERIFY(onPeer({ "link", "set", "zps", "down" }));
        QTRY_VERIFY_WITH_TIMEOUT(markAt >= 0, 120000);
        // Down a while longer, then back.
        QTest::qWait(qMax<qint64>(0, 40000 - clock.elapsed()));
        const qint64 back = clock.elapsed();
        QVERIFY(onPeer({ "link", "set", "zps", "up" }));
        QTRY_VERIFY_WITH_TIMEOUT(goneAt >= 0, 150000);
        ticks.stop();
        qInfo("%s: mark %.1f s after the loss, gone %.1f s after the return",
              QTest::currentDataTag(), markAt / 1000.0, (goneAt - back) / 1000.0);
        thread.exit(0);
        QVERIFY(thread.wait(15000));
        QCOMPARE(marks.mid(0, 2), QList<bool>({ true, false }));
        QVERIFY2(markAt <= 30000, qPrintable(QString::number(markAt)));
        // Alone, the first answer is the poll's, which the service holds;
        // beside another request, that one's.
        const qint64 bound = otherRequests ? 15000 : 60000;
        QVERIFY2(goneAt - back <= bound, qPrintable(QString::number(goneAt - back)));
    }
};

ZENTRO_TEST_MAIN(TestDeadLink)
#include "tst_deadlink.moc"
