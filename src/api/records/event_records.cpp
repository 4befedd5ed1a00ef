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
    return EventType::Unknown;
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

const QStringList kEtc { "transfer" };

enum class Category { Chat, Feed, FeedGroup, Inform, User, Note, Notice, Vote, Todo, Schedule, Etc };

// A category as the type text names it: the key of its object in an
// element (its name as listed, whatever the case of the type text), its
// event names and the code of the first.
struct Kind
{
    const char* name;
    int size;
    Category category;
    const QStringList* names;
    int first;
    bool logsUnknown;
};

const Kind kKinds[] = {
    { "chat", 4, Category::Chat, &kChat, EventType::ChatMessage, true },
    { "feed", 4, Category::Feed, &kFeed, EventType::FeedCreated, true },
    { "feedgroup", 9, Category::FeedGroup, &kFeedGroup, EventType::FeedGroupJoin, true },
    { "inform", 6, Category::Inform, &kInform, EventType::InformReadFeed, true },
    { "user", 4, Category::User, &kUser, EventType::UserPassword, true },
    { "note", 4, Category::Note, &kNote, EventType::NoteCreated, true },
    { "notice", 6, Category::Notice, &kNotice, EventType::NoticeCreated, false },
    { "vote", 4, Category::Vote, &kVote, EventType::VoteCreated, false },
    { "todo", 4, Category::Todo, &kTodo, EventType::TodoInformRead, false },
    { "schedule", 8, Category::Schedule, &kSchedule, EventType::ScheduleInformRead, false },
    { "etc", 3, Category::Etc, &kEtc, EventType::EtcTransfer, true },
};

// What a type text says: "category.name", exactly two non-empty parts (dots
// at the ends or doubled do not count as parts).
struct TypeOf
{
    bool twoParts = false;
    const Kind* kind = nullptr; // nullptr: a category this client does not know
    int code = EventType::Unknown;
};

bool equalsAsciiLower(const QChar* text, int size, const char* name, int nameSize)
{
    if (size != nameSize)
        return false;
    for (int i = 0; i < size; ++i) {
        const ushort c = text[i].unicode();
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != ushort(uchar(name[i])))
            return false;
    }
    return true;
}

TypeOf typeOf(const QString& type)
{
    TypeOf t;
    // The non-empty parts between the dots; a third one is enough to refuse.
    int begin[3] = {}, size[3] = {};
    int parts = 0;
    const int n = type.size();
    for (int at = 0; at <= n && parts < 3;) {
        int end = type.indexOf(QLatin1Char('.'), at);
        if (end < 0)
            end = n;
        if (end > at) {
            begin[parts] = at;
            size[parts] = end - at;
            ++parts;
        }
        at = end + 1;
    }
    if (parts != 2)
        return t;
    t.twoParts = true;
    const QChar* category = type.constData() + begin[0];
    bool ascii = true;
    for (int i = 0; i < size[0]; ++i)
        ascii = ascii && category[i].unicode() < 0x80;
    // The category's key is its name in lower case (Unicode's rules for
    // the rare text that is not ASCII).
    const QString lower = ascii ? QString() : QString(category, size[0]).toLower();
    for (const Kind& kind : kKinds) {
        const bool named = ascii ? equalsAsciiLower(category, size[0], kind.name, kind.size)
                                 : lower == QLatin1String(kind.name, kind.size);
        if (named) {
            t.kind = &kind;
            t.code = codeOf(type.midRef(begin[1], size[1]), *kind.names, kind.first);
            break;
        }
    }
    return t;
}

// The log lines of one element's type.
void logType(const QString& type, const TypeOf& t)
{
    WriteTraceLog(2, kParser, "[%ls]", qUtf16Printable(type));
    if (!t.twoParts) {
        WriteTraceLog(1, kParser, "event type json error");
    } else if (!t.kind) {
        WriteTraceLog(1, kParser, "json event type unknown (type:%s)", type.toLocal8Bit().constData());
    } else if (!t.code && t.kind->logsUnknown) {
        const QVector<QStringRef> parts = type.splitRef(QLatin1Char('.'), Qt::SkipEmptyParts);
        logUnknown(QLatin1String(t.kind->name), parts.at(1));
    }
}

// The record of a category, with its code.
get_events_Ret::Event* newEvent(Category category, int code)
{
    using R = get_events_Ret;
    R::Event* e = nullptr;
    switch (category) {
    case Category::Chat:
        e = new R::Event_Chat;
        break;
    case Category::Feed:
        e = new R::Event_Feed;
        break;
    case Category::FeedGroup:
        e = new R::Event_FeedGroup;
        break;
    case Category::Inform:
        e = new R::Event_Inform;
        break;
    case Category::User:
        e = new R::Event_User;
        break;
    case Category::Note:
        e = new R::Event_Note;
        break;
    case Category::Notice:
        e = new R::Event_Notice;
        break;
    case Category::Vote:
        e = new R::Event_Vote;
        break;
    case Category::Todo:
        e = new R::Event_Todo;
        break;
    case Category::Schedule:
        e = new R::Event_Schedule;
        break;
    case Category::Etc:
        e = new R::Event_Etc;
        break;
    }
    e->EventType = code;
    return e;
}

// The members of a category's object, one reading rule per kind of value:
// each puts the value of its key into its field. A member the event's code
// does not read (wanted false) keeps the field's default.
//
// The object path: every field from its key in the object.
class ObjectData
{
public:
    explicit ObjectData(const QJsonObject& o) : o_(o) { }
    template<int N> void Id(const char (&key)[N], qint64& out, bool wanted = true)
    {
        if (wanted)
            out = readId(o_, key);
    }
    template<int N> void Lenient(const char (&key)[N], int& out, bool wanted = true)
    {
        if (wanted)
            out = lenientInt(o_, key);
    }
    template<int N> void LenientIsOne(const char (&key)[N], bool& out) { out = lenientInt(o_, key) == 1; }
    template<int N> void LenientNonZero(const char (&key)[N], bool& out) { out = lenientInt(o_, key) != 0; }
    template<int N> void Strict(const char (&key)[N], int& out, bool wanted = true)
    {
        if (wanted)
            out = strictInt(o_, key);
    }
    template<int N> void StrictNonZero(const char (&key)[N], bool& out) { out = strictInt(o_, key) != 0; }
    template<int N> void Text(const char (&key)[N], QString& out, bool wanted = true)
    {
        if (wanted)
            out = text(o_, key);
    }
    template<int N> void Date(const char (&key)[N], QDate& out, bool wanted = true)
    {
        if (wanted)
            out = date(o_, key);
    }
    template<int N> void Ids(const char (&key)[N], QVector<qint64>& out) { out = idList(o_, key); }
    template<int N> void IdSet(const char (&key)[N], QSet<qint64>& out) { out = idSet(o_, key); }
    template<int N>
    void Changes(const char (&key)[N], QVector<int>& out, const QStringList& names, bool wanted = true)
    {
        if (wanted)
            out = changeList(o_, key, names);
    }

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

int scanStrict(JsonScanner& v)
{
    JsonScanner::Number n;
    if (!v.ReadNumber(n))
        return 0;
    int out = 0;
    return DoubleToInt(n.value, out) && double(out) == n.value ? out : 0;
}

QString scanText(JsonScanner& v)
{
    QString t;
    v.ReadString(t);
    return t;
}

QDate scanDate(JsonScanner& v)
{
    QString t;
    if (v.Peek() == JsonScanner::Type::Number) {
        JsonScanner::Number n;
        qint64 number = 0;
        if (v.ReadNumber(n) && DoubleToInt64(n.value, number))
            t = QString::number(number);
    } else {
        v.ReadString(t);
    }
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

template<class Add> void scanEachId(JsonScanner& v, Add add)
{
    if (!v.EnterArray())
        return;
    while (v.NextElement())
        add(scanId(v));
}

QVector<int> scanChanges(JsonScanner& v, const QStringList& names)
{
    QVector<int> out;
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

// The scanner path: one member of a category's object, the scanner standing
// at its value, read into the field of its key. A later member of the same
// key reads again, so the last counts, as in a QJsonObject. With
// everyCode, a member is read whatever the code (the code is not known
// yet); Unread then resets what the code turns out not to read.
class MemberData
{
public:
    MemberData(JsonScanner& s, const JsonScanner::Key& key, bool everyCode)
        : s_(s), key_(key.data), size_(key.size), everyCode_(everyCode)
    {
        if (key.escaped) {
            decoded_ = s.KeyText(key).toUtf8();
            key_ = decoded_.constData();
            size_ = decoded_.size();
        }
    }

    template<int N> void Id(const char (&key)[N], qint64& out, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanId(s_);
    }
    template<int N> void Lenient(const char (&key)[N], int& out, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanLenient(s_);
    }
    template<int N> void LenientIsOne(const char (&key)[N], bool& out)
    {
        if (Take(key, true))
            out = scanLenient(s_) == 1;
    }
    template<int N> void LenientNonZero(const char (&key)[N], bool& out)
    {
        if (Take(key, true))
            out = scanLenient(s_) != 0;
    }
    template<int N> void Strict(const char (&key)[N], int& out, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanStrict(s_);
    }
    template<int N> void StrictNonZero(const char (&key)[N], bool& out)
    {
        if (Take(key, true))
            out = scanStrict(s_) != 0;
    }
    template<int N> void Text(const char (&key)[N], QString& out, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanText(s_);
    }
    template<int N> void Date(const char (&key)[N], QDate& out, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanDate(s_);
    }
    template<int N> void Ids(const char (&key)[N], QVector<qint64>& out)
    {
        if (!Take(key, true))
            return;
        out.clear();
        scanEachId(s_, [&out](qint64 id) { out.append(id); });
    }
    template<int N> void IdSet(const char (&key)[N], QSet<qint64>& out)
    {
        if (!Take(key, true))
            return;
        out.clear();
        scanEachId(s_, [&out](qint64 id) { out.insert(id); });
    }
    template<int N>
    void Changes(const char (&key)[N], QVector<int>& out, const QStringList& names, bool wanted = true)
    {
        if (Take(key, wanted))
            out = scanChanges(s_, names);
    }

private:
    // Whether this member is the field's (each key stands once in a category).
    template<int N> bool Take(const char (&key)[N], bool wanted)
    {
        if (taken_ || !(wanted || everyCode_) || size_ != N - 1 || memcmp(key_, key, N - 1) != 0)
            return false;
        taken_ = true;
        return true;
    }

    JsonScanner& s_;
    const char* key_;
    int size_;
    bool everyCode_;
    bool taken_ = false;
    QByteArray decoded_;
};

// What a code does not read goes back to the field's default.
class Unread
{
public:
    template<int N> void Id(const char (&)[N], qint64& out, bool wanted = true) { Reset(out, wanted); }
    template<int N> void Lenient(const char (&)[N], int& out, bool wanted = true) { Reset(out, wanted); }
    template<int N> void LenientIsOne(const char (&)[N], bool&) { }
    template<int N> void LenientNonZero(const char (&)[N], bool&) { }
    template<int N> void Strict(const char (&)[N], int& out, bool wanted = true) { Reset(out, wanted); }
    template<int N> void StrictNonZero(const char (&)[N], bool&) { }
    template<int N> void Text(const char (&)[N], QString& out, bool wanted = true) { Reset(out, wanted); }
    template<int N> void Date(const char (&)[N], QDate& out, bool wanted = true) { Reset(out, wanted); }
    template<int N> void Ids(const char (&)[N], QVector<qint64>&) { }
    template<int N> void IdSet(const char (&)[N], QSet<qint64>&) { }
    template<int N> void Changes(const char (&)[N], QVector<int>& out, const QStringList&, bool wanted = true)
    {
        Reset(out, wanted);
    }

private:
    template<class T> static void Reset(T& field, bool wanted)
    {
        if (!wanted)
            field = T();
    }
};

// The category's object into its record: which members count may depend on the code.
template<class Data> void fill(get_events_Ret::Event* event, Category category, Data& o)
{
    using R = get_events_Ret;
    const int code = event->EventType;
    switch (category) {
    case Category::Chat: {
        auto* e = static_cast<R::Event_Chat*>(event);
        o.Id("team", e->team);
        o.Id("room", e->room);
        o.Id("msg", e->msg);
        o.Id("user", e->user);
        o.Id("fromuser", e->fromuser);
        o.Ids("tousers", e->tousers);
        o.LenientIsOne("alert", e->alert);
        o.Text("name", e->name);
        break;
    }
    case Category::Feed: {
        auto* e = static_cast<R::Event_Feed*>(event);
        o.Id("team", e->team);
        o.Id("feedgroup", e->feedgroup);
        o.Id("feed", e->feed);
        o.LenientIsOne("push", e->push);
        o.LenientNonZero("bookmark", e->bookmark);
        o.Id("reply", e->reply);
        o.Id("parent", e->parent);
        o.Lenient("inform", e->inform);
        o.Id("user", e->user);
        break;
    }
    case Category::FeedGroup: {
        auto* e = static_cast<R::Event_FeedGroup*>(event);
        o.Id("team", e->team);
        o.Id("feedgroup", e->feedgroup);
        o.Lenient("newfeed", e->newfeed);
        o.StrictNonZero("issubscribed", e->issubscribed);
        o.Strict("usercount", e->usercount);
        o.Strict("feedcount", e->feedcount);
        o.StrictNonZero("isgroupdeleted", e->isgroupdeleted);
        break;
    }
    case Category::Inform: {
        auto* e = static_cast<R::Event_Inform*>(event);
        o.Id("feedgroup", e->feedgroup);
        o.Id("feed", e->feed);
        o.Id("noti", e->noti);
        o.Id("team", e->team);
        o.Lenient("read", e->read);
        break;
    }
    case Category::User: {
        auto* e = static_cast<R::Event_User*>(event);
        o.Id("user", e->user);
        o.Id("team", e->team);
        o.Ids("users", e->users);
        break;
    }
    case Category::Note: {
        auto* e = static_cast<R::Event_Note*>(event);
        o.Id("note", e->note);
        o.Id("team", e->team);
        o.Id("user", e->user);
        o.Id("type", e->note_type);
        break;
    }
    case Category::Notice: {
        auto* e = static_cast<R::Event_Notice*>(event);
        o.Id("notice", e->notice);
        o.Id("category", e->category);
        o.Strict("type", e->notice_type);
        break;
    }
    case Category::Vote: {
        auto* e = static_cast<R::Event_Vote*>(event);
        const bool texts = code == EventType::VoteEnd || code == EventType::VoteRemind;
        o.Id("team", e->team);
        o.Id("vote", e->vote);
        o.IdSet("voteList", e->voteList);
        o.Text("contentView", e->contentView, texts);
        o.Text("title", e->title, texts);
        o.Id("endTime", e->endTime, texts);
        break;
    }
    case Category::Todo: {
        // An inform's removal; the others an item's, created to edited with its
        // user and title, an edit its changes, a reminder its text and time.
        auto* e = static_cast<R::Event_Todo*>(event);
        const bool inform = code == EventType::TodoInformRemove;
        const bool item = code != EventType::Unknown && !inform;
        o.Id("team", e->team, code != EventType::Unknown);
        o.Id("noti", e->noti, inform);
        o.Lenient("read", e->read, inform);
        o.Id("todo", e->todo, item);
        o.Id("user", e->user, code >= EventType::TodoCreated && code <= EventType::TodoEdit);
        o.Text("title", e->title, code >= EventType::TodoCreated && code <= EventType::TodoRemind);
        o.Changes("logType", e->logType, kTodoChanges, code == EventType::TodoEdit);
        o.Text("contentView", e->contentView, code == EventType::TodoRemind);
        o.Id("endTime", e->endTime, code == EventType::TodoRemind);
        break;
    }
    case Category::Schedule: {
        // The same for schedules, and the date of every item.
        auto* e = static_cast<R::Event_Schedule*>(event);
        const bool inform = code == EventType::ScheduleInformRemove;
        const bool item = code != EventType::Unknown && !inform;
        o.Id("team", e->team, code != EventType::Unknown);
        o.Id("noti", e->noti, inform);
        o.Lenient("read", e->read, inform);
        o.Id("schedule", e->schedule, item);
        o.Date("startDate", e->startDate, item);
        o.Id("user", e->user, code >= EventType::ScheduleCreated && code <= EventType::ScheduleEdit);
        o.Text("title", e->title, code >= EventType::ScheduleCreated && code <= EventType::ScheduleRemind);
        o.Changes("logType", e->logType, kScheduleChanges, code == EventType::ScheduleEdit);
        o.Text("contentView", e->contentView, code == EventType::ScheduleRemind);
        o.Id("startTime", e->startTime, code == EventType::ScheduleRemind);
        break;
    }
    case Category::Etc:
        o.Text("relaykey", static_cast<R::Event_Etc*>(event)->relaykey);
        break;
    }
}

// The category's object a scanner stands at, member by member; a value that
// is no object leaves the record's defaults (and the value to be skipped).
void scanData(get_events_Ret::Event* event, Category category, JsonScanner& s, bool everyCode)
{
    if (!s.EnterObject())
        return;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        MemberData member(s, key, everyCode);
        fill(event, category, member);
    }
}

// The category a member's key names exactly, or nullptr.
const Kind* kindOfKey(const JsonScanner& s, const JsonScanner::Key& key)
{
    if (key.size < 3 || (key.size > 9 && !key.escaped))
        return nullptr;
    for (const Kind& kind : kKinds) {
        if (key.escaped ? s.KeyIs(key, kind.name)
                        : key.size == kind.size && memcmp(key.data, kind.name, size_t(kind.size)) == 0)
            return &kind;
    }
    return nullptr;
}

// An element's type and what it says, for its log lines once the body is
// known to be sound.
struct TypeLog
{
    QString type;
    TypeOf of;
};

// One element of "events" in one pass: its members as they come. A member
// named as a category is read where it stands: as the type before it
// reads it when they agree, else with every member (the type may follow,
// as it does where the keys are written in order), cut to the code's own
// once the element's last type is known. Only a data member the type did
// not agree with, and that turns out to count, is read a second time.
// Returns false for an element that is skipped without a word (no object,
// or an empty one).
bool scanElement(JsonScanner& s, QString& type, TypeOf& of, get_events_Ret::Event*& event)
{
    event = nullptr;
    if (!s.EnterObject())
        return false;
    struct Data
    {
        qsizetype at;
        const Kind* kind;
        get_events_Ret::Event* event; // nullptr: not read yet
        bool everyCode;
    };
    QVarLengthArray<Data, 4> data;
    bool typed = false;
    int members = 0;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        ++members;
        if (s.KeyIs(key, "type")) {
            // The last counts, also when it is no text.
            type.clear();
            s.ReadString(type);
            of = typeOf(type);
            typed = true;
            continue;
        }
        const Kind* kind = kindOfKey(s, key);
        if (!kind)
            continue;
        Data d { s.Offset(), kind, nullptr, !typed };
        if (!typed || of.kind == kind) {
            d.event = newEvent(kind->category, typed ? of.code : EventType::Unknown);
            scanData(d.event, kind->category, s, d.everyCode);
        }
        data.append(d);
    }
    if (members == 0)
        return false;
    if (!typed)
        of = typeOf(type);
    // The last member of the type's category holds the data.
    int chosen = -1;
    if (of.kind) {
        for (int i = data.size() - 1; i >= 0 && chosen < 0; --i) {
            if (data.at(i).kind == of.kind)
                chosen = i;
        }
    }
    for (int i = 0; i < data.size(); ++i) {
        Data& d = data[i];
        if (i != chosen) {
            delete d.event;
            continue;
        }
        if (d.event && d.everyCode) {
            d.event->EventType = of.code;
            Unread unread;
            fill(d.event, of.kind->category, unread);
        } else if (d.event && d.event->EventType != of.code) {
            // Read for another code of a type that came again.
            delete d.event;
            d.event = nullptr;
        }
        if (!d.event) {
            d.event = newEvent(of.kind->category, of.code);
            JsonScanner again = s.At(d.at);
            scanData(d.event, of.kind->category, again, false);
        }
        event = d.event;
    }
    if (of.kind && !event)
        event = newEvent(of.kind->category, of.code);
    return true;
}

// The elements of an "events" array the scanner stands at (none when it is
// no array); with logs, the type of each element that counts.
void scanEventList(JsonScanner& s, QList<get_events_Ret::Event*>& out, QVector<TypeLog>* logs)
{
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        QString type;
        TypeOf of;
        get_events_Ret::Event* event = nullptr;
        if (!scanElement(s, type, of, event))
            continue;
        if (logs)
            logs->append({ type, of });
        if (event)
            out.append(event);
    }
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
        const QString type = element.value(QLatin1String("type")).toString();
        const TypeOf of = typeOf(type);
        logType(type, of);
        if (!of.kind)
            continue;
        Event* event = newEvent(of.kind->category, of.code);
        ObjectData data(element.value(QLatin1String(of.kind->name, of.kind->size)).toObject());
        fill(event, of.kind->category, data);
        events.append(event);
    }
}

QJsonObject get_events_Ret::ScanReply(const QByteArray& body)
{
    JsonScanner s(body);
    QJsonValue error(QJsonValue::Undefined);
    QList<Event*> read;
    QVector<TypeLog> logs;
    QVector<TypeLog>* logging = TraceLevel() >= 1 ? &logs : nullptr;
    if (s.EnterObject()) {
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            if (s.KeyIs(key, "error")) {
                error = s.ReadValue();
            } else if (s.KeyIs(key, "events")) {
                // The last counts, as in the object.
                qDeleteAll(read);
                read.clear();
                logs.clear();
                scanEventList(s, read, logging);
            }
        }
    } else {
        s.Skip();
    }
    // A body fromJson refuses holds nothing, and says nothing in the log.
    if (!s.AtEnd()) {
        qDeleteAll(read);
        return QJsonObject();
    }
    for (const TypeLog& log : qAsConst(logs))
        logType(log.type, log.of);
    events += read;
    QJsonObject only;
    if (!error.isUndefined())
        only.insert(QStringLiteral("error"), error);
    return only;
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
