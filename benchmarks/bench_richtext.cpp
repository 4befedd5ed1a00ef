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
//
// The editor's side: the HTML gate on a 100 KB office paste beside a bare
// QWebPage that only loads and writes out the same text; the gate on 400
// form fields (33 KB) whose pattern backtracks for a tenth of a second on
// each one's value, beside the same fields without a pattern; the gate on
// markup whose cost once grew with the square of its size (style sheets in
// which each removal joins the next unsafe token, elements nested one in
// the other, selects of selected options, thousands of attributes on one
// element, script blocks in an xmp: tests/support/CostlyHtml.h) at two
// sizes four times apart and beside plain markup of the larger size, and
// Qt's importer of what the gate gives for it beside the same for the plain
// markup, each shape also behind each prefix that changes how the page reads
// it (noembed, table, svg, math, template, select); opening an 18 KB post
// of each in the post view beside a plain one; and figures
// against budgets: a post of 10,000 characters with 500 tokens loaded into
// a document (20 ms), one keystroke in an editor holding 5,000 characters
// with 200 tags (4 ms), and an editor loading 2,000 mentions of two people
// (50 ms).

#include "common/RichText.h"
#include "feed/FeedContentsBrowser.h"
#include "widgets/ContentsEdit.h"
#include "widgets/HtmlCleanup.h"

#include "CostlyHtml.h"
#include "PairedRuns.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

#include <algorithm>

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

// What an office suite puts on the clipboard: namespaced tags, class and
// style soup, spans around every run, empty "o:p" paragraphs and a table.
QString officePaste(int bytes)
{
    QString html = QStringLiteral(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:w=\"urn:schemas-microsoft-com:office:word\">"
        "<head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\"><meta name=Generator "
        "content=\"Microsoft Word 15\"><style><!-- p.MsoNormal {margin:0cm; font-size:11.0pt; "
        "font-family:\"Calibri\",sans-serif;} span.Heading1Char {color:#2F5496;} @page WordSection1 "
        "{size:595.3pt 841.9pt;} --></style></head><body lang=EN-GB link=\"#0563C1\" vlink=\"#954F72\">"
        "<!--StartFragment--><div class=WordSection1>");
    int row = 0;
    while (html.size() < bytes) {
        html += QStringLiteral(
                    "<p class=MsoNormal style='margin-bottom:6.0pt;line-height:115%%'><span lang=EN-GB "
                    "style='font-size:11.0pt;color:#1F497D'>Quarterly figures, line %1: revenue rose in "
                    "<b>every region</b> but one.</span><span style='mso-spacerun:yes'> "
                    "</span><o:p></o:p></p>")
                    .arg(row);
        if (row % 20 == 0)
            html += QStringLiteral(
                "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 "
                "style='border-collapse:collapse'>"
                "<tr><td width=200 valign=top style='width:150pt;padding:0cm 5.4pt'><p class=MsoNormal>Region"
                "<o:p></o:p></p></td><td width=200 valign=top style='width:150pt'><p class=MsoNormal>"
                "<span style='color:red'>12.5 %</span><o:p></o:p></p></td></tr></table>");
        ++row;
    }
    return html + QStringLiteral("</div><!--EndFragment--></body></html>");
}

// Form fields with their values, each with the pattern or without it.
QString patternFields(int count, bool withPattern)
{
    const QString field = withPattern ? QStringLiteral("<input pattern=^((a+.)a)+$ value=%1!>")
                                      : QStringLiteral("<input value=%1!>");
    return field.arg(QString(48, QLatin1Char('a'))).repeated(count);
}

// What the gate's page costs at least: load the text and write it out.
int barePage(const QString& html)
{
    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.mainFrame()->setHtml(html, QUrl());
    return page.mainFrame()->toHtml().size();
}

// A post of `characters` with `tokens` mentions and feed numbers spread over it.
QString tokenPost(int characters, int tokens)
{
    QStringList marks;
    int markLength = 0;
    for (int i = 0; i < tokens; ++i) {
        marks << (i % 2 ? QStringLiteral("@{%1,Mina Park}").arg(1000 + i)
                        : QStringLiteral("#{%1}").arg(9000 + i));
        markLength += marks.last().size();
    }
    const int gap = qMax(1, (characters - markLength) / qMax(tokens, 1));
    const QString filler = QStringLiteral("plain words between the tags ").repeated(gap / 29 + 1).left(gap);
    QString text;
    for (const QString& mark : qAsConst(marks))
        text += mark + filler;
    while (text.size() < characters)
        text += QLatin1Char('.');
    return text;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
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

// The rows the editor's issue added.
class BenchRichTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void gateOnOfficePaste()
    {
        const QString html = officePaste(100 * 1024);
        QVERIFY(!CleanOutsideHtml(html).contains(QLatin1String("o:p")));
        QVERIFY(barePage(html) > 0);
        PairedRuns runs(
            QStringLiteral("HTML gate: 100 KB office paste, beside a bare QWebPage setHtml and toHtml"),
            QStringLiteral("within 3x"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(html); }); },
            [&] { return PairedRuns::TimeMs([&] { barePage(html); }); });
        runs.Report();
    }

    // A pattern is the sender's program, run by the page against the
    // field's value; the gate's cost follows the size of what it reads.
    void gateOnPatternFields()
    {
        const QString patterns = patternFields(400, true);
        const QString plain = patternFields(400, false);
        QVERIFY(!CleanOutsideHtml(patterns).contains(QLatin1String("input"), Qt::CaseInsensitive));
        PairedRuns runs(
            QStringLiteral("HTML gate: 400 form fields with a backtracking pattern, beside the same "
                           "fields without one"),
            QStringLiteral("within 2x"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(patterns); }); },
            [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(plain); }); });
        runs.Report();
    }

    void gateOnCostlyMarkup_data() { costlyhtml::addShapeRows(); }

    void gateOnCostlyMarkup()
    {
        QFETCH(int, shape);
        QFETCH(int, prefix);
        const CostlyHtml costly = costlyhtml::shapes().at(shape);
        const QString before = costlyhtml::prefixes().at(prefix);
        const QString small = costlyhtml::make(costly, before, costly.bytes / 4);
        const QString large = costlyhtml::make(costly, before, costly.bytes);
        const QString plain = costlyhtml::plain(large.size());
        const QString cleaned = CleanOutsideHtml(large);
        const QString cleanedPlain = CleanOutsideHtml(plain);
        if (costlyhtml::keepsText(before))
            QVERIFY(cleaned.contains(costly.kept));
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        const QString size = QStringLiteral("%1 KB").arg(large.size() / 1000);
        PairedRuns bySize(QStringLiteral("HTML gate: %1, %2 beside a quarter of it").arg(name, size),
                          QStringLiteral("within 6x"));
        bySize.Run(
            5, [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(large); }); },
            [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(small); }); });
        bySize.Report();
        PairedRuns byPlain(
            QStringLiteral("HTML gate: %1, %2 beside plain markup of that size").arg(name, size),
            QStringLiteral("within 3x"));
        byPlain.Run(
            5, [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(large); }); },
            [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(plain); }); });
        byPlain.Report();
        if (costly.alike) {
            const QString alike = costly.alike(large.size());
            PairedRuns byAlike(
                QStringLiteral("HTML gate: %1, %2 beside its blocks alone").arg(name, size),
                QStringLiteral("within 3x"));
            byAlike.Run(
                5, [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(large); }); },
                [&] { return PairedRuns::TimeMs([&] { CleanOutsideHtml(alike); }); });
            byAlike.Report();
        }
        PairedRuns imported(
            QStringLiteral("Qt's importer of the gate's output: %1, %2 beside that of plain markup")
                .arg(name, size),
            QStringLiteral("within 3x"));
        imported.Run(
            5,
            [&] {
                QTextDocument document;
                return PairedRuns::TimeMs([&] { document.setHtml(cleaned); });
            },
            [&] {
                QTextDocument document;
                return PairedRuns::TimeMs([&] { document.setHtml(cleanedPlain); });
            });
        imported.Report();
    }

    // Opening a post of 18 KB (the service's limit is 20,000 characters) of
    // each shape in the post view: the gate, the height limit and the view's
    // own reading of what the gate gives, beside a plain post of that size.
    void openCostlyPost_data() { costlyhtml::addShapeRows(); }

    void openCostlyPost()
    {
        QFETCH(int, shape);
        QFETCH(int, prefix);
        const CostlyHtml costly = costlyhtml::shapes().at(shape);
        const QString html = costlyhtml::make(costly, costlyhtml::prefixes().at(prefix), 18000);
        const QString plain = costlyhtml::plain(html.size());
        const auto open = [](const QString& post) {
            FeedContentsBrowser view;
            view.resize(600, 400);
            return PairedRuns::TimeMs([&] { view.SetContentsHtml(post); });
        };
        PairedRuns runs(QStringLiteral("post view opening an 18 KB post: %1, beside a plain one")
                            .arg(QString::fromUtf8(QTest::currentDataTag())),
                        QStringLiteral("within 3x"));
        runs.Run(
            3, [&] { return open(html); }, [&] { return open(plain); });
        runs.Report();
        if (costly.alike) {
            const QString alike = costly.alike(html.size());
            PairedRuns byAlike(QStringLiteral("post view opening an 18 KB post: %1, beside its blocks alone")
                                   .arg(QString::fromUtf8(QTest::currentDataTag())),
                               QStringLiteral("within 3x"));
            byAlike.Run(
                3, [&] { return open(html); }, [&] { return open(alike); });
            byAlike.Report();
        }
    }

    void loadTokens()
    {
        const QString text = tokenPost(10000, 500);
        QVector<double> times;
        for (int i = 0; i < 31; ++i) {
            QTextDocument document;
            document.setPlainText(text);
            QVector<TagRange> ranges;
            times << PairedRuns::TimeMs([&] { ConvertTagMarkup(&document, kMembers, &ranges); });
            QCOMPARE(ranges.size(), 500);
        }
        PairedRuns::ReportAgainstBudget(QStringLiteral("tokens of a post of 10,000 characters and 500 tokens "
                                                       "rendered in a document, median"),
                                        median(times), 20, QStringLiteral("ms"),
                                        QStringLiteral("under 20 ms"), int(times.size()));
    }

    // Every tag has a format of its own; tags alike but for their number
    // must not make the document compare each new format with all the others.
    void loadManyAlikeTags()
    {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("@{%1,N} ").arg(i % 2 ? 42 : 7);
        QVector<double> times;
        for (int i = 0; i < 9; ++i) {
            ContentsEdit edit;
            edit.tagSwitches = 0xFFFF;
            times << PairedRuns::TimeMs([&] { edit.SetContentsText(text, nullptr, true); });
        }
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("an editor loading a post of 2,000 mentions of two people, median"), median(times),
            50, QStringLiteral("ms"), QStringLiteral("under 50 ms"), int(times.size()));
    }

    void keystroke()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.resize(600, 400);
        edit.show();
        edit.SetContentsText(tokenPost(5000, 200), nullptr, true);
        edit.moveCursor(QTextCursor::End);
        QVector<double> times;
        for (int i = 0; i < 200; ++i)
            times << PairedRuns::TimeMs([&] { QTest::keyClick(&edit, Qt::Key_A); });
        QVector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("one keystroke in a post of 5,000 characters with 200 tags, median"),
            median(times), 4, QStringLiteral("ms"), QStringLiteral("under 4 ms"), int(times.size()));
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("one keystroke in a post of 5,000 characters with 200 tags, 95th percentile"),
            sorted.at(sorted.size() * 95 / 100), 4, QStringLiteral("ms"), QStringLiteral("under 4 ms"),
            int(times.size()));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchRichText tokens;
    BenchRichTextEditor editor;
    return QTest::qExec(&tokens, argc, argv) | QTest::qExec(&editor, argc, argv);
}
#include "bench_richtext.moc"
