// The hotline status connection against a status server of our own: the
// exact bytes of each connection, the checks, the daily redial time on a
// clock of the test's, the retry after an error that Close cancels, and
// received bytes kept as they came.

#include "TestMain.h"

#include "KessatalkStatusServer.h"

#include "customer/sync/HotlineStatusReader.h"
#include "customer/sync/KessaTalkSocket.h"

#include <QSignalSpy>
#include <QTcpSocket>

namespace {

// A command on the wire: five header bytes, one length byte, then the text. "<CHECK>" has 7
// characters and makes 13 bytes.
QByteArray frame(const QByteArray& text)
{
    // The explicit size 5 is needed because the plain constructor would stop at the first zero
    // byte. The length is a single byte, which suits the short commands used here.
    return QByteArray("10\0\0\0", 5) + char(text.size()) + text;
}

} // namespace

// Server and socket are new for each test, so the counts and received bytes start from nothing.
class TestHotlineSocket : public QObject
{
    Q_OBJECT

    std::unique_ptr<KessatalkStatusServer> server_;
    std::unique_ptr<KessaTalkSocket> socket_;

    // Waits for "<ALL>", the last thing a new connection sends, so the registration before it has
    // arrived too when this returns.
    void connectTo(const QString& number)
    {
        socket_->SetServer(QStringLiteral("127.0.0.1:%0").arg(server_->serverPort()));
        socket_->SetHotlineNumber(number);
        QSignalSpy all(server_.get(), &KessatalkStatusServer::sig_Frame);
        socket_->Connect();
        QTRY_VERIFY_WITH_TIMEOUT(server_->AllRequests() >= 1, 10000);
    }

private slots:
    void init()
    {
        server_ = std::make_unique<KessatalkStatusServer>();
        QVERIFY(server_->Listen());
        socket_ = std::make_unique<KessaTalkSocket>();
        KessaTalkSocket::Intervals intervals;
        // An hour keeps checks out of the byte comparisons; tests about checks set a short
        // interval themselves.
        intervals.checkMs = 3600000;
        intervals.retryMs = 100;
        socket_->SetIntervals(intervals);
    }
    void cleanup()
    {
        // The socket goes first, so it doesn't see its server vanish and start a retry.
        socket_.reset();
        server_.reset();
    }

    void server_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // 8080 is the port when the setting names none.
        QTest::newRow("host alone") << "status.example" << "status.example" << 8080;
        QTest::newRow("host and port") << "status.example:18322" << "status.example" << 18322;
        // A port that is no number is not cut off: the whole text stays the host.
        QTest::newRow("bad port") << "status.example:x" << "status.example:x" << 8080;
        // The text after the last colon would pass as a port number here, yet the address must
        // stay whole.
        QTest::newRow("bare IPv6") << "::1" << "::1" << 8080;
    }
    void server()
    {
        QFETCH(QString, setting);
        QFETCH(QString, host);
        QFETCH(int, port);
        socket_->SetServer(setting);
        QCOMPARE(socket_->Host(), host);
        QCOMPARE(int(socket_->Port()), port);
    }

    void exactFrames_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("bytes");
        // The number goes out bare, without the header and length that the commands have.
        QTest::newRow("registration, then all") << "4101" << QByteArray("4101") + frame("<ALL>");
        QTest::newRow("no number: all only") << "" << frame("<ALL>");
    }
    void exactFrames()
    {
        QFETCH(QString, number);
        QFETCH(QByteArray, bytes);
        connectTo(number);
        // Received() holds one entry per connection, with that connection's bytes joined.
        QCOMPARE(server_->Received().size(), 1);
        QCOMPARE(server_->Received().first(), bytes);
        // 5 header bytes + 1 length byte + 5 characters = 11.
        QCOMPARE(frame("<ALL>").size(), 11);
    }

    void skipWhenConnected()
    {
        connectTo("4101");
        socket_->SetHotlineNumber("4999");
        socket_->Connect(); // "skip": nothing sent, no new connection
        // TCP keeps the order, so once this check is counted, anything Connect() might have sent
        // would already be in the received bytes.
        QVERIFY(socket_->SendServerCheck()); // the marker after it
        QTRY_COMPARE(server_->Checks(), 1);
        QCOMPARE(server_->Connections(), 1);
        QCOMPARE(server_->Received().first(), QByteArray("4101") + frame("<ALL>") + frame("<CHECK>"));
        // The new number goes with the next connection.
        socket_->ReConnect();
        QTRY_COMPARE(server_->AllRequests(), 2);
        QCOMPARE(server_->Received().at(1), QByteArray("4999") + frame("<ALL>"));
    }

    void checks()
    {
        KessaTalkSocket::Intervals intervals;
        intervals.checkMs = 50;
        intervals.retryMs = 100;
        socket_->SetIntervals(intervals);
        connectTo("4101");
        // Several checks on one connection show that the timer repeats and that a successful check
        // doesn't dial again.
        QTRY_VERIFY_WITH_TIMEOUT(server_->Checks() >= 3, 10000);
        QCOMPARE(server_->Connections(), 1);
        QVERIFY(server_->Received().first().endsWith(frame("<CHECK>")));
    }

    void reconnectTime_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<qint64>("ms");
        // 06:30 is 23400 seconds after midnight; at 00:00:01 there are 23399 left, or 23399000 ms.
        QTest::newRow("just after midnight") << QTime(0, 0, 1) << qint64((6 * 3600 + 30 * 60 - 1) * 1000LL);
        QTest::newRow("exactly 06:30") << QTime(6, 30, 0, 0) << qint64(0);
        // Just past the time the wait runs to the next day: 86400000 - 1 = 86399999 ms. The exact
        // moment above still gives 0.
        QTest::newRow("one millisecond later") << QTime(6, 30, 0, 1) << qint64(24 * 3600 * 1000LL - 1);
        QTest::newRow("evening") << QTime(22, 0) << qint64(8 * 3600 * 1000LL + 30 * 60 * 1000LL);
    }
    void reconnectTime()
    {
        QFETCH(QTime, now);
        QFETCH(qint64, ms);
        const QDateTime at(QDate(2026, 3, 10), now, Qt::UTC);
        // The clock keeps its own copy of the time, so it stays valid after this function returns.
        socket_->SetClock([at] { return at; });
        QCOMPARE(socket_->GetReconnectTimeMilliSEC(), ms);
    }

    void retryAfterError()
    {
        connectTo("4101");
        server_->DropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(server_->AllRequests() >= 2, 10000);
        // The retry registers again without a new SetHotlineNumber: an error doesn't lose the
        // number, whereas Close() does.
        QCOMPARE(server_->Registrations().last(), QStringLiteral("4101"));
    }

    void closeCancelsRetry()
    {
        connectTo("4101");
        QSignalSpy frames(server_.get(), &KessatalkStatusServer::sig_Frame);
        KessaTalkSocket::Intervals intervals;
        intervals.retryMs = 3600000; // armed, not due during the test
        socket_->SetIntervals(intervals);
        server_->DropConnections();
        // The drop reaches the socket through the event loop, so the retry has to be waited for
        // before Close() has something to cancel.
        QTRY_VERIFY(socket_->RetryPending());
        socket_->Close();
        QVERIFY(!socket_->RetryPending());
        QVERIFY(!socket_->IsConnected());
        // Close() also forgets the number, so a later connection registers only if it is set
        // again.
        QCOMPARE(socket_->HotlineNumber(), QString());
    }

    void failedCheckReconnects()
    {
        KessaTalkSocket::Intervals intervals;
        intervals.checkMs = 100;
        // With the retry an hour away, a second "<ALL>" within the time limit has to come from the
        // check.
        intervals.retryMs = 3600000;
        socket_->SetIntervals(intervals);
        connectTo("4101");
        server_->DropConnections();
        // The check tick finds the link gone and dials at once.
        QTRY_VERIFY_WITH_TIMEOUT(server_->AllRequests() >= 2, 10000);
    }

    void keepsBytesAsReceived()
    {
        connectTo("4101");
        QSignalSpy received(socket_.get(), &KessaTalkSocket::sig_ReceiveData);
        server_->Push("12");
        // Waits for the first bytes before pushing more, so the data comes in two reads and has to
        // be joined. false looks at the buffer and leaves it; true also empties it.
        QTRY_VERIFY(!socket_->TakeReceivedData(false).isEmpty());
        server_->Push("34_1\r\n\t56");
        QTRY_COMPARE(socket_->TakeReceivedData(false), QByteArray("1234_1\r\n\t56"));
        QCOMPARE(socket_->TakeReceivedData(true), QByteArray("1234_1\r\n\t56"));
        QCOMPARE(socket_->TakeReceivedData(false), QByteArray());
    }

    // The owner's reader: a record cut anywhere between two reads is whole
    // once its end comes; a zero byte ends the text; a runaway tail goes.
    void statusReader()
    {
        const QByteArray text("4101_1\r\n4102_2,4103_1|");
        const QStringList records { "4101_1", "4102_2", "4103_1" };
        // Includes both ends, where one of the two reads is empty. The text ends with a separator,
        // so no tail may remain at any cut.
        for (int cut = 0; cut <= text.size(); ++cut) {
            HotlineStatusReader reader;
            QStringList parts = reader.Feed(text.left(cut));
            parts += reader.Feed(text.mid(cut));
            QCOMPARE(parts, records);
            QCOMPARE(reader.TailSize(), 0);
        }
        HotlineStatusReader reader;
        // The literal is split after the zero byte because "\002" would be read as one octal
        // escape. The zero ends the text: "41" comes out as a record, and what follows is dropped
        // instead of being joined to it.
        QCOMPARE(reader.Feed(QByteArray("4101_1\r\n41\0" "02_1\r\n", 16)), (QStringList { "4101_1", "41" }));
        // One byte more than the permitted tail and no separator among them: the reader drops it
        // all, so a stream without record ends can't grow its memory.
        QCOMPARE(reader.Feed(QByteArray(HotlineStatusReader::kMaxTail + 1, '7')), QStringList());
        QCOMPARE(reader.TailSize(), 0);
    }

    void allStatesOnConnect()
    {
        // Set before the socket connects, so both states have to come with the answer to "<ALL>".
        server_->SetLine("4101", 1, false);
        server_->SetLine("4102", 2, false);
        connectTo("4101");
        QTRY_COMPARE(socket_->TakeReceivedData(false), QByteArray("4101_1\r\n4102_2\r\n"));
    }
};

ZENTRO_TEST_MAIN(TestHotlineSocket)
#include "tst_hotlinesocket.moc"
