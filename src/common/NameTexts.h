#pragma once

#include <QCryptographicHash>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

// Texts of sizes, names and identifiers shared by every window.

// A size: two decimals and the largest unit of bytes, KB, MB, GB and TB
// that keeps the value at 1024 or more below it: "1.50KB", "0.00bytes".
// Each unit's pattern is translated (context QObject), so that a catalogue
// can write "1.5 KB", "0 bytes" (build it after the catalogue is installed).
QString FileSizeText(quint64 bytes);
// A transfer rate: the size of a second's bytes as FileSizeText writes it,
// in the pattern "%0/s" (context QObject): "63.1 MB/s".
QString FileRateText(quint64 bytesPerSecond);
// A count of the members of a room, group feed or team: "%0 members" with
// the count's plural form, in English "1 member", "40 members".
QString MemberCountText(qint64 count);
// A count of people chosen or listed (attendees, recipients, assignees,
// voters, readers): "%0 people", in English "1 person", "2 people".
QString PeopleCountText(qint64 count);
// Department names from the top down, joined with " > ", shortened from
// the inside until they fit the width in the font (a widget's own), or in
// the application's font of that size (AppFont::SetPointSize, scaled).
QString ElidedDepartmentPathText(const QFont& font, const QStringList& names, int width);
QString ElidedDepartmentPathText(int pointSize, bool bold, const QStringList& names, int width);
// The text before its count-th line feed, with "..." when more follows.
QString FirstLinesText(const QString& text, int count);
// Digits grouped with "-" by the area-code and mobile lengths; a text that
// already holds "-", "+", "." or "(" is returned as it is.
QString FormatPhoneNumber(const QString& text);

// The path, or "name(1).ext", "name(2).ext", ... in its folder when it exists.
QString UniqueFilePath(const QString& path);
// The number-th of those: "name(number).ext" in the path's folder (the path
// itself for 0), characters a name cannot hold in the stem as "_", the stem
// cut so that the name fits the disk.
QString NumberedFilePath(const QString& path, int number);
// "folder/name_<low 32 bits of a monotonic ms clock>.extension" that does
// not exist yet (nor as a dangling link), "name" being the file name before
// its first dot, cut so that the whole name fits the disk.
QString UniqueTimedFileName(const QString& path, const QString& extension);
// After the last dot of the last "/" component; empty without one.
QString FileExtension(const QString& path);
// 3 video, 2 image, 1 anything else, by the extension (case ignored).
int FileKindFromExtension(const QString& fileName);

// Lower-case hexadecimal digest of the UTF-8 bytes; empty for an empty text.
QString HashHexText(const QString& text, QCryptographicHash::Algorithm algorithm);
QString NewUuidText();
// Appends every non-empty part as a decimal number (0 when it is not one).
void SplitIds(const QString& text, const QString& separator, QVector<quint64>* ids);
// Appends every id, each after the separator once the text is not empty.
void JoinIds(const QVector<quint64>& ids, const QString& separator, QString* text);

bool ContainsHangul(const QString& text);
// Holds "@" and ".".
bool LooksLikeEmail(const QString& text);
// Case-sensitive; false for an empty list.
bool ContainsAnyOf(const QString& text, const QStringList& parts);
