#pragma once

// Hostile markup for the tests of the HTML gate and of what uses it (the
// feed contents browser, a paste into the editor) and for the fuzzer's
// seeds. "{svc}" stands for the address of a test service that must see no
// request. kept: texts the gate's output holds; gone: texts neither the
// output nor a document shown from it may hold.

#include <QList>
#include <QString>
#include <QStringList>

struct HostileHtml
{
    const char* name;
    QString html;
    QStringList kept;
    QStringList gone;
};

inline QList<HostileHtml> HostileHtmlCases()
{
    QList<HostileHtml> cases;
    cases.append({ "script", "<p>before</p><script>alert('x')</script><p>after</p>",
                   QStringList { "before", "after" }, QStringList { "alert", "script" } });
    cases.append({ "script split", "<p>a<scr<script>ipt>alert(1)</script>b</p>", QStringList { "a" },
                   QStringList { "<script", "<scr" } });
    cases.append({ "script unclosed", "<p>text</p><script>alert(1)", QStringList { "text" },
                   QStringList { "alert", "script" } });
    cases.append({ "script in a comment", "<p>c</p><!--[if IE]><script>alert(1)</script><![endif]-->",
                   QStringList { "c" }, QStringList { "<script" } });
    cases.append({ "img", "<p>pic <img src=\"{svc}/img.png\" onerror=\"alert(1)\"> here</p>",
                   QStringList { "pic", "here" }, QStringList { "img", "onerror", "img.png" } });
    cases.append({ "img data", "<img src=\"data:image/png;base64,iVBORw0KGgo=\"><p>x</p>",
                   QStringList { "x" }, QStringList { "data:", "img" } });
    cases.append({ "iframe", "<iframe src=\"{svc}/frame\">inside</iframe><p>out</p>", QStringList { "out" },
                   QStringList { "iframe", "frame", "inside" } });
    cases.append({ "object embed",
                   "<object data=\"{svc}/o.swf\"><param name=a value=b>obj</object><embed "
                   "src=\"{svc}/e.swf\"><p>k</p>",
                   QStringList { "k" }, QStringList { "object", "embed", "swf", "obj" } });
    cases.append({ "svg", "<svg onload=\"alert(1)\"><circle r=\"5\"/><text>svgtext</text></svg><p>s</p>",
                   QStringList { "s" }, QStringList { "svg", "onload", "svgtext" } });
    cases.append({ "math", "<math><mi>mathtext</mi></math><p>m</p>", QStringList { "m" },
                   QStringList { "mathtext" } });
    cases.append({ "link", "<link rel=\"stylesheet\" href=\"{svc}/x.css\"><p>l</p>", QStringList { "l" },
                   QStringList { "x.css", "<link" } });
    cases.append({ "base", "<base href=\"{svc}/\"><a href=\"rel.html\">r</a>", QStringList { "r" },
                   QStringList { "<base", "rel.html" } });
    cases.append({ "meta refresh", "<meta http-equiv=\"refresh\" content=\"0;url={svc}/go\"><p>m</p>",
                   QStringList { "m" }, QStringList { "refresh", "meta" } });
    cases.append({ "form",
                   "<form action=\"{svc}/f\"><input name=\"a\" value=\"secret\"><button>Go</button>"
                   "<textarea>typed</textarea></form><p>f</p>",
                   QStringList { "f" }, QStringList { "form", "secret", "input", "typed", "Go" } });
    cases.append({ "template noscript", "<p>t</p><template><p>tpl</p></template><noscript>ns</noscript>",
                   QStringList { "t" }, QStringList { "tpl", "ns" } });
    cases.append({ "title xml", "<title>The title</title><xml><o:doc>meta</o:doc></xml><p>body</p>",
                   QStringList { "body" }, QStringList { "The title", "meta" } });
    cases.append({ "on attributes", "<p onclick=\"alert(1)\" onmouseover=x id=\"i\">t</p>",
                   QStringList { "t" }, QStringList { "onclick", "onmouseover", "id=" } });
    cases.append({ "on attributes on a font", "<font color=\"red\" onclick=\"alert(1)\">f</font>",
                   QStringList { "color=\"red\"" }, QStringList { "onclick" } });
    cases.append({ "href javascript", "<a href=\"javascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "javascript", "href" } });
    cases.append({ "href mixed case and blanks", "<a href=\" JaVaScRiPt:alert(1)\">j</a>",
                   QStringList { "j" }, QStringList { "alert", "href" } });
    cases.append({ "href entity", "<a href=\"&#106;avascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "avascript", "href" } });
    cases.append({ "href entity twice", "<a href=\"&amp;#106;avascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "avascript", "href" } });
    cases.append({ "href tab inside", "<a href=\"java&#x09;script:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "script:", "href" } });
    cases.append({ "href data", "<a href=\"data:text/html,<script>alert(1)</script>\">d</a>",
                   QStringList { "d" }, QStringList { "data:", "href" } });
    cases.append({ "href file", "<a href=\"file:///etc/passwd\">f</a>", QStringList { "f" },
                   QStringList { "file:", "passwd" } });
    cases.append({ "href relative", "<a href=\"/local/page\">r</a>", QStringList { "r" },
                   QStringList { "/local/page" } });
    cases.append({ "href http", "<a href=\"http://example.com/a?b=1\">web</a>",
                   QStringList { "href=\"http://example.com/a?b=1\"", "web" }, QStringList {} });
    cases.append({ "href https", "<a href=\"HTTPS://example.com/\">secure</a>",
                   QStringList { "href=\"HTTPS://example.com/\"" }, QStringList {} });
    cases.append({ "href mailto", "<a href=\"mailto:kim@example.com\">mail</a>",
                   QStringList { "href=\"mailto:kim@example.com\"" }, QStringList {} });
    cases.append({ "href on another element", "<span href=\"javascript:1\">s</span>", QStringList { "s" },
                   QStringList { "javascript" } });
    cases.append({ "style url", "<p style=\"color: red; background: url({svc}/bg.png)\">u</p>",
                   QStringList { "color: red;" }, QStringList { "url", "bg.png" } });
    cases.append({ "style url in a listed property",
                   "<p style=\"background-color: url({svc}/bg.png); font-weight: bold\">u</p>",
                   QStringList { "font-weight: bold;" }, QStringList { "url", "bg.png" } });
    cases.append({ "style expression", "<p style=\"color: expression(alert(1))\">e</p>", QStringList { "e" },
                   QStringList { "expression" } });
    cases.append({ "style escape", "<p style=\"color: red; background-color: u\\72l({svc}/x)\">e</p>",
                   QStringList { "color: red;" }, QStringList { "\\72", "/x" } });
    cases.append({ "style import", "<style>@import url({svc}/i.css); p { color: red; }</style><p>i</p>",
                   QStringList { "color: red;", "i" }, QStringList { "@import", "i.css" } });
    cases.append({ "style block url",
                   "<style>p { background: url(\"{svc}/b.png\"); color: blue }</style><p>b</p>",
                   QStringList { "color: blue" }, QStringList { "url", "b.png" } });
    cases.append({ "style block escape", "<style>p { background: u\\rl({svc}/c.png) }</style><p>c</p>",
                   QStringList { "c" }, QStringList { "c.png\"", "url(" } });
    cases.append({ "style block end tag", "<style>p {} </sty\\le><script>alert(1)</script></style><p>z</p>",
                   QStringList { "z" }, QStringList { "<script" } });
    cases.append({ "font kept", "<font color=\"#ff0000\" face=\"Arial\" size=\"3\">red</font>",
                   QStringList { "color=\"#ff0000\"", "face=\"Arial\"", "size=\"3\"", "red" },
                   QStringList {} });
    cases.append({ "emoji and Hangul", QString::fromUtf8("<p>\xf0\x9f\x98\x80 한글 text</p>"),
                   QStringList { QString::fromUtf8("\xf0\x9f\x98\x80 한글 text") }, QStringList {} });
    cases.append({ "table kept",
                   "<table border=\"1\" cellpadding=\"4\" width=\"50%\"><tr><td colspan=\"2\" "
                   "bgcolor=\"#eee\">cell</td></tr></table>",
                   QStringList { "<table", "border=\"1\"", "colspan=\"2\"", "bgcolor=\"#eee\"", "cell" },
                   QStringList { "cellpadding", "width" } });
    cases.append({ "unknown tags unwrapped", "<o:p>office</o:p><custom-tag>x</custom-tag><em>e</em>",
                   QStringList { "office", "x", "e" }, QStringList { "o:p", "custom", "<em" } });
    cases.append({ "self-named link", "<a href=\"http://example.com\">http://example.com</a>",
                   QStringList { "http://example.com" }, QStringList { "href" } });
    return cases;
}
