#pragma once

// The gate's page as the test reads it: markup parsed as the clean-up's page
// parses it (scripts and plug-ins off, into an empty page's root element),
// and the document written out in a form two readings compare by: element
// names with their namespace and the attributes the gate keeps, texts
// joined, without comments, without the elements the gate drops with their
// content. And random markup over a table of tokens of every family the
// pass models.

#include "web/PageReading.h"
#include "widgets/HtmlCleanupRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace pagereading {

class Page
{
public:
    explicit Page(const HtmlCleanupRules& rules)
    {
        ApplyPageReadingSettings(page_.settings());
        page_.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
        const auto list = [](const QStringList& names) {
            QJsonArray array;
            for (const QString& name : names)
                array.append(name.toLower());
            return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
        };
        dropped_ = list(rules.droppedTags);
        allowed_ = list(rules.allowedAttributes);
        fontAllowed_ = list(rules.fontAttributes);
    }

    // The document the page makes of the markup; with unwrap set, without
    // the tags of the formatting elements (their content stays).
    QString read(const QString& markup, bool unwrap = false)
    {
        QWebFrame* frame = page_.mainFrame();
        frame->setHtml(QStringLiteral("<html></html>"), QUrl());
        frame->documentElement().setInnerXml(markup);
        // Read once it is parsed: the page's scripts stay off while it reads.
        page_.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        const QString out = frame->evaluateJavaScript(script(unwrap)).toString();
        page_.settings()->setAttribute(QWebSettings::JavascriptEnabled, kPageRunsScripts);
        return out;
    }

    // Only the texts the gate shows: those of the body, without the style
    // sheets; blanks taken out (the gate may join or drop them where they
    // show nothing).
    QString text(const QString& markup)
    {
        QWebFrame* frame = page_.mainFrame();
        frame->setHtml(QStringLiteral("<html></html>"), QUrl());
        frame->documentElement().setInnerXml(markup);
        page_.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        const QString out = frame->evaluateJavaScript(QStringLiteral(R"(
(function(dropped) {
  var text = '';
  function walk(n) {
    for (var c = n.firstChild; c; c = c.nextSibling) {
      if (c.nodeType == 3) text += c.data;
      else if (c.nodeType == 1 && dropped.indexOf(c.localName.toLowerCase()) < 0
               && c.localName.toLowerCase() != 'style') walk(c);
    }
  }
  for (var c = document.documentElement.firstChild; c; c = c.nextSibling)
    if (c.nodeType == 1 && c.localName != 'head') walk(c);
  return text.replace(/\s+/g, '');
})(%1))")
                                                          .arg(dropped_))
                                .toString();
        page_.settings()->setAttribute(QWebSettings::JavascriptEnabled, kPageRunsScripts);
        return out;
    }

private:
    QString script(bool unwrap) const
    {
        return QStringLiteral(R"(
(function(dropped, allowed, fontAllowed, unwrap) {
  var formatting = ['a', 'b', 'big', 'code', 'em', 'font', 'i', 'nobr', 's', 'small', 'strike', 'strong',
                    'tt', 'u'];
  // The children, an unwrapped element's in its place.
  function items(n, list) {
    var kids = n.localName == 'template' && n.content ? n.content.childNodes : n.childNodes;
    for (var i = 0; i < kids.length; ++i) {
      var c = kids[i];
      // Blanks outside the body show nothing, and the page keeps them only after an element there.
      if (c.nodeType == 3) {
        if ((n.localName != 'head' && n.localName != 'html') || /\S/.test(c.data)) list.push({ t: c.data });
        continue;
      }
      if (c.nodeType != 1) continue;
      var name = c.localName.toLowerCase();
      if (dropped.indexOf(name) >= 0) continue;
      if (unwrap && c.namespaceURI == 'http://www.w3.org/1999/xhtml' && formatting.indexOf(name) >= 0)
        items(c, list);
      else
        list.push({ e: element(c, name) });
    }
  }
  // Texts side by side joined.
  function written(list) {
    var out = '', text = null;
    for (var i = 0; i < list.length; ++i) {
      if ('t' in list[i]) { text = (text || '') + list[i].t; continue; }
      if (text != null) { out += JSON.stringify(text); text = null; }
      out += list[i].e;
    }
    return text != null ? out + JSON.stringify(text) : out;
  }
  function element(c, name) {
    var ns = c.namespaceURI == 'http://www.w3.org/2000/svg' ? 'svg:'
           : c.namespaceURI == 'http://www.w3.org/1998/Math/MathML' ? 'math:' : '';
    var names = [];
    for (var i = 0; i < c.attributes.length; ++i) {
      var a = c.attributes[i].name.toLowerCase();
      if (allowed.indexOf(a) >= 0 || (name == 'font' && fontAllowed.indexOf(a) >= 0))
        names.push(a + '=' + JSON.stringify(c.attributes[i].value));
    }
    names.sort();
    var list = [];
    items(c, list);
    // The page makes a body again after a frameset at the end of a template; it shows nothing.
    if (name == 'body' && !list.length && c.previousElementSibling && c.previousElementSibling.localName != 'head')
      return '';
    return '<' + ns + name + (names.length ? ' ' + names.join(' ') : '') + '>' + written(list) + '</>';
  }
  return element(document.documentElement, 'html');
})(%1, %2, %3, %4))")
            .arg(dropped_, allowed_, fontAllowed_, unwrap ? QStringLiteral("true") : QStringLiteral("false"));
    }

    QWebPage page_;
    QString dropped_;
    QString allowed_;
    QString fontAllowed_;
};

// One token of random markup, of a family the pass models.
struct Token
{
    const char* text;
    bool tagName; // a tag whose name may change case
};

inline const QVector<Token>& tokens()
{
    static const QVector<Token> all {
        // text, blanks and characters that start markup
        { "x", false }, { "Hello ", false }, { " ", false }, { "\n", false }, { "<", false }, { ">", false },
        { "</", false }, { "=", false }, { "\"", false }, { "'", false }, { "-", false }, { "/", false },
        // character references with and without ";"
        { "&amp;", false }, { "&amp", false }, { "&copy", false }, { "&copy;", false }, { "&#169", false },
        { "&#x41", false }, { "&", false }, { "&notin", false }, { "&lt", false }, { "&#128", false },
        { ";", false }, { "2024", false },
        // comments open and closed, and what the page reads as comments
        { "<!-- c -->", false }, { "<!--", false }, { "-->", false }, { "<!---->", false }, { "<!-->", false },
        { "--!>", false }, { "<?x>", false }, { "</1>", false }, { "<!x>", false }, { "<!DOCTYPE html>", false },
        // CDATA
        { "<![CDATA[", false }, { "]]>", false },
        // raw and escapable text, and script text
        { "<style>", true }, { "</style>", true }, { "<xmp>", true }, { "</xmp>", true }, { "<iframe>", true },
        { "</iframe>", true }, { "<noembed>", true }, { "</noembed>", true }, { "<noframes>", true },
        { "</noframes>", true }, { "<noscript>", true }, { "</noscript>", true }, { "<textarea>", true },
        { "</textarea>", true }, { "<title>", true }, { "</title>", true }, { "<script>", true },
        { "</script>", true }, { "<plaintext>", true },
        // void elements
        { "<br>", true }, { "</br>", true }, { "<img>", true }, { "<hr>", true }, { "<input>", true },
        { "<keygen>", true }, { "<wbr>", true }, { "<meta>", true }, { "<link>", true }, { "<base>", true },
        { "<embed>", true }, { "<param>", true }, { "<source>", true }, { "<area>", true }, { "<image>", true },
        { "<isindex>", true }, { "<br/>", true },
        // formatting elements, alike and with distinct attributes
        { "<b>", true }, { "</b>", true }, { "<b class=1>", true }, { "<b class=2>", true }, { "<i>", true },
        { "</i>", true }, { "<i class=1>", true }, { "<font color=red>", true }, { "<font>", true },
        { "</font>", true }, { "<a href=\"http://x/\">", true }, { "<a>", true }, { "</a>", true },
        { "<nobr>", true }, { "</nobr>", true }, { "<u>", true }, { "</u>", true }, { "<s>", true },
        { "<strong>", true }, { "</strong>", true }, { "<em>", true }, { "</em>", true }, { "<tt>", true },
        { "<code>", true }, { "</code>", true },
        // blocks, lists, headings and other elements
        { "<p>", true }, { "</p>", true }, { "<p >", true }, { "<div>", true }, { "</div>", true },
        { "<li>", true }, { "</li>", true }, { "<ul>", true }, { "</ul>", true }, { "<ol>", true },
        { "<dd>", true }, { "<dt>", true }, { "</dl>", true }, { "<h1>", true }, { "</h2>", true },
        { "<pre>", true }, { "</pre>", true }, { "<listing>", true }, { "<blockquote>", true },
        { "</blockquote>", true }, { "<button>", true }, { "</button>", true }, { "<span>", true },
        { "</span>", true }, { "<x-y>", true }, { "</x-y>", true }, { "<center>", true }, { "<address>", true },
        { "<ruby>", true }, { "<rt>", true }, { "<rp>", true }, { "</ruby>", true },
        // markers of the formatting elements
        { "<marquee>", true }, { "</marquee>", true }, { "<object>", true }, { "</object>", true },
        { "<applet>", true }, { "</applet>", true },
        // foreign content and what ends it
        { "<svg>", true }, { "</svg>", true }, { "<math>", true }, { "</math>", true }, { "<mi>", true },
        { "</mi>", true }, { "<mtext>", true }, { "<desc>", true }, { "</desc>", true },
        { "<foreignObject>", true }, { "</foreignObject>", true }, { "<annotation-xml encoding=\"text/html\">", true },
        { "<annotation-xml>", true }, { "<svg/>", true }, { "<path/>", true }, { "<g>", true }, { "</g>", true },
        { "<font size=2>", true }, { "<mglyph>", true },
        // tables
        { "<table>", true }, { "</table>", true }, { "<tr>", true }, { "</tr>", true }, { "<td>", true },
        { "</td>", true }, { "<th>", true }, { "<tbody>", true }, { "</tbody>", true }, { "<caption>", true },
        { "</caption>", true }, { "<colgroup>", true }, { "<col>", true },
        // forms and selects
        { "<form>", true }, { "</form>", true }, { "<fieldset>", true }, { "<select>", true },
        { "</select>", true }, { "<option>", true }, { "</option>", true }, { "<optgroup>", true },
        // frames and templates
        { "<frameset>", true }, { "</frameset>", true }, { "<frame>", true }, { "<template>", true },
        { "</template>", true },
        // the page's own elements
        { "<head>", true }, { "</head>", true }, { "<body>", true }, { "</body>", true }, { "<html>", true },
        { "</html>", true },
    };
    return all;
}

// A tag's name in other cases and with other blanks, as the page reads it alike.
inline QString variant(const QString& token, QRandomGenerator& random)
{
    QString out = token;
    const int form = int(random.bounded(6));
    if (form == 0) {
        out = out.toUpper();
    } else if (form == 1) {
        for (int i = 0; i < out.size(); ++i) {
            if (random.bounded(2))
                out[i] = out.at(i).toUpper();
        }
    } else if (form == 2 && out.endsWith(QLatin1Char('>')) && !out.endsWith(QLatin1String("/>"))) {
        out.insert(out.size() - 1, random.bounded(2) ? QStringLiteral(" ") : QStringLiteral("\n"));
    }
    return out;
}

inline QString randomMarkup(QRandomGenerator& random, int maxTokens, int* formattingTags)
{
    const QVector<Token>& all = tokens();
    const int count = 1 + int(random.bounded(maxTokens));
    QString out;
    *formattingTags = 0;
    for (int i = 0; i < count; ++i) {
        const Token& t = all.at(int(random.bounded(all.size())));
        const QString text = QString::fromUtf8(t.text);
        if (t.tagName && text.size() > 2 && text.at(1) != QLatin1Char('/')
            && (PageElementKindOf(text.mid(1).section(QRegExp(QStringLiteral("[ />]")), 0, 0)) & PageFormatting))
            ++*formattingTags;
        out += t.tagName ? variant(text, random) : text;
    }
    return out;
}

} // namespace pagereading
