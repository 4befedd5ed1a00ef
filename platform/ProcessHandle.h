#pragma once

#include <QtGlobal>

namespace platform {

// A hold on one running process that stays with it (a process id taken
// again by a new process is not mistaken for it), for closing it.
class ProcessHandle
{
public:
    explicit ProcessHandle(qint64 pid);
    ~ProcessHandle();
    Q_DISABLE_COPY(ProcessHandle)

    // False when the process has ended already.
    bool IsOpen() const { return fd_ >= 0; }
    // The desktop's polite request to end, in place of the close and quit
    // messages to its windows. False when the process may not be asked
    // (another user's) or is gone.
    bool AskToClose();
    // Ends it without asking.
    bool Terminate();
    // True once it has ended, within the time given.
    bool WaitForExit(int timeoutMs);

private:
    int fd_ = -1;
};

} // namespace platform
