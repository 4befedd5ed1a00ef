#include "common/CheckedImage.h"

#include "common/ImageFormats.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A GIF is decoded onto its logical screen, whose size the reader does not
// report (it gives the first frame's): read it from the header itself.
qint64 GifScreenPixels(const QByteArray& bytes, const QByteArray& format)
{
    if (format != "gif" || bytes.size() < 10)
        return 0;
    const auto word = [&bytes](int at) { return qint64(uchar(bytes[at])) | (qint64(uchar(bytes[at + 1])) << 8); };
    return word(6) * word(8);
}

} // namespace

CheckedImage DecodeCheckedImage(const QByteArray& bytes)
{
    CheckedImage result;
    if (bytes.isEmpty())
        return result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A format the bytes plainly begin with is named, so that no other
    // reader is asked; any other is left to Qt to recognise.
    const QByteArray known = ImageFormatOfBytes(bytes);
    if (known.isEmpty()) {
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setFormat(known);
        reader.setAutoDetectImageFormat(false);
    }
    if (!reader.canRead())
        return result;
    result.format = reader.format();
    result.size = reader.size();
    if (!result.size.isValid() || result.size.width() <= 0 || result.size.height() <= 0)
        return result;
    if (qint64(result.size.width()) * qint64(result.size.height()) > kMaxDecodedPixels
        || GifScreenPixels(bytes, result.format) > kMaxDecodedPixels) {
        result.error = CheckedImage::TooLarge;
        return result;
    }
    result.image = reader.read();
    if (qint64(result.image.width()) * qint64(result.image.height()) > kMaxDecodedPixels) {
        result.image = QImage();
        result.error = CheckedImage::TooLarge;
        return result;
    }
    result.error = result.image.isNull() ? CheckedImage::Broken : CheckedImage::None;
    return result;
}
