// Passwords: the reset request to the manager in charge, the one-time-code
// proxy that issues a temporary password, and the enterprise calls for the
// lock password, the account password, the account's expiry, a customer's
// organisation chart and the notice client's start log.

#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrl>

namespace {

quint64 address(const void* p)
{
    return quint64(quintptr(p));
}

// The shared binding reads either the body or the JSON object; the two
// password changes need the body of an answer and the JSON of a refusal.
template<class Arg, class Ret> class BodyAndRefusalBinding final : public ApiBinding
{
public:
    using Base = ApiBindingOf<Arg, Ret>;
    BodyAndRefusalBinding(typename Base::Call call, typename Base::BodyReader fill,
                          typename Base::Reader refusal)
        : base_(call, fill), refusal_(refusal)
    {
    }
    common_Ret* NewRecord() const override { return base_.NewRecord(); }
    void Fill(const QJsonObject& reply, const QByteArray& body, common_Ret* record) const override
    {
        base_.Fill(reply, body, record);
    }
    void ReadErrorExtras(const QJsonObject& reply, common_Ret* record) const override
    {
        refusal_(reply, static_cast<Ret*>(record));
    }
    int RequestCount(const common_Ret* record) const override { return base_.RequestCount(record); }
    void SetRequest(common_Ret* record, const void* arg, const QString& url) const override
    {
        base_.SetRequest(record, arg, url);
    }
    bool Resend(Zentroapi* client, common_Ret* record, void* userData, void (*callback)()) const override
    {
        return base_.Resend(client, record, userData, callback);
    }
    void Invoke(void (*callback)(), void* userData, common_Ret* record) const override
    {
        base_.Invoke(callback, userData, record);
    }

private:
    Base base_;
    typename Base::Reader refusal_;
};

// A refused password change says why, when the service gives a reason.
template<class Ret> void readPolicyRefusal(const QJsonObject& reply, Ret* record)
{
    const QString description = ReadText(reply, "error_description");
    if (record->result == 400 && !description.isEmpty())
        record->error_description = description;
}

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

// ---------------------------------------------------------------- reset request

bool Zentroapi::post_user_password_reset_req(post_user_password_reset_req_Arg& arg, void* userData,
                                             void (*callback)(void*, post_user_password_reset_req_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_user_password_reset_req"), 1000);
    if (arg.account.isEmpty())
        return false;
    ApiRequest r = resetRequest("post_user_password_reset_req", "/user/password/reset/req", arg.account);
    static const ApiBindingOf<post_user_password_reset_req_Arg, post_user_password_reset_req_Ret> binding(
        &Zentroapi::post_user_password_reset_req, &Zentroapi::post_user_password_reset_req_finished);
    return Send(r, arg, userData, callback, binding);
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
    ScopeTimer timer(QStringLiteral("Zentroapi::post_user_password_simple_reset_req"), 1000);
    if (arg.account.isEmpty())
        return false;
    ApiRequest r
        = resetRequest("post_user_password_simple_reset_req", "/user/password/simple/reset/req", arg.account);
    static const ApiBindingOf<post_user_password_simple_reset_req_Arg,
                              post_user_password_simple_reset_req_Ret>
        binding(&Zentroapi::post_user_password_simple_reset_req,
                &Zentroapi::post_user_password_simple_reset_req_finished);
    return Send(r, arg, userData, callback, binding);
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
    ScopeTimer timer(QStringLiteral("Zentroapi::get_password_proxy_otp"), 1000);
    ApiRequest r("get_password_proxy_otp", ApiServer::Auth, ApiMethod::Get,
                 QStringLiteral("/v1/password_proxy/otp"));
    r.Query("account", arg.account).Query("phoneNumber", arg.phoneNumber);
    // A second text message would spoil the first code.
    r.NoToken().NoAuthorization().NoRetry();
    // The record is filled from every answer, also a refusal.
    static const ApiBindingOf<get_password_proxy_otp_Arg, get_password_proxy_otp_Ret> binding(
        &Zentroapi::get_password_proxy_otp, &Zentroapi::get_password_proxy_otp_finished,
        &Zentroapi::get_password_proxy_otp_finished);
    ApiReply* companion = nullptr;
    if (!Send(r, arg, userData, callback, binding, false, &companion))
        return false;
    if (companion)
        WriteTraceLog(3, QStringLiteral("Zentroapi::get_password_proxy_otp"), "request (reply:%llx) %ls",
                      address(companion->reply), qUtf16Printable(companion->reply->url().toString()));
    return true;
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
    ScopeTimer timer(QStringLiteral("Zentroapi::get_password_proxy_otp_account"), 1000);
    // The path carries the code: every logged address masks it. The whole
    // address is masked too, so that a code too short to mask on its own
    // stays out of the log as well.
    registerSecret(arg.verificationCode);
    const QString path
        = ApiPath("/v1/password_proxy/otp/%1/%2", { Seg(arg.account), Seg(arg.verificationCode) });
    AddTraceSecret(BuildRequest(MakeServerUrl(Server(ApiServer::Auth)), path).url().toString());
    ApiRequest r("get_password_proxy_otp_account", ApiServer::Auth, ApiMethod::Get, path);
    // The code is spent by the first send.
    r.NoToken().NoAuthorization().NoRetry();
    static const ApiBindingOf<get_password_proxy_otp_account_Arg, get_password_proxy_otp_account_Ret> binding(
        &Zentroapi::get_password_proxy_otp_account, &Zentroapi::get_password_proxy_otp_account_finished,
        &Zentroapi::get_password_proxy_otp_account_finished);
    return Send(r, arg, userData, callback, binding);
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
    ScopeTimer timer(QStringLiteral("Zentroapi::get_enterprise_organogram"), 1000);
    ApiRequest r("get_enterprise_organogram", ApiServer::Proxy, ApiMethod::Get,
                 ApiPath("/enterprise/organogram/%1", { Seg(arg.organogramType) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<get_enterprise_organogram_Arg, get_enterprise_organogram_Ret> binding(
        &Zentroapi::get_enterprise_organogram, &Zentroapi::get_enterprise_organogram_finished);
    ApiReply* companion = nullptr;
    if (!Send(r, arg, userData, callback, binding, false, &companion))
        return false;
    if (companion)
        WriteTraceLog(3, QStringLiteral("Zentroapi::get_enterprise_organogram"), "request url %ls",
                      qUtf16Printable(companion->reply->url().toString()));
    return true;
}

void Zentroapi::get_enterprise_organogram_finished(const QByteArray& body,
                                                   get_enterprise_organogram_Ret* record)
{
    // The chart holds ids only.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_enterprise_organogram_finished"), "%ls",
                  qUtf16Printable(QString::fromUtf8(body)));
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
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
    ScopeTimer timer(QStringLiteral("Zentroapi::get_enterprise_password_simple"), 1000);
    ApiRequest r("get_enterprise_password_simple", ApiServer::Auth, ApiMethod::Get,
                 QStringLiteral("/v1/enterprise/password/simple"));
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<get_enterprise_password_simple_Arg, get_enterprise_password_simple_Ret> binding(
        &Zentroapi::get_enterprise_password_simple, &Zentroapi::get_enterprise_password_simple_finished);
    return Send(r, arg, userData, callback, binding);
}

void Zentroapi::get_enterprise_password_simple_finished(const QByteArray& body,
                                                        get_enterprise_password_simple_Ret* record)
{
    record->hasSimplePassword = body == "true";
}

bool Zentroapi::put_enterprise_password_simple(put_enterprise_password_simple_Arg& arg, void* userData,
                                               void (*callback)(void*, put_enterprise_password_simple_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::put_enterprise_password_simple"), 1000);
    ApiRequest r("put_enterprise_password_simple", ApiServer::Auth, ApiMethod::Put,
                 QStringLiteral("/v1/enterprise/password/simple"));
    r.Json(QJsonObject { { QStringLiteral("password"), arg.password } });
    // Setting the same lock password twice is harmless: a lost answer is sent again.
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<put_enterprise_password_simple_Arg, put_enterprise_password_simple_Ret> binding(
        &Zentroapi::put_enterprise_password_simple,
        ApiBindingOf<put_enterprise_password_simple_Arg, put_enterprise_password_simple_Ret>::Reader(
            nullptr));
    return Send(r, arg, userData, callback, binding);
}

bool Zentroapi::delete_enterprise_password_simple(delete_enterprise_password_simple_Arg& arg, void* userData,
                                                  void (*callback)(void*,
                                                                   delete_enterprise_password_simple_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::delete_enterprise_password_simple"), 1000);
    ApiRequest r("delete_enterprise_password_simple", ApiServer::Auth, ApiMethod::Delete,
                 QStringLiteral("/v1/enterprise/password/simple"));
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<delete_enterprise_password_simple_Arg, delete_enterprise_password_simple_Ret>
        binding(&Zentroapi::delete_enterprise_password_simple,
                &Zentroapi::delete_enterprise_password_simple_finished);
    return Send(r, arg, userData, callback, binding);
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
    ScopeTimer timer(QStringLiteral("Zentroapi::put_enterprise_user_password"), 1000);
    if (arg.password.isEmpty())
        return false;
    ApiRequest r("put_enterprise_user_password", ApiServer::Auth, ApiMethod::Put,
                 QStringLiteral("/v1/enterprise/user/password"));
    r.Json(QJsonObject { { QStringLiteral("password"), arg.password } });
    // Sent with whatever token is held, also none. Once changed, the same
    // password again would meet the password history and read as refused:
    // a lost answer is the caller's to handle.
    r.ContentType("application/json").NoToken().NoRetry();
    static const BodyAndRefusalBinding<put_enterprise_user_password_Arg, put_enterprise_user_password_Ret>
        binding(&Zentroapi::put_enterprise_user_password, &Zentroapi::put_enterprise_user_password_finished,
                &readPolicyRefusal<put_enterprise_user_password_Ret>);
    return SendTracked(r, &arg, userData, reinterpret_cast<void (*)()>(callback), binding, false, nullptr);
}

void Zentroapi::put_enterprise_user_password_finished(const QByteArray& body,
                                                      put_enterprise_user_password_Ret* record)
{
    readPasswordChange(body, record);
}

bool Zentroapi::post_enterprise_password(post_enterprise_password_Arg& arg, void* userData,
                                         void (*callback)(void*, post_enterprise_password_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_enterprise_password"), 1000);
    if (arg.password.isEmpty() || arg.new_password.isEmpty())
        return false;
    ApiRequest r("post_enterprise_password", ApiServer::Auth, ApiMethod::Post,
                 QStringLiteral("/v1/enterprise/password"));
    r.Json(QJsonObject { { QStringLiteral("account"), arg.account },
                         { QStringLiteral("password"), arg.password },
                         { QStringLiteral("new_password"), arg.new_password } });
    // Before sign-in, without a token; it changes the password, so it is
    // never sent twice on its own.
    r.ContentType("application/json").NoToken().NoAuthorization().NoRetry();
    static const BodyAndRefusalBinding<post_enterprise_password_Arg, post_enterprise_password_Ret> binding(
        &Zentroapi::post_enterprise_password, &Zentroapi::post_enterprise_password_finished,
        &readPolicyRefusal<post_enterprise_password_Ret>);
    return SendTracked(r, &arg, userData, reinterpret_cast<void (*)()>(callback), binding, false, nullptr);
}

void Zentroapi::post_enterprise_password_finished(const QByteArray& body,
                                                  post_enterprise_password_Ret* record)
{
    readPasswordChange(body, record);
}

bool Zentroapi::get_enterprise_user_expires(get_enterprise_user_expires_Arg& arg, void* userData,
                                            void (*callback)(void*, get_enterprise_user_expires_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::get_enterprise_user_expires"), 1000);
    ApiRequest r("get_enterprise_user_expires", ApiServer::Auth, ApiMethod::Get,
                 QStringLiteral("/v1/enterprise/user/expires"));
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<get_enterprise_user_expires_Arg, get_enterprise_user_expires_Ret> binding(
        &Zentroapi::get_enterprise_user_expires, &Zentroapi::get_enterprise_user_expires_finished);
    return SendWithContext(r, arg, userData, callback, binding);
}

void Zentroapi::get_enterprise_user_expires_finished(const QJsonObject& reply,
                                                     get_enterprise_user_expires_Ret* record)
{
    // The expiry is compared with the service's clock, not the user's.
    const QDateTime date = ParsingReplyDate();
    if (date.isValid())
        record->serverTimeMs = date.toMSecsSinceEpoch();
    record->expires_time = ReadId(reply, "expires_time");
}

bool Zentroapi::post_enterprise_log_notice(post_enterprise_log_notice_Arg& arg, void* userData,
                                           void (*callback)(void*, post_enterprise_log_notice_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_enterprise_log_notice"), 1000);
    ApiRequest r("post_enterprise_log_notice", ApiServer::Proxy, ApiMethod::Post,
                 QStringLiteral("/enterprise/log/notice"));
    // Sent at start-up with whatever token is held; it records an entry, so
    // a lost answer is not recorded twice.
    r.ContentType("application/json").NoToken().NoRetry().Accept({ 200, 201, 204 });
    static const ApiBindingOf<post_enterprise_log_notice_Arg, post_enterprise_log_notice_Ret> binding(
        &Zentroapi::post_enterprise_log_notice,
        ApiBindingOf<post_enterprise_log_notice_Arg, post_enterprise_log_notice_Ret>::Reader(nullptr));
    return Send(r, arg, userData, callback, binding);
}
