// The signed-in user's settings: the note-notification switch, the favourite
// colleague groups, a team's link shortcuts and the reminder settings of
// to-dos, schedules and votes.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/UserReaders.h"
#include "api/records/user_settings_records.h"

#include <QVariant>

namespace {

QString bookmarkPath(qint64 pathIndex)
{
    QString path = QStringLiteral("/v3/user/bookmark");
    if (pathIndex != 0)
        path += ApiPath("/%1", { Seg(pathIndex) });
    return path;
}

// A value as its text, whatever its JSON type: a number reads as its digits.
QString anyText(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

// The favourite's details, as far as the reply gives them; the e-mail is
// kept as it comes.
void readFavourite(const QJsonObject& o, bookmark_user_info& favourite)
{
    favourite.team_idx = ReadId(o, "team_idx");
    favourite.user_idx = ReadId(o, "user_idx");
    user_info& u = favourite.user;
    u.teamIndex = favourite.team_idx;
    u.index = favourite.user_idx;
    u.name = ReadText(o, "name");
    u.message = ReadText(o, "message");
    u.duty = ReadText(o, "duty");
    u.account = ReadText(o, "account");
    u.email = ReadText(o, "email");
    u.mobile = ReadText(o, "mobile");
    u.phone = ReadText(o, "phone");
    u.position = ReadText(o, "position");
    u.job_title = ReadText(o, "job_title");
    u.profile_image = ReadText(o, "profile_image");
    u.user_status = ReadText(o, "user_status");
    u.status = ReadText(o, "status");
    u.pc_status = ReadText(o, "pc_status");
    u.mobile_status = ReadText(o, "mobile_status");
    u.organization_index = ReadId(o, "organization_index");
    u.department_index = ReadId(o, "department_index");
}

using FavouriteFields = JsonFields<user_info>;
using FF = FavouriteFields::Field;

// The same details from the reply's bytes, by the same rules: the two ids go
// to the member and, after the pass, to the favourite.
const FavouriteFields kFavourite {
    FF::Id("team_idx", &user_info::teamIndex),
    FF::Id("user_idx", &user_info::index),
    FF::Text("name", &user_info::name),
    FF::Text("message", &user_info::message),
    FF::Text("duty", &user_info::duty),
    FF::Text("account", &user_info::account),
    FF::Text("email", &user_info::email),
    FF::Text("mobile", &user_info::mobile),
    FF::Text("phone", &user_info::phone),
    FF::Text("position", &user_info::position),
    FF::Text("job_title", &user_info::job_title),
    FF::Text("profile_image", &user_info::profile_image),
    FF::Text("user_status", &user_info::user_status),
    FF::Text("status", &user_info::status),
    FF::Text("pc_status", &user_info::pc_status),
    FF::Text("mobile_status", &user_info::mobile_status),
    FF::Id("organization_index", &user_info::organization_index),
    FF::Id("department_index", &user_info::department_index),
};

// One group's favourites from a scanner at the "users" value.
void scanFavourites(JsonScanner& s, QVector<bookmark_user_info>& users)
{
    users.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        users.append(bookmark_user_info());
        bookmark_user_info& favourite = users.last();
        if (s.EnterObject())
            kFavourite.Read(s, favourite.user);
        favourite.team_idx = favourite.user.teamIndex;
        favourite.user_idx = favourite.user.index;
    }
}

} // namespace

// ---------------------------------------------------------------- note notification

bool Zentroapi::get_user_alert(get_user_alert_Arg& arg, void* userData,
                               void (*callback)(void*, get_user_alert_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/user/alert"));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_user_alert, &Zentroapi::get_user_alert_finished>(r, arg, userData, callback);
}

void Zentroapi::get_user_alert_finished(const QJsonObject& reply, get_user_alert_Ret* record)
{
    // Only the integer 1 switches it on; a JSON true does not.
    const QJsonObject alert = ReadObject(reply, "alert");
    record->note = !alert.isEmpty() && ReadStrictInt(alert, "note") == 1;
}

bool Zentroapi::put_user_alert(put_user_alert_Arg& arg, void* userData,
                               void (*callback)(void*, put_user_alert_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/user/alert"));
    // The service wants the integers 1 and 0 here, not JSON booleans.
    const QJsonObject alert { { QStringLiteral("note"), arg.note ? 1 : 0 } };
    r.Json(QJsonObject { { QStringLiteral("alert"), alert } });
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::put_user_alert, &Zentroapi::put_user_alert_finished>(r, arg, userData, callback);
}

void Zentroapi::put_user_alert_finished(const QJsonObject& reply, put_user_alert_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}

// ---------------------------------------------------------------- favourite groups

bool Zentroapi::get_user_bookmark(get_user_bookmark_Arg& arg, void* userData,
                                  void (*callback)(void*, get_user_bookmark_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, bookmarkPath(arg.pathIndex));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_user_bookmark, &Zentroapi::get_user_bookmark_finished>(r, arg, userData,
                                                                                       callback);
}

void UserReaders::ReadFavourites(const QJsonArray& reply, QVector<bookmark_department_info>& groups)
{
    // Nothing is filtered or sorted: an element that is no object still
    // stands as an empty group, so the groups keep their places.
    groups.resize(reply.size());
    auto group = groups.begin();
    for (const QJsonValue& v : reply) {
        const QJsonObject o = v.toObject();
        group->path = ReadText(o, "path");
        const QJsonArray users = ReadArray(o, "users");
        group->users.resize(users.size());
        auto favourite = group->users.begin();
        for (const QJsonValue& u : users)
            readFavourite(u.toObject(), *favourite++);
        ++group;
    }
}

void Zentroapi::get_user_bookmark_finished(JsonScanner& reply, get_user_bookmark_Ret* record)
{
    QVector<bookmark_department_info>& groups = record->bookmarks;
    groups.clear();
    if (!reply.EnterArray())
        return;
    while (reply.NextElement()) {
        groups.append(bookmark_department_info());
        bookmark_department_info& group = groups.last();
        if (!reply.EnterObject())
            continue;
        JsonScanner::Key key;
        while (reply.NextMember(key)) {
            if (reply.KeyIs(key, "path"))
                group.path = TextValue(reply);
            else if (reply.KeyIs(key, "users"))
                scanFavourites(reply, group.users);
        }
    }
}

bool Zentroapi::put_user_bookmark(put_user_bookmark_Arg& arg, void* userData,
                                  void (*callback)(void*, put_user_bookmark_Ret*))
{
    QJsonArray groups;
    for (const bookmark_department_info& group : arg.bookmarks) {
        QJsonArray users;
        for (const bookmark_user_info& u : group.users)
            users.append(
                QJsonObject { { "team_idx", JsonId(u.team_idx) }, { "user_idx", JsonId(u.user_idx) } });
        // The service reads a group without members as null, not as an empty list.
        groups.append(QJsonObject { { "path", group.path },
                                    { "users", users.isEmpty() ? QJsonValue(QJsonValue::Null) : users } });
    }
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put, bookmarkPath(arg.pathIndex));
    r.Body(WriteJson(groups)).ContentType("application/json").Accept({ 200, 204 });
    r.LogDetail(QStringLiteral("(groups:%1)").arg(arg.bookmarks.size()));
    return Send<&Zentroapi::put_user_bookmark, &Zentroapi::put_user_bookmark_finished>(r, arg, userData,
                                                                                       callback);
}

void Zentroapi::put_user_bookmark_finished(const QJsonObject& reply, put_user_bookmark_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}

// ---------------------------------------------------------------- link shortcuts

bool Zentroapi::get_user_direct_urls(get_user_direct_urls_Arg& arg, void* userData,
                                     void (*callback)(void*, get_user_direct_urls_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                 ApiPath("/v3/user/direct-urls/%1", { Seg(arg.teamIndex) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_user_direct_urls, &Zentroapi::get_user_direct_urls_finished>(r, arg, userData,
                                                                                             callback);
}

void Zentroapi::get_user_direct_urls_finished(const QJsonObject& reply, get_user_direct_urls_Ret* record)
{
    for (const QJsonValue& v : ReadArray(reply, "direct_urls")) {
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        record->direct_urls.append(direct_url_info { anyText(o, "name"), anyText(o, "url") });
    }
}

bool Zentroapi::put_user_direct_urls(put_user_direct_urls_Arg& arg, void* userData,
                                     void (*callback)(void*, put_user_direct_urls_Ret*))
{
    if (arg.teamIndex == 0)
        return false;
    QJsonArray links;
    for (const direct_url_info& link : arg.direct_urls)
        links.append(QJsonObject { { "name", link.name }, { "url", link.url } });
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put,
                 ApiPath("/v3/user/direct-urls/%1", { Seg(arg.teamIndex) }));
    r.Json(QJsonObject { { "direct_urls", links } }).ContentType("application/json");
    r.LogDetail(QStringLiteral("(links:%1)").arg(arg.direct_urls.size()));
    return Send<&Zentroapi::put_user_direct_urls, &Zentroapi::put_user_direct_urls_finished>(r, arg, userData,
                                                                                             callback);
}

void Zentroapi::put_user_direct_urls_finished(const QJsonObject& reply, put_user_direct_urls_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}

// ---------------------------------------------------------------- reminders

bool Zentroapi::get_user_remind(get_user_remind_Arg& arg, void* userData,
                                void (*callback)(void*, get_user_remind_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/user/remind"));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_user_remind, &Zentroapi::get_user_remind_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_user_remind_finished(const QJsonObject& reply, get_user_remind_Ret* record)
{
    // Every field is the reply's: a missing key is empty or 0, not the
    // element's own default.
    const QJsonArray list = ReadArray(reply, "result");
    record->reminds.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        remind_info remind;
        remind.remindType = ReadText(o, "remindType");
        remind.contentView = ReadText(o, "contentView");
        remind.minute = ReadInt(o, "minute");
        remind.status = ReadText(o, "status");
        record->reminds.append(remind);
    }
}

bool Zentroapi::post_user_remind(post_user_remind_Arg& arg, void* userData,
                                 void (*callback)(void*, post_user_remind_Ret*))
{
    QJsonArray reminds;
    for (const remind_info& remind : arg.remindInfoList) {
        if (remind.remindType.isEmpty())
            continue;
        // The status is the service's own; it is never sent back.
        reminds.append(QJsonObject { { QStringLiteral("remindType"), remind.remindType },
                                     { QStringLiteral("contentView"), remind.contentView },
                                     { QStringLiteral("minute"), remind.minute } });
    }
    if (reminds.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/user/remind"));
    r.Json(QJsonObject { { QStringLiteral("remindInfoList"), reminds } });
    // Goes out with or without a token. It changes the settings, so a lost
    // request is not sent again.
    r.ContentType("application/json").NoToken();
    return Send<&Zentroapi::post_user_remind, &Zentroapi::post_user_remind_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::post_user_remind_finished(const QJsonObject& reply, post_user_remind_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}
