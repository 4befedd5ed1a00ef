/*
 * Keeps the program's private cache folders and puts new files on disk so that a half-written one
 * never has its final name. OpenNewFile makes a locked file under a random hidden name, the caller
 * writes to it, and PublishNewFile syncs it and renames it to a free name or discards it;
 * WriteNewFile runs the three steps for data already in memory. RemoveStaleNewFiles sweeps up
 * temporaries left behind, passing over those still in use. The cache functions go through one
 * private root that is checked anew on each call, and an empty path means it was refused.
 */
#include "common/LocalFiles.h"

#include "common/ConfigValues.h"
#include "common/LocalFileName.h"
#include "common/NameTexts.h"
#include "common/TraceLog.h"
#include "platform/FileRename.h"
#include "platform/PrivateFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString applicationName()
{
    // The private root's path is made from this name, so another result here points every cache
    // function at another folder.
    if (ConfigPresent())
        return ConfiguredApplicationName();
    return QCoreApplication::applicationName();
}

// The folder, created or checked on every call; empty when refused.
QString checkedFolder(const QString& path)
{
    QString why;
    if (platform::MakePrivateFolder(path, &why))
        return path;
    WriteTraceLog(1, QStringLiteral("PrivateFolder"), "[ERROR] refused [%ls] %ls", qUtf16Printable(path),
                  qUtf16Printable(why));
    return QString();
}

QString privateRoot()
{
    return checkedFolder(platform::PrivateFolderPath(applicationName()));
}

// A folder under the private root ("" for the root itself); empty when refused.
QString privateFolder(const char* suffix)
{
    const QString root = privateRoot();
    // A refused root has to stop here: with an empty root the suffix alone would name "/clip" at
    // the top of the file system.
    if (root.isEmpty() || !*suffix)
        return root;
    return checkedFolder(root + QLatin1String(suffix));
}

// "/file" and "/icon" are not listed, so clearing leaves them and TempFoldersSize does not count
// them.
const char* const kClearableCaches[] = { "/thumb", "/image", "/clip", "/team" };

// What stands where a cache belongs under the private root (owned by owner).
enum class CacheEntry { Missing, OwnFolder, NotAFolder, Foreign };

CacheEntry cacheEntry(const QString& path, uint owner)
{
    const QFileInfo info(path);
    // A link, dangling or not, is never followed.
    if (info.isSymLink())
        return CacheEntry::NotAFolder;
    // Asked only after the link test, since exists() follows a link and would call a dangling one
    // missing.
    if (!info.exists())
        return CacheEntry::Missing;
    if (!info.isDir())
        return CacheEntry::NotAFolder;
    return info.ownerId() == owner ? CacheEntry::OwnFolder : CacheEntry::Foreign;
}

// Removes one cache under the root; true when nothing of it is left.
bool removeCache(const QString& root, const char* name)
{
    const QString path = root + QLatin1String(name);
    switch (cacheEntry(path, QFileInfo(root).ownerId())) {
    case CacheEntry::Missing:
        return true;
    case CacheEntry::OwnFolder:
        return QDir(path).removeRecursively();
    case CacheEntry::NotAFolder:
        // The link or file itself goes; what a link leads to stays.
        return QFile::remove(path);
    case CacheEntry::Foreign:
        break;
    }
    WriteTraceLog(1, QStringLiteral("ClearTempFolders"), "[ERROR] not the program's own [%ls]",
                  qUtf16Printable(path));
    return false;
}

// Tries at a temporary name before giving up; each is random, so a clash
// means someone else is making names there too.
constexpr int kNewFileNameTries = 16;
// Numbered names tried for one file before it counts as having none free.
constexpr int kMaxNumberedNames = 10000;

void setWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString folderPath(const QString& folder)
{
    QString path = folder;
    EnsureTrailingSlash(path);
    return path;
}

QString temporaryName()
{
    // Padded to sixteen lower-case hex digits (0x1f gives 000000000000001f), the exact form
    // RemoveStaleNewFiles looks for; change both together.
    return QStringLiteral(".zentro-%1.part")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

} // namespace

bool OpenNewFile(QFile& file, const QString& folder, QString* why)
{
    if (file.isOpen())
        file.close();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        setWhy(why, QStringLiteral("not a folder"));
        return false;
    }
    // Another name is tried only while the last one was taken. A failure for another reason, such
    // as a folder that cannot be written, ends the loop at once.
    bool taken = true;
    QString reason;
    for (int attempt = 0; attempt < kNewFileNameTries && taken; ++attempt) {
        file.setFileName(folderPath(folder) + temporaryName());
        // Made here or not at all: an existing name, or a link planted at
        // it, fails instead of being written through. Only this user may
        // read it, and a sweep of stale ones leaves it while it is open.
        if (platform::CreateLockedFile(file, &reason))
            return true;
        const QFileInfo there(file.fileName());
        taken = there.exists() || there.isSymLink();
    }
    // The name left in the file may belong to someone else's file; cleared, a later DiscardNewFile
    // has nothing to unlink.
    file.setFileName(QString());
    setWhy(why, reason);
    WriteTraceLog(1, QStringLiteral("OpenNewFile"), "[ERROR] [%ls] %ls", qUtf16Printable(folder),
                  qUtf16Printable(reason));
    return false;
}

void DiscardNewFile(QFile& file)
{
    // Read before the name is cleared below. An empty name makes a second call, or one after a
    // successful publish, do nothing.
    const QString path = file.fileName();
    if (file.isOpen())
        file.close();
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
    file.setFileName(QString());
}

QString PublishNewFile(QFile& file, const QString& folder, const QString& name, QString* why)
{
    // Every failure ends here and discards the temporary, so the caller gets back a closed file
    // without a name and has nothing to clean up.
    const auto fail = [&](const QString& reason) {
        WriteTraceLog(1, QStringLiteral("PublishNewFile"), "[ERROR] [%ls] [%ls] %ls", qUtf16Printable(folder),
                      qUtf16Printable(name), qUtf16Printable(reason));
        setWhy(why, reason);
        DiscardNewFile(file);
        return QString();
    };
    if (!file.isOpen() || file.fileName().isEmpty())
        return fail(QStringLiteral("no file to publish"));
    // A name that LocalFileName would change is refused, not repaired: "a/b" would become "a_b"
    // and ".x" would become "x", so neither is published.
    if (name.isEmpty() || LocalFileName(name) != name)
        return fail(QStringLiteral("not a plain file name"));
    // An earlier write that failed leaves its error standing; so do a
    // flush and a close that fail.
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // The flush only hands Qt's buffer to the system; fsync waits for the disk, so the final name
    // is not given to contents still waiting to be written.
    if (::fsync(file.handle()) != 0)
        return fail(errnoText(errno));
    // Private while it was being written; named, it is an ordinary file.
    platform::SetOrdinaryFileMode(file);
    // The lock stays with a second handle until the file has its name: a
    // sweep in between would take it for a stale one.
    const int held = ::dup(file.handle());
    // Runs on every return below, thus after the rename loop is done. A dup that failed gives -1,
    // and then there is nothing to close.
    const auto release = qScopeGuard([held] {
        if (held >= 0)
            ::close(held);
    });
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    const QString temporary = file.fileName();
    const QString wanted = folderPath(folder) + name;
    QString reason = QStringLiteral("no free name");
    // The rename itself finds out whether a name is free, with no separate check that another
    // program could overtake. A taken name leads to the next number, a real failure ends the
    // search.
    for (int number = 0; number < kMaxNumberedNames; ++number) {
        const QString candidate = NumberedFilePath(wanted, number);
        const platform::RenameResult result = platform::RenameWithoutReplacing(temporary, candidate, &reason);
        if (result == platform::RenameResult::Renamed) {
            file.setFileName(QString());
            return candidate;
        }
        if (result == platform::RenameResult::Failed)
            break;
        // The next call may write to reason again; set here, it says the right thing if the
        // numbers run out.
        reason = QStringLiteral("no free name");
    }
    file.setFileName(temporary);
    return fail(reason);
}

int RemoveStaleNewFiles(const QString& folder)
{
    // An empty path means the current folder to QDir, which must not be swept.
    if (folder.isEmpty())
        return 0;
    // The wildcard below also lets through names such as ".zentro-notes.part"; only those with the
    // sixteen digits of temporaryName may be removed.
    static const QRegularExpression own(QStringLiteral("^\\.zentro-[0-9a-f]{16}\\.part$"));
    int removed = 0;
    const QStringList names = QDir(folder).entryList({ QStringLiteral(".zentro-*.part") },
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (own.match(name).hasMatch() && platform::RemoveIfUnused(folderPath(folder) + name))
            ++removed;
    }
    if (removed > 0)
        WriteTraceLog(2, QStringLiteral("RemoveStaleNewFiles"), "[%ls] %d", qUtf16Printable(folder), removed);
    return removed;
}

QString WriteNewFile(const QString& folder, const QString& name, const QByteArray& data, QString* why)
{
    QFile file;
    if (!OpenNewFile(file, folder, why))
        return QString();
    // A full disk may show only when Qt's buffer is flushed, which PublishNewFile checks. The
    // error text is taken before the discard, because closing the file resets it.
    if (file.write(data) != data.size()) {
        setWhy(why, file.errorString());
        DiscardNewFile(file);
        return QString();
    }
    return PublishNewFile(file, folder, name, why);
}

QString AppTempDir()
{
    return privateFolder("");
}
QString ClipTempDir()
{
    return privateFolder("/clip");
}
QString FileTempDir()
{
    return privateFolder("/file");
}
QString IconTempDir()
{
    return privateFolder("/icon");
}
QString ImageTempDir()
{
    return privateFolder("/image");
}
QString TeamTempDir()
{
    return privateFolder("/team");
}
QString ThumbTempDir()
{
    return privateFolder("/thumb");
}

bool ClearTempFolders()
{
    // Without a QApplication there is no cursor to set. Override cursors stack, so the restore
    // below hangs on the same flag.
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // Nothing is removed through a refused root: it may lead anywhere.
    const QString root = privateRoot();
    bool all = !root.isEmpty();
    if (all) {
        // One cache that cannot be removed does not keep the others from being cleared; it only
        // turns the result false.
        for (const char* name : kClearableCaches) {
            if (!removeCache(root, name))
                all = false;
        }
    }
    if (cursor)
        QApplication::restoreOverrideCursor();
    return all;
}

void ClearClipFolder()
{
    const QString root = privateRoot();
    if (!root.isEmpty())
        removeCache(root, "/clip");
}

quint64 TempFoldersSize()
{
    const QString root = privateRoot();
    quint64 total = 0;
    if (root.isEmpty())
        return total;
    const uint owner = QFileInfo(root).ownerId();
    for (const char* name : kClearableCaches) {
        const QString path = root + QLatin1String(name);
        // Counts just what removeCache would empty as a folder: a link or another user's folder
        // adds nothing.
        if (cacheEntry(path, owner) == CacheEntry::OwnFolder)
            total += DirSize(path);
    }
    return total;
}

quint64 DirSize(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return 0;
    quint64 total = 0;
    // Hidden files count too. Links are neither listed nor entered, so nothing outside the folder
    // is added and a link loop cannot trap the walk.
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

QString NearestExistingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    // Cleaned first, so that each step up drops a real folder name and not a "..". With only
    // "/home/a" present, "/home/a/x/y" goes to "/home/a/x" and then "/home/a".
    QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!at.isDir()) {
        const QString parent = at.absolutePath();
        // The top folder is its own parent; without this test the loop would not end there.
        if (parent == at.absoluteFilePath())
            return QDir::homePath();
        at = QFileInfo(parent);
    }
    return at.absoluteFilePath();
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
    // An empty path stays empty, as a slash would turn it into the root folder.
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
    // Opening for writing empties an existing file, so the trial name is random. Really making a
    // file also notices a read-only mount, which permission bits do not show.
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
        // Empty for a URL that is not a local file. Results are added to what paths already holds.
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
    // Only the last part of the path counts: the dot in "dir.x/readme" is no suffix.
    const QString last = QFileInfo(fileName).fileName();
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = last.mid(dot + 1).toLower();
    if (suffix.isEmpty())
        return false;
    // Goes by the name alone, without reading the file: "photo.PNG" gives "png", which the PNG
    // type lists. The type found for an unknown suffix does not list it.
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
    // RGB32 has no alpha channel, so the pixmap is opaque.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}
