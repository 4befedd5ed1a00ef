/*
 * Passes each wait to the installed starter, or to QTimer::singleShot when none is set.
 */
#include "common/DelayedCall.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace {

QMutex& starterMutex()
{
    static QMutex mutex;
    return mutex;
}

DelayedCall::Starter& starter()
{
    static DelayedCall::Starter s;
    return s;
}

} // namespace

void DelayedCall::Start(int ms, QObject* context, const Work& work)
{
    Starter custom;
    {
        QMutexLocker lock(&starterMutex());
        // Copied so that the call runs outside the lock: a starter may itself call Start or
        // SetStarter without deadlocking.
        custom = starter();
    }
    if (custom)
        custom(ms, context, work);
    else
        QTimer::singleShot(ms, context, work);
}

void DelayedCall::SetStarter(const Starter& s)
{
    QMutexLocker lock(&starterMutex());
    starter() = s;
}
