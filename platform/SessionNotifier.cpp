/*
 * Turns logind's D-Bus signals into one Qt signal that carries a Change as an int. ConnectToLogind
 * subscribes the private slots on the system bus, and each slot passes its change to Emit, which
 * is also open to direct callers. The object is a lazily made single instance owned by the
 * application object.
 */
#include "platform/SessionNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QPointer>

#include <unistd.h>

namespace platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

QPointer<SessionNotifier> theNotifier;
} // namespace

SessionNotifier::SessionNotifier(QObject* parent) : QObject(parent) { }

SessionNotifier* SessionNotifier::instance()
{
    if (!theNotifier)
        theNotifier = new SessionNotifier(QCoreApplication::instance());
    return theNotifier;
}

bool SessionNotifier::ConnectToLogind()
{
    // A repeated call returns the first result and adds no second subscription, which would
    // deliver each signal twice.
    if (tried_)
        return logind_;
    tried_ = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
    if (!registered.isValid() || !registered.value())
        return false;
    bus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                SLOT(OnPrepareForSleep(bool)));
    // The signals come from the session's own object, not from its "auto" alias.
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("GetSessionByPID"));
    // logind finds the session from the process id; the call blocks for at most 2000 ms.
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> session = bus.call(call, QDBus::Block, 2000);
    // A process outside any session gets an error here; suspend and resume still arrive, and the
    // result is still true.
    if (session.isValid()) {
        sessionPath_ = session.value().path();
        bus.connect(kService, sessionPath_, kSession, QStringLiteral("Lock"), this, SLOT(OnLock()));
        bus.connect(kService, sessionPath_, kSession, QStringLiteral("Unlock"), this, SLOT(OnUnlock()));
    }
    logind_ = true;
    return true;
}

void SessionNotifier::Emit(Change change)
{
    emit sig_Change(int(change));
}

void SessionNotifier::OnPrepareForSleep(bool start)
{
    // logind sends true just before the machine sleeps and false after it wakes.
    Emit(start ? Suspend : Resume);
}

void SessionNotifier::OnLock()
{
    Emit(SessionLock);
}

void SessionNotifier::OnUnlock()
{
    Emit(SessionUnlock);
}

} // namespace platform
