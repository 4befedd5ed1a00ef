#pragma once

#include <QObject>
#include <QString>

// The QB edition's link to the customer's single sign-on agent, an outside
// component that this desktop does not have: Connect reports it as not
// registered, so the login window keeps to the ID login.
class CQBSSOIntegration : public QObject
{
    Q_OBJECT
public:
    explicit CQBSSOIntegration(QObject* parent = nullptr);

    // 0 on success; 257 other failure, 258 component not registered, 259 or
    // 260 interface not offered.
    int Connect();
    // 261 without an agent, 262 when nobody is signed on, else 0 and the id.
    int GetUserId(QString& userId);
    bool IsReady() const { return ready_; }

private:
    bool ready_ = false;
};
