#pragma once

#include "api/records/common_Ret.h"
#include "api/records/org_records.h"

#include <QString>
#include <QVector>

// Records of the signed-in user's settings calls: the note-notification
// switch, the favourite colleague groups, a team's link shortcuts and the
// reminder settings.

// One favourite colleague. Only the two ids are sent back; `user` holds the
// details as the reply gave them, its teamIndex and index repeating the ids.
struct bookmark_user_info
{
    qint64 team_idx = 0;
    qint64 user_idx = 0;
    user_info user;
};

// One named group of favourite colleagues, members in the service's order.
struct bookmark_department_info
{
    QString path; // the group's name
    QVector<bookmark_user_info> users;
};

// One link shortcut.
struct direct_url_info
{
    QString name;
    QString url;
};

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

struct get_user_alert_Arg : common_Arg
{
};

class get_user_alert_Ret : public common_Ret
{
public:
    bool note = false; // notes are notified
    get_user_alert_Arg arg;
};

struct put_user_alert_Arg : common_Arg
{
    bool note = false;
};

class put_user_alert_Ret : public common_Ret
{
public:
    put_user_alert_Arg arg;
};

// ---- favourite groups ----

struct get_user_bookmark_Arg : common_Arg
{
    qint64 pathIndex = 0; // appended to the path when not 0
};

class get_user_bookmark_Ret : public common_Ret
{
public:
    QVector<bookmark_department_info> bookmarks; // in reply order
    get_user_bookmark_Arg arg;
};

struct put_user_bookmark_Arg : common_Arg
{
    qint64 pathIndex = 0;
    QVector<bookmark_department_info> bookmarks;
};

class put_user_bookmark_Ret : public common_Ret
{
public:
    put_user_bookmark_Arg arg;
};

// ---- link shortcuts ----

struct get_user_direct_urls_Arg : common_Arg
{
    qint64 teamIndex = 0; // 0 is refused
};

class get_user_direct_urls_Ret : public common_Ret
{
public:
    QVector<direct_url_info> direct_urls;
    get_user_direct_urls_Arg arg;
};

struct put_user_direct_urls_Arg : common_Arg
{
    qint64 teamIndex = 0; // 0 is refused
    QVector<direct_url_info> direct_urls;
};

class put_user_direct_urls_Ret : public common_Ret
{
public:
    put_user_direct_urls_Arg arg;
};

// ---- reminders ----

struct get_user_remind_Arg : common_Arg
{
};

class get_user_remind_Ret : public common_Ret
{
public:
    QVector<remind_info> reminds; // in reply order
    get_user_remind_Arg arg;
};

struct post_user_remind_Arg : common_Arg
{
    QVector<remind_info> remindInfoList; // entries without a type are not sent
};

class post_user_remind_Ret : public common_Ret
{
public:
    post_user_remind_Arg arg;
};
