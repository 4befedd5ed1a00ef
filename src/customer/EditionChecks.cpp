#include "customer/EditionChecks.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "customer/AgreementDlg.h"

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
