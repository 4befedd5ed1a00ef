#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The organisation of a team as the service reports it. The parsers of the
// team, member, department, search and favourite calls fill these; the
// organisation cache, the department tree, pickers and profile views keep
// copies. All are value records: copies are independent.

// One member of a team in one organisation entry. A member of several
// departments has one record per entry; (teamIndex, index,
// organization_index) identifies it.
struct user_info
{
    qint64 index = 0;
    QString email;
    QString account;
    QString name;
    QString birthday;
    QString profile_image;
    QString message;
    QString etc;
    QString duty;
    QString label;
    int label_idx = 0;
    QString mobile;
    bool is_primary = true;
    bool is_delete = false;
    qint64 organization_index = 0;
    qint64 teamIndex = 0;
    QString status; // "approval" for an approved member
    QString pc_status;
    QString mobile_status;
    bool is_bot = false;
    QStringList role; // "admin" or "super_admin" makes an administrator
    bool is_profile = false;
    QString phone;
    QString position;
    QString job_title;
    QString user_status;
    bool is_active = true;
    qint64 department_index = 0;
    bool visible_mobile = true;
    bool visible_email = true;
    qint64 insertSerial = 0; // given by the organisation cache
    QJsonObject extra;
    bool contractor = false; // edition 4: extra "qb" / "contractor" is 1
    bool executives = false; // edition 6: extra "morv" / "executives" is 1

    // The service puts sign-in accounts into the e-mail field for members
    // without an address: a text without "@" is no address and is dropped.
    void ClearNonEmailAccount();
};

// Two edition flags of a department, taken from its extra object by the
// organisation cache; the department calls leave them false.
class department_extra
{
public:
    department_extra() = default;
    department_extra(const department_extra&) = default;
    department_extra& operator=(const department_extra&) = default;
    virtual ~department_extra();

    bool contractor = false; // QB edition: extra "qb" / "contractor" is 1
    bool executives = false; // Morv edition: extra "morv" / "executives" is 1
};

// One department of a team.
struct department_info
{
    qint64 index = 0;
    qint64 teamIndex = 0;
    QString name;
    qint64 parent = 0;
    QString phone;
    QString email; // a department's address is kept as sent
    bool hidden = false; // no reply sets it; the tree leaves such a department out
    qint64 insertSerial = 0; // given by the organisation cache
    department_extra extraFlags;
    QJsonObject extra;
};

// One user status that members of a team can choose.
class team_userstatus_info
{
public:
    team_userstatus_info() = default;
    team_userstatus_info(const team_userstatus_info&) = default;
    team_userstatus_info& operator=(const team_userstatus_info&) = default;
    virtual ~team_userstatus_info();

    qint64 index = -1;
    QString name;
    int seq = -1;
};

// One team of the signed-in user.
struct team_info
{
    qint64 index = 0;
    QString name;
    QString invite_user; // "all" or "admin"; anything else lets nobody invite
    QString status;
    QString direct_url;
    int direct_width = 0;
    int direct_height = 0;
    QVector<team_userstatus_info> userStatuses; // stored by the window that fetches them
};

// Reads a department's own keys ("index", "name", "parent", "phone", "email",
// "extra") into it; teamIndex and the cache's fields are left alone.
void ReadDepartmentInfo(const QJsonObject& object, department_info& department);
