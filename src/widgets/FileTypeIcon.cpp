#include "widgets/FileTypeIcon.h"

#include "common/SkinImages.h"

#include <QHash>
#include <QSet>

namespace {

// The icons by key ("folder", "etc") and by file suffix, each read on its
// first use: a start shows none of them.
struct IconTable
{
    bool filled = false;
    QSet<QString> suffixes;
    QHash<QString, QIcon> loaded;
};

// Kept to the end of the process: icons hold pixmaps, which must not be
// destroyed after the application object.
IconTable& table()
{
    static auto* icons = new IconTable;
    return *icons;
}

QIcon loadIcon(const QString& image)
{
    return QIcon(ResourcePixmap(QStringLiteral("file_icon/") + image));
}

// The icon of a key or suffix known to the table, read once; a null icon
// for any other.
QIcon iconOf(const QString& key, bool suffix)
{
    IconTable& icons = table();
    if (!icons.filled)
        return QIcon();
    const QString id = (suffix ? QStringLiteral("suffix:") : QStringLiteral("name:")) + key;
    const auto found = icons.loaded.constFind(id);
    if (found != icons.loaded.constEnd())
        return found.value();
    if (!(suffix ? icons.suffixes.contains(key) : (key == QLatin1String("folder") || key == QLatin1String("etc"))))
        return QIcon();
    const QIcon icon = loadIcon(QStringLiteral("icon_file_%1.png").arg(key));
    icons.loaded.insert(id, icon);
    return icon;
}

constexpr int kFolderKind = 1;

} // namespace

void InitFileTypeIcons()
{
    IconTable& icons = table();
    static const char* const suffixes[]
        = { "7z",  "ai",  "zqk",  "avi", "bmp", "bz",   "bz2", "doc",  "docx", "zjq",  "eps",  "exe",
            "fla", "gif", "giff", "gz",  "htm", "html", "hwp", "ico",  "jar",  "jpeg", "jpg",  "lha",
            "lzh", "mov", "mp3",  "mp4", "pdf", "png",  "ppt", "pptx", "psd",  "rar",  "rtf",  "swf",
            "tar", "tbz", "tbz2", "tgz", "tif", "tiff", "txt", "wma",  "wmv",  "xls",  "xlsx", "zip" };
    for (const char* suffix : suffixes)
        icons.suffixes.insert(QLatin1String(suffix));
    // Read again from here on, in the skin of the time.
    icons.loaded.clear();
    icons.filled = true;
}

QIcon FileIconByName(const QString& key)
{
    return iconOf(key, false);
}

QIcon FileTypeIcon(const QString& fileName, int kind)
{
    if (kind == kFolderKind)
        return FileIconByName(QStringLiteral("folder"));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return table().suffixes.contains(suffix) ? iconOf(suffix, true) : FileIconByName(QStringLiteral("etc"));
}
