#include "api/records/department_extra_json.h"

#include "api/records/org_records.h"
#include "common/ConfigValues.h"

#include <QJsonObject>

namespace {
bool flagOf(const QJsonObject& extra, const char* group, const char* key)
{
    const QJsonValue v = extra.value(QLatin1String(group)).toObject().value(QLatin1String(key));
    return v.isDouble() && v.toDouble() == 1.0;
}
} // namespace

void ParseDepartmentExtraJson(department_extra& flags, const QJsonObject& extra)
{
    if (extra.isEmpty() || !ConfigPresent())
        return;
    const int edition = ConfiguredEdition();
    if (edition == 4)
        flags.contractor = flagOf(extra, "qb", "contractor");
    else if (edition == 6)
        flags.executives = flagOf(extra, "morv", "executives");
}
