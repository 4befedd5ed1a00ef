// The vote result file: names and titles from outside (fields separated by
// NUL bytes, five to a line) written as CSV read back equal, but for the
// apostrophe before a formula start, and no cell starts as a formula; each
// field as a vote title gives one plain local file name.

#include "FuzzKit.h"
#include "vote/VoteResultExport.h"

#include <QStringList>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: [%s]\n", what, text.toUtf8().toHex().constData());
    std::abort();
}

bool formulaStart(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.at(0));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QVector<QStringList> rows;
    QStringList row;
    for (const QByteArray& part : bytes.split('\0')) {
        row << QString::fromUtf8(part);
        if (row.size() == 5) {
            rows.append(row);
            row.clear();
        }
    }
    if (!row.isEmpty())
        rows.append(row);
    const QStringList header { "name", "job", "position", "department", "vote" };
    QVector<QStringList> back;
    if (!VoteResultExport::ParseCsv(VoteResultExport::CsvFile(header, rows), &back))
        fail("not read back", QString::fromUtf8(bytes));
    if (back.size() != rows.size() + 1 || back.first() != header)
        fail("lines differ", QString::fromUtf8(bytes));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& written = rows.at(i);
        const QStringList& read = back.at(i + 1);
        if (read.size() != written.size())
            fail("fields differ", written.join(QLatin1Char('|')));
        for (int j = 0; j < written.size(); ++j) {
            const QString& w = written.at(j);
            const QString expected = formulaStart(w) ? QLatin1Char('\'') + w : w;
            if (read.at(j) != expected)
                fail("field differs", w);
            if (formulaStart(read.at(j)))
                fail("formula start", read.at(j));
        }
    }
    for (const QStringList& r : rows) {
        for (const QString& title : r) {
            const QString name = VoteResultExport::FileName(QStringLiteral("vote end"), title);
            if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > 255)
                fail("file name", title);
            for (const QChar c : name) {
                if (c.category() == QChar::Other_Control)
                    fail("control character in the file name", title);
            }
        }
    }
    return 0;
}
