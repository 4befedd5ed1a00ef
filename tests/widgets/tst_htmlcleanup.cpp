// The gate of outside HTML: the element pass on the web module's closed
// page, the text pass, and the final parse and check. Hostile markup from a
// table; what comes out is read again by a parser of the test's own
// (tests/support/HtmlCheck.h), and the test service that every address in
// the markup points at must see no request.

#include "CallTestKit.h"
#include "HtmlCheck.h"
#include "Settle.h"
#include "TestMain.h"
#include "widgets/HtmlCleanup.h"

#include <QElapsedTimer>

namespace {

std::unique_ptr<TestService> service;

// "{svc}" in a row stands for the test service's address.
QString withService(QString html)
{
    return html.replace(QLatin1String("{svc}"), service->url().toString());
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

        QTest::newRow("script") << "<p>before</p><script>alert('x')</script><p>after</p>"
                                << QStringList { "before", "after" } << QStringList { "alert", "script" };
        QTest::newRow("script split") << "<p>a<scr<script>ipt>alert(1)</script>b</p>" << QStringList { "a" }
                                      << QStringList { "<script", "<scr" };
        QTest::newRow("script unclosed")
            << "<p>text</p><script>alert(1)" << QStringList { "text" } << QStringList { "alert", "script" };
        QTest::newRow("script in a comment") << "<p>c</p><!--[if IE]><script>alert(1)</script><![endif]-->"
                                             << QStringList { "c" } << QStringList { "<script" };
        QTest::newRow("img") << "<p>pic <img src=\"{svc}/img.png\" onerror=\"alert(1)\"> here</p>"
                             << QStringList { "pic", "here" } << QStringList { "img", "onerror", "img.png" };
        QTest::newRow("img data") << "<img src=\"data:image/png;base64,iVBORw0KGgo=\"><p>x</p>"
                                  << QStringList { "x" } << QStringList { "data:", "img" };
        QTest::newRow("iframe") << "<iframe src=\"{svc}/frame\">inside</iframe><p>out</p>"
                                << QStringList { "out" } << QStringList { "iframe", "frame", "inside" };
        QTest::newRow("object embed")
            << "<object data=\"{svc}/o.swf\"><param name=a value=b>obj</object><embed "
               "src=\"{svc}/e.swf\"><p>k</p>"
            << QStringList { "k" } << QStringList { "object", "embed", "swf", "obj" };
        QTest::newRow("svg") << "<svg onload=\"alert(1)\"><circle r=\"5\"/><text>svgtext</text></svg><p>s</p>"
                             << QStringList { "s" } << QStringList { "svg", "onload", "svgtext" };
        QTest::newRow("math") << "<math><mi>mathtext</mi></math><p>m</p>" << QStringList { "m" }
                              << QStringList { "mathtext" };
        QTest::newRow("link") << "<link rel=\"stylesheet\" href=\"{svc}/x.css\"><p>l</p>"
                              << QStringList { "l" } << QStringList { "x.css", "<link" };
        QTest::newRow("base") << "<base href=\"{svc}/\"><a href=\"rel.html\">r</a>" << QStringList { "r" }
                              << QStringList { "<base", "rel.html" };
        QTest::newRow("meta refresh") << "<meta http-equiv=\"refresh\" content=\"0;url={svc}/go\"><p>m</p>"
                                      << QStringList { "m" } << QStringList { "refresh", "meta" };
        QTest::newRow("form")
            << "<form action=\"{svc}/f\"><input name=\"a\" value=\"secret\"><button>Go</button>"
               "<textarea>typed</textarea></form><p>f</p>"
            << QStringList { "f" } << QStringList { "form", "secret", "input", "typed", "Go" };
        QTest::newRow("template noscript") << "<p>t</p><template><p>tpl</p></template><noscript>ns</noscript>"
                                           << QStringList { "t" } << QStringList { "tpl", "ns" };
        QTest::newRow("title xml") << "<title>The title</title><xml><o:doc>meta</o:doc></xml><p>body</p>"
                                   << QStringList { "body" } << QStringList { "The title", "meta" };
        QTest::newRow("on attributes")
            << "<p onclick=\"alert(1)\" onmouseover=x id=\"i\">t</p>" << QStringList { "t" }
            << QStringList { "onclick", "onmouseover", "id=" };
        QTest::newRow("on attributes on a font")
            << "<font color=\"red\" onclick=\"alert(1)\">f</font>" << QStringList { "color=\"red\"" }
            << QStringList { "onclick" };
        QTest::newRow("href javascript") << "<a href=\"javascript:alert(1)\">j</a>" << QStringList { "j" }
                                         << QStringList { "javascript", "href" };
        QTest::newRow("href mixed case and blanks") << "<a href=\" JaVaScRiPt:alert(1)\">j</a>"
                                                    << QStringList { "j" } << QStringList { "alert", "href" };
        QTest::newRow("href entity") << "<a href=\"&#106;avascript:alert(1)\">j</a>" << QStringList { "j" }
                                     << QStringList { "avascript", "href" };
        QTest::newRow("href entity twice") << "<a href=\"&amp;#106;avascript:alert(1)\">j</a>"
                                           << QStringList { "j" } << QStringList { "avascript", "href" };
        QTest::newRow("href tab inside") << "<a href=\"java&#x09;script:alert(1)\">j</a>"
                                         << QStringList { "j" } << QStringList { "script:", "href" };
        QTest::newRow("href data") << "<a href=\"data:text/html,<script>alert(1)</script>\">d</a>"
                                   << QStringList { "d" } << QStringList { "data:", "href" };
        QTest::newRow("href file") << "<a href=\"file:///etc/passwd\">f</a>" << QStringList { "f" }
                                   << QStringList { "file:", "passwd" };
        QTest::newRow("href relative")
            << "<a href=\"/local/page\">r</a>" << QStringList { "r" } << QStringList { "/local/page" };
        QTest::newRow("href http") << "<a href=\"http://example.com/a?b=1\">web</a>"
                                   << QStringList { "href=\"http://example.com/a?b=1\"", "web" }
                                   << QStringList {};
        QTest::newRow("href https") << "<a href=\"HTTPS://example.com/\">secure</a>"
                                    << QStringList { "href=\"HTTPS://example.com/\"" } << QStringList {};
        QTest::newRow("href mailto") << "<a href=\"mailto:kim@example.com\">mail</a>"
                                     << QStringList { "href=\"mailto:kim@example.com\"" } << QStringList {};
        QTest::newRow("href on another element")
            << "<span href=\"javascript:1\">s</span>" << QStringList { "s" } << QStringList { "javascript" };
        QTest::newRow("style url") << "<p style=\"color: red; background: url({svc}/bg.png)\">u</p>"
                                   << QStringList { "color: red;" } << QStringList { "url", "bg.png" };
        QTest::newRow("style url in a listed property")
            << "<p style=\"background-color: url({svc}/bg.png); font-weight: bold\">u</p>"
            << QStringList { "font-weight: bold;" } << QStringList { "url", "bg.png" };
        QTest::newRow("style expression") << "<p style=\"color: expression(alert(1))\">e</p>"
                                          << QStringList { "e" } << QStringList { "expression" };
        QTest::newRow("style escape") << "<p style=\"color: red; background-color: u\\72l({svc}/x)\">e</p>"
                                      << QStringList { "color: red;" } << QStringList { "\\72", "/x" };
        QTest::newRow("style import")
            << "<style>@import url({svc}/i.css); p { color: red; }</style><p>i</p>"
            << QStringList { "color: red;", "i" } << QStringList { "@import", "i.css" };
        QTest::newRow("style block url")
            << "<style>p { background: url(\"{svc}/b.png\"); color: blue }</style><p>b</p>"
            << QStringList { "color: blue" } << QStringList { "url", "b.png" };
        QTest::newRow("style block escape") << "<style>p { background: u\\rl({svc}/c.png) }</style><p>c</p>"
                                            << QStringList { "c" } << QStringList { "c.png\"", "url(" };
        QTest::newRow("style block end tag")
            << "<style>p {} </sty\\le><script>alert(1)</script></style><p>z</p>" << QStringList { "z" }
            << QStringList { "<script" };
        QTest::newRow("font kept") << "<font color=\"#ff0000\" face=\"Arial\" size=\"3\">red</font>"
                                   << QStringList { "color=\"#ff0000\"", "face=\"Arial\"", "size=\"3\"",
                                                    "red" }
                                   << QStringList {};
        QTest::newRow("emoji and Hangul")
            << QString::fromUtf8("<p>\xf0\x9f\x98\x80 한글 text</p>")
            << QStringList { QString::fromUtf8("\xf0\x9f\x98\x80 한글 text") } << QStringList {};
        QTest::newRow("table kept")
            << "<table border=\"1\" cellpadding=\"4\" width=\"50%\"><tr><td colspan=\"2\" "
               "bgcolor=\"#eee\">cell</td></tr></table>"
            << QStringList { "<table", "border=\"1\"", "colspan=\"2\"", "bgcolor=\"#eee\"", "cell" }
            << QStringList { "cellpadding", "width" };
        QTest::newRow("unknown tags unwrapped")
            << "<o:p>office</o:p><custom-tag>x</custom-tag><em>e</em>" << QStringList { "office", "x", "e" }
            << QStringList { "o:p", "custom", "<em" };
        QTest::newRow("self-named link") << "<a href=\"http://example.com\">http://example.com</a>"
                                         << QStringList { "http://example.com" } << QStringList { "href" };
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
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(out.contains("deep"));
        QCOMPARE(htmlcheck::faults(out), QStringList());
    }
};

ZENTRO_TEST_MAIN(TestHtmlCleanup)
#include "tst_htmlcleanup.moc"
