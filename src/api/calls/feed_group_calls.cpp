// Feed group reading calls: the user's groups, one group in full, its base
// settings, automatic-join rules and members, the public directory and the
// fixed groups; and the favourites with their folders.

#include "api/ApiCall.h"
#include "api/FeedGroupReaders.h"
#include "api/JsonFields.h"
#include "api/ReplyObjects.h"
#include "api/records/feed_group_records.h"

namespace {

// The readings of the group replies, on the value alone.
using FeedGroupReaders::FlagValue;
using FeedGroupReaders::ReadCover;

bool nonZeroValue(const QJsonValue& v)
{
    return v.isDouble() && v.toDouble() != 0.0;
}

// Only a whole number within int counts (as ReadStrictInt).
int intValue(const QJsonValue& v)
{
    return v.toInt(0);
}

int countValue(const QJsonValue& v)
{
    return int(static_cast<unsigned int>(quint64(IdReading(v))));
}

using GroupFields = JsonFields<feedgroup_info>;
using GF = GroupFields::Field;

// One group in full: its id comes from the request, "write" stands for "writable".
const GroupFields kGroup {
    GF::Read("team", [](const QJsonValue& v, feedgroup_info& g) { g.team = IdReading(v); }),
    GF::Text("groupname", &feedgroup_info::groupname),
    GF::Read("write", [](const QJsonValue& v, feedgroup_info& g) { g.writable = FlagValue(v); }),
    GF::Read("alerttype", [](const QJsonValue& v, feedgroup_info& g) { g.alert.alerttype = intValue(v); }),
    GF::Read("alertfeed", [](const QJsonValue& v, feedgroup_info& g) { g.alert.alertfeed = FlagValue(v); }),
    GF::Read("alertreply", [](const QJsonValue& v, feedgroup_info& g) { g.alert.alertreply = FlagValue(v); }),
    GF::Read("star", [](const QJsonValue& v, feedgroup_info& g) { g.star = FlagValue(v); }),
    GF::Read("freeze", [](const QJsonValue& v, feedgroup_info& g) { g.freeze = FlagValue(v); }),
    GF::StrictInt("newfeed", &feedgroup_info::newfeed),
    GF::Read("thumbnail", &ReadCover<feedgroup_info>),
    GF::Text("description", &feedgroup_info::description),
    GF::StrictInt("membertype", &feedgroup_info::membertype),
    GF::StrictInt("invite", &feedgroup_info::invite),
    GF::Read("remove", [](const QJsonValue& v, feedgroup_info& g) { g.remove = FlagValue(v); }),
    GF::Read("replywrite", [](const QJsonValue& v, feedgroup_info& g) { g.replywrite = FlagValue(v); }),
    GF::Read("replyremove", [](const QJsonValue& v, feedgroup_info& g) { g.replyremove = FlagValue(v); }),
    GF::Read("ispublic", [](const QJsonValue& v, feedgroup_info& g) { g.ispublic = nonZeroValue(v); }),
    GF::Read("usercount", [](const QJsonValue& v, feedgroup_info& g) { g.usercount = countValue(v); }),
    GF::Read("feedcount", [](const QJsonValue& v, feedgroup_info& g) { g.feedcount = countValue(v); }),
    GF::Read("issubscribed",
             [](const QJsonValue& v, feedgroup_info& g) { g.issubscribed = nonZeroValue(v); }),
    GF::Read("pins",
             [](const QJsonValue& v, feedgroup_info& g) {
                 const QJsonArray pins = v.toArray();
                 g.pins.reserve(pins.size());
                 for (const QJsonValue& p : pins) {
                     const QJsonObject o = p.toObject();
                     feedgroup_pin_info pin;
                     pin.feed = ReadIdKey(o, "feed");
                     pin.content = ReadText(o, "content");
                     g.pins.append(pin);
                 }
             }),
};

using PublicFields = JsonFields<feedgroups_public_info>;
using PF = PublicFields::Field;

const PublicFields kPublicGroup {
    PF::Read("team", [](const QJsonValue& v, feedgroups_public_info& g) { g.team = IdReading(v); }),
    PF::Read("feedgroup", [](const QJsonValue& v, feedgroups_public_info& g) { g.feedgroup = IdReading(v); }),
    PF::Text("groupname", &feedgroups_public_info::groupname),
    PF::Read("state", [](const QJsonValue& v, feedgroups_public_info& g) { g.state = nonZeroValue(v); }),
    PF::Read("usercount",
             [](const QJsonValue& v, feedgroups_public_info& g) { g.usercount = countValue(v); }),
    PF::Read("feedcount",
             [](const QJsonValue& v, feedgroups_public_info& g) { g.feedcount = countValue(v); }),
    PF::Text("description", &feedgroups_public_info::description),
    PF::Read("created", [](const QJsonValue& v, feedgroups_public_info& g) { g.created = IdReading(v); }),
    PF::Read("thumbnail", &ReadCover<feedgroups_public_info>),
};

// A favourite folder's group: only the keys that reply gives.
void readStarredGroup(const QJsonObject& o, feedgroups_info& g)
{
    g.team = ReadIdKey(o, "team");
    g.feedgroup = ReadIdKey(o, "feedgroup");
    g.groupname = ReadText(o, "feedgroupname");
    g.newfeed = int(ReadIdKey(o, "newfeed"));
    ReadCover(o.value(QLatin1String("thumbnail")), g);
}

// A team segment only when there is a team.
QString withTeam(const char* base, qint64 team)
{
    QString path = QLatin1String(base);
    if (team != 0)
        path += ApiPath("/%1", { Seg(team) });
    return path;
}

} // namespace

// ---------------------------------------------------------------- lists

bool Zentroapi::get_feedgroups(get_feedgroups_Arg& arg, void* userData,
                               void (*callback)(void*, get_feedgroups_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/feedgroups/%1", { Seg(arg.team) }));
    return Send<&Zentroapi::get_feedgroups, &Zentroapi::get_feedgroups_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feedgroups_finished(JsonScanner& reply, get_feedgroups_Ret* record)
{
    FeedGroupReaders::ScanGroupList(reply, record->feedgroups);
}

bool Zentroapi::get_feedgroups_freeze(get_feedgroups_freeze_Arg& arg, void* userData,
                                      void (*callback)(void*, get_feedgroups_freeze_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, withTeam("/v3/feedgroups/freeze", arg.team));
    return Send<&Zentroapi::get_feedgroups_freeze, &Zentroapi::get_feedgroups_freeze_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroups_freeze_finished(const QJsonObject& reply, get_feedgroups_freeze_Ret* record)
{
    record->feedgroups = IdArray(reply.value(QLatin1String("feedgroups")));
}

bool Zentroapi::get_feedgroups_public(get_feedgroups_public_Arg& arg, void* userData,
                                      void (*callback)(void*, get_feedgroups_public_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feedgroups/public/%1", { Seg(arg.team) }));
    if (!arg.search.isEmpty())
        r.Query("search", arg.search);
    if (arg.count != -1)
        r.Query("count", qint64(arg.count));
    if (arg.start != -1)
        r.Query("start", qint64(arg.start));
    if (!arg.order.isEmpty())
        r.Query("order", arg.order);
    if (arg.reverse != -1)
        r.Query("reverse", qint64(arg.reverse));
    // The search words are the user's own text.
    r.PrivateQuery();
    return Send<&Zentroapi::get_feedgroups_public, &Zentroapi::get_feedgroups_public_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroups_public_finished(const QJsonObject& reply, get_feedgroups_public_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "feedgroups");
    record->feedgroups.resize(list.size());
    auto group = record->feedgroups.begin();
    for (const QJsonValue& v : list)
        kPublicGroup.Read(v.toObject(), *group++);
}

bool Zentroapi::get_feedgroups_public_count(get_feedgroups_public_count_Arg& arg, void* userData,
                                            void (*callback)(void*, get_feedgroups_public_count_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feedgroups/public/count/%1", { Seg(arg.team) }));
    return Send<&Zentroapi::get_feedgroups_public_count, &Zentroapi::get_feedgroups_public_count_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroups_public_count_finished(const QJsonObject& reply,
                                                     get_feedgroups_public_count_Ret* record)
{
    record->count = int(ReadCount(reply, "count"));
}

// ---------------------------------------------------------------- one group

bool Zentroapi::get_feedgroup(get_feedgroup_Arg& arg, void* userData,
                              void (*callback)(void*, get_feedgroup_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feedgroup/%1", { Seg(arg.feedgroup) }));
    if (arg.pin != -1)
        r.Query("pin", qint64(arg.pin));
    return Send<&Zentroapi::get_feedgroup, &Zentroapi::get_feedgroup_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feedgroup_finished(const QJsonObject& reply, get_feedgroup_Ret* record)
{
    feedgroup_info& g = record->groupInfo;
    // Every key by its reading: a group without "membertype" reads 0, not the record's 1.
    g.membertype = 0;
    kGroup.Read(reply, g);
    g.feedgroup = record->arg.feedgroup;
}

bool Zentroapi::get_feedgroup_base(get_feedgroup_base_Arg& arg, void* userData,
                                   void (*callback)(void*, get_feedgroup_base_Ret*))
{
    // No check of the id: 0 goes out as "0".
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feedgroup/base/%1", { Seg(arg.feedgroup) }));
    return Send<&Zentroapi::get_feedgroup_base, &Zentroapi::get_feedgroup_base_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_feedgroup_base_finished(const QJsonObject& reply, get_feedgroup_base_Ret* record)
{
    record->groupname = ReadText(reply, "groupname");
    record->write = ReadStrictInt(reply, "write");
    record->remove = ReadStrictInt(reply, "remove");
    record->replywrite = ReadStrictInt(reply, "replywrite");
    record->replyremove = ReadStrictInt(reply, "replyremove");
    record->alerttype = ReadStrictInt(reply, "alerttype");
    record->invite = ReadStrictInt(reply, "invite");
    record->alertfeed = ReadFlag(reply, "alertfeed");
    record->alertreply = ReadFlag(reply, "alertreply");
    record->freeze = ReadFlag(reply, "freeze");
    ReadCover(reply.value(QLatin1String("thumbnail")), *record);
}

bool Zentroapi::get_feedgroup_autojoin(get_feedgroup_autojoin_Arg& arg, void* userData,
                                       void (*callback)(void*, get_feedgroup_autojoin_Ret*))
{
    if (arg.feedgroup == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feedgroup/autojoin/%1", { Seg(arg.feedgroup) }));
    return Send<&Zentroapi::get_feedgroup_autojoin, &Zentroapi::get_feedgroup_autojoin_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroup_autojoin_finished(const QJsonObject& reply, get_feedgroup_autojoin_Ret* record)
{
    record->auto_join = ReadStrictInt(reply, "auto_join");
    record->join_all = ReadStrictInt(reply, "join_all");
    record->department = IdArray(reply.value(QLatin1String("department")));
    record->job_title = IdArray(reply.value(QLatin1String("job_title")));
    record->job_position = IdArray(reply.value(QLatin1String("job_position")));
}

bool Zentroapi::get_feedgroup_users(get_feedgroup_users_Arg& arg, void* userData,
                                    void (*callback)(void*, get_feedgroup_users_Ret*))
{
    QString path = ApiPath("/v3/feedgroup/users/%1", { Seg(arg.feedgroup) });
    if (arg.userType != -1)
        path += ApiPath("/%1", { Seg(arg.userType) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, path);
    if (arg.autojoin != -1)
        r.Query("autojoin", qint64(arg.autojoin));
    return Send<&Zentroapi::get_feedgroup_users, &Zentroapi::get_feedgroup_users_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_feedgroup_users_finished(const QJsonObject& reply, get_feedgroup_users_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "users");
    record->users.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        feedgroup_user_info user;
        user.user = ReadIdKey(o, "user");
        user.membertype = ReadStrictInt(o, "membertype");
        user.autojoin = ReadStrictInt(o, "autojoin");
        record->users.append(user);
    }
}

// ---------------------------------------------------------------- favourites and their folders

bool Zentroapi::get_feedgroups_star(get_feedgroups_star_Arg& arg, void* userData,
                                    void (*callback)(void*, get_feedgroups_star_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, withTeam("/v3/feedgroups/star", arg.team));
    return Send<&Zentroapi::get_feedgroups_star, &Zentroapi::get_feedgroups_star_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_feedgroups_star_finished(const QJsonObject& reply, get_feedgroups_star_Ret* record)
{
    record->feedgroups = IdArray(reply.value(QLatin1String("feedgroups")));
}

bool Zentroapi::get_feedgroups_star_tag(get_feedgroups_star_tag_Arg& arg, void* userData,
                                        void (*callback)(void*, get_feedgroups_star_tag_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/feedgroups/star/tag"));
    return Send<&Zentroapi::get_feedgroups_star_tag, &Zentroapi::get_feedgroups_star_tag_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroups_star_tag_finished(const QJsonObject& reply,
                                                 get_feedgroups_star_tag_Ret* record)
{
    for (const QJsonValue& v : ReadArray(reply, "starinfos")) {
        const QJsonObject info = v.toObject();
        const QString tag = ReadText(info, "tag");
        record->tags.append(tag);
        const QJsonValue groups = info.value(QLatin1String("feedgroups"));
        if (!groups.isArray()) {
            // A folder without groups is still listed.
            feedgroups_info folder;
            folder.tag = tag;
            record->feedgroups.append(folder);
            continue;
        }
        for (const QJsonValue& g : groups.toArray()) {
            const QJsonObject o = g.toObject();
            if (o.isEmpty())
                continue;
            feedgroups_info group;
            group.star = true;
            group.tag = tag;
            readStarredGroup(o, group);
            record->feedgroups.append(group);
        }
    }
}

bool Zentroapi::put_feedgroups_star(put_feedgroups_star_Arg& arg, void* userData,
                                    void (*callback)(void*, put_feedgroups_star_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, withTeam("/v3/feedgroups/star", arg.team));
    r.Json(QJsonObject { { "feedgroups", JsonIds(arg.feedgroups) } }, true).Accept({ 204 });
    return Send<&Zentroapi::put_feedgroups_star>(r, arg, userData, callback);
}

bool Zentroapi::put_feedgroups_star_tag(put_feedgroups_star_tag_Arg& arg, void* userData,
                                        void (*callback)(void*, put_feedgroups_star_tag_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/feedgroups/star/tag"));
    r.Json(StarTagBody(arg.entries), true).ContentType("application/json").Accept({ 204 });
    // Folder names are the user's own words: the log gets their number.
    r.LogDetail(QStringLiteral("(entries:%1)").arg(arg.entries.size()));
    return Send<&Zentroapi::put_feedgroups_star_tag>(r, arg, userData, callback);
}
