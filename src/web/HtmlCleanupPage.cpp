#include "web/HtmlCleanupPage.h"

#include "web/RefusingNetworkManager.h"

#include <QHash>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QVector>
#include <QWebFrame>
#include <QWebSettings>

#include <algorithm>
#include <cmath>

namespace {

const QString kStyle = QStringLiteral("style");
const QString kHref = QStringLiteral("href");

// Elements of the page's own frame that are never unwrapped.
bool isStructural(const QString& name)
{
    return name == QLatin1String("html") || name == QLatin1String("head") || name == QLatin1String("body");
}

QString nameOf(const QWebElement& element)
{
    return element.tagName().toLower();
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// The next element after this one in document order, without its children
// when intoChildren is false; null past the end of root.
QWebElement nextElement(const QWebElement& element, const QWebElement& root, bool intoChildren)
{
    if (intoChildren) {
        const QWebElement child = element.firstChild();
        if (!child.isNull())
            return child;
    }
    QWebElement at = element;
    while (!at.isNull() && at != root) {
        const QWebElement sibling = at.nextSibling();
        if (!sibling.isNull())
            return sibling;
        at = at.parent();
    }
    return QWebElement();
}

// A CSS text without its comments; one left open runs to the end.
QString withoutCssComments(const QString& css)
{
    QString out;
    int at = 0;
    while (at < css.size()) {
        const int open = css.indexOf(QLatin1String("/*"), at);
        if (open < 0)
            break;
        out += css.midRef(at, open - at);
        const int close = css.indexOf(QLatin1String("*/"), open + 2);
        at = close < 0 ? css.size() : close + 2;
    }
    out += css.midRef(at);
    return out;
}

// A text with its compatibility forms folded (full-width letters, ligatures,
// ...) and its case folded, each character of it noting the range of the
// text it came from.
struct FoldedText
{
    QString text;
    QVector<int> from; // where the character that gave it starts
    QVector<int> to; // and ends
};

FoldedText foldForTokens(const QString& text)
{
    FoldedText folded;
    int at = 0;
    while (at < text.size()) {
        const bool pair
            = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        const int length = pair ? 2 : 1;
        // ASCII stays as it is: the tokens are looked for without regard to case.
        const QString piece = text.at(at).unicode() < 0x80
            ? QString(text.at(at))
            : text.mid(at, length).normalized(QString::NormalizationForm_KC).toCaseFolded();
        for (const QChar c : piece) {
            folded.text += c;
            folded.from.append(at);
            folded.to.append(at + length);
        }
        at += length;
    }
    return folded;
}

const QRegularExpression& unsafeCssToken()
{
    static const QRegularExpression token(
        QStringLiteral("\\\\|@import|url\\s*\\(|expression\\s*\\(|javascript:"),
        QRegularExpression::CaseInsensitiveOption);
    return token;
}

// A CSS text that could load, run or spell something else through escapes,
// also when written in compatibility forms (full-width letters and the like).
bool isUnsafeDeclaration(const QString& declaration)
{
    return unsafeCssToken().match(foldForTokens(declaration).text).hasMatch();
}

// The text without what the expression finds in its folded form.
QString removeFolded(const QString& text, const QRegularExpression& expression)
{
    const FoldedText folded = foldForTokens(text);
    QVector<QPair<int, int>> ranges;
    QRegularExpressionMatchIterator it = expression.globalMatch(folded.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0)
            continue;
        const int start = folded.from.at(m.capturedStart());
        const int end = folded.to.at(m.capturedEnd() - 1);
        if (!ranges.isEmpty() && start <= ranges.last().second)
            ranges.last().second = std::max(ranges.last().second, end);
        else
            ranges.append({ start, end });
    }
    QString out = text;
    for (int i = ranges.size() - 1; i >= 0; --i)
        out.remove(ranges.at(i).first, ranges.at(i).second - ranges.at(i).first);
    return out;
}

// The largest value of a length in the unit for the property, for a limit
// in pixels. Qt's layout reads a bare number and a percentage as pixels,
// except for a line height (a multiple of the font, as em) and a font weight.
double lengthLimit(const QString& property, const QString& unit, double pixels)
{
    constexpr double kFontPixels = 16;
    const QString u = unit.toLower();
    const bool ofTheFont = property == QLatin1String("line-height") || property == QLatin1String("font-size");
    if (u.isEmpty()) {
        if (property == QLatin1String("font-weight"))
            return 1000;
        return property == QLatin1String("line-height") ? pixels / kFontPixels : pixels;
    }
    if (u == QLatin1String("%"))
        return ofTheFont ? pixels / kFontPixels * 100 : pixels;
    static const QHash<QString, double> perUnit {
        { QStringLiteral("px"), 1 },
        { QStringLiteral("pt"), 96.0 / 72 },
        { QStringLiteral("pc"), 16 },
        { QStringLiteral("in"), 96 },
        { QStringLiteral("cm"), 96 / 2.54 },
        { QStringLiteral("mm"), 96 / 25.4 },
        { QStringLiteral("q"), 96 / 101.6 },
        { QStringLiteral("em"), kFontPixels },
        { QStringLiteral("rem"), kFontPixels },
        { QStringLiteral("ex"), kFontPixels / 2 },
        { QStringLiteral("ch"), kFontPixels / 2 },
    };
    static const QStringList viewport { QStringLiteral("vw"), QStringLiteral("vh"), QStringLiteral("vmin"),
                                        QStringLiteral("vmax") };
    if (viewport.contains(u))
        return 100;
    return pixels / perUnit.value(u, 1);
}

// The value of a declaration with every number past the limit for its unit
// made that limit (sign and unit kept).
QString boundLengths(const QString& property, const QString& value, int pixels)
{
    // A number as a CSS reader takes it, exponent included, unless it is part
    // of a name or a colour ("h1", "#123456").
    static const QRegularExpression number(QStringLiteral(
        "(?<![\\w.#%+-])([+-]?)((?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)([a-zA-Z%][\\w-]*)?"));
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = number.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double limit = lengthLimit(property, m.captured(3), pixels);
        if (!(std::fabs(m.captured(2).toDouble()) <= limit)) {
            out += value.midRef(at, m.capturedStart(2) - at);
            out += QString::number(limit);
            at = m.capturedEnd(2);
        }
    }
    out += value.midRef(at);
    return out;
}

// Every declaration of a style sheet with its lengths bounded; selectors
// and the preludes of rules ("@media ...") are left as they are.
QString boundStyleSheetLengths(const QString& css, int pixels)
{
    QString out;
    int at = 0;
    while (at <= css.size()) {
        int end = at;
        while (end < css.size() && css.at(end) != QLatin1Char('{') && css.at(end) != QLatin1Char('}')
               && css.at(end) != QLatin1Char(';'))
            ++end;
        const QString segment = css.mid(at, end - at);
        const int colon = segment.indexOf(QLatin1Char(':'));
        if (colon < 0 || (end < css.size() && css.at(end) == QLatin1Char('{')))
            out += segment;
        else
            out += segment.leftRef(colon + 1)
                + boundLengths(segment.left(colon).trimmed().toLower(), segment.mid(colon + 1), pixels);
        if (end < css.size())
            out += css.at(end);
        at = end + 1;
    }
    return out;
}

// The property a declaration names ("color" of " color : red").
QString propertyOf(const QString& declaration)
{
    return declaration.left(declaration.indexOf(QLatin1Char(':'))).trimmed();
}

// Listed by its property, or as a whole when the entry is a declaration
// ("-qt-paragraph-type:empty").
bool isListedDeclaration(const QString& declaration, const QStringList& properties)
{
    if (!declaration.contains(QLatin1Char(':')))
        return false;
    const QString property = propertyOf(declaration);
    for (const QString& entry : properties) {
        if (entry.contains(QLatin1Char(':')) ? declaration.trimmed() == entry : property == entry)
            return true;
    }
    return false;
}

// The value of a number attribute as the layout may be given it: as written
// when within the limit, the limit (signed as written) past it. False when
// it goes: not a plain number ("1e9", "inf" and "99px" would reach the
// layout as other numbers or none).
bool boundNumber(const QString& value, int limit, QString* out)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]+(?:\\.[0-9]+)?)$"));
    const QString trimmed = value.trimmed();
    *out = value;
    if (trimmed.isEmpty())
        return true;
    const QRegularExpressionMatch m = plain.match(trimmed);
    if (!m.hasMatch())
        return false;
    if (m.captured(2).toDouble() > limit)
        *out = m.captured(1) + QString::number(limit);
    return true;
}

// Character references once more, as a second reader of the address would
// read them: numeric ones and the few named ones that spell a scheme.
QString decodeReferences(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z]+);?"));
    static const QHash<QString, QString> named {
        { QStringLiteral("amp"), QStringLiteral("&") },  { QStringLiteral("colon"), QStringLiteral(":") },
        { QStringLiteral("Tab"), QStringLiteral("\t") }, { QStringLiteral("NewLine"), QStringLiteral("\n") },
        { QStringLiteral("nbsp"), QStringLiteral(" ") }, { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },   { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") }
    };
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(at, m.capturedStart() - at);
        const QString body = m.captured(1);
        QString decoded = m.captured(0);
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex
                = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
            const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF)
                decoded = QString::fromUcs4(&code, 1);
        } else if (named.contains(body)) {
            decoded = named.value(body);
        }
        out += decoded;
        at = m.capturedEnd();
    }
    out += text.midRef(at);
    return out;
}

struct Walk
{
    const HtmlCleanupRules& rules;
    bool unwrap;
};

// Drops the dropped elements, then cleans every other one from the inside
// out, so that an unwrapped element's content is clean before it moves up.
void cleanTree(const QWebElement& root, const Walk& walk)
{
    QVector<QWebElement> kept;
    QWebElement element = root;
    while (!element.isNull()) {
        const QString name = nameOf(element);
        if (element != root && containsName(walk.rules.droppedTags, name)) {
            const QWebElement next = nextElement(element, root, false);
            element.removeFromDocument();
            element = next;
            continue;
        }
        kept.append(element);
        element = nextElement(element, root, true);
    }
    for (int i = kept.size() - 1; i >= 0; --i) {
        QWebElement at = kept.at(i);
        CleanHtmlElementAttributes(at, walk.rules);
        const QString name = nameOf(at);
        if (name == kStyle) {
            const QString css = at.toInnerXml();
            const QString clean = CleanStyleSheetText(css, walk.rules.lengthLimit);
            if (clean != css)
                at.setPlainText(clean);
        }
        if (walk.unwrap && !isStructural(name) && !walk.rules.allowedTags.contains(name))
            at.setOuterXml(at.toInnerXml());
    }
}

// Everything left is what the rules allow.
bool isClean(const QWebElement& root, const HtmlCleanupRules& rules)
{
    for (QWebElement element = root; !element.isNull(); element = nextElement(element, root, true)) {
        const QString name = nameOf(element);
        if (!isStructural(name) && !rules.allowedTags.contains(name))
            return false;
        const bool font = name == QLatin1String("font");
        for (const QString& attribute : element.attributeNames()) {
            if (!containsName(rules.allowedAttributes, attribute)
                && !(font && containsName(rules.fontAttributes, attribute)))
                return false;
            const auto number = rules.numberAttributes.constFind(attribute.toLower());
            QString bounded;
            if (number != rules.numberAttributes.cend()
                && (!boundNumber(element.attribute(attribute), number.value(), &bounded)
                    || bounded != element.attribute(attribute)))
                return false;
        }
        const QString style = element.attribute(kStyle);
        if (FilterStyleAttribute(style, rules.styleProperties, rules.lengthLimit) != style)
            return false;
        if (element.hasAttribute(kHref) && !IsAllowedLink(element.attribute(kHref), rules.linkSchemes))
            return false;
        if (name == kStyle) {
            const QString css = element.toInnerXml();
            if (CleanStyleSheetText(css, rules.lengthLimit) != css)
                return false;
        }
    }
    return true;
}

} // namespace

HtmlCleanupPage::HtmlCleanupPage(QObject* parent)
    : QWebPage(parent), network_(new RefusingNetworkManager(this))
{
    setNetworkAccessManager(network_);
    QWebSettings* s = settings();
    for (const QWebSettings::WebAttribute off :
         { QWebSettings::JavascriptEnabled, QWebSettings::JavaEnabled, QWebSettings::PluginsEnabled,
           QWebSettings::AutoLoadImages, QWebSettings::DnsPrefetchEnabled, QWebSettings::LocalStorageEnabled,
           QWebSettings::OfflineStorageDatabaseEnabled, QWebSettings::OfflineWebApplicationCacheEnabled,
           QWebSettings::LocalContentCanAccessRemoteUrls, QWebSettings::LocalContentCanAccessFileUrls,
           QWebSettings::JavascriptCanOpenWindows, QWebSettings::JavascriptCanAccessClipboard,
           QWebSettings::WebGLEnabled, QWebSettings::HyperlinkAuditingEnabled, QWebSettings::WebAudioEnabled,
           QWebSettings::NotificationsEnabled })
        s->setAttribute(off, false);
    s->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    setForwardUnsupportedContent(false);
}

int HtmlCleanupPage::RefusedRequests() const
{
    return network_->RefusedCount();
}

bool HtmlCleanupPage::acceptNavigationRequest(QWebFrame*, const QNetworkRequest&, NavigationType)
{
    return false;
}

QWebPage* HtmlCleanupPage::createWindow(WebWindowType)
{
    return nullptr;
}

bool HtmlCleanupPage::Clean(const HtmlCleanupRules& rules, const QString& html, bool final, QString* out)
{
    QWebFrame* frame = mainFrame();
    frame->setHtml(QStringLiteral("<html></html>"), QUrl());
    QWebElement root = frame->documentElement();
    if (root.isNull())
        return false;
    // Parsed into the empty page in one go: a page loaded with the markup
    // itself is parsed in slices between events, and a long paste would be
    // read (and cleaned) before its end.
    root.setInnerXml(html);
    cleanTree(root, Walk { rules, final });
    if (!final) {
        UnlinkSelfNamedLinks(root);
        *out = frame->toHtml();
        return true;
    }
    if (!isClean(root, rules))
        return false;
    QString kept;
    for (const QWebElement& style : root.findAll(QStringLiteral("head > style")))
        kept += style.toOuterXml();
    const QWebElement body = root.findFirst(QStringLiteral("body"));
    if (!body.isNull())
        kept += body.toInnerXml();
    *out = kept;
    return true;
}

void CleanHtmlElementAttributes(QWebElement element, const HtmlCleanupRules& rules)
{
    const bool font = nameOf(element) == QLatin1String("font");
    for (const QString& attribute : element.attributeNames()) {
        if (!containsName(rules.allowedAttributes, attribute)
            && !(font && containsName(rules.fontAttributes, attribute))) {
            element.removeAttribute(attribute);
            continue;
        }
        const auto number = rules.numberAttributes.constFind(attribute.toLower());
        if (number == rules.numberAttributes.cend())
            continue;
        QString bounded;
        const QString value = element.attribute(attribute);
        if (!boundNumber(value, number.value(), &bounded))
            element.removeAttribute(attribute);
        else if (bounded != value)
            element.setAttribute(attribute, bounded);
    }
    const QString style = element.attribute(kStyle);
    if (!style.isEmpty())
        element.setAttribute(kStyle, FilterStyleAttribute(style, rules.styleProperties, rules.lengthLimit));
    if (element.hasAttribute(kHref) && !IsAllowedLink(element.attribute(kHref), rules.linkSchemes))
        element.removeAttribute(kHref);
}

QString FilterStyleAttribute(const QString& value, const QStringList& properties, int lengthLimit)
{
    QString kept;
    for (const QString& declaration : withoutCssComments(value).split(QLatin1Char(';'))) {
        if (declaration.isEmpty() || isUnsafeDeclaration(declaration)
            || !isListedDeclaration(declaration, properties))
            continue;
        if (lengthLimit > 0) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            kept += declaration.leftRef(colon + 1);
            kept += boundLengths(propertyOf(declaration).toLower(), declaration.mid(colon + 1), lengthLimit);
        } else {
            kept += declaration;
        }
        kept += QLatin1Char(';');
    }
    return kept;
}

QString CleanStyleSheetText(const QString& css, int lengthLimit)
{
    static const QRegularExpression importRule(QStringLiteral("@import[^;]*;?"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression address(QStringLiteral("url\\s*\\([^)]*\\)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression expression(QStringLiteral("expression\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression script(QStringLiteral("javascript:"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escape(QStringLiteral("\\\\"));
    // Until nothing changes: a removal may join what spells one of them.
    // Each is looked for also in compatibility forms (full-width letters).
    QString text = css;
    QString before;
    do {
        before = text;
        text = removeFolded(text, escape);
        // "<" would let the text end its element ("</style>") once written out.
        text.remove(QLatin1Char('<'));
        text = withoutCssComments(text);
        text = removeFolded(text, importRule);
        text = removeFolded(text, address);
        text = removeFolded(text, expression);
        text = removeFolded(text, script);
    } while (text != before);
    return lengthLimit > 0 ? boundStyleSheetLengths(text, lengthLimit) : text;
}

bool IsAllowedLink(const QString& href, const QStringList& schemes)
{
    // As written and decoded once more, as a second reader might read it:
    // both must name an allowed scheme.
    QString decoded = href;
    for (int i = 0; i < 4; ++i) {
        const QString next = decodeReferences(decoded);
        if (next == decoded)
            break;
        decoded = next;
    }
    for (const QString& form : { href, decoded }) {
        // As a browser reads an address: blanks and control characters
        // trimmed at the ends, tabs and line breaks taken out inside, and
        // nothing else. A scheme is ASCII letters, digits, "+", "-" and ".".
        int start = 0;
        int end = form.size();
        while (start < end && form.at(start).unicode() <= 0x20)
            ++start;
        while (end > start && form.at(end - 1).unicode() <= 0x20)
            --end;
        QString address = form.mid(start, end - start);
        address.remove(QLatin1Char('\t'));
        address.remove(QLatin1Char('\n'));
        address.remove(QLatin1Char('\r'));
        const int colon = address.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            return false;
        const QString scheme = address.left(colon);
        static const QRegularExpression asScheme(QStringLiteral("^[A-Za-z0-9+.-]+$"));
        if (!asScheme.match(scheme).hasMatch())
            return false;
        if (!schemes.contains(scheme.toLower()))
            return false;
    }
    return true;
}

void UnlinkSelfNamedLinks(QWebElement root)
{
    for (QWebElement link : root.findAll(QStringLiteral("a"))) {
        if (link.attribute(kHref) == link.toPlainText())
            link.removeAttribute(kHref);
    }
}

extern "C" Q_DECL_EXPORT bool zentro_web_clean_html(const HtmlCleanupRules* rules, const QString* html,
                                                    bool final, QString* out)
{
    if (!rules || !html || !out)
        return false;
    HtmlCleanupPage page;
    return page.Clean(*rules, *html, final, out);
}
