#pragma once

#include "api/records/common_Ret.h"
#include "api/records/org_records.h"

#include <QPointer>
#include <QVariant>
#include <QVector>

#include <functional>

class QWidget;

// Records of the signed-in user's, the teams' and the team members' calls.

// ---- the signed-in user and its teams ----

struct get_my_teams_Arg : common_Arg
{
};

class get_my_teams_Ret : public common_Ret
{
public:
    QVector<team_info> teams; // only teams in status "approval", in reply order
    get_my_teams_Arg arg;
};

struct get_my_user_Arg : common_Arg
{
    int concurrent_position = -1; // sent when not -1
};

class get_my_user_Ret : public common_Ret
{
public:
    QVector<user_info> users; // one per approved team
    get_my_user_Arg arg;
};

struct get_my_user_team_Arg : common_Arg
{
    qint64 teamIndex = 0; // 0 is refused
    int concurrent_position = -1;
};

class get_my_user_team_Ret : public common_Ret
{
public:
    QVector<user_info> users; // at most the one team asked for
    get_my_user_team_Arg arg;
};

// The editable profile of the signed-in user in one team.
struct put_my_user_team_Arg : common_Arg
{
    qint64 teamIndex = 0;
    qint64 organizationIndex = 0; // last path segment when not 0
    QString profile_image_base64;
    // "delete_image" removes the picture; empty sends no picture at all.
    QString profile_image_name;
    QString message;
    QString etc;
    QString phone;
    QString mobile;
    qint64 user_status_index = -1; // sent when 0 or more
    QString birthday;
    bool visible_mobile = true;
    bool visible_email = true;
};

class put_my_user_team_Ret : public common_Ret
{
public:
    put_my_user_team_Arg arg;
};

// One user of a team.
struct get_user_team_Arg : common_Arg
{
    qint64 teamIndex = 0;
    qint64 userIndex = 0;
    qint64 departmentIndex = 0; // last path segment when not 0
    // Repainted by the organisation cache when the user arrives; only travels
    // with the request and does not keep the widget alive.
    QPointer<QWidget> requester;
};

class get_user_team_Ret : public common_Ret
{
public:
    user_info userInfo; // its teamIndex is the one asked for
    get_user_team_Arg arg;
};

// ---- team members ----

// A team's whole organisation.
struct get_team_all_Arg : common_Arg
{
    qint64 teamIndex = 0; // 0 is refused
    int user = -1;
    int concurrent_position = -1;
    int version = 2; // 1: the nested long-key form; anything else the flat short-key form
};

class get_team_all_Ret : public common_Ret
{
public:
    qint64 index = 0;
    QString name;
    qint64 time = 0;
    QVector<department_info> department;
    QVector<user_info> users;
    get_team_all_Arg arg;
};

// Full records of chosen members. Any number of ids: they go out in requests
// of at most kTeamUsersBatch ids and come back as one record.
struct get_team_users_Arg : common_Arg
{
    qint64 teamIndex = 0;
    QVector<qint64> userIndexes; // sent as given: repeats stay, nothing is sorted
};

constexpr int kTeamUsersBatch = 200;

class get_team_users_Ret : public common_Ret
{
public:
    QVector<user_info> users; // as the service returned them; users it does not know are absent
    get_team_users_Arg arg;
};

struct get_team_userstatus_Arg : common_Arg
{
    qint64 teamIndex = 0; // 0 is refused
};

class get_team_userstatus_Ret : public common_Ret
{
public:
    QVector<team_userstatus_info> statuses; // in reply order
    get_team_userstatus_Arg arg;
};

// Summary records of chosen members or of the members of chosen departments,
// for the organisation cache.
struct post_team_users_summay_Arg : common_Arg
{
    // The organisation cache's own data; never read by the call.
    struct callback_ret
    {
        QVariant data;
        QPointer<QObject> receiver; // gone: the completion is not invoked
    };

    qint64 teamIndex = 0; // 0 is refused
    QVector<qint64> users;
    QVector<qint64> departments; // both empty is refused
    callback_ret callbackArgs;
    std::function<void(callback_ret&)> callback;
};

class post_team_users_summay_Ret : public common_Ret
{
public:
    QVector<user_info> users;
    post_team_users_summay_Arg arg;
};
