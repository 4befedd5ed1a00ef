/*
 * Checks the program's own image reading and writing against Qt's in two ways: which image
 * plug-ins a read brings into the process, and whether pixels, sizes and encoded bytes agree. The
 * plug-in check compares the loaded libraries before and after one read, so it must run before the
 * tests that let Qt guess a format. The other tests take pictures from the resources, from
 * fixtures or from files built in memory, read them by both routes and compare the results.
 * Helpers that build broken icon directories supply the cases where only the program's own result
 * is fixed.
 */
#include "TestMain.h"
#include "common/ImageFormats.h"
#include "common/ResourcePngFormat.h"
#include "common/SkinImages.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The image plug-ins this process has loaded, by file name.
QSet<QString> loadedPlugins()
{
    // Reads the list of mapped files that Linux keeps for the process. A library is mapped in
    // several pieces and so appears on several lines, which the set folds into one name. If the
    // list can't be opened the result is empty, the same as when nothing is loaded.
    QSet<QString> names;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // Keeps what follows the last slash, so a path ending in "/imageformats/libqjpeg.so" gives
        // "libqjpeg.so", the form installedPlugins() returns.
        if (line.contains("/imageformats/"))
            names << QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
    }
    return names;
}

// Collects bare file names from every library path, so that they can be compared with those of
// loadedPlugins(). A path without an imageformats folder adds nothing.
QSet<QString> installedPlugins()
{
    QSet<QString> names;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString& name : folder.entryList({ QStringLiteral("*.so") }, QDir::Files))
            names << name;
    }
    return names;
}

// A file that can't be opened gives the same empty result as an empty file, so callers notice a
// missing one only through the checks that follow.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes with Qt's writer, to have input that does not depend on the code under test. A failed
// write gives an empty array, even if some bytes had already reached the buffer.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

QImage filled(int edge, const QColor& colour)
{
    // A new QImage holds undefined pixels until it is filled.
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// One picture of an ICO file made here: its bytes and what its directory
// entry says of them.
struct IcoPart
{
    QByteArray bytes;
    // Written to the directory as both width and height; nothing ties it to the real size of the
    // picture. The field is one byte, so 256 would be stored as 0.
    int edge = 16;
    // Colour depth as the directory states it, which may differ from the picture's own. The tests
    // use it to decide between two pictures of one size.
    int bitCount = 32;
    qint64 offset = -1; // where the directory says it is; -1: where it is put
    qint64 size = -1; // the size the directory gives; -1: its own
};

// Builds an icon file from a 6-byte header, one 16-byte entry per part and then the pictures end
// to end. The claimed count changes only the number in the header: with one part and 200 claimed,
// the file still has room for a single entry.
QByteArray icoFile(const QList<IcoPart>& parts, int claimed = -1)
{
    // Filled with zeros, so the fields not set below, such as the reserved ones, are zero. The
    // array must not be resized while the pointer into it is in use.
    QByteArray out(6 + 16 * parts.size(), '\0');
    auto* data = reinterpret_cast<uchar*>(out.data());
    qToLittleEndian<quint16>(1, data + 2);
    qToLittleEndian<quint16>(quint16(claimed < 0 ? parts.size() : claimed), data + 4);
    QByteArray pictures;
    for (int i = 0; i < parts.size(); ++i) {
        const IcoPart& part = parts.at(i);
        uchar* entry = reinterpret_cast<uchar*>(out.data()) + 6 + 16 * i;
        entry[0] = uchar(part.edge);
        entry[1] = uchar(part.edge);
        qToLittleEndian<quint16>(1, entry + 4);
        qToLittleEndian<quint16>(quint16(part.bitCount), entry + 6);
        qToLittleEndian<quint32>(quint32(part.size < 0 ? part.bytes.size() : part.size), entry + 8);
        // The place where this picture will really land. With two parts the first is at 6 + 32 =
        // 38, and the second at 38 plus the size of the first.
        const qint64 at = 6 + 16 * parts.size() + pictures.size();
        // An offset given in the part goes only into the directory; the bytes are still appended
        // at the computed place.
        qToLittleEndian<quint32>(quint32(part.offset < 0 ? at : part.offset), entry + 12);
        pictures += part.bytes;
    }
    return out + pictures;
}

// The picture of a one-picture ICO file that Qt wrote (a device-independent
// bitmap, not a PNG).
QByteArray bitmapOfIco(const QImage& image)
{
    const QByteArray ico = encoded(image, "ico");
    // 22 bytes are the header and one entry, the least needed to read the two fields below.
    if (ico.size() < 22)
        return QByteArray();
    const auto* data = reinterpret_cast<const uchar*>(ico.constData());
    // The only entry begins at byte 6, so its size field is at 6 + 8 = 14 and its offset field at
    // 6 + 12 = 18.
    return ico.mid(int(qFromLittleEndian<quint32>(data + 18)), int(qFromLittleEndian<quint32>(data + 14)));
}

// Opening for writing empties an existing file, so one path can serve row after row. A short write
// counts as a failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// QImage's comparison also takes the pixel format into account, so both sides are brought to the
// same one first.
QImage iconImage(const QIcon& icon, const QSize& size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// One value for each way of reading or writing that readsLoadOnlyTheFormatNamed() tries; each
// needs its own case in the switch there.
enum Read { SkinPicture, IconFile, NamedFile, PngBytes, ByNameAlone, StyleSheet, JpegBytes, JpegWritten };

} // namespace
// Needed to use the enum as a test data column. It stands outside the namespace because the macro
// specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Read)

// Pictures read with their format named: only that format's reader is
// asked, and what they read is what Qt's own guess reads.
class TestImageFormats : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        // Registers the resources explicitly, which is needed when they are linked from a static
        // library. The tests below read their pictures from them.
        Q_INIT_RESOURCE(zentro);
        UseResourcePngFormat(); // as the program does at its start
        QVERIFY(dir_.isValid());
    }

    // Runs first: a read that guesses loads every plug-in, and a loaded
    // plug-in stays loaded, so each row finds only what the rows before
    // it loaded. The JPEG reader is the one plug-in a row may load.
    void readsLoadOnlyTheFormatNamed_data()
    {
        // An empty "allowed" means that the row may load no plug-in at all.
        QTest::addColumn<Read>("read");
        QTest::addColumn<QString>("allowed");
        QTest::newRow("skin picture") << SkinPicture << QString();
        QTest::newRow("ICO file of PNG pictures") << IconFile << QString();
        QTest::newRow("local PNG file") << NamedFile << QString();
        QTest::newRow("PNG bytes") << PngBytes << QString();
        QTest::newRow("resource by its name alone (QIcon, QPixmap)") << ByNameAlone << QString();
        QTest::newRow("style sheet picture") << StyleSheet << QString();
        QTest::newRow("JPEG bytes") << JpegBytes << QStringLiteral("libqjpeg.so");
        QTest::newRow("JPEG written") << JpegWritten << QStringLiteral("libqjpeg.so");
    }

    void readsLoadOnlyTheFormatNamed()
    {
        QFETCH(Read, read);
        QFETCH(QString, allowed);
        // With only the allowed plug-in installed, or none, no read could load a wrong one and the
        // row would pass without proving anything, so it is skipped.
        QSet<QString> others = installedPlugins();
        others.remove(allowed);
        if (others.isEmpty())
            QSKIP("no image plug-in installed that a read could load in vain");
        // Taken just before the read, so what earlier rows loaded is subtracted. If the JPEG
        // reader is already in, the JPEG rows find nothing new and still pass: a plug-in is
        // allowed, not required.
        const QSet<QString> before = loadedPlugins();
        switch (read) {
        case SkinPicture:
            QVERIFY(!ResourcePixmap(QStringLiteral("btn_login.png")).isNull());
            break;
        case IconFile:
            QCOMPARE(ReadIconFile(QStringLiteral(":/Zentro/image/icon_main.ico")).availableSizes().size(), 4);
            break;
        case NamedFile: {
            // Copies a resource to disk, so that this row goes through a real file and not through
            // the resource system.
            const QString path = dir_.filePath(QStringLiteral("copy.png"));
            QVERIFY(writeFile(path, fileBytes(QStringLiteral(":/Zentro/image/divider.png"))));
            QVERIFY(!LoadPixmapFromFile(path).isNull());
            break;
        }
        case PngBytes:
            QVERIFY(!ReadImageBytes(fileBytes(QStringLiteral(":/Zentro/image/divider.png"))).isNull());
            break;
        case ByNameAlone:
            QVERIFY(!QPixmap(QStringLiteral(":/Zentro/image/scroll_up.png")).isNull());
            // A QIcon may put off reading its file until a pixmap is asked for, so the pixmap is
            // requested here to force the read.
            QVERIFY(!QIcon(QStringLiteral(":/Zentro/image/scroll_down.png")).pixmap(QSize(16, 16)).isNull());
            QCOMPARE(QImageReader(QStringLiteral(":/Zentro/image/divider.png")).size(), QSize(5, 30));
            break;
        case StyleSheet: {
            QLabel label;
            label.setStyleSheet(QStringLiteral("QLabel { border-image: url(:/Zentro/image/scroll_left.png); "
                                               "image: url(:/Zentro/image/scroll_right.png); }"));
            label.resize(40, 40);
            // grab() paints the label without showing it, which makes the style use its pictures.
            // The size set above gives them an area to be drawn in.
            QVERIFY(!label.grab().isNull());
            break;
        }
        case JpegBytes:
            QCOMPARE(
                ReadImageBytes(fileBytes(QStringLiteral(ZENTRO_COMMON_FIXTURE_DIR "/picture.jpg"))).size(),
                QSize(12, 8));
            break;
        case JpegWritten:
            // These three bytes open a JPEG stream, so the row fails on empty output as well as on
            // another format.
            QVERIFY(EncodeImage(filled(8, Qt::red), "jpg", 100).startsWith("\xff\xd8\xff"));
            break;
        }
        // Only what this row loaded, less the allowed plug-in, counts against it. The names left
        // over become the failure message.
        const QSet<QString> loaded = loadedPlugins() - before;
        QSet<QString> unwanted = loaded;
        unwanted.remove(allowed);
        QVERIFY2(unwanted.isEmpty(), qPrintable(QStringList(unwanted.values()).join(QLatin1Char(' '))));
    }

    // Every icon file of the bundle: the same sizes and pixels as Qt's own
    // reader gives.
    void iconFilesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("path");
        // The rows come from the resources at run time, so an icon added to the bundle is tested
        // without a change here.
        QDirIterator it(QStringLiteral(":/Zentro/image"), { QStringLiteral("*.ico") }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void iconFilesReadAsQtReadsThem()
    {
        QFETCH(QString, path);
        const QIcon qt(path);
        const QIcon ours = ReadIconFile(path);
        // Without this check, two readers that both failed would give equal empty lists and the
        // test would pass.
        QVERIFY(!qt.availableSizes().isEmpty());
        // Compares the order of the sizes too, and has to hold before the loop, which asks both
        // icons for each size in turn.
        QCOMPARE(ours.availableSizes(), qt.availableSizes());
        for (const QSize& size : qt.availableSizes())
            QVERIFY2(iconImage(ours, size) == iconImage(qt, size),
                     qPrintable(QStringLiteral("%1 px").arg(size.width())));
    }

    // Pictures of other kinds beside the PNG ones, and directories that lie.
    void iconFileParts_data()
    {
        // Each picture has its own colour, so the colour of a result tells which part was kept.
        const QByteArray red16 = encoded(filled(16, Qt::red), "png");
        const QByteArray blue32 = encoded(filled(32, Qt::blue), "png");
        const QByteArray green16 = bitmapOfIco(filled(16, Qt::green));
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("edges"); // of the pictures read, in order
        QTest::addColumn<QList<QRgb>>("colours");
        QTest::addColumn<bool>("asQt"); // the same as Qt's own reader reads

        // Two parts claim 16 pixels: the red one at 8 bits and the green one at 32. Green replaces
        // red although it comes later, and blue stays because its size is its own.
        QTest::newRow("PNG and bitmap pictures, the one of more colours kept")
            << icoFile({ { red16, 16, 8 }, { green16, 16, 32 }, { blue32, 32, 32 } }) << QList<int> { 16, 32 }
            << QList<QRgb> { qRgb(0, 255, 0), qRgb(0, 0, 255) } << true;
        QTest::newRow("of equal colours the first kept")
            << icoFile({ { red16, 16, 32 }, { green16, 16, 32 } }) << QList<int> { 16 }
            << QList<QRgb> { qRgb(255, 0, 0) } << true;
        // The count is wrong as a whole, so nothing is read, not even the one good picture.
        QTest::newRow("directory of more entries than the file holds")
            << icoFile({ { red16, 16, 32 } }, 200) << QList<int>() << QList<QRgb>() << false;
        // Only the entry pointing outside the file is dropped; the good one after it is still
        // read.
        QTest::newRow("picture past the end")
            << icoFile({ { red16, 16, 32, 100000 }, { blue32, 32, 32 } }) << QList<int> { 32 }
            << QList<QRgb> { qRgb(0, 0, 255) } << false;
        // The first picture starts at 38, and 38 + 0xfffffff0 wraps round to 22 in 32 bits, which
        // would seem to lie inside the file. The end has to be worked out in a wider type or by
        // subtraction.
        QTest::newRow("size running over the end")
            << icoFile({ { red16, 16, 32, -1, 0xfffffff0 }, { blue32, 32, 32 } }) << QList<int> { 32 }
            << QList<QRgb> { qRgb(0, 0, 255) } << false;
        // The name says icon but the bytes hold no icon directory, so the result is empty rather
        // than the PNG picture.
        QTest::newRow("a PNG file named .ico") << red16 << QList<int>() << QList<QRgb>() << false;
        QTest::newRow("empty file") << QByteArray() << QList<int>() << QList<QRgb>() << false;
    }

    void iconFileParts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, edges);
        QFETCH(QList<QRgb>, colours);
        QFETCH(bool, asQt);
        // Every row writes to this same path, replacing the file of the row before.
        const QString path = dir_.filePath(QStringLiteral("made.ico"));
        QVERIFY(writeFile(path, file));
        const QIcon icon = ReadIconFile(path);
        QList<int> read;
        for (const QSize& size : icon.availableSizes())
            read << size.width();
        // Must come before the colour loop, which relies on each expected size being present.
        QCOMPARE(read, edges);
        // Samples the centre pixel, (16, 16) for an edge of 32. qRgb() gives full alpha, so a
        // picture that came out transparent fails as well.
        for (int i = 0; i < edges.size(); ++i)
            QCOMPARE(iconImage(icon, QSize(edges[i], edges[i])).pixel(edges[i] / 2, edges[i] / 2),
                     colours[i]);
        // For the damaged files only the result above is fixed, and Qt's reader is not consulted.
        if (asQt) {
            const QIcon qt(path);
            QCOMPARE(icon.availableSizes(), qt.availableSizes());
            for (const QSize& size : qt.availableSizes())
                QVERIFY(iconImage(icon, size) == iconImage(qt, size));
        }
    }

    // The bytes' own format, and one that is not known here left to Qt.
    void bytesReadAsQtReadsThem_data()
    {
        // One flat colour, with three different channel values so that swapped channels would
        // show.
        const QImage image = filled(8, QColor(10, 120, 230));
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format"); // the one the bytes begin with; empty: not known here
        QTest::newRow("PNG") << encoded(image, "png") << QByteArray("png");
        QTest::newRow("JPEG") << fileBytes(QStringLiteral(ZENTRO_COMMON_FIXTURE_DIR "/picture.jpg"))
                              << QByteArray("jpeg");
        QTest::newRow("BMP") << encoded(image, "bmp") << QByteArray("bmp");
        QTest::newRow("GIF") << QByteArray::fromBase64("R0lGODlhAQABAIAAAAUEBAAAACwAAAAAAQABAAACAkQBADs=")
                             << QByteArray("gif");
        // The format is expected to come back empty, yet the picture must still be read, so an
        // unknown format may not be treated as a failure.
        QTest::newRow("PPM, left to Qt") << encoded(image, "ppm") << QByteArray();
        // These two letters also begin a bitmap file, but two bytes are too few to name the
        // format.
        QTest::newRow("not a picture") << QByteArray("BM") << QByteArray();
    }

    void bytesReadAsQtReadsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QCOMPARE(ImageFormatOfBytes(bytes), format);
        // fromData() guesses the format from the content. For bytes that are no picture both sides
        // are null images, which compare equal.
        QCOMPARE(ReadImageBytes(bytes), QImage::fromData(bytes));
    }

    // What the format's own writer writes is what Qt's writer writes.
    void encodedAsQtWritesIt_data()
    {
        // A quality of -1 asks for the format's default. The upper-case name checks that case does
        // not matter.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("quality");
        QTest::newRow("JPEG at 100") << QByteArray("jpg") << 100;
        QTest::newRow("JPEG at its default") << QByteArray("JPG") << -1;
        QTest::newRow("PNG (built into Qt)") << QByteArray("png") << -1;
        QTest::newRow("no such format") << QByteArray("nosuch") << -1;
    }

    void encodedAsQtWritesIt()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, quality);
        QImage image(24, 16, QImage::Format_ARGB32);
        // The ground is partly transparent, so formats with and without an alpha channel are both
        // put to the test.
        image.fill(QColor(30, 140, 90, 200));
        // Draws an opaque slanting line that starts again at the top after 16 columns: x = 20
        // lands on row 4 with blue at 200. The highest blue is 230, which still fits in a byte.
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, x % 16, qRgba(250, 20, x * 10, 255));
        QByteArray qt;
        QBuffer buffer(&qt);
        buffer.open(QIODevice::WriteOnly);
        // The result of save() is not needed: for the unknown format nothing is written, and the
        // empty array is what EncodeImage() has to match.
        image.save(&buffer, format.constData(), quality);
        QCOMPARE(EncodeImage(image, format, quality), qt);
        // A null image must give empty bytes for every format in the table.
        QCOMPARE(EncodeImage(QImage(), format, quality), QByteArray());
    }

    // A resource read by name alone goes through the program's own reader:
    // the same pixels; a file outside the resources still goes by its content.
    void resourceByNameAsNamed()
    {
        const QString path = QStringLiteral(":/Zentro/image/btn_login.png");
        // Comes first because two null images would compare equal below.
        QVERIFY(!ReadImageFile(path).isNull());
        QCOMPARE(QImage(path), ReadImageFile(path));
        QCOMPARE(QPixmap(path).toImage(), ReadPixmapFile(path).toImage());
        // The name says PNG and the content is JPEG. Getting the 12 by 8 size from both calls
        // shows that the suffix does not decide for files on disk.
        const QString jpegNamedPng = dir_.filePath(QStringLiteral("photo.png"));
        QVERIFY(writeFile(jpegNamedPng, fileBytes(QStringLiteral(ZENTRO_COMMON_FIXTURE_DIR "/picture.jpg"))));
        QCOMPARE(QImage(jpegNamedPng).size(), QSize(12, 8));
        QCOMPARE(LoadPixmapFromFile(jpegNamedPng).size(), QSize(12, 8));
    }
};

// The generated meta-object code is included after the class, since the Q_OBJECT class is defined
// in this .cpp and not in a header.
ZENTRO_TEST_MAIN(TestImageFormats)
#include "tst_imageformats.moc"
