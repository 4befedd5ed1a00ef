#pragma once

// A reading of cleaned HTML of its own, apart from the clean-up's: the text
// parsed again on a page that runs and loads nothing, and every element,
// attribute, link and style held against the allowed lists, every number
// and length a layout is given against its limit, the nesting of tables
// against its depth and cost. Each fault is one line of the list returned;
// empty when the text is clean.

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStringList>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <cmath>

namespace htmlcheck {

inline const QStringList& allowedTags()
{
    static const QStringList tags { "a",      "b",     "br",    "font",  "h1",   "h2",    "h3",
                                    "h4",     "h5",    "h6",    "p",     "s",    "span",  "strike",
                                    "strong", "style", "table", "tbody", "td",   "tfoot", "th",
                                    "thead",  "tr",    "u",     "div",   "html", "head",  "body" };
    return tags;
}

inline QString withoutComments(QString css)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*(\\*/|$)"),
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::InvertedGreedinessOption);
    return css.remove(comment);
}

// Also in full-width letters and the other compatibility forms.
inline bool unsafeCss(const QString& css)
{
    static const QRegularExpression bad(
        QStringLiteral("url\\s*\\(|expression\\s*\\(|@import|javascript:|\\\\"),
        QRegularExpression::CaseInsensitiveOption);
    return bad.match(css.normalized(QString::NormalizationForm_KC).toCaseFolded()).hasMatch();
}

// The scheme a browser reads: blanks and control characters trimmed at the
// ends, tabs and line breaks taken out; empty when there is none.
inline QString schemeOf(const QString& href)
{
    QString address = href;
    while (!address.isEmpty() && address.front().unicode() <= 0x20)
        address.remove(0, 1);
    while (!address.isEmpty() && address.back().unicode() <= 0x20)
        address.chop(1);
    address.remove(QRegularExpression(QStringLiteral("[\\t\\n\\r]")));
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    return scheme.match(address).captured(1).toLower();
}

// The largest a layout is given: lengths in pixels, spans, a font's size.
constexpr double kMaxPixels = 300;
constexpr double kMaxColumnSpan = 50;
constexpr double kMaxRowSpan = 30;
constexpr double kMaxFontSize = 7;
// Tables one in the other, and what their nesting adds to the layout's
// work: a table's markup without the tables inside it, 32 more for each of
// its cells and 8 for each other block, times 2^(depth - 1) - 1.
constexpr int kMaxTableDepth = 8;
constexpr double kMaxNestingCost = 400000;

// A length in pixels as Qt's layout reads it (a bare number and a
// percentage as pixels, but for a line height and a font's size), 16 pixels
// to the em.
inline double pixelsOf(const QString& property, double value, const QString& unit)
{
    const QString u = unit.toLower();
    const bool ofTheFont = property == "line-height" || property == "font-size";
    if (u.isEmpty())
        return property == "font-weight" ? value * kMaxPixels / 1000
            : property == "line-height"  ? value * 16
                                         : value;
    if (u == "%")
        return ofTheFont ? value * 16 / 100 : value;
    if (u == "vw" || u == "vh" || u == "vmin" || u == "vmax")
        return value * kMaxPixels / 100;
    static const QHash<QString, double> perUnit {
        { "pt", 96.0 / 72 }, { "pc", 16 }, { "in", 96 },  { "cm", 96 / 2.54 }, { "mm", 96 / 25.4 },
        { "q", 96 / 101.6 }, { "em", 16 }, { "rem", 16 }, { "ex", 8 },         { "ch", 8 }
    };
    return value * perUnit.value(u, 1);
}

// The lengths of one declaration past the limit.
inline void checkLengths(const QString& declaration, QStringList* faults)
{
    static const QRegularExpression number(QStringLiteral(
        "(?<![\\w.#%+-])[+-]?((?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)([a-zA-Z%][\\w-]*)?"));
    const int colon = declaration.indexOf(':');
    const QString property = declaration.left(colon).trimmed().toLower();
    QRegularExpressionMatchIterator it = number.globalMatch(declaration.mid(colon + 1));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!(std::fabs(pixelsOf(property, m.captured(1).toDouble(), m.captured(2))) <= kMaxPixels * 1.0001))
            *faults << QStringLiteral("length %1").arg(declaration);
    }
}

// The declarations of a style sheet: the text before each "{" is a
// selector, not one.
inline void checkStyleSheet(const QString& css, QStringList* faults)
{
    if (unsafeCss(css))
        *faults << QStringLiteral("style sheet %1").arg(css);
    static const QRegularExpression rule(QStringLiteral("([^{};]*)([{};]|$)"));
    QRegularExpressionMatchIterator it = rule.globalMatch(withoutComments(css));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2) != "{" && m.captured(1).contains(':'))
            checkLengths(m.captured(1), faults);
    }
}

// A number attribute: a plain number within its limit, or empty.
inline void checkNumber(const QWebElement& e, const QString& attribute, double limit, QStringList* faults)
{
    if (!e.hasAttribute(attribute))
        return;
    const QString value = e.attribute(attribute).trimmed();
    static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (!value.isEmpty() && (!plain.match(value).hasMatch() || std::fabs(value.toDouble()) > limit))
        *faults << QStringLiteral("number %1=\"%2\"").arg(attribute, value);
}

inline void checkElement(const QWebElement& e, QStringList* faults)
{
    static const QStringList attributes { "bgcolor", "border", "cellspacing", "class",
                                          "colspan", "href",   "rowspan",     "style" };
    static const QStringList fontAttributes { "color", "face", "size" };
    static const QStringList properties { "background-color", "color", "font-size", "font-weight",
                                          "text-decoration" };
    // Not a property but a whole declaration: Qt's mark of an empty paragraph.
    static const QString emptyParagraph = QStringLiteral("-qt-paragraph-type:empty");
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
    checkNumber(e, "border", kMaxPixels, faults);
    checkNumber(e, "cellspacing", kMaxPixels, faults);
    checkNumber(e, "colspan", kMaxColumnSpan, faults);
    checkNumber(e, "rowspan", kMaxRowSpan, faults);
    if (name == "font")
        checkNumber(e, "size", kMaxFontSize, faults);
    for (const QString& declaration : withoutComments(e.attribute("style")).split(';', Qt::SkipEmptyParts)) {
        const QString property = declaration.left(declaration.indexOf(':')).trimmed();
        const bool listed = declaration.contains(':')
            && (properties.contains(property) || declaration.trimmed() == emptyParagraph);
        if (!listed || unsafeCss(declaration))
            *faults << QStringLiteral("style %1").arg(declaration);
        else
            checkLengths(declaration, faults);
    }
    if (name == "style")
        checkStyleSheet(e.toInnerXml(), faults);
    for (QWebElement child = e.firstChild(); !child.isNull(); child = child.nextSibling())
        checkElement(child, faults);
}

// The tables under e, each with its own share of the work; their depth
// below (1 for a table in none) and the deepest.
struct TableShare
{
    int depth;
    double own;
};

inline void collectTables(const QWebElement& e, int depth, TableShare* around, QList<TableShare>* tables)
{
    static const QStringList blocks { "p", "br", "div", "h1", "h2", "h3", "h4", "h5", "h6" };
    const QString name = e.tagName().toLower();
    TableShare* inside = around;
    QList<TableShare> own;
    if (name == "table") {
        const double markup = e.toOuterXml().size();
        if (around)
            around->own -= markup;
        own.append({ depth + 1, markup });
        inside = &own.first();
        ++depth;
    } else if (around && (name == "td" || name == "th")) {
        around->own += 32;
    } else if (around && blocks.contains(name)) {
        around->own += 8;
    }
    QList<TableShare> below;
    for (QWebElement child = e.firstChild(); !child.isNull(); child = child.nextSibling())
        collectTables(child, depth, inside, &below);
    *tables << own << below;
}

inline void checkTables(const QWebElement& root, QStringList* faults)
{
    QList<TableShare> tables;
    collectTables(root, 0, nullptr, &tables);
    int deepest = 0;
    double cost = 0;
    for (const TableShare& t : qAsConst(tables)) {
        deepest = std::max(deepest, t.depth);
        cost += std::max(t.own, 0.0) * (std::pow(2.0, t.depth - 1) - 1);
    }
    if (deepest > kMaxTableDepth)
        *faults << QStringLiteral("tables %1 deep").arg(deepest);
    // The page's own writing of the markup may differ a little from the
    // clean-up's.
    if (deepest > 1 && cost > kMaxNestingCost * 1.05)
        *faults << QStringLiteral("tables nested at a cost of %1").arg(cost, 0, 'f', 0);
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
    if (!root.isNull()) {
        checkElement(root, &found);
        checkTables(root, &found);
    }
    return found;
}

} // namespace htmlcheck
