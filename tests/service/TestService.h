#pragma once

#include "TestReply.h"
#include "TestRequest.h"
#include "TestRoute.h"

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

#include <atomic>
#include <functional>

class QThread;
class TestListener;

// A scriptable HTTP/1.1 server on 127.0.0.1 for tests: routes answer with
// scripted replies, and every request is recorded for assertions.
//
// By default it runs on the thread that created it, so the test must spin the
// event loop (QTest::qWait, QSignalSpy::wait, waitForRequests). After
// moveToOwnThread() it runs on an internal thread: handlers run there, and
// every public method stays safe to call from the test thread.
class TestService : public QObject
{
    Q_OBJECT
public:
    using Handler = TestRoute::HandlerFunction;

    explicit TestService(QObject* parent = nullptr);
    ~TestService() override;

    bool listen(quint16 port = 0); // plain HTTP; 0 picks a free port
    bool listenTls(quint16 port = 0); // HTTPS, certificate signed by the test CA
    bool listenTlsUntrusted(quint16 port = 0); // HTTPS, self-signed certificate
    void close(); // stops listening and drops every connection
    quint16 port() const;
    bool isTls() const;
    QString hostAndPort() const; // "127.0.0.1:<port>"
    QUrl url(const QString& pathAndQuery = QString()) const; // "http(s)://127.0.0.1:<port>" + pathAndQuery
    int connectionCount() const; // connections accepted so far

    static QSslCertificate caCertificate();
    static void trustTestCa(); // adds the test CA to the default SSL configuration; idempotent

    // The newest matching route wins; the same method and pattern again replaces it.
    // Patterns: literal segments, "{name}" for one segment, a final "{*name}" for the rest.
    void route(const QByteArray& method, const QString& pattern, const TestReply& reply);
    void route(const QByteArray& method, const QString& pattern, Handler handler);
    void routeSequence(const QByteArray& method, const QString& pattern, const QList<TestReply>& replies);
    void removeRoute(const QByteArray& method, const QString& pattern);
    void clearRoutes();

    // A matching request is held until push() answers it or holdMs passes (then onTimeout is sent).
    void routeLongPoll(const QByteArray& method, const QString& pattern, int holdMs,
                       const TestReply& onTimeout);
    // Answers the oldest held request of that long-poll route, or the next one when none is held.
    void push(const QString& pattern, const TestReply& reply);
    // Answers the oldest request a handler holds under key (TestReply::held);
    // false when none is held.
    bool wake(const QString& key);
    int heldCount(const QString& patternOrKey) const;

    // A connection whose request is not complete this long after it began (or
    // that sends nothing this long after its last answer) is dropped. 0, the
    // default, waits for ever.
    void setRequestTimeLimit(int ms);
    int requestTimeLimit() const;

    // GET and HEAD of the pattern serve data, honouring single byte ranges.
    void routeDownload(const QString& pattern, const QByteArray& data,
                       const QByteArray& contentType = "application/octet-stream");

    QList<TestRequest> requests() const; // every request, in order, matched or not
    QList<TestRequest> requests(const QByteArray& method, const QString& pattern) const;
    TestRequest lastRequest() const;
    int requestCount() const;
    void clearRequests();
    bool waitForRequests(int count, int timeoutMs = 5000); // spins the caller's event loop
    void setRecording(bool on); // off: requests are no longer kept (a long-running service)

    void moveToOwnThread(); // call before listen*()

signals:
    void requestReceived(const TestRequest& request); // emitted on the server's thread
    // Emitted on the server's thread as an answer goes out: status 0 when the
    // connection was dropped instead. A request that could not be read has an
    // empty method.
    void requestAnswered(const TestRequest& request, int status);

private:
    friend class TestConnection;
    friend class TestListener;

    bool startListening(quint16 port, int mode);
    void runOnServerThread(const std::function<void()>& work);
    void addRoute(const TestRoute& route);
    // Server thread: records the request and picks its answer. A holdMs >= 0 on
    // return means "hold it", and the reply is the one to send on timeout.
    TestReply dispatch(quint64 connectionId, TestRequest& request, int* holdMs);
    TestReply beginHold(quint64 connectionId, TestReply reply, int* holdMs);
    bool releaseHeld(quint64 connectionId); // false when a push already claimed it

    struct Held
    {
        quint64 connectionId;
        QString key; // the route pattern, or the handler's hold key
        std::function<TestReply()> wakeAnswer; // handler holds only
    };

    mutable QMutex m_mutex; // guards the routes, requests and held list
    QList<TestRoute> m_routes; // newest last
    QList<TestRequest> m_requests;
    QList<Held> m_held; // oldest first

    TestListener* m_listener;
    QThread* m_thread = nullptr;
    std::atomic<quint16> m_port { 0 };
    std::atomic<bool> m_tls { false };
    QAtomicInt m_connectionCount;
    std::atomic<int> m_requestTimeLimit { 0 };
    std::atomic<bool> m_recording { true };
};
