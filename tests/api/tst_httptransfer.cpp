#include "TestMain.h"
#include "TestService.h"
#include "api/HttpTransfer.h"
#include "common/TraceLog.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

namespace {
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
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
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("4.1.6.4");
        QVERIFY(service_.listen());
        SetTraceLevel(2);
    }

    void init()
    {
        service_.clearRoutes();
        service_.clearRequests();
        QFile::remove(TraceLogFilePath());
        HttpTransfer::SetStallTimeout(30000);
    }

    void getCases_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("buffer");
        QTest::newRow("body") << TestReply::raw("{\"v\":1}") << true << QByteArray("{\"v\":1}");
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
        QByteArray out("before");
        QCOMPARE(transfer.Get(service_.url("/version").toString(), out, 5000, true), ok);
        QCOMPARE(out, buffer);
        QCOMPARE(service_.lastRequest().header("User-Agent").left(13), QByteArray("Zentro/4.1.6."));
        QVERIFY(!service_.lastRequest().hasHeader("Authorization"));
        if (ok && buffer.isEmpty())
            QVERIFY(readLog().contains("HttpTransfer::Get : GetDataLen: 0"));
    }

    void getEmptyUrl()
    {
        HttpTransfer transfer;
        QByteArray out;
        QVERIFY(!transfer.Get(QString(), out, 1000, false));
        QVERIFY(readLog().contains("[ERROR]Source url is empty_"));
    }

    void getTimeout()
    {
        service_.route("GET", "/slow", TestReply::never());
        HttpTransfer transfer;
        QByteArray out("keep");
        QElapsedTimer t;
        t.start();
        QVERIFY(!transfer.Get(service_.url("/slow").toString(), out, 200, false));
        QVERIFY(t.elapsed() >= 190);
        QCOMPARE(out, QByteArray("keep"));
    }

    void redirects()
    {
        service_.route("GET", "/a", redirect("/b"));
        service_.route("GET", "/b", redirect(service_.url("/c").toString().toUtf8(), 301));
        service_.route("GET", "/c", TestReply::raw("final"));
        HttpTransfer transfer;
        QByteArray out;
        QVERIFY(transfer.Get(service_.url("/a").toString(), out, 5000, true));
        QCOMPARE(out, QByteArray("final"));
        QCOMPARE(service_.requestCount(), 3);
        QVERIFY(readLog().contains("RedirectURL: /b"));
    }

    void redirectLoopStops()
    {
        service_.route("GET", "/loop", redirect("/loop"));
        HttpTransfer transfer;
        QByteArray out("keep");
        QVERIFY(!transfer.Get(service_.url("/loop").toString(), out, 5000, true));
        QCOMPARE(service_.requestCount(), HttpTransfer::kMaxRedirects + 1);
        QCOMPARE(out, QByteArray("keep"));
        service_.clearRequests();
        QVERIFY(
            !transfer.Download(service_.url("/loop").toString(), dir_.path(), "loop.bin", nullptr, false));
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
        QVERIFY(transfer.Get(tls.url("/ok").toString(), out, 5000, true));
        QCOMPARE(out, QByteArray("secure body"));
        QVERIFY(!transfer.Get(tls.url("/secure").toString(), out, 5000, true));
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
        QVERIFY(transfer.Download(service_.url("/go").toString(), dir_.path(), "setup.exe", &bar, false));
        QCOMPARE(readFile(dir_.filePath("setup.exe")), data);
        QCOMPARE(bar.maximum(), data.size());
        QCOMPARE(bar.value(), data.size());
    }

    void downloadFailures()
    {
        service_.route("GET", "/gone", TestReply::raw("error page", 404, "text/html"));
        HttpTransfer transfer;
        QVERIFY(
            !transfer.Download(service_.url("/gone").toString(), dir_.path(), "gone.bin", nullptr, false));
        QCOMPARE(readFile(dir_.filePath("gone.bin")), QByteArray());
        QVERIFY(!transfer.Download(service_.url("/gone").toString(), dir_.filePath("missing"), "x.bin",
                                   nullptr, false));
        QVERIFY(readLog().contains("[ERROR]Open file fail_("));
        QVERIFY(!transfer.Download(QString(), dir_.path(), "x", nullptr, false));
        QVERIFY(!transfer.Download("http://x", QString(), "x", nullptr, false));
        QVERIFY(!transfer.Download("http://x", dir_.path(), QString(), nullptr, false));
        const QByteArray log = readLog();
        QVERIFY(log.contains("[ERROR]Source url is empty_"));
        QVERIFY(log.contains("[ERROR]Dest directory path is empty_"));
        QVERIFY(log.contains("[ERROR]Dest filename is empty_"));
    }

    // A range answer whose body is longer than the whole file it names is
    // not that file: nothing is written in its place.
    void rangeLongerThanItsTotal()
    {
        service_.route("GET", "/range.bin",
                       TestReply::raw(QByteArray(20, 'r'), 206, "application/octet-stream")
                           .withHeader("Content-Range", "bytes 0-19/10"));
        HttpTransfer transfer;
        QVERIFY(!transfer.Download(service_.url("/range.bin").toString(), dir_.path(), "range.bin", nullptr, false));
        QVERIFY(!QFileInfo::exists(dir_.filePath("range.bin")));
        QVERIFY(readLog().contains("[ERROR] body of another length than announced"));
    }

    void downloadStall()
    {
        HttpTransfer::SetStallTimeout(200);
        service_.route("GET", "/stall", TestReply::never());
        HttpTransfer transfer;
        QElapsedTimer t;
        t.start();
        QVERIFY(
            !transfer.Download(service_.url("/stall").toString(), dir_.path(), "stall.bin", nullptr, false));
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
            QFile f(folder.filePath("setup.exe"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        HttpTransfer::SetStallTimeout(200);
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
            !transfer.Download(service_.url("/f").toString(), folder.path(), "setup.exe", nullptr, false));
        HttpTransfer::SetStallTimeout(30000);
        QCOMPARE(readFile(folder.filePath("setup.exe")), original);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "setup.exe" });
    }

    void successReplacesFile()
    {
        QTemporaryDir folder;
        {
            QFile f(folder.filePath("setup.exe"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4000, 'o'));
        }
        service_.routeDownload("/new", "new setup");
        service_.route("GET", "/go", redirect("/new"));
        HttpTransfer transfer;
        QVERIFY(
            transfer.Download(service_.url("/go").toString(), folder.path(), "setup.exe", nullptr, false));
        QCOMPARE(readFile(folder.filePath("setup.exe")), QByteArray("new setup"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "setup.exe" });
    }

    void abort()
    {
        HttpTransfer transfer;
        transfer.Abort(); // idle: nothing happens
        service_.route("GET", "/held", TestReply::never());
        QTimer::singleShot(100, &transfer, &HttpTransfer::Abort);
        QByteArray out;
        QVERIFY(!transfer.Get(service_.url("/held").toString(), out, 5000, true));
    }

private:
    static QByteArray readLog() { return readFile(TraceLogFilePath()); }
};

ZENTRO_TEST_MAIN(TestHttpTransfer)
#include "tst_httptransfer.moc"
