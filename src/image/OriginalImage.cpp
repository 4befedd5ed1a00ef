/*
 * Names the local file for a downloaded original and turns its bytes into a picture.
 * LoadCachedOriginal reads a file already in the cache's form, while StoreDownloadedOriginal reads
 * the raw download and then converts it in place; both decode through DecodeCheckedImage.
 */
#include "image/OriginalImage.h"

#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/TraceLog.h"
#include "widgets/PixPool.h"

#include <QFile>

QString CachedOriginalPath(qint64 team, const file_info& file)
{
    const QString folder = ImageTempDir();
    if (folder.isEmpty() || file.id.isEmpty())
        return QString();
    // The size is part of the hashed text, so a file whose size changes under the same id gets a
    // new cache entry.
    const QString name = HashHexText(QStringLiteral("%0%1%2").arg(team).arg(file.id).arg(file.size),
                                     QCryptographicHash::Sha256);
    return QStringLiteral("%0/%1").arg(folder, name);
}

CheckedImage LoadCachedOriginal(const QString& path)
{
    if (!PixPool::FileExists(path))
        return CheckedImage();
    return DecodeCheckedImage(PixPool::ReadCachedBytes(path));
}

CheckedImage StoreDownloadedOriginal(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return CheckedImage();
    const QByteArray bytes = file.readAll();
    // Closed before the path is rewritten or removed, since Windows refuses to delete an open
    // file.
    file.close();
    CheckedImage checked = DecodeCheckedImage(bytes);
    if (checked.error != CheckedImage::None || !PixPool::StoreDownloadedBytes(path, bytes)) {
        WriteTraceLog(1, QStringLiteral("StoreDownloadedOriginal"), "no picture kept (error %d, %d bytes)",
                      int(checked.error), int(bytes.size()));
        QFile::remove(path);
    }
    // When decoding worked but storing failed, the file is gone, yet the caller still gets the
    // picture to show.
    return checked;
}
