// Department tree, job title and position calls: the organisation below the
// team level, one department level at a time, and a team's two rank lists.

#include "api/ApiCall.h"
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

// Members of the old tree reply, in the long key form.
void readLongMember(const QJsonObject& o, user_info& u)
{
    u.index = ReadId(o, "index");
    u.name = ReadText(o, "name");
    u.email = ReadText(o, "email");
    u.account = ReadText(o, "account");
    u.profile_image = ReadText(o, "profile_image");
    u.message = ReadText(o, "message");
    u.duty = ReadText(o, "duty");
    u.label = ReadText(o, "label");
    u.label_idx = ReadStrictInt(o, "label_idx");
    u.status = ReadText(o, "status");
    u.phone = ReadText(o, "phone");
    u.mobile = ReadText(o, "mobile");
    u.position = ReadText(o, "position");
    u.job_title = ReadText(o, "job_title");
    u.user_status = ReadText(o, "user_status");
    u.organization_index = ReadId(o, "organization_index");
    u.is_primary = ReadStrictBool(o, "is_primary", true);
    u.pc_status = ReadText(o, "pc_status");
    u.mobile_status = ReadText(o, "mobile_status");
}

// Members of the current tree replies, in the short key form. A missing
// "is_p" means a secondary entry.
void readShortMember(const QJsonObject& o, user_info& u)
{
    u.index = ReadId(o, "id");
    u.name = ReadText(o, "nm");
    u.department_index = ReadId(o, "did");
    u.email = ReadText(o, "eml");
    u.account = ReadText(o, "ac");
    u.profile_image = ReadText(o, "pimg");
    u.message = ReadText(o, "msg");
    u.duty = ReadText(o, "duty");
    u.label = ReadText(o, "label");
    u.label_idx = ReadStrictInt(o, "label_idx");
    u.status = ReadText(o, "stat");
    u.phone = ReadText(o, "pn");
    u.mobile = ReadText(o, "mn");
    u.position = ReadText(o, "jp");
    u.job_title = ReadText(o, "jt");
    u.user_status = ReadText(o, "ustat");
    u.organization_index = ReadId(o, "oid");
    u.is_primary = ReadStrictInt(o, "is_p") != 0;
    u.pc_status = ReadText(o, "pstat");
    u.mobile_status = ReadText(o, "mstat");
}

// One tree level. Every element is kept, one that is not an object with its
// initial values, so the lists match the reply entry for entry.
template<class Ret>
void readLevel(const QJsonObject& reply, Ret* record, bool longKeys, qint64 askedDepartment)
{
    record->index = ReadId(reply, "index");
    record->name = ReadText(reply, "name");
    record->time = ReadId(reply, "time");
    for (const QJsonValue& v : ReadArray(reply, "department")) {
        department_info department;
        department.teamIndex = record->index;
        if (v.isObject())
            ReadDepartmentInfo(v.toObject(), department);
        record->department.append(department);
    }
    for (const QJsonValue& v : ReadArray(reply, "users")) {
        user_info user;
        user.teamIndex = record->index;
        if (v.isObject()) {
            if (longKeys) {
                readLongMember(v.toObject(), user);
                // The old reply does not say where a member sits: it is the asked department.
                user.department_index = askedDepartment;
            } else {
                readShortMember(v.toObject(), user);
            }
            user.ClearNonEmailAccount();
        }
        record->users.append(user);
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
