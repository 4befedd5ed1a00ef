#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class SsoAgent;
}

// The QB edition's link to the customer's single sign-on agent: it binds to
// the agent and reads the employee id signed on to it. The login dialog owns
// the one instance and polls it while it waits for the agent.
class CQBSSOIntegration : public QObject
{
public:
    explicit CQBSSOIntegration(QObject* parent = nullptr);
    ~CQBSSOIntegration() override;

    // 0 on success; 258 agent not registered, 259 aggregation refused, 260
    // interface not offered, 257 any other failure.
    int Connect();
    // 261 without an agent, 262 when it gives no id (the id then unchanged),
    // else 0 and the id.
    int GetUserId(QString& userId);
    // Whether the agent serves the customer's production environment; true
    // without an agent or when it cannot tell.
    bool IsProductServer();
    bool IsReady() const { return connected; }

    // Set by the first successful Connect and never cleared.
    bool connected = false;

private:
    std::unique_ptr<platform::SsoAgent> agent_;
};
