/*
 * Walks JSON text in one forward pass, checking the grammar as it goes and holding to what Qt's
 * parser accepts. A caller enters an object or array, steps through it with NextMember or
 * NextElement, and reads each value or leaves it; pending_ says that a value waits at pos_, and
 * the next step skips one left unread. depth_ and one bit per level in kinds_ remember the open
 * containers. The first failure sticks and makes later reads fail too, so a loop may simply run
 * out and be checked afterwards.
 */
#include "api/JsonScanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cerrno>
#include <cmath>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether none of eight bytes is a quote, a backslash or of 0x80 and up
// (a zero byte of x ^ c is a byte equal to c).
bool isPlainWord(quint64 word)
{
    // For a byte 0x22 the XOR with the quote gives 0, subtracting 1 wraps it to 0xff, and the AND
    // with ~0 keeps the high bit set. A borrow can only disturb the bytes above a real match, when
    // the word is not plain anyway.
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const quint64 quote = word ^ (ones * '"');
    const quint64 backslash = word ^ (ones * '\\');
    return ((((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | word) & highs) == 0;
}

bool isContinuation(uchar b)
{
    return (b & 0xc0) == 0x80;
}

// One UTF-8 sequence starting at p (a byte of 0x80 or more), checked as Qt
// checks it: no overlong form, no surrogate, nothing beyond U+10FFFF.
// Returns the byte after it, or nullptr; the code point goes to *code.
const char* utf8Sequence(const char* p, const char* end, uint* code)
{
    const uchar b = uchar(*p);
    int need = 0;
    uint min = 0;
    uint uc = 0;
    // Bytes 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only begin an overlong
    // form of an ASCII character.
    if (b <= 0xc1)
        return nullptr;
    if (b < 0xe0) {
        need = 1;
        min = 0x80;
        uc = b & 0x1f;
    } else if (b < 0xf0) {
        need = 2;
        min = 0x800;
        uc = b & 0x0f;
    } else if (b < 0xf5) {
        need = 3;
        min = 0x10000;
        uc = b & 0x07;
    } else {
        return nullptr;
    }
    // The length is checked before the loop, so a sequence cut off by the end of the text is never
    // read past it.
    if (end - p - 1 < need)
        return nullptr;
    for (int i = 1; i <= need; ++i) {
        const uchar c = uchar(p[i]);
        if (!isContinuation(c))
            return nullptr;
        // Each continuation byte adds six bits: e2 82 ac starts as 0x2, becomes 0x82 and ends as
        // 0x20ac.
        uc = (uc << 6) | (c & 0x3f);
    }
    if (uc < min || (uc >= 0xd800 && uc <= 0xdfff) || uc > 0x10ffff)
        return nullptr;
    *code = uc;
    return p + need + 1;
}

// The body of a checked string (between its quotes) as text. Qt keeps an
// escape's character as one UTF-16 unit, so a lone or reversed surrogate
// written as \uXXXX stays as it was; an unknown escape stands for its byte,
// which Qt reads as a signed char (a byte of 0x80 or more so becomes two
// units).
QString decodeString(const char* p, const char* end, bool escaped)
{
    if (!escaped)
        return QString::fromUtf8(p, int(end - p));
    // Never more units than bytes: an escape is longer than its unit, a
    // four-byte sequence makes two.
    QString out(int(end - p), Qt::Uninitialized);
    QChar* o = out.data();
    while (p < end) {
        const uchar b = uchar(*p);
        if (b == '\\') {
            const char e = p[1];
            p += 2;
            uint ch = 0;
            switch (e) {
            case '"': ch = '"'; break;
            case '\\': ch = '\\'; break;
            case '/': ch = '/'; break;
            case 'b': ch = 0x8; break;
            case 'f': ch = 0xc; break;
            case 'n': ch = 0xa; break;
            case 'r': ch = 0xd; break;
            case 't': ch = 0x9; break;
            case 'u':
                for (int i = 0; i < 4; ++i)
                    ch = (ch << 4) | uint(hexValue(p[i]));
                p += 4;
                break;
            default:
                ch = uint(int(e)); // sign-extended, as Qt has it
                break;
            }
            // Four hex digits reach 0xffff at most, so only the sign-extended default case gets
            // here: where char is signed, byte 0xc3 becomes 0xffffffc3 and gives the units 0xd7bf
            // and 0xdfc3.
            if (ch >= 0x10000) {
                *o++ = QChar(ushort((ch >> 10) + 0xd7c0));
                *o++ = QChar(ushort(ch % 0x400 + 0xdc00));
            } else {
                *o++ = QChar(ushort(ch));
            }
        } else if (b < 0x80) {
            *o++ = QChar(ushort(b));
            ++p;
        } else {
            uint uc = 0;
            p = utf8Sequence(p, end, &uc);
            if (uc >= 0x10000) {
                *o++ = QChar(QChar::highSurrogate(uc));
                *o++ = QChar(QChar::lowSurrogate(uc));
            } else {
                *o++ = QChar(ushort(uc));
            }
        }
    }
    // The buffer was sized for the worst case; this cuts it to the units really written.
    out.resize(int(o - out.constData()));
    return out;
}

// The rare numbers std::from_chars leaves out of range: strtod in the C
// locale tells an overflow from a value that is merely tiny.
bool slowDouble(const char* b, const char* e, double& d)
{
    // Made once and kept for later calls. With it the decimal point is '.' whatever locale the
    // process has set.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // strtod_l stops at a terminator, which the number inside the text does not have, so it gets a
    // copy that does.
    const QByteArray copy(b, int(e - b));
    char* stop = nullptr;
    // strtod_l sets errno on a range error but does not clear it on success, so an old ERANGE
    // would be taken for this number's.
    errno = 0;
    d = strtod_l(copy.constData(), &stop, c);
    if (stop != copy.constData() + copy.size())
        return false;
    return !(errno == ERANGE && (d == HUGE_VAL || d == -HUGE_VAL));
}

} // namespace

// The bytes are not copied: they must outlive the scanner and the keys it hands out. pending_
// starts true because the top value is waiting to be read.
JsonScanner::JsonScanner(const char* data, qsizetype size)
    : begin_(data), pos_(data), end_(data + size), pending_(true)
{
}

JsonScanner::JsonScanner(const QByteArray& text) : JsonScanner(text.constData(), text.size())
{
}

bool JsonScanner::Validate(const QByteArray& text, qsizetype* errorOffset)
{
    JsonScanner s(text);
    // Skip checks the whole top value, and AtEnd then refuses anything but white space after it.
    const bool ok = s.Skip() && s.AtEnd();
    if (errorOffset)
        *errorOffset = ok ? -1 : s.ErrorOffset();
    return ok;
}

bool JsonScanner::Fail(const char* at)
{
    // Only the first failure sets the offset, so errors that follow from it do not hide where the
    // text went wrong. The constant false lets callers return the call itself.
    if (!failed_) {
        failed_ = true;
        error_ = at - begin_;
    }
    pending_ = false;
    return false;
}

void JsonScanner::SkipSpace()
{
    while (pos_ < end_ && isSpace(*pos_))
        ++pos_;
}

bool JsonScanner::Settle()
{
    if (failed_)
        return false;
    // Done once, at the first look at the text. At sets started_ beforehand, since the value it
    // points to may be a plain string or number, which is refused here at the top.
    if (!started_) {
        started_ = true;
        // Qt drops a byte order mark only when more follows it.
        if (end_ - pos_ > 3 && uchar(pos_[0]) == 0xef && uchar(pos_[1]) == 0xbb && uchar(pos_[2]) == 0xbf)
            pos_ += 3;
        SkipSpace();
        if (pos_ >= end_ || (*pos_ != '{' && *pos_ != '['))
            return Fail(pos_);
    }
    return true;
}

JsonScanner::Type JsonScanner::Peek()
{
    // Peek consumes nothing, so asking twice is harmless. Invalid without a failure means that no
    // value is waiting, as after one has been read.
    if (!Settle() || !pending_)
        return Type::Invalid;
    if (pos_ >= end_) {
        Fail(pos_);
        return Type::Invalid;
    }
    switch (*pos_) {
    case '{':
        return Type::Object;
    case '[':
        return Type::Array;
    case '"':
        return Type::String;
    case 't':
    case 'f':
        return Type::Bool;
    case 'n':
        return Type::Null;
    default:
        // Qt reads anything else as a number, ".5" included.
        if (*pos_ == '-' || *pos_ == '.' || isDigit(*pos_))
            return Type::Number;
        Fail(pos_);
        return Type::Invalid;
    }
}

bool JsonScanner::Open(char bracket)
{
    // The depth limit also keeps the index into kinds_ within its bounds.
    if (depth_ >= kMaxDepth)
        return Fail(pos_);
    // Depth 70 uses bit 6 of word 1. The bit is written for arrays too, because an object closed
    // earlier at the same depth may have left it set.
    const quint64 bit = quint64(1) << (depth_ % 64);
    if (bracket == '{')
        kinds_[depth_ / 64] |= bit;
    else
        kinds_[depth_ / 64] &= ~bit;
    ++depth_;
    ++pos_;
    pending_ = false;
    // Tells the next step that no comma is due before the first entry.
    first_ = true;
    return true;
}

bool JsonScanner::EnterObject()
{
    return Peek() == Type::Object && Open('{');
}

bool JsonScanner::EnterArray()
{
    return Peek() == Type::Array && Open('[');
}

bool JsonScanner::NextMember(Key& key)
{
    // A value the caller did not read is skipped here, which also checks it.
    if (pending_ && !SkipValue())
        return false;
    // False means the end of the object as well as a failure; the two are told apart by whether
    // the scanner has failed.
    if (failed_ || depth_ == 0)
        return false;
    const int top = depth_ - 1;
    // Stepping an array as an object fails the scan. An inner container must be walked to its end
    // before the outer one is stepped again, since the step applies to the innermost open level.
    if (!(kinds_[top / 64] & (quint64(1) << (top % 64))))
        return Fail(pos_);
    SkipSpace();
    if (pos_ >= end_)
        return Fail(pos_);
    if (*pos_ == '}') {
        ++pos_;
        --depth_;
        // The closed object was itself an entry of the level around it, so a comma is due there
        // next.
        first_ = false;
        return false;
    }
    if (!first_) {
        if (*pos_ != ',')
            return Fail(pos_);
        ++pos_;
        SkipSpace();
    }
    // A quote is required after the comma, so {"a":1,} fails at the closing brace.
    if (pos_ >= end_ || *pos_ != '"')
        return Fail(pos_);
    const char* open = pos_;
    if (!ScanString(nullptr))
        return false;
    key.data = open + 1;
    // The span from open to pos_ includes both quotes: "id" takes 4 bytes and gives size 2. The
    // key points into the text and is not decoded.
    key.size = int(pos_ - open - 2);
    key.escaped = false;
    for (const char* p = key.data; p < pos_ - 1; ++p) {
        if (*p == '\\') {
            key.escaped = true;
            break;
        }
    }
    // White space is skipped on both sides of the colon, because Peek expects pos_ to stand on the
    // value's first byte.
    SkipSpace();
    if (pos_ >= end_ || *pos_ != ':')
        return Fail(pos_);
    ++pos_;
    SkipSpace();
    if (pos_ >= end_)
        return Fail(pos_);
    first_ = false;
    pending_ = true;
    return true;
}

bool JsonScanner::NextElement()
{
    if (pending_ && !SkipValue())
        return false;
    if (failed_ || depth_ == 0)
        return false;
    const int top = depth_ - 1;
    // The bit is set for an object, whose entries need keys, so NextElement refuses it.
    if (kinds_[top / 64] & (quint64(1) << (top % 64)))
        return Fail(pos_);
    SkipSpace();
    if (pos_ >= end_)
        return Fail(pos_);
    if (*pos_ == ']') {
        ++pos_;
        --depth_;
        first_ = false;
        return false;
    }
    if (!first_) {
        if (*pos_ != ',')
            return Fail(pos_);
        ++pos_;
        SkipSpace();
        if (pos_ >= end_)
            return Fail(pos_);
    }
    // What stands here is not checked yet. In [1,] the closing bracket is announced as an element,
    // and Peek fails on it once it is read or skipped.
    first_ = false;
    pending_ = true;
    return true;
}

// Checks the string at pos_ and moves past its closing quote; the text is built only when out is
// given, so skipping a string allocates nothing. Control characters written raw are let through.
bool JsonScanner::ScanString(QString* out)
{
    const char* start = pos_ + 1;
    const char* p = start;
    bool escaped = false;
    for (;;) {
        // Plain ASCII is the common case: eight bytes at a time, then one by one.
        while (end_ - p >= 8) {
            quint64 word;
            // memcpy because p may stand at any address, where a direct 64-bit read could be
            // misaligned.
            memcpy(&word, p, 8);
            if (isPlainWord(word))
                p += 8;
            else
                break;
        }
        while (p < end_ && uchar(*p) < 0x80 && *p != '"' && *p != '\\')
            ++p;
        if (p >= end_)
            return Fail(p);
        // The loops above stop only at a quote, a backslash or a byte of 0x80 and up, so these
        // three cases are complete.
        const char c = *p;
        if (c == '"')
            break;
        if (c == '\\') {
            // Noted so that decodeString can take its direct path when there was no escape.
            escaped = true;
            if (end_ - p < 2)
                return Fail(p);
            if (p[1] == 'u') {
                if (end_ - p < 6)
                    return Fail(p);
                for (int i = 2; i < 6; ++i) {
                    if (hexValue(p[i]) < 0)
                        return Fail(p);
                }
                p += 6;
            } else {
                // The pair is passed whole, so an escaped quote does not end the string. Which
                // letter follows the backslash is not checked.
                p += 2;
            }
            continue;
        }
        uint code = 0;
        const char* next = utf8Sequence(p, end_, &code);
        if (!next)
            return Fail(p);
        p = next;
    }
    pos_ = p + 1;
    pending_ = false;
    if (out)
        *out = decodeString(start, p, escaped);
    return true;
}

bool JsonScanner::ScanNumber(Number* out)
{
    const char* start = pos_;
    const char* p = pos_;
    bool isInt = true;
    if (p < end_ && *p == '-')
        ++p;
    // A leading zero stands alone: of 01 only the 0 is taken, and the 1 left over fails where a
    // comma or a bracket is due.
    if (p < end_ && *p == '0') {
        ++p;
    } else {
        while (p < end_ && isDigit(*p))
            ++p;
    }
    if (p < end_ && *p == '.') {
        isInt = false;
        ++p;
        while (p < end_ && isDigit(*p))
            ++p;
    }
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        isInt = false;
        ++p;
        if (p < end_ && (*p == '-' || *p == '+'))
            ++p;
        while (p < end_ && isDigit(*p))
            ++p;
    }
    // A number must be followed by something, as in Qt.
    if (p >= end_)
        return Fail(p);
    Number n;
    const bool negative = *start == '-';
    // The sign is not counted. A lone minus has 0 digits, misses the short path and fails in the
    // conversions below.
    const qsizetype digits = p - start - (negative ? 1 : 0);
    if (isInt && digits >= 1 && digits <= 18) {
        // Ids and counts: up to 18 digits always fit 64 bits, so they are
        // added up here rather than handed to the library (or, when skipped,
        // not converted at all).
        if (out) {
            qint64 v = 0;
            for (const char* q = start + (negative ? 1 : 0); q < p; ++q)
                v = v * 10 + (*q - '0');
            n.isInteger = true;
            n.integer = negative ? -v : v;
            n.value = double(n.integer);
            *out = n;
        }
        pos_ = p;
        pending_ = false;
        return true;
    }
    // Nineteen digits may or may not fit: 9223372036854775807 is kept as an integer, while
    // 9223372036854775808 is out of range and goes on as a double.
    if (isInt) {
        long long v = 0;
        const auto r = std::from_chars(start, p, v);
        if (r.ec == std::errc() && r.ptr == p) {
            n.isInteger = true;
            n.integer = v;
            n.value = double(v);
        }
    }
    if (!n.isInteger) {
        double d = 0;
        const auto r = std::from_chars(start, p, d);
        if (r.ec == std::errc::result_out_of_range) {
            if (!slowDouble(start, p, d))
                return Fail(start);
        } else if (r.ec != std::errc() || r.ptr != p) {
            // An exponent without digits ends here: in 1e the conversion stops after the 1 and
            // does not reach p.
            return Fail(start);
        }
        // A number written as non-zero that came out as zero is refused.
        if (d == 0) {
            // Only the digits before the exponent count: 0e5 is a true zero and passes, 1e-400 is
            // refused.
            for (const char* q = start; q < p && *q != 'e' && *q != 'E'; ++q) {
                if (*q >= '1' && *q <= '9')
                    return Fail(start);
            }
        }
        // Qt keeps a whole double that fits 64 bits as an integer.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && double(qint64(d)) == d) {
            // 1e3 arrives here and becomes the integer 1000. The range is tested before the cast
            // because converting a double that does not fit is undefined; the upper bound is
            // exclusive since 2^63 itself does not fit.
            n.isInteger = true;
            n.integer = qint64(d);
            n.value = double(n.integer);
        } else {
            n.value = d;
        }
    }
    pos_ = p;
    pending_ = false;
    if (out)
        *out = n;
    return true;
}

bool JsonScanner::ScanLiteral(const char* word, int size)
{
    // Qt wants one byte more than the word before it looks.
    if (end_ - pos_ < size + 1)
        return Fail(pos_);
    // A mismatch is reported at the byte that differs. What follows the word is left to the next
    // step: truex passes here and fails at the x.
    for (int i = 0; i < size; ++i) {
        if (pos_[i] != word[i])
            return Fail(pos_ + i);
    }
    pos_ += size;
    pending_ = false;
    return true;
}

// A value of another type is neither consumed nor a failure: it stays pending, and the caller may
// try another read or step on.
bool JsonScanner::ReadString(QString& out)
{
    return Peek() == Type::String && ScanString(&out);
}

// For comparing or storing a string without decoding it. The result points into the text like a
// member's key, so KeyText and KeyIs work on it too.
bool JsonScanner::ReadStringBytes(Key& out)
{
    if (Peek() != Type::String)
        return false;
    const char* open = pos_;
    if (!ScanString(nullptr))
        return false;
    out.data = open + 1;
    out.size = int(pos_ - open - 2);
    out.escaped = memchr(out.data, '\\', size_t(out.size)) != nullptr;
    return true;
}

bool JsonScanner::ReadNumber(Number& out)
{
    return Peek() == Type::Number && ScanNumber(&out);
}

bool JsonScanner::ReadBool(bool& out)
{
    if (Peek() != Type::Bool)
        return false;
    const bool t = *pos_ == 't';
    // Peek judged by the first letter alone; the rest of the word is checked here, and out is
    // untouched when it is wrong.
    if (!(t ? ScanLiteral("true", 4) : ScanLiteral("false", 5)))
        return false;
    out = t;
    return true;
}

bool JsonScanner::Skip()
{
    return SkipValue();
}

// Passes one value with everything inside it in a loop, not by recursion, so deep nesting costs no
// stack. In [1,{"a":2}] the depth goes 1, 2, 1, 0, and the return to the starting depth ends the
// skip. With no value pending it returns false without failing the scan.
bool JsonScanner::SkipValue()
{
    const int base = depth_;
    Key key;
    for (;;) {
        if (depth_ > base) {
            const int top = depth_ - 1;
            const bool object = kinds_[top / 64] & (quint64(1) << (top % 64));
            // Values are consumed further down, so pending_ is false here and these calls do not
            // come back into SkipValue.
            const bool more = object ? NextMember(key) : NextElement();
            if (failed_)
                return false;
            if (!more) {
                if (depth_ == base)
                    return true;
                // An inner container has closed; the loop goes on with the next entry of the one
                // around it.
                continue;
            }
        }
        bool ok = false;
        switch (Peek()) {
        case Type::Object:
        case Type::Array:
            ok = Open(*pos_);
            break;
        case Type::String:
            ok = ScanString(nullptr);
            break;
        case Type::Number:
            ok = ScanNumber(nullptr);
            break;
        case Type::Bool:
            ok = *pos_ == 't' ? ScanLiteral("true", 4) : ScanLiteral("false", 5);
            break;
        case Type::Null:
            ok = ScanLiteral("null", 4);
            break;
        case Type::Invalid:
            return false;
        }
        if (!ok)
            return false;
        // A plain value leaves the depth as it was and is done; a container just opened has raised
        // it and must still be walked.
        if (depth_ == base)
            return true;
    }
}

// Undefined stands for a failure or for no value waiting; a JSON null comes back as Null, so the
// two stay distinct.
QJsonValue JsonScanner::ReadValue()
{
    switch (Peek()) {
    case Type::String: {
        QString s;
        return ScanString(&s) ? QJsonValue(s) : QJsonValue(QJsonValue::Undefined);
    }
    case Type::Number: {
        const char* start = pos_;
        Number n;
        if (!ScanNumber(&n))
            return QJsonValue(QJsonValue::Undefined);
        // QJsonValue(qint64) goes through a double: beyond 2^53 only a
        // parsed value keeps every digit.
        const qint64 exact = qint64(1) << 53;
        // Up to 9007199254740992 either way, each integer has its own double, so the cheap
        // constructor loses nothing.
        if (!n.isInteger || (n.integer >= -exact && n.integer <= exact))
            return n.isInteger ? QJsonValue(n.integer) : QJsonValue(n.value);
        // 9007199254740993 would come back one lower through a double, so Qt parses its digits
        // instead. The brackets are needed because a document must have an array or object at its
        // top.
        const QByteArray wrapped = '[' + QByteArray(start, int(pos_ - start)) + ']';
        return QJsonDocument::fromJson(wrapped).array().at(0);
    }
    case Type::Bool: {
        bool b = false;
        return ReadBool(b) ? QJsonValue(b) : QJsonValue(QJsonValue::Undefined);
    }
    case Type::Null:
        return ScanLiteral("null", 4) ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonValue::Undefined);
    case Type::Object:
    case Type::Array: {
        const char* start = pos_;
        const bool object = *pos_ == '{';
        // The skip finds where the value ends and checks it, before Qt is given exactly that span.
        if (!SkipValue())
            return QJsonValue(QJsonValue::Undefined);
        // The span is checked JSON of its own: Qt builds the value.
        const QJsonDocument d
            = QJsonDocument::fromJson(QByteArray::fromRawData(start, int(pos_ - start)));
        return object ? QJsonValue(d.object()) : QJsonValue(d.array());
    }
    case Type::Invalid:
        break;
    }
    return QJsonValue(QJsonValue::Undefined);
}

JsonScanner JsonScanner::At(qsizetype offset) const
{
    // The text goes on to the end: a number or a word there needs the byte after it.
    JsonScanner s(begin_, end_ - begin_);
    // The offset must be that of a value's first byte, as no white space is skipped here. The new
    // scanner starts at depth 0 with that one value pending, and its error offsets still count
    // from the start of the whole text.
    s.pos_ = begin_ + offset;
    s.started_ = true;
    return s;
}

bool JsonScanner::AtEnd()
{
    // An unread value or an open container gives false without marking a failure; only leftover
    // bytes after the top value do that.
    if (failed_ || !started_ || pending_ || depth_ != 0)
        return false;
    SkipSpace();
    if (pos_ != end_)
        return Fail(pos_);
    return true;
}

// Works from the key's own span, so it may be called after the scanner has moved on, as long as
// the text lives.
QString JsonScanner::KeyText(const Key& key) const
{
    return decodeString(key.data, key.data + key.size, key.escaped);
}

bool JsonScanner::KeyIs(const Key& key, const char* name) const
{
    const size_t size = strlen(name);
    if (key.escaped)
        return KeyText(key) == QLatin1String(name, int(size));
    return size_t(key.size) == size && memcmp(key.data, name, size) == 0;
}
