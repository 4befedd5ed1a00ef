#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {

// The customer's single sign-on agent, an outside program that tells which
// employee is signed on to this computer. Results are COM-style codes:
// 0 success, negative on failure.
class SsoAgent
{
public:
    static constexpr qint32 kOk = 0;
    static constexpr qint32 kClassNotRegistered = qint32(0x80040154u);
    static constexpr qint32 kNoAggregation = qint32(0x80040110u);
    static constexpr qint32 kNoInterface = qint32(0x80004002u);
    static constexpr qint32 kFail = qint32(0x80004005u);

    virtual ~SsoAgent() = default;
    // The employee id of the user signed on to the agent; may be empty.
    virtual qint32 UserId(QString* id) = 0;
    // The agent's environment value ("TOA").
    virtual qint32 Toa(qint16* value) = 0;

    // Binds to the agent installed here; this desktop has none, so it
    // answers kClassNotRegistered unless a test set a factory.
    using Factory = std::function<qint32(std::unique_ptr<SsoAgent>* agent)>;
    static qint32 Bind(std::unique_ptr<SsoAgent>* agent);
    static void SetFactory(const Factory& factory);
};

} // namespace platform
