#include "customer/EditionChecks.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "customer/QBMessengerUtil.h"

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
    QVector<QPair<QString, quint16>> list;
    for (const ServerAddress& a : addresses)
        list.append(qMakePair(a.host, a.port));
    const bool connected = QBMessengerUtil::ConnectWithSplash(list);
    WriteTraceLog(1, QStringLiteral("CheckOnPremiseServers"), "[addresses:%d, connected:%d]", int(addresses.size()),
                  int(connected));
    return connected;
}
