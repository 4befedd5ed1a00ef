#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFile;
class QWidget;

// The program's private folder tree (platform::PrivateFolder: only this user
// can reach it). Each accessor creates its folder (with parents) when missing
// and returns it without a trailing "/"; empty when the folder is refused (a
// link, not a folder, another user's), which turns the caller's feature off.
QString AppTempDir();
QString ClipTempDir();
QString FileTempDir();
QString IconTempDir();
QString ImageTempDir();
QString TeamTempDir();
QString ThumbTempDir();

// Removes the four caches the user can clear ("/thumb", "/image", "/clip",
// "/team"), each only where it is the program's own folder (a link or a
// file there goes itself, never what it leads to); true when all four went.
// The size counts the same folders.
bool ClearTempFolders();
void ClearClipFolder();
quint64 TempFoldersSize();
quint64 DirSize(const QString& path);

QString DefaultDownloadPath();
// The folder itself when it exists, else its nearest existing parent, else
// the home folder: where a file dialog may start without taking a missing
// folder's name for a file name.
QString NearestExistingFolder(const QString& folder);
QString DefaultPicturesPath();
void MakeParentDir(const QString& filePath);
void EnsureTrailingSlash(QString& path);
void RemoveTrailingSlash(QString& path);
bool IsFolderWritable(const QString& folder);
// Appends the local paths of the URLs, skipping symbolic links.
void LocalFilesFromUrls(const QList<QUrl>& urls, QStringList& paths);
bool IsKnownMimeSuffix(const QString& fileName);

// Files written here never replace one that exists and are never seen
// half-written. OpenNewFile makes a temporary file exclusively in the
// folder (a hidden name of its own, never through a link, readable by this
// user only until it is named, then as a file made the ordinary way); the
// caller writes to it (a QTextStream over it is flushed first).
// PublishNewFile then checks that every write, the flush and the close
// succeeded and gives the file the first free name of "name", "name(1)",
// ... in that folder, by a rename that refuses an existing target, so a
// file that appears meanwhile is kept as it is. The final path, or empty
// with the reason in why; on any failure the temporary file is removed.
// DiscardNewFile removes it (a cancel, an error reply, a window closed
// while writing). The name is one plain component (a name from outside goes
// through LocalFileName first): one that is not is refused.
bool OpenNewFile(QFile& file, const QString& folder, QString* why = nullptr);
QString PublishNewFile(QFile& file, const QString& folder, const QString& name, QString* why = nullptr);
void DiscardNewFile(QFile& file);
// Removes the temporary files of this naming in the folder that no writer
// holds any more (one killed midway, in this process or another); files of
// other names, links and folders stay. The number removed.
int RemoveStaleNewFiles(const QString& folder);
// The three in one for data at hand.
QString WriteNewFile(const QString& folder, const QString& name, const QByteArray& data,
                     QString* why = nullptr);

// The image on the clipboard; null without a widget or an image.
QPixmap ClipboardBitmap(QWidget* widget);
