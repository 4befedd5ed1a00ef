// The readings and objects many replies share: ids, counts, flags, loose
// texts, id lists, the file object with its thumbnail and the vote summary.

#include "TestMain.h"
#include "api/ReplyObjects.h"
#include "api/records/chat_records.h"
#include "api/records/note_records.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Checks how loosely typed server JSON becomes ids, counts, flags, texts and records, and pins the
// starting values later code depends on. In the table-driven tests a slot ending in _data fills
// named columns, and Qt Test then runs the slot of the same name once per row, where QFETCH picks
// the columns up by name and type. Rows hold raw JSON that is parsed just before the reader under
// test is called, so the expected values cover Qt's number parsing as well as the reader's own
// conversion.
QJsonObject object(const char* json)
{
    // Text that fails to parse gives a null document and so an empty object. A typo in a row's
    // JSON therefore behaves like an absent key instead of stopping the test.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

class TestReplyObjects : public QObject
{
    Q_OBJECT
private slots:
    // Each row feeds one value to both id readers. They should part ways only for null and a
    // missing key, where ReadIdKey gives 0 and ReadIdOrNone gives -1; an unusable value that is
    // present gives 0 from both.
    void ids_data()
    {
        // Cells must have exactly the column's type, since Qt Test asserts on a mismatch; hence
        // the qint64(...) around plain literals.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("idOrNone");
        QTest::newRow("number") << QByteArray(R"({"v":42})") << qint64(42) << qint64(42);
        QTest::newRow("rounded") << QByteArray(R"({"v":41.6})") << qint64(42) << qint64(42);
        QTest::newRow("digits") << QByteArray(R"({"v":"9007199254740993"})") << qint64(9007199254740993LL)
                                << qint64(9007199254740993LL);
        // 2^64 - 1 still fits 64 unsigned bits, and those bits read as a signed number are -1. One
        // more, in the next row, no longer fits and gives 0 instead of being clamped.
        QTest::newRow("digits beyond 2^63")
            << QByteArray(R"({"v":"18446744073709551615"})") << qint64(-1) << qint64(-1);
        QTest::newRow("digits beyond 2^64")
            << QByteArray(R"({"v":"18446744073709551616"})") << qint64(0) << qint64(0);
        // 2^53 + 1 is the first whole number a double can't hold: going through one would give
        // 9007199254740992, so this row fails if the reader takes that path.
        QTest::newRow("number beyond 2^53 is exact")
            << QByteArray(R"({"v":9007199254740993})") << qint64(9007199254740993LL)
            << qint64(9007199254740993LL);
        QTest::newRow("exponent") << QByteArray(R"({"v":1.5e3})") << qint64(1500) << qint64(1500);
        QTest::newRow("minus one keeps its bits") << QByteArray(R"({"v":-1})") << qint64(-1) << qint64(-1);
        QTest::newRow("beyond 2^64") << QByteArray(R"({"v":1e30})") << qint64(0) << qint64(0);
        // Digit texts are read strictly: a sign or a leading space turns the whole text into 0,
        // although the plain number -1 above is accepted.
        QTest::newRow("signed text") << QByteArray(R"({"v":"-5"})") << qint64(0) << qint64(0);
        QTest::newRow("text with a space") << QByteArray(R"({"v":" 5"})") << qint64(0) << qint64(0);
        QTest::newRow("non-numeric text") << QByteArray(R"({"v":"abc"})") << qint64(0) << qint64(0);
        QTest::newRow("true") << QByteArray(R"({"v":true})") << qint64(1) << qint64(1);
        QTest::newRow("null") << QByteArray(R"({"v":null})") << qint64(0) << qint64(-1);
        QTest::newRow("absent") << QByteArray(R"({})") << qint64(0) << qint64(-1);
        QTest::newRow("object") << QByteArray(R"({"v":{}})") << qint64(0) << qint64(0);
    }

    void ids()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QFETCH(qint64, idOrNone);
        const QJsonObject o = object(json.constData());
        QCOMPARE(ReadIdKey(o, "v"), id);
        QCOMPARE(ReadIdOrNone(o, "v"), idOrNone);
    }

    // Counts are unsigned 32-bit: 3000000000 is above the signed limit of 2147483647 yet survives,
    // and 4294967297, which is 2^32 + 1, keeps its low 32 bits and becomes 1. A flag is set by the
    // number 1 alone; unlike the id readers, it does not take true as 1.
    void countsAndFlags()
    {
        QCOMPARE(ReadCount(object(R"({"v":3000000000})"), "v"), 3000000000u);
        QCOMPARE(ReadCount(object(R"({"v":4294967297})"), "v"), 1u);
        QVERIFY(ReadFlag(object(R"({"v":1})"), "v"));
        QVERIFY(!ReadFlag(object(R"({"v":2})"), "v"));
        QVERIFY(!ReadFlag(object(R"({"v":true})"), "v"));
        QVERIFY(!ReadFlag(object(R"({"v":"1"})"), "v"));
    }

    // Null and a missing key both end as empty text, while a fraction keeps its decimals and
    // booleans become words.
    void looseText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        // Qt Test stores a plain string literal as a QString, so these cells match the QString
        // column without a cast.
        QTest::newRow("text") << QByteArray(R"({"v":"YES"})") << "YES";
        QTest::newRow("whole number") << QByteArray(R"({"v":1})") << "1";
        QTest::newRow("fraction") << QByteArray(R"({"v":1.5})") << "1.5";
        QTest::newRow("true") << QByteArray(R"({"v":true})") << "true";
        QTest::newRow("false") << QByteArray(R"({"v":false})") << "false";
        QTest::newRow("null") << QByteArray(R"({"v":null})") << "";
        QTest::newRow("absent") << QByteArray(R"({})") << "";
    }

    void looseText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QCOMPARE(LooseText(object(json.constData()).value("v")), text);
    }

    void idLists()
    {
        // Unusable entries become 0 rather than being dropped, so the result keeps the length and
        // positions of the array.
        QCOMPARE(IdArray(object(R"({"v":[1,"2",null,"x",9007199254740993]})").value("v")),
                 (QVector<qint64> { 1, 2, 0, 0, 9007199254740993LL }));
        // A joined text is not split here; anything but an array gives an empty list, and
        // SplitIdText handles the joined form.
        QVERIFY(IdArray(object(R"({"v":"1|2"})").value("v")).isEmpty());
        // Empty parts are skipped; a part that is no number still counts, as 0.
        QCOMPARE(SplitIdText("12||x|34|"), (QVector<qint64> { 12, 0, 34 }));
        QVERIFY(SplitIdText(QString()).isEmpty());
        QCOMPARE(SplitIdText("18446744073709551615"), QVector<qint64> { -1 });
    }

    void codePoints()
    {
        // The literal is split before b because a hex escape takes every hex digit that follows,
        // and \x80b would be read as one escape. The text has 4 UTF-16 units but 3 code points,
        // since the emoji is a surrogate pair.
        QCOMPARE(CodePointCount(QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                  "b")),
                 3);
        // The emoji is one code point in two UTF-16 units. Measured in units it would already
        // reach 2, so these two lines hold only if the length is taken in code points.
        QVERIFY(IsCutShort(QString::fromUtf8("\xf0\x9f\x98\x80"), 2));
        QVERIFY(!IsCutShort(QString::fromUtf8("\xf0\x9f\x98\x80"), 1));
        QCOMPARE(CodePointCount(QString(QChar(0xD800))), 1); // a lone half still counts
    }

    // The keys mask decides whether created, msg, user and room are read. The first row has all
    // four in its JSON but passes 0, so they stay 0; the second names them and gets 5, 6, 7 and 8.
    void fileObject_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The flag constants are combined and cast to unsigned in the rows to match this column's
        // type.
        QTest::addColumn<unsigned>("keys");
        QTest::addColumn<QString>("fields");
        // owner|type|size|thumbnail host,path,width,height|created|msg|user|room
        QTest::newRow("common keys only") << QByteArray(
            R"({"id":"f","owner":"7","type":"video","name":"n","size":"12","created":5,"msg":6,"user":7,"room":8,)"
            R"("thumbnail":{"host":"h","path":"/p","width":10,"height":20}})")
                                          << 0u << "7|3|12|h,/p,10,20|0|0|0|0";
        QTest::newRow("with the listed keys") << QByteArray(
            R"({"id":"f","owner":null,"type":"image","size":1.5e3,"created":5,"msg":6,"user":7,"room":8})")
                                              << unsigned(FileCreated | FileMsg | FileUser | FileRoom)
                                              << "-1|2|1500|,,0,0|5|6|7|8";
        // Kinds match by exact case, so IMAGE gives type 0 where image gives 2. An owner of 0
        // stays 0 and is kept apart from the -1 of a null or missing owner.
        QTest::newRow("kind in capitals, owner 0")
            << QByteArray(R"({"type":"IMAGE","owner":0,"thumbnail":"x"})") << 0u << "0|0|0|,,0,0|0|0|0|0";
        QTest::newRow("folder is not a chat file kind")
            << QByteArray(R"({"type":"folder"})") << 0u << "-1|0|0|,,0,0|0|0|0|0";
        // Thumbnail sizes are stricter than the file size: the text "10" and the fraction 2.5 both
        // give 0, whereas size accepts "12" as 12.
        QTest::newRow("thumbnail numbers as texts and fractions")
            << QByteArray(R"({"thumbnail":{"host":"h","width":"10","height":2.5}})") << 0u
            << "-1|0|0|h,,0,0|0|0|0|0";
        QTest::newRow("empty thumbnail")
            << QByteArray(R"({"name":"n","thumbnail":{}})") << 0u << "-1|0|0|,,0,0|0|0|0|0";
    }

    void fileObject()
    {
        QFETCH(QByteArray, json);
        QFETCH(unsigned, keys);
        QFETCH(QString, fields);
        file_info f;
        ReadFileObject(object(json.constData()), f, keys);
        // All checked fields go into one string, so a failure shows the whole record at once. Each
        // arg fills the lowest place marker still left, so the calls must follow the order of the
        // columns; id and name are not part of the comparison.
        const QString got = QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8|%9|%10|%11")
                                .arg(f.owner)
                                .arg(f.type)
                                .arg(f.size)
                                .arg(f.thumbnail.host, f.thumbnail.path)
                                .arg(f.thumbnail.width)
                                .arg(f.thumbnail.height)
                                .arg(f.created)
                                .arg(f.msg)
                                .arg(f.user)
                                .arg(f.room);
        QCOMPARE(got, fields);
    }

    void fileEquality()
    {
        file_info a;
        a.id = "f";
        a.msg = 3;
        a.size = 10;
        // Starting from a copy leaves the fields set below as the only differences, so the final
        // inequality comes from note alone.
        file_info b = a;
        b.name = "other";
        b.owner = 5;
        b.thumbnail.host = "h";
        QVERIFY(a == b); // name, owner and thumbnail are not compared
        b.note = 1;
        QVERIFY(a != b);
    }

    void voteSummary_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QStringList>("options");
        // The last list entry, 5, is not an object but still yields an option with two empty
        // texts, shown as "=". The list thus keeps its length, and a numeric optionType of 1 is
        // read as the text "1".
        QTest::newRow("full") << QByteArray(
            R"({"vote":{"voteSeq":"9","userSeq":2,"title":"t","endTime":100,"status":"END",)"
            R"("voteOptionInfoList":[{"optionType":"ANONYMOUS","status":"YES"},{"optionType":1},5]}})")
                              << qint64(9) << QStringList { "ANONYMOUS=YES", "1=", "=" };
        QTest::newRow("empty") << QByteArray(R"({"vote":{}})") << qint64(0) << QStringList();
        QTest::newRow("absent") << QByteArray(R"({})") << qint64(0) << QStringList();
        QTest::newRow("not an object") << QByteArray(R"({"vote":[1]})") << qint64(0) << QStringList();
    }

    void voteSummary()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, seq);
        QFETCH(QStringList, options);
        vote_info v;
        // For the absent row, value("vote") is undefined, and the reader must leave the record
        // with sequence 0 and no options.
        ReadVoteSummary(object(json.constData()).value("vote"), v);
        QCOMPARE(v.voteSeq, seq);
        QStringList got;
        for (const vote_option_info& o : v.voteOptionInfoList)
            got << o.optionType + "=" + o.status;
        QCOMPARE(got, options);
        QCOMPARE(v.itemType, QString("TEXT_TYPE")); // only the full vote reader sets it
    }

    void indentedText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("bot extras") << QByteArray(
            R"({"2":{"type":"bot","message_buttons":[{"id":"b1","type":"text","button_text":"Yes"}],)"
            R"("bottom":{"type":"calendar","range":true}}})");
        // Whole numbers stop at 2^53 here, the point up to which a double holds each one exactly.
        // Larger ids differ from Qt's output on purpose and have their own test below.
        QTest::newRow("numbers") << QByteArray(
            R"({"a":1,"b":-2.5,"c":1e300,"d":9007199254740992,"e":0.1,"f":-0})");
        // An ordinary literal is used because the UTF-8 bytes need C++ hex escapes, which a raw
        // string would leave as they stand. The doubled backslashes reach the parser as single
        // JSON escapes, covering control characters, DEL and a character outside the 16-bit range.
        QTest::newRow("escapes and other scripts")
            << QByteArray("{\"t\":\"a\\\"b\\\\c\\n\\t\\u0001\\u001f\\u007f \xc3\xa9 \xf0\x9f\x98\x80\"}");
        QTest::newRow("empty containers and null")
            << QByteArray(R"({"a":{},"b":[],"c":null,"d":[[],{}],"e":false})");
        // Eighteen nested objects test indentation at depth: at four spaces a level, the numbers
        // inside the innermost array start after 76 spaces.
        QTest::newRow("deep") << QByteArray(
            R"({"a":{"b":{"c":{"d":{"e":{"f":{"g":{"h":{"i":{"j":{"k":{"l":{"m":{"n":{"o":{"p":{"q":{"r":[1,2]}}}}}}}}}}}}}}}}}})");
    }

    void indentedText()
    {
        // The extras are kept as the text Qt itself writes.
        QFETCH(QByteArray, json);
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        // Guards against a broken row: unparsable JSON would give an empty object, and the
        // comparison would then pass without testing the row's content.
        QVERIFY(!o.isEmpty());
        QCOMPARE(IndentedJsonText(o), QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)));
    }

    void indentedTextKeepsIds()
    {
        // Qt writes whole numbers through a double; a bot's id beyond 2^53 stays whole here.
        const QJsonObject o = QJsonDocument::fromJson(R"({"id":9007199254740993})").object();
        // The comparison is exact, so the four-space indent and the closing line break are part of
        // the expected text.
        QCOMPARE(IndentedJsonText(o), QString("{\n    \"id\": 9007199254740993\n}\n"));
    }

    void recordDefaults()
    {
        // Later code relies on these starting values.
        const room_info room;
        QCOMPARE(room.roomtype, 1);
        QCOMPARE(room.state, 1);
        const msg_search_info hit;
        QCOMPARE(hit.type, 1);
        const file_info file;
        QCOMPARE(file.owner, qint64(-1));
        const note_info note;
        QCOMPARE(note.type, 1);
        const vote_file_info picture;
        QCOMPARE(picture.voteFileType, QString("ITEM"));
        const get_notes_Arg notes;
        QCOMPARE(notes.pageMode, 2);
        const get_vote_box_Arg box;
        QCOMPARE(box.orderBy, 1);
        QCOMPARE(box.way, -1);
        const delete_message_Arg del;
        QCOMPARE(del.scope, -1);
        const put_room_Arg rename;
        // isNull is stricter than isEmpty: it tells a name that was never set from one set to an
        // empty text.
        QVERIFY(rename.name.isNull());
        QCOMPARE(rename.alert, -1);
        const get_messages_Arg page;
        QCOMPARE(page.direction, -1);
        QCOMPARE(page.all, -1);
        const get_room_files_search_Arg fileSearch;
        // The expected value is cast because QCOMPARE needs both sides to have the same type.
        QCOMPARE(fileSearch.room, qint64(-1));
        QCOMPARE(fileSearch.reverse, -1);
        QCOMPARE(fileSearch.own, -1);
        QCOMPARE(fileSearch.file.owner, qint64(-1));
        // A fresh invite has no content; the conference flag, a text, or the number 5 must each be
        // enough alone. Dropping one of them from HasContent makes one of these checks fail.
        room_invite_info invite;
        QVERIFY(!invite.HasContent());
        invite.conference = true;
        QVERIFY(invite.HasContent());
        QVERIFY(room_invite_info("hi", {}, 0, false).HasContent());
        QVERIFY(room_invite_info(QString(), {}, 5, false).HasContent());
    }
};

// The include that follows brings in the generated meta-object code, needed because the Q_OBJECT
// class is defined in a .cpp file. It has to stay after the class, whose full definition that code
// uses.
ZENTRO_TEST_MAIN(TestReplyObjects)
#include "tst_replyobjects.moc"
