#pragma once

// The readings and objects that many chat, feed, note and vote replies share:
// one way to read an id, a count, a file object with its thumbnail and the
// short vote summary, wherever they stand.

#include "api/JsonScanner.h"
#include "api/JsonValues.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

class JsonMembers;
class file_info;
struct vote_info;

// An id: a JSON number (rounded) or a text of decimal digits, as an unsigned
// 64-bit value kept in a signed field (-1 stays -1); true reads as 1;
// anything else as 0.
qint64 IdReading(const QJsonValue& v);
inline qint64 ReadIdKey(const QJsonObject& o, const char* key)
{
    return IdReading(o.value(QLatin1String(key)));
}
// As an id, but -1 when the key is absent or null.
qint64 ReadIdOrNone(const QJsonObject& o, const char* key);
// As an id, cut to an unsigned 32-bit value.
unsigned int ReadCount(const QJsonObject& o, const char* key);
// True only for the number 1.
bool ReadFlag(const QJsonObject& o, const char* key);
bool FlagReading(const QJsonValue& v);
// A text as it is, a number as its decimal text, true and false as words.
QString LooseText(const QJsonValue& v);
// Each element read as an id, in order; anything but an array is empty.
QVector<qint64> IdArray(const QJsonValue& v);
// The same four for the value a scanner stands at, as the QJsonValue of the
// same bytes reads; a value of another kind is left for the scanner to skip.
qint64 IdReading(JsonScanner& s);
bool FlagReading(JsonScanner& s);
QString LooseText(JsonScanner& s);
QVector<qint64> IdArray(JsonScanner& s);
// "12|34||x": empty parts skipped, a part that is no number gives 0.
QVector<qint64> SplitIdText(const QString& text);
// Unicode characters, a surrogate pair counting once.
int CodePointCount(const QString& text);
// The text was cut short by the service: fewer characters than its length.
inline bool IsCutShort(const QString& text, qint64 length)
{
    return CodePointCount(text) < length;
}

// The keys of a file object a reply reads beside the common ones
// ("id", "owner", "type", "name", "size", "thumbnail").
enum FileKey : unsigned {
    FileCreated = 1u << 0,
    FileMsg = 1u << 1,
    FileUser = 1u << 2,
    FileFeed = 1u << 3,
    FileReply = 1u << 4,
    FileFeedGroup = 1u << 5,
    FileGroupName = 1u << 6,
    FileParent = 1u << 7,
    FileRoom = 1u << 8,
};
// Reads one file object into a file whose context fields the caller has set.
void ReadFileObject(const QJsonObject& o, file_info& file, unsigned keys = 0);
// The same from an object's members in the text.
void ReadFileObject(const JsonMembers& o, file_info& file, unsigned keys = 0);
// A picture's place and size ("host", "path", "width", "height": a
// thumbnail, a group's cover) from a scanner at its value. An absent key
// reads as the empty value, so each cover starts empty: the last of a
// repeated key counts.
template<class Cover> void ScanCover(JsonScanner& s, Cover& c)
{
    c.host.clear();
    c.path.clear();
    c.width = 0;
    c.height = 0;
    if (!s.EnterObject())
        return;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        if (s.KeyIs(key, "host"))
            c.host = TextValue(s);
        else if (s.KeyIs(key, "path"))
            c.path = TextValue(s);
        else if (s.KeyIs(key, "width"))
            c.width = StrictIntValue(s, 0);
        else if (s.KeyIs(key, "height"))
            c.height = StrictIntValue(s, 0);
    }
}
// The short vote summary of a feed, message or note; nothing when "vote" is
// not an object with keys.
void ReadVoteSummary(const QJsonValue& vote, vote_info& out);
// The same from a scanner standing at the vote's value.
void ReadVoteSummary(JsonScanner& vote, vote_info& out);
// A vote as a new message or post carries it: every field, the lists empty
// when the vote has no items or options.
QJsonObject VoteObject(const vote_info& vote);
// The object as QJsonDocument::toJson writes it indented, made straight as
// text: the extras of every message of a page are kept in this form. A
// whole number beyond 2^53 keeps all its digits, where Qt rounds it.
QString IndentedJsonText(const QJsonObject& object);
// The same text of an object read from the reply's bytes (JsonTree), with
// its keys in Qt's order and a repeated key once, as the QJsonObject of the
// same bytes holds them.
QString IndentedJsonText(const JsonMembers& object);
