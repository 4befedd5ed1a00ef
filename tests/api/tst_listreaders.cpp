// The scanner readers of the list replies (the group list, the attachment
// lists, the room list, the storage pages) against their object form: the
// same records from every body, fixtures, edge cases and generated ones
// alike.

#include "JsonScrambler.h"
#include "TestMain.h"
#include "api/ApiBinding.h"
#include "api/FeedGroupReaders.h"
#include "api/ListReaders.h"
#include "api/ReplyObjects.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"
#include "api/records/storage_records.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// A fixture that can't be opened comes back as an empty body, the same input as the "empty body"
// row.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZENTRO_FIXTURE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records are compared as text: a field takes part only when it lands in this string, and a
// mismatch shows as one readable line. The brackets round the name make an empty name or a leading
// space visible.
QString dump(const feedgroups_info& g)
{
    return QStringLiteral("%1/%2 [%3] w%4 a%5,%6,%7 s%8 f%9 n%10 %11 %12 %13x%14")
        .arg(g.team)
        .arg(g.feedgroup)
        .arg(g.groupname)
        .arg(g.writable)
        .arg(g.alert.alerttype)
        .arg(g.alert.alertfeed)
        .arg(g.alert.alertreply)
        .arg(g.star)
        .arg(g.freeze)
        .arg(g.newfeed)
        .arg(g.host, g.path)
        .arg(g.tag)
        .arg(g.width)
        .arg(g.height);
}

QString dump(const file_info& f)
{
    QStringList ids;
    for (qint64 id : { f.owner, f.size, f.created, f.modified, f.msg, f.user, f.feed, f.reply, f.feedgroup,
                       f.parent, f.room })
        ids << QString::number(id);
    ids << QString::number(f.feedcount) << QString::number(f.chatcount);
    return QStringLiteral("[%1] [%2] t%3 %4 [%5] %6 %7 %8x%9")
        .arg(f.id, f.name)
        .arg(f.type)
        .arg(ids.join(','))
        .arg(f.groupname, f.thumbnail.host, f.thumbnail.path)
        .arg(f.thumbnail.width)
        .arg(f.thumbnail.height);
}

QString dump(const room_info& r)
{
    QStringList ids;
    for (qint64 id : { r.team, r.room, r.msg, r.user, r.newmsg, r.created })
        ids << QString::number(id);
    // The user ids follow the six fixed numbers, so a list of any length can't be mistaken for one
    // of those: with users 3 and 4 the joined text ends in ",3,4".
    for (qint64 id : r.users)
        ids << QString::number(id);
    // The content and the file's text are filled in by one arg() call, so a percent sign with a
    // number inside the content isn't taken for the file's place.
    return QStringLiteral("%1 t%2 s%3 p%4 a%5 [%6] m%7 l%8 c%9 n%10 [%11] %12")
        .arg(ids.join(','))
        .arg(r.roomtype)
        .arg(r.state)
        .arg(r.pinstate)
        .arg(r.alert)
        .arg(r.name)
        .arg(r.msgtype)
        .arg(r.len)
        .arg(r.isTruncated)
        .arg(r.newcount)
        .arg(r.content, dump(r.file));
}

// Overload resolution picks the dump for the element type. The lines keep the list's order, so two
// lists are equal only if they agree in length, in order and in each line.
template<class List> QStringList dumpAll(const List& list)
{
    QStringList lines;
    for (const auto& e : list)
        lines << dump(e);
    return lines;
}

// Replies of the two families with what a careless or hostile service may
// send: repeated keys, escaped keys, values of every kind, elements that are
// no objects, covers that are empty or no objects.
class ListScrambler : public JsonScrambler
{
public:
    explicit ListScrambler(quint32 seed) : JsonScrambler(seed) { }

    QByteArray Groups()
    {
        static const char* const kKeys[]
            = { "team", "feedgroup", "groupname", "writable",  "alerttype", "alertfeed", "alertreply",
                "star", "freeze",    "newfeed",   "thumbnail", "tag",       "other" };
        return Body("feedgroups", kKeys, int(std::size(kKeys)));
    }

    QByteArray Files() { return Body("files", kFileKeys, int(std::size(kFileKeys))); }

    // The storage pages read a few more keys than the attachment lists.
    QByteArray StorageFiles()
    {
        static const char* const kKeys[]
            = { "id",      "owner",    "type",      "name",      "size", "thumbnail",
                "created", "modified", "feedcount", "chatcount", "other" };
        return Body("files", kKeys, int(std::size(kKeys)));
    }

    QByteArray Rooms()
    {
        static const char* const kKeys[]
            = { "team", "room", "roomtype", "state",    "pinstate", "alert", "name",    "msgtype", "msg",
                "user", "len",  "content",  "newcount", "newmsg",   "users", "created", "file",    "other" };
        return Body("rooms", kKeys, int(std::size(kKeys)));
    }

private:
    // Shared by Files() and by the file member nested in a room. It holds no "file" key itself,
    // and that ends the recursion in element() after one level.
    static constexpr const char* kFileKeys[]
        = { "id",   "owner", "type",      "name",      "size",   "thumbnail", "created",  "msg",  "user",
            "feed", "reply", "feedgroup", "groupname", "parent", "room",      "modified", "other" };

    // Builds the top object. The second list and the second cnt are separate draws, so a body has
    // one or two lists and none, one or two counts. The shuffle may put cnt before or after the
    // list, so a reader can't rely on either order.
    QByteArray Body(const char* listKey, const char* const* keys, int keyCount)
    {
        QList<QByteArray> top { key(listKey) + ":" + list(keys, keyCount) };
        if (chance(10))
            top << key(listKey) + ":" + list(keys, keyCount);
        if (chance(50))
            top << key("cnt") + ":" + value();
        if (chance(10))
            top << key("cnt") + ":" + value();
        shuffle(top);
        return "{" + join(top) + "}";
    }

    QByteArray list(const char* const* keys, int keyCount)
    {
        if (chance(5))
            return value();
        QList<QByteArray> elements;
        const int n = int(random_.bounded(6));
        for (int i = 0; i < n; ++i)
            elements << (chance(90) ? element(keys, keyCount) : value());
        return "[" + join(elements) + "]";
    }

    // Each of the 0 to 11 members draws its key anew from the whole table, so keys repeat within
    // one element while others are absent. That covers both the choice between repeated values and
    // the defaults of missing ones.
    QByteArray element(const char* const* keys, int keyCount)
    {
        QList<QByteArray> members;
        const int n = int(random_.bounded(12));
        for (int i = 0; i < n; ++i) {
            const QByteArray k = keys[random_.bounded(keyCount)];
            // When a key matches but its chance fails, the remaining tests fail too and the member
            // gets a plain value(). A thumbnail is therefore a cover object in some bodies and a
            // number, a text or null in others.
            members << key(k) + ":"
                    + (k == "thumbnail" && chance(70)   ? cover()
                           : k == "type" && chance(60)  ? kind()
                           : k == "users" && chance(70) ? ids()
                           : k == "file" && chance(70)  ? element(kFileKeys, int(std::size(kFileKeys)))
                                                        : value());
        }
        return "{" + join(members) + "}";
    }

    // With 0 to 5 members drawn from five keys, a cover may be empty, lack a width or name the
    // same key twice.
    QByteArray cover()
    {
        static const char* const kKeys[] = { "host", "path", "width", "height", "size" };
        QList<QByteArray> members;
        const int n = int(random_.bounded(6));
        for (int i = 0; i < n; ++i)
            members << key(kKeys[random_.bounded(int(std::size(kKeys)))]) + ":" + value();
        return "{" + join(members) + "}";
    }

    // The entries come from value(), so an id may be a text, null, a fraction or a nested array.
    QByteArray ids()
    {
        QList<QByteArray> elements;
        const int n = int(random_.bounded(5));
        for (int i = 0; i < n; ++i)
            elements << value();
        return "[" + join(elements) + "]";
    }

    QByteArray kind()
    {
        static const char* const kKinds[]
            = { "\"normal\"", "\"image\"", "\"video\"", "\"folder\"", "\"IMAGE\"", "\"audio\"", "\"\"" };
        return kKinds[random_.bounded(int(std::size(kKinds)))];
    }

    // The numbers sit where conversions start to differ: 2147483647 and 2147483648 lie either side
    // of the signed 32-bit limit, 4294967297 is 2^32 + 1 and becomes 1 when cut to 32 bits, and
    // 9007199254740993 is 2^53 + 1, which a double can't hold. Two more lie just past the signed
    // 64-bit range. The texts add digits with spaces or letters, escapes and a lone surrogate.
    QByteArray value()
    {
        static const char* const kValues[] = {
            "0",
            "1",
            "-1",
            "2",
            "1.0",
            "4.5",
            "-0.0",
            "1e3",
            "2147483647",
            "2147483648",
            "4294967297",
            "9007199254740993",
            "9223372036854775807",
            "9223372036854775808",
            "-9223372036854775809",
            "1e300",
            "true",
            "false",
            "null",
            "\"\"",
            "\"12\"",
            "\" 12 \"",
            "\"12abc\"",
            "\"Kim\"",
            "\"caf\\u00e9\"",
            "\"\\ud800\"",
            "\"a\\\"b\\n\"",
            "\"18446744073709551615\"",
            "[]",
            "[1,\"2\"]",
            "{}",
            "{\"host\":\"h\"}",
        };
        return kValues[random_.bounded(int(std::size(kValues)))];
    }
};

// A body that is no valid JSON, or whose top is an array, gives an empty object here. The object
// form then reads no records, and the scanner has to come to the same result.
QJsonObject objectOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// One file list's call: its scanner form against the object form with the
// same context and keys.
template<auto Reader, class Ret>
void checkFileList(const QByteArray& body, Ret& record, const file_info& context, unsigned keys, bool counted)
{
    // The scanner form gets nothing but the body and the record, so the ids of the request must
    // already stand in record.arg. The object form below takes the same ids through context.
    ParseAcceptedBody<Reader>(body, &record);
    int count = 0;
    QVector<file_info> files;
    FeedGroupReaders::ReadFileList(objectOf(body), counted ? &count : nullptr, files, context, keys);
    QCOMPARE(dumpAll(record.files), dumpAll(files));
    // The branch is discarded at compile time for get_feed_files_Ret, so that type needs no cnt
    // member. A failing QCOMPARE returns from this helper only, and the caller goes on with its
    // next list.
    if constexpr (!std::is_same_v<Ret, get_feed_files_Ret>)
        QCOMPARE(record.cnt, count);
}

void addEdgeRows(const char* listKey)
{
    const QByteArray k(listKey);
    // If the last list counts, it replaces the first and doesn't extend it: two records, not
    // three, and a cnt of 4 where one is read.
    QTest::newRow("repeated list, the last counts") << QByteArray(
        "{\"" + k + "\":[{\"name\":\"a\"}],\"cnt\":3,\"" + k + "\":[{\"name\":\"b\"},{}],\"cnt\":4}");
    QTest::newRow("escaped keys") << QByteArray("{\"\\u0066" + k.mid(1)
                                                + "\":[{\"n\\u0061me\":\"x\",\"\\u0074humbnail\":"
                                                  "{\"h\\u006fst\":\"h\"}}]}");
    // A scanner that fills the cover as it goes would keep host "h" and width 5 from the first
    // one. The last cover is empty, so both must be gone again.
    QTest::newRow("repeated cover, the last empty")
        << QByteArray("{\"" + k + "\":[{\"thumbnail\":{\"host\":\"h\",\"width\":5},\"thumbnail\":{}}]}");
    QTest::newRow("repeated kind, the last unknown")
        << QByteArray("{\"" + k + "\":[{\"type\":\"image\",\"type\":\"audio\",\"owner\":null}]}");
    QTest::newRow("list no array") << QByteArray("{\"" + k + "\":{\"name\":\"a\"}}");
    QTest::newRow("an array at the top") << QByteArray("[{\"" + k + "\":[{}]}]");
    // The first element is complete before the text breaks off, yet QJsonDocument refuses the
    // whole body. The scanner must therefore drop a record it has already read.
    QTest::newRow("cut short") << QByteArray("{\"" + k + "\":[{\"name\":\"a\"},");
    QTest::newRow("empty body") << QByteArray();
}

} // namespace

// No expected records are written down here: the object form is the measure, and a row asks only
// that the scanner agrees with it. A change in what a list reads therefore has to be made in both
// forms.
class TestListReaders : public QObject
{
    Q_OBJECT
private slots:
    void groupList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("feedgroups.json");
        addEdgeRows("feedgroups");
        // The seed is part of the row's name, so a failing row tells which seed builds its body
        // again.
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::addRow("generated %u", seed) << ListScrambler(seed).Groups();
    }

    void groupList()
    {
        QFETCH(QByteArray, body);
        get_feedgroups_Ret scanned;
        ParseAcceptedBody<&Zentroapi::get_feedgroups_finished>(body, &scanned);
        QVector<feedgroups_info> read;
        FeedGroupReaders::ReadGroupList(objectOf(body), read);
        QCOMPARE(dumpAll(scanned.feedgroups), dumpAll(read));
    }

    void fileLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("every key") << fixture("attachment_files.json");
        addEdgeRows("files");
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::addRow("generated %u", seed) << ListScrambler(seed).Files();
    }

    // Each list with its own keys and the context its request gives.
    void fileLists()
    {
        QFETCH(QByteArray, body);
        {
            get_room_files_Ret r;
            // The same room goes into r.arg for the scanner form and into context for the object
            // form. If the two differed, the dumps would differ in the room of each file.
            r.arg.room = 5001;
            file_info context;
            context.room = 5001;
            checkFileList<&Zentroapi::get_room_files_finished>(body, r, context,
                                                               FileCreated | FileMsg | FileUser, true);
        }
        {
            get_room_files_search_Ret r;
            // A search spans rooms, so there is no context to give: the room is read from each
            // element, which is why FileRoom joins the keys.
            checkFileList<&Zentroapi::get_room_files_search_finished>(
                body, r, file_info(), FileCreated | FileMsg | FileUser | FileRoom, true);
        }
        {
            get_feedgroup_files_Ret r;
            r.arg.feedgroup = 700;
            file_info context;
            context.feedgroup = 700;
            checkFileList<&Zentroapi::get_feedgroup_files_finished>(
                body, r, context, FileCreated | FileMsg | FileFeed | FileReply | FileUser, true);
        }
        {
            get_feedgroup_files_search_Ret r;
            checkFileList<&Zentroapi::get_feedgroup_files_search_finished>(
                body, r, file_info(),
                FileCreated | FileMsg | FileFeed | FileReply | FileUser | FileFeedGroup | FileGroupName
                    | FileParent,
                true);
        }
        {
            get_feed_files_Ret r;
            r.arg.feed = 31;
            r.arg.feedgroup = 700;
            file_info context;
            context.feed = 31;
            context.feedgroup = 700;
            checkFileList<&Zentroapi::get_feed_files_finished>(body, r, context, FileCreated, false);
        }
    }

    void roomList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("rooms.json");
        addEdgeRows("rooms");
        // The ids stand between two file members, so the file can take them only once the whole
        // room is read. The second file also replaces the first: its id is "g", and the name
        // "a.pdf" must not stay behind.
        QTest::newRow("file before the ids it takes") << QByteArray(
            R"({"rooms":[{"file":{"id":"f","name":"a.pdf"},"msg":7,"room":9,"file":{"id":"g"}}]})");
        QTest::newRow("file no object, then empty")
            << QByteArray(R"({"rooms":[{"room":1,"file":[{"id":"f"}]},{"room":2,"file":{}}]})");
        QTest::newRow("flags and types of every kind") << QByteArray(
            R"({"rooms":[{"alert":1.0,"pinstate":2.5,"roomtype":"2","state":true},)"
            R"({"alert":true,"pinstate":-1,"users":"1|2"},{"alert":"1","pinstate":"1","users":[true,null]}]})");
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::addRow("generated %u", seed) << ListScrambler(seed).Rooms();
    }

    void roomList()
    {
        QFETCH(QByteArray, body);
        get_rooms_Ret scanned;
        ParseAcceptedBody<&Zentroapi::get_rooms_finished>(body, &scanned);
        get_rooms_Ret read;
        ListReaders::ReadRooms(objectOf(body), &read);
        QCOMPARE(dumpAll(scanned.rooms), dumpAll(read.rooms));
    }

    void storagePages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("storage_files.json");
        addEdgeRows("files");
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::addRow("generated %u", seed) << ListScrambler(seed).StorageFiles();
    }

    // A folder page and the stash, each element with the request's owner.
    void storagePages()
    {
        QFETCH(QByteArray, body);
        {
            get_storage_files_Ret scanned;
            // Both records need the owner before they are read, since each form takes it from its
            // own arg.
            scanned.arg.owner = 77;
            get_storage_files_Ret read;
            read.arg.owner = 77;
            ParseAcceptedBody<&Zentroapi::get_storage_files_finished>(body, &scanned);
            ListReaders::ReadStorageFiles(objectOf(body), &read);
            QCOMPARE(dumpAll(scanned.files), dumpAll(read.files));
            QCOMPARE(scanned.cnt, read.cnt);
        }
        {
            get_storage_stash_Ret scanned;
            scanned.arg.owner = 77;
            get_storage_stash_Ret read;
            read.arg.owner = 77;
            ParseAcceptedBody<&Zentroapi::get_storage_stash_finished>(body, &scanned);
            ListReaders::ReadStorageStash(objectOf(body), &read);
            QCOMPARE(dumpAll(scanned.files), dumpAll(read.files));
            QCOMPARE(scanned.cnt, read.cnt);
        }
    }
};

// The include below brings in moc's output for the Q_OBJECT class declared in this source file;
// without it the test would not link.
ZENTRO_TEST_GUILESS_MAIN(TestListReaders)
#include "tst_listreaders.moc"
