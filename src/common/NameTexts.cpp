/*
 * Builds display texts for sizes, counts, department paths and phone numbers, and works out file
 * names and id lists. No state is kept between calls; beyond the arguments, results depend on
 * outside things such as the installed translations, the fonts, the disk and the clock.
 * FileRateText builds on FileSizeText, and UniqueFilePath tries the names that NumberedFilePath
 * makes one after another. The size and count texts go through QCoreApplication::translate, so the
 * catalogue has to be installed before they are built.
 */
#include "common/NameTexts.h"

#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/LocalFileName.h"
#include "common/PaintHelpers.h"
#include "constants/TextPatterns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QObject>
#include <QRegExp>
#include <QUuid>

#include <limits>

namespace {

// Both lists are compared with a lower-cased extension, so an entry with a capital letter would
// never match.
const QStringList kVideoExtensions { QStringLiteral("avi"), QStringLiteral("mpg"), QStringLiteral("mpeg"),
                                     QStringLiteral("wmv"), QStringLiteral("flv"), QStringLiteral("mp4"),
                                     QStringLiteral("mov") };
const QStringList kImageExtensions { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif") };
constexpr int kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter; // 0x81

// The folder part keeps its trailing "/".
void splitPath(const QString& path, QString* folder, QString* name)
{
    // Without a "/" the index is -1, so the folder comes out empty and the name is the whole path;
    // "a/b/c.txt" gives "a/b/" and "c.txt".
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    *folder = path.left(slash + 1);
    *name = path.mid(slash + 1);
}

// Cuts pieces of the given sizes from the left and adds what remains as the last piece, even an
// empty one, so the sizes must sum to less than the length: "0212345678" with 2 and 4 gives
// "02-1234-5678".
QString groups(const QString& text, std::initializer_list<int> sizes)
{
    QStringList parts;
    int at = 0;
    for (const int size : sizes) {
        parts << text.mid(at, size);
        at += size;
    }
    parts << text.mid(at);
    return parts.join(QLatin1Char('-'));
}

} // namespace

QString FileSizeText(quint64 bytes)
{
    // One translated pattern per unit: %0 is the value with two decimals
    // (the source form, "1.50KB"), %1 as a reader writes it: whole bytes,
    // else one decimal without a trailing ".0" ("1.5 KB", "2 MB"). Nothing
    // is counted in bytes, as one byte is: "0 bytes".
    static const char* const units[]
        = { QT_TRANSLATE_N_NOOP("QObject", "%0bytes"), QT_TRANSLATE_NOOP("QObject", "%0KB"),
            QT_TRANSLATE_NOOP("QObject", "%0MB"), QT_TRANSLATE_NOOP("QObject", "%0GB"),
            QT_TRANSLATE_NOOP("QObject", "%0TB") };
    // 1,572,864 bytes are divided twice, to 1.5 with unit 2 (MB). The unit stops at 4, so 2048 TB
    // stays 2048 TB.
    float value = float(bytes);
    int unit = 0;
    while (value >= 1024.0f && unit < 4) {
        value /= 1024.0f;
        ++unit;
    }
    // The count matters only for the bytes pattern, where it is below 1024; the cap keeps the
    // conversion to int in range for larger sizes.
    const int count = int(qMin<quint64>(bytes, quint64(std::numeric_limits<int>::max())));
    QString pattern = unit == 0 ? QCoreApplication::translate("QObject", units[0], nullptr, count)
                                : QCoreApplication::translate("QObject", units[unit]);
    const QString longValue = QString::number(double(value), 'f', 2);
    float shortNumber = value;
    // With one decimal, 1023.97 MB would read "1024 MB" beside "1 GB"
    // elsewhere; where the patterns write only the reader's form, it reads
    // the next unit.
    const auto readerFormOnly = [](const QString& text) {
        return text.contains(QLatin1String("%1")) && !text.contains(QLatin1String("%0"));
    };
    // The rounded text decides: 1023.97 prints as "1024.0", is divided once more to 0.99997 and
    // ends as "1" in the next unit's pattern. longValue still belongs to the old unit, so neither
    // pattern may use %0. TB has no next unit.
    if (unit > 0 && unit < 4 && QString::number(double(value), 'f', 1) == QLatin1String("1024.0")) {
        const QString next = QCoreApplication::translate("QObject", units[unit + 1]);
        if (readerFormOnly(pattern) && readerFormOnly(next)) {
            shortNumber = value / 1024.0f;
            pattern = next;
        }
    }
    // Whole bytes are printed from the integer itself; in the other units 2.0 becomes "2" while
    // 1.5 stays.
    QString shortValue = unit == 0 ? QString::number(bytes) : QString::number(double(shortNumber), 'f', 1);
    if (shortValue.endsWith(QLatin1String(".0")))
        shortValue.chop(2);
    return FillDatePattern(pattern, { longValue, shortValue });
}

QString FileRateText(quint64 bytesPerSecond)
{
    return QCoreApplication::translate("QObject", "%0/s")
        .replace(QLatin1String("%0"), FileSizeText(bytesPerSecond));
}

QString MemberCountText(qint64 count)
{
    // A negative count becomes 0 and one beyond the int range its largest value, since the plural
    // form is picked by an int; the same number is then written into the text.
    const int n = int(qBound<qint64>(0, count, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("QObject", "%0 members", nullptr, n)
        .replace(QLatin1String("%0"), QString::number(n));
}

QString PeopleCountText(qint64 count)
{
    const int n = int(qBound<qint64>(0, count, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("QObject", "%0 people", nullptr, n)
        .replace(QLatin1String("%0"), QString::number(n));
}

QString ElidedDepartmentPathText(const QFont& font, const QStringList& names, int width)
{
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return ElidedText(font, names.first(), Qt::ElideRight, width);
    const auto textWidth = [&](const QString& text) {
        return TextBoundingRect(font, QRect(0, 0, width, 100), kLeftCentred, text).width();
    };
    const QString separator = QStringLiteral(" > ");
    QString joined = names.join(separator);
    if (textWidth(joined) <= width)
        return joined;
    // Drop names from the inside out, keeping the top and the nearest.
    QStringList parts = names;
    // With A, B, C, D the tries are "A > B > ... > D", "A > ... > D" and then "A... > D", which
    // keeps at most four characters of A. A try that is too wide loses its replaced entry, so each
    // pass leaves one entry fewer and the loop ends.
    while (parts.size() >= 2) {
        int replaced = 0;
        if (parts.size() > 2) {
            replaced = parts.size() - 2;
            parts[replaced] = QStringLiteral("...");
        } else {
            parts[0] = QStringLiteral("%0...").arg(parts[0].left(4));
        }
        joined = parts.join(separator);
        if (textWidth(joined) < width)
            return joined;
        parts.removeAt(replaced);
    }
    // Only the last and nearest name is left here, cut at its end when even it is too wide.
    return ElidedText(font, parts.first(), Qt::ElideRight, width);
}

QString ElidedDepartmentPathText(int pointSize, bool bold, const QStringList& names, int width)
{
    return ElidedDepartmentPathText(AppFont().SetPointSize(pointSize, true).SetBold(bold).ToFont(), names, width);
}

QString FirstLinesText(const QString& text, int count)
{
    if (count < 1)
        return QString();
    // Starting at -1 makes the first search begin at 0. In "a\nb\nc" with a count of 2 the second
    // feed is at 3, which gives "a\nb...".
    int feed = -1;
    for (int i = 0; i < count; ++i) {
        feed = text.indexOf(QLatin1Char('\n'), feed + 1);
        if (feed < 0)
            return text;
    }
    QString head = text.left(feed);
    // A feed that ends the text has nothing after it, so "a\nb\n" with a count of 2 gives "a\nb"
    // without the dots.
    if (feed + 1 < text.length())
        head += QStringLiteral("...");
    return head;
}

QString FormatPhoneNumber(const QString& text)
{
    for (const QChar mark : { QLatin1Char('-'), QLatin1Char('+'), QLatin1Char('.'), QLatin1Char('(') }) {
        if (text.contains(mark))
            return text;
    }
    const int length = text.length();
    if (length < 6)
        return text;
    if (length == 6)
        return groups(text, { 3 });
    // The "02" lengths are tested before the general rules: 021234567 gives 02-123-4567, where the
    // last rule would make it 021-234-567.
    const bool seoul = text.startsWith(QLatin1String("02"));
    if (seoul && length == 9)
        return groups(text, { 2, 3 });
    if (seoul && length == 10)
        return groups(text, { 2, 4 });
    if (!text.startsWith(QLatin1Char('0')) && length == 8)
        return groups(text, { 4 });
    // 01012345678 gives 010-1234-5678; digits beyond the eleventh stay in the last group.
    if (length >= 11)
        return groups(text, { 3, 4 });
    return groups(text, { 3, 3 });
}

QString NumberedFilePath(const QString& path, int number)
{
    if (path.isEmpty())
        return QString();
    if (number <= 0)
        return path;
    QString folder;
    QString name;
    splitPath(path, &folder, &name);
    // Only the last dot sets off the extension: "a.tar.gz" with 2 gives "a.tar(2).gz". A name
    // without a dot gets the number at its end.
    QStringList parts = name.split(QLatin1Char('.'));
    const bool hasExtension = parts.size() > 1;
    const QString extension = hasExtension ? parts.takeLast() : QString();
    QString base = parts.join(QLatin1Char('.'));
    base.replace(QRegExp(FileNameForbiddenCharsPattern), QStringLiteral("_"));
    const QString numbered = QStringLiteral("(%1)").arg(number);
    const QString tail = hasExtension ? numbered + QLatin1Char('.') + extension : numbered;
    // A name already at the longest the disk takes gives up the end of its
    // stem to the number.
    const QString stem = CutToUtf8Bytes(base, kMaxLocalFileNameBytes - tail.toUtf8().size());
    return folder + stem + tail;
}

QString UniqueFilePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // Each try starts from the given path and not from the last candidate, so numbers do not pile
    // up as in "a(1)(2).txt".
    QString candidate = path;
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = NumberedFilePath(path, number);
    return candidate;
}

QString UniqueTimedFileName(const QString& path, const QString& extension)
{
    if (path.isEmpty())
        return QString();
    QString folder;
    QString name;
    splitPath(path, &folder, &name);
    // Cuts at the first dot, so "a.tar.gz" leaves "a"; the new extension is the argument, given
    // without its dot.
    name = name.section(QLatin1Char('.'), 0, 0);
    QString candidate;
    // A taken name is tried again with a fresh clock reading, so the loop runs until the
    // millisecond changes. isSymLink catches a link whose target is missing, which exists reports
    // as absent.
    do {
        QElapsedTimer timer;
        timer.start();
        // Keeping 32 bits makes the number start over about every 49.7 days.
        const QString clock = QString::number(quint32(timer.msecsSinceReference()));
        const QString tail = QLatin1Char('_') + clock + QLatin1Char('.') + extension;
        // The stem gives way so that the whole name still fits the disk.
        const QString stem = CutToUtf8Bytes(name, kMaxLocalFileNameBytes - tail.toUtf8().size());
        candidate = folder + stem + tail;
    } while (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink());
    return candidate;
}

QString FileExtension(const QString& path)
{
    // The folder part goes first, so a dot in a folder's name is not taken for the file's:
    // "/a.b/c" has no extension.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

int FileKindFromExtension(const QString& fileName)
{
    // Without a dot the index is -1 and the whole text is compared, so a bare "mp4" also gives 3.
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (kVideoExtensions.contains(extension))
        return 3;
    if (kImageExtensions.contains(extension))
        return 2;
    return 1;
}

QString HashHexText(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    // Answered before hashing, since the digest of no bytes would still be a full-length text.
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

QString NewUuidText()
{
    return QUuid::createUuid().toString();
}

void SplitIds(const QString& text, const QString& separator, QVector<quint64>* ids)
{
    if (!ids)
        return;
    const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    // toULongLong also gives 0 for a number too large for 64 bits; "7,,x" split at "," appends 7
    // and 0.
    for (const QString& part : parts)
        ids->append(part.toULongLong());
}

void JoinIds(const QVector<quint64>& ids, const QString& separator, QString* text)
{
    if (!text)
        return;
    for (const quint64 id : ids) {
        // Looking at the target text and not at the position lets a call continue an earlier list:
        // "5" joined with 6 and 7 becomes "5,6,7".
        if (!text->isEmpty())
            text->append(separator);
        text->append(QString::number(id));
    }
}

bool ContainsHangul(const QString& text)
{
    return QRegExp(HangulPattern).indexIn(text) >= 0;
}

bool LooksLikeEmail(const QString& text)
{
    return text.contains(QLatin1Char('@')) && text.contains(QLatin1Char('.'));
}

bool ContainsAnyOf(const QString& text, const QStringList& parts)
{
    for (const QString& part : parts) {
        if (text.contains(part))
            return true;
    }
    return false;
}
