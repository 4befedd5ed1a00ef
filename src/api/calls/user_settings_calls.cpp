// The signed-in user's settings: the note-notification switch and the
// reminder settings of to-dos, schedules and votes.

#include "api/ApiCall.h"
#include "api/records/user_settings_records.h"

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
