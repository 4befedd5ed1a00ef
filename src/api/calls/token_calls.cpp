// Token calls: sign-in by password, one-time code and single sign-on, renewal
// with the refresh token, the lock screen's password check, and the two
// auxiliary tokens. The four sign-in and renewal readers replace the shared
// tokens before their callback runs.

#include "api/ApiCall.h"
#include "api/RefusalReaders.h"
#include "api/ThreadNetworkManager.h"
#include "api/TlsSupport.h"
#include "api/records/event_records.h"
#include "api/records/signin_records.h"
#include "common/ConfigValues.h"
#include "common/TraceLog.h"

#include <QPair>
#include <QUrl>

#include <initializer_list>

namespace {

const QByteArray kForm = QByteArrayLiteral("application/x-www-form-urlencoded");

// Every value is percent-encoded from its UTF-8 bytes (all but letters,
// digits and "-._~"), so a "+", "&" or "%" in a password stays text.
QByteArray formBody(std::initializer_list<QPair<const char*, QString>> fields)
{
    QByteArray out;
    for (const auto& field : fields) {
        if (!out.isEmpty())
            out += '&';
        out += field.first;
        out += '=';
        out += QUrl::toPercentEncoding(field.second);
    }
    return out;
}

// A new sign-in while a session is held first reports that session away,
// with its own token.
void leaveHeldSession(Zentroapi* client)
{
    if (!client || Zentroapi::AccessToken().isEmpty())
        return;
    put_events_Arg away;
    away.state = 0;
    client->put_events(away, nullptr, nullptr);
}

// All four values at once, before the callback, so that it and every later
// request carry the new tokens; the lifetime is the low 32 bits. An accepted
// answer without an access token is no sign-in: it fails with result 1 and
// the held session stays as it was.
template<class Ret> void readTokens(const QJsonObject& reply, Ret* record, Zentroapi* replacing = nullptr)
{
    const QString accessToken = ReadText(reply, "access_token");
    if (accessToken.isEmpty()) {
        WriteTraceLog(1, QStringLiteral("Zentroapi::readTokens"), "accepted answer without a token");
        record->result = 1;
        return;
    }
    if (replacing)
        leaveHeldSession(replacing);
    record->expires_in = qint64(ReadUInt64(reply, "expires_in"));
    record->access_token = accessToken;
    record->token_type = ReadText(reply, "token_type");
    record->refresh_token = ReadText(reply, "refresh_token");
    Zentroapi::SetTokens(record->token_type, record->access_token, record->refresh_token,
                         int(record->expires_in));
}

} // namespace

namespace RefusalReaders {

// Result 22: the account that must accept the privacy policy first.
template<class Ret> void PolicyAccount(const QJsonObject& reply, Ret* record)
{
    const QJsonObject description = ReadObject(reply, "error_description");
    if (record->result == 22 && !description.isEmpty())
        record->account = ReadText(description, "account");
}
template void PolicyAccount<post_token_password_Ret>(const QJsonObject& reply,
                                                     post_token_password_Ret* record);
template void PolicyAccount<post_token_sso_Ret>(const QJsonObject& reply, post_token_sso_Ret* record);
template void PolicyAccount<post_token_refresh_Ret>(const QJsonObject& reply, post_token_refresh_Ret* record);

// Result 17: where the one-time code went and how long it stays valid.
template<class Ret> void SignIn(const QJsonObject& reply, Ret* record)
{
    const QJsonObject description = ReadObject(reply, "error_description");
    if (record->result == 17 && !description.isEmpty()) {
        record->otp_to = ReadText(description, "otp_to");
        record->expires = ReadInt(description, "expires");
    }
    PolicyAccount(reply, record);
}
template void SignIn<post_token_password_Ret>(const QJsonObject& reply, post_token_password_Ret* record);
template void SignIn<post_token_sso_Ret>(const QJsonObject& reply, post_token_sso_Ret* record);

} // namespace RefusalReaders

bool Zentroapi::post_token_password(post_token_password_Arg& arg, void* userData,
                                    void (*callback)(void*, post_token_password_Ret*))
{
    if (!CheckTlsSupport())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post, QStringLiteral("/oauth2/token?"));
    r.Body(formBody({ { "client_id", arg.client_id },
                      { "client_secret", arg.client_secret },
                      { "password", arg.password },
                      { "username", arg.username },
                      { "grant_type", QStringLiteral("password") } }));
    // A second try would count as a second attempt, and may have a second
    // code sent: the caller hears of the failure instead.
    r.ContentType(kForm).NoToken().NoAuthorization().NoRetry().AlwaysNetwork();
    // A token request goes out on a fresh connection; requests on their
    // way finish on the connections they have.
    ThreadNetworkManager::Renew();
    return Send<&Zentroapi::post_token_password, &Zentroapi::post_token_password_finished,
                &RefusalReaders::SignIn<post_token_password_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_token_password_finished(const ReplyContext& reply, post_token_password_Ret* record)
{
    readTokens(reply.Object(), record, reply.Client());
}

bool Zentroapi::post_token_otp(post_token_otp_Arg& arg, void* userData,
                               void (*callback)(void*, post_token_otp_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post, QStringLiteral("/oauth2/token/otp?"));
    r.Body(formBody({ { "client_id", arg.client_id },
                      { "client_secret", arg.client_secret },
                      { "username", arg.username },
                      { "password", arg.password },
                      { "otp", arg.otp },
                      { "grant_type", QStringLiteral("otp") } }));
    // The code is spent by the first send.
    r.ContentType("application/x-www-form-urlencoded; charset=utf-8")
        .NoToken()
        .NoAuthorization()
        .NoRetry()
        .AlwaysNetwork();
    // A token request goes out on a fresh connection; requests on their
    // way finish on the connections they have.
    ThreadNetworkManager::Renew();
    return Send<&Zentroapi::post_token_otp, &Zentroapi::post_token_otp_finished>(r, arg, userData, callback);
}

void Zentroapi::post_token_otp_finished(const QJsonObject& reply, post_token_otp_Ret* record)
{
    readTokens(reply, record);
}

bool Zentroapi::post_token_sso(post_token_sso_Arg& arg, void* userData,
                               void (*callback)(void*, post_token_sso_Ret*))
{
    // The derived host is only the QB edition's own: anywhere else it names a
    // host that is none of the configured servers, and the client secret
    // must not go there.
    if (ConfiguredEdition() != 4)
        return false;
    if (!CheckTlsSupport())
        return false;
    ApiRequest r(__func__, ApiServer::Qb, ApiMethod::Post, QStringLiteral("/oauth2/sso?"));
    r.Body(formBody({ { "client_id", arg.client_id },
                      { "client_secret", arg.client_secret },
                      { "username", arg.username },
                      { "grant_type", QStringLiteral("password") } }));
    // It opens a session: a lost answer is the caller's to retry.
    r.ContentType(kForm).NoToken().NoAuthorization().NoRetry().AlwaysNetwork();
    // A token request goes out on a fresh connection; requests on their
    // way finish on the connections they have.
    ThreadNetworkManager::Renew();
    return Send<&Zentroapi::post_token_sso, &Zentroapi::post_token_sso_finished,
                &RefusalReaders::SignIn<post_token_sso_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_token_sso_finished(const ReplyContext& reply, post_token_sso_Ret* record)
{
    readTokens(reply.Object(), record, reply.Client());
}

bool Zentroapi::post_token_refresh(post_token_refresh_Arg& arg, void* userData,
                                   void (*callback)(void*, post_token_refresh_Ret*))
{
    if (arg.refresh_token.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post, QStringLiteral("/oauth2/token?"));
    r.Body(formBody(
        { { "grant_type", QStringLiteral("refresh_token") }, { "refresh_token", arg.refresh_token } }));
    // Renewing twice with the same token is harmless, so a lost answer is
    // sent once more.
    r.ContentType(kForm).NoToken().NoAuthorization().Retry().AlwaysNetwork();
    // A token request goes out on a fresh connection; requests on their
    // way finish on the connections they have.
    ThreadNetworkManager::Renew();
    return Send<&Zentroapi::post_token_refresh, &Zentroapi::post_token_refresh_finished,
                &RefusalReaders::PolicyAccount<post_token_refresh_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_token_refresh_finished(const QJsonObject& reply, post_token_refresh_Ret* record)
{
    readTokens(reply, record);
}

bool Zentroapi::post_token_validation(post_token_validation_Arg& arg, void* userData,
                                      void (*callback)(void*, post_token_validation_Ret*))
{
    if (arg.password.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post, QStringLiteral("/oauth2/token?"));
    r.Body(formBody({ { "grant_type", QStringLiteral("validation") },
                      { "username", arg.username },
                      { "password", arg.password } }));
    // A wrong password sent twice would count twice.
    r.ContentType(kForm).NoToken().NoRetry().AlwaysNetwork();
    // A token request goes out on a fresh connection; requests on their
    // way finish on the connections they have.
    ThreadNetworkManager::Renew();
    return Send<&Zentroapi::post_token_validation, &Zentroapi::post_token_validation_finished>(
        r, arg, userData, callback);
}

void Zentroapi::post_token_validation_finished(const QByteArray& body, post_token_validation_Ret* record)
{
    // Only these four bytes confirm the password.
    if (body != "true")
        record->result = 10;
}

bool Zentroapi::get_token(get_token_Arg& arg, void* userData, void (*callback)(void*, get_token_Ret*))
{
    const QString token = AccessToken();
    if (token.isEmpty())
        return false;
    // The service wants the token in the query; the log masks it in either form.
    AddTraceSecret(QString::fromLatin1(QUrl::toPercentEncoding(token)));
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1"));
    r.Query("token", token).ContentType("application/json");
    return Send<&Zentroapi::get_token, &Zentroapi::get_token_finished>(r, arg, userData, callback);
}

void Zentroapi::get_token_finished(const QJsonObject& reply, get_token_Ret* record)
{
    record->expires_in = qint64(ReadUInt64(reply, "expires_in"));
    record->userIdx = ReadId(reply, "userIdx");
}

bool Zentroapi::get_sso_token(get_sso_token_Arg& arg, void* userData,
                              void (*callback)(void*, get_sso_token_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v3/auth/sso_token"));
    r.ContentType("application/json");
    return Send<&Zentroapi::get_sso_token, &Zentroapi::get_sso_token_finished>(r, arg, userData, callback);
}

void Zentroapi::get_sso_token_finished(const QJsonObject& reply, get_sso_token_Ret* record)
{
    record->sso_token = ReadText(reply, "sso_token");
    // A web sign-in token is as good as a password while it lives.
    AddTraceSecret(record->sso_token);
}
