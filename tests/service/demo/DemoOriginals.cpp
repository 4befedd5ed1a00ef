/*
 * Draws a PNG from a file's id, reads the size its list entry gives, and answers downloads with
 * bytes brought to that size; the functions share no state.
 */
#include "DemoOriginals.h"

#include "DemoPicture.h"

#include <QHash>
#include <QJsonValue>

namespace DemoOriginals {

bool IsPicture(const QString& type)
{
    return type == QLatin1String("image") || type == QLatin1String("img");
}

QByteArray Picture(const QString& id, qint64 listed)
{
    int width = DemoPicture::MaxSize;
    QByteArray png = DemoPicture::scenePng(qint64(qHash(id)), width, width * 3 / 4);
    while (listed > 0 && png.size() > listed && width > 8) {
        // Halving the width keeps the 4:3 shape.
        width /= 2;
        png = DemoPicture::scenePng(qint64(qHash(id)), width, width * 3 / 4);
    }
    return png;
}

TestReply Download(const QByteArray& bytes, qint64 listed)
{
    if (listed <= 0 || listed == bytes.size())
        return TestReply::raw(bytes, 200, "application/octet-stream");
    // A picture's decoder stops at its end; a text goes on in spaces.
    return TestReply::sizedFile(bytes, listed, bytes.startsWith("\x89PNG") ? '\0' : ' ');
}

qint64 ListedSize(const QJsonValue& size)
{
    bool ok = false;
    const qint64 value = size.isString() ? size.toString().toLongLong(&ok) : qint64(size.toDouble(-1));
    if (size.isString() && !ok)
        return -1;
    return value >= 0 ? value : -1;
}

} // namespace DemoOriginals
