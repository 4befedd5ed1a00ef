#include "JsonScrambler.h"
#include "TestMain.h"
#include "api/ApiBinding.h"
#include "api/JsonMembers.h"
#include "api/JsonScanner.h"
#include "api/JsonTree.h"
#include "api/MessageReaders.h"
#include "api/ReplyObjects.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

// Slashes of URLs inside raw strings are written as "\/": moc reads two
// slashes there as the start of a comment and loses the class.

namespace {

QJsonValue json(const QByteArray& text)
{
    // Wrapped so that any JSON value, not only objects and arrays, can be written.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
    if (!doc.isArray())
        qFatal("bad test JSON: %s", text.constData());
    return doc.array().first();
}

// A button as one comparable line: version|type|id|button text|response text|url.
QString describe(const extra_button_info& b)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(b.version)
        .arg(b.type, b.id, b.button_text, b.response_text, b.url);
}

QStringList describe(const QVector<extra_button_info>& buttons)
{
    QStringList lines;
    for (const extra_button_info& b : buttons)
        lines << describe(b);
    return lines;
}

extras_info fromMessage(const QJsonObject& message, const extras_info& start = extras_info())
{
    extras_info extras = start;
    Zentroapi::ParseMessageExtras(message, &extras);
    return extras;
}

extras_info fromExtras(const QByteArray& extras)
{
    return fromMessage(QJsonObject { { "msg", 1 }, { "extras", json(extras) } });
}

QString indented(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject v1Button(const QString& text)
{
    return { { "text", text }, { "type", "text" } };
}

QJsonObject v2Button(const QString& text)
{
    return { { "id", text }, { "type", "text" }, { "button_text", text }, { "response_text", text } };
}

QJsonArray buttons(int usable, bool interleaveUnusable, const QString& prefix, int version)
{
    const QJsonObject unusable = version == 1 ? QJsonObject { { "text", "" }, { "type", "text" } }
                                              : QJsonObject { { "type", "text" }, { "button_text", "x" } };
    QJsonArray list;
    for (int i = 0; i < usable; ++i) {
        if (interleaveUnusable)
            list.append(unusable);
        const QString text = prefix + QString::number(i);
        list.append(version == 1 ? v1Button(text) : v2Button(text));
    }
    return list;
}

QStringList buttonTexts(const QVector<extra_button_info>& list)
{
    QStringList texts;
    for (const extra_button_info& b : list)
        texts << b.button_text;
    return texts;
}

QStringList expectedTexts(const QString& prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << prefix + QString::number(i);
    return texts;
}

// Version objects used by the form tables; each leaves a recognisable button.
const QByteArray kV1A = R"({"type":"answer","msg_buttons":[{"text":"A","type":"text"}]})";
const QByteArray kV1B = R"({"type":"answer","msg_buttons":[{"text":"B","type":"text"}]})";
const QByteArray kV2C
    = R"({"type":"bot","message_buttons":[{"id":"c","type":"url","button_text":"C","url":"https:\/\/c.example"}]})";
const QByteArray kV2D = R"({"type":"bot","message_buttons":[{"id":"d","type":"text","button_text":"D",)"
                        R"("response_text":"d!"}]})";
const QString kA = "1|text||A|A|";
const QString kB = "1|text||B|B|";
const QString kC = "2|url|c|C||https://c.example";
const QString kD = "2|text|d|D|d!|";

// The same version object as an element of the array form.
QByteArray element(int version, const QByteArray& object)
{
    return "{\"version\":" + QByteArray::number(version) + "," + object.mid(1);
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZENTRO_FIXTURE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every field a page of messages fills, one line a message.
QStringList dumpPage(const get_messages_Ret& r)
{
    QStringList lines;
    const auto ids = [](const QVector<qint64>& list) {
        QStringList texts;
        for (qint64 id : list)
            texts << QString::number(id);
        return texts.join(',');
    };
    for (const msg_info& m : r.msgs) {
        const file_info& f = m.file;
        const msg_parent_info& p = m.parentMsg;
        const extras_info& e = m.extras;
        QStringList options;
        for (const vote_option_info& o : m.vote.voteOptionInfoList)
            options << o.optionType + '/' + o.status;
        lines << QStringList { QString::number(m.team), QString::number(m.room), QString::number(m.msg),
                               QString::number(m.user), QString::number(m.type), QString::number(m.len),
                               m.content, m.tagfeeds, QString::number(m.fromuser), QString::number(m.created),
                               ids(m.users), QString::number(m.isTruncated) }
                     .join('|')
            << QStringList { f.id, QString::number(f.owner), QString::number(f.type), f.name,
                             QString::number(f.size), QString::number(f.msg), QString::number(f.room),
                             f.thumbnail.host, f.thumbnail.path, QString::number(f.thumbnail.width),
                             QString::number(f.thumbnail.height) }
                   .join('|')
            << QStringList { QString::number(p.msg), QString::number(p.user), QString::number(p.type),
                             QString::number(p.len), p.content, QString::number(p.created), p.tagfeeds,
                             QString::number(p.existence), QString::number(p.isTruncated) }
                   .join('|')
            << QStringList { QString::number(e.version), e.type, describe(e.scroll_buttons).join(';'),
                             describe(e.msgButtons).join(';'), describe(e.inputButtons).join(';'),
                             QString::number(e.calendar), QString::number(e.range),
                             QString::number(e.textInput), e.id }
                   .join('|')
            << e.json
            << QStringList { QString::number(m.vote.voteSeq), QString::number(m.vote.userSeq), m.vote.title,
                             QString::number(m.vote.endTime), m.vote.status, options.join(';') }
                   .join('|');
    }
    return lines;
}

// Pages of messages of the shapes the reader knows, scrambled: wrong types,
// escapes in keys and texts, repeated keys, keys whose order differs between
// UTF-8 and UTF-16, numbers at the edges, extras in both forms, objects of
// more than 16 members that repeat a key (where Qt keeps an earlier value),
// and extras nested around the depth where the text falls back to Qt.
class MessageScrambler : JsonScrambler
{
public:
    explicit MessageScrambler(quint32 seed) : JsonScrambler(seed) { }

    QByteArray Page()
    {
        QList<QByteArray> top;
        top << key("msgs") + ":" + messages();
        if (chance(5))
            top << key("msgs") + ":" + messages();
        if (chance(10))
            top << "\"next\":" + value();
        shuffle(top);
        return "{" + join(top) + "}";
    }

    // An "extras" value alone.
    QByteArray Extras() { return extras(); }

private:
    QByteArray messages()
    {
        if (chance(3))
            return value();
        QList<QByteArray> list;
        const int n = int(random_.bounded(5));
        for (int i = 0; i < n; ++i)
            list << (chance(95) ? message() : value());
        return "[" + join(list) + "]";
    }

    QByteArray message()
    {
        static const char* const kPlain[]
            = { "msg", "user", "type", "len", "content", "tagfeeds", "fromuser", "created" };
        QList<QByteArray> members;
        for (const char* k : kPlain) {
            if (chance(80))
                members << key(k) + ":" + value();
        }
        if (chance(50))
            members << key("users") + ":" + (chance(80) ? list() : value());
        if (chance(50))
            members << key("file") + ":" + file();
        if (chance(30))
            members << key("parentMsg") + ":" + parent();
        if (chance(80))
            members << key("extras") + ":" + extras();
        if (chance(30))
            members << key("vote") + ":" + vote();
        // The message itself repeats a key only where Qt keeps the last (16 members or fewer).
        while (chance(15) && members.size() < 16)
            members << key(kPlain[random_.bounded(int(std::size(kPlain)))]) + ":" + value();
        shuffle(members);
        return "{" + join(members) + "}";
    }

    QByteArray file()
    {
        if (chance(10))
            return value();
        return object({ { "id", text() },
                        { "owner", value() },
                        { "type", pick({ "\"normal\"", "\"image\"", "\"video\"", "\"folder\"", "1" }) },
                        { "name", text() },
                        { "size", value() },
                        { "msg", value() },
                        { "thumbnail",
                          chance(20) ? value()
                                     : object({ { "host", text() },
                                                { "path", text() },
                                                { "width", value() },
                                                { "height", value() } }) } });
    }

    QByteArray parent()
    {
        if (chance(10))
            return value();
        return object({ { "msg", value() },
                        { "user", value() },
                        { "type", value() },
                        { "len", value() },
                        { "content", text() },
                        { "created", value() },
                        { "tagfeeds", text() },
                        { "existence", value() } });
    }

    QByteArray vote()
    {
        if (chance(10))
            return value();
        QList<QByteArray> options;
        for (int i = int(random_.bounded(4)); i > 0; --i)
            options << (chance(90) ? object({ { "optionType", value() }, { "status", value() } }) : value());
        return object({ { "voteSeq", value() },
                        { "userSeq", value() },
                        { "title", text() },
                        { "endTime", value() },
                        { "status", text() },
                        { "voteOptionInfoList", chance(10) ? value() : "[" + join(options) + "]" } });
    }

    QByteArray extras()
    {
        if (chance(10))
            return value();
        if (chance(35)) {
            QList<QByteArray> elements;
            for (int i = int(random_.bounded(4)); i > 0; --i) {
                const QByteArray version = pick({ "1", "2", "2", "3", "\"2\"", "1.0", "null" });
                elements << (chance(90) ? versionObject(version) : value());
            }
            return "[" + join(elements) + "]";
        }
        QList<QPair<QByteArray, QByteArray>> members;
        if (chance(60))
            members << qMakePair(QByteArray("2"), chance(85) ? versionObject("") : value());
        if (chance(40))
            members << qMakePair(QByteArray("1"), chance(85) ? versionObject("") : value());
        for (int i = int(random_.bounded(3)); i > 0; --i)
            members << qMakePair(pick({ "note", "caf\\u00e9", "\\ud83d\\ude00", "\\ue000", "Z", "", "2" }),
                                 tree(int(random_.bounded(3))));
        if (chance(10)) // nested some levels deep
            members << qMakePair(QByteArray("deep"), nested(12 + int(random_.bounded(10))));
        if (chance(15)) { // many members and repeats: Qt's unstable sort decides which value stays
            for (int i = 0; i < 17 + int(random_.bounded(15)); ++i)
                members << qMakePair("k" + QByteArray::number(random_.bounded(12)), value());
        }
        return object(members);
    }

    // A version object; with a version, an element of the array form.
    QByteArray versionObject(const QByteArray& version)
    {
        QList<QPair<QByteArray, QByteArray>> members;
        if (!version.isEmpty())
            members << qMakePair(QByteArray("version"), version);
        members << qMakePair(QByteArray("type"),
                             chance(90) ? pick({ "\"bot\"", "\"answer\"", "\"user\"" }) : value());
        for (const char* list : { "scroll_buttons", "message_buttons", "msg_buttons", "input_buttons" }) {
            if (chance(50))
                members << qMakePair(QByteArray(list), buttons());
        }
        if (chance(50)) {
            QList<QPair<QByteArray, QByteArray>> bottom {
                { "type", chance(90) ? pick({ "\"calendar\"", "\"text\"", "\"button\"", "\"x\"" }) : value() },
                { "range", chance(70) ? pick({ "true", "false" }) : value() },
                { "id", text() },
            };
            if (chance(50))
                bottom << qMakePair(QByteArray("buttons"), buttons());
            members << qMakePair(QByteArray("bottom"), chance(90) ? object(bottom) : value());
        }
        return object(members);
    }

    QByteArray buttons()
    {
        if (chance(5))
            return value();
        QList<QByteArray> list;
        const int n = chance(10) ? 25 + int(random_.bounded(15)) : int(random_.bounded(4));
        for (int i = 0; i < n; ++i) {
            if (chance(5)) {
                list << value();
                continue;
            }
            list << object({ { "id", text() },
                             { "type", chance(80) ? pick({ "\"text\"", "\"url\"" }) : value() },
                             { "text", chance(80) ? "\"t" + QByteArray::number(i) + "\"" : text() },
                             { "button_text", chance(80) ? "\"b" + QByteArray::number(i) + "\"" : text() },
                             { "response_text", text() },
                             { "url", text() } });
        }
        return "[" + join(list) + "]";
    }

    // Any JSON value up to a depth.
    QByteArray tree(int depth)
    {
        if (depth == 0 || chance(40))
            return value();
        QList<QPair<QByteArray, QByteArray>> members;
        for (int i = int(random_.bounded(4)); i > 0; --i)
            members << qMakePair(pick({ "a", "b", "\\u0061", "\xc3\xa9", "\xf0\x9f\x98\x80", "\xee\x80\x80", "a" }),
                                 tree(depth - 1));
        if (chance(50))
            return object(members);
        QList<QByteArray> elements;
        for (const auto& m : members)
            elements << m.second;
        return "[" + join(elements) + "]";
    }

    QByteArray nested(int depth)
    {
        QByteArray out = value();
        for (int i = 0; i < depth; ++i)
            out = chance(60) ? "{\"n\":" + out + ",\"b\":1}" : "[" + out + "]";
        return out;
    }

    // Members in any order, now and then one repeated, keys now and then escaped.
    QByteArray object(QList<QPair<QByteArray, QByteArray>> members)
    {
        QList<QByteArray> out;
        for (const auto& m : members) {
            if (chance(85))
                out << key(m.first) + ":" + m.second;
        }
        if (chance(15) && !members.isEmpty()) {
            const auto& again = members.at(int(random_.bounded(members.size())));
            out << key(again.first) + ":" + (chance(50) ? value() : again.second);
        }
        shuffle(out);
        return "{" + join(out) + "}";
    }

    QByteArray key(const QByteArray& k)
    {
        if (chance(5) && !k.isEmpty() && uchar(k.at(0)) < 0x80 && k.at(0) != '\\')
            return "\"\\u00" + QByteArray::number(uchar(k.at(0)), 16).rightJustified(2, '0') + k.mid(1) + "\"";
        return "\"" + k + "\"";
    }

    QByteArray text()
    {
        return chance(80) ? pick({ "\"plain\"", "\"\"", "\"caf\\u00e9 \\ud83d\\ude00\"", "\"a\\\"b\\\\c\\/d\\n\\t\"",
                                   "\"\xed\x95\x9c\xea\xb8\x80\"", "\"\x01raw\x1f\"", "\"\x7f\"", "\"\\ud800\"",
                                   "\"\\u0000\"", "\"https:\\/\\/x.example\\/a\"" })
                          : value();
    }

    QByteArray value()
    {
        return pick({ "0", "1", "-1", "2", "7", "10", "1.5", "-0.0", "-0", "1e3", "1.5e-7", "0.1", "2147483648",
                      "9007199254740993", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                      "18446744073709551616", "1e19", "5e-324", "1.7976931348623157e308", "true", "false",
                      "null", "\"\"", "\"12\"", "\"x\"", "{}", "[]", "[1,\"2\"]", "{\"a\":1,\"a\":2}", "\"\\q\"" });
    }

    QByteArray list()
    {
        QList<QByteArray> elements;
        for (int i = int(random_.bounded(4)); i > 0; --i)
            elements << value();
        return "[" + join(elements) + "]";
    }
};

} // namespace

class TestMessageExtras : public QObject
{
    Q_OBJECT

private slots:
    void objectForm_data()
    {
        QTest::addColumn<QByteArray>("extras");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("msgButtons");
        QTest::newRow("1") << "{\"1\":" + kV1A + "}" << 1 << "answer" << QStringList { kA };
        QTest::newRow("2") << "{\"2\":" + kV2C + "}" << 2 << "bot" << QStringList { kC };
        QTest::newRow("2 wins over 1")
            << "{\"1\":" + kV1A + ",\"2\":" + kV2C + "}" << 2 << "bot" << QStringList { kC };
        QTest::newRow("2 null, 1 read")
            << "{\"2\":null,\"1\":" + kV1A + "}" << 1 << "answer" << QStringList { kA };
        QTest::newRow("2 null alone") << QByteArray(R"({"2":null})") << 0 << QString() << QStringList();
        QTest::newRow("both null") << QByteArray(R"({"1":null,"2":null})") << 0 << QString() << QStringList();
        QTest::newRow("2 a text is present")
            << "{\"2\":\"bot\",\"1\":" + kV1A + "}" << 2 << QString() << QStringList();
        QTest::newRow("2 an array is present")
            << "{\"2\":[" + kV2C + "],\"1\":" + kV1A + "}" << 2 << QString() << QStringList();
        QTest::newRow("1 a number is present") << QByteArray(R"({"1":5})") << 1 << QString() << QStringList();
        QTest::newRow("neither 1 nor 2") << "{\"3\":" + kV2C + ",\"x\":1}" << 0 << QString() << QStringList();
        // An object is never walked as the array form, even when it looks like an element.
        QTest::newRow("object with a version") << element(1, kV1A) << 0 << QString() << QStringList();
    }

    void objectForm()
    {
        QFETCH(QByteArray, extras);
        QFETCH(int, version);
        QFETCH(QString, type);
        QFETCH(QStringList, msgButtons);
        const extras_info e = fromExtras(extras);
        QCOMPARE(e.version, version);
        QCOMPARE(e.type, type);
        QCOMPARE(describe(e.msgButtons), msgButtons);
        QVERIFY(e.scroll_buttons.isEmpty());
        QVERIFY(e.inputButtons.isEmpty());
        QCOMPARE(e.json, indented(json(extras).toObject()));
    }

    void arrayForm_data()
    {
        QTest::addColumn<QByteArray>("extras");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("msgButtons");
        QTest::newRow("v1, v1, v2") << "[" + element(1, kV1A) + "," + element(1, kV1B) + ","
                + element(2, kV2C)
                + "]" << 2 << "bot" << QStringList { kA, kC };
        QTest::newRow("v2 ends the walk")
            << "[" + element(2, kV2C) + "," + element(1, kV1A) + "," + element(2, kV2D) + "]" << 2 << "bot"
            << QStringList { kC };
        QTest::newRow("v1 alone") << "[" + element(1, kV1A) + "]" << 1 << "answer" << QStringList { kA };
        QTest::newRow("v1 after v1 skipped")
            << "[" + element(1, kV1B) + "," + element(1, kV1A) + "]" << 1 << "answer" << QStringList { kB };
        QTest::newRow("other versions skipped")
            << "[" + element(3, kV2C) + "," + element(0, kV1B) + "," + kV1B + "," + element(1, kV1A) + "]"
            << 1 << "answer" << QStringList { kA };
        QTest::newRow("version as text")
            << "[" + element(1, kV1A).replace("1,", "\"1\",") + "]" << 0 << QString() << QStringList();
        QTest::newRow("non-objects skipped")
            << "[5,\"x\",null,[]," + element(1, kV1A) + "]" << 1 << "answer" << QStringList { kA };
        QTest::newRow("first v1 counts without buttons") << "[" + element(1, R"({"type":"note"})") + ","
                + element(1, kV1A) + "]" << 1 << "note" << QStringList();
        QTest::newRow("v2 not a bot ends the walk")
            << "[" + element(2, R"({"type":"user"})") + "," + element(2, kV2C) + "]" << 2 << "user"
            << QStringList();
        QTest::newRow("v2 overwrites the type, keeps the buttons")
            << "[" + element(1, kV1A) + "," + element(2, R"({"type":"user"})") + "]" << 2 << "user"
            << QStringList { kA };
        QTest::newRow("empty") << QByteArray("[]") << 0 << QString() << QStringList();
    }

    void arrayForm()
    {
        QFETCH(QByteArray, extras);
        QFETCH(int, version);
        QFETCH(QString, type);
        QFETCH(QStringList, msgButtons);
        const extras_info e = fromExtras(extras);
        QCOMPARE(e.version, version);
        QCOMPARE(e.type, type);
        QCOMPARE(describe(e.msgButtons), msgButtons);
        QVERIFY(e.json.isEmpty());
    }

    void jsonText_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("stored"); // else the earlier text stays
        QTest::newRow("object form") << "{\"extras\":{\"2\":" + kV2C + "}}" << true;
        QTest::newRow("object form, not Latin-1") << QByteArray(
            "{\"extras\":{\"1\":{\"type\":\"answer\",\"msg_buttons\":[{\"text\":\"\xeb\x84\xa4\","
            "\"type\":\"text\"}]}}}") << true;
        QTest::newRow("object without versions") << QByteArray(R"({"extras":{"note":"x"}})") << true;
        QTest::newRow("array form") << "{\"extras\":[" + element(1, kV1A) + "]}" << false;
        QTest::newRow("empty object") << QByteArray(R"({"extras":{}})") << false;
        QTest::newRow("text") << QByteArray("{\"extras\":\"{}\"}") << false;
        QTest::newRow("absent") << QByteArray(R"({"msg":5})") << false;
    }

    void jsonText()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, stored);
        extras_info start;
        start.json = "earlier";
        const QJsonObject object = json(message).toObject();
        const extras_info e = fromMessage(object, start);
        QCOMPARE(e.json, stored ? indented(object.value("extras").toObject()) : QString("earlier"));
    }

    void messageWithoutExtrasLeavesRecordAlone_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no extras") << QByteArray(R"({"msg":5,"content":"hi"})");
        QTest::newRow("null") << QByteArray(R"({"extras":null})");
        QTest::newRow("text") << QByteArray(R"({"extras":"bot"})");
        QTest::newRow("number") << QByteArray(R"({"extras":2})");
        QTest::newRow("empty object") << QByteArray(R"({"extras":{}})");
        QTest::newRow("empty array") << QByteArray(R"({"extras":[]})");
    }

    void messageWithoutExtrasLeavesRecordAlone()
    {
        QFETCH(QByteArray, message);
        extras_info start;
        start.version = 2;
        start.type = "bot";
        start.scroll_buttons = { extra_button_info { 2, "text", "s", "S", "s!", "" } };
        start.msgButtons = { extra_button_info { 2, "url", "m", "M", "", "https://m.example" } };
        start.inputButtons = { extra_button_info { 1, "text", "", "I", "I", "" } };
        start.calendar = true;
        start.range = true;
        start.textInput = true;
        start.id = "req";
        start.json = "{}";
        const extras_info e = fromMessage(json(message).toObject(), start);
        QCOMPARE(e.version, start.version);
        QCOMPARE(e.type, start.type);
        QCOMPARE(describe(e.scroll_buttons), describe(start.scroll_buttons));
        QCOMPARE(describe(e.msgButtons), describe(start.msgButtons));
        QCOMPARE(describe(e.inputButtons), describe(start.inputButtons));
        QVERIFY(e.calendar && e.range && e.textInput);
        QCOMPARE(e.id, start.id);
        QCOMPARE(e.json, start.json);
    }

    void v1Buttons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("kept"); // empty: skipped
        QTest::newRow("text") << QByteArray(R"({"text":"Yes","type":"text"})") << "1|text||Yes|Yes|";
        QTest::newRow("url") << QByteArray(R"({"text":"Site","type":"url","url":"https:\/\/x.example"})")
                             << "1|url||Site|Site|https://x.example";
        QTest::newRow("url without url")
            << QByteArray(R"({"text":"Site","type":"url"})") << "1|url||Site|Site|";
        QTest::newRow("text with url")
            << QByteArray(R"({"text":"T","type":"text","url":"u"})") << "1|text||T|T|u";
        QTest::newRow("url not a text")
            << QByteArray(R"({"text":"T","type":"url","url":5})") << "1|url||T|T|";
        QTest::newRow("version-2 keys ignored")
            << QByteArray(R"({"text":"T","type":"text","id":"i","button_text":"B","response_text":"R"})")
            << "1|text||T|T|";
        QTest::newRow("empty text") << QByteArray(R"({"text":"","type":"text"})") << QString();
        QTest::newRow("no text") << QByteArray(R"({"type":"text","button_text":"B","response_text":"R"})")
                                 << QString();
        QTest::newRow("text a number") << QByteArray(R"({"text":5,"type":"text"})") << QString();
        QTest::newRow("type Text") << QByteArray(R"({"text":"T","type":"Text"})") << QString();
        QTest::newRow("type URL") << QByteArray(R"({"text":"T","type":"URL","url":"https:\/\/x.example"})")
                                  << QString();
        QTest::newRow("other type") << QByteArray(R"({"text":"T","type":"button"})") << QString();
        QTest::newRow("no type") << QByteArray(R"({"text":"T","url":"https:\/\/x.example"})") << QString();
        QTest::newRow("not an object") << QByteArray("\"T\"") << QString();
        QTest::newRow("empty object") << QByteArray("{}") << QString();
    }

    // The same rule for both lists; a skipped element does not end the list.
    void v1Buttons()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, kept);
        const QJsonArray list { json(button), v1Button("Z") };
        extras_info e;
        Zentroapi::ParseMessageExtraV1(
            QJsonObject { { "type", "answer" }, { "msg_buttons", list }, { "input_buttons", list } }, &e);
        QStringList expected;
        if (!kept.isEmpty())
            expected << kept;
        expected << "1|text||Z|Z|";
        QCOMPARE(describe(e.msgButtons), expected);
        QCOMPARE(describe(e.inputButtons), expected);
        QVERIFY(e.scroll_buttons.isEmpty());
    }

    void v1Type_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("read");
        QTest::newRow("answer") << QJsonValue("answer") << "answer" << true;
        QTest::newRow("Answer") << QJsonValue("Answer") << "Answer" << false;
        QTest::newRow("bot") << QJsonValue("bot") << "bot" << false;
        QTest::newRow("a number") << QJsonValue(1) << QString() << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString() << false;
    }

    void v1Type()
    {
        QFETCH(QJsonValue, type);
        QFETCH(QString, stored);
        QFETCH(bool, read);
        QJsonObject object { { "msg_buttons", QJsonArray { v1Button("M") } },
                             { "input_buttons", QJsonArray { v1Button("I") } } };
        if (!type.isUndefined())
            object.insert("type", type);
        extras_info e;
        e.type = "earlier";
        Zentroapi::ParseMessageExtraV1(object, &e);
        QCOMPARE(e.version, 1);
        QCOMPARE(e.type, stored);
        QCOMPARE(buttonTexts(e.msgButtons), read ? QStringList { "M" } : QStringList());
        QCOMPARE(buttonTexts(e.inputButtons), read ? QStringList { "I" } : QStringList());
    }

    void v2Buttons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("kept"); // empty: skipped
        QTest::newRow("every key") << QByteArray(
            R"({"id":"i1","type":"text","button_text":"Yes","response_text":"yes!","url":"https:\/\/u"})")
                                   << "2|text|i1|Yes|yes!|https://u";
        QTest::newRow("url without response")
            << QByteArray(R"({"id":"i2","type":"url","button_text":"Open","url":"https:\/\/u"})")
            << "2|url|i2|Open||https://u";
        QTest::newRow("text with response only")
            << QByteArray(R"({"id":"i3","type":"text","button_text":"Go","response_text":"go"})")
            << "2|text|i3|Go|go|";
        QTest::newRow("no id") << QByteArray(R"({"type":"text","button_text":"Go","response_text":"go"})")
                               << "2|text||Go|go|";
        QTest::newRow("id a number") << QByteArray(
            R"({"id":5,"type":"text","button_text":"Go","response_text":"go"})")
                                     << "2|text||Go|go|";
        QTest::newRow("response not a text, url")
            << QByteArray(R"({"id":"i","type":"url","button_text":"B","response_text":7,"url":"u"})")
            << "2|url|i|B||u";
        QTest::newRow("neither response nor url")
            << QByteArray(R"({"id":"i","type":"text","button_text":"B"})") << QString();
        QTest::newRow("url type, neither")
            << QByteArray(R"({"id":"i","type":"url","button_text":"B","url":""})") << QString();
        QTest::newRow("response not a text only")
            << QByteArray(R"({"id":"i","type":"text","button_text":"B","response_text":7})") << QString();
        QTest::newRow("empty button text")
            << QByteArray(R"({"id":"i","type":"url","button_text":"","url":"u"})") << QString();
        QTest::newRow("version-1 text key")
            << QByteArray(R"({"id":"i","type":"text","text":"B","response_text":"r"})") << QString();
        QTest::newRow("type Text") << QByteArray(
            R"({"id":"i","type":"Text","button_text":"B","response_text":"r"})")
                                   << QString();
        QTest::newRow("type URL") << QByteArray(R"({"id":"i","type":"URL","button_text":"B","url":"u"})")
                                  << QString();
        QTest::newRow("no type") << QByteArray(
            R"({"id":"i","button_text":"B","response_text":"r","url":"u"})")
                                 << QString();
        QTest::newRow("not an object") << QByteArray("[1]") << QString();
    }

    // The same rule for the scroll strip, the message buttons and a button bottom.
    void v2Buttons()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, kept);
        const QJsonArray list { json(button), v2Button("Z") };
        extras_info e;
        Zentroapi::ParseMessageExtraV2(
            QJsonObject { { "type", "bot" },
                          { "scroll_buttons", list },
                          { "message_buttons", list },
                          { "bottom", QJsonObject { { "type", "button" }, { "buttons", list } } } },
            &e);
        QStringList expected;
        if (!kept.isEmpty())
            expected << kept;
        expected << "2|text|Z|Z|Z|";
        QCOMPARE(describe(e.scroll_buttons), expected);
        QCOMPARE(describe(e.msgButtons), expected);
        QCOMPARE(describe(e.inputButtons), expected);
    }

    void v2Type_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("read");
        QTest::newRow("bot") << QJsonValue("bot") << "bot" << true;
        QTest::newRow("Bot") << QJsonValue("Bot") << "Bot" << false;
        QTest::newRow("user") << QJsonValue("user") << "user" << false;
        QTest::newRow("answer") << QJsonValue("answer") << "answer" << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString() << false;
    }

    void v2Type()
    {
        QFETCH(QJsonValue, type);
        QFETCH(QString, stored);
        QFETCH(bool, read);
        QJsonObject object { { "scroll_buttons", QJsonArray { v2Button("S") } },
                             { "message_buttons", QJsonArray { v2Button("M") } },
                             { "bottom",
                               QJsonObject { { "type", "calendar" }, { "range", true }, { "id", "d" } } } };
        if (!type.isUndefined())
            object.insert("type", type);
        extras_info e;
        e.type = "earlier";
        Zentroapi::ParseMessageExtraV2(object, &e);
        QCOMPARE(e.version, 2);
        QCOMPARE(e.type, stored);
        QCOMPARE(buttonTexts(e.scroll_buttons), read ? QStringList { "S" } : QStringList());
        QCOMPARE(buttonTexts(e.msgButtons), read ? QStringList { "M" } : QStringList());
        QCOMPARE(e.calendar, read);
        QCOMPARE(e.range, read);
        QCOMPARE(e.id, read ? QString("d") : QString());
    }

    void bottoms_data()
    {
        QTest::addColumn<QByteArray>("bottom");
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("textInput");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("inputButtons");
        const QByteArray button = R"({"id":"b","type":"text","button_text":"B","response_text":"b"})";
        const QString kept = "2|text|b|B|b|";
        QTest::newRow("calendar range") << QByteArray(R"({"type":"calendar","range":true,"id":"d1"})") << true
                                        << true << false << "d1" << QStringList();
        QTest::newRow("calendar without range") << QByteArray(R"({"type":"calendar","id":"d2"})") << true
                                                << false << false << "d2" << QStringList();
        QTest::newRow("calendar range as text") << QByteArray(R"({"type":"calendar","range":"true"})") << true
                                                << false << false << QString() << QStringList();
        QTest::newRow("calendar ignores buttons") << R"({"type":"calendar","buttons":[)" + button + "]}"
                                                  << true << false << false << QString() << QStringList();
        QTest::newRow("text") << QByteArray(R"({"type":"text","id":"t1"})") << false << false << true << "t1"
                              << QStringList();
        QTest::newRow("text without id")
            << QByteArray(R"({"type":"text"})") << false << false << true << QString() << QStringList();
        QTest::newRow("text ignores range") << QByteArray(R"({"type":"text","range":true,"id":"t"})") << false
                                            << false << true << "t" << QStringList();
        QTest::newRow("button") << R"({"type":"button","id":"x","range":true,"buttons":[)" + button
                + R"(,{}]})" << false
                                << false << false << QString() << QStringList { kept };
        QTest::newRow("Calendar") << QByteArray(R"({"type":"Calendar","range":true,"id":"x"})") << false
                                  << false << false << QString() << QStringList();
        QTest::newRow("other type") << R"({"type":"select","id":"x","buttons":[)" + button + "]}" << false
                                    << false << false << QString() << QStringList();
        QTest::newRow("no type") << R"({"id":"x","range":true,"buttons":[)" + button + "]}" << false << false
                                 << false << QString() << QStringList();
        QTest::newRow("empty") << QByteArray("{}") << false << false << false << QString() << QStringList();
        QTest::newRow("not an object")
            << QByteArray(R"("calendar")") << false << false << false << QString() << QStringList();
    }

    void bottoms()
    {
        QFETCH(QByteArray, bottom);
        QFETCH(bool, calendar);
        QFETCH(bool, range);
        QFETCH(bool, textInput);
        QFETCH(QString, id);
        QFETCH(QStringList, inputButtons);
        const extras_info e = fromExtras(R"({"2":{"type":"bot","bottom":)" + bottom + "}}");
        QCOMPARE(e.version, 2);
        QCOMPARE(e.calendar, calendar);
        QCOMPARE(e.range, range);
        QCOMPARE(e.textInput, textInput);
        QCOMPARE(e.id, id);
        QCOMPARE(describe(e.inputButtons), inputButtons);
        QVERIFY(e.msgButtons.isEmpty());
        QVERIFY(e.scroll_buttons.isEmpty());
    }

    void buttonCap_data()
    {
        QTest::addColumn<int>("usable");
        QTest::addColumn<bool>("interleaved"); // an unusable element before each usable one
        QTest::addColumn<int>("kept");
        QTest::newRow("29") << 29 << false << 29;
        QTest::newRow("30") << 30 << false << 30;
        QTest::newRow("31") << 31 << false << 30;
        QTest::newRow("40") << 40 << false << 30;
        QTest::newRow("40 among unusable ones") << 40 << true << 30;
    }

    // Every list of both versions is capped on its own, counting kept buttons only.
    void buttonCap()
    {
        QFETCH(int, usable);
        QFETCH(bool, interleaved);
        QFETCH(int, kept);

        extras_info v1;
        Zentroapi::ParseMessageExtraV1(
            QJsonObject { { "type", "answer" },
                          { "msg_buttons", buttons(usable, interleaved, "m", 1) },
                          { "input_buttons", buttons(usable, interleaved, "i", 1) } },
            &v1);
        QCOMPARE(buttonTexts(v1.msgButtons), expectedTexts("m", kept));
        QCOMPARE(buttonTexts(v1.inputButtons), expectedTexts("i", kept));

        extras_info v2;
        Zentroapi::ParseMessageExtraV2(
            QJsonObject { { "type", "bot" },
                          { "scroll_buttons", buttons(usable, interleaved, "s", 2) },
                          { "message_buttons", buttons(usable, interleaved, "m", 2) },
                          { "bottom",
                            QJsonObject { { "type", "button" },
                                          { "buttons", buttons(usable, interleaved, "b", 2) } } } },
            &v2);
        QCOMPARE(buttonTexts(v2.scroll_buttons), expectedTexts("s", kept));
        QCOMPARE(buttonTexts(v2.msgButtons), expectedTexts("m", kept));
        QCOMPARE(buttonTexts(v2.inputButtons), expectedTexts("b", kept));
    }

    // A page read from the reply's bytes fills every field as the object
    // path fills it: the fixture, hand-written bodies and scrambled pages.
    void scanMatchesObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("messages.json");
        QTest::newRow("extras keys in UTF-16 order")
            << QByteArray("{\"msgs\":[{\"msg\":1,\"extras\":{\"\\ue000\":1,\"\\ud83d\\ude00\":2,\"z\":3,"
                          "\"\xc3\xa9\":4,\"\":5,\"2\":{\"type\":\"bot\"}}}]}");
        QTest::newRow("extras repeat a key among 20 members")
            << QByteArray(R"({"msgs":[{"msg":1,"extras":{"k1":1,"k2":2,"k3":3,"a":"first","k4":1,"k5":1,"k6":1,)"
                          R"("k7":1,"k8":1,"k9":1,"k10":1,"k11":1,"k12":1,"k13":1,"k14":1,"k15":1,"k16":1,)"
                          R"("a":"last","b":1,"b":2}}]})");
        QTest::newRow("extras numbers")
            << QByteArray(R"({"msgs":[{"extras":{"n":[9223372036854775807,9223372036854775808,1e19,-0.0,-0,)"
                          R"(1.5e-7,0.1,5e-324,1.7976931348623157e308,9007199254740993,1.0,1e3]}}]})");
        QTest::newRow("extras texts")
            << QByteArray("{\"msgs\":[{\"extras\":{\"t\":[\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\",\"\x01\x1f\x7f\","
                          "\"\\u0000\\ud800\\udc00x\",\"\\q\",\"\xed\x95\x9c\"],\"\\n\\u0001\":true}}]}");
        QTest::newRow("extras nested 40 deep")
            << QByteArray(R"({"msgs":[{"extras":{"2":{"type":"bot","message_buttons":[{"id":"a","type":"text",)"
                          R"("button_text":"A","response_text":"a"}]},"d":)"
                          + QByteArray(40, '[') + "{}" + QByteArray(40, ']') + "}}]}");
        QTest::newRow("extras nested 1000 deep")
            << QByteArray(R"({"msgs":[{"extras":{"2":{"type":"bot"},"d":)") + QByteArray(1000, '[')
                + QByteArray(1000, ']') + "}}]}";
        QTest::newRow("extras elements after a version 2")
            << "{\"msgs\":[{\"extras\":[" + element(1, kV1A) + "," + element(2, kV2C) + ",{\"version\":2,\"x\":"
                + QByteArray(30, '[') + QByteArray(30, ']') + "}],\"msg\":4}]}";
        QTest::newRow("extras and members repeated")
            << "{\"msgs\":[{\"extras\":{\"1\":" + kV1A + "},\"msg\":1,\"extras\":{\"2\":null,\"1\":" + kV1B
                + ",\"1\":" + kV1A + "},\"vote\":{\"voteSeq\":1,\"voteSeq\":2},\"file\":{\"id\":\"a\",\"id\":\"b\"}}]}";
        QTest::newRow("nested members that are no objects")
            << QByteArray(R"({"msgs":[{"msg":1,"file":[],"parentMsg":"x","vote":[{"voteSeq":1}],"extras":null}]})");
        QTest::newRow("empty nested objects")
            << QByteArray(R"({"msgs":[{"msg":1,"file":{},"parentMsg":{},"vote":{},"extras":{}}]})");
        QTest::newRow("no object at the top") << QByteArray(R"([{"msgs":[{"msg":1}]}])");
        QTest::newRow("cut short") << QByteArray(R"({"msgs":[{"msg":1,"extras":{"2":{"type":"bot"})");
        for (quint32 seed = 1; seed <= 400; ++seed)
            QTest::addRow("generated %u", seed) << MessageScrambler(seed).Page();
    }

    void scanMatchesObjectPath()
    {
        QFETCH(QByteArray, body);
        for (const int direction : { 1, 2 }) {
            get_messages_Ret viaObject;
            viaObject.arg.team = 7;
            viaObject.arg.room = 5001;
            viaObject.arg.direction = direction;
            get_messages_Ret viaScanner;
            viaScanner.arg = viaObject.arg;
            MessageReaders::ReadPage(QJsonDocument::fromJson(body).object(), &viaObject);
            ParseAcceptedBody<&Zentroapi::get_messages_finished>(body, &viaScanner);
            QCOMPARE(dumpPage(viaScanner), dumpPage(viaObject));
        }
    }

    // The scanned text of an extras object is the object path's, and so
    // Qt's, apart from what the object path writes on purpose otherwise: a
    // whole number beyond 2^53 keeps its digits (Qt writes it through a
    // double) and a lone surrogate stays (Qt writes a replacement).
    void scannedTextIsObjectText()
    {
        int objects = 0;
        for (quint32 seed = 1; seed <= 2000; ++seed) {
            const QByteArray extras = MessageScrambler(seed).Extras();
            const QJsonObject object = QJsonDocument::fromJson("{\"e\":" + extras + "}").object().value("e").toObject();
            if (object.isEmpty())
                continue;
            JsonScanner s(extras);
            const JsonTree tree(s);
            const QString text = IndentedJsonText(tree.Root());
            ++objects;
            QCOMPARE(text, IndentedJsonText(object));
            const bool asQt = !extras.contains("\\ud800") && !extras.contains("9007199254740993")
                && !extras.contains("922337203685477580");
            if (asQt)
                QCOMPARE(text, indented(object));
        }
        QVERIFY2(objects > 500, qPrintable(QString::number(objects)));
    }

    // In the array form a version-2 element fills up what version 1 left.
    void capCountsEarlierVersion1Buttons()
    {
        QJsonObject first { { "version", 1 },
                            { "type", "answer" },
                            { "msg_buttons", buttons(20, false, "a", 1) } };
        QJsonObject second { { "version", 2 },
                             { "type", "bot" },
                             { "message_buttons", buttons(20, false, "b", 2) } };
        const extras_info e = fromMessage(QJsonObject { { "extras", QJsonArray { first, second } } });
        QCOMPARE(e.version, 2);
        QCOMPARE(buttonTexts(e.msgButtons), expectedTexts("a", 20) + expectedTexts("b", 10));
        QCOMPARE(e.msgButtons.first().version, 1);
        QCOMPARE(e.msgButtons.last().version, 2);
    }

    void capHoldsAcrossVersions()
    {
        // A version-1 element fills the list to the cap; a later version-2
        // element may not push it past.
        const QJsonObject first { { "version", 1 },
                                  { "type", "answer" },
                                  { "msg_buttons", buttons(30, true, "a", 1) } };
        const QJsonObject second { { "version", 2 },
                                   { "type", "bot" },
                                   { "message_buttons", buttons(5, false, "b", 2) } };
        const extras_info e = fromMessage(QJsonObject { { "extras", QJsonArray { first, second } } });
        QCOMPARE(e.version, 2);
        QCOMPARE(e.msgButtons.size(), 30);
        QCOMPARE(e.msgButtons.last().version, 1);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestMessageExtras)
#include "tst_messageextras.moc"
