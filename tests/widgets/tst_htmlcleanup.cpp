// The gate of outside HTML: the element pass on the web module's closed
// page, the text pass, and the final parse and check. Hostile markup from a
// table; what comes out is read again by a parser of the test's own
// (tests/support/HtmlCheck.h), and the test service that every address in
// the markup points at must see no request.

#include "CallTestKit.h"
#include "CostlyHtml.h"
#include "HostileHtml.h"
#include "HtmlCheck.h"
#include "Settle.h"
#include "TestMain.h"
#include "tst_htmlcleanup_reading.h"
#include "web/PageMarkup.h"
#include "widgets/HtmlCleanup.h"
#include "widgets/HtmlCleanupRules.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <thread>

namespace {

std::unique_ptr<TestService> service;

// "{svc}" in a row stands for the test service's address.
QString withService(QString html)
{
    return html.replace(QLatin1String("{svc}"), service->url().toString());
}

// The seed of the random markup: ZENTRO_MARKUP_SEED, or one fixed here, so
// that a run is repeated as it was.
quint32 markupSeed()
{
    const quint32 asked = quint32(qEnvironmentVariableIntValue("ZENTRO_MARKUP_SEED"));
    return asked ? asked : 20261230u;
}

int markupCases(int fallback)
{
    const int asked = qEnvironmentVariableIntValue("ZENTRO_MARKUP_CASES");
    return asked > 0 ? asked : fallback;
}

// The markup with the fields the page would run renamed wherever they
// stand, as the gate renames them.
QString withFieldsRenamed(const QString& html)
{
    static const QRegularExpression field(QStringLiteral("<(?:input|isindex)(?=[\\t\\n\\f\\r />]|$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return QString(html).replace(field, QStringLiteral("<keygen"));
}

// The page's reading of the markup and of what the pass hands it, which
// must be one (the formatting elements' tags aside, where the pass may
// leave some out); empty when they are.
QString readingDifference(pagereading::Page& page, const QString& html, int formattingTags)
{
    const QString passed = MarkupForPage(html, OutsideHtmlRules());
    const bool unwrap = formattingTags > kPageFormattingLimit;
    const QString asRead = page.read(withFieldsRenamed(html), unwrap);
    const QString asPassed = page.read(passed, unwrap);
    if (asRead == asPassed)
        return QString();
    return QStringLiteral("input:  %1\npassed: %2\nthe page reads the input as:\n  %3\nand what the pass "
                          "hands it as:\n  %4")
        .arg(html, passed, asRead, asPassed);
}

QString textDifference(pagereading::Page& page, const QString& html)
{
    const QString out = CleanOutsideHtml(html);
    const QString shown = page.text(withFieldsRenamed(html));
    const QString kept = page.text(out);
    if (shown == kept)
        return QString();
    return QStringLiteral("input:  %1\noutput: %2\nthe page shows: %3\nthe gate shows: %4")
        .arg(html, out, shown, kept);
}

} // namespace

class TestHtmlCleanup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(StartLocalService(service));
        service->route("GET", "/{*rest}", TestReply::raw("<p>loaded</p>", 200, "text/html"));
    }

    void cleanupTestCase() { service.reset(); }

    void hostile_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("kept"); // texts that stay in the output
        QTest::addColumn<QStringList>("gone"); // texts that must not
        for (const HostileHtml& c : HostileHtmlCases())
            QTest::newRow(c.name) << c.html << c.kept << c.gone;
    }

    void hostile()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QVERIFY(testkit::startCounting(*service));
        const QString input = withService(html);
        const QString out = CleanOutsideHtml(input);
        QCOMPARE(htmlcheck::faults(out), QStringList());
        for (const QString& text : qAsConst(kept))
            QVERIFY2(out.contains(withService(text)), qPrintable(out));
        for (const QString& text : qAsConst(gone))
            QVERIFY2(!out.contains(withService(text), Qt::CaseInsensitive), qPrintable(out));
        QVERIFY(testkit::settle(*service));
        QCOMPARE(service->requestCount(), 0);
    }

    // The passes alone, as the clean-up's own steps.
    void elementPass()
    {
        const QString out = StripHtmlFormatting(
            "<p style=\"color: red; margin: 0px\" id=\"x\">t</p><p style=\"margin: 2px\">u</p>"
            "<strong style=\"margin: 1px\">s</strong>");
        QVERIFY2(out.contains("<p style=\"color: red;\">t</p>"), qPrintable(out));
        // Whatever the element: margins go, the whole page comes back.
        QVERIFY2(!out.contains("margin") && !out.contains("id="), qPrintable(out));
        QVERIFY2(out.contains("<html>") && out.contains("<body>"), qPrintable(out));
    }

    void textPass_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blocks") << "a<xml>x</xml>b<TITLE>t</TITLE>c<script type=\"x\">s</script>d"
                                << "abcd";
        QTest::newRow("two scripts") << "<script>1</script>a<script>2</script>b"
                                     << "ab";
        QTest::newRow("script without end") << "a<script>s"
                                            << "as";
        QTest::newRow("allowed tags stay") << "<B>b</B><br/><td>c</td><h6>h</h6>"
                                           << "<B>b</B><br/><td>c</td><h6>h</h6>";
        QTest::newRow("others go") << "<i>i</i><abbr>a</abbr><body>b</body><!--StartFragment-->"
                                   << "iab";
    }

    void textPass()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(StripHtmlTags(html), expected);
    }

    void escapedText()
    {
        QCOMPARE(HtmlAsEscapedText("<p>a &amp; b</p><script>x()</script><b>c < d</b>"),
                 QString("a &amp;amp; b</p>").left(0) + "a &amp;amp; bc &lt; d");
    }

    // Where the page cannot run (here: off the GUI thread) the gate gives
    // escaped text, never the markup as it came.
    void failsClosed()
    {
        const QString html
            = QStringLiteral("<p onclick=\"x()\">a &amp; b</p><script>alert(1)</script><img src=x>");
        QString out;
        std::thread worker([&] { out = CleanOutsideHtml(html); });
        worker.join();
        QCOMPARE(out, HtmlAsEscapedText(html));
        QVERIFY(!out.contains(QLatin1Char('<')));
        QVERIFY(!out.contains(QStringLiteral("alert")));
    }

    void deepNesting()
    {
        QString html;
        for (int i = 0; i < 10000; ++i)
            html += "<div>";
        html += "deep";
        for (int i = 0; i < 10000; ++i)
            html += "</div>";
        QElapsedTimer timer;
        timer.start();
        const QString out = CleanOutsideHtml(html);
        // A bound on a cost that grows out of hand (about a second here), not on speed.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(out.contains("deep"));
        QCOMPARE(htmlcheck::faults(out), QStringList());
    }

    // Nothing of the text is run while the page reads it: a field's pattern
    // (here one that backtracks on its value until the page's own limit, a
    // tenth of a second, checked again at each attribute that changes the
    // field's validity), its address check (in time growing with the square
    // of the value: 36 s for 40,000 characters), an isindex's field. Read by
    // the page, each row costs some five minutes here, far above the bound
    // on any machine; renamed, a fraction of a second.
    void fieldsNotRunWhileRead_data()
    {
        QTest::addColumn<QString>("field"); // "%1": a value that the pattern backtracks on
        QTest::addColumn<int>("count");
        const QString pattern
            = QStringLiteral("value=%1 pattern=^((a+.)a)+$ required maxlength=900 minlength=1");
        QTest::newRow("patterns") << "<input " + pattern + ">" << 2000;
        QTest::newRow("patterns, upper case, no space") << "<INPUT/" + pattern + "/>" << 2000;
        QTest::newRow("isindex") << "<isindex " + pattern + ">" << 2000;
        QTest::newRow("address check") << "<input type=email value=" + QString(110000, 'a') + "%1>" << 1;
    }

    void fieldsNotRunWhileRead()
    {
        QFETCH(QString, field);
        QFETCH(int, count);
        QVERIFY(testkit::startCounting(*service));
        const QString html = "<p>before</p>" + field.arg(QString(48, 'a') + '!').repeated(count)
            + "<p>after</p><img src=\"" + service->url().toString() + "/x.png\">";
        QElapsedTimer timer;
        timer.start();
        const QString out = CleanOutsideHtml(html);
        // A bound on a cost that grows out of hand (minutes before), not on speed.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(out.contains("before") && out.contains("after"), qPrintable(out.left(300)));
        QVERIFY2(!out.contains("pattern") && !out.contains("value="), qPrintable(out.left(300)));
        QCOMPARE(htmlcheck::faults(out), QStringList());
        QVERIFY(testkit::settle(*service));
        QCOMPARE(service->requestCount(), 0);
    }

    // Markup whose cost to the gate once grew with the square of its size
    // costs about what plain markup of its size does (or, for blocks of one
    // letter, what the same blocks cost without what made them costly), each
    // shape also behind every prefix that changes how the page reads it. Before, each of these cost 10 to 150 times as much;
    // the benchmark's goal is 3 times, twice that holds on a loaded machine.
    void costFollowsSize_data() { costlyhtml::addShapeRows(); }

    void costFollowsSize()
    {
        QFETCH(int, shape);
        QFETCH(int, prefix);
        const CostlyHtml costly = costlyhtml::shapes().at(shape);
        const QString before = costlyhtml::prefixes().at(prefix);
        // Behind a prefix at a quarter of the size: the benchmark has the figures.
        const QString html = costlyhtml::make(costly, before, before.isEmpty() ? costly.bytes : costly.bytes / 4);
        const QString plain = costlyhtml::alike(costly, html.size());
        QString out;
        const auto timed = [](const QString& text, QString* cleaned) {
            QElapsedTimer timer;
            timer.start();
            *cleaned = CleanOutsideHtml(text);
            return double(timer.nsecsElapsed()) / 1e6;
        };
        // The fastest of five runs of each, in turns: a load on the machine
        // only ever adds time, so the least of each is the closest to its cost.
        double costlyMs = std::numeric_limits<double>::max();
        double plainMs = std::numeric_limits<double>::max();
        for (int i = 0; i < 5; ++i) {
            QString plainOut;
            if (i % 2)
                plainMs = std::min(plainMs, timed(plain, &plainOut));
            costlyMs = std::min(costlyMs, timed(html, &out));
            if (!(i % 2))
                plainMs = std::min(plainMs, timed(plain, &plainOut));
        }
        const double ratio = costlyMs / std::max(plainMs, 1.0);
        QVERIFY2(ratio < 6, qPrintable(QStringLiteral("%1 times plain markup").arg(ratio)));
        // The gate's output stays in proportion to what it read.
        QVERIFY2(out.size() < 8 * html.size() + 4096, qPrintable(QString::number(out.size())));
        if (costlyhtml::keepsText(before))
            QVERIFY2(out.contains(costly.kept), qPrintable(out.left(300)));
        if (!costly.gone.isEmpty() && costlyhtml::readsAsHtml(before))
            QVERIFY2(!out.contains(costly.gone, Qt::CaseInsensitive), qPrintable(out.left(300)));
        QCOMPARE(htmlcheck::faults(out), QStringList());
    }

    // What the gate hands its page is read as the page reads it: elements
    // nested past 510 lose their tags (and only those: the elements the
    // page closes by themselves are not counted open), comments and style
    // sheets that a removal would make unsafe go whole.
    void readAsThePageReads_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("kept"); // the output holds it
        QTest::addColumn<QString>("tag"); // a tag the output holds
        QTest::addColumn<int>("count"); // so many times
        const QString deep = QStringLiteral("<div>").repeated(600);
        QTest::newRow("600 divs: 510 stay, what follows them outside")
            << deep + "deep" + QStringLiteral("</div>").repeated(600) + "<b>after</b>"
            << "<div>deep" + QStringLiteral("</div>").repeated(510) + "<b>after</b>"
            << "<div>" << 510;
        QTest::newRow("a tag left out joins no text: a reference") << deep + "&am<b>p;</b>"
                                                                   << "&amp;amp;"
                                                                   << "<b>" << 0;
        QTest::newRow("a tag left out joins no text: a tag") << deep + "<<b>b>"
                                                             << "&lt;b&gt;"
                                                             << "<b>" << 0;
        QTest::newRow("paragraphs the page closes")
            << QStringLiteral("<p>p").repeated(1000) << "<p>p</p><p>p</p>"
            << "<p>" << 1000;
        QTest::newRow("list items the page closes")
            << "<div>" + QStringLiteral("<li>i").repeated(1000) + "<b>end</b>" << "<b>end</b>" << "<b>" << 1;
        QTest::newRow("cells the page closes")
            << "<table><tr>" + QStringLiteral("<td>c").repeated(1000) << "<td>c</td>"
            << "<td>" << 1000;
        QTest::newRow("links the page closes")
            << QStringLiteral("<a href=\"http://x/\">a").repeated(1000) << "a</a>"
            << "<a " << 1000;
        QTest::newRow("a comment shows nothing of what it holds")
            << "<!--<span>a<div>b</span>c</div>--><p>after</p>"
            << "<p>after</p>"
            << "<div>" << 0;
        QTest::newRow("a sheet a removal would make unsafe goes whole")
            << "<style>p { color: red } uurl()rl(x)</style><p>s</p>"
            << "<style></style>"
            << "color" << 0;
        QTest::newRow("8,000 sheets: the first 64 stay")
            << QStringLiteral("<style>p{}</style>").repeated(8000) + "<p>after</p>"
            << "<p>after</p>"
            << "<style>" << 64;
        QTest::newRow("a sheet whose removals join nothing stays")
            << "<style>p { color: red; background: url(x) }</style><p>s</p>"
            << "color: red; background:  }"
            << "<style>" << 1;
    }

    void readAsThePageReads()
    {
        QFETCH(QString, html);
        QFETCH(QString, kept);
        QFETCH(QString, tag);
        QFETCH(int, count);
        const QString out = CleanOutsideHtml(html);
        QVERIFY2(out.contains(kept), qPrintable(out.right(300)));
        QCOMPARE(out.count(tag), count);
        QCOMPARE(htmlcheck::faults(out), QStringList());
    }

    // The pass reads markup as the page does: the page's reading of what
    // the pass hands it is its reading of the markup itself after the same
    // removals (comments, the elements and attributes the gate drops, and
    // past the limit the formatting elements' tags, their text kept). Rows
    // that once read otherwise, then seeded random markup over a table of
    // tokens of every family the pass models (ZENTRO_MARKUP_SEED and
    // ZENTRO_MARKUP_CASES repeat or widen a run).
    void passReadsAsThePage_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("noembed") << "<noembed><b>x</b><p>y</noembed><p>after";
        QTest::newRow("NOEMBED in a table") << "<table><NOEMBED><b>x</b></noembed><tr><td>after";
        QTest::newRow("noscript") << "<noscript><p>x</noscript><p>after";
        QTest::newRow("meta in svg") << "<p>Before</p><svg><meta>Hello <b>world</b></svg><p>After</p>";
        QTest::newRow("meta in math") << "<math><mi>x</mi><meta>Hello</math>After";
        QTest::newRow("link deep in svg") << "<svg><g><desc><svg><link>Hello</svg></desc></g></svg>";
        QTest::newRow("unclosed comment") << "before<!-- hidden <b>bold</b> more";
        QTest::newRow("reference before a comment") << "&copy<!-- x -->2024";
        QTest::newRow("reference before an empty comment") << "&amp<!---->;x";
        QTest::newRow("numeric references") << "&#169<!---->2 &#x41<!---->B &#128<!----> &#<!---->1";
        QTest::newRow("frameset after text") << "x" + QStringLiteral("<frameset>").repeated(20) + "<b>after</b>";
        QTest::newRow("frameset first") << "<div><frameset><frame>y";
        QTest::newRow("form closed inside") << "<div><form><div>a</form>b</div>c</div><form>d</form>e";
        QTest::newRow("CDATA in mi") << "<math><mi><![CDATA[x<b>y]]></mi></math>z";
        QTest::newRow("CDATA in svg") << "<svg><![CDATA[x<b>y]]></svg>z";
        QTest::newRow("textarea in a select") << "<select><textarea>x</textarea>After";
        QTest::newRow("formatting reopened") << "<p><font color=red>a<p>b<p>c";
        QTest::newRow("formatting with distinct attributes")
            << "<p><b class=1><b class=2><b class=3><b class=4><p>x<p>y";
        QTest::newRow("adoption") << "<b>1<div>2</b>3</div>4<a href=1>a<div>b<a href=2>c</a>d</div>";
        QTest::newRow("markers") << "<p><marquee><b>x<p>y</marquee>z<table><td><i>c</td></table>w";
    }

    void passReadsAsThePage()
    {
        QFETCH(QString, html);
        pagereading::Page page(OutsideHtmlRules());
        const QString difference = readingDifference(page, html, 0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void passReadsRandomMarkupAsThePage()
    {
        const quint32 seed = markupSeed();
        const int cases = markupCases(4000);
        qInfo("seed %u, %d cases", seed, cases);
        QRandomGenerator random(seed);
        pagereading::Page page(OutsideHtmlRules());
        QStringList differences;
        for (int i = 0; i < cases && differences.size() < 5; ++i) {
            int formattingTags = 0;
            const QString html = pagereading::randomMarkup(random, 24, &formattingTags);
            const QString difference = readingDifference(page, html, formattingTags);
            if (!difference.isEmpty()) {
                differences << QStringLiteral("case %1 of seed %2").arg(i).arg(seed);
                qWarning().noquote() << differences.last() + QLatin1Char('\n') + difference;
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String(", "))));
    }

    // What the page shows of outside markup, the gate shows, but for what it
    // drops (the elements of dropped kinds with their text): rows that once
    // showed otherwise, then seeded random markup.
    void gateShowsWhatThePageShows_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text"); // what both show, blanks taken out
        QTest::newRow("meta in svg") << "<p>Before</p><svg><meta>Hello <b>world</b></svg><p>After</p>"
                                     << "BeforeHelloworldAfter";
        QTest::newRow("unclosed comment") << "before<!-- hidden <b>bold</b> more"
                                          << "before";
        QTest::newRow("xmp") << "<xmp><b>x</b></xmp>"
                             << "<b>x</b>";
        QTest::newRow("script blocks in xmp") << "<xmp><script></script>text</xmp>"
                                              << "<script></script>text";
        QTest::newRow("reference before a comment") << "&copy<!-- x -->2024" << QString::fromUtf8("\xc2\xa9") + "2024";
        QTest::newRow("reference before an empty comment") << "&amp<!---->;x"
                                                           << "&;x";
        QTest::newRow("511 framesets in a body")
            << "x" + QStringLiteral("<frameset>").repeated(511) + "<b>after</b><p>end</p>" << "xafterend";
        QTest::newRow("noembed") << "<noembed><b>x</b></noembed>y"
                                 << "y";
    }

    void gateShowsWhatThePageShows()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        pagereading::Page page(OutsideHtmlRules());
        QCOMPARE(page.text(html), text);
        const QString difference = textDifference(page, html);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void gateShowsWhatThePageShowsOfRandomMarkup()
    {
        const quint32 seed = markupSeed();
        const int cases = markupCases(4000) / 4;
        qInfo("seed %u, %d cases", seed, cases);
        QRandomGenerator random(seed ^ 0x5eedu);
        pagereading::Page page(OutsideHtmlRules());
        QStringList differences;
        for (int i = 0; i < cases && differences.size() < 5; ++i) {
            int formattingTags = 0;
            const QString html = pagereading::randomMarkup(random, 24, &formattingTags);
            const QString difference = textDifference(page, html);
            if (!difference.isEmpty()) {
                differences << QStringLiteral("case %1 of seed %2").arg(i).arg(seed);
                qWarning().noquote() << differences.last() + QLatin1Char('\n') + difference;
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String(", "))));
    }

    // Tables one in the other: a level past eight, or nesting whose content
    // would cost the layout too much, loses its table structure, never its
    // text.
    void nestedTables_data()
    {
        QTest::addColumn<int>("levels"); // tables one in the other, each cell with a text of its own
        QTest::addColumn<int>("cells"); // of one more table in the innermost
        QTest::addColumn<int>("tables"); // tables left
        QTest::newRow("eight levels stay") << 8 << 0 << 8;
        QTest::newRow("nine: the innermost flattened") << 9 << 0 << 8;
        QTest::newRow("forty") << 40 << 0 << 8;
        QTest::newRow("2,000 cells in one table stay") << 1 << 2000 << 2;
        QTest::newRow("in three: the cells flattened") << 3 << 2000 << 3;
    }

    void nestedTables()
    {
        QFETCH(int, levels);
        QFETCH(int, cells);
        QFETCH(int, tables);
        QString html;
        for (int level = 1; level <= levels; ++level)
            html += QStringLiteral("<table><tr><td>level%1 ").arg(level);
        if (cells > 0) {
            html += "<table><tr>";
            for (int i = 0; i < cells; ++i)
                html += QStringLiteral("<td>cell%1</td>").arg(i);
            html += "</tr></table>";
        }
        for (int level = 1; level <= levels; ++level)
            html += "</td></tr></table>";
        const QString out = CleanOutsideHtml(html);
        QCOMPARE(htmlcheck::faults(out), QStringList());
        QCOMPARE(out.count("<table"), tables);
        // Every text stays, each cell of a flattened table a block of its own.
        for (int level = 1; level <= levels; ++level)
            QVERIFY2(out.contains(QStringLiteral("level%1 ").arg(level)), qPrintable(out.right(300)));
        for (int i = 0; i < cells; ++i)
            QVERIFY(out.contains(QStringLiteral(">cell%1</").arg(i)));
        // The checker sees what the gate mends.
        QCOMPARE(htmlcheck::faults(html).isEmpty(), tables == levels + (cells > 0 ? 1 : 0));
    }

    // A page parses its markup in slices between events once it has been at
    // it a while; the gate reads the whole paste all the same.
    void longPasteKeepsItsEnd()
    {
        QString html = QStringLiteral("<html><head><style>p{margin:0}</style></head><body>");
        for (int i = 0; i < 200000; ++i)
            html += QStringLiteral("<p><b>%1</b></p>").arg(i);
        html += QStringLiteral("<p>the end</p></body></html>");
        const QString out = CleanOutsideHtml(html);
        QVERIFY2(out.contains("<b>199999</b>"), qPrintable(out.right(200)));
        QVERIFY(out.contains("the end"));
        QVERIFY(out.startsWith("<style>p{margin:0}</style>"));
    }
};

ZENTRO_TEST_MAIN(TestHtmlCleanup)
#include "tst_htmlcleanup.moc"
