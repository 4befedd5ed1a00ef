#include "common/LocalFileName.h"

namespace {

// What a name becomes when nothing of it is left.
const QString kEmptyNameStandIn = QStringLiteral("_");

// An extension longer than this is taken for part of the name: a cut
// keeps room for the name itself.
constexpr int kMaxKeptExtensionBytes = 32;

bool replaced(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
        return true;
    switch (u) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

bool trimmed(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(' ');
}

QString trimDotsAndSpaces(const QString& text)
{
    int start = 0;
    int end = text.size();
    while (start < end && trimmed(text.at(start)))
        ++start;
    while (end > start && trimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

int utf8Bytes(const QString& text)
{
    return text.toUtf8().size();
}

} // namespace

QString CutToUtf8Bytes(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        int width = 1;
        int units = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            width = 4;
            units = 2;
        } else if (c.unicode() >= 0x800) {
            // A lone surrogate is written as the replacement character,
            // three bytes like any other character of this range.
            width = 3;
        } else if (c.unicode() >= 0x80) {
            width = 2;
        }
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return text.left(i);
}

namespace {

QString localNameWithin(const QString& name, int maxBytes)
{
    QString clean;
    clean.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A lone half of a surrogate pair cannot be written as UTF-8.
        const bool pairStart = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        if (pairStart) {
            clean += c;
            clean += name.at(++i);
        } else if (c.isSurrogate() || replaced(c)) {
            clean += QLatin1Char('_');
        } else {
            clean += c;
        }
    }
    clean = trimDotsAndSpaces(clean);
    if (clean.isEmpty())
        return kEmptyNameStandIn;
    if (utf8Bytes(clean) <= maxBytes)
        return clean;
    const int dot = clean.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? clean.mid(dot) : QString();
    if (!extension.isEmpty() && utf8Bytes(extension) <= kMaxKeptExtensionBytes) {
        const QString stem = CutToUtf8Bytes(clean.left(dot), maxBytes - utf8Bytes(extension));
        const QString cut = trimDotsAndSpaces(stem);
        if (!cut.isEmpty())
            return cut + extension;
    }
    const QString cut = trimDotsAndSpaces(CutToUtf8Bytes(clean, maxBytes));
    return cut.isEmpty() ? kEmptyNameStandIn : cut;
}

} // namespace

QString LocalFileName(const QString& name)
{
    return localNameWithin(name, kMaxLocalFileNameBytes);
}

QString DownloadFileName(const QString& name)
{
    // A leading dot would hide the file; "_" keeps the rest of the name as
    // the user knows it.
    QString text = name;
    for (int i = 0; i < text.size() && text.at(i) == QLatin1Char('.'); ++i)
        text[i] = QLatin1Char('_');
    if (text == QLatin1String("__"))
        text = kEmptyNameStandIn;
    return localNameWithin(text, kMaxDownloadFileNameBytes);
}

QString LocalPathInFolder(const QString& folder, const QStringList& names)
{
    QString path = folder;
    for (const QString& name : names) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += LocalFileName(name);
    }
    return path;
}
