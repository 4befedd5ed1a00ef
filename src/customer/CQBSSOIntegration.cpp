#include "customer/CQBSSOIntegration.h"

#include "common/TraceLog.h"
#include "platform/SsoAgent.h"

CQBSSOIntegration::CQBSSOIntegration(QObject* parent) : QObject(parent) { }

CQBSSOIntegration::~CQBSSOIntegration() = default;

int CQBSSOIntegration::Connect()
{
    agent_.reset();
    const qint32 result = platform::SsoAgent::Bind(&agent_);
    int code = 257;
    if (result == platform::SsoAgent::kOk && agent_) {
        connected = true;
        code = 0;
    } else if (result == platform::SsoAgent::kClassNotRegistered) {
        code = 258;
    } else if (result == platform::SsoAgent::kNoAggregation) {
        code = 259;
    } else if (result == platform::SsoAgent::kNoInterface) {
        code = 260;
    }
    if (code != 0)
        agent_.reset();
    WriteTraceLog(1, QStringLiteral("CQBSSOIntegration::Connect"), "[result:%d]", code);
    return code;
}

int CQBSSOIntegration::GetUserId(QString& userId)
{
    if (!agent_)
        return 261;
    QString id;
    // A failing agent gives no id, as an empty one does.
    if (agent_->UserId(&id) < 0 || id.isEmpty())
        return 262;
    userId = id;
    return 0;
}

bool CQBSSOIntegration::IsProductServer()
{
    if (!agent_)
        return true;
    qint16 toa = 0;
    if (agent_->Toa(&toa) < 0)
        return true;
    WriteTraceLog(1, QStringLiteral("CQBSSOIntegration::IsProductServer"), "TOA [%d]", int(toa));
    return toa != 92 && toa != 93 && toa != -1;
}
