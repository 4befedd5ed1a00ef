#include "api/records/org_records.h"

#include "api/JsonValues.h"

void user_info::ClearNonEmailAccount()
{
    if (!email.isEmpty() && !email.contains(QLatin1Char('@'), Qt::CaseSensitive))
        email.clear();
}

department_extra::~department_extra() = default;

team_userstatus_info::~team_userstatus_info() = default;

void ReadDepartmentInfo(const QJsonObject& object, department_info& department)
{
    department.index = ReadId(object, "index");
    department.name = ReadText(object, "name");
    department.parent = ReadId(object, "parent");
    department.phone = ReadText(object, "phone");
    department.email = ReadText(object, "email");
    department.extra = ReadObject(object, "extra");
}
