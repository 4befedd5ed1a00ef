// The image cache over real HTTP against the test service: one download per
// address, failures, aborted and empty replies, the scrambled disk copy and
// its recovery, address building, presence icons and the emoji list.

#include "CallTestKit.h"
#include "TestMain.h"
#include "api/ApiRequest.h"
#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "common/CryptoHelper.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/PixPool.h"

#include <QBuffer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Asks for the instance on every call instead of keeping a pointer, because Release() runs after
// each test and in the middle of emojiList().
PixPool* pool()
{
    return PixPool::Instance();
}

// With transparent set, the image is clear except for one coloured pixel in the middle, (8, 8) at
// the default side. PNG is lossless, so a test can compare the colour exactly as long as the
// picture has not been through the disk cache.
QByteArray pngBytes(const QColor& colour, int side = 16, bool transparent = false)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(transparent ? QColor(0, 0, 0, 0) : colour);
    if (transparent)
        image.setPixelColor(side / 2, side / 2, colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The body is the same for every status, so the 404 and 500 cases differ in the status alone. It
// does not decode as a picture either.
TestReply errorReply(int status)
{
    return TestReply::raw("{\"error\":\"not_found\"}", status);
}

// Shows itself at once, because a hidden widget gets no paint events. Showing causes some paints
// of its own, so tests compare the count with an earlier reading instead of with zero.
class PaintCounter : public QWidget
{
public:
    PaintCounter()
    {
        resize(20, 20);
        show();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A file that cannot be opened reads as empty, so a caller that needs the file to exist must check
// for that itself.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, and the data reaches the file when the QFile goes out of scope. A
// failed QVERIFY leaves only this helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The pool, the server table and the display factor are shared by the whole process, while the
// service and the client are new for each test. init() and cleanup() put the shared state back
// between tests, and a test that changes anything further restores it itself. Requests go through
// pool(), and the service's request count shows which of them really left the process.
class TestPixPool : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    // Owned by the test object through its parent. The pool's address functions follow its edition
    // and images server without being handed the object.
    AppConfig* config_ = nullptr;

    QString url(const QString& path) const { return service_->url(path).toString(); }

    // Waits until nothing is pending and the event loop has delivered repaints.
    bool settle()
    {
        // Gives up after ten seconds and returns false instead of failing, so callers wrap it in
        // QVERIFY.
        const bool done = WaitFor([] { return pool()->PendingCount() == 0; }, 10000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return done;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        SetDpiScaleFactor(1.0f);
    }

    // The service has to run before the images server is set, because its host and port are only
    // known then.
    void init()
    {
        config_->customType = 0;
        SetSkinFolder(QString());
        QVERIFY(StartLocalService(service_));
        // Bare profile paths live on the images server: the test service.
        config_->SetImagesServer(service_->hostAndPort());
        // With a token in place, oneDownloadPerAddress() can prove that picture requests leave it
        // out.
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        // Clear() empties the memory cache but not the disk copies, as diskRoundTrip() shows.
        pool()->Clear();
        // An empty function brings back the pool's own sending after a test has put a stub in its
        // place.
        PixPool::SetProfileFetch({});
    }

    // The client goes first: deleting it reports its open requests to the pool as cancelled, so
    // the pool must still be there, and the service should not vanish under a live client.
    void cleanup()
    {
        client_.reset();
        service_.reset();
        PixPool::Release();
        // addresses() changes the factor and init() does not reset it, so without this line later
        // sizes would be scaled.
        SetDpiScaleFactor(1.0f);
    }

    void addresses_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        const QString full = QStringLiteral("https://img.example:8443/a/b.png?v=2");
        // The size goes in as a path segment right after the host: 80 at factor 1 becomes /r80x80.
        QTest::newRow("port dropped, query kept")
            << 0 << 1.0f << full << 80 << "https://img.example/r80x80/a/b.png?v=2";
        // Size 0 leaves the segment out but keeps its slash, hence the double slash. Failures and
        // lookups depend on this exact text, since the address is also the cache key.
        QTest::newRow("size 0 joins with a slash")
            << 0 << 1.0f << QStringLiteral("https://img.example:8443/a/b.png") << 0
            << "https://img.example//a/b.png";
        // 80 x 1.5 = 120. The row also shows that a full http address comes out as https in the
        // standard edition.
        QTest::newRow("display factor scales the size")
            << 0 << 1.5f << QStringLiteral("http://img.example/p/u.png") << 80
            << "https://img.example/r120x120/p/u.png";
        QTest::newRow("percent-encoded path is decoded")
            << 0 << 1.0f << QStringLiteral("https://img.example/a%20b/c.png") << 80
            << "https://img.example/r80x80/a b/c.png";
        QTest::newRow("empty address") << 0 << 1.0f << QString() << 80 << QString();
        // Unlike a full address, a bare path keeps the port of the images server.
        QTest::newRow("bare path goes to the images server")
            << 0 << 1.0f << QStringLiteral("/profile/5.png") << 80
            << "http://images.test:8080/r80x80/profile/5.png";
        // The images server already ends in /images, so that part is cut from the path before
        // joining. What is left, /p/5.png, follows the base and the size, and /images appears only
        // once.
        QTest::newRow("edition 4 strips the images base from the path")
            << 4 << 1.0f << QStringLiteral("https://x.example/images/p/5.png") << 80
            << "https://qb.test:4443/images/r80x80/p/5.png";
        // Here the images server has no base path, so nothing is cut from the address.
        QTest::newRow("edition 4 on port 310 is plain http")
            << 4 << 1.0f << QStringLiteral("https://x.example/p/5.png") << 80
            << "http://qb.test:310/r80x80/p/5.png";
    }

    void addresses()
    {
        QFETCH(int, edition);
        QFETCH(float, factor);
        QFETCH(QString, address);
        QFETCH(int, size);
        QFETCH(QString, expected);
        // The edition, the factor and the images server are all read while the address is built,
        // so they must be set before the call.
        config_->customType = edition;
        SetDpiScaleFactor(factor);
        // The test service's servers are plain HTTP, so a bare path is asked over HTTP.
        if (edition == 4)
            config_->SetImagesServer(QTest::currentDataTag()
                                             == QByteArray("edition 4 on port 310 is plain http")
                                         ? QStringLiteral("qb.test:310")
                                         : QStringLiteral("qb.test:4443/images"));
        else
            config_->SetImagesServer(QStringLiteral("images.test:8080"));
        QCOMPARE(PixPool::ResizedImageUrl(address, size), expected);
    }

    // The addresses the windows ask, by edition and by how the service is
    // reached: plain HTTP (port 300), HTTPS, and the QB edition's images
    // server on ":310". The QB edition asks every other images server over
    // HTTPS, whatever the service speaks.
    void addressesByServiceScheme_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("imagesServer");
        QTest::addColumn<QString>("thumbnailHost"); // as the service's records give it
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QString>("photo");
        // In the standard edition the thumbnail keeps the host from its record, while the photo, a
        // bare path, goes to the images server.
        QTest::newRow("standard, http") << 0 << false << "127.0.0.1:18080"
                                        << "http://127.0.0.1:18080"
                                        << "http://127.0.0.1:18080/r500x500/thumb/a-4x3.png"
                                        << "http://127.0.0.1:18080/r80x80/profile/5.png";
        QTest::newRow("standard, https") << 0 << true << "images.example"
                                         << "https://files.example"
                                         << "https://files.example/r500x500/thumb/a-4x3.png"
                                         << "https://images.example/r80x80/profile/5.png";
        // In edition 4 both pictures come from the images server. The record's host has no
        // /images, yet the thumbnail address does, so that part can only come from the setting.
        QTest::newRow("QB, http") << 4 << false << "127.0.0.1:18080/images"
                                  << "http://127.0.0.1:18080"
                                  << "https://127.0.0.1:18080/images/r500x500/thumb/a-4x3.png"
                                  << "https://127.0.0.1:18080/images/r80x80/profile/5.png";
        QTest::newRow("QB, https") << 4 << true << "127.0.0.1:18080/images"
                                   << "https://127.0.0.1:18080"
                                   << "https://127.0.0.1:18080/images/r500x500/thumb/a-4x3.png"
                                   << "https://127.0.0.1:18080/images/r80x80/profile/5.png";
        QTest::newRow("QB, :310") << 4 << false << "qb.example:310/images"
                                  << "http://qb.example:310"
                                  << "http://qb.example:310/images/r500x500/thumb/a-4x3.png"
                                  << "http://qb.example:310/images/r80x80/profile/5.png";
    }

    void addressesByServiceScheme()
    {
        QFETCH(int, edition);
        QFETCH(bool, tls);
        QFETCH(QString, imagesServer);
        QFETCH(QString, thumbnailHost);
        QFETCH(QString, thumbnail);
        QFETCH(QString, photo);
        ServerInfo server;
        server.useSsl = tls;
        server.host = imagesServer.section(QLatin1Char('/'), 0, 0);
        // The servers and the tunnelling flag are static and would leak into later tests, so they
        // are saved here and put back below.
        const bool tunnelling = Zentroapi::Tunnelling();
        QVector<ServerInfo> before;
        // The order of this list must match the argument order of SetServers(), because the saved
        // entries are passed back by index.
        for (ApiServer which :
             { ApiServer::Auth, ApiServer::Api, ApiServer::Event, ApiServer::File, ApiServer::Proxy })
            before << Zentroapi::Server(which);
        Zentroapi::SetServers(false, server, server, server, server, server);
        config_->customType = edition;
        config_->SetImagesServer(imagesServer);
        const QString thumbnailAsked
            = PixPool::ImageUrl(thumbnailHost, QStringLiteral("/thumb/a-4x3.png"), 500);
        const QString photoAsked = PixPool::ResizedImageUrl(QStringLiteral("/profile/5.png"), 80);
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave the changed servers in place.
        Zentroapi::SetServers(tunnelling, before[0], before[1], before[2], before[3], before[4]);
        QCOMPARE(thumbnailAsked, thumbnail);
        QCOMPARE(photoAsked, photo);
    }

    void imageUrls_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        // A host without a scheme gets https; one that brings its own scheme keeps it.
        QTest::newRow("host without scheme") << "files.example"
                                             << "/t/1.png" << 500 << "https://files.example/r500x500/t/1.png";
        QTest::newRow("host with https") << "https://files.example"
                                         << "/t/1.png" << 300 << "https://files.example/r300x300/t/1.png";
        // ImageUrl() keeps both http and the port, where ResizedImageUrl() turns a full http
        // address into https and drops the port. Size 0 gives the same double slash in both.
        QTest::newRow("host with http kept") << "http://127.0.0.1:9"
                                             << "/t/1.png" << 0 << "http://127.0.0.1:9//t/1.png";
        // If either half is empty the result is empty too, rather than an address made of the
        // other half.
        QTest::newRow("empty path") << "files.example"
                                    << "" << 500 << "";
        QTest::newRow("empty host") << ""
                                    << "/t/1.png" << 500 << "";
    }

    void imageUrls()
    {
        QFETCH(QString, host);
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(QString, expected);
        QCOMPARE(PixPool::ImageUrl(host, path, size), expected);
    }

    // Many requesters of one address before it arrives: one download; every
    // requester finds it afterwards, only the first is repainted.
    void oneDownloadPerAddress()
    {
        service_->route("GET", "/thumb/{file}", TestReply::raw(pngBytes(Qt::red), 200, "image/png"));
        const QString address = url("/thumb/a.png");
        PaintCounter first;
        PaintCounter second;
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        // Delivers the paints left over from showing the widgets, so that the counts taken next
        // are a steady baseline.
        QCoreApplication::processEvents();
        const int firstBefore = first.paints;
        const int secondBefore = second.paints;
        pool()->RequestThumb(client_.get(), address, &first);
        pool()->RequestThumb(client_.get(), address, &second);
        // A second client asks for the same address. Pending requests are matched by address,
        // whichever client asks, so this sends nothing either.
        Zentroapi other;
        pool()->RequestThumb(&other, address, &second);
        QVERIFY(pool()->IsPending(address));
        QVERIFY(settle());
        QCOMPARE(service_->requests("GET", "/thumb/{file}").size(), 1);
        QVERIFY(first.paints > firstBefore);
        // The second widget asked twice and still gets no repaint, so a widget that asks late has
        // to look the picture up when it next paints.
        QCOMPARE(second.paints, secondBefore);
        const QPixmap pixmap = pool()->GetPixmap(address);
        QVERIFY(!pixmap.isNull());
        // An exact colour match works because the memory cache holds the picture as downloaded. A
        // copy read back from disk has been through JPEG and can be slightly off.
        QCOMPARE(pixmap.toImage().pixelColor(3, 3), QColor(Qt::red));
        // Present now: asking again sends nothing.
        pool()->RequestThumb(client_.get(), address, &first);
        // Checked right after the call, without waiting: a picture already in memory never becomes
        // pending.
        QVERIFY(!pool()->IsPending(address));
        QCOMPARE(service_->requests("GET", "/thumb/{file}").size(), 1);
        // Pictures go to whatever host the address names: no token with them.
        QVERIFY(service_->lastRequest().header("Authorization").isEmpty());
    }

    // A widget destroyed while its picture is on the way is skipped.
    void destroyedRequesterIsSkipped()
    {
        service_->route("GET", "/thumb/{file}", TestReply::raw(pngBytes(Qt::blue), 200, "image/png"));
        auto* widget = new PaintCounter;
        pool()->RequestThumb(client_.get(), url("/thumb/b.png"), widget);
        // Deleted before the event loop runs again, so the reply can only arrive once the widget
        // is gone.
        delete widget;
        QVERIFY(settle());
        // Only the repaint is dropped. The picture is stored as usual for whoever asks next.
        QVERIFY(!pool()->GetPixmap(url("/thumb/b.png")).isNull());
    }

    // What each failure leaves behind, and whether a later request goes out.
    void failures_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<bool>("kept"); // an entry blocks further requests until Clear
        QTest::addColumn<bool>("defaultImage");
        // A failed thumbnail leaves an entry without a picture. That entry stops the same broken
        // address from being requested on every repaint.
        QTest::newRow("thumbnail 404") << false << errorReply(404) << true << false;
        QTest::newRow("thumbnail 500") << false << errorReply(500) << true << false;
        QTest::newRow("thumbnail undecodable body")
            << false << TestReply::raw("not a picture", 200, "image/png") << true << false;
        // An empty body leaves no entry, whatever its status, so the next request goes out again.
        QTest::newRow("thumbnail empty 200") << false << TestReply::empty(200) << false << false;
        QTest::newRow("thumbnail empty 304") << false << TestReply::empty(304) << false << false;
        // A failed profile picture leaves the default picture in its entry, so there is something
        // to draw.
        QTest::newRow("profile 404") << true << errorReply(404) << true << true;
        QTest::newRow("profile empty 200") << true << TestReply::empty(200) << false << false;
    }

    void failures()
    {
        QFETCH(bool, profile);
        QFETCH(TestReply, reply);
        QFETCH(bool, kept);
        QFETCH(bool, defaultImage);
        // The catch-all route is needed because a profile path is rewritten before it is sent, and
        // the tested replies apply to both kinds of address.
        service_->route("GET", "/{*rest}", reply);
        const QString asked = profile ? QStringLiteral("/profile/7.png") : url("/thumb/c.png");
        auto request = [&] {
            if (profile)
                pool()->RequestProfileThumb(client_.get(), asked, 0, nullptr);
            else
                pool()->RequestThumb(client_.get(), asked, nullptr);
        };
        request();
        QVERIFY(settle());
        QCOMPARE(service_->requestCount(), 1);
        // Profile pictures are stored under the full address that was built, not the path that was
        // asked for. Thumbnails are stored under the address as given.
        const QString key = profile ? PixPool::ResizedImageUrl(asked, 0) : asked;
        QCOMPARE(pool()->Contains(key), kept);
        // Only the default picture can make this non-null, as none of the replies holds a usable
        // image.
        QCOMPARE(pool()->GetPixmap(key).isNull(), !defaultImage);
        // Nothing reached the disk.
        QVERIFY(!PixPool::FileExists(PixPool::CacheFilePath(key)));
        request();
        QVERIFY(settle());
        // An entry swallows the second request, so the count stays at 1; without an entry it rises
        // to 2.
        QCOMPARE(service_->requestCount(), kept ? 1 : 2);
        // Logout forgets failures: the next login asks again.
        pool()->Clear();
        request();
        QVERIFY(settle());
        // Clear() removes the entry, so this third call is sent in both cases: 1 + 1 = 2 with an
        // entry, 2 + 1 = 3 without.
        QCOMPARE(service_->requestCount(), kept ? 2 : 3);
    }

    // An aborted request leaves no entry: the picture can be asked for again.
    void abortedRequestCanBeAskedAgain()
    {
        // The service holds this request open, so the address stays pending until the test ends it
        // by hand.
        service_->route("GET", "/thumb/{file}", TestReply::never());
        const QString address = url("/thumb/d.png");
        pool()->RequestThumb(client_.get(), address, nullptr);
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(pool()->IsPending(address));
        // The pool recognises a reply by the address in its argument, so a hand-made reply with
        // the right address stands in for one from the network.
        get_thumb_file_Ret aborted;
        aborted.result = 6;
        aborted.arg.requestUrl = address;
        PixPool::OnThumbFileReply(pool(), &aborted);
        QVERIFY(!pool()->IsPending(address));
        QVERIFY(!pool()->Contains(address));
        service_->route("GET", "/thumb/{file}", TestReply::raw(pngBytes(Qt::green), 200, "image/png"));
        // The first client still has its unanswered request open, so the new one is sent through
        // another client.
        Zentroapi other;
        pool()->RequestThumb(&other, address, nullptr);
        QVERIFY(settle());
        QCOMPARE(service_->requestCount(), 2);
        QVERIFY(!pool()->GetPixmap(address).isNull());
        // A late reply for an address no longer pending changes nothing.
        get_thumb_file_Ret late;
        late.result = 404;
        late.arg.requestUrl = address;
        // Were it accepted, this failure would replace the good picture with an empty entry.
        // cleanup() leans on the same rule when client_ goes with its first request still open.
        PixPool::OnThumbFileReply(pool(), &late);
        QVERIFY(!pool()->GetPixmap(address).isNull());
    }

    // A client that goes, or cancels everything, while pictures are on their
    // way: the pool hears of each as cancelled, and a later request, on
    // another client, fetches the picture.
    void clientGoneOrCancelledWhilePending_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("profile");
        QTest::newRow("client deleted, thumbnail") << true << false;
        QTest::newRow("client deleted, profile picture") << true << true;
        QTest::newRow("cancel all, thumbnail") << false << false;
        QTest::newRow("cancel all, profile picture") << false << true;
    }

    void clientGoneOrCancelledWhilePending()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, profile);
        service_->route("GET", "/{*rest}", TestReply::never());
        const QString asked = profile ? QStringLiteral("/profile/9.png") : url("/thumb/e.png");
        // The size is part of the key: 40 at factor 1 gives /r40x40/profile/9.png, and looking up
        // the bare path would find nothing.
        const QString key = profile ? PixPool::ResizedImageUrl(asked, 40) : asked;
        auto request = [&](Zentroapi* client) {
            if (profile)
                pool()->RequestProfileThumb(client, asked, 40, nullptr);
            else
                pool()->RequestThumb(client, asked, nullptr);
        };
        // A client of its own, so that deleting or cancelling it leaves client_ free for the
        // second request.
        auto shortLived = std::make_unique<Zentroapi>();
        request(shortLived.get());
        // Waits until the request has reached the service. Otherwise it might be dropped before it
        // was sent, and the count of 2 at the end would not hold.
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(pool()->IsPending(key));
        if (deleted)
            shortLived.reset();
        else
            shortLived->CancelAllRequests();
        // There is no event loop between the cancellation and this check, so the pool must have
        // been told before the call returned.
        QVERIFY(!pool()->IsPending(key));
        QVERIFY(!pool()->Contains(key));
        service_->route("GET", "/{*rest}", TestReply::raw(pngBytes(Qt::green), 200, "image/png"));
        request(client_.get());
        QVERIFY(settle());
        // One request that was abandoned and one that brought the picture.
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(pool()->GetPixmap(key).toImage().pixelColor(3, 3), QColor(Qt::green));
    }

    // A profile picture whose request cannot be sent shows the default picture.
    void unsentProfileRequestKeepsTheDefault()
    {
        QStringList asked;
        // Returning false tells the pool that nothing was sent. The stub refers to a local list,
        // so it must not be called after this test; init() removes it before the next one.
        PixPool::SetProfileFetch([&asked](Zentroapi*, const QString& address) {
            asked << address;
            return false;
        });
        pool()->RequestProfileThumb(client_.get(), QStringLiteral("/profile/8.png"), 80, nullptr);
        const QString key = PixPool::ResizedImageUrl(QStringLiteral("/profile/8.png"), 80);
        // The stub gets the finished address, with the size segment and the images server already
        // in place.
        QCOMPARE(key, url("/r80x80/profile/8.png"));
        QCOMPARE(asked, QStringList { key });
        // With no reply to come, an address left pending here would block every later request for
        // it.
        QCOMPARE(pool()->PendingCount(), 0);
        QVERIFY(pool()->Contains(key));
        QVERIFY(!pool()->GetPixmap(key).isNull());
        // The default picture fills the entry, so the second request stops before it reaches the
        // stub.
        pool()->RequestProfileThumb(client_.get(), QStringLiteral("/profile/8.png"), 80, nullptr);
        QCOMPARE(asked.size(), 1);
    }

    // The disk copy outlives a logout, is scrambled, and fills the memory
    // cache again only when asked to remember.
    void diskRoundTrip()
    {
        service_->route("GET", "/thumb/{file}",
                        TestReply::raw(pngBytes(QColor(10, 200, 30)), 200, "image/png"));
        const QString address = url("/thumb/e.png");
        pool()->RequestThumb(client_.get(), address, nullptr);
        QVERIFY(settle());
        const QString path = PixPool::CacheFilePath(address);
        // The file name ends in the SHA-256 of the address, so any change to how addresses are
        // built makes the existing disk copies unreachable.
        QVERIFY(path.endsWith(HashHexText(address, QCryptographicHash::Sha256)));
        const QByteArray onDisk = fileBytes(path);
        QVERIFY(!onDisk.isEmpty());
        QByteArray plain;
        // The same seed must be used for writing and reading, or the file decodes to nothing and
        // counts as absent.
        UnscrambleBytes(plain, onDisk, onDisk.size(), ImageCacheScrambleSeed());
        QVERIFY(plain.startsWith("\xff\xd8")); // JPEG once unscrambled
        // Scrambled: not the JPEG's bytes (any one byte, its first two
        // among them, may come out as it was under a build's drawn values).
        QVERIFY(onDisk != plain);

        pool()->Clear();
        QCOMPARE(pool()->CachedCount(), 0);
        // With false, the picture is read from disk and returned but not put in memory, so the
        // count stays at 0. The call with true below raises it to 1.
        const QPixmap fromDisk = pool()->GetPixmap(address, false);
        QVERIFY(!fromDisk.isNull());
        QCOMPARE(pool()->CachedCount(), 0);
        // JPEG is lossy, so the green of 200 only has to come back within 8.
        QVERIFY(qAbs(fromDisk.toImage().pixelColor(4, 4).green() - 200) < 8);
        QVERIFY(!pool()->GetPixmap(address, true).isNull());
        QCOMPARE(pool()->CachedCount(), 1);
        // Found on disk: no second download.
        pool()->Clear();
        pool()->RequestThumb(client_.get(), address, nullptr);
        // The disk copy is found during the call itself, so there is no need to wait before
        // checking.
        QCOMPARE(pool()->PendingCount(), 0);
        QCOMPARE(service_->requestCount(), 1);
        // ReadCachedImage() unscrambles the file itself and takes a file path, not an address.
        QCOMPARE(PixPool::ReadCachedImage(path).size(), QSize(16, 16));
    }

    // An empty or broken disk file counts as absent: the picture is fetched
    // again and the file replaced.
    void corruptCacheFileIsRecovered_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage that decodes to nothing");
        QByteArray half;
        // The first 20 bytes of a PNG, properly scrambled. They unscramble correctly but are not a
        // whole picture, so this row fails in the decoding, not in the scrambling.
        ScrambleBytes(half, pngBytes(Qt::red).left(20), 20, ImageCacheScrambleSeed());
        QTest::newRow("cut short") << half;
    }

    void corruptCacheFileIsRecovered()
    {
        QFETCH(QByteArray, content);
        service_->route("GET", "/thumb/{file}", TestReply::raw(pngBytes(Qt::red), 200, "image/png"));
        const QString address = url("/thumb/f.png");
        const QString path = PixPool::CacheFilePath(address);
        // Placed exactly where the pool will look for this address, before anything has been
        // requested.
        writeBytes(path, content);
        QVERIFY(pool()->GetPixmap(address).isNull());
        // A broken file must not leave an entry the way a failed download does, or the request
        // below would be blocked.
        QVERIFY(!pool()->Contains(address));
        pool()->RequestThumb(client_.get(), address, nullptr);
        QVERIFY(settle());
        QCOMPARE(service_->requestCount(), 1);
        // Empties memory so that the picture found next can only come from the file, which proves
        // that it was replaced.
        pool()->Clear();
        QVERIFY(!PixPool::ReadCachedImage(path).isNull());
        QVERIFY(!pool()->GetPixmap(address).isNull());
    }

    void addPixmapAndRewrite()
    {
        QVERIFY(!pool()->AddPixmap(QString(), QPixmap(4, 4), true, true));
        // Returns false, yet the key is kept with an empty picture, which is the same state a
        // failed download leaves.
        QVERIFY(!pool()->AddPixmap(QStringLiteral("k"), QPixmap(), true, true));
        QVERIFY(pool()->Contains(QStringLiteral("k"))); // a null entry is remembered
        QVERIFY(!PixPool::FileExists(PixPool::CacheFilePath(QStringLiteral("k"))));

        // Saved as JPEG: transparency does not survive the disk.
        QPixmap clear;
        clear.loadFromData(pngBytes(Qt::red, 16, true));
        // Guards the test itself: if the source had no transparency, its loss on disk would prove
        // nothing.
        QVERIFY(clear.hasAlpha());
        QVERIFY(pool()->AddPixmap(QStringLiteral("clear"), clear, true, false));
        // The single entry is "k" from above. With the last argument false, "clear" was written to
        // disk without being added to memory.
        QCOMPARE(pool()->CachedCount(), 1);
        const QString path = PixPool::CacheFilePath(QStringLiteral("clear"));
        QVERIFY(!PixPool::ReadCachedImage(path).hasAlpha());

        // Rewritten as PNG on request, which keeps it.
        PixPool::RewriteCachedImage(path, QStringLiteral("png"), clear);
        QVERIFY(PixPool::ReadCachedImage(path).hasAlpha());
        // A file that does not exist is not created.
        const QString missing = PixPool::CacheFilePath(QStringLiteral("missing"));
        // Rewriting only replaces a file that is already there, so it cannot bring back a picture
        // that is no longer cached.
        PixPool::RewriteCachedImage(missing, QStringLiteral("png"), clear);
        QVERIFY(!PixPool::FileExists(missing));

        QVERIFY(!pool()->AddLocalPixmap(QString(), clear));
        QVERIFY(!pool()->AddLocalPixmap(QStringLiteral("a.png"), QPixmap()));
        QVERIFY(pool()->AddLocalPixmap(QStringLiteral("a.png"), clear));
        QVERIFY(!pool()->LocalPixmap(QStringLiteral("a.png")).isNull());
        // Clear() forgets the local pictures along with the downloaded ones.
        pool()->Clear();
        QVERIFY(pool()->LocalPixmap(QStringLiteral("a.png")).isNull());
    }

    void stateIcons_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("icon");
        QTest::newRow("on line") << 0 << 1 << true;
        QTest::newRow("away") << 0 << 2 << true;
        QTest::newRow("off line") << 0 << 3 << true;
        QTest::newRow("off line, installed") << 0 << 4 << true;
        // Code 5 has an icon only in edition 4. Codes outside the known range, such as 0 and 6,
        // give a null pixmap instead of an error.
        QTest::newRow("on notice, standard") << 0 << 5 << false;
        QTest::newRow("on notice, QB") << 4 << 5 << true;
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("unknown") << 0 << 6 << false;
    }

    void stateIcons()
    {
        QFETCH(int, edition);
        QFETCH(int, code);
        QFETCH(bool, icon);
        config_->customType = edition;
        // The skin folder has to go with the edition, because edition 4 takes its icons from its
        // own folder.
        SetSkinFolder(edition == 4 ? QStringLiteral("customer/qbmessenger/") : QString());
        const QPixmap& pixmap = pool()->StateIcon(code);
        QCOMPARE(!pixmap.isNull(), icon);
        // The size is fixed only for codes 1 to 4; for code 5 the test asks no more than that an
        // icon exists.
        if (icon && code <= 4)
            QCOMPARE(pixmap.size(), QSize(12, 12));
        // The same object every time.
        QCOMPARE(&pool()->StateIcon(code), &pixmap);
    }

    void emojiList()
    {
        QTemporaryDir folder;
        QFile list(folder.filePath(QStringLiteral("emoji.dat")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // A line in brackets opens a group and the codes after it belong to that group. 1f1e6
        // stands before any group and is dropped. Spaces around a code or inside the brackets are
        // ignored, as are blank lines. Groups 8 and 0 are not accepted, so their codes end up
        // nowhere.
        list.write("1f1e6\n[1]\n1f600\n  1f601  \n\n[ 2 ]\n1f436\n[8]\n1f680\n[0]\n1f681\n[3]\n1f34f\n");
        // The length is given because the text starts with a NUL, where QByteArray would otherwise
        // stop: 1 + 4 + 6 = 11 bytes. Reading the list ends at that NUL, so group 4 stays empty.
        list.write(QByteArray("\0"
                              "[4]\n1f3c0\n",
                              11));
        // Closed here so that the content is on disk before the pool reads it.
        list.close();
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        // The file name is the hexadecimal code, which is how the picture is later found under
        // 0x1f600.
        QVERIFY(image.save(folder.filePath(QStringLiteral("1f600.png"))));
        // A name that is not a number must be passed over without disturbing the other pictures.
        QVERIFY(image.save(folder.filePath(QStringLiteral("notanumber.png"))));
        pool()->LoadEmojiFrom(folder.path());
        // Each code is put in front of the earlier ones: the file has 1f600 before 1f601, and the
        // list gives 1f601 first.
        QCOMPARE(pool()->EmojiList(1), (QStringList { "1f601", "1f600" }));
        QCOMPARE(pool()->EmojiList(2), QStringList { "1f436" });
        QCOMPARE(pool()->EmojiList(3), QStringList { "1f34f" });
        QVERIFY(pool()->EmojiList(4).isEmpty()); // after the NUL
        QVERIFY(pool()->EmojiList(8).isEmpty());
        QVERIFY(pool()->EmojiList(0).isEmpty());
        QCOMPARE(pool()->RawEmojiPixmap(0x1f600).size(), QSize(8, 8));
        // The raw picture keeps its own 8 x 8, while this call scales it to the size asked for.
        QCOMPARE(pool()->EmojiPixmap(0x1f600, QSize(18, 18)).size(), QSize(18, 18));
        // 1f601 is listed but has no picture file, so being in the list does not guarantee a
        // pixmap.
        QVERIFY(pool()->EmojiPixmap(0x1f601, QSize(18, 18)).isNull());
        // The emoji outlive a logout and a release.
        pool()->Clear();
        PixPool::Release();
        // pool() gives a usable instance again after Release(), and the emoji are still there
        // without another load.
        QCOMPARE(pool()->EmojiList(2), QStringList { "1f436" });
        // Loaded again, each emoji is listed once.
        pool()->LoadEmojiFrom(folder.path());
        // The second load neither doubles the entries nor changes their order.
        QCOMPARE(pool()->EmojiList(1), (QStringList { "1f601", "1f600" }));
        QCOMPARE(pool()->EmojiList(2), QStringList { "1f436" });
    }
};

ZENTRO_TEST_MAIN(TestPixPool)
#include "tst_pixpool.moc"
