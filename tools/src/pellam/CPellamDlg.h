#pragma once

#include "CNotificationCallback.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

// The hidden dialog of the tray helper: never shown, it runs the loop
// through which the notification-area server's calls arrive, until event 1
// (or a failure) cancels it.
class CPellamDlg : public QObject
{
    Q_OBJECT
public:
    CPellamDlg(const QString& matchText, const TrayServerFactory& factory);
    ~CPellamDlg() override;

    // Makes the callback, then waits until the dialog is cancelled; without a
    // match text or a callback that is at once.
    void Exec();
    // Posted, as the cancel command is: the wait ends after the call that
    // cancelled it has returned.
    void Cancel();

private:
    void OnInitDialog();

    QString matchText_;
    TrayServerFactory factory_;
    CNotificationCallback* callback_ = nullptr;
    QEventLoop loop_;
};
