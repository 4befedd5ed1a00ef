#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures from other users are decoded only once their header has been
// read and found sane: a header the reader cannot read, or one claiming more
// than this many pixels, is refused before any pixel buffer is allocated.
constexpr qint64 kMaxDecodedPixels = 100000000;

struct CheckedImage
{
    enum Error { None = 0, Unreadable = 1, TooLarge = 2, Broken = 3 };

    QImage image;
    QByteArray format; // taken from the bytes, never from a file name
    QSize size; // as the header claims it
    Error error = Unreadable;
};

// The bytes' own format and size, then the picture when both pass.
CheckedImage DecodeCheckedImage(const QByteArray& bytes);
