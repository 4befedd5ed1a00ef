// A large download and a large multipart upload through the client, beside
// plain curl against the same test service in the same run (curl's own
// transfer time, without its process start; the sides alternate), with the
// client's peak memory above its idle footprint: the body must stream, not
// sit whole in memory.
//
// The test service runs in a process of its own (this program started with
// "--serve"), so that its buffers are not counted as the client's.
// ZENTRO_BENCH_TRANSFER_MB sets the size (200 by default);
// ZENTRO_BENCH_TRANSFER_ROUNDS the alternating pairs of each (3).

#include "AnonPeak.h"
#include "PairedRuns.h"
#include "ProcessMemory.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "api/records/file_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <thread>

namespace {

// In kB from either source. ProcessStatusKb answers below zero when it has no such field, and the
// peak that getrusage keeps for the process takes its place.
qint64 peakKb()
{
    const qint64 hwm = ProcessStatusKb("VmHWM:");
    if (hwm >= 0)
        return hwm;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor seconds (user and system) of this process, or of its children
// that have ended (the curl runs; the service runs on until the end).
double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    // User and system time are added, first the whole seconds, then the microseconds: 1.25 s of
    // user and 0.5 s of system time give 1 + 750000 / 1e6 = 1.75.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Sorts a copy, so the caller's list keeps its order of rounds; cleanupTestCase later pairs the
// client's and curl's times by index. An even count gives the mean of the middle two: 1, 2, 4, 9
// give 3. An empty list gives 0.
double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2;
}

// The outcome of one transfer. It lives on the caller's stack and its address travels through the
// client as the callback's data, so the caller must stay in wait() until the callback has come.
struct Done
{
    // Not 0, so that a transfer whose callback never came counts as failed in the callers' checks.
    int result = -1;
    bool finished = false;
};

void onDownload(void* data, get_file_Ret* r)
{
    static_cast<Done*>(data)->result = r->result;
    static_cast<Done*>(data)->finished = true;
}

// Derives from Done so that the same wait() serves both directions.
struct Uploaded : Done
{
    qint64 taken = 0; // as the service counted them
};

void onUpload(void* data, post_files_Ret* r)
{
    // The data pointer must have been given as an Uploaded*, since a void* may only be cast back
    // to the type it came from. An answer without files leaves taken at 0, which the caller's size
    // check refuses.
    auto* done = static_cast<Uploaded*>(data);
    done->result = r->result;
    done->taken = r->files.isEmpty() ? 0 : r->files.first().size;
    done->finished = true;
}

void onProgress(void*, QString, qint64, qint64, bool*) { }

// The service side: a generated download and an upload sink that answers
// how many bytes it took, as the file's "size".
int serve(qint64 size)
{
    TestService service;
    // The service answers on a thread of its own because this one blocks below, reading its input
    // until the end.
    service.moveToOwnThread();
    if (!service.listen())
        return 1;
    service.setRecording(false);
    service.routeGeneratedDownload("/v3/file/{team}/{id}", size);
    // The small file for the warm-up in initTestCase, 1 MB whatever the size of the run.
    service.routeGeneratedDownload("/v3/file/{team}/small", 1024 * 1024);
    service.routeUploadSink("POST", "/v3/files/{team}", [](const TestRequest& request) {
        return TestReply::raw("{\"files\":[{\"id\":\"up\",\"type\":\"normal\",\"size\":"
                              + QByteArray::number(request.sinkBytes) + "}]}");
    });
    // The port goes out only after listen() has succeeded, so whoever reads this line can connect
    // at once. Output to a pipe is buffered in blocks: without the flush the line would stay here
    // and the benchmark would wait in vain.
    std::printf("%d\n", int(service.port()));
    std::fflush(stdout);
    // Ends when the benchmark closes this process's input.
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    // Blocks until end of file. That also comes when the benchmark dies without closing the
    // channel, so the service does not outlive it.
    in.readAll();
    return 0;
}

// Unset, not a number, zero or negative all give the fallback, so a size or a count of rounds is
// at least 1.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

// initTestCase starts the service, warms the client and takes the idle footprint; transfer fills
// down_ and up_ round by round; cleanupTestCase prints them and ends the service. Failures inside
// a transfer use qFatal, which ends the program, so that no figures are printed from a broken
// round.
class BenchTransfer : public QObject
{
    Q_OBJECT
    QProcess server_;
    quint16 port_ = 0;
    std::unique_ptr<Zentroapi> client_;
    QTemporaryDir dir_;
    qint64 size_ = 0;
    int rounds_ = 3;
    QString upload_;
    // Resident and anonymous memory after the warm-up, in kB: the base that the figures above idle
    // are counted from.
    qint64 idleKb_ = 0;
    qint64 idleAnonKb_ = 0;
    // Whether the process's peak can be set back. If not, a peak covers everything since the
    // start, and a later transfer can show the peak of an earlier one.
    bool peakResets_ = false;

    // The figures of one direction. The lists grow by one entry a round, so the same index in each
    // of them means the same round.
    struct Figures
    {
        QVector<double> clientS, curlS;
        // Processor time, which the load of the machine changes far less.
        QVector<double> clientCpuS, curlCpuS;
        // The highest of all rounds. It starts at 0, so a peak below the idle footprint shows as
        // 0.
        qint64 peakAboveIdleKb = 0;
        QVector<double> anonAboveIdleMb; // each transfer's anonymous peak above idle
        QVector<double> anonGrowthMb; // and above what the transfer started with
    };
    Figures down_, up_;

    // Waits in the event loop as the program does, blocked until something
    // happens: a loop that polls keeps a core busy, which the service and
    // the transfer's own threads then lack.
    static void wait(const Done& done)
    {
        // Gives up after ten minutes. The timer also wakes the loop, which would otherwise sleep
        // on if no event came at all. The caller gets no word of a timeout, but finds the result
        // still at -1.
        QTimer limit;
        limit.setSingleShot(true);
        limit.start(600000);
        while (!done.finished && limit.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    double runClientDownload()
    {
        const QString target = dir_.filePath("down.bin");
        // A file left from before could otherwise pass the size check below.
        QFile::remove(target);
        get_file_Arg arg;
        arg.team = 9;
        arg.fileId = "big";
        arg.msg = 1;
        arg.savePath = target;
        arg.file.size = size_;
        Done done;
        // Done last before the measuring starts, so that the peak read afterwards belongs to this
        // transfer alone.
        if (peakResets_)
            ResetProcessPeak();
        const double cpu = cpuSeconds(RUSAGE_SELF);
        AnonPeak anon;
        QElapsedTimer t;
        t.start();
        // A request that was not sent brings no callback, so waiting for it would only run into
        // the time limit.
        if (!client_->get_file(arg, nullptr, onProgress, &done, onDownload))
            qFatal("download not sent");
        wait(done);
        const double s = t.elapsed() / 1000.0;
        down_.clientCpuS << cpuSeconds(RUSAGE_SELF) - cpu;
        down_.peakAboveIdleKb = qMax(down_.peakAboveIdleKb, peakKb() - idleKb_);
        // The same peak against two bases. With 40 MB idle, 48 MB at the start of the transfer and
        // a peak of 52 MB, this line adds 12 and the next one 4; a large gap between the two means
        // that memory was already held when the transfer began.
        down_.anonAboveIdleMb << (anon.Stop() - idleAnonKb_) / 1024.0;
        down_.anonGrowthMb << (anon.Stop() - anon.Start()) / 1024.0;
        // A result of 0 is not enough: the file must also have its full length, or a download cut
        // short would count as a fast one.
        if (done.result != 0 || QFileInfo(target).size() != size_)
            qFatal("download failed: %d, %lld bytes", done.result, QFileInfo(target).size());
        QFile::remove(target);
        return s;
    }

    double runClientUpload()
    {
        // The team, stash and type are the ones in curl's upload address, so that both sides ask
        // the service for the same thing.
        post_files_Arg arg;
        arg.team = 42;
        arg.stash = 1;
        arg.type = "chat";
        arg.localPath = upload_;
        Uploaded done;
        if (peakResets_)
            ResetProcessPeak();
        const double cpu = cpuSeconds(RUSAGE_SELF);
        AnonPeak anon;
        QElapsedTimer t;
        t.start();
        if (!client_->post_files(arg, nullptr, onProgress, &done, onUpload))
            qFatal("upload not sent");
        wait(done);
        const double s = t.elapsed() / 1000.0;
        up_.clientCpuS << cpuSeconds(RUSAGE_SELF) - cpu;
        up_.peakAboveIdleKb = qMax(up_.peakAboveIdleKb, peakKb() - idleKb_);
        up_.anonAboveIdleMb << (anon.Stop() - idleAnonKb_) / 1024.0;
        up_.anonGrowthMb << (anon.Stop() - anon.Start()) / 1024.0;
        // The service's count may be higher than the file's size; only a shortfall fails the run.
        if (done.result != 0 || done.taken < size_)
            qFatal("upload failed: %d, %lld bytes taken", done.result, done.taken);
        return s;
    }

    // curl's own time for the transfer (-w %{time_total}), without its
    // process start; its processor time does include the start.
    double runCurl(Figures& figures, const QStringList& args)
    {
        // The system adds a child's time here only once it has ended and been waited for. The
        // second reading therefore comes after the loop, and the difference is this one run's
        // because the curl runs never overlap.
        const double cpu = cpuSeconds(RUSAGE_CHILDREN);
        QProcess curl;
        // The time is all that curl writes to its standard output, since both callers send the
        // body to a file with -o. Without that the number could not be read back.
        curl.start(QStringLiteral("curl"), QStringList { "-w", "%{time_total}" } + args);
        if (!curl.waitForStarted(10000))
            qFatal("curl did not start");
        // The service runs on its own thread; this one only waits.
        while (curl.state() != QProcess::NotRunning)
            curl.waitForFinished(100);
        figures.curlCpuS << cpuSeconds(RUSAGE_CHILDREN) - cpu;
        // curl also exits with 0 on an HTTP error, as it is not given -f. The callers therefore
        // check the size of the download or the service's answer themselves.
        if (curl.exitCode() != 0)
            qFatal("curl failed: %s", curl.readAllStandardError().constData());
        bool ok = false;
        const double s = curl.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok)
            qFatal("curl gave no transfer time");
        return s;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        // QSKIP here skips the test function too, but cleanupTestCase still runs.
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
            QSKIP("curl is not installed");
        // Widened before the multiplication: 2048 MB in bytes no longer fits an int.
        size_ = qint64(envInt("ZENTRO_BENCH_TRANSFER_MB", 200)) * 1024 * 1024;
        rounds_ = envInt("ZENTRO_BENCH_TRANSFER_ROUNDS", 3);
        ApiReply::SetIdleTimeouts(60000, 900000);

        // The upload's local file, written in pieces.
        upload_ = dir_.filePath("upload.bin");
        QFile f(upload_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // GeneratedBytes takes the offset, so the pieces join into one continuous body while only
        // 1 MB of it is held at a time.
        for (qint64 at = 0; at < size_; at += 1024 * 1024)
            f.write(TestReply::GeneratedBytes(at, int(qMin<qint64>(1024 * 1024, size_ - at))));
        f.close();

        server_.setProgram(QCoreApplication::applicationFilePath());
        server_.setArguments({ QStringLiteral("--serve"), QString::number(size_) });
        // Passes the service's error messages on to our own, while its standard output stays
        // readable here for the port.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start();
        QVERIFY(server_.waitForStarted(10000));
        QVERIFY(server_.waitForReadyRead(30000));
        // Anything that is not a number gives 0, which the next check refuses.
        port_ = quint16(server_.readLine().trimmed().toUInt());
        QVERIFY(port_ != 0);
        // Every server the client knows of is this one local service, set together with the token
        // before the client is made.
        const ServerInfo s { false, QStringLiteral("127.0.0.1:%1").arg(port_) };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "bench-token", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        // Warm both paths with a small transfer of each kind (the network
        // layer's thread and buffers come with the first), then take the
        // idle footprint.
        {
            const QString small = dir_.filePath("small.bin");
            QFile s(small);
            QVERIFY(s.open(QIODevice::WriteOnly));
            s.write(TestReply::GeneratedBytes(0, 1024 * 1024));
            s.close();
            get_file_Arg down;
            down.team = 9;
            down.fileId = "small";
            down.msg = 1;
            down.savePath = dir_.filePath("small-down.bin");
            Done d1;
            QVERIFY(client_->get_file(down, nullptr, onProgress, &d1, onDownload));
            wait(d1);
            post_files_Arg up;
            up.team = 42;
            up.localPath = small;
            Uploaded d2;
            QVERIFY(client_->post_files(up, nullptr, onProgress, &d2, onUpload));
            wait(d2);
            QVERIFY(d1.result == 0 && d2.result == 0);
        }
        // Up to ten turns of 20 ms for work that the warm-up left in the event loop, so that it
        // does not count into the idle footprint.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Tried once here to learn whether it works; the run functions and the printed summary go
        // by the answer.
        peakResets_ = ResetProcessPeak();
        idleKb_ = ProcessStatusKb("VmRSS:");
        idleAnonKb_ = ProcessStatusKb("RssAnon:");
    }

    void transfer()
    {
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port_);
        // The same team, file id and msg as in runClientDownload.
        const QString url = base + QStringLiteral("/v3/file/9/big?msg=1");
        const QString upUrl = base + QStringLiteral("/v3/files/42?stash=1&type=chat");
        // -s drops the progress meter and -S keeps the error messages, which runCurl prints when
        // curl fails.
        const QStringList auth { "-s", "-S", "-H", "Authorization: Bearer bench-token" };
        const QString curlTarget = dir_.filePath("curl.bin");
        const QString curlAnswer = dir_.filePath("curl-answer.json");
        // Carry the two times of a round to the last function given to Alternate, which stores
        // them as a pair; clientS and curlS therefore stay equally long.
        double client = 0;
        double curl = 0;
        PairedRuns::Alternate(
            rounds_, [&] { client = runClientDownload(); },
            [&] {
                curl = runCurl(down_, auth + QStringList { "-o", curlTarget, url });
                if (QFileInfo(curlTarget).size() != size_)
                    qFatal("curl's download has %lld bytes", QFileInfo(curlTarget).size());
                QFile::remove(curlTarget);
            },
            [&] {
                down_.clientS << client;
                down_.curlS << curl;
            });
        PairedRuns::Alternate(
            rounds_, [&] { client = runClientUpload(); },
            [&] {
                // The empty "Expect:" takes out the header with which curl asks for leave before
                // it sends a large body; waiting for that answer would count into its time. -F
                // makes the upload multipart, as the client's is.
                curl = runCurl(up_,
                               auth
                                   + QStringList { "-o", curlAnswer, "-H", "Expect:", "-F",
                                                   "files[]=@" + upload_ + ";type=application/octet-stream",
                                                   upUrl });
                QFile answer(curlAnswer);
                const QByteArray body = answer.open(QIODevice::ReadOnly) ? answer.readAll() : QByteArray();
                // An answer that is missing, not JSON or without files gives 0 and so fails the
                // check. The way through QVariant keeps sizes beyond the range of an int.
                const qint64 taken
                    = QJsonDocument::fromJson(body)["files"][0]["size"].toVariant().toLongLong();
                if (taken < size_)
                    qFatal("curl's upload: %s", body.constData());
            },
            [&] {
                up_.clientS << client;
                up_.curlS << curl;
            });
    }

    void cleanupTestCase()
    {
        // Nothing was measured, for example because curl is not installed. The code below takes
        // the largest element of a list, which an empty list does not have.
        if (down_.clientS.isEmpty())
            return;
        const double mb = size_ / (1024.0 * 1024.0);
        QFile loadavg(QStringLiteral("/proc/loadavg"));
        const QByteArray load
            = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
        // QtTest may run the test function more than once: the medians are of every round run.
        std::printf("\nTransfers of %.0f MB, median of %d interleaved rounds (load average %s)\n", mb,
                    int(up_.clientS.size()), load.constData());
        std::printf("%-10s %10s %10s %10s %10s %8s %16s %16s %12s %10s\n", "transfer", "client s",
                    "client MB/s", "curl s", "curl MB/s", "ratio", "peak above idle", "anon above idle",
                    "client cpu s", "curl cpu s");
        for (const auto& [name, f] : { std::pair<const char*, const Figures*> { "download", &down_ },
                                       std::pair<const char*, const Figures*> { "upload", &up_ } }) {
            // Medians for the times, so that one disturbed round does not decide them. The ratio
            // is the client's time over curl's: 2.0 s beside 1.6 s gives 1.25, and above 1 the
            // client is the slower one.
            const double c = median(f->clientS);
            const double b = median(f->curlS);
            // The highest of any round, not the median: a single round that holds the whole body
            // in memory has to show.
            const double anon = *std::max_element(f->anonAboveIdleMb.begin(), f->anonAboveIdleMb.end());
            std::printf("%-10s %10.2f %10.1f %10.2f %10.1f %8.2f %13.1f MB %13.1f MB %12.2f %10.2f\n", name,
                        c, mb / c, b, mb / b, c / b, f->peakAboveIdleKb / 1024.0, anon, median(f->clientCpuS),
                        median(f->curlCpuS));
        }
        for (const auto& [name, f] : { std::pair<const char*, const Figures*> { "download", &down_ },
                                       std::pair<const char*, const Figures*> { "upload", &up_ } }) {
            std::printf("%s, each transfer: anonymous peak above idle (above its own start), MB:", name);
            for (int i = 0; i < f->anonAboveIdleMb.size(); ++i)
                std::printf(" %.1f (%.1f)", f->anonAboveIdleMb.at(i), f->anonGrowthMb.at(i));
            std::printf("\n");
        }
        std::printf(
            "idle footprint %.1f MB (%.1f MB anonymous); peaks are the highest of any round; peak %s\n",
            idleKb_ / 1024.0, idleAnonKb_ / 1024.0,
            peakResets_ ? "reset before each transfer (clear_refs)" : "since start (no reset here)");
        for (const auto& [name, f] : { std::pair<const char*, const Figures*> { "download", &down_ },
                                       std::pair<const char*, const Figures*> { "upload", &up_ } }) {
            PairedRuns runs(QStringLiteral("%1 of %2 MB through the client, beside curl's own transfer time")
                                .arg(QLatin1String(name))
                                .arg(mb, 0, 'f', 0),
                            QString(), QStringLiteral("s"));
            // The rounds were timed in transfer; Add only hands the pairs over, and nothing runs
            // again.
            for (int i = 0; i < f->clientS.size(); ++i)
                runs.Add(f->clientS.at(i), f->curlS.at(i));
            runs.Report();
        }
        client_.reset();
        // The service's readAll() now meets the end of its input and serve() returns. It is killed
        // only if it has not ended within ten seconds.
        server_.closeWriteChannel();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
};

int main(int argc, char** argv)
{
    // Looked at before QtTest sees the arguments, as it would refuse an option it does not know.
    // The size arrives in bytes, as initTestCase passed it.
    if (argc == 3 && qstrcmp(argv[1], "--serve") == 0) {
        QCoreApplication app(argc, argv);
        return serve(QByteArray(argv[2]).toLongLong());
    }
    QCoreApplication app(argc, argv);
    BenchTransfer bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_transfer.moc"
