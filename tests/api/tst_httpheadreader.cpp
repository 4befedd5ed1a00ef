// The reader of an answer's head, which every request's answer goes
// through: a head reads the same whether it comes whole, a byte at a time
// or in odd pieces; interim answers are skipped; a broken or hostile head
// ends in an error with bounded memory, never in a body framed by a guess.

#include "TestMain.h"
#include "api/HttpHeadReader.h"

#include <QtTest>

namespace {

// What one run of a reader leaves behind. A length of -1 stands for no usable length: none was
// given, chunks replace it, or the status allows no body.
struct Outcome
{
    HttpHeadReader::State state = HttpHeadReader::Head;
    int status = 0;
    qint64 length = -1;
    QByteArray header; // of X-Test
};

// Feeds the head in pieces of `piece` bytes (0: whole).
Outcome read(const QByteArray& head, int piece)
{
    HttpHeadReader reader;
    Outcome out;
    // At least 1, so the loop's step can never be zero.
    const int step = piece > 0 ? piece : qMax(1, head.size());
    // Feeding stops once the reader leaves Head, so a failed reader gets no further pieces. The
    // last piece is trimmed to what remains: a head of 19 bytes in pieces of 7 goes in as 7, 7 and
    // 5.
    for (int at = 0; at < head.size() && reader.state() == HttpHeadReader::Head; at += step)
        reader.Feed(head.constData() + at, qMin(step, head.size() - at));
    out.state = reader.state();
    out.status = reader.Status();
    out.length = reader.ContentLength();
    // Asked for in lower case while the heads spell it X-Test, so every row that expects a value
    // also checks that names match regardless of case.
    out.header = reader.Header("x-test");
    return out;
}

} // namespace

// Lets the enum travel as a column through addColumn and QFETCH. The macro must stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HttpHeadReader::State)

class TestHttpHeadReader : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with pieces() by the _data suffix and runs that slot once per row. The
    // values of a row must follow the order and the exact types of the columns, hence the qint64
    // casts.
    void pieces_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<HttpHeadReader::State>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("header");
        const auto done = HttpHeadReader::Done;
        const auto failed = HttpHeadReader::Failed;
        const auto head = HttpHeadReader::Head;
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nX-Test: a\r\nContent-Length: 5\r\n\r\n")
                                << done << 200 << qint64(5) << QByteArray("a");
        // Repeats are accepted, both as a list in one header and as a second header, as long as
        // every value agrees.
        QTest::newRow("the same length twice")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5, 5\r\nContent-Length: 5\r\n\r\n") << done
            << 200 << qint64(5) << QByteArray();
        QTest::newRow("chunks win over a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: gzip, chunked\r\n\r\n")
            << done << 200 << qint64(-1) << QByteArray();
        QTest::newRow("to the close")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n") << done << 200 << qint64(-1) << QByteArray();
        // Without the blank line the state stays Head, yet the status and the header lines already
        // completed can be read.
        QTest::newRow("not whole yet")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Test: a\r\n") << head << 200 << qint64(-1) << QByteArray("a");
        // X-Test must read "final": headers of a skipped interim answer may not leak into the real
        // one.
        QTest::newRow("interim answers skipped")
            << QByteArray("HTTP/1.1 100 Continue\r\nX-Test: interim\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n"
                          "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"
                          "HTTP/1.1 200 OK\r\nX-Test: final\r\nContent-Length: 1\r\n\r\n")
            << done << 200 << qint64(1) << QByteArray("final");
        // The stated length of 10 is reported as -1, the same value as for a body that runs to the
        // close, so only the status tells the two apart.
        QTest::newRow("no body for 204 and 304, whatever the length says")
            << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n") << done << 304
            << qint64(-1) << QByteArray();
        // An empty line before the status line is skipped, and the fold's line end and two spaces
        // shrink to a single space.
        QTest::newRow("bare line ends and a folded header")
            << QByteArray("\r\nHTTP/1.1 200 OK\nX-Test: one\n  two\nContent-Length: 1\n\n") << done << 200
            << qint64(1) << QByteArray("one two");
        // Status 0 shows that the status line itself was refused; failures in later lines keep the
        // 200 already read.
        QTest::newRow("not HTTP") << QByteArray("SMTP ready\r\n\r\n") << failed << 0 << qint64(-1)
                                  << QByteArray();
        QTest::newRow("HTTP/2 status line")
            << QByteArray("HTTP/2 200\r\n\r\n") << failed << 0 << qint64(-1) << QByteArray();
        QTest::newRow("status of two digits")
            << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << failed << 0 << qint64(-1) << QByteArray();
        QTest::newRow("status glued to its reason")
            << QByteArray("HTTP/1.1 200OK\r\n\r\n") << failed << 0 << qint64(-1) << QByteArray();
        QTest::newRow("header without a colon")
            << QByteArray("HTTP/1.1 200 OK\r\nbroken\r\n\r\n") << failed << 200 << qint64(-1) << QByteArray();
        QTest::newRow("space in a header name") << QByteArray("HTTP/1.1 200 OK\r\nX Test: a\r\n\r\n")
                                                << failed << 200 << qint64(-1) << QByteArray();
        QTest::newRow("fold before any header") << QByteArray("HTTP/1.1 200 OK\r\n folded\r\n\r\n") << failed
                                                << 200 << qint64(-1) << QByteArray();
        QTest::newRow("lengths disagree")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n") << failed
            << 200 << qint64(-1) << QByteArray();
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n")
                                         << failed << 200 << qint64(-1) << QByteArray();
        QTest::newRow("length with a sign") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\n")
                                            << failed << 200 << qint64(-1) << QByteArray();
        // The largest qint64 is 9223372036854775807, 19 digits long, so this value must be refused
        // rather than wrap.
        QTest::newRow("length of 20 digits")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n") << failed << 200
            << qint64(-1) << QByteArray();
        // Without chunked as the last coding nothing marks the end of the body, so this fails
        // instead of being read to the close.
        QTest::newRow("transfer coding not chunked")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n") << failed << 200 << qint64(-1)
            << QByteArray();
        // Of the 1xx answers here, 101 alone is not skipped: no further HTTP head has to follow
        // it.
        QTest::newRow("protocol switch") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << failed
                                         << 101 << qint64(-1) << QByteArray();
    }

    void pieces()
    {
        QFETCH(QByteArray, head);
        QFETCH(HttpHeadReader::State, state);
        QFETCH(int, status);
        QFETCH(qint64, length);
        QFETCH(QByteArray, header);
        // Each size gets a fresh reader. Pieces of one byte split every line end between two
        // calls, while 2 and 7 put the cuts at varying places.
        for (const int piece : { 0, 1, 2, 7 }) {
            const Outcome out = read(head, piece);
            // QVERIFY2 rather than QCOMPARE, so that a failure names the piece size that caused
            // it.
            QVERIFY2(out.state == state,
                     qPrintable(QStringLiteral("pieces of %1: state %2").arg(piece).arg(out.state)));
            QCOMPARE(out.status, status);
            // A length means something only once the head is done; in the other rows the column
            // just fills its place.
            if (state == HttpHeadReader::Done)
                QCOMPARE(out.length, length);
            QCOMPARE(out.header, header);
        }
    }

    // A head that never ends, or a line that never ends, stops at its bound
    // instead of taking all that comes.
    void bounds_data()
    {
        // The start is fed once, then the filler over and over; neither ever contains the blank
        // line that would end the head.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("filler");
        QTest::newRow("head lines") << QByteArray("HTTP/1.1 200 OK\r\n")
                                    << QByteArray("X-Fill: 0123456789\r\n");
        QTest::newRow("one head line")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Fill: ") << QByteArray("0123456789");
    }

    void bounds()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, filler);
        HttpHeadReader reader;
        reader.Feed(start.constData(), start.size());
        qint64 fed = 0;
        // The cap of 1 MiB makes a reader without a bound fail the check below instead of looping
        // forever.
        while (reader.state() == HttpHeadReader::Head && fed < 1024 * 1024) {
            reader.Feed(filler.constData(), filler.size());
            fed += filler.size();
        }
        QCOMPARE(reader.state(), HttpHeadReader::Failed);
        // One filler of slack, because the piece that crosses the bound is counted whole.
        QVERIFY(fed <= HttpHeadReader::kMaxHeadBytes + filler.size());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
ZENTRO_TEST_MAIN(TestHttpHeadReader)
#include "tst_httpheadreader.moc"
