#pragma once

#include "api/records/common_Ret.h"
#include "api/records/org_records.h"

#include <QRect>
#include <QString>
#include <QVector>

// Records of the department tree, job title, position, directory search and
// mention candidate calls.

// ---- element records ----

struct jobtitle_info
{
    qint64 index = 0;
    QString name;
    int seq = 0;
};

struct position_info
{
    qint64 index = 0;
    QString name;
    int seq = 0;
};

// A mention candidate. Also the second base of the mention list item, so it
// must stay free of virtual functions.
struct tag_user_info
{
    bool joined = false; // member of the feed group; never set for team candidates
    qint64 user = 0;
    QString name;
};

// ---- department tree ----

// One level of the tree: a department's members and sub-departments, or the
// team's top level when departmentIndex is 0. A switch at -1 is not sent.
struct get_team_child_Arg : common_Arg
{
    qint64 teamIndex = 0;
    qint64 departmentIndex = 0;
    int user = -1;
    int department = -1;
    int concurrent_position = -1;
    int version = 2; // 1: the old path and long member keys; anything else the short keys
};

class get_team_child_Ret : public common_Ret
{
public:
    qint64 index = 0; // the team; every member and department carries it
    QString name;
    qint64 time = 0;
    QVector<user_info> users;
    QVector<department_info> department;
    get_team_child_Arg arg;
};

// The same for several departments in one request.
struct post_team_child_department_Arg : common_Arg
{
    qint64 teamIndex = 0;
    int user = -1;
    int department = -1;
    int concurrent_position = -1;
    QVector<qint64> departments; // ids of 0 are not sent
};

class post_team_child_department_Ret : public common_Ret
{
public:
    qint64 index = 0;
    QString name;
    qint64 time = 0;
    QVector<user_info> users;
    QVector<department_info> department;
    post_team_child_department_Arg arg;
};

// ---- job titles and positions ----

struct get_team_jobtitle_Arg : common_Arg
{
    qint64 teamIndex = 0;
};

class get_team_jobtitle_Ret : public common_Ret
{
public:
    QVector<jobtitle_info> jobTitles;
    get_team_jobtitle_Arg arg;
};

struct get_team_position_Arg : common_Arg
{
    qint64 teamIndex = 0;
};

class get_team_position_Ret : public common_Ret
{
public:
    QVector<position_info> positions;
    get_team_position_Arg arg;
};

// ---- directory search ----

struct get_search_Arg : common_Arg
{
    qint64 teamIndex = 0;
    int limit = 0; // page size; 0 is refused
    int offset = 0; // sent only when above 0
    QString query;
    QString type; // "anywhere", "start" or "exact"
    int user_search_type = 0;
    int concurrent_position = -1;
    int department = -1;
    int user = -1;
};

class get_search_Ret : public common_Ret
{
public:
    qint64 index = 0; // the team; every hit carries it
    QString name;
    QVector<department_info> department;
    QVector<user_info> users;
    get_search_Arg arg;
};

// The detailed, paged search of the colleague search dialog.
struct post_search_Arg : common_Arg
{
    qint64 teamIndex = 0;
    int limit = 0;
    int offset = 0; // always in the path
    QString query;
    QString type;
    int user_search_type = 0;
    int department_search_type = 0;
    int concurrent_position = -1;
    int department = -1;
    int user = -1;
    QString company;
    QVector<qint64> departments; // every id is sent, 0 included
};

class post_search_Ret : public common_Ret
{
public:
    qint64 index = 0;
    QString name;
    QVector<department_info> department;
    QVector<user_info> users;
    post_search_Arg arg;
};

// ---- mention candidates ----

struct get_tag_users_Arg : common_Arg
{
    qint64 groupIndex = 0;
    int limit = 0;
    qint64 offset = 0;
    QString searchText; // what was typed after "@"
    QRect anchorRect; // where the pop-up goes; carried back to the caller, not sent
};

class get_tag_users_Ret : public common_Ret
{
public:
    QVector<tag_user_info> users;
    get_tag_users_Arg arg;
};

struct get_tag_team_users_Arg : common_Arg
{
    qint64 teamIndex = 0;
    int limit = 0;
    qint64 offset = 0;
    QString searchText;
    QRect anchorRect;
};

class get_tag_team_users_Ret : public common_Ret
{
public:
    QVector<tag_user_info> users;
    get_tag_team_users_Arg arg;
};
