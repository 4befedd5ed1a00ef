#pragma once

#include "CNotificationCallback.h"

#include <QString>
#include <QStringList>

// The tray helper program: started once by the main program with its own
// file name, it asks the notification-area server to show that program's
// icon always, and ends when the server has reported every icon.
class CPellamApp
{
public:
    explicit CPellamApp(const TrayServerFactory& factory = &platform::TrayNotifyServer::Create);

    // The program's run on its arguments (the program name left out): the
    // match text from them, the hidden dialog's wait, the callback's
    // teardown. Answers false, so that the program ends.
    bool InitInstance(const QStringList& arguments);

    // The match text of a command line: its arguments as one text, used when
    // 1 to 259 characters long, without the double quotes around it; else
    // empty. Traces what it found.
    static QString MatchTextOf(const QStringList& arguments);

private:
    TrayServerFactory factory_;
};
