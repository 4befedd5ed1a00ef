// Passwords: the reset request to the manager in charge, the one-time-code
// proxy that issues a temporary password, and the enterprise calls for the
// lock password, the account password, the account's expiry, a customer's
// organisation chart and the notice client's start log.

#include "api/ApiCall.h"
#include "api/RefusalReaders.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "common/TraceLog.h"

#include <QDateTime>
#include <QNetworkRequest>
#include <QUrl>

namespace {

template<class Ret> void readPasswordChange(const QByteArray& body, Ret* record)
{
    bool ok = false;
    const quint64 value = body.toULongLong(&ok, 10);
    record->replyValue = ok ? qint64(value) : 0;
}

template<class Ret> void readResetRequest(const QJsonObject& reply, Ret* record, bool withPassword)
{
    record->resetResult = ReadInt(reply, "result");
    record->account = ReadText(reply, "account");
    if (withPassword) {
        record->password = ReadText(reply, "password");
        AddTraceSecret(record->password);
    }
    const QJsonObject manager = ReadObject(reply, "oa");
    if (!manager.isEmpty()) {
        record->name = ReadText(manager, "name");
        record->department = ReadText(manager, "department");
        record->position = ReadText(manager, "position");
    }
}

ApiRequest resetRequest(const char* name, const char* path, const QString& account)
{
    ApiRequest r(name, ApiServer::Proxy, ApiMethod::Post, QLatin1String(path));
    r.Json(QJsonObject { { QStringLiteral("account"), account } });
    // It files a request with the manager: a lost answer is not filed twice.
    r.ContentType("application/json").NoToken().NoAuthorization().NoRetry();
    return r;
}

void registerSecret(const QString& text)
{
    AddTraceSecret(text);
    AddTraceSecret(QString::fromLatin1(QUrl::toPercentEncoding(text)));
}

} // namespace

namespace RefusalReaders {

// A refused password change says why, when the service gives a reason.
template<class Ret> void PasswordPolicy(const QJsonObject& reply, Ret* record)
{
    const QString description = ReadText(reply, "error_description");
    if (record->result == 400 && !description.isEmpty())
        record->error_description = description;
}
template void PasswordPolicy<put_enterprise_user_password_Ret>(const QJsonObject& reply,
                                                               put_enterprise_user_password_Ret* record);
template void PasswordPolicy<post_enterprise_password_Ret>(const QJsonObject& reply,
                                                           post_enterprise_password_Ret* record);

} // namespace RefusalReaders

// ---------------------------------------------------------------- reset request

bool Zentroapi::post_user_password_reset_req(post_user_password_reset_req_Arg& arg, void* userData,
                                             void (*callback)(void*, post_user_password_reset_req_Ret*))
{
    if (arg.account.isEmpty())
        return false;
    ApiRequest r = resetRequest(__func__, "/user/password/reset/req", arg.account);
    return Send<&Zentroapi::post_user_password_reset_req, &Zentroapi::post_user_password_reset_req_finished>(
        r, arg, userData, callback);
}

void Zentroapi::post_user_password_reset_req_finished(const QJsonObject& reply,
                                                      post_user_password_reset_req_Ret* record)
{
    readResetRequest(reply, record, true);
}

bool Zentroapi::post_user_password_simple_reset_req(
    post_user_password_simple_reset_req_Arg& arg, void* userData,
    void (*callback)(void*, post_user_password_simple_reset_req_Ret*))
{
    if (arg.account.isEmpty())
        return false;
    ApiRequest r = resetRequest(__func__, "/user/password/simple/reset/req", arg.account);
    return Send<&Zentroapi::post_user_password_simple_reset_req,
                &Zentroapi::post_user_password_simple_reset_req_finished>(r, arg, userData, callback);
}

void Zentroapi::post_user_password_simple_reset_req_finished(const QJsonObject& reply,
                                                             post_user_password_simple_reset_req_Ret* record)
{
    readResetRequest(reply, record, false);
}

// ---------------------------------------------------------------- one-time-code proxy

bool Zentroapi::get_password_proxy_otp(get_password_proxy_otp_Arg& arg, void* userData,
                                       void (*callback)(void*, get_password_proxy_otp_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1/password_proxy/otp"));
    r.Query("account", arg.account).Query("phoneNumber", arg.phoneNumber);
    // A second text message would spoil the first code.
    r.NoToken().NoAuthorization().NoRetry().LogUrl();
    // The record is filled from every answer, also a refusal.
    return Send<&Zentroapi::get_password_proxy_otp, &Zentroapi::get_password_proxy_otp_finished,
                &Zentroapi::get_password_proxy_otp_finished>(r, arg, userData, callback);
}

void Zentroapi::get_password_proxy_otp_finished(const QJsonObject& reply, get_password_proxy_otp_Ret* record)
{
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_password_proxy_otp_finished"), "%ls",
                  qUtf16Printable(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact))));
    record->otp_expire = ReadText(reply, "otp_expire");
}

bool Zentroapi::get_password_proxy_otp_account(get_password_proxy_otp_account_Arg& arg, void* userData,
                                               void (*callback)(void*, get_password_proxy_otp_account_Ret*))
{
    // The path carries the code: every logged address masks it. The whole
    // address is masked too, so that a code too short to mask on its own
    // stays out of the log as well.
    registerSecret(arg.verificationCode);
    const QString path
        = ApiPath("/v1/password_proxy/otp/%1/%2", { Seg(arg.account), Seg(arg.verificationCode) });
    AddTraceSecret(BuildRequest(MakeServerUrl(Server(ApiServer::Auth)), path).url().toString());
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, path);
    // The code is spent by the first send.
    r.NoToken().NoAuthorization().NoRetry();
    return Send<&Zentroapi::get_password_proxy_otp_account,
                &Zentroapi::get_password_proxy_otp_account_finished,
                &Zentroapi::get_password_proxy_otp_account_finished>(r, arg, userData, callback);
}

void Zentroapi::get_password_proxy_otp_account_finished(const QJsonObject& reply,
                                                        get_password_proxy_otp_account_Ret* record)
{
    // The body carries the temporary password: it is never logged.
    record->status = ReadText(reply, "status");
    record->resultText = ReadText(reply, "result");
    record->temp_password = ReadText(reply, "temp_password");
    AddTraceSecret(record->temp_password);
}

// ---------------------------------------------------------------- enterprise calls

bool Zentroapi::get_enterprise_organogram(get_enterprise_organogram_Arg& arg, void* userData,
                                          void (*callback)(void*, get_enterprise_organogram_Ret*))
{
    ApiRequest r(__func__, ApiServer::Proxy, ApiMethod::Get,
                 ApiPath("/enterprise/organogram/%1", { Seg(arg.organogramType) }));
    r.ContentType("application/json").Accept({ 200, 204 }).LogUrl();
    return Send<&Zentroapi::get_enterprise_organogram, &Zentroapi::get_enterprise_organogram_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_enterprise_organogram_finished(const ReplyContext& context,
                                                   get_enterprise_organogram_Ret* record)
{
    // The chart holds ids only.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_enterprise_organogram_finished"), "%ls",
                  qUtf16Printable(QString::fromUtf8(context.Body())));
    const QJsonObject reply = context.Object();
    record->is_filter_regular = ReadStrictBool(reply, "is_filter_regular", false);
    // Every element takes its place; one that is not an object gives zeros.
    auto readChart = [](const QJsonArray& list, QVector<organogram_info>& out) {
        for (const QJsonValue& v : list) {
            const QJsonObject o = v.toObject();
            out.append(organogram_info { ReadId(o, "user_index"), ReadId(o, "department_index") });
        }
    };
    readChart(ReadArray(reply, "contractor"), record->contractor);
    readChart(ReadArray(reply, "regular"), record->regular);
}

bool Zentroapi::get_enterprise_password_simple(get_enterprise_password_simple_Arg& arg, void* userData,
                                               void (*callback)(void*, get_enterprise_password_simple_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1/enterprise/password/simple"));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_enterprise_password_simple,
                &Zentroapi::get_enterprise_password_simple_finished>(r, arg, userData, callback);
}

void Zentroapi::get_enterprise_password_simple_finished(const QByteArray& body,
                                                        get_enterprise_password_simple_Ret* record)
{
    record->hasSimplePassword = body == "true";
}

bool Zentroapi::put_enterprise_password_simple(put_enterprise_password_simple_Arg& arg, void* userData,
                                               void (*callback)(void*, put_enterprise_password_simple_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put, QStringLiteral("/v1/enterprise/password/simple"));
    r.Json(QJsonObject { { QStringLiteral("password"), arg.password } });
    // Setting the same lock password twice is harmless: a lost answer is sent again.
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::put_enterprise_password_simple>(r, arg, userData, callback);
}

bool Zentroapi::delete_enterprise_password_simple(delete_enterprise_password_simple_Arg& arg, void* userData,
                                                  void (*callback)(void*,
                                                                   delete_enterprise_password_simple_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Delete,
                 QStringLiteral("/v1/enterprise/password/simple"));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_enterprise_password_simple,
                &Zentroapi::delete_enterprise_password_simple_finished>(r, arg, userData, callback);
}

void Zentroapi::delete_enterprise_password_simple_finished(const QByteArray& body,
                                                           delete_enterprise_password_simple_Ret* record)
{
    bool ok = false;
    const int value = body.toInt(&ok, 10);
    record->replyValue = ok ? value : 0;
}

bool Zentroapi::put_enterprise_user_password(put_enterprise_user_password_Arg& arg, void* userData,
                                             void (*callback)(void*, put_enterprise_user_password_Ret*))
{
    if (arg.password.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put, QStringLiteral("/v1/enterprise/user/password"));
    r.Json(QJsonObject { { QStringLiteral("password"), arg.password } });
    // Sent with whatever token is held, also none. Once changed, the same
    // password again would meet the password history and read as refused:
    // a lost answer is the caller's to handle.
    r.ContentType("application/json").NoToken().NoRetry();
    return Send<&Zentroapi::put_enterprise_user_password, &Zentroapi::put_enterprise_user_password_finished,
                &RefusalReaders::PasswordPolicy<put_enterprise_user_password_Ret>>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::put_enterprise_user_password_finished(const QByteArray& body,
                                                      put_enterprise_user_password_Ret* record)
{
    readPasswordChange(body, record);
}

bool Zentroapi::post_enterprise_password(post_enterprise_password_Arg& arg, void* userData,
                                         void (*callback)(void*, post_enterprise_password_Ret*))
{
    if (arg.password.isEmpty() || arg.new_password.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post, QStringLiteral("/v1/enterprise/password"));
    r.Json(QJsonObject { { QStringLiteral("account"), arg.account },
                         { QStringLiteral("password"), arg.password },
                         { QStringLiteral("new_password"), arg.new_password } });
    // Before sign-in, without a token; it changes the password, so it is
    // never sent twice on its own.
    r.ContentType("application/json").NoToken().NoAuthorization().NoRetry();
    return Send<&Zentroapi::post_enterprise_password, &Zentroapi::post_enterprise_password_finished,
                &RefusalReaders::PasswordPolicy<post_enterprise_password_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_enterprise_password_finished(const QByteArray& body,
                                                  post_enterprise_password_Ret* record)
{
    readPasswordChange(body, record);
}

bool Zentroapi::get_enterprise_user_expires(get_enterprise_user_expires_Arg& arg, void* userData,
                                            void (*callback)(void*, get_enterprise_user_expires_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, QStringLiteral("/v1/enterprise/user/expires"));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_enterprise_user_expires, &Zentroapi::get_enterprise_user_expires_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_enterprise_user_expires_finished(const ReplyContext& reply,
                                                     get_enterprise_user_expires_Ret* record)
{
    // The expiry is compared with the service's clock, not the user's.
    const QDateTime date = reply.Date();
    if (date.isValid())
        record->serverTimeMs = date.toMSecsSinceEpoch();
    record->expires_time = ReadId(reply.Object(), "expires_time");
}

bool Zentroapi::post_enterprise_log_notice(post_enterprise_log_notice_Arg& arg, void* userData,
                                           void (*callback)(void*, post_enterprise_log_notice_Ret*))
{
    ApiRequest r(__func__, ApiServer::Proxy, ApiMethod::Post, QStringLiteral("/enterprise/log/notice"));
    // Sent at start-up with whatever token is held; it records an entry, so
    // a lost answer is not recorded twice.
    r.ContentType("application/json").NoToken().NoRetry().Accept({ 200, 201, 204 });
    return Send<&Zentroapi::post_enterprise_log_notice>(r, arg, userData, callback);
}
