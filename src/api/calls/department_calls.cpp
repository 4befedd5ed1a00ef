// Department tree, job title and position calls: the organisation below the
// team level, one department level at a time, and a team's two rank lists.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/records/search_records.h"
#include "common/TraceLog.h"

namespace {

// The three switches of a level request, each only when the caller set it.
template<class Arg> void addLevelSwitches(ApiRequest& r, const Arg& arg)
{
    if (arg.user != -1)
        r.Query("user", qint64(arg.user));
    if (arg.department != -1)
        r.Query("department", qint64(arg.department));
    if (arg.concurrent_position != -1)
        r.Query("concurrent_position", qint64(arg.concurrent_position));
}

using MemberFields = JsonFields<user_info>;
using F = MemberFields::Field;

// Members of the old tree reply, in the long key form.
const MemberFields kLongMember {
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("profile_image", &user_info::profile_image),
    F::Text("message", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Text("status", &user_info::status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
};

// Members of the current tree replies, in the short key form.
const MemberFields kShortMember {
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Id("did", &user_info::department_index),
    F::Text("eml", &user_info::email),
    F::Text("ac", &user_info::account),
    F::Text("pimg", &user_info::profile_image),
    F::Text("msg", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Text("stat", &user_info::status),
    F::Text("pn", &user_info::phone),
    F::Text("mn", &user_info::mobile),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("ustat", &user_info::user_status),
    F::Id("oid", &user_info::organization_index),
    F::Read("is_p", [](const QJsonValue& v, user_info& u) { u.is_primary = v.toInt(0) != 0; }),
    F::Text("pstat", &user_info::pc_status),
    F::Text("mstat", &user_info::mobile_status),
};

// One tree level. Every element is kept, one that is not an object with its
// initial values, so the lists match the reply entry for entry.
template<class Ret>
void readLevel(const QJsonObject& reply, Ret* record, bool longKeys, qint64 askedDepartment)
{
    record->index = ReadId(reply, "index");
    record->name = ReadText(reply, "name");
    record->time = ReadId(reply, "time");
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
            if (longKeys) {
                kLongMember.Read(v.toObject(), *user);
                // The old reply does not say where a member sits: it is the asked department.
                user->department_index = askedDepartment;
            } else {
                // A missing "is_p" means a secondary entry.
                user->is_primary = false;
                kShortMember.Read(v.toObject(), *user);
            }
            user->ClearNonEmailAccount();
        }
        ++user;
    }
}

// The rank lists come as a bare array; anything else reads as an empty list.
template<class Info> void readRanks(const QJsonArray& reply, QVector<Info>& list)
{
    list.reserve(reply.size());
    for (const QJsonValue& v : reply) {
        const QJsonObject o = v.toObject();
        Info info;
        info.index = ReadId(o, "index");
        info.name = ReadText(o, "name");
        info.seq = ReadStrictInt(o, "seq");
        list.append(info);
    }
}

} // namespace

bool Zentroapi::get_team_child(get_team_child_Arg& arg, void* userData,
                               void (*callback)(void*, get_team_child_Ret*))
{
    // Team 0 has no precondition: it is sent as it is.
    QString path = ApiPath(arg.version == 1 ? "/v1/team/%1" : "/v3/team/child/%1", { Seg(arg.teamIndex) });
    if (arg.departmentIndex != 0)
        path += ApiPath("/%1", { Seg(arg.departmentIndex) });
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, path);
    addLevelSwitches(r, arg);
    r.ContentType("application/json");
    return Send<&Zentroapi::get_team_child, &Zentroapi::get_team_child_finished>(r, arg, userData, callback);
}

void Zentroapi::get_team_child_finished(const ReplyContext& reply, get_team_child_Ret* record)
{
    // Directory data is personal: the log gets its size, not its text.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_team_child_finished"), "%d bytes",
                  int(reply.Body().size()));
    readLevel(reply.Object(), record, record->arg.version == 1, record->arg.departmentIndex);
}

bool Zentroapi::post_team_child_department(post_team_child_department_Arg& arg, void* userData,
                                           void (*callback)(void*, post_team_child_department_Ret*))
{
    if (arg.teamIndex == 0 || arg.departments.isEmpty())
        return false;
    QVector<qint64> ids;
    for (qint64 id : arg.departments) {
        if (id != 0)
            ids.append(id);
    }
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post,
                 ApiPath("/v3/team/child/%1/department", { Seg(arg.teamIndex) }));
    addLevelSwitches(r, arg);
    // It only reads, so a lost request may go out again.
    r.Json(QJsonObject { { "departments", JsonIds(ids) } }, true).ContentType("application/json").Retry();
    r.LogDetail(QStringLiteral("(departments:%1)").arg(arg.departments.size()));
    return Send<&Zentroapi::post_team_child_department, &Zentroapi::post_team_child_department_finished>(
        r, arg, userData, callback);
}

void Zentroapi::post_team_child_department_finished(const QJsonObject& reply,
                                                    post_team_child_department_Ret* record)
{
    readLevel(reply, record, false, 0);
}

bool Zentroapi::get_team_jobtitle(get_team_jobtitle_Arg& arg, void* userData,
                                  void (*callback)(void*, get_team_jobtitle_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                 ApiPath("/v1/team/%1/jobtitle", { Seg(arg.teamIndex) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_team_jobtitle, &Zentroapi::get_team_jobtitle_finished>(r, arg, userData,
                                                                                       callback);
}

void Zentroapi::get_team_jobtitle_finished(const QJsonArray& reply, get_team_jobtitle_Ret* record)
{
    readRanks(reply, record->jobTitles);
}

bool Zentroapi::get_team_position(get_team_position_Arg& arg, void* userData,
                                  void (*callback)(void*, get_team_position_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                 ApiPath("/v1/team/%1/position", { Seg(arg.teamIndex) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_team_position, &Zentroapi::get_team_position_finished>(r, arg, userData,
                                                                                       callback);
}

void Zentroapi::get_team_position_finished(const QJsonArray& reply, get_team_position_Ret* record)
{
    readRanks(reply, record->positions);
}
