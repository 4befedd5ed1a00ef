#include "api/Zentroapi.h"
#include "api/records/chat_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

QTEST_GUILESS_MAIN(TestMessageExtras)
#include "tst_messageextras.moc"
