#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <functional>

// A scripted answer of the test service.
struct TestReply
{
    enum Kind {
        Normal,
        Drop, // close the connection without an answer
        DropMidBody, // announce the full body, send sendBytesBeforeDrop bytes of it, close
        NeverAnswer, // hold the request until the client goes away
        Hold, // a handler's long poll: see held()
        RawAnswer, // body holds the whole answer, head included, sent as it stands; then close
        Reset // send body as it stands (nothing, part of a head), then reset the connection
    };

    Kind kind = Normal;
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0; // wait this long before answering (or dropping)
    int sendBytesBeforeDrop = 0;
    QString holdKey; // Hold
    int holdMs = 0; // Hold
    std::function<TestReply()> wakeAnswer; // Hold
    std::function<bool()> ready; // Hold
    // A body made as it is sent, never held whole: generatedSize bytes of
    // GeneratedBytes(), the first of them `body` when it holds any. -1: the
    // body is `body`.
    qint64 generatedSize = -1;
    // No Content-Length: the body ends where the connection closes.
    bool closeDelimited = false;

    static TestReply json(const QJsonObject& object, int status = 200);
    static TestReply json(const QJsonArray& array, int status = 200);
    static TestReply raw(const QByteArray& body, int status = 200,
                         const QByteArray& contentType = "application/json");
    static TestReply empty(int status);
    static TestReply dropped();
    static TestReply droppedMidBody(const QByteArray& body, int sendBytes, int status = 200);
    static TestReply never();
    // The connection reset (a TCP reset, not a close) after these bytes,
    // which may be nothing or a part of an answer.
    static TestReply reset(const QByteArray& bytesBefore = QByteArray());
    // The bytes as the whole answer, status line and headers included (a
    // broken or unusual server); the connection closes after them.
    static TestReply rawAnswer(const QByteArray& bytes);
    // From a handler: the request waits under key until TestService::wake(key),
    // which sends answer() as it is then, or until holdMs pass, which sends
    // onTimeout. ready() is asked once more as the hold begins: when it is
    // true, answer() is sent at once, so a wake just before the hold is not lost.
    static TestReply held(const QString& key, int holdMs, const TestReply& onTimeout,
                          std::function<TestReply()> answer, std::function<bool()> ready);

    // A large body generated while it is sent (see GeneratedBytes), so that
    // gigabytes cost no memory; Content-Length announces `size`.
    static TestReply generated(qint64 size, int status = 200,
                               const QByteArray& contentType = "application/octet-stream");
    // A generated body whose first bytes are these (the rest as generated
    // from there on).
    TestReply& startingWith(const QByteArray& bytes);
    // A file of exactly `size` bytes that begins with `start` (cut to the
    // size, or followed by `fill`; a large one generated as it is sent past
    // its start), as a download of a file listed at that size must be.
    static TestReply sizedFile(const QByteArray& start, qint64 size, char fill = '\0');
    // The n bytes of a generated body from offset on: byte i is i % 251.
    static QByteArray GeneratedBytes(qint64 offset, int n);
    // The body without a Content-Length, ended by closing the connection.
    TestReply& withoutLength();

    TestReply& withHeader(const QByteArray& name, const QByteArray& value);
    TestReply& withDelay(int ms);

    QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray& name) const;
};

Q_DECLARE_METATYPE(TestReply)
