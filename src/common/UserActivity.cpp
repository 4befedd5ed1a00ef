#include "common/UserActivity.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex UserActiveMutex;
bool userActive = false;
}

bool IsUserActive()
{
    QMutexLocker locker(&UserActiveMutex);
    return userActive;
}

void SetUserActive(bool active)
{
    QMutexLocker locker(&UserActiveMutex);
    userActive = active;
}
