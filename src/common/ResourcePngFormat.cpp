/*
 * Serves Qt's reads of PNG files under ":/" by passing their bytes to a second QImageReader. Once
 * UseResourcePngFormat has registered the plug-in, Qt asks capabilities about a device, gets a
 * handler from create, and calls that handler to test, measure or decode the picture. The second
 * reader works on a QBuffer, which capabilities turns down, so the read does not come back here.
 */
#include "common/ResourcePngFormat.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QSize>
#include <QVariant>
#include <QtEndian>

namespace {

const QByteArray kSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

// A resource's picture, read by Qt's built-in PNG reader.
class ResourcePngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        // Peeking leaves the position alone, so read still gets the data from the signature on.
        if (!device() || device()->peek(kSignature.size()) != kSignature)
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        // From memory: the built-in reader is reached only through a device
        // that is no resource file, which this reader leaves alone.
        QBuffer buffer;
        buffer.setData(device()->readAll());
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        *image = reader.read();
        return !image->isNull();
    }

    bool supportsOption(ImageOption option) const override { return option == Size; }

    QVariant option(ImageOption option) const override
    {
        // The header's first chunk, IHDR, holds the width and the height.
        if (option != Size || !device())
            return QVariant();
        // The size comes without decoding: 8 signature bytes, 4 of chunk length and 4 of type put
        // the width at 16 and the height at 20, ending at 24.
        const QByteArray head = device()->peek(24);
        if (head.size() < 24 || !head.startsWith(kSignature) || head.mid(12, 4) != "IHDR")
            return QVariant();
        const auto* data = reinterpret_cast<const uchar*>(head.constData());
        return QSize(int(qFromBigEndian<quint32>(data + 16)), int(qFromBigEndian<quint32>(data + 20)));
    }
};

class ResourcePngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ResourcePngFormat.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        const auto* file = qobject_cast<const QFile*>(device);
        // A lookup with an empty format gets no capabilities either.
        if (format != "png" || !file || !file->isReadable()
            || !file->fileName().startsWith(QLatin1String(":/")))
            return {};
        return CanRead;
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new ResourcePngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace

#include "ResourcePngFormat.moc"

void UseResourcePngFormat()
{
    // The static's initialiser runs once, so later calls register nothing more.
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_ResourcePngPlugin());
        return true;
    }();
    Q_UNUSED(registered);
}
