#include "IcoFile.h"

#include "LittleEndianBytes.h"

#include <QBuffer>
#include <QFile>

bool IcoFile::Write(const QString& path, const QVector<QImage>& images, QString* error)
{
    QVector<QByteArray> payloads;
    for (const QImage& image : images) {
        if (image.isNull() || image.width() > 256 || image.height() > 256) {
            *error = QStringLiteral("%1: an icon picture must be 1 to 256 pixels a side").arg(path);
            return false;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
            *error = QStringLiteral("%1: PNG encoding failed").arg(path);
            return false;
        }
        payloads.append(png);
    }
    // ICONDIR, then one ICONDIRENTRY per picture, then the pictures.
    QByteArray out;
    AppendLittleEndian16(&out, 0);
    AppendLittleEndian16(&out, 1);
    AppendLittleEndian16(&out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width() == 256 ? 0 : images[i].width()));
        out.append(char(images[i].height() == 256 ? 0 : images[i].height()));
        out.append(char(0)); // no palette
        out.append(char(0));
        AppendLittleEndian16(&out, 1); // planes
        AppendLittleEndian16(&out, 32); // bits per pixel
        AppendLittleEndian32(&out, quint32(payloads[i].size()));
        AppendLittleEndian32(&out, offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& png : qAsConst(payloads))
        out.append(png);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("%1: cannot write").arg(path);
        return false;
    }
    return true;
}
