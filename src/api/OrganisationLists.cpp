// The two forms of a team's organisation: the nested long-key form, where
// departments hold their members and sub-departments, and the flat short-key
// form, where members name their department by id.

#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"

#include <QJsonArray>

namespace {

qint64 id(const QJsonObject& o, const char* key)
{
    return ReadId(o, key);
}

QString text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

} // namespace

void Zentroapi::ParseDepartmentList(const QJsonArray& list, get_team_all_Ret* record)
{
    if (!record)
        return;
    const bool nested = record->arg.version == 1;
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty())
            continue;
        department_info department;
        department.teamIndex = record->index;
        department.index = id(o, "index");
        department.name = text(o, "name");
        department.parent = id(o, "parent");
        department.phone = text(o, "phone");
        department.email = text(o, "email");
        department.extra = o.value(QLatin1String("extra")).toObject();
        record->department.append(department);
        if (nested) {
            ParseUserList(o.value(QLatin1String("users")).toArray(), department.index, record);
            ParseDepartmentList(o.value(QLatin1String("department")).toArray(), record);
        }
    }
}

void Zentroapi::ParseUserList(const QJsonArray& list, qint64 departmentId, get_team_all_Ret* record)
{
    if (!record)
        return;
    const bool nested = record->arg.version == 1;
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty())
            continue;
        user_info user;
        user.teamIndex = record->index;
        user.label = text(o, "label");
        user.label_idx = o.value(QLatin1String("label_idx")).toInt();
        if (nested) {
            user.index = id(o, "index");
            user.name = text(o, "name");
            user.email = text(o, "email");
            user.account = text(o, "account");
            user.message = text(o, "message");
            user.status = text(o, "status");
            user.phone = text(o, "phone");
            user.mobile = text(o, "mobile");
            user.position = text(o, "position");
            user.job_title = text(o, "job_title");
            user.user_status = text(o, "user_status");
            user.is_active = o.value(QLatin1String("is_active")).toBool(false);
            if (user.is_active)
                user.profile_image = text(o, "profile_image");
            user.organization_index = id(o, "organization_index");
            user.is_primary = o.value(QLatin1String("is_primary")).toBool(true);
            user.pc_status = text(o, "pc_status");
            user.mobile_status = text(o, "mobile_status");
            user.department_index = departmentId;
        } else {
            user.index = id(o, "id");
            user.name = text(o, "nm");
            user.email = text(o, "eml");
            user.account = text(o, "ac");
            user.message = text(o, "msg");
            user.status = text(o, "stat");
            user.phone = text(o, "pn");
            user.mobile = text(o, "mn");
            user.position = text(o, "jp");
            user.job_title = text(o, "jt");
            user.user_status = text(o, "ustat");
            user.profile_image = text(o, "pimg");
            user.organization_index = id(o, "oid");
            user.is_primary = o.value(QLatin1String("is_p")).toInt() != 0;
            user.pc_status = text(o, "pstat");
            user.mobile_status = text(o, "mstat");
            user.department_index = id(o, "did");
        }
        user.ClearNonEmailAccount();
        record->users.append(user);
    }
}
