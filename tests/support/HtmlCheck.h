#pragma once

// A reading of cleaned HTML of its own, apart from the clean-up's: the text
// parsed again on a page that runs and loads nothing, and every element,
// attribute, link and style held against the allowed lists. Each fault is
// one line of the list returned; empty when the text is clean.

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStringList>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace htmlcheck {

inline const QStringList& allowedTags()
{
    static const QStringList tags { "a",      "b",     "br",    "font",  "h1",   "h2",    "h3",
                                    "h4",     "h5",    "h6",    "p",     "s",    "span",  "strike",
                                    "strong", "style", "table", "tbody", "td",   "tfoot", "th",
                                    "thead",  "tr",    "u",     "div",   "html", "head",  "body" };
    return tags;
}

inline bool unsafeCss(const QString& css)
{
    static const QRegularExpression bad(QStringLiteral("url\\(|expression\\(|@import|javascript:|\\\\"),
                                        QRegularExpression::CaseInsensitiveOption);
    return bad.match(css).hasMatch();
}

inline QString schemeOf(const QString& href)
{
    QString folded;
    for (const QChar c : href) {
        if (c.unicode() > 0x20 && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            folded += c;
    }
    folded = folded.toLower();
    const int colon = folded.indexOf(QLatin1Char(':'));
    return colon > 0 ? folded.left(colon) : QString();
}

inline void checkElement(const QWebElement& e, QStringList* faults)
{
    static const QStringList attributes { "bgcolor", "border", "cellspacing", "class",
                                          "colspan", "href",   "rowspan",     "style" };
    static const QStringList fontAttributes { "color", "face", "size" };
    static const QStringList properties { "background-color", "color",           "font-size",
                                          "font-weight",      "text-decoration", "-qt-paragraph-type:empty" };
    const QString name = e.tagName().toLower();
    if (!allowedTags().contains(name))
        *faults << QStringLiteral("element %1").arg(name);
    for (const QString& a : e.attributeNames()) {
        const QString lower = a.toLower();
        if (!attributes.contains(lower) && !(name == "font" && fontAttributes.contains(lower)))
            *faults << QStringLiteral("attribute %1 on %2").arg(a, name);
    }
    if (e.hasAttribute("href")) {
        const QString scheme = schemeOf(e.attribute("href"));
        if (scheme != "http" && scheme != "https" && scheme != "mailto")
            *faults << QStringLiteral("link %1").arg(e.attribute("href"));
    }
    for (const QString& declaration : e.attribute("style").split(';', Qt::SkipEmptyParts)) {
        bool listed = false;
        for (const QString& p : properties)
            listed = listed || declaration.contains(p);
        if (!listed || unsafeCss(declaration))
            *faults << QStringLiteral("style %1").arg(declaration);
    }
    if (name == "style" && unsafeCss(e.toInnerXml()))
        *faults << QStringLiteral("style sheet %1").arg(e.toInnerXml());
    for (QWebElement child = e.firstChild(); !child.isNull(); child = child.nextSibling())
        checkElement(child, faults);
}

inline QStringList faults(const QString& html)
{
    QWebPage page;
    // Nothing in the text may load: a proxy that is not there takes every request.
    QNetworkAccessManager closed;
    closed.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
    page.setNetworkAccessManager(&closed);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.mainFrame()->setHtml(html, QUrl());
    QStringList found;
    const QWebElement root = page.mainFrame()->documentElement();
    if (!root.isNull())
        checkElement(root, &found);
    return found;
}

} // namespace htmlcheck
