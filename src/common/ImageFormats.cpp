/*
 * Reads and writes pictures through the plug-in of one named format instead of letting Qt try them
 * all. The name comes from the caller, the file's suffix or the leading bytes, and the reader then
 * runs with detection off; only bytes of an unrecognised kind are left to Qt's own detection.
 * Encoding looks up the plug-in that writes the format, remembers it, and uses QImageWriter when
 * there is none. Failure shows as a null image, an icon without pictures or empty bytes, so
 * callers have to test the result.
 */
#include "common/ImageFormats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QList>
#include <QPluginLoader>
#include <QSize>
#include <QtEndian>

#include <memory>

namespace {

// Asks no plug-in but the named format's own.
void nameFormat(QImageReader& reader, const QByteArray& format)
{
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

QImage readNamed(QIODevice* device, const QByteArray& format)
{
    // Without a name there is no plug-in to ask, so a file without a suffix gives a null image
    // unless the caller names its format.
    if (format.isEmpty())
        return QImage();
    QImageReader reader(device);
    nameFormat(reader, format);
    return reader.read();
}

QImage readNamedBytes(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readNamed(&buffer, format);
}

// The array also holds a terminating zero, which is why the comparisons take exactly 8 bytes of
// it.
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// One picture's entry in an ICO file's directory.
struct IcoEntry
{
    int bitCount = 0;
    quint32 size = 0;
    // Counted from the start of the file, not from the end of the directory.
    quint32 offset = 0;
};

// The directory of an ICO file; empty when the bytes are not one.
QList<IcoEntry> icoDirectory(const QByteArray& bytes)
{
    QList<IcoEntry> entries;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // The length is tested first, as the reads after it need the 6-byte header: a zero, the type
    // (1 for icons) and the number of pictures, each 16 bits, little-endian.
    if (bytes.size() < 6 || qFromLittleEndian<quint16>(data) != 0
        || qFromLittleEndian<quint16>(data + 2) != 1)
        return entries;
    const int count = qFromLittleEndian<quint16>(data + 4);
    // Each entry takes 16 bytes, so two pictures need at least 38. A directory cut short gives no
    // entries at all, not the first few.
    if (bytes.size() < 6 + 16 * count)
        return entries;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = data + 6 + 16 * i;
        IcoEntry e;
        e.bitCount = qFromLittleEndian<quint16>(entry + 6);
        e.size = qFromLittleEndian<quint32>(entry + 8);
        e.offset = qFromLittleEndian<quint32>(entry + 12);
        entries << e;
    }
    return entries;
}

// The pictures of an ICO file. Its PNG pictures are read here, as PNG:
// Qt's ICO reader hands them to a reader that guesses. Any other picture is
// read by the ICO reader itself; bytes that are no ICO file give none.
QList<QImage> icoImages(const QString& path)
{
    QList<QImage> images;
    QList<int> depths;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return images;
    const QByteArray bytes = file.readAll();
    const QList<IcoEntry> entries = icoDirectory(bytes);
    for (int i = 0; i < entries.size(); ++i) {
        const IcoEntry& e = entries.at(i);
        // Subtracting, after the offset is known to be within the file, avoids the 32-bit overflow
        // that offset + size could have. In a file of 1000 bytes, offset 900 with size 200 is
        // skipped, since only 100 bytes remain.
        if (e.offset > quint32(bytes.size()) || e.size > quint32(bytes.size()) - e.offset)
            continue;
        const QByteArray picture = bytes.mid(int(e.offset), int(e.size));
        QImage image;
        if (picture.startsWith(QByteArray::fromRawData(kPngSignature, 8))) {
            image = readNamedBytes(picture, "png");
        } else {
            // The ICO reader needs the whole file, not the cut-out picture, because jumpToImage
            // counts the entries of the directory. For the same reason i must stay the directory
            // index even when earlier entries were skipped.
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            nameFormat(reader, "ico");
            if (reader.jumpToImage(i))
                image = reader.read();
        }
        if (image.isNull())
            continue;
        // Of two pictures of one size the one of more colours is kept.
        int same = 0;
        // Ends at images.size() when no kept picture has this size. With a 32x32 picture of 8 bits
        // kept, one of 32 bits takes its place; at equal depth the first stays. images and depths
        // run in parallel and must change together.
        while (same < images.size() && images.at(same).size() != image.size())
            ++same;
        if (same == images.size()) {
            images << image;
            depths << e.bitCount;
        } else if (e.bitCount > depths.at(same)) {
            images[same] = image;
            depths[same] = e.bitCount;
        }
    }
    return images;
}

// The installed plug-in that writes the format, found by the names its
// file's description gives, so that only it is loaded; null when none does.
QImageIOPlugin* writerPlugin(const QByteArray& format)
{
    static QHash<QByteArray, QImageIOPlugin*> found;
    const auto known = found.constFind(format);
    // A failed search is remembered as null too, so the folders are searched once per format.
    if (known != found.constEnd())
        return known.value();
    QImageIOPlugin* plugin = nullptr;
    const QString key = QString::fromLatin1(format);
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            if (plugin || !QLibrary::isLibrary(name))
                continue;
            // metaData() reads the description without loading the library; instance() below is
            // what loads it. Destroying the loader does not unload the library, so the remembered
            // pointer stays valid.
            QPluginLoader loader(folder.filePath(name));
            const QJsonObject description = loader.metaData();
            if (description.value(QStringLiteral("IID")).toString()
                    != QLatin1String(QImageIOHandlerFactoryInterface_iid)
                || !description.value(QStringLiteral("MetaData"))
                        .toObject()
                        .value(QStringLiteral("Keys"))
                        .toArray()
                        .contains(key))
                continue;
            auto* candidate = qobject_cast<QImageIOPlugin*>(loader.instance());
            // A plug-in may name a format it can only read; then the search goes on. Once a writer
            // is found, the remaining files are passed over.
            if (candidate && (candidate->capabilities(nullptr, format) & QImageIOPlugin::CanWrite))
                plugin = candidate;
        }
    }
    found.insert(format, plugin);
    return plugin;
}

} // namespace

QByteArray ImageFormatOfName(const QString& path)
{
    // Takes what follows the last dot: "Photo.JPG" gives "jpg", and a name without a dot gives an
    // empty format.
    return QFileInfo(path).suffix().toLower().toLatin1();
}

QByteArray ImageFormatOfBytes(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray::fromRawData(kPngSignature, 8)))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    // "BM" alone could begin an ordinary text, so the length of a BMP file header is required as
    // well.
    if (bytes.startsWith("BM") && bytes.size() >= 14)
        return "bmp";
    // RIFF is a container that other kinds of file use too; bytes 4 to 7 hold a length, and the
    // kind follows at byte 8.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return QByteArray();
}

QImage ReadImageFile(const QString& path, const QByteArray& format)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    // A format given by the caller wins over the suffix, for files whose name does not tell what
    // they hold.
    return readNamed(&file, format.isEmpty() ? ImageFormatOfName(path) : format.toLower());
}

QPixmap ReadPixmapFile(const QString& path, const QByteArray& format)
{
    // QPixmap needs a running QGuiApplication; ReadImageFile does the same work without one.
    return QPixmap::fromImage(ReadImageFile(path, format));
}

bool CanReadImageFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&file);
    nameFormat(reader, ImageFormatOfName(path));
    // Checks whether the reader accepts the data without decoding the picture, so a damaged file
    // can pass here and still fail to be read.
    return reader.canRead();
}

QImage ReadImageBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    const QByteArray format = ImageFormatOfBytes(bytes);
    if (!format.isEmpty())
        return readNamedBytes(bytes, format);
    return QImage::fromData(bytes);
}

QPixmap ReadPixmapBytes(const QByteArray& bytes)
{
    return QPixmap::fromImage(ReadImageBytes(bytes));
}

QByteArray EncodeImage(const QImage& image, const QByteArray& format, int quality)
{
    if (image.isNull() || format.isEmpty())
        return QByteArray();
    const QByteArray name = format.toLower();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageIOPlugin* plugin = writerPlugin(name);
    // Formats that Qt writes without a plug-in, usually PNG among them, are written here.
    if (!plugin) {
        QImageWriter writer(&buffer, name);
        writer.setQuality(quality);
        // Bytes are returned only after a complete write; what a failed one left in the buffer is
        // dropped.
        return writer.write(image) ? bytes : QByteArray();
    }
    // The options Qt's writer gives a handler, with its defaults.
    const std::unique_ptr<QImageIOHandler> handler(plugin->create(&buffer, name));
    // The caller owns what create() returns. The handler is declared after the buffer it writes
    // to, so it is destroyed first.
    if (!handler)
        return QByteArray();
    const auto set = [&handler](QImageIOHandler::ImageOption option, const QVariant& value) {
        // Handlers differ in the options they know, so one that a format lacks is left out.
        if (handler->supportsOption(option))
            handler->setOption(option, value);
    };
    set(QImageIOHandler::ImageTransformation, int(QImageIOHandler::TransformationNone));
    set(QImageIOHandler::Quality, quality);
    set(QImageIOHandler::CompressionRatio, -1);
    set(QImageIOHandler::Gamma, 0.0f);
    set(QImageIOHandler::OptimizedWrite, false);
    set(QImageIOHandler::ProgressiveScanWrite, false);
    return handler->write(image) ? bytes : QByteArray();
}

QIcon ReadIconFile(const QString& path)
{
    QIcon icon;
    // Only an ICO file can give the icon several sizes to choose from; any other format adds its
    // single picture.
    if (ImageFormatOfName(path) != "ico") {
        const QPixmap pixmap = ReadPixmapFile(path);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
        return icon;
    }
    for (const QImage& image : icoImages(path))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
