#include "api/records/event_records.h"

#include "api/JsonScanner.h"
#include "api/JsonValues.h"
#include "common/TraceLog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVarLengthArray>
#include <QVariant>
#include <algorithm>
#include <cstring>

namespace {

const QString kParser = QStringLiteral("Zentroapi::get_events");

// Ids: a whole number, a decimal text or a boolean.
qint64 readId(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    if (v.isDouble()) {
        const QVariant n = v.toVariant();
        if (n.userType() == QMetaType::LongLong)
            return n.toLongLong();
        // Only a whole number that fits is an id.
        const double d = v.toDouble();
        qint64 id = 0;
        return DoubleToInt64(d, id) && double(id) == d ? id : 0;
    }
    return 0;
}

qint64 readIdValue(const QJsonValue& v)
{
    QJsonObject holder;
    holder.insert(QStringLiteral("v"), v);
    return readId(holder, "v");
}

int lenientInt(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    int n = 0;
    if (v.isDouble())
        return DoubleToInt(v.toDouble(), n) ? n : 0;
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok && DoubleToInt(d, n) ? n : 0;
    }
    return 0;
}

int strictInt(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    int n = 0;
    return DoubleToInt(d, n) && double(n) == d ? n : 0;
}

QString text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

QDate date(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    qint64 number = 0;
    const QString t = !v.isDouble()           ? v.toString()
        : DoubleToInt64(v.toDouble(), number) ? QString::number(number)
                                              : QString();
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

QVector<qint64> idList(const QJsonObject& o, const char* key)
{
    QVector<qint64> out;
    for (const QJsonValue& v : o.value(QLatin1String(key)).toArray())
        out.append(readIdValue(v));
    return out;
}

QSet<qint64> idSet(const QJsonObject& o, const char* key)
{
    QSet<qint64> out;
    for (const QJsonValue& v : o.value(QLatin1String(key)).toArray())
        out.insert(readIdValue(v));
    return out;
}

QVector<int> changeList(const QJsonObject& o, const char* key, const QStringList& names)
{
    const QJsonValue v = o.value(QLatin1String(key));
    QJsonArray items = v.toArray();
    if (v.isString())
        items.append(v);
    QVector<int> out;
    for (const QJsonValue& item : items) {
        if (!item.isString())
            continue;
        const int index = names.indexOf(item.toString());
        if (index >= 0)
            out.append(index + 1);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int codeOf(const QStringRef& name, const QStringList& names, int first)
{
    for (int i = 0; i < names.size(); ++i) {
        if (name.compare(names.at(i), Qt::CaseInsensitive) == 0)
            return first + i;
    }
    return 0;
}

const QStringList kChat { "message", "read", "detach", "forcedetach", "join", "room", "retrieve" };
const QStringList kFeed { "feed",       "reply",       "like",        "likereply",  "tagfeed",
                          "tagreply",   "removefeed",  "removereply", "removelike", "removelikereply",
                          "changefeed", "changereply", "bookmark" };
const QStringList kFeedGroup { "join", "autojoin", "publicjoin", "detach", "admin", "config", "newfeed" };
const QStringList kInform { "readfeed", "removefeed" };
const QStringList kUser { "password", "multilogin", "approval", "exit", "block", "drop", "changepush" };
const QStringList kNote { "note", "read", "removenote", "removenoteall" };
const QStringList kNotice { "notice", "removenotice", "readnotice" };
const QStringList kVote { "vote", "detach", "detachall", "join", "end", "itemadd", "pick", "remind" };
const QStringList kTodo { "informread", "informremove", "todo", "remove", "edit", "remind" };
const QStringList kSchedule { "informread", "informremove", "schedule", "remove", "edit", "remind" };
const QStringList kTodoChanges { "TITLE", "STATUS", "EXPIRED", "USER", "DESC", "USER_OUT" };
const QStringList kScheduleChanges { "TITLE", "PLACE", "DATE", "USER", "DESC", "USER_OUT", "REPEAT" };

void logUnknown(const QString& category, const QStringRef& name)
{
    WriteTraceLog(1, kParser, "event type unknown (%ls.%ls)", qUtf16Printable(category),
                  qUtf16Printable(name.toString()));
}

// The members of a category's object, through one reading rule per kind
// of value: the object path reads a QJsonObject, the scanner path the bytes.
class ObjectData
{
public:
    explicit ObjectData(const QJsonObject& o) : o_(o) { }
    qint64 Id(const char* key) const { return readId(o_, key); }
    int Lenient(const char* key) const { return lenientInt(o_, key); }
    int Strict(const char* key) const { return strictInt(o_, key); }
    QString Text(const char* key) const { return text(o_, key); }
    QDate Date(const char* key) const { return date(o_, key); }
    QVector<qint64> Ids(const char* key) const { return idList(o_, key); }
    QSet<qint64> IdSet(const char* key) const { return idSet(o_, key); }
    QVector<int> Changes(const char* key, const QStringList& names) const { return changeList(o_, key, names); }

private:
    const QJsonObject& o_;
};

// The same rules for a value a scanner stands at.
qint64 scanId(JsonScanner& v)
{
    switch (v.Peek()) {
    case JsonScanner::Type::Bool: {
        bool b = false;
        v.ReadBool(b);
        return b ? 1 : 0;
    }
    case JsonScanner::Type::String: {
        QString t;
        v.ReadString(t);
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        if (!v.ReadNumber(n))
            return 0;
        if (n.isInteger)
            return n.integer;
        qint64 id = 0;
        return DoubleToInt64(n.value, id) && double(id) == n.value ? id : 0;
    }
    default:
        return 0;
    }
}

int scanLenient(JsonScanner& v)
{
    int n = 0;
    switch (v.Peek()) {
    case JsonScanner::Type::Bool: {
        bool b = false;
        v.ReadBool(b);
        return b ? 1 : 0;
    }
    case JsonScanner::Type::Number: {
        JsonScanner::Number number;
        return v.ReadNumber(number) && DoubleToInt(number.value, n) ? n : 0;
    }
    case JsonScanner::Type::String: {
        QString t;
        v.ReadString(t);
        bool ok = false;
        const double d = t.trimmed().toDouble(&ok);
        return ok && DoubleToInt(d, n) ? n : 0;
    }
    default:
        return 0;
    }
}

// The members of one object as offsets into the text, read in one pass; the
// values are read when asked for, the last of a repeated key counting, as
// in a QJsonObject.
class ScannedObject
{
public:
    // Reads the object the scanner stands at to its end; a value that is no
    // object leaves it empty (and for the scanner to skip).
    explicit ScannedObject(JsonScanner& s) : s_(s)
    {
        if (!s.EnterObject())
            return;
        isObject_ = true;
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            Member m { key.data, key.size, -1, s.Offset() };
            if (key.escaped) {
                m.decoded = decoded_.size();
                decoded_.append(s.KeyText(key).toUtf8());
            }
            members_.append(m);
        }
    }

    bool IsObject() const { return isObject_; }
    bool IsEmpty() const { return members_.isEmpty(); }

    // The offset of the last member of that key, or -1.
    qsizetype Find(const char* key, int size) const
    {
        for (int i = members_.size() - 1; i >= 0; --i) {
            const Member& m = members_.at(i);
            const char* data = m.key;
            int length = m.size;
            if (m.decoded >= 0) {
                data = decoded_.at(m.decoded).constData();
                length = decoded_.at(m.decoded).size();
            }
            if (length == size && memcmp(data, key, size_t(size)) == 0)
                return m.at;
        }
        return -1;
    }
    qsizetype Find(const char* key) const { return Find(key, int(strlen(key))); }

    // A reader at the value of the last member of that key; false when there is none.
    bool Value(const char* key, JsonScanner& out) const
    {
        const qsizetype at = Find(key);
        if (at < 0)
            return false;
        out = s_.At(at);
        return true;
    }

    qint64 Id(const char* key) const
    {
        JsonScanner v = s_;
        return Value(key, v) ? scanId(v) : 0;
    }
    int Lenient(const char* key) const
    {
        JsonScanner v = s_;
        return Value(key, v) ? scanLenient(v) : 0;
    }
    int Strict(const char* key) const
    {
        JsonScanner v = s_;
        JsonScanner::Number n;
        if (!Value(key, v) || !v.ReadNumber(n))
            return 0;
        int out = 0;
        return DoubleToInt(n.value, out) && double(out) == n.value ? out : 0;
    }
    QString Text(const char* key) const
    {
        JsonScanner v = s_;
        QString t;
        if (Value(key, v))
            v.ReadString(t);
        return t;
    }
    QDate Date(const char* key) const
    {
        JsonScanner v = s_;
        QString t;
        if (Value(key, v)) {
            JsonScanner::Number n;
            qint64 number = 0;
            if (v.Peek() == JsonScanner::Type::Number) {
                if (v.ReadNumber(n) && DoubleToInt64(n.value, number))
                    t = QString::number(number);
            } else {
                v.ReadString(t);
            }
        }
        return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    }
    template<class Add> void EachId(const char* key, Add add) const
    {
        JsonScanner v = s_;
        if (!Value(key, v) || !v.EnterArray())
            return;
        while (v.NextElement())
            add(scanId(v));
    }
    QVector<qint64> Ids(const char* key) const
    {
        QVector<qint64> out;
        EachId(key, [&out](qint64 id) { out.append(id); });
        return out;
    }
    QSet<qint64> IdSet(const char* key) const
    {
        QSet<qint64> out;
        EachId(key, [&out](qint64 id) { out.insert(id); });
        return out;
    }
    QVector<int> Changes(const char* key, const QStringList& names) const
    {
        QVector<int> out;
        JsonScanner v = s_;
        if (!Value(key, v))
            return out;
        auto add = [&](const QString& item) {
            const int index = names.indexOf(item);
            if (index >= 0)
                out.append(index + 1);
        };
        QString item;
        if (v.Peek() == JsonScanner::Type::String) {
            v.ReadString(item);
            add(item);
        } else if (v.EnterArray()) {
            while (v.NextElement()) {
                if (v.ReadString(item))
                    add(item);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    struct Member
    {
        const char* key;
        int size;
        int decoded; // index into decoded_ for a key with escapes, else -1
        qsizetype at;
    };
    const JsonScanner& s_;
    bool isObject_ = false;
    QVarLengthArray<Member, 12> members_;
    QVector<QByteArray> decoded_;
};

enum class Category { Chat, Feed, FeedGroup, Inform, User, Note, Notice, Vote, Todo, Schedule, Etc };

// The record of a category, with its code from the name; nullptr for a
// category this client does not know. The category comes in lower case; the
// name as the type text gave it.
get_events_Ret::Event* newEvent(const QString& c, const QStringRef& name, Category& category)
{
    using R = get_events_Ret;
    struct Kind
    {
        const char* name;
        Category category;
        const QStringList* names;
        int first;
        bool logsUnknown;
    };
    static const Kind kKinds[] = {
        { "chat", Category::Chat, &kChat, EventType::ChatMessage, true },
        { "feed", Category::Feed, &kFeed, EventType::FeedCreated, true },
        { "feedgroup", Category::FeedGroup, &kFeedGroup, EventType::FeedGroupJoin, true },
        { "inform", Category::Inform, &kInform, EventType::InformReadFeed, true },
        { "user", Category::User, &kUser, EventType::UserPassword, true },
        { "note", Category::Note, &kNote, EventType::NoteCreated, true },
        { "notice", Category::Notice, &kNotice, EventType::NoticeCreated, false },
        { "vote", Category::Vote, &kVote, EventType::VoteCreated, false },
        { "todo", Category::Todo, &kTodo, EventType::TodoInformRead, false },
        { "schedule", Category::Schedule, &kSchedule, EventType::ScheduleInformRead, false },
    };
    if (c == QLatin1String("etc")) {
        category = Category::Etc;
        auto* e = new R::Event_Etc;
        e->EventType = name.compare(QLatin1String("transfer"), Qt::CaseInsensitive) == 0
            ? EventType::EtcTransfer
            : EventType::Unknown;
        if (!e->EventType)
            logUnknown(c, name);
        return e;
    }
    for (const Kind& kind : kKinds) {
        if (c != QLatin1String(kind.name))
            continue;
        category = kind.category;
        R::Event* e = nullptr;
        switch (kind.category) {
        case Category::Chat: e = new R::Event_Chat; break;
        case Category::Feed: e = new R::Event_Feed; break;
        case Category::FeedGroup: e = new R::Event_FeedGroup; break;
        case Category::Inform: e = new R::Event_Inform; break;
        case Category::User: e = new R::Event_User; break;
        case Category::Note: e = new R::Event_Note; break;
        case Category::Notice: e = new R::Event_Notice; break;
        case Category::Vote: e = new R::Event_Vote; break;
        case Category::Todo: e = new R::Event_Todo; break;
        case Category::Schedule: e = new R::Event_Schedule; break;
        case Category::Etc: break;
        }
        e->EventType = codeOf(name, *kind.names, kind.first);
        if (!e->EventType && kind.logsUnknown)
            logUnknown(c, name);
        return e;
    }
    return nullptr;
}

// The category's object into its record: which members count may depend on the code.
template<class Data> void fill(get_events_Ret::Event* event, Category category, const Data& o)
{
    using R = get_events_Ret;
    switch (category) {
    case Category::Chat: {
        auto* e = static_cast<R::Event_Chat*>(event);
        e->team = o.Id("team");
        e->room = o.Id("room");
        e->msg = o.Id("msg");
        e->user = o.Id("user");
        e->fromuser = o.Id("fromuser");
        e->tousers = o.Ids("tousers");
        e->alert = o.Lenient("alert") == 1;
        e->name = o.Text("name");
        break;
    }
    case Category::Feed: {
        auto* e = static_cast<R::Event_Feed*>(event);
        e->team = o.Id("team");
        e->feedgroup = o.Id("feedgroup");
        e->feed = o.Id("feed");
        e->push = o.Lenient("push") == 1;
        e->bookmark = o.Lenient("bookmark") != 0;
        e->reply = o.Id("reply");
        e->parent = o.Id("parent");
        e->inform = o.Lenient("inform");
        e->user = o.Id("user");
        break;
    }
    case Category::FeedGroup: {
        auto* e = static_cast<R::Event_FeedGroup*>(event);
        e->team = o.Id("team");
        e->feedgroup = o.Id("feedgroup");
        e->newfeed = o.Lenient("newfeed");
        e->issubscribed = o.Strict("issubscribed") != 0;
        e->usercount = o.Strict("usercount");
        e->feedcount = o.Strict("feedcount");
        e->isgroupdeleted = o.Strict("isgroupdeleted") != 0;
        break;
    }
    case Category::Inform: {
        auto* e = static_cast<R::Event_Inform*>(event);
        e->feedgroup = o.Id("feedgroup");
        e->feed = o.Id("feed");
        e->noti = o.Id("noti");
        e->team = o.Id("team");
        e->read = o.Lenient("read");
        break;
    }
    case Category::User: {
        auto* e = static_cast<R::Event_User*>(event);
        e->user = o.Id("user");
        e->team = o.Id("team");
        e->users = o.Ids("users");
        break;
    }
    case Category::Note: {
        auto* e = static_cast<R::Event_Note*>(event);
        e->note = o.Id("note");
        e->team = o.Id("team");
        e->user = o.Id("user");
        e->note_type = o.Id("type");
        break;
    }
    case Category::Notice: {
        auto* e = static_cast<R::Event_Notice*>(event);
        e->notice = o.Id("notice");
        e->category = o.Id("category");
        e->notice_type = o.Strict("type");
        break;
    }
    case Category::Vote: {
        auto* e = static_cast<R::Event_Vote*>(event);
        e->team = o.Id("team");
        e->vote = o.Id("vote");
        e->voteList = o.IdSet("voteList");
        if (e->EventType == 48 || e->EventType == 51) {
            e->contentView = o.Text("contentView");
            e->title = o.Text("title");
            e->endTime = o.Id("endTime");
        }
        break;
    }
    case Category::Todo: {
        auto* e = static_cast<R::Event_Todo*>(event);
        const int code = e->EventType;
        if (code == 53) {
            e->team = o.Id("team");
            e->noti = o.Id("noti");
            e->read = o.Lenient("read");
        } else if (code != 0) {
            e->team = o.Id("team");
            e->todo = o.Id("todo");
            if (code >= 54 && code <= 56) {
                e->user = o.Id("user");
                e->title = o.Text("title");
            }
            if (code == 56)
                e->logType = o.Changes("logType", kTodoChanges);
            if (code == 57) {
                e->title = o.Text("title");
                e->contentView = o.Text("contentView");
                e->endTime = o.Id("endTime");
            }
        }
        break;
    }
    case Category::Schedule: {
        auto* e = static_cast<R::Event_Schedule*>(event);
        const int code = e->EventType;
        if (code == 59) {
            e->team = o.Id("team");
            e->noti = o.Id("noti");
            e->read = o.Lenient("read");
        } else if (code != 0) {
            e->team = o.Id("team");
            e->schedule = o.Id("schedule");
            e->startDate = o.Date("startDate");
            if (code >= 60 && code <= 62) {
                e->user = o.Id("user");
                e->title = o.Text("title");
            }
            if (code == 62)
                e->logType = o.Changes("logType", kScheduleChanges);
            if (code == 63) {
                e->title = o.Text("title");
                e->contentView = o.Text("contentView");
                e->startTime = o.Id("startTime");
            }
        }
        break;
    }
    case Category::Etc:
        static_cast<R::Event_Etc*>(event)->relaykey = o.Text("relaykey");
        break;
    }
}

// The type text of one element: its record, made without its data; nullptr
// when the element is dropped (the reason logged).
get_events_Ret::Event* eventOfType(const QString& type, QString& categoryKey, Category& category)
{
    WriteTraceLog(2, kParser, "[%ls]", qUtf16Printable(type));
    // "category.name": exactly two non-empty parts (dots at the ends or
    // doubled do not count as parts).
    const QVector<QStringRef> parts = type.splitRef(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        WriteTraceLog(1, kParser, "event type json error");
        return nullptr;
    }
    // The category's own object holds the data; its key is the category's
    // name as listed, whatever the case of the type text.
    categoryKey = parts.at(0).toString().toLower();
    get_events_Ret::Event* event = newEvent(categoryKey, parts.at(1), category);
    if (!event)
        WriteTraceLog(1, kParser, "json event type unknown (type:%s)", type.toLocal8Bit().constData());
    return event;
}

} // namespace

get_events_Ret::Event::~Event() = default;

get_events_Ret::~get_events_Ret()
{
    qDeleteAll(events);
}

void get_events_Ret::ParseEvents(const QJsonArray& list)
{
    for (const QJsonValue& value : list) {
        const QJsonObject element = value.toObject();
        if (element.isEmpty())
            continue;
        QString categoryKey;
        Category category = Category::Etc;
        Event* event
            = eventOfType(element.value(QLatin1String("type")).toString(), categoryKey, category);
        if (!event)
            continue;
        fill(event, category, ObjectData(element.value(categoryKey).toObject()));
        events.append(event);
    }
}

void get_events_Ret::ScanEvents(JsonScanner& reply)
{
    // The last "events" counts, as in the object: the top is read first.
    const ScannedObject top(reply);
    JsonScanner list = reply;
    if (!top.Value("events", list) || !list.EnterArray())
        return;
    while (list.NextElement()) {
        // Two steps: the "type" that says where the data is may come after it.
        const ScannedObject element(list);
        if (element.IsEmpty())
            continue;
        QString type;
        JsonScanner v = list;
        if (element.Value("type", v))
            v.ReadString(type);
        QString categoryKey;
        Category category = Category::Etc;
        Event* event = eventOfType(type, categoryKey, category);
        if (!event)
            continue;
        static const char kNone[] = "{}";
        const QByteArray key = categoryKey.toUtf8();
        const qsizetype at = element.Find(key.constData(), key.size());
        JsonScanner data = at >= 0 ? list.At(at) : JsonScanner(kNone, 2);
        fill(event, category, ScannedObject(data));
        events.append(event);
    }
}

void RegisterEventMetaTypes()
{
    qRegisterMetaType<get_events_Ret::Event_Feed>("get_events_Ret::Event_Feed");
    qRegisterMetaType<get_events_Ret::Event_Note>("get_events_Ret::Event_Note");
    qRegisterMetaType<get_events_Ret::Event_Todo>("get_events_Ret::Event_Todo");
    qRegisterMetaType<get_events_Ret::Event_Schedule>("get_events_Ret::Event_Schedule");
    qRegisterMetaType<const get_events_Ret::Event*>("const get_events_Ret::Event*");
    qRegisterMetaType<const get_events_Ret::Event_Chat*>("const get_events_Ret::Event_Chat*");
    qRegisterMetaType<const get_events_Ret::Event_Feed*>("const get_events_Ret::Event_Feed*");
    qRegisterMetaType<const get_events_Ret::Event_FeedGroup*>("const get_events_Ret::Event_FeedGroup*");
    qRegisterMetaType<const get_events_Ret::Event_Inform*>("const get_events_Ret::Event_Inform*");
    qRegisterMetaType<const get_events_Ret::Event_User*>("const get_events_Ret::Event_User*");
    qRegisterMetaType<const get_events_Ret::Event_Note*>("const get_events_Ret::Event_Note*");
    qRegisterMetaType<const get_events_Ret::Event_Notice*>("const get_events_Ret::Event_Notice*");
    qRegisterMetaType<const get_events_Ret::Event_Vote*>("const get_events_Ret::Event_Vote*");
    qRegisterMetaType<const get_events_Ret::Event_Todo*>("const get_events_Ret::Event_Todo*");
    qRegisterMetaType<const get_events_Ret::Event_Schedule*>("const get_events_Ret::Event_Schedule*");
    qRegisterMetaType<const get_events_Ret::Event_Etc*>("const get_events_Ret::Event_Etc*");
}
