#pragma once

#include "api/records/common_Ret.h"
#include "api/records/schedule_records.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>

class QWidget;

// Records of the signed-in user's calendar, presence and profile picture calls.

// ---- the user's calendar ----

struct get_user_schedule_Arg : common_Arg
{
    qint64 teamSeq = 0;
    QDateTime startDate; // sent as "yyyyMMdd"
    QDateTime endDate;
    bool todoChecked = false; // false adds "todoChecked=false"
};

class get_user_schedule_Ret : public common_Ret
{
public:
    // One entry per day: its schedules and to-dos in display order. Days
    // the reply gives unreadably share the null date.
    QMap<QDate, QVector<schedule_info>> schedulesByDate;
    get_user_schedule_Arg arg;
};

// ---- presence ----

// Any number of users: they go out in requests of at most
// kPresenceBatch ids and come back as one record.
struct get_user_pcstatus_team_Arg : common_Arg
{
    qint64 teamIndex = 0;
    QVector<qint64> users; // an empty list is refused
};

constexpr int kPresenceBatch = 200;

class get_user_pcstatus_team_Ret : public common_Ret
{
public:
    qint64 team_index = 0;
    QMap<qint64, QString> users; // PC presence by user id, as the reply gives it
    QMap<qint64, QString> users_mobile; // mobile presence by user id
    qint64 time = 0; // kept, never read
    get_user_pcstatus_team_Arg arg;
};

struct put_user_pcstatus_Arg : common_Arg
{
    QString pc; // "on_line", "left_seat" or "off_line"
    int reason = 0; // the caller's own, handed back in the record; not sent
};

class put_user_pcstatus_Ret : public common_Ret
{
public:
    bool accepted = false; // the body was exactly "true"
    put_user_pcstatus_Arg arg;
};

// ---- profile pictures ----

// requestUrl is the picture's full address.
struct get_thumb_profile_Arg : common_Arg
{
    // Repainted by the caller when the picture arrives; null once the widget is gone.
    QPointer<QWidget> widget;
};

class get_thumb_profile_Ret : public common_Ret
{
public:
    QByteArray imageData; // the picture as sent, not decoded
    get_thumb_profile_Arg arg;
};

struct post_qb_user_profile_photo_Arg : common_Arg
{
    QString img; // the address of the chosen picture; empty is refused
};

// Owned by the caller of the blocking upload, which writes only the result.
class post_qb_user_profile_photo_Ret : public common_Ret
{
public:
    post_qb_user_profile_photo_Arg arg;
};
