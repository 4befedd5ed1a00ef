/*
 * Runs table-driven Qt tests over the JSON number readers, the checked conversions from double,
 * and a table that fills a struct from JSON keys. Qt Test calls a slot whose name ends in _data
 * first, then runs the matching slot once for every row it added. The rows hold the input and the
 * expected results, so a new case usually needs only a new row. The test slots share no state
 * except two constant field tables, and main combines the results of the three test objects into
 * one exit code.
 */
#include "api/JsonFields.h"
#include "api/JsonValues.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

// The shared value readers meet numbers of every size a hostile reply can
// hold: beyond a double's exact integers, beyond 64 bits, far beyond any
// type. Each reads as the field's absent value when it does not fit, and
// never runs an overflowing conversion (the sanitizer build checks that).
class TestJsonValues : public QObject
{
    Q_OBJECT
private:
    // The literal is pasted in unchanged as the value of "v", so rows that test text must bring
    // their own quotes. Malformed JSON aborts the whole run, since an empty object would otherwise
    // make the rows expecting 0 pass.
    static QJsonObject holder(const QByteArray& literal)
    {
        QJsonParseError error {};
        const QJsonDocument doc = QJsonDocument::fromJson("{\"v\":" + literal + "}", &error);
        if (error.error != QJsonParseError::NoError)
            qFatal("bad test literal %s", literal.constData());
        return doc.object();
    }

private slots:
    // QFETCH finds columns by name and exact type, and each << fills the next column in order.
    // That is why the values carry qint64 and quint64 casts.
    void numbers_data()
    {
        // Converted to quint64, this wraps modulo 2^64 to 9223372036854775808, which is what the
        // "-2^63-1" row expects from the unsigned reader.
        constexpr qint64 min64 = std::numeric_limits<qint64>::min();
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<quint64>("unsigned64");
        QTest::addColumn<int>("lenientInt");
        QTest::addColumn<int>("strictInt");
        QTest::newRow("small") << QByteArray("42") << qint64(42) << quint64(42) << 42 << 42;
        // The first whole number a double cannot hold: passing through one would give
        // 9007199254740992, so the row passes only if all 64 bits survive.
        QTest::newRow("2^53+1") << QByteArray("9007199254740993") << qint64(9007199254740993LL)
                                << quint64(9007199254740993ULL) << 0 << 0;
        QTest::newRow("2^63-1") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max()
                                << quint64(9223372036854775807ULL) << 0 << 0;
        // 2^63 no longer fits a signed id; as unsigned it does.
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << qint64(0)
                              << quint64(9223372036854775808ULL) << 0 << 0;
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << qint64(0) << quint64(0) << 0 << 0;
        // The parser keeps this one as the double -2^63, which fits.
        QTest::newRow("-2^63-1") << QByteArray("-9223372036854775809") << min64 << quint64(min64) << 0 << 0;
        QTest::newRow("-2^64") << QByteArray("-18446744073709551616") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("1e300") << QByteArray("1e300") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("-1e300") << QByteArray("-1e300") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("-0") << QByteArray("-0") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("2^31") << QByteArray("2147483648") << qint64(2147483648LL) << quint64(2147483648ULL)
                              << 0 << 0;
        // Negative values that fit a signed id come back from the unsigned reader wrapped:
        // -2147483649 is expected as 18446744071562067967.
        QTest::newRow("-2^31-1") << QByteArray("-2147483649") << qint64(-2147483649LL)
                                 << quint64(-2147483649LL) << 0 << 0;
        QTest::newRow("text 2^53+1") << QByteArray("\"9007199254740993\"") << qint64(9007199254740993LL)
                                     << quint64(9007199254740993ULL) << 0 << 0;
        QTest::newRow("text 2^63") << QByteArray("\"9223372036854775808\"") << qint64(0)
                                   << quint64(9223372036854775808ULL) << 0 << 0;
        QTest::newRow("text 2^64") << QByteArray("\"18446744073709551616\"") << qint64(0) << quint64(0) << 0
                                   << 0;
        // Unlike the bare number above, quoted digits are not rounded to -2^63 first, so this one
        // is out of range and reads as 0.
        QTest::newRow("text -2^63-1")
            << QByteArray("\"-9223372036854775809\"") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("text 1e300") << QByteArray("\"1e300\"") << qint64(0) << quint64(0) << 0 << 0;
        QTest::newRow("text 2^31") << QByteArray("\"2147483648\"") << qint64(2147483648LL)
                                   << quint64(2147483648ULL) << 0 << 0;
        QTest::newRow("text -0") << QByteArray("\"-0\"") << qint64(0) << quint64(0) << 0 << 0;
    }

    void numbers()
    {
        QFETCH(QByteArray, literal);
        QFETCH(qint64, id);
        QFETCH(quint64, unsigned64);
        QFETCH(int, lenientInt);
        QFETCH(int, strictInt);
        const QJsonObject o = holder(literal);
        QCOMPARE(ReadId(o, "v"), id);
        QCOMPARE(ReadUInt64(o, "v"), unsigned64);
        // IdValue takes the value itself instead of object and key, and must agree with ReadId on
        // every row.
        QCOMPARE(IdValue(o.value("v")), id);
        QCOMPARE(ReadInt(o, "v"), lenientInt);
        QCOMPARE(ReadStrictInt(o, "v", 0), strictInt);
    }

    // The rows sit on both sides of the limits of the three target types. What counts is the value
    // after its fraction is cut off.
    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fitsInt");
        QTest::addColumn<bool>("fitsInt64");
        QTest::addColumn<bool>("fitsUInt64");
        QTest::newRow("2^31-1") << 2147483647.0 << true << true << true;
        QTest::newRow("2^31") << 2147483648.0 << false << true << true;
        QTest::newRow("-2^31") << -2147483648.0 << true << true << false;
        // The largest qint64, 2^63-1, rounds up to this very double. A check written as "not above
        // the maximum" would therefore let 2^63 through, so the limit has to exclude it.
        QTest::newRow("2^63") << 9223372036854775808.0 << false << false << true;
        QTest::newRow("-2^63") << -9223372036854775808.0 << false << true << false;
        QTest::newRow("2^64") << 18446744073709551616.0 << false << false << false;
        QTest::newRow("-0.5 (cut to 0)") << -0.5 << true << true << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << false << false;
        // Every ordered comparison with NaN is false, so a test that only rejects values too low
        // or too high would accept it.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << false << false;
    }

    void conversions()
    {
        QFETCH(double, value);
        QFETCH(bool, fitsInt);
        QFETCH(bool, fitsInt64);
        QFETCH(bool, fitsUInt64);
        // No row's value cuts to 7, so a target still holding 7 was not written.
        int i = 7;
        qint64 l = 7;
        quint64 u = 7;
        QCOMPARE(DoubleToInt(value, i), fitsInt);
        QCOMPARE(DoubleToInt64(value, l), fitsInt64);
        QCOMPARE(DoubleToUInt64(value, u), fitsUInt64);
        // A value that does not fit leaves the target as it was.
        if (!fitsInt)
            QCOMPARE(i, 7);
        if (!fitsInt64)
            QCOMPARE(l, qint64(7));
    }
};

// The one-pass field table: each key reaches its own field and no other,
// whatever keys share its length and first and last letters.
struct Sample
{
    // The defaults differ from the empty string and 0 expected for a value of the wrong type, so a
    // row can tell an untouched field from one that was reset.
    QString abc = "unset";
    QString adc = "unset";
    qint64 id = -1;
    int count = -1;
    bool flag = false;
};

class TestJsonFields : public QObject
{
    Q_OBJECT
private slots:
    void fields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("abc");
        QTest::addColumn<QString>("adc");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("flag");
        QTest::newRow("all") << QByteArray(R"({"abc":"1","adc":"2","id":"77","count":3,"flag":false})") << "1"
                             << "2" << qint64(77) << 3 << false;
        QTest::newRow("absent keep the record's values") << QByteArray("{}") << "unset"
                                                         << "unset" << qint64(-1) << -1 << true;
        QTest::newRow("unknown and near keys are skipped")
            << QByteArray(R"({"ABC":"x","ab":"x","abcd":"x","aXc":"x","":"x","ids":5})") << "unset"
            << "unset" << qint64(-1) << -1 << true;
        QTest::newRow("a key beyond Latin-1")
            << QByteArray("{\"ab\u0107\":\"x\",\"ad\u0063\":\"y\"}") << "unset"
            << "y" << qint64(-1) << -1 << true;
        // A key that is present with the wrong type overwrites its field, "abc" becoming empty,
        // while the missing "adc" keeps "unset".
        QTest::newRow("values of another type")
            << QByteArray(R"({"abc":5,"id":1e300,"count":"3","flag":1})") << ""
            << "unset" << qint64(0) << 0 << true;
    }

    void fields()
    {
        QFETCH(QByteArray, json);
        using F = JsonFields<Sample>::Field;
        static const JsonFields<Sample> table { F::Text("abc", &Sample::abc), F::Text("adc", &Sample::adc),
                                                F::Id("id", &Sample::id),
                                                F::StrictInt("count", &Sample::count),
                                                F::StrictBool("flag", &Sample::flag, true) };
        Sample s;
        // Starting from true lets the "all" row prove that false was written, and the rows without
        // the key prove that the field was left alone.
        s.flag = true;
        table.Read(QJsonDocument::fromJson(json).object(), s);
        QTEST(s.abc, "abc");
        QTEST(s.adc, "adc");
        QTEST(s.id, "id");
        QTEST(s.count, "count");
        QTEST(s.flag, "flag");
    }
};

// The number flags of the organisation lists and rooms ("is_p", "is_b",
// "is_a", "pinstate"): one rule, the same from a QJsonValue and a scanner.
class TestNumberFlag : public QObject
{
    Q_OBJECT
    struct Flagged
    {
        bool on = false;
    };

private slots:
    void numberFlag_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("-1") << QByteArray("-1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("1.5 is no whole number") << QByteArray("1.5") << false;
        QTest::newRow("1e0 is a whole one") << QByteArray("1e0") << true;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("\"1\"") << QByteArray("\"1\"") << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("beyond an int") << QByteArray("4294967296") << false;
    }

    // Checks three routes to one answer: the value directly, the table over a parsed object, and
    // the table over a scanner on the raw bytes.
    void numberFlag()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        const QByteArray json = "{\"f\":" + value + "}";
        QCOMPARE(NumberFlag(QJsonDocument::fromJson(json).object().value("f")), on);
        using F = JsonFields<Flagged>::Field;
        static const JsonFields<Flagged> table { F::NumberFlag("f", &Flagged::on) };
        Flagged fromObject;
        // Starting from the opposite of the expected result makes a Read that writes nothing fail
        // on every row.
        fromObject.on = !on;
        table.Read(QJsonDocument::fromJson(json).object(), fromObject);
        QCOMPARE(fromObject.on, on);
        JsonScanner scanner(json);
        // The scanner has to be inside the object before the table reads its keys.
        QVERIFY(scanner.EnterObject());
        Flagged scanned;
        scanned.on = !on;
        table.Read(scanner, scanned);
        QCOMPARE(scanned.on, on);
    }
};

// Unlike ||, the | operator evaluates all its operands, so a failure in one object does not skip
// the others. The result is 0 only if all three return 0; for example, 2 | 0 | 1 gives 3.
int main(int argc, char** argv)
{
    TestJsonValues values;
    TestJsonFields fields;
    TestNumberFlag flags;
    return QTest::qExec(&values, argc, argv) | QTest::qExec(&fields, argc, argv)
        | QTest::qExec(&flags, argc, argv);
}

#include "tst_jsonvalues.moc"
