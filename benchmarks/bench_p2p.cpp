// One large random file from a send window to a receive window joined on
// 127.0.0.1, enciphered (mode 2) and plain as inside the relay's TLS
// (mode 3), beside a bare QTcpSocket copy of the same file: 64 KiB chunks
// read from the file, each written to the disk on the far side and
// acknowledged before the next goes, as the protocol does. The sides
// alternate in the same run. Beside each, the growth of the process's
// anonymous memory while the windows move the file: the file streams, it
// never sits whole in memory.
//
// Then the same file between two clients' sessions through the test relay
// (TLS; neither side has a direct path, so both go there at once) beside a
// bare TLS copy through the same relay with the same acknowledgements; and
// the time from RequestSession on both sides until a direct connection is
// established on 127.0.0.1.
//
// ZENTRO_BENCH_P2P_MB sets the file's size (1024 by default),
// ZENTRO_BENCH_PAIRS the alternating pairs (3).

#include "AnonPeak.h"
#include "BenchFigures.h"
#include "P2PClientKit.h"
#include "P2PTestKit.h"
#include "PairedRuns.h"
#include "TestRelay.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionRequest.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/FileTypeIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr qint64 kChunk = 65536;

bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(72);
    QByteArray block(int(qMin<qint64>(size, 16 * 1024 * 1024)), Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        const qint64 count = qMin<qint64>(left, block.size());
        if (file.write(block.constData(), count) != count)
            return false;
        left -= count;
    }
    // On the disk before the first run: its write-back would slow the
    // runs that come first.
    return file.flush() && ::fdatasync(file.handle()) == 0;
}

// The windows, as the sessions make them, moving the file; the time in ms
// (negative when it did not arrive whole), and the anonymous memory's
// growth in kB.
double windowsCopy(const QString& source, const QString& target, bool relay, qint64 size, qint64* growthKb)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    p2ptest::SocketPair line;
    if (!line.open())
        qFatal("no connection on 127.0.0.1");
    P2P_SessionWidget* registry = P2P_SessionWidget::instance();
    registry->AddSession(1, QStringLiteral("peer"), QStringLiteral("send"),
                         P2P_SessionWidget::type_file_sender, QString(), QString(), 1413, {});
    registry->AddSession(0, QStringLiteral("peer"), QStringLiteral("recv"),
                         P2P_SessionWidget::type_file_receiver, QString(), QString(), 1413, {});
    AnonPeak anon;
    QElapsedTimer clock;
    clock.start();
    auto* send = new FileSendDlg;
    send->SetPeerName(QStringLiteral("receiver"));
    send->SetSocket(line.near(), relay);
    send->SetSessionWidget(registry, QStringLiteral("send"));
    auto* recv = new FileRecvDlg;
    recv->SetPeerName(QStringLiteral("sender"));
    recv->SetSocket(line.far(), relay);
    recv->SetSessionWidget(registry, QStringLiteral("recv"));
    send->show();
    send->ThreadTreeConstruct({ source });
    const bool done
        = p2ptest::waitUntil([&] { return send->Completed() && recv->Completed(); }, 30 * 60 * 1000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    *growthKb = anon.Stop() - anon.Start();
    const bool whole = done && recv->MissingNames().isEmpty()
        && QFileInfo(target + QLatin1Char('/') + QFileInfo(source).fileName()).size() == size;
    delete send;
    delete recv;
    delete P2P_SessionWidget::existingInstance();
    QDir(target).removeRecursively();
    return whole ? ms : -1;
}

// The bare copy: the same chunks, each acknowledged by one byte.
double ackedCopy(QTcpSocket* sender, QTcpSocket* receiver, const QString& source, const QString& target,
                 qint64 size)
{
    QElapsedTimer clock;
    clock.start();
    QFile in(source);
    QFile out(target + QStringLiteral("/copy.bin"));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        qFatal("bare copy: cannot open the files");
    qint64 received = 0;
    qint64 chunkLeft = 0;
    auto sendNext = [&] {
        const QByteArray chunk = in.read(kChunk);
        chunkLeft = chunk.size();
        if (!chunk.isEmpty())
            sender->write(chunk);
    };
    const QMetaObject::Connection onData = QObject::connect(receiver, &QIODevice::readyRead, receiver, [&] {
        const QByteArray bytes = receiver->readAll();
        out.write(bytes);
        received += bytes.size();
        chunkLeft -= bytes.size();
        if (chunkLeft == 0)
            receiver->write("a", 1);
    });
    const QMetaObject::Connection onAck = QObject::connect(sender, &QIODevice::readyRead, sender, [&] {
        sender->readAll();
        sendNext();
    });
    sendNext();
    p2ptest::waitUntil([&] { return received >= size; }, 30 * 60 * 1000);
    QObject::disconnect(onData);
    QObject::disconnect(onAck);
    out.close();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool whole = QFileInfo(out.fileName()).size() == size;
    QDir(target).removeRecursively();
    return whole ? ms : -1;
}

double bareCopy(const QString& source, const QString& target, qint64 size)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    p2ptest::SocketPair line;
    if (!line.open())
        qFatal("no connection on 127.0.0.1");
    return ackedCopy(line.near(), line.far(), source, target, size);
}

int relayRun = 0;

// Two clients' sessions meeting at the relay, from RequestSession to both
// windows complete.
double relayCopy(TestRelay& relay, const QString& source, const QString& target, qint64 size)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const QString key = QStringLiteral("bench-%1").arg(++relayRun);
    p2ptest::Client sender(QStringLiteral("a"));
    p2ptest::Client receiver(QStringLiteral("b"));
    const QString own = p2ptest::kOwnAddress;
    sender.registry->AddSession(1, QStringLiteral("receiver"), key, P2P_SessionWidget::type_file_sender, own,
                                own, 1, { source }, relay.hostPort());
    receiver.registry->AddSession(0, QStringLiteral("sender"), key, P2P_SessionWidget::type_file_receiver,
                                  own, own, 1, {}, relay.hostPort());
    QElapsedTimer clock;
    clock.start();
    sender.registry->RequestSession(key);
    receiver.registry->RequestSession(key);
    P2P_SessionRequest* sending = sender.registry->FindSession(key);
    P2P_SessionRequest* receiving = receiver.registry->FindSession(key);
    if (!p2ptest::waitUntil([&] { return sending->sendDialog && receiving->recvDialog; }, 30000))
        qFatal("the relay did not pair the sessions");
    QPointer<FileSendDlg> send = sending->sendDialog;
    QPointer<FileRecvDlg> recv = receiving->recvDialog;
    const bool done = p2ptest::waitUntil(
        [&] { return send && recv && send->Completed() && recv->Completed(); }, 30 * 60 * 1000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool whole = done && recv->MissingNames().isEmpty()
        && QFileInfo(target + QLatin1Char('/') + QFileInfo(source).fileName()).size() == size;
    QDir(target).removeRecursively();
    return whole ? ms : -1;
}

// One side's TLS connection to the relay, said hello and paired.
std::unique_ptr<QSslSocket> relaySide(TestRelay& relay, const QString& key)
{
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration config = socket->sslConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    cas << TestService::caCertificate();
    config.setCaCertificates(cas);
    socket->setSslConfiguration(config);
    socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), relay.serverPort());
    // The relay runs on this thread: the handshake needs the event loop.
    QSslSocket* tls = socket.get();
    if (!p2ptest::waitUntil([tls] { return tls->isEncrypted(); }, 10000))
        qFatal("bare TLS: no connection to the relay");
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->write((key + QStringLiteral("/t\r\n")).toUtf8());
    socket->flush();
    return socket;
}

// The bare copy through the relay: two TLS connections paired by a key,
// the same chunks and acknowledgements.
double bareRelayCopy(TestRelay& relay, const QString& source, const QString& target, qint64 size)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const QString key = QStringLiteral("bare-%1").arg(++relayRun);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QSslSocket> first = relaySide(relay, key);
    std::unique_ptr<QSslSocket> second = relaySide(relay, key);
    QByteArray a;
    QByteArray b;
    if (!p2ptest::waitUntil(
            [&] {
                a += first->readAll();
                b += second->readAll();
                return a == "1\r\n" && b == "2\r\n";
            },
            10000))
        qFatal("bare TLS: the relay did not pair");
    const double copyMs = ackedCopy(first.get(), second.get(), source, target, size);
    return copyMs < 0 ? -1 : double(clock.nsecsElapsed()) / 1e6;
}

// From RequestSession on both sides to a direct connection established on
// both, in ms.
double directHandshake()
{
    const QString key = QStringLiteral("direct-%1").arg(++relayRun);
    p2ptest::Client sender(QStringLiteral("a"));
    p2ptest::Client receiver(QStringLiteral("b"));
    if (!sender.listen() || !receiver.listen())
        qFatal("cannot listen on 127.0.0.1");
    const QString loopback = QStringLiteral("127.0.0.1");
    sender.registry->AddSession(1, QStringLiteral("receiver"), key, P2P_SessionWidget::type_file_sender,
                                loopback, loopback, receiver.port(), {}, QStringLiteral("127.0.0.1:1"));
    receiver.registry->AddSession(0, QStringLiteral("sender"), key, P2P_SessionWidget::type_file_receiver,
                                  loopback, loopback, sender.port(), {}, QStringLiteral("127.0.0.1:1"));
    P2P_SessionRequest* sending = sender.registry->FindSession(key);
    P2P_SessionRequest* receiving = receiver.registry->FindSession(key);
    QElapsedTimer clock;
    clock.start();
    sender.registry->RequestSession(key);
    receiver.registry->RequestSession(key);
    if (!p2ptest::waitUntil([&] { return sending->established && receiving->established; }, 10000))
        qFatal("no direct connection");
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    new AppConfig(&app);
    UserConfig::Create(QStringLiteral("bench@zentro.example"), &app);
    InitFileTypeIcons();

    const qint64 mb = qEnvironmentVariableIsSet("ZENTRO_BENCH_P2P_MB")
        ? qEnvironmentVariableIntValue("ZENTRO_BENCH_P2P_MB")
        : 1024;
    const int pairs = qEnvironmentVariableIsSet("ZENTRO_BENCH_PAIRS")
        ? qEnvironmentVariableIntValue("ZENTRO_BENCH_PAIRS")
        : 3;
    const qint64 size = mb * 1024 * 1024;
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("random.bin"));
    const QString target = work.filePath(QStringLiteral("target"));
    if (!work.isValid() || !writeRandomFile(source, size))
        qFatal("cannot write the %lld MiB file", mb);
    UserConfig* config = UserConfig::instance();
    config->SetP2PAutoAccept(true);
    config->SetDownPathRouting(false);
    config->SetDownPathTarget(target);
    config->SetFirstFileDownload(false);

    std::printf("A %lld MiB file between the windows on 127.0.0.1 (load average %s)\n", mb,
                qPrintable(benchfig::loadAverage()));
    for (const bool relay : { false, true }) {
        const QString mode
            = relay ? QStringLiteral("mode 3 (plain in TLS)") : QStringLiteral("mode 2 (cipher)");
        qint64 peakGrowthKb = 0;
        PairedRuns runs(QStringLiteral("p2p %1 MiB, %2").arg(mb).arg(mode), QStringLiteral("<= 1.5x"));
        runs.Run(
            pairs,
            [&] {
                qint64 growthKb = 0;
                const double ms = windowsCopy(source, target, relay, size, &growthKb);
                if (ms < 0)
                    qFatal("the windows' copy did not arrive whole");
                peakGrowthKb = qMax(peakGrowthKb, growthKb);
                return ms;
            },
            [&] {
                const double ms = bareCopy(source, target, size);
                if (ms < 0)
                    qFatal("the bare copy did not arrive whole");
                return ms;
            });
        runs.Report();
        std::printf("  %s: %.1f MiB/s ours, %.1f MiB/s bare\n", qPrintable(mode), mb / (runs.Ours() / 1000.0),
                    mb / (runs.Baseline() / 1000.0));
        PairedRuns::ReportAgainstBudget(QStringLiteral("p2p %1 memory growth").arg(mode),
                                        peakGrowthKb / 1024.0, 64, QStringLiteral("MB"),
                                        QStringLiteral("< 64 MB"), runs.Pairs() + 1);
    }

    TestRelay relay;
    if (!relay.start())
        qFatal("no test relay");
    PairedRuns relayRuns(QStringLiteral("p2p %1 MiB, sessions through the relay").arg(mb),
                         QStringLiteral("<= 1.5x"));
    relayRuns.Run(
        pairs,
        [&] {
            const double ms = relayCopy(relay, source, target, size);
            if (ms < 0)
                qFatal("the relayed copy did not arrive whole");
            return ms;
        },
        [&] {
            const double ms = bareRelayCopy(relay, source, target, size);
            if (ms < 0)
                qFatal("the bare TLS copy did not arrive whole");
            return ms;
        });
    relayRuns.Report();
    std::printf("  relay: %.1f MiB/s ours, %.1f MiB/s bare TLS\n", mb / (relayRuns.Ours() / 1000.0),
                mb / (relayRuns.Baseline() / 1000.0));

    constexpr int kHandshakes = 20;
    double slowest = 0;
    for (int i = 0; i < kHandshakes; ++i)
        slowest = qMax(slowest, directHandshake());
    PairedRuns::ReportAgainstBudget(QStringLiteral("p2p direct connection, slowest of %1").arg(kHandshakes),
                                    slowest, 50, QStringLiteral("ms"), QStringLiteral("< 50 ms"),
                                    kHandshakes);
    return 0;
}
