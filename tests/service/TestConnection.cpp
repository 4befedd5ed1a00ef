#include "TestConnection.h"

#include "TestService.h"

#include <QHash>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

QByteArray reasonPhrase(int status)
{
    static const QHash<int, QByteArray> phrases {
        { 100, "Continue" },
        { 200, "OK" },
        { 201, "Created" },
        { 202, "Accepted" },
        { 204, "No Content" },
        { 206, "Partial Content" },
        { 301, "Moved Permanently" },
        { 302, "Found" },
        { 303, "See Other" },
        { 304, "Not Modified" },
        { 307, "Temporary Redirect" },
        { 308, "Permanent Redirect" },
        { 400, "Bad Request" },
        { 401, "Unauthorized" },
        { 403, "Forbidden" },
        { 404, "Not Found" },
        { 405, "Method Not Allowed" },
        { 409, "Conflict" },
        { 410, "Gone" },
        { 412, "Precondition Failed" },
        { 413, "Payload Too Large" },
        { 416, "Range Not Satisfiable" },
        { 429, "Too Many Requests" },
        { 431, "Request Header Fields Too Large" },
        { 500, "Internal Server Error" },
        { 502, "Bad Gateway" },
        { 503, "Service Unavailable" },
        { 504, "Gateway Timeout" },
    };
    return phrases.value(status, "Status");
}

bool hasNoBody(int status)
{
    return (status >= 100 && status < 200) || status == 204 || status == 304;
}

} // namespace

TestConnection::TestConnection(QTcpSocket* socket, quint64 id, bool tls, TestService* service,
                               QObject* parent)
    : QObject(parent), m_socket(socket), m_id(id), m_tls(tls), m_service(service)
{
    m_socket->setParent(this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early; a delay is a minimum
    connect(&m_timer, &QTimer::timeout, this, &TestConnection::onTimer);
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &TestConnection::onTimeLimit);
    connect(m_socket, &QTcpSocket::readyRead, this, &TestConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &TestConnection::pumpGenerated);
    m_parser.setSinkCheck([service](const TestRequest& head) {
        return service->isUploadSink(head.method, head.rawPath);
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &TestConnection::cleanUp);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // A failed handshake or reset leaves nothing worth keeping.
        if (m_state != Closing)
            m_socket->abort();
        cleanUp();
    });
    enterIdle();
}

void TestConnection::answerHeld(const TestReply& reply)
{
    if (m_state != Holding)
        return;
    m_timer.stop();
    respond(reply);
}

void TestConnection::shutdown()
{
    if (m_state == Closed)
        return;
    m_socket->abort();
    cleanUp(); // abort() emits disconnected() only when the socket was still connected
}

void TestConnection::cleanUp()
{
    if (m_state == Closed)
        return;
    const bool wasHolding = m_state == Holding;
    m_state = Closed;
    m_timer.stop();
    m_timeLimit.stop();
    if (wasHolding)
        m_service->releaseHeld(m_id);
    // After the release: whoever sees the count sees what the end changed.
    --m_service->m_openConnections;
    m_service->m_endedConnectionCount.fetchAndAddRelease(1);
    deleteLater();
}

void TestConnection::onReadyRead()
{
    if (m_stalled)
        return;
    if (m_early || m_state == Closed || m_state == Closing) {
        m_socket->readAll();
        return;
    }
    const QByteArray data = m_socket->readAll();
    m_parser.feed(data);
    if (m_state == Idle) {
        if (!m_requestStarted && !data.isEmpty()) {
            // The request gets the whole limit from its first byte on.
            m_requestStarted = true;
            startTimeLimit();
        }
        processRequests();
    } else if (m_parser.bufferedBytes()
               > HttpRequestParser::MaxHeaderBytes + HttpRequestParser::MaxBodyBytes) {
        // Pipelining this much behind an unanswered request is abuse, not a test.
        shutdown();
    }
}

void TestConnection::processRequests()
{
    // send() calls back here when it finishes synchronously; the flag turns that
    // recursion into iterations of this loop.
    if (m_processing)
        return;
    m_processing = true;
    while (m_state == Idle) {
        const HttpRequestParser::Status status = m_parser.parse();
        if (status == HttpRequestParser::NeedMore) {
            if (m_parser.takeContinueRequest())
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            if (m_parser.inSinkBody()) {
                // A sink's body waits in the system, not here, when this
                // thread falls behind the client: a large upload holds no
                // more than this of it.
                m_socket->setReadBufferSize(1024 * 1024);
                const TestRequest& head = m_parser.pending();
                const qint64 after = m_service->earlyAnswerAfter(head.method, head.rawPath);
                if (after >= 0 && head.sinkBytes >= after)
                    answerEarly();
            }
            break;
        }
        if (status == HttpRequestParser::Failed) {
            sendError(m_parser.errorStatus());
            break;
        }
        TestRequest request = m_parser.takeRequest();
        m_socket->setReadBufferSize(0);
        m_keepAlive = m_parser.keepAlive();

        int holdMs = -1;
        const TestReply reply = dispatchCurrent(request, &holdMs);
        if (m_state == Closed)
            break; // the handler closed the service
        if (holdMs >= 0) {
            m_state = Holding;
            m_pending = reply;
            m_timer.start(holdMs);
        } else {
            respond(reply);
        }
    }
    m_processing = false;
}

void TestConnection::respond(const TestReply& reply)
{
    if (reply.delayMs > 0) {
        m_state = Delaying;
        m_pending = reply;
        m_timer.start(reply.delayMs);
        return;
    }
    send(reply);
}

void TestConnection::enterIdle()
{
    m_state = Idle;
    m_requestStarted = m_parser.bufferedBytes() > 0;
    startTimeLimit();
}

void TestConnection::startTimeLimit()
{
    const int limit = m_service->requestTimeLimit();
    if (limit > 0)
        m_timeLimit.start(limit);
    else
        m_timeLimit.stop();
}

void TestConnection::onTimeLimit()
{
    if (m_state != Idle)
        return;
    if (m_requestStarted)
        emit m_service->requestAnswered(TestRequest(), 0);
    shutdown();
}

void TestConnection::onTimer()
{
    if (m_state == Delaying) {
        send(m_pending);
    } else if (m_state == Holding) {
        // A push may have claimed the request in the meantime; its answer is on the way.
        if (m_service->releaseHeld(m_id))
            respond(m_pending);
    }
}

void TestConnection::send(const TestReply& reply)
{
    if (m_state == Closed)
        return;
    switch (reply.kind) {
    case TestReply::Drop:
        emit m_service->requestAnswered(m_current, 0);
        closeAfterWrite();
        return;
    case TestReply::NeverAnswer:
        m_state = Silent;
        return;
    case TestReply::RawAnswer:
        emit m_service->requestAnswered(m_current, reply.status);
        m_socket->write(reply.body);
        closeAfterWrite();
        return;
    case TestReply::Reset:
        emit m_service->requestAnswered(m_current, 0);
        m_state = Closing;
        m_timer.stop();
        m_timeLimit.stop();
        m_socket->write(reply.body);
        m_socket->flush();
        // The bytes reach the peer before the reset, which would drop them from the buffer.
        QTimer::singleShot(reply.body.isEmpty() ? 0 : 50, this, [this] {
            if (m_state == Closed)
                return;
            const linger hard { 1, 0 };
            setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            m_socket->abort();
            cleanUp();
        });
        return;
    case TestReply::Normal:
    case TestReply::DropMidBody:
    case TestReply::Hold: // dispatch() has turned a hold into its timeout answer
        break;
    }
    emit m_service->requestAnswered(m_current, reply.status);

    const bool dropMidBody = reply.kind == TestReply::DropMidBody;
    m_linger = m_early && reply.kind == TestReply::Normal;
    const bool close = !m_keepAlive || dropMidBody || reply.closeDelimited
        || reply.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    const QByteArray body = hasNoBody(reply.status) ? QByteArray() : reply.body;
    const bool generated = reply.generatedSize >= 0 && !hasNoBody(reply.status);
    const qint64 bodySize = generated ? reply.generatedSize : body.size();

    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    if (!reply.hasHeader("Content-Length") && !reply.closeDelimited)
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    if (bodySize > 0 && !reply.hasHeader("Content-Type"))
        head += "Content-Type: application/octet-stream\r\n";
    if (close && !reply.hasHeader("Connection"))
        head += "Connection: close\r\n";
    head += "\r\n";

    // The socket buffers and drains on its own, so even a large body never blocks the loop.
    m_socket->write(head);
    if (generated && m_current.method != "HEAD") {
        m_state = Streaming;
        m_generatedSize = dropMidBody ? qMin<qint64>(bodySize, qMax(0, reply.sendBytesBeforeDrop)) : bodySize;
        // The body's own first bytes, then the generated ones from there on.
        const QByteArray start = body.left(int(qMin<qint64>(body.size(), m_generatedSize)));
        m_socket->write(start);
        m_generatedOffset = start.size();
        m_closeAfterStream = close;
        pumpGenerated();
        return;
    }
    if (m_current.method != "HEAD")
        m_socket->write(dropMidBody ? body.left(qMax(0, reply.sendBytesBeforeDrop)) : body);
    endAnswer(close);
}

TestReply TestConnection::dispatchCurrent(TestRequest& request, int* holdMs)
{
    request.tls = m_tls;
    request.peerPort = m_socket->peerPort();
    m_timeLimit.stop();
    m_state = Dispatching;
    const TestReply reply = m_service->dispatch(m_id, request, holdMs);
    m_current = request;
    m_current.body.clear();
    m_current.parts.clear();
    return reply;
}

void TestConnection::answerEarly()
{
    TestRequest request = m_parser.takeUnfinished();
    m_early = true;
    m_keepAlive = false;
    int holdMs = -1;
    const TestReply reply = dispatchCurrent(request, &holdMs);
    if (m_state == Closed)
        return;
    if (reply.kind == TestReply::NeverAnswer) {
        // Nothing more is read: the client's bytes pile up until it stalls.
        m_stalled = true;
        m_socket->setReadBufferSize(1);
        m_state = Silent;
        return;
    }
    respond(reply);
}

void TestConnection::endAnswer(bool close)
{
    if (close && m_linger) {
        // As real servers do after refusing a body early: the answer goes
        // out and the rest of the body is read and dropped until the client
        // closes, so that no reset takes the answer with it.
        m_state = Closing;
        QTimer::singleShot(10000, this, [this] {
            if (m_state == Closing)
                shutdown();
        });
        return;
    }
    if (close) {
        closeAfterWrite();
    } else {
        enterIdle();
        processRequests();
    }
}

void TestConnection::pumpGenerated()
{
    if (m_state != Streaming)
        return;
    // A few chunks ahead of the socket: enough to keep it busy, never the whole body.
    constexpr int kChunk = 256 * 1024;
    while (m_generatedOffset < m_generatedSize && m_socket->bytesToWrite() < 4 * kChunk) {
        const int n = int(qMin<qint64>(kChunk, m_generatedSize - m_generatedOffset));
        m_socket->write(TestReply::GeneratedBytes(m_generatedOffset, n));
        m_generatedOffset += n;
    }
    if (m_generatedOffset < m_generatedSize)
        return;
    m_state = Dispatching;
    endAnswer(m_closeAfterStream);
}

void TestConnection::sendError(int status)
{
    m_keepAlive = false;
    m_current = TestRequest();
    send(TestReply::raw("{\"error\":\"" + reasonPhrase(status).toLower().replace(' ', '_') + "\"}", status));
}

void TestConnection::closeAfterWrite()
{
    m_state = Closing;
    m_timer.stop();
    m_timeLimit.stop();
    // Waits for the written bytes to drain, then emits disconnected() -> cleanUp().
    m_socket->disconnectFromHost();
}
