/*
 * Tells whether a file record matches a picture in the albums folder, by name and size alone; no
 * content is compared. The keys of the pictures are kept in a set between calls, so most of the
 * work is done on the first lookup.
 */
#include "widgets/StickerFiles.h"

#include "api/records/file_records.h"
#include "platform/DataFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString keyOf(const QString& name, qint64 size)
{
    // The line break keeps the parts apart: without it, "a1" with size 2 and "a" with size 12
    // would both give "a12".
    return name + QLatin1Char('\n') + QString::number(size);
}

// Every album picture's name and size, read again only when the albums
// folder is another or changed: the albums are its subfolders, one level deep.
const QSet<QString>& stickerKeys()
{
    static QString folder;
    static QDateTime changed;
    static QSet<QString> keys;
    // Tells a first call from a cached result that is rightly empty, as when the folder does not
    // exist.
    static bool read = false;
    const QString albums = platform::ProgramDataPath(QStringLiteral("image/custom"));
    const QDateTime modified = QFileInfo(albums).lastModified();
    if (read && albums == folder && modified == changed)
        return keys;
    read = true;
    folder = albums;
    changed = modified;
    keys.clear();
    const QDir root(albums);
    for (const QFileInfo& album : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo& picture : QDir(album.filePath()).entryInfoList(QDir::Files))
            keys.insert(keyOf(picture.fileName(), picture.size()));
    }
    return keys;
}

} // namespace

bool IsStickerFile(const file_info& file)
{
    // Checked first, so records that cannot match never touch the disk.
    if (file.type != 2 || file.name.isEmpty() || file.size <= 0)
        return false;
    return stickerKeys().contains(keyOf(file.name, file.size));
}

QString StickerText()
{
    return QCoreApplication::translate("QObject", "Sticker");
}
