/*
 * Turns reply values into ids, flags, texts, file and vote records, and writes JSON objects back
 * out as indented text. Most readings come in two forms, one over Qt's JSON values and one over
 * the scanner or its tree, and the two must give the same result for the same input. File and vote
 * rules are therefore written once as templates over the member access, while the id, flag and
 * text readings are paired overloads that have to be changed together. The text writers recurse by
 * nesting level into one scratch buffer per thread, which is copied out at the end.
 */
#include "api/ReplyObjects.h"

#include "api/JsonMembers.h"
#include "api/JsonObjectMembers.h"
#include "api/JsonScanner.h"
#include "api/JsonTree.h"
#include "api/JsonValues.h"
#include "api/records/file_records.h"
#include "api/records/vote_records.h"

#include <QJsonArray>
#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// The indented JSON text of a value, as QJsonDocument::toJson writes it, but
// straight into the QString the record keeps: a page of messages writes one
// for every message, and the detour through UTF-8 bytes doubled that cost.
void appendIndent(QString& out, int level)
{
    static const char kSpaces[] = "                                                                ";
    // Four spaces a level, in runs of at most 64: level 17 needs 68, so it appends 64 and then 4.
    for (int n = 4 * level; n > 0; n -= 64)
        out.append(QLatin1String(kSpaces, qMin(n, 64)));
}

void appendEscaped(QString& out, const QString& text)
{
    static const char kHex[] = "0123456789abcdef";
    out.append(QLatin1Char('"'));
    const auto plain
        = [](QChar c) { return c.unicode() >= 0x20 && c != QLatin1Char('"') && c != QLatin1Char('\\'); };
    // Most cheaply handled in one append: text with no quote, backslash or control character is
    // copied whole, and the loop below runs just for the rest.
    if (std::all_of(text.cbegin(), text.cend(), plain)) {
        out.append(text);
        out.append(QLatin1Char('"'));
        return;
    }
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '"':
            out.append(QLatin1String("\\\""));
            break;
        case '\\':
            out.append(QLatin1String("\\\\"));
            break;
        case '\b':
            out.append(QLatin1String("\\b"));
            break;
        case '\f':
            out.append(QLatin1String("\\f"));
            break;
        case '\n':
            out.append(QLatin1String("\\n"));
            break;
        case '\r':
            out.append(QLatin1String("\\r"));
            break;
        case '\t':
            out.append(QLatin1String("\\t"));
            break;
        default:
            if (u < 0x20) {
                const char escape[] = { '\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 0xf], 0 };
                out.append(QLatin1String(escape));
            } else {
                out.append(c);
            }
        }
    }
    out.append(QLatin1Char('"'));
}

// A number Qt keeps as a double, as Qt writes it: a whole one within 64 bits
// in plain digits, the rest in the shortest form that reads back the same.
// (A whole number Qt keeps as an integer is written with all its digits,
// where Qt would round one beyond 2^53 through a double: these are ids.)
void appendDouble(QString& out, double d)
{
    // JSON has no way to write infinity or NaN.
    if (!qIsFinite(d)) {
        out.append(QLatin1String("null"));
        return;
    }
    quint64 whole = 0;
    // The absolute value serves the test alone, so the sign survives: -3.0 is written as -3 and
    // 1e15 as 1000000000000000, while 0.5 and 1e300 take the 'g' form. Comparing back through
    // double is what rejects a value with a fraction.
    const char format = DoubleToUInt64(std::abs(d), whole) && double(whole) == std::abs(d) ? 'f' : 'g';
    out.append(QString::fromLatin1(QByteArray::number(d, format, QLocale::FloatingPointShortest)));
}

void appendValue(QString& out, const QJsonValue& value, int level);

void appendObject(QString& out, const QJsonObject& object, int level)
{
    out.append(QLatin1String("{\n"));
    // The iterator moves on before the separator is chosen, so that the last member gets a bare
    // newline and no comma.
    for (auto it = object.constBegin(), end = object.constEnd(); it != end;) {
        appendIndent(out, level + 1);
        appendEscaped(out, it.key());
        out.append(QLatin1String(": "));
        appendValue(out, it.value(), level + 1);
        ++it;
        out.append(it == end ? QLatin1String("\n") : QLatin1String(",\n"));
    }
    // An empty object still takes two lines, the opening brace and then the closing one at its own
    // level; appendArray does the same with brackets.
    appendIndent(out, level);
    out.append(QLatin1Char('}'));
}

void appendArray(QString& out, const QJsonArray& array, int level)
{
    out.append(QLatin1String("[\n"));
    for (int i = 0, n = array.size(); i < n; ++i) {
        appendIndent(out, level + 1);
        appendValue(out, array.at(i), level + 1);
        out.append(i + 1 == n ? QLatin1String("\n") : QLatin1String(",\n"));
    }
    appendIndent(out, level);
    out.append(QLatin1Char(']'));
}

void appendValue(QString& out, const QJsonValue& value, int level)
{
    switch (value.type()) {
    case QJsonValue::Object:
        appendObject(out, value.toObject(), level);
        break;
    case QJsonValue::Array:
        appendArray(out, value.toArray(), level);
        break;
    case QJsonValue::String:
        appendEscaped(out, value.toString());
        break;
    case QJsonValue::Bool:
        out.append(value.toBool() ? QLatin1String("true") : QLatin1String("false"));
        break;
    case QJsonValue::Double: {
        const QVariant n = value.toVariant();
        if (n.userType() == QMetaType::LongLong)
            out.append(QString::number(n.toLongLong()));
        else
            appendDouble(out, value.toDouble());
        break;
    }
    // Null and undefined both end up here.
    default:
        out.append(QLatin1String("null"));
    }
}

// The same text from a node of a tree read from the reply's bytes, each
// object's keys in Qt's order.
void appendNode(QString& out, const JsonTree& tree, int node, int level)
{
    const JsonTree::Node& n = tree.NodeAt(node);
    switch (n.type) {
    case JsonScanner::Type::Object:
    case JsonScanner::Type::Array: {
        const bool object = n.type == JsonScanner::Type::Object;
        out.append(object ? QLatin1String("{\n") : QLatin1String("[\n"));
        for (int i = 0; i < n.count; ++i) {
            appendIndent(out, level + 1);
            if (object) {
                // A key with non-null data is copied as it stands between quotes; for the others
                // Key gives the text, which then goes through the escaping.
                const QLatin1String plain = tree.PlainKey(node, i);
                if (plain.data()) {
                    out.append(QLatin1Char('"'));
                    out.append(plain);
                    out.append(QLatin1Char('"'));
                } else {
                    appendEscaped(out, tree.Key(node, i));
                }
                out.append(QLatin1String(": "));
            }
            appendNode(out, tree, tree.ChildNode(node, i), level + 1);
            out.append(i + 1 == n.count ? QLatin1String("\n") : QLatin1String(",\n"));
        }
        appendIndent(out, level);
        out.append(object ? QLatin1Char('}') : QLatin1Char(']'));
        return;
    }
    case JsonScanner::Type::String: {
        // The node's text is raw UTF-8, so just ASCII may be taken as Latin-1: a two-byte letter
        // would come out as two characters. Quotes and backslashes need no test, since inside a
        // JSON string they appear only as escapes, which n.escaped already rules out.
        const auto plain = [](char c) { return uchar(c) >= 0x20 && uchar(c) < 0x80; };
        if (!n.escaped && std::all_of(n.text, n.text + n.size, plain)) {
            out.append(QLatin1Char('"'));
            out.append(QLatin1String(n.text, n.size));
            out.append(QLatin1Char('"'));
        } else {
            appendEscaped(out, tree.Text(node));
        }
        return;
    }
    case JsonScanner::Type::Number: {
        // The node keeps the number as text, so it is read here by a scanner of its own, then
        // written by the same integer or double rule as in appendValue.
        JsonScanner v = tree.ScannerAt(node);
        JsonScanner::Number number;
        v.ReadNumber(number);
        if (number.isInteger)
            out.append(QString::number(number.integer));
        else
            appendDouble(out, number.value);
        return;
    }
    case JsonScanner::Type::Bool: {
        JsonScanner v = tree.ScannerAt(node);
        bool b = false;
        v.ReadBool(b);
        out.append(b ? QLatin1String("true") : QLatin1String("false"));
        return;
    }
    case JsonScanner::Type::Null:
    case JsonScanner::Type::Invalid:
        out.append(QLatin1String("null"));
        return;
    }
}

// The scratch buffer both forms write into: it keeps its room from one
// message to the next, and the text is copied out at its size.
QString& scratchText()
{
    static thread_local QString scratch;
    // Clearing by resize keeps the reserved room, where assigning an empty string would give it
    // up. A second call on the same thread wipes the first text, so a caller must finish and copy
    // one text before starting another.
    scratch.reserve(4096);
    scratch.resize(0);
    return scratch;
}

} // namespace

namespace {

// An id of a whole number Qt keeps exact, or of a double rounded.
qint64 idOfNumber(const JsonScanner::Number& n)
{
    if (n.isInteger)
        return n.integer;
    // Rounded to the nearest whole number, so 12.6 reads as 13. Unsigned is tried first: 1e19 does
    // not fit a signed 64-bit integer and is kept as the same bits, which read as a negative
    // qint64. Negative values then take the signed conversion, and what fits neither gives 0.
    const double d = std::round(n.value);
    quint64 u = 0;
    if (DoubleToUInt64(d, u))
        return qint64(u);
    qint64 s = 0;
    return DoubleToInt64(d, s) ? s : 0;
}

// Digits only: a sign, spaces or a fraction are not an id.
qint64 idOfText(const QString& text)
{
    // Twenty digits is the length of the largest unsigned 64-bit number. Longer text cannot be an
    // id unless padded with zeros, and that is refused too.
    if (text.isEmpty() || text.size() > 20)
        return 0;
    // Checked by hand because toULongLong would accept surrounding spaces and a plus sign.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    // Twenty digits can still overflow: 18446744073709551615 is kept as the bits of -1, while
    // 18446744073709551616 fails and gives 0.
    const quint64 u = text.toULongLong(&ok);
    return ok ? qint64(u) : 0;
}

} // namespace

// Accepts a number, a string of digits or a bool (true is 1); null, arrays and objects give 0. The
// scanner overload below follows the same rules.
qint64 IdReading(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double: {
        // Whole numbers within 64 bits arrive exact through the variant.
        const QVariant n = v.toVariant();
        if (n.userType() == QMetaType::LongLong)
            return n.toLongLong();
        const double d = std::round(v.toDouble());
        quint64 u = 0;
        if (DoubleToUInt64(d, u))
            return qint64(u);
        qint64 s = 0;
        return DoubleToInt64(d, s) ? s : 0;
    }
    case QJsonValue::String:
        return idOfText(v.toString());
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

qint64 ReadIdOrNone(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // -1 marks an absent or null key, apart from the 0 that IdReading gives for a value it cannot
    // read, such as "abc".
    if (v.isUndefined() || v.isNull())
        return -1;
    return IdReading(v);
}

unsigned int ReadCount(const QJsonObject& o, const char* key)
{
    // Keeps the low 32 bits: 4294967296 becomes 0.
    return static_cast<unsigned int>(quint64(ReadIdKey(o, key)));
}

bool ReadFlag(const QJsonObject& o, const char* key)
{
    return FlagReading(o.value(QLatin1String(key)));
}

bool FlagReading(const QJsonValue& v)
{
    // Strictly the number 1: true, "1" and 2 all read as false.
    return v.isDouble() && v.toDouble() == 1.0;
}

QString LooseText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const QVariant n = v.toVariant();
        if (n.userType() == QMetaType::LongLong)
            return QString::number(n.toLongLong());
        // Seventeen significant digits are enough to restore the double, at the price of a longer
        // text: 0.1 gives 0.10000000000000001.
        return QString::number(v.toDouble(), 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

QVector<qint64> IdArray(const QJsonValue& v)
{
    const QJsonArray list = v.toArray();
    QVector<qint64> ids;
    ids.reserve(list.size());
    // An element that is no id becomes 0 instead of being dropped, so positions and length match
    // the source array. A value that is not an array gives an empty list.
    for (const QJsonValue& element : list)
        ids.append(IdReading(element));
    return ids;
}

qint64 IdReading(JsonScanner& s)
{
    switch (s.Peek()) {
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        return s.ReadNumber(n) ? idOfNumber(n) : 0;
    }
    case JsonScanner::Type::String: {
        QString text;
        s.ReadString(text);
        return idOfText(text);
    }
    case JsonScanner::Type::Bool: {
        bool b = false;
        s.ReadBool(b);
        return b ? 1 : 0;
    }
    // Nothing is consumed for null, an array or an object; the caller's next NextElement or
    // NextMember has to pass over the value.
    default:
        return 0;
    }
}

bool FlagReading(JsonScanner& s)
{
    JsonScanner::Number n;
    // The type is peeked at first, so a value of another type is left unread.
    return s.Peek() == JsonScanner::Type::Number && s.ReadNumber(n) && n.value == 1.0;
}

QString LooseText(JsonScanner& s)
{
    switch (s.Peek()) {
    case JsonScanner::Type::String: {
        QString text;
        s.ReadString(text);
        return text;
    }
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        if (!s.ReadNumber(n))
            return QString();
        // Integers are written with all their digits, without passing through a double, as the
        // variant does for the other overload.
        return n.isInteger ? QString::number(n.integer) : QString::number(n.value, 'g', 17);
    }
    case JsonScanner::Type::Bool: {
        bool b = false;
        s.ReadBool(b);
        return b ? QStringLiteral("true") : QStringLiteral("false");
    }
    default:
        return QString();
    }
}

QVector<qint64> IdArray(JsonScanner& s)
{
    QVector<qint64> ids;
    if (!s.EnterArray())
        return ids;
    // IdReading may leave an element unread, and the loop relies on NextElement to move past it.
    while (s.NextElement())
        ids.append(IdReading(s));
    return ids;
}

QVector<qint64> SplitIdText(const QString& text)
{
    QVector<qint64> ids;
    // Empty parts are skipped but unreadable ones are kept as 0: "12||34|x" gives 12, 34 and 0.
    // This is looser than idOfText, which insists on digits.
    for (const QStringRef& part : text.splitRef(QLatin1Char('|'), Qt::SkipEmptyParts))
        ids.append(qint64(part.toULongLong()));
    return ids;
}

int CodePointCount(const QString& text)
{
    // Starts from the UTF-16 length and takes one off for each surrogate pair: a letter and an
    // emoji outside the basic plane have size 3 and count as 2. A lone surrogate still counts as
    // one, and the bound on p + 1 keeps a high surrogate at the very end from reading past the
    // text.
    int count = text.size();
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    for (; p < end; ++p) {
        if (p->isHighSurrogate() && p + 1 < end && (p + 1)->isLowSurrogate()) {
            --count;
            ++p;
        }
    }
    return count;
}

namespace {

// The rules of a file object and of a vote summary, once for both forms of
// an object (JsonObjectMembers, JsonMembers).
template<class Members> void readFile(const Members& o, file_info& file, unsigned keys)
{
    file.id = o.Text("id");
    // A missing owner is -1, so it cannot be mistaken for a value that read as 0.
    file.owner = o.Holds("owner") ? o.Id("owner") : -1;
    const QString typeText = o.Text("type");
    const int kind = FileTypeFromText(typeText, false);
    // A type text that maps to 0 leaves the type the caller had set.
    if (kind != 0)
        file.type = kind;
    file.listedFolder = typeText == QLatin1String("folder");
    file.name = o.Text("name");
    file.size = o.Id("size");
    // Each bit in keys asks for one optional member. Without its bit a field keeps its earlier
    // value; with the bit set it is overwritten by whatever Id or Text returns.
    if (keys & FileCreated)
        file.created = o.Id("created");
    if (keys & FileMsg)
        file.msg = o.Id("msg");
    if (keys & FileUser)
        file.user = o.Id("user");
    if (keys & FileFeed)
        file.feed = o.Id("feed");
    if (keys & FileReply)
        file.reply = o.Id("reply");
    if (keys & FileFeedGroup)
        file.feedgroup = o.Id("feedgroup");
    if (keys & FileGroupName)
        file.groupname = o.Text("groupname");
    if (keys & FileParent)
        file.parent = o.Id("parent");
    if (keys & FileRoom)
        file.room = o.Id("room");
    // A thumbnail's keys only when it has any.
    const Members thumbnail = o.Object("thumbnail");
    // Leaving early keeps the record's thumbnail as it was, so this block must stay last.
    if (thumbnail.IsEmpty())
        return;
    file.thumbnail.host = thumbnail.Text("host");
    file.thumbnail.path = thumbnail.Text("path");
    file.thumbnail.width = thumbnail.StrictInt("width");
    file.thumbnail.height = thumbnail.StrictInt("height");
}

template<class Members> void readVoteSummary(const Members& o, vote_info& out)
{
    // An empty or missing vote leaves the record untouched.
    if (o.IsEmpty())
        return;
    out.voteSeq = o.Id("voteSeq");
    out.userSeq = o.Id("userSeq");
    out.title = o.Text("title");
    out.endTime = o.Id("endTime");
    out.status = o.Text("status");
    // Options are appended to what the list already holds, so reading twice into one record would
    // double them. Both members go through the loose reading, which also takes numbers and bools
    // as text.
    o.EachObject("voteOptionInfoList", [&out](const Members& option) {
        out.voteOptionInfoList.append({ option.Loose("optionType"), option.Loose("status") });
        return true;
    });
}

} // namespace

void ReadFileObject(const QJsonObject& o, file_info& file, unsigned keys)
{
    readFile(JsonObjectMembers(o), file, keys);
}

void ReadFileObject(const JsonMembers& o, file_info& file, unsigned keys)
{
    readFile(o, file, keys);
}

void ReadVoteSummary(const QJsonValue& vote, vote_info& out)
{
    // A value that is not an object turns into an empty one, which readVoteSummary ignores.
    readVoteSummary(JsonObjectMembers(vote.toObject()), out);
}

void ReadVoteSummary(JsonScanner& vote, vote_info& out)
{
    // The rules ask for members by name in their own order, while a scanner moves forward through
    // the bytes, so the value is first read into a tree.
    const JsonTree tree(vote);
    readVoteSummary(tree.Root(), out);
}

// Builds the nested JSON of a vote from its record: items with their file, then options, then the
// vote's own fields. The keys are not all named after the fields: created goes out as "create".
// The ids and status that readVoteSummary fills are not written.
QJsonObject VoteObject(const vote_info& vote)
{
    QJsonArray items;
    for (const vote_item_info& item : vote.voteItemInfoList) {
        QJsonObject file { { "fileId", item.voteFileInfo.fileId },
                           { "voteFileType", item.voteFileInfo.voteFileType } };
        items.append(QJsonObject { { "itemTitle", item.itemTitle }, { "voteFileInfo", file } });
    }
    QJsonArray options;
    for (const vote_option_info& option : vote.voteOptionInfoList)
        options.append(QJsonObject { { "optionType", option.optionType }, { "status", option.status } });
    return QJsonObject {
        { "title", vote.title },
        { "endTime", JsonId(vote.endTime) },
        { "itemType", vote.itemType },
        { "description", vote.description },
        { "create", JsonId(vote.created) },
        { "voteItemInfoList", items },
        { "voteOptionInfoList", options },
    };
}

QString IndentedJsonText(const QJsonObject& object)
{
    QString& scratch = scratchText();
    appendObject(scratch, object, 0);
    // QJsonDocument's indented text ends in a newline, which appendObject does not add.
    scratch.append(QLatin1Char('\n'));
    // Built from pointer and size to force a real copy; returning the scratch itself would share
    // its buffer, and the next call would have to detach from it.
    return QString(scratch.constData(), scratch.size());
}

QString IndentedJsonText(const JsonMembers& object)
{
    QString& scratch = scratchText();
    // Starts at the object's own node, so a nested object is also written from level 0.
    appendNode(scratch, object.Tree(), object.Node(), 0);
    scratch.append(QLatin1Char('\n'));
    return QString(scratch.constData(), scratch.size());
}
