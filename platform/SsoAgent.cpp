/*
 * Creates an agent through a replaceable static factory; whenever Bind returns something other
 * than kOk, the caller's pointer is left empty.
 */
#include "platform/SsoAgent.h"

namespace platform {

namespace {

SsoAgent::Factory& factory()
{
    static SsoAgent::Factory f;
    return f;
}

} // namespace

qint32 SsoAgent::Bind(std::unique_ptr<SsoAgent>* agent)
{
    agent->reset();
    if (!factory())
        return kClassNotRegistered;
    const qint32 result = factory()(agent);
    if (result != kOk)
        agent->reset();
    return result;
}

void SsoAgent::SetFactory(const Factory& f)
{
    factory() = f;
}

} // namespace platform
