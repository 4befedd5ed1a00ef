/*
 * Drives HttpTransfer against TestService and judges it from outside: the returned flag, the
 * caller's buffer, the files on disk, the requests the service counted and the text in the trace
 * log. Each case sets routes on the shared service, runs a transfer and then reads these back.
 * Routes, recorded requests, the log and the static stall timeout outlive a case, so init() resets
 * them before each test function and each data row. Most cases use the waiting calls;
 * answersComeToCallbacks covers the callback forms beneath the event loop.
 */
#include "TestMain.h"
#include "TestService.h"
#include "api/HttpTransfer.h"
#include "common/TraceLog.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QtTest>

namespace {
// An unopenable file and an empty one both come back as an empty array. A case that must prove a
// file is absent therefore asks QFileInfo::exists or lists the folder instead.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The target goes into the Location header exactly as given, so a case can pass a path such as
// "/b" or a full URL.
TestReply redirect(const QByteArray& to, int status = 302)
{
    return TestReply::empty(status).withHeader("Location", to);
}
} // namespace

class TestHttpTransfer : public QObject
{
    Q_OBJECT
private:
    TestService service_;
    // This folder lives as long as the test object, so files left by one case are still there in
    // the next. Cases that list a folder's contents make their own QTemporaryDir instead.
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        // Set before the first request, because getCases compares the start of the User-Agent
        // header with this version.
        QCoreApplication::setApplicationVersion("4.1.6.4");
        QVERIFY(service_.listen());
        SetTraceLevel(2);
    }

    // Qt Test calls this before each test function and again before each data row, so a log search
    // finds text of the current row and request counts start from zero.
    void init()
    {
        service_.clearRoutes();
        service_.clearRequests();
        QFile::remove(TraceLogFilePath());
        // The timeout is static, and a failed check returns from its case at once. Setting it here
        // keeps a 200 ms limit from leaking into a later case.
        HttpTransfer::SetStallTimeout(30000);
    }

    void getCases_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("buffer");
        QTest::newRow("body") << TestReply::raw("{\"v\":1}") << true << QByteArray("{\"v\":1}");
        // Success with no body must empty the buffer. The failing rows below expect the old
        // content to stay, so the two outcomes can be told apart.
        QTest::newRow("empty 200") << TestReply::empty(200) << true << QByteArray();
        QTest::newRow("404 keeps buffer") << TestReply::raw("nope", 404) << false << QByteArray("before");
        QTest::newRow("500 keeps buffer") << TestReply::raw("nope", 500) << false << QByteArray("before");
        QTest::newRow("dropped") << TestReply::dropped() << false << QByteArray("before");
    }

    void getCases()
    {
        QFETCH(TestReply, reply);
        QFETCH(bool, ok);
        QFETCH(QByteArray, buffer);
        service_.route("GET", "/version", reply);
        HttpTransfer transfer;
        // The seeded text makes an untouched buffer differ from one that was cleared.
        QByteArray out("before");
        QCOMPARE(transfer.GetAndWait(service_.url("/version").toString(), out, 5000, true), ok);
        QCOMPARE(out, buffer);
        // "Zentro/" is 7 characters and "4.1.6." is 6, so the first 13 stop just before the last
        // part of the version, which is left uncompared.
        QCOMPARE(service_.lastRequest().header("User-Agent").left(13), QByteArray("Zentro/4.1.6."));
        QVERIFY(!service_.lastRequest().hasHeader("Authorization"));
        // Just the "empty 200" row gets here: the failing rows expect "before", and "body" expects
        // text.
        if (ok && buffer.isEmpty())
            QVERIFY(readLog().contains("HttpTransfer::Get : GetDataLen: 0"));
    }

    void getEmptyUrl()
    {
        HttpTransfer transfer;
        QByteArray out;
        QVERIFY(!transfer.GetAndWait(QString(), out, 1000, false));
        QVERIFY(readLog().contains("[ERROR]Source url is empty_"));
    }

    void getTimeout()
    {
        service_.route("GET", "/slow", TestReply::never());
        HttpTransfer transfer;
        QByteArray out("keep");
        QElapsedTimer t;
        t.start();
        QVERIFY(!transfer.GetAndWait(service_.url("/slow").toString(), out, 200, false));
        // The lower bound allows 10 ms below the 200 asked for. Qt's coarse timers may be off by 5
        // percent, which is that same 10 ms.
        QVERIFY(t.elapsed() >= 190);
        QCOMPARE(out, QByteArray("keep"));
    }

    void redirects()
    {
        service_.route("GET", "/a", redirect("/b"));
        // The first hop uses a relative target with 302 and this one an absolute URL with 301, so
        // both forms are resolved in one chain of three requests: /a, /b, /c.
        service_.route("GET", "/b", redirect(service_.url("/c").toString().toUtf8(), 301));
        service_.route("GET", "/c", TestReply::raw("final"));
        HttpTransfer transfer;
        QByteArray out;
        QVERIFY(transfer.GetAndWait(service_.url("/a").toString(), out, 5000, true));
        QCOMPARE(out, QByteArray("final"));
        QCOMPARE(service_.requestCount(), 3);
        QVERIFY(readLog().contains("RedirectURL: /b"));
    }

    void redirectLoopStops()
    {
        service_.route("GET", "/loop", redirect("/loop"));
        HttpTransfer transfer;
        QByteArray out("keep");
        QVERIFY(!transfer.GetAndWait(service_.url("/loop").toString(), out, 5000, true));
        // The first request plus kMaxRedirects followed ones. The redirect that answers the last
        // of them is not followed.
        QCOMPARE(service_.requestCount(), HttpTransfer::kMaxRedirects + 1);
        QCOMPARE(out, QByteArray("keep"));
        // Without this the download's count would be added to that of the get before it.
        service_.clearRequests();
        QVERIFY(
            !transfer.DownloadAndWait(service_.url("/loop").toString(), dir_.path(), "loop.bin", nullptr));
        QCOMPARE(service_.requestCount(), HttpTransfer::kMaxRedirects + 1);
    }

    void noDowngradeFromHttps()
    {
        TestService::trustTestCa();
        TestService tls;
        QVERIFY(tls.listenTls());
        service_.route("GET", "/plain", TestReply::raw("plain"));
        tls.route("GET", "/secure", redirect(service_.url("/plain").toString().toUtf8()));
        tls.route("GET", "/ok", TestReply::raw("secure body"));
        HttpTransfer transfer;
        QByteArray out("keep");
        // This succeeds first to show that the TLS connection itself works, so the failure of
        // /secure below cannot be put down to the certificate.
        QVERIFY(transfer.GetAndWait(tls.url("/ok").toString(), out, 5000, true));
        QCOMPARE(out, QByteArray("secure body"));
        QVERIFY(!transfer.GetAndWait(tls.url("/secure").toString(), out, 5000, true));
        // The plain service must not have been contacted at all; refusing the answer after
        // fetching it would leave a count of 1.
        QCOMPARE(service_.requestCount(), 0);
        QVERIFY(readLog().contains("redirect from https refused"));
    }

    void download()
    {
        QByteArray data(2 * 1024 * 1024, 'd');
        service_.routeDownload("/setup.exe", data);
        service_.route("GET", "/go", redirect("/setup.exe"));
        QProgressBar bar;
        HttpTransfer transfer;
        QVERIFY(transfer.DownloadAndWait(service_.url("/go").toString(), dir_.path(), "setup.exe", &bar));
        QCOMPARE(readFile(dir_.filePath("setup.exe")), data);
        // The bar must end on the size of the final file, 2097152 bytes, and not on anything taken
        // from the redirect that came first.
        QCOMPARE(bar.maximum(), data.size());
        QCOMPARE(bar.value(), data.size());
    }

    void downloadFailures()
    {
        service_.route("GET", "/gone", TestReply::raw("error page", 404, "text/html"));
        HttpTransfer transfer;
        QVERIFY(
            !transfer.DownloadAndWait(service_.url("/gone").toString(), dir_.path(), "gone.bin", nullptr));
        // What matters here is that the text of the 404 page was not stored under the requested
        // name.
        QCOMPARE(readFile(dir_.filePath("gone.bin")), QByteArray());
        // The route still answers 404, so the flag alone would not say why this failed. The log
        // line checked next ties it to opening a file in a folder that does not exist.
        QVERIFY(!transfer.DownloadAndWait(service_.url("/gone").toString(), dir_.filePath("missing"), "x.bin", nullptr));
        QVERIFY(readLog().contains("[ERROR]Open file fail_("));
        QVERIFY(!transfer.DownloadAndWait(QString(), dir_.path(), "x", nullptr));
        QVERIFY(!transfer.DownloadAndWait("http://x", QString(), "x", nullptr));
        QVERIFY(!transfer.DownloadAndWait("http://x", dir_.path(), QString(), nullptr));
        // One read serves the three calls above, since the log is removed in init() and not
        // between calls.
        const QByteArray log = readLog();
        QVERIFY(log.contains("[ERROR]Source url is empty_"));
        QVERIFY(log.contains("[ERROR]Dest directory path is empty_"));
        QVERIFY(log.contains("[ERROR]Dest filename is empty_"));
    }

    // A range answer whose body is longer than the whole file it names is
    // not that file: nothing is written in its place.
    void rangeLongerThanItsTotal()
    {
        // The range 0-19 agrees with the 20 bytes sent; the total of 10 after the slash is what
        // contradicts them.
        service_.route("GET", "/range.bin",
                       TestReply::raw(QByteArray(20, 'r'), 206, "application/octet-stream")
                           .withHeader("Content-Range", "bytes 0-19/10"));
        HttpTransfer transfer;
        QVERIFY(!transfer.DownloadAndWait(service_.url("/range.bin").toString(), dir_.path(), "range.bin", nullptr));
        QVERIFY(!QFileInfo::exists(dir_.filePath("range.bin")));
        QVERIFY(readLog().contains("[ERROR] body of another length than announced"));
    }

    void downloadStall()
    {
        // DownloadAndWait takes no time limit of its own, so the static stall timeout has to be
        // shortened before the transfer starts.
        HttpTransfer::SetStallTimeout(200);
        service_.route("GET", "/stall", TestReply::never());
        HttpTransfer transfer;
        QElapsedTimer t;
        t.start();
        QVERIFY(
            !transfer.DownloadAndWait(service_.url("/stall").toString(), dir_.path(), "stall.bin", nullptr));
        // Far below the usual 30000 ms, so passing shows that the shortened limit was the one
        // applied.
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(readLog().contains("no data for 200 ms"));
    }

    // An existing file is replaced only by a complete download; a failed or
    // cut one leaves it byte for byte, with nothing beside it.
    void existingFileSurvivesFailure_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("error status") << "status";
        QTest::newRow("cut mid-body") << "cut";
        QTest::newRow("stall") << "stall";
        QTest::newRow("redirect loop") << "loop";
    }

    void existingFileSurvivesFailure()
    {
        QFETCH(QString, failure);
        QTemporaryDir folder;
        const QByteArray original("the setup the user already has\n");
        {
            // The inner scope closes the file and flushes it to disk before the transfer begins.
            QFile f(folder.filePath("setup.exe"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        HttpTransfer::SetStallTimeout(200);
        // The last branch takes any name not matched before it, so a new data row needs its own
        // branch ahead of that one or it will run the redirect loop.
        if (failure == "status")
            service_.route("GET", "/f", TestReply::raw("error page", 500, "text/html"));
        else if (failure == "cut")
            service_.route("GET", "/f", TestReply::droppedMidBody(QByteArray(300 * 1024, 'z'), 100 * 1024));
        else if (failure == "stall")
            service_.route("GET", "/f", TestReply::never());
        else
            service_.route("GET", "/f", redirect("/f"));
        HttpTransfer transfer;
        QVERIFY(
            !transfer.DownloadAndWait(service_.url("/f").toString(), folder.path(), "setup.exe", nullptr));
        HttpTransfer::SetStallTimeout(30000);
        QCOMPARE(readFile(folder.filePath("setup.exe")), original);
        // Hidden files are listed too, so a leftover partial file would be found even under a dot
        // name.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "setup.exe" });
    }

    // The helper asks for the file as the server keeps it: an answer in a
    // content coding it did not ask for fails, whatever the body holds (a
    // real gzip or deflate body, a bomb, plain bytes mislabelled), and
    // leaves no file; the same body labelled identity is the file.
    void downloadRefusesCodingsNotAskedFor_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("ok");
        const QByteArray json = R"({"plain":"json"})";
        QByteArray zlib = qCompress(QByteArray(64 * 1024, 'z'));
        zlib.remove(0, 4); // qCompress's length prefix: the rest is a zlib stream
        // A gzip member: header, the raw deflate of the zlib stream, trailer (unchecked here).
        const QByteArray gzip = QByteArray::fromHex("1f8b0800000000000003") + zlib.mid(2, zlib.size() - 6)
            + QByteArray(8, '\0');
        QTest::newRow("gzip") << TestReply::raw(gzip, 200, "application/octet-stream")
                                     .withHeader("Content-Encoding", "gzip")
                              << false;
        QTest::newRow("deflate") << TestReply::raw(zlib, 200, "application/octet-stream")
                                        .withHeader("Content-Encoding", "deflate")
                                 << false;
        QTest::newRow("mislabelled") << TestReply::raw(json).withHeader("Content-Encoding", "gzip") << false;
        QTest::newRow("a list, in capitals")
            << TestReply::raw(json).withHeader("Content-Encoding", "identity, GZIP") << false;
        // Sized so that buffering or unpacking the body before refusing it would be costly; the
        // time limit in the test applies to this row as well.
        QTest::newRow("a gigabyte labelled gzip")
            << TestReply::generated(1024LL * 1024 * 1024).withHeader("Content-Encoding", "x-gzip") << false;
        QTest::newRow("identity") << TestReply::raw(json).withHeader("Content-Encoding", "identity") << true;
    }

    void downloadRefusesCodingsNotAskedFor()
    {
        QFETCH(TestReply, reply);
        QFETCH(bool, ok);
        QTemporaryDir folder;
        service_.route("GET", "/coded", reply);
        HttpTransfer transfer;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(transfer.DownloadAndWait(service_.url("/coded").toString(), folder.path(), "coded.bin", nullptr),
                 ok);
        QVERIFY(clock.elapsed() < 10000);
        // The header has to be sent explicitly, because QNetworkAccessManager offers compressed
        // codings of its own when a request names none.
        QCOMPARE(service_.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
        if (ok) {
            QCOMPARE(readFile(folder.filePath("coded.bin")), reply.body);
            return;
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(readLog().contains("[ERROR] content coding not asked for"));
    }

    // A request is answered to its callback from the event loop, never
    // within the call, and the thread goes on meanwhile; one begun while
    // another is on its way abandons that one unheard.
    void answersComeToCallbacks()
    {
        service_.route("GET", "/slow", TestReply::raw("late").withDelay(300));
        service_.route("GET", "/fast", TestReply::raw("fast"));
        HttpTransfer transfer;
        QStringList heard;
        // Even a request that can be refused at once reports through its callback later: the list
        // is still empty right after the call, and "empty 0" (ok is false) arrives once events are
        // processed.
        transfer.Get(QString(), 1000, [&](bool ok, const QByteArray&) { heard << QString("empty %1").arg(ok); });
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE(heard, QStringList { "empty 0" });
        heard.clear();
        // The route waits 300 ms, which keeps this request under way while the next one is begun
        // on the same object.
        transfer.Get(service_.url("/slow").toString(), 5000,
                     [&](bool, const QByteArray& body) { heard << QString::fromLatin1(body); });
        QVERIFY(transfer.Busy());
        transfer.Get(service_.url("/fast").toString(), 5000,
                     [&](bool, const QByteArray& body) { heard << QString::fromLatin1(body); });
        QTRY_COMPARE(heard, QStringList { "fast" });
        bool downloaded = false;
        service_.routeDownload("/file", "file body");
        transfer.Download(service_.url("/file").toString(), dir_.path(), "cb.bin", nullptr,
                          [&](bool ok) { downloaded = ok; });
        QVERIFY(!downloaded);
        QTRY_VERIFY(downloaded);
        QCOMPARE(readFile(dir_.filePath("cb.bin")), QByteArray("file body"));
        QVERIFY(service_.catchUp());
        // Checked again at the end, when the slow answer has had its time: "late" must not have
        // been added.
        QCOMPARE(heard, QStringList { "fast" });
    }

    void successReplacesFile()
    {
        QTemporaryDir folder;
        {
            QFile f(folder.filePath("setup.exe"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old file is much longer than the 9 bytes of "new setup", so writing over it
            // without truncation would leave old bytes behind and fail the comparison.
            f.write(QByteArray(4000, 'o'));
        }
        service_.routeDownload("/new", "new setup");
        service_.route("GET", "/go", redirect("/new"));
        HttpTransfer transfer;
        QVERIFY(
            transfer.DownloadAndWait(service_.url("/go").toString(), folder.path(), "setup.exe", nullptr));
        QCOMPARE(readFile(folder.filePath("setup.exe")), QByteArray("new setup"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "setup.exe" });
    }

    void abort()
    {
        HttpTransfer transfer;
        transfer.Abort(); // idle: nothing happens
        service_.route("GET", "/held", TestReply::never());
        // The timer fires from the event loop that runs while GetAndWait blocks, so the abort
        // arrives in the middle of the wait. Tying it to the transfer drops the call if that
        // object is gone first.
        QTimer::singleShot(100, &transfer, &HttpTransfer::Abort);
        QByteArray out;
        QVERIFY(!transfer.GetAndWait(service_.url("/held").toString(), out, 5000, true));
    }

private:
    static QByteArray readLog() { return readFile(TraceLogFilePath()); }
};

// The download case creates a QProgressBar, and a widget cannot be constructed without a
// QApplication, so a main without GUI support would not do here.
ZENTRO_TEST_MAIN(TestHttpTransfer)
#include "tst_httptransfer.moc"
