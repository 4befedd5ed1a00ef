#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The requests to end the program that come as signals: SIGTERM (a logout
// without session management, kill, a service manager), SIGINT (Ctrl+C in
// the terminal) and SIGHUP (the terminal went). Each arrives as sig_Terminate
// on the GUI thread, so the program can end as it does at a session's end
// instead of dying at once. The handler does nothing but write the signal's
// number to a pipe (all a signal handler may safely do); a socket notifier
// reads it in the event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers with the first call; null when the pipe could
    // not be made (the signals then keep their default action).
    static TerminationSignals* instance();
    ~TerminationSignals() override;

    // The first signal read so far; 0 before any.
    int Received() const { return received_; }

signals:
    void sig_Terminate(int signalNumber);

private:
    TerminationSignals();
    bool Install();
    void OnReadable();

    int readFd_ = -1;
    int received_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
