/*
 * Reads, writes and removes secrets by running QtKeychain jobs on one long-lived thread while the
 * caller blocks for a limited time. The three public calls differ only in the job they build; run
 * checks that a store exists, queues the job to the thread's context object and waits on a
 * semaphore. The result travels back in a shared Outcome, which stays alive for whichever side
 * finishes last.
 */
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <qt5keychain/keychain.h>

#include <memory>

namespace platform {

namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

// What one call leaves for its caller; shared, as a caller that stopped
// waiting leaves before the job ends.
struct Outcome
{
    // Released once, after answer and value are written; the caller reads those two only after
    // acquiring it.
    QSemaphore done;
    SecretAnswer answer = SecretAnswer::NoStore;
    QString value;
};

// The one thread every job runs on: QtKeychain queues its jobs through one
// object, which must keep living on one thread.
class SecretThread : public QThread
{
public:
    // Being a child of the application object, the thread is stopped and joined when that object
    // is destroyed.
    SecretThread() : QThread(QCoreApplication::instance()) { start(); }
    ~SecretThread() override
    {
        quit();
        wait();
        // Deleted only after wait has returned, when no queued call can still be running on it.
        delete context_;
    }
    // A context object living on the thread, for the queued calls.
    QObject* Context()
    {
        QMutexLocker locker(&mutex_);
        if (!context_) {
            context_ = new QObject;
            // Made on the caller's thread, then moved, so that calls queued to it run in this
            // thread's event loop.
            context_->moveToThread(this);
        }
        return context_;
    }

private:
    QMutex mutex_;
    QObject* context_ = nullptr;
};

SecretThread* secretThread()
{
    // Turns null when the application object deletes the thread, so a later call makes a new one.
    static QPointer<QThread> thread;
    if (!thread)
        thread = new SecretThread;
    return static_cast<SecretThread*>(thread.data());
}

SecretAnswer answerOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretAnswer::Done;
    case QKeychain::EntryNotFound:
        return SecretAnswer::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretAnswer::NoStore;
    default:
        return SecretAnswer::Refused;
    }
}

// Runs the job on the secret thread and waits for it there; the caller waits
// for the outcome, at most kSecretStoreWaitMs.
SecretAnswer run(const std::function<QKeychain::Job*()>& make, QString* value)
{
    if (!SecretStoreAvailable())
        return SecretAnswer::NoStore;
    auto outcome = std::make_shared<Outcome>();
    // make and outcome are captured by value, since the lambda may run after the caller has timed
    // out and returned.
    QMetaObject::invokeMethod(
        secretThread()->Context(),
        [make, outcome] {
            QKeychain::Job* job = make();
            // The error and the text are read after finished, so the job must not delete itself;
            // it is deleted below.
            job->setAutoDelete(false);
            // Never a file of QtKeychain's own: the program keeps its own.
            job->setInsecureFallback(false);
            QEventLoop loop;
            QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
            job->start();
            loop.exec();
            outcome->answer = answerOf(job->error());
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                outcome->value = read->textData();
            delete job;
            outcome->done.release();
        },
        Qt::QueuedConnection);
    // A timeout does not cancel the job: a write answered with NoStore may still reach the store
    // later.
    if (!outcome->done.tryAcquire(1, kSecretStoreWaitMs))
        return SecretAnswer::NoStore;
    if (value)
        *value = outcome->value;
    return outcome->answer;
}

} // namespace

bool SecretStoreAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kSecretService))
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kSecretService);
}

SecretAnswer ReadSecret(const QString& service, const QString& key, QString* value)
{
    QString read;
    const SecretAnswer answer = run(
        [service, key] {
            auto* job = new QKeychain::ReadPasswordJob(service);
            job->setKey(key);
            return static_cast<QKeychain::Job*>(job);
        },
        &read);
    // Any answer but Done clears the caller's string, so no earlier content is left in it.
    if (value)
        *value = answer == SecretAnswer::Done ? read : QString();
    return answer;
}

SecretAnswer WriteSecret(const QString& service, const QString& key, const QString& value)
{
    return run(
        [service, key, value] {
            auto* job = new QKeychain::WritePasswordJob(service);
            job->setKey(key);
            job->setTextData(value);
            return static_cast<QKeychain::Job*>(job);
        },
        nullptr);
}

SecretAnswer RemoveSecret(const QString& service, const QString& key)
{
    return run(
        [service, key] {
            auto* job = new QKeychain::DeletePasswordJob(service);
            job->setKey(key);
            return static_cast<QKeychain::Job*>(job);
        },
        nullptr);
}

const char* SecretAnswerText(SecretAnswer answer)
{
    switch (answer) {
    case SecretAnswer::Done:
        return "done";
    case SecretAnswer::NotFound:
        return "not found";
    case SecretAnswer::NoStore:
        return "no secret store";
    case SecretAnswer::Refused:
        return "refused";
    }
    return "?";
}

} // namespace platform
