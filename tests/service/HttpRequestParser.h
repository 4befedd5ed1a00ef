#pragma once

#include "TestRequest.h"

#include <QByteArray>

#include <functional>

// Incremental HTTP/1.x request parser: feed() what arrives, parse() until it
// says Ready, takeRequest(), repeat. Sizes are bounded, so a hostile or broken
// client ends in Failed with the status to answer instead of unbounded memory.
class HttpRequestParser
{
public:
    enum Status { NeedMore, Ready, Failed };

    static constexpr int MaxHeaderBytes = 64 * 1024;
    // Room for the largest upload the program sends (100 MiB) and its form.
    static constexpr qint64 MaxBodyBytes = qint64(112) * 1024 * 1024;

    // Asked once a request's head is in: true makes its body a sink's, which
    // is counted and dropped as it arrives (no size bound), keeping its head.
    void setSinkCheck(std::function<bool(const TestRequest&)> check) { m_sinkCheck = std::move(check); }

    void feed(const QByteArray& data);
    Status parse();
    TestRequest takeRequest();

    bool keepAlive() const { return m_keepAlive; } // of the last completed request
    bool takeContinueRequest(); // once, when the client waits for "100 Continue"
    int errorStatus() const { return m_errorStatus; } // 400, 413 or 431 after Failed
    qint64 bufferedBytes() const { return m_buffer.size(); }
    // A sink's body is being read: its head and the bytes counted so far.
    bool inSinkBody() const { return m_sink && m_state != Head && m_state != Done && m_state != Error; }
    const TestRequest& pending() const { return m_request; }
    // Ends the request being read where it stands (answered early); the
    // parser takes nothing more.
    TestRequest takeUnfinished();

private:
    enum State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done, Error };

    Status fail(int status);
    bool parseHead(const QByteArray& head);
    bool startBody();
    void finish();
    void takeBodyBytes();
    bool takeLine(QByteArray* line);

    QByteArray m_buffer;
    State m_state = Head;
    TestRequest m_request;
    qint64 m_remaining = 0;
    int m_scanned = 0; // bytes of the buffer already searched for the end of the head
    int m_trailerBytes = 0;
    bool m_http11 = true;
    bool m_keepAlive = true;
    bool m_continue = false;
    int m_errorStatus = 0;
    std::function<bool(const TestRequest&)> m_sinkCheck;
    bool m_sink = false; // the body being read is a sink's
};
