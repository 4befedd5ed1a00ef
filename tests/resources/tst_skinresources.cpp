/*
 * Checks the images compiled into the program against the skin manifest, and the emoji, emoticon
 * and sound files in the resources folder on disk. The manifest is parsed once and shared by the
 * tests, some of which get one table row per image, edition or album set from their data function.
 * The image tests compare what the resource loader returns with the sizes, cells and frames the
 * manifest states, and a set comparison finds images that only one side knows. The skin folder a
 * test selects stays in force for later loads, so it is put back after every test.
 */
#include "SkinManifest.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// Parsed on the first call and kept until the program ends, so the indexes that
// resourceImage_data() hands out and the pointers from Find() stay valid in all tests.
const SkinManifest& manifest()
{
    static const SkinManifest m = SkinManifest::Read(QStringLiteral(ZENTRO_SKIN_MANIFEST));
    return m;
}

QString resourcesDir()
{
    return QStringLiteral(ZENTRO_RESOURCES_DIR);
}

// True at the first pixel that is not fully transparent. QRect's right() and bottom() are the last
// column and row inside it, hence the <= in both loops. The rectangle is not clipped, so it has to
// lie within the image.
bool hasInk(const QImage& image, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// The program-folder emoji list, read as the image cache reads it.
QMap<int, QStringList> readEmojiList(const QByteArray& data)
{
    QMap<int, QStringList> lists;
    // Category 0 is outside the accepted 1 to 7, so lines before the first header are dropped.
    int category = 0;
    // The text ends at the first NUL byte; without one, indexOf() gives -1 and all the data is
    // used.
    const QByteArray text = data.left(data.indexOf('\0') < 0 ? data.size() : data.indexOf('\0'));
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('['))) {
            // "[3]" becomes 3. A header that is not a number gives 0, and the lines below it are
            // skipped until the next header.
            category = QString(line).remove(QLatin1Char('[')).remove(QLatin1Char(']')).trimmed().toInt();
            continue;
        }
        // simplified() also takes off the carriage return that splitting at '\n' leaves on a line
        // ending in CR LF.
        if (category >= 1 && category <= 7)
            lists[category].append(line.simplified());
    }
    // A category with a header but no lines gets no key, which is how emojiFolder() notices an
    // empty tab.
    return lists;
}

} // namespace

// Every image of the skin manifest, as the program loads it from its
// compiled resources, and the files of the program folder.
class TestSkinResources : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before the data functions and skips the tests if it fails, so an unreadable
    // or cut-off manifest stops the run here instead of giving tables with few rows.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY2(manifest().error.isEmpty(), qPrintable(manifest().error));
        QVERIFY(manifest().entries.size() > 250);
    }

    // Runs after each test and each table row. A failed QCOMPARE returns from the test at once, so
    // a reset at the end of the test itself would not be reached.
    void cleanup()
    {
        SetDpiScaleFactor(1.0f);
        SetSkinFolder(QString());
    }

    // The row carries the index rather than the entry, because a test column needs a type known to
    // Qt's meta-type system. The path as row name tells which image failed.
    void resourceImage_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < manifest().entries.size(); ++i) {
            const SkinEntry& e = manifest().entries[i];
            if (e.isResource() && !e.isDiskFile())
                QTest::newRow(qPrintable(e.path)) << i;
        }
    }

    // Size and cells as the manifest gives them: every cell drawn, and
    // nothing between the cells, so no cut takes in its neighbour.
    void resourceImage()
    {
        QFETCH(int, index);
        const SkinEntry& e = manifest().entries[index];
        if (e.isIco()) {
            QImageReader reader(QStringLiteral(":/Zentro/image/") + e.path);
            QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
            // A set, so neither the order of the pictures in the file nor two of the same side
            // length matters. The width alone is enough since each picture was just found to be
            // square.
            QSet<int> sides;
            for (int i = 0; i < reader.imageCount(); ++i) {
                QVERIFY(reader.jumpToImage(i));
                const QImage image = reader.read();
                QVERIFY(!image.isNull());
                QCOMPARE(image.width(), image.height());
                sides.insert(image.width());
            }
            QCOMPARE(sides, QSet<int>(e.iconSizes.begin(), e.iconSizes.end()));
            return;
        }
        const QPixmap pixmap = ResourcePixmap(e.path);
        QVERIFY2(!pixmap.isNull(), "missing from the resources");
        QCOMPARE(pixmap.size(), e.size);
        // For an animation only the size and the frame count are checked. An entry without a
        // "frames" option counts as 0 frames and so fails here.
        if (e.path.endsWith(QLatin1String(".gif"))) {
            QImageReader reader(QStringLiteral(":/Zentro/image/") + e.path);
            QVERIFY(reader.supportsAnimation());
            QCOMPARE(reader.imageCount(), e.options.value(QStringLiteral("frames")).toInt());
            return;
        }
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QVector<int> blank = e.blankCells();
        // One bit per pixel marks what the cells cover. Cells that overlap set the same bit again,
        // which does no harm to the check below.
        QImage covered(image.size(), QImage::Format_Mono);
        covered.fill(0);
        // Cells are numbered through all rows, as blankCells() expects: with three cells in the
        // first row, the second row starts at 3. Blank cells need no ink but still count and still
        // cover their area.
        int n = 0;
        for (const QVector<QRect>& row : e.cells) {
            for (const QRect& cell : row) {
                if (!blank.contains(n))
                    QVERIFY2(hasInk(image, cell), qPrintable(QStringLiteral("cell %1 is empty").arg(n)));
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x)
                        covered.setPixel(x, y, 1);
                ++n;
            }
        }
        QCOMPARE(n, e.cellCount());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!covered.pixelIndex(x, y))
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                             qPrintable(QStringLiteral("ink outside the cells at %1,%2").arg(x).arg(y)));
    }

    // The bundle holds the manifest's images and nothing else under the image root.
    void bundleMatchesManifest()
    {
        QSet<QString> expected;
        for (const SkinEntry& e : manifest().entries)
            if (e.isResource() && !e.isDiskFile())
                expected.insert(e.path);
        QSet<QString> found;
        QDirIterator it(QStringLiteral(":/Zentro/image"), QDir::Files, QDirIterator::Subdirectories);
        // Cutting the prefix with its slash turns ":/Zentro/image/a/b.png" into "a/b.png", the
        // form of the manifest's paths.
        while (it.hasNext())
            found.insert(it.next().mid(QStringLiteral(":/Zentro/image/").size()));
        // The first difference names bundled files the manifest lacks, the second manifest images
        // that are not bundled.
        QCOMPARE(found - expected, QSet<QString>());
        QCOMPARE(expected - found, QSet<QString>());
    }

    // Editions that ship their own copy find it first; the standard edition
    // has no sign-in background (its sign-in window is white).
    void editionImages()
    {
        QVERIFY(ResourcePixmap(QStringLiteral("bg_login.png")).isNull());
        SetSkinFolder(QStringLiteral("customer/qbmessenger/"));
        QCOMPARE(ResourcePixmap(QStringLiteral("img_logo.png")).size(), QSize(210, 116));
        QCOMPARE(ResourcePixmap(QStringLiteral("bg_login.png")).size(), QSize(320, 550));
        // Compared with the entry of the plain name, not one under the edition's folder. Find()'s
        // result is used directly, so both names looked up in this test have to stay in the
        // manifest.
        QCOMPARE(ResourcePixmap(QStringLiteral("btn_back.png")).size(),
                 manifest().Find(QStringLiteral("btn_back.png"))->size);
        // The same name must now give the standard picture, so a pixmap loaded under the edition's
        // folder may not be returned for it.
        SetSkinFolder(QString());
        QCOMPARE(ResourcePixmap(QStringLiteral("img_logo.png")).size(),
                 manifest().Find(QStringLiteral("img_logo.png"))->size);
    }

    // The tray takes 16 x 16 and 32 x 32 pictures out of the .ico files,
    // loaded as the program loads them: from the edition's image folder, with
    // no fallback to the standard icons.
    void trayIconSizes_data()
    {
        QTest::addColumn<QString>("folder");
        // Every edition's folder, as the configuration gives it.
        for (int edition = 0; edition <= 7; ++edition)
            QTest::newRow(qPrintable(QStringLiteral("edition %1").arg(edition)))
                << AppConfig::ImageFolderOf(edition);
    }

    void trayIconSizes()
    {
        QFETCH(QString, folder);
        for (const char* name :
             { "icon_main", "icon_new", "icon_empty", "icon_new_empty", "icon_logout", "icon_lock" }) {
            // cleanPath() folds the double slash that an empty folder, or one ending in a slash,
            // leaves in the middle of the path.
            const QIcon icon(QDir::cleanPath(QStringLiteral(":/Zentro/image/%1/%2.ico").arg(folder, name)));
            QVERIFY2(!icon.isNull(), qPrintable(folder + name));
            // QIcon may return a smaller pixmap than asked for but does not scale one up, so equal
            // sizes prove that the file holds a large enough picture.
            QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
            QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
        }
    }

    // The emoji list parses into the seven picker tabs, every listed emoji
    // has its picture, and each tab's button emoji is in its own tab.
    void emojiFolder()
    {
        QFile list(resourcesDir() + QStringLiteral("/image/emoji/emoji.dat"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QMap<int, QStringList> lists = readEmojiList(list.readAll());
        QCOMPARE(lists.keys(), QList<int>({ 1, 2, 3, 4, 5, 6, 7 }));
        // The manifest describes all emoji pictures by this one entry; "<hex>" is part of its
        // literal name.
        const SkinEntry* entry = manifest().Find(QStringLiteral("disk:image/emoji/<hex>.png"));
        QVERIFY(entry);
        QSet<QString> listed;
        for (const QStringList& l : lists) {
            for (const QString& hex : l) {
                // Each name must be a single hexadecimal number, such as 1f600; names joining
                // several code points would fail.
                bool ok = false;
                hex.toUInt(&ok, 16);
                QVERIFY2(ok, qPrintable(hex));
                QVERIFY2(!listed.contains(hex), qPrintable(hex + " listed twice"));
                listed.insert(hex);
                const QImage image(resourcesDir() + QStringLiteral("/image/emoji/%1.png").arg(hex));
                QVERIFY2(!image.isNull(), qPrintable(hex));
                QCOMPARE(image.size(), entry->size);
            }
        }
        // In tab order: index 0 belongs to category 1, index 6 to category 7.
        const QStringList tabs = { "1f600", "1f332", "1f354", "1f389", "1f3c0", "1f3e2", "1f197" };
        for (int i = 0; i < tabs.size(); ++i)
            QVERIFY2(lists.value(i + 1).contains(tabs[i]), qPrintable(tabs[i]));
        // No picture without a line: the cache would load it but no tab shows it.
        const QStringList files
            = QDir(resourcesDir() + QStringLiteral("/image/emoji")).entryList({ "*.png" });
        // Comparing counts is enough, because the loop has shown that every listed name is unique
        // and has its file.
        QCOMPARE(files.size(), listed.size());
    }

    // Every sub-folder of a program folder's "image/custom" is an album; the
    // two editions with named albums carry exactly the folders they name.
    void emoticonAlbums_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("standard") << QString() << QStringList();
        // The names are built in the order entryList() sorts them. That works for single digits
        // only, since "qb_10" would sort before "qb_2".
        QStringList qb, tarvo;
        for (int n = 1; n <= 8; ++n)
            qb << QStringLiteral("qb_%1").arg(n);
        for (int n = 1; n <= 6; ++n)
            tarvo << QStringLiteral("tarvo_%1").arg(n);
        QTest::newRow("qbmessenger") << "customer/qbmessenger/" << qb;
        QTest::newRow("tarvotalk") << "customer/tarvotalk/" << tarvo;
    }

    void emoticonAlbums()
    {
        QFETCH(QString, programFolder);
        QFETCH(QStringList, names);
        // programFolder is empty or ends with its own slash, so both forms give a proper path.
        const QDir custom(resourcesDir() + QLatin1Char('/') + programFolder + QStringLiteral("image/custom"));
        const QStringList albums = custom.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(!albums.isEmpty());
        QVERIFY(albums.size() <= 50);
        // An empty list means that the album names are free, as in the standard row.
        if (!names.isEmpty())
            QCOMPARE(albums, names);
        for (const QString& album : albums) {
            // No name filter is set, so every file in an album has to load as a 100 x 100 picture.
            const QStringList pictures = QDir(custom.filePath(album)).entryList(QDir::Files, QDir::Name);
            QVERIFY2(!pictures.isEmpty(), qPrintable(album));
            for (const QString& picture : pictures)
                QCOMPARE(LoadPixmapFromFile(custom.filePath(album + QLatin1Char('/') + picture)).size(),
                         QSize(100, 100));
        }
    }

    void notificationSounds()
    {
        for (int n = 1; n <= 4; ++n) {
            QFile wav(resourcesDir() + QStringLiteral("/sound/%1.wav").arg(n));
            QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(wav.fileName()));
            const QByteArray d = wav.readAll();
            // The fixed offsets below need the plain 44-byte header: format at 20, sample rate at
            // 24, bytes per second at 28, "data" at 36 and its size at 40. The length is checked
            // first so that these reads stay inside the array.
            QVERIFY(d.size() > 44);
            QCOMPARE(d.left(4), QByteArray("RIFF"));
            QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 20), quint16(1)); // PCM
            const quint32 rate = qFromLittleEndian<quint32>(d.constData() + 24);
            const quint32 bytesPerSecond = qFromLittleEndian<quint32>(d.constData() + 28);
            const quint32 dataSize = qFromLittleEndian<quint32>(d.constData() + 40);
            QCOMPARE(d.mid(36, 4), QByteArray("data"));
            // The samples must run to the end of the file; a further chunk after them would fail
            // here.
            QCOMPARE(int(dataSize), d.size() - 44);
            QVERIFY(rate >= 8000);
            // For example, 22050 bytes at 44100 bytes per second last 0.5 s. A rate of 0 gives
            // infinity, which the upper limit rejects.
            const double seconds = double(dataSize) / bytesPerSecond;
            QVERIFY2(seconds > 0.05 && seconds < 1.0, qPrintable(QString::number(seconds)));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included below
// it.
ZENTRO_TEST_MAIN(TestSkinResources)
#include "tst_skinresources.moc"
