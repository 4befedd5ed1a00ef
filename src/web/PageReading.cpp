/*
 * Tells how the page reads an element's tags, as a set of bits looked up by name, and gives the
 * page the settings that make those answers hold. Both halves rest on kPageRunsScripts and
 * kPageRunsPlugins: the two constants set the page's attributes and also decide the table entries
 * of noscript and noembed. The table is built at the first lookup and only read after that. Its
 * lists go by the terms of the HTML standard's parsing rules, and a name gathers one bit from each
 * list that holds it.
 */
#include "web/PageReading.h"

#include <QHash>
#include <QWebSettings>

#include <initializer_list>

void ApplyPageReadingSettings(QWebSettings* settings)
{
    // Taken from the constant the table uses: were the two to differ, a noscript element's content
    // would be markup to one reader and plain text to the other.
    settings->setAttribute(QWebSettings::JavascriptEnabled, kPageRunsScripts);
    settings->setAttribute(QWebSettings::PluginsEnabled, kPageRunsPlugins);
}

unsigned PageElementKindOf(const QString& name)
{
    // Built once, by the first call; the language makes that first run safe against other threads
    // calling at the same time.
    static const QHash<QString, unsigned> kinds = [] {
        QHash<QString, unsigned> k;
        // A new name starts at 0 and each list adds its bit, so the order of the lists does not
        // matter. For example, hr ends up with PageVoid, PageClosesParagraph, PageLeavesForeign,
        // PageSpecial, PageKeepsFormatting and PageEndsFrameset.
        const auto add = [&k](std::initializer_list<const char*> names, unsigned kind) {
            for (const char* name : names)
                k[QLatin1String(name)] |= kind;
        };
        add({ "area", "base",  "basefont", "bgsound", "br",   "col",  "embed", "frame",  "hr",    "image",
              "img",  "input", "isindex",  "keygen",  "link", "meta", "param", "source", "track", "wbr" },
            PageVoid);
        // The reader's own tables, as the page's settings make them.
        add({ "style", "xmp", "iframe", "noframes" }, PageRawText);
        if (kPageRunsPlugins)
            add({ "noembed" }, PageRawText);
        // With scripts off noscript gets PageSpecial alone, so its content is read as tags.
        if (kPageRunsScripts)
            add({ "noscript" }, PageRawText);
        // In these, &amp; is still read as one character, while <b> stays text.
        add({ "title", "textarea" }, PageEscapableText);
        // Kept apart from raw text because a script that holds <!-- and then <script> does not end
        // at the next </script>.
        add({ "script" }, PageScriptText);
        add({ "plaintext" }, PagePlainText);
        add({ "address", "article", "aside",    "blockquote", "center", "details", "dialog",  "dir",
              "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "header",  "hgroup",
              "main",    "menu",    "nav",      "ol",         "p",      "section", "summary", "ul",
              "h1",      "h2",      "h3",       "h4",         "h5",     "h6",      "pre",     "listing",
              "form",    "hr",      "xmp",      "plaintext",  "li",     "dd",      "dt" },
            PageClosesParagraph);
        add({ "h1", "h2", "h3", "h4", "h5", "h6" }, PageHeading);
        // A search for an open element "in scope" stops at these: a </div> inside a td does not
        // close a div around the table.
        add({ "applet", "caption", "html", "table", "td", "th", "marquee", "object", "template" },
            PageScopeBoundary);
        add({ "applet", "object", "marquee", "template", "td", "th", "caption" }, PageFormattingMarker);
        add({ "caption", "colgroup", "tbody", "thead", "tfoot", "tr", "td", "th" }, PageTablePart);
        // font is absent because, in the standard, it ends svg or math content only with a color,
        // face or size attribute, which the name alone cannot show.
        add({ "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
              "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
              "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
              "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
              "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var" },
            PageLeavesForeign);
        add({ "html", "head", "body" }, PageMerged);
        // An end tag without rules of its own, such as </span>, looks outwards for its element and
        // is ignored once it meets one of these first.
        add({ "address", "applet",     "area",     "article",    "aside",     "base",     "basefont",
              "bgsound", "blockquote", "body",     "br",         "button",    "caption",  "center",
              "col",     "colgroup",   "dd",       "details",    "dir",       "div",      "dl",
              "dt",      "embed",      "fieldset", "figcaption", "figure",    "footer",   "form",
              "frame",   "frameset",   "h1",       "h2",         "h3",        "h4",       "h5",
              "h6",      "head",       "header",   "hgroup",     "hr",        "html",     "iframe",
              "img",     "input",      "keygen",   "li",         "link",      "listing",  "main",
              "marquee", "menu",       "meta",     "nav",        "noembed",   "noframes", "noscript",
              "object",  "ol",         "p",        "param",      "plaintext", "pre",      "script",
              "section", "select",     "source",   "style",      "summary",   "table",    "tbody",
              "td",      "template",   "textarea", "tfoot",      "th",        "thead",    "title",
              "tr",      "track",      "ul",       "wbr",        "xmp" },
            PageSpecial);
        // These outlive the block they stand in: in <p><b>x</p><p>y the second paragraph opens b
        // again before y.
        add({ "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt",
              "u" },
            PageFormatting);
        // p, li, dd, dt, form and the headings are not here, as their end tags have rules of their
        // own: </h2>, for one, also closes an open h1.
        add({ "address", "article", "aside",  "blockquote", "button",     "center", "details", "dialog",
              "dir",     "div",     "dl",     "fieldset",   "figcaption", "figure", "footer",  "header",
              "hgroup",  "listing", "main",   "menu",       "nav",        "ol",     "pre",     "section",
              "summary", "ul",      "applet", "marquee",    "object" },
            PageBlockEnd);
        // Every other start tag in body content reopens the formatting
        // elements that a block closed before it inserts its element.
        add({ "address", "article",  "aside",    "blockquote", "center", "details", "dialog",   "dir",
              "div",     "dl",       "fieldset", "figcaption", "figure", "footer",  "header",   "hgroup",
              "main",    "menu",     "nav",      "ol",         "p",      "section", "summary",  "ul",
              "h1",      "h2",       "h3",       "h4",         "h5",     "h6",      "pre",      "listing",
              "form",    "li",       "dd",       "dt",         "plaintext", "table", "hr",      "param",
              "source",  "track",    "textarea", "iframe",     "rb",     "rtc",     "rp",       "rt",
              "frameset", "body",    "html",     "head",       "base",   "basefont", "bgsound", "link",
              "meta",    "noframes", "script",   "style",      "template", "title", "caption",  "col",
              "colgroup", "frame",   "tbody",    "td",         "tfoot",  "th",      "thead",    "tr" },
            PageKeepsFormatting);
        // Goes with the raw text entry of noembed above: under the same constant it is either text
        // that reopens nothing or an ordinary element that does.
        if (kPageRunsPlugins)
            add({ "noembed" }, PageKeepsFormatting);
        if (kPageRunsScripts)
            add({ "noscript" }, PageKeepsFormatting);
        add({ "pre",    "listing", "li",     "dd",   "dt",    "button", "area",    "br",
              "embed",  "img",     "image",  "keygen", "wbr", "input",  "hr",      "textarea",
              "xmp",    "iframe",  "select", "applet", "marquee", "object", "table", "body" },
            PageEndsFrameset);
        add({ "base", "basefont", "bgsound", "link", "meta", "noframes", "script", "style", "template",
              "title" },
            PageHeadElement);
        // A </ul> closes an li left open in it without an error, for example.
        add({ "dd", "dt", "li", "optgroup", "option", "p", "rb", "rp", "rt", "rtc" }, PageImpliedEnd);
        return k;
    }();
    // An unknown name gives 0 and is not added. The match is by exact case, so "DIV" gives 0 as
    // well.
    return kinds.value(name);
}
