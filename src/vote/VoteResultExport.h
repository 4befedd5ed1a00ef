#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The vote result as a comma-separated file: a header line and one line per
// participant and picked item. Fields are quoted as RFC 4180 asks (a comma,
// a quote or a line break), and a field that a spreadsheet would read as a
// formula ("=", "+", "-", "@", a tab or a carriage return first) gains a
// leading apostrophe. The file is UTF-8 with a byte-order mark, so that
// spreadsheets read every name right.
class VoteResultExport
{
public:
    // One field as written.
    static QString CsvField(const QString& text);
    // A line of fields, joined by commas, ended by a line feed.
    static QString CsvLine(const QStringList& fields);
    // The whole file: the mark, the header line and the data lines.
    static QByteArray CsvFile(const QStringList& header, const QVector<QStringList>& rows);
    // The file's name for a vote title, before the local-name rules:
    // "(prefix)title.csv", the title's forbidden characters made spaces,
    // its control characters and leading dots "_", cut to 200 bytes.
    static QString FileName(const QString& prefix, const QString& title);
    // Reads a file made by CsvFile back into its lines of fields (tests and
    // the fuzz target check the round trip); false when it is not such a file.
    static bool ParseCsv(const QByteArray& data, QVector<QStringList>* rows);
};
