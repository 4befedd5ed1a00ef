#include "platform/TrayNotifyServer.h"

#include <QObject>
#include <QTimer>

namespace platform {

namespace {

class DesktopTrayServer : public TrayNotifyServer
{
public:
    int RegisterCallback(TrayNotifyCallback* callback) override
    {
        callback_ = callback;
        if (callback) {
            // Posted, as the server's calls arrive: through the event loop
            // (and never after the server is gone).
            QTimer::singleShot(0, &context_, [this, callback] {
                if (callback_ != callback)
                    return;
                TrayNotifyItem none;
                callback->Notify(1, none);
            });
        }
        return 0;
    }
    int SetPreference(const TrayNotifyItem&) override { return 0; }

private:
    QObject context_;
    TrayNotifyCallback* callback_ = nullptr;
};

} // namespace

std::unique_ptr<TrayNotifyServer> TrayNotifyServer::Create(int* error)
{
    if (error)
        *error = 0;
    return std::make_unique<DesktopTrayServer>();
}

} // namespace platform
