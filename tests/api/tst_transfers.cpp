// Uploads and downloads on the one transport, through the real calls: how
// an upload's answer is read (its framings, and answers that are broken),
// an answer that comes before the body is all sent, cancelling and the idle
// limits in the middle of the body and after it, TLS, a server that closes
// early, the memory a large body takes, and a download's answer handed on
// as it arrives, held back while its reader is behind.

#include "CallTestKit.h"
#include "HeldCommit.h"
#include "HttpRequestParser.h"
#include "ProcessMemory.h"
#include "SanitizerSlack.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/DownloadFile.h"
#include "api/ThreadNetworkManager.h"
#include "api/Zentroapi.h"
#include "api/records/file_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

struct Progress
{
    QList<qint64> done;
    qint64 total = -1;
    int cancelAt = -1; // the report that sets the cancel flag
    qint64 cancelAfterBytes = -1; // or the first report past this many bytes
};

void onProgress(void* data, QString, qint64 done, qint64 total, bool* cancel)
{
    auto* p = static_cast<Progress*>(data);
    p->done << done;
    p->total = total;
    if ((p->cancelAt >= 0 && p->done.size() > p->cancelAt)
        || (p->cancelAfterBytes >= 0 && done > p->cancelAfterBytes))
        *cancel = true;
}

// The large local files, written once for the tests that share them.
constexpr qint64 kBig = 64 * 1024 * 1024;
// Past the test service's body limit.
constexpr qint64 kLarge = HttpRequestParser::MaxBodyBytes + 1024 * 1024;

const QByteArray kFilesAnswer = R"({"files":[{"id":"f1","type":"normal","name":"a.bin","size":5}]})";

QByteArray chunked(const QByteArray& body, int piece)
{
    QByteArray out;
    for (int at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

QByteArray answerHead(const QByteArray& statusLine, const QByteArray& headers)
{
    return statusLine + "\r\nContent-Type: application/json\r\n" + headers + "\r\n";
}

} // namespace

class TestTransfers : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    QTemporaryDir dir_;
    Received received_;
    Progress progress_;

    QString localFile(const QString& name, qint64 size)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (f.exists() && f.size() == size)
            return path;
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (qint64 at = 0; at < size; at += 1024 * 1024)
            f.write(TestReply::GeneratedBytes(at, int(qMin<qint64>(1024 * 1024, size - at))));
        return path;
    }

    bool upload(const QString& local, const QString& type = QStringLiteral("chat"))
    {
        post_files_Arg arg;
        arg.team = 42;
        arg.stash = 1;
        arg.type = type;
        arg.localPath = local;
        return client_->post_files(arg, &progress_, onProgress, &received_, &Received::Keep<post_files_Ret>);
    }

    get_file_Arg download(const QString& name, qint64 size)
    {
        get_file_Arg arg;
        arg.team = 9;
        arg.fileId = "file-1";
        arg.msg = 77;
        arg.savePath = dir_.filePath(name);
        arg.file.size = size;
        return arg;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the transport sends for a file of this size: the part's head and
    // the closing boundary around it.
    static qint64 multipartSize(const TestRequest& request, qint64 fileSize)
    {
        const QByteArray type = request.header("Content-Type");
        const int at = type.indexOf("boundary=\"");
        const QByteArray boundary = type.mid(at + 10, type.size() - at - 11);
        const int headEnd = request.body.indexOf("\r\n\r\n") + 4;
        return headEnd + fileSize + QByteArray("\r\n--" + boundary + "--\r\n").size();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        QVERIFY(dir_.isValid());
    }

    void init()
    {
        QVERIFY(StartCallTest(service_, client_, received_));
        progress_ = Progress();
    }

    void cleanup()
    {
        client_.reset();
        service_.reset();
    }

    // The answer's framing: a length, chunks, or the close; interim answers
    // before it, folded and repeated headers.
    void answerFramings_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("files");
        QTest::newRow("length") << TestReply::raw(kFilesAnswer) << 0 << 1;
        QTest::newRow("chunked") << TestReply::raw(chunked(kFilesAnswer, 7))
                                        .withoutLength()
                                        .withHeader("Transfer-Encoding", "chunked")
                                 << 0 << 1;
        QTest::newRow("chunked, extension and trailer")
            << TestReply::rawAnswer(answerHead("HTTP/1.1 200 OK", "Transfer-Encoding: chunked\r\n")
                                    + QByteArray::number(kFilesAnswer.size(), 16) + ";x=y\r\n" + kFilesAnswer
                                    + "\r\n0\r\nX-Trailer: t\r\n\r\n")
            << 0 << 1;
        QTest::newRow("to the close") << TestReply::raw(kFilesAnswer).withoutLength() << 0 << 1;
        QTest::newRow("HTTP/1.0 to the close")
            << TestReply::rawAnswer(answerHead("HTTP/1.0 200 OK", QByteArray()) + kFilesAnswer) << 0 << 1;
        QTest::newRow("interim answers first") << TestReply::rawAnswer(
            "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n"
            + answerHead("HTTP/1.1 200 OK",
                         "Content-Length: " + QByteArray::number(kFilesAnswer.size()) + "\r\n")
            + kFilesAnswer) << 0 << 1;
        QTest::newRow("bare line ends, folded header") << TestReply::rawAnswer(
            "HTTP/1.1 200 OK\nContent-Type: application/json\nX-Folded: a\n b\nContent-Length: "
            + QByteArray::number(kFilesAnswer.size()) + "\n\n" + kFilesAnswer)
                                                       << 0 << 1;
        QTest::newRow("same length twice") << TestReply::raw(kFilesAnswer)
                                                  .withHeader("Content-Length",
                                                              QByteArray::number(kFilesAnswer.size()) + ", "
                                                                  + QByteArray::number(kFilesAnswer.size()))
                                           << 0 << 1;
        QTest::newRow("error string in a 200") << TestReply::raw(R"({"error":"invalid_token"})") << 401 << 0;
        QTest::newRow("no content is no success") << TestReply::empty(204) << 204 << 0;
        QTest::newRow("refusal") << TestReply::raw(R"({"error":"size_limit_exceeded"})", 413) << 9 << 0;
        QTest::newRow("server error") << TestReply::raw("oops", 500, "text/plain") << 500 << 0;
        QTest::newRow("redirect is not followed")
            << TestReply::empty(307).withHeader("Location", "/v3/files/43") << 307 << 0;
    }

    void answerFramings()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(int, files);
        service_->route("POST", "/v3/files/{team}", reply);
        const QString local = localFile("frame.bin", 300 * 1024);
        QVERIFY(upload(local));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results.first(), result);
        QCOMPARE(received_.Last<post_files_Ret>()->files.size(), files);
        // The request went out whole, once.
        const TestRequest request = service_->lastRequest();
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.first().data, TestReply::GeneratedBytes(0, 300 * 1024));
        QCOMPARE(request.header("Content-Length").toLongLong(), qint64(request.body.size()));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
    }

    // What Qt's transport sent is sent here too.
    void requestHead()
    {
        service_->route("POST", "/v3/files/{team}", TestReply::raw(kFilesAnswer));
        QVERIFY(upload(localFile("head.txt", 10)));
        QVERIFY(received_.Wait(1));
        const TestRequest request = service_->lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.rawPath, QByteArray("/v3/files/42"));
        QCOMPARE(request.rawQuery, QByteArray("stash=1&type=chat"));
        QCOMPARE(request.header("Host"), service_->hostAndPort().toLatin1());
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(request.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(request.header("MIME-Version"), QByteArray("1.0"));
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary=\"boundary_.oOo._"));
        QCOMPARE(request.header("Connection"), QByteArray("Keep-Alive"));
        QVERIFY(!request.hasHeader("Accept-Encoding")); // the answer is never decoded
        QVERIFY(!request.hasHeader("Transfer-Encoding"));
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.first().headers.size(), 2);
        QCOMPARE(request.parts.first().fileName, QByteArray("head.txt"));
        QCOMPARE(request.parts.first().contentType, QByteArray("text/plain"));
        QCOMPARE(request.header("Content-Length").toLongLong(), multipartSize(request, 10));
    }

    // A broken answer is a failure with a result code, never a success,
    // a hang or a crash.
    void brokenAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("result");
        const QByteArray length = "Content-Length: " + QByteArray::number(kFilesAnswer.size()) + "\r\n";
        QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << 1;
        QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\n\r\n") << 1;
        QTest::newRow("status not a number") << QByteArray("HTTP/1.1 2x0 OK\r\n\r\n") << 1;
        QTest::newRow("header without a colon")
            << QByteArray("HTTP/1.1 200 OK\r\nbroken\r\n" + length + "\r\n" + kFilesAnswer) << 1;
        QTest::newRow("closed in the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << 7;
        QTest::newRow("closed before the answer") << QByteArray() << 7;
        QTest::newRow("body short of its length")
            << answerHead("HTTP/1.1 200 OK", length) + kFilesAnswer.left(10) << 7;
        QTest::newRow("lengths disagree")
            << answerHead("HTTP/1.1 200 OK", length + "Content-Length: 3\r\n") + kFilesAnswer << 1;
        QTest::newRow("length not a number") << answerHead("HTTP/1.1 200 OK", "Content-Length: -5\r\n") << 1;
        QTest::newRow("chunk size not hex") << answerHead("HTTP/1.1 200 OK", "Transfer-Encoding: chunked\r\n")
                + "zz\r\n" << 5;
        QTest::newRow("chunks cut") << answerHead("HTTP/1.1 200 OK", "Transfer-Encoding: chunked\r\n")
                + "ff\r\nabc" << 7;
        QTest::newRow("unknown transfer coding")
            << answerHead("HTTP/1.1 200 OK", "Transfer-Encoding: gzip\r\n") + kFilesAnswer << 1;
        QTest::newRow("unasked content coding")
            << answerHead("HTTP/1.1 200 OK", length + "Content-Encoding: gzip\r\n") + kFilesAnswer << 5;
        QTest::newRow("protocol switch")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n") << 1;
        QTest::newRow("head beyond 64 KB")
            << answerHead("HTTP/1.1 200 OK", "X-Big: " + QByteArray(70 * 1024, 'h') + "\r\n") << 1;
    }

    void brokenAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, result);
        service_->route("POST", "/v3/files/{team}",
                        answer.isEmpty() ? TestReply::dropped() : TestReply::rawAnswer(answer));
        QVERIFY(upload(localFile("broken.bin", 64 * 1024)));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results.first(), result);
        QVERIFY(received_.Last<post_files_Ret>()->files.isEmpty());
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
        QCOMPARE(service_->requestCount(), 1); // never sent again
    }

    // A server that refuses before the body is all in: the caller gets the
    // refusal at once, and the rest of the file is not sent.
    void answerBeforeTheBody_data()
    {
        QTest::addColumn<qint64>("after");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("401 after 1 MB")
            << qint64(1024 * 1024) << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
        QTest::newRow("413 at once") << qint64(0) << TestReply::raw(R"({"error":"size_limit_exceeded"})", 413)
                                     << 9;
        QTest::newRow("403 with its error list after 4 MB")
            << qint64(4 * 1024 * 1024) << TestReply::raw(R"({"error":"invalid_users"})", 403) << 403;
    }

    void answerBeforeTheBody()
    {
        QFETCH(qint64, after);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        const qint64 size = kBig;
        service_->routeEarlyAnswer("POST", "/v3/files/{team}", after, reply);
        QVERIFY(upload(localFile("big.bin", size)));
        QVERIFY(received_.Wait(1, 30000));
        QCOMPARE(received_.results.first(), result);
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(service_->lastRequest().sinkBytes < size);
        // Sending stopped with the answer: no progress reaches the end.
        QVERIFY(progress_.done.isEmpty() || progress_.done.last() < progress_.total);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
    }

    // The service's own size limit answers 413 as the head comes in, and
    // closes at once with the body still coming, which resets the
    // connection. The answer may be lost with the reset: either way the
    // upload fails at once, with one callback, and is not sent again.
    void bodyOverTheServiceLimit()
    {
        service_->route("POST", "/v3/files/{team}", TestReply::raw(kFilesAnswer));
        QVERIFY(upload(localFile("large.bin", kLarge)));
        QVERIFY(received_.Wait(1, 30000));
        const int result = received_.results.first();
        QVERIFY2(result == 413 || result == 7, qPrintable(QString::number(result)));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
        QCOMPARE(service_->requestCount(), 0); // refused before it was a request
        QCOMPARE(service_->connectionCount(), 1);
    }

    void cancelMidBody()
    {
        const qint64 size = kBig;
        service_->routeUploadSink("POST", "/v3/files/{team}",
                                  [](const TestRequest&) { return TestReply::raw(kFilesAnswer); });
        progress_.cancelAfterBytes = 1024 * 1024;
        QVERIFY(upload(localFile("big.bin", size)));
        QVERIFY(received_.Wait(1, 30000));
        QCOMPARE(received_.results, QList<int> { 6 });
        const int reports = progress_.done.size();
        QVERIFY(progress_.done.last() < size);
        // The cancel closed the connection in the middle of the body: once
        // the service has seen it end, it can no longer get the rest.
        QVERIFY(WaitFor([this] { return service_->endedConnectionCount() >= 1; }, 30000));
        QVERIFY(testkit::settle(*service_));
        // Nothing more is reported, and the service never got the whole body.
        QCOMPARE(progress_.done.size(), reports);
        QCOMPARE(received_.results.size(), 1);
        QCOMPARE(service_->connectionCount(), 1);
        QCOMPARE(service_->requestCount(), 0);
    }

    // Once the body moves, the upload limit applies: also when the server
    // stops reading in the middle of it. A timed-out upload is not sent again.
    void stallMidBody()
    {
        const int uploadLimit = 600;
        ApiReply::SetIdleTimeouts(150, uploadLimit);
        service_->routeEarlyAnswer("POST", "/v3/files/{team}", 256 * 1024, TestReply::never());
        QVERIFY(upload(localFile("big.bin", kBig)));
        QVERIFY(received_.Wait(1, 60000));
        QCOMPARE(received_.results.first(), 11);
        QVERIFY(!progress_.done.isEmpty());
        QVERIFY(progress_.done.last() < kBig);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->connectionCount(), 1);
    }

    void serverClosesEarly_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("drops the connection mid-body") << 0 << 7;
        QTest::newRow("announces its answer, sends part of it, closes") << 1 << 7;
        QTest::newRow("nothing listens") << 2 << 1;
    }

    void serverClosesEarly()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        if (kind == 0)
            service_->routeEarlyAnswer("POST", "/v3/files/{team}", 512 * 1024, TestReply::dropped());
        else if (kind == 1)
            service_->route("POST", "/v3/files/{team}", TestReply::droppedMidBody(kFilesAnswer, 10));
        else
            UseOnlyServer(ApiServer::Api, *service_); // the file server is a closed port
        QVERIFY(upload(localFile("closes.bin", 8 * 1024 * 1024)));
        QVERIFY(received_.Wait(1, 30000));
        QCOMPARE(received_.results.first(), result);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1);
        QCOMPARE(service_->connectionCount(), kind == 2 ? 0 : 1);
    }

    // A file that shrinks while it is sent ends short of the length already
    // announced: a failure, not a wait for bytes that never come.
    void fileShrinksWhileSent()
    {
        service_->routeUploadSink("POST", "/v3/files/{team}",
                                  [](const TestRequest&) { return TestReply::raw(kFilesAnswer); });
        const QString local = localFile("shrinks.bin", 4 * 1024 * 1024);
        QVERIFY(upload(local));
        QVERIFY(QFile::resize(local, 1024));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results.first(), 1);
        QFile::remove(local);
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("result");
        QTest::newRow("test CA trusted") << true << 0;
        QTest::newRow("untrusted certificate") << false << 1;
    }

    void tls()
    {
        QFETCH(bool, trusted);
        QFETCH(int, result);
        TestService::trustTestCa();
        TestService tls;
        QVERIFY(trusted ? tls.listenTls() : tls.listenTlsUntrusted());
        tls.route("POST", "/v3/files/{team}", TestReply::raw(kFilesAnswer));
        const ServerInfo server { true, tls.hostAndPort() };
        Zentroapi::SetServers(false, server, server, server, server, server);
        const qint64 size = 3 * 1024 * 1024 + 17;
        QVERIFY(upload(localFile("tls.bin", size)));
        QVERIFY(received_.Wait(1, 30000));
        QCOMPARE(received_.results.first(), result);
        QCOMPARE(tls.requestCount(), trusted ? 1 : 0);
        if (trusted) {
            const TestRequest request = tls.lastRequest();
            QVERIFY(request.tls);
            QCOMPARE(request.parts.size(), 1);
            QCOMPARE(request.parts.first().data, TestReply::GeneratedBytes(0, int(size)));
            QCOMPARE(progress_.done.last(), progress_.total);
        }
    }

    // A download asks as Qt's transport would, less the decoding.
    void downloadRequestHead()
    {
        service_->routeDownload("/v3/file/{team}/{id}", QByteArray("12345"));
        get_file_Arg arg = download("head.bin", 5);
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &received_, &Received::Keep<get_file_Ret>));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results.first(), 0);
        const TestRequest request = service_->lastRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.rawPath, QByteArray("/v3/file/9/file-1"));
        QCOMPARE(request.header("Host"), service_->hostAndPort().toLatin1());
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(request.header("User-Agent").startsWith("Zentro/"));
        QVERIFY(!request.hasHeader("Content-Length"));
        QVERIFY(!request.hasHeader("Accept-Encoding"));
        QVERIFY(request.body.isEmpty());
        QCOMPARE(readFile(arg.savePath), QByteArray("12345"));
    }

    // The end of a download (its file synced to disk, then put in the
    // target's place) holds no event loop: it runs on another thread while
    // this one goes on, and the caller hears only once the whole file is in
    // place.
    void downloadCommitsOffThisThread()
    {
        struct Heard
        {
            QString path;
            int result = -1;
            QByteArray file; // the target as the callback found it
            static void On(void* data, get_file_Ret* record)
            {
                auto* self = static_cast<Heard*>(data);
                self->result = record->result;
                self->file = readFile(self->path);
            }
        };
        const QByteArray data = TestReply::GeneratedBytes(0, 3 * 1024 * 1024);
        service_->routeDownload("/v3/file/{team}/{id}", data);
        get_file_Arg arg = download("committed-off-thread.bin", data.size());
        Heard heard;
        heard.path = arg.savePath;
        // Held until this thread has gone on without it.
        testkit::HeldCommit commit;
        QVERIFY(client_->get_file(arg, nullptr, nullptr, &heard, &Heard::On));
        QVERIFY(commit.waitEntered());
        QVERIFY2(commit.committedOn() != QThread::currentThread(),
                 "the commit ran on the event loop's thread");
        // While the commit is held, this thread's timers run; the caller has
        // not heard, and the target is not there yet.
        QVERIFY(testkit::passTimersDueWithin(0));
        QCOMPARE(heard.result, -1);
        QVERIFY(!QFileInfo::exists(arg.savePath));
        commit.release();
        QVERIFY(WaitFor([&] { return heard.result != -1; }, 30000));
        QCOMPARE(heard.result, 0);
        QCOMPARE(heard.file.size(), data.size());
        QVERIFY(heard.file == data);
    }

    // A download cancelled while its file is being put in place is
    // abandoned at once, whichever way its client ends it: it counts no more
    // and its caller hears nothing (a lasting receiver of a cancel), and the
    // file is not put in place: a file the user had stays as it was, and no
    // temporary file is left beside it.
    void downloadCancelledInItsCommit_data()
    {
        QTest::addColumn<QString>("cancel"); // "all", "handover", "delete"
        QTest::addColumn<bool>("existing"); // the target was there before
        QTest::addColumn<bool>("lasting");
        QTest::addColumn<bool>("placed"); // the file had taken the target's place, its caller not told yet
        QTest::newRow("cancel all") << "all" << false << false << false;
        QTest::newRow("cancel all, over a file the user had") << "all" << true << false << false;
        QTest::newRow("messages handed over") << "handover" << false << false << false;
        QTest::newRow("client deleted") << "delete" << true << false << false;
        QTest::newRow("cancel all, lasting receiver") << "all" << false << true << false;
        QTest::newRow("cancel all, the file in place") << "all" << true << false << true;
    }

    void downloadCancelledInItsCommit()
    {
        QFETCH(QString, cancel);
        QFETCH(bool, existing);
        QFETCH(bool, lasting);
        QFETCH(bool, placed);
        struct Heard
        {
            QList<int> results;
            static void On(void* data, get_file_Ret* record)
            {
                static_cast<Heard*>(data)->results << record->result;
            }
        };
        const QByteArray data = TestReply::GeneratedBytes(0, 1024 * 1024);
        service_->routeDownload("/v3/file/{team}/{id}", data);
        QTemporaryDir folder(dir_.filePath(QStringLiteral("commit-XXXXXX")));
        QVERIFY(folder.isValid());
        get_file_Arg arg = download(QString(), data.size());
        arg.savePath = folder.filePath(QStringLiteral("cancelled.bin"));
        const QByteArray had("what the user had");
        if (existing) {
            QFile before(arg.savePath);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write(had);
        }
        Heard heard;
        if (lasting)
            Zentroapi::AddLastingReceiver(&heard);
        const auto restore = qScopeGuard([&heard] { Zentroapi::RemoveLastingReceiver(&heard); });
        testkit::HeldCommit commit;
        QVERIFY(client_->get_file(arg, nullptr, nullptr, &heard, &Heard::On));
        QVERIFY(commit.waitEntered());
        // Done on its thread; this one has not run the end of it yet.
        if (placed) {
            QVERIFY(commit.releaseAndFinish());
            QVERIFY(QFileInfo(arg.savePath).size() == data.size());
        }
        QCOMPARE(client_->PendingRequestCount(), 1);
        if (cancel == "all") {
            client_->CancelAllRequests();
        } else if (cancel == "handover") {
            client_->HandOverMessages(nullptr, nullptr);
        } else {
            client_.reset();
        }
        if (client_)
            QCOMPARE(client_->PendingRequestCount(), 0);
        QCOMPARE(heard.results, lasting ? QList<int> { 6 } : QList<int>());
        // The marker: the commit has run its course and whatever it would
        // have told has been delivered.
        QVERIFY(commit.releaseAndFinish());
        testkit::deliverPostedEvents();
        QCOMPARE(heard.results, lasting ? QList<int> { 6 } : QList<int>());
        if (client_)
            QCOMPARE(client_->PendingRequestCount(), 0);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, existing ? QStringList { QStringLiteral("cancelled.bin") } : QStringList());
        if (existing)
            QCOMPARE(readFile(arg.savePath), placed ? data : had);
    }

    void downloadTls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("result");
        QTest::newRow("test CA trusted") << true << 0;
        QTest::newRow("untrusted certificate") << false << 1;
    }

    void downloadTls()
    {
        QFETCH(bool, trusted);
        QFETCH(int, result);
        TestService::trustTestCa();
        TestService tls;
        QVERIFY(trusted ? tls.listenTls() : tls.listenTlsUntrusted());
        const qint64 size = 9 * 1024 * 1024 + 5;
        tls.routeGeneratedDownload("/v3/file/{team}/{id}", size);
        const ServerInfo server { true, tls.hostAndPort() };
        Zentroapi::SetServers(false, server, server, server, server, server);
        get_file_Arg arg = download(trusted ? "tls-trusted.bin" : "tls-untrusted.bin", size);
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &received_, &Received::Keep<get_file_Ret>));
        QVERIFY(received_.Wait(1, 30000));
        QCOMPARE(received_.results.first(), result);
        QCOMPARE(QFileInfo::exists(arg.savePath), trusted);
        if (trusted) {
            QCOMPARE(readFile(arg.savePath), TestReply::GeneratedBytes(0, int(size)));
            QCOMPARE(progress_.done.last(), size);
        }
    }

    // The answer reaches its reader while it arrives, and a reader that
    // takes it slowly holds the connection back: what waits for it stays
    // within the read buffer, and nothing is lost or reordered.
    void slowReaderHoldsTheAnswerBack()
    {
        const qint64 size = 24 * 1024 * 1024 + 3;
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        service_->routeGeneratedDownload("/blob", size);
        const QUrl url(QStringLiteral("http://%1/blob").arg(service_->hostAndPort()));
        QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(QNetworkRequest(url));
        constexpr qint64 kBuffer = 256 * 1024;
        reply->setReadBufferSize(kBuffer);
        QByteArray got;
        qint64 mostWaiting = 0;
        int readsBeforeEnd = 0;
        QTimer reader;
        reader.setInterval(1);
        connect(&reader, &QTimer::timeout, reply, [&] {
            mostWaiting = qMax(mostWaiting, reply->bytesAvailable());
            if (!reply->isFinished())
                ++readsBeforeEnd;
            got += reply->read(64 * 1024);
        });
        reader.start();
        QVERIFY(WaitFor([&] { return reply->isFinished() && reply->bytesAvailable() == 0; }, 120000));
        reader.stop();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(got.size(), size);
        QVERIFY(got == TestReply::GeneratedBytes(0, int(size)));
        QVERIFY(readsBeforeEnd > 0);
        // The buffer, and at most one piece read from the socket beyond it.
        QVERIFY2(mostWaiting <= kBuffer + 1024 * 1024, qPrintable(QString::number(mostWaiting)));
        delete reply;
    }

    // A network reset and the cancel of every request reach an upload in
    // the middle of its body too.
    void resetAndCancelAll()
    {
        service_->routeUploadSink("POST", "/v3/files/{team}",
                                  [](const TestRequest&) { return TestReply::raw(kFilesAnswer); });
        ApiReply::SetIdleTimeouts(30000, 900000);
        const QString local = localFile("big.bin", kBig);
        QVERIFY(upload(local));
        QVERIFY(WaitFor([this] { return !progress_.done.isEmpty(); }, 30000));
        client_->OnNetworkReset();
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results.first(), 20);

        progress_ = Progress();
        QVERIFY(upload(local));
        QVERIFY(WaitFor([this] { return !progress_.done.isEmpty(); }, 30000));
        client_->CancelAllRequests();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results.size(), 1); // cancelled requests call nobody back
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    // A 100 MB body streams from its file: the process grows by far less
    // than the body while it is sent.
    void largeBodyStreams()
    {
        if (!ResetProcessPeak())
            QSKIP("needs /proc to read and reset the peak memory");
        // The service on its own thread, as a real one is elsewhere.
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        service_->routeUploadSink("POST", "/v3/files/{team}", [](const TestRequest& request) {
            return TestReply::raw(
                "{\"files\":[{\"id\":\"up\",\"size\":" + QByteArray::number(request.sinkBytes) + "}]}");
        });
        const qint64 size = kLarge;
        const QString local = localFile("large.bin", size);
        QVERIFY(ResetProcessPeak());
        const qint64 before = ProcessStatusKb("VmRSS:");
        QVERIFY(upload(local));
        QVERIFY(received_.Wait(1, 120000));
        const qint64 peak = ProcessStatusKb("VmHWM:");
        QCOMPARE(received_.results.first(), 0);
        const TestRequest request = service_->lastRequest();
        QCOMPARE(received_.Last<post_files_Ret>()->files.first().size, multipartSize(request, size));
        QCOMPARE(progress_.done.last(), progress_.total);
        QCOMPARE(progress_.total, multipartSize(request, size));
        QVERIFY2(peak - before < 50 * 1024 + testkit::kQuarantineSlackKb,
                 qPrintable(QStringLiteral("%1 KB above").arg(peak - before)));
    }
};

ZENTRO_TEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
