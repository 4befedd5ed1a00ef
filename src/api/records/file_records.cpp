#include "api/records/file_records.h"

#include "api/JsonValues.h"

file_info::~file_info() = default;

int FileTypeFromText(const QString& text, bool allowFolder)
{
    if (text == QLatin1String("normal"))
        return 1;
    if (text == QLatin1String("image"))
        return 2;
    if (text == QLatin1String("video"))
        return 3;
    if (allowFolder && text == QLatin1String("folder"))
        return 4;
    return 0;
}

void ReadThumbnail(const QJsonObject& object, thumb_info& thumbnail)
{
    if (object.isEmpty())
        return;
    thumbnail.host = ReadText(object, "host");
    thumbnail.path = ReadText(object, "path");
    thumbnail.width = ReadStrictInt(object, "width");
    thumbnail.height = ReadStrictInt(object, "height");
}
