#include "common/LocalFiles.h"

#include "app/AppConfig.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

namespace {

QString applicationName()
{
    if (AppConfig* config = AppConfig::instance())
        return config->ApplicationName();
    return QCoreApplication::applicationName();
}

QString ensureFolder(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

QString tempRoot()
{
    return QDir::tempPath() + QLatin1Char('/') + applicationName();
}

const char* const kClearableCaches[] = { "/thumb", "/image", "/clip", "/team" };

} // namespace

QString AppTempDir()
{
    return ensureFolder(tempRoot());
}
QString ClipTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/clip"));
}
QString FileTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/file"));
}
QString IconTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/icon"));
}
QString ImageTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/image"));
}
QString TeamTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/team"));
}
QString ThumbTempDir()
{
    return ensureFolder(tempRoot() + QStringLiteral("/thumb"));
}

bool ClearTempFolders()
{
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    bool all = true;
    for (const char* name : kClearableCaches) {
        QDir dir(tempRoot() + QLatin1String(name));
        if (dir.exists() && !dir.removeRecursively())
            all = false;
    }
    if (cursor)
        QApplication::restoreOverrideCursor();
    return all;
}

void ClearClipFolder()
{
    QDir(tempRoot() + QStringLiteral("/clip")).removeRecursively();
}

quint64 TempFoldersSize()
{
    quint64 total = 0;
    for (const char* name : kClearableCaches)
        total += DirSize(tempRoot() + QLatin1String(name));
    return total;
}

quint64 DirSize(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return 0;
    quint64 total = 0;
    QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink())
            total += quint64(info.size());
    }
    return total;
}

QString DefaultDownloadPath()
{
    return QDir::homePath() + QStringLiteral("/Downloads");
}

QString DefaultPicturesPath()
{
    return QDir::homePath() + QStringLiteral("/Pictures");
}

void MakeParentDir(const QString& filePath)
{
    const QString parent = QFileInfo(filePath).absolutePath();
    if (!QDir(parent).exists())
        QDir().mkpath(parent);
}

void EnsureTrailingSlash(QString& path)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
}

void RemoveTrailingSlash(QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
}

bool IsFolderWritable(const QString& folder)
{
    QString name = folder;
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    name += QUuid::createUuid().toString();
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    file.remove();
    return true;
}

void LocalFilesFromUrls(const QList<QUrl>& urls, QStringList& paths)
{
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        if (QFileInfo(path).isSymLink())
            continue;
        paths.append(path);
    }
}

bool IsKnownMimeSuffix(const QString& fileName)
{
    const QString last = QFileInfo(fileName).fileName();
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = last.mid(dot + 1).toLower();
    if (suffix.isEmpty())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.suffixes().contains(suffix);
}

QPixmap ClipboardBitmap(QWidget* widget)
{
    if (!widget || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}
