#pragma once

#include <QColor>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of resources/skin/manifest.tsv: what an image is, how its cells
// lie and what each cell shows. The generator draws from it and the
// resource tests check the committed files against it.
struct SkinEntry
{
    QString path; // under resources/image/, or "disk:<path>" for a program-folder file
    QString kind; // image, icon, file, emoji, emojilist, album, sound
    QSize size; // pixel size (the largest for an .ico)
    QVector<int> iconSizes; // the square sizes of an .ico
    QVector<QVector<QRect>> cells; // rows of cells, each row left to right
    QStringList states; // names of the cell columns
    QStringList rowNames;
    QString shape;
    QVector<QStringList> glyphs; // per row, per column
    QVector<QStringList> colours; // per row, per column: "fg/bg/border"
    QMap<QString, QString> options;
    QString text;
    QString users;
    int line = 0;

    bool isResource() const { return kind == QLatin1String("image") || kind == QLatin1String("icon"); }
    bool isDiskFile() const { return path.startsWith(QLatin1String("disk:")); }
    QString diskPath() const { return path.mid(5); }
    bool isIco() const { return path.endsWith(QLatin1String(".ico")); }
    int cellCount() const;
    // Cells the layout reserves but leaves empty.
    QVector<int> blankCells() const;
    // The glyph or colour text of a cell; a row or column past the given ones repeats the last.
    QString glyphAt(int row, int column) const;
    QString colourAt(int row, int column) const;
    // An option that may differ per row ("a|b|c"); the last value repeats.
    QString rowOption(const QString& key, int row, const QString& fallback = QString()) const;
};

struct SkinManifest
{
    QVector<SkinEntry> entries;
    QString error; // empty when every line parsed

    static SkinManifest Read(const QString& path);
    static SkinManifest Parse(const QByteArray& text);
    const SkinEntry* Find(const QString& path) const;
};

// "accent", "line", "#RRGGBB", "#AARRGGBB", "-" (invalid colour) and the
// named theme colours of the palette.
QColor SkinColour(const QString& text);
// The three parts of a "fg/bg/border" colour text; a missing part is invalid.
void SplitSkinColours(const QString& text, QColor* fg, QColor* bg, QColor* border);
