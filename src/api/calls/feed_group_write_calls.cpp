// Feed group writing calls: creating a group, inviting, subscribing to and
// leaving public groups, the two-step leave and removing members, and the
// user's own, the shared, the managers' and the automatic-join settings.

#include "api/ApiCall.h"
#include "api/CallBatches.h"
#include "api/RefusalReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/feed_group_records.h"
#include "common/TraceLog.h"

#include <vector>

namespace {

// Member ids go out as decimal texts, exact beyond 2^53.
QJsonArray idTexts(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(QString::number(quint64(id)));
    return list;
}

template<class Ret> void readCounts(const QJsonObject& reply, Ret* record)
{
    record->usercount = int(ReadCount(reply, "usercount"));
    record->feedcount = int(ReadCount(reply, "feedcount"));
}

// A removal has nothing to merge: success, or the first failure (members of
// the other batches may be gone already, which the caller's reload shows).
using RemoveBatches = CallBatches<delete_feedgroup_user_Arg, delete_feedgroup_user_Ret>;

} // namespace

namespace RefusalReaders {

// A refused invitation names the members the service would not take, or the group's limit.
template<class Ret> void Invite(const ReplyContext& reply, Ret* record)
{
    if (record->result == 403)
        Zentroapi::ParseInvalidUsers(reply.Object(), record->invalid_users);
    else if (record->result == 413)
        Zentroapi::ParseMaxUserCount(reply.Object(), record->max_usercount);
}
template void Invite<post_feedgroup_Ret>(const ReplyContext& reply, post_feedgroup_Ret* record);
template void Invite<post_feedgroup_join_Ret>(const ReplyContext& reply, post_feedgroup_join_Ret* record);

void MemberLimit(const ReplyContext& reply, put_feedgroup_autojoin_Ret* record)
{
    if (record->result == 413)
        Zentroapi::ParseMaxUserCount(reply.Object(), record->max_usercount);
}

} // namespace RefusalReaders

// ---------------------------------------------------------------- creating and joining

bool Zentroapi::post_feedgroup(post_feedgroup_Arg& arg, void* userData,
                               void (*callback)(void*, post_feedgroup_Ret*))
{
    // Team 0 is not refused: it goes out as "0".
    QJsonObject body { { "name", arg.name }, { "description", arg.description } };
    if (!arg.users.isEmpty())
        body.insert(QStringLiteral("users"), idTexts(arg.users));
    if (!arg.coverimage.isEmpty())
        body.insert(QStringLiteral("coverimage"), arg.coverimage);
    if (arg.invite != 0)
        body.insert(QStringLiteral("invite"), arg.invite);
    body.insert(QStringLiteral("ispublic"), arg.ispublic ? 1 : 0);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, ApiPath("/v3/feedgroup/%1", { Seg(arg.team) }));
    r.Json(body, true).ContentType("application/json");
    r.LogDetail(
        QStringLiteral("(users:%1, cover:%2 bytes)").arg(arg.users.size()).arg(arg.coverimage.size()));
    return Send<&Zentroapi::post_feedgroup, &Zentroapi::post_feedgroup_finished,
                &RefusalReaders::Invite<post_feedgroup_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_feedgroup_finished(const QJsonObject& reply, post_feedgroup_Ret* record)
{
    record->feedgroup = ReadIdKey(reply, "feedgroup");
}

bool Zentroapi::post_feedgroup_join(post_feedgroup_join_Arg& arg, void* userData,
                                    void (*callback)(void*, post_feedgroup_join_Ret*))
{
    if (arg.users.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/feedgroup/join/%1", { Seg(arg.feedgroup) }));
    r.Json(QJsonObject { { "users", idTexts(arg.users) } }, true)
        .ContentType("application/json")
        .Accept({ 201 });
    r.LogDetail(QStringLiteral("(users:%1)").arg(arg.users.size()));
    return Send<&Zentroapi::post_feedgroup_join, nullptr, &RefusalReaders::Invite<post_feedgroup_join_Ret>>(
        r, arg, userData, callback);
}

bool Zentroapi::post_feedgroup_public_join(post_feedgroup_public_join_Arg& arg, void* userData,
                                           void (*callback)(void*, post_feedgroup_public_join_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/feedgroup/public/join/%1", { Seg(arg.feedgroup) }));
    r.ContentType("application/json");
    return Send<&Zentroapi::post_feedgroup_public_join, &Zentroapi::post_feedgroup_public_join_finished>(
        r, arg, userData, callback);
}

void Zentroapi::post_feedgroup_public_join_finished(const QJsonObject& reply,
                                                    post_feedgroup_public_join_Ret* record)
{
    readCounts(reply, record);
}

bool Zentroapi::delete_feedgroup_public_join(delete_feedgroup_public_join_Arg& arg, void* userData,
                                             void (*callback)(void*, delete_feedgroup_public_join_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/feedgroup/public/join/%1", { Seg(arg.feedgroup) }));
    return Send<&Zentroapi::delete_feedgroup_public_join, &Zentroapi::delete_feedgroup_public_join_finished>(
        r, arg, userData, callback);
}

void Zentroapi::delete_feedgroup_public_join_finished(const QJsonObject& reply,
                                                      delete_feedgroup_public_join_Ret* record)
{
    readCounts(reply, record);
}

// ---------------------------------------------------------------- leaving and removing members

bool Zentroapi::delete_feedgroup_user_prepare(delete_feedgroup_user_prepare_Arg& arg, void* userData,
                                              void (*callback)(void*, delete_feedgroup_user_prepare_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/feedgroup/user/prepare/%1", { Seg(arg.feedgroup) }));
    return Send<&Zentroapi::delete_feedgroup_user_prepare,
                &Zentroapi::delete_feedgroup_user_prepare_finished>(r, arg, userData, callback);
}

void Zentroapi::delete_feedgroup_user_prepare_finished(const QJsonObject& reply,
                                                       delete_feedgroup_user_prepare_Ret* record)
{
    record->membertype = ReadStrictInt(reply, "membertype");
    record->needadmin = ReadFlag(reply, "needadmin");
    record->removegroup = ReadFlag(reply, "removegroup");
}

bool Zentroapi::delete_feedgroup_user(delete_feedgroup_user_Arg& arg, void* userData,
                                      void (*callback)(void*, delete_feedgroup_user_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    const int count = arg.users.size();
    if (count <= kFeedGroupUsersBatch) {
        QString path = ApiPath("/v3/feedgroup/user/%1", { Seg(arg.feedgroup) });
        for (qint64 user : arg.users)
            path += ApiPath("/%1", { Seg(user) });
        ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
        r.Accept({ 204 }).LogDetail(QStringLiteral("(users:%1)").arg(count));
        return Send<&Zentroapi::delete_feedgroup_user>(r, arg, userData, callback);
    }
    if (AccessToken().isEmpty())
        return false;
    return RemoveBatches::SendAll(this, arg, userData, callback, count, kFeedGroupUsersBatch,
                                  QStringLiteral("Zentroapi::delete_feedgroup_user"),
                                  QStringLiteral("Zentroapi::delete_feedgroup_user"), nullptr,
                                  [this, &arg](int from, int n, void* data, RemoveBatches::Callback done) {
                                      delete_feedgroup_user_Arg part;
                                      part.feedgroup = arg.feedgroup;
                                      part.removegroup = arg.removegroup;
                                      part.users = arg.users.mid(from, n);
                                      return delete_feedgroup_user(part, data, done);
                                  });
}

// ---------------------------------------------------------------- settings

bool Zentroapi::put_feedgroup(put_feedgroup_Arg& arg, void* userData,
                              void (*callback)(void*, put_feedgroup_Ret*))
{
    // The fixed setting travels with the others; alone it makes no request.
    if (arg.feedgroup == 0 || (arg.alertfeed == -1 && arg.alertreply == -1 && arg.star == -1))
        return false;
    QJsonObject body;
    if (arg.alertfeed != -1)
        body.insert(QStringLiteral("alertfeed"), arg.alertfeed);
    if (arg.alertreply != -1)
        body.insert(QStringLiteral("alertreply"), arg.alertreply);
    if (arg.star != -1)
        body.insert(QStringLiteral("star"), arg.star);
    if (arg.freeze != -1)
        body.insert(QStringLiteral("freeze"), arg.freeze);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feedgroup/%1", { Seg(arg.feedgroup) }));
    r.Json(body, true).Accept({ 204 });
    return Send<&Zentroapi::put_feedgroup>(r, arg, userData, callback);
}

bool Zentroapi::put_feedgroup_base(put_feedgroup_base_Arg& arg, void* userData,
                                   void (*callback)(void*, put_feedgroup_base_Ret*))
{
    QJsonObject body;
    if (!arg.name.isEmpty())
        body.insert(QStringLiteral("name"), arg.name);
    if (!arg.description.isEmpty() || arg.clearDescription)
        body.insert(QStringLiteral("description"), arg.description);
    if (arg.alerttype != 0)
        body.insert(QStringLiteral("alerttype"), arg.alerttype);
    if (arg.alertfeed != -1)
        body.insert(QStringLiteral("alertfeed"), arg.alertfeed == 1 ? 1 : 0);
    if (arg.alertreply != -1)
        body.insert(QStringLiteral("alertreply"), arg.alertreply == 1 ? 1 : 0);
    const std::pair<const char*, int> permissions[] = { { "write", arg.write },
                                                        { "remove", arg.remove },
                                                        { "replywrite", arg.replywrite },
                                                        { "invite", arg.invite },
                                                        { "replyremove", arg.replyremove } };
    for (const auto& p : permissions) {
        if (p.second != 0)
            body.insert(QLatin1String(p.first), p.second);
    }
    if (arg.coverimage == QLatin1String("delete_image"))
        body.insert(QStringLiteral("coverimage"), QString(QLatin1String("")));
    else if (!arg.coverimage.isEmpty())
        body.insert(QStringLiteral("coverimage"), arg.coverimage);
    if (arg.freeze != -1)
        body.insert(QStringLiteral("freeze"), arg.freeze == 1 ? 1 : 0);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feedgroup/base/%1", { Seg(arg.feedgroup) }));
    r.Json(body, true).Accept({ 200, 201, 204 });
    r.LogDetail(QStringLiteral("(keys:%1)").arg(body.size()));
    return Send<&Zentroapi::put_feedgroup_base>(r, arg, userData, callback);
}

bool Zentroapi::put_feedgroup_admins(put_feedgroup_admins_Arg& arg, void* userData,
                                     void (*callback)(void*, put_feedgroup_admins_Ret*))
{
    if (arg.users.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feedgroup/admins/%1", { Seg(arg.feedgroup) }));
    r.Json(QJsonObject { { "users", idTexts(arg.users) } }, true).Accept({ 204 });
    return Send<&Zentroapi::put_feedgroup_admins>(r, arg, userData, callback);
}

bool Zentroapi::put_feedgroup_autojoin(put_feedgroup_autojoin_Arg& arg, void* userData,
                                       void (*callback)(void*, put_feedgroup_autojoin_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feedgroup/autojoin/%1", { Seg(arg.feedgroup) }));
    r.Json(AutoJoinBody(arg), true).Accept({ 204 });
    return Send<&Zentroapi::put_feedgroup_autojoin, nullptr, &RefusalReaders::MemberLimit>(r, arg, userData,
                                                                                           callback);
}
