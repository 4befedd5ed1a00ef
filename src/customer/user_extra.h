#pragma once

#include <QString>

// The signed-in user's extra record (customer-edition data), held by the
// header's profile card. A fresh or reset record grants every permission.
struct user_extra
{
    bool received = false; // set each time the record is filled from the profile
    bool canManageTeams = true;
    bool canMakeGroups = true;
    bool canOpenPublicGroups = true;
    bool noticesAllowed = true;
    bool canOpenGroupware = false; // edition 3
    QString customerText; // edition 3
    bool customerTextSet = false;
    int departmentSetting = 0; // edition 4
    bool companyMember = true;
    QString companyCode;

    void Reset() { *this = user_extra(); }
};
