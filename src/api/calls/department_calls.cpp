// Department tree, job title and position calls: the organisation below the
// team level, one department level at a time, and a team's two rank lists.

#include "api/ApiCall.h"
#include "api/BulkReaders.h"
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

void Zentroapi::get_team_child_finished(JsonScanner& reply, get_team_child_Ret* record)
{
    // Directory data is personal: the log gets its size, not its text.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_team_child_finished"), "%d bytes", int(reply.Size()));
    BulkReaders::ScanLevel(reply, record, record->arg.version == 1, record->arg.departmentIndex);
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

void Zentroapi::post_team_child_department_finished(JsonScanner& reply,
                                                    post_team_child_department_Ret* record)
{
    BulkReaders::ScanLevel(reply, record, false, 0);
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
