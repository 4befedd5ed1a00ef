#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures read with their format named. A reader left to find the format
// itself asks every installed image plug-in before Qt's built-in PNG reader
// gets its turn, and loads each one with its libraries to ask (a desktop
// with KDE's image formats has 27): one such read costs more than a whole
// window. A named format asks only its own reader (PNG and BMP are built
// into Qt, JPEG, GIF, ICO and SVG are a plug-in each).

// The format a file name's suffix names, lower case ("png", "jpg", "ico");
// empty without a suffix.
QByteArray ImageFormatOfName(const QString& path);
// The format the bytes begin with, for PNG, JPEG, GIF, BMP and WebP; empty
// for any other.
QByteArray ImageFormatOfBytes(const QByteArray& bytes);

// The picture of a file read in the format given (its name's when none
// is); null when it does not read so.
QImage ReadImageFile(const QString& path, const QByteArray& format = QByteArray());
QPixmap ReadPixmapFile(const QString& path, const QByteArray& format = QByteArray());
// Whether the file reads in its name's format, from its header alone.
bool CanReadImageFile(const QString& path);
// The picture of the bytes, read in the format they begin with; bytes of
// another format are left to Qt to recognise (which asks every plug-in).
QImage ReadImageBytes(const QByteArray& bytes);
QPixmap ReadPixmapBytes(const QByteArray& bytes);
// The picture in the format named (JPEG at the quality given, -1 for the
// format's default), written by that format's own plug-in: Qt's writer asks
// every installed plug-in whether it writes the format, loading each. A
// format built into Qt (PNG, BMP) has no plug-in and is written by Qt's
// writer. Empty when nothing writes it.
QByteArray EncodeImage(const QImage& image, const QByteArray& format, int quality = -1);
// Every picture of an icon file (each size of an ICO, the best of equal
// sizes), or the one picture of a file of another format.
QIcon ReadIconFile(const QString& path);
