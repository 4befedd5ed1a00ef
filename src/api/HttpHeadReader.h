#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Reads the head of one HTTP/1.x answer as its lines arrive: the status
// line and the headers, informational answers (1xx) skipped, a protocol
// switch refused, the framing headers checked (lengths that disagree or are
// not numbers, a transfer coding other than chunked), so that a broken or
// hostile server ends in an error, never in a body read by a guess. The
// head is bounded: no server holds more than kMaxHeadBytes of it in memory.
class HttpHeadReader
{
public:
    enum State { Head, Done, Failed };
    static constexpr int kMaxHeadBytes = 64 * 1024;

    // Takes bytes of the head (whole lines or pieces of them); bytes after
    // the final head are not read.
    State Feed(const char* data, qint64 size);

    State state() const { return state_; }
    // The answer's final head is read.
    bool HeadDone() const { return state_ == Done; }
    QString ErrorText() const { return error_; }

    int Status() const { return status_; }
    const QByteArray& Reason() const { return reason_; }
    const QList<QPair<QByteArray, QByteArray>>& Headers() const { return headers_; }
    QByteArray Header(const QByteArray& name) const; // case-insensitive; empty when absent
    // The body's announced length, or -1 when it is chunked, runs to the
    // close or there is none.
    qint64 ContentLength() const { return length_; }
    // A body follows this head (not a 204 or 304).
    bool HasBody() const { return hasBody_; }

private:
    State Fail(const QString& text);
    // Takes the line pending_ holds, without its "\n" or "\r\n".
    void TakeLine(QByteArray& line);
    bool ReadLine(const QByteArray& line);
    bool CheckFraming();

    State state_ = Head;
    QByteArray pending_; // a line not complete yet
    int headBytes_ = 0;
    bool statusRead_ = false;
    int status_ = 0;
    QByteArray reason_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    qint64 length_ = -1;
    bool hasBody_ = true;
    QString error_;
};
