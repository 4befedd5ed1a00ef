#pragma once

#include <QString>
#include <QStringList>

// The one way a name from outside (a file's name from the service, a
// colleague's, a peer's) becomes the name of a file on this disk. The
// result is one path component that stays in the folder it is joined to:
// never empty, ".", "..", never holding "/", "\" or a control character,
// never starting or ending with a dot or a space, and at most 255 bytes of
// UTF-8 (a longer name is cut before its extension, which is kept).
// Characters that other systems refuse in names (":*?"<>|") become "_" too,
// so that a saved file can be copied anywhere.
QString LocalFileName(const QString& name);

// A service file's name as the name it is downloaded under: LocalFileName
// but for leading dots, which become "_" (".." is "_" alone), and cut to
// kMaxDownloadFileNameBytes, so that a "(n)" of a free name and the
// temporary name beside it still fit the disk.
QString DownloadFileName(const QString& name);

// Outside names that stand for folder levels (the outermost first, a file's
// name last) as a path inside folder: each one through LocalFileName,
// joined with "/", so that the path never leaves the folder. The folder
// itself for no names.
QString LocalPathInFolder(const QString& folder, const QStringList& names);

// The longest start of the text that takes at most maxBytes of UTF-8,
// never cutting a character in two.
QString CutToUtf8Bytes(const QString& text, int maxBytes);

// The longest name a file may have here, in bytes of UTF-8.
constexpr int kMaxLocalFileNameBytes = 255;
constexpr int kMaxDownloadFileNameBytes = 200;
