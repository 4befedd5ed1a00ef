// Relay calls of peer-to-peer transfers (open a session for one recipient,
// ask who is behind a relay key, close it), and the conference call of one
// customer edition, sent to that customer's own conference service.

#include "api/ApiCall.h"
#include "api/ReplyObjects.h"
#include "api/records/chat_records.h"
#include "common/TraceLog.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

const char kConferencePath[] = "/_api/conf_dir_enter.php";

} // namespace

bool Zentroapi::post_relay(post_relay_Arg& arg, void* userData, void (*callback)(void*, post_relay_Ret*))
{
    if (CallAccessToken().isEmpty() || arg.team == 0 || arg.user == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/relay/%1/%2", { Seg(arg.team), Seg(arg.user) }));
    r.ContentType("application/x-www-form-urlencoded");
    return Send<&Zentroapi::post_relay, &Zentroapi::post_relay_finished>(r, arg, userData, callback);
}

void Zentroapi::post_relay_finished(const QJsonObject& reply, post_relay_Ret* record)
{
    record->relaykey = ReadText(reply, "relaykey");
    record->relayhost = ReadText(reply, "relayhost");
    record->remoteip = ReadText(reply, "remoteip");
    record->clientip = ReadText(reply, "clientip");
    for (const QJsonValue& v : ReadArray(reply, "others")) {
        const QJsonObject o = v.toObject();
        relay_peer_info peer;
        peer.remoteip = ReadText(o, "remoteip");
        peer.clientip = ReadText(o, "clientip");
        record->others.append(peer);
    }
}

bool Zentroapi::get_relay_user(get_relay_user_Arg& arg, void* userData,
                               void (*callback)(void*, get_relay_user_Ret*))
{
    // The key is the service's text: encoded whole, so a "/" or "?" in it stays inside its segment.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/relay/user/%1", { Seg(arg.relaykey) }));
    return Send<&Zentroapi::get_relay_user, &Zentroapi::get_relay_user_finished>(r, arg, userData, callback);
}

void Zentroapi::get_relay_user_finished(const QJsonObject& reply, get_relay_user_Ret* record)
{
    record->team = ReadIdKey(reply, "team");
    record->user = ReadIdKey(reply, "user");
    record->remoteip = ReadText(reply, "remoteip");
    record->clientip = ReadText(reply, "clientip");
    record->relayhost = ReadText(reply, "relayhost");
}

bool Zentroapi::delete_relay(delete_relay_Arg& arg, void* userData,
                             void (*callback)(void*, delete_relay_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/relay/%1", { Seg(arg.relaykey) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_relay>(r, arg, userData, callback);
}

bool Zentroapi::post_morvtalk_conf_dir_enter(post_morvtalk_conf_dir_enter_Arg& arg, void* userData,
                                             void (*callback)(void*, post_morvtalk_conf_dir_enter_Ret*))
{
    // The edition's own server: none of the service's addresses, and no token goes there.
    QString base = arg.serverUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl server(base, QUrl::TolerantMode);
    if (base.isEmpty() || !server.isValid() || server.host().isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Url, ApiMethod::Post, QString());
    r.url = base + QLatin1String(kConferencePath);
    r.NoAuthorization();
    r.Json(QJsonObject { { "userIdList", arg.userIds.join(QLatin1String("||")) } }, true)
        .ContentType("application/json");
    const QByteArray body = r.body;
    const QString url = r.url;
    if (!Send<&Zentroapi::post_morvtalk_conf_dir_enter, &Zentroapi::post_morvtalk_conf_dir_enter_finished>(
            r, arg, userData, callback))
        return false;
    if (userData && callback)
        WriteTraceLog(3, QStringLiteral("Zentroapi::post_morvtalk_conf_dir_enter"),
                      "request url %ls / data : %ls", qUtf16Printable(url),
                      qUtf16Printable(QString::fromUtf8(body)));
    return true;
}

void Zentroapi::post_morvtalk_conf_dir_enter_finished(const ReplyContext& reply,
                                                      post_morvtalk_conf_dir_enter_Ret* record)
{
    WriteTraceLog(3, QStringLiteral("Zentroapi::post_morvtalk_conf_dir_enter_finished"), "%ls",
                  qUtf16Printable(QString::fromUtf8(reply.Body())));
    const QJsonObject o = reply.Object();
    record->code = ReadText(o, "code");
    record->message = ReadText(o, "message");
    // The caller reads the addresses again from this text.
    record->results
        = QString::fromUtf8(QJsonDocument(ReadArray(o, "results")).toJson(QJsonDocument::Indented));
}
