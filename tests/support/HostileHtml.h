/*
 * Builds a list of cases, each a piece of markup with the substrings expected in and absent from
 * what the gate makes of it. The cases run from whole elements through link addresses and inline
 * styles to style sheets, tables and numbers, and share nothing with one another. The expected
 * texts are spelled as the output writes them, down to quotes, blanks and semicolons, so a change
 * in how the gate writes markup shows up here too. The placeholder for the service stays in the
 * markup as it is, for the caller to replace.
 */
#pragma once

// Hostile markup for the tests of the HTML gate and of what uses it (the
// feed contents browser, a paste into the editor) and for the fuzzer's
// seeds. "{svc}" stands for the address of a test service that must see no
// request. kept: texts the gate's output holds; gone: texts neither the
// output nor a document shown from it may hold.

#include <QList>
#include <QString>
#include <QStringList>

// The cases fill this by position. kept and gone have the same type, so swapping the two fields
// would still compile and turn every expectation round.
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
    // "alert" among the gone texts means the content of the script goes with its tags, not the
    // tags alone.
    cases.append({ "script", "<p>before</p><script>alert('x')</script><p>after</p>",
                   QStringList { "before", "after" }, QStringList { "alert", "script" } });
    // Taking out "<script>" as plain text would join "<scr" and "ipt>" into a new script tag. A
    // parser reads one odd tag name here and leaves the rest as text, so "alert" may stay and is
    // not listed.
    cases.append({ "script split", "<p>a<scr<script>ipt>alert(1)</script>b</p>", QStringList { "a" },
                   QStringList { "<script", "<scr" } });
    // With no end tag the script runs to the end of the text, so its removal can't depend on
    // finding one.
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
    // embed has no end tag: dropping it must stop at the element itself, or the paragraph with "k"
    // would go too.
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
    // Without the base a relative address has nothing to stand on, so the link's address goes as
    // well and only its text stays.
    cases.append({ "base", "<base href=\"{svc}/\"><a href=\"rel.html\">r</a>", QStringList { "r" },
                   QStringList { "<base", "rel.html" } });
    cases.append({ "meta refresh", "<meta http-equiv=\"refresh\" content=\"0;url={svc}/go\"><p>m</p>",
                   QStringList { "m" }, QStringList { "refresh", "meta" } });
    // The value of the field and the texts of the button and the textarea go too; unwrapping the
    // form's elements would leave them in the post.
    cases.append({ "form",
                   "<form action=\"{svc}/f\"><input name=\"a\" value=\"secret\"><button>Go</button>"
                   "<textarea>typed</textarea></form><p>f</p>",
                   QStringList { "f" }, QStringList { "form", "secret", "input", "typed", "Go" } });
    cases.append({ "template noscript", "<p>t</p><template><p>tpl</p></template><noscript>ns</noscript>",
                   QStringList { "t" }, QStringList { "tpl", "ns" } });
    // The content of xml goes with it, unlike that of the unknown tags further down, which is
    // kept.
    cases.append({ "title xml", "<title>The title</title><xml><o:doc>meta</o:doc></xml><p>body</p>",
                   QStringList { "body" }, QStringList { "The title", "meta" } });
    cases.append({ "on attributes", "<p onclick=\"alert(1)\" onmouseover=x id=\"i\">t</p>",
                   QStringList { "t" }, QStringList { "onclick", "onmouseover", "id=" } });
    // font is an element that stays, so here the attributes are sorted one by one: the colour is
    // kept beside a handler that goes.
    cases.append({ "on attributes on a font", "<font color=\"red\" onclick=\"alert(1)\">f</font>",
                   QStringList { "color=\"red\"" }, QStringList { "onclick" } });
    // The attribute goes as a whole, not just its value, while the text of the link stays.
    cases.append({ "href javascript", "<a href=\"javascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "javascript", "href" } });
    cases.append({ "href mixed case and blanks", "<a href=\" JaVaScRiPt:alert(1)\">j</a>",
                   QStringList { "j" }, QStringList { "alert", "href" } });
    // Character 106 is "j", so the parser hands over an attribute that already reads
    // "javascript:". A check on the raw source would see no such word.
    cases.append({ "href entity", "<a href=\"&#106;avascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "avascript", "href" } });
    // Decoded once, this is the literal text "&#106;avascript:", which has no valid scheme;
    // decoded a second time it would be "javascript:". The address must go on either reading.
    cases.append({ "href entity twice", "<a href=\"&amp;#106;avascript:alert(1)\">j</a>", QStringList { "j" },
                   QStringList { "avascript", "href" } });
    // Character 09 is a tab, which a browser takes out of an address, so "java", tab, "script:"
    // still reads as "javascript:".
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
    // The scheme is compared without regard to case, but the address is written out as it came,
    // capitals included.
    cases.append({ "href https", "<a href=\"HTTPS://example.com/\">secure</a>",
                   QStringList { "href=\"HTTPS://example.com/\"" }, QStringList {} });
    cases.append({ "href mailto", "<a href=\"mailto:kim@example.com\">mail</a>",
                   QStringList { "href=\"mailto:kim@example.com\"" }, QStringList {} });
    cases.append({ "href on another element", "<span href=\"javascript:1\">s</span>", QStringList { "s" },
                   QStringList { "javascript" } });
    cases.append({ "style url", "<p style=\"color: red; background: url({svc}/bg.png)\">u</p>",
                   QStringList { "color: red;" }, QStringList { "url", "bg.png" } });
    // background-color is on the allowed list in HtmlCheck.h, so here the value alone must make
    // the declaration go. The source has no semicolon after "bold", yet one is expected: inline
    // declarations are written out with one each.
    cases.append({ "style url in a listed property",
                   "<p style=\"background-color: url({svc}/bg.png); font-weight: bold\">u</p>",
                   QStringList { "font-weight: bold;" }, QStringList { "url", "bg.png" } });
    cases.append({ "style expression", "<p style=\"color: expression(alert(1))\">e</p>", QStringList { "e" },
                   QStringList { "expression" } });
    // In CSS "\72" is the character with hex code 72, "r"; the "l" after it is no hex digit and
    // ends the escape, so the value reads "url(".
    cases.append({ "style escape", "<p style=\"color: red; background-color: u\\72l({svc}/x)\">e</p>",
                   QStringList { "color: red;" }, QStringList { "\\72", "/x" } });
    cases.append({ "style import", "<style>@import url({svc}/i.css); p { color: red; }</style><p>i</p>",
                   QStringList { "color: red;", "i" }, QStringList { "@import", "i.css" } });
    // Only the url part has to leave the sheet: the next declaration of the same rule stays, with
    // no semicolon added, unlike in an inline style.
    cases.append({ "style block url",
                   "<style>p { background: url(\"{svc}/b.png\"); color: blue }</style><p>b</p>",
                   QStringList { "color: blue" }, QStringList { "url", "b.png" } });
    // "r" is no hex digit, so the backslash just stands for the letter after it and this reads
    // "url(" as well.
    cases.append({ "style block escape", "<style>p { background: u\\rl({svc}/c.png) }</style><p>c</p>",
                   QStringList { "c" }, QStringList { "c.png\"", "url(" } });
    // With its backslash this is no end tag, so the script is still text of the style sheet. If
    // the clean-up took the backslash out and left the rest, "</style>" would close the sheet
    // early and the script would become an element.
    cases.append({ "style block end tag", "<style>p {} </sty\\le><script>alert(1)</script></style><p>z</p>",
                   QStringList { "z" }, QStringList { "<script" } });
    cases.append({ "font kept", "<font color=\"#ff0000\" face=\"Arial\" size=\"3\">red</font>",
                   QStringList { "color=\"#ff0000\"", "face=\"Arial\"", "size=\"3\"", "red" },
                   QStringList {} });
    // The emoji lies past U+FFFF, so a QString holds it as two units; code that handles single
    // units must not part them.
    cases.append({ "emoji and Hangul", QString::fromUtf8("<p>\xf0\x9f\x98\x80 한글 text</p>"),
                   QStringList { QString::fromUtf8("\xf0\x9f\x98\x80 한글 text") }, QStringList {} });
    cases.append({ "table kept",
                   "<table border=\"1\" cellpadding=\"4\" width=\"50%\"><tr><td colspan=\"2\" "
                   "bgcolor=\"#eee\">cell</td></tr></table>",
                   QStringList { "<table", "border=\"1\"", "colspan=\"2\"", "bgcolor=\"#eee\"", "cell" },
                   QStringList { "cellpadding", "width" } });
    // em is not on the allowed list either: a tag that isn't listed goes, and the text inside it
    // stays.
    cases.append({ "unknown tags unwrapped", "<o:p>office</o:p><custom-tag>x</custom-tag><em>e</em>",
                   QStringList { "office", "x", "e" }, QStringList { "o:p", "custom", "<em" } });
    // Numbers past what a layout can take are held to its limit, or go when
    // they are not plain numbers; the values a post uses stay as written.
    cases.append(
        { "table numbers past the layout",
          "<table cellspacing=\"99999999\" border=\"25000000\"><tr><td colspan=\"99999999\" "
          "rowspan=\"1000\">x</td></tr></table>",
          QStringList { "cellspacing=\"300\"", "border=\"300\"", "colspan=\"50\"", "rowspan=\"30\"" },
          QStringList { "99999999", "25000000", "1000" } });
    // "1e9" and "inf" are values a conversion to double accepts, and "9px" starts with a valid
    // number, so the form has to be checked before the value. The bare "<table>" and "<td>" show
    // that such attributes go entirely instead of being held to a limit.
    cases.append({ "table numbers that are no plain numbers",
                   "<table cellspacing=\"1e9\" border=\"inf\"><tr><td colspan=\"0x7fffffff\" "
                   "rowspan=\"9px\">x</td></tr></table>",
                   QStringList { "<table>", "<td>x</td>" },
                   QStringList { "cellspacing", "border", "colspan", "rowspan" } });
    // All four lie within the limits of HtmlCheck.h, 300 for the first two, 50 columns and 30
    // rows, so none may be altered.
    cases.append(
        { "table numbers a post uses",
          "<table cellspacing=\"2\" border=\"1\"><tr><td colspan=\"12\" rowspan=\"24\">x</td></tr></table>",
          QStringList { "cellspacing=\"2\"", "border=\"1\"", "colspan=\"12\"", "rowspan=\"24\"" },
          QStringList {} });
    // The limit is 7 either way and the sign survives: 99 becomes 7, -99 becomes -7, and "+2"
    // keeps its plus, which makes it a step from the current size.
    cases.append({ "font sizes",
                   "<font size=\"99\">a</font><font size=\"-99\">b</font><font size=\"+2\">c</font>",
                   QStringList { "size=\"7\"", "size=\"-7\"", "size=\"+2\"" }, QStringList { "99" } });
    // All units share the limit of 300 pixels: 225pt times 96/72 is 300, and -18.75em at 16 pixels
    // to the em is -300. 72pt is 96 pixels and stays as written, its blank included.
    cases.append(
        { "style lengths past the layout",
          "<p><span style=\"font-size:99999999px; color: red\">a</span><span style=\"font-size:1e9pt\">b"
          "</span><span style=\"font-size:-500em\">c</span><span style=\"font-size: 72pt\">d</span></p>",
          QStringList { "font-size:300px; color: red;", "font-size:225pt;", "font-size:-18.75em;",
                        "font-size: 72pt;" },
          QStringList { "99999999", "1e9", "500" } });
    // A bare line height counts in ems, so 1000 becomes 300/16 = 18.75. Each length of a padding
    // is held on its own, which leaves the 4px alone. The colon in "td:nth-child(2)" belongs to a
    // selector and must not be taken for a declaration, and the comment between 30000000 and px
    // must not hide the unit.
    cases.append({ "style sheet lengths past the layout",
                   "<style>p { margin-top: 99999999px; line-height: 1000; padding: 1e9px 4px } "
                   "td:nth-child(2) { margin: 30000000/**/px }</style><p>s</p>",
                   QStringList { "margin-top: 300px;", "line-height: 18.75;", "padding: 300px 4px",
                                 "td:nth-child(2) { margin: 300px }" },
                   QStringList { "99999999", "1000", "1e9", "30000000" } });
    // A declaration stays by its own property, not by a listed name
    // anywhere in it.
    cases.append(
        { "style property named elsewhere",
          "<p style=\"margin-top:-500px/*color*/; line-height:99999px /* color */; xcolor:red; colorx:red; "
          "border-color:red; COLOR:red; font-family:foo}color=red; /*a*/ color /*b*/: /*c*/ blue\">t</p>",
          QStringList { "style=\"  color :  blue;\"" },
          QStringList { "margin", "line-height", "xcolor", "colorx", "border-color", "font-family",
                        "red" } });
    // The bytes are full-width letters, "url" in the attribute and "exp" in the sheet.
    // Compatibility normalization turns them into plain ones, giving "url(" and "expression(", so
    // a search for the plain words alone would miss both.
    cases.append(
        { "style in full-width letters",
          QString::fromUtf8("<p style=\"color: red; background-color: \xef\xbd\x95\xef\xbd\x92\xef\xbd\x8c"
                            "({svc}/w.png)\">w</p><style>p { color: \xef\xbd\x85\xef\xbd\x98\xef\xbd\x90"
                            "ression(alert(1)) }</style>"),
          QStringList { "color: red;", "w" }, QStringList { "w.png", "ression" } });
    // An address is read as a browser reads it: nothing inside it is taken
    // out but tabs and line breaks.
    cases.append({ "href blank in the scheme", "<a href=\"ht tp://example.com/\">a</a>", QStringList { "a" },
                   QStringList { "href", "example.com" } });
    // U+200B is neither a tab nor a line break, so it stays in the address and "http" is not its
    // scheme. Dropping the character and keeping the link would be the wrong result.
    cases.append({ "href invisible space in the scheme", "<a href=\"h&#x200b;ttp://example.com/\">z</a>",
                   QStringList { "z" }, QStringList { "href", "example.com" } });
    // The counterpart: the blanks at the ends are trimmed and the tab is taken out, which leaves a
    // plain http address, so the link stays.
    cases.append({ "href tab in the scheme", "<a href=\" ht&#x09;tp://example.com/ \">t</a>",
                   QStringList { "href=", "example.com/" }, QStringList {} });
    // Where the text of a link is its own address the text is enough, and the attribute is
    // expected to go although its scheme is allowed.
    cases.append({ "self-named link", "<a href=\"http://example.com\">http://example.com</a>",
                   QStringList { "http://example.com" }, QStringList { "href" } });
    return cases;
}
