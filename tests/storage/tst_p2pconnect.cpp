// Two clients' sessions in one process, each with its own registry,
// listener and token, meet and move a tree: directly when a path works,
// through the test relay when none does (also when the only paths lead
// back to ourselves), and never through a peer that takes the connection
// but does not answer, answers for another key, or a relay that refuses
// the pairing or does not prove who it is.

#include "P2PClientKit.h"
#include "P2PWindowKit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestRelay.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_RelayAnswer.h"
#include "storage/P2P_SessionRequest.h"
#include "widgets/QSkinButton.h"

#include <QLabel>
#include <QSslSocket>
#include <QTranslator>
#include <QtTest>

using namespace p2ptest;

namespace {
// Both clients register this one key, each in its own registry, and its UTF-8 bytes are also what
// the hand-written handshake frames carry.
const QString kKey = QStringLiteral("relay-key-1");
const QString kLoopback = QStringLiteral("127.0.0.1");
} // namespace

// The source tree is built once and only read or added to beside `Project`; the target folder is
// emptied before each test and each data row. Clients, relays and clocks are locals of the tests,
// so no session outlives the test that made it.
class TestP2PConnect : public QObject
{
    Q_OBJECT

    QTranslator english_;
    // Holds both the source and the target folder, and removes them from disk when the test object
    // goes.
    QTemporaryDir work_;
    QString source_;
    QString target_;
    // Expected result of a complete transfer: path relative to the target folder, mapped to the
    // file's bytes, or to "<dir>" for a folder. Set once in initTestCase().
    QMap<QString, QByteArray> sourceTree_;

    QString src(const QString& relative) const { return source_ + QLatin1Char('/') + relative; }

    // One sender and one receiver in the same process. Call start() first, then windowsOpen(),
    // then complete(): each relies on what the one before it set up.
    struct Transfer
    {
        Client sender { QStringLiteral("token-sender") };
        Client receiver { QStringLiteral("token-receiver") };
        // Guarded pointers: a window that is deleted during the transfer turns them null instead
        // of leaving them dangling.
        QPointer<FileSendDlg> send;
        QPointer<FileRecvDlg> recv;
        // Looked up on each call and not kept, so it follows the registry. The callers dereference
        // the result unchecked, which needs start() or AddSession() to have run for the key.
        P2P_SessionRequest* sending() { return sender.registry->FindSession(kKey); }
        P2P_SessionRequest* receiving() { return receiver.registry->FindSession(kKey); }

        // Both sides registered and asked to connect; each reaches the
        // other at the port given.
        void start(int toReceiver, int toSender, const QString& relay, const QStringList& files)
        {
            // Each side is given the other's port, and only the sender names files. The receiver
            // registers with room 0 and an empty list.
            sender.registry->AddSession(kRoom, kReceiverName, kKey, P2P_SessionWidget::type_file_sender,
                                        kLoopback, kLoopback, toReceiver, files, relay);
            receiver.registry->AddSession(0, kSenderName, kKey, P2P_SessionWidget::type_file_receiver,
                                          kLoopback, kLoopback, toSender, {}, relay);
            // Asked only after both sides have registered, so neither request meets an unknown
            // key; that case has its own test, earlyPeerCompletesOnRegistration().
            sender.registry->RequestSession(kKey);
            receiver.registry->RequestSession(kKey);
        }
        bool windowsOpen()
        {
            const bool open = waitUntil([this] { return sending()->sendDialog && receiving()->recvDialog; });
            if (open) {
                // Copied only when both windows exist. After a timeout the two stay null, and
                // complete() could then only run out its time and return false.
                send = sending()->sendDialog;
                recv = receiving()->recvDialog;
            }
            return open;
        }
        bool complete()
        {
            // The null checks matter: if a window vanishes before it completes, the condition
            // stays false and the wait ends after 60 s as a failure, not a crash.
            return waitUntil([this] { return send && recv && send->Completed() && recv->Completed(); },
                             60000);
        }
    };

    // A failed check returns from this helper only: the test is marked failed, but the caller's
    // next lines still run.
    void verifyArrived()
    {
        QCOMPARE(snapshot(target_), sourceTree_);
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

private slots:
    void initTestCase()
    {
        startWindowsProgram(english_, this);
        // The relay connection is encrypted. A failure in initTestCase() skips the tests, so a
        // machine without TLS gives this one clear reason and not a row of timeouts.
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(work_.isValid());
        QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/Downloads")));
        source_ = work_.filePath(QStringLiteral("source"));
        target_ = work_.filePath(QStringLiteral("target"));
        // The tree holds the cases that are easily lost on the way: a file of no bytes, a folder
        // with nothing in it, a nested file of 300000 bytes and a name outside ASCII.
        QVERIFY(writeFile(src("Project/empty.txt"), QByteArray()));
        QVERIFY(QDir().mkpath(src("Project/empty folder")));
        QVERIFY(writeFile(src("Project/sub/data.bin"), randomBytes(300000, 1)));
        QVERIFY(writeFile(src("Project/한국어 이름.txt"), QStringLiteral("안녕하세요").toUtf8()));
        // The snapshot is taken inside `Project`, the comparison one level above it. So
        // "sub/data.bin" has to become "Project/sub/data.bin" to match what lands in the target.
        sourceTree_ = rebased(snapshot(src("Project")), QStringLiteral("Project/"));
        // The snapshot of a folder's contents has no entry for the folder itself, so it is added
        // by hand with the marker used for folders.
        sourceTree_.insert(QStringLiteral("Project"), "<dir>");
    }

    void init()
    {
        // Runs before each data row too. Without it, files received by one test could satisfy the
        // comparison of the next. On the first run the folder does not exist yet, which is no
        // error.
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_));
        setReceiverConfig(true, false, target_, false);
    }

    // Runs after failed tests as well, so a notice left open cannot be counted by relayFailures(),
    // which expects none.
    void cleanup() { closeNotices(); }

    // The relay's answer line, whole or in pieces: what pairs, what
    // refuses, and the transfer's bytes that came along.
    void relayAnswers_data()
    {
        // Each element is one Feed() call, so a row decides where the stream is cut.
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("refused") << QByteArrayList { "0\r\n" } << int(P2P_RelayAnswer::Refused)
                                 << QByteArray();
        QTest::newRow("first side") << QByteArrayList { "1\r\n" } << int(P2P_RelayAnswer::Paired)
                                    << QByteArray();
        // The line ends after "2\r\n". The "0000" behind it and the "90003" of the next read
        // belong to the transfer and must come out joined, as "000090003".
        QTest::newRow("second side, frames along") << QByteArrayList { "2\r\n0000", "90003" }
                                                   << int(P2P_RelayAnswer::Paired) << QByteArray("000090003");
        // "1\r" alone decides nothing. The "\n" that opens the second read ends the line, and only
        // "ab" is left over.
        QTest::newRow("cut in the line end")
            << QByteArrayList { "1\r", "\nab" } << int(P2P_RelayAnswer::Paired) << QByteArray("ab");
        // A lone "1" could still grow into "12", which the next row shows to be a bad answer, so
        // nothing may be decided before the line end.
        QTest::newRow("not yet whole")
            << QByteArrayList { "1" } << int(P2P_RelayAnswer::Waiting) << QByteArray();
        QTest::newRow("another answer")
            << QByteArrayList { "12\r\n" } << int(P2P_RelayAnswer::Bad) << QByteArray();
        // One byte over the limit and still no line end: the answer turns bad, so a relay cannot
        // keep the client collecting without bound.
        QTest::newRow("a line with no end")
            << QByteArrayList { QByteArray(P2P_RelayAnswer::kMaxLineBytes + 1, '1') }
            << int(P2P_RelayAnswer::Bad) << QByteArray();
        // The "1\r\n" behind the refusal must neither pair the sides nor show up as transfer
        // bytes.
        QTest::newRow("nothing counts after a refusal")
            << QByteArrayList { "0\r\n1\r\n" } << int(P2P_RelayAnswer::Refused) << QByteArray();
    }

    void relayAnswers()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(int, state);
        QFETCH(QByteArray, rest);
        // One object takes all the reads of a row, since the state has to carry over from one
        // piece to the next.
        P2P_RelayAnswer answer;
        for (const QByteArray& bytes : reads)
            answer.Feed(bytes);
        QCOMPARE(int(answer.Current()), state);
        QCOMPARE(answer.TakeRest(), rest);
        // The rest is handed out once. A second call that returned it again would feed the same
        // frames to the transfer twice.
        QVERIFY(answer.TakeRest().isEmpty());
    }

    void direct()
    {
        Transfer t;
        QVERIFY(t.sender.listen());
        QVERIFY(t.receiver.listen());
        // The relay address is a port where nothing listens, so a transfer that completes here
        // cannot have gone through a relay.
        t.start(t.receiver.port(), t.sender.port(), QStringLiteral("127.0.0.1:%1").arg(closedPort()),
                { src("Project") });
        QVERIFY(t.windowsOpen());
        QVERIFY(t.complete());
        verifyArrived();
        QVERIFY(!t.sending()->relayMode);
        QVERIFY(!t.receiving()->relayMode);
        // On a direct path the payload is in cipher mode; the relay test below expects mode_relay
        // in the same place.
        QCOMPARE(t.send->PayloadMode(), int(P2P_FrameCodec::mode_cipher));
    }

    // The peer reached us before we knew the key: registering it answers on
    // that connection and opens the window; the key no longer expires, and
    // a second connection for it is refused.
    void earlyPeerCompletesOnRegistration()
    {
        // With a manual clock the session timeouts pass only on advance(), however long the test
        // really takes. It is declared before the client and so is destroyed after it.
        testkit::TestClock clock(testkit::TestClock::Manual);
        Client sender(QStringLiteral("token-sender"));
        QVERIFY(sender.listen());
        // A bare socket plays the peer, so the test decides exactly which frames are sent and
        // when.
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, quint16(sender.port()));
        QVERIFY(peer.waitForConnected(5000));
        peer.write(handshakeFrame(cmd_session_request, kKey.toUtf8()));
        peer.flush();
        QVERIFY(waitUntil([&] { return sender.registry->SessionCount() == 1; }));
        P2P_SessionRequest* session = sender.registry->FindSession(kKey);
        // The request alone creates a session of unknown type, without a window, because nobody
        // here has yet said what the key is for.
        QCOMPARE(session->type, int(P2P_SessionWidget::type_unknown));
        QVERIFY(!session->DialogCreated());
        // Our own address, a relay on port 1 and no RequestSession(): the session is given no
        // other way to connect, so it can only be established over the connection the peer already
        // holds.
        sender.registry->AddSession(kRoom, kReceiverName, kKey, P2P_SessionWidget::type_file_sender,
                                    kOwnAddress, kOwnAddress, 1, { src("Project") },
                                    QStringLiteral("127.0.0.1:1"));
        // Checked straight after AddSession(), with no wait: registering fills in the existing
        // session, so the pointer found earlier stays good, and the window is there on return.
        QVERIFY(session->established);
        QVERIFY(session->sendDialog);
        const QByteArray answer = handshakeFrame(cmd_session_establish, kKey.toUtf8());
        QByteArray got;
        QVERIFY(waitUntil([&] {
            // The answer may arrive in pieces, so it is gathered. More frames may follow it, which
            // is why only its own length is compared below.
            got += peer.readAll();
            return got.size() >= answer.size();
        }));
        QCOMPARE(got.left(answer.size()), answer);
        // An unknown key would expire after this time. The session has to survive it, because
        // registering the key made it a known one.
        clock.advance(P2P_SessionWidget::kUnknownKeyMs);
        QCOMPARE(sender.registry->SessionCount(), 1);
        QTcpSocket second;
        second.connectToHost(QHostAddress::LocalHost, quint16(sender.port()));
        QVERIFY(second.waitForConnected(5000));
        second.write(handshakeFrame(cmd_session_request, kKey.toUtf8()));
        second.flush();
        // Refusing means closing the newcomer's connection. The session and its window must stay
        // with the first one.
        QVERIFY(waitUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(sender.registry->FindSession(kKey), session);
        QVERIFY(session->sendDialog);
    }

    // Nothing listens where the peer is said to be: after the paths' 5 s
    // the relay pairs the two.
    void relayWhenTheDirectPathsFail()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        TestRelay relay;
        QVERIFY(relay.start());
        Transfer t;
        t.start(closedPort(), closedPort(), relay.hostPort(), { src("Project") });
        // Still false right after the request: the relay is not used until the direct paths have
        // had their time.
        QVERIFY(!t.sending()->relayMode);
        // Both clients run on this one clock, so a single step ends the path check on both sides.
        clock.advance(P2P_SessionRequest::kPathCheckMs);
        QVERIFY(t.sending()->relayMode);
        QVERIFY(t.receiving()->relayMode);
        QVERIFY(t.windowsOpen());
        // Two connections make one pair, so a count of 1 covers both clients.
        QCOMPARE(relay.pairedCount(), 1);
        QVERIFY(t.complete());
        verifyArrived();
        QCOMPARE(t.send->PayloadMode(), int(P2P_FrameCodec::mode_relay));
    }

    // The relay goes in the middle of a file: the receiver names what did
    // not arrive and keeps nothing partial; the sender says the connection
    // closed.
    void relayCutMidFile()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QVERIFY(writeFile(src("cut/small.txt"), "whole"));
        // The sizes and the order make the cut land in the second file: 5 bytes, then 8 MiB, with
        // the relay holding back after about 1 MiB. The files lie outside `Project`, so the
        // expected tree of the other tests does not change.
        QVERIFY(writeFile(src("cut/big.bin"), randomBytes(8 * 1024 * 1024, 9)));
        TestRelay relay;
        QVERIFY(relay.start());
        Transfer t;
        t.start(closedPort(), closedPort(), relay.hostPort(), { src("cut/small.txt"), src("cut/big.bin") });
        clock.advance(P2P_SessionRequest::kPathCheckMs);
        QVERIFY(t.windowsOpen());
        // Counted from what has already passed, so handshake bytes do not use up the allowance.
        relay.holdAfter(relay.pipedBytes() + 1024 * 1024);
        // More than 65536 bytes done means the receiver is past the 5-byte file and inside the big
        // one. Cutting sooner could miss the partial file this test is about.
        QVERIFY(waitUntil([&] { return relay.heldBytes() > 0 && t.recv->DoneBytes() > 65536; }));
        relay.cutAll();
        QVERIFY(waitUntil([&] { return t.recv->Cancelled(); }, 10000));
        // The sender says so and waits for the user to close it.
        QVERIFY(waitUntil(
            [&] {
                // Only the translated text before "%0" is looked for, so the check depends neither
                // on the peer's name nor on what follows it.
                return t.send->windowTitle().contains(
                    QCoreApplication::translate("FileSendDlg", "Closed the connection with %0.")
                        .section(QStringLiteral("%0"), 0, 0));
            },
            10000));
        QVERIFY(!t.send->Completed());
        QVERIFY(!t.recv->Completed());
        QCOMPARE(t.recv->MissingNames(), QStringList { "big.bin" });
        QVERIFY(QFile::exists(target_ + QStringLiteral("/small.txt")));
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

    // The peer's addresses are our own, or no port reaches the peer (the
    // test runner's setting): no path to try, the relay at once.
    void bothPathsSkippedGoStraightToTheRelay_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        // Each row breaks one rule only. Port 1 is a valid number, so the address alone rules out
        // the path; loopback is tried in direct(), so there the port does: 0 is below and 65536
        // one above the range 1 to 65535.
        QTest::newRow("own address") << kOwnAddress << 1;
        QTest::newRow("no port") << kLoopback << 0;
        QTest::newRow("port out of range") << kLoopback << 65536;
    }

    void bothPathsSkippedGoStraightToTheRelay()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        testkit::TestClock clock(testkit::TestClock::Manual);
        TestRelay relay;
        QVERIFY(relay.start());
        Transfer t;
        const QString relayText = relay.hostPort();
        // Registered by hand because Transfer::start() fixes the address to loopback. The same
        // address stands for the internal and the external path, so neither is left to try.
        t.sender.registry->AddSession(kRoom, kReceiverName, kKey, P2P_SessionWidget::type_file_sender,
                                      address, address, port, { src("Project") }, relayText);
        t.receiver.registry->AddSession(0, kSenderName, kKey, P2P_SessionWidget::type_file_receiver, address,
                                        address, port, {}, relayText);
        t.sender.registry->RequestSession(kKey);
        t.receiver.registry->RequestSession(kKey);
        // The clock is never advanced in this test. If a skipped path still waited for its
        // timeout, these checks would fail.
        QVERIFY(t.sending()->InternalCheckDone() && t.sending()->ExternalCheckDone());
        QVERIFY(t.sending()->relayMode);
        QVERIFY(t.windowsOpen());
        QVERIFY(t.complete());
        verifyArrived();
    }

    // A peer that takes the connection and never answers, or answers for
    // another key, is no path: the relay follows.
    void badHandshakeAnswers_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("never answers") << false;
        QTest::newRow("answers for another key") << true;
    }

    void badHandshakeAnswers()
    {
        QFETCH(bool, answers);
        testkit::TestClock clock(testkit::TestClock::Manual);
        TestRelay relay;
        QVERIFY(relay.start());
        // A plain TCP server stands in for the peer: it accepts, collects the request and answers
        // only in the second row.
        QTcpServer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
        QByteArray request;
        QPointer<QTcpSocket> accepted;
        connect(&peer, &QTcpServer::newConnection, &peer, [&] {
            accepted = peer.nextPendingConnection();
            connect(accepted, &QTcpSocket::readyRead, accepted, [&] {
                request += accepted->readAll();
                // The frame is well formed and carries the right command; only its key differs, so
                // it is the key comparison that must reject it.
                if (answers)
                    accepted->write(handshakeFrame(cmd_session_establish, "another-key"));
            });
        });
        Client sender(QStringLiteral("token-sender"));
        sender.registry->AddSession(kRoom, kReceiverName, kKey, P2P_SessionWidget::type_file_sender,
                                    kLoopback, kLoopback, peer.serverPort(), {}, relay.hostPort());
        sender.registry->RequestSession(kKey);
        P2P_SessionRequest* session = sender.registry->FindSession(kKey);
        QVERIFY(waitUntil([&] { return request == handshakeFrame(cmd_session_request, kKey.toUtf8()); }));
        // Silence is ended only by the clock. A wrong answer rules the path out by itself, so that
        // row must reach the relay without any advance.
        if (!answers) {
            QVERIFY(!session->relayMode);
            clock.advance(P2P_SessionRequest::kPathCheckMs);
        }
        QVERIFY(waitUntil([&] { return session->relayMode; }));
        // Only one side has come to the relay, so nothing is paired and no window may open yet.
        QVERIFY(!session->DialogCreated());
        // Turning to the relay must also close the useless direct connection. A socket already
        // deleted, which leaves the guarded pointer null, counts as closed.
        QVERIFY(
            waitUntil([&] { return !accepted || accepted->state() == QAbstractSocket::UnconnectedState; }));
    }

    // A relay that refuses the token ends the session without a word. One
    // whose certificate does not verify ends it at once: each side's own
    // window names the peer and the refused certificate. One that never
    // pairs the sides ends it after 15 s, and the sender's own window names
    // the peer. Never a box of its own over other windows.
    void relayFailures_data()
    {
        QTest::addColumn<QString>("relayKind");
        QTest::addColumn<bool>("sender");
        QTest::addColumn<QString>("why"); // empty: no window
        const QString certificate
            = text("P2P_SessionRequest", "The relay server's certificate could not be verified.");
        const QString pairing = text("P2P_SessionRequest", "relay server pairing error.");
        QTest::newRow("refused, sender") << "refuses" << true << QString();
        QTest::newRow("refused, receiver") << "refuses" << false << QString();
        QTest::newRow("certificate not trusted, sender") << "untrusted" << true << certificate;
        QTest::newRow("certificate not trusted, receiver") << "untrusted" << false << certificate;
        QTest::newRow("never paired, sender") << "waits" << true << pairing;
        QTest::newRow("never paired, receiver") << "waits" << false << QString();
    }

    void relayFailures()
    {
        QFETCH(QString, relayKind);
        QFETCH(bool, sender);
        QFETCH(QString, why);
        testkit::TestClock clock(testkit::TestClock::Manual);
        TestRelay relay;
        QVERIFY(relay.start(relayKind != QLatin1String("untrusted")));
        // The check refuses every token, for the untrusted relay too. There it must never be
        // reached: a refused count of 0 below shows that the client left before its token was
        // judged.
        if (relayKind != QLatin1String("waits"))
            relay.setTokenCheck([](const QString&, const QString&) { return false; });
        Client client(QStringLiteral("token"));
        client.registry->AddSession(kRoom, kReceiverName, kKey,
                                    sender ? P2P_SessionWidget::type_file_sender
                                           : P2P_SessionWidget::type_file_receiver,
                                    kOwnAddress, kOwnAddress, 1, {}, relay.hostPort());
        client.registry->RequestSession(kKey);
        P2P_SessionRequest* session = client.registry->FindSession(kKey);
        // Our own address leaves no direct path, so relay mode starts within RequestSession() and
        // the test needs no time for a path check.
        QVERIFY(session->relayMode);
        if (relayKind == QLatin1String("refuses")) {
            // mustRemove only marks the session, so it can still be read here. It leaves the
            // registry when the reaper runs at the end.
            QVERIFY(waitUntil([&] { return session->mustRemove; }));
            QCOMPARE(relay.refusedCount(), 1);
        } else if (relayKind == QLatin1String("untrusted")) {
            // Known at once: nothing waits for the 15 s.
            QVERIFY(waitUntil([&] { return session->mustRemove; }));
            QCOMPARE(relay.refusedCount(), 0);
        } else {
            // The client has to be connected and encrypted before time moves on. Otherwise the 15
            // s could run out during the handshake, and the test would not reach the wait for a
            // partner.
            QVERIFY(waitUntil([&] {
                return relay.openCount() == 1 && session->RelaySocket()
                    && session->RelaySocket()->isEncrypted();
            }));
            QVERIFY(!session->mustRemove);
            clock.advance(P2P_SessionRequest::kRelayCheckMs);
            QVERIFY(session->mustRemove);
        }
        // A session that ended early must have dropped its pairing timeout. If it fired now, a
        // further notice or window would show in the counts below.
        clock.advance(P2P_SessionRequest::kRelayCheckMs);
        QCOMPARE(noticeBoxes().size(), 0);
        QList<FileTransDlg*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The list also holds hidden windows and unrelated ones, so only visible transfer
            // windows are counted.
            if (auto* window = qobject_cast<FileTransDlg*>(w); window && window->isVisible())
                windows << window;
        }
        QCOMPARE(windows.size(), why.isEmpty() ? 0 : 1);
        if (!why.isEmpty()) {
            QPointer<FileTransDlg> window = windows.first();
            // The kind of window must fit the role: a send window for the sender, and not one for
            // the receiver.
            QCOMPARE(bool(qobject_cast<FileSendDlg*>(window)), sender);
            QVERIFY(window->StartFailed());
            QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
            const QString whose = sender ? text("P2P_SessionRequest", "The transfer to %0 did not start.")
                                         : text("P2P_SessionRequest", "The transfer from %0 did not start.");
            // Two lines: the first says whose transfer did not start, worded by role, and the
            // second gives the reason from the data row.
            QCOMPARE(window->InfoLabel()->text(), whose.arg(kReceiverName) + QLatin1Char('\n') + why);
            QVERIFY(window->windowTitle().contains(
                text("FileTransDlg", "Could not connect to %0.").arg(kReceiverName)));
            QCOMPARE(window->CancelButton()->text(), text("FileTransDlg", "Close"));
            QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
            // The window has to be deleted on closing, not just hidden. The guarded pointer turns
            // null when that happens, which may take a turn of the event loop.
            QVERIFY(waitUntil([&] { return !window; }));
        }
        // The reaper takes it on its next tick.
        client.registry->OnTimerRequestRemove();
        QCOMPARE(client.registry->SessionCount(), 0);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
ZENTRO_TEST_MAIN(TestP2PConnect)
#include "tst_p2pconnect.moc"
