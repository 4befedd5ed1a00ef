// To-do calls: one to-do, the to-do box, a to-do's change log and the to-do
// notifications, and writing and deleting to-dos, comments and notifications.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/RefusalReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/todo_records.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Word
{
    const char* text;
    int code;
};

int codeOf(const QString& text, std::initializer_list<Word> words, int fallback)
{
    for (const Word& w : words) {
        if (text == QLatin1String(w.text))
            return w.code;
    }
    return fallback;
}

const std::initializer_list<Word> kState { { "PLAN", 1 }, { "PROGRESS", 2 }, { "DONE", 3 }, { "HOLD", 4 } };
const std::initializer_list<Word> kLogKind { { "TODO", 0 }, { "UPDATE", 1 }, { "MANUAL", 2 } };
// The change log counts from 0, the notifications from 1 and know one more word.
const std::initializer_list<Word> kLogChange {
    { "TITLE", 0 }, { "STATUS", 1 }, { "EXPIRED", 2 }, { "USER", 3 }, { "DESC", 4 }
};
const std::initializer_list<Word> kInformChange { { "TITLE", 1 }, { "STATUS", 2 }, { "EXPIRED", 3 },
                                                  { "USER", 4 },  { "DESC", 5 },   { "USER_OUT", 6 } };
const std::initializer_list<Word> kInformKind {
    { "ASSIGN", 1 }, { "DELETE", 2 }, { "UPDATE", 3 }, { "UPDATE_USER_OUT", 4 }
};

QVector<int> codeList(const QJsonValue& v, std::initializer_list<Word> words)
{
    QVector<int> codes;
    for (const QJsonValue& e : v.toArray()) {
        const int code = e.isString() ? codeOf(e.toString(), words, -1) : -1;
        if (code >= 0)
            codes.append(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The word of a state; empty outside 1 to 4.
QString stateWord(int state)
{
    for (const Word& w : kState) {
        if (w.code == state)
            return QLatin1String(w.text);
    }
    return QString();
}

int stateOf(const QJsonValue& v, int fallback)
{
    return codeOf(v.toString(), kState, fallback);
}

using TodoFields = JsonFields<todo_info>;
using TF = TodoFields::Field;

// The keys of one to-do read by its id.
const TodoFields kTodo {
    TF::Read("todoSeq", [](const QJsonValue& v, todo_info& t) { t.todoSeq = IdReading(v); }),
    TF::Read("title", [](const QJsonValue& v, todo_info& t) { t.title = LooseText(v); }),
    TF::Read("deadline", [](const QJsonValue& v, todo_info& t) { t.deadline = IdReading(v); }),
    TF::Read("lastUpdate", [](const QJsonValue& v, todo_info& t) { t.lastUpdate = IdReading(v); }),
    TF::Read("created", [](const QJsonValue& v, todo_info& t) { t.created = IdReading(v); }),
    TF::Read("userSeq", [](const QJsonValue& v, todo_info& t) { t.userSeq = IdReading(v); }),
    TF::Read("todoType", [](const QJsonValue& v, todo_info& t) { t.todoType = stateOf(v, 0); }),
    TF::Text("describe", &todo_info::describe),
    TF::Read("assignUsers", [](const QJsonValue& v, todo_info& t) { t.assignUsers = IdArray(v); }),
};

// An id member in both forms of a table.
#define TODO_ID(key, member)                                                                                 \
    TF::Read(                                                                                                \
        key, [](const QJsonValue& v, todo_info& t) { t.member = IdReading(v); },                             \
        [](JsonScanner& s, todo_info& t) { t.member = IdReading(s); })

// The keys of a row of the to-do box, read from the bytes of a box of thousands.
const TodoFields kBoxTodo {
    TODO_ID("todoSeq", todoSeq),
    TF::Read(
        "title", [](const QJsonValue& v, todo_info& t) { t.title = LooseText(v); },
        [](JsonScanner& s, todo_info& t) { t.title = LooseText(s); }),
    TODO_ID("deadline", deadline),
    TODO_ID("lastUpdate", lastUpdate),
    TODO_ID("userSeq", userSeq),
    TF::Read(
        "todoType", [](const QJsonValue& v, todo_info& t) { t.todoType = stateOf(v, 0); },
        [](JsonScanner& s, todo_info& t) { t.todoType = codeOf(TextValue(s), kState, 0); }),
};

#undef TODO_ID

void addPaging(ApiRequest& r, int way, qint64 start)
{
    if (way != -1)
        r.Query("way", qint64(way));
    if (start != 0)
        r.Query("start", Seg(start));
}

// Persons in charge as decimal texts, the form a change sends.
QJsonArray idTexts(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(Seg(id));
    return list;
}

// The text of a to-do or comment is the users' own: the log gets sizes.
QString textLogDetail(const QString& text)
{
    return QStringLiteral("(text:%1)").arg(text.size());
}

} // namespace

namespace RefusalReaders {

// A refused creation or change names the service's reason.
template<class Ret> void Todo(const QJsonObject& reply, Ret* record)
{
    if (record->result == 413)
        Zentroapi::ParseApiErrorCode(reply, record);
}
template void Todo<post_todo_Ret>(const QJsonObject& reply, post_todo_Ret* record);
template void Todo<put_todo_Ret>(const QJsonObject& reply, put_todo_Ret* record);

} // namespace RefusalReaders

bool Zentroapi::get_todo(get_todo_Arg& arg, void* userData, void (*callback)(void*, get_todo_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/todo/%1", { Seg(arg.todoSeq) }));
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_todo, &Zentroapi::get_todo_finished>(r, arg, userData, callback);
}

void Zentroapi::get_todo_finished(const QJsonObject& reply, get_todo_Ret* record)
{
    kTodo.Read(ReadObject(reply, "result"), record->todo);
}

bool Zentroapi::get_todo_box(get_todo_box_Arg& arg, void* userData,
                             void (*callback)(void*, get_todo_box_Ret*))
{
    static const char* const kFilters[] = { "ALL", "PLAN", "PROGRESS", "DONE", "HOLD" };
    static const char* const kOrders[] = { "ASC", "DESC" };
    static const char* const kSorts[] = { "TODO", "DEADLINE", "UPDATED" };
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/todo/box"));
    if (arg.team != 0)
        r.Query("team", Seg(arg.team));
    if (arg.todoType >= 0 && arg.todoType <= 4)
        r.Query("todoType", QString::fromLatin1(kFilters[arg.todoType]));
    if (arg.orderBy == 0 || arg.orderBy == 1)
        r.Query("orderBy", QString::fromLatin1(kOrders[arg.orderBy]));
    if (arg.sort >= 0 && arg.sort <= 2)
        r.Query("sort", QString::fromLatin1(kSorts[arg.sort]));
    if (!arg.search.isEmpty())
        r.Query("search", arg.search).PrivateQuery();
    if (arg.count != 0)
        r.Query("count", qint64(arg.count));
    addPaging(r, arg.way, arg.start);
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_todo_box, &Zentroapi::get_todo_box_finished>(r, arg, userData, callback);
}

void Zentroapi::get_todo_box_finished(JsonScanner& reply, get_todo_box_Ret* record)
{
    ScanListAt(
        reply, { "result", "todoList" }, [record] { record->todoList.clear(); },
        [record](JsonScanner& element) {
            record->todoList.append(todo_info());
            todo_info& todo = record->todoList.last();
            // The box is one team's: the request's team, whatever the row says.
            todo.teamSeq = record->arg.team;
            if (element.EnterObject())
                kBoxTodo.Read(element, todo);
        });
}

bool Zentroapi::get_todo_changelog(get_todo_changelog_Arg& arg, void* userData,
                                   void (*callback)(void*, get_todo_changelog_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/todo/%1/changelog", { Seg(arg.todoSeq) }));
    r.Query("count", qint64(arg.count));
    addPaging(r, arg.way, arg.start);
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_todo_changelog, &Zentroapi::get_todo_changelog_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_todo_changelog_finished(const QJsonObject& reply, get_todo_changelog_Ret* record)
{
    const QJsonArray list = ReadArray(ReadObject(reply, "result"), "changeLogList");
    record->changeLogList.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        todo_changelog_info e;
        e.changeLogSeq = ReadIdKey(o, "changeLogSeq");
        e.todoSeq = ReadIdKey(o, "todoSeq");
        e.userSeq = ReadIdKey(o, "userSeq");
        e.created = ReadIdKey(o, "created");
        e.detailType = codeOf(o.value(QLatin1String("detailType")).toString(), kLogKind, -1);
        e.updateType = codeList(o.value(QLatin1String("updateType")), kLogChange);
        e.detailTodo = LooseText(o.value(QLatin1String("detailTodo")));
        e.detailStatus = stateOf(o.value(QLatin1String("detailStatus")), -1);
        e.detailUser = IdArray(o.value(QLatin1String("detailUser")));
        e.detailExpired = ReadIdKey(o, "detailExpired");
        e.detailTitle = LooseText(o.value(QLatin1String("detailTitle")));
        e.detailDesc = LooseText(o.value(QLatin1String("detailDesc")));
        e.detailManual = LooseText(o.value(QLatin1String("detailManual")));
        record->changeLogList.append(e);
    }
}

bool Zentroapi::get_todo_inform(get_todo_inform_Arg& arg, void* userData,
                                void (*callback)(void*, get_todo_inform_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/todo/inform"));
    r.Query("team", Seg(arg.team)).Query("count", qint64(arg.count));
    addPaging(r, arg.way, arg.start);
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_todo_inform, &Zentroapi::get_todo_inform_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_todo_inform_finished(const QJsonObject& reply, get_todo_inform_Ret* record)
{
    const QJsonArray list = ReadArray(ReadObject(reply, "result"), "notis");
    record->notis.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        todo_inform_info n;
        // A notification of a kind this client does not know is left out.
        n.type = codeOf(o.value(QLatin1String("type")).toString(), kInformKind, 0);
        if (n.type == 0)
            continue;
        n.notiSeq = ReadIdKey(o, "notiSeq");
        n.teamSeq = ReadIdKey(o, "teamSeq");
        n.todoSeq = ReadIdKey(o, "todoSeq");
        n.title = LooseText(o.value(QLatin1String("title")));
        n.createdUserSeq = ReadIdKey(o, "createdUserSeq");
        n.detailType = codeList(o.value(QLatin1String("detailType")), kInformChange);
        n.status = ReadStrictInt(o, "status");
        n.created = ReadIdKey(o, "created");
        record->notis.append(n);
    }
}

bool Zentroapi::delete_todo(delete_todo_Arg& arg, void* userData, void (*callback)(void*, delete_todo_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/todo/%1", { Seg(arg.todoSeq) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_todo>(r, arg, userData, callback);
}

bool Zentroapi::delete_todo_changelog(delete_todo_changelog_Arg& arg, void* userData,
                                      void (*callback)(void*, delete_todo_changelog_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/todo/%1/changelog/%2", { Seg(arg.todoSeq), Seg(arg.changeLogSeq) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_todo_changelog>(r, arg, userData, callback);
}

bool Zentroapi::delete_todo_inform(delete_todo_inform_Arg& arg, void* userData,
                                   void (*callback)(void*, delete_todo_inform_Ret*))
{
    QString path = QStringLiteral("/v3/todo/inform");
    if (arg.notifySeq != 0)
        path += ApiPath("/%1", { Seg(arg.notifySeq) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
    r.Query("team", Seg(arg.team)).Query("type", arg.type);
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_todo_inform>(r, arg, userData, callback);
}

bool Zentroapi::post_todo(post_todo_Arg& arg, void* userData, void (*callback)(void*, post_todo_Ret*))
{
    const QJsonObject body { { "team", JsonId(arg.team) },         { "title", arg.title },
                             { "deadline", JsonId(arg.deadline) }, { "users", JsonIds(arg.users) },
                             { "description", arg.description },   { "todoType", stateWord(arg.todoType) } };
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/todo"));
    r.Json(body).ContentType("application/json").Accept({ 200, 204 });
    r.LogDetail(QStringLiteral("(users:%1)").arg(arg.users.size()));
    return Send<&Zentroapi::post_todo, nullptr, &RefusalReaders::Todo<post_todo_Ret>>(r, arg, userData,
                                                                                      callback);
}

bool Zentroapi::put_todo(put_todo_Arg& arg, void* userData, void (*callback)(void*, put_todo_Ret*))
{
    QJsonObject body;
    if (arg.titleChanged)
        body.insert(QStringLiteral("title"), arg.title);
    if (arg.deadlineChanged)
        body.insert(QStringLiteral("deadline"), JsonId(arg.deadline));
    if (arg.usersChanged)
        body.insert(QStringLiteral("users"), idTexts(arg.users));
    if (arg.descriptionChanged)
        body.insert(QStringLiteral("description"), arg.description);
    const QString state = stateWord(arg.todoType);
    if (arg.todoTypeChanged && !state.isEmpty())
        body.insert(QStringLiteral("todoType"), state);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, ApiPath("/v3/todo/%1", { Seg(arg.todoSeq) }));
    r.Json(body).ContentType("application/json").Accept({ 200, 202, 204 });
    r.LogDetail(QStringLiteral("(keys:%1)").arg(body.size()));
    return Send<&Zentroapi::put_todo, nullptr, &RefusalReaders::Todo<put_todo_Ret>>(r, arg, userData,
                                                                                    callback);
}

bool Zentroapi::post_todo_changelog(post_todo_changelog_Arg& arg, void* userData,
                                    void (*callback)(void*, post_todo_changelog_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/todo/%1/changelog", { Seg(arg.todoSeq) }));
    r.Json(QJsonObject { { "detail", arg.detail } }).ContentType("application/json").Accept({ 200, 204 });
    r.LogDetail(textLogDetail(arg.detail));
    return Send<&Zentroapi::post_todo_changelog>(r, arg, userData, callback);
}

bool Zentroapi::put_todo_changelog(put_todo_changelog_Arg& arg, void* userData,
                                   void (*callback)(void*, put_todo_changelog_Ret*))
{
    QJsonObject body;
    if (!arg.detail.isEmpty())
        body.insert(QStringLiteral("detail"), arg.detail);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/todo/%1/changelog/%2", { Seg(arg.todoSeq), Seg(arg.changeLogSeq) }));
    r.Json(body).ContentType("application/json").Accept({ 200, 204 });
    r.LogDetail(textLogDetail(arg.detail));
    return Send<&Zentroapi::put_todo_changelog>(r, arg, userData, callback);
}

bool Zentroapi::put_todo_inform(put_todo_inform_Arg& arg, void* userData,
                                void (*callback)(void*, put_todo_inform_Ret*))
{
    if (arg.team == 0 || arg.notifySeq == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/todo/inform"));
    r.Json(QJsonObject { { "team", JsonId(arg.team) },
                         { "notifySeq", JsonId(arg.notifySeq) },
                         { "status", arg.status } })
        .ContentType("application/json");
    return Send<&Zentroapi::put_todo_inform>(r, arg, userData, callback);
}
