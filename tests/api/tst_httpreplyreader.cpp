// The answer reader of the upload transport: an answer reads the same
// whether it comes whole, a byte at a time or in odd pieces, and a broken
// one ends in an error with bounded memory.

#include "TestMain.h"
#include "api/HttpReplyReader.h"

#include <QtTest>

namespace {

// What one run leaves behind: the reader's final answers plus the body bytes gathered over all its
// Feed calls.
struct Outcome
{
    HttpReplyReader::State state = HttpReplyReader::Head;
    int status = 0;
    QByteArray body;
    QByteArray header; // of X-Test
    bool cut = false;
};

// Feeds the answer in pieces of `piece` bytes (0: whole), then, when asked,
// closes the connection.
Outcome read(const QByteArray& answer, int piece, bool close)
{
    HttpReplyReader reader;
    Outcome out;
    const int step = piece > 0 ? piece : qMax(1, answer.size());
    // The loop does not look at the state, so bytes go on arriving after Done or Failed, and the
    // rows check that these change nothing. All calls share out.body, so the body has to grow from
    // piece to piece.
    for (int at = 0; at < answer.size(); at += step)
        reader.Feed(answer.constData() + at, qMin(step, answer.size() - at), out.body);
    // Closing comes after the last byte, as on a real connection. It completes a body that runs to
    // the close and fails an answer that is still unfinished.
    if (close)
        reader.Close();
    out.state = reader.state();
    out.status = reader.Status();
    out.header = reader.Header("x-test");
    out.cut = reader.Cut();
    return out;
}

} // namespace

// Needed for the state column of the table, and placed at global scope as the macro demands.
Q_DECLARE_METATYPE(HttpReplyReader::State)

class TestHttpReplyReader : public QObject
{
    Q_OBJECT
private slots:
    // Supplies the rows for pieces(). The close column says whether the connection ends after the
    // last byte.
    void pieces_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("close");
        QTest::addColumn<HttpReplyReader::State>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("header");
        const auto done = HttpReplyReader::Done;
        const auto failed = HttpReplyReader::Failed;
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nX-Test: a\r\nContent-Length: 5\r\n\r\nhello")
                                << false << done << 200 << QByteArray("hello") << QByteArray("a");
        // In pieces of one byte the E arrives when the reader is already Done, and the body must
        // still be "ok".
        QTest::newRow("length, bytes after it ignored")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA") << false << done << 200
            << QByteArray("ok") << QByteArray();
        // Chunk sizes are hexadecimal: 10 means 16 bytes, so the body is 3 + 16 = 19 bytes. The
        // extension after the semicolon is dropped and the trailer is read past before Done. The
        // gzip coding is not undone here; the bytes come out as they were sent.
        QTest::newRow("chunks, extensions, trailer")
            << QByteArray("HTTP/1.1 201 Created\r\nTransfer-Encoding: gzip, chunked\r\n\r\n"
                          "3;a=b\r\nabc\r\n10\r\n0123456789abcdef\r\n0\r\nX-Trailer: t\r\n\r\n")
            << false << done << 201 << QByteArray("abc0123456789abcdef") << QByteArray();
        QTest::newRow("chunks win over a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n")
            << false << done << 200 << QByteArray("hi") << QByteArray();
        QTest::newRow("to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nuntil the end") << true << done << 200
                                      << QByteArray("until the end") << QByteArray();
        // The same framing without the close: the state stays Body, though the bytes so far have
        // already been handed out.
        QTest::newRow("to the close, still open")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\npart") << false << HttpReplyReader::Body << 200
            << QByteArray("part") << QByteArray();
        QTest::newRow("interim answers skipped")
            << QByteArray("HTTP/1.1 100 Continue\r\nX-Test: interim\r\n\r\nHTTP/1.1 103 Early Hints\r\n\r\n"
                          "HTTP/1.1 200 OK\r\nX-Test: final\r\nContent-Length: 1\r\n\r\nx")
            << false << done << 200 << QByteArray("x") << QByteArray("final");
        // Done comes at the blank line; waiting for the 10 promised bytes would hang, since none
        // follow.
        QTest::newRow("no body for 204 and 304")
            << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n") << false << done << 204
            << QByteArray() << QByteArray();
        QTest::newRow("bare line ends and a folded header")
            << QByteArray("\r\nHTTP/1.1 200 OK\nX-Test: one\n  two\nContent-Length: 1\n\n!") << false << done << 200
            << QByteArray("!") << QByteArray("one two");
        // A length of 0 differs from no length at all: the answer is Done at once, without a
        // close.
        QTest::newRow("empty length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") << false << done
                                      << 200 << QByteArray() << QByteArray();
        // The status line was whole, so 200 survives the failure.
        QTest::newRow("cut in the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << true << failed << 200
                                         << QByteArray() << QByteArray();
        // Only 3 of 9 bytes came. They stay in the body, so a caller must look at the state before
        // trusting it.
        QTest::newRow("cut in the body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc") << true
                                         << failed << 200 << QByteArray("abc") << QByteArray();
        // Chunk data is passed on as it arrives, not when the chunk is complete: 2 of 5 bytes are
        // already in the body.
        QTest::newRow("cut in the chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab") << true << failed << 200
            << QByteArray("ab") << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("SMTP ready\r\n\r\n") << false << failed << 0 << QByteArray()
                                  << QByteArray();
        QTest::newRow("status of two digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << false << failed << 0
                                              << QByteArray() << QByteArray();
        QTest::newRow("status glued to its reason") << QByteArray("HTTP/1.1 200OK\r\n\r\n") << false << failed << 0
                                                    << QByteArray() << QByteArray();
        QTest::newRow("space in a header name")
            << QByteArray("HTTP/1.1 200 OK\r\nX Test: a\r\n\r\n") << false << failed << 200 << QByteArray()
            << QByteArray();
        QTest::newRow("fold before any header")
            << QByteArray("HTTP/1.1 200 OK\r\n folded\r\n\r\n") << false << failed << 200 << QByteArray()
            << QByteArray();
        // The failure falls at the end of the head, so the bytes after it never reach the body.
        QTest::newRow("lengths disagree")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << false << failed
            << 200 << QByteArray() << QByteArray();
        QTest::newRow("length with a sign") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\na") << false
                                            << failed << 200 << QByteArray() << QByteArray();
        // Nineteen digits can still be too many: the largest signed 64-bit number is
        // 9223372036854775807.
        QTest::newRow("length of 19 digits")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9999999999999999999\r\n\r\n") << false << failed
            << 200 << QByteArray() << QByteArray();
        // Fifteen hex digits stay below 2^60, while the sixteen here make 2^64 - 1, which no
        // signed 64-bit number can hold.
        QTest::newRow("chunk size beyond 15 digits")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n") << false
            << failed << 200 << QByteArray() << QByteArray();
        QTest::newRow("chunk size not hex")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-1\r\n") << false << failed << 200
            << QByteArray() << QByteArray();
        // After the two bytes "ab" a line end must follow; the X fails the answer, but "ab" has
        // been delivered by then.
        QTest::newRow("chunk without its line end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n0\r\n\r\n") << false
            << failed << 200 << QByteArray("ab") << QByteArray();
        QTest::newRow("transfer coding not chunked")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n") << false << failed << 200
            << QByteArray() << QByteArray();
        QTest::newRow("protocol switch") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << false
                                         << failed << 101 << QByteArray() << QByteArray();
    }

    void pieces()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, close);
        QFETCH(HttpReplyReader::State, state);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, header);
        // Each size runs with a new reader and an empty body, and has to give the same result.
        for (const int piece : { 0, 1, 2, 7 }) {
            const Outcome out = read(answer, piece, close);
            QVERIFY2(out.state == state, qPrintable(QStringLiteral("pieces of %1: state %2").arg(piece).arg(out.state)));
            QCOMPARE(out.status, status);
            QCOMPARE(out.body, body);
            QCOMPARE(out.header, header);
            // Derived instead of kept in a column: a failure counts as cut only where the
            // connection was closed on an unfinished answer. This works because every row that
            // breaks the format leaves close false.
            QCOMPARE(out.cut, close && state == HttpReplyReader::Failed);
        }
    }

    // A head that never ends, a line that never ends, a trailer that never
    // ends: each stops at its bound instead of taking all that comes.
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("filler");
        QTest::newRow("head lines") << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Fill: 0123456789\r\n");
        QTest::newRow("one head line") << QByteArray("HTTP/1.1 200 OK\r\nX-Fill: ") << QByteArray("0123456789");
        // The start ends inside the size line, so the filler keeps lengthening the extensions of a
        // chunk of size 1 whose data never begins.
        QTest::newRow("chunk size line")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1") << QByteArray("; ext=xxxxxx");
        // The last chunk, of size 0, is already in the start, so each filler is one more whole
        // trailer line.
        QTest::newRow("trailer lines") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n")
                                       << QByteArray("X-Trailer: 0123456789\r\n");
    }

    void bounds()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, filler);
        HttpReplyReader reader;
        QByteArray body;
        reader.Feed(start.constData(), start.size(), body);
        int fed = 0;
        // The loop waits for Failed rather than for the end of Head, because the chunked rows have
        // left the head before the filler starts. The cap of 1 MiB ends the test if no bound
        // exists.
        while (reader.state() != HttpReplyReader::Failed && fed < 1024 * 1024) {
            reader.Feed(filler.constData(), filler.size(), body);
            fed += filler.size();
        }
        QCOMPARE(reader.state(), HttpReplyReader::Failed);
        // The bound of the head holds for the size line and the trailer too, with one filler of
        // slack for the piece that crosses it.
        QVERIFY(fed <= HttpReplyReader::kMaxHeadBytes + filler.size());
        // No row gets as far as body data, so none of the filler may show up as body.
        QVERIFY(body.isEmpty());
    }
};

// As the class with Q_OBJECT is defined in this .cpp, its moc output has to be included here.
ZENTRO_TEST_MAIN(TestHttpReplyReader)
#include "tst_httpreplyreader.moc"
