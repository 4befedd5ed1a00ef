#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>

// The emoji of the picker: every single-code-point emoji of the Unicode
// emoji test file, sorted into the picker's seven categories, and their
// pictures drawn from a colour emoji font.
class EmojiSet
{
public:
    struct Emoji
    {
        uint codePoint = 0;
        int category = 0; // 1 people ... 7 objects
        QString text; // the code point, with the emoji variation selector where the test file has one
    };

    static QVector<Emoji> ReadTestFile(const QString& path, QString* error);
    // The list file: "[n]" headers, then one lowercase hexadecimal code point a line.
    static QByteArray ListFile(const QVector<Emoji>& emoji);
    // The emoji drawn large, its ink cut out and scaled into side x side; null when the font lacks it.
    static QImage Render(const QString& text, const QFont& font, int side);
};
