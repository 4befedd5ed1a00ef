#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

class JsonScanner;

// The value readers every reply parser uses. A missing key or a value of
// another type gives the default; none of them fails.
QString ReadText(const QJsonObject& o, const char* key);
int ReadInt(const QJsonObject& o, const char* key, int fallback = 0);
// 64-bit ids: a JSON number or a decimal text; 0 when it does not fit.
qint64 ReadId(const QJsonObject& o, const char* key);
// Unsigned: a negative whole number that fits 64 bits reads as its two's
// complement (ids the service wrote signed); 0 when it does not fit.
quint64 ReadUInt64(const QJsonObject& o, const char* key);
// The same for a value standing alone (an element of an id list).
qint64 IdValue(const QJsonValue& v);
quint64 UInt64Value(const QJsonValue& v);
bool ReadBool(const QJsonObject& o, const char* key);
double ReadDouble(const QJsonObject& o, const char* key);
QJsonObject ReadObject(const QJsonObject& o, const char* key);
QJsonArray ReadArray(const QJsonObject& o, const char* key);
// Only a JSON number that is a whole int counts; a boolean, a text or a
// missing key gives the fallback (for keys where true or "1" must not read as 1).
int ReadStrictInt(const QJsonObject& o, const char* key, int fallback = 0);
// Only a JSON boolean counts; any other value or a missing key gives the fallback.
bool ReadStrictBool(const QJsonObject& o, const char* key, bool fallback);
// A number flag: a whole number other than 0 is true; true, "1", 1.5 or
// nothing is false.
bool NumberFlag(const QJsonValue& v);

// The same rules for the value a scanner stands at, as the QJsonValue of
// the same bytes reads (toString, IdValue, toInt, toBool); a value of
// another type is left for the scanner to skip.
QString TextValue(JsonScanner& s);
qint64 IdValue(JsonScanner& s);
int StrictIntValue(JsonScanner& s, int fallback);
bool StrictBoolValue(JsonScanner& s, bool fallback);
bool NumberFlagValue(JsonScanner& s);

// Range-checked conversions of a number: false when it is not finite or lies
// outside the target type; the whole part otherwise. A value beyond the
// type reads as absent, never as whatever an overflowing cast makes of it.
bool DoubleToInt(double d, int& out);
bool DoubleToInt64(double d, qint64& out);
bool DoubleToUInt64(double d, quint64& out);

// Qt writes JSON numbers through a double, which rounds ids above 2^53.
// An id made with JsonId() and written with WriteJson() stays exact.
QJsonValue JsonId(qint64 id);
QJsonArray JsonIds(const QVector<qint64>& ids);
QByteArray WriteJson(const QJsonObject& object, bool compact = false);
QByteArray WriteJson(const QJsonArray& array, bool compact = false);
