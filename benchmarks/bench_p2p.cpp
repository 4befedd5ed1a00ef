// One large random file from a send window to a receive window joined on
// 127.0.0.1, enciphered (mode 2) and plain as inside the relay's TLS
// (mode 3), beside a bare QTcpSocket copy of the same file: 64 KiB chunks
// read from the file, each written to the disk on the far side and
// acknowledged before the next goes, as the protocol does. The sides
// alternate in the same run. Beside each, the growth of the process's
// anonymous memory while the windows move the file: the file streams, it
// never sits whole in memory.
//
// ZENTRO_BENCH_P2P_MB sets the file's size (1024 by default),
// ZENTRO_BENCH_PAIRS the alternating pairs (3).

#include "AnonPeak.h"
#include "BenchFigures.h"
#include "P2PTestKit.h"
#include "PairedRuns.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "feed/FileTypeIcon.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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
double bareCopy(const QString& source, const QString& target, qint64 size)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    p2ptest::SocketPair line;
    if (!line.open())
        qFatal("no connection on 127.0.0.1");
    QElapsedTimer clock;
    clock.start();
    QFile in(source);
    QFile out(target + QStringLiteral("/copy.bin"));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        qFatal("bare copy: cannot open the files");
    QTcpSocket* sender = line.near();
    QTcpSocket* receiver = line.far();
    qint64 received = 0;
    qint64 chunkLeft = 0;
    auto sendNext = [&] {
        const QByteArray chunk = in.read(kChunk);
        chunkLeft = chunk.size();
        if (!chunk.isEmpty())
            sender->write(chunk);
    };
    QObject::connect(receiver, &QIODevice::readyRead, receiver, [&] {
        const QByteArray bytes = receiver->readAll();
        out.write(bytes);
        received += bytes.size();
        chunkLeft -= bytes.size();
        if (chunkLeft == 0)
            receiver->write("a", 1);
    });
    QObject::connect(sender, &QIODevice::readyRead, sender, [&] {
        sender->readAll();
        sendNext();
    });
    sendNext();
    p2ptest::waitUntil([&] { return received >= size; }, 30 * 60 * 1000);
    out.close();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool whole = QFileInfo(out.fileName()).size() == size;
    QDir(target).removeRecursively();
    return whole ? ms : -1;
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
    return 0;
}
