#pragma once

// A canonical text of a JSON tree, made once through QJsonDocument's values
// and once straight from the scanner, so that the two readers can be
// compared on the same bytes (the scanner's tests and its fuzz target).

#include "api/JsonScanner.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QVariant>

inline void dumpText(const QString& s, QByteArray& out)
{
    out += 's' + QByteArray::number(s.size()) + ':'
        + QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2).toHex() + ';';
}

inline void dumpMembers(const QMap<QByteArray, QByteArray>& members, QByteArray& out)
{
    out += '{';
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        out += it.key() + ':' + it.value() + ',';
    out += '}';
}

// Canonical text of a value: exact integers told from doubles, strings by
// their UTF-16 units, object members sorted by that text (one per key).
inline void dump(const QJsonValue& v, QByteArray& out)
{
    switch (v.type()) {
    case QJsonValue::Null:
        out += 'n';
        break;
    case QJsonValue::Bool:
        out += v.toBool() ? 't' : 'f';
        break;
    case QJsonValue::Double: {
        const QVariant n = v.toVariant();
        if (n.userType() == QMetaType::LongLong) {
            out += 'i' + QByteArray::number(n.toLongLong());
        } else {
            const double d = v.toDouble();
            out += 'd' + QByteArray(reinterpret_cast<const char*>(&d), sizeof d).toHex();
        }
        break;
    }
    case QJsonValue::String:
        dumpText(v.toString(), out);
        break;
    case QJsonValue::Array:
        out += '[';
        for (const QJsonValue& e : v.toArray()) {
            dump(e, out);
            out += ',';
        }
        out += ']';
        break;
    case QJsonValue::Object: {
        QMap<QByteArray, QByteArray> members;
        const QJsonObject o = v.toObject();
        for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
            QByteArray k;
            QByteArray value;
            dumpText(it.key(), k);
            dump(it.value(), value);
            members.insert(k, value);
        }
        dumpMembers(members, out);
        break;
    }
    case QJsonValue::Undefined:
        out += 'u';
        break;
    }
}

// Qt 5.15 sorts an object's members with a sort that is not stable for
// more than a few members: which of two members with one key it keeps then
// depends on where they stand. The scanner keeps the last, as Qt does for a
// small object; values of a larger object with a repeated key are not compared.
inline bool ambiguousDuplicate = false;

// The same text straight from the scanner (a later key replaces an earlier one).
inline bool scanDump(JsonScanner& s, QByteArray& out)
{
    switch (s.Peek()) {
    case JsonScanner::Type::Object: {
        s.EnterObject();
        QMap<QByteArray, QByteArray> members;
        JsonScanner::Key key;
        int count = 0;
        while (s.NextMember(key)) {
            QByteArray k;
            QByteArray value;
            dumpText(s.KeyText(key), k);
            if (!scanDump(s, value))
                return false;
            members.insert(k, value);
            ++count;
        }
        if (count != members.size() && count > 6)
            ambiguousDuplicate = true;
        dumpMembers(members, out);
        return !s.Failed();
    }
    case JsonScanner::Type::Array:
        s.EnterArray();
        out += '[';
        while (s.NextElement()) {
            if (!scanDump(s, out))
                return false;
            out += ',';
        }
        out += ']';
        return !s.Failed();
    case JsonScanner::Type::String: {
        QString t;
        if (!s.ReadString(t))
            return false;
        dumpText(t, out);
        return true;
    }
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        if (!s.ReadNumber(n))
            return false;
        if (n.isInteger)
            out += 'i' + QByteArray::number(n.integer);
        else
            out += 'd' + QByteArray(reinterpret_cast<const char*>(&n.value), sizeof n.value).toHex();
        return true;
    }
    case JsonScanner::Type::Bool: {
        bool b = false;
        if (!s.ReadBool(b))
            return false;
        out += b ? 't' : 'f';
        return true;
    }
    case JsonScanner::Type::Null:
        if (!s.ReadValue().isNull())
            return false;
        out += 'n';
        return true;
    case JsonScanner::Type::Invalid:
        break;
    }
    return false;
}
