#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Reads one HTTP/1.x answer as its bytes arrive: the status line and the
// headers, then the body by its length, in chunks, or up to the close of
// the connection. Informational answers (1xx) are skipped. The head is
// bounded, so a broken or hostile server ends in an error, not in unbounded
// memory; the body goes to the caller as it comes.
class HttpReplyReader
{
public:
    enum State { Head, Body, Done, Failed };
    static constexpr int kMaxHeadBytes = 64 * 1024;

    // Takes the bytes that arrived; body bytes are appended to `body`.
    // Bytes after a complete answer are ignored.
    State Feed(const char* data, qint64 size, QByteArray& body);
    // The connection closed: a body that runs to the close is complete
    // now; anything else still open is cut.
    State Close();

    State state() const { return state_; }
    // The answer's final head is read (also when its body failed later).
    bool HeadDone() const { return headDone_; }
    // The connection closed before the answer's end.
    bool Cut() const { return cut_; }
    QString ErrorText() const { return error_; }

    int Status() const { return status_; }
    const QByteArray& Reason() const { return reason_; }
    const QList<QPair<QByteArray, QByteArray>>& Headers() const { return headers_; }
    QByteArray Header(const QByteArray& name) const; // case-insensitive; empty when absent
    // The body's announced length, or -1 when it is chunked or runs to the close.
    qint64 ContentLength() const { return framing_ == Length ? length_ : -1; }
    qint64 BodyBytes() const { return bodyBytes_; }

private:
    enum Framing { None, Length, Chunked, UntilClose };
    enum ChunkStep { ChunkSize, ChunkData, ChunkEnd, Trailer };

    State Fail(const QString& text);
    // Takes the line pending_ holds, without its "\n" or "\r\n".
    void TakeLine(QByteArray& line);
    // One line of the head or of the chunked framing; false when the answer failed.
    bool ReadHeadLine(const QByteArray& line);
    bool StartBody();
    void ReadBody(const char*& data, qint64& size, QByteArray& body);

    State state_ = Head;
    QByteArray pending_; // head or chunk lines not complete yet
    int headBytes_ = 0;
    bool statusRead_ = false;
    bool headDone_ = false;
    int status_ = 0;
    QByteArray reason_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    Framing framing_ = None;
    ChunkStep chunkStep_ = ChunkSize;
    qint64 length_ = -1;
    qint64 remaining_ = 0; // of the length, or of the current chunk
    qint64 bodyBytes_ = 0;
    bool cut_ = false;
    QString error_;
};
