// The service's viewer over real HTTP against scripted routes: which picture
// a file gets (cache, thumbnail, original, video, oversized header), the
// download results, closing while busy, paging while busy, the menu, the
// drive and the download window.

#include "CallTestKit.h"
#include "HeldCommit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/LocalFiles.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "image/OriginalImage.h"
#include "image/ServerImageViewer.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QtTest>

namespace {

// Shows real viewer windows against a scripted local HTTP service and judges them by the picture
// they hold, the requests the service recorded, the message boxes shown and the files left on
// disk. Each test starts with a new service and emptied picture caches, so request counts begin at
// zero and a cache hit is one the test prepared. A file's id selects the scripted answer, and
// image() must run before the download because it records the size that the route reads. Work in
// the viewer is asynchronous, so a test waits for it to go idle before it counts.
constexpr qint64 kTeam = 9;

// Counts the paging calls that get through the base class instead of moving through a list, as
// these tests show one file at a time. The empty UpdateNavButtons leaves the navigation buttons
// out of the picture.
class TestViewer : public ServerImageViewer
{
public:
    // Stay at 0 while the base class holds paging back; closeWhileBusy and pagingWhenIdle read
    // them.
    int prev = 0;
    int next = 0;

protected:
    void ShowPrevImage() override { ++prev; }
    void ShowNextImage() override { ++next; }
    void UpdateNavButtons() override { }
};

// Fills a plain image and encodes it in memory. The tests give each source its own size (64 x 48
// PNG, 40 x 30 BMP, 32 x 32 thumbnail), so the size of the shown pixmap tells where it came from.
QByteArray encoded(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Computes the checksum that PNG chunks carry, one bit at a time and without a table. It starts
// from all ones and inverts the result at the end, as PNG requires.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast stops a negative char from being sign-extended into the upper 24 bits.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header (with a valid checksum) claims 60,000 x 60,000 pixels.
QByteArray oversizedPng()
{
    // Begins as a real 4 x 4 PNG, so that apart from the patched header the file stays well
    // formed.
    QByteArray bytes = encoded(4, 4, "PNG");
    // IHDR: length at 8, tag at 12, width at 16, height at 20, CRC at 29.
    const char big[] = { 0x00, 0x00, char(0xEA), 0x60 };
    // 0x0000EA60 is 60000, high byte first as PNG stores it. The explicit length 4 matters because
    // the array starts with zero bytes, and replacing 4 bytes by 4 keeps the later offsets valid.
    bytes.replace(16, 4, QByteArray(big, 4));
    bytes.replace(20, 4, QByteArray(big, 4));
    // The checksum covers the tag and the data but not the length: 4 + 13 = 17 bytes from offset
    // 12. It has to be taken after both sizes are patched, or a reader could reject the file for
    // its checksum instead of its size.
    const quint32 crc = crc32(bytes.mid(12, 17));
    const char sum[] = { char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc) };
    bytes.replace(29, 4, QByteArray(sum, 4));
    return bytes;
}

// Returns an empty string when no box was shown, so a data row can expect "no box" with an empty
// text.
QString lastBoxText()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

} // namespace

// Holds the service and the listed sizes that the routes and the tests share. The service is
// replaced for each test function and each data row.
class TestImageViewerServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    // Set again in init(), because the address belongs to the service just started.
    QString host_;

    // Each file's listed size, which its download holds.
    QHash<QString, qint64> listed_;

    // Builds a chat picture and, as a side effect, lists its size for the download route; a second
    // call with the same id overwrites that size. Message 77 and room 5001 are the values the
    // tests look for in the requests. The thumbnail path "/pic/<id>" matches the routes once the
    // viewer puts a size such as "/r1024x1024" before it.
    file_info image(const QString& id, qint64 size = 4096, int type = 2)
    {
        listed_.insert(id, size);
        file_info f;
        f.id = id;
        f.type = type;
        f.owner = 5;
        f.name = id + QStringLiteral(".png");
        f.size = size;
        f.msg = 77;
        f.room = 5001;
        f.thumbnail.host = host_;
        f.thumbnail.path = QStringLiteral("/pic/") + id;
        return f;
    }

    // The pattern has to be the text the route was registered with, placeholders included.
    int requestCount(const QByteArray& method, const QString& pattern) const
    {
        return service_->requests(method, pattern).size();
    }

    // Returns null when the window is not exposed in time, so callers check the result first.
    // QVERIFY cannot do that here, since it returns without a value.
    std::unique_ptr<TestViewer> shownViewer()
    {
        auto v = std::make_unique<TestViewer>();
        v->SetTeamId(kTeam);
        v->show();
        if (!QTest::qWaitForWindowExposed(v.get()))
            return nullptr;
        return v;
    }

private slots:
    void initTestCase()
    {
        // Registers the resources explicitly, which Qt needs when they are linked in from a static
        // library.
        Q_INIT_RESOURCE(zentro);
        // Owned by this test object and reached later through AppConfig::instance(), so its
        // settings outlive a single test.
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("viewer@zentro.example"), this);
    }

    void init()
    {
        // Boxes and answers are kept outside the test object; what an earlier test left would be
        // picked up by lastBoxText() or answer the wrong box.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        // The memory pool and both folders are emptied together, as a picture left in one of them
        // could spare the request a row expects.
        PixPool::Instance()->Clear();
        QDir(ImageTempDir()).removeRecursively();
        QDir(ThumbTempDir()).removeRecursively();
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-viewer", "ref", 3600);
        host_ = QStringLiteral("http://") + service_->hostAndPort();
        const QByteArray png = encoded(64, 48, "PNG");
        const QByteArray bmp = encoded(40, 30, "BMP");
        const QByteArray big = oversizedPng();
        listed_.clear();
        // The pictures are captured by value because they are locals of init(), while listed_ is
        // read through this when a request arrives. That is why a test can list its files after
        // the route is set.
        service_->route("GET", "/v3/file/{team}/{id}", [=](const TestRequest& r) {
            const QString id = r.params.value(QStringLiteral("id"));
            const qint64 size = listed_.value(id, -1);
            if (id == QLatin1String("img-404"))
                return TestReply::raw(R"({"error":"not_found_file"})", 404);
            if (id == QLatin1String("img-406"))
                return TestReply::raw(R"({"error":"expired_file"})", 406);
            if (id == QLatin1String("img-500"))
                return TestReply::raw(R"({"error":"boom"})", 500);
            // Keeps the viewer busy for as long as a test needs, which closeWhileBusy relies on.
            if (id == QLatin1String("img-slow"))
                return TestReply::never();
            if (id == QLatin1String("img-huge"))
                return TestReply::sizedFile(big, size);
            if (id == QLatin1String("img-bmp"))
                return TestReply::sizedFile(bmp, size);
            return TestReply::sizedFile(png, size);
        });
        const QByteArray thumb = encoded(32, 32, "JPG");
        // Both sizes answer with the same 32 x 32 picture, so the request counts, not the pixmap,
        // tell the 1024 thumbnail from the 500 one.
        service_->route("GET", "/r1024x1024/pic/{id}", TestReply::raw(thumb, 200, "image/jpeg"));
        service_->route("GET", "/r500x500/pic/{id}", TestReply::raw(thumb, 200, "image/jpeg"));
    }

    void cleanup()
    {
        // Download windows are top-level and can outlast the test that opened them, so they are
        // deleted before the service they talk to goes away.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FileDownloadDlg*>(w))
                delete w;
        }
        service_.reset();
        // An answer still queued means that a box the test expected never appeared.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // An invalid QSize() in the shown column means that some picture must be there but its size is
    // not compared.
    void pictureChosen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("prepared"); // "original", "thumb" or ""
        QTest::addColumn<int>("originals"); // requests of the original
        QTest::addColumn<int>("thumbs1024");
        QTest::addColumn<int>("thumbs500");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("cached original")
            << "img-a" << qint64(4096) << 2 << "original" << 0 << 0 << 0 << QSize(64, 48) << "";
        QTest::newRow("cached 1024 thumbnail: no original fetched")
            << "img-b" << qint64(4096) << 2 << "thumb" << 0 << 0 << 0 << QSize(32, 32) << "";
        QTest::newRow("nothing cached: the original")
            << "img-c" << qint64(4096) << 2 << "" << 1 << 0 << 0 << QSize(64, 48) << "";
        QTest::newRow("a BMP named .png stays a BMP")
            << "img-bmp" << qint64(4096) << 2 << "" << 1 << 0 << 0 << QSize(40, 30) << "";
        // This row and the next pin the limit as inclusive: a file of exactly kOriginalLimit bytes
        // is fetched, one byte more is not.
        QTest::newRow("exactly 100 MiB: the original")
            << "img-d" << ServerImageViewer::kOriginalLimit << 2 << "" << 1 << 0 << 0 << QSize(64, 48) << "";
        QTest::newRow("above 100 MiB: only the 1024 thumbnail")
            << "img-e" << ServerImageViewer::kOriginalLimit + 1 << 2 << "" << 0 << 1 << 0 << QSize(32, 32)
            << "";
        QTest::newRow("video: the 500 thumbnail with the play mark")
            << "vid-a" << qint64(4096) << 3 << "" << 0 << 0 << 1 << QSize()
            << ImageViewer::tr("Please play in a separate player after you save the file.");
        QTest::newRow("header claiming 60,000 x 60,000: the file card")
            << "img-huge" << qint64(4096) << 2 << "" << 1 << 0 << 0 << QSize() << "";
    }
    // Puts the prepared picture in its cache, shows the file, waits for the viewer to settle and
    // then compares requests, picture and message with the row.
    void pictureChosen()
    {
        QFETCH(QString, id);
        QFETCH(qint64, size);
        QFETCH(int, type);
        QFETCH(QString, prepared);
        QFETCH(int, originals);
        QFETCH(int, thumbs1024);
        QFETCH(int, thumbs500);
        QFETCH(QSize, shown);
        QFETCH(QString, message);
        const file_info f = image(id, size, type);
        // Taken before the file is shown, because the "original" row has to place its picture at
        // the very path the viewer will look up.
        const QString cached = CachedOriginalPath(kTeam, f);
        QVERIFY(!cached.isEmpty());
        if (prepared == QLatin1String("original"))
            QVERIFY(PixPool::StoreDownloadedBytes(cached, encoded(64, 48, "PNG")));
        // The pool key is the 1024 thumbnail's address, so the viewer finds the picture only if it
        // builds the same address from host and path.
        if (prepared == QLatin1String("thumb"))
            QVERIFY(PixPool::Instance()->AddPixmap(
                PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, 1024),
                QPixmap::fromImage(QImage::fromData(encoded(32, 32, "PNG"))), false, true));
        auto v = shownViewer();
        QVERIFY(v);
        v->ShowFile(f);
        // Both conditions are needed before counting: a request still pending could otherwise be
        // missed or change the picture afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy() && v->Client()->PendingRequestCount() == 0, 15000);
        QCOMPARE(requestCount("GET", "/v3/file/{team}/{id}"), originals);
        QCOMPARE(requestCount("GET", "/r1024x1024/pic/{id}"), thumbs1024);
        QCOMPARE(requestCount("GET", "/r500x500/pic/{id}"), thumbs500);
        QVERIFY(!v->Pixmap().isNull());
        if (shown.isValid())
            QCOMPARE(v->Pixmap().size(), shown);
        QCOMPARE(v->CardMessage(), message);
        if (id == QLatin1String("img-huge")) {
            // Refused before any decode: offered as the file it is, never cached.
            const CheckedImage header = DecodeCheckedImage(oversizedPng());
            QCOMPARE(int(header.error), int(CheckedImage::TooLarge));
            QCOMPARE(header.size, QSize(60000, 60000));
            QVERIFY(v->HasOpenLabel());
            QVERIFY(!QFileInfo::exists(cached));
        } else if (originals == 1) {
            // The original is kept in the cache's form, readable again.
            QVERIFY(QFileInfo::exists(cached));
            QCOMPARE(LoadCachedOriginal(cached).image.size(), shown);
        }
        if (originals == 1) {
            // The count of 1 was checked above, so first() has an element.
            const TestRequest sent = service_->requests("GET", "/v3/file/{team}/{id}").first();
            QCOMPARE(sent.path, QStringLiteral("/v3/file/9/") + id);
            QCOMPARE(sent.query.queryItemValue(QStringLiteral("msg")), QStringLiteral("77"));
        }
    }

    // A GIF whose logical screen is far larger than its one-pixel frame: the
    // reader reports the frame, the decoder would allocate the screen.
    void gifScreenAboveTheLimitIsRefused()
    {
        const QByteArray gif = QByteArray::fromBase64(
            "R0lGODlhAV8BK4AAAP8A/yZa/yH5BAEAAAAALAAAAEQBAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAgJEAQA7");
        // Decoded directly, with no viewer or service involved. TooLarge together with a null
        // image shows that no pixels were handed out.
        const CheckedImage checked = DecodeCheckedImage(gif);
        QCOMPARE(int(checked.error), int(CheckedImage::TooLarge));
        QVERIFY(checked.image.isNull());
        // A small GIF of the same shape still decodes.
        QByteArray small = gif;
        // GIF stores the screen width at bytes 6-7 and the height at 8-9, low byte first. Clearing
        // the high bytes brings both below 256, and the refusal must go with them. Writing to the
        // copy leaves gif unchanged.
        small[7] = 0;
        small[9] = 0;
        QCOMPARE(int(DecodeCheckedImage(small).error), int(CheckedImage::None));
    }

    // imgNone is true where a picture must remain after the failure. Only the 404 row has it, and
    // that row expects no box either.
    void downloadResults_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("imgNone");
        QTest::newRow("404: the missing picture") << "img-404"
                                                  << "" << true;
        QTest::newRow("406: expired, with the name")
            << "img-406"
            << ServerImageViewer::tr("The original file has expired and cannot be loaded.")
                + QStringLiteral("\n[img-406.png]")
            << false;
        QTest::newRow("other: try again")
            << "img-500" << ServerImageViewer::tr("File download is fail. Please try again.") << false;
    }
    void downloadResults()
    {
        QFETCH(QString, id);
        QFETCH(QString, box);
        QFETCH(bool, imgNone);
        auto v = shownViewer();
        QVERIFY(v);
        // The answer is queued before the download starts, since the box can appear as soon as the
        // reply is handled.
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        v->ShowFile(image(id));
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy(), 15000);
        // The viewer may be idle before the box has been answered; a used-up answer shows that the
        // box came.
        QTRY_COMPARE(MsgBox::PendingAnswers(), 0);
        QCOMPARE(lastBoxText(), box);
        // A failed download leaves the loading picture, but for a 404.
        QCOMPARE(!v->Pixmap().isNull(), imgNone);
        // Calling image() again gives the same id and size, hence the same cache path as the file
        // shown.
        QVERIFY(!QFileInfo::exists(CachedOriginalPath(kTeam, image(id))));
    }

    void sameFileAgainDoesNothing()
    {
        auto v = shownViewer();
        QVERIFY(v);
        file_info f = image(QStringLiteral("img-c"));
        v->ShowFile(f);
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy(), 15000);
        f.name = QStringLiteral("renamed.png"); // not part of the identity
        // The check that follows runs without waiting, so a second download started by this call
        // would be seen as busy.
        v->ShowFile(f);
        QVERIFY(!v->IsBusy());
        // The old name shows that the call was dropped as a whole, not merely that the download
        // was skipped.
        QCOMPARE(v->File().name, QStringLiteral("img-c.png"));
        QCOMPARE(requestCount("GET", "/v3/file/{team}/{id}"), 1);
    }

    void goneFilesSendNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("expired plain file")
            << "AA" << 1 << ImageViewer::tr("The original file is deleted or unavailable.");
        QTest::newRow("no attachment")
            << "" << 2 << ImageViewer::tr("This item does not have an attached image.");
        QTest::newRow("deleted picture")
            << "img-x" << 2 << ImageViewer::tr("The original file is deleted or unavailable.");
    }
    void goneFilesSendNothing()
    {
        QFETCH(QString, id);
        QFETCH(int, type);
        QFETCH(QString, message);
        auto v = shownViewer();
        QVERIFY(v);
        file_info f = image(id, 4096, type);
        // An owner of -1 is what marks the file as gone; the rows differ in id and type to reach
        // the different messages.
        f.owner = -1;
        v->ShowFile(f);
        QCOMPARE(v->CardMessage(), message);
        QVERIFY(!v->IsBusy());
        QVERIFY(!v->SaveToPcAction()->isEnabled());
        QVERIFY(!v->ZoomInButton()->isEnabled());
        // With no arguments requests() covers all routes, so a thumbnail request would fail this
        // as well.
        QCOMPARE(service_->requests().size(), 0);
        // Forwarding, where offered, is refused for a gone file only.
        AppConfig::instance()->useForward = true;
        // Needs a different id, because showing the same file again does nothing and the Forward
        // state would not be worked out anew.
        file_info other = f;
        other.id = QStringLiteral("img-other");
        v->ShowFile(other);
        QVERIFY(!v->ForwardAction()->isEnabled());
        v->ShowFile(image(QStringLiteral("img-c")));
        QVERIFY(v->ForwardAction()->isEnabled());
        // Later tests share this AppConfig, so the setting is put back.
        AppConfig::instance()->useForward = false;
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy(), 15000);
    }

    // Closing while the original downloads ends the download and closes at
    // once, leaving no half file behind; closed while the whole file is
    // being put in place, the viewer does not get the picture back after,
    // nor is the file kept.
    void closeWhileBusy_data()
    {
        QTest::addColumn<bool>("inCommit");
        QTest::addColumn<bool>("deleteOnClose");
        QTest::newRow("the answer on its way") << false << true;
        QTest::newRow("the file being put in place") << true << false;
        QTest::newRow("the file being put in place, deleted on close") << true << true;
    }

    void closeWhileBusy()
    {
        QFETCH(bool, inCommit);
        QFETCH(bool, deleteOnClose);
        // Created before the file is shown, so that it is in place when the download reaches its
        // commit.
        testkit::HeldCommit commit;
        // A plain pointer, since with WA_DeleteOnClose the viewer deletes itself and an owning
        // pointer would delete it twice.
        auto* v = new TestViewer();
        if (deleteOnClose)
            v->setAttribute(Qt::WA_DeleteOnClose);
        v->SetTeamId(kTeam);
        v->show();
        QPointer<TestViewer> alive(v);
        // img-slow is never answered, so the close meets an open request. img-c arrives whole and
        // is then held in its commit.
        const file_info f = image(inCommit ? QStringLiteral("img-c") : QStringLiteral("img-slow"));
        v->ShowFile(f);
        QVERIFY(v->IsBusy());
        // Waits until the service has the request, so the close interrupts a download that is
        // really under way.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount("GET", "/v3/file/{team}/{id}"), 1, 15000);
        if (inCommit)
            QVERIFY(commit.waitEntered());
        // Paging waits while busy: keys, wheel and buttons alike.
        v->OnButtonNext();
        v->OnButtonPrev();
        QCOMPARE(v->next + v->prev, 0);
        // Kept to compare cache keys later; a pixmap set after the close would have a different
        // key even if it looked the same.
        const QPixmap before = v->Pixmap();
        v->close();
        // The marker: the commit has run its course, and what it would have
        // told the viewer has been delivered.
        QVERIFY(commit.releaseAndFinish());
        QCoreApplication::sendPostedEvents();
        if (deleteOnClose) {
            // The deletion is deferred to the event loop, which QTRY_VERIFY runs while it waits.
            QTRY_VERIFY(!alive);
        } else {
            QVERIFY(!v->IsBusy());
            QCOMPARE(v->Pixmap().cacheKey(), before.cacheKey());
            delete v;
        }
        QVERIFY(!QFileInfo::exists(CachedOriginalPath(kTeam, f)));
        // Looks at the whole folder, hidden files included, because a partial download may lie
        // there under a temporary name.
        QVERIFY(QDir(QFileInfo(CachedOriginalPath(kTeam, f)).path())
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    }

    // The counterpart of closeWhileBusy: the same two calls do get through once the viewer is
    // idle, so the zero counts there come from being busy.
    void pagingWhenIdle()
    {
        auto v = shownViewer();
        QVERIFY(v);
        v->ShowFile(image(QStringLiteral("img-c")));
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy() && v->Client()->PendingRequestCount() == 0, 15000);
        v->OnButtonNext();
        v->OnButtonPrev();
        QCOMPARE(v->next, 1);
        QCOMPARE(v->prev, 1);
    }

    void contextMenuOfTheStandardEdition()
    {
        auto v = shownViewer();
        QVERIFY(v);
        QStringList texts;
        // Separators are written as "-", so the comparison fixes their place as well as the order
        // of the entries.
        for (QAction* a : v->ContextMenu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(
            texts,
            QStringList({ ImageViewer::tr("Zoom In"), ImageViewer::tr("Zoom Out"), ImageViewer::tr("Rotate"),
                          ImageViewer::tr("Copy"), QStringLiteral("-"), ServerImageViewer::tr("Open"),
                          ServerImageViewer::tr("Save to pc"), ServerImageViewer::tr("Save to Drive") }));
    }

    void saveToDrive_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("box");
        const QString drive = ServerImageViewer::tr("My Drive");
        QTest::newRow("saved") << 200 << QByteArray(R"({"files":[]})")
                               << ServerImageViewer::tr("It was saved to %0.").arg(drive);
        QTest::newRow("failed") << 500 << QByteArray(R"({"error":"boom"})")
                                << ServerImageViewer::tr("It failed to save it to %0.").arg(drive);
    }
    void saveToDrive()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, box);
        // Registered in the test because the reply depends on the row and init() has just started
        // a new service.
        service_->route("POST", "/v3/storage/files/{team}", TestReply::raw(body, status));
        auto v = shownViewer();
        QVERIFY(v);
        v->ShowFile(image(QStringLiteral("img-c")));
        QTRY_VERIFY_WITH_TIMEOUT(!v->IsBusy(), 15000);
        MsgBox::AnswerNext(QMessageBox::Ok);
        v->OnButtonSaveToCloud();
        // The box comes only after the service has replied, so the used-up answer marks the end of
        // the whole save.
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 15000);
        QCOMPARE(lastBoxText(), box);
        const QList<TestRequest> sent = service_->requests("POST", "/v3/storage/files/{team}");
        // Exactly one request, in the failed row too: a failure is reported and not tried again.
        QCOMPARE(sent.size(), 1);
        // A chat file goes as its room and message.
        const QJsonObject request = QJsonDocument::fromJson(sent.first().body).object();
        const QJsonObject room = request.value(QStringLiteral("rooms")).toArray().first().toObject();
        // Going through QVariant accepts the number whether it was sent as a JSON number or as a
        // string.
        QCOMPARE(room.value(QStringLiteral("room")).toVariant().toLongLong(), 5001);
        QCOMPARE(room.value(QStringLiteral("msgs")).toArray().first().toVariant().toLongLong(), 77);
    }

    // Open runs the download window into the private folder; two viewers
    // run their own windows side by side.
    void openThroughTheDownloadWindow()
    {
        auto a = shownViewer();
        auto b = shownViewer();
        QVERIFY(a && b);
        a->ShowFile(image(QStringLiteral("img-c")));
        b->ShowFile(image(QStringLiteral("img-bmp")));
        // Both viewers must have finished loading before either opens its file.
        QTRY_VERIFY_WITH_TIMEOUT(!a->IsBusy() && !b->IsBusy(), 15000);
        a->OnButtonOpen();
        b->OnButtonOpen();
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<FileDownloadDlg*>(w)) {
                ++windows;
                QVERIFY(d->Request().openAfterDownload);
                QVERIFY(d->TargetFolder().startsWith(FileTempDir()));
            }
        }
        // Two windows prove that the second viewer did not reuse the window of the first.
        QCOMPARE(windows, 2);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in a .cpp file.
ZENTRO_TEST_MAIN(TestImageViewerServer)
#include "tst_imageviewerserver.moc"
