/*
 * Drives the client's file transfers and thumbnail fetches against a local HTTP service, then
 * checks the request the service saw, the result codes, the progress reports and what lies on
 * disk. Qt Test runs init before each test function or data row and cleanup after it, so a row
 * gets its own service, client, outcome and progress record. A typical test sets a route, starts a
 * call with plain callbacks that write into outcome_ and progress_, waits in waitResults, and
 * compares. Where a second callback or request would be wrong, testkit::settle runs before the
 * counts are read. The temporary folder dir_ is the one thing on disk shared by all rows, so names
 * in it can meet leftovers from earlier ones.
 */
#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "api/records/file_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Records what onProgress is told. The three lists grow together, so the same index in each
// belongs to the same report.
struct Progress
{
    // The test checks the last entry against the full body size, so done is a running count of
    // bytes and not the size of a chunk.
    QList<qint64> done;
    QList<qint64> totals;
    QStringList paths;
    // Counted from 0, and -1 means no cancel. It must be set before the call starts, because the
    // first report may already need it.
    int cancelAt = -1; // report number that sets the cancel flag
};

// The client hands back the pointer given with the call as data, so the cast holds only if the
// caller passed a Progress in that place.
void onProgress(void* data, QString path, qint64 done, qint64 total, bool* cancel)
{
    auto* p = static_cast<Progress*>(data);
    p->done << done;
    p->totals << total;
    p->paths << path;
    // The report is appended before this check: with cancelAt 0 the first report makes the size 1,
    // 1 > 0 holds and the flag is set at once. Later reports set it again, so the wish to cancel
    // is not lost if more arrive.
    if (p->cancelAt >= 0 && p->done.size() > p->cancelAt)
        *cancel = true;
}

// Keeps what the result callbacks deliver. The results are a list and not a single value so that a
// call answered twice shows up as two entries.
struct Outcome
{
    QList<int> results;
    QVector<file_info> files;
    QByteArray image;
};

// A download's content is checked on disk, so the result code is all that is kept here.
void onDownload(void* data, get_file_Ret* r)
{
    static_cast<Outcome*>(data)->results << r->result;
}

// Result codes pile up, while the file list is replaced by that of the latest answer.
void onUpload(void* data, post_files_Ret* r)
{
    static_cast<Outcome*>(data)->results << r->result;
    static_cast<Outcome*>(data)->files = r->files;
}

// Same as onUpload, but the premium call has its own reply type and so needs its own callback
// signature.
void onPremiumUpload(void* data, post_files_premium_Ret* r)
{
    static_cast<Outcome*>(data)->results << r->result;
    static_cast<Outcome*>(data)->files = r->files;
}

// Thumbnails come back in memory and not in a file, so the image bytes are copied out next to the
// result.
void onThumb(void* data, get_thumb_file_Ret* r)
{
    static_cast<Outcome*>(data)->results << r->result;
    static_cast<Outcome*>(data)->image = r->imageData;
}

// A file that cannot be opened reads as empty, the same as an empty file. Tests that must tell the
// two apart compare with content that is not empty or ask QFile::exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True means the file opened and took all the bytes. The QFile closes on return, so the content
// can be read by the client straight after. An existing file is truncated first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The slots run as tests in the order they are declared. A slot whose name ends in _data fills the
// table for the slot of the same name without the ending.
class TestFileCalls : public QObject
{
    Q_OBJECT
private:
    // Held by pointer so that init can start a new service for each row and cleanup can end it
    // before the next.
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    // Lives as long as the test object, not per row. Tests use different file names in it, or
    // remove a leftover first; those that compare a whole folder listing make a folder of their
    // own.
    QTemporaryDir dir_;
    // Its address goes to the client as the callback pointer. init assigns a fresh value instead
    // of making a new object, so that address stays the same for the whole run.
    Outcome outcome_;
    Progress progress_;

    // Waits until n results have come in or ms milliseconds have passed, and tells which it was.
    // It returns as soon as the n-th result is there, so it cannot prove that no further one
    // follows; tests that care call settle and check the size again.
    bool waitResults(int n, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        // qWait keeps the event loop running in steps of 10 ms. A plain sleep would block this
        // thread and hold back callbacks that depend on its events.
        while (outcome_.results.size() < n && t.elapsed() < ms)
            QTest::qWait(10);
        return outcome_.results.size() >= n;
    }
    // Builds an argument that get_file accepts: team, file id and one source id are set. Tests
    // change a single field from here, so a refusal can be blamed on that field. The path is in
    // the shared folder unless the test replaces savePath.
    get_file_Arg download(const QString& name)
    {
        get_file_Arg arg;
        arg.team = 9;
        arg.fileId = "file-1";
        arg.msg = 77;
        arg.savePath = dir_.filePath(name);
        return arg;
    }

private slots:
    // Runs once before all tests. The parent owns the AppConfig, so it stays alive until the test
    // object is destroyed.
    void initTestCase() { new AppConfig(this); }

    void init()
    {
        // The limits are static and some tests cut them to 200 or 300 ms. Without this reset the
        // short limit would carry over into the next row and time out slow transfers.
        ApiReply::SetIdleTimeouts(30000, 900000);
        QVERIFY(StartLocalService(service_));
        // Also static state, set before the client is made. downloadQuery expects the first two
        // values joined as the Authorization header.
        Zentroapi::SetTokens("Bearer", "tok-file", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        // Old results must go: with one left from the row before, waitResults(1) would return at
        // once and the test would judge the wrong call.
        outcome_ = Outcome();
        progress_ = Progress();
    }

    void cleanup()
    {
        // The client goes first, while the service it talks to still exists. The order matters for
        // rows that end with a transfer still open, such as after a failed check.
        client_.reset();
        service_.reset();
    }

    // Five ids can name where a file was posted, and a request carries one of them. Several rows
    // fill in two ids to pin down which one wins.
    void downloadQuery_data()
    {
        QTest::addColumn<qint64>("msg");
        QTest::addColumn<qint64>("feed");
        QTest::addColumn<qint64>("reply");
        QTest::addColumn<qint64>("note");
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<QByteArray>("query");
        // Both msg 5 and feed 6 are set; only msg=5 may appear in the query.
        QTest::newRow("message") << qint64(5) << qint64(6) << qint64(0) << qint64(0) << qint64(0)
                                 << QByteArray("msg=5");
        // Reply 34 wins over feed 12. The feed row below has the same feed id with reply 0, and
        // there feed=12 is sent.
        QTest::newRow("reply before feed")
            << qint64(0) << qint64(12) << qint64(34) << qint64(0) << qint64(0) << QByteArray("reply=34");
        QTest::newRow("feed") << qint64(0) << qint64(12) << qint64(0) << qint64(0) << qint64(0)
                              << QByteArray("feed=12");
        // Note 8 is taken before vote 9; the next row drops the note to 0 so that the vote gets
        // its turn.
        QTest::newRow("note") << qint64(0) << qint64(0) << qint64(0) << qint64(8) << qint64(9)
                              << QByteArray("note=8");
        QTest::newRow("vote") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(9)
                              << QByteArray("vote=9");
    }

    void downloadQuery()
    {
        QFETCH(qint64, msg);
        QFETCH(qint64, feed);
        QFETCH(qint64, reply);
        QFETCH(qint64, note);
        QFETCH(qint64, vote);
        QFETCH(QByteArray, query);
        service_->routeDownload("/v3/file/{team}/{id}", "content");
        get_file_Arg arg = download("q.bin");
        // The id holds a slash, a space, a plus and a percent sign. An unescaped slash would split
        // it into two path segments and the route would no longer match.
        arg.fileId = "a/b c+d%e";
        arg.msg = msg;
        arg.feed = feed;
        arg.reply = reply;
        arg.note = note;
        arg.vote = vote;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        const TestRequest req = service_->lastRequest();
        // The raw query is compared as a whole, so a second id sent along with the right one would
        // fail here too.
        QCOMPARE(req.rawQuery, query);
        // Segments from outside text are percent-encoded, "/", "+" and "%" included.
        QCOMPARE(req.rawPath, QByteArray("/v3/file/9/a%2Fb%20c%2Bd%25e"));
        // The way back: the service decodes the segment to the very id the caller gave, which
        // rules out double encoding.
        QCOMPARE(service_->lastRequest().params.value("id"), QString("a/b c+d%e"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok-file"));
    }

    // Each case starts again from a valid argument and breaks one field, so no refusal can hide
    // behind an earlier one.
    void downloadRefusals()
    {
        get_file_Arg arg = download("r.bin");
        arg.msg = 0;
        QVERIFY(!client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        arg = download("r.bin");
        arg.team = 0;
        QVERIFY(!client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        arg = download("r.bin");
        arg.fileId.clear();
        QVERIFY(!client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        // A request sent by mistake may still be on its way when get_file returns, so the count is
        // read only after settle.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        // A refused argument gives false and no callback. That differs from a target that cannot
        // be written, where false comes with one callback.
        QVERIFY(outcome_.results.isEmpty());
    }

    void downloadStreamsToFile()
    {
        QByteArray data(3 * 1024 * 1024, '\0');
        // As 7 is odd, the pattern repeats only every 256 bytes. A block lost or shifted by any
        // other distance changes the content and is caught by the comparison below.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7);
        service_->routeDownload("/v3/file/{team}/{id}", data);
        get_file_Arg arg = download("big.bin");
        // The announced size matches the body, so the totals reported and the final count must
        // both be 3 MiB.
        arg.file.size = data.size();
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results.first(), 0);
        QCOMPARE(readFile(arg.savePath), data);
        QVERIFY(!progress_.done.isEmpty());
        QCOMPARE(progress_.done.last(), qint64(data.size()));
        QCOMPARE(progress_.totals.last(), qint64(data.size()));
        // For a download the report carries the save path the caller asked for; an upload reports
        // an empty path.
        QCOMPARE(progress_.paths.first(), arg.savePath);
    }

    void downloadErrorStatus()
    {
        service_->route("GET", "/v3/file/{team}/{id}", TestReply::raw(R"({"error":"not_found_file"})", 404));
        get_file_Arg arg = download("missing.bin");
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        // An HTTP error status is passed on as the result itself, unlike the client's own small
        // codes such as 3, 5, 6 and 11.
        QCOMPARE(outcome_.results, QList<int> { 404 });
        // The error page is not the file, and no partial file is left behind.
        QVERIFY(!QFile::exists(arg.savePath));
        QCOMPARE(service_->requestCount(), 1);
    }

    void downloadCancel()
    {
        // The body is large so that the first report, which cancels, comes well before the end.
        service_->routeDownload("/v3/file/{team}/{id}", QByteArray(8 * 1024 * 1024, 'c'));
        progress_.cancelAt = 0;
        get_file_Arg arg = download("cancel.bin");
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        // 6 is the result of a cancelled transfer. The comparison is with the whole list, so a
        // second callback already made would fail as well.
        QCOMPARE(outcome_.results, QList<int> { 6 });
        // Taken after the result has arrived: no progress may be reported once the caller has been
        // told that the transfer is over.
        const int reports = progress_.done.size();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(progress_.done.size(), reports);
        QVERIFY(!QFile::exists(arg.savePath));
    }

    // A target that cannot be written fails before anything is sent: one
    // callback with result 3, false returned, no request, nothing left over.
    void downloadTargetNotWritable_data()
    {
        // The names are relative to a folder made in the test, which also holds plain.txt and
        // a-folder. The empty one stands for no path at all.
        QTest::addColumn<QString>("target");
        QTest::newRow("folder does not exist") << "no/such/folder/f.bin";
        QTest::newRow("a plain file stands where the folder should") << "plain.txt/f.bin";
        QTest::newRow("the target is a folder") << "a-folder";
        QTest::newRow("no target named") << "";
    }

    void downloadTargetNotWritable()
    {
        QFETCH(QString, target);
        // A folder of its own per row, so the listing at the end can be compared exactly.
        QTemporaryDir folder;
        {
            // The inner block closes the file before the client tries to use it as a folder.
            QFile f(folder.filePath("plain.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder.path()).mkdir("a-folder"));
        service_->routeDownload("/v3/file/{team}/{id}", "x");
        get_file_Arg arg = download("unused");
        // Joining an empty name to the folder would give the path of the folder itself, which is
        // the case of another row, so no name is passed as an empty string.
        arg.savePath = target.isEmpty() ? QString() : folder.filePath(target);
        QVERIFY(!client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        // There is no wait before this line: the callback has to run inside get_file, before it
        // returns false.
        QCOMPARE(outcome_.results, QList<int> { 3 });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(outcome_.results.size(), 1);
        QCOMPARE(service_->requestCount(), 0);
        // The failed call must not stay in the list of open requests either.
        QCOMPARE(client_->PendingRequestCount(), 0);
        // The listing includes hidden entries and comes sorted by name, so a temporary file under
        // any name would make it differ.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList { "a-folder", "plain.txt" }));
    }

    // The body must be as long as every size announced: the reply's own
    // length of a plain body and the file's known size (a listing's). A
    // longer body is cut there and fails, a shorter one fails; either way an
    // existing target stays as it was.
    void downloadSize_data()
    {
        QTest::addColumn<TestReply>("reply");
        // 0 means that the caller does not know the size.
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<int>("result"); // -1: any failure
        QTest::addColumn<qint64>("lastTotal"); // -2: not checked
        const QByteArray body = TestReply::GeneratedBytes(0, 5000);
        // The reply announces no length, so the total of 5000 in the last report can only come
        // from the file's known size.
        QTest::newRow("no length, as long as the file")
            << TestReply::raw(body, 200, "application/octet-stream").withoutLength() << qint64(5000) << 0
            << qint64(5000);
        // With nothing announced on either side there is no size to check against, and the 3000
        // bytes that came are taken as the whole file.
        QTest::newRow("no length and no size known")
            << TestReply::raw(body.left(3000), 200, "application/octet-stream").withoutLength() << qint64(0)
            << 0 << qint64(-2);
        // 10000 bytes come where 5000 were expected. Result 5 stands for a size that does not fit,
        // whether the body is too long or, as below, too short.
        QTest::newRow("no length, longer than the file")
            << TestReply::raw(TestReply::GeneratedBytes(0, 10000), 200, "application/octet-stream")
                   .withoutLength()
            << qint64(5000) << 5 << qint64(-2);
        QTest::newRow("no length, a large body far longer than the file")
            << TestReply::generated(8 * 1024 * 1024).withoutLength() << qint64(600000) << 5 << qint64(-2);
        QTest::newRow("no length, shorter than the file")
            << TestReply::raw(body.left(3000), 200, "application/octet-stream").withoutLength()
            << qint64(5000) << 5 << qint64(-2);
        // The two sizes disagree: the reply says 3000, the caller 5000. The last total must be
        // 5000, so the known size is the one reported, and the complete reply still fails with 5.
        QTest::newRow("its own length, shorter than the file")
            << TestReply::raw(body.left(3000), 200, "application/octet-stream") << qint64(5000) << 5
            << qint64(5000);
        // The reply announces 300 KiB and the connection ends after 100 KiB. Any result other than
        // 0 is accepted.
        QTest::newRow("cut short of its own length")
            << TestReply::droppedMidBody(TestReply::GeneratedBytes(0, 300 * 1024), 100 * 1024) << qint64(0)
            << -1 << qint64(-2);
        // Here the caller knows no size, so the total has to come from the reply's own length of 3
        // MiB.
        QTest::newRow("generated body of its own length")
            << TestReply::generated(3 * 1024 * 1024) << qint64(0) << 0 << qint64(3 * 1024 * 1024);
    }

    void downloadSize()
    {
        QFETCH(TestReply, reply);
        QFETCH(qint64, fileSize);
        QFETCH(int, result);
        QFETCH(qint64, lastTotal);
        QTemporaryDir folder;
        const QString target = folder.filePath("keep.bin");
        const QByteArray original("the user's own file\n");
        // The target exists before the download, so a failure can be checked against content that
        // must not change.
        QVERIFY(writeFile(target, original));
        service_->route("GET", "/v3/file/{team}/{id}", reply);
        get_file_Arg arg = download("unused");
        arg.savePath = target;
        arg.file.size = fileSize;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1, 20000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(outcome_.results.size(), 1);
        if (result >= 0)
            QCOMPARE(outcome_.results.first(), result);
        else
            QVERIFY(outcome_.results.first() != 0);
        // Which check applies depends on the result that came: success must have replaced the
        // file, failure must have left it alone.
        if (outcome_.results.first() == 0) {
            const QByteArray got = readFile(target);
            // The generated bytes are fixed by their position, so the expected content can be made
            // from the length that arrived. With a length of 0 this would hold for an empty file
            // too, hence the check that follows.
            QCOMPARE(got, TestReply::GeneratedBytes(0, got.size()));
            QVERIFY(got.size() > 0);
        } else {
            QCOMPARE(readFile(target), original);
        }
        if (lastTotal != -2)
            QCOMPARE(progress_.totals.last(), lastTotal);
        // Hidden files are listed too, so a partial file left beside the target would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "keep.bin" });
        QCOMPARE(service_->requestCount(), 1);
    }

    // A transfer is tracked whether or not the caller wants its answer: its
    // progress is reported, it can be cancelled, and a missing callback is
    // skipped, never called.
    void transferWithoutCallback_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("upload") << true << false;
        QTest::newRow("upload cancelled") << true << true;
        QTest::newRow("download") << false << false;
        QTest::newRow("download cancelled") << false << true;
    }

    void transferWithoutCallback()
    {
        QFETCH(bool, upload);
        QFETCH(bool, cancel);
        const QString local = dir_.filePath("nocb.bin");
        QVERIFY(writeFile(local, QByteArray(4 * 1024 * 1024, 'n')));
        // dir_ is shared by the rows: the plain download leaves this file behind, and the
        // cancelled one after it would then find it and fail its check that no target exists.
        QFile::remove(dir_.filePath("nocb-target.bin"));
        service_->route("POST", "/v3/files/{team}", TestReply::raw(R"({"files":[{"id":"f"}]})"));
        service_->routeGeneratedDownload("/v3/file/{team}/{id}", 4 * 1024 * 1024);
        if (cancel)
            progress_.cancelAt = 0;
        if (upload) {
            post_files_Arg arg;
            arg.team = 42;
            arg.localPath = local;
            QVERIFY(client_->post_files(arg, &progress_, onProgress, nullptr, nullptr));
        } else {
            get_file_Arg arg = download("nocb-target.bin");
            QVERIFY(client_->get_file(arg, &progress_, onProgress, nullptr, nullptr));
        }
        // Read before the event loop runs again, so the transfer cannot have finished yet.
        QCOMPARE(client_->PendingRequestCount(), 1);
        // No callback is given and so outcome_ stays empty; the number of open requests falling to
        // 0 is the sign that the transfer ended.
        QVERIFY(WaitFor([&] { return client_->PendingRequestCount() == 0; }, 20000));
        QVERIFY(!progress_.done.isEmpty());
        // A cancelled upload may end before the service has the whole request.
        QVERIFY(cancel ? service_->requestCount() <= 1 : service_->requestCount() == 1);
        // A full download leaves its target, a cancelled one does not. An upload writes no local
        // file, so there is nothing to check.
        if (!upload)
            QCOMPARE(QFile::exists(dir_.filePath("nocb-target.bin")), !cancel);
    }

    // The bearer token goes to the configured service hosts only: never to a
    // host a reply names (a thumbnail's), and a thumbnail fetch carries none
    // even from a service host; the download from the file server does.
    void tokenStaysWithServiceHosts()
    {
        // A second service on its own port that is not configured as one of the client's servers.
        // It plays the host that a reply might name.
        TestService foreign;
        QVERIFY(foreign.listen());
        foreign.route("GET", "/thumb/{name}", TestReply::raw("PNG", 200, "image/png"));
        service_->route("GET", "/thumb/{name}", TestReply::raw("PNG", 200, "image/png"));
        service_->routeDownload("/v3/file/{team}/{id}", "data");
        // One thumbnail from each host, then one download, make the three results awaited below.
        // All three must be 0, so the order in which they finish does not matter.
        for (TestService* host : { &foreign, service_.get() }) {
            get_thumb_file_Arg arg;
            arg.requestUrl = host->url("/thumb/a.png").toString();
            QVERIFY(client_->get_thumb_file(arg, &outcome_, onThumb));
        }
        get_file_Arg arg = download("tok.bin");
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(3));
        QCOMPARE(outcome_.results, (QList<int> { 0, 0, 0 }));
        QCOMPARE(foreign.requestCount(), 1);
        QVERIFY(!foreign.lastRequest().hasHeader("Authorization"));
        // Compares two truths for each request: the header is there exactly when the path is a
        // download. For the thumbnail request both sides are false.
        for (const TestRequest& req : service_->requests())
            QCOMPARE(req.hasHeader("Authorization"), req.path.startsWith("/v3/file/"));
    }

    void serviceHosts_data()
    {
        // HOST in a row is replaced in the test by the host and port of the running service, which
        // are not known when the table is built.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("service");
        QTest::newRow("the file server") << "http://HOST/v3/file/1/2" << true;
        QTest::newRow("another port") << "http://127.0.0.1:1/x" << true; // the dead servers of UseOnlyServer
        QTest::newRow("another port, not configured") << "http://127.0.0.1:2/x" << false;
        // The host and port are the same and just the scheme differs, so the scheme is part of the
        // match.
        QTest::newRow("https in place of http") << "https://HOST/x" << false;
        // Comparing the start of the text would accept this one; the host has to match as a whole.
        QTest::newRow("a host that only begins like it") << "http://127.0.0.1.evil.example/x" << false;
        // Everything before the @ is user information, so the real host is the one after it,
        // although the service's address appears in the text.
        QTest::newRow("the host as user name of another") << "http://HOST@evil.example/x" << false;
        QTest::newRow("a thumbnail host of a reply") << "http://thumbs.example/t/1" << false;
        QTest::newRow("no address") << "" << false;
    }

    void serviceHosts()
    {
        QFETCH(QString, url);
        QFETCH(bool, service);
        // Must come before the check, since IsServiceUrl compares with the servers configured at
        // that moment.
        UseOnlyServer(ApiServer::File, *service_);
        url.replace("HOST", service_->hostAndPort());
        // Works on the address alone; no request is sent.
        QCOMPARE(Zentroapi::IsServiceUrl(QUrl(url)), service);
    }

    void downloadWriteFails()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit");
#else
        // A file size limit makes the disk "full" after 64 KiB, for this process only.
        service_->routeDownload("/v3/file/{team}/{id}", QByteArray(512 * 1024, 'w'));
        get_file_Arg arg = download("full.bin");
        // The outcome is kept in flags and judged after the block, once the limit is lifted. A
        // test log written to a file would fall under the same limit.
        bool sent = false, answered = false;
        {
            // Sets the limit on construction and takes it back in the destructor, so it is lifted
            // even when the check inside the block fails and leaves the test early.
            struct Limit
            {
                rlimit old {};
                void (*previous)(int) = SIG_DFL;
                bool set = false;
                Limit()
                {
                    getrlimit(RLIMIT_FSIZE, &old);
                    // Going past the limit raises SIGXFSZ, which ends the process by default. With
                    // the signal ignored the write fails with an error instead, and that is the
                    // case under test.
                    previous = std::signal(SIGXFSZ, SIG_IGN);
                    rlimit small = old;
                    // Only the soft limit is lowered. The hard limit stays as it was, so the
                    // process can raise the soft one again without special rights.
                    small.rlim_cur = 64 * 1024;
                    set = setrlimit(RLIMIT_FSIZE, &small) == 0;
                }
                ~Limit()
                {
                    // The limit is restored before the signal handler, so there is no moment when
                    // a write could hit the low limit with the default action in force.
                    setrlimit(RLIMIT_FSIZE, &old);
                    std::signal(SIGXFSZ, previous);
                }
            } limit;
            QVERIFY(limit.set);
            sent = client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload);
            // If the call was refused no result is awaited, which saves the full time-out while
            // the limit is on.
            answered = sent && waitResults(1);
        }
        QVERIFY(sent);
        QVERIFY(answered);
        // The same code as for a target that cannot be opened, but here the call was accepted and
        // the error came during the transfer.
        QCOMPARE(outcome_.results, QList<int> { 3 });
        // The partly written target is gone.
        QVERIFY(!QFile::exists(arg.savePath));
        QCOMPARE(service_->requestCount(), 1);
#endif
    }

    void failedDownloadKeepsSpecialTargets()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a symbolic link to a device");
#else
        // The caller named something that is not a plain file: a failure
        // must not remove it (a link to the null device stands in here).
        const QString link = dir_.filePath("null-link");
        // Creating a link fails if the name is taken, so one left by an earlier run of this test
        // is removed first.
        QFile::remove(link);
        QVERIFY(QFile::link("/dev/null", link));
        service_->route("GET", "/v3/file/{team}/{id}", TestReply::raw(R"({"error":"x"})", 404));
        get_file_Arg arg = download("unused");
        arg.savePath = link;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results, QList<int> { 404 });
        // Asks about the link itself and not what it points to, so a removed or replaced link is
        // noticed.
        QVERIFY(QFileInfo(link).isSymLink());
        QFile::remove(link);
#endif
    }

    // The reply promises 300 KiB and breaks off after 100 KiB. The part that came must not be kept
    // as a file, and the call is neither answered twice nor sent again.
    void downloadConnectionReset()
    {
        service_->route("GET", "/v3/file/{team}/{id}",
                        TestReply::droppedMidBody(QByteArray(300 * 1024, 'z'), 100 * 1024));
        get_file_Arg arg = download("reset.bin");
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        QVERIFY(outcome_.results.first() != 0);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(outcome_.results.size(), 1);
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(!QFile::exists(arg.savePath));
    }

    // A file the user chose to overwrite is replaced only by a complete
    // download; whatever goes wrong, it stays byte for byte, and nothing of
    // the failed download is left beside it.
    void existingTargetSurvivesFailure_data()
    {
        // The word picks the way the service or the caller spoils the download. A result of -1
        // accepts any code but 0.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("result");
        QTest::newRow("error status") << "status" << 404;
        QTest::newRow("cancelled") << "cancel" << 6;
        QTest::newRow("cut mid-body") << "cut" << -1;
        QTest::newRow("idle time-out") << "stall" << 11;
    }

    void existingTargetSurvivesFailure()
    {
        QFETCH(QString, failure);
        QFETCH(int, result);
        QTemporaryDir folder;
        const QString target = folder.filePath("keep.bin");
        const QByteArray original("the user's own file\n");
        QVERIFY(writeFile(target, original));
        if (failure == "status")
            service_->route("GET", "/v3/file/{team}/{id}",
                            TestReply::raw(R"({"error":"not_found_file"})", 404));
        else if (failure == "cancel")
            service_->routeDownload("/v3/file/{team}/{id}", QByteArray(8 * 1024 * 1024, 'c'));
        else if (failure == "cut")
            service_->route("GET", "/v3/file/{team}/{id}",
                            TestReply::droppedMidBody(QByteArray(300 * 1024, 'z'), 100 * 1024));
        else
            service_->route("GET", "/v3/file/{team}/{id}", TestReply::never());
        if (failure == "cancel")
            progress_.cancelAt = 0;
        // Overrides the 30 seconds set by init, which would outlast the 10 seconds waitResults
        // allows. The next init puts the long limit back.
        if (failure == "stall")
            ApiReply::SetIdleTimeouts(200, 900000);
        get_file_Arg arg = download("unused");
        arg.savePath = target;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        if (result >= 0)
            QCOMPARE(outcome_.results, QList<int> { result });
        else
            QVERIFY(outcome_.results.first() != 0);
        QCOMPARE(readFile(target), original);
        // The target has to be the only entry, whichever way the download failed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "keep.bin" });
    }

    void successReplacesTarget()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("keep.bin");
        // The old file is 5000 bytes and the new content 11, so a target written over without
        // being shortened would keep an old tail and fail the comparison.
        QVERIFY(writeFile(target, QByteArray(5000, 'o')));
        service_->routeDownload("/v3/file/{team}/{id}", "new content");
        get_file_Arg arg = download("unused");
        arg.savePath = target;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results, QList<int> { 0 });
        QCOMPARE(readFile(target), QByteArray("new content"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "keep.bin" });
    }

    // A body of many megabytes goes to the disk while it arrives: whole, it
    // is the target byte for byte; cut after much of it was written, the
    // target stays as it was and nothing is left beside it.
    void largeDownloadReplacesTarget_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << false;
        QTest::newRow("cut after 12 MB") << true;
    }

    void largeDownloadReplacesTarget()
    {
        QFETCH(bool, cut);
        // 20 MiB in full. The cut row sends 12 MiB of it while still announcing the whole.
        const int size = 20 * 1024 * 1024;
        QTemporaryDir folder;
        const QString target = folder.filePath("keep.bin");
        const QByteArray original("the user's own file\n");
        QVERIFY(writeFile(target, original));
        if (cut)
            service_->route("GET", "/v3/file/{team}/{id}",
                            TestReply::droppedMidBody(TestReply::GeneratedBytes(0, size), 12 * 1024 * 1024));
        else
            service_->routeGeneratedDownload("/v3/file/{team}/{id}", size);
        get_file_Arg arg = download("unused");
        arg.savePath = target;
        arg.file.size = size;
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        // A longer wait than the usual 10 seconds, for the amount of data; it returns as soon as
        // the result is there.
        QVERIFY(waitResults(1, 60000));
        if (cut) {
            QVERIFY(outcome_.results.first() != 0);
            // Shows that the failure came late, with at least 8 of the 12 MiB received. Otherwise
            // an early failure would pass without testing what happens to data already written.
            QVERIFY(progress_.done.last() >= 8 * 1024 * 1024);
            QCOMPARE(readFile(target), original);
        } else {
            QCOMPARE(outcome_.results, QList<int> { 0 });
            QVERIFY(readFile(target) == TestReply::GeneratedBytes(0, size));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "keep.bin" });
    }

    // The service takes the request and stays silent, so the 200 ms limit ends the call with
    // result 11. The count after settle shows that a time-out does not send the request again.
    void downloadStallTimesOutWithoutRetry()
    {
        ApiReply::SetIdleTimeouts(200, 900000);
        service_->route("GET", "/v3/file/{team}/{id}", TestReply::never());
        get_file_Arg arg = download("stall.bin");
        QVERIFY(client_->get_file(arg, &progress_, onProgress, &outcome_, onDownload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results, QList<int> { 11 });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
    }

    void upload()
    {
        // A space and a letter outside ASCII, to see how the name travels in the multipart header.
        const QString local = dir_.filePath("a b 한.txt");
        QVERIFY(writeFile(local, QByteArray(200 * 1024, 'u')));
        // The records mix forms on purpose: a size as text and as a number, a width that is no
        // number, an empty thumbnail, and a last record with nothing but an id.
        service_->route("POST", "/v3/files/{team}", TestReply::raw(R"({"files":[
            {"id":"f1","type":"image","name":"a b.txt","size":"1024","isDrm":true,
             "thumbnail":{"host":"h","path":"/p","width":"x","height":20}},
            {"id":"f2","type":"other","name":"n","size":1024,"isDrm":false,"thumbnail":{}},
            {"id":"f3"}]})"));
        post_files_Arg arg;
        arg.team = 42;
        arg.stash = 1;
        arg.type = "chat";
        arg.localPath = local;
        QVERIFY(client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results.first(), 0);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.rawPath, QByteArray("/v3/files/42"));
        QCOMPARE(req.rawQuery, QByteArray("stash=1&type=chat"));
        QCOMPARE(req.parts.size(), 1);
        QCOMPARE(req.parts.first().name, QByteArray("files[]"));
        // The name is sent as percent-encoded UTF-8: each space becomes %20 and the one Korean
        // letter its three bytes ED 95 9C.
        QCOMPARE(req.parts.first().fileName, QByteArray("a%20b%20%ED%95%9C.txt"));
        QCOMPARE(req.parts.first().contentType, QByteArray("text/plain"));
        QCOMPARE(req.parts.first().data.size(), 200 * 1024);
        QVERIFY(!progress_.done.isEmpty());
        QCOMPARE(progress_.paths.first(), QString());

        QCOMPARE(outcome_.files.size(), 3);
        const file_info& f1 = outcome_.files.at(0);
        QCOMPARE(f1.id, QString("f1"));
        // The type arrives as a word and is stored as a number: "image" becomes 2, while "other"
        // in the second record becomes 0.
        QCOMPARE(f1.type, 2);
        QCOMPARE(f1.size, qint64(1024));
        // isDrm has three states: true is stored as 1, false as 2, and 0 means that the reply did
        // not say, as in the third record.
        QCOMPARE(f1.isDrm, 1);
        QCOMPARE(f1.thumbnail.host, QString("h"));
        // The width "x" cannot be read as a number and becomes 0; the rest of the thumbnail is
        // still taken over.
        QCOMPARE(f1.thumbnail.width, 0);
        QCOMPARE(f1.thumbnail.height, 20);
        QCOMPARE(outcome_.files.at(1).type, 0);
        QCOMPARE(outcome_.files.at(1).isDrm, 2);
        QCOMPARE(outcome_.files.at(1).size, qint64(1024));
        QCOMPARE(outcome_.files.at(2).isDrm, 0);
    }

    void premiumUploadPathAndNoDrm()
    {
        const QString local = dir_.filePath("p.png");
        QVERIFY(writeFile(local, "\x89PNG\r\n\x1a\n"));
        // The last part of the pattern takes whatever follows the team, so the route matches
        // whether or not the sub path is right. The exact path is checked below.
        service_->route("POST", "/v3/files/premium/{team}/{*rest}",
                        TestReply::raw(R"({"files":[{"id":"p","isDrm":true}]})"));
        post_files_premium_Arg arg;
        arg.team = 42;
        arg.subPath = "sub";
        arg.localPath = local;
        QVERIFY(client_->post_files_premium(arg, &progress_, onProgress, &outcome_, onPremiumUpload));
        QVERIFY(waitResults(1));
        QCOMPARE(service_->lastRequest().rawPath, QByteArray("/v3/files/premium/42/sub"));
        QCOMPARE(service_->lastRequest().rawQuery, QByteArray());
        // The reply says true, yet the record holds 0: the premium call does not take over this
        // flag, whereas post_files would store 1.
        QCOMPARE(outcome_.files.first().isDrm, 0);
    }

    void uploadRefusals()
    {
        post_files_Arg arg;
        arg.team = 42;
        arg.localPath = dir_.filePath("does-not-exist");
        // The local file is missing, so the call is turned down before a request is made.
        QVERIFY(!client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        arg.team = 0;
        QVERIFY(!client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    void uploadFailureNotRetried()
    {
        const QString local = dir_.filePath("f.txt");
        QVERIFY(writeFile(local, "x"));
        service_->route("POST", "/v3/files/{team}", TestReply::raw("{}", 500));
        post_files_Arg arg;
        arg.team = 42;
        arg.localPath = local;
        QVERIFY(client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        QVERIFY(waitResults(1));
        // The status comes through as the result, and one request in total shows that a server
        // error does not repeat the upload.
        QCOMPARE(outcome_.results, QList<int> { 500 });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
    }

    void uploadIdleLimit_data()
    {
        QTest::addColumn<int>("requestLimit");
        QTest::addColumn<int>("uploadLimit");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        // The upload limit covers the sending; once the body is out, the
        // answer has the request's own limit, not the upload's.
        QTest::newRow("answer within the request limit after the body")
            << 3000 << 600000 << TestReply::raw(R"({"files":[]})").withDelay(300) << 0;
        // The request limit of 300 ms has to end this call with 11. If the upload limit still
        // counted after the body was sent, it would take ten minutes.
        QTest::newRow("no answer after the body: the request's limit")
            << 300 << 600000 << TestReply::never() << 11;
    }

    void uploadIdleLimit()
    {
        QFETCH(int, requestLimit);
        QFETCH(int, uploadLimit);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // Replaces the limits from init before the call starts; the first value is for the
        // request, the second for sending the body.
        ApiReply::SetIdleTimeouts(requestLimit, uploadLimit);
        const QString local = dir_.filePath("idle.bin");
        QVERIFY(writeFile(local, QByteArray(1024 * 1024, 'i')));
        service_->route("POST", "/v3/files/{team}", reply);
        post_files_Arg arg;
        arg.team = 42;
        arg.localPath = local;
        QVERIFY(client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        // Well before the upload limit: an answer that never comes holds the call no longer.
        QVERIFY(waitResults(1, uploadLimit / 2));
        QCOMPARE(outcome_.results, QList<int> { result });
        // Progress must have been reported, so the result is that of an upload which really
        // started to send.
        QVERIFY(!progress_.done.isEmpty());
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
    }

    void uploadCancel()
    {
        const QString local = dir_.filePath("big.txt");
        QVERIFY(writeFile(local, QByteArray(16 * 1024 * 1024, 'b')));
        // The route would answer normally, so a result of 6 comes from the cancel and not from an
        // error of the service.
        service_->route("POST", "/v3/files/{team}", TestReply::raw("{}"));
        progress_.cancelAt = 0;
        post_files_Arg arg;
        arg.team = 42;
        arg.localPath = local;
        QVERIFY(client_->post_files(arg, &progress_, onProgress, &outcome_, onUpload));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results, QList<int> { 6 });
    }

    void thumbnails_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("picture") << TestReply::raw("PNGDATA", 200, "image/png") << 0 << QByteArray("PNGDATA");
        // Not modified counts as success with no image bytes, so a caller has to expect result 0
        // together with an empty picture.
        QTest::newRow("not modified") << TestReply::empty(304) << 0 << QByteArray();
        // The body of an error page must not be handed over as a picture, hence the empty image
        // beside result 500.
        QTest::newRow("server error") << TestReply::raw("oops", 500, "text/plain") << 500 << QByteArray();
    }

    void thumbnails()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QByteArray, image);
        service_->route("GET", "/thumb/{name}", reply);
        get_thumb_file_Arg arg;
        arg.requestUrl = service_->url("/thumb/a.png").toString();
        arg.row = 3;
        QVERIFY(client_->get_thumb_file(arg, &outcome_, onThumb));
        QVERIFY(waitResults(1));
        QCOMPARE(outcome_.results, QList<int> { result });
        QCOMPARE(outcome_.image, image);
        // The address is on the service's own host, and still no token is sent with a thumbnail.
        QVERIFY(!service_->lastRequest().hasHeader("Authorization"));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        // An address is required: without one the call is refused instead of being sent to a
        // default.
        arg.requestUrl.clear();
        QVERIFY(!client_->get_thumb_file(arg, &outcome_, onThumb));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the .moc file made from it is included at
// the end, after the class it refers to.
ZENTRO_TEST_MAIN(TestFileCalls)
#include "tst_filecalls.moc"
