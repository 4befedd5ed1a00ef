// The listener against hostile connections: each one ends, and what it held
// (the connection, a session of a key nobody registers) goes, while a
// session of this side is left as it was.

#include "P2PClientKit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "storage/P2P_SessionRequest.h"

#include <QtTest>

using namespace p2ptest;

// Plays the far end of a client's listener with plain TCP sockets and checks when the registry
// lets go of what they opened. connectTo yields a socket already counted as pending; a test then
// sends a first frame, or nothing, and follows PendingCount, SessionCount and the socket's state.
// Deadlines run on a manual TestClock, set up before the client, while socket traffic takes real
// time and is awaited with waitUntil. In the last test the client connects to itself.
class TestP2PListener : public QObject
{
    Q_OBJECT

    // Opens a connection to the client's listener and waits until the
    // listener holds it.
    std::unique_ptr<QTcpSocket> connectTo(Client& client)
    {
        auto socket = std::make_unique<QTcpSocket>();
        // Taken before connecting, so that a rise in the count can be put down to this connection.
        const int before = client.registry->PendingCount();
        socket->connectToHost(QHostAddress::LocalHost, quint16(client.port()));
        // The system can complete a connection before the listener has accepted it, so being
        // connected is not enough and the pending count is awaited too. Either failure returns
        // null, which the caller checks.
        if (!socket->waitForConnected(5000))
            return nullptr;
        if (!waitUntil([&] { return client.registry->PendingCount() > before; }, 5000))
            return nullptr;
        return socket;
    }

    // The tests do not close their own sockets before calling this, so the unconnected state means
    // that the client's side ended the connection.
    static bool closedByPeer(QTcpSocket* socket)
    {
        return waitUntil([socket] { return socket->state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

private slots:
    void hostileFirstFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("waitsForTheDeadline");
        QTest::newRow("nothing at all") << QByteArray() << true;
        // Announces 50 bytes and brings three, so the frame stays incomplete and the deadline has
        // to end it.
        QTest::newRow("a frame never finished") << QByteArray("00050000") << true;
        QTest::newRow("over 100 bytes") << QByteArray("00101") + QByteArray(101, 'x') << false;
        QTest::newRow("a length that is no number") << QByteArray("12a450001key") << false;
        QTest::newRow("another command") << handshakeFrame(cmd_file_ready, "key") << false;
        QTest::newRow("an answer in place of a request")
            << handshakeFrame(cmd_session_establish, "key") << false;
        // The length is right, 4 command digits and 13 letters making 17, so the frame is complete
        // and it is the payload that gets it refused.
        QTest::newRow("a payload that does not decode") << QByteArray("000170001abcdefghijklm") << false;
    }

    void hostileFirstFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, waitsForTheDeadline);
        testkit::TestClock clock(testkit::TestClock::Manual);
        Client client(QStringLiteral("t"));
        QVERIFY(client.listen());
        std::unique_ptr<QTcpSocket> socket = connectTo(client);
        QVERIFY(socket);
        if (!bytes.isEmpty()) {
            socket->write(bytes);
            socket->flush();
        }
        // The 200 ms are real time, in which the bytes can arrive while the manual clock stands
        // still. Stepping to 1 ms before the deadline and then onto it pins the limit to
        // kFirstFrameMs. The other rows do not move the clock, so there the bytes themselves must
        // bring the close.
        if (waitsForTheDeadline) {
            // Still held just before the deadline.
            QVERIFY(!waitUntil(
                [socket = socket.get()] { return socket->state() != QAbstractSocket::ConnectedState; }, 200));
            clock.advance(P2P_SessionWidget::kFirstFrameMs - 1);
            QCOMPARE(client.registry->PendingCount(), 1);
            clock.advance(1);
        }
        QVERIFY(closedByPeer(socket.get()));
        QCOMPARE(client.registry->PendingCount(), 0);
        QCOMPARE(client.registry->SessionCount(), 0);
    }

    // A key nobody registers holds its connection for 30 s, then both go.
    void unknownKeyExpires()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        Client client(QStringLiteral("t"));
        QVERIFY(client.listen());
        std::unique_ptr<QTcpSocket> socket = connectTo(client);
        QVERIFY(socket);
        socket->write(handshakeFrame(cmd_session_request, "stranger"));
        socket->flush();
        QVERIFY(waitUntil([&] { return client.registry->SessionCount() == 1; }));
        P2P_SessionRequest* held = client.registry->FindSession(QStringLiteral("stranger"));
        QVERIFY(held);
        QCOMPARE(held->type, int(P2P_SessionWidget::type_unknown));
        // Once its key is read the connection has passed from the pending ones to the session,
        // which stays type_unknown because no AddSession gave that key a type.
        QCOMPARE(client.registry->PendingCount(), 0);
        clock.advance(P2P_SessionWidget::kUnknownKeyMs - 1);
        QCOMPARE(client.registry->SessionCount(), 1);
        clock.advance(1);
        QCOMPARE(client.registry->SessionCount(), 0);
        // The session is gone as soon as the clock moves, but the close still has to travel to
        // this socket, so it is waited for.
        QVERIFY(closedByPeer(socket.get()));
    }

    void strayConnectionsAreBounded()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        Client client(QStringLiteral("t"));
        QVERIFY(client.listen());
        std::vector<std::unique_ptr<QTcpSocket>> strays;
        for (int i = 0; i < 100; ++i) {
            strays.push_back(std::make_unique<QTcpSocket>());
            strays.back()->connectToHost(QHostAddress::LocalHost, quint16(client.port()));
        }
        // Both halves must hold together: the surplus has been closed, and the registry holds
        // exactly its maximum, so neither too many nor too few were kept.
        QVERIFY(waitUntil([&] {
            int closed = 0;
            for (const auto& s : strays)
                closed += s->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
            return closed >= 100 - P2P_SessionWidget::kMaxPendingConnections
                && client.registry->PendingCount() == P2P_SessionWidget::kMaxPendingConnections;
        }));
        // The clock has stood still since the first connection, so one step of kFirstFrameMs
        // brings every held one to its deadline.
        clock.advance(P2P_SessionWidget::kFirstFrameMs);
        QCOMPARE(client.registry->PendingCount(), 0);
        QVERIFY(waitUntil([&] {
            for (const auto& s : strays) {
                if (s->state() != QAbstractSocket::UnconnectedState)
                    return false;
            }
            return true;
        }));
    }

    // A connection of this client to its own listener is refused there.
    void ownConnectionRefused()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        Client client(QStringLiteral("t"));
        QVERIFY(client.listen());
        // Both addresses and the port lead back to this client's own listener, while the relay
        // text names a closed port, so no path can establish the session.
        client.registry->AddSession(1, QStringLiteral("Me"), QStringLiteral("self"),
                                    P2P_SessionWidget::type_file_sender, QStringLiteral("127.0.0.1"),
                                    QStringLiteral("127.0.0.1"), client.port(), {},
                                    QStringLiteral("127.0.0.1:%1").arg(closedPort()));
        client.registry->RequestSession(QStringLiteral("self"));
        P2P_SessionRequest* session = client.registry->FindSession(QStringLiteral("self"));
        // The path counts as failed at once and the relay is next.
        QVERIFY(waitUntil([&] { return session->relayMode; }));
        QVERIFY(!session->DialogCreated());
        QVERIFY(!session->established);
        // The refused connection neither added a second session under the key nor removed the one
        // that was asked for.
        QCOMPARE(client.registry->SessionCount(), 1);
        // The clock is not advanced in this test, so the pending connection goes by refusal and
        // not by its deadline.
        QVERIFY(waitUntil([&] { return client.registry->PendingCount() == 0; }));
    }
};

ZENTRO_TEST_MAIN(TestP2PListener)
#include "tst_p2plistener.moc"
