// A sender that does not keep to the protocol, written frame by frame
// against the receive window: sizes, indices and parents that are not what
// a peer sends, names that would climb out of the chosen folder, links in
// the chosen folder, frames held half-sent and commands nobody sends. Each
// ends in a clean refusal or lands inside the chosen folder; nothing else
// in the temporary root changes, and no temporary file stays.

#include "P2PTestKit.h"
#include "P2PWindowKit.h"
#include "TestMain.h"
#include "storage/FileRecvDlg.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/ioctl.h>

using namespace p2ptest;

namespace {

enum class End { Completed, Refused };

const QByteArray kBody = "abc";

// One receive window and the hand-made sender in front of it.
class Hostile
{
public:
    Hostile(int mode) : mode_(mode) { }
    ~Hostile() { delete recv; }

    bool open()
    {
        if (!sockets_.open())
            return false;
        recv = new FileRecvDlg;
        recv->SetPeerName(kSenderName);
        recv->SetSocket(sockets_.far(), mode_ == P2P_FrameCodec::mode_relay);
        peer = std::make_unique<RawPeer>(sockets_.near(), mode_);
        return true;
    }

    // Offers the parts, answers each request with chunk and the file's end,
    // until the window completes or refuses.
    bool run(const QByteArrayList& parts, const QByteArray& chunk, End* end)
    {
        peer->send(cmd_file_ready);
        int next = 0;
        while (true) {
            Frame frame;
            if (!peer->next(&frame)) {
                qWarning("the window went quiet");
                return false;
            }
            switch (frame.command) {
            case cmd_file_list_request:
                if (next < parts.size())
                    peer->send(cmd_file_list, parts.at(next++));
                else
                    peer->send(cmd_file_list_end);
                break;
            case cmd_file_request:
                if (chunk.isEmpty())
                    peer->send(cmd_file_end);
                else
                    peer->send(cmd_file_data, chunk);
                break;
            case cmd_file_data:
                peer->send(cmd_file_end);
                break;
            case cmd_file_complete:
                *end = End::Completed;
                return true;
            case cmd_file_request_cancel:
                *end = End::Refused;
                return true;
            default:
                qWarning("the window sent command %d", frame.command);
                return false;
            }
        }
    }

    // The frame of a command field as given, in the window's encoding.
    QByteArray rawFrame(const QByteArray& command, const QByteArray& data) const
    {
        P2P_FrameCodec codec;
        codec.SetMode(mode_);
        QByteArray frame;
        codec.MakeFrame(command, data, frame);
        return frame;
    }

    // Everything the peer wrote has reached the window and the window has
    // read it: the marker after which a byte not acted upon was refused.
    bool waitConsumed()
    {
        QTcpSocket* near = sockets_.near();
        QTcpSocket* far = sockets_.far();
        return waitUntil([near, far] {
            int queued = -1;
            // On 127.0.0.1 a written byte is in the far end's queue at once.
            return near->bytesToWrite() == 0 && far->bytesAvailable() == 0
                && ::ioctl(int(far->socketDescriptor()), FIONREAD, &queued) == 0 && queued == 0;
        });
    }

    QPointer<FileRecvDlg> recv;
    std::unique_ptr<RawPeer> peer;

private:
    int mode_;
    SocketPair sockets_;
};

} // namespace

class TestP2PHostile : public QObject
{
    Q_OBJECT

    QTranslator english_;
    std::unique_ptr<QTemporaryDir> root_;
    QString target_;
    QString outside_;
    QMap<QString, QByteArray> outsideBefore_;

    QString dst(const QString& relative) const { return target_ + QLatin1Char('/') + relative; }

    // Everything of the root but the chosen folder is as it was, and no
    // temporary file is left anywhere.
    void verifyOutsideUntouched()
    {
        QMap<QString, QByteArray> now = snapshot(root_->path());
        for (auto it = now.begin(); it != now.end();) {
            if (it.key() == QLatin1String("target") || it.key().startsWith(QLatin1String("target/")))
                it = now.erase(it);
            else
                ++it;
        }
        QCOMPARE(now, outsideBefore_);
        QCOMPARE(temporaryFiles(root_->path()), QStringList());
    }

    static void addModes(const char* name, const QByteArrayList& parts, const QByteArray& chunk, End end,
                         const QStringList& landed)
    {
        for (const int mode : { int(P2P_FrameCodec::mode_cipher), int(P2P_FrameCodec::mode_relay) }) {
            QTest::addRow("mode %d: %s", mode, name) << mode << parts << chunk << int(end) << landed;
        }
    }

private slots:
    void initTestCase() { startWindowsProgram(english_, this); }

    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        target_ = root_->filePath(QStringLiteral("target"));
        outside_ = root_->filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(target_));
        QVERIFY(writeFile(outside_ + QStringLiteral("/victim.txt"), "keep"));
        QVERIFY(writeFile(root_->filePath(QStringLiteral("x")), "keep too"));
        setReceiverConfig(true, false, target_, false);
    }

    void cleanup()
    {
        closeNotices();
        outsideBefore_.clear();
        root_.reset();
    }

    // Lists and chunks from a table: a refusal leaves nothing of the
    // transfer; what is accepted lands as one local name per level, inside
    // the chosen folder.
    void listsAndChunks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<QByteArray>("chunk"); // the answer to each request
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("landed"); // below the chosen folder

        const QStringList none;
        // Sizes.
        addModes("bytes past the size", { "?a.txt|2|1|1|0" }, kBody, End::Refused, none);
        addModes("bytes past the size, second file", { "?a.txt|3|1|1|0?b.txt|1|1|2|0" }, kBody, End::Refused,
                 { "a.txt" });
        addModes("negative size", { "?a.txt|-3|1|1|0" }, kBody, End::Refused, none);
        addModes("size with a sign", { "?a.txt|+3|1|1|0" }, kBody, End::Refused, none);
        addModes("size with a blank", { "?a.txt| 3|1|1|0" }, kBody, End::Refused, none);
        addModes("size not digits", { "?a.txt|3x|1|1|0" }, kBody, End::Refused, none);
        addModes("size empty", { "?a.txt||1|1|0" }, kBody, End::Refused, none);
        addModes("size past 63 bits", { "?a.txt|9223372036854775808|1|1|0" }, kBody, End::Refused, none);
        addModes("size past 64 bits", { "?a.txt|99999999999999999999999|1|1|0" }, kBody, End::Refused, none);
        addModes("sizes summing past 63 bits", { "?a.txt|9223372036854775807|1|1|0", "?b.txt|1|1|2|0" },
                 kBody, End::Refused, none);
        addModes("a file that ends short", { "?a.txt|10|1|1|0" }, kBody, End::Completed, none);
        // Indices, parents, flags.
        addModes("index 0", { "?a.txt|3|1|0|0" }, kBody, End::Refused, none);
        addModes("index negative", { "?a.txt|3|1|-1|0" }, kBody, End::Refused, none);
        addModes("index past int", { "?a.txt|3|1|2147483648|0" }, kBody, End::Refused, none);
        addModes("index twice", { "?a.txt|3|1|1|0?b.txt|3|1|1|0" }, kBody, End::Refused, none);
        addModes("parent not digits", { "?a.txt|3|1|1|x" }, kBody, End::Refused, none);
        addModes("file flag not digits", { "?a.txt|3|yes|1|0" }, kBody, End::Refused, none);
        addModes("parent cycle", { "?a|0|0|1|2?b|0|0|2|1?c.txt|3|1|3|2" }, kBody, End::Completed, none);
        addModes("parent is itself", { "?a|0|0|1|1?c.txt|3|1|2|1" }, kBody, End::Completed, none);
        addModes("parent listed later", { "?c.txt|3|1|1|2?d|0|0|2|0" }, kBody, End::Completed, { "d" });
        addModes("parent is a file", { "?f.txt|3|1|1|0?x.txt|3|1|2|1" }, kBody, End::Completed, { "f.txt" });
        addModes("parent not listed", { "?x.txt|3|1|2|9" }, kBody, End::Completed, none);
        // Names: each level one local name in the chosen folder.
        addModes("..", { "?..|3|1|1|0" }, kBody, End::Completed, { "_" });
        addModes(".", { "?.|3|1|1|0" }, kBody, End::Completed, { "_" });
        addModes("empty name", { "?|3|1|1|0" }, kBody, End::Completed, { "_" });
        addModes("a/../../x", { "?a/../../x|3|1|1|0" }, kBody, End::Completed, { "a_.._.._x" });
        addModes("..\\..\\x", { "?..\\..\\x|3|1|1|0" }, kBody, End::Completed, { "_.._x" });
        addModes("/etc/x", { "?/etc/x|3|1|1|0" }, kBody, End::Completed, { "_etc_x" });
        addModes("C:\\x", { "?C:\\x|3|1|1|0" }, kBody, End::Completed, { "C__x" });
        addModes("control characters",
                 { "?a\x01\x1f\x7f"
                   "b|3|1|1|0" },
                 kBody, End::Completed, { "a___b" });
        addModes("folder .. holding ..", { "?..|0|0|1|0?..|3|1|2|1" }, kBody, End::Completed, { "_", "_/_" });
        addModes("folder ../.. holding x", { "?../..|0|0|1|0?x|3|1|2|1" }, kBody, End::Completed,
                 { "_", "_/x" });
    }

    void listsAndChunks()
    {
        QFETCH(int, mode);
        QFETCH(QByteArrayList, parts);
        QFETCH(QByteArray, chunk);
        QFETCH(int, end);
        QFETCH(QStringList, landed);
        outsideBefore_ = snapshot(root_->path());
        outsideBefore_.remove(QStringLiteral("target"));

        Hostile hostile(mode);
        QVERIFY(hostile.open());
        End ended = End::Completed;
        QVERIFY(hostile.run(parts, chunk, &ended));
        QCOMPARE(int(ended), end);
        if (ended == End::Refused) {
            QTRY_VERIFY(hostile.recv->Cancelled());
            QVERIFY(!hostile.recv->Completed());
            QCOMPARE(hostile.recv->InfoLabel()->text(),
                     text("FileRecvDlg", "The transfer stopped: %0 sent what this program cannot read.")
                         .arg(kSenderName));
        } else {
            QTRY_VERIFY(hostile.recv->Completed());
        }
        const QMap<QString, QByteArray> arrived = snapshot(target_);
        QCOMPARE(QStringList(arrived.keys()), landed);
        const QByteArray bodyHash = QCryptographicHash::hash(kBody, QCryptographicHash::Sha256).toHex();
        for (auto it = arrived.constBegin(); it != arrived.constEnd(); ++it) {
            if (it.value() != "<dir>")
                QCOMPARE(it.value(), bodyHash);
        }
        verifyOutsideUntouched();
    }

    // A folder of the list that is a link in the chosen folder is never
    // gone through; a file's name that is a link (dangling too) is never
    // written through nor replaced: the file takes the next free name.
    void linksInTheTarget_data()
    {
        QTest::addColumn<QString>("link"); // its name in the chosen folder
        QTest::addColumn<QString>("pointsTo"); // below the root
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("missing");

        QTest::newRow("a folder link")
            << "docs"
            << "outside" << QByteArray("?docs|0|0|1|0?in.txt|3|1|2|1") << QStringList { "docs/in.txt" };
        QTest::newRow("a link deeper") << "docs"
                                       << "outside" << QByteArray("?docs|0|0|1|0?sub|0|0|2|1?in.txt|3|1|3|2")
                                       << QStringList { "docs/sub/in.txt" };
        QTest::newRow("a file link") << "victim.txt"
                                     << "outside/victim.txt" << QByteArray("?victim.txt|3|1|1|0")
                                     << QStringList();
        QTest::newRow("a dangling file link")
            << "new.txt"
            << "outside/new.txt" << QByteArray("?new.txt|3|1|1|0") << QStringList();
    }

    void linksInTheTarget()
    {
        QFETCH(QString, link);
        QFETCH(QString, pointsTo);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, missing);
        QVERIFY(QFile::link(root_->filePath(pointsTo), dst(link)));
        outsideBefore_ = snapshot(root_->path());
        outsideBefore_.remove(QStringLiteral("target"));
        outsideBefore_.remove(QStringLiteral("target/") + link);

        Hostile hostile(P2P_FrameCodec::mode_cipher);
        QVERIFY(hostile.open());
        End ended = End::Refused;
        QVERIFY(hostile.run({ list }, kBody, &ended));
        QCOMPARE(int(ended), int(End::Completed));
        QCOMPARE(hostile.recv->MissingNames(), missing);
        QVERIFY(QFileInfo(dst(link)).isSymLink());
        const QMap<QString, QByteArray> arrived = snapshot(target_);
        if (missing.isEmpty()) {
            // The link stands, and beside it the file under a numbered name.
            QCOMPARE(arrived.size(), 2);
            for (auto it = arrived.constBegin(); it != arrived.constEnd(); ++it) {
                if (it.key() != link)
                    QCOMPARE(it.value(), QCryptographicHash::hash(kBody, QCryptographicHash::Sha256).toHex());
            }
        } else {
            QCOMPARE(QStringList(arrived.keys()), QStringList { link });
        }
        verifyOutsideUntouched();
    }

    // Fields of the frame itself that no peer sends: the stream ends as a
    // protocol error, the file of the moment goes.
    void framesNoPeerSends_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // raw, or a command field when 4 bytes long
        QTest::addColumn<bool>("commandField");

        QTest::newRow("length not digits") << QByteArray("0001x0008") << false;
        QTest::newRow("length with a sign") << QByteArray("-0004abcd") << false;
        QTest::newRow("length of blanks") << QByteArray("         ") << false;
        QTest::newRow("command not digits") << QByteArray("00x8") << true;
        QTest::newRow("command negative") << QByteArray("-008") << true;
        QTest::newRow("command with a blank") << QByteArray(" 008") << true;
    }

    void framesNoPeerSends()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, commandField);
        outsideBefore_ = snapshot(root_->path());
        outsideBefore_.remove(QStringLiteral("target"));
        Hostile hostile(P2P_FrameCodec::mode_cipher);
        QVERIFY(hostile.open());
        RawPeer& peer = *hostile.peer;
        QVERIFY(peer.offer({ "?a.txt|100|1|1|0" }));
        QVERIFY(peer.expect(cmd_file_request));
        peer.send(cmd_file_data, "abc");
        QVERIFY(peer.expect(cmd_file_data));
        QCOMPARE(temporaryFiles(target_).size(), 1);
        peer.sendBytes(commandField ? hostile.rawFrame(bytes, "abc") : bytes);
        QVERIFY(peer.expect(cmd_file_request_cancel));
        QTRY_VERIFY(hostile.recv->Cancelled());
        QCOMPARE(hostile.recv->MissingNames(), QStringList { "a.txt" });
        QCOMPARE(snapshot(target_), (QMap<QString, QByteArray>()));
        verifyOutsideUntouched();
    }

    // Commands out of turn: data before anything was asked for, a list
    // after the offer, a second offer.
    void commandsOutOfTurn_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("afterOffer");

        QTest::newRow("data while listing") << int(cmd_file_data) << false;
        QTest::newRow("file end while listing") << int(cmd_file_end) << false;
        QTest::newRow("second ready while listing") << int(cmd_file_ready) << false;
        QTest::newRow("list after the offer") << int(cmd_file_list) << true;
        QTest::newRow("ready after the offer") << int(cmd_file_ready) << true;
        QTest::newRow("list end after the offer") << int(cmd_file_list_end) << true;
    }

    void commandsOutOfTurn()
    {
        QFETCH(int, command);
        QFETCH(bool, afterOffer);
        Hostile hostile(P2P_FrameCodec::mode_relay);
        QVERIFY(hostile.open());
        RawPeer& peer = *hostile.peer;
        if (afterOffer) {
            QVERIFY(peer.offer({ "?a.txt|100|1|1|0" }));
            QVERIFY(peer.expect(cmd_file_request));
        } else {
            peer.send(cmd_file_ready);
            QVERIFY(peer.expect(cmd_file_list_request));
            peer.send(cmd_file_list, "?a.txt|100|1|1|0");
            QVERIFY(peer.expect(cmd_file_list_request));
        }
        peer.send(command, "?b.txt|3|1|2|0");
        QVERIFY(peer.expect(cmd_file_request_cancel));
        QTRY_VERIFY(hostile.recv->Cancelled());
        QCOMPARE(snapshot(target_), (QMap<QString, QByteArray>()));
        QCOMPARE(temporaryFiles(root_->path()), QStringList());
    }

    // A command no peer knows is dropped with whatever came with it in the
    // same read; nothing is written and the window stays as it was.
    void unknownCommandDropped_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("0") << 0;
        QTest::newRow("12") << 12;
        QTest::newRow("9999") << 9999;
        QTest::newRow("session request") << int(cmd_session_request);
    }

    void unknownCommandDropped()
    {
        QFETCH(int, command);
        Hostile hostile(P2P_FrameCodec::mode_cipher);
        QVERIFY(hostile.open());
        RawPeer& peer = *hostile.peer;
        QVERIFY(peer.offer({ "?a.txt|3|1|1|0" }));
        QVERIFY(peer.expect(cmd_file_request));
        // The unknown command and data behind it in one write: neither is taken.
        peer.sendBytes(hostile.rawFrame(P2P_CommandBytes(command), "xyz")
                       + peer.frameOf(cmd_file_data, "abc"));
        QVERIFY(hostile.waitConsumed());
        // The marker: a frame sent after those is answered; the dropped data
        // got no acknowledgement before it.
        peer.send(cmd_file_data, "abc");
        QVERIFY(peer.expect(cmd_file_data));
        QCOMPARE(peer.pending(), 0);
        QVERIFY(!hostile.recv->Cancelled());
        QCOMPARE(hostile.recv->DoneBytes(), qint64(3));
        peer.send(cmd_file_end);
        QVERIFY(peer.expect(cmd_file_complete));
        QTRY_VERIFY(hostile.recv->Completed());
        QFile arrived(dst("a.txt"));
        QVERIFY(arrived.open(QIODevice::ReadOnly));
        QCOMPARE(arrived.readAll(), kBody);
    }

    // A frame held half-sent is neither taken nor acknowledged; its rest
    // completes it. A connection lost in the middle of one leaves nothing.
    void frameHeldHalfSent_data()
    {
        QTest::addColumn<bool>("completes");
        QTest::newRow("the rest comes") << true;
        QTest::newRow("the connection goes") << false;
    }

    void frameHeldHalfSent()
    {
        QFETCH(bool, completes);
        Hostile hostile(P2P_FrameCodec::mode_cipher);
        QVERIFY(hostile.open());
        RawPeer& peer = *hostile.peer;
        const QByteArray body = randomBytes(50000, 3);
        QVERIFY(peer.offer({ "?a.bin|50000|1|1|0" }));
        QVERIFY(peer.expect(cmd_file_request));
        const QByteArray frame = peer.frameOf(cmd_file_data, body);
        peer.sendBytes(frame.left(frame.size() / 2));
        QVERIFY(hostile.waitConsumed());
        QCOMPARE(hostile.recv->DoneBytes(), qint64(0));
        QCOMPARE(peer.pending(), 0);
        if (completes) {
            peer.sendBytes(frame.mid(frame.size() / 2));
            QVERIFY(peer.expect(cmd_file_data));
            peer.send(cmd_file_end);
            QVERIFY(peer.expect(cmd_file_complete));
            QFile arrived(dst("a.bin"));
            QVERIFY(arrived.open(QIODevice::ReadOnly));
            QCOMPARE(arrived.readAll(), body);
        } else {
            peer.socket()->abort();
            QTRY_VERIFY(hostile.recv->Cancelled());
            QCOMPARE(hostile.recv->MissingNames(), QStringList { "a.bin" });
            QCOMPARE(snapshot(target_), (QMap<QString, QByteArray>()));
            QCOMPARE(temporaryFiles(root_->path()), QStringList());
        }
    }
};

ZENTRO_TEST_MAIN(TestP2PHostile)
#include "tst_p2phostile.moc"
