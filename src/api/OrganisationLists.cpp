// The two forms of a team's organisation: the nested long-key form, where
// departments hold their members and sub-departments, and the flat short-key
// form, where members name their department by id.

#include "api/JsonFields.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"

#include <QJsonArray>

namespace {

using F = JsonFields<user_info>::Field;

// Members in the nested form, with long keys.
const JsonFields<user_info> kNestedMember {
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("message", &user_info::message),
    F::Text("status", &user_info::status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::StrictBool("is_active", &user_info::is_active, false),
    F::Text("profile_image", &user_info::profile_image),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
};

// Members in the flat form, with short keys; they name their department.
const JsonFields<user_info> kFlatMember {
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Text("eml", &user_info::email),
    F::Text("ac", &user_info::account),
    F::Text("msg", &user_info::message),
    F::Text("stat", &user_info::status),
    F::Text("pn", &user_info::phone),
    F::Text("mn", &user_info::mobile),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("ustat", &user_info::user_status),
    F::Text("pimg", &user_info::profile_image),
    F::Id("oid", &user_info::organization_index),
    F::Read("is_p", [](const QJsonValue& v, user_info& u) { u.is_primary = v.toInt(0) != 0; }),
    F::Text("pstat", &user_info::pc_status),
    F::Text("mstat", &user_info::mobile_status),
    F::Id("did", &user_info::department_index),
};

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
        department.index = ReadId(o, "index");
        department.name = text(o, "name");
        department.parent = ReadId(o, "parent");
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
    // Called once per department in the nested form: an exact reserve here
    // would copy the whole list again for every department.
    if (record->users.capacity() < record->users.size() + list.size())
        record->users.reserve(qMax(record->users.size() * 2, record->users.size() + list.size()));
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty())
            continue;
        record->users.append(user_info());
        user_info& user = record->users.last();
        user.teamIndex = record->index;
        if (nested) {
            // Absent, these read as an inactive member and its main entry.
            user.is_active = false;
            kNestedMember.Read(o, user);
            // Only an active member shows a picture.
            if (!user.is_active)
                user.profile_image.clear();
            user.department_index = departmentId;
        } else {
            // Absent "is_p": a secondary entry.
            user.is_primary = false;
            kFlatMember.Read(o, user);
        }
        user.ClearNonEmailAccount();
    }
}
