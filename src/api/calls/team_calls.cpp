// The signed-in user and its teams, and the members of a team: the calls
// that fill the organisation directory.

#include "api/ApiCall.h"
#include "api/CallBatches.h"
#include "api/BulkReaders.h"
#include "api/JsonFields.h"
#include "api/records/team_records.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <vector>

namespace {

using F = JsonFields<user_info>::Field;

void readDepartmentObject(const QJsonValue& v, user_info& u)
{
    const QJsonObject department = v.toObject();
    if (!department.isEmpty())
        u.department_index = ReadId(department, "index");
}

void readRoles(const QJsonValue& v, user_info& u)
{
    u.role.clear();
    for (const QJsonValue& role : v.toArray()) {
        if (role.isString())
            u.role.append(role.toString());
    }
}

// The signed-in user's membership of one team, in the long key form; "index"
// and "status" of the element are the team's and are read first.
const JsonFields<user_info> kMembership {
    F::Read("role", &readRoles),
    F::StrictBool("is_profile", &user_info::is_profile, false),
    F::Text("message", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("mobile", &user_info::mobile),
    F::Text("phone", &user_info::phone),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::Text("profile_image", &user_info::profile_image),
    F::Text("birthday", &user_info::birthday),
    F::StrictBool("is_active", &user_info::is_active, true),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_delete", &user_info::is_delete, false),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Read("department", &readDepartmentObject),
};

// What the profile edit window reads beside the membership.
const JsonFields<user_info> kProfileExtras {
    F::Text("etc", &user_info::etc),
    F::StrictBool("visible_mobile", &user_info::visible_mobile, true),
    F::StrictBool("visible_email", &user_info::visible_email, true),
};

// One user of a team, in the long key form.
const JsonFields<user_info> kUserOfTeam {
    F::Id("index", &user_info::index),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("name", &user_info::name),
    F::Text("birthday", &user_info::birthday),
    F::Text("status", &user_info::status),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
    F::StrictBool("is_bot", &user_info::is_bot, false),
    F::Text("message", &user_info::message),
    F::Text("etc", &user_info::etc),
    F::Text("duty", &user_info::duty),
    F::Text("mobile", &user_info::mobile),
    F::Text("phone", &user_info::phone),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::StrictBool("is_active", &user_info::is_active, true),
    F::Text("profile_image", &user_info::profile_image),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_delete", &user_info::is_delete, false),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Read("extra", [](const QJsonValue& v, user_info& u) { u.extra = v.toObject(); }),
    F::Read("department", &readDepartmentObject),
};

// Summary records: only what the organisation cache needs to place a member.
const JsonFields<user_info> kSummaryUser {
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Text("stat", &user_info::status),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("pimg", &user_info::profile_image),
    F::Id("oid", &user_info::organization_index),
    F::Id("did", &user_info::department_index),
};

// The signed-in user: one record per approved team, each with the user-wide values.
void readMyUser(const QJsonObject& reply, QVector<user_info>& users, bool profileExtras)
{
    user_info me;
    me.name = ReadText(reply, "name");
    me.index = ReadId(reply, "index");
    me.email = ReadText(reply, "email");
    me.account = ReadText(reply, "account");
    me.extra = ReadObject(reply, "extra");
    me.ClearNonEmailAccount();
    for (const QJsonValue& v : ReadArray(reply, "teams")) {
        const QJsonObject o = v.toObject();
        // Invited or pending memberships never reach the list.
        if (ReadText(o, "status") != QLatin1String("approval"))
            continue;
        user_info u = me;
        u.teamIndex = ReadId(o, "index");
        u.status = QStringLiteral("approval");
        kMembership.Read(o, u);
        if (profileExtras)
            kProfileExtras.Read(o, u);
        users.append(u);
    }
}

void logSize(const char* name, const ReplyContext& reply)
{
    // Directory data is personal: the log gets its size, not its text.
    WriteTraceLog(3, QLatin1String(name), "%d bytes", int(reply.Body().size()));
}

void readUserOfTeam(const QJsonObject& reply, qint64 team, user_info& user)
{
    user = user_info();
    user.teamIndex = team;
    kUserOfTeam.Read(reply, user);
    user.ClearNonEmailAccount();
}

QString joinIds(const QVector<qint64>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(QLatin1Char(','));
}

using TeamUsersBatches = CallBatches<get_team_users_Arg, get_team_users_Ret>;

// Every batch's users, in id order.
void MergeTeamUsers(get_team_users_Ret& whole, const std::vector<const get_team_users_Ret*>& batches)
{
    int users = 0;
    for (const get_team_users_Ret* b : batches)
        users += b->users.size();
    whole.users.reserve(users);
    for (const get_team_users_Ret* b : batches)
        whole.users += b->users;
}

} // namespace

// ---------------------------------------------------------------- the signed-in user

bool Zentroapi::get_my_teams(get_my_teams_Arg& arg, void* userData, void (*callback)(void*, get_my_teams_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1/teams"));
    r.ContentType("application/json");
    return Send<&Zentroapi::get_my_teams, &Zentroapi::get_my_teams_finished>(r, arg, userData, callback);
}

void Zentroapi::get_my_teams_finished(const QJsonArray& reply, get_my_teams_Ret* record)
{
    for (const QJsonValue& v : reply) {
        const QJsonObject o = v.toObject();
        team_info team;
        team.index = ReadId(o, "index");
        team.name = ReadText(o, "name");
        team.status = ReadText(o, "status");
        // Invited or pending teams never reach the list.
        if (team.status != QLatin1String("approval"))
            continue;
        team.invite_user = ReadText(o, "invite_user");
        team.direct_url = ReadText(o, "direct_url");
        team.direct_width = ReadStrictInt(o, "direct_width");
        team.direct_height = ReadStrictInt(o, "direct_height");
        record->teams.append(team);
    }
}

bool Zentroapi::get_my_user(get_my_user_Arg& arg, void* userData, void (*callback)(void*, get_my_user_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1/user"));
    if (arg.concurrent_position != -1)
        r.Query("concurrent_position", qint64(arg.concurrent_position));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_my_user, &Zentroapi::get_my_user_finished>(r, arg, userData, callback);
}

void Zentroapi::get_my_user_finished(const ReplyContext& reply, get_my_user_Ret* record)
{
    logSize("Zentroapi::get_my_user_finished", reply);
    readMyUser(reply.Object(), record->users, false);
}

bool Zentroapi::get_my_user_team(get_my_user_team_Arg& arg, void* userData,
                                 void (*callback)(void*, get_my_user_team_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, ApiPath("/v1/user/team/%1", { Seg(arg.teamIndex) }));
    if (arg.concurrent_position != -1)
        r.Query("concurrent_position", qint64(arg.concurrent_position));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_my_user_team, &Zentroapi::get_my_user_team_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_my_user_team_finished(const QJsonObject& reply, get_my_user_team_Ret* record)
{
    readMyUser(reply, record->users, true);
}

bool Zentroapi::put_my_user_team(put_my_user_team_Arg& arg, void* userData,
                                 void (*callback)(void*, put_my_user_team_Ret*))
{
    QString path = ApiPath("/v1/user/team/%1", { Seg(arg.teamIndex) });
    if (arg.organizationIndex != 0)
        path += ApiPath("/%1", { Seg(arg.organizationIndex) });
    QJsonObject body;
    if (arg.profile_image_name == QLatin1String("delete_image")) {
        // An empty picture alone removes the picture.
        body.insert(QStringLiteral("profile_image_base64"), QString());
    } else if (!arg.profile_image_name.isEmpty()) {
        body.insert(QStringLiteral("profile_image_name"), arg.profile_image_name);
        body.insert(QStringLiteral("profile_image_base64"), arg.profile_image_base64);
    }
    body.insert(QStringLiteral("message"), arg.message);
    body.insert(QStringLiteral("etc"), arg.etc);
    body.insert(QStringLiteral("phone"), arg.phone);
    body.insert(QStringLiteral("mobile"), arg.mobile);
    if (arg.user_status_index >= 0)
        body.insert(QStringLiteral("user_status_index"), JsonId(arg.user_status_index));
    body.insert(QStringLiteral("birthday"), arg.birthday);
    body.insert(QStringLiteral("visible_mobile"), arg.visible_mobile);
    body.insert(QStringLiteral("visible_email"), arg.visible_email);
    // Writing the same profile twice leaves it as once, so a lost answer may be sent again.
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put, path);
    r.Json(body).ContentType("application/json");
    return Send<&Zentroapi::put_my_user_team>(r, arg, userData, callback);
}

namespace {
// The asynchronous form, told apart from the blocking one of the same name.
constexpr bool (Zentroapi::*kGetUserTeam)(get_user_team_Arg&, void*, void (*)(void*, get_user_team_Ret*))
    = &Zentroapi::get_user_team;

ApiRequest userTeamRequest(const get_user_team_Arg& arg)
{
    QString path = ApiPath("/v1/user/%1/team/%2", { Seg(arg.userIndex), Seg(arg.teamIndex) });
    if (arg.departmentIndex != 0)
        path += ApiPath("/%1", { Seg(arg.departmentIndex) });
    ApiRequest r("get_user_team", ApiServer::Auth, ApiMethod::Get, path);
    r.ContentType("application/json").Accept({ 200, 204 });
    return r;
}
} // namespace

bool Zentroapi::get_user_team(get_user_team_Arg& arg, void* userData, void (*callback)(void*, get_user_team_Ret*))
{
    ApiRequest r = userTeamRequest(arg);
    return Send<kGetUserTeam, &Zentroapi::get_user_team_finished>(r, arg, userData, callback);
}

void Zentroapi::get_user_team_finished(const ReplyContext& reply, get_user_team_Ret* record)
{
    logSize("Zentroapi::get_user_team_finished", reply);
    readUserOfTeam(reply.Object(), record->arg.teamIndex, record->userInfo);
}

bool Zentroapi::get_user_team(get_user_team_Arg& arg, get_user_team_Ret* record)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::get_user_team"), 1000);
    if (!record)
        return false;
    ApiRequest r = userTeamRequest(arg);
    QJsonObject object;
    if (!SendAndWait(r, *record, 3000, object))
        return false;
    readUserOfTeam(object, arg.teamIndex, record->userInfo);
    return true;
}

// ---------------------------------------------------------------- team members

bool Zentroapi::get_team_all(get_team_all_Arg& arg, void* userData, void (*callback)(void*, get_team_all_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                 ApiPath(arg.version == 1 ? "/v1/team/%1/all" : "/v3/team/%1/all", { Seg(arg.teamIndex) }));
    if (arg.user != -1)
        r.Query("user", qint64(arg.user));
    if (arg.concurrent_position != -1)
        r.Query("concurrent_position", qint64(arg.concurrent_position));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_team_all, &Zentroapi::get_team_all_finished>(r, arg, userData, callback);
}

void Zentroapi::get_team_all_finished(JsonScanner& reply, get_team_all_Ret* record)
{
    ScanOrganisation(reply, record);
}

bool Zentroapi::get_team_users(get_team_users_Arg& arg, void* userData,
                               void (*callback)(void*, get_team_users_Ret*))
{
    const int count = arg.userIndexes.size();
    if (count <= kTeamUsersBatch) {
        ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                     ApiPath("/v3/team/%1/users", { Seg(arg.teamIndex) }));
        // Always present, also empty; the commas are encoded with the rest.
        r.Query("users", joinIds(arg.userIndexes));
        r.ContentType("application/json").Accept({ 200, 204 });
        r.LogDetail(QStringLiteral("(users:%1)").arg(count));
        return Send<&Zentroapi::get_team_users, &Zentroapi::get_team_users_finished>(r, arg, userData,
                                                                                     callback);
    }
    if (AccessToken().isEmpty())
        return false;
    return TeamUsersBatches::SendAll(
        this, arg, userData, callback, count, kTeamUsersBatch, QStringLiteral("Zentroapi::get_team_users"),
        QStringLiteral("Zentroapi::get_team_users_finished"), MergeTeamUsers,
        [this, &arg](int from, int n, void* data, TeamUsersBatches::Callback done) {
            get_team_users_Arg part;
            part.teamIndex = arg.teamIndex;
            part.userIndexes = arg.userIndexes.mid(from, n);
            return get_team_users(part, data, done);
        });
}

void Zentroapi::get_team_users_finished(JsonScanner& reply, get_team_users_Ret* record)
{
    BulkReaders::ScanChosenMembers(reply, record->users, record->arg.teamIndex);
}

bool Zentroapi::get_team_userstatus(get_team_userstatus_Arg& arg, void* userData,
                                    void (*callback)(void*, get_team_userstatus_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                 ApiPath("/v3/team/%1/userstatus", { Seg(arg.teamIndex) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_team_userstatus, &Zentroapi::get_team_userstatus_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_team_userstatus_finished(const QJsonArray& reply, get_team_userstatus_Ret* record)
{
    record->statuses.reserve(reply.size());
    for (const QJsonValue& v : reply) {
        const QJsonObject o = v.toObject();
        team_userstatus_info status;
        status.index = ReadId(o, "index");
        status.name = ReadText(o, "name");
        status.seq = ReadStrictInt(o, "seq");
        record->statuses.append(status);
    }
}

bool Zentroapi::post_team_users_summay(post_team_users_summay_Arg& arg, void* userData,
                                       void (*callback)(void*, post_team_users_summay_Ret*))
{
    if (AccessToken().isEmpty() || arg.teamIndex == 0 || (arg.users.isEmpty() && arg.departments.isEmpty()))
        return false;
    QJsonObject body;
    if (!arg.users.isEmpty())
        body.insert(QStringLiteral("users"), JsonIds(arg.users));
    if (!arg.departments.isEmpty())
        body.insert(QStringLiteral("departments"), JsonIds(arg.departments));
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post,
                 ApiPath("/v3/team/%1/users/summary", { Seg(arg.teamIndex) }));
    // It only reads, so a lost request may go out again.
    r.Json(body).ContentType("application/json").Retry();
    r.LogDetail(QStringLiteral("(users:%1)").arg(arg.users.size()));
    return Send<&Zentroapi::post_team_users_summay, &Zentroapi::post_team_users_summay_finished>(
        r, arg, userData, callback);
}

void Zentroapi::post_team_users_summay_finished(const QJsonArray& reply, post_team_users_summay_Ret* record)
{
    record->users.resize(reply.size());
    auto user = record->users.begin();
    for (const QJsonValue& v : reply) {
        user->teamIndex = record->arg.teamIndex;
        kSummaryUser.Read(v.toObject(), *user);
        ++user;
    }
}
