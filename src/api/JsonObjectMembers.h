#pragma once

#include "api/JsonValues.h"
#include "api/ReplyObjects.h"

#include <QJsonArray>
#include <QJsonObject>

// A QJsonObject read by the rules JsonMembers reads the text by, under the
// same names: a reader written once for both (a template over the two)
// reads a parsed object and a scanned one alike.
class JsonObjectMembers
{
public:
    explicit JsonObjectMembers(const QJsonObject& object) : o_(object) { }

    bool IsEmpty() const { return o_.isEmpty(); }
    bool Holds(const char* key) const
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        return !v.isUndefined() && !v.isNull();
    }
    QString Text(const char* key) const { return ReadText(o_, key); }
    qint64 Id(const char* key) const { return ReadIdKey(o_, key); }
    int StrictInt(const char* key, int fallback = 0) const { return ReadStrictInt(o_, key, fallback); }
    bool StrictBool(const char* key, bool fallback) const { return ReadStrictBool(o_, key, fallback); }
    QString Loose(const char* key) const { return LooseText(o_.value(QLatin1String(key))); }
    JsonObjectMembers Object(const char* key) const { return JsonObjectMembers(ReadObject(o_, key)); }
    template<class Each> void EachObject(const char* key, Each each) const
    {
        for (const QJsonValue& v : ReadArray(o_, key)) {
            if (!each(JsonObjectMembers(v.toObject())))
                return;
        }
    }

private:
    QJsonObject o_;
};
