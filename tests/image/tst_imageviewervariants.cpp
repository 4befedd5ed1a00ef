// The four viewers: a room's pictures paged 5 and then 20 at a time with
// the end markers, the storage list paged past pages it already holds, the
// post and vote captions, and the profile photo without paging or saving.

#include "CallTestKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/LocalFiles.h"
#include "image/ChatImageViewer.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "image/ProfileImageViewer.h"
#include "image/StorageImageViewer.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Runs the viewers over files generated from a number, so that id, size and message of a file can
// be worked out from each other. One listing route serves two ways of paging: around a message for
// the chat viewer, and by prepared pages for the storage viewer, whose requests carry no message.
// The tests wait for a viewer to go idle, then read back the recorded requests to see which pages
// were asked for and compare them with the list, the index and the buttons.
constexpr qint64 kTeam = 9;
constexpr qint64 kRoom = 5001;

QByteArray png()
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// File 20 is "m20" with 1200 bytes at message 200. The routes rely on these formulas to get from
// an id or a message back to the number, so the two must change together.
file_info roomFile(int n)
{
    file_info f;
    f.id = QStringLiteral("m%1").arg(n);
    f.name = f.id + QStringLiteral(".png");
    f.type = 2;
    f.owner = 5;
    f.size = 1000 + n * 10;
    f.msg = n * 10;
    f.room = kRoom;
    return f;
}

// Gives the listing form of the same file: type 2 goes out as "image" and owner 5 as "user". The
// creation time rises with the size, so a higher number is also a later file.
QJsonObject fileJson(const file_info& f)
{
    return QJsonObject { { "id", f.id },
                         { "name", f.name },
                         { "type", "image" },
                         { "size", f.size },
                         { "user", 5 },
                         { "msg", f.msg },
                         { "created", 1709631000 + f.size } };
}

} // namespace

// roomFiles_ and storagePages_ are the script of the listing route; a test sets them before its
// viewer asks for files.
class TestImageViewerVariants : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    // Read when a request arrives, so a test can shorten the room after init().
    int roomFiles_ = 40; // m1 .. m40 at messages 10 .. 400
    // Each request without a message takes one page from the front; once none are left the answer
    // is an empty page.
    QList<QVector<file_info>> storagePages_;

    // The room-file requests: (size, reverse, msg) of each, in order.
    QList<QList<int>> roomRequests() const
    {
        QList<QList<int>> out;
        for (const TestRequest& r : service_->requests("GET", "/v3/room/files/{room}/{size}/{start}")) {
            // A missing query item reads as 0, the same as an explicit 0.
            out << QList<int> { r.params.value("size").toInt(), r.query.queryItemValue("reverse").toInt(),
                                r.query.queryItemValue("msg").toInt() };
        }
        return out;
    }

    // A paging step may fetch a list page, load a picture or do both, so all three signs have to
    // be quiet before the next step.
    static bool idle(ChatImageViewer* v)
    {
        return !v->IsFetching() && !v->IsBusy() && v->Client()->PendingRequestCount() == 0;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Fixes the scale so that expected sizes such as 440 x 340 do not depend on the screen.
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("variants@zentro.example"), this);
    }

    void init()
    {
        PixPool::Instance()->Clear();
        QDir(ImageTempDir()).removeRecursively();
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-variants", "ref", 3600);
        // Each room file "mN" as long as it is listed (roomFile).
        service_->route("GET", "/v3/file/{team}/{id}", [](const TestRequest& r) {
            const QString id = r.params.value(QStringLiteral("id"));
            bool numbered = false;
            // Drops the leading letter, so "m12" gives 12. An id that is not "m" and a number
            // falls back to -1 instead of a listed size.
            const int n = id.mid(1).toInt(&numbered);
            return TestReply::sizedFile(png(), numbered && id.startsWith('m') ? roomFile(n).size : -1);
        });
        roomFiles_ = 40;
        service_->route("GET", "/v3/room/files/{room}/{size}/{start}", [this](const TestRequest& r) {
            const int size = r.params.value("size").toInt();
            const bool before = r.query.queryItemValue("reverse") == QLatin1String("1");
            // Without a "msg" item this is 0, which marks a request that pages by offset. It
            // cannot clash with a room file, whose messages start at 10.
            const qint64 anchor = r.query.queryItemValue("msg").toLongLong();
            QJsonArray files;
            if (anchor == 0) {
                // The storage viewer's pages, in the order they are asked for.
                const QVector<file_info> page
                    = storagePages_.isEmpty() ? QVector<file_info>() : storagePages_.takeFirst();
                for (const file_info& f : page)
                    files.append(fileJson(f));
            } else if (before) {
                // Runs backwards from the file before the anchor: message 200 with size 5 gives
                // m19 down to m15, nearest first.
                for (int n = int(anchor / 10) - 1; n >= 1 && files.size() < size; --n)
                    files.append(fileJson(roomFile(n)));
            } else {
                // Runs forwards from the file after the anchor: message 200 with size 5 gives m21
                // to m25, or fewer at the end of the room.
                for (int n = int(anchor / 10) + 1; n <= roomFiles_ && files.size() < size; ++n)
                    files.append(fileJson(roomFile(n)));
            }
            // "cnt" is the total of the room, not the number of files on this page.
            return TestReply::json(QJsonObject { { "cnt", roomFiles_ }, { "files", files } });
        });
    }

    void cleanup() { service_.reset(); }

    void chatPagesFiveThenTwenty()
    {
        ChatImageViewer v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.Init(kTeam, QStringLiteral("Release"), roomFile(20));
        QTRY_VERIFY_WITH_TIMEOUT(idle(&v) && !v.Pixmap().isNull(), 15000);
        // Five before, then five after, anchored at the clicked message.
        QCOMPARE(roomRequests(), (QList<QList<int>> { { 5, 1, 200 }, { 5, 0, 200 } }));
        // 5 before + the clicked file + 5 after = 11, which puts m20 at index 5. Both pages were
        // full, so there is no end marker yet.
        QCOMPARE(v.Files().size(), 11);
        QCOMPARE(v.Index(), 5);
        QCOMPARE(v.File().id, QStringLiteral("m20"));
        QCOMPARE(v.Files().first().id, QStringLiteral("m15"));
        QVERIFY(v.PrevButton()->isEnabled() && v.NextButton()->isEnabled());
        QCOMPARE(v.windowTitle(),
                 QStringLiteral("%1 (Release) [%2] - m20.png")
                     .arg(ChatImageViewer::tr("ImageViewerCaption"), ChatImageViewer::tr("FitScaled")));

        // Back to the second file: the next step first fetches 20 before the first.
        for (int i = 0; i < 4; ++i) {
            v.OnButtonPrev();
            QTRY_VERIFY_WITH_TIMEOUT(idle(&v), 15000);
        }
        QCOMPARE(v.File().id, QStringLiteral("m16"));
        // Four steps back lead from index 5 to index 1 within the files already held, so no
        // request was added.
        QCOMPARE(roomRequests().size(), 2);
        v.OnButtonPrev();
        QTRY_VERIFY_WITH_TIMEOUT(idle(&v) && v.File().id == QLatin1String("m15"), 15000);
        QCOMPARE(roomRequests().last(), (QList<int> { 20, 1, 150 }));
        // 14 came back, fewer than 20: the start is marked.
        QCOMPARE(v.Files().first().type, 4);
        QCOMPARE(v.Files().at(1).id, QStringLiteral("m1"));
        // The marker takes index 0 and m1 to m14 take 1 to 14, so m15, the file just stepped to,
        // moves from 0 to 15.
        QCOMPARE(v.Index(), 15);
        // Walking to the first file disables the previous button.
        while (v.Index() > 1) {
            v.OnButtonPrev();
            QTRY_VERIFY_WITH_TIMEOUT(idle(&v), 15000);
        }
        QCOMPARE(v.File().id, QStringLiteral("m1"));
        QVERIFY(!v.PrevButton()->isEnabled());
        // Called directly, past the disabled button: it must neither ask for more nor step onto
        // the marker.
        v.OnButtonPrev();
        QCOMPARE(roomRequests().size(), 3);
        QCOMPARE(v.File().id, QStringLiteral("m1"));
    }

    void chatForwardToTheEnd()
    {
        ChatImageViewer v;
        v.show();
        // Close to the end of the 40 files, so the forward page is short from the start.
        v.Init(kTeam, QStringLiteral("Release"), roomFile(36));
        QTRY_VERIFY_WITH_TIMEOUT(idle(&v) && !v.Pixmap().isNull(), 15000);
        // m37 .. m40: four after, fewer than five, so the end is marked already.
        QCOMPARE(v.Files().last().type, 4);
        // m31 to m35, m36 itself, m37 to m40 and the end marker.
        QCOMPARE(v.Files().size(), 5 + 1 + 4 + 1);
        // The button turns off at m40, the last real file, although the marker still follows it in
        // the list.
        while (v.NextButton()->isEnabled()) {
            v.OnButtonNext();
            QTRY_VERIFY_WITH_TIMEOUT(idle(&v), 15000);
        }
        QCOMPARE(v.File().id, QStringLiteral("m40"));
        // The end was marked by the first short page: nothing more was asked.
        QCOMPARE(roomRequests().size(), 2);
        QVERIFY(!v.NextButton()->isEnabled());
    }

    void chatOnlyImage()
    {
        // Set before Init, which starts the requests. Both directions are still asked, and both
        // come back empty.
        roomFiles_ = 1;
        ChatImageViewer v;
        v.show();
        v.Init(kTeam, QStringLiteral("Welcome"), roomFile(1));
        QTRY_VERIFY_WITH_TIMEOUT(idle(&v) && !v.Pixmap().isNull(), 15000);
        QCOMPARE(roomRequests(), (QList<QList<int>> { { 5, 1, 10 }, { 5, 0, 10 } }));
        QCOMPARE(v.File().id, QStringLiteral("m1"));
        QVERIFY(!v.PrevButton()->isEnabled());
        QVERIFY(!v.NextButton()->isEnabled());
    }

    // A page of files the list holds already is counted and skipped: the
    // next page is fetched at once, behind them.
    void storagePagesPastDuplicates()
    {
        // The storage list pages by offset, not around a message.
        const auto storageFile = [](int n) { return roomFile(n); };
        QVector<file_info> list;
        for (int n = 1; n <= 3; ++n)
            list << storageFile(n);
        // A full page made of m1 to m3 repeated. Its being full matters: a short page would mark
        // the end and the fresh files would never be asked for.
        QVector<file_info> duplicates;
        for (int i = 0; i < StorageImageViewer::kPageCount; ++i)
            duplicates << list.at(i % 3);
        QVector<file_info> fresh;
        for (int n = 4; n <= 8; ++n)
            fresh << storageFile(n);
        // Handed out in this order, one page per request.
        storagePages_ = { duplicates, fresh };

        StorageImageViewer v;
        v.show();
        StorageViewerQuery query;
        query.type = QStringLiteral("media");
        query.reverse = 1;
        query.own = 0;
        v.SetFiles(kTeam, query, list, list.at(1), QStringLiteral("Release"));
        // No button has been pressed: setting the list with its second file chosen is enough to
        // fetch both pages.
        QTRY_VERIFY_WITH_TIMEOUT(!v.IsFetching() && !v.IsBusy() && !v.Pixmap().isNull(), 15000);
        const QList<TestRequest> sent = service_->requests("GET", "/v3/room/files/{room}/{size}/{start}");
        QCOMPARE(sent.size(), 2);
        // The offset starts behind the 3 files held. The 20 skipped duplicates count as well, so
        // the next one is 3 + 20 = 23; without them the same page would be asked for again.
        QCOMPARE(sent.at(0).params.value("start"), QStringLiteral("3"));
        QCOMPARE(sent.at(1).params.value("start"), QStringLiteral("23"));
        QCOMPARE(sent.at(0).query.queryItemValue("type"), QStringLiteral("media"));
        QCOMPARE(sent.at(0).query.queryItemValue("reverse"), QStringLiteral("1"));
        QVERIFY(!sent.at(0).query.hasQueryItem("msg"));
        QCOMPARE(v.Skipped(), 20);
        // The 3 files given, the 5 fresh ones and the end marker, which the short second page
        // brought.
        QCOMPARE(v.Files().size(), 3 + 5 + 1);
        QCOMPARE(v.Files().last().type, 4);
        // New files are added behind the current one, so its index stays.
        QCOMPARE(v.Index(), 1);
        QCOMPARE(v.File().id, QStringLiteral("m2"));
        QCOMPARE(
            v.windowTitle(),
            QStringLiteral("%1 (Release) [%2] - m2.png")
                .arg(StorageImageViewer::tr("DetailViewerCaption"), StorageImageViewer::tr("FitScaled")));
        // The storage window is where the viewer came from: no file-list button.
        QVERIFY(v.FileViewButton()->isHidden());
        // Paging on to the last file asks nothing more: the end is marked.
        while (v.NextButton()->isEnabled()) {
            v.OnButtonNext();
            QTRY_VERIFY_WITH_TIMEOUT(!v.IsFetching() && !v.IsBusy(), 15000);
        }
        QCOMPARE(v.File().id, QStringLiteral("m8"));
        QCOMPARE(service_->requests("GET", "/v3/room/files/{room}/{size}/{start}").size(), 2);
    }

    void feedAndVoteCaptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("place");
        QTest::newRow("post") << 0 << FeedImageViewer::tr("Feed");
        QTest::newRow("vote") << 1 << FeedImageViewer::tr("Vote");
    }
    void feedAndVoteCaptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, place);
        FeedImageViewer v;
        v.SetSourceKind(kind);
        file_info a = roomFile(1);
        file_info b = roomFile(2);
        // Message 0 and a feed number make these files of a post instead of a chat.
        a.msg = b.msg = 0;
        a.feed = b.feed = 300;
        v.SetFiles(kTeam, { a, b }, b);
        QCOMPARE(v.CurrentIndex(), 1);
        QCOMPARE(
            v.windowTitle(),
            QStringLiteral("%1 (%2) [%3] - m2.png")
                .arg(FeedImageViewer::tr("ImageViewerCaption"), place, FeedImageViewer::tr("FitScaled")));
        // The caption follows the zoom mode at once, so no wait is needed.
        v.OnButtonViewOriginal();
        QVERIFY(v.windowTitle().contains(FeedImageViewer::tr("OriginalScaled")));
        QVERIFY(v.PrevButton()->isEnabled());
        QVERIFY(!v.NextButton()->isEnabled());
        // No service list behind it: a clicked file missing from the list leaves it empty.
        FeedImageViewer empty;
        // b is not in the list { a }, and the viewer must not show a in its place.
        empty.SetFiles(kTeam, { a }, b);
        QCOMPARE(empty.CurrentIndex(), -1);
        QVERIFY(empty.File().id.isEmpty());
    }

    void profilePhoto()
    {
        ProfileImageViewer v;
        file_info f;
        // The file has no id and no message; the photo itself is handed over as a pixmap, which is
        // why no request may appear at the end.
        f.owner = 0;
        f.type = 2;
        f.name = QStringLiteral("Alex Morgan");
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::yellow);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.ShowProfileImage(f, QPixmap::fromImage(photo));
        QCOMPARE(v.windowTitle(),
                 QStringLiteral("%1 (%2) [%3] - Alex Morgan")
                     .arg(ProfileImageViewer::tr("ImageViewerCaption"), ProfileImageViewer::tr("Profile"),
                          ProfileImageViewer::tr("FitScaled")));
        QVERIFY(!v.PrevButton()->isEnabled());
        QVERIFY(!v.NextButton()->isEnabled());
        QVERIFY(v.SaveToPcButton()->isHidden());
        QVERIFY(v.SaveToDriveButton()->isHidden());
        QVERIFY(v.FileViewButton()->isHidden());
        QVERIFY(v.ZoomInButton()->isEnabled());
        v.OnImageZoomIn();
        // One zoom step takes the 300 x 200 photo to 440 x 340. The title gives the width's share,
        // 440 / 300 = 146.7, rounded to 147; the height would give 170.
        QCOMPARE(v.Canvas()->size(), QSize(440, 340));
        // The title follows the zoom: 300 px shown 440 wide.
        QVERIFY2(v.windowTitle().contains(QLatin1String("[147%]")), qPrintable(v.windowTitle()));
        // Turning swaps the sides to 200 x 300 and drops the zoom, so the title goes back to the
        // fitted mode.
        v.OnImageRotate();
        QCOMPARE(v.Pixmap().size(), QSize(200, 300));
        QVERIFY2(v.windowTitle().contains(ProfileImageViewer::tr("FitScaled")), qPrintable(v.windowTitle()));
        QCOMPARE(service_->requests().size(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated .moc has to be included
// after it.
ZENTRO_TEST_MAIN(TestImageViewerVariants)
#include "tst_imageviewervariants.moc"
