#pragma once

#include "platform/TrayNotifyServer.h"

#include <QString>

#include <functional>
#include <memory>

class CPellamDlg;

// Reaches the desktop's notification-area server (tests pass their own).
using TrayServerFactory = std::function<std::unique_ptr<platform::TrayNotifyServer>(int* error)>;

// Receives the notification-area server's report of its icons and has the
// main program's icon shown always. At most one exists, made by
// CreateNotificationCallback; its teardown unregisters it.
class CNotificationCallback : public platform::TrayNotifyCallback
{
public:
    ~CNotificationCallback() override;
    Q_DISABLE_COPY(CNotificationCallback)

    // Event 1 ends the report (the dialog is cancelled); every item, that
    // one too, whose program path holds the match text (case-sensitive)
    // and whose preference is 0 gets preference 2.
    void Notify(quint32 event, platform::TrayNotifyItem& item) override;

    // The one callback, or null.
    static CNotificationCallback* Global();
    // Tears the one callback down and forgets it.
    static void DestroyGlobal();

private:
    friend CNotificationCallback* CreateNotificationCallback(const QString&, CPellamDlg*,
                                                             const TrayServerFactory&);
    CNotificationCallback() = default;

    std::unique_ptr<platform::TrayNotifyServer> server_;
    CPellamDlg* dialog_ = nullptr;
    QString matchText_;
};

// The one callback, made and registered with the server on the first call
// (later calls answer it unchanged); null when the server cannot be reached
// or refuses it.
CNotificationCallback* CreateNotificationCallback(const QString& matchText, CPellamDlg* dialog,
                                                  const TrayServerFactory& factory);
