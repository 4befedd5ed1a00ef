/*
 * Brings termination signals into the Qt event loop through a pipe. instance builds the object and
 * Install makes the pipe, the notifier and the handlers, in that order; the handler writes one
 * byte per signal, and OnReadable turns each byte into sig_Terminate. The write end lives in a
 * global because a signal handler gets no object pointer.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Written by the handler, read by nothing else.
volatile sig_atomic_t writeFd = -1;

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

extern "C" void onTerminationSignal(int number)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Non-blocking: a full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals* TerminationSignals::instance()
{
    static TerminationSignals* installed = [] {
        auto* made = new TerminationSignals;
        if (made->Install())
            return made;
        delete made;
        return static_cast<TerminationSignals*>(nullptr);
    }();
    return installed;
}

TerminationSignals::TerminationSignals() : QObject(QCoreApplication::instance()) { }

TerminationSignals::~TerminationSignals()
{
    // The handlers stay, writing to a pipe nobody reads: back to the
    // default action first.
    if (readFd_ < 0)
        return;
    // The handlers go before the descriptors are closed, so none writes to a closed or reused
    // number.
    for (int number : kSignals)
        std::signal(number, SIG_DFL);
    ::close(readFd_);
    ::close(writeFd);
    writeFd = -1;
}

bool TerminationSignals::Install()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    readFd_ = fds[0];
    // Set before sigaction below, so the handler does not start out with -1.
    writeFd = fds[1];
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        sigaction(number, &action, nullptr);
    return true;
}

void TerminationSignals::OnReadable()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    // The pipe is non-blocking, so read returns -1 once it is empty and the loop ends. Bytes 2 and
    // 15 give two signals, while received_ stays 2.
    while ((count = ::read(readFd_, bytes, sizeof(bytes))) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            if (!received_)
                received_ = bytes[i];
            emit sig_Terminate(bytes[i]);
        }
    }
}

} // namespace platform
