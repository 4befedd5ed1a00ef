#include "customer/EditionChecks.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "customer/AgreementDlg.h"
#include "customer/QBMessengerUtil.h"

namespace {

int editionCode()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

} // namespace

bool ConfirmUsageAgreement(QWidget* parent)
{
    if (editionCode() != 3)
        return true;
    // Asked every time: an earlier answer is never kept.
    AgreementDlg dialog(parent);
    const int result = dialog.exec();
    WriteTraceLog(1, QStringLiteral("ConfirmUsageAgreement"), "[result:%d]", result);
    return result == 1;
}

bool CheckOnPremiseServers(const QList<ServerAddress>& addresses)
{
    if (editionCode() != 4 || addresses.isEmpty())
        return true;
    QVector<QPair<QString, quint16>> list;
    for (const ServerAddress& a : addresses)
        list.append(qMakePair(a.host, a.port));
    const bool connected = QBMessengerUtil::CheckConnectAddress(list);
    WriteTraceLog(1, QStringLiteral("CheckOnPremiseServers"), "[addresses:%d, connected:%d]", int(addresses.size()),
                  int(connected));
    return connected;
}
