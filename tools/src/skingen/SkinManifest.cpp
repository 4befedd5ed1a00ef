#include "SkinManifest.h"

#include "constants/Palette.h"

#include <QFile>

#include <algorithm>

namespace {

const char* const kColumns[] = { "path",  "kind",   "size",    "cells",   "states", "rows",
                                 "shape", "glyphs", "colours", "options", "text",   "users" };
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

QString dashToEmpty(const QString& value)
{
    return value == QLatin1String("-") ? QString() : value;
}

bool parseSize(const QString& text, QSize* size)
{
    const QStringList wh = text.split(QLatin1Char('x'));
    if (wh.size() != 2)
        return false;
    bool okW = false, okH = false;
    *size = QSize(wh[0].toInt(&okW), wh[1].toInt(&okH));
    return okW && okH && size->width() > 0 && size->height() > 0;
}

bool parseRect(const QString& text, QRect* rect)
{
    const QStringList v = text.split(QLatin1Char(','));
    if (v.size() != 4)
        return false;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = v[i].toInt(&ok);
        if (!ok)
            return false;
    }
    *rect = QRect(n[0], n[1], n[2], n[3]);
    return rect->width() > 0 && rect->height() > 0;
}

// "whole", "grid:CxR:WxH:gx,gy" or "rects:x,y,w,h;x,y,w,h/x,y,w,h" (rows split by '/').
bool parseCells(const QString& text, const QSize& size, QVector<QVector<QRect>>* cells)
{
    cells->clear();
    if (text == QLatin1String("whole") || text == QLatin1String("-")) {
        cells->append({ QRect(QPoint(0, 0), size) });
        return true;
    }
    if (text.startsWith(QLatin1String("grid:"))) {
        const QStringList p = text.mid(5).split(QLatin1Char(':'));
        QSize count, cell;
        if (p.size() != 3 || !parseSize(p[0], &count) || !parseSize(p[1], &cell))
            return false;
        const QStringList gap = p[2].split(QLatin1Char(','));
        if (gap.size() != 2)
            return false;
        const int gx = gap[0].toInt(), gy = gap[1].toInt();
        for (int r = 0; r < count.height(); ++r) {
            QVector<QRect> row;
            for (int c = 0; c < count.width(); ++c)
                row.append(
                    QRect(c * (cell.width() + gx), r * (cell.height() + gy), cell.width(), cell.height()));
            cells->append(row);
        }
        return true;
    }
    if (text.startsWith(QLatin1String("rects:"))) {
        for (const QString& rowText : text.mid(6).split(QLatin1Char('/'))) {
            QVector<QRect> row;
            for (const QString& rectText : rowText.split(QLatin1Char(';'))) {
                QRect rect;
                if (!parseRect(rectText, &rect))
                    return false;
                row.append(rect);
            }
            cells->append(row);
        }
        return true;
    }
    return false;
}

QVector<QStringList> splitMatrix(const QString& text, QChar columnSeparator)
{
    QVector<QStringList> rows;
    for (const QString& row : text.split(QLatin1Char('|')))
        rows.append(row.split(columnSeparator));
    return rows;
}

QString matrixAt(const QVector<QStringList>& matrix, int row, int column)
{
    if (matrix.isEmpty())
        return QString();
    const QStringList& r = matrix.at(qBound(0, row, matrix.size() - 1));
    if (r.isEmpty())
        return QString();
    return dashToEmpty(r.at(qBound(0, column, r.size() - 1)).trimmed());
}

} // namespace

int SkinEntry::cellCount() const
{
    int n = 0;
    for (const QVector<QRect>& row : cells)
        n += row.size();
    return n;
}

QVector<int> SkinEntry::blankCells() const
{
    QVector<int> blank;
    for (const QString& n :
         options.value(QStringLiteral("blank")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        blank.append(n.toInt());
    return blank;
}

QString SkinEntry::glyphAt(int row, int column) const
{
    return matrixAt(glyphs, row, column);
}

QString SkinEntry::colourAt(int row, int column) const
{
    return matrixAt(colours, row, column);
}

QString SkinEntry::rowOption(const QString& key, int row, const QString& fallback) const
{
    if (!options.contains(key))
        return fallback;
    const QStringList values = options.value(key).split(QLatin1Char('|'));
    return values.at(qBound(0, row, values.size() - 1));
}

SkinManifest SkinManifest::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SkinManifest manifest;
        manifest.error = QStringLiteral("cannot open %1").arg(path);
        return manifest;
    }
    return Parse(file.readAll());
}

SkinManifest SkinManifest::Parse(const QByteArray& text)
{
    SkinManifest manifest;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (i == 0 || f.value(0) == QLatin1String("path"))
            continue; // the header
        const auto fail = [&](const QString& why) {
            if (manifest.error.isEmpty())
                manifest.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
        };
        if (f.size() != kColumnCount) {
            fail(QStringLiteral("%1 columns, %2 expected").arg(f.size()).arg(kColumnCount));
            continue;
        }
        SkinEntry e;
        e.line = i + 1;
        e.path = f[0];
        e.kind = f[1];
        if (e.path.endsWith(QLatin1String(".ico"))) {
            for (const QString& s : f[2].split(QLatin1Char(','))) {
                const int side = s.toInt();
                if (side <= 0)
                    fail(QStringLiteral("bad icon size %1").arg(s));
                e.iconSizes.append(side);
            }
            const int largest
                = e.iconSizes.isEmpty() ? 0 : *std::max_element(e.iconSizes.begin(), e.iconSizes.end());
            e.size = QSize(largest, largest);
        } else if (e.kind != QLatin1String("sound") && e.kind != QLatin1String("emojilist")) {
            if (!parseSize(f[2], &e.size))
                fail(QStringLiteral("bad size %1").arg(f[2]));
        }
        if (e.kind != QLatin1String("sound") && e.kind != QLatin1String("emojilist")) {
            if (!parseCells(f[3], e.size, &e.cells))
                fail(QStringLiteral("bad cells %1").arg(f[3]));
            for (const QVector<QRect>& row : qAsConst(e.cells))
                for (const QRect& cell : row)
                    if (!QRect(QPoint(0, 0), e.size).contains(cell))
                        fail(QStringLiteral("cell outside the image in %1").arg(e.path));
        }
        e.states = dashToEmpty(f[4]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        e.rowNames = dashToEmpty(f[5]).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        e.shape = dashToEmpty(f[6]);
        e.glyphs = splitMatrix(f[7], QLatin1Char(','));
        e.colours = splitMatrix(f[8], QLatin1Char(';'));
        for (const QString& option : dashToEmpty(f[9]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int eq = option.indexOf(QLatin1Char('='));
            if (eq < 0)
                e.options.insert(option, QStringLiteral("1"));
            else
                e.options.insert(option.left(eq), option.mid(eq + 1));
        }
        e.text = dashToEmpty(f[10]);
        e.users = dashToEmpty(f[11]);
        manifest.entries.append(e);
    }
    return manifest;
}

const SkinEntry* SkinManifest::Find(const QString& path) const
{
    for (const SkinEntry& e : entries)
        if (e.path == path)
            return &e;
    return nullptr;
}

QColor SkinColour(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s == QLatin1String("-"))
        return QColor();
    if (s == QLatin1String("accent"))
        return AccentColor;
    if (s == QLatin1String("accentlight"))
        return AccentLightColor;
    if (s == QLatin1String("line"))
        return LineColor;
    if (s == QLatin1String("lightfill"))
        return LightFillColor;
    if (s == QLatin1String("secondary"))
        return SecondaryTextColor;
    if (s == QLatin1String("text"))
        return DefaultTextColor;
    // QColor reads "#AARRGGBB" with alpha first, as the manifest writes it.
    return QColor(s);
}

void SplitSkinColours(const QString& text, QColor* fg, QColor* bg, QColor* border)
{
    const QStringList p = text.split(QLatin1Char('/'));
    *fg = SkinColour(p.value(0));
    *bg = SkinColour(p.value(1));
    *border = SkinColour(p.value(2));
}
