#include "web/HtmlCleanupPage.h"

#include "web/RefusingNetworkManager.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QVector>
#include <QWebFrame>
#include <QWebSettings>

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

// A CSS text that could load, run or spell something else through escapes.
bool isUnsafeDeclaration(const QString& declaration)
{
    return declaration.contains(QLatin1Char('\\'))
        || declaration.contains(QLatin1String("url("), Qt::CaseInsensitive)
        || declaration.contains(QLatin1String("expression("), Qt::CaseInsensitive)
        || declaration.contains(QLatin1String("@import"), Qt::CaseInsensitive)
        || declaration.contains(QLatin1String("javascript:"), Qt::CaseInsensitive);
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
            const QString clean = CleanStyleSheetText(css);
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
        }
        const QString style = element.attribute(kStyle);
        if (FilterStyleAttribute(style, rules.styleProperties) != style)
            return false;
        if (element.hasAttribute(kHref) && !IsAllowedLink(element.attribute(kHref), rules.linkSchemes))
            return false;
        if (name == kStyle) {
            const QString css = element.toInnerXml();
            if (CleanStyleSheetText(css) != css)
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
            && !(font && containsName(rules.fontAttributes, attribute)))
            element.removeAttribute(attribute);
    }
    const QString style = element.attribute(kStyle);
    if (!style.isEmpty())
        element.setAttribute(kStyle, FilterStyleAttribute(style, rules.styleProperties));
    if (element.hasAttribute(kHref) && !IsAllowedLink(element.attribute(kHref), rules.linkSchemes))
        element.removeAttribute(kHref);
}

QString FilterStyleAttribute(const QString& value, const QStringList& properties)
{
    QString kept;
    for (const QString& declaration : value.split(QLatin1Char(';'))) {
        if (declaration.isEmpty() || isUnsafeDeclaration(declaration))
            continue;
        for (const QString& property : properties) {
            if (declaration.contains(property)) {
                kept += declaration + QLatin1Char(';');
                break;
            }
        }
    }
    return kept;
}

QString CleanStyleSheetText(const QString& css)
{
    static const QRegularExpression importRule(QStringLiteral("@import[^;]*;?"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression address(QStringLiteral("url\\s*\\([^)]*\\)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression expression(QStringLiteral("expression\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression script(QStringLiteral("javascript:"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Until nothing changes: a removal may join what spells one of them.
    QString text = css;
    QString before;
    do {
        before = text;
        text.remove(QLatin1Char('\\'));
        // "<" would let the text end its element ("</style>") once written out.
        text.remove(QLatin1Char('<'));
        text.remove(importRule);
        text.remove(address);
        text.remove(expression);
        text.remove(script);
    } while (text != before);
    return text;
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
        // Readers drop blanks and control characters at the ends and tabs
        // and line breaks inside an address.
        QString folded;
        for (const QChar c : form) {
            if (c.unicode() > 0x20 && c.category() != QChar::Other_Control
                && c.category() != QChar::Other_Format)
                folded += c;
        }
        folded = folded.toCaseFolded();
        const int colon = folded.indexOf(QLatin1Char(':'));
        if (colon <= 0 || !schemes.contains(folded.left(colon)))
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
