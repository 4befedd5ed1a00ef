#pragma once

#include "app/custom_user_info.h"

#include <QObject>

// The edition data object: an edition's own directory data about users.
// The base knows nobody; an edition derives from it.
class CustomData : public QObject
{
    Q_OBJECT
public:
    CustomData() = default;
    ~CustomData() override = default;

    virtual void Connect() { }
    virtual void Disconnect() { }
    virtual void CloseSocket() { }
    virtual void Refresh() { }
    // An empty record for a user the edition does not know.
    virtual custom_user_info FindUser(qint64 team, qint64 user) const;
    virtual void RequestUserInfo(qint64, qint64) { }
    virtual void StartSync() { }
    virtual void RequestCallHotline(qint64, qint64, qint64) { }
    virtual void RequestCallMobile(qint64, qint64, qint64) { }
};
