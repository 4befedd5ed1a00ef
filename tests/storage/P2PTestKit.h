#pragma once

// What the peer-to-peer tests share: a TCP connection on 127.0.0.1 with
// both ends in this process, a hand-driven peer that speaks frames, and
// folder trees written and compared.

#include "storage/P2P_FrameCodec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVector>
#include <QtTest>

#include <memory>

namespace p2ptest {

// Runs the event loop, waking for each event, until done() holds or ms have
// passed. QTest's waits sleep between their passes, which costs a transfer
// that waits for one acknowledgement per chunk most of its time.
template<class Done> bool waitUntil(Done&& done, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Both ends of one connection; the test owns them.
class SocketPair
{
public:
    bool open()
    {
        if (!server_.listen(QHostAddress::LocalHost, 0))
            return false;
        near_ = std::make_unique<QTcpSocket>();
        near_->connectToHost(QHostAddress::LocalHost, server_.serverPort());
        if (!server_.waitForNewConnection(10000) || !near_->waitForConnected(10000))
            return false;
        far_.reset(server_.nextPendingConnection());
        if (!far_)
            return false;
        far_->setParent(nullptr);
        server_.close();
        near_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        far_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }
    QTcpSocket* near() const { return near_.get(); }
    QTcpSocket* far() const { return far_.get(); }

private:
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> near_;
    std::unique_ptr<QTcpSocket> far_;
};

// Two connections with the test between them: what the sender's end
// writes reaches the receiver's end only as the test lets it, so a
// transfer can be held in the middle of a file.
class HeldLine
{
public:
    bool open()
    {
        if (!toSender_.open() || !toReceiver_.open())
            return false;
        QObject::connect(toSender_.far(), &QIODevice::readyRead, toSender_.far(), [this] { forward(); });
        QObject::connect(toReceiver_.near(), &QIODevice::readyRead, toReceiver_.near(),
                         [this] { toSender_.far()->write(toReceiver_.near()->readAll()); });
        return true;
    }
    // The sender's socket and the receiver's.
    QTcpSocket* senderEnd() const { return toSender_.near(); }
    QTcpSocket* receiverEnd() const { return toReceiver_.far(); }
    // From now on at most this many more bytes go to the receiver; -1 all.
    void holdAfter(qint64 bytes)
    {
        allowance_ = bytes;
        forward();
    }
    void release() { holdAfter(-1); }
    // Bytes the sender wrote that wait for the allowance.
    qint64 waiting() const { return waiting_.size(); }
    qint64 forwarded() const { return forwarded_; }
    // The receiver's end loses its connection.
    void cutReceiver() { toReceiver_.near()->abort(); }

private:
    void forward()
    {
        waiting_ += toSender_.far()->readAll();
        qint64 count = waiting_.size();
        if (allowance_ >= 0)
            count = qMin(count, allowance_);
        if (count <= 0)
            return;
        toReceiver_.near()->write(waiting_.left(int(count)));
        waiting_.remove(0, int(count));
        forwarded_ += count;
        if (allowance_ >= 0)
            allowance_ -= count;
    }

    SocketPair toSender_;
    SocketPair toReceiver_;
    QByteArray waiting_;
    qint64 allowance_ = -1;
    qint64 forwarded_ = 0;
};

struct Frame
{
    int command = -1;
    QByteArray data;
    int encodedLength = 0; // the length field
};

// A peer written by hand: frames sent as given, frames received decoded.
class RawPeer
{
public:
    RawPeer(QTcpSocket* socket, int mode) : socket_(socket) { codec_.SetMode(mode); }

    void send(int command, const QByteArray& data = QByteArray())
    {
        QByteArray frame;
        QVERIFY(codec_.MakeFrame(P2P_CommandBytes(command), data, frame));
        sendBytes(frame);
    }
    void sendBytes(const QByteArray& bytes)
    {
        socket_->write(bytes);
        socket_->flush();
    }
    // The frame of this encoding, as a peer would write it.
    QByteArray frameOf(int command, const QByteArray& data = QByteArray()) const
    {
        QByteArray frame;
        codec_.MakeFrame(P2P_CommandBytes(command), data, frame);
        return frame;
    }
    // The next frame the other side sent; false when none came in time.
    bool next(Frame* frame, int ms = 15000)
    {
        if (!waitUntil([this] { return pump(); }, ms))
            return false;
        *frame = frames_.takeFirst();
        return true;
    }
    // The next frame is this command.
    bool expect(int command, QByteArray* data = nullptr, int ms = 15000)
    {
        Frame frame;
        if (!next(&frame, ms)) {
            qWarning("no frame came (waiting for %d)", command);
            return false;
        }
        if (data)
            *data = frame.data;
        if (frame.command != command)
            qWarning("frame %d came (waiting for %d)", frame.command, command);
        return frame.command == command;
    }
    // The sender's side of an offer: the ready, each list part when asked
    // for, the end when asked for; false when the window did not ask.
    bool offer(const QByteArrayList& parts)
    {
        send(cmd_file_ready);
        for (const QByteArray& part : parts) {
            if (!expect(cmd_file_list_request))
                return false;
            send(cmd_file_list, part);
        }
        if (!expect(cmd_file_list_request))
            return false;
        send(cmd_file_list_end);
        return true;
    }
    // Frames already here, without waiting.
    int pending()
    {
        pump();
        return frames_.size();
    }
    QTcpSocket* socket() const { return socket_; }

private:
    bool pump()
    {
        QByteArray bytes = socket_->readAll();
        while (true) {
            if (!codec_.ReadFrame(bytes, false))
                break;
            Frame frame;
            frame.encodedLength = bytes.size();
            QByteArray command;
            if (!codec_.ParseFrame(bytes, command, frame.data))
                frame.command = -2;
            else
                frame.command = P2P_FrameCodec::CommandNumber(command);
            frames_.append(frame);
            bytes.clear();
        }
        return !frames_.isEmpty();
    }

    QTcpSocket* socket_;
    P2P_FrameCodec codec_;
    QVector<Frame> frames_;
};

inline QByteArray randomBytes(qint64 size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(int(size), Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), int(size / 4));
    for (qint64 i = size / 4 * 4; i < size; ++i)
        bytes[int(i)] = char(random.generate());
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below the folder (links not followed, hidden ones too): its
// path below the folder and, for a file, the digest of its bytes; "<dir>"
// for a folder and "<link>" for a link.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(path);
        if (info.isSymLink()) {
            out.insert(relative, "<link>");
        } else if (info.isDir()) {
            out.insert(relative, "<dir>");
        } else {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            out.insert(relative, hash.result().toHex());
        }
    }
    return out;
}

// The same tree below another name.
inline QMap<QString, QByteArray> rebased(const QMap<QString, QByteArray>& tree, const QString& prefix)
{
    QMap<QString, QByteArray> out;
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        out.insert(prefix + it.key(), it.value());
    return out;
}

// The entries left behind by a transfer that did not end well.
inline QStringList temporaryFiles(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, { QStringLiteral("*.zentro"), QStringLiteral(".zentro-*.part") },
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace p2ptest
