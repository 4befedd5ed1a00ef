#pragma once

#include "HttpRequestParser.h"
#include "TestReply.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;
class TestService;

// One client connection of the test service: reads requests one at a time,
// hands each to the service and writes the scripted answer. Lives on the
// server's thread; deletes itself once the socket is gone.
class TestConnection : public QObject
{
    Q_OBJECT
public:
    TestConnection(QTcpSocket* socket, quint64 id, bool tls, TestService* service, QObject* parent);

    void answerHeld(const TestReply& reply); // a pushed answer for the held long-poll request
    bool isHolding() const { return m_state == Holding; }
    void shutdown(); // drop the client now

private:
    enum State {
        Idle, // reading the next request
        Dispatching, // the service is producing the answer
        Delaying, // an answer waits for its delay
        Holding, // a long-poll request waits for a push or its timeout
        Silent, // NeverAnswer: waits for the client to give up
        Streaming, // a generated body is written as the socket drains
        Closing, // last bytes being flushed
        Closed
    };

    void onReadyRead();
    void onTimer();
    void onTimeLimit();
    void enterIdle();
    void startTimeLimit();
    void processRequests();
    void respond(const TestReply& reply);
    void send(const TestReply& reply);
    void sendError(int status);
    void closeAfterWrite();
    void pumpGenerated();
    void endAnswer(bool close);
    // Records the request and picks its answer; it becomes m_current, without its body.
    TestReply dispatchCurrent(TestRequest& request, int* holdMs);
    void answerEarly();
    void cleanUp();

    QTcpSocket* m_socket;
    const quint64 m_id;
    const bool m_tls;
    TestService* m_service;
    HttpRequestParser m_parser;
    QTimer m_timer; // delay or hold timeout, whichever is pending
    QTimer m_timeLimit; // while Idle: the service's request time limit
    State m_state = Idle;
    TestReply m_pending;
    TestRequest m_current; // what the answer being made is for, without its body
    bool m_requestStarted = false; // bytes of the next request arrived
    bool m_keepAlive = true;
    bool m_processing = false;
    qint64 m_generatedOffset = 0; // Streaming: bytes of the generated body written
    qint64 m_generatedSize = 0;
    bool m_closeAfterStream = false;
    bool m_early = false; // answered before the body was in: the rest is dropped
    bool m_stalled = false; // an early never() answer: the connection is no longer read
    bool m_linger = false; // an early answer is out: read and drop until the client closes
};
