// The one transport of every request (CurlReply on its thread's
// CurlSession), through the shared sender: the time a small body takes, the
// same request head for a GET and a body, how answers are read on every
// road and what broken or hostile ones end in, the bound on an answer in
// memory (compression bombs, endless bodies) with a download streamed past
// it, the desktop's proxy for every request, network errors in the terms the
// classification reads, a body the call says must not be replayed never
// sent twice, one wake of the sending thread for a call, cut-offs (idle
// limit with or without a callback, reset, cancel), a thread's kept
// connections and their renewal, and the cookies it shares with the
// thread's manager.

#include "CallTestKit.h"
#include "ProbeClient.h"
#include "ProcessMemory.h"
#include "RefusedPort.h"
#include "SanitizerSlack.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestProxy.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/CurlReply.h"
#include "api/CurlTransfer.h"
#include "api/HttpTransfer.h"
#include "api/ThreadNetworkManager.h"
#include "api/records/chat_records.h"
#include "api/records/file_records.h"
#include "api/records/storage_records.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"

#include <QEventLoop>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(ApiMethod)

namespace {

// The callbacks' results and when each came, from the clock's start.
struct Timed
{
    QElapsedTimer clock;
    QList<int> results;
    QList<double> ms;

    template<class Ret> static void Stamp(void* data, Ret* record)
    {
        auto* self = static_cast<Timed*>(data);
        self->ms << double(self->clock.nsecsElapsed()) / 1e6;
        self->results << record->result;
    }
};

// One call of a timing row; true when it went out.
using TimedCall = std::function<bool(ProbeClient&, Timed&)>;

} // namespace

Q_DECLARE_METATYPE(TimedCall)

namespace {

probe_Arg bodyOf(ApiMethod method, int bytes, bool retry = true)
{
    probe_Arg arg;
    arg.method = method;
    arg.body = "{\"t\":\"" + QByteArray(qMax(0, bytes - 8), 'x') + "\"}";
    arg.contentType = "application/json";
    arg.retry = retry;
    return arg;
}

TimedCall probeCall(const probe_Arg& arg)
{
    return [arg](ProbeClient& client, Timed& timed) {
        probe_Arg fresh = arg;
        return client.probe(fresh, &timed, &Timed::Stamp<probe_Ret>);
    };
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The headers by lower-case name, without those of the body itself.
QMap<QByteArray, QByteArray> headersBesideTheBody(const TestRequest& request)
{
    QMap<QByteArray, QByteArray> out;
    for (const auto& header : request.headers) {
        const QByteArray name = header.first.toLower();
        if (name != "content-type" && name != "content-length")
            out.insert(name, header.second);
    }
    return out;
}

} // namespace

class TestTransport : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<ProbeClient> client_;
    QList<ProbeAnswer> answers_;
    QTemporaryDir dir_;

    bool send(probe_Arg arg) { return client_->probe(arg, &answers_, &ProbeClient::Record); }
    bool waitAnswers(int n, int ms = 10000)
    {
        return WaitFor([&] { return answers_.size() >= n; }, ms);
    }
    void useServer(const QString& host, bool tls = false, bool tunnelling = false)
    {
        const ServerInfo s { tls, host };
        Zentroapi::SetServers(tunnelling, s, s, s, s, s);
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        QVERIFY(dir_.isValid());
    }

    void init()
    {
        ApiReply::SetIdleTimeouts(30000, 900000);
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        useServer(service_->hostAndPort());
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<ProbeClient>();
        answers_.clear();
    }

    void cleanup()
    {
        client_.reset();
        service_.reset();
    }

    // A request with a small body answers at once: Qt's transport held every
    // one about 40 ms (the body's segment waited for the server's delayed
    // acknowledgement of the head's). An upload, on a connection of its
    // own, never waited. The bound is far above what the transport takes
    // and far below that wait, so a loaded machine passes.
    void smallBodiesAnswerAtOnce_data()
    {
        QTest::addColumn<TimedCall>("call");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<bool>("tls");
        const TimedCall message = [](ProbeClient& client, Timed& timed) {
            post_message_Arg arg;
            arg.room = 7;
            arg.type = 1;
            arg.content = QStringLiteral("Lunch at noon?");
            return client.post_message(arg, &timed, &Timed::Stamp<post_message_Ret>);
        };
        QTest::newRow("chat message") << message << false << false;
        QTest::newRow("POST of 20 bytes, sent once")
            << probeCall(bodyOf(ApiMethod::Post, 20, false)) << false << false;
        QTest::newRow("POST of 8,000 bytes, replayable")
            << probeCall(bodyOf(ApiMethod::Post, 8000)) << false << false;
        QTest::newRow("PUT of 8,000 bytes") << probeCall(bodyOf(ApiMethod::Put, 8000)) << false << false;
        QTest::newRow("tunnelled PUT") << probeCall(bodyOf(ApiMethod::Put, 200)) << true << false;
        QTest::newRow("tunnelled DELETE") << probeCall(bodyOf(ApiMethod::Delete, 0)) << true << false;
        const QString local = dir_.filePath("small.txt");
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a small file\n") > 0);
        file.close();
        const TimedCall upload = [local](ProbeClient& client, Timed& timed) {
            post_files_Arg arg;
            arg.team = 42;
            arg.stash = 1;
            arg.type = QStringLiteral("chat");
            arg.localPath = local;
            return client.post_files(arg, nullptr, nullptr, &timed, &Timed::Stamp<post_files_Ret>);
        };
        QTest::newRow("upload of a small file") << upload << false << false;
        QTest::newRow("chat message over TLS") << message << false << true;
    }

    void smallBodiesAnswerAtOnce()
    {
        QFETCH(TimedCall, call);
        QFETCH(bool, tunnelling);
        QFETCH(bool, tls);
        if (tls) {
            TestService::trustTestCa();
            service_ = std::make_unique<TestService>();
            QVERIFY(service_->listenTls());
        }
        useServer(service_->hostAndPort(), tls, tunnelling);
        service_->setRecording(false);
        for (const char* method : { "POST", "PUT", "DELETE" }) {
            service_->route(
                method, "/{*any}",
                TestReply::raw(R"({"msg":5,"files":[{"id":"f1","type":"normal","name":"a","size":1}]})"));
        }
        constexpr int kCalls = 9;
        Timed timed;
        // The first call opens the connection; the others use it.
        QVERIFY(call(*client_, timed));
        QVERIFY(WaitFor([&] { return timed.results.size() == 1; }));
        QList<double> times;
        for (int i = 0; i < kCalls; ++i) {
            timed.clock.start();
            QVERIFY(call(*client_, timed));
            QVERIFY(WaitFor([&] { return timed.results.size() == i + 2; }));
            times << timed.ms.last();
        }
        QCOMPARE(timed.results, QVector<int>(kCalls + 1, 0).toList());
        QVERIFY2(median(times) < 20, qPrintable(QStringLiteral("median %1 ms").arg(median(times))));
    }

    // A call on a kept connection with a free turn wakes its thread once,
    // with the answer: neither for going out nor for its body sent whole.
    void oneWakeForACall_data()
    {
        QTest::addColumn<TimedCall>("call");
        QTest::newRow("chat message") << TimedCall([](ProbeClient& client, Timed& timed) {
            post_message_Arg arg;
            arg.room = 7;
            arg.type = 1;
            arg.content = QStringLiteral("Lunch at noon?");
            return client.post_message(arg, &timed, &Timed::Stamp<post_message_Ret>);
        });
        QTest::newRow("POST of 20 bytes, sent once") << probeCall(bodyOf(ApiMethod::Post, 20, false));
        QTest::newRow("PUT of 8,000 bytes") << probeCall(bodyOf(ApiMethod::Put, 8000));
        QTest::newRow("GET") << probeCall(probe_Arg());
    }

    void oneWakeForACall()
    {
        QFETCH(TimedCall, call);
        service_->setRecording(false);
        for (const char* method : { "GET", "POST", "PUT" })
            service_->route(method, "/{*any}", TestReply::raw(R"({"msg":5,"name":"n"})"));
        struct Wakes : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == CurlTransfer::EventType();
                return false;
            }
        } wakes;
        constexpr int kCalls = 9;
        Timed timed;
        // The first call opens the connection; the others use it.
        QVERIFY(call(*client_, timed));
        QVERIFY(WaitFor([&] { return timed.results.size() == 1; }));
        QCoreApplication::instance()->installEventFilter(&wakes);
        QList<double> counts;
        for (int i = 0; i < kCalls; ++i) {
            wakes.count = 0;
            QVERIFY(call(*client_, timed));
            QVERIFY(WaitFor([&] { return timed.results.size() == i + 2; }));
            counts << wakes.count;
        }
        QCoreApplication::instance()->removeEventFilter(&wakes);
        QCOMPARE(timed.results, QVector<int>(kCalls + 1, 0).toList());
        QCOMPARE(median(counts), 1.0);
    }

    // A body's request carries what Qt's transport sends with a GET (the
    // agent, the token, the language, the kept connection, compressed
    // answers asked for), nothing of libcurl's own ("Accept: */*",
    // "Expect: 100-continue"), and its body exactly, once.
    void requestBesideAGet_data()
    {
        QTest::addColumn<ApiMethod>("method");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("wireMethod");
        QTest::addColumn<QByteArray>("prefix");
        const QByteArray none;
        QTest::newRow("POST of 20 bytes") << ApiMethod::Post << false << 20 << QByteArray("POST") << none;
        QTest::newRow("POST of 8,000 bytes")
            << ApiMethod::Post << false << 8000 << QByteArray("POST") << none;
        QTest::newRow("POST of 2 MB")
            << ApiMethod::Post << false << 2 * 1024 * 1024 << QByteArray("POST") << none;
        QTest::newRow("PUT") << ApiMethod::Put << false << 300 << QByteArray("PUT") << none;
        QTest::newRow("DELETE") << ApiMethod::Delete << false << 0 << QByteArray("DELETE") << none;
        QTest::newRow("tunnelled PUT")
            << ApiMethod::Put << true << 300 << QByteArray("POST") << QByteArray("/put");
        QTest::newRow("tunnelled DELETE")
            << ApiMethod::Delete << true << 0 << QByteArray("POST") << QByteArray("/delete");
    }

    void requestBesideAGet()
    {
        QFETCH(ApiMethod, method);
        QFETCH(bool, tunnelling);
        QFETCH(int, bytes);
        QFETCH(QByteArray, wireMethod);
        QFETCH(QByteArray, prefix);
        useServer(service_->hostAndPort(), false, tunnelling);
        for (const char* verb : { "GET", "POST", "PUT", "DELETE" })
            service_->route(verb, "/{*any}", TestReply::json(QJsonObject()));
        probe_Arg get;
        get.path = "/v3/probe/x%20y";
        get.query = "a=1&b=%C3%A9";
        QVERIFY(send(get));
        QVERIFY(waitAnswers(1));
        probe_Arg arg = bodyOf(method, bytes, method != ApiMethod::Post);
        if (method == ApiMethod::Delete) {
            arg.body.clear();
            arg.contentType.clear();
        }
        arg.path = get.path;
        arg.query = get.query;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(2));
        QCOMPARE(answers_.at(0).result, 0);
        QCOMPARE(answers_.at(1).result, 0);
        QCOMPARE(service_->requestCount(), 2);
        const TestRequest asQt = service_->requests().at(0);
        const TestRequest ours = service_->requests().at(1);
        QCOMPARE(ours.method, wireMethod);
        QCOMPARE(ours.rawPath, prefix + asQt.rawPath);
        QCOMPARE(ours.rawQuery, asQt.rawQuery);
        QCOMPARE(headersBesideTheBody(ours), headersBesideTheBody(asQt));
        QVERIFY(!ours.hasHeader("Accept"));
        QVERIFY(!ours.hasHeader("Expect"));
        QCOMPARE(ours.body, arg.body);
        if (wireMethod != "DELETE")
            QCOMPARE(ours.header("Content-Length"), QByteArray::number(arg.body.size()));
        if (!arg.contentType.isEmpty())
            QCOMPARE(ours.header("Content-Type"), arg.contentType);
    }

    // Where the call names no type, the one Qt's transport gave: a form for
    // a POST with a body or a query, none otherwise.
    void typeWhereTheCallNamesNone_data()
    {
        QTest::addColumn<ApiMethod>("method");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("contentType");
        const QByteArray form("application/x-www-form-urlencoded");
        QTest::newRow("POST with a body")
            << ApiMethod::Post << false << QByteArray("a=1") << QString() << form;
        QTest::newRow("POST with a query") << ApiMethod::Post << false << QByteArray() << "a=1" << form;
        QTest::newRow("POST of nothing")
            << ApiMethod::Post << false << QByteArray() << QString() << QByteArray();
        QTest::newRow("PUT with a body")
            << ApiMethod::Put << false << QByteArray("a=1") << QString() << QByteArray();
        QTest::newRow("DELETE") << ApiMethod::Delete << false << QByteArray() << "a=1" << QByteArray();
        QTest::newRow("tunnelled DELETE with a query")
            << ApiMethod::Delete << true << QByteArray() << "a=1" << form;
        QTest::newRow("tunnelled DELETE without")
            << ApiMethod::Delete << true << QByteArray() << QString() << QByteArray();
    }

    void typeWhereTheCallNamesNone()
    {
        QFETCH(ApiMethod, method);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, body);
        QFETCH(QString, query);
        QFETCH(QByteArray, contentType);
        useServer(service_->hostAndPort(), false, tunnelling);
        for (const char* verb : { "POST", "PUT", "DELETE" })
            service_->route(verb, "/{*any}", TestReply::json(QJsonObject()));
        probe_Arg arg;
        arg.method = method;
        arg.body = body;
        arg.query = query;
        QVERIFY(send(arg));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 0);
        const TestRequest request = service_->lastRequest();
        QCOMPARE(request.hasHeader("Content-Type"), !contentType.isEmpty());
        QCOMPARE(request.header("Content-Type"), contentType);
    }

    // Answers as the classification and the readers take them, the same
    // for a GET and a POST: framings, a compressed body, interim answers,
    // refusals, redirects, and answers that are broken, hostile or cut,
    // each ending once, never as a success, a hang or a crash.
    void answers_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        const QByteArray body(R"({"name":"n","id":42})");
        QByteArray chunked;
        for (int at = 0; at < body.size(); at += 7)
            chunked += QByteArray::number(body.mid(at, 7).size(), 16) + "\r\n" + body.mid(at, 7) + "\r\n";
        chunked += "0\r\nX-Trailer: t\r\n\r\n";
        const QByteArray head("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
        const QByteArray length = "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        const QByteArray chunks = head + "Transfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("length") << TestReply::raw(body) << 0 << "n";
        QTest::newRow("chunked, with a trailer") << TestReply::rawAnswer(chunks + chunked) << 0 << "n";
        QTest::newRow("to the close") << TestReply::raw(body).withoutLength() << 0 << "n";
        QTest::newRow("interim answers first")
            << TestReply::rawAnswer("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n"
                                    "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"
                                    + head + length + "\r\n" + body)
            << 0 << "n";
        QTest::newRow("compressed")
            << TestReply::raw(qCompress(body).mid(4)).withHeader("Content-Encoding", "deflate") << 0 << "n";
        const QByteArray large = "{\"name\":\"" + QByteArray(10 * 1024 * 1024, 'a') + "\"}";
        QTest::newRow("10 MB") << TestReply::raw(large) << 0 << QString(10 * 1024 * 1024, 'a');
        QTest::newRow("error word in a 200") << TestReply::raw(R"({"error":"invalid_token"})") << 401 << "";
        QTest::newRow("refusal") << TestReply::raw(R"({"error":"id_pw_not_match"})", 400) << 10 << "";
        QTest::newRow("server error") << TestReply::raw("oops", 500, "text/plain") << 500 << "";
        QTest::newRow("redirect not followed")
            << TestReply::empty(307).withHeader("Location", "/v3/elsewhere") << 307 << "";
        QTest::newRow("not modified, with a length it does not send")
            << TestReply::rawAnswer("HTTP/1.1 304 Not Modified\r\nContent-Length: 20\r\n\r\n") << 304 << "";
        QTest::newRow("closed before the answer") << TestReply::dropped() << 7 << "";
        QTest::newRow("closed in the head")
            << TestReply::rawAnswer("HTTP/1.1 200 OK\r\nContent-Len") << 7 << "";
        QTest::newRow("cut mid body") << TestReply::droppedMidBody(QByteArray(5000, 'x'), 100) << 7 << "";
        QTest::newRow("chunks cut") << TestReply::rawAnswer(chunks + "ff\r\nabc") << 7 << "";
        QTest::newRow("length that lies")
            << TestReply::rawAnswer(head + "Content-Length: 500\r\n\r\n" + body) << 7 << "";
        QTest::newRow("not HTTP") << TestReply::rawAnswer("hello\r\n\r\n") << 1 << "";
        QTest::newRow("head over 64 KiB")
            << TestReply::raw(body).withHeader("X-Big", QByteArray(70 * 1024, 'h')) << 1 << "";
        QByteArray lines;
        for (int i = 0; i < 100000; ++i)
            lines += "X-Line-" + QByteArray::number(i) + ": v\r\n";
        QTest::newRow("100,000 header lines")
            << TestReply::rawAnswer(head + lines + length + "\r\n" + body) << 1 << "";
        QTest::newRow("header line without a colon")
            << TestReply::rawAnswer(head + "broken\r\n" + length + "\r\n" + body) << 1 << "";
        QTest::newRow("length -1") << TestReply::rawAnswer(head + "Content-Length: -1\r\n\r\n" + body) << 1
                                   << "";
        QTest::newRow("length of 20 digits")
            << TestReply::rawAnswer(head + "Content-Length: 12345678901234567890\r\n\r\n" + body) << 1 << "";
        QTest::newRow("two lengths that differ")
            << TestReply::rawAnswer(head + length + "Content-Length: 3\r\n\r\n" + body) << 1 << "";
        QTest::newRow("chunk size zz") << TestReply::rawAnswer(chunks + "zz\r\n" + body) << 5 << "";
        QTest::newRow("chunk size of 19 f")
            << TestReply::rawAnswer(chunks + QByteArray(19, 'f') + "\r\n" + body) << 5 << "";
        QTest::newRow("chunk size -10") << TestReply::rawAnswer(chunks + "-10\r\n" + body) << 5 << "";
        QTest::newRow("protocol switch")
            << TestReply::rawAnswer("HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n" + body) << 1
            << "";
        QTest::newRow("unknown content coding")
            << TestReply::raw(body).withHeader("Content-Encoding", "x-unknown") << 5 << "";
    }

    void answers()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QString, name);
        for (const ApiMethod method : { ApiMethod::Get, ApiMethod::Post }) {
            const char* road = method == ApiMethod::Get ? "GET" : "POST";
            answers_.clear();
            service_->clearRequests();
            service_->route(road, "/v3/probe", reply);
            probe_Arg arg = method == ApiMethod::Get ? probe_Arg() : bodyOf(ApiMethod::Post, 100, false);
            arg.retry = false; // the transport's own answer, not the retry rule's
            QVERIFY(send(arg));
            QVERIFY2(waitAnswers(1, 20000), road);
            QVERIFY(testkit::settle(*service_));
            QCOMPARE(answers_.size(), 1);
            QVERIFY2(answers_.first().result == result,
                     qPrintable(QStringLiteral("%1: %2").arg(road).arg(answers_.first().result)));
            QCOMPARE(answers_.first().name, name);
            QCOMPARE(service_->requestCount(), 1);
        }
    }

    // An answer held in memory is bounded after decoding, the same on every
    // road: a compression bomb and an endless body end in one clear error
    // with the process grown by far less than the body; a download is
    // written to its file as it comes, and may be larger. The bound is
    // lowered here to 8 MiB, so that bodies far past it stay small to make.
    void answerLimits_data()
    {
        QTest::addColumn<QString>("road"); // "GET", "POST", "upload", "download"
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("fileSize"); // a download's, when it succeeds
        // 96 MiB of zeros, as the service's compression makes them.
        const QByteArray zlib = qCompress(QByteArray(96 * 1024 * 1024, '\0'), 9);
        const QByteArray deflate = zlib.mid(4);
        // The same stream as gzip (its check values are never reached).
        const QByteArray gzip = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10)
            + deflate.mid(2, deflate.size() - 6) + QByteArray(8, '\0');
        const qint64 huge = 8LL * 1024 * 1024 * 1024;
        for (const char* road : { "GET", "POST" }) {
            QTest::addRow("%s: gzip bomb", road)
                << road << TestReply::raw(gzip).withHeader("Content-Encoding", "gzip") << 5 << qint64(0);
            QTest::addRow("%s: deflate bomb", road)
                << road << TestReply::raw(deflate).withHeader("Content-Encoding", "deflate") << 5
                << qint64(0);
            QTest::addRow("%s: 8 GiB announced", road)
                << road << TestReply::generated(huge, 200, "application/json") << 5 << qint64(0);
            QTest::addRow("%s: endless, to the close", road)
                << road << TestReply::generated(huge, 200, "application/json").withoutLength() << 5
                << qint64(0);
        }
        // A file's body streamed from its device: its answer is held as any other.
        QTest::newRow("upload answered past the bound")
            << "upload" << TestReply::generated(huge, 200, "application/json") << 5 << qint64(0);
        const qint64 file = 160 * 1024 * 1024;
        QTest::newRow("download past the bound streams to its file")
            << "download" << TestReply::generated(file) << 0 << file;
        QTest::newRow("download sent compressed, unasked")
            << "download" << TestReply::raw(gzip).withHeader("Content-Encoding", "gzip") << 5 << qint64(0);
    }

    void answerLimits()
    {
        if (!ResetProcessPeak())
            QSKIP("needs /proc to read and reset the peak memory");
        QFETCH(QString, road);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, fileSize);
        constexpr qint64 kBound = 8 * 1024 * 1024;
        CurlReply::SetMaxAnswerBytes(kBound);
        const auto restore = qScopeGuard([] {
            CurlReply::SetMaxAnswerBytes(0);
            SetTraceOutput(false);
        });
        // The service on a thread of its own, as a real one is elsewhere.
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        useServer(service_->hostAndPort());
        QFile::remove(TraceLogFilePath());
        SetTraceLevel(1);
        SetTraceOutput(true);
        const QString path = dir_.filePath(QStringLiteral("limit-%1.bin").arg(QTest::currentDataTag()));
        Received received;
        QVERIFY(ResetProcessPeak());
        const qint64 before = ProcessStatusKb("VmRSS:");
        if (road == "download") {
            service_->route("GET", "/v3/file/{team}/{id}", reply);
            get_file_Arg arg;
            arg.team = 9;
            arg.fileId = "f";
            arg.msg = 1;
            arg.savePath = path;
            QVERIFY(client_->get_file(arg, nullptr, nullptr, &received, &Received::Keep<get_file_Ret>));
        } else if (road == "upload") {
            service_->route("POST", "/v3/files/{team}", reply);
            QFile local(path);
            QVERIFY(local.open(QIODevice::WriteOnly) && local.write("a small file\n") > 0);
            local.close();
            post_files_Arg arg;
            arg.team = 42;
            arg.localPath = path;
            QVERIFY(client_->post_files(arg, nullptr, nullptr, &received, &Received::Keep<post_files_Ret>));
        } else {
            service_->route(road.toLatin1(), "/v3/probe", reply);
            probe_Arg arg = road == "GET" ? probe_Arg() : bodyOf(ApiMethod::Post, 100, false);
            arg.retry = false;
            QVERIFY(send(arg));
        }
        const bool call = road == "download" || road == "upload";
        const auto answered = [&] { return call ? received.results.size() : answers_.size(); };
        QVERIFY(WaitFor([&] { return answered() >= 1; }, 60000));
        const qint64 grown = ProcessStatusKb("VmHWM:") - before;
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(answered(), 1);
        const int got = call ? received.results.first() : answers_.first().result;
        QCOMPARE(got, result);
        if (fileSize > 0)
            QCOMPARE(QFileInfo(path).size(), fileSize);
        else if (road != "download")
            QVERIFY(ReadTraceLog().contains("The answer is too large"));
        // The bound, its growth and a decoder's step: far below every body.
        QVERIFY2(grown < 40 * 1024 + testkit::kQuarantineSlackKb,
                 qPrintable(QStringLiteral("%1 KB above").arg(grown)));
    }

    // A batched call holds its answers within the bound of one answer, not
    // one bound a batch: ten batches, each answered with far more than the
    // bound on connections of their own at once, never hold more than the
    // bound in memory together, and the call fails once. Lowered to 8 MiB.
    // A download's read buffer holds from the first byte: the request goes
    // out at once, and a body that comes while the caller's thread is held
    // (a loaded machine) is neither taken whole nor failed as too large. So
    // for a request made here, and for the downloads of the service calls
    // and of the file helper, which must hand the buffer over with the
    // request (set afterwards, it came too late: the answer failed as too
    // large).
    void readBufferHoldsFromTheFirstByte_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("transport") << "transport";
        QTest::newRow("service download") << "call";
        QTest::newRow("file helper") << "helper";
    }

    void readBufferHoldsFromTheFirstByte()
    {
        QFETCH(QString, road);
        constexpr qint64 kBound = 8 * 1024 * 1024;
        const qint64 size = road == "transport" ? 160 * 1024 * 1024 : 48 * 1024 * 1024;
        CurlReply::SetMaxAnswerBytes(kBound);
        const auto restore = qScopeGuard([] { CurlReply::SetMaxAnswerBytes(0); });
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        service_->route("GET", "/v3/big", TestReply::generated(size));
        service_->route("GET", "/v3/file/{team}/{id}", TestReply::generated(size));
        const QString path = dir_.filePath(QStringLiteral("first-byte-%1.bin").arg(road));
        if (road == "call") {
            useServer(service_->hostAndPort());
            get_file_Arg arg;
            arg.team = 9;
            arg.fileId = "f";
            arg.msg = 1;
            arg.savePath = path;
            Received received;
            QVERIFY(client_->get_file(arg, nullptr, nullptr, &received, &Received::Keep<get_file_Ret>));
            QThread::msleep(1500);
            QVERIFY(WaitFor([&] { return !received.results.isEmpty(); }, 60000));
            QCOMPARE(received.results, QList<int> { 0 });
            QCOMPARE(QFileInfo(path).size(), size);
            return;
        }
        const QUrl url(QStringLiteral("http://%1/v3/big").arg(service_->hostAndPort()));
        if (road == "helper") {
            HttpTransfer transfer;
            int ok = -1;
            transfer.Download(url.toString(), dir_.path(), QFileInfo(path).fileName(), nullptr,
                              [&ok](bool done) { ok = done; });
            QThread::msleep(1500);
            QVERIFY(WaitFor([&] { return ok >= 0; }, 60000));
            QCOMPARE(ok, 1);
            QCOMPARE(QFileInfo(path).size(), size);
            return;
        }
        QNetworkRequest request(url);
        request.setAttribute(CurlReply::ReadBufferAttribute, ApiReply::DownloadBufferBytes);
        std::unique_ptr<QNetworkReply> reply(ThreadNetworkManager::ForThisThread()->get(request));
        // The caller's thread held while the body comes.
        QThread::msleep(1500);
        qint64 read = 0;
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] { read += reply->readAll().size(); });
        QVERIFY(WaitFor([&] { return reply->isFinished(); }, 60000));
        read += reply->readAll().size();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(read, size);
    }

    void batchedCallSharesTheBound()
    {
        constexpr qint64 kBound = 8 * 1024 * 1024;
        constexpr int kBatches = 10;
        CurlReply::SetMaxAnswerBytes(kBound);
        const auto restore = qScopeGuard([] { CurlReply::SetMaxAnswerBytes(0); });
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        useServer(service_->hostAndPort());
        service_->route("GET", "/v3/team/{team}/users",
                        TestReply::generated(8LL * 1024 * 1024 * 1024, 200, "application/json"));
        get_team_users_Arg arg;
        arg.teamIndex = 5;
        for (int i = 0; i < (kBatches - 1) * kTeamUsersBatch + 1; ++i)
            arg.userIndexes.append(1000 + i);
        Received received;
        CurlReply::ResetMostAnswerBytesHeld();
        QVERIFY(client_->get_team_users(arg, &received, &Received::Keep<get_team_users_Ret>));
        QVERIFY(WaitFor([&] { return !received.results.isEmpty(); }, 60000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received.results, QList<int> { 5 });
        QCOMPARE(service_->requestCount(), kBatches);
        const qint64 most = CurlReply::MostAnswerBytesHeld();
        QVERIFY2(most <= kBound, qPrintable(QStringLiteral("%1 bytes held at once").arg(most)));
    }

    // Every request takes the desktop's proxy from the environment, as curl
    // and Qt read it, or none: a GET, a POST, an upload and a download all
    // arrive through it, over HTTP (named in absolute form) and HTTPS (in a
    // tunnel); no_proxy sends them to the service direct.
    void proxyRoute_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("bypass");
        QTest::newRow("HTTP through the proxy") << false << false;
        QTest::newRow("HTTPS through a tunnel") << true << false;
        QTest::newRow("no_proxy names the service") << false << true;
    }

    void proxyRoute()
    {
        QFETCH(bool, tls);
        QFETCH(bool, bypass);
        TestProxy proxy;
        QVERIFY(proxy.start());
        if (tls) {
            TestService::trustTestCa();
            service_ = std::make_unique<TestService>();
            QVERIFY(service_->listenTls());
        }
        useServer(service_->hostAndPort(), tls);
        const QByteArray names[] = { "http_proxy", "https_proxy", "no_proxy" };
        QByteArray before[3];
        for (int i = 0; i < 3; ++i)
            before[i] = qgetenv(names[i].constData());
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < 3; ++i) {
                if (before[i].isEmpty())
                    qunsetenv(names[i].constData());
                else
                    qputenv(names[i].constData(), before[i]);
            }
            ThreadNetworkManager::Renew();
        });
        qputenv("http_proxy", proxy.address().toLatin1());
        qputenv("https_proxy", proxy.address().toLatin1());
        qputenv("no_proxy", bypass ? "127.0.0.1" : "");
        // Connections kept from before went direct.
        ThreadNetworkManager::Renew();

        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "got" } }));
        service_->route("POST", "/v3/probe", TestReply::json(QJsonObject { { "name", "posted" } }));
        service_->route("POST", "/v3/files/{team}",
                        TestReply::raw(R"({"files":[{"id":"f1","type":"normal","name":"a.txt","size":3}]})"));
        service_->routeDownload("/v3/file/{team}/{id}", QByteArray("downloaded"));
        QVERIFY(send(probe_Arg()));
        QVERIFY(waitAnswers(1));
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
        QVERIFY(waitAnswers(2));
        const QString local = dir_.filePath("proxied.txt");
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("abc") == 3);
        file.close();
        Received transfers;
        post_files_Arg up;
        up.team = 42;
        up.localPath = local;
        QVERIFY(client_->post_files(up, nullptr, nullptr, &transfers, &Received::Keep<post_files_Ret>));
        QVERIFY(transfers.Wait(1));
        get_file_Arg down;
        down.team = 9;
        down.fileId = "f";
        down.msg = 1;
        down.savePath = dir_.filePath("proxied.bin");
        down.file.size = 10;
        QVERIFY(client_->get_file(down, nullptr, nullptr, &transfers, &Received::Keep<get_file_Ret>));
        QVERIFY(transfers.Wait(2));

        QCOMPARE(answers_.at(0).name, QString("got"));
        QCOMPARE(answers_.at(1).name, QString("posted"));
        QCOMPARE(transfers.results, (QList<int> { 0, 0 }));
        const QList<TestRequest> requests = service_->requests();
        QCOMPARE(requests.size(), 4);
        const QSet<quint16> proxied = proxy.upstreamPorts();
        for (const TestRequest& request : requests) {
            const QString what = QString::fromLatin1(request.method + ' ' + request.rawPath);
            const bool through = tls ? proxied.contains(request.peerPort) : request.absoluteForm;
            QVERIFY2(through == !bypass, qPrintable(what));
        }
        if (bypass) {
            QVERIFY(proxy.asked().isEmpty());
        } else {
            QVERIFY(!proxy.asked().isEmpty());
            for (const QString& line : proxy.asked())
                QVERIFY2(line.startsWith(tls ? "CONNECT 127.0.0.1:" : "GET http://127.0.0.1:")
                             || (!tls && line.startsWith("POST http://127.0.0.1:")),
                         qPrintable(line));
        }
    }

    // A request sent without a callback has the idle limit too: a server
    // that never answers does not hold a connection for ever.
    void stalledRequestWithoutACallback()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("GET", "/v3/probe", TestReply::never());
        probe_Arg arg;
        QVERIFY(client_->probe(arg, nullptr, nullptr));
        QVERIFY(service_->waitForRequests(1));
        QCOMPARE(Zentroapi::RequestsInFlight(), 1);
        QVERIFY(WaitFor([] { return Zentroapi::RequestsInFlight() == 0; }, 10000));
    }

    // Requests beyond a server's connections wait their turn, and the idle
    // limit counts only from the moment each goes out: a thousand at once on
    // a service that takes its time with each are all answered, though the
    // last waits far longer than the limit. They go out in the order they
    // were made: one goes only once another has ended, so at most the
    // connections' count of those made before it arrive after it. The
    // server has exactly its six connections open at most.
    void queuedRequestsWaitTheirTurn()
    {
        constexpr int kRequests = 1000;
        constexpr int kConnections = 6;
        constexpr int kAnswerMs = 20;
        // Far more than one answer takes, far less than the queue's wait.
        ApiReply::SetIdleTimeouts(1500, 900000);
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        useServer(service_->hostAndPort());
        service_->route("GET", "/v3/probe",
                        TestReply::json(QJsonObject { { "name", "n" } }).withDelay(kAnswerMs));
        for (int i = 0; i < kRequests; ++i) {
            probe_Arg arg;
            arg.query = QStringLiteral("n=%1").arg(i);
            arg.retry = false;
            QVERIFY(send(arg));
        }
        QVERIFY(waitAnswers(kRequests, 120000));
        QVERIFY(testkit::settle(*service_));
        int failed = 0;
        for (const ProbeAnswer& answer : qAsConst(answers_))
            failed += answer.result != 0;
        QCOMPARE(failed, 0);
        QCOMPARE(service_->mostOpenConnections(), kConnections);
        const QList<TestRequest> requests = service_->requests();
        QCOMPARE(requests.size(), kRequests);
        for (int at = 0; at < requests.size(); ++at) {
            const int made = requests.at(at).query.queryItemValue(QStringLiteral("n")).toInt();
            QVERIFY2(made < at + kConnections,
                     qPrintable(QStringLiteral("request %1 arrived at place %2").arg(made).arg(at)));
        }
    }

    // Failures before an answer, each as the classification read Qt's:
    // neither sent again nor a success. TLS is verified with the trust of
    // the request's configuration, never leniently.
    void networkErrors_data()
    {
        QTest::addColumn<QString>("where"); // "refused", "nohost", "tls", "untrusted", "nocas"
        QTest::addColumn<int>("result");
        QTest::newRow("connection refused") << "refused" << 1;
        QTest::newRow("host not found") << "nohost" << 8;
        QTest::newRow("TLS, the test CA trusted") << "tls" << 0;
        QTest::newRow("TLS, a certificate of no trusted CA") << "untrusted" << 1;
        QTest::newRow("TLS, a configuration that trusts nothing of ours") << "nocas" << 1;
    }

    void networkErrors()
    {
        QFETCH(QString, where);
        QFETCH(int, result);
        TestService::trustTestCa();
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(before); });
        TestService tls;
        if (where == "refused") {
            const quint16 port = testkit::refusedPort();
            QVERIFY(port != 0);
            useServer(QStringLiteral("127.0.0.1:%1").arg(port));
        } else if (where == "nohost") {
            useServer(QStringLiteral("no-such-host.invalid"));
        } else {
            QVERIFY(where == "untrusted" ? tls.listenTlsUntrusted() : tls.listenTls());
            tls.route("POST", "/v3/probe", TestReply::json(QJsonObject { { "name", "secure" } }));
            useServer(tls.hostAndPort(), true);
            if (where == "nocas") {
                // Only a CA the server's certificate is not of.
                QSslConfiguration other = before;
                other.setCaCertificates(QSslConfiguration::systemCaCertificates().mid(0, 1));
                QSslConfiguration::setDefaultConfiguration(other);
            }
        }
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
        QVERIFY(waitAnswers(1, 20000));
        QCOMPARE(answers_.first().result, result);
        QCOMPARE(answers_.first().requestCount, 1);
        QCOMPARE(answers_.first().name, QString(result == 0 ? "secure" : ""));
        if (tls.isTls()) {
            QCOMPARE(tls.requestCount(), result == 0 ? 1 : 0);
            if (result == 0)
                QVERIFY(tls.lastRequest().tls);
        }
    }

    // A connection kept from the request before closes as the next one's
    // body has gone out, with no answer: a body the call says must not be
    // replayed is not sent again (the service may hold it); one that may be
    // is sent once more by the transport, as Qt's did.
    void keptConnectionClosesUnanswered_data()
    {
        QTest::addColumn<bool>("replayable");
        QTest::addColumn<int>("requests");
        QTest::newRow("sent once") << false << 2;
        QTest::newRow("replayable") << true << 3;
    }

    void keptConnectionClosesUnanswered()
    {
        QFETCH(bool, replayable);
        QFETCH(int, requests);
        service_->route("POST", "/v3/probe", TestReply::json(QJsonObject()));
        QVERIFY(send(bodyOf(ApiMethod::Post, 500, false)));
        QVERIFY(waitAnswers(1));
        QCOMPARE(answers_.first().result, 0);
        const int connections = service_->connectionCount();
        service_->route("POST", "/v3/probe", TestReply::dropped());
        service_->route("PUT", "/v3/probe", TestReply::dropped());
        // A PUT's body may go again; the retry rule stays out of it here.
        probe_Arg next = bodyOf(replayable ? ApiMethod::Put : ApiMethod::Post, 500, false);
        QVERIFY(send(next));
        QVERIFY(waitAnswers(2));
        QCOMPARE(answers_.at(1).result, 7);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), requests);
        // A replay goes on a fresh connection.
        if (replayable)
            QCOMPARE(service_->connectionCount(), connections + 1);
        for (int i = 1; i < requests; ++i)
            QCOMPARE(service_->requests().at(i).body, next.body);
    }

    // A body cut short by the client: the idle limit (then the retry rule
    // where the call allows it), a network reset, a cancel of everything.
    void cutShort_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<int>("result"); // -1: no callback
        QTest::addColumn<int>("requests");
        QTest::newRow("idle limit, sent once") << "idle" << false << 11 << 1;
        QTest::newRow("idle limit, then once more") << "idle" << true << 11 << 2;
        QTest::newRow("network reset") << "reset" << false << 20 << 1;
        QTest::newRow("cancel all") << "cancel" << false << -1 << 1;
    }

    void cutShort()
    {
        QFETCH(QString, how);
        QFETCH(bool, retry);
        QFETCH(int, result);
        QFETCH(int, requests);
        if (how == "idle")
            ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("POST", "/v3/probe", TestReply::never());
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, retry)));
        QVERIFY(service_->waitForRequests(1));
        if (how == "reset")
            client_->OnNetworkReset();
        else if (how == "cancel")
            client_->CancelAllRequests();
        if (result >= 0) {
            QVERIFY(waitAnswers(1));
            QCOMPARE(answers_.first().result, result);
        }
        QCOMPARE(client_->PendingRequestCount(), 0);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(answers_.size(), result >= 0 ? 1 : 0);
        QCOMPARE(service_->requestCount(), requests);
        // The next one goes out and is answered.
        service_->route("POST", "/v3/probe", TestReply::json(QJsonObject { { "name", "after" } }));
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
        QVERIFY(waitAnswers(answers_.size() + 1));
        QCOMPARE(answers_.last().name, QString("after"));
    }

    // The bodies of a thread share its kept connections; a renewal sends
    // the next ones on a fresh one while what is on its way is answered on
    // the one before, which goes with its manager.
    void connectionsKeptAndRenewed()
    {
        service_->route("POST", "/v3/probe", TestReply::json(QJsonObject { { "name", "n" } }));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
            QVERIFY(waitAnswers(i + 1));
        }
        QCOMPARE(service_->connectionCount(), 1);

        QPointer<QNetworkAccessManager> before = ThreadNetworkManager::ForThisThread();
        service_->route("POST", "/v3/slow",
                        TestReply::json(QJsonObject { { "name", "slow" } }).withDelay(300));
        probe_Arg slow = bodyOf(ApiMethod::Post, 100, false);
        slow.path = "/v3/slow";
        QVERIFY(send(slow));
        QVERIFY(service_->waitForRequests(4));
        ThreadNetworkManager::Renew();
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
        QVERIFY(waitAnswers(5));
        QCOMPARE(service_->connectionCount(), 2);
        QCOMPARE(answers_.at(3).name, QString("n"));
        QCOMPARE(answers_.at(4).name, QString("slow"));
        QTRY_VERIFY(before.isNull());
    }

    // A client of another thread sends on that thread's own connections,
    // run by that thread's event loop.
    void anotherThreadHasItsOwn()
    {
        service_->route("PUT", "/v3/probe", TestReply::json(QJsonObject { { "name", "there" } }));
        QList<ProbeAnswer> answered;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            ProbeClient client;
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            static QEventLoop* waiting = nullptr;
            waiting = &loop;
            probe_Arg arg = bodyOf(ApiMethod::Put, 100);
            for (int i = 0; i < 2; ++i) {
                if (!client.probe(arg, &answered, [](void* answers, probe_Ret* record) {
                        ProbeClient::Record(answers, record);
                        waiting->quit();
                    }))
                    return;
                loop.exec();
            }
        }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 15000);
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answered.at(1).result, 0);
        QCOMPARE(answered.at(1).name, QString("there"));
        QCOMPARE(service_->connectionCount(), 1);
    }

    // Cookies the service sets on either transport go back on both, as with
    // Qt's manager alone.
    void cookiesShared()
    {
        const auto fresh = qScopeGuard([] { ThreadNetworkManager::Renew(); });
        ThreadNetworkManager::Renew();
        service_->route("GET", "/v3/probe",
                        TestReply::json(QJsonObject()).withHeader("Set-Cookie", "a=1; Path=/"));
        service_->route("POST", "/v3/probe",
                        TestReply::json(QJsonObject())
                            .withHeader("Set-Cookie", "b=2; Path=/; Expires=Fri, 01 Jan 2100 00:00:00 GMT")
                            .withHeader("Set-Cookie", "c=3; Path=/"));
        QVERIFY(send(probe_Arg()));
        QVERIFY(waitAnswers(1));
        QVERIFY(send(bodyOf(ApiMethod::Post, 100, false)));
        QVERIFY(waitAnswers(2));
        QCOMPARE(service_->lastRequest().header("Cookie"), QByteArray("a=1"));
        QVERIFY(send(probe_Arg()));
        QVERIFY(waitAnswers(3));
        const QByteArray cookies = service_->lastRequest().header("Cookie");
        // Both of the one answer: their dates hold commas.
        QVERIFY2(cookies.contains("a=1") && cookies.contains("b=2") && cookies.contains("c=3"),
                 cookies.constData());
    }
};

ZENTRO_TEST_MAIN(TestTransport)
#include "tst_transport.moc"
