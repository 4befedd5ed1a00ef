#pragma once

#include <QtGlobal>

// Why a session ends, as the main window's logout takes it (PostLogOut).
struct LogoutReasons
{
    enum LogoutReason {
        LogoutQuit = 1,
        LogoutUser = 2,
        LogoutNetwork = 3,
        LogoutPasswordChanged = 4,
        LogoutOtherPc = 5,
        LogoutTokenExpired = 6,
        LogoutAccountDropped = 7,
        LogoutIdle = 8,
        LogoutModeSwitch = 9,
    };
};

// The signed-in session as the layers below main/ read it. The main window
// holds and writes these values (its statics of the same names read them);
// everyone else only reads. GUI thread only.
class SessionState : public LogoutReasons
{
public:
    static bool SignedIn();
    static bool AppLocked();
    static qint64 CurrentTeamId();

    struct Values
    {
        bool signedIn = false;
        bool appLocked = false;
        qint64 currentTeam = 0;
    };
    // The main window's own storage of them; written there only.
    static Values& MainWindowValues();
};
