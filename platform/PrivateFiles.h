#pragma once

#include <QIODevice>
#include <QString>

class QFile;

namespace platform {

// Where the program's private folder for its log and caches lies:
// "$XDG_RUNTIME_DIR/<program>" when that variable holds an absolute path,
// else the user's cache folder (QStandardPaths::CacheLocation). Not created
// here (MakePrivateFolder does that); empty for a program name that is not a
// plain folder name.
QString PrivateFolderPath(const QString& program);

// Makes the folder one only this user can reach: created 0700 (parents as
// needed) when missing; an own folder open to others is closed to 0700. A
// link, something that is not a folder, or a folder of another user is
// refused: false, with the reason in why ("is a link", ...).
bool MakePrivateFolder(const QString& path, QString* why = nullptr);

// Opens the file named in `file` for writing (Append or Truncate in mode),
// created 0600 when missing, never through a link, and only when it is a
// plain file of this user; an own file open to others is closed to 0600.
bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode, QString* why = nullptr);

// Makes the file named in `file` anew (an existing name, or a link planted
// at it, fails), 0600 from its first moment, and opens it for reading and
// writing. While it is open it holds a shared lock, which tells
// RemoveIfUnused that a writer still has it.
bool CreateLockedFile(QFile& file, QString* why = nullptr);

// Gives the open file the mode a file made the ordinary way gets (0666 less
// the process's umask); false when that is not known (the file keeps its mode).
bool SetOrdinaryFileMode(QFile& file);

// Removes the plain file of this user at path unless a CreateLockedFile of
// this process or another still holds it open; true when it went. A link,
// a folder or another user's file is left alone.
bool RemoveIfUnused(const QString& path);

// True while the open file still has a name (it was not deleted); size
// receives its current size. One call on the open file, no path lookup.
bool IsStillLinked(const QFile& file, qint64* size);

} // namespace platform
