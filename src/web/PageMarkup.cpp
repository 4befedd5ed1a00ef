#include "web/PageMarkup.h"

#include "web/PageReading.h"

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

// The named character references the page's reader takes without their
// ";" (the longest that begins the name wins), with their characters.
const QHash<QString, ushort>& legacyReferences()
{
    static const QHash<QString, ushort> references = [] {
        static const struct
        {
            const char* name;
            ushort code;
        } table[] = {
            { "AElig", 198 },  { "AMP", 38 },     { "Aacute", 193 }, { "Acirc", 194 },  { "Agrave", 192 },
            { "Aring", 197 },  { "Atilde", 195 }, { "Auml", 196 },   { "COPY", 169 },   { "Ccedil", 199 },
            { "ETH", 208 },    { "Eacute", 201 }, { "Ecirc", 202 },  { "Egrave", 200 }, { "Euml", 203 },
            { "GT", 62 },      { "Iacute", 205 }, { "Icirc", 206 },  { "Igrave", 204 }, { "Iuml", 207 },
            { "LT", 60 },      { "Ntilde", 209 }, { "Oacute", 211 }, { "Ocirc", 212 },  { "Ograve", 210 },
            { "Oslash", 216 }, { "Otilde", 213 }, { "Ouml", 214 },   { "QUOT", 34 },    { "REG", 174 },
            { "THORN", 222 },  { "Uacute", 218 }, { "Ucirc", 219 },  { "Ugrave", 217 }, { "Uuml", 220 },
            { "Yacute", 221 }, { "aacute", 225 }, { "acirc", 226 },  { "acute", 180 },  { "aelig", 230 },
            { "agrave", 224 }, { "amp", 38 },     { "aring", 229 },  { "atilde", 227 }, { "auml", 228 },
            { "brvbar", 166 }, { "ccedil", 231 }, { "cedil", 184 },  { "cent", 162 },   { "copy", 169 },
            { "curren", 164 }, { "deg", 176 },    { "divide", 247 }, { "eacute", 233 }, { "ecirc", 234 },
            { "egrave", 232 }, { "eth", 240 },    { "euml", 235 },   { "frac12", 189 }, { "frac14", 188 },
            { "frac34", 190 }, { "gt", 62 },      { "iacute", 237 }, { "icirc", 238 },  { "iexcl", 161 },
            { "igrave", 236 }, { "iquest", 191 }, { "iuml", 239 },   { "laquo", 171 },  { "lt", 60 },
            { "macr", 175 },   { "micro", 181 },  { "middot", 183 }, { "nbsp", 160 },   { "not", 172 },
            { "ntilde", 241 }, { "oacute", 243 }, { "ocirc", 244 },  { "ograve", 242 }, { "ordf", 170 },
            { "ordm", 186 },   { "oslash", 248 }, { "otilde", 245 }, { "ouml", 246 },   { "para", 182 },
            { "plusmn", 177 }, { "pound", 163 },  { "quot", 34 },    { "raquo", 187 },  { "reg", 174 },
            { "sect", 167 },   { "shy", 173 },    { "sup1", 185 },   { "sup2", 178 },   { "sup3", 179 },
            { "szlig", 223 },  { "thorn", 254 },  { "times", 215 },  { "uacute", 250 }, { "ucirc", 251 },
            { "ugrave", 249 }, { "uml", 168 },    { "uuml", 252 },   { "yacute", 253 }, { "yen", 165 },
            { "yuml", 255 },
        };
        QHash<QString, ushort> r;
        for (const auto& entry : table)
            r.insert(QLatin1String(entry.name), entry.code);
        return r;
    }();
    return references;
}

// What the page's reader makes of a numeric reference's number.
uint referencedCharacter(uint code, bool overflow)
{
    // The C1 controls name the characters of Windows-1252.
    static const ushort windows1252[32] = { 0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178 };
    if (overflow || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    if (code >= 0x80 && code <= 0x9F)
        return windows1252[code - 0x80];
    return code;
}

// The text a character reference left open ("&copy", "&#169", "&x") reads
// as where a "<" ends it, written so that nothing before or after it can
// change that: the character it stands for as a numeric reference with its
// ";", a "&" as "&amp;".
QString closedReference(const QStringRef& reference)
{
    const auto escaped = [](const QString& text) {
        QString out = text;
        return out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    };
    const auto numeric = [](uint character) { return QStringLiteral("&#%1;").arg(character); };
    const QStringRef body = reference.mid(1);
    if (body.startsWith(QLatin1Char('#'))) {
        const bool hex = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
        const int digitsFrom = hex ? 2 : 1;
        int end = digitsFrom;
        uint code = 0;
        bool overflow = false;
        for (; end < body.size(); ++end) {
            const ushort c = body.at(end).unicode();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            overflow = overflow || code > 0x10FFFF;
            code = overflow ? code : code * (hex ? 16 : 10) + uint(digit);
        }
        if (end == digitsFrom)
            return escaped(reference.toString());
        return numeric(referencedCharacter(code, overflow)) + body.mid(end).toString();
    }
    const QHash<QString, ushort>& legacy = legacyReferences();
    for (int length = std::min(body.size(), 6); length >= 2; --length) {
        const auto found = legacy.constFind(body.left(length).toString());
        if (found != legacy.cend())
            return numeric(*found) + body.mid(length).toString();
    }
    return escaped(reference.toString());
}

enum class Space { Html, Svg, Math };

// One element the page holds open. The indices tell where the nearest
// element at or below this one of a kind stands (-1: none), so that each
// question the tree builder asks of the open elements takes one look.
struct Open
{
    QString name;
    Space space = Space::Html;
    int id = 0; // as the list of active formatting elements names it
    bool shown = true; // false: beyond the depth limit, its tags left out
    bool htmlInside = false; // HTML rules inside (an HTML integration point)
    bool mathText = false; // a MathML text integration point
    bool annotation = false; // MathML annotation-xml: svg inside is svg
    bool selectInTable = false;
    // A template's rules, set by the first element in it (but those of the
    // head): a column first, and the page takes nothing but columns in it.
    enum { Unset, Columns, Others } template_ = Unset;
    int scope = -1; // a boundary of the default scope
    int buttonScope = -1;
    int listScope = -1;
    int tableScope = -1; // table or template
    int special = -1;
    int listStop = -1; // a special element other than address, div and p
    int html = -1; // an HTML element
};

// An entry of the page's list of active formatting elements: an element
// (open or closed, which the page opens again before the next text) or a
// marker, which ends the page's search of the list.
struct Formatting
{
    QString name;
    QString attributes; // as the page compares them
    int open = -1; // the id of its element
    bool marker = false;
    qint64 order = 0; // when it came
};

enum class Mode { Data, RawText, EscapableText, Script, PlainText, Dropped };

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
    QString attributes; // the kept ones as the page compares them: names and values, in order of name
};

bool isBlankText(const QStringRef& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isBlank(c) || c.unicode() == 0; });
}

const QLatin1String kFormsOfTableText[] = { QLatin1String("table"), QLatin1String("tbody"), QLatin1String("thead"),
                                            QLatin1String("tfoot"), QLatin1String("tr") };

class Reader
{
public:
    Reader(const QString& html, const HtmlCleanupRules& rules)
        : in_(html), reopenBudget_(kReopenedBase + html.size() / kReopenedPerCharacters)
    {
        for (const QString& name : rules.allowedAttributes)
            allowed_.insert(name.toLower());
        for (const QString& name : rules.fontAttributes)
            fontAllowed_.insert(name.toLower());
        for (const QString& name : rules.droppedTags)
            dropped_.insert(name.toLower());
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
            case Mode::Dropped:
                drop(at_, size);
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
    // What the page may open again, besides what it reads: a few dozen,
    // then one for every 16 characters read.
    static constexpr int kReopenedBase = 64;
    static constexpr int kReopenedPerCharacters = 16;

    // --- The reader: the page's tokenizer, as far as it tells tags apart.

    void readData()
    {
        const int lt = in_.indexOf(QLatin1Char('<'), at_);
        if (lt < 0 || lt + 1 >= in_.size()) {
            onText(at_, in_.size());
            at_ = in_.size();
            return;
        }
        onText(at_, lt);
        const QChar next = in_.at(lt + 1);
        if (isAsciiLetter(next)) {
            readTag(lt, false);
        } else if (next == QLatin1Char('/')) {
            if (lt + 2 >= in_.size()) {
                onText(lt, in_.size());
                at_ = in_.size();
            } else if (isAsciiLetter(in_.at(lt + 2))) {
                readTag(lt, true);
            } else if (in_.at(lt + 2) == QLatin1Char('>')) {
                drop(lt, lt + 3);
                at_ = lt + 3;
            } else {
                skipComment(lt, lt + 2);
            }
        } else if (next == QLatin1Char('!')) {
            readDeclaration(lt);
        } else if (next == QLatin1Char('?')) {
            skipComment(lt, lt + 1);
        } else {
            onText(lt, lt + 1);
            at_ = lt + 1;
        }
    }

    // A comment the page would make of "<?..>", "<!..>" or "</1..>"; one
    // left open runs to the end.
    void skipComment(int lt, int from)
    {
        const int end = in_.indexOf(QLatin1Char('>'), from);
        at_ = end < 0 ? in_.size() : end + 1;
        drop(lt, at_);
    }

    void readDeclaration(int lt)
    {
        const int body = lt + 2;
        if (in_.midRef(body, 2) == QLatin1String("--")) {
            readComment(lt, body + 2);
        } else if (in_.midRef(body, 7) == QLatin1String("[CDATA[") && inForeign() && !context().mathText) {
            // Text, in foreign content only.
            const int end = in_.indexOf(QLatin1String("]]>"), body + 7);
            at_ = end < 0 ? in_.size() : end + 3;
        } else if (in_.midRef(body, 7).compare(QLatin1String("doctype"), Qt::CaseInsensitive) == 0) {
            // It ends at its first ">" too, quoted or not; the page ignores it.
            const int end = in_.indexOf(QLatin1Char('>'), body);
            at_ = end < 0 ? in_.size() : end + 1;
            drop(lt, at_);
        } else {
            skipComment(lt, body);
        }
    }

    // Comments are left out: the page's cost for a comment between texts
    // grows with all it has read, and the gate keeps no comment. One left
    // open runs to the end, and the page shows nothing of what it holds.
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
        drop(lt, at_);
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
        endDroppedText();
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
        endDroppedText();
    }

    // A raw text element left out with its text runs to the end.
    void endDroppedText()
    {
        if (droppedFrom_ >= 0)
            drop(droppedFrom_, in_.size());
        droppedFrom_ = -1;
    }

    bool isScriptTag(int at) const { return isTagName(in_, at, QLatin1String("script")); }

    void readTag(int lt, bool endTag)
    {
        afterPre_ = false;
        const int size = in_.size();
        Tag tag;
        tag.start = lt;
        tag.endTag = endTag;
        int i = lt + (endTag ? 2 : 1);
        const int nameStart = i;
        while (i < size && !isBlank(in_.at(i)) && in_.at(i) != QLatin1Char('/') && in_.at(i) != QLatin1Char('>'))
            ++i;
        tag.nameEnd = i;
        tag.name = asciiLower(in_.midRef(nameStart, i - nameStart));
        QVarLengthArray<QString, 8> keptNames;
        QVarLengthArray<QString, 8> keptValues;
        for (;;) {
            while (i < size && isBlank(in_.at(i)))
                ++i;
            if (i >= size) {
                // Cut off: the page drops the tag.
                drop(lt, size);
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
            while (i < size && !isBlank(in_.at(i)) && in_.at(i) != QLatin1Char('/') && in_.at(i) != QLatin1Char('>')
                   && in_.at(i) != QLatin1Char('='))
                ++i;
            const int nameEnd = i;
            int attributeEnd = nameEnd;
            int valueStart = -1;
            int valueEnd = -1;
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
                        drop(lt, size);
                        at_ = size;
                        return;
                    }
                    valueStart = j + 1;
                    valueEnd = close;
                    j = close + 1;
                } else {
                    valueStart = j;
                    while (j < size && !isBlank(in_.at(j)) && in_.at(j) != QLatin1Char('>'))
                        ++j;
                    valueEnd = j;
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
            const bool annotation = tag.name == QLatin1String("annotation-xml") && name == QLatin1String("encoding");
            if (annotation && valueStart >= 0) {
                const QString value = asciiLower(in_.midRef(valueStart, valueEnd - valueStart));
                tag.htmlAnnotation
                    = value == QLatin1String("text/html") || value == QLatin1String("application/xhtml+xml");
            }
            const bool keep = (allowed_.contains(name) || (font && fontAllowed_.contains(name)) || annotation)
                && std::find(keptNames.cbegin(), keptNames.cend(), name) == keptNames.cend();
            if (keep) {
                keptNames.append(name);
                keptValues.append(valueStart < 0 ? QString() : in_.mid(valueStart, valueEnd - valueStart));
                tag.kept.append({ attributeStart, attributeEnd });
            } else {
                tag.changed = true;
            }
        }
        tag.end = i;
        at_ = i;
        if (!keptNames.isEmpty()) {
            QVarLengthArray<int, 8> order;
            for (int k = 0; k < keptNames.size(); ++k)
                order.append(k);
            std::sort(order.begin(), order.end(), [&](int a, int b) { return keptNames[a] < keptNames[b]; });
            for (const int k : order) {
                tag.attributes += keptNames[k];
                tag.attributes += QChar(1);
                tag.attributes += keptValues[k];
                tag.attributes += QChar(2);
            }
        }
        if (endTag)
            onEndTag(tag);
        else
            onStartTag(tag);
    }

    // --- What goes to the page.

    void write(const Tag& tag)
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

    // Markup of the pass's own, at `at` of the input.
    void insert(int at, const QString& markup)
    {
        flushTo(at);
        out_ += markup;
        joined_ = out_.size();
    }

    // The tag is left out; what stood before it must not join with what
    // follows into a tag ("<" and "<b>") or a character reference ("&am"
    // and "p;", "&amp" and ";"), so such a start is written as the text the
    // page reads of it.
    void drop(const Tag& tag) { drop(tag.start, tag.end); }

    void drop(int start, int end)
    {
        flushTo(start);
        int at = out_.size();
        while (at > joined_ && (isAsciiAlphanumeric(out_.at(at - 1)) || out_.at(at - 1) == QLatin1Char('#')))
            --at;
        if (at > joined_ && out_.at(at - 1) == QLatin1Char('&')) {
            const QString closed = closedReference(out_.midRef(at - 1));
            out_.replace(at - 1, out_.size() - (at - 1), closed);
        }
        if (out_.size() > joined_ && out_.endsWith(QLatin1Char('<')))
            out_.replace(out_.size() - 1, 1, QLatin1String("&lt;"));
        // In a table the page puts blanks and other text in different
        // places, and skips a line break only right after a pre: the texts
        // on either side stay apart, by an end tag the page ignores.
        if (inTableText() || afterPre_)
            out_ += QLatin1String("</col>");
        afterPre_ = false;
        copied_ = end;
        joined_ = out_.size();
    }

    static bool isAsciiAlphanumeric(QChar c)
    {
        return isAsciiLetter(c) || (c.unicode() >= '0' && c.unicode() <= '9');
    }

    void flushTo(int at)
    {
        if (out_.isEmpty())
            out_.reserve(in_.size());
        out_ += in_.midRef(copied_, at - copied_);
        copied_ = at;
    }

    // --- The open elements: the page's tree builder, as far as it decides
    // how deep the elements stand and what it opens again.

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

    bool isOpen(int id) const { return id > 0 && openIds_.contains(id); }

    int stackIndexOf(int id) const
    {
        if (!isOpen(id))
            return -1;
        for (int i = shown_ - 1; i >= 0; --i) {
            if (open_.at(i).id == id)
                return i;
        }
        return -1;
    }

    void popOne()
    {
        const Open last = open_.takeLast();
        if (last.shown) {
            shownAt_[last.name].removeLast();
            openIds_.remove(last.id);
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

    // Sets where the nearest elements of each kind stand, the element
    // about to stand at `at`.
    void link(Open& e, int at) const
    {
        const Open& parent = at > 0 ? open_.at(at - 1) : root_;
        const unsigned kind = e.space == Space::Html ? PageElementKindOf(e.name) : 0;
        const bool boundary = (kind & PageScopeBoundary) || e.htmlInside || e.mathText || e.annotation;
        const bool html = e.space == Space::Html;
        e.scope = boundary ? at : parent.scope;
        e.buttonScope = boundary || (html && e.name == QLatin1String("button")) ? at : parent.buttonScope;
        e.listScope = boundary || (html && (e.name == QLatin1String("ol") || e.name == QLatin1String("ul")))
            ? at
            : parent.listScope;
        e.tableScope = html && (e.name == QLatin1String("table") || e.name == QLatin1String("template"))
            ? at
            : parent.tableScope;
        const bool special = (kind & PageSpecial) || e.htmlInside || e.mathText || e.annotation;
        e.special = special ? at : parent.special;
        const bool addressDivP = html
            && (e.name == QLatin1String("address") || e.name == QLatin1String("div") || e.name == QLatin1String("p"));
        e.listStop = special && !addressDivP ? at : parent.listStop;
        e.html = html ? at : parent.html;
        e.selectInTable = html && e.name == QLatin1String("select") && parent.tableScope >= 0;
    }

    // Puts an element on the stack as the page would (shown) or as left
    // out, past the last shown one (hidden).
    void place(Open e)
    {
        if (!e.shown) {
            ++hidden_[e.name];
            open_.append(e);
            return;
        }
        const int at = shown_;
        link(e, at);
        open_.append(e);
        shownAt_[e.name].append(at);
        openIds_.insert(e.id);
        ++shown_;
    }

    // An element the page opens without a tag of the markup (the body of a
    // table, an element of the list opened again): its id.
    int openImplied(const QString& name)
    {
        Open e;
        e.name = name;
        e.id = ++lastId_;
        place(e);
        return e.id;
    }

    // Hidden, it is left out with its end tag, and so is all inside it.
    bool push(const Tag& tag, Space space, bool hidden = false)
    {
        Open e;
        e.name = tag.name;
        e.space = space;
        e.id = ++lastId_;
        e.shown = !hidden && !hasHidden() && shown_ < kPageDepthLimit;
        if (!e.shown) {
            place(e);
            drop(tag);
            return false;
        }
        if (space == Space::Svg) {
            e.htmlInside = e.name == QLatin1String("foreignobject") || e.name == QLatin1String("desc")
                || e.name == QLatin1String("title");
        } else if (space == Space::Math) {
            e.mathText = e.name == QLatin1String("mi") || e.name == QLatin1String("mo") || e.name == QLatin1String("mn")
                || e.name == QLatin1String("ms") || e.name == QLatin1String("mtext");
            e.annotation = e.name == QLatin1String("annotation-xml");
            e.htmlInside = e.annotation && tag.htmlAnnotation;
        }
        place(e);
        write(tag);
        return true;
    }

    // Replaces the elements from index up with these, as the page moves
    // them (the form the end of a form takes out, the elements the page's
    // adoption of a formatting element moves).
    void restack(int index, const QVector<Open>& elements)
    {
        closeFrom(index);
        for (const Open& e : elements)
            place(e);
    }

    QVector<Open> elementsFrom(int index) const { return open_.mid(index); }

    void removeAt(int index)
    {
        QVector<Open> above = elementsFrom(index + 1);
        restack(index, above);
    }

    // --- The list of active formatting elements.

    int lastMarker() const
    {
        for (int i = formats_.size() - 1; i >= 0; --i) {
            if (formats_.at(i).marker)
                return i;
        }
        return -1;
    }

    qint64 lastMarkerOrder() const
    {
        const int marker = lastMarker();
        return marker < 0 ? -1 : formats_.at(marker).order;
    }

    void insertMarker()
    {
        Formatting marker;
        marker.marker = true;
        marker.order = ++lastOrder_;
        formats_.append(marker);
    }

    void clearToMarker()
    {
        const int marker = lastMarker();
        const qint64 order = marker < 0 ? -1 : formats_.at(marker).order;
        formats_.resize(std::max(marker, 0));
        for (auto ghosts = ghosts_.begin(); ghosts != ghosts_.end(); ++ghosts) {
            while (!ghosts->isEmpty() && ghosts->last() > order)
                ghosts->removeLast();
        }
    }

    // The last entry of the name after the last marker, or -1.
    int lastFormatting(const QString& name) const
    {
        for (int i = formats_.size() - 1; i >= 0 && !formats_.at(i).marker; --i) {
            if (formats_.at(i).name == name)
                return i;
        }
        return -1;
    }

    // True when the page would have taken an end tag of the name for a
    // formatting element whose start tag was left out: the end tag goes
    // with it.
    bool takeGhost(const QString& name)
    {
        auto ghosts = ghosts_.find(name);
        if (ghosts == ghosts_.end() || ghosts->isEmpty() || ghosts->last() <= lastMarkerOrder())
            return false;
        const int real = lastFormatting(name);
        if (real >= 0 && formats_.at(real).order > ghosts->last())
            return false;
        ghosts->removeLast();
        return true;
    }

    void addGhost(const QString& name, qint64 order) { ghosts_[name].append(order); }

    // A formatting element goes on the list; of three alike (name and
    // attributes) after the last marker the page keeps the newest.
    void addFormatting(const Tag& tag, int id)
    {
        int alike = 0;
        int earliest = -1;
        for (int i = formats_.size() - 1; i >= 0 && !formats_.at(i).marker; --i) {
            const Formatting& f = formats_.at(i);
            if (f.name == tag.name && f.attributes == tag.attributes) {
                ++alike;
                earliest = i;
            }
        }
        if (alike >= 3)
            formats_.remove(earliest);
        Formatting f;
        f.name = tag.name;
        f.attributes = tag.attributes;
        f.open = id;
        f.order = ++lastOrder_;
        formats_.append(f);
    }

    int formattingAfterMarker() const { return formats_.size() - 1 - lastMarker(); }

    // The page opens again, before the text or element at `at`, the
    // formatting elements that were closed since the last open one (or
    // marker). Past the pass's budget for them, or the depth limit, they
    // are ended there instead (an end tag takes a closed one off the
    // page's list), so that what the page opens again stays in proportion
    // to what it reads.
    void reopen(int at)
    {
        if (formats_.isEmpty())
            return;
        int first = formats_.size() - 1;
        if (formats_.at(first).marker || isOpen(formats_.at(first).open))
            return;
        while (first > 0 && !formats_.at(first - 1).marker && !isOpen(formats_.at(first - 1).open))
            --first;
        const int count = formats_.size() - first;
        if (count > reopenBudget_ || hasHidden() || shown_ + count > kPageDepthLimit) {
            QString ends;
            for (int i = formats_.size() - 1; i >= first; --i) {
                ends += QLatin1String("</") + formats_.at(i).name + QLatin1Char('>');
                addGhost(formats_.at(i).name, formats_.at(i).order);
            }
            formats_.resize(first);
            insert(at, ends);
            return;
        }
        reopenBudget_ -= count;
        for (int i = first; i < formats_.size(); ++i)
            formats_[i].open = openImplied(formats_.at(i).name);
    }

    // The page's adoption of the formatting element an end tag names
    // (with the limits of its loops): closed when no special element stands
    // inside it; else it is closed there and opened again inside the
    // nearest such element, with the formatting elements between them.
    void adopt(const QString& name)
    {
        for (int outer = 0; outer < 8; ++outer) {
            const int entry = lastFormatting(name);
            if (entry < 0) {
                anyOtherEnd(name);
                return;
            }
            const int element = stackIndexOf(formats_.at(entry).open);
            if (element < 0) {
                formats_.remove(entry);
                return;
            }
            if (element < context().scope)
                return;
            int furthest = -1;
            for (int s = context().special; s > element; s = s > 0 ? open_.at(s - 1).special : -1)
                furthest = s;
            if (furthest < 0) {
                closeFrom(element);
                formats_.remove(entry);
                return;
            }
            // From the furthest block down to the formatting element, three
            // steps at most: elements not on the list go, the others are
            // made again.
            QVector<Open> between = open_.mid(element + 1, furthest - element - 1);
            QVector<bool> removed(between.size(), false);
            qint64 bookmark = -1; // the list's entry after which the new element goes; -1: in its place
            bool lastIsFurthest = true;
            int node = between.size();
            for (int inner = 0; inner < 3; ++inner) {
                --node;
                if (node < 0)
                    break;
                const int at = entryOf(between.at(node).id);
                if (at < 0) {
                    removed[node] = true;
                    continue;
                }
                between[node].id = ++lastId_;
                formats_[at].open = between.at(node).id;
                if (lastIsFurthest)
                    bookmark = formats_.at(at).order;
                lastIsFurthest = false;
            }
            Formatting made = formats_.at(entry);
            made.open = ++lastId_;
            formats_.remove(entry);
            int place = entry;
            if (bookmark >= 0) {
                for (int i = 0; i < formats_.size(); ++i) {
                    if (formats_.at(i).order == bookmark)
                        place = i + 1;
                }
            }
            formats_.insert(place, made);
            QVector<Open> moved;
            for (int i = 0; i < between.size(); ++i) {
                if (!removed.at(i))
                    moved.append(between.at(i));
            }
            const QVector<Open> above = elementsFrom(furthest);
            moved.append(above.first());
            Open remade = open_.at(element);
            remade.id = made.open;
            moved.append(remade);
            moved += above.mid(1);
            restack(element, moved);
        }
    }

    int entryOf(int id) const
    {
        for (int i = formats_.size() - 1; i >= 0; --i) {
            if (!formats_.at(i).marker && formats_.at(i).open == id)
                return i;
        }
        return -1;
    }

    // An end tag without rules of its own: closes the element of its name
    // when no special element stands inside it.
    void anyOtherEnd(const QString& name)
    {
        const int open = topmost(name);
        if (open >= 0 && open >= context().special)
            closeFrom(open);
    }

    // The elements the page closes by themselves (paragraphs, list items,
    // options and the like) at the top.
    void closeImplied(const QString& except = QString())
    {
        while (shown_ > 0 && context().space == Space::Html && context().name != except
               && (PageElementKindOf(context().name) & PageImpliedEnd))
            closeFrom(shown_ - 1);
    }

    // The tags of a table's parts that end a select in a table.
    static bool endsSelectInTable(const QString& n)
    {
        return n != QLatin1String("colgroup") && (PageElementKindOf(n) & PageTablePart || n == QLatin1String("table"));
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

    bool inTableText() const
    {
        const Open& c = context();
        return c.space == Space::Html
            && std::any_of(std::begin(kFormsOfTableText), std::end(kFormsOfTableText),
                           [&c](QLatin1String name) { return c.name == name; });
    }

    void leaf(const Tag& tag, Mode mode = Mode::Data)
    {
        write(tag);
        if (mode != Mode::Data) {
            mode_ = mode;
            rawName_ = tag.name;
        }
    }

    void onText(int from, int to)
    {
        if (from >= to || mode_ == Mode::Dropped)
            return;
        afterPre_ = false;
        const bool blank = isBlankText(in_.midRef(from, to - from));
        if (inForeign() && !context().mathText) {
            if (!blank)
                framesetOk_ = false;
            return;
        }
        if (inSelect() || (inTemplate() && context().template_ == Open::Columns))
            return;
        if (!blank && context().space == Space::Html && context().name == QLatin1String("colgroup"))
            closeFrom(shown_ - 1);
        if (blank && inTableText())
            return;
        if (!blank) {
            framesetOk_ = false;
            openBody();
        }
        reopen(from);
    }

    // The page's body is made at the first text or element that does not
    // go in the head (unless a template in the head holds it).
    void openBody()
    {
        if (!bodyOpen_ && topmost(QLatin1String("template")) < 0)
            bodyOpen_ = true;
    }

    void onStartTag(const Tag& tag)
    {
        const QString& n = tag.name;
        if (inForeign()) {
            const Open& c = context();
            const bool asHtml = c.mathText && n != QLatin1String("mglyph") && n != QLatin1String("malignmark");
            if (c.annotation && n == QLatin1String("svg")) {
                foreignStart(tag, Space::Svg);
                return;
            }
            if (!asHtml) {
                if (!(PageElementKindOf(n) & PageLeavesForeign) && !(n == QLatin1String("font") && tag.breaksFont)) {
                    foreignStart(tag, c.space);
                    return;
                }
                // Ended in the markup too, in case the pass leaves the tag out.
                QString ends;
                while (shown_ > 0 && inForeign() && !context().mathText) {
                    ends += QLatin1String("</") + context().name + QLatin1Char('>');
                    closeFrom(shown_ - 1);
                }
                insert(tag.start, ends);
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
            write(tag);
            closeFrom(shown_ - 1);
            return true;
        }
        if (n == QLatin1String("input") || n == QLatin1String("keygen") || n == QLatin1String("textarea")
            || (select.selectInTable && endsSelectInTable(n))) {
            // Ended in the markup too, in case the pass leaves the tag out.
            insert(tag.start, QStringLiteral("</select>"));
            closeFrom(shown_ - 1);
            return false;
        }
        if (n == QLatin1String("script")) {
            if (dropped_.contains(n)) {
                droppedFrom_ = tag.start;
                mode_ = Mode::Script;
                rawName_ = n;
            } else {
                leaf(tag, Mode::Script);
            }
            return true;
        }
        if (n == QLatin1String("template"))
            return false;
        // The page ignores the rest inside a select.
        write(tag);
        return true;
    }

    // The open cells, rows and (with sections) row groups of the nearest
    // table; a cell closed ends its level of the formatting elements.
    void closeTableParts(bool sections)
    {
        for (const char* part : { "td", "th", "tr", "tbody", "thead", "tfoot" }) {
            if (!sections && part[0] == 't' && part[1] != 'd' && part[1] != 'h' && part[1] != 'r')
                continue;
            const int at = topmost(QLatin1String(part));
            if (at > context().tableScope) {
                closeFrom(at);
                if (part[1] == 'd' || part[1] == 'h')
                    clearToMarker();
            }
        }
    }

    void closeCaption()
    {
        const int caption = topmost(QLatin1String("caption"));
        if (caption >= 0 && caption > context().tableScope) {
            closeFrom(caption);
            clearToMarker();
        }
    }

    void tablePartStart(const Tag& tag)
    {
        const QString& n = tag.name;
        const bool cell = n == QLatin1String("td") || n == QLatin1String("th");
        closeCaption();
        if (cell) {
            const int open = topmostOf({ "td", "th" });
            if (open > context().tableScope) {
                closeFrom(open);
                clearToMarker();
            }
        } else if (n == QLatin1String("caption") || n == QLatin1String("colgroup") || n == QLatin1String("col")) {
            closeTableParts(true);
        } else {
            closeTableParts(n != QLatin1String("tr"));
        }
        if (context().space == Space::Html && context().name == QLatin1String("colgroup")
            && n != QLatin1String("col"))
            closeFrom(shown_ - 1);
        // The parts the page puts in between.
        const QString& c = context().name;
        if (n == QLatin1String("col") && c == QLatin1String("table"))
            openImplied(QStringLiteral("colgroup"));
        if ((cell || n == QLatin1String("tr")) && c == QLatin1String("table"))
            openImplied(QStringLiteral("tbody"));
        if (cell
            && (context().name == QLatin1String("tbody") || context().name == QLatin1String("thead")
                || context().name == QLatin1String("tfoot")))
            openImplied(QStringLiteral("tr"));
        if (n == QLatin1String("col")) {
            leaf(tag);
            return;
        }
        if (push(tag, Space::Html) && (cell || n == QLatin1String("caption")))
            insertMarker();
    }

    bool inTemplate() const { return context().space == Space::Html && context().name == QLatin1String("template"); }

    // True when the template's rules took the tag.
    bool templateStart(const Tag& tag, unsigned kind)
    {
        const QString& n = tag.name;
        Open& t = open_[shown_ - 1];
        if (t.template_ == Open::Unset && !(kind & PageHeadElement))
            t.template_ = n == QLatin1String("col") ? Open::Columns : Open::Others;
        if (t.template_ != Open::Columns || n == QLatin1String("col") || n == QLatin1String("template"))
            return false;
        // The page ignores the rest.
        write(tag);
        return true;
    }

    void htmlStart(const Tag& tag)
    {
        const QString& n = tag.name;
        const unsigned kind = PageElementKindOf(n);
        if (inTemplate() && !hasHidden() && templateStart(tag, kind))
            return;
        if (kind & PageEndsFrameset)
            framesetOk_ = false;
        if ((!(kind & (PageHeadElement | PageMerged)) || n == QLatin1String("body")) && n != QLatin1String("frameset")
            && !(n == QLatin1String("noscript") && !bodyOpen_))
            openBody();
        if (n == QLatin1String("frameset")) {
            // It takes the body's place while the body holds nothing the
            // page would show; then the page shows nothing more. Else the
            // page ignores it.
            if (bodyOpen_ ? framesetOk_ : topmost(QLatin1String("template")) < 0) {
                write(tag);
                mode_ = Mode::Dropped;
            } else {
                drop(tag);
            }
            return;
        }
        if (kind & PageMerged || n == QLatin1String("frame")) {
            write(tag);
            return;
        }
        // What the page acts on wherever it stands (a base address, a link
        // to load, the page's title), dropped in any case, is left out: the
        // page goes over all the others at each one. So is the text of a
        // raw text element the rules drop (the page reads a text field's
        // text again at each piece).
        const bool headDropped = (kind & PageHeadElement) && dropped_.contains(n)
            && (n == QLatin1String("base") || n == QLatin1String("link") || n == QLatin1String("meta")
                || n == QLatin1String("title"));
        const bool rawDropped = (kind & (PageRawText | PageEscapableText | PageScriptText)) && dropped_.contains(n);
        if (headDropped || rawDropped) {
            if (kind & PageRawText || kind & PageEscapableText || kind & PageScriptText) {
                droppedFrom_ = tag.start;
                mode_ = kind & PageScriptText ? Mode::Script
                                              : kind & PageRawText ? Mode::RawText : Mode::EscapableText;
                rawName_ = n;
            } else {
                drop(tag);
            }
            return;
        }
        if (kind & PageTablePart) {
            // Outside a table (or a template) the page ignores them.
            if (context().tableScope < 0) {
                write(tag);
                return;
            }
            tablePartStart(tag);
            return;
        }
        if (n == QLatin1String("table")) {
            const Open& c = context();
            const bool inTable = std::any_of(std::begin(kFormsOfTableText), std::end(kFormsOfTableText),
                                             [&c](QLatin1String name) { return c.name == name; });
            if (inTable && c.tableScope >= 0 && open_.at(c.tableScope).name == QLatin1String("table"))
                closeFrom(c.tableScope);
            push(tag, Space::Html);
            return;
        }
        if (n == QLatin1String("form") && formId_ > 0 && topmost(QLatin1String("template")) < 0) {
            write(tag);
            return;
        }
        if (n == QLatin1String("li") || n == QLatin1String("dd") || n == QLatin1String("dt")) {
            const int item = n == QLatin1String("li") ? topmost(n) : topmostOf({ "dd", "dt" });
            if (item >= 0 && item == context().listStop)
                closeFrom(item);
        }
        if (kind & PageClosesParagraph) {
            const int p = topmost(QLatin1String("p"));
            if (p >= 0 && p >= context().buttonScope)
                closeFrom(p);
        }
        if (kind & PageHeading && (PageElementKindOf(context().name) & PageHeading) && context().space == Space::Html)
            closeFrom(shown_ - 1);
        if (n == QLatin1String("a")) {
            const int open = lastFormatting(n);
            if (takeGhost(n)) {
                // The page would have closed the one left out.
            } else if (open >= 0) {
                const int id = formats_.at(open).open;
                adopt(n);
                const int still = entryOf(id);
                if (still >= 0)
                    formats_.remove(still);
                const int element = stackIndexOf(id);
                if (element >= 0)
                    removeAt(element);
            }
        } else if (n == QLatin1String("nobr")) {
            reopen(tag.start);
            const int open = topmost(n);
            if (open >= 0 && open >= context().scope) {
                adopt(n);
                reopen(tag.start);
            }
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
        if (kind & PageFormatting) {
            // Past the limit on the list, the tag goes and its text stays.
            if (formattingAfterMarker() >= kPageFormattingLimit) {
                reopen(tag.start);
                addGhost(n, ++lastOrder_);
                drop(tag);
                return;
            }
        }
        if (!(kind & PageKeepsFormatting) && n != QLatin1String("nobr"))
            reopen(tag.start);
        if (n == QLatin1String("svg") || n == QLatin1String("math")) {
            foreignStart(tag, n == QLatin1String("svg") ? Space::Svg : Space::Math);
            return;
        }
        if (kind & PageVoid) {
            leaf(tag);
            return;
        }
        if (kind & PageRawText) {
            if (n == kStyle && ++styles_ > kPageStyleLimit)
                droppedFrom_ = tag.start;
            else
                write(tag);
            mode_ = Mode::RawText;
            rawName_ = n;
            return;
        }
        if (kind & PageEscapableText) {
            leaf(tag, Mode::EscapableText);
            return;
        }
        if (kind & PageScriptText) {
            leaf(tag, Mode::Script);
            return;
        }
        if (kind & PagePlainText) {
            leaf(tag, Mode::PlainText);
            return;
        }
        if (!push(tag, Space::Html))
            return;
        afterPre_ = n == QLatin1String("pre") || n == QLatin1String("listing");
        const int id = open_.at(shown_ - 1).id;
        if (kind & PageFormatting)
            addFormatting(tag, id);
        if (kind & PageFormattingMarker)
            insertMarker();
        if (n == QLatin1String("form") && topmost(QLatin1String("template")) < 0)
            formId_ = id;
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
        if (context().space != Space::Html) {
            // Closed when it stands above every HTML element; else the
            // HTML rules take the tag.
            const int open = topmost(n);
            if (open >= 0 && open > context().html) {
                write(tag);
                closeFrom(open);
                return;
            }
        }
        if (inSelect()) {
            const bool inTable = context().selectInTable && endsSelectInTable(n);
            if (n == QLatin1String("select") || inTable)
                closeFrom(shown_ - 1);
            // The page ignores the rest inside a select.
            if (!inTable && n != QLatin1String("template")) {
                write(tag);
                return;
            }
        }
        if ((PageElementKindOf(n) & PageFormatting) && takeGhost(n)) {
            // Its start tag was left out.
            drop(tag);
            return;
        }
        if (n == QLatin1String("br")) {
            // Read as a line break.
            reopen(tag.start);
            framesetOk_ = false;
        }
        if (n == QLatin1String("br") || n == QLatin1String("body") || n == QLatin1String("html"))
            openBody();
        write(tag);
        htmlEnd(n);
    }

    void htmlEnd(const QString& n)
    {
        const unsigned kind = PageElementKindOf(n);
        const Open& c = context();
        int open = -1;
        if (n == QLatin1String("p")) {
            open = topmost(n);
            if (open >= 0 && open >= c.buttonScope)
                closeFrom(open);
        } else if (n == QLatin1String("form")) {
            if (topmost(QLatin1String("template")) >= 0) {
                open = topmost(n);
                if (open >= 0 && open >= c.scope)
                    closeFrom(open);
                return;
            }
            // The form closes wherever it stands; what it holds open stays.
            const int element = stackIndexOf(formId_);
            formId_ = -1;
            if (element < 0 || element < c.scope)
                return;
            closeImplied();
            removeAt(element);
        } else if (n == QLatin1String("li")) {
            open = topmost(n);
            if (open >= 0 && open >= c.listScope)
                closeFrom(open);
        } else if (n == QLatin1String("dd") || n == QLatin1String("dt")) {
            open = topmost(n);
            if (open >= 0 && open >= c.scope)
                closeFrom(open);
        } else if (kind & PageHeading) {
            open = topmostOf({ "h1", "h2", "h3", "h4", "h5", "h6" });
            if (open >= 0 && open >= c.scope)
                closeFrom(open);
        } else if (kind & PageBlockEnd) {
            open = topmost(n);
            if (open >= 0 && open >= c.scope) {
                closeFrom(open);
                if (kind & PageFormattingMarker)
                    clearToMarker();
            }
        } else if (n == QLatin1String("template")) {
            open = topmost(n);
            if (open >= 0) {
                closeFrom(open);
                clearToMarker();
            }
        } else if (n == QLatin1String("table")) {
            open = topmost(n);
            if (open >= 0 && open >= c.tableScope) {
                closeFrom(open);
            }
        } else if (kind & PageTablePart) {
            open = topmost(n);
            if (open >= 0 && open > c.tableScope) {
                closeFrom(open);
                if (kind & PageFormattingMarker)
                    clearToMarker();
            }
        } else if (kind & PageFormatting) {
            adopt(n);
        } else if (!(kind & (PageSpecial | PageMerged))) {
            anyOtherEnd(n);
        }
    }

    const QString& in_;
    QSet<QString> allowed_;
    QSet<QString> fontAllowed_;
    QSet<QString> dropped_;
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
    QSet<int> openIds_;
    int lastId_ = 0;
    QVector<Formatting> formats_;
    // Formatting elements the page would hold but for the pass (their
    // start tag left out, or ended before they were opened again), by name:
    // when each came.
    QHash<QString, QVector<qint64>> ghosts_;
    qint64 lastOrder_ = 0;
    int reopenBudget_;
    int formId_ = -1; // the page's form, by id
    bool framesetOk_ = true;
    bool bodyOpen_ = false;
    bool afterPre_ = false; // right after a pre or listing start tag, whose next line break the page skips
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
