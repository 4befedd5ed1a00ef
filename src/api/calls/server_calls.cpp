// Server discovery and the service's edge settings: where the account's
// servers are and whether they are in maintenance, the service's limits and
// configuration sections, a team's member counts, the service plans and one
// edition's permission check.

#include "api/ApiCall.h"
#include "api/records/server_records.h"

#include <QDateTime>
#include <QVariant>

#include <limits>

namespace {

constexpr qint64 kMegabyte = 1048576;

// The service gives sizes in megabytes; false when the bytes do not fit.
bool megabytesToBytes(quint64 megabytes, qint64& bytes)
{
    if (megabytes > quint64(std::numeric_limits<qint64>::max() / kMegabyte))
        return false;
    bytes = qint64(megabytes) * kMegabyte;
    return true;
}

// A limit in megabytes as bytes; -1 when the value is not a number of them.
qint64 megabytesOrUnset(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    quint64 megabytes = 0;
    bool ok = false;
    if (v.isDouble())
        ok = DoubleToUInt64(v.toDouble(), megabytes) && v.toDouble() >= 0;
    else if (v.isString())
        megabytes = v.toString().toULongLong(&ok);
    qint64 bytes = -1;
    return ok && megabytesToBytes(megabytes, bytes) ? bytes : -1;
}

// A plan's size in megabytes as bytes; 0 when it cannot be read.
qint64 megabytesOrZero(const QJsonObject& o, const char* key)
{
    qint64 bytes = 0;
    return megabytesToBytes(ReadUInt64(o, key), bytes) ? bytes : 0;
}

// A time in seconds since 1970; 0 when it is no number of 0 or more.
qint64 readSeconds(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    qint64 n = 0;
    if (v.isDouble())
        DoubleToInt64(v.toDouble(), n);
    else if (v.isString())
        n = v.toString().toLongLong();
    return n >= 0 ? n : 0;
}

// The non-empty objects of a bare array, in order.
QVector<QJsonObject> objectsOf(const QJsonArray& list)
{
    QVector<QJsonObject> out;
    out.reserve(list.size());
    for (const QJsonValue& v : list) {
        if (v.isObject() && !v.toObject().isEmpty())
            out.append(v.toObject());
    }
    return out;
}

int bannerType(const QString& text)
{
    if (text == QLatin1String("all"))
        return 0;
    if (text == QLatin1String("pc"))
        return 1;
    return 2;
}

void readPopupNotice(const QJsonObject& o, const QDateTime& date, popup_notice_info& notice)
{
    notice.is_show = ReadStrictBool(o, "is_show", false);
    notice.start_date = readSeconds(o, "start_date");
    notice.end_date = readSeconds(o, "end_date");
    notice.title = ReadText(o, "title");
    notice.contents = ReadText(o, "contents");
    notice.update_date = readSeconds(o, "update_date");
    notice.view_type = ReadStrictInt(o, "view_type", 0);
    // The notice is timed by the service's clock, not the user's.
    notice.serverTime = date.isValid() ? date.toSecsSinceEpoch() : -1;
}

} // namespace

bool Zentroapi::get_server(get_server_Arg& arg, void* userData, void (*callback)(void*, get_server_Ret*))
{
    // Asked before any token exists; an empty host sends nothing.
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v3/server"));
    if (!arg.email.isEmpty())
        r.Query("email", arg.email);
    r.ContentType("application/x-www-form-urlencoded").NoToken().NoAuthorization();
    return Send<&Zentroapi::get_server, &Zentroapi::get_server_finished>(r, arg, userData, callback);
}

void Zentroapi::get_server_finished(const QJsonArray& reply, get_server_Ret* record)
{
    for (const QJsonObject& o : objectsOf(reply)) {
        server_info server;
        server.group_idx = ReadId(o, "group_idx");
        server.serviceName = QStringLiteral("Zentro");
        server.check_start_date = ReadText(o, "check_start_date");
        server.check_end_date = ReadText(o, "check_end_date");
        server.check_message = ReadText(o, "check_message");
        record->servers.append(server);
    }
}

bool Zentroapi::get_edge_base(get_edge_base_Arg& arg, void* userData,
                              void (*callback)(void*, get_edge_base_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/"));
    r.NoAuthorization();
    return Send<&Zentroapi::get_edge_base, &Zentroapi::get_edge_base_finished>(r, arg, userData, callback);
}

void Zentroapi::get_edge_base_finished(const QJsonObject& reply, get_edge_base_Ret* record)
{
    record->version = ReadText(reply, "version");
    record->room_name_usercount = ReadStrictInt(reply, "room_name_usercount", 10);
    record->room_max_usercount = ReadStrictInt(reply, "room_max_usercount", 200);
    record->note_max_usercount = ReadStrictInt(reply, "note_max_usercount", -1);
    record->feed_group_max_usercount = ReadStrictInt(reply, "feed_group_max_usercount", -1);
    record->todo_max_usercount = ReadStrictInt(reply, "todo_max_usercount", -1);
    record->schedule_max_usercount = ReadStrictInt(reply, "schedule_max_usercount", -1);
    record->room_placeholder = ReadText(reply, "room_placeholder");
}

bool Zentroapi::get_edge_config(get_edge_config_Arg& arg, void* userData,
                                void (*callback)(void*, get_edge_config_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/config"));
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (!arg.key.isEmpty())
        r.Query("key", arg.key);
    return Send<&Zentroapi::get_edge_config, &Zentroapi::get_edge_config_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_edge_config_finished(const ReplyContext& reply, get_edge_config_Ret* record)
{
    const QJsonObject data = ReadObject(reply.Object(), "data");
    edge_config_info& config = record->data;
    config.login_session_timeout = ReadStrictInt(data, "login_session_timeout", 0);
    for (const QJsonValue& v : ReadArray(data, "banner_footer")) {
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        config_banner_info banner;
        banner.company_code = ReadText(o, "company_code");
        banner.image_url = ReadText(o, "image_url");
        banner.url = ReadText(o, "url");
        banner.type = bannerType(ReadText(o, "type"));
        banner.is_use = ReadStrictBool(o, "is_use", false);
        banner.width = ReadStrictInt(o, "width", 0);
        banner.height = ReadStrictInt(o, "height", 0);
        config.banner_footer.append(banner);
    }
    config.file_max_count = ReadStrictInt(data, "file_max_count", -1);
    config.reply_file_max_count = ReadStrictInt(data, "reply_file_max_count", 1);
    config.file_max_size = megabytesOrUnset(data, "file_max_size");
    config.file_max_total_size = megabytesOrUnset(data, "file_max_total_size");
    const QJsonValue extensions = data.value(QLatin1String("file_extension_whitelist"));
    config.file_extension_whitelist
        = extensions.isArray() ? extensions.toVariant().toStringList() : QStringList();
    for (const QJsonValue& v : ReadArray(data, "search_company")) {
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        config.search_company.append(search_company_info { ReadText(o, "company_id"), ReadText(o, "name") });
    }
    const QJsonObject notice = ReadObject(data, "popup_notice");
    if (!notice.isEmpty())
        readPopupNotice(notice, reply.Date(), config.popup_notice);
}

bool Zentroapi::get_status_usercount(get_status_usercount_Arg& arg, void* userData,
                                     void (*callback)(void*, get_status_usercount_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v3/status/usercount"));
    r.Query("team", QString::number(quint64(arg.team)));
    return Send<&Zentroapi::get_status_usercount, &Zentroapi::get_status_usercount_finished>(r, arg, userData,
                                                                                             callback);
}

void Zentroapi::get_status_usercount_finished(const QJsonObject& reply, get_status_usercount_Ret* record)
{
    record->team_index = ReadId(reply, "team_index");
    record->approval = ReadStrictInt(reply, "approval", 0);
    record->block = ReadStrictInt(reply, "block", 0);
    record->wait = ReadStrictInt(reply, "wait", 0);
    record->exit = ReadStrictInt(reply, "exit", 0);
}

bool Zentroapi::get_licenses(get_licenses_Arg& arg, void* userData,
                             void (*callback)(void*, get_licenses_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v3/licenses"));
    r.ContentType("application/json");
    return Send<&Zentroapi::get_licenses, &Zentroapi::get_licenses_finished>(r, arg, userData, callback);
}

void Zentroapi::get_licenses_finished(const QJsonArray& reply, get_licenses_Ret* record)
{
    for (const QJsonObject& o : objectsOf(reply)) {
        license_info license;
        license.team_index = ReadId(o, "team_index");
        license.user_count = ReadStrictInt(o, "user_count", 0);
        license.user_idx = ReadId(o, "user_idx");
        license.user_disk_size = megabytesOrZero(o, "user_disk_size");
        license.upload_limit = megabytesOrZero(o, "upload_limit");
        license.license_type = ReadText(o, "license_type");
        license.start_date = ReadText(o, "start_date");
        license.end_date = ReadText(o, "end_date");
        record->licenses.append(license);
    }
}

bool Zentroapi::get_internal_permission_check(get_internal_permission_check_Arg& arg, void* userData,
                                              void (*callback)(void*, get_internal_permission_check_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/internal/permission/check"));
    r.ContentType("application/json").NoAuthorization();
    // The answer is the status alone.
    return Send<&Zentroapi::get_internal_permission_check>(r, arg, userData, callback);
}
