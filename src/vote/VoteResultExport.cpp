/*
 * Builds a vote result as CSV text and a file name for it, and reads such a file back. CsvFile
 * turns the header and each row into a line through CsvLine, which sends every field through
 * CsvField for the apostrophe and the quotes. ParseCsv undoes the quotes only, so an added
 * apostrophe stays in the field it returns. FileName works on its own, and no state is kept
 * between calls.
 */
#include "vote/VoteResultExport.h"

#include "common/LocalFileName.h"

namespace {

constexpr int kMaxTitleBytes = 200;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool startsAsFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
        || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

bool forbiddenInName(QChar c)
{
    return QStringLiteral("\\/:*?\"<>|").contains(c);
}

} // namespace

QString VoteResultExport::CsvField(const QString& text)
{
    // The apostrophe comes before the quotes, so that it lands inside them: =A,B becomes "'=A,B".
    QString field = startsAsFormula(text) ? QLatin1Char('\'') + text : text;
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled too.
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString VoteResultExport::CsvLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& f : fields)
        written << CsvField(f);
    return written.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QByteArray VoteResultExport::CsvFile(const QStringList& header, const QVector<QStringList>& rows)
{
    QString text = CsvLine(header);
    for (const QStringList& row : rows)
        text += CsvLine(row);
    return QByteArray(kByteOrderMark) + text.toUtf8();
}

QString VoteResultExport::FileName(const QString& prefix, const QString& title)
{
    QString clean;
    clean.reserve(title.size());
    bool leading = true;
    for (const QChar c : title) {
        // Only the run of dots at the start is replaced: "..a.b" gives "__a.b".
        if (leading && c == QLatin1Char('.')) {
            clean += QLatin1Char('_');
            continue;
        }
        leading = false;
        if (forbiddenInName(c))
            clean += QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control)
            clean += QLatin1Char('_');
        else
            clean += c;
    }
    // Cut in bytes rather than characters: at 3 bytes each, 66 Hangul syllables fit in 200. The
    // extension is added afterwards, so this cut cannot take it.
    clean = CutToUtf8Bytes(clean, kMaxTitleBytes);
    return LocalFileName(QStringLiteral("(%1)%2.csv").arg(prefix, clean));
}

bool VoteResultExport::ParseCsv(const QByteArray& data, QVector<QStringList>* rows)
{
    rows->clear();
    if (!data.startsWith(kByteOrderMark))
        return false;
    const QString text = QString::fromUtf8(data.mid(3));
    QStringList row;
    QString field;
    bool quoted = false;
    // Stays set after the closing quote: from then on only a comma or a line feed may follow, so
    // "a"x is refused.
    bool wasQuoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                // A doubled quote stands for one, and the second is skipped.
                field += c;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!field.isEmpty() || wasQuoted)
                return false;
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows->append(row);
            row.clear();
            field.clear();
            wasQuoted = false;
        } else {
            if (wasQuoted)
                return false;
            field += c;
        }
    }
    // Every line of the file ends with a line feed.
    return !quoted && row.isEmpty() && field.isEmpty();
}
