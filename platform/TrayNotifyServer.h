#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {

// One icon of the notification area, as its server reports it.
struct TrayNotifyItem
{
    QString executablePath; // the program that owns the icon
    quintptr icon = 0;
    quintptr window = 0;
    // 0 keeps the icon in the overflow area (a new icon's default), 2 shows
    // it always; other values are the server's own.
    quint32 preference = 0;
    quint32 id = 0;
};

// What the server calls for each item; event 1 ends its report.
class TrayNotifyCallback
{
public:
    virtual ~TrayNotifyCallback() = default;
    virtual void Notify(quint32 event, TrayNotifyItem& item) = 0;
};

// The desktop's notification-area server, which can be asked to show a
// program's icon always. The notification areas of this desktop show every
// icon and have no such server: the one here reports no item and event 1
// right after a callback registers.
class TrayNotifyServer
{
public:
    virtual ~TrayNotifyServer() = default;

    // The desktop's server; null when none can be reached, with the reason's
    // code in error.
    static std::unique_ptr<TrayNotifyServer> Create(int* error);

    // Each returns 0 or the server's error code. A null callback unregisters.
    virtual int RegisterCallback(TrayNotifyCallback* callback) = 0;
    virtual int SetPreference(const TrayNotifyItem& item) = 0;
};

} // namespace platform
