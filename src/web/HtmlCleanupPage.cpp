#include "web/HtmlCleanupPage.h"

#include "web/PageMarkup.h"
#include "web/PageReading.h"
#include "web/RefusingNetworkManager.h"

#include <QHash>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QVector>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebHistory>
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

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

FoldedText foldForTokens(const QString& text)
{
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.from.reserve(text.size());
    folded.to.reserve(text.size());
    // Each character beyond ASCII folded once.
    QHash<uint, QString> forms;
    int at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        // ASCII stays as it is: the tokens are looked for without regard to case.
        if (c.unicode() < 0x80) {
            folded.text += c;
            folded.from.append(at);
            folded.to.append(at + 1);
            ++at;
            continue;
        }
        const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        const int length = pair ? 2 : 1;
        const uint code = pair ? QChar::surrogateToUcs4(c, text.at(at + 1)) : c.unicode();
        auto form = forms.constFind(code);
        if (form == forms.cend())
            form = forms.insert(
                code, text.mid(at, length).normalized(QString::NormalizationForm_KC).toCaseFolded());
        for (const QChar f : *form) {
            folded.text += f;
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
    return unsafeCssToken()
        .match(isAscii(declaration) ? declaration : foldForTokens(declaration).text)
        .hasMatch();
}

// The text without what the expression finds in its folded form.
QString removeFolded(const QString& text, const QRegularExpression& expression)
{
    // ASCII folds to itself.
    const bool ascii = isAscii(text);
    const FoldedText folded = ascii ? FoldedText() : foldForTokens(text);
    QVector<QPair<int, int>> ranges;
    QRegularExpressionMatchIterator it = expression.globalMatch(ascii ? text : folded.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0)
            continue;
        const int start = ascii ? m.capturedStart() : folded.from.at(m.capturedStart());
        const int end = ascii ? m.capturedEnd() : folded.to.at(m.capturedEnd() - 1);
        if (!ranges.isEmpty() && start <= ranges.last().second)
            ranges.last().second = std::max(ranges.last().second, end);
        else
            ranges.append({ start, end });
    }
    if (ranges.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    int at = 0;
    for (const QPair<int, int>& range : qAsConst(ranges)) {
        out += text.midRef(at, range.first - at);
        at = range.second;
    }
    out += text.midRef(at);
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

// A tag or a comment in markup the page wrote: every tag whole, with its
// attributes in double quotes, "<" in text escaped, none left in style
// sheets. A comment or a value left open (in the raw text of an element the
// page does not escape) runs to the end. Captures "/" of an end tag and the name.
const QRegularExpression& pageTag()
{
    static const QRegularExpression tag(QStringLiteral("<!--.*?(?:-->|$)|<(/?)([A-Za-z][^\\s/>\"]*)"
                                                       "(?:[^>\"]|\"[^\"]*+\")*+>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    return tag;
}

// A table's markup (see pageTag) without its structure, the tables inside it
// included: each cell (and caption) a div, the other table tags gone. What a
// comment or value left open holds is kept as it is, where the final check
// refuses what is left of the tables.
QString flattenedTable(const QString& markup)
{
    static const QStringList dropped { QStringLiteral("table"), QStringLiteral("thead"),
                                       QStringLiteral("tbody"), QStringLiteral("tfoot"),
                                       QStringLiteral("tr"),    QStringLiteral("colgroup"),
                                       QStringLiteral("col") };
    static const QStringList cells { QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("caption") };
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = pageTag().globalMatch(markup);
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

// An element's markup (see pageTag) without the tags of elements the rules
// do not allow (their content stays).
QString withoutUnallowedTags(const QString& markup, const HtmlCleanupRules& rules)
{
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = pageTag().globalMatch(markup);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(2) == 0 || rules.allowedTags.contains(m.captured(2).toLower()))
            continue;
        out += markup.midRef(at, m.capturedStart() - at);
        at = m.capturedEnd();
    }
    out += markup.midRef(at);
    return out;
}

struct Kept
{
    QWebElement element;
    bool unwrapped; // not allowed and in no unwrapped element: goes, its content stays
};

// Drops the dropped elements, then cleans every other one from the inside
// out, so that an unwrapped element's content is clean before it moves up;
// last the tables nested too deep or at too great a cost are flattened.
// Unwrapped elements one in the other go at once, with the outermost: its
// content, written out, without their tags (each on its own would have the
// page write out and read again all it holds, as often as it is nested).
void cleanTree(const QWebElement& root, const Walk& walk)
{
    QVector<Kept> kept;
    QVector<QPair<QWebElement, bool>> stack { { root, false } }; // and whether an unwrapped one holds it
    while (!stack.isEmpty()) {
        const QPair<QWebElement, bool> at = stack.takeLast();
        QWebElement element = at.first;
        const QString name = nameOf(element);
        if (element != root && containsName(walk.rules.droppedTags, name)) {
            element.removeFromDocument();
            continue;
        }
        const bool unwrap = walk.unwrap && !isStructural(name) && !walk.rules.allowedTags.contains(name);
        kept.append({ element, unwrap && !at.second });
        for (QWebElement child = element.lastChild(); !child.isNull(); child = child.previousSibling())
            stack.append({ child, at.second || unwrap });
    }
    for (int i = kept.size() - 1; i >= 0; --i) {
        QWebElement at = kept.at(i).element;
        const QString name = nameOf(at);
        if (name == QLatin1String("xmp")) {
            // The page writes an xmp's text out as it stands, which any
            // later reader reads as markup: it becomes the same text in a
            // pre (whose first line break the page skips), or unwrapped the
            // text alone.
            const QString text = at.toInnerXml().toHtmlEscaped();
            at.setOuterXml(walk.unwrap ? text : QStringLiteral("<pre>\n") + text + QStringLiteral("</pre>"));
            continue;
        }
        CleanHtmlElementAttributes(at, walk.rules);
        if (name == kStyle) {
            const QString css = at.toInnerXml();
            const QString clean = CleanStyleSheetText(css, walk.rules.lengthLimit);
            if (clean != css)
                at.setPlainText(clean);
        }
        if (kept.at(i).unwrapped)
            at.setOuterXml(withoutUnallowedTags(at.toInnerXml(), walk.rules));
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
    // Scripts and plug-ins off: how the page reads markup follows from these.
    ApplyPageReadingSettings(s);
    for (const QWebSettings::WebAttribute off :
         { QWebSettings::JavaEnabled, QWebSettings::AutoLoadImages, QWebSettings::DnsPrefetchEnabled, QWebSettings::LocalStorageEnabled,
           QWebSettings::OfflineStorageDatabaseEnabled, QWebSettings::OfflineWebApplicationCacheEnabled,
           QWebSettings::LocalContentCanAccessRemoteUrls, QWebSettings::LocalContentCanAccessFileUrls,
           QWebSettings::JavascriptCanOpenWindows, QWebSettings::JavascriptCanAccessClipboard,
           QWebSettings::WebGLEnabled, QWebSettings::HyperlinkAuditingEnabled, QWebSettings::WebAudioEnabled,
           QWebSettings::NotificationsEnabled })
        s->setAttribute(off, false);
    s->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    // Used again for the next text: nothing of the last one is kept.
    history()->setMaximumItemCount(0);
    // Nothing is laid out: the page is only read and written, and its
    // layout of a block inside an inline (a paragraph in a bold, each cut
    // into pieces) costs more than reading it, and its tear-down more again.
    static const QString hidden = QStringLiteral("data:text/css;charset=utf-8;base64,")
        + QString::fromLatin1(QByteArrayLiteral("html { display: none !important; }").toBase64());
    s->setUserStyleSheetUrl(QUrl(hidden));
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
    root.setInnerXml(MarkupForPage(html, rules));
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

namespace {

// One round: escapes, "<", comments, imports, addresses, expressions and
// script addresses out, each also in compatibility forms (full-width letters).
QString removeUnsafeCss(const QString& css)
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
    QString text = removeFolded(css, escape);
    // "<" would let the text end its element ("</style>") once written out.
    text.remove(QLatin1Char('<'));
    text = withoutCssComments(text);
    text = removeFolded(text, importRule);
    text = removeFolded(text, address);
    text = removeFolded(text, expression);
    return removeFolded(text, script);
}

} // namespace

QString CleanStyleSheetText(const QString& css, int lengthLimit)
{
    // A removal may join what spells one of them ("uurl()rl(" leaves "url("):
    // a sheet that a second round still changes goes whole, so that no
    // sheet takes more than two rounds.
    QString text = removeUnsafeCss(css);
    if (removeUnsafeCss(text) != text)
        text.clear();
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
    // Its text as a reader sees it (the page lays nothing out): without style
    // sheets, a line break where it holds one, and outside preformatted text
    // its blanks one space, none at the ends.
    const QWebElementCollection preformatted = root.findAll(QStringLiteral("pre a, listing a"));
    int next = 0;
    for (QWebElement link : root.findAll(QStringLiteral("a"))) {
        const bool asWritten = next < preformatted.count() && link == preformatted.at(next);
        if (asWritten)
            ++next;
        if (!link.findFirst(QStringLiteral("br")).isNull())
            continue;
        QString text = link.toPlainText();
        for (const QWebElement& style : link.findAll(kStyle)) {
            const QString css = style.toPlainText();
            const int at = text.indexOf(css);
            if (!css.isEmpty() && at >= 0)
                text.remove(at, css.size());
        }
        if (link.attribute(kHref) == (asWritten ? text : text.simplified()))
            link.removeAttribute(kHref);
    }
}

extern "C" Q_DECL_EXPORT bool zentro_web_clean_html(const HtmlCleanupRules* rules, const QString* html,
                                                    bool final, QString* out)
{
    if (!rules || !html || !out)
        return false;
    // One page for both passes of a clean-up (and for the clean-ups until
    // the event loop runs again): making and tearing down a page costs more
    // than cleaning a short text.
    static QPointer<HtmlCleanupPage> page;
    if (!page) {
        page = new HtmlCleanupPage;
        page->deleteLater();
    }
    return page->Clean(*rules, *html, final, out);
}
