// Directory search and mention candidate calls.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/records/search_records.h"
#include "common/TraceLog.h"

namespace {

void addSearchSwitches(ApiRequest& r, int concurrentPosition, int department, int user)
{
    if (concurrentPosition != -1)
        r.Query("concurrent_position", qint64(concurrentPosition));
    if (department != -1)
        r.Query("department", qint64(department));
    if (user != -1)
        r.Query("user", qint64(user));
}

using F = JsonFields<user_info>::Field;

// A search hit, in the long key form.
const JsonFields<user_info> kHit {
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("status", &user_info::status),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("job_title", &user_info::job_title),
    F::Text("position", &user_info::position),
    F::Text("user_status", &user_info::user_status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("profile_image", &user_info::profile_image),
    F::Text("message", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
    F::Read("department",
            [](const QJsonValue& v, user_info& u) {
                const QJsonObject department = v.toObject();
                if (!department.isEmpty())
                    u.department_index = ReadId(department, "index");
            }),
};

// Every element is kept, one that is not an object with its initial values.
template<class Ret> void readHits(const QJsonObject& reply, Ret* record)
{
    record->index = ReadId(reply, "index");
    record->name = ReadText(reply, "name");
    const QJsonArray departments = ReadArray(reply, "department");
    record->department.resize(departments.size());
    auto department = record->department.begin();
    for (const QJsonValue& v : departments) {
        department->teamIndex = record->index;
        if (v.isObject())
            ReadDepartmentInfo(v.toObject(), *department);
        ++department;
    }
    const QJsonArray users = ReadArray(reply, "users");
    record->users.resize(users.size());
    auto user = record->users.begin();
    for (const QJsonValue& v : users) {
        user->teamIndex = record->index;
        if (v.isObject()) {
            kHit.Read(v.toObject(), *user);
            user->ClearNonEmailAccount();
        }
        ++user;
    }
}

void readCandidates(const ReplyContext& reply, QVector<tag_user_info>& users, bool withJoined,
                    const char* name)
{
    // Directory data is personal: the log gets its size, not its text.
    WriteTraceLog(3, QLatin1String(name), "%d bytes", int(reply.Body().size()));
    const QJsonArray list = ReadArray(reply.Object(), "users");
    users.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        tag_user_info candidate;
        candidate.user = ReadId(o, "user");
        candidate.name = ReadText(o, "name");
        // Only the number 1 means joined; true, 2 or "1" do not.
        if (withJoined)
            candidate.joined = ReadStrictInt(o, "joined") == 1;
        users.append(candidate);
    }
}

// The typed text is the last segment, encoded so that "/", "?" or "#" stay text.
QString candidatePath(const char* pattern, qint64 owner, int limit, qint64 offset, const QString& searchText)
{
    return ApiPath(pattern, { Seg(owner), Seg(limit), Seg(QString::number(offset)), Seg(searchText) });
}

} // namespace

bool Zentroapi::get_search(get_search_Arg& arg, void* userData, void (*callback)(void*, get_search_Ret*))
{
    if (arg.teamIndex == 0 || arg.limit == 0 || arg.query.isEmpty())
        return false;
    QString path = ApiPath("/v3/search/%1/%2", { Seg(arg.teamIndex), Seg(arg.limit) });
    if (arg.offset > 0)
        path += ApiPath("/%1", { Seg(arg.offset) });
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, path);
    r.Query("query", arg.query);
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (arg.user_search_type != 0)
        r.Query("user_search_type", qint64(arg.user_search_type));
    addSearchSwitches(r, arg.concurrent_position, arg.department, arg.user);
    r.ContentType("application/json");
    return Send<&Zentroapi::get_search, &Zentroapi::get_search_finished>(r, arg, userData, callback);
}

void Zentroapi::get_search_finished(const QJsonObject& reply, get_search_Ret* record)
{
    readHits(reply, record);
}

bool Zentroapi::post_search(post_search_Arg& arg, void* userData, void (*callback)(void*, post_search_Ret*))
{
    if (arg.teamIndex == 0 || arg.limit == 0 || arg.query.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post,
                 ApiPath("/v3/search/%1/%2/%3", { Seg(arg.teamIndex), Seg(arg.limit), Seg(arg.offset) }));
    r.Query("query", arg.query);
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (arg.user_search_type != 0)
        r.Query("user_search_type", qint64(arg.user_search_type));
    if (arg.department_search_type != 0)
        r.Query("department_search_type", qint64(arg.department_search_type));
    addSearchSwitches(r, arg.concurrent_position, arg.department, arg.user);
    if (!arg.company.isEmpty())
        r.Query("company", arg.company);
    r.Json(arg.departments.isEmpty() ? QJsonObject()
                                     : QJsonObject { { "departments", JsonIds(arg.departments) } },
           true);
    // A search changes nothing, so a lost request may go out again.
    r.ContentType("application/json").Retry();
    // One pass: a "%" in the company name stays text.
    r.LogDetail(QStringLiteral("(ust:%1, dst:%2, company:%3, departments:%4)")
                    .arg(QString::number(arg.user_search_type), QString::number(arg.department_search_type),
                         arg.company, QString::number(arg.departments.size())));
    return Send<&Zentroapi::post_search, &Zentroapi::post_search_finished>(r, arg, userData, callback);
}

void Zentroapi::post_search_finished(const QJsonObject& reply, post_search_Ret* record)
{
    readHits(reply, record);
}

bool Zentroapi::get_tag_users(get_tag_users_Arg& arg, void* userData,
                              void (*callback)(void*, get_tag_users_Ret*))
{
    ApiRequest r(
        __func__, ApiServer::Api, ApiMethod::Get,
        candidatePath("/v3/tag/users/%1/%2/%3/%4", arg.groupIndex, arg.limit, arg.offset, arg.searchText));
    r.LogUrl();
    return Send<&Zentroapi::get_tag_users, &Zentroapi::get_tag_users_finished>(r, arg, userData, callback);
}

void Zentroapi::get_tag_users_finished(const ReplyContext& reply, get_tag_users_Ret* record)
{
    readCandidates(reply, record->users, true, "Zentroapi::get_tag_users_finished");
}

bool Zentroapi::get_tag_team_users(get_tag_team_users_Arg& arg, void* userData,
                                   void (*callback)(void*, get_tag_team_users_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 candidatePath("/v3/tag/team/users/%1/%2/%3/%4", arg.teamIndex, arg.limit, arg.offset,
                               arg.searchText));
    r.LogUrl();
    return Send<&Zentroapi::get_tag_team_users, &Zentroapi::get_tag_team_users_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_tag_team_users_finished(const ReplyContext& reply, get_tag_team_users_Ret* record)
{
    // Team candidates are never marked as joined, whatever the reply says.
    readCandidates(reply, record->users, false, "Zentroapi::get_tag_team_users_finished");
}
