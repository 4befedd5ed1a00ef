#include "api/records/file_records.h"

#include "api/JsonValues.h"

#include <QObject>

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

QString AttachmentSummaryText(const file_info& file, bool shortForm)
{
    QString word;
    if (file.type == 2)
        word = QObject::tr("image");
    else if (file.type == 3)
        word = QObject::tr("video");
    else
        word = QObject::tr("file");
    // No name known (a record without it): the kind alone, not "file : ".
    if ((shortForm && (file.type == 2 || file.type == 3)) || file.name.isEmpty())
        return QStringLiteral("%0").arg(word);
    // Translated: English sets no space before the colon.
    return QObject::tr("%0 : %1").arg(word, file.name);
}
