#include "api/records/event_records.h"

#include "api/JsonValues.h"
#include "common/TraceLog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>
#include <algorithm>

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

// The category comes in lower case; the name as the type text gave it.
get_events_Ret::Event* parseOne(const QString& category, const QStringRef& name, const QJsonObject& o)
{
    using R = get_events_Ret;
    const QString& c = category;
    if (c == QLatin1String("chat")) {
        auto* e = new R::Event_Chat;
        e->EventType = codeOf(name, kChat, 1);
        if (!e->EventType)
            logUnknown(category, name);
        e->team = readId(o, "team");
        e->room = readId(o, "room");
        e->msg = readId(o, "msg");
        e->user = readId(o, "user");
        e->fromuser = readId(o, "fromuser");
        e->tousers = idList(o, "tousers");
        e->alert = lenientInt(o, "alert") == 1;
        e->name = text(o, "name");
        return e;
    }
    if (c == QLatin1String("feed")) {
        auto* e = new R::Event_Feed;
        e->EventType = codeOf(name, kFeed, 8);
        if (!e->EventType)
            logUnknown(category, name);
        e->team = readId(o, "team");
        e->feedgroup = readId(o, "feedgroup");
        e->feed = readId(o, "feed");
        e->push = lenientInt(o, "push") == 1;
        e->bookmark = lenientInt(o, "bookmark") != 0;
        e->reply = readId(o, "reply");
        e->parent = readId(o, "parent");
        e->inform = lenientInt(o, "inform");
        e->user = readId(o, "user");
        return e;
    }
    if (c == QLatin1String("feedgroup")) {
        auto* e = new R::Event_FeedGroup;
        e->EventType = codeOf(name, kFeedGroup, 21);
        if (!e->EventType)
            logUnknown(category, name);
        e->team = readId(o, "team");
        e->feedgroup = readId(o, "feedgroup");
        e->newfeed = lenientInt(o, "newfeed");
        e->issubscribed = strictInt(o, "issubscribed") != 0;
        e->usercount = strictInt(o, "usercount");
        e->feedcount = strictInt(o, "feedcount");
        e->isgroupdeleted = strictInt(o, "isgroupdeleted") != 0;
        return e;
    }
    if (c == QLatin1String("inform")) {
        auto* e = new R::Event_Inform;
        e->EventType = codeOf(name, kInform, 28);
        if (!e->EventType)
            logUnknown(category, name);
        e->feedgroup = readId(o, "feedgroup");
        e->feed = readId(o, "feed");
        e->noti = readId(o, "noti");
        e->team = readId(o, "team");
        e->read = lenientInt(o, "read");
        return e;
    }
    if (c == QLatin1String("user")) {
        auto* e = new R::Event_User;
        e->EventType = codeOf(name, kUser, 30);
        if (!e->EventType)
            logUnknown(category, name);
        e->user = readId(o, "user");
        e->team = readId(o, "team");
        e->users = idList(o, "users");
        return e;
    }
    if (c == QLatin1String("note")) {
        auto* e = new R::Event_Note;
        e->EventType = codeOf(name, kNote, 37);
        if (!e->EventType)
            logUnknown(category, name);
        e->note = readId(o, "note");
        e->team = readId(o, "team");
        e->user = readId(o, "user");
        e->note_type = readId(o, "type");
        return e;
    }
    if (c == QLatin1String("notice")) {
        auto* e = new R::Event_Notice;
        e->EventType = codeOf(name, kNotice, 41);
        e->notice = readId(o, "notice");
        e->category = readId(o, "category");
        e->notice_type = strictInt(o, "type");
        return e;
    }
    if (c == QLatin1String("vote")) {
        auto* e = new R::Event_Vote;
        e->EventType = codeOf(name, kVote, 44);
        e->team = readId(o, "team");
        e->vote = readId(o, "vote");
        e->voteList = idSet(o, "voteList");
        if (e->EventType == 48 || e->EventType == 51) {
            e->contentView = text(o, "contentView");
            e->title = text(o, "title");
            e->endTime = readId(o, "endTime");
        }
        return e;
    }
    if (c == QLatin1String("todo")) {
        auto* e = new R::Event_Todo;
        const int code = codeOf(name, kTodo, 52);
        e->EventType = code;
        if (code == 53) {
            e->team = readId(o, "team");
            e->noti = readId(o, "noti");
            e->read = lenientInt(o, "read");
        } else if (code != 0) {
            e->team = readId(o, "team");
            e->todo = readId(o, "todo");
            if (code >= 54 && code <= 56) {
                e->user = readId(o, "user");
                e->title = text(o, "title");
            }
            if (code == 56)
                e->logType = changeList(o, "logType", kTodoChanges);
            if (code == 57) {
                e->title = text(o, "title");
                e->contentView = text(o, "contentView");
                e->endTime = readId(o, "endTime");
            }
        }
        return e;
    }
    if (c == QLatin1String("schedule")) {
        auto* e = new R::Event_Schedule;
        const int code = codeOf(name, kSchedule, 58);
        e->EventType = code;
        if (code == 59) {
            e->team = readId(o, "team");
            e->noti = readId(o, "noti");
            e->read = lenientInt(o, "read");
        } else if (code != 0) {
            e->team = readId(o, "team");
            e->schedule = readId(o, "schedule");
            e->startDate = date(o, "startDate");
            if (code >= 60 && code <= 62) {
                e->user = readId(o, "user");
                e->title = text(o, "title");
            }
            if (code == 62)
                e->logType = changeList(o, "logType", kScheduleChanges);
            if (code == 63) {
                e->title = text(o, "title");
                e->contentView = text(o, "contentView");
                e->startTime = readId(o, "startTime");
            }
        }
        return e;
    }
    if (c == QLatin1String("etc")) {
        auto* e = new R::Event_Etc;
        e->EventType = name.compare(QLatin1String("transfer"), Qt::CaseInsensitive) == 0 ? 64 : 0;
        if (!e->EventType)
            logUnknown(category, name);
        e->relaykey = text(o, "relaykey");
        return e;
    }
    return nullptr;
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
        WriteTraceLog(2, kParser, "[%ls]", qUtf16Printable(type));
        // "category.name": exactly two non-empty parts (dots at the ends or
        // doubled do not count as parts).
        const QVector<QStringRef> parts = type.splitRef(QLatin1Char('.'), Qt::SkipEmptyParts);
        if (parts.size() != 2) {
            WriteTraceLog(1, kParser, "event type json error");
            continue;
        }
        // The category's own object holds the data; its key is the category's
        // name as listed, whatever the case of the type text.
        const QString category = parts.at(0).toString().toLower();
        const QJsonObject data = element.value(category).toObject();
        Event* event = parseOne(category, parts.at(1), data);
        if (!event) {
            WriteTraceLog(1, kParser, "json event type unknown (type:%s)", type.toLocal8Bit().constData());
            continue;
        }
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
