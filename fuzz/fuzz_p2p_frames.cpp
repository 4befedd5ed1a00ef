// What a peer sends, against the two readers of it: the frame codec and the
// receive window.
//
// With bit 2 of the first byte clear, its low two bits pick the payload
// mode and the rest is a byte stream, cut into frames by a codec of that
// mode in reads of the length the second byte gives (all at once for 0),
// each frame parsed. A frame never passes the length field, and the stream
// read all at once gives the same frames.
//
// With bit 2 set, bit 0 picks the cipher (clear) or the relay's plain
// payload (set), and the rest is records of a command byte, a two-byte
// length and the data, each sent to a receive window as one frame (a
// command byte of 0xff sends the data as raw bytes instead), the window
// given the time to answer before the next: the list (5) laid out in a
// temporary folder and accepted at once, the files' chunks (8) and ends
// (9). The list's data goes through the file-tree reader too. Nothing
// outside the chosen folder changes, a link there is never gone through,
// and once the window is gone no temporary file stays.
//
// With bit 3 set (bit 2 clear), bit 0 picks the listener's first frame
// (clear) or the relay's answer line (set), and the rest is what the peer
// or the relay sends, cut at every byte into two reads: each cut reads as
// the whole does. A first frame is also sent to a listening registry,
// which holds at most that one connection and at most one session, of the
// key the frame names.

#include "FuzzKit.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "storage/FileListPart.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileTreeList.h"
#include "storage/P2P_FrameCodec.h"
#include "storage/P2P_RelayAnswer.h"
#include "storage/P2P_SessionRequest.h"
#include "storage/P2P_SessionWidget.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/ioctl.h>

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    std::abort();
}

constexpr int kMaxRecords = 64;

QTemporaryDir* root = nullptr;
QString target;
QString outside;

// Every frame of the stream, read in pieces of the given length (the whole
// stream for 0).
QList<QByteArray> readFrames(int mode, const QByteArray& stream, int piece)
{
    P2P_FrameCodec codec;
    codec.SetMode(mode);
    QList<QByteArray> frames;
    const int step = piece > 0 ? piece : qMax(1, stream.size());
    for (int at = 0; at < stream.size(); at += step) {
        QByteArray bytes = stream.mid(at, step);
        while (codec.ReadFrame(bytes, false)) {
            if (bytes.size() > P2P_FrameCodec::kMaxPayloadBytes)
                fail("a frame past the length field");
            frames << bytes;
            QByteArray command;
            QByteArray data;
            if (codec.ParseFrame(bytes, command, data)) {
                const int number = P2P_FrameCodec::CommandNumber(command);
                if (number < 0 || number > 9999)
                    fail("a command outside four digits");
            }
            bytes.clear();
        }
    }
    return frames;
}

void fuzzCodec(int mode, const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const int piece = data[0];
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (readFrames(mode, stream, piece) != readFrames(mode, stream, 0))
        fail("the frames depend on how the stream was cut");
}

// Both ends of one connection on 127.0.0.1.
struct Line
{
    QTcpServer server;
    std::unique_ptr<QTcpSocket> near;
    std::unique_ptr<QTcpSocket> far;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        near = std::make_unique<QTcpSocket>();
        near->connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!server.waitForNewConnection(5000) || !near->waitForConnected(5000))
            return false;
        far.reset(server.nextPendingConnection());
        if (!far)
            return false;
        far->setParent(nullptr);
        server.close();
        return true;
    }

    // The window has read all that was written, and what that started ran.
    void settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QCoreApplication::processEvents();
            near->readAll();
            int queued = -1;
            if (near->bytesToWrite() == 0 && far->bytesAvailable() == 0
                && ::ioctl(int(far->socketDescriptor()), FIONREAD, &queued) == 0 && queued == 0)
                break;
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

void checkFolders()
{
    // Outside the chosen folder only what was there.
    QDirIterator all(root->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
    const QString keep = outside + QStringLiteral("/keep.txt");
    while (all.hasNext()) {
        const QString path = all.next();
        if (path == target || path.startsWith(target + QLatin1Char('/')) || path == outside || path == keep)
            continue;
        fail("written outside the chosen folder:", path);
    }
    if (QFileInfo(keep).size() != 4)
        fail("a file outside the chosen folder changed");
    if (!QFileInfo(target + QStringLiteral("/link")).isSymLink())
        fail("the link in the chosen folder went");
    QDirIterator left(target, { QStringLiteral("*.zentro") }, QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
    if (left.hasNext())
        fail("a temporary file stayed:", left.next());
}

void emptyTarget()
{
    QDir dir(target);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (info.fileName() == QLatin1String("link"))
            continue;
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

void fuzzWindow(int mode, const uint8_t* data, size_t size)
{
    Line line;
    if (!line.open())
        fail("no connection on 127.0.0.1");
    auto* recv = new FileRecvDlg;
    recv->SetPeerName(QStringLiteral("peer"));
    recv->SetSocket(line.far.get(), mode == P2P_FrameCodec::mode_relay);
    P2P_FrameCodec codec;
    codec.SetMode(mode);
    FileTreeList list;
    QStringList leftOut;
    size_t at = 0;
    // Each record waits for the window's answer: a bound keeps an input
    // within the time an input may take.
    for (int record = 0; record < kMaxRecords && at + 3 <= size; ++record) {
        const int command = data[at];
        const int length = (data[at + 1] << 8) | data[at + 2];
        at += 3;
        const QByteArray body(reinterpret_cast<const char*>(data + at), int(qMin<size_t>(length, size - at)));
        at += size_t(body.size());
        QByteArray frame;
        if (command == 0xff) {
            frame = body;
        } else {
            codec.MakeFrame(P2P_CommandBytes(command), body, frame);
            if (command == cmd_file_list) {
                QString why;
                FileListPart::Read(QString::fromUtf8(body), &list, &leftOut, &why);
            }
        }
        line.near->write(frame);
        line.near->flush();
        line.settle();
    }
    delete recv;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(window))
            delete window;
    }
    checkFolders();
    emptyTarget();
}

} // namespace

// The listener's reading of a first frame, in the given reads: the state
// and the payload once whole.
QByteArray firstFrameOutcome(const QList<QByteArray>& reads)
{
    P2P_FrameCodec codec;
    for (QByteArray bytes : reads) {
        switch (codec.ReadFirstFrame(bytes)) {
        case P2P_FrameCodec::FirstWaiting:
            break;
        case P2P_FrameCodec::FirstRefused:
            return "refused";
        case P2P_FrameCodec::FirstWhole:
            if (bytes.size() > P2P_FrameCodec::kMaxFirstFrameBytes)
                fail("a first frame past its limit");
            return "whole:" + bytes;
        }
    }
    return "waiting";
}

QByteArray relayOutcome(const QList<QByteArray>& reads)
{
    P2P_RelayAnswer answer;
    for (const QByteArray& bytes : reads)
        answer.Feed(bytes);
    const QByteArray rest = answer.TakeRest();
    if (answer.Current() != P2P_RelayAnswer::Paired && !rest.isEmpty())
        fail("bytes after an answer that pairs nothing");
    return QByteArray::number(int(answer.Current())) + ':' + answer.Side() + ':' + rest;
}

void fuzzListener(const QByteArray& bytes)
{
    P2P_SessionWidget registry;
    registry.SetListenAddress(QHostAddress::LocalHost);
    if (!registry.SocketListen(0))
        fail("cannot listen");
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(registry.ListenPort()));
    if (!peer.waitForConnected(5000))
        fail("cannot connect");
    peer.write(bytes);
    peer.flush();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30 && registry.SessionCount() == 0
           && peer.state() == QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (registry.PendingCount() > 1 || registry.SessionCount() > 1)
        fail("the listener holds more than the one connection");
}

void fuzzPeerLines(bool relay, const uint8_t* data, size_t size)
{
    const QByteArray stream(reinterpret_cast<const char*>(data), int(qMin<size_t>(size, 4096)));
    const auto outcome = relay ? relayOutcome : firstFrameOutcome;
    const QByteArray whole = outcome({ stream });
    for (int cut = 1; cut < stream.size(); ++cut) {
        if (outcome({ stream.left(cut), stream.mid(cut) }) != whole)
            fail("a cut read differs from the whole", QString::number(cut));
    }
    if (!relay)
        fuzzListener(stream);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzWidgetApplication(argc, argv);
    new AppConfig(qApp);
    UserConfig::Create(QStringLiteral("fuzz@zentro.example"), qApp);
    root = new QTemporaryDir;
    target = root->filePath(QStringLiteral("target"));
    outside = root->filePath(QStringLiteral("outside"));
    QDir().mkpath(target);
    QDir().mkpath(outside);
    QFile keep(outside + QStringLiteral("/keep.txt"));
    if (!keep.open(QIODevice::WriteOnly) || keep.write("keep") != 4)
        fail("cannot set up the folders");
    keep.close();
    QFile::link(outside, target + QStringLiteral("/link"));
    UserConfig* config = UserConfig::instance();
    config->SetP2PAutoAccept(true);
    config->SetDownPathRouting(false);
    config->SetDownPathTarget(target);
    config->SetFirstFileDownload(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 12) == 8) {
        fuzzPeerLines(data[0] & 1, data + 1, size - 1);
    } else if (data[0] & 4) {
        // The windows speak the cipher, or plain inside the relay's TLS.
        fuzzWindow(data[0] & 1 ? P2P_FrameCodec::mode_relay : P2P_FrameCodec::mode_cipher, data + 1,
                   size - 1);
    } else {
        fuzzCodec(data[0] & 3, data + 1, size - 1);
    }
    return 0;
}
