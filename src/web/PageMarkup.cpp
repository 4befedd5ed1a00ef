#include "web/PageMarkup.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace {

const QString kStyle = QStringLiteral("style");

bool isBlank(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\f' || u == '\r';
}

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

QString asciiLower(const QStringRef& text)
{
    QString out = text.toString();
    for (QChar& c : out) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(ushort(c.unicode() + ('a' - 'A')));
    }
    return out;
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
    return end == text.size() || isBlank(text.at(end)) || text.at(end) == QLatin1Char('/')
        || text.at(end) == QLatin1Char('>');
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

// What the page's reader and tree builder make of an HTML element's tag.
enum Kind : unsigned {
    Void = 1u << 0,
    RawText = 1u << 1, // its content is text up to its end tag
    EscapableText = 1u << 2, // the same, with character references
    ScriptText = 1u << 3,
    PlainText = 1u << 4, // the rest of the markup is text
    ClosesParagraph = 1u << 5,
    Heading = 1u << 6,
    ScopeBoundary = 1u << 7,
    FormattingMarker = 1u << 8,
    TablePart = 1u << 9,
    LeavesForeign = 1u << 10, // ends svg or math content
    Merged = 1u << 11, // html, head and body: never a new element
    Special = 1u << 12,
    Formatting = 1u << 13,
    BlockEnd = 1u << 14, // its end tag closes it when in scope
};

unsigned kindOf(const QString& name)
{
    static const QHash<QString, unsigned> kinds =
        [] {
            QHash<QString, unsigned> k;
            const auto add = [&k](std::initializer_list<const char*> names, unsigned kind) {
                for (const char* name : names)
                    k[QLatin1String(name)] |= kind;
            };
            add({ "area", "base",  "basefont", "bgsound", "br",   "col",  "embed", "frame",  "hr",    "image",
                  "img",  "input", "isindex",  "keygen",  "link", "meta", "param", "source", "track", "wbr" },
                Void);
            add({ "style", "xmp", "iframe", "noembed", "noframes" }, RawText);
            add({ "title", "textarea" }, EscapableText);
            add({ "script" }, ScriptText);
            add({ "plaintext" }, PlainText);
            add({ "address", "article", "aside",    "blockquote", "center", "details", "dialog",  "dir",
                  "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "header",  "hgroup",
                  "main",    "menu",    "nav",      "ol",         "p",      "section", "summary", "ul",
                  "h1",      "h2",      "h3",       "h4",         "h5",     "h6",      "pre",     "listing",
                  "form",    "hr",      "xmp",      "plaintext",  "li",     "dd",      "dt" },
                ClosesParagraph);
            add({ "h1", "h2", "h3", "h4", "h5", "h6" }, Heading);
            add({ "applet", "caption", "html", "table", "td", "th", "marquee", "object", "template" },
                ScopeBoundary);
            add({ "applet", "object", "marquee", "template", "td", "th", "caption" }, FormattingMarker);
            add({ "caption", "colgroup", "tbody", "thead", "tfoot", "tr", "td", "th" }, TablePart);
            add({ "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
                  "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
                  "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
                  "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
                  "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var" },
                LeavesForeign);
            add({ "html", "head", "body" }, Merged);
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
                Special);
            add({ "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt",
                  "u" },
                Formatting);
            add({ "address", "article", "aside",  "blockquote", "button",     "center", "details", "dialog",
                  "dir",     "div",     "dl",     "fieldset",   "figcaption", "figure", "footer",  "header",
                  "hgroup",  "listing", "main",   "menu",       "nav",        "ol",     "pre",     "section",
                  "summary", "ul",      "applet", "marquee",    "object" },
                BlockEnd);
            return k;
        }();
    return kinds.value(name);
}

enum class Space { Html, Svg, Math };

// One element the page holds open. The indices tell where the nearest
// element at or below this one of a kind stands (-1: none), so that each
// question the tree builder asks of the open elements takes one look.
struct Open
{
    QString name;
    Space space = Space::Html;
    bool shown = true; // false: beyond the depth limit, its tags left out
    bool htmlInside = false; // HTML rules inside (an HTML integration point)
    bool mathText = false; // a MathML text integration point
    bool annotation = false; // MathML annotation-xml: svg inside is svg
    bool selectInTable = false;
    int scope = -1; // a boundary of the default scope
    int buttonScope = -1;
    int listScope = -1;
    int tableScope = -1; // table or template
    int marker = -1; // a marker of the formatting elements
    int special = -1;
    int listStop = -1; // a special element other than address, div and p
    int html = -1; // an HTML element
};

enum class Mode { Data, RawText, EscapableText, Script, PlainText };

struct Tag
{
    int start = 0; // at its "<"
    int end = 0; // past its ">"
    int nameEnd = 0;
    QString name; // in lower case
    bool endTag = false;
    bool selfClosing = false;
    bool changed = false; // an attribute left out
    bool breaksFont = false; // a font with color, face or size: ends foreign content
    bool htmlAnnotation = false; // encoding="text/html" or the like
    QVarLengthArray<QPair<int, int>, 8> kept; // the attributes that stay, as written
};

class Reader
{
public:
    Reader(const QString& html, const HtmlCleanupRules& rules) : in_(html)
    {
        for (const QString& name : rules.allowedAttributes)
            allowed_.insert(name.toLower());
        for (const QString& name : rules.fontAttributes)
            fontAllowed_.insert(name.toLower());
        for (const char* name : { "base", "link", "meta", "title" }) {
            if (rules.droppedTags.contains(QLatin1String(name), Qt::CaseInsensitive))
                headDropped_.insert(QLatin1String(name));
        }
    }

    QString read()
    {
        const int size = in_.size();
        while (at_ < size) {
            switch (mode_) {
            case Mode::Data:
                readData();
                break;
            case Mode::RawText:
            case Mode::EscapableText:
                readRawText();
                break;
            case Mode::Script:
                readScript();
                break;
            case Mode::PlainText:
                at_ = size;
                break;
            }
        }
        if (copied_ == 0)
            return in_;
        out_ += in_.midRef(copied_);
        return out_;
    }

private:
    // --- The reader: the page's tokenizer, as far as it tells tags apart.

    void readData()
    {
        const int lt = in_.indexOf(QLatin1Char('<'), at_);
        if (lt < 0 || lt + 1 >= in_.size()) {
            at_ = in_.size();
            return;
        }
        const QChar next = in_.at(lt + 1);
        if (isAsciiLetter(next)) {
            readTag(lt, false);
        } else if (next == QLatin1Char('/')) {
            if (lt + 2 >= in_.size())
                at_ = in_.size();
            else if (isAsciiLetter(in_.at(lt + 2)))
                readTag(lt, true);
            else if (in_.at(lt + 2) == QLatin1Char('>'))
                at_ = lt + 3;
            else
                skipComment(lt, lt + 2);
        } else if (next == QLatin1Char('!')) {
            readDeclaration(lt);
        } else if (next == QLatin1Char('?')) {
            skipComment(lt, lt + 1);
        } else {
            at_ = lt + 1;
        }
    }

    // A comment the page would make of "<?..>", "<!..>" or "</1..>".
    void skipComment(int lt, int from)
    {
        const int end = in_.indexOf(QLatin1Char('>'), from);
        at_ = end < 0 ? in_.size() : end + 1;
        if (end >= 0)
            drop(lt, at_);
    }

    void readDeclaration(int lt)
    {
        const int body = lt + 2;
        if (in_.midRef(body, 2) == QLatin1String("--")) {
            readComment(lt, body + 2);
        } else if (in_.midRef(body, 7) == QLatin1String("[CDATA[") && context().space != Space::Html) {
            const int end = in_.indexOf(QLatin1String("]]>"), body + 7);
            at_ = end < 0 ? in_.size() : end + 3;
        } else if (in_.midRef(body, 7).compare(QLatin1String("doctype"), Qt::CaseInsensitive) == 0) {
            // It ends at its first ">" too, quoted or not.
            const int end = in_.indexOf(QLatin1Char('>'), body);
            at_ = end < 0 ? in_.size() : end + 1;
        } else {
            skipComment(lt, body);
        }
    }

    // Comments are left out: the page's cost for a comment between texts
    // grows with all it has read, and the gate keeps no comment. One left
    // open runs to the end, where the page drops it.
    void readComment(int lt, int from)
    {
        const int size = in_.size();
        int end = -1;
        if (from < size && in_.at(from) == QLatin1Char('>')) {
            end = from + 1;
        } else if (in_.midRef(from, 2) == QLatin1String("->")) {
            end = from + 2;
        } else {
            for (int dashes = in_.indexOf(QLatin1String("--"), from); dashes >= 0 && end < 0;
                 dashes = in_.indexOf(QLatin1String("--"), dashes + 1)) {
                if (dashes + 2 < size && in_.at(dashes + 2) == QLatin1Char('>'))
                    end = dashes + 3;
                else if (in_.midRef(dashes + 2, 2) == QLatin1String("!>"))
                    end = dashes + 4;
            }
        }
        at_ = end < 0 ? size : end;
        if (end >= 0)
            drop(lt, end);
    }

    // An end tag for the raw text element being read: "</name" and a blank, "/" or ">".
    bool isEndOfRawText(int at) const
    {
        if (in_.midRef(at, 2) != QLatin1String("</"))
            return false;
        const int end = at + 2 + rawName_.size();
        if (end > in_.size() || asciiLower(in_.midRef(at + 2, rawName_.size())) != rawName_)
            return false;
        return end == in_.size() || isBlank(in_.at(end)) || in_.at(end) == QLatin1Char('/')
            || in_.at(end) == QLatin1Char('>');
    }

    void readRawText()
    {
        for (int lt = in_.indexOf(QLatin1String("</"), at_); lt >= 0;
             lt = in_.indexOf(QLatin1String("</"), lt + 1)) {
            if (isEndOfRawText(lt)) {
                at_ = lt;
                mode_ = Mode::Data;
                return;
            }
        }
        at_ = in_.size();
        if (droppedFrom_ >= 0)
            drop(droppedFrom_, at_);
    }

    // A script's text, with the escapes the page's reader knows: after
    // "<!--" a "</script>" still ends it, but not once a "<script" has
    // followed, until the next "-->".
    void readScript()
    {
        const int size = in_.size();
        enum { Plain, Escaped, DoubleEscaped } state = Plain;
        for (int at = at_; at < size; ++at) {
            const QChar c = in_.at(at);
            if (c == QLatin1Char('<')) {
                if (state != DoubleEscaped && isEndOfRawText(at)) {
                    at_ = at;
                    mode_ = Mode::Data;
                    return;
                }
                if (state == Plain && in_.midRef(at, 4) == QLatin1String("<!--")) {
                    state = Escaped;
                    at += 1; // the dashes may close it at once ("<!-->")
                } else if (state == Escaped && isScriptTag(at + 1)) {
                    state = DoubleEscaped;
                } else if (state == DoubleEscaped && in_.midRef(at, 2) == QLatin1String("</")
                           && isScriptTag(at + 2)) {
                    state = Escaped;
                }
            } else if (c == QLatin1Char('-') && state != Plain && in_.midRef(at, 3) == QLatin1String("-->")) {
                state = Plain;
                at += 2;
            }
        }
        at_ = size;
    }

    bool isScriptTag(int at) const { return isTagName(in_, at, QLatin1String("script")); }

    void readTag(int lt, bool endTag)
    {
        const int size = in_.size();
        Tag tag;
        tag.start = lt;
        tag.endTag = endTag;
        int i = lt + (endTag ? 2 : 1);
        const int nameStart = i;
        while (i < size && !isBlank(in_.at(i)) && in_.at(i) != QLatin1Char('/')
               && in_.at(i) != QLatin1Char('>'))
            ++i;
        tag.nameEnd = i;
        tag.name = asciiLower(in_.midRef(nameStart, i - nameStart));
        QVarLengthArray<QString, 8> keptNames;
        for (;;) {
            while (i < size && isBlank(in_.at(i)))
                ++i;
            if (i >= size) {
                // Cut off: the page drops the tag.
                at_ = size;
                return;
            }
            const QChar c = in_.at(i);
            if (c == QLatin1Char('>')) {
                ++i;
                break;
            }
            if (c == QLatin1Char('/')) {
                if (i + 1 < size && in_.at(i + 1) == QLatin1Char('>')) {
                    tag.selfClosing = true;
                    i += 2;
                    break;
                }
                ++i;
                continue;
            }
            // An attribute: its name (the first character whatever it is),
            // then maybe "=" and a value.
            const int attributeStart = i++;
            while (i < size && !isBlank(in_.at(i)) && in_.at(i) != QLatin1Char('/')
                   && in_.at(i) != QLatin1Char('>') && in_.at(i) != QLatin1Char('='))
                ++i;
            const int nameEnd = i;
            int attributeEnd = nameEnd;
            int valueStart = -1;
            int j = i;
            while (j < size && isBlank(in_.at(j)))
                ++j;
            if (j < size && in_.at(j) == QLatin1Char('=')) {
                ++j;
                while (j < size && isBlank(in_.at(j)))
                    ++j;
                if (j < size && (in_.at(j) == QLatin1Char('"') || in_.at(j) == QLatin1Char('\''))) {
                    const int close = in_.indexOf(in_.at(j), j + 1);
                    if (close < 0) {
                        at_ = size;
                        return;
                    }
                    valueStart = j + 1;
                    j = close + 1;
                } else {
                    valueStart = j;
                    while (j < size && !isBlank(in_.at(j)) && in_.at(j) != QLatin1Char('>'))
                        ++j;
                }
                i = attributeEnd = j;
            }
            if (endTag) {
                tag.changed = true;
                continue;
            }
            const QString name = asciiLower(in_.midRef(attributeStart, nameEnd - attributeStart));
            const bool font = tag.name == QLatin1String("font");
            if (font && fontAllowed_.contains(name))
                tag.breaksFont = true;
            const bool annotation
                = tag.name == QLatin1String("annotation-xml") && name == QLatin1String("encoding");
            if (annotation && valueStart >= 0) {
                const QString value = asciiLower(in_.midRef(valueStart, attributeEnd - valueStart))
                                          .remove(QLatin1Char('"'))
                                          .remove(QLatin1Char('\''));
                tag.htmlAnnotation
                    = value == QLatin1String("text/html") || value == QLatin1String("application/xhtml+xml");
            }
            const bool keep = (allowed_.contains(name) || (font && fontAllowed_.contains(name)) || annotation)
                && std::find(keptNames.cbegin(), keptNames.cend(), name) == keptNames.cend();
            if (keep) {
                keptNames.append(name);
                tag.kept.append({ attributeStart, attributeEnd });
            } else {
                tag.changed = true;
            }
        }
        tag.end = i;
        at_ = i;
        if (endTag)
            onEndTag(tag);
        else
            onStartTag(tag);
    }

    // --- What goes to the page.

    void emit(const Tag& tag)
    {
        if (!tag.changed)
            return;
        flushTo(tag.start);
        out_ += in_.midRef(tag.start, tag.nameEnd - tag.start);
        for (const QPair<int, int>& attribute : tag.kept) {
            out_ += QLatin1Char(' ');
            out_ += in_.midRef(attribute.first, attribute.second - attribute.first);
        }
        out_ += tag.selfClosing && !tag.endTag ? QLatin1String("/>") : QLatin1String(">");
        copied_ = tag.end;
        joined_ = out_.size();
    }

    // The tag is left out; what stood before it must not join with what
    // follows into a tag ("<" and "<b>") or a character reference ("&am"
    // and "p;"), so such a start is written as text.
    void drop(const Tag& tag) { drop(tag.start, tag.end); }

    void drop(int start, int end)
    {
        flushTo(start);
        int at = out_.size();
        while (at > joined_ && (out_.at(at - 1).isLetterOrNumber() || out_.at(at - 1) == QLatin1Char('#')))
            --at;
        if (at > joined_ && out_.at(at - 1) == QLatin1Char('&'))
            out_.replace(at - 1, 1, QLatin1String("&amp;"));
        if (out_.size() > joined_ && out_.endsWith(QLatin1Char('<')))
            out_.replace(out_.size() - 1, 1, QLatin1String("&lt;"));
        copied_ = end;
        joined_ = out_.size();
    }

    void flushTo(int at)
    {
        if (out_.isEmpty())
            out_.reserve(in_.size());
        out_ += in_.midRef(copied_, at - copied_);
        copied_ = at;
    }

    // --- The open elements: the page's tree builder, as far as it decides
    // how deep the elements stand.

    const Open& context() const { return shown_ > 0 ? open_.at(shown_ - 1) : root_; }
    bool hasHidden() const { return open_.size() > shown_; }

    int topmost(const QString& name) const
    {
        const auto found = shownAt_.constFind(name);
        return found == shownAt_.cend() || found->isEmpty() ? -1 : found->last();
    }

    int topmostOf(std::initializer_list<const char*> names) const
    {
        int at = -1;
        for (const char* name : names)
            at = std::max(at, topmost(QLatin1String(name)));
        return at;
    }

    void popOne()
    {
        const Open last = open_.takeLast();
        if (last.shown) {
            shownAt_[last.name].removeLast();
            --shown_;
        } else {
            --hidden_[last.name];
        }
    }

    // Closes the shown element at index and all above it.
    void closeFrom(int index)
    {
        while (index >= 0 && open_.size() > index)
            popOne();
    }

    // Hidden, it is left out with its end tag, and so is all inside it.
    bool push(const Tag& tag, Space space, bool hidden = false)
    {
        Open e;
        e.name = tag.name;
        e.space = space;
        e.shown = !hidden && !hasHidden() && shown_ < kPageDepthLimit;
        if (!e.shown) {
            ++hidden_[e.name];
            open_.append(e);
            drop(tag);
            return false;
        }
        const Open& parent = context();
        const int at = shown_;
        const unsigned kind = space == Space::Html ? kindOf(e.name) : 0;
        if (space == Space::Svg) {
            e.htmlInside = e.name == QLatin1String("foreignobject") || e.name == QLatin1String("desc")
                || e.name == QLatin1String("title");
        } else if (space == Space::Math) {
            e.mathText = e.name == QLatin1String("mi") || e.name == QLatin1String("mo")
                || e.name == QLatin1String("mn") || e.name == QLatin1String("ms")
                || e.name == QLatin1String("mtext");
            e.annotation = e.name == QLatin1String("annotation-xml");
            e.htmlInside = e.annotation && tag.htmlAnnotation;
        }
        const bool boundary = (kind & ScopeBoundary) || e.htmlInside || e.mathText || e.annotation;
        const bool html = space == Space::Html;
        e.scope = boundary ? at : parent.scope;
        e.buttonScope = boundary || (html && e.name == QLatin1String("button")) ? at : parent.buttonScope;
        e.listScope = boundary || (html && (e.name == QLatin1String("ol") || e.name == QLatin1String("ul")))
            ? at
            : parent.listScope;
        e.tableScope = html && (e.name == QLatin1String("table") || e.name == QLatin1String("template"))
            ? at
            : parent.tableScope;
        e.marker = kind & FormattingMarker ? at : parent.marker;
        const bool special = (kind & Special) || e.htmlInside || e.mathText || e.annotation;
        e.special = special ? at : parent.special;
        const bool addressDivP = html
            && (e.name == QLatin1String("address") || e.name == QLatin1String("div")
                || e.name == QLatin1String("p"));
        e.listStop = special && !addressDivP ? at : parent.listStop;
        e.html = html ? at : parent.html;
        e.selectInTable = html && e.name == QLatin1String("select") && parent.tableScope >= 0;
        open_.append(e);
        shownAt_[e.name].append(at);
        ++shown_;
        emit(tag);
        return true;
    }

    bool inForeign() const
    {
        const Open& c = context();
        return c.space != Space::Html && !c.htmlInside;
    }

    bool inSelect() const
    {
        const Open& c = context();
        return c.space == Space::Html && c.name == QLatin1String("select");
    }

    void leaf(const Tag& tag, Mode mode = Mode::Data)
    {
        emit(tag);
        if (mode != Mode::Data) {
            mode_ = mode;
            rawName_ = tag.name;
        }
    }

    void onStartTag(const Tag& tag)
    {
        const QString& n = tag.name;
        if (inForeign()) {
            const Open& c = context();
            const bool asHtml
                = c.mathText && n != QLatin1String("mglyph") && n != QLatin1String("malignmark");
            if (c.annotation && n == QLatin1String("svg")) {
                foreignStart(tag, Space::Svg);
                return;
            }
            if (!asHtml) {
                if (!(kindOf(n) & LeavesForeign) && !(n == QLatin1String("font") && tag.breaksFont)) {
                    foreignStart(tag, c.space);
                    return;
                }
                while (shown_ > 0 && inForeign() && !context().mathText)
                    closeFrom(shown_ - 1);
            }
        }
        if (inSelect()) {
            if (selectStart(tag))
                return;
        }
        htmlStart(tag);
    }

    void foreignStart(const Tag& tag, Space space)
    {
        if (tag.selfClosing)
            leaf(tag);
        else
            push(tag, space, tag.name == kStyle && ++styles_ > kPageStyleLimit);
    }

    // True when the select's rules took the tag.
    bool selectStart(const Tag& tag)
    {
        const QString& n = tag.name;
        const Open& select = context();
        if (n == QLatin1String("option") || n == QLatin1String("optgroup")) {
            drop(tag);
            return true;
        }
        if (n == QLatin1String("select")) {
            emit(tag);
            closeFrom(shown_ - 1);
            return true;
        }
        if (n == QLatin1String("input") || n == QLatin1String("keygen") || n == QLatin1String("textarea")
            || (select.selectInTable && (kindOf(n) & TablePart || n == QLatin1String("table")))) {
            closeFrom(shown_ - 1);
            return false;
        }
        if (n == QLatin1String("script")) {
            leaf(tag, Mode::Script);
            return true;
        }
        if (n == QLatin1String("template"))
            return false;
        // The page ignores the rest inside a select.
        emit(tag);
        return true;
    }

    // The open cells, rows and (with sections) row groups of the nearest table.
    void closeTableParts(bool sections)
    {
        for (const char* part : { "td", "th", "tr", "tbody", "thead", "tfoot" }) {
            if (!sections && part[0] == 't' && part[1] != 'd' && part[1] != 'h' && part[1] != 'r')
                continue;
            const int at = topmost(QLatin1String(part));
            if (at > context().tableScope)
                closeFrom(at);
        }
    }

    void htmlStart(const Tag& tag)
    {
        const QString& n = tag.name;
        const unsigned kind = kindOf(n);
        if (kind & Merged || n == QLatin1String("frame")) {
            emit(tag);
            return;
        }
        // What the page acts on wherever it stands (a base address, a link
        // to load, the page's title), dropped in any case, is left out: the
        // page goes over all the others at each one.
        if (headDropped_.contains(n)) {
            if (kind & EscapableText) {
                droppedFrom_ = tag.start;
                mode_ = Mode::EscapableText;
                rawName_ = n;
            } else {
                drop(tag);
            }
            return;
        }
        if (kind & TablePart) {
            // Outside a table (or a template) the page ignores them.
            if (context().tableScope < 0) {
                emit(tag);
                return;
            }
            if (n == QLatin1String("td") || n == QLatin1String("th")) {
                const int cell = topmostOf({ "td", "th" });
                if (cell > context().tableScope)
                    closeFrom(cell);
            } else {
                closeTableParts(n != QLatin1String("tr"));
            }
            push(tag, Space::Html);
            return;
        }
        if (n == QLatin1String("table")) {
            const Open& c = context();
            const bool inTable = c.name == QLatin1String("table") || c.name == QLatin1String("tbody")
                || c.name == QLatin1String("thead") || c.name == QLatin1String("tfoot")
                || c.name == QLatin1String("tr");
            if (inTable && c.tableScope >= 0 && open_.at(c.tableScope).name == QLatin1String("table"))
                closeFrom(c.tableScope);
            push(tag, Space::Html);
            return;
        }
        if (n == QLatin1String("form") && formOpen_ && topmost(QLatin1String("template")) < 0) {
            emit(tag);
            return;
        }
        if (n == QLatin1String("li") || n == QLatin1String("dd") || n == QLatin1String("dt")) {
            const int item = n == QLatin1String("li") ? topmost(n) : topmostOf({ "dd", "dt" });
            if (item >= 0 && item == context().listStop)
                closeFrom(item);
        }
        if (kind & ClosesParagraph) {
            const int p = topmost(QLatin1String("p"));
            if (p >= 0 && p >= context().buttonScope)
                closeFrom(p);
        }
        if (kind & Heading && (kindOf(context().name) & Heading) && context().space == Space::Html)
            closeFrom(shown_ - 1);
        if (n == QLatin1String("a") || n == QLatin1String("nobr")) {
            // The page runs its adoption of the open one: closed when no
            // block stands inside it, else moved (as deep as before).
            const int open = topmost(n);
            const Open& c = context();
            if (open >= 0 && open > c.marker && open >= c.scope && open >= c.special)
                closeFrom(open);
        } else if (n == QLatin1String("button")) {
            const int open = topmost(n);
            if (open >= 0 && open >= context().scope)
                closeFrom(open);
        } else if (n == QLatin1String("option") || n == QLatin1String("optgroup")) {
            if (context().name == QLatin1String("option"))
                closeFrom(shown_ - 1);
        } else if (n == QLatin1String("rb") || n == QLatin1String("rtc") || n == QLatin1String("rp")
                   || n == QLatin1String("rt")) {
            const bool keepRtc = n == QLatin1String("rp") || n == QLatin1String("rt");
            if (topmost(QLatin1String("ruby")) >= context().scope && topmost(QLatin1String("ruby")) >= 0) {
                static const QSet<QString> implied { QStringLiteral("rb"),     QStringLiteral("rp"),
                                                     QStringLiteral("rt"),     QStringLiteral("rtc"),
                                                     QStringLiteral("p"),      QStringLiteral("li"),
                                                     QStringLiteral("dd"),     QStringLiteral("dt"),
                                                     QStringLiteral("option"), QStringLiteral("optgroup") };
                while (shown_ > 0 && implied.contains(context().name)
                       && !(keepRtc && context().name == QLatin1String("rtc")))
                    closeFrom(shown_ - 1);
            }
        }
        if (n == QLatin1String("svg") || n == QLatin1String("math")) {
            foreignStart(tag, n == QLatin1String("svg") ? Space::Svg : Space::Math);
            return;
        }
        if (kind & Void) {
            leaf(tag);
            return;
        }
        if (kind & RawText) {
            if (n == kStyle && ++styles_ > kPageStyleLimit)
                droppedFrom_ = tag.start;
            else
                emit(tag);
            mode_ = Mode::RawText;
            rawName_ = n;
            return;
        }
        if (kind & EscapableText) {
            leaf(tag, Mode::EscapableText);
            return;
        }
        if (kind & ScriptText) {
            leaf(tag, Mode::Script);
            return;
        }
        if (kind & PlainText) {
            leaf(tag, Mode::PlainText);
            return;
        }
        if (push(tag, Space::Html) && n == QLatin1String("form") && topmost(QLatin1String("template")) < 0)
            formOpen_ = true;
    }

    void onEndTag(const Tag& tag)
    {
        const QString& n = tag.name;
        if (droppedFrom_ >= 0) {
            // The end of a raw text element left out with its content.
            drop(droppedFrom_, tag.end);
            droppedFrom_ = -1;
            return;
        }
        if (hidden_.value(n) > 0) {
            // Its start tag was left out.
            while (open_.last().shown || open_.last().name != n)
                popOne();
            popOne();
            drop(tag);
            return;
        }
        if (inSelect() && (n == QLatin1String("option") || n == QLatin1String("optgroup"))) {
            drop(tag);
            return;
        }
        emit(tag);
        if (inForeign()) {
            // Closed when it stands above every HTML element; else the
            // HTML rules take the tag.
            const int open = topmost(n);
            if (open >= 0 && open > context().html) {
                closeFrom(open);
                return;
            }
        }
        if (inSelect()) {
            const bool tablePart = kindOf(n) & TablePart || n == QLatin1String("table");
            const bool inTable = context().selectInTable && tablePart;
            if (n == QLatin1String("select") || inTable)
                closeFrom(shown_ - 1);
            // The page ignores the rest inside a select.
            if (!inTable && n != QLatin1String("template"))
                return;
        }
        htmlEnd(n);
    }

    void htmlEnd(const QString& n)
    {
        const unsigned kind = kindOf(n);
        const Open& c = context();
        int open = -1;
        if (n == QLatin1String("p")) {
            open = topmost(n);
            if (open >= 0 && open >= c.buttonScope)
                closeFrom(open);
        } else if (n == QLatin1String("form")) {
            formOpen_ = false;
            if (c.name == n)
                closeFrom(shown_ - 1);
        } else if (n == QLatin1String("li")) {
            open = topmost(n);
            if (open >= 0 && open >= c.listScope)
                closeFrom(open);
        } else if (n == QLatin1String("dd") || n == QLatin1String("dt")) {
            open = topmost(n);
            if (open >= 0 && open >= c.scope)
                closeFrom(open);
        } else if (kind & Heading) {
            open = topmostOf({ "h1", "h2", "h3", "h4", "h5", "h6" });
            if (open >= 0 && open >= c.scope)
                closeFrom(open);
        } else if (kind & BlockEnd) {
            open = topmost(n);
            if (open >= 0 && open >= c.scope)
                closeFrom(open);
        } else if (n == QLatin1String("template")) {
            closeFrom(topmost(n));
        } else if (n == QLatin1String("table")) {
            open = topmost(n);
            if (open >= 0 && open >= c.tableScope)
                closeFrom(open);
        } else if (kind & TablePart) {
            open = topmost(n);
            if (open >= 0 && open > c.tableScope)
                closeFrom(open);
        } else if (kind & Formatting) {
            // Closed when no block stands inside it; else the page moves
            // the blocks out and the depth stays.
            open = topmost(n);
            if (open >= 0 && open >= c.scope && open >= c.special)
                closeFrom(open);
        } else if (!(kind & (Special | Merged)) && n != QLatin1String("br")) {
            open = topmost(n);
            if (open >= 0 && open >= c.special)
                closeFrom(open);
        }
    }

    const QString& in_;
    QSet<QString> allowed_;
    QSet<QString> fontAllowed_;
    QSet<QString> headDropped_;
    QString out_;
    int at_ = 0;
    int copied_ = 0; // in_ is in out_ up to here
    int joined_ = 0; // out_ up to here cannot join with what follows
    Mode mode_ = Mode::Data;
    QString rawName_;
    QVector<Open> open_;
    int shown_ = 0; // the first ones of open_; the rest are left out
    QHash<QString, QVector<int>> shownAt_;
    QHash<QString, int> hidden_;
    bool formOpen_ = false;
    int styles_ = 0;
    int droppedFrom_ = -1; // a raw text element left out from here
    const Open root_ {};
};

} // namespace

QString MarkupForPage(const QString& html, const HtmlCleanupRules& rules)
{
    const QString inert = inertMarkup(html);
    return Reader(inert, rules).read();
}
