/*
 * Reads the session from one function-local static, created at first use as signed out, unlocked
 * and team 0.
 */
#include "app/SessionState.h"

SessionState::Values& SessionState::MainWindowValues()
{
    static Values values;
    return values;
}

bool SessionState::SignedIn()
{
    return MainWindowValues().signedIn;
}

bool SessionState::AppLocked()
{
    return MainWindowValues().appLocked;
}

qint64 SessionState::CurrentTeamId()
{
    return MainWindowValues().currentTeam;
}
