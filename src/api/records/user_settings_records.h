#pragma once

#include "api/records/common_Ret.h"

#include <QString>
#include <QVector>

// Records of the signed-in user's settings calls.

// The reminder setting of one kind of item. A default element shows the
// contents ten minutes ahead; a reply element overwrites every field.
struct remind_info
{
    QString remindType; // "TO_DO", "SCHEDULE" or "VOTE"
    QString contentView = QStringLiteral("YES"); // "YES" or "NO"
    int minute = 10; // lead time
    QString status = QStringLiteral("YES"); // reported by the service, never sent
};

// ---- note-notification switch ----

struct put_user_alert_Arg : common_Arg
{
    bool note = false;
};

class put_user_alert_Ret : public common_Ret
{
public:
    put_user_alert_Arg arg;
};

// ---- reminders ----

struct post_user_remind_Arg : common_Arg
{
    QVector<remind_info> remindInfoList; // entries without a type are not sent
};

class post_user_remind_Ret : public common_Ret
{
public:
    post_user_remind_Arg arg;
};
