#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QJsonValue;

// A pull reader over the UTF-8 bytes of a reply, for the bulk readers that
// would otherwise pay for a whole QJsonDocument and then copy every value out
// of it. It accepts exactly what QJsonDocument::fromJson accepts (Qt's lax
// points included: a raw control character in a string, an unknown escape
// read as the character itself, "1." and ".5" as numbers) and reads values
// as the QJsonValue of the same bytes would give them.
//
// The caller walks the text: EnterObject/NextMember, EnterArray/NextElement,
// and reads or skips each value; a value not read before the next step is
// skipped. Any fault stops the reader: every later step fails and Failed()
// tells where. Nothing recurses; nesting deeper than Qt's limit is a fault.
class JsonScanner
{
public:
    enum class Type { Invalid, Object, Array, String, Number, Bool, Null };

    // A member's key as it stands in the text, between its quotes.
    struct Key
    {
        const char* data = nullptr;
        int size = 0;
        bool escaped = false; // holds a backslash: compare its decoded text
    };

    // A number as Qt keeps it: a whole number that fits 64 bits is exact,
    // anything else a double.
    struct Number
    {
        bool isInteger = false;
        qint64 integer = 0;
        double value = 0;
    };

    // The bytes are not copied: they must outlive the reader.
    JsonScanner(const char* data, qsizetype size);
    explicit JsonScanner(const QByteArray& text);

    // Checks the whole text as QJsonDocument::fromJson does (an object or an
    // array at the top, nothing but white space after it).
    static bool Validate(const QByteArray& text, qsizetype* errorOffset = nullptr);

    // The type of the value the reader stands at; Invalid on a fault.
    Type Peek();
    bool EnterObject();
    // In an object: true with the next member's key, standing at its value;
    // false at the object's end (or on a fault), which it leaves.
    bool NextMember(Key& key);
    bool EnterArray();
    // In an array: true standing at the next element; false at its end.
    bool NextElement();

    // Each reads the value it stands at when it is of its type; otherwise it
    // reads nothing and returns false (the value is still there to skip).
    bool ReadString(QString& out);
    bool ReadNumber(Number& out);
    bool ReadBool(bool& out);
    // A string as it stands between its quotes, checked but not decoded
    // (in the form of a key): for a writer that copies plain text as it is.
    bool ReadStringBytes(Key& out);
    // Skips one value of any type, checking it, building nothing.
    bool Skip();
    // The value as a QJsonValue of its own: the slow path for custom readers.
    QJsonValue ReadValue();

    // A reader of its own standing at the value that begins at offset: one
    // this reader has passed over, so it is known to be sound. It reads that
    // value (an object or an array to its end) and nothing after it: a
    // second pass over a member whose meaning a later member decides.
    JsonScanner At(qsizetype offset) const;

    // After the top-level value: true when only white space is left.
    bool AtEnd();

    // The decoded text of a key.
    QString KeyText(const Key& key) const;
    // Whether a key's text is the ASCII name (escapes in the key decoded).
    bool KeyIs(const Key& key, const char* name) const;

    bool Failed() const { return failed_; }
    qsizetype ErrorOffset() const { return error_; }
    qsizetype Offset() const { return pos_ - begin_; }
    qsizetype Size() const { return end_ - begin_; }

    // Qt's limit of nested arrays and objects.
    static constexpr int kMaxDepth = 1024;

private:
    bool Fail(const char* at);
    void SkipSpace();
    bool Settle(); // skips the pending value a caller left unread
    bool Open(char bracket);
    bool ScanString(QString* out); // at the opening quote
    bool ScanNumber(Number* out);
    bool ScanLiteral(const char* word, int size);
    bool SkipValue();

    const char* begin_;
    const char* pos_;
    const char* end_;
    qsizetype error_ = -1;
    bool failed_ = false;
    bool started_ = false;
    bool pending_ = false; // a member's or element's value is there to read
    bool first_ = false; // the current container has no element yet
    int depth_ = 0;
    // One bit per open container: set for an object.
    quint64 kinds_[kMaxDepth / 64 + 1] = {};
};
