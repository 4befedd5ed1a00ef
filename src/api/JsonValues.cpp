/*
 * Reads loosely typed JSON into C++ values, giving a default where the type or range does not fit,
 * either from a parsed QJsonObject or from a JsonScanner standing at the value. The range-checked
 * conversions at the top serve the 64-bit readers when a number is held as a double. Writing exact
 * ids takes two steps that belong together: JsonId hides the id in a marked string, and WriteJson
 * strips the marks once Qt has produced the text.
 */
#include "api/JsonValues.h"

#include "api/JsonScanner.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <limits>

bool DoubleToInt(double d, int& out)
{
    // -2^31 and 2^31 are exact doubles: the bounds are compared exactly.
    if (!std::isfinite(d) || d < -2147483648.0 || d >= 2147483648.0)
        return false;
    // The cast drops the fraction: 2147483647.5 passes the check and gives 2147483647. On failure
    // out keeps its old value.
    out = int(d);
    return true;
}

bool DoubleToInt64(double d, qint64& out)
{
    // The upper bound is 2^63 itself with >=, since 2^63 - 1 has no exact double and would round
    // up to it.
    if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return false;
    out = qint64(d);
    return true;
}

bool DoubleToUInt64(double d, quint64& out)
{
    // Everything above -1 is let in because the cast cuts toward zero: -0.5 gives 0.
    if (!std::isfinite(d) || d <= -1.0 || d >= 18446744073709551616.0)
        return false;
    out = quint64(d);
    return true;
}

QString ReadText(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

int ReadInt(const QJsonObject& o, const char* key, int fallback)
{
    // A missing key comes back as an Undefined value, which fails each type test below and ends at
    // the fallback.
    const QJsonValue v = o.value(QLatin1String(key));
    // A fraction or a number outside int gives the fallback, so 1.5 is not cut to 1.
    if (v.isDouble())
        return v.toInt(fallback);
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        return ok ? n : fallback;
    }
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return fallback;
}

namespace {

// A JSON number: whole numbers that fit 64 bits come exact (the variant
// keeps them beyond the double's 53 bits), anything else as a double.
bool exactInteger(const QJsonValue& v, qint64& out)
{
    const QVariant n = v.toVariant();
    if (n.userType() != QMetaType::LongLong)
        return false;
    out = n.toLongLong();
    return true;
}

} // namespace

quint64 ReadUInt64(const QJsonObject& o, const char* key)
{
    return UInt64Value(o.value(QLatin1String(key)));
}

quint64 UInt64Value(const QJsonValue& v)
{
    if (v.isDouble()) {
        qint64 exact = 0;
        // The cast wraps negatives: -1 becomes 18446744073709551615.
        if (exactInteger(v, exact))
            return quint64(exact);
        // Reached by numbers Qt holds as a double, such as 10000000000000000000, which is above
        // the signed range but fits unsigned. What fails that conversion is tried as signed; a
        // value too large for both gives 0.
        const double d = v.toDouble();
        quint64 unsignedValue = 0;
        if (DoubleToUInt64(d, unsignedValue))
            return unsignedValue;
        qint64 signedValue = 0;
        return DoubleToInt64(d, signedValue) ? quint64(signedValue) : 0;
    }
    if (v.isString()) {
        bool ok = false;
        const quint64 n = v.toString().toULongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

qint64 ReadId(const QJsonObject& o, const char* key)
{
    return IdValue(o.value(QLatin1String(key)));
}

qint64 IdValue(const QJsonValue& v)
{
    if (v.isDouble()) {
        qint64 n = 0;
        if (exactInteger(v, n))
            return n;
        // A fraction is cut, not refused: 12.7 reads as 12.
        return DoubleToInt64(v.toDouble(), n) ? n : 0;
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

bool ReadBool(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    // The match is exact and case-sensitive, so "TRUE" reads as false; for numbers anything but 0
    // is true, 0.5 included.
    if (v.isString())
        return v.toString() == QLatin1String("true") || v.toString() == QLatin1String("1");
    return false;
}

double ReadDouble(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().toDouble();
    return v.toDouble();
}

QJsonObject ReadObject(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

QJsonArray ReadArray(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toArray();
}

int ReadStrictInt(const QJsonObject& o, const char* key, int fallback)
{
    return o.value(QLatin1String(key)).toInt(fallback);
}

bool ReadStrictBool(const QJsonObject& o, const char* key, bool fallback)
{
    return o.value(QLatin1String(key)).toBool(fallback);
}

QString TextValue(JsonScanner& s)
{
    // The result of ReadString needs no test: for a value of another type it reads nothing and
    // text stays empty.
    QString text;
    s.ReadString(text);
    return text;
}

qint64 IdValue(JsonScanner& s)
{
    switch (s.Peek()) {
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        if (!s.ReadNumber(n))
            return 0;
        if (n.isInteger)
            return n.integer;
        qint64 out = 0;
        return DoubleToInt64(n.value, out) ? out : 0;
    }
    case JsonScanner::Type::String: {
        QString text;
        s.ReadString(text);
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        return ok ? n : 0;
    }
    // Nothing is consumed here; the scanner's next step passes over the value.
    default:
        return 0;
    }
}

int StrictIntValue(JsonScanner& s, int fallback)
{
    JsonScanner::Number n;
    // A number outside int, such as 5000000000, gives the fallback but has been consumed, while a
    // value of another type is still there to skip.
    if (s.Peek() != JsonScanner::Type::Number || !s.ReadNumber(n))
        return fallback;
    // Qt keeps every whole number that fits as an integer; a double is never a whole int.
    return n.isInteger && n.integer >= std::numeric_limits<int>::min()
            && n.integer <= std::numeric_limits<int>::max()
        ? int(n.integer)
        : fallback;
}

bool StrictBoolValue(JsonScanner& s, bool fallback)
{
    bool b = false;
    return s.Peek() == JsonScanner::Type::Bool && s.ReadBool(b) ? b : fallback;
}

bool NumberFlag(const QJsonValue& v)
{
    return v.toInt(0) != 0;
}

bool NumberFlagValue(JsonScanner& s)
{
    return StrictIntValue(s, 0) != 0;
}

namespace {
// Control characters that no id text holds; Qt escapes them as \u0001 / \u0002.
const QString kIdOpen = QStringLiteral("\x01zid:");
// The pattern in exactIds spells out both marks in escaped form, so a change here has to be made
// there too.
const QString kIdClose = QStringLiteral("\x02");
} // namespace

QJsonValue JsonId(qint64 id)
{
    // Until WriteJson has run this is a string, not a number: IdValue on it gives 0.
    return QJsonValue(kIdOpen + QString::number(id) + kIdClose);
}

QJsonArray JsonIds(const QVector<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(JsonId(id));
    return out;
}

namespace {

// The ids JsonId() marked, written back as bare numbers.
QByteArray exactIds(const QByteArray& text)
{
    // Text without a mark is returned as it is, sparing the regular expression and the conversions
    // to UTF-16 and back.
    if (!text.contains("\\u0001zid:"))
        return text;
    static const QRegularExpression marker(QStringLiteral(R"("\\u0001zid:(-?\d+)\\u0002")"));
    return QString::fromUtf8(text).replace(marker, QStringLiteral("\\1")).toUtf8();
}

} // namespace

QByteArray WriteJson(const QJsonObject& object, bool compact)
{
    // The marks are replaced only in the finished text, after the last point where Qt could pass
    // the id through a double.
    return exactIds(QJsonDocument(object).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented));
}

QByteArray WriteJson(const QJsonArray& array, bool compact)
{
    return exactIds(QJsonDocument(array).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented));
}
