// The signed-in user's settings: the note-notification switch and the
// reminder settings of to-dos, schedules and votes.

#include "api/Zentroapi.h"
#include "common/ScopeTimer.h"

#include <QJsonArray>

bool Zentroapi::put_user_alert(put_user_alert_Arg& arg, void* userData,
                               void (*callback)(void*, put_user_alert_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::put_user_alert"), 1000);
    ApiRequest r("put_user_alert", ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/user/alert"));
    // The service wants the integers 1 and 0 here, not JSON booleans.
    const QJsonObject alert { { QStringLiteral("note"), arg.note ? 1 : 0 } };
    r.Json(QJsonObject { { QStringLiteral("alert"), alert } });
    r.ContentType("application/json").Accept({ 200, 204 });
    static const ApiBindingOf<put_user_alert_Arg, put_user_alert_Ret> binding(
        &Zentroapi::put_user_alert, &Zentroapi::put_user_alert_finished);
    return Send(r, arg, userData, callback, binding);
}

void Zentroapi::put_user_alert_finished(const QJsonObject& reply, put_user_alert_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}

bool Zentroapi::post_user_remind(post_user_remind_Arg& arg, void* userData,
                                 void (*callback)(void*, post_user_remind_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_user_remind"), 1000);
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
    ApiRequest r("post_user_remind", ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/user/remind"));
    r.Json(QJsonObject { { QStringLiteral("remindInfoList"), reminds } });
    // Goes out with or without a token. It changes the settings, so a lost
    // request is not sent again.
    r.ContentType("application/json").NoToken();
    static const ApiBindingOf<post_user_remind_Arg, post_user_remind_Ret> binding(
        &Zentroapi::post_user_remind, &Zentroapi::post_user_remind_finished);
    return Send(r, arg, userData, callback, binding);
}

void Zentroapi::post_user_remind_finished(const QJsonObject& reply, post_user_remind_Ret* record)
{
    // The reply carries only the result.
    Q_UNUSED(reply);
    Q_UNUSED(record);
}
