#include "customer/EditionChecks.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"

namespace {

int editionCode()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

} // namespace

bool ConfirmUsageAgreement()
{
    if (editionCode() != 3)
        return true;
    // The edition's agreement dialog is not part of this program yet; without
    // the user's consent the edition must not start.
    WriteTraceLog(1, QStringLiteral("ConfirmUsageAgreement"), "no usage agreement dialog, refused");
    return false;
}

bool CheckOnPremiseServers(const QList<ServerAddress>& addresses)
{
    if (editionCode() != 4 || addresses.isEmpty())
        return true;
    // The start-up splash that probes the addresses is not part of this
    // program yet, so no address is known to answer.
    WriteTraceLog(1, QStringLiteral("CheckOnPremiseServers"), "no address probe, %d addresses unconfirmed",
                  int(addresses.size()));
    return false;
}
