#pragma once

#include <QString>

// One row of a people list: a person of a team, or a group header. Member
// rows carry their group's header text so that a search can keep the header
// of a group whose members are still shown.
struct people_row_info
{
    qint64 team_id = 0; // 0 in a header row
    qint64 user_id = 0; // 0 in a header row
    qint64 time = 0; // seconds since 1970 shown as the row's date; 0: none
    int retrieved = 0; // 1: time is when the note was retrieved from the person
    int is_header = 0;
    QString group_text;
};
