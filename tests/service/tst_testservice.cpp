// The local test service that every service-call test of the client stands on.

#include "HttpRequestParser.h"
#include "RawClient.h"
#include "TestMain.h"
#include "TestService.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using Headers = QList<QPair<QByteArray, QByteArray>>;

namespace {

// What the client saw of one request.
struct Result
{
    // Stays false when finish() ran out of time. The other fields then hold what had arrived up to
    // that moment, and error can still read NoError.
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no status line arrived, because the missing attribute converts to 0. drop()
    // relies on this to tell a connection closed without an answer from an HTTP error.
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    // Filled by the handler in finish() while the handshake runs. The errors are only collected,
    // not ignored, so a bad certificate still fails the request.
    QList<QSslError> sslErrors;
    // Counted from the call of finish(), not from the start of the request. A test that starts a
    // request and does other work first, as delay() does, needs its own timer to measure the whole
    // span.
    qint64 elapsedMs = 0;

    // The name is compared without regard to case and the first match wins. An absent header gives
    // an empty array, which is what the rows in ranges_data() without a Content-Range expect.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return QByteArray();
    }
    bool hasHeader(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

// Waits for a started request and collects what the client got.
Result finish(QNetworkReply* reply, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    Result result;
    // The lambda holds a reference to the local result. That holds up because the connection
    // belongs to reply, and reply is deleted before this function returns. Errors reported before
    // this line would be missed, so TLS tests call finish() through run(), directly after starting
    // the request.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [&result](const QList<QSslError>& errors) { result.sslErrors += errors; });
    // A reply can be finished already when the event loop ran between its start and this call, as
    // happens with the later replies in ownThread(). Its finished signal is then past, and a spy
    // created now would wait out the whole timeout.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(timeoutMs);
    }
    // The outcome is read before the abort below. Aborting first would turn a timeout into a
    // finished reply with a cancellation error and hide that the server never completed it.
    result.finished = reply->isFinished();
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply that failed may be closed, and reading a closed device gives only a warning and no
    // data. The body is then left empty.
    if (reply->isOpen())
        result.body = reply->readAll();
    result.headers = reply->rawHeaderPairs();
    result.elapsedMs = timer.elapsed();
    if (!result.finished)
        reply->abort();
    // The reply belongs to this function from the call on, so callers must not use their pointer
    // afterwards. Children go with it, such as the multipart body that multipartUpload() hands to
    // its reply.
    delete reply;
    return result;
}

// Starts the request and blocks in a nested event loop until it ends. A service living in the test
// thread does its work inside that loop, so no second thread is needed.
Result run(QNetworkAccessManager& nam, const QByteArray& verb, const QNetworkRequest& request,
           const QByteArray& body = QByteArray(), int timeoutMs = 10000)
{
    // HEAD uses Qt's own operation for it, so that the reply is taken as complete after the head
    // although Content-Length announces a body. The other verbs go out as custom requests, with an
    // empty body unless one is given.
    if (verb == "HEAD")
        return finish(nam.head(request), timeoutMs);
    return finish(nam.sendCustomRequest(request, verb, body), timeoutMs);
}

Result get(QNetworkAccessManager& nam, const QUrl& url)
{
    return run(nam, "GET", QNetworkRequest(url));
}

// The parts of one raw HTTP response.
struct RawResponse
{
    // 0 means that no complete head was found, so comparing the status also catches an empty or
    // cut-off answer.
    int status = 0;
    // A repeated name keeps its last value, since insert() replaces the earlier one.
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body; // what followed the head
};

// Splits at the first empty line and takes the rest as the body just as it came, without checking
// it against Content-Length or undoing chunks. The head must use CR LF line ends, so the bytes of
// rawAnswer() can't be read with it.
RawResponse parseResponse(const QByteArray& bytes)
{
    RawResponse response;
    const int end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return response;
    // Splitting at the line feed leaves a carriage return at the end of the lines. It does no harm
    // in the status line, and the loop below trims it from the headers.
    QByteArrayList lines = bytes.left(end).split('\n');
    // In "HTTP/1.1 404 Not Found" the second word is "404". For a line with no second word,
    // value(1) gives an empty array and the status becomes 0.
    response.status = lines.takeFirst().split(' ').value(1).toInt();
    for (QByteArray line : lines) {
        line = line.trimmed();
        const int colon = line.indexOf(':');
        response.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Skips the four bytes of the separator itself.
    response.body = bytes.mid(end + 4);
    return response;
}

// Returns the digest as 40 hex characters, so that it can travel as a plain text body and be
// compared with one computed on the other side.
QByteArray sha1(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

// Fills the buffer from a fixed start value, so the bytes are the same in every run and a shorter
// payload is the beginning of a longer one. That lets a test compare slices, as dropMidBody() does
// with the first 100 of 1000 bytes.
QByteArray bigPayload(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The start value must not be 0: the shifts and exclusive ors below would then produce 0 for
    // ever and the payload would be constant.
    quint32 x = 2463534242u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Keeps the low eight bits of the state. The loop writes all size bytes, which is why the
        // buffer can start uninitialized.
        data[i] = char(x);
    }
    return data;
}

} // namespace

// The test slots create their own service and so share no routes, recorded requests or ports. What
// they do share is the process-wide TLS configuration set up in initTestCase(). Slots whose name
// ends in _data supply the rows for the slot of the same name, which runs once for each row.
class TestServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void routeMatching_data();
    void routeMatching();
    void routeOrder();
    void pathPrefixes_data();
    void pathPrefixes();
    void unmatchedIsNotFound();
    void recordsWhatTheClientSent();
    void recordsRawHeadersAsSent();
    void recordsBeforeAnswering();
    void bodyHelpers();
    void routeSequence();
    void replyFraming_data();
    void replyFraming();

    void delay();
    void drop();
    void dropMidBody();
    void neverAnswer();
    void clientLeavesWhileDelayedOrHeld_data();
    void clientLeavesWhileDelayedOrHeld();
    void destroyWithOpenConnections();

    void longPollPushWhileHeld();
    void longPollPushBeforeRequest();
    void longPollTimeout();
    void longPollQueuesInOrder();

    void multipartUpload();
    void ranges_data();
    void ranges();
    void largeBodies_data();
    void largeBodies();
    void streamedBodies();
    void earlyAnswers_data();
    void earlyAnswers();
    void rawAnswer();

    void keepAlive();
    void pipelinedAndClosing();
    void acceptedRequestFraming_data();
    void acceptedRequestFraming();
    void expectContinue();
    void malformedRequests_data();
    void malformedRequests();
    void abandonedRequests_data();
    void abandonedRequests();

    void tlsTrusted_data();
    void tlsTrusted();
    void tlsNeedsTheTestCa();
    void tlsUntrusted();
    void trustTestCaKeepsSystemCas();

    void ownThread();
    void ownThreadLongPollAndShutdown();

    void program_data();
    void program();
};

// Runs once before the tests and adds the test CA to the default TLS configuration, which later
// requests pick up. Without it the https rows of largeBodies() and program(), and the https long
// polls, would fail in the handshake.
void TestServiceTest::initTestCase()
{
    TestService::trustTestCa();
}

// The path column is the encoded form the client sends, while params holds decoded values. Rows
// that don't match expect no parameters, so a failed match must not leave a partly filled set
// behind.
void TestServiceTest::routeMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QVariantHash>("params");

    QTest::newRow("root") << "/"
                          << "/" << true << QVariantHash();
    QTest::newRow("root is not a prefix") << "/"
                                          << "/a" << false << QVariantHash();
    QTest::newRow("literal") << "/api/v1/me"
                             << "/api/v1/me" << true << QVariantHash();
    QTest::newRow("literal is case-sensitive") << "/api/Me"
                                               << "/api/me" << false << QVariantHash();
    QTest::newRow("no prefix match") << "/api"
                                     << "/api/me" << false << QVariantHash();
    QTest::newRow("trailing slash differs") << "/api/me"
                                            << "/api/me/" << false << QVariantHash();
    // Literal segments are compared in encoded form. "/a%20b" matches the pattern "/a%20b", while
    // the pattern "/a b" in the next row doesn't, although both would decode to the same text.
    QTest::newRow("literal compares raw") << "/a%20b"
                                          << "/a%20b" << true << QVariantHash();
    QTest::newRow("literal does not decode") << "/a b"
                                             << "/a%20b" << false << QVariantHash();
    QTest::newRow("param") << "/users/{id}"
                           << "/users/42" << true << QVariantHash { { "id", "42" } };
    QTest::newRow("param needs a segment") << "/users/{id}"
                                           << "/users/" << false << QVariantHash();
    QTest::newRow("param is one segment") << "/users/{id}"
                                          << "/users/4/2" << false << QVariantHash();
    QTest::newRow("two params") << "/users/{user}/posts/{post}"
                                << "/users/7/posts/x%20y" << true
                                << QVariantHash { { "user", "7" }, { "post", "x y" } };
    // The path is divided at its slashes before decoding, so the encoded slash in "a+b%2Fc"
    // doesn't start a new segment and {id} receives "a+b/c". The plus sign stays a plus, because
    // it stands for a space only in form data.
    QTest::newRow("param decoded, plus kept")
        << "/items/{id}"
        << "/items/a+b%2Fc" << true << QVariantHash { { "id", "a+b/c" } };
    // The six escaped bytes are two UTF-8 sequences of three bytes, so they have to be decoded
    // together as UTF-8 to give two characters. Decoding byte by byte would give six.
    QTest::newRow("param utf-8") << "/tags/{tag}"
                                 << "/tags/%E4%BD%A0%E5%A5%BD" << true
                                 << QVariantHash { { "tag", QString::fromUtf8("你好") } };
    // A starred parameter takes the remainder of the path with its slashes, here three segments as
    // "a/b/c.txt". It needs at least one segment, as the row below with the bare "/files" shows.
    QTest::newRow("rest, several segments")
        << "/files/{*path}"
        << "/files/a/b/c.txt" << true << QVariantHash { { "path", "a/b/c.txt" } };
    QTest::newRow("rest, one segment") << "/files/{*path}"
                                       << "/files/x" << true << QVariantHash { { "path", "x" } };
    QTest::newRow("rest needs something") << "/files/{*path}"
                                          << "/files" << false << QVariantHash();
    QTest::newRow("rest decoded") << "/files/{id}/{*path}"
                                  << "/files/9/my%20dir/f.txt" << true
                                  << QVariantHash { { "id", "9" }, { "path", "my dir/f.txt" } };
}

// Registers a single route, so the status tells whether the pattern matched: 200 from the route,
// 404 from the service's own answer. The recorded request must agree, with an empty routePattern
// when nothing matched.
void TestServiceTest::routeMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QString, path);
    QFETCH(bool, matches);
    QFETCH(QVariantHash, params);

    TestService service;
    QVERIFY(service.listen());
    service.route("GET", pattern, TestReply::raw("matched", 200, "text/plain"));
    QNetworkAccessManager nam;

    const Result result = get(nam, service.url(path));
    QCOMPARE(result.status, matches ? 200 : 404);
    const TestRequest request = service.lastRequest();
    QCOMPARE(QString::fromUtf8(request.rawPath), path); // the client sent it unchanged
    QCOMPARE(request.routePattern, matches ? pattern : QString());
    // The recorded parameters are copied into the type of the test column so that they can be
    // compared as a whole. An extra parameter would fail the comparison as surely as a missing
    // one.
    QVariantHash actual;
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it)
        actual.insert(it.key(), it.value());
    QCOMPARE(actual, params);
}

// With the prefixes "auth", "ev" and "images", "/auth/oauth2/token" is routed as "/oauth2/token".
// A path that is nothing but a prefix becomes "/", not an empty path.
void TestServiceTest::pathPrefixes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("routed"); // empty: no route answers

    QTest::newRow("under a prefix") << "/auth/oauth2/token"
                                    << "/oauth2/token";
    QTest::newRow("under another") << "/images/r80x80/profile/1.png"
                                   << "/r80x80/profile/1.png";
    QTest::newRow("without one") << "/oauth2/token"
                                 << "/oauth2/token";
    QTest::newRow("the prefix alone") << "/ev"
                                      << "/";
    // A prefix counts only as a whole segment. "authority" begins with the letters of "auth" but
    // is a different segment, so nothing is removed and no route fits.
    QTest::newRow("a longer segment") << "/authority/oauth2/token"
                                      << "";
    QTest::newRow("only the first segment") << "/v3/auth/x"
                                            << "";
}

// The routes answer with their own pattern as the body, so the body names the route that was
// reached. The recorded path must be the one left after the prefix was removed.
void TestServiceTest::pathPrefixes()
{
    QFETCH(QString, path);
    QFETCH(QString, routed);

    TestService service;
    QVERIFY(service.listen());
    service.setPathPrefixes({ "auth", "ev", "images" });
    for (const QString& pattern :
         { QStringLiteral("/oauth2/token"), QStringLiteral("/r80x80/profile/1.png"), QStringLiteral("/") })
        service.route("GET", pattern, TestReply::raw(pattern.toUtf8(), 200, "text/plain"));
    QNetworkAccessManager nam;
    const Result result = get(nam, service.url(path));
    QCOMPARE(result.status, routed.isEmpty() ? 404 : 200);
    if (!routed.isEmpty()) {
        QCOMPARE(QString::fromUtf8(result.body), routed);
        QCOMPARE(service.lastRequest().path, routed);
    }
}

// The route registered last is tried first, whether or not its pattern is the more specific one.
// Tests can therefore set up general routes and lay exceptions over them, but registering the
// general route again hides those exceptions.
void TestServiceTest::routeOrder()
{
    TestService service;
    QVERIFY(service.listen());
    QNetworkAccessManager nam;
    const QUrl url = service.url("/items/1");

    service.route("GET", "/items/{id}", TestReply::raw("generic"));
    service.route("GET", "/items/1", TestReply::raw("specific"));
    QCOMPARE(get(nam, url).body, QByteArray("specific"));
    QCOMPARE(get(nam, service.url("/items/2")).body, QByteArray("generic"));

    // Registered later, the generic route now shadows the specific one.
    service.route("GET", "/items/{id}", TestReply::raw("generic again"));
    QCOMPARE(get(nam, url).body, QByteArray("generic again"));
    QCOMPARE(service.lastRequest().routePattern, QString("/items/{id}"));

    // One removal is enough although this pattern was registered twice. If the first "generic"
    // route were still there, "/items/2" would be answered by it and not with 404.
    service.removeRoute("GET", "/items/{id}");
    QCOMPARE(get(nam, url).body, QByteArray("specific"));
    QCOMPARE(get(nam, service.url("/items/2")).status, 404);

    // The method must match exactly.
    service.route("POST", "/items/1", TestReply::raw("posted"));
    QCOMPARE(run(nam, "POST", QNetworkRequest(url), "x").body, QByteArray("posted"));
    QCOMPARE(get(nam, url).body, QByteArray("specific"));
    // A known path with a method that has no route gives 404, the same as an unknown path, not
    // 405.
    QCOMPARE(run(nam, "PUT", QNetworkRequest(url), "x").status, 404);

    service.clearRoutes();
    QCOMPARE(get(nam, url).status, 404);
}

// The answer for a request without a route is a JSON object with a fixed error word.
// acceptedRequestFraming() reads up to the end of that very text, so a change to the body affects
// it too.
void TestServiceTest::unmatchedIsNotFound()
{
    TestService service;
    QVERIFY(service.listen());
    QNetworkAccessManager nam;

    const Result result = get(nam, service.url("/nowhere?x=1"));
    QCOMPARE(result.status, 404);
    QCOMPARE(result.error, QNetworkReply::ContentNotFoundError);
    QCOMPARE(QJsonDocument::fromJson(result.body).object(), QJsonObject({ { "error", "not_found" } }));
    QCOMPARE(result.header("Content-Type"), QByteArray("application/json"));
    // Unmatched requests are recorded too.
    QCOMPARE(service.requestCount(), 1);
    // The query isn't part of the recorded path: "/nowhere?x=1" is recorded as "/nowhere".
    QCOMPARE(service.lastRequest().path, QString("/nowhere"));
    QVERIFY(service.lastRequest().routePattern.isEmpty());
}

// Checks the encoded and the decoded view of one request side by side. rawPath and rawQuery keep
// the bytes the client sent, while path and params are decoded.
void TestServiceTest::recordsWhatTheClientSent()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("PUT", "/items/{id}", TestReply::empty(204));
    QNetworkAccessManager nam;

    // The URL mixes an encoded slash, a plain plus, an encoded plus, an encoded space and a query
    // item without a value. In its path "%2F" has to become "/" while "+" stays as it is, and in
    // its query "1%2B1" has to become "1+1".
    QNetworkRequest request(service.url("/items/a+b%2Fc?q=x%20y&plus=1%2B1&flag"));
    request.setRawHeader("X-Trace-Id", "abc-123");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    // The body is built from a C string, which ends at the first zero byte. The two control bytes
    // used here aren't zero, so all ten bytes are sent.
    const Result result = run(nam, "PUT", request, "payload \x01\x02");
    QCOMPARE(result.status, 204);

    QCOMPARE(service.requestCount(), 1);
    const TestRequest recorded = service.lastRequest();
    QCOMPARE(recorded.method, QByteArray("PUT"));
    QCOMPARE(recorded.rawPath, QByteArray("/items/a+b%2Fc"));
    QCOMPARE(recorded.path, QString("/items/a+b/c"));
    QCOMPARE(recorded.params.value("id"), QString("a+b/c"));
    QCOMPARE(recorded.rawQuery, QByteArray("q=x%20y&plus=1%2B1&flag"));
    QCOMPARE(recorded.query.queryItemValue("q", QUrl::FullyDecoded), QString("x y"));
    QCOMPARE(recorded.query.queryItemValue("plus", QUrl::FullyDecoded), QString("1+1"));
    QVERIFY(recorded.query.hasQueryItem("flag"));
    QCOMPARE(recorded.header("x-trace-id"), QByteArray("abc-123"));
    // Host carries the port as well, because the service doesn't listen on the default one. The
    // lookup also shows that case doesn't matter in recorded names.
    QCOMPARE(recorded.header("HOST"), service.hostAndPort().toUtf8());
    QVERIFY(recorded.hasHeader("content-length"));
    QVERIFY(!recorded.hasHeader("X-Absent"));
    QVERIFY(recorded.header("X-Absent").isEmpty());
    QCOMPARE(recorded.body, QByteArray("payload \x01\x02"));
    QVERIFY(!recorded.tls);

    QCOMPARE(service.requests("PUT", "/items/{id}").size(), 1);
    QCOMPARE(service.requests("GET", "/items/{id}").size(), 0);
    // Forgets the requests but not the routes. With nothing recorded, lastRequest() gives an empty
    // request, so a test can recognize that by its empty method.
    service.clearRequests();
    QCOMPARE(service.requestCount(), 0);
    QVERIFY(service.lastRequest().method.isEmpty());
}

// Sends bytes by hand, since a normal client chooses the order and spelling of headers itself. The
// recorded list must keep order, case and duplicates, with only the spaces around a value removed.
void TestServiceTest::recordsRawHeadersAsSent()
{
    TestService service;
    QVERIFY(service.listen());
    RawClient client(service.port());
    client.send("POST /raw?a=1 HTTP/1.1\r\n"
                "Host: example\r\n"
                "x-lower: one\r\n"
                "X-Dup: first\r\n"
                "X-MIXED-case:   padded value  \r\n"
                "X-Dup: second\r\n"
                "Content-Length: 4\r\n"
                "Connection: close\r\n"
                "\r\n"
                "body");
    QCOMPARE(parseResponse(client.receive()).status, 404);

    const TestRequest recorded = service.lastRequest();
    const Headers expected { { "Host", "example" },    { "x-lower", "one" },
                             { "X-Dup", "first" },     { "X-MIXED-case", "padded value" },
                             { "X-Dup", "second" },    { "Content-Length", "4" },
                             { "Connection", "close" } };
    QCOMPARE(recorded.headers, expected);
    // Of two headers with the same name, header() gives the first. The second can be found only in
    // the full list.
    QCOMPARE(recorded.header("x-dup"), QByteArray("first"));
    QCOMPARE(recorded.header("x-mixed-CASE"), QByteArray("padded value"));
    QCOMPARE(recorded.body, QByteArray("body"));
}

// A handler may ask the service about the request it is just answering, because the request is
// recorded and announced before the handler is called. The service stays in the test thread here,
// so plain variables are enough to carry the results out.
void TestServiceTest::recordsBeforeAnswering()
{
    TestService service;
    QVERIFY(service.listen());
    bool signalled = false;
    // A negative start value keeps "the handler never ran" apart from "the handler ran and saw no
    // request".
    int countInHandler = -1;
    bool signalledInHandler = false;
    // A failed QCOMPARE leaves only this lambda, not the test. It also leaves before signalled is
    // set, so the check at the end of the test fails as well.
    connect(&service, &TestService::requestReceived, this, [&](const TestRequest& request) {
        QCOMPARE(request.body, QByteArray("{\"a\":1}"));
        QCOMPARE(request.routePattern, QString("/check"));
        signalled = true;
    });
    service.route("POST", "/check", [&](const TestRequest&) {
        countInHandler = service.requestCount();
        signalledInHandler = signalled;
        return TestReply::empty(204);
    });
    QNetworkAccessManager nam;
    QCOMPARE(run(nam, "POST", QNetworkRequest(service.url("/check")), "{\"a\":1}").status, 204);
    QCOMPARE(countInHandler, 1);
    QVERIFY(signalledInHandler);
}

// json() gives an empty object for anything that isn't a JSON object, form() reads the same body
// as form fields, and neither looks to the handler like an error. The echo route calls both on the
// same request whatever its type.
void TestServiceTest::bodyHelpers()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("POST", "/echo", [](const TestRequest& request) {
        QJsonObject reply = request.json();
        // The JSON body has no form field called name, so this adds an empty one to the echoed
        // object. That is why the first check compares only "list" and not the whole reply.
        reply.insert("name", request.form().queryItemValue("name", QUrl::FullyDecoded));
        return TestReply::json(reply);
    });
    QNetworkAccessManager nam;
    QNetworkRequest request(service.url("/echo"));

    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonObject object { { "text", "hi" }, { "list", QJsonArray { 1, 2 } } };
    Result result = run(nam, "POST", request, QJsonDocument(object).toJson());
    QCOMPARE(service.lastRequest().json(), object);
    QCOMPARE(QJsonDocument::fromJson(result.body).object().value("list"), QJsonValue(QJsonArray { 1, 2 }));

    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // In form data a plus means a space and "%26" is a character of the value, not a separator.
    // "Ann+Lee%26Co" therefore becomes "Ann Lee&Co", while "%2B" becomes a real plus.
    result = run(nam, "POST", request, "name=Ann+Lee%26Co&x=%2B");
    QCOMPARE(QJsonDocument::fromJson(result.body).object().value("name").toString(), QString("Ann Lee&Co"));
    QCOMPARE(service.lastRequest().form().queryItemValue("x", QUrl::FullyDecoded), QString("+"));
    QVERIFY(service.lastRequest().json().isEmpty()); // not JSON

    run(nam, "POST", request, "[1,2]");
    QVERIFY(service.lastRequest().json().isEmpty()); // JSON, but not an object
}

// The replies are given out one per request, and the last one is repeated once the list is used
// up. The table below asks four times for three replies, so the fourth request gets "three" with
// status 201 again.
void TestServiceTest::routeSequence()
{
    TestService service;
    QVERIFY(service.listen());
    service.routeSequence("GET", "/seq",
                          { TestReply::raw("one"), TestReply::empty(503), TestReply::raw("three", 201) });
    QNetworkAccessManager nam;

    const QList<QPair<int, QByteArray>> expected {
        { 200, "one" }, { 503, "" }, { 201, "three" }, { 201, "three" }
    };
    for (const auto& e : expected) {
        const Result result = get(nam, service.url("/seq"));
        QCOMPARE(result.status, e.first);
        QCOMPARE(result.body, e.second);
    }

    // Registering again starts over.
    service.routeSequence("GET", "/seq", { TestReply::raw("fresh"), TestReply::raw("later") });
    // The new list starts at its first reply although the old one had reached its end, so the
    // position belongs to the registration and not to the path.
    QCOMPARE(get(nam, service.url("/seq")).body, QByteArray("fresh"));
}

// The expected lengths are byte counts of the bodies: 7 for the object with one member, 3 for the
// array, 4 for the short markup. An empty contentType means that the header must be absent.
void TestServiceTest::replyFraming_data()
{
    QTest::addColumn<TestReply>("reply");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentLength");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("json") << TestReply::json(QJsonObject { { "a", 1 } }) << QByteArray("GET") << 200
                          << QByteArray("7") << QByteArray("application/json") << QByteArray("{\"a\":1}");
    QTest::newRow("json array") << TestReply::json(QJsonArray { 1 }, 201) << QByteArray("GET") << 201
                                << QByteArray("3") << QByteArray("application/json") << QByteArray("[1]");
    QTest::newRow("raw with type") << TestReply::raw("<p/>", 200, "text/html") << QByteArray("GET") << 200
                                   << QByteArray("4") << QByteArray("text/html") << QByteArray("<p/>");
    // A body set directly on a default reply has no type. The service then falls back to
    // application/octet-stream, while an empty body, as in the next row, gets no type at all.
    TestReply bare;
    bare.body = "bytes";
    QTest::newRow("body without a type") << bare << QByteArray("GET") << 200 << QByteArray("5")
                                         << QByteArray("application/octet-stream") << QByteArray("bytes");
    QTest::newRow("empty 200") << TestReply::empty(200) << QByteArray("GET") << 200 << QByteArray("0")
                               << QByteArray() << QByteArray();
    // With status 204 the body is left out and the length becomes 0, but the reply's type is still
    // sent. Bytes after a 204 head would be read by a client as the start of the next answer.
    TestReply noContent = TestReply::raw("ignored", 204);
    QTest::newRow("204 sends no body") << noContent << QByteArray("GET") << 204 << QByteArray("0")
                                       << QByteArray("application/json") << QByteArray();
    QTest::newRow("304") << TestReply::empty(304).withHeader("ETag", "\"v1\"") << QByteArray("GET") << 304
                         << QByteArray("0") << QByteArray() << QByteArray();
    // The length is that of the body a GET would have received, here 5, though no body byte
    // follows. A client that isn't told the request was a HEAD would wait for those five bytes.
    QTest::newRow("HEAD announces, sends nothing")
        << TestReply::raw("12345", 200, "text/plain") << QByteArray("HEAD") << 200 << QByteArray("5")
        << QByteArray("text/plain") << QByteArray();
}

// Reads the answer from the socket, so a wrong length or stray bytes show up where a full HTTP
// client might hide them. The request asks for the connection to be closed, which marks the end of
// the answer without relying on the length under test.
void TestServiceTest::replyFraming()
{
    QFETCH(TestReply, reply);
    QFETCH(QByteArray, method);
    QFETCH(int, status);
    QFETCH(QByteArray, contentLength);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);

    TestService service;
    QVERIFY(service.listen());
    service.route(method, "/r", reply);
    RawClient client(service.port());
    client.send(method + " /r HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const QByteArray bytes = client.receive();
    QVERIFY(client.closedByServer());
    const RawResponse response = parseResponse(bytes);
    QCOMPARE(response.status, status);
    QCOMPARE(response.headers.value("content-length"), contentLength);
    QCOMPARE(response.headers.value("content-type"), contentType);
    QCOMPARE(response.headers.value("connection"), QByteArray("close"));
    QCOMPARE(response.body, body);
    // Headers added to the reply must arrive with their values unchanged. Only the ETag of the 304
    // row adds one in this way, so for that row the loop has something to check.
    for (const auto& h : reply.headers)
        QCOMPARE(response.headers.value(h.first.toLower()), h.second);
}

// One timer covers the whole test. It starts before the slow request goes out, so the lower limit
// of 400 ms at the end can't be missed merely because finish() is called late.
void TestServiceTest::delay()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/slow", TestReply::raw("late").withDelay(400));
    service.route("GET", "/fast", TestReply::raw("now"));
    QNetworkAccessManager nam;

    QElapsedTimer timer;
    timer.start();
    QNetworkReply* slow = nam.get(QNetworkRequest(service.url("/slow")));
    // Recorded at once, answered later.
    QVERIFY(service.waitForRequests(1));
    QVERIFY(!slow->isFinished());

    // The delay is a timer, not a sleep: another client is served meanwhile.
    const Result fast = get(nam, service.url("/fast"));
    QCOMPARE(fast.body, QByteArray("now"));
    // The fast answer has to arrive before the slow one is due. If the delay blocked the service,
    // this time would be 400 ms or more.
    QVERIFY2(timer.elapsed() < 400, qPrintable(QString::number(timer.elapsed())));

    const Result late = finish(slow);
    QCOMPARE(late.body, QByteArray("late"));
    QVERIFY2(timer.elapsed() >= 400, qPrintable(QString::number(timer.elapsed())));
}

// A dropped request closes the connection without sending anything, so the client reports a closed
// connection and no status. With a delay, the closing itself is put off by that time.
void TestServiceTest::drop()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/drop", TestReply::dropped());
    service.route("GET", "/late-drop", TestReply::dropped().withDelay(200));
    service.route("GET", "/ok", TestReply::raw("fine"));
    QNetworkAccessManager nam;

    Result result = get(nam, service.url("/drop"));
    QVERIFY(result.finished);
    QCOMPARE(result.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(result.status, 0);

    QElapsedTimer timer;
    timer.start();
    result = get(nam, service.url("/late-drop"));
    QCOMPARE(result.error, QNetworkReply::RemoteHostClosedError);
    QVERIFY(timer.elapsed() >= 200);

    // Dropping affects one connection only: the service keeps listening and answers the next
    // request.
    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
}

// The reply announces the full body but closes after the given number of bytes. It is checked
// twice, on the socket for the exact bytes and through Qt for the error that application code
// would see.
void TestServiceTest::dropMidBody()
{
    TestService service;
    QVERIFY(service.listen());
    const QByteArray body = bigPayload(1000);
    service.route("GET", "/cut", TestReply::droppedMidBody(body, 100));
    QNetworkAccessManager nam;

    // On the wire: the full length announced, 100 bytes of it, then the end.
    RawClient client(service.port());
    client.send("GET /cut HTTP/1.1\r\nHost: x\r\n\r\n");
    const RawResponse response = parseResponse(client.receive());
    QVERIFY(client.closedByServer());
    QCOMPARE(response.status, 200);
    QCOMPARE(response.headers.value("content-length"), QByteArray("1000"));
    QCOMPARE(response.body, body.left(100));

    // A client must see it as a failure, not as a short success.
    const Result result = get(nam, service.url("/cut"));
    QVERIFY(result.finished);
    QCOMPARE(result.error, QNetworkReply::RemoteHostClosedError);
}

// The request is recorded and then left open with no answer. Only the client can end it, so a test
// of this kind needs a timeout of its own.
void TestServiceTest::neverAnswer()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/void", TestReply::never());
    service.route("GET", "/ok", TestReply::raw("fine"));
    QNetworkAccessManager nam;

    // The server neither answers nor closes.
    RawClient client(service.port());
    client.send("GET /void HTTP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(client.receive(300).isEmpty());
    QVERIFY(!client.closedByServer());

    QNetworkRequest request(service.url("/void"));
    // Makes Qt give up by itself after 300 ms. The ten seconds of run() are much longer, so
    // result.finished shows that this timeout and not the helper ended the request.
    request.setTransferTimeout(300);
    const Result result = run(nam, "GET", request);
    QVERIFY(result.finished);
    // Two error codes are accepted for a transfer timeout, so the test doesn't depend on which of
    // them Qt reports.
    QVERIFY2(result.error == QNetworkReply::OperationCanceledError
                 || result.error == QNetworkReply::TimeoutError,
             qPrintable(QString::number(result.error)));

    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
    // Counts the request of the raw client and the one of the access manager. Requests that are
    // never answered still appear among the recorded ones.
    QCOMPARE(service.requests("GET", "/void").size(), 2);
}

void TestServiceTest::clientLeavesWhileDelayedOrHeld_data()
{
    QTest::addColumn<bool>("longPoll");
    QTest::newRow("delayed") << false;
    QTest::newRow("held") << true;
}

// A waiting request has a timer in the service that can outlive its connection. The test lets both
// ways of losing the connection happen, the client leaving and the service closing, and then waits
// until the timer would have fired.
void TestServiceTest::clientLeavesWhileDelayedOrHeld()
{
    QFETCH(bool, longPoll);
    TestService service;
    QVERIFY(service.listen());
    if (longPoll)
        service.routeLongPoll("GET", "/wait", 300, TestReply::raw("timeout"));
    else
        service.route("GET", "/wait", TestReply::raw("late").withDelay(300));
    service.route("GET", "/ok", TestReply::raw("fine"));
    QNetworkAccessManager nam;

    {
        // The inner block limits the life of the client, so that the socket is gone before the
        // delay or the hold ends.
        RawClient client(service.port());
        client.send("GET /wait HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(service.waitForRequests(1));
        // Only long polls count as held. A delayed answer isn't one, although its connection is
        // waiting too.
        QCOMPARE(service.heldCount("/wait"), longPoll ? 1 : 0);
        // Aborting ends the connection immediately, without waiting for data still to be written.
        // The service learns of it through its event loop, which is why the next check is repeated
        // until it holds.
        client.socket().abort();
    }
    QTRY_COMPARE(service.heldCount("/wait"), 0);
    if (longPoll)
        service.push("/wait", TestReply::raw("for nobody")); // claims nothing: goes to the next request
    QTest::qWait(400); // past the delay or hold: must not touch the gone socket

    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
    // The push was made after the held request had gone, so it has to wait in the queue. If it had
    // been given to the lost connection, this request would end with "timeout" after 300 ms.
    if (longPoll)
        QCOMPARE(get(nam, service.url("/wait")).body, QByteArray("for nobody"));

    // The same when the service drops the client: close() while a request waits.
    RawClient client(service.port());
    client.send("GET /wait HTTP/1.1\r\nHost: x\r\n\r\n");
    // The number is a total since the start, not a count of new requests. In the delayed row two
    // are recorded by now, so it waits for the third; in the held row three are, so it waits for
    // the fourth.
    QVERIFY(service.waitForRequests(service.requestCount() + 1));
    QCOMPARE(service.heldCount("/wait"), longPoll ? 1 : 0);
    service.close();
    // Checked once, without retrying: close() has to release the held requests before it returns.
    QCOMPARE(service.heldCount("/wait"), 0);
    client.receive(2000);
    QVERIFY(client.closedByServer());
    QTest::qWait(400);
    // The same object can listen again after close() and keeps its routes, since "/ok" isn't
    // registered a second time. The URL is asked for again because the port may differ.
    QVERIFY(service.listen());
    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
}

// Destroys the service while connections are in four different states: unanswered, held, delayed
// and without any request. The hold and the delay last ten seconds but the clients wait two, so
// the closing must come from the destructor and not from a timer.
void TestServiceTest::destroyWithOpenConnections()
{
    auto service = std::make_unique<TestService>();
    QVERIFY(service->listen());
    service->route("GET", "/void", TestReply::never());
    service->routeLongPoll("GET", "/held", 10000, TestReply::empty(204));
    service->route("GET", "/slow", TestReply::raw("late").withDelay(10000));
    RawClient never(service->port());
    RawClient held(service->port());
    RawClient slow(service->port());
    RawClient idle(service->port());
    never.send("GET /void HTTP/1.1\r\nHost: x\r\n\r\n");
    held.send("GET /held HTTP/1.1\r\nHost: x\r\n\r\n");
    slow.send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
    // Three, not four, because the idle client sends nothing. Waiting makes sure the service has
    // taken in the requests before it is destroyed.
    QVERIFY(service->waitForRequests(3));

    service.reset();
    for (RawClient* client : { &never, &held, &slow, &idle }) {
        client->receive(2000);
        QVERIFY(client->closedByServer());
    }
}

// A held request is answered by a push and not by its timeout reply: status 200 instead of the 204
// registered for the end of the hold.
void TestServiceTest::longPollPushWhileHeld()
{
    TestService service;
    QVERIFY(service.listen());
    service.routeLongPoll("GET", "/events", 10000, TestReply::empty(204));
    QNetworkAccessManager nam;

    QNetworkReply* poll = nam.get(QNetworkRequest(service.url("/events")));
    QTRY_COMPARE(service.heldCount("/events"), 1);
    // Gives a wrongly early answer time to arrive. Without the pause the check below could pass
    // simply because the answer was still on its way.
    QTest::qWait(100);
    QVERIFY(!poll->isFinished());

    // Answers the held request directly, so nothing is left in the queue and the held count falls
    // back to 0.
    service.push("/events", TestReply::json(QJsonObject { { "event", "message" } }));
    const Result result = finish(poll, 2000);
    QCOMPARE(result.status, 200);
    QCOMPARE(QJsonDocument::fromJson(result.body).object().value("event").toString(), QString("message"));
    QCOMPARE(service.heldCount("/events"), 0);
    QVERIFY(result.elapsedMs < 5000);
}

// A push with no request waiting is kept and answers the next one at once. The limit of five
// seconds lies well below the ten-second hold, so an answer that came only at the end of the hold
// would be noticed.
void TestServiceTest::longPollPushBeforeRequest()
{
    TestService service;
    QVERIFY(service.listen());
    service.routeLongPoll("GET", "/events", 10000, TestReply::empty(204));
    QNetworkAccessManager nam;

    service.push("/events", TestReply::raw("queued"));
    QElapsedTimer timer;
    timer.start();
    const Result result = get(nam, service.url("/events"));
    QCOMPARE(result.body, QByteArray("queued"));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(service.heldCount("/events"), 0);
}

// When the hold ends without a push, the registered reply is sent with its own headers and the
// request no longer counts as held.
void TestServiceTest::longPollTimeout()
{
    TestService service;
    QVERIFY(service.listen());
    service.routeLongPoll("GET", "/events", 300,
                          TestReply::raw("idle", 200, "text/plain").withHeader("X-Idle", "1"));
    QNetworkAccessManager nam;

    const Result result = get(nam, service.url("/events"));
    QCOMPARE(result.body, QByteArray("idle"));
    QCOMPARE(result.header("X-Idle"), QByteArray("1"));
    QVERIFY2(result.elapsedMs >= 300, qPrintable(QString::number(result.elapsedMs)));
    QCOMPARE(service.heldCount("/events"), 0);

    // A push after the timeout waits for the next request instead of getting lost.
    service.push("/events", TestReply::raw("next"));
    QCOMPARE(get(nam, service.url("/events")).body, QByteArray("next"));
}

// Both waiting lines work first in, first out: pushes waiting for requests and requests waiting
// for pushes.
void TestServiceTest::longPollQueuesInOrder()
{
    TestService service;
    QVERIFY(service.listen());
    service.routeLongPoll("GET", "/events", 10000, TestReply::raw("timeout"));
    QNetworkAccessManager nam;

    // Two pushes with nothing held: the next two requests get them, in order.
    service.push("/events", TestReply::raw("first"));
    service.push("/events", TestReply::raw("second"));
    QCOMPARE(get(nam, service.url("/events")).body, QByteArray("first"));
    QCOMPARE(get(nam, service.url("/events")).body, QByteArray("second"));

    // Two held requests: each push answers the oldest one still held.
    QNetworkReply* older = nam.get(QNetworkRequest(service.url("/events?n=1")));
    // The second request is started only when the first is held. The two use separate connections,
    // so without this wait the order of their arrival would be left to chance. The query strings
    // tell them apart but don't affect the route.
    QTRY_COMPARE(service.heldCount("/events"), 1);
    QNetworkReply* newer = nam.get(QNetworkRequest(service.url("/events?n=2")));
    QTRY_COMPARE(service.heldCount("/events"), 2);

    service.push("/events", TestReply::raw("A"));
    QCOMPARE(finish(older, 2000).body, QByteArray("A"));
    // One push answers exactly one request, so the newer one must still be held and unfinished.
    QCOMPARE(service.heldCount("/events"), 1);
    QVERIFY(!newer->isFinished());
    service.push("/events", TestReply::raw("B"));
    QCOMPARE(finish(newer, 2000).body, QByteArray("B"));
}

void TestServiceTest::multipartUpload()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("POST", "/upload", TestReply::json(QJsonObject { { "ok", true } }));
    QNetworkAccessManager nam;

    // Content with line breaks and dashes, as a boundary-confused parser would trip on.
    const QByteArray fileData = "line one\r\n--not-a-boundary\r\n\r\n" + bigPayload(5000) + "\r\n";
    auto multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart title;
    title.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"title\"");
    title.setBody("Quarterly report");
    QHttpPart file;
    // The file name contains a semicolon inside its quotes. Cutting the header at semicolons
    // without regard to the quotes would give a wrong name.
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   "form-data; name=\"file\"; filename=\"report; final.bin\"");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-test");
    file.setRawHeader("X-Part", "2");
    file.setBody(fileData);
    multipart->append(title);
    multipart->append(file);

    QNetworkReply* reply = nam.post(QNetworkRequest(service.url("/upload")), multipart);
    // Qt reads the parts while it sends, so the multipart object must live as long as the reply.
    // As a child of the reply it is deleted together with it in finish().
    multipart->setParent(reply);
    QCOMPARE(finish(reply).status, 200);

    const TestRequest request = service.lastRequest();
    QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QCOMPARE(request.parts.size(), 2);
    QCOMPARE(request.parts.at(0).name, QByteArray("title"));
    QVERIFY(request.parts.at(0).fileName.isEmpty());
    QCOMPARE(request.parts.at(0).data, QByteArray("Quarterly report"));
    QCOMPARE(request.parts.at(1).name, QByteArray("file"));
    QCOMPARE(request.parts.at(1).fileName, QByteArray("report; final.bin"));
    QCOMPARE(request.parts.at(1).contentType, QByteArray("application/x-test"));
    QVERIFY(request.parts.at(1).headers.contains({ "X-Part", "2" }));
    // The sizes are compared first, so that a lost or added byte is reported as two numbers before
    // the contents are looked at.
    QCOMPARE(request.parts.at(1).data.size(), fileData.size());
    QCOMPARE(request.parts.at(1).data, fileData);
}

// The data has 100 bytes with positions 0 to 99. "bytes=90-" and "bytes=-10" both name the last
// ten, sent as "bytes 90-99/100". An empty range column means that the request carries no Range
// header.
void TestServiceTest::ranges_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length"); // of the expected body, from `from`; -1: none

    QTest::newRow("whole") << QByteArray("GET") << QByteArray() << 200 << QByteArray() << 0 << 100;
    QTest::newRow("a-b") << QByteArray("GET") << QByteArray("bytes=0-9") << 206 << QByteArray("bytes 0-9/100")
                         << 0 << 10;
    QTest::newRow("middle") << QByteArray("GET") << QByteArray("bytes=10-19") << 206
                            << QByteArray("bytes 10-19/100") << 10 << 10;
    QTest::newRow("a-") << QByteArray("GET") << QByteArray("bytes=90-") << 206
                        << QByteArray("bytes 90-99/100") << 90 << 10;
    QTest::newRow("-n") << QByteArray("GET") << QByteArray("bytes=-10") << 206
                        << QByteArray("bytes 90-99/100") << 90 << 10;
    // An end beyond the data is cut to the last position: 95 to 500 becomes 95 to 99, five bytes.
    // A suffix longer than the data gives all of it, still with 206, since a valid range was asked
    // for.
    QTest::newRow("end past the data")
        << QByteArray("GET") << QByteArray("bytes=95-500") << 206 << QByteArray("bytes 95-99/100") << 95 << 5;
    QTest::newRow("suffix longer than the data")
        << QByteArray("GET") << QByteArray("bytes=-500") << 206 << QByteArray("bytes 0-99/100") << 0 << 100;
    QTest::newRow("last byte") << QByteArray("GET") << QByteArray("bytes=99-99") << 206
                               << QByteArray("bytes 99-99/100") << 99 << 1;
    // Position 100 is the first one past the end, so nothing can be sent and the answer is 416
    // with the full size. A suffix of zero bytes is treated in the same way.
    QTest::newRow("start at the end")
        << QByteArray("GET") << QByteArray("bytes=100-") << 416 << QByteArray("bytes */100") << 0 << 0;
    QTest::newRow("empty suffix") << QByteArray("GET") << QByteArray("bytes=-0") << 416
                                  << QByteArray("bytes */100") << 0 << 0;
    // A range that runs backwards or uses another unit isn't an error. It is treated as absent,
    // and the whole data goes out with 200.
    QTest::newRow("reversed: ignored")
        << QByteArray("GET") << QByteArray("bytes=5-2") << 200 << QByteArray() << 0 << 100;
    QTest::newRow("other unit: ignored")
        << QByteArray("GET") << QByteArray("items=0-1") << 200 << QByteArray() << 0 << 100;
    QTest::newRow("HEAD") << QByteArray("HEAD") << QByteArray() << 200 << QByteArray() << 0 << -1;
    QTest::newRow("HEAD with range") << QByteArray("HEAD") << QByteArray("bytes=-10") << 206
                                     << QByteArray("bytes 90-99/100") << 0 << -1;
}

// The route registered by routeDownload() answers both GET and HEAD, and the same range rules hold
// for both.
void TestServiceTest::ranges()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(int, from);
    QFETCH(int, length);

    TestService service;
    QVERIFY(service.listen());
    const QByteArray data = bigPayload(100);
    service.routeDownload("/files/{id}", data, "image/png");
    QNetworkAccessManager nam;

    QNetworkRequest request(service.url("/files/7"));
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    const Result result = run(nam, method, request);
    QVERIFY(result.finished);
    QCOMPARE(result.status, status);
    QCOMPARE(result.header("Content-Range"), contentRange);
    // A HEAD answer has no body to compare, so the length it announces is checked instead: 10 for
    // the partial row and 100 for the whole one.
    if (length < 0) {
        QVERIFY(result.body.isEmpty());
        QCOMPARE(result.header("Content-Length"), QByteArray::number(status == 206 ? 10 : 100));
    } else {
        QCOMPARE(result.body, data.mid(from, length));
        QCOMPARE(result.header("Content-Length"), QByteArray::number(length));
    }
    // The type belongs to the data, so it isn't checked for 416, which carries none of it.
    if (status != 416)
        QCOMPARE(result.header("Content-Type"), QByteArray("image/png"));
    QCOMPARE(service.lastRequest().routePattern, QString("/files/{id}"));
}

void TestServiceTest::largeBodies_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("http") << false;
    QTest::newRow("https") << true;
}

// Sends 10485760 bytes in each direction, over http and over https. The upload is checked by a
// digest computed in the handler and returned as the answer, so the service must have put the body
// together without loss or reordering.
void TestServiceTest::largeBodies()
{
    QFETCH(bool, tls);
    TestService service;
    QVERIFY(tls ? service.listenTls() : service.listen());
    const QByteArray data = bigPayload(10 * 1024 * 1024);
    service.routeDownload("/big", data);
    // The same path has a download for GET and this handler for POST. Routes are separated by
    // method, so neither hides the other.
    service.route("POST", "/big", [](const TestRequest& request) {
        return TestReply::raw(sha1(request.body), 200, "text/plain");
    });
    QNetworkAccessManager nam;

    QElapsedTimer timer;
    timer.start();
    QNetworkRequest upload(service.url("/big"));
    upload.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    Result result = run(nam, "POST", upload, data, 60000);
    QCOMPARE(result.error, QNetworkReply::NoError);
    QCOMPARE(result.body, sha1(data));
    QCOMPARE(service.lastRequest().body.size(), data.size());

    result = get(nam, service.url("/big"));
    QCOMPARE(result.error, QNetworkReply::NoError);
    // The size comes before the digest because it shows at once whether data was cut off or
    // changed.
    QCOMPARE(result.body.size(), data.size());
    QCOMPARE(sha1(result.body), sha1(data));
    qDebug("10 MB up and down in %lld ms", timer.elapsed());
}

// Bodies beyond what the service would hold: a generated download and an
// upload sink, neither kept in memory; a body without a length ends with
// the connection.
void TestServiceTest::streamedBodies()
{
    TestService service;
    QVERIFY(service.listen());
    // The extra seven bytes keep the size from being a multiple of any usual block size, so the
    // generator has to finish with a partial block.
    const qint64 size = 20 * 1024 * 1024 + 7;
    service.routeGeneratedDownload("/gen", size);
    qint64 sunk = -1;
    QByteArray head;
    // A sink handler gets the number of bytes received in sinkBytes and only the beginning of the
    // data in body. It runs once the upload is complete, so the number can be compared with the
    // full size.
    service.routeUploadSink("POST", "/sink", [&](const TestRequest& request) {
        sunk = request.sinkBytes;
        head = request.body;
        return TestReply::raw("taken", 200, "text/plain");
    });
    service.route("POST", "/kept", TestReply::raw("kept", 200, "text/plain"));
    service.route("GET", "/open-ended", TestReply::raw("until the end", 200, "text/plain").withoutLength());
    QNetworkAccessManager nam;

    Result result = get(nam, service.url("/gen"));
    QCOMPARE(result.error, QNetworkReply::NoError);
    QCOMPARE(qint64(result.body.size()), size);
    // GeneratedBytes() gives the bytes for any position and length, so the start and the end can
    // be checked separately. The end would be wrong if the generator began its pattern anew for
    // each block.
    QCOMPARE(result.body.left(1000), TestReply::GeneratedBytes(0, 1000));
    QCOMPARE(result.body.right(1000), TestReply::GeneratedBytes(size - 1000, 1000));
    QCOMPARE(sha1(result.body), sha1(TestReply::GeneratedBytes(0, int(size))));

    // Just above the limit for bodies kept in memory, so a sink has to take it while an ordinary
    // route has to refuse it.
    const QByteArray big = TestReply::GeneratedBytes(0, int(HttpRequestParser::MaxBodyBytes + 1000));
    QNetworkRequest upload(service.url("/sink"));
    upload.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    result = run(nam, "POST", upload, big, 60000);
    QCOMPARE(result.error, QNetworkReply::NoError);
    QCOMPARE(result.body, QByteArray("taken"));
    QCOMPARE(sunk, qint64(big.size()));
    QCOMPARE(head, big.left(TestRequest::kSinkHeadBytes));
    QCOMPARE(service.lastRequest().sinkBytes, qint64(big.size()));
    // Any other route still refuses a body that size.
    upload.setUrl(service.url("/kept"));
    result = run(nam, "POST", upload, big, 60000);
    // Two outcomes are accepted. The service may refuse while the client is still sending, and the
    // client then sees either the answer or a broken connection.
    QVERIFY(result.status == 413 || result.error != QNetworkReply::NoError);

    RawClient raw(service.port());
    raw.send("GET /open-ended HTTP/1.1\r\nHost: x\r\n\r\n");
    const QByteArray answer = raw.receive(5000);
    // The request doesn't ask for the connection to be closed, but without a length its end is the
    // only sign that the body is complete. The service must therefore close it and say so in the
    // head.
    QVERIFY(raw.closedByServer());
    QVERIFY(answer.endsWith("\r\n\r\nuntil the end"));
    QVERIFY(!answer.toLower().contains("content-length"));
    QVERIFY(answer.toLower().contains("connection: close"));
}

// An early answer goes out while the body is still coming in. A refusal is
// followed by reading and dropping the rest (a reset would take the answer
// with it); a drop closes at once. The request is recorded with what came.
void TestServiceTest::earlyAnswers_data()
{
    QTest::addColumn<TestReply>("reply");
    QTest::addColumn<bool>("answered");
    QTest::newRow("refusal, the rest read and dropped")
        << TestReply::raw("too big", 413, "text/plain") << true;
    QTest::newRow("dropped") << TestReply::dropped() << false;
}

// 524288 bytes of the announced 67108864 are sent. That is past the threshold of 262144, so the
// answer is due, yet far from the end, so it can't be the normal answer to a complete request.
void TestServiceTest::earlyAnswers()
{
    QFETCH(TestReply, reply);
    QFETCH(bool, answered);
    TestService service;
    QVERIFY(service.listen());
    const qint64 after = 256 * 1024;
    const qint64 announced = 64 * 1024 * 1024;
    service.routeEarlyAnswer("POST", "/up", after, reply);
    RawClient raw(service.port());
    raw.send("POST /up HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\nContent-Length: "
             + QByteArray::number(announced) + "\r\n\r\n");
    raw.send(QByteArray(512 * 1024, 'a'));
    // Returns when the text has arrived or the connection has ended, which lets one line serve
    // both rows.
    const QByteArray answer = raw.receive(10000, "too big");
    QCOMPARE(service.requestCount(), 1);
    const qint64 sunk = service.lastRequest().sinkBytes;
    // The count may lie above the threshold, since data arrives in pieces of any size. It must
    // stay below the announced length, or the service would have waited for the whole body.
    QVERIFY2(sunk >= after && sunk < announced, qPrintable(QString::number(sunk)));
    if (!answered) {
        QVERIFY(answer.isEmpty());
        QVERIFY(raw.closedByServer());
        return;
    }
    QVERIFY(answer.startsWith("HTTP/1.1 413"));
    QVERIFY(answer.toLower().contains("connection: close"));
    QVERIFY(answer.endsWith("\r\n\r\ntoo big"));
    // Far more than the system's buffers hold: it all goes only if the
    // service still reads, and the connection stays until the client closes.
    raw.socket().write(QByteArray(32 * 1024 * 1024, 'b'));
    QTRY_VERIFY_WITH_TIMEOUT(raw.socket().bytesToWrite() == 0, 30000);
    QVERIFY(!raw.closedByServer());
    // The discarded rest must not be taken for a second request.
    QCOMPARE(service.requestCount(), 1);
}

// A raw answer is sent byte for byte, however odd, and the connection closes.
void TestServiceTest::rawAnswer()
{
    TestService service;
    QVERIFY(service.listen());
    // The line ends are bare line feeds and there is no length, so a service that rebuilt the
    // answer from its parts would change these bytes.
    const QByteArray bytes("HTTP/1.1 299 Odd\nX-A: 1\n\nbody without a length");
    service.route("GET", "/raw", TestReply::rawAnswer(bytes));
    // The spy must exist before the request is sent, because it records only signals emitted after
    // its creation.
    QSignalSpy answered(&service, &TestService::requestAnswered);
    RawClient raw(service.port());
    raw.send("GET /raw HTTP/1.1\r\nHost: x\r\n\r\n");
    QCOMPARE(raw.receive(5000), bytes);
    QVERIFY(raw.closedByServer());
    QCOMPARE(answered.count(), 1);
    // The status 299 appears nowhere but in the raw bytes, so the signal has to report what was
    // read from them.
    QCOMPARE(answered.first().at(1).toInt(), 299);
}

// The requests run one after the other, so Qt can use the same connection for all ten. A wrong
// length in one of the answers would upset the next one or force a new connection.
void TestServiceTest::keepAlive()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/ping", TestReply::raw("pong"));
    service.route("POST", "/ping", TestReply::raw("posted"));
    QNetworkAccessManager nam;

    for (int i = 0; i < 5; ++i) {
        QCOMPARE(get(nam, service.url("/ping")).body, QByteArray("pong"));
        QCOMPARE(run(nam, "POST", QNetworkRequest(service.url("/ping")), "x").body, QByteArray("posted"));
    }
    QCOMPARE(service.requestCount(), 10);
    QCOMPARE(service.connectionCount(), 1);
}

void TestServiceTest::pipelinedAndClosing()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/a", TestReply::raw("first").withDelay(100)); // must not be overtaken
    service.route("POST", "/b", TestReply::raw("second"));
    service.route("GET", "/c", TestReply::raw("third"));

    // Three requests in one write: answered one at a time, in order, and
    // "Connection: close" on the last one ends the connection.
    RawClient client(service.port());
    client.send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
                "POST /b HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc"
                "GET /c HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const QByteArray bytes = client.receive();
    QVERIFY(client.closedByServer());
    const int first = bytes.indexOf("first");
    const int second = bytes.indexOf("second");
    const int third = bytes.indexOf("third");
    // indexOf() gives -1 for text that is missing, so the chain fails for an absent answer as well
    // as for a wrong order. The first answer waits 100 ms, which is when a later one could
    // overtake it.
    QVERIFY(first > 0 && first < second && second < third);
    QCOMPARE(bytes.count("HTTP/1.1 200 OK"), 3);
    QCOMPARE(service.requests("POST", "/b").value(0).body, QByteArray("abc"));
    // Must stand before the two clients below, which open connections of their own.
    QCOMPARE(service.connectionCount(), 1);

    // HTTP/1.0 closes unless asked to keep the connection.
    RawClient old(service.port());
    old.send("GET /c HTTP/1.0\r\n\r\n");
    QCOMPARE(parseResponse(old.receive()).body, QByteArray("third"));
    QVERIFY(old.closedByServer());

    RawClient kept(service.port());
    kept.send("GET /c HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    // This connection stays open, so the end of the answer is recognized by its text. Waiting for
    // the service to close would use up the whole timeout.
    QCOMPARE(parseResponse(kept.receive(3000, "third")).body, QByteArray("third"));
    QVERIFY(!kept.closedByServer());
}

void TestServiceTest::acceptedRequestFraming_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("rawPath");
    QTest::addColumn<QByteArray>("rawQuery");
    QTest::addColumn<QByteArray>("body");

    // Chunk sizes are hexadecimal: 5, 1 and A give 5, 1 and 10 bytes, together the 16 bytes of
    // "hello 0123456789". The text after the semicolon is an extension and isn't part of the size.
    QTest::newRow("chunked") << QByteArray("POST /up HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                           "5\r\nhello\r\n1;ext=1\r\n \r\nA\r\n0123456789\r\n0\r\n\r\n")
                             << QByteArray("/up") << QByteArray() << QByteArray("hello 0123456789");
    // The line after the last chunk is a trailer. It has to be read to find the end of the request
    // but must not end up in the body.
    QTest::newRow("chunked with trailer")
        << QByteArray("POST /up HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "3\r\nabc\r\n0\r\nX-Checksum: 1\r\n\r\n")
        << QByteArray("/up") << QByteArray() << QByteArray("abc");
    QTest::newRow("bare line feeds") << QByteArray("POST /lf?x=1 HTTP/1.1\nContent-Length: 2\n\nok")
                                     << QByteArray("/lf") << QByteArray("x=1") << QByteArray("ok");
    QTest::newRow("blank lines first") << QByteArray("\r\n\r\nGET /after HTTP/1.1\r\n\r\n")
                                       << QByteArray("/after") << QByteArray() << QByteArray();
    // A target with scheme and host is reduced to its path and query, so routes see the same form
    // as for an ordinary request.
    QTest::newRow("absolute form") << QByteArray("GET http://example.com:8080/abs/p?q HTTP/1.1\r\n\r\n")
                                   << QByteArray("/abs/p") << QByteArray("q") << QByteArray();
    QTest::newRow("empty query") << QByteArray("GET /e? HTTP/1.1\r\n\r\n") << QByteArray("/e") << QByteArray()
                                 << QByteArray();
}

// No route is registered, so a request that was understood ends in 404 and not in 400. The
// connection must still be open afterwards, which shows that the parser stopped at the right place
// and holds nothing against the request.
void TestServiceTest::acceptedRequestFraming()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, rawPath);
    QFETCH(QByteArray, rawQuery);
    QFETCH(QByteArray, body);

    TestService service;
    QVERIFY(service.listen());
    RawClient client(service.port());
    // Sent a byte at a time, so every parser state meets a split.
    for (char c : request)
        client.send(QByteArray(1, c));
    QVERIFY(service.waitForRequests(1));
    QCOMPARE(parseResponse(client.receive(3000, "not_found\"}")).status, 404);
    const TestRequest recorded = service.lastRequest();
    QCOMPARE(recorded.rawPath, rawPath);
    QCOMPARE(recorded.rawQuery, rawQuery);
    QCOMPARE(recorded.body, body);
    QVERIFY(!client.closedByServer());
}

// The client holds its body back until the interim answer arrives. If the service waited for the
// body before answering, both sides would wait for each other.
void TestServiceTest::expectContinue()
{
    TestService service;
    QVERIFY(service.listen());
    service.route("PUT", "/up", TestReply::raw("stored"));
    RawClient client(service.port());
    client.send("PUT /up HTTP/1.1\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    // Compared as a whole, because the interim answer consists of the status line and an empty
    // line with nothing before or after.
    QCOMPARE(client.receive(3000, "\r\n\r\n"), QByteArray("HTTP/1.1 100 Continue\r\n\r\n"));
    client.send("data");
    QVERIFY(client.receive(3000, "stored").endsWith("stored"));
    QCOMPARE(service.lastRequest().body, QByteArray("data"));
}

// The status depends on the kind of problem: 400 for a request that can't be understood, 431 for a
// head that is too large, 413 for a body above the limit.
void TestServiceTest::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    QTest::newRow("garbage") << QByteArray("HELLO\r\n\r\n") << 400;
    // The length is given explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    QTest::newRow("binary") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15) << 400;
    QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << 400;
    QTest::newRow("unknown version") << QByteArray("GET / HTTP/2.0\r\n\r\n") << 400;
    QTest::newRow("space in target") << QByteArray("GET /a b HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("relative target") << QByteArray("GET a HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nBroken\r\n\r\n") << 400;
    QTest::newRow("space before colon") << QByteArray("GET / HTTP/1.1\r\nHost : x\r\n\r\n") << 400;
    QTest::newRow("folded header") << QByteArray("GET / HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n") << 400;
    QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n") << 400;
    QTest::newRow("negative length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n") << 400;
    QTest::newRow("conflicting lengths")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << 400;
    QTest::newRow("unknown transfer coding")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n") << 400;
    QTest::newRow("bad chunk size") << QByteArray(
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                    << 400;
    // The chunk announces two bytes but three follow. The parser finds "c" where the line break
    // must be and can no longer tell where the next chunk starts.
    QTest::newRow("chunk overruns") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                  "2\r\nabc\r\n0\r\n\r\n")
                                    << 400;
    QTest::newRow("header too large") << "GET / HTTP/1.1\r\nX-Big: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n"
                                      << 431;
    // There is no empty line to end this head, so the refusal has to come from the amount
    // received. A parser that waited for the end first would go on collecting.
    QTest::newRow("head never ends") << "GET / HTTP/1.1\r\n" + QByteArray(70 * 1024, 'a') << 431;
    // One byte past the body limit, as a length and as a chunk's size.
    const QByteArray past = QByteArray::number(HttpRequestParser::MaxBodyBytes + 1);
    const QByteArray pastHex = QByteArray::number(HttpRequestParser::MaxBodyBytes + 1, 16);
    // Only the head is sent. The announced length alone is enough for a refusal, before any of the
    // body arrives.
    QTest::newRow("body too large") << QByteArray("POST / HTTP/1.1\r\nContent-Length: " + past + "\r\n\r\n")
                                    << 413;
    QTest::newRow("chunks too large")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + pastHex + "\r\n") << 413;
    // More hex digits than fit into 64 bits. The number must be rejected as unreadable and not
    // wrap round to a small size, hence 400 and not 413.
    QTest::newRow("huge chunk size") << QByteArray(
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n")
                                     << 400;
}

// After a malformed request there is no reliable start for the next one, so the service answers
// and closes. The request isn't recorded, and other connections go on as before.
void TestServiceTest::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);

    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/ok", TestReply::raw("fine"));

    RawClient client(service.port());
    client.send(request);
    const RawResponse response = parseResponse(client.receive());
    QCOMPARE(response.status, status);
    QCOMPARE(response.headers.value("connection"), QByteArray("close"));
    QVERIFY(client.closedByServer());
    QCOMPARE(service.requestCount(), 0);

    QNetworkAccessManager nam;
    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
}

// The rows stop in different states of the parser. In "mid chunk" the size 10 is hexadecimal and
// means 16 bytes, of which two are sent.
void TestServiceTest::abandonedRequests_data()
{
    QTest::addColumn<QByteArray>("partial");
    QTest::newRow("mid request line") << QByteArray("GET /ok HT");
    QTest::newRow("mid head") << QByteArray("GET /ok HTTP/1.1\r\nHost: x\r\n");
    QTest::newRow("mid body") << QByteArray("POST /ok HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
    QTest::newRow("mid chunk") << QByteArray(
        "POST /ok HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nab");
    QTest::newRow("mid trailer") << QByteArray(
        "POST /ok HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-T");
}

void TestServiceTest::abandonedRequests()
{
    QFETCH(QByteArray, partial);

    TestService service;
    QVERIFY(service.listen());
    service.route("GET", "/ok", TestReply::raw("fine"));
    {
        RawClient client(service.port());
        client.send(partial);
        // Gives the service time to read the fragment and shows that it waits for the rest without
        // answering.
        QVERIFY(client.receive(100).isEmpty());
    } // the client goes away mid-request
    QTest::qWait(50);

    QNetworkAccessManager nam;
    QCOMPARE(get(nam, service.url("/ok")).body, QByteArray("fine"));
    // Counts only the "/ok" request. A request is recorded when it is complete, so the fragment
    // leaves no trace.
    QCOMPARE(service.requestCount(), 1);
}

void TestServiceTest::tlsTrusted_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("ip address") << "127.0.0.1";
    QTest::newRow("host name") << "localhost";
}

// The service's certificate has to be valid for the address and for the name. url() always gives
// the address, so the host is replaced for the second row.
void TestServiceTest::tlsTrusted()
{
    QFETCH(QString, host);

    TestService service;
    QVERIFY(service.listenTls());
    QVERIFY(service.isTls());
    QCOMPARE(service.url("/x").toString(), QString("https://127.0.0.1:%1/x").arg(service.port()));
    service.route("GET", "/secure", TestReply::raw("secret"));
    QNetworkAccessManager nam;

    QUrl url = service.url("/secure");
    url.setHost(host);
    QNetworkRequest request(url);
    // Guards the meaning of the test: with verification switched off, the request would succeed
    // whatever the certificate.
    QCOMPARE(request.sslConfiguration().peerVerifyMode(), QSslSocket::AutoVerifyPeer);
    const Result result = run(nam, "GET", request);
    QCOMPARE(result.error, QNetworkReply::NoError);
    QVERIFY(result.sslErrors.isEmpty());
    QCOMPARE(result.body, QByteArray("secret"));
    QVERIFY(service.lastRequest().tls);
}

void TestServiceTest::tlsNeedsTheTestCa()
{
    // Verification is real: without the test CA the same server is refused.
    TestService service;
    QVERIFY(service.listenTls());
    service.route("GET", "/secure", TestReply::raw("secret"));
    QNetworkAccessManager nam;

    QNetworkRequest request(service.url("/secure"));
    QSslConfiguration config = request.sslConfiguration();
    // Replaces the CA list for this one request. The default configuration, which the other tests
    // need, keeps the test CA.
    config.setCaCertificates(QSslConfiguration::systemCaCertificates());
    request.setSslConfiguration(config);
    const Result result = run(nam, "GET", request);
    QCOMPARE(result.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(!result.sslErrors.isEmpty());
    // The handshake fails before any HTTP is sent, so the service has nothing to record.
    QCOMPARE(service.requestCount(), 0);
}

// The certificate names the right host but comes from another issuer than the test CA. The refusal
// is therefore about trust and not about a wrong name.
void TestServiceTest::tlsUntrusted()
{
    TestService service;
    QVERIFY(service.listenTlsUntrusted());
    QVERIFY(service.isTls());
    service.route("GET", "/secure", TestReply::raw("secret"));
    QNetworkAccessManager nam;

    const Result result = get(nam, service.url("/secure"));
    QCOMPARE(result.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(!result.sslErrors.isEmpty());
    QCOMPARE(result.sslErrors.first().certificate().subjectInfo(QSslCertificate::CommonName),
             QStringList { "localhost" });
    QVERIFY(result.sslErrors.first().certificate().issuerInfo(QSslCertificate::CommonName)
            != TestService::caCertificate().subjectInfo(QSslCertificate::CommonName));
    QCOMPARE(service.requestCount(), 0);

    // The server survives the refused handshake.
    QVERIFY(service.listenTls());
    service.route("GET", "/secure", TestReply::raw("secret"));
    QCOMPARE(get(nam, service.url("/secure")).body, QByteArray("secret"));
}

void TestServiceTest::trustTestCaKeepsSystemCas()
{
    const QSslCertificate ca = TestService::caCertificate();
    QVERIFY(!ca.isNull());
    QVERIFY(ca.isSelfSigned());
    // Fails while the certificate still has five years left, long before its expiry would start to
    // break the TLS tests.
    QVERIFY(QDateTime::currentDateTimeUtc().addYears(5) < ca.expiryDate());

    TestService::trustTestCa(); // a second time, after initTestCase
    const QList<QSslCertificate> cas = QSslConfiguration::defaultConfiguration().caCertificates();
    // Adding the CA twice must leave a single copy. Together with the size check below, this shows
    // that the list is the system's plus exactly one.
    QCOMPARE(cas.count(ca), 1);
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& cert : system)
        QVERIFY(cas.contains(cert));
    QCOMPARE(cas.size(), system.size() + 1);
}

// The service is moved before it starts to listen. From then on handlers run in its thread, so
// what they share with the test must be protected, here by an atomic pointer.
void TestServiceTest::ownThread()
{
    TestService service;
    service.moveToOwnThread();
    QVERIFY(service.listen());
    std::atomic<QThread*> handlerThread { nullptr };
    service.route("GET", "/where", [&handlerThread](const TestRequest& request) {
        handlerThread = QThread::currentThread();
        return TestReply::raw(request.rawQuery);
    });
    service.route("GET", "/slow", TestReply::raw("late").withDelay(200));

    // The test thread blocks without any event loop, and is still answered.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, service.port());
    QVERIFY(socket.waitForConnected(3000));
    socket.write("GET /where?blocking HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray bytes;
    // Ends when the connection closes or when nothing arrives for three seconds. The request asks
    // for closing, so the loop doesn't have to wait for that limit.
    while (socket.waitForReadyRead(3000))
        bytes += socket.readAll();
    QCOMPARE(parseResponse(bytes).body, QByteArray("blocking"));
    QVERIFY(handlerThread.load() != nullptr);
    QVERIFY(handlerThread.load() != QThread::currentThread());

    // Many clients at once from a nested event loop, routes changed meanwhile.
    QNetworkAccessManager nam;
    QList<QNetworkReply*> replies;
    // Even numbers ask for "/where" with the number as the query, which the handler sends back.
    // Odd numbers ask for the delayed route. An answer given to the wrong client would show up as
    // a wrong number.
    for (int i = 0; i < 20; ++i)
        replies.append(nam.get(QNetworkRequest(service.url(i % 2 ? "/slow" : QString("/where?%1").arg(i)))));
    service.route("GET", "/other", TestReply::raw("x"));
    for (int i = 0; i < replies.size(); ++i)
        QCOMPARE(finish(replies.at(i)).body, i % 2 ? QByteArray("late") : QByteArray::number(i));
    // The 20 requests of the loop and the blocking one before it. Half of the 20 went to "/slow".
    QVERIFY(service.waitForRequests(21));
    QCOMPARE(service.requests("GET", "/slow").size(), 10);
}

// Does the held, pushed and unanswered cases again with TLS and a separate thread, where calls
// such as push() and the destructor come from another thread than the one that serves the
// connections.
void TestServiceTest::ownThreadLongPollAndShutdown()
{
    auto service = std::make_unique<TestService>();
    service->moveToOwnThread();
    QVERIFY(service->listenTls());
    service->routeLongPoll("GET", "/events", 10000, TestReply::empty(204));
    service->route("GET", "/void", TestReply::never());
    QNetworkAccessManager nam;

    QNetworkReply* poll = nam.get(QNetworkRequest(service->url("/events")));
    QTRY_COMPARE(service->heldCount("/events"), 1);
    service->push("/events", TestReply::raw("pushed"));
    QCOMPARE(finish(poll).body, QByteArray("pushed"));

    // Destroying it with a request held and a silent one stops the thread and
    // leaves the clients with an error, not a hang.
    QNetworkReply* held = nam.get(QNetworkRequest(service->url("/events")));
    QNetworkReply* silent = nam.get(QNetworkRequest(service->url("/void")));
    // The first poll, the second one and the silent request. Being recorded doesn't yet mean being
    // held, so the held count is awaited separately.
    QVERIFY(service->waitForRequests(3));
    QTRY_COMPARE(service->heldCount("/events"), 1);
    service.reset();
    // Three seconds are less than the ten of the hold, so the request must have been ended by the
    // destruction and not by its own timeout.
    const Result heldResult = finish(held, 3000);
    const Result silentResult = finish(silent, 3000);
    QVERIFY(heldResult.finished && heldResult.error != QNetworkReply::NoError);
    QVERIFY(silentResult.finished && silentResult.error != QNetworkReply::NoError);
}

// The signals are stored as plain numbers, because a test column needs a type that Qt knows. The
// rows pair the two protocols with the two signals instead of trying every combination.
void TestServiceTest::program_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
    QTest::newRow("http, SIGTERM") << false << int(SIGTERM);
    QTest::newRow("https, SIGINT") << true << int(SIGINT);
#endif
}

// Starts the service as a separate program, reads its address from the first line of output, sends
// one request and then stops it by a signal.
void TestServiceTest::program()
{
#ifndef Q_OS_UNIX
    QSKIP("stops the program with POSIX signals");
#else
    QFETCH(bool, tls);
    QFETCH(int, signal);

    QProcess process;
    // Error output goes straight to the test's own, so it can be seen and doesn't mix with the
    // line read below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system choose a free port. The program has to print the one it got, since
    // there is no other way to learn it here.
    QStringList arguments { "--port", "0" };
    if (tls)
        arguments << "--tls";
    process.start(ZENTRO_TESTSERVICE_EXE, arguments);
    QVERIFY2(process.waitForStarted(), ZENTRO_TESTSERVICE_EXE);
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);
    const QString line = QString::fromUtf8(process.readLine());
    // The pattern covers the whole line including its end, so extra text fails the test. The two
    // captured parts, protocol and port, are what the URL below is built from.
    const QRegularExpressionMatch match
        = QRegularExpression("^listening on (https?)://127\\.0\\.0\\.1:(\\d+)\\n$").match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(1), QString(tls ? "https" : "http"));

    QNetworkAccessManager nam;
    const Result result = get(nam, QUrl(match.captured(1) + "://127.0.0.1:" + match.captured(2) + "/"));
    QCOMPARE(result.error, QNetworkReply::NoError);
    // Compares the complete object, so a member added to or missing from the program's default
    // answer fails as well as a changed value.
    QCOMPARE(QJsonDocument::fromJson(result.body).object(),
             QJsonObject({ { "version", "3" },
                           { "lp_idle_time", 1 },
                           { "lp_wait_timeout", 40 },
                           { "note_max_usercount", 30 },
                           { "room_placeholder", "Enter a message" } }));

    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(5000));
    // A process killed by a signal it doesn't handle is reported as crashed. A normal exit with
    // code 0 shows that the program caught the signal and shut down by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
#endif
}

ZENTRO_TEST_MAIN(TestServiceTest)
#include "tst_testservice.moc"
