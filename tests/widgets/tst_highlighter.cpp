/*
 * Runs words, overlapping rules and cursor ranges through a highlighter attached to a
 * QTextDocument, then reads the backgrounds back from the layout of the first block as a string
 * with one mark per character. Each test builds its own document and highlighter, applies the
 * highlights, and compares that string with the expected one. The trace level and the log file are
 * the state that reaches beyond a single test.
 */
#include "TestMain.h"
#include "common/DocumentHighlights.h"
#include "common/Highlighter.h"
#include "common/RichText.h"
#include "common/TraceLog.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

QTextCharFormat colour(Qt::GlobalColor c)
{
    QTextCharFormat format;
    format.setBackground(QColor(c));
    return format;
}

// The background the highlighter gave each character of the first block
// ('.' for none, 'r' red, 'g' green).
QString marks(QTextDocument* document)
{
    const QTextBlock block = document->begin();
    // A block's length counts its paragraph separator, so "abc" has length 4 and gives three
    // marks.
    QString out(block.length() - 1, QLatin1Char('.'));
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange& r : ranges) {
        const QColor c = r.format.background().color();
        // No expected string holds '?', so a background of another colour, or a format without
        // one, fails the comparison.
        const QChar mark = c == QColor(Qt::red) ? QLatin1Char('r')
            : c == QColor(Qt::green)            ? QLatin1Char('g')
                                                : QLatin1Char('?');
        // Where ranges overlap, the one later in the list overwrites the marks of the earlier. The
        // second bound keeps a range that runs past the text from writing outside the string.
        for (int i = r.start; i < r.start + r.length && i < out.size(); ++i)
            out[i] = mark;
    }
    return out;
}

} // namespace

// Search-word highlighting of text documents.
class TestHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain word") << "find the word, word" << QStringList { "word" }
                                    << "         rrrr  rrrr";
        // Read as a regular expression, "a+b" would match "aab" at 0 and miss the literal text at
        // 4 to 6.
        QTest::newRow("pattern characters are literal") << "aab a+b" << QStringList { "a+b" } << "    rrr";
        QTest::newRow("lone parenthesis") << "f(x)" << QStringList { "(" } << ".r..";
        QTest::newRow("dot matches only a dot") << "a.b axb" << QStringList { "." } << ".r.....";
        QTest::newRow("case-insensitive") << "Word word WORD" << QStringList { "word" } << "rrrr rrrr rrrr";
        QTest::newRow("case-insensitive with pattern characters")
            << "A+B a+b aab" << QStringList { "a+b" } << "rrr rrr    ";
        QTest::newRow("brackets and backslash") << "x[1]\\d y" << QStringList { "[1]\\d" } << ".rrrrr..";
        // An empty word matches at every position with no length, so it must neither mark anything
        // nor keep the search from ending.
        QTest::newRow("empty word marks nothing") << "abc" << QStringList { "" } << "...";
        QTest::newRow("empty list") << "abc" << QStringList {} << "...";
    }

    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QString, expected);
        QTextDocument document;
        document.setPlainText(text);
        auto* highlighter = new Highlighter(&document);
        SetDocumentHighlights(highlighter, words, colour(Qt::red));
        // Blanks in a row's expected string stand for unmarked characters, which keeps the marks
        // easy to line up with the text.
        QCOMPARE(marks(&document), expected.replace(QLatin1Char(' '), QLatin1Char('.')));
    }

    // "abcd" covers 0 to 3 in red and "cdef" 2 to 5 in green; the shared 2 and 3 come out green.
    // The range set afterwards leaves only its own 0 and 1 marked, so the word rules are gone by
    // then.
    void laterRulesWinAndRangesWinOverWords()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("abcdef"));
        auto* highlighter = new Highlighter(&document);
        highlighter->AppendHighlight(QStringLiteral("abcd"), colour(Qt::red));
        highlighter->AppendHighlight(QStringLiteral("cdef"), colour(Qt::green));
        highlighter->rehighlight();
        QCOMPARE(marks(&document), QStringLiteral("rrgggg"));

        QTextCursor range = document.find(QStringLiteral("ab"));
        SetDocumentHighlights(highlighter, QList<QTextCursor> { range }, colour(Qt::green));
        QCOMPARE(marks(&document), QStringLiteral("gg...."));
    }

    void foreignRangeIsRefusedAndLogged()
    {
        SetTraceLevel(1);
        QTextDocument document;
        document.setPlainText(QStringLiteral("abcdef"));
        QTextDocument other;
        other.setPlainText(QStringLiteral("abcdef"));
        auto* highlighter = new Highlighter(&document);
        // Both documents hold the same text, so the positions of "cd" would fit the first one too;
        // only the document the cursor belongs to tells it apart.
        const QList<QTextCursor> ranges { document.find(QStringLiteral("ab")),
                                          other.find(QStringLiteral("cd")),
                                          document.find(QStringLiteral("ef")) };
        SetDocumentHighlights(highlighter, ranges, colour(Qt::red));
        // The refusal drops what came before it; what follows stays.
        QCOMPARE(marks(&document), QStringLiteral("....rr"));
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("SetDocumentHighlights : Failed to AppendHighlight"));
        SetTraceLevel(0);
    }

    void clearing()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("word"));
        auto* highlighter = new Highlighter(&document);
        SetDocumentHighlights(highlighter, { QStringLiteral("word") }, colour(Qt::red));
        QCOMPARE(marks(&document), QStringLiteral("rrrr"));
        ClearHighlights(highlighter);
        QCOMPARE(marks(&document), QStringLiteral("...."));
        // Highlights are set again so that the second way of clearing has something to remove.
        SetDocumentHighlights(highlighter, { QStringLiteral("word") }, colour(Qt::red));
        ClearDocumentHighlights(highlighter);
        QCOMPARE(marks(&document), QStringLiteral("...."));
        ClearDocumentHighlights(nullptr);
        ClearHighlights(nullptr);
        SetDocumentHighlights(nullptr, QStringList { QStringLiteral("x") }, colour(Qt::red));
    }
};

ZENTRO_TEST_MAIN(TestHighlighter)
#include "tst_highlighter.moc"
