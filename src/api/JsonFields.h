#pragma once

#include "api/JsonScanner.h"
#include "api/JsonValues.h"

#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <QVector>

#include <array>
#include <cstring>
#include <initializer_list>

// Reads the members of a JSON object into a record in one pass over the
// object: each member's key is found in the table, and its value stored in
// the record's field by the shared value rules (JsonValues.h). For records
// of many fields read in bulk (an organisation of thousands of members) this
// costs a fraction of one lookup per field. Keys the table does not name are
// skipped; fields whose key is absent keep what the record held.
template<class Record> class JsonFields
{
public:
    using Custom = void (*)(const QJsonValue&, Record&);
    // A custom reader's scanner form, for a value worth reading without a QJsonValue.
    using ScanCustom = void (*)(JsonScanner&, Record&);

    class Field
    {
    public:
        // Text of a string value; any other value reads as empty.
        static Field Text(const char* key, QString Record::*member) { return Field(key, member); }
        // A 64-bit id: a whole number or a decimal text; 0 when it does not fit.
        static Field Id(const char* key, qint64 Record::*member) { return Field(key, member); }
        // Only a JSON number that is a whole int counts; anything else reads as 0.
        static Field StrictInt(const char* key, int Record::*member) { return Field(key, member); }
        // Only a JSON boolean counts; anything else reads as the fallback.
        static Field StrictBool(const char* key, bool Record::*member, bool fallback)
        {
            Field f(key, member);
            f.fallback_ = fallback;
            return f;
        }
        // A number flag (NumberFlag in JsonValues.h): a whole number other than 0 is true.
        static Field NumberFlag(const char* key, bool Record::*member)
        {
            Field f(key, member);
            f.kind_ = Kind::NumberFlag;
            return f;
        }
        static Field Read(const char* key, Custom read) { return Field(key, read); }
        // Both forms of one rule: the scanner path calls scan.
        static Field Read(const char* key, Custom read, ScanCustom scan)
        {
            Field f(key, read);
            f.scan_ = scan;
            return f;
        }

    private:
        friend class JsonFields;
        enum class Kind { Text, Id, StrictInt, StrictBool, NumberFlag, Custom };
        Field(const char* key, QString Record::*m) : key_(key), kind_(Kind::Text), text_(m) { }
        Field(const char* key, qint64 Record::*m) : key_(key), kind_(Kind::Id), id_(m) { }
        Field(const char* key, int Record::*m) : key_(key), kind_(Kind::StrictInt), int_(m) { }
        Field(const char* key, bool Record::*m) : key_(key), kind_(Kind::StrictBool), bool_(m) { }
        Field(const char* key, Custom read) : key_(key), kind_(Kind::Custom), custom_(read) { }

        QLatin1String key_;
        Kind kind_;
        bool fallback_ = false;
        QString Record::*text_ = nullptr;
        qint64 Record::*id_ = nullptr;
        int Record::*int_ = nullptr;
        bool Record::*bool_ = nullptr;
        Custom custom_ = nullptr;
        ScanCustom scan_ = nullptr;
    };

    JsonFields(std::initializer_list<Field> fields) : fields_(fields)
    {
        for (int i = 0; i < fields_.size(); ++i) {
            const QLatin1String key = fields_.at(i).key_;
            int& slot = first_[Bucket(key.size(), key.at(0).unicode(), key.at(key.size() - 1).unicode())];
            // A chain through next_: the buckets are few, the keys of one record fewer.
            next_.append(slot);
            slot = i;
        }
    }

    void Read(const QJsonObject& object, Record& record) const
    {
        for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it) {
            if (const Field* field = Find(it.key()))
                Store(*field, it.value(), record);
        }
    }

    // The same from a scanner that has just entered an object, up to the
    // object's end: the same rules, without a QJsonObject. A custom reader
    // gets a QJsonValue of its member alone. Returns the number of members.
    int Read(JsonScanner& scanner, Record& record) const
    {
        int members = 0;
        JsonScanner::Key key;
        while (scanner.NextMember(key)) {
            ++members;
            ReadMember(scanner, key, record);
        }
        return members;
    }

    // One member the scanner stands at: read when the table names its key
    // (true), else left for the scanner to skip.
    bool ReadMember(JsonScanner& scanner, const JsonScanner::Key& key, Record& record) const
    {
        // Table keys are ASCII: a key without escapes compares as bytes.
        const Field* field = key.escaped ? Find(scanner.KeyText(key)) : Find(key.data, key.size);
        if (!field)
            return false;
        Store(*field, scanner, record);
        return true;
    }

private:
    static constexpr int kBuckets = 64;
    static int Bucket(int size, ushort first, ushort last)
    {
        return (size * 7 + first * 3 + last) & (kBuckets - 1);
    }

    // Compares code units directly: this runs for every member of every
    // element, and a call into the string library costs more than the test.
    const Field* Find(const QString& key) const
    {
        const int size = key.size();
        if (size == 0)
            return nullptr;
        const QChar* k = key.constData();
        for (int i = first_[Bucket(size, k[0].unicode(), k[size - 1].unicode())]; i >= 0; i = next_.at(i)) {
            const Field& f = fields_.at(i);
            if (f.key_.size() != size)
                continue;
            const char* c = f.key_.data();
            int n = 0;
            while (n < size && k[n].unicode() == uchar(c[n]))
                ++n;
            if (n == size)
                return &f;
        }
        return nullptr;
    }

    const Field* Find(const char* k, int size) const
    {
        if (size == 0)
            return nullptr;
        for (int i = first_[Bucket(size, uchar(k[0]), uchar(k[size - 1]))]; i >= 0; i = next_.at(i)) {
            const Field& f = fields_.at(i);
            if (f.key_.size() == size && memcmp(f.key_.data(), k, size_t(size)) == 0)
                return &f;
        }
        return nullptr;
    }

    static void Store(const Field& f, const QJsonValue& v, Record& r);
    static void Store(const Field& f, JsonScanner& s, Record& r);

    QVector<Field> fields_;
    QVector<int> next_;
    std::array<int, kBuckets> first_ = filledWith(-1);

    static std::array<int, kBuckets> filledWith(int value)
    {
        std::array<int, kBuckets> a {};
        a.fill(value);
        return a;
    }
};

template<class Record> void JsonFields<Record>::Store(const Field& f, const QJsonValue& v, Record& r)
{
    switch (f.kind_) {
    case Field::Kind::Text:
        r.*f.text_ = v.toString();
        break;
    case Field::Kind::Id:
        r.*f.id_ = IdValue(v);
        break;
    case Field::Kind::StrictInt:
        r.*f.int_ = v.toInt(0);
        break;
    case Field::Kind::StrictBool:
        r.*f.bool_ = v.toBool(f.fallback_);
        break;
    case Field::Kind::NumberFlag:
        r.*f.bool_ = ::NumberFlag(v);
        break;
    case Field::Kind::Custom:
        f.custom_(v, r);
        break;
    }
}

template<class Record> void JsonFields<Record>::Store(const Field& f, JsonScanner& s, Record& r)
{
    switch (f.kind_) {
    case Field::Kind::Text:
        r.*f.text_ = TextValue(s);
        break;
    case Field::Kind::Id:
        r.*f.id_ = IdValue(s);
        break;
    case Field::Kind::StrictInt:
        r.*f.int_ = StrictIntValue(s, 0);
        break;
    case Field::Kind::StrictBool:
        r.*f.bool_ = StrictBoolValue(s, f.fallback_);
        break;
    case Field::Kind::NumberFlag:
        r.*f.bool_ = NumberFlagValue(s);
        break;
    case Field::Kind::Custom:
        if (f.scan_)
            f.scan_(s, r);
        else
            f.custom_(s.ReadValue(), r);
        break;
    }
}

// The elements of the list a reply keeps under a path of object keys
// ({"result", "todoList"}), read from a scanner at the reply's top: each
// stands at one element (of any type). As in the object path, the last of a
// repeated key counts: restart runs first and again at every repetition, so
// the caller drops what an earlier one gave.
template<class Restart, class Each>
void ScanListAt(JsonScanner& s, std::initializer_list<const char*> path, Restart restart, Each each)
{
    restart();
    const char* const* key = path.begin();
    const char* const* last = path.end() - 1;
    // One level of the path per object entered; a level's later repetition
    // is met after the earlier one is read to its end.
    auto scanLevel = [&](auto& self, int at) -> void {
        if (!s.EnterObject())
            return;
        JsonScanner::Key k;
        while (s.NextMember(k)) {
            if (!s.KeyIs(k, key[at]))
                continue;
            restart();
            if (key + at == last) {
                if (s.EnterArray()) {
                    while (s.NextElement())
                        each(s);
                }
            } else {
                self(self, at + 1);
            }
        }
    };
    scanLevel(scanLevel, 0);
}
