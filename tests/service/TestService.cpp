/*
 * Runs an HTTP server for tests whose answers come from a route table, and records the requests it
 * gets. The listener and its connections live on one thread, the creator's or a separate one after
 * moveToOwnThread(), and work on them is run or queued there. Routes, path prefixes, held requests
 * and recorded requests are shared between threads under m_mutex. dispatch() picks the answer for
 * a request, newest route first, and calls handlers with the mutex released. A held request stays
 * listed in m_held until push(), wake() or releaseHeld() takes it out.
 */
#include "TestService.h"

#include "TestListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <memory>

// The certificates are compiled into this static library; its resources need
// an explicit init, which must be spelled outside any namespace.
static void initTestServiceResources()
{
    Q_INIT_RESOURCE(testcerts);
}

namespace {

// The static's initializer runs once, whichever thread comes first. Both the constructor and the
// static caCertificate() call this, since the certificate may be asked for before a service
// exists.
void ensureResources()
{
    static const bool done = (initTestServiceResources(), true);
    Q_UNUSED(done);
}

enum class Range { Whole, Part, Unsatisfiable };

// One "bytes=a-b", "bytes=a-" or "bytes=-n" against a body of `length` bytes.
// Anything else is ignored and the whole body served, as a server may.
Range parseRange(const QByteArray& header, qint64 length, qint64* first, qint64* last)
{
    if (!header.startsWith("bytes=") || header.contains(','))
        return Range::Whole;
    const QByteArray rangeText = header.mid(6).trimmed();
    const int dash = rangeText.indexOf('-');
    if (dash < 0)
        return Range::Whole;
    const QByteArray from = rangeText.left(dash).trimmed();
    const QByteArray to = rangeText.mid(dash + 1).trimmed();
    bool ok = true;
    // A suffix counts from the end: "bytes=-3" on 10 bytes gives 7 to 9, and "bytes=-50" is cut to
    // 0 to 9. "bytes=-" has no number and is served whole.
    if (from.isEmpty()) {
        const qint64 suffix = to.toLongLong(&ok);
        if (!ok || suffix < 0)
            return Range::Whole;
        if (suffix == 0 || length == 0)
            return Range::Unsatisfiable;
        *first = qMax<qint64>(0, length - suffix);
        *last = length - 1;
        return Range::Part;
    }
    *first = from.toLongLong(&ok);
    if (!ok || *first < 0)
        return Range::Whole;
    *last = length - 1;
    // The end is optional and is cut to the body: on 10 bytes, "bytes=4-" and "bytes=4-99" both
    // give 4 to 9. An end before the start makes the header invalid, so the whole body is served.
    if (!to.isEmpty()) {
        const qint64 end = to.toLongLong(&ok);
        if (!ok || end < *first)
            return Range::Whole;
        *last = qMin(*last, end);
    }
    // A start at or past the end, such as "bytes=10-" on 10 bytes, cannot be met; this also covers
    // an empty body.
    return *first < length ? Range::Part : Range::Unsatisfiable;
}

} // namespace

TestService::TestService(QObject* parent) : QObject(parent), m_listener(new TestListener(this))
{
    ensureResources();
    // Queued signal connections copy their arguments, which needs these types registered at run
    // time.
    qRegisterMetaType<TestRequest>();
    qRegisterMetaType<TestReply>();
}

TestService::~TestService()
{
    // Comes first, while the server thread's event loop still runs and can carry out the call.
    runOnServerThread([this] { m_listener->stop(); });
    if (m_thread) {
        // The listener and its connections belong to the thread; they are
        // deleted there, as it finishes.
        connect(m_thread, &QThread::finished, m_listener, &QObject::deleteLater);
        m_thread->quit();
        // A QThread must not be deleted while it runs, and the listener's deferred deletion
        // happens before the wait ends.
        m_thread->wait();
        delete m_thread;
    } else {
        delete m_listener;
    }
    // Children go while the service is still whole: they may own routes and
    // remove them as they go.
    const QObjectList children = this->children();
    // The base class would delete the children only after this class's members are gone. The list
    // is a copy because each deleted child takes itself out of the service's own list.
    qDeleteAll(children);
}

// Returns only when work has finished, so callers may capture locals by reference and read results
// afterwards. On the listener's own thread work is called directly, since a blocking queued call
// to the same thread would deadlock. Do not call it with m_mutex held: the server thread may be
// waiting for that mutex and would never get to the work.
void TestService::runOnServerThread(const std::function<void()>& work)
{
    if (QThread::currentThread() == m_listener->thread())
        work();
    else
        QMetaObject::invokeMethod(m_listener, work, Qt::BlockingQueuedConnection);
}

void TestService::moveToOwnThread()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestService"));
    // An object with a parent cannot be moved to another thread, so the listener is created
    // without one and the destructor has to delete it explicitly.
    m_listener->moveToThread(m_thread);
    m_thread->start();
}

bool TestService::startListening(quint16 port, int mode)
{
    bool ok = false;
    runOnServerThread([&] {
        ok = m_listener->start(port, TestListener::Mode(mode));
        // Reads back the real port, which matters when 0 was asked for; after a failure the port
        // is 0.
        m_port = ok ? m_listener->serverPort() : 0;
        m_tls = ok && mode != TestListener::Plain;
    });
    return ok;
}

void TestService::setListenAddress(const QHostAddress& address)
{
    // Call this before listening: hostAndPort() uses the new host at once, while the listener
    // reads its address only in start().
    m_host = address.toString();
    runOnServerThread([this, address] { m_listener->m_address = address; });
}

bool TestService::listen(quint16 port)
{
    return startListening(port, TestListener::Plain);
}

bool TestService::listenTls(quint16 port)
{
    return startListening(port, TestListener::Tls);
}

bool TestService::listenTlsUntrusted(quint16 port)
{
    return startListening(port, TestListener::TlsUntrusted);
}

void TestService::close()
{
    runOnServerThread([this] { m_listener->stop(); });
    m_port = 0;
}

quint16 TestService::port() const
{
    return m_port;
}

bool TestService::isTls() const
{
    return m_tls;
}

QString TestService::hostAndPort() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(port());
}

QUrl TestService::url(const QString& pathAndQuery) const
{
    // The three texts are put in by one arg() call, so a percent escape such as "%20" in
    // pathAndQuery is not mistaken for a place marker. pathAndQuery has to bring its own leading
    // slash.
    return QUrl(QStringLiteral("%1://%2%3").arg(isTls() ? "https" : "http", hostAndPort(), pathAndQuery));
}

int TestService::connectionCount() const
{
    return m_connectionCount.loadRelaxed();
}

int TestService::endedConnectionCount() const
{
    return m_endedConnectionCount.loadAcquire();
}

int TestService::mostOpenConnections() const
{
    return m_mostOpenConnections.load();
}

void TestService::connectionOpened()
{
    const int open = ++m_openConnections;
    int most = m_mostOpenConnections.load();
    // Raises the maximum without a lock. A failed exchange reloads most, so the loop ends when
    // this count is stored or another thread has stored one at least as high: with open 5 and most
    // 3 it stores 5, but if 6 got there first it stops.
    while (open > most && !m_mostOpenConnections.compare_exchange_weak(most, open)) { }
}

QSslCertificate TestService::caCertificate()
{
    ensureResources();
    QFile file(QStringLiteral(":/zentro-testservice/ca.pem"));
    file.open(QIODevice::ReadOnly);
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

void TestService::trustTestCa()
{
    // Changes the default configuration of the whole process, so it reaches sockets and
    // configurations made afterwards. A second call finds the certificate in the list and does
    // nothing.
    const QSslCertificate ca = caCertificate();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    if (cas.contains(ca))
        return;
    // Setting a CA list switches off on-demand loading of the system CAs, so
    // take them along explicitly.
    if (cas.isEmpty())
        cas = QSslConfiguration::systemCaCertificates();
    cas.append(ca);
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

void TestService::addRoute(const TestRoute& route)
{
    QMutexLocker lock(&m_mutex);
    // There is at most one route per method and pattern. The old one goes together with its served
    // count and stored pushes, and the new one is appended, which makes it the newest and so the
    // first to be tried.
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes.at(i).method == route.method && m_routes.at(i).pattern == route.pattern) {
            m_routes.removeAt(i);
            break;
        }
    }
    m_routes.append(route);
}

void TestService::route(const QByteArray& method, const QString& pattern, const TestReply& reply)
{
    // A single reply is a sequence of one, and since the last reply repeats, every request to the
    // route gets it.
    routeSequence(method, pattern, { reply });
}

void TestService::route(const QByteArray& method, const QString& pattern, Handler handler)
{
    TestRoute route(method, pattern);
    route.kind = TestRoute::Handler;
    route.handler = std::move(handler);
    addRoute(route);
}

void TestService::routeSequence(const QByteArray& method, const QString& pattern,
                                const QList<TestReply>& replies)
{
    // dispatch() indexes the last reply of a sequence, so an empty list must never enter the
    // table.
    if (replies.isEmpty()) {
        qWarning("TestService::routeSequence: no replies for %s %s", method.constData(), qPrintable(pattern));
        return;
    }
    TestRoute route(method, pattern);
    route.kind = TestRoute::Sequence;
    route.replies = replies;
    addRoute(route);
}

void TestService::removeRoute(const QByteArray& method, const QString& pattern)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes.at(i).method == method && m_routes.at(i).pattern == pattern) {
            m_routes.removeAt(i);
            return;
        }
    }
}

void TestService::clearRoutes()
{
    QMutexLocker lock(&m_mutex);
    m_routes.clear();
}

void TestService::routeLongPoll(const QByteArray& method, const QString& pattern, int holdMs,
                                const TestReply& onTimeout)
{
    TestRoute route(method, pattern);
    route.kind = TestRoute::LongPoll;
    route.holdMs = qMax(0, holdMs);
    route.onTimeout = onTimeout;
    addRoute(route);
}

void TestService::push(const QString& pattern, const TestReply& reply)
{
    // 0 can stand for "none found" because the listener's ids start at 1.
    quint64 target = 0;
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_held.size(); ++i) {
            // Holds are appended as they begin, so the oldest one is answered first. Those with a
            // wakeAnswer came from a handler and are left to wake().
            if (m_held.at(i).key == pattern && !m_held.at(i).wakeAnswer) {
                // Taking the entry out under the lock gives the hold to one caller only: another
                // push moves on to the next hold, and releaseHeld() no longer finds this one.
                target = m_held.takeAt(i).connectionId;
                break;
            }
        }
        // Nobody is waiting, so the reply is stored with the newest long-poll route of that
        // pattern, whatever its method, and dispatch() hands it to a later request.
        if (!target) {
            for (int i = m_routes.size() - 1; i >= 0; --i) {
                if (m_routes.at(i).kind == TestRoute::LongPoll && m_routes.at(i).pattern == pattern) {
                    m_routes[i].pushed.append(reply);
                    return;
                }
            }
            qWarning("TestService::push: no long-poll route %s", qPrintable(pattern));
            return;
        }
    }
    // Always queued, even on the server's own thread, so a push from inside a
    // handler never re-enters the connection that is running it.
    TestListener* listener = m_listener;
    QMetaObject::invokeMethod(
        listener, [listener, target, reply] { listener->answerHeld(target, reply); }, Qt::QueuedConnection);
}

bool TestService::wake(const QString& key)
{
    quint64 target = 0;
    std::function<TestReply()> answer;
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_held.size(); ++i) {
            // Only the oldest hold under the key is woken; others under the same key need a call
            // each.
            if (m_held.at(i).key == key && m_held.at(i).wakeAnswer) {
                const Held held = m_held.takeAt(i);
                target = held.connectionId;
                answer = held.wakeAnswer;
                break;
            }
        }
    }
    // A wake that finds no hold is not remembered. The ready() check in beginHold() is what lets a
    // request that comes just afterwards notice the change.
    if (!target)
        return false;
    // The answer is made on the server's thread just before it goes out, so it
    // carries whatever came in up to then.
    TestListener* listener = m_listener;
    QMetaObject::invokeMethod(
        listener, [listener, target, answer] { listener->wakeHeld(target, answer); }, Qt::QueuedConnection);
    return true;
}

int TestService::heldCount(const QString& patternOrKey) const
{
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (const Held& held : m_held)
        count += held.key == patternOrKey ? 1 : 0;
    return count;
}

void TestService::setRequestTimeLimit(int ms)
{
    m_requestTimeLimit = qMax(0, ms);
}

int TestService::requestTimeLimit() const
{
    return m_requestTimeLimit;
}

void TestService::setRecording(bool on)
{
    m_recording = on;
}

bool TestService::releaseHeld(quint64 connectionId)
{
    // True means the hold was still listed and now belongs to the caller. False means there was
    // none, or push() or wake() took it first and has an answer on its way.
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_held.size(); ++i) {
        if (m_held.at(i).connectionId == connectionId) {
            m_held.removeAt(i);
            return true;
        }
    }
    return false;
}

void TestService::routeDownload(const QString& pattern, const QByteArray& data, const QByteArray& contentType)
{
    // The handler keeps its own copy of data, so the caller's array need not outlive this call.
    const Handler serve = [data, contentType](const TestRequest& request) {
        const QByteArray length = QByteArray::number(data.size());
        qint64 first = 0;
        qint64 last = 0;
        const Range range = request.hasHeader("Range")
            ? parseRange(request.header("Range"), data.size(), &first, &last)
            : Range::Whole;
        if (range == Range::Unsatisfiable)
            return TestReply::empty(416).withHeader("Content-Range", "bytes */" + length);
        TestReply reply = TestReply::raw(data, 200, contentType).withHeader("Accept-Ranges", "bytes");
        // Both ends are inclusive: "bytes=2-5" on 10 bytes sends 4 bytes with "bytes 2-5/10".
        if (range == Range::Part) {
            reply.status = 206;
            reply.body = data.mid(int(first), int(last - first + 1));
            reply.withHeader("Content-Range",
                             "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                                 + length);
        }
        return reply; // for HEAD the connection sends the headers only
    };
    route("GET", pattern, serve);
    route("HEAD", pattern, serve);
}

void TestService::routeGeneratedDownload(const QString& pattern, qint64 size)
{
    route("GET", pattern, TestReply::generated(size));
}

void TestService::routeUploadSink(const QByteArray& method, const QString& pattern, Handler handler)
{
    TestRoute route(method, pattern);
    route.kind = TestRoute::Handler;
    route.handler = std::move(handler);
    route.sink = true;
    addRoute(route);
}

bool TestService::isUploadSink(const QByteArray& method, const QByteArray& rawPath) const
{
    QMutexLocker lock(&m_mutex);
    // The route that will answer is the newest match, as in dispatch().
    for (int i = m_routes.size() - 1; i >= 0; --i) {
        const TestRoute& route = m_routes.at(i);
        // The prefix is cut off in the same way as in dispatch(), so both settle on the same route
        // as long as the table does not change in between. The parameters are not needed yet.
        if (route.method == method && route.match(unprefixed(rawPath), nullptr))
            return route.sink;
    }
    return false;
}

void TestService::routeEarlyAnswer(const QByteArray& method, const QString& pattern, qint64 afterBytes,
                                   const TestReply& reply)
{
    TestRoute route(method, pattern);
    route.kind = TestRoute::Sequence;
    route.replies = { reply };
    route.sink = true;
    // 0 is a valid threshold, so negatives are raised to it; -1 is kept for routes without an
    // early answer and is also what earlyAnswerAfter() returns when nothing matches.
    route.earlyAfterBytes = qMax<qint64>(0, afterBytes);
    addRoute(route);
}

qint64 TestService::earlyAnswerAfter(const QByteArray& method, const QByteArray& rawPath) const
{
    QMutexLocker lock(&m_mutex);
    for (int i = m_routes.size() - 1; i >= 0; --i) {
        const TestRoute& route = m_routes.at(i);
        if (route.method == method && route.match(unprefixed(rawPath), nullptr))
            return route.earlyAfterBytes;
    }
    return -1;
}

void TestService::setPathPrefixes(const QStringList& prefixes)
{
    QMutexLocker lock(&m_mutex);
    m_prefixes.clear();
    // Prefixes are given without their leading slash: "api" is stored as "/api".
    for (const QString& prefix : prefixes)
        m_prefixes << '/' + prefix.toUtf8();
}

// The caller must hold m_mutex. The first prefix in list order that fits is cut off: with "/api",
// the path "/api" becomes "/" and "/api/users" becomes "/users". The slash added in the comparison
// keeps "/apix" from being cut.
QByteArray TestService::unprefixed(const QByteArray& rawPath) const
{
    for (const QByteArray& prefix : m_prefixes) {
        if (rawPath == prefix)
            return QByteArrayLiteral("/");
        if (rawPath.startsWith(prefix + '/'))
            return rawPath.mid(prefix.size());
    }
    return rawPath;
}

TestReply TestService::dispatch(quint64 connectionId, TestRequest& request, int* holdMs)
{
    *holdMs = -1;
    // Stays the answer when no route matches; routePattern is then left unset.
    TestReply reply = TestReply::raw("{\"error\":\"not_found\"}", 404);
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        const QByteArray routed = unprefixed(request.rawPath);
        // A prefix that is cut always shortens the path, so comparing sizes is enough. The request
        // is rewritten, so handlers and recorded requests see the path without its prefix.
        if (routed.size() != request.rawPath.size()) {
            request.rawPath = routed;
            request.path = QUrl::fromPercentEncoding(routed);
        }
        for (int i = m_routes.size() - 1; i >= 0; --i) {
            TestRoute& route = m_routes[i];
            if (route.method != request.method || !route.match(request.rawPath, &request.params))
                continue;
            request.routePattern = route.pattern;
            switch (route.kind) {
            case TestRoute::Handler:
                // Copied, so the route may be replaced or removed while the handler runs outside
                // the lock.
                handler = route.handler;
                break;
            case TestRoute::Sequence:
                // With replies A and B, served goes 0, 1, 2 and the index 0, 1, 1, giving A, B, B.
                reply = route.replies.at(qMin(route.served++, route.replies.size() - 1));
                break;
            case TestRoute::LongPoll:
                // Stored pushes go out in the order they were made, one per request and without a
                // hold.
                if (!route.pushed.isEmpty()) {
                    reply = route.pushed.takeFirst();
                } else {
                    // The empty wakeAnswer marks this hold as one for push(). The reply returned
                    // with it is the timeout answer, to be sent if nothing is pushed within
                    // holdMs.
                    m_held.append({ connectionId, route.pattern, {} });
                    reply = route.onTimeout;
                    *holdMs = route.holdMs;
                }
                break;
            }
            break;
        }
        // With recording off the request is not stored, so requestCount() and waitForRequests() do
        // not see it, though the signal still goes out.
        if (m_recording)
            m_requests.append(request);
    }
    // Emitted after the request is on the list, so a waitForRequests() woken by it finds it
    // counted, and before the handler has made its answer.
    emit requestReceived(request);
    // Outside the lock: a handler may call back into the service.
    if (handler)
        reply = handler(request);
    if (reply.kind == TestReply::Hold)
        reply = beginHold(connectionId, reply, holdMs);
    return reply;
}

// Settles a handler's Hold reply in one of two ways: the request is listed in m_held and the
// timeout answer returned with its hold time, or the real answer is made and returned at once.
TestReply TestService::beginHold(quint64 connectionId, TestReply reply, int* holdMs)
{
    std::function<TestReply()> answer;
    // The swap takes the function out of reply, which leaves a plain timeout answer to return.
    std::swap(answer, reply.wakeAnswer);
    {
        // Asked under the lock that wake() takes, so a wake comes either
        // before this check (ready() sees it) or after the hold is listed.
        QMutexLocker lock(&m_mutex);
        // Without an answer function nothing could wake the request, so the timeout answer goes
        // out at once with no hold. Without a ready function, or when it says false, the hold is
        // listed. Note that ready() runs with m_mutex held.
        if (!answer || !reply.ready || !reply.ready()) {
            if (answer)
                m_held.append({ connectionId, reply.holdKey, answer });
            *holdMs = answer ? reply.holdMs : -1;
            // Clearing answer tells the return below to send reply. It stays set only when ready()
            // said true, and is then called after the lock is released.
            answer = nullptr;
        }
    }
    reply.kind = TestReply::Normal;
    reply.ready = nullptr;
    return answer ? answer() : reply;
}

QList<TestRequest> TestService::requests() const
{
    QMutexLocker lock(&m_mutex);
    // The caller gets a copy that stays as it is while further requests arrive.
    return m_requests;
}

QList<TestRequest> TestService::requests(const QByteArray& method, const QString& pattern) const
{
    QMutexLocker lock(&m_mutex);
    QList<TestRequest> matching;
    for (const TestRequest& request : m_requests) {
        // Compares the pattern of the route that answered and not the path, so "/users/{id}" finds
        // both /users/1 and /users/2.
        if (request.method == method && request.routePattern == pattern)
            matching.append(request);
    }
    return matching;
}

TestRequest TestService::lastRequest() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.isEmpty() ? TestRequest() : m_requests.last();
}

int TestService::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

void TestService::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

namespace {

// Runs done after that many passes of the event loop of context's thread.
void afterPasses(QObject* context, int passes, const std::function<void()>& done)
{
    // Each step posts the next one to the context's thread, so passes falls by one per turn of its
    // loop and done runs there. With nothing left to wait for, done runs directly.
    if (passes <= 0) {
        done();
        return;
    }
    QMetaObject::invokeMethod(
        context, [context, passes, done] { afterPasses(context, passes - 1, done); }, Qt::QueuedConnection);
}

} // namespace

bool TestService::catchUp(int timeoutMs)
{
    // A pending connection is accepted in one pass and its request read in
    // the next; the order of the sockets within one pass is not fixed, so
    // one pass more each, and one for the pass in which this was posted.
    constexpr int kPasses = 5;
    // Shared with the posted function, which may still set the flag after catchUp() has given up
    // and returned.
    auto reached = std::make_shared<std::atomic<bool>>(false);
    afterPasses(m_listener, kPasses, [reached] { *reached = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    while (!*reached) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        // Waiting in a local event loop, and not in a sleep, lets the posted steps run even when
        // the listener lives on the calling thread.
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool TestService::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Counts all requests recorded since the last clearRequests(), not just new ones, so it
    // returns true at once when enough are already there.
    while (requestCount() < count) {
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0)
            return false;
        QEventLoop loop;
        // The signal wakes us at once; the short timer also covers a request
        // that arrived between the check above and connecting.
        connect(this, &TestService::requestReceived, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // The wait is the smaller of the time left and 50 ms: 50 with 400 left, 20 with 20 left.
        // The count is then checked again before the timeout is.
        QTimer::singleShot(int(qMin<qint64>(left, 50)), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}
