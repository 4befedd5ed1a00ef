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

// True when text, from at, spells name in ASCII of either case and the
// tag's name ends there, as the page's reader ends it.
bool isTagName(const QString& text, int at, QLatin1String name)
{
    if (text.size() - at < name.size())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = text.at(at + i).unicode();
        const ushort lower = c >= 'A' && c <= 'Z' ? ushort(c + ('a' - 'A')) : c;
        if (lower != ushort(name.at(i).toLatin1()))
            return false;
    }
    const int end = at + name.size();
    if (end == text.size())
        return true;
    const QChar next = text.at(end);
    return next == QLatin1Char(' ') || next == QLatin1Char('\t') || next == QLatin1Char('\n')
        || next == QLatin1Char('\f') || next == QLatin1Char('\r') || next == QLatin1Char('/')
        || next == QLatin1Char('>');
}

// The markup with the tags of the elements that would run something of the
// text while the page reads them renamed, to one the page reads the same way
// and that runs nothing: a text field checks its value against its pattern
// (a regular expression of the sender's, which may backtrack for minutes)
// and against an address's form (in time growing with the square of the
// value); an isindex makes such a field. Each becomes a keygen: also void,
// also ending a select, and checking nothing. A tag is renamed wherever it
// stands, in a comment or an attribute too: where the page sees a tag
// depends on all it has read before, and such a "<" outside a tag is rare
// in text. Both go in the clean-up. (An iframe's srcdoc is not read: the
// page refuses the frame's navigation.)
QString inertMarkup(const QString& html)
{
    static const QLatin1String kRenamed[] = { QLatin1String("input"), QLatin1String("isindex") };
    static const QLatin1String kInert("keygen");
    QString out;
    int copied = 0;
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        const int name = at + 1;
        for (const QLatin1String renamed : kRenamed) {
            if (!isTagName(html, name, renamed))
                continue;
            if (out.isEmpty())
                out.reserve(html.size() + html.size() / 8);
            out += html.midRef(copied, name - copied);
            out += kInert;
            copied = name + renamed.size();
            break;
        }
    }
    if (copied == 0)
        return html;
    out += html.midRef(copied);
    return out;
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

// One table of a tree: how deeply it is nested (1 in no other table), the
// nearest table around it (-1 for none) and its own share of the layout's
// work (see HtmlCleanupRules).
struct TableLevel
{
    QWebElement table;
    int depth;
    int parent;
    qint64 own;
};

// Every table of the tree in document order; with sizes, each one's share.
QVector<TableLevel> tableLevels(const QWebElement& root, const HtmlCleanupRules& rules, bool sizes)
{
    static const QStringList blocks { QStringLiteral("p"),  QStringLiteral("br"), QStringLiteral("div"),
                                      QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
                                      QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6") };
    QVector<TableLevel> levels;
    QVector<QPair<QWebElement, int>> stack { { root, -1 } };
    while (!stack.isEmpty()) {
        const QPair<QWebElement, int> at = stack.takeLast();
        const QString name = nameOf(at.first);
        int table = at.second;
        if (name == QLatin1String("table")) {
            levels.append({ at.first, table < 0 ? 1 : levels.at(table).depth + 1, table, 0 });
            table = levels.size() - 1;
        } else if (table >= 0 && (name == QLatin1String("td") || name == QLatin1String("th"))) {
            levels[table].own += rules.tableCellWeight;
        } else if (table >= 0 && blocks.contains(name)) {
            levels[table].own += rules.tableBlockWeight;
        }
        for (QWebElement child = at.first.lastChild(); !child.isNull(); child = child.previousSibling())
            stack.append({ child, table });
    }
    if (sizes) {
        for (TableLevel& level : levels) {
            const qint64 markup = level.table.toOuterXml().size();
            level.own += markup;
            if (level.parent >= 0)
                levels[level.parent].own -= markup;
        }
    }
    return levels;
}

int deepestLevel(const QVector<TableLevel>& levels)
{
    int deepest = 0;
    for (const TableLevel& level : levels)
        deepest = std::max(deepest, level.depth);
    return deepest;
}

// What the nesting adds to the layout's work (see HtmlCleanupRules).
qint64 nestingCost(const QVector<TableLevel>& levels)
{
    qint64 cost = 0;
    for (const TableLevel& level : levels)
        cost += std::max<qint64>(level.own, 0) * ((qint64(1) << std::min(level.depth - 1, 40)) - 1);
    return cost;
}

// A table's markup without its structure, the tables inside it included:
// each cell (and caption) a div, the other table tags gone. The markup is
// the page's own writing: every tag whole, with its attributes in double
// quotes, "<" in text escaped, none left in style sheets. A comment or a
// value left open (in the raw text of an element the page does not escape)
// runs to the end and keeps it as it is, where the final check refuses
// what is left of the tables.
QString flattenedTable(const QString& markup)
{
    static const QRegularExpression tag(QStringLiteral("<!--.*?(?:-->|$)|<(/?)([A-Za-z][^\\s/>\"]*)"
                                                       "(?:[^>\"]|\"[^\"]*+\")*+>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QStringList dropped { QStringLiteral("table"), QStringLiteral("thead"),
                                       QStringLiteral("tbody"), QStringLiteral("tfoot"),
                                       QStringLiteral("tr"),    QStringLiteral("colgroup"),
                                       QStringLiteral("col") };
    static const QStringList cells { QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("caption") };
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = tag.globalMatch(markup);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        const bool cell = cells.contains(name);
        if (!cell && !dropped.contains(name))
            continue;
        out += markup.midRef(at, m.capturedStart() - at);
        at = m.capturedEnd();
        if (cell)
            out += m.captured(1).isEmpty() ? QLatin1String("<div>") : QLatin1String("</div>");
    }
    out += markup.midRef(at);
    return out;
}

void flatten(QWebElement table)
{
    table.setOuterXml(flattenedTable(table.toOuterXml()));
}

// Tables nested past the limit, and then the deepest ones while the
// nesting costs more than the budget, lose their structure.
void limitTableNesting(const QWebElement& root, const HtmlCleanupRules& rules)
{
    if (rules.tableDepthLimit > 0) {
        // The outermost table past the limit takes the ones inside it along.
        for (const TableLevel& level : tableLevels(root, rules, false)) {
            if (level.depth == rules.tableDepthLimit + 1)
                flatten(level.table);
        }
    }
    if (rules.nestedTableBudget <= 0)
        return;
    for (;;) {
        const QVector<TableLevel> levels = tableLevels(root, rules, true);
        const int deepest = deepestLevel(levels);
        if (deepest <= 1 || nestingCost(levels) <= rules.nestedTableBudget)
            return;
        for (const TableLevel& level : levels) {
            if (level.depth == deepest)
                flatten(level.table);
        }
    }
}

// The nesting is within the rules' limits.
bool isNestingWithinLimits(const QWebElement& root, const HtmlCleanupRules& rules)
{
    const QVector<TableLevel> levels = tableLevels(root, rules, rules.nestedTableBudget > 0);
    const int deepest = deepestLevel(levels);
    if (rules.tableDepthLimit > 0 && deepest > rules.tableDepthLimit)
        return false;
    return rules.nestedTableBudget <= 0 || deepest <= 1 || nestingCost(levels) <= rules.nestedTableBudget;
}

struct Walk
{
    const HtmlCleanupRules& rules;
    bool unwrap;
};

// Drops the dropped elements, then cleans every other one from the inside
// out, so that an unwrapped element's content is clean before it moves up;
// last the tables nested too deep or at too great a cost are flattened.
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
    limitTableNesting(root, walk.rules);
}

// Everything left is what the rules allow.
bool isClean(const QWebElement& root, const HtmlCleanupRules& rules)
{
    if (!isNestingWithinLimits(root, rules))
        return false;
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
    root.setInnerXml(inertMarkup(html));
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
