#include "CNotificationCallback.h"

#include "CPellamDlg.h"
#include "TrayLog.h"

#include <cerrno>

namespace {

CNotificationCallback* theCallback = nullptr;

} // namespace

CNotificationCallback::~CNotificationCallback()
{
    if (server_) {
        const int result = server_->RegisterCallback(nullptr);
        if (result != 0)
            TrayLog("[Pellam] [Error] Registered callback RegisterCallback 0x%08X. [last error : %d]",
                    uint(result), errno);
        server_.reset();
    }
}

void CNotificationCallback::Notify(quint32 event, platform::TrayNotifyItem& item)
{
    if (event == 1) {
        TrayLog("[Pellam]  Notify Finish\n");
        if (dialog_)
            dialog_->Cancel();
    }
    const QByteArray path = item.executablePath.toUtf8();
    TrayLog("[Pellam]  Notify [Event:%d, name:%s, icon:%llx, wnd:%llx, preference:%d, id:%d]\n", int(event),
            path.constData(), qulonglong(item.icon), qulonglong(item.window), int(item.preference),
            int(item.id));
    if (!item.executablePath.contains(matchText_, Qt::CaseSensitive))
        return;
    if (item.preference == 0) {
        item.preference = 2;
        // What the server makes of it is its own affair.
        if (server_)
            server_->SetPreference(item);
    }
    TrayLog("[Pellam] Set 2 [name:%s]\n", path.constData());
}

CNotificationCallback* CNotificationCallback::Global()
{
    return theCallback;
}

void CNotificationCallback::DestroyGlobal()
{
    CNotificationCallback* callback = theCallback;
    theCallback = nullptr;
    delete callback;
}

CNotificationCallback* CreateNotificationCallback(const QString& matchText, CPellamDlg* dialog,
                                                  const TrayServerFactory& factory)
{
    if (theCallback)
        return theCallback;
    theCallback = new CNotificationCallback;
    theCallback->dialog_ = dialog;
    theCallback->matchText_ = matchText;
    int error = 0;
    theCallback->server_ = factory ? factory(&error) : nullptr;
    if (!theCallback->server_) {
        TrayLog("[Pellam] [Error] Obtaining ITrayNotiry CoCreateInstance 0x%08X. [last error : %d]",
                uint(error), errno);
        CNotificationCallback::DestroyGlobal();
        return nullptr;
    }
    const int result = theCallback->server_->RegisterCallback(theCallback);
    if (result != 0) {
        TrayLog("[Pellam] [Error] Registered callback RegisterCallback 0x%08X. [last error : %d]",
                uint(result), errno);
        // Refused: nothing to unregister.
        theCallback->server_.reset();
        CNotificationCallback::DestroyGlobal();
        return nullptr;
    }
    return theCallback;
}
