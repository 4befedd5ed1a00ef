#include "EmojiSet.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>

namespace {

// Unicode's groups in the picker's categories; "event" is its own tab.
int categoryOf(const QString& group, const QString& subgroup)
{
    if (group == QLatin1String("Smileys & Emotion") || group == QLatin1String("People & Body"))
        return 1;
    if (group == QLatin1String("Animals & Nature"))
        return 2;
    if (group == QLatin1String("Food & Drink"))
        return 3;
    if (group == QLatin1String("Activities"))
        return subgroup == QLatin1String("event") ? 4 : 5;
    if (group == QLatin1String("Travel & Places"))
        return 6;
    if (group == QLatin1String("Objects") || group == QLatin1String("Symbols")
        || group == QLatin1String("Flags"))
        return 7;
    return 0; // components (skin tones, hair) are not picked on their own
}

} // namespace

QVector<EmojiSet::Emoji> EmojiSet::ReadTestFile(const QString& path, QString* error)
{
    QVector<Emoji> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return result;
    }
    QString group, subgroup;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("# group: "))) {
            group = line.mid(9).trimmed();
            continue;
        }
        if (line.startsWith(QLatin1String("# subgroup: "))) {
            subgroup = line.mid(12).trimmed();
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))
            || !line.contains(QLatin1String("; fully-qualified")))
            continue;
        const QStringList points
            = line.section(QLatin1Char(';'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // One code point a line in the list file: a sequence cannot be written there.
        if (points.isEmpty() || points.size() > 2
            || (points.size() == 2 && points[1] != QLatin1String("FE0F")))
            continue;
        bool ok = false;
        const uint cp = points[0].toUInt(&ok, 16);
        const int category = categoryOf(group, subgroup);
        if (!ok || category == 0)
            continue;
        Emoji e;
        e.codePoint = cp;
        e.category = category;
        const char32_t u[2] = { char32_t(cp), char32_t(0xFE0F) };
        e.text = QString::fromUcs4(u, points.size());
        result.append(e);
    }
    return result;
}

QByteArray EmojiSet::ListFile(const QVector<Emoji>& emoji)
{
    QByteArray out;
    for (int category = 1; category <= 7; ++category) {
        out += "[" + QByteArray::number(category) + "]\n";
        for (const Emoji& e : emoji)
            if (e.category == category)
                out += QByteArray::number(e.codePoint, 16) + "\n";
    }
    return out;
}

QImage EmojiSet::Render(const QString& text, const QFont& font, int side)
{
    const int canvas = font.pixelSize() * 2;
    QImage big(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(QRect(0, 0, canvas, canvas), Qt::AlignCenter, text);
    p.end();
    int left = canvas, top = canvas, right = -1, bottom = -1;
    for (int y = 0; y < canvas; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < canvas; ++x)
            if (qAlpha(line[x]) > 16) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    if (right < left)
        return QImage();
    // Square around the ink so that every emoji keeps its proportions.
    const QRect ink(left, top, right - left + 1, bottom - top + 1);
    const int s = qMax(ink.width(), ink.height());
    const QRect square(ink.center().x() - s / 2, ink.center().y() - s / 2, s, s);
    QImage cut(s, s, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter c(&cut);
    c.drawImage(QPoint(0, 0), big, square);
    c.end();
    return cut.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
