/*
 * Maps a file name to an icon through two tables filled once by InitFileTypeIcons, one keyed by
 * fixed names and one by lower-case suffix. Until that has run, the lookups return null icons.
 */
#include "feed/FileTypeIcon.h"

#include "common/SkinImages.h"

#include <QHash>

namespace {

struct IconTable
{
    QHash<QString, QIcon> names;
    QHash<QString, QIcon> suffixes;
};

// Kept to the end of the process: icons hold pixmaps, which must not be
// destroyed after the application object.
IconTable& table()
{
    static auto* icons = new IconTable;
    return *icons;
}

// The image name is relative to the file_icon folder of the resources.
QIcon loadIcon(const QString& image)
{
    return QIcon(ResourcePixmap(QStringLiteral("file_icon/") + image));
}

constexpr int kFolderKind = 1;

} // namespace

// Needs the application object to exist, since it creates pixmaps. A second call only replaces the
// entries.
void InitFileTypeIcons()
{
    IconTable& icons = table();
    icons.names.insert(QStringLiteral("folder"), loadIcon(QStringLiteral("icon_file_folder.png")));
    icons.names.insert(QStringLiteral("etc"), loadIcon(QStringLiteral("icon_file_etc.png")));
    static const char* const suffixes[]
        = { "7z",  "ai",  "zqk",  "avi", "bmp", "bz",   "bz2", "doc",  "docx", "zjq",  "eps",  "exe",
            "fla", "gif", "giff", "gz",  "htm", "html", "hwp", "ico",  "jar",  "jpeg", "jpg",  "lha",
            "lzh", "mov", "mp3",  "mp4", "pdf", "png",  "ppt", "pptx", "psd",  "rar",  "rtf",  "swf",
            "tar", "tbz", "tbz2", "tgz", "tif", "tiff", "txt", "wma",  "wmv",  "xls",  "xlsx", "zip" };
    for (const char* suffix : suffixes) {
        // The suffix is both the key and part of the image name: "pdf" loads icon_file_pdf.png. A
        // new suffix needs an image of that name.
        const QString key = QLatin1String(suffix);
        icons.suffixes.insert(key, loadIcon(QStringLiteral("icon_file_%1.png").arg(key)));
    }
}

QIcon FileIconByName(const QString& key)
{
    // An unknown key gives a null icon, not the "etc" one.
    return table().names.value(key);
}

QIcon FileTypeIcon(const QString& fileName, int kind)
{
    // The kind decides before the name is looked at, so a folder called "photos.zip" still gets
    // the folder icon.
    if (kind == kFolderKind)
        return FileIconByName(QStringLiteral("folder"));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts: "a.tar.GZ" gives "gz". A name without a dot, or
    // ending in one, gives an empty suffix and ends at the "etc" icon.
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    const auto found = table().suffixes.constFind(suffix);
    return found != table().suffixes.constEnd() ? found.value() : FileIconByName(QStringLiteral("etc"));
}
