// A stored message of many tokens ("#{n}" feed tags and "@{id,name}"
// mentions) rendered in a document, beside a bare Qt twin doing the same
// work: one QRegularExpression pass over the text that writes the rendered
// text, set into a QTextDocument. At 1,000 and 10,000 tokens of both kinds,
// so that a conversion in more than linear time shows as a ratio that grows
// with the message, and at 10,000 tokens of one kind only (where a kind
// with no more hits searched for again after every token made it
// quadratic). The edits through QTextCursor cost a few times the bare pass
// at every size: any ratio over 10 means the conversion has stopped being
// linear. PairedRuns rows.

#include "common/RichText.h"

#include "PairedRuns.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

const QVector<quint64> kMembers { 7, 42 };

QString message(int tokens, bool tags, bool mentions)
{
    QString text;
    for (int i = 0; text.size() < 1 || i < tokens;) {
        if (tags && i < tokens) {
            text += QStringLiteral("#{%1}").arg(i);
            ++i;
        }
        if (mentions && i < tokens) {
            text += QStringLiteral("@{%1,Mina Park} ").arg(i % 3 ? 42 : 7);
            ++i;
        }
        text += QLatin1Char(' ');
    }
    return text;
}

int ours(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    QVector<TagRange> ranges;
    ConvertTagMarkup(&document, kMembers, &ranges);
    return int(ranges.size());
}

// Every token in one pass: a mention becomes "@name", a tag "#n".
int bare(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("@\\{(\\d+),([^}]*)\\}|#\\{(\\d+)\\}"));
    QString out;
    out.reserve(text.size());
    int at = 0;
    int found = 0;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(at, m.capturedStart() - at);
        out += m.capturedLength(3) ? QLatin1Char('#') + m.captured(3) : QLatin1Char('@') + m.captured(2);
        at = m.capturedEnd();
        ++found;
    }
    out += text.midRef(at);
    QTextDocument document;
    document.setPlainText(out);
    return found;
}

} // namespace

class BenchRichText : public QObject
{
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<int>("tokens");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<bool>("mentions");
        QTest::addColumn<int>("pairs");
        QTest::newRow("1,000 tokens, tags and mentions") << 1000 << true << true << 31;
        QTest::newRow("10,000 tokens, tags and mentions") << 10000 << true << true << 9;
        QTest::newRow("10,000 tokens, feed tags only") << 10000 << true << false << 5;
        QTest::newRow("10,000 tokens, mentions only") << 10000 << false << true << 5;
    }

    void convert()
    {
        QFETCH(int, tokens);
        QFETCH(bool, tags);
        QFETCH(bool, mentions);
        QFETCH(int, pairs);
        const QString text = message(tokens, tags, mentions);
        QCOMPARE(ours(text), tokens);
        QCOMPARE(bare(text), tokens);
        PairedRuns runs(QStringLiteral("rich text: %1, rendered in a document")
                            .arg(QString::fromUtf8(QTest::currentDataTag())),
                        QStringLiteral("within 10x"));
        runs.Run(
            pairs, [&] { return PairedRuns::TimeMs([&] { ours(text); }); },
            [&] { return PairedRuns::TimeMs([&] { bare(text); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchRichText)
#include "bench_richtext.moc"
