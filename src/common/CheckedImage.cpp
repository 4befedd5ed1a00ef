#include "common/CheckedImage.h"

#include <QBuffer>
#include <QImageReader>

CheckedImage DecodeCheckedImage(const QByteArray& bytes)
{
    CheckedImage result;
    if (bytes.isEmpty())
        return result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return result;
    result.format = reader.format();
    result.size = reader.size();
    if (!result.size.isValid() || result.size.width() <= 0 || result.size.height() <= 0)
        return result;
    if (qint64(result.size.width()) * qint64(result.size.height()) > kMaxDecodedPixels) {
        result.error = CheckedImage::TooLarge;
        return result;
    }
    result.image = reader.read();
    result.error = result.image.isNull() ? CheckedImage::Broken : CheckedImage::None;
    return result;
}
