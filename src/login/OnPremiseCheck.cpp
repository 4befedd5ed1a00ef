#include "login/OnPremiseCheck.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "login/LoadingSplash.h"

namespace {

bool isQbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}

} // namespace

bool CheckOnPremiseServers(const QList<ServerAddress>& addresses)
{
    if (!isQbEdition() || addresses.isEmpty())
        return true;
    QVector<QPair<QString, quint16>> list;
    for (const ServerAddress& a : addresses)
        list.append(qMakePair(a.host, a.port));
    const bool connected = CheckConnectAddress(list);
    WriteTraceLog(1, QStringLiteral("CheckOnPremiseServers"), "[addresses:%d, connected:%d]",
                  int(addresses.size()), int(connected));
    return connected;
}

bool CheckConnectAddress(const QVector<QPair<QString, quint16>>& addresses)
{
    if (!isQbEdition() || addresses.isEmpty())
        return true;
    LoadingSplash* splash = LoadingSplash::instance();
    splash->SetAddressList(addresses);
    if (!splash->CheckConnectAddress())
        splash->ShowAndWait();
    return splash->isConnected_;
}
