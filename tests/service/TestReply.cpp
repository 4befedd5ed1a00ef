/*
 * Builds the scripted answers that routes and handlers give out; nothing is sent from here. Each
 * factory starts from a default reply, or from another factory's, and sets the kind and the fields
 * that go with it. The chaining methods change the reply in place and return it, so they can
 * follow a factory call directly.
 */
#include "TestReply.h"

#include <QJsonDocument>

TestReply TestReply::json(const QJsonObject& object, int status)
{
    return raw(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

TestReply TestReply::json(const QJsonArray& array, int status)
{
    return raw(QJsonDocument(array).toJson(QJsonDocument::Compact), status);
}

TestReply TestReply::raw(const QByteArray& body, int status, const QByteArray& contentType)
{
    TestReply reply;
    reply.status = status;
    reply.body = body;
    // An empty contentType leaves the header out altogether.
    if (!contentType.isEmpty())
        reply.headers.append({ "Content-Type", contentType });
    return reply;
}

TestReply TestReply::empty(int status)
{
    TestReply reply;
    reply.status = status;
    return reply;
}

TestReply TestReply::dropped()
{
    TestReply reply;
    reply.kind = Drop;
    return reply;
}

TestReply TestReply::droppedMidBody(const QByteArray& body, int sendBytes, int status)
{
    TestReply reply = raw(body, status, "application/octet-stream");
    reply.kind = DropMidBody;
    reply.sendBytesBeforeDrop = sendBytes;
    return reply;
}

TestReply TestReply::rawAnswer(const QByteArray& bytes)
{
    TestReply reply;
    reply.kind = RawAnswer;
    reply.body = bytes;
    // The status is read from the answer's own first line: in "HTTP/1.1 404 Not Found" the three
    // characters from index 9 are "404". Bytes that do not start like a status line, or hold no
    // number there, give 0.
    reply.status = bytes.startsWith("HTTP/") ? bytes.mid(9, 3).toInt() : 0;
    return reply;
}

TestReply TestReply::reset(const QByteArray& bytesBefore)
{
    TestReply reply;
    reply.kind = Reset;
    reply.body = bytesBefore;
    return reply;
}

TestReply TestReply::never()
{
    TestReply reply;
    reply.kind = NeverAnswer;
    return reply;
}

TestReply TestReply::held(const QString& key, int holdMs, const TestReply& onTimeout,
                          std::function<TestReply()> answer, std::function<bool()> ready)
{
    // Starting from onTimeout keeps its status, headers and body in the reply, so
    // TestService::beginHold() has the timeout answer ready once it sets the kind back to Normal.
    TestReply reply = onTimeout;
    reply.kind = Hold;
    reply.holdKey = key;
    // Kept at 0 or above because a negative hold time means "not held" to the caller of
    // TestService::dispatch().
    reply.holdMs = qMax(0, holdMs);
    reply.wakeAnswer = std::move(answer);
    reply.ready = std::move(ready);
    return reply;
}

TestReply& TestReply::withHeader(const QByteArray& name, const QByteArray& value)
{
    // Appends without replacing: a name added twice is in the list twice, and header() returns the
    // first value.
    headers.append({ name, value });
    return *this;
}

TestReply& TestReply::withDelay(int ms)
{
    delayMs = ms;
    return *this;
}

QByteArray TestReply::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return h.second;
    }
    return QByteArray();
}

bool TestReply::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return true;
    }
    return false;
}

TestReply TestReply::generated(qint64 size, int status, const QByteArray& contentType)
{
    TestReply r;
    r.status = status;
    // A size of 0 still counts as a generated body, since only -1 marks an ordinary one.
    r.generatedSize = qMax<qint64>(0, size);
    r.headers.append({ "Content-Type", contentType });
    return r;
}

TestReply& TestReply::startingWith(const QByteArray& bytes)
{
    body = bytes;
    return *this;
}

TestReply TestReply::sizedFile(const QByteArray& start, qint64 size, char fill)
{
    // Above this a body is not held whole.
    constexpr qint64 kHeldBytes = 32 * 1024 * 1024;
    // A negative size sets no length, so start is taken as the whole body.
    if (size < 0)
        return raw(start, 200, "application/octet-stream");
    // Exactly 32 MiB is still built in memory; one byte more is generated while it is sent, and
    // there the bytes after start follow the generated pattern and not fill.
    if (size > kHeldBytes)
        return generated(size).startingWith(start.left(int(kHeldBytes)));
    // With a start of 10 bytes, size 4 keeps the first four and appends nothing, while size 15
    // appends five fill bytes.
    QByteArray bytes = start.left(int(size));
    bytes.append(int(size - bytes.size()), fill);
    return raw(bytes, 200, "application/octet-stream");
}

QByteArray TestReply::GeneratedBytes(qint64 offset, int n)
{
    // One block made once serves every chunk of up to a mebibyte by copying.
    constexpr int kBlock = 1024 * 1024;
    static const QByteArray block = [] {
        // The 251 extra bytes leave room for the starting shift: a copy begins at index 250 at
        // most and takes up to kBlock bytes, so it stays inside the block.
        QByteArray b(kBlock + 251, Qt::Uninitialized);
        for (int i = 0; i < b.size(); ++i)
            b[i] = char(i % 251);
        return b;
    }();
    // The pattern repeats every 251 bytes, so the offset's remainder is all that matters: offset
    // 500 starts at index 249 and yields 249, 250, 0, 1 and so on.
    if (n >= 0 && n <= kBlock)
        return block.mid(int(offset % 251), n);
    // Larger requests are filled byte by byte with the same pattern; a negative n gives an empty
    // array.
    QByteArray out(qMax(0, n), Qt::Uninitialized);
    int value = int(offset % 251);
    char* p = out.data();
    for (int i = 0; i < out.size(); ++i) {
        p[i] = char(value);
        if (++value == 251)
            value = 0;
    }
    return out;
}

TestReply& TestReply::withoutLength()
{
    closeDelimited = true;
    return *this;
}
