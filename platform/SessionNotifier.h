#pragma once

#include <QObject>

namespace platform {

// The desktop session's lock and unlock and the machine's suspend and
// resume, as signals. Fed by logind over the system bus where it is present
// (the session's Lock and Unlock, the manager's PrepareForSleep); tests emit
// the same signals through Emit.
class SessionNotifier : public QObject
{
    Q_OBJECT
public:
    enum Change { SessionLock, SessionUnlock, Suspend, Resume };

    static SessionNotifier* instance();

    // Subscribes to logind once; false when the system bus or logind is not
    // there, in which case only Emit feeds the signals.
    bool ConnectToLogind();
    bool ListeningToLogind() const { return logind_; }
    // The session path found on the bus, for the log; empty without logind.
    QString SessionPath() const { return sessionPath_; }

    // The test hook, and the one road every change takes.
    void Emit(Change change);

signals:
    void sig_Change(int change);

private slots:
    void OnPrepareForSleep(bool start);
    void OnLock();
    void OnUnlock();

private:
    explicit SessionNotifier(QObject* parent = nullptr);

    bool tried_ = false;
    bool logind_ = false;
    QString sessionPath_;
};

} // namespace platform
