#include "api/JsonValues.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

QString ReadText(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

int ReadInt(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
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

quint64 ReadUInt64(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble()) {
        // The variant keeps integers exact beyond the double's 53 bits.
        const QVariant n = v.toVariant();
        if (n.userType() == QMetaType::Double)
            return n.toDouble() >= 0 ? quint64(n.toDouble()) : quint64(qint64(n.toDouble()));
        return n.toULongLong();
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
    return qint64(ReadUInt64(o, key));
}

bool ReadBool(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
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

namespace {
// Control characters that no id text holds; Qt escapes them as \u0001 / \u0002.
const QString kIdOpen = QStringLiteral("\x01zid:");
const QString kIdClose = QStringLiteral("\x02");
} // namespace

QJsonValue JsonId(qint64 id)
{
    return QJsonValue(kIdOpen + QString::number(id) + kIdClose);
}

QJsonArray JsonIds(const QVector<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(JsonId(id));
    return out;
}

QByteArray WriteJson(const QJsonObject& object, bool compact)
{
    const QByteArray text
        = QJsonDocument(object).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    if (!text.contains("\\u0001zid:"))
        return text;
    static const QRegularExpression marker(QStringLiteral(R"("\\u0001zid:(-?\d+)\\u0002")"));
    return QString::fromUtf8(text).replace(marker, QStringLiteral("\\1")).toUtf8();
}
