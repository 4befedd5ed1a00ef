#include "platform/ProcessHandle.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

int openPidFd(qint64 pid)
{
    return int(syscall(SYS_pidfd_open, pid_t(pid), 0));
}

bool sendSignal(int fd, int signal)
{
    return syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0) == 0;
}

} // namespace

ProcessHandle::ProcessHandle(qint64 pid)
{
    if (pid > 0)
        fd_ = openPidFd(pid);
}

ProcessHandle::~ProcessHandle()
{
    if (fd_ >= 0)
        close(fd_);
}

bool ProcessHandle::AskToClose()
{
    return fd_ >= 0 && sendSignal(fd_, SIGTERM);
}

bool ProcessHandle::Terminate()
{
    return fd_ >= 0 && sendSignal(fd_, SIGKILL);
}

bool ProcessHandle::WaitForExit(int timeoutMs)
{
    if (fd_ < 0)
        return true;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        pollfd entry { fd_, POLLIN, 0 };
        const int left = int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
        const int ready = poll(&entry, 1, left);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace platform
