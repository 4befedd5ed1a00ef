// The storage window's file model: duplicate pages, the paging figures, the
// texts and pictures of a row, and its thumbnails fetched over real HTTP
// from the test service, one request per address.

#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "storage/StorageFileModel.h"
#include "widgets/PixPool.h"

#include <QBuffer>
#include <QIcon>
#include <QSignalSpy>

// Lets a file_info travel in a QVariant, which addColumn() and QFETCH in duplicates() need. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(file_info)

namespace {

// Two files made with the same id and size have the same key, since the feed, message, reply and
// note are left at their defaults.
file_info file(const QString& id, qint64 size = 10)
{
    file_info f;
    f.id = id;
    f.name = id + QStringLiteral(".txt");
    f.size = size;
    f.owner = 7;
    f.type = 1;
    return f;
}

// A real PNG made in memory, so the thumbnail goes through actual decoding and no picture file is
// needed.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Models are local to each test, while init() and cleanup() start and end a service for each, so
// the request counts begin at zero every time.
class TestStorageModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;

    // Takes its host from the running service, so it can only be called after init().
    file_info picture(const QString& id, const QString& path, int type = 2)
    {
        file_info f = file(id);
        f.type = type;
        f.thumbnail.host = service_->url().toString();
        f.thumbnail.path = path;
        return f;
    }

    // Compares the end of the path, because the request has the size folder in front, as in
    // /r500x500/thumb/one.png. The slash keeps a longer name with the same ending from counting.
    int thumbnailRequests(const QString& name) const
    {
        int n = 0;
        for (const TestRequest& r : service_->requests()) {
            if (r.path.endsWith(QLatin1Char('/') + name))
                ++n;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
    }

    void init()
    {
        // The pool is shared by the whole process. A picture left there by an earlier test could
        // spare a request and upset the counts.
        PixPool::Instance()->Clear();
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-storage", "ref", 3600);
        // Answers for any name, so a thumbnail that should not be asked for also succeeds and is
        // caught by the counts.
        service_->route("GET", "/r500x500/thumb/{name}", TestReply::raw(pngBytes(), 200, "image/png"));
    }

    void cleanup() { service_.reset(); }

    // The key is the id, the places and the size: a file differing in any
    // of them is another file.
    void duplicates_data()
    {
        QTest::addColumn<file_info>("second");
        QTest::addColumn<int>("rows");
        file_info f = file("a");
        // Each row starts again from file("a") and changes one part of the key, so a part missing
        // from the key fails under its own name.
        QTest::newRow("the same") << f << 1;
        f.size = 11;
        QTest::newRow("another size") << f << 2;
        f = file("a");
        f.feed = 3;
        QTest::newRow("another post") << f << 2;
        f = file("a");
        f.msg = 3;
        QTest::newRow("another message") << f << 2;
        f = file("a");
        f.reply = 3;
        QTest::newRow("another reply") << f << 2;
        f = file("a");
        f.note = 3;
        QTest::newRow("another note") << f << 2;
        f = file("a");
        f.name = "renamed";
        f.owner = 9;
        // Name and owner are no part of the key, so the second file counts as a repeat and only
        // one row is added.
        QTest::newRow("only name and owner differ") << f << 1;
    }

    void duplicates()
    {
        QFETCH(file_info, second);
        QFETCH(int, rows);
        StorageFileModel model;
        QVector<file_info> page { file("a"), second };
        // AppendFiles() returns the number of rows added and also cuts the caller's list down to
        // those files, which the page size below confirms.
        QCOMPARE(model.AppendFiles(0, page, 2), rows);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(page.size(), rows);
        // Sent again on a later page, nothing is added.
        QVector<file_info> again { file("a"), second };
        // Repeats are found against rows from earlier pages too, not only within the page itself.
        QCOMPARE(model.AppendFiles(2, again, 4), 0);
        QVERIFY(again.isEmpty());
    }

    // A page of files listed already adds no row but still moves the paging on.
    void allDuplicatePageMovesTheOffset()
    {
        StorageFileModel model;
        QVector<file_info> first { file("a"), file("b"), file("c") };
        QCOMPARE(model.AppendFiles(0, first, 10), 3);
        QCOMPARE(model.nextOffset, 3);
        // Attached after the first page, so only rows inserted by the repeated one would count.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVector<file_info> repeat { file("a"), file("b"), file("c") };
        QCOMPARE(model.AppendFiles(3, repeat, 12), 0);
        QCOMPARE(inserted.count(), 0);
        // The offset moves by the files sent, not by the rows added: 3 + 3 = 6. If it stayed at 3,
        // the next request would ask for the same page again.
        QCOMPARE(model.nextOffset, 6);
        // The total follows the latest page, here from 10 to 12.
        QCOMPARE(model.totalCount, 12);
        QVector<file_info> mixed { file("c"), file("d") };
        QCOMPARE(model.AppendFiles(6, mixed, 12), 1);
        // c is dropped and d follows a, b and c, so it lands in row 3.
        QCOMPARE(model.FileAt(3).id, QStringLiteral("d"));
        // 6 + 2 = 8, though only one of the two files was new.
        QCOMPARE(model.nextOffset, 8);
    }

    void clearForgetsKeys()
    {
        StorageFileModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Clearing an empty model must not announce removed rows, as there is no valid range to
        // name.
        model.Clear();
        QCOMPARE(removed.count(), 0);
        QVector<file_info> page { file("a") };
        model.AppendFiles(0, page, 1);
        model.Clear();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.nextOffset, 0);
        QCOMPARE(model.totalCount, 0);
        QVector<file_info> again { file("a") };
        // The same file is taken in again, so Clear() has dropped the keys along with the rows.
        QCOMPARE(model.AppendFiles(0, again, 1), 1);
    }

    void rowsAndOutside()
    {
        StorageFileModel model;
        file_info f = file("a", 1536);
        // With this owner the text of column 1 is empty, as checked below.
        f.owner = -1;
        f.created = 4102444800LL; // past 2038: a 64-bit time
        QVector<file_info> page { f };
        model.AppendFiles(0, page, 1);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), StorageFileModel::tr("date"));
        QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("a.txt"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString());
        QVERIFY(model.data(model.index(0, 2)).toString().contains(QStringLiteral("2100")));
        // 1536 / 1024 = 1.5.
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("1.5 KB"));
        QVERIFY(!qvariant_cast<QIcon>(model.data(model.index(0, 0), Qt::DecorationRole)).isNull());
        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.index(0, 4).isValid());
        // A row outside the list gives a blank file with owner -1. That is also the mark of a
        // deleted file, so only the empty id tells the two apart.
        QCOMPARE(model.FileAt(5).owner, qint64(-1));
        QVERIFY(model.FileAt(5).id.isEmpty());
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    }

    void markDeleted()
    {
        StorageFileModel model;
        QVector<file_info> page { file("a"), file("b") };
        model.AppendFiles(0, page, 2);
        QVERIFY(!model.HasDeletedFile({ model.index(0, 0), model.index(1, 0) }));
        model.MarkFileDeleted(model.index(1, 0));
        // An invalid index is ignored, so a caller need not check for one first.
        model.MarkFileDeleted(QModelIndex());
        // One marked file among the indexes is enough.
        QVERIFY(model.HasDeletedFile({ model.index(0, 0), model.index(1, 0) }));
        QCOMPARE(model.FileAt(0).owner, qint64(7));
    }

    // Only the latest range's thumbnails are asked for, each address once;
    // deleted and expired files and files without a path are not.
    void thumbnailsOfTheLatestRange()
    {
        StorageFileModel model;
        file_info deleted = picture("d", "/thumb/deleted.png");
        deleted.owner = -1;
        // Only the id sets this one apart from the ordinary pictures.
        file_info expired = picture("AA", "/thumb/expired.png");
        // Rows 2 and 3 share one address but differ in type. Rows 4 to 6 are the deleted file, the
        // expired one and the one without a path.
        QVector<file_info> page { picture("p0", "/thumb/zero.png"),
                                  picture("p1", "/thumb/one.png"),
                                  picture("p2", "/thumb/shared.png"),
                                  picture("p3", "/thumb/shared.png", 3),
                                  deleted,
                                  expired,
                                  picture("p6", QString()) };
        model.AppendFiles(0, page, page.size());
        model.SetVisibleRange(0, 2, nullptr);
        // Follows at once, before the event loop has run, so the first range is replaced while
        // none of its requests has gone out.
        model.SetVisibleRange(2, 5, nullptr);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // An empty queue only means that the requests have been sent or dropped. The two waits
        // after it cover the replies.
        QTRY_COMPARE(model.PendingThumbnailCount(), 0);
        QVERIFY(testkit::waitClientQuiet());
        QTRY_COMPARE(model.ThumbnailsInFlight(), 0);
        QCOMPARE(thumbnailRequests("zero.png"), 0);
        QCOMPARE(thumbnailRequests("one.png"), 0);
        QCOMPARE(thumbnailRequests("shared.png"), 1);
        QCOMPARE(thumbnailRequests("deleted.png"), 0);
        QCOMPARE(thumbnailRequests("expired.png"), 0);
        // The total also catches a request for the file without a path, which has no name to count
        // by.
        QCOMPARE(service_->requestCount(), 1);
        QVERIFY(changed.count() >= 1);
        const QString address = StorageFileModel::ThumbnailAddress(model.FileAt(2));
        QVERIFY(model.HasThumbnail(address));
        // Row 3 gets its picture through the address it shares with row 2, without a request of
        // its own.
        QVERIFY(!qvariant_cast<QIcon>(model.data(model.index(3, 0), Qt::DecorationRole)).isNull());
        // Held in the model, it is not asked for again.
        model.SetVisibleRange(2, 2, nullptr);
        QTRY_COMPARE(model.PendingThumbnailCount(), 0);
        QCOMPARE(service_->requestCount(), 1);
    }

    // A picture on its way is not asked for a second time when the range
    // moves before it came.
    void thumbnailOnItsWayIsNotAskedTwice()
    {
        // Replaces the route from init(). The delay leaves time to move the range while the
        // picture is still out.
        service_->route("GET", "/r500x500/thumb/{name}",
                        TestReply::raw(pngBytes(), 200, "image/png").withDelay(1500));
        StorageFileModel model;
        QVector<file_info> page { picture("p0", "/thumb/slow.png") };
        model.AppendFiles(0, page, 1);
        model.SetVisibleRange(0, 1, nullptr);
        // From here the request has been sent and its reply is still to come, which is the state
        // this test is about.
        QTRY_COMPARE(model.ThumbnailsInFlight(), 1);
        model.SetVisibleRange(0, 1, nullptr);
        // The file is queued again although its picture is on the way. It is dropped when the
        // queue is worked off, so the count of requests below stays at 1.
        QCOMPARE(model.PendingThumbnailCount(), 1);
        QTRY_COMPARE(model.PendingThumbnailCount(), 0);
        QTRY_COMPARE(model.ThumbnailsInFlight(), 0);
        QCOMPARE(thumbnailRequests("slow.png"), 1);
        // The file was new, so AppendFiles() left it in the page, and its address can be taken
        // from there.
        QVERIFY(model.HasThumbnail(StorageFileModel::ThumbnailAddress(page.first())));
    }
};

ZENTRO_TEST_MAIN(TestStorageModel)
#include "tst_storagemodel.moc"
