#include "customer/CustomerAdmin.h"

#include "api/records/org_records.h"
#include "common/ConfigValues.h"

namespace {
// The team of the edition's own organisation.
const qint64 kCustomerTeam = 8418;
} // namespace

bool IsCustomerAdmin(const QVector<user_info>& records)
{
    if (ConfiguredEdition() != 5)
        return false;
    for (const user_info& record : records) {
        if (record.teamIndex != kCustomerTeam)
            continue;
        if (record.role.contains(QStringLiteral("super_admin"))
            || record.role.contains(QStringLiteral("admin")))
            return true;
    }
    return false;
}
