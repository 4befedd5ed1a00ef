#pragma once

#include "api/records/common_Ret.h"
#include "api/records/org_records.h"

#include <QVector>

// A team's whole organisation.
struct get_team_all_Arg : common_Arg
{
    qint64 teamIndex = 0;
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
