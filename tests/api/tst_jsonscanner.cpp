/*
 * Checks JsonScanner and the reply handlers built on it against Qt's own JSON document, which
 * serves as the reference. The first tests give the same text to both parsers and compare
 * acceptance and a dump of the values. The later ones read a reply body twice, once through
 * QJsonObject or QJsonArray and once through ParseAcceptedBody with a Zentroapi handler, then
 * flatten both results to strings and compare those. Bodies come from fixtures, from hand-written
 * edge cases and from ReplyScrambler with fixed seeds. Expected results are mostly not written
 * down, so a change to one reading path has to be matched in the other.
 */
#include "JsonScrambler.h"
#include "TestMain.h"
#include "api/ApiBinding.h"
#include "api/BulkReaders.h"
#include "JsonTreeDump.h"
#include "api/JsonScanner.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/UserReaders.h"
#include "api/records/search_records.h"
#include "api/records/team_records.h"
#include "api/records/user_presence_records.h"
#include "api/records/user_settings_records.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Flattens a member to one line so that a failed comparison shows the differing entry. A field
// left out here is not compared: birthday, is_bot and extra are missing, and the chosen members
// test appends them itself.
QString dumpUser(const user_info& u)
{
    return QStringList { QString::number(u.index), u.email, u.account, u.name, u.profile_image, u.message,
                         u.duty, u.label, QString::number(u.label_idx), u.mobile,
                         QString::number(u.is_primary), QString::number(u.organization_index),
                         QString::number(u.teamIndex), u.status, u.pc_status, u.mobile_status, u.phone,
                         u.position, u.job_title, u.user_status, QString::number(u.is_active),
                         QString::number(u.department_index) }
        .join(QLatin1Char('|'));
}

// The extra object is compared as compact JSON. QJsonObject keeps its keys sorted, so the order
// they had in the body does not show.
QString dumpDepartment(const department_info& d)
{
    return QStringList { QString::number(d.index), QString::number(d.teamIndex), d.name,
                         QString::number(d.parent), d.phone, d.email,
                         QString::fromUtf8(QJsonDocument(d.extra).toJson(QJsonDocument::Compact)) }
        .join(QLatin1Char('|'));
}

// Works for any reply with index, name, department and users. Entries keep their list order, so
// two replies with the same entries in another order compare as different.
template<class Ret> QStringList dumpLevel(const Ret& r)
{
    QStringList out { QString::number(r.index), r.name };
    for (const department_info& d : r.department)
        out << dumpDepartment(d);
    for (const user_info& u : r.users)
        out << dumpUser(u);
    return out;
}

// Candidates carry just these three values, so this is the whole comparison for them.
QStringList dumpCandidates(const QVector<tag_user_info>& users)
{
    QStringList out;
    for (const tag_user_info& c : users)
        out << QStringLiteral("%1|%2|%3").arg(c.user).arg(c.name).arg(c.joined);
    return out;
}

// A missing fixture comes back as an empty body. Most of the tests that use one check for that
// first, since two readers given nothing would otherwise agree.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZENTRO_FIXTURE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replies of the shapes the readers know, with the values and keys
// scrambled: wrong types, escapes in keys and texts, repeated keys, members
// in any order, elements that are no objects.
class ReplyScrambler : JsonScrambler
{
public:
    // The seed fixes the sequence of random choices, and the data rows carry it in their names, so
    // a failing body can be generated again. Adding a draw anywhere shifts what every later choice
    // for that seed produces.
    explicit ReplyScrambler(quint32 seed) : JsonScrambler(seed) { }

    // One department level as the server sends it, except that any value may have the wrong type.
    // Its departments are flat objects; Organisation() makes the nested ones.
    QByteArray Reply(const QStringList& memberKeys, const QStringList& departmentKeys)
    {
        QByteArray out = "{";
        QList<QByteArray> members;
        members << key("index") + ":" + value();
        members << key("name") + ":" + value();
        members << key("time") + ":" + value();
        members << key("department") + ":" + list(departmentKeys);
        members << key("users") + ":" + list(memberKeys);
        if (chance(10))
            members << key("users") + ":" + list(memberKeys);
        // After shuffling, index may come after users, so a reader that works in one pass cannot
        // count on having seen it.
        shuffle(members);
        out += join(members);
        return out + "}";
    }

    // A whole organisation: departments hold members and sub-departments
    // (a few levels deep), in any key order, a list now and then repeated.
    QByteArray Organisation(const QStringList& memberKeys, const QStringList& departmentKeys)
    {
        QList<QByteArray> members;
        members << key("index") + ":" + value();
        members << key("name") + ":" + value();
        // With a depth of 3 the recursion goes through 3, 2, 1 and 0, so departments nest at most
        // four levels deep.
        members << key("department") + ":" + tree(memberKeys, departmentKeys, 3);
        members << key("users") + ":" + list(memberKeys);
        shuffle(members);
        return "{" + join(members) + "}";
    }

    // A bare list of members.
    QByteArray Members(const QStringList& memberKeys) { return list(memberKeys); }

    // The user's favourite groups: a bare array of groups, each a name and its members.
    QByteArray Favourites(const QStringList& memberKeys)
    {
        QList<QByteArray> groups;
        // bounded(5) yields 0 to 4, so an empty list of groups comes up too.
        for (int i = int(random_.bounded(5)); i > 0; --i) {
            if (chance(10)) {
                groups << value();
                continue;
            }
            QList<QByteArray> members;
            if (chance(90))
                members << key("path") + ":" + value();
            members << key("users") + ":" + list(memberKeys);
            // A repeated member may hold the wrong type, such as a list under "path", so the
            // repeat can replace a good value with an unusable one.
            if (chance(10))
                members << key(chance(50) ? "users" : "path") + ":" + (chance(50) ? list(memberKeys) : value());
            // This can put the users ahead of the path that names their group.
            shuffle(members);
            groups << "{" + join(members) + "}";
        }
        return "[" + join(groups) + "]";
    }

    // A calendar: days, each with a date, its schedules and its to-dos.
    QByteArray Calendar(const QStringList& scheduleKeys, const QStringList& todoKeys)
    {
        QList<QByteArray> days;
        for (int i = int(random_.bounded(6)); i > 0; --i) {
            if (chance(5)) {
                days << value();
                continue;
            }
            // Date and lists are each left out now and then, so the readers meet days with nothing
            // to file entries under and days with no entries.
            QList<QByteArray> members;
            if (chance(95))
                members << key("date") + ":" + calendarValue("date");
            if (chance(90))
                members << key("scheduleList") + ":" + entries(scheduleKeys);
            if (chance(80))
                members << key("scheduleTodoList") + ":" + entries(todoKeys);
            // The repeated "date" gets a list of entries as its value, which is no date, so the
            // reader has to handle a valid date followed by an unusable one.
            if (chance(10))
                members << key(chance(50) ? "scheduleList" : "date") + ":" + entries(scheduleKeys);
            shuffle(members);
            days << "{" + join(members) + "}";
        }
        QList<QByteArray> top { key("result") + ":[" + join(days) + "]" };
        // A second "result" of any type competes with the real one. The shuffle below decides
        // which of the two comes last and counts.
        if (chance(5))
            top << key("result") + ":" + value();
        shuffle(top);
        return "{" + join(top) + "}";
    }

private:
    // Builds one department list and calls itself for the sub-departments. An element at depth 0
    // gets no "department" member, which ends the recursion.
    QByteArray tree(const QStringList& memberKeys, const QStringList& departmentKeys, int depth)
    {
        // Now and then the whole list is replaced by some other value, at any level of the tree.
        if (chance(5))
            return value();
        QList<QByteArray> elements;
        const int n = int(random_.bounded(4));
        for (int i = 0; i < n; ++i) {
            if (chance(10)) {
                elements << value();
                continue;
            }
            QList<QByteArray> members;
            for (const QString& k : departmentKeys) {
                if (chance(60))
                    members << key(k) + ":" + value();
            }
            members << key("users") + ":" + list(memberKeys);
            if (depth > 0)
                members << key("department") + ":" + tree(memberKeys, departmentKeys, depth - 1);
            // Limited to elements with fewer than six members, since a repeated key is useful just
            // where Qt's result for it is predictable. An element that drew all six department
            // keys is already past that limit and gets no repeat.
            if (chance(10) && members.size() < 6)
                members << key("users") + ":" + list(memberKeys);
            shuffle(members);
            elements << "{" + join(members) + "}";
        }
        return "[" + join(elements) + "]";
    }

    QByteArray key(const QString& k)
    {
        if (chance(5) && !k.isEmpty()) // the same key with an escape
            return "\"\\u00" + QByteArray::number(k.at(0).unicode(), 16) + k.mid(1).toUtf8() + "\"";
        return "\"" + k.toUtf8() + "\"";
    }

    // Any member may receive any of these, so an id can turn up as text, a fraction, an object or
    // null. The integers sit on both sides of the 32-bit and 64-bit limits and just above 2^53,
    // where a double loses the last digit.
    QByteArray value()
    {
        static const char* const kValues[] = {
            "0", "1", "-1", "2", "7", "1.5", "-0.0", "1e3", "2147483647", "2147483648", "-2147483649",
            "9007199254740993", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
            "1e300", "true", "false", "null", "\"\"", "\"12\"", "\" 12 \"", "\"x@y\"", "\"Kim\"",
            "\"caf\\u00e9\"", "\"\\ud83d\\ude00\"", "\"\\ud800\"", "\"a\\\"b\\\\c\\n\"", "\"\xed\x95\x9c\"",
            "\"9223372036854775808\"", "\"-5\"", "{}", "{\"index\":5}", "{\"index\":\"6\",\"index\":7}",
            "[]", "[1,2]", "{\"qb\":{\"contractor\":1}}", "\"\\q\"",
        };
        // The count is taken from the array, so an entry can be added without changing anything
        // else. It does change the bodies that the existing seeds produce.
        return kValues[random_.bounded(int(sizeof kValues / sizeof *kValues))];
    }

    QByteArray object(const QStringList& keys)
    {
        QList<QByteArray> members;
        // Chosen once for the object and not per key, so some objects are sparse and others nearly
        // full.
        const int share = chance(30) ? 20 : 70;
        for (const QString& k : keys) {
            if (chance(share))
                members << key(k) + ":" + value();
        }
        // A repeated key only where Qt keeps the last one (see ambiguousDuplicate).
        if (chance(20) && !keys.isEmpty() && members.size() < 6)
            members << key(keys.at(int(random_.bounded(keys.size())))) + ":" + value();
        // A key no reader knows, with a value that may be an object or an array, so skipping has
        // to step over nested content.
        if (chance(10))
            members << "\"unknown\":" + value();
        shuffle(members);
        return "{" + join(members) + "}";
    }

    QByteArray list(const QStringList& keys)
    {
        if (chance(5))
            return value();
        QList<QByteArray> elements;
        const int n = int(random_.bounded(6));
        // Mixes in elements that are not objects; both readers must treat these alike without
        // losing their place in the list.
        for (int i = 0; i < n; ++i)
            elements << (chance(90) ? object(keys) : value());
        return "[" + join(elements) + "]";
    }

    // Calendar entries, with dates, times and kinds that mostly read.
    QByteArray entries(const QStringList& keys)
    {
        if (chance(5))
            return value();
        QList<QByteArray> elements;
        // Runs 0 to 4 times, so empty lists occur. The key list itself must not be empty, because
        // the repeat further down picks one of its elements.
        for (int n = int(random_.bounded(5)); n > 0; --n) {
            if (chance(5)) {
                elements << value();
                continue;
            }
            QList<QByteArray> members;
            for (const QString& k : keys) {
                // Keys are kept more often here than in object(), because an entry without its
                // date or title would leave little to compare.
                if (chance(85))
                    members << key(k) + ":" + calendarValue(k);
            }
            if (chance(15) && members.size() < 10)
                members << key(keys.at(int(random_.bounded(keys.size())))) + ":" + value();
            shuffle(members);
            elements << "{" + join(members) + "}";
        }
        return "[" + join(elements) + "]";
    }

    // Picks a value that suits the key, so that most entries survive reading and the dates and
    // times are actually compared. Keys with no branch of their own, such as the sequence numbers,
    // fall through to value().
    QByteArray calendarValue(const QString& k)
    {
        if (chance(15))
            return value();
        // Must come before the test for "Time" below: "allTime" ends in it as well and would
        // otherwise be given clock times.
        if (k == "allTime")
            return pick({ "true", "false", "1", "0", "\"true\"", "\"1\"", "\"yes\"", "0.5" });
        // Repeating a date in the list makes it more likely, so several entries land on one day
        // and their order there is tested. Among the bad ones, "20261301" has a month 13 and
        // "2026010" is a digit short.
        if (k.endsWith("Date") || k == "date")
            return pick({ "\"20260105\"", "\"20260105\"", "\"20260106\"", "20260107", "\"20261301\"",
                          "\"2026010\"", "\"2026x105\"", "\"20260308\"", "\"20261101\"" });
        // "2400" and "0960" have the right length but an hour or a minute out of range; "930" is a
        // digit short, and the bare 930 is a number where text is usual.
        if (k.endsWith("Time"))
            return pick({ "\"0930\"", "\"0930\"", "\"1400\"", "\"2359\"", "\"2400\"", "\"0960\"", "\"930\"",
                          "\"\"", "930", "\"0230\"" });
        // Deadlines come as numbers, as quoted numbers, with a fraction and below zero, so the
        // conversion is compared along with the plain case.
        if (k == "deadline")
            return pick({ "1767621600", "1767625200", "\"1767628800\"", "1772953200.5", "-1" });
        // "plan" differs from "PLAN" in case alone, which shows whether both paths treat case
        // alike.
        if (k == "todoType")
            return pick({ "\"PLAN\"", "\"PROGRESS\"", "\"DONE\"", "\"HOLD\"", "\"plan\"", "\"\"" });
        // The doubled title gives entries that are equal in it, so an order that depended on
        // titles alone would have ties to settle.
        if (k == "title")
            return pick({ "\"Review\"", "\"Planning\"", "\"Review\"", "12", "\"caf\\u00e9\"" });
        return value();
    }
};

// Long names go with version 1 and with the search and candidate replies, short ones with the
// later versions. A key missing from these lists is tested by the fixtures and hand-written rows
// at most.
const QStringList kLongKeys { "index", "name", "email", "account", "profile_image", "message", "duty",
                              "label", "label_idx", "status", "phone", "mobile", "position", "job_title",
                              "user_status", "organization_index", "is_primary", "pc_status",
                              "mobile_status", "department", "user", "joined", "is_active" };
const QStringList kShortKeys { "id", "nm", "did", "eml", "ac", "pimg", "msg", "duty", "label", "label_idx",
                               "stat", "pn", "mn", "jp", "jt", "ustat", "oid", "is_p", "pstat", "mstat" };
const QStringList kChosenKeys { "id", "nm", "eml", "ac", "bday", "label", "label_idx", "msg", "stat", "pstat",
                                "mstat", "is_b", "duty", "pn", "mn", "jp", "jt", "ustat", "is_a", "pimg",
                                "oid", "is_p", "extra", "department" };
// The nested "users" and "department" lists are not named here, because tree() adds them itself
// with proper content.
const QStringList kDepartmentKeys { "index", "name", "parent", "phone", "email", "extra" };
const QStringList kFavouriteKeys { "team_idx", "user_idx", "organization_index", "department_index", "name",
                                   "message", "duty", "account", "email", "mobile", "phone", "position",
                                   "job_title", "profile_image", "user_status", "status", "pc_status",
                                   "mobile_status" };
const QStringList kScheduleKeys { "userSeq", "teamSeq", "creatorSeq", "scheduleSeq", "scheduleGroupSeq", "title",
                                  "place", "allTime", "startDate", "startTime", "endDate", "endTime" };
const QStringList kTodoKeys { "teamSeq", "todoSeq", "title", "deadline", "userSeq", "todoType" };

// The time spec is part of the text, so a local time and a UTC time with the same clock reading
// differ. An invalid time prints as a dash.
QString dumpTime(const QDateTime& t)
{
    return t.isValid() ? t.toString(Qt::ISODateWithMs) + '/' + QString::number(t.timeSpec()) : QString("-");
}

// A QMap is walked in key order, so the days come out sorted, while the entries of a day keep the
// order they were stored in. The line for the day itself makes an empty day differ from one that
// is absent.
QStringList dumpCalendar(const QMap<QDate, QVector<schedule_info>>& days)
{
    QStringList out;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        out << "day " + day.key().toString(Qt::ISODate);
        for (const schedule_info& s : day.value()) {
            // The to-do part is printed for plain schedules too, so a value that strays into it is
            // noticed.
            const todo_info& t = s.todo;
            out << QStringList { QString::number(s.userSeq), QString::number(s.teamSeq),
                                 QString::number(s.creatorSeq), QString::number(s.scheduleSeq),
                                 QString::number(s.scheduleGroupSeq), s.title, s.place,
                                 QString::number(s.allTime), dumpTime(s.start), dumpTime(s.end),
                                 QString::number(t.teamSeq), QString::number(t.todoSeq), t.title,
                                 QString::number(t.deadline), QString::number(t.userSeq),
                                 QString::number(t.todoType) }
                       .join('|');
        }
    }
    return out;
}

} // namespace

class TestJsonScanner : public QObject
{
    Q_OBJECT

private slots:
    // Acceptance and values agree with QJsonDocument::fromJson.
    void agreesWithQt_data()
    {
        // The rows give no expected outcome, and their names describe the text rather than a
        // verdict. Whether each is valid is asked of Qt when the test runs, so Qt's leniencies are
        // followed along with its refusals.
        QTest::addColumn<QByteArray>("text");
        // Literals reach the helper through the QByteArray constructor that stops at a NUL, so
        // rows that contain one build their array with an explicit length.
        auto row = [](const char* name, const QByteArray& text) { QTest::newRow(name) << text; };
        row("empty object", "{}");
        row("empty array", "[]");
        row("spaces", " \t\r\n[ \t1 , 2 ]\n ");
        row("nested", "{\"a\":{\"b\":[1,{\"c\":null}],\"d\":true},\"e\":false}");
        row("empty body", "");
        row("only spaces", "   ");
        row("scalar top", "1");
        row("string top", "\"a\"");
        row("null top", "null");
        row("true top", "true");
        row("trailing garbage", "[1] x");
        row("two documents", "{}{}");
        row("trailing comma array", "[1,]");
        row("trailing comma object", "{\"a\":1,}");
        row("leading comma", "[,1]");
        row("missing colon", "{\"a\" 1}");
        row("missing value", "{\"a\":}");
        row("missing comma", "[1 2]");
        row("bare key", "{a:1}");
        row("single quotes", "['a']");
        row("truncated object", "{\"a\":1");
        row("truncated array", "[1,2");
        row("truncated string", "[\"abc");
        row("truncated key", "{\"ab");
        // The text ends right after the backslash, so a decoder that fetches the escaped character
        // without checking would read past the end.
        row("truncated escape", "[\"\\");
        row("truncated unicode", "[\"\\u12");
        row("truncated true", "[tru");
        row("truncated number", "[12");
        row("true then junk", "[truex]");
        row("nul literal", "[nul]");
        row("capital true", "[True]");
        row("all escapes", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0041\\u00e9\\u4e2d\"]");
        row("unknown escape", "[\"\\q\\x\\'\"]");
        row("escape of a high byte", "[\"\\\xc3\"]");
        row("escape of a lead byte with its tail", "[\"\\\xc3\xa9\"]");
        row("escaped NUL", QByteArray("[\"\\\0\"]", 5));
        row("bad hex", "[\"\\u12g4\"]");
        // These two escapes form a single character beyond U+FFFF. The rows after it break the
        // pair in different ways, where the scanner must give the same string as Qt.
        row("surrogate pair", "[\"\\ud83d\\ude00\"]");
        row("lone high surrogate", "[\"\\ud800\"]");
        row("lone low surrogate", "[\"\\udc00x\"]");
        row("reversed pair", "[\"\\ude00\\ud83d\"]");
        row("escaped key", "{\"\\u0069ndex\":1,\"a\\nb\":2}");
        row("raw control character", "[\"a\x01\tb\"]");
        // The 7 bytes are bracket, quote, a, NUL, b, quote, bracket. Without the length the text
        // would end after the a.
        row("raw NUL in string", QByteArray("[\"a\0b\"]", 7));
        row("NUL outside", QByteArray("[1,\0 2]", 7));
        row("NUL after", QByteArray("[]\0", 3));
        row("utf8 two bytes", "[\"\xc3\xa9\"]");
        row("utf8 three bytes", "[\"\xe4\xb8\xad\"]");
        row("utf8 four bytes", "[\"\xf0\x9f\x98\x80\"]");
        // Overlong means more bytes than the character needs: C0 AF would decode to a slash, which
        // has a one-byte form.
        row("utf8 overlong", "[\"\xc0\xaf\"]");
        row("utf8 overlong three", "[\"\xe0\x80\xaf\"]");
        row("utf8 surrogate", "[\"\xed\xa0\x80\"]");
        // F4 90 80 80 would be U+110000, one past the last code point. The "utf8 max" row, F4 8F
        // BF BF, is U+10FFFF itself, so the two rows enclose the limit.
        row("utf8 beyond 10FFFF", "[\"\xf4\x90\x80\x80\"]");
        row("utf8 F5", "[\"\xf5\x80\x80\x80\"]");
        row("utf8 lone continuation", "[\"\x80\"]");
        row("utf8 truncated", "[\"\xe4\xb8\"]");
        row("utf8 noncharacter", "[\"\xef\xbf\xbe\"]");
        row("utf8 max", "[\"\xf4\x8f\xbf\xbf\"]");
        row("utf8 in key", "{\"\xed\x95\x9c\":1}");
        row("bad utf8 in key", "{\"\xff\":1}");
        row("latin1 outside string", "[\xe9]");
        // The rows from here on place the mark at the start, before spaces, alone, after a space
        // and twice, because its position decides whether it may be skipped.
        row("BOM", "\xef\xbb\xbf[1]");
        row("BOM and spaces", "\xef\xbb\xbf  {}");
        row("BOM alone", "\xef\xbb\xbf");
        row("space then BOM", " \xef\xbb\xbf[]");
        row("two BOMs", "\xef\xbb\xbf\xef\xbb\xbf[]");
        row("zero", "[0]");
        row("minus zero", "[-0]");
        row("minus zero double", "[-0.0]");
        row("leading zero", "[01]");
        row("leading zeros", "[00.5]");
        row("plus", "[+1]");
        row("minus alone", "[-]");
        row("point five", "[.5]");
        row("minus point five", "[-.5]");
        row("one point", "[1.]");
        row("one point e", "[1.e5]");
        row("e alone", "[1e]");
        row("e sign alone", "[1e+]");
        row("capital E", "[1E5,1e-2,1e+2]");
        row("exponent zeros", "[1e00005]");
        row("hex", "[0x10]");
        row("infinity", "[Infinity]");
        row("nan", "[NaN]");
        // 2^53 + 1 has no exact double, so this row shows whether integers are kept whole or pass
        // through a double and come out as ...992.
        row("2^53", "[9007199254740992,9007199254740993,-9007199254740993]");
        // 9223372036854775807 and -9223372036854775808 are the ends of the signed 64-bit range.
        // The neighbours one step outside no longer fit and have to be handled as doubles.
        row("2^63", "[9223372036854775807,9223372036854775808,-9223372036854775808,-9223372036854775809]");
        // Any 18-digit integer fits in 64 signed bits, while one of 19 digits may not, so a
        // shortcut based on the digit count has its edge here.
        row("18 and 19 digits",
            "[999999999999999999,-999999999999999999,1000000000000000000,-1000000000000000000,-0,0,-01]");
        row("2^64", "[18446744073709551616,18446744073709551615]");
        row("2^63 as double", "[9.223372036854775807e18,9223372036854775807.0]");
        row("many digits", "[123456789012345678901234567890123456789012345678901234567890]");
        row("integral doubles", "[1.0,1e3,2.50e1,-3.0e0]");
        row("double max", "[1.7976931348623157e308,-1.7976931348623157e308]");
        // Slightly above the largest double in the row before, by enough to round to infinity and
        // not back to the maximum.
        row("double overflow", "[1.7976931348623159e308]");
        row("huge exponent", "[1e400]");
        row("min normal", "[2.2250738585072014e-308]");
        row("min subnormal", "[4.9406564584124654e-324,5e-324]");
        // The smallest subnormal is about 4.94e-324 and half of it 2.47e-324. 2e-324 lies below
        // that half and rounds to zero, whereas 3e-324 in the next row rounds up to the smallest
        // subnormal.
        row("below subnormal", "[2e-324]");
        row("round to subnormal", "[3e-324]");
        row("underflow", "[1e-400]");
        // The digits are zero, so the value is exactly 0 whatever the exponent says. The row
        // before has a nonzero digit that is lost, which is a different case.
        row("zero underflow", "[0e-400,0.000e-999]");
        row("tiny with digits", "[0.0000000000000000000000000000001e-300]");
        row("long fraction", "[0.1000000000000000055511151231257827021181583404541015625]");
        // 9007199254740993 lies exactly between two doubles, and the tie goes to the even one,
        // ...992. 2.5e-324 is just above half of the smallest subnormal and so rounds up.
        row("halfway", "[9007199254740993.0,2.5e-324]");
        row("duplicate keys", "{\"a\":1,\"a\":2,\"b\":{\"c\":1},\"b\":[3]}");
        row("duplicate escaped keys", "{\"a\":1,\"\\u0061\":2}");
        row("duplicate in a small object", "{\"p\":1,\"a\":0,\"b\":0,\"c\":0,\"p\":2}");
        row("empty key", "{\"\":1}");
        row("number at end", "[1");
        row("close mismatch", "[1}");
        row("close mismatch object", "{\"a\":1]");
        row("extra close", "[1]]");
        // Qt's parser gives up beyond 1024 nested containers, so this row and the next stand on
        // either side of its limit.
        QByteArray deep(QByteArray(1024, '[') + QByteArray(1024, ']'));
        row("depth 1024", deep);
        row("depth 1025", QByteArray(1025, '[') + QByteArray(1025, ']'));
        QByteArray objects;
        for (int i = 0; i < 1024; ++i)
            objects += "{\"a\":";
        // The innermost value and then one closing brace for each of the 1024 opened in the loop.
        objects += "1" + QByteArray(1024, '}');
        row("objects 1024 deep", objects);
        // The surrounding array brings the depth to 1025, which shows that arrays and objects
        // count towards the same limit.
        row("objects 1025 deep", "[" + objects + "]");
        // Deep enough that recursion without a limit could exhaust the stack before the missing
        // brackets are noticed.
        row("depth 100000", QByteArray(100000, '['));
    }

    // Each text is judged three times: by Qt, by Validate and by a full scan that also dumps the
    // values. Acceptance must be the same in all three, and the values are compared where Qt
    // accepts.
    void agreesWithQt()
    {
        QFETCH(QByteArray, text);
        QJsonParseError error;
        const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
        const bool qtAccepts = error.error == QJsonParseError::NoError;
        // Starts at 0 so that Validate has to write to it on success as well: the check below
        // wants a negative offset for accepted text, and an untouched 0 would fail it.
        qsizetype offset = 0;
        QCOMPARE(JsonScanner::Validate(text, &offset), qtAccepts);
        QCOMPARE(offset >= 0, !qtAccepts);
        // The offset may equal the size, which is where text that ends too soon goes wrong.
        QVERIFY(offset <= text.size());
        JsonScanner s(text);
        QByteArray scanned;
        // The flag lives outside this test and keeps its value between rows, so it is cleared
        // before the scan and read after it.
        ambiguousDuplicate = false;
        // Reading one value is not enough: in "[1] x" the array reads well, and AtEnd() is what
        // notices the rest.
        const bool read = scanDump(s, scanned) && s.AtEnd();
        QCOMPARE(read, qtAccepts);
        if (qtAccepts && !ambiguousDuplicate) {
            QByteArray parsed;
            // A document holds an array or an object at its top, and dump() takes a QJsonValue, so
            // the right one is wrapped first.
            dump(qt.isArray() ? QJsonValue(qt.array()) : QJsonValue(qt.object()), parsed);
            QCOMPARE(scanned, parsed);
        }
    }

    // Large bodies: linear, and nothing read past the end (the sanitizer
    // build checks the last): a 10 MB string, a 10 MB array of small values.
    void largeBodies_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Under the address sanitizer, where every allocation of Qt's parser
        // is traced with its full stack, 256 KB in place of 10 MB: quadratic
        // work still shows at that size.
#ifdef __SANITIZE_ADDRESS__
        const int size = 256 << 10;
        const QByteArray mb = "256 KB ";
#else
        const int size = 10 << 20;
        const QByteArray mb = "10 MB ";
#endif
        QTest::newRow((mb + "string").constData()) << "[\"" + QByteArray(size, 'a') + "\"]";
        // The escape comes after the long plain run, so decoding has to deal with everything
        // before it when it is finally met. This is where repeated copying would show.
        QTest::newRow((mb + "escaped string").constData()) << "[\"" + QByteArray(size, 'a') + "\\n\"]";
        QByteArray numbers = "[";
        // The loop ends on a comma, which is why "1]" is appended when the row is made; the next
        // row closes with "null]" for the same reason.
        while (numbers.size() < size)
            numbers += "1,";
        QTest::newRow((mb + "of numbers").constData()) << numbers + "1]";
        QByteArray empties = "[";
        while (empties.size() < size)
            empties += "{},[],\"\",";
        QTest::newRow((mb + "of empty values").constData()) << empties + "null]";
        // There is no closing quote, so the scanner runs to the very end of the buffer and has to
        // stop there and fail.
        QTest::newRow((mb + "unterminated").constData()) << "[\"" + QByteArray(size, 'a');
    }

    void largeBodies()
    {
        QFETCH(QByteArray, text);
        // Quadratic work would take hours; the limit only allows for a loaded machine.
        QElapsedTimer timer;
        // The clock covers Qt's parse, the scan, both dumps and the comparison, not the scanner
        // alone.
        timer.start();
        QJsonParseError error;
        const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
        JsonScanner s(text);
        QByteArray scanned;
        const bool read = scanDump(s, scanned) && s.AtEnd();
        QCOMPARE(read, error.error == QJsonParseError::NoError);
        if (read) {
            QByteArray parsed;
            // Every row here starts with a bracket, so the array can be taken without asking what
            // the top is.
            dump(QJsonValue(qt.array()), parsed);
            // A plain comparison, so that a mismatch does not put megabytes of text through the
            // failure message.
            QVERIFY(scanned == parsed);
        }
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
    }

    // A value left unread is skipped; a value of another type is not read.
    void unreadValuesAreSkipped()
    {
        // Traced: "a" is not read and NextMember passes over its nested array; "n" is a number, so
        // ReadString refuses it; "s" is read as "t"; "z" is left unread as the last member before
        // the closing brace.
        const QByteArray text = "{\"a\":[1,{\"b\":\"c\"}],\"n\":5,\"s\":\"t\",\"z\":true}";
        JsonScanner s(text);
        QVERIFY(s.EnterObject());
        JsonScanner::Key key;
        QStringList keys;
        QString string;
        while (s.NextMember(key)) {
            keys << s.KeyText(key);
            if (keys.last() == QLatin1String("n"))
                QVERIFY(!s.ReadString(string));
            if (keys.last() == QLatin1String("s"))
                QVERIFY(s.ReadString(string));
        }
        // If skipping lost its place, the nested key "b" would appear here or a later key would be
        // missing.
        QCOMPARE(keys, QStringList({ "a", "n", "s", "z" }));
        QCOMPARE(string, QStringLiteral("t"));
        QVERIFY(s.AtEnd());
        // Refusing to read the number as a string must not count as a parse failure, since callers
        // try types on values they do not control.
        QVERIFY(!s.Failed());
    }

    // The department level readers: the scanner fills what the object path fills.
    void levelMatchesObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("longKeys");
        QTest::newRow("fixture short") << fixture("team_child_short.json") << false;
        QTest::newRow("fixture long") << fixture("team_child_long.json") << true;
        // The closing brace is missing. Qt turns such a body into an empty object, so the scanner
        // path must not keep the member it could read before reaching the end.
        QTest::newRow("not JSON") << QByteArray("{\"users\":[{\"id\":1}]") << false;
        QTest::newRow("array") << QByteArray("[{\"users\":[]}]") << false;
        // The index follows the users that belong to it, and the 5 among them is no object, so
        // both the late value and the stray element are tested.
        QTest::newRow("users last, index after") << QByteArray("{\"users\":[{\"id\":1,\"nm\":\"a\"},5],\"index\":9}")
                                                 << false;
        // Odd seeds take the long keys and even ones the short, 150 bodies of each. Each generated
        // test has its own range of seeds, so the tests do not share bodies.
        for (quint32 seed = 1; seed <= 300; ++seed) {
            ReplyScrambler r(seed);
            const bool longKeys = seed % 2;
            QTest::addRow("generated %u", seed) << r.Reply(longKeys ? kLongKeys : kShortKeys, kDepartmentKeys)
                                                << longKeys;
        }
    }

    void levelMatchesObjectPath()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, longKeys);
        QVERIFY(!body.isEmpty());
        get_team_child_Ret viaObject;
        BulkReaders::ReadLevel(QJsonDocument::fromJson(body).object(), &viaObject, longKeys, 42);
        get_team_child_Ret viaScanner;
        // The handler takes the key style from the version, so this has to match the flag given to
        // ReadLevel above. The department index of 42 is likewise the same on both sides.
        viaScanner.arg.version = longKeys ? 1 : 3;
        viaScanner.arg.departmentIndex = 42;
        ParseAcceptedBody<&Zentroapi::get_team_child_finished>(body, &viaScanner);
        QCOMPARE(dumpLevel(viaScanner), dumpLevel(viaObject));
        post_team_child_department_Ret postObject;
        // The department post is compared with short keys and index 0 whatever the row says. A
        // body with long keys thus also tests that both paths agree when most of the expected keys
        // are absent.
        BulkReaders::ReadLevel(QJsonDocument::fromJson(body).object(), &postObject, false, 0);
        post_team_child_department_Ret postScanner;
        ParseAcceptedBody<&Zentroapi::post_team_child_department_finished>(body, &postScanner);
        QCOMPARE(dumpLevel(postScanner), dumpLevel(postObject));
    }

    void hitsMatchObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("search_hits.json");
        // The object is complete and the junk comes after it, so the fault shows after every
        // member has been read. The result must still equal that of an empty object.
        QTest::newRow("not JSON") << QByteArray("{\"users\":[{\"index\":1}]} x");
        for (quint32 seed = 1000; seed < 1300; ++seed)
            QTest::addRow("generated %u", seed) << ReplyScrambler(seed).Reply(kLongKeys, kDepartmentKeys);
    }

    void hitsMatchObjectPath()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!body.isEmpty());
        get_search_Ret viaObject;
        BulkReaders::ReadHits(QJsonDocument::fromJson(body).object(), &viaObject);
        get_search_Ret viaScanner;
        ParseAcceptedBody<&Zentroapi::get_search_finished>(body, &viaScanner);
        QCOMPARE(dumpLevel(viaScanner), dumpLevel(viaObject));
        // The get and post searches are both held against the one object result, so their handlers
        // must fill their replies alike.
        post_search_Ret postScanner;
        ParseAcceptedBody<&Zentroapi::post_search_finished>(body, &postScanner);
        QCOMPARE(dumpLevel(postScanner), dumpLevel(viaObject));
    }

    void candidatesMatchObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("tag_candidates.json");
        QTest::newRow("not JSON") << QByteArray("{\"users\":[{\"user\":1}]");
        for (quint32 seed = 2000; seed < 2300; ++seed)
            QTest::addRow("generated %u", seed) << ReplyScrambler(seed).Reply(kLongKeys, kDepartmentKeys);
    }

    void candidatesMatchObjectPath()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!body.isEmpty());
        // The flag selects the object reader's mode and the handler to match: tag users with true,
        // team candidates with false. Each body goes through both.
        for (const bool joined : { true, false }) {
            QVector<tag_user_info> viaObject;
            BulkReaders::ReadCandidates(QJsonDocument::fromJson(body).object(), viaObject, joined);
            QVector<tag_user_info> viaScanner;
            if (joined) {
                get_tag_users_Ret r;
                ParseAcceptedBody<&Zentroapi::get_tag_users_finished>(body, &r);
                viaScanner = r.users;
            } else {
                // The reply is local to its branch because the two handlers fill different types;
                // just the list of users is carried out for the comparison.
                get_tag_team_users_Ret r;
                ParseAcceptedBody<&Zentroapi::get_tag_team_users_finished>(body, &r);
                viaScanner = r.users;
            }
            QCOMPARE(dumpCandidates(viaScanner), dumpCandidates(viaObject));
        }
    }

    // The organisation lists: the scanner writes what the two list parsers
    // write, in the same order, in the nested and the flat form.
    void organisationMatchesObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("version");
        QTest::newRow("fixture nested") << fixture("org_v1.json") << 1;
        QTest::newRow("fixture flat") << fixture("org_v3.json") << 3;
        // Everything comes in the awkward order: member 3 before the departments, and member 5
        // inside department 8, inside department 7, whose own index comes last. A single pass
        // meets the members before it knows where they belong.
        QTest::newRow("users before departments")
            << QByteArray("{\"users\":[{\"index\":3,\"name\":\"a\"}],\"department\":[{\"users\":[{\"index\":4}],"
                          "\"department\":[{\"index\":8,\"users\":[{\"index\":5}]}],\"index\":7}],\"index\":2}")
            << 1;
        for (quint32 seed = 3000; seed < 3300; ++seed) {
            ReplyScrambler r(seed);
            const bool nested = seed % 2;
            // Version 1 goes with the long keys. The short ones use 2 here while the flat fixture
            // uses 3, so both later versions are covered.
            QTest::addRow("generated %u", seed)
                << r.Organisation(nested ? kLongKeys : kShortKeys, kDepartmentKeys) << (nested ? 1 : 2);
        }
    }

    void organisationMatchesObjectPath()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, version);
        QVERIFY(!body.isEmpty());
        get_team_all_Ret viaObject;
        // Set before the list parsers run, because they are handed nothing but the list and this
        // reply and have to find the version in it.
        viaObject.arg.version = version;
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        viaObject.index = ReadId(reply, "index");
        viaObject.name = ReadText(reply, "name");
        // Departments first and then the top-level users, whatever their order in the body. The
        // scanner's result must show this same order, since dumpLevel keeps it.
        Zentroapi::ParseDepartmentList(ReadArray(reply, "department"), &viaObject);
        Zentroapi::ParseUserList(ReadArray(reply, "users"), 0, &viaObject);
        get_team_all_Ret viaScanner;
        viaScanner.arg.version = version;
        ParseAcceptedBody<&Zentroapi::get_team_all_finished>(body, &viaScanner);
        QCOMPARE(dumpLevel(viaScanner), dumpLevel(viaObject));
    }

    // Chosen members: a bare array at the top.
    void chosenMembersMatchObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("team_users.json");
        // array() on a document that holds an object gives an empty array, so the expected result
        // is no members at all.
        QTest::newRow("an object at the top") << QByteArray("{\"id\":1,\"nm\":\"a\"}");
        // The first member is complete but the body is not, so member 1 must not remain in the
        // scanner's result.
        QTest::newRow("cut short") << QByteArray("[{\"id\":1,\"nm\":\"a\"},{\"id\":2");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, and 9223372036854775808 is one
        // more than a signed 64-bit id can. The department index is the largest such id, given as
        // text.
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray("[{\"id\":9007199254740993,\"oid\":9223372036854775808,"
                          "\"department\":{\"index\":\"9223372036854775807\"}},{\"id\":-9223372036854775808}]");
        for (quint32 seed = 4000; seed < 4300; ++seed)
            QTest::addRow("generated %u", seed) << ReplyScrambler(seed).Members(kChosenKeys);
    }

    void chosenMembersMatchObjectPath()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!body.isEmpty());
        QVector<user_info> viaObject;
        // The 77 is handed over as an argument here and through the request's teamIndex below; the
        // two have to stay equal.
        BulkReaders::ReadChosenMembers(QJsonDocument::fromJson(body).array(), viaObject, 77);
        get_team_users_Ret viaScanner;
        viaScanner.arg.teamIndex = 77;
        ParseAcceptedBody<&Zentroapi::get_team_users_finished>(body, &viaScanner);
        QStringList expected, got;
        // These three values are appended because dumpUser leaves them out. Both loops must build
        // the line in the same way or the comparison means nothing.
        for (const user_info& u : viaObject)
            expected << dumpUser(u) + '|' + u.birthday + '|' + QString::number(u.is_bot) + '|'
                    + QString::fromUtf8(QJsonDocument(u.extra).toJson(QJsonDocument::Compact));
        for (const user_info& u : viaScanner.users)
            got << dumpUser(u) + '|' + u.birthday + '|' + QString::number(u.is_bot) + '|'
                    + QString::fromUtf8(QJsonDocument(u.extra).toJson(QJsonDocument::Compact));
        QCOMPARE(got, expected);
    }

    // The user's favourite groups (a bare array) and calendar.
    void favouritesMatchObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("user_bookmark.json");
        QTest::newRow("an object at the top") << QByteArray(R"({"path":"a","users":[]})");
        // Traced: the second users list replaces the first, so user 1 is dropped, user 2 counts
        // and 5 is no object. The later path, the number 7, likewise stands in place of "a".
        QTest::newRow("users repeated, the last counts")
            << QByteArray(R"([{"users":[{"user_idx":1}],"path":"a","users":[{"user_idx":2},5],"path":7}])");
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray(R"([{"users":[{"user_idx":9007199254740993,"team_idx":"9223372036854775807",)"
                          R"("organization_index":9223372036854775808,"department_index":-1.5}]}])");
        for (quint32 seed = 5000; seed < 5300; ++seed)
            QTest::addRow("generated %u", seed) << ReplyScrambler(seed).Favourites(kFavouriteKeys);
    }

    void favouritesMatchObjectPath()
    {
        QFETCH(QByteArray, body);
        QVector<bookmark_department_info> viaObject;
        UserReaders::ReadFavourites(QJsonDocument::fromJson(body).array(), viaObject);
        get_user_bookmark_Ret viaScanner;
        ParseAcceptedBody<&Zentroapi::get_user_bookmark_finished>(body, &viaScanner);
        // A line for each group and then its members, so a member who ends up in the wrong group
        // changes the text even when the totals match.
        const auto dump = [](const QVector<bookmark_department_info>& groups) {
            QStringList out;
            for (const bookmark_department_info& g : groups) {
                out << "group " + g.path;
                for (const bookmark_user_info& f : g.users)
                    out << QStringLiteral("%1|%2|").arg(f.team_idx).arg(f.user_idx) + dumpUser(f.user);
            }
            return out;
        };
        QCOMPARE(dump(viaScanner.bookmarks), dump(viaObject));
    }

    void calendarMatchesObjectPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("user_schedule.json");
        // The lists come before the date, and both the date and the schedule list are repeated, so
        // a reader in one pass meets "b" before learning that the list with "a" replaces it. The 7
        // is no day, and the last date is a number instead of text.
        QTest::newRow("lists before the date, repeated")
            << QByteArray(R"({"result":[{"scheduleList":[{"title":"b","startDate":"20260105"}],)"
                          R"("scheduleTodoList":[{"title":"t","deadline":1767621600,"todoType":"DONE"}],)"
                          R"("scheduleList":[{"title":"a","startDate":"20260105","allTime":"1"}],)"
                          R"("date":"20260104","date":"20260105"},7,{"date":20260106}]})");
        // The second, empty list is the one that counts, so a day already taken from the first
        // must not stay in the result.
        QTest::newRow("result repeated") << QByteArray(R"({"result":[{"date":"20260105"}],"result":[]})");
        QTest::newRow("no object at the top") << QByteArray(R"([{"result":[]}])");
        for (quint32 seed = 6000; seed < 6300; ++seed)
            QTest::addRow("generated %u", seed) << ReplyScrambler(seed).Calendar(kScheduleKeys, kTodoKeys);
    }

    void calendarMatchesObjectPath()
    {
        QFETCH(QByteArray, body);
        QMap<QDate, QVector<schedule_info>> viaObject;
        // Both maps start out empty, so each day in the dumps comes from this body.
        UserReaders::ReadCalendar(QJsonDocument::fromJson(body).object(), viaObject);
        get_user_schedule_Ret viaScanner;
        ParseAcceptedBody<&Zentroapi::get_user_schedule_finished>(body, &viaScanner);
        QCOMPARE(dumpCalendar(viaScanner.schedulesByDate), dumpCalendar(viaObject));
    }
};

// No case here creates a widget, so this test can run without GUI support.
ZENTRO_TEST_GUILESS_MAIN(TestJsonScanner)
#include "tst_jsonscanner.moc"
