/*
 * Feeds JSON to the event parser and checks the records and the trace lines that come out. Most
 * tests build an array of elements, run it through parse() and cast the resulting base pointers to
 * the expected kind, while data tables supply the values and expected results. The last test sends
 * raw bytes through two routes, ParseEvents on a parsed document and ScanReply on the bytes, and
 * requires equal records, equal log lines and the same error member. The trace log is a file
 * shared by the tests, so it is removed before each row and once more between the two routes.
 */
#include "JsonScrambler.h"
#include "TestMain.h"
#include "api/ReplyContext.h"
#include "api/records/event_records.h"
#include "common/TraceLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using Ev = get_events_Ret;

namespace {

// Stops the whole run on a typing error in the test data. Without that, broken text would turn
// into an empty object, which the parser skips in silence, and a test could pass or fail for the
// wrong reason.
QJsonObject object(const char* json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test JSON: %s", json);
    return doc.object();
}

// Broken text gives a null document, which is no array, so the one check covers both a syntax
// error and a wrong top-level type.
QJsonArray array(const char* json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    if (!doc.isArray())
        qFatal("bad test JSON: %s", json);
    return doc.array();
}

// Returns the record on the heap, so it is handed over without being copied. Callers keep the
// pointer for as long as they use the events inside.
std::unique_ptr<Ev> parse(const QJsonArray& events)
{
    std::unique_ptr<Ev> record(new Ev);
    record->ParseEvents(events);
    return record;
}

// One element of the given type with its data under the category's key.
QJsonObject element(const QString& type, const QString& category, const QJsonObject& data)
{
    QJsonObject e { { "type", type } };
    // An insert under an existing key replaces its value, so a category named "type" would
    // overwrite the type set above.
    e.insert(category, data);
    return e;
}

// Names the record's dynamic type, for comparing with the tables' text column. A null pointer
// fails each cast and ends as "Event", just like a record of no known kind, so neither can match
// an expected kind.
QString kindOf(const Ev::Event* e)
{
    if (dynamic_cast<const Ev::Event_Chat*>(e))
        return "Event_Chat";
    if (dynamic_cast<const Ev::Event_Feed*>(e))
        return "Event_Feed";
    if (dynamic_cast<const Ev::Event_FeedGroup*>(e))
        return "Event_FeedGroup";
    if (dynamic_cast<const Ev::Event_Inform*>(e))
        return "Event_Inform";
    if (dynamic_cast<const Ev::Event_User*>(e))
        return "Event_User";
    if (dynamic_cast<const Ev::Event_Note*>(e))
        return "Event_Note";
    if (dynamic_cast<const Ev::Event_Notice*>(e))
        return "Event_Notice";
    if (dynamic_cast<const Ev::Event_Vote*>(e))
        return "Event_Vote";
    if (dynamic_cast<const Ev::Event_Todo*>(e))
        return "Event_Todo";
    if (dynamic_cast<const Ev::Event_Schedule*>(e))
        return "Event_Schedule";
    if (dynamic_cast<const Ev::Event_Etc*>(e))
        return "Event_Etc";
    return "Event";
}

// A file that cannot be opened reads as empty. That is the normal case when init() has removed it
// and nothing has been logged since.
QByteArray readLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "json event type unknown (type:" also holds "event type unknown (", so the
// unknown-name line is counted without it.
int unknownNameLines(const QByteArray& log)
{
    // One line "json event type unknown (type:x.y)" matches both patterns and gives 1 - 1 = 0,
    // while "event type unknown (feed.join)" matches just the first and gives 1.
    return log.count("event type unknown (") - log.count("json event type unknown (");
}

// Every field of every kind of record, as one line per event.
QString dumpEvent(const Ev::Event* e)
{
    // Keeps the order and any duplicates, so two lists that differ in either give different texts.
    auto ids = [](const QVector<qint64>& list) {
        QStringList out;
        for (qint64 id : list)
            out << QString::number(id);
        return out.join(',');
    };
    auto codes = [](const QVector<int>& list) {
        QStringList out;
        for (int c : list)
            out << QString::number(c);
        return out.join(',');
    };
    // The kind and code come first, so a record of the wrong kind differs even if its fields
    // happen to match.
    QStringList f { kindOf(e), QString::number(e->EventType) };
    // Widens each field to 64 bits, so ids, ints and flags share one path; a flag is written as 0
    // or 1.
    auto n = [&f](qint64 v) { f << QString::number(v); };
    if (auto* c = dynamic_cast<const Ev::Event_Chat*>(e)) {
        n(c->team), n(c->room), n(c->msg), n(c->user), n(c->fromuser), n(c->alert);
        f << ids(c->tousers) << c->name;
    } else if (auto* d = dynamic_cast<const Ev::Event_Feed*>(e)) {
        n(d->team), n(d->feedgroup), n(d->feed), n(d->push), n(d->bookmark), n(d->reply), n(d->parent),
            n(d->inform), n(d->user);
    } else if (auto* g = dynamic_cast<const Ev::Event_FeedGroup*>(e)) {
        n(g->team), n(g->feedgroup), n(g->newfeed), n(g->issubscribed), n(g->usercount), n(g->feedcount),
            n(g->isgroupdeleted);
    } else if (auto* i = dynamic_cast<const Ev::Event_Inform*>(e)) {
        n(i->feedgroup), n(i->feed), n(i->noti), n(i->team), n(i->read);
    } else if (auto* u = dynamic_cast<const Ev::Event_User*>(e)) {
        n(u->user), n(u->team);
        f << ids(u->users);
    } else if (auto* o = dynamic_cast<const Ev::Event_Note*>(e)) {
        n(o->note), n(o->team), n(o->user), n(o->note_type);
    } else if (auto* t = dynamic_cast<const Ev::Event_Notice*>(e)) {
        n(t->notice), n(t->category), n(t->notice_type);
    } else if (auto* v = dynamic_cast<const Ev::Event_Vote*>(e)) {
        // The iteration order of a QSet is not fixed and can differ between two equal sets.
        // Sorting makes equal sets give equal text.
        QVector<qint64> list = v->voteList.values().toVector();
        std::sort(list.begin(), list.end());
        n(v->team), n(v->vote), n(v->endTime);
        f << ids(list) << v->contentView << v->title;
    } else if (auto* d = dynamic_cast<const Ev::Event_Todo*>(e)) {
        n(d->team), n(d->todo), n(d->user), n(d->endTime), n(d->noti), n(d->read);
        f << d->title << d->contentView << codes(d->logType);
    } else if (auto* s = dynamic_cast<const Ev::Event_Schedule*>(e)) {
        n(s->team), n(s->schedule), n(s->user), n(s->startTime), n(s->noti), n(s->read);
        // A null date is written as an empty text, so it stays distinct from a real one.
        f << s->title << s->contentView << s->startDate.toString(Qt::ISODate) << codes(s->logType);
    } else if (auto* x = dynamic_cast<const Ev::Event_Etc*>(e)) {
        f << x->relaykey;
    }
    return f.join('|');
}

// One text per event in the record's order. Comparing the events themselves would compare
// pointers, which differ between two records even when their contents agree.
QStringList dumpEvents(const Ev& record)
{
    QStringList out;
    for (const Ev::Event* e : record.events)
        out << dumpEvent(e);
    return out;
}

// The log's lines without their time stamps.
QStringList logLines()
{
    QStringList out;
    // Two runs log at different times, so whatever stands up to the first ']' is cut off before
    // lines are compared: "[t] x" becomes " x". A line without ']' is kept whole, because indexOf
    // gives -1 and the cut starts at 0.
    for (const QByteArray& line : readLog().split('\n')) {
        // The split leaves an empty piece after the final line break; it is no log line.
        if (!line.isEmpty())
            out << QString::fromUtf8(line.mid(line.indexOf(']') + 1));
    }
    return out;
}

// Poll answers of every category with the values scrambled: types in any
// case or malformed, data before or after its type, values of every kind,
// keys written with escapes, repeated, or in another case.
class EventScrambler : public JsonScrambler
{
public:
    // The seed is the one input, and the data row's name carries it, so a failing row tells which
    // body to build again.
    explicit EventScrambler(quint32 seed) : JsonScrambler(seed) { }

    // Builds one reply as raw text. It has to be text: a QJsonObject could hold neither repeated
    // keys nor escaped spellings, and these are what the two routes might treat differently.
    QByteArray Body()
    {
        QList<QByteArray> top { "\"events\":" + events() };
        // A second "events" tests that the last one counts. The shuffle below decides which of the
        // two that is.
        if (chance(5))
            top << "\"events\":" + events();
        if (chance(20))
            top << "\"state\":" + value();
        // Gives the comparison of the error member something to find, with a value of any shape.
        if (chance(10))
            top << key("error") + ":" + value();
        shuffle(top);
        return "{" + join(top) + "}";
    }

private:
    QByteArray events()
    {
        // Now and then the member is a bare value, mostly not an array, from which no records can
        // come.
        if (chance(3))
            return value();
        QList<QByteArray> list;
        // bounded(8) gives 0 to 7, so an empty array comes up too.
        const int n = int(random_.bounded(8));
        // Mixes in values that are no elements; the parser has to pass over them and go on with
        // the next.
        for (int i = 0; i < n; ++i)
            list << (chance(92) ? element() : value());
        return "[" + join(list) + "]";
    }

    QByteArray element()
    {
        // "widget" is no known category, so its elements lead to the unknown-type line and no
        // record.
        static const char* const kCategories[] = { "chat", "feed", "feedgroup", "inform", "user",   "note",
                                                   "notice", "vote", "todo",  "schedule", "etc", "widget" };
        // The name is drawn independently of the category. Many pairs therefore do not belong
        // together, such as "chat.password", and exercise the code 0 path. The empty name gives a
        // type like "chat.", which is malformed.
        static const char* const kNames[] = {
            "message", "read",   "retrieve", "feed",   "like",       "changefeed", "join",  "newfeed",
            "readfeed", "password", "drop",  "note",   "removenote", "notice",     "end",   "remind",
            "pick",    "informremove", "edit", "todo", "schedule",   "transfer",   "nope",  "",
        };
        // The upper bound is exclusive, so the index stays inside the table. The cast settles
        // which overload of bounded() is meant.
        const QByteArray category = kCategories[random_.bounded(int(std::size(kCategories)))];
        QByteArray type = category + "." + kNames[random_.bounded(int(std::size(kNames)))];
        // Changes the type text alone; category keeps its lower case and so still names the data's
        // key below.
        if (chance(10))
            type = type.toUpper();
        // Outer dots are tolerated by the parser, as typeTexts shows with ".feed.like.".
        if (chance(5))
            type = "." + type + ".";
        // Doubles each dot, including outer ones added just above: ".chat.read." becomes
        // "..chat..read..".
        if (chance(5))
            type = type.replace('.', "..");
        QList<QByteArray> members;
        // An element may lack its type, or carry a value of another sort in its place.
        if (!chance(5))
            members << key("type") + ":" + (chance(95) ? "\"" + escapeSome(type) + "\"" : value());
        // The data may be missing too, or sit under an upper-case key, where the parser does not
        // look for it.
        if (!chance(5))
            members << key(chance(5) ? category.toUpper() : category) + ":" + data();
        if (chance(10))
            members << key(category) + ":" + data(); // repeated: the last counts
        // A competing type: after the shuffle it may come last and turn, say, a feed element into
        // a chat message whose data object is absent.
        if (chance(10))
            members << key("type") + ":\"chat.message\"";
        // A member beside the category's object must not be taken for the record's own team.
        if (chance(10))
            members << key("team") + ":" + value();
        // Places the data before its type in some elements. A reader that goes through the bytes
        // once then meets the data before it knows the category.
        shuffle(members);
        return "{" + join(members) + "}";
    }

    // Draws keys from a table that mixes the categories, so an object also holds members foreign
    // to its record, which must have no effect.
    QByteArray data()
    {
        static const char* const kKeys[] = {
            "team",    "room",      "msg",      "user",      "fromuser",  "tousers",  "alert",     "name",
            "feedgroup", "feed",    "push",     "bookmark",  "reply",     "parent",   "inform",    "newfeed",
            "issubscribed", "usercount", "feedcount", "isgroupdeleted", "noti", "read", "users", "note",
            "type",    "notice",    "category", "vote",      "voteList",  "contentView", "title",  "endTime",
            "todo",    "logType",   "schedule", "startDate", "startTime", "relaykey",
        };
        // Puts something else where the object belongs; the value may still be an object, such as
        // {"team":5}.
        if (chance(5))
            return value();
        QList<QByteArray> members;
        // Up to 6 members, drawn with repetition, so one object can hold the same key twice with
        // different values.
        const int n = int(random_.bounded(7));
        for (int i = 0; i < n; ++i)
            members << key(kKeys[random_.bounded(int(std::size(kKeys)))]) + ":" + value();
        return "{" + join(members) + "}";
    }

    // Returns a finished piece of JSON text, quotes included, so callers insert it after a colon
    // or comma as it is.
    QByteArray value()
    {
        // Gathers the edges of the reading rules: numbers around 2^31 and 2^63, 2^53 + 1,
        // fractions and minus zero, numbers as text with blanks or letters, a lone surrogate,
        // dates as text and as number, change names in both cases, and lists with mixed elements.
        // A new rule in the parser needs its edge values added here to be covered by the generated
        // rows.
        static const char* const kValues[] = {
            "0", "1", "-1", "2", "4.5", "-0.0", "1e3", "2147483647", "2147483648", "9007199254740993",
            "9223372036854775807", "9223372036854775808", "-9223372036854775809", "1e300", "true", "false",
            "null", "\"\"", "\"12\"", "\" 12 \"", "\"12abc\"", "\"1.5\"", "\"true\"", "\"Kim\"",
            "\"caf\\u00e9\"", "\"\\ud800\"", "\"a\\\"b\\n\"", "\"9223372036854775808\"", "\"20240305\"",
            "20240305", "\"2024-03-05\"", "\"DESC\"", "\"TITLE\"", "\"desc\"", "[\"REPEAT\",\"PLACE\",3,\"X\"]",
            "[\"USER_OUT\",\"DESC\",\"TITLE\"]", "[]", "[1,\"2\",true,null,4.5,[7],{\"a\":1}]",
            "[9223372036854775807,\" 8 \"]", "{}", "{\"team\":5}",
        };
        return kValues[random_.bounded(int(std::size(kValues)))];
    }

    QByteArray escapeSome(const QByteArray& text)
    {
        if (!chance(5) || text.isEmpty())
            return text;
        // The hex number is not padded, so the first character needs two hex digits. The types
        // passed in begin with a letter or a dot, which have them.
        return "\\u00" + QByteArray::number(uchar(text.at(0)), 16) + text.mid(1);
    }
};

// A file that cannot be read gives an empty body. scanMatchesObjectPath rejects an empty body in
// all rows but the one meant to be empty, so a missing fixture does not pass unnoticed.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZENTRO_FIXTURE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every member of each category, with values no default can produce.
const char* const kFullChat
    = R"({"team":101,"room":102,"msg":103,"user":104,"fromuser":105,"tousers":[106,107],"alert":1,"name":"Room A"})";
// push is 1 and bookmark is 2 on purpose of their rules: push is set by exactly 1, bookmark by any
// value other than 0.
const char* const kFullFeed
    = R"({"team":201,"feedgroup":202,"feed":203,"push":1,"bookmark":2,"reply":204,"parent":205,"inform":3,"user":206})";
// Raw texts are joined by the compiler, so the comma between the members must end the first piece.
const char* const kFullFeedGroup
    = R"({"team":301,"feedgroup":302,"newfeed":5,"issubscribed":1,"usercount":6,)"
      R"("feedcount":7,"isgroupdeleted":1})";
const char* const kFullInform = R"({"feedgroup":401,"feed":402,"noti":403,"team":404,"read":4})";
// The id 503 appears twice, which shows that users is a list and not a set.
const char* const kFullUser = R"({"user":501,"team":502,"users":[503,504,503]})";
// The note's type is a text here and still reads as 9, because it follows the id rule.
const char* const kFullNote = R"({"note":601,"team":602,"user":603,"type":"9"})";
// The notice's type has to be a number: it follows the strict int rule, under which a text would
// read as 0.
const char* const kFullNotice = R"({"notice":701,"category":702,"type":4})";
const char* const kFullEtc = R"({"relaykey":"rk-1"})";
// Carries each member a vote can have, although some codes read only part of them;
// voteMembersByCode checks that the rest stays at its default.
const char* const kFullVote = R"({"team":801,"vote":802,"voteList":[803,804],"contentView":"vote body",)"
                              R"("title":"vote title","endTime":805})";
// The changes stand as DESC, TITLE but are expected as 1, 5, so the order of the result shows the
// sorting.
const char* const kFullTodo
    = R"({"team":901,"todo":902,"user":903,"title":"todo title","contentView":"todo body",)"
      R"("endTime":904,"logType":["DESC","TITLE"],"noti":905,"read":906})";
// REPEAT is 7 and PLACE is 2 for a schedule, so this list is expected back as 2, 7.
const char* const kFullSchedule = R"({"team":1001,"schedule":1002,"user":1003,"title":"sch title",)"
                                  R"("contentView":"sch body","startDate":"20240305","startTime":1004,)"
                                  R"("logType":["REPEAT","PLACE"],"noti":1005,"read":1006})";

} // namespace

// Holds the tests of the parsing rules. Each _data function fills the table for the test of the
// same name, and QtTest then runs that test once for each row, with init() before it. The column
// types must match those fetched in the test, which is why the tables convert their literals to
// QString, qint64 or QJsonValue.
class TestEventRecords : public QObject
{
    Q_OBJECT

private:
    // The element of the given category and event carrying the category's full object.
    static std::unique_ptr<Ev> parseFull(const QString& category, const QString& event, const char* full)
    {
        // For "chat", "read" and kFullChat this parses the one element
        // {"type":"chat.read","chat":{...}}.
        return parse(QJsonArray { element(category + "." + event, category, object(full)) });
    }

    // Gives null when the record does not hold exactly one event or when that event is of another
    // kind, so callers check the result before they use it. The pointer leads into the record,
    // which the caller must keep.
    template<class T> static const T* only(const std::unique_ptr<Ev>& record)
    {
        if (record->events.size() != 1)
            return nullptr;
        return dynamic_cast<const T*>(record->events.first());
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("tst_eventrecords");
        // The tests read the trace file back and rely on its lines, so the level is set once
        // before the first of them runs.
        SetTraceLevel(2);
    }

    // Runs before each data row as well, so the counts a test takes from the log come from its own
    // parse alone.
    void init() { QFile::remove(TraceLogFilePath()); }

    // The full mapping from type text to code and record kind. The number is written out beside
    // the named constant, so renumbering a constant makes the comparison fail instead of moving
    // both sides together.
    void typeCodes_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("named");
        QTest::addColumn<QString>("kind");
        // Fills one row and uses the type text itself as the row's name. The plain texts become
        // QStrings to match the column types.
        auto row = [](const char* category, const char* event, int code, int named, const char* kind) {
            QTest::addRow("%s.%s", category, event)
                << QString(category) << QString(event) << code << named << QString(kind);
        };
        // The codes run from 1 to 64 without a gap, and each category owns one unbroken block:
        // chat has 1 to 7, feed 8 to 20, and so on. The range checks of everyTypeCodeFromAFixture
        // lean on the same blocks.
        row("chat", "message", 1, EventType::ChatMessage, "Event_Chat");
        row("chat", "read", 2, EventType::ChatRead, "Event_Chat");
        row("chat", "detach", 3, EventType::ChatDetach, "Event_Chat");
        row("chat", "forcedetach", 4, EventType::ChatForceDetach, "Event_Chat");
        row("chat", "join", 5, EventType::ChatJoin, "Event_Chat");
        row("chat", "room", 6, EventType::ChatRoom, "Event_Chat");
        row("chat", "retrieve", 7, EventType::ChatRetrieve, "Event_Chat");
        row("feed", "feed", 8, EventType::FeedCreated, "Event_Feed");
        row("feed", "reply", 9, EventType::FeedReply, "Event_Feed");
        row("feed", "like", 10, EventType::FeedLike, "Event_Feed");
        row("feed", "likereply", 11, EventType::FeedLikeReply, "Event_Feed");
        row("feed", "tagfeed", 12, EventType::FeedTagFeed, "Event_Feed");
        row("feed", "tagreply", 13, EventType::FeedTagReply, "Event_Feed");
        row("feed", "removefeed", 14, EventType::FeedRemoveFeed, "Event_Feed");
        row("feed", "removereply", 15, EventType::FeedRemoveReply, "Event_Feed");
        row("feed", "removelike", 16, EventType::FeedRemoveLike, "Event_Feed");
        row("feed", "removelikereply", 17, EventType::FeedRemoveLikeReply, "Event_Feed");
        row("feed", "changefeed", 18, EventType::FeedChangeFeed, "Event_Feed");
        row("feed", "changereply", 19, EventType::FeedChangeReply, "Event_Feed");
        row("feed", "bookmark", 20, EventType::FeedBookmark, "Event_Feed");
        // Event names repeat between categories: "join" is 5 for chat, 21 for feedgroup and 47 for
        // vote. The name alone does not decide the code.
        row("feedgroup", "join", 21, EventType::FeedGroupJoin, "Event_FeedGroup");
        row("feedgroup", "autojoin", 22, EventType::FeedGroupAutoJoin, "Event_FeedGroup");
        row("feedgroup", "publicjoin", 23, EventType::FeedGroupPublicJoin, "Event_FeedGroup");
        row("feedgroup", "detach", 24, EventType::FeedGroupDetach, "Event_FeedGroup");
        row("feedgroup", "admin", 25, EventType::FeedGroupAdmin, "Event_FeedGroup");
        row("feedgroup", "config", 26, EventType::FeedGroupConfig, "Event_FeedGroup");
        row("feedgroup", "newfeed", 27, EventType::FeedGroupNewFeed, "Event_FeedGroup");
        // "removefeed" is 29 here and 14 under feed, and the two make different kinds of records.
        row("inform", "readfeed", 28, EventType::InformReadFeed, "Event_Inform");
        row("inform", "removefeed", 29, EventType::InformRemoveFeed, "Event_Inform");
        row("user", "password", 30, EventType::UserPassword, "Event_User");
        row("user", "multilogin", 31, EventType::UserMultiLogin, "Event_User");
        row("user", "approval", 32, EventType::UserApproval, "Event_User");
        row("user", "exit", 33, EventType::UserExit, "Event_User");
        row("user", "block", 34, EventType::UserBlock, "Event_User");
        row("user", "drop", 35, EventType::UserDrop, "Event_User");
        row("user", "changepush", 36, EventType::UserChangePush, "Event_User");
        row("note", "note", 37, EventType::NoteCreated, "Event_Note");
        row("note", "read", 38, EventType::NoteRead, "Event_Note");
        row("note", "removenote", 39, EventType::NoteRemoveNote, "Event_Note");
        row("note", "removenoteall", 40, EventType::NoteRemoveNoteAll, "Event_Note");
        row("notice", "notice", 41, EventType::NoticeCreated, "Event_Notice");
        row("notice", "removenotice", 42, EventType::NoticeRemoveNotice, "Event_Notice");
        row("notice", "readnotice", 43, EventType::NoticeReadNotice, "Event_Notice");
        row("vote", "vote", 44, EventType::VoteCreated, "Event_Vote");
        row("vote", "detach", 45, EventType::VoteDetach, "Event_Vote");
        row("vote", "detachall", 46, EventType::VoteDetachAll, "Event_Vote");
        row("vote", "join", 47, EventType::VoteJoin, "Event_Vote");
        row("vote", "end", 48, EventType::VoteEnd, "Event_Vote");
        row("vote", "itemadd", 49, EventType::VoteItemAdd, "Event_Vote");
        row("vote", "pick", 50, EventType::VotePick, "Event_Vote");
        row("vote", "remind", 51, EventType::VoteRemind, "Event_Vote");
        row("todo", "informread", 52, EventType::TodoInformRead, "Event_Todo");
        row("todo", "informremove", 53, EventType::TodoInformRemove, "Event_Todo");
        row("todo", "todo", 54, EventType::TodoCreated, "Event_Todo");
        row("todo", "remove", 55, EventType::TodoRemove, "Event_Todo");
        row("todo", "edit", 56, EventType::TodoEdit, "Event_Todo");
        row("todo", "remind", 57, EventType::TodoRemind, "Event_Todo");
        row("schedule", "informread", 58, EventType::ScheduleInformRead, "Event_Schedule");
        row("schedule", "informremove", 59, EventType::ScheduleInformRemove, "Event_Schedule");
        row("schedule", "schedule", 60, EventType::ScheduleCreated, "Event_Schedule");
        row("schedule", "remove", 61, EventType::ScheduleRemove, "Event_Schedule");
        row("schedule", "edit", 62, EventType::ScheduleEdit, "Event_Schedule");
        row("schedule", "remind", 63, EventType::ScheduleRemind, "Event_Schedule");
        row("etc", "transfer", 64, EventType::EtcTransfer, "Event_Etc");
    }

    // Each code as written, in upper case and in mixed case; the data stays
    // under the category's own key.
    void typeCodes()
    {
        QFETCH(QString, category);
        QFETCH(QString, event);
        QFETCH(int, code);
        QFETCH(int, named);
        QFETCH(QString, kind);
        // The name the dispatch switches on stands for the service's own code.
        QCOMPARE(named, code);
        // Raises each second letter, starting with the first: "message" becomes "MeSsAgE". Each
        // half of the type is treated by itself, so both start with a capital.
        auto mixed = [](QString text) {
            for (int i = 0; i < text.size(); i += 2)
                text[i] = text[i].toUpper();
            return text;
        };
        // For chat.message the three are "chat.message", "CHAT.MESSAGE" and "ChAt.MeSsAgE"; one
        // parse takes them together and must give three records.
        const QStringList types { category + "." + event, (category + "." + event).toUpper(),
                                  mixed(category) + "." + mixed(event) };
        QJsonArray events;
        for (const QString& type : types)
            events.append(element(type, category, QJsonObject()));
        const auto record = parse(events);
        QCOMPARE(record->events.size(), types.size());
        for (int i = 0; i < types.size(); ++i) {
            const Ev::Event* e = record->events.at(i);
            // Names the spelling that failed, which a plain comparison of codes would not show.
            QVERIFY2(e->EventType == code, qPrintable(types.at(i)));
            QCOMPARE(kindOf(e), kind);
        }
        // A spelling that was not recognized would have left a line here and a code of 0.
        QCOMPARE(unknownNameLines(readLog()), 0);
    }

    // The category's object is found under the category's name even when the
    // type is written in another case.
    void caseOfTypeDoesNotMoveTheData()
    {
        const auto record
            = parse(QJsonArray { element("Chat.Message", "chat", object(R"({"team":5,"room":6})")) });
        const auto* chat = only<Ev::Event_Chat>(record);
        QVERIFY(chat);
        QCOMPARE(chat->EventType, 1);
        QCOMPARE(chat->team, qint64(5));
        QCOMPARE(chat->room, qint64(6));

        // JSON keys are exact: a key in another case is some other member.
        QJsonObject both = element("CHAT.MESSAGE", "chat", object(R"({"team":7})"));
        // QJsonObject keys are case-sensitive, so the three spellings live side by side in one
        // object, and just the lower-case one is the category's.
        both.insert("CHAT", object(R"({"team":9,"room":9})"));
        both.insert("Chat", object(R"({"team":8,"room":8})"));
        const auto twice = parse(QJsonArray { both });
        const auto* c = only<Ev::Event_Chat>(twice);
        QVERIFY(c);
        QCOMPARE(c->team, qint64(7));
        // The lower-case object has no room. A 0 shows that nothing was filled in from the other
        // two, which hold 9 and 8.
        QCOMPARE(c->room, qint64(0));
    }

    // Three outcomes for a type text: accepted, malformed with no record, or well formed with an
    // unknown part. An unknown category gives no record, whereas an unknown name within a known
    // category still gives one with code 0.
    void typeTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code"); // -1: no record
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line"); // the one error line expected, or empty

        const QString splitError = "event type json error";
        // Empty parts between dots do not count: "chat..message" still has the two parts chat and
        // message.
        QTest::newRow("doubled dot") << "chat..message" << 1 << "Event_Chat" << QString();
        QTest::newRow("outer dots") << ".feed.like." << 10 << "Event_Feed" << QString();
        // Exactly two non-empty parts are required. This text has three, "chat." has one and "..."
        // has none, and they end with the same error line.
        QTest::newRow("three parts") << "chat.message.x" << -1 << QString() << splitError;
        QTest::newRow("no dot") << "chatmessage" << -1 << QString() << splitError;
        QTest::newRow("category only") << "chat." << -1 << QString() << splitError;
        QTest::newRow("dots only") << "..." << -1 << QString() << splitError;
        QTest::newRow("empty type") << "" << -1 << QString() << splitError;

        QTest::newRow("unknown category")
            << "widget.open" << -1 << QString() << "json event type unknown (type:widget.open)";
        // The category is compared as a whole, so "feeds" is not taken for "feed".
        QTest::newRow("category prefix")
            << "feeds.feed" << -1 << QString() << "json event type unknown (type:feeds.feed)";
        QTest::newRow("event as category")
            << "message.chat" << -1 << QString() << "json event type unknown (type:message.chat)";

        // Names of other categories are no names of this one.
        QTest::newRow("chat name") << "chat.transfer" << 0 << "Event_Chat"
                                   << "event type unknown (chat.transfer)";
        // "join" is known to chat, feedgroup and vote but not to feed, so the lookup must not
        // leave its own category.
        QTest::newRow("feed name") << "feed.join" << 0 << "Event_Feed"
                                   << "event type unknown (feed.join)";
        QTest::newRow("feedgroup name") << "feedgroup.feed" << 0 << "Event_FeedGroup"
                                        << "event type unknown (feedgroup.feed)";
        QTest::newRow("inform name") << "inform.read" << 0 << "Event_Inform"
                                     << "event type unknown (inform.read)";
        QTest::newRow("user name") << "user.login" << 0 << "Event_User"
                                   << "event type unknown (user.login)";
        QTest::newRow("note name") << "note.notice" << 0 << "Event_Note"
                                   << "event type unknown (note.notice)";
        QTest::newRow("etc name") << "etc.relay" << 0 << "Event_Etc"
                                  << "event type unknown (etc.relay)";
        // The four categories from here on give a record with code 0 but log nothing about the
        // name, unlike those above.
        QTest::newRow("notice name, silent") << "notice.read" << 0 << "Event_Notice" << QString();
        QTest::newRow("vote name, silent") << "vote.close" << 0 << "Event_Vote" << QString();
        QTest::newRow("todo name, silent") << "todo.edits" << 0 << "Event_Todo" << QString();
        QTest::newRow("schedule name, silent") << "schedule.todo" << 0 << "Event_Schedule" << QString();
    }

    // A bad element neither stops the parse nor disturbs the element after it.
    void typeTexts()
    {
        QFETCH(QString, type);
        QFETCH(int, code);
        QFETCH(QString, kind);
        QFETCH(QString, line);
        // The tested type stands first and a sound element follows, so a parse that stops early or
        // carries something over shows in the second one.
        const QJsonArray events { QJsonObject { { "type", type } },
                                  element("etc.transfer", "etc", object(R"({"relaykey":"after"})")) };
        const auto record = parse(events);

        // A code of -1 leaves just the sound element. Code 0 counts as a record, so it gives two.
        QCOMPARE(record->events.size(), code < 0 ? 1 : 2);
        if (code >= 0) {
            QCOMPARE(record->events.first()->EventType, code);
            QCOMPARE(kindOf(record->events.first()), kind);
        }
        const auto* after = dynamic_cast<const Ev::Event_Etc*>(record->events.last());
        QVERIFY(after);
        // Checked on the last event, which is the sound element in either case.
        QCOMPARE(after->EventType, 64);
        QCOMPARE(after->relaykey, QString("after"));

        const QByteArray log = readLog();
        // The type is logged as it was sent, in brackets, for accepted and rejected elements
        // alike.
        QVERIFY2(log.contains(" : [" + type.toUtf8() + "]"), log.constData());
        QCOMPARE(log.count("event type json error"), line == "event type json error" ? 1 : 0);
        QCOMPARE(log.count("json event type unknown ("), line.startsWith("json event type unknown") ? 1 : 0);
        // Goes through the helper because the plain count would also find the unknown-category
        // line. Together the three counts allow at most one error line, of the one expected sort.
        QCOMPARE(unknownNameLines(log), line.startsWith("event type unknown") ? 1 : 0);
        if (!line.isEmpty())
            QVERIFY2(log.contains(line.toUtf8()), log.constData());
    }

    // An element that is no object, or an empty object, is dropped without a line.
    void emptyElementsAreSkippedSilently()
    {
        // Of the nine entries seven are dropped: the two empty objects, the number, the bare text,
        // the null, the empty array and the true. The bare "chat.message" is no element, although
        // it looks like a type.
        const auto record = parse(array(R"([{}, 7, "chat.message", null, [], true,
                                            {"type":"chat.message"}, {}, {"type":"vote.pick"}])"));
        QCOMPARE(record->events.size(), 2);
        QCOMPARE(record->events.at(0)->EventType, 1);
        QCOMPARE(record->events.at(1)->EventType, 50);
        const QByteArray log = readLog();
        QVERIFY(!log.contains("event type json error"));
        // " : []" is what an element with an empty type would log. Its absence shows that the
        // empty objects were passed over before their type was looked at.
        QVERIFY(!log.contains(" : []"));
    }

    // Records come in the order of the array, codes of 0 included.
    void recordsKeepArrayOrder()
    {
        // Six elements give four records: "bad" has no dot and "x.y" has no known category, so
        // they drop out, while feed.nope stays with code 0. That leaves 63, 0, 35, 2.
        const auto record = parse(array(R"([{"type":"schedule.remind"}, {"type":"bad"}, {"type":"feed.nope"},
                                            {"type":"user.drop"}, {"type":"x.y"}, {"type":"chat.read"}])"));
        QVector<int> codes;
        for (const Ev::Event* e : record->events)
            codes << e->EventType;
        QCOMPARE(codes, (QVector<int> { 63, 0, 35, 2 }));
        QCOMPARE(kindOf(record->events.at(1)), QString("Event_Feed"));
    }

    // Several ways for the data not to be where it belongs. In each of them the type is valid, so
    // a record is still due.
    void missingCategoryObject_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("absent") << R"({"type":"chat.message"})";
        QTest::newRow("not an object") << R"({"type":"chat.message","chat":[1,2,3]})";
        QTest::newRow("null") << R"({"type":"chat.message","chat":null})";
        QTest::newRow("another category's object") << R"({"type":"chat.message","feed":{"team":1,"room":2}})";
        QTest::newRow("data on the element") << R"({"type":"chat.message","team":1,"room":2,"msg":3})";
        QTest::newRow("key in another case") << R"({"type":"chat.message","Chat":{"team":1,"room":2}})";
        // The type is accepted in upper case, but the data is looked up under "chat", so the
        // object under "CHAT" is not found.
        QTest::newRow("upper-case key and type") << R"({"type":"CHAT.MESSAGE","CHAT":{"team":1,"room":2}})";
    }

    void missingCategoryObject()
    {
        QFETCH(QString, json);
        // The temporary bytes last until the end of the statement, by which time object() has
        // parsed them.
        const auto record = parse(QJsonArray { object(json.toUtf8().constData()) });
        const auto* chat = only<Ev::Event_Chat>(record);
        QVERIFY(chat);
        // The record is made and its members keep their defaults; a missing object is not a reason
        // to drop the event.
        QCOMPARE(chat->EventType, 1);
        QCOMPARE(chat->team, qint64(0));
        QCOMPARE(chat->room, qint64(0));
        QCOMPARE(chat->msg, qint64(0));
        QCOMPARE(chat->user, qint64(0));
        QCOMPARE(chat->fromuser, qint64(0));
        QVERIFY(chat->tousers.isEmpty());
        QVERIFY(!chat->alert);
        QVERIFY(chat->name.isEmpty());
    }

    // An id may come as a number, a decimal text or a boolean. Anything else, and any number that
    // does not fit 64 bits, reads as 0.
    void idRule_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("number") << QJsonValue(42) << qint64(42);
        QTest::newRow("large number") << QJsonValue(1234567890123.0) << qint64(1234567890123LL);
        QTest::newRow("decimal text") << QJsonValue("42") << qint64(42);
        // Beyond a double's precision: only the text keeps every digit.
        QTest::newRow("long decimal text") << QJsonValue("9007199254740993") << qint64(9007199254740993LL);
        QTest::newRow("true") << QJsonValue(true) << qint64(1);
        QTest::newRow("false") << QJsonValue(false) << qint64(0);
        QTest::newRow("zero") << QJsonValue(0) << qint64(0);
        // A fraction is refused as a whole and gives 0; it is not cut to 4.
        QTest::newRow("fraction") << QJsonValue(4.5) << qint64(0);
        QTest::newRow("word") << QJsonValue("abc") << qint64(0);
        // The complete text must be a number. Reading just the leading digits would give 12 and
        // point to some other id.
        QTest::newRow("digits and letters") << QJsonValue("12abc") << qint64(0);
        QTest::newRow("empty text") << QJsonValue("") << qint64(0);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(0);
        QTest::newRow("object") << QJsonValue(QJsonObject { { "id", 5 } }) << qint64(0);
        QTest::newRow("array") << QJsonValue(QJsonArray { 5 }) << qint64(0);
        // Undefined stands for a member that is not there: idRule then leaves the key out instead
        // of inserting it.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(0);
        // Numbers that do not fit an id read as none.
        QTest::newRow("2^63") << QJsonValue(9223372036854775808.0) << qint64(0);
        QTest::newRow("2^64") << QJsonValue(18446744073709551616.0) << qint64(0);
        QTest::newRow("1e300") << QJsonValue(1e300) << qint64(0);
        QTest::newRow("-1e300") << QJsonValue(-1e300) << qint64(0);
        QTest::newRow("-0") << QJsonValue(-0.0) << qint64(0);
        // One above the largest 64-bit value. It must not wrap round to a negative id or stop at
        // the maximum.
        QTest::newRow("text 2^63") << QJsonValue("9223372036854775808") << qint64(0);
        QTest::newRow("text 2^64") << QJsonValue("18446744073709551616") << qint64(0);
        QTest::newRow("text -2^63-1") << QJsonValue("-9223372036854775809") << qint64(0);
    }

    // The same rule for a single id, each element of an id list and of an id set.
    void idRule()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, expected);
        QJsonObject chat, vote;
        if (!value.isUndefined()) {
            chat.insert("team", value);
            // The 8 behind the tested value shows that an unusable element becomes 0 in its place
            // and that reading goes on after it.
            chat.insert("tousers", QJsonArray { value, 8 });
            vote.insert("vote", value);
            vote.insert("voteList", QJsonArray { value });
        }
        const auto record
            = parse({ element("chat.message", "chat", chat), element("vote.vote", "vote", vote) });
        QCOMPARE(record->events.size(), 2);
        const auto* c = dynamic_cast<const Ev::Event_Chat*>(record->events.at(0));
        const auto* v = dynamic_cast<const Ev::Event_Vote*>(record->events.at(1));
        QVERIFY(c && v);
        QCOMPARE(c->team, expected);
        QCOMPARE(v->vote, expected);
        // The absent row has no lists in its objects, so there is nothing to compare for it.
        if (!value.isUndefined()) {
            QCOMPARE(c->tousers, (QVector<qint64> { expected, 8 }));
            QCOMPARE(v->voteList, QSet<qint64> { expected });
        }
    }

    // The lenient rule also takes numeric texts and booleans; the strict rule takes JSON numbers
    // alone. For a plain number within an int the two agree.
    void intRules_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("lenient");
        QTest::addColumn<int>("strict");
        QTest::newRow("one") << QJsonValue(1) << 1 << 1;
        QTest::newRow("two") << QJsonValue(2) << 2 << 2;
        QTest::newRow("zero") << QJsonValue(0) << 0 << 0;
        QTest::newRow("negative") << QJsonValue(-4) << -4 << -4;
        // The first row in which the rules part: lenient reads the text as 1, strict gives 0.
        QTest::newRow("text one") << QJsonValue("1") << 1 << 0;
        QTest::newRow("text two") << QJsonValue("2") << 2 << 0;
        QTest::newRow("text zero") << QJsonValue("0") << 0 << 0;
        QTest::newRow("true") << QJsonValue(true) << 1 << 0;
        QTest::newRow("false") << QJsonValue(false) << 0 << 0;
        QTest::newRow("word") << QJsonValue("yes") << 0 << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0 << 0;
        QTest::newRow("object") << QJsonValue(QJsonObject { { "a", 1 } }) << 0 << 0;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 0 << 0;
        // Beyond an int: none, in either rule.
        QTest::newRow("2^31") << QJsonValue(2147483648.0) << 0 << 0;
        // Far above an int, so the value must not be narrowed; cutting off the high bits could
        // leave any number.
        QTest::newRow("2^63") << QJsonValue(9223372036854775808.0) << 0 << 0;
        QTest::newRow("1e300") << QJsonValue(1e300) << 0 << 0;
        QTest::newRow("-1e300") << QJsonValue(-1e300) << 0 << 0;
        // A text in exponent form does not read as an int even under the lenient rule.
        QTest::newRow("text 1e300") << QJsonValue("1e300") << 0 << 0;
        QTest::newRow("text 2^63") << QJsonValue("9223372036854775808") << 0 << 0;
        QTest::newRow("-0") << QJsonValue(-0.0) << 0 << 0;
    }

    // Lenient and strict ints, and the flags derived from them, from one value.
    void intRules()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, lenient);
        QFETCH(int, strict);
        QJsonObject chat, feed, group, inform, notice;
        if (!value.isUndefined()) {
            // One value goes into each field under test, and the expected flags are worked out
            // from the two columns. A field moved from one rule to the other makes the rows with
            // texts and booleans fail.
            chat.insert("alert", value);
            for (const char* key : { "push", "bookmark", "inform" })
                feed.insert(key, value);
            for (const char* key : { "newfeed", "issubscribed", "usercount", "feedcount", "isgroupdeleted" })
                group.insert(key, value);
            inform.insert("read", value);
            notice.insert("type", value);
        }
        const auto record = parse({ element("chat.message", "chat", chat), element("feed.feed", "feed", feed),
                                    element("feedgroup.join", "feedgroup", group),
                                    element("inform.readfeed", "inform", inform),
                                    element("notice.notice", "notice", notice) });
        QCOMPARE(record->events.size(), 5);
        const auto* c = dynamic_cast<const Ev::Event_Chat*>(record->events.at(0));
        const auto* f = dynamic_cast<const Ev::Event_Feed*>(record->events.at(1));
        const auto* g = dynamic_cast<const Ev::Event_FeedGroup*>(record->events.at(2));
        const auto* i = dynamic_cast<const Ev::Event_Inform*>(record->events.at(3));
        const auto* n = dynamic_cast<const Ev::Event_Notice*>(record->events.at(4));
        QVERIFY(c && f && g && i && n);

        // Lenient flags come in two sorts. With the value 2, alert and push are false because they
        // ask for exactly 1, while bookmark is true because it asks for anything but 0.
        QCOMPARE(c->alert, lenient == 1);
        QCOMPARE(f->push, lenient == 1);
        QCOMPARE(f->bookmark, lenient != 0);
        QCOMPARE(f->inform, lenient);
        QCOMPARE(i->read, lenient);
        QCOMPARE(g->newfeed, lenient);

        // These come from the same object as newfeed but follow the strict rule: the text "1"
        // gives newfeed 1 and usercount 0.
        QCOMPARE(g->usercount, strict);
        QCOMPARE(g->feedcount, strict);
        QCOMPARE(g->issubscribed, strict != 0);
        QCOMPARE(g->isgroupdeleted, strict != 0);
        QCOMPARE(n->notice_type, strict);
    }

    // Text members take texts alone. A number, a null or an array leaves them empty, and a number
    // is not turned into its digits.
    void textRule()
    {
        const auto record = parse(array(R"([{"type":"chat.message","chat":{"name":17}},
                                            {"type":"etc.transfer","etc":{"relaykey":null}},
                                            {"type":"vote.end","vote":{"title":"Lunch \u00e9","contentView":["x"]}}])"));
        QCOMPARE(record->events.size(), 3);
        QVERIFY(dynamic_cast<const Ev::Event_Chat*>(record->events.at(0))->name.isEmpty());
        QVERIFY(dynamic_cast<const Ev::Event_Etc*>(record->events.at(1))->relaykey.isEmpty());
        const auto* vote = dynamic_cast<const Ev::Event_Vote*>(record->events.at(2));
        QCOMPARE(vote->title, QString::fromUtf8("Lunch \xc3\xa9"));
        QVERIFY(vote->contentView.isEmpty());
    }

    // A date is eight digits, year, month and day, given as a text or a number. Whatever does not
    // name a real day reads as a null date.
    void dateRule_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("date") << QJsonValue("20240305") << QDate(2024, 3, 5);
        QTest::newRow("leap day") << QJsonValue("20240229") << QDate(2024, 2, 29);
        // 2023 is no leap year, so the date is refused and not moved on to the first of March.
        QTest::newRow("no such day") << QJsonValue("20230229") << QDate();
        QTest::newRow("month 13") << QJsonValue("20241301") << QDate();
        QTest::newRow("dashes") << QJsonValue("2024-03-05") << QDate();
        QTest::newRow("short") << QJsonValue("2024035") << QDate();
        QTest::newRow("with time") << QJsonValue("20240305 1200") << QDate();
        // The number 20240305 is read by its digits, so it gives the same day as the text.
        QTest::newRow("number") << QJsonValue(20240305) << QDate(2024, 3, 5);
        QTest::newRow("empty") << QJsonValue("") << QDate();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QDate();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QDate();
        // Too large for a day number; it must end as a null date, not as some date made from a
        // cut-off value.
        QTest::newRow("2^63") << QJsonValue(9223372036854775808.0) << QDate();
        QTest::newRow("1e300") << QJsonValue(1e300) << QDate();
    }

    void dateRule()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QDate, expected);
        QJsonObject data;
        if (!value.isUndefined())
            data.insert("startDate", value);
        const auto record = parse({ element("schedule.schedule", "schedule", data) });
        const auto* s = only<Ev::Event_Schedule>(record);
        QVERIFY(s);
        // Compares the null state by itself first, so a refused date must come out as null.
        QCOMPARE(s->startDate.isNull(), expected.isNull());
        QCOMPARE(s->startDate, expected);
    }

    // Each list is the expected result for both id lists, and its distinct values are the expected
    // set.
    void idListsAndSets_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVector<qint64>>("list");
        QTest::newRow("order and duplicates kept")
            << QJsonValue(array("[3, 1, 3]")) << QVector<qint64> { 3, 1, 3 };
        QTest::newRow("mixed elements")
            << QJsonValue(array(R"(["12", true, 9])")) << QVector<qint64> { 12, 1, 9 };
        // An element that is no id is kept as 0 and not removed, so positions and length stay
        // those of the array.
        QTest::newRow("unusable elements become 0")
            << QJsonValue(array(R"([null, "x", {}, 4])")) << QVector<qint64> { 0, 0, 0, 4 };
        QTest::newRow("empty array") << QJsonValue(QJsonArray()) << QVector<qint64>();
        // A lone id is not taken as a list of one. The change lists below do accept a single text,
        // so the two rules must not be merged.
        QTest::newRow("single number") << QJsonValue(5) << QVector<qint64>();
        // A text with commas is not split into ids.
        QTest::newRow("text") << QJsonValue("5,6") << QVector<qint64>();
        QTest::newRow("object") << QJsonValue(object(R"({"a":5})")) << QVector<qint64>();
    }

    // "tousers" and "users" are lists; "voteList" is a set of the same ids.
    void idListsAndSets()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QVector<qint64>, list);
        const auto record = parse({ element("chat.join", "chat", QJsonObject { { "tousers", value } }),
                                    element("user.block", "user", QJsonObject { { "users", value } }),
                                    element("vote.join", "vote", QJsonObject { { "voteList", value } }) });
        QCOMPARE(record->events.size(), 3);
        QCOMPARE(dynamic_cast<const Ev::Event_Chat*>(record->events.at(0))->tousers, list);
        QCOMPARE(dynamic_cast<const Ev::Event_User*>(record->events.at(1))->users, list);
        // Building the set drops the duplicates: 3, 1, 3 becomes the two ids 3 and 1.
        const QSet<qint64> set(list.begin(), list.end());
        QCOMPARE(dynamic_cast<const Ev::Event_Vote*>(record->events.at(2))->voteList, set);
    }

    void changeLists_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVector<int>>("expected");
        // REPEAT is 7, TITLE is 1 and DATE is 3, so sorting gives 1, 3, 7. The lower-case "title"
        // is no known name and adds nothing.
        QTest::newRow("schedule, sorted, lower case dropped")
            << "schedule.edit" << QJsonValue(array(R"(["REPEAT","TITLE","title","DATE"])"))
            << QVector<int> { 1, 3, 7 };
        QTest::newRow("schedule, every change")
            << "schedule.edit"
            << QJsonValue(array(R"(["REPEAT","USER_OUT","DESC","USER","DATE","PLACE","TITLE"])"))
            << QVector<int> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("todo, every change")
            << "todo.edit" << QJsonValue(array(R"(["USER_OUT","DESC","USER","EXPIRED","STATUS","TITLE"])"))
            << QVector<int> { 1, 2, 3, 4, 5, 6 };
        // A name that belongs just to the other table is left out, with no number in its place.
        // This differs from id lists, where an unusable element becomes 0.
        QTest::newRow("todo, schedule-only change")
            << "todo.edit" << QJsonValue(array(R"(["PLACE"])")) << QVector<int>();
        QTest::newRow("todo, REPEAT")
            << "todo.edit" << QJsonValue(array(R"(["REPEAT","DESC"])")) << QVector<int> { 5 };
        QTest::newRow("schedule, todo-only changes")
            << "schedule.edit" << QJsonValue(array(R"(["STATUS","EXPIRED","PLACE"])")) << QVector<int> { 2 };
        // A bare text counts as a list with one entry.
        QTest::newRow("todo, single text") << "todo.edit" << QJsonValue("STATUS") << QVector<int> { 2 };
        QTest::newRow("schedule, single text")
            << "schedule.edit" << QJsonValue("REPEAT") << QVector<int> { 7 };
        QTest::newRow("todo, single lower-case text")
            << "todo.edit" << QJsonValue("status") << QVector<int>();
        // Sorting does not remove repeats: USER, TITLE, USER becomes 1, 4, 4.
        QTest::newRow("todo, duplicates kept")
            << "todo.edit" << QJsonValue(array(R"(["USER","TITLE","USER"])")) << QVector<int> { 1, 4, 4 };
        // A nested array or object is not searched for names, so just the plain "DESC" is left,
        // which is 5.
        QTest::newRow("todo, non-texts dropped")
            << "todo.edit" << QJsonValue(array(R"([1, null, {"a":"TITLE"}, ["TITLE"], "DESC"])"))
            << QVector<int> { 5 };
        // Names are matched without trimming and with their case, although the type text itself
        // may be in any case.
        QTest::newRow("todo, exact texts only")
            << "todo.edit" << QJsonValue(array(R"([" TITLE","TITLE ","Title","USER-OUT"])"))
            << QVector<int>();
        QTest::newRow("schedule, a number") << "schedule.edit" << QJsonValue(3) << QVector<int>();
        QTest::newRow("schedule, an object")
            << "schedule.edit" << QJsonValue(object(R"({"TITLE":1})")) << QVector<int>();
    }

    void changeLists()
    {
        QFETCH(QString, type);
        QFETCH(QJsonValue, value);
        QFETCH(QVector<int>, expected);
        const QString category = type.section('.', 0, 0);
        const auto record = parse({ element(type, category, QJsonObject { { "logType", value } }) });
        QCOMPARE(record->events.size(), 1);
        if (category == "todo") {
            const auto* t = dynamic_cast<const Ev::Event_Todo*>(record->events.first());
            QVERIFY(t);
            // Each row uses the edit event, because that is the code under which logType is read
            // at all.
            QCOMPARE(t->EventType, 56);
            QCOMPARE(t->logType, expected);
        } else {
            const auto* s = dynamic_cast<const Ev::Event_Schedule*>(record->events.first());
            QVERIFY(s);
            QCOMPARE(s->EventType, 62);
            QCOMPARE(s->logType, expected);
        }
    }

    void membersReadWhateverTheCode_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("event");
        const QList<QPair<QString, QStringList>> names {
            { "chat", { "message", "read", "detach", "forcedetach", "join", "room", "retrieve" } },
            { "feed",
              { "feed", "reply", "like", "likereply", "tagfeed", "tagreply", "removefeed", "removereply",
                "removelike", "removelikereply", "changefeed", "changereply", "bookmark" } },
            { "feedgroup", { "join", "autojoin", "publicjoin", "detach", "admin", "config", "newfeed" } },
            { "inform", { "readfeed", "removefeed" } },
            { "user", { "password", "multilogin", "approval", "exit", "block", "drop", "changepush" } },
            { "note", { "note", "read", "removenote", "removenoteall" } },
            { "notice", { "notice", "removenotice", "readnotice" } },
            { "etc", { "transfer" } },
        };
        for (const auto& category : names) {
            // Adds the unknown name behind the real ones without changing the stored list.
            for (const QString& event : category.second + QStringList { "unheardof" })
                QTest::addRow("%s.%s", qPrintable(category.first), qPrintable(event))
                    << category.first << event;
        }
    }

    // Each branch parses that category's full object, in which the values differ between members,
    // so two members read from each other's key would show up.
    void membersReadWhateverTheCode()
    {
        QFETCH(QString, category);
        QFETCH(QString, event);
        if (category == "chat") {
            const auto record = parseFull(category, event, kFullChat);
            const auto* e = only<Ev::Event_Chat>(record);
            QVERIFY(e);
            QCOMPARE(e->team, qint64(101));
            QCOMPARE(e->room, qint64(102));
            QCOMPARE(e->msg, qint64(103));
            QCOMPARE(e->user, qint64(104));
            QCOMPARE(e->fromuser, qint64(105));
            QCOMPARE(e->tousers, (QVector<qint64> { 106, 107 }));
            QVERIFY(e->alert);
            QCOMPARE(e->name, QString("Room A"));
        } else if (category == "feed") {
            const auto record = parseFull(category, event, kFullFeed);
            const auto* e = only<Ev::Event_Feed>(record);
            QVERIFY(e);
            QCOMPARE(e->team, qint64(201));
            QCOMPARE(e->feedgroup, qint64(202));
            QCOMPARE(e->feed, qint64(203));
            QVERIFY(e->push);
            // The value sent is 2, which sets this flag although it would not set push.
            QVERIFY(e->bookmark);
            QCOMPARE(e->reply, qint64(204));
            QCOMPARE(e->parent, qint64(205));
            QCOMPARE(e->inform, 3);
            QCOMPARE(e->user, qint64(206));
        } else if (category == "feedgroup") {
            const auto record = parseFull(category, event, kFullFeedGroup);
            const auto* e = only<Ev::Event_FeedGroup>(record);
            QVERIFY(e);
            QCOMPARE(e->team, qint64(301));
            QCOMPARE(e->feedgroup, qint64(302));
            QCOMPARE(e->newfeed, 5);
            QVERIFY(e->issubscribed);
            QCOMPARE(e->usercount, 6);
            QCOMPARE(e->feedcount, 7);
            QVERIFY(e->isgroupdeleted);
        } else if (category == "inform") {
            const auto record = parseFull(category, event, kFullInform);
            const auto* e = only<Ev::Event_Inform>(record);
            QVERIFY(e);
            QCOMPARE(e->feedgroup, qint64(401));
            QCOMPARE(e->feed, qint64(402));
            QCOMPARE(e->noti, qint64(403));
            QCOMPARE(e->team, qint64(404));
            QCOMPARE(e->read, 4);
        } else if (category == "user") {
            const auto record = parseFull(category, event, kFullUser);
            const auto* e = only<Ev::Event_User>(record);
            QVERIFY(e);
            QCOMPARE(e->user, qint64(501));
            QCOMPARE(e->team, qint64(502));
            QCOMPARE(e->users, (QVector<qint64> { 503, 504, 503 }));
        } else if (category == "note") {
            const auto record = parseFull(category, event, kFullNote);
            const auto* e = only<Ev::Event_Note>(record);
            QVERIFY(e);
            QCOMPARE(e->note, qint64(601));
            QCOMPARE(e->team, qint64(602));
            QCOMPARE(e->user, qint64(603));
            QCOMPARE(e->note_type, qint64(9)); // an id: the text counts
        } else if (category == "notice") {
            const auto record = parseFull(category, event, kFullNotice);
            const auto* e = only<Ev::Event_Notice>(record);
            QVERIFY(e);
            QCOMPARE(e->notice, qint64(701));
            QCOMPARE(e->category, qint64(702));
            QCOMPARE(e->notice_type, 4);
        } else {
            // The table has one category left at this point, etc.
            const auto record = parseFull(category, event, kFullEtc);
            const auto* e = only<Ev::Event_Etc>(record);
            QVERIFY(e);
            QCOMPARE(e->relaykey, QString("rk-1"));
        }
    }

    void voteMembersByCode_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("content"); // "contentView", "title" and "endTime" read
        QTest::newRow("vote") << "vote" << 44 << false;
        QTest::newRow("detach") << "detach" << 45 << false;
        QTest::newRow("detachall") << "detachall" << 46 << false;
        QTest::newRow("join") << "join" << 47 << false;
        // The closing and the reminder of a vote are the two events that carry its content.
        QTest::newRow("end") << "end" << 48 << true;
        QTest::newRow("itemadd") << "itemadd" << 49 << false;
        QTest::newRow("pick") << "pick" << 50 << false;
        QTest::newRow("remind") << "remind" << 51 << true;
        QTest::newRow("unknown name") << "unheardof" << 0 << false;
    }

    void voteMembersByCode()
    {
        QFETCH(QString, event);
        QFETCH(int, code);
        QFETCH(bool, content);
        // The full object is sent in each row, so an empty content member means it was not read
        // for this code, not that it was missing.
        const auto record = parseFull("vote", event, kFullVote);
        const auto* e = only<Ev::Event_Vote>(record);
        QVERIFY(e);
        QCOMPARE(e->EventType, code);
        QCOMPARE(e->team, qint64(801));
        QCOMPARE(e->vote, qint64(802));
        QCOMPARE(e->voteList, (QSet<qint64> { 803, 804 }));
        QCOMPARE(e->contentView, content ? QString("vote body") : QString());
        QCOMPARE(e->title, content ? QString("vote title") : QString());
        QCOMPARE(e->endTime, content ? qint64(805) : qint64(0));
    }

    void todoMembersByCode_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("code");
        // Lists the members that are read for the code; those not named must stay at their default
        // although the data holds them.
        QTest::addColumn<QStringList>("read");
        QTest::newRow("informread") << "informread" << 52 << QStringList { "team", "todo" };
        QTest::newRow("informremove") << "informremove" << 53 << QStringList { "team", "noti", "read" };
        QTest::newRow("todo") << "todo" << 54 << QStringList { "team", "todo", "user", "title" };
        QTest::newRow("remove") << "remove" << 55 << QStringList { "team", "todo", "user", "title" };
        QTest::newRow("edit") << "edit" << 56 << QStringList { "team", "todo", "user", "title", "logType" };
        QTest::newRow("remind") << "remind" << 57
                                << QStringList { "team", "todo", "title", "contentView", "endTime" };
        // An empty list: with an unknown name not even the team is read.
        QTest::newRow("unknown name") << "unheardof" << 0 << QStringList();
    }

    void todoMembersByCode()
    {
        QFETCH(QString, event);
        QFETCH(int, code);
        QFETCH(QStringList, read);
        const auto record = parseFull("todo", event, kFullTodo);
        const auto* e = only<Ev::Event_Todo>(record);
        QVERIFY(e);
        QCOMPARE(e->EventType, code);
        QCOMPARE(e->team, read.contains("team") ? qint64(901) : qint64(0));
        QCOMPARE(e->todo, read.contains("todo") ? qint64(902) : qint64(0));
        QCOMPARE(e->user, read.contains("user") ? qint64(903) : qint64(0));
        QCOMPARE(e->title, read.contains("title") ? QString("todo title") : QString());
        QCOMPARE(e->contentView, read.contains("contentView") ? QString("todo body") : QString());
        QCOMPARE(e->endTime, read.contains("endTime") ? qint64(904) : qint64(0));
        // The data names DESC before TITLE, which are 5 and 1; the result is sorted. For other
        // codes the list stays empty.
        QCOMPARE(e->logType, read.contains("logType") ? QVector<int>({ 1, 5 }) : QVector<int>());
        QCOMPARE(e->noti, read.contains("noti") ? qint64(905) : qint64(0));
        QCOMPARE(e->read, read.contains("read") ? 906 : 0);
    }

    void scheduleMembersByCode_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("informread") << "informread" << 58 << QStringList { "team", "schedule", "startDate" };
        QTest::newRow("informremove") << "informremove" << 59 << QStringList { "team", "noti", "read" };
        QTest::newRow("schedule") << "schedule" << 60
                                  << QStringList { "team", "schedule", "user", "title", "startDate" };
        QTest::newRow("remove") << "remove" << 61
                                << QStringList { "team", "schedule", "user", "title", "startDate" };
        QTest::newRow("edit") << "edit" << 62
                              << QStringList { "team", "schedule", "user", "title", "startDate", "logType" };
        // The reminder reads the start time and the text to show but no user.
        QTest::newRow("remind") << "remind" << 63 << QStringList { "team",  "schedule",    "startDate",
                                                                   "title", "contentView", "startTime" };
        QTest::newRow("unknown name") << "unheardof" << 0 << QStringList();
    }

    void scheduleMembersByCode()
    {
        QFETCH(QString, event);
        QFETCH(int, code);
        QFETCH(QStringList, read);
        const auto record = parseFull("schedule", event, kFullSchedule);
        const auto* e = only<Ev::Event_Schedule>(record);
        QVERIFY(e);
        QCOMPARE(e->EventType, code);
        QCOMPARE(e->team, read.contains("team") ? qint64(1001) : qint64(0));
        QCOMPARE(e->schedule, read.contains("schedule") ? qint64(1002) : qint64(0));
        QCOMPARE(e->user, read.contains("user") ? qint64(1003) : qint64(0));
        QCOMPARE(e->title, read.contains("title") ? QString("sch title") : QString());
        QCOMPARE(e->contentView, read.contains("contentView") ? QString("sch body") : QString());
        // The default is a null date, so a date that was not read is expected as QDate().
        QCOMPARE(e->startDate, read.contains("startDate") ? QDate(2024, 3, 5) : QDate());
        QCOMPARE(e->startTime, read.contains("startTime") ? qint64(1004) : qint64(0));
        QCOMPARE(e->logType, read.contains("logType") ? QVector<int>({ 2, 7 }) : QVector<int>());
        QCOMPARE(e->noti, read.contains("noti") ? qint64(1005) : qint64(0));
        QCOMPARE(e->read, read.contains("read") ? 1006 : 0);
    }

    // The poll reads the answer's bytes in one pass without a document:
    // every record and every log line are those of the object path, and the
    // "error" it gives back is the classification's.
    void scanMatchesObjectPath_data()
    {
        // Bodies are raw bytes because much of what is tested, such as repeated keys, escapes and
        // broken text, would be lost once the body became a document.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixture") << fixture("events_all.json");
        // The scanner reaches the data before it knows which category to read it as, and must
        // still fill the record.
        QTest::newRow("type after its data")
            << QByteArray(R"({"events":[{"chat":{"team":5,"tousers":[1,"2",true]},"type":"chat.message"}]})");
        // The last type and the last data count: the result is a chat.read with team 4, and the
        // feed object no longer matters.
        QTest::newRow("repeated type and data")
            << QByteArray(R"({"events":[{"type":"feed.like","feed":{"team":1},"type":"chat.read",)"
                          R"("chat":{"team":2},"chat":{"team":3,"team":4}}]})");
        QTest::newRow("escaped keys and type")
            << QByteArray(R"({"ev\u0065nts":[{"\u0074ype":"\u0063hat.message","ch\u0061t":{"t\u0065am":6}}]})");
        // These digits go beyond what a double holds exactly. No expected number is written down;
        // the scanner has to give whatever the object path gives.
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray(R"({"events":[{"type":"chat.message","chat":{"team":9007199254740993,)"
                          R"("room":9223372036854775807,"msg":9223372036854775808,"user":"-9223372036854775808",)"
                          R"("fromuser":-9223372036854775809,"tousers":[18446744073709551615,1e19,-0.0]}}]})");
        // The chat event of the first array must leave neither a record nor a log line, although
        // the scanner has passed it before it sees the second.
        QTest::newRow("events repeated, the last counts")
            << QByteArray(R"({"events":[{"type":"chat.read"}],"x":1,"events":[{"type":"user.drop"}]})");
        QTest::newRow("events no array") << QByteArray(R"({"events":{"type":"chat.read"}})");
        // The reply must be an object at the top; events inside an array there are not looked for.
        QTest::newRow("an array at the top") << QByteArray(R"([{"events":[{"type":"chat.read"}]}])");
        // The document route gets nothing from text that does not parse. The scanner has seen a
        // complete event before the text breaks off, and must give none either.
        QTest::newRow("cut short") << QByteArray(R"({"events":[{"type":"chat.read","chat":{"team":1}},)");
        QTest::newRow("trailing text") << QByteArray(R"({"events":[{"type":"chat.read"}]} x)");
        // An ordinary string, because \xff has to be a real byte here. It is not valid UTF-8 and
        // stands after the events, so the fault shows only when they have been read.
        QTest::newRow("bad text late") << QByteArray("{\"events\":[{\"type\":\"chat.read\"}],\"x\":\"\xff\"}");
        QTest::newRow("empty body") << QByteArray();
        // An error member does not suppress the events; both are compared.
        QTest::newRow("error word beside the events")
            << QByteArray(R"({"error":"invalid_token","events":[{"type":"chat.read"}]})");
        // The later member has an escaped key and an object as its value, and it replaces the word
        // given first.
        QTest::newRow("error repeated, the last counts")
            << QByteArray(R"({"error":"invalid_token","events":[],"err\u006fr":{"a":[1]}})");
        // The bodies are built while the table is filled, one for each seed from 1 to 400, with
        // the seed in the row's name.
        for (quint32 seed = 1; seed <= 400; ++seed)
            QTest::addRow("generated %u", seed) << EventScrambler(seed).Body();
    }

    void scanMatchesObjectPath()
    {
        QFETCH(QByteArray, body);
        // Two empty bodies would agree with each other, so a fixture that failed to load would
        // pass. Just the row meant to be empty may be so.
        QVERIFY(!body.isEmpty() || QTest::currentDataTag() == QLatin1String("empty body"));
        Ev viaObject;
        // No check for a failed parse is needed: a null document gives an empty object, its
        // missing member an empty array, and the result is a record without events.
        viaObject.ParseEvents(QJsonDocument::fromJson(body).object().value(QLatin1String("events")).toArray());
        // Has to be read before the file is removed on the next line, which gives the second route
        // a log of its own.
        const QStringList objectLog = logLines();
        QFile::remove(TraceLogFilePath());
        Ev viaScanner;
        const QJsonObject error = viaScanner.ScanReply(body);
        // Compared as text, so a difference names the field's value in the test output.
        QCOMPARE(dumpEvents(viaScanner), dumpEvents(viaObject));
        // The time stamps are cut off, so the two logs agree when the same lines come in the same
        // order.
        QCOMPARE(logLines(), objectLog);
        // The same pass found what the classification reads.
        QCOMPARE(error, ReplyContext(nullptr, nullptr, body).ErrorMember());
    }
};

// Nothing here needs a window, so the test uses the main without a GUI. The moc code below belongs
// to the class defined in this source file.
ZENTRO_TEST_GUILESS_MAIN(TestEventRecords)
#include "tst_eventrecords.moc"
