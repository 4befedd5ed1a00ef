#include "customer/CQBSSOIntegration.h"

#include "common/TraceLog.h"

CQBSSOIntegration::CQBSSOIntegration(QObject* parent) : QObject(parent) { }

int CQBSSOIntegration::Connect()
{
    WriteTraceLog(1, QStringLiteral("CQBSSOIntegration::Connect"), "no sign-on agent registered [%d]", 258);
    ready_ = false;
    return 258;
}

int CQBSSOIntegration::GetUserId(QString& userId)
{
    userId.clear();
    return ready_ ? 262 : 261;
}
