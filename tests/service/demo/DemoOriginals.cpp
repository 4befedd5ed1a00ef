#include "DemoOriginals.h"

#include "DemoPicture.h"

#include <QHash>

namespace DemoOriginals {

bool IsPicture(const QString& type)
{
    return type == QLatin1String("image") || type == QLatin1String("img");
}

QByteArray Picture(const QString& id)
{
    return DemoPicture::scenePng(qint64(qHash(id)), DemoPicture::MaxSize, DemoPicture::MaxSize * 3 / 4);
}

} // namespace DemoOriginals
